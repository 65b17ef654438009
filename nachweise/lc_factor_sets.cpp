// Per-load-case factor sets: records, file lines, the working array, the
// standard set by bridge load kind and the dialog.
#include "nachweise/lc_factor_sets.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "nachweise/bridge_factors.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_scan.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_sheet.h"
#include "platform/kav_win.h"

namespace {

Load_Case_Factor_State Start_State() {
  Load_Case_Factor_State s;
  std::memset(&s, 0, sizeof s);
  s.drawn_view_mode = -1;
  s.centre_x = s.centre_y = -1;
  return s;
}

Load_Case_Factor_State& S = lc_factor_state;

// A damaged count: more entries than any structure has load cases.
constexpr int MAX_ENTRIES = 100000;

// Bridge load kinds whose factor is shared among several folders or load
// cases.
constexpr int KIND_T = 't', KIND_U = 'u', KIND_V = 'v', KIND_OPEN = '{', KIND_BAR = '|',
              KIND_CLOSE = '}';

void Show_Alloc_Failure() {
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message("Lastfallfaktoren können nicht erzeugt werden!");
  Draw_Message();
}

Load_Case_Factor_Set* New_Set(int count, int type) {
  auto* set = static_cast<Load_Case_Factor_Set*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "set", 1, sizeof(Load_Case_Factor_Set)));
  if (!set) return nullptr;
  set->type = type;
  if (count > 0) {
    set->entries = static_cast<Load_Case_Factor*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "entries", static_cast<std::size_t>(count), sizeof(Load_Case_Factor)));
    if (!set->entries) {
      Free_Memory(__FILE__, __LINE__, "set", set);
      return nullptr;
    }
    set->count = count;
  }
  return set;
}

int Selected_Count() {
  int n = 0;
  for (int i = 0; i < S.n_work && i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected == 1) ++n;
  return n;
}

// ---------------------------------------------------------------- dialog

constexpr int CODE_OK = 1, CODE_BREAK = 2, CODE_AREA = 3;
constexpr int CODE_MENU_VIEW = 11, CODE_MENU_EDIT = 12, CODE_MENU_SELECTION = 13, CODE_MENU_TYPE = 14;
constexpr int ROW = 18;

// The items keep pointers to these while the area lives.
int enabled_off = 0;
int check_enabled = 0;
int coefficient_enabled = 0;
int factor_enabled = 0;
double zero_value = 0;

int Colour(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

void Show_Menu(int code) {
  const int user = S.type == 0 ? 1 : -1;
  Menue_Entry type_entries[] = {{"standard", 1, 7, nullptr, nullptr},
                                {"benutzerdefiniert", 1, 8, nullptr, nullptr}};
  Menue_Entry view_entries[] = {{"alle Lastfälle anzeigen", 1, 1, nullptr, nullptr},
                                {"nur aktivierte Lastfälle anzeigen", 1, 2, nullptr, nullptr}};
  Menue_Entry edit_entries[] = {{"Beiwerte editieren", user, 3, nullptr, nullptr},
                                {"Faktoren editieren", user, 4, nullptr, nullptr}};
  Menue_Entry selection_entries[] = {{"alle Lastfälle aktivieren", user, 5, nullptr, nullptr},
                                     {"alle Lastfälle deaktivieren", user, 6, nullptr, nullptr}};
  Menue menu = {nullptr, "kus_fb", 2, type_entries};
  if (code == CODE_MENU_VIEW) menu.entries = view_entries;
  if (code == CODE_MENU_EDIT) menu.entries = edit_entries;
  if (code == CODE_MENU_SELECTION) menu.entries = selection_entries;
  int chosen = Menue_Manager(&menu);
  if (chosen > 0) Handle_Load_Case_Factor_Menu(chosen);
}

void Close_Dialog(int area) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  S.centre_x += dx;
  S.centre_y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
}

}  // namespace

Load_Case_Factor_State lc_factor_state = Start_State();

void Reset_Load_Case_Factor_State(void) {
  if (S.work) Free_Memory(__FILE__, __LINE__, "work", S.work);
  S = Start_State();
}

// ---------------------------------------------------------------- records

void Free_Load_Case_Factor_Set(Load_Case_Factor_Set* set) {
  if (!set) return;
  if (set->entries) Free_Memory(__FILE__, __LINE__, "entries", set->entries);
  Free_Memory(__FILE__, __LINE__, "set", set);
}

void Write_Load_Case_Factors(std::FILE* f, const Load_Case_Factor_Set* set) {
  if (!f || !set) return;
  int count = set->entries ? set->count : 0;
  std::fprintf(f, " %d %d\n", count, set->type);
  for (int i = 0; i < count; ++i)
    std::fprintf(f, " %d %.2f %.2f\n", set->entries[i].number, set->entries[i].psi, set->entries[i].gamma);
}

Load_Case_Factor_Set* Read_Load_Case_Factors(std::FILE* f, Load_Case_Factor_Set* old) {
  Free_Load_Case_Factor_Set(old);
  int head[2];
  if (!f || !Scan_Row(f, 2, head, 0, nullptr) || head[0] > MAX_ENTRIES) return nullptr;
  const int count = head[0], type = head[1];
  Load_Case_Factor_Set* set = New_Set(count, type);
  if (!set) {
    Show_Alloc_Failure();
    return nullptr;
  }
  for (int i = 0; i < set->count; ++i) {
    Load_Case_Factor& e = set->entries[i];
    double factors[2];
    if (Scan_Row(f, 1, &e.number, 2, factors)) {
      e.psi = factors[0];
      e.gamma = factors[1];
    } else {
      // A set cut short would lose factors without a word.
      Free_Load_Case_Factor_Set(set);
      return nullptr;
    }
    e.factor = e.psi * e.gamma;
  }
  return set;
}

// ---------------------------------------------------------------- working array

void Init_Load_Case_Factor_Array(const Load_Case_Factor_Set* set) {
  if (S.work) Free_Memory(__FILE__, __LINE__, "work", S.work);
  S.work = nullptr;
  S.n_work = 0;
  const int n = load_case_work_list.count;
  if (n > 0) {
    S.work = static_cast<Load_Case_Factor*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "work", static_cast<std::size_t>(n), sizeof(Load_Case_Factor)));
    if (!S.work) {
      Show_Alloc_Failure();
      return;
    }
    S.n_work = n;
  }
  for (int i = 0; i < S.n_work; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    Load_Case_Factor& w = S.work[i];
    w = {lc.number, 0, 0, 0};
    lc.selected = 0;
    for (int k = 0; set && set->entries && k < set->count; ++k)
      if (set->entries[k].number == lc.number) {
        w.psi = set->entries[k].psi;
        w.gamma = set->entries[k].gamma;
        w.factor = w.psi * w.gamma;
        lc.selected = 1;
        break;
      }
  }
}

Load_Case_Factor_Set* Make_Load_Case_Factor_Set(Load_Case_Factor_Set* old) {
  Load_Case_Factor_Set* set = New_Set(Selected_Count(), S.type);
  if (!set) {
    Show_Alloc_Failure();
    return old;
  }
  Free_Load_Case_Factor_Set(old);
  int n = 0;
  for (int i = 0; i < S.n_work && i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected == 1) set->entries[n++] = S.work[i];
  return set;
}

void Recompute_Load_Case_Factors(void) {
  for (int i = 0; i < S.n_work && i < load_case_work_list.count; ++i) {
    if (load_case_work_list.entries[i].selected != 1) continue;
    Load_Case_Factor& w = S.work[i];
    if (S.edit_mode == 0) {
      if (w.psi == 0) w.psi = 1;
      if (w.gamma == 0) w.gamma = 1;
      w.factor = w.psi * w.gamma;
    } else {
      if (w.factor == 0) w.factor = 1;
      if (w.factor < 1) {
        w.psi = w.factor;
        w.gamma = 1;
      } else {
        w.psi = 1;
        w.gamma = w.factor;
      }
    }
  }
}

// ---------------------------------------------------------------- standard set

void Set_Bridge_Kind_Tables(int n, const double* coefficients, const double* factors) {
  int count = n < BRIDGE_KIND_TABLE_SIZE ? n : BRIDGE_KIND_TABLE_SIZE;
  for (int k = 0; k < count; ++k) {
    if (coefficients) S.coefficients[k] = coefficients[k];
    if (factors) S.factors[k] = factors[k];
  }
  S.kind_tables_set = 1;
  S.standard_factor_switch = 1;
}

Load_Case_Factor_Set* Build_Standard_Factor_Set(void) {
  if (!S.kind_tables_set) return nullptr;
  Export_Einw_Structure(0);
  Init_Load_Case_Factor_Array(nullptr);
  int n_t = Count_Folders_Of_Kind(KIND_T);
  int n_v = Count_Load_Cases_Of_Folder_Kind(KIND_V);
  if (n_t < 1) n_t = 1;
  if (n_v < 1) n_v = 1;
  for (int i = 0; i < S.n_work; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (!lc.folder || lc.folder->kind < 101 || lc.folder->kind > 130) continue;
    const int kind = lc.folder->kind;
    const int k = kind - 101;
    double divisor = 1;
    if (kind == KIND_U) divisor = n_t;
    else if (kind == KIND_V) divisor = n_v;
    else if (kind == KIND_OPEN || kind == KIND_BAR || kind == KIND_CLOSE)
      divisor = Count_Load_Cases_Of_Folder_Kind(kind);
    if (divisor < 1) divisor = 1;
    Load_Case_Factor& w = S.work[i];
    w.number = lc.number;
    w.psi = S.coefficients[k];
    w.gamma = S.factors[k] / divisor;
    w.factor = w.psi * w.gamma;
    lc.selected = w.factor > 0 ? 1 : 0;
  }
  Load_Case_Factor_Set* set = Make_Load_Case_Factor_Set(nullptr);
  if (set) set->type = 1;
  return set;
}

Load_Case_Factor_Set* Reset_Load_Case_Factor_Set(Load_Case_Factor_Set* set, int standard) {
  Free_Load_Case_Factor_Set(set);
  if (standard == 1) {
    Load_Case_Factor_Set* s = Build_Standard_Factor_Set();
    if (s) S.type = s->type;
    return s;
  }
  S.type = 0;
  return nullptr;
}

Load_Case_Factor_Set* Prepare_Load_Case_Factor_Set(Load_Case_Factor_Set* set) {
  Export_Einw_Structure(0);
  if (set && set->type == 0) {
    Init_Load_Case_Factor_Array(set);
    S.type = 0;
    return Make_Load_Case_Factor_Set(set);
  }
  Free_Load_Case_Factor_Set(set);
  if (S.standard_factor_switch == 1) {
    Load_Case_Factor_Set* s = Build_Standard_Factor_Set();
    if (s) {
      S.type = s->type;
      return s;
    }
  }
  // No set: the working array still has to match the load cases.
  Init_Load_Case_Factor_Array(nullptr);
  S.type = 0;
  return nullptr;
}

void Print_Main_Lane_Note_If_Standard(int view_area, int* y) {
  if (S.type == 1) Print_Main_Lane_Note(view_area, y);
}

// ---------------------------------------------------------------- dialog

void Handle_Load_Case_Factor_Menu(int code) {
  switch (code) {
    case 7:
      if (S.type != 0 || S.standard_factor_switch == 0) break;
      Init_Message();
      Fill_Message("Auf \"standard\" zurücksetzen?");
      if (!Answer_is_Yes(1)) break;
      if (S.standard_factor_switch == 1) {
        if (Load_Case_Factor_Set* s = Build_Standard_Factor_Set()) {
          S.type = s->type;
          Free_Load_Case_Factor_Set(s);
        }
      } else {
        S.type = 0;
      }
      S.view_mode = 1;
      break;
    case 8: S.type = 0; break;
    case 1: S.view_mode = 0; break;
    case 2: S.view_mode = 1; break;
    case 3: S.edit_mode = 0; break;
    case 4: S.edit_mode = 1; break;
    case 5:
    case 6:
      for (int i = 0; i < load_case_work_list.count; ++i) load_case_work_list.entries[i].selected = code == 5;
      S.view_mode = 0;
      break;
    default: break;
  }
}

void Draw_Load_Case_Factors(int area) {
  Clear_View_Area(area);
  const int box = Colour(70, 120, 180);
  int y = 6;
  Add_Filled_Box_to_View_Area(area, 4, y, 410, y + 20, box);
  Add_Label_to_View_Area(area, 10, y + 15, S.type == 1 ? "Typ: standard" : "Typ: benutzerdefiniert", 0x11000,
                         WHITE_CI, 0);
  y += 36;
  if (S.type == 1) {
    Print_Main_Lane_Note(area, &y);
    y = Add_Label_to_View_Area(area, 10, y + 4, "Beim Standardtyp sind die Faktoren nicht editierbar.", 4098,
                               BLACK_CI, 0) + 8;
    S.edit_mode = 0;
  }
  check_enabled = S.type == 0;
  coefficient_enabled = S.type == 0 && S.edit_mode == 0;
  factor_enabled = S.type == 0 && S.edit_mode == 1;
  // The heads: psi and gamma are bytes of the symbol font.
  const int x_psi = 220, x_gamma = 285, x_factor = 355;
  Add_Label_to_View_Area(area, 10, y + 12, "Lastfall", 4096, BLACK_CI, 0);
  Add_Label_to_View_Area(area, x_psi + 8, y + 12, "©", 4096, BLACK_CI, 0);
  Add_Label_to_View_Area(area, x_gamma + 8, y + 12, "└", 4096, BLACK_CI, 0);
  Add_Label_to_View_Area(area, x_gamma + 15, y + 15, "F", 4098, BLACK_CI, 0);
  Add_Label_to_View_Area(area, x_factor, y + 12, "Faktor", 4096, BLACK_CI, 0);
  y += 18;
  Add_Line_to_View_Area(area, 4, y, 410, y, BLACK_CI);
  Add_Line_to_View_Area(area, 4, y + 2, 410, y + 2, BLACK_CI);
  y += 6;
  const int grey = Colour(180, 180, 180);
  for (int i = 0; i < S.n_work && i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    const bool active = lc.selected == 1;
    if (S.view_mode == 1 && !active) continue;
    y += ROW;
    // The check box stands 20 pixels left of its text, inside the area.
    Add_Check_Text_to_View_Area(area, 30, y, lc.label, 4096, active ? BLACK_CI : grey, &lc.selected,
                                &check_enabled);
    Load_Case_Factor& w = S.work[i];
    if (active) {
      Add_Float_Field_to_View_Area(area, x_psi, y, &w.psi, "%4.2f", 4096, BLACK_CI, &coefficient_enabled);
      Add_Label_to_View_Area(area, x_psi + 50, y, "x", 4096, BLACK_CI, 0);
      Add_Float_Field_to_View_Area(area, x_gamma, y, &w.gamma, "%4.2f", 4096, BLACK_CI, &coefficient_enabled);
      Add_Label_to_View_Area(area, x_gamma + 52, y, "=", 4096, BLACK_CI, 0);
      Add_Float_Field_to_View_Area(area, x_factor, y, &w.factor, "%4.2f", 4096, BLACK_CI, &factor_enabled);
    } else {
      for (int x : {x_psi, x_gamma, x_factor})
        Add_Float_Field_to_View_Area(area, x, y, &zero_value, "%4.2f", 4096, grey, &enabled_off);
    }
  }
  if (S.view_mode != S.drawn_view_mode) Scroll_View_Area_to_Fraction(area, -1, 0);
  S.drawn_view_mode = S.view_mode;
  Finish_View_Area_Layout(area);
}

Load_Case_Factor_Set* Edit_Load_Case_Factors(const char* title, Load_Case_Factor_Set* set) {
  Load_Case_Factor_Set* prepared = Prepare_Load_Case_Factor_Set(set);
  if (load_case_work_list.count == 0) {
    Init_Message();
    Fill_Message("Es sind zur Zeit keine Lastfälle definiert!");
    Draw_Message();
    return prepared;
  }
  if (S.centre_x < 0) {
    S.centre_x = NPIXEL_X / 2;
    S.centre_y = NPIXEL_Y / 2;
  }
  int left = S.centre_x - 449 / 2, top = S.centre_y - 439 / 2;
  int right = left + 449, bottom = top + 439;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  S.centre_x = (left + right) / 2;
  S.centre_y = (top + bottom) / 2;
  if (Define_Prop_Sheet(left, top, right, bottom, 1, 1, title ? title : "", 20, 1) != 0) return prepared;
  // The menu line under the title; a click on a word opens its menu.
  const char* line = "Typ   Ansicht   Bearbeiten   Auswahl";
  const int text_x = left + 14, text_y = top + 42;
  Draw_Funny_Text_to_PS(text_x, text_y, line, 0x1000, 2);
  struct Word {
    const char* word;
    int code;
  } words[] = {{"Typ", CODE_MENU_TYPE}, {"Ansicht", CODE_MENU_VIEW}, {"Bearbeiten", CODE_MENU_EDIT},
               {"Auswahl", CODE_MENU_SELECTION}};
  for (const Word& w : words) {
    const char* at = std::strstr(line, w.word);
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "%.*s", static_cast<int>(at - line), line);
    int x1 = text_x + Get_Text_Width_in_Font(prefix, 0x1000);
    int x2 = x1 + Get_Text_Width_in_Font(w.word, 0x1000);
    Add_Escape_Area_to_PS(x1 - 2, text_y - 12, x2 + 2, text_y + 4, 1, w.code);
  }
  intptr_t cancel = Add_Single_Button_to_PS(left + 20, bottom - 32, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 32, 1, 0, 0, "kus_fb");
  Add_Single_Button_to_PS(right - 50, bottom - 32, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(CODE_BREAK);
  intptr_t escape = Add_Escape_Area_to_PS(left + 10, top + 52, right - 10, bottom - 40, 1, CODE_AREA);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(left + 10, top + 52, right - 10, bottom - 40, 0, 1);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 10, 10);
  S.drawn_view_mode = -1;
  Recompute_Load_Case_Factors();
  for (;;) {
    Draw_Load_Case_Factors(area);
    int code = Edit_Prop_Sheet();
    if (code == CODE_OK) {
      Close_Dialog(area);
      return Make_Load_Case_Factor_Set(prepared);
    }
    if (code == CODE_BREAK) {
      Close_Dialog(area);
      return prepared;
    }
    if (code == CODE_AREA) {
      if (S.type == 0 && Handle_View_Area_Event(area)) Recompute_Load_Case_Factors();
    } else if (code >= CODE_MENU_VIEW && code <= CODE_MENU_TYPE) {
      Show_Menu(code);
      Recompute_Load_Case_Factors();
    }
  }
}
