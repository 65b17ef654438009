/*
 * Runs Calculate_Masonry_Wall on one small wall model and compares result codes, status bits, log
 * and error text with fixed values. SetUp() rebuilds the model and the norm and annex settings
 * outside it; a test then changes fields of m or its options, calls run() and reads the outcome
 * through r(). Tests that go through a table of walls call SetUp() again for each row, so that no
 * row inherits settings from the one before. The last test calls the grading and text helpers
 * directly, on a hand-filled Calc_Run that points at the same model and results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/calc_100.h"
#include "calc/calc_run.h"
#include "calc_test_util.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/wall_results.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

namespace {

class Frame : public ::testing::Test {
 protected:
  Wall_Model m{};
  void SetUp() override {
    Reset_NAD_Store();
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    unsetenv("VEVU");
    Set_Masonry_Norm(9);
    m.standard = 0;
    Init_Wall_Model(&m);
    // Height and length are in metres, the thickness in centimetres: PerWallValues divides the
    // buckling length by 0.175 for this 17.5.
    m.height = 2.75;
    m.length = 4.25;
    m.thickness = 17.5;
    m.uls_count = 1;
    // Filled by position, so the numbers depend on the member order of Design_Point.
    m.uls_points[0] = Design_Point{0, -185.0, 0.0, 0.0, 2.4, 1.8};
  }
  void TearDown() override {
    Free_Wall_Model_Options(&m);
    Reset_NAD_Store();
  }
  // The model's standard, the active annex and the material norm are three separate settings, and
  // a Eurocode run needs them changed together. Call this after SetUp(), which puts back standard
  // 0 and norm 9. A failed assertion leaves only this helper, before the norm is set.
  void use_eurocode(const char* annex) {
    m.standard = 1;
    ASSERT_EQ(Set_Active_NAD_By_Name(annex), 0);
    Set_Masonry_Norm(22);
  }
  // Sets the eleven check switches to the same value. They correspond to the eleven bits of 0x7FF,
  // the mask expected for a DIN wall with everything on.
  void switch_all(int on) {
    Masonry_Design_Options* o = m.options;
    o->check_compression = o->check_buckling = o->check_combined = o->check_shear = on;
    o->check_partial_area = o->check_flexural_tension = o->check_accidental = on;
    o->check_basement_wall = o->check_wind_minimum_load = on;
    o->check_eccentricity_limit = o->check_edge_strain = on;
  }
  // Calculates m with temporary files for the error table and, only if log_text is given, the log;
  // otherwise the calculation gets a null log. The texts are assigned, not appended, so a string
  // used for a second run holds that run alone.
  int run(std::string* log_text = nullptr, std::string* errors_text = nullptr) {
    std::FILE* errors = std::tmpfile();
    std::FILE* log = log_text ? std::tmpfile() : nullptr;
    int result = Calculate_Masonry_Wall(&m, errors, log);
    // Rewinds first, because the calculation leaves the file position behind its last output. It
    // also closes the file, so a file can be read only once.
    auto read = [](std::FILE* f) {
      std::string text;
      std::rewind(f);
      for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
      std::fclose(f);
      return text;
    };
    // Read even if the caller does not want the text, since the reading closes the file.
    std::string e = read(errors);
    if (errors_text) *errors_text = e;
    if (log) *log_text = read(log);
    return result;
  }
  const Wall_Results& r() const { return m.results; }
};

}  // namespace

// All checks are asked for, and the mask shows which ones the calculation keeps. The German annex
// wall loses 0x200 against the DIN wall (0x7FF - 0x5FF), the wall calculated in plane only loses
// 0x104 (0x7FF - 0x6FB), and the DIN pillar keeps just 0x10F.
TEST_F(Frame, SwitchRulesByElementCodeAndDirection) {
  struct Case {
    const char* name;
    const char* annex;  // null: DIN
    int pillar;
    int direction;
    int flags;
  } cases[] = {
      {"DIN wall", nullptr, 0, 0, 0x7FF},
      {"DIN pillar", nullptr, 1, 0, 0x10F},
      {"German annex wall", "Deutschland", 0, 0, 0x5FF},
      {"general Eurocode wall", "EC-Standardparameter", 0, 0, 0x47E},
      {"general Eurocode pillar", "EC-Standardparameter", 1, 0, 0x00E},
      {"DIN wall in plane only", nullptr, 0, 2, 0x6FB},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.annex) use_eurocode(c.annex);
    if (c.annex && std::strcmp(c.annex, "EC-Standardparameter") == 0) {
      // Makes sure that the rows for the general rules really run with variant 0 and not with the
      // values of a country.
      ASSERT_EQ(Get_NAD_EC6_Parameters()->variant, 0);
    }
    switch_all(1);
    m.element_type = c.pillar;
    m.options->calculation_direction = c.direction;
    m.options->fill_height = 1.0;
    // The general rules have no tables of their own: free strengths.
    m.options->free_parameters = 1;
    m.options->f_k = 5.0;
    m.options->e_modulus = 5000.0;
    m.options->f_bk = 12.0;
    EXPECT_EQ(run(), 0) << c.name;
    EXPECT_EQ(r().check_flags, c.flags) << c.name;
  }
  // Combined needs compression and buckling as well.
  SetUp();
  switch_all(1);
  m.options->check_buckling = 0;
  run();
  EXPECT_EQ(r().check_flags & (CHECK_BUCKLING | CHECK_COMBINED), 0);
}

TEST_F(Frame, ChecksRunInTheirFixedOrder) {
  switch_all(1);
  m.options->fill_height = 1.0;
  // The wind minimum load is verified only with a wind load.
  m.options->wind_load = 1.0;
  std::string log;
  ASSERT_EQ(run(&log), 0);
  // The prerequisites and then the eleven checks. Some headings end in ╬r before the line break
  // and some do not; the search compares these characters too.
  const char* headings[] = {
      " ╬H╬NVoraussetzungen\n",
      " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n",
      " ╬H╬NNachweis der Knicksicherheit╬r\n",
      " ╬H╬NNachweis bei kombinierter Beanspruchung von Biegung und Knicken╬r\n",
      " ╬H╬NNachweis bei Schubbeanspruchung╬r\n",
      " ╬H╬NNachweis der Teilflächenpressung╬r\n",
      " ╬H╬NNachweis der Zug- und Biegezugbeanspruchung╬r\n",
      " ╬H╬NAußergewöhnliche Einwirkungen auf Wände╬r\n",
      " ╬H╬NVereinfachter Nachweis für Kellerwände mit horizontalem Erddruck\n",
      " ╬H╬NVereinfachter Nachweis der Mindestauflast für windbeanspruchte Außenwände\n",
      " ╬H╬NBegrenzung der planmäßigen Exzentrizitäten╬r\n",
      " ╬H╬NNachweis der zulässigen Randdehnung╬r\n",
  };
  // The search for a heading starts one character behind the previous hit. A heading that comes
  // too early is therefore not found any more, and the test stops with its text.
  std::size_t at = 0;
  for (const char* h : headings) {
    std::size_t found = log.find(h, at);
    ASSERT_NE(found, std::string::npos) << h;
    at = found + 1;
  }
  // The log ends with the head of a new table but without #END_OF_TEXT; the listing that copies
  // the log adds that line.
  EXPECT_TRUE(log.ends_with("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"));

  // Without a fill height the basement wall is not verified; the Eurocode
  // names check 7 after plate bending.
  SetUp();
  use_eurocode("Deutschland");
  switch_all(1);
  ASSERT_EQ(run(&log), 0);
  EXPECT_EQ(log.find("Nachweis für Kellerwände"), std::string::npos);
  EXPECT_NE(log.find(" ╬H╬NNachweis der durch Horizontallasten auf Plattenbiegung beanspruchten Wände╬r\n"),
            std::string::npos);
}

TEST_F(Frame, NoCheckSwitchedOn) {
  switch_all(0);
  std::string log;
  ASSERT_EQ(run(&log), 0);
  EXPECT_TRUE(r().status_flags & STATUS_INCOMPLETE);
  EXPECT_EQ(r().check_flags, 0);
  EXPECT_EQ(r().u_max, 0.0);
  // rfind with position 0 can match only at the very start, so this asks whether the log begins
  // with the text.
  EXPECT_EQ(log.rfind("#END_OF_TEXT\n", 0), 0u) << log;
  EXPECT_EQ(log.find("Voraussetzungen"), std::string::npos);
  EXPECT_TRUE(log.ends_with("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"));
}

TEST_F(Frame, InvalidModelSaysWhyInTheErrorTable) {
  // The rows hold addresses of members of m. They stay valid across SetUp(), which refills the
  // same object, and that call also restores the two sizes set to zero by other rows.
  struct Row {
    double* size;
    const char* reason;
  } rows[] = {{&m.height, "Höhe = 0 m, erlaubt 0.001 bis 1000 m"},
              {&m.length, "Länge = 0 m, erlaubt 0.001 bis 1000 m"},
              {&m.thickness, "Dicke = 0 cm, erlaubt 0.001 bis 1000 cm"}};
  for (const Row& row : rows) {
    SetUp();
    *row.size = 0.0;
    // Leftovers of an earlier run must not survive.
    m.results.status_flags = 0x7;
    std::string log, errors;
    EXPECT_EQ(run(&log, &errors), 1);
    EXPECT_EQ(errors, std::string(" !!! Ungültige Eingabedaten: ") + row.reason + " !!!\n");
    EXPECT_EQ(log, "");
    EXPECT_EQ(r().status_flags, 0);
  }
  SetUp();
  // NaN compares false with both bounds, so a test for "too small or too large" alone would let it
  // through. With both files null, the result code is the only sign of the failure.
  m.thickness = NAN;
  EXPECT_EQ(Calculate_Masonry_Wall(&m, nullptr, nullptr), 1);
}

TEST_F(Frame, MaterialFailureLine) {
  // The sizes are valid here, so the run gets past the input check and fails at the material: with
  // free parameters on, an f_k of 0 is refused.
  m.options->free_parameters = 1;
  m.options->f_k = 0.0;
  std::string errors;
  EXPECT_EQ(run(nullptr, &errors), 1);
  EXPECT_EQ(errors, " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n");
  EXPECT_EQ(Calculate_Masonry_Wall(&m, nullptr, nullptr), 1);
}

// With the rules on, a wall with support 3 longer than 30 thicknesses counts as support 1 and is
// cut to 30; with support 2 the bound is 15. Exactly 30 or 15 changes nothing. A pillar with
// support 3 becomes support 1 at any rate at length 2, and one with support 2 gets the two-sided
// flag even with the rules off.
TEST_F(Frame, SupportLengthRules) {
  struct Case {
    int pillar, support, rules;
    double length;  // in multiples of the thickness
    int support_used;
    double length_used;
    bool two_sided;
  } cases[] = {
      {0, 3, 1, 31, 1, 30, true},  {0, 3, 0, 31, 3, 31, false}, {0, 3, 1, 30, 3, 30, false},
      {0, 2, 1, 16, 1, 15, true},  {0, 2, 1, 15, 2, 15, false}, {1, 3, 1, 2, 1, 2, true},
      {1, 2, 0, 2, 2, 2, true},    {1, 1, 1, 2, 1, 2, false},
  };
  for (const Case& c : cases) {
    SetUp();
    m.element_type = c.pillar;
    m.support = c.support;
    m.apply_support_limits = c.rules;
    m.thickness = 20.0;
    // Turns multiples of the 20 cm thickness into metres: 31 gives 6.2 m, which the first row
    // expects to be cut to 6.0 m.
    m.length = c.length * 0.2;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r().support_used, c.support_used) << c.support << " " << c.length;
    EXPECT_NEAR(r().length_used, c.length_used * 0.2, 1e-12);
    EXPECT_EQ((r().status_flags & STATUS_TWO_SIDED) != 0, c.two_sided) << c.support << " " << c.length;
  }
}

TEST_F(Frame, AreaLimits) {
  struct Case {
    double length;
    int bits;
  } cases[] = {{0.1, STATUS_AREA_BELOW_400}, {0.2, STATUS_SHORT_WALL}, {0.5, 0}, {0.4999, STATUS_SHORT_WALL}};
  for (const Case& c : cases) {
    SetUp();
    m.thickness = 20.0;
    m.length = c.length;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(r().status_flags & (STATUS_AREA_BELOW_400 | STATUS_SHORT_WALL), c.bits) << c.length;
    EXPECT_NEAR(r().area, 2000.0 * c.length, 1e-9);
  }
  // A short wall takes k0 from the options, or by the norm when it is 0.
  SetUp();
  m.length = 0.4;
  m.thickness = 20.0;
  m.options->k0 = 0.0;
  ASSERT_EQ(run(), 0);
  // 0.4 m by 0.2 m is 0.08, so the factor function takes its area in square metres, unlike
  // r().area.
  EXPECT_DOUBLE_EQ(r().material.k0, Get_Short_Wall_Factor(0.08));
}

TEST_F(Frame, PerWallValues) {
  m.support = 1;
  m.options->buckling_value = 0.8;
  // With this flag at 0 the value multiplies the height: 0.8 * 2.75 = 2.2 m. Slenderness, initial
  // eccentricity and length ratio below all start from that 2.2 m.
  m.options->buckling_as_factor = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_DOUBLE_EQ(r().buckling_length, 0.8 * 2.75);
  EXPECT_FALSE(r().status_flags & STATUS_BUCKLING_BY_FUNCTION);
  EXPECT_DOUBLE_EQ(r().slenderness, 0.8 * 2.75 / 0.175);
  EXPECT_DOUBLE_EQ(r().e_init, 0.8 * 2.75 / 450.0);
  EXPECT_DOUBLE_EQ(r().buckling_length_ratio, 0.8 * 2.75 / 4.25);
  EXPECT_TRUE(r().status_flags & STATUS_NO_PLATE);
  EXPECT_DOUBLE_EQ(r().bearing_area, 17.5 * 17.5);

  SetUp();
  m.support = 0;
  m.initial_eccentricity = 0.02;
  // A value of 0 leaves the buckling length to the calculation, which the status bit reports.
  m.options->buckling_value = 0.0;
  m.options->plate_length = 20.0;
  m.options->plate_width = 10.0;
  // The magnitude counts: 4.5 exceeds 17.5 / 4 = 4.375 although the value is negative.
  m.options->plate_eccentricity = -4.5;  // above 17.5 / 4
  ASSERT_EQ(run(), 0);
  EXPECT_TRUE(r().status_flags & STATUS_BUCKLING_BY_FUNCTION);
  EXPECT_DOUBLE_EQ(r().e_init, 0.02);  // a free-standing wall takes it too
  EXPECT_DOUBLE_EQ(r().bearing_area, 200.0);
  EXPECT_TRUE(r().status_flags & STATUS_PLATE_ECCENTRICITY);
  EXPECT_FALSE(r().status_flags & STATUS_NO_PLATE);
  EXPECT_GT(r().material.f_d, 0.0);
  EXPECT_DOUBLE_EQ(r().creep_coefficient, r().material.creep_coefficient);
}

// The bearing in force is worked out on demand and not written back: a centre bearing of 2 makes
// it 0 while the user's 1 stays in the options, and with 0 that 1 applies again.
TEST_F(Frame, TheUsersSlabBearingStaysAsSet) {
  m.options->slab_full_bearing = 1;
  m.options->centre_slab_bearing = 2;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(m.options->slab_full_bearing, 1);
  EXPECT_EQ(Effective_Slab_Full_Bearing(m.options), 0);
  m.options->centre_slab_bearing = 0;
  EXPECT_EQ(Effective_Slab_Full_Bearing(m.options), 1);
  EXPECT_EQ(Effective_Slab_Full_Bearing(nullptr), 0);
}

TEST_F(Frame, GradingHelpers) {
  ASSERT_EQ(run(), 0);
  // From here on the name run means this struct and hides the fixture's method. The calculation
  // above has to come first, because the helpers read the wall length used from the results.
  Calc_Run run{};
  run.model = &m;
  run.results = &m.results;
  run.per_metre = 1;
  // A utilisation slightly above 1 still passes and is stored as exactly 1.0; 1.0011 fails and
  // keeps its value. NaN and infinity fail and are stored as 10, so later comparisons meet a
  // finite number.
  struct Case {
    double u;
    int failed;
    double stored;
    const char* log;
    const char* remark;
  } cases[] = {
      {1.0005, 0, 1.0, " ¾ 1  ê  ╬Hok", "ok"},
      {0.5, 0, 0.5, " ¾ 1  ê  ╬Hok", "ok"},
      {1.0011, 1, 1.0011, " > 1  ê  ╬HFehler !!", "╬HU>1╬r"},
      {NAN, 1, 10.0, " > 1  ê  ╬HFehler !!", "╬HU>1╬r"},
      {INFINITY, 1, 10.0, " > 1  ê  ╬HFehler !!", "╬HU>1╬r"},
  };
  for (const Case& c : cases) {
    m.results.status_flags = 0;
    double u = c.u;
    char remark[kResultRemarkSize] = "";
    std::string log = Capture([&](std::FILE* f) { EXPECT_EQ(Grade_Utilisation(&run, &u, remark, f), c.failed); });
    EXPECT_EQ(u, c.stored);
    EXPECT_EQ(log, c.log);
    EXPECT_STREQ(remark, c.remark);
    EXPECT_EQ(m.results.status_flags, c.failed ? 3 : 0);
  }
  // The quotient is capped where it is not finite: 5 / 0, 0 / 0 and 1 / 1e-320, which overflows a
  // double, give 10.
  EXPECT_EQ(Compute_Utilisation(5.0, 0.0), 10.0);
  EXPECT_EQ(Compute_Utilisation(0.0, 0.0), 10.0);
  EXPECT_EQ(Compute_Utilisation(1.0, 4.0), 0.25);
  EXPECT_EQ(Compute_Utilisation(1.0, 1e-320), 10.0);

  // Points without compression.
  struct Point_Case {
    double n;
    int skipped, tension, status;
  } points[] = {{-0.002, 0, 0, 0}, {-0.0005, 1, 0, 0}, {0.0005, 1, 0, 0}, {0.002, 1, 1, 0x40001}};
  for (const Point_Case& p : points) {
    m.results.status_flags = 0;
    // Starts at -1, a value the helper does not report, so that a missing write shows up.
    int tension = -1;
    run.log = std::tmpfile();
    EXPECT_EQ(Skip_Point_Without_Compression(&run, p.n, &tension), p.skipped) << p.n;
    EXPECT_EQ(tension, p.tension);
    EXPECT_EQ(m.results.status_flags, p.status);
    std::fclose(run.log);
  }
  run.log = nullptr;
  EXPECT_EQ(Capture([&](std::FILE* f) {
              run.log = f;
              Skip_Point_Without_Compression(&run, 3.0, nullptr);
              run.per_metre = 0;
              Skip_Point_Without_Compression(&run, 3.0, nullptr);
            }),
            " n╬\\Ed╬r = 3.00 kN/m  ‗  0 ?? \n N╬\\Ed╬r = 3.00 kN  ‗  0 ?? \n");
  run.log = nullptr;

  // Force conversion with the wall length used.
  run.per_metre = 1;
  // Compression comes in negative and leaves positive: -100 per metre times 4.25 m gives 425.
  // Without per_metre only the sign changes.
  EXPECT_DOUBLE_EQ(Design_Normal_Force(&run, -100.0), 425.0);
  EXPECT_DOUBLE_EQ(Design_Moment(&run, 2.0), 8.5);
  run.per_metre = 0;
  EXPECT_DOUBLE_EQ(Design_Normal_Force(&run, -100.0), 100.0);

  // The number behind LF is the third argument. Position 2 adds "(unten)", while 9 is outside the
  // known positions and adds nothing.
  EXPECT_EQ(Capture([](std::FILE* f) { Log_Point_Header(f, 2, 3, 2); Log_Point_Header(f, 1, 1, 9); }),
            " ╬{╬R3840} LF 3 (unten): LF 1:");
  EXPECT_STREQ(Position_Suffix(-1), "");

  // Remarks keep 99 characters.
  char remark[kResultRemarkSize] = "";
  for (int i = 0; i < 30; ++i) Append_Remark(remark, "Zugkraft");
  EXPECT_EQ(std::strlen(remark), 99u);
  Set_Remark(remark, "nicht erf.");
  EXPECT_STREQ(remark, "nicht erf.");
  // The text is appended to the remark already there, and both null pointers are accepted.
  EXPECT_EQ(Fail_Reduction_Factor(&run, remark, nullptr, nullptr), 1);
  EXPECT_STREQ(remark, "nicht erf.Ñ¾0");
  EXPECT_TRUE(m.results.status_flags & STATUS_PHI_NOT_POSITIVE);
  EXPECT_EQ(Is_Reduction_Factor_Positive(0.0009), 0);
}
