// Standard names, bibliography lines and the program version.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/standard_names.h"
#include "nad_test_util.h"

TEST(Standard_Name, Designations) {
  Standard_Switches_Kept kept;
  struct {
    unsigned code;
    int with_edition, short_form;
    const char* expected;
  } cases[] = {
      {22, 1, 0, "EN 1996-1-1 (EC 6, 2.13)"},
      {22, 1, 1, "EC 6 (2.13)"},
      {22, 0, 1, "EC 6"},
      {22, 0, 0, "EN 1996-1-1 (EC 6)"},
      {9, 1, 0, "DIN 1053-100 (9.07)"},
      {9, 1, 1, "DIN 1053-100 (9.07)"},
      {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {1, 1, 1, "DIN 1045-1 (7.01)"},
      {2, 1, 1, "DIN-Fb 102 (3.03)"},
      {3, 1, 1, "ÖN B 4700 (6.01)"},
      {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
      {12, 1, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
      {29, 0, 0, "EN 1999-1-1 (EC 9)"},
      {14, 1, 0, ""},
      {17, 0, 0, ""},
      {35, 0, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(c.expected, Get_Standard_Name(c.code, c.with_edition, c.short_form)) << c.code;

  const char* first = Get_Standard_Name(9, 0, 0);
  const char* second = Get_Standard_Name(22, 0, 0);
  EXPECT_EQ(first, second);  // one buffer, overwritten

  Set_Standard_Edition_Switch(0);
  EXPECT_STREQ("DIN 1045-1 (8.08)", Get_Standard_Name(1, 1, 0));
  EXPECT_STREQ("DIN-Fachbericht 101 (3.09)", Get_Standard_Name(5, 1, 0));
  Set_Standard_Edition_Switch(1);
  Set_EC3_New_Edition_Switch(1);
  EXPECT_STREQ("EC 3-1-8 (04.25)", Get_Standard_Name(13, 1, 1));
  Set_EC3_New_Edition_Switch(0);
}

using Bibliography = NAD_Store_Test;

TEST_F(Bibliography, NationalAnnexLinesOnlyForGermany) {
  const char* lines[6] = {};
  ASSERT_EQ(4, Get_Standard_Bibliography(22, lines));
  EXPECT_STREQ("EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
               lines[0]);
  EXPECT_STREQ("EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019",
               lines[3]);
  EXPECT_EQ(2, Get_Standard_Bibliography(9, lines));
  EXPECT_STREQ("  Ausgabe September 2007", lines[1]);
  EXPECT_EQ(6, Get_Standard_Bibliography(19, lines));

  Set_Active_NAD_By_Name("EC-Standardparameter");
  EXPECT_EQ(3, Get_Standard_Bibliography(22, lines));
  EXPECT_EQ(0, Get_Standard_Bibliography(6, lines));
  ASSERT_EQ(1, Get_Standard_Bibliography(40, lines));
  EXPECT_STREQ("", lines[0]);

  Set_EC2_Fire_Prestandard_Switch(1);
  ASSERT_EQ(3, Get_Standard_Bibliography(10, lines));
  EXPECT_STREQ("  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", lines[2]);
  Set_EC2_Fire_Prestandard_Switch(0);
  Set_Standard_Edition_Switch(0);
  ASSERT_EQ(3, Get_Standard_Bibliography(1, lines));
  EXPECT_STREQ("  Ausgabe August 2008", lines[1]);
  Set_Standard_Edition_Switch(1);
}

TEST(Program_Version, FirstLineWithMarkers) {
  std::string exec = Make_Temp_Folder("nad_test");
  setenv("EXEC", exec.c_str(), 1);
  std::filesystem::create_directories(exec + "/Q7-TEST");
  struct {
    const char* file;
    const char* expected;
  } cases[] = {
      {"V 3.20\nfix <21\nfix <22 done\n", "V 3.22"},
      {"V 3.20\n", "V 3.20"},
      {"V 3.20", "V 3.20"},        // no line end: nothing is cut
      {"V 3.20\r\n<2\n", "V 3.20"},  // marker without two characters
      {"V\n<45\n", "V"},             // too short to overwrite
      // Control bytes would break the listing's header line.
      {"V 3.\r20\f\x01\x7F\n", "V 3.20"},
  };
  for (const auto& c : cases) {
    Put(exec + "/Q7-TEST/VERSION", c.file);
    const char* version = Read_Program_Version("Q7-TEST");
    ASSERT_NE(nullptr, version);
    EXPECT_STREQ(c.expected, version);
  }
  EXPECT_EQ(nullptr, Read_Program_Version("Q7-NONE"));
  setenv("EXEC", (Shipped_Data_Folder() + "/exec").c_str(), 1);
  EXPECT_NE(nullptr, Read_Program_Version("Q7-TORVA"));
  unsetenv("EXEC");
  EXPECT_EQ(nullptr, Read_Program_Version("Q7-TORVA"));
  std::filesystem::remove_all(exec);
}
