#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "masonry_fixture.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"

namespace {
Masonry_Material Typed(int sfk, int mortar, int kind, int form, int row = -1) {
  Masonry_Material m;
  Clear_Masonry_Material(&m);
  m.sfk_index = sfk;
  m.mortar_group_index = mortar;
  m.masonry_unit_kind = kind;
  m.masonry_unit_form = form;
  m.catalogue_unit = row;
  m.density_class_index = 4;
  m.creep_coefficient = -1;  // by norm
  return m;
}

Masonry_Material Free(double f_k, double e_m, double f_bk, double creep) {
  Masonry_Material m;
  Clear_Masonry_Material(&m);
  m.free_parameters = 1;
  m.f_k = f_k;
  m.e_m = e_m;
  m.f_bk = f_bk;
  m.f_vk0 = 0.3;
  m.f_xk1 = 0.1;
  m.creep_coefficient = creep;
  m.creep_slenderness_limit = 12;
  return m;
}
}  // namespace

using MasonryMaterial = Masonry_Rules;

TEST_F(MasonryMaterial, ClearedRecord) {
  Masonry_Material m;
  std::memset(&m, 0x5a, sizeof m);
  EXPECT_EQ(Clear_Masonry_Material(&m), &m);
  EXPECT_EQ(m.catalogue_unit, -1);
  EXPECT_EQ(m.free_parameters, 0);
  EXPECT_EQ(m.f_d, 0.0);
  EXPECT_STREQ(m.sfk_name, "");
  EXPECT_EQ(Reset_Masonry_Material(nullptr), 1);
  EXPECT_EQ(Reset_Masonry_Material(&m), 0);
  EXPECT_EQ(Clear_Masonry_Material(nullptr), nullptr);
}

TEST_F(MasonryMaterial, DinCompletion) {
  Masonry_Material m = Typed(7, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED);
  ASSERT_EQ(Complete_Masonry_Material(&m), 0);
  EXPECT_DOUBLE_EQ(m.f_k, 7.5);
  EXPECT_DOUBLE_EQ(m.e_m, 7125);
  EXPECT_DOUBLE_EQ(m.f_bk, 20);
  EXPECT_NEAR(m.f_bt, 0.66, 1e-12);
  EXPECT_DOUBLE_EQ(m.f_vk0, 0.22);
  EXPECT_EQ(m.f_xk1, 0.0);
  EXPECT_EQ(m.f_xk2, 0.0);
  EXPECT_DOUBLE_EQ(m.creep_coefficient, 1.5);
  EXPECT_DOUBLE_EQ(m.creep_slenderness_limit, 10);
  EXPECT_DOUBLE_EQ(m.k0, 1.25);
  EXPECT_DOUBLE_EQ(m.gamma_m0, 1.5);
  EXPECT_DOUBLE_EQ(m.zeta, 0.85);
  EXPECT_DOUBLE_EQ(m.gamma_m, 1.875);
  EXPECT_NEAR(m.f_d, 3.4, 1e-12);
  EXPECT_STREQ(m.sfk_name, "20");
  EXPECT_STREQ(m.mortar_group_name, "DM");
  EXPECT_STREQ(m.masonry_unit_kind_name, "Kalksandstein");
  EXPECT_STREQ(m.masonry_unit_form_name, "Hochlochstein");
}

TEST_F(MasonryMaterial, GermanAnnexCompletion) {
  Use_Annex(1, 1.6);
  Masonry_Material m = Typed(7, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED);
  ASSERT_EQ(Complete_Masonry_Material(&m), 0);
  EXPECT_NEAR(m.f_k, 7.559494, 5e-7);
  EXPECT_DOUBLE_EQ(m.f_bk, 25);
  EXPECT_NEAR(m.f_bt, 0.65, 1e-12);
  EXPECT_NEAR(m.e_m, 950 * m.f_k, 1e-9);
  EXPECT_DOUBLE_EQ(m.k0, 1.0);
  EXPECT_DOUBLE_EQ(m.gamma_m, 1.6);
  EXPECT_DOUBLE_EQ(m.creep_coefficient, 1.5);
  EXPECT_DOUBLE_EQ(m.creep_slenderness_limit, 12);
  EXPECT_NEAR(m.f_d, 0.85 * m.f_k / 1.6, 1e-12);

  // Values given in the record are kept.
  Masonry_Material given = Typed(7, MORTAR_III, UNIT_CLAY, FORM_SOLID);
  given.k0 = 1.1;
  given.gamma_m0 = 1.3;
  given.zeta = 0.9;
  given.creep_coefficient = 0.7;
  given.creep_slenderness_limit = 14;
  ASSERT_EQ(Complete_Masonry_Material(&given), 0);
  EXPECT_NEAR(given.gamma_m, 1.43, 1e-12);
  EXPECT_DOUBLE_EQ(given.creep_coefficient, 0.7);
  EXPECT_DOUBLE_EQ(given.creep_slenderness_limit, 14);
  EXPECT_NEAR(given.f_d, 0.9 * given.f_k / 1.43, 1e-12);
}

TEST_F(MasonryMaterial, NoStrengthOrBadIndexFails) {
  Masonry_Material m = Typed(-1, MORTAR_II, UNIT_CLAY, FORM_SOLID);  // unsigned range check
  EXPECT_EQ(Complete_Masonry_Material(&m), 1);
  for (auto bad : {Typed(12, 1, 0, 0), Typed(0, 8, 0, 0), Typed(0, 1, 5, 0), Typed(0, 1, 0, 3)})
    EXPECT_EQ(Complete_Masonry_Material(&bad), 1);
  Masonry_Material density = Typed(3, 1, 0, 0);
  density.density_class_index = 14;
  EXPECT_EQ(Check_Masonry_Material_Indices(&density), 1);
  Masonry_Material no_value = Typed(9, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED);  // DIN: no f_k
  EXPECT_EQ(Complete_Masonry_Material(&no_value), 1);
  EXPECT_EQ(no_value.f_k, 0.0);
  EXPECT_EQ(Complete_Masonry_Material(nullptr), 1);
}

TEST_F(MasonryMaterial, FreeParametersKeepAGivenCreepCoefficient) {
  Masonry_Material m = Free(5, 5000, 12, 2.5);
  ASSERT_EQ(Complete_Masonry_Material(&m), 0);
  EXPECT_DOUBLE_EQ(m.creep_coefficient, 2.5);
  EXPECT_DOUBLE_EQ(m.creep_slenderness_limit, 12);
  EXPECT_STREQ(m.sfk_name, "---");
  EXPECT_STREQ(m.masonry_unit_form_name, "---");
  EXPECT_DOUBLE_EQ(m.f_vk0, 0.3);
  EXPECT_DOUBLE_EQ(m.f_xk1, 0.1);
  EXPECT_NEAR(m.f_d, 0.85 * 5 / 1.875, 1e-12);

  Masonry_Material none = Free(5, 5000, 12, 0);  // creep not considered
  ASSERT_EQ(Complete_Masonry_Material(&none), 0);
  EXPECT_EQ(none.creep_coefficient, 0.0);

  Masonry_Material by_norm = Free(5, 5000, 12, -1);
  ASSERT_EQ(Complete_Masonry_Material(&by_norm), 0);
  EXPECT_DOUBLE_EQ(by_norm.creep_coefficient, 1.5);
  EXPECT_DOUBLE_EQ(by_norm.creep_slenderness_limit, 10);
  Use_Annex(1);
  by_norm = Free(5, 5000, 12, -1);
  ASSERT_EQ(Complete_Masonry_Material(&by_norm), 0);
  EXPECT_DOUBLE_EQ(by_norm.creep_slenderness_limit, 15);

  Masonry_Material bad = Free(5, 0.0005, 12, 2.5);
  Masonry_Material before = bad;
  EXPECT_EQ(Complete_Masonry_Material(&bad), 1);
  EXPECT_EQ(std::memcmp(&bad, &before, sizeof bad), 0);
}

// A given value that is not a finite number (a model file may hold "inf" or
// "nan") passes every range test; the material must not complete with it.
TEST_F(MasonryMaterial, NonFiniteGivenValuesFail) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* field;
    double Masonry_Material::*value;
    bool free_only;  // derived without free parameters
  } fields[] = {
      {"f_k", &Masonry_Material::f_k, true},       {"e_m", &Masonry_Material::e_m, true},
      {"f_bk", &Masonry_Material::f_bk, true},     {"f_bt", &Masonry_Material::f_bt, true},
      {"f_vk0", &Masonry_Material::f_vk0, true},   {"f_xk1", &Masonry_Material::f_xk1, true},
      {"f_xk2", &Masonry_Material::f_xk2, true},   {"k0", &Masonry_Material::k0, false},
      {"gamma_m0", &Masonry_Material::gamma_m0, false}, {"zeta", &Masonry_Material::zeta, false},
      {"creep_coefficient", &Masonry_Material::creep_coefficient, false},
      {"creep_slenderness_limit", &Masonry_Material::creep_slenderness_limit, false},
  };
  for (int annex : {-1, 1}) {
    if (annex < 0)
      Use_Din();
    else
      Use_Annex(annex);
    for (const auto& f : fields) {
      for (double bad : {inf, -inf, nan}) {
        SCOPED_TRACE(::testing::Message() << f.field << " = " << bad << ", annex " << annex);
        Masonry_Material free = Free(5, 5000, 12, 1.0);
        free.*f.value = bad;
        Masonry_Material before = free;
        EXPECT_EQ(Complete_Masonry_Material(&free), 1);
        EXPECT_EQ(std::memcmp(&free, &before, sizeof free), 0);
        if (f.free_only) continue;
        Masonry_Material typed = Typed(5, MORTAR_IIA, UNIT_CALCIUM_SILICATE, FORM_SOLID);
        typed.creep_coefficient = 1.0;
        typed.*f.value = bad;
        EXPECT_EQ(Complete_Masonry_Material(&typed), 1);
      }
    }
  }
  // Finite values that overflow in the design strength fail as well.
  Masonry_Material huge = Free(1e308, 5000, 12, 1.0);
  huge.gamma_m0 = 0.001;
  huge.k0 = 0.001;
  EXPECT_EQ(Complete_Masonry_Material(&huge), 1);
  // E not positive: nothing to divide by.
  for (double e : {0.0, -5000.0}) {
    Masonry_Material m = Free(5, e, 12, 1.0);
    EXPECT_EQ(Complete_Masonry_Material(&m), 1) << e;
  }
}

TEST_F(MasonryMaterial, OtherAnnexNeedsFreeParameters) {
  Use_Annex(0, 1.7);
  // The annex gives f_k only from the DIN table and no modulus.
  Masonry_Material m = Typed(7, MORTAR_III, UNIT_CLAY, FORM_SOLID);
  EXPECT_EQ(Complete_Masonry_Material(&m), 1);
  EXPECT_DOUBLE_EQ(m.f_k, 7.5);
  EXPECT_EQ(m.e_m, 0.0);
  EXPECT_EQ(m.f_bk, 0.0);
  EXPECT_DOUBLE_EQ(m.f_xk1, 0.1);
  EXPECT_DOUBLE_EQ(m.f_xk2, 0.2);
  EXPECT_DOUBLE_EQ(m.creep_slenderness_limit, 15);

  Masonry_Material free = Free(5, 5000, 12, -1);
  ASSERT_EQ(Complete_Masonry_Material(&free), 0);
  EXPECT_DOUBLE_EQ(free.zeta, 1.0);
  EXPECT_DOUBLE_EQ(free.k0, 1.0);
  EXPECT_DOUBLE_EQ(free.gamma_m, 1.7);
  EXPECT_NEAR(free.f_d, 5 / 1.7, 1e-12);

  // Forced German rules give the modulus, so the material completes.
  masonry_annex_forced = 1;
  Masonry_Material forced = Typed(7, MORTAR_III, UNIT_CLAY, FORM_SOLID);
  EXPECT_EQ(Complete_Masonry_Material(&forced), 0);
  EXPECT_GT(forced.e_m, 1000);
}

TEST_F(MasonryMaterial, SingleValuesByRuleSet) {
  EXPECT_DOUBLE_EQ(Get_Unit_Compressive_Strength(3), 8);
  EXPECT_DOUBLE_EQ(Get_Initial_Shear_Strength(0), 0.02);
  EXPECT_DOUBLE_EQ(Get_Masonry_Elastic_Modulus(2, UNIT_LIGHTWEIGHT_CONCRETE), 3200);
  EXPECT_NEAR(Get_Unit_Tensile_Strength(FORM_HOLLOW_BLOCK, 12, UNIT_AERATED_CONCRETE), 0.3, 1e-12);
  EXPECT_EQ(Get_Flexural_Strength_Parallel(0, 5), 0.0);
  EXPECT_EQ(Get_Unit_Compressive_Strength(12), 0.0);
  EXPECT_EQ(Get_Initial_Shear_Strength(8), 0.0);
  EXPECT_EQ(Get_Unit_Tensile_Strength(3, 12, 0), 0.0);
  EXPECT_EQ(Get_Masonry_Elastic_Modulus(2, 5), 0.0);

  Use_Annex(1);
  EXPECT_DOUBLE_EQ(Get_Unit_Compressive_Strength(3), 10);
  EXPECT_DOUBLE_EQ(Get_Initial_Shear_Strength(0), 0.0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Elastic_Modulus(2, UNIT_LIGHTWEIGHT_CONCRETE), 1900);
  EXPECT_NEAR(Get_Unit_Tensile_Strength(FORM_SOLID, 25, UNIT_AERATED_CONCRETE), 0.964705882, 1e-9);
  EXPECT_NEAR(Get_Unit_Tensile_Strength(FORM_HOLLOW_BLOCK, 25, UNIT_CLAY), 0.5, 1e-12);
  EXPECT_EQ(Get_Flexural_Strength_Perpendicular(0, 0), 0.0);

  Use_Annex(0);
  EXPECT_EQ(Get_Unit_Compressive_Strength(3), 0.0);
  EXPECT_EQ(Get_Initial_Shear_Strength(3), 0.0);
  EXPECT_EQ(Get_Unit_Tensile_Strength(FORM_SOLID, 25, UNIT_CLAY), 0.0);
  EXPECT_EQ(Get_Masonry_Elastic_Modulus(5, UNIT_CLAY), 0.0);
  EXPECT_DOUBLE_EQ(Get_Flexural_Strength_Parallel(0, MORTAR_DM), 0.15);
  EXPECT_DOUBLE_EQ(Get_Flexural_Strength_Perpendicular(2, MORTAR_LM36), 0.15);
  EXPECT_DOUBLE_EQ(Get_Flexural_Strength_Perpendicular(1, MORTAR_DM), 0.3);
  EXPECT_EQ(Get_Flexural_Strength_Parallel(5, 0), 0.0);
  EXPECT_EQ(Get_Flexural_Strength_Parallel(0, 8), 0.0);
}

TEST_F(MasonryMaterial, CreepCoefficientAndLimit) {
  struct {
    int variant;  // -1 DIN
    int kind, mortar;
    double phi, limit;
  } cases[] = {
      {-1, UNIT_CLAY, MORTAR_LM21, 1.0, 10}, {-1, UNIT_LIGHTWEIGHT_CONCRETE, 1, 2.0, 10},
      {1, UNIT_CLAY, MORTAR_LM21, 2.0, 10},  {1, UNIT_CLAY, MORTAR_LM36, 2.0, 10},
      {1, UNIT_CLAY, MORTAR_III, 1.0, 15},   {1, UNIT_CALCIUM_SILICATE, MORTAR_LM21, 1.5, 12},
      {1, UNIT_AERATED_CONCRETE, 5, 0.5, 20}, {0, UNIT_AERATED_CONCRETE, 5, 0.5, 15},
      {0, UNIT_CLAY, MORTAR_LM21, 1.0, 15},  {1, 5, 1, 0.0, 0},
  };
  for (const auto& c : cases) {
    if (c.variant < 0)
      Use_Din();
    else
      Use_Annex(c.variant);
    double limit = -1;
    EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Coefficient(c.kind, c.mortar, &limit), c.phi) << c.kind;
    EXPECT_DOUBLE_EQ(limit, c.limit) << c.kind;
  }
  EXPECT_DOUBLE_EQ(Get_Masonry_Creep_Coefficient(0, 1, nullptr), 1.0);
}

TEST_F(MasonryMaterial, FactorsOfTheDesignSituation) {
  EXPECT_DOUBLE_EQ(Get_Short_Wall_Factor(0.05), 1.25);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(-1, 7), 1.0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(1, 7), 1.3);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(2, 7), 1.2);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(3, 1.7), 1.7);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(0, 7), 0.85);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(1, 7), 1.0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(3, 0.9), 0.9);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(-1, 0.9), 0.9);

  Use_Annex(1, 1.6);
  annex.gamma_m_sls = 1.1;
  EXPECT_NEAR(Get_Short_Wall_Factor(0.05), 1.0 / 0.85, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Short_Wall_Factor(0.2), 1.0);
  EXPECT_DOUBLE_EQ(Get_Short_Wall_Factor(0.0005), 1.0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(0, 7), 1.6);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(1, 7), 1.3);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(2, 7), 1.2);
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(-1, 7), 1.1);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(0, 7), 0.85);
  Use_Annex(0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Reduction_Factor(0, 7), 1.0);
}

TEST_F(MasonryMaterial, UnitWeightKindFactorAndBasementWall) {
  EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(8, MORTAR_DM), 15);
  EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(9, MORTAR_DM), 16);
  EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(8, MORTAR_IIIA), 16);
  EXPECT_DOUBLE_EQ(Get_Masonry_Unit_Weight(0, MORTAR_LM21), 5);
  EXPECT_EQ(Get_Masonry_Unit_Weight(14, 1), 0.0);
  EXPECT_EQ(Get_Masonry_Unit_Weight(-1, 1), 0.0);
  EXPECT_DOUBLE_EQ(Get_Masonry_Kind_Factor(4), 0.25);
  EXPECT_EQ(Get_Masonry_Kind_Factor(5), 0.0);

  struct {
    double t, h, n0;
  } walls[] = {{300, 1.75, 22.5}, {600, 3, 30},     {240, 1.0005, 6}, {240, 2.5, 75},
               {270, 1.25, 11},   {365, 2.25, 32.5}, {100, 0.5, 6},    {427.5, 1.5, 7.5}};
  for (const auto& w : walls)
    EXPECT_NEAR(Get_Basement_Wall_Min_Load(w.t, w.h), w.n0, 1e-9) << w.t << " " << w.h;
}

// The approval table is read by the unit's position among the approved rows
// of the catalogue.
TEST_F(MasonryMaterial, ApprovedClayUnits) {
  struct {
    const char* abbreviation;
    double f_k[5];  // classes "4" .. "12"
  } approvals[] = {
      {"Plan-T", {2.3, 3.1, 3.7, 4.2, 4.7}}, {"T8/T9", {1.3, 1.8, 0, 0, 0}},
      {"T10", {0, 1.4, 1.8, 2.2, 2.6}},      {"T12", {1.0, 1.8, 2.1, 2.6, 3.1}},
      {"T14", {1.8, 2.6, 3.1, 3.4, 3.9}},    {"T16", {1.8, 2.6, 3.1, 3.4, 3.9}},
      {"S9", {0, 2.6, 3.1, 3.6, 0}},         {"S10", {0, 2.6, 3.1, 3.6, 0}},
      {"S11", {0, 0, 3.7, 4.2, 0}},
  };
  int found = 0;
  for (int row = 0; row < Get_Masonry_Unit_Count(UNIT_CLAY); ++row) {
    const Masonry_Unit_Row unit = *Get_Masonry_Unit(UNIT_CLAY, row);
    if (!unit.approved) {
      for (int s = 0; s < 12; ++s) EXPECT_EQ(Get_Approved_Unit_Strength(row, s), 0.0) << row;
      continue;
    }
    ASSERT_LT(found, 9);
    EXPECT_STREQ(unit.abbreviation, approvals[found].abbreviation);
    for (int s = 1; s <= 5; ++s)
      EXPECT_DOUBLE_EQ(Get_Approved_Unit_Strength(row, s), approvals[found].f_k[s - 1]) << row;
    EXPECT_EQ(Get_Approved_Unit_Strength(row, 0), 0.0);
    EXPECT_EQ(Get_Approved_Unit_Strength(row, 6), 0.0);
    // The class the material page starts with gives a strength.
    const int start = Get_Approved_Unit_Default_Class(row);
    EXPECT_EQ(start, found < 6 ? 2 : 3) << unit.abbreviation;
    EXPECT_GT(Get_Approved_Unit_Strength(row, start), 0.0) << unit.abbreviation;
    ++found;
  }
  EXPECT_EQ(found, 9);
  EXPECT_EQ(Get_Approved_Unit_Strength(-1, 2), 0.0);
  EXPECT_EQ(Get_Approved_Unit_Strength(28, 2), 0.0);
  EXPECT_EQ(Get_Approved_Unit_Default_Class(-1), 3);
}

TEST_F(MasonryMaterial, NormAndModeSwitches) {
  Set_Masonry_Norm(22);
  EXPECT_NE(masonry_annex_record, nullptr);
  Set_Masonry_Norm(9);
  EXPECT_EQ(masonry_annex_record, nullptr);
  Set_Masonry_Annex_Mode(0);
  EXPECT_EQ(masonry_annex_forced, 1);  // DIN: always on
  Use_Annex(1);
  Set_Masonry_Annex_Mode(0);
  EXPECT_EQ(masonry_annex_forced, 1);
  EXPECT_EQ(Is_Masonry_German_Mode(), 1);
  Use_Annex(0);
  Set_Masonry_Annex_Mode(0);
  EXPECT_EQ(masonry_annex_forced, 0);
  EXPECT_EQ(Is_Masonry_German_Mode(), 0);
  Set_Masonry_Annex_Mode(1);
  EXPECT_EQ(Is_Masonry_German_Mode(), 1);
  EXPECT_EQ(Is_Masonry_German_Annex(), 0);
  Set_Masonry_Plain_Notes(1);
  EXPECT_EQ(masonry_plain_notes, 1);
}
