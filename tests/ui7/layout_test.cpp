// Layout of the actions editor in the scripted mode at 1024 x 768: the
// main sheet with the panel of every kind of object and the intro panel,
// its small sheets and the wizard, with no text over another or over a
// control, none leaving its sheet or cut; a closed sheet leaves the screen
// below it as it was.
#include <functional>
#include <string>
#include <vector>

#include "tests/ui7/editor_fixture.h"
#include "test_support/layout_check.h"

using Layout = Editor;

using Steps = layout_check::Steps;

TEST_F(Layout, MainSheetWithThePanelOfEveryObject) {
  Einw* g = action(1, "Eigengewicht");
  Einw* q = action(2, "Nutzlast Kategorie A", 2, 11);
  Load_Case_Folder* f = folder("Decken", g);
  load_case(1, "Eigenlast Decke", g, f);
  load_case(2, "Nutzlast", q, nullptr, 2, 2);
  imperfection(1, "Schiefstellung");
  // Group names as long as their field takes: the group buttons show them
  // whole.
  for (int g = 0; g < ALT_GROUP_COUNT; ++g)
    Set_Alt_Group_Name(g, (std::string(1, static_cast<char>('a' + g)) + std::string(39, 'W')).c_str());
  Steps s;
  // Root, actions, folder, load cases, the imperfections' node and one.
  for (int line = 0; line < 8; ++line) {
    s.add(tree_line(line) + "\n");
    s.check("Zeile " + std::to_string(line), "");
  }
  s.nested("Objekte neu durchnumerieren", "button 6\n", {}, "button 2\n");
  s.nested("Bezeichnungen der alternativen Gruppen", "button 14\n", {}, "button 2\n");
  s.nested("Übersicht", "button 8\n", {}, "key Esc\n");
  s.nested("Prüfung", "button 9\n", {}, "key Esc\n");
  s.nested("Darstellung", "button 17\n", {}, "button 2\n");
  // The sheet reopens on the tab it was left on: back to the first.
  s.nested("Speichern und Laden", "button 1\n", {"button 10002\n", "button 10003\n", "button 10004\n"},
           "button 10001\nkey Esc\n");
  s.add("button 12\n");
  s.start();
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
}

namespace {
int three_images(int) { return 3; }
}  // namespace

TEST_F(Layout, FullScreenSheetAndTheWarningOfLoadImages) {
  Einw* g = action(1, "Eigengewicht");
  load_case(1, "mit Bildern", g);
  imperfection(1, "Schiefstellung");
  Set_Load_Image_Count_Callback(three_images);
  Einw_Editor_Args args = default_einw_editor_args;
  args.flags = EINW_ARG_FULL_SCREEN;
  // The full screen's tree stands at (11, 41).
  auto line = [](int k) { return "click " + xy(11 + 160, 41 + 3 + 20 * k + 9) + "\n"; };
  Steps s;
  for (int k = 0; k < 5; ++k) {
    s.add(line(k));
    s.check("Vollbild, Zeile " + std::to_string(k), "");
  }
  s.add(line(2));
  s.nested("Warnung", "button 5\n", {}, "button 1\n");
  s.add("button 12\n");
  s.start();
  EXPECT_EQ(Run_Einw_Editor(&args), 1);
  EXPECT_TRUE(s.done());
  Set_Load_Image_Count_Callback(nullptr);
}

TEST_F(Layout, IntroPanelAndTheWizardWithEveryScheme) {
  int flags[LOAD_SCHEME_SLOTS];
  for (int& f : flags) f = 1;
  Set_Load_Scheme_Flags(flags, 0, LOAD_SCHEME_SLOTS);
  // The schemes the wizard registers when it opens.
  for (void (*add)(void) : {Register_Building_Scheme, Register_Road_Bridge_Ec_Scheme, Register_Steel_Scheme,
                            Register_Rail_Bridge_Ec_Scheme, Register_Road_Bridge_Din_Scheme,
                            Register_Footbridge_Din_Scheme, Register_Footbridge_Ec_Scheme,
                            Register_Rail_Bridge_Din_Scheme})
    add();
  int schemes = 0;
  for (const Load_Scheme& scheme : load_schemes) schemes += scheme.enabled && scheme.panel;
  ASSERT_EQ(schemes, 8);
  Steps s;
  // Each scheme's page of counts, and back ("zurück") to the list.
  for (int k = 0; k < schemes; ++k) {
    s.steps.push_back([k] {
      load_wizard_state.scheme_position = k;
      layout_check::Expect_Good_Layout("Assistent, Liste");
      return std::string("button 2\n");
    });
    s.check("Assistent, Schema " + std::to_string(k + 1), "button 3\n");
  }
  s.add("button 1\n");
  s.check("Einführung", "button 12\n");
  s.start();
  EXPECT_EQ(Run_Einw_Editor(nullptr), 1);
}
