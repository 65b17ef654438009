// An EN 1996-1-1 wall under the German annex held on four sides: buckling
// length with the bond factor, compression, buckling by the DIN formula,
// partial-area pressure by the 60° spread, the eccentricity limit over both
// serviceability lists and the edge strain of the frequent combination.
#include "checks1_util.h"

namespace {

const std::string D = "╬/.╬r";

class En_Wall : public Checks {
 protected:
  // h = 2.75 m, l_w = 3.00 m (< 30 d = 7.2 m: stays four-sided), d = 24 cm,
  // f_k = 6: f_d = 0.85 x 6 / 1.5 = 3.4, A = 24 x 3 x 100 = 7200 cm².
  void build() {
    use_eurocode("Deutschland");
    m.support = 3;
    m.height = 2.75;
    m.length = 3.0;
    m.thickness = 24.0;
    Masonry_Design_Options* o = m.options;
    o->f_k = 6.0;
    o->e_modulus = 6000.0;
    o->creep_coefficient = -1.0;  // 1.5 with lambda_c = 15 under the annex
    o->overlap = 60.0;             // ü / h_u = 0.242 < 0.4
    o->masonry_unit_height = 248.0;
    o->masonry_unit_length = 365.0;  // h_u / l_u = 0.679: alpha_4 = 0.67
    o->check_compression = o->check_buckling = o->check_combined = 1;
    o->check_partial_area = o->check_eccentricity_limit = o->check_edge_strain = 1;
    o->edge_strain_combination = 1;  // frequent
    o->plate_length = 15.0;
    o->plate_width = 24.0;
    o->plate_edge_distance = 60.0;
    m.bearing_plate_load = 100.0;
    m.uls_count = 3;
    m.uls_points[0] = Design_Point{1, -250.0, 0.0, 0.0, 6.0, 0.0};
    m.uls_points[1] = Design_Point{3, -262.0, 15.0, 0.0, 2.0, 0.0};
    m.uls_points[2] = Design_Point{2, -274.0, 0.0, 0.0, -3.0, 0.0};
    m.sls_rare_count = 2;
    m.sls_rare_points[0] = Design_Point{1, -180.0, 0.0, 0.0, 4.0, 0.0};
    m.sls_rare_points[1] = Design_Point{2, -190.0, 0.0, 0.0, -2.0, 0.0};
    m.sls_frequent_count = 3;
    m.sls_frequent_points[0] = Design_Point{0, -170.0, 100.0, 0.0, 0.0, 0.0};
    m.sls_frequent_points[1] = Design_Point{1, -160.0, 20.0, 0.0, 0.0, 0.0};
    m.sls_frequent_points[2] = Design_Point{2, -175.0, -120.0, 0.0, 0.0, 0.0};
  }
};

TEST_F(En_Wall, EveryCheckMatchesTheHandCalculation) {
  build();
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags, STATUS_BUCKLING_BY_FUNCTION);
  EXPECT_EQ(r().support_used, 3);

  // Buckling length: e_d = 6 / 250 = 0.024 m < d/6 = 0.04: rho_2 = 0.75;
  // alpha_4 h / l = 0.67 x 2.75 / 3 = 0.614 <= 1: rho = 0.75 / (1 + (0.67 x
  // 0.75 x 2.75 / 3)²) = 0.618722; h_k = 1.701486 m; lambda = 7.089527 (no
  // creep: below 15); e_init = h_k / 450 = 0.0037811.
  EXPECT_NEAR(r().buckling_length, 1.701486, 1e-6);
  EXPECT_NEAR(r().slenderness, 7.089527, 1e-6);
  expect_log(" ╬H╬NErmittlung des Knicklängenbeiwerts einer flächig aufgelagerten Massivdecke\n"
             " ╦╬\\2╬r = 0.75 für e╬\\d╬r = 2.40 cm ¾ d╬\\w╬r/6 = 4.00 cm"
             " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n"
             " vierseitig gehaltene Wand: ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\4╬r" + D + "╦╬\\2╬r" + D +
             "h╬\\w╬r/l╬\\w╬r)²) = 0.619  mit  ║╬\\4╬r = 0.67\n");
  expect_log(" Kriechausmitte e╬\\mk╬r = 0, da ┼ = 7.09 ¾ ┼╬\\c╬r = 15\n");
  expect_log(" Knicklänge h╬\\k╬r = ╗╬\\k╬r" + D +
             "h╬\\w╬r = 1.701 m  mit  ╗╬\\k╬r = 0.619 (Stahlbetondecke)\n"
             " Schlankheit ┼╬\\s╬r = h╬\\k╬r/d╬\\w╬r = 7.09 ¾ 27  ê  ╬Hok\n");

  // Compression, N_Rd = Phi x 7200 x 3.4 x 0.1 = Phi x 2448 kN (no e_init
  // under the annex; e at least 0.05 d = 0.012 m):
  // LF 1: N = 750, e = 18 / 750 = 0.024, Phi = 0.8, U_s = 750 / 1958.4 =
  //   0.382966; U_p = 750 / 2448 = 0.306373.
  // LF 2: N = 786, e = 6 / 786 = 0.0076 -> 0.012, Phi 0.9, U_s = 786 / 2203.2
  //   = 0.356754; in-plane e = 45 / 786 = 0.057252, Phi = 0.961832, U_p =
  //   0.333820; oblique Phi = 0.865649, U = 786 / 2119.108 = 0.370911.
  // LF 3: N = 822, e = 0.010949 -> 0.012, U_s = 0.373094; U_p = 0.335784.
  struct {
    int i;
    double u_s, u_p, u_o;
  } compression[] = {{0, 0.382966, 0.306373, 0.0}, {1, 0.356754, 0.333820, 0.370911},
                     {2, 0.373094, 0.335784, 0.0}};
  for (auto& c : compression) {
    EXPECT_NEAR(p(c.i).compr_u_perp, c.u_s, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_inplane, c.u_p, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_oblique, c.u_o, 2e-6) << c.i;
  }

  // Buckling, LF 2: e_0 = 0.0076336 + 0.0037811 = 0.0114147 m, raised to
  // 0.05 d = 0.012; Phi_0 = 0.9, Phi_m = 1.14 x 0.9 - 0.024 x 7.089527 =
  // 0.855851 (used, no adoption line under the annex); U = 786 / 2095.124 =
  // 0.375157.
  EXPECT_NEAR(p(1).buckl_e_m_perp, 0.012, 1e-12);
  EXPECT_NEAR(p(1).buckl_phi_m_perp, 0.855851, 1e-6);
  EXPECT_NEAR(p(1).buckl_u_perp, 0.375157, 1e-6);
  expect_log(" Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r = 1.14 cm  <  0.05" + D +
             "d╬\\w╬r = 1.20 cm  ê  e╬\\m╬r = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"
             " Ñ╬\\0╬r = 1-2" + D + "e╬\\mk╬r/d╬\\w╬r = 0.90\n"
             " Ñ╬\\m╬r = 1.14" + D + "Ñ╬\\0╬r-0.024" + D + "┼ = 0.86  <  Ñ╬\\0╬r = 0.90\n");

  // Combined, LF 2: U_k,s = 0.375 is not below U_b,p = 0.334: no combination.
  EXPECT_EQ(p(1).comb_u, 0.0);
  EXPECT_STREQ(p(1).comb_remark, "");
  expect_log(" keine kombinierte Beanspruchung  ê  Nachweis nicht erforderlich\n");

  // Partial-area pressure: a_1 = 60 >= 3 l_1 = 45: spread of 60°. h_c =
  // 275 cm, s = 275 x tan 30° / 2 = 79.386; l_efm = 15 + min(60, s) +
  // min(300 - 75, s) = 154.386 cm; A_ef = 0.24 x 1.543857 = 0.370526 m²;
  // r = 0.036 / 0.370526 = 0.097159; beta = (1 + 0.3 x 60 / 275) (1.5 - 1.1 r)
  // = 1.484311 > 1.25 + 60 / 550 = 1.359091: alpha = 1.359091; sigma = 100 /
  // 360 x 10 = 2.777778; sigma_Rd = 4.620909; U = 0.601132.
  EXPECT_NEAR(r().part_alpha, 1.359091, 1e-6);
  EXPECT_NEAR(r().part_u, 0.601132, 1e-6);
  expect_log(" wirksame Lastausbreitungslänge in halber Wandhöhe bei 60° Lastausbreitung "
             "l╬\\efm╬r = 1.544 m\n"
             " wirksame Wandfläche A╬\\ef╬r = l╬\\efm╬r" + D + "d╬\\w╬r = 0.371 m²\n"
             " Bedingung: A╬\\1╬r/A╬\\ef╬r = 0.097 ¾ 0.45\n"
             " Pressungsfaktor ║ = (1+0.3" + D + "a╬\\1╬r/h╬\\c╬r)" + D + "(1.5-1.1" + D +
             "A╬\\1╬r/A╬\\ef╬r) = 1.484 > ║╬\\zul╬r  ê  ║ = 1.359\n");

  // Eccentricity limit: perpendicular from the rare list (LF 1: 12 / 540 =
  // 0.022222 m, U = 0.277778; LF 2: 6 / 570 = 0.010526, U = 0.131579),
  // in-plane from the frequent list at positions 0 and 2 (LF 1: 300 / 510 =
  // 0.588235 m, U = 3 e / 3 = 0.588235; LF 2 at the head is skipped; LF 3:
  // 360 / 525 = 0.685714, U = 0.685714), into the same entries.
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_perp, 0.277778, 1e-6);
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_perp, 0.131579, 1e-6);
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_inplane, 0.588235, 1e-6);
  EXPECT_EQ(r().ecc_limit[1].ecc_u_inplane, 0.0);
  EXPECT_NEAR(r().ecc_limit[2].ecc_u_inplane, 0.685714, 1e-6);
  expect_log(" ╬Hin Wandebene ╬r╬Sfür die häufige Einwirkungskombination\n");

  // Edge strain, frequent list: LF 1 e = 0.588235 > l_w/6 = 0.5: l_c =
  // 1.5 (3 - 1.176471) = 2.735294, sigma = 2 x 510 / (2.735294 x 0.24) / 1000
  // = 1.553763, eps_D = sigma / 6000 = 0.258961 per mille, eps_Z = (3 /
  // 2.735294 - 1) eps_D = 0.025061 per mille. LF 2 e = 0.125: not required.
  // LF 3 e = 0.685714: l_c = 2.442857, sigma = 1.790936, eps_D = 0.298489,
  // eps_Z = 0.068077 per mille.
  EXPECT_NEAR(r().edge_strain[0].edge_eps_z_inplane, 0.025061e-3, 1e-9);
  EXPECT_NEAR(r().edge_strain[2].edge_sigma_inplane, 1.790936, 1e-6);
  EXPECT_NEAR(r().edge_strain[2].edge_eps_z_inplane, 0.068077e-3, 1e-9);
  EXPECT_STREQ(r().edge_strain[1].edge_inplane_remark, "e¾l╬\\w╬r/6");
  expect_log(" ╬Sim Grenzzustand der Gebrauchstauglichkeit für die häufige "
             "Einwirkungskombination\n");

  // The largest utilisation is the eccentricity limit of the third frequent
  // point, beyond the two points of the rare list.
  EXPECT_NEAR(r().u_max, 0.685714, 1e-6);
}

}  // namespace
