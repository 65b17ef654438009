// The results viewer and the error-table viewer, driven by scripts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "calc/calc_100.h"
#include "calc/oli_listing.h"
#include "common/work_files.h"
#include "frame/error_table_viewer.h"
#include "frame/results_viewer.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "nad/nad_active.h"
#include "test_support/files.h"
#include "test_support/programs.h"
#include "tests/tables/tables_fixture.h"

namespace fs = std::filesystem;

namespace {

class Viewer : public TableScreen {
 public:
  Temp_Folder work{"torva_tables"};
  fs::path folder = work.path;
  void SetUp() override {
    TableScreen::SetUp();
    ASSERT_FALSE(folder.empty());
    Set_Work_File_Prefix((folder / "B12").c_str());
  }
  // Search bar codes: the first is 1.
  static constexpr int close_button = 1, field = 2, forward = 4, backward = 5, small = 6, normal = 7;

  struct Seen {
    int calls = 0;
    bool hit = false, second_hit = false;
    std::string top_title;
    int sheets = 0, sliders = 0, areas = 0;
    bool visible[4] = {};
  };
  static void look(void* p) {
    Seen* s = static_cast<Seen*>(p);
    ++s->calls;
    s->hit = KAVTest_Text_Visible("Treffer");
    s->second_hit = KAVTest_Text_Visible("TREFFER");
    s->sheets = KAVTest_Sheet_Count();
    s->top_title = KAVTest_Sheet_Title(s->sheets - 1, nullptr, nullptr, nullptr, nullptr);
    s->sliders = s->areas = 0;
    KAVTest_Control c;
    for (int i = 0; i < KAVTest_Control_Count(s->sheets - 1); ++i)
      if (KAVTest_Get_Control(s->sheets - 1, i, &c) == 0) {
        s->sliders += c.kind == KAVTEST_SLIDER && c.state == 1;
        s->areas += c.kind == KAVTEST_AREA && c.state == 1;
      }
  }
};

}  // namespace

TEST_F(Viewer, SearchBarFindsTheTextInTheNextTableAndKeepsItOverAFontChange) {
  std::FILE* f = Stream_Of(long_table("Nachweis A", 60, 0) + long_table("Nachweis B", 60, 55));
  Seen before, found, again, after_font;
  KAVTest_Call(look, &before);
  script("button 2\ntype Treffer\nkey Enter");  // Enter in the field searches forward
  KAVTest_Call(look, &found);
  script("button 4");  // on from the hit: round the tables and back to it
  KAVTest_Call(look, &again);
  script("button 6");  // small font: a new layout
  KAVTest_Call(look, &after_font);
  script("button 7\nbutton 1");
  std::string message_before = KAVTest_Last_Message();
  Run_Results_Viewer(f, 300, 5, 1);
  EXPECT_FALSE(before.hit);
  EXPECT_EQ(before.top_title, "");
  EXPECT_EQ(before.areas, 2);
  EXPECT_EQ(before.sliders, 2);  // both tables are cut to share the screen
  EXPECT_TRUE(found.hit);
  EXPECT_TRUE(again.hit);
  EXPECT_EQ(again.sheets, 1);  // no message box
  EXPECT_TRUE(after_font.hit);  // the scroll position came along
  EXPECT_EQ(KAVTest_Last_Message(), message_before);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(results_viewer_flags & 0x101, 0);  // normal font again, no kept pointer
  std::fclose(f);
}

TEST_F(Viewer, AMissOnASingleTableSaysSoOnce) {
  std::FILE* f = Stream_Of(long_table("Nachweis", 5, 0));
  Seen box, after;
  script("button 2\ntype nirgends\nkey Enter");
  KAVTest_Call(look, &box);
  script("key Enter");
  KAVTest_Call(look, &after);
  script("button 1");
  Run_Results_Viewer(f, 0, 5, 0);
  EXPECT_EQ(box.top_title, "Suchen");
  EXPECT_EQ(after.sheets, 1);
  EXPECT_EQ(std::string(KAVTest_Last_Message()), "Der Suchtext\n«nirgends» wurde nicht gefunden.\n");
  std::fclose(f);
}

std::string tables_of(int count, int rows) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    char t[32];
    std::snprintf(t, sizeof t, "Tabelle %d", k);
    text += long_table(t, rows, 0);
  }
  return text;
}

TEST_F(Viewer, TenTablesAtMostAndShortTablesAreNotCut) {
  std::FILE* f = Stream_Of(tables_of(12, 1));
  Seen seen;
  bool tenth = false, eleventh = true;
  KAVTest_Call(look, &seen);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Tabelle 10"); }, &tenth);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Tabelle 11"); }, &eleventh);
  script("button 1");
  Run_Results_Viewer(f, 0, 5, 0);
  EXPECT_EQ(seen.areas, 10);
  EXPECT_EQ(seen.sliders, 0);  // every table shorter than the fixed rows: none cut
  EXPECT_TRUE(tenth);
  EXPECT_FALSE(eleventh);
  std::fclose(f);
}

TEST_F(Viewer, FixedRowsTallerThanTheScreenStillFitTheSheetOnIt) {
  std::FILE* f = Stream_Of(tables_of(10, 4));
  struct Fit {
    int y1 = -1, y2 = 10000, sliders = 0;
  } fit;
  KAVTest_Call([](void* p) {
    Fit* s = static_cast<Fit*>(p);
    KAVTest_Sheet_Title(0, nullptr, &s->y1, nullptr, &s->y2);
    KAVTest_Control c;
    for (int i = 0; i < KAVTest_Control_Count(0); ++i)
      if (KAVTest_Get_Control(0, i, &c) == 0) s->sliders += c.kind == KAVTEST_SLIDER && c.state == 1;
  }, &fit);
  script("button 1");
  Run_Results_Viewer(f, 0, 5, 0);
  EXPECT_GE(fit.y1, 0);
  EXPECT_LT(fit.y2, 768);
  EXPECT_GE(fit.sliders, 10);
  std::fclose(f);
}

TEST_F(Viewer, MenuClosesTheViewer) {
  std::FILE* f = Stream_Of(long_table("Nachweis", 3, 2));
  // Up from wherever the menu opens lands on its last entry, "Ende".
  script("rclick 500 400\nkey Up\nkey Enter");
  Run_Results_Viewer(f, 0, 0, 1);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(KAVTest_Pending(), 0);
  Run_Results_Viewer(nullptr, 0, 0, 1);  // nothing
  std::FILE* empty = Stream_Of("#CONTENTS\n \n");
  Run_Results_Viewer(empty, 0, 0, 1);  // no table: nothing shown
  std::fclose(empty);
  std::fclose(f);
}

TEST_F(Viewer, SimpleViewerShowsTheTableWrittenIntoTheResultsFile) {
  std::FILE* f = Open_Results_Table("_07.TAB");
  ASSERT_NE(f, nullptr);
  std::fputs(" Ergebnis der Bemessung: U = 0.83\n", f);
  Seen seen;
  bool text = false;
  KAVTest_Call(look, &seen);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Ergebnis der Bemessung"); }, &text);
  script("key Esc");
  Show_Results_Table(f);
  EXPECT_EQ(seen.top_title, "Ergebnisse");
  EXPECT_TRUE(text);
  EXPECT_EQ(Stream_Contents(f), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Ergebnis der Bemessung: U = 0.83\n#END_OF_TEXT\n");
  Show_Results_Table(nullptr);
  std::fclose(f);
}

TEST_F(Viewer, ErrorTableOfAFailedCalculation) {
  setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
  Reset_NAD_Store();
  Set_Masonry_Norm(9);
  Wall_Model m{};
  Init_Wall_Model(&m);
  m.height = 2.75;
  m.length = 4.25;
  m.thickness = 0.0;  // invalid: the calculation fails and says why
  std::FILE* errors = Open_Error_Table_File("_07.ERR");
  ASSERT_NE(errors, nullptr);
  EXPECT_EQ(Calculate_Masonry_Wall(&m, errors, nullptr), 1);
  std::fclose(errors);
  errors = Open_Work_File("_07.ERR", "r+");
  ASSERT_NE(errors, nullptr);
  Seen seen;
  bool reason = false;
  KAVTest_Call(look, &seen);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Ungültige Eingabedaten"); }, &reason);
  script("key Enter");
  Show_Error_Table(errors);
  EXPECT_EQ(seen.top_title, "Fehlermeldungen");
  EXPECT_TRUE(reason);
  EXPECT_TRUE(Stream_Contents(errors).ends_with("!!!\n#END_OF_TEXT\n"));
  std::fclose(errors);
  Show_Error_Table(nullptr);
  Free_Wall_Model_Options(&m);
  Reset_NAD_Store();
}

// The tables of a listing that the program wrote in a refresh run.
TEST_F(Viewer, TablesOfARealListing) {
  fs::path run = folder / "run";
  fs::create_directories(run);
  fs::copy(fs::path(TORVA_SOURCE_DIR) / "examples/din_wall/B12_07.INP", run / "B12_07.INP");
  const Program_End end = Spawn_And_Wait(KLW_EXE, {KLW_EXE, "B12", "1", "7", "5", "-refresh"},
                                         Refresh_Environment(run), run, nullptr, "/dev/null");
  ASSERT_TRUE(end.started);
  ASSERT_TRUE(WIFEXITED(end.status));
  std::FILE* f = std::fopen((run / "B12_07.OLI").c_str(), "r+");
  ASSERT_NE(f, nullptr);
  // The whole listing: its first ten tables, the page header and input.
  struct Texts {
    bool title = false, material = false, loads = false, regulations = true;
  } texts;
  KAVTest_Call([](void* p) {
    Texts* t = static_cast<Texts*>(p);
    t->title = KAVTest_Text_Visible("Mauerwerksbemessung");
    t->material = KAVTest_Text_Visible("Materialdaten");
    t->loads = KAVTest_Text_Visible("im Grenzzustand der Tragfähigkeit");
    t->regulations = KAVTest_Text_Visible("Vorschriften");  // a later table
  }, &texts);
  script("button 2\ntype mittig\nkey Enter");
  Seen found;  // no message box: the text was found
  KAVTest_Call(look, &found);
  script("button 1");
  Run_Results_Viewer(f, 400, 3, 1);
  EXPECT_TRUE(texts.title);
  EXPECT_TRUE(texts.material);
  EXPECT_TRUE(texts.loads);
  EXPECT_FALSE(texts.regulations);
  EXPECT_EQ(found.sheets, 1);
  EXPECT_EQ(found.top_title, "");
  // The summary tables as a caller hands them over: from the prerequisites
  // to the conclusion.
  std::string listing = Stream_Contents(f);
  std::fclose(f);
  std::size_t at = listing.find("╬HVoraussetzungen");
  ASSERT_NE(at, std::string::npos) << "no summary tables in the listing";
  std::size_t from = listing.rfind("#SHOWTABLE", at);
  std::size_t to = listing.find("#OLI setBookmark 0 «Vorschriften»");
  std::FILE* summary = Stream_Of(listing.substr(from, to == std::string::npos ? std::string::npos : to - from));
  struct Summary {
    bool prerequisites = false, compression = false, conclusion = false;
  } shown;
  KAVTest_Call([](void* p) {
    Summary* t = static_cast<Summary*>(p);
    t->prerequisites = KAVTest_Text_Visible("Voraussetzungen");
    t->compression = KAVTest_Text_Visible("Nachweis bei Druckbeanspruchung");
    t->conclusion = KAVTest_Text_Visible("Fazit");
  }, &shown);
  script("button 2\ntype Alle Nachweise\nkey Enter");
  Seen conclusion;
  KAVTest_Call(look, &conclusion);
  script("button 1");
  Run_Results_Viewer(summary, 400, 3, 1);
  EXPECT_TRUE(shown.prerequisites);
  EXPECT_TRUE(shown.compression);
  EXPECT_TRUE(shown.conclusion);
  EXPECT_EQ(conclusion.sheets, 1);
  std::fclose(summary);
}
