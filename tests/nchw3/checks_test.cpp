// The consistency checks of verifications on small hand-made lists, and
// the check sheet on a scripted screen.
#include <climits>
#include <string>
#include <vector>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_checks.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "tests/nchw3/nchw3_fixture.h"

namespace {

// Labels fills this by position, so the member order here must stay in step with the braces there.
struct Line {
  int x, y;
  std::string text;
  int font, colour;
  bool bold;  // the view area keeps the bold bit apart from the font
};

// Every test here runs with a scripted screen, an open property sheet and one view area. The
// checks draw their findings into that area, and the tests read them back as labels. The exported
// structure decides which numbers exist: actions 1 and 2, load cases 1 to 4, imperfections 1 and
// 2.
class Checks : public Nchw3_Test {
 protected:
  int area = -1;
  // The order matters: base state first, then the screen, the graphics mode on it, the sheets, and
  // last the view area inside the defined sheet. If the graphics mode fails, ASSERT_EQ leaves
  // SetUp early; the test body is then skipped, but TearDown still runs.
  void SetUp() override {
    Nchw3_Test::SetUp();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Define_Prop_Sheet(50, 50, 950, 700, 1, 1, "Prüfung", 10, 1);
    // The area, 60 to 940 by 90 to 690, lies within the sheet's 50 to 950 by 50 to 700. The
    // returned index is what the checks take as their first argument; the tests pass -1 for "no
    // view area".
    area = Create_View_Area(60, 90, 940, 690, 1, 1);
    Activate_Prop_Sheet();
    // Actions: 1 permanent, 2 imposed; load cases 1 (permanent), 2 and 3
    // (imposed, user group A), 4 (imposed); imperfections 1 and 2.
    Export_Test_Structure({{1, 1, 0}, {2, 2, 0}}, {},
                          {{1, 0, 0}, {2, 1, 1}, {3, 1, 1}, {4, 1, 0}}, {1, 2});
  }
  // Takes down in the reverse order of SetUp, so that the view areas go before the sheets and the
  // screen they were made on.
  void TearDown() override {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Nchw3_Test::TearDown();
  }
  // Walks the area's linked item list from its head and keeps the labels, in list order; the
  // expected texts rely on that order. A label's x2 is read as its bold mark, not as a coordinate.
  // Texts are copied, so the result outlives a later Clear_View_Area.
  std::vector<Line> Labels() const {
    std::vector<Line> lines;
    for (const View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next)
      if (it->kind == VIEW_ITEM_LABEL) lines.push_back({it->x1, it->y1, it->text, it->font, it->colour, it->x2 == 1});
    return lines;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Line& l : Labels()) texts.push_back(l.text);
    return texts;
  }
  // Runs one check from y 100 in a cleared area.
  template <typename Check>
  int Run(Check check, int* y_after = nullptr) {
    // Without clearing, the labels of an earlier run in the same test would mix with the new ones.
    // The fixed start at 100 is why expected positions are written as 100 plus line heights.
    Clear_View_Area(area);
    int y = 100;
    int found = check(area, &y);
    if (y_after) *y_after = y;
    return found;
  }
  static int Green() { return Nearest_Color_Index(0, 120, 0); }
};

}  // namespace

// With no verification at all, the four checks find nothing and leave one status line apiece, 20
// apart: 105, 125, 145 and 165, which puts y at 105 + 4 * 20 = 185 afterwards.
TEST_F(Checks, NothingToFindGivesFourStatusLines) {
  int y = 105;
  EXPECT_EQ(Check_All_Nchw(area, &y), 0);
  const std::vector<Line> lines = Labels();
  // A fatal check, because the loop below indexes four lines.
  ASSERT_EQ(lines.size(), 4u);
  // A hex escape swallows as many hex digits as follow it, so \x06 has to stay at the end of its
  // literal or be split off.
  const char* words[] = {"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06",
                         "Nachweisobjekte \x06"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(lines[k].text, words[k]);
    EXPECT_EQ(lines[k].x, 10);
    EXPECT_EQ(lines[k].y, 105 + 20 * k);
    EXPECT_EQ(lines[k].font, 4096);
    EXPECT_EQ(lines[k].colour, Green());
  }
  EXPECT_EQ(y, 185);
}

// One verification per state: switched off, rules without collectives, neither of the two, and
// collectives without objects.
TEST_F(Checks, StatesOfVerifications) {
  Nchw_Type* t = Type(500);
  Object_Kind(t, 0, "Stäbe");
  Object_Kind(t, 1, "Knoten");
  Verification(t, 1, "aus", 0);
  // Its result depends on the export switch: a finding with a hint at 0, nothing at 1.
  Nchw* rules_only = Verification(t, 2, "nur Regeln");
  Rule(rules_only, 1, "R", 0, {{1, 1, 1, 1.35, 1}});
  Verification(t, 3, "leer");
  Nchw* no_objects = Verification(t, 4, "ohne Objekte");
  // The collective keeps verification 4 clear of the finding on missing tables, so that just its
  // object findings remain.
  Collective(no_objects, 1, "LK", {{1, 1, 1.35}});
  no_objects->selection_mode[0] = 2;  // chosen, but no list
  no_objects->selection_mode[1] = 1;

  Set_Nchw_Export_Extr_Switch(0);
  int y = 0;
  // Verifications 1 to 3 give one finding apiece and verification 4 gives two. The hint on
  // nonlinear calculation is a sixth label but is not counted, hence five findings and six texts.
  EXPECT_EQ(Run(Check_Nchw_States, &y), 1 + 1 + 1 + 2);
  const std::vector<std::string> expected = {
      "Der Nachweis 1 ist deaktiviert.",
      "Dem Nachweis 2 sind keine Lastkollektive zugeordnet.",
      "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an",
      "Dem Nachweis 3 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
      "Dem Nachweis 4 sind keine Stäbe zugeordnet.",
      "Der Nachweis 4 wird mit 0 Objekten geführt."};
  EXPECT_EQ(Texts(), expected);
  const std::vector<Line> lines = Labels();
  EXPECT_EQ(lines[0].font, 4096);
  // The deactivated state is set in plain type, the real finding after it in bold.
  EXPECT_FALSE(lines[0].bold);
  EXPECT_TRUE(lines[1].bold);
  EXPECT_EQ(lines[2].font, 4098);
  EXPECT_EQ(lines[2].colour, Nearest_Color_Index(30, 160, 180));
  EXPECT_EQ(lines[3].y, 100 + 15 + 30);  // the hint took a line of its own
  // The lines stand at 100, 115 (with the hint, 30 high), 145, 160 and 175; the last ends at 190,
  // and a gap of 5 gives 195.
  EXPECT_EQ(y, 100 + 15 + 30 + 15 * 3 + 5);

  // Without a view area the deactivated verification is no finding; with
  // the export switch on, rules alone are enough.
  Set_Nchw_Export_Extr_Switch(1);
  y = 0;
  // Verification 3 gives one and verification 4 gives two; 1 and 2 drop out.
  EXPECT_EQ(Check_Nchw_States(-1, &y), 1 + 2);
}

// Basis 0 looks the row numbers up among the actions, basis 1 among the load cases. Rules 2 and 3
// therefore hold one known and one unknown number of their own sort.
TEST_F(Checks, ExtremizationTables) {
  Nchw_Type* t = Type(500);
  Nchw* n = Verification(t, 3, "n");
  Rule(n, 1, "leer", 0, {});
  Rule(n, 2, "Einwirkungen", 0, {{1, 1, 1, 1.35, 1}, {7, 1, 1, 1.5, 0}});
  Rule(n, 3, "Lastfälle", 1, {{4, 1, 1, 1.5, 0}, {9, 1, 1, 1.5, 0}});
  // Action 5 is not in the structure either, yet this rule adds no line once its kind is
  // EXTR_STANDARD.
  Extr* standard = Rule(n, 4, "Standard", 0, {{5, 1, 1, 1, 1}});
  standard->kind = EXTR_STANDARD;  // standard rows are not compared
  int y = 0;
  // One for the empty table, two for rule 2 and two for rule 3, in rule order.
  EXPECT_EQ(Run(Check_Extr_Tables, &y), 1 + 1 + 1 + 2);
  const std::vector<std::string> expected = {
      "Nachweis 3 - Extremierung 1: Die Tabelle ist leer.",
      "Nachweis 3 - Extremierung 2: Die Einwirkung 7 existiert nicht.",
      "Nachweis 3 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem Standard.",
      "Nachweis 3 - Extremierung 3: Der Lastfall 9 existiert nicht.",
      "Nachweis 3 - Extremierung 3: Der Tabelleninhalt entspricht nicht dem Standard."};
  EXPECT_EQ(Texts(), expected);
  EXPECT_FALSE(Labels()[2].bold);
  EXPECT_TRUE(Labels()[1].bold);
  // The differences from the standard are findings only on a screen.
  EXPECT_EQ(Check_Extr_Tables(-1, &y), 3);
}

// Collective 2 packs seven faults into one table, and collective 3 shows that a sound one stays
// silent: it has the permanent load case, one load case outside group A and a single imperfection.
TEST_F(Checks, LoadCollectives) {
  Nchw_Type* t = Type(500);
  Nchw* n = Verification(t, 2, "n");
  Collective(n, 1, "leer", {});
  // Load case 2 twice and with 3 in group A; no permanent load case 1; an
  // unknown load case, an unknown imperfection, a zero, two imperfections.
  Collective(n, 2, "voll", {{2, 1, 1.5}, {2, 1, 1.5}, {3, 1, 1.5}, {8, 1, 1}, {-5, 1, 1},
                            {0, 1, 1}, {-1, 1, 1}, {-2, 1, 1}});
  Collective(n, 3, "gut", {{1, 1, 1.35}, {4, 1, 1.5}, {-1, 1, 1}});
  int y = 0;
  EXPECT_EQ(Run(Check_Lkom_Tables, &y), 8);
  const std::vector<std::string> expected = {
      "Nachweis 2 - Lastkollektiv 1: Die Tabelle ist leer.",
      "Nachweis 2 - Lastkollektiv 2: Der Lastfall 8 existiert nicht.",
      "Nachweis 2 - Lastkollektiv 2: Die Imperfektion 5 existiert nicht.",
      "Nachweis 2 - Lastkollektiv 2: Nulleintrag in Nummernspalte.",
      "Nachweis 2 - Lastkollektiv 2:  LF:1 (ständige Last) ist nicht aufgeführt.",
      "Nachweis 2 - Lastkollektiv 2:  LF:2 ist mehrfach aufgeführt.",
      "Nachweis 2 - Lastkollektiv 2:  Es sind mehrere Lastfälle der alt. Gruppe A aufgeführt.",
      "Nachweis 2 - Lastkollektiv 2:  Es sind mehrere Imperfektionen aufgeführt."};
  EXPECT_EQ(Texts(), expected);  // the empty table is one finding and nothing more
  // Eight findings at 15 apiece and the closing gap of 5: y ends at 225.
  EXPECT_EQ(y, 100 + 15 * 8 + 5);

  // Type 989 needs no permanent load cases.
  t->id = 989;
  EXPECT_EQ(Run(Check_Lkom_Tables), 7);
  // A row number without a negation in int is an imperfection that does
  // not exist.
  Collective(n, 4, "kaputt", {{1, 1, 1.35}, {INT_MIN, 1, 1}});
  // The negation of INT_MIN is 2147483648, one more than int can hold, so the number in the
  // message has to be formed in a wider type. Collective 4 was appended last, so its finding is
  // the last text.
  Run(Check_Lkom_Tables);
  EXPECT_EQ(Texts().back(), "Nachweis 2 - Lastkollektiv 4: Die Imperfektion 2147483648 existiert nicht.");
}

// Selections are indexed by the kind's place within the type, not by its code: kind 4 is the first
// one added, so its list sits in selection[0].
TEST_F(Checks, ObjectsThatNoLongerExist) {
  Nchw_Type* t = Type(500);
  Object_Kind(t, 4, "Querschnitte");
  Create_Nchw_Object_List(4, 2);
  Add_Nchw_Object(4, 10, "Q");
  Add_Nchw_Object(4, 20, "Q");
  Nchw* n = Verification(t, 6, "n");
  n->selection_mode[0] = 2;
  // Object 10 exists, 30 and 40 do not: two findings.
  n->selection[0] = Ids({10, 30, 40});
  Nchw* all = Verification(t, 7, "alle");
  all->selection[0] = Ids({99});  // mode 0: the list does not count
  EXPECT_EQ(Run(Check_Nchw_Objects), 2);
  const std::vector<std::string> expected = {"Nachweis 6: Objektnr. 30 (Typ:Querschnitte) existiert nicht.",
                                             "Nachweis 6: Objektnr. 40 (Typ:Querschnitte) existiert nicht."};
  EXPECT_EQ(Texts(), expected);
}

TEST_F(Checks, CheckAllAddsTheCountsAndWarnsOfTheLimit) {
  Nchw_Type* t = Type(500);
  Verification(t, 1, "leer");
  Verification(t, 2, "aus", 0);
  Set_Lkom_Limit_And_Program_Name(0, "RSTAB");
  // The warning about the limit waits for a key, so the Enter must be queued before the check
  // runs. The last expectation shows that it was used up.
  ASSERT_EQ(KAVTest_Script("key Enter"), 0);
  int y = 0;
  // The empty verification counts; the deactivated one does not without a view area, and the
  // warning adds nothing to the sum.
  EXPECT_EQ(Check_All_Nchw(-1, &y), 1);
  EXPECT_NE(std::string(KAVTest_Last_Message()).find("beschränkt die mögliche Anzahl der Lastkollektive"),
            std::string::npos);
  EXPECT_EQ(KAVTest_Pending(), 0);
}

namespace {
// What Look sees while the sheet is open, kept for the test to judge after the sheet has closed.
struct Seen {
  int x1, y1, x2, y2;
  bool closing, legend, finding;
};
// Runs as a callback during the dialog, where the topmost sheet is the last in the count. The data
// pointer must stay valid until the Show call returns.
void Look(void* data) {
  auto* s = static_cast<Seen*>(data);
  KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &s->x1, &s->y1, &s->x2, &s->y2);
  s->closing = KAVTest_Text_Visible("keine auf Fehler hinweisende Datenzustände entdeckt.");
  s->legend = KAVTest_Text_Visible("blass gesetzte Hinweise");
  s->finding = KAVTest_Text_Visible("Dem Nachweis 1 sind weder");
}
}  // namespace

TEST_F(Checks, TheCheckSheetShowsTheFindings) {
  // Drops the sheet the fixture opened, so that the check sheet is alone and the count is 0 after
  // it closes.
  Exit_Prop_Sheets();
  Init_Prop_Sheets();
  Seen seen = {};
  KAVTest_Call(Look, &seen);
  // Callback and key are queued beforehand because Show_Nchw_Check_Sheet does not return until the
  // sheet is closed.
  ASSERT_EQ(KAVTest_Script("key Esc"), 0);
  Show_Nchw_Check_Sheet();
  // Both corners belong to the sheet, hence the + 1.
  EXPECT_EQ(seen.x2 - seen.x1 + 1, 560);
  EXPECT_EQ(seen.y2 - seen.y1 + 1, 350);
  EXPECT_TRUE(seen.closing);
  EXPECT_TRUE(seen.legend);
  EXPECT_FALSE(seen.finding);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);

  Verification(Type(500), 1, "leer");
  Rule(Verification(Type(501), 2, "Regeln"), 1, "R", 0, {{7, 1, 1, 1, 1}});
  // Clears the first look, so that its results cannot pass for those of the second sheet.
  seen = {};
  KAVTest_Call(Look, &seen);
  const std::string picture = std::string(TORVA_BINARY_DIR) + "/nchw3_check_sheet.png";
  // The dump comes before Esc, while the sheet is still on the screen.
  ASSERT_EQ(KAVTest_Script(("dump " + picture + "\nkey Esc").c_str()), 0);
  Show_Nchw_Check_Sheet();
  EXPECT_TRUE(seen.finding);
  EXPECT_FALSE(seen.closing);
}
