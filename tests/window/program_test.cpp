// The interactive start-up of the real program, driven by a script file:
// the full-screen sheet with the eight main buttons, the close request, and
// the same run in a real window under Xvfb.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "test_support/files.h"
#include "test_support/programs.h"

extern char** environ;

namespace {

struct Outcome {
  int code = -1;
  std::string err;
};

bool on_path(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':'))
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

class Program : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/torva_window_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    environment = {{"DATA", folder},
                   {"EXEC", folder},
                   {"TEMP", folder},
                   {"KAV_PRIVATE_DATAPATH", std::string(TORVA_SOURCE_DIR) + "/data/private"},
                   {"KAV_SCRIPT", folder + "/script.txt"},
                   {"PATH", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"}};
  }
  void TearDown() override {
    for (const char* name : {"script.txt", "err", "start.png", "start.txt", "shot.png", "dump.png", "close.txt"})
      std::remove((folder + "/" + name).c_str());
    rmdir(folder.c_str());
  }

  // Runs klw_100 B12 <check type> 7 5 with the script, optionally through a
  // program in front (xvfb-run).
  Outcome run(const std::string& script, const std::string& check_type,
              const std::vector<std::string>& in_front = {}) {
    std::ofstream(folder + "/script.txt") << script;
    std::vector<std::string> words = in_front;
    for (const char* w : {KLW_EXE, "B12"}) words.push_back(w);
    words.insert(words.end(), {check_type, "7", "5"});
    std::vector<std::string> pairs;
    for (const auto& [name, value] : environment) pairs.push_back(name + "=" + value);
    std::string err = folder + "/err";
    Outcome result;
    const std::string file = words[0];
    const Program_End end = Spawn_And_Wait(file.c_str(), words, pairs, folder, "/dev/null", err.c_str(), true);
    EXPECT_TRUE(end.started);
    if (!end.started) return result;
    const int status = end.status;
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.err = Slurp(err);
    return result;
  }

  std::string folder;
  std::map<std::string, std::string> environment;
};

// The button lines of a state dump: "code x1 y1 comment".
std::vector<std::string> buttons(const std::string& state) {
  std::vector<std::string> out;
  std::stringstream lines(state);
  std::string line;
  while (std::getline(lines, line)) {
    int code, x1, y1, x2, y2, s;
    char comment[200] = "";
    if (std::sscanf(line.c_str(), "  control button code %d rect %d %d %d %d state %d text \"\" comment \"%199[^\"]\"",
                    &code, &x1, &y1, &x2, &y2, &s, comment) >= 6)
      out.push_back(std::to_string(code) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " + comment);
  }
  return out;
}

const std::vector<std::string> main_buttons = {
    "2 8 4 Material auswählen",
    "1 53 4 Geometrie festlegen",
    "4 98 4 Belastung angeben",
    "3 143 4 Bemessungsoptionen",
    "5 220 4 Bemessung durchführen\\nErgebnisse einsehen",
    "6 886 4 Ergebnisse drucken",
    "7 931 4 Hilfe",
    "8 976 4 Ende"};

uint32_t pixel_of_png(const std::string& path, int x, int y) {
  // Stored blocks: the raw rows follow the zlib header in 65535-byte pieces.
  std::string d = Slurp(path);
  std::size_t at = d.find("IDAT");
  if (at == std::string::npos) return 0xFFFFFFFFu;
  std::string raw;
  std::size_t z = at + 4 + 2;
  while (z + 5 <= d.size()) {
    bool last = d[z] & 1;
    std::size_t n = static_cast<unsigned char>(d[z + 1]) | static_cast<unsigned char>(d[z + 2]) << 8;
    raw += d.substr(z + 5, n);
    z += 5 + n;
    if (last) break;
  }
  std::size_t p = static_cast<std::size_t>(y) * (1024 * 3 + 1) + 1 + x * 3;
  return static_cast<unsigned char>(raw[p]) << 16 | static_cast<unsigned char>(raw[p + 1]) << 8 |
         static_cast<unsigned char>(raw[p + 2]);
}

}  // namespace

TEST_F(Program, CheckType2ShowsTheFullScreenSheetWithTheEightButtons) {
  Outcome r = run("dump " + folder + "/start.png\nstate " + folder + "/start.txt\n", "2");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::string state = Slurp(folder + "/start.txt");
  EXPECT_NE(state.find("title \" Position :\""), std::string::npos) << state;
  EXPECT_NE(state.find("sheet 0 \"\" 0 0 1023 767"), std::string::npos) << state;
  EXPECT_EQ(buttons(state), main_buttons);
  // The picture: the sheet in the menu colour, the main-button strip with its
  // brick wall between the groups, a button face.
  std::string png = folder + "/start.png";
  EXPECT_EQ(pixel_of_png(png, 500, 400), 0x94744Fu);
  EXPECT_EQ(pixel_of_png(png, 300, 20), 0x94744Fu);  // the stretch right of x 265 painted over
  EXPECT_EQ(pixel_of_png(png, 7 + 184, 3 + 10), 0xA84E30u);
  EXPECT_EQ(pixel_of_png(png, 20, 6), 0xB18B5Fu);
}

TEST_F(Program, CloseRequestAsksAndOnlyYesEndsTheRun) {
  // No: the run goes on (the rest of the script runs); yes: it ends with 0
  // and nothing after it runs.
  Outcome r = run("close\nexpect Aktuelle Bearbeitung abbrechen?\nkey Esc\necho weiter\n"
                  "close\nstate " + folder + "/close.txt\nbutton 1\necho nicht mehr\n",
                  "2");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("weiter\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("nicht mehr"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("endete vor dem Ende des Skripts"), std::string::npos) << r.err;
  std::string state = Slurp(folder + "/close.txt");
  EXPECT_NE(state.find("sheet 1 \"Frage\""), std::string::npos) << state;
  EXPECT_NE(state.find(" \"Aktuelle Bearbeitung abbrechen?\"\n"), std::string::npos) << state;
}

TEST_F(Program, BadScriptAndFailedExpectationEndTheRunWithAMessage) {
  Outcome bad = run("click 10\n", "2");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("Zeile 1"), std::string::npos) << bad.err;
  Outcome wrong = run("expect Kein solcher Text\n", "2");
  EXPECT_EQ(wrong.code, 4);
  EXPECT_NE(wrong.err.find("Kein solcher Text"), std::string::npos) << wrong.err;
  // Neither script nor window: graphics cannot start, and one line says why.
  // A window asked for without a display is none either (no invisible one
  // that would wait for input forever).
  environment.erase("KAV_SCRIPT");
  environment["ASAN_OPTIONS"] = "detect_leaks=0";  // the display libraries keep some memory to the end
  for (const char* window : {"none", "sdl"}) {
    environment["KAV_WINDOW"] = window;
    Outcome none = run("", "2");
    EXPECT_EQ(none.code, 0) << window;
    EXPECT_EQ(none.err, "klw_100: kein Fenster und kein Skript (DISPLAY, KAV_SCRIPT): die Blätter können nicht geöffnet werden\n")
        << window;
  }
}

TEST_F(Program, SameRunInARealWindowUnderXvfb) {
#ifndef TORVA_HAVE_SDL2
  GTEST_SKIP() << "built without SDL2";
#endif
  if (!on_path("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  environment["KAV_WINDOW"] = "sdl";
  environment["ASAN_OPTIONS"] = "detect_leaks=0";  // the display libraries keep some memory to the end
  Outcome r = run("shot " + folder + "/shot.png\ndump " + folder + "/dump.png\nstate " + folder +
                      "/start.txt\nclose\nexpect Aktuelle Bearbeitung abbrechen?\nkey Esc\n"
                      "echo nein\nclose\nbutton 1\necho nicht mehr\n",
                  "2", {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"});
  EXPECT_EQ(r.code, 0) << r.err;
  // Esc (a key through the window) answered no; the click on "Ja" yes.
  EXPECT_NE(r.err.find("nein\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("nicht mehr"), std::string::npos) << r.err;
  std::string state = Slurp(folder + "/start.txt");
  ASSERT_NE(state.find("window sdl"), std::string::npos) << state << r.err;
  EXPECT_EQ(buttons(state), main_buttons);
  // What the window shows is what the core drew.
  std::string shot = Slurp(folder + "/shot.png"), dump = Slurp(folder + "/dump.png");
  EXPECT_GT(shot.size(), 1000u);
  EXPECT_EQ(shot, dump);
}
