// The EC1 tables: definitions, value sections, variants, saving, comparison
// and copy, and the tables shipped with the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec1.h"
#include "nad_test_util.h"

namespace {

const char* const definitions =
    "free text before the first table\n"
    "#TAB3\nTitle three\nSecond line\n 10 20 30 40  15 27 30 40\n 2 2 WORD\n"
    "#TAB12\nNot a table of ours\nx\n 1 1 1 1 1 1 1 1\n 1 1 W\n"
    "#TAB8\nEight\nEight b\n 0 0 0 0 0 0 0 0\n 1 2 E\n"
    "#TAB9\nNine\nNine b\n 0 0 0 0 0 0 0 0\n 3 1 N\n";

class EC1_Tables : public NAD_Store_Test {
 protected:
  std::string data;
  EC1_Table_Set set{};
  void SetUp() override {
    NAD_Store_Test::SetUp();
    data = Make_Temp_Folder("nad_test");
    std::filesystem::create_directories(data + "/NAD");
    setenv("DATA", data.c_str(), 1);
  }
  void TearDown() override {
    Free_EC1_Tables(&set);
    std::filesystem::remove_all(data);
    NAD_Store_Test::TearDown();
  }
  void Define(const std::string& text) {
    Put(data + "/NAD/WUSL-Tabs.def", text);
    Free_EC1_Tables(&set);
  }
  std::string Values_File() const { return data + "/NAD/WUSL-Tabs.val"; }
};

}  // namespace

TEST_F(EC1_Tables, DefinitionsAllocateZeroedTablesOneToTen) {
  Define(definitions);
  EXPECT_EQ(3, Read_EC1_Table_Definitions(&set));
  ASSERT_NE(nullptr, set.tables[2]);
  EXPECT_EQ(nullptr, set.tables[0]);
  const EC1_Table* t = set.tables[2];
  EXPECT_STREQ("Title three", t->title_1);
  EXPECT_STREQ("Second line", t->title_2);
  EXPECT_STREQ("WORD", t->word);
  EXPECT_EQ(2, t->columns);
  EXPECT_EQ(2, t->rows);
  EXPECT_EQ(0, t->filled);
  EXPECT_EQ(5, t->layout[4]);  // 15 - 10
  EXPECT_EQ(7, t->layout[5]);  // 27 - 20
  EXPECT_EQ(30, t->layout[6]);
  EXPECT_DOUBLE_EQ(0.0, t->values[3]);

  // Sizes that no table can have and cut definitions end the reading; a
  // word longer than its buffer is cut.
  Define("#TAB1\nA\nB\n 1 2 3 4 5 6 7 8\n 2 -3 W\n#TAB2\nA\nB\n 1 2 3 4 5 6 7 8\n 1 1 W\n");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  Define("#TAB1\nA\nB\n 1 2 3 4 5 6 7 8\n 100000 100000 W\n");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  Define("#TAB1\nA\nB\n 1 2 3 4 5\n");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  // Layout numbers whose difference would overflow, or beyond any int.
  Define("#TAB1\nA\nB\n 2147483647 -2147483647 0 0 -2147483648 2147483647 0 0\n 1 1 W\n");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  Define("#TAB1\nA\nB\n 1 2 3 4 5 6 7 8\n 99999999999 1 W\n");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  Define("#TAB1\nA\nB\n -1000000 1000000 3 4 1000000 -1000000 7 8\n 1 1 W\n");
  ASSERT_EQ(1, Read_EC1_Table_Definitions(&set));
  EXPECT_EQ(2000000, set.tables[0]->layout[4]);
  EXPECT_EQ(-2000000, set.tables[0]->layout[5]);
  Define("#TAB4\nA\nB\n 1 2 3 4 5 6 7 8\n 1 1 " + std::string(400, 'w') + "\n");
  EXPECT_EQ(1, Read_EC1_Table_Definitions(&set));
  EXPECT_EQ(198u, std::string(set.tables[3]->word).size());
  // Without the file nothing changes.
  std::filesystem::remove(data + "/NAD/WUSL-Tabs.def");
  EXPECT_EQ(0, Read_EC1_Table_Definitions(&set));
  EXPECT_NE(nullptr, set.tables[3]);
}

TEST_F(EC1_Tables, SectionsAreFoundByNamePrefix) {
  Define(definitions);
  ASSERT_EQ(3, Read_EC1_Table_Definitions(&set));
  Put(Values_File(),
                  "#NAD\nDeutschland\n2\n\n~DATA\n1 5 6\n\n"
                  "~TAB3\nfirst\n 1.0 2.0\n 3.0 4.0\n\n"
                  "~TAB5\nnot defined\n 7 7 7\n"
                  "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
                  "~TAB9\nnine\n 9.1 9.2 9.3\n\n"
                  "#NAD\nDeutschland right behind\n1\n~TAB3\nskipped\n 0 0 0 0\n"
                  "#NAD\nOther\n1\n~TAB3\nother\n 5 5 5 5\n"
                  "#NAD\nDeutschland later\n2\n~TAB8\nlater\n 8.1\n 8.2\n");
  EXPECT_EQ(1, Load_EC1_Section(Values_File().c_str(), "Deutschland", &set));
  EXPECT_EQ(2, set.mode);
  EXPECT_EQ(5, set.data_a);
  EXPECT_EQ(6, set.data_b);
  const EC1_Table* t = set.tables[2];
  EXPECT_STREQ("first", t->value_title);  // the section right behind is not read
  EXPECT_EQ(1, t->filled);
  EXPECT_DOUBLE_EQ(2.0, t->values[1]);  // column 1 of row 0
  EXPECT_DOUBLE_EQ(3.0, t->values[2]);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, set.choices[i]);
  EXPECT_DOUBLE_EQ(9.3, set.tables[8]->values[2]);  // read behind the two numbers left over
  EXPECT_STREQ("later", set.tables[7]->value_title);
  EXPECT_DOUBLE_EQ(8.2, set.tables[7]->values[1]);
  EXPECT_EQ(0, Load_EC1_Section((data + "/none").c_str(), "Deutschland", &set));

  // The variant empties the table of the other kind of set.
  EXPECT_EQ(set.tables[8], Set_EC1_Variant(&set, 1));
  EXPECT_EQ(0, set.tables[8]->filled);
  EXPECT_EQ(nullptr, set.tables[8]->value_title);
  EXPECT_EQ(1, set.tables[7]->filled);
  EXPECT_EQ(2, set.mode);
  EXPECT_EQ(set.tables[7], Set_EC1_Variant(&set, 0));
  EXPECT_EQ(1, set.mode);
  EXPECT_EQ(0, set.tables[7]->filled);

  // A table cut short is not offered as filled.
  Put(Values_File(), "#NAD\nCut\n1\n~TAB3\ncut\n 1.0 2.0 x\n");
  EXPECT_EQ(1, Load_EC1_Section(Values_File().c_str(), "Cut", &set));
  EXPECT_EQ(0, set.tables[2]->filled);
}

TEST_F(EC1_Tables, SavedUserSectionsReadBackAndCompareEqual) {
  Define(definitions);
  ASSERT_EQ(3, Read_EC1_Table_Definitions(&set));
  Put(Values_File(), "#NAD\nEC-Standardparameter\n1\n~DATA\n1 3 4\n"
                                 "~TAB3\nstd\n 1.25 2.5 3.75 5\n~TAB8\neight\n 1 2\n");
  EXPECT_EQ(1, Set_EC1_Defaults(&set));
  EXPECT_EQ(3, set.data_a);
  set.choices[4] = 7;
  ASSERT_EQ(0, Save_EC1_Values(0, "Holz", &set));
  set.mode = 2;
  ASSERT_EQ(0, Save_EC1_Values(1, "Stahl", &set));
  EXPECT_FALSE(std::filesystem::exists(vevu + "/WUSL-NADs.def.tmp"));
  std::string saved = Slurp(vevu + "/WUSL-NADs.def");
  EXPECT_EQ(0u, saved.find("#NAD\nHolz\n1\n\n~DATA\n1 3 4\n\n~TAB3\nstd\n  1.250  2.500\n  3.750  5.000\n\n"));
  EXPECT_NE(std::string::npos, saved.find("~TAB99\n 10 0 0 0 0 0 7 0 0 0 0 0\n\n#NAD\nStahl\n2\n\n"));

  EC1_Table_Set other{};
  ASSERT_EQ(3, Read_EC1_Table_Definitions(&other));
  EXPECT_EQ(1, Compare_EC1_Tables(&set, &other));
  EXPECT_EQ(1, Load_EC1_Values(1, "Stahl", &other));
  EXPECT_EQ(2, other.mode);
  EXPECT_EQ(0, Compare_EC1_Tables(&set, &other));
  other.tables[2]->values[3] += 0.001;
  EXPECT_EQ(1, Compare_EC1_Tables(&set, &other));

  // A name cannot open a section of its own: its line break is saved as a
  // blank, and the section is found by the name either way.
  const std::string crafted = "Holz\n#NAD\nStahl";
  ASSERT_EQ(0, Save_EC1_Values(0, crafted.c_str(), &set));
  EXPECT_EQ(0u, Slurp(vevu + "/WUSL-NADs.def").find("#NAD\nHolz #NAD Stahl\n2\n\n~DATA\n"));
  for (const char* name : {"Holz\n#NAD\nStahl", "Holz #NAD Stahl"}) {
    EC1_Table_Set found{};
    ASSERT_EQ(3, Read_EC1_Table_Definitions(&found));
    Load_EC1_Values(1, name, &found);
    EXPECT_EQ(2, found.mode) << name;
    EXPECT_EQ(0, Compare_EC1_Tables(&set, &found)) << name;
    Free_EC1_Tables(&found);
  }
  Put(vevu + "/WUSL-NADs.def", saved);

  // The copy marks the tables as the user's own and takes the numbers.
  other.choices[0] = 9;
  EXPECT_EQ(1, Copy_EC1_Tables(&set, &other));
  EXPECT_STREQ("benutzerdefiniert, editierbar", set.tables[2]->value_title);
  EXPECT_EQ(9, set.choices[0]);
  EXPECT_EQ(0, set.tables[8]->filled);
  EXPECT_EQ(0, Compare_EC1_Tables(&set, &other));
  Free_EC1_Tables(&other);
  EXPECT_EQ(0, Copy_EC1_Tables(nullptr, &other));

  // A save that fills the disk keeps the old file and leaves no other.
  const std::string entries = Folder_Entries(vevu);
  {
    File_Size_Limit full_disk(16);
    EXPECT_EQ(1, Save_EC1_Values(0, "Holz", &set));
  }
  EXPECT_EQ(saved, Slurp(vevu + "/WUSL-NADs.def"));
  EXPECT_EQ(entries, Folder_Entries(vevu));
  unsetenv("VEVU");
  EXPECT_EQ(1, Save_EC1_Values(0, "Holz", &set));
}

TEST_F(NAD_Store_Test, ShippedTablesLoadWithTheBuiltInSets) {
  // Shipped DATA folder (fixture default): "Deutschland" is active first.
  const EC1_Table_Set* tables = Get_NAD_EC1_Tables();
  for (int n : {1, 2, 8, 9}) EXPECT_NE(nullptr, tables->tables[n - 1]) << n;
  const EC1_Table* wind = tables->tables[0];
  ASSERT_EQ(1, wind->filled);
  EXPECT_EQ(2, wind->columns);
  EXPECT_EQ(4, wind->rows);
  EXPECT_DOUBLE_EQ(22.5, wind->values[0]);   // v_b,0 of wind zone 1
  EXPECT_DOUBLE_EQ(0.56, wind->values[7]);   // q_b,0 of wind zone 4
  EXPECT_DOUBLE_EQ(1.30, tables->tables[1]->values[11]);
  EXPECT_EQ(1, tables->tables[7]->filled);   // the German snow-load zones
  EXPECT_DOUBLE_EQ(2.91, tables->tables[7]->values[8]);
  EXPECT_EQ(0, tables->tables[8]->filled);   // variant 1 empties table 9
  EXPECT_EQ(2, tables->mode);
  EXPECT_EQ(2, tables->data_a);

  ASSERT_EQ(0, Set_Active_NAD_By_Name("EC-Standardparameter"));
  tables = Get_NAD_EC1_Tables();
  EXPECT_EQ(1, tables->mode);
  EXPECT_EQ(1, tables->tables[8]->filled);
  EXPECT_DOUBLE_EQ(728.0, tables->tables[8]->values[2]);
  EXPECT_EQ(0, tables->tables[7]->filled);
  // A table the set's section lacks keeps the values of the last load.
  EXPECT_EQ(1, tables->tables[0]->filled);

  EXPECT_EQ(1, Load_EC1_DIN_1055_Values());
  EXPECT_STREQ("DIN 1055-5:2005-07, Gleichungen (1) bis (3)", tables->tables[7]->value_title);
}
