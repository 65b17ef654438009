// The dialogs of user-defined extremization rules and load collectives, the
// check list of actions or load cases that they and the generation dialog
// share, the message for list entries a verification type does not allow,
// and the overview window of the load collectives of a verification.
//
// The dialogs work on the work lists' selected and in_use flags (in_use of a
// load case is its unfavourable flag: 1 unfavourable, 0 favourable); the
// factor selection reads them when the user presses the generate button,
// and they stay as the user left them. A rule or collective changes only at
// that button; Break leaves it as it was.
#pragma once
#include <cstdint>

struct Nchw;
struct Nchw_Type;
struct Extr;
struct Lkom;
struct Menue;

// The verification whose rule or collective dialog is open; null when none
// (the bridge factors read its options).
extern Nchw* udef_dialog_nchw;

// ---- the check list (one instance; the dialog showing it sets it up)
// 0 the list shows actions, 1 load cases (and, in calculation mode 2 of
// the generator, imperfections).
extern int check_list_basis;
// The collective dialog's rule index: with 3 (characteristic) or 4 (DIN
// 1072) permanent load cases show no favourable/unfavourable symbol.
extern int check_list_rule_index;
// 1: only actions of type 2, 3 or 4 are listed (the generation dialog).
extern int check_list_variable_only;

struct Check_List_Layout {
  int rows_per_column;
  int column_width;   // pixels from one column to the next
  int scroll_offset;    // the horizontal offset last handed to the drawing callback
  int scroll_offset_y;  // the vertical one (lists with a vertical slider)
  // The sheet's top-left corner, kept current after every event, and the
  // list's rectangle relative to it (the popup commands redraw there).
  int sheet_x, sheet_y;
  int list_x1, list_y1, list_x2, list_y2;
  // Colours, looked up on first use (-1 until then).
  int background, unselected_text, selected_box, legend;
};
extern Check_List_Layout check_list_layout;
// The popup menu "alle auswählen", "alle abwählen", "invertieren" that a
// sheet showing the list connects (Connect_Menue_to_Property_Sheet).
extern Menue check_list_menu;

// Draws the list with its first column's text at x + 30 and its first row
// at y + 21; every entry the rectangle meets is toggled first (the
// rectangle -1, -1, -1, -1 toggles nothing).
void Draw_Check_List(int x, int y, int left, int top, int right, int bottom);
// Drawing callback of the list's scrollable area.
void Check_List_Draw_Callback(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2,
                              int y2, intptr_t data);
// Recomputes the column width and draws the list into the screen rectangle.
void Redraw_Check_List(int x1, int y1, int x2, int y2);
// A left press inside the list's screen rectangle: a click toggles the
// entry under it, a drag of more than 8 pixels every entry in the rubber
// rectangle.
void Handle_Check_List_Event(int x1, int y1, int x2, int y2);
// The popup commands: basis 0 over every action, basis 1 over every load
// case and imperfection (hidden ones too); then the list is redrawn.
void Select_All_Check_List(void);
void Deselect_All_Check_List(void);
void Invert_Check_List(void);

// "Rot dargestellte Listenelemente" / "sind im aktuellen Nachweis" / the
// type's name / "nicht erlaubt!".
void Report_Not_Allowed_Entry(const Nchw_Type* type);
// A choice in a list whose entry the mask lacks (a red entry): the message
// above, and the list goes back to the fallback index; false then, true
// when the choice stands.
bool Refuse_Not_Allowed_Entry(const Nchw_Type* type, int mask, intptr_t list, int* index, int fallback);

// ---- the dialogs
// The rule dialog for a rule of the verification; result 0.
int Generate_Udef_Extr_Dialog(Nchw* nchw, Extr* rule);
// The collective dialog; the collective's owner is the verification.
void Generate_Udef_Lkom_Dialog(Nchw_Type* type, Lkom* lkom);
// The overview of the collectives of the editor's current collective's
// owner; nothing without a current collective or owner.
void Show_Lkom_Overview(void);

// Text of a gamma(G) variant 0..2 in the lists: the symbol font's gamma,
// then "(G) = 1.00 / 1.35" and so on.
const char* Gamma_G_Variant_Text(int index);
// Index of a single-bit code (log2), 0 for anything else.
int Bit_Index(int bits);
