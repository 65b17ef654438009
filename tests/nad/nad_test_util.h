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

inline std::string Make_Temp_Folder() {
  char pattern[] = "/tmp/nad_test_XXXXXX";
  const char* folder = mkdtemp(pattern);
  return folder ? folder : "";
}

inline void Write_Text_File(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string Read_Text_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Bytes that a writer puts into a stream.
template <typename Writer>
std::string Capture_Stream(Writer writer) {
  std::FILE* f = std::tmpfile();
  writer(f);
  std::fflush(f);
  std::string text;
  std::rewind(f);
  int c;
  while ((c = std::fgetc(f)) != EOF) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// A stream that holds the given text, positioned at its start.
inline std::FILE* Stream_Of(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

inline std::string Shipped_Data_Folder() { return std::string(TORVA_SOURCE_DIR) + "/data"; }

// Every test starts with a fresh store, no application catalogue and
// VEVU in a temporary folder with an empty NADS.
class NAD_Store_Test : public ::testing::Test {
 protected:
  std::string vevu;
  void SetUp() override {
    Reset_NAD_Store();
    vevu = Make_Temp_Folder();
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
