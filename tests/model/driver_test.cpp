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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_100.h"
#include "common/file_calls.h"
#include "common/process_services.h"
#include "common/work_files.h"
#include "frame/module_driver.h"
#include "frame/startup.h"
#include "model/model_100.h"
#include "nad/nad_active.h"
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

// The refresh run started without waiting, standard error into a file (the
// folder's stderr.txt unless given), the file-size limit (bytes, 0 none) set
// for it alone.
pid_t start_refresh(const Folder& folder, rlim_t size_limit = 0, const fs::path& err_file = {}) {
  std::string err = (err_file.empty() ? folder.path / "stderr.txt" : err_file).string();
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
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::string plate_line = " 0.000000 0.000000 0.000000 0.000000 0.000000 0 100.000000";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "Lesefehler"},
      // The reason names the item that failed, inside the options block too.
      {"NaN buckling value", with(plate_line, " 0.000000 0.000000 0.000000 0.000000 nan 0 100.000000"),
       "Datenfehler: Knicklänge bzw. Knickbeiwert = nan ist keine Zahl\n"},
      {"options block of version 28", with("\n 0 27\n", "\n 0 28\n"),
       "Datenfehler: Bemessungsoptionen: Version 28 unbekannt (höchstens 27)\n"},
      {"cut inside the options block", good.substr(0, good.find(" 498.000000")),
       "Lesefehler: Bemessungsoptionen: Steinlänge fehlt oder ist nicht lesbar\n"},
      {"cut after the options block", good.substr(0, good.find(" 1 1 1 1 0 0")),
       "Lesefehler: Ausdrucksteuerung fehlt oder ist nicht lesbar\n"},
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

// A folder in the model's place is no file to read: the reason says so and
// blames no item of the file.
TEST(RefreshRun, FolderInPlaceOfTheModelIsAReadError) {
  Folder folder;
  fs::create_directory(folder.path / "B12_07.INP");
  Outcome run = refresh(folder);
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.err.find("B12_07.INP: Lesefehler: Datei nicht lesbar (ein Ordner, keine Datei)\n"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(folder.path / "B12_07.OLI"));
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

// A terminated refresh ends through the program's own exit with 0 and says
// so. Another run holds the component's lock, so that the run is surely
// waiting when the signal comes; every signal that ends a run ends that
// wait, and the run that waited touches none of the component's files: the
// listing is the other run's.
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
    int lock = open((folder.path / "B12~07.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.INP", "B12_07.OLI", "B12~07.LCK"}));
    EXPECT_EQ(Slurp(folder.path / "B12_07.OLI"), "listing of an older model");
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
  // Read-only for everyone, the administrator too.
  ASSERT_EQ(chmod((folder.path / "B12_07.INP").c_str(), 0444), 0);
  EXPECT_EQ(Save_Wall_Model_File(&wall_model), 1);
}

TEST_F(SaveFixture, FolderThatIsAFileFailsTheSave) {
  Put(folder.path / "plain", "not a folder");
  Set_Work_File_Prefix((folder.path / "plain" / "B12").c_str());
  EXPECT_EQ(Save_Wall_Model_File(&wall_model), 1);
  EXPECT_EQ(Slurp(folder.path / "B12_07.OLI"), "old listing");
}

// ---- work files under faults, concurrent runs, links and other cases

namespace {

// The shipped DIN wall with 100 points, in the detailed results mode: a
// listing and a log of many blocks each. broken: a modulus of 0 makes the
// calculation fail, so that the listing carries the error table.
void Put_Many_Point_Wall(const fs::path& file, bool broken = false) {
  std::FILE* in = std::fopen((kExamples / "din_wall" / "B12_07.INP").c_str(), "r");
  ASSERT_NE(in, nullptr);
  Wall_Model model{};
  ASSERT_EQ(Read_Wall_Model(in, &model), 0);
  std::fclose(in);
  model.uls_count = kMaxDesignPoints;
  for (int i = 0; i < kMaxDesignPoints; ++i)
    model.uls_points[i] = Design_Point{1 + i % 3, -120.0 - i, 0.0, 0.0, 0.02 * i - 1.0, 1.8};
  model.print_control.results_mode = 1;
  if (broken) {
    model.options->free_parameters = 1;
    model.options->f_k = 5.0;
    model.options->e_modulus = 0.0;
  }
  std::FILE* out = std::fopen(file.c_str(), "w");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(Write_Wall_Model(out, &model), 0);
  std::fclose(out);
  Free_Wall_Model_Options(&model);
  std::free(model.remarks);
}

// The refresh run of the program called in this process, on the component
// `folder`/B12: Run_KLW_Module's result and what went to standard error.
struct Refresh_In_Process {
  explicit Refresh_In_Process(const fs::path& folder) {
    for (const char* name : {"DATA", "EXEC", "TEMP", "VEVU"})
      if (const char* value = std::getenv(name)) saved[name] = value;
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    setenv("EXEC", TORVA_SOURCE_DIR "/data/exec", 1);
    setenv("TEMP", folder.c_str(), 1);
    unsetenv("VEVU");
    refresh_mode = 1;
    Set_NAD_Quiet_Mode(1);
    Name_Work_Files(7, 5);
    std::snprintf(component_id, sizeof component_id, "%s/B12", folder.c_str());
  }
  ~Refresh_In_Process() {
    Inject_File_Fault(FILE_CALL_OPEN, 0, 0);
    Set_Work_File_Prefix(nullptr);
    for (const char* name : {"DATA", "EXEC", "TEMP", "VEVU"})
      if (saved.count(name))
        setenv(name, saved[name].c_str(), 1);
      else
        unsetenv(name);
  }
  std::map<std::string, std::string> saved;
  Outcome run() {
    testing::internal::CaptureStderr();
    Outcome outcome;
    outcome.code = Run_KLW_Module();
    outcome.err = testing::internal::GetCapturedStderr();
    return outcome;
  }
};

}  // namespace

// One write, open, sync or rename of a refresh, or of a save, that fails
// anywhere: the run leaves the complete new file or none (the old listing
// then goes, an old model stays), never a shorter one under the real name,
// and says why in the one line, with the real cause.
TEST(WorkFileFaults, EveryFileCallOfARefreshAndASave) {
  Folder folder;
  Refresh_In_Process program(folder.path);
  const fs::path model = folder.path / "B12_07.INP", listing = folder.path / "B12_07.OLI";
  const std::vector<std::string> work_files = {"B12_07.ERG", "B12_07.ERR", "B12_07.INP", "B12_07.OLI"};
  const struct {
    File_Call_Kind kind;
    const char* name;
  } kinds[] = {{FILE_CALL_OPEN, "open"},
               {FILE_CALL_WRITE, "write"},
               {FILE_CALL_FSYNC, "fsync"},
               {FILE_CALL_RENAME, "rename"}};
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "failing wall: the error table" : "many-point wall: the log");
    Put_Many_Point_Wall(model, broken);
    Inject_File_Fault(FILE_CALL_OPEN, 0, 0);
    ASSERT_EQ(program.run().code, 1);
    const std::string complete = Slurp(listing);
    ASSERT_NE(complete.find(broken ? "Fehler bei der Materialbeschreibung" : "Ausnutzung U"), std::string::npos);
    long counts[FILE_CALL_KINDS];
    for (const auto& k : kinds) counts[k.kind] = Count_File_Calls(k.kind);
    EXPECT_GT(counts[FILE_CALL_WRITE], broken ? 2 : 20);
    EXPECT_GE(counts[FILE_CALL_FSYNC], 1);
    EXPECT_GE(counts[FILE_CALL_RENAME], 1);
    for (const auto& k : kinds)
      for (long nth = 1; nth <= counts[k.kind]; ++nth) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(nth));
        Put(listing, "listing of an older model");
        Inject_File_Fault(k.kind, nth, ENOSPC);
        Outcome run = program.run();
        if (fs::exists(listing)) {
          EXPECT_EQ(run.code, 1);
          EXPECT_EQ(run.err, "");
          EXPECT_TRUE(Slurp(listing) == complete) << "a listing other than the complete one";
        } else {
          EXPECT_EQ(run.code, 0);
          EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
          EXPECT_NE(run.err.find("(kein Platz auf dem Datenträger)\n"), std::string::npos) << run.err;
        }
        for (const std::string& name : folder.names())
          EXPECT_NE(std::find(work_files.begin(), work_files.end(), name), work_files.end()) << name;
      }
  }

  // The save: the new model whole and the listing gone, or the old model
  // and listing as they were; the temporary file gone before the box.
  Init_Wall_Model(&wall_model);
  wall_model.height = 2.75;
  wall_model.length = 1.0;
  wall_model.thickness = 17.5;
  Set_Work_File_Prefix((folder.path / "B12").c_str());
  Put(model, "old model");
  Put(listing, "old listing");
  Inject_File_Fault(FILE_CALL_OPEN, 0, 0);
  ASSERT_EQ(Save_Wall_Model_File(&wall_model), 0);
  const std::string saved = Slurp(model);
  long save_counts[FILE_CALL_KINDS];
  for (const auto& k : kinds) save_counts[k.kind] = Count_File_Calls(k.kind);
  for (const auto& k : kinds)
    for (long nth = 1; nth <= save_counts[k.kind]; ++nth) {
      SCOPED_TRACE(std::string("save, ") + k.name + " " + std::to_string(nth));
      Put(model, "old model");
      Put(listing, "old listing");
      Inject_File_Fault(k.kind, nth, EIO);
      testing::internal::CaptureStderr();
      EXPECT_EQ(Save_Wall_Model_File(&wall_model), 1);
      EXPECT_NE(testing::internal::GetCapturedStderr().find("Schreibfehler !!!"), std::string::npos);
      EXPECT_EQ(Slurp(model), "old model");
      EXPECT_EQ(Slurp(listing), "old listing");
      EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.ERG", "B12_07.ERR", "B12_07.INP", "B12_07.OLI"}));
    }
  Inject_File_Fault(FILE_CALL_OPEN, 0, 0);
  ASSERT_EQ(Save_Wall_Model_File(&wall_model), 0);
  EXPECT_EQ(Slurp(model), saved);
}

// Refreshes of one component in one folder at the same time take their
// turns: each ends with 1 and the one complete listing, and no run removes
// what another made.
TEST(WorkFileLock, ConcurrentRefreshesLeaveOneCompleteListing) {
  Folder folder;
  Put_Many_Point_Wall(folder.path / "B12_07.INP");
  ASSERT_EQ(refresh(folder).code, 1);
  const std::string complete = Slurp(folder.path / "B12_07.OLI");
  for (int runs : {2, 8}) {
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(std::to_string(runs) + " runs, round " + std::to_string(round));
      Folder logs;
      std::vector<pid_t> pids;
      for (int i = 0; i < runs; ++i)
        pids.push_back(start_refresh(folder, 0, logs.path / ("stderr" + std::to_string(i))));
      for (std::size_t i = 0; i < pids.size(); ++i) {
        int status = 0;
        waitpid(pids[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(Slurp(logs.path / ("stderr" + std::to_string(i))), "");
      }
      EXPECT_TRUE(Slurp(folder.path / "B12_07.OLI") == complete);
      EXPECT_EQ(folder.names(), (std::vector<std::string>{"B12_07.ERG", "B12_07.ERR", "B12_07.INP", "B12_07.OLI"}));
    }
  }
}

// A break that comes once the new listing is being renamed into place finds
// a completed run; one that comes before (while it is synced) publishes
// nothing.
TEST(WorkFileLock, BreakAtTheRenameEndsACompletedRun) {
  const struct {
    File_Call_Kind kind;
    int code;
    bool listing;
    const char* err;
  } cases[] = {{FILE_CALL_RENAME, 1, true, ""},
               {FILE_CALL_FSYNC, 0, false, "/B12_07.OLI: Abbruch durch SIGTERM, keine Liste geschrieben\n"}};
  for (const auto& c : cases) {
    Folder folder;
    fs::copy_file(kExamples / "din_wall" / "B12_07.INP", folder.path / "B12_07.INP");
    Put(folder.path / "B12_07.OLI", "listing of an older model");
    std::string err = (folder.path / "stderr.txt").string();
    std::fflush(nullptr);  // nothing of this process written twice by the child
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 2);
      Refresh_In_Process program(folder.path);
      Install_Signal_Handlers(Exit_Program);
      Note_Break_Signals();
      Inject_File_Call_Action(c.kind, 1, [] { raise(SIGTERM); });
      exit_code = Run_KLW_Module();
      Exit_Program();
    }
    Outcome run = wait_for(pid, folder);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_EQ(fs::exists(folder.path / "B12_07.OLI"), c.listing);
    if (c.listing) {
      EXPECT_NE(Slurp(folder.path / "B12_07.OLI").find("Mauerwerksbemessung"), std::string::npos);
    }
    EXPECT_EQ(run.err.empty() ? "" : run.err.substr(run.err.rfind("/B12_07.OLI")), c.err);
  }
}

namespace {

// Every file of a folder not of component B12 (by its exact name), each with
// its bytes or, for a link, where it points.
std::map<std::string, std::string> Foreign_Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    std::string name = fs::relative(entry.path(), root).string();
    if (name.rfind("work/B12", 0) == 0 || entry.is_directory()) continue;
    files[name] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string() : Slurp(entry.path());
  }
  return files;
}

}  // namespace

// Links planted at the names a run makes, a model or listing that is a link,
// and another component's files whose names differ only in case: neither the
// refresh nor the save changes anything outside the work folder but the file
// a linked model or listing names, and B12 never writes, replaces or removes
// b12's files.
TEST(WorkFileNames, NoLinkFollowedAndNoOtherCaseTouched) {
  const std::string din_model = Slurp(kExamples / "din_wall" / "B12_07.INP");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes ("-> x": a link to x)
    int refresh_code;
    const char* may_change;  // the file outside that the link names, or ""
  } cases[] = {
      {"link at the new model file",
       {{"work/B12_07.INP", din_model}, {"work/B12~07.TMP", "-> ../outside/victim"}, {"outside/victim", "keep"}},
       1, ""},
      {"link at the new listing",
       {{"work/B12_07.INP", din_model}, {"work/B12~07.LST", "-> ../outside/victim"}, {"outside/victim", "keep"}},
       1, ""},
      {"link at the lock",
       {{"work/B12_07.INP", din_model}, {"work/B12~07.LCK", "-> ../outside/victim"}, {"outside/victim", "keep"}},
       1, ""},
      {"linked model, another's new model file beside its target",
       {{"work/B12_07.INP", "-> ../outside/wall.INP"}, {"outside/wall.INP", din_model},
        {"outside/B12~07.TMP", "another's"}},
       1, "outside/wall.INP"},
      {"linked listing",
       {{"work/B12_07.INP", din_model}, {"work/B12_07.OLI", "-> ../outside/listing.OLI"},
        {"outside/listing.OLI", "old listing"}},
       1, "outside/listing.OLI"},
      {"component b12 beside B12",
       {{"work/b12_07.INP", din_model}, {"work/b12_07.OLI", "b12's listing"}, {"work/b12~07.TMP", "b12's"},
        {"work/b12~07.LST", "b12's"}, {"work/b12_07.ERR", "b12's"}},
       1, ""},
      {"B12's unreadable model beside b12's listing",
       {{"work/B12_07.INP", "damaged"}, {"work/b12_07.INP", din_model}, {"work/b12_07.OLI", "b12's listing"}},
       0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder root;
    const fs::path work = root.path / "work";
    fs::create_directories(work);
    fs::create_directories(root.path / "outside");
    for (const auto& [name, bytes] : c.files) {
      if (bytes.rfind("-> ", 0) == 0)
        fs::create_symlink(bytes.substr(3), root.path / name);
      else
        Put(root.path / name, bytes);
    }
    auto before = Foreign_Files(root.path);
    if (*c.may_change) before.erase(c.may_change);
    auto foreign_unchanged = [&] {
      auto after = Foreign_Files(root.path);
      if (*c.may_change) after.erase(c.may_change);
      EXPECT_EQ(after, before);
    };

    Program_End end = Spawn_And_Wait(KLW_EXE, {"klw_100", "B12", "1", "7", "5", "-refresh"},
                                     Refresh_Environment(work), work, "/dev/null", "/dev/null");
    EXPECT_EQ(Exit_Code(end), c.refresh_code);
    foreign_unchanged();
    const fs::path listing = work / "B12_07.OLI";
    if (c.refresh_code == 1) {
      // A linked listing keeps its link; its target holds the new listing.
      EXPECT_EQ(fs::is_symlink(listing), std::string(c.may_change) == "outside/listing.OLI");
      EXPECT_NE(Slurp(listing).find("Mauerwerksbemessung"), std::string::npos);
    }

    Init_Wall_Model(&wall_model);
    wall_model.height = 2.75;
    wall_model.length = 1.0;
    wall_model.thickness = 17.5;
    refresh_mode = 1;
    Name_Work_Files(7, 5);
    Set_Work_File_Prefix((work / "B12").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Save_Wall_Model_File(&wall_model), 0);
    testing::internal::GetCapturedStderr();
    Set_Work_File_Prefix(nullptr);
    foreign_unchanged();
    EXPECT_NE(Slurp(work / "B12_07.INP").find(" 2.750000 1.000000 17.500000"), std::string::npos);
    EXPECT_FALSE(fs::exists(work / "B12~07.TMP"));
  }
}
