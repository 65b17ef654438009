// The dialogs of user-defined extremization rules and load collectives
// with their check list, and the overview of a verification's collectives.
#include <vector>

#include "tests/nchw_dialogs/dialogs_fixture.h"

namespace {
// Opens the dialogs for one rule or collective directly, without the main sheet, and checks what
// Break and Generate leave in the object. SetUp provides the verification v; a test fills a rule
// or collective, queues its commands and then calls the dialog function, which returns when the
// script has closed the sheet. The check lists work on the shared einw_work_list and
// load_case_work_list, whose marks are read in step callbacks and again after the dialog has
// ended.
enum { UDEF_RULE = 1, UDEF_LIMIT = 3, UDEF_COMB = 4, UDEF_RESET = 20, UDEF_BREAK = 30, UDEF_GENERATE = 32 };
}

class Udef : public Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    type->rule_mask = 63;
    type->limit_state_mask = 3;
    type->comb_type_mask = 7;
    v = Verification(type, 1, "Biegung Decke");
  }
  void TearDown() override {
    // The overview test points this global at its own collective; it must not outlast that test.
    current_lkom = nullptr;
    Dialogs::TearDown();
  }
  Nchw* v = nullptr;

  // The list's first entry: its text starts 30 pixels into the list
  // rectangle, its base line 21 pixels down.
  static int list_x() { return sheet_x() + check_list_layout.list_x1 + 30; }
  static int list_y() { return sheet_y() + check_list_layout.list_y1 + 21; }
};

TEST_F(Udef, RuleDialogOfDin18800AndBreakChangeNothing) {
  Extr* e = Rule(v, 1, "Eigene");
  e->rule = e->std_rule = NCHW_RULE_DIN18800;
  e->limit_state = e->std_limit_state = NCHW_ULTIMATE;
  e->comb_type = e->std_comb_type = 1;
  // A memberwise copy: rows is copied as a pointer, so the comparison below shows whether the
  // array was replaced, not whether its entries changed.
  const Extr before = *e;
  int limit = 0, comb = 0;
  step([&] {
    // The sheet is gone once the dialog function returns, so the states are kept for the checks
    // after it.
    limit = state_of(UDEF_LIMIT);
    comb = state_of(UDEF_COMB);
  });
  queue_snapshot("nchw_dialogs_udef_extr");
  script("button 30");
  EXPECT_EQ(Generate_Udef_Extr_Dialog(v, e), 0);
  EXPECT_EQ(limit, -3);
  EXPECT_EQ(comb, -3);
  EXPECT_EQ(e->rule, before.rule);
  EXPECT_EQ(e->rows, before.rows);
  EXPECT_EQ(e->n_rows, before.n_rows);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Udef, RuleResetKeepsTheRuleAndGenerateStoresTheSettings) {
  Extr* e = Rule(v, 1, "Eigene");
  e->rule = NCHW_RULE_EUROCODE;
  e->std_rule = NCHW_RULE_DIN1055;
  e->basis = 0;
  e->std_basis = 1;
  e->limit_state = NCHW_ULTIMATE;
  e->std_limit_state = NCHW_SERVICEABILITY;
  e->comb_type = 1;
  e->std_comb_type = 4;
  e->situation = 2;
  script("button 20\nbutton 32");
  // The result is 0 here as it is after Break, so it does not tell which button closed the dialog.
  EXPECT_EQ(Generate_Udef_Extr_Dialog(v, e), 0);
  EXPECT_EQ(e->rule, NCHW_RULE_EUROCODE);
  // Reset has brought back the three standard values 1, NCHW_SERVICEABILITY and 4, and Generate
  // has stored them; the rule itself is left out of the reset.
  EXPECT_EQ(e->basis, 1);
  EXPECT_EQ(e->limit_state, NCHW_SERVICEABILITY);
  EXPECT_EQ(e->comb_type, 4);
  EXPECT_EQ(e->situation, 0);
  EXPECT_EQ(e->std_rule, NCHW_RULE_DIN1055) << "standard values stay";
  for (int i = 0; i < einw_work_list.count; ++i) EXPECT_EQ(einw_work_list.entries[i].selected, 1);
}

TEST_F(Udef, PermanentLoadCaseSymbolFlipsOnlyWhereTheRuleShowsIt) {
  // Load case 1 belongs to the permanent action and is in the collective.
  Lkom* k = Collective(v, 1, "LK 1", {{1, 1.0, 1.35}});
  k->rule = k->std_rule = NCHW_RULE_DIN1055;
  k->limit_state = k->std_limit_state = NCHW_ULTIMATE;
  k->comb_type = k->std_comb_type = 1;
  const Lkom_Row* rows = k->rows;
  std::vector<int> in_use, selected;
  // The symbol stands behind the label, so its x depends on the width of the label's text.
  auto symbol_click = [] {
    const int w = Get_Text_Width_in_Font(load_case_work_list.entries[0].label, 4096);
    return "click " + xy(list_x() + w + 10, list_y() - 4);
  };
  step([&] {
    script(symbol_click());
    step([&] {
      in_use.push_back(load_case_work_list.entries[0].in_use);
      selected.push_back(load_case_work_list.entries[0].selected);
      queue_snapshot("nchw_dialogs_udef_lkom");
      // "charakteristisch" shows no symbol: the same click does nothing.
      script(choose(UDEF_RULE, 3) + "\n" + symbol_click());
      step([&] {
        in_use.push_back(load_case_work_list.entries[0].in_use);
        selected.push_back(load_case_work_list.entries[0].selected);
        script("button 30");
      });
    });
  });
  Generate_Udef_Lkom_Dialog(type, k);
  // The first click turned the mark from 1 to 0. Had the second one worked as well, it would read
  // 1 again.
  EXPECT_EQ(in_use, (std::vector<int>{0, 0}));
  // A click on the symbol leaves the entry's check mark alone.
  EXPECT_EQ(selected, (std::vector<int>{1, 1}));
  EXPECT_EQ(k->rows, rows) << "Break leaves the collective";
  EXPECT_EQ(k->rule, NCHW_RULE_DIN1055);
}

TEST_F(Udef, FifteenthLoadCaseStandsInTheSecondColumnAndShortDragsAreClicks) {
  std::vector<Test_Load_Case> cases;
  // The first column holds 14 entries, so 15 is the smallest number that opens a second one.
  for (int n = 1; n <= 15; ++n) cases.push_back({n, 1, 0});
  Export_Test_Structure({{1, 1, 0}, {2, 2, 1}}, {}, cases);
  Lkom* k = Collective(v, 1, "LK 1");
  k->rule = k->std_rule = NCHW_RULE_DIN1055;
  step([&] {
    const int column = check_list_layout.column_width;
    // The second column's first row, then a drag of 8 pixels from the
    // first entry.
    script("click " + xy(list_x() + column + 10, list_y() - 4) + "\npress " + xy(list_x() + 10, list_y() - 4) +
           "\nmove " + xy(list_x() + 18, list_y() + 4) + "\nrelease " + xy(list_x() + 18, list_y() + 4) +
           "\nbutton 30");
  });
  Generate_Udef_Lkom_Dialog(type, k);
  std::vector<int> chosen;
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].selected) chosen.push_back(load_case_work_list.entries[i].number);
  // The collective has no rows, so the marks come from the mouse alone: 15 from the click, 1 from
  // the press and release 8 pixels apart. The loop goes in list order, hence 1 first.
  EXPECT_EQ(chosen, (std::vector<int>{1, 15}));
}

TEST_F(Udef, LeadingActionOfTheBridgeRuleIsItsWorkListIndex) {
  // A permanent action and five variable ones; the fourth variable one
  // (work-list index 4) leads.
  Export_Test_Structure({{1, 1, 0}, {2, 2, 1}, {3, 2, 1}, {4, 2, 1}, {5, 2, 1}, {6, 2, 1}}, {},
                        {{1, 0, 0}, {2, 1, 0}});
  Lkom* k = Collective(v, 1, "LK 1");
  k->rule = k->std_rule = NCHW_RULE_BRIDGE;
  step([&] {
    // Index 0 is the permanent action; three steps down from the first variable one, index 1,
    // reach index 4.
    script("click " + xy(sheet_x() + 27, sheet_y() + 123) + "\nkey Down\nkey Down\nkey Down\nkey Enter\nbutton 32");
  });
  Generate_Udef_Lkom_Dialog(type, k);
  EXPECT_EQ(k->rule, NCHW_RULE_BRIDGE);
  EXPECT_EQ(k->leading, 4);
  // Opened again, the same action is chosen.
  script("button 32");
  // Nothing is chosen this time, so Generate stores what the dialog preselected. The 4 below shows
  // that the stored index leads back to the same list entry.
  Generate_Udef_Lkom_Dialog(type, k);
  EXPECT_EQ(k->leading, 4);
}

TEST_F(Udef, OverviewWidthFollowsTheLoadCasesAndTheTitle) {
  // 8 load cases give 430 pixels, below 450: 550; 9 give 465. A long
  // verification name widens the window to its title.
  struct Case {
    int load_cases;
    const char* name;
    int width;  // 0: wider than 465
  } cases[] = {{8, "W", 550}, {9, "W", 465}, {9, "Biegung Decke", 0}};
  // The width grows by 35 pixels a load case: 150 + 8 * 35 = 430, which is under 450 and becomes
  // 550, and 150 + 9 * 35 = 465, which stays.
  for (const Case& c : cases) {
    std::vector<Test_Load_Case> lcs;
    for (int n = 1; n <= c.load_cases; ++n) lcs.push_back({n, 1, 0});
    Export_Test_Structure({{1, 1, 0}, {2, 2, 1}}, {}, lcs);
    Set_Padded_Name(v->name, c.name, NCHW_NAME_LENGTH);
    Lkom* k = Collective(v, c.load_cases, "LK", {{1, 1.0, 1.35}, {2, 1.0, 1.5}});
    current_lkom = k;
    int width = 0;
    std::string title;
    step([&] {
      width = sheet_width();
      title = sheet_title();
    });
    if (c.width == 0) queue_snapshot("nchw_dialogs_overview");
    script("key Esc");
    Show_Lkom_Overview();
    if (c.width) EXPECT_EQ(width, c.width) << c.load_cases;
    else EXPECT_GT(width, 465);
    EXPECT_EQ(title, std::string("Übersicht über alle Lastkollektive zum Nachweis: ") + c.name);
  }
  // No command is queued for the next call, so an overview that did open would find nothing to
  // close it.
  current_lkom = nullptr;
  Show_Lkom_Overview();  // nothing without a current collective
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}
