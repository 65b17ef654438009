// The small sheets of the main sheet: renumbering and the names of the
// alternative groups; the note on existing verifications.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nachweise/nchw_model.h"
#include "tests/ui7/editor_fixture.h"

using Sheets = Editor;

TEST_F(Sheets, RenumberingFollowsTheTree) {
  Einw* g = action(5, "G");
  Einw* q = action(9, "Q", 2);
  Load_Case_Folder* outer = folder("aussen", g);
  Load_Case_Folder* inner = folder("innen", g, outer);
  Load_Case* free_g = load_case(40, "frei G", g);
  Load_Case* in_outer = load_case(30, "aussen", g, outer);
  Load_Case* in_inner = load_case(20, "innen", g, inner);
  Load_Case* of_q = load_case(10, "Q", q);
  Load_Case* without = load_case(1, "ohne", nullptr);
  Imperfection* i1 = imperfection(4, "I1", 2);
  Imperfection* i2 = imperfection(7, "I2");
  // The collective names "innen" and "Q" by their numbers.
  i1->lkom_count = 2;
  i1->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(2 * sizeof(Imperfection_Lkom_Entry)));
  i1->lkom[0] = {20, 1.0};
  i1->lkom[1] = {10, 0.5};
  // Centre of the sheet "Objekte neu durchnumerieren": left 355, top 268.
  script(tree_line(1) + "\nbutton 6\nexpect_sheet Objekte neu durchnumerieren\nbutton 1\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(g->number, 1);
  EXPECT_EQ(q->number, 2);
  EXPECT_EQ(in_inner->number, 1);  // the deepest folder first
  EXPECT_EQ(in_outer->number, 2);
  EXPECT_EQ(free_g->number, 3);
  EXPECT_EQ(of_q->number, 4);
  EXPECT_EQ(without->number, 5);
  EXPECT_EQ(i1->number, 1);
  EXPECT_EQ(i2->number, 2);
  EXPECT_EQ(i1->lkom[0].load_case_number, 1);
  EXPECT_EQ(i1->lkom[1].load_case_number, 4);
  // The load-case list ends sorted by number.
  std::vector<int> numbers;
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next) numbers.push_back(l->number);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Sheets, RenumberingOnlyTheTickedKinds) {
  Einw* g = action(5, "G");
  Load_Case* l = load_case(9, "LF", g);
  Imperfection* i = imperfection(3, "I");
  const int left = 512 - 157, top = 384 - 116;
  // Untick "Lastfälle" (the second box); cancel changes nothing at all.
  script("button 6\nbutton 2\nbutton 6\nclick " + xy(left + 109, top + 142 + 5) + "\nbutton 1\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(g->number, 1);
  EXPECT_EQ(l->number, 9);
  EXPECT_EQ(i->number, 1);
}

// A typed name is trimmed and cut only by the field; a name left as it was
// stays whole, however long (the wizard's own fill the record with blanks).
TEST_F(Sheets, GroupNamesAreTrimmedAndKeptWhole) {
  Set_Alt_Group_Name(0, "alt");
  const std::string wizard = std::string("unterschiedliche Windrichtungen") + std::string(10, ' ');
  const std::string longest(ALT_GROUP_NAME_LENGTH, 'x');
  Set_Alt_Group_Name(1, wizard.c_str());
  Set_Alt_Group_Name(5, longest.c_str());
  const int left = 512 - 193, top = 384 - 118;
  auto row = [&](int g) { return "click " + xy(left + 60, top + 43 + 6 + 16 * g); };
  // Row C: blanks around the name; row D: the 40 characters the field takes.
  script("button 14\nexpect_sheet Bezeichnungen der alternativen Gruppen\n" + row(2) + "\ntype   Wind links  \nkey Enter\n" +
         row(3) + "\ntype abcdefghijklmnopqrstuvwxyz0123456789ABCD\nkey Enter\nbutton 1\n");
  // Cancel leaves the names alone.
  script("button 14\n" + row(4) + "\ntype verworfen\nkey Enter\nbutton 2\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_STREQ(Get_Alt_Group_Name(0), "alt");
  EXPECT_EQ(Get_Alt_Group_Name(1), wizard);
  EXPECT_STREQ(Get_Alt_Group_Name(2), "Wind links");
  EXPECT_STREQ(Get_Alt_Group_Name(3), "abcdefghijklmnopqrstuvwxyz0123456789ABCD");
  EXPECT_STREQ(Get_Alt_Group_Name(4), "");
  EXPECT_EQ(Get_Alt_Group_Name(5), longest);
}

TEST_F(Sheets, TheGroupButtonsShowTheNames) {
  Set_Alt_Group_Name(1, "Wind");
  Einw* g = action(1, "G");
  load_case(1, "LF", g, nullptr, 2, 2);
  bool shown = false;
  auto look = [&] { shown = KAVTest_Text_Visible("B: Wind"); };
  script(tree_line(2));
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_TRUE(shown);
}

TEST_F(Sheets, ExistingVerificationsAreNoted) {
  Nchw* n = Create_Nchw();
  ASSERT_NE(n, nullptr);
  // The first panel draws over the note; the note is one of the sheet's
  // texts, shown again when the sheet is drawn anew.
  bool noted = false;
  auto look = [&] {
    Redraw_Prop_Sheet();
    noted = KAVTest_Text_Visible("Es sind bereits Nachweise definiert!");
  };
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  Free_All_Nchw();
  EXPECT_TRUE(noted);
}

TEST_F(Sheets, CheckAndOverviewOpenWithLoadCases) {
  Einw* g = action(1, "G");
  load_case(1, "LF", g);
  script("button 9\nkey Esc\nbutton 8\nkey Esc\nbutton 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  EXPECT_EQ(KAVTest_Pending(), 0);
}

TEST_F(Sheets, LoadingASavedSchemeShowsTheIntroPanelWithoutTheOldControls) {
  namespace fs = std::filesystem;
  const fs::path folder_path = fs::path(TORVA_BINARY_DIR) / "ui7_schemes";
  fs::remove_all(folder_path);
  fs::create_directories(folder_path);
  setenv("VEVU", folder_path.c_str(), 1);
  Einw* g = action(1, "Gespeichert");
  load_case(1, "LF", g);
  int number_field = 1;
  bool intro = false;
  auto look = [&] {
    KAVTest_Control c{};
    number_field = KAVTest_Find_Control(19, &c) == 0 ? c.state : 0;
    intro = KAVTest_Text_Visible("neue Einwirkung zu erzeugen.");
  };
  // "Import / Export" stands around the centre: left 357, top 256. Save the
  // structure, show the action, load the saved one (answering the warning).
  script("button 1\nclick " + xy(357 + 40, 256 + 190) + "\ntype Hochbau\nkey Enter\nbutton 101\n" + tree_line(1) +
         "\nbutton 1\nbutton 10002\nbutton 201\nkey Enter");
  during(&look);
  script("button 12");
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
  unsetenv("VEVU");
  fs::remove_all(folder_path);
  EXPECT_EQ(number_field, 0);
  EXPECT_TRUE(intro);
  ASSERT_EQ(load_structure.einw_count, 1);
  EXPECT_STREQ(load_structure.einw_head->name, "Gespeichert             ");
}
