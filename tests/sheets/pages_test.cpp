// What the pages "Baustoff" and "Nachweis" offer by code, annex,
// application and element type, and what they switch off.
#include <string>

#include "common/text_tools.h"
#include "frame/check_page.h"
#include "frame/material_page.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "tests/sheets/sheets_fixture.h"

using namespace sheets_test;

namespace {

// Draws one page at a time into a single view area and looks up the items by the variable they
// edit. A test sets options first and then calls material() or check(), which load them into
// options_edit. Later changes go straight into options_edit and are followed by redraw_material()
// or redraw_check(), because loading again would overwrite them with the record's values.
class Pages : public Sheets {
 public:
  int area = -1;
  Masonry_Design_Options options;
  void SetUp() override {
    Sheets::SetUp();
    Set_Masonry_Options_Defaults(&options);
    Define_Prop_Sheet(100, 50, 800, 750, 1, 1, "Seite", 10, 1);
    area = Create_View_Area(110, 90, 790, 740, 0, 1);
    Activate_Prop_Sheet();
  }
  // Loads the options under the norm and draws the page with the width.
  void material(int norm, int width = 520) {
    // The norm comes before the loading, since the edit state is worked out for the norm in force.
    Set_Norm(norm);
    Load_Masonry_Options_Edits(&options);
    redraw_material(width);
  }
  void redraw_material(int width = 520) {
    // Without clearing, items of the previous drawing would still be found, and the checks for
    // what is no longer shown would fail.
    Clear_View_Area(area);
    int x = 10, y = 20;
    // The page moves y on as it draws, so y afterwards is where the page ends.
    Draw_Material_Page(area, &x, &y, width);
    Finish_View_Area_Layout(area);
    page_end = y;
  }
  void check(int norm, int element_type = 0, int app = 100) {
    // Application, norm and element type are set before the loading and drawing, because the
    // choice of verifications depends on all three.
    Set_Application(app);
    Set_Norm(norm);
    Set_Options_Element_Type(element_type);
    Load_Masonry_Options_Edits(&options);
    redraw_check();
  }
  void redraw_check() {
    Clear_View_Area(area);
    int x = 10, y = 20;
    Draw_Check_Page(area, &x, &y, 600);
    Finish_View_Area_Layout(area);
    page_end = y;
  }
  bool has(const std::string& text) const { return Has_Text(area, text); }
  // Gives false for a missing item as well as for a disabled one, so a test that means "read-only"
  // also asks shown(). The index nth picks among several items on the same variable, counted from
  // 0.
  bool editable(const void* variable, int nth = 0) const {
    View_Area_Item* it = Item_On(area, variable, nth);
    return it && Is_View_Area_Item_Enabled(it);
  }
  bool shown(const void* variable) const { return Item_On(area, variable) != nullptr; }
  int page_end = 0;
};

}  // namespace

TEST_F(Pages, DinTypedMasonryShowsTheTableValuesReadOnly) {
  // Without a catalogue unit and without free parameters the source is 0, masonry by type.
  options.catalogue_unit = -1;
  options.masonry_unit_kind = 1;
  options.strength_class = 5;  // "12"
  options.mortar_group = 2;    // IIa
  material(9);
  const Options_Edit_State& e = options_edit;
  EXPECT_EQ(0, e.material_source);
  for (const void* v : {static_cast<const void*>(&e.masonry_unit_kind), static_cast<const void*>(&e.masonry_unit_form),
                        static_cast<const void*>(&e.strength_class), static_cast<const void*>(&e.mortar_group),
                        static_cast<const void*>(&e.head_joints_unmortared)})
    EXPECT_TRUE(shown(v));
  EXPECT_FALSE(has("Verbandsmauerwerk"));
  EXPECT_FALSE(has("nur für deutsche Normen"));
  EXPECT_TRUE(has("Es erfolgt keine Plausibilitätsüberprüfung der Eingabewerte"));
  // Being shown is checked first, because editable() is also false for a field that is not there.
  for (const double* v : {&e.f_k, &e.e_modulus, &e.f_bk, &e.f_bz, &e.f_vk0}) {
    EXPECT_TRUE(shown(v));
    EXPECT_FALSE(editable(v));
  }
  EXPECT_FALSE(shown(&e.f_xk1));
  EXPECT_DOUBLE_EQ(0.0, e.f_xk1);
  EXPECT_DOUBLE_EQ(0.0, e.f_xk2);
  // The same class 5, mortar group 2 and kind 1 go straight into the strength function, so the
  // page must show exactly the value of the table and not merely a plausible one.
  EXPECT_DOUBLE_EQ(Compute_Masonry_Compressive_Strength(5, 2, 1, options.masonry_unit_form, -1, 0, 0,
                                                        static_cast<std::string*>(nullptr), nullptr),
                   e.f_k);
  EXPECT_GT(e.f_k, 0.001);
  // The k0 line of DIN 1053-100 closes the page, 44 pixels below its line.
  Found_Item k0 = Place(area, Item_On(area, &e.k0));
  ASSERT_NE(nullptr, k0.item);
  EXPECT_TRUE(has("bei kurzen Wänden:"));
  EXPECT_EQ(k0.item->y1 + 44, page_end);
}

TEST_F(Pages, EnWithTheGermanAnnexAddsBondedMasonryAndDropsTheK0Line) {
  options.catalogue_unit = -1;
  options.mortar_group = 2;
  material(22);
  const Options_Edit_State& e = options_edit;
  EXPECT_TRUE(has("Verbandsmauerwerk"));
  EXPECT_TRUE(has("nur für deutsche Normen verfügbar"));
  // The k0 line that closes the page under norm 9 is missing here, both its field and its label.
  EXPECT_FALSE(shown(&e.k0));
  EXPECT_FALSE(has("bei kurzen Wänden:"));
  EXPECT_FALSE(has("Eingabe für nicht-deutsche Normen"));
}

TEST_F(Pages, AnAnnexWithoutGermanTablesTakesFreeParameters) {
  Set_Norm(22);
  // material() sets norm 22 once more, so the test relies on that call leaving the variant as it
  // is set here.
  Get_NAD_EC6_Parameters()->variant = 0;
  // Choice 3 is the user-defined safety, which makes gamma_m editable further down.
  options.safety_factor_choice = 3;
  material(22);
  const Options_Edit_State& e = options_edit;
  EXPECT_EQ(2, e.material_source);
  EXPECT_TRUE(has("Eingabe für nicht-deutsche Normen erforderlich !"));
  for (const double* v : {&e.f_k, &e.e_modulus, &e.f_bk, &e.f_bz, &e.f_vk0, &e.f_xk1, &e.f_xk2})
    EXPECT_TRUE(editable(v));
  // The seven strength fields in one column, right of the longest label.
  const int field_x = Item_On(area, &e.f_k)->x1;
  for (const double* v : {&e.e_modulus, &e.f_bk, &e.f_bz, &e.f_vk0, &e.f_xk1, &e.f_xk2})
    EXPECT_EQ(field_x, Item_On(area, v)->x1);
  Found_Item longest = Find_Item("Biegefestigkeit (Bruch senkrecht)", VIEW_ITEM_LABEL);
  ASSERT_NE(nullptr, longest.item);
  // The text width is measured in the label's own font, so the check holds for the drawn text and
  // not for a fixed column.
  EXPECT_GT(field_x, longest.item->x1 + Get_Text_Width_in_Font(longest.item->text, longest.item->font));
  EXPECT_TRUE(has("nicht NA-DE"));
  // User-defined safety: gamma_M alone.
  EXPECT_TRUE(editable(&e.gamma_m));
  EXPECT_TRUE(has("Sicherheitsbeiwert"));
  EXPECT_FALSE(has("Grundwert"));
  EXPECT_FALSE(shown(&e.zeta));
  EXPECT_FALSE(shown(&e.k0));
}

TEST_F(Pages, AnApprovedClayUnit) {
  options.masonry_unit_kind = 0;
  // Row 20 is a unit with a general approval, so the page shows the approval notes and offers no
  // choice of mortar.
  options.catalogue_unit = 20;
  options.strength_class = 2;
  material(9);
  const Options_Edit_State& e = options_edit;
  EXPECT_TRUE(has("Mauerwerk nach allgemeiner bauaufsichtlicher Zulassung"));
  EXPECT_TRUE(has("Bitte überprüfen Sie die vorgeschlagenen Parameter !"));
  EXPECT_FALSE(shown(&e.mortar_type));
  EXPECT_FALSE(shown(&e.mortar_index));
  EXPECT_TRUE(has(Find_Masonry_Unit(0, 20)->name));
  View_Area_Item* unmortared = Item_On(area, &e.head_joints_unmortared);
  ASSERT_NE(nullptr, unmortared);
  // Shown but locked, unlike the mortar choices above, which are left out altogether.
  EXPECT_FALSE(Is_View_Area_Item_Enabled(unmortared));
  Found_Item label = Find_Item("Mauerwerksdruckfestigkeit", VIEW_ITEM_LABEL);
  ASSERT_NE(nullptr, label.item);
  EXPECT_EQ(Options_Page_Colour(OPTIONS_BLUE), label.item->colour);
  EXPECT_GT(e.f_k, 0.001);
}

TEST_F(Pages, TheNoteColumnFollowsThePageWidth) {
  options.safety_factor_choice = 0;
  // The notes start at half the page width, counted from the left edge 10: width 450 gives x = 235
  // and width 600 gives 310.
  for (auto [width, column] : {std::pair{450, 225}, std::pair{600, 300}}) {
    material(9, width);
    Found_Item note = Find_Item("Bei der Extremierung werden", VIEW_ITEM_LABEL);
    ASSERT_NE(nullptr, note.item);
    EXPECT_EQ(10 + column, note.item->x1) << width;
  }
}

TEST_F(Pages, TheSeismicSituationHasNoRadioOfItsOwn) {
  options.safety_factor_choice = 2;
  material(9);
  // The seismic situation 2 shares its text with the permanent and variable one instead of getting
  // a line of its own.
  EXPECT_TRUE(has("ständige/veränderliche und Erdbeben-"));
  for (View_Area_Item* it : Items_Of(area, VIEW_ITEM_RADIO_TEXT))
    if (it->value == &options_edit.safety_factor_choice) {
      // Only radios that set the safety choice are looked at; aux is the choice a radio stands
      // for, and none may stand for 2.
      EXPECT_NE(2, it->aux);
    }
}

TEST_F(Pages, ChangingTheSourceOnThePageRecomputesAtTheNextDrawing) {
  options.catalogue_unit = -1;
  material(9);
  Options_Edit_State& e = options_edit;
  e.material_source = 1;  // as a click on "spezifiziertes Mauerwerk" does
  e.catalogue_index = 4;
  // Only drawn, not loaded: loading would take the source from the record again, where -1 means no
  // catalogue unit. That the form now matches row 4 shows that drawing itself brings the derived
  // values up to date.
  redraw_material();
  EXPECT_TRUE(shown(&e.catalogue_index));
  EXPECT_TRUE(has(Find_Masonry_Unit(e.masonry_unit_kind, 4)->name));
  EXPECT_EQ(Find_Masonry_Unit(e.masonry_unit_kind, 4)->form, e.masonry_unit_form);
}

// ---- the check page

TEST_F(Pages, Application94WithAPillarOffersCompressionAndBucklingOnly) {
  // Both are switched on beforehand, so the zeros below show that they were switched off and not
  // just hidden.
  options.check_shear = options.check_eccentricity_limit = 1;
  check(9, 1, 94);
  const Options_Edit_State& e = options_edit;
  EXPECT_TRUE(shown(&e.check_compression));
  EXPECT_TRUE(shown(&e.check_buckling));
  // The count also covers switches that the test does not name.
  EXPECT_EQ(2, static_cast<int>(Items_Of(area, VIEW_ITEM_CHECK_TEXT).size()));
  EXPECT_EQ(0, e.check_shear);
  EXPECT_EQ(0, e.check_eccentricity_limit);
  EXPECT_FALSE(has("Knicksicherheitsnachweis"));  // none of its own with application 94
}

TEST_F(Pages, Application100WallUnderDinOffersEveryVerification) {
  check(9, 0, 100);
  Options_Edit_State& e = options_edit;
  // The pointers carry no names, so a failure prints the distance from checks_enabled, which is
  // the position of the switch among the integers of the edit state.
  for (const int* v : {&e.check_compression, &e.check_accidental, &e.check_buckling, &e.oblique_bending,
                       &e.check_combined, &e.check_partial_area, &e.check_flexural_tension, &e.check_shear,
                       &e.check_basement_wall, &e.check_wind_minimum_load, &e.check_eccentricity_limit,
                       &e.check_edge_strain})
    EXPECT_TRUE(shown(v)) << (v - &e.checks_enabled);
  EXPECT_TRUE(has("bei Zug- und Biegezugbeanspruchung"));
  EXPECT_TRUE(editable(&e.check_accidental));
  // Compression off: oblique and combined bending go and are switched off.
  e.oblique_bending = e.check_combined = 1;
  e.check_compression = 0;
  // Both switches were set to 1 just before, so the drawing has to clear them as well as leave
  // them out.
  redraw_check();
  EXPECT_FALSE(shown(&e.oblique_bending));
  EXPECT_FALSE(shown(&e.check_combined));
  EXPECT_EQ(0, e.oblique_bending);
  EXPECT_EQ(0, e.check_combined);
  EXPECT_FALSE(editable(&e.check_accidental));
  // EN: the unintended horizontal load is not offered, the edge strain is
  // stored as the rare combination.
  e.check_compression = 1;
  e.check_edge_strain = 1;
  e.edge_strain_combination = 1;
  // The norm is changed in the edit state itself, because loading again would discard the switches
  // set above. Set_Norm follows below, before the record is stored.
  e.norm_id = 22;
  redraw_check();
  EXPECT_FALSE(shown(&e.check_accidental));
  EXPECT_TRUE(has("bei Biegezugbeanspruchung"));
  EXPECT_FALSE(has("Dehnungsnachweis"));
  Masonry_Design_Options out = options;
  Set_Norm(22);
  Store_Masonry_Options_Edits(&out);
  EXPECT_EQ(0, out.edge_strain_combination);
}

TEST_F(Pages, Application101) {
  // Runs for both element types, 0 for the wall and 1 for the pillar, with the same expectations.
  for (int element : {0, 1}) {
    options.check_compression = 1;
    // Off in the record, yet 1 after drawing and without an item: application 101 switches oblique
    // bending on without offering it.
    options.oblique_bending = 0;
    check(9, element, 101);
    const Options_Edit_State& e = options_edit;
    EXPECT_TRUE(shown(&e.check_partial_area)) << element;
    EXPECT_TRUE(shown(&e.check_wind_minimum_load)) << element;
    EXPECT_FALSE(shown(&e.oblique_bending)) << element;
    EXPECT_EQ(1, e.oblique_bending) << element;
    // The analysis section closes the page.
    Found_Item last = Find_Item("Knotenmomente nicht reduzieren", VIEW_ITEM_CHECK_TEXT);
    ASSERT_NE(nullptr, last.item);
    // No item follows in the area's list, so nothing was drawn after this switch.
    EXPECT_EQ(nullptr, last.item->next) << element;
    EXPECT_TRUE(has("Schnittgrößenermittlung"));
  }
}

TEST_F(Pages, APillarWithApplication100KeepsTheBasementSwitchUnseen) {
  // Unlike the switches that application 94 turns off, these two keep their value of 1 while the
  // page does not show them.
  options.check_basement_wall = 1;
  options.check_partial_area = 1;
  check(9, 1, 100);
  const Options_Edit_State& e = options_edit;
  EXPECT_FALSE(shown(&e.check_basement_wall));
  EXPECT_FALSE(shown(&e.check_partial_area));
  EXPECT_EQ(1, e.check_basement_wall);
  EXPECT_EQ(1, e.check_partial_area);
}

TEST_F(Pages, BucklingLengthOrFactorAndCreep) {
  options.check_buckling = 1;
  options.creep_coefficient = -1;  // considered, by the norm
  check(9, 0, 100);
  Options_Edit_State& e = options_edit;
  // Two fields edit the same buckling_value, the first as a length and the second as a factor.
  // Both stay on the page, and buckling_as_factor decides which one is enabled.
  EXPECT_TRUE(editable(&e.buckling_value, 0));
  EXPECT_FALSE(editable(&e.buckling_value, 1));
  e.buckling_as_factor = 1;
  redraw_check();
  EXPECT_FALSE(editable(&e.buckling_value, 0));
  EXPECT_TRUE(editable(&e.buckling_value, 1));
  // Creep value 0: the limit comes from the material and is read-only.
  EXPECT_EQ(1, e.creep_considered);
  EXPECT_FALSE(editable(&e.limit_slenderness));
  double limit = 0.0;
  // The expected limit comes from the same unit kind and mortar group that the edit state holds.
  Get_Masonry_Creep_Coefficient(e.masonry_unit_kind, e.mortar_group, &limit);
  EXPECT_DOUBLE_EQ(limit, e.limit_slenderness);
  EXPECT_TRUE(has("nach Norm)"));
  // With a creep value of its own the limit is no longer derived, so its field opens for input.
  e.creep_value = 2.0;
  redraw_check();
  EXPECT_TRUE(editable(&e.limit_slenderness));
  // Creep not considered: neither line.
  e.creep_considered = 0;
  redraw_check();
  EXPECT_FALSE(shown(&e.creep_value));
  EXPECT_FALSE(shown(&e.limit_slenderness));
}

TEST_F(Pages, SectionsFollowTheirSwitches) {
  options.check_partial_area = 0;
  options.check_basement_wall = 0;
  options.check_wind_minimum_load = 0;
  check(9, 0, 100);
  // Only labels are searched, so a check box with the same words does not count as the section's
  // heading.
  EXPECT_FALSE(Has_Text(area, "Teilflächenpressung", VIEW_ITEM_LABEL));
  Options_Edit_State& e = options_edit;
  e.check_partial_area = e.check_basement_wall = e.check_wind_minimum_load = e.check_edge_strain = 1;
  redraw_check();
  for (const char* heading : {"Teilflächenpressung", "Grenzlastnachweis", "Nachweis der Mindestauflast",
                              "Dehnungsnachweis"})
    EXPECT_TRUE(Has_Text(area, heading, VIEW_ITEM_LABEL)) << heading;
  EXPECT_TRUE(has("(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')"));
  EXPECT_TRUE(shown(&e.plate_length));
  // The factor's field appears only once its own switch is on, even though the section is already
  // shown.
  EXPECT_FALSE(shown(&e.pressure_factor));
  e.pressure_factor_given = 1;
  redraw_check();
  EXPECT_TRUE(editable(&e.pressure_factor));
  // Fields in the edited units.
  View_Area_Item* plate = Item_On(area, &e.plate_length);
  ASSERT_NE(nullptr, plate);
  // The item's text is the number format of the field. One decimal fits the edited unit, in which
  // a stored length of 20 appears as 200.0.
  EXPECT_STREQ("%8.1f", plate->text);
}
