// The actions editor's main sheet "Verwaltung der Einwirkungen": start,
// command buttons, the event loop, new objects, deletion and leaving.
#include "actions/einw_editor.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "actions/einw_check_sheets.h"
#include "actions/einw_checks.h"
#include "actions/einw_editor_pictures.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_schemes.h"
#include "actions/einw_tree.h"
#include "actions/load_wizard.h"
#include "common/screen_tools.h"
#include "common/text_tools.h"
#include "common/user_comment.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

// Runs the modal sheet on which the user builds the load structure. Run_Einw_Editor copies the
// caller's arguments into einw_sheet, puts up buttons, panels and tree, and then loops:
// Edit_Prop_Sheet returns a code, one handler acts on it, and the button states are worked out
// anew, until OK or cancel goes to leave. The handlers share load_structure, whose current
// pointers tell which object's panel is shown and so what a new object inherits and what a
// deletion hits. New objects are filled in before the tree refresh that shows them; deletions take
// the tree items away first and rebuild the tree afterwards.
Einw_Sheet_State einw_sheet = {
    .args = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr},
    .running = 0,
    .left = 0, .top = 0, .right = 0, .bottom = 0,
    .dx = 0, .dy = 0,
    .panel_x = 0, .panel_y = 0,
    .delete_locked = 0,
    .unassigned_selected = 0,
    .remembered_new_einw_type = 11,
    .remembered_new_superposition = 1,
    .remembered_new_alt_group = 1,
    .remembered_new_folder_kind = 0,
    .eigenwert_hint_shown = 0,
    .centre_set = 0, .centre_x = 0, .centre_y = 0,
};

namespace {

// The lengths 6, 2 and 3 of these lists are written out by hand in both Run_Einw_Editor and leave;
// a list that grows or shrinks needs its count changed in both places.
int default_norms[] = {0, 1, 2, 3, 4, 5};
int default_superpositions[] = {1, 2};
int default_folder_kinds[] = {0, 1, 2};

// x counts from the sheet's left edge. code is what Edit_Prop_Sheet returns for the button and, up
// to EINW_CODE_REMARKS, also its index in button_of.
struct Command_Button {
  int x, code;
  const char* tooltip;
};
const Command_Button command_buttons[] = {
    {11, EINW_CODE_SCHEMES, "speichern und laden"},
    {47, EINW_CODE_NEW_EINW, "eine neue\nEinwirkung\nhinzufügen"},
    {83, EINW_CODE_NEW_FOLDER, "einen neuen\nLastfallordner\nhinzufügen"},
    {119, EINW_CODE_NEW_LOAD_CASE, "einen neuen\nLastfall\nhinzufügen"},
    {155, EINW_CODE_NEW_IMPERFECTION, "eine neue\nImperfektion\nhinzufügen"},
    {202, EINW_CODE_REMARKS, "benutzerdefinierte\nAnmerkungen"},
    {238, EINW_CODE_DELETE, "Objekt löschen"},
    {284, EINW_CODE_VIEW_OPTIONS, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {320, EINW_CODE_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim Überblick"},
    {356, EINW_CODE_RENUMBER, "Objekte neu\ndurchnumerieren"},
    {392, EINW_CODE_GROUP_NAMES, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {428, EINW_CODE_CHECK, "Zustand überprüfen"},
    {476, EINW_CODE_CANCEL, "Bearbeitung\nabbrechen"},
    {512, EINW_CODE_HELP, "Hilfe"},
    {548, EINW_CODE_OK, "Bearbeitung\nbeenden"},
    {585, EINW_CODE_IMPORT, "Lastfälle importieren"},
};
// Button handles by command code, filled by add_command_buttons and zeroed by leave. Codes above
// EINW_CODE_REMARKS have no slot, so a button whose state is to change during the run needs a code
// no higher than that.
intptr_t button_of[EINW_CODE_REMARKS + 1];

// Centre of the load-image warning, kept for the process.
Dialog_Centre warning_centre{};

// Reads the copy in einw_sheet, not the caller's arguments, so it answers for the current run only
// once Run_Einw_Editor has assigned w.args.
bool flag(int bit) { return (einw_sheet.args.flags & bit) != 0; }

// A list of the arguments that the flag does not enable is the default.
void take_list(int bit, int* count, int** list, int* defaults, int default_count) {
  // Three outcomes: without the flag the defaults; with it but with a negative count or a null
  // list, an empty list; otherwise the host's list as it stands. An empty list is a valid state,
  // for which new objects get -1 as superposition or folder kind.
  if (!flag(bit)) {
    *count = default_count;
    *list = defaults;
  } else if (*count < 0 || !*list) {
    *count = 0;
    *list = nullptr;
  }
}

// The number after the highest of the list (1 for none), held to the int
// range for numbers read from a file.
template <class Node>
int next_number(const Node* head) {
  // Starting from 0 gives an empty list the number 1 and ignores negative numbers. Gaps are not
  // filled: 1, 2 and 7 lead to 8.
  int highest = 0;
  for (const Node* n = head; n; n = n->next)
    if (n->number > highest) highest = n->number;
  return Add_Held_To_Int(highest, 1);
}


// In the calls below 1 makes the button available and -1 locks it.
void state(int code, int value) { Change_Activity_PS(button_of[code], value); }

// Called before each wait for an event, so the states follow from the model whatever the last
// handler did; the handlers need not touch the buttons themselves.
void set_button_states(void) {
  const Load_Structure& s = load_structure;
  const Einw_Editor_Settings& settings = einw_editor_settings;
  // Where load cases need an action, the new one must be able to inherit from the selection: a
  // current action, load case or folder will do, while an imperfection or no selection locks the
  // button. The general ban on new load cases is tested first and wins.
  int new_load_case = 1;
  if (flag(EINW_ARG_NO_NEW_LOAD_CASES))
    new_load_case = -1;
  else if (flag(EINW_ARG_LOAD_CASES_NEED_EINW) && !s.einw_current && !s.load_case_current)
    new_load_case = s.folder_current ? 1 : -1;
  state(EINW_CODE_NEW_LOAD_CASE, new_load_case);
  state(EINW_CODE_NEW_FOLDER, flag(EINW_ARG_NO_NEW_FOLDERS) ? -1 : 1);
  state(EINW_CODE_DELETE, einw_sheet.delete_locked ? -1 : 1);
  state(EINW_CODE_OVERVIEW, s.load_case_count > 0 ? 1 : -1);
  state(EINW_CODE_CHECK, s.load_case_count > 0 ? 1 : -1);
  state(EINW_CODE_RENUMBER, s.load_case_count > 0 || s.einw_count > 0 || s.imperfection_count > 0 ? 1 : -1);
  // The same pairs of current object and setting as in remarks(); a change to one has to be made
  // in the other, or the button is open with nothing to edit.
  bool remarks = (s.einw_current && settings.einw_remarks) || (s.folder_current && settings.folder_remarks) ||
                 (s.load_case_current && settings.load_case_remarks) ||
                 (s.imperfection_current && settings.imperfection_remarks);
  state(EINW_CODE_REMARKS, remarks ? 1 : -1);
}

// Directs the next event to the panel's name field with its text marked, so that typing replaces
// the placeholder name. The creating functions call it after the panel has been shown.
void make_name_ready(int panel) {
  Quick_Mark_Next_WinTextBuffer();
  Set_Forced_Next_Event_to_Prop_Sheet(Get_Einw_Panel_Name_Field(panel));
}

// ---- new objects

void new_einw(void) {
  Load_Structure& s = load_structure;
  // The id is taken before the object is created, so that a zero id ends the call while the list
  // is still untouched. The load cases and imperfections below keep the same order.
  const int id = Take_Next_Einw_Id();
  if (!id) return;
  Einw* e = Create_Einw();
  if (!e) return;
  e->id = id;
  e->number = next_number(s.einw_head);
  Set_Padded_Name(e->name, "neue Einwirkung", EINW_NAME_LENGTH);
  // The count is read after Create_Einw: standing at 1 here it gives category 1, any other count
  // gives 2.
  e->category = s.einw_count == 1 ? 1 : 2;
  e->type = einw_sheet.remembered_new_einw_type;
  e->tree_state = 2;
  e->tree_item = 0;
  // The address of tree_item is passed, not its value, since the item is only assigned when the
  // tree is rebuilt. The returned value belongs to the matching End_Einw_Tree_Refresh, and the
  // panel is shown between the two.
  int kept = Begin_Einw_Tree_Refresh(&e->tree_item);
  Show_Einw_Panel(e);
  End_Einw_Tree_Refresh(kept);
  make_name_ready(EINW_PANEL_EINW);
  // The arguments are the ids of action, load case and imperfection in this order, with -1 for
  // what is not selected.
  Remember_Einw_Selection(e->id, -1, -1);
}

void new_load_case(void) {
  Load_Structure& s = load_structure;
  const int id = Take_Next_Load_Case_Id();
  if (!id) return;
  Load_Case* l = Create_Load_Case();
  if (!l) return;
  l->number = next_number(s.load_case_head);
  l->id = id;
  Set_Padded_Name(l->name, "neuer Lastfall", EINW_NAME_LENGTH);
  // The new load case goes where the selection is: directly under a current action, beside a
  // current load case in the same folder, or into a current folder together with that folder's
  // action.
  if (s.einw_current) {
    l->einw = s.einw_current;
  } else if (s.load_case_current) {
    l->einw = s.load_case_current->einw;
    l->folder = s.load_case_current->folder;
  } else if (s.folder_current) {
    l->folder = s.folder_current;
    l->einw = s.folder_current->einw;
  }
  const Einw_Editor_Args& a = einw_sheet.args;
  // The last used superposition is taken if the list allows it, else the first of the list: with 1
  // remembered and only {2} allowed, the load case gets 2. An empty list gives -1.
  if (a.superposition_count <= 0)
    l->superposition = -1;
  else if (Find_Allowed_Value(a.superpositions, a.superposition_count, einw_sheet.remembered_new_superposition) >= 0)
    l->superposition = einw_sheet.remembered_new_superposition;
  else
    l->superposition = a.superpositions[0];
  // Only alternative load cases take over the remembered group; all others get group 1.
  l->alt_group = l->superposition == SUPERPOSITION_ALTERNATIVE ? einw_sheet.remembered_new_alt_group : 1;
  // What was chosen becomes the proposal for the next load case. A load case that is not
  // alternative thereby also sets the remembered group back to 1.
  einw_sheet.remembered_new_superposition = l->superposition;
  einw_sheet.remembered_new_alt_group = l->alt_group;
  int kept = Begin_Einw_Tree_Refresh(&l->tree_item);
  Show_Load_Case_Panel(l);
  End_Einw_Tree_Refresh(kept);
  make_name_ready(EINW_PANEL_LOAD_CASE);
  Remember_Einw_Selection(l->einw ? l->einw->id : -1, l->id, -1);
}

void new_imperfection(void) {
  Load_Structure& s = load_structure;
  const int id = Take_Next_Imperfection_Id();
  if (!id) return;
  Imperfection* i = Create_Imperfection();
  if (!i) return;
  i->number = next_number(s.imperfection_head);
  i->id = id;
  Set_Padded_Name(i->name, "neue Imperfektion", EINW_NAME_LENGTH);
  // The defaults are set before the refresh, so that the panel shown inside it already displays
  // them. Nothing is inherited from the selection.
  Set_New_Imperfection_Defaults(i);
  int kept = Begin_Einw_Tree_Refresh(&i->tree_item);
  Show_Imperfection_Panel(i);
  End_Einw_Tree_Refresh(kept);
  make_name_ready(EINW_PANEL_IMPERFECTION);
  Remember_Einw_Selection(-1, -1, i->id);
}

void new_folder(void) {
  Load_Structure& s = load_structure;
  // A folder needs an action to hang on; the last branch below takes the head of the list and
  // relies on this test.
  if (!s.einw_head) {
    Init_Message();
    Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung");
    Draw_Message();
    return;
  }
  Load_Case_Folder* f = Create_Load_Case_Folder();
  if (!f) return;
  Set_Padded_Name(f->name, "Ordner für Lastfälle", FOLDER_NAME_LENGTH);
  // A current folder becomes the parent of the new one, whereas a current load case makes it a
  // neighbour: it shares the load case's parent folder, which is null at the top level.
  if (s.einw_current) {
    f->einw = s.einw_current;
  } else if (s.folder_current) {
    f->parent = s.folder_current;
    f->einw = s.folder_current->einw;
  } else if (s.load_case_current) {
    f->parent = s.load_case_current->folder;
    f->einw = s.load_case_current->einw;
  } else {
    f->einw = s.einw_head;
  }
  const Einw_Editor_Args& a = einw_sheet.args;
  // Chosen like the superposition of a new load case: the remembered kind if allowed, else the
  // first allowed one, or -1 for an empty list.
  if (a.folder_kind_count <= 0)
    f->kind = -1;
  else if (Find_Allowed_Value(a.folder_kinds, a.folder_kind_count, einw_sheet.remembered_new_folder_kind) >= 0)
    f->kind = einw_sheet.remembered_new_folder_kind;
  else
    f->kind = a.folder_kinds[0];
  // Comes after the choice because it overrides it: under this norm a folder is a bridge folder
  // whatever the list allows, even if the list is empty.
  if (s.norm_type == NORM_DIN_1072_BRIDGES) f->kind = FOLDER_BRIDGE;
  f->tree_state = 2;
  int kept = Begin_Einw_Tree_Refresh(&f->tree_item);
  Show_Folder_Panel(f);
  End_Einw_Tree_Refresh(kept);
  make_name_ready(EINW_PANEL_FOLDER);
  // The action is null when the folder was created beside a load case that belongs to none, hence
  // the test.
  Remember_Einw_Selection(f->einw ? f->einw->id : -1, -1, -1);
}

// ---- remarks

// The remark as edited; the bytes that its text block in the file cannot
// carry become blanks, so that it and every later remark read back whole.
void edit_remark(char** remark, const char* title) {
  *remark = Edit_User_Comment(*remark, title);
  Blank_Unquotable_Bytes(*remark, 1);
}

void remarks(void) {
  const Load_Structure& s = load_structure;
  const Einw_Editor_Settings& settings = einw_editor_settings;
  // Long names are cut to the buffer by snprintf, so a title never runs past 160 bytes including
  // the end mark.
  char title[160];
  if (s.einw_current && settings.einw_remarks) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", s.einw_current->number,
                  Trim_Blanks(s.einw_current->name));
    edit_remark(&s.einw_current->remark, title);
  } else if (s.folder_current && settings.folder_remarks) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", Trim_Blanks(s.folder_current->name));
    edit_remark(&s.folder_current->remark, title);
  } else if (s.load_case_current && settings.load_case_remarks) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", s.load_case_current->number,
                  Trim_Blanks(s.load_case_current->name));
    edit_remark(&s.load_case_current->remark, title);
  } else if (s.imperfection_current && settings.imperfection_remarks) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", s.imperfection_current->number,
                  Trim_Blanks(s.imperfection_current->name));
    edit_remark(&s.imperfection_current->remark, title);
  }
}

// ---- keys

// The object of the list whose item is the element gets its panel.
template <class Node>
bool select_in(Node* head, intptr_t element, void (*show)(Node*)) {
  // Compares the item handles stored in the objects, which match the tree only as it was last
  // built. The first hit ends the search, and the tree element is shown before the panel.
  for (Node* n = head; n; n = n->next)
    if (n->tree_item == element) {
      showTreeViewElement(Get_Einw_Tree_View(), element, 1);
      show(n);
      return true;
    }
  return false;
}

// The object whose item is the element gets its panel; the root and the
// group nodes nothing.
void select_element(intptr_t element) {
  const Load_Structure& s = load_structure;
  // The chain is used for its short circuit: the first list that knows the element shows its panel
  // and the remaining lists are not searched. The overall result is not needed.
  select_in(s.einw_head, element, Show_Einw_Panel) || select_in(s.folder_head, element, Show_Folder_Panel) ||
      select_in(s.load_case_head, element, Show_Load_Case_Panel) ||
      select_in(s.imperfection_head, element, Show_Imperfection_Panel);
}

void keyboard(void) {
  if (hitkey() == -1) return;
  int key = getkey();
  if (key == KAV_KEY_DELETE) {
    // The key does not pass through the delete button, so its lock has to be tested here as well.
    if (!einw_sheet.delete_locked) Delete_Current_Einw_Object();
  } else if (key == KAV_KEY_UP || key == KAV_KEY_DOWN) {
    intptr_t tree = Get_Einw_Tree_View();
    TreeView_Selection selection{};
    if (!tree || !getTreeViewSelection(tree, &selection)) return;
    // The neighbour is found by its position in the tree, one up or one down: from position 5, Up
    // asks for 4 and Down for 6. A zero element leaves the panel as it is.
    intptr_t element = getTreeViewElementAtPosition(tree, selection.position + (key == KAV_KEY_UP ? -1 : 1));
    if (element) select_element(element);
  }
}

// ---- the host's import

// The host's import callback, then the tree anew. When the import removed
// the object whose panel is shown, the panel of its action follows, or the
// intro panel; a panel that still has its object stays.
void import_load_cases(void) {
  const Load_Structure& s = load_structure;
  // This and the action's id are taken before the callback, because the import may delete the
  // objects that the current pointers refer to. Afterwards only the id is used to find the action
  // again, never the old pointer.
  const bool shown = s.einw_current || s.folder_current || s.load_case_current || s.imperfection_current;
  const Einw* einw = s.einw_current                ? s.einw_current
                     : s.folder_current            ? s.folder_current->einw
                     : s.load_case_current         ? s.load_case_current->einw
                                                   : nullptr;
  const int einw_id = einw ? einw->id : -1;
  einw_editor_settings.import_callback();
  // True only if a panel was shown before and no current pointer is left now. If the shown load
  // case of action 3 was removed, for example, the panel of action 3 follows; without a panel
  // beforehand nothing is switched.
  const bool gone = shown && !s.einw_current && !s.folder_current && !s.load_case_current && !s.imperfection_current;
  // The rebuilt tree selects the object whose panel is shown (the
  // remembered ids name a folder's action, not the folder).
  const intptr_t* item = s.einw_current        ? &s.einw_current->tree_item
                         : s.folder_current    ? &s.folder_current->tree_item
                         : s.load_case_current ? &s.load_case_current->tree_item
                         : s.imperfection_current ? &s.imperfection_current->tree_item
                                                  : nullptr;
  int kept = Begin_Einw_Tree_Refresh(item);
  if (gone) {
    Hide_All_Einw_Panels();
    // Searched after the refresh has begun, so that tree_item belongs to the rebuilt tree. The
    // import may have removed the action too, and then the intro panel is shown.
    Einw* action = Find_Einw_By_Id(einw_id);
    intptr_t tree = Get_Einw_Tree_View();
    if (action && action->tree_item) {
      if (tree) showTreeViewElement(tree, action->tree_item, 1);
      Show_Einw_Panel(action);
    } else {
      Show_Einw_Intro_Panel();
    }
  }
  End_Einw_Tree_Refresh(kept);
}

// ---- the first panel: by the tree's selection

void show_first_panel(void) {
  // A selection left from an earlier run must not make the delete command hit the unassigned load
  // cases, so the mark is cleared before the tree is asked.
  einw_sheet.unassigned_selected = 0;
  intptr_t tree = Get_Einw_Tree_View();
  TreeView_Selection selection{};
  if (!tree || !getTreeViewSelection(tree, &selection) || !selection.item) {
    Show_Einw_Intro_Panel();
    return;
  }
  showTreeViewElement(tree, selection.element, 0);
  Show_Einw_Tree_Item_Panel(selection.item);
}

// The note that verifications exist, into the panel area.
void draw_verification_note(int left, int top) {
  pxDrawTransparentDIB("infospot.bmp", left + 532, top + 85, left + 513, top + 125, 201, -1, 0, 255, 255);
  // Drawn twice, one pixel apart, which makes the heading look bold. The six lines below it are 15
  // pixels apart, from top + 155 to top + 230.
  Draw_Funny_Text_to_PS(left + 364, top + 135, "Es sind bereits Nachweise definiert!", 0x1000, 2);
  Draw_Funny_Text_to_PS(left + 365, top + 135, "Es sind bereits Nachweise definiert!", 0x1000, 2);
  const char* const lines[] = {"Wenn Sie bei den Einwirkungen und", "Lastfällen strukturelle oder inhaltliche",
                               "Änderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
                               "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."};
  for (int k = 0; k < 6; ++k) Draw_Funny_Text_to_PS(left + 364, top + 155 + 15 * k, lines[k], 0x1000, 2);
}

void define_sheet(void) {
  Einw_Sheet_State& w = einw_sheet;
  if (flag(EINW_ARG_FULL_SCREEN)) {
    pxBgc(MENUE_CI);
    pxCls();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "Verwaltung der Einwirkungen", 130, -1);
    w.centre_x = NPIXEL_X / 2;
    w.centre_y = NPIXEL_Y / 2;
    w.left = 0;
    // The controls are placed by offsets from w.top that leave room for a title bar. With -30 they
    // move up: the buttons at w.top + 38 land at y = 8.
    w.top = -30;
    w.right = NPIXEL_X - 1;
    w.bottom = NPIXEL_Y - 1;
    return;
  }
  // Wider on the right by what the panels' texts need in the font.
  int left = w.centre_x - 315, right = w.centre_x + 314 + Einw_Panel_Extra_Width(), top = w.centre_y - 265,
      bottom = w.centre_y + 264;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // Check_Prop_Sheet_Frames gets the addresses and may change the frame, so the centre is worked
  // out again from the result with the same offsets, 315 and 265. The extra width is added on the
  // right only and does not enter the centre.
  w.centre_x = left + 315;
  w.centre_y = top + 265;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Verwaltung der Einwirkungen", 130, 1);
  w.left = left;
  w.top = top;
  w.right = right;
  w.bottom = bottom;
}

void add_command_buttons(void) {
  const Einw_Sheet_State& w = einw_sheet;
  const bool import = einw_editor_settings.import_callback != nullptr;
  // The states given here are final for the run where set_button_states does not set the code, as
  // for schemes, new actions, new imperfections and view options. The others are overwritten
  // before the first event.
  for (const Command_Button& b : command_buttons) {
    int initial = 1;
    switch (b.code) {
      case EINW_CODE_SCHEMES: initial = flag(EINW_ARG_NO_SCHEMES) ? -1 : 1; break;
      case EINW_CODE_NEW_EINW: initial = flag(EINW_ARG_NO_NEW_EINW) ? -1 : 1; break;
      case EINW_CODE_NEW_FOLDER: initial = flag(EINW_ARG_NO_NEW_FOLDERS) ? -1 : 1; break;
      case EINW_CODE_NEW_LOAD_CASE: initial = flag(EINW_ARG_NO_NEW_LOAD_CASES) ? -1 : 1; break;
      case EINW_CODE_NEW_IMPERFECTION:
        initial = flag(EINW_ARG_NO_NEW_IMPERFECTIONS) || load_structure.imperfection_types == 0 ? -1 : 1;
        break;
      case EINW_CODE_REMARKS: initial = -1; break;
      case EINW_CODE_VIEW_OPTIONS: initial = w.args.norm_count > 1 ? 1 : -1; break;
      case EINW_CODE_IMPORT:
        // continue acts on the loop, not on the switch: without an import callback the button is
        // not created at all, rather than shown locked.
        if (!import) continue;
        break;
      default: break;
    }
    intptr_t button = Add_Single_Button_to_PS(w.left + b.x, w.top + 38, initial, b.code, nullptr,
                                              Get_Einw_Button_Symbol(b.code), 0);
    Reset_Button_State(button, 1, b.tooltip);
    // The bound keeps codes without a slot from writing behind the end of button_of.
    if (b.code <= EINW_CODE_REMARKS) button_of[b.code] = button;
  }
}

// Leaves the sheet; the result for the code.
int leave(int code, Einw_Editor_Args* args) {
  Einw_Sheet_State& w = einw_sheet;
  // Takes over how far the user has moved the sheet, on cancel as well as on OK, so that the next
  // run in a window opens at that place.
  w.centre_x += w.dx;
  w.centre_y += w.dy;
  Check_Load_Case_Limit();
  Remove_Einw_Tree_Items(0);
  Undefine_Prop_Sheet();
  w.running = 0;
  // The selection goes back to the caller only on OK; after a cancel its ids stay as passed in.
  // args is null when the editor was started by Edit_Einw.
  if (code == EINW_CODE_OK && args) {
    args->einw_id = einw_editor_settings.selected_einw_id;
    args->load_case_id = einw_editor_settings.selected_load_case_id;
    args->imperfection_id = einw_editor_settings.selected_imperfection_id;
  }
  w.args.flags &= ~EINW_ARG_LOAD_CASES_NEED_EINW;
  // The host's lists need not outlive the run.
  w.args.norm_count = 6;
  w.args.norms = default_norms;
  w.args.superposition_count = 2;
  w.args.superpositions = default_superpositions;
  w.args.folder_kind_count = 3;
  w.args.folder_kinds = default_folder_kinds;
  w.delete_locked = 0;
  // The protection holds for one run only; -1 stands for no protected object, as in
  // Run_Einw_Editor.
  einw_editor_settings.protected_einw_id = -1;
  einw_editor_settings.protected_load_case_id = -1;
  einw_editor_settings.protected_imperfection_id = -1;
  Restore_Einw_Tree_Colours();
  for (intptr_t& b : button_of) b = 0;
  return code == EINW_CODE_OK ? 1 : 0;
}

// ---- deletion

// The next object's item shown with its panel, or else the action's, or
// else the intro panel.
template <class Node>
void show_after_delete(Node* next, void (*show)(Node*), Einw* einw) {
  // Needs the tree already rebuilt, since it reads the items of the objects. A next object without
  // an item counts as none, and the search passes on to the action.
  intptr_t tree = Get_Einw_Tree_View();
  if (next && next->tree_item) {
    showTreeViewElement(tree, next->tree_item, 1);
    show(next);
  } else if (einw && einw->tree_item) {
    showTreeViewElement(tree, einw->tree_item, 1);
    Show_Einw_Panel(einw);
  } else {
    Show_Einw_Intro_Panel();
  }
}

void rebuild_tree(void) {
  Build_Einw_Tree(0);
  if (intptr_t tree = Get_Einw_Tree_View()) redrawTreeView(tree);
}

// Each string becomes one line of the message. A null title leaves the title unset, and the symbol
// appears only for warnings.
bool ask(std::initializer_list<const char*> lines, const char* title, bool warning) {
  Init_Message();
  if (title) Set_Message_Title(title);
  if (warning) Set_Message_Symbol(2, 1, 5, 5);
  for (const char* line : lines) Fill_Message(line);
  return Answer_is_Yes(1) != 0;
}

void delete_einw(Einw* e) {
  Load_Structure& s = load_structure;
  if (!ask({"aktuelle Einwirkung löschen?"}, nullptr, false)) return;
  // The returned value is given back to pxBuff at the end, so a return added in between would have
  // to restore it too. The question comes before this, and a No leaves everything unchanged.
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  // The neighbour is read while e still exists: the following action, or the previous one if e is
  // the last, or null if it was the only one.
  Einw* next_current = e->next ? e->next : e->prev;
  Hide_Einw_Panel();
  // The load cases survive their action and become unassigned. The folder pointer must go as well,
  // because the action's folders are deleted next and it would otherwise point to freed memory.
  for (Load_Case* l = s.load_case_head; l; l = l->next)
    if (l->einw == e) {
      l->einw = nullptr;
      l->folder = nullptr;
    }
  Delete_Einw_Folders(e);
  Delete_Einw(e);
  s.einw_current = next_current;
  rebuild_tree();
  show_after_delete(next_current, Show_Einw_Panel, nullptr);
  pxBuff(kept);
}

void delete_folder(Load_Case_Folder* f) {
  Load_Structure& s = load_structure;
  if (!ask({"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner", "und Lastfälle löschen?"},
           nullptr, true))
    return;
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  Delete_Folder_Contents(f);
  // Chosen only after the contents are gone: subfolders are in the same list, so a neighbour
  // picked earlier could be one of those just deleted.
  Load_Case_Folder* next_current = f->next ? f->next : f->prev;
  Einw* einw = f->einw;
  Hide_Folder_Panel();
  Delete_Load_Case_Folder(f);
  s.folder_current = next_current;
  rebuild_tree();
  show_after_delete(next_current, Show_Folder_Panel, einw);
  pxBuff(kept);
}

void delete_load_case(Load_Case* l) {
  Load_Structure& s = load_structure;
  // The question looks at load_case_current, not at l; the two agree because
  // Delete_Current_Einw_Object passes exactly that pointer.
  if (!Confirm_Delete_Load_Case()) return;
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  Load_Case* next_current = l->next ? l->next : l->prev;
  // Read before the deletion, for the case that no load case remains in the list: the panel of the
  // action is then shown instead.
  Einw* einw = l->einw;
  Hide_Load_Case_Panel();
  Delete_Load_Case(l);
  s.load_case_current = next_current;
  rebuild_tree();
  show_after_delete(next_current, Show_Load_Case_Panel, einw);
  pxBuff(kept);
}

void delete_imperfection(Imperfection* i) {
  Load_Structure& s = load_structure;
  if (!ask({"aktuelle Imperfektion löschen?"}, nullptr, false)) return;
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  Imperfection* next_current = i->next ? i->next : i->prev;
  Hide_Imperfection_Panel();
  Delete_Imperfection(i);
  s.imperfection_current = next_current;
  rebuild_tree();
  // An imperfection has no action to fall back on, so after the last one the intro panel follows.
  show_after_delete(next_current, Show_Imperfection_Panel, nullptr);
  pxBuff(kept);
}

void delete_unassigned_load_cases(void) {
  Load_Structure& s = load_structure;
  int kept = pxBuff(-1);
  Remove_Einw_Tree_Items(1);
  for (Load_Case* l = s.load_case_head; l;) {
    // The successor is read first because l may be deleted in the next step.
    Load_Case* next = l->next;
    if (!l->einw) Delete_Load_Case(l);
    l = next;
  }
  rebuild_tree();
  Show_Einw_Intro_Panel();
  einw_sheet.unassigned_selected = 0;
  pxBuff(kept);
}

}  // namespace

// Returns the index in the list, or -1 for a null list, a count of zero or less, or a value not in
// it. The callers here test only the sign.
int Find_Allowed_Value(const int* list, int count, int value) {
  if (!list) return -1;
  for (int k = 0; k < count; ++k)
    if (list[k] == value) return k;
  return -1;
}

int Einw_Panel_Position(const Einw* einw) {
  if (!einw) return 0;
  return Get_Einw_Position(einw);
}

// Serves both the delete button and the key. The unassigned load cases come last, so they are
// deleted only when no single object is current.
void Delete_Current_Einw_Object(void) {
  const Load_Structure& s = load_structure;
  if (s.einw_current)
    delete_einw(s.einw_current);
  else if (s.folder_current)
    delete_folder(s.folder_current);
  else if (s.load_case_current)
    delete_load_case(s.load_case_current);
  else if (s.imperfection_current)
    delete_imperfection(s.imperfection_current);
  else if (einw_sheet.unassigned_selected)
    delete_unassigned_load_cases();
}

int Confirm_Delete_Load_Case(void) {
  const Load_Case* l = load_structure.load_case_current;
  // Without the callback the number of load images is unknown, so the question warns in general
  // terms. With it, a count of 0 gets a plain question and any other count the dialog below that
  // names it.
  if (!einw_editor_settings.load_image_callback)
    return ask({"aktuellen Lastfall löschen?", " ", "Wenn diesem Lastfall bereits", "Lastbilder zugeordnet sind,",
                "werden diese automatisch", "mitgelöscht!"},
               "Warnung", true);
  const int images = l ? l->load_images : 0;
  if (images == 0) return ask({"aktuellen Lastfall löschen?"}, "Nachfrage", false);

  // As wide as its lines need in the font; the lines, the picture and the
  // buttons centred.
  const char* const lines[3] = {"Beim Löschen eines Lastfalles", "werden die Lastbilder auto-",
                                "matisch mit gelöscht!"};
  // At least 239 pixels, or the widest line plus 24: a line of 230 gives 254 and the centre 127.
  // All positions below are counted from the centre, so they move along with the width.
  int width = 239;
  for (const char* line : lines) width = std::max(width, Get_Text_Width_in_Font(line, 0x1000) + 24);
  const int centre = width / 2;
  int left = 0, top = 0, right = 0, bottom = 0;
  Place_Dialog(&warning_centre, centre, 139, width, 278, &left, &top, &right, &bottom);
  int kept = pxBuff(-1);
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, "Warnung", 2, 1);
  pxDrawPartialTransparentDIB("del_lpic.bmp", 0, 0, -1, -1, left + centre - 103, top + 46, left + centre + 110,
                              top + 169, 201, -1, 255, 0, 0);
  // 48 bytes are enough for any int: even ten digits make a text of only 26 characters.
  char count_line[48];
  if (images == 1)
    std::snprintf(count_line, sizeof count_line, "ist noch ein Lastbild");
  else
    std::snprintf(count_line, sizeof count_line, "sind %d Lastbilder", images);
  const struct {
    int y;
    const char* text;
  } bold[] = {{133, "Dem Lastfall"}, {150, count_line}, {166, "zugeordnet!"}};
  for (const auto& line : bold) {
    Draw_Funny_Text_to_PS(left + centre - 54, top + line.y, line.text, 0x1000, 2);
    Draw_Funny_Text_to_PS(left + centre - 53, top + line.y, line.text, 0x1000, 2);
  }
  for (int k = 0; k < 3; ++k)
    Draw_Funny_Text_to_PS(left + centre - Get_Text_Width_in_Font(lines[k], 0x1000) / 2, top + 193 + 16 * k, lines[k],
                          0x1000, 2);
  Add_Single_Button_to_PS(left + centre - 33, top + 236, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(left + centre + 9, top + 236, 1, 2, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
  // The point lies 8 pixels right of and below the corner of the first button, the one that keeps
  // the load case.
  msStCu(left + centre - 25, top + 244);
  Activate_Prop_Sheet();
  pxBuff(kept);
  int dx = 0, dy = 0;
  // Called before the sheet runs and given addresses: dx and dy receive the displacement while it
  // is edited, so they must live until it is left. They are used only afterwards.
  Prop_Sheet_Displacement(&dx, &dy);
  int code = Edit_Prop_Sheet();
  Move_Dialog_Centre(&warning_centre, dx, dy);
  Undefine_Prop_Sheet();
  // Only the second button deletes; any other code that ends the dialog counts as No.
  return code == 2 ? 1 : 0;
}

int Edit_Einw(void) { return Run_Einw_Editor(nullptr); }

int Run_Einw_Editor(Einw_Editor_Args* args) {
  Einw_Sheet_State& w = einw_sheet;
  Load_Structure& s = load_structure;
  Einw_Editor_Settings& settings = einw_editor_settings;
  // The screen centre is used for the first run of the process only; later runs start from what
  // leave and define_sheet have stored.
  if (!w.centre_set) {
    w.centre_x = NPIXEL_X / 2;
    w.centre_y = NPIXEL_Y / 2;
    w.centre_set = 1;
  }

  // Must come before the first use of flag() and take_list. The struct is a copy, so replacing the
  // lists below leaves the caller's own struct unchanged.
  w.args = args ? *args : default_einw_editor_args;
  settings.selected_einw_id = w.args.einw_id;
  settings.selected_load_case_id = w.args.load_case_id;
  settings.selected_imperfection_id = w.args.imperfection_id;
  const bool protect = flag(EINW_ARG_PROTECTED_IDS);
  settings.protected_einw_id = protect ? w.args.protected_einw_id : -1;
  settings.protected_load_case_id = protect ? w.args.protected_load_case_id : -1;
  settings.protected_imperfection_id = protect ? w.args.protected_imperfection_id : -1;
  take_list(EINW_ARG_NORM_LIST, &w.args.norm_count, &w.args.norms, default_norms, 6);
  take_list(EINW_ARG_SUPERPOSITION_LIST, &w.args.superposition_count, &w.args.superpositions,
            default_superpositions, 2);
  take_list(EINW_ARG_FOLDER_KIND_LIST, &w.args.folder_kind_count, &w.args.folder_kinds, default_folder_kinds, 3);

  // Uses the list as settled by take_list. A norm that is not allowed is replaced in the load
  // structure itself: with {2, 3} allowed, norm 0 becomes 2, and an empty list gives -1.
  if (Find_Allowed_Value(w.args.norms, w.args.norm_count, s.norm_type) < 0)
    s.norm_type = w.args.norm_count > 0 ? w.args.norms[0] : -1;
  w.delete_locked = 0;
  w.unassigned_selected = 0;

  int kept = pxBuff(-1);
  define_sheet();
  w.running = 1;
  w.dx = w.dy = 0;
  Draw_Funny_Area_to_PS(4, w.left + 333, w.top + 71, w.left + 72 + Einw_Panel_X(547), w.top + 520, 0);
  // The strip behind the buttons ends at x = 585, just where the import button would begin, and
  // reaches on to the right edge only if there is one.
  pxDrawTransparentDIB("Einwbuts.bmp", w.left + 10, w.top + 38,
                       settings.import_callback ? w.right - 10 : w.left + 585, w.top + 70, 201, -1, 192, 192, 192);
  add_command_buttons();
  w.panel_x = w.left + 72;
  w.panel_y = w.top;
  Add_Einw_Panel_Controls(w.panel_x, w.panel_y);
  Add_Folder_Panel_Controls(w.panel_x, w.panel_y);
  Add_Load_Case_Panel_Controls(w.panel_x, w.panel_y);
  Add_Imperfection_Panel_Controls(w.panel_x, w.panel_y);

  Build_Einw_Tree(1);
  Place_Einw_Tree(w.left + 11, w.top + 71, w.left + 324, w.bottom - 10);
  Install_Einw_Tree_Colours();
  if (intptr_t tree = Get_Einw_Tree_View()) {
    activateTreeView(tree, Get_Einw_Tree_Descriptor());
    setTreeViewActivity(tree, 1);
  }
  Refresh_Load_Image_Counts();
  // Gives window events codes of their own, so that closing, moving, keys and the OK shortcut
  // arrive in the switch below like button presses.
  Set_Windows_Break_Button(EINW_CODE_CANCEL);
  Set_MoveButton_ReturnCode(EINW_CODE_MOVED);
  Set_KeyboardBreakEvent_to_PS(EINW_CODE_KEY);
  Set_ShortKeyOK_Returnvalue(EINW_CODE_OK);
  Activate_Prop_Sheet();
  pxBuff(kept);
  if (Count_Nchw() > 0) draw_verification_note(w.left, w.top);
  // Registers the addresses once: w.dx and w.dy are then current after each Edit_Prop_Sheet, which
  // the loop relies on for the panel origin and the tree.
  Prop_Sheet_Displacement(&w.dx, &w.dy);
  show_first_panel();
  // With no action at all there is nothing to select, so the wizard runs first. It gets the
  // argument flags beforehand.
  if (!s.einw_head) {
    Set_Load_Wizard_Editor_Flags(w.args.flags);
    Run_Load_Structuring_Wizard();
    Set_Einw_Class_Labels(0);
  }
  Set_Auto_Kled();

  for (;;) {
    set_button_states();
    int code = Edit_Prop_Sheet();
    // The sheet may have been moved while waiting, so the panel origin is brought up to date
    // before any handler uses it.
    w.panel_x = w.left + 72 + w.dx;
    w.panel_y = w.top + w.dy;
    // Codes from this base on belong to the tree and are passed to it whole. They are tested
    // before the switch, and the loop then goes on with fresh button states.
    if (code >= EINW_TREE_EVENT_BASE) {
      if (intptr_t tree = Get_Einw_Tree_View()) updateTreeView(tree, 0, 0, code);
      continue;
    }
    switch (code) {
      case EINW_CODE_SCHEMES: Edit_Saved_Load_Schemes(); break;
      case EINW_CODE_NEW_EINW: new_einw(); break;
      case EINW_CODE_NEW_LOAD_CASE: new_load_case(); break;
      case EINW_CODE_NEW_IMPERFECTION: new_imperfection(); break;
      case EINW_CODE_DELETE: Delete_Current_Einw_Object(); break;
      case EINW_CODE_RENUMBER: Renumber_Einw_Objects(); break;
      case EINW_CODE_NEW_FOLDER: new_folder(); break;
      case EINW_CODE_OVERVIEW: Show_Load_Case_Overview(); break;
      case EINW_CODE_CHECK: Show_Einw_Check_Sheet(); break;
      case EINW_CODE_CANCEL:
      // Cancel shares this exit; leave tells the two apart by the code, returning 1 for OK and 0
      // for cancel.
      case EINW_CODE_OK: return leave(code, args);
      case EINW_CODE_HELP: Helpview(settings.help_id); break;
      case EINW_CODE_IMPORT:
        if (settings.import_callback) import_load_cases();
        break;
      case EINW_CODE_GROUP_NAMES: Edit_Alt_Group_Names(); break;
      case EINW_CODE_MOVED:
        // The tree is placed in screen coordinates, so it has to be moved after the sheet. The
        // offsets 11, 71, 324 and -10 are those of Place_Einw_Tree above and must stay equal to
        // them.
        Move_Einw_Tree(w.left + w.dx + 11, w.top + w.dy + 71, w.left + w.dx + 324, w.bottom + w.dy - 10);
        break;
      case EINW_CODE_KEY: keyboard(); break;
      case EINW_CODE_VIEW_OPTIONS: Edit_Einw_View_Options(); break;
      case EINW_CODE_REMARKS: remarks(); break;
      default:
        // Codes in the panel range go to the panels; any other unknown code is ignored and the
        // loop waits again.
        if (code >= EINW_CODE_FIRST_PANEL && code <= EINW_CODE_LAST_PANEL) Handle_Einw_Panel_Event(code);
        break;
    }
  }
}
