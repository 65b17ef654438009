// The active set: first use, choosing by name, user sets, the wall-model
// block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_builtin_sets.h"
#include "nad/nad_parts.h"
#include "nad_test_util.h"

namespace {

void Save_User_Set(int n, const char* name, double persistent) {
  auto record = std::make_unique<NAD_Record>();
  Set_NAD_Germany_Set(record.get());
  record->flag_index = 5;
  std::snprintf(record->name, sizeof record->name, "%s", name);
  record->ec6.gamma_m_persistent = persistent;
  ASSERT_EQ(0, Save_User_NAD(n, record.get()));
}

}  // namespace

using NAD_Active = NAD_Store_Test;

TEST_F(NAD_Active, FirstUseActivatesGermany) {
  const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
  ASSERT_NE(nullptr, ec6);
  EXPECT_DOUBLE_EQ(1.5, ec6->gamma_m_persistent);
  EXPECT_DOUBLE_EQ(1.3, ec6->gamma_m_accidental);
  EXPECT_DOUBLE_EQ(1.2, ec6->gamma_m_seismic);
  EXPECT_DOUBLE_EQ(1.0, ec6->gamma_m_sls);
  EXPECT_EQ(1, ec6->variant);
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  EXPECT_STREQ("Deutschland", active_nad.name);
  EXPECT_EQ(18, Get_Active_NAD_Flag_Index());
  EXPECT_EQ(1, Get_NAD_Variant());
}

// A set whose file cannot be read whole leaves the defaults where it was
// not read, and says so: on standard error without a screen, in the faults
// that stop a design, and wherever its name is printed.
TEST_F(NAD_Active, ASetThatCannotBeReadIsSaidAndMarked) {
  const std::string shipped = Slurp(Shipped_Data_Folder() + "/NAD/Deutschland.NAD");
  const std::string cut = shipped.substr(0, shipped.find("#EC6") + 10);
  struct Case {
    const char* what;
    std::function<void(const std::string& nad)> make;  // the folder NAD of DATA
    const char* fault;
    double accidental;  // what the record then holds
  } cases[] = {
      {"missing", [](const std::string&) {}, "kann nicht gelesen werden (", 1.5},
      {"a folder", [](const std::string& nad) { std::filesystem::create_directory(nad + "/Deutschland.NAD"); },
       "kann nicht gelesen werden (", 1.5},
      {"a link to itself",
       [](const std::string& nad) { std::filesystem::create_symlink("Deutschland.NAD", nad + "/Deutschland.NAD"); },
       "kann nicht gelesen werden (", 1.5},
      {"no set file", [](const std::string& nad) { Put(nad + "/Deutschland.NAD", "Deutschland\n"); },
       "ist keine NAD-Datei", 1.5},
      {"EC6 cut short", [&](const std::string& nad) { Put(nad + "/Deutschland.NAD", cut); },
       "Der Abschnitt #EC6", 1.5},
  };
  Set_NAD_Quiet_Mode(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_NAD_Store();
    Set_NAD_Quiet_Mode(1);
    Temp_Folder data("nad_data");
    std::filesystem::create_directories(data.path / "NAD");
    c.make((data.path / "NAD").string());
    setenv("DATA", data.path.c_str(), 1);
    testing::internal::CaptureStderr();
    const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
    std::string error = testing::internal::GetCapturedStderr();
    EXPECT_DOUBLE_EQ(c.accidental, ec6->gamma_m_accidental);
    EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
    EXPECT_EQ(1, Is_Active_NAD_Unread());
    EXPECT_STREQ("Deutschland (nicht lesbar)", Get_Active_NAD_Print_Name());
    const char* faults[4];
    ASSERT_EQ(1, Get_NAD_Design_Faults(faults, 4));
    EXPECT_NE(std::string::npos, std::string(faults[0]).find(c.fault)) << faults[0];
    EXPECT_EQ(std::string(faults[0]) + ".\n", error);  // said once
  }
  // An empty DATA names no file.
  Reset_NAD_Store();
  setenv("DATA", "", 1);
  Get_NAD_EC6_Parameters();
  EXPECT_EQ(1, Is_Active_NAD_Unread());
  // Read whole: no fault, the name as it is.
  Reset_NAD_Store();
  setenv("DATA", Shipped_Data_Folder().c_str(), 1);
  EXPECT_DOUBLE_EQ(1.3, Get_NAD_EC6_Parameters()->gamma_m_accidental);
  EXPECT_EQ(0, Is_Active_NAD_Unread());
  EXPECT_EQ(0, Get_NAD_Design_Faults(nullptr, 0));
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Print_Name());
}

// A set whose gamma_M of masonry is below 1.0 is no design's: said with the
// set and the factor when it is loaded, and checked on the record as it is
// when a design asks.
TEST_F(NAD_Active, AGammaMBelowOneIsSaidWithTheSetAndTheFactor) {
  Save_User_Set(1, "Holz", 0.4);
  Set_NAD_Quiet_Mode(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, Set_Active_NAD_By_Name("Holz"));
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_DOUBLE_EQ(0.4, Get_NAD_EC6_Parameters()->gamma_m_persistent);
  const char* faults[4];
  ASSERT_EQ(1, Get_NAD_Design_Faults(faults, 4));
  EXPECT_EQ(std::string(faults[0]) + ".\n", error);
  EXPECT_NE(std::string::npos, error.find("\"Holz\""));
  EXPECT_NE(std::string::npos, error.find(" 0.4 (ständige und vorübergehende Bemessungssituation)"));
  EXPECT_EQ(0, Is_Active_NAD_Unread());  // read, just not usable
  // Each factor, the serviceability one too; 1.0 is the least one allowed.
  for (int place = 0; place < EC6_FACTOR_COUNT; ++place) {
    EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
    Set_EC6_Variant1_Defaults(ec6);
    double* factors[] = {&ec6->gamma_m_persistent, &ec6->gamma_m_accidental, &ec6->gamma_m_seismic,
                         &ec6->gamma_m_sls};
    *factors[place] = 1.0;
    EXPECT_EQ(0, Get_NAD_Design_Faults(nullptr, 0)) << place;
    *factors[place] = 0.999;
    ASSERT_EQ(1, Get_NAD_Design_Faults(faults, 4)) << place;
    EXPECT_NE(std::string::npos, std::string(faults[0]).find(Get_EC6_Factor_Situation(place)));
    *factors[place] = std::nan("");
    EXPECT_EQ(1, Get_NAD_Design_Faults(nullptr, 0)) << place;
  }
}

TEST_F(NAD_Active, UnknownNameFallsBackToGermanyQuietly) {
  Set_NAD_Quiet_Mode(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, Set_Active_NAD_By_Name("Gelöschter Satz"));
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  EXPECT_DOUBLE_EQ(1.3, Get_NAD_EC6_Parameters()->gamma_m_accidental);
  EXPECT_EQ(1, std::count(error.begin(), error.end(), '\n'));
  EXPECT_NE(std::string::npos, error.find("Gelöschter Satz"));

  // "lokale Definitionen" of older models: no message at all.
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, Set_Active_NAD_By_Name("lokale Definitionen"));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
}

TEST_F(NAD_Active, UserSetsAreListedWithoutGapsAndChosenByName) {
  Save_User_Set(1, "Holz 2010", 1.7);
  Save_User_Set(2, "Zweiter", 1.8);
  Save_User_Set(4, "Vierter", 1.9);
  Build_NAD_Catalogue();
  ASSERT_EQ(4, nad_catalogue.count);  // 4.NAD is behind the gap
  EXPECT_STREQ("Zweiter", nad_catalogue.names[3]);
  EXPECT_EQ(2, nad_catalogue.file_numbers[3]);

  EXPECT_EQ(0, Set_Active_NAD_By_Name("Holz 2010"));
  EXPECT_STREQ("Holz 2010", Get_Active_NAD_Name());
  EXPECT_DOUBLE_EQ(1.7, Get_NAD_EC6_Parameters()->gamma_m_persistent);
  EXPECT_EQ(1, active_nad.user_defined);
  EXPECT_EQ(5, Get_Active_NAD_Flag_Index());
  EXPECT_STREQ("Holz 2010 (benutzerdefiniert)", Get_Active_NAD_Print_Name());

  // The store's own name passed back in.
  EXPECT_EQ(0, Set_Active_NAD_By_Name(active_nad_name));
  EXPECT_STREQ("Holz 2010", Get_Active_NAD_Name());
  EXPECT_DOUBLE_EQ(1.7, Get_NAD_EC6_Parameters()->gamma_m_persistent);
  EXPECT_EQ(0, Get_NAD_Design_Faults(nullptr, 0));

  // A set that is there but does not open hides the sets behind it: said.
  std::filesystem::remove(vevu + "/NADS/2.NAD");
  std::filesystem::create_symlink("2.NAD", vevu + "/NADS/2.NAD");
  Build_NAD_Catalogue();
  EXPECT_EQ(3, nad_catalogue.count);
  const char* faults[4];
  ASSERT_EQ(1, Get_NAD_Design_Faults(faults, 4));
  EXPECT_NE(std::string::npos, std::string(faults[0]).find("/NADS/2.NAD kann nicht gelesen werden")) << faults[0];
  std::filesystem::remove(vevu + "/NADS/2.NAD");
  Build_NAD_Catalogue();
  EXPECT_EQ(0, Get_NAD_Design_Faults(nullptr, 0));
}

TEST_F(NAD_Active, PrintNames) {
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Print_Name());
  Set_Active_NAD_By_Name("EC-Standardparameter");
  EXPECT_STREQ("EC-Standardparameter", Get_Active_NAD_Print_Name());
  EXPECT_STREQ("EC-Standard", active_nad.name);  // from Standard.NAD
  EXPECT_EQ(0, active_nad.variant);

  // A name of 99 characters in the file is listed as the 27 its record
  // keeps, so that saving the set does not rename it.
  std::string long_name(99, 'L');
  Put(vevu + "/NADS/1.NAD", "NAD/Version 1\n\n 4 \xAE" + long_name + "\xAF 0\n");
  Build_NAD_Catalogue();
  ASSERT_EQ(nad_catalogue.count, 3);
  EXPECT_EQ(std::string(nad_catalogue.names[2]), std::string(27, 'L'));
  // A model that names the set with all 99 characters finds it.
  Set_Active_NAD_By_Name(long_name.c_str());
  EXPECT_EQ(active_nad.user_defined, 1);
  EXPECT_EQ(std::string(27, 'L'), Get_Active_NAD_Name());
  EXPECT_EQ(std::string(27, 'L'), active_nad.name);
  EXPECT_EQ(std::string(27, 'L') + " (benutzerdefiniert)", Get_Active_NAD_Print_Name());
}

TEST_F(NAD_Active, TheCatalogueListsASetUnderTheNameItsRecordGets) {
  // Any white space may stand between the flag and the name, as the set's
  // reader takes it; a set without its format line is listed all the same.
  Put(vevu + "/NADS/1.NAD", "NAD/Version 1\n\n 4\f\xAEHolz\xAF 0\n");
  Put(vevu + "/NADS/2.NAD", "Kopf\n 5 \xAEOhne Format\xAF 0\n");
  Build_NAD_Catalogue();
  ASSERT_EQ(nad_catalogue.count, 4);
  EXPECT_STREQ(nad_catalogue.names[2], "Holz");
  EXPECT_EQ(nad_catalogue.flag_indices[2], 4);
  EXPECT_STREQ(nad_catalogue.names[3], "Ohne Format");
  EXPECT_EQ(nad_catalogue.flag_indices[3], 5);
  Set_Active_NAD_By_Name("Holz");
  EXPECT_EQ(active_nad.user_defined, 1);
  EXPECT_STREQ(active_nad.name, "Holz");
}

TEST_F(NAD_Active, WallModelBlockRoundTrip) {
  Save_User_Set(1, "Holz 2010", 1.7);
  Set_Active_NAD_By_Name("Holz 2010");
  std::string block = Capture([](std::FILE* f) { Write_Active_NAD_Name(f); });
  EXPECT_EQ("\n\nACTIV_NADNAME\n\xAEHolz 2010\xAF\n", block);

  Set_Active_NAD_By_Name(nullptr);
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  std::FILE* f = Stream_Of("WALL 8\n 1 2 3" + block + "TXB0\n");
  EXPECT_EQ(0, Read_Active_NAD_Name(f));
  EXPECT_STREQ("Holz 2010", Get_Active_NAD_Name());
  char rest[16] = "";
  EXPECT_NE(nullptr, std::fgets(rest, sizeof rest, f));
  EXPECT_STREQ("\n", rest);  // right behind the closing byte
  std::fclose(f);

  // A model written before the block existed.
  f = Stream_Of("WALL 8\n 1 2 3\n");
  EXPECT_EQ(1, Read_Active_NAD_Name(f));
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  std::fclose(f);
}

TEST_F(NAD_Active, WithoutVEVUOnlyTheBuiltInSetsAreListed) {
  unsetenv("VEVU");
  EXPECT_EQ(nullptr, Build_NAD_Catalogue());
  EXPECT_EQ(2, nad_catalogue.count);
  EXPECT_EQ(nullptr, active_nad_name);
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
}
