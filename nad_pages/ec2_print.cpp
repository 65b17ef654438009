// The EN 1992 print-outs of the national-annex parameters.
#include "nad_pages/ec2_print.h"

#include "nad/applications.h"
#include "nad/nad_active.h"
#include "nad_pages/nad_print_common.h"
#include "platform/kav_oli.h"

int ec2_visible_rows[EC2_FLAG_COUNT] = {};

const char ec2_slenderness_systems[5][11] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};

namespace {

// Further flags by application number, when the application lists no rule
// strings (flags 0, 2 and 30 are always set then).
struct Application_Flags {
  int numbers[2];
  int flags[22];  // ended by -1
};

const Application_Flags application_flags[] = {
    {{32, 0}, {1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, -1}},
    {{33, 84}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, -1}},
    {{50, 54}, {1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31, -1}},
    {{56, 0}, {1, 3, 4, 10, 14, 18, 24, 26, -1}},
    {{58, 0}, {3, 4, 6, 10, 14, 18, 21, 24, -1}},
    {{94, 0}, {1, 3, 4, 8, 18, 25, 26, -1}},
    {{103, 0}, {1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, -1}},
    {{104, 0}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, -1}},
    {{105, 0}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, -1}},
    {{114, 0}, {1, 3, 10, 11, 17, 18, 21, 24, -1}},
    {{115, 0}, {1, 3, 10, 11, 17, 18, 21, 24, 25, 26, -1}},
    {{121, 0}, {1, 3, 4, 10, 14, 17, 18, 21, 24, -1}},
    {{220, 0}, {1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, -1}},
    {{242, 0}, {1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, -1}},
};

const EC2_Parameters* table_part(std::FILE* out) {
  if (!out) return nullptr;
  return Get_NAD_EC2_Parameters();
}

// A line with a choice: the value literal when the method is 1, else the
// formula literal; both take the value.
void choice(std::FILE* out, int method, const char* formula, const char* value_literal, double value) {
  std::fprintf(out, method == 1 ? value_literal : formula, value);
}

// As choice, with the German annex's own rule: its literal (without a
// value) when the method is not 1 and the set follows the German annex.
// Returns 1 when the formula literal was written.
int choice_with_na(std::FILE* out, int method, int variant, const char* formula, const char* value_literal,
                   const char* na_literal, double value) {
  if (method == 1) {
    std::fprintf(out, value_literal, value);
    return 0;
  }
  if (variant) {
    std::fputs(na_literal, out);
    return 0;
  }
  std::fprintf(out, formula, value);
  return 1;
}

// The gamma_c and gamma_s lines of 2.4.2.4(1) for the four design situations.
void write_partial_factors(std::FILE* out, const double* gamma_c, const double* gamma_s, int all_situations) {
  std::fputs(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n", out);
  std::fprintf(out,
               "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende "
               "Bemessungssituation\n",
               gamma_c[0], gamma_s[0]);
  if (!all_situations) return;
  std::fprintf(out, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Ermüdung\n",
               gamma_c[1], gamma_s[1]);
  std::fprintf(out, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Erdbeben\n",
               gamma_c[2], gamma_s[2]);
  std::fprintf(out, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche Bemessungssituation\n",
               gamma_c[3], gamma_s[3]);
}

// 9.5.2(2) minimum reinforcement of columns, in both tables.
void write_column_minimum(std::FILE* out, int method, double value, double area_factor) {
  choice(out, method, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ",
         value);
  if (area_factor > 0.0001) std::fprintf(out, "\n                     ‗ %-5.3lf A╬\\c╬r     ", area_factor);
  std::fputs("        Mindestbewehrung für Stützen [cm²]\n", out);
}

// The opening of the fire and bridge tables.
void write_annex_table_head(std::FILE* out, unsigned int standard_code) {
  OLI_reserveSpaceCM(out, 4.0f);
  Write_NAD_Standard_Table(out, standard_code, 0);
  OLI_setYPositionCM(out, 1, -0.5f);
  OLI_setMarginsCM(out, 1, 0.0f, 0.0f);
  Write_NAD_Parameter_Table_Head(out);
}

}  // namespace

void Set_EC2_Visible_Rows(void) {
  int* f = ec2_visible_rows;
  if (Set_NAD_Rule_Flags(2, f, EC2_FLAG_COUNT)) {
    // One of the two tables must carry the partial factors.
    if (!f[30] && !f[31]) {
      int n = Get_Current_Application();
      if (n == 114 || n == 115)
        f[31] = 1;
      else
        f[30] = 1;
    }
    return;
  }
  int n = Get_Current_Application();
  f[30] = f[2] = f[0] = 1;
  for (const Application_Flags& entry : application_flags) {
    if (entry.numbers[0] != n && entry.numbers[1] != n) continue;
    for (int k = 0; entry.flags[k] >= 0; ++k) f[entry.flags[k]] = 1;
  }
  // Bridge applications print the partial factors in the bridge table.
  if (n == 114 || n == 115) {
    f[30] = 0;
    f[31] = 1;
  }
  if (nad_no_filter == 1) Set_All_NAD_Flags(f, EC2_FLAG_COUNT, 1);
}

void Print_EC2_Parameters(std::FILE* out) {
  if (!out) return;
  OLI_setFlags(out, 896);
  OLI_reserveSpaceCM(out, 6.0f);
  Write_NAD_Title_Table(out, NAD_PARAMETER_TITLE);
  OLI_setYPositionCM(out, 1, -0.5f);
  Set_EC2_Visible_Rows();
  Print_EC2_Building_Parameters(out);
  if (ec2_visible_rows[27]) Print_EC2_Fire_Parameters(out);
  if (ec2_visible_rows[31]) Print_EC2_Bridge_Parameters(out);
}

void Print_EC2_Building_Parameters(std::FILE* out) {
  const EC2_Parameters* p = table_part(out);
  if (!p) return;
  Set_EC2_Visible_Rows();
  const int* f = ec2_visible_rows;
  Write_NAD_Standard_Table(out, 4, 1);
  OLI_setYPositionCM(out, 1, -0.5f);
  Write_NAD_Parameter_Table_Head(out);

  if (f[30] && f[0]) {
    write_partial_factors(out, p->gamma_c, p->gamma_s, f[1]);
    std::fprintf(out,
                 " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n",
                 p->gamma_c_sls, p->gamma_s_sls);
  }
  if (f[30] && f[2])
    std::fprintf(out, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 p->alpha_cc);
  if (f[30] && f[3])
    std::fprintf(out, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 p->alpha_ct);
  if (f[6]) {
    std::fputs(" 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n", out);
    std::fprintf(out, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n",
                 p->exposure_class[0], p->c_min_dur[0], p->delta_c_dur_gamma[0]);
    std::fprintf(out,
                 " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement "
                 "úc╬\\dur,└╬r [cm]\n",
                 p->exposure_class[1], p->c_min_dur[1], p->delta_c_dur_gamma[1]);
    for (int i = 2; i < 12; ++i)
      std::fprintf(out, "              %5s      %-5.2lf     %-5.2lf    \n", p->exposure_class[i], p->c_min_dur[i],
                   p->delta_c_dur_gamma[i]);
    std::fprintf(out,
                 " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem "
                 "Stahl [cm]\n",
                 p->delta_c_dur_st);
    std::fprintf(out,
                 " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem "
                 "Schutz [cm]\n",
                 p->delta_c_dur_add);
    std::fprintf(out, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
                 p->delta_c_dev);
  }
  if (f[32])
    std::fprintf(out, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
                 p->theta_0);
  if (f[7]) {
    const double* k = p->k_redistribution;
    std::fprintf(out, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n",
                 k[0]);
    choice(out, p->k2_method, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ",
           "              k╬\\2╬r = %-5.2lf                    ", k[1]);
    std::fputs("            Umlagerungsverhältnisses\n", out);
    std::fprintf(out, "              k╬\\3╬r = %-5.2lf                                \n", k[2]);
    choice(out, p->k4_method, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ",
           "              k╬\\4╬r = %-5.2lf                    ", k[3]);
    std::fputs("            \n", out);
    std::fprintf(out, "              k╬\\5╬r = %-5.2lf                                \n", k[4]);
    std::fprintf(out, "              k╬\\6╬r = %-5.2lf                                \n", k[5]);
  }
  if (f[8]) {
    choice_with_na(out, p->lambda_lim_method, p->variant, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ",
                   " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ",
                   p->lambda_lim);
    std::fputs("Grenzwert der Schlankheit für Einzeldruckglieder\n", out);
  }
  if (f[9]) {
    std::fprintf(out, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n",
                 p->gamma_ce);
    std::fputs("                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n", out);
  }
  if (f[10]) {
    if (f[30]) {
      std::fprintf(out, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                   p->c_rd_c);
      choice(out, p->v_min_method, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
             "              Ã╬\\min╬r = %-5.3lf                  \n", p->v_min);
      std::fprintf(out, "              k╬\\1╬r = %-5.2lf                    \n", p->k1_shear);
    }
    choice(out, p->nu_v_method, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
           " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ", p->nu_v);
    std::fputs("Festigkeitsabminderungsbeiwert für Querkraft\n", out);
  }
  if (f[11]) {
    choice(out, p->nu_v_method, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
           " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ", p->nu_t);
    std::fputs("Festigkeitsabminderungsbeiwert für Torsion\n", out);
  }
  if (f[10]) {
    if (f[30]) {
      std::fprintf(out, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                   p->cot_theta_min);
      std::fprintf(out, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                   p->cot_theta_max);
      std::fprintf(out,
                   " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands "
                   "im Druckgurt\n",
                   p->alpha_cw);
      choice(out, p->nu_1_method, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
             "              Ã╬\\1╬r = %-5.3lf                    ", p->nu_1);
      std::fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", out);
    }
    if (f[15]) {
      std::fprintf(out, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n",
                   p->cot_theta_f_tension);
      std::fprintf(out, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n",
                   p->cot_theta_f_compression);
      std::fprintf(out,
                   " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung "
                   "ohne\n",
                   p->k_flange);
      std::fputs("                                                        Anschlussbewehrung\n", out);
    }
    if (f[16]) {
      std::fprintf(out, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
                   p->joint_c[0], p->joint_mu[0], p->joint_nu[0], p->roughness_class[0]);
      for (int j = 1; j < 4; ++j)
        std::fprintf(out, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n", p->joint_c[j],
                     p->joint_mu[j], p->joint_nu[j], p->roughness_class[j]);
    }
  }
  if (f[17]) {
    std::fprintf(out, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n",
                 p->gamma_f_fat);
    if (f[30]) {
      std::fprintf(out,
                   " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                   "Bemessungsfestigkeit des\n",
                   p->k1_fatigue);
      std::fputs("                                                      Betons\n", out);
    }
  }
  if (f[18]) {
    std::fprintf(out, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 p->k3_crack);
    std::fputs("                                                   abgeschlossenem Rissbild\n", out);
    std::fprintf(out, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n",
                 p->k4_crack);
    std::fputs("                                                   abgeschlossenem Rissbild\n", out);
  }
  if (f[19]) {
    std::fprintf(out, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
                 ec2_slenderness_systems[0], p->k_slenderness[0]);
    std::fprintf(out, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n",
                 ec2_slenderness_systems[1], p->k_slenderness[1]);
    for (int i = 2; i < 5; ++i)
      std::fprintf(out, "              K╬\\%-11.11s╬r = %-5.2lf\n", ec2_slenderness_systems[i], p->k_slenderness[i]);
  }
  if (f[20]) {
    std::fprintf(out, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n",
                 p->k1_bar_spacing);
    std::fputs("                                                          parallelen Betonstählen oder Stahllagen\n", out);
  }
  if (f[21]) {
    if (choice_with_na(out, p->as_min_beam_method, p->variant,
                       " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                       " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                       " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ", p->as_min_beam))
      std::fputs("                     ‗ 0.0013 b╬\\t╬r d          ", out);
    std::fputs("Mindestbewehrung für Balken und Platten [cm²]\n", out);
  }
  if (f[22]) {
    std::fprintf(out, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n",
                 p->beta_1);
    std::fputs("                                            Anteil des größten Feldmoments am Stützmoment\n", out);
  }
  if (f[23]) {
    std::fprintf(out, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n",
                 p->beta_2);
    std::fputs("                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n",
               out);
  }
  if (f[24]) {
    choice_with_na(out, p->rho_w_min_method, p->variant, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ",
                   " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
                   " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ", p->rho_w_min);
    std::fputs("Mindestbewehrungsgrad der Querkraftbewehrung\n", out);
  }
  if (f[25] && f[30]) write_column_minimum(out, p->as_min_column_method, p->as_min_column, p->as_min_column_ac);
  if (f[26]) {
    choice_with_na(out, p->as_vmin_wall_method, p->variant, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ",
                   " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                   " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ", p->as_vmin_wall);
    std::fputs("Vertikale Mindestbewehrung für Wände [cm²]\n", out);
  }
  if (f[4]) {
    std::fprintf(out, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 p->alpha_lcc);
    std::fprintf(out, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 p->alpha_lct);
  }
  if (f[14]) {
    std::fprintf(out, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 p->c_lrd_c);
    choice(out, p->v_l_min_method, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ",
           "              Ã╬\\l,min╬r = %-5.3lf                ", p->v_l_min);
    std::fputs("             \n", out);
    std::fprintf(out, "              k╬\\l1╬r = %4.2lf                                 \n", p->k_l1);
    choice(out, p->nu_l_method, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ",
           " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l);
    std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n", out);
  }
  if (f[12]) {
    choice(out, p->nu_l_method, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ",
           "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", p->nu_l_torsion);
    std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n", out);
  }
  if (f[14]) {
    choice(out, p->nu_1l_method, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ",
           " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", p->nu_1l);
    std::fputs("Leichtbeton: Beiwert zur Ermittlung der maximalen\n", out);
    std::fputs("                                                         Querkrafttragfähigkeit\n", out);
  }
  if (f[5]) {
    std::fprintf(out, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 p->alpha_cc_pl);
    std::fprintf(out, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 p->alpha_ct_pl);
  }
  if (f[13]) {
    if (p->variant)
      std::fputs(" 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                 out);
    else
      std::fprintf(out, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n",
                   p->k_p);
    std::fputs("                                                         bei der Querkraftbemessung\n", out);
  }
  std::fputs("#END_OF_TEXT\n", out);
}

void Print_EC2_Fire_Parameters(std::FILE* out) {
  const EC2_Parameters* p = table_part(out);
  if (!p || !ec2_visible_rows[27]) return;
  write_annex_table_head(out, 10);
  std::fprintf(out, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n", p->gamma_m_fi);
  std::fprintf(out, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
               p->steel_class_x == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  std::fputs("                                            beziehung bei erhöhten Temperaturen\n", out);
  if (p->lambda_c_choice == 1) {
    std::fputs(" 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ", out);
    std::fputs("thermische Leitfähigkeit des Betons\n", out);
    std::fputs("              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n",
               out);
  } else {
    std::fprintf(out, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ", p->lambda_c_factor);
    std::fputs("thermische Leitfähigkeit des Betons\n", out);
    std::fputs("                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n",
               out);
  }
  std::fprintf(out, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
               p->hsc_class);
  std::fputs("                                                              Festigkeitsreduktion\n", out);
  if (ec2_visible_rows[28])
    std::fprintf(out, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n",
                 p->k_fire);
  if (ec2_visible_rows[29]) {
    std::fprintf(out, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n",
                 p->k_m_fire);
    std::fputs("                                                              bei Brandbeanspruchung in der Zugzone\n", out);
  }
  std::fputs("#END_OF_TEXT\n", out);
}

void Print_EC2_Bridge_Parameters(std::FILE* out) {
  const EC2_Parameters* p = table_part(out);
  if (!p || !ec2_visible_rows[31]) return;
  const int* f = ec2_visible_rows;
  write_annex_table_head(out, 21);
  if (f[0]) {
    write_partial_factors(out, p->bridge_gamma_c, p->bridge_gamma_s, f[1]);
    std::fputs(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n", out);
    std::fprintf(out, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                 p->prestress_r_sup[0], p->prestress_r_inf[0]);
    std::fprintf(out, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                 p->prestress_r_sup[1], p->prestress_r_inf[1]);
  }
  if (f[2])
    std::fprintf(out, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n",
                 p->bridge_alpha_cc);
  if (f[3])
    std::fprintf(out, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n",
                 p->bridge_alpha_ct);
  if (f[10]) {
    std::fprintf(out, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                 p->bridge_c_rd_c);
    choice(out, p->bridge_v_min_method, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
           "              Ã╬\\min╬r = %-5.3lf                  \n", p->bridge_v_min);
    std::fprintf(out, "              k╬\\1╬r = %-5.2lf                    \n", p->bridge_k1_shear);
    std::fprintf(out, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                 p->bridge_cot_theta_min);
    std::fprintf(out, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                 p->bridge_cot_theta_max);
    std::fprintf(out,
                 " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im "
                 "Druckgurt\n",
                 p->bridge_alpha_cw);
    choice(out, p->bridge_nu_1_method, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ",
           "              Ã╬\\1╬r = %-5.3lf                    ", p->bridge_nu_1);
    std::fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", out);
  }
  if (f[17]) {
    std::fprintf(out,
                 " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit "
                 "des\n",
                 p->bridge_k1_fatigue);
    std::fputs("                                                      Betons\n", out);
  }
  if (f[2]) {
    const double* k = p->bridge_k_stress;
    std::fprintf(out, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n",
                 k[0]);
    std::fprintf(out, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n",
                 k[1]);
    std::fputs("                                                        lineares Kriechen\n", out);
    std::fprintf(out, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n", k[2]);
    std::fprintf(out, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n",
                 k[3]);
    std::fputs("                                                        indirekte Einwirkungen\n", out);
    std::fprintf(out, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n",
                 k[4]);
  }
  if (f[25])
    write_column_minimum(out, p->bridge_as_min_column_method, p->bridge_as_min_column, p->bridge_as_min_column_ac);
  std::fputs("#END_OF_TEXT\n", out);
}
