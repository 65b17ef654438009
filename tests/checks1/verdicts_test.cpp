// Verdicts that the conclusion must not hide: a loaded section below
// 400 cm², an unintended horizontal load that has to be verified, the
// slenderness limit as the prerequisites state it, and a buckling length
// that is not a finite number.
#include <cmath>

#include "checks1_util.h"

namespace {

const std::string kSuccess = " ╬HAlle Nachweise konnten erfolgreich durchgeführt werden. \n";
const std::string kIncomplete = " ╬HNicht alle Nachweise konnten geführt werden. \n";
const std::string kFailure = " ╬HFehler bei der Bemessung \n";

class Verdicts : public Checks {
 protected:
  // The sentence the conclusion of the log opens with.
  std::string conclusion() const {
    const std::string mark = " ╬{╬R3328}\n";
    std::size_t at = log.find(mark);
    if (at == std::string::npos) return "<no conclusion>";
    at += mark.size();
    return log.substr(at, log.find('\n', at) + 1 - at);
  }
  // The prerequisites block of the log, ahead of the first check.
  std::string prerequisites() const {
    std::size_t at = log.find(" ╬H╬NVoraussetzungen\n");
    if (at == std::string::npos) return "<no prerequisites>";
    return log.substr(at, log.find(" ╬H╬N", at + 1) - at);
  }
  void use(const char* code) {
    if (std::string(code) == "DIN")
      use_din();
    else
      use_eurocode(code);
  }
};

// DIN 1053-100 and the German annex allow no load-bearing section below
// 400 cm². A wall 17.5 cm thick and 22.84 cm long (399.7 cm²) under a design
// normal force fails with the reason in the prerequisites; 22.86 cm
// (400.05 cm²) is a short wall; without a normal force the section is only
// not load-bearing; EN 1996-1-1 itself has no such limit.
TEST_F(Verdicts, LoadedSectionsBelow400SquareCentimetresFail) {
  // The area shows as what it is, never as "400 cm² < 400 cm²".
  const std::string loaded = " = 399.7 cm² < 400 cm²  ê  ╬Hals tragender Querschnitt nicht zulässig !!\n";
  const std::string not_bearing = " = 399.7 cm² < 400 cm²  ê  ╬Hnicht tragende Wand !!\n";
  struct Row {
    const char* what;
    const char* code;
    double length, n;
    std::string sentence, line;
  } rows[] = {
      {"DIN, 399.7 cm²", "DIN", 0.2284, -50.0, kFailure, loaded},
      {"DIN, 400.05 cm²", "DIN", 0.2286, -50.0, kSuccess, " < 1000 cm²  ê  kurze Wand (k╬\\0╬r = 1.25)\n"},
      {"DIN, 399.7 cm² without a normal force", "DIN", 0.2284, 0.0, kIncomplete, not_bearing},
      {"German annex, 399.7 cm²", "Deutschland", 0.2284, -50.0, kFailure, loaded},
      {"basic rules, 399.7 cm²", "EC-Standardparameter", 0.2284, -50.0, kSuccess, not_bearing},
  };
  double u_small = 0.0, u_short = 0.0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    use(row.code);
    plain_wall(1);
    m.length = row.length;
    m.thickness = 17.5;
    m.uls_points[0].normal_force = row.n;
    m.options->check_compression = 1;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(conclusion(), row.sentence);
    EXPECT_NE(prerequisites().find(row.line), std::string::npos) << prerequisites();
    const bool failed = row.sentence == kFailure;
    EXPECT_EQ((r().status_flags & STATUS_AREA_BELOW_400_LOADED) != 0, failed);
    if (row.code == std::string("DIN") && row.n < 0.0) (failed ? u_small : u_short) = p(0).compr_u_perp;
  }
  // The smaller section is designed with the short-wall factor as well:
  // per metre of wall both carry the same load at the same utilisation,
  // not 20 % less on the smaller one.
  EXPECT_GT(u_small, 0.0);
  EXPECT_NEAR(u_small, u_short, 1e-9);
}

// An unintended horizontal load that has to be verified as an accidental
// design situation is a check this program does not make: the run is
// incomplete. DIN wall 11.5 cm x 0.8 m (920 cm²), f_k 6: erf lambda =
// 20 - 5000 / (920 x 6) = 19.09; h 2.5 m gives lambda 21.7, h 2.0 m 17.4.
TEST_F(Verdicts, AccidentalLoadToVerifyLeavesTheRunIncomplete) {
  struct Row {
    double height;
    int to_verify;
    std::string sentence;
  } rows[] = {{2.5, 1, kIncomplete}, {2.0, 0, kSuccess}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.height);
    use_din();
    plain_wall(1);
    m.height = row.height;
    m.length = 0.8;
    m.thickness = 11.5;
    m.uls_points[0].normal_force = -50.0;
    m.options->check_compression = 1;
    m.options->check_accidental = 1;
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(r().accidental_required_slenderness, 20.0 - 5000.0 / (920.0 * 6.0), 1e-9);
    EXPECT_EQ((r().status_flags & STATUS_ACCIDENTAL_LOAD) != 0, row.to_verify != 0);
    EXPECT_EQ(conclusion(), row.sentence);
  }
}

// The slenderness limit (25 under DIN, 27 under the Eurocode) is stated as
// not met in the prerequisites of the detailed log, which come ahead of
// the checks; d = 11.5 cm with h_k = h_w.
TEST_F(Verdicts, SlendernessAboveTheLimitIsNotMetInThePrerequisites) {
  struct Row {
    const char* what;
    const char* code;
    double height;
    int buckling;
    std::string line, sentence;
  } rows[] = {
      {"DIN at the limit", "DIN", 2.875, 1, " = 25.00 ¾ 25  ê  ╬Hok", kSuccess},
      {"DIN above", "DIN", 2.9003, 1, " = 25.22 > 25  ê  ╬Hnicht zulässig !!", kFailure},
      {"DIN above, accidental actions only", "DIN", 2.9003, 0, " = 25.22 > 25  ê  ╬Hnicht zulässig !!", kFailure},
      {"German annex at the limit", "Deutschland", 3.105, 1, " = 27.00 ¾ 27  ê  ╬Hok", kSuccess},
      {"German annex above", "Deutschland", 3.12, 1, " = 27.13 > 27  ê  ╬Hnicht zulässig !!", kFailure},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    use(row.code);
    plain_wall(1);
    m.height = row.height;
    m.thickness = 11.5;
    m.uls_points[0].normal_force = -20.0;
    m.options->buckling_value = 1.0;  // h_k = h_w
    m.options->check_buckling = row.buckling;
    m.options->check_accidental = !row.buckling;
    ASSERT_EQ(run(), 0);
    EXPECT_NE(prerequisites().find(" Schlankheit ┼╬\\s╬r = h╬\\k╬r/d╬\\w╬r" + row.line), std::string::npos)
        << prerequisites();
    EXPECT_EQ(conclusion(), row.sentence);
  }
}

// A buckling length that is not a finite number fails the buckling check:
// a given multiple of 1e308 (h_k infinite), and a force ratio of a
// free-standing wall below -0.5 (the root of a negative number).
TEST_F(Verdicts, BucklingLengthThatIsNotFiniteFails) {
  struct Row {
    const char* what;
    int support;
    double buckling_value, force_ratio;
  } rows[] = {{"infinite", 1, 1e308, -1.0}, {"not a number", 0, 0.0, -5.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    use_din();
    plain_wall(row.support);
    m.options->check_buckling = 1;
    m.options->buckling_value = row.buckling_value;
    m.force_ratio = row.force_ratio;
    ASSERT_EQ(run(), 0);
    EXPECT_FALSE(std::isfinite(r().slenderness));
    EXPECT_EQ(r().status_flags & (STATUS_SLENDERNESS | STATUS_FAILED), STATUS_SLENDERNESS | STATUS_FAILED);
    EXPECT_NE(prerequisites().find("  ê  ╬Hnicht zulässig !!"), std::string::npos) << prerequisites();
    EXPECT_EQ(conclusion(), kFailure);
  }
}

}  // namespace
