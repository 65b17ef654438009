// Saved load schemes: the file Einwirk.def, its scan, the four operations
// and the sheet "Import / Export".
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "actions/einw_file.h"
#include "actions/einw_schemes.h"
#include "common/text_tools.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "tests/actions/actions_fixture.h"
#include "test_support/files.h"

namespace fs = std::filesystem;

namespace {

std::string entry_line(int number, int version, const std::string& name) {
  return "\n#" + std::to_string(number) + " " + std::to_string(version) + " \xAE" + name +
         std::string(28 - name.size(), ' ') + "\xAF\n";
}

}  // namespace

class Schemes : public Actions {
 protected:
  void SetUp() override {
    Actions::SetUp();
    folder_path = fs::path(TORVA_BINARY_DIR) / ("schemes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_path);
    fs::create_directories(folder_path);
    setenv("VEVU", folder_path.c_str(), 1);
    file = folder_path / "Einwirk.def";
  }
  void TearDown() override {
    unsetenv("VEVU");
    fs::remove_all(folder_path);
    Actions::TearDown();
  }
  // A structure of one action with one load case.
  static void small(const char* name) {
    Einw* e = action(1, name);
    load_case(1, "Eigengewicht", e);
  }
  static std::string body() {
    Set_Einw_Headerless_Mode(1, 7);
    std::string b = written(Write_Einw_Section);
    Set_Einw_Headerless_Mode(0, 0);
    return b;
  }
  fs::path folder_path, file;
};

TEST_F(Schemes, SavingAppendsNumberedEntries) {
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 0);  // no file yet
  small("Hochbau");
  EXPECT_EQ(Save_Load_Scheme("Hochbau"), SCHEME_DONE);
  const std::string first_body = body();
  EXPECT_EQ(Slurp(file), entry_line(0, 7, "Hochbau") + first_body);
  Reset_Load_Structure();
  small("Brücke");
  EXPECT_EQ(Save_Load_Scheme("  Brücke mit einem Namen länger als achtundzwanzig"), SCHEME_DONE);
  EXPECT_EQ(Slurp(file), entry_line(0, 7, "Hochbau") + first_body +
                             entry_line(1, 7, "  Brücke mit einem Namen län") + body());
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  EXPECT_EQ(saved_load_schemes[1].number, 1);
  EXPECT_EQ(saved_load_schemes[1].version, 7);
  EXPECT_STREQ(saved_load_schemes[0].name, "Hochbau                     ");
  EXPECT_EQ(Save_Load_Scheme("   "), SCHEME_EMPTY_NAME);
  EXPECT_FALSE(fs::exists(folder_path / "Einwirk.de#"));
}

TEST_F(Schemes, LoadingReplacesTheStructureAndDropsForbiddenImperfections) {
  small("Hochbau");
  imperfection(1, "manuell", 1);
  imperfection(2, "Eigenwert", 2);
  Set_Alt_Group_Name(4, "Kran");
  ASSERT_EQ(Save_Load_Scheme("mit Imperfektionen"), SCHEME_DONE);
  const std::string saved = body();
  Reset_Load_Structure();
  action(1, "anderes");
  load_structure.imperfection_types = 1;  // the host allows manual ones only
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_EQ(Load_Load_Scheme(0), SCHEME_DONE);
  EXPECT_EQ(load_structure.imperfection_count, 1);
  EXPECT_EQ(load_structure.imperfection_head->type, 1);
  EXPECT_STREQ(load_structure.einw_head->name, "Hochbau                 ");
  EXPECT_STREQ(Get_Alt_Group_Name(4), "Kran");
  load_structure.imperfection_types = 3;
  Load_Load_Scheme(0);
  EXPECT_EQ(body(), saved);
  EXPECT_EQ(Load_Load_Scheme(1), SCHEME_BAD_ROW);
}

TEST_F(Schemes, ThirtyThreeOfFortyEntriesAreListed) {
  std::string content;
  for (int k = 0; k < 40; ++k) content += entry_line(k, 7, "Schema " + std::to_string(k)) + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n";
  Put(file, content);
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 33);
  EXPECT_STREQ(Trim_Blanks(saved_load_schemes[32].name), "Schema 32");
  small("x");
  ASSERT_EQ(Save_Load_Scheme("neu"), SCHEME_DONE);
  EXPECT_NE(Slurp(file).find(entry_line(33, 7, "neu")), std::string::npos);
  // Deleting the last listed entry keeps the ones that follow it.
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 33);
  EXPECT_EQ(Delete_Load_Scheme(32), SCHEME_DONE);
  const std::string after = Slurp(file);
  EXPECT_EQ(after.find("Schema 32 "), std::string::npos);
  EXPECT_NE(after.find(entry_line(33, 7, "Schema 33")), std::string::npos);
  EXPECT_NE(after.find(entry_line(39, 7, "Schema 39")), std::string::npos);
  EXPECT_STREQ(Trim_Blanks(saved_load_schemes[32].name), "Schema 33");
}

TEST_F(Schemes, AnEntryWithoutVersionIsReadByTheOldestRules) {
  Put(file, "\n#0 \xAE" "alt\xAF\n 2 3 1 1 0 0\n 1 1 1 1 2 \xAE" "A\xAF\n 2 2 2 1 0 \xAE" "B\xAF\n -1\n 1 1 1 1 1 \xAE" "LF\xAF\n -1\n -1\n -1\n");
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_EQ(saved_load_schemes[0].version, 1);
  EXPECT_EQ(Load_Load_Scheme(0), SCHEME_DONE);
  ASSERT_EQ(load_structure.einw_count, 2);
  EXPECT_EQ(load_structure.einw_head->fatigue, 0);
  EXPECT_EQ(load_structure.einw_tail->kled, 2);
  EXPECT_EQ(load_structure.load_case_head->einw, load_structure.einw_tail);
  // An entry line without quote bytes is listed without a name; an empty
  // name ends the scan.
  Put(file, "\n#0 7 ohne\n -1\n\n#1 7 \xAE\xAF\n\n#2 7 \xAE" "x\xAF\n");
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_STREQ(saved_load_schemes[0].name, "");
}

TEST_F(Schemes, RenamingKeepsNumberVersionAndBody) {
  const std::string body_v1 = " 1 1 0 0 0 0\n 1 1 1 1 2 \xAE" "A\xAF\n -1\n -1\n -1\n -1\n";
  Put(file, "\n#4 \xAE" "kurz\xAF\n" + body_v1 + entry_line(5, 7, "zweites") + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n");
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  EXPECT_EQ(Rename_Load_Scheme(0, "Neuer Name"), SCHEME_DONE);
  const std::string content = Slurp(file);
  EXPECT_EQ(content.substr(0, content.find(body_v1)), "\n#4 1 \xAE" "Neuer Name                  \xAF\n");
  EXPECT_NE(content.find(entry_line(5, 7, "zweites")), std::string::npos);
  EXPECT_STREQ(saved_load_schemes[0].name, "Neuer Name                  ");
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  EXPECT_EQ(saved_load_schemes[0].version, 1);
  EXPECT_EQ(Load_Load_Scheme(0), SCHEME_DONE);
  EXPECT_EQ(load_structure.einw_count, 1);
  EXPECT_EQ(Rename_Load_Scheme(0, "  "), SCHEME_EMPTY_NAME);
}

TEST_F(Schemes, DeletingTheOnlyEntryLeavesTheBytesBeforeIt) {
  Put(file, "Kopf\n");
  small("x");
  ASSERT_EQ(Save_Load_Scheme("einzig"), SCHEME_DONE);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_EQ(Delete_Load_Scheme(0), SCHEME_DONE);
  EXPECT_EQ(Slurp(file), "Kopf\n\n");
  EXPECT_EQ(saved_load_scheme_count, 0);
  EXPECT_EQ(Delete_Load_Scheme(0), SCHEME_BAD_ROW);
}

TEST_F(Schemes, WithoutVevuOrWritableFolderNothingChanges) {
  small("x");
  ASSERT_EQ(Save_Load_Scheme("eins"), SCHEME_DONE);
  const std::string before = Slurp(file);
  fs::create_directory(folder_path / "Einwirk.de#");  // the temporary file cannot be made
  EXPECT_EQ(Save_Load_Scheme("zwei"), SCHEME_NO_FILE);
  EXPECT_EQ(Slurp(file), before);
  unsetenv("VEVU");
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 0);
  EXPECT_EQ(Save_Load_Scheme("drei"), SCHEME_NO_FILE);
  EXPECT_EQ(Get_Saved_Schemes_Path(), nullptr);
}

// A file the user made read-only is not replaced by a save, a rename or a
// delete (the administrator too): the write error, the file unchanged.
TEST_F(Schemes, AReadOnlyFileStaysAsItWas) {
  small("x");
  ASSERT_EQ(Save_Load_Scheme("eins"), SCHEME_DONE);
  const std::string before = Slurp(file);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(Save_Load_Scheme("zwei"), SCHEME_WRITE_FAILED);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_EQ(Rename_Load_Scheme(0, "neu"), SCHEME_WRITE_FAILED);
  EXPECT_EQ(Delete_Load_Scheme(0), SCHEME_WRITE_FAILED);
  EXPECT_EQ(Slurp(file), before);
  struct stat info;
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_FALSE(fs::exists(folder_path / "Einwirk.de#"));
  // Made writable again, it takes the next entry.
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  EXPECT_EQ(Save_Load_Scheme("zwei"), SCHEME_DONE);
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 2);
}

// A remark holding every byte goes through a saved scheme as through the
// structure file: the quote bytes and line breaks whole, the other control
// bytes as blanks, and the entries around it still divide the file.
TEST_F(Schemes, RemarksKeepEveryByteButTheControlBytes) {
  std::string remark, expected;
  for (int b = 1; b <= 0xFF; ++b) {
    remark += static_cast<char>(b);
    expected += b != '\n' && (b < 0x20 || b == 0x7F) ? ' ' : static_cast<char>(b);
  }
  remark += "\n#0 7 \xAE" "kein Eintrag\xAF\r\n\xAF\r";
  expected += "\n#0 7 \xAE" "kein Eintrag\xAF \n\xAF ";
  small("mit Anmerkung");
  load_structure.einw_head->remark = static_cast<char*>(std::malloc(remark.size() + 1));
  std::memcpy(load_structure.einw_head->remark, remark.c_str(), remark.size() + 1);
  ASSERT_EQ(Save_Load_Scheme("mit Anmerkung"), SCHEME_DONE);
  Reset_Load_Structure();
  small("danach");
  ASSERT_EQ(Save_Load_Scheme("danach"), SCHEME_DONE);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  ASSERT_EQ(Load_Load_Scheme(0), SCHEME_DONE);
  ASSERT_NE(load_structure.einw_head->remark, nullptr);
  EXPECT_EQ(std::string(load_structure.einw_head->remark), expected);
  ASSERT_EQ(Load_Load_Scheme(1), SCHEME_DONE);
  EXPECT_STREQ(Trim_Blanks(load_structure.einw_head->name), "danach");
}

class SchemeSheet : public Schemes {
 protected:
  void SetUp() override {
    Schemes::SetUp();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Reset_Saved_Load_Schemes_Sheet();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Schemes::TearDown();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  // The sheet stands around the screen centre, 394 pixels wide for its
  // longest line in the font: left 315, top 256.
  static std::string at(int x, int y) { return std::to_string(315 + x) + " " + std::to_string(256 + y); }
};

TEST_F(SchemeSheet, SaveLoadAndDeleteThroughTheTabs) {
  small("Hochbau");
  // Save tab (the first at first): the name, then OK.
  script("click " + at(40, 190) + "\ntype Wohnhaus\nkey Enter\nbutton 101");
  Edit_Saved_Load_Schemes();
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  EXPECT_STREQ(Trim_Blanks(saved_load_schemes[0].name), "Wohnhaus");

  // Load tab: the warning is answered yes.
  Reset_Load_Structure();
  action(1, "anderes");
  script("button 10002\nbutton 201\nkey Enter");
  Edit_Saved_Load_Schemes();
  EXPECT_STREQ(load_structure.einw_head->name, "Hochbau                 ");
  EXPECT_EQ(load_structure.load_case_count, 1);

  // The close box changes nothing; the sheet opens on the last tab.
  const std::string before = Slurp(file);
  script("key Esc");
  Edit_Saved_Load_Schemes();
  EXPECT_EQ(Slurp(file), before);

  // Delete tab, answered no, then yes.
  script("button 10004\nbutton 401\nkey Esc\nbutton 401\nkey Enter\nkey Esc");
  Edit_Saved_Load_Schemes();
  EXPECT_EQ(Scan_Saved_Load_Schemes(), 0);
  EXPECT_EQ(Slurp(file), "\n");
}

TEST_F(SchemeSheet, SavingIntoAReadOnlyFileShowsTheWriteError) {
  small("x");
  ASSERT_EQ(Save_Load_Scheme("eins"), SCHEME_DONE);
  const std::string before = Slurp(file);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  script("button 10001\nclick " + at(40, 190) + "\ntype zwei\nkey Enter\nbutton 101\nkey Enter\nkey Esc");
  Edit_Saved_Load_Schemes();
  EXPECT_STREQ(KAVTest_Last_Message(), "Schreibfehler !!!\n");
  EXPECT_EQ(Slurp(file), before);
}

TEST_F(SchemeSheet, AnEmptyNameIsRefused) {
  script("button 10001\nbutton 101\nkey Enter\nkey Esc");
  Edit_Saved_Load_Schemes();
  EXPECT_STREQ(KAVTest_Last_Message(), "Bitte wählen Sie eine lesbare Bezeichnung.\n");
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Schemes, QuoteBytesAndLineBreaksInANameStayOutOfTheEntryLine) {
  small("x");
  ASSERT_EQ(Save_Load_Scheme("Hoch\xAF" "bau\n#9 7 \xAE" "falsch"), SCHEME_DONE);
  ASSERT_EQ(Save_Load_Scheme("zweites"), SCHEME_DONE);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  EXPECT_STREQ(Trim_Blanks(saved_load_schemes[0].name), "Hoch bau #9 7  falsch");
  ASSERT_EQ(Rename_Load_Scheme(1, "neu\xAE\x01"), SCHEME_DONE);
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  EXPECT_STREQ(Trim_Blanks(saved_load_schemes[1].name), "neu");
  EXPECT_EQ(Load_Load_Scheme(1), SCHEME_DONE);
  EXPECT_EQ(load_structure.einw_count, 1);
}

TEST_F(Schemes, LoadingReplacesTheGroupNames) {
  small("ohne Gruppen");
  ASSERT_EQ(Save_Load_Scheme("ohne Gruppen"), SCHEME_DONE);
  Set_Alt_Group_Name(1, "von vorher");
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 1);
  ASSERT_EQ(Load_Load_Scheme(0), SCHEME_DONE);
  EXPECT_STREQ(Get_Alt_Group_Name(1), "");
}

TEST_F(SchemeSheet, RenamesAndADeleteInOneOpeningActOnTheChosenEntries) {
  // Three entries; the first was written by another program with a short
  // name, so that renaming it moves the entries behind it.
  auto body = [](const char* action_name) {
    return std::string(" 1 1 0 0 0 0 0 0\n 1 1 1 1 1 0 1 2 \xAE") + action_name + "\xAF\n -1\n -1\n -1\n -1\n -1\n -1\n";
  };
  Put(file, "\n#0 7 \xAE" "kurz\xAF\n" + body("A") + entry_line(1, 7, "zwei") + body("B") + entry_line(2, 7, "drei") +
                body("C"));
  // Rename tab: the first row is chosen and renamed; a step down chooses
  // the second, which is renamed too. Delete tab: two steps down choose the
  // third, which is deleted. Then the close box.
  const std::string rename_field = "click " + at(40, 210) + "\nkey Ctrl+A\ntype ";
  script("button 10003\n" + rename_field + "eins neu\nkey Enter\nclick " + at(262, 172) + "\n" + rename_field +
         "Zwei neu\nkey Enter\nbutton 10004\nclick " + at(248, 171) + "\nclick " + at(248, 171) +
         "\nbutton 401\nkey Enter\nkey Esc");
  Edit_Saved_Load_Schemes();
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(Slurp(file), entry_line(0, 7, "eins neu") + body("A") + entry_line(1, 7, "Zwei neu") + body("B") + "\n");
  ASSERT_EQ(Scan_Saved_Load_Schemes(), 2);
  for (int row : {0, 1}) {
    ASSERT_EQ(Load_Load_Scheme(row), SCHEME_DONE);
    EXPECT_STREQ(Trim_Blanks(load_structure.einw_head->name), row == 0 ? "A" : "B");
  }
}
