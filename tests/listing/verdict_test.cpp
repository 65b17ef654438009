// One verdict in both listing modes: the summary listing and the detailed
// log of the same wall end with the same sentence, which the calculation
// decides alone (the writers only read it).
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_100.h"
#include "calc/listing_blocks.h"
#include "listing_test_util.h"
#include "material/masonry_material.h"

namespace {

const std::string kSuccess = " ╬HAlle Nachweise konnten erfolgreich durchgeführt werden. \n";
const std::string kIncomplete = " ╬HNicht alle Nachweise konnten geführt werden. \n";
const std::string kFailure = " ╬HFehler bei der Bemessung \n";

struct VerdictTest : Model_Fixture {
  // A DIN wall held on two sides, 2.75 m high, 1 m long, 24 cm thick, free
  // strengths f_k 6, E 6000, one point N = -300 kN/m without moments; the
  // compression and buckling checks on.
  void Plain_Wall(int standard) {
    m.standard = standard;
    m.support = 1;
    m.height = 2.75;
    m.length = 1.0;
    m.thickness = 24.0;
    o->free_parameters = 1;
    o->f_k = 6.0;
    o->e_modulus = 6000.0;
    o->f_bk = 12.0;
    o->creep_coefficient = 0.0;
    o->k0 = standard == 1 ? 0.0 : 1.25;
    o->check_compression = o->check_buckling = 1;
    m.uls_count = 1;
    Point(m.uls_points, 0, 0, -300.0, 0.0, 0.0, 0.0, 0.0);
  }
  // The sentence the conclusion opens with.
  static std::string Sentence(const std::string& text) {
    const std::string mark = " ╬{╬R3328}\n";
    std::size_t at = text.find(mark);
    if (at == std::string::npos) return "<no conclusion>";
    at += mark.size();
    return text.substr(at, text.find('\n', at) + 1 - at);
  }
  // The summary listing (results mode 0) and the detailed log (mode 1).
  std::string Summary() {
    Set_Masonry_Norm(m.standard == 1 ? 22 : 9);
    m.print_control.results_mode = 0;
    return Capture([&](std::FILE* f) {
      EXPECT_EQ(Calculate_Masonry_Wall(&m, nullptr, nullptr), 0);
      Print_Results_Summary(f, &m);
    });
  }
  std::string Detailed_Log() {
    Set_Masonry_Norm(m.standard == 1 ? 22 : 9);
    m.print_control.results_mode = 1;
    return Capture([&](std::FILE* f) { EXPECT_EQ(Calculate_Masonry_Wall(&m, nullptr, f), 0); });
  }
};

TEST_F(VerdictTest, SummaryAndDetailedLogEndAlike) {
  struct Row {
    const char* what;
    void (*wall)(VerdictTest*);
    std::string sentence;
  } rows[] = {
      {"plain DIN wall", [](VerdictTest*) {}, kSuccess},
      {"wind check without a wind load", [](VerdictTest* t) { t->o->check_wind_minimum_load = 1; }, kIncomplete},
      {"wind check under the basic rules",
       [](VerdictTest* t) {
         t->Plain_Wall(1);
         Set_Variant(0);
         t->o->check_wind_minimum_load = 1;
         t->o->wind_load = 0.8;
       },
       kIncomplete},
      {"basement check without a fill height", [](VerdictTest* t) { t->o->check_basement_wall = 1; }, kIncomplete},
      {"bearing depth below the minimum of the wind check",
       [](VerdictTest* t) {
         t->o->check_wind_minimum_load = 1;
         t->o->wind_load = 0.8;
         t->o->slab_bearing_depth = 10.0;  // a_min = 12 cm
       },
       kFailure},
      {"unintended horizontal load to verify",
       [](VerdictTest* t) {
         t->m.height = 2.5;
         t->m.length = 0.8;
         t->m.thickness = 11.5;
         t->m.uls_points[0].normal_force = -50.0;
         t->o->slab_full_bearing = 0;  // h_k = h_w: lambda 21.7 above erf lambda 19.1
         t->o->check_accidental = 1;
       },
       kIncomplete},
      {"loaded section of 399.7 cm²",
       [](VerdictTest* t) {
         t->m.length = 0.2284;
         t->m.thickness = 17.5;
         t->m.uls_points[0].normal_force = -50.0;
       },
       kFailure},
      {"plate bending under the German annex without a moment",
       [](VerdictTest* t) {
         t->Plain_Wall(1);
         t->o->check_flexural_tension = 1;
       },
       kIncomplete},
      {"no design point", [](VerdictTest* t) { t->m.uls_count = 0; }, kIncomplete},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();  // a fresh model and annex store for each wall
    Plain_Wall(0);
    row.wall(this);
    const std::string summary = Sentence(Summary());
    const std::string detailed = Sentence(Detailed_Log());
    EXPECT_EQ(summary, row.sentence);
    EXPECT_EQ(detailed, row.sentence);
  }
}

}  // namespace
