// The EN 1999-1-1 print-out of the national-annex parameters.
#include "nad_pages/ec9_print.h"

#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

EC9_Visible_Rows ec9_visible_rows = {0, 0, 0};

const char ec9_section_meanings[3][40] = {"Querschnittsversagen", "Stabilitätsversagen",
                                          "Bruchversagen infolge Zug"};
const char ec9_connection_meanings[6][40] = {
    "Bolzenverbindungen", "Schweißverbindungen", "Gleitwiderstand im GZ d. Gebrauchst.",
    "Gleitwiderstand im GZ d. Tragf.", "Geklebte Verbindungen", "Bolzen im GZ d. Gebrauchst."};
const char ec9_connection_indices[6][8] = {"Mp", "Mw", "Ms,ser", "Ms,ult", "Ma", "Mp,ser"};

void Set_EC9_Visible_Rows(void) {
  int flags[3];
  if (!Set_NAD_Rule_Flags(9, flags, 3)) Set_All_NAD_Flags(flags, 3, 1);
  ec9_visible_rows.show_partial_factor_rows = flags[0];
  ec9_visible_rows.show_tension_fracture_row = flags[1];
  ec9_visible_rows.show_connection_rows = flags[2];
}

int Print_EC9_Parameters(std::FILE* out) {
  const EC9_Parameters* ec9 = Get_NAD_EC9_Parameters();
  if (!out || !ec9) return 0;
  Set_EC9_Visible_Rows();
  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  Write_NAD_Standard_Table(out, 29, 0);
  OLI_setYPositionCM(out, 1, -0.5f);
  Write_NAD_Parameter_Table_Head(out);

  const EC9_Visible_Rows& show = ec9_visible_rows;
  if (show.show_partial_factor_rows) {
    std::fputs(" 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n", out);
    const double values[3] = {ec9->gamma_m0, ec9->gamma_m1, ec9->gamma_m2};
    int rows = show.show_tension_fracture_row ? 3 : 2;
    for (int i = 0; i < rows; ++i) {
      char index[8];
      std::snprintf(index, sizeof index, "M%d", i);
      Write_NAD_Factor_Row(out, index, values[i], ec9_section_meanings[i]);
    }
  }
  std::fputs(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n", out);
  std::fprintf(out, "              %-7.7s = %-5.2lf               %-40s\n", "C", ec9->constant_c,
               "Konstante, ANMERKUNG 2");
  if (show.show_partial_factor_rows && show.show_connection_rows) {
    std::fputs(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n", out);
    const double values[6] = {ec9->gamma_mp,     ec9->gamma_mw, ec9->gamma_ms_ser,
                              ec9->gamma_ms_ult, ec9->gamma_ma, ec9->gamma_mp_ser};
    for (int i = 0; i < 6; ++i)
      Write_NAD_Factor_Row(out, ec9_connection_indices[i], values[i], ec9_connection_meanings[i]);
  }
  std::fputs("\n", out);
  return std::fputs("#END_OF_TEXT\n", out);
}
