// A DIN 1053-100 wall held on two sides whose buckling check takes creep
// into account: compression, buckling, combined, partial-area pressure,
// eccentricity limit and edge strain, every value worked out by hand.
#include "checks1_util.h"

namespace {

const std::string D = "╬/.╬r";  // multiplication dot of the log

class Din_Wall : public Checks {
 protected:
  // h = 2.75 m, l_w = 4.25 m, d = 17.5 cm, free material f_k = 7 MN/m².
  // f_d = 0.85 x 7 / 1.5 = 3.96667; A = 17.5 x 4.25 x 100 = 7437.5 cm².
  void build() {
    use_din();
    m.support = 1;
    m.height = 2.75;
    m.length = 4.25;
    m.thickness = 17.5;
    Masonry_Design_Options* o = m.options;
    o->f_k = 7.0;
    o->e_modulus = 7000.0;
    o->creep_coefficient = -1.0;  // by the norm: phi = 1.5, lambda_c = 10 (free parameters)
    o->check_compression = o->check_buckling = o->check_combined = 1;
    o->check_partial_area = o->check_eccentricity_limit = o->check_edge_strain = 1;
    o->plate_length = 20.0;
    o->plate_width = 15.0;
    o->plate_edge_distance = 10.0;
    m.bearing_plate_load = 80.0;
    m.uls_count = 3;  // per metre: kN/m, kNm/m
    m.uls_points[0] = Design_Point{1, -185.0, 0.0, 0.0, 7.0, 1.8};
    m.uls_points[1] = Design_Point{2, -198.6, 0.0, 0.0, -1.2, 1.8};
    m.uls_points[2] = Design_Point{3, -191.8, 230.0, 0.0, 0.9, 0.0};
    m.sls_rare_count = 3;
    m.sls_rare_points[0] = Design_Point{1, -132.0, 0.0, 0.0, 1.7, 1.3};
    m.sls_rare_points[1] = Design_Point{2, -141.5, 110.0, 0.0, -0.9, 1.3};
    m.sls_rare_points[2] = Design_Point{3, -120.4, 0.0, 0.0, 0.6, 0.0};
  }
};

TEST_F(Din_Wall, EveryCheckMatchesTheHandCalculation) {
  build();
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags, STATUS_BUCKLING_BY_FUNCTION);

  // Buckling length: e_d = 7.0 / 185 = 0.037838 m between d/6 = 0.029167 and
  // d/3 = 0.058333: beta_k1 = 0.75 + 0.25 (0.037838 - 0.029167) / 0.029167
  // = 0.824324; h_k = 0.824324 x 2.75 = 2.266892 m; lambda = h_k / d =
  // 12.95367; e_init = h_k / 450 = 0.0050375 m.
  EXPECT_NEAR(r().buckling_length, 2.266892, 1e-6);
  EXPECT_NEAR(r().slenderness, 12.953668, 1e-6);
  EXPECT_NEAR(r().e_init, 0.0050375, 1e-7);
  expect_log(" ╬H╬NErmittlung des Knicklängenbeiwerts einer flächig aufgelagerten Massivdecke\n"
             " ╗╬\\k1╬r = 0.824 für d╬\\w╬r/6 = 0.029 m ¾ e╬\\d╬r = 0.038 m ¾ 0.058 m = d╬\\w╬r/3\n"
             " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n"
             " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╗╬\\k1╬r = 0.824\n ╬H╬NVoraussetzungen\n");
  expect_log(" Knicklänge h╬\\k╬r = ╗╬\\k╬r" + D +
             "h╬\\w╬r = 2.267 m  mit  ╗╬\\k╬r = 0.824 (flächig aufgelagerte Massivdecke)\n"
             " Schlankheit ┼╬\\s╬r = h╬\\k╬r/d╬\\w╬r = 12.95 ¾ 25  ê  ╬Hok\n"
             " Endkriechzahl (Annahme) ┌╬\\ý╬r = 1.5\n"
             " Grenzschlankheit (Annahme) ┼╬\\c╬r = 10\n");

  // Compression, N_Rd = Phi x 7437.5 x 3.96667 x 0.1 = Phi x 2950.2083 kN.
  // LF 1: N = 185 x 4.25 = 786.25, e = 29.75 / 786.25 = 0.037838 m,
  //   Phi = 1 - 2 x 0.037838 / 0.175 = 0.567568, N_Rd = 1674.443, U_s = 0.469559;
  //   in-plane e = 0: U_p = 786.25 / 2950.208 = 0.266507.
  // LF 2: N = 844.05, e = 5.1 / 844.05 = 0.0060 raised to 0.05 d = 0.00875,
  //   Phi = 0.9, N_Rd = 2655.1875, U_s = 0.317887; U_p = 0.286098.
  // LF 3: N = 815.15, e = 0.0047 -> 0.00875, U_s = 0.307003; in-plane
  //   e = 977.5 / 815.15 = 1.199166 m, Phi_p = 1 - 2 x 1.199166 / 4.25 =
  //   0.435687, U_p = 0.634177; oblique Phi = 0.9 x 0.435687 = 0.392118,
  //   U = 815.15 / 1156.830 = 0.704641.
  struct {
    int i;
    double u_s, u_p, u_o;
  } compression[] = {{0, 0.469559, 0.266507, 0.0}, {1, 0.317887, 0.286098, 0.0},
                     {2, 0.307003, 0.634177, 0.704641}};
  for (auto& c : compression) {
    EXPECT_NEAR(p(c.i).compr_u_perp, c.u_s, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_inplane, c.u_p, 2e-6) << c.i;
    EXPECT_NEAR(p(c.i).compr_u_oblique, c.u_o, 2e-6) << c.i;
  }
  EXPECT_STREQ(p(0).compr_oblique_remark, "nicht erf.");
  EXPECT_STREQ(p(2).compr_oblique_remark, "ok");
  expect_log(" Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.60 cm  <  0.05" + D +
             "d╬\\w╬r = 0.88 cm  ê  e = 0.88 cm  < d╬\\w╬r/6 = 2.92 cm\n");
  expect_log(" aufnehmbare Normalkraft N╬\\Rd╬r = Ñ" + D + "A" + D +
             "f╬\\d╬r = 1674.44 kN  >  N╬\\Ed╬r = 786.25 kN\n"
             " Querschnittsausnutzung U╬\\s╬r = N╬\\Ed╬r/N╬\\Rd╬r = 0.470 ¾ 1  ê  ╬Hok\n");

  // Buckling, LF 3 only (middle): e = 3.825 / 815.15 = 0.0046924 m,
  // e_0 = e + e_init = 0.0097299; lambda 12.95 > lambda_c = 10, so
  // e_mk = 0.002 x 1.5 x 2.266892 x sqrt(0.0097299 / 0.175) = 0.0016036;
  // e_m = 0.0113335; Phi_0 = 1 - 2 x 0.0113335 / 0.175 = 0.870474;
  // Phi_m = 1.14 x 0.870474 - 0.024 x 12.95367 = 0.681453 (used);
  // N_Rd = 2010.427, U = 815.15 / 2010.427 = 0.405461.
  EXPECT_NEAR(p(2).buckl_e_m_perp, 0.0113335, 1e-7);
  EXPECT_NEAR(p(2).buckl_phi0_perp, 0.870474, 1e-6);
  EXPECT_NEAR(p(2).buckl_phi_m_perp, 0.681453, 1e-6);
  EXPECT_NEAR(p(2).buckl_u_perp, 0.405461, 1e-6);
  EXPECT_EQ(p(0).buckl_u_perp, 0.0);  // head and foot are not verified
  expect_log(" Kriechausmitte e╬\\mk╬r = 0.002" + D + "┌╬\\ý╬r" + D + "h╬\\k╬r" + D +
             "sqrt((e+e╬\\init╬r)/d╬\\w╬r) = 0.16 cm  (für ┼ > ┼╬\\c╬r = 10)\n"
             " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r = 1.13 cm  < d╬\\w╬r/6 = 2.92 cm\n"
             " Ñ╬\\0╬r = 1-2" + D + "e╬\\m╬r/d╬\\w╬r = 0.87\n"
             " Ñ╬\\m╬r = 1.14" + D + "Ñ╬\\0╬r-0.024" + D + "┼ = 0.68  <  Ñ╬\\0╬r = 0.87\n");

  // Combined, LF 3: U_k,s = 0.405 < U_b,p = 0.634 and M_Ed,in = 977.5, so
  // combination A: Phi = 0.681453 x 0.435687 = 0.296900, N_Rd = 875.916,
  // U = 815.15 / 875.916 = 0.930625.
  EXPECT_NEAR(p(2).comb_phi, 0.296900, 1e-6);
  EXPECT_NEAR(p(2).comb_u, 0.930625, 1e-6);
  EXPECT_NEAR(p(2).comb_m_ed_1, 977.5, 1e-9);
  EXPECT_NEAR(p(2).comb_m_ed_2, 3.825, 1e-9);
  EXPECT_STREQ(p(2).comb_remark, "ok");
  expect_log(" Abminderungsfaktoren aus Druck, Knicken Ñ╬\\bp╬r = 0.44,  Ñ╬\\ks╬r = 0.68\n"
             " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\ks╬r" + D + "Ñ╬\\bp╬r = 0.30\n");

  // Partial-area pressure: A_1 = 20 x 15 = 300 cm², sigma = 80 / 300 x 10 =
  // 2.66667 N/mm²; a_1 = 10 < 3 x 20 (load near the end), A_1 = 0.03 m² <
  // 2 d² = 0.06125, e_1 = 0: alpha = 1 + 0.1 x 10 / 20 = 1.05; sigma_Rd =
  // 1.05 x 3.96667 = 4.165, U = 0.640256.
  EXPECT_NEAR(r().part_sigma_1d, 2.666667, 1e-6);
  EXPECT_NEAR(r().part_alpha, 1.05, 1e-12);
  EXPECT_NEAR(r().part_u, 0.640256, 1e-6);
  expect_log("  Pressungsfaktor ║ = 1+0.1" + D + "a╬\\1╬r/l╬\\1╬r ¾ 1.5  ê  ║ = 1.050\n");

  // Eccentricity limit, rare list (the middle point is not verified):
  // LF 1 e = 1.7 / 132 = 0.012879 m, U = 3 e / d = 0.220779, in-plane 0;
  // LF 2 e = 0.9 / 141.5 = 0.0063604, U = 0.109036; in-plane e = 110 / 141.5
  // = 0.777385 m, U = 3 e / 4.25 = 0.548742.
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_perp, 0.220779, 1e-6);
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_inplane, 0.0, 1e-12);
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_perp, 0.109036, 1e-6);
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_inplane, 0.548742, 1e-6);
  EXPECT_STREQ(r().ecc_limit[2].ecc_perp_remark, "");

  // Edge strain, rare list, LF 2: e = 0.777385 > l_w/6 = 0.708333;
  // l_c = 1.5 (4.25 - 2 x 0.777385) = 4.042845; sigma_D = 2 x 601.375 /
  // (4.042845 x 0.175) / 1000 = 1.700005; eps_D = sigma / 7000 = 0.242858 per
  // mille; eps_Z = (4.25 / 4.042845 - 1) eps_D = 0.012444 per mille. LF 1 is
  // not required (e = 0): sigma = 561 / (4.25 x 0.175) / 1000 = 0.754286.
  const Edge_Strain_Result& edge = r().edge_strain[1];
  EXPECT_NEAR(edge.edge_sigma_inplane, 1.700005, 1e-6);
  EXPECT_NEAR(edge.edge_eps_d_inplane, 0.242858e-3, 1e-9);
  EXPECT_NEAR(edge.edge_eps_z_inplane, 0.012444e-3, 1e-9);
  EXPECT_NEAR(edge.edge_eps_r_inplane, 1e-4, 1e-15);
  EXPECT_NEAR(r().edge_strain[0].edge_sigma_inplane, 0.754286, 1e-6);
  EXPECT_STREQ(r().edge_strain[0].edge_inplane_remark, "e¾l╬\\w╬r/6");
  expect_log(" Randdehnung ¥╬\\Z╬r = ¥╬\\D╬r" + D +
             "(l╬\\c╬r-l╬\\w╬r)/l╬\\c╬r = 0.012ë  <  ¥╬\\Z╬r = 0.100ë  ê  ╬Hok\n");

  // The largest utilisation is the combined one.
  EXPECT_NEAR(r().u_max, 0.930625, 1e-6);
  expect_log(" ╬HAlle Nachweise konnten erfolgreich durchgeführt werden. \n"
             " maximale Ausnutzung U╬\\max╬r = 0.931 \n");
}

}  // namespace
