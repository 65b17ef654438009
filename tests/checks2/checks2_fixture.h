// A wall model for one calculation run under a chosen rule set, with every
// check switched off; a test switches on the checks it looks at, runs the
// calculation and reads the log block of a check.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/calc_100.h"
#include "calc/calc_run.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

// The multiplication dot of the log.
#define DOT "╬/.╬r"

class Checks_Test : public ::testing::Test {
 protected:
  Wall_Model* m = nullptr;
  Masonry_Design_Options* o = nullptr;
  std::string log;

  void SetUp() override {
    // The shipped sets: a set that cannot be read designs nothing.
    Reset_NAD_Store();
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    unsetenv("VEVU");
    Set_NAD_Quiet_Mode(1);
    m = new Wall_Model{};
    Init_Wall_Model(m);
    o = m->options;
    o->check_compression = o->check_buckling = o->check_combined = o->check_shear = 0;
    o->check_partial_area = o->check_flexural_tension = o->check_accidental = 0;
    o->check_basement_wall = o->check_wind_minimum_load = o->check_eccentricity_limit = 0;
    o->check_edge_strain = 0;
    m->print_control.direction_selector = 0;
    Use_Din();
  }

  void TearDown() override {
    Free_Wall_Model_Options(m);
    delete m;
    Set_Masonry_Norm(9);
    Reset_NAD_Store();
  }

  void Use_Din() {
    m->standard = 0;
    Set_Masonry_Norm(9);
  }
  // variant 0: the basic Eurocode rules; otherwise the German annex.
  void Use_Eurocode(int variant) {
    m->standard = 1;
    EC6_Parameters* p = Get_NAD_EC6_Parameters();
    p->variant = variant;
    p->gamma_m_persistent = 1.5;
    Set_Masonry_Norm(22);
  }
  void Use_Free_Strengths(double f_k, double f_bz, double f_vk0, double f_xk1 = 0.0,
                          double f_xk2 = 0.0) {
    o->free_parameters = 1;
    o->f_k = f_k;
    o->e_modulus = 1000.0 * f_k;
    o->f_bk = 12.0;
    o->f_bz = f_bz;
    o->f_vk0 = f_vk0;
    o->f_xk1 = f_xk1;
    o->f_xk2 = f_xk2;
  }
  void Set_Wall(int support, double height, double length, double thickness_cm, int totals) {
    m->element_type = 0;
    m->support = support;
    m->height = height;
    m->length = length;
    m->thickness = thickness_cm;
    m->loads_as_resultants = totals;
    // The buckling length as a given multiple of the height.
    o->buckling_value = 1.0;
    o->buckling_as_factor = 0;
  }
  void Add_Point(int position, double n, double m_inplane, double v_inplane, double m_perp,
                 double v_perp) {
    Design_Point& p = m->uls_points[m->uls_count++];
    p = Design_Point{position, n, m_inplane, v_inplane, m_perp, v_perp};
  }

  int Run() {
    std::FILE* f = std::tmpfile();
    int result = Calculate_Masonry_Wall(m, nullptr, f);
    std::fflush(f);
    std::rewind(f);
    log.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF) log += static_cast<char>(c);
    std::fclose(f);
    return result;
  }

  // The log block after a heading, up to the next heading or the end of the
  // log text; "<missing>" when the heading is not there.
  std::string Block(const std::string& heading) const {
    std::size_t at = log.find(heading);
    if (at == std::string::npos) return "<missing>";
    at += heading.size();
    std::size_t end = log.find(" ╬H╬N", at);
    std::size_t text_end = log.find("#END_OF_TEXT", at);
    if (end == std::string::npos || (text_end != std::string::npos && text_end < end)) end = text_end;
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }

  const Wall_Results& R() const { return m->results; }
  const Point_Result& P(int i) const { return m->results.points[i]; }
};
