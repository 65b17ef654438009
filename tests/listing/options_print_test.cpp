/*
 * Checks the exact German text that the option writers produce for material, safety factors and
 * checks, and the text of two table writers. A test fills a zeroed options record, chooses
 * application and annex variant, captures what one writer puts into a stream, and compares the
 * whole text or looks for parts of it. Application and variant are process-wide settings outside
 * the record, so they must be set before the call they are meant for; the fixture resets them
 * between tests. Within a test one record often passes through several states, and fields set
 * earlier stay in force, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "listing_test_util.h"
#include "model/options_print.h"

namespace {

using OptionsPrintTest = ListingTest;
using O = Masonry_Design_Options;

// The record is read at the moment of the call, so a test can change one field and call again. In
// these tests norm_id 9 selects the DIN text and 22 the Eurocode text, which also depends on the
// variant set at that moment.
std::string Material(const O& o, int norm_id) {
  return Capture([&](std::FILE* f) { Print_Masonry_Material(f, &o, norm_id); });
}
std::string Factors(const O& o, int norm_id) {
  return Capture([&](std::FILE* f) { Print_Masonry_Safety_Factors(f, &o, norm_id); });
}
// element_type 0 is a wall and 1 a pillar; the default lets tests that deal with walls leave it
// out.
std::string Checks(const O& o, int norm_id, int element_type = 0) {
  return Capture([&](std::FILE* f) { Print_Masonry_Check_Options(f, &o, norm_id, element_type); });
}

// The same record is printed three times, so each difference in the text comes from the norm, the
// variant or the application and not from the data.
TEST_F(OptionsPrintTest, FreeStrengthValuesWithApplication94) {
  Set_Application(94);
  O o = Plain_Options();
  o.free_parameters = 1;
  // A class is an index into a text table, not a density: 6 prints as 1.0 here, and 3 prints as
  // 0.7 in UnitAndMortarLines.
  o.density_class = 6;
  o.f_k = 5.2;
  o.e_modulus = 5200;
  o.f_bk = 12.5;
  o.f_vk0 = 0.22;
  o.check_flexural_tension = 1;
  // f_xk2 stays 0 on purpose. Under DIN both flexural strengths are announced as calculated,
  // whatever the fields hold; under the general rules f_xk1 prints as 0.20 and the zero f_xk2 gets
  // no line.
  o.f_xk1 = 0.2;
  o.head_joints_unmortared = 1;
  // DIN: the flexural strengths are derived by the calculation.
  EXPECT_EQ(Material(o, 9),
            " Steinrohdichteklasse 1.0\n"
            " Mauerwerksdruckfestigkeit f╬\\k╬r = 5.20 MN/m²\n"
            " Elastizitätsmodul E╬\\M╬r = 5200.00 MN/m²\n"
            " Steindruckfestigkeit f╬\\bk╬r = 12.50 MN/m²\n"
            " Haftscherfestigkeit f╬\\vk0╬r = 0.22 MN/m²\n"
            " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r wird berechnet\n"
            " Biegefestigkeit (senkr. Bruchebene) f╬\\xk2╬r wird berechnet\n"
            " Stoßfugen unvermörtelt\n");
  // General Eurocode rules print the given values instead.
  Set_Variant(0);
  EXPECT_EQ(Material(o, 22),
            " Steinrohdichteklasse 1.0\n"
            " Mauerwerksdruckfestigkeit f╬\\k╬r = 5.20 MN/m²\n"
            " Elastizitätsmodul E╬\\M╬r = 5200.00 MN/m²\n"
            " Steindruckfestigkeit f╬\\bk╬r = 12.50 MN/m²\n"
            " Haftscherfestigkeit f╬\\vk0╬r = 0.22 MN/m²\n"
            " Biegefestigkeit (paral. Bruchebene) f╬\\xk1╬r = 0.20 MN/m²\n"
            " Stoßfugen unvermörtelt\n");
  // Other applications have no density line.
  Set_Application(100);
  // The new application must take effect at the next call, so the writer may not keep the number
  // from the calls above.
  EXPECT_EQ(Material(o, 22).find("Steinrohdichteklasse"), std::string::npos);
}

// One record moves from a plain unit to a catalogue unit to an approved one. Fields that a state
// does not print keep their values for the later states, so moving a block changes what the next
// one expects.
TEST_F(OptionsPrintTest, UnitAndMortarLines) {
  O o = Plain_Options();
  o.masonry_unit_kind = 1;
  o.masonry_unit_form = 2;
  // Strength class and mortar group are table indices too: class 5 prints as 12, and mortar groups
  // 5, 2 and 7 print as DM, IIa and LM36.
  o.strength_class = 5;
  o.mortar_group = 5;
  // The unit group belongs to the Eurocode text. With norm 9 the field is set but must not appear;
  // with norm 22 it follows the strength class.
  o.masonry_unit_group = 2;
  o.bonded_masonry = 1;
  // No catalogue unit: the mortar group by its name, "DM".
  EXPECT_EQ(Material(o, 9),
            " Mauerwerk aus Kalksandstein (Vollstein), Verbandsmwk.\n"
            " Steinfestigkeitsklasse 12\n"
            " Mörtelgruppe DM (Stoßfugen vermörtelt)\n");
  EXPECT_EQ(Material(o, 22),
            " Mauerwerk aus Kalksandstein (Vollstein), Verbandsmwk.\n"
            " Steinfestigkeitsklasse 12, Mauersteingruppe 2\n"
            " Mörtelgruppe DM (Stoßfugen vermörtelt)\n");

  // A catalogue unit that is not approved: thin-bed mortar without a group,
  // and no strength values at all.
  o.masonry_unit_kind = 0;
  // Plain_Options marks "no catalogue unit" with -1; an index from the catalogue switches to the
  // short form, with the unit's name, its form and SFK on one line and the long name below.
  // mortar_group is still 5, but now prints as thin-bed mortar without "DM".
  o.catalogue_unit = 1;
  o.masonry_unit_form = 1;
  // Set although the next three texts contain no strength: it proves that an unapproved catalogue
  // unit suppresses the value. The same 7.0 appears as soon as unit 19 is chosen.
  o.f_k = 7.0;
  EXPECT_EQ(Material(o, 22),
            " HLz (Hochlochstein)  SFK 12  Gruppe 2  Verbandsmwk.\n"
            " ╬SHochlochziegel\n"
            " Dünnbettmörtel (Stoßfugen vermörtelt)\n");
  // Clearing this drops "Verbandsmwk.", while the change to norm 9 drops "Gruppe 2" from the same
  // line.
  o.bonded_masonry = 0;
  o.mortar_group = 2;
  EXPECT_EQ(Material(o, 9),
            " HLz (Hochlochstein)  SFK 12\n"
            " ╬SHochlochziegel\n"
            " Normalmauermörtel IIa (Stoßfugen vermörtelt)\n");
  o.mortar_group = 7;
  o.head_joints_unmortared = 1;
  Set_Application(94);
  // With a catalogue unit the density line closes the text, whereas with free values it opens it.
  // It depends on application 94, set just above.
  o.density_class = 3;
  EXPECT_EQ(Material(o, 9),
            " HLz (Hochlochstein)  SFK 12\n"
            " ╬SHochlochziegel\n"
            " Leichtmauermörtel LM36 (Stoßfugen unvermörtelt)\n"
            " Steinrohdichteklasse 0.7\n");

  // An approved unit: the approval line and the value block.
  Set_Application(100);
  // Density class 3 and mortar group 7 are still set. Application 100 hides the density, and for
  // an approved unit the mortar line shrinks to the state of the head joints.
  o.catalogue_unit = 19;
  o.head_joints_unmortared = 0;
  EXPECT_EQ(Material(o, 9),
            " Plan-T (Hochlochstein)  SFK 12\n"
            " ╬SPoroton-Planhochlochziegel-T\n"
            " Mauerwerk nach allg. bauaufsichtlicher Zulassung:\n"
            " Mauerwerksdruckfestigkeit f╬\\k╬r = 7.00 MN/m²\n"
            " Stoßfugen vermörtelt\n");
}

// Indices above and below the tables must give a placeholder and never read outside them, hence
// the mix of 9, -2, 40 and 12.
TEST_F(OptionsPrintTest, TextIndicesOutsideTheirTablesStayInside) {
  O o = Plain_Options();
  o.masonry_unit_kind = 9;
  o.masonry_unit_form = -2;
  o.strength_class = 40;
  o.mortar_group = 12;
  EXPECT_EQ(Material(o, 9),
            " Mauerwerk aus ?\?\? (?\?\?)\n"
            " Steinfestigkeitsklasse ???\n"
            " Mörtelgruppe ??? (Stoßfugen vermörtelt)\n");
  // An unknown catalogue unit has an empty short name, which leaves two blanks before the bracket,
  // while its long name becomes the placeholder. Mortar group 12 still falls under light mortar,
  // only its name is unknown.
  o.catalogue_unit = 99;
  EXPECT_EQ(Material(o, 9), "  (?\?\?)  SFK ???\n ╬S???\n Leichtmauermörtel ??? (Stoßfugen vermörtelt)\n");
}

TEST_F(OptionsPrintTest, SafetyFactors) {
  O o = Plain_Options();
  o.gamma_m = 1.5;
  o.zeta = 0.85;
  // choice 0, 1 and 2 name the normal, accidental and seismic situation; 3 prints the numbers
  // gamma_m and zeta. For k0 under DIN, 1.0 gives no line, 0 gives "nach Norm" and 1.25 is printed
  // as a value.
  struct Case {
    int norm_id, variant, choice;
    double k0;
    const char* text;
  } cases[] = {
      {9, 1, 0, 1.0,
       " Sicherheitsbeiwert └╬\\M0╬r für normale Einwirkungen\n"
       " Abminderungsbeiwert ┴ für normale Einwirkungen\n"},
      {9, 1, 1, 0.0,
       " Sicherheitsbeiwert └╬\\M0╬r für außergewöhnliche Einwirkungen\n"
       " Abminderungsbeiwert ┴ für außergewöhnliche Einwirkungen\n"
       " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r nach Norm\n"},
      {9, 1, 3, 1.25,
       " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = 1.50\n"
       " Abminderungsbeiwert ┴ = 0.85\n"
       " Erhöhungsfaktor bei kurzen Wänden k╬\\0╬r = 1.25\n"},
      // German annex: no short-wall line whatever k0 holds.
      {22, 1, 2, 0.0,
       " Sicherheitsbeiwert └╬\\M0╬r für Erdbeben- Einwirkungen\n"
       " Abminderungsbeiwert ┴ für Erdbeben- Einwirkungen\n"},
      {22, 1, 3, 1.25,
       " Sicherheitsbeiwert (Grundwert) └╬\\M0╬r = 1.50\n"
       " Abminderungsbeiwert ┴ = 0.85\n"},
      // General rules: one line, no reduction factor.
      {22, 0, 3, 1.25, " Sicherheitsbeiwert └╬\\M╬r = 1.50\n"},
      {22, 0, 1, 1.25, " Sicherheitsbeiwert └╬\\M╬r für außergewöhnliche Einwirkungen\n"},
  };
  // Every pass rewrites the variant, the choice and k0, so rows do not influence each other and
  // can be added in any order. The streamed values name the row that failed.
  for (const Case& c : cases) {
    Set_Variant(c.variant);
    o.safety_factor_choice = c.choice;
    o.k0 = c.k0;
    EXPECT_EQ(Factors(o, c.norm_id), c.text) << c.norm_id << " " << c.variant << " " << c.choice;
  }
}

TEST_F(OptionsPrintTest, UnitDimensionsByVariantApplicationAndElement) {
  const std::string dims =
      " Steinabmessungen:\n"
      "  Länge l╬\\St╬r = 498 mm\n"
      "  Höhe h╬\\St╬r = 248 mm\n"
      "  Überbindemaß ü╬\\St╬r = 100 mm\n";
  O o = Plain_Options();
  o.masonry_unit_length = 498;
  o.masonry_unit_height = 248;
  o.overlap = 100;
  // The rows spell out when the dimensions appear. Under DIN flexure brings them, except in
  // application 56. Under the German annex buckling brings them even in 56 and 94, but shear does
  // so for a wall in application 100 and not for a pillar or in 94.
  struct Case {
    int norm_id, app, element, flex, shear, buckling;
    bool shown;
  } cases[] = {
      {9, 100, 0, 1, 0, 0, true},   {9, 56, 0, 1, 0, 0, false},   {9, 100, 0, 0, 1, 1, false},
      {22, 56, 0, 1, 0, 0, false},  {22, 56, 0, 0, 0, 1, true},   {22, 100, 0, 0, 1, 0, true},
      {22, 94, 0, 0, 1, 0, false},  {22, 94, 0, 0, 0, 1, true},   {22, 100, 1, 0, 1, 0, false},
      {22, 100, 1, 1, 0, 0, true},
  };
  Set_Variant(1);
  for (const Case& c : cases) {
    Set_Application(c.app);
    o.check_flexural_tension = c.flex;
    o.check_shear = c.shear;
    o.check_buckling = c.buckling;
    const std::string text = Checks(o, c.norm_id, c.element);
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix: the
    // dimensions must come first, and lines of the other checks may follow.
    EXPECT_EQ(text.rfind(dims, 0) == 0, c.shown) << c.norm_id << " " << c.app << " " << c.element;
  }
  // Under the general rules the dimensions follow the DIN condition.
  Set_Variant(0);
  Set_Application(100);
  // Flexure off, shear and buckling on: the German annex would print the dimensions for this wall,
  // the DIN row with the same flags does not, and the general rules must agree with DIN.
  o.check_flexural_tension = 0;
  o.check_shear = 1;
  o.check_buckling = 1;
  EXPECT_EQ(Checks(o, 22).find("Steinabmessungen"), std::string::npos);
}

TEST_F(OptionsPrintTest, CheckGroups) {
  O o = Plain_Options();
  o.check_buckling = 1;
  o.oblique_bending = 1;
  o.buckling_value = 0.75;
  o.creep_coefficient = 1.5;
  o.limit_slenderness = 15;
  o.check_partial_area = 1;
  // Lengths of the plate are held in cm but printed in mixed units: 20 becomes 200.0 mm and 17.5
  // becomes 175.0 mm, the eccentricity stays 1.50 cm, and the edge distance 45 becomes 0.450 m.
  o.plate_length = 20;
  o.plate_width = 17.5;
  o.plate_eccentricity = 1.5;
  o.plate_edge_distance = 45;
  o.gable_wall = 1;
  o.pressure_factor = 1.5;
  o.check_shear = 1;
  o.ignore_fvk0_in_shear = 1;
  // A negative value is a marker and prints a sentence without a number. A positive one is a
  // coefficient, as the 0.5 in CheckSelectionTable shows.
  o.shear_wall_under_wind = -1;
  o.element_masonry = 1;
  o.check_basement_wall = 1;
  o.fill_height = 1.8;
  o.backfill_weight = 19;
  o.k_gh = 0.39;
  o.check_wind_minimum_load = 1;
  o.wind_load = 0.65;
  o.slab_bearing_depth = 17.5;
  Set_Variant(1);
  // Application 100 splits the f_vk0 sentence after "im".
  EXPECT_EQ(Checks(o, 22),
            " Steinabmessungen:\n"
            "  Länge l╬\\St╬r = 0 mm\n"
            "  Höhe h╬\\St╬r = 0 mm\n"
            "  Überbindemaß ü╬\\St╬r = 0 mm\n"
            " schiefe Biegung berücksichtigen\n"
            " Knicklänge h╬\\k╬r = 0.750╬/.╬rh╬\\w╬r\n"
            " Endkriechzahl ┌╬\\ý╬r = 1.500\n"
            " Grenzschlankheit ┼╬\\c╬r = 15\n"
            " Lagerplatte:\n"
            "  Länge l╬\\1╬r = 200.0 mm\n"
            "  Breite d╬\\1╬r = 175.0 mm\n"
            "  Ausmitte e╬\\1╬r = 1.50 cm\n"
            "  Abstand des Lagerplattenrands\n"
            "    vom Wandende a╬\\1╬r = 0.450 m\n"
            " Giebelwand mit ║ < 60°\n"
            " Pressungsfaktor ║ = 1.500\n"
            " Elementmauerwerk\n"
            " Haftscherfestigkeit f╬\\vk0╬r im\n"
            "  Schubnachweis nicht ansetzen\n"
            " Wandscheibe unter Windbelastung\n"
            " Anschüttunghöhe h╬\\A╬r = 1.800 m\n"
            " Anschüttwichte └╬\\A╬r = 19.0 kg/m╬/3╬r\n"
            " Erddruckbeiwert k╬\\gh╬r = 0.39\n"
            " Windeinwirkung q╬\\w,Ed╬r = 0.65 kN/m²\n"
            " Deckenauflagertiefe a = 17.5 cm\n");
  // Under DIN without flexure there are no unit dimensions.
  Set_Application(58);
  const std::string din = Checks(o, 9);
  // Oblique bending directly at the start, followed by the buckling length, proves in one search
  // that no dimension block precedes them.
  EXPECT_EQ(din.rfind(" schiefe Biegung berücksichtigen\n Knicklänge", 0), 0u) << din;
  EXPECT_NE(din.find(" Haftscherfestigkeit f╬\\vk0╬r im Schubnachweis nicht ansetzen\n"), std::string::npos);
  // These three fields are still set from above; DIN must leave them out even though their groups
  // are printed.
  EXPECT_EQ(din.find("Elementmauerwerk"), std::string::npos);
  EXPECT_EQ(din.find("Giebelwand"), std::string::npos);
  EXPECT_EQ(din.find("Erddruckbeiwert"), std::string::npos);

  // A pillar: no partial-area, basement or wind group, no shear-wall line.
  const std::string pillar = Checks(o, 9, 1);
  EXPECT_EQ(pillar.find("Lagerplatte"), std::string::npos);
  EXPECT_EQ(pillar.find("Wandscheibe"), std::string::npos);
  // The word stem covers the line of the fill height and that of the backfill weight at once.
  EXPECT_EQ(pillar.find("Anschütt"), std::string::npos);
  EXPECT_EQ(pillar.find("Windeinwirkung"), std::string::npos);

  // A buckling factor, and the slab line only without a given value.
  o.buckling_as_factor = 1;
  // The same 0.75 now stands for a dimensionless factor instead of a multiple of the wall height.
  EXPECT_NE(Checks(o, 9).find(" Knicklängenbeiwert ╗ = 0.750\n"), std::string::npos);
  // The slab sentence gives way to a buckling value, so the value has to be 0 before
  // slab_full_bearing can show. It takes the value's place, directly before the creep line.
  o.buckling_value = 0;
  o.slab_full_bearing = 1;
  EXPECT_NE(Checks(o, 9).find(" flächig aufgelagerte Massivdecke\n Endkriechzahl"), std::string::npos);
}

// In application 101 each group carries a heading, and the heading may appear only together with
// at least one line below it.
TEST_F(OptionsPrintTest, Application101Headings) {
  Set_Application(101);
  O o = Plain_Options();
  o.check_buckling = 1;
  // Nothing to say about buckling: neither heading nor line.
  EXPECT_EQ(Checks(o, 9), "");
  o.slab_full_bearing = 1;
  EXPECT_EQ(Checks(o, 9), " ╬HKnicknachweis:\n flächig aufgelagerte Massivdecke\n");
  // slab_full_bearing stays set; its sentence must vanish with the check it belongs to.
  o.check_buckling = 0;
  o.check_partial_area = 1;
  // The plate sizes are filled in but not expected: this application prints the pressure factor
  // alone, where application 100 lists the whole plate.
  o.plate_length = o.plate_width = 20;
  o.pressure_factor = 1.2;
  o.check_basement_wall = 1;
  o.backfill_weight = 18;
  o.check_wind_minimum_load = 1;
  o.wind_load = 0.5;
  // The shear check is on with both of its fields set, yet the text below has no shear group in
  // this application.
  o.check_shear = 1;
  o.ignore_fvk0_in_shear = 1;
  o.shear_wall_under_wind = -1;
  EXPECT_EQ(Checks(o, 9),
            " ╬HTeilflächenpressung:\n"
            " Pressungsfaktor ║ = 1.200\n"
            " ╬HGrenzlastnachweis:\n"
            " Anschüttwichte └╬\\A╬r = 18.0 kg/m╬/3╬r\n"
            " ╬HNachweis der Mindestauflast:\n"
            " Windeinwirkung q╬\\w,Ed╬r = 0.50 kN/m²\n");
}

TEST_F(OptionsPrintTest, CalculationControlOfApplication101) {
  Set_Application(101);
  O o = Plain_Options();
  o.check_compression = 1;
  // One such setting opens the group. Once it is open, the method for the node moments is printed
  // as well, and node_moments 0 means the more exact one.
  o.variable_always_unfavourable = 1;
  EXPECT_EQ(Checks(o, 9),
            " ╬HBerechnungssteuerung:\n"
            " Genauere Berechnung der Knotenmomente\n"
            " Bemessung: veränderliche Last stets belastend (└╬\\Q╬r > 0)\n");

  // The direction alone does not open the group.
  o.variable_always_unfavourable = 0;
  o.calculation_direction = 1;
  EXPECT_EQ(Checks(o, 9), "");

  // Direction 2 does get a line here, because the settings below open the group; on its own a
  // direction prints nothing.
  o.calculation_direction = 2;
  o.node_moments = 1;
  o.half_live_load_as_permanent = 1;
  o.permanent_always_unfavourable = 1;
  // The value says where the bearing is centred: 3 adds "(unten)", while 1 in the second record
  // prints the sentence without an addition.
  o.centre_slab_bearing = 3;
  o.no_vertical_slab_transfer = 1;
  o.hinged_slab_outside = 2;  // only with the more exact node moments
  o.keep_node_moments = 1;
  o.without_partial_factors = 1;
  o.partial_slab_bearing = 12;
  o.insulation_strip_eccentricity = 2;
  o.foot_eccentricity = -1.5;
  // A share is a fraction and is printed times 100, so -0.25 reads -25%. The wind restraint below
  // is already in percent, and its 50 alone prints both ends, the untouched top as 0%.
  o.head_load_share_at_foot = -0.25;
  o.wind_restraint_bottom = 50;
  EXPECT_EQ(Checks(o, 9),
            " ╬HBerechnungssteuerung:\n"
            " Berechnung nur parallel zur Wandebene\n"
            " Vereinfachte Berechnung der Knotenmomente (5%-Regel)\n"
            " Wand-Decken-Knoten: halbe Nutzlast wie ständige Last\n"
            " Wand-Decken-Knoten: ständige Last stets belastend (└╬\\G,inf╬r= └╬\\G,sup╬r)\n"
            " Wand-Decken-Knoten: zentrierte Deckenauflagerung (unten)\n"
            " Wand-Decken-Knoten: kein vertikaler Abtrag der Deckenlasten\n"
            " Wand-Decken-Knoten: Knotenmomente nicht reduzieren\n"
            " Einwirkungskombinationen ohne Teilsicherheitsbeiwerte\n"
            " Deckenplatten mit a = 12.0 cm nur teilweise aufgelagert\n"
            " Außenwand: Dämmstreifen wandinnenseitig mit e╬\\d╬r = 2.0 cm\n"
            " Wandfuß um e╬\\f╬r = -1.5 cm exzentrisch gelagert\n"
            " Wandkopflasten: Exzentrische Lasten wirken zu -25% auch am Wandfuß\n"
            " Windlastumlagerung w╬\\y╬r: Einspannung oben 0%, unten 50%\n");

  // A hinged slab opens the group through the node block.
  O h = Plain_Options();
  // A fresh record, because the one above uses the simplified node moments, which suppress the
  // hinged slabs. Here node_moments is 0, and the value 3 for hinged_slab_outside reads
  // "(rechts)".
  h.check_eccentricity_limit = 1;
  h.hinged_slab_outside = 3;
  h.foot_clamped = 1;
  h.centre_slab_bearing = 1;
  EXPECT_EQ(Checks(h, 9),
            " ╬HBerechnungssteuerung:\n"
            " Genauere Berechnung der Knotenmomente\n"
            " Wand-Decken-Knoten: zentrierte Deckenauflagerung\n"
            " Wand-Decken-Knoten: außen gelenkig gelagerte Decken (rechts)\n"
            " Wand-Decken-Knoten: Wandfuß im Ergeschoss eingespannt\n");
  // Without compression, buckling or eccentricity limit the node lines go.
  h.check_eccentricity_limit = 0;
  EXPECT_EQ(Checks(h, 9), "");
}

// The same record is printed for both element types. DIN without flexure has no unit dimensions,
// so the wind sentence is the entire text for the wall.
TEST_F(OptionsPrintTest, ShearWallLineOnlyForWalls) {
  O o = Plain_Options();
  o.check_shear = 1;
  o.shear_wall_under_wind = -1;
  EXPECT_EQ(Checks(o, 9, 0), " Wandscheibe unter Windbelastung\n");
  EXPECT_EQ(Checks(o, 9, 1), "");
}

TEST_F(OptionsPrintTest, CheckSelectionTable) {
  O o = Plain_Options();
  // With checks_enabled at 0 not even the table frame is written. Compare the last call of this
  // test, where the checks are enabled and an empty frame remains.
  EXPECT_EQ(Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &o, 31); }), "");
  o.checks_enabled = 1;
  o.check_basement_wall = 1;
  o.check_wind_minimum_load = 1;
  Set_Variant(0);
  EXPECT_EQ(Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &o, 42); }),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " Nachweis der Grenzlast für Kellerwände\n"
            " Voraussetzungen: lichte Höhe der Kellerwand h ¾ 2.60 m, Wanddicke d ‗ 20 cm, Anschütthöhe h╬\\c╬r ¾ h\n"
            "                  Kellerdecke wirkt als Scheibe und kann die Erddruckkräfte aufnehmen\n"
            "                  charakteristische Verkehrslast auf Geländeoberfläche q╬\\A╬r ¾ 5 kN/m╬/2╬r, keine Böschung\n"
            "                  keine Einzellast ‗ 15 kN im Abstand ¾ 1.5 m zur Wand, kein hydrostatischer Druck\n"
            " Nachweis der Mindestauflast für windbeanspruchte Außenwände\n"
            " Voraussetzungen: Die Bedingungen nach DIN EN 1996-3, 4.2 müssen eingehalten sein.\n"
            "#END_OF_TEXT\n");
  Set_Variant(1);
  // The annex changes the conditions: 24 cm instead of 20 cm, a fill up to 1.15 h instead of h,
  // and no sentence about single loads.
  const std::string german = Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &o, 42); });
  EXPECT_NE(german.find("Wanddicke d ‗ 24 cm, Anschütthöhe h╬\\c╬r ¾ 1.15╬/.╬rh\n"), std::string::npos);
  EXPECT_EQ(german.find("keine Einzellast"), std::string::npos);
  // The German variant is still active, but the DIN text must ignore it: the wall limit is 24 cm,
  // the fill limit stays at h, and the standard named is another one.
  const std::string din = Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &o, 32); });
  EXPECT_NE(din.find("d ‗ 24 cm, Anschütthöhe h╬\\c╬r ¾ h\n"), std::string::npos);
  EXPECT_NE(din.find("nach DIN 1053-100, 8.1 müssen"), std::string::npos);

  O c = Plain_Options();
  c.checks_enabled = 1;
  c.check_compression = c.check_accidental = c.check_buckling = c.check_shear = c.check_flexural_tension = 1;
  c.k0 = 1.25;
  c.element_masonry = 1;
  c.masonry_unit_length = 998;
  c.masonry_unit_height = 498;
  // The ratio line divides the overlap by the unit height: 200 / 498 = 0.402, printed as 0.40.
  c.overlap = 200;
  c.shear_wall_under_wind = 0.5;
  c.shear_distribution_factor = 1.5;
  c.variable_always_unfavourable = 1;
  EXPECT_EQ(Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &c, 41); }),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " Nachweis für zentrische und exzentrische Druckbeanspruchung\n"
            " Nachweis einer ungewollten horizontalen Einwirkung\n"
            " Nachweis der Knicksicherheit\n"
            " Nachweis für Schubbeanspruchung\n"
            " Nachweis für Biegezugbeanspruchung\n"
            " kurze Wand mit k╬\\0╬r = 1.25  (└╬\\M╬r = k╬\\0╬r╬/.╬r└╬\\M0╬r)\n"
            " Elementmauerwerk, Steinabmessungen: Länge l╬\\St╬r = 998 mm, Höhe h╬\\St╬r = 498 mm\n"
            " bezogener Schubtragfähigkeitsbeiwert ║╬\\s╬r/d = 0.50\n"
            " Faktor zur Verteilung der Schubspannungen c = 1.50\n"
            " Verhältnis Überbindemaß zu Steinhöhe ü╬\\St╬r/h╬\\St╬r = 0.40\n"
            " Veränderliche Last stets belastend wirkend ansetzen\n"
            "#END_OF_TEXT\n");
  // The record has five checks on, but none of them belongs to this id, so the frame stays empty.
  EXPECT_EQ(Capture([&](std::FILE* f) { Print_Masonry_Check_Selection(f, nullptr, &c, 35); }),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");
}

TEST_F(OptionsPrintTest, GammaMTable) {
  // The arguments go to the columns in this order: permanent and variable, accidental, seismic.
  EXPECT_EQ(Capture([](std::FILE* f) { Print_Masonry_Gamma_M_Table(f, 1.5, 1.3, 1.0); }),
            "#SHOWTABLE\n"
            " 1 0 2\n"
            " Materialsicherheitsbeiwerte für Mauerwerk\n"
            " \n"
            " ╬HErläuterungen╬r: └╬\\M╬r: Sicherheitsbeiwert für Mauerwerk\n"
            " 2 0 -1 -1 2 0 0 0 0 0 0 0 1\n"
            " 20.5 36.5\n"
            " ständig+veränderlich außergewöhnlich    Erdbeben   \n"
            "          └╬\\M╬r               └╬\\M╬r               └╬\\M╬r      \n"
            "         1.50             1.30             1.00     \n"
            "#END_OF_TEXT\n");
}

TEST_F(OptionsPrintTest, NullArgumentsWriteNothing) {
  O o = Plain_Options();
  EXPECT_EQ(Capture([](std::FILE* f) { Print_Masonry_Material(f, nullptr, 9); }), "");
  EXPECT_EQ(Capture([](std::FILE* f) { Print_Masonry_Safety_Factors(f, nullptr, 9); }), "");
  EXPECT_EQ(Capture([](std::FILE* f) { Print_Masonry_Check_Options(f, nullptr, 9, 0); }), "");
  // Without a stream there is no text to capture, so the return value 0 is checked instead.
  EXPECT_EQ(Print_Masonry_Material(nullptr, &o, 9), 0);
}

}  // namespace
