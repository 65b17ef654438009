// Automatic extremization rules and the rebuild of derived data.
#include <string>
#include <vector>

#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_factor_selection.h"
#include "nchw_test_util.h"

namespace {

class Nchw_Derived : public Nchw_Test {
 protected:
  Nchw_Type* type = nullptr;
  void SetUp() override {
    Nchw_Test::SetUp();
    nchw_settings.settings_flags = 0x3f;
    type = Add_Test_Type(500, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0);
  }
};

std::vector<std::string> Rule_Names(const Nchw* n) {
  std::vector<std::string> names;
  for (const Extr* e = n->extr_head; e; e = e->next) {
    std::string name = e->name;
    name.erase(name.find_last_not_of(' ') + 1);
    names.push_back(std::to_string(e->number) + " " + name);
  }
  return names;
}

Extr* Add_User_Rule(Nchw* n, const char* name) {
  Extr* e = Append_Extr(n);
  ++n->n_extr;
  e->kind = EXTR_USER_DEFINED;
  Set_Padded_Name(e->name, name, NCHW_RULE_NAME_LENGTH);
  return e;
}

}  // namespace

TEST_F(Nchw_Derived, WhoGetsAutomaticRules) {
  Nchw* n = Add_Test_Nchw(type);
  nchw_settings.auto_extr_bits = 1;
  EXPECT_TRUE(Needs_Automatic_Extr(n));
  struct Case {
    const char* what;
    void (*change)(Nchw_Type*);
  } cases[] = {
      {"serviceability allowed", [](Nchw_Type* t) { t->limit_state_mask = 3; }},
      {"DIN 1055-100", [](Nchw_Type* t) { t->rule_mask = 1; }},
      {"nonlinear only", [](Nchw_Type* t) { t->calc_mode = 2; }},
      {"fatigue", [](Nchw_Type* t) { t->id = 43; }},
      {"type 81", [](Nchw_Type* t) { t->id = 81; }},
      {"type 82", [](Nchw_Type* t) { t->id = 82; }},
      {"type 224", [](Nchw_Type* t) { t->id = 224; }},
  };
  for (const Case& c : cases) {
    Nchw_Type saved = *type;
    c.change(type);
    EXPECT_FALSE(Needs_Automatic_Extr(n)) << c.what;
    *type = saved;
  }
  type->calc_mode = 3;
  EXPECT_TRUE(Needs_Automatic_Extr(n));
  nchw_settings.settings_flags = 0x1f;
  EXPECT_FALSE(Needs_Automatic_Extr(n));
  nchw_settings.settings_flags = 0x3f;
  nchw_settings.auto_extr_bits = 0;
  EXPECT_FALSE(Needs_Automatic_Extr(n));
  EXPECT_FALSE(Needs_Automatic_Extr(Add_Test_Nchw(nullptr)));
}

TEST_F(Nchw_Derived, AutomaticRulesStandFirstInSituationOrder) {
  // Permanent, imposed load, special load, earthquake.
  Export_Test_Structure({{1, 1, 0}, {2, 2, 0}, {3, 99, 10}, {4, 100, 10}}, {}, {{1, 0, 0}});
  Nchw* n = Add_Test_Nchw(type);
  Add_User_Rule(n, "meine Regel");
  Extr* old_standard = Append_Extr(n);
  ++n->n_extr;
  old_standard->kind = EXTR_STANDARD;

  nchw_settings.auto_extr_bits = 1 | 8;
  std::string boxes = Messages_Of([&] { Build_Automatic_Extr(n); });
  EXPECT_EQ("", boxes) << "the automatic rules show no design-situation messages";
  EXPECT_EQ(std::vector<std::string>({"1 automatisch (suv Bs)", "2 automatisch (Erdbeben)",
                                      "3 meine Regel"}),
            Rule_Names(n));
  EXPECT_EQ(3, n->n_extr);
  const Extr* suv = n->extr_head;
  EXPECT_EQ(EXTR_STANDARD, suv->kind);
  EXPECT_EQ(AUTO_EXTR_PERSISTENT, suv->auto_bit);
  EXPECT_EQ(NCHW_RULE_EUROCODE, suv->rule);
  EXPECT_EQ(NCHW_ULTIMATE, suv->std_limit_state);
  ASSERT_EQ(2, suv->n_rows) << "persistent rule: the actions of categories 1 to 5";
  EXPECT_EQ(1, suv->rows[0].number);
  EXPECT_DOUBLE_EQ(1.35, suv->rows[0].gamma_sup);
  EXPECT_DOUBLE_EQ(1.0, suv->rows[0].gamma_inf);
  EXPECT_EQ(2, suv->rows[1].number);
  EXPECT_DOUBLE_EQ(1.5, suv->rows[1].gamma_sup);
  EXPECT_DOUBLE_EQ(1.0, suv->rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(0.7, suv->rows[1].psi_sub);
  const Extr* quake = suv->next;
  ASSERT_EQ(3, quake->n_rows);
  EXPECT_EQ(4, quake->rows[2].number);
  EXPECT_DOUBLE_EQ(1.0, quake->rows[2].gamma_sup) << "seismic tables";
  EXPECT_DOUBLE_EQ(0.3, quake->rows[1].psi_dom) << "psi2,E of the imposed load";

  nchw_settings.auto_extr_bits = 1 | 2 | 8;
  Build_Automatic_Extr(n);
  EXPECT_EQ(std::vector<std::string>({"1 automatisch (suv Bs)", "2 automatisch (ag Bs)",
                                      "3 automatisch (Erdbeben)", "4 meine Regel"}),
            Rule_Names(n));
}

TEST_F(Nchw_Derived, NorthGermanPlainRuleTreatsSnowAsAccidental) {
  Export_Test_Structure({{1, 1, 0}, {2, 2, PSI_CATEGORY_SNOW}, {3, 2, PSI_CATEGORY_WIND}}, {},
                        {{1, 0, 0}});
  Nchw* n = Add_Test_Nchw(type);
  nchw_settings.auto_extr_bits = 4;
  Build_Automatic_Extr(n);
  ASSERT_EQ(1, n->n_extr);
  const Extr* ndt = n->extr_head;
  EXPECT_EQ(std::vector<std::string>({"1 automatisch (NdT)"}), Rule_Names(n));
  ASSERT_EQ(3, ndt->n_rows);
  EXPECT_DOUBLE_EQ(1.0, ndt->rows[0].gamma_sup) << "accidental tables";
  EXPECT_EQ(2, ndt->rows[1].number);
  EXPECT_DOUBLE_EQ(1.0, ndt->rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(1.0, ndt->rows[1].psi_sub);
  EXPECT_DOUBLE_EQ(2.3, ndt->rows[1].gamma_sup);
  EXPECT_DOUBLE_EQ(0.0, ndt->rows[1].gamma_inf);
  EXPECT_DOUBLE_EQ(0.2, ndt->rows[2].psi_dom) << "wind psi1 as in the accidental situation";
  EXPECT_EQ(0, force_accidental_situation);

  // Without a snow action (and with no actions at all) only the persistent
  // rule can be made.
  Export_Test_Structure({}, {}, {});
  nchw_settings.auto_extr_bits = 1 | 2 | 4 | 8;
  Build_Automatic_Extr(n);
  EXPECT_EQ(std::vector<std::string>({"1 automatisch (suv Bs)"}), Rule_Names(n));
  EXPECT_EQ(0, n->extr_head->n_rows);
}

TEST_F(Nchw_Derived, RefreshRebuildsStandardRulesAndReportsChanges) {
  EXPECT_EQ(0, Update_Nchw_Derived_Data()) << "no load cases: nothing to do";
  Export_Test_Structure({{1, 1, 0}, {2, 2, 0}}, {}, {{1, 0, 0}});
  EXPECT_EQ(0, Update_Nchw_Derived_Data()) << "load cases but no verifications";

  // Type 81 never gets automatic rules; its standard rule follows the tables.
  Nchw_Type* t81 = Add_Test_Type(81, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, 0);
  Nchw* n = Add_Test_Nchw(t81);
  nchw_settings.auto_extr_bits = 1;
  Extr* standard = Append_Extr(n);
  ++n->n_extr;
  standard->kind = EXTR_STANDARD;
  standard->rule = 8;
  Extr* user = Add_User_Rule(n, "eigene");
  // The annex keeps the leading factor (its rule value 2 would not).
  Get_NAD_EC1_Tables()->data_a = Get_NAD_EC1_Tables()->data_b = 1;
  EXPECT_EQ(1, Update_Nchw_Derived_Data());
  EXPECT_EQ(2, n->n_extr);
  EXPECT_EQ(NCHW_RULE_EUROCODE, standard->rule);
  EXPECT_EQ(NCHW_RULE_EUROCODE, standard->std_rule);
  ASSERT_EQ(2, standard->n_rows);
  EXPECT_DOUBLE_EQ(1.0, standard->rows[0].gamma_sup) << "type 81: accidental tables";
  EXPECT_DOUBLE_EQ(0.5, standard->rows[1].psi_dom);
  EXPECT_DOUBLE_EQ(0.3, standard->rows[1].psi_sub);
  EXPECT_EQ(0, user->n_rows);
  EXPECT_EQ(0, Update_Nchw_Derived_Data()) << "same rows again";
  Eurocode_psi_1[0] = 0.6;
  EXPECT_EQ(1, Update_Nchw_Derived_Data());

  // A verification that needs automatic rules gets them on refresh.
  Add_Test_Nchw(type, 2);
  Update_Nchw_Derived_Data();
  EXPECT_EQ(std::vector<std::string>({"1 automatisch (suv Bs)"}), Rule_Names(nchw_list.tail));
}
