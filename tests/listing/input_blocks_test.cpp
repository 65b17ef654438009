/*
 * Compares the input part of a listing (dimensions, check-related data, material and design
 * values) with expected text. Each test sets fields of the model `m` and its options `o`, has a
 * print function write into a captured stream, and then compares the whole string or searches it
 * for a fragment. Whole comparisons are exact, so blanks, column widths and the order of the
 * #-commands all count. Within a test the steps build on each other: a field set for one
 * expectation stays set for the next unless it is reset, so moving a step can change later
 * results. Separate tests share nothing, since gtest builds a new fixture for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/listing_input.h"
#include "listing_test_util.h"
#include "model/model_100.h"

namespace {

// Both helpers print the model as it stands at the moment of the call and return the text, so a
// test can change one field and call again to see its effect.
struct InputBlocksTest : Model_Fixture {
  std::string Dimensions() { return Capture([&](std::FILE* f) { Print_Wall_Dimensions(f, &m); }); }
  std::string Design_Values() { return Capture([&](std::FILE* f) { Print_Design_Values(f, &m); }); }
};

TEST_F(InputBlocksTest, DimensionsOfWallAndPillar) {
  m.print_control.wall_dimensions = 1;
  m.support = 1;
  m.height = 2.75;
  m.length = 1.2;
  m.thickness = 24;
  EXPECT_EQ(Dimensions(),
            " ╬HAbmessungen:\n"
            " zweiseitig gehaltene Wand\n"
            " Länge l╬\\w╬r = 1.200 m\n"
            " Höhe  h╬\\w╬r = 2.750 m\n"
            " Dicke d╬\\w╬r = 24.0 cm\n");
  m.element_type = 1;
  // A pillar gives its width in centimetres while a wall gives its length in metres: 0.365 m
  // appears as 36.5 cm. The height also moves to the front.
  m.length = 0.365;
  EXPECT_EQ(Dimensions(),
            " ╬HAbmessungen:\n"
            " zweiseitig gelagerter Pfeiler\n"
            " Höhe   h╬\\w╬r = 2.750 m\n"
            " Breite l╬\\w╬r = 36.5 cm\n"
            " Dicke  d╬\\w╬r = 24.0 cm\n");
}

TEST_F(InputBlocksTest, SupportTextsAreBounded) {
  // A pillar held on three or four sides is designed as held on two.
  EXPECT_STREQ(Support_Text(1, 0), "freistehender");
  // The first argument is 1 for a pillar and 0 for a wall, which also decides the German ending
  // (freistehender Pfeiler, freistehende Wand). Kinds of support outside the range fall to the
  // nearest end: for a wall 9 reads as held on four sides and -1 as free-standing.
  EXPECT_STREQ(Support_Text(1, 1), "zweiseitig gelagerter");
  EXPECT_STREQ(Support_Text(1, 2), "zweiseitig gelagerter");
  EXPECT_STREQ(Support_Text(1, 3), "zweiseitig gelagerter");
  EXPECT_STREQ(Support_Text(1, 77), "zweiseitig gelagerter");
  EXPECT_STREQ(Support_Text(1, -4), "freistehender");
  EXPECT_STREQ(Support_Text(0, 2), "dreiseitig gehaltene");
  EXPECT_STREQ(Support_Text(0, 3), "vierseitig gehaltene");
  EXPECT_STREQ(Support_Text(0, 9), "vierseitig gehaltene");
  EXPECT_STREQ(Support_Text(0, -1), "freistehende");
}

TEST_F(InputBlocksTest, CheckRelatedDataOnlyWhenThereIsSomethingToSay) {
  m.print_control.check_parameters = 1;
  m.standard = 0;
  o->check_shear = 1;
  o->ignore_fvk0_in_shear = 0;
  o->shear_wall_under_wind = 0;
  // An active check alone is not enough. With both shear options at 0 there is nothing to report,
  // and the heading must be left out as well.
  EXPECT_EQ(Dimensions(), "");
  o->ignore_fvk0_in_shear = 1;
  EXPECT_EQ(Dimensions(),
            "\n"
            " ╬HNachweisbezogene Daten:\n"
            " Haftscherfestigkeit f╬\\vk0╬r im\n"
            "  Schubnachweis nicht ansetzen\n");
  // Under the German annex the shear check of a wall always has data (the
  // unit dimensions), that of a pillar does not.
  o->ignore_fvk0_in_shear = 0;
  m.standard = 1;
  // Variant 1 selects the German annex and variant 0 the general rules. It matters here because
  // the standard was set to 1 just before.
  Set_Variant(1);
  EXPECT_NE(Dimensions().find(" Steinabmessungen:\n"), std::string::npos);
  m.element_type = 1;
  EXPECT_EQ(Dimensions(), "");
  // A pillar has no partial-area check, so its plate says nothing.
  m.element_type = 1;
  o->check_partial_area = 1;
  o->plate_length = o->plate_width = 20;
  EXPECT_EQ(Dimensions(), "");
  m.element_type = 0;
  m.standard = 0;
  o->check_shear = 0;
  // The same plate data that a pillar leaves out appears once the element is a wall again. Shear
  // is switched off first, so the partial-area check alone has to bring up the block.
  EXPECT_NE(Dimensions().find(" Lagerplatte:\n"), std::string::npos);
  // The model's own options keep their switches.
  m.element_type = 1;
  // Called only for its side effect, the text is dropped. Printing a pillar leaves the
  // partial-area check out of account, and this must not clear the switch in the caller's options.
  Dimensions();
  EXPECT_EQ(o->check_partial_area, 1);
}

TEST_F(InputBlocksTest, CentredSlabBearingIsNoFullBearing) {
  m.print_control.check_parameters = 1;
  o->check_buckling = 1;
  o->buckling_value = 0;
  o->creep_coefficient = 0.5;
  o->limit_slenderness = 20;
  o->slab_full_bearing = 1;
  EXPECT_NE(Dimensions().find(" flächig aufgelagerte Massivdecke\n"), std::string::npos);
  // Centring the slab bearing overrides the full bearing in the printed text only; the option
  // itself stays at 1, as the last expectation shows.
  o->centre_slab_bearing = 2;
  EXPECT_EQ(Dimensions().find("flächig"), std::string::npos);
  EXPECT_EQ(o->slab_full_bearing, 1);  // the user's choice is kept
}

TEST_F(InputBlocksTest, MaterialData) {
  o->free_parameters = 0;
  o->catalogue_unit = -1;
  o->masonry_unit_kind = 0;
  o->masonry_unit_form = 1;
  // Class and mortar group are list indices, not the printed values: index 3 prints as strength
  // class 8 and mortar group 2 as IIa.
  o->strength_class = 3;
  o->mortar_group = 2;
  o->bonded_masonry = 0;
  o->head_joints_unmortared = 0;
  o->safety_factor_choice = 0;
  o->k0 = 1.0;
  m.standard = 0;
  EXPECT_EQ(Capture([&](std::FILE* f) { Print_Material_Data(f, &m); }),
            " ╬HMaterialdaten:\n"
            " Mauerwerk aus Mauerziegel (Hochlochstein)\n"
            " Steinfestigkeitsklasse 8\n"
            " Mörtelgruppe IIa (Stoßfugen vermörtelt)\n"
            "\n"
            " Sicherheitsbeiwert └╬\\M0╬r für normale Einwirkungen\n"
            " Abminderungsbeiwert ┴ für normale Einwirkungen\n");
}

TEST_F(InputBlocksTest, ValuePairs) {
  // Dashes appear only when both values are practically zero, as 0 and 0.0009 are. One real value
  // is enough to print both, so 0 beside 1.5 is written as 0.00. Either form fills two fields of 8
  // characters, which keeps the table columns aligned.
  EXPECT_STREQ(Format_Value_Pair(0, 0.0009), "    ---     --- ");
  EXPECT_STREQ(Format_Value_Pair(0, 1.5), "    0.00    1.50");
  EXPECT_STREQ(Format_Value_Pair(-12.345, 1234.5), "  -12.35 1234.50");
  // A value wider than its field is written whole.
  EXPECT_STREQ(Format_Value_Pair(1e12, -1e15), "1000000000000.00-1000000000000000.00");
  // The largest magnitudes guard against a text buffer that is too short. With two decimals
  // 1.7e308 takes 312 characters, so the pair needs 2 * 312 + 1 = 625, the extra one being the
  // minus sign.
  const std::string huge(Format_Value_Pair(-1.7e308, 1.7e308));
  EXPECT_EQ(huge.size(), 2 * std::string(Capture([](std::FILE* f) { std::fprintf(f, "%.2f", 1.7e308); })).size() + 1);
  // The ten latest texts stay valid.
  const char* first = Format_Value_Pair(1, 2);
  for (int i = 0; i < 9; ++i) Format_Value_Pair(i, i);
  EXPECT_STREQ(first, "    1.00    2.00");
  // The eleventh call since `first` was taken reuses its storage, so the pointer now shows another
  // text. Code that keeps a result beyond ten calls must copy it.
  Format_Value_Pair(5, 5);
  EXPECT_STRNE(first, "    1.00    2.00");
}

// A framed DIN wall with every table of the block: the complete text.
TEST_F(InputBlocksTest, FramedDesignValuesOfADinWall) {
  m.standard = 0;
  m.print_control.with_information = 1;
  o->check_compression = 1;
  o->check_eccentricity_limit = 1;
  o->check_partial_area = 1;
  o->check_flexural_tension = 1;
  m.uls_count = 2;
  // After the list and the index come the position and then n, m_p, v_p, m_s and v_s. Position 1
  // prints as "oben", 2 as "unten" and 3 as "mittig"; 0 leaves the column blank. The zero in-plane
  // pair of this point gives dashes.
  Point(m.uls_points, 0, 1, -120.5, 0, 0, 3.2, 0);
  Point(m.uls_points, 1, 9, -130.25, 12.5, 4.0, 0, 1.5);  // unknown position: not given
  m.sls_rare_count = 1;
  Point(m.sls_rare_points, 0, 2, -90, 1.0, 0, 2.5, 0);
  m.sls_frequent_count = 1;  // not used under DIN without the edge strain
  Point(m.sls_frequent_points, 0, 3, -80, 1.0, 0, 0, 0);
  m.bearing_plate_load = 55;
  m.tension_force_z = 0.5;
  m.moment_z = -0.8;
  // A zero moment gets no line, so the further loads show only the tension force and m_zEd.
  m.moment_x = 0;
  // The block first closes the text table that is open and ends by opening a new one, so whatever
  // is printed next lands in a valid table. Flags set to 640 for a table return to 896 after it,
  // and the stored position 6 and the pushed margins are each taken back. A change to the frame
  // has to keep these pairs matched.
  EXPECT_EQ(Design_Values(),
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.6\n"
            "#OLI storeYPosition 6\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " ╬HBemessungsgrößen im Grenzzustand der Tragfähigkeit\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SETFLAGS\n640\n"
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 46.0\n"
            "          n╬\\Ed╬r     m╬\\Edp╬r    v╬\\Edp╬r    m╬\\Eds╬r    v╬\\Eds╬r  Nachw-\n"
            "          kN/m   kNm/m    kN/m   kNm/m    kN/m  ╬bpunkt\n"
            "   1   -120.50    ---     ---     3.20    0.00  oben  \n"
            "   2   -130.25   12.50    4.00    0.00    1.50        \n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 1\n"
            "  p: Biegung in Wandebene (Scheibenwirkung),  s: Biegung senkrecht zur Wand (Plattenwirkung)\n"
            "0 0 -1 -1\n"
            "#END_OF_TEXT\n"
            "#SETFLAGS\n896\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " ╬HBemessungsgrößen im Grenzzustand der Gebrauchstauglichkeit╬r\n"
            " ╬Sfür die seltene (charakteristische) Bemessungssituation\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SETFLAGS\n640\n"
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 30.\n"
            "          n╬\\k╬r      m╬\\kp╬r     m╬\\ks╬r   Nachw-\n"
            "          kN/m   kNm/m   kNm/m  ╬bpunkt\n"
            "   1    -90.00    1.00    2.50  unten \n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 1\n"
            "  p: Biegung in Wandebene (Scheibenwirkung),  s: Biegung senkrecht zur Wand (Plattenwirkung)\n"
            "0 0 -1 -1\n"
            "#END_OF_TEXT\n"
            "#SETFLAGS\n896\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " ╬HBemessungslast im Grenzzustand der Tragfähigkeit\n"
            " Einzellast auf der Lagerplatte  F╬\\1d╬r = 55.00 kN\n"
            " Zugnormalkraft (Bruchebene senkrecht zur Lagerfuge)  n╬\\zEd╬r = 0.50 kN/m\n"
            " Biegemoment (Bruchebene senkrecht zur Lagerfuge)  m╬\\zEd╬r = -0.80 kNm/m\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            "#END_OF_TEXT\n"
            "#OLI restoreYPosition 6\n"
            "#OLI pushMargins\n"
            "#OLI setMarginsCM 1 11.5 0.0\n"
            "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 6.0 0.0 3.5\n"
            "27 0.0 3.5 %FONT%\\klw_100_lst.ocm\n"
            "-1\n"
            "#OLI popMargins 0\n"
            "#OLI setYPositionCM 4 0.0\n"
            "#OLI setYPositionCM 1 -0.6\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

TEST_F(InputBlocksTest, PillarTotalsLegendAndFrequentList) {
  m.element_type = 1;
  m.standard = 0;
  m.print_control.with_information = 1;
  o->check_buckling = 1;
  o->check_edge_strain = 1;  // off for a pillar: no serviceability list
  o->edge_strain_combination = 1;
  o->check_flexural_tension = 1;  // off for a pillar: no further loads
  m.tension_force_z = 3;
  m.uls_count = 1;
  // A pillar's loads are totals without loads_as_resultants being set, hence the capital N, M and
  // V and the units kN and kNm.
  Point(m.uls_points, 0, 3, -300, 2, 1, 4, 0.5);
  m.sls_frequent_count = 1;
  Point(m.sls_frequent_points, 0, 0, -200, 1, 0, 0, 0);
  const std::string text = Design_Values();
  EXPECT_NE(text.find("          N╬\\Ed╬r     M╬\\Edp╬r    V╬\\Edp╬r    M╬\\Eds╬r    V╬\\Eds╬r  Nachw-\n"
                      "          kN      kNm     kN      kNm     kN    ╬bpunkt\n"
                      "   1   -300.00    2.00    1.00    4.00    0.50  mittig\n"),
            std::string::npos);
  // The pillar's legend leaves an empty line before its column line.
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 1\n  p: Biegung um die z-Achse,  s: Biegung um die y-Achse\n\n0 0 -1 -1\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Gebrauchstauglichkeit"), std::string::npos);
  EXPECT_EQ(text.find("Bemessungslast"), std::string::npos);

  // A wall with the frequent edge strain and no eccentricity limit, unframed:
  // heading and combination on one line, the frequent table alone.
  m.element_type = 0;
  m.print_control.with_information = 0;
  // With these two checks off, the ultimate-limit-state table and the further loads disappear
  // although their values are still in the model. The edge strain, left on from above, now counts
  // because the element is a wall.
  o->check_buckling = 0;
  o->check_flexural_tension = 0;
  // A wall needs this switch to print totals; without it the columns are per metre, as in the
  // framed DIN wall.
  m.loads_as_resultants = 1;
  EXPECT_EQ(Design_Values(),
            " ╬HBemessungsgrößen im Grenzzustand der Gebrauchstauglichkeit╬r ╬Sfür die häufige Bemessungssituation\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SETFLAGS\n640\n"
            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 22.\n"
            "          N╬\\Ed╬r     M╬\\Edp╬r  Nachw-\n"
            "          kN      kNm   ╬bpunkt\n"
            "   1   -200.00    1.00        \n"
            "#END_OF_TEXT\n"
            "#SETFLAGS\n896\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // Any other combination value shows no list.
  o->edge_strain_combination = 4;
  EXPECT_EQ(Design_Values(), "");
}

TEST_F(InputBlocksTest, WhichListsAndLoads) {
  m.sls_rare_count = 1;
  Point(m.sls_rare_points, 0, 0, -90, 0, 0, 1, 0);
  m.sls_frequent_count = 1;
  Point(m.sls_frequent_points, 0, 0, -80, 1, 0, 0, 0);
  o->check_eccentricity_limit = 1;
  // The German annex adds the frequent list to the rare one.
  m.standard = 1;
  Set_Variant(1);
  std::string text = Design_Values();
  EXPECT_NE(text.find("seltene"), std::string::npos);
  EXPECT_NE(text.find("häufige"), std::string::npos);
  // The general rules have no serviceability check here at all.
  Set_Variant(0);
  EXPECT_EQ(Design_Values(), "");
  // An empty ultimate-limit-state list gives no table and no heading.
  o->check_compression = 1;
  // uls_count is still 0 here, so the compression check has no point to show.
  EXPECT_EQ(Design_Values(), "");
  // Partial-area pressure alone: no design-value table, the plate load only.
  o->check_compression = 0;
  o->check_partial_area = 1;
  m.uls_count = 1;
  Point(m.uls_points, 0, 0, -100, 0, 0, 0, 0);
  m.bearing_plate_load = 12.5;
  m.tension_force_z = 2;
  // The tension force of 2 is set but not printed, because it belongs to the flexural tension
  // check, which is off.
  EXPECT_EQ(Design_Values(),
            " ╬HBemessungslast im Grenzzustand der Tragfähigkeit\n"
            " Einzellast auf der Lagerplatte  F╬\\1d╬r = 12.50 kN\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  // The Eurocode has no tension force line, only the moments.
  o->check_partial_area = 0;
  o->check_flexural_tension = 1;
  m.moment_x = 0.4;
  // The plate load of 12.5 and the one design point are still in the model. Neither is printed:
  // the partial-area check is off, and flexural tension alone asks for no design-value table here.
  EXPECT_EQ(Design_Values(),
            " ╬HBemessungslast im Grenzzustand der Tragfähigkeit\n"
            " Biegemoment (Bruchebene parallel zur Lagerfuge)  m╬\\xEd╬r = 0.40 kNm/m\n"
            "#END_OF_TEXT\n"
            "#OLI setYPositionCM 1 -0.5\n"
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

TEST_F(InputBlocksTest, PointLoopsStopAtTheListSize) {
  o->check_compression = 1;
  m.uls_count = 250;  // only a damaged model can hold this; the list has 100
  // Fills just the real array; only the count claims more. The printer has to limit the count
  // itself, or it would read past the end of the list.
  for (int i = 0; i < kMaxDesignPoints; ++i) Point(m.uls_points, i, 0, -1, 0, 0, 0, 0);
  const std::string text = Design_Values();
  // Rows are numbered from 1, so the last element, index 99, is row 100 and a row 101 would mean
  // that the limit failed.
  EXPECT_NE(text.find("\n 100     -1.00"), std::string::npos);
  EXPECT_EQ(text.find("\n 101 "), std::string::npos);
}

}  // namespace
