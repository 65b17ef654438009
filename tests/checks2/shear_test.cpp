// Shear check: plate shear and in-plane shear under the German annex, the
// element-masonry checks, and the cases that once passed through a value that
// is not a number or a negative resistance. Expected values are worked out by
// hand from the formulas of DIN EN 1996-1-1/NA and DIN 1053-100.
#include <cmath>

#include "calc/shear_check.h"
#include "checks2_fixture.h"

namespace {

const char* const kShearHeading = " ╬H╬NNachweis bei Schubbeanspruchung╬r\n";

class Shear_Test : public Checks_Test {
 protected:
  // German annex, free strengths f_k 5, f_bt 0.4, f_vk0 0.22, gamma_M 1.5;
  // a wall held on two sides, h_w 2.75 m, l_w 2.0 m, d_w 24 cm, loads as
  // totals; c by h_w / l_w.
  void German_Wall(double f_bt) {
    Use_Eurocode(1);
    Use_Free_Strengths(5.0, f_bt, 0.22);
    Set_Wall(1, 2.75, 2.0, 24.0, 1);
    o->check_shear = 1;
    o->shear_distribution_factor = -1.0;
    o->shear_wall_under_wind = 0.0;
  }
};

TEST(Shear_Formulas, Distribution_Factor_By_Wall_Ratio) {
  struct Row {
    double h_w, l_w, c;
  } rows[] = {{1.5, 1.0, 1.25}, {0.8, 1.0, 1.0}, {2.4, 1.0, 1.5}, {2.0, 1.0, 1.5}, {1.0, 1.0, 1.0}};
  for (const Row& r : rows) EXPECT_DOUBLE_EQ(Compute_Shear_Distribution_Factor(r.h_w, r.l_w), r.c);
}

TEST(Shear_Formulas, Unit_Tension_Strength_Without_Tensile_Strength_Is_Zero) {
  // 0.45 f_bt sqrt(1 + s / f_bt) = 0.45 sqrt(f_bt (f_bt + s)):
  // f_bt 0.4, s 0.5: 0.45 sqrt(0.36) = 0.27.
  EXPECT_NEAR(Compute_Shear_Strength_Unit_Tension(0.4, 0.5), 0.27, 1e-12);
  EXPECT_EQ(Compute_Shear_Strength_Unit_Tension(0.0, 0.5), 0.0);
  EXPECT_EQ(Compute_Shear_Utilisation(3.0, -2.0), 10.0);
  EXPECT_EQ(Compute_Shear_Utilisation(3.0, 0.0), 10.0);
}

// Point 1, at the foot: N 180 kN, M_p 70 kNm, V_p 40 kN, M_s 1.5 kNm, V_s 6 kN.
// Point 2, unplaced: N 100 kN, M_p 110 kNm (e_l 1.1 m > l_w / 2), V_p 5, V_s 3.
TEST_F(Shear_Test, German_Annex_Plate_And_In_Plane_Shear) {
  German_Wall(0.4);
  Add_Point(2, -180.0, 70.0, 40.0, 1.5, 6.0);
  Add_Point(0, -100.0, 110.0, 5.0, 0.0, 3.0);
  ASSERT_EQ(Run(), 0);
  // Point 1 plate shear: e = 1.5/180 = 8.3 mm; d_c = min(1.5 (0.24 - 0.01667),
  // 0.24) = 0.24; e_l = 70/180 = 0.3889, l_c = 1.5 (2 - 0.7778) = 1.8333 m
  // (in-plane shear acts, so L = l_c); foot: d_s = min(0.24, 1.25 0.24) = 24 cm;
  // A_c = 0.24 1.8333 = 0.440 m²; s = 0.180 / 0.44 = 0.4091; f_vk = 0.22 +
  // 0.6 0.4091 = 0.4655; f_vd = 0.3103; c = 1.5;
  // V_Rd = 0.24 0.3103 1.8333 / 1.5 1000 = 91.02 kN; U = 6 / 91.02 = 0.0659.
  // Point 1 in-plane: l_s = l_c = 1.833 m, A_c = 0.440 m², s = 0.4091,
  // f_vk1 = 0.22 + 0.4 0.4091 = 0.3836, f_vk2 = 0.45 sqrt(0.4 0.8091) = 0.2560,
  // f_vd = 0.2560 / 1.5 = 0.1707; h/l = 1.375, c = 0.5 + 0.5 1.375 = 1.1875;
  // V_Rd = 1.8333 0.1707 0.24 / 1.1875 1000 = 63.24 kN; U = 40 / 63.24 = 0.633.
  // Point 2: l_c = 1.5 (2 - 2.2) = -0.300 m: both directions fail.
  const std::string expected =
      " ╬Sim Grenzzustand der Tragfähigkeit\n"
      " ╬Hsenkrecht zur Wandebene (Plattenschub):\n"
      " ╬{╬R3840} LF 1 (unten): N╬\\Ed╬r = 180.00 kN  M╬\\Ed╬r = 1.50 kNm  V╬\\Ed╬r = 6.00 kN \n"
      " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 8.3 mm\n"
      " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5" DOT "(d╬\\w╬r-2" DOT
      "e) ¾ d╬\\w╬r  ê  d╬\\c╬r = 24.00 cm\n"
      " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" DOT "(l╬\\w╬r-2" DOT
      "e) ¾ l╬\\w╬r  ê  l╬\\c╬r = 1.833 m\n"
      " rechnerische Wanddicke (Wandfuß) ║╬\\s╬r = min(d╬\\w╬r,1.25" DOT "d╬\\c╬r) = 24.00 cm\n"
      " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r" DOT "l╬\\w╬r = 0.440 m²\n"
      " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = 0.41 N/mm²\n"
      " Haftscherfestigkeit f╬\\vk0╬r = 0.22 N/mm² (Stoßfugen vermörtelt)\n"
      " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+ã" DOT
      "╠╬\\Dd╬r = 0.47 N/mm²  mit  ã = 0.6\n"
      " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = 0.31 N/mm²\n"
      " Faktor für die Schubspannungsverteilung c = 1.5\n"
      " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r" DOT "f╬\\vd╬r" DOT
      "l╬\\c╬r/c = 91.02 kN  >  V╬\\Ed╬r = 6.00 kN\n"
      " Querschnittsausnutzung U╬\\s╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.066 ¾ 1  ê  ╬Hok\n"
      " ╬Hin Wandebene (Scheibenschub):\n"
      " ╬{╬R3840} LF 1 (unten): N╬\\Ed╬r = 180.00 kN  M╬\\Ed╬r = 70.00 kNm  V╬\\Ed╬r = 40.00 kN \n"
      " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.389 m\n"
      " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" DOT "(l╬\\w╬r-2" DOT
      "e) ¾ l╬\\w╬r  ê  l╬\\c╬r = 1.833 m\n"
      " rechnerische Wandlänge ║╬\\s╬r = l╬\\c╬r = 1.833 m\n"
      " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r" DOT "d╬\\w╬r = 0.440 m²\n"
      " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = 0.41 N/mm²\n"
      " Haftscherfestigkeit f╬\\vk0╬r = 0.22 N/mm² (Stoßfugen vermörtelt)\n"
      " charakteristische Schubfestigkeit f╬\\vk1╬r = f╬\\vk0╬r+ã" DOT
      "╠╬\\Dd╬r = 0.38 N/mm²  mit  ã = 0.4\n"
      "                                   f╬\\vk2╬r = 0.45" DOT "f╬\\bt╬r" DOT
      "sqrt(1+╠╬\\Dd╬r/f╬\\bt╬r) = 0.26 N/mm²\n"
      " Bemessungswert der Schubfestigkeit f╬\\vd╬r = min(f╬\\vk1╬r,f╬\\vk2╬r)/└╬\\M╬r = 0.17 N/mm²\n"
      " Faktor für die Schubspannungsverteilung (für h╬\\w╬r/l╬\\w╬r¾1.0) 1.0 ¾ c ¾ 1.5 (für "
      "h╬\\w╬r/l╬\\w╬r‗2.0)\n"
      "                                          ê  c = 1.19  für  h╬\\w╬r/l╬\\w╬r = 1.38\n"
      " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r" DOT "f╬\\vd╬r" DOT
      "d╬\\w╬r/c = 63.24 kN  >  V╬\\Ed╬r = 40.00 kN\n"
      " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.633 ¾ 1  ê  ╬Hok\n"
      " ╬Hsenkrecht zur Wandebene (Plattenschub):\n"
      " ╬{╬R3840} LF 2: N╬\\Ed╬r = 100.00 kN  M╬\\Ed╬r = 0.00 kNm  V╬\\Ed╬r = 3.00 kN \n"
      " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.0 mm\n"
      " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5" DOT "(d╬\\w╬r-2" DOT
      "e) ¾ d╬\\w╬r  ê  d╬\\c╬r = 24.00 cm\n"
      " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" DOT "(l╬\\w╬r-2" DOT
      "e) = -0.300 m ¾ 0  ê  ╬HFehler !!\n\n"
      " ╬Hin Wandebene (Scheibenschub):\n"
      " ╬{╬R3840} LF 2: N╬\\Ed╬r = 100.00 kN  M╬\\Ed╬r = 110.00 kNm  V╬\\Ed╬r = 5.00 kN \n"
      " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 1.100 m > l╬\\w╬r/3 = 0.667 m !\n"
      " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" DOT "(l╬\\w╬r-2" DOT
      "e) = -0.300 m ¾ 0  ê  ╬HFehler !!\n\n"
      "\n";
  EXPECT_EQ(Block(kShearHeading), expected);

  EXPECT_NEAR(P(0).shear_vrd_perp, 91.0222, 1e-3);
  EXPECT_NEAR(P(0).shear_u_perp, 0.065918, 1e-5);
  EXPECT_NEAR(P(0).shear_thickness_perp, 0.24, 1e-12);
  EXPECT_NEAR(P(0).shear_area_perp, 0.44, 1e-12);
  EXPECT_NEAR(P(0).shear_vrd_inplane, 63.2367, 1e-3);
  EXPECT_NEAR(P(0).shear_u_inplane, 0.632544, 1e-5);
  EXPECT_NEAR(P(0).shear_length_inplane, 1.833333, 1e-5);
  EXPECT_NEAR(P(0).shear_fvd_inplane, 0.170667, 1e-5);
  EXPECT_STREQ(P(0).shear_perp_remark, "ok");
  EXPECT_STREQ(P(0).shear_inplane_remark, "ok");
  // The plate direction of point 2 has no resistance either: once a negative
  // V_Rd graded "ok", now a failure with U = 10.
  EXPECT_STREQ(P(1).shear_perp_remark, "l╬\\c╬r¾0");
  EXPECT_EQ(P(1).shear_u_perp, 10.0);
  EXPECT_EQ(P(1).shear_vrd_perp, 0.0);
  // A failed compressed length has no resistance in either direction.
  EXPECT_STREQ(P(1).shear_inplane_remark, "l╬\\c╬r¾0");
  EXPECT_EQ(P(1).shear_u_inplane, 10.0);
  EXPECT_EQ(R().status_flags & (STATUS_FAILED | STATUS_PHI_NOT_POSITIVE | STATUS_U_ABOVE_1 |
                                STATUS_INITIAL_SHEAR),
            STATUS_FAILED | STATUS_PHI_NOT_POSITIVE | STATUS_INITIAL_SHEAR);
  EXPECT_EQ(R().u_max, 10.0);
}

// Free strengths without a unit tensile strength: f_vk2 = 0 (it was not a
// number), f_vd = min(f_vk1, 0) / 1.5 = 0, V_Rd = 0, U = 10 and a failure.
TEST_F(Shear_Test, No_Unit_Tensile_Strength_Fails_In_Plane) {
  struct Row {
    int eurocode;
  } rows[] = {{0}, {1}};
  for (const Row& row : rows) {
    German_Wall(0.0);
    if (!row.eurocode) Use_Din();
    m->uls_count = 0;
    Add_Point(2, -180.0, 70.0, 40.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    SCOPED_TRACE(row.eurocode);
    EXPECT_EQ(P(0).shear_fvd_inplane, 0.0);
    EXPECT_EQ(P(0).shear_vrd_inplane, 0.0);
    EXPECT_EQ(P(0).shear_u_inplane, 10.0);
    EXPECT_STREQ(P(0).shear_inplane_remark, "╬HU>1╬r");
    EXPECT_EQ(R().status_flags & (STATUS_FAILED | STATUS_U_ABOVE_1), STATUS_FAILED | STATUS_U_ABOVE_1);
    EXPECT_NE(Block(kShearHeading).find(" = 0.00 N/mm²\n Bemessungswert der Schubfestigkeit"),
              std::string::npos);
    EXPECT_NE(Block(kShearHeading).find("U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 10.000 > 1  ê  ╬HFehler !!\n"),
              std::string::npos);
  }
}

// Element masonry under the German annex: calcium-silicate solid units of
// class 20 in thin-bed mortar, f_b 25: f_k = 0.80 25^0.80 = 10.506, f_bt =
// 0.032 25 = 0.8, f_vk0 0.22 (halved: head joints unmortared), gamma_M 1.5.
// d_w 17.5 cm, l_w 1.25 m, h_w 2.6 m (h/l 2.08: c = 1.5), ü 150 mm,
// h_St 500 mm (ü/h 0.3), l_St 250 mm.
TEST_F(Shear_Test, Element_Masonry_Checks_Under_The_German_Annex) {
  Use_Eurocode(1);
  Set_Wall(1, 2.6, 1.25, 17.5, 1);
  o->free_parameters = 0;
  o->strength_class = 7;
  o->mortar_group = MORTAR_DM;
  o->masonry_unit_kind = UNIT_CALCIUM_SILICATE;
  o->masonry_unit_form = FORM_SOLID;
  o->catalogue_unit = -1;
  o->check_shear = 1;
  o->check_edge_strain = 0;
  o->head_joints_unmortared = 1;
  o->element_masonry = 1;
  o->overlap = 150.0;
  o->masonry_unit_height = 500.0;
  o->masonry_unit_length = 250.0;
  o->shear_distribution_factor = -1.0;
  o->shear_wall_under_wind = 0.0;
  // Foot: N 600, M_p 240 (e_l 0.4), V_p 30. Middle: N 100, M_p 10, V_p 12.
  Add_Point(2, -600.0, 240.0, 30.0, 0.0, 0.0);
  Add_Point(3, -100.0, 10.0, 12.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  ASSERT_NEAR(R().material.f_k, 10.5061, 1e-3);
  // Foot, in-plane: l_c = 1.5 (1.25 - 0.8) = 0.675, A_c = 0.118 m², s = 0.6 /
  // 0.118125 = 5.079; f_vk1 = 0.11 + 0.4 5.079 = 2.142; f_vk2 = 0.45 sqrt(0.8
  // 5.879) = 0.9759; f_vd = 0.6506; V_Rd = 0.675 0.6506 0.175 / 1.5 1000 =
  // 51.24 kN, U = 30 / 51.24 = 0.586 "ok".
  // Shear compression: l_c' = 1.25 - 0.8 = 0.45; V_Rd = (10.506 0.175 0.45
  // 1000 - 1.5 600) 0.3 / (1.5 1.5) = (827.4 - 900) 0.1333 = -9.69 kN: no
  // resistance, V_Rd 0, U 10, governs as a failure.
  // Middle, in-plane: e_l 0.1, l_c = min(1.5 1.05, 1.25) = 1.25, s = 0.1 /
  // 0.21875 = 0.4571, f_vk1 = 0.11 + 0.1829 = 0.2929 < f_vk2 = 0.4513,
  // f_vd = 0.1952, V_Rd = 1.25 0.1952 0.175 / 1.5 1000 = 28.47, U = 0.421.
  // Joint opening: V_Rd = 2/3 (250/500 + 0.25/2.6) 100 / 1.5 = 26.50 kN,
  // U = 12 / 26.50 = 0.453 > 0.421: governs.
  std::string block = Block(kShearHeading);
  EXPECT_NE(block.find(" ╬_Schubdruckversagen am Wandfuß╬r (ü/h╬\\St╬r = 0.300 < 0.4):\n"
                       " Länge des überdrückten Querschnitts l╬\\c╬r = l╬\\w╬r-2" DOT
                       "e ¾ l╬\\w╬r  ê  l╬\\c╬r = 0.450 m\n"
                       " aufnehmbare Querkraft V╬\\Rd╬r = (f╬\\k╬r" DOT "d╬\\w╬r" DOT
                       "l╬\\c╬r-└╬\\M╬r" DOT "N╬\\Ed╬r)" DOT "(ü/h╬\\St╬r)/(└╬\\M╬r" DOT
                       "c) = 0.00 kN  <  V╬\\Ed╬r = 30.00 kN\n"
                       " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 10.000 > 1  ê  "
                       "╬HFehler !!\n"),
            std::string::npos)
      << block;
  EXPECT_NE(block.find(" aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r" DOT "f╬\\vd╬r" DOT
                       "d╬\\w╬r/c = 51.24 kN  >  V╬\\Ed╬r = 30.00 kN\n"
                       " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.586 ¾ 1  ê  ╬Hok\n"),
            std::string::npos);
  EXPECT_NE(block.find(" ╬_Fugenversagen durch Klaffen der Lagerfugen in Wandmitte╬r (h╬\\St╬r > "
                       "l╬\\St╬r):\n"
                       " aufnehmbare Querkraft V╬\\Rd╬r = 2/3" DOT
                       "(l╬\\St╬r/h╬\\St╬r+l╬\\St╬r/h╬\\w╬r)" DOT
                       "N╬\\Ed╬r/└╬\\M╬r = 26.50 kN  >  V╬\\Ed╬r = 12.00 kN\n"
                       " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.453 ¾ 1  ê  ╬Hok\n"),
            std::string::npos)
      << block;
  EXPECT_STREQ(P(0).shear_inplane_remark, "ok, Schubdruck: ╬HU>1╬r");
  EXPECT_EQ(P(0).shear_u_inplane, 10.0);
  EXPECT_EQ(P(0).shear_vrd_inplane, 0.0);
  EXPECT_EQ(P(0).shear_fvd_inplane, 0.0);
  EXPECT_EQ(P(0).shear_sigma_inplane, 0.0);
  EXPECT_STREQ(P(1).shear_inplane_remark, "ok, Klaffen: ok");
  EXPECT_NEAR(P(1).shear_u_inplane, 0.452903, 1e-5);
  EXPECT_NEAR(P(1).shear_vrd_inplane, 26.4957, 1e-3);
  EXPECT_EQ(P(1).shear_sigma_inplane, 0.0);
  EXPECT_EQ(R().status_flags & (STATUS_FAILED | STATUS_U_ABOVE_1 | STATUS_INITIAL_SHEAR),
            STATUS_FAILED | STATUS_U_ABOVE_1 | STATUS_INITIAL_SHEAR);
}

// A point without compression is logged with its force, tension marks both
// directions; a point without shear forces is neither logged nor counted.
TEST_F(Shear_Test, Tension_And_Points_Without_Shear) {
  Use_Din();
  Use_Free_Strengths(5.0, 0.4, 0.22);
  Set_Wall(1, 2.75, 2.0, 24.0, 0);
  o->check_shear = 1;
  Add_Point(0, -50.0, 0.0, 0.0, 0.0, 0.0);
  Add_Point(1, 5.0, 0.0, 2.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Block(kShearHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " ╬{╬R3840} LF 2: n╬\\Ed╬r = 5.00 kN/m  ‗  0 ?? \n"
            "\n");
  EXPECT_STREQ(P(1).shear_perp_remark, "Zugkraft");
  EXPECT_STREQ(P(1).shear_inplane_remark, "Zugkraft");
  EXPECT_EQ(P(1).shear_u_perp, -1.0);
  EXPECT_EQ(P(1).shear_u_inplane, -1.0);
  EXPECT_NEAR(P(1).shear_v_ed_inplane, 4.0, 1e-12);  // 2 kN/m x 2 m
  EXPECT_EQ(R().status_flags & STATUS_TENSION, STATUS_TENSION);
}

// Basic rules (EN 1996-1-1 3.6.2): f_vk = f_vk0 + 0.4 sigma_d, capped at
// 0.065 f_b (0.045 f_b and f_vk0 halved with unfilled perpendicular joints),
// f_b = 15 N/mm² the normalised unit strength; no unit tensile strength is
// needed. Wall held on two sides, l_w 2.0 m, d_w 24 cm, gamma_M 1.5, loads as
// totals, N without moments: d_c = 0.24 m, l_c = 2.0 m, A_c = 0.48 m² in both
// directions, sigma = N / 480 N/mm², c = 1. V_Rd = 2.0 0.24 f_vd 1000 in both
// directions (l_c d_w and d_c l_w).
TEST_F(Shear_Test, Basic_Rules_Cap_By_The_Normalised_Unit_Strength) {
  struct Row {
    int unmortared;
    double n;       // kN, compression
    double f_vd;    // N/mm²
    double v_rd;    // kN
    int capped;
    const char* f_vk;  // as logged
    const char* factor;  // of the cap
    const char* cap;     // as logged
  } rows[] = {
      // sigma 1.0: f_vk 0.2 + 0.4 = 0.6 < 0.975: f_vd 0.4, V_Rd 192.
      {0, 480.0, 0.4, 192.0, 0, "0.60", "0.065", "0.98"},
      // sigma 5.0: f_vk 2.2 > 0.065 15 = 0.975: f_vd 0.65, V_Rd 312.
      {0, 2400.0, 0.65, 312.0, 1, "2.20", "0.065", "0.98"},
      // unfilled: f_vk0 0.1, sigma 1.0: 0.5 < 0.675: f_vd 0.3333, V_Rd 160.
      {1, 480.0, 0.5 / 1.5, 160.0, 0, "0.50", "0.045", "0.67"},
      // unfilled, sigma 5.0: 2.1 > 0.045 15 = 0.675: f_vd 0.45, V_Rd 216.
      {1, 2400.0, 0.45, 216.0, 1, "2.10", "0.045", "0.67"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n + row.unmortared);
    Use_Eurocode(0);
    Use_Free_Strengths(5.0, 0.0, 0.2);
    o->f_bk = 15.0;
    Set_Wall(1, 2.75, 2.0, 24.0, 1);
    o->check_shear = 1;
    o->head_joints_unmortared = row.unmortared;
    m->uls_count = 0;
    Add_Point(0, -row.n, 0.0, 60.0, 0.0, 20.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(P(0).shear_fvd_inplane, row.f_vd, 1e-9);
    EXPECT_NEAR(P(0).shear_vrd_inplane, row.v_rd, 1e-6);
    EXPECT_NEAR(P(0).shear_u_inplane, 60.0 / row.v_rd, 1e-9);
    EXPECT_NEAR(P(0).shear_fvd_perp, row.f_vd, 1e-9);
    EXPECT_NEAR(P(0).shear_vrd_perp, row.v_rd, 1e-6);
    EXPECT_NEAR(P(0).shear_u_perp, 20.0 / row.v_rd, 1e-9);
    EXPECT_STREQ(P(0).shear_perp_remark, "ok");
    EXPECT_STREQ(P(0).shear_inplane_remark, "ok");
    EXPECT_FALSE(R().status_flags & STATUS_FAILED);
    std::string block = Block(kShearHeading);
    EXPECT_NE(block.find(std::string("╠╬\\Dd╬r = ") + row.f_vk + " N/mm²  mit  ã = 0.4\n"),
              std::string::npos)
        << block;
    const std::string f_b = "f╬\\b╬r";
    EXPECT_NE(block.find("f╬\\vk2╬r = " + (row.factor + (DOT + f_b)) + " = " + row.cap +
                         " N/mm²  mit  " + f_b + " = 15.00 N/mm²\n"),
              std::string::npos)
        << block;
    EXPECT_EQ(block.find("   f╬\\vk╬r > " + (row.factor + (DOT + f_b)) + "  ê  f╬\\vk╬r = " + row.cap +
                         " N/mm²  mit  " + f_b + " = 15.00 N/mm²\n") != std::string::npos,
              row.capped != 0)
        << block;
  }
}

// Unfilled perpendicular joints in the plate shear: DIN halves f_vk0, the
// German annex takes 2/3 of it. f_vk0 0.22, N 480 kN at mid-height (no wall
// foot), no in-plane shear (L = l_w): d_c 0.24, A_c 0.48, sigma 1.0,
// f_vk = f_vk0' + 0.6, c = 1.5, V_Rd = 0.24 f_vd 2.0 / 1.5 1000.
TEST_F(Shear_Test, Unmortared_Head_Joints_In_The_Plate_Shear) {
  struct Row {
    int eurocode;
    double f_vk0, f_vd, v_rd;
  } rows[] = {
      // DIN: 0.11 + 0.6 = 0.71, f_vd 0.47333, V_Rd 151.47.
      {0, 0.11, 0.71 / 1.5, 0.24 * 0.71 / 1.5 * 2.0 / 1.5 * 1000.0},
      // German annex: 0.146667 + 0.6 = 0.746667, f_vd 0.497778, V_Rd 159.29.
      {1, 0.22 * 2.0 / 3.0, (0.22 * 2.0 / 3.0 + 0.6) / 1.5,
       0.24 * (0.22 * 2.0 / 3.0 + 0.6) / 1.5 * 2.0 / 1.5 * 1000.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.eurocode);
    German_Wall(0.4);
    if (!row.eurocode) Use_Din();
    o->head_joints_unmortared = 1;
    m->uls_count = 0;
    Add_Point(3, -480.0, 0.0, 0.0, 0.0, 20.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(P(0).shear_fvd_perp, row.f_vd, 1e-9);
    EXPECT_NEAR(P(0).shear_vrd_perp, row.v_rd, 1e-6);
    char line[120];
    std::snprintf(line, sizeof line, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen unvermörtelt)\n",
                  row.f_vk0);
    EXPECT_NE(Block(kShearHeading).find(line), std::string::npos) << Block(kShearHeading);
  }
}

// A shear list whose points all lack compression verified nothing: not all
// checks could be made, and a list of one point names no number.
TEST_F(Shear_Test, Points_All_Without_Compression_Are_No_Success) {
  German_Wall(0.4);
  m->print_control.with_information = 0;
  Add_Point(0, 0.0, 0.0, 5.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Block(kShearHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " N╬\\Ed╬r = 0.00 kN  ‗  0 ?? \n"
            "\n");
  EXPECT_EQ(R().status_flags & (STATUS_INCOMPLETE | STATUS_FAILED), STATUS_INCOMPLETE);
  EXPECT_NE(log.find(" ╬HNicht alle Nachweise konnten geführt werden. \n"), std::string::npos) << log;
}

// A DIN pillar 24 x 49 cm: the second direction follows the plate rules with
// thickness and length exchanged. N 200, M_z 10 (e 0.05 m), V_z 8 kN:
// l_c = min(1.5 (0.49 - 0.1), 0.49) = 0.49, A_c = 0.24 0.49 = 0.1176 m²,
// s = 0.2 / 0.1176 = 1.7007, f_vk = 0.22 + 0.6 1.7007 = 1.2404, f_vd =
// 0.8269, c = 1.5: V_Rd = 0.49 0.8269 0.24 / 1.5 1000 = 64.83 kN, U = 0.123.
// The y-direction (M_y 2, V_y 5): d_c = 0.24, the same V_Rd, U = 0.077.
TEST_F(Shear_Test, Din_Pillar_Second_Direction) {
  Use_Din();
  Use_Free_Strengths(5.0, 0.4, 0.22);
  Set_Wall(1, 2.5, 0.49, 24.0, 1);
  m->element_type = 1;
  o->check_shear = 1;
  o->shear_distribution_factor = -1.0;
  o->shear_wall_under_wind = 0.0;
  Add_Point(0, -200.0, 10.0, 8.0, 2.0, 5.0);
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kShearHeading);
  EXPECT_EQ(block.find(" ╬HBiegung um die y-Achse:\n LF 1: N╬\\Ed╬r = 200.00 kN  M╬\\Ed╬r = 2.00 kNm  "
                       "V╬\\Ed╬r = 5.00 kN \n"),
            block.find(" ╬HBiegung"))
      << block;
  EXPECT_NE(block.find(" ╬HBiegung um die z-Achse:\n"
                       " LF 1: N╬\\Ed╬r = 200.00 kN  M╬\\Ed╬r = 10.00 kNm  V╬\\Ed╬r = 8.00 kN \n"
                       " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.050 m\n"
                       " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" DOT "(l╬\\w╬r-2" DOT
                       "e) ¾ l╬\\w╬r  ê  l╬\\c╬r = 0.490 m\n"
                       " Schubtragfähigkeitsbeitwert ║╬\\s╬r = l╬\\c╬r = 49.0 cm\n"
                       " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r" DOT "d╬\\w╬r = 0.118 m²\n"
                       " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = 1.70 N/mm²\n"
                       " Haftscherfestigkeit f╬\\vk0╬r = 0.22 N/mm² (Stoßfugen vermörtelt)\n"
                       " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+ã" DOT
                       "╠╬\\Dd╬r = 1.24 N/mm²  mit  ã = 0.6\n"
                       " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = 0.83 N/mm²\n"
                       " Faktor für die Schubspannungsverteilung c = 1.50\n"
                       " aufnehmbare Querkraft V╬\\Rd╬r = ║╬\\s╬r" DOT "f╬\\vd╬r" DOT
                       "d╬\\w╬r / c = 64.83 kN  >  V╬\\Ed╬r = 8.00 kN\n"
                       " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = 0.123 ¾ 1  ê  ╬Hok\n"),
            std::string::npos)
      << block;
  EXPECT_NEAR(P(0).shear_vrd_inplane, 64.832, 1e-6);
  EXPECT_NEAR(P(0).shear_u_inplane, 0.1233959, 1e-6);
  EXPECT_NEAR(P(0).shear_length_inplane, 0.49, 1e-12);
  EXPECT_NEAR(P(0).shear_u_perp, 0.0771224, 1e-6);
}

}  // namespace
