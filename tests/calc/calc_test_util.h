// Helpers of the calculation and listing tests: bytes written to a stream,
// temporary folders and files.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

template <typename Writer>
std::string Capture(Writer writer) {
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

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void Put(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Temp_Folder {
  std::filesystem::path path;
  Temp_Folder() {
    char pattern[] = "/tmp/torva_calc_XXXXXX";
    path = mkdtemp(pattern);
  }
  ~Temp_Folder() { std::filesystem::remove_all(path); }
};
