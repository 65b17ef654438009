// The load-structuring wizard's table of load schemes: which of its ten
// slots the host enables and which one is chosen.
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

// The wizard "Assistent zur Laststrukturierung": builds a first structure
// from a few counts; the main sheet opens it when the structure has no
// action.
void Run_Load_Structuring_Wizard(void);
