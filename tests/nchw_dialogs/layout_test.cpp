// Layout of the verification editor's dialogs in the scripted mode at
// 1024 x 768: the generation dialog on each register and its take-over
// sheet, the sheets that create objects, the dialogs of user-defined rules
// and collectives and the collectives' overview, with no text over another
// or over a control, none leaving its sheet or cut.
#include <string>

#include "tests/nchw_dialogs/dialogs_fixture.h"
#include "test_support/layout_check.h"

using Layout = Dialogs;

namespace {
// The sheet on top, shown on the failure line with its title.
void check_top(const std::string& shown) {
  int x1, y1, x2, y2;
  std::string title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, &y1, &x2, &y2);
  layout_check::Expect_Good_Layout_All_Pages(shown + " «" + title + "»");
}
}  // namespace

TEST_F(Layout, GenerationDialogOnEveryRegisterAndItsTakeOver) {
  type->rule_mask = 15;
  type->limit_state_mask = 3;
  type->comb_type_mask = 7;
  Verification(type, 1, "Biegung Decke");
  script("button 5");
  for (int page : {101, 102, 103, 104}) {
    script("button " + std::to_string(page));
    step([page] { check_top("Generierung, Register " + std::to_string(page - 100)); });
  }
  script("button 101\nbutton 2");
  step([] { check_top("Übernahme"); });
  script("button 11\nbutton 3\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Layout, SheetsThatCreateObjects) {
  // Without verifications the settings sheet comes first: Break there.
  script("button 2\nbutton 1");
  step([] { check_top("Neuer Nachweis"); });
  script("button 12\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  Nchw* n = Verification(type, 1, "Biegung Decke");
  Rule(n, 1, "Grundkombination");
  for (const char* bar : {"2", "3"}) {
    script(tree_line(1) + "\nbutton " + bar);
    step([bar] { check_top(std::string("Neues Objekt ") + bar); });
    script("key Esc\nbutton 11");
    EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  }
}

TEST_F(Layout, UserDefinedRuleAndCollectiveDialogsAndTheOverview) {
  type->rule_mask = 63;
  type->limit_state_mask = 3;
  type->comb_type_mask = 7;
  Nchw* v = Verification(type, 1, "Biegung Decke");
  Extr* e = Rule(v, 1, "Eigene");
  step([] { check_top("Extremalbildungsvorschrift"); });
  script("button 30");
  Generate_Udef_Extr_Dialog(v, e);
  Lkom* k = Collective(v, 1, "LK", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
  step([] { check_top("Lastkollektiv"); });
  script("button 30");
  Generate_Udef_Lkom_Dialog(type, k);
  current_lkom = k;
  step([] { check_top("Übersicht der Lastkollektive"); });
  script("key Esc");
  Show_Lkom_Overview();
  current_lkom = nullptr;
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}
