// Walls worked by hand from EN 1996-1-1 and DIN 1053-100 where the standard
// leaves no choice: the unintended eccentricity and the minimum eccentricity
// of free-standing walls, the creep slenderness limit of a given creep
// coefficient, and walls whose points give nothing to verify.
#include <cmath>

#include "calc/listing_input.h"
#include "checks1_util.h"
#include "model/mwbemop.h"

namespace {

#define D "╬/.╬r"

// The plain wall of the fixture (h = 3 m, l_w = 1 m, d = 24 cm, f_k 6,
// N = 300 kN without moments).
class Standard_Values : public Checks {
 protected:
  void wall(int support) { plain_wall(support); }
};

// EN 1996-1-1 6.1.2.2: e_init = h_ef / 450 and e >= 0.05 t hold for a
// free-standing wall as for any other; DIN 1053-100 takes e_a = h_k / 450 for
// it too (in the buckling check) but no minimum eccentricity.
// By rule a free-standing wall has beta 2: h_k = 6 m, e_init = 1.333 cm; a
// given h_k = 3 m gives e_init = 0.667 cm, raised to 0.05 d = 1.2 cm.
TEST_F(Standard_Values, FreeStandingWallsTakeTheUnintendedEccentricity) {
  struct Row {
    const char* annex;  // null: DIN
    double buckling_value;
    double e_init, e, phi;
    const char* line;
  } rows[] = {
      {"EC-Standardparameter", 0.0, 6.0 / 450.0, 6.0 / 450.0, 1.0 - 2.0 * 6.0 / 450.0 / 0.24,
       " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r + e╬\\init╬r = 1.33 cm  >  0.05" D
           "d╬\\w╬r = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"},
      {"EC-Standardparameter", 1.0, 3.0 / 450.0, 0.012, 0.9,
       " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r + e╬\\init╬r = 0.67 cm  <  0.05" D
           "d╬\\w╬r = 1.20 cm  ê  e = 1.20 cm  < d╬\\w╬r/6 = 4.00 cm\n"},
      // The German annex keeps e_init out of check 2 but has the minimum.
      {"Deutschland", 0.0, 6.0 / 450.0, 0.012, 0.9,
       " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  <  0.05" D "d╬\\w╬r = 1.20 cm"},
      {nullptr, 0.0, 6.0 / 450.0, 0.0, 1.0, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = 0.00 cm  < d╬\\w╬r/6 = 4.00 cm\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.annex ? row.annex : "DIN") + " " + std::to_string(row.buckling_value));
    if (row.annex)
      use_eurocode(row.annex);
    else
      use_din();
    wall(0);
    m.options->check_compression = 1;
    m.options->buckling_value = row.buckling_value;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(r().e_init, row.e_init, 1e-12);
    EXPECT_NEAR(p(0).compr_e_perp, row.e, 1e-12);
    EXPECT_NEAR(p(0).compr_phi_perp, row.phi, 1e-12);
    expect_log(row.line);
  }
  // Buckling under the basic rules adds e_init to the free-standing wall:
  // e_m = 1.333 cm (above 0.05 d).
  use_eurocode("EC-Standardparameter");
  wall(0);
  m.options->check_buckling = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(p(0).buckl_e_m_perp, 6.0 / 450.0, 1e-12);
}

// A creep coefficient given with free material parameters but no limit: the
// standard's creep slenderness limit, 10 under DIN 1053-100 and 15 under the
// German annex, decides. h_k = h = 3 m, lambda = 12.5, phi 2: under DIN
// e_mk = 0.002 2 3 sqrt(e_0 / d) with e_0 = e_init = 3 / 450 = 0.006667:
// 0.012 sqrt(0.027778) = 0.002 m; under the annex below 15 nothing.
TEST_F(Standard_Values, AGivenCreepCoefficientKeepsTheStandardsLimit) {
  struct Row {
    const char* annex;
    double limit_given;
    double limit, e_mk;
    const char* line;
  } rows[] = {
      {nullptr, 0.0, 10.0, 0.002,
       " Kriechausmitte e╬\\mk╬r = 0.002" D "┌╬\\ý╬r" D "h╬\\k╬r" D
           "sqrt((e+e╬\\init╬r)/d╬\\w╬r) = 0.20 cm  (für ┼ > ┼╬\\c╬r = 10)\n"},
      {"Deutschland", 0.0, 15.0, 0.0, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = 12.50 ¾ ┼╬\\c╬r = 15\n"},
      // A limit the user gave stays.
      {nullptr, 13.0, 13.0, 0.0, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = 12.50 ¾ ┼╬\\c╬r = 13\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.annex ? row.annex : "DIN") + " " + std::to_string(row.limit_given));
    if (row.annex)
      use_eurocode(row.annex);
    else
      use_din();
    wall(1);
    Masonry_Design_Options* o = m.options;
    o->check_buckling = 1;
    o->buckling_value = 1.0;
    o->creep_coefficient = 2.0;
    o->limit_slenderness = row.limit_given;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r().creep_coefficient, 2.0);
    EXPECT_EQ(r().creep_slenderness_limit, row.limit);
    double e_0 = 3.0 / 450.0;
    double e_m = std::fmax(e_0 + row.e_mk, row.annex ? 0.012 : 0.0);
    EXPECT_NEAR(p(0).buckl_e_m_perp, e_m, 1e-9);
    expect_log(row.line);
    // The options' echo in the listing names the limit used.
    m.print_control.check_parameters = 1;
    std::FILE* f = std::tmpfile();
    Print_Wall_Dimensions(f, &m);
    std::string echo = Read_Stream(f);
    EXPECT_NE(echo.find(" Grenzschlankheit ┼╬\\c╬r = " + std::to_string(static_cast<int>(row.limit)) + "\n"),
              std::string::npos)
        << echo;
    EXPECT_EQ(o->limit_slenderness, row.limit_given);  // the user's options stay
  }
}

// Points without compression (|N| below 0.001) give nothing to verify: a
// check whose points were all skipped is not complete, and the conclusion
// does not claim success.
TEST_F(Standard_Values, AWallWithoutCompressionIsNoSuccess) {
  struct Row {
    const char* check;
    int Masonry_Design_Options::*option;
  } rows[] = {
      {"compression", &Masonry_Design_Options::check_compression},
      {"buckling", &Masonry_Design_Options::check_buckling},
      {"shear", &Masonry_Design_Options::check_shear},
      {"eccentricity limit", &Masonry_Design_Options::check_eccentricity_limit},
      {"edge strain", &Masonry_Design_Options::check_edge_strain},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.check);
    use_din();
    wall(1);
    m.uls_count = 2;
    m.uls_points[0] = Design_Point{0, 0.0, 0.0, 2.0, 0.0, 1.0};
    m.uls_points[1] = Design_Point{3, 0.0005, 0.0, 2.0, 0.0, 1.0};
    m.sls_rare_count = 1;
    m.sls_rare_points[0] = Design_Point{0, -0.0004, 0.0, 0.0, 0.0, 0.0};
    m.options->*row.option = 1;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r().status_flags & (STATUS_INCOMPLETE | STATUS_FAILED), STATUS_INCOMPLETE);
    expect_log(" ╬HNicht alle Nachweise konnten geführt werden. \n");
    EXPECT_EQ(log.find("Alle Nachweise konnten erfolgreich"), std::string::npos);
  }
  // The combined check with compression and buckling: all three skip.
  use_din();
  wall(1);
  m.uls_points[0].normal_force = 0.0;
  m.options->check_compression = m.options->check_buckling = m.options->check_combined = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(r().status_flags & (STATUS_INCOMPLETE | STATUS_FAILED), STATUS_INCOMPLETE);
}

}  // namespace
