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

namespace {

// Steps while the sheets wait: checks of the sheet on top, script lines.
struct Steps {
  std::vector<std::function<std::string()>> steps;
  std::size_t next = 0;
  std::vector<uint32_t> before;
  static void run(void* p) {
    auto* s = static_cast<Steps*>(p);
    if (s->next >= s->steps.size()) return;
    std::string lines = s->steps[s->next++]();
    if (!lines.empty()) EXPECT_EQ(KAVTest_Script(lines.c_str()), 0) << lines;
    if (s->next < s->steps.size()) KAVTest_Call(run, s);
  }
  void check(const std::string& shown, const std::string& then) {
    steps.push_back([shown, then] {
      layout_check::Expect_Good_Layout_All_Pages(shown);
      return then;
    });
  }
  void add(const std::string& lines) {
    steps.push_back([lines] { return lines; });
  }
  // A sheet opened from the one waiting, checked on its pages and closed;
  // the screen below comes back as it was.
  void nested(const std::string& shown, const std::string& open, const std::vector<std::string>& pages,
              const std::string& close) {
    steps.push_back([this, open] {
      before = layout_check::Screen();
      return open;
    });
    steps.push_back([shown] {
      EXPECT_GE(KAVTest_Sheet_Count(), 2) << layout_check::Readable(shown);
      return std::string();
    });
    for (const std::string& page : pages) check(shown, page);
    check(shown, close);
    steps.push_back([this, shown] {
      EXPECT_EQ("", layout_check::Difference(before, layout_check::Screen())) << layout_check::Readable(shown);
      return std::string();
    });
  }
  void start() { KAVTest_Call(run, this); }
};

}  // namespace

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
