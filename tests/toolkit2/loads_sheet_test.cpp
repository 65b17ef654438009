// The design-loads sheet: the three point lists in row lists, the other
// loads, OK and BREAK, driven by a script.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/row_list.h"
#include "frame/loads_sheet.h"
#include "model/model_100.h"
#include "tests/toolkit/toolkit_fixture.h"

namespace {

// On a 1024 x 768 screen the sheet, as wide as its notes need in the font,
// lies at (96, 74)-(929, 695) and its view area starts at (112, 144).
constexpr int VX = 112, VY = 144;
// The content width the notes need: the check text "Eingabe in kN, kNm"
// stands at its right edge.
constexpr int W = 784;
std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// Content points of row i of the shown table: the tables of registers 2
// and 3 stand lower, below the situation's line.
int row_top(int i, int reg = 1) { return (reg == 1 ? 135 : 150) + 22 * i; }
std::string field(int i, int column, int reg = 1) {
  return at(VX + 20 + 55 + 74 * column + 10, VY + row_top(i, reg) + 6);
}
std::string position_list(int i) { return at(VX + 20 + 425 + 10, VY + row_top(i) + 6); }
std::string delete_button(int i, int reg = 1) { return at(VX + 27, VY + row_top(i, reg) + 6); }
std::string duplicate_button(int i) { return at(VX + 48, VY + row_top(i) + 6); }
std::string append_button(int rows) { return at(VX + 40, VY + row_top(rows) + 6); }
std::string resultants_box() { return at(VX + W - 15 - (8 * 18 - 3) - 12, VY + 20 - 4); }
// Register 4: the fields at x 110 on the rows from y 62 + 21.
std::string other_load(int y) { return at(VX + 110 + 10, VY + y - 4); }

std::unique_ptr<Wall_Model> sample_model() {
  auto m = std::make_unique<Wall_Model>();
  m->uls_count = 2;
  m->uls_points[0] = {1, -100, 5, 2, 3, 1};
  m->uls_points[1] = {2, -120, 6, 2.5, 4, 1.5};
  m->uls_points[2] = {3, -1, -1, -1, -1, -1};  // beyond the count
  m->sls_rare_count = 1;
  m->sls_rare_points[0] = {3, -70, 3, 9, 2, 8};  // the shears are not edited here
  m->sls_frequent_count = 0;
  m->bearing_plate_load = 10;
  m->tension_force_z = 1;
  m->moment_z = 0.5;
  m->moment_x = 0.25;
  return m;
}

// What the sheet shows while it waits.
struct Seen {
  int hot_spots = 0;
  std::vector<std::string> pictures;
  int view_height = 0;
};
void look(void* p) {
  Seen* seen = static_cast<Seen*>(p);
  *seen = Seen{};
  for (int a = 0; a < VIEW_AREA_COUNT; ++a) {
    Scrollable_View_Area* s = Get_View_Area_Slot(a);
    if (!s) continue;
    int w = 0;
    Get_View_Area_Size(a, &w, &seen->view_height);
    for (View_Area_Item* it = s->head; it; it = it->next) {
      seen->hot_spots += it->kind == VIEW_ITEM_HOT_SPOT;
      if (it->kind == VIEW_ITEM_PICTURE_FILE) seen->pictures.push_back(it->text);
    }
  }
}

}  // namespace

class LoadsSheet : public Toolkit {
 public:
  void SetUp() override {
    Toolkit::SetUp();
    Reset_Design_Loads_Sheet();
  }
};

TEST_F(LoadsSheet, OkWritesThePointsBackInRowOrderWithTheirSigns) {
  auto m = sample_model();
  std::string s = "button 10001\nexpect_sheet BEMESSUNGSGRÖßEN AN MAßGEBENDEN PUNKTEN\n";
  s += "click " + field(0, 0) + "\ntype 50\nkey Enter\nkey Esc\n";    // N > 0 becomes -50
  s += "click " + position_list(1) + "\nkey Up\nkey Enter\n";          // "unten" -> "oben"
  s += "click " + duplicate_button(0) + "\n";                          // rows: 0, 0', 1
  s += "click " + delete_button(2) + "\n";                             // rows: 0, 0'
  s += "click " + append_button(2) + "\n";                             // rows: 0, 0', new
  s += "click " + field(2, 1) + "\ntype 7,5\nkey Enter\nkey Esc\n";
  s += "button 2\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 1);
  ASSERT_EQ(m->uls_count, 3);
  EXPECT_DOUBLE_EQ(m->uls_points[0].normal_force, -50);
  EXPECT_DOUBLE_EQ(m->uls_points[1].normal_force, -50);
  EXPECT_EQ(m->uls_points[1].position, 1);
  EXPECT_DOUBLE_EQ(m->uls_points[1].shear_perpendicular, 1);
  EXPECT_EQ(m->uls_points[2].position, 0);
  EXPECT_DOUBLE_EQ(m->uls_points[2].moment_in_plane, 7.5);
  EXPECT_DOUBLE_EQ(m->uls_points[2].normal_force, 0);
  EXPECT_EQ(m->sls_rare_count, 1);
  EXPECT_DOUBLE_EQ(m->sls_rare_points[0].shear_in_plane, 9);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(LoadsSheet, BreakLeavesTheModelUntouched) {
  auto m = sample_model();
  Wall_Model before;
  std::memcpy(&before, m.get(), sizeof before);
  std::string s = "button 10001\nclick " + resultants_box() + "\nclick " + delete_button(0) + "\n";
  s += "click " + field(0, 0) + "\ntype 3\nkey Enter\nkey Esc\n";
  s += "button 10004\nclick " + other_load(62 + 21 + 21) + "\ntype 99\nkey Enter\nkey Esc\nbutton 1\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 0);
  EXPECT_EQ(std::memcmp(&before, m.get(), sizeof before), 0);
}

TEST_F(LoadsSheet, APressRightAfterAMoveOverTheTableReachesTheSheet) {
  // The pointer rests on the table, then goes to a tab, to OK or BREAK and
  // presses there in one move: no press is lost.
  struct Case {
    const char* then;
    int result;
  };
  const Case cases[] = {{"button 2\n", 1}, {"button 1\n", 0}, {"button 10004\nexpect nicht EC6\nbutton 2\n", 1}};
  for (const Case& c : cases) {
    auto m = sample_model();
    script("button 10001\nmove " + field(0, 1) + "\nmove " + field(1, 2) + "\n" + c.then);
    EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), c.result) << c.then;
    EXPECT_EQ(KAVTest_Pending(), 0) << c.then;
    EXPECT_EQ(KAVTest_Sheet_Count(), 0) << c.then;
  }
}

TEST_F(LoadsSheet, EmptiedListAndReorderedRows) {
  auto m = sample_model();
  // Register 2: the only rare point deleted; register 1: the first point
  // deleted, so the second becomes point 1 with its own position.
  std::string s = "button 10002\nclick " + delete_button(0, 2) + "\n";
  s += "button 10001\nclick " + delete_button(0) + "\nbutton 2\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 1);
  EXPECT_EQ(m->sls_rare_count, 0);
  EXPECT_EQ(m->uls_count, 1);
  EXPECT_EQ(m->uls_points[0].position, 2);
  EXPECT_DOUBLE_EQ(m->uls_points[0].normal_force, -120);
  // Points beyond the new count keep their old contents.
  EXPECT_DOUBLE_EQ(m->uls_points[1].normal_force, -120);
  EXPECT_DOUBLE_EQ(m->sls_rare_points[0].normal_force, -70);
}

TEST_F(LoadsSheet, AtMostOneHundredRows) {
  auto m = sample_model();
  m->uls_count = 100;
  for (int i = 0; i < 100; ++i) m->uls_points[i] = {0, -1.0 * i, 0, 0, 0, 0};
  Seen full, one_less;
  script("button 10001\n");
  KAVTest_Call(look, &full);
  script("click " + delete_button(0) + "\n");
  KAVTest_Call(look, &one_less);
  script("button 2\n");
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 1);
  EXPECT_EQ(full.hot_spots, 100);             // delete buttons only
  EXPECT_EQ(one_less.hot_spots, 99 * 2 + 1);  // duplicates and the append button are back
  EXPECT_EQ(m->uls_count, 99);
  EXPECT_DOUBLE_EQ(m->uls_points[0].normal_force, -1);
}

TEST_F(LoadsSheet, TotalsSwitchSwapsTheHeaderPictureAndOtherLoadsAreNonnegative) {
  auto m = sample_model();
  Seen plain, totals;
  script("button 10001\n");
  KAVTest_Call(look, &plain);
  script("click " + resultants_box() + "\n");
  KAVTest_Call(look, &totals);
  // Register 4: F_1d at y 104, then m_Ed,x, m_Ed,z and n_Ed,z in the chain.
  std::string s = "button 10004\nexpect nicht EC6\n";
  s += "click " + other_load(104) + "\ntype -12,5\nkey Enter\n";  // on to m_Ed,x
  s += "type -2\nkey Enter\ntype -3\nkey Enter\ntype -4\nkey Enter\nbutton 2\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 1);
  ASSERT_FALSE(plain.pictures.empty());
  EXPECT_EQ(plain.pictures[0], "bmp100\\klw_100_lst.bmp");
  ASSERT_FALSE(totals.pictures.empty());
  EXPECT_EQ(totals.pictures[0], "bmp100\\klw_104_lst.bmp");
  EXPECT_EQ(m->loads_as_resultants, 1);
  EXPECT_DOUBLE_EQ(m->bearing_plate_load, 12.5);
  EXPECT_DOUBLE_EQ(m->moment_x, -2);  // moments keep their sign
  EXPECT_DOUBLE_EQ(m->moment_z, -3);
  EXPECT_DOUBLE_EQ(m->tension_force_z, 4);
}

TEST_F(LoadsSheet, PillarShowsOnlyTheBearingPlateForceAndKeepsTheTensionValues) {
  auto m = sample_model();
  std::string s = "button 10004\nexpect_not nicht EC6\nexpect Nachweis der Teilflächenpressung\n";
  s += "click " + other_load(104) + "\ntype 30\nkey Enter\nbutton 2\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 1), 1);
  EXPECT_DOUBLE_EQ(m->bearing_plate_load, 30);
  EXPECT_DOUBLE_EQ(m->tension_force_z, 1);
  EXPECT_DOUBLE_EQ(m->moment_z, 0.5);
  EXPECT_DOUBLE_EQ(m->moment_x, 0.25);
  // The register is remembered for the next opening.
  script("expect Druckkraft auf der Lagerplatte (Nw. d. Teilflächenpressung)\nbutton 1\n");
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 1), 0);
}

TEST_F(LoadsSheet, ServiceabilityRowsEditOnlyTheirOwnValues) {
  auto m = sample_model();
  // Register 3 (frequent): M_s and the shears are shown, not edited.
  m->sls_frequent_count = 1;
  m->sls_frequent_points[0] = {1, -10, 1, 6, 2, 7};
  std::string s = "button 10003\nexpect häufige Bemessungssituation\n";
  s += "click " + field(0, 3, 3) + "\n";  // disabled: the click does nothing
  s += "click " + field(0, 1, 3) + "\ntype 8\nkey Enter\n";   // M_p, then on to the position list
  s += "key Enter\nbutton 2\n";
  script(s);
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 1);
  EXPECT_DOUBLE_EQ(m->sls_frequent_points[0].moment_perpendicular, 2);  // shown, kept
  EXPECT_DOUBLE_EQ(m->sls_frequent_points[0].moment_in_plane, 8);
  EXPECT_DOUBLE_EQ(m->sls_frequent_points[0].shear_in_plane, 6);
  EXPECT_DOUBLE_EQ(m->sls_frequent_points[0].shear_perpendicular, 7);
}

TEST_F(LoadsSheet, SmallScreenScrollsTheContent) {
  KAVTest_End();
  KAVTest_Begin(800, 600);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Init_Prop_Sheets();
  auto m = sample_model();
  Seen seen;
  KAVTest_Call(look, &seen);
  script("button 1\n");
  EXPECT_EQ(Edit_Design_Loads_Sheet(m.get(), 0), 0);
  EXPECT_EQ(seen.view_height, 459);
}
