#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/process_services.h"
#include "common/work_files.h"
#include "frame/module_driver.h"
#include "frame/startup.h"
#include "model/model_100.h"
#include "test_support/files.h"
#include "test_support/programs.h"

namespace fs = std::filesystem;

namespace {

struct Folder : Temp_Folder {
  Folder() : Temp_Folder("torva_model") {}
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(path)) list.push_back(entry.path().filename());
    std::sort(list.begin(), list.end());
    return list;
  }
};

const fs::path kExamples = fs::path(TORVA_SOURCE_DIR) / "examples";

// The program as the environment starts it for a refresh, in the folder.
struct Outcome {
  int code = -1;
  std::string err;
};
Outcome refresh(const Folder& folder) {
  fs::path err = folder.path / "stderr.txt";
  Outcome run;
  run.code = Exit_Code(Spawn_And_Wait(KLW_EXE, {"klw_100", "B12", "1", "7", "5", "-refresh"},
                                      Refresh_Environment(folder.path), folder.path, nullptr,
                                      err.c_str()));
  run.err = Slurp(err);
  fs::remove(err);
  return run;
}

// The refresh run started without waiting, standard error into a file, the
// file-size limit (bytes, 0 none) set for it alone.
pid_t start_refresh(const Folder& folder, rlim_t size_limit = 0) {
  std::string err = (folder.path / "stderr.txt").string();
  std::vector<std::string> environment = Refresh_Environment(folder.path);
  pid_t pid = fork();
  if (pid != 0) return pid;
  if (size_limit) {
    rlimit limit;
    limit.rlim_cur = limit.rlim_max = size_limit;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (chdir(folder.path.c_str()) != 0) _exit(126);
  int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) dup2(fd, 2);
  std::vector<char*> envp;
  for (std::string& pair : environment) envp.push_back(pair.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>("klw_100"), const_cast<char*>("B12"), const_cast<char*>("1"),
                  const_cast<char*>("7"), const_cast<char*>("5"), const_cast<char*>("-refresh"),
                  nullptr};
  execve(KLW_EXE, argv, envp.data());
  _exit(127);
}

Outcome wait_for(pid_t pid, const Folder& folder) {
  int status = 0;
  waitpid(pid, &status, 0);
  Outcome run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.err = Slurp(folder.path / "stderr.txt");
  fs::remove(folder.path / "stderr.txt");
  return run;
}

}  // namespace

TEST(RefreshRun, ShippedWallsAreReadAndEndWithOne) {
  for (const char* example : {"din_wall", "en_wall"}) {
    Folder folder;
    fs::copy_file(kExamples / example / "B12_07.INP", folder.path / "B12_07.INP");
    Outcome run = refresh(folder);
    EXPECT_EQ(run.code, 1) << example << ": " << run.err;
    EXPECT_EQ(run.err, "") << example;
  }
}

TEST(RefreshRun, MissingModelDesignsTheDefaultWall) {
  Folder folder;
  Outcome run = refresh(folder);
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_FALSE(fs::exists(folder.path / "B12_07.INP"));  // a refresh never saves
}

TEST(RefreshRun, UnreadableModelEndsWithZeroAndSaysWhy) {
  const std::string good = Slurp(kExamples / "din_wall" / "B12_07.INP");
  std::string count_101 = good;
  std::size_t line = count_101.find('\n', count_101.find('\n') + 1);  // items 4 ff.
  ASSERT_EQ(count_101.substr(line + 1, 3), " 3 ") << "the example holds three ULS points";
  count_101.replace(line + 1, 3, " 101 ");
  // The first ULS point's in-plane shear force not a number.
  std::string nan_shear = good;
  const std::string first_point = " -185.000000 0.000000 0.000000 2.400000";
  ASSERT_NE(nan_shear.find(first_point), std::string::npos);
  nan_shear.replace(nan_shear.find(first_point), first_point.size(), " -185.000000 0.000000 nan 2.400000");
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "Lesefehler"},
      {"101 points", count_101, "101"},
      {"zero thickness", std::string(" 8\n 1 2.75 1.0 0.0") + good.substr(good.find(" 0\n", 3)),
       "Datenfehler"},
      {"support 4", " 8\n 4" + good.substr(good.find(' ', 4)), "Lagerung = 4"},
      {"infinite thickness", std::string(" 8\n 1 2.75 1.0 inf") + good.substr(good.find(" 0\n", 3)),
       "Dicke = inf cm"},
      {"NaN shear force", nan_shear, "Querkraft in Wandebene = nan"},
  };
  for (const Case& c : cases) {
    Folder folder;
    Put(folder.path / "B12_07.INP", c.text);
    Put(folder.path / "B12_07.OLI", "listing of an older model");
    Outcome run = refresh(folder);
    EXPECT_EQ(run.code, 0) << c.what;
    EXPECT_NE(run.err.find("B12_07.INP"), std::string::npos) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(fs::exists(folder.path / "B12_07.OLI")) << c.what << ": stale listing left";
    EXPECT_EQ(Slurp(folder.path / "B12_07.INP"), c.text) << c.what;
  }
}

// The listing is written beside the old one and put in place only whole: a
// write that fails part-way (here the file-size limit, as a full disk) leaves
// neither the cut listing nor the old one, which belongs to another model.
TEST(RefreshRun, ListingThatCannotBeWrittenLeavesNoListingAndSaysWhy) {
  Folder folder;
  fs::copy_file(kExamples / "din_wall" / "B12_07.INP", folder.path / "B12_07.INP");
  Put(folder.path / "B12_07.OLI", "listing of an older model");
  Outcome run = wait_for(start_refresh(folder, 2000), folder);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err,
            "B12_07.OLI: Schreibfehler: Liste nicht schreibbar (Datei über der erlaubten Größe)\n");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.ERR", "B12_07.INP"}));
  // Room again: the listing is there, and nothing beside it.
  EXPECT_EQ(refresh(folder).code, 1);
  EXPECT_GT(fs::file_size(folder.path / "B12_07.OLI"), 2000u);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.ERR", "B12_07.INP", "B12_07.OLI"}));
}

// A terminated refresh ends through the program's own exit with 0, says so
// and leaves no listing. Another run holds the component's lock, so that
// the run is surely waiting when the signal comes; every signal that ends a
// run ends that wait.
TEST(RefreshRun, TerminatedRunSaysSoAndLeavesNoListing) {
  const struct {
    int signal;
    const char* name;
  } signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"},
                 {SIGHUP, "SIGHUP"},   {SIGPIPE, "SIGPIPE"}, {SIGXCPU, "SIGXCPU"}};
  for (const auto& [signal, name] : signals) {
    SCOPED_TRACE(name);
    Folder folder;
    fs::copy_file(kExamples / "din_wall" / "B12_07.INP", folder.path / "B12_07.INP");
    Put(folder.path / "B12_07.OLI", "listing of an older model");
    int lock = open((folder.path / "B12~07.LCK").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    pid_t pid = start_refresh(folder);
    std::string wchan;
    for (int i = 0; i < 1000 && wchan.find("lock") == std::string::npos; ++i) {
      usleep(10000);
      wchan = Slurp("/proc/" + std::to_string(pid) + "/wchan");
    }
    ASSERT_NE(wchan.find("lock"), std::string::npos) << "the run never waited for the lock";
    kill(pid, signal);
    Outcome run = wait_for(pid, folder);
    close(lock);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, std::string("B12_07.OLI: Abbruch durch ") + name + ", keine Liste geschrieben\n");
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.INP", "B12~07.LCK"}));
  }
}

// A model that is a pipe is no model file: the run does not wait for a
// writer, and a terminate that comes meanwhile ends it at once.
TEST(RefreshRun, ModelThatIsAPipeIsUnreadable) {
  Folder folder;
  const fs::path model = folder.path / "B12_07.INP";
  ASSERT_EQ(mkfifo(model.c_str(), 0600), 0);
  Put(folder.path / "B12_07.OLI", "listing of an older model");
  pid_t pid = start_refresh(folder);
  usleep(100000);
  kill(pid, SIGTERM);
  double start = Wall_Clock_Seconds();
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && Wall_Clock_Seconds() - start < 1.0) usleep(5000);
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "still running a second after the signal";
  }
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string err = Slurp(folder.path / "stderr.txt");
  EXPECT_EQ(err, "B12_07.INP: Lesefehler: Datei nicht lesbar (keine gewöhnliche Datei)\n");
  fs::remove(folder.path / "stderr.txt");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"B12_07.INP"});
}

// A refresh needs neither a window nor a PDF: it loads neither the window
// and print modules nor their libraries (the dynamic loader lists every
// library it loads).
TEST(RefreshRun, LoadsNeitherTheWindowNorThePrinter) {
  Folder folder;
  fs::copy_file(kExamples / "din_wall" / "B12_07.INP", folder.path / "B12_07.INP");
  std::vector<std::string> environment = Refresh_Environment(folder.path);
  environment.push_back("LD_DEBUG=libs");
  fs::path err = folder.path / "loaded.txt";
  Program_End end = Spawn_And_Wait(KLW_EXE, {"klw_100", "B12", "1", "7", "5", "-refresh"},
                                   environment, folder.path, "/dev/null", err.c_str());
  EXPECT_EQ(Exit_Code(end), 1);
  std::string loaded = Slurp(err);
  ASSERT_NE(loaded.find("libc.so"), std::string::npos) << "the loader said nothing";
  for (const char* library : {"libSDL2", "libcairo", "libtorva_window", "libtorva_print", "libX11"})
    EXPECT_EQ(loaded.find(library), std::string::npos) << library;
}

// What a run leaves when it ends while writing goes at the next start.
TEST(RefreshRun, UnfinishedFilesOfAnEarlierRunAreRemoved) {
  Folder folder;
  fs::copy_file(kExamples / "din_wall" / "B12_07.INP", folder.path / "B12_07.INP");
  Put(folder.path / "B12~07.TMP", "half a model");
  Put(folder.path / "B12~07.LST", "half a listing");
  Put(folder.path / "B13~07.TMP", "another component's");
  EXPECT_EQ(refresh(folder).code, 1);
  EXPECT_EQ(folder.names(),
            (std::vector<std::string>{"B12_07.ERR", "B12_07.INP", "B12_07.OLI", "B13~07.TMP"}));
}

// The save path of the interactive run, called directly.
struct SaveFixture : ::testing::Test {
  Folder folder;
  static void SetUpTestSuite() {
    refresh_mode = 1;  // boxes only on standard error
    Name_Work_Files(7, 5);
  }
  void SetUp() override {
    Set_Work_File_Prefix((folder.path / "B12").c_str());
    Init_Wall_Model(&wall_model);
    wall_model.height = 2.75;
    wall_model.length = 1.0;
    wall_model.thickness = 17.5;
    Put(folder.path / "B12_07.INP", "old model");
    Put(folder.path / "B12_07.OLI", "old listing");
  }
  std::string expected_file() {
    std::FILE* f = std::tmpfile();
    Write_Wall_Model(f, &wall_model);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
  }
};

TEST_F(SaveFixture, SaveReplacesTheModelAndThenRemovesTheListing) {
  ASSERT_EQ(Save_Wall_Model_File(&wall_model), 0);
  EXPECT_EQ(Slurp(folder.path / "B12_07.INP"), expected_file());
  EXPECT_EQ(folder.names(), std::vector<std::string>{"B12_07.INP"});
  struct stat info;
  ASSERT_EQ(stat((folder.path / "B12_07.INP").c_str(), &info), 0);
  EXPECT_TRUE(info.st_mode & S_IRUSR);
  EXPECT_TRUE(info.st_mode & S_IWUSR);
}

TEST_F(SaveFixture, FailedWriteKeepsTheOldModelAndListing) {
  // The file-size limit makes every write beyond 64 bytes fail, as a full
  // disk would; it is set in a child so that it cannot touch the test run.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(Save_Wall_Model_File(&wall_model));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(Slurp(folder.path / "B12_07.INP"), "old model");
  EXPECT_EQ(Slurp(folder.path / "B12_07.OLI"), "old listing");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.INP", "B12_07.OLI"}));
}

// A model that is a symbolic link keeps the link and its rights: the new
// content replaces the file it points to.
TEST_F(SaveFixture, LinkedModelKeepsTheLinkAndTheRights) {
  fs::create_directory(folder.path / "store");
  const fs::path target = folder.path / "store" / "wall.INP";
  Put(target, "old model");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  fs::remove(folder.path / "B12_07.INP");
  fs::create_symlink("store/wall.INP", folder.path / "B12_07.INP");
  ASSERT_EQ(Save_Wall_Model_File(&wall_model), 0);
  EXPECT_TRUE(fs::is_symlink(folder.path / "B12_07.INP"));
  EXPECT_EQ(fs::read_symlink(folder.path / "B12_07.INP"), "store/wall.INP");
  EXPECT_EQ(Slurp(target), expected_file());
  struct stat info;
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.INP", "store"}));
  std::vector<std::string> stored;
  for (const auto& entry : fs::directory_iterator(folder.path / "store"))
    stored.push_back(entry.path().filename());
  EXPECT_EQ(stored, std::vector<std::string>{"wall.INP"});
  // A plain model keeps its rights too; one the user made read-only is not
  // written over.
  fs::remove(folder.path / "B12_07.INP");
  Put(folder.path / "B12_07.INP", "old model");
  ASSERT_EQ(chmod((folder.path / "B12_07.INP").c_str(), 0604), 0);
  ASSERT_EQ(Save_Wall_Model_File(&wall_model), 0);
  ASSERT_EQ(stat((folder.path / "B12_07.INP").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  if (geteuid() != 0) {  // root may write any file
    ASSERT_EQ(chmod((folder.path / "B12_07.INP").c_str(), 0444), 0);
    EXPECT_EQ(Save_Wall_Model_File(&wall_model), 1);
  }
}

TEST_F(SaveFixture, FolderThatIsAFileFailsTheSave) {
  Put(folder.path / "plain", "not a folder");
  Set_Work_File_Prefix((folder.path / "plain" / "B12").c_str());
  EXPECT_EQ(Save_Wall_Model_File(&wall_model), 1);
  EXPECT_EQ(Slurp(folder.path / "B12_07.OLI"), "old listing");
}
