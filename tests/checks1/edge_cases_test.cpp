// Edge cases of the checks: the buckling-length rules, eccentricities at and
// beyond a third of the section, reduction factors that are not positive,
// points without compression, the partial-area and edge-strain limits, the
// restricted calculation direction of the eccentricity limit and the
// conclusion.
#include <cmath>

#include "calc/buckling_length.h"
#include "calc/combined_partial_area.h"
#include "calc/compression_buckling.h"
#include "calc/prerequisites.h"
#include "calc/serviceability_checks.h"
#include "checks1_util.h"

namespace {

const std::string D = "╬/.╬r";

std::string capture(const std::function<void(std::FILE*)>& writer) {
  std::FILE* f = std::tmpfile();
  writer(f);
  return Read_Stream(f);
}

// A plain DIN wall: h = 3 m, l_w = 1 m, d = 24 cm, f_k = 6 (f_d = 3.4),
// A = 2400 cm², loads per metre = totals.
class Edge : public Checks {
 protected:
  void wall() { plain_wall(1); }
};

TEST_F(Edge, BucklingLengthRules) {
  use_din();
  Masonry_Design_Options* o = m.options;
  o->slab_full_bearing = 0;
  struct Case {
    const char* name;
    int code, support, slab, as_factor;
    double value, d, h, l, ratio, e_d, overlap, unit_height, unit_length, h_k;
  } cases[] = {
      // A given value: h_k = 1.2 x 3.
      {"given", 0, 1, 0, 0, 1.2, 0.24, 3.0, 1.0, 1.0, 0.0, 100, 248, 498, 3.6},
      // Free-standing, N_od/N_ud = 1: beta = 2 sqrt(3 / 3) = 2.
      {"free", 0, 0, 0, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0, 100, 248, 498, 6.0},
      // DIN three-sided, c = 1: 1 / (1 + (3 / 3)²) = 0.5; h = 9: 1 / (1 + 9) -> 0.3.
      {"three", 0, 2, 0, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0, 100, 248, 498, 1.5},
      {"three min", 0, 2, 0, 0, 0.0, 0.24, 9.0, 1.0, 1.0, 0.0, 100, 248, 498, 2.7},
      // DIN four-sided, h > l: 0.5 x 2.5 / 3 = 0.416667 -> 1.25 m.
      {"four", 0, 3, 0, 0, 0.0, 0.24, 3.0, 2.5, 1.0, 0.0, 100, 248, 498, 1.25},
      // DIN slab: e_d = d/4 = 0.06: 0.875; e_d = d/6 + 0.0005: 0.75 + 0.25 x
      // 0.0005 / 0.04 = 0.753125; below: 0.75; d/3: 1.0.
      {"slab d/4", 0, 1, 1, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.06, 100, 248, 498, 2.625},
      {"slab d/6", 0, 1, 1, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0405, 100, 248, 498, 2.259375},
      {"slab low", 0, 1, 1, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0395, 100, 248, 498, 2.25},
      {"slab d/3", 0, 1, 1, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.08, 100, 248, 498, 3.0},
      // "Knickbeiwert" without a value: the rule without slab restraint.
      {"factor kind", 0, 1, 1, 1, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0, 100, 248, 498, 3.0},
      // Eurocode four-sided, ü / h_u = 0.3, h_u / l_u = 0.8: alpha_4 = 0.67;
      // 0.67 x 3 / 2.5 = 0.804 <= 1: 1 / (1 + 0.804²) = 0.607380 -> 1.822140 m.
      {"en four", 1, 3, 0, 0, 0.0, 0.24, 3.0, 2.5, 1.0, 0.0, 60, 200, 250, 1.822140},
      // l = 2: alpha_4 h / l = 1.005 > 1: 2 / (2 x 0.67 x 3) = 0.497512 -> 1.492537 m.
      {"en four long", 1, 3, 0, 0, 0.0, 0.24, 3.0, 2.0, 1.0, 0.0, 60, 200, 250, 1.492537},
      // Eurocode three-sided (alpha_3 = 1, c = 1): h = 3 l by (5.6), 1 / (1 +
      // 1) = 0.5 -> 1.5 m, its peak; h = 3.5 l past the peak (c h > 3 l) keeps
      // it: 1.5 l / h -> 1.5 m (by (5.6) it fell to 1.482353); h = 4 l by
      // (5.7), 1.5 l / h = 0.375 -> 1.5 m.
      {"en three 3 l", 1, 2, 0, 0, 0.0, 0.24, 3.0, 1.0, 1.0, 0.0, 100, 248, 498, 1.5},
      {"en three 3.5 l", 1, 2, 0, 0, 0.0, 0.24, 3.5, 1.0, 1.0, 0.0, 100, 248, 498, 1.5},
      {"en three 4 l", 1, 2, 0, 0, 0.0, 0.24, 4.0, 1.0, 1.0, 0.0, 100, 248, 498, 1.5},
  };
  for (const Case& c : cases) {
    o->buckling_value = c.value;
    o->buckling_as_factor = c.as_factor;
    o->slab_full_bearing = c.slab;
    o->overlap = c.overlap;
    o->masonry_unit_height = c.unit_height;
    o->masonry_unit_length = c.unit_length;
    std::string text = capture([&](std::FILE* f) {
      EXPECT_NEAR(Compute_Buckling_Length_Factor(c.support, c.d, c.h, c.l, c.ratio, c.e_d, o, f,
                                                 c.code),
                  c.h_k, 1e-6)
          << c.name;
    });
    if (c.value > 0.0) {
      EXPECT_EQ(text, "") << c.name;
    }
  }
  EXPECT_EQ(Compute_Buckling_Length_Factor(4, 0.24, 3.0, 1.0, 1.0, 0.0, o, nullptr, 0), 0.0);
  double a3, a4;
  Unit_Bond_Factors(100, 248, 498, &a3, &a4);
  EXPECT_EQ(a4, 1.0);
  Unit_Bond_Factors(60, 248, 400, &a3, &a4);  // 0.62 -> 0.9, 0.75
  EXPECT_EQ(a3, 0.9);
  EXPECT_EQ(a4, 0.75);
  Unit_Bond_Factors(60, 300, 248, &a3, &a4);  // above 1 -> 0.75, 0.6
  EXPECT_EQ(a3, 0.75);
  EXPECT_EQ(a4, 0.6);

  // The lines of the three-sided Eurocode wall raised to 0.3 (alpha_3 = 1).
  o->buckling_value = 0.0;
  o->overlap = 100;
  std::string text = capture([&](std::FILE* f) {
    Compute_Buckling_Length_Factor(2, 0.24, 9.0, 1.0, 1.0, 0.0, o, f, 1);
  });
  EXPECT_NE(text.find(" ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n"), std::string::npos) << text;
  text = capture([&](std::FILE* f) {
    Compute_Buckling_Length_Factor(2, 0.24, 4.0, 1.0, 1.0, 0.0, o, f, 1);
  });
  EXPECT_NE(text.find(" dreiseitig gehaltene Wand mit h╬\\w╬r > 3.5" + D + "l╬\\w╬r/║╬\\3╬r: ╗╬\\k╬r = 1.5" + D +
                      "l╬\\w╬r/(║╬\\3╬r" + D + "h╬\\w╬r) = 0.375  mit  ║╬\\3╬r = 1.00\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("< 0.3"), std::string::npos) << text;
  // Basic rules, reinforced-concrete slab: rho_2 = 0.75 up to d/4 (+0.0005).
  for (double e_d : {0.0, 0.06, 0.0604}) EXPECT_EQ(Slab_Restraint_Coefficient_EN(e_d, 0.24), 0.75) << e_d;
  for (double e_d : {0.0606, 0.08}) EXPECT_EQ(Slab_Restraint_Coefficient_EN(e_d, 0.24), 1.0) << e_d;
  EXPECT_NEAR(Three_Sided_Long_Buckling_Coefficient(9.0, 1.0), 0.3, 1e-12);
}

TEST_F(Edge, AGivenBucklingLengthReplacesTheRule) {
  use_din();
  wall();
  m.options->check_buckling = 1;
  m.options->buckling_value = 0.9;  // h_k = 0.9 x 3 = 2.7 m
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(r().buckling_length, 2.7, 1e-12);
  EXPECT_FALSE(r().status_flags & STATUS_BUCKLING_BY_FUNCTION);
  EXPECT_EQ(log.find("Ermittlung des Knicklängenbeiwerts"), std::string::npos);
  expect_log(" Knicklänge h╬\\k╬r = ╗╬\\k╬r" + D + "h╬\\w╬r = 2.700 m\n");
  // As a buckling coefficient of a wall held on two sides it goes through
  // the routine, which returns it at once.
  m.options->buckling_as_factor = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(r().buckling_length, 2.7, 1e-12);
  EXPECT_TRUE(r().status_flags & STATUS_BUCKLING_BY_FUNCTION);
}

TEST_F(Edge, CompressionEccentricities) {
  // d = 0.24: d/3 = 0.08. N = 300, N_Rd = Phi x 2400 x 3.4 x 0.1 = Phi x 816.
  struct Case {
    const char* name;
    double m_perp;
    int correct;
    double phi, u;
    int status;
    const char* remark;
    const char* line;
  } cases[] = {
      // No moment: e = 0.05 d = 1.2 cm, Phi = 0.9, U = 300 / 734.4 = 0.408497.
      {"minimum", 0.0, 0, 0.9, 0.408497, 0, "ok",
       " = 0.00 cm  <  0.05" "╬/.╬r" "d╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"},
      // e = 0.08 = d/3: within the tolerance, Phi = 1/3, U = 300 / 272 = 1.102941.
      {"d/3", 24.0, 0, 1.0 / 3.0, 1.102941, 3, "╬HU>1╬r", "  ¾ d╬\\w╬r/3 = 8.00 cm\n"},
      // e = 0.1 > d/3: Phi = 1 - 0.2 / 0.24 = 0.166667, U = 300 / 136 = 2.205882.
      {"beyond d/3", 30.0, 0, 1.0 / 6.0, 2.205882, 3, "╬HU>1╬r", "  > d╬\\w╬r/3 = 8.00 cm !\n"},
      // Corrected to d/3: M' = 300 x 0.08 = 24 kNm, Phi = 1/3.
      {"corrected", 30.0, 1, 1.0 / 3.0, 1.102941, 0x80003, "e' = 0.080 m╬HU>1╬r",
       " Ausmitte korrigiert zu e' = d╬\\w╬r/3 = 0.080 m ê M╬\\Ed╬r' = N╬\\Ed╬r" "╬/.╬r"
       "e = 24.00 kNm\n"},
      // 2e/d = 0.9995: Phi = 0.0005 is not positive.
      {"phi 0", 35.982, 0, 0.0005, 0.0, 0x10001, "Ñ¾0", " = 0.00 ¾ 0  ê  ╬HFehler !!\n"},
  };
  for (const Case& c : cases) {
    use_din();
    wall();
    m.options->check_compression = 1;
    m.correct_excess_eccentricity = c.correct;
    m.uls_points[0].moment_perpendicular = c.m_perp;
    ASSERT_EQ(run(), 0) << c.name;
    EXPECT_NEAR(p(0).compr_phi_perp, c.phi, 1e-6) << c.name;
    EXPECT_NEAR(p(0).compr_u_perp, c.u, 1e-6) << c.name;
    EXPECT_EQ(check_status(), c.status) << c.name;
    EXPECT_STREQ(p(0).compr_perp_remark, c.remark) << c.name;
    expect_log(c.line);
  }
  EXPECT_EQ(p(0).compr_n_rd_perp, 0.0);  // no resistance without a factor
  // The corrected moment is kept as entered (per metre for a wall).
  use_din();
  wall();
  m.length = 2.0;
  m.options->check_compression = 1;
  m.correct_excess_eccentricity = 1;
  m.uls_points[0].moment_perpendicular = 30.0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(p(0).compr_perp_corrected, 1);
  EXPECT_NEAR(p(0).compr_m_perp_raw, 24.0, 1e-9);
  EXPECT_NEAR(p(0).compr_m_ed_perp, 60.0, 1e-9);
}

TEST_F(Edge, PointsWithoutCompression) {
  use_din();
  wall();
  Masonry_Design_Options* o = m.options;
  o->check_compression = o->check_buckling = o->check_combined = 1;
  m.uls_count = 2;
  m.uls_points[0] = Design_Point{0, 0.002, 0.0, 0.0, 1.0, 0.0};
  m.uls_points[1] = Design_Point{3, 0.0005, 0.0, 0.0, 1.0, 0.0};
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags & STATUS_TENSION, STATUS_TENSION);
  EXPECT_TRUE(r().status_flags & STATUS_FAILED);
  for (double u : {p(0).compr_u_perp, p(0).compr_u_inplane, p(0).buckl_u_perp, p(0).comb_u})
    EXPECT_EQ(u, -1.0);
  EXPECT_STREQ(p(0).compr_perp_remark, "Zugkraft");
  EXPECT_STREQ(p(0).buckl_perp_remark, "Zugkraft");
  EXPECT_STREQ(p(0).comb_remark, "Zugkraft");
  // +0.0005 is skipped without the tension status.
  EXPECT_EQ(p(1).compr_u_perp, 0.0);
  EXPECT_STREQ(p(1).compr_perp_remark, "");
  expect_log(" ╬{╬R3840} LF 1: n╬\\Ed╬r = 0.00 kN/m  ‗  0 ?? \n");
  expect_log(" ╬{╬R3840} LF 2f (mittig): n╬\\Ed╬r = 0.00 kN/m  ‗  0 ?? \n");
  EXPECT_EQ(r().u_max, 0.0);
  expect_log(" ╬HFehler bei der Bemessung \n");

  // A buckling list without a point at position 0 or 3 counts as empty.
  use_din();
  wall();
  m.options->check_buckling = 1;
  m.uls_count = 2;
  m.uls_points[0].position = 1;
  m.uls_points[1] = Design_Point{2, -300.0, 0.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(run(), 0);
  EXPECT_TRUE(r().status_flags & STATUS_INCOMPLETE);
  expect_log(" ╬Sim Grenzzustand der Tragfähigkeit\n keine Bemessungslasten vorhanden ?? \n");
}

TEST_F(Edge, AnnexGWithoutAMeaningFails) {
  double a_1, u, lambda_g;
  // lambda_G = 0.063 gives u = 0 and Phi_m = A_1 = 1 - 2 x 0.012 / 0.24 = 0.9.
  EXPECT_NEAR(Annex_G_Reduction_Factor(0.012, 0.24, 0.063, 1.0, 1.0, &a_1, &u, &lambda_g), 0.9,
              1e-12);
  EXPECT_EQ(u, 0.0);
  // No modulus, A_1 <= 0, a denominator <= 0: 0 without dividing.
  EXPECT_EQ(Annex_G_Reduction_Factor(0.012, 0.24, 10.0, 6.0, 0.0, &a_1, &u, &lambda_g), 0.0);
  EXPECT_EQ(Annex_G_Reduction_Factor(0.12, 0.24, 10.0, 6.0, 6000.0, &a_1, &u, nullptr), 0.0);
  EXPECT_EQ(a_1, 0.0);
  EXPECT_EQ(Annex_G_Reduction_Factor(0.16, 0.24, 10.0, 6.0, 6000.0, nullptr, nullptr, nullptr), 0.0);
  EXPECT_FALSE(std::isnan(u));

  // In a run under the general rules the point takes the failure path.
  use_eurocode("EC-Standardparameter");
  wall();
  m.options->check_buckling = 1;
  m.uls_points[0].moment_perpendicular = 40.0;  // e_m well beyond d/2
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags & 0x10001, 0x10001);
  EXPECT_STREQ(p(0).buckl_perp_remark, "Ñ╬\\m╬r¾0");
  EXPECT_EQ(p(0).buckl_n_rd_perp, 0.0);
  EXPECT_EQ(p(0).buckl_u_perp, 0.0);
  expect_log("╬/u/2)╬r = 0.000 ¾ 0  ê  ╬HFehler !!\n");
}

TEST_F(Edge, PartialAreaPressure) {
  struct Case {
    const char* name;
    double load, plate_length, plate_width, edge, eccentricity;
    int status;
    double sigma, alpha;
    const char* line;
    double height = 3.0;
  } cases[] = {
      // No plate, d_w = 24: A_1 = 576 cm², 100 kN -> 1.736111 N/mm²; a_1 =
      // (100 - 24) / 2 = 38 >= 3 x 24? no, 38 < 72: near the end, A_1 =
      // 0.0576 < 2 d² = 0.1152: alpha = 1 + 0.1 x 38 / 24 = 1.158333.
      {"no plate", 100.0, 0.0, 0.0, 0.0, 0.0, STATUS_NO_PLATE, 1.736111, 1.158333,
       " Querschnittsfläche der Lagerplatte A╬\\1╬r ¾ 0  ê  A╬\\1╬r = d╬\\w╬r² = 576.0 cm²\n"},
      // a_1 = 10, l_1 = 20: alpha = 1.05.
      {"near the end", 100.0, 20.0, 20.0, 10.0, 0.0, 0, 2.5, 1.05, "║ = 1.050\n"},
      // a_1 = 60 >= 3 x 10: the 60° spread; l_efm = 10 + min(60, 86.603) +
      // min(100 - 70, 86.603) = 100 cm -> 1.0 m, A_ef = 0.24, A_1 / A_ef =
      // 0.01 / 0.24 = 0.041667; beta = (1 + 0.3 x 60 / 300) (1.5 - 1.1 x
      // 0.041667) = 1.06 x 1.454167 = 1.541417 > 1.25 + 60 / 600 = 1.35.
      // sigma = 10 N/mm² against 1.35 x 3.4 = 4.59: U above 1.
      {"spread", 100.0, 10.0, 10.0, 60.0, 0.0, 3, 10.0, 1.35, "  ê  ║ = 1.350\n"},
      // h_c = 1 m: the limit 1.25 + 60 / 200 = 1.55 is cut to 1.5; l_efm =
      // 10 + 28.868 + 28.868 = 67.735 cm, A_1 / A_ef = 0.01 / 0.162564 =
      // 0.061514, beta = 1.18 (1.5 - 0.067666) = 1.690156 > 1.5: alpha 1.5.
      {"spread at 1.5", 100.0, 10.0, 10.0, 60.0, 0.0, 3, 10.0, 1.5,
       " > ║╬\\zul╬r  ê  ║ = 1.500\n   mit ║╬\\zul╬r = 1.500 = 1.25+a╬\\1╬r/(2" "╬/.╬r" "h╬\\c╬r) ¾ 1.5\n",
       1.0},
      // |e_1| = 7 > d/4 = 6 (+0.001): no utilisation.
      {"eccentric plate", 100.0, 20.0, 20.0, 10.0, 7.0, STATUS_PLATE_ECCENTRICITY | STATUS_FAILED,
       0.0, 0.0, " |e╬\\1╬r| = 0.070 m  >  d╬\\w╬r/4 !!\n"},
      // No load.
      {"no load", 0.0, 20.0, 20.0, 10.0, 0.0, STATUS_INCOMPLETE, 0.0, 0.0,
       " F╬\\d╬r = 0.00 kN  ¾  0 ?? \n\n"},
  };
  for (const Case& c : cases) {
    use_din();
    wall();
    m.height = c.height;
    Masonry_Design_Options* o = m.options;
    o->check_partial_area = 1;
    o->plate_length = c.plate_length;
    o->plate_width = c.plate_width;
    o->plate_edge_distance = c.edge;
    o->plate_eccentricity = c.eccentricity;
    m.bearing_plate_load = c.load;
    ASSERT_EQ(run(), 0) << c.name;
    EXPECT_EQ(r().status_flags & ~STATUS_BUCKLING_BY_FUNCTION, c.status) << c.name;
    EXPECT_NEAR(r().part_sigma_1d, c.sigma, 1e-6) << c.name;
    EXPECT_NEAR(r().part_alpha, c.alpha, 1e-6) << c.name;
    if (c.alpha > 0.0) {
      EXPECT_NEAR(r().part_u, c.sigma / (c.alpha * 3.4), 1e-6) << c.name;
    }
    expect_log(c.line);
  }
  // The area ratio is capped at 0.45: beta = (1 + 0.3 a_1 / h_c) x 1.005.
  EXPECT_NEAR(Spread_Pressure_Factor(60.0, 300.0, 0.6), 1.06 * 1.005, 1e-12);
  EXPECT_EQ(Spread_Pressure_Factor_Limit(60.0, 100.0), 1.5);
  EXPECT_NEAR(Spread_Pressure_Factor_Limit(60.0, 300.0), 1.35, 1e-12);
}

TEST_F(Edge, EccentricityLimit) {
  // d = 0.24: d/3 = 0.08; rare point N_k = 300.
  struct Case {
    const char* name;
    const char* annex;
    int direction, correct;
    double m_perp, m_inplane;
    double u_perp, u_inplane;
    int status;
    const char* perp_remark;
    const char* inplane_remark;
  } cases[] = {
      // e_k = d/3 exactly: ok, U = 1.
      {"d/3", nullptr, 0, 0, 24.0, 0.0, 1.0, 0.0, 0, "ok", "ok"},
      // e_k = 0.081 > d/3 + 0.0005: fails, U = 3 x 0.081 / 0.24 = 1.0125.
      {"beyond", nullptr, 0, 0, 24.3, 0.0, 1.0125, 0.0, 5, "e>d╬\\w╬r/3", "ok"},
      // Only parallel to the wall plane: the in-plane direction is verified
      // (e = 150 / 300 = 0.5 m > l_w/3: fails, U = 1.5), the other is not.
      {"parallel only", nullptr, 2, 0, 24.3, 150.0, 0.0, 1.5, 5, "", "e>l╬\\w╬r/3"},
      // Only perpendicular: the perpendicular direction alone.
      {"perpendicular only", nullptr, 1, 0, 24.3, 150.0, 1.0125, 0.0, 5, "e>d╬\\w╬r/3", ""},
      // German annex with the correction switch: corrected to d/3, U = 1.
      {"corrected", "Deutschland", 0, 1, 24.3, 0.0, 1.0, 0.0, STATUS_ECCENTRICITY_CORRECTED,
       "e╬\\k╬r' = 8.00 cm", ""},
  };
  for (const Case& c : cases) {
    if (c.annex)
      use_eurocode(c.annex);
    else
      use_din();
    wall();
    m.options->check_eccentricity_limit = 1;
    m.options->calculation_direction = c.direction;
    m.correct_excess_eccentricity = c.correct;
    m.sls_rare_count = 1;
    m.sls_rare_points[0] = Design_Point{1, -300.0, c.m_inplane, 0.0, c.m_perp, 0.0};
    ASSERT_EQ(run(), 0) << c.name;
    const Ecc_Limit_Result& e = r().ecc_limit[0];
    EXPECT_NEAR(e.ecc_u_perp, c.u_perp, 1e-9) << c.name;
    EXPECT_NEAR(e.ecc_u_inplane, c.u_inplane, 1e-9) << c.name;
    EXPECT_EQ(check_status(), c.status) << c.name;
    EXPECT_STREQ(e.ecc_perp_remark, c.perp_remark) << c.name;
    EXPECT_STREQ(e.ecc_inplane_remark, c.inplane_remark) << c.name;
    EXPECT_NEAR(r().u_max, std::fmax(c.u_perp, c.u_inplane), 1e-9) << c.name;
  }

  // German annex, empty rare list and two frequent points: only the
  // in-plane pass runs.
  use_eurocode("Deutschland");
  wall();
  m.options->check_eccentricity_limit = 1;
  m.sls_frequent_count = 2;
  m.sls_frequent_points[0] = Design_Point{0, -300.0, 30.0, 0.0, 20.0, 0.0};
  m.sls_frequent_points[1] = Design_Point{2, -300.0, 60.0, 0.0, 20.0, 0.0};
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(r().ecc_limit[0].ecc_u_inplane, 0.3, 1e-9);  // 3 x 0.1 / 1
  EXPECT_NEAR(r().ecc_limit[1].ecc_u_inplane, 0.6, 1e-9);
  EXPECT_EQ(r().ecc_limit[0].ecc_u_perp, 0.0);
  EXPECT_EQ(log.find("senkrecht zur Wandebene"), std::string::npos);
  EXPECT_NEAR(r().u_max, 0.6, 1e-9);
}

TEST_F(Edge, EdgeStrain) {
  // Rare list, N = 300 kN on l_w = 1 m, d = 0.24, E_M = 6000.
  struct Case {
    const char* name;
    double m_inplane;
    int status;
    double eps_z;
    const char* remark;
  } cases[] = {
      // e = l_w/4 = 0.25: l_c = 0.75, sigma = 600 / (0.75 x 0.24) / 1000 =
      // 3.333333, eps_D = 0.555556e-3, eps_Z = eps_D / 3 = 0.185185e-3 > 1e-4.
      {"quarter", 75.0, STATUS_EDGE_STRAIN | STATUS_FAILED, 0.185185e-3, "¥╬\\Z╬r>¥╬\\R╬r"},
      // e = 0.18: l_c = 0.96, sigma = 2.604167, eps_D = 0.434028e-3, eps_Z =
      // (1 / 0.96 - 1) eps_D = 0.018084e-3: ok.
      {"small", 54.0, 0, 0.018084e-3, "ok"},
      // e = 0.35 > l_w/3: fails before the strain.
      {"beyond a third", 105.0, STATUS_EDGE_ECCENTRICITY | STATUS_FAILED, 0.0, "e>l╬\\w╬r/3"},
  };
  for (const Case& c : cases) {
    use_din();
    wall();
    m.options->check_edge_strain = 1;
    m.sls_rare_count = 1;
    m.sls_rare_points[0] = Design_Point{1, -300.0, c.m_inplane, 0.0, 0.0, 0.0};
    ASSERT_EQ(run(), 0) << c.name;
    EXPECT_EQ(check_status(), c.status) << c.name;
    EXPECT_NEAR(r().edge_strain[0].edge_eps_z_inplane, c.eps_z, 1e-9) << c.name;
    EXPECT_STREQ(r().edge_strain[0].edge_inplane_remark, c.remark) << c.name;
  }
  // The failure under DIN with the rare list names the remedies.
  use_din();
  wall();
  m.options->check_edge_strain = 1;
  m.sls_rare_count = 1;
  m.sls_rare_points[0] = Design_Point{1, -300.0, 75.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(run(), 0);
  expect_log(" Länge des überdrückten Querschnitts l╬\\c╬r = 1.5" + D + "(l╬\\w╬r-2" + D +
             "e) ¾ l╬\\w╬r  ê  l╬\\c╬r = 0.750 m\n");
  expect_log("  ê  ╬HFehler\n ╬HAbhilfe:\n  ê  Nachweis der zulässigen Randdehnung für die "
             "häufige Einwirkungskombination führen und\n  ê  auf den Ansatz der "
             "Haftscherfestigkeit f╬\\vk0╬r verzichten\n");
  // The material of the run ends with the factors of the ultimate limit state.
  EXPECT_NEAR(r().material.gamma_m0, 1.5, 1e-12);
  EXPECT_NEAR(r().material.f_d, 3.4, 1e-12);
}

TEST_F(Edge, PrerequisitesAndConclusion) {
  // A pillar held on four sides, treated as held on two sides.
  use_din();
  wall();
  m.element_type = 1;
  m.support = 3;
  m.length = 0.49;
  m.options->check_compression = 1;
  ASSERT_EQ(run(), 0);
  expect_log(" vierseitig gehaltene Pfeiler  ê  ╬Hzweiseitig gehaltene Pfeiler\n");

  // A section of 300 cm² under a design normal force fails, the reason in the
  // prerequisites; the factors it was designed with are shown.
  use_din();
  wall();
  m.length = 0.125;
  m.options->check_compression = 1;
  m.print_control.with_information = 1;
  ASSERT_EQ(run(), 0);
  expect_log(" Gesamtfläche des Querschnitts A = 0.030 m² = 300 cm² < 400 cm²  ê  ╬Hals "
             "tragender Querschnitt nicht zulässig !!\n");
  expect_log(" Sicherheitsbeiwert └╬\\M╬r = k╬\\0╬r╬/.╬r└╬\\M0╬r = 1.875,  └╬\\M0╬r = 1.50\n");
  EXPECT_TRUE(r().status_flags & STATUS_FAILED);
  expect_log(" ╬HFehler bei der Bemessung \n");
  // Without one it is no load-bearing wall; the note needs the information.
  m.uls_points[0].normal_force = 0.0;
  ASSERT_EQ(run(), 0);
  expect_log(" Gesamtfläche des Querschnitts A = 0.030 m² = 300 cm² < 400 cm²  ê  ╬Hnicht "
             "tragende Wand !!\n");
  EXPECT_EQ(log.find(" Sicherheitsbeiwert"), std::string::npos);
  EXPECT_FALSE(r().status_flags & STATUS_FAILED);
  std::string text = capture([&](std::FILE* f) { Print_Conclusion(f, &m); });
  EXPECT_NE(text.find(" ╬{╬R1280}\n ╬HBeachte:\n Gesamtfläche des Querschnitts A = 300 cm²"),
            std::string::npos)
      << text;
  m.print_control.with_information = 0;
  text = capture([&](std::FILE* f) { Print_Conclusion(f, &m); });
  EXPECT_EQ(text.find("Beachte"), std::string::npos);

  // u_max = 0.0005 is not shown; a failed run shows no notes.
  m.results.u_max = 0.0005;
  m.results.status_flags = 0;
  text = capture([&](std::FILE* f) { Print_Conclusion(f, &m); });
  EXPECT_EQ(text,
            "#SHOWTABLE\n0 1 0\n ╬HFazit\n0 0 -1 -1\n ╬{╬R3328}\n ╬HAlle Nachweise konnten "
            "erfolgreich durchgeführt werden. \n ╬{╬R1792}\n#END_OF_TEXT\n");
  m.results.status_flags = STATUS_FAILED | STATUS_AREA_BELOW_400;
  m.print_control.with_information = 1;
  text = capture([&](std::FILE* f) { Print_Conclusion(f, &m); });
  EXPECT_EQ(text,
            "#SHOWTABLE\n1 0 0\n Fazit\n0 0 -1 -1\n ╬{╬R3328}\n ╬HFehler bei der Bemessung \n"
            " ╬{╬R1792}\n#END_OF_TEXT\n");
}

}  // namespace

namespace {

// A pillar under the German annex buckles perpendicular by the DIN formula
// and in its plane by Annex G with E = 700 f_k.
TEST_F(Edge, PillarUnderTheGermanAnnex) {
  use_eurocode("Deutschland");
  m.element_type = 1;
  m.support = 1;
  m.height = 2.5;
  m.length = 0.49;
  m.thickness = 24.0;
  Masonry_Design_Options* o = m.options;
  o->f_k = 7.0;  // f_d = 3.966667, A = 1176 cm²
  o->e_modulus = 7000.0;
  o->creep_coefficient = 0.0;
  o->slab_full_bearing = 0;  // rho_2 = 1: h_k = 2.5 m, e_init = 0.0055556
  o->check_buckling = 1;
  m.uls_count = 1;
  m.uls_points[0] = Design_Point{3, -300.0, 6.0, 0.0, 3.0, 0.0};
  ASSERT_EQ(run(), 0);
  // About y: e_0 = 0.01 + 0.0055556 = 0.0155556 (above 0.05 d), Phi_0 =
  // 0.870370, Phi_m = 1.14 x 0.870370 - 0.024 x 10.416667 = 0.742222,
  // U = 300 / (0.742222 x 1176 x 0.396667) = 0.866471.
  EXPECT_NEAR(p(0).buckl_phi_m_perp, 0.742222, 1e-6);
  EXPECT_NEAR(p(0).buckl_u_perp, 0.866471, 1e-6);
  // About z: e_m = 0.0055556 + 6 / 300 = 0.0255556 (above 0.05 l = 0.0245),
  // A_1 = Phi_0 = 1 - 2 x 0.0255556 / 0.49 = 0.895692; lambda_G = 5.102041 x
  // sqrt(1 / 700) = 0.192839; u = (0.192839 - 0.063) / (0.73 - 1.17 x
  // 0.0255556 / 0.49) = 0.194085; Phi_m = 0.895692 exp(-u² / 2) = 0.878980;
  // U = 300 / (0.878980 x 1176 x 0.396667) = 0.731660.
  EXPECT_NEAR(p(0).buckl_phi0_inplane, 0.895692, 1e-6);
  EXPECT_NEAR(p(0).buckl_phi_m_inplane, 0.878980, 1e-6);
  EXPECT_NEAR(p(0).buckl_u_inplane, 0.731660, 1e-6);
  expect_log(" Ñ╬\\0╬r = 1-2" + D + "e╬\\mk╬r/d╬\\w╬r = 0.87\n");
  expect_log(" Abminderungsfaktor Ñ╬\\m╬r = A╬\\1╬r" + D + "e╬/(-u" + D +
             "╬/u/2)╬r = 0.88  <  Ñ╬\\0╬r = 0.90\n"
             "  mit A╬\\1╬r = 1-2" + D + "e╬\\mk╬r/l╬\\w╬r = 0.90,"
             "  u = (┼-0.063)/(0.73-1.17" + D + "e╬\\mk╬r/l╬\\w╬r) = 0.19\n"
             "  ┼ = h╬\\k╬r/d╬\\w╬r" + D + "(f╬\\k╬r/E)╬/0.5╬r = 0.19,  E = 700" + D +
             "f╬\\k╬r = 4900.00 MN/m² (s. Tabelle NA.12, Anmerkung)\n");

  // direction_selector 1: the in-plane lines are left out of the log but
  // computed all the same.
  m.print_control.direction_selector = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(log.find(" ╬HKnicken um die z-Achse:"), std::string::npos);
  expect_log(" ╬HKnicken um die y-Achse:\n");
  EXPECT_NEAR(p(0).buckl_u_inplane, 0.731660, 1e-6);
}

}  // namespace
