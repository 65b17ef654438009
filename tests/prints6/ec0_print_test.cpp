// The EN 1990 load-factor print-out: the building and bridge groups, their
// side-by-side tables and the heading that only a filter brings.
#include "nad_pages/ec0_print.h"
#include "prints_test_util.h"

namespace {

std::string Printed() { return Capture([](std::FILE* f) { Print_EC0_Parameters(f); }); }

const char* const building_title = " Lastfaktoren (Hochbau) des nationalen Anhangs";
const char* const bridge_title = " Lastfaktoren (Brückenbau) des nationalen Anhangs";
const char* const annex_heading = " Nationale Anhänge zu den Eurocodes";

// Body lines of the table that starts at the first line equal to heading.
std::vector<std::string> Table_Rows(const std::string& text, const std::string& heading, std::size_t from = 0) {
  std::vector<std::string> rows;
  std::vector<std::string> lines = Lines_Of(text);
  std::size_t i = from;
  while (i < lines.size() && lines[i] != heading) ++i;
  while (i < lines.size() && lines[i].rfind(" Einwirkung", 0) != 0) ++i;
  for (++i; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) rows.push_back(lines[i]);
  return rows;
}

}  // namespace

TEST_F(Print_Test, EC0WithoutFilterPrintsBothGroups) {
  const std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, building_title));
  EXPECT_TRUE(Has_Line(printed, bridge_title));
  EXPECT_FALSE(Has_Line(printed, annex_heading));
  for (const char* line :
       {" ╬HTeilsicherheitsfaktoren für Einwirkungen", "  der ständigen und vorübergehenden Bemessungssituation",
        "  der Gebrauchstauglichkeits- und Ermüdungsnachweise",
        " Einwirkungsart                     └╬\\Fsup╬r └╬\\Finf╬r",
        " ständige Lasten                    1.35  1.00",
        " Einwirkungsart                         └╬\\Fsup╬r └╬\\Finf╬r",
        " ╬HKombinationsbeiwerte",
        " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation",
        " Einwirkung                     Kategorie   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r ",
        " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30",
        " Lagerräume                         E      1.00  0.90  0.80  0.80",
        " Schnee/Eis bis 1000 m ü.NN                0.50  0.20  0.00  0.50",
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen",
        " ╬HKombinationsbeiwerte Straßenbrücken", " ╬HKombinationsbeiwerte Fußgängerbrücken",
        " Einwirkung                          ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r ",
        " gr1a Doppelachse                   0.75  0.75  0.00",
        " gr1╬\\ ╬r                               0.40  0.40  0.00",
        " LM 71                               0.80   a    0.00",
        " Horizontaler Erddruck infolge       0.80   a    0.00",
        " Überschreitung der Verkehrslasten ", " Instandhaltung für Dienstgehwege  ",
        " F╬\\W╬/**   ╬r                             1.00  0.00  0.00",
        " Q╬\\Sn,k╬r (Bauausführung)               0.80  0.00  0.00",
        " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird", "    0.70 wenn 2 Gleise gleichzeitg belastet werden",
        "    0.60 wenn 3 oder mehrere Gleise gleichzeitig", "    belastet werden"})
    EXPECT_TRUE(Has_Line(printed, line)) << line;
  // The escaped labels keep the columns: ψ0 of a rail row at place 38.
  EXPECT_EQ(Drawn_Position(" F╬\\W╬/**   ╬r                             1.00", "1.00"), 38);
  EXPECT_EQ(Drawn_Position(" HSLM                                1.00", "1.00"), 38);
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC0TablesHoldTheirActions) {
  const std::string printed = Printed();
  std::vector<std::string> lines = Lines_Of(printed);
  // Building: persistent 5, accidental 6, seismic 6 (with "Erdbeben"), serviceability 5.
  const char* const situations[4] = {"  der ständigen und vorübergehenden Bemessungssituation",
                                     "  der außergewöhnlichen Bemessungssituation", "  der Erdbebenbemessungssituation",
                                     "  der Gebrauchstauglichkeits- und Ermüdungsnachweise"};
  const std::size_t building_counts[4] = {5, 6, 6, 5};
  for (int s = 0; s < 4; ++s) EXPECT_EQ(Table_Rows(printed, situations[s]).size(), building_counts[s]) << s;
  EXPECT_EQ(Table_Rows(printed, situations[2]).back(), " Erdbeben                           1.00  1.00");
  // Bridges: eleven actions and "Temperatur" in each situation.
  std::size_t bridge_start = 0;
  while (lines[bridge_start] != bridge_title) ++bridge_start;
  for (int s = 0; s < 4; ++s) {
    std::vector<std::string> rows = Table_Rows(printed, situations[s], bridge_start);
    ASSERT_EQ(rows.size(), 12u) << s;
    EXPECT_EQ(rows.back().rfind(" Temperatur ", 0), 0u) << s;
  }
  // Two by two side by side: left, restore and shift right, back below both.
  const std::string right = "#END_OF_TEXT\n#OLI restoreYPosition 4\n#OLI setMarginsCM 65537 9.5 0.0\n";
  const std::string left = "#END_OF_TEXT\n#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 1 0.0 0.0\n";
  EXPECT_NE(printed.find(right), std::string::npos);
  EXPECT_NE(printed.find(left + "#OLI reserveSpaceCM 5.0\n#OLI storeYPosition 4\n"), std::string::npos);
  EXPECT_NE(printed.find("#END_OF_TEXT\n#OLI restoreYPosition 4\n#OLI setMarginsCM 65537 9.0 0.0\n"), std::string::npos);
}

TEST_F(Print_Test, EC0GroupsByRuleStrings) {
  With_Application(7, Rules_For(0, "10"));
  std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, building_title));
  EXPECT_FALSE(Has_Line(printed, bridge_title));
  EXPECT_EQ(printed.substr(printed.size() - 33), "#END_OF_TEXT\n#OLI resetMaxMargin\n");
  EXPECT_EQ(Viewer_Warnings(printed), "");

  // A filter is set: the bridge group opens with the heading of the annexes.
  With_Application(7, Rules_For(0, "01"));
  printed = Printed();
  EXPECT_FALSE(Has_Line(printed, building_title));
  EXPECT_TRUE(Has_Line(printed, bridge_title));
  EXPECT_EQ(printed.rfind("#SETFLAGS\n896\n#OLI reserveSpaceCM 6.0\n#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den "
                          "Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n",
                          0),
            0u);
  EXPECT_EQ(Viewer_Warnings(printed), "");

  With_Application(7, Rules_For(0, "00"));
  EXPECT_EQ(Printed(), "");
  EXPECT_EQ(Print_EC0_Parameters(nullptr), 0);
}
