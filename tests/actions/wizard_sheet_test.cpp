// The wizard's two pages in the scripted mode.
#include <cstdlib>
#include <string>

#include "actions/load_wizard_panels.h"
#include "common/view_area.h"
#include "platform/kav_sheet.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "wizard_fixture.h"
#include "test_support/sheet_keys.h"

namespace {

// The sheet stands around the screen centre (512, 384): left 304, top 174.
constexpr int LEFT = 512 - Wizard_X(166), TOP = 174;
// Content point of the second page's view area on the screen.
constexpr int AREA_X = LEFT + Wizard_X(24), AREA_Y = TOP + 53;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// A click into the number field that the layout puts at (x, y).
std::string field(int x, int y) {
  return "click " + at(AREA_X + Wizard_X(x) + 4, AREA_Y + y - 4) + "\n";
}
// A click on the check box that the layout puts at (x, y).
std::string box(int x, int y) { return "click " + at(AREA_X + Wizard_X(x) + 4, AREA_Y + y - 4) + "\n"; }
// Row r of the scheme list: the drop-down opens below its line.
std::string list_row(int r) {
  return "button 3\nclick " + at(LEFT + Wizard_X(45) + 40, TOP + 216 + 13 * r) + "\n";
}

// What a look at the screen found.
struct Look {
  std::string title;
  int x1 = 0, y1 = 0;
  bool seen[4] = {};
  const char* texts[4] = {};
};
void look(void* data) {
  Look* l = static_cast<Look*>(data);
  int x2 = 0, y2 = 0;
  int top = KAVTest_Sheet_Count() - 1;
  l->title = top >= 0 ? KAVTest_Sheet_Title(top, &l->x1, &l->y1, &x2, &y2) : "";
  for (int k = 0; k < 4; ++k) l->seen[k] = l->texts[k] && KAVTest_Text_Visible(l->texts[k]);
}

}  // namespace

class WizardSheet : public Wizard {
 protected:
  void SetUp() override {
    Wizard::SetUp();
    Clear_Sheet_Short_Key_Settings();
    Reset_View_Area_Settings();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Wizard::TearDown();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  static void enable(std::initializer_list<int> slots, int selected) {
    int flags[LOAD_SCHEME_SLOTS] = {};
    for (int s : slots) flags[s] = 1;
    Set_Load_Scheme_Flags(flags, selected, LOAD_SCHEME_SLOTS);
  }
  // A look at the screen where the script stands.
  static void look_here(Look* l, std::initializer_list<const char*> texts) {
    int k = 0;
    for (const char* t : texts) l->texts[k++] = t;
    KAVTest_Call(look, l);
  }
};

TEST_F(WizardSheet, NothingEnabledShowsNothing) {
  Run_Load_Structuring_Wizard();  // a sheet would wait for input the script does not have
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(load_structure.einw_count, 0);
  // The schemes are filled all the same.
  EXPECT_STREQ(load_schemes[SCHEME_RAIL_BRIDGE_DIN].name, "Eisenbahnbrücken (DIN 1072)");
  EXPECT_STREQ(load_schemes[8].name, " ");
}

TEST_F(WizardSheet, TheListHoldsTheEnabledSchemesWithTheirDescription) {
  enable({SCHEME_RAIL_BRIDGE_DIN}, SCHEME_RAIL_BRIDGE_DIN);
  Look only_rail;
  look_here(&only_rail, {"Eisenbahnbrücken (DIN 1072)", "DIN 1055-100 / Eurocode", "Für "});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(only_rail.title, "Assistent zur Laststrukturierung");
  EXPECT_EQ(only_rail.x1, LEFT);
  EXPECT_EQ(only_rail.y1, TOP);
  EXPECT_TRUE(only_rail.seen[0]);
  EXPECT_FALSE(only_rail.seen[1]);
  EXPECT_FALSE(only_rail.seen[2]);  // no description for a bridge

  // Flags {0, 1, 1} with slot 2: the second entry, steel, with its text;
  // a click on the bridge clears it, one on steel brings it back.
  const int flags[] = {0, 1, 1};
  Set_Load_Scheme_Flags(flags, 2, 3);
  EXPECT_EQ(load_wizard_state.scheme_position, 1);
  Look steel, bridge, steel_again;
  const char* steel_text = "Für Stahlkonstruktionen gemäß DIN 18800, die";
  look_here(&steel, {steel_text});
  script(list_row(0));
  look_here(&bridge, {steel_text, "Straßenbrücken (EC1/FB101)"});
  script(list_row(1));
  look_here(&steel_again, {steel_text});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_TRUE(steel.seen[0]);
  EXPECT_FALSE(bridge.seen[0]);
  EXPECT_TRUE(bridge.seen[1]);
  EXPECT_TRUE(steel_again.seen[0]);
  EXPECT_EQ(load_structure.einw_count, 0);
}

TEST_F(WizardSheet, FertigBuildsTheChosenScheme) {
  enable({SCHEME_BUILDING, SCHEME_STEEL}, SCHEME_BUILDING);
  Look first;
  look_here(&first, {"Für Stahlbetonbauten oder gemischte Systeme"});
  // weiter; "ständige Lasten" 2, "Wohn-, Büroräume" 1; fertig.
  script("button 2\n" + field(16, 66) + "type 2\nkey Enter\ntype 1\nkey Enter\nbutton 2");
  Run_Load_Structuring_Wizard();
  EXPECT_TRUE(first.seen[0]);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(outline(),
            "1 ständige Lasten (1,1)\n"
            "  1 Eigengewicht (1) +\n"
            "  2 Eigengewicht (2) +\n"
            "2 Nutzlasten (1) (2,1)\n"
            "  3 Nutzlasten (1/1) +\n"
            "norm 0\n");
  EXPECT_EQ(load_wizard_state.chosen, &load_schemes[SCHEME_BUILDING]);

  // The steel scheme, chosen in the list.
  Reset_Load_Structure();
  script(list_row(1) + "button 2\n" + field(16, 89) + "type 3\nkey Enter\nbutton 2");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(outline(),
            "1 allg. Verkehrslasten (2,3)\n"
            "  1 Verkehr (1) +\n"
            "  2 Verkehr (2) +\n"
            "  3 Verkehr (3) +\n"
            "norm 2\n");
}

TEST_F(WizardSheet, CancelAndBackKeepTheStructureAndTheEntries) {
  enable({SCHEME_BUILDING}, SCHEME_BUILDING);
  // Entries, then abbrechen on the count page: no structure, the entry stays.
  script("button 2\n" + field(16, 66) + "type 4\nkey Enter\nbutton 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(load_structure.einw_count, 0);
  EXPECT_EQ(load_structure.load_case_count, 0);
  EXPECT_EQ(building_scheme_input.counts[0], 4);

  // zurück, weiter again: the count page shows the entry; abbrechen on the
  // first page changes nothing either.
  Look again;
  script("button 2\nbutton 3\nbutton 2\n");
  look_here(&again, {"  4", "ständige Lasten"});
  script("button 1\n");
  Run_Load_Structuring_Wizard();
  EXPECT_TRUE(again.seen[0]);
  EXPECT_TRUE(again.seen[1]);
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(load_structure.einw_count, 0);
}

TEST_F(WizardSheet, WeiterWithoutASchemeStaysOnTheList) {
  const int flags[] = {0, 1};
  Set_Load_Scheme_Flags(flags, 0, 2);
  EXPECT_EQ(load_wizard_state.scheme_position, -1);
  Look still_first;
  script("button 2\n");
  look_here(&still_first, {"Wählen Sie ein Lastschema"});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_TRUE(still_first.seen[0]);
  EXPECT_EQ(load_wizard_state.chosen, nullptr);
}

TEST_F(WizardSheet, CountsBeyondTheirFieldAreSetBackToTheBound) {
  enable({SCHEME_BUILDING, SCHEME_ROAD_BRIDGE_DIN}, SCHEME_BUILDING);
  // 12 lanes of 30 kN vehicles: nine rows; 1500 permanent load cases: 999;
  // a negative count: 0.
  Look lanes;
  // Enter goes on to the next field; Esc there ends the editing.
  script("button 2\n" + field(200, 184) + "type 12\nkey Enter\nkey Esc\n");
  look_here(&lanes, {"- Spur 5", "Spuren"});
  script(field(16, 66) + "type 1500\nkey Enter\n" + field(16, 107) + "type -3\nkey Enter\nbutton 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(building_scheme_input.lanes_30kN, 9);
  EXPECT_EQ(building_scheme_input.drawn_lanes_30kN, 9);
  EXPECT_TRUE(lanes.seen[0]);
  EXPECT_EQ(building_scheme_input.counts[0], 999);
  EXPECT_EQ(building_scheme_input.counts[1], 0);

  // "Anzahl Spuren" 12 on a road bridge: nine lanes, the field shows 9.
  Look bridge;
  script(list_row(1) + "button 2\n" + field(140, 100) + "type 12\nkey Enter\nkey Esc\n");
  look_here(&bridge, {"Anzahl SLW-Stellungen in Spur 9", " 9"});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(bridge_scheme_inputs[SCHEME_ROAD_BRIDGE_DIN].lanes, 9);
  EXPECT_TRUE(bridge.seen[0]);
  EXPECT_TRUE(bridge.seen[1]);
  EXPECT_EQ(load_structure.einw_count, 0);
}

TEST_F(WizardSheet, ThePrestressRowFollowsItsTwoBoxes) {
  enable({SCHEME_FOOTBRIDGE_DIN}, SCHEME_FOOTBRIDGE_DIN);
  Bridge_Scheme_Input& in = bridge_scheme_inputs[SCHEME_FOOTBRIDGE_DIN];
  // Footbridge (DIN): boxes from y 131, 18 apart; the fifth is
  // "Vorspannung mit nachträgl. Verbund". Unchecked, the row goes; the
  // box "Vorspannung mit sofortigem Verbund" brings it back.
  Look without, with;
  script("button 2\n" + box(30, 203) + "wheel -10 " + at(AREA_X + 100, AREA_Y + 100) + "\n");
  look_here(&without, {"Anzahl Vorspannungslastfälle", "Anzahl Sonderlastfälle"});
  script("wheel 10 " + at(AREA_X + 100, AREA_Y + 100) + "\n" + box(30, 185) + "wheel -10 " +
         at(AREA_X + 100, AREA_Y + 100) + "\n");
  look_here(&with, {"Anzahl Vorspannungslastfälle"});
  script("button 2");
  Run_Load_Structuring_Wizard();
  EXPECT_FALSE(without.seen[0]);
  EXPECT_TRUE(without.seen[1]);
  EXPECT_TRUE(with.seen[0]);
  EXPECT_EQ(in.with_prestress_subsequent, 0);
  EXPECT_EQ(in.with_prestress_immediate, 1);
  EXPECT_EQ(in.prestress_shown, 1);
  // Built with the entries: the prestress folder with immediate bond.
  EXPECT_EQ(load_structure.norm_type, 5);
  ASSERT_NE(load_structure.einw_head, nullptr);
  EXPECT_EQ(trimmed(load_structure.einw_head->next->name), "Vorspannung");
  EXPECT_EQ(trimmed(load_structure.folder_head->next->next->name), "mit sofortigem Verbund");
}

TEST_F(WizardSheet, ImperfectionsOnlyWhereTheEditorAllowsThem) {
  enable({SCHEME_STEEL}, SCHEME_STEEL);
  struct Case {
    int flags, types;
    bool shown;
  };
  for (const Case& c : {Case{0, 3, true}, Case{0x8, 3, false}, Case{0, 0, false}}) {
    Set_Load_Wizard_Editor_Flags(c.flags);
    load_structure.imperfection_types = c.types;
    Look l;
    script("button 2\n");
    look_here(&l, {"Imperfektionen", "Sonderlasten"});
    script("button 1");
    Run_Load_Structuring_Wizard();
    EXPECT_EQ(l.seen[0], c.shown) << c.flags << " " << c.types;
    EXPECT_TRUE(l.seen[1]);
  }
}

TEST_F(WizardSheet, TheSheetReopensWhereTheUserMovedIt) {
  enable({SCHEME_BUILDING, SCHEME_STEEL}, SCHEME_BUILDING);
  // Building, then steel in the list, then a move: only the steel text is
  // on the moved sheet.
  Look moved, second, next_run;
  script(list_row(1) + "press 500 185\nmove 560 215\nmove 600 235\nrelease 600 235\n");
  look_here(&moved, {"Für Stahlkonstruktionen", "Für Stahlbetonbauten"});
  script("button 2\n");
  look_here(&second, {});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_TRUE(moved.seen[0]);
  EXPECT_FALSE(moved.seen[1]);
  EXPECT_EQ(moved.x1, LEFT + 100);
  EXPECT_EQ(second.x1, LEFT + 100);
  EXPECT_EQ(second.y1, TOP + 50);
  look_here(&next_run, {});
  script("button 1");
  Run_Load_Structuring_Wizard();
  EXPECT_EQ(next_run.x1, LEFT + 100);
  EXPECT_EQ(next_run.y1, TOP + 50);
}

TEST_F(WizardSheet, FlagsGoRound) {
  const int all[] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  Set_Load_Scheme_Flags(all, 7, 10);
  EXPECT_EQ(load_wizard_state.scheme_position, 7);
  int flags[20] = {}, slot = -1, count = 0;
  Get_Load_Scheme_Flags(flags, &slot, &count, 20);
  EXPECT_EQ(slot, 9);  // the last slot that maps to the same position
  EXPECT_EQ(count, 10);
  EXPECT_EQ(flags[7], 1);
  EXPECT_EQ(flags[8], 0);
  Set_Load_Scheme_Flags(flags, slot, count);
  EXPECT_EQ(load_wizard_state.scheme_position, 7);
  // Slots 8 and 9 count in the positions but are never listed.
  const int late[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
  Set_Load_Scheme_Flags(late, 9, 10);
  EXPECT_EQ(load_wizard_state.scheme_position, 1);
  Run_Load_Structuring_Wizard();  // nothing available: no sheet
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  // Nothing for a count of 0; the position stays for a slot outside.
  Set_Load_Scheme_Flags(all, 3, 0);
  EXPECT_EQ(load_schemes[0].enabled, 0);
  Set_Load_Scheme_Flags(all, 12, 10);
  EXPECT_EQ(load_wizard_state.scheme_position, 1);
  EXPECT_EQ(load_schemes[0].enabled, 1);
}

