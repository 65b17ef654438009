// The shared skeleton of the print-outs: title and standard tables, the
// parameter table's head, the factor row and the visibility rules.
#include "nad_pages/nad_print_common.h"
#include "prints_test_util.h"

TEST_F(Print_Test, TitleStandardAndHeadTablesOfTheSkeleton) {
  const std::string printed = Capture([](std::FILE* f) {
    Write_NAD_Title_Table(f, NAD_PARAMETER_TITLE);
    Write_NAD_Standard_Table(f, 22, 0);
    Write_NAD_Standard_Table(f, 12, 1);
    Write_NAD_Parameter_Table_Head(f);
    std::fputs("#END_OF_TEXT\n", f);
  });
  EXPECT_EQ(printed,
            "#SHOWTABLE\n1 1 0\n"
            " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
            " Deutschland\n"
            "0 0 -1 -1\n#END_OF_TEXT\n"
            "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
            "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
            " Kapitel      Wert                          Bedeutung\n"
            "#END_OF_TEXT\n");
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, FactorRowPutsSymbolValueAndMeaningInTheirColumns) {
  for (const char* index : {"M0", "Ms,ser", "M,fi"}) {
    const std::string row = Capture([&](std::FILE* f) { Write_NAD_Factor_Row(f, index, 1.1, "Bolzen"); });
    // γ, subscript, index, back to normal: "γM0" is C0 CE 5C 4D 30 CE 72.
    EXPECT_EQ(row.substr(14, 3), "\xC0\xCE\\") << index;
    EXPECT_NE(row.find(std::string(index) + "\xCEr"), std::string::npos) << index;
    EXPECT_EQ(Drawn_Position(row, "\xC0"), 15) << index;
    EXPECT_EQ(Drawn_Position(row, "= 1.10 "), 23) << index;
    EXPECT_EQ(Drawn_Position(row, "Bolzen"), 45) << index;
    EXPECT_EQ(row.size(), 14 + 11 + 3 + 5 + 15 + 40 + 1u) << index;
  }
  char symbol[16];
  Format_NAD_Gamma_Symbol("Mp,ser", symbol, sizeof symbol);
  EXPECT_STREQ(symbol, "\xC0\xCE\\Mp,ser\xCEr");
  Format_NAD_Gamma_Symbol("M", symbol, sizeof symbol);
  EXPECT_STREQ(symbol, "└╬\\M╬r     ");
}

TEST_F(Print_Test, RuleFlagsFollowTheApplicationFilter) {
  int flags[4] = {7, 7, 7, 7};
  // No application filter: every rule shows.
  EXPECT_EQ(Set_NAD_Rule_Flags(3, flags, 4), 1);
  EXPECT_EQ(flags[0] + flags[1] + flags[2] + flags[3], 4);

  With_Application(150, Rules_For(3, "1010"));
  EXPECT_EQ(Set_NAD_Rule_Flags(3, flags, 4), 1);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[3], 0);

  // An application without rule strings leaves the flags to the Eurocode's
  // table by application number.
  With_Application(150, "8");
  EXPECT_EQ(Set_NAD_Rule_Flags(3, flags, 4), 0);
  EXPECT_EQ(flags[0] + flags[1] + flags[2] + flags[3], 0);
}
