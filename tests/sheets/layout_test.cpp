// Layout of the module's sheets in the scripted mode: every sheet, on every
// register and page, at 1024 x 768 and 800 x 600, the option pages under
// every application whose pages differ, with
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
#include "nad/nad_active.h"
#include "nad/nad_sheets.h"
#include "tests/sheets/sheets_fixture.h"
#include "test_support/layout_check.h"

using namespace sheets_test;
using layout_check::Screen_Size;
using layout_check::screen_sizes;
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

  // A fresh screen of that size, with the sheets of the start-up's mode.
  static void Use_Screen(const Screen_Size& s) {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    begin_screen(s.width, s.height);
  }

  // The codes the pages tell apart: DIN 1053-100, EN 1996 with the German
  // annex, EN 1996 with an annex without German tables.
  struct Code {
    const char* name;
    int norm;
    bool german_annex;
  };
  static void Use_Code(const Code& c) {
    Set_Norm(c.norm);
    // Variant 1 is the German annex's.
    Get_NAD_EC6_Parameters()->variant = c.german_annex ? 1 : 0;
  }
  static std::string Name(const Screen_Size& s, int app, const Code& c) {
    return std::string(s.name) + " A" + std::to_string(app) + " " + c.name;
  }

  // Every check on and every parameter given, so that each section, line
  // and note of the check page shows where the application offers it.
  static void Switch_Everything_On(Masonry_Design_Options* o) {
    o->check_combined = o->check_compression = o->check_flexural_tension = o->check_shear = 1;
    o->check_buckling = o->check_basement_wall = o->check_partial_area = o->check_wind_minimum_load = 1;
    o->check_eccentricity_limit = o->check_edge_strain = o->check_accidental = 1;
    o->element_masonry = o->gable_wall = 1;
    o->creep_coefficient = 1.5;
    o->pressure_factor = 1.2;
    o->centre_slab_bearing = 1;
    o->hinged_slab_outside = 1;
    o->wind_restraint_top = 50;
    o->wind_restraint_bottom = 20;
    o->foot_eccentricity = 2.0;
    o->head_load_share_at_foot = 0.5;
    o->insulation_strip_eccentricity = 3.0;
    o->safety_factor_choice = 3;
  }

  static void Add_Finish(Steps& d) {
    d.add("button 8\n");
    d.check("BEARBEITUNG BEENDEN", "");
    d.add([] { return Click_Check(Find_Item("beenden ohne zu speichern")); });
    d.add("button 2\n");
  }
};

// The applications whose pages differ: 56, 94, 100 and 101 have rules of
// their own, 58 stands for every other one.
const int applications[] = {56, 58, 94, 100, 101};

const Layout::Code codes[] = {{"DIN", 9, true}, {"EN NA-DE", 22, true}, {"EN ohne NA-DE", 22, false}};

const Layout::Variant variants[] = {
    {"DIN Wand frei", 0, 0, 0},     {"DIN Wand zweiseitig", 0, 0, 1}, {"DIN Wand dreiseitig", 0, 0, 2},
    {"DIN Wand vierseitig", 0, 0, 3}, {"DIN Pfeiler", 0, 1, 0},        {"DIN Pfeiler gelagert", 0, 1, 1},
    {"EN Wand", 1, 0, 1},           {"EN Pfeiler", 1, 1, 1},
};

}  // namespace

TEST_F(Layout, MainSheetOfEveryKindAtBothScreenSizes) {
  for (const Screen_Size& screen : screen_sizes) {
    for (const Variant& v : variants) {
      Use_Screen(screen);
      Open_Full_Screen_Sheet();
      Apply(v);
      std::string shown = std::string(v.name) + " " + screen.name;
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

TEST_F(Layout, SheetsOfTheMainButtonsAtBothScreenSizes) {
  unsetenv("KAV_PRINT_COMMAND");
  // Design points at every position, so that each entry of the position
  // list shows.
  wall_model.uls_count = wall_model.sls_rare_count = wall_model.sls_frequent_count = 4;
  for (int i = 0; i < 4; ++i) {
    wall_model.uls_points[i] = {i, -100.0 - i, 5, 2, 3, 1};
    wall_model.sls_rare_points[i] = {3 - i, -70, 3, 0, 2, 0};
    wall_model.sls_frequent_points[i] = {i, -60, 2, 0, 1, 0};
  }
  for (const Screen_Size& screen : screen_sizes) {
    for (int standard = 0; standard < 2; ++standard) {
      Use_Screen(screen);
      Open_Full_Screen_Sheet();
      Apply({"", standard, 0, 1});
      const std::string at = std::string(" ") + screen.name;
      Steps d;
      d.nested("MATERIAL" + at, "button 2\n", {}, "button 1\n");
      d.nested("NACHWEISPARAMETER" + at, "button 4\n", {}, "button 1\n");
      d.nested("BEMESSUNGSGRÖßEN" + at, "button 1\n",
               {"button 10001\n", "button 10002\n", "button 10003\n", "button 10004\n"}, "button 1\n");
      d.nested("AUSDRUCKSTEUERUNG" + at, "button 3\n", {}, "button 1\n");
      // The remarks editor over the print control.
      d.add("button 3\n");
      d.add([] {
        Found_Item remarks = Find_Item("Vorbemerkungen", VIEW_ITEM_LABEL);
        EXPECT_NE(nullptr, remarks.item);
        return "click " + At(remarks.x + 4, remarks.y - 4) + "\n";
      });
      d.check("Vorbemerkungen" + at, "");
      d.add([] {
        Found_Item cancel = Find_Item("Glory3.bmp", VIEW_ITEM_PICTURE_BUTTON);
        EXPECT_NE(nullptr, cancel.item);
        return "click " + At(cancel.x + 18, cancel.y + 18) + "\n";
      });
      d.check("AUSDRUCKSTEUERUNG nach den Vorbemerkungen" + at, "button 1\n");
      d.nested("Hilfe" + at, "button 7\n", {}, "key Esc\n");
      d.nested("Ergebnisse" + at, "button 5\n", {}, "key Esc\n");
      d.nested("Meldung nach dem Drucken" + at, "button 6\n", {}, "key Enter\n");
      Add_Finish(d);
      d.start();
      EXPECT_EQ(0, Edit_Wall_Main_Sheet()) << screen.name;
      EXPECT_TRUE(d.done()) << screen.name;
      Destroy_All_View_Areas();
      Exit_Prop_Sheets();
    }
  }
}

TEST_F(Layout, MaterialSheetForEverySourceOfTheMasonryUnderEveryApplication) {
  // Typed masonry, a catalogue unit with its mortar, an approved unit, free
  // parameters; under DIN 1053-100, EN 1996 with the German annex and with
  // an annex without German tables (the flexural strengths show); with the
  // user-defined safety factors, whose lines differ by application.
  struct Source {
    const char* name;
    int free_parameters, unit_kind, catalogue_unit;
  } sources[] = {{"typisiert", 0, 1, -1}, {"Katalog", 0, 1, 0}, {"Zulassung", 0, 0, 19}, {"frei", 1, 1, -1}};
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    for (int app : applications) {
      Set_Application(app);
      for (const Code& code : codes) {
        for (const Source& source : sources) {
          for (int safety : {0, 3}) {
            Use_Code(code);
            Masonry_Design_Options* o = wall_model.options;
            o->free_parameters = source.free_parameters;
            o->masonry_unit_kind = source.unit_kind;
            o->catalogue_unit = source.catalogue_unit;
            o->safety_factor_choice = safety;
            Normalize_Masonry_Options(o);
            std::string shown = "MATERIAL " + Name(screen, app, code) + " " + source.name +
                                (safety == 3 ? " selbstdefiniert" : "");
            Steps d;
            d.check(shown, "button 1\n");
            d.start();
            Edit_Material_Sheet(code.norm, &wall_model.options);
            EXPECT_TRUE(d.done()) << shown;
          }
        }
      }
    }
  }
}

TEST_F(Layout, CheckParameterSheetWithEverySectionUnderEveryApplication) {
  // Every check switched on and every parameter given, so that every
  // section, line and note shows; wall and pillar, both ways of checking an
  // application's walls, under each code.
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    for (int app : applications) {
      Set_Application(app);
      for (const Code& code : codes) {
        for (int element : {0, 1}) {
          for (int axis : {1, 0}) {
            Use_Code(code);
            Masonry_Design_Options* o = wall_model.options;
            Switch_Everything_On(o);
            Set_Options_Element_Type(element);
            Normalize_Masonry_Options(o);
            options_edit.wall_axis_checks = axis;
            std::string shown = "NACHWEISPARAMETER " + Name(screen, app, code) + (element ? " Pfeiler" : " Wand") +
                                (axis ? "" : " alle Punkte");
            Steps d;
            d.check(shown, "button 1\n");
            d.start();
            Edit_Check_Parameters_Sheet(code.norm, &wall_model.options);
            EXPECT_TRUE(d.done()) << shown;
          }
        }
      }
    }
  }
  Set_Options_Element_Type(0);
}

TEST_F(Layout, MemberSheetUnderEveryApplication) {
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    for (int app : applications) {
      Set_Application(app);
      for (const Code& code : codes) {
        Use_Code(code);
        Switch_Everything_On(wall_model.options);
        Normalize_Masonry_Options(wall_model.options);
        std::string shown = "Mauerwerk " + Name(screen, app, code);
        Steps d;
        d.check(shown, "button 2\n");
        d.start();
        Edit_Member_Options_Sheet(wall_model.options);
        EXPECT_TRUE(d.done()) << shown;
      }
    }
  }
}

TEST_F(Layout, AnnexSelectionAndWarningAtBothScreenSizes) {
  Save_User_Set(1, "Holz 2010");
  for (const Screen_Size& screen : screen_sizes) {
    Use_Screen(screen);
    Steps d;
    d.check(std::string("Nationale Anwendungsdokumente ") + screen.name, "button 3\n");
    d.start();
    Show_NAD_Selection_Sheet();
    EXPECT_TRUE(d.done()) << screen.name;
    Steps w;
    w.check(std::string("Warnung ") + screen.name, "key Enter\n");
    w.start();
    Show_NAD_Warning_Sheet("Nicht mehr da");
    EXPECT_TRUE(w.done()) << screen.name;
  }
}
