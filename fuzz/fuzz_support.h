// What the fuzz targets share: a private folder per process that stands for
// the environment's folders (DATA with a copy of the shipped data, EXEC,
// VEVU, TEMP, the private data path and a work folder), the program's
// headless settings, the files fed to the readers, and the round-trip
// checks. A target's failure aborts, so that libFuzzer keeps the input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// The folders of the process (made and filled by Set_Up_Environment).
struct Folders {
  std::string root;  // /dev/shm (else TMPDIR)/torva_fuzz_XXXXXX, removed at exit
  std::string data, exec, vevu, temp, private_data, work;
};
const Folders& Environment();

// Makes the folders, copies data/ of the source tree into DATA and
// data/private into the private data path, sets the environment variables,
// refresh mode (no screen, no boxes) and the store's quiet mode. Called once
// from LLVMFuzzerInitialize.
void Set_Up_Environment();

// The bytes as the whole file (its folder is made); aborts when that fails.
void Put_File(const std::string& path, const std::uint8_t* data, std::size_t size);
void Put_File(const std::string& path, const std::string& bytes);
// The bytes of a file; empty when it cannot be read.
std::string Slurp(const std::string& path);
// Removes the file when it is there.
void Remove_File(const std::string& path);

// A round-trip failure: prints what differs and both sides, then aborts.
[[noreturn]] void Report(const char* what, const std::string& first, const std::string& second);
// Aborts with the message unless ok.
void Check(bool ok, const char* what);

// What a call writes into a stream, as bytes.
template <typename Write>
std::string Written(Write write) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&text, &size);
  Check(f != nullptr, "no memory stream");
  write(f);
  std::fclose(f);
  std::string bytes(text ? text : "", size);
  std::free(text);
  return bytes;
}

// Runs a writer whose output is not looked at.
template <typename Write>
void Discard(Write write) {
  std::FILE* f = std::fopen("/dev/null", "w");
  Check(f != nullptr, "no /dev/null");
  write(f);
  std::fclose(f);
}

// Reals through a file written with "%lf" (6 decimals): equal when both are
// NaN, or within the rounding of the written form.
bool Same_Printed_Real(double a, double b, double decimals_tolerance = 1e-6);

}  // namespace fuzz
