// The sheet "Allgemeine Nachweiseinstellungen": sections by the flags,
// folds, OK against cancel, the standard switches and the corrections made
// at opening.
#include "tests/nchw_editor/editor_fixture.h"

namespace {

// The sheet on the 1024 x 768 screen and the origin of its view.
constexpr int SHEET_X = 512 - 180 - 75, SHEET_Y = 384 - 250;
constexpr int VIEW_X = SHEET_X + 9, VIEW_Y = SHEET_Y + 41;

std::string view_xy(int x, int y) { return std::to_string(VIEW_X + x) + " " + std::to_string(VIEW_Y + y); }
// The fold mark of the heading at y.
std::string fold(int y) { return "click " + view_xy(24, y - 4); }
// A radio button or check box whose text starts at (x, y).
std::string pick(int x, int y) { return "click " + view_xy(x + 8, y - 4); }
// Types into the number field at (x, y).
std::string type_into(int x, int y, const std::string& text) {
  return "click " + view_xy(x + 10, y - 4) + "\ntype " + text + "\nkey Enter";
}

void set_folds(std::initializer_list<int> open) {
  int i = 0;
  for (int o : open) nchw_settings_open[i++] = o;
}

}  // namespace

class NchwSettings : public NchwEditor {
 protected:
  void SetUp() override {
    NchwEditor::SetUp();
    nchw_settings.settings_flags = 0x3f;
    // A verification exists: the automatic rules are not preselected.
    Verification(type, 1, "Biegung");
  }
};

TEST_F(NchwSettings, NothingWithoutSectionsToShow) {
  nchw_settings.settings_flags = 0;
  // A sheet would wait and take the command.
  script("echo no sheet");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(KAVTest_Pending(), 1);
}

TEST_F(NchwSettings, OkStoresTheChoicesAndCancelDropsThem) {
  // Snow, DIN 18800 and DIN 1055-100 open, the others shut: headings at
  // 20 (automatic), 40 (snow), 141, 161 (DIN 18800), 292, 312, 332.
  set_folds({0, 1, 0, 1, 0, 0, 1});
  const std::string choices =
      pick(252, 111) + "\n" + pick(40, 247) + "\n" + pick(180, 405);
  std::string title;
  auto look = [&] {
    title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr);
  };
  nchw_settings.snow_above_1000 = 1;
  script(choices);
  during(&look);
  script("button 2");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(title, "Allgemeine Nachweiseinstellungen");
  EXPECT_EQ(nchw_settings.snow_above_1000, 1);
  EXPECT_EQ(nchw_settings.din18800_principle, 4);
  EXPECT_EQ(nchw_settings.gamma_g_variant, 1);

  script(choices + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(nchw_settings.snow_above_1000, 0);
  EXPECT_EQ(nchw_settings.din18800_principle, 1);
  EXPECT_EQ(nchw_settings.gamma_g_variant, 2);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);

  // Back to "gemäß DIN 18800" and "über NN + 1000m".
  script(pick(40, 214) + "\n" + pick(252, 95) + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(nchw_settings.din18800_principle, 4);
  EXPECT_EQ(nchw_settings.snow_above_1000, 1);
}

TEST_F(NchwSettings, FoldsToggleAndAreKeptForTheRun) {
  bool open_before = false, open_after = true, snow_moved = false;
  auto look_before = [&] {
    open_before = KAVTest_Text_Visible("automatische Einrichtung von Extremalbildungs-") != 0;
    snapshot("nchw_settings.png");
  };
  auto look_after = [&] {
    open_after = KAVTest_Text_Visible("automatische Einrichtung von Extremalbildungs-") != 0;
    // The snow section moved up under the shut heading: its radio at 40 + 55.
    snow_moved = KAVTest_Text_Visible("Das Bauwerk wird erstellt") != 0;
  };
  during(&look_before);
  script(fold(20));
  during(&look_after);
  // Its first radio now sits at 40 + 55: cancel keeps the setting all the
  // same.
  script(pick(252, 95) + "\nbutton 2");
  Edit_Nchw_Global_Settings();
  EXPECT_TRUE(open_before);
  EXPECT_FALSE(open_after);
  EXPECT_TRUE(snow_moved);
  EXPECT_EQ(nchw_settings_open[0], 0);
  EXPECT_EQ(nchw_settings.snow_above_1000, 0);

  // The next call starts with the section shut; DIN 18800 opens.
  bool open_next = true, principle = false;
  auto look_next = [&] {
    open_next = KAVTest_Text_Visible("automatische Einrichtung von Extremalbildungs-") != 0;
    principle = KAVTest_Text_Visible("Prinzip: Haupt- und Nebenkombinationen") != 0;
  };
  script(fold(191));
  during(&look_next);
  script("button 2");
  Edit_Nchw_Global_Settings();
  EXPECT_FALSE(open_next);
  EXPECT_TRUE(principle);
  EXPECT_EQ(nchw_settings_open[3], 1);
}

TEST_F(NchwSettings, AutomaticRulesAndTheCorrectionsAtOpening) {
  // No verification, flag 0x20: 11 is set at once and stays on cancel, as
  // does the snow height -1 read as 0.
  Free_All_Nchw();
  nchw_settings.auto_extr_bits = 0;
  nchw_settings.snow_above_1000 = -1;
  script("button 2");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(nchw_settings.auto_extr_bits, 11);
  EXPECT_EQ(nchw_settings.snow_above_1000, 0);
  // The North German Plain ticked on top: 15.
  script(pick(40, 173) + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(nchw_settings.auto_extr_bits, 15);

  // With a verification nothing is preselected; "Erdbeben" off gives 7.
  Verification(type, 1, "Biegung");
  script(pick(40, 229) + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_EQ(nchw_settings.auto_extr_bits, 7);

  // Without flag 0x20 the section is absent and OK stores 0.
  nchw_settings.settings_flags = 0x1f;
  bool absent = false;
  auto look = [&] { absent = !KAVTest_Text_Visible("Tragfähigkeitsnachweise nach Eurocode"); };
  during(&look);
  script("button 1");
  Edit_Nchw_Global_Settings();
  EXPECT_TRUE(absent);
  EXPECT_EQ(nchw_settings.auto_extr_bits, 0);
}

TEST_F(NchwSettings, StandardSwitchesForceTheirValues) {
  // Service class and DIN 1052:2008 open: headings 20, 40, 60 (service
  // class, list at 83), 110, 130, 150 (DIN 1052:2008).
  set_folds({0, 0, 1, 0, 0, 1, 0});
  nchw_settings.kmod_standard = 1;
  nchw_settings.timber_factors_standard = 0;
  nchw_settings.gamma_m_persistent = 1.4;
  bool wet = false;
  auto look = [&] { wet = KAVTest_Text_Visible("0.55") && KAVTest_Text_Visible("2.00"); };
  // Class "3" with the kmod/kdef "standard" box ticked.
  script(pick(252, 83));
  settle();
  // Enter moves on into the first γM field; Esc ends there.
  script("key Down\nkey Down\nkey Enter\nkey Esc");
  during(&look);
  // The box off: the values stay and are editable.
  script(pick(272, 264) + "\n" + type_into(232, 300, "0,45") + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_TRUE(wet);
  EXPECT_EQ(nchw_settings.service_class, 2);
  EXPECT_EQ(nchw_settings.kmod_standard, 0);
  EXPECT_DOUBLE_EQ(nchw_settings.kmod[0], 0.45);
  EXPECT_DOUBLE_EQ(nchw_settings.kmod[1], 0.55);
  EXPECT_DOUBLE_EQ(nchw_settings.kmod[4], 0.9);
  EXPECT_DOUBLE_EQ(nchw_settings.kdef, 2.0);
  EXPECT_DOUBLE_EQ(nchw_settings.gamma_m_persistent, 1.4) << "its switch was off";

  // DIN 1045-1 "standard" (headings 20 .. 100, the box at 140) stores the
  // standard factors and is off again at the next opening.
  set_folds({0, 0, 0, 0, 1, 0, 0});
  nchw_settings.gamma_c_persistent = 1.7;
  nchw_settings.gamma_s_accidental = 1.2;
  script(pick(40, 140) + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_DOUBLE_EQ(nchw_settings.gamma_c_persistent, 1.5);
  EXPECT_DOUBLE_EQ(nchw_settings.gamma_s_accidental, 1.0);
  script(type_into(232, 178, "1,6") + "\nbutton 1");
  Edit_Nchw_Global_Settings();
  EXPECT_DOUBLE_EQ(nchw_settings.gamma_c_persistent, 1.6);
}

TEST_F(NchwSettings, OkFromTheMainSheetBringsTheAutomaticRules) {
  // A Eurocode ultimate-limit-state type that takes automatic rules.
  Nchw_Type* ec = Type(60, "EC Biegung");
  ec->rule_mask = ec->std_rule = 2;
  Nchw* n = Verification(ec, 2, "Eurocode");
  nchw_settings.auto_extr_bits = 0;
  std::vector<std::string> lines;
  auto look = [&] { lines = tree_texts(); };
  // The bar's settings button, "ständige und vorübergeh." ticked, OK.
  script(tree_line(2) + "\nbutton 4\n" + pick(40, 73) + "\nbutton 1");
  during(&look);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(nchw_settings.auto_extr_bits, 1);
  ASSERT_NE(n->extr_head, nullptr);
  EXPECT_EQ(n->extr_head->auto_bit, 1);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].rfind("1: automatisch", 0), 0u) << lines[3];
}
