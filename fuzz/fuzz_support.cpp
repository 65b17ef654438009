#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/module_run.h"
#include "nad/nad_active.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

Folders folders;
// Standard error as it was at the start: libFuzzer's -close_fd_mask=2 closes
// the program's messages, not the reports of a failed round trip.
std::FILE* report_stream = stderr;

void remove_root() {
  if (!folders.root.empty()) {
    std::error_code ignored;
    fs::remove_all(folders.root, ignored);
  }
}

std::string made(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(!error, "cannot make a folder of the environment");
  return path;
}

void copy_tree(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  Check(!error, "cannot copy the shipped data");
}

}  // namespace

const Folders& Environment() { return folders; }

void Set_Up_Environment() {
  if (!folders.root.empty()) return;
  // In memory where the machine has it: every input is a file write and read.
  std::error_code ignored;
  const fs::path base = access("/dev/shm", W_OK) == 0 && fs::is_directory("/dev/shm", ignored)
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path();
  std::string pattern = (base / "torva_fuzz_XXXXXX").string();
  Check(mkdtemp(pattern.data()) != nullptr, "cannot make the private folder");
  folders.root = pattern;
  int report_fd = dup(2);
  if (report_fd >= 0)
    if (std::FILE* stream = fdopen(report_fd, "w")) report_stream = stream;
  std::atexit(remove_root);
  folders.data = made(folders.root + "/data");
  folders.exec = made(folders.root + "/exec");
  folders.vevu = made(folders.root + "/vevu");
  folders.temp = made(folders.root + "/temp");
  folders.private_data = made(folders.root + "/private");
  folders.work = made(folders.root + "/work");
  const fs::path shipped = fs::path(TORVA_SOURCE_DIR) / "data";
  copy_tree(shipped / "NAD", folders.data + "/NAD");
  copy_tree(shipped / "exec", folders.exec);
  copy_tree(shipped / "private", folders.private_data);
  setenv("DATA", folders.data.c_str(), 1);
  setenv("EXEC", folders.exec.c_str(), 1);
  setenv("VEVU", folders.vevu.c_str(), 1);
  setenv("TEMP", folders.temp.c_str(), 1);
  setenv("KAV_PRIVATE_DATAPATH", folders.private_data.c_str(), 1);
  setenv("KAV_APPLICATION", "100", 1);
  unsetenv("DISPLAY");
  unsetenv("KAV_WINDOW");
  unsetenv("KAV_SCRIPT");
  refresh_mode = 1;
  Set_NAD_Quiet_Mode(1);
}

void Put_File(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  Check(static_cast<bool>(out), "cannot write the input file");
}

void Put_File(const std::string& path, const std::string& bytes) {
  Put_File(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Remove_File(const std::string& path) {
  std::error_code ignored;
  fs::remove(path, ignored);
}

void Report(const char* what, const std::string& first, const std::string& second) {
  std::fprintf(report_stream, "\n*** round trip: %s\n--- first (%zu bytes):\n", what, first.size());
  std::fwrite(first.data(), 1, first.size(), report_stream);
  std::fprintf(report_stream, "\n--- second (%zu bytes):\n", second.size());
  std::fwrite(second.data(), 1, second.size(), report_stream);
  std::fputs("\n", report_stream);
  std::fflush(report_stream);
  std::abort();
}

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(report_stream, "\n*** %s\n", what);
  std::fflush(report_stream);
  std::abort();
}

bool Same_Printed_Real(double a, double b, double tolerance) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  if (a == b) return true;
  return std::fabs(a - b) <= tolerance;
}

}  // namespace fuzz
