// Fixture of the national-annex print-out tests: a fresh store over the
// shipped sets, an optional application catalogue in a temporary EXEC,
// the captured bytes of a print-out and the listing viewer's check.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "test_support/applications.h"
#include "test_support/files.h"
#include "test_support/streams.h"

// The viewer's structural check of a listing: the report, empty when the
// listing passes without a warning.
inline std::string Viewer_Warnings(const std::string& listing) {
  OLI_Document document;
  if (Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(), &document) != 0)
    return "the listing does not parse";
  std::string report;
  int warnings = Check_OLI_Document(&document, 0, &report);
  return warnings == 0 ? std::string() : report;
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline bool Has_Line(const std::string& text, const std::string& line) {
  for (const std::string& l : Lines_Of(text))
    if (l == line) return true;
  return false;
}

// Position (1-based, as drawn: escapes take no width) at which part starts
// in line, 0 when it is not there.
inline int Drawn_Position(const std::string& line, const std::string& part) {
  std::size_t at = line.find(part);
  if (at == std::string::npos) return 0;
  int position = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (static_cast<unsigned char>(line[i]) == 0xCE) {
      ++i;
      continue;
    }
    ++position;
  }
  return position;
}

// Every test starts with a fresh store over the shipped sets, VEVU in a
// temporary folder and no application catalogue.
class Print_Test : public ::testing::Test {
 protected:
  std::string vevu, exec;
  void SetUp() override {
    Reset_NAD_Store();
    vevu = Make_Temp_Folder("prints6_test");
    std::filesystem::create_directories(vevu + "/NADS");
    setenv("VEVU", vevu.c_str(), 1);
    setenv("DATA", (std::string(TORVA_SOURCE_DIR) + "/data").c_str(), 1);
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
  }
  void TearDown() override {
    Reset_NAD_Store();
    std::filesystem::remove_all(vevu);
    if (!exec.empty()) std::filesystem::remove_all(exec);
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
  }
  // A fresh store in which application `number` is current; its definition
  // file carries the "#NADS" entry nads (a positive mask: no rule strings;
  // "-1" and ten tokens: rule strings per Eurocode).
  void With_Application(int number, const std::string& nads) {
    Reset_NAD_Store();
    if (!exec.empty()) std::filesystem::remove_all(exec);
    exec = Make_Temp_Folder("prints6_test");
    Define_Current_Application(exec, number, nads);
  }
  static void Use_Set(const char* name) { ASSERT_EQ(Set_Active_NAD_By_Name(name), 0) << name; }
};
