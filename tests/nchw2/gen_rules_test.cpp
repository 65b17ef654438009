// Generation rules: loading into the working state and storing back, the
// grouping lists and state windows, the standard factors, the standard
// rule, the factor lines and the re-run by the refresh of derived data.
#include <cstdio>
#include <string>
#include <vector>

#include "gen_fixture.h"
#include "test_support/streams.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"

namespace {

using Kinds = std::vector<int>;

class Gen_Rules : public Gen_Test {
 protected:
  Nchw_Type* type = nullptr;
  Nchw* nchw = nullptr;
  // G (1), Q (2), restraint (3), prestress (4); load cases 1 to 4 of them,
  // imperfections 7 and 8.
  void Standard_Structure() {
    Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_RESTRAINT, 8},
                           {4, EINW_PRESTRESS, 0}},
                          {}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}}, {7, 8});
  }
  void Add_Verification(int rule_bit = NCHW_RULE_EUROCODE, int id = 500) {
    type = Add_Test_Type(id, rule_bit, NCHW_ULTIMATE, NCHW_RARE);
    nchw = Add_Test_Nchw(type);
  }
  Lkom_Gen_Rule* Rule_With(std::vector<Lkom_Gen_Entry> entries) {
    Lkom_Gen_Rule* r = Append_Lkom_Gen_Rule(nchw);
    ++nchw->n_gen_rules;
    r->n_entries = static_cast<int>(entries.size());
    r->entries = static_cast<Lkom_Gen_Entry*>(
        Allocate_Cleared_Memory(__FILE__, __LINE__, "e", entries.size(), sizeof(Lkom_Gen_Entry)));
    for (std::size_t i = 0; i < entries.size(); ++i) r->entries[i] = entries[i];
    return r;
  }
};

Kinds List_Kinds(const Gen_Item_List& list) {
  Kinds k;
  for (int i = 0; i < list.count; ++i) k.push_back(list.items[i].kind);
  return k;
}

std::string Entries_Text(const Lkom_Gen_Rule* r) {
  std::string s;
  char item[48];
  for (int i = 0; i < r->n_entries; ++i) {
    const Lkom_Gen_Entry& e = r->entries[i];
    std::snprintf(item, sizeof item, "%s%d/%d/%d/%d", i ? " " : "", e.kind, e.number, e.state, e.grouping);
    s += item;
  }
  return s;
}

std::string Written(Lkom_Gen_Rule* r) {
  return Capture([&](std::FILE* f) { Write_Lkom_Gen_Rule_Factors(f, r); });
}

std::FILE* Text_File(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

}  // namespace

TEST_F(Gen_Rules, ANewRuleSelectsVariableLiquidAndRestraintActionsAndActsBothWays) {
  Standard_Structure();
  Add_Verification();
  Load_Lkom_Gen_Rule(nullptr);
  const int selected[4] = {0, 1, 1, 0};
  for (int a = 0; a < 4; ++a) EXPECT_EQ(einw_work_list.entries[a].selected, selected[a]);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(load_case_work_list.entries[i].gen_state, 3);
    EXPECT_EQ(load_case_work_list.entries[i].grouping, 0);
  }
  const Kinds all{2, 2, 2, 2, 3, 3};
  const Lkom_Gen_Work& w = lkom_gen_work;
  EXPECT_EQ(List_Kinds(w.ungrouped), all);
  EXPECT_EQ(List_Kinds(w.windows[GEN_WINDOW_BOTH]), all);
  EXPECT_TRUE(List_Kinds(w.windows[GEN_WINDOW_FAVOURABLE]).empty());
  EXPECT_TRUE(List_Kinds(w.windows[GEN_WINDOW_UNFAVOURABLE]).empty());
  EXPECT_EQ(w.windows[GEN_WINDOW_FAVOURABLE].items[0].kind, GEN_ITEM_END);
  for (int g = 0; g < GEN_GROUPINGS; ++g) {
    EXPECT_EQ(w.member_lists[g].count, 0);
    EXPECT_EQ(w.groupings[g].state, 3);
    EXPECT_EQ(std::string(w.groupings[g].label), "Gruppierung " + std::to_string(g + 1));
  }
  // Liquid pressure or machine loads lead like any variable action; a
  // stored rule keeps the flag it holds.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_LIQUID_OR_MACHINE, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Load_Lkom_Gen_Rule(nullptr);
  EXPECT_EQ(einw_work_list.entries[1].selected, 1);
  Load_Lkom_Gen_Rule(Rule_With({{1, 2, 0, 0}}));
  EXPECT_EQ(einw_work_list.entries[1].selected, 0);
}

TEST_F(Gen_Rules, TheLastMemberDecidesAGroupingsStateUntilTheWindowsAreRebuilt) {
  Standard_Structure();
  Add_Verification();
  Add_Verification();  // the rule belongs to the second verification
  Lkom_Gen_Rule* r = Rule_With({{1, 2, 0, 0}, {1, 4, 1, 0}, {2, 2, 2, 4}, {3, 8, 1, 4}, {2, 99, 1, 0},
                                {2, 3, 1, 0}});
  r->rule_code = 1;
  r->combination_type = 2;
  r->several_imperfections = 1;
  Load_Lkom_Gen_Rule(r);
  const Lkom_Gen_Work& w = lkom_gen_work;
  EXPECT_EQ(w.nchw_position, 1);
  EXPECT_EQ(w.rule_code, 1);
  EXPECT_EQ(w.combination_type, 2);
  EXPECT_EQ(w.several_imperfections, 1);
  EXPECT_EQ(einw_work_list.entries[1].selected, 0);  // from the entry
  EXPECT_EQ(einw_work_list.entries[3].selected, 1);
  EXPECT_EQ(einw_work_list.entries[2].selected, 1);  // no entry: the default
  EXPECT_EQ(w.groupings[3].state, 1);
  EXPECT_EQ(List_Kinds(w.member_lists[3]), (Kinds{2, 3}));
  EXPECT_EQ(List_Kinds(w.ungrouped), (Kinds{2, 2, 2, 3}));
  // The grouping stands as one entry in the favourable window with load
  // case 3; a grouping without members is in no window.
  EXPECT_EQ(List_Kinds(w.windows[GEN_WINDOW_FAVOURABLE]), (Kinds{1, 2}));
  EXPECT_EQ(w.windows[GEN_WINDOW_FAVOURABLE].items[0].grouping, &w.groupings[3]);
  EXPECT_EQ(List_Kinds(w.windows[GEN_WINDOW_BOTH]), (Kinds{2, 2, 3}));
  EXPECT_EQ(load_case_work_list.entries[1].gen_state, 2);
  Rebuild_State_Lists();
  EXPECT_EQ(load_case_work_list.entries[1].gen_state, 1);
  EXPECT_EQ(imperfection_work_list.entries[1].gen_state, 1);
  // Moving the grouping to "always unfavourable" moves its members.
  Gen_Item_List& fav = lkom_gen_work.windows[GEN_WINDOW_FAVOURABLE];
  Gen_Item_List& unfav = lkom_gen_work.windows[GEN_WINDOW_UNFAVOURABLE];
  unfav.items[unfav.count++] = fav.items[0];
  fav.items[0] = fav.items[1];
  --fav.count;
  Rebuild_State_Lists();
  EXPECT_EQ(load_case_work_list.entries[1].gen_state, 2);
  EXPECT_EQ(imperfection_work_list.entries[1].gen_state, 2);
  EXPECT_EQ(load_case_work_list.entries[2].gen_state, 1);
}

TEST_F(Gen_Rules, StoringAndLoadingKeepStatesAndGroupings) {
  Standard_Structure();
  Add_Verification();
  Lkom_Gen_Rule* old = Rule_With({});
  old->number = 4;
  Load_Lkom_Gen_Rule(nullptr);
  Init_Gen_Factor_Entries();
  lkom_gen_work.nchw_position = 0;
  lkom_gen_work.rule_code = 1;
  lkom_gen_work.leading_unfavourable = 1;
  Do_Generate_Lkoms();
  const int kept = N_GENERATED_LKOMS_EXIST;
  // Load case 2 and imperfection 8 act only together, unfavourably.
  load_case_work_list.entries[1].grouping = 2;
  imperfection_work_list.entries[1].grouping = 2;
  Lkom_Gen_Rule* loaded = Rule_With({{2, 2, 2, 2}, {3, 8, 2, 2}, {1, 1, 1, 0}});
  loaded->rule_code = 1;
  loaded->leading_unfavourable = 1;
  Load_Lkom_Gen_Rule(loaded);
  Lkom_Gen_Rule* r = Store_Lkom_Gen_Rule(nchw, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->number, 5);
  EXPECT_EQ(Trimmed(r->name), "Generierungsvorschrift 5");
  EXPECT_EQ(std::string(r->name).size(), 30u);
  EXPECT_EQ(nchw->n_gen_rules, 3);
  EXPECT_EQ(r->n_generated, kept);
  EXPECT_EQ(r->leading_unfavourable, 1);
  EXPECT_EQ(r->owner, nchw);
  EXPECT_EQ(Entries_Text(r), "1/1/1/0 1/2/1/0 1/3/1/0 1/4/0/0 2/1/3/0 2/2/2/2 2/3/3/0 2/4/3/0 3/7/3/0 3/8/2/2");
  // Into the given rule: its entries are replaced, it is not counted again.
  EXPECT_EQ(Store_Lkom_Gen_Rule(nchw, loaded), loaded);
  EXPECT_EQ(nchw->n_gen_rules, 3);
  EXPECT_EQ(Entries_Text(loaded), Entries_Text(r));
  Load_Lkom_Gen_Rule(nullptr);
  Load_Lkom_Gen_Rule(r);
  EXPECT_EQ(load_case_work_list.entries[1].gen_state, 2);
  EXPECT_EQ(load_case_work_list.entries[1].grouping, 2);
  EXPECT_EQ(einw_work_list.entries[0].selected, 1);
  EXPECT_EQ(List_Kinds(lkom_gen_work.member_lists[1]), (Kinds{2, 3}));
}

TEST_F(Gen_Rules, ObjectsOfOneNumberKeepTheirOwnStates) {
  // A damaged structure numbers two actions 2 and two load cases 3: each
  // entry of a number goes to the next object of that number, so storing
  // and loading again changes nothing.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {2, EINW_VARIABLE, 7}},
                        {}, {{1, 0, 0}, {3, 1, 0}, {3, 2, 0}});
  Add_Verification();
  Lkom_Gen_Rule* rule = Rule_With({{1, 2, 0, 0}, {1, 2, 1, 0}, {2, 3, 1, 0}, {2, 3, 2, 0}});
  Load_Lkom_Gen_Rule(rule);
  EXPECT_EQ(einw_work_list.entries[1].selected, 0);
  EXPECT_EQ(einw_work_list.entries[2].selected, 1);
  EXPECT_EQ(load_case_work_list.entries[1].gen_state, 1);
  EXPECT_EQ(load_case_work_list.entries[2].gen_state, 2);
  Store_Lkom_Gen_Rule(nchw, rule);
  const std::string stored = Entries_Text(rule);
  EXPECT_EQ(stored, "1/1/0/0 1/2/0/0 1/2/1/0 2/1/3/0 2/3/1/0 2/3/2/0");
  Load_Lkom_Gen_Rule(rule);
  Store_Lkom_Gen_Rule(nchw, rule);
  EXPECT_EQ(Entries_Text(rule), stored);
}

TEST_F(Gen_Rules, StandardFactorsFollowTheCodesTables) {
  Standard_Structure();
  Add_Verification();
  Lkom_Gen_Rule* r = Rule_With({});
  r->rule_code = 1;  // Eurocode, ultimate, persistent and transient
  Load_Lkom_Gen_Rule(r);
  Init_Gen_Factor_Entries();
  Apply_Rule_Factor_Rows(r);
  const Lkom_Gen_Work& w = lkom_gen_work;
  ASSERT_EQ(w.n_action_factors, 4);
  const Gen_Factor_Entry& g = w.action_factors[0];
  EXPECT_EQ(g.defined, 1);
  EXPECT_DOUBLE_EQ(g.gamma_sup, Eurocode_gamma_sup1_norm[0]);
  EXPECT_DOUBLE_EQ(g.gamma_inf, Eurocode_gamma_inf1_norm[0]);
  const Gen_Factor_Entry& q = w.action_factors[1];
  EXPECT_DOUBLE_EQ(q.psi_sub, Eurocode_psi_0[0]);
  EXPECT_DOUBLE_EQ(q.gamma_sup, Eurocode_gamma_sup1_norm[1]);
  EXPECT_EQ(std::string(q.label), "2: Einwirkung");
  // Load cases take their action's factors; imperfections 1.0 throughout.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.load_case_factors[i].defined, w.action_factors[i].defined);
    EXPECT_DOUBLE_EQ(w.load_case_factors[i].gamma_sup, w.action_factors[i].gamma_sup);
  }
  for (int k = 0; k < 2; ++k) {
    const Gen_Factor_Entry& e = w.imperfection_factors[k];
    EXPECT_EQ(e.defined, 1);
    EXPECT_EQ(e.psi_dom + e.psi_sub + e.gamma_sup + e.gamma_inf, 4.0);
  }
  EXPECT_EQ(w.basis, 1);
  // The selected flags are kept.
  EXPECT_EQ(einw_work_list.entries[0].selected, 0);
  EXPECT_EQ(factor_messages_off, 0);
  // A standard rule stores no tables, only its situation.
  Store_Gen_Factor_Entries(r);
  EXPECT_EQ(r->factor_mode, 1);
  EXPECT_EQ(r->basis, 0);
  EXPECT_EQ(r->n_action_rows + r->n_load_case_rows + r->n_imperfection_rows, 0);
  EXPECT_EQ(Written(r), "0 0 1 0 0\n");
}

TEST_F(Gen_Rules, DesignSituationsOfStandardFactors) {
  // Accidental situation without a special action falls back to 0.
  Standard_Structure();
  Add_Verification();
  Lkom_Gen_Rule* r = Rule_With({});
  r->rule_code = 1;
  r->basis = 1;
  Load_Lkom_Gen_Rule(r);
  Init_Gen_Factor_Entries();
  Apply_Rule_Factor_Rows(r);
  EXPECT_EQ(lkom_gen_work.design_situation, 0);
  r->basis = 2;
  Apply_Rule_Factor_Rows(r);
  EXPECT_EQ(lkom_gen_work.design_situation, 0);
  // With a special action: type 81 leaves it without factors, others not.
  for (int id : {500, 81}) {
    Free_Nchw_Types();
    Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_SPECIAL, 10}}, {}, {{1, 0, 0}, {2, 1, 0}});
    Add_Verification(NCHW_RULE_EUROCODE, id);
    r = Rule_With({});
    r->rule_code = 1;
    r->basis = 1;
    Load_Lkom_Gen_Rule(r);
    Init_Gen_Factor_Entries();
    Apply_Rule_Factor_Rows(r);
    EXPECT_EQ(lkom_gen_work.design_situation, 1);
    EXPECT_EQ(lkom_gen_work.action_factors[1].defined, id == 81 ? 0 : 1) << id;
    EXPECT_EQ(lkom_gen_work.load_case_factors[1].defined, id == 81 ? 0 : 1) << id;
  }
}

TEST_F(Gen_Rules, RestraintUnderNonlinearDin1055TakesOnePointFive) {
  Standard_Structure();
  type = Add_Test_Type(500, NCHW_RULE_DIN1055, NCHW_ULTIMATE, NCHW_FREQUENT);
  nchw = Add_Test_Nchw(type);
  for (int mode : {1, 2}) {
    type->calc_mode = mode;
    Lkom_Gen_Rule* r = Rule_With({});
    r->rule_code = 0;
    Load_Lkom_Gen_Rule(r);
    Init_Gen_Factor_Entries();
    Apply_Rule_Factor_Rows(r);
    const Gen_Factor_Entry& restraint = lkom_gen_work.action_factors[2];
    ASSERT_EQ(restraint.defined, 1);
    if (mode == 2) EXPECT_DOUBLE_EQ(restraint.gamma_sup, 1.5);
    else EXPECT_DOUBLE_EQ(restraint.gamma_sup, DIN1045_gamma_sup1_linear_norm[3]);
  }
}

TEST_F(Gen_Rules, TheCharacteristicRuleScalesGammaByTheType) {
  Standard_Structure();
  Add_Verification(NCHW_RULE_CHARACTERISTIC);
  type->scale = 1.2;
  Lkom_Gen_Rule* r = Rule_With({});
  r->rule_code = 3;
  Load_Lkom_Gen_Rule(r);
  Init_Gen_Factor_Entries();
  Apply_Rule_Factor_Rows(r);
  int count = 0;
  for (int a = 0; a < 4; ++a) einw_work_list.entries[a].selected = 1;
  Factor_Row* rows = Select_Factor_Rows(nchw, &count, NCHW_RULE_CHARACTERISTIC, 0, NCHW_ULTIMATE, 1, 0);
  ASSERT_GT(count, 0);
  EXPECT_DOUBLE_EQ(lkom_gen_work.action_factors[0].gamma_sup, rows[0].gamma_sup * 1.2);
  Free_Memory(__FILE__, __LINE__, "rows", rows);
}

TEST_F(Gen_Rules, UserFactorsAreStoredWrittenAndReadBack) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}}, {},
                        {{10, 0, 0}, {11, 1, 0}, {12, 1, 0}}, {3});
  Add_Verification();
  Lkom_Gen_Rule* r = Rule_With({});
  Load_Lkom_Gen_Rule(r);
  Init_Gen_Factor_Entries();
  Set_Action_Factors({{1, 1, 1.35, 1}, {1, 0.7, 1.5, 0}});
  lkom_gen_work.load_case_factors[2] = {12, 1, "12", 0.5, 0.25, 2, 0.125};
  Store_Gen_Factor_Entries(r);
  EXPECT_EQ(r->factor_mode, 2);
  EXPECT_EQ(r->basis, 1);
  const std::string text = Written(r);
  EXPECT_EQ(text,
            "3 2 2 1 1\n"
            " 1 1 1.000000 1.000000 1.350000 1.000000\n"
            " 2 1 1.000000 0.700000 1.500000 0.000000\n"
            " 10 0 0.000000 0.000000 0.000000 0.000000\n"
            " 11 0 0.000000 0.000000 0.000000 0.000000\n"
            " 12 1 0.500000 0.250000 2.000000 0.125000\n"
            " 3 0 0.000000 0.000000 0.000000 0.000000\n");
  Lkom_Gen_Rule* back = Rule_With({});
  std::FILE* f = Text_File(text);
  EXPECT_EQ(Read_Lkom_Gen_Rule_Factors(f, back), 0);
  std::fclose(f);
  EXPECT_EQ(Written(back), text);
  // The user's factors come back into the entries; a new load case has none.
  Apply_Rule_Factor_Rows(back);
  EXPECT_EQ(lkom_gen_work.basis, 1);
  EXPECT_DOUBLE_EQ(lkom_gen_work.action_factors[1].psi_sub, 0.7);
  EXPECT_DOUBLE_EQ(lkom_gen_work.load_case_factors[2].gamma_inf, 0.125);
  EXPECT_EQ(lkom_gen_work.imperfection_factors[0].defined, 0);
}

TEST_F(Gen_Rules, DamagedFactorLines) {
  Add_Verification();
  Lkom_Gen_Rule* r = Rule_With({});
  struct Case {
    const char* text;
    int result, mode, value, rows;
  } cases[] = {
      // Damaged lines leave standard factors in the persistent and
      // transient situation (value 0), not the accidental one.
      {"0 0 1 0", 1, 1, 0, 0},
      {"0 -2 2 1 0", 1, 1, 0, 0},
      {"0 1 2 2 0\n 5 1 1.0 1.0 x", 1, 1, 0, 0},
      {"0 1 2 2 0\n 5 1 1.0 1.0 1.5 0.5", 0, 2, 2, 1},
      {"0 0 1 1 0", 0, 1, 1, 0},  // a stored accidental rule stays one
  };
  for (const Case& c : cases) {
    std::FILE* f = Text_File(c.text);
    EXPECT_EQ(Read_Lkom_Gen_Rule_Factors(f, r), c.result) << c.text;
    std::fclose(f);
    EXPECT_EQ(r->factor_mode, c.mode) << c.text;
    EXPECT_EQ(r->basis, c.value) << c.text;
    EXPECT_EQ(r->n_action_rows, c.rows) << c.text;
    EXPECT_EQ(r->action_rows != nullptr, c.rows > 0) << c.text;
  }
}

TEST_F(Gen_Rules, TheStandardRuleOfAVerification) {
  Standard_Structure();
  struct Case {
    int std_rule, std_limit_state, std_comb_type, gamma_g_variant;
    int rule_code, limit_state, combination_type;
  } cases[] = {
      {1, 1, 4, 2, 0, 0, 1},  // DIN 1055-100 ultimate: the gamma(G) variant
      {1, 1, 4, 7, 0, 0, 0},  // a variant out of range counts as the first
      {1, 2, 4, 2, 0, 1, 2},
      {2, 1, 2, 1, 1, 0, 1},
      {4, 1, 1, 1, 2, 0, 0},
      {8, 2, 4, 1, 3, 1, 2},
  };
  for (const Case& c : cases) {
    Free_Nchw_Types();
    Add_Verification(c.std_rule);
    type->std_limit_state = c.std_limit_state;
    type->std_comb_type = c.std_comb_type;
    nchw_settings.gamma_g_variant = c.gamma_g_variant;
    // Whatever the work list's flags hold: the default actions may lead.
    einw_work_list.entries[3].selected = 1;
    einw_work_list.entries[1].selected = 0;
    Lkom_Gen_Rule* r = Create_Standard_Lkom_Gen_Rule(nchw);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rule_code, c.rule_code) << c.std_rule;
    EXPECT_EQ(r->limit_state, c.limit_state) << c.std_rule;
    EXPECT_EQ(r->combination_type, c.combination_type) << c.std_rule << " " << c.gamma_g_variant;
    EXPECT_EQ(nchw->n_gen_rules, 0);  // the caller counts it
  }
  Lkom_Gen_Rule* r = nchw->gen_head;
  EXPECT_EQ(Trimmed(r->name), "Standardgenerierungsvorschrift");
  EXPECT_EQ(r->number, 1);
  EXPECT_EQ(r->factor_mode, 1);
  EXPECT_EQ(r->basis, 0);
  EXPECT_EQ(r->leading_unfavourable, 1);
  EXPECT_EQ(r->main_combinations, 1);
  EXPECT_EQ(r->also_without_imperfection, 0);
  EXPECT_EQ(Entries_Text(r),
            "1/1/0/0 1/2/1/0 1/3/1/0 1/4/0/0 2/1/3/0 2/2/3/0 2/3/3/0 2/4/3/0 3/7/3/0 3/8/3/0");
  Set_Gen_Defaults(1, 1, 1, 0, 0);
  int d[5];
  Get_Gen_Defaults(&d[0], &d[1], &d[2], &d[3], &d[4]);
  EXPECT_EQ(d[0] + d[1] + d[2] + d[3] * 10 + d[4] * 10, 3);
  r = Create_Standard_Lkom_Gen_Rule(nchw);
  EXPECT_EQ(r->imperfections_plus_minus, 1);
  EXPECT_EQ(r->leading_unfavourable, 0);
}

TEST_F(Gen_Rules, TheRefreshRunsEveryStoredRuleAgain) {
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Add_Verification();
  Lkom_Gen_Rule* r = Create_Standard_Lkom_Gen_Rule(nchw);
  ++nchw->n_gen_rules;
  EXPECT_EQ(Update_Nchw_Derived_Data(), 1);
  // G alone and with the leading Q, G either way.
  EXPECT_EQ(r->n_generated, 4);
  EXPECT_EQ(nchw->gen_head, r);
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 0);
  EXPECT_EQ(Entries_Text(r), "1/1/0/0 1/2/1/0 2/1/3/0 2/2/3/0");
  EXPECT_EQ(einw_work_list.entries[0].selected, 0);
}

TEST_F(Gen_Rules, ANewStandardRuleGivesTheSameCollectivesOnItsFirstRunAndAfterARefresh) {
  // G, Q, liquid pressure, prestress and a restraint, one load case each;
  // 127 further actions without load cases put the variable action at
  // place 131 of the list.
  std::vector<Test_Action> actions = {{1, EINW_PERMANENT, 0}, {2, EINW_LIQUID_OR_MACHINE, 0},
                                      {3, EINW_PRESTRESS, 0}, {4, EINW_RESTRAINT, 8}};
  for (int a = 0; a < 127; ++a) actions.push_back({100 + a, EINW_PERMANENT, 0});
  actions.push_back({5, EINW_VARIABLE, 0});
  Export_Test_Structure(actions, {}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 131, 0}});
  Add_Verification();
  // The flags as a run before left them: every action selected.
  for (int a = 0; a < einw_work_list.count; ++a) einw_work_list.entries[a].selected = 1;
  Lkom_Gen_Rule* r = Create_Standard_Lkom_Gen_Rule(nchw);
  ++nchw->n_gen_rules;
  // The first run, as a new verification makes it.
  Run_Stored_Lkom_Gen_Rule(r);
  Store_Lkom_Gen_Rule(nchw, r);
  Reset_Generation_State();
  const int first = r->n_generated;
  // Only the liquid pressure (place 2), the restraint (place 4) and the
  // variable action (place 131) lead.
  EXPECT_EQ(r->entries[1].state + r->entries[3].state + r->entries[131].state, 3);
  int leading = 0;
  for (int a = 0; a < 132; ++a) leading += r->entries[a].state;
  EXPECT_EQ(leading, 3);
  for (int refresh = 0; refresh < 2; ++refresh) {
    Update_Nchw_Derived_Data();
    EXPECT_EQ(r->n_generated, first) << refresh;
  }
  // A rule that keeps the variable action from leading keeps it so, also
  // beyond the 128th action.
  r->entries[131].state = 0;
  Update_Nchw_Derived_Data();
  const int without = r->n_generated;
  EXPECT_LT(without, first);
  Update_Nchw_Derived_Data();
  EXPECT_EQ(r->entries[131].state, 0);
  EXPECT_EQ(r->n_generated, without);
}
