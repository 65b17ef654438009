// The main sheet "Verwaltung der Nachweise": opening, the tree, the
// preselection from the arguments, keys, deletion and leaving.
#include "tests/nchw_editor/editor_fixture.h"

TEST_F(Editor, ShowsTheTreeAndLeavesWithOkOrCancel) {
  Nchw* a = Verification(type, 1, "Biegung Decke");
  Rule(a, 1, "Grundkombination");
  Collective(a, 1, "LK Eigengewicht");
  Generation(a, 1, "Generierung");
  Verification(type, 2, "Schub");
  std::vector<std::string> lines;
  bool intro = false;
  auto look = [&] {
    lines = tree_texts();
    intro = KAVTest_Text_Visible("neuen Nachweis zu erzeugen.") != 0;
    KAVTest_Write_PNG((std::string(TORVA_BINARY_DIR) + "/nchw_editor.png").c_str());
  };
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung Decke", "1: Grundkombination",
                                             "1: LK Eigengewicht", "1: Generierung", "2: Schub"}));
  EXPECT_TRUE(intro);
  EXPECT_EQ(nchw_tree_enabled, 0);

  script("button 8");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 0);
  script("close");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 0) << "the close box cancels";
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}
