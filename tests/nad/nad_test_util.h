// Fixture helpers of the national-annex tests: temporary folders, files and
// a clean store with a chosen environment for every test.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "nad/nad_active.h"
#include "nad/standard_names.h"
#include "test_support/files.h"
#include "test_support/streams.h"

inline std::string Shipped_Data_Folder() { return std::string(TORVA_SOURCE_DIR) + "/data"; }

// The edition switches of the standard names as they were, back at the end
// of the scope: the tests of one program share them.
struct Standard_Switches_Kept {
  int edition = Get_Standard_Edition_Switch();
  int ec3_new_edition = Get_EC3_New_Edition_Switch();
  int ec2_fire_prestandard = Get_EC2_Fire_Prestandard_Switch();
  ~Standard_Switches_Kept() {
    Set_Standard_Edition_Switch(edition);
    Set_EC3_New_Edition_Switch(ec3_new_edition);
    Set_EC2_Fire_Prestandard_Switch(ec2_fire_prestandard);
  }
};

// Every test starts with a fresh store, no application catalogue and
// VEVU in a temporary folder with an empty NADS.
class NAD_Store_Test : public ::testing::Test {
 protected:
  Standard_Switches_Kept switches;
  std::string vevu;
  void SetUp() override {
    Reset_NAD_Store();
    vevu = Make_Temp_Folder("nad_test");
    std::filesystem::create_directories(vevu + "/NADS");
    setenv("VEVU", vevu.c_str(), 1);
    setenv("DATA", Shipped_Data_Folder().c_str(), 1);
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
  }
  void TearDown() override {
    Reset_NAD_Store();
    std::filesystem::remove_all(vevu);
  }
};
