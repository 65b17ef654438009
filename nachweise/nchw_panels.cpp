// The verification panel with its type view and the option sheet
// "Nachweisoptionen", the extremization-rule panel, the shared panel
// tools and the dispatch of the panels' result codes.
#include "nachweise/nchw_panels.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/mono_bits.h"
#include "common/text_tools.h"
#include "common/user_comment.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_object_selection.h"
#include "nachweise/nchw_panel_tools.h"
#include "nachweise/nchw_type_texts.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "platform/kav_win.h"

// ---- shared tools

namespace nchw_panel {

int px(void) { return nchw_sheet.panel_x; }
int top(void) { return nchw_sheet.top; }
bool drawing(void) { return nchw_sheet.running != 0; }

void blank(void) {
  if (!drawing()) return;
  pxFgc(GetKAVColor(-1));
  pxRect(px() + 263, top() + 73, px() + 599 + NCHW_PANEL_EXTRA, top() + 424);
}

void frame(void) {
  if (drawing()) Draw_Funny_Area_to_PS(4, px() + 261, top() + 71, px() + 601 + NCHW_PANEL_EXTRA, top() + 426, 0);
}

Viewport clip(void) {
  Viewport v{};
  pxQVwp(&v.x1, &v.y1, &v.x2, &v.y2);
  pxView(px() + 263, top() + 73, px() + 599 + NCHW_PANEL_EXTRA, top() + 424);
  return v;
}

void restore(const Viewport& v) { pxView(v.x1, v.y1, v.x2, v.y2); }

void text(int x, int y, const char* s) {
  if (drawing()) Draw_Funny_Text_to_PS(x, y, s, 4096, 2);
}
void bold(int x, int y, const char* s) {
  text(x, y, s);
  text(x + 1, y, s);
}
void index(int x, int y, const char* s) {
  if (drawing()) Draw_Funny_Text_to_PS(x, y, s, 4098, 2);
}

void clear_others(int keep) {
  if (keep != VERIFICATION && current_nchw) Clear_Nchw_Panel();
  if (keep != RULE && current_extr) Clear_Extr_Panel();
  if (keep != COLLECTIVE && current_lkom) Clear_Lkom_Panel();
  if (keep != GENERATION && current_gen_rule) Clear_Gen_Rule_Panel();
}

void remember(int kind, int number) {
  Nchw_Sheet_State& w = nchw_sheet;
  w.selected_nchw_number = kind == VERIFICATION ? number : -1;
  w.selected_extr_number = kind == RULE ? number : -1;
  w.selected_lkom_number = kind == COLLECTIVE ? number : -1;
  w.selected_gen_rule_number = kind == GENERATION ? number : -1;
}

bool take_number(double* field, int* number, intptr_t control, int width) {
  // A number the field left as it was stays, however many digits it has;
  // what is no number is refused.
  if (*field == *number) return false;
  if (std::isnan(*field)) {
    *field = *number;
    Change_Activity_PS(control, 1);
    return false;
  }
  const int typed = Whole_Number(*field, width);
  if (*field != typed) {
    *field = typed;
    Change_Activity_PS(control, 1);
  }
  if (typed == *number) return false;
  *number = typed;
  return true;
}

bool take_name(char* buffer, char* name, int length) {
  char typed[NCHW_NAME_LENGTH + 1];
  Set_Padded_Name(typed, buffer, length);
  if (std::strcmp(typed, name) == 0) return false;
  Replace_Apostrophes(typed);
  std::memcpy(name, typed, static_cast<std::size_t>(length) + 1);
  std::memcpy(buffer, typed, static_cast<std::size_t>(length) + 1);
  return true;
}

void refresh_tree(const intptr_t* item) { End_Nchw_Tree_Refresh(Begin_Nchw_Tree_Refresh(item)); }

}  // namespace nchw_panel

using namespace nchw_panel;

namespace {

// ---- the verification panel

struct Nchw_Buffers {
  double number;
  char name[NCHW_NAME_LENGTH + 1];
  int active;
  int mode[3];
};
Nchw_Buffers nb;
struct Nchw_Controls {
  intptr_t number, name, active, help, options, list[3], select[3];
} nc;

// 16 x 11 pictures of the type view's option lines.
constexpr auto box_empty_bits = Draw_Mono_Bits<16, 11>([](int x, int y) {
  return x >= 2 && x <= 12 && y >= 0 && y <= 10 && (x == 2 || x == 12 || y == 0 || y == 10);
});
constexpr auto box_ticked_bits = Draw_Mono_Bits<16, 11>([](int x, int y) {
  bool frame = x >= 2 && x <= 12 && y >= 0 && y <= 10 && (x == 2 || x == 12 || y == 0 || y == 10);
  bool tick = (x >= 4 && x <= 6 && (y == x + 1 || y == x + 2)) || (x >= 6 && x <= 10 && (y == 13 - x || y == 14 - x));
  return frame || tick;
});
constexpr auto circle_empty_bits = Draw_Mono_Bits<16, 11>([](int x, int y) {
  int d2 = (x - 7) * (x - 7) + (y - 5) * (y - 5);
  return d2 <= 25 && d2 >= 13;
});
constexpr auto circle_filled_bits = Draw_Mono_Bits<16, 11>([](int x, int y) {
  int d2 = (x - 7) * (x - 7) + (y - 5) * (y - 5);
  return d2 <= 25 && (d2 >= 13 || d2 <= 5);
});
const Mask_Bitmap box_empty = {16, 11, 2, box_empty_bits.bits.data()};
const Mask_Bitmap box_ticked = {16, 11, 2, box_ticked_bits.bits.data()};
const Mask_Bitmap circle_empty = {16, 11, 2, circle_empty_bits.bits.data()};
const Mask_Bitmap circle_filled = {16, 11, 2, circle_filled_bits.bits.data()};

int heading_colour = -1;

// The kind of a selection row (0..2) for k kinds; -1 for a row not used.
int kind_of_row(int row, int k) { return row - (3 - k); }

// The index of the first button with this id; -1 when none has it.
int button_with_id(const Nchw_Type* t, int id) {
  for (int i = 0; i < t->n_buttons && i < NCHW_MAX_BUTTONS; ++i)
    if (t->buttons[i].id == id) return i;
  return -1;
}
// Enabled: no master, or the master's value is not 0 (a master that names
// no button counts as on).
bool button_enabled(const Nchw_Type* t, int i, const int* values) {
  const Nchw_Option_Button& b = t->buttons[i];
  if (b.depends_on < 1) return true;
  int m = button_with_id(t, b.depends_on);
  return m < 0 || values[m] != 0;
}
// The first button of the radio group of button i.
int first_of_group(const Nchw_Type* t, int i) {
  for (int j = 0; j < t->n_buttons && j < NCHW_MAX_BUTTONS; ++j)
    if (t->buttons[j].kind == 2 && t->buttons[j].group == t->buttons[i].group) return j;
  return i;
}

const char* comb_type_text(Nchw_Type* t) {
  switch (t->comb_type_mask) {
    case 1: return "für seltene Kombinationen";
    case 2: return "für häufige Kombinationen";
    case 3: return "für seltene oder häufige Kombinationen";
    case 4: return "für quasiständige Kombinationen";
    case 5: return "für seltene oder quasiständige Kombinationen";
    case 6: return "für häufige oder quasiständige Kombinationen";
    case 8: return "für nicht-häufige Kombinationen";
    default: t->comb_type_mask = 7; return "für frei wählbare Kombinationen";
  }
}

const char* rule_text(int mask) {
  switch (mask) {
    case 1: return "Kombinationsregel: DIN1055-100";
    case 2: return "Kombinationsregel: Eurocode";
    case 4: return "Kombinationsregel: DIN 18800";
    case 8: return "Kombinationsregel: charakteristisch";
    case 16: return "Kombinationsregel: DIN 1072";
    case 32: return "Kombinationsregel: Brückenbau";
    default: return "Kombinationsregel: einstellbar";
  }
}

void show_selection_rows(Nchw* n) {
  const Nchw_Sheet_State& w = nchw_sheet;
  const int k = Count_Nchw_Object_Kinds(n);
  const int x = px(), t = top();
  if (!w.selection_locked && k >= 1) {
    const int grow = 26 * (3 - k);
    Reshape_View_Area(w.type_view, x + 275, t + 195, x + 570 + NCHW_PANEL_EXTRA, t + 310 + grow);
    if (drawing()) Draw_Funny_Area_to_PS(4, x + 273, t + 193, x + 572 + NCHW_PANEL_EXTRA, t + 312 + grow, 0);
    text(x + 272, t + 330 + grow, "Der Nachweis wird geführt .......");
    for (int i = 0; i < k; ++i) {
      const int row = 3 - k + i;
      nb.mode[row] = n->selection_mode[i];
      Change_Activity_PS(nc.select[row], n->selection_mode[i] == 2 ? 1 : -1);
      Truncate_Stringlist_of_PS(nc.list[row], 0, 3);
      static const char* const forms[3] = {"für alle %s", "nicht für %s", "für ausgewählte %s"};
      for (const char* form : forms) {
        char entry[55];
        std::snprintf(entry, sizeof entry, form, n->type->object_kind_name[i]);
        Fill_Stringlist_of_PS(nc.list[row], BLACK_CI, entry);
      }
      Change_Activity_PS(nc.list[row], 1);
    }
    if ((n->type->id == 48 || n->type->id == 98) && k == 1) {
      nb.mode[2] = 0;
      Change_Activity_PS(nc.list[2], -1);
    }
  } else {
    Reshape_View_Area(w.type_view, x + 275, t + 195, x + 570 + NCHW_PANEL_EXTRA, t + 410);
    if (drawing()) Draw_Funny_Area_to_PS(4, x + 273, t + 193, x + 572 + NCHW_PANEL_EXTRA, t + 412, 0);
  }
}

void nchw_refresh_tree(Nchw* n) {
  Sort_Nchw_By_Number();
  refresh_tree(&n->tree_item);
}

void select_objects(Nchw* n, int row) {
  const int k = Count_Nchw_Object_Kinds(n);
  const int kind = kind_of_row(row, k);
  if (kind < 0) return;
  const int code = n->type->object_kind[kind];
  // Without objects of the kind the dialog only says so and keeps the list.
  const bool can_choose = Count_Nchw_Objects(code) > 0;
  Nchw_Id_List* chosen = Select_Nchw_Objects(code, n->type->object_kind_name[kind], n->selection[kind]);
  if (can_choose) n->selection[kind] = chosen;
}

void edit_remarks(Nchw* n) {
  if (!nchw_host.remarks_enabled) return;
  char title[96];
  std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", n->number, Trim_Blanks(n->name));
  n->remarks = Edit_User_Comment(n->remarks, title);
}

void nchw_event(int code) {
  Nchw* n = current_nchw;
  if (!n) return;
  const Nchw_Sheet_State& w = nchw_sheet;
  switch (code) {
    case NCHW_PANEL_NUMBER:
      if (nb.number < 1) {
        nb.number = 1;
        Change_Activity_PS(nc.number, 1);
      }
      if (take_number(&nb.number, &n->number, nc.number, 4)) {
        nchw_sheet.selected_nchw_number = n->number;
        nchw_refresh_tree(n);
      }
      break;
    case NCHW_PANEL_NAME:
      if (take_name(nb.name, n->name, NCHW_NAME_LENGTH)) {
        Change_Activity_PS(nc.name, 1);
        nchw_refresh_tree(n);
      }
      break;
    case NCHW_PANEL_ACTIVE:
      n->flags = nb.active ? (n->flags | 1) : (n->flags & ~1);
      Set_View_Area_Activity(w.type_view, 0);
      Show_Nchw_Type_Panel();
      break;
    case NCHW_PANEL_TYPE_HELP:
      if (n->type) Helpview(n->type->help_key);
      break;
    case NCHW_PANEL_OPTIONS:
      if (n->type && n->type->n_buttons > 0) Edit_Nchw_Options(n->type, n->options);
      break;
    case NCHW_PANEL_MODE_1:
    case NCHW_PANEL_MODE_1 + 1:
    case NCHW_PANEL_MODE_1 + 2: {
      if (w.selection_locked || !n->type) break;
      const int row = code - NCHW_PANEL_MODE_1;
      const int kind = kind_of_row(row, Count_Nchw_Object_Kinds(n));
      if (kind < 0) break;
      Change_Activity_PS(nc.select[row], nb.mode[row] == 2 ? 1 : -1);
      n->selection_mode[kind] = nb.mode[row];
      break;
    }
    case NCHW_PANEL_SELECT_1:
    case NCHW_PANEL_SELECT_1 + 1:
    case NCHW_PANEL_SELECT_1 + 2:
      if (!w.selection_locked && n->type) select_objects(n, code - NCHW_PANEL_SELECT_1);
      break;
    case NCHW_CODE_REMARKS: edit_remarks(n); break;
    default: break;
  }
}

// ---- the extremization-rule panel

struct Extr_Buffers {
  double number;
  char name[NCHW_RULE_NAME_LENGTH + 1];
  int kind;
};
Extr_Buffers eb;
struct Extr_Controls {
  intptr_t number, name, standard, user_defined, dialog, table, column[5];
} ec;

void fill_extr_table(const Extr* e) {
  Destroy_Tabel_Contents(ec.table);
  for (int i = 0; i < e->n_rows && e->rows; ++i) {
    const Factor_Row& r = e->rows[i];
    Fill_Doub_Column_of_Tabel(ec.column[0], i, r.number);
    Fill_Doub_Column_of_Tabel(ec.column[1], i, r.psi_dom);
    Fill_Doub_Column_of_Tabel(ec.column[2], i, r.psi_sub);
    Fill_Doub_Column_of_Tabel(ec.column[3], i, r.gamma_sup);
    Fill_Doub_Column_of_Tabel(ec.column[4], i, r.gamma_inf);
  }
  Re_Check_Tabel(ec.table);
}

void read_extr_table(Extr* e) {
  const int n = Inquire_Tabel_Length(ec.table);
  Factor_Row* old = e->rows;
  const int old_count = e->n_rows;
  Factor_Row* rows = nullptr;
  if (n > 0) {
    rows = static_cast<Factor_Row*>(Allocate_Memory(__FILE__, __LINE__, "rows", sizeof(Factor_Row) * n));
    if (!rows) Report_Extr_Alloc_Failure();
  }
  for (int i = 0; rows && i < n; ++i) {
    Factor_Row& r = rows[i];
    r.number = Whole_Number(Get_Doub_Column_of_Tabel(ec.column[0], i), 0);
    // The table holds no column of it: a row keeps its old word.
    r.defined = old && i < old_count ? old[i].defined : 0;
    r.psi_dom = Get_Doub_Column_of_Tabel(ec.column[1], i);
    r.psi_sub = Get_Doub_Column_of_Tabel(ec.column[2], i);
    r.gamma_sup = Get_Doub_Column_of_Tabel(ec.column[3], i);
    r.gamma_inf = Get_Doub_Column_of_Tabel(ec.column[4], i);
  }
  if (old) Free_Memory(__FILE__, __LINE__, "rows", old);
  e->rows = rows;
  e->n_rows = rows ? n : 0;
}

void extr_event(int code) {
  Extr* e = current_extr;
  if (!e) return;
  switch (code) {
    case EXTR_PANEL_NUMBER:
      if (take_number(&eb.number, &e->number, ec.number, 4)) {
        nchw_sheet.selected_extr_number = e->number;
        Sort_Extr_By_Number(e->owner);
        refresh_tree(&e->tree_item);
      }
      break;
    case EXTR_PANEL_NAME:
      if (take_name(eb.name, e->name, NCHW_RULE_NAME_LENGTH)) {
        Change_Activity_PS(ec.name, 1);
        refresh_tree(&e->tree_item);
      }
      break;
    case EXTR_PANEL_STANDARD: Reset_Extr_Table(EXTR_STANDARD); break;
    case EXTR_PANEL_USER_DEFINED:
      if (e->kind != EXTR_USER_DEFINED) {
        e->kind = EXTR_USER_DEFINED;
        Show_Extr_Panel(e);
      }
      break;
    case EXTR_PANEL_DIALOG:
      if (e->owner && e->owner->type) {
        Generate_Udef_Extr_Dialog(e->owner, e);
        if (current_extr == e) Show_Extr_Panel(e);
      }
      break;
    case EXTR_PANEL_TABLE: read_extr_table(e); break;
    default: break;
  }
}

}  // namespace

// ---- verification panel

void Create_Nchw_Panel_Controls(int x, int t) {
  Nchw_Sheet_State& w = nchw_sheet;
  nb = {};
  nc.number = Add_Float_to_PS(x + 273, t + 105, 0, NCHW_PANEL_NUMBER, &nb.number, 4, "%4.0f");
  nc.name = Add_Text_to_PS(x + 329, t + 105, 0, NCHW_PANEL_NAME, nb.name, 30);
  Set_Text_Button_to_ScrollMode(nc.name, NCHW_NAME_LENGTH);
  nc.active = Add_Logical_Button_to_PS(x + 520 + WIDE_ACTIVE, t + 85, 0, NCHW_PANEL_ACTIVE, &nb.active, nullptr, 0,
                                       CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
  nc.help = Add_Single_Button_to_PS(x + 562, t + 130, 0, NCHW_PANEL_TYPE_HELP, nullptr, SYMBOLIC_HELP_RASTER, 0);
  nc.options = Add_Single_Button_to_PS(x + 414 + WIDE_OPTIONS, t + 166, 0, NCHW_PANEL_OPTIONS, nullptr, SYMBOLIC_MORE_RASTER, 0);
  for (int r = 0; r < 3; ++r) {
    nc.list[r] = Add_Stringlist_to_PS(x + 273, t + 338 + 26 * r, 0, NCHW_PANEL_MODE_1 + r, 31, 5, 10, &nb.mode[r]);
    Fill_Stringlist_of_PS(nc.list[r], BLACK_CI, " ");
    Change_Activity_PS(nc.list[r], 0);
    nc.select[r] =
        Add_Single_Button_to_PS(x + 562, t + 337 + 26 * r, 0, NCHW_PANEL_SELECT_1 + r, nullptr, SYMBOLIC_MORE_RASTER, 0);
  }
  w.type_view = Create_View_Area(x + 275, t + 195, x + 570 + NCHW_PANEL_EXTRA, t + 296, 0, 1);
  Set_View_Area_Activity(w.type_view, 0);
  current_nchw = nullptr;
}

void Clear_Nchw_Panel(void) {
  for (intptr_t c : {nc.number, nc.name, nc.active, nc.help, nc.options}) Change_Activity_PS(c, 0);
  for (int r = 0; r < 3; ++r) {
    Change_Activity_PS(nc.list[r], 0);
    Change_Activity_PS(nc.select[r], 0);
  }
  if (nchw_sheet.type_view >= 0) Set_View_Area_Activity(nchw_sheet.type_view, 0);
  blank();
  current_nchw = nullptr;
}

void Show_Nchw_Panel(Nchw* n) {
  if (!n) return;
  Nchw_Sheet_State& w = nchw_sheet;
  clear_others(VERIFICATION);
  nb.number = n->number;
  std::snprintf(nb.name, sizeof nb.name, "%s", n->name);
  nb.active = n->flags & 1;
  for (int r = 0; r < 3; ++r) {
    Change_Activity_PS(nc.list[r], 0);
    Change_Activity_PS(nc.select[r], 0);
  }
  blank();
  frame();
  const int x = px(), t = top();
  text(x + 270, t + 96, "Nachweis   (Nummer und Bezeichnung)");
  text(x + 271, t + 96, "Nachweis");
  text(x + 538 + WIDE_ACTIVE, t + 96, "aktiviert");
  text(x + 272, t + 145, "Typ:");
  if (n->type) text(x + 305 + WIDE_TYPE, t + 145, Trim_Blanks(n->type->name));
  text(x + 272, t + 180, "optionale Einstellungen");
  if (drawing()) Draw_Funny_Line_to_PS(1, x + 273, t + 157, x + 586 + NCHW_PANEL_EXTRA, t + 157);
  for (intptr_t c : {nc.number, nc.name, nc.active, nc.help}) Change_Activity_PS(c, 1);
  Change_Activity_PS(nc.options, n->type && n->type->n_buttons > 0 ? 1 : -1);
  Set_View_Area_Activity(w.type_view, 0);
  show_selection_rows(n);
  current_nchw = n;
  remember(VERIFICATION, n->number);
  w.delete_locked = w.no_new_nchw;
  Show_Nchw_Type_Panel();
}

void Show_Nchw_Type_Panel(void) {
  Nchw* n = current_nchw;
  const int area = nchw_sheet.type_view;
  if (!n || !n->type || area < 0) return;
  Nchw_Type* t = n->type;
  Clear_View_Area(area);
  const int green = Keep_View_Area_Colour(&heading_colour, 50, 170, 50, Nearest_Color_Index);
  auto heading = [&](int x, int y, const char* s) { Add_Label_to_View_Area(area, x, y, s, 0x1002, green, 0); };
  auto line = [&](int x, int y, const char* s) { Add_Label_to_View_Area(area, x, y, s, 0x1000, BLACK_CI, 0); };
  int d = 0;
  if (!(n->flags & 1)) {
    Add_Label_to_View_Area(area, 10, 20, "Der Nachweis ist deaktiviert!", 0x11000, RED_CI, 0);
    d = 20;
  }
  heading(10, 20 + d, "NACHWEISTYP:");
  line(25, 34 + d, Nchw_Material_Text(t->material_mask));
  Add_Label_to_View_Area(area, 25, 46 + d, t->description, 0x1002, BLACK_CI, 0);
  int y = 61;
  switch (t->limit_state_mask) {
    case 1: line(25, 61 + d, "Tragfähigkeitsnachweis"); break;
    case 3: line(25, 61 + d, "Nachweistyp frei wählbar"); break;
    case 2:
      line(25, 61 + d, "Gebrauchstauglichkeitsnachweis");
      line(25, 76 + d, comb_type_text(t));
      y = 76;
      break;
    default:
      t->limit_state_mask = 0;
      line(25, 61 + d, "Nachweistyp irelevant");
      break;
  }
  y += d;
  heading(10, y + 20, "LASTKOMBINATIONEN:");
  line(25, y + 34, Nchw_Type_Extr_Text(t));
  line(25, y + 48, Nchw_Type_Lkom_Text(t));
  line(25, y + 62, rule_text(t->rule_mask));
  heading(10, y + 82, "RECHENMODUS:");
  line(25, y + 96, Nchw_Type_Calc_Mode_Text(t));
  heading(10, y + 116, "OPTIONALE EINSTELLUNGEN:");
  int yy = y + 130;
  if (t->n_buttons <= 0) {
    line(25, yy, "nicht vorhanden");
  } else {
    for (int i = 0; i < t->n_buttons && i < NCHW_MAX_BUTTONS; ++i) {
      const Nchw_Option_Button& b = t->buttons[i];
      const int colour = button_enabled(t, i, n->options) ? BLACK_CI : GetKAVColor(-1);
      yy += b.space_before * 15 / 19;
      if (b.kind == 1) {
        Add_Mask_to_View_Area(area, b.indent + 15, yy - 9, n->options[i] ? &box_ticked : &box_empty, colour);
        Add_Label_to_View_Area(area, b.indent + 31, yy, b.label, 0x1000, colour, 0);
      } else if (b.kind == 2) {
        const bool on = n->options[first_of_group(t, i)] == b.value;
        Add_Mask_to_View_Area(area, b.indent + 15, yy - 9, on ? &circle_filled : &circle_empty, colour);
        Add_Label_to_View_Area(area, b.indent + 31, yy, b.label, 0x1000, colour, 0);
      } else {
        Add_Label_to_View_Area(area, b.indent + 15, yy, b.label, 0x1000, colour, 0);
      }
      yy += 15;
    }
  }
  Scroll_View_Area_to_Fraction(area, 0.0, 0.0);
  Finish_View_Area_Layout(area);
  Set_View_Area_Activity(area, 1);
}

void Edit_Nchw_Options(Nchw_Type* t, int* values) {
  if (!t || !values) return;
  if (t->n_buttons <= 0) {
    Show_Message_Lines({"Für den aktuell ausgewählten", "Nachweis sind keine optionalen", "Einstellungen verfügbar"});
    return;
  }
  const int n = t->n_buttons < NCHW_MAX_BUTTONS ? t->n_buttons : NCHW_MAX_BUTTONS;
  int work[NCHW_MAX_BUTTONS] = {};
  int state[NCHW_MAX_BUTTONS] = {};
  intptr_t control[NCHW_MAX_BUTTONS] = {};
  int x1 = NPIXEL_X / 2 - t->sheet_width / 2, y1 = NPIXEL_Y / 2 - t->sheet_height / 2;
  int x2 = x1 + t->sheet_width - 1, y2 = y1 + t->sheet_height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  int kept = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Nachweisoptionen", 2 * n + 3, 1);
  int y = y1 + 46;
  for (int i = 0; i < n; ++i) {
    const Nchw_Option_Button& b = t->buttons[i];
    const int x = x1 + 15 + b.indent;
    state[i] = button_enabled(t, i, values) ? 1 : -1;
    y += b.space_before;
    if (b.kind == 1) {
      work[i] = values[i];
      control[i] = Add_Logical_Button_to_PS(x, y, state[i], i + 1, &work[i], nullptr, 0, CHBOX_BUTTON_LAYOUT,
                                            CHBOX_BUTTON_LAYOUT);
    } else if (b.kind == 2) {
      const int j = first_of_group(t, i);
      if (j == i) work[j] = values[j];
      control[i] = Add_Alternativ_Button_to_PS(x, y, state[i], i + 1, b.group, b.value, nullptr, RADIO_BUTTON_LAYOUT,
                                               &work[j]);
    } else {
      Draw_Funny_Text_to_PS(x, y + 10, b.label, b.value | 0x1000, 2);
    }
    if (control[i])
      Add_Aligned_Connected_Text_to_Button_of_PS(control[i], x + 20, y + 10, b.label, 4096, 0, BLACK_CI, BLACK_CI, 0);
    y += 19;
  }
  Add_Single_Button_to_PS(x1 + 13, y2 - 28, 1, 1000, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(NPIXEL_X / 2 - 15, y2 - 28, 1, 0, 0, t->help_key);
  Add_Single_Button_to_PS(x2 - 38, y2 - 28, 1, 999, nullptr, SYMBOLIC_OK_RASTER, 0);
  msStCu(x1 + 21, y2 - 15);
  Activate_Prop_Sheet();
  pxBuff(kept);
  auto set_state = [&](int k, int s) {
    if (state[k] == s) return false;
    state[k] = s;
    Change_Activity_PS(control[k], s);
    return true;
  };
  int code;
  while ((code = Edit_Prop_Sheet()) < 999) {
    if (code < 1 || code > n) continue;
    const int changed = code - 1;
    for (int k = 0; k < n; ++k)
      if (t->buttons[k].depends_on == t->buttons[changed].id) set_state(k, work[changed] ? 1 : -1);
    for (bool again = true; again;) {
      again = false;
      for (int j = 0; j < n; ++j) {
        if (t->buttons[j].id < 1) continue;
        for (int k = 0; k < n; ++k)
          if (k != j && t->buttons[k].depends_on == t->buttons[j].id)
            again |= set_state(k, work[j] == 0 ? -1 : state[j] == 1 ? 1 : -1);
      }
    }
  }
  Undefine_Prop_Sheet();
  if (code != 999) return;
  for (int i = 0; i < n; ++i)
    if (t->buttons[i].kind == 1 || t->buttons[i].kind == 2) values[i] = work[i];
  if (nchw_sheet.type_view >= 0) Set_View_Area_Activity(nchw_sheet.type_view, 0);
  Show_Nchw_Type_Panel();
}

// ---- extremization-rule panel

void Create_Extr_Panel_Controls(int x, int t) {
  eb = {};
  ec.number = Add_Float_to_PS(x + 273, t + 105, 0, EXTR_PANEL_NUMBER, &eb.number, 4, "%4.0f");
  ec.name = Add_Text_to_PS(x + 329, t + 105, 0, EXTR_PANEL_NAME, eb.name, 30);
  ec.standard = Add_Alternativ_Button_to_PS(x + 327, t + 169, 0, EXTR_PANEL_STANDARD, 3, EXTR_STANDARD, nullptr,
                                            RADIO_BUTTON_LAYOUT, &eb.kind);
  Add_Aligned_Connected_Text_to_Button_of_PS(ec.standard, x + 344, t + 180, "standard", 4096, 0, BLACK_CI, MGREY_CI, 0);
  ec.user_defined = Add_Alternativ_Button_to_PS(x + 406 + WIDE_USER, t + 169, 0, EXTR_PANEL_USER_DEFINED, 3, EXTR_USER_DEFINED,
                                                nullptr, RADIO_BUTTON_LAYOUT, &eb.kind);
  Add_Aligned_Connected_Text_to_Button_of_PS(ec.user_defined, x + 423 + WIDE_USER, t + 180, "benutzerdefiniert", 4096, 0, BLACK_CI,
                                             MGREY_CI, 0);
  ec.dialog = Add_Single_Button_to_PS(x + 531 + WIDE_DIALOG, t + 165, 0, EXTR_PANEL_DIALOG, nullptr, SYMBOLIC_MORE_RASTER, 0);
  ec.table = Add_Tabel_to_PS(nullptr, 9, -1);
  Set_Tabel_Row_Height(ec.table, 14);
  ec.column[0] = Add_Doub_Column_to_Tabel(ec.table, x + 291, t + 271, 3, "%3.0f", 0.0);
  static const int column_x[4] = {341, 395, 449, 503};
  for (int c = 0; c < 4; ++c) ec.column[c + 1] = Add_Doub_Column_to_Tabel(ec.table, x + column_x[c], t + 271, 4, "%4.2f", 1.0);
  for (intptr_t c : ec.column) {
    Set_Column_Deactiv_Color(c, BLACK_CI);
    Set_Tabel_Column_ReturnCode(c, EXTR_PANEL_TABLE);
    Change_Activity_PS(c, 0);
  }
  for (intptr_t c : {ec.number, ec.name, ec.standard, ec.user_defined, ec.dialog, ec.table}) Change_Activity_PS(c, 0);
  blank();
  current_extr = nullptr;
}

void Clear_Extr_Panel(void) {
  for (intptr_t c : {ec.number, ec.name, ec.standard, ec.user_defined, ec.dialog}) Change_Activity_PS(c, 0);
  for (intptr_t c : ec.column) Change_Activity_PS(c, 0);
  // A hidden table would still take the clicks meant for the panel shown.
  Change_Activity_PS(ec.table, 0);
  blank();
  current_extr = nullptr;
}

void Show_Extr_Panel(Extr* e) {
  if (!e) return;
  Nchw_Sheet_State& w = nchw_sheet;
  clear_others(RULE);
  eb.number = e->number;
  std::snprintf(eb.name, sizeof eb.name, "%s", e->name);
  eb.kind = e->kind;
  const Viewport v = clip();
  blank();
  const int x = px(), t = top();
  text(x + 270, t + 96, "Extremierungsvorschrift   (Nummer und Bezeichnung)");
  text(x + 271, t + 96, "Extremierungsvorschrift");
  text(x + 272, t + 145, "zum Nachweis:");
  if (e->owner) bold(x + 360 + WIDE_OWNER, t + 145, Trim_Blanks(e->owner->name));
  if (drawing()) Draw_Funny_Line_to_PS(1, x + 273, t + 157, x + 586 + NCHW_PANEL_EXTRA, t + 157);
  frame();
  text(x + 291, t + 214, "Überlagerungsregel:");
  text(x + 291, t + 231, "formuliert auf der Basis von");
  text(x + 291, t + 180, "Typ:");
  if (e->basis == 0) {
    text(x + 296, t + 259, "Einw.");
    text(x + 469 + WIDE_BASIS, t + 231, "Einwirkungen");
  } else {
    text(x + 305, t + 259, "Lf.");
    text(x + 469 + WIDE_BASIS, t + 231, "Lastfällen");
  }
  if (e->rule != NCHW_RULE_CHARACTERISTIC) {
    text(x + 351, t + 258, "©");
    text(x + 402, t + 258, "©");
    text(x + 459, t + 256, "└");
    index(x + 467, t + 261, "F");
    index(x + 474, t + 262, "sup");
    text(x + 510, t + 256, "└");
    index(x + 518, t + 261, "F");
    index(x + 526, t + 262, "inf");
  }
  const char* rule = nullptr;
  const char* first = "dom";
  const char* second = "sub";
  switch (e->rule) {
    case NCHW_RULE_DIN1055: rule = "DIN 1055-100"; break;
    case NCHW_RULE_EUROCODE: rule = "Eurocode"; break;
    case NCHW_RULE_DIN1072: rule = "DIN 1072"; break;
    case NCHW_RULE_BRIDGE: rule = "Brückenbau"; break;
    case NCHW_RULE_DIN18800:
      rule = "DIN 18800";
      first = "NK";
      second = "HK";
      break;
    case NCHW_RULE_CHARACTERISTIC:
      rule = "\"charakteristisch\"";
      first = second = nullptr;
      break;
    default: first = second = nullptr; break;
  }
  if (rule) text(x + 469 + WIDE_BASIS, t + 214, rule);
  if (first) {
    index(x + 360, t + 261, first);
    index(x + 411, t + 261, second);
  }
  Change_Activity_PS(ec.number, 1);
  Change_Activity_PS(ec.name, 1);
  if (nchw_settings.auto_extr_bits == 0 && e->auto_bit) e->auto_bit = 0;
  if (e->auto_bit) {
    e->kind = EXTR_STANDARD;
    const char* what = e->auto_bit == AUTO_EXTR_PERSISTENT   ? "automatisch, ständig und vorübergehend"
                       : e->auto_bit == AUTO_EXTR_ACCIDENTAL ? "automatisch, außergewöhnlich"
                       : e->auto_bit == AUTO_EXTR_NDT        ? "automatisch, Norddeutsche Tiefebene"
                                                             : "automatisch, Erdbeben";
    text(x + 320, t + 180, what);
    // The automatic text takes the place of the kind choice.
    for (intptr_t c : {ec.standard, ec.user_defined, ec.dialog}) Change_Activity_PS(c, 0);
  } else {
    if (Needs_Automatic_Extr(e->owner)) {
      Change_Activity_PS(ec.standard, -1);
      e->kind = EXTR_USER_DEFINED;
    } else {
      Change_Activity_PS(ec.standard, 1);
    }
    Change_Activity_PS(ec.user_defined, 1);
    Change_Activity_PS(ec.dialog, e->kind != EXTR_STANDARD ? 1 : -1);
  }
  eb.kind = e->kind;
  Change_Activity_PS(ec.table, 1);
  fill_extr_table(e);
  for (int c = 0; c < 5; ++c) Change_Activity_PS(ec.column[c], e->kind == EXTR_STANDARD ? -1 : 1);
  if (e->rule == NCHW_RULE_CHARACTERISTIC) {
    Change_Activity_PS(ec.column[1], 0);
    Change_Activity_PS(ec.column[2], 0);
    if (drawing()) {
      pxFgc(Nearest_Color_Index(140, 140, 140));
      for (int i = 0; i < 9; ++i) pxLine(x + 341, t + 282 + 14 * i, x + 440, t + 282 + 14 * i);
    }
  }
  restore(v);
  current_extr = e;
  remember(RULE, e->number);
  w.delete_locked = w.no_new_extr;
}

void Reset_Extr_Table(int kind) {
  Extr* e = current_extr;
  if (!e || e->kind == kind) return;
  e->kind = kind;
  if (kind == EXTR_STANDARD && e->owner) {
    int count = 0, rule = e->rule, basis = e->basis, limit_state = e->limit_state, comb_type = e->comb_type;
    Factor_Row* rows = Select_Nchw_Factor_Rows(e->owner, &count, &rule, &basis, &limit_state, &comb_type);
    if (!rows) count = 0;
    if (Compare_Factor_Rows(rows, count, e->rows, e->n_rows) == 0) {
      if (rows) Free_Memory(__FILE__, __LINE__, "rows", rows);
    } else {
      Init_Message();
      Fill_Message("Soll der Tabelleninhalt auf");
      Fill_Message("\"Standard\"");
      Fill_Message("zurückgesetzt werden?");
      if (!Answer_is_Yes(1)) {
        e->kind = eb.kind = EXTR_USER_DEFINED;
        Change_Activity_PS(ec.standard, 1);
        Change_Activity_PS(ec.user_defined, 1);
        if (rows) Free_Memory(__FILE__, __LINE__, "rows", rows);
        return;
      }
      if (e->rows) Free_Memory(__FILE__, __LINE__, "rows", e->rows);
      e->rows = rows;
      e->n_rows = count;
      fill_extr_table(e);
      e->rule = e->std_rule = rule;
      e->basis = e->std_basis = basis;
      e->limit_state = e->std_limit_state = limit_state;
      e->comb_type = e->std_comb_type = comb_type;
      e->situation = e->std_situation = 0;
    }
  }
  Show_Extr_Panel(e);
}

// ---- dispatch

void Handle_Nchw_Panel_Event(int code) {
  if (code == NCHW_CODE_REMARKS || (code >= NCHW_PANEL_NUMBER && code <= NCHW_PANEL_SELECT_1 + 2))
    nchw_event(code);
  else if (code >= EXTR_PANEL_NUMBER && code <= EXTR_PANEL_TABLE)
    extr_event(code);
  else if (code >= LKOM_PANEL_NUMBER && code <= LKOM_PANEL_TABLE)
    lkom_event(code);
  else if (code >= GEN_PANEL_NUMBER && code <= GEN_PANEL_EDIT)
    gen_rule_event(code);
}

void Forget_Nchw_Panel_Controls(void) {
  nc = {};
  ec = {};
  forget_lkom_controls();
}
