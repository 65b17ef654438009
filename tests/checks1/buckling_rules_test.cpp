// Buckling rules where a worse wall must never come out better: the
// three-sided and four-sided buckling lengths as the wall grows taller, the
// slab restraint without a design point at the wall head, the unintended
// eccentricity of a free-standing DIN wall and the strong axis of a pillar
// under the German annex. Values worked by hand from DIN 1053-100 and
// EN 1996-1-1 with DIN EN 1996-1-1/NA.
#include <cmath>

#include "calc/buckling_length.h"
#include "checks1_util.h"
#include "model/mwbemop.h"

namespace {

#define DOT "╬/.╬r"

class Buckling_Rules : public Checks {
 protected:
  // Unit dimensions (overlap, height, length in mm) of the four bond classes:
  // alpha_3 / alpha_4 = 1 / 1, 0.9 / 0.75, 0.83 / 0.67, 0.75 / 0.6.
  struct Bond {
    double overlap, height, length, alpha_3;
  };
  static constexpr Bond kBonds[] = {
      {100, 248, 498, 1.0}, {60, 248, 400, 0.9}, {60, 200, 250, 0.83}, {60, 300, 248, 0.75}};

  void set_bond(const Bond& b) {
    m.options->overlap = b.overlap;
    m.options->masonry_unit_height = b.height;
    m.options->masonry_unit_length = b.length;
  }
  double h_k(int support, double h, double l, double e_d, std::FILE* log = nullptr) {
    return Compute_Buckling_Length_Factor(support, 0.24, h, l, 1.0, e_d, m.options, log, m.standard);
  }
};

// Three-sided Eurocode walls: alpha_3 enters as the longer wall
// l' = l / alpha_3, so (5.7) takes over above 3.5 l', and past the peak of
// (5.6) (rho_2 h > 3 l') h_k keeps that peak 1.5 l'. c = rho_2.
TEST_F(Buckling_Rules, ThreeSidedWallsByTheEffectiveLength) {
  use_eurocode("Deutschland");
  struct Row {
    const char* name;
    int bond, slab;
    double e_d, h, l, h_k;
    const char* line;
  } rows[] = {
      // alpha_3 0.75, c 1, l 0.8 (l' 1.0667): x = 0.75 2.8 / 2.4 = 0.875,
      // rho = 1 / 1.765625 = 0.566372 -> 1.585841; h 2.81: 0.564620 -> 1.586582.
      {"0.75 at 3.5 l", 3, 0, 0.0, 2.8, 0.8, 1.585841, " mit  ║╬\\3╬r = 0.75\n"},
      {"0.75 above 3.5 l", 3, 0, 0.0, 2.81, 0.8, 1.586582, nullptr},
      // h 4.0 > 3.5 l' = 3.733: 1.5 l' / h = 0.4 -> 1.6 m.
      {"0.75 above 3.5 l'", 3, 0, 0.0, 4.0, 0.8, 1.6,
       " dreiseitig gehaltene Wand mit h╬\\w╬r > 3.5" DOT "l╬\\w╬r/║╬\\3╬r: ╗╬\\k╬r = 1.5" DOT
       "l╬\\w╬r/(║╬\\3╬r" DOT "h╬\\w╬r) = 0.400  mit  ║╬\\3╬r = 0.75\n"},
      // h 3.5 < 3.733, but c h = 3.5 > 3 l' = 3.2: the peak 1.5 l' = 1.6 m.
      {"0.75 past the peak", 3, 0, 0.0, 3.5, 0.8, 1.6,
       " dreiseitig gehaltene Wand mit ║╬\\3╬r" DOT "╦╬\\2╬r" DOT "h╬\\w╬r > 3" DOT "l╬\\w╬r"},
      // 1.6 / 6 = 0.267 -> 0.3: 1.8 m.
      {"0.75 at 0.3", 3, 0, 0.0, 6.0, 0.8, 1.8, " ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n"},
      // alpha_3 1, slab rho_2 0.75 (e_d 0): at 3.5 l still (5.6): 0.75 /
      // (1 + 0.875²) = 0.424779 -> 1.486726; at 3.6 l (5.7): 1.5 m.
      {"1 slab at 3.5 l", 0, 1, 0.0, 3.5, 1.0, 1.486726, nullptr},
      {"1 slab above 3.5 l", 0, 1, 0.0, 3.6, 1.0, 1.5, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    set_bond(kBonds[row.bond]);
    m.options->slab_full_bearing = row.slab;
    std::FILE* f = std::tmpfile();
    EXPECT_NEAR(h_k(2, row.h, row.l, row.e_d, f), row.h_k, 1e-6);
    std::string text = Read_Stream(f);
    if (row.line) {
      EXPECT_NE(text.find(row.line), std::string::npos) << text;
    }
  }
}

// h_k never shortens as the wall grows, across 3.5 l, the peak of (5.6) and
// the four-sided switch alpha_4 h / l = 1, for every bond class, with and
// without slab restraint, under both rule sets of the Eurocode and DIN.
TEST_F(Buckling_Rules, BucklingLengthNeverShortensAsTheWallGrows) {
  for (const char* annex : {"Deutschland", "EC-Standardparameter", static_cast<const char*>(nullptr)}) {
    if (annex)
      use_eurocode(annex);
    else
      use_din();
    for (const Bond& bond : kBonds) {
      for (int slab = 0; slab <= 1; ++slab) {
        set_bond(bond);
        m.options->slab_full_bearing = slab;
        for (int support : {2, 3}) {
          const double l = 0.8;
          double previous = 0.0;
          // Three-sided: 2.5 l to 5.5 l; four-sided: 0.5 l to 2 l.
          double from = support == 2 ? 2.0 : 0.4, to = support == 2 ? 4.4 : 1.6;
          for (double h = from; h <= to + 1e-9; h += 0.005) {
            double value = h_k(support, h, l, 0.0);
            EXPECT_GE(value, previous - 1e-12)
                << (annex ? annex : "DIN") << " alpha_3 " << bond.alpha_3 << " slab " << slab << " support "
                << support << " h " << h;
            previous = value;
          }
        }
      }
    }
  }
}

// The annex wall of the sweep: held on three sides, l 0.8 m, alpha_3 0.75,
// buckling checked with N 300 kN; from 3.4 l to 3.6 l neither h_k nor U
// falls as h grows.
TEST_F(Buckling_Rules, TallerAnnexWallNeverPassesWhereAShorterOneFailed) {
  for (int bond : {0, 1, 3}) {
    SCOPED_TRACE(kBonds[bond].alpha_3);
    double previous_h_k = 0.0, previous_u = 0.0;
    for (double h = 3.4 * 0.8; h <= 3.6 * 0.8 + 1e-9; h += 0.01) {
      use_eurocode("Deutschland");
      plain_wall(2);
      m.length = 0.8;
      m.height = h;
      m.thickness = 17.5;
      set_bond(kBonds[bond]);
      m.options->check_buckling = 1;
      m.uls_points[0] = Design_Point{0, -300.0, 0.0, 0.0, 4.0, 0.0};
      ASSERT_EQ(run(), 0);
      EXPECT_GE(r().buckling_length, previous_h_k - 1e-12) << h;
      EXPECT_GE(p(0).buckl_u_perp, previous_u - 1e-12) << h;
      previous_h_k = r().buckling_length;
      previous_u = p(0).buckl_u_perp;
    }
  }
}

// Without a design point at the wall head (all points at the foot or in the
// middle) the head eccentricity is unknown: the slab does not restrain,
// beta = rho_2 = 1.0, and the log says why. With a centric point at the
// head the restraint is 0.75. Plain wall, two-sided, h 3 m.
TEST_F(Buckling_Rules, NoHeadPointTakesTheUnknownEccentricity) {
  struct Row {
    const char* annex;  // null: DIN
    int position;
    double h_k;
    const char* line;
  } rows[] = {
      {nullptr, 2, 3.0, " ╗╬\\k1╬r = 1.000, da kein Bemessungspunkt am Wandkopf (e╬\\d╬r unbekannt)\n"},
      {nullptr, 1, 2.25, " ╗╬\\k1╬r = 0.750 für e╬\\d╬r = 0.000 m"},
      {"Deutschland", 3, 3.0, " ╦╬\\2╬r = 1.00, da kein Bemessungspunkt am Wandkopf (e╬\\d╬r unbekannt)\n"},
      {"Deutschland", 0, 2.25, " ╦╬\\2╬r = 0.75 für e╬\\d╬r = 0.00 cm"},
      {"EC-Standardparameter", 2, 3.0,
       " einer Stahlbetondecke\n ╦╬\\2╬r = 1.00, da kein Bemessungspunkt am Wandkopf (e╬\\d╬r unbekannt)\n"},
      {"EC-Standardparameter", 1, 2.25, " ╦╬\\2╬r = 0.75 für e╬\\d╬r = 0.00 cm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.annex ? row.annex : "DIN") + " " + std::to_string(row.position));
    if (row.annex)
      use_eurocode(row.annex);
    else
      use_din();
    plain_wall(1);
    m.options->slab_full_bearing = 1;
    m.options->check_buckling = 1;
    m.uls_points[0].position = row.position;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(r().buckling_length, row.h_k, 1e-12);
    expect_log(row.line);
    EXPECT_EQ(log.find("e╬\\d╬r = -1"), std::string::npos);
  }
  EXPECT_EQ(Slab_Restraint_Coefficient(-1.0, 0.24), 1.0);
  EXPECT_EQ(Slab_Restraint_Coefficient_EN(-1.0, 0.24), 1.0);
  // The listing's derivation takes the same head eccentricity.
  m.uls_points[0].position = 2;
  EXPECT_EQ(Wall_Head_Eccentricity(&m), -1.0);
  m.uls_points[0] = Design_Point{1, -300.0, 0.0, 0.0, 6.0, 0.0};
  EXPECT_NEAR(Wall_Head_Eccentricity(&m), 0.02, 1e-12);
}

// DIN 1053-100 free-standing wall (beta 2: h_k = 6 m, lambda 25): e_a =
// 6 / 450 = 0.013333 m. Phi_0 = 1 - 2 0.013333 / 0.24 = 0.888889, Phi_m =
// 1.14 0.888889 - 0.024 25 = 0.413333, N_Rd = 0.413333 2400 3.4 0.1 =
// 337.28 kN, U = 300 / 337.28 = 0.889469 (without e_a Phi_m 0.54, U 0.681).
TEST_F(Buckling_Rules, DinCantileverCarriesTheUnintendedEccentricity) {
  use_din();
  plain_wall(0);
  m.options->check_buckling = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(r().buckling_length, 6.0, 1e-12);
  EXPECT_NEAR(r().e_init, 6.0 / 450.0, 1e-12);
  EXPECT_NEAR(p(0).buckl_e_m_perp, 6.0 / 450.0, 1e-12);
  EXPECT_NEAR(p(0).buckl_phi_m_perp, 0.413333, 1e-6);
  EXPECT_NEAR(p(0).buckl_n_rd_perp, 337.28, 1e-3);
  EXPECT_NEAR(p(0).buckl_u_perp, 0.889469, 1e-6);
  expect_log(" Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r = 1.33 cm");
}

// German annex, pillar 24 x 36.5 cm, h_k 3 m, N 150 kN (A 876 cm², below
// 1000 cm²: f_d = 0.8 3.4 = 2.72):
// about the strong axis lambda_z = 3 / 0.365 = 8.219, e_m = 0.05 l = 0.01825,
// Phi_0 = 0.9; Annex G with E = 700 f_k: lambda_G = 0.31065, u = 0.36880,
// Phi = 0.840826; the annex's 1.14 0.9 - 0.024 8.219 = 0.828740 is smaller
// and taken: N_Rd = 0.828740 238.272 = 197.465 kN, U = 0.759626.
TEST_F(Buckling_Rules, AnnexPillarStrongAxisNotAboveTheAnnexFormula) {
  use_eurocode("Deutschland");
  plain_wall(1);
  m.element_type = 1;
  m.length = 0.365;
  m.uls_points[0].normal_force = -150.0;
  m.options->buckling_value = 1.0;
  m.options->check_buckling = 1;
  ASSERT_EQ(run(), 0);
  EXPECT_NEAR(p(0).buckl_phi0_inplane, 0.9, 1e-12);
  EXPECT_NEAR(p(0).buckl_phi_m_inplane, 0.828740, 1e-6);
  EXPECT_NEAR(p(0).buckl_u_inplane, 0.759626, 1e-6);
  expect_log(" Ñ╬\\m,NA╬r = 1.14" DOT "Ñ╬\\0╬r-0.024" DOT "┼ = 0.83  <  Ñ╬\\m╬r = 0.84  ê  Ñ╬\\m╬r = 0.83\n");

  // Over slenderness and eccentricity the factor never exceeds the formula.
  for (double h : {1.5, 3.0, 4.5, 6.0}) {
    for (double m_in : {0.0, 5.0, 15.0, 30.0}) {
      use_eurocode("Deutschland");
      plain_wall(1);
      m.element_type = 1;
      m.length = 0.365;
      m.height = h;
      m.uls_points[0] = Design_Point{0, -200.0, m_in, 0.0, 0.0, 0.0};
      m.options->buckling_value = 1.0;
      m.options->check_buckling = 1;
      ASSERT_EQ(run(), 0);
      double lambda_z = h / 0.365;
      double formula = 1.14 * p(0).buckl_phi0_inplane - 0.024 * lambda_z;
      EXPECT_LE(p(0).buckl_phi_m_inplane, formula + 1e-12) << h << " " << m_in;
      EXPECT_LE(p(0).buckl_phi_m_inplane, p(0).buckl_phi0_inplane + 1e-12) << h << " " << m_in;
    }
  }
}

}  // namespace
