// Helpers of the listing tests: captured streams, the application number,
// the rule variant of the active annex and a plain options record.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/model_100.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"
#include "test_support/streams.h"

inline void Set_Application(int number) { setenv("KAV_APPLICATION", std::to_string(number).c_str(), 1); }

// The shipped sets; every test starts from "Deutschland" (German annex) and
// application 100.
class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_NAD_Store();
    unsetenv("VEVU");
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    Set_NAD_Quiet_Mode(1);
    Get_NAD_EC6_Parameters();
  }
  void TearDown() override {
    unsetenv("KAV_APPLICATION");
    Reset_NAD_Store();
  }
  // 0 general Eurocode rules, 1 German annex.
  static void Set_Variant(int variant) { Get_NAD_EC6_Parameters()->variant = variant; }
  // Every field 0, no catalogue unit; the tests set what they need.
  static Masonry_Design_Options Plain_Options() {
    Masonry_Design_Options o;
    Clear_Masonry_Options(&o);
    o.catalogue_unit = -1;
    return o;
  }
};

// A model with the defaults and every check off; the tests switch on what
// they need.
struct Model_Fixture : ListingTest {
  std::unique_ptr<Wall_Model> holder{new Wall_Model{}};
  Wall_Model& m = *holder;
  Masonry_Design_Options* o = nullptr;
  void SetUp() override {
    ListingTest::SetUp();
    Init_Wall_Model(&m);
    o = m.options;
    o->check_compression = o->check_shear = o->check_buckling = 0;
    o->check_eccentricity_limit = o->check_edge_strain = 0;
    m.print_control = Print_Control_Settings{};
  }
  void TearDown() override {
    Free_Masonry_Options(m.options);
    m.options = nullptr;
    ListingTest::TearDown();
  }
  static void Point(Design_Point* list, int i, int position, double n, double mp, double vp, double ms,
                    double vs) {
    list[i] = Design_Point{position, n, mp, vp, ms, vs};
  }
};
