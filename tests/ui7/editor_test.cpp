// The main sheet "Verwaltung der Einwirkungen": the command bar, the tree,
// deletion and leaving.
#include <climits>
#include <string>
#include <vector>

#include "actions/einw_queries.h"
#include "actions/load_wizard_panels.h"
#include "test_support/small_stack.h"
#include "tests/ui7/editor_fixture.h"

namespace {

// The texts of the tree's items, line by line as the tree shows them.
std::vector<std::string> tree_texts() {
  std::vector<std::string> lines;
  intptr_t tree = Get_Einw_Tree_View();
  for (int k = 0; intptr_t element = getTreeViewElementAtPosition(tree, k); ++k) {
    TreeView_Selection keep{};
    int had = getTreeViewSelection(tree, &keep);
    TreeView_Selection s{nullptr, element, 0};
    setTreeViewSelection(tree, &s);
    getTreeViewSelection(tree, &s);
    lines.push_back(s.item->text);
    if (had)
      setTreeViewSelection(tree, &keep);
    else
      clearTreeViewSelection(tree);
  }
  return lines;
}

std::string selected_text() {
  TreeView_Selection s{};
  if (!getTreeViewSelection(Get_Einw_Tree_View(), &s) || !s.item) return "";
  return s.item->text;
}

int states_of_button(int code) {
  KAVTest_Control c{};
  return KAVTest_Find_Control(code, &c) == 0 ? c.state : 0;
}

}  // namespace

TEST_F(Editor, BuildsAStructureThroughTheCommandBarAndLeavesWithOk) {
  std::vector<std::string> lines;
  std::string selected;
  auto look = [&] {
    lines = tree_texts();
    selected = selected_text();
  };
  // New action, its name typed at once; a folder in it; a load case in the
  // folder; each name field is ready to be overtyped.
  script("button 2\ntype Eigengewicht\nkey Enter\nbutton 7\ntype Decke\nkey Enter\nbutton 3\ntype Ausbau\nkey Enter");
  during(&look);
  script("button 12");
  Einw_Editor_Args args = default_einw_editor_args;
  EXPECT_EQ(Run_Einw_Editor(&args), 1);

  EXPECT_EQ(lines, (std::vector<std::string>{"Gesamte Belastung", "1: Eigengewicht", "Decke", "1: Ausbau"}));
  EXPECT_EQ(selected, "1: Ausbau");
  const Load_Structure& s = load_structure;
  ASSERT_EQ(s.einw_count, 1);
  ASSERT_EQ(s.folder_count, 1);
  ASSERT_EQ(s.load_case_count, 1);
  const Einw* e = s.einw_head;
  EXPECT_STREQ(e->name, "Eigengewicht            ");
  EXPECT_EQ(e->id, 1);
  EXPECT_EQ(e->number, 1);
  EXPECT_EQ(e->category, 1);  // the only action is permanent
  EXPECT_EQ(e->type, 11);
  const Load_Case_Folder* f = s.folder_head;
  EXPECT_STREQ(f->name, "Decke                          ");
  EXPECT_EQ(f->einw, e);
  EXPECT_EQ(f->parent, nullptr);
  const Load_Case* l = s.load_case_head;
  EXPECT_STREQ(l->name, "Ausbau                  ");
  EXPECT_EQ(l->folder, f);
  EXPECT_EQ(l->einw, e);
  EXPECT_EQ(l->number, 1);
  EXPECT_EQ(l->superposition, 1);
  // The selection goes back to the host.
  EXPECT_EQ(args.einw_id, 1);
  EXPECT_EQ(args.load_case_id, 1);
  EXPECT_EQ(args.imperfection_id, -1);
  // Leaving removes the items; the tree view stays.
  EXPECT_EQ(e->tree_item, 0);
  EXPECT_NE(Get_Einw_Tree_View(), 0);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Editor, CancelReturnsZeroAndLeavesTheArgumentsAlone) {
  Einw* g = action(1, "Eigengewicht");
  imperfection(1, "Schiefstellung");
  load_case(1, "Eigenlast", g);
  Einw_Editor_Args args = default_einw_editor_args;
  args.einw_id = 1;
  // The imperfection is line 4 (root, action, load case, group node).
  script(tree_line(4) + "\nbutton 2\nkey Enter\nbutton 10");
  EXPECT_EQ(Run_Einw_Editor(&args), 0);
  EXPECT_EQ(load_structure.einw_count, 2);  // not undone
  EXPECT_EQ(args.einw_id, 1);
  EXPECT_EQ(args.imperfection_id, -1);
  // The second action is variable and takes the next number.
  EXPECT_EQ(load_structure.einw_tail->category, 2);
  EXPECT_EQ(load_structure.einw_tail->number, 2);
  // Esc (the close box's code) cancels as well; OK with an imperfection shown
  // hands back only its id.
  script(tree_line(5) + "\nkey Esc");
  EXPECT_EQ(Run_Einw_Editor(&args), 0);
  args = default_einw_editor_args;
  args.imperfection_id = 1;
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(args.einw_id, -1);
  EXPECT_EQ(args.load_case_id, -1);
  EXPECT_EQ(args.imperfection_id, 1);
}

namespace {
int images_of_first = 0;
int load_images(int id) { return id == 1 ? images_of_first : 0; }
int imports = 0;
void import_one(void) {
  ++imports;
  Add_Host_Load_Case(0, "importiert", 0);
}
}  // namespace

TEST_F(Editor, DeletingAsksAndRemoves) {
  Einw* g = action(1, "G");
  Einw* q = action(2, "Q", 2);
  Load_Case_Folder* f = folder("Ordner", q);
  load_case(1, "LF 1", g);
  load_case(2, "LF 2", g);
  load_case(3, "im Ordner", q, f);
  load_case(4, "frei", q);
  const Load_Case* after_load_case = nullptr;
  const Einw* after_einw = nullptr;
  auto look_load_case = [&] { after_load_case = load_structure.load_case_current; };
  auto look_einw = [&] { after_einw = load_structure.einw_current; };
  // Tree: root, 1: G, 1: LF 1, 2: LF 2, 2: Q, Ordner, 3: im Ordner, 4: frei.
  // The load case: declined, then deleted; its successor is shown.
  script(tree_line(2) + "\nbutton 5\nkey Esc\nbutton 5\nkey Enter");
  during(&look_load_case);
  // The action Q: its folder goes, the folder's load cases are moved out;
  // its load cases lose their action. The action before it is shown.
  script(tree_line(3) + "\nbutton 5\nkey Enter");
  during(&look_einw);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  ASSERT_NE(after_load_case, nullptr);
  EXPECT_EQ(after_load_case->number, 2);
  EXPECT_EQ(after_einw, g);
  EXPECT_EQ(load_structure.einw_count, 1);
  EXPECT_EQ(load_structure.folder_count, 0);
  ASSERT_EQ(load_structure.load_case_count, 3);
  const Load_Case* l = load_structure.load_case_head;
  EXPECT_STREQ(l->name, "LF 2                    ");
  EXPECT_EQ(l->einw, g);
  for (l = l->next; l; l = l->next) {
    EXPECT_EQ(l->einw, nullptr);
    EXPECT_EQ(l->folder, nullptr);
  }
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("aktuelle Einwirkung löschen?"), std::string::npos);
}

TEST_F(Editor, DeletingTheOnlyActionShowsTheIntroPanel) {
  Einw* g = action(1, "G");
  load_case(1, "LF", g);
  bool intro = false;
  auto look = [&] { intro = KAVTest_Text_Visible("neue Einwirkung zu erzeugen."); };
  script(tree_line(1) + "\nkey Delete\nkey Enter");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(intro);
  EXPECT_EQ(load_structure.einw_count, 0);
  ASSERT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.load_case_head->einw, nullptr);
}

TEST_F(Editor, DeletingAFolderTakesItsSubfoldersAndLoadCases) {
  Einw* g = action(1, "G");
  Load_Case_Folder* outer = folder("aussen", g);
  Load_Case_Folder* inner = folder("innen", g, outer);
  load_case(1, "innen LF", g, inner);
  load_case(2, "aussen LF", g, outer);
  load_case(3, "frei", g);
  script(tree_line(2) + "\nbutton 5\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(load_structure.folder_count, 0);
  ASSERT_EQ(load_structure.load_case_count, 1);
  EXPECT_STREQ(load_structure.load_case_head->name, "frei                    ");
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("und Lastfälle löschen?"), std::string::npos);
}

TEST_F(Editor, LoadImagesAreNamedBeforeTheLoadCaseGoes) {
  Einw* g = action(1, "G");
  load_case(1, "mit Bildern", g);
  Set_Load_Image_Count_Callback(load_images);
  bool three = false, one = false;
  auto look_three = [&] { three = KAVTest_Text_Visible("sind 3 Lastbilder"); };
  auto look_one = [&] { one = KAVTest_Text_Visible("ist noch ein Lastbild"); };
  images_of_first = 3;
  // The first button of the warning keeps the load case.
  script(tree_line(2) + "\nbutton 5\nexpect_sheet Warnung");
  during(&look_three);
  script("button 1\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(load_structure.load_case_count, 1);
  images_of_first = 1;
  script(tree_line(2) + "\nbutton 5");
  during(&look_one);
  script("button 2\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(load_structure.load_case_count, 0);
  EXPECT_TRUE(three);
  EXPECT_TRUE(one);
}

TEST_F(Editor, TheGroupWithoutActionIsDeletedWithoutAQuestion) {
  Einw* g = action(1, "G");
  load_case(1, "behalten", g);
  load_case(2, "ohne 1", nullptr);
  load_case(3, "ohne 2", nullptr);
  // Tree: root, 1: G, 1: behalten, Lastfälle ohne Nachweis, ...
  script(tree_line(3) + "\nbutton 5\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  ASSERT_EQ(load_structure.load_case_count, 1);
  EXPECT_STREQ(load_structure.load_case_head->name, "behalten                ");
}

TEST_F(Editor, ProtectedObjectsAndTheDeleteKey) {
  Einw* g = action(1, "G");
  load_case(1, "geschützt", g);
  load_case(2, "frei", g);
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_PROTECTED_IDS;
  args.protected_load_case_id = 1;
  int locked = 0, unlocked = 0;
  auto look_locked = [&] { locked = states_of_button(EINW_CODE_DELETE); };
  auto look_unlocked = [&] { unlocked = states_of_button(EINW_CODE_DELETE); };
  script(tree_line(2));
  during(&look_locked);
  // The Delete key does nothing on it; Down goes to the next load case,
  // whose Delete key asks and deletes.
  script("key Delete\nkey Down");
  during(&look_unlocked);
  script("key Delete\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(locked, -1);
  EXPECT_EQ(unlocked, 1);
  ASSERT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.load_case_head->id, 1);
  EXPECT_EQ(einw_editor_settings.protected_load_case_id, -1);  // only for the run
}

TEST_F(Editor, LoadCasesNeedAnActionWithFlag0x80) {
  Einw* g = action(1, "G");
  Load_Case_Folder* f = folder("Ordner", g);
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_LOAD_CASES_NEED_EINW;
  int at_start = 0, on_folder = 0;
  auto look_start = [&] { at_start = states_of_button(EINW_CODE_NEW_LOAD_CASE); };
  auto look_folder = [&] { on_folder = states_of_button(EINW_CODE_NEW_LOAD_CASE); };
  during(&look_start);
  script(tree_line(2));
  during(&look_folder);
  script("button 3\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(at_start, -1);
  EXPECT_EQ(on_folder, 1);
  ASSERT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.load_case_head->folder, f);
  EXPECT_EQ(load_structure.load_case_head->einw, g);
}

TEST_F(Editor, NewObjectsFollowTheArgumentsAndTheNormType) {
  Einw* g = action(2, "G");
  action(7, "Q", 2);
  static int superpositions[] = {1};
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_SUPERPOSITION_LIST;
  args.superposition_count = 1;
  args.superpositions = superpositions;
  einw_sheet.remembered_new_superposition = 2;
  einw_sheet.remembered_new_alt_group = 4;
  einw_sheet.remembered_new_folder_kind = 1;
  load_structure.norm_type = 5;
  // Nothing selected: a new folder goes to the first action and is
  // bridge-specific under norm type 5; a new action takes the next number
  // after the highest; a new load case has no action.
  script("button 7\nkey Enter\nbutton 2\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(args.einw_id, 3);  // the new action was selected last
  args.einw_id = -1;
  script("button 3\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  const Load_Case* l = load_structure.load_case_head;
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->einw, nullptr);
  EXPECT_EQ(l->superposition, 1);
  EXPECT_EQ(l->alt_group, 1);
  EXPECT_EQ(einw_sheet.remembered_new_superposition, 1);
  EXPECT_EQ(einw_sheet.remembered_new_alt_group, 1);
  ASSERT_NE(load_structure.folder_head, nullptr);
  EXPECT_EQ(load_structure.folder_head->einw, g);
  EXPECT_EQ(load_structure.folder_head->kind, 2);
  EXPECT_EQ(load_structure.einw_tail->number, 8);
}

TEST_F(Editor, FullScreenSheetSitsThirtyPixelsHigher) {
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_FULL_SCREEN;
  KAVTest_Control button{};
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  auto look = [&] {
    KAVTest_Find_Control(EINW_CODE_NEW_EINW, &button);
    KAVTest_Sheet_Title(0, &x1, &y1, &x2, &y2);
  };
  during(&look);
  script("button 10");
  EXPECT_EQ(Run_Einw_Editor(&args), 0);
  EXPECT_EQ(x1, 0);
  EXPECT_EQ(y1, 0);
  EXPECT_EQ(x2, 1023);
  EXPECT_EQ(y2, 767);
  EXPECT_EQ(button.x1, 47);
  EXPECT_EQ(button.y1, 8);
  EXPECT_EQ(Get_Einw_Tree_Descriptor()->y1, 41);
}

TEST_F(Editor, ImportCallbackButtonRebuildsTheTree) {
  action(1, "G");
  Set_Load_Case_Import_Callback(import_one);
  imports = 0;
  bool shown = false;
  auto look = [&] { shown = KAVTest_Text_Visible("1: importiert"); };
  script("button 13");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(imports, 1);
  EXPECT_TRUE(shown);
}

// After the host's import the tree selects the object whose panel is shown,
// also a folder (the remembered ids name only its action).
TEST_F(Editor, AfterAnImportTheTreeSelectsTheShownObject) {
  Einw* g = action(1, "G");
  folder("Decken", g);
  Set_Load_Case_Import_Callback(import_one);
  std::string selected;
  const Load_Case_Folder* shown = nullptr;
  auto look = [&] {
    selected = selected_text();
    shown = load_structure.folder_current;
  };
  // Tree: root, 1: G, Decken.
  script(tree_line(2) + "\nbutton 13");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(shown, load_structure.folder_head);
  EXPECT_EQ(selected, "Decken");
}

// At the top of the id range the command bar makes no new object: a
// message, and no id given twice.
TEST_F(Editor, NoNewObjectWithoutAnIdLeft) {
  Einw* g = action(1, "G");
  load_case(1, "LF", g);
  imperfection(1, "I");
  load_structure.einw_last_id = load_structure.load_case_last_id = load_structure.imperfection_last_id = INT_MAX;
  std::vector<std::string> messages;
  auto look = [&] { messages.push_back(KAVTest_Last_Message()); };
  script(tree_line(1) + "\nbutton 2\nkey Enter");
  during(&look);
  script("button 3\nkey Enter");
  during(&look);
  script("button 4\nkey Enter");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(load_structure.einw_count, 1);
  EXPECT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.imperfection_count, 1);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Einwirkung kann nicht erzeugt werden\n(alle Kennungen sind vergeben)\n",
                          "Lastfall kann nicht erzeugt werden\n(alle Kennungen sind vergeben)\n",
                          "Imperfektion kann nicht erzeugt werden\n(alle Kennungen sind vergeben)\n"}));
  EXPECT_EQ(load_structure.einw_last_id, INT_MAX);
}

// A chain of 200,000 folders, each inside the one before, opens in the
// editor and shows its top folder on a stack of 1 MB.
TEST_F(Editor, AChainDeeperThanAStackOpens) {
  constexpr int depth = 200000;
  Einw* g = action(1, "G");
  Load_Case_Folder* top = folder("oben", g);
  Load_Case_Folder* f = top;
  for (int k = 1; k < depth; ++k) f = folder("tiefer", g, f);
  Load_Case* deepest = load_case(1, "ganz unten", g, f);
  const Load_Case_Folder* shown = nullptr;
  intptr_t deepest_item = 0;
  auto look = [&] {
    shown = load_structure.folder_current;
    deepest_item = deepest->tree_item;
  };
  int result = -1;
  auto run = [&] {
    // Tree: root, 1: G, oben.
    script(tree_line(2));
    during(&look);
    script("button 12");
    result = Run_Einw_Editor(nullptr);
  };
  ASSERT_TRUE(Run_On_Small_Stack(1 << 20, run));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(shown, top);
  EXPECT_NE(deepest_item, 0);  // the whole chain has its items
}

TEST_F(Editor, OpeningAndClosingAnActionIsKept) {
  Einw* g = action(1, "G");
  load_case(1, "LF", g);
  bool hidden = true;
  auto look = [&] { hidden = !KAVTest_Text_Visible("1: LF"); };
  script(tree_mark(1, 1));
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(g->tree_state, 0);
  // The next run shows it closed; opening it again gives 2.
  hidden = false;
  during(&look);
  script(tree_mark(1, 1) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(g->tree_state, 2);
}

TEST_F(Editor, RemarksOfTheCurrentObject) {
  Set_Remark_Switches(1, 0, 0, 0);
  action(3, "Wind");
  int without = 0, with = 0;
  auto look_without = [&] { without = states_of_button(EINW_CODE_REMARKS); };
  auto look_with = [&] { with = states_of_button(EINW_CODE_REMARKS); };
  during(&look_without);
  script(tree_line(1));
  during(&look_with);
  script("button 18\nexpect_sheet Anmerkungen zur Einwirkung 3: Wind\nkey Esc\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(without, -1);
  EXPECT_EQ(with, 1);
}

TEST_F(Editor, AnEmptyStructureOffersTheNewObjectButtons) {
  std::vector<int> states;
  auto look = [&] {
    for (int code : {EINW_CODE_NEW_EINW, EINW_CODE_NEW_FOLDER, EINW_CODE_NEW_LOAD_CASE, EINW_CODE_NEW_IMPERFECTION,
                     EINW_CODE_DELETE, EINW_CODE_OVERVIEW, EINW_CODE_RENUMBER, EINW_CODE_VIEW_OPTIONS})
      states.push_back(states_of_button(code));
  };
  during(&look);
  // A new folder without any action is refused with a message.
  script("button 7\nkey Enter\nbutton 12");
  EXPECT_EQ(Edit_Einw(), 1);
  EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 1, -1, -1, -1, 1}));
  EXPECT_EQ(load_structure.folder_count, 0);
  EXPECT_STREQ(KAVTest_Last_Message(), "Erzeugen Sie bitte zunächst eine Einwirkung\n");
  // Without allowed imperfection types, or with one norm type only, their
  // buttons are inactive.
  load_structure.imperfection_types = 0;
  static int one_norm[] = {2};
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_NORM_LIST;
  args.norm_count = 1;
  args.norms = one_norm;
  states.clear();
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_EQ(states[3], -1);
  EXPECT_EQ(states[7], -1);
  EXPECT_EQ(load_structure.norm_type, 2);  // the norm type becomes an allowed one
}

TEST_F(Editor, CursorKeysWalkTheTree) {
  Einw* g = action(1, "G");
  Load_Case* l = load_case(1, "LF", g);
  const Load_Case* down = nullptr;
  const Einw* up = nullptr;
  auto look_down = [&] { down = load_structure.load_case_current; };
  auto look_up = [&] { up = load_structure.einw_current; };
  script(tree_line(1) + "\nkey Down");
  during(&look_down);
  // Up twice: the action, then the root, which changes nothing.
  script("key Up\nkey Up");
  during(&look_up);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(down, l);
  EXPECT_EQ(up, g);
}

TEST_F(Editor, TheTreeAndThePanelsFollowAMovedSheet) {
  Einw* g = action(1, "G");
  load_case(1, "LF", g);
  int tree_left = 0, tree_top = 0, panel_x = 0;
  const Load_Case* chosen = nullptr;
  auto look = [&] {
    tree_left = Get_Einw_Tree_Descriptor()->x1;
    tree_top = Get_Einw_Tree_Descriptor()->y1;
    panel_x = einw_sheet.panel_x;
    chosen = load_structure.load_case_current;
  };
  // Dragged by the title bar 40 pixels left (its right edge is near the
  // screen's) and 20 down; then the load case's line where it is now.
  script("press " + xy(LEFT + 100, TOP + 12) + "\nmove " + xy(LEFT + 60, TOP + 32) + "\nrelease " +
         xy(LEFT + 60, TOP + 32) + "\nclick " + xy(TREE_X - 40 + 160, TREE_Y + 20 + 3 + 40 + 9));
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(tree_left, TREE_X - 40);
  EXPECT_EQ(tree_top, TREE_Y + 20);
  EXPECT_EQ(panel_x, A - 40);
  EXPECT_NE(chosen, nullptr);
  // The next run opens where the sheet was left.
  EXPECT_EQ(einw_sheet.centre_x, 512 - 40);
  EXPECT_EQ(einw_sheet.centre_y, 384 + 20);
}

TEST_F(Editor, LeavingWarnsOfTooManyLoadCases) {
  Set_Load_Case_Limit_And_Program_Name(1, "Rahmen");
  Einw* g = action(1, "G");
  load_case(1, "LF 1", g);
  load_case(2, "LF 2", g);
  script("button 12\nkey Enter");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("Rahmen"), std::string::npos) << KAVTest_Last_Message();
}

TEST_F(Editor, TheWizardOpensOnAnEmptyStructure) {
  int flags[LOAD_SCHEME_SLOTS] = {1};
  Set_Load_Scheme_Flags(flags, 0, LOAD_SCHEME_SLOTS);
  // Cancelled on its first page: the sheet stays on the intro panel.
  bool intro = false;
  auto look = [&] { intro = KAVTest_Text_Visible("neue Einwirkung zu erzeugen."); };
  script("expect_sheet Assistent zur Laststrukturierung\nbutton 1");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(intro);
  EXPECT_EQ(load_structure.einw_count, 0);
  // "weiter", two permanent load cases and one of residential rooms,
  // "fertig": the tree shows what the generator made.
  std::vector<std::string> lines;
  auto look_tree = [&] { lines = tree_texts(); };
  const int area_x = 512 - Wizard_X(166) + Wizard_X(24), area_y = 174 + 53;
  script("button 2\nclick " + xy(area_x + Wizard_X(16) + 4, area_y + 66 - 4) +
         "\ntype 2\nkey Enter\ntype 1\nkey Enter\nbutton 2");
  during(&look_tree);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_GT(load_structure.einw_count, 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Gesamte Belastung");
  EXPECT_EQ(static_cast<int>(lines.size()), 1 + load_structure.einw_count + load_structure.load_case_count +
                                                 load_structure.folder_count +
                                                 (load_structure.imperfection_count ? 1 + load_structure.imperfection_count : 0));
}

namespace {
int removed_id = 0;
void remove_one(void) { Remove_Host_Load_Case(removed_id, 0); }
}  // namespace

TEST_F(Editor, AnImportThatRemovesTheShownLoadCaseShowsItsAction) {
  Einw* g = action(1, "G");
  Load_Case* l = load_case(1, "LF", g);
  Load_Case* loose = load_case(2, "ohne", nullptr);
  Set_Load_Case_Import_Callback(remove_one);
  const Einw* shown = nullptr;
  bool intro = false, stale = true;
  auto look_einw = [&] { shown = load_structure.einw_current; };
  auto look_intro = [&] {
    intro = KAVTest_Text_Visible("neue Einwirkung zu erzeugen.");
    stale = KAVTest_Text_Visible("Lastfall   (Nummer und Bezeichnung)");
  };
  auto next = [&] { removed_id = loose->id; };
  removed_id = l->id;
  // Tree: root, 1: G, 1: LF, Lastfälle ohne Nachweis, 2: ohne.
  script(tree_line(2) + "\nbutton 13");
  during(&look_einw);
  during(&next);
  // The load case without action (now on line 3): after it goes, the intro
  // panel.
  script(tree_line(3) + "\nbutton 13");
  during(&look_intro);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(shown, g);
  EXPECT_TRUE(intro);
  EXPECT_FALSE(stale);
  EXPECT_EQ(load_structure.load_case_count, 0);
}
