// The EN 1993 print-outs of the national-annex parameters.
#include "nad_pages/ec3_print.h"

#include <initializer_list>

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

int ec3_visible_rows[EC3_FLAG_COUNT] = {};

const char ec3_section_meanings[3][40] = {"Querschnittsversagen", "Stabilitätsversagen",
                                          "Bruchversagen infolge Zug"};
const char ec3_joint_meanings[6][40] = {"Gleitfestigkeit (Kat.C, GZT)",     "Injektionsschrauben",
                                        "Hohlprofile in Fachwerken",        "Bolzen (GZG)",
                                        "Vorspannung hochfester Schrauben", "Gleitfestigkeit (Kat.B, GZG)"};
const char ec3_buckling_curve_names[5][40] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                              "Knicklinie c", "Knicklinie d"};

namespace {

bool is_one_of(int n, std::initializer_list<int> numbers) {
  for (int m : numbers)
    if (n == m) return true;
  return false;
}

// The part and fresh flags for a table routine; null when nothing is written.
const EC3_Parameters* table_start(std::FILE* out) {
  const EC3_Parameters* ec3 = Get_NAD_EC3_Parameters();
  if (!out || !ec3) return nullptr;
  Set_EC3_Visible_Rows();
  return ec3;
}

// Standard table of an EN 1993 part and the head of its parameter table.
void table_head(std::FILE* out, unsigned int standard_code) {
  Write_NAD_Standard_Table(out, standard_code, 1);
  OLI_setYPositionCM(out, 1, -0.5f);
  Write_NAD_Parameter_Table_Head(out);
}

}  // namespace

void Set_EC3_Visible_Rows(void) {
  int* f = ec3_visible_rows;
  if (Set_NAD_Rule_Flags(3, f, EC3_FLAG_COUNT)) return;
  int n = Get_Current_Application();
  f[0] = is_one_of(n, {34, 150, 151, 152, 153, 154, 242});
  f[1] = is_one_of(n, {150, 151, 152, 153, 154});
  f[2] = is_one_of(n, {150, 152, 153, 154});
  f[3] = n == 150;
  f[4] = is_one_of(n, {34, 151, 242});
  f[5] = n == 151;
  f[6] = n == 154;
  if (nad_no_filter == 1) Set_All_NAD_Flags(f, EC3_FLAG_COUNT, 1);
}

void Print_EC3_Parameters(std::FILE* out) {
  if (!out || !Get_NAD_EC3_Parameters()) return;
  OLI_setFlags(out, 896);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  OLI_reserveSpaceCM(out, 6.0f);
  Write_NAD_Title_Table(out, NAD_PARAMETER_TITLE);
  OLI_setYPositionCM(out, 1, -0.5f);
  Print_EC3_1_Parameters(out);
  Print_EC3_Joint_Parameters(out);
  Print_EC3_Plate_Buckling_Parameters(out);
  Print_EC3_Fatigue_Parameters(out);
  Print_EC3_Crane_Runway_Parameters(out);
}

void Print_EC3_1_Parameters(std::FILE* out) {
  const EC3_Parameters* ec3 = table_start(out);
  if (!ec3) return;
  const EC3_1_Parameters& p = ec3->ec3_1;
  const int* f = ec3_visible_rows;
  table_head(out, 12);

  if (f[10]) {
    std::fputs(" 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n", out);
    for (int i = 0; i < 5; ++i)
      std::fprintf(out, "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                   p.bow_imperfection[i], p.bow_imperfection[i + 5], ec3_buckling_curve_names[i]);
  }
  if (f[0]) {
    if (f[2])
      std::fputs(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n", out);
    else
      std::fputs(" 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n", out);
    Write_NAD_Factor_Row(out, "M0", p.gamma_m0, ec3_section_meanings[0]);
    Write_NAD_Factor_Row(out, "M1", p.gamma_m1, ec3_section_meanings[1]);
    if (f[1]) {
      Write_NAD_Factor_Row(out, "M2", p.gamma_m2, ec3_section_meanings[2]);
      if (f[2]) {
        std::fputs("                                            bzw. Beanspruchbarkeit von Schrauben,\n", out);
        std::fputs("                                            Schweißnähten, Blechen auf Lochleibung\n", out);
      }
    }
    if (f[4]) {
      std::fputs("              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n", out);
      Write_NAD_Factor_Row(out, "M0", p.gamma_m0_acc, ec3_section_meanings[0]);
      Write_NAD_Factor_Row(out, "M1", p.gamma_m1_acc, ec3_section_meanings[1]);
      if (f[1]) Write_NAD_Factor_Row(out, "M2", p.gamma_m2_acc, ec3_section_meanings[2]);
    }
  }
  if (f[5]) {
    std::fputs(" 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n", out);
    if (p.ltb_modify_chi)
      std::fputs("              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n", out);
    else
      std::fputs("              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n", out);
    std::fprintf(out, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                 p.lambda_lt0);
    std::fprintf(out, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", p.beta_lt);
    if (p.factor_f_given)
      std::fprintf(out,
                   " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                   p.factor_f);
    else if (p.kc_from_table)
      std::fputs(" 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                 out);
    else
      std::fprintf(out,
                   " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n",
                   p.k_c);
  }
  std::fputs("#END_OF_TEXT\n", out);

  if (f[9]) {
    table_head(out, 31);
    std::fputs(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n", out);
    Write_NAD_Factor_Row(out, "M,fi", p.gamma_m_fi, "mechanisches Versagen");
    std::fputs("#END_OF_TEXT\n", out);
  }
}

void Print_EC3_Joint_Parameters(std::FILE* out) {
  const EC3_Parameters* ec3 = table_start(out);
  if (!ec3 || !ec3_visible_rows[0] || !ec3_visible_rows[3]) return;
  const EC3_8_Parameters& p = ec3->ec3_8;
  table_head(out, 13);
  std::fputs(" 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n", out);
  Write_NAD_Factor_Row(out, "M3", p.gamma_m3, ec3_joint_meanings[0]);
  Write_NAD_Factor_Row(out, "M3,ser", p.gamma_m3_ser, ec3_joint_meanings[5]);
  Write_NAD_Factor_Row(out, "M4", p.gamma_m4, ec3_joint_meanings[1]);
  Write_NAD_Factor_Row(out, "M6,ser", p.gamma_m6_ser, ec3_joint_meanings[3]);
  Write_NAD_Factor_Row(out, "M7", p.gamma_m7, ec3_joint_meanings[4]);
  Write_NAD_Factor_Row(out, "M5", p.gamma_m5, ec3_joint_meanings[2]);
  std::fputs("#END_OF_TEXT\n", out);
}

void Print_EC3_Plate_Buckling_Parameters(std::FILE* out) {
  const EC3_Parameters* ec3 = table_start(out);
  if (!ec3 || !ec3_visible_rows[6]) return;
  const EC3_8_Parameters& p = ec3->ec3_8;
  table_head(out, 24);
  std::fprintf(out, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
               p.shear_lag_note);
  std::fprintf(out, " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
               p.eta);
  std::fputs("#END_OF_TEXT\n", out);
}

void Print_EC3_Fatigue_Parameters(std::FILE* out) {
  const EC3_Parameters* ec3 = table_start(out);
  if (!ec3 || !ec3_visible_rows[7]) return;
  const EC3_8_Parameters& p = ec3->ec3_8;
  table_head(out, 26);
  std::fputs(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n", out);
  std::fputs("              niedrig        hoch           \n", out);
  std::fprintf(out, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
               p.gamma_mf[0], p.gamma_mf[2]);
  std::fprintf(out, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
               p.gamma_mf[1], p.gamma_mf[3]);
  std::fputs("#END_OF_TEXT\n", out);
}

void Print_EC3_Crane_Runway_Parameters(std::FILE* out) {
  const EC3_Parameters* ec3 = table_start(out);
  if (!ec3 || !ec3_visible_rows[8]) return;
  table_head(out, 27);
  std::fprintf(out, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
               ec3->ec3_8.gamma_m_ser);
  std::fputs("#END_OF_TEXT\n", out);
}
