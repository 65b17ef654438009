// The generation dialog's main sheet: the registers "allgemein",
// "Lastfallgruppierungen" and "Die Lastfälle wirken ..." with their item
// windows and drag and drop, the opening and the ending of the dialog.
#include "nachweise/lkom_gen_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_dialog_pictures.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

// State of the open dialog, zeroed again on each opening. Its x and y are the sheet's corner on
// the screen now, while x0 and y0 keep the corner from the definition; the window rectangles in
// view are screen coordinates too and must follow a move.
Gen_Dialog_State gen_dialog = {};

namespace {

// Wider than the sheet was first laid out for: our screen font takes 8
// pixels a character, and the check boxes' texts stand beside the lists.
constexpr int SHEET_WIDTH = 680;
constexpr int SHEET_HEIGHT = 403;
// The base line of entry i lies at ROW * (i + 1) - 4 below the scrolled top, so entry 0 stands at
// 12 and entry 1 at 28. Draw_Gen_Window, Entry_At and Drag_Gen_Window_Item each compute this
// themselves; a change must be made in all three.
constexpr int ROW = 16;  // item window rows
// The view takes 188 of the 205 pixels (offsets 0 to 187), the slider the 17 that remain.
constexpr int WINDOW_WIDTH = 205;  // view and slider
// The right column of "allgemein": the framed box with the check list of
// the actions (the list's slider stands right of it) and the check boxes
// of the leading action and the main combinations below.
constexpr int RIGHT_X = 330;
// Offsets from the sheet's corner, not screen coordinates: users add gen_dialog.x and
// gen_dialog.y, or hand the corner over in check_list_layout.
constexpr int LIST_X1 = RIGHT_X + 4, LIST_Y1 = 136, LIST_X2 = SHEET_WIDTH - 40, LIST_Y2 = 314;
constexpr int LIST_ROWS = 100000;  // the action check list: one column

// The codes Edit_Prop_Sheet hands back. The window and page codes are ranges whose offset is the
// index, so 63 means window 2 and 103 the third register; a new code must stay clear of both
// ranges.
enum {
  CODE_OK = 2,
  CODE_BREAK = 3,
  CODE_MOVED = 4,
  CODE_NCHW = 11,
  CODE_RULE = 12,
  CODE_LIMIT_STATE = 13,
  CODE_COMB_TYPE = 14,
  CODE_CHECK_LIST = 20,
  CODE_FACTORS = 80,
  CODE_WINDOW = 61,  // 61..66
  CODE_PAGE = 101    // 101..104
};
// The main loop computes the page as code - CODE_PAGE + 1, so this order must match the order of
// the tabs in Build_Sheet.
enum { PAGE_GENERAL = 1, PAGE_FACTORS = 2, PAGE_GROUPINGS = 3, PAGE_STATES = 4 };

// Two sets of three windows use the same places: 0 to 2 belong to PAGE_STATES and 3 to 5 to
// PAGE_GROUPINGS, and window w stands in column w % 3.
const int window_x[3] = {18, 237, 456};
constexpr int WINDOW_TOP = 152, WINDOW_BOTTOM = 318;

// Outlives the dialog: Place_Dialog takes it at the opening and Move_Dialog_Centre gets the
// displacement at the end.
Dialog_Centre centre = {};

// Controls of the main sheet.
struct Controls {
  intptr_t ok, cancel, help, reg;
  intptr_t nchw_list, rule_list, limit_list, comb_list;
  intptr_t also_without, several, plus_minus, leading, main;
  intptr_t check_escape, check_area, check_slider;
  intptr_t window_escape[GEN_DIALOG_WINDOWS], window_slider[GEN_DIALOG_WINDOWS];
  intptr_t pair_area, pair_slider;
  intptr_t factor_escape;
  // A view area and not a control of the sheet, hence its own activity call and the separate
  // Destroy_View_Area at the end.
  int factor_area;
  // Bound to the list control, so it already holds the new choice when General_Event starts;
  // gen_dialog.nchw follows when the choice is accepted.
  int nchw_index;
  int comb_entries;  // entries of the "Kombi-typ" list now
};
Controls ui = {};
int dx = 0, dy = 0;       // the sheet's displacement
int x0 = 0, y0 = 0;       // the sheet's corner as defined
int colours_bg = -1;

// The position in each of these three arrays is both the list index and the bit number in the
// type's mask: "DIN 18800" is index 2 and is allowed when rule_mask contains 4.
const char* const rule_texts[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};
const char* const limit_texts[2] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
const char* const comb_texts[3] = {"selten", "häufig", "quasiständig"};

bool Takes_Lkoms(const Nchw* n) { return Nchw_Takes_Objects(n, true); }

// Null without a verification or when it has no type; the list functions then show the entries
// that depend on a mask in red.
Nchw_Type* Type(void) { return gen_dialog.nchw ? gen_dialog.nchw->type : nullptr; }

// DIN 1055-100 in the ultimate limit state: the "Kombi-typ" list holds the
// gamma(G) variants.
bool Gamma_Choice(void) { return gen_dialog.rule_index == 0 && gen_dialog.limit_index == 0; }

// The type's current values as list indices.
void Type_Values(const Nchw_Type* t, int* rule, int* limit, int* comb) {
  *rule = 0;
  *limit = 0;
  *comb = 0;
  // Without a type the indices stay 0, 0, 0, which is also the combination for which Gamma_Choice
  // holds.
  if (!t) return;
  switch (t->std_rule) {
    case NCHW_RULE_EUROCODE: *rule = 1; break;
    case NCHW_RULE_DIN18800: *rule = 2; break;
    case NCHW_RULE_CHARACTERISTIC: *rule = 3; break;
    default: break;
  }
  *limit = t->std_limit_state == NCHW_SERVICEABILITY ? 1 : 0;
  // For rule 0 with limit state 0 the third index picks a gamma(G) variant from the general
  // settings: variant 3 gives index 2, and values outside 1 to 3 are clamped. A type with
  // std_comb_type 1 gets 0, because Fill_Comb_List then offers a single entry. Otherwise
  // std_comb_type is a bit value: 1, 2 and 4 become 0, 1 and 2.
  if (*rule == 0 && *limit == 0)
    *comb = t->std_comb_type == 1 ? 0 : std::clamp(nchw_settings.gamma_g_variant - 1, 0, 2);
  else
    *comb = t->std_comb_type == 4 ? 2 : t->std_comb_type == 2 ? 1 : 0;
}

// ---- drawing helpers
void Text_Centred(int cx, int y, const char* text) {
  Draw_Dialog_Text(cx - Get_Text_Width_in_Font(text, 4096) / 2, y, text);
}

// Top and left edges get one colour, bottom and right edges another. The drawing colour found on
// entry is put back, so callers can go on drawing.
void Frame(int x1, int y1, int x2, int y2) {
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-3));
  pxLine(x1, y1, x2, y1);
  pxLine(x1, y1, x1, y2);
  pxFgc(GetKAVColor(-2));
  pxLine(x2, y1, x2, y2);
  pxLine(x1, y2, x2, y2);
  pxFgc(colour);
}

int Background(void) {
  Keep_View_Area_Colour(&colours_bg, 255, 251, 240, Nearest_Color_Index);
  return colours_bg;
}

// ---- the "allgemein" register's lists
void Fill_Rule_Lists(void) {
  // Entries the type does not allow are listed in red instead of being left out, so that list
  // index and mask bit stay the same. Refusing them is left to General_Event.
  const Nchw_Type* t = Type();
  Truncate_Stringlist_of_PS(ui.rule_list, 0, 4);
  for (int i = 0; i < 4; ++i)
    Fill_Stringlist_of_PS(ui.rule_list, t && t->rule_mask & (1 << i) ? BLACK_CI : RED_CI, rule_texts[i]);
  Truncate_Stringlist_of_PS(ui.limit_list, 0, 2);
  for (int i = 0; i < 2; ++i)
    Fill_Stringlist_of_PS(ui.limit_list, t && t->limit_state_mask & (1 << i) ? BLACK_CI : RED_CI,
                          limit_texts[i]);
}

// The contents depend on the rule and limit state indices, through Gamma_Choice, and on the type.
// It must therefore run again after a change of any of these and before the page is shown.
void Fill_Comb_List(void) {
  const Nchw_Type* t = Type();
  Truncate_Stringlist_of_PS(ui.comb_list, 0, 3);
  if (Gamma_Choice()) {
    // A type with std_comb_type 1 has no variants to choose from, so the list shrinks to one
    // entry.
    if (t && t->std_comb_type == 1) {
      Fill_Stringlist_of_PS(ui.comb_list, BLACK_CI, "└(G) = 1.00 / 1.00");
      ui.comb_entries = 1;
    } else {
      for (int i = 0; i < 3; ++i) Fill_Stringlist_of_PS(ui.comb_list, BLACK_CI, Gamma_G_Variant_Text(i));
      ui.comb_entries = 3;
    }
  } else {
    for (int i = 0; i < 3; ++i)
      Fill_Stringlist_of_PS(ui.comb_list, t && t->comb_type_mask & (1 << i) ? BLACK_CI : RED_CI,
                            comb_texts[i]);
    ui.comb_entries = 3;
  }
  // The index may stem from a longer list: 2 out of three entries becomes 0 when one entry is
  // left.
  gen_dialog.comb_index = std::clamp(gen_dialog.comb_index, 0, ui.comb_entries - 1);
}

// ---- pages
void Hide_All(void) {
  // Each page starts from this state and switches on what it needs. A new control of a register
  // must be added here, or it stays active on the other registers. The three buttons at the bottom
  // and the register itself are left out because they belong to all pages.
  for (intptr_t c : {ui.nchw_list, ui.rule_list, ui.limit_list, ui.comb_list, ui.also_without, ui.several,
                     ui.plus_minus, ui.leading, ui.main, ui.check_escape, ui.check_area, ui.check_slider,
                     ui.pair_area, ui.pair_slider, ui.factor_escape})
    Change_Activity_PS(c, 0);
  for (int w = 0; w < GEN_DIALOG_WINDOWS; ++w) {
    Change_Activity_PS(ui.window_escape[w], 0);
    Change_Activity_PS(gen_dialog.window_area[w], 0);
    Change_Activity_PS(ui.window_slider[w], 0);
  }
  Set_View_Area_Activity(ui.factor_area, 0);
}

// Labels and frames are painted straight onto the sheet and are not controls, so Hide_All does not
// remove them. Filling the inside of the register clears what the page before has painted.
void Blank_Page(void) {
  const int x = gen_dialog.x, y = gen_dialog.y;
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  pxRect(x + 9, y + 97, x + SHEET_WIDTH - 10, y + 364);
  pxFgc(colour);
}

void Show_General_Page(void) {
  const int x = gen_dialog.x, y = gen_dialog.y;
  // The rule index decides what the right column shows: 0 and 1 give the action list with the box
  // for the leading action, 2 the list with the box for the main combinations, 3 neither of them.
  const int r = gen_dialog.rule_index;
  const int n_imp = imperfection_work_list.count;
  Draw_Dialog_Text(x + 18, y + 116, "für den Nachweis");
  Draw_Dialog_Text(x + 18, y + 156, "Überl.-Regel");
  Draw_Dialog_Text(x + 18, y + 196, "Nachweistyp");
  Draw_Dialog_Text(x + 18, y + 236, "Kombi-typ");
  Draw_Dialog_Text(x + 38, y + 291, "Imperfektionen generieren");
  Draw_Dialog_Text(x + 38, y + 321, "können auch gleichzeitig wirken");
  // A dialog opened for an existing rule is tied to the rule's owner, so the list of verifications
  // does not get the active state.
  Change_Activity_PS(ui.nchw_list, gen_dialog.rule ? -1 : 1);
  Change_Activity_PS(ui.rule_list, 1);
  Change_Activity_PS(ui.limit_list, r <= 1 ? 1 : -3);
  // DIN 1055-100 uses the third list in both limit states, for gamma(G) variants or combination
  // types; Eurocode uses it in serviceability alone.
  Change_Activity_PS(ui.comb_list, r == 0 || (r == 1 && gen_dialog.limit_index == 1) ? 1 : -3);
  Change_Activity_PS(ui.also_without, n_imp >= 1 ? 1 : -1);
  // Different imperfections can act together only if there are at least two, whereas the other two
  // boxes need one.
  Change_Activity_PS(ui.several, n_imp >= 2 ? 1 : -1);
  Change_Activity_PS(ui.plus_minus, n_imp >= 1 ? 1 : -1);
  if (r <= 1) {
    Change_Activity_PS(ui.leading, 1);
    Draw_Dialog_Text(x + RIGHT_X + 20, y + 353, "Einwirkungen muß ungünstig wirken");
  }
  // Stands at the same place as the box for the leading action; the conditions r <= 1 and r == 2
  // keep the two from being active together.
  if (r == 2) Change_Activity_PS(ui.main, 1);
  if (r <= 2) {
    Frame(x + RIGHT_X, y + 104, x + SHEET_WIDTH - 14, y + 318);
    Draw_Dialog_Text(x + RIGHT_X + 8, y + 118,
                     r == 2 ? "Nebenkombinationen für die nachf." : "folgende Einwirkungen können");
    Draw_Dialog_Text(x + RIGHT_X + 8, y + 131,
                     r == 2 ? "ausgew. Einwirkungen generieren" : "führend werden:");
    // The check list takes its filter and layout from globals, so they are set before its area is
    // activated.
    check_list_basis = 0;
    check_list_variable_only = 1;
    check_list_layout.rows_per_column = LIST_ROWS;
    check_list_layout.list_x1 = LIST_X1;
    check_list_layout.list_y1 = LIST_Y1;
    check_list_layout.list_x2 = LIST_X2;
    check_list_layout.list_y2 = LIST_Y2;
    Change_Activity_PS(ui.check_escape, 1);
    Change_Activity_PS(ui.check_area, 1);
    Change_Activity_PS(ui.check_slider, 1);
  }
}

// first_window is 0 for the effects of the load cases and 3 for the groupings; any other value
// would mix the two sets, which share their places.
void Show_Window_Page(int first_window) {
  const int x = gen_dialog.x, y = gen_dialog.y;
  for (int i = 0; i < 3; ++i) {
    int w = first_window + i;
    Frame(x + window_x[i] - 2, y + WINDOW_TOP - 2, x + window_x[i] + WINDOW_WIDTH + 1, y + WINDOW_BOTTOM + 2);
    Change_Activity_PS(gen_dialog.window_area[w], 1);
    Change_Activity_PS(ui.window_slider[w], 1);
    Change_Activity_PS(ui.window_escape[w], 1);
  }
  const int cx[3] = {x + window_x[0] + WINDOW_WIDTH / 2, x + window_x[1] + WINDOW_WIDTH / 2,
                     x + window_x[2] + WINDOW_WIDTH / 2};
  if (first_window == 0) {
    Draw_Dialog_Text(x + 18, y + 116, "Verschieben Sie die Lastfälle von Fenster zu Fenster");
    Draw_Dialog_Text(x + 18, y + 129, "(Drag and Drop)");
    Text_Centred(cx[0], y + 145, "günstig und ungünstig");
    Text_Centred(cx[1], y + 145, "... immer ungünstig");
    Text_Centred(cx[2], y + 145, "... immer günstig");
  } else {
    Text_Centred(cx[0], y + 145, "unabhängig, einzeln");
    // Centred over the second and third window together, since the two show the pair of groupings.
    Text_Centred((cx[1] + cx[2]) / 2, y + 129, "treten gleichwirkend nur gemeinsam auf");
    Draw_Dialog_Text(x + 18, y + 340, "Drag and Drop");
    Change_Activity_PS(ui.pair_area, 1);
    Change_Activity_PS(ui.pair_slider, 1);
    // Eight labels divide the slider's track into seven equal steps. The track is 456 + 205 - 237
    // - 34 = 390 pixels long, so "3-4" (k = 2) is placed 780 / 7 = 111 pixels along it, less 12 to
    // bring the text about the mark.
    const int track_x = x + window_x[1] + 17, track_w = window_x[2] + WINDOW_WIDTH - window_x[1] - 34;
    for (int k = 0; k < 8; ++k) {
      char label[8];
      std::snprintf(label, sizeof label, "%d-%d", k + 1, k + 2);
      Draw_Dialog_Text(track_x + k * track_w / 7 - 12, y + 358, label, 4098);
    }
  }
}

// Rebuilds the whole register: hide, blank, then paint and activate. It paints at gen_dialog.x and
// gen_dialog.y, so these must be up to date after a move. The buffer mode found on entry is put
// back at the end.
void Show_Page(void) {
  int mode = pxBuff(-1);
  Hide_All();
  Blank_Page();
  switch (gen_dialog.page) {
    case PAGE_GENERAL: Show_General_Page(); break;
    case PAGE_FACTORS:
      Change_Activity_PS(ui.factor_escape, 1);
      Draw_Lkom_Factor_Panel(ui.factor_area);
      break;
    case PAGE_GROUPINGS: Show_Window_Page(3); break;
    case PAGE_STATES: Show_Window_Page(0); break;
    default: break;
  }
  pxBuff(mode);
}

// Copies the dialog's settings into the generator's working state.
void Settings_Into_Work(void) {
  // Takes over the verification and the three list choices. The five check box options are not
  // copied here but in Run_And_Take_Over, so until OK the working state does not have the user's
  // latest ticks.
  Lkom_Gen_Work& w = lkom_gen_work;
  w.nchw_position = Nchw_List_Position(gen_dialog.nchw);
  w.type = Type();
  w.rule_code = gen_dialog.rule_index;
  w.limit_state = gen_dialog.limit_index;
  w.combination_type = gen_dialog.comb_index;
}

// The rule, limit state or combination type may have changed on the first register, so they go
// into the working state before the standard factors are rebuilt. Factors in another mode than 1
// are left as they are.
void Enter_Factor_Page(void) {
  Settings_Into_Work();
  gen_calc_mode = Type() ? Type()->calc_mode : 0;
  if (lkom_gen_work.factor_mode == 1) Rebuild_Standard_Gen_Factors();
}

// The grouping numbers of the work entries from the member lists.
void Sync_Groupings(void) {
  // Both work lists are cleared first, because an entry that is in no member list any more would
  // otherwise keep its old number.
  for (int i = 0; i < load_case_work_list.count; ++i) load_case_work_list.entries[i].grouping = 0;
  for (int i = 0; i < imperfection_work_list.count; ++i) imperfection_work_list.entries[i].grouping = 0;
  // Runs downwards so that the lowest grouping wins for an item in several lists: a member of
  // groupings 2 and 5 gets 5 first and then 2.
  for (int g = GEN_GROUPINGS - 1; g >= 0; --g) {
    const Gen_Item_List& l = lkom_gen_work.member_lists[g];
    for (int i = 0; i < l.count; ++i) {
      if (l.items[i].kind == GEN_ITEM_LOAD_CASE) l.items[i].load_case->grouping = g + 1;
      if (l.items[i].kind == GEN_ITEM_IMPERFECTION) l.items[i].imperfection->grouping = g + 1;
    }
  }
}

// ---- item windows
const char* Item_Label(const Gen_Item_Ref& ref) {
  switch (ref.kind) {
    case GEN_ITEM_GROUPING: return ref.grouping->label;
    case GEN_ITEM_LOAD_CASE: return ref.load_case->label;
    case GEN_ITEM_IMPERFECTION: return ref.imperfection->label;
    default: return "";
  }
}
const Tree_Image* Item_Image(const Gen_Item_Ref& ref) {
  switch (ref.kind) {
    case GEN_ITEM_GROUPING: return Gen_Grouping_Image();
    case GEN_ITEM_IMPERFECTION: return Gen_Imperfection_Image();
    default: return Gen_Load_Case_Image();
  }
}
// The position in the work list is the sort key within a kind. The pointer differences require
// that the references point into the current arrays of the work lists.
int Item_Order(const Gen_Item_Ref& ref) {
  switch (ref.kind) {
    case GEN_ITEM_GROUPING: return ref.grouping->index;
    case GEN_ITEM_LOAD_CASE: return static_cast<int>(ref.load_case - load_case_work_list.entries);
    case GEN_ITEM_IMPERFECTION: return static_cast<int>(ref.imperfection - imperfection_work_list.entries);
    default: return 0;
  }
}

// An entry with its picture at the left end x and its base line y.
void Draw_Item(const Gen_Item_Ref& ref, int x, int y, int background, bool marked) {
  // The label's width is measured between Pop_RFont and Push_RFont, thus in the font it is drawn
  // with. The two calls must stay paired, so there must be no return between them.
  const char* label = Item_Label(ref);
  Pop_RFont(4096);
  int w = Get_Text_Width(label);
  int colour = pxQFgc();
  if (marked) {
    pxFgc(Nearest_Color_Index(160, 224, 128));
    // The mark reaches from y - 10 to y + 3 and is 24 pixels wider than the label.
    // Drag_Gen_Window_Item saves and restores a rectangle of this size; if the mark grows, the
    // saved rectangle must grow with it.
    pxRect(x, y - 10, x + 20 + w + 4, y + 3);
  }
  Draw_TreeViewImage(Item_Image(ref), x + 8, y - 4, marked ? Nearest_Color_Index(160, 224, 128) : background);
  pxFgc(BLACK_CI);
  pxText(x + 20, y, label);
  pxFgc(colour);
  Push_RFont();
}

// The screen rectangles of the item windows (without their sliders) for
// the sheet's corner.
void Place_Windows(int x, int y) {
  // Must run again after each move of the sheet, since drawing and the mouse tests compare these
  // rectangles with screen positions.
  for (int w = 0; w < GEN_DIALOG_WINDOWS; ++w) {
    int* v = gen_dialog.view[w];
    v[0] = x + window_x[w % 3];
    v[1] = y + WINDOW_TOP;
    v[2] = v[0] + WINDOW_WIDTH - 18;
    v[3] = y + WINDOW_BOTTOM;
  }
}

int Window_Page(int window) { return window < 3 ? PAGE_STATES : PAGE_GROUPINGS; }

// Must follow every change in a list's length. The window is 167 pixels high, so nine entries
// (152) still fit and the tenth (168) makes the contents taller than the view. A window without a
// list counts as empty.
void Resize_Window(int window) {
  const Gen_Item_List* l = Gen_Window_List(window);
  int n = l ? l->count : 0;
  Resize_Origin_of_Scrollable_Area_PS(gen_dialog.window_area[window], WINDOW_WIDTH - 17,
                                      std::max(WINDOW_BOTTOM - WINDOW_TOP + 1, ROW * n + 8));
}

// The entry of the window under the point, or -1.
int Entry_At(int window, int mx, int my) {
  const Gen_Item_List* l = Gen_Window_List(window);
  if (!l) return -1;
  const int* v = gen_dialog.view[window];
  // Entries scrolled out of view still have computed rows above or below the window; without this
  // test a click there could hit them.
  if (mx < v[0] || mx > v[2] || my < v[1] || my > v[3]) return -1;
  Pop_RFont(4096);
  int found = -1;
  for (int i = 0; i < l->count && found < 0; ++i) {
    int base = v[1] - gen_dialog.scroll[window] + ROW * (i + 1) - 4;
    int w = Get_Text_Width(Item_Label(l->items[i]));
    // The hit area covers the picture, the label and 43 pixels to its right. In height it takes 13
    // of the 16 pixels of a row: unscrolled, entry 0 answers from 2 to 14 and entry 1 from 18 to
    // 30, and a click in between hits nothing.
    if (mx >= v[0] + 6 && mx <= v[0] + 26 + w + 43 && my >= base - 10 && my <= base + 2) found = i;
  }
  Push_RFont();
  return found;
}

// The page must be given because windows w and w + 3 have the same rectangle. The 17 extra pixels
// count the slider's strip as part of the window, so an item may be dropped there too.
int Window_At(int mx, int my, int page) {
  for (int w = 0; w < GEN_DIALOG_WINDOWS; ++w) {
    if (Window_Page(w) != page) continue;
    const int* v = gen_dialog.view[w];
    if (mx >= v[0] && mx <= v[2] + 17 && my >= v[1] && my <= v[3]) return w;
  }
  return -1;
}

void Move_Entry(int from, int index, int to) {
  Gen_Item_List* a = Gen_Window_List(from);
  Gen_Item_List* b = Gen_Window_List(to);
  // All checks come before the first change: with a bad index or a full target the item stays in
  // its old window and both lists are untouched.
  if (!a || !b || index < 0 || index >= a->count || b->count >= b->capacity) return;
  // Copied before the entries behind it move up and overwrite its place.
  Gen_Item_Ref ref = a->items[index];
  for (int i = index; i + 1 < a->count; ++i) a->items[i] = a->items[i + 1];
  --a->count;
  // The lists carry their length twice, in count and as an end entry behind the last item, as far
  // as the capacity has room for one. Both have to be kept in step.
  if (a->count < a->capacity) a->items[a->count].kind = GEN_ITEM_END;
  b->items[b->count++] = ref;
  if (b->count < b->capacity) b->items[b->count].kind = GEN_ITEM_END;
  // Sorts by kind and then by position in the work list, so an item moved away and back returns to
  // its old place instead of the end.
  std::stable_sort(b->items, b->items + b->count, [](const Gen_Item_Ref& p, const Gen_Item_Ref& q) {
    return p.kind != q.kind ? p.kind < q.kind : Item_Order(p) < Item_Order(q);
  });
  // On the grouping register the window says which grouping an item is in.
  if (to >= 3) {
    // Window 3 holds the ungrouped items, hence 0. With pair 2 (groupings 3 and 4) window 4 gives
    // 3 and window 5 gives 4, the same numbers Sync_Groupings derives from the member lists.
    int grouping = to == 3 ? 0 : gen_dialog.pair + to - 3;
    // ref is a copy, but its pointer leads to the entry in the work list, so the number is stored
    // there.
    if (ref.kind == GEN_ITEM_LOAD_CASE) ref.load_case->grouping = grouping;
    if (ref.kind == GEN_ITEM_IMPERFECTION) ref.imperfection->grouping = grouping;
  }
  Resize_Window(from);
  Resize_Window(to);
}

}  // namespace

// The link between the window numbers of the dialog and the generator's lists. Windows 4 and 5
// look at two neighbouring groupings that change with gen_dialog.pair, so a returned pointer
// should not be kept across a change of the pair. Other numbers give null.
Gen_Item_List* Gen_Window_List(int window) {
  Lkom_Gen_Work& w = lkom_gen_work;
  switch (window) {
    case 0: return &w.windows[GEN_WINDOW_BOTH];
    case 1: return &w.windows[GEN_WINDOW_UNFAVOURABLE];
    case 2: return &w.windows[GEN_WINDOW_FAVOURABLE];
    case 3: return &w.ungrouped;
    // Clamping to 7 keeps the second list of the pair, one further on, at index 8 or below.
    case 4: return &w.member_lists[std::clamp(gen_dialog.pair, 0, 7)];
    case 5: return &w.member_lists[std::clamp(gen_dialog.pair, 0, 7) + 1];
    default: return nullptr;
  }
}

void Draw_Gen_Window(int window) {
  if (window < 0 || window >= GEN_DIALOG_WINDOWS) return;
  const int* v = gen_dialog.view[window];
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int colour = pxQFgc();
  // Clips to the window so that partly scrolled entries do not paint over the sheet; the former
  // viewport and colour are put back at the end.
  pxView(v[0], v[1], v[2], v[3]);
  pxFgc(Background());
  pxRect(v[0], v[1], v[2], v[3]);
  const int top = v[1] - gen_dialog.scroll[window];
  if (window >= 4) {
    // The picture holds the digits side by side, each 48 pixels wide: grouping 3 takes the columns
    // 96 to 143. It is placed from the view's lower right corner, so it does not scroll, and is
    // drawn before the entries so that they lie on top.
    int n = gen_dialog.pair + window - 3;  // grouping 1..9
    pxDrawPartialTransparentDIB("bigdigit.bmp", 48 * (n - 1), 0, 48 * n - 1, -1, v[2] - 52, v[3] - 70,
                                v[2], v[3], 201, 0, 255, 255, 255);
  }
  if (const Gen_Item_List* l = Gen_Window_List(window))
    for (int i = 0; i < l->count; ++i) Draw_Item(l->items[i], v[0] + 6, top + ROW * (i + 1) - 4, Background(), false);
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour);
}

void Draw_Gen_Window_Area(int, int, int scroll_y, int, int, int, int, intptr_t window) {
  if (window < 0 || window >= GEN_DIALOG_WINDOWS) return;
  // Kept because the mouse tests and the drawing of a dragged entry need the same offset as the
  // last drawing.
  gen_dialog.scroll[window] = scroll_y;
  Draw_Gen_Window(static_cast<int>(window));
}

// Maps the slider's 0 to 3999 to the pairs 0 to 7 in steps of 500, changing 150 before each
// multiple: 349 still gives pair 0, 350 to 849 give pair 1. Returns 1 when the pair has changed,
// else 0.
int Scroll_Grouping_Pair(int position) {
  int k = position >= 3850 ? 7 : std::clamp((position + 150) / 500, 0, 7);
  // Small movements within a step end here, without resetting the scroll offsets or redrawing the
  // windows.
  if (k == gen_dialog.pair) return 0;
  gen_dialog.pair = k;
  for (int w = 4; w <= 5; ++w) {
    // The windows now show other lists, with other lengths, so the old offset means nothing for
    // them: both start at the top again.
    gen_dialog.scroll[w] = 0;
    Resize_Window(w);
    Set_Scrollable_Area_PS(gen_dialog.window_area[w], 0, 0);
    if (gen_dialog.page == PAGE_GROUPINGS) Draw_Gen_Window(w);
  }
  return 1;
}

// Handles one drag from the press to the release in its own message loop, then moves the item to
// the window under the mouse. A release outside the windows of this register or over the starting
// window changes no list.
void Drag_Gen_Window_Item(int window) {
  int index = Entry_At(window, M_XPOS, M_YPOS);
  // A press beside the entries is waited out, so that the function returns with the button up.
  if (index < 0) {
    while (M_LEFT) GetKAVMessage(KAV_MSG_LEFT_UP | KAV_MSG_MOVE);
    return;
  }
  // A copy, since the loop below and the final move need the item independently of its place in
  // the list. An index from Entry_At implies that the window has a list.
  const Gen_Item_Ref ref = Gen_Window_List(window)->items[index];
  const int* v = gen_dialog.view[window];
  const int base = v[1] - gen_dialog.scroll[window] + ROW * (index + 1) - 4;
  // The entry is marked where it stands, then follows the mouse.
  {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(v[0], v[1], v[2], v[3]);
    Draw_Item(ref, v[0] + 6, base, Background(), true);
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
  }
  const int w = 20 + Get_Text_Width_in_Font(Item_Label(ref), 4096) + 4;
  // The distance from the mouse to the entry's origin at the press; subtracting it later keeps the
  // entry from jumping under the pointer.
  const int off_x = M_XPOS - (v[0] + 6), off_y = M_YPOS - base;
  bool shown = false;
  int sx = 0, sy = 0;
  while (M_LEFT) {
    GetKAVMessage(KAV_MSG_LEFT_UP | KAV_MSG_MOVE);
    // The order in this loop matters: restore the old place, then save the new one, then draw.
    // Saving before restoring would store the dragged entry itself and leave traces on the screen.
    if (shown) Restore_Screen_Rectangle(sx, sy - 11, sx + w, sy + 3);
    shown = false;
    if (!M_LEFT) break;
    sx = M_XPOS - off_x;
    sy = M_YPOS - off_y;
    // One pixel higher than the mark that Draw_Item paints, so the mark is covered completely.
    Save_Screen_Rectangle(sx, sy - 11, sx + w, sy + 3);
    Draw_Item(ref, sx, sy, Background(), true);
    pxFlsh();
    shown = true;
  }
  // Needed when the button comes up between the last drawing and the loop's own test: the entry is
  // then still on the screen.
  if (shown) Restore_Screen_Rectangle(sx, sy - 11, sx + w, sy + 3);
  int target = Window_At(M_XPOS, M_YPOS, Window_Page(window));
  if (target >= 0 && target != window) Move_Entry(window, index, target);
  // Also redrawn when nothing was moved, to remove the mark from the entry in its window.
  Draw_Gen_Window(window);
  if (target >= 0 && target != window) Draw_Gen_Window(target);
  pxFlsh();
}

// ---------------------------------------------------------------- the dialog

namespace {

// Builds the sheet and every control of the four registers.
void Build_Sheet(void) {
  // Controls are placed from the corner as defined, x0 and y0. Each scrollable area must exist
  // before its slider is attached and its contents are sized.
  const int x = x0, y = y0;
  Define_Prop_Sheet(x, y, x + SHEET_WIDTH - 1, y + SHEET_HEIGHT - 1, 1, 1, "Generierung von Lastkollektiven",
                    80, 1);
  dx = dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  static const char* heading = "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive";
  Draw_Funny_Text_to_PS(x + 14, y + 52, heading, 4096, 2);
  // The second pass, one pixel to the right, makes the heading look bold.
  Draw_Funny_Text_to_PS(x + 15, y + 52, heading, 4096, 2);
  ui.reg = Add_Register_to_PS(x + 8, y + 66, x + SHEET_WIDTH - 9, y + 365, y + 96);
  // The extents are offsets from the sheet's corner. A tab with a second line has its texts at 80
  // and 92, one without has its text in the middle at 86.
  struct Tab {
    int x1, x2;
    const char* line1;
    const char* line2;
    const char* name;
  } tabs[4] = {{10, 98, "allgemein", nullptr, "allgemein"},
               {99, 227, "Faktorisierung", nullptr, "Faktorisierung"},
               {228, 348, "Lastfall-", "gruppierungen", "Lastfallgruppierungen"},
               {349, 469, "Die Lastfälle", "wirken ...", "Die Lastfälle wirken ..."}};
  for (int k = 0; k < 4; ++k) {
    Add_Member_to_Register(ui.reg, x + tabs[k].x1, x + tabs[k].x2, CODE_PAGE + k, tabs[k].name);
    int w1 = Get_Text_Width_in_Font(tabs[k].line1, 4096), w2 = Get_Text_Width_in_Font(tabs[k].line2, 4096);
    int cx = x + (tabs[k].x1 + tabs[k].x2) / 2;
    if (tabs[k].line2) {
      Draw_Funny_Text_to_PS(cx - w1 / 2, y + 80, tabs[k].line1, 4096, 2);
      Draw_Funny_Text_to_PS(cx - w2 / 2, y + 92, tabs[k].line2, 4096, 2);
    } else {
      Draw_Funny_Text_to_PS(cx - w1 / 2, y + 86, tabs[k].line1, 4096, 2);
    }
  }
  ui.cancel = Add_Single_Button_to_PS(x + 10, y + 371, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  ui.help = Add_Help_to_PS(x + SHEET_WIDTH / 2 - 18, y + 371, 1, 0, 0, "LKOM_GENERATION");
  ui.ok = Add_Single_Button_to_PS(x + SHEET_WIDTH - 50, y + 371, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(CODE_BREAK);
  Set_MoveButton_ReturnCode(CODE_MOVED);
  Connect_Menue_to_Property_Sheet(&check_list_menu);

  // "allgemein"
  int n_nchw = std::max(1, Count_Nchw());
  // Verifications that take no collectives are listed as well, in red, so the list index equals
  // the position in nchw_list, on which Nth_Nchw and Nchw_List_Position rely. At most 12 rows are
  // visible, and an empty list counts as one entry.
  ui.nchw_list = Add_Stringlist_to_PS(x + 18, y + 120, 0, CODE_NCHW, 26, std::min(n_nchw, 12), n_nchw, &ui.nchw_index);
  for (Nchw* n = nchw_list.head; n; n = n->next)
    Fill_Stringlist_of_PS(ui.nchw_list, Takes_Lkoms(n) ? BLACK_CI : RED_CI, Trim_Blanks(n->name));
  // This list and the next two are bound to gen_dialog's own indices: a choice is already stored
  // there when its code arrives, so a refusal has to write the old value back.
  ui.rule_list = Add_Stringlist_to_PS(x + 18, y + 160, 0, CODE_RULE, 26, 4, 4, &gen_dialog.rule_index);
  ui.limit_list = Add_Stringlist_to_PS(x + 18, y + 200, 0, CODE_LIMIT_STATE, 26, 2, 2, &gen_dialog.limit_index);
  ui.comb_list = Add_Stringlist_to_PS(x + 18, y + 240, 0, CODE_COMB_TYPE, 26, 3, 3, &gen_dialog.comb_index);
  // The options are, by index: 0 also without imperfections, 1 several imperfections, 2 plus and
  // minus, 3 leading action unfavourable, 4 main combinations. The buttons for 0, 1 and 3 carry
  // the first half of their text; Show_General_Page paints the second line.
  ui.also_without = Add_Logical_Button_to_PS(x + 18, y + 268, 0, 0, &gen_dialog.options[0], "Lastkollektive auch ohne",
                                             0, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
  ui.several = Add_Logical_Button_to_PS(x + 18, y + 298, 0, 0, &gen_dialog.options[1],
                                        "unterschiedliche Imperfektionen", 0, CHBOX_BUTTON_LAYOUT,
                                        CHBOX_BUTTON_LAYOUT);
  ui.plus_minus = Add_Logical_Button_to_PS(x + 18, y + 330, 0, 0, &gen_dialog.options[2],
                                           "Imperfektionen (+/-) ansetzen", 0, CHBOX_BUTTON_LAYOUT,
                                           CHBOX_BUTTON_LAYOUT);
  ui.leading = Add_Logical_Button_to_PS(x + RIGHT_X, y + 330, 0, 0, &gen_dialog.options[3],
                                        "mindestens ein Lastfall der führenden", 0, CHBOX_BUTTON_LAYOUT,
                                        CHBOX_BUTTON_LAYOUT);
  ui.main = Add_Logical_Button_to_PS(x + RIGHT_X, y + 330, 0, 0, &gen_dialog.options[4], "Hauptkombinationen generieren",
                                     0, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
  ui.check_escape = Add_Escape_Area_to_PS(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2, 0, CODE_CHECK_LIST);
  ui.check_area = Add_Scrollable_Area_to_PS(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2, 0, 0, 10, 16,
                                            Check_List_Draw_Callback, 0, 0);
  ui.check_slider = Add_VSlider_to_Scrollable_Area(ui.check_area, 0, 0, 0, 0);
  // Sizes the contents by the number of variable actions at 16 pixels each plus 30. The view is
  // 179 pixels high, so nine actions (174) fit and ten (190) need scrolling.
  int n_variable = 0;
  for (int i = 0; i < einw_work_list.count; ++i) {
    int t = einw_work_list.entries[i].type;
    if (t == EINW_VARIABLE || t == EINW_LIQUID_OR_MACHINE || t == EINW_RESTRAINT) ++n_variable;
  }
  Resize_Origin_of_Scrollable_Area_PS(ui.check_area, LIST_X2 - LIST_X1 + 1,
                                      std::max(LIST_Y2 - LIST_Y1 + 1, 16 * n_variable + 30));

  // "Faktorisierung"
  ui.factor_escape = Add_Escape_Area_to_PS(x + 12, y + 100, x + SHEET_WIDTH - 30, y + 362, 0, CODE_FACTORS);
  ui.factor_area = Create_View_Area(x + 12, y + 100, x + SHEET_WIDTH - 13, y + 362, 0, 1);
  Set_View_Area_Activity(ui.factor_area, 0);

  // The item windows of the last two registers.
  Place_Windows(x, y);
  for (int w = 0; w < GEN_DIALOG_WINDOWS; ++w) {
    const int* v = gen_dialog.view[w];
    ui.window_escape[w] = Add_Escape_Area_to_PS(v[0], v[1], v[2], v[3], 0, CODE_WINDOW + w);
    // The window number w is passed along as the user value and comes back as the last argument of
    // Draw_Gen_Window_Area.
    gen_dialog.window_area[w] = Add_Scrollable_Area_to_PS(v[0], v[1], v[2], v[3], 0, 0, 10, ROW,
                                                          Draw_Gen_Window_Area, w, 0);
    ui.window_slider[w] = Add_VSlider_to_Scrollable_Area(gen_dialog.window_area[w], 0, 0, 0, 0);
    Resize_Window(w);
  }
  // The grouping pair's slider: a flat area whose horizontal offset is the
  // slider position 0..3999.
  const int px1 = x + window_x[1], px2 = x + window_x[2] + WINDOW_WIDTH - 1;
  ui.pair_area = Add_Scrollable_Area_to_PS(px1, y + 325, px2, y + 326, 0, 0, 500, 1,
                                           [](int, int sx, int, int, int, int, int, intptr_t) {
                                             Scroll_Grouping_Pair(sx);
                                           },
                                           0, 0);
  ui.pair_slider = Add_HSlider_to_Scrollable_Area(ui.pair_area, 0, 0, 0, 0);
  // The contents are 3999 pixels wider than the visible strip, which gives the horizontal offset
  // its range from 0 to 3999.
  Resize_Origin_of_Scrollable_Area_PS(ui.pair_area, px2 - px1 + 1 + 3999, 2);
  Set_Scrollable_Area_PS(ui.pair_area, gen_dialog.pair * 500, 0);
}

// Sets the dialog's values to a verification's type after a change of the
// verification; false when its type takes no collectives.
void Take_Type_Values(void) {
  // The indices come first, because the lists filled next depend on them. A rule, limit state or
  // type the user had chosen for the former verification is lost.
  Type_Values(Type(), &gen_dialog.rule_index, &gen_dialog.limit_index, &gen_dialog.comb_index);
  Fill_Rule_Lists();
  Fill_Comb_List();
}

void Restore_List(intptr_t list, int* index, int value) {
  *index = value;
  Change_Activity_PS(list, Inquire_Activity_PS(list));
}

// An event of the "allgemein" register.
void General_Event(int code) {
  // The type's standard values are the fallback for a refused entry, so after a refusal the list
  // shows the standard value and not the user's previous choice.
  int rule = 0, limit = 0, comb = 0;
  Type_Values(Type(), &rule, &limit, &comb);
  const Nchw_Type* t = Type();
  switch (code) {
    case CODE_NCHW: {
      // The control has already changed the index; the verification it stands for still has to be
      // tested before it is taken.
      Nchw* n = Nth_Nchw(ui.nchw_index);
      if (!Takes_Lkoms(n)) {
        Show_Message_Lines({"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                      "kein Lastkollektiv zugeordnet werden!"});
        Restore_List(ui.nchw_list, &ui.nchw_index, Nchw_List_Position(gen_dialog.nchw));
        return;
      }
      gen_dialog.nchw = n;
      lkom_gen_work.nchw_position = Nchw_List_Position(n);
      Take_Type_Values();
      break;
    }
    // A red entry: the list goes back to the type's value.
    case CODE_RULE:
      if (!Refuse_Not_Allowed_Entry(t, t ? t->rule_mask : 0, ui.rule_list, &gen_dialog.rule_index, rule)) return;
      break;
    case CODE_LIMIT_STATE:
      if (!Refuse_Not_Allowed_Entry(t, t ? t->limit_state_mask : 0, ui.limit_list, &gen_dialog.limit_index, limit))
        return;
      break;
    case CODE_COMB_TYPE:
      // The gamma(G) variants are all allowed.
      if (!Refuse_Not_Allowed_Entry(t, Gamma_Choice() ? 7 : t ? t->comb_type_mask : 0, ui.comb_list,
                                    &gen_dialog.comb_index, comb))
        return;
      break;
    case CODE_CHECK_LIST:
      // The left button goes to the list's entries, the right one opens the menu. Neither changes
      // rule or type, so the rebuilding below is skipped.
      if (M_LEFT) {
        const int x = gen_dialog.x, y = gen_dialog.y;
        Handle_Check_List_Event(x + LIST_X1, y + LIST_Y1, x + LIST_X2, y + LIST_Y2);
      } else if (M_RIGHT) {
        Menue_Manager(&check_list_menu);
      }
      return;
    default: return;
  }
  // Reached after an accepted choice: the third list may need other entries, and the page other
  // controls.
  Fill_Comb_List();
  Show_Page();
}

// An event of the factor panel's view area.
void Factor_Event(void) {
  Lkom_Gen_Work& w = lkom_gen_work;
  // The event handler changes these fields in place, so the old values are kept to tell what the
  // user did.
  const int mode = w.factor_mode, situation = w.design_situation;
  if (!Handle_View_Area_Event(ui.factor_area)) return;
  // Going from edited factors back to the standard ones would overwrite the user's values, hence
  // the question. On No the mode returns to 2 and the values stay; on Yes the design situation
  // also starts again at 0.
  if (mode == 2 && w.factor_mode == 1) {
    Init_Message();
    Fill_Message("Faktoren auf \"standard\" zurücksetzen?");
    if (Answer_is_Yes(1)) {
      w.design_situation = 0;
      Rebuild_Standard_Gen_Factors();
    } else {
      w.factor_mode = 2;
    }
  } else if (w.factor_mode == 1 && situation != w.design_situation) {
    // The standard factors depend on the design situation, so a change of it alone rebuilds them.
    Rebuild_Standard_Gen_Factors();
  }
  Draw_Lkom_Factor_Panel(ui.factor_area);
}

// OK: the run with the dialog's settings, then the take-over sheet.
int Run_And_Take_Over(void) {
  // Returns nonzero when the result is taken over, and zero to go back to the dialog, where the
  // settings stand unchanged for another run.
  Lkom_Gen_Work& w = lkom_gen_work;
  Settings_Into_Work();
  w.also_without_imperfection = gen_dialog.options[0];
  w.several_imperfections = gen_dialog.options[1];
  w.imperfections_plus_minus = gen_dialog.options[2];
  w.leading_unfavourable = gen_dialog.options[3];
  w.main_combinations = gen_dialog.options[4];
  // Must be noted before the run, which works on the collectives whose earlier presence is
  // recorded here.
  gen_dialog.had_lkoms = gen_dialog.nchw && gen_dialog.nchw->lkom_head ? 1 : 0;
  if (w.factor_mode == 1) {
    // Also when the factor register was never shown: a type that knows only
    // the accidental situation gets it here.
    Settle_Gen_Design_Situation();
    Rebuild_Standard_Gen_Factors();
  }
  // Items may have been dragged between groupings since the lists were last built. The same two
  // calls, in the same order, are made when the last register is opened.
  Sync_Groupings();
  Rebuild_State_Lists();
  Set_Gen_Progress_Position(gen_dialog.x + 20, gen_dialog.y + 385);
  // The buttons are off while the generator runs and come back afterwards, since the take-over
  // sheet may return to this dialog.
  for (intptr_t b : {ui.ok, ui.cancel, ui.help}) Change_Activity_PS(b, 0);
  Regenerate_Lkoms_Keep_Selection();
  for (intptr_t b : {ui.ok, ui.cancel, ui.help}) Change_Activity_PS(b, 1);
  Set_Gen_Progress_Position(-1, w.progress_y);
  return Lkom_Takeover_Sheet();
}

}  // namespace

// With a rule the dialog starts from its stored settings and owner; with null it picks a
// verification and its type's defaults. It runs until Break or a take-over, and the two endings
// clean up differently. The early returns lie before Alloc_Grouping_Lists, so they leave nothing
// to free.
void Lkom_Generation_Dialog(Lkom_Gen_Rule* rule) {
  Nchw* v = nullptr;
  if (rule) {
    v = rule->owner;
    if (!v) return;
  } else {
    Nchw* first = nullptr;
    // Searched even if a verification is current: the result tells whether any can take
    // collectives, and serves as the substitute when the preferred one cannot.
    for (Nchw* n = nchw_list.head; n && !first; n = n->next)
      if (Takes_Lkoms(n)) first = n;
    if (!first) {
      Show_Message_Lines({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                    "Lastkollektiv zugeordnet werden kann."});
      return;
    }
    // Order of preference: the current verification, the owner of the current extreme value entry,
    // the owner of the current collective, then the head of the list.
    Nchw* start = current_nchw                          ? current_nchw
                  : current_extr && current_extr->owner ? current_extr->owner
                  : current_lkom && current_lkom->owner ? current_lkom->owner
                                                        : nchw_list.head;
    v = Takes_Lkoms(start) ? start : first;
  }
  Alloc_Grouping_Lists();
  for (int i = 0; i < einw_work_list.count; ++i)
    einw_work_list.entries[i].selected = May_Lead_By_Default(&einw_work_list.entries[i]);

  // Clears what the last opening left, such as page, pair and scroll offsets, so it must precede
  // the assignments below.
  gen_dialog = {};
  gen_dialog.nchw = v;
  gen_dialog.rule = rule;
  gen_dialog.page = PAGE_GENERAL;
  ui = {};
  ui.nchw_index = Nchw_List_Position(v);
  Lkom_Gen_Work& w = lkom_gen_work;
  if (rule) {
    // Stored codes are clamped to the lists' ranges, as they are used directly as list indices.
    gen_dialog.rule_index = std::clamp(rule->rule_code, 0, 3);
    gen_dialog.limit_index = std::clamp(rule->limit_state, 0, 1);
    gen_dialog.comb_index = std::clamp(rule->combination_type, 0, 2);
    gen_dialog.options[0] = rule->also_without_imperfection;
    gen_dialog.options[1] = rule->several_imperfections;
    gen_dialog.options[2] = rule->imperfections_plus_minus;
    gen_dialog.options[3] = rule->leading_unfavourable;
    gen_dialog.options[4] = rule->main_combinations;
    Load_Lkom_Gen_Rule(rule);
    Apply_Rule_Factor_Rows(rule);
  } else {
    Type_Values(v->type, &gen_dialog.rule_index, &gen_dialog.limit_index, &gen_dialog.comb_index);
    Get_Gen_Defaults(&gen_dialog.options[0], &gen_dialog.options[1], &gen_dialog.options[2],
                     &gen_dialog.options[3], &gen_dialog.options[4]);
    if (v->type && (v->type->id == 121 || v->type->id == 125)) gen_dialog.options[3] = 0;
    // The working state is global and may still hold edited factors from an earlier opening, so it
    // is put back to standard factors and situation 0.
    w.factor_mode = 1;
    w.design_situation = 0;
  }
  // Without imperfections, collectives without them are all there can be. The box is not active in
  // this case, so the value stays set.
  if (imperfection_work_list.count == 0) gen_dialog.options[0] = 1;
  w.nchw_position = Nchw_List_Position(v);
  check_list_variable_only = 1;

  int x1, y1, x2, y2;
  Place_Dialog(&centre, SHEET_WIDTH / 2, SHEET_HEIGHT / 2, SHEET_WIDTH, SHEET_HEIGHT, &x1, &y1, &x2, &y2);
  x0 = x1;
  y0 = y1;
  gen_dialog.x = x0;
  gen_dialog.y = y0;
  check_list_layout.sheet_x = x0;
  check_list_layout.sheet_y = y0;
  check_list_layout.scroll_offset = check_list_layout.scroll_offset_y = 0;
  check_list_layout.rows_per_column = LIST_ROWS;
  check_list_basis = 0;

  // Buffered until the first page stands, then the former mode returns; the lists are filled
  // before the sheet is activated.
  int mode = pxBuff(-1);
  Build_Sheet();
  Fill_Rule_Lists();
  Fill_Comb_List();
  Activate_Prop_Sheet();
  Show_Page();
  msStCu(x0 + 28, y0 + 382);
  pxBuff(mode);

  bool taken_over = false;
  for (;;) {
    int code = Edit_Prop_Sheet();
    // Done after every return and before the code is looked at, because the sheet may have moved
    // and both painting and mouse tests below use these positions.
    gen_dialog.x = x0 + dx;
    gen_dialog.y = y0 + dy;
    Place_Windows(gen_dialog.x, gen_dialog.y);
    check_list_layout.sheet_x = gen_dialog.x;
    check_list_layout.sheet_y = gen_dialog.y;
    if (code == CODE_BREAK) break;
    if (code == CODE_OK) {
      // A zero result keeps the dialog open with its settings.
      if (Run_And_Take_Over()) {
        taken_over = true;
        break;
      }
      continue;
    }
    if (code >= CODE_PAGE && code < CODE_PAGE + 4) {
      gen_dialog.page = code - CODE_PAGE + 1;
      // The lists of this register are built on entry from the current groupings, so changes on
      // the grouping register show up here. Their lengths change with that, hence the resizing.
      if (gen_dialog.page == PAGE_STATES) {
        Sync_Groupings();
        Rebuild_State_Lists();
        for (int k = 0; k < 3; ++k) Resize_Window(k);
      }
      if (gen_dialog.page == PAGE_GROUPINGS)
        for (int k = 3; k < GEN_DIALOG_WINDOWS; ++k) Resize_Window(k);
      if (gen_dialog.page == PAGE_FACTORS) Enter_Factor_Page();
      Show_Page();
    } else if (code == CODE_MOVED) {
      // The painted labels and frames are drawn again at the sheet's new position.
      Show_Page();
    } else if (code >= CODE_WINDOW && code < CODE_WINDOW + GEN_DIALOG_WINDOWS) {
      if (M_LEFT) Drag_Gen_Window_Item(code - CODE_WINDOW);
    } else if (code == CODE_FACTORS) {
      Factor_Event();
    } else if (gen_dialog.page == PAGE_GENERAL) {
      General_Event(code);
    }
  }
  Move_Dialog_Centre(&centre, dx, dy);
  Destroy_View_Area(ui.factor_area);
  Undefine_Prop_Sheet();
  // The filter is global and would otherwise stay on for other users of the check list.
  check_list_variable_only = 0;
  if (taken_over) {
    Apply_Lkom_Takeover();
  } else {
    // Ending without a take-over: the generator's state is reset and the lists from
    // Alloc_Grouping_Lists are released here. After a take-over Apply_Lkom_Takeover has the last
    // word instead, so anything that must happen on both paths belongs above this branch.
    Reset_Generation_State();
    Free_Grouping_Lists();
  }
}
