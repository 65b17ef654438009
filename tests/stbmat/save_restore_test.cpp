// Preparing a set for an analysis and restoring it afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/concrete_classes.h"
#include "nad/nad_ec2.h"
#include "stbmat_fixture.h"

namespace {

using Save = Material_Set_Test;

// The EN 1992-1-1 set of the examples: C25/30 with factors 1.5 and 1.15,
// B500A and B500B, alpha 0.85 from the set's own part.
void Fill_Eurocode_Set(Material_Set_Holder& h) {
  Fill_Set(h, Code::Eurocode, 8, 2200, {3, 4}, 1.5, 1.15);
  Compute_Concrete_Material_Set(&h.set, 0);
}

TEST_F(Save, DesignValuesAndRestore) {
  Material_Set_Holder h(1, 2);
  Fill_Eurocode_Set(h);
  EXPECT_EQ(Restore_Concrete_Material_Set(&h.set), 0);  // nothing kept yet
  EXPECT_EQ(Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0), 1);
  EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 1);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_EQ(c.class_index, 30);
  EXPECT_EQ(c.mean_curve, 0);
  EXPECT_NEAR(c.e_cm, 20983.87, 0.01);
  EXPECT_NEAR(c.f_ctm, 1.70998, 5e-6);
  EXPECT_NEAR(c.f_cd, 14.1667, 5e-5);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.5);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.15);
  EXPECT_NEAR(h.steel(0).f_yd, 434.783, 5e-4);
  EXPECT_NEAR(h.steel(0).f_td, 456.522, 5e-4);
  EXPECT_NEAR(h.steel(0).eps_s_design, 2.17391, 5e-6);
  EXPECT_DOUBLE_EQ(h.steel(0).eps_su, 25);
  EXPECT_DOUBLE_EQ(h.steel(1).f_tk, 540);
  EXPECT_DOUBLE_EQ(h.steel(1).eps_su, 50);
  EXPECT_NEAR(h.steel(1).f_td, 469.565, 5e-4);

  EXPECT_EQ(Restore_Concrete_Material_Set(&h.set), 1);
  EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 0);
  EXPECT_EQ(c.class_index, 8);
  EXPECT_STREQ(c.name, " C25/30");
  EXPECT_NEAR(c.e_cm, 31475.81, 0.01);
  EXPECT_NEAR(c.f_ctm, 2.56496, 5e-6);
  EXPECT_NEAR(c.f_cd, 14.1667, 5e-5);
  EXPECT_DOUBLE_EQ(h.steel(1).f_tk, 525);
  EXPECT_DOUBLE_EQ(h.steel(1).eps_su, 25);
  EXPECT_EQ(Restore_Concrete_Material_Set(&h.set), 0);
}

TEST_F(Save, Serviceability) {
  Material_Set_Holder h(1, 2);
  Fill_Eurocode_Set(h);
  h.set.ec2->gamma_c_sls = 1.0;
  h.set.ec2->gamma_s_sls = 1.0;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 1);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.0);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.0);
  EXPECT_DOUBLE_EQ(h.concrete().alpha, 1.0);
  EXPECT_DOUBLE_EQ(h.concrete().f_cd, 25);
  EXPECT_NEAR(h.concrete().e_cm, 31475.81, 0.01);
  Restore_Concrete_Material_Set(&h.set);
  EXPECT_DOUBLE_EQ(h.concrete().alpha, 0.85);  // kept and given back

  // the part's serviceability factors, for a Eurocode set only
  h.set.ec2->gamma_c_sls = 1.1;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 1);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.1);
  Restore_Concrete_Material_Set(&h.set);
  Material_Set_Holder din(1, 1);
  Fill_Set(din, Code::Din, 8, 2200, {3}, 1.5, 1.15);
  Compute_Concrete_Material_Set(&din.set, 0);
  din.set.ec2->gamma_c_sls = 1.1;
  Save_Concrete_Material_Set(&din.set, 1.5, 1.15, 1);
  EXPECT_DOUBLE_EQ(din.set.concrete_factor, 1.0);
}

TEST_F(Save, MeanValueCurve) {
  Material_Set_Holder din(1, 1);
  Fill_Set(din, Code::Din, 8, 2200, {3});
  Compute_Concrete_Material_Set(&din.set, 0);
  din.set.analysis_kind = 1;
  Save_Concrete_Material_Set(&din.set, 1.5, 1.15, 0);
  const Concrete_Class_Entry& c = din.concrete();
  EXPECT_DOUBLE_EQ(c.eps_c2, -2.2);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);
  EXPECT_DOUBLE_EQ(c.f_cd, 22.0);
  EXPECT_NEAR(c.e_cm, 17775.09, 0.01);
  EXPECT_NEAR(c.n, 2.09119, 5e-6);
  EXPECT_EQ(c.mean_curve, 1);
  EXPECT_EQ(c.class_index, 30);
  Restore_Concrete_Material_Set(&din.set);
  EXPECT_EQ(c.mean_curve, 0);
  EXPECT_DOUBLE_EQ(c.eps_c2, -2.0);

  Material_Set_Holder ec(1, 2);
  Fill_Eurocode_Set(ec);
  ec.set.analysis_kind = 1;
  Save_Concrete_Material_Set(&ec.set, 1.5, 1.15, 0);
  EXPECT_NEAR(ec.concrete().eps_c2, -2.06937, 5e-6);
  EXPECT_NEAR(ec.concrete().n, 2.07248, 5e-6);
  Restore_Concrete_Material_Set(&ec.set);

  Material_Set_Holder hs(1, 1);
  Fill_Set(hs, Code::Din, 19, 2200, {3});
  Compute_Concrete_Material_Set(&hs.set, 0);
  hs.set.analysis_kind = 1;
  Save_Concrete_Material_Set(&hs.set, 1.5, 1.15, 0);
  EXPECT_DOUBLE_EQ(hs.concrete().eps_c2, -3.0);
  EXPECT_DOUBLE_EQ(hs.concrete().eps_c2u, -3.0);
}

TEST_F(Save, LinearCurves) {
  Material_Set_Holder h(1, 2);
  Fill_Eurocode_Set(h);
  h.set.analysis_kind = 2;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0);
  EXPECT_NEAR(h.concrete().eps_c2, -0.67512, 5e-6);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2u, -3.5);
  EXPECT_DOUBLE_EQ(h.concrete().n, 1.0);
  EXPECT_NEAR(h.concrete().e_cm, 20983.87, 0.01);
  Restore_Concrete_Material_Set(&h.set);

  h.concrete().e_cm = 0;  // no modulus: the bilinear strains
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2, -1.75);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2u, -3.5);
  EXPECT_NEAR(h.concrete().e_cm, 8095.24, 0.01);
  Restore_Concrete_Material_Set(&h.set);
  EXPECT_NEAR(h.concrete().e_cm, 31475.81, 0.01);  // class 8 recomputes it

  h.set.analysis_kind = 3;
  h.set.modular_ratio = 15;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0);
  EXPECT_NEAR(h.concrete().e_cm, 8888.89, 0.01);
  EXPECT_NEAR(h.concrete().eps_c2, -1.59375, 5e-6);
  Restore_Concrete_Material_Set(&h.set);
}

TEST_F(Save, CreepAndImposedStrain) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Din, 8, 2200, {3});
  Compute_Concrete_Material_Set(&h.set, 0);
  h.concrete().creep_coefficient = 2.0;
  h.concrete().imposed_strain = -0.5;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2, -6.0);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2u, -10.5);
  EXPECT_NEAR(h.concrete().e_cm, 26662.63 / 1.5 / 3, 0.01);
  EXPECT_DOUBLE_EQ(h.concrete().imposed_shortening, 0.5);
  Restore_Concrete_Material_Set(&h.set);
  h.concrete().imposed_strain = 0.5;
  Save_Concrete_Material_Set(&h.set, 1.5, 1.15, 0);
  EXPECT_DOUBLE_EQ(h.concrete().imposed_shortening, 0);
}

TEST_F(Save, FactorsOnly) {
  Material_Set_Holder h(1, 2);
  Fill_Eurocode_Set(h);
  h.set.analysis_kind = 4;
  h.concrete().creep_coefficient = 2.0;
  Save_Concrete_Material_Set(&h.set, 1.35, 1.1, 0);
  EXPECT_EQ(h.concrete().class_index, 8);
  EXPECT_DOUBLE_EQ(h.concrete().eps_c2, -2.0);
  EXPECT_NEAR(h.steel(0).f_yd, 500 / 1.15, 1e-9);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.35);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.1);
  Restore_Concrete_Material_Set(&h.set);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.5);
}

// Computed, saved and restored under every code: the restore gives back
// what the computation made. The first computation stores the balanced
// neutral-axis ratio of the first steel in the header, and every later one
// puts all steels on that strain plane; so the set is computed twice before
// the save, as the restore's recomputation sees it.
TEST_F(Save, EveryCodeComesBack) {
  struct Case {
    Code code;
    int concrete_class;
    double density;
    int steel_1, steel_2;
  } cases[] = {
      {Code::Old, 2, 2200, 1, 2},       {Code::Din, 8, 2200, 3, 4},
      {Code::Din, 15, 1800, 4, 6},      {Code::Austrian, 24, 2200, 11, 12},
      {Code::Eurocode, 12, 2200, 4, 8}, {Code::Eurocode, 8, 1600, 3, 5},
      {Code::Bridges, 16, 2200, 4, 10},
  };
  for (int kind = 0; kind <= 4; ++kind) {
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << ", class " << k.concrete_class);
      Material_Set_Holder h(1, 2);
      Fill_Set(h, k.code, k.concrete_class, k.density, {k.steel_1, k.steel_2}, 1.5, 1.15);
      h.set.analysis_kind = kind;
      h.set.modular_ratio = 10;
      Compute_Concrete_Material_Set(&h.set, 0);
      Compute_Concrete_Material_Set(&h.set, 0);
      Concrete_Class_Entry c = h.concrete();
      Steel_Class_Entry s1 = h.steel(0), s2 = h.steel(1);
      double g_c = h.set.concrete_factor, g_s = h.set.steel_factor;
      ASSERT_EQ(Save_Concrete_Material_Set(&h.set, 1.35, 1.2, 0), 1);
      ASSERT_EQ(Restore_Concrete_Material_Set(&h.set), 1);
      const Concrete_Class_Entry& r = h.concrete();
      EXPECT_EQ(r.class_index, c.class_index);
      EXPECT_STREQ(r.name, c.name);
      EXPECT_EQ(r.mean_curve, c.mean_curve);
      for (auto [a, b] : {std::pair{r.f_ck, c.f_ck}, {r.f_cd, c.f_cd}, {r.eps_c2, c.eps_c2},
                          {r.eps_c2u, c.eps_c2u}, {r.n, c.n}, {r.e_cm, c.e_cm},
                          {r.f_ctm, c.f_ctm}, {r.f_cm, c.f_cm}, {r.alpha, c.alpha},
                          {r.density, c.density}, {r.eta_1, c.eta_1}})
        EXPECT_DOUBLE_EQ(a, b);
      EXPECT_DOUBLE_EQ(h.set.concrete_factor, g_c);
      EXPECT_DOUBLE_EQ(h.set.steel_factor, g_s);
      for (auto [r_s, k_s] : {std::pair{&h.steel(0), &s1}, {&h.steel(1), &s2}}) {
        EXPECT_EQ(r_s->class_index, k_s->class_index);
        for (auto [a, b] : {std::pair{r_s->f_y, k_s->f_y}, {r_s->f_tk, k_s->f_tk},
                            {r_s->f_yd, k_s->f_yd}, {r_s->f_td, k_s->f_td},
                            {r_s->eps_su, k_s->eps_su}, {r_s->eps_s_design, k_s->eps_s_design},
                            {r_s->e_s, k_s->e_s}})
          EXPECT_DOUBLE_EQ(a, b);
      }
    }
  }
}

// One store serves all sets, and it belongs to the set that saved last:
// another set cannot restore from it, and it goes with its set.
TEST_F(Save, TheStoreBelongsToTheSetThatSaved) {
  Material_Set_Holder small(1, 1);
  Fill_Set(small, Code::Din, 8, 2200, {3});
  Compute_Concrete_Material_Set(&small.set, 0);
  Material_Set_Holder big(1, 6);
  Fill_Set(big, Code::Din, 8, 2200, {3, 4, 7, 8, 9, 10});
  Compute_Concrete_Material_Set(&big.set, 0);

  ASSERT_EQ(Save_Concrete_Material_Set(&small.set, 1.5, 1.15, 0), 1);
  const Concrete_Class_Entry before = big.concrete();
  const Steel_Class_Entry steel_before = big.steel(0);
  const double factor_before = big.set.concrete_factor;
  EXPECT_EQ(Restore_Concrete_Material_Set(&big.set), 0);  // not big's
  EXPECT_EQ(std::memcmp(&big.concrete(), &before, sizeof before), 0);
  EXPECT_EQ(std::memcmp(&big.steel(0), &steel_before, sizeof steel_before), 0);
  EXPECT_DOUBLE_EQ(big.set.concrete_factor, factor_before);
  EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 1);
  EXPECT_EQ(Restore_Concrete_Material_Set(&small.set), 1);

  // Sized at each save: six steels after one.
  ASSERT_EQ(Save_Concrete_Material_Set(&small.set, 1.5, 1.15, 0), 1);
  ASSERT_EQ(Save_Concrete_Material_Set(&big.set, 1.5, 1.15, 0), 1);
  EXPECT_EQ(Restore_Concrete_Material_Set(&small.set), 0);  // big saved last
  EXPECT_EQ(Restore_Concrete_Material_Set(&big.set), 1);
  EXPECT_EQ(big.steel(5).class_index, 10);
  EXPECT_DOUBLE_EQ(big.steel(5).f_y, 600);

  // A restore takes the smaller of the kept and the present steel count.
  ASSERT_EQ(Save_Concrete_Material_Set(&big.set, 1.5, 1.15, 0), 1);
  ASSERT_EQ(Alloc_Concrete_Material_Set(&big.set, 1, 2), 0);
  Fill_Set(big, Code::Din, 8, 2200, {3, 3});
  EXPECT_EQ(Restore_Concrete_Material_Set(&big.set), 1);
  EXPECT_EQ(big.steel(1).class_index, 4);
  ASSERT_EQ(Save_Concrete_Material_Set(&small.set, 1.5, 1.15, 0), 1);
  ASSERT_EQ(Alloc_Concrete_Material_Set(&small.set, 1, 3), 0);
  Fill_Set(small, Code::Din, 8, 2200, {7, 7, 7});
  EXPECT_EQ(Restore_Concrete_Material_Set(&small.set), 1);
  EXPECT_EQ(small.steel(0).class_index, 3);
  EXPECT_EQ(small.steel(2).class_index, 7);

  // Freed with its set: a new set in the same place finds nothing.
  ASSERT_EQ(Save_Concrete_Material_Set(&small.set, 1.5, 1.15, 0), 1);
  Free_Concrete_Material_Set(&small.set);
  EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 0);
  Init_Concrete_Material_Set(&small.set);
  ASSERT_EQ(Alloc_Concrete_Material_Set(&small.set, 1, 1), 0);
  EXPECT_EQ(Restore_Concrete_Material_Set(&small.set), 0);
  Concrete_Material_Set bare;  // no arrays: Init may start it anew
  Init_Concrete_Material_Set(&bare);
  ASSERT_EQ(Save_Concrete_Material_Set(&bare, 1.5, 1.15, 0), 1);
  Init_Concrete_Material_Set(&bare);
  EXPECT_EQ(Is_Concrete_Material_Set_Saved(), 0);

  Material_Set_Holder none(0, 0);
  EXPECT_EQ(Save_Concrete_Material_Set(&none.set, 1.5, 1.15, 0), 1);
  EXPECT_EQ(Restore_Concrete_Material_Set(&none.set), 1);
}

// The save changes f_cd and the imposed shortening; a free concrete does not
// recompute its given f_cd, and nothing recomputes the shortening.
TEST_F(Save, AFreeConcreteGetsItsOwnValuesBack) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Eurocode, 30, 2200, {3}, 1.5, 1.15);
  Set_Concrete_Material_Values(&h.set, 0, 0, 30, 25.5, -2.1, -3.4, 1.8, 30000, 2.0);
  h.concrete().imposed_strain = -0.5;
  h.concrete().imposed_shortening = 0.2;
  Compute_Concrete_Material_Set(&h.set, 0);
  ASSERT_DOUBLE_EQ(h.concrete().f_cd, 17);
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE(kind);
    h.set.analysis_kind = kind;
    h.set.modular_ratio = 10;
    ASSERT_EQ(Save_Concrete_Material_Set(&h.set, 1.35, 1.2, 0), 1);
    EXPECT_NE(h.concrete().f_cd, 17);
    EXPECT_DOUBLE_EQ(h.concrete().imposed_shortening, 0.5);
    ASSERT_EQ(Restore_Concrete_Material_Set(&h.set), 1);
    EXPECT_DOUBLE_EQ(h.concrete().f_cd, 17);
    EXPECT_DOUBLE_EQ(h.concrete().imposed_shortening, 0.2);
    EXPECT_DOUBLE_EQ(h.concrete().e_cm, 30000);
    EXPECT_DOUBLE_EQ(h.concrete().eps_c2, -2.1);
  }
}

}  // namespace
