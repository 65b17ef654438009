// A load structure of 200,000 folders, each with one load case, read from
// its section EINWIRK-2003, printed into a listing and exported to the
// verification side's work lists, in three shapes: flat (every folder at
// the top of one of ten actions), a tree (four subfolders a folder) and one
// chain of folders each inside the one before. The counters give the
// seconds of each step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "actions/einw_file.h"
#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "actions/einw_print.h"

namespace {

constexpr int FOLDERS = 200000;
constexpr int ACTIONS = 10;

enum Shape { FLAT, TREE, CHAIN };

std::string padded(const char* stem, int k) {
  char name[32];
  std::snprintf(name, sizeof name, "%s %d", stem, k);
  return name;
}

// The section of a structure of the shape, as the writer gives it.
std::string section_of(Shape shape) {
  Free_Einw_Structure();
  Load_Structure& s = load_structure;
  Einw* actions[ACTIONS];
  for (int a = 0; a < ACTIONS; ++a) {
    Einw* e = Create_Einw();
    e->id = ++s.einw_last_id;
    e->number = a + 1;
    e->category = a == 0 ? 1 : 2;
    e->type = 11;
    e->tree_state = 2;
    Set_Padded_Name(e->name, padded("Einwirkung", a + 1).c_str(), EINW_NAME_LENGTH);
    actions[a] = e;
  }
  Load_Case_Folder** folders = new Load_Case_Folder*[FOLDERS];
  for (int k = 0; k < FOLDERS; ++k) {
    Load_Case_Folder* f = Create_Load_Case_Folder();
    f->kind = k % 2;
    f->tree_state = 2;
    Set_Padded_Name(f->name, padded("Ordner", k + 1).c_str(), FOLDER_NAME_LENGTH);
    if (shape == FLAT) {
      f->einw = actions[k % ACTIONS];
    } else if (shape == TREE) {
      f->einw = actions[0];
      f->parent = k == 0 ? nullptr : folders[(k - 1) / 4];
    } else {
      f->einw = actions[0];
      f->parent = k == 0 ? nullptr : folders[k - 1];
    }
    folders[k] = f;
    Load_Case* l = Create_Load_Case();
    l->id = ++s.load_case_last_id;
    l->number = k + 1;
    l->superposition = 1;
    l->alt_group = 1;
    l->einw = f->einw;
    l->folder = f;
    Set_Padded_Name(l->name, padded("Lastfall", k + 1).c_str(), EINW_NAME_LENGTH);
  }
  delete[] folders;
  std::FILE* f = std::tmpfile();
  Write_Einw_Section(f);
  std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  bytes.resize(got);
  std::fclose(f);
  Free_Einw_Structure();
  return bytes;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadPrintExport(benchmark::State& state) {
  const Shape shape = static_cast<Shape>(state.range(0));
  const std::string section = section_of(shape);
  std::FILE* in = std::tmpfile();
  std::fwrite(section.data(), 1, section.size(), in);
  double read = 0, print = 0, exported = 0;
  for (auto _ : state) {
    std::rewind(in);
    auto start = std::chrono::steady_clock::now();
    if (Read_Einw_Section(in) != EINW_READ_COMPLETE || load_structure.folder_count != FOLDERS)
      state.SkipWithError("the section was not read whole");
    read += seconds_since(start);

    std::FILE* listing = std::tmpfile();
    start = std::chrono::steady_clock::now();
    Print_Einw_Structure(listing);
    std::fflush(listing);
    print += seconds_since(start);
    std::fclose(listing);

    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(Export_Einw_Structure(0));
    exported += seconds_since(start);
  }
  std::fclose(in);
  Free_Einw_Structure();
  const double n = static_cast<double>(state.iterations());
  state.counters["read_s"] = read / n;
  state.counters["print_s"] = print / n;
  state.counters["export_s"] = exported / n;
  state.SetLabel(shape == FLAT ? "flat" : shape == TREE ? "tree" : "chain");
}

}  // namespace

BENCHMARK(BM_ReadPrintExport)->Arg(FLAT)->Arg(TREE)->Arg(CHAIN)->Unit(benchmark::kMillisecond)->UseRealTime();
