// The whole refresh run of examples/din_wall as the environment starts it,
// against the least such a run can cost: a minimal C program that reads the
// same model and writes a file of the listing's size. The two run in turn,
// so that the machine's load falls on both alike; the counters give the
// median wall-clock time of each, their ratio (target: at most 2) and the
// peak memory of each (the refresh's target: under 8 MB), taken through a
// small starter so that the benchmark's own memory does not count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/test_support/programs.h"

namespace fs = std::filesystem;

namespace {

struct Run {
  double seconds = 0;
  int exit_code = -1;
};

// Starts the program in folder with the environment and waits for it.
Run run(const std::vector<std::string>& words, const std::vector<std::string>& environment,
        const fs::path& folder) {
  Run result;
  auto start = std::chrono::steady_clock::now();
  Program_End end = Spawn_And_Wait(words[0].c_str(), words, environment, folder, "/dev/null", nullptr);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.exit_code = Exit_Code(end);
  return result;
}

// Peak resident memory of the program in MB, through the starter; 0 when
// the run failed.
double peak_mb(std::vector<std::string> words, int expected_exit,
               const std::vector<std::string>& environment, const fs::path& folder) {
  const fs::path figure = folder / "peak_kb";
  words.insert(words.begin(), {PEAK_MEMORY_EXE, figure.string()});
  if (run(words, environment, folder).exit_code != expected_exit) return 0;
  long kb = 0;
  std::ifstream(figure) >> kb;
  return kb / 1024.0;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_Refresh_Against_Minimal_C(benchmark::State& state) {
  char pattern[] = "/tmp/torva_refresh_bench_XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no folder");
    return;
  }
  const fs::path folder = pattern;
  fs::create_directories(folder / "temp");
  fs::create_directories(folder / "user");
  fs::copy_file(fs::path(TORVA_SOURCE_DIR) / "examples/din_wall/B12_07.INP", folder / "B12_07.INP");
  const fs::path data = fs::path(TORVA_SOURCE_DIR) / "data";
  const std::vector<std::string> environment = {
      "DATA=" + data.string(), "EXEC=" + (data / "exec").string(),
      "TEMP=" + (folder / "temp").string(), "VEVU=" + (folder / "user").string(),
      "KAV_PRIVATE_DATAPATH=" + (data / "private").string(), "PATH=/usr/bin:/bin"};
  const std::vector<std::string> refresh = {KLW_EXE, "B12", "1", "7", "5", "-refresh"};
  if (run(refresh, environment, folder).exit_code != 1 || !fs::exists(folder / "B12_07.OLI")) {
    state.SkipWithError("the refresh run wrote no listing");
    fs::remove_all(folder);
    return;
  }
  const std::vector<std::string> minimal = {
      REFRESH_BASELINE_EXE, "B12_07.INP", "B12_07.MIN",
      std::to_string(fs::file_size(folder / "B12_07.OLI"))};
  std::vector<double> refresh_seconds, minimal_seconds;
  for (auto _ : state) {
    Run c = run(minimal, environment, folder);
    Run r = run(refresh, environment, folder);
    if (c.exit_code != 0 || r.exit_code != 1) {
      state.SkipWithError("a run failed");
      break;
    }
    minimal_seconds.push_back(c.seconds);
    refresh_seconds.push_back(r.seconds);
  }
  double r = median(refresh_seconds), c = median(minimal_seconds);
  state.counters["refresh_us"] = r * 1e6;
  state.counters["minimal_c_us"] = c * 1e6;
  state.counters["time_ratio"] = c > 0 ? r / c : 0;
  state.counters["peak_rss_MB"] = peak_mb(refresh, 1, environment, folder);
  state.counters["minimal_c_peak_rss_MB"] = peak_mb(minimal, 0, environment, folder);
  fs::remove_all(folder);
}
BENCHMARK(BM_Refresh_Against_Minimal_C)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
