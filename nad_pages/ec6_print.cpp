// The EN 1996-1-1 print-out of the national-annex parameters.
#include "nad_pages/ec6_print.h"

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

void Compute_EC6_Visibility(int* show_partial_factor_rows, int* show_accidental_rows) {
  int flags[2];
  if (!Set_NAD_Rule_Flags(6, flags, 2)) {
    // The chosen application lists no rule strings: its number decides.
    int application = Get_Current_Application();
    flags[0] = 1;
    flags[1] = (application == 100 || application == 94) ? 1 : 0;
  }
  if (show_partial_factor_rows) *show_partial_factor_rows = flags[0];
  if (show_accidental_rows) *show_accidental_rows = flags[1];
}

void Print_EC6_Parameters(std::FILE* out) {
  const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
  if (!out || !ec6) return;
  int show_partial_factor_rows = 0, show_accidental_rows = 0;
  Compute_EC6_Visibility(&show_partial_factor_rows, &show_accidental_rows);

  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  Write_NAD_Title_Table(out, NAD_PARAMETER_TITLE);
  OLI_setYPositionCM(out, 1, -0.5f);
  Write_NAD_Standard_Table(out, 22, 0);
  OLI_setYPositionCM(out, 1, -0.5f);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  Write_NAD_Parameter_Table_Head(out);
  if (Is_Active_NAD_Unread()) {
    // The record holds defaults where the file was not read: no values.
    std::fputs(" Die Parameter des NAD können nicht gelesen werden.\n", out);
  } else if (show_partial_factor_rows) {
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
