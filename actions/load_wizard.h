// The load-structuring wizard "Assistent zur Laststrukturierung": builds a
// first structure of actions, folders, load cases and imperfections from a
// few counts of a chosen load scheme. The editor's main sheet opens it when
// the structure holds no action. Which of the ten scheme slots are offered
// is set by the host through the editor configuration.
#pragma once

constexpr int LOAD_SCHEME_SLOTS = 10;

// Takes the first count entries (at most 10) of flags as the enabled values
// of slots 0, 1, ...; when slot lies among them the chosen position becomes
// the number of enabled entries among flags[0..slot] minus one. Nothing for
// count <= 0.
void Set_Load_Scheme_Flags(const int flags[], int slot, int count);
// Writes 0 to *slot_out, copies the enabled values of the first max slots
// (at most 10), writes to *slot_out the last copied slot k whose position
// (enabled slots among 0..k, minus one) is the chosen one, and 10 to
// *count_out.
void Get_Load_Scheme_Flags(int flags_out[], int* slot_out, int* count_out, int max);

// Runs the modal wizard (first page: the scheme; second page: its counts).
// On "fertig" the chosen scheme's generator has appended its structure and
// the action tree is rebuilt; "abbrechen" leaves the structure as it was.
// Returns at once, drawing nothing, when no scheme is enabled.
void Run_Load_Structuring_Wizard(void);
// The flags of the editor run that opens the wizard (Einw_Editor_Args): with
// 0x8 (no new imperfections) the count panels offer no imperfections. The
// main sheet sets them before Run_Load_Structuring_Wizard; 0 at start.
void Set_Load_Wizard_Editor_Flags(int flags);
