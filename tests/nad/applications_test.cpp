// The application catalogue and the rule filter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/applications.h"
#include "nad_test_util.h"

namespace {

// Checks how the application definitions below the EXEC folder become a catalogue, and how the
// entry of the running application decides which rules are shown. Each test puts its application
// number into KAV_APPLICATION, writes definition files into a fresh temporary folder, reads the
// catalogue and then asks for entries or single rules. Files and environment must be in place
// before the read, because a finished search is kept until Reset_NAD_Store().
class Applications : public NAD_Store_Test {
 protected:
  std::string exec;
  void SetUp() override {
    NAD_Store_Test::SetUp();
    exec = Make_Temp_Folder("nad_test");
    setenv("EXEC", exec.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(exec);
    NAD_Store_Test::TearDown();
  }
  void Definition(const std::string& folder, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(exec + "/" + folder);
    Put(exec + "/" + folder + "/" + file, text);
  }
};

}  // namespace

TEST_F(Applications, RuleStringsOfTheCurrentApplication) {
  setenv("KAV_APPLICATION", "100", 1);
  // After "#NADS -1" the mask comes from the ten strings, one for each Eurocode number from 0.
  // Those at 1, 3 and 6 are not "0", which gives 2 + 8 + 64 = 74.
  Definition("Wand", "APP0100.DEF",
             "#SERVICE\n\xAEMauerwerk\xAF\n#NADS -1\n 0 1 0 110 0 0 1 0 0 0\n");
  // Neither this file nor APP0000.DEF becomes an entry: X100 is no number, and 0 is no
  // application.
  Definition("Wand", "APPX100.DEF", "#NADS 5\n");
  Definition("Wand", "APP0000.DEF", "#NADS 5\n");
  Put(exec + "/README.TXT", "a file among the folders");

  EXPECT_EQ(100, Read_Application_Catalogue());
  const Application_Catalogue* catalogue = Get_Application_Catalogue();
  ASSERT_EQ(1, catalogue->count);
  const Application_Entry& entry = catalogue->entries[0];
  EXPECT_STREQ("WAND", entry.app_name);  // no "#NAME": the folder, upper case
  EXPECT_STREQ("Mauerwerk", entry.service_text);
  EXPECT_EQ(74, entry.eurocode_mask);
  EXPECT_EQ(1, entry.has_rules);

  int on = 0;
  EXPECT_EQ(1, Get_NAD_Filter_State(&on));
  EXPECT_EQ(1, on);
  EXPECT_EQ(0, nad_no_filter);
  // The position picks a character: "110" hides position 2 of Eurocode 3, and "1" hides position 1
  // because the string ends before it. A bare "0" filters nothing, and neither does a Eurocode
  // without a string, such as 12.
  struct {
    unsigned eurocode;
    int position, shown;
  } cases[] = {{3, 2, 0}, {3, 0, 1}, {0, 5, 1}, {1, 1, 0}, {12, 0, 1}, {6, 0, 1}, {6, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(c.shown, Is_NAD_Rule_Shown(c.eurocode, c.position))
        << c.eurocode << "," << c.position;
  EXPECT_EQ(0, Read_Application_Catalogue());  // once per run
}

TEST_F(Applications, MaskWithoutRulesAndNamedEntries) {
  setenv("KAV_APPLICATION", "94", 1);
  Definition("Pfeiler", "APP0094.DEF",
             "#NADS 5\n#NAME\n\xAEpfeiler\xAF\n#GROUP\nskipped line\n\xAEGruppe\xAF\n");
  EXPECT_EQ(94, Read_Application_Catalogue());
  const Application_Entry& entry = Get_Application_Catalogue()->entries[0];
  EXPECT_STREQ("PFEILER", entry.app_name);
  EXPECT_STREQ("Gruppe", entry.service_text);
  EXPECT_EQ(5, entry.eurocode_mask);
  int on = 0;
  // The filter is on, but the result 0 tells the caller that there are no strings and only the
  // mask can be used.
  EXPECT_EQ(0, Get_NAD_Filter_State(&on));
  EXPECT_EQ(1, on);
}

TEST_F(Applications, NoEntryForTheApplicationMeansNoFilter) {
  setenv("KAV_APPLICATION", "101", 1);
  Definition("Wand", "APP0100.DEF", "#NADS -1\n 0 0 0 0 0 0 00 0 0 0\n");
  // A mask of 0 makes no entry, so the one counted belongs to application 100 and its "00" must
  // not hide anything here.
  Definition("Leer", "APP0101.DEF", "#NADS 0\n");
  EXPECT_EQ(0, Read_Application_Catalogue());
  EXPECT_EQ(1, Get_Application_Catalogue()->count);
  int on = 1;
  EXPECT_EQ(1, Get_NAD_Filter_State(&on));
  EXPECT_EQ(0, on);
  EXPECT_EQ(1, nad_no_filter);
  EXPECT_EQ(1, Is_NAD_Rule_Shown(6, 0));
}

TEST_F(Applications, WithoutExecTheReadIsTriedAgain) {
  unsetenv("EXEC");
  EXPECT_EQ(0, Read_Application_Catalogue());
  // The failed try must leave loaded at 0, or the next call would not search.
  EXPECT_EQ(0, Get_Application_Catalogue()->loaded);
  setenv("EXEC", exec.c_str(), 1);
  setenv("KAV_APPLICATION", "100", 1);
  Definition("Wand", "APP0100.DEF", "#NADS 64\n");
  EXPECT_EQ(100, Read_Application_Catalogue());
}

TEST_F(Applications, AFolderSearchThatFindsNothingIsNotRepeated) {
  // EXEC holds no folder: the accessors do not search it again this run.
  setenv("KAV_APPLICATION", "100", 1);
  EXPECT_NE(0, Read_Application_Catalogue());
  Definition("Wand", "APP0100.DEF", "#NADS 64\n");
  EXPECT_EQ(0, Read_Application_Catalogue());
  Get_NAD_EC6_Parameters();
  EXPECT_EQ(0, Get_Application_Catalogue()->count);
  EXPECT_EQ(1, Is_NAD_Rule_Shown(6, 1));
  // A new run searches again.
  Reset_NAD_Store();
  EXPECT_EQ(100, Read_Application_Catalogue());
  EXPECT_EQ(1, Get_Application_Catalogue()->count);
}
