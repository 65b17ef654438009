// The real klw_100 on a shipped wall, driven by a script file: the material
// sheet changes the strength class, the wall is calculated and its listing
// viewed, and the user leaves with saving.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/model_100.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code = -1;
  std::string err;
};

Outcome run_program(const fs::path& folder, const std::string& script) {
  std::ofstream(folder / "script.txt") << script;
  fs::path data = fs::path(TORVA_SOURCE_DIR) / "data";
  std::vector<std::string> pairs = {"DATA=" + data.string(),
                                    "EXEC=" + (data / "exec").string(),
                                    "TEMP=" + folder.string(),
                                    "VEVU=" + folder.string(),
                                    "KAV_PRIVATE_DATAPATH=" + (data / "private").string(),
                                    "KAV_SCRIPT=" + (folder / "script.txt").string(),
                                    "KAV_WINDOW=none"};
  fs::path err = folder / "stderr.txt";
  Outcome run;
  run.code = Exit_Code(Spawn_And_Wait(KLW_EXE, {"klw_100", "B12", "1", "7", "5"}, pairs, folder,
                                      "/dev/null", err.c_str()));
  run.err = Slurp(err);
  return run;
}

// The strength class (and the model) stored in the folder's model file.
int stored_strength_class(const fs::path& folder) {
  std::FILE* f = std::fopen((folder / "B12_07.INP").c_str(), "r");
  if (!f) return -1;
  Reset_NAD_Store();
  Set_NAD_Quiet_Mode(1);
  Wall_Model model{};
  int result = Read_Wall_Model(f, &model);
  std::fclose(f);
  int value = result == 0 && model.options ? model.options->strength_class : -2;
  Free_Masonry_Options(model.options);
  std::free(model.remarks);
  Reset_NAD_Store();
  return value;
}

}  // namespace

TEST(ProgramRun, MaterialChangeCalculateViewAndSave) {
  char pattern[] = "/tmp/torva_sheets_run_XXXXXX";
  fs::path folder = mkdtemp(pattern);
  fs::copy_file(fs::path(TORVA_SOURCE_DIR) / "examples/din_wall/B12_07.INP", folder / "B12_07.INP");
  ASSERT_EQ(5, stored_strength_class(folder));  // "12"

  // The material sheet on the 1024 x 768 screen, as wide as its pages need
  // in the font: its view area starts at (174, 132); the page's
  // "Steinfestigkeitsklasse" list of the typed masonry stands at
  // (10 + 202, 20 + 115) in it.
  std::string script =
      "button 2\n"
      "expect_sheet MATERIAL\n"
      "expect Steinfestigkeitsklasse\n"
      "click 390 263\n"
      "key Down\n"
      "key Enter\n"
      "key Esc\n"
      "expect 16\n"
      "dump " + (folder / "material.png").string() + "\n"
      "button 2\n"
      "button 5\n"
      "state " + (folder / "viewer.txt").string() + "\n"
      "button 1\n"
      "button 8\n"
      "expect_sheet BEARBEITUNG BEENDEN\n"
      "expect speichern und beenden\n"
      "button 2\n";
  Outcome run = run_program(folder, script);
  EXPECT_EQ(1, run.code) << run.err;
  EXPECT_EQ(6, stored_strength_class(folder)) << run.err;  // "16"
  // The listing was shown in the viewer's sheet, then written again after saving.
  std::string viewer = Slurp(folder / "viewer.txt");
  EXPECT_NE(std::string::npos, viewer.find("sheet 1 ")) << viewer.substr(0, 400);
  EXPECT_TRUE(fs::exists(folder / "B12_07.OLI"));
  fs::remove_all(folder);
}

TEST(ProgramRun, LeavingWithoutSavingKeepsTheModelFile) {
  char pattern[] = "/tmp/torva_sheets_run_XXXXXX";
  fs::path folder = mkdtemp(pattern);
  fs::copy_file(fs::path(TORVA_SOURCE_DIR) / "examples/din_wall/B12_07.INP", folder / "B12_07.INP");
  std::string before = Slurp(folder / "B12_07.INP");
  Outcome run = run_program(folder,
                            "button 2\nclick 460 263\nkey Down\nkey Enter\nkey Esc\nbutton 2\n"
                            "button 8\nclick 420 399\nbutton 2\n");
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(before, Slurp(folder / "B12_07.INP"));
  fs::remove_all(folder);
}

TEST(ProgramRun, AModelNamingAMissingSetShowsTheWarningFirst) {
  char pattern[] = "/tmp/torva_sheets_run_XXXXXX";
  fs::path folder = mkdtemp(pattern);
  std::string model = Slurp(fs::path(TORVA_SOURCE_DIR) / "examples/en_wall/B12_07.INP");
  std::size_t at = model.find("\xAE" "Deutschland" "\xAF");
  ASSERT_NE(std::string::npos, at);
  model.replace(at, 13, "\xAE" "Verschwunden" "\xAF");
  std::ofstream(folder / "B12_07.INP", std::ios::binary) << model;
  Outcome run = run_program(folder,
                            "expect_sheet Warnung\nexpect Verschwunden\nkey Enter\n"
                            "expect nationaler Anhang:\nbutton 8\nbutton 1\nbutton 8\nbutton 2\n");
  EXPECT_EQ(1, run.code) << run.err;
  // Saved with the set that is active now.
  std::string saved = Slurp(folder / "B12_07.INP");
  EXPECT_NE(std::string::npos, saved.find("\xAE" "Deutschland" "\xAF"));
  fs::remove_all(folder);
}

// A height typed as millimetres and saved by an older program: the model
// opens with its values and the reason, the user corrects the height and
// saves, and the model reads again. Refused for more than a size, it does
// not open.
TEST(ProgramRun, AModelRefusedOnlyForASizeOpensForItsCorrection) {
  char pattern[] = "/tmp/torva_sheets_run_XXXXXX";
  fs::path folder = mkdtemp(pattern);
  std::string model = Slurp(fs::path(TORVA_SOURCE_DIR) / "examples/din_wall/B12_07.INP");
  const std::string sizes = " 1 2.750000 4.250000 17.500000";
  ASSERT_EQ(model.find(sizes), 3u);
  model.replace(3, sizes.size(), " 1 2750.000000 4.250000 17.500000");
  std::ofstream(folder / "B12_07.INP", std::ios::binary) << model;
  // The height field of the main sheet at (40, 210) of its area at (5, 40).
  Outcome run = run_program(folder,
                            "expect Datenfehler !!!\nexpect Höhe = 2750 m, erlaubt 0.001 bis 1000 m\nkey Enter\n"
                            "expect DETAILNACHWEISE\nexpect ******\nexpect 4.250\n"
                            "click 49 246\ntype 2,75\nkey Enter\nkey Esc\n"
                            "button 8\nexpect_sheet BEARBEITUNG BEENDEN\nbutton 2\n");
  EXPECT_EQ(1, run.code) << run.err;
  EXPECT_EQ(5, stored_strength_class(folder)) << "the model reads again";
  EXPECT_NE(std::string::npos, Slurp(folder / "B12_07.INP").find(" 1 2.750000 4.250000 17.500000"));

  model.replace(3, 2, " 4");  // support 4 as well
  std::ofstream(folder / "B12_07.INP", std::ios::binary) << model;
  run = run_program(folder, "expect Datenfehler !!!\nkey Enter\nexpect Lesefehler !!!\nkey Enter\n");
  EXPECT_EQ(0, run.code) << run.err;
  EXPECT_EQ(model, Slurp(folder / "B12_07.INP"));
  fs::remove_all(folder);
}
