/*
 * Checks the text of the result summary, block by block and as a whole. No calculation runs: a
 * test writes design points into the model's lists and finished numbers into its results, calls a
 * writer and compares the output. Points and results belong together by index; the points' forces
 * and moments help decide which tables appear, while the printed numbers come from the results.
 * Writers must print stored values as they are and leave the status flags alone. Model, results
 * and flags persist through a test, so later steps build on what earlier ones left set.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "calc/calc_run.h"
#include "calc/listing_blocks.h"
#include "calc/listing_tables.h"
#include "listing_test_util.h"

namespace {

// r refers into the model owned by the base class. The base is constructed first and holds the
// model on the heap, so the reference is valid for the whole life of the fixture.
struct SummaryTest : Model_Fixture {
  Wall_Results& r = m.results;
  // The base must come first, because it initialises the model that the lines after it adjust.
  // Units differ: thickness is in cm, length and height are in m. with_information 1 selects the
  // plain title form; with 0 the titles carry a heading mark.
  void SetUp() override {
    Model_Fixture::SetUp();
    Reset_Wall_Results(&r);
    m.print_control.with_information = 1;
    m.thickness = 24;
    m.length = 1.0;
    m.height = 2.5;
  }
  // Accepts anything callable with a stream and a model, so one helper serves all block writers.
  // The model is passed as it is at the call.
  template <typename Block>
  std::string Block_Text(Block block) {
    return Capture([&](std::FILE* f) { block(f, &m); });
  }
  // The search resumes one character after each hit, so overlapping hits count as well. It serves
  // to show that a legend or frame occurs exactly as often as intended.
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// The frame around every block, and the gap between its parts. They are shared by the tests, so a
// change of the frame is made here and not in each expected text.
const std::string kBegin = "#SETFLAGS\n640\n#OLI reserveSpaceCM 3.5\n";
const std::string kEnd = "#SETFLAGS\n896\n";
const std::string kPos = "#OLI setYPositionCM 1 -0.5\n";
const std::string kCompressionNames =
    "1 1 -1 -1 3\n3.5 22.5 49.5\n"
    "           N╬\\Ed╬r     M╬\\Ed╬r   e╬\\o,u╬r  Ñ╬\\o,u╬r     N╬\\Rd╬r   U    Bemerkung\n";

TEST_F(SummaryTest, CompressionOfAWallInCompression) {
  m.uls_count = 2;
  // After the normal force come the in-plane moment and shear, then the perpendicular moment and
  // shear. Compression is negative in the points, but the results hold it as a positive number.
  // The single perpendicular moment of 2 makes the writer choose the perpendicular table.
  Point(m.uls_points, 0, 1, -100, 0, 0, 2, 0);
  Point(m.uls_points, 1, 2, -120, 0, 0, 0, 0);
  Point_Result& a = r.points[0];
  // The numbers fit together: 2 kNm / 100 kN = 0.02 m, printed as 2.00 cm, and 100 / 350.5 =
  // 0.285.
  a.compr_n_ed = 100, a.compr_m_ed_perp = 2, a.compr_e_perp = 0.02, a.compr_phi_perp = 0.83;
  a.compr_n_rd_perp = 350.5, a.compr_u_perp = 0.285;
  std::strcpy(a.compr_perp_remark, "ok");
  Point_Result& b = r.points[1];
  // The utilisation is rounded when printed: 120 / 380 = 0.3158 becomes 0.316. The moment is left
  // at 0, and the row must appear all the same.
  b.compr_n_ed = 120, b.compr_phi_perp = 0.9, b.compr_n_rd_perp = 380, b.compr_u_perp = 120 / 380.0;
  std::strcpy(b.compr_perp_remark, "ok");
  EXPECT_EQ(Block_Text(Print_Compression_Summary),
            kBegin +
                "#SHOWTABLE\n1 1 0\n Nachweis bei Druckbeanspruchung\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n"
                "#END_OF_TEXT\n" +
                kPos + "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene\n" + kCompressionNames +
                "           kN      kNm    cm            kN\n"
                "   1 K   100.00    2.00  2.00  0.83   350.50 0.285 ok\n"
                "   2 F   120.00    0.00  0.00  0.90   380.00 0.316 ok\n"
                "#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 3\n"
                "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e╬\\o,u╬r = M╬\\Ed╬r/N╬\\Ed╬r ‗ 0.05 d╬\\w╬r bzw. "
                "l╬\\w╬r;\n"
                "  Abminderungsfaktor Ñ╬\\o,u╬r;  aufnehmbare Normalkraft N╬\\Rd╬r;  Ausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r\n"
                "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten), M: Wandmitte (mittig)\n"
                "0 0 -1 -1\n#END_OF_TEXT\n" +
                kEnd);

  // Pure compression shows the perpendicular table, a squat section the
  // in-plane table with its own legend.
  m.uls_points[0].moment_perpendicular = 0;
  // With no moment left the shape of the section decides: 24 cm thickness against 1.0 m length
  // gives the perpendicular table.
  std::string text = Block_Text(Print_Compression_Summary);
  EXPECT_NE(text.find(" senkrecht zur Wandebene\n"), std::string::npos);
  EXPECT_EQ(text.find(" in Wandebene\n"), std::string::npos);
  // 150 cm is more than the length of 1.0 m, so the in-plane direction is now the thin one and its
  // table replaces the other.
  m.thickness = 150;
  text = Block_Text(Print_Compression_Summary);
  EXPECT_EQ(text.find(" senkrecht zur Wandebene\n"), std::string::npos);
  EXPECT_NE(text.find(" in Wandebene\n"), std::string::npos);
  EXPECT_NE(text.find("N╬\\Ed╬r ‗ 0.05 d╬\\w╬r;\n"), std::string::npos);

  // A pillar held at its ends shows both directions and, with oblique
  // bending, the table in two directions.
  m.thickness = 24;
  // Back to 24 cm first, so that the second direction comes from the pillar and its support and
  // not from the section's shape.
  m.element_type = 1;
  r.support_used = 1;
  o->oblique_bending = 1;
  text = Block_Text(Print_Compression_Summary);
  EXPECT_NE(text.find(" Biegung um die y-Achse\n"), std::string::npos);
  EXPECT_NE(text.find(" Biegung um die z-Achse\n"), std::string::npos);
  EXPECT_NE(text.find(" in zwei Richtungen\n1 1 -1 -1 3\n3.5 14.5 35.5\n"), std::string::npos);
  EXPECT_NE(text.find("  Abminderungsfaktor Ñ╬\\o,u╬r = Ñ╬\\o,us╬r╬/.╬rÑ╬\\o,up╬r\n"), std::string::npos);
  EXPECT_EQ(Count(text, "#SHOWTABLE\n0 0 3\n"), 1u);  // no second legend under the in-plane table
}

// The writer reports the missing values but leaves the verdict to the
// calculation, so that the summary and the detailed log end alike.
TEST_F(SummaryTest, NoValuesTableLeavesTheVerdict) {
  // The list of points is empty here: the title is still printed, and the table is replaced by a
  // sentence.
  EXPECT_EQ(Block_Text(Print_Compression_Summary),
            kBegin +
                "#SHOWTABLE\n1 1 0\n Nachweis bei Druckbeanspruchung\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n"
                "#END_OF_TEXT\n" +
                kPos + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬Hkeine Bemessungsgrößen vorhanden\n#END_OF_TEXT\n" + kEnd);
  EXPECT_FALSE(r.status_flags & STATUS_INCOMPLETE);  // the calculation's verdict, not the writer's

  // Without information the title is two second-level lines with the heading.
  r.status_flags = 0;
  m.print_control.with_information = 0;
  m.uls_count = 1;
  Point(m.uls_points, 0, 0, -50, 0, 0, 0, 0);
  // The list is no longer empty, but its point has a normal force alone. Without any shear force
  // the shear block must treat it like an empty list.
  const std::string text = Block_Text(Print_Shear_Summary);
  EXPECT_EQ(text.rfind(kBegin + "#SHOWTABLE\n0 2 0\n ╬HNachweis bei Schubbeanspruchung\n im Grenzzustand", 0), 0u);
  EXPECT_NE(text.find("keine Bemessungsgrößen vorhanden"), std::string::npos);
  EXPECT_FALSE(r.status_flags & STATUS_INCOMPLETE);
}

TEST_F(SummaryTest, CellsAndRemarks) {
  // Every cell is six characters wide with a leading blank, so columns stay aligned. Zero and a
  // tiny negative value both print as dashes, while -1 is a real value.
  EXPECT_STREQ(Utilisation_Cell(0.0), "  --- ");
  EXPECT_STREQ(Utilisation_Cell(-0.0009), "  --- ");
  EXPECT_STREQ(Utilisation_Cell(-1), " -1.00");
  EXPECT_STREQ(Utilisation_Cell(1.0), " 1.000");
  // A cell never touches the value before it: fewer decimals, then a blank.
  EXPECT_STREQ(Utilisation_Cell(10.0), " 10.00");
  // Decimals must be chosen after rounding: with three decimals 9.9996 would become 10.000 and
  // fill the cell without a blank, whereas 9.999 still fits.
  EXPECT_STREQ(Utilisation_Cell(9.9996), " 10.00");
  EXPECT_STREQ(Utilisation_Cell(9.999), " 9.999");
  EXPECT_STREQ(Utilisation_Cell(123.4), " 123.4");
  // An exact half is rounded to the even digit, hence 123456. The cell grows to seven characters
  // rather than cutting off digits.
  EXPECT_STREQ(Utilisation_Cell(123456.5), " 123456");  // wider than its field: whole
  // The longest case: a blank, the minus sign and 309 digits make 311 characters, so the cell's
  // buffer needs at least 312 bytes.
  EXPECT_EQ(std::strlen(Utilisation_Cell(-1.7e308)), 311u);
  // Positions 1, 2 and 3 are K, F and M; any number outside the table must give the dash and not
  // read past its end.
  EXPECT_STREQ(Position_Tag(7), "-");
  EXPECT_STREQ(Position_Tag(-1), "-");
  EXPECT_STREQ(Position_Tag(2), "F");

  m.uls_count = 1;
  Point(m.uls_points, 0, 3, -80, 0, 0, 1, 0);
  Point_Result& p = r.points[0];
  p.compr_n_ed = 80, p.compr_m_ed_perp = 1;
  // 99 characters and the terminator need 100 bytes in the result's remark field. The row must
  // carry the remark in full; shortening that field would make the strcpy below overrun it.
  const std::string remark(99, 'x');
  std::strcpy(p.compr_perp_remark, remark.c_str());
  const std::string text = Block_Text(Print_Compression_Summary);
  EXPECT_NE(text.find("   1 M    80.00    1.00  0.00  0.00     0.00  ---  " + remark + "\n"), std::string::npos);
}

TEST_F(SummaryTest, SinglePointsMode) {
  m.print_control.results_mode = 2;
  // These four bits select the blocks of the full summary. The later calls of a single block do
  // not go through this choice.
  r.check_flags = CHECK_COMPRESSION | CHECK_SHEAR | CHECK_BUCKLING | CHECK_COMBINED;
  m.uls_count = 4;
  // The positions are deliberately out of order: foot, none, head, middle. Grouping must therefore
  // reorder the rows, while each row keeps its number from the list.
  Point(m.uls_points, 0, 2, -10, 0, 0, 1, 1);
  Point(m.uls_points, 1, 0, -20, 0, 0, 1, 1);
  Point(m.uls_points, 2, 1, -30, 0, 0, 1, 1);
  Point(m.uls_points, 3, 3, -40, 0, 0, 1, 1);
  for (int i = 0; i < 4; ++i) {
    Point_Result& p = r.points[i];
    // The normal force identifies the point in the text: row 1 has 10, row 4 has 40.
    p.compr_n_ed = p.shear_n_ed = p.buckl_n_ed = p.comb_n_ed = 10.0 * (i + 1);
    p.compr_m_ed_perp = p.shear_v_ed_perp = 1;
  }
  // No group chosen: no compression and no shear; the checks at mid-height
  // show their title and an empty body.
  std::string text = Capture([&](std::FILE* f) { Print_Results_Summary(f, &m); });
  EXPECT_EQ(text.find("Druckbeanspruchung"), std::string::npos);
  EXPECT_EQ(text.find("Schubbeanspruchung"), std::string::npos);
  EXPECT_NE(text.find("Nachweis der Knicksicherheit in Wandmitte\n"), std::string::npos);
  EXPECT_NE(text.find("Knicken in Wandmitte\n im Grenzzustand der Tragfähigkeit\n1 1 -1 -1 3\n"), std::string::npos);
  // One empty body each for buckling and for the combined check; the other two blocks are missing
  // entirely.
  EXPECT_EQ(Count(text, "  --\n"), 2u);

  // The head alone: head points, then points without a position.
  m.print_control.at_head = 1;
  text = Block_Text(Print_Compression_Summary);
  EXPECT_NE(text.find(" Nachweis bei Druckbeanspruchung am Wandkopf\n"), std::string::npos);
  // The head point is third in the list and keeps the number 3. It must come before point 2, which
  // has no position and is printed with a dash.
  const size_t head = text.find("\n   3 K");
  const size_t none = text.find("\n   2 -");
  EXPECT_NE(head, std::string::npos);
  EXPECT_NE(none, std::string::npos);
  EXPECT_LT(head, none);
  EXPECT_EQ(text.find("\n   1 F"), std::string::npos);
  EXPECT_EQ(text.find("\n   4 M"), std::string::npos);

  // Every group: head, foot, middle, none; the shear rows of the foot and
  // middle groups carry two decimals of the thickness.
  m.print_control.at_foot = m.print_control.at_middle = 1;
  // The same thickness in both rows shows the difference in format: 0.2406 prints as 0.241 in the
  // head row and as 0.24 in the foot row.
  r.points[2].shear_thickness_perp = r.points[0].shear_thickness_perp = 0.2406;
  text = Block_Text(Print_Shear_Summary);
  EXPECT_NE(text.find(" Nachweis bei Schubbeanspruchung am Wandkopf, Wandfuß, in Wandmitte\n"), std::string::npos);
  const size_t k = text.find("\n   3 K"), f = text.find("\n   1 F"), mid = text.find("\n   4 M"),
               dash = text.find("\n   2 -");
  // The group order head, foot, middle, none gives the row numbers 3, 1, 4, 2.
  EXPECT_TRUE(k < f && f < mid && mid < dash) << text;
  EXPECT_NE(text.find("   3 K    30.00    0.00    1.00  0.00 0.241"), std::string::npos);
  EXPECT_NE(text.find("   1 F    10.00    0.00    1.00  0.00  0.24"), std::string::npos);
  // Buckling takes the middle and the points without a position.
  text = Block_Text(Print_Buckling_Summary);
  EXPECT_NE(text.find("\n   4 M    40.00"), std::string::npos);
  // Point 2 has no position, yet buckling labels it M, where compression and shear print a dash,
  // since this check is made at mid-height.
  EXPECT_NE(text.find("\n   2 M    20.00"), std::string::npos);
  EXPECT_EQ(text.find("\n   3 M"), std::string::npos);
  // A pillar's phrase.
  m.element_type = 1;
  EXPECT_STREQ(Position_Phrase(&m), " am Pfeilerkopf, Pfeilerfuß, in Pfeilermitte");
  m.print_control.at_head = m.print_control.at_foot = 0;
  EXPECT_STREQ(Position_Phrase(&m), " in Pfeilermitte");
}

TEST_F(SummaryTest, BucklingSlendernessAndShearRows) {
  m.uls_count = 2;
  Point(m.uls_points, 0, 0, -100, 0, 2, 0, 0);
  Point(m.uls_points, 1, 0, -100, 0, 0, 0, 3);
  // The slenderness flag replaces the whole buckling table with one sentence, even though the list
  // holds two points.
  r.status_flags = STATUS_SLENDERNESS | STATUS_FAILED;
  m.print_control.with_information = 0;
  EXPECT_EQ(Block_Text(Print_Buckling_Summary),
            kBegin +
                "#SHOWTABLE\n0 2 0\n ╬HNachweis der Knicksicherheit\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n"
                "#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬HSchlankheit ┼ überschritten  ê  Nachweis nicht zulässig\n"
                "#END_OF_TEXT\n" +
                kEnd);

  // A shear row is left out when its direction's shear force is 0.
  r.points[0].shear_n_ed = r.points[1].shear_n_ed = 100;
  // Point 1 has an in-plane shear force only and point 2 a perpendicular one only, so each table
  // must show exactly one of them. Points and results are filled alike.
  r.points[0].shear_v_ed_inplane = 2;
  r.points[1].shear_v_ed_perp = 3;
  const std::string text = Block_Text(Print_Shear_Summary);
  const size_t plate = text.find(" senkrecht zur Wandebene (Plattenschub)\n");
  const size_t disc = text.find(" in Wandebene (Scheibenschub)\n");
  // Both titles must exist before the text is cut, because substr throws when it starts at npos.
  ASSERT_NE(plate, std::string::npos);
  ASSERT_NE(disc, std::string::npos);
  // Cutting out the part between the titles is needed because row 1 legitimately appears further
  // down, in the in-plane table.
  const std::string plate_part = text.substr(plate, disc - plate);
  EXPECT_NE(plate_part.find("\n   2 -   100.00    0.00    3.00"), std::string::npos);
  EXPECT_EQ(plate_part.find("\n   1 -"), std::string::npos);
  EXPECT_NE(text.substr(disc).find("\n   1 -   100.00    0.00    2.00"), std::string::npos);
}

TEST_F(SummaryTest, PartialAreaPressure) {
  // A load alone is not enough: without a stored stress the block prints a sentence, and the
  // status must stay untouched.
  m.bearing_plate_load = 60;
  EXPECT_NE(Block_Text(Print_Partial_Area_Summary).find(" ╬HKeine Druckspannung vorhanden  ê  Nachweis nicht geführt\n"),
            std::string::npos);
  EXPECT_FALSE(r.status_flags & STATUS_INCOMPLETE);
  // Once a stress is stored the full block appears. The stored utilisation matches the stresses:
  // 1.5 / 3.1 = 0.484.
  r.part_sigma_1d = 1.5;
  r.part_alpha = 1.2;
  r.part_sigma_rd = 3.1;
  r.part_u = 0.484;
  std::strcpy(r.part_remark, "ok");
  EXPECT_EQ(Block_Text(Print_Partial_Area_Summary),
            kBegin +
                "#SHOWTABLE\n1 1 0\n Nachweis der Teilflächenpressung\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n"
                "#END_OF_TEXT\n" +
                kPos + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n  F╬\\1d╬r = 60.00 kN  ê  ╠╬\\1d╬r = 1.50 MN/m²\n#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 1\n  Bemessungslast F╬\\1d╬r;  Bemessungswert der Druckspannung ╠╬\\1d╬r = "
                "F╬\\1d╬r/A╬\\1╬r;  Fläche der Lagerplatte A╬\\1╬r\n0 0 -1 -1\n#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 22.5\n"
                "        ║    ╠╬\\Rd╬r   U    Bemerkung\n"
                "             MN/m²\n"
                "       1.20  3.10 0.484 ok\n"
                "#END_OF_TEXT\n"
                "#OLI setYPositionCM 4 0.0\n"
                "#OLI setMarginsCM 65537 -8.0 0.0\n" +
                kPos +
                "#SHOWTABLE\n0 0 1\n  Vergrößerungsfaktor ║;  aufnehmbare Druckspannung ╠╬\\Rd╬r;  Ausnutzung U = "
                "╠╬\\1d╬r/╠╬\\Rd╬r\n0 0 -1 -1\n#END_OF_TEXT\n" +
                kEnd);
}

TEST_F(SummaryTest, FlexuralTension) {
  // EN 1996 with only m_x: the m_x group alone, four legend lines (the last:
  // flexure or arching, the smaller decides).
  m.standard = 1;
  m.tension_force_z = 2;  // no tension force under EN 1996
  m.moment_x = 0.5;
  // The index counts from 0, the printed row number from 1, so this point appears as 2.
  r.plate_point_index = 1;
  // The eccentricity is 0.9 / 45 = 0.02 m, printed as 2.00 cm.
  r.plate_n_ed = 45, r.plate_m_ed = 0.9, r.plate_e = 0.02, r.plate_sigma_dd = 0.15;
  // The utilisation belongs to the moment set above: 0.5 / 0.75 = 0.667.
  r.plate_f_x1d = 0.13, r.plate_m_xRd = 0.75, r.plate_u_mx = 0.667;
  std::strcpy(r.plate_bending_remark, "ok");
  EXPECT_EQ(Block_Text(Print_Flexural_Tension_Summary),
            kBegin +
                "#SHOWTABLE\n1 1 0\n Nachweis bei Biegezugbeanspruchung\n im Grenzzustand der Tragfähigkeit\n"
                "0 0 -1 -1\n#END_OF_TEXT\n" +
                kPos + "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n m╬\\xEd╬r = 0.50 kNm/m\n#END_OF_TEXT\n" + kPos +
                "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n3.5 22.5 41.5 54.5 67.5 86.5\n"
                "           N╬\\Ed╬r     M╬\\Ed╬r    e    ╠╬\\Dd╬r   f╬\\x1d╬r   m╬\\xRd╬r  U╬\\mx╬r   Bemerkung\n"
                "           kN      kNm    cm   MN/m² MN/m²  kNm/m       \n"
                "   2      45.00    0.90  2.00  0.15  0.13   0.75 0.667  ok\n"
                "#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 4\n"
                "  maßgebende Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r;\n"
                "  Bemessungswert der zugehörigen Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A;  Querschnittsfläche "
                "A = d╬\\w╬r╬/.╬rl╬\\w╬r;  charakteristische Biegezugfestigkeit f╬\\xk2╬r;\n"
                "  Bemessungswert des Biegezugmoments (Bruchebene parallel zur Lagerfuge) m╬\\xRd╬r;  zugeh. "
                "Ausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r\n"
                "  Biegung oder Bogentragwirkung: maßgebend ist je Richtung die kleinere Ausnutzung\n"
                "0 0 -1 -1\n#END_OF_TEXT\n" +
                kEnd);

  // DIN with a tension force only: f_x2d, n_zRd and U_n.
  m.standard = 0;
  m.moment_x = 0;
  m.tension_force_z = 1.2;
  // 1.2 / 4.5 = 0.267. The values for m_x are still stored, but moment_x is 0, so their columns
  // must disappear.
  r.plate_f_x2d = 0.2, r.plate_n_zRd = 4.5, r.plate_u_n = 0.267;
  std::string text = Block_Text(Print_Flexural_Tension_Summary);
  EXPECT_NE(text.find(" Nachweis bei Zug- und Biegezugbeanspruchung\n"), std::string::npos);
  EXPECT_NE(text.find("\n n╬\\zEd╬r = 1.20 kN/m\n"), std::string::npos);
  EXPECT_NE(text.find("  ╠╬\\Dd╬r   f╬\\x2d╬r    n╬\\zRd╬r  U╬\\n╬r   Bemerkung\n"), std::string::npos);
  EXPECT_NE(text.find("   MN/m² MN/m²   kN/m       \n"), std::string::npos);
  EXPECT_NE(text.find("   2      45.00    0.90  2.00  0.15  0.20    4.50 0.267 ok\n"), std::string::npos);
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 3\n"), std::string::npos);
  // DIN with tension and m_z: the interaction that decides gets its own
  // column after U_mz, the single values stand as computed.
  m.moment_z = 0.2;
  // plate_u_n no longer matches 1.2 / 4.5, which shows that stored values are printed without
  // being recomputed. The interaction is the sum 1.25 + 0.69 = 1.94.
  r.plate_m_zRd = 0.29, r.plate_u_mz = 0.69, r.plate_u_n = 1.25, r.plate_u_n_mz = 1.94;
  std::strcpy(r.plate_bending_remark, "U╬\\n+mz╬r>1");
  text = Block_Text(Print_Flexural_Tension_Summary);
  EXPECT_NE(text.find("    n╬\\zRd╬r  U╬\\n╬r     m╬\\zRd╬r  U╬\\mz╬r  U╬\\n+mz╬r  Bemerkung\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("   MN/m² MN/m²   kN/m         kNm/m             \n"), std::string::npos) << text;
  EXPECT_NE(text.find(" 0.20    4.50 1.250   0.29 0.690  1.940 U╬\\n+mz╬r>1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 5\n"), std::string::npos);
  EXPECT_NE(text.find("  Zug und Biegezug zusammen (maßgebend): Ausnutzung U╬\\n+mz╬r = U╬\\n╬r + U╬\\mz╬r\n"),
            std::string::npos);
  // All loads, EN: the arching pair follows m_zRd; the loads joined by ", ".
  m.standard = 1;
  // A negative moment keeps its sign in the load line, and only a moment of exactly 0 drops out of
  // the line.
  m.moment_z = -0.3;
  m.moment_x = 0.5;
  std::strcpy(r.plate_bending_remark, "ok");
  text = Block_Text(Print_Flexural_Tension_Summary);
  EXPECT_NE(text.find("\n m╬\\zEd╬r = -0.30 kNm/m,  m╬\\xEd╬r = 0.50 kNm/m\n"), std::string::npos);
  EXPECT_NE(text.find("    m╬\\zRd╬r  U╬\\mz╬r    m╬\\bRd╬r  U╬\\b╬r    f╬\\x1d╬r"), std::string::npos);
  // tension_force_z and the stored interaction of 1.94 are still there; under EN 1996 neither may
  // bring the extra column back.
  EXPECT_EQ(text.find("U╬\\n+mz╬r"), std::string::npos);
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 6\n"), std::string::npos);
  // No load at all.
  m.moment_z = m.moment_x = 0;
  // Cleared so that the check below sees only what this call does. The tension force of 1.2
  // remains, but under EN 1996 it does not count as a load.
  r.status_flags = 0;
  text = Block_Text(Print_Flexural_Tension_Summary);
  EXPECT_NE(text.find(" ╬HKeine Biegezugbelastung vorhanden\n"), std::string::npos);
  EXPECT_FALSE(r.status_flags & STATUS_INCOMPLETE);
}

TEST_F(SummaryTest, AccidentalActions) {
  // 17.5 cm is printed as 175 mm and sits exactly on the limit, so the text must show the sign
  // that includes equality.
  m.thickness = 17.5;
  // The values of support_used seen in these tests are 0 for free-standing, 1 for held on two
  // sides and 2 for held on three sides.
  r.support_used = 2;
  r.slenderness = 15.2;
  r.length_used = 1.8;
  r.accidental_required_slenderness = 12.3;
  // The flags carry the verdict: the conditions are met and the check is required. The numbers
  // agree, as 15.2 is above the required 12.3.
  r.status_flags = STATUS_ACCIDENTAL_MADE | STATUS_ACCIDENTAL_LOAD;
  EXPECT_EQ(Block_Text(Print_Accidental_Summary),
            kBegin +
                "#SHOWTABLE\n1 0 0\n Außergewöhnliche Einwirkungen auf Wände\n0 0 -1 -1\n"
                " Voraussetzungen:\n"
                " dreiseitig gehaltene Wand  ê  nicht zweiseitig gehalten !\n"
                " d╬\\w╬r = 175 mm  ¾  175 mm,  ┼ = h╬\\k╬r/d╬\\w╬r = 15.2  >  12,  l╬\\w╬r = 1.800 m  <  2 m\n"
                " Voraussetzungen erfüllt  ê  Überprüfung:\n"
                " ┼ = 15.2  >  erf ┼ = 12.3  ê  ╬HNachweis erforderlich !!\n"
                "#END_OF_TEXT\n" +
                kEnd);
  r.support_used = 1;
  // With the flags cleared the conditions must be reported as not met, although thickness,
  // slenderness and length are unchanged.
  r.status_flags = 0;
  m.print_control.with_information = 0;
  const std::string text = Block_Text(Print_Accidental_Summary);
  EXPECT_NE(text.find("#SHOWTABLE\n0 1 0\n ╬HAußergewöhnliche"), std::string::npos);
  EXPECT_NE(text.find(" zweiseitig gehaltene Wand\n"), std::string::npos);
  EXPECT_NE(text.find(" Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n#END_OF_TEXT\n"),
            std::string::npos);
}

TEST_F(SummaryTest, BasementWall) {
  const std::string title =
      "#SHOWTABLE\n1 1 1\n Kellerwände ohne Nachweis auf Erddruck\n im Grenzzustand der Tragfähigkeit\n"
      " senkrecht zur Wandebene\n0 0 -1 -1\n";
  // Not permitted: the reasons, nothing else.
  r.status_flags = STATUS_BASEMENT_NOT_PERMITTED | STATUS_FAILED;
  r.support_used = 0;
  m.height = 2.8;
  m.thickness = 30;
  // The fill is higher than the wall of 2.8 m, which gives the last of the reasons. Each reason
  // gets its own line, so several can stand together.
  o->fill_height = 3.0;
  EXPECT_EQ(Block_Text(Print_Basement_Wall_Summary),
            kBegin + title +
                " freistehende Wand  ê  Nachweis nicht zulässig \n"
                " lichte Höhe der Kellerwand h╬\\w╬r > 2.60 m  ê  Nachweis nicht zulässig \n"
                " Wanddicke d╬\\w╬r > 240 mm  ê  Nachweis nicht zulässig \n"
                " Anschütthöhe h╬\\A╬r > h╬\\w╬r  ê  Nachweis nicht zulässig \n"
                "#END_OF_TEXT\n" +
                kEnd);
  // The German annex measures the fill against 1.15 h.
  m.standard = 1;
  Set_Variant(1);
  // The limit is 1.15 * 2.5 = 2.875 m, which the fill of 3.0 m exceeds. Measured against the
  // height of 2.8 m it would be 3.22 m and the reason would not appear, so the value set here
  // matters.
  r.effective_height = 2.5;
  EXPECT_NE(Block_Text(Print_Basement_Wall_Summary).find(" Anschütthöhe h╬\\A╬r > 1.15╬/.╬rh╬\\w╬r  ê  "),
            std::string::npos);

  // DIN: the arch model holds, the utilisation follows.
  m.standard = 0;
  // The not-permitted flag must go, or the block would end after the reasons and never reach the
  // numbers.
  r.status_flags = 0;
  r.support_used = 1;
  r.basement_n_ed_inf = 40, r.basement_e_inf = 0.01, r.basement_n_ed_sup = 60, r.basement_e_sup = 0.02;
  std::strcpy(r.basement_remark_inf, "ok");
  // The stored ratios follow from the forces: 40 / 35 = 1.143 for the lower one against the limit,
  // and 60 / 300 = 0.2 for the upper one. Remarks left empty explain the blanks at the line ends.
  r.basement_n_lim = 35, r.basement_two_way_factor = 1, r.basement_n_rd = 300, r.basement_t_inf = 1.143, r.basement_u = 0.2;
  EXPECT_EQ(Block_Text(Print_Basement_Wall_Summary),
            kBegin + title +
                " N╬\\1,Ed,inf╬r = 40.00 kN,  e╬\\inf╬r = 1.00 cm ok\n"
                " N╬\\1,Ed,sup╬r = 60.00 kN,  e╬\\sup╬r = 2.00 cm \n"
                "#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                " Nachweis nach Gln. (39) und (40) in halber Anschütthöhe:\n"
                " Grenzwert der Normalkraft N╬\\1,lim,d╬r = 35.00 kN \n"
                " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 300.00 kN \n"
                " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,Rd╬r = 1.143 ‗ 1  ê  ok\n"
                " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = 0.200 ¾ 1  ê  ok\n"
                "#END_OF_TEXT\n" +
                kEnd);
  // The limit carries the factor of the two-way load transfer.
  r.basement_two_way_factor = 0.75;
  // Printed is the product 97.6 * 0.75 = 73.20, not the stored limit.
  r.basement_n_lim = 97.6;
  EXPECT_NE(Block_Text(Print_Basement_Wall_Summary).find(" N╬\\1,lim,d╬r = 73.20 kN \n"), std::string::npos);
  r.basement_n_lim = 35;
  // The arch model fails: the block ends after the condition.
  r.basement_t_inf = 0.8;
  std::string text = Block_Text(Print_Basement_Wall_Summary);
  EXPECT_NE(text.find("= 0.800 < 1  ê  nicht erfüllt\n#END_OF_TEXT\n" + kEnd), std::string::npos);
  EXPECT_EQ(text.find("Querschnittsausnutzung"), std::string::npos);
  // General Eurocode rules.
  m.standard = 1;
  Set_Variant(0);
  r.basement_t_inf = 0.8;
  // Above 1, so that both conditions fail. Unlike DIN, the general rules print the second line
  // even after the first has failed.
  r.basement_u = 1.2;
  text = Block_Text(Print_Basement_Wall_Summary);
  // The two-way factor is still 0.75, but the general rules print the limit as stored, 35.00.
  EXPECT_NE(text.find(" Nachweis in halber Anschütthöhe:\n N╬\\Rd,min╬r = 35.00 kN,  N╬\\Rd,max╬r = 300.00 kN \n"
                      " N╬\\Ed,inf╬r/N╬\\Rd,min╬r = 0.800 < 1  ê  Nachweis nicht erfüllt\n"
                      " U = N╬\\Ed,sup╬r/N╬\\Rd,max╬r = 1.200 > 1  ê  Nachweis nicht erfüllt\n"),
            std::string::npos);
  // No forces: the no-values table.
  r.basement_n_ed_inf = r.basement_n_ed_sup = 0;
  EXPECT_NE(Block_Text(Print_Basement_Wall_Summary).find("keine Bemessungsgrößen vorhanden"), std::string::npos);
}

TEST_F(SummaryTest, WindMinimumLoad) {
  m.print_control.with_information = 0;
  std::string text = Block_Text(Print_Wind_Minimum_Load_Summary);
  // No result is stored yet, so the title is followed by a sentence that the check was not made.
  EXPECT_EQ(text, kBegin +
                      "#SHOWTABLE\n0 2 1\n ╬HMindestauflast bei windbeanspruchten Außenwänden\n im Grenzzustand der "
                      "Tragfähigkeit\n senkrecht zur Wandebene\n0 0 -1 -1\n ╬HNachweis wurde nicht geführt\n"
                      "#END_OF_TEXT\n" +
                      kEnd);
  EXPECT_FALSE(r.status_flags & STATUS_INCOMPLETE);
  // The depth is held in m and printed as 17.5 cm. The ratio is 20 / 25 = 0.8, and here a value
  // below 1 fails, because the load present must reach the load required.
  r.wind_bearing_depth = 0.175, r.wind_n_hm_ed = 20, r.wind_n_hm_rd = 25, r.wind_ratio = 0.8;
  text = Block_Text(Print_Wind_Minimum_Load_Summary);
  EXPECT_NE(text.find("0 0 -1 -1\n"
                      " Deckenauflagertiefe a = 17.5 cm\n"
                      " Bemessungswert der minimalen Auflast N╬\\hm,Ed╬r = 20.00 kN\n"
                      " Bemessungswert der erforderlichen Auflast N╬\\hm,Rd╬r = 25.00 kN \n"
                      " N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = 0.800 < 1  ê  Nachweis nicht erfüllt\n#END_OF_TEXT\n"),
            std::string::npos);
}

TEST_F(SummaryTest, EccentricityLimitSideBySide) {
  m.standard = 1;
  Set_Variant(1);
  // Under EN 1996 with the German annex the perpendicular direction reads the rare list and the
  // in-plane direction the frequent one. Each list gets one point with a moment in its own
  // direction.
  m.sls_rare_count = 1;
  Point(m.sls_rare_points, 0, 1, -50, 0, 0, 1.5, 0);
  m.sls_frequent_count = 1;
  Point(m.sls_frequent_points, 0, 2, -40, 2, 0, 0, 0);
  // One result record serves both directions, although its two halves belong to points from
  // different lists that share index 0.
  Ecc_Limit_Result& e = r.ecc_limit[0];
  e.ecc_n_k_perp = 50, e.ecc_m_k_perp = 1.5, e.ecc_e_perp = 0.03;
  // 2 / 40 = 0.05 is printed in m with three decimals, while the perpendicular 1.5 / 50 = 0.03 is
  // printed as 3.00 cm.
  e.ecc_n_k_inplane = 40, e.ecc_m_k_inplane = 2, e.ecc_e_inplane = 0.05;
  std::strcpy(e.ecc_perp_remark, "e¾d╬\\w╬r/6");
  const std::string text = Block_Text(Print_Eccentricity_Limit_Summary);
  // For two tables side by side the writer stores the vertical position, prints the left table
  // with its legend, returns to the stored position and shifts the margin by 8 cm. The shift must
  // be undone at the end, or the following blocks would be displaced.
  EXPECT_EQ(text,
            kBegin +
                "#SHOWTABLE\n1 1 0\n Begrenzung der planmäßigen Exzentrizitäten\n im Grenzzustand der "
                "Gebrauchstauglichkeit\n0 0 -1 -1\n#END_OF_TEXT\n" +
                kPos +
                "#OLI storeYPosition 6\n"
                "#SHOWTABLE\n0 0 1\n senkrecht zur Wandebene (seltene Bemessungssituation)\n"
                "1 1 -1 -1 3\n3.5 22.5 28.5\n"
                "           N╬\\k╬r      M╬\\k╬r     e╬\\k╬r  Bemerkung\n"
                "           kN      kNm    cm     \n"
                "   1 K    50.00    1.50  3.00 e¾d╬\\w╬r/6\n"
                "#END_OF_TEXT\n" +
                kPos +
                "#SHOWTABLE\n0 0 2\n"
                "  Bemessungsgrößen N╬\\k╬r, M╬\\k╬r;  planmäßige Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r\n"
                "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten)\n"
                "0 0 -1 -1\n#END_OF_TEXT\n"
                "#OLI restoreYPosition 6\n"
                "#OLI setMarginsCM 65537 8.0 0.0\n"
                "#SHOWTABLE\n0 0 1\n in Wandebene (häufige Bemessungssituation)\n"
                "1 1 -1 -1 3\n3.5 22.5 28.5\n"
                "           N╬\\k╬r      M╬\\k╬r     e╬\\k╬r  Bemerkung\n"
                "           kN      kNm    m      \n"
                "   1 F    40.00    2.00 0.050 \n"
                "#END_OF_TEXT\n"
                "#OLI setYPositionCM 4 0.0\n"
                "#OLI setMarginsCM 65537 -8.0 0.0\n" +
                kEnd);
  // DIN: both directions from the rare list, the combination in the title.
  m.standard = 0;
  // The frequent list still holds an in-plane moment of 2. Under DIN it must not be read, so no
  // in-plane table may appear.
  m.sls_rare_points[0].moment_in_plane = 0;
  const std::string din = Block_Text(Print_Eccentricity_Limit_Summary);
  EXPECT_NE(din.find(" im Grenzzustand der Gebrauchstauglichkeit ╬r╬Sfür die seltene (charakteristische) "
                     "Bemessungssituation\n"),
            std::string::npos);
  EXPECT_EQ(din.find(" in Wandebene"), std::string::npos);  // no in-plane moment in the rare list
}

TEST_F(SummaryTest, EdgeStrain) {
  // A wall whose list has only perpendicular moments: no values.
  m.sls_rare_count = 1;
  Point(m.sls_rare_points, 0, 0, -50, 0, 0, 1.5, 0);
  // For a wall this check looks at bending in the wall plane, so a point with a perpendicular
  // moment alone counts as no value.
  EXPECT_NE(Block_Text(Print_Edge_Strain_Summary).find("keine Bemessungsgrößen vorhanden"), std::string::npos);
  // An in-plane moment: the in-plane table and the legend.
  m.sls_rare_points[0].moment_in_plane = 4;
  Edge_Strain_Result& e = r.edge_strain[0];
  e.edge_n_ed = 50, e.edge_m_ed_inplane = 4, e.edge_e_inplane = 0.08, e.edge_sigma_inplane = 0.31;
  // Strains are stored as plain ratios and printed times 1000: 0.00012 becomes 0.120. A strain of
  // 0 prints as dashes.
  e.edge_eps_d_inplane = 0.00012, e.edge_eps_z_inplane = 0, e.edge_eps_r_inplane = 0.0001;
  std::strcpy(e.edge_inplane_remark, "ok");
  const std::string text = Block_Text(Print_Edge_Strain_Summary);
  EXPECT_NE(text.find(kPos +
                      "#SHOWTABLE\n0 0 1\n in Wandebene\n1 1 -1 -1 3\n3.5 22.5 54.5\n"
                      "           N╬\\Ed╬r     M╬\\Ed╬r    e       ╠╬\\D╬r    ¥╬\\D╬r    ¥╬\\Z╬r    ¥╬\\R╬r  Bemerkung\n"
                      "           kN      kNm    m     MN/m²   ë     ë     ë\n"
                      "   1 -    50.00    4.00 0.080    0.31 0.120  ---  0.100 ok\n"
                      "#END_OF_TEXT\n" +
                      kPos + "#SHOWTABLE\n0 0 3\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" im Grenzzustand der Gebrauchstauglichkeit ╬r╬Sfür die seltene (charakteristische) "),
            std::string::npos);
  // A pillar in pure compression shows both directions.
  m.element_type = 1;
  // No moment remains to pick a direction; a pillar then shows both tables, with one common
  // legend.
  m.sls_rare_points[0].moment_in_plane = m.sls_rare_points[0].moment_perpendicular = 0;
  const std::string pillar = Block_Text(Print_Edge_Strain_Summary);
  EXPECT_NE(pillar.find(" Biegung um die y-Achse\n"), std::string::npos);
  EXPECT_NE(pillar.find(" Biegung um die z-Achse\n"), std::string::npos);
  EXPECT_EQ(Count(pillar, "#SHOWTABLE\n0 0 3\n"), 1u);
  // The frequent combination reads the frequent list (empty here).
  o->edge_strain_combination = 1;
  // The frequent list is empty, so the search covers just the title, which must name the other
  // combination.
  EXPECT_NE(Block_Text(Print_Edge_Strain_Summary).find("für die häufige Bemessungssituation\n0 0 -1 -1\n"),
            std::string::npos);
}

TEST_F(SummaryTest, FrameOrderAndBounds) {
  // The captured stream is ignored and a null one passed instead: the call must return without
  // writing anything.
  EXPECT_EQ(Capture([&](std::FILE*) { Print_Results_Summary(nullptr, &m); }), "");
  // Sets the eleven lowest bits, matching the eleven check titles that follow "Voraussetzungen" in
  // the list below.
  r.check_flags = 0x7FF;
  // The writer has to limit the count to the size of the list before it reads any points.
  m.uls_count = 300;  // more than the list holds
  const std::string text = Capture([&](std::FILE* f) { Print_Results_Summary(f, &m); });
  EXPECT_EQ(text.rfind("#OLI setMarginsCM 1 0.0 0.0\n#SETFLAGS\n896\n#OLI setLayout 4113\n", 0), 0u);
  const std::vector<std::string> order = {
      "Voraussetzungen\n",
      "Nachweis bei Druckbeanspruchung",
      "Nachweis der Knicksicherheit",
      "Nachweis bei kombinierter Beanspruchung",
      "Nachweis bei Schubbeanspruchung",
      "Nachweis der Teilflächenpressung",
      "Nachweis bei Zug- und Biegezugbeanspruchung",
      "Außergewöhnliche Einwirkungen",
      "Kellerwände ohne Nachweis",
      "Mindestauflast bei windbeanspruchten",
      "Begrenzung der planmäßigen Exzentrizitäten",
      "Nachweis der zulässigen Randdehnung",
  };
  size_t at = 0;
  for (const std::string& title : order) {
    // Each search starts at the previous hit, so a title that exists but stands too early is not
    // found. This checks the order as well as the presence.
    const size_t found = text.find(title, at);
    ASSERT_NE(found, std::string::npos) << title;
    at = found;
  }
  // Each table opened must also be closed, whatever mix of full, empty and skipped parts the
  // blocks produce.
  EXPECT_EQ(Count(text, "#SHOWTABLE"), Count(text, "#END_OF_TEXT"));
}

}  // namespace
