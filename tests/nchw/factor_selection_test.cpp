// Selection of factor rows per code, limit state, combination type and
// design situation, the design-situation messages, the annex rule, the
// rows of user collectives and of bridge load cases.
#include <string>
#include <vector>

#include "nachweise/nchw_factor_selection.h"
#include "nchw_test_util.h"

namespace {

class Factor_Selection : public Nchw_Test {
 protected:
  void TearDown() override {
    for (void* block : owned) Free_Memory(__FILE__, __LINE__, "rows", block);
    owned.clear();
    Nchw_Test::TearDown();
  }
  template <typename T>
  T* Keep(T* rows) {
    if (rows) owned.push_back(rows);
    return rows;
  }
  std::vector<void*> owned;
};

void Select_All_Load_Cases() {
  for (int i = 0; i < load_case_work_list.count; ++i) load_case_work_list.entries[i].selected = 1;
}
void Select_Actions(std::initializer_list<int> indices) {
  for (int i = 0; i < einw_work_list.count; ++i) einw_work_list.entries[i].selected = 0;
  for (int i : indices) einw_work_list.entries[i].selected = 1;
}

}  // namespace

TEST_F(Factor_Selection, StandardRuleOfADin1055UltimateType) {
  // Permanent, imposed load (A), roof, special load, earthquake.
  Export_Test_Structure({{1, 1, 0}, {2, 2, 0}, {3, 2, 5}, {4, 99, 10}, {5, 100, 10}});
  Nchw* n = Add_Test_Nchw(Add_Test_Type(100, NCHW_RULE_DIN1055, NCHW_ULTIMATE, 0));
  nchw_settings.gamma_g_variant = 2;
  int count = -1, code = -1, basis = -1, ls = -1, ct = -1;
  Factor_Row* rows = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  ASSERT_EQ(3, count) << "special and earthquake actions are deselected";
  EXPECT_EQ(0, einw_work_list.entries[3].selected);
  EXPECT_EQ(0, einw_work_list.entries[4].selected);
  EXPECT_EQ(NCHW_RULE_DIN1055, code);
  EXPECT_EQ(0, basis);
  EXPECT_EQ(NCHW_ULTIMATE, ls);
  EXPECT_DOUBLE_EQ(1.1, rows[0].gamma_sup);
  EXPECT_DOUBLE_EQ(0.9, rows[0].gamma_inf);
  EXPECT_DOUBLE_EQ(1, rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(0.7, rows[1].psi_sub);
  EXPECT_EQ(3, rows[2].number) << "a roof load stays: it may lead";
  EXPECT_DOUBLE_EQ(1, rows[2].psi_dom);
  EXPECT_DOUBLE_EQ(0, rows[2].psi_sub);
  EXPECT_EQ(0, rows[2].defined);

  // Snow above NN + 1000 m takes the snow twin of psi0.
  Export_Test_Structure({{1, 2, PSI_CATEGORY_SNOW}});
  nchw_settings.snow_above_1000 = 1;
  rows = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  ASSERT_EQ(1, count);
  EXPECT_DOUBLE_EQ(0.7, rows[0].psi_sub);
  nchw_settings.snow_above_1000 = 0;

  // The characteristic combination keeps special and earthquake actions.
  Export_Test_Structure({{1, 1, 0}, {2, 2, 0}, {3, 2, 5}, {4, 99, 10}, {5, 100, 10}});
  n->type->std_rule = NCHW_RULE_CHARACTERISTIC;
  rows = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  ASSERT_EQ(5, count);
  EXPECT_DOUBLE_EQ(1, rows[3].gamma_sup);
  EXPECT_EQ(NCHW_RULE_CHARACTERISTIC, code);
}

TEST_F(Factor_Selection, QuasiPermanentDropsWhatExplicitSettingsKeep) {
  Export_Test_Structure({{1, 1, 0}, {2, 2, 5}});
  Nchw* n = Add_Test_Nchw(Add_Test_Type(101, NCHW_RULE_DIN1055, NCHW_SERVICEABILITY,
                                        NCHW_QUASI_PERMANENT));
  int count = -1, code = -1, basis = -1, ls = -1, ct = -1;
  Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  EXPECT_EQ(1, count) << "the roof load has no psi above 0";
  EXPECT_EQ(NCHW_QUASI_PERMANENT, ct);
  Factor_Row* rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_DIN1055, 0, NCHW_SERVICEABILITY,
                                             NCHW_QUASI_PERMANENT, 0));
  ASSERT_EQ(2, count);
  EXPECT_DOUBLE_EQ(0, rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(1, rows[1].gamma_sup);

  // Unknown limit state or combination type: no rows, outputs untouched.
  n->type->std_comb_type = 3;
  code = basis = ls = ct = -1;
  EXPECT_EQ(nullptr, Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  EXPECT_EQ(0, count);
  EXPECT_EQ(-1, code);
  n->type->std_rule = 64;  // no such code: no rows, but the outputs
  EXPECT_EQ(nullptr, Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  EXPECT_EQ(64, code);
  EXPECT_EQ(nullptr, Select_Factor_Rows(n, &count, NCHW_RULE_DIN1055, 0, NCHW_ULTIMATE, 0, 3))
      << "variant index above 2";
  n->type->extr_mask = 2;
  code = -1;
  EXPECT_EQ(nullptr, Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  EXPECT_EQ(-1, code) << "mask test failed";
}

TEST_F(Factor_Selection, RestraintRowsByActionsAndByLoadCases) {
  Export_Test_Structure({{1, 4, 8}}, {}, {{1, 0, 0}});
  const double sup[6] = {1, 1, 1, 0, 1, 0}, inf[6] = {1, 0, 0, 0.5, 1, 0};
  Select_Actions({0});
  int count = -1;
  EXPECT_EQ(nullptr, Build_Factor_Rows(0, inf, sup, DIN1045_psi_0, DIN1045_psi_0, &count, 0))
      << "by actions a row needs an upper factor";
  EXPECT_EQ(0, count);
  Select_All_Load_Cases();
  Factor_Row* rows = Keep(Build_Factor_Rows(1, inf, sup, DIN1045_psi_0, DIN1045_psi_0, &count, 0));
  ASSERT_EQ(1, count) << "by load cases the lower factor is enough";
  EXPECT_DOUBLE_EQ(0.5, rows[0].gamma_inf);
  // Under the DIN linear tables a restraint has 1 / 0 and is kept by actions.
  rows = Keep(Build_Factor_Rows(0, DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_sup1_linear_norm,
                                DIN1045_psi_X, DIN1045_psi_0, &count, 0));
  ASSERT_EQ(1, count);
  EXPECT_DOUBLE_EQ(0.6, rows[0].psi_sub);
  // Nothing selected: no rows and the count untouched.
  Select_Actions({});
  count = 42;
  EXPECT_EQ(nullptr, Build_Factor_Rows(0, inf, sup, DIN1045_psi_0, DIN1045_psi_0, &count, 1));
  EXPECT_EQ(42, count);
}

TEST_F(Factor_Selection, SpecialLoadsDecideTheDesignSituation) {
  // Permanent, special load, earthquake; a load case of each and a second
  // special load case.
  Export_Test_Structure({{1, 1, 0}, {2, 99, 10}, {3, 100, 10}, {4, 100, 10}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 1, 0}});
  Nchw* n = Add_Test_Nchw(Add_Test_Type(102, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0));
  int count = -1;
  load_case_work_list.entries[0].selected = load_case_work_list.entries[1].selected = 1;
  load_case_work_list.entries[2].selected = 1;
  Factor_Row* rows = nullptr;
  std::string box = Messages_Of([&] {
    rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_EUROCODE, 1, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_EQ("Einwirkungen vom Typ \"Sonderlast\" bewirken\n"
            "eine \"außergewöhnliche Bemessungssituation\"!\n",
            box);
  ASSERT_EQ(3, count);
  EXPECT_DOUBLE_EQ(1, rows[0].gamma_sup) << "accidental tables";
  EXPECT_DOUBLE_EQ(1, rows[2].gamma_inf);

  // Two special load cases of the same action: the warning is added.
  load_case_work_list.entries[3].selected = 1;
  box = Messages_Of([&] {
    Keep(Select_Factor_Rows(n, &count, NCHW_RULE_EUROCODE, 1, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_NE(std::string::npos, box.find("Es sind mehr als eine\nSonderlasteinwirkung\n"));
  factor_messages_off = 1;
  EXPECT_EQ("", Messages_Of([&] {
              Keep(Select_Factor_Rows(n, &count, NCHW_RULE_EUROCODE, 1, NCHW_ULTIMATE, 0, 0));
            }));
  factor_messages_off = 0;

  // DIN 1055-100 with two earthquake actions: E1 then ME, DIN special
  // tables by the variant, both psi from psi2.
  Select_Actions({0, 2, 3});
  box = Messages_Of([&] {
    rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_DIN1055, 0, NCHW_ULTIMATE, 0, 2));
  });
  EXPECT_EQ("Einwirkungen vom Typ \"Erdbeben\" bewirken\neine \"Erdbeben-Bemessungssituation\"!\n"
            " \n------- WARNUNG: -------\nEs sind mehrere\nErdbebenlastfälle\nausgewählt !?!\n"
            "-----------------------------\n",
            box);
  ASSERT_EQ(3, count);
  EXPECT_DOUBLE_EQ(1, rows[1].gamma_sup);
  EXPECT_DOUBLE_EQ(1, rows[1].gamma_inf) << "spe2 keeps earthquake actions below too";

  // Serviceability: the warning, then the service tables.
  Select_Actions({0, 1});
  box = Messages_Of([&] {
    rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_EUROCODE, 0, NCHW_SERVICEABILITY,
                                   NCHW_FREQUENT, 0));
  });
  EXPECT_EQ("Sonder- und Erdbebenlasten werden\nbeim Gebrauchstauglichkeitsnachweis\n"
            "i.d.R. nicht angesetzt!\n",
            box);
  ASSERT_EQ(2, count);
  EXPECT_DOUBLE_EQ(0, rows[1].gamma_sup) << "special loads have no serviceability factor";
}

TEST_F(Factor_Selection, FatigueRuleGivesVibratingActionsOne) {
  Export_Test_Structure({{1, 1, 0}, {2, 2, 3, 1}, {3, 2, 0, 0}, {4, 99, 10}});
  Nchw* n = Add_Test_Nchw(Add_Test_Type(43, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0));
  int count = -1, code = -1, basis = -1, ls = -1, ct = -1;
  Factor_Row* rows = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  ASSERT_EQ(3, count);
  EXPECT_DOUBLE_EQ(1, rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(1, rows[1].psi_sub);
  EXPECT_DOUBLE_EQ(0.5, rows[2].psi_dom);
  EXPECT_DOUBLE_EQ(0.3, rows[2].psi_sub);
  EXPECT_EQ(NCHW_RULE_EUROCODE, code);
  Select_Actions({0, 1, 3});
  std::string box = Messages_Of([&] {
    rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_EUROCODE, 0, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_EQ("Sonder- und Erdbebenlasten werden\nbeim Ermüdungsnachweis\ni.d.R. nicht angesetzt!\n",
            box);
  ASSERT_EQ(3, count);
}

TEST_F(Factor_Selection, AnnexRuleMakesTheLeadingFactorTheAccompanyingOne) {
  Export_Test_Structure({{1, 2, 0}, {2, 2, PSI_CATEGORY_WIND}, {3, 1, 0}});
  EC1_Table_Set* ec1 = Get_NAD_EC1_Tables();
  ec1->data_a = 2;
  ec1->data_b = 1;
  Factor_Row rows[3] = {{1, 0, 1, 0.7, 1.5, 0}, {2, 0, 1, 0.6, 1.5, 0}, {3, 0, 1, 1, 1.35, 1}};
  Apply_Nad_Psi_Rule(0, rows, 3);
  EXPECT_DOUBLE_EQ(0.7, rows[0].psi_dom);
  EXPECT_DOUBLE_EQ(1, rows[1].psi_dom) << "wind follows the wind value";
  EXPECT_DOUBLE_EQ(1, rows[2].psi_dom) << "permanent actions are left alone";

  // Type 214 takes the accidental tables and the rule.
  Nchw* n = Add_Test_Nchw(Add_Test_Type(214, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0));
  int count = -1, code = -1, basis = -1, ls = -1, ct = -1;
  Factor_Row* selected = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  ASSERT_EQ(3, count);
  EXPECT_DOUBLE_EQ(0.3, selected[0].psi_dom);
  EXPECT_DOUBLE_EQ(0.2, selected[1].psi_dom);
}

TEST_F(Factor_Selection, UserCollectiveRows) {
  // Permanent (two load cases, one favourable), imposed, wind; an
  // imperfection.
  Export_Test_Structure({{1, 1, 0}, {2, 2, 0}, {3, 2, PSI_CATEGORY_WIND}}, {},
                        {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 2, 0}}, {1});
  Nchw_Type* t = Add_Test_Type(103, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0);
  Select_All_Load_Cases();
  load_case_work_list.entries[1].in_use = 0;
  imperfection_work_list.entries[0].selected = 1;
  int count = -1;
  Lkom_Row* rows = Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_EUROCODE, 2, NCHW_ULTIMATE, 0, 0));
  ASSERT_EQ(4, count) << "imperfections only in nonlinear analysis";
  EXPECT_DOUBLE_EQ(1.35, rows[0].gamma);
  EXPECT_EQ(1, rows[0].unfavourable);
  EXPECT_DOUBLE_EQ(1.0, rows[1].gamma);
  EXPECT_EQ(0, rows[1].unfavourable);
  EXPECT_DOUBLE_EQ(0.7, rows[2].psi) << "accompanying imposed load";
  EXPECT_DOUBLE_EQ(1.05, rows[2].factor);
  EXPECT_DOUBLE_EQ(1.0, rows[3].psi) << "leading wind";
  EXPECT_DOUBLE_EQ(1.5, rows[3].factor);

  gen_calc_mode = 2;
  rows = Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_EUROCODE, 2, NCHW_ULTIMATE, 0, 0));
  ASSERT_EQ(5, count);
  EXPECT_EQ(-1, rows[4].number);
  EXPECT_DOUBLE_EQ(1, rows[4].factor);

  // DIN 1055-100 in nonlinear analysis: the nonlinear upper factors.
  t->std_rule = NCHW_RULE_DIN1055;
  Export_Test_Structure({{1, 4, 8}}, {}, {{1, 0, 0}});
  Select_All_Load_Cases();
  rows = Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_DIN1055, 0, NCHW_ULTIMATE, 0, 1));
  ASSERT_EQ(1, count);
  EXPECT_DOUBLE_EQ(1.5, rows[0].gamma);
  gen_calc_mode = 1;
  rows = Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_DIN1055, 3, NCHW_ULTIMATE, 0, 1));
  ASSERT_EQ(1, count);
  EXPECT_DOUBLE_EQ(0.6, rows[0].factor) << "linear: 1.0 times psi0 of temperature";

  // Characteristic: the type's scale multiplies the factors.
  t->scale = 1.2;
  rows = Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_CHARACTERISTIC, 0, NCHW_ULTIMATE, 0, 0));
  ASSERT_EQ(1, count);
  EXPECT_DOUBLE_EQ(1.2, rows[0].factor);
}

TEST_F(Factor_Selection, CollectiveMessagesCountLoadCases) {
  Export_Test_Structure({{1, 1, 0}, {2, 99, 10}}, {}, {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}});
  Nchw_Type* t = Add_Test_Type(104, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0);
  Select_All_Load_Cases();
  int count = -1;
  std::string box = Messages_Of([&] {
    Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_EUROCODE, 0, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_NE(std::string::npos, box.find("Es sind mehr als eine\nSonderlasteinwirkung\n"));
  // A zero factor is always reported, even with the design-situation
  // messages off.
  factor_messages_off = 1;
  Export_Test_Structure({{1, 1, 0}, {2, 2, 5}}, {}, {{1, 0, 0}, {2, 1, 0}});
  Select_All_Load_Cases();
  box = Messages_Of([&] {
    Keep(Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_EUROCODE, 0, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_EQ("Gemäß Anwendung der aktuellen Norm\nergeben sich einige Faktoren zu 0!\n \n"
            "Bitte überprüfen Sie die entsprechenden Zeilen.\n",
            box);
  t->lkom_mask = 2;
  EXPECT_EQ(nullptr, Select_Lkom_Factor_Rows(t, &count, NCHW_RULE_EUROCODE, 0, NCHW_ULTIMATE, 0, 0));
  EXPECT_EQ(0, count);
}

TEST_F(Factor_Selection, BridgeLoadCasesByTheirFolderKind) {
  setenv("KAV_APPLICATION", "114", 1);
  // Self-weight folder 'e', accidental folder 'x', an additive folder.
  Export_Test_Structure({{1, 1, 0}, {2, 99, 10}},
                        {{"G1", 0, -1, 'e'}, {"Anprall", 1, -1, 'x'}, {"allgemein", 0, -1, 0}},
                        {{1, 0, ~0}, {2, 1, ~1}, {3, 0, ~2}});
  Nchw* n = Add_Test_Nchw(Add_Test_Type(331, NCHW_RULE_BRIDGE, NCHW_ULTIMATE, 0));
  int count = -1, code = -1, basis = -1, ls = -1, ct = -1;
  Factor_Row* rows = Keep(Select_Nchw_Factor_Rows(n, &count, &code, &basis, &ls, &ct));
  EXPECT_EQ(1, basis);
  ASSERT_EQ(1, count) << "mode 0: only bridge kinds, the accidental one deselected";
  EXPECT_EQ(1, rows[0].number);
  EXPECT_DOUBLE_EQ(1.35, rows[0].gamma_sup);
  EXPECT_EQ(0, load_case_work_list.entries[1].selected);
  EXPECT_EQ(0, Get_Factor_Variant());

  Select_All_Load_Cases();
  std::string box = Messages_Of([&] {
    rows = Keep(Select_Factor_Rows(n, &count, NCHW_RULE_BRIDGE, 1, NCHW_ULTIMATE, 0, 0));
  });
  EXPECT_EQ("Die aktuelle Auswahl bewirkt eine \naußergewöhnliche Bemessungssituation.\n", box);
  EXPECT_EQ(1, Get_Factor_Variant());
  ASSERT_EQ(3, count) << "mode 1: a row for every selected load case";
  EXPECT_DOUBLE_EQ(0, rows[2].gamma_sup) << "no bridge kind: all factors 0";

  // The collective of a bridge verification open in its dialog.
  udef_dialog_nchw = n;
  Lkom_Row* lrows = Keep(Select_Lkom_Factor_Rows(n->type, &count, NCHW_RULE_BRIDGE, 0,
                                                 NCHW_ULTIMATE, 0, 0));
  ASSERT_EQ(3, count);
  EXPECT_DOUBLE_EQ(1.35, lrows[0].gamma);
  load_case_work_list.entries[0].in_use = 0;
  lrows = Keep(Build_Bridge_Lkom_Rows(n->type, &count, 0));
  EXPECT_DOUBLE_EQ(1.0, lrows[0].gamma);
  EXPECT_EQ(0, lrows[0].unfavourable);
  udef_dialog_nchw = nullptr;
  EXPECT_EQ(nullptr, Select_Lkom_Factor_Rows(n->type, &count, NCHW_RULE_BRIDGE, 0, NCHW_ULTIMATE, 0, 0));
}

TEST_F(Factor_Selection, KmodOfTheSpecialAction) {
  nchw_settings.kmod[4] = 1.1;
  Export_Test_Structure({{1, 1, 0, 0, 0}, {2, 99, 10, 0, 4}}, {}, {{5, 1, 0}});
  Extr e = {};
  Factor_Row rows[2] = {{1, 0, 1, 1, 1, 1}, {2, 0, 1, 1, 1, 1}};
  EXPECT_EQ(0, Get_Extr_Special_Kmod(&e));
  e.rows = rows;
  e.n_rows = 2;
  EXPECT_EQ(1, Get_Extr_Special_Kmod(&e));
  EXPECT_DOUBLE_EQ(1.1, special_kmod);
  EXPECT_EQ(&einw_work_list.entries[1], kmod_action);
  EXPECT_EQ(0, Get_Extr_Earthquake_Kmod(&e));
  Factor_Row by_load_case[1] = {{5, 0, 1, 1, 1, 1}};
  e.rows = by_load_case;
  e.n_rows = 1;
  e.basis = 1;
  EXPECT_EQ(1, Get_Extr_Special_Kmod(&e));
}
