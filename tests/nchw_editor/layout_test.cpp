// Layout of the verification editor in the scripted mode at 1024 x 768:
// the main sheet with the panel of every kind of object and the intro
// panel, and the sheets its bar opens, with no text over another or over a
// control, none leaving its sheet or cut; a closed sheet leaves the screen
// below it as it was.
#include <functional>
#include <string>
#include <vector>

#include "tests/nchw_editor/editor_fixture.h"
#include "test_support/layout_check.h"

using Steps = layout_check::Steps;

using Layout = NchwEditor;

TEST_F(Layout, MainSheetWithThePanelOfEveryObjectAndItsSheets) {
  Nchw* a = Verification(type, 1, "Biegung Decke");
  Rule(a, 1, "Grundkombination");
  Collective(a, 1, "LK Eigengewicht", {{1, 1.0, 1.35}, {2, 0.7, 1.5}});
  Generation(a, 1, "Generierung");
  Verification(type, 2, "Schub");
  nchw_host.remarks_enabled = 1;
  Steps s;
  s.check("Einführung", "");
  // Root, the verification, its rule, collective and generation rule, the
  // second verification.
  for (int line = 0; line < 6; ++line) {
    s.add(tree_line(line) + "\n");
    s.check("Zeile " + std::to_string(line), "");
  }
  s.add(tree_line(1) + "\n");
  s.nested("Einstellungen", "button 4\n", {}, "button 2\n");
  s.nested("Prüfung", "button 7\n", {}, "key Esc\n");
  s.nested("Neuer Nachweis", "button 1\n", {}, "key Esc\n");
  s.nested("Neue Regel", "button 2\n", {}, "key Esc\n");
  s.nested("Neues Lastkollektiv", "button 3\n", {}, "key Esc\n");
  s.nested("Generierung", "button 5\n", {}, "key Esc\n");
  s.nested("Bemerkungen", "button 14\n", {}, "key Esc\n");
  s.steps.push_back([] {
    nchw_host.remarks_enabled = 0;
    return std::string();
  });
  s.add("button 11\n");
  s.start();
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
}

TEST_F(Layout, NamesLongerThanTheTreeEndInDotsNotCutThroughALetter) {
  Nchw* a = Verification(type, 1, "Biegung Decke über dem Erdgeschoss, Achse A bis F");
  Rule(a, 12, "Grundkombination mit Wind West");
  Collective(a, 1, "LK Eigengewicht und Nutzlast 1", {{1, 1.0, 1.35}});
  Generation(a, 1, "Generierungsvorschrift 1234567");
  Steps s;
  s.check("Einführung", tree_line(1) + "\n");
  s.check("Nachweis", "");
  // Only the drawing is cut: the items keep the whole names.
  s.steps.push_back([] {
    const std::vector<std::string> lines = tree_texts();
    EXPECT_EQ(lines.size(), 5u);
    if (lines.size() > 1) {
      EXPECT_EQ(lines[1], "1: Biegung Decke über dem Erdgeschoss, Achse A bis F");
    }
    return std::string();
  });
  s.add("button 11\n");
  s.start();
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_TRUE(s.done());
}

TEST_F(Layout, FullScreenSheet) {
  Nchw* a = Verification(type, 1, "Biegung Decke");
  Rule(a, 1, "Grundkombination");
  Collective(a, 1, "LK Eigengewicht", {{1, 1.0, 1.35}});
  Nchw_Editor_Args args{};
  args.flags = NCHW_ARG_FULL_SCREEN;
  args.nchw_number = args.extr_number = args.lkom_number = args.gen_rule_number = -1;
  for (int& r : args.reserved) r = -1;
  Steps s;
  // Through the tree by the cursor keys: the verification, its rule, its
  // collective.
  s.check("Vollbild", "key Down\n");
  for (int k = 1; k <= 3; ++k) s.check("Vollbild, Zeile " + std::to_string(k), k < 3 ? "key Down\n" : "");
  s.add("button 11\n");
  s.start();
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_TRUE(s.done());
}
