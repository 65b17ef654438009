// Helpers of the listing viewer tests.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/oli_viewer/oli_parser.h"
#include "test_support/files.h"

namespace viewer_test {

// Replaces an existing file's contents, in binary mode so that line ends and cp850 bytes stay as
// given.
inline bool write_file(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may reach the disk only on closing, so its result counts too. Closing comes
  // first in the condition and therefore also happens after a short write.
  return std::fclose(f) == 0 && ok;
}

inline std::string data(const char* name) { return std::string(TORVA_TEST_DATA) + "/" + name; }

// The parser's result is not passed on; tests check Count_OLI_Warnings instead.
inline OLI_Document parse(const std::string& bytes) {
  OLI_Document document;
  Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &document);
  return document;
}

// A fresh folder below the build tree.
inline std::string scratch_folder(const std::string& name) {
  std::filesystem::path path = std::filesystem::path(TORVA_BINARY_DIR) / "viewer_scratch" / name;
  std::error_code failed;
  std::filesystem::remove_all(path, failed);
  // create_directories returns false for a folder that already exists, so the removal must come
  // first. Failure gives an empty string.
  if (failed || !std::filesystem::create_directories(path, failed)) return std::string();
  return path.string();
}

// Standard output of a command line (test tools only: pdftoppm, pdfinfo).
inline std::string output_of(const std::string& command, int* status = nullptr) {
  std::string out;
  if (std::FILE* p = popen(command.c_str(), "r")) {
    char block[4096];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, p)) > 0) out.append(block, n);
    // A command ended by a signal has no exit code and reports -1.
    int rc = pclose(p);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  return out;
}

}  // namespace viewer_test
