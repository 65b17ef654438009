#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/work_files.h"
#include "test_support/files.h"

namespace {

bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

void touch(const std::string& path, const char* text = "x") {
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr) << path;
  std::fputs(text, f);
  std::fclose(f);
}

// A fresh folder per test, removed with its files at the end.
class WorkFolder : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.empty()); }
  void TearDown() override { Set_Work_File_Prefix(nullptr); }
  Temp_Folder temp{"torva_work"};
  std::string folder = temp.path.string();
};

}  // namespace

TEST(WorkFilePrefix, DirectoryAndPaths) {
  Set_Work_File_Prefix("B12");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  EXPECT_STREQ(Get_Work_Directory(), cwd);
  EXPECT_STREQ(Get_Work_File_Path("_07.INP"), "B12_07.INP");
  EXPECT_STREQ(Get_Work_File_Path(nullptr), "B12");

  Set_Work_File_Prefix("C:\\W\\B12");
  EXPECT_STREQ(Get_Work_Directory(), "C:\\W");
  Set_Work_File_Prefix("C:B12");
  EXPECT_STREQ(Get_Work_Directory(), "C:");
  Set_Work_File_Prefix("/home/w/B12");
  EXPECT_STREQ(Get_Work_Directory(), "/home/w");

  Set_Work_File_Prefix("B12");
  char buffer[10];
  EXPECT_EQ(Build_Work_File_Path(buffer, "_07.INP", 10), nullptr);
  EXPECT_STREQ(buffer, "B12_07.IN");
  char fits[11];
  EXPECT_EQ(Build_Work_File_Path(fits, "_07.INP", 11), fits);
  EXPECT_STREQ(fits, "B12_07.INP");
  EXPECT_EQ(Build_Work_File_Path(nullptr, "_07.INP", 11), nullptr);

  // The prefix keeps 260 characters; a longer path is never built.
  std::string long_prefix(300, 'p');
  EXPECT_EQ(std::strlen(Set_Work_File_Prefix(long_prefix.c_str())), 260u);
  EXPECT_EQ(Get_Work_File_Path("_07.INP"), nullptr);
  EXPECT_EQ(Open_Work_File("_07.INP", "w"), nullptr);
  EXPECT_EQ(Work_File_Exists("_07.INP"), 0);
  EXPECT_EQ(Remove_Work_File("_07.INP"), 1);
  EXPECT_EQ(Rename_Work_File("_07.INP", "_08.INP"), 0);
  EXPECT_EQ(Copy_Work_File("_07.INP", "_08.INP", 0), 0);
  EXPECT_EQ(Remove_Work_Files_Matching("*"), -1);
  Set_Work_File_Prefix(nullptr);
}

TEST_F(WorkFolder, FileOperationsOnPrefixedNames) {
  Set_Work_File_Prefix((folder + "/B12").c_str());
  std::FILE* f = Open_Work_File("_07.INP", "w");
  ASSERT_NE(f, nullptr);
  std::fputs("model", f);
  std::fclose(f);
  EXPECT_TRUE(exists(folder + "/B12_07.INP"));
  EXPECT_EQ(Work_File_Exists("_07.INP"), 1);
  EXPECT_EQ(Work_File_Exists("_08.INP"), 0);
  EXPECT_EQ(Copy_Work_File("_07.INP", "_07.BAK", 0), 1);
  EXPECT_EQ(Rename_Work_File("_07.BAK", "_09.INP"), 1);
  EXPECT_TRUE(exists(folder + "/B12_09.INP"));
  EXPECT_EQ(Rename_Work_File("_07.BAK", "_10.INP"), 0);
  EXPECT_EQ(Remove_Work_File("_09.INP"), 0);
  EXPECT_EQ(Remove_Work_File("_09.INP"), 1);
  // The backslash of a folder inside the prefix is a folder separator.
  Set_Work_File_Prefix((folder + "\\B12").c_str());
  EXPECT_EQ(Work_File_Exists("_07.INP"), 1);
}

TEST_F(WorkFolder, WildcardRemovalStaysWithinTheComponent) {
  for (const char* name : {"B12_07.ERR", "B12_08.ERR", "B12_07.INP", "B13_07.ERR", "BX_07.ERR",
                           "b12_07.ERR", "B12_09.err"})
    touch(folder + "/" + name);
  Set_Work_File_Prefix((folder + "/B12").c_str());
  EXPECT_EQ(Remove_Work_Files_Matching("_*.ERR"), 2);
  EXPECT_FALSE(exists(folder + "/B12_07.ERR"));
  // Names in another case are other files.
  EXPECT_TRUE(exists(folder + "/b12_07.ERR"));
  EXPECT_TRUE(exists(folder + "/B12_09.err"));
  EXPECT_TRUE(exists(folder + "/B12_07.INP"));
  EXPECT_TRUE(exists(folder + "/B13_07.ERR"));
  EXPECT_EQ(Remove_Work_Files_Matching("_*.ERR"), 0);
  // A component id with wildcard characters reaches only its own files.
  Set_Work_File_Prefix((folder + "/B*").c_str());
  EXPECT_EQ(Remove_Work_Files_Matching("_07.ERR"), 0);
  EXPECT_TRUE(exists(folder + "/B13_07.ERR"));
  EXPECT_TRUE(exists(folder + "/BX_07.ERR"));
}

TEST_F(WorkFolder, TemporaryFilesAreCreatedExclusivelyInTemp) {
  const char* old_temp = std::getenv("TEMP");
  std::string saved = old_temp ? old_temp : "";
  setenv("TEMP", folder.c_str(), 1);

  char first[512], second[512];
  ASSERT_EQ(Make_Temp_File_Name(first, sizeof first), first);
  ASSERT_EQ(Make_Temp_File_Name(second, sizeof second), second);
  EXPECT_STRNE(first, second);
  EXPECT_EQ(std::string(first).rfind(folder + "/KAV", 0), 0u) << first;
  EXPECT_TRUE(exists(first));  // the name is taken by its own empty file
  char tiny[8];
  EXPECT_EQ(Make_Temp_File_Name(tiny, sizeof tiny), nullptr);
  EXPECT_EQ(Make_Temp_File_Name(nullptr, 10), nullptr);
  std::remove(first);
  std::remove(second);

  std::FILE* open[TEMP_FILE_SLOTS];
  for (std::FILE*& f : open) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // all slots in use
  std::fputs("scratch", open[0]);
  std::rewind(open[0]);
  char text[16] = {};
  ASSERT_NE(std::fgets(text, sizeof text, open[0]), nullptr);
  EXPECT_STREQ(text, "scratch");
  std::FILE* foreign = std::tmpfile();
  EXPECT_EQ(Close_Temp_File(foreign), 0);
  std::fclose(foreign);
  for (std::FILE* f : open) EXPECT_EQ(Close_Temp_File(f), 1);
  EXPECT_EQ(Close_Temp_File(open[0]), 0);
  std::FILE* again = Open_Temp_File("w");
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(Close_Temp_File(again), 1);

  // A TEMP folder that does not exist gives no file.
  setenv("TEMP", (folder + "/missing").c_str(), 1);
  EXPECT_EQ(Open_Temp_File("w"), nullptr);
  EXPECT_EQ(Make_Temp_File_Name(first, sizeof first), nullptr);
  if (old_temp)
    setenv("TEMP", saved.c_str(), 1);
  else
    unsetenv("TEMP");
}

TEST(NumberLists, LinesAndRuns) {
  std::FILE* f = std::tmpfile();
  std::fputs("1.5 2 x 4\n 0x10 010 12 7\n", f);
  std::fputs(" 1 2\n3\n 4 5 6\n", f);
  std::fputs("99999999999 1\n", f);  // Read_Ints stops at the big one
  std::fputs("88888888888 2\n", f);
  std::rewind(f);
  double reals[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Real_Line(f, reals, 4), 1);
  EXPECT_DOUBLE_EQ(reals[0], 1.5);
  EXPECT_DOUBLE_EQ(reals[1], 2.0);
  EXPECT_DOUBLE_EQ(reals[2], 0.0);
  EXPECT_DOUBLE_EQ(reals[3], 0.0);
  int ints[3] = {9, 9, 9};
  EXPECT_EQ(Read_Int_Line(f, ints, 3), 1);
  EXPECT_EQ(ints[0], 16);
  EXPECT_EQ(ints[1], 8);
  EXPECT_EQ(ints[2], 12);
  double run[4];
  EXPECT_EQ(Read_Reals(f, run, 4), 4);
  EXPECT_DOUBLE_EQ(run[3], 4.0);
  int rest[4] = {9, 9, 9, 9};
  EXPECT_EQ(Read_Ints(f, rest, 4), 2);
  EXPECT_EQ(rest[1], 6);
  EXPECT_EQ(rest[2], 0);
  EXPECT_EQ(Read_Int_Line(f, ints, 2), 1);
  EXPECT_EQ(ints[0], 1);
  EXPECT_EQ(Read_Int_Line(f, ints, 2), 1);
  EXPECT_EQ(ints[0], 0);  // beyond an int: not read, nor what follows
  EXPECT_EQ(ints[1], 0);
  EXPECT_EQ(Read_Real_Line(f, reals, 2), 0);
  EXPECT_DOUBLE_EQ(reals[0], 0.0);
  EXPECT_EQ(Read_Real_Line(f, reals, 0), 0);
  EXPECT_EQ(Read_Reals(nullptr, run, 4), 0);
  std::fclose(f);
}

TEST_F(WorkFolder, ReplacementIsWholeOrNothing) {
  const std::string target = folder + "/data/set.def", link = folder + "/set.def";
  std::filesystem::create_directory(folder + "/data");
  touch(target, "old");
  chmod(target.c_str(), 0640);
  std::filesystem::create_symlink("data/set.def", link);
  // A link planted at the fixed temporary name is not followed.
  touch(folder + "/elsewhere", "keep");
  std::filesystem::create_symlink("../elsewhere", folder + "/data/set.de#");

  File_Replacement r;
  std::FILE* f = Begin_File_Replacement(&r, link.c_str(), "set.de#");
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  EXPECT_EQ(End_File_Replacement(&r, 1), 0);
  EXPECT_EQ(Slurp(target), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(link));  // the link stays, its file is new
  struct stat info;
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Beside the file a link names, nothing of that folder is removed either:
  // the temporary file had a name of its own.
  EXPECT_EQ(Slurp(folder + "/elsewhere"), "keep");
  EXPECT_EQ(Folder_Entries(folder + "/data"), "set.de# set.def ");
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/data/set.de#"));
  // Named directly, the file's own folder is the caller's: the planted link
  // goes, the file it names stays.
  f = Begin_File_Replacement(&r, target.c_str(), "set.de#");
  ASSERT_NE(f, nullptr);
  std::fputs("newer", f);
  EXPECT_EQ(End_File_Replacement(&r, 1), 0);
  EXPECT_EQ(Slurp(target), "newer");
  EXPECT_EQ(Slurp(folder + "/elsewhere"), "keep");
  EXPECT_EQ(Folder_Entries(folder + "/data"), "set.def ");

  // The caller's failed write, or a write that fills the disk, leaves the
  // old file and no temporary one.
  for (bool disk_full : {false, true}) {
    SCOPED_TRACE(disk_full);
    f = Begin_File_Replacement(&r, link.c_str(), nullptr);
    ASSERT_NE(f, nullptr);
    File_Size_Limit limit(disk_full ? 8 : RLIM_INFINITY);
    std::fputs(std::string(64, 'x').c_str(), f);
    // Full disk: the writes seemed to succeed, the flush finds out.
    EXPECT_EQ(End_File_Replacement(&r, disk_full ? 1 : 0), 1);
  }
  EXPECT_EQ(Slurp(target), "newer");
  EXPECT_EQ(Folder_Entries(folder + "/data"), "set.def ");

  // A file without any write bit is read-only for everyone, the
  // administrator too: no replacement begins, through the link or not.
  chmod(target.c_str(), 0444);
  for (const std::string& path : {link, target}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(File_Is_Read_Only(path.c_str()), 1);
    errno = 0;
    EXPECT_EQ(Begin_File_Replacement(&r, path.c_str(), nullptr), nullptr);
    EXPECT_EQ(errno, EACCES);
  }
  EXPECT_EQ(Slurp(target), "newer");
  EXPECT_EQ(Folder_Entries(folder + "/data"), "set.def ");
  chmod(target.c_str(), 0640);
  EXPECT_EQ(File_Is_Read_Only(target.c_str()), 0);
  EXPECT_EQ(File_Is_Read_Only((folder + "/data/missing").c_str()), 0);
  EXPECT_EQ(End_File_Replacement(nullptr, 1), 1);
  EXPECT_EQ(Begin_File_Replacement(&r, nullptr, nullptr), nullptr);
}
