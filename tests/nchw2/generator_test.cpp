// The load-collective generator on small load structures: every expected
// list below was worked out by hand from the enumeration order (the first
// load case changes fastest, then the alternative groups, then the signs
// and the application of imperfections) and the factors set by hand.
#include <set>
#include <string>
#include <vector>

#include "common/screen_tools.h"
#include "gen_fixture.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "platform/win/win_internal.h"

namespace {

// A key typed while the generator runs, as a window delivers it.
void Type_Key(int code) { kw::keys.push_back({code, false}); }

using Rows = std::vector<std::string>;

class Generator : public Gen_Test {
 protected:
  Nchw* nchw = nullptr;
  // A verification of calculation mode calc_mode and a new rule's working
  // state for it; factor entries made, none defined.
  void Prepare(int rule_code, int calc_mode = 1) {
    Nchw_Type* t = Add_Test_Type(500, 1 << rule_code);
    t->calc_mode = calc_mode;
    nchw = Add_Test_Nchw(t);
    Load_Lkom_Gen_Rule(nullptr);
    Init_Gen_Factor_Entries();
    Lkom_Gen_Work& w = lkom_gen_work;
    w.nchw_position = 0;
    w.rule_code = rule_code;
    w.limit_state = 0;
    w.combination_type = 0;
  }
};

const Factors permanent{1, 1, 1.35, 1.0};

}  // namespace

TEST_F(Generator, OneVariableActionWithTwoLoadCases) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{10, 0, 0}, {11, 0, 0}});
  Prepare(1);
  Set_Action_Factors({{1.0, 0.7, 1.5, 0}});
  Do_Generate_Lkoms();
  // Four combinations; both favourable gives no rows and is dropped.
  EXPECT_EQ(Generated(), (Rows{"10:1.50", "11:1.50", "10:1.50 11:1.50"}));
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3);
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 3);
  int number = 0;
  for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) {
    ++number;
    EXPECT_EQ(Trimmed(l->name), "LK " + std::to_string(number) + " (auto)");
    EXPECT_EQ(std::string(l->name).size(), 30u);
    EXPECT_EQ(l->number, number);
    EXPECT_EQ(l->rule, NCHW_RULE_EUROCODE);
    EXPECT_EQ(l->limit_state, NCHW_ULTIMATE);
    EXPECT_EQ(l->comb_type, 1);
    EXPECT_EQ(l->owner, &Generated_Lkom_Owner);
  }
  EXPECT_EQ(Trimmed(Generated_Lkom_Owner.name), "<automatisch generiert>");
  EXPECT_EQ(Generated_Lkom_Owner.type, nchw->type);
  // The run selects every action afterwards.
  EXPECT_EQ(einw_work_list.entries[0].selected, 1);
}

TEST_F(Generator, LeadingActionsAndUnfavourableLoadCases) {
  // Permanent G (lc 1), variable Q1 (lc 2, psi0 0.7) and Q2 (lc 3, psi0 0.5).
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_VARIABLE, 0}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  struct Case {
    int leading_unfavourable;
    Rows expected;
    std::vector<int> leading;
  } cases[] = {
      // G alone, without any variable action, comes first with the first
      // leading action.
      {1,
       {"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 2:1.50 3:0.75",
        "1:1.35 2:1.50 3:0.75", "1:1.00 3:1.50", "1:1.35 3:1.50", "1:1.00 2:1.05 3:1.50",
        "1:1.35 2:1.05 3:1.50"},
       {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}},
      // Without the rule the second pass repeats the collectives in which no
      // variable load acts; they are kept once.
      {0,
       {"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 3:0.75", "1:1.35 3:0.75",
        "1:1.00 2:1.50 3:0.75", "1:1.35 2:1.50 3:0.75", "1:1.00 2:1.05", "1:1.35 2:1.05",
        "1:1.00 3:1.50", "1:1.35 3:1.50", "1:1.00 2:1.05 3:1.50", "1:1.35 2:1.05 3:1.50"},
       {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    Reset_Lkom_Generator();
    Free_Nchw_Types();
    Prepare(1);
    lkom_gen_work.leading_unfavourable = c.leading_unfavourable;
    Set_Action_Factors({permanent, {1, 0.7, 1.5, 0}, {1, 0.5, 1.5, 0}});
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated(), c.expected) << c.leading_unfavourable;
    std::vector<int> leading;
    for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) leading.push_back(l->leading);
    EXPECT_EQ(leading, c.leading);
  }
}

TEST_F(Generator, OnlyTheSelectedActionsLead) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_VARIABLE, 0}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  Prepare(1);
  lkom_gen_work.leading_unfavourable = 1;
  Set_Action_Factors({permanent, {1, 0.7, 1.5, 0}, {1, 0.5, 1.5, 0}});
  einw_work_list.entries[2].selected = 0;
  Do_Generate_Lkoms();
  // Q2 only accompanies: never alone, never without Q1 but for G alone.
  EXPECT_EQ(Generated(), (Rows{"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50",
                               "1:1.00 2:1.50 3:0.75", "1:1.35 2:1.50 3:0.75"}));
}

TEST_F(Generator, WhenNoActionMayLeadEveryActionLeads) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_PERMANENT, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Prepare(1);
  lkom_gen_work.leading_unfavourable = 1;
  Set_Action_Factors({permanent, permanent});
  Do_Generate_Lkoms();
  // Without a variable action every combination is one without a variable
  // action: the first pass gives them all, the second repeats them.
  EXPECT_EQ(Generated(), (Rows{"1:1.00 2:1.00", "1:1.35 2:1.00", "1:1.00 2:1.35", "1:1.35 2:1.35"}));
}

TEST_F(Generator, EmptyStructures) {
  // No action: nothing; no load case and no imperfection: the single
  // combination has no rows.
  Export_Test_Structure({});
  Prepare(1);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
  Export_Test_Structure({{1, EINW_VARIABLE, 0}});
  Load_Lkom_Gen_Rule(nullptr);
  Init_Gen_Factor_Entries();
  Set_Action_Factors({{1, 1, 1.5, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 0);
}

TEST_F(Generator, AlternativeGroupOfThreeLoadCases) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}});
  Prepare(1);
  Set_Action_Factors({{1, 0.7, 1.5, 0.5}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:0.50", "1:1.50", "2:0.50", "2:1.50", "3:0.50", "3:1.50"}));
}

TEST_F(Generator, AlternativeFolderWithTwoAdditiveSubfolders) {
  // An alternative folder holding two additive folders of one permanent
  // load case each: the load cases of the inactive folder are absent, as
  // an inactive member is, whatever their lower factor.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}},
                        {{"Alternativ", 0, -1, 1}, {"Teil 1", 0, 0, 0}, {"Teil 2", 0, 0, 0}},
                        {{1, 0, ~1}, {2, 0, ~2}});
  ASSERT_EQ(folder_work_list.entries[1].group, 11);
  Prepare(1);
  Set_Action_Factors({permanent});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:1.00", "1:1.35", "2:1.00", "2:1.35"}));
  Reset_Generation_State();
  Set_Action_Factors({{1, 1, 1.35, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:1.35", "2:1.35"}));
}

TEST_F(Generator, AlternativesWithoutRowsStillCountForTheLeadingAction) {
  // Factors by load case; only Q1 (action 2) leads and must act
  // unfavourably where a variable load acts so. An alternative without a
  // row is not always one that changes nothing: a load case of the leading
  // action can settle the test, a variable one that must act unfavourably
  // tightens it.
  const std::vector<Test_Action> actions = {{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_VARIABLE, 0}};
  auto run = [&](const std::vector<Test_Load_Case>& load_cases, const std::vector<Gen_Factor_Entry>& factors,
                 int forced) {
    Reset_Lkom_Generator();
    Free_Nchw_Types();
    Export_Test_Structure(actions, {}, load_cases);
    Prepare(1);
    Lkom_Gen_Work& w = lkom_gen_work;
    w.leading_unfavourable = 1;
    w.factor_mode = 2;
    w.basis = 2;
    for (std::size_t i = 0; i < factors.size(); ++i) w.load_case_factors[i] = factors[i];
    einw_work_list.entries[2].selected = 0;
    if (forced >= 0) load_case_work_list.entries[forced].gen_state = 2;
    Do_Generate_Lkoms();
    return Generated();
  };
  const Gen_Factor_Entry g{7, 1, "", 1, 1, 1, 1}, none{0, 0, "", 0, 0, 0, 0}, q{0, 1, "", 1, 1, 1.5, 0};
  // Group 1: load case 3 (G, no factors), then load case 2 (Q1, no factors);
  // Q1 has no other load case, Q2 has load case 5.
  EXPECT_EQ(run({{7, 0, 0}, {3, 0, 1}, {2, 1, 1}, {5, 2, 0}}, {g, none, none, q}, -1),
            (Rows{"7:1.00", "7:1.00 5:1.50"}));
  // Group 1: load case 6 (Q2, no factors, always unfavourable), then load
  // case 3 (G, no factors); Q1 has load case 1.
  EXPECT_EQ(run({{7, 0, 0}, {1, 1, 0}, {6, 2, 1}, {3, 0, 1}}, {g, q, none, none}, 2),
            (Rows{"7:1.00 1:1.50", "7:1.00"}));
}

TEST_F(Generator, AlternativeGroupsAbove250ActAtOnce) {
  // 241 alternative folders define the groups 11 to 251; the 240th (group
  // 250) and the 241st (group 251) hold two load cases each, the others
  // none. Group 250 is enumerated; both members of group 251 always act.
  std::vector<Test_Folder> folders(241, Test_Folder{"A", 0, -1, 1});
  Export_Test_Structure({{1, EINW_PERMANENT, 0}}, folders,
                        {{1, 0, ~239}, {2, 0, ~239}, {3, 0, ~240}, {4, 0, ~240}});
  ASSERT_EQ(n_alt_groups, 251);
  Prepare(1);
  Set_Action_Factors({{1, 1, 2.0, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:2.00", "3:2.00", "1:2.00 3:2.00", "4:2.00", "1:2.00 4:2.00",
                               "3:2.00 4:2.00", "1:2.00 3:2.00 4:2.00", "2:2.00", "2:2.00 3:2.00",
                               "2:2.00 4:2.00", "2:2.00 3:2.00 4:2.00"}));
}

TEST_F(Generator, ImperfectionsOnlyInNonlinearAnalysis) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}}, {5, 6});
  struct Case {
    int calc_mode, also_without, several, plus_minus;
    Rows expected;
  } cases[] = {
      {1, 0, 0, 0, {"1:1.50"}},
      {2, 0, 0, 0, {"-5:1.00", "1:1.50 -5:1.00", "-6:1.00", "1:1.50 -6:1.00"}},
      {2, 1, 1, 1, {"1:1.50", "-5:1.00", "1:1.50 -5:1.00", "-5:-1.00", "1:1.50 -5:-1.00", "-6:1.00",
                    "1:1.50 -6:1.00", "-6:-1.00", "1:1.50 -6:-1.00", "-5:1.00 -6:1.00",
                    "1:1.50 -5:1.00 -6:1.00", "-5:-1.00 -6:1.00", "1:1.50 -5:-1.00 -6:1.00",
                    "-5:1.00 -6:-1.00", "1:1.50 -5:1.00 -6:-1.00", "-5:-1.00 -6:-1.00",
                    "1:1.50 -5:-1.00 -6:-1.00"}},
      // Several at once without signs: none, 5, 6, both.
      {2, 1, 1, 0, {"1:1.50", "-5:1.00", "1:1.50 -5:1.00", "-6:1.00", "1:1.50 -6:1.00",
                    "-5:1.00 -6:1.00", "1:1.50 -5:1.00 -6:1.00"}},
  };
  for (const Case& c : cases) {
    Reset_Lkom_Generator();
    Free_Nchw_Types();
    Prepare(1, c.calc_mode);
    Lkom_Gen_Work& w = lkom_gen_work;
    w.also_without_imperfection = c.also_without;
    w.several_imperfections = c.several;
    w.imperfections_plus_minus = c.plus_minus;
    Set_Action_Factors({{1, 0.7, 1.5, 0}});
    Set_Imperfection_Factors(1.0);
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated(), c.expected) << c.calc_mode << c.also_without << c.several << c.plus_minus;
    EXPECT_EQ(w.also_without_imperfection, c.also_without);  // restored after the run
  }
}

TEST_F(Generator, ImperfectionWithoutFactorsIsNeverApplied) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}}, {5});
  Prepare(1, 2);
  lkom_gen_work.also_without_imperfection = 1;
  Set_Action_Factors({{1, 0.7, 1.5, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:1.50"}));
}

TEST_F(Generator, GeneratorStatesAndGroupings) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}});
  struct Case {
    const char* what;
    int state[3];
    int grouping[3];
    Rows expected;
  } cases[] = {
      {"always unfavourable, always favourable", {2, 1, 3}, {0, 0, 0},
       {"1:1.35", "1:1.35 3:1.50"}},
      {"load cases 2 and 3 act only together", {3, 3, 3}, {0, 1, 1},
       {"1:1.00", "1:1.35", "1:1.00 2:1.50 3:1.50", "1:1.35 2:1.50 3:1.50"}},
      // One always favourable and one always unfavourable member: never both.
      {"a grouping of a favourable-only and an unfavourable-only load case", {2, 1, 2}, {0, 1, 1},
       {}},
  };
  for (const Case& c : cases) {
    Reset_Lkom_Generator();
    Free_Nchw_Types();
    Prepare(1);
    for (int i = 0; i < 3; ++i) {
      load_case_work_list.entries[i].gen_state = c.state[i];
      load_case_work_list.entries[i].grouping = c.grouping[i];
    }
    Set_Action_Factors({permanent, {1, 0.7, 1.5, 0}});
    Do_Generate_Lkoms();
    EXPECT_EQ(Generated(), c.expected) << c.what;
  }
}

TEST_F(Generator, Din18800MainAndSecondaryCombinations) {
  // psi_dom is the factor of the secondary, psi_sub of the main combination.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_VARIABLE, 0}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  Prepare(2);
  Lkom_Gen_Work& w = lkom_gen_work;
  w.main_combinations = 1;
  Set_Action_Factors({permanent, {0.9, 1.0, 1.5, 0}, {0.9, 1.0, 1.5, 0}});
  for (int a = 0; a < 3; ++a) einw_work_list.entries[a].selected = a == 1;
  Do_Generate_Lkoms();
  // Main pass: 8 combinations; secondary for action 2: load case 3 may not
  // be unfavourable; the two with load case 2 unfavourable are new.
  EXPECT_EQ(Generated(), (Rows{"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 3:1.50",
                               "1:1.35 3:1.50", "1:1.00 2:1.50 3:1.50", "1:1.35 2:1.50 3:1.50",
                               "1:1.00 2:1.35", "1:1.35 2:1.35"}));
  int main = 0, secondary = 0;
  for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) {
    EXPECT_EQ(l->rule, NCHW_RULE_DIN18800);
    (l->leading == 0 ? main : secondary)++;
  }
  EXPECT_EQ(main, 8);
  EXPECT_EQ(secondary, 2);
}

TEST_F(Generator, CharacteristicCombinationsTakeGammaAsFactor) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Prepare(3);
  Set_Action_Factors({{0.5, 0.5, 1.0, 1.0}, {0.5, 0.5, 1.0, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:1.00", "1:1.00 2:1.00"}));
  EXPECT_EQ(Generated_Lkom_Owner.lkom_head->rule, NCHW_RULE_CHARACTERISTIC);
  EXPECT_EQ(Generated_Lkom_Owner.lkom_head->leading, 0);
}

TEST_F(Generator, TheLoadCaseBasisTakesTheLoadCasesOwnFactors) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}, {2, 0, 0}});
  Prepare(1);
  Lkom_Gen_Work& w = lkom_gen_work;
  w.factor_mode = 2;
  w.basis = 2;
  w.load_case_factors[0] = {1, 1, "1", 1, 1, 2.0, 0};
  // Load case 2 without factors: its rows drop out.
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:2.00"}));
  double p = 9, q = 9, s = 9, i = 9;
  Get_Gen_Factor(1, &p, &q, &s, &i);
  EXPECT_EQ(p + q + s + i, 0);
  Get_Gen_Factor(7, &p, &q, &s, &i);
  EXPECT_EQ(p + q + s + i, 0);
}

TEST_F(Generator, TheOrderAndEqualityOfCollectives) {
  auto make = [](std::vector<std::pair<int, double>> rows) {
    Lkom l{};
    l.n_rows = static_cast<int>(rows.size());
    l.rows = new Lkom_Row[rows.size()];
    for (std::size_t i = 0; i < rows.size(); ++i) l.rows[i] = {rows[i].first, 1, 1, rows[i].second, rows[i].second};
    return l;
  };
  Lkom a = make({{1, 1.35}, {2, 1.5}});
  struct Case {
    std::vector<std::pair<int, double>> b;
    int sign;
  } cases[] = {
      {{{1, 1.35}, {2, 1.501}}, 0},  // within 0.001: equal
      {{{1, 1.35}, {2, 1.5011}}, -1},
      {{{1, 1.3489}}, 1},           // fewer rows first
      {{{1, 1.35}, {3, 1.5}}, -1},  // numbers before factors
      {{{1, 1.0}, {2, 9}}, 1},
  };
  for (const Case& c : cases) {
    Lkom b = make(c.b);
    int r = Compare_Lkoms(&a, &b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
    delete[] b.rows;
  }
  delete[] a.rows;
}

TEST_F(Generator, DuplicatesAreFoundWithAndWithoutTheTree) {
  // Factors 1.0 and 1.0005 are one collective for both searches.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_PERMANENT, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Prepare(1);
  Set_Action_Factors({{1, 1, 1.0005, 1.0}, {1, 1, 1.0005, 1.0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(Generated(), (Rows{"1:1.00 2:1.00"}));
  // The linear scan (no tree): the same result.
  Reset_Generation_State();
  Lkom_Gen_Work& w = lkom_gen_work;
  for (int pass = 0; pass < 2; ++pass) {
    w.tree_mode = pass;
    w.tree = nullptr;
    Reset_Generation_State();
    for (int k = 0; k < 3; ++k) {
      ASSERT_TRUE(Step_Load_Case_States(k == 0));
      Build_Generated_Lkom(Generated_Lkom_Owner.n_lkom + 1, 0);
      EXPECT_EQ(RBTreeInsert(), k == 0 ? 1 : 0);
    }
    EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 1);
    EXPECT_EQ(w.tree_mode, 0);
  }
}

TEST_F(Generator, TheGenerationLimitStopsOneCollectiveAbove) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_VARIABLE, 0}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  Prepare(1);
  Set_Lkom_Count_Limits(2, 2, 5, 5);
  Set_Action_Factors({permanent, {1, 0.7, 1.5, 0}, {1, 0.5, 1.5, 0}});
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3);
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 3);
  // The stored count is negated: the run stopped at the limit.
  Lkom_Gen_Rule* rule = Store_Lkom_Gen_Rule(nchw, nullptr);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->n_generated, -3);
}

TEST_F(Generator, CountLimits) {
  struct Case {
    int in[4], out[4];
  } cases[] = {
      {{3000, 3000, 2000, 100}, {3000, 3000, 2000, 100}},
      {{50, 1000, 2000, 3000}, {1000, 1000, 1000, 1000}},
      {{0, 1000, 500, 600}, {0, 1000, 500, 500}},
      {{-1, 10, 20, 5}, {-1, 10, 10, 5}},
  };
  for (const Case& c : cases) {
    Set_Lkom_Count_Limits(c.in[0], c.in[1], c.in[2], c.in[3]);
    int out[4];
    Get_Lkom_Count_Limits(&out[0], &out[1], &out[2], &out[3]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.out[i]) << i;
  }
  Get_Lkom_Count_Limits(nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Generator, EscStopsTheRunOnlyWhileTheEditorIsOpen) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{10, 0, 0}, {11, 0, 0}});
  KAVTest_Begin(800, 600);
  Prepare(1);
  Set_Action_Factors({{1.0, 0.7, 1.5, 0}});
  // Outside the editor the keyboard is not the generator's: a waiting Esc
  // stops nothing and stays for its owner.
  Type_Key(27);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3);
  EXPECT_EQ(hitkey(), 27);
  getkey();
  // In the editor another key is dropped; Esc before the first combination
  // keeps nothing; the DIN 18800 passes do not look at the keyboard.
  nchw_tree_enabled = 1;
  Type_Key('a');
  Load_Lkom_Gen_Rule(nullptr);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3);
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(lkom_gen_work.incomplete, GEN_COMPLETE);
  Type_Key(27);
  Load_Lkom_Gen_Rule(nullptr);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 0);
  // A run stopped by Esc is marked incomplete as a capped one is: the
  // stored count negated, the texts of the input and the printout.
  EXPECT_EQ(lkom_gen_work.incomplete, GEN_STOPPED_BY_KEY);
  EXPECT_STREQ(Incomplete_Generation_Text(),
               "über 0 Lastkollektive: die Generierung wurde mit [Esc] abgebrochen, die Menge ist unvollständig");
  Lkom_Gen_Rule* rule = Store_Lkom_Gen_Rule(nchw, nullptr);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->n_generated, 0);
  // One key is looked at per combination: Esc at the third, after one kept.
  Type_Key('a');
  Type_Key('b');
  Type_Key(27);
  Load_Lkom_Gen_Rule(nullptr);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 1);
  EXPECT_EQ(lkom_gen_work.incomplete, GEN_STOPPED_BY_KEY);
  Store_Lkom_Gen_Rule(nchw, rule);
  EXPECT_EQ(rule->n_generated, -1);
  Type_Key(27);
  lkom_gen_work.rule_code = 2;
  lkom_gen_work.main_combinations = 1;
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 6);
  EXPECT_EQ(lkom_gen_work.incomplete, GEN_COMPLETE);
  EXPECT_EQ(hitkey(), 27);
  getkey();
  nchw_tree_enabled = 0;
  KAVTest_End();
}

TEST_F(Generator, TheProgressBarIsOpenOnlyWhileTheEditorIs) {
  Export_Test_Structure({{1, EINW_VARIABLE, 0}}, {}, {{10, 0, 0}});
  KAVTest_Begin(800, 600);
  Prepare(1);
  Set_Action_Factors({{1.0, 0.7, 1.5, 0}});
  nchw_tree_enabled = 1;
  Set_Gen_Progress_Position(20, 385);
  Do_Generate_Lkoms();
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 1);
  for (const Progress_Bar& b : progress_bars) EXPECT_EQ(b.in_use, 0);
  EXPECT_EQ(lkom_gen_work.progress_bar, -1);
  KAVTest_End();
}

TEST_F(Generator, ARerunKeepsTheSelectedFlagsAndTheOwnerIsEmptiedOnReset) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Prepare(1);
  Set_Action_Factors({permanent, {1, 0.7, 1.5, 0}});
  einw_work_list.entries[0].selected = 0;
  einw_work_list.entries[1].selected = 0;
  Regenerate_Lkoms_Keep_Selection();
  EXPECT_EQ(einw_work_list.entries[0].selected, 0);
  EXPECT_EQ(einw_work_list.entries[1].selected, 0);
  EXPECT_GT(Generated_Lkom_Owner.n_lkom, 0);
  Reset_Generation_State();
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 0);
  EXPECT_EQ(Generated_Lkom_Owner.lkom_head, nullptr);
}

TEST_F(Generator, ACappedRunIsMarkedAndEveryActionLeads) {
  // G and ten variable actions: 10 x 2 x 2^9 collectives with a leading
  // action, far above the limit of 3000.
  std::vector<Test_Action> actions = {{1, EINW_PERMANENT, 0}};
  std::vector<Test_Load_Case> lcs = {{1, 0, 0}};
  for (int a = 1; a <= 10; ++a) {
    actions.push_back({a + 1, EINW_VARIABLE, a % 2 ? 0 : 1});
    lcs.push_back({a + 1, a, 0});
  }
  Export_Test_Structure(actions, {}, lcs);
  Nchw_Type* t = Add_Test_Type(500, NCHW_RULE_EUROCODE);
  nchw = Add_Test_Nchw(t);
  Lkom_Gen_Rule* rule = Create_Standard_Lkom_Gen_Rule(nchw);
  ++nchw->n_gen_rules;
  Run_Stored_Lkom_Gen_Rule(rule);
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 3001);
  EXPECT_EQ(lkom_gen_work.incomplete, GEN_STOPPED_AT_LIMIT);
  // Every variable action leads in some kept collective; the collectives
  // stand by their leading action and are numbered without gaps.
  std::vector<int> collectives_led(11, 0);
  int previous = 0, number = 0;
  for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) {
    ASSERT_GE(l->leading, 1);
    ASSERT_LE(l->leading, 10);
    ++collectives_led[static_cast<std::size_t>(l->leading)];
    EXPECT_GE(l->leading, previous);
    previous = l->leading;
    EXPECT_EQ(l->number, ++number);
    EXPECT_EQ(Trimmed(l->name), "LK " + std::to_string(number) + " (auto)");
  }
  for (int a = 1; a <= 10; ++a) EXPECT_GT(collectives_led[static_cast<std::size_t>(a)], 250) << a;
  const std::vector<std::string> all = Generated();
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
  Store_Lkom_Gen_Rule(nchw, rule);
  EXPECT_EQ(rule->n_generated, -3001);
  Reset_Generation_State();
  // Below the limit the run is complete.
  Set_Lkom_Count_Limits(20000, 20000, 20000, 100);
  Run_Stored_Lkom_Gen_Rule(rule);
  EXPECT_EQ(N_GENERATED_LKOMS_EXIST, 2 + 10 * 2 * 512);
  EXPECT_EQ(lkom_gen_work.incomplete, 0);
}
