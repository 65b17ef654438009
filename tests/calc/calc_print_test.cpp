/*
 * Runs the driver that calculates a wall and writes its listing, then compares the files it leaves
 * on disk with the expected text. The fixture gives each test a temporary folder and file prefix,
 * resets the global settings and fills a valid wall; a test sets print switches, calls
 * Calculate_And_Print and reads the files back through file() or listing(). Further fixture tests
 * call the functions for the contents entry, page header and error table on their own. The two
 * tests at the end need no wall: one formats material lines, the other draws a picture in the
 * scripted screen.
 */
#include "calc/calc_print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "calc/calc_100.h"
#include "calc/oli_listing.h"
#include "calc_test_util.h"
#include "common/work_files.h"
#include "frame/startup.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "nad/nad_active.h"
#include "platform/kav_test.h"

namespace fs = std::filesystem;

namespace {

// Only the opening of a table. The closing #END_OF_TEXT is not part of it, so a file equal to
// kHead alone is a table that was opened and got no lines.
const std::string kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

class Driver : public ::testing::Test {
 protected:
  Temp_Folder folder;
  Wall_Model m{};
  std::string prefix;
  void SetUp() override {
    Reset_NAD_Store();
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    setenv("EXEC", TORVA_SOURCE_DIR "/data/exec", 1);
    // Variables left over from the caller's environment could change the output, so they are
    // removed and the two paths above are set explicitly.
    unsetenv("VEVU");
    unsetenv("KAV_APPLICATION");
    refresh_mode = 0;
    position_number[0] = position_title[0] = '\0';
    prefix = (folder.path / "B12").string();
    Set_Work_File_Prefix(prefix.c_str());
    // The 7 becomes the _07 in the file names that the tests read.
    Name_Work_Files(7, 5);
    Set_Masonry_Norm(9);
    m.standard = 0;
    Init_Wall_Model(&m);
    m.height = 2.75;
    m.length = 4.25;
    m.thickness = 17.5;
  }
  void TearDown() override {
    Free_Wall_Model_Options(&m);
    Reset_NAD_Store();
  }
  // Reads the file from disk at the time of the call. A test that calculates twice has to call it
  // again to see the second output.
  std::string file(const char* name) { return Slurp(prefix + name); }
  std::string listing() { return file("_07.OLI"); }
};

}  // namespace

TEST_F(Driver, StandardModeWithEveryPrintSwitchOff) {
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string out = listing();
  // Position number and title are empty, so the contents entry is a single blank. rfind with
  // position 0 accepts the text only at the start of the listing.
  EXPECT_EQ(out.rfind("#SETFLAGS\n896\n#OLI setLayout 4113\n#CONTENTS\n \n", 0), 0u) << out;
  EXPECT_NE(out.find(kHead + " ╬STORVA Version 1.00\n#END_OF_TEXT\n"), std::string::npos) << out;
  EXPECT_NE(out.find("#SHOWTABLE\n1 1 0\n Mauerwerksbemessung\n nach DIN 1053-100 (9.07)\n0 0 -1 -1\n"
                     "#END_OF_TEXT\n#OLI setYPositionCM 1 -0.6\n#OLI storeYPosition 0\n"
                     "#OLI setMarginsCM 1 3.0 0.0\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n"
                     "#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 1 0.0 0.0\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(out.find("Vorschriften"), std::string::npos);
  // The error table is opened even when nothing goes wrong. A successful run adds no line and does
  // not close it.
  EXPECT_EQ(file("_07.ERR"), kHead);
  EXPECT_FALSE(fs::exists(prefix + "_07.ERG"));
}

TEST_F(Driver, BlocksAndSymbolByPrintSwitches) {
  m.print_control.material_data = 1;
  // Element type 1 makes the symbol in the listing QRN_101.
  m.element_type = 1;
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string out = listing();
  EXPECT_NE(out.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 3.0\n27 0.0 3.0 %FONT%\\QRN_101.OCM\n-1\n"),
            std::string::npos)
      << out;
  // The material block goes back to the height that the page header stored under number 0, so it
  // starts beside the symbol and not below it.
  EXPECT_NE(out.find("#OLI restoreYPosition 0\n#OLI setMarginsChar 524289 1.0 0.0 0.0 0.0\n"
                     "#SETFLAGS\n640\n" + kHead + " ╬HMaterialdaten:\n"),
            std::string::npos);
  EXPECT_EQ(out.find("#OLI resetMaxMargin\n" + kHead), std::string::npos);

  // A fresh struct clears the material switch, so the second listing depends on design_values
  // alone.
  m.print_control = Print_Control_Settings{};
  m.print_control.design_values = 1;
  m.element_type = 0;
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  out = listing();
  EXPECT_EQ(out.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_NE(out.find("#SHOWTABLE\n0 0 0\n\n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);
}

TEST_F(Driver, FailedCalculationListsTheErrorTableAndTheRegulations) {
  Init_Wall_Model(&m);  // zero sizes, as every new component has
  m.print_control.regulations = 1;
  m.print_control.annex_parameters = 1;  // DIN: no annex block
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string out = listing();
  // Height and length are zero as well, but the table names one reason only, and the thickness is
  // the first to be reported. The driver still returns 0, because the listing itself could be
  // written.
  std::string table = kHead + " !!! Ungültige Eingabedaten: Dicke = 0 cm, erlaubt 0.001 bis 1000 cm !!!\n#END_OF_TEXT\n";
  std::size_t at = out.find(table);
  ASSERT_NE(at, std::string::npos) << out;
  std::string rest = out.substr(at + table.size());
  // The regulations have to follow the error table directly. A hex escape takes in as many hex
  // digits as follow; here the V ends it, but a title starting with A to F would need a split
  // string.
  EXPECT_EQ(rest.rfind("#OLI setBookmark 0 \xAEVorschriften\xAF\n#SHOWTABLE\n1 0 0\n Vorschriften\n0 0 -1 -1\n"
                       " DIN 1053-100",
                       0),
            0u)
      << rest;
  EXPECT_TRUE(rest.ends_with("#END_OF_TEXT\n"));
  EXPECT_EQ(out.find("nationalen Anhangs"), std::string::npos);
}

// An error table that cannot be created (here a folder holds its name, as
// a full disk would refuse it) still leaves the reason in the listing.
TEST_F(Driver, ErrorTableThatCannotBeCreatedStillGivesTheReason) {
  fs::create_directory(prefix + "_07.ERR");
  m.thickness = 0.0;
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string out = listing();
  std::size_t reason = out.find(kHead + " !!! Ungültige Eingabedaten: Dicke");
  ASSERT_NE(reason, std::string::npos) << out;
  // The search for the line break starts behind kHead, at the error line, so its result is the end
  // of that line; three characters before it stand the closing exclamation marks. Equality means
  // that #END_OF_TEXT follows at once, with no other line in the table.
  EXPECT_EQ(out.find("!!!\n#END_OF_TEXT\n", reason), out.find('\n', reason + kHead.size()) - 3);
  // The error-only mode returns the failure, although it has no file to write the reason to.
  EXPECT_EQ(Calculate_And_Print(&m, 1), 1);
  m.thickness = 17.5;
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  // A reason kept from the failed run must not turn up in the listing of a valid wall.
  EXPECT_EQ(listing().find("Ungültige"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(prefix + "_07.ERR"));
}

// With 1 as the second argument the driver writes no listing. The error file is the whole output,
// so here it is closed with #END_OF_TEXT, unlike after a successful listing run.
TEST_F(Driver, ErrorOnlyFailureClosesTheTableBehindItsLines) {
  m.thickness = 0.0;
  EXPECT_EQ(Calculate_And_Print(&m, 1), 1);
  EXPECT_FALSE(fs::exists(prefix + "_07.OLI"));
  EXPECT_EQ(file("_07.ERR"),
            kHead + " !!! Ungültige Eingabedaten: Dicke = 0 cm, erlaubt 0.001 bis 1000 cm !!!\n#END_OF_TEXT\n");
}

TEST_F(Driver, DetailedModeCopiesTheLog) {
  m.print_control.results_mode = 1;
  m.print_control.regulations = 1;
  m.uls_count = 1;
  m.uls_points[0] = Design_Point{0, -185.0, 0.0, 0.0, 2.4, 1.8};
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string log = file("_07.ERG");
  // The derivation of the buckling length stands ahead of the prerequisites.
  EXPECT_EQ(log.rfind(kHead + " ╬H╬NErmittlung des Knicklängenbeiwerts", 0), 0u) << log;
  EXPECT_NE(log.find(" ╬H╬NVoraussetzungen\n"), std::string::npos) << log;
  std::string out = listing();
  // The whole log is searched as one string, so a changed, missing or added character inside it
  // fails the test. The copy supplies the #END_OF_TEXT that the log lacks.
  std::size_t at = out.find(log + "#END_OF_TEXT\n#OLI setBookmark 0 \xAEVorschriften");
  EXPECT_NE(at, std::string::npos) << out;
}

TEST_F(Driver, EurocodeListingEndsWithTheAnnexAndTheRegulations) {
  // No annex is selected by name here; after the reset in SetUp() the listing names Deutschland.
  m.standard = 1;
  Set_Masonry_Norm(22);
  m.print_control.regulations = 1;
  m.print_control.annex_parameters = 1;
  ASSERT_EQ(Calculate_And_Print(&m, 0), 0);
  std::string out = listing();
  EXPECT_NE(out.find(" nach EN 1996-1-1 (EC 6, 2.13), NA: Deutschland\n"), std::string::npos);
  std::size_t annex = out.find("#OLI setBookmark 0 \xAEParameter des nationalen Anhangs\xAF\n");
  std::size_t regulations = out.find("#OLI setBookmark 0 \xAEVorschriften\xAF\n");
  ASSERT_NE(annex, std::string::npos);
  ASSERT_NE(regulations, std::string::npos);
  EXPECT_LT(annex, regulations);
  // The search starts at the bookmark of the regulations, so an earlier mention in the title or
  // the annex block does not count.
  EXPECT_NE(out.find(" EN 1996-1-1/NA", regulations), std::string::npos);
}

TEST_F(Driver, ListingThatCannotBeCreated) {
  // The folder "fehlt" is never created, so opening a file below it fails.
  std::string missing = (folder.path / "fehlt" / "B12").string();
  Set_Work_File_Prefix(missing.c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(Calculate_And_Print(&m, 0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // With refresh_mode 0 the failure shows only in the result; with 1 a message also goes to
  // stderr. The capture has to be started again, because fetching the text ends it.
  refresh_mode = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Calculate_And_Print(&m, 0), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            missing + "_07.OLI: Schreibfehler: Liste nicht schreibbar (Datei oder Ordner nicht vorhanden)\n");
  refresh_mode = 0;
}

TEST_F(Driver, ContentsEntry) {
  struct Case {
    const char* number;
    const char* title;
    const char* entry;
  } cases[] = {{"", "", " \n"},          {"12", "", " POS. 12 \n"},   {"", "Wand", " Wand \n"},
               {"12", "Wand", " POS. 12: Wand \n"}, {nullptr, nullptr, " \n"}};
  for (const Case& c : cases) {
    std::FILE* f = Open_OLI_File(c.number, c.title, 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Close_OLI_File(f, nullptr), 0);
    // Read after the file is closed, since buffered text might not have reached the disk before. A
    // null number or title gives the same entry as an empty one.
    EXPECT_EQ(listing(), std::string("#NEWPAGE\n#SETFLAGS\n896\n#OLI setLayout 4113\n#CONTENTS\n") + c.entry);
  }
  // The short form writes neither #NEWPAGE nor #SETFLAGS, and it keeps the colon behind the number
  // even without a title.
  std::FILE* f = Open_OLI_File_Simple("12", nullptr, 1);
  std::fclose(f);
  EXPECT_EQ(listing(), "#OLI setLayout 4115\n#CONTENTS\n POS. 12: \n");
}

TEST_F(Driver, PageHeaderForms) {
  OLI_Header_Layout layout;
  Init_OLI_Header_Layout(&layout);
  layout.heading = "Ergebnisse";
  layout.concrete_text = "C20/25";
  // The number is padded to three digits in the symbol name, 7 giving QRN_007; the second symbol
  // is given by name instead.
  layout.symbol_number = 7;
  layout.second_symbol_name = "ZWEI";
  layout.symbol_width = 4.0;
  unsetenv("EXEC");  // no version block
  std::string out = Capture([&](std::FILE* f) { EXPECT_EQ(Write_OLI_Page_Header(f, &layout), 1); });
  EXPECT_EQ(out.find("╬S"), std::string::npos);
  EXPECT_NE(out.find("#SHOWTABLE\n1 1 0\n \n \n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos) << out;
  EXPECT_NE(out.find("27 0.0 0.0 %FONT%\\QRN_007.OCM\n27 3.0 0.0 %FONT%\\ZWEI.OCM\n-1\n"), std::string::npos);
  EXPECT_NE(out.find("#SHOWTABLE\n0 1 0\n Beton C20/25\n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);
  // The heading's table is left open for the caller.
  EXPECT_TRUE(out.ends_with("#OLI reserveSpaceCM 3.5\n#SHOWTABLE\n1 0 0\n Ergebnisse")) << out;
  // Without continuation the header returns 0 and leaves out the heading. The 1 above tells the
  // caller that a table is open and must be closed.
  layout.continue_after_header = 0;
  out = Capture([&](std::FILE* f) { EXPECT_EQ(Write_OLI_Page_Header(f, &layout), 0); });
  EXPECT_EQ(out.find("Ergebnisse"), std::string::npos);
}

TEST_F(Driver, ErrorTableFiles) {
  std::FILE* table = Open_Error_Table_File(err_file_name);
  ASSERT_NE(table, nullptr);
  // The code comes back unchanged, with or without a table, so a caller can report and return in
  // one statement.
  EXPECT_EQ(Add_Error_Table_Line(table, 103, "Zeile"), 103);
  EXPECT_EQ(Add_Error_Table_Line(nullptr, 5, "x"), 5);
  std::fclose(table);
  // Mode "r+" keeps the lines already written; "w" would empty the file before the end line is
  // added.
  table = Open_Work_File(err_file_name, "r+");
  EXPECT_EQ(Close_Table_File_Block(table), 0);
  std::fclose(table);
  EXPECT_EQ(file("_07.ERR"), kHead + " Zeile\n#END_OF_TEXT\n");

  table = Open_Work_File(err_file_name, "r");
  std::string copy = Capture([&](std::FILE* f) { EXPECT_EQ(Copy_Table_File(f, table), 0); });
  // The copy adds its own end line without looking for one, so a table that is already closed ends
  // up with two.
  EXPECT_EQ(copy, kHead + " Zeile\n#END_OF_TEXT\n#END_OF_TEXT\n");
  // Without an error file to copy, a fixed notice takes its place.
  std::string notice = Capture([&](std::FILE* f) { EXPECT_EQ(Copy_Error_File_With_Notice(f, nullptr), 0); });
  EXPECT_EQ(notice, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n");
  std::fclose(table);
  EXPECT_EQ(Copy_Table_File(nullptr, nullptr), 1);
  EXPECT_EQ(Copy_Error_File_With_Notice(nullptr, nullptr), 1);

  std::FILE* quoted = std::tmpfile();
  EXPECT_EQ(Write_Quoted_Text_Line(quoted, "Wand OG"), 0);
  // C requires a repositioning between writing and reading on the same stream; it also takes the
  // scan back to the first line. The second scan then finds nothing more and returns 1.
  std::rewind(quoted);
  char buffer[101];
  EXPECT_EQ(Scan_Quoted_Text(quoted, buffer), 0);
  EXPECT_STREQ(buffer, "Wand OG");
  EXPECT_EQ(Scan_Quoted_Text(quoted, buffer), 1);
  std::fclose(quoted);
}

// The material lines of a reinforced-concrete program's page header.
TEST(RC_Material_Lines, EachTextByItsSwitches) {
  RC_Section_Description s{};
  s.design = 1;
  s.concrete_factor = 1.5;
  s.steel_factor = 1.15;
  s.concrete.class_index = 7;
  s.concrete.lightweight = 1;
  s.concrete.density = 1.6;
  std::snprintf(s.concrete.name, sizeof s.concrete.name, "C25/30");
  std::snprintf(s.steel[0].name, sizeof s.steel[0].name, "BSt 500");
  std::snprintf(s.steel[1].name, sizeof s.steel[1].name, "frei");
  s.steel[1].class_index = 13;
  const char* exposure[] = {"---", "X0 ", "XC1"};
  s.exposure_class_names = exposure;
  s.exposure_class = 2;
  char concrete[RC_MATERIAL_TEXT_SIZE], bottom[RC_MATERIAL_TEXT_SIZE], top[RC_MATERIAL_TEXT_SIZE],
      safety[RC_MATERIAL_TEXT_SIZE], exposed[RC_MATERIAL_TEXT_SIZE];
  // The first switch asks for two layers, which get the prefixes "unten:" and "oben:", the second
  // for steel and the third for concrete. Class index 7 with the lightweight flag prints LC20/22
  // in place of the stored name C25/30, and steel index 13 adds the note on free data.
  Format_RC_Material_Lines(&s, 1, 1, 1, concrete, bottom, top, safety, exposed);
  EXPECT_STREQ(concrete, " LC20/22 (Leichtbeton), ║ = 1.60");
  EXPECT_STREQ(bottom, " unten:BSt 500");
  EXPECT_STREQ(top, " oben: frei (Materialdaten s.u.)");
  EXPECT_STREQ(safety, " └╬\\s╬r = 1.15, └╬\\c╬r = 1.50");
  EXPECT_STREQ(exposed, " XC1");
  // Normal weight, free data, a further flag: no density; one layer.
  s.concrete.lightweight = 0;
  s.concrete.class_index = 30;
  s.further_flags[1] = 1;
  Format_RC_Material_Lines(&s, 0, 1, 1, concrete, bottom, top, safety, nullptr);
  EXPECT_STREQ(concrete, "C25/30 (Materialdaten s.u.)");
  EXPECT_STREQ(bottom, "BSt 500");
  EXPECT_STREQ(top, "");
  // Only the concrete asked for: its factor alone; without the design flag
  // neither factors nor exposure class.
  Format_RC_Material_Lines(&s, 0, 0, 1, concrete, nullptr, nullptr, safety, exposed);
  EXPECT_STREQ(safety, " └╬\\c╬r = 1.50");
  s.design = 0;
  s.concrete.class_index = 7;
  s.concrete.lightweight = 1;
  // further_flags[1] is still set from above and design is now 0. In this state the lightweight
  // flag brings neither the LC name nor the density, and the stored name is printed.
  Format_RC_Material_Lines(&s, 1, 1, 1, concrete, bottom, top, safety, exposed);
  EXPECT_STREQ(concrete, "C25/30");
  EXPECT_STREQ(safety, "");
  EXPECT_STREQ(exposed, "");
}

// A picture of the private data folder, or the drawing in its place, with
// the name in the corner.
TEST(Private_Bitmap, PictureOrDrawingAndTheName) {
  std::snprintf(private_data_path, sizeof private_data_path, "%s", TORVA_SOURCE_DIR "/data/private");
  KAVTest_Begin(640, 480);
  // This picture exists in the folder set above, so the bracketed file name, which stands in for a
  // missing picture, must not appear. The check comes before "fehlt" is drawn, which does show
  // one.
  Draw_Private_Bitmap("mainbuts", 20, 60);
  EXPECT_TRUE(KAVTest_Text_Visible("mainbuts"));
  EXPECT_FALSE(KAVTest_Text_Visible("[mainbuts.RPC]"));
  Draw_Private_Bitmap("fehlt", 20, 60);
  EXPECT_TRUE(KAVTest_Text_Visible("[fehlt.RPC]"));
  EXPECT_TRUE(KAVTest_Text_Visible("fehlt"));
  KAVTest_End();
}
