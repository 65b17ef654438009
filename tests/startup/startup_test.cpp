/*
 * Checks the start of klw_100 in two ways. The Program fixture launches the real executable with a
 * chosen command line and environment, and compares exit code, stdout and stderr with the expected
 * texts. The plain tests further down call the start-up functions inside the test process and read
 * what these leave in globals: file names, dialog styles and picture tables. Those tests share one
 * process, so variables set for a test are unset again at its end.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "frame/startup_pictures.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace {

// The code stays -1 when the program could not be started, a value that no finished run yields.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// Runs the program in a fresh folder with exactly the given environment.
class Program : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/torva_startup_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    // All four variables name the same fresh folder. A test may change this map before calling
    // run(), since the next test gets its own fixture with a complete map.
    environment = {{"DATA", folder},
                   {"EXEC", folder},
                   {"TEMP", folder},
                   {"KAV_PRIVATE_DATAPATH", folder}};
  }
  // rmdir() removes only an empty directory, so the two captured output files have to go first.
  void TearDown() override {
    std::remove((folder + "/out").c_str());
    std::remove((folder + "/err").c_str());
    rmdir(folder.c_str());
  }

  // The program's own name is put in front, so arguments[0] arrives as argv[1]. The out and err
  // files are reused by each call within a test, which is why their contents are copied into the
  // result before returning.
  Outcome run(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"klw_100"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> pairs;
    for (const auto& [name, value] : environment) pairs.push_back(name + "=" + value);

    std::string out = folder + "/out", err = folder + "/err";
    Outcome result;
    const Program_End end = Spawn_And_Wait(KLW_EXE, words, pairs, folder, out.c_str(), err.c_str());
    EXPECT_TRUE(end.started);
    // EXPECT_TRUE records the failure but does not leave the function. Without this return a
    // status would be decoded for a program that never ran.
    if (!end.started) return result;
    const int status = end.status;
    // A run ended by a signal gets 128 plus the signal number, as in a shell: an abort (6) gives
    // 134. A crash therefore cannot pass for the exit codes 0 and 1 used in the tables.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = Slurp(out);
    result.err = Slurp(err);
    return result;
  }

  std::string folder;
  std::map<std::string, std::string> environment;
};

// Expected on stdout, as are the messages about unreadable arguments, whereas the text about the
// missing installation is expected on stderr.
const char* const usage = "usage: klw_100 Bauteilkennung Nachweistyp ProzessNr Plotfilename\n";
const char* const abbruch =
    "ABBRUCH\nKAV ist nicht korrekt installiert\n(DATA, EXEC oder/und TEMP unbekannt)\n";

}  // namespace

TEST_F(Program, ArgumentTable) {
  struct Case {
    std::vector<std::string> arguments;
    int code;
    std::string out;
    bool interactive = false;  // opens the sheets: without a window one line says why not
  } cases[] = {
      {{}, 0, usage},
      {{"B12", "1", "7"}, 0, usage},
      {{"B12", "x", "7", "5", "-refresh"}, 0, "Nachweistyp nicht lesbar\n"},
      {{"B12", "", "7", "5", "-refresh"}, 0, "Nachweistyp nicht lesbar\n"},
      {{"B12", "1", "abc", "5", "-refresh"}, 0, "ProzessNr nicht lesbar\n"},
      {{"B12", "1", "99999999999", "5", "-refresh"}, 0, "ProzessNr nicht lesbar\n"},
      {{"B12", "1", "1234567", "5", "-refresh"}, 0, "ProzessNr nicht lesbar\n"},
      {{"B12", "1", "7", "-", "-refresh"}, 0, "Plotfilename nicht lesbar\n"},
      {{"B12", "1", "7", "2147483648", "-refresh"}, 0, "Plotfilename nicht lesbar\n"},
      {{std::string(250, 'b'), "1", "7", "5", "-refresh"}, 0, "Bauteilkennung zu lang\n"},
      // A process or plot number with characters behind its digits would
      // name the files of another process.
      {{"B12", "1", "12abc", "5", "-refresh"}, 0, usage},
      {{"B12", "1", "0x7", "5", "-refresh"}, 0, usage},
      {{"B12", "1", "7", "5 ", "-refresh"}, 0, usage},
      // Readable: refresh runs end with 1 for every check type.
      {{"B12", "1", " 7", "5", "-refresh"}, 1, ""},
      {{"B12", " 1x", "7", "5", "-refresh"}, 1, ""},
      {{"B12", "2", "7", "2147483647", "-refresh"}, 1, ""},
      // ... unless the listing cannot be written (the longest id names a
      // path longer than a file name may be).
      {{std::string(249, 'b'), "1", "7", "5", "-refresh"}, 0, ""},
      // "-refresh" counts only as the first word of exactly the fifth.
      {{"B12", "1", "7", "5", " -refresh"}, 1, ""},
      {{"B12", "1", "7", "5", "-refresh und mehr"}, 1, ""},
      {{"B12", "1", "7", "5", "-refreshed"}, 0, "", true},
      {{"B12", "1", "7", "5", "-REFRESH"}, 0, "", true},
      {{"B12", "1", "7", "5", "-refresh", "x"}, 0, "", true},
      {{"B12", "1", "7", "5", "x", "-refresh"}, 0, "", true},
      // Interactive: no window can be opened here, so the start ends with 0.
      {{"B12", "1", "7", "5"}, 0, "", true},
      {{"B12", "2", "7", "5"}, 0, "", true},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Cuts each argument to 12 characters so that the ids of 249 and 250 letters do not flood a
    // failure message.
    for (const std::string& a : c.arguments) shown += "[" + a.substr(0, 12) + "]";
    Outcome r = run(c.arguments);
    EXPECT_EQ(r.code, c.code) << shown;
    EXPECT_EQ(r.out, c.out) << shown;
    // The refresh run says so in one line.
    if (!c.arguments.empty() && c.arguments[0].size() == 249) {
      // The id of 249 characters plus the 7 of "_07.OLI" makes 256, one more than the 255 a Linux
      // file name usually may have. One letter more in the id and the program refuses it earlier
      // as too long, with a message on stdout instead.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_NE(r.err.find("_07.OLI: Schreibfehler: Liste nicht schreibbar (Name zu lang)\n"),
                std::string::npos)
          << r.err;
    } else if (c.interactive) {
      EXPECT_EQ(r.err, "klw_100: kein Fenster und kein Skript (DISPLAY, KAV_SCRIPT): die Blätter können nicht geöffnet werden\n")
          << shown;
    } else {
      EXPECT_EQ(r.err, "") << shown;
    }
  }
}

// Sixteen runs: four variables, each unset or empty, each with and without "-refresh". The answer
// has to be the same in all of them, so the interactive start must notice the gap before it
// complains about the missing window.
TEST_F(Program, MissingEnvironmentShowsAbbruch) {
  const auto complete = environment;
  for (const char* name : {"KAV_PRIVATE_DATAPATH", "DATA", "EXEC", "TEMP"}) {
    for (bool empty : {false, true}) {  // set but empty is no folder either
      for (bool refresh : {true, false}) {
        // Starting again from the complete map leaves exactly one variable wrong in each run.
        environment = complete;
        if (empty)
          environment[name] = "";
        else
          environment.erase(name);
        std::vector<std::string> arguments = {"B12", "1", "7", "5"};
        if (refresh) arguments.push_back("-refresh");
        Outcome r = run(arguments);
        EXPECT_EQ(r.code, 0) << name << empty << refresh;
        EXPECT_EQ(r.err, abbruch) << name << empty << refresh;
        EXPECT_EQ(r.out, "") << name << empty << refresh;
      }
    }
  }
  // A private data path longer than its field is no usable folder.
  environment = complete;
  environment["KAV_PRIVATE_DATAPATH"] = "/" + std::string(300, 'p');
  Outcome r = run({"B12", "1", "7", "5", "-refresh"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, abbruch);
  // An unreadable argument is reported before the environment is asked.
  environment.clear();
  r = run({"B12", "x", "7", "5"});
  EXPECT_EQ(r.out, "Nachweistyp nicht lesbar\n");
  EXPECT_EQ(r.err, "");
}

TEST(CommandLine, WorkFileNames) {
  // The words are taken by value because argv needs writable characters. The program name is
  // inserted before any pointer is taken, as the insertion moves the strings. The pointers are
  // valid only until the lambda returns.
  auto read = [](std::vector<std::string> words) {
    words.insert(words.begin(), "klw_100");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return Read_Command_Line(static_cast<int>(argv.size()), argv.data());
  };
  // The process number is padded to two digits (7 gives "07") and the plot number to four (5 gives
  // "0005"). The EIN, AUS and SPF names already contain the component id, the others start at the
  // separator.
  ASSERT_EQ(read({"B12", "1", "7", "5"}), 0);
  EXPECT_STREQ(component_id, "B12");
  EXPECT_EQ(check_type, 1);
  EXPECT_EQ(refresh_mode, 0);
  EXPECT_STREQ(inp_file_name, "_07.INP");
  EXPECT_STREQ(oli_file_name, "_07.OLI");
  EXPECT_STREQ(err_file_name, "_07.ERR");
  EXPECT_STREQ(erg_file_name, "_07.ERG");
  EXPECT_STREQ(txt_file_name, "_07.TXT");
  EXPECT_STREQ(lst_file_name, "~07.LST");
  EXPECT_STREQ(tmp_file_name, "~07.TMP");
  EXPECT_STREQ(ein_file_name, "B12~07.EIN");
  EXPECT_STREQ(aus_file_name, "B12~07.AUS");
  EXPECT_STREQ(spf_file_name, "B120005.SPF");

  // The paddings are minimum widths: 123 and 12345 appear in full, nothing is cut off.
  ASSERT_EQ(read({"B12", "1", "123", "12345", "-refresh"}), 0);
  EXPECT_EQ(refresh_mode, 1);
  EXPECT_STREQ(inp_file_name, "_123.INP");
  EXPECT_STREQ(spf_file_name, "B1212345.SPF");
  ASSERT_EQ(read({"W", "1", "12", "0"}), 0);
  EXPECT_STREQ(inp_file_name, "_12.INP");
  EXPECT_STREQ(spf_file_name, "W0000.SPF");
  EXPECT_STREQ(lock_file_name, "~12.LCK");
  // The accepted process numbers run from -99999 to 999999, at most six characters with the sign.
  // The next number on either side is refused below.
  ASSERT_EQ(read({"W", "1", "999999", "0"}), 0);
  EXPECT_STREQ(inp_file_name, "_999999.INP");
  ASSERT_EQ(read({"W", "1", "-99999", "0"}), 0);
  EXPECT_STREQ(inp_file_name, "_-99999.INP");

  // A refusal returns 1 and prints its message to stdout, which is captured here to compare the
  // text.
  testing::internal::CaptureStdout();
  EXPECT_EQ(read({"W", "1", "-100000", "0"}), 1);
  EXPECT_EQ(read({"W", "1", "1000000", "0"}), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ProzessNr nicht lesbar\nProzessNr nicht lesbar\n");
}

TEST(DisplaySettings, ThreeIntegersOrTheDefault) {
  const int defaults[3] = {177, 139, 95};
  int rgb[3];
  struct Case {
    const char* value;  // null: not set
    int expected[3];
  } cases[] = {
      {nullptr, {177, 139, 95}},  {"1 2", {177, 139, 95}},    {"1 2 3", {1, 2, 3}},
      {" 4 5 6 7", {4, 5, 6}},   {"x 1 2", {177, 139, 95}},   {"", {177, 139, 95}},
      {"1 2 99999999999", {177, 139, 95}},
  };
  for (const Case& c : cases) {
    if (c.value)
      setenv("BUTTON.CI", c.value, 1);
    else
      unsetenv("BUTTON.CI");
    // The result tells whether the variable was used. A first value of 177 marks the rows that
    // expect the defaults, so a new readable row must not begin with 177.
    EXPECT_EQ(Read_Display_Setting("BUTTON.CI", 3, defaults, rgb), c.value && c.expected[0] != 177);
    // The defaults replace all three numbers or none: "1 2" gives 177 139 95, not 1 2 95, and one
    // number too large for an int discards the two good ones before it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rgb[i], c.expected[i]) << (c.value ? c.value : "-");
  }
  unsetenv("BUTTON.CI");
  int one = 0, fallback = 120;
  setenv("SCREENSAVE.DELAY", "30s", 1);
  // Characters behind the last wanted number are ignored, so "30s" reads as 30, just as the fourth
  // number of " 4 5 6 7" is dropped above.
  EXPECT_EQ(Read_Display_Setting("SCREENSAVE.DELAY", 1, &fallback, &one), 1);
  EXPECT_EQ(one, 30);
  unsetenv("SCREENSAVE.DELAY");
}

TEST(CloseRequest, AnsweredNoKeepsRunning) {
  testing::internal::CaptureStderr();
  // Nobody can answer here, so the question appears on stderr and the result 0 means that the work
  // goes on.
  EXPECT_EQ(Confirm_Close_Request(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Aktuelle Bearbeitung abbrechen?\n");
  Init_Dialog_Styles();
  EXPECT_EQ(dialog_heading_style, 0x11000);
  EXPECT_EQ(dialog_text_style, 0x1000);
  EXPECT_EQ(dialog_note_style, 0x1002);
}

TEST(Pictures, ButtonsAndHelpMasksHaveTheirSizes) {
  // Counts the set bits of whole bytes, including the padding bits at the end of a row whose width
  // is not a multiple of 8.
  auto set_bits = [](const unsigned char* bits, int bytes) {
    int n = 0;
    for (int i = 0; i < bytes; ++i)
      for (int b = 0; b < 8; ++b) n += (bits[i] >> b) & 1;
    return n;
  };
  // Button pictures are numbered from 1, like the buttons themselves; entry 0 is not looked at.
  for (int id = 1; id <= 8; ++id) {
    const Mono_Picture& p = main_button_pictures[id];
    EXPECT_EQ(p.width, 40);
    EXPECT_EQ(p.height, 30);
    EXPECT_EQ(p.bytes_per_row, 5);
    // Has to stop the test, because set_bits() reads through this pointer next.
    ASSERT_NE(p.bits, nullptr);
    int n = set_bits(p.bits, 5 * 30);
    // Of the 1200 bits more than 30 and fewer than 600 must be set, which catches an empty picture
    // as well as an inverted or filled one.
    EXPECT_GT(n, 30) << id;
    EXPECT_LT(n, 40 * 30 / 2) << id;
  }
  // The slots are checked only after this call, which fills the table.
  Install_Help_Mask_Pictures();
  struct Size {
    int first, last, width, height;
  } sizes[] = {{1, 2, 40, 20},   {3, 3, 64, 20},   {4, 4, 40, 20},   {8, 15, 48, 32},
               {16, 17, 34, 26}, {18, 21, 22, 20}, {22, 22, 25, 20}, {23, 28, 48, 32},
               {29, 29, 64, 25}, {30, 31, 64, 16}, {32, 32, 64, 22}, {33, 34, 16, 12},
               {35, 36, 25, 18}, {37, 37, 64, 25}};
  for (const Size& s : sizes)
    for (int slot = s.first; slot <= s.last; ++slot) {
      const Help_Mask_Slot& m = HELP_MASK_PICTURE[slot];
      EXPECT_EQ(m.width, s.width) << slot;
      EXPECT_EQ(m.height, s.height) << slot;
      // Rows are rounded up to whole bytes: a width of 34 needs (34 + 7) / 8 = 5 bytes, a width of
      // 25 needs 4.
      EXPECT_EQ(m.bytes_per_row, (s.width + 7) / 8) << slot;
      ASSERT_NE(m.bits, nullptr) << slot;
      // The bound is slightly more than a one-pixel frame around the picture would set, so a mask
      // needs content besides an outline: 16 x 12 must have over 56 bits.
      EXPECT_GT(set_bits(m.bits, m.bytes_per_row * m.height), 2 * (s.width + s.height)) << slot;
    }
  // The size table covers the other slots from 1 to 37; these gaps and the slot behind the last
  // picture must stay empty after the installation.
  for (int slot : {0, 5, 6, 7, 38}) EXPECT_EQ(HELP_MASK_PICTURE[slot].bits, nullptr) << slot;
}
