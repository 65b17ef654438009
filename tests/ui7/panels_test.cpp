// The panels of the main sheet: actions, folders, load cases and
// imperfections, and the display options.
#include <string>
#include <vector>

#include "tests/ui7/editor_fixture.h"

namespace {

// States of the topmost sheet's controls with the code, in creation order.
std::vector<int> states_of(int code) {
  std::vector<int> states;
  int sheet = KAVTest_Sheet_Count() - 1;
  for (int k = 0; k < KAVTest_Control_Count(sheet); ++k) {
    KAVTest_Control c{};
    KAVTest_Get_Control(sheet, k, &c);
    if (c.code == code && (c.kind == KAVTEST_RADIO || c.kind == KAVTEST_CHECK || c.kind == KAVTEST_LIST ||
                           c.kind == KAVTEST_FLOAT || c.kind == KAVTEST_TEXT || c.kind == KAVTEST_COLUMN ||
                           c.kind == KAVTEST_BUTTON))
      states.push_back(c.state);
  }
  return states;
}

}  // namespace

class Panels : public Editor {
 protected:
  // Click on a radio button or check box whose box is at (x, y).
  static std::string box(int x, int y) { return panel(x + 5, y + 5); }
  // Opens the drop-down list at (x, y) and moves down (negative: up) steps.
  static std::string choose(int x, int y, int steps) {
    std::string s = panel(x + 10, y + 8);
    for (int k = 0; k < (steps < 0 ? -steps : steps); ++k) s += steps < 0 ? "\nkey Up" : "\nkey Down";
    return s + "\nkey Enter";
  }
};

TEST_F(Panels, ActionNumberAndNameFollowTheRules) {
  action(1, "Eigengewicht");
  action(2, "Wind", 2, 8);
  // A number of 0 is refused; 3 sorts the action behind "Wind"; an
  // apostrophe becomes a grave accent.
  script(tree_line(1) + "\n" + panel(280, 110) + "\ntype 0\nkey Enter\n" + panel(280, 110) +
         "\ntype 3\nkey Enter\n" + panel(350, 110) + "\ntype Eigen's Last\nkey Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  const Einw* head = load_structure.einw_head;
  EXPECT_STREQ(head->name, "Wind                    ");
  EXPECT_EQ(head->next->number, 3);
  EXPECT_STREQ(head->next->name, "Eigen`s Last            ");
}

TEST_F(Panels, CategoryTypeAndLoadDurationClass) {
  Set_Kled_Switch(1);
  Set_Fatigue_Switch(1);
  action(1, "Eigengewicht");
  Einw* snow = action(2, "Schnee", 2, 11);
  std::vector<int> types_variable, types_special, categories;
  auto look_variable = [&] { types_variable = states_of(22); };
  auto look_special = [&] {
    types_special = states_of(22);
    categories = states_of(21);
  };
  script(tree_line(2));
  during(&look_variable);
  // Type 7 (snow) with "auto": class 3; "auto" off, the list chooses 2.
  script(box(281, 349) + "\n" + box(331, 479) + "\n" + choose(384, 477, -1));
  // Category 6 brings the special-load message; "fatigue" off.
  script(box(281, 215) + "\nkey Enter");
  during(&look_special);
  script(box(281, 453) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(types_variable, std::vector<int>(11, 1));
  EXPECT_EQ(types_special, std::vector<int>(11, -1));
  EXPECT_EQ(categories, (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(snow->type, 7);
  EXPECT_EQ(snow->kled_auto, 0);
  EXPECT_EQ(snow->kled, 2);
  EXPECT_EQ(snow->category, 6);
  EXPECT_EQ(snow->fatigue, 0);
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("Sonderlasten sind der Untersuchung"), std::string::npos);
}

// The question marks beside the fatigue box and the load-duration class
// open their boxes: the imperfection panel's table lies over them, hidden
// with its columns, and takes no press.
TEST_F(Panels, TheQuestionMarksOpenTheirBoxes) {
  Set_Kled_Switch(1);
  Set_Fatigue_Switch(1);
  action(1, "Eigengewicht");
  bool fatigue = false, kled = false;
  auto look_fatigue = [&] { fatigue = KAVTest_Text_Visible("Ermüdungsrelevanz nach Eurocode 2"); };
  auto look_kled = [&] { kled = KAVTest_Text_Visible("Klasse der Lasteinwirkungsdauer"); };
  script(tree_line(1) + "\nbutton 33");
  during(&look_fatigue);
  script("key Enter\nbutton 38");
  during(&look_kled);
  script("key Enter\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(fatigue);
  EXPECT_TRUE(kled);
}

TEST_F(Panels, AutomaticClassFollowsTheSnowSetting) {
  Set_Kled_Switch(1);
  Einw* snow = action(1, "Schnee", 2, 11);
  Set_Nchw_Snow_Setting(1);
  script(tree_line(1) + "\n" + box(281, 349) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(snow->kled, 2);
  EXPECT_EQ(snow->kled_auto, 1);
}

TEST_F(Panels, DisplayOptionsChangeTheNormType) {
  Einw* q = action(1, "Nutzlast", 2, 1);
  std::vector<int> categories, types;
  auto look = [&] {
    categories = states_of(21);
    types = states_of(22);
  };
  // The list of the sheet "Darstellungsoptionen" stands at (27, 92) of it;
  // its second row is "Eurocode".
  const int left = 512 - 127, top = 384 - 95;
  script(tree_line(1) + "\nbutton 17\nexpect_sheet Darstellungsoptionen\nclick " + xy(left + 40, top + 92 + 3 + 13 + 5) +
         "\nbutton 1");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(load_structure.norm_type, 1);
  EXPECT_EQ(categories, (std::vector<int>{1, 1, -1, -1, -1, 1, -1}));
  EXPECT_EQ(types, (std::vector<int>{1, 1, 1, -1, -1, -1, 1, 1, -1, -1, 1}));
  EXPECT_STREQ(Get_Einw_Category_Label(3), " ");
  EXPECT_STREQ(Get_Einw_Type_Label(7), "Schneelasten");
  EXPECT_EQ(q->category, 2);
}

TEST_F(Panels, NormTypeFiveOffersOnlyTheBridgeCategories) {
  load_structure.norm_type = 5;
  action(1, "Eigengewicht");
  std::vector<int> categories, types;
  bool text = false;
  auto look = [&] {
    categories = states_of(21);
    types = states_of(22);
    text = KAVTest_Text_Visible("gesteuert.");
  };
  script(tree_line(1));
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(categories, (std::vector<int>{1, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(types, std::vector<int>(11, 0));
  EXPECT_TRUE(text);
}

TEST_F(Panels, FolderActionParentAndKind) {
  Einw* g = action(1, "G");
  Einw* q = action(2, "Q", 2);
  Load_Case_Folder* outer = folder("aussen", g);
  Load_Case_Folder* inner = folder("innen", g, outer);
  Load_Case* l = load_case(1, "LF", g, inner);
  // Tree: root, 1: G, aussen, innen, 1: LF, 2: Q.
  // The outer folder moves to Q with everything below it.
  script(tree_line(2) + "\n" + choose(272, 164, 1));
  // The inner folder becomes a top-level folder of Q ("kein Lastfallordner"
  // is the first entry): tree root, 1: G, 2: Q, aussen, innen, 1: LF.
  script(tree_line(4) + "\n" + choose(272, 210, -1));
  // Kind "allgemein alternativ", then "brückenbauspezifisch" with bridge type 2.
  script(choose(272, 300, 1) + "\n" + choose(272, 300, 1) + "\n" + choose(272, 350, 2) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(outer->einw, q);
  EXPECT_EQ(inner->einw, q);
  EXPECT_EQ(l->einw, q);
  EXPECT_EQ(inner->parent, nullptr);
  EXPECT_EQ(inner->kind, 2);
  EXPECT_EQ(inner->bridge_type, 2);
  EXPECT_EQ(einw_sheet.remembered_new_folder_kind, 2);
}

TEST_F(Panels, ParentListNeverOffersTheFolderOrItsDescendants) {
  Einw* g = action(1, "G");
  Load_Case_Folder* a = folder("A", g);
  Load_Case_Folder* b = folder("B", g, a);
  Load_Case_Folder* c = folder("C", g, b);
  Load_Case_Folder* d = folder("D", g);
  script(tree_line(2) + "\nbutton 12");  // the panel of A
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(a->seq, 0);
  EXPECT_EQ(b->seq, 0);
  EXPECT_EQ(c->seq, 0);
  EXPECT_EQ(d->seq, 1);
}

TEST_F(Panels, LoadCaseSuperpositionGroupsAndNoAction) {
  Einw* g = action(1, "G");
  Load_Case_Folder* f = folder("Ordner", g);
  Load_Case* l = load_case(1, "Wind", g);
  std::vector<int> groups_additive, groups_alternative;
  auto look_additive = [&] { groups_additive = states_of(35); };
  auto look_alternative = [&] { groups_alternative = states_of(35); };
  // Tree: root, 1: G, Ordner, 1: Wind.
  script(tree_line(3));
  during(&look_additive);
  script(choose(350, 257, 1));
  during(&look_alternative);
  // Group C; a new load case beside it takes superposition and group.
  script(box(276, 308 + 32) + "\nbutton 3\ntype Wind rechts\nkey Enter");
  // It loses its action: the warning, then it is listed without action.
  script(box(488, 145) + "\nkey Enter");
  // Back to the first: into the folder.
  script(tree_line(3) + "\n" + choose(272, 210, 1) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(groups_additive, std::vector<int>(10, -1));
  EXPECT_EQ(groups_alternative, std::vector<int>(10, 1));
  EXPECT_EQ(l->superposition, 2);
  EXPECT_EQ(l->alt_group, 3);
  EXPECT_EQ(l->folder, f);
  const Load_Case* n = load_structure.load_case_tail;
  EXPECT_STREQ(n->name, "Wind rechts             ");
  EXPECT_EQ(n->number, 2);
  EXPECT_EQ(n->superposition, 2);
  EXPECT_EQ(n->alt_group, 3);
  EXPECT_EQ(n->einw, nullptr);
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("Einwirkungszuordnung"), std::string::npos);
}

TEST_F(Panels, ImperfectionTypeHintAndLoadCollective) {
  einw_sheet.eigenwert_hint_shown = 0;
  Imperfection* imp = imperfection(1, "Vorverformung");
  std::vector<int> fields_manual, fields_eigen;
  auto look_manual = [&] { fields_manual = states_of(44); };
  auto look_eigen = [&] { fields_eigen = states_of(47); };
  // Tree: root, Imperfektionen, 1: Vorverformung.
  script(tree_line(2));
  during(&look_manual);
  script(box(458, 145) + "\nkey Enter");
  during(&look_eigen);
  // A row of the collective: load case 3, factor 0.8; the creep number.
  script(panel(430, 355) + "\ntype 3\nkey Enter\n" + panel(490, 355) + "\ntype 0,8\nkey Enter\n" + panel(490, 298) +
         "\ntype 1,75\nkey Enter");
  // Back to "manuell" and again "Eigenwert": the hint comes only once.
  script(box(383, 145) + "\n" + box(458, 145) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(fields_manual, std::vector<int>{-1});
  EXPECT_EQ(fields_eigen, (std::vector<int>{1, 1}));
  EXPECT_EQ(imp->type, 2);
  ASSERT_EQ(imp->lkom_count, 1);
  EXPECT_EQ(imp->lkom[0].load_case_number, 3);
  EXPECT_DOUBLE_EQ(imp->lkom[0].factor, 0.8);
  EXPECT_DOUBLE_EQ(imp->creep, 1.75);
  EXPECT_EQ(einw_sheet.eigenwert_hint_shown, 1);
}

TEST_F(Panels, HugeNumbersAreHeldAndShownMarked) {
  Einw* g = action(1, "G");
  Load_Case* l = load_case(1, "LF", g);
  Imperfection* imp = imperfection(1, "I", 2);
  bool marked = false, cut = true;
  auto look = [&] {
    marked = KAVTest_Text_Visible("*****");  // the eigenform's five places
    cut = KAVTest_Text_Visible("2147");      // what a cut field or cell would show
  };
  // Tree: root, 1: G, 1: LF, Imperfektionen, 1: I.
  script(tree_line(2) + "\n" + panel(280, 110) + "\ntype 123456789\nkey Enter\n" + tree_line(4) + "\n" +
         panel(480, 238) + "\ntype 1e12\nkey Enter\n" + panel(430, 355) + "\ntype 99999999999\nkey Enter\n" +
         panel(490, 355) + "\ntype 1\nkey Enter");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(l->number, 123456789);
  EXPECT_TRUE(marked);
  EXPECT_FALSE(cut);
  EXPECT_EQ(imp->eigenform, 2147483647);
  ASSERT_EQ(imp->lkom_count, 1);
  EXPECT_EQ(imp->lkom[0].load_case_number, 2147483647);
}

// A name leaves the quote bytes out, and its field shows it so; a remark,
// a text block in the file, keeps them.
TEST_F(Panels, TypedNamesLeaveTheQuoteBytesOutAndRemarksKeepThem) {
  Set_Remark_Switches(1, 0, 0, 0);
  Einw* g = action(1, "G");
  std::string field;
  bool typed_shown = true;
  auto look = [&] {
    KAVTest_Control c{};
    if (KAVTest_Find_Control(20, &c) == 0) field = c.text;
    typed_shown = KAVTest_Text_Visible("Last \xAE" "1");
  };
  // The remark sheet: 600 x 400 around the screen centre, its editor's
  // text from (257, 294), its confirming button the third.
  script(tree_line(1) + "\n" + panel(350, 110) + "\nkey Ctrl+A\ntype Last \xC2\xAB" "1\xC2\xBB\nkey Enter");
  during(&look);
  script("button 18\nclick " +
         xy(257, 294) + "\ntype Erste \xC2\xBB" "Zeile\xC2\xAB\nkey Enter\ntype zweite\nclick " +
         xy(217 + 470 + 80 + 18, 218 + 33) + "\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_STREQ(Trim_Blanks(g->name), "Last  1");
  EXPECT_EQ(field, g->name);
  EXPECT_FALSE(typed_shown);
  ASSERT_NE(g->remark, nullptr);
  EXPECT_NE(std::string(g->remark).find("Erste \xAFZeile\xAE\nzweite"), std::string::npos) << g->remark;
}
