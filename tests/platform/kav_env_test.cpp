#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/kav_env.h"
#include "platform/kav_oli.h"
#include "test_support/files.h"

namespace {

class Folder : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.empty()); }
  void write(const std::string& name, const std::string& text) { Put(folder + "/" + name, text); }
  Temp_Folder temp{"torva_env"};
  std::string folder = temp.path.string();
};

}  // namespace

TEST_F(Folder, PathMappingNeverCutsAPath) {
  write("NADs-EC2.DEF", "x");
  char out[512];
  std::string windows = folder + "\\nads-ec2.def";
  ASSERT_EQ(Map_Platform_Path(windows.c_str(), out, sizeof out), out);
  EXPECT_EQ(std::string(out), folder + "/NADs-EC2.DEF");
  std::FILE* f = KAV_fopen(windows.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  char tiny[8];
  EXPECT_EQ(Map_Platform_Path(windows.c_str(), tiny, sizeof tiny), nullptr);
  EXPECT_STREQ(tiny, "");
  std::string huge = folder + "/" + std::string(5000, 'a');
  errno = 0;
  EXPECT_EQ(KAV_fopen(huge.c_str(), "w"), nullptr);
  EXPECT_EQ(errno, ENAMETOOLONG);  // the cause the callers report
}

// Only a regular file opens for reading: a pipe without a writer would hold
// the run for ever, a folder reads as nothing.
TEST_F(Folder, ReadingOpensOnlyRegularFiles) {
  ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(folder + "/sub");
  write("plain", "x");
  const struct {
    const char* name;
    const char* mode;
    int error;  // 0: opens
  } cases[] = {{"pipe", "r", ENXIO}, {"pipe", "r+", ENXIO}, {"sub", "r", EISDIR},
               {"PLAIN", "r", 0},    {"plain", "r+", 0}};
  for (const auto& c : cases) {
    errno = 0;
    std::FILE* f = KAV_fopen((folder + "/" + c.name).c_str(), c.mode);
    EXPECT_EQ(f != nullptr, c.error == 0) << c.name << " " << c.mode;
    if (f) {
      EXPECT_EQ(std::fgetc(f), 'x');
      std::fclose(f);
    } else {
      EXPECT_EQ(errno, c.error) << c.name << " " << c.mode;
    }
  }
}

TEST_F(Folder, CopyNeverEmptiesItsSource) {
  write("a.txt", "model");
  std::string a = folder + "/a.txt", b = folder + "/b.txt";
  EXPECT_NE(KAVCopyFile(a.c_str(), b.c_str(), 0), 0);
  EXPECT_EQ(Slurp(b), "model");
  EXPECT_EQ(KAVCopyFile(a.c_str(), a.c_str(), 0), 0);
  // Another case is another file: the copy goes under the name given.
  write("A.TXT", "other");
  EXPECT_NE(KAVCopyFile(b.c_str(), (folder + "\\A.TXT").c_str(), 0), 0);
  EXPECT_EQ(Slurp(folder + "/A.TXT"), "model");
  EXPECT_EQ(Slurp(a), "model");
  write("b.txt", "other");
  EXPECT_EQ(KAVCopyFile(a.c_str(), b.c_str(), 1), 0);  // target kept
  EXPECT_EQ(Slurp(b), "other");
  EXPECT_EQ(KAVCopyFile((folder + "/missing").c_str(), b.c_str(), 0), 0);
}

TEST_F(Folder, DirectorySearchIgnoresCase) {
  for (const char* name : {"APP100.DEF", "app200.def", "APP.TXT"}) write(name, "");
  std::set<std::string> found;
  DOS_Find_Record record;
  for (int r = DOSFindFirstFile((folder + "\\APP*.DEF").c_str(), &record); r == 0;
       r = DOSFindNext(&record))
    found.insert(record.name);
  DOSFindClose(&record);
  EXPECT_EQ(found, (std::set<std::string>{"APP100.DEF", "app200.def"}));
  std::string long_pattern = folder + "/" + std::string(300, '?');
  EXPECT_NE(DOSFindFirstFile(long_pattern.c_str(), &record), 0);
  DOSFindClose(&record);
  EXPECT_NE(DOSFindFirstFile((folder + "/none/*").c_str(), &record), 0);
  DOSFindClose(&record);
}

TEST_F(Folder, FolderSearchSkipsFiles) {
  std::filesystem::create_directory(folder + "/App300");
  write("APP100.DEF", "");
  DOS_Find_Record record;
  std::set<std::string> found;
  for (int r = DOSFindFirstDirectory((folder + "\\app*").c_str(), &record); r == 0; r = DOSFindNext(&record))
    found.insert(record.name);
  DOSFindClose(&record);
  EXPECT_EQ(found, (std::set<std::string>{"App300"}));
  for (int r = DOSFindFirstFile((folder + "/app*").c_str(), &record); r == 0; r = DOSFindNext(&record))
    found.insert(record.name);
  DOSFindClose(&record);
  EXPECT_EQ(found, (std::set<std::string>{"App300", "APP100.DEF"}));
}

TEST(Spawn, WaitsOrReturnsTheProcess) {
  char sh[] = "sh", c[] = "-c", exit3[] = "exit 3", nap[] = "sleep 0.3";
  char* waiting[] = {sh, c, exit3, nullptr};
  EXPECT_EQ(KAVSpawnv(0, "/bin/sh", waiting), 3);
  char* running[] = {sh, c, nap, nullptr};
  std::intptr_t process = KAVSpawnv(2, "/bin/sh", running);
  ASSERT_GT(process, 0);
  EXPECT_EQ(CheckKAVProcess(process), 0);  // still running
  for (int i = 0; i < 300 && CheckKAVProcess(process) == 0; ++i) usleep(10000);
  EXPECT_EQ(CheckKAVProcess(process), 1);  // ended: a new one would be started
  EXPECT_EQ(CheckKAVProcess(process), 1);  // reaped, still not running
  EXPECT_EQ(CheckKAVProcess(0), 1);
  EXPECT_EQ(KAVSpawnv(0, "/nonexistent/tool", nullptr), -1);
}

TEST(Environment, Services) {
  setenv("KAV_PRIVATE_DATAPATH", "/p", 1);
  EXPECT_STREQ(CurOb_Privat_Datapath(), "/p");
  setenv("KAV_PRIVATE_DATAPATH", "", 1);
  EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
  unsetenv("KAV_PRIVATE_DATAPATH");
  unsetenv("KAV_APPLICATION");
  EXPECT_EQ(CurOb_Application_Number(), 100);
  setenv("KAV_APPLICATION", "101", 1);
  EXPECT_EQ(CurOb_Application_Number(), 101);
  unsetenv("KAV_APPLICATION");
  setenv("KAV_USER_UseSheetOkShortKey", "13", 1);
  char value[21];
  EXPECT_EQ(KAVGetUserString("UseSheetOkShortKey", value, sizeof value), 1);
  EXPECT_STREQ(value, "13");
  EXPECT_EQ(KAVGetUserString("UseSheetHelpShortKey", value, sizeof value), 0);
  unsetenv("KAV_USER_UseSheetOkShortKey");
}

TEST(ListingLayout, RealsReadBackAsTheSameFloat) {
  std::FILE* f = std::tmpfile();
  OLI_setMarginsCM(f, 65537, -8.0f, 0.0f);
  OLI_setMarginsCM(f, 1, 1.4f, 13.25f);
  OLI_reserveSpaceCM(f, 0.123456f);
  std::rewind(f);
  char line[128];
  std::string text;
  while (std::fgets(line, sizeof line, f)) text += line;
  std::fclose(f);
  EXPECT_EQ(text,
            "#OLI setMarginsCM 65537 -8.0 0.0\n"
            "#OLI setMarginsCM 1 1.4 13.25\n"
            "#OLI reserveSpaceCM 0.123456\n");
}
