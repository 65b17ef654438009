// A DIN 1053-100 pillar bent about both axes: compression and buckling in
// both directions and in two directions at once, and the eccentricity limit
// of both directions.
#include "checks1_util.h"

namespace {

const std::string D = "╬/.╬r";

class Din_Pillar : public Checks {
 protected:
  // h = 2.5 m, width l = 0.49 m, d = 24 cm; loads are totals. f_k = 8:
  // f_d = 0.85 x 8 / 1.5 = 4.533333; A = 24 x 0.49 x 100 = 1176 cm².
  void build() {
    use_din();
    m.element_type = 1;
    m.support = 1;
    m.height = 2.5;
    m.length = 0.49;
    m.thickness = 24.0;
    Masonry_Design_Options* o = m.options;
    o->f_k = 8.0;
    o->e_modulus = 8000.0;
    o->creep_coefficient = 0.0;  // without creep
    o->check_compression = o->check_buckling = o->check_combined = 1;
    o->check_eccentricity_limit = 1;
    m.uls_count = 2;
    m.uls_points[0] = Design_Point{1, -300.0, 5.0, 0.0, 3.0, 0.0};
    m.uls_points[1] = Design_Point{3, -310.0, 12.0, 0.0, 4.0, 0.0};
    m.sls_rare_count = 2;
    m.sls_rare_points[0] = Design_Point{1, -220.0, 4.0, 0.0, 2.0, 0.0};
    m.sls_rare_points[1] = Design_Point{2, -230.0, -30.0, 0.0, -1.0, 0.0};
  }
};

TEST_F(Din_Pillar, EveryCheckMatchesTheHandCalculation) {
  build();
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags, STATUS_BUCKLING_BY_FUNCTION | STATUS_NO_PLATE);
  // The combined check is marked but never runs for a pillar.
  EXPECT_TRUE(r().check_flags & CHECK_COMBINED);
  EXPECT_EQ(log.find("kombinierter Beanspruchung"), std::string::npos);

  // Buckling length: e_d = 3 / 300 = 0.01 < d/6: beta = 0.75, h_k = 1.875 m;
  // lambda = 1.875 / 0.24 = 7.8125, lambda_z = 1.875 / 0.49 = 3.826531;
  // e_init = 1.875 / 450 = 0.0041667 m.
  EXPECT_NEAR(r().buckling_length, 1.875, 1e-9);
  EXPECT_NEAR(r().buckling_length_ratio, 3.826531, 1e-6);
  expect_log(" Hinweis: p = Biegung bzw. Knicken um die z-Achse, s = Biegung bzw. Knicken um "
             "die y-Achse\n");
  expect_log(" Schlankheit ┼╬\\s╬r = h╬\\k╬r/d╬\\w╬r = 7.81 ¾ 25  ê  ╬Hok╬r   ┼╬\\p╬r = "
             "h╬\\k╬r/l╬\\w╬r = 3.83 ¾ 25  ê  ╬Hok\n"
             " Knicken ohne Kriecheinfluss (┌╬\\ý╬r = 0)\n");

  // Compression, N_Rd = Phi x 1176 x 4.533333 x 0.1 = Phi x 533.12 kN; both
  // eccentricities raised to 0.05 d = 0.012 m and 0.05 l = 0.0245 m:
  // LF 1: N = 300, e_s = 0.01 -> 0.012, Phi_s = 0.9, U_s = 300 / 479.808 =
  //   0.625250; e_p = 5 / 300 = 0.016667 -> 0.0245, Phi_p = 0.9, U_p = 0.625250;
  //   oblique Phi = 0.81, U = 300 / 431.827 = 0.694722.
  // LF 2: N = 310, e_s = 4 / 310 = 0.012903, Phi_s = 0.892473, U_s = 310 /
  //   475.795 = 0.651541; e_p = 12 / 310 = 0.038710, Phi_p = 0.842001, U_p =
  //   0.690596; oblique Phi = 0.751464, U = 310 / 400.620 = 0.773800.
  struct {
    int i;
    double u_s, u_p, u_o;
  } compression[] = {{0, 0.625250, 0.625250, 0.694722}, {1, 0.651541, 0.690596, 0.773800}};
  for (auto& c : compression) {
    EXPECT_NEAR(p(c.i).compr_u_perp, c.u_s, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_inplane, c.u_p, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_oblique, c.u_o, 2e-6) << c.i;
  }
  expect_log(" ╬HBiegung um die z-Achse:\n ╬{╬R3840} LF 1 (oben): N╬\\Ed╬r = 300.00 kN  M╬\\Ed╬r = 5.00 kNm \n"
             " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.017 m  <  0.05" + D +
             "l╬\\w╬r = 0.025 m  ê  e = 0.025 m  < l╬\\w╬r/6 = 0.082 m\n");

  // Buckling, LF 2 (middle):
  // about y: e_0 = 0.012903 + 0.0041667 = 0.017070; Phi_0 = 1 - 2 x 0.017070 /
  //   0.24 = 0.857751; Phi_m = 1.14 x 0.857751 - 0.024 x 7.8125 = 0.790336
  //   (used); U_s = 310 / 421.344 = 0.735741.
  // about z: e = 0.0041667 + 0.038710 = 0.042876; Phi_0 = 1 - 2 x 0.042876 /
  //   0.49 = 0.824995; Phi_m = 1.14 x 0.824995 - 0.024 x 3.826531 = 0.848657
  //   > Phi_0, so Phi_0 is used; U_p = 310 / 439.821 = 0.704832.
  // two directions: Phi = 0.790336 x 0.824995 = 0.652023, U = 310 / 347.606
  //   = 0.891813.
  EXPECT_NEAR(p(1).buckl_phi_m_perp, 0.790336, 1e-6);
  EXPECT_NEAR(p(1).buckl_u_perp, 0.735741, 1e-6);
  EXPECT_NEAR(p(1).buckl_phi0_inplane, 0.824995, 1e-6);
  EXPECT_NEAR(p(1).buckl_phi_m_inplane, 0.824995, 1e-6);
  EXPECT_NEAR(p(1).buckl_u_inplane, 0.704832, 1e-6);
  EXPECT_NEAR(p(1).buckl_phi_biaxial, 0.652023, 1e-6);
  EXPECT_NEAR(p(1).buckl_u_biaxial, 0.891813, 1e-6);
  EXPECT_STREQ(p(1).buckl_biaxial_remark, "ok");
  expect_log(" ╬HKnicken um die z-Achse:\n ╬{╬R3840} LF 2 (mittig): N╬\\Ed╬r = 310.00 kN  "
             "M╬\\Ed╬r = 12.00 kNm \n"
             " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.039 m\n"
             " Gesamtausmitte e╬\\m╬r = 4.29 cm  < l╬\\w╬r/6 = 8.17 cm\n"
             " Ñ╬\\0╬r = 1-2" + D + "e╬\\m╬r/l╬\\w╬r = 0.82\n"
             " Ñ╬\\m╬r = 1.14" + D + "Ñ╬\\0╬r-0.024" + D +
             "┼ = 0.85  >  Ñ╬\\0╬r = 0.82  ê  Ñ╬\\m╬r = 0.82\n");
  expect_log(" Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\ms╬r" + D + "Ñ╬\\mp╬r = 0.65\n");

  // Eccentricity limit, rare list, both directions of each point:
  // LF 1: 2 / 220 = 0.0090909, U = 3 e / 0.24 = 0.113636; 4 / 220 = 0.018182,
  //   U = 3 e / 0.49 = 0.111317.
  // LF 2: 1 / 230 = 0.0043478, U = 0.054348; 30 / 230 = 0.130435, U = 0.798580.
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_perp, 0.113636, 1e-6);
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_inplane, 0.111317, 1e-6);
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_perp, 0.054348, 1e-6);
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_inplane, 0.798580, 1e-6);
  expect_log(" ╬HBiegung um die y-Achse\n");

  // The largest utilisation is buckling in two directions.
  EXPECT_NEAR(r().u_max, 0.891813, 1e-6);
}

}  // namespace
