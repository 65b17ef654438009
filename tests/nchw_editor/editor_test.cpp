// The main sheet "Verwaltung der Nachweise": opening, the tree, the
// preselection from the arguments, the bar, keys, deletion and leaving.
#include <algorithm>

#include "tests/nchw_editor/editor_fixture.h"

namespace {

// Runs the main sheet from a queue of commands and checks its tree, control states, preselection,
// deletions and results. A test builds its objects, queues clicks with script and local functions
// with during, and then calls Run_Nchw_Editor, which works through both in the order they were
// queued; a look function therefore sees the sheet as it is at its place in the queue. The queue
// keeps just the address of such a function, so it and the locals it captures must live until the
// run ends. In the argument record -1 stands for no preselection.
Nchw_Editor_Args arguments(int flags, int nchw, int extr, int lkom, int gen_rule) {
  Nchw_Editor_Args a{};
  a.flags = flags;
  a.nchw_number = nchw;
  a.extr_number = extr;
  a.lkom_number = lkom;
  a.gen_rule_number = gen_rule;
  for (int& r : a.reserved) r = -1;
  return a;
}

// A global, since host_function has no parameter through which it could reach a test's locals. The
// test that uses it sets it to 0 first.
int host_calls = 0;
void host_function() { ++host_calls; }

}  // namespace

TEST_F(NchwEditor, ShowsTheTreeAndLeavesWithOkOrCancel) {
  Nchw* a = Verification(type, 1, "Biegung Decke");
  Rule(a, 1, "Grundkombination");
  Collective(a, 1, "LK Eigengewicht");
  Generation(a, 1, "Generierung");
  Verification(type, 2, "Schub");
  std::vector<std::string> lines;
  bool intro = false, second = false;
  // Reads the tree while the sheet is open; after the run it is disabled and nothing is current,
  // as the checks below show.
  auto look = [&] {
    lines = tree_texts();
    intro = intro_shown();
    second = intro_points_to_tree();
    snapshot("nchw_editor.png");
  };
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // Below a verification come its rules, then collectives, then generation rules. They are visible
  // because Verification() sets the tree state to open.
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung Decke", "1: Grundkombination",
                                             "1: LK Eigengewicht", "1: Generierung", "2: Schub"}));
  EXPECT_TRUE(intro);
  EXPECT_TRUE(second);
  EXPECT_EQ(nchw_tree_enabled, 0);
  EXPECT_EQ(current_nchw, nullptr);

  script("button 8");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 0);
  script("close");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 0) << "the close box cancels";
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(a->n_extr, 1) << "leaving undoes nothing and deletes nothing";
}

TEST_F(NchwEditor, ArgumentsPreselectAndOnlyOkWritesTheNumbersBack) {
  // Three verifications with the same names, so that the numbers alone decide which objects the
  // arguments mean.
  for (int number = 1; number <= 3; ++number) {
    Nchw* n = Verification(type, number, "Nachweis");
    Rule(n, 1, "Regel eins");
    Rule(n, 2, "Regel zwei");
    Collective(n, 1, "Kollektiv");
    Generation(n, 1, "Generierung");
  }
  Nchw* third = nchw_list.tail;
  Extr* chosen = third->extr_head->next;
  Extr* seen = nullptr;
  std::string selected;
  auto look = [&] {
    seen = current_extr;
    selected = selected_text();
  };

  // Rule 2 of verification 3; its panel sets the verification number to -1.
  Nchw_Editor_Args args = arguments(0, 3, 2, -1, -1);
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(seen, chosen);
  EXPECT_EQ(selected, "2: Regel zwei");
  EXPECT_EQ(args.nchw_number, -1);
  EXPECT_EQ(args.extr_number, 2);
  EXPECT_EQ(args.lkom_number, -1);
  // The same record now preselects nothing.
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  // The record still holds rule number 2, but its verification number is now -1, and a rule number
  // without its verification selects nothing.
  EXPECT_EQ(seen, nullptr);
  EXPECT_EQ(selected, "");

  // Word 4 preselects the generation rule but is never written back.
  Lkom_Gen_Rule* shown = nullptr;
  auto look_rule = [&] { shown = current_gen_rule; };
  args = arguments(0, 3, -1, -1, 1);
  during(&look_rule);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(shown, third->gen_head);
  EXPECT_EQ(args.nchw_number, -1);
  EXPECT_EQ(args.gen_rule_number, 1);

  // A verification chosen and then left by cancel: nothing written back.
  args = arguments(0, 2, -1, -1, -1);
  script(tree_line(1) + "\nbutton 8");
  EXPECT_EQ(Run_Nchw_Editor(&args), 0);
  EXPECT_EQ(args.nchw_number, 2);
  // ... and by OK: its number.
  script(tree_line(1) + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(args.nchw_number, 1);
}

TEST_F(NchwEditor, TheTypeFilterLeavesOutVerificationsAndTheirObjects) {
  Nchw_Type* other = Type(8, "Verformung");
  Nchw* a = Verification(type, 1, "Biegung");
  Rule(a, 1, "Regel");
  Verification(other, 2, "Durchbiegung");
  Nchw_Editor_Args args = arguments(0, -1, -1, -1, -1);
  std::vector<std::string> lines;
  bool second = false;
  auto look = [&] {
    lines = tree_texts();
    second = intro_points_to_tree();
  };

  // Type 7 is refused, and with its verification the rule below it disappears from the tree.
  args.type_filter = [](int id) { return id == 8 ? 1 : 0; };
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "2: Durchbiegung"}));
  // A verification that the filter leaves out has no tree element, which 0 expresses.
  EXPECT_EQ(a->tree_item, 0);

  // A filter that refuses every type: the root alone, and the introduction
  // still points to the tree because verifications exist.
  args.type_filter = [](int) { return 0; };
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(lines, std::vector<std::string>{"Nachweise"});
  EXPECT_TRUE(second);
}

TEST_F(NchwEditor, BarButtonsHaveTheirCodesAndAreInactiveByTheFlags) {
  Nchw* n = Verification(type, 1, "Biegung");
  Rule(n, 1, "Regel");
  // The bar from left to right.
  std::vector<int> codes;
  std::vector<std::string> tips;
  auto look_bar = [&] {
    std::vector<std::pair<int, int>> by_x;
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14}) {
      const KAVTest_Control c = control(code);
      EXPECT_EQ(c.y1, TOP + 38) << code;
      by_x.push_back({c.x1, code});
      // A control without a comment gives a null pointer, from which no std::string may be built.
      if (code == 1 || code == 6) tips.push_back(c.comment ? c.comment : "");
    }
    // The codes do not follow the places in the bar: 14 and 6 stand before 4. Sorting by the left
    // edge gives the order the user sees.
    std::sort(by_x.begin(), by_x.end());
    for (const auto& [x, code] : by_x) codes.push_back(code);
  };
  during(&look_bar);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 5, 14, 6, 4, 7, 8, 10, 11}));
  EXPECT_EQ(tips, (std::vector<std::string>{"einen neuen\nNachweis erzeugen", "aktuelles Objekt\nlöschen"}));

  struct Case {
    int flags, settings_flags;
    std::vector<int> states;  // buttons 1, 2, 3, 5, 4
  };
  // Each argument flag alone switches off one button: 0x2 button 1, 0x4 button 2, 0x8 button 3 and
  // 0x20 button 5. 0x2e is the sum of the four, and settings_flags 0 in the same case takes button
  // 4 away as well.
  const Case cases[] = {
      {0, 0x1f, {1, 1, 1, 1, 1}},
      {0x2, 0x1f, {-1, 1, 1, 1, 1}},
      {0x4, 0x1f, {1, -1, 1, 1, 1}},
      {0x8, 0x1f, {1, 1, -1, 1, 1}},
      {0x20, 0x1f, {1, 1, 1, -1, 1}},
      {0x2e, 0, {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    nchw_settings.settings_flags = c.settings_flags;
    std::vector<int> states;
    auto look = [&] {
      // The order has to match the states in the cases, where button 5 stands before button 4.
      for (int code : {1, 2, 3, 5, 4}) states.push_back(state_of(code));
    };
    Nchw_Editor_Args args = arguments(c.flags, -1, -1, -1, -1);
    during(&look);
    script("button 11");
    EXPECT_EQ(Run_Nchw_Editor(&args), 1);
    EXPECT_EQ(states, c.states) << "flags " << c.flags;
  }
}

TEST_F(NchwEditor, DeleteAndRemarksButtonsFollowTheCurrentObject) {
  Nchw* n = Verification(type, 1, "Biegung");
  Rule(n, 1, "Regel");
  Extr* automatic = Rule(n, 2, "Automatisch", EXTR_STANDARD);
  Collective(n, 1, "Kollektiv");
  nchw_host.remarks_enabled = 1;
  std::vector<int> del, remarks;
  auto look = [&] {
    del.push_back(state_of(6));
    remarks.push_back(state_of(14));
  };
  auto make_automatic = [&] {
    nchw_settings.auto_extr_bits = 1;
    automatic->auto_bit = 1;
  };
  // Introduction, verification, rule, automatic rule, collective.
  during(&look);
  script(tree_line(1));
  during(&look);
  script(tree_line(2));
  during(&look);
  during(&make_automatic);
  script(tree_line(3));
  during(&look);
  script(tree_line(4));
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(del, (std::vector<int>{-1, 1, 1, -1, 1}));
  EXPECT_EQ(remarks, (std::vector<int>{-1, 1, -1, -1, -1}));

  // The flags lock the deletion of their kind; without remarks the button
  // stays inactive.
  nchw_host.remarks_enabled = 0;
  // The look function appends, so the results of the first run have to go before the second.
  del.clear();
  remarks.clear();
  Nchw_Editor_Args args = arguments(NCHW_ARG_NO_NEW_NCHW | NCHW_ARG_NO_NEW_LKOM, -1, -1, -1, -1);
  script(tree_line(1));
  during(&look);
  script(tree_line(2));
  during(&look);
  script(tree_line(4));
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(del, (std::vector<int>{-1, 1, -1}));
  EXPECT_EQ(remarks, (std::vector<int>{-1, -1, -1}));
}

TEST_F(NchwEditor, DeletionAsksAndShowsTheSuccessor) {
  Nchw* a = Verification(type, 1, "Biegung");
  Extr* r1 = Rule(a, 1, "Regel eins");
  Rule(a, 2, "Regel zwei");
  Collective(a, 1, "Kollektiv");
  Generation(a, 1, "Generierung");
  Nchw* b = Verification(type, 2, "Schub");
  Nchw* shown = nullptr;
  Extr* shown_rule = nullptr;
  auto look = [&] {
    shown = current_nchw;
    shown_rule = current_extr;
  };

  // "no" keeps the rule; "yes" removes it and shows the next rule.
  script(tree_line(2) + "\nbutton 6\nkey Esc");
  during(&look);
  script("button 6\nkey Enter");
  during(&look);
  std::vector<std::string> after_rule;
  auto look_tree = [&] { after_rule = tree_texts(); };
  during(&look_tree);
  // The last collective: its verification's panel.
  script(tree_line(3) + "\nbutton 6\nkey Enter");
  during(&look);
  Nchw* after_lkom = nullptr;
  auto look_lkom = [&] { after_lkom = current_nchw; };
  during(&look_lkom);
  // The generation rule (now line 3), then verification 1: the successor 2.
  script(tree_line(3) + "\nbutton 6\nkey Enter");
  script(tree_line(1) + "\nbutton 6\nkey Enter");
  Nchw* after_nchw = nullptr;
  auto look_nchw = [&] { after_nchw = current_nchw; };
  during(&look_nchw);
  // The last verification: no current object, the introduction without
  // its second paragraph.
  bool second = true, intro = false;
  auto look_intro = [&] {
    second = intro_points_to_tree();
    intro = intro_shown();
  };
  // No click in the tree first: verification 2 became the current object as the successor of
  // verification 1.
  script("button 6\nkey Enter");
  during(&look_intro);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);

  EXPECT_EQ(after_rule, (std::vector<std::string>{"Nachweise", "1: Biegung", "2: Regel zwei", "1: Kollektiv",
                                                  "1: Generierung", "2: Schub"}));
  EXPECT_EQ(after_lkom, a) << "the collective's verification is shown";
  EXPECT_EQ(after_nchw, b);
  EXPECT_EQ(nchw_list.count, 0);
  EXPECT_TRUE(intro);
  EXPECT_FALSE(second);
  EXPECT_EQ(current_nchw, nullptr);
  EXPECT_NE(last_message().find("aktuellen Nachweis löschen?"), std::string::npos);
  (void)r1;
}

TEST_F(NchwEditor, DeletionQuestionsNameTheKind) {
  Nchw* a = Verification(type, 1, "Biegung");
  Rule(a, 1, "Regel");
  Collective(a, 1, "Kollektiv");
  Generation(a, 1, "Generierung");
  std::vector<std::string> questions;
  auto look = [&] { questions.push_back(last_message()); };
  for (int line = 1; line <= 4; ++line) {
    script(tree_line(line) + "\nbutton 6\nkey Esc");
    during(&look);
  }
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // Has to end the test on a mismatch, since the next lines index four entries.
  ASSERT_EQ(questions.size(), 4u);
  EXPECT_NE(questions[0].find("aktuellen Nachweis löschen?"), std::string::npos);
  EXPECT_NE(questions[1].find("aktuelle Extremalbildungsvorschrift löschen?"), std::string::npos);
  EXPECT_NE(questions[2].find("aktuelles Lastkollektiv löschen?"), std::string::npos);
  EXPECT_NE(questions[3].find("aktuelle Lastkollektiv-Generierungsvorschrift löschen?"), std::string::npos);
  EXPECT_EQ(a->n_extr + a->n_lkom + a->n_gen_rules, 3) << "every answer was no";
  EXPECT_EQ(nchw_list.count, 1);
}

TEST_F(NchwEditor, DelKeyDeletesOnlyWhileTheButtonIsActiveAndCursorKeysWalkTheTree) {
  Nchw* a = Verification(type, 1, "Biegung");
  Rule(a, 1, "Regel");
  Collective(a, 1, "Kollektiv");
  Verification(type, 2, "Schub");
  std::vector<std::string> walk;
  auto look = [&] { walk.push_back(selected_text()); };
  // Down from the verification to its rule and on; down on the last line
  // and up on the root change nothing.
  script(tree_line(1) + "\nkey Down");
  during(&look);
  script("key Down\nkey Down");
  during(&look);
  script("key Down");
  during(&look);
  script("key Up\nkey Up\nkey Up\nkey Up");
  during(&look);
  script("key Up");
  during(&look);
  // Del on the collective asks; "no" keeps it, "yes" deletes it.
  script(tree_line(3) + "\nkey Delete\nkey Esc\nkey Delete\nkey Enter\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(walk, (std::vector<std::string>{"1: Regel", "2: Schub", "2: Schub", "1: Biegung", "1: Biegung"}));
  EXPECT_EQ(a->n_lkom, 0);

  // While the flags lock the deletion, Del asks nothing and deletes nothing.
  Nchw_Editor_Args args = arguments(NCHW_ARG_NO_NEW_EXTR, -1, -1, -1, -1);
  // The last question was about the collective. One about the rule would have a different text, so
  // an unchanged message shows that Del asked nothing.
  const std::string before = last_message();
  script(tree_line(2) + "\nkey Delete\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(a->n_extr, 1);
  EXPECT_EQ(last_message(), before);
}

TEST_F(NchwEditor, WithoutActionsOrLoadCasesTheSheetSaysSoAndEnds) {
  Verification(type, 1, "Biegung");
  Nchw_Editor_Args args = arguments(0, 1, -1, -1, -1);
  Create_Load_Case_Work_List(0);
  script("key Enter");
  EXPECT_EQ(Run_Nchw_Editor(&args), 0);
  // rfind with position 0 tests for a beginning: it gives 0 if the message starts with the text
  // and npos otherwise.
  EXPECT_EQ(last_message().rfind("Es sind aktuell\n(noch) keine\nLastfälle\ndefiniert!\n", 0), 0u);
  // The load cases are still missing as well; with both lists empty the message speaks of the
  // actions.
  Create_Einw_Work_List(0);
  script("key Enter");
  EXPECT_EQ(Run_Nchw_Editor(&args), 0);
  EXPECT_NE(last_message().find("Einwirkungen\ndefiniert!"), std::string::npos);
  EXPECT_EQ(args.nchw_number, 1);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(nchw_tree_enabled, 0);
}

TEST_F(NchwEditor, WithoutVerificationsTheSettingsSheetOpensFirst) {
  std::string title;
  auto look = [&] { title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr); };
  during(&look);
  // Button 2 is the Break of the settings sheet; button 11 then leaves the main sheet that comes
  // after it.
  script("button 2\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(title, "Allgemeine Nachweiseinstellungen");

  // Without sections to show it does not open.
  nchw_settings.settings_flags = 0;
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(title, "Verwaltung der Nachweise");
}

TEST_F(NchwEditor, FullScreenSheetAndTheSnowFlag) {
  Verification(type, 1, "Biegung");
  nchw_settings.settings_flags = 0x3f;
  nchw_settings.snow_above_1000 = 1;
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  KAVTest_Control ok{};
  auto look = [&] {
    KAVTest_Sheet_Title(0, &x1, &y1, &x2, &y2);
    ok = control(11);
  };
  Nchw_Editor_Args args = arguments(NCHW_ARG_FULL_SCREEN | NCHW_ARG_NO_SNOW, -1, -1, -1, -1);
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 1023, 767}));
  // 30 pixels higher than in the framed sheet.
  EXPECT_EQ(ok.x1, 395);
  EXPECT_EQ(ok.y1, 38 - 30);
  // 0x3f loses the bits 0x01 and 0x20 and leaves 0x1e. The change is made in the shared settings
  // and is still there after the sheet has closed.
  EXPECT_EQ(nchw_settings.settings_flags, 0x1e);
  EXPECT_EQ(nchw_settings.snow_above_1000, 0);
}

TEST_F(NchwEditor, HostButtonsSitAtTheRightEndAndCallTheirFunctions) {
  Verification(type, 1, "Biegung");
  for (int k = 0; k < 5; ++k) Add_Nchw_Extra_Button("host.bmp", "Host", host_function);
  EXPECT_EQ(nchw_host.n_extra_buttons, 4) << "a fifth is ignored";
  host_calls = 0;
  std::vector<int> xs;
  auto look = [&] {
    // The state is asked first because control() reports a test failure for a code that is not
    // there, and code 51 is expected to be missing: state_of then gives -99 and the entry becomes
    // -1.
    for (int code = 47; code <= 51; ++code) xs.push_back(state_of(code) == 1 ? control(code).x1 : -1);
  };
  during(&look);
  // The first and the last of the four host buttons, hence two calls.
  script("button 47\nbutton 50\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  const int right = 512 + 346 + NCHW_PANEL_EXTRA / 2;
  // Four buttons of 37 pixels take 148, and 10 stay free at the edge, so the first one starts 158
  // pixels left of it and the others follow at 37, 74 and 111.
  const int x0 = right - 10 - 37 * 4;
  EXPECT_EQ(xs, (std::vector<int>{x0, x0 + 37, x0 + 74, x0 + 111, -1}));
  EXPECT_EQ(host_calls, 2);
}

TEST_F(NchwEditor, TheSheetKeepsWhereTheUserMovedIt) {
  Verification(type, 1, "Biegung");
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  auto look = [&] { KAVTest_Sheet_Title(0, &x1, &y1, &x2, &y2); };
  script("press " + xy(LEFT + 100, TOP + 12) + "\nmove " + xy(LEFT + 140, TOP + 32) + "\nrelease " +
         xy(LEFT + 140, TOP + 32) + "\nclick " + xy(TREE_X + 40 + 160, TREE_Y + 20 + 32) + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // Moved, the tree followed: a click on line 1 still chose the verification.
  EXPECT_EQ(nchw_sheet.selected_nchw_number, 1);
  during(&look);
  // A second run, left by cancel: the sheet opens at the place the first run left it, since the
  // position is kept in nchw_sheet between runs.
  script("button 8");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 0);
  EXPECT_EQ(x1, LEFT + 40);
  EXPECT_EQ(y1, TOP + 20);
}

TEST_F(NchwEditor, OpeningAndClosingAVerificationKeepsItsTreeState) {
  Nchw* a = Verification(type, 1, "Biegung");
  Rule(a, 1, "Regel");
  script(tree_mark(1, 1) + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(a->tree_state, 0);
  std::vector<std::string> lines;
  auto look = [&] { lines = tree_texts(); };
  during(&look);
  // The look above comes first and sees the tree still closed, without the rule: the state 0 from
  // the first run was kept in the verification and used to build the new tree. This click on the
  // same mark then opens it again, back to 2.
  script(tree_mark(1, 1) + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung"}));
  EXPECT_EQ(a->tree_state, 2);
}
