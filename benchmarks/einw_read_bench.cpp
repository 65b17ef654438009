// A load structure of 200,000 folders, each with one load case, read from
// its section EINWIRK-2003, printed into a listing and exported to the
// verification side's work lists, in three shapes: flat (every folder at
// the top of one of ten actions), a tree (four subfolders a folder) and one
// chain of folders each inside the one before. The counters give the
// seconds of each step.
//
// Then the editor's walks that once took time of the square of the size:
// renumbering ("Objekte neu durchnumerieren") and the number sort behind it,
// and the folder panel of the top folder of the chain, whose folder list
// leaves out what lies below it. The bounds, in a release build: renumbering
// 1,000 load cases (a tree of 1,000 folders) under 50 ms, 200,000 (a tree of
// 200,000 folders) under 2 s; the panel of the chain's top folder, shown by
// a click in the tree of the editor's sheet, under 2 s. A run above its
// bound ends with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "actions/einw_editor.h"
#include "actions/einw_file.h"
#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "actions/einw_print.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"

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
std::string section_of(Shape shape, int folders_made = FOLDERS) {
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
  Load_Case_Folder** folders = new Load_Case_Folder*[folders_made];
  for (int k = 0; k < folders_made; ++k) {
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

BENCHMARK(BM_ReadPrintExport)->Arg(FLAT)->Arg(TREE)->Arg(CHAIN)->Unit(benchmark::kMillisecond)->UseRealTime();

// A structure read anew for each run, outside the time.
void read_structure(const std::string& section) {
  std::FILE* in = std::tmpfile();
  std::fwrite(section.data(), 1, section.size(), in);
  std::rewind(in);
  Read_Einw_Section(in);
  std::fclose(in);
}

// Renumbering actions, load cases and imperfections of a tree of the given
// number of folders (one load case each, numbered in list order, so that
// the numbers of the tree's order must be sorted).
void BM_Renumber(benchmark::State& state) {
  const int folders = static_cast<int>(state.range(0));
  const double bound = folders <= 1000 ? 0.050 : 2.0;
  const std::string section = section_of(TREE, folders);
  double worst = 0;
  for (auto _ : state) {
    read_structure(section);
    const auto start = std::chrono::steady_clock::now();
    Renumber_Einw_Structure(1, 1, 1);
    const double seconds = seconds_since(start);
    state.SetIterationTime(seconds);
    if (seconds > worst) worst = seconds;
  }
  Free_Einw_Structure();
  state.counters["worst_s"] = worst;
  if (worst > bound) state.SkipWithError("renumbering above its bound");
}

int panel_x = 0, panel_y = 0;  // where the top folder's line is clicked
std::chrono::steady_clock::time_point click_start;
double panel_seconds = 0;
bool top_folder_shown = false;

// The chain of 200,000 folders in the editor's sheet (scripted, 1024 x 768):
// a click on the top folder's line in the tree until the sheet waits again
// with the folder's panel shown.
void BM_ChainTopFolderPanel(benchmark::State& state) {
  const std::string section = section_of(CHAIN);
  KAVTest_Begin(1024, 768);
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  // The sheet around the screen's centre: its tree from (left + 11, top +
  // 71), lines of 20 pixels: the root, the action, the top folder.
  const int left = 512 - 315, top = 384 - 265;
  panel_x = left + 11 + 160;
  panel_y = top + 71 + 3 + 20 * 2 + 9;
  double worst = 0;
  for (auto _ : state) {
    read_structure(section);
    top_folder_shown = false;
    KAVTest_Call([](void*) { click_start = std::chrono::steady_clock::now(); }, nullptr);
    KAVTest_Click(panel_x, panel_y);
    KAVTest_Call(
        [](void*) {
          panel_seconds = seconds_since(click_start);
          top_folder_shown = load_structure.folder_current == load_structure.folder_head;
        },
        nullptr);
    KAVTest_Script("button 12");
    Run_Einw_Editor(nullptr);
    state.SetIterationTime(panel_seconds);
    if (!top_folder_shown) state.SkipWithError("the top folder's panel was not shown");
    if (panel_seconds > worst) worst = panel_seconds;
  }
  Free_Einw_Structure();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  KAVTest_End();
  state.counters["worst_s"] = worst;
  if (worst > 2.0) state.SkipWithError("the panel above its bound of 2 s");
}

}  // namespace

BENCHMARK(BM_Renumber)->Arg(1000)->Arg(FOLDERS)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ChainTopFolderPanel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
