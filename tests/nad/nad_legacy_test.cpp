// The legacy store "NADs-EC2.DEF": its one-time migration into the folder
// NADS, the legacy list, and the verification counts with the dispatchers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nachweise/nchw_model.h"
#include "nad/nad_faults.h"
#include "nad/nad_legacy.h"
#include "nad/nad_record.h"
#include "nad_pages/nad_print_dispatch.h"
#include "nad_test_util.h"

namespace {

// Runs a block writer into a captured stream and returns the text it wrote. The record below is
// thus built with the program's own writers and follows their current block format.
template <typename Part, typename Writer>
std::string Block(const Part& p, Writer writer) {
  return Capture([&](std::FILE* f) { writer(f, &p); });
}

// One legacy record: header, EC2, EC3, EC5 blocks and the load factors.
std::string Legacy_Record(int flag, const std::string& name, double gamma_c, int level = 1) {
  EC2_Parameters ec2;
  Set_EC2_Defaults(&ec2);
  ec2.gamma_c[0] = gamma_c;
  EC3_Parameters ec3;
  Set_EC3_Defaults(&ec3);
  ec3.ec3_1.gamma_m1 = 1.05;
  EC5_Parameters ec5;
  Set_EC5_Defaults(&ec5);
  ec5.gamma_m_solid = 1.4;
  // The name stands between the bytes AE and AF, so it may contain blanks. The wall model test
  // cuts the header off by searching for the closing byte and its line break, so the two must stay
  // together.
  std::string text = "#NAD record\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n";
  text += Block(ec2, Write_EC2_Parameters);
  text += " EC3 Parameter\n 0\n" + Block(ec3, Write_EC3_Parameters);
  text += " EC5 Parameter\n" + Block(ec5, Write_EC5_Parameters);
  text += " Lastfaktoren " + std::to_string(level) + "\n";
  // Level 1 writes 28 pairs, seven for each of four situations; level 0 writes only the seven of
  // the first. The reader has to take the count from the level, or the psi rows behind would be
  // read as gamma pairs.
  for (int i = 0; i < (level > 0 ? 28 : 7); ++i) text += " 1.40 0.90\n";
  for (int i = 0; i < 12; ++i) text += " 0.65 0.45 0.25\n";
  return text;
}

// Loads user set n into a fresh record and hands it over, or returns nullptr when Load_NAD reports
// failure. The reset comes first, so nothing checked afterwards can be left from uninitialised
// memory.
std::unique_ptr<NAD_Record> Load_User_Set(int n) {
  auto record = std::make_unique<NAD_Record>();
  Reset_NAD_Record(record.get());
  return Load_NAD(n, nullptr, record.get()) ? std::move(record) : nullptr;
}

// Counts the calls of Failing_Writer across runs. A test must set it to 0 before each run,
// otherwise the first set would already fail and no half-done migration would arise.
int writes = 0;
// Writes the first set, then fails as a full disk would.
int Failing_Writer(const char* path, const NAD_Record* record) {
  // The first call falls through and writes a real file; the second and later ones report failure
  // without creating one. With three records the migration therefore breaks off with one set
  // staged.
  if (++writes >= 2) return 1;
  std::FILE* f = std::fopen(path, "w");
  Write_NAD_File(f, record);
  std::fclose(f);
  return 0;
}

// Brings the user folder into the state before a migration: the store folder NADS is removed,
// because its mere presence marks the migration as done. Tests then put a legacy file in place and
// may swap the writer hook.
class Legacy_Store : public NAD_Store_Test {
 protected:
  // Taken when the fixture is constructed, before a test body can replace the hook. TearDown puts
  // it back, since the hook is global and a failing writer would otherwise leak into later tests.
  int (*real_writer)(const char*, const NAD_Record*) = nad_migration_write;
  std::string legacy_file, nads;
  void SetUp() override {
    NAD_Store_Test::SetUp();
    nads = vevu + "/NADS";
    std::filesystem::remove_all(nads);
    legacy_file = vevu + "/NADs-EC2.DEF";
  }
  void TearDown() override {
    nad_migration_write = real_writer;
    NAD_Store_Test::TearDown();
  }
  // Three records that differ in flag, name and gamma_c, so a mixed-up order shows. The last one
  // has level 0 and so carries the short list of load factors.
  std::string Three_Records() const {
    return Legacy_Record(5, "Holz", 1.6) + Legacy_Record(18, "Deutsch alt", 1.5) +
           Legacy_Record(7, "Nur ständig", 1.7, 0);
  }
};

}  // namespace

TEST_F(Legacy_Store, MigrationWritesEveryRecordAsASetAndRunsOnce) {
  Put(legacy_file, Three_Records());
  ASSERT_EQ(0, Safeguard_Proper_Version());
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS.neu"));
  EXPECT_FALSE(std::filesystem::exists(nads + "/4.NAD"));
  EC0_Parameters ec0_defaults;
  Set_EC0_Defaults(&ec0_defaults);
  const double gamma_c[] = {1.6, 1.5, 1.7};
  const int flags[] = {5, 18, 7};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    auto set = Load_User_Set(n);
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(flags[n - 1], set->flag_index);
    EXPECT_EQ(0, set->variant);
    EXPECT_DOUBLE_EQ(gamma_c[n - 1], set->ec2.gamma_c[0]);
    EXPECT_DOUBLE_EQ(1.05, set->ec3.ec3_1.gamma_m1);
    EXPECT_DOUBLE_EQ(1.4, set->ec5.gamma_m_solid);
    // The legacy record has no EC6 block, so these values must come from the migration and not
    // from the file.
    EXPECT_DOUBLE_EQ(1.5, set->ec6.gamma_m_persistent);
    EXPECT_DOUBLE_EQ(1.5, set->ec6.gamma_m_accidental);
    EXPECT_DOUBLE_EQ(1.0, set->ec6.gamma_m_sls);
    EXPECT_DOUBLE_EQ(1.4, set->ec0.building_gamma[0][3][0]);
    EXPECT_DOUBLE_EQ(0.25, set->ec0.building_psi[11][2]);
    // The legacy level 0 carried only the persistent situation.
    EXPECT_DOUBLE_EQ(n == 3 ? ec0_defaults.building_gamma[1][0][0] : 1.4,
                     set->ec0.building_gamma[1][0][0]);
    // Rail factors are not part of the legacy record either; they must stay at the EC0 defaults
    // instead of being zero.
    EXPECT_DOUBLE_EQ(ec0_defaults.rail_psi[0][1], set->ec0.rail_psi[0][1]);
  }
  EXPECT_STREQ("Nur ständig", Load_User_Set(3)->name);

  // Once the folder exists, nothing is read or written again.
  std::string first = Slurp(nads + "/1.NAD");
  // The replacement holds one record with another name and gamma_c. A second migration would
  // change 1.NAD, so comparing its bytes shows that the legacy file was left unread.
  Put(legacy_file, Legacy_Record(9, "Anders", 2.0));
  EXPECT_EQ(0, Safeguard_Proper_Version());
  EXPECT_EQ(first, Slurp(nads + "/1.NAD"));
  EXPECT_TRUE(std::filesystem::exists(nads + "/3.NAD"));
  Build_NAD_Catalogue();
  // Two built-in sets come first, at indexes 0 and 1, followed by the three migrated ones. That is
  // why the first user set is found at index 2.
  EXPECT_EQ(5, nad_catalogue.count);
  EXPECT_STREQ("Holz", nad_catalogue.names[2]);
}

TEST_F(Legacy_Store, WithoutLegacyFileTheEmptyFolderMarksTheMigration) {
  ASSERT_EQ(0, Safeguard_Proper_Version());
  EXPECT_TRUE(std::filesystem::is_directory(nads));
  EXPECT_TRUE(std::filesystem::is_empty(nads));
  Build_NAD_Catalogue();
  EXPECT_EQ(2, nad_catalogue.count);
  // Without the variable there is no user folder to work in. The run must report this with a
  // positive result and its own error number instead of counting as migrated.
  unsetenv("VEVU");
  testing::internal::CaptureStdout();
  EXPECT_GT(Safeguard_Proper_Version(), 0);
  EXPECT_EQ("Safeguard_Proper_Version: ERROR 1\n", testing::internal::GetCapturedStdout());
}

TEST_F(Legacy_Store, FailureMidwayLeavesTheOldStoreUsableAndIsTriedAgain) {
  std::string records = Three_Records();
  Put(legacy_file, records);
  writes = 0;
  nad_migration_write = Failing_Writer;
  testing::internal::CaptureStdout();
  EXPECT_GT(Safeguard_Proper_Version(), 0);
  EXPECT_EQ("Safeguard_Proper_Version: ERROR 4\n", testing::internal::GetCapturedStdout());
  // The second call failed and the third record was not tried: the migration stops at the first
  // failure.
  EXPECT_EQ(2, writes);
  // No half-filled folder: the next run does the migration.
  EXPECT_FALSE(std::filesystem::exists(nads));
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS.neu"));
  EXPECT_EQ(records, Slurp(legacy_file));
  // The legacy store still answers.
  EXPECT_NE(nullptr, Read_Legacy_NAD_List());
  // The three records of the file plus the standard set that heads the list. "Deutsch alt" is
  // current although it is the middle record, so the choice does not depend on its position.
  EXPECT_EQ(4, legacy_count);
  EXPECT_STREQ("Deutsch alt", Get_Legacy_NAD_Name());

  // The failure is said, and what the run staged is gone.
  ASSERT_NE(nullptr, Get_NAD_Fault(NAD_FAULT_USER_STORE));
  EXPECT_NE(std::string::npos, std::string(Get_NAD_Fault(NAD_FAULT_USER_STORE)).find("nicht übernommen"));
  // Folder_Entries puts a blank behind each name, so comparing the whole string also catches a
  // leftover under a staging name the test does not know.
  EXPECT_EQ("NADs-EC2.DEF ", Folder_Entries(vevu));

  // A folder of the old staging name (an older run's) is not this run's:
  // it stays as it is.
  nad_migration_write = real_writer;
  std::filesystem::create_directories(vevu + "/NADS.neu");
  Put(vevu + "/NADS.neu/1.NAD", "half");
  ASSERT_EQ(0, Safeguard_Proper_Version());
  // A successful run clears the fault that the failed one had set.
  EXPECT_EQ(nullptr, Get_NAD_Fault(NAD_FAULT_USER_STORE));
  EXPECT_EQ("half", Slurp(vevu + "/NADS.neu/1.NAD"));
  EXPECT_EQ("1.NAD 2.NAD 3.NAD ", Folder_Entries(nads));
  ASSERT_NE(nullptr, Load_User_Set(1));
  EXPECT_STREQ("Holz", Load_User_Set(1)->name);
  EXPECT_NE(nullptr, Load_User_Set(3));
}

// Only a store that is truly not there is made, and only from a legacy file
// read whole: a legacy file that does not open or read, or a store that is
// there but cannot be used, is said and leaves both as they are.
TEST_F(Legacy_Store, LegacyDataThatCannotBeReadIsSaidAndNotMarkedMigrated) {
  // One way to make the store or the legacy file unusable. Error 4 stands for trouble with the
  // legacy file, error 3 for a store that is there but unusable. The link to nothing belongs to
  // the latter: a plain existence test follows links and would call it absent, while the name is
  // in fact taken.
  struct Case {
    const char* what;
    // Run on an emptied user folder. The pipe has no writer, so a plain blocking open for reading
    // would hang the test; the migration has to notice the file type without waiting.
    std::function<void()> damage;
    const char* error_line;
    const char* fault;  // a piece of the fault's text
  };
  const std::string records = Three_Records();
  const Case cases[] = {
      {"too many open files",
       [&] { Put(legacy_file, records); },
       "Safeguard_Proper_Version: ERROR 4\n", "können nicht gelesen werden"},
      {"a link to itself",
       [&] { std::filesystem::create_symlink("NADs-EC2.DEF", legacy_file); },
       "Safeguard_Proper_Version: ERROR 4\n", "können nicht gelesen werden"},
      {"a folder", [&] { std::filesystem::create_directory(legacy_file); },
       "Safeguard_Proper_Version: ERROR 4\n", "können nicht gelesen werden"},
      {"a pipe", [&] { mkfifo(legacy_file.c_str(), 0600); },
       "Safeguard_Proper_Version: ERROR 4\n", "keine gewöhnliche Datei"},
      {"no right to read",
       [&] {
         Put(legacy_file, records);
         chmod(legacy_file.c_str(), 0);
       },
       "Safeguard_Proper_Version: ERROR 4\n", "keine Berechtigung"},
      {"a store that is a file", [&] { Put(nads, "no folder"); },
       "Safeguard_Proper_Version: ERROR 3\n", "nicht zugänglich"},
      {"a store that is a link to nothing",
       [&] { std::filesystem::create_symlink("elsewhere", nads); },
       "Safeguard_Proper_Version: ERROR 3\n", "nicht zugänglich"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "no right to read" && geteuid() == 0) continue;  // root reads all
    std::filesystem::remove_all(vevu);
    std::filesystem::create_directories(vevu);
    c.damage();
    // Taken after the damage and before the run, so the later comparison shows just what the run
    // itself added or removed.
    const std::string before = Folder_Entries(vevu);
    testing::internal::CaptureStdout();
    int result;
    if (std::string(c.what) == "too many open files") {
      // The limit lasts for this block only. The checks below open the folder themselves and would
      // fail if it were still in force.
      One_More_Open_File limit;  // the user folder opens, the legacy file not
      result = Safeguard_Proper_Version();
    } else {
      result = Safeguard_Proper_Version();
    }
    EXPECT_EQ(c.error_line, testing::internal::GetCapturedStdout());
    EXPECT_GT(result, 0);
    EXPECT_EQ(before, Folder_Entries(vevu));  // no store made, nothing staged
    const char* fault = Get_NAD_Fault(NAD_FAULT_USER_STORE);
    ASSERT_NE(nullptr, fault);
    EXPECT_NE(std::string::npos, std::string(fault).find(c.fault)) << fault;
  }
  // Readable again: migrated, and the fault is gone.
  std::filesystem::remove_all(vevu);
  std::filesystem::create_directories(vevu);
  Put(legacy_file, records);
  ASSERT_EQ(0, Safeguard_Proper_Version());
  EXPECT_EQ(nullptr, Get_NAD_Fault(NAD_FAULT_USER_STORE));
  EXPECT_EQ("1.NAD 2.NAD 3.NAD ", Folder_Entries(nads));
}

// A link planted at the name the migration once staged in changes nothing
// outside the user folder, whether the migration succeeds or fails.
TEST_F(Legacy_Store, ALinkAtTheOldStagingNameChangesNothingOutside) {
  Temp_Folder foreign("torva_foreign");
  Put(foreign.path / "1.NAD", "foreign");
  Put(foreign.path / "keep.txt", "foreign");
  Put(foreign.path / "file", "foreign");
  const std::string records = Three_Records();
  // Joining the empty target yields the foreign folder itself, so the link points to a folder in
  // the first two runs and to a regular file in the last two. A careless migration would write
  // into the one or overwrite the other.
  for (const char* target : {"", "file"}) {
    for (bool failing : {true, false}) {
      SCOPED_TRACE(std::string(target) + (failing ? " failing" : ""));
      // The succeeding run leaves a store behind, and with it in place the next run would do
      // nothing. Both removals act on the names in the user folder; removing a link does not touch
      // its target.
      std::filesystem::remove_all(nads);
      std::filesystem::remove(vevu + "/NADS.neu");
      std::filesystem::create_symlink(foreign.path / target, vevu + "/NADS.neu");
      Put(legacy_file, records);
      writes = 0;
      nad_migration_write = failing ? Failing_Writer : real_writer;
      testing::internal::CaptureStdout();
      int result = Safeguard_Proper_Version();
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(failing, result != 0);
      // The listing shows that nothing was added or deleted outside, and the contents below show
      // that nothing was overwritten, notably 1.NAD, which has the name of a migrated set.
      EXPECT_EQ("1.NAD file keep.txt ", Folder_Entries(foreign.path));
      for (const char* name : {"1.NAD", "keep.txt", "file"})
        EXPECT_EQ("foreign", Slurp(foreign.path / name));
      EXPECT_TRUE(std::filesystem::is_symlink(vevu + "/NADS.neu"));
      EXPECT_EQ(failing ? "NADS.neu NADs-EC2.DEF " : "NADS NADS.neu NADs-EC2.DEF ", Folder_Entries(vevu));
    }
  }
}

// Runs that start at once each wait for the one migrating: every legacy set
// is in the store that the first one made, none is lost to a second run.
TEST_F(Legacy_Store, ConcurrentFirstRunsMigrateEverySet) {
  std::string records;
  for (int i = 0; i < 12; ++i) records += Legacy_Record(5, "Satz " + std::to_string(i + 1), 1.6);
  // Set before the fork, so each child inherits the slow writer. Twelve sets at 2 ms each keep the
  // migrating run busy for at least 24 ms, time in which the other five can start.
  nad_migration_write = [](const char* path, const NAD_Record* record) {
    usleep(2000);  // slow enough for the runs to overlap
    return Write_NAD_File_To_Path(path, record);
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Each round needs a user folder without a store, otherwise its runs would find the migration
    // done and never compete.
    std::filesystem::remove_all(nads);
    Put(legacy_file, records);
    std::vector<pid_t> runs;
    for (int i = 0; i < 6; ++i) {
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      // The child leaves through _exit, so it neither runs on into the remaining tests nor
      // executes TearDown on the folder its siblings are using. Runs that merely waited must
      // report success too.
      if (pid == 0) _exit(Safeguard_Proper_Version() == 0 ? 0 : 1);
      runs.push_back(pid);
    }
    for (pid_t pid : runs) {
      int status = 0;
      // All children are reaped before the store is looked at, so the listing cannot catch a run
      // in the middle of its work.
      ASSERT_EQ(pid, waitpid(pid, &status, 0));
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ("NADS NADs-EC2.DEF ", Folder_Entries(vevu));
    for (int n = 1; n <= 12; ++n) {
      auto set = Load_User_Set(n);
      ASSERT_NE(nullptr, set) << n;
      EXPECT_EQ("Satz " + std::to_string(n), std::string(set->name));
    }
    // A thirteenth set would mean that a second run had added its records behind those of the
    // first.
    EXPECT_FALSE(std::filesystem::exists(nads + "/13.NAD"));
  }
}

TEST_F(Legacy_Store, LegacyListAndTheSetOfAWallModel) {
  // Without a legacy file the list consists of the standard set alone, with origin 0. Sets from
  // the legacy file get origin 1, and one taken from a wall model gets origin 2.
  EXPECT_STREQ("EC-Standardparameter", Get_Legacy_NAD_Name());
  EXPECT_EQ(1, legacy_count);
  EXPECT_EQ(0, legacy_head->origin);

  Put(legacy_file, Legacy_Record(5, "Ein sehr langer Name mit mehr Zeichen", 1.6) +
                                   Legacy_Record(18, "Deutsch alt", 1.5));
  Legacy_NAD_Entry* germany = Read_Legacy_NAD_List();
  ASSERT_NE(nullptr, germany);
  EXPECT_EQ(3, legacy_count);
  EXPECT_EQ(germany, legacy_current);
  EXPECT_EQ(1, germany->origin);
  EXPECT_STREQ("Ein sehr langer Name mit ", legacy_head->next->name);  // 25 characters
  EXPECT_DOUBLE_EQ(1.6, legacy_head->next->ec2.gamma_c[0]);
  // The last of the 28 pairs, which shows that the level 1 factors were read to their end.
  EXPECT_DOUBLE_EQ(0.9, legacy_head->next->load_factors.building_gamma[3][6][1]);
  EXPECT_DOUBLE_EQ(0.25, legacy_head->next->load_factors.building_psi[0][2]);

  // A wall model holding the values of a listed set takes that set.
  std::string same = "model\nACTIV_NAD_EC2\n" + Legacy_Record(0, "", 1.6).substr(
                                                      Legacy_Record(0, "", 1.6).find("\xAF\n") + 2);
  // The text is a legacy record without its header, behind the marker line that the reader has to
  // find after other model lines. It carries no name, so a listed set can be matched by its values
  // alone.
  std::FILE* f = Stream_Of(same);
  EXPECT_EQ(1, Read_Legacy_NAD_Block(f));
  std::fclose(f);
  EXPECT_EQ(3, legacy_count);
  // Only the current entry moves, from the German set to the one with gamma_c 1.6. Count and tail
  // stay, so nothing was appended.
  EXPECT_EQ(legacy_head->next, legacy_current);
  EXPECT_EQ(germany, legacy_tail);

  // Other values make a set of its own.
  std::string other = "ACTIV_NAD_EC2\n" + Legacy_Record(0, "", 1.9).substr(
                                              Legacy_Record(0, "", 1.9).find("\xAF\n") + 2);
  f = Stream_Of(other);
  EXPECT_EQ(1, Read_Legacy_NAD_Block(f));
  std::fclose(f);
  EXPECT_EQ(4, legacy_count);
  // The block brings neither name nor flag, so the reader supplies both for the entry it appends.
  EXPECT_STREQ("lokale Definitionen", Get_Legacy_NAD_Name());
  EXPECT_EQ(17, legacy_current->flag_index);
  EXPECT_EQ(2, legacy_current->origin);
  EXPECT_DOUBLE_EQ(1.9, legacy_current->ec2.gamma_c[0]);

  // A model without the marker is reported with 0.
  f = Stream_Of("model without the block\n");
  EXPECT_EQ(0, Read_Legacy_NAD_Block(f));
  std::fclose(f);
}

TEST_F(NAD_Store_Test, VerificationCountsAndTheDispatchersWithoutVerifications) {
  EXPECT_EQ(0, Count_EC2_Verifications());
  EXPECT_EQ(0, Count_EC3_Verifications());
  EXPECT_EQ(0, Count_EC5_Verifications());
  EXPECT_EQ(0, Count_EC6_Verifications());
  EXPECT_EQ(0, Count_EC9_Verifications());
  EXPECT_EQ(0, Count_Verifications_988_999());
  std::string printed = Capture([](std::FILE* f) {
    EXPECT_EQ(0, Print_NAD_EC0_Factors_If_Used(f));
    EXPECT_EQ(0, Print_NAD_Parameters_Used(f));
  });
  EXPECT_EQ("", printed);
}

TEST_F(NAD_Store_Test, TheDispatchersPrintTheTablesOfTheCountedEurocodes) {
  // Markers of the print-outs, in the order the dispatchers print them.
  const char* const ec0 = " Lastfaktoren (Hochbau) des nationalen Anhangs";
  const char* const ec2 = " EN 1992-1-1 (EC 2, Hochbau)";
  const char* const ec3 = " EN 1993-1-1 (EC 3, Hochbau)";
  const char* const ec5 = " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)";
  const char* const ec6 = " EN 1996-1-1 (EC 6)";
  const char* const ec9 = " EN 1999-1-1 (EC 9)";
  struct Case {
    std::vector<int> active_types, inactive_types;
    std::vector<const char*> printed;
  } cases[] = {
      {{261}, {}, {ec0, ec9}},
      {{47}, {211}, {ec0, ec2}},
      {{212, 225}, {}, {ec0, ec3, ec5}},
      {{99, 214, 222, 262}, {}, {ec0, ec2, ec3, ec5, ec9}},
      {{988, 999}, {41, 221}, {}},  // neither counted nor active
  };
  // Indexed by id, so 1000 entries reach up to type 999. The verifications keep pointers into the
  // array, which is static and outlives them.
  static Nchw_Type types[1000];
  for (int id = 0; id < 1000; ++id) types[id].id = id;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.active_types));
    for (int id : c.active_types) {
      Nchw* n = Create_Nchw();
      n->type = &types[id];
      n->flags = 1;
    }
    // These keep the flags they were created with. A type such as 211 must then not bring in its
    // Eurocode's table, even when another verification is active.
    for (int id : c.inactive_types) Create_Nchw()->type = &types[id];
    // A start value that neither branch at the end accepts, so a result that was never assigned
    // fails the test.
    int parameters_result = -2;
    std::string printed = Capture([&](std::FILE* f) {
      Print_NAD_EC0_Factors_If_Used(f);
      parameters_result = Print_NAD_Parameters_Used(f);
    });
    // Frees the verifications before the next case, which would otherwise count them as well.
    Free_All_Nchw();
    std::size_t at = 0;
    for (const char* marker : c.printed) {
      // Each search starts where the last marker was found, so a table printed too early counts as
      // missing. After a miss the position stays, and the remaining markers are still checked.
      std::size_t found = printed.find(marker, at);
      EXPECT_NE(std::string::npos, found) << marker;
      if (found != std::string::npos) at = found;
    }
    auto listed = [&](const char* marker) {
      // Compares pointers, not text. This works because the cases hold the very pointers declared
      // above.
      return std::find(c.printed.begin(), c.printed.end(), marker) != c.printed.end();
    };
    // The EC6 marker is in no case's list, so each case also checks that its table is absent.
    for (const char* marker : {ec0, ec2, ec3, ec5, ec6, ec9}) {
      if (!listed(marker)) {
        EXPECT_EQ(std::string::npos, printed.find(marker)) << marker;
      }
    }
    // The EC9 print-out's result, or 0 without it.
    if (listed(ec9)) {
      EXPECT_GE(parameters_result, 0);
    } else {
      EXPECT_EQ(0, parameters_result);
    }
  }
}
