// The EN 1990 load-factor print-out of the national-annex parameters.
//
// Each group writes its partial-factor tables two by two side by side: the
// left one after storing the position in slot 4, the right one after
// restoring it with the margin moved right.
#include "nad_pages/ec0_print.h"

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

const char* const ec0_building_actions[7] = {"ständige Lasten",
                                             "veränderliche Lasten",
                                             "Flüssigkeitsdruck/Maschinenlasten",
                                             "Zwang",
                                             "Vorspannung",
                                             "außergewöhnliche Einwirkungen",
                                             "Erdbeben"};
const char* const ec0_building_categories[12] = {
    "Wohn-, Büroräume",           "Versammlungs-, Verkaufsräume", "Lagerräume", "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",       "Dächer",                       "Schnee/Eis bis 1000 m ü.NN",
    "Schnee/Eis über 1000 m ü.NN", "Wind",                         "Temperatur",
    "Baugrundsetzungen",          "sonstige Einwirkungen"};
const char* const ec0_building_category_codes[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                     "",     "",     "",     "",     "",     ""};
const char* const ec0_bridge_actions[15] = {"ständige Lasten",
                                            "Vorspannung linear",
                                            "Vorspannung nichtlinear",
                                            "Vorspannung lokal",
                                            "Setzung linear",
                                            "Setzung nichtlinear",
                                            "Straßenverkehr",
                                            "Fußgängerverkehr",
                                            "Schienenverkehr Lastgruppe 11 bis 31",
                                            "Schienenverkehr Lastgr. 16, 17, SW/2",
                                            "veränderliche Lasten",
                                            "Bauausführung",
                                            "Temperatur",
                                            "außergwöhnliche Einwirkungen",
                                            "Erdbeben"};
const char* const ec0_road_rows[14] = {"gr1a Doppelachse",
                                       "gr1a Gleichmäßig verteilte Last",
                                       "gr1a Geh- und Radwegbelastung",
                                       "gr1b (Einzelachse)",
                                       "gr2 (Horizontalkräfte",
                                       "gr3 (Gehwegbelastung)",
                                       "gr4 (LM4 - Menschengedränge)",
                                       "gr5 (LM5 - Spezialfahrzeuge)",
                                       "Wind ständige Bemessungssituation",
                                       "Temperatur",
                                       "Baugrundsetzungen",
                                       "Temperaturlasten",
                                       "Schneelasten (Bauzeit)",
                                       "Lasten aus Bauausführung"};
const char* const ec0_footbridge_rows[7] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r",
                                            "T╬\\k╬r",   "Q╬\\Sn,k╬r", "Q╬\\c╬r"};
const char* const ec0_rail_rows[31] = {"LM 71",
                                       "SW/0",
                                       "SW/2",
                                       "Unbeladener Zug",
                                       "HSLM",
                                       "Seitenstoä",
                                       "Lasten auf Dienstwege",
                                       "Betriebslastenzug",
                                       "Horizontaler Erddruck infolge",
                                       "Aerodynamische Einwirkungen",
                                       "gr11 (LM 71 + SW/0)",
                                       "gr12 (LM 71 + SW/0)",
                                       "gr13 (Bremsen/Anfahren)",
                                       "gr14 (Zentrifugalkraft/Seitenstoß)",
                                       "gr15 (unbeladener Zug)",
                                       "gr16 (SW/2)",
                                       "gr17 (SW/2)",
                                       "gr21 (LM 71 +SW/0)",
                                       "gr22 (LM 71 +SW/0)",
                                       "gr23 (Bremsen/Anfahren)",
                                       "gr24 (Zentrifugalkraft/Seitenstoß)",
                                       "gr26 (SW/2)",
                                       "gr27 (SW/2)",
                                       "gr31 (LM 71 +SW/0)",
                                       "Aerodynamische Einwirkungen",
                                       "Allgemeine Lasten aus",
                                       "F╬\\wk╬r   ",
                                       "F╬\\W╬/**   ╬r",
                                       "T╬\\k╬r   ",
                                       "Q╬\\Sn,k╬r (Bauausführung)   ",
                                       "Q╬\\c╬r   "};

namespace {

// Second title line of the four partial-factor tables, by design situation.
const char* const situation_headings[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"};

// Layout of one group's partial-factor tables.
struct Gamma_Layout {
  const char* column_line;
  int label_width;
  float right_margin;  // shift of the right-hand tables
};

// One partial-factor table: heading, columns, header and the rows of the
// given actions of one design situation.
void write_gamma_table(std::FILE* out, const Gamma_Layout& layout, int situation, const double (*gamma)[2],
                       const char* const* labels, const int* actions, int action_count) {
  std::fputs("#SHOWTABLE\n0 1 1\n", out);
  std::fputs(situation_headings[situation], out);
  std::fputs(layout.column_line, out);
  std::fprintf(out, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", layout.label_width, "Einwirkungsart");
  for (int i = 0; i < action_count; ++i) {
    int a = actions[i];
    std::fprintf(out, " %-*s %5.2lf %5.2lf\n", layout.label_width, labels[a], gamma[a][0], gamma[a][1]);
  }
}

void to_right_column(std::FILE* out, const Gamma_Layout& layout) {
  std::fputs("#END_OF_TEXT\n", out);
  OLI_restoreYPosition(out, 4);
  OLI_setMarginsCM(out, 65537, layout.right_margin, 0.0f);
}

void to_left_column(std::FILE* out) {
  std::fputs("#END_OF_TEXT\n", out);
  OLI_setYPositionCM(out, 4, 0.0f);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
}

// The four partial-factor tables of a group, two rows of two.
void write_gamma_tables(std::FILE* out, const Gamma_Layout& layout, const double (*gamma)[2], int action_rows,
                        const char* const* labels, const int (*actions)[16], const int* counts) {
  for (int s = 0; s < 4; ++s) {
    if (s == 2) {
      OLI_reserveSpaceCM(out, 5.0f);
      OLI_storeYPosition(out, 4);
    }
    write_gamma_table(out, layout, s, gamma + s * action_rows, labels, actions[s], counts[s]);
    if (s % 2 == 0)
      to_right_column(out, layout);
    else
      to_left_column(out);
  }
}

void write_group_title(std::FILE* out, const char* title) {
  Write_NAD_Title_Table(out, title);
  OLI_setYPositionCM(out, 1, -0.5f);
  OLI_storeYPosition(out, 4);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
}

int write_buildings(std::FILE* out, const EC0_Parameters* p) {
  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  write_group_title(out, "Lastfaktoren (Hochbau) des nationalen Anhangs");

  const Gamma_Layout layout = {"1 0 -1 -1 2\n 34 40\n", 33, 9.5f};
  const int actions[4][16] = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
  const int counts[4] = {5, 6, 6, 5};
  write_gamma_tables(out, layout, &p->building_gamma[0][0], 7, ec0_building_actions, actions, counts);

  OLI_reserveSpaceCM(out, 8.0f);
  std::fputs("#SHOWTABLE\n0 1 1\n", out);
  std::fputs(" ╬HKombinationsbeiwerte\n", out);
  std::fputs(" Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n", out);
  std::fputs("1 0 -1 -1 4\n 30 41 47 53\n", out);
  std::fprintf(out, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
  for (int c = 0; c < 12; ++c) {
    const double* psi = p->building_psi[c];
    std::fprintf(out, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", ec0_building_categories[c],
                 ec0_building_category_codes[c], psi[0], psi[1], psi[2], psi[3]);
  }
  std::fputs("#END_OF_TEXT\n", out);

  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", out);
  std::fputs(" ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n",
             out);
  std::fputs("            sind nicht Teil der EN 1990 (Eurocode).\n", out);
  std::fputs("#END_OF_TEXT\n", out);
  return OLI_resetMaxMargin(out);
}

int write_bridges(std::FILE* out, const EC0_Parameters* p) {
  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  // The store's flag answers only after the application was asked for once.
  Get_Current_Application();
  if (nad_no_filter == 0) {
    std::fputs("#SHOWTABLE\n1 0 0\n", out);
    std::fputs(" Nationale Anhänge zu den Eurocodes\n", out);
    std::fputs("0 0 -1 -1\n", out);
    std::fputs("#END_OF_TEXT\n", out);
  }
  write_group_title(out, "Lastfaktoren (Brückenbau) des nationalen Anhangs");

  // Actions 0 to 10 and "Temperatur" (12) in every situation.
  const Gamma_Layout layout = {"1 0 -1 -1 2\n 38 44\n", 37, 9.0f};
  const int rows[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  int actions[4][16] = {};
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < 12; ++i) actions[s][i] = rows[i];
  const int counts[4] = {12, 12, 12, 12};
  write_gamma_tables(out, layout, &p->bridge_gamma[0][0], 15, ec0_bridge_actions, actions, counts);

  OLI_storeYPosition(out, 4);
  OLI_reserveSpaceCM(out, 11.0f);
  std::fputs("#SHOWTABLE\n0 1 0\n", out);
  std::fputs(" ╬HKombinationsbeiwerte Straßenbrücken\n", out);
  std::fputs("1 0 -1 -1 3\n 34 40 46\n", out);
  std::fprintf(out, " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung");
  for (int k = 0; k < 14; ++k)
    std::fprintf(out, " %-33s %5.2lf %5.2lf %5.2lf\n", ec0_road_rows[k], p->road_psi[k][0], p->road_psi[k][1],
                 p->road_psi[k][2]);
  std::fputs("#END_OF_TEXT\n", out);
  std::fputs("#SHOWTABLE\n0 1 0\n", out);
  std::fputs(" ╬HKombinationsbeiwerte Fußgängerbrücken\n", out);
  std::fputs("1 0 -1 -1 3\n 34 40 46\n", out);
  std::fprintf(out, " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung");
  // The labels hold four escape bytes: the wider field keeps the columns.
  for (int k = 0; k < 7; ++k)
    std::fprintf(out, " %-37s %5.2lf %5.2lf %5.2lf\n", ec0_footbridge_rows[k], p->footbridge_psi[k][0],
                 p->footbridge_psi[k][1], p->footbridge_psi[k][2]);
  std::fputs("#END_OF_TEXT\n", out);

  OLI_restoreYPosition(out, 4);
  OLI_setMarginsCM(out, 65537, 9.0f, 0.0f);
  OLI_reserveSpaceCM(out, 12.0f);
  std::fputs("#SHOWTABLE\n0 1 0\n", out);
  std::fputs(" ╬HKombinationsbeiwerte Eisenbahnbrücken\n", out);
  std::fputs("1 0 -1 -1 3\n 35 41 47\n", out);
  std::fprintf(out, " %-34s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung");
  for (int k = 0; k < 31; ++k) {
    const double* psi = p->rail_psi[k];
    const char* label = ec0_rail_rows[k];
    if (k <= 1 || k == 8) {
      // psi1 of these rows is the track factor a, printed below the table.
      std::fprintf(out, " %-34s %5.2lf   a   %5.2lf\n", label, psi[0], psi[2]);
      if (k == 8) std::fprintf(out, " %-34s\n", "Überschreitung der Verkehrslasten");
    } else if (k <= 25) {
      std::fprintf(out, " %-34s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
      if (k == 25) std::fprintf(out, " %-34s\n", "Instandhaltung für Dienstgehwege");
    } else if (k == 27) {
      // Six escape bytes in the label, four in the others.
      std::fprintf(out, " %-40s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
    } else {
      std::fprintf(out, " %-38s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
    }
  }
  std::fputs("#END_OF_TEXT\n", out);

  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", out);
  std::fprintf(out, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", p->rail_factor_a[0]);
  std::fprintf(out, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p->rail_factor_a[1]);
  std::fprintf(out, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->rail_factor_a[2]);
  std::fputs("    belastet werden\n", out);
  std::fputs("#END_OF_TEXT\n", out);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  return OLI_resetMaxMargin(out);
}

}  // namespace

int Print_EC0_Parameters(std::FILE* out) {
  const EC0_Parameters* p = Get_NAD_EC0_Parameters();
  if (!out || !p) return 0;
  int result = 0;
  if (Is_NAD_Rule_Shown(0, 0)) result = write_buildings(out, p);
  if (Is_NAD_Rule_Shown(0, 1)) result = write_bridges(out, p);
  return result;
}
