// The consistency checks, the load-case limit, the check sheet and the
// load-case overview, on a scripted screen.
#include <algorithm>
#include <string>
#include <vector>

#include "actions/einw_check_sheets.h"
#include "actions/einw_checks.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "tests/actions/actions_fixture.h"

namespace {

struct Line {
  int x, y;
  std::string text;
  bool bold;
  int font, colour;
};

int no_images(int) { return 0; }
int two_images(int id) { return id == 1 ? 2 : 0; }

}  // namespace

class Checks : public Actions {
 protected:
  void SetUp() override {
    Actions::SetUp();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Actions::TearDown();
  }
  static int open_area() {
    Define_Prop_Sheet(100, 100, 900, 700, 1, 1, "Prüfung", 10, 1);
    int area = Create_View_Area(110, 140, 890, 690, 1, 1);
    Activate_Prop_Sheet();
    return area;
  }
  static std::vector<Line> labels(int area) {
    std::vector<Line> lines;
    for (const View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next)
      if (it->kind == VIEW_ITEM_LABEL)
        lines.push_back({it->x1, it->y1, it->text, it->x2 == 1, it->font, it->colour});
    return lines;
  }
  static std::vector<std::string> texts(int area) {
    std::vector<std::string> v;
    for (const Line& l : labels(area)) v.push_back(l.text);
    return v;
  }
  // Runs one check from y 100 into a cleared area; the lines it wrote.
  template <class Check>
  static std::vector<Line> run(int area, Check check, int* result, int* y_after = nullptr) {
    Clear_View_Area(area);
    int y = 100;
    *result = check(area, &y);
    if (y_after) *y_after = y;
    return labels(area);
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
};

TEST_F(Checks, AnEmptyStructureGivesFiveStatusLines) {
  int area = open_area();
  int y = 105;
  EXPECT_EQ(Check_All_Einw(area, &y), 0);
  const std::vector<Line> lines = labels(area);
  ASSERT_EQ(lines.size(), 5u);
  const char* titles[] = {"Numerierung der Lastobjekte  \x06", "Einwirkungen  \x06", "Lastfälle  \x06",
                          "alternative Lastfallgruppen  \x06", "Imperfektionen  \x06"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(lines[k].text, titles[k]);
    EXPECT_EQ(lines[k].x, 10);
    EXPECT_EQ(lines[k].y, 105 + 20 * k);
    EXPECT_EQ(lines[k].colour, Nearest_Color_Index(0, 120, 0));
  }
  EXPECT_EQ(y, 205);
}

TEST_F(Checks, NumberingFindsOneLinePerListInFault) {
  int area = open_area();
  Einw* e = action(1, "a");
  action(2, "b");
  action(4, "c");
  load_case(2, "x", e);
  load_case(3, "y", e);
  imperfection(1, "i");
  int result = 0, y = 0;
  std::vector<Line> lines = run(area, Check_Object_Numbering, &result, &y);
  EXPECT_EQ(result, 2);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].text, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
  EXPECT_EQ(lines[1].text, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
  EXPECT_EQ(lines[1].y, 115);
  // Three hints at x 25: 2 above, 10 and 22 below the running position.
  EXPECT_EQ(lines[2].x, 25);
  EXPECT_EQ(lines[2].y, 128);
  EXPECT_EQ(lines[4].y, 152);
  EXPECT_EQ(lines[2].font, 0x1002);
  EXPECT_EQ(lines[2].colour, Nearest_Color_Index(30, 160, 180));
  EXPECT_EQ(y, 170);
}

TEST_F(Checks, ActionsAndLoadCasesWithoutPartners) {
  int area = open_area();
  Einw* used = action(1, "ständig");
  action(2, " Wind ");
  load_case(1, "Eigengewicht", used);
  load_case(2, "frei", nullptr);
  int result = 0, y = 0;
  std::vector<Line> lines = run(area, Check_Einw_Without_Load_Cases, &result, &y);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(lines[0].text, "Der Einwirkung 2: \"Wind\" sind keine Lastfälle zugeordnet.");
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(y, 100 + 15 + 30);

  lines = run(area, Check_Load_Cases_Without_Einw, &result, &y);
  EXPECT_EQ(result, 1);  // no callback: no load-image findings
  EXPECT_EQ(lines[0].text, "Der Lastfall 2: \"frei\" ist keiner Einwirkung zugeordnet.");
  EXPECT_EQ(lines.size(), 3u);

  Set_Load_Image_Count_Callback(two_images);
  Clear_View_Area(area);
  y = 100;
  EXPECT_EQ(Check_All_Einw(area, &y), 1 + 2);  // the callback was asked first
  std::vector<std::string> all = texts(area);
  EXPECT_NE(std::find(all.begin(), all.end(), "Dem Lastfall 2: \"frei\" sind keine Lastbilder zugeordnet."),
            all.end());
  Set_Load_Image_Count_Callback(no_images);
  Refresh_Load_Image_Counts();
  lines = run(area, Check_Load_Cases_Without_Einw, &result, &y);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(y, 100 + 15 + 30 + 15 * 2 + 5);
}

TEST_F(Checks, AlternativeGroups) {
  int area = open_area();
  Einw* a = action(1, "a");
  Einw* b = action(2, "b");
  Load_Case_Folder* f = folder("alternativ", a, nullptr, FOLDER_ALTERNATIVE);
  load_case(1, "C1", a, nullptr, 2, 3);
  load_case(2, "C2", b, nullptr, 2, 3);
  load_case(3, "B", a, nullptr, 2, 2);
  load_case(4, "undefiniert", a, nullptr, 2, 0);
  load_case(5, "undefiniert", a, nullptr, 2, 11);
  load_case(6, "im Ordner", a, f, 2, 5);
  load_case(7, "ohne Einwirkung", nullptr, nullptr, 2, 6);
  load_case(8, "additiv", a, nullptr, 1, 7);
  int result = 0;
  std::vector<Line> lines = run(area, Check_Alt_Groups, &result);
  EXPECT_EQ(result, 4);
  std::vector<std::string> expected = {
      "Lastfall 4: die alternative Lastgruppe ist nicht definiert.",
      "Lastfall 5: die alternative Lastgruppe ist nicht definiert.",
      "die alternative Lastgruppe B enthält nur einen Lastfall.",
      "Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
      "sich dieser (mangels Alternativen) wie ein additiver Lastfall.",
      "Lastfälle der alternativen Lastgruppe C gehören zu unterschiedlichen Einwirkungen.",
      "Lastfälle derselben alternativen Lastgruppe müssen immer",
      "auch derselben Einwirkung zugeordnet sein."};
  EXPECT_EQ(texts(area), expected);
  EXPECT_TRUE(lines[0].bold);
  EXPECT_FALSE(lines[2].bold);
  EXPECT_TRUE(lines[5].bold);
}

TEST_F(Checks, ImperfectionCollectives) {
  int area = open_area();
  Einw* e = action(1, "G");
  load_case(1, "a", e);
  imperfection(1, "manuell", 1);  // never reported
  imperfection(2, "leer", 2);
  Imperfection* i = imperfection(3, "falsch", 2);
  i->lkom_count = 2;
  i->lkom = static_cast<Imperfection_Lkom_Entry*>(std::malloc(2 * sizeof(Imperfection_Lkom_Entry)));
  i->lkom[0] = {1, 1.0};
  i->lkom[1] = {9, 1.0};
  int result = 0;
  run(area, Check_Imperfection_Lkoms, &result);
  EXPECT_EQ(result, 2);
  std::vector<std::string> expected = {
      "Imperfektion 2: Angaben zum Lastkollektiv fehlen.",
      "Imperfektion 3: Der im Lastkollektiv angegebene Lastfall 9 existiert nicht.",
      "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
      "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."};
  EXPECT_EQ(texts(area), expected);
  load_structure.imperfection_types = 0;
  int y = 0;
  EXPECT_TRUE(run(area, Check_Imperfection_Lkoms, &result, &y).empty());
  EXPECT_EQ(result, 0);
  EXPECT_EQ(y, 100);
}

TEST_F(Checks, TheLoadCaseLimitWarnsOnlyAboveTheLimit) {
  Set_Load_Case_Limit_And_Program_Name(10, "RAHMEN");
  for (int n = 1; n <= 10; ++n) load_case(n, "x", nullptr);
  Check_Load_Case_Limit();  // 10 of 10: no box (a box would wait for input)
  EXPECT_STREQ(KAVTest_Last_Message(), "");
  load_case(11, "x", nullptr);
  script("key Enter");
  Check_Load_Case_Limit();
  EXPECT_STREQ(KAVTest_Last_Message(),
               "Das Programm RAHMEN beschränkt die mögliche Anzahl der\n"
               "Lastfälle auf maximal 10. Es sind aktuell 11 Lastfälle definiert.\n"
               "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen\n"
               "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.\n");
  Set_Load_Case_Limit_And_Program_Name(-1, "RAHMEN");
  Check_Load_Case_Limit();
  EXPECT_EQ(KAVTest_Pending(), 0);
}

TEST_F(Checks, TheCheckSheetShowsTheLegendAndTheClosingLine) {
  struct Seen {
    int x1, y1, x2, y2;
    bool closing, legend;
  } seen{};
  KAVTest_Call(
      [](void* p) {
        Seen* s = static_cast<Seen*>(p);
        KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &s->x1, &s->y1, &s->x2, &s->y2);
        s->closing = KAVTest_Text_Visible("keine auf Fehler hinweisende Datenzustände entdeckt.");
        s->legend = KAVTest_Text_Visible("Statusmeldungen (geben Auskunft");
      },
      &seen);
  script("key Esc");
  Show_Einw_Check_Sheet();
  EXPECT_EQ(seen.x2 - seen.x1 + 1, 550);
  EXPECT_EQ(seen.y2 - seen.y1 + 1, 350);
  EXPECT_TRUE(seen.closing);
  EXPECT_TRUE(seen.legend);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Checks, OnANarrowScreenTheCheckSheetIsNarrower) {
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  KAVTest_End();
  KAVTest_Begin(500, 360);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  int box[4] = {};
  KAVTest_Call([](void* p) {
    int* b = static_cast<int*>(p);
    KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &b[0], &b[1], &b[2], &b[3]);
  }, box);
  script("key Esc");
  Show_Einw_Check_Sheet();
  EXPECT_EQ(box[2] - box[0] + 1, 485);
  EXPECT_EQ(box[3] - box[1] + 1, 345);
}

TEST_F(Checks, TheOverviewListsEveryLoadCaseWithItsAction) {
  int area = open_area();
  load_structure.norm_type = 2;
  Einw* e = action(3, "Verkehr", 2, 1);
  load_case(1, "Eigengewicht", e);
  load_case(12, "Wind von links", e, nullptr, 2, 3);
  load_case(13, "frei", nullptr);
  EXPECT_EQ(Fill_Load_Case_Overview(area), 42 + 3 * 17);
  Pop_RFont(0x1000);
  int border = Get_Text_Width("Wind von links") + 50;
  Push_RFont();
  bool group_c = false, unassigned = false, action_text = false, norm = false;
  for (const Line& l : labels(area)) {
    if (l.text == "C") group_c = l.x == border + 8 && l.y == 42 + 17;
    if (l.text == "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)")
      unassigned = l.colour == RED_CI && l.y == 42 + 34;
    if (l.text == "3: Verkehr (veränderliche Lasten)") action_text = l.x == border + 33;
    if (l.text == "(DIN 18800)") norm = l.x == border + 343;
  }
  EXPECT_TRUE(group_c);
  EXPECT_TRUE(unassigned);
  EXPECT_TRUE(action_text);
  EXPECT_TRUE(norm);
  // Without load cases the border is 85 and the lines end at 46.
  Reset_Load_Structure();
  Clear_View_Area(area);
  Fill_Load_Case_Overview(area);
  bool found = false;
  for (const View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next)
    if (it->kind == VIEW_ITEM_LINE && it->x1 == 85 && it->x2 == 85) found = it->y2 == 46;
  EXPECT_TRUE(found);

  script("key Esc");
  Show_Load_Case_Overview();
  EXPECT_EQ(KAVTest_Sheet_Count(), 1);
}

