// The load-collective panel (table with its four edit modes, stepping,
// duplicating, the overview) and the generation-rule panel.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "nachweise/lkom_gen_dialog.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_editor_pictures.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_panel_tools.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "platform/kav_win.h"

using namespace nchw_panel;

// Builds, fills and serves the two panels that edit the current load collective and the current
// generation rule. The Create functions set up the controls in an inactive state; the Show
// functions copy a record into the buffers lb or gb, redraw the panel, switch its controls on and
// make the record current. The event functions then work on that current record and ignore events
// while it is null, so Create has to come before Show, and Show before any event counts. Table
// edits return to the collective as a newly built row array. The edit mode kept here survives a
// change of collective.
int lkom_table_mode = 0;

namespace {

// The number and name controls are bound to the addresses of these buffers, so the buffers must
// live as long as the sheet. An edit lands here first and reaches the record only through
// take_number or take_name.
struct Rule_Buffers {
  double number;
  char name[NCHW_RULE_NAME_LENGTH + 1];
};
Rule_Buffers lb, gb;

// Columns of the collective table.
enum { CASE = 0, PSI = 1, GAMMA = 2, FACTOR = 3 };
// Handles are filled in by Create_Lkom_Panel_Controls and zeroed by forget_lkom_controls.
struct Lkom_Controls {
  intptr_t number, name, table, column[4];
  intptr_t next, previous, duplicate, overview, dialog, mode[4];  // mode 0..3: buttons 37, 39, 40, 41
} lc;
struct Gen_Controls {
  intptr_t number, name, list, edit;
} gc;

// The position in this array is the mode itself: lkom_event looks up the button's code here and
// stores the index in lkom_table_mode.
const int mode_code[4] = {LKOM_PANEL_MODE_0, LKOM_PANEL_MODE_1, LKOM_PANEL_MODE_2, LKOM_PANEL_MODE_3};

// The one code serves twice: it selects the picture and identifies the button when it is pressed.
intptr_t add_button(int x, int y, int code, const char* tooltip) {
  intptr_t b = Add_Single_Button_to_PS(x, y, 0, code, nullptr, Get_Nchw_Button_Symbol(code), 0);
  Reset_Button_State(b, 1, tooltip);
  return b;
}

// Column states and inactive colours of the edit mode, and the states of
// the four mode buttons.
void apply_mode(void) {
  const int m = lkom_table_mode;
  const int sheet = GetKAVColor(-1);
  // The column that read_lkom_table computes in this mode gets the sheet colour while inactive:
  // PSI in mode 2, GAMMA in mode 3, FACTOR in mode 1. A column that is locked but keeps its value
  // stays black, such as GAMMA in mode 2.
  Set_Column_Deactiv_Color(lc.column[PSI], m == 2 ? sheet : BLACK_CI);
  Set_Column_Deactiv_Color(lc.column[GAMMA], m == 3 ? sheet : BLACK_CI);
  Set_Column_Deactiv_Color(lc.column[FACTOR], m == 1 ? sheet : BLACK_CI);
  // Mode 0 locks all four columns. Mode 1 opens CASE, PSI and GAMMA; modes 2 and 3 open CASE and
  // FACTOR. The locked state here is -1, whereas a cleared panel uses 0.
  Change_Activity_PS(lc.column[CASE], m >= 1 ? 1 : -1);
  Change_Activity_PS(lc.column[FACTOR], m >= 2 ? 1 : -1);
  Change_Activity_PS(lc.column[PSI], m == 1 ? 1 : -1);
  Change_Activity_PS(lc.column[GAMMA], m == 1 ? 1 : -1);
  // The button of the active mode is locked, which also marks it as the chosen one.
  for (int k = 0; k < 4; ++k) Change_Activity_PS(lc.mode[k], m == k ? -1 : 1);
}

// The old contents go first, otherwise a shorter collective would leave rows of a longer one
// standing below its own. A null row array shows as an empty table whatever n_rows says.
void fill_lkom_table(const Lkom* l) {
  Destroy_Tabel_Contents(lc.table);
  for (int i = 0; i < l->n_rows && l->rows; ++i) {
    const Lkom_Row& r = l->rows[i];
    Fill_Doub_Column_of_Tabel(lc.column[CASE], i, r.number);
    Fill_Doub_Column_of_Tabel(lc.column[FACTOR], i, r.factor);
    Fill_Doub_Column_of_Tabel(lc.column[PSI], i, r.psi);
    Fill_Doub_Column_of_Tabel(lc.column[GAMMA], i, r.gamma);
  }
  Re_Check_Tabel(lc.table);
}

void read_lkom_table(Lkom* l) {
  // The table decides how many rows the collective has from now on: a new array of this length
  // replaces the old one, and the values that depend on the edit are computed on the way.
  const int n = Inquire_Tabel_Length(lc.table);
  // Refilling the table at the end destroys its contents, so the scroll position is saved here and
  // set again afterwards.
  const int scroll = Inquire_Tabel_Scroll(lc.table);
  Lkom_Row* old = l->rows;
  const int old_count = l->n_rows;
  Lkom_Row* rows = nullptr;
  if (n > 0) {
    rows = static_cast<Lkom_Row*>(Allocate_Memory(__FILE__, __LINE__, "rows", sizeof(Lkom_Row) * n));
    if (!rows) Report_Lkom_Alloc_Failure();
  }
  for (int i = 0; rows && i < n; ++i) {
    Lkom_Row& r = rows[i];
    r.number = Whole_Number(Get_Doub_Column_of_Tabel(lc.column[CASE], i), 0);
    // The table holds no column of it: a row keeps its old word, a new row
    // counts as unfavourable.
    r.unfavourable = old && i < old_count ? old[i].unfavourable : 1;
    r.psi = Get_Doub_Column_of_Tabel(lc.column[PSI], i);
    r.gamma = Get_Doub_Column_of_Tabel(lc.column[GAMMA], i);
    r.factor = Get_Doub_Column_of_Tabel(lc.column[FACTOR], i);
    switch (lkom_table_mode) {
      // Mode 1 derives the factor: psi 0.8 and gamma 1.5 give 1.2.
      case 1: r.factor = r.psi * r.gamma; break;
      case 2:
        // Mode 2 keeps gamma and adapts psi: factor 1.2 with gamma 1.5 gives psi 0.8. A gamma of
        // zero cannot be divided by, so it becomes 1 and psi takes the whole factor; the product
        // still equals the factor entered.
        if (r.gamma == 0.0) {
          r.gamma = 1.0;
          r.psi = r.factor;
        } else {
          r.psi = r.factor / r.gamma;
        }
        break;
      case 3:
        // The mirror case keeps psi: factor 1.2 with psi 0.8 gives gamma 1.5, and with psi 0 it
        // gives psi 1 and gamma 1.2.
        if (r.psi == 0.0) {
          r.psi = 1.0;
          r.gamma = r.factor;
        } else {
          r.gamma = r.factor / r.psi;
        }
        break;
      default: break;
    }
  }
  // The old array can go only now, because the loop above still reads the unfavourable words from
  // it.
  if (old) Free_Memory(__FILE__, __LINE__, "rows", old);
  l->rows = rows;
  // The count follows the array, so a collective without an array has no rows. An emptied table
  // ends up as null and 0.
  l->n_rows = rows ? n : 0;
  // Shows the derived values, which so far exist only in the new rows.
  fill_lkom_table(l);
  Pop_RFont(0);
  Set_Tabel_Scroll(lc.table, scroll);
  Push_RFont();
}

// At either end of the list the neighbour is null and nothing happens.
void step_to(Lkom* l) {
  if (!l) return;
  if (nchw_tree) {
    // Cleared even when the target has no tree item, so that the tree does not go on marking the
    // collective just left.
    clearTreeViewSelection(nchw_tree);
    if (l->tree_item) {
      const TreeView_Selection s{nullptr, l->tree_item, 0};
      setTreeViewSelection(nchw_tree, &s);
    }
    redrawTreeView(nchw_tree);
  }
  Show_Lkom_Panel(l);
}

void duplicate(Lkom* l) {
  Nchw* owner = l->owner;
  if (!owner) return;
  // The copy gets the highest number in the verification plus one, not the source's number plus
  // one: with 1, 2 and 7 present, a copy of 2 becomes 8 and is named "Lastkollektiv 8".
  int highest = 0;
  for (const Lkom* k = owner->lkom_head; k; k = k->next)
    if (k->number > highest) highest = k->number;
  Lkom* copy = Append_Lkom(owner);
  if (!copy) return;
  // The assignment below overwrites the whole record, including the links set by Append_Lkom. They
  // are saved here and put back, otherwise the copy would point at the source's neighbours.
  Lkom* next = copy->next;
  Lkom* prev = copy->prev;
  *copy = *l;
  copy->next = next;
  copy->prev = prev;
  copy->owner = owner;
  // The item belongs to the source; the copy must not share it.
  copy->tree_item = 0;
  copy->number = Add_Held_To_Int(highest, 1);  // a number read from a file may be the largest
  char name[NCHW_RULE_NAME_LENGTH + 1];
  std::snprintf(name, sizeof name, "Lastkollektiv %d", copy->number);
  std::snprintf(copy->name, sizeof copy->name, "%s", Pad_with_Blanks(name, NCHW_RULE_NAME_LENGTH));
  // The assignment also copied the pointer to the source's rows. It is dropped before the
  // allocation, so that even after a failure the two collectives never share one array, which each
  // of them would free on its next table edit.
  copy->rows = nullptr;
  copy->n_rows = 0;
  if (l->rows && l->n_rows > 0) {
    copy->rows = static_cast<Lkom_Row*>(Allocate_Memory(__FILE__, __LINE__, "rows", sizeof(Lkom_Row) * l->n_rows));
    if (copy->rows) {
      std::memcpy(copy->rows, l->rows, sizeof(Lkom_Row) * l->n_rows);
      copy->n_rows = l->n_rows;
    } else {
      Report_Lkom_Alloc_Failure();
    }
  }
  ++owner->n_lkom;
  Sort_Lkoms_By_Number(owner);
  // The value returned here has to be handed to End_Nchw_Tree_Refresh, after the copy has been
  // brought into view and shown.
  int kept = Begin_Nchw_Tree_Refresh(nullptr);
  if (nchw_tree && copy->tree_item) showTreeViewElement(nchw_tree, copy->tree_item, 1);
  Show_Lkom_Panel(copy);
  End_Nchw_Tree_Refresh(kept);
}

}  // namespace

// ---- load-collective panel

void Create_Lkom_Panel_Controls(int x, int t) {
  // The buffers are emptied before the controls are bound to them.
  lb = {};
  lc.number = Add_Float_to_PS(x + 273, t + 101, 0, LKOM_PANEL_NUMBER, &lb.number, 3, "%3.0f");
  lc.name = Add_Text_to_PS(x + 331, t + 101, 0, LKOM_PANEL_NAME, lb.name, 30);
  // The 16 rows and the row height of 14 are repeated in Show_Lkom_Panel, which draws the signs
  // between the columns row by row. Change them together.
  lc.table = Add_Tabel_to_PS(nullptr, 16, -1);
  Set_Tabel_Row_Height(lc.table, 14);
  lc.column[CASE] = Add_Doub_Column_to_Tabel(lc.table, x + 280, t + 182, 3, "%3.0f", 0.0);
  lc.column[PSI] = Add_Doub_Column_to_Tabel(lc.table, x + 334, t + 182, 5, "%5.3f", 1.0);
  lc.column[GAMMA] = Add_Doub_Column_to_Tabel(lc.table, x + 401, t + 182, 5, "%5.3f", 1.0);
  lc.column[FACTOR] = Add_Doub_Column_to_Tabel(lc.table, x + 480, t + 182, 5, "%5.3f", 1.0);
  Set_Column_Deactiv_Color(lc.column[CASE], BLACK_CI);
  // All columns report the same code, so an edit in any cell leads to read_lkom_table, which takes
  // over the complete table.
  for (intptr_t c : lc.column) {
    Set_Tabel_Column_ReturnCode(c, LKOM_PANEL_TABLE);
    Change_Activity_PS(c, 0);
  }
  if (drawing())
    pxDrawTransparentDIB("nchwlkom.bmp", x + 557, t + 182, x + 600, t + 430, 201, -1, 192, 192, 192);
  lc.next = add_button(x + 556, t + 181, LKOM_PANEL_NEXT, "nächstes\nLastkollektiv\nbearbeiten");
  lc.previous = add_button(x + 574, t + 181, LKOM_PANEL_PREVIOUS, "vorangegangenes\nLastkollektiv\nbearbeiten");
  lc.duplicate = add_button(x + 556, t + 204, LKOM_PANEL_DUPLICATE, "Lastkollektiv duplizieren");
  lc.overview =
      add_button(x + 556, t + 233, LKOM_PANEL_OVERVIEW, "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis");
  lc.dialog = add_button(x + 556, t + 275, LKOM_PANEL_DIALOG, "Tabelleninhalt (neu) erzeugen");
  lc.mode[0] = add_button(x + 556, t + 318, LKOM_PANEL_MODE_0, "Tabelle nicht bearbeiten");
  lc.mode[1] = add_button(x + 556, t + 343, LKOM_PANEL_MODE_1, "©/└-Spalten bearbeiten");
  lc.mode[2] = add_button(x + 556, t + 368, LKOM_PANEL_MODE_2, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf ©)");
  lc.mode[3] = add_button(x + 556, t + 393, LKOM_PANEL_MODE_3, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf └)");
  Change_Activity_PS(lc.number, 0);
  Change_Activity_PS(lc.name, 0);
  Change_Activity_PS(lc.table, 0);
  blank();
  current_lkom = nullptr;
}

// With current_lkom null, lkom_event drops whatever still arrives from these controls.
void Clear_Lkom_Panel(void) {
  for (intptr_t c : {lc.number, lc.name, lc.next, lc.previous, lc.duplicate, lc.overview, lc.dialog}) Change_Activity_PS(c, 0);
  for (intptr_t c : lc.column) Change_Activity_PS(c, 0);
  for (intptr_t c : lc.mode) Change_Activity_PS(c, 0);
  // A hidden table would still take the clicks meant for the panel shown.
  Change_Activity_PS(lc.table, 0);
  blank();
  current_lkom = nullptr;
}

void Show_Lkom_Panel(Lkom* l) {
  if (!l) return;
  Nchw_Sheet_State& w = nchw_sheet;
  clear_others(COLLECTIVE);
  lb.number = l->number;
  std::snprintf(lb.name, sizeof lb.name, "%s", l->name);
  // The viewport saved here is restored at the end; a return in between would leave the drawing
  // area changed.
  const Viewport v = clip();
  blank();
  frame();
  const int x = px(), t = top();
  text(x + 285, t + 173, "Lastf.");
  text(x + 489, t + 173, "Faktor");
  text(x + 272, t + 92, "Lastkollektiv   (Nummer und Bezeichnung)");
  // Drawn again one pixel to the right, which makes the first word look bold.
  text(x + 273, t + 92, "Lastkollektiv");
  if (drawing()) Draw_Funny_Line_to_PS(1, x + 275, t + 153, x + 588 + NCHW_PANEL_EXTRA, t + 153);
  text(x + 272, t + 141, "zum Nachweis:");
  if (l->owner) bold(x + 360 + WIDE_OWNER, t + 141, Trim_Blanks(l->owner->name));
  text(x + 358, t + 173, "©");
  text(x + 422, t + 171, "└");
  index(x + 430, t + 176, "F");
  if (drawing()) {
    Draw_Funny_Area_to_PS(6, x + 554, t + 273, x + 593, t + 305, 0);
    // An equals sign and a dot for each table row: psi · gamma = factor. The signs start at t +
    // 196 and the last one, for i = 15, stands at t + 406.
    for (int i = 0; i < 16; ++i) {
      Draw_Funny_Text_to_PS(x + 465, t + 196 + 14 * i, "=", 4096, 0);
      Draw_Funny_Text_to_PS(x + 465, t + 197 + 14 * i, "=", 4096, 2);
      pxFgc(GetKAVColor(-3));
      pxDot(x + 396, t + 192 + 14 * i);
      pxFgc(GetKAVColor(-2));
      pxDot(x + 396, t + 193 + 14 * i);
    }
  }
  Change_Activity_PS(lc.table, 1);
  fill_lkom_table(l);
  Change_Activity_PS(lc.number, 1);
  Change_Activity_PS(lc.name, 1);
  // The mode may have been chosen while another collective was shown, so the new one takes its
  // column states from it here.
  apply_mode();
  // Locked at the ends of the list; lkom_event repeats this after a renumbering.
  Change_Activity_PS(lc.next, l->next ? 1 : -1);
  Change_Activity_PS(lc.previous, l->prev ? 1 : -1);
  for (intptr_t c : {lc.duplicate, lc.overview, lc.dialog}) Change_Activity_PS(c, 1);
  restore(v);
  current_lkom = l;
  remember(COLLECTIVE, l->number);
  w.delete_locked = w.no_new_lkom;
}

// ---- generation-rule panel

void Create_Gen_Rule_Panel_Controls(int x, int t) {
  // As in the collective panel, the controls stay inactive until a rule is shown.
  gb = {};
  gc.number = Add_Float_to_PS(x + 273, t + 101, 0, GEN_PANEL_NUMBER, &gb.number, 3, "%3.0f");
  gc.name = Add_Text_to_PS(x + 331, t + 101, 0, GEN_PANEL_NAME, gb.name, 30);
  if (drawing())
    pxDrawTransparentDIB("nchwrule.bmp", x + 375, t + 311, x + 500, t + 351, 201, -1, 192, 192, 192);
  gc.list = add_button(x + 375, t + 311, GEN_PANEL_LIST, "Lastkollektive\nauflisten");
  gc.edit = add_button(x + 446, t + 311, GEN_PANEL_EDIT, "Generierungsvorschrift\nbearbeiten");
  Change_Activity_PS(gc.number, 0);
  Change_Activity_PS(gc.name, 0);
  current_gen_rule = nullptr;
}

void Clear_Gen_Rule_Panel(void) {
  for (intptr_t c : {gc.number, gc.name, gc.list, gc.edit}) Change_Activity_PS(c, 0);
  blank();
  current_gen_rule = nullptr;
}

void Show_Gen_Rule_Panel(Lkom_Gen_Rule* g) {
  if (!g) return;
  Nchw_Sheet_State& w = nchw_sheet;
  clear_others(GENERATION);
  gb.number = g->number;
  std::snprintf(gb.name, sizeof gb.name, "%s", g->name);
  const Viewport v = clip();
  blank();
  frame();
  const int x = px(), t = top();
  text(x + 272, t + 92, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
  text(x + 273, t + 92, "Lastkollektiv-Generierungsvorschrift");
  text(x + 274, t + 141, "für den Nachweis:");
  if (drawing()) Draw_Funny_Line_to_PS(1, x + 275, t + 153, x + 588 + NCHW_PANEL_EXTRA, t + 153);
  if (g->owner) bold(x + 386 + WIDE_RULE_OWNER, t + 141, Trim_Blanks(g->owner->name));
  text(x + 324, t + 231, "Entsprechend der aktuellen optionalen");
  text(x + 317, t + 251, "Einstellungen der Generierungsvorschrift");
  text(x + 339, t + 271, "ergeben sich");
  int limit = 0;
  Get_Lkom_Count_Limits(&limit, nullptr, nullptr, nullptr);
  const int generated = g->n_generated;
  // A negative n_generated means "more than" its magnitude. With a limit of 500, 120 reads "120
  // Lastkollektive", -200 reads "über 200 Lastkollektive", and both 600 and -600 give the red
  // warning.
  const int magnitude = generated < 0 ? -generated : generated;
  if (magnitude > limit) {
    if (drawing()) {
      pxFgc(Nearest_Color_Index(255, 0, 0));
      pxRect(x + 415 + WIDE_COUNT, t + 259, x + 550 + WIDE_COUNT_BOX, t + 275);
      pxFgc(WHITE_CI);
      Pop_RFont(4096);
      pxText(x + 417 + WIDE_COUNT, t + 271, "zu viele Lastkollektive");
      pxText(x + 418 + WIDE_COUNT, t + 271, "zu viele Lastkollektive");
      Push_RFont();
    }
  } else {
    char count[48];
    if (generated >= 1)
      std::snprintf(count, sizeof count, "%d Lastkollektive", generated);
    else
      std::snprintf(count, sizeof count, "über %d Lastkollektive", -generated);
    bold(x + 417 + WIDE_COUNT, t + 271, count);
  }
  for (intptr_t c : {gc.number, gc.name, gc.list, gc.edit}) Change_Activity_PS(c, 1);
  restore(v);
  current_gen_rule = g;
  remember(GENERATION, g->number);
  w.delete_locked = w.no_new_gen_rule;
}

// ---- events

void nchw_panel::lkom_event(int code) {
  // The local pointer keeps the collective the event was meant for, since stepping, duplicating
  // and the dialog can make another one current.
  Lkom* l = current_lkom;
  if (!l) return;
  switch (code) {
    case LKOM_PANEL_NUMBER:
      if (take_number(&lb.number, &l->number, lc.number, 3)) {
        nchw_sheet.selected_lkom_number = l->number;
        // The list is kept in number order, so a new number can move the collective.
        Sort_Lkoms_By_Number(l->owner);
        refresh_tree(&l->tree_item);
        // Its neighbours may have changed.
        Change_Activity_PS(lc.next, l->next ? 1 : -1);
        Change_Activity_PS(lc.previous, l->prev ? 1 : -1);
      }
      break;
    case LKOM_PANEL_NAME:
      if (take_name(lb.name, l->name, NCHW_RULE_NAME_LENGTH)) {
        Change_Activity_PS(lc.name, 1);
        Sort_Lkoms_By_Number(l->owner);
        refresh_tree(&l->tree_item);
      }
      break;
    case LKOM_PANEL_NEXT: step_to(l->next); break;
    case LKOM_PANEL_PREVIOUS: step_to(l->prev); break;
    case LKOM_PANEL_DUPLICATE: duplicate(l); break;
    case LKOM_PANEL_OVERVIEW: Show_Lkom_Overview(); break;
    case LKOM_PANEL_MODE_0:
    case LKOM_PANEL_MODE_1:
    case LKOM_PANEL_MODE_2:
    case LKOM_PANEL_MODE_3:
      for (int k = 0; k < 4; ++k)
        if (mode_code[k] == code) lkom_table_mode = k;
      apply_mode();
      break;
    case LKOM_PANEL_DIALOG:
      // The dialog needs the type of the verification; without an owner or a type the button does
      // nothing.
      if (l->owner && l->owner->type) {
        Generate_Udef_Lkom_Dialog(l->owner->type, l);
        // The rows may have been generated anew, so the panel is filled again, but only if this
        // collective is still the current one.
        if (current_lkom == l) Show_Lkom_Panel(l);
      }
      break;
    case LKOM_PANEL_TABLE: read_lkom_table(l); break;
    default: break;
  }
}

void nchw_panel::gen_rule_event(int code) {
  Lkom_Gen_Rule* g = current_gen_rule;
  if (!g) return;
  switch (code) {
    case GEN_PANEL_NUMBER:
      if (take_number(&gb.number, &g->number, gc.number, 3)) {
        nchw_sheet.selected_gen_rule_number = g->number;
        // The rules are sorted by number too; this panel has no stepping buttons to update
        // afterwards.
        Sort_Gen_Rules_By_Number(g->owner);
        refresh_tree(&g->tree_item);
      }
      break;
    case GEN_PANEL_NAME:
      if (take_name(gb.name, g->name, NCHW_RULE_NAME_LENGTH)) {
        Change_Activity_PS(gc.name, 1);
        refresh_tree(&g->tree_item);
      }
      break;
    case GEN_PANEL_LIST:
      // The listing generates the collectives only for display: the rule is loaded, its factor
      // rows are applied, and only then does the generation run.
      Load_Lkom_Gen_Rule(g);
      Apply_Rule_Factor_Rows(g);
      Do_Generate_Lkoms();
      // Show_Lkom_Overview finds its list through current_lkom, so the first generated collective
      // is lent to it. If none was generated the pointer is null and the overview returns at once.
      current_lkom = Generated_Lkom_Owner.lkom_head;
      Show_Lkom_Overview();
      // Taken back before the generation state is reset, so that no later event works on a
      // generated collective.
      current_lkom = nullptr;
      Reset_Generation_State();
      break;
    case GEN_PANEL_EDIT: Lkom_Generation_Dialog(g); break;
    default: break;
  }
}

void nchw_panel::forget_lkom_controls(void) {
  // Only the handles are cleared; the buffers, the current records and the edit mode stay as they
  // are.
  lc = {};
  gc = {};
}
