// The sheets "MATERIAL", "NACHWEISPARAMETER" and "Mauerwerk" driven by a
// script: OK stores the edits, BREAK leaves the record as it was.
#include <cstring>

#include "frame/check_page.h"
#include "frame/material_page.h"
#include "material/unit_catalogue.h"
#include "tests/sheets/sheets_fixture.h"

using namespace sheets_test;
using OptionSheets = Sheets;

namespace {

// The strength class one entry further down, picked in its pop-up list.
std::string Next_Strength_Class() {
  Found_Item list = Find_After_Label("Steinfestigkeitsklasse", VIEW_ITEM_CHOICE_LIST);
  EXPECT_NE(nullptr, list.item);
  if (!list.item) return "";
  return Click_Field(list) + "key Down\nkey Enter\nkey Esc\n";
}

}  // namespace

TEST_F(OptionSheets, MaterialSheetStoresOnOkAndNotOnBreak) {
  Masonry_Design_Options* o = wall_model.options;
  o->catalogue_unit = -1;
  o->strength_class = 5;
  Normalize_Masonry_Options(o);
  Masonry_Design_Options before = *o;

  Step_Driver d;
  d.add([] { return std::string("expect_sheet MATERIAL\nexpect Steinfestigkeitsklasse\n"); });
  d.add(Next_Strength_Class);
  d.add([] { return std::string("button 1\n"); });  // BREAK
  d.start();
  EXPECT_EQ(0, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_TRUE(d.done());
  EXPECT_EQ(0, std::memcmp(&before, wall_model.options, sizeof before));

  Step_Driver ok;
  ok.add(Next_Strength_Class);
  ok.add([this] {
    EXPECT_EQ(0, KAVTest_Write_PNG(png("material").c_str()));
    return std::string("button 2\n");
  });
  ok.start();
  EXPECT_EQ(1, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_EQ(6, wall_model.options->strength_class);
  EXPECT_DOUBLE_EQ(options_edit.f_k, wall_model.options->f_k);
  EXPECT_GT(wall_model.options->f_k, 0.001);
  EXPECT_EQ(0, KAVTest_Sheet_Count());  // the sheet is gone
}

TEST_F(OptionSheets, MaterialWithoutAStrengthIsToldAfterOk) {
  Masonry_Design_Options* o = wall_model.options;
  o->free_parameters = 1;
  o->f_k = 0.0;
  // The message is a box on the screen, closed with Enter; nothing goes to
  // standard error while graphics run.
  bool boxed = false;
  Step_Driver d;
  d.add("button 2\n");
  d.add([&boxed] {
    boxed = KAVTest_Sheet_Count() == 2 &&
            KAVTest_Text_Visible(Text("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht").c_str());
    return std::string("key Enter\n");
  });
  d.start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_TRUE(boxed);
  EXPECT_TRUE(d.done());
  EXPECT_STREQ("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!\n", KAVTest_Last_Message());
  EXPECT_DOUBLE_EQ(0.0, wall_model.options->f_k);
}

TEST_F(OptionSheets, CheckParameterSheetStoresOnOkAndNotOnBreak) {
  Masonry_Design_Options before = *wall_model.options;
  ASSERT_EQ(0, before.check_flexural_tension);
  auto toggle = [] {
    Found_Item f = Find_Item("bei Zug- und Biegezugbeanspruchung", VIEW_ITEM_CHECK_TEXT);
    EXPECT_NE(nullptr, f.item);
    return f.item ? Click_Check(f) : std::string();
  };
  Step_Driver d;
  d.add([] { return std::string("expect_sheet NACHWEISPARAMETER\n"); });
  d.add(toggle);
  d.add([] {
    // The switch shows its section at once.
    return std::string("expect Abmessungen der Mauersteine\nbutton 1\n");
  });
  d.start();
  EXPECT_EQ(0, Edit_Check_Parameters_Sheet(9, &wall_model.options));
  EXPECT_EQ(0, std::memcmp(&before, wall_model.options, sizeof before));

  Step_Driver ok;
  ok.add(toggle);
  ok.add([this] {
    EXPECT_EQ(0, KAVTest_Write_PNG(png("check").c_str()));
    return std::string("button 2\n");
  });
  ok.start();
  EXPECT_EQ(1, Edit_Check_Parameters_Sheet(9, &wall_model.options));
  EXPECT_EQ(1, wall_model.options->check_flexural_tension);
}

TEST_F(OptionSheets, AFieldTakesItsClampWhenEdited) {
  wall_model.options->safety_factor_choice = 3;
  Step_Driver d;
  d.add([] {
    Found_Item f = Find_Variable(&options_edit.zeta);
    EXPECT_NE(nullptr, f.item);
    // Enter goes on to the next field (k0), Esc leaves that one as it is.
    return f.item ? Click_Field(f) + "type 0,8\nkey Enter\nkey Esc\n" : std::string();
  });
  d.add([] {
    EXPECT_DOUBLE_EQ(0.85, options_edit.zeta);
    return std::string("button 2\n");
  });
  d.start();
  EXPECT_EQ(1, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_DOUBLE_EQ(0.85, wall_model.options->zeta);
}

// Another unit kind confirmed with Enter ends the field chain: the next
// keys do not reach the catalogue list of the old kind, and what is picked
// afterwards comes from the new kind's list and is stored for it.
TEST_F(OptionSheets, AnotherUnitKindEndsTheFieldChainBeforeTheCatalogueOpens) {
  Masonry_Design_Options* o = wall_model.options;
  o->free_parameters = 0;
  o->masonry_unit_kind = 0;
  o->catalogue_unit = 0;
  Step_Driver d;
  d.add([] {
    Found_Item kind = Find_Variable(&options_edit.masonry_unit_kind);
    EXPECT_NE(nullptr, kind.item);
    return kind.item ? Click_Field(kind) + "key Down\nkey Enter\nkey Down\nkey Down\nkey Enter\nkey Esc\n"
                     : std::string();
  });
  d.add([] {
    EXPECT_EQ(1, options_edit.masonry_unit_kind);
    EXPECT_EQ(0, options_edit.catalogue_index);
    Found_Item list = Find_Variable(&options_edit.catalogue_index);
    EXPECT_NE(nullptr, list.item);
    if (!list.item) return std::string();
    const auto* entries = static_cast<const Choice_List_Entry*>(list.item->target);
    EXPECT_STREQ(Get_Masonry_Unit(1, 0)->abbreviation, entries[0].text);
    return Click_Field(list) + "key Down\nkey Down\nkey Enter\nkey Esc\n";
  });
  d.add([] {
    EXPECT_EQ(2, options_edit.catalogue_index);
    EXPECT_TRUE(KAVTest_Text_Visible(Get_Masonry_Unit(1, 2)->name));
    return std::string("button 2\n");
  });
  d.start();
  EXPECT_EQ(1, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_TRUE(d.done());
  EXPECT_EQ(1, wall_model.options->masonry_unit_kind);
  EXPECT_EQ(2, wall_model.options->catalogue_unit);
}

TEST_F(OptionSheets, MemberSheetOkBreakAndTheThirdResult) {
  Masonry_Design_Options before = *wall_model.options;
  auto toggle = [] {
    Found_Item f = Find_Variable(&options_edit.head_joints_unmortared);
    EXPECT_NE(nullptr, f.item);
    return f.item ? Click_Check(f) : std::string();
  };
  // BREAK (button result 2) leaves the record.
  Step_Driver d;
  d.add([] { return std::string("expect_sheet Mauerwerk\nexpect Nachweise nach\nexpect Baustoff\n"); });
  d.add(toggle);
  d.add([] { return std::string("button 2\n"); });
  d.start();
  EXPECT_EQ(0, Edit_Member_Options_Sheet(wall_model.options));
  EXPECT_EQ(0, std::memcmp(&before, wall_model.options, sizeof before));

  // OK (button result 1) stores and gives 1.
  Step_Driver ok;
  ok.add(toggle);
  ok.add([] { return std::string("button 1\n"); });
  ok.start();
  EXPECT_EQ(1, Edit_Member_Options_Sheet(wall_model.options));
  EXPECT_EQ(1, wall_model.options->head_joints_unmortared);

  // A result 3 (from a control of the host) stores and gives 2.
  Step_Driver third;
  third.add(toggle);
  third.add([] {
    Add_Single_Button_to_PS(20, 20, 1, 3, "3", nullptr, 0);
    return std::string("button 3\n");
  });
  third.start();
  EXPECT_EQ(2, Edit_Member_Options_Sheet(wall_model.options));
  EXPECT_EQ(0, wall_model.options->head_joints_unmortared);
}

// OK does not store what the model file would refuse: the reason comes up in
// a box, the sheet stays open, and the record is stored once the value is
// within its range.
TEST_F(OptionSheets, OkKeepsBackOptionsOutsideTheirRanges) {
  wall_model.options->safety_factor_choice = 3;
  wall_model.options->zeta = 0.9;
  auto type_zeta = [](const char* value) {
    Found_Item f = Find_Variable(&options_edit.zeta);
    EXPECT_NE(nullptr, f.item);
    return f.item ? Click_Field(f) + "type " + value + "\nkey Enter\nkey Esc\n" : std::string();
  };
  bool boxed = false;
  Step_Driver d;
  d.add([&] { return type_zeta("5"); });
  d.add("button 2\n");
  d.add([&boxed] {
    boxed = KAVTest_Sheet_Count() == 2;
    return std::string("key Enter\n");
  });
  d.add([] {
    EXPECT_EQ(1, KAVTest_Sheet_Count());  // the sheet is still open
    return std::string("expect_sheet MATERIAL\n");
  });
  d.add([&] { return type_zeta("1"); });
  d.add("button 2\n");
  d.start();
  EXPECT_EQ(1, Edit_Material_Sheet(9, &wall_model.options));
  EXPECT_TRUE(d.done());
  EXPECT_TRUE(boxed);
  EXPECT_STREQ(Text("Abminderungsbeiwert zeta = 5 außerhalb des zulässigen Bereichs (über 0 bis 1)\n").c_str(),
               KAVTest_Last_Message());
  EXPECT_DOUBLE_EQ(1.0, wall_model.options->zeta);
}
