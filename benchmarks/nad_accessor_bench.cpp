// The national-annex accessors as the calculation and the listing call them,
// over and over, when EXEC holds no application folder: 100,000 calls of the
// EC6 accessor per iteration.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "nad/nad_active.h"

namespace {

std::string temporary_folder(const char* prefix) {
  std::string pattern = std::string("/tmp/") + prefix + "_XXXXXX";
  const char* folder = mkdtemp(pattern.data());
  return folder ? folder : "";
}

void BM_EC6AccessorCalls100000WithoutApplicationFolders(benchmark::State& state) {
  std::string vevu = temporary_folder("nad_bench_vevu"), exec = temporary_folder("nad_bench_exec");
  std::filesystem::create_directories(vevu + "/NADS");
  setenv("VEVU", vevu.c_str(), 1);
  setenv("EXEC", exec.c_str(), 1);
  setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
  Reset_NAD_Store();
  double sum = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) sum += Get_NAD_EC6_Parameters()->gamma_m_persistent;
    benchmark::DoNotOptimize(sum);
  }
  Reset_NAD_Store();
  std::filesystem::remove_all(vevu);
  std::filesystem::remove_all(exec);
}
BENCHMARK(BM_EC6AccessorCalls100000WithoutApplicationFolders)->Unit(benchmark::kMicrosecond);

}  // namespace
