// Check 7: plate bending with arching (Eurocode) and tension with flexural
// tension (DIN), once per wall. Expected values are worked out by hand from
// EN 1996-1-1 6.3.1, 6.3.2 and DIN 1053-100.
#include <cmath>

#include "calc/listing_text.h"
#include "calc/plate_bending.h"
#include "checks2_fixture.h"

namespace {

const char* const kEcHeading =
    " ╬H╬NNachweis der durch Horizontallasten auf Plattenbiegung beanspruchten Wände╬r\n";
const char* const kDinHeading = " ╬H╬NNachweis der Zug- und Biegezugbeanspruchung╬r\n";

class Plate_Bending_Test : public Checks_Test {
 protected:
  // Basic Eurocode rules, free strengths f_k 6, f_xk1 0.1, f_xk2 0.4,
  // gamma_M 1.5, zeta 1.0 (f_d = 4.0); held on two sides, h_w 2.75 m,
  // l_w 4.0 m, d_w 24 cm, loads per metre; m_xEd 0.25, m_zEd 1.5 kNm/m.
  void Ec_Wall() {
    Use_Eurocode(0);
    Use_Free_Strengths(6.0, 0.3, 0.2, 0.1, 0.4);
    Set_Wall(1, 2.75, 4.0, 24.0, 0);
    o->check_flexural_tension = 1;
    m->moment_x = 0.25;
    m->moment_z = 1.5;
  }
  // DIN, free strengths f_k 5, f_bz 0.5, f_vk0 0.1; held on two sides,
  // h_w 2.5 m, l_w 3.0 m, d_w 17.5 cm, loads per metre; f_x2d from the
  // overlap ü / h_St = 100 / 238.
  void Din_Overlap_Wall() {
    Use_Din();
    Use_Free_Strengths(5.0, 0.5, 0.1);
    Set_Wall(1, 2.5, 3.0, 17.5, 0);
    o->check_flexural_tension = 1;
    o->overlap = 100.0;
    o->masonry_unit_height = 238.0;
  }
};

TEST_F(Plate_Bending_Test, Eurocode_Flexure_With_Vertical_And_Horizontal_Arching) {
  Ec_Wall();
  Add_Point(1, -50.0, 0.0, 0.0, 0.0, 0.0);  // head: not taken
  Add_Point(3, -40.0, 0.0, 0.0, 0.4, 0.0);  // s = 0.160 / 0.96 = 0.1667
  Add_Point(0, -32.0, 0.0, 0.0, 0.9, 0.0);  // s = 0.128 / 0.96 = 0.1333: governs
  Add_Point(2, -20.0, 0.0, 0.0, 0.0, 0.0);  // foot: not taken
  ASSERT_EQ(Run(), 0);
  // Point 3: N = 32 4 = 128 kN, M = 0.9 4 = 3.6 kNm, e = 28.1 mm; the mean
  // s = 0.128 / (0.24 4) = 0.1333 (below 0.2 f_d = 0.8).
  // Parallel plane: f_x1d = (0.1 + 0.1333) / 1.5 = 0.1556; m_xRd = 0.1556
  // 0.24² / 6 1000 = 1.493; U = 0.25 / 1.493 = 0.167.
  // Vertical arching: 2.75 / 0.24 = 11.5 < 20, s > 0.1: q = 4.0 (0.24 /
  // 2.75)² = 0.03047; m_bRd = 0.03047 0.0576 / 6 1000 = 0.2925; U = 0.855.
  // The direction: the smaller, 0.167.
  // Perpendicular plane: f_x2d = 0.4 / 1.5 = 0.2667; m_zRd = 2.56; U = 0.586.
  // Horizontal arching: 4.0 / 0.24 = 16.7; q = 4.0 (0.24 / 4)² = 0.0144;
  // m_bRd = 0.13824; U = 1.5 / 0.13824 = 10.851. The arch cannot carry the
  // load, the flexure can: the direction holds with 0.586.
  const std::string expected =
      " ╬Sim Grenzzustand der Tragfähigkeit\n"
      " ╬_Nachweis der Biegezugbeanspruchung╬r\n"
      " ╬{╬R3840} aus LF 3: N╬\\Ed╬r = -n╬\\Ed╬r" DOT "l╬\\w╬r = 128.00 kN  M╬\\Ed╬r = m╬\\Ed╬r" DOT
      "l╬\\w╬r = 3.60 kNm  ê  e = M╬\\Ed╬r/N╬\\Ed╬r = 28.1 mm\n"
      " Querschnittsfläche A = d╬\\w╬r" DOT "l╬\\w╬r = 9600.00 cm²\n"
      " ╬SBruchebene parallel zur Lagerfuge╬r\n"
      " Biegemoment aus Horizontallast m╬\\xEd╬r = 0.25 kNm/m\n"
      " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = 0.13 N/mm²\n"
      " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = (f╬\\xk1╬r+╠╬\\Dd╬r)/└╬\\M╬r = 0.156 "
      "N/mm²\n"
      " Bemessungswert des aufnehmbaren Biegemoments m╬\\xRd╬r = f╬\\x1d╬r" DOT
      "d╬\\w╬r╬/2╬r/6 = 1.49 kNm/m  >  m╬\\xEd╬r\n"
      " Querschnittsausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r = 0.167 ¾ 1  ê  ╬Hok\n"
      " ╬_Nachweis der vertikalen Bogentragwirkung╬r\n"
      " Schlankheit ┼ = h╬\\w╬r/d╬\\w╬r = 11.5  <  20  ê  ╬Hok\n"
      " Bemessungswert der Druckspannung aus Vertikallast ╠╬\\Dd╬r = N╬\\Ed╬r/A = 0.13 N/mm²  "
      ">  0.1 N/mm²  ê  ╬Hok\n"
      " Voraussetzungen erfüllt  ê  Bogentragwirkung kann sich einstellen\n"
      " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r" DOT
      "(d╬\\w╬r/h╬\\w╬r)² = 0.030 N/mm²\n"
      " Querschnittsausnutzung U╬\\b╬r = m╬\\xEd╬r/m╬\\bRd╬r = 0.855 ¾ 1  ê  ╬Hok\n"
      " Biegung oder Bogentragwirkung: U = min(U╬\\mx╬r,U╬\\b╬r) = 0.167 ¾ 1  ê  ╬Hok\n"
      " ╬S(Bruchebene senkrecht zur Lagerfuge)\n"
      " Biegemoment aus Horizontallast m╬\\zEd╬r = 1.50 kNm/m\n"
      " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = f╬\\xk2╬r/└╬\\M╬r = 0.267 N/mm²\n"
      " Bemessungswert des aufnehmbaren Biegemoments m╬\\zRd╬r = f╬\\x2d╬r" DOT
      "d╬\\w╬r╬/2╬r/6 = 2.56 kNm/m  >  m╬\\zEd╬r\n"
      " Querschnittsausnutzung U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r = 0.586 ¾ 1  ê  ╬Hok\n"
      " ╬_Nachweis der horizontalen Bogentragwirkung╬r\n"
      " Schlankheit in Längsrichtung ┼ = l╬\\w╬r/d╬\\w╬r = 16.7  <  20  ê  ╬Hok\n"
      " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = 0.13 N/mm²  >  0.1 N/mm²  "
      "ê  ╬Hok\n"
      " Voraussetzungen erfüllt  ê  Bogentragwirkung kann sich einstellen\n"
      " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r" DOT
      "(d╬\\w╬r/l╬\\w╬r)² = 0.014 N/mm²\n"
      " Bemessungswert des aufnehmbaren Biegemoments m╬\\bRd╬r = q╬\\lat,d╬r" DOT
      "d╬\\w╬r╬/2╬r/6 = 0.14 kNm/m  <  m╬\\zEd╬r\n"
      " Querschnittsausnutzung U╬\\b╬r = m╬\\zEd╬r/m╬\\bRd╬r = 10.851 > 1  ê  ╬HFehler !!\n"
      " Biegung oder Bogentragwirkung: U = min(U╬\\mz╬r,U╬\\b╬r) = 0.586 ¾ 1  ê  ╬Hok\n";
  EXPECT_EQ(Block(kEcHeading), expected);
  const Wall_Results& r = R();
  EXPECT_EQ(r.plate_point_index, 2);
  EXPECT_NEAR(r.plate_n_ed, 128.0, 1e-9);
  EXPECT_NEAR(r.plate_e, 0.028125, 1e-12);
  EXPECT_NEAR(r.plate_sigma_dd, 0.133333, 1e-6);
  EXPECT_NEAR(r.plate_f_x1d, 0.155556, 1e-6);
  EXPECT_NEAR(r.plate_m_xRd, 1.493333, 1e-6);
  EXPECT_NEAR(r.plate_u_mx, 0.167411, 1e-6);
  EXPECT_NEAR(r.plate_m_bRd_vertical, 0.292475, 1e-6);
  EXPECT_NEAR(r.plate_u_b_vertical, 0.854775, 1e-6);
  EXPECT_NEAR(r.plate_m_zRd, 2.56, 1e-9);
  EXPECT_NEAR(r.plate_u_mz, 0.5859375, 1e-9);
  EXPECT_NEAR(r.plate_m_bRd_horizontal, 0.13824, 1e-9);
  EXPECT_NEAR(r.plate_u_b_horizontal, 10.850694, 1e-6);
  EXPECT_STREQ(r.plate_bending_remark, "ok");
  EXPECT_EQ(r.status_flags & (STATUS_FAILED | STATUS_U_ABOVE_1), 0);
  EXPECT_NEAR(r.u_max, 0.5859375, 1e-9);
}

// All points at the head or the foot: no governing point, s = 0, so the
// arching cannot develop. Parallel plane: f_x1d = 0.1 / 1.5 = 0.0667,
// m_xRd = 0.64, U = 0.25 / 0.64 = 0.391, which carries the load alone.
TEST_F(Plate_Bending_Test, No_Governing_Point_Leaves_No_Arching) {
  Ec_Wall();
  m->moment_z = 0.0;
  Add_Point(1, -50.0, 0.0, 0.0, 0.0, 0.0);
  Add_Point(2, -60.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kEcHeading);
  EXPECT_NE(block.find(" ╬{╬R3840} aus LF 0: N╬\\Ed╬r = -n╬\\Ed╬r" DOT "l╬\\w╬r = 0.00 kN"),
            std::string::npos)
      << block;
  EXPECT_NE(block.find(" Voraussetzungen nicht erfüllt  ê  Bogentragwirkung kann sich nicht einstellen !!\n"),
            std::string::npos);
  EXPECT_EQ(R().plate_point_index, -1);
  EXPECT_NEAR(R().plate_u_mx, 0.390625, 1e-9);
  EXPECT_EQ(R().plate_u_b_vertical, 10.0);
  EXPECT_STREQ(R().plate_bending_remark, "ok");
  EXPECT_NEAR(R().u_max, 0.390625, 1e-9);
}

// DIN: tension n_zEd 2 kN/m and m_zEd 0.2 kNm/m, f_xk2 from the overlap.
// d_w 17.5 cm, l_w 3 m, free f_vk0 0.1, f_bz 0.5, ü 100 / h_St 238.
// N = 30 3 = 90 kN, s = 0.09 / (0.175 3) = 0.1714;
// f_xk2,1 = (0.1 + 0.6 0.1714) 0.4202 = 0.0852; f_xk2,2 = min(0.25, 0.7);
// f_x2d = 0.0852 / 1.5 = 0.0568; n_zRd = 0.175 0.0568 1000 = 9.94 kN/m,
// U_n = 2 / 9.94 = 0.201; m_zRd = 0.0568 0.030625 / 6 1000 = 0.290,
// U_mz = 0.2 / 0.290 = 0.690.
TEST_F(Plate_Bending_Test, Din_Tension_And_Flexural_Tension_From_The_Overlap) {
  Din_Overlap_Wall();
  m->tension_force_z = 2.0;
  m->moment_z = 0.2;
  Add_Point(0, -30.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  const std::string expected =
      " ╬Sim Grenzzustand der Tragfähigkeit\n"
      " ╬_Nachweis der Zug- und Biegezugbeanspruchung╬r\n"
      " aus LF 1: N╬\\Ed╬r = -n╬\\Ed╬r" DOT "l╬\\w╬r = 90.00 kN  M╬\\Ed╬r = m╬\\Ed╬r" DOT
      "l╬\\w╬r = 0.00 kNm  ê  e = M╬\\Ed╬r/N╬\\Ed╬r = 0.0 mm\n"
      " Querschnittsfläche A = d╬\\w╬r" DOT "l╬\\w╬r = 5250.00 cm²\n"
      " ╬S(Bruchebene senkrecht zur Lagerfuge)\n"
      " Zugkraft aus Horizontallast n╬\\zEd╬r = 2.00 kN/m   Biegemoment aus Horizontallast "
      "m╬\\zEd╬r = 0.20 kNm/m\n"
      " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = 0.17 N/mm²\n"
      " charakteristische Haftscherfestigkeit f╬\\vk0╬r = 0.10 N/mm²\n"
      " Überbindemaß/Steinhöhe ü╬\\St╬r/h╬\\St╬r = 0.42\n"
      " charakteristische Biegezugfestigkeit f╬\\xk2,1╬r = (║" DOT "f╬\\vk0╬r+0.6" DOT
      "╠╬\\Dd╬r)" DOT "ü╬\\St╬r/h╬\\St╬r = 0.085 N/mm²,  ║ = 1.0\n"
      "                                      f╬\\xk2,2╬r = 0.5" DOT
      "f╬\\bz╬r ¾ 0.70 N/mm  ê  f╬\\xk2,2╬r = 0.250 N/mm²\n"
      " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = min(f╬\\xk2,1╬r,f╬\\xk2,2╬r)/└╬\\M╬r = "
      "0.057 N/mm²\n"
      " Bemessungswert der aufnehmbaren Zugkraft n╬\\zRd╬r = d╬\\w╬r" DOT
      "f╬\\x2d╬r = 9.94 kN/m  >  n╬\\zEd╬r\n"
      " Querschnittsausnutzung U╬\\n╬r = n╬\\zEd╬r/n╬\\zRd╬r = 0.201 ¾ 1  ê  ╬Hok\n"
      " Bemessungswert des aufnehmbaren Biegemoments m╬\\zRd╬r = f╬\\x2d╬r" DOT
      "d╬\\w╬r╬/2╬r/6 = 0.29 kNm/m  >  m╬\\zEd╬r\n"
      " Querschnittsausnutzung U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r = 0.690 ¾ 1  ê  ╬Hok\n"
      " Zug und Biegezug: U = (n╬\\zEd╬r/d╬\\w╬r+6" DOT
      "m╬\\zEd╬r/d╬\\w╬r╬/2╬r)/f╬\\x2d╬r = U╬\\n╬r+U╬\\mz╬r = 0.891 ¾ 1  ê  ╬Hok\n";
  EXPECT_EQ(Block(kDinHeading), expected);
  EXPECT_NEAR(R().plate_f_x2d, 0.0568230, 1e-6);
  EXPECT_NEAR(R().plate_u_n, 0.201127, 1e-6);
  EXPECT_NEAR(R().plate_u_mz, 0.689577, 1e-6);
  EXPECT_NEAR(R().plate_u_n_mz, 0.201127 + 0.689577, 1e-6);
  EXPECT_EQ(R().plate_u_mx, 0.0);
  EXPECT_STREQ(R().plate_bending_remark, "ok");
}

// DIN 1053-100 limits the edge stress of tension and moment together:
// U = (n / d + 6 m / d²) / f_x2d = U_n + U_mz. The wall of the test above
// (f_x2d = 0.0568230, d 0.175 m: n_zRd 9.9440 kN/m, m_zRd 0.290030 kNm/m).
// n 3.8, m 0.186: U_n 0.38214, U_mz 0.64131, each "ok", together 1.02345.
TEST_F(Plate_Bending_Test, Din_Tension_And_Moment_Together) {
  struct Row {
    double n, m;
    double u_n, u_mz, u;  // 0: not verified
    int failed;
    const char* remark;
  } rows[] = {
      {3.8, 0.186, 0.382139, 0.641313, 1.023452, 1, "U╬\\n+mz╬r>1"},
      {2.0, 0.2, 0.201127, 0.689577, 0.890704, 0, "ok"},
      // A single value above 1 is kept as computed (it never decides alone):
      // U_n = 12 / 9.94398 = 1.20676, U_mz = 0.1 / 0.290033 = 0.34479.
      {12.0, 0.1, 1.206761, 0.344789, 1.551549, 1, "U╬\\n+mz╬r>1"},
      // Either alone: no interaction.
      {3.8, 0.0, 0.382139, 0.0, 0.0, 0, "ok"},
      {0.0, 0.186, 0.0, 0.641313, 0.0, 0, "ok"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.n + row.m);
    Din_Overlap_Wall();
    m->tension_force_z = row.n;
    m->moment_z = row.m;
    m->uls_count = 0;
    Add_Point(0, -30.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(R().plate_u_n, row.u_n, 1e-5);
    EXPECT_NEAR(R().plate_u_mz, row.u_mz, 1e-5);
    EXPECT_NEAR(R().plate_u_n_mz, row.u, 1e-5);
    EXPECT_NEAR(R().u_max, std::fmax(row.u, std::fmax(row.u_n, row.u_mz)), 1e-5);
    EXPECT_EQ((R().status_flags & STATUS_FAILED) != 0, row.failed != 0);
    EXPECT_STREQ(R().plate_bending_remark, row.remark);
    EXPECT_EQ(log.find(" ╬HAlle Nachweise konnten erfolgreich durchgeführt werden.") == std::string::npos,
              row.failed != 0);
  }
  // The singles of the failing row are shown "ok", the interaction fails.
  Use_Din();
  m->tension_force_z = 3.8;
  m->moment_z = 0.186;
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kDinHeading);
  EXPECT_NE(block.find("U╬\\n╬r = n╬\\zEd╬r/n╬\\zRd╬r = 0.382 ¾ 1  ê  ╬Hok\n"), std::string::npos) << block;
  EXPECT_NE(block.find("U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r = 0.641 ¾ 1  ê  ╬Hok\n"), std::string::npos) << block;
  EXPECT_NE(block.find("= U╬\\n╬r+U╬\\mz╬r = 1.023 > 1  ê  ╬HFehler !!\n"), std::string::npos) << block;
  EXPECT_NEAR(Compute_Edge_Tensile_Stress(3.8, -0.186, 0.175) / 0.0568230, 1.023452, 1e-5);
}

// Eurocode: flexure and arching are alternatives; each direction holds when
// either does and takes the smaller utilisation (remark, u_max). The wall of
// Ec_Wall under m_zEd alone, n 32 kN/m (s = 0.1333): m_zRd = f_xk2 / 1.5
// 0.24² / 6 1000; horizontal arching q = 4.0 (0.24 / l_w)², m_bRd = q 0.24² /
// 6 1000, possible only for l_w / d up to 20.
TEST_F(Plate_Bending_Test, Arching_Is_An_Alternative_To_Flexure) {
  struct Row {
    const char* name;
    double l_w, f_xk2, m_z;
    double u_mz, u_b, u;
    const char* remark;
  } rows[] = {
      // Flexure passes, the arch is weak: 0.586 against 10.851.
      {"flexure carries", 4.0, 0.4, 1.5, 0.5859375, 10.850694, 0.5859375, "ok"},
      // Flexure fails (1.5625), the short arch carries: m_bRd 2.21184.
      {"arch carries", 1.0, 0.15, 1.5, 1.5625, 0.678168, 0.678168, "ok"},
      // Both fail: the smaller, the arch's 1.356, names the failure.
      {"both fail", 1.0, 0.15, 3.0, 3.125, 1.356337, 1.356337, "U╬\\b╬r>1"},
      // l_w / d = 25: no arch (U_b 10); flexure decides either way.
      {"no arch, flexure fails", 6.0, 0.15, 1.5, 1.5625, 10.0, 1.5625, "U╬\\mz╬r>1"},
      {"no arch, flexure passes", 6.0, 0.4, 1.5, 0.5859375, 10.0, 0.5859375, "ok"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Ec_Wall();
    Use_Free_Strengths(6.0, 0.3, 0.2, 0.1, row.f_xk2);
    m->length = row.l_w;
    m->moment_x = 0.0;
    m->moment_z = row.m_z;
    m->uls_count = 0;
    Add_Point(0, -32.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_NEAR(R().plate_u_mz, row.u_mz, 1e-6);
    EXPECT_NEAR(R().plate_u_b_horizontal, row.u_b, 1e-6);
    EXPECT_NEAR(R().u_max, row.u, 1e-6);
    EXPECT_STREQ(R().plate_bending_remark, row.remark);
    const bool failed = row.u > 1.001;
    EXPECT_EQ((R().status_flags & STATUS_FAILED) != 0, failed);
    EXPECT_EQ(log.find(" ╬HAlle Nachweise konnten erfolgreich durchgeführt werden.") == std::string::npos, failed);
    // Both values stay in the log, the direction's result follows them.
    std::string block = Block(kEcHeading);
    EXPECT_NE(block.find(" Querschnittsausnutzung U╬\\mz╬r = "), std::string::npos);
    EXPECT_NE(block.find(" Biegung oder Bogentragwirkung: U = min(U╬\\mz╬r,U╬\\b╬r) = " +
                         std::string(Format_Short_Text("%.3lf", row.u))),
              std::string::npos)
        << block;
  }
}

// The vertical stress of check 7 is the mean over the whole section,
// N_Ed / (d l_w): the eccentricity of the vertical load changes no strength,
// so U stays as the moment of the point grows (it fell with the compressed
// zone before). U rises with the horizontal load. Eurocode wall of Ec_Wall
// (m_xEd 0.25, m_zEd 1.5, n 32 kN/m: U_mx 0.167 by flexure, U_mz 0.586);
// DIN overlap wall (n_zEd 2, m_zEd 0.2, n 30 kN/m: interaction 0.891).
TEST_F(Plate_Bending_Test, Utilisation_Does_Not_Fall_As_The_Vertical_Eccentricity_Grows) {
  for (int din = 0; din <= 1; ++din) {
    SCOPED_TRACE(din ? "DIN" : "Eurocode");
    double n = din ? -30.0 : -32.0;
    double first = 0.0, previous = 0.0, first_single = 0.0;
    // e = m / n from 0 beyond d / 2.
    for (double m_perp = 0.0; m_perp <= 5.0; m_perp += 0.25) {
      if (din) {
        Din_Overlap_Wall();
        m->tension_force_z = 2.0;
        m->moment_z = 0.2;
        m->moment_x = 0.0;
      } else {
        Ec_Wall();
      }
      m->uls_count = 0;
      Add_Point(0, n, 0.0, 0.0, m_perp, 0.0);
      ASSERT_EQ(Run(), 0);
      double u = R().u_max;
      // The single value whose strength takes the stress: U_mz of the
      // overlap (DIN), U_mx of f_x1d (Eurocode).
      double single = din ? R().plate_u_mz : R().plate_u_mx;
      if (m_perp == 0.0) first = u, first_single = single;
      EXPECT_GE(u, previous - 1e-12) << m_perp;
      EXPECT_NEAR(u, first, 1e-12) << m_perp;
      EXPECT_NEAR(single, first_single, 1e-12) << m_perp;
      previous = u;
    }
    EXPECT_NEAR(first, din ? 0.890704 : 0.5859375, 1e-5);
    previous = 0.0;
    for (double load = 0.1; load <= 3.0; load += 0.1) {
      if (din) {
        Din_Overlap_Wall();
        m->tension_force_z = 2.0;
        m->moment_z = load * 0.2;
        m->moment_x = 0.0;
      } else {
        Ec_Wall();
        m->moment_z = load * 1.5;
        m->moment_x = load * 0.25;
      }
      m->uls_count = 0;
      Add_Point(0, n, 0.0, 0.0, 0.0, 0.0);
      ASSERT_EQ(Run(), 0);
      EXPECT_GE(R().u_max, previous - 1e-12) << load;
      previous = R().u_max;
    }
  }
}

// The stress that enhances f_x1d is at most 0.2 f_d (EN 1996-1-1 6.3.1(4));
// the arching prerequisite takes it uncapped. Ec_Wall with n 240 kN/m:
// s = 960 0.001 / (0.24 4) = 1.0 > 0.2 4.0 = 0.8; f_x1d = (0.1 + 0.8) / 1.5
// = 0.6, m_xRd = 0.6 0.0576 / 6 1000 = 5.76, U_mx = 0.25 / 5.76 = 0.0434.
TEST_F(Plate_Bending_Test, Vertical_Stress_Enhancing_Flexure_Is_Capped) {
  Ec_Wall();
  m->moment_z = 0.0;
  Add_Point(0, -240.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kEcHeading);
  EXPECT_NE(block.find(" Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = 1.00 N/mm²  >  0.2" DOT
                       "f╬\\d╬r  ê  ╠╬\\Dd╬r = 0.80 N/mm²\n"),
            std::string::npos)
      << block;
  EXPECT_NEAR(R().plate_f_x1d, 0.6, 1e-12);
  EXPECT_NEAR(R().plate_m_xRd, 5.76, 1e-9);
  EXPECT_NEAR(R().plate_u_mx, 0.25 / 5.76, 1e-9);
  EXPECT_NE(block.find("aus Vertikallast ╠╬\\Dd╬r = N╬\\Ed╬r/A = 1.00 N/mm²  >  0.1 N/mm²"), std::string::npos);
  EXPECT_NEAR(Compute_Mean_Compressive_Stress(960.0, 0.24, 4.0), 1.0, 1e-12);
  EXPECT_NEAR(Compute_Flexural_Compression_Limit(4.0), 0.8, 1e-12);
}

TEST_F(Plate_Bending_Test, Din_Without_Horizontal_Action) {
  Use_Din();
  Use_Free_Strengths(5.0, 0.5, 0.1);
  Set_Wall(1, 2.5, 3.0, 17.5, 0);
  o->check_flexural_tension = 1;
  Add_Point(0, -30.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Block(kDinHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " n╬\\zEd╬r = 0.00 kN/m  ¾  0 ?? \n"
            " m╬\\zEd╬r = 0.00 kNm/m  =  0 ?? \n"
            " m╬\\xEd╬r = 0.00 kNm/m  =  0 ?? \n");
  EXPECT_EQ(R().status_flags & STATUS_INCOMPLETE, STATUS_INCOMPLETE);
}

}  // namespace
