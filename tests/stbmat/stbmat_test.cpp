// The material set: normalisation, computation per code, the uniform-factor
// step, save for an analysis and restore, with values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/concrete_classes.h"
#include "nad/nad_active.h"
#include "nad/nad_ec2.h"
#include "stbmat_fixture.h"

namespace {

using Set = Material_Set_Test;

TEST_F(Set, Din1045_1_ConcreteAndSteel) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Din, 8, 2200, {3});
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 1), 0);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.0);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.0);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_STREQ(c.name, " C25/30");
  EXPECT_DOUBLE_EQ(c.f_ck, 25);
  EXPECT_DOUBLE_EQ(c.alpha, 0.85);
  EXPECT_DOUBLE_EQ(c.f_cd, 21.25);
  EXPECT_DOUBLE_EQ(c.eps_c2, -2.0);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);
  EXPECT_DOUBLE_EQ(c.n, 2.0);
  EXPECT_NEAR(c.e_cm, 26662.63, 0.01);
  EXPECT_DOUBLE_EQ(c.f_cm, 33);
  EXPECT_NEAR(c.f_ctm, 2.56496, 5e-6);
  EXPECT_NEAR(c.f_ctk_005, 1.79547, 5e-6);
  EXPECT_DOUBLE_EQ(c.eta_1, 1.0);
  EXPECT_EQ(c.lightweight, 0);
  const Steel_Class_Entry& s = h.steel();
  EXPECT_STREQ(s.name, " B500A    ");
  EXPECT_DOUBLE_EQ(s.f_yk, 500);
  EXPECT_DOUBLE_EQ(s.f_tk, 525);
  EXPECT_DOUBLE_EQ(s.eps_su, 25);
  EXPECT_DOUBLE_EQ(s.e_s, 200000);
  EXPECT_DOUBLE_EQ(s.f_yd, 500);
  EXPECT_DOUBLE_EQ(s.f_td, 525);
  EXPECT_DOUBLE_EQ(s.eps_s_design, 2.5);
  EXPECT_NEAR(h.set.depth_ratio, 3.5 / 6.0, 1e-12);
}

TEST_F(Set, OldDin1045) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Old, 2, 0, {1}, 1.5, 1.75);
  h.set.eurocode = 1;  // not for the old code
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 0), 0);
  EXPECT_EQ(h.set.eurocode, 0);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.0);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.0);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_STREQ(c.name, " B35");
  EXPECT_DOUBLE_EQ(c.f_ck, 35);
  EXPECT_DOUBLE_EQ(c.f_cd, 23.0);
  EXPECT_DOUBLE_EQ(c.e_cm, 34000);
  EXPECT_DOUBLE_EQ(c.f_cm, 40);
  EXPECT_NEAR(c.f_ctm, 2.67497, 5e-6);
  EXPECT_DOUBLE_EQ(c.f_ctk_005, c.f_ctm);
  EXPECT_DOUBLE_EQ(c.density, 2200);
  const Steel_Class_Entry& s = h.steel();
  EXPECT_STREQ(s.name, " BSt 420");
  EXPECT_DOUBLE_EQ(s.f_yk, 420);
  EXPECT_DOUBLE_EQ(s.f_tk, 420);
  EXPECT_DOUBLE_EQ(s.f_yd, 420);
  EXPECT_DOUBLE_EQ(s.e_s, 210000);
  EXPECT_DOUBLE_EQ(s.eps_su, 5.0);
  EXPECT_DOUBLE_EQ(s.eps_s_design, 3.0);
  EXPECT_DOUBLE_EQ(h.set.depth_ratio, 0);
}

TEST_F(Set, OldClassesUnderTheNewerCodes) {
  Material_Set_Holder din(1, 1);
  Fill_Set(din, Code::Din, 2, 2200, {3});
  Compute_Concrete_Material_Set(&din.set, 0);
  EXPECT_STREQ(din.concrete().name, " B35");
  EXPECT_DOUBLE_EQ(din.concrete().f_ck, 28);
  EXPECT_DOUBLE_EQ(din.concrete().f_cm, 36);
  EXPECT_DOUBLE_EQ(din.concrete().e_cm, 34000);
  EXPECT_NEAR(din.concrete().f_ctm, 2.76626, 5e-6);

  Material_Set_Holder at(1, 1);
  Fill_Set(at, Code::Austrian, 2, 2200, {3});
  Compute_Concrete_Material_Set(&at.set, 0);
  EXPECT_NEAR(at.concrete().f_ctm, 2.67497, 5e-6);
  EXPECT_DOUBLE_EQ(at.concrete().alpha, 1.0);
  EXPECT_DOUBLE_EQ(at.concrete().f_cd, 28);
}

TEST_F(Set, DensityRule) {
  struct Case {
    double density;
    int flag;
    Code code;
    int edition_2008;
    double expected_density;
    int expected_lightweight;
  } cases[] = {
      {2000.5, 0, Code::Din, 0, 2000.5, 1}, {2100, 1, Code::Din, 0, 2000, 1},
      {2100, 0, Code::Din, 0, 2200, 0},     {500, 0, Code::Din, 0, 800, 1},
      {2400, 1, Code::Din, 0, 2200, 0},     {1600, 1, Code::Din, 1, 2200, 0},
      {1600, 1, Code::Bridges, 0, 2200, 0}, {1600, 1, Code::Austrian, 0, 2200, 0},
      {1600, 0, Code::Eurocode, 0, 1600, 1},
      // not given: normal weight, with or without the flag
      {0, 0, Code::Eurocode, 0, 2200, 0},   {0.0005, 1, Code::Din, 0, 2200, 0},
      {-5, 0, Code::Din, 0, 2200, 0},       {0.001, 0, Code::Eurocode, 0, 800, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.density);
    Material_Set_Holder h(1, 1);
    Fill_Set(h, c.code, 8, c.density, {3});
    h.concrete().lightweight = c.flag;
    h.set.edition_2008 = c.edition_2008;
    Compute_Concrete_Material_Set(&h.set, 0);
    EXPECT_DOUBLE_EQ(h.concrete().density, c.expected_density);
    EXPECT_EQ(h.concrete().lightweight, c.expected_lightweight);
    double eta = c.expected_lightweight ? 0.4 + 0.6 * c.expected_density / 2200 : 1.0;
    EXPECT_NEAR(h.concrete().eta_1, eta, 1e-12);
  }
  Set_Standard_Edition_Switch(1);
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Din, 8, 2200, {3});
  h.set.edition_2008 = 1;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_EQ(Get_Standard_Edition_Switch(), 0);  // the 2008 editions are named
}

TEST_F(Set, ClassRanges) {
  Material_Set_Holder h(4, 4);
  Fill_Set(h, Code::Din, 35, 2200, {20, -3, 5});
  h.concrete(1).class_index = -2;
  h.concrete(1).density = 2200;
  h.concrete(2).class_index = 8;
  h.concrete(2).density = 2200;
  h.concrete(2).n = 0.5;  // given for a free class only, but kept at least 1
  h.concrete(3).class_index = 30;
  h.concrete(3).density = 2200;
  h.steel(3).class_index = 13;
  h.steel(3).f_y = 450;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_EQ(h.concrete(0).class_index, 7);
  EXPECT_EQ(h.concrete(1).class_index, 0);
  EXPECT_EQ(h.steel(0).class_index, 3);
  EXPECT_EQ(h.steel(1).class_index, 0);
  EXPECT_DOUBLE_EQ(h.concrete(3).n, 1.0);
  EXPECT_STREQ(h.concrete(3).name, " frei");

  Material_Set_Holder at(1, 3);
  Fill_Set(at, Code::Austrian, 16, 2200, {14, 6, 13});
  Compute_Concrete_Material_Set(&at.set, 0);
  EXPECT_EQ(at.concrete().class_index, 29);
  EXPECT_EQ(at.steel(0).class_index, 12);
  EXPECT_EQ(at.steel(1).class_index, 11);
  EXPECT_EQ(at.steel(2).class_index, 13);
  at.concrete().class_index = 40;
  Compute_Concrete_Material_Set(&at.set, 0);
  EXPECT_EQ(at.concrete().class_index, 22);
  EXPECT_STREQ(at.concrete().name, " Ö-B25");
  EXPECT_DOUBLE_EQ(at.concrete().f_ck, 18.8);
  EXPECT_DOUBLE_EQ(at.concrete().e_cm, 29000);
  EXPECT_DOUBLE_EQ(at.concrete().f_ctm, 2.2);

  Material_Set_Holder old(1, 1);
  Fill_Set(old, Code::Old, 8, 1600, {7});
  Compute_Concrete_Material_Set(&old.set, 0);
  EXPECT_EQ(old.concrete().class_index, 1);
  EXPECT_EQ(old.steel().class_index, 2);
  EXPECT_EQ(old.concrete().lightweight, 0);
}

TEST_F(Set, GlassFibreBarsSetTheFactorOfTheWholeSet) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Din, 8, 2200, {3, 5}, 1.5, 1.15);
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_EQ(h.set.reinforcement_kind, 2);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 2.0);
  EXPECT_DOUBLE_EQ(h.steel(0).f_yd, 250);
  const Steel_Class_Entry& g = h.steel(1);
  EXPECT_STREQ(g.name, " ComBAR GFK");
  EXPECT_DOUBLE_EQ(g.f_tk, 580);
  EXPECT_DOUBLE_EQ(g.f_yk, 580);
  EXPECT_DOUBLE_EQ(g.e_s, 60000);
  EXPECT_DOUBLE_EQ(g.f_yd, 290);
  EXPECT_DOUBLE_EQ(g.f_td, 290);
  EXPECT_NEAR(g.eps_su, 290.0 * 1000 / 60000, 1e-12);
}

TEST_F(Set, SteelClasses) {
  Material_Set_Holder h(1, 5);
  Fill_Set(h, Code::Din, 8, 2200, {4, 6, 11, 9, 13}, 1.5, 1.15);
  h.steel(4).f_y = 480;
  h.steel(4).f_yk = 520;  // above f_y: f_y
  h.steel(4).eps_s_design = 30;
  h.steel(4).eps_su = 20;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_DOUBLE_EQ(h.steel(0).f_tk, 525);  // B500B designed with k 1.05 and 25 per mille
  EXPECT_DOUBLE_EQ(h.steel(0).eps_su, 25);
  EXPECT_DOUBLE_EQ(h.steel(1).f_tk, 420);
  EXPECT_DOUBLE_EQ(h.steel(1).eps_su, 25);
  EXPECT_NEAR(h.steel(1).f_td, 420 / 1.15, 1e-9);
  EXPECT_DOUBLE_EQ(h.steel(2).f_tk, 550);
  EXPECT_DOUBLE_EQ(h.steel(2).eps_su, 20);
  EXPECT_DOUBLE_EQ(h.steel(3).f_tk, 630);
  const Steel_Class_Entry& f = h.steel(4);
  EXPECT_STREQ(f.name, " frei");
  EXPECT_DOUBLE_EQ(f.e_s, 200000);
  EXPECT_DOUBLE_EQ(f.f_yk, 480);
  EXPECT_DOUBLE_EQ(f.f_tk, 480);
  EXPECT_DOUBLE_EQ(f.eps_su, 30);
  EXPECT_DOUBLE_EQ(f.eps_s, 0);
}

TEST_F(Set, NeutralAxisRatio) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Din, 8, 2200, {3}, 1.5, 1.15);
  h.set.depth_ratio = 0.3;
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 0), 0);
  EXPECT_NEAR(h.steel().eps_s_design, 8.16667, 5e-6);
  EXPECT_DOUBLE_EQ(h.set.depth_ratio, 0.3);

  h.set.depth_ratio = 0.05;
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 0), 1);
  EXPECT_DOUBLE_EQ(h.steel().eps_s_design, 25);
  EXPECT_NEAR(h.set.depth_ratio, 3.5 / 28.5, 1e-12);

  h.set.depth_ratio = 1.0;
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 0), 0);
  EXPECT_DOUBLE_EQ(h.steel().eps_s_design, 0);
  EXPECT_DOUBLE_EQ(h.set.depth_ratio, 1.0);

  h.set.depth_ratio = 0;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_NEAR(h.steel().eps_s_design, 500 / 1.15 / 200, 1e-9);
  EXPECT_NEAR(h.set.depth_ratio, 3.5 / (3.5 + 500 / 1.15 / 200), 1e-12);
}

TEST_F(Set, NeutralAxisWithoutStrainsStaysDefined) {
  // a free concrete without strains beside a free steel without strength
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Din, 30, 2200, {13});
  h.concrete().f_ck = 30;
  EXPECT_EQ(Compute_Concrete_Material_Set(&h.set, 0), 0);
  EXPECT_DOUBLE_EQ(h.set.depth_ratio, 0);
  EXPECT_TRUE(std::isfinite(h.steel().eps_s_design));

  Material_Set_Holder steels_only(0, 1);
  Set_Code(&steels_only.set, Code::Din);
  steels_only.set.steel_factor = 1.15;
  steels_only.steel().class_index = 3;
  steels_only.set.depth_ratio = 0.3;
  EXPECT_EQ(Compute_Concrete_Material_Set(&steels_only.set, 0), 0);
  EXPECT_NEAR(steels_only.steel().eps_s_design, 500 / 1.15 / 200, 1e-9);
}

TEST_F(Set, UniformFactor) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Eurocode, 8, 2200, {4}, 1.5, 1.15);
  h.set.uniform_factor = 1;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.3);
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.3);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_NEAR(c.f_ck, 21.6667, 5e-5);
  EXPECT_NEAR(c.f_cm, 28.6, 1e-9);
  EXPECT_NEAR(c.e_cm, 31475.81 * 1.3 / 1.5, 0.01);
  EXPECT_NEAR(c.f_ctm, 2.56496 * 1.3 / 1.5, 5e-6);
  EXPECT_NEAR(c.eps_c2, -2.00217, 5e-6);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.5);
  EXPECT_NEAR(c.f_cd, 14.1667, 5e-5);
  const Steel_Class_Entry& s = h.steel();
  EXPECT_NEAR(s.f_y, 565.217, 5e-4);
  EXPECT_NEAR(s.f_tk, 593.478, 5e-4);
  EXPECT_NEAR(s.f_yd, 434.783, 5e-4);
  EXPECT_NEAR(s.f_td, 456.522, 5e-4);

  Material_Set_Holder k(1, 1);
  Fill_Set(k, Code::Eurocode, 8, 2200, {4}, 1.5, 1.15);
  k.set.uniform_factor = 1;
  k.set.reinforcement_kind = 1;
  Compute_Concrete_Material_Set(&k.set, 0);
  EXPECT_DOUBLE_EQ(k.set.concrete_factor, 1.1);
  EXPECT_NEAR(k.concrete().f_ck, 25 * 1.1 / 1.5, 1e-12);
  EXPECT_NEAR(k.concrete().f_cd, 14.1667, 5e-5);

  // a factor of 1.0 (no safety) leaves the values alone
  Material_Set_Holder one(1, 1);
  Fill_Set(one, Code::Eurocode, 8, 2200, {4}, 1.0, 1.0);
  one.set.uniform_factor = 1;
  Compute_Concrete_Material_Set(&one.set, 0);
  EXPECT_DOUBLE_EQ(one.concrete().f_ck, 25);
  EXPECT_DOUBLE_EQ(one.set.concrete_factor, 1.0);
}

// The code is normalised before the type is chosen: a clean old-code set
// (beta_WN, beta_R and their tensile strength), not newer f_ck values with
// the old design strengths.
TEST_F(Set, NegativeCodeIsAnOldCodeSet) {
  Material_Set_Holder h(2, 2);
  Fill_Set(h, Code::Din, 2, 2200, {3, 1});
  h.set.standard_code = -1;
  h.set.edition_2008 = 1;
  h.concrete(1).class_index = 7;
  Set_Standard_Edition_Switch(1);
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_EQ(h.set.standard_code, 0);
  EXPECT_EQ(h.set.edition_2008, 0);
  EXPECT_EQ(Get_Standard_Edition_Switch(), 1);  // an old-code set names no edition
  EXPECT_STREQ(h.concrete(0).name, " B35");
  EXPECT_DOUBLE_EQ(h.concrete(0).f_ck, 35);
  EXPECT_DOUBLE_EQ(h.concrete(0).f_cd, 23.0);
  EXPECT_DOUBLE_EQ(h.concrete(0).e_cm, 34000);
  EXPECT_DOUBLE_EQ(h.concrete(0).f_cm, 40);
  EXPECT_NEAR(h.concrete(0).f_ctm, 2.67497, 5e-6);
  EXPECT_DOUBLE_EQ(h.concrete(0).f_ctk_005, h.concrete(0).f_ctm);
  EXPECT_EQ(h.concrete(1).class_index, 1);
  EXPECT_DOUBLE_EQ(h.concrete(1).f_ck, 25);
  EXPECT_DOUBLE_EQ(h.concrete(1).f_cd, 17.5);
  EXPECT_EQ(h.steel(0).class_index, 2);
  EXPECT_DOUBLE_EQ(h.steel(0).eps_s_design, 3.0);
  EXPECT_DOUBLE_EQ(h.set.depth_ratio, 0);
}

TEST_F(Set, EurocodeTakesTheActiveAnnex) {
  EC2_Parameters* active = Get_NAD_EC2_Parameters();
  ASSERT_NE(active, nullptr);
  EC2_Parameters kept = *active;
  active->alpha_cc = 0.9;
  active->alpha_lcc = 0.8;
  active->gamma_c_sls = 1.05;
  active->gamma_s_sls = 1.02;

  Material_Set_Holder h(2, 1);
  Fill_Set(h, Code::Eurocode, 8, 2200, {3});
  h.concrete(1).class_index = 8;
  h.concrete(1).density = 1600;
  Compute_Concrete_Material_Set(&h.set, 1);
  EXPECT_DOUBLE_EQ(h.set.ec2->alpha_cc, 0.9);
  EXPECT_DOUBLE_EQ(h.concrete(0).alpha, 0.9);
  EXPECT_DOUBLE_EQ(h.concrete(1).alpha, 0.8);
  EXPECT_DOUBLE_EQ(h.set.concrete_factor, 1.05);  // the serviceability factor stands in
  EXPECT_DOUBLE_EQ(h.set.steel_factor, 1.02);

  // without the annex the set's own part stays, and a given alpha stays
  active->alpha_cc = 0.7;
  h.concrete(0).alpha = 0;
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_DOUBLE_EQ(h.concrete(0).alpha, 0.9);
  *active = kept;

  Material_Set_Holder b(1, 1);
  Fill_Set(b, Code::Bridges, 8, 1600, {3});
  b.set.ec2->bridge_alpha_cc = 0.87;
  Compute_Concrete_Material_Set(&b.set, 0);
  EXPECT_DOUBLE_EQ(b.concrete().alpha, 0.87);
  EXPECT_EQ(b.concrete().lightweight, 0);
}

TEST_F(Set, LightweightConcrete) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Eurocode, 8, 1600, {3}, 1.5, 1.15);
  h.set.ec2->alpha_lcc = 0.85;
  Compute_Concrete_Material_Set(&h.set, 0);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_EQ(c.lightweight, 1);
  EXPECT_NEAR(c.eta_1, 0.4 + 0.6 * 1600 / 2200, 1e-12);
  EXPECT_NEAR(c.e_cm, 16648.36, 0.01);
  EXPECT_NEAR(c.f_ctm, 2.14524, 5e-6);
  EXPECT_NEAR(c.eps_c2u, -2.92727, 5e-6);
  EXPECT_DOUBLE_EQ(c.f_cm, 33);
  EXPECT_NEAR(c.f_cd, 25 * 0.85 / 1.5, 1e-12);
}

TEST_F(Set, FreeEntriesKeepTheirValues) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Eurocode, 30, 2200, {13, 3}, 1.5, 1.15);
  Set_Concrete_Material_Values(&h.set, 0, 0, 30, 25.5, -2.1, -3.4, 1.8, 0, 0);
  Set_Concrete_Material_Values(&h.set, 1, 0, 450, 470, 99, 30, 0, 99, 99);
  Set_Concrete_Material_Values(&h.set, 1, 7, 1, 1, 1, 1, 1, 1, 1);  // no such steel
  Set_Concrete_Material_Values(&h.set, 1, -1, 1, 1, 1, 1, 1, 1, 1);
  Set_Concrete_Material_Values(&h.set, 2, 0, 1, 1, 1, 1, 1, 1, 1);  // nothing
  EXPECT_DOUBLE_EQ(h.concrete().alpha, 0.85);
  Compute_Concrete_Material_Set(&h.set, 0);
  const Concrete_Class_Entry& c = h.concrete();
  EXPECT_DOUBLE_EQ(c.f_ck, 30);
  EXPECT_DOUBLE_EQ(c.eps_c2, -2.1);
  EXPECT_DOUBLE_EQ(c.eps_c2u, -3.4);
  EXPECT_DOUBLE_EQ(c.n, 1.8);
  EXPECT_NEAR(c.e_cm, 22000 * std::pow(3.8, 0.3), 1e-6);
  EXPECT_NEAR(c.f_ctm, 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-12);
  EXPECT_DOUBLE_EQ(c.f_cm, 38);
  EXPECT_DOUBLE_EQ(c.f_cd, 17);
  const Steel_Class_Entry& s = h.steel();
  EXPECT_DOUBLE_EQ(s.f_y, 450);
  EXPECT_DOUBLE_EQ(s.f_yk, 450);
  EXPECT_DOUBLE_EQ(s.f_tk, 470);
  EXPECT_DOUBLE_EQ(s.eps_su, 30);
  EXPECT_DOUBLE_EQ(s.e_s, 200000);
  EXPECT_NEAR(s.f_td, 470 / 1.15, 1e-9);

  // a given f_ctm, e_cm and f_cd stay on the next computation
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_DOUBLE_EQ(c.f_cd, 17);
}

// Values that were not given, or given as almost nothing, and the negative
// code: what the first concrete comes out with.
TEST_F(Set, NotGivenValuesAndTheNegativeCode) {
  struct Case {
    const char* what;
    Code code;
    int concrete_class;
    double density;
    double f_ck, alpha_f_ck;  // free concrete: x1 and x2 of the values
    int standard_code;        // given in place of the code's, when not 99
    double e_cm, f_ctm, f_cd;
  } cases[] = {
      // C25/30, factors 1.5 and 1.15: not the lightweight concrete of 800
      // (E_cm 4162, f_ctm 1.59)
      {"no density", Code::Eurocode, 8, 0, 0, 0, 99, 31475.81, 2.56496, 14.1667},
      {"density 0.0005", Code::Eurocode, 8, 0.0005, 0, 0, 99, 31475.81, 2.56496, 14.1667},
      {"density 0.001", Code::Eurocode, 8, 0.001, 0, 0, 99, 4162.10, 1.58561, 12.5},  // alpha_lcc
      {"density 800", Code::Eurocode, 8, 800, 0, 0, 99, 4162.10, 1.58561, 12.5},
      {"DIN 1045-1, no density", Code::Din, 8, 0, 0, 0, 99, 26662.63, 2.56496, 14.1667},
      // the old code's B35: beta_WN 35, beta_R 23, 0.25 beta_WN^(2/3)
      {"negative code", Code::Din, 2, 2200, 0, 0, -1, 34000, 2.67497, 23.0},
      // a free concrete with f_ck below 0.001: alpha from the part (0.85),
      // not 1 / 0.0005
      {"free, no f_ck", Code::Eurocode, 30, 2200, 0.0005, 1.0, 99, 30000, 2.0, 0.0005 * 0.85 / 1.5},
      {"free, f_ck 30", Code::Eurocode, 30, 2200, 30, 25.5, 99, 30000, 2.0, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Material_Set_Holder h(1, 1);
    Fill_Set(h, c.code, c.concrete_class, c.density, {3}, 1.5, 1.15);
    if (c.standard_code != 99) h.set.standard_code = c.standard_code;
    if (c.concrete_class == 30)
      Set_Concrete_Material_Values(&h.set, 0, 0, c.f_ck, c.alpha_f_ck, -2, -3.5, 2, 30000, 2.0);
    Compute_Concrete_Material_Set(&h.set, 0);
    EXPECT_NEAR(h.concrete().e_cm, c.e_cm, 0.01);
    EXPECT_NEAR(h.concrete().f_ctm, c.f_ctm, 5e-6);
    EXPECT_NEAR(h.concrete().f_cd, c.f_cd, 5e-5);
  }
}

TEST_F(Set, LimitDepthRatio) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Eurocode, 8, 2200, {3});
  Compute_Concrete_Material_Set(&h.set, 0);
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.3), 0.3);
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.5), 0.45);
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0), 0.45);
  h.concrete().f_ck = 60;
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.4), 0.35);
  h.concrete().f_ck = 25;
  h.concrete().lightweight = 1;
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.4), 0.35);
  h.set.eurocode_bridges = 1;
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.4), 0.23);
  h.concrete().lightweight = 0;
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.4), 0.30);
  h.set.standard_code = 0;
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(&h.set, 0.9), 0.9);
  EXPECT_DOUBLE_EQ(Limit_Depth_Ratio(nullptr, 0.9), 0.9);
}

TEST_F(Set, LifeCycle) {
  Concrete_Material_Set set;
  std::memset(&set, 0x5a, sizeof set);
  Init_Concrete_Material_Set(&set);
  EXPECT_EQ(set.concretes, nullptr);
  EXPECT_EQ(set.ec2, nullptr);
  EXPECT_EQ(set.standard_code, 0);
  EXPECT_EQ(Alloc_Concrete_Material_Set(&set, 2, 3), 0);
  ASSERT_NE(set.ec2, nullptr);
  EXPECT_DOUBLE_EQ(set.ec2->alpha_cc, 0.85);  // the DIN 1045-1 value set
  EXPECT_EQ(set.concrete_count, 2);
  set.standard_code = 1;
  set.concretes[1].f_ck = 3;
  std::strcpy(set.steels[2].name, "x");
  Clear_Concrete_Material_Set(&set);
  EXPECT_EQ(set.standard_code, 0);
  EXPECT_EQ(set.concrete_count, 2);
  EXPECT_NE(set.concretes, nullptr);
  EXPECT_DOUBLE_EQ(set.concretes[1].f_ck, 0);
  EXPECT_STREQ(set.steels[2].name, "");
  EXPECT_EQ(Alloc_Concrete_Material_Set(&set, 1, 1), 0);  // replaces the arrays
  EXPECT_EQ(set.steel_count, 1);
  EXPECT_EQ(Alloc_Concrete_Material_Set(&set, -1, 1), 1);
  EXPECT_EQ(Alloc_Concrete_Material_Set(nullptr, 1, 1), 1);
  Free_Concrete_Material_Set(&set);
  EXPECT_EQ(set.steels, nullptr);
  Free_Concrete_Material_Set(&set);  // twice is harmless

  // null sets do nothing
  EXPECT_EQ(Init_Concrete_Material_Set(nullptr), nullptr);
  Clear_Concrete_Material_Set(nullptr);
  EXPECT_EQ(Compute_Concrete_Material_Set(nullptr, 1), 0);
  EXPECT_EQ(Normalize_Concrete_Material_Set(nullptr), 0);
  EXPECT_EQ(Save_Concrete_Material_Set(nullptr, 1.5, 1.15, 0), 0);
  EXPECT_EQ(Restore_Concrete_Material_Set(nullptr), 0);
  Set_Concrete_Material_Values(nullptr, 0, 0, 1, 1, 1, 1, 1, 1, 1);
}

TEST_F(Set, Copy) {
  Material_Set_Holder a(1, 2);
  Fill_Set(a, Code::Eurocode, 9, 2200, {3, 4}, 1.5, 1.15);
  a.set.depth_ratio = 0.3;
  a.set.ec2->alpha_cc = 0.95;
  Compute_Concrete_Material_Set(&a.set, 0);
  Material_Set_Holder b(3, 3);
  Copy_Concrete_Material_Set(&a.set, &b.set);
  EXPECT_EQ(b.set.concrete_count, 1);
  EXPECT_EQ(b.set.steel_count, 2);
  EXPECT_NE(b.set.concretes, a.set.concretes);
  EXPECT_NE(b.set.ec2, a.set.ec2);
  EXPECT_EQ(b.set.eurocode, 1);
  EXPECT_DOUBLE_EQ(b.set.depth_ratio, 0.3);
  EXPECT_DOUBLE_EQ(b.set.ec2->alpha_cc, 0.95);
  EXPECT_DOUBLE_EQ(b.concrete().f_cd, a.concrete().f_cd);
  EXPECT_STREQ(b.steel(1).name, " B500B    ");
  EXPECT_DOUBLE_EQ(b.steel(1).eps_s_design, a.steel(1).eps_s_design);
  Copy_Concrete_Material_Set(&a.set, &a.set);  // onto itself: nothing
  EXPECT_EQ(a.set.steel_count, 2);

  Steel_Class_Entry s{};
  Copy_Steel_Class_Entry(&a.steel(0), &s);
  EXPECT_EQ(s.class_index, 3);
  EXPECT_STREQ(s.name, " B500A    ");
  EXPECT_DOUBLE_EQ(s.f_td, a.steel(0).f_td);
  Copy_Steel_Class_Entry(nullptr, &s);
}

}  // namespace
