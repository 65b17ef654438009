// Files of the tests: whole files as bytes, temporary folders.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The bytes of a file; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the bytes as the whole file.
inline void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new folder /tmp/<prefix>_XXXXXX; empty when none could be made.
inline std::string Make_Temp_Folder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "_XXXXXX";
  const char* folder = mkdtemp(pattern.data());
  return folder ? folder : "";
}

// A temporary folder that goes with everything in it at the end of the scope.
struct Temp_Folder {
  std::filesystem::path path;
  explicit Temp_Folder(const std::string& prefix = "torva_test") : path(Make_Temp_Folder(prefix)) {}
  ~Temp_Folder() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
  Temp_Folder(const Temp_Folder&) = delete;
  Temp_Folder& operator=(const Temp_Folder&) = delete;
};
