// Launchers of the environment's tools, with stand-in tools in a temporary
// EXEC folder. Without graphics their message boxes print and give no.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/environment_tools.h"
#include "tests/tables/tables_fixture.h"
#include "test_support/files.h"

namespace fs = std::filesystem;

namespace {

class EnvTools : public ::testing::Test {
 public:
  Temp_Folder folder{"torva_tools"};
  fs::path root = folder.path, exec, temp, target;
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    exec = root / "exec";
    temp = root / "temp";
    target = root / "out";
    fs::create_directories(exec);
    fs::create_directories(temp);
    fs::create_directories(target);
    setenv("EXEC", exec.c_str(), 1);
    setenv("TEMP", temp.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("EXEC");
    unsetenv("TEMP");
  }
  // A stand-in tool: a script of the test (the program starts it directly).
  void tool(const char* name, const std::string& body) {
    fs::path p = exec / name;
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    chmod(p.c_str(), 0755);
  }
  static std::string last_message() { return KAVTest_Last_Message(); }
};

}  // namespace

TEST_F(EnvTools, ArchiverChecksInOrderAndRunsWithoutAShell) {
  tool("7za", "echo ran >> \"$TEMP/ran.txt\"; printf '%s\\n' \"$@\"; exit 0");
  fs::path archive = root / "a.7z";
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "x.txt", target.c_str()), 1);  // not there
  EXPECT_FALSE(fs::exists(temp / "ran.txt"));
  std::ofstream(archive) << "7z";
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "x.txt", (root / "none").c_str()), 2);
  unsetenv("EXEC");
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "x.txt", target.c_str()), 3);
  setenv("EXEC", exec.c_str(), 1);
  unsetenv("TEMP");
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "x.txt", target.c_str()), 4);
  setenv("TEMP", temp.c_str(), 1);
  EXPECT_FALSE(fs::exists(temp / "ran.txt"));
  // Names as they are, even with shell signs or a leading dash.
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "  a.txt $(touch x) -ofoo ", target.c_str()), 0);
  std::string expected = "e\n-o" + target.string() + "\n-y\n--\n" + archive.string() + "\na.txt\n$(touch\nx)\n-ofoo\n";
  EXPECT_EQ(Slurp(temp / "7zprot.txt"), expected);
  EXPECT_FALSE(fs::exists(exec / "x"));
  tool("7za", "exit 2");
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "a.txt", target.c_str()), 5);
  fs::remove(exec / "7za");
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "a.txt", target.c_str()), 5);
  EXPECT_EQ(last_message(), "Das KAV-Werkzeug\n-7za-\nist nicht installiert!\n");
}

TEST_F(EnvTools, FixedNameFilesInTempAreNeverFollowed) {
  // A link planted at the report's name: the report is a new file, the
  // link's target stays as it was.
  tool("7za", "echo bericht");
  fs::path archive = root / "a.7z", victim = root / "victim.txt";
  std::ofstream(archive) << "7z";
  std::ofstream(victim) << "unberührt";
  fs::create_symlink(victim, temp / "7zprot.txt");
  EXPECT_EQ(Extract_with_7za(archive.c_str(), "a.txt", target.c_str()), 0);
  EXPECT_EQ(Slurp(victim), "unberührt");
  EXPECT_FALSE(fs::is_symlink(temp / "7zprot.txt"));
  EXPECT_EQ(Slurp(temp / "7zprot.txt"), "bericht\n");
  // A result file that was there before the tool ran is not read; one the
  // tool left as a link is not followed.
  std::ofstream(temp / "kavbauteil.tmp") << "5 6\n\xAE" "A\xAF \xAE" "B\xAF \xAE" "C\xAF\n\xAE" "D\xAF \xAE" "E\xAF \xAE" "F\xAF\n0\n";
  fs::path planted = root / "planted.txt";
  fs::copy_file(temp / "kavbauteil.tmp", planted);
  tool("kavbauteil", "exit 0");
  EXPECT_EQ(Select_Component(1), nullptr);
  tool("kavbauteil", "ln -s \"" + planted.string() + "\" \"$TEMP/kavbauteil.tmp\"");
  EXPECT_EQ(Select_Component(1), nullptr);
}

// A viewer that still runs is brought up; one that has ended is started anew.
TEST_F(EnvTools, PhotoViewerIsStartedOnceWhileItRuns) {
  unsetenv("EXEC");
  Show_Photo("bild.jpg");
  EXPECT_EQ(last_message(), "Das EXEC-Verzeichnis\nist nicht ermittelbar!\n");
  setenv("EXEC", exec.c_str(), 1);
  Show_Photo("bild.jpg");
  EXPECT_EQ(last_message(), "Das KAV-Werkzeug\n-kavphoto-\nist nicht installiert!\n");
  // The viewer notes each start, stays a second, and says when it ends.
  tool("kavphoto", "echo \"$1\" >> \"$TEMP/starts.txt\"; sleep 1; echo end >> \"$TEMP/ends.txt\"");
  auto wait_for = [&](const char* name, const std::string& text) {
    for (int k = 0; k < 400 && Slurp(temp / name) != text; ++k)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Slurp(temp / name);
  };
  Show_Photo("bild.jpg");
  EXPECT_EQ(wait_for("starts.txt", "bild.jpg\n"), "bild.jpg\n");
  Show_Photo("zwei.jpg");  // it still runs: brought up, not started again
  EXPECT_EQ(wait_for("ends.txt", "end\n"), "end\n");
  EXPECT_EQ(Slurp(temp / "starts.txt"), "bild.jpg\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the process is gone soon after its last line
  Show_Photo("drei.jpg");
  EXPECT_EQ(wait_for("starts.txt", "bild.jpg\ndrei.jpg\n"), "bild.jpg\ndrei.jpg\n");
}

TEST_F(EnvTools, ComponentSelectionReadsAndRemovesTheResultFile) {
  EXPECT_EQ(Select_Component(3), nullptr);
  EXPECT_EQ(last_message(), "Das KAV-Werkzeug\n-kavbauteil-\nist nicht installiert!\n");
  std::string long_text(60, 'L');
  tool("kavbauteil",
       "printf '%s 7\\n \\256Wand\\257 \\256B\\257 \\256C\\257\\n\\256D\\257 \\256" + long_text +
           "\\257 \\256F\\257\\n1 \\256G 7\\257\\n' \"$1\" > \"$TEMP/kavbauteil.tmp\"");
  Component_Selection* s = Select_Component(12);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->first, 12);
  EXPECT_EQ(s->second, 7);
  EXPECT_STREQ(s->text_1, "Wand");
  EXPECT_STREQ(s->text_4, "D");
  EXPECT_EQ(std::string(s->text_5), std::string(39, 'L'));  // cut to its field
  EXPECT_STREQ(s->text_6, "F");
  EXPECT_EQ(s->count, 1);
  EXPECT_STREQ(s->text_7, "G 7");
  EXPECT_FALSE(fs::exists(temp / "kavbauteil.tmp"));
  // No result file, or no TEMP: none.
  tool("kavbauteil", "exit 0");
  EXPECT_EQ(Select_Component(1), nullptr);
  unsetenv("EXEC");
  EXPECT_EQ(Select_Component(1), nullptr);
}

TEST_F(EnvTools, PlanToolGetsItsArgumentsAndIsWaitedFor) {
  EXPECT_EQ(Run_Plan_Tool_Plain("plan.dat"), 0);  // not installed
  tool("kavplan", "sleep 0.2; printf '%s|' \"$@\" > \"$TEMP/args.txt\"");
  EXPECT_EQ(Run_Plan_Tool("plan.dat", "-x"), 1);
  EXPECT_EQ(Slurp(temp / "args.txt"), "plan.dat|-x|");  // written before the call returned
  EXPECT_EQ(Run_Plan_Tool_Plain("nur eins"), 1);
  EXPECT_EQ(Slurp(temp / "args.txt"), "nur eins|");
}

TEST(PictureSheet, ShowsThePictureUntilOK) {
  Show_Picture_Sheet("Bild", "mainbuts.bmp", 419, 41);  // no graphics: nothing
  KAVTest_Begin(1024, 768);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  setenv("KAV_PRIVATE_DATAPATH", TORVA_SOURCE_DIR "/data/private", 1);
  struct Seen {
    std::string title;
    uint32_t brick = 0;
  } seen;
  KAVTest_Call([](void* p) {
    Seen* s = static_cast<Seen*>(p);
    s->title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr);
    // The sheet is 423 by 107 in the middle: the picture from (302, 362).
    s->brick = KAVTest_Pixel(302 + 190, 362 + 12);
  }, &seen);
  KAVTest_Script("key Enter");
  Show_Picture_Sheet("Bild", "mainbuts.bmp", 419, 41);
  EXPECT_EQ(seen.title, "Bild");
  EXPECT_EQ(seen.brick, 0xA84E30u);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  KAVTest_End();
}
