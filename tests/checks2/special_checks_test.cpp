// Checks 8 to 10: accidental actions on walls (DIN), the simplified basement
// wall and the wind minimum load. Expected values are worked out by hand from
// DIN 1053-100 and EN 1996-3 / DIN EN 1996-3/NA.
#include <cstring>

#include "calc/special_checks.h"
#include "checks2_fixture.h"

namespace {

const char* const kAccidentalHeading = " ╬H╬NAußergewöhnliche Einwirkungen auf Wände╬r\n";
const char* const kBasementHeading =
    " ╬H╬NVereinfachter Nachweis für Kellerwände mit horizontalem Erddruck\n";
const char* const kWindHeading =
    " ╬H╬NVereinfachter Nachweis der Mindestauflast für windbeanspruchte Außenwände\n";

class Special_Checks_Test : public Checks_Test {
 protected:
  // A basement wall held on three sides: h_w 2.5 m, l_w 3.75 m, d_w 36.5 cm,
  // loads per metre, free f_k 6 (f_d = 0.85 6 / 1.5 = 3.4), a bearing plate
  // 20 x 20 cm under 150 kN, backfill 19 kN/m³ up to 2.0 m, wind 0.8 kN/m²,
  // slab bearing 20 cm.
  void Basement_Wall() {
    Use_Din();
    Use_Free_Strengths(6.0, 0.2, 0.1);
    Set_Wall(2, 2.5, 3.75, 36.5, 0);
    m->bearing_plate_load = 150.0;
    o->plate_length = 20.0;
    o->plate_width = 20.0;
    o->check_basement_wall = 1;
    o->backfill_weight = 19.0;
    o->fill_height = 2.0;
    o->k_gh = 0.39;
    o->check_wind_minimum_load = 1;
    o->wind_load = 0.8;
    o->slab_bearing_depth = 20.0;
  }
  // Top points (also without position) carry the wall head load.
  void Add_Basement_Points(double second_head_force) {
    Add_Point(1, -60.0, 0.0, 0.0, 1.0, 0.0);
    Add_Point(3, -75.0, 0.0, 0.0, 2.0, 0.0);
    Add_Point(2, -90.0, 0.0, 0.0, 0.5, 0.0);
    Add_Point(3, -110.0, 0.0, 0.0, 3.0, 0.0);
    Add_Point(1, second_head_force, 0.0, 0.0, 0.0, 0.0);
  }
};

TEST_F(Special_Checks_Test, Din_Basement_Wall_And_Wind_Minimum_Load) {
  Basement_Wall();
  Add_Basement_Points(-80.0);
  ASSERT_EQ(Run(), 0);
  // Backfill given: the middle points 2 and 4. N_inf = 75 3.75 = 281.25 kN
  // (e = 2/75 = 26.7 mm), N_sup = 110 3.75 = 412.50 kN (e = 3/110 = 27.3 mm).
  // k = 0.5 3.75 / 2.5 = 0.75; N_lim = 19 2.5 3.75 2.0² / (20 0.365) = 97.60,
  // k N_lim = 73.20; t = 281.25 / 73.20 = 3.842.
  // N_1,Rd = 0.33 3.4 0.365 3.75 1000 = 1535.74 kN; U = 412.5 / 1535.74 = 0.269.
  EXPECT_EQ(Block(kBasementHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = -n╬\\Ed,inf╬r" DOT
            "l╬\\w╬r = 281.25 kN \n"
            " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = -n╬\\Ed,sup╬r" DOT
            "l╬\\w╬r = 412.50 kN \n"
            " Ausmitte e╬\\inf╬r = M╬\\Ed,inf╬r/N╬\\Ed,inf╬r = 26.7 mm\n"
            " Ausmitte e╬\\sup╬r = M╬\\Ed,sup╬r/N╬\\Ed,sup╬r = 27.3 mm\n"
            " Nachweis nach Gln. (39) und (40) für zweiachsigen Lastabtrag (i.A. in halber "
            "Anschütthöhe):\n"
            " Grenzwert der Normalkraft N╬\\1,lim,d╬r = 0.75 " DOT " (└╬\\A╬r" DOT "h╬\\w╬r" DOT
            "l╬\\w╬r" DOT "h╬\\A╬r╬/2╬r) / (20.0" DOT "d╬\\w╬r) = 0.75 " DOT " 97.60 = 73.20 kN \n"
            "   mit └╬\\A╬r = 19.00 kg/m·,  h╬\\A╬r = 2.00 m\n"
            " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 0.33" DOT "f╬\\d╬r" DOT "d╬\\w╬r" DOT
            "l╬\\w╬r = 1535.74 kN \n"
            " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,lim,d╬r = 3.842 ‗ "
            "1  ê  ╬Hok\n"
            " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = 0.269 ¾ 1  ê  ╬Hok\n"
            "\n");
  // Wind: the smallest head force, point 1: 60 3.75 = 225 kN (point 5 has 300).
  // a_min = 0.45 0.365 = 16.4 cm < 20 cm: a = 0.20 m.
  // N_hm,Rd = 3 0.8 2.5² 3.75 / (16 (0.20 - 2.5/300)) = 56.25 / 3.0667 = 18.34 kN;
  // ratio = 225 / 18.34 = 12.267.
  EXPECT_EQ(Block(kWindHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r" DOT "l╬\\w╬r = 225.00 kN \n"
            " minimale Deckenauflagertiefe a╬\\min╬r = 0.45" DOT
            "d╬\\w╬r = 16.4 cm  <  a╬\\vorh╬r  ê  a = 20.0 cm\n"
            " Nachweis: Grenzwert der Normalkraft N╬\\hm,Rd╬r = (3" DOT "q╬\\Ewd╬r" DOT
            "h╬\\w╬r²" DOT "l╬\\w╬r)/(16" DOT "(a-h╬\\w╬r/300)) = 18.34 kN\n"
            " Nachweis der Mindestauflast: N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = 12.267 ‗ 1  ê  ╬Hok\n"
            "\n");
  const Wall_Results& r = R();
  EXPECT_NEAR(r.basement_n_ed_inf, 281.25, 1e-9);
  EXPECT_NEAR(r.basement_n_ed_sup, 412.5, 1e-9);
  EXPECT_NEAR(r.basement_e_inf, 0.0266667, 1e-6);
  EXPECT_NEAR(r.basement_two_way_factor, 0.75, 1e-12);
  EXPECT_NEAR(r.basement_n_lim, 97.602740, 1e-5);
  EXPECT_NEAR(r.basement_t_inf, 3.842105, 1e-5);
  EXPECT_NEAR(r.basement_n_rd, 1535.7375, 1e-6);
  EXPECT_NEAR(r.basement_u, 0.268601, 1e-6);
  EXPECT_NEAR(r.wind_n_hm_ed, 225.0, 1e-9);
  EXPECT_NEAR(r.wind_bearing_depth, 0.2, 1e-12);
  EXPECT_NEAR(r.wind_n_hm_rd, 18.342391, 1e-5);
  EXPECT_NEAR(r.wind_ratio, 12.266667, 1e-5);
  EXPECT_STREQ(r.wind_remark, "ok");
  EXPECT_EQ(r.status_flags & (STATUS_FAILED | STATUS_MINIMUM_LOAD), 0);
  EXPECT_NEAR(r.u_max, 0.268601, 1e-6);
}

// Without backfill weight DIN takes the head points 1 and 5 and the minimum
// load of Tabelle 10: d 365 mm, h_A 2.0 m: 25 kN/m, N_lim = 25 3.75 = 93.75,
// k N_lim = 70.31; t = 225 / 70.3125 = 3.200; U = 300 / 1535.74 = 0.195.
TEST_F(Special_Checks_Test, Din_Basement_Wall_Below_The_Slab) {
  Basement_Wall();
  o->backfill_weight = 0.0;
  o->check_wind_minimum_load = 0;
  Add_Basement_Points(-80.0);
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kBasementHeading);
  EXPECT_NE(block.find(" Ausmitte e╬\\inf╬r = M╬\\Ed,inf╬r/N╬\\Ed,inf╬r = 16.7 mm\n"
                       " Ausmitte e╬\\sup╬r = M╬\\Ed,sup╬r/N╬\\Ed,sup╬r = 0.0 mm\n"
                       " Nachweis nach Gln. (41) und (42) für zweiachsigen Lastabtrag (i.A. "
                       "unterhalb der Kellerdecke):\n"
                       " Grenzwert der Normalkraft N╬\\o,lim,d╬r = 0.75 " DOT
                       " 93.75 kN (aus Tabelle 10) = 70.31 kN \n"),
            std::string::npos)
      << block;
  EXPECT_NEAR(R().basement_t_inf, 3.2, 1e-9);
  EXPECT_NEAR(R().basement_u, 0.195346, 1e-6);
  EXPECT_EQ(Block(kWindHeading), "<missing>");
}

// German annex: N_lim = K_gh 19 2.5 3.75 2² / (7.8 0.365) = 0.39 712.5 / 2.847
// = 97.60 (K_gh / 7.8 = 1/20).
TEST_F(Special_Checks_Test, German_Annex_Basement_Wall_With_K_gh) {
  Basement_Wall();
  Use_Eurocode(1);
  o->check_wind_minimum_load = 0;
  Add_Basement_Points(-80.0);
  ASSERT_EQ(Run(), 0);
  std::string block = Block(kBasementHeading);
  EXPECT_NE(block.find(" Grenzwert der Normalkraft N╬\\1,lim,d╬r = 0.75 " DOT " (K╬\\gh╬r" DOT
                       "└╬\\A╬r" DOT "h╬\\w╬r" DOT "l╬\\w╬r" DOT "h╬\\A╬r╬/2╬r) / (7.8" DOT
                       "d╬\\w╬r) = 0.75 " DOT " 97.60 = 73.20 kN \n"
                       "   mit K╬\\gh╬r = 0.390,  └╬\\A╬r = 19.00 kg/m·,  h╬\\A╬r = 2.00 m\n"),
            std::string::npos)
      << block;
  EXPECT_NEAR(R().basement_t_inf, 3.842105, 1e-5);
}

// The smallest head force decides. Head points n -4 and -80 kN/m: 15 kN
// gives 15 / 18.34 = 0.818 < 1 (the largest, 300 kN, would pass with
// 16.36); a head point under tension (+2 kN/m: -7.5 kN) fails as well.
TEST_F(Special_Checks_Test, Wind_Minimum_Load_Takes_The_Smallest_Head_Force) {
  struct Row {
    double first_head_force;
    double n_hm_ed;
    const char* line;
  } rows[] = {
      {-4.0, 15.0, " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r" DOT "l╬\\w╬r = 15.00 kN \n"},
      {2.0, -7.5, " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r" DOT "l╬\\w╬r = -7.50 kN \n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first_head_force);
    Basement_Wall();
    o->check_basement_wall = 0;
    m->uls_count = 0;
    Add_Point(1, row.first_head_force, 0.0, 0.0, 0.0, 0.0);
    Add_Point(0, -80.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    std::string block = Block(kWindHeading);
    EXPECT_NE(block.find(row.line), std::string::npos) << block;
    EXPECT_NE(block.find(" < 1  ê  ╬HFehler !!\n"), std::string::npos);
    EXPECT_NEAR(R().wind_n_hm_ed, row.n_hm_ed, 1e-9);
    EXPECT_NEAR(R().wind_ratio, row.n_hm_ed / 18.342391, 1e-5);
    EXPECT_STREQ(R().wind_remark, "");
    EXPECT_EQ(R().status_flags & (STATUS_FAILED | STATUS_MINIMUM_LOAD),
              STATUS_FAILED | STATUS_MINIMUM_LOAD);
  }
}

TEST_F(Special_Checks_Test, Wind_Minimum_Load_Not_Permitted_And_Not_Under_Basic_Rules) {
  Basement_Wall();
  o->check_basement_wall = 0;
  Set_Wall(2, 3.0, 3.75, 17.5, 0);  // d_w < 23.9 cm: h_w at most 2.75 m
  Add_Point(1, -60.0, 0.0, 0.0, 0.0, 0.0);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Block(kWindHeading),
            " ╬Sim Grenzzustand der Tragfähigkeit\n"
            " lichte Höhe der Au▀enwand h╬\\w╬r > 2.75 m  ê  Nachweis nicht zulässig \n"
            "\n");
  EXPECT_EQ(R().status_flags & STATUS_WIND_NOT_PERMITTED, STATUS_WIND_NOT_PERMITTED);
  Use_Eurocode(0);
  Use_Free_Strengths(6.0, 0.2, 0.1);
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(Block(kWindHeading), "<missing>");
  EXPECT_EQ(R().status_flags & STATUS_WIND_NOT_PERMITTED, 0);
}

// The wind check's bearing depth a (m) against the slab bearing depth
// (cm): none given takes the minimum, which the note of the conclusion
// names in cm; a given depth below the minimum is a prerequisite not met,
// whatever the print options. d_w 36.5 cm: a_min = 0.45 0.365 = 16.425 cm.
TEST_F(Special_Checks_Test, Wind_Bearing_Depth_Note_Of_The_Conclusion) {
  const char* const kNote = " Nw. der Mindestauflast: die Mindestauflagertiefe von a = ";
  struct Row {
    double slab_bearing_depth, wind_load;
    int information;
    const char* note;  // null: no note
    int failed;
  } rows[] = {
      {20.0, 0.8, 1, nullptr, 0},  // a = a_vorh = 20 cm
      {16.43, 0.8, 1, nullptr, 0},  // reaches the minimum
      {0.0, 0.8, 1, "16.4 cm muss eingehalten werden \n", 0},
      {15.0, 0.8, 1, nullptr, 1},
      {15.0, 0.8, 0, nullptr, 1},
      {15.0, 0.0, 1, nullptr, 0},  // no wind load: the check was not made
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slab_bearing_depth + row.wind_load + row.information);
    Basement_Wall();
    o->check_basement_wall = 0;
    o->slab_bearing_depth = row.slab_bearing_depth;
    o->wind_load = row.wind_load;
    m->print_control.with_information = row.information;
    m->uls_count = 0;
    Add_Point(1, -80.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ((R().status_flags & STATUS_FAILED) != 0, row.failed != 0);
    if (row.failed) {
      EXPECT_EQ(R().status_flags & STATUS_WIND_NOT_PERMITTED, STATUS_WIND_NOT_PERMITTED);
      EXPECT_NE(log.find(" Deckenauflagertiefe a╬\\vorh╬r = 15.0 cm < a╬\\min╬r = 16.4 cm  ê  "
                         "╬Hnicht zulässig !!\n"),
                std::string::npos)
          << log;
      EXPECT_NE(log.find(" Deckenauflagertiefe a╬\\vorh╬r = 15.0 cm < a╬\\min╬r = 16.4 cm  ê  "
                         "Nachweis nicht zulässig \n"),
                std::string::npos)
          << log;
      EXPECT_NE(log.find(" ╬HFehler bei der Bemessung \n"), std::string::npos);
    }
    std::size_t at = log.find(kNote);
    if (!row.note) {
      EXPECT_EQ(at, std::string::npos) << log;
    } else {
      ASSERT_NE(at, std::string::npos) << log;
      EXPECT_EQ(log.substr(at + std::strlen(kNote), std::strlen(row.note)), row.note);
    }
  }
}

// EN 1996-3 basic rules: beta = 20 up to two-sided support and for
// l_w >= 2 h_w, 40 for l_w <= h_w, 60 - 20 l_w / h_w between.
TEST(Basement_Formulas, Basic_Rules_Beta_By_Length) {
  struct Row {
    int support;
    double h_w, l_w, beta;
  } rows[] = {{1, 2.5, 3.75, 20.0}, {2, 2.5, 3.75, 30.0}, {3, 2.5, 2.5, 40.0},
              {2, 2.5, 2.0, 40.0},  {2, 2.5, 5.0, 20.0},  {3, 2.5, 5.5, 20.0},
              {2, 2.0, 3.0, 30.0}};
  for (const Row& r : rows)
    EXPECT_DOUBLE_EQ(Compute_Basement_Beta(r.support, r.h_w, r.l_w), r.beta) << r.support << " " << r.l_w;
}

// A basement check that verified nothing is no success: under the German
// annex without a backfill weight, and when no point gives a normal force.
TEST_F(Special_Checks_Test, Basement_Wall_That_Verified_Nothing) {
  struct Row {
    int eurocode;
    double backfill_weight, head_force;
  } rows[] = {{1, 0.0, -80.0}, {0, 19.0, 0.0}, {1, 19.0, 0.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.eurocode * 10 + row.backfill_weight);
    Basement_Wall();
    if (row.eurocode) Use_Eurocode(1);
    o->check_wind_minimum_load = 0;
    o->backfill_weight = row.backfill_weight;
    m->uls_count = 0;
    for (int position : {0, 1, 3}) Add_Point(position, row.head_force, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(R().status_flags & (STATUS_INCOMPLETE | STATUS_FAILED), STATUS_INCOMPLETE);
    EXPECT_NE(log.find(" ╬HNicht alle Nachweise konnten geführt werden. \n"), std::string::npos) << log;
  }
}

// A short DIN wall held on two sides: d_w 11.5 cm, l_w 0.8 m (A = 920 cm²),
// h_k = h_w, free f_k 5. erf lambda = 20 - 5000 / (920 5) = 18.91.
TEST_F(Special_Checks_Test, Accidental_Horizontal_Load_On_A_Short_Wall) {
  struct Row {
    double height, thickness;
    int made, load;
    const char* tail;
  } rows[] = {
      // lambda = 2.5 / 0.115 = 21.7 > 18.9: the accidental load governs.
      {2.5, 11.5, 1, 1,
       " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r = 21.7  >  12\n"
       " Wandbreite l╬\\w╬r = 0.800 m  <  2 m\n"
       " Voraussetzungen erfüllt  ê  Überprüfung:\n"
       " horizontale Einzellast H = 0.5 kN\n"
       " erforderliche Schlankheit erf ┼ = 20 - 1000 H / (A f╬\\k╬r) = 18.9\n"
       " ┼  >  erf ┼\n"
       "  ê  ╬HNachweis einer ungewollten Horizontallast als außergewöhnliche "
       "Bemessungssituation erforderlich !!\n"
       "\n"},
      // lambda = 2.1 / 0.115 = 18.3 < 18.9: may be omitted.
      {2.1, 11.5, 1, 0,
       " ┼  <  erf ┼  ê  ╬HNachweis darf entfallen\n"
       "\n"},
      // d_w = 17.5 is not below 17.499: not required.
      {3.8, 17.5, 0, 0,
       " Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n"
       "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.height);
    Use_Din();
    Use_Free_Strengths(5.0, 0.2, 0.1);
    Set_Wall(1, row.height, 0.8, row.thickness, 0);
    o->check_accidental = 1;
    ASSERT_EQ(Run(), 0);
    std::string block = Block(kAccidentalHeading);
    EXPECT_EQ(block.rfind(" Voraussetzungen:\n zweiseitig gehaltene Wand\n", 0), 0u) << block;
    EXPECT_NE(block.find(row.tail), std::string::npos) << block;
    EXPECT_EQ(block.size() - block.rfind(row.tail), std::string(row.tail).size());
    EXPECT_EQ((R().status_flags & STATUS_ACCIDENTAL_MADE) != 0, row.made != 0);
    EXPECT_EQ((R().status_flags & STATUS_ACCIDENTAL_LOAD) != 0, row.load != 0);
    EXPECT_EQ(R().status_flags & STATUS_FAILED, 0);
    if (row.made) {
      EXPECT_NEAR(R().accidental_required_slenderness, 18.913043, 1e-5);
    }
  }
  EXPECT_NE(log.find(" Wanddicke d╬\\w╬r = 175 mm  ¾  175 mm\n"), std::string::npos);
}

TEST(Verification_Titles, By_Edition) {
  Init_Verification_Titles(0);
  EXPECT_STREQ(verification_titles[31], "Standsicherheitsnachweise");
  EXPECT_STREQ(verification_titles[41], "Standsicherheitsnachweise");
  EXPECT_STREQ(verification_titles[33], "???");
  Init_Verification_Titles(2);
  EXPECT_STREQ(verification_titles[34], "Nachweis der planmäßigen Exzentrizität n. DIN 1053-100 (9.07)");
  EXPECT_STREQ(verification_titles[42], "Grenzlastnachweis n. DIN EN 1996-1-1 (2.13)");
  EXPECT_STREQ(verification_titles[0], "???");
  Init_Verification_Titles(1);
  EXPECT_STREQ(verification_titles[32], "Grenzlastnachweis n. DIN 1053-100");
}

}  // namespace
