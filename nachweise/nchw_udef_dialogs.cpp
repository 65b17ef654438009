// The dialogs of user-defined extremization rules and load collectives:
// combination rule, basis or leading action, limit state, combination type
// and gamma(G) variant, with the check list of the actions or load cases
// taking part. The generate button asks the factor selection for the rows.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/memory.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_dialog_pictures.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

namespace {

// Our screen font takes 8 pixels a character: the left column is wider, so
// that "auf Standard setzen" stands beside the reset button, and so is the
// list, so that its heading fits.
constexpr int LEFT_EXTRA = 40;
constexpr int SHEET_WIDTH = 592 + 100;
// The check list's rectangle from the sheet's corner, inside its frame.
constexpr int LIST_X1 = 193 + LEFT_EXTRA, LIST_Y1 = 68, LIST_X2 = SHEET_WIDTH - 20, LIST_Y2 = 309;
constexpr int SHEET_HEIGHT = 344;
constexpr int LIST_WIDTH = 18;  // characters of the choice lists

enum {
  CODE_RULE = 1,
  CODE_BASIS = 2,
  CODE_LIMIT_STATE = 3,
  CODE_COMB_TYPE = 4,
  CODE_CHECK_LIST = 5,
  CODE_MOVED = 6,
  CODE_RESET = 20,
  CODE_BREAK = 30,
  CODE_HELP = 31,
  CODE_GENERATE = 32
};

Dialog_Centre extr_centre, lkom_centre;

const char* const extr_rule_texts[6] = {"DIN 1055-100", "Eurocode", "DIN 18800",
                                        "alte Norm",    "DIN 1072", "Brückenbau"};
const char* const lkom_rule_texts[6] = {"DIN 1055-100",     "Eurocode", "DIN 18800",
                                        "charakteristisch", "DIN 1072", "Brückenbau"};
const char* const limit_state_texts[2] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
const char* const comb_type_texts[3] = {"selten", "häufig", "quasiständig"};

// The sheet's rectangle around the remembered centre, kept on the screen.
void Place_Sheet(Dialog_Centre& c, int* x1, int* y1, int* x2, int* y2) {
  Place_Dialog(&c, SHEET_WIDTH / 2, SHEET_HEIGHT / 2, SHEET_WIDTH, SHEET_HEIGHT, x1, y1, x2, y2);
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The choice lists are as wide as their longest entry ("Gebrauchstauglichkeit"),
// and no narrower than LIST_WIDTH; they end before the check list.
int List_Characters() {
  int n = LIST_WIDTH;
  for (const char* const* texts : {extr_rule_texts, lkom_rule_texts})
    for (int i = 0; i < 6; ++i) n = std::max(n, static_cast<int>(std::strlen(texts[i])));
  for (const char* t : limit_state_texts) n = std::max(n, static_cast<int>(std::strlen(t)));
  for (const char* t : comb_type_texts) n = std::max(n, static_cast<int>(std::strlen(t)));
  return n;
}

intptr_t Add_List(int x, int y, int code, int* index, const char* const* texts, int count,
                  int mask) {
  intptr_t list = Add_Stringlist_to_PS(x, y, 0, code, List_Characters(), count, count, index);
  for (int i = 0; i < count; ++i) Fill_Stringlist_of_PS(list, mask & (1 << i) ? BLACK_CI : RED_CI, texts[i]);
  return list;
}

// "alle Einstellungen" / "Grundeinstellungen" with "auf Standard setzen",
// the word "Standard" drawn a second time over itself (bold), and the line.
void Draw_Reset_Texts(int x, int y, const char* first_line) {
  Draw_Funny_Text_to_PS(x + 19, y + 260, first_line, 4096, 2);
  Draw_Funny_Text_to_PS(x + 19, y + 275, "auf Standard setzen", 4096, 2);
  int offset = Get_Text_Width_in_Font("auf S", 4096) - Get_Text_Width_in_Font("S", 4096) + 1;
  Draw_Funny_Text_to_PS(x + 19 + offset, y + 275, "Standard", 4096, 2);
  Draw_Funny_Line_to_PS(2, x + 17, y + 290, x + 178 + LEFT_EXTRA, y + 290);
}

// The list frame, its escape area and its scrollable area of content width
// `width`; the check list state must be set before.
void Add_Check_List_Area(int x, int y, int width) {
  check_list_layout.rows_per_column = 14;
  check_list_layout.list_x1 = LIST_X1;
  check_list_layout.list_y1 = 68;
  check_list_layout.list_x2 = LIST_X2;
  check_list_layout.list_y2 = 309;
  check_list_layout.scroll_offset = 0;
  check_list_layout.scroll_offset_y = 0;
  check_list_layout.sheet_x = x;
  check_list_layout.sheet_y = y;
  Draw_Funny_Area_to_PS(2, x + LIST_X1 - 2, y + LIST_Y1 - 2, x + LIST_X2 + 2, y + LIST_Y2 + 2, 0);
  Add_Escape_Area_to_PS(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2, 1, CODE_CHECK_LIST);
  intptr_t area = Add_Scrollable_Area_to_PS(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2, 1, 0, 10, 10,
                                            Check_List_Draw_Callback, 0, 0);
  Add_HSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
  Resize_Origin_of_Scrollable_Area_PS(area, width, LIST_Y2 - LIST_Y1 + 1 - 17);
}

// The picture behind the buttons and the four picture buttons.
void Add_Buttons(int x, int y, const char* generate_comment) {
  pxDrawTransparentDIB("nchwexud.bmp", x + 16, y + 250, x + 200 + LEFT_EXTRA, y + 350, 201, 0, 192, 192, 192);
  intptr_t reset = Add_Single_Button_to_PS(x + 144 + LEFT_EXTRA, y + 250, 1, CODE_RESET, nullptr,
                                           Udef_Reset_Picture(), 0);
  Reset_Button_State(reset, 0, nullptr);
  intptr_t b = Add_Single_Button_to_PS(x + 16, y + 301, 1, CODE_BREAK, nullptr, Udef_Break_Picture(), 0);
  Reset_Button_State(b, 0, "abbrechen");
  b = Add_Single_Button_to_PS(x + 64, y + 301, 1, CODE_HELP, nullptr, Udef_Help_Picture(), 0);
  Reset_Button_State(b, 0, "Hilfe");
  b = Add_Single_Button_to_PS(x + 112, y + 301, 1, CODE_GENERATE, nullptr, Udef_Generate_Picture(), 0);
  Reset_Button_State(b, 0, generate_comment);
  Set_Windows_Break_Button(CODE_BREAK);
  Set_MoveButton_ReturnCode(CODE_MOVED);
  Connect_Menue_to_Property_Sheet(&check_list_menu);
}

// A press in the list's escape area: the left button goes to the list, the
// right one opens the list's popup menu.
void Check_List_Press(int x, int y) {
  if (M_LEFT) Handle_Check_List_Event(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2);
  else if (M_RIGHT) Menue_Manager(&check_list_menu);
}

void Redraw_List(int x, int y) { Redraw_Check_List(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2); }

bool Is_Row_Number(const Factor_Row* rows, int n, int number) {
  for (int i = 0; i < n; ++i)
    if (rows[i].number == number) return true;
  return false;
}

// ---- the rule dialog's state
// The lists both dialogs have, their indices and the indices as they
// stood before the last event (a refused red entry goes back to them).
struct Udef_Lists {
  intptr_t rule, limit_state, comb_type, gamma;
  int rule_index, limit_index, comb_index, gamma_index;
  int previous_rule, previous_limit, previous_comb;
};

// The indices from a record's combination rule (a bit), limit state and
// combination type (1, 2, 4) and the gamma(G) variant.
void Set_Lists(Udef_Lists& s, int rule, int limit_state, int comb_type, int gamma) {
  s.rule_index = s.previous_rule = Clamp(Bit_Index(rule), 0, 5);
  s.limit_index = s.previous_limit = Clamp(limit_state / 2, 0, 1);
  s.comb_index = s.previous_comb = Clamp(comb_type / 2, 0, 2);
  s.gamma_index = Clamp(gamma, 0, 2);
}

// The events both dialogs handle alike: limit state and combination type
// (a red entry falls back) and the check list. 0 not handled, 1 handled,
// 2 handled and the lists' activities must be set again.
int Common_Event(Udef_Lists& s, const Nchw_Type* type, int code, int x, int y) {
  switch (code) {
    case CODE_LIMIT_STATE:
      Refuse_Not_Allowed_Entry(type, type ? type->limit_state_mask : 0, s.limit_state, &s.limit_index,
                               s.previous_limit);
      s.previous_limit = s.limit_index;
      return 2;
    case CODE_COMB_TYPE:
      Refuse_Not_Allowed_Entry(type, type ? type->comb_type_mask : 0, s.comb_type, &s.comb_index, s.previous_comb);
      s.previous_comb = s.comb_index;
      return 1;
    case CODE_CHECK_LIST: Check_List_Press(x, y); return 1;
    default: return 0;
  }
}

// The next event a dialog handles itself: the common ones are handled on
// the way, the lists' activities then set again by the dialog's function.
// The sheet's corner follows the displacement.
template <class Sheet>
int Next_Own_Event(Sheet& s, const Nchw_Type* type, void (*activities)(Sheet&), int x1, int y1, int dx,
                   int dy, int* x, int* y) {
  for (;;) {
    const int code = Edit_Prop_Sheet();
    *x = x1 + dx;
    *y = y1 + dy;
    check_list_layout.sheet_x = *x;
    check_list_layout.sheet_y = *y;
    const int common = Common_Event(s, type, code, *x, *y);
    if (common == 0) return code;
    if (common == 2) activities(s);
  }
}

struct Extr_Sheet : Udef_Lists {
  intptr_t basis;
  int basis_index;
  int rule_mask;
};

void Extr_Activities(Extr_Sheet& s) {
  bool din_or_ec = s.rule_index == 0 || s.rule_index == 1;
  Change_Activity_PS(s.rule, 1);
  Change_Activity_PS(s.basis, s.rule_mask & (NCHW_RULE_DIN1072 | NCHW_RULE_BRIDGE) ? -2 : 1);
  Change_Activity_PS(s.limit_state, din_or_ec ? 1 : -3);
  // The combination type and the gamma(G) variant share one place: the
  // usable one is shown, the other hidden.
  bool gamma = s.rule_index == 0 && s.limit_index == 0;
  Change_Activity_PS(gamma ? s.comb_type : s.gamma, 0);
  if (gamma) Change_Activity_PS(s.gamma, 1);
  else Change_Activity_PS(s.comb_type, din_or_ec && s.limit_index == 1 ? 1 : -3);
}

void Extr_Heading(int x, int y, int basis) {
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  pxRect(x + LIST_X1 - 3, y + 50, x + LIST_X2 - 2, y + 65);
  pxFgc(colour);
  // A text that changes while the sheet is open: drawn on the screen only.
  Draw_Dialog_Text(x + LIST_X1 - 2, y + 59,
             basis == 1 ? "Auswahl der an der Extremierung beteiligten Lastfälle"
                        : "Auswahl der an der Extremierung beteiligten Einwirkungen");
}

// ---- the collective dialog's state
struct Lkom_Sheet : Udef_Lists {
  intptr_t leading, main;
  int leading_index, main_index;
};

void Lkom_Activities(Lkom_Sheet& s) {
  bool din_or_ec = s.rule_index == 0 || s.rule_index == 1;
  Change_Activity_PS(s.rule, 1);
  Change_Activity_PS(s.leading, s.rule_index == 2 || s.rule_index == 3 ? -3 : 1);
  Change_Activity_PS(s.limit_state, din_or_ec ? 1 : -3);
  // Combination type, gamma(G) variant and main/secondary combination share
  // one place: the one that applies is shown.
  int shown = s.rule_index == 2 ? 2 : s.rule_index == 0 && s.limit_index == 0 ? 1 : 0;
  if (shown != 0) Change_Activity_PS(s.comb_type, 0);
  if (shown != 1) Change_Activity_PS(s.gamma, 0);
  if (shown != 2) Change_Activity_PS(s.main, 0);
  if (shown == 0) Change_Activity_PS(s.comb_type, din_or_ec && s.limit_index == 1 ? 1 : -3);
  if (shown == 1) Change_Activity_PS(s.gamma, 1);
  if (shown == 2) Change_Activity_PS(s.main, 1);
}

// The work-list index of the action at a place of the leading-action list
// (the actions whose type is above 1); 0 when there is none.
int Leading_Action_Index(int place) {
  int k = 0;
  for (int i = 0; i < einw_work_list.count; ++i) {
    if (einw_work_list.entries[i].type <= 1) continue;
    if (k++ == place) return i;
  }
  return 0;
}
int Leading_Place(int action_index) {
  int k = 0;
  for (int i = 0; i < einw_work_list.count && i < action_index; ++i)
    if (einw_work_list.entries[i].type > 1) ++k;
  return k;
}

}  // namespace

int Generate_Udef_Extr_Dialog(Nchw* nchw, Extr* rule) {
  if (!nchw || !rule) return 0;
  Nchw_Type* type = nchw->type;
  Nchw* previous_dialog = udef_dialog_nchw;
  udef_dialog_nchw = nchw;
  int x1, y1, x2, y2;
  Place_Sheet(extr_centre, &x1, &y1, &x2, &y2);

  Extr_Sheet s = {};
  Set_Lists(s, rule->rule, rule->limit_state, rule->comb_type, rule->situation);
  s.basis_index = Clamp(rule->basis, 0, 1);
  s.rule_mask = type ? type->rule_mask : 0;

  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Generierung benutzerdefinierter Extremierungsvorschriften",
                    30, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int x = x1, y = y1;
  Draw_Funny_Text_to_PS(x + 17, y + 59, "Überlagerungsregel:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 108, "Überlagerungsbasis:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 157, "Nachweistyp:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 206, "Kombinationstyp:", 4096, 2);
  Add_Buttons(x, y, "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
  Draw_Reset_Texts(x, y, "alle Einstellungen");
  s.rule = Add_List(x + 17, y + 66, CODE_RULE, &s.rule_index, extr_rule_texts, 6, s.rule_mask);
  static const char* const basis_texts[2] = {"Einwirkungen", "Lastfälle"};
  s.basis = Add_List(x + 17, y + 115, CODE_BASIS, &s.basis_index, basis_texts, 2, 3);
  s.limit_state = Add_List(x + 17, y + 164, CODE_LIMIT_STATE, &s.limit_index, limit_state_texts, 2,
                           type ? type->limit_state_mask : 0);
  s.comb_type = Add_List(x + 17, y + 213, CODE_COMB_TYPE, &s.comb_index, comb_type_texts, 3,
                         type ? type->comb_type_mask : 0);
  const char* gamma_texts[3] = {Gamma_G_Variant_Text(0), Gamma_G_Variant_Text(1), Gamma_G_Variant_Text(2)};
  s.gamma = Add_List(x + 17, y + 213, 0, &s.gamma_index, gamma_texts, 3, 7);

  // Preselection from the rule's rows.
  const int n_actions = einw_work_list.count, n_cases = load_case_work_list.count;
  if (s.basis_index == 1) {
    for (int i = 0; i < n_actions; ++i) einw_work_list.entries[i].selected = 0;
    for (int i = 0; i < n_cases; ++i) {
      Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      lc.selected = Is_Row_Number(rule->rows, rule->n_rows, lc.number);
      if (lc.selected && lc.action) lc.action->selected = 1;
    }
  } else {
    for (int i = 0; i < n_actions; ++i) {
      Einw_Work_Entry& a = einw_work_list.entries[i];
      a.selected = Is_Row_Number(rule->rows, rule->n_rows, a.number);
    }
    for (int i = 0; i < n_cases; ++i) {
      Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      lc.selected = lc.action && Is_Row_Number(rule->rows, rule->n_rows, lc.action->number);
    }
  }
  check_list_basis = s.basis_index;
  gen_calc_mode = 0;
  int columns = (std::max(n_actions, n_cases) + 13) / 14;
  check_list_layout.column_width =
      std::max(einw_work_list.widest_label, load_case_work_list.widest_label) + 30;
  Add_Check_List_Area(x, y, columns * check_list_layout.column_width + 15);
  Extr_Activities(s);
  Activate_Prop_Sheet();
  Extr_Heading(x, y, s.basis_index);
  Redraw_List(x, y);
  pxBuff(mode);

  bool generate = false;
  for (;;) {
    const int code = Next_Own_Event(s, type, Extr_Activities, x1, y1, dx, dy, &x, &y);
    if (code == CODE_BREAK || code == CODE_GENERATE) {
      generate = code == CODE_GENERATE;
      break;
    }
    switch (code) {
      case CODE_RULE:
        Refuse_Not_Allowed_Entry(type, s.rule_mask, s.rule, &s.rule_index, s.previous_rule);
        s.previous_rule = s.rule_index;
        Extr_Activities(s);
        break;
      case CODE_BASIS:
        Extr_Heading(x, y, s.basis_index);
        check_list_basis = s.basis_index;
        Redraw_List(x, y);
        break;
      case CODE_RESET:
        // The current combination rule stays; the rest comes from the
        // standard values, and every action but special loads and
        // earthquakes takes part.
        Set_Lists(s, rule->rule, rule->std_limit_state, rule->std_comb_type, 0);
        s.basis_index = Clamp(rule->std_basis, 0, 1);
        for (int i = 0; i < einw_work_list.count; ++i)
          einw_work_list.entries[i].selected = einw_work_list.entries[i].type < EINW_SPECIAL;
        Extr_Activities(s);
        Extr_Heading(x, y, s.basis_index);
        check_list_basis = s.basis_index;
        Redraw_List(x, y);
        break;
      case CODE_HELP:
        Helpview("XNCHW_UDEFEXTR");
        break;
      default:
        break;
    }
  }
  Move_Dialog_Centre(&extr_centre, dx, dy);
  Undefine_Prop_Sheet();
  if (generate) {
    rule->rule = 1 << s.rule_index;
    rule->basis = s.basis_index;
    rule->limit_state = s.limit_index == 0 ? NCHW_ULTIMATE : NCHW_SERVICEABILITY;
    rule->comb_type = 1 << s.comb_index;
    rule->situation = s.gamma_index;
    if (rule->rows) Free_Memory(__FILE__, __LINE__, "rows", rule->rows);
    rule->rows = nullptr;
    rule->n_rows = 0;
    rule->rows = Select_Factor_Rows(nchw, &rule->n_rows, rule->rule, rule->basis, rule->limit_state,
                                    rule->comb_type, rule->situation);
    if (!rule->rows) rule->n_rows = 0;
  }
  udef_dialog_nchw = previous_dialog;
  return 0;
}

void Generate_Udef_Lkom_Dialog(Nchw_Type* type, Lkom* lkom) {
  if (!lkom) return;
  Nchw* previous_dialog = udef_dialog_nchw;
  udef_dialog_nchw = lkom->owner;
  int x1, y1, x2, y2;
  Place_Sheet(lkom_centre, &x1, &y1, &x2, &y2);

  Lkom_Sheet s = {};
  Set_Lists(s, lkom->rule, lkom->limit_state, lkom->comb_type, lkom->variant);
  if (s.rule_index >= 2 && s.rule_index <= 4) {
    s.main_index = Clamp(lkom->leading, 0, 1);
    s.leading_index = 0;
  } else {
    s.leading_index = Leading_Place(lkom->leading);
    s.main_index = 0;
  }
  int rule_mask = type ? type->rule_mask : 0;

  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Programmgestütze Erzeugung von Lastkollektiv-Tabellen", 30,
                    1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int x = x1, y = y1;
  Draw_Funny_Text_to_PS(x + 17, y + 59, "Überlagerungsregel:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 108, "führende Einwirkung:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 157, "Nachweistyp:", 4096, 2);
  Draw_Funny_Text_to_PS(x + 17, y + 206, "Kombinationstyp:", 4096, 2);
  Draw_Funny_Text_to_PS(x + LIST_X1 - 2, y + 59, "Auswahl der am Lastkollektiv beteiligten Lastfälle", 4096, 2);
  Add_Buttons(x, y, "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
  Draw_Reset_Texts(x, y, "Grundeinstellungen");
  s.rule = Add_List(x + 17, y + 66, CODE_RULE, &s.rule_index, lkom_rule_texts, 6, rule_mask);
  int n_leading = 0;
  for (int i = 0; i < einw_work_list.count; ++i)
    if (einw_work_list.entries[i].type > 1) ++n_leading;
  s.leading = Add_Stringlist_to_PS(x + 17, y + 115, 0, 0, LIST_WIDTH, std::min(std::max(n_leading, 1), 12),
                                   n_leading, &s.leading_index);
  for (int i = 0; i < einw_work_list.count; ++i)
    if (einw_work_list.entries[i].type > 1) Fill_Stringlist_of_PS(s.leading, BLACK_CI, einw_work_list.entries[i].label);
  s.limit_state = Add_List(x + 17, y + 164, CODE_LIMIT_STATE, &s.limit_index, limit_state_texts, 2,
                           type ? type->limit_state_mask : 0);
  s.comb_type = Add_List(x + 17, y + 213, CODE_COMB_TYPE, &s.comb_index, comb_type_texts, 3,
                         type ? type->comb_type_mask : 0);
  const char* gamma_texts[3] = {Gamma_G_Variant_Text(0), Gamma_G_Variant_Text(1), Gamma_G_Variant_Text(2)};
  s.gamma = Add_List(x + 17, y + 213, 0, &s.gamma_index, gamma_texts, 3, 7);
  static const char* const main_texts[2] = {"Hauptkombination", "Nebenkombination"};
  s.main = Add_List(x + 17, y + 213, 0, &s.main_index, main_texts, 2, 3);

  // Preselection from the collective's rows.
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    const Lkom_Row* row = Find_Lkom_Row(lkom, lc.number);
    lc.selected = row ? 1 : 0;
    lc.in_use = row ? row->unfavourable : 1;
  }
  check_list_basis = 1;
  gen_calc_mode = type && type->calc_mode == 2 ? 2 : 1;
  if (gen_calc_mode == 2)
    for (int i = 0; i < imperfection_work_list.count; ++i) {
      Imperfection_Work_Entry& e = imperfection_work_list.entries[i];
      e.selected = Find_Lkom_Row(lkom, -e.number) ? 1 : 0;
    }
  check_list_rule_index = s.rule_index;
  int columns = (std::max(load_case_work_list.count, einw_work_list.count) + 13) / 14;
  if (gen_calc_mode == 2) columns += (imperfection_work_list.count + 13) / 14;
  check_list_layout.column_width = load_case_work_list.widest_label + 40;
  Add_Check_List_Area(x, y, columns * check_list_layout.column_width + 195);
  Lkom_Activities(s);
  Activate_Prop_Sheet();
  Redraw_List(x, y);
  pxBuff(mode);

  bool generate = false;
  for (;;) {
    const int code = Next_Own_Event(s, type, Lkom_Activities, x1, y1, dx, dy, &x, &y);
    if (code == CODE_BREAK || code == CODE_GENERATE) {
      generate = code == CODE_GENERATE;
      break;
    }
    switch (code) {
      case CODE_RULE:
        if (!Refuse_Not_Allowed_Entry(type, rule_mask, s.rule, &s.rule_index, s.previous_rule)) break;
        s.previous_rule = s.rule_index;
        Lkom_Activities(s);
        check_list_rule_index = s.rule_index;
        Redraw_List(x, y);
        break;
      case CODE_RESET:
        Set_Lists(s, lkom->rule, lkom->std_limit_state, lkom->std_comb_type, 0);
        Lkom_Activities(s);
        check_list_rule_index = s.rule_index;
        Redraw_List(x, y);
        break;
      case CODE_HELP:
        Helpview("XNCHW_UDEFLKOM");
        break;
      default:
        break;
    }
  }
  Move_Dialog_Centre(&lkom_centre, dx, dy);
  Undefine_Prop_Sheet();
  if (generate) {
    lkom->rule = 1 << s.rule_index;
    lkom->limit_state = s.limit_index == 0 ? NCHW_ULTIMATE : NCHW_SERVICEABILITY;
    lkom->comb_type = 1 << s.comb_index;
    lkom->variant = s.gamma_index;
    if (s.rule_index >= 2 && s.rule_index <= 4) lkom->leading = s.main_index;
    else lkom->leading = n_leading > 0 ? Leading_Action_Index(s.leading_index) : 0;
    if (lkom->rows) Free_Memory(__FILE__, __LINE__, "rows", lkom->rows);
    lkom->rows = nullptr;
    lkom->n_rows = 0;
    lkom->rows = Select_Lkom_Factor_Rows(type, &lkom->n_rows, lkom->rule, lkom->leading,
                                         lkom->limit_state, lkom->comb_type, lkom->variant);
    if (!lkom->rows) lkom->n_rows = 0;
  }
  udef_dialog_nchw = previous_dialog;
}
