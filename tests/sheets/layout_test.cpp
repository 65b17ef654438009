// Layout of the module's sheets in the scripted mode: every sheet, on every
// register and page, at 1024 x 768 (the main sheet also at 800 x 600), with
// no text over another text or a control, none leaving its sheet, none cut;
// and the screen below a closed sheet as it was before it opened.
#include <functional>
#include <string>
#include <vector>

#include "calc/druck_100.h"
#include "frame/check_page.h"
#include "frame/loads_sheet.h"
#include "frame/main_sheet.h"
#include "frame/material_page.h"
#include "nad/nad_sheets.h"
#include "tests/sheets/sheets_fixture.h"
#include "test_support/layout_check.h"

using namespace sheets_test;
using layout_check::Steps;

namespace {

class Layout : public Sheets {
 public:
  // A wall model of each kind the main sheet shows differently.
  struct Variant {
    const char* name;
    int standard;  // 0 DIN 1053-100, 1 EN 1996
    int element;   // 0 wall, 1 pillar
    int support;
  };
  static void Apply(const Variant& v) {
    wall_model.standard = v.standard;
    wall_model.element_type = v.element;
    wall_model.support = v.support;
    Set_Norm(v.standard == 1 ? 22 : 9);
  }

  static void Add_Finish(Steps& d) {
    d.add("button 8\n");
    d.check("BEARBEITUNG BEENDEN", "");
    d.add([] { return Click_Check(Find_Item("beenden ohne zu speichern")); });
    d.add("button 2\n");
  }
};

const Layout::Variant variants[] = {
    {"DIN Wand frei", 0, 0, 0},     {"DIN Wand zweiseitig", 0, 0, 1}, {"DIN Wand dreiseitig", 0, 0, 2},
    {"DIN Wand vierseitig", 0, 0, 3}, {"DIN Pfeiler", 0, 1, 0},        {"DIN Pfeiler gelagert", 0, 1, 1},
    {"EN Wand", 1, 0, 1},           {"EN Pfeiler", 1, 1, 1},
};

}  // namespace

TEST_F(Layout, MainSheetOfEveryKindAtBothScreenSizes) {
  for (int small = 0; small < 2; ++small) {
    for (const Variant& v : variants) {
      if (small) {
        Exit_Prop_Sheets();
        begin_screen(800, 600);
      }
      Open_Full_Screen_Sheet();
      Apply(v);
      std::string shown = std::string(v.name) + (small ? " 800x600" : " 1024x768");
      Steps d;
      d.check("Hauptblatt " + shown, "");
      Add_Finish(d);
      d.start();
      EXPECT_EQ(0, Edit_Wall_Main_Sheet()) << shown;
      EXPECT_TRUE(d.done()) << shown;
      Destroy_All_View_Areas();
      Exit_Prop_Sheets();
    }
  }
}

TEST_F(Layout, SheetsOfTheMainButtons) {
  unsetenv("KAV_PRINT_COMMAND");
  // Design points at every position, so that each entry of the position
  // list shows.
  wall_model.uls_count = wall_model.sls_rare_count = wall_model.sls_frequent_count = 4;
  for (int i = 0; i < 4; ++i) {
    wall_model.uls_points[i] = {i, -100.0 - i, 5, 2, 3, 1};
    wall_model.sls_rare_points[i] = {3 - i, -70, 3, 0, 2, 0};
    wall_model.sls_frequent_points[i] = {i, -60, 2, 0, 1, 0};
  }
  for (int standard = 0; standard < 2; ++standard) {
    Open_Full_Screen_Sheet();
    Apply({"", standard, 0, 1});
    Steps d;
    d.nested("MATERIAL", "button 2\n", {}, "button 1\n");
    d.nested("NACHWEISPARAMETER", "button 4\n", {}, "button 1\n");
    d.nested("BEMESSUNGSGRÖßEN", "button 1\n",
                     {"button 10001\n", "button 10002\n", "button 10003\n", "button 10004\n"}, "button 1\n");
    d.nested("AUSDRUCKSTEUERUNG", "button 3\n", {}, "button 1\n");
    d.nested("Hilfe", "button 7\n", {}, "key Esc\n");
    d.nested("Ergebnisse", "button 5\n", {}, "key Esc\n");
    d.nested("Meldung nach dem Drucken", "button 6\n", {}, "key Enter\n");
    Add_Finish(d);
    d.start();
    EXPECT_EQ(0, Edit_Wall_Main_Sheet());
    EXPECT_TRUE(d.done());
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
  }
}

TEST_F(Layout, MaterialSheetForEverySourceOfTheMasonry) {
  // Typed masonry, a catalogue unit with its mortar, an approved unit, free
  // parameters; under DIN 1053-100 and EN 1996.
  struct Source {
    const char* name;
    int free_parameters, catalogue_unit;
  } sources[] = {{"typisiert", 0, -1}, {"Katalog", 0, 0}, {"Zulassung", 0, 19}, {"frei", 1, -1}};
  for (int norm : {9, 22}) {
    for (const Source& source : sources) {
      Set_Norm(norm);
      wall_model.options->free_parameters = source.free_parameters;
      wall_model.options->catalogue_unit = source.catalogue_unit;
      Normalize_Masonry_Options(wall_model.options);
      std::string shown = "MATERIAL " + std::to_string(norm) + " " + source.name;
      Steps d;
      d.check(shown, "button 1\n");
      d.start();
      Edit_Material_Sheet(norm, &wall_model.options);
      EXPECT_TRUE(d.done()) << shown;
    }
  }
}

TEST_F(Layout, CheckParameterSheetWithEverySection) {
  // Every check switched on, so that every section and note shows; wall and
  // pillar, DIN 1053-100 and EN 1996.
  for (int norm : {9, 22}) {
    for (int element : {0, 1}) {
      Masonry_Design_Options* o = wall_model.options;
      o->check_combined = o->check_compression = o->check_flexural_tension = o->check_shear = 1;
      o->check_buckling = o->check_basement_wall = o->check_partial_area = o->check_wind_minimum_load = 1;
      o->check_eccentricity_limit = o->check_edge_strain = o->check_accidental = 1;
      o->element_masonry = o->gable_wall = 1;
      o->creep_coefficient = 1.5;
      Set_Norm(norm);
      Set_Options_Element_Type(element);
      Normalize_Masonry_Options(o);
      std::string shown = "NACHWEISPARAMETER " + std::to_string(norm) + (element ? " Pfeiler" : " Wand");
      Steps d;
      d.check(shown, "button 1\n");
      d.start();
      Edit_Check_Parameters_Sheet(norm, &wall_model.options);
      EXPECT_TRUE(d.done()) << shown;
    }
  }
  Set_Options_Element_Type(0);
}

TEST_F(Layout, MemberSheet) {
  Steps d;
  d.check("Mauerwerk", "button 2\n");
  d.start();
  Edit_Member_Options_Sheet(wall_model.options);
  EXPECT_TRUE(d.done());
}

TEST_F(Layout, AnnexSelectionAndWarning) {
  Save_User_Set(1, "Holz 2010");
  Steps d;
  d.check("Nationale Anwendungsdokumente", "button 3\n");
  d.start();
  Show_NAD_Selection_Sheet();
  EXPECT_TRUE(d.done());
  Steps w;
  w.check("Warnung", "key Enter\n");
  w.start();
  Show_NAD_Warning_Sheet("Nicht mehr da");
  EXPECT_TRUE(w.done());
}
