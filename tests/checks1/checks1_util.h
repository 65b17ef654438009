// Fixture of the check tests: a model with free material parameters, so that
// every value of a test can be worked out by hand from the formulas alone.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/calc_100.h"
#include "calc/calc_run.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/wall_results.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

inline std::string Read_Stream(std::FILE* f) {
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

class Checks : public ::testing::Test {
 protected:
  Wall_Model m{};
  std::string log;

  void SetUp() override {
    Reset_NAD_Store();
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    unsetenv("VEVU");
    use_din();
  }
  void TearDown() override {
    Free_Wall_Model_Options(&m);
    Reset_NAD_Store();
  }
  // A fresh model of the code: defaults, free material parameters, every
  // check of this unit off.
  void fresh(int standard) {
    Free_Wall_Model_Options(&m);
    m = Wall_Model{};
    m.standard = standard;
    Init_Wall_Model(&m);
    Masonry_Design_Options* o = m.options;
    o->free_parameters = 1;
    o->f_bk = 12.0;
    o->check_compression = o->check_buckling = o->check_combined = o->check_shear = 0;
    o->check_partial_area = o->check_flexural_tension = o->check_accidental = 0;
    o->check_basement_wall = o->check_wind_minimum_load = 0;
    o->check_eccentricity_limit = o->check_edge_strain = 0;
    m.print_control.results_mode = 1;
    m.print_control.direction_selector = 0;
  }
  void use_din() {
    Reset_NAD_Store();
    Set_Masonry_Norm(9);
    fresh(0);
  }
  void use_eurocode(const char* annex) {
    Reset_NAD_Store();
    ASSERT_EQ(Set_Active_NAD_By_Name(annex), 0);
    Set_Masonry_Norm(22);
    fresh(1);
  }
  int run() {
    std::FILE* errors = std::tmpfile();
    std::FILE* f = std::tmpfile();
    int result = Calculate_Masonry_Wall(&m, errors, f);
    Read_Stream(errors);
    log = Read_Stream(f);
    if (const char* dump = std::getenv("CHECKS1_DUMP")) {
      std::FILE* out = std::fopen(dump, "ab");
      if (out) {
        std::fputs(log.c_str(), out);
        std::fclose(out);
      }
    }
    return result;
  }
  // A plain wall of the code chosen: h = 3 m, l_w = 1 m, d = 24 cm, f_k 6,
  // E 6000, no creep, no slab bearing, one ULS point N = 300 kN without
  // moments; loads per metre = totals.
  void plain_wall(int support) {
    m.support = support;
    m.height = 3.0;
    m.length = 1.0;
    m.thickness = 24.0;
    m.options->f_k = 6.0;
    m.options->e_modulus = 6000.0;
    m.options->creep_coefficient = 0.0;
    m.options->slab_full_bearing = 0;
    m.uls_count = 1;
    m.uls_points[0] = Design_Point{0, -300.0, 0.0, 0.0, 0.0, 0.0};
  }
  const Wall_Results& r() const { return m.results; }
  // The status bits of the checks, without the per-wall bits of the frame
  // (no bearing plate, buckling length by the rule).
  int check_status() const {
    return m.results.status_flags & ~(STATUS_NO_PLATE | STATUS_BUCKLING_BY_FUNCTION);
  }
  const Point_Result& p(int i) const { return m.results.points[i]; }
  // The log holds the line (a piece of it) exactly.
  void expect_log(const std::string& piece) {
    EXPECT_NE(log.find(piece), std::string::npos) << "missing: " << piece;
  }
};
