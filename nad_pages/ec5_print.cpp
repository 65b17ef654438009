// The EN 1995 print-out of the national-annex parameters.
//
// Several of its tables carry only a head ("0 0 0 0 0" and no body); the
// next block of the listing ends them. When the print-out would end with
// such a table it closes it itself, so that text the caller writes next
// cannot become that table's body.
#include "nad_pages/ec5_print.h"

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

int ec5_visible_rows[EC5_FLAG_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

// The crack-factor table: the German rule's four lines or the two values of
// the standard.
void write_crack_factor_table(std::FILE* out, int german_rule) {
  std::fputs("#SHOWTABLE\n0 1 2\n", out);
  std::fputs(" Rissfaktor\n", out);
  std::fputs(" Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n", out);
  std::fputs(" bei der Ermittlung der Schubspannungen aus Querkraft\n", out);
  std::fputs("0 0 -1 -1 0\n", out);
  if (german_rule) {
    std::fputs(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n", out);
    std::fputs(" k╬\\cr╬r = 0.67       für Laubholz\n", out);
    std::fputs(" k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n", out);
    std::fputs(" k╬\\cr╬r = 1.0        sonst\n", out);
  } else {
    std::fputs(" k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n", out);
    std::fputs(" k╬\\cr╬r = 1.00   sonst                         \n", out);
  }
  std::fputs("#END_OF_TEXT\n", out);
}

// The chapter table of EN 1995-1-1 (flag 7).
void write_chapter_table(std::FILE* out, const EC5_Parameters* p, int crack_table_shown) {
  Write_NAD_Parameter_Table_Head(out);
  std::fprintf(out, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
               p->use_table_na1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
  std::fputs("\n", out);
  std::fputs(" 2.4.1                                      Teilsicherheitsbeiwerte\n", out);
  std::fprintf(out, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n", p->gamma_m_solid);
  struct Row {
    const char* name;
    double value;
  };
  const Row rows[] = {{"Brettschichtholz", p->gamma_m_glulam},
                      {"Brettsperrholz", p->gamma_m_clt},
                      {"LVL, Sperrholz, OSB", p->gamma_m_lvl},
                      {"Spanplatten", p->gamma_m_particleboard},
                      {"Harte Faserplatten", p->gamma_m_hard_fibreboard},
                      {"Mittelharte Faserplatten", p->gamma_m_medium_fibreboard},
                      {"MDF-Faserplatten", p->gamma_m_mdf},
                      {"Weiche Faserplatten", p->gamma_m_soft_fibreboard},
                      {"Verbindungen", p->gamma_m_connections},
                      {"Nagelplatten", p->gamma_m_punched_plates},
                      {"Stahl in Verbindungen", p->gamma_m_steel},
                      {"Gipskarton, etc.", p->gamma_m_plasterboard}};
  // The last two rows belong to the German annex.
  int row_count = p->variant ? 12 : 10;
  for (int i = 0; i < row_count; ++i)
    std::fprintf(out, "              └╬\\M╬r = %.2lf                     %s\n", rows[i].value, rows[i].name);

  if (!p->variant) {
    std::fputs("\n", out);
    std::fputs("\n", out);
    std::fputs("#END_OF_TEXT\n", out);
    write_crack_factor_table(out, 0);
    std::fputs("\n", out);
    return;
  }
  std::fputs("\n", out);
  std::fprintf(out, " 3.1.3        %s Modifikationsbeiwerte\n",
               p->use_table_na4 ? "Tabelle NA.4 anwenden        " : "Tabelle NA.4 nicht anwenden  ");
  std::fputs("\n", out);
  std::fprintf(out, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n",
               p->use_table_na15 ? "Tabelle NA.15 anwenden       " : "Tabelle NA.15 nicht anwenden ");
  std::fputs("\n", out);
  std::fprintf(out, " 8.3.1.2      %s Einschlagtiefen > 4 d\n",
               p->use_na11 ? "NA.11 anwenden               " : "NA.11 nicht anwenden         ");
  std::fputs("\n", out);
  std::fprintf(out, " 8.5.3 (2)    %s Gewindestangen zulassen\n",
               p->threaded_rods_na ? "Gewindestangen nach NAD      " : "keine Gewindestangen         ");
  std::fputs("\n", out);
  std::fprintf(out, " 6.3.3 (7)    %s Biegedrillknicknachweis\n",
               p->ltb_na ? "Biegedrillknicken nach NAD   " : "Biegedrillknicken nach EC 5  ");
  std::fputs("\n", out);
  std::fprintf(out, " 8.2.4 (1)    %s Verbindungsmittel\n",
               p->simplified_fastener_method ? "vereinfachtes Verf. nach NAD " : "Verfahren nach EC 5          ");
  std::fputs("\n", out);
  std::fprintf(out, " 9.2.4.2      %s\n",
               p->na20_reduction ? "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"
                                 : "Keine Abminderung der Tragf.");
  std::fputs(" (NA.20)  \n", out);
  std::fprintf(out, " 9.2.4.2      %s\n",
               p->na21_increase ? "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"
                                : "Keine Erhöhung der char. Tragf.");
  std::fputs(" (NA.21)  \n", out);
  std::fprintf(out, " 6.1          %s\n",
               p->na816_tension ? "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."
                                : "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.");
  std::fputs(" (NA.8.1.6)  \n", out);
  std::fprintf(out, " 8.6          %s\n",
               p->na86_bore ? "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"
                            : "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen");
  std::fputs(" (NA.7)  \n", out);
  std::fputs("\n", out);
  std::fputs("#END_OF_TEXT\n", out);
  if (!crack_table_shown) write_crack_factor_table(out, 1);
  std::fputs("\n", out);
}

}  // namespace

void Set_EC5_Visible_Rows(void) {
  int* f = ec5_visible_rows;
  if (Set_NAD_Rule_Flags(5, f, EC5_FLAG_COUNT)) return;
  Set_All_NAD_Flags(f, EC5_FLAG_COUNT, 1);
  int n = Get_Current_Application();
  if (nad_no_filter == 1) return;
  if (n == 220) {
    f[7] = f[8] = 0;
  } else if (n == 242) {
    f[7] = 0;
  } else if (n >= 73 && n <= 76) {
    Set_All_NAD_Flags(f, EC5_FLAG_COUNT, 0);
    f[7] = 1;
  }
}

void Print_EC5_Parameters(std::FILE* out) {
  const EC5_Parameters* p = Get_NAD_EC5_Parameters();
  if (!out || !p) return;
  Set_EC5_Visible_Rows();
  const int* f = ec5_visible_rows;
  OLI_setFlags(out, 896);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(out, 6.0f);
  int head_only_open = 0;  // the last table written has only its head

  if (f[0] || f[1] || f[2] || f[3] || f[4] || f[5] || f[6] || f[7]) {
    std::fputs("#SHOWTABLE\n1 3 0\n", out);
    std::fputs(" Ausgewählte Nachweisparameter des nationalen Anhangs\n", out);
    std::fprintf(out, " %s\n", Get_Active_NAD_Name() ? Get_Active_NAD_Name() : "");
    std::fputs(" \n", out);
    std::fputs(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n", out);
    std::fputs("0 0 0 0 0\n", out);
    head_only_open = 1;
    OLI_setYPositionCM(out, 1, -0.5f);
    if (f[0]) OLI_storeYPosition(out, 4);
  }
  if (f[1]) {
    std::fputs("#SHOWTABLE\n0 1 0\n", out);
    std::fputs(" Materialsicherheitsbeiwerte\n", out);
    std::fputs("1 0 -1 -1 2\n 27 45\n", out);
    std::fputs(" Bemessungssituation         Holzart            Wert\n", out);
    std::fprintf(out, " ständig und vorübergehend   Vollholz           %.2f\n", p->gamma_m_solid);
    std::fprintf(out, "                             Brettschichtholz   %.2f\n", p->gamma_m_glulam);
    std::fprintf(out, " außergewöhnlich             alle Arten         %.2f\n", p->gamma_m_accidental);
    std::fprintf(out, " Brandschutz                 alle Arten         %.2f\n", p->gamma_m_fire);
    std::fputs("#END_OF_TEXT\n", out);
    head_only_open = 0;
    if (f[0]) {
      // The next tables stand 11 cm to the right beside this one.
      OLI_restoreYPosition(out, 4);
      OLI_setMarginsCM(out, 1, 11.0f, 0.0f);
    }
  }
  if (f[2]) {
    std::fputs("#SHOWTABLE\n0 1 0\n", out);
    std::fputs(" Modifikationsbeiwerte\n", out);
    std::fputs("2 0 -1 -1 1\n 10\n", out);
    std::fputs("            Nutzungsklasse\n", out);
    std::fputs(" KLED        1     2     3\n", out);
    // " ständig    %.2f  %.2f  %.2f\n" and so on: the class names fill 11 places.
    const char* const classes[5] = {"ständig", "lange", "mittel", "kurz", "sehr kurz"};
    for (int i = 0; i < 5; ++i)
      std::fprintf(out, " %-11s%.2f  %.2f  %.2f\n", classes[i], p->k_mod[i][0], p->k_mod[i][1], p->k_mod[i][2]);
    std::fputs("#END_OF_TEXT\n", out);
    head_only_open = 0;
  }
  if (f[3]) {
    std::fputs("#SHOWTABLE\n0 1 0\n", out);
    std::fputs(" Verformungsbeiwerte\n", out);
    std::fputs("2 0 -1 -1 1\n 10\n", out);
    std::fputs("            Nutzungsklasse\n", out);
    std::fputs(" KLED        1     2     3\n", out);
    std::fprintf(out, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p->k_def[0], p->k_def[1], p->k_def[2]);
    std::fputs("#END_OF_TEXT\n", out);
    head_only_open = 0;
  }
  if (f[4]) {
    std::fputs("#SHOWTABLE\n0 1 1\n", out);
    std::fputs(" Verformungsgrenzwerte\n", out);
    std::fputs(" gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n", out);
    std::fputs("1 0 -1 -1 1\n 10\n", out);
    std::fputs(" Nachweis     normal    Kragarm\n", out);
    std::fprintf(out, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", p->deflection_limit[0][0],
                 p->deflection_limit[0][1]);
    std::fprintf(out, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", p->deflection_limit[1][0],
                 p->deflection_limit[1][1]);
    std::fprintf(out, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", p->deflection_limit[2][0],
                 p->deflection_limit[2][1]);
    std::fputs("#END_OF_TEXT\n", out);
    head_only_open = 0;
    if (f[0]) {
      // Back to the left margin, below the material factors.
      OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
      OLI_setYPositionCM(out, 1, -6.2f);
    }
  }
  if (f[5]) {
    write_crack_factor_table(out, p->kcr_choice != 1);
    head_only_open = 0;
  }
  if (f[8]) {
    std::fputs("#SHOWTABLE\n0 2 0\n", out);
    std::fputs(" Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n", out);
    std::fprintf(out, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", p->k_shape_factor, p->k_shape_max);
    std::fputs("0 0 0 0 0\n", out);
    head_only_open = 1;
  }
  if (f[6]) {
    std::fputs("#SHOWTABLE\n0 3 1\n", out);
    std::fputs(" Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n", out);
    std::fputs(" w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n", out);
    if (p->sls_combination == 1) {
      std::fputs(" charakteristischer Kombination\n", out);
      std::fputs(" gemäß EC5 (7.2) (2.2)...(2.5)\n", out);
    } else {
      std::fputs(" quasiständiger Kombination\n", out);
      std::fputs(" gemäß NAD Deutschland Änderung A1, (NA.A1)\n", out);
    }
    std::fputs("0 0 0 0 0\n", out);
    head_only_open = 1;
  }
  if (f[0]) {
    std::fputs("#SHOWTABLE\n0 2 0\n", out);
    std::fputs(
        " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n",
        out);
    std::fprintf(out, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p->ltb_factor_glulam);
    std::fputs("0 0 0 0 0\n", out);
    head_only_open = 1;
  }
  if (f[7]) {
    write_chapter_table(out, p, f[5]);
    head_only_open = 0;
  }
  if (head_only_open) std::fputs("#END_OF_TEXT\n", out);
}
