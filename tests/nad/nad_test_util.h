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
#include "test_support/files.h"
#include "test_support/streams.h"

inline std::string Shipped_Data_Folder() { return std::string(TORVA_SOURCE_DIR) + "/data"; }

// Every test starts with a fresh store, no application catalogue and
// VEVU in a temporary folder with an empty NADS.
class NAD_Store_Test : public ::testing::Test {
 protected:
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
