// The EN 1996-1-1 print-out of the national-annex parameters.
#include "nad_pages/ec6_print.h"

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad/standard_names.h"
#include "platform/kav_oli.h"

void Compute_EC6_Visibility(int* show_partial_factor_rows, int* show_accidental_rows) {
  int partial = 0, accidental = 0;
  if (Get_NAD_Filter_State()) {
    // No application filter, or one that lists rule strings per Eurocode.
    partial = Is_NAD_Rule_Shown(6, 0);
    accidental = Is_NAD_Rule_Shown(6, 1);
  } else {
    int application = Get_Current_Application();
    partial = 1;
    accidental = (application == 100 || application == 94) ? 1 : 0;
  }
  if (show_partial_factor_rows) *show_partial_factor_rows = partial;
  if (show_accidental_rows) *show_accidental_rows = accidental;
}

void Print_EC6_Parameters(std::FILE* out) {
  const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
  if (!out || !ec6) return;
  int show_partial_factor_rows = 0, show_accidental_rows = 0;
  Compute_EC6_Visibility(&show_partial_factor_rows, &show_accidental_rows);

  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  std::fputs("#SHOWTABLE\n1 1 0\n", out);
  std::fputs(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n", out);
  std::fprintf(out, " %s\n", Get_Active_NAD_Name());
  std::fputs("0 0 -1 -1\n", out);
  std::fputs("#END_OF_TEXT\n", out);
  OLI_setYPositionCM(out, 1, -0.5f);

  std::fputs("#SHOWTABLE\n0 0 1\n", out);
  std::fprintf(out, " %s\n", Get_Standard_Name(22, 0, 0));
  std::fputs("0 0 -1 -1\n", out);
  std::fputs("#END_OF_TEXT\n", out);
  OLI_setYPositionCM(out, 1, -0.5f);

  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  std::fputs("#SHOWTABLE\n0 0 0\n", out);
  std::fputs("1 0 -1 -1 2\n 12 42\n", out);
  std::fputs(" Kapitel      Wert                          Bedeutung\n", out);
  if (show_partial_factor_rows) {
    std::fputs(
        " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n",
        out);
    std::fputs(
        "                                            im Grenzzustand der Tragfähigkeit für die\n",
        out);
    std::fprintf(
        out,
        "              └╬\\M╬r = %-5.2lf                    - ständige und vorübergehende Bemessungssituation\n",
        ec6->gamma_m_persistent);
    if (show_accidental_rows) {
      std::fprintf(
          out,
          "              └╬\\M╬r = %-5.2lf                    - außergewöhnliche Bemessungssituation\n",
          ec6->gamma_m_accidental);
      std::fprintf(
          out,
          "              └╬\\M╬r = %-5.2lf                    - Erdbeben-Bemessungssituation\n",
          ec6->gamma_m_seismic);
    }
    std::fprintf(
        out,
        " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n",
        ec6->gamma_m_sls);
  }
  std::fputs("#END_OF_TEXT\n", out);
}
