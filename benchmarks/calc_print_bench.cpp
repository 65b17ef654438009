// Calculate-and-print of a wall with 100 ULS, 100 rare and 100 frequent
// design points and every check switched on, in process and as the whole
// refresh run of the program (time and peak memory of the child).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/calc_print.h"
#include "common/work_files.h"
#include "frame/startup.h"
#include "material/masonry_material.h"
#include "model/model_100.h"

namespace fs = std::filesystem;

namespace {

struct Bench_Folder {
  fs::path path;
  Bench_Folder() {
    char pattern[] = "/tmp/torva_bench_XXXXXX";
    path = mkdtemp(pattern);
  }
  ~Bench_Folder() { fs::remove_all(path); }
};

void set_environment(const fs::path& temp) {
  fs::path data = fs::path(TORVA_SOURCE_DIR) / "data";
  setenv("DATA", data.c_str(), 1);
  setenv("EXEC", (data / "exec").c_str(), 1);
  setenv("TEMP", temp.c_str(), 1);
  setenv("KAV_PRIVATE_DATAPATH", (data / "private").c_str(), 1);
}

// A storey wall by DIN 1053-100 with 100 points in each list and every
// check and print switch on.
void build_wall(Wall_Model* m, int results_mode) {
  m->standard = 0;
  Set_Masonry_Norm(9);
  Init_Wall_Model(m);
  m->support = 1;
  m->height = 2.75;
  m->length = 4.25;
  m->thickness = 17.5;
  m->uls_count = m->sls_rare_count = m->sls_frequent_count = 100;
  for (int i = 0; i < 100; ++i) {
    int position = i % 4;
    m->uls_points[i] = Design_Point{position, -150.0 - i, 0.5, 1.0, 2.0 + 0.01 * i, 1.5};
    m->sls_rare_points[i] = Design_Point{position, -110.0 - i, 0.3, 0.7, 1.5, 1.0};
    m->sls_frequent_points[i] = Design_Point{position, -90.0 - i, 0.2, 0.5, 1.0, 0.8};
  }
  Masonry_Design_Options* o = m->options;
  o->check_compression = o->check_buckling = o->check_combined = o->check_shear = 1;
  o->check_partial_area = o->check_flexural_tension = o->check_accidental = 1;
  o->check_basement_wall = o->check_wind_minimum_load = 1;
  o->check_eccentricity_limit = o->check_edge_strain = 1;
  o->fill_height = 1.2;
  o->plate_length = 20.0;
  o->plate_width = 15.0;
  m->bearing_plate_load = 120.0;
  Print_Control_Settings& pc = m->print_control;
  pc.wall_dimensions = pc.material_data = pc.design_values = pc.check_parameters = 1;
  pc.with_information = pc.at_head = pc.at_foot = pc.at_middle = 1;
  pc.regulations = pc.annex_parameters = 1;
  pc.results_mode = results_mode;
}

void BM_Calculate_And_Print(benchmark::State& state) {
  Bench_Folder folder;
  set_environment(folder.path);
  std::string prefix = (folder.path / "B12").string();
  Set_Work_File_Prefix(prefix.c_str());
  Name_Work_Files(7, 5);
  Wall_Model* m = new Wall_Model{};
  build_wall(m, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (Calculate_And_Print(m, 0) != 0) state.SkipWithError("no listing");
  }
  state.counters["listing_bytes"] = static_cast<double>(fs::file_size(prefix + "_07.OLI"));
  delete m;
}
BENCHMARK(BM_Calculate_And_Print)->Arg(0)->Arg(1)->ArgName("detailed")->Unit(benchmark::kMicrosecond);

// The whole refresh run: start, read the model, calculate, write the listing.
void BM_Refresh_Process(benchmark::State& state) {
  Bench_Folder folder;
  set_environment(folder.path);
  Wall_Model* m = new Wall_Model{};
  build_wall(m, static_cast<int>(state.range(0)));
  std::string model_path = (folder.path / "B12_07.INP").string();
  std::FILE* file = std::fopen(model_path.c_str(), "w");
  if (!file || Write_Wall_Model(file, m) != 0) state.SkipWithError("model not written");
  if (file) std::fclose(file);
  delete m;
  std::vector<std::string> words = {KLW_EXE, "B12", "1", "7", "5", "-refresh"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.path.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  long peak_kb = 0;
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, KLW_EXE, &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) state.SkipWithError("refresh failed");
    if (usage.ru_maxrss > peak_kb) peak_kb = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  state.counters["peak_rss_MB"] = peak_kb / 1024.0;
  if (!fs::exists(folder.path / "B12_07.OLI")) state.SkipWithError("no listing");
}
BENCHMARK(BM_Refresh_Process)->Arg(0)->Arg(1)->ArgName("detailed")->Unit(benchmark::kMillisecond);

}  // namespace
