// The panels of the verification editor's main sheet: one at a time, for
// the current verification, extremization rule, load collective or
// generation rule, in the right half of the sheet. Their controls are made
// once, hidden, when the sheet opens; showing a panel fills its edit
// buffers from the object, activates its controls and makes the object
// current. The panels edit the records in place: numbers and names when
// their fields return, tables when the table returns its code.
//
// Also here: the type view inside the verification panel and the sheet
// "Nachweisoptionen" with a verification type's option buttons.
#pragma once
#include <cstdint>

struct Nchw;
struct Nchw_Type;
struct Extr;
struct Lkom;
struct Lkom_Gen_Rule;

// Result codes of the panels' controls.
enum {
  // verification panel
  NCHW_PANEL_NUMBER = 13,
  NCHW_PANEL_NAME = 15,
  NCHW_PANEL_ACTIVE = 16,
  NCHW_PANEL_TYPE_HELP = 17,
  NCHW_PANEL_OPTIONS = 18,
  NCHW_PANEL_MODE_1 = 19,  // 19..21 the three selection rows' choice lists
  NCHW_PANEL_SELECT_1 = 22,  // 22..24 their "..." buttons
  // extremization-rule panel
  EXTR_PANEL_NUMBER = 25,
  EXTR_PANEL_NAME = 26,
  EXTR_PANEL_STANDARD = 27,
  EXTR_PANEL_USER_DEFINED = 28,
  EXTR_PANEL_DIALOG = 29,
  EXTR_PANEL_TABLE = 30,
  // load-collective panel
  LKOM_PANEL_NUMBER = 31,
  LKOM_PANEL_NAME = 32,
  LKOM_PANEL_NEXT = 33,
  LKOM_PANEL_PREVIOUS = 34,
  LKOM_PANEL_DUPLICATE = 35,
  LKOM_PANEL_OVERVIEW = 36,
  LKOM_PANEL_MODE_0 = 37,
  LKOM_PANEL_DIALOG = 38,
  LKOM_PANEL_MODE_1 = 39,
  LKOM_PANEL_MODE_2 = 40,
  LKOM_PANEL_MODE_3 = 41,
  LKOM_PANEL_TABLE = 42,
  // generation-rule panel
  GEN_PANEL_NUMBER = 43,
  GEN_PANEL_NAME = 44,
  GEN_PANEL_LIST = 45,
  GEN_PANEL_EDIT = 46
};

void Show_Nchw_Panel(Nchw* nchw);
// Refills the type view of the verification panel for the current
// verification.
void Show_Nchw_Type_Panel(void);
// The sheet "Nachweisoptionen"; on OK the values are written and the type
// view refilled, on cancel nothing changes.
void Edit_Nchw_Options(Nchw_Type* type, int* values);
// Shows the extremization-rule panel for the rule (it becomes current).
void Show_Extr_Panel(Extr* extr);
// Sets the current rule's table kind; kind 1 offers to reset the table to
// the standard rows.
void Reset_Extr_Table(int kind);
void Show_Lkom_Panel(Lkom* lkom);
void Show_Gen_Rule_Panel(Lkom_Gen_Rule* rule);
// The controls of the panels, hidden; made when the sheet opens.
void Create_Nchw_Panel_Controls(int px, int top);
void Create_Extr_Panel_Controls(int px, int top);
void Create_Lkom_Panel_Controls(int px, int top);
void Create_Gen_Rule_Panel_Controls(int px, int top);
// The sheet closed: the controls are gone.
void Forget_Nchw_Panel_Controls(void);
// A result code 13 to 46 of the main sheet.
void Handle_Nchw_Panel_Event(int code);

// The load-collective table's edit mode (0 read-only, 1 psi and gamma,
// 2 factor with psi following, 3 factor with gamma following); kept for
// the run.
extern int lkom_table_mode;
