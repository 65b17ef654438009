// The legacy store "NADs-EC2.DEF": its one-time migration into the folder
// NADS, the legacy list, and the verification counts with the dispatchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nachweise/nchw_model.h"
#include "nad/nad_legacy.h"
#include "nad/nad_record.h"
#include "nad_pages/nad_print_dispatch.h"
#include "nad_test_util.h"

namespace {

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
  std::string text = "#NAD record\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n";
  text += Block(ec2, Write_EC2_Parameters);
  text += " EC3 Parameter\n 0\n" + Block(ec3, Write_EC3_Parameters);
  text += " EC5 Parameter\n" + Block(ec5, Write_EC5_Parameters);
  text += " Lastfaktoren " + std::to_string(level) + "\n";
  for (int i = 0; i < (level > 0 ? 28 : 7); ++i) text += " 1.40 0.90\n";
  for (int i = 0; i < 12; ++i) text += " 0.65 0.45 0.25\n";
  return text;
}

std::unique_ptr<NAD_Record> Load_User_Set(int n) {
  auto record = std::make_unique<NAD_Record>();
  Reset_NAD_Record(record.get());
  return Load_NAD(n, nullptr, record.get()) ? std::move(record) : nullptr;
}

int writes = 0;
// Writes the first set, then fails as a full disk would.
int Failing_Writer(const char* path, const NAD_Record* record) {
  if (++writes >= 2) return 1;
  std::FILE* f = std::fopen(path, "w");
  Write_NAD_File(f, record);
  std::fclose(f);
  return 0;
}

class Legacy_Store : public NAD_Store_Test {
 protected:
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
    EXPECT_DOUBLE_EQ(1.5, set->ec6.gamma_m_persistent);
    EXPECT_DOUBLE_EQ(1.5, set->ec6.gamma_m_accidental);
    EXPECT_DOUBLE_EQ(1.0, set->ec6.gamma_m_sls);
    EXPECT_DOUBLE_EQ(1.4, set->ec0.building_gamma[0][3][0]);
    EXPECT_DOUBLE_EQ(0.25, set->ec0.building_psi[11][2]);
    // The legacy level 0 carried only the persistent situation.
    EXPECT_DOUBLE_EQ(n == 3 ? ec0_defaults.building_gamma[1][0][0] : 1.4,
                     set->ec0.building_gamma[1][0][0]);
    EXPECT_DOUBLE_EQ(ec0_defaults.rail_psi[0][1], set->ec0.rail_psi[0][1]);
  }
  EXPECT_STREQ("Nur ständig", Load_User_Set(3)->name);

  // Once the folder exists, nothing is read or written again.
  std::string first = Slurp(nads + "/1.NAD");
  Put(legacy_file, Legacy_Record(9, "Anders", 2.0));
  EXPECT_EQ(0, Safeguard_Proper_Version());
  EXPECT_EQ(first, Slurp(nads + "/1.NAD"));
  EXPECT_TRUE(std::filesystem::exists(nads + "/3.NAD"));
  Build_NAD_Catalogue();
  EXPECT_EQ(5, nad_catalogue.count);
  EXPECT_STREQ("Holz", nad_catalogue.names[2]);
}

TEST_F(Legacy_Store, WithoutLegacyFileTheEmptyFolderMarksTheMigration) {
  ASSERT_EQ(0, Safeguard_Proper_Version());
  EXPECT_TRUE(std::filesystem::is_directory(nads));
  EXPECT_TRUE(std::filesystem::is_empty(nads));
  Build_NAD_Catalogue();
  EXPECT_EQ(2, nad_catalogue.count);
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
  EXPECT_EQ(2, writes);
  // No half-filled folder: the next run does the migration.
  EXPECT_FALSE(std::filesystem::exists(nads));
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS.neu"));
  EXPECT_EQ(records, Slurp(legacy_file));
  // The legacy store still answers.
  EXPECT_NE(nullptr, Read_Legacy_NAD_List());
  EXPECT_EQ(4, legacy_count);
  EXPECT_STREQ("Deutsch alt", Get_Legacy_NAD_Name());

  // A run that broke off left its folder behind; it is started afresh.
  nad_migration_write = real_writer;
  std::filesystem::create_directories(vevu + "/NADS.neu");
  Put(vevu + "/NADS.neu/1.NAD", "half");
  Put(vevu + "/NADS.neu/9.NAD", "left over");
  ASSERT_EQ(0, Safeguard_Proper_Version());
  EXPECT_FALSE(std::filesystem::exists(vevu + "/NADS.neu"));
  EXPECT_FALSE(std::filesystem::exists(nads + "/9.NAD"));
  ASSERT_NE(nullptr, Load_User_Set(1));
  EXPECT_STREQ("Holz", Load_User_Set(1)->name);
  EXPECT_NE(nullptr, Load_User_Set(3));
}

TEST_F(Legacy_Store, LegacyListAndTheSetOfAWallModel) {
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
  EXPECT_DOUBLE_EQ(0.9, legacy_head->next->load_factors.building_gamma[3][6][1]);
  EXPECT_DOUBLE_EQ(0.25, legacy_head->next->load_factors.building_psi[0][2]);

  // A wall model holding the values of a listed set takes that set.
  std::string same = "model\nACTIV_NAD_EC2\n" + Legacy_Record(0, "", 1.6).substr(
                                                      Legacy_Record(0, "", 1.6).find("\xAF\n") + 2);
  std::FILE* f = Stream_Of(same);
  EXPECT_EQ(1, Read_Legacy_NAD_Block(f));
  std::fclose(f);
  EXPECT_EQ(3, legacy_count);
  EXPECT_EQ(legacy_head->next, legacy_current);
  EXPECT_EQ(germany, legacy_tail);

  // Other values make a set of its own.
  std::string other = "ACTIV_NAD_EC2\n" + Legacy_Record(0, "", 1.9).substr(
                                              Legacy_Record(0, "", 1.9).find("\xAF\n") + 2);
  f = Stream_Of(other);
  EXPECT_EQ(1, Read_Legacy_NAD_Block(f));
  std::fclose(f);
  EXPECT_EQ(4, legacy_count);
  EXPECT_STREQ("lokale Definitionen", Get_Legacy_NAD_Name());
  EXPECT_EQ(17, legacy_current->flag_index);
  EXPECT_EQ(2, legacy_current->origin);
  EXPECT_DOUBLE_EQ(1.9, legacy_current->ec2.gamma_c[0]);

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
  static Nchw_Type types[1000];
  for (int id = 0; id < 1000; ++id) types[id].id = id;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.active_types));
    for (int id : c.active_types) {
      Nchw* n = Create_Nchw();
      n->type = &types[id];
      n->flags = 1;
    }
    for (int id : c.inactive_types) Create_Nchw()->type = &types[id];
    int parameters_result = -2;
    std::string printed = Capture([&](std::FILE* f) {
      Print_NAD_EC0_Factors_If_Used(f);
      parameters_result = Print_NAD_Parameters_Used(f);
    });
    Free_All_Nchw();
    std::size_t at = 0;
    for (const char* marker : c.printed) {
      std::size_t found = printed.find(marker, at);
      EXPECT_NE(std::string::npos, found) << marker;
      if (found != std::string::npos) at = found;
    }
    auto listed = [&](const char* marker) {
      return std::find(c.printed.begin(), c.printed.end(), marker) != c.printed.end();
    };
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
