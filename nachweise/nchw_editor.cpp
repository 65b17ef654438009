// The verification editor's main sheet "Verwaltung der Nachweise": opening,
// the command bar and the host's buttons, the event loop, keys, deletion,
// the introductory panel and leaving.
#include "nachweise/nchw_editor.h"

#include <cstdio>

#include "common/screen_tools.h"
#include "common/view_area.h"
#include "nachweise/lkom_gen_dialog.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/nchw_checks.h"
#include "nachweise/nchw_dialog_tools.h"
#include "nachweise/nchw_editor_pictures.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_global_sheet.h"
#include "nachweise/nchw_host.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_new_objects.h"
#include "nachweise/nchw_panels.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

Nchw* current_nchw = nullptr;
Extr* current_extr = nullptr;
Lkom* current_lkom = nullptr;
Lkom_Gen_Rule* current_gen_rule = nullptr;

Nchw_Sheet_State nchw_sheet = {
    .running = 0,
    .defined_left = 0, .defined_top = 0,
    .left = 0, .top = 0, .right = 0,
    .dx = 0, .dy = 0,
    .panel_x = 0,
    .delete_locked = 0,
    .no_new_nchw = 0, .no_new_extr = 0, .no_new_lkom = 0,
    .no_new_gen_rule = 0,
    .selection_locked = 0,
    .type_filter = nullptr,
    .selected_nchw_number = -1, .selected_extr_number = -1, .selected_lkom_number = -1,
    .selected_gen_rule_number = -1,
    .centre = {},
    .type_view = -1,
};

namespace {

struct Bar_Button {
  int x, code;
  const char* tooltip;
};
const Bar_Button bar_buttons[] = {
    {10, NCHW_CODE_NEW_NCHW, "einen neuen\nNachweis erzeugen"},
    {47, NCHW_CODE_NEW_EXTR, "eine neue\nExtremierungsvorschrift\nhinzufügen"},
    {84, NCHW_CODE_NEW_LKOM, "ein neues\nLastkollektiv\nhinzufügen"},
    {121, NCHW_CODE_GENERATE, "Lastkollektive generieren"},
    {163, NCHW_CODE_REMARKS, "benutzerdefinierte\nAnmerkungen"},
    {200, NCHW_CODE_DELETE, "aktuelles Objekt\nlöschen"},
    {242, NCHW_CODE_SETTINGS, "allgemeine Nachweiseinstellungen"},
    {279, NCHW_CODE_CHECK, "aktuellen\nZustand\nüberprüfen"},
    {321, NCHW_CODE_CANCEL, "Nachweisbearbeitung\nabbrechen"},
    {358, NCHW_CODE_HELP, "Hilfe"},
    {395, NCHW_CODE_OK, "Ende Nachweise"},
};
intptr_t delete_button = 0;
intptr_t remarks_button = 0;

Nchw_Editor_Args default_args(void) {
  Nchw_Editor_Args a{};
  a.flags = 0;
  a.nchw_number = a.extr_number = a.lkom_number = a.gen_rule_number = -1;
  for (int& r : a.reserved) r = -1;
  a.type_filter = nullptr;
  return a;
}

void define_sheet(bool full_screen) {
  Nchw_Sheet_State& w = nchw_sheet;
  if (full_screen) {
    w.centre = {NPIXEL_X / 2, NPIXEL_Y / 2, 1};
    pxBgc(MENUE_CI);
    pxCls();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "Verwaltung der Nachweise", 99, -1);
    w.defined_left = 0;
    w.defined_top = -30;
    w.right = NPIXEL_X - 1;
  } else {
    const int half = 346 + NCHW_PANEL_EXTRA / 2;
    int x1, y1, x2, y2;
    Place_Dialog(&w.centre, half, 220, 2 * half + 1, 440, &x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Verwaltung der Nachweise", 99, 1);
    w.defined_left = x1;
    w.defined_top = y1;
    w.right = x2;
  }
  w.left = w.defined_left;
  w.top = w.defined_top;
  w.dx = w.dy = 0;
  w.panel_x = w.left + 80;
}

void add_bar(const Nchw_Editor_Args& args) {
  const Nchw_Sheet_State& w = nchw_sheet;
  for (const Bar_Button& b : bar_buttons) {
    int state = 1;
    switch (b.code) {
      case NCHW_CODE_NEW_NCHW: state = (args.flags & NCHW_ARG_NO_NEW_NCHW) ? -1 : 1; break;
      case NCHW_CODE_NEW_EXTR: state = (args.flags & NCHW_ARG_NO_NEW_EXTR) ? -1 : 1; break;
      case NCHW_CODE_NEW_LKOM: state = (args.flags & NCHW_ARG_NO_NEW_LKOM) ? -1 : 1; break;
      case NCHW_CODE_GENERATE: state = (args.flags & NCHW_ARG_NO_GENERATION) ? -1 : 1; break;
      case NCHW_CODE_SETTINGS: state = nchw_settings.settings_flags == 0 ? -1 : 1; break;
      default: break;
    }
    intptr_t button = Add_Single_Button_to_PS(w.left + b.x, w.top + 38, state, b.code, nullptr,
                                              Get_Nchw_Button_Symbol(b.code), 0);
    Reset_Button_State(button, 1, b.tooltip);
    if (b.code == NCHW_CODE_DELETE) delete_button = button;
    if (b.code == NCHW_CODE_REMARKS) remarks_button = button;
  }
  const int n = nchw_host.n_extra_buttons;
  if (n <= 0) return;
  const int x0 = w.right - 10 - 37 * n;
  pxFgc(GetKAVColor(-2));
  pxLine(x0 - 8, w.top + 39, x0 - 8, w.top + 65);
  pxDot(x0 - 7, w.top + 38);
  pxFgc(GetKAVColor(-3));
  pxLine(x0 - 6, w.top + 39, x0 - 6, w.top + 65);
  pxDot(x0 - 7, w.top + 66);
  for (int j = 0; j < n && j < NCHW_MAX_EXTRA_BUTTONS; ++j) {
    const Nchw_Extra_Button& e = nchw_host.extra_buttons[j];
    const int x = x0 + 37 * j;
    intptr_t button =
        Add_Single_Button_to_PS(x, w.top + 38, 1, NCHW_CODE_FIRST_HOST + j, nullptr, SYMBOLIC_HELP_RASTER, 0);
    pxDrawTransparentDIB(e.bitmap, x + 2, w.top + 40, x + 33, w.top + 65, 201, -1, 192, 192, 192);
    Reset_Button_State(button, 1, e.tooltip);
  }
}

// The hint of the panel area at opening.
void draw_info(void) {
  const Nchw_Sheet_State& w = nchw_sheet;
  pxDrawTransparentDIB("infospot.bmp", w.left + 610, w.top + 85, w.left + 583, w.top + 125, 201, -1, 0, 255, 255);
  static const struct {
    int y;
    const char* text;
  } lines[] = {{135, "Da den einzelnen Nachweisen Extremierungen"},
               {150, "und Lastkollektive zugeordnet werden müssen,"},
               {165, "die auf bestehende Einwirkungen und Lastfälle"},
               {180, "Bezug nehmen, ist es unbedingt sinnvoll,"},
               {195, "zunächst Einwirkungen und Lastfälle komplett"},
               {210, "zu beschreiben."},
               {235, "Weitere Informationen zu diesem Themenbereich:"},
               {250, "siehe Online-Hilfe"}};
  for (const auto& l : lines) Draw_Funny_Text_to_PS(w.left + 372, w.top + l.y, l.text, 4096, 2);
}

void show_first_panel(void) {
  TreeView_Selection s{};
  if (!nchw_tree || !getTreeViewSelection(nchw_tree, &s)) {
    Show_Nchw_Intro_Panel();
    return;
  }
  showTreeViewElement(nchw_tree, s.element, 0);
  Show_Nchw_Item_Panel(s.item);
}

int delete_state(void) {
  if (current_extr && current_extr->auto_bit) return -1;
  return nchw_sheet.delete_locked ? -1 : 1;
}

// The object that owns the element gets its panel; the search goes
// through the verifications in order, each with its rules, collectives and
// generation rules.
void select_element(intptr_t element) {
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    if (n->tree_item == element) {
      showTreeViewElement(nchw_tree, element, 1);
      Show_Nchw_Panel(n);
      return;
    }
    for (Extr* e = n->extr_head; e; e = e->next)
      if (e->tree_item == element) {
        showTreeViewElement(nchw_tree, element, 1);
        Show_Extr_Panel(e);
        return;
      }
    for (Lkom* l = n->lkom_head; l; l = l->next)
      if (l->tree_item == element) {
        showTreeViewElement(nchw_tree, element, 1);
        Show_Lkom_Panel(l);
        return;
      }
    for (Lkom_Gen_Rule* g = n->gen_head; g; g = g->next)
      if (g->tree_item == element) {
        showTreeViewElement(nchw_tree, element, 1);
        Show_Gen_Rule_Panel(g);
        return;
      }
  }
}

void keyboard(void) {
  if (hitkey() == -1) return;
  const int key = getkey();
  if (key == KAV_KEY_DELETE) {
    if (delete_state() == 1) Delete_Current_Nchw_Object();
  } else if (key == KAV_KEY_UP || key == KAV_KEY_DOWN) {
    TreeView_Selection s{};
    if (!nchw_tree || !getTreeViewSelection(nchw_tree, &s)) return;
    intptr_t element = getTreeViewElementAtPosition(nchw_tree, s.position + (key == KAV_KEY_UP ? -1 : 1));
    if (element) select_element(element);
  }
}

// Takes the sheet down (after the leaving steps that depend on the code).
int close_sheet(int result, Nchw_Editor_Args* args) {
  Nchw_Sheet_State& w = nchw_sheet;
  if (current_nchw) Clear_Nchw_Panel();
  if (current_extr) Clear_Extr_Panel();
  if (current_lkom) Clear_Lkom_Panel();
  if (current_gen_rule) Clear_Gen_Rule_Panel();
  Clear_Nchw_Tree(0);
  if (w.type_view >= 0) Destroy_View_Area(w.type_view);
  w.type_view = -1;
  Undefine_Prop_Sheet();
  Forget_Nchw_Panel_Controls();
  delete_button = remarks_button = 0;
  nchw_tree_enabled = 0;
  w.running = 0;
  Restore_Nchw_Tree_Colours();
  if (args && result == 1) {
    args->nchw_number = w.selected_nchw_number;
    args->extr_number = w.selected_extr_number;
    args->lkom_number = w.selected_lkom_number;
  }
  w.selection_locked = 0;
  w.no_new_nchw = w.no_new_extr = w.no_new_lkom = 0;
  w.delete_locked = 0;
  w.type_filter = nullptr;
  return result;
}

bool ask(const char* question) {
  Init_Message();
  Fill_Message(question);
  return Answer_is_Yes(1) != 0;
}

void rebuild_tree(void) {
  Build_Nchw_Tree(0);
  if (nchw_tree_enabled && nchw_tree) redrawTreeView(nchw_tree);
}

void show_element(intptr_t element) {
  if (nchw_tree_enabled && nchw_tree && element) showTreeViewElement(nchw_tree, element, 1);
}

void delete_nchw(Nchw* n) {
  if (!ask("aktuellen Nachweis löschen?")) return;
  int kept = pxBuff(-1);
  Clear_Nchw_Tree(1);
  Clear_Nchw_Panel();
  Nchw* successor = n->next ? n->next : n->prev;
  Free_Nchw(n);
  current_nchw = successor;
  rebuild_tree();
  if (successor && successor->tree_item) {
    show_element(successor->tree_item);
    Show_Nchw_Panel(successor);
  } else {
    current_nchw = nullptr;
    Show_Nchw_Intro_Panel();
  }
  pxBuff(kept);
}

// A rule, collective or generation rule: after the question it is
// unlinked from its verification and freed; then the successor's panel is
// shown (the next object of the list, else the previous one), else its
// verification's, else the introductory panel.
template <class T>
void delete_child(T* object, const char* question, void (*clear)(void), void (*free_object)(T*),
                  void (*show)(T*)) {
  if (!ask(question)) return;
  int kept = pxBuff(-1);
  Clear_Nchw_Tree(1);
  clear();
  T* successor = object->next ? object->next : object->prev;
  Nchw* owner = object->owner;
  free_object(object);
  rebuild_tree();
  if (successor && successor->tree_item) {
    show_element(successor->tree_item);
    show(successor);
  } else if (owner && owner->tree_item) {
    show_element(owner->tree_item);
    Show_Nchw_Panel(owner);
  } else {
    Show_Nchw_Intro_Panel();
  }
  pxBuff(kept);
}

}  // namespace

void Delete_Current_Nchw_Object(void) {
  if (current_nchw)
    delete_nchw(current_nchw);
  else if (current_extr)
    delete_child(current_extr, "aktuelle Extremalbildungsvorschrift löschen?", Clear_Extr_Panel, Free_Extr,
                 Show_Extr_Panel);
  else if (current_lkom)
    delete_child(current_lkom, "aktuelles Lastkollektiv löschen?", Clear_Lkom_Panel, Free_Lkom, Show_Lkom_Panel);
  else if (current_gen_rule)
    delete_child(current_gen_rule, "aktuelle Lastkollektiv-Generierungsvorschrift löschen?", Clear_Gen_Rule_Panel,
                 Free_Lkom_Gen_Rule, Show_Gen_Rule_Panel);
}

void Show_Nchw_Intro_Panel(void) {
  Nchw_Sheet_State& w = nchw_sheet;
  if (current_nchw) Clear_Nchw_Panel();
  if (current_extr) Clear_Extr_Panel();
  if (current_lkom) Clear_Lkom_Panel();
  if (current_gen_rule) Clear_Gen_Rule_Panel();
  if (w.running) {
    const int px = w.panel_x, top = w.top;
    pxFgc(GetKAVColor(-1));
    pxRect(px + 263, top + 73, px + 599 + NCHW_PANEL_EXTRA, top + 424);
    Draw_Funny_Text_to_PS(px + 340, top + 145, "Klicken Sie auf den nebenstehend", 4096, 2);
    Draw_Funny_Text_to_PS(px + 340, top + 160, "dargestellten Button, um einen", 4096, 2);
    Draw_Funny_Text_to_PS(px + 340, top + 175, "neuen Nachweis zu erzeugen.", 4096, 2);
    Init_Nchw_Image_Colours();
    Draw_TreeViewImage(&nchw_tree_image, px + 320, top + 145, GetKAVColor(-1));
    pxFgc(BLACK_CI);
    pxLine(px + 301, top + 136, px + 308, top + 136);
    pxLine(px + 301, top + 137, px + 308, top + 137);
    pxLine(px + 304, top + 133, px + 304, top + 140);
    pxLine(px + 305, top + 133, px + 305, top + 140);
    if (nchw_list.count > 0) {
      Draw_Funny_Text_to_PS(px + 340, top + 220, "Klicken Sie im Baumfenster auf einen", 4096, 2);
      Draw_Funny_Text_to_PS(px + 340, top + 235, "der bereits eingerichteten Nachweise,", 4096, 2);
      Draw_Funny_Text_to_PS(px + 340, top + 250, "um dessen Eigenschaften zu bearbeiten.", 4096, 2);
      pxFgc(BLACK_CI);
      pxLine(px + 270, top + 217, px + 330, top + 217);
      pxLine(px + 270, top + 217, px + 279, top + 214);
      pxLine(px + 270, top + 217, px + 279, top + 220);
    }
  }
  w.selected_nchw_number = w.selected_extr_number = w.selected_lkom_number = w.selected_gen_rule_number = -1;
  w.delete_locked = 1;
}

int Run_Nchw_Editor(Nchw_Editor_Args* args) {
  Nchw_Sheet_State& w = nchw_sheet;
  if (!Read_Nchw_Def_File()) return 0;

  const Nchw_Editor_Args a = args ? *args : default_args();
  w.selected_nchw_number = a.nchw_number;
  w.selected_extr_number = a.extr_number;
  w.selected_lkom_number = a.lkom_number;
  w.selected_gen_rule_number = a.gen_rule_number;
  w.no_new_nchw = (a.flags & NCHW_ARG_NO_NEW_NCHW) ? 1 : 0;
  w.no_new_extr = (a.flags & NCHW_ARG_NO_NEW_EXTR) ? 1 : 0;
  w.no_new_lkom = (a.flags & NCHW_ARG_NO_NEW_LKOM) ? 1 : 0;
  w.no_new_gen_rule = (a.flags & NCHW_ARG_NO_NEW_GEN_RULE) ? 1 : 0;
  w.selection_locked = (a.flags & NCHW_ARG_SELECTION_LOCKED) ? 1 : 0;
  w.type_filter = a.type_filter;
  w.delete_locked = 0;
  if (a.flags & NCHW_ARG_NO_SNOW) nchw_settings.settings_flags &= 0x1E;

  int kept = pxBuff(-1);
  define_sheet((a.flags & NCHW_ARG_FULL_SCREEN) != 0);
  w.running = 1;
  Draw_Funny_Area_to_PS(4, w.left + 341, w.top + 71, w.left + 681 + NCHW_PANEL_EXTRA, w.top + 426, 0);
  pxDrawTransparentDIB("nchwbuts.bmp", w.left + 12, w.top + 40, w.left + 440, w.top + 100, 201, -1, 192, 192, 192);
  add_bar(a);

  w.panel_x = w.left + 80;
  Create_Nchw_Panel_Controls(w.panel_x, w.top);
  pxFgc(GetKAVColor(-1));
  pxRect(w.panel_x + 263, w.top + 73, w.panel_x + 599 + NCHW_PANEL_EXTRA, w.top + 424);
  Create_Extr_Panel_Controls(w.panel_x, w.top);
  Create_Lkom_Panel_Controls(w.panel_x, w.top);
  Create_Gen_Rule_Panel_Controls(w.panel_x, w.top);
  pxFgc(GetKAVColor(-1));
  pxRect(w.panel_x + 263, w.top + 73, w.panel_x + 599 + NCHW_PANEL_EXTRA, w.top + 424);

  current_gen_rule = nullptr;
  nchw_tree_enabled = 1;
  Build_Nchw_Tree(1);
  Install_Nchw_Tree_Colours();
  Place_Nchw_Tree();
  Copy_Nad_Psi_Factors();
  Init_Gen_Factor_Entries();
  Set_Windows_Break_Button(NCHW_CODE_CANCEL);
  Set_MoveButton_ReturnCode(NCHW_CODE_MOVED);
  Set_KeyboardBreakEvent_to_PS(NCHW_CODE_KEY);
  Set_ShortKeyOK_Returnvalue(NCHW_CODE_OK);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(kept);
  draw_info();

  if (einw_work_list.count == 0 || load_case_work_list.count == 0) {
    Show_Message_Lines(
        {"Es sind aktuell", "(noch) keine", einw_work_list.count == 0 ? "Einwirkungen" : "Lastfälle", "definiert!"});
    return close_sheet(0, args);
  }
  Prop_Sheet_Displacement(&w.dx, &w.dy);
  if (a.flags & NCHW_ARG_NO_SNOW) nchw_settings.snow_above_1000 = 0;
  show_first_panel();
  if (nchw_list.count == 0) Edit_Nchw_Global_Settings();

  for (;;) {
    Change_Activity_PS(delete_button, delete_state());
    Change_Activity_PS(remarks_button, current_nchw && nchw_host.remarks_enabled ? 1 : -1);
    const int code = Edit_Prop_Sheet();
    w.left = w.defined_left + w.dx;
    w.top = w.defined_top + w.dy;
    w.panel_x = w.left + 80;
    if (code >= NCHW_TREE_EVENT_BASE) {
      if (nchw_tree) updateTreeView(nchw_tree, 0, 0, code);
      continue;
    }
    if (code >= NCHW_CODE_FIRST_PANEL && code <= NCHW_CODE_LAST_PANEL) {
      Handle_Nchw_Panel_Event(code);
      continue;
    }
    switch (code) {
      case NCHW_CODE_NEW_NCHW: Create_Nchw_Dialog(); break;
      case NCHW_CODE_NEW_EXTR: Create_Extr_Dialog(); break;
      case NCHW_CODE_NEW_LKOM: Create_Lkom_Dialog(); break;
      case NCHW_CODE_SETTINGS:
        Edit_Nchw_Global_Settings();
        Copy_Nad_Psi_Factors();
        break;
      case NCHW_CODE_GENERATE: Lkom_Generation_Dialog(nullptr); break;
      case NCHW_CODE_DELETE: Delete_Current_Nchw_Object(); break;
      case NCHW_CODE_CHECK: Show_Nchw_Check_Sheet(); break;
      case NCHW_CODE_CANCEL:
      case NCHW_CODE_OK:
        Move_Dialog_Centre(&w.centre, w.dx, w.dy);
        Check_Lkom_Limit();
        return close_sheet(code == NCHW_CODE_OK ? 1 : 0, args);
      case NCHW_CODE_KEY: keyboard(); break;
      case NCHW_CODE_HELP: Helpview(nchw_host.global_help_key); break;
      case NCHW_CODE_MOVED: Move_Nchw_Tree(); break;
      default:
        if (code >= NCHW_CODE_FIRST_HOST && code < NCHW_CODE_FIRST_HOST + NCHW_MAX_EXTRA_BUTTONS) {
          const int j = code - NCHW_CODE_FIRST_HOST;
          if (j < nchw_host.n_extra_buttons) {
            if (nchw_host.extra_buttons[j].function) nchw_host.extra_buttons[j].function();
            Copy_Nad_Psi_Factors();
          }
        }
        break;
    }
  }
}
