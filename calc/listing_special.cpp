// Results summary, continued: flexural tension, accidental actions, basement
// wall, wind minimum load and the two serviceability checks.
#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_input.h"
#include "calc/listing_tables.h"
#include "calc/listing_text.h"
#include "model/model_100.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"
#include "platform/kav_oli.h"

namespace {

bool Is_Pillar(const Wall_Model* m) { return m->element_type == 1; }
bool With_Information(const Wall_Model* m) { return m->print_control.with_information != 0; }
bool Is_Eurocode(const Wall_Model* m) { return m->standard == 1; }

// EN 1996 under the German annex.
bool German_Annex(const Wall_Model* m) {
  if (!Is_Eurocode(m)) return false;
  const EC6_Parameters* annex = Get_NAD_EC6_Parameters();
  return annex && annex->variant != 0;
}

void Legend(std::FILE* out, int lines, const char* text) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", lines);
  std::fprintf(out, "%s", text);
  std::fprintf(out, "0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

// Title tables of the special checks, whose body lines follow in the same
// table: one title line, or three (title, limit state, direction).
void Open_Single_Title(std::FILE* out, const Wall_Model* m) {
  std::fprintf(out, "%s", With_Information(m) ? "#SHOWTABLE\n1 0 0\n " : "#SHOWTABLE\n0 1 0\n ╬H");
}
void Open_Triple_Title(std::FILE* out, const Wall_Model* m) {
  std::fprintf(out, "%s", With_Information(m) ? "#SHOWTABLE\n1 1 1\n " : "#SHOWTABLE\n0 2 1\n ╬H");
}

// A ratio that must reach 1: the failure text below 0.999.
const char* Verdict_Ge_1(double ratio, const char* failed) { return ratio < 0.999 ? failed : " ‗ 1  ê  ok"; }

// Which values a serviceability list holds.
struct Scan {
  bool n = false, mp = false, ms = false;
};

}  // namespace

// ---------------------------------------------------------------- flexural tension

void Print_Flexural_Tension_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  const bool en = Is_Eurocode(m);
  const double n_value = en ? 0.0 : m->tension_force_z;
  const bool n = n_value > 0.001;
  const bool mz = std::fabs(m->moment_z) > 0.001;
  const bool mx = std::fabs(m->moment_x) > 0.001;
  // DIN: tension and moment together decide; their interaction is shown.
  const bool interaction = n && mz && !en;

  Begin_Check_Block(out);
  Open_Check_Title(out, m, en ? "Nachweis bei Biegezugbeanspruchung" : "Nachweis bei Zug- und Biegezugbeanspruchung");
  std::fprintf(out, "\n im Grenzzustand der Tragfähigkeit\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  if (!n && !mz && !mx) {
    No_Values_Table(out,
                    en ? " ╬HKeine Biegezugbelastung vorhanden\n" : " ╬HKeine Zug- bzw. Biegezugbelastung vorhanden\n");
    End_Check_Block(out);
    return;
  }

  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  const char* separator = "";
  if (n) {
    std::fprintf(out, "%s n╬\\zEd╬r = %.2lf kN/m", separator, n_value);
    separator = ", ";
  }
  if (mz) {
    std::fprintf(out, "%s m╬\\zEd╬r = %.2lf kNm/m", separator, m->moment_z);
    separator = ", ";
  }
  if (mx) std::fprintf(out, "%s m╬\\xEd╬r = %.2lf kNm/m", separator, m->moment_x);
  std::fprintf(out, "\n");
  std::fprintf(out, "#END_OF_TEXT\n");

  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n");
  std::fprintf(out, "1 1 -1 -1 6\n3.5 22.5 41.5 54.5 67.5 86.5\n");
  std::fprintf(out, "           N╬\\Ed╬r     M╬\\Ed╬r    e    ╠╬\\Dd╬r");
  if (n || mz) std::fprintf(out, "   f╬\\x2d╬r");
  if (n) std::fprintf(out, "    n╬\\zRd╬r  U╬\\n╬r ");
  if (mz) {
    std::fprintf(out, "    m╬\\zRd╬r  U╬\\mz╬r");
    if (en) std::fprintf(out, "    m╬\\bRd╬r  U╬\\b╬r ");
  }
  if (interaction) std::fprintf(out, "  U╬\\n+mz╬r");
  if (mx) std::fprintf(out, "   f╬\\x1d╬r   m╬\\xRd╬r  U╬\\mx╬r ");
  std::fprintf(out, "  Bemerkung\n");
  std::fprintf(out, "           kN      kNm    cm   MN/m²");
  if (n || mz) std::fprintf(out, " MN/m² ");
  if (n) std::fprintf(out, "  kN/m       ");
  if (mz) {
    std::fprintf(out, "  kNm/m      ");
    if (en) std::fprintf(out, "  kNm/m      ");
  }
  if (interaction) std::fprintf(out, "       ");
  if (mx) std::fprintf(out, " MN/m²  kNm/m       ");
  std::fprintf(out, "\n");

  std::fprintf(out, " %3d  %9.2lf%8.2lf%6.2lf%6.2lf", r.plate_point_index + 1, r.plate_n_ed, r.plate_m_ed, r.plate_e * 100,
               r.plate_sigma_dd);
  if (n || mz) std::fprintf(out, "%6.2lf ", r.plate_f_x2d);
  if (n) std::fprintf(out, " %6.2lf%s", r.plate_n_zRd, Utilisation_Cell(r.plate_u_n));
  if (mz) {
    std::fprintf(out, " %6.2lf%s", r.plate_m_zRd, Utilisation_Cell(r.plate_u_mz));
    if (en) std::fprintf(out, " %6.2lf%s", r.plate_m_bRd_horizontal, Utilisation_Cell(r.plate_u_b_horizontal));
  }
  if (interaction) std::fprintf(out, " %s", Utilisation_Cell(r.plate_u_n_mz));
  if (mx) std::fprintf(out, "%6.2lf %6.2lf%s ", r.plate_f_x1d, r.plate_m_xRd, Utilisation_Cell(r.plate_u_mx));
  std::fprintf(out, " %s\n", r.plate_bending_remark);
  std::fprintf(out, "#END_OF_TEXT\n");

  if (With_Information(m)) {
    const int lines = 2 + (n ? 1 : 0) + (mz ? (en ? 2 : 1) : 0) + (mx ? 1 : 0) + (interaction ? 1 : 0) +
                      (en && (mz || mx) ? 1 : 0);
    Position_Call(out);
    std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", lines);
    std::fprintf(out, "  maßgebende Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r;\n");
    std::fprintf(out,
                 "  Bemessungswert der zugehörigen Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A;  Querschnittsfläche "
                 "A = d╬\\w╬r╬/.╬rl╬\\w╬r;  charakteristische Biegezugfestigkeit f╬\\xk2╬r;\n");
    if (n)
      std::fprintf(out,
                   "  Bemessungswert der aufnehmbaren Zugkraft n╬\\Rd╬r;  zugeh. Ausnutzung U╬\\n╬r = "
                   "n╬\\zEd╬r/n╬\\Rd╬r\n");
    if (mz) {
      std::fprintf(out,
                   "  Bemessungswert des Biegezugmoments (Bruchebene senkrecht zur Lagerfuge) m╬\\zRd╬r;  zugeh. "
                   "Ausnutzung U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r\n");
      if (en)
        std::fprintf(out,
                     "  Bemessungswert des horizontalen Biegemoments aus Bogentragwirkung m╬\\bRd╬r;  zugeh. "
                     "Ausnutzung U╬\\b╬r = m╬\\zEd╬r/m╬\\bRd╬r\n");
    }
    if (mx)
      std::fprintf(out,
                   "  Bemessungswert des Biegezugmoments (Bruchebene parallel zur Lagerfuge) m╬\\xRd╬r;  zugeh. "
                   "Ausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r\n");
    if (interaction)
      std::fprintf(out,
                   "  Zug und Biegezug zusammen (maßgebend): Ausnutzung U╬\\n+mz╬r = U╬\\n╬r + U╬\\mz╬r\n");
    if (en && (mz || mx))
      std::fprintf(out, "  Biegung oder Bogentragwirkung: maßgebend ist je Richtung die kleinere Ausnutzung\n");
    std::fprintf(out, "0 0 -1 -1\n");
    std::fprintf(out, "#END_OF_TEXT\n");
  }
  End_Check_Block(out);
}

// ---------------------------------------------------------------- accidental actions

void Print_Accidental_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  Begin_Check_Block(out);
  Open_Single_Title(out, m);
  std::fprintf(out, "Außergewöhnliche Einwirkungen auf Wände\n0 0 -1 -1\n");
  std::fprintf(out, " Voraussetzungen:\n");
  std::fprintf(out, " %s Wand", Support_Text(0, r.support_used));
  if (r.support_used != 1) std::fprintf(out, "  ê  nicht zweiseitig gehalten !");
  std::fprintf(out, "\n");
  std::fprintf(out, " d╬\\w╬r = %.0lf mm  %s  175 mm, ", m->thickness * 10, Relation_Sign_Le(m->thickness, 17.5));
  std::fprintf(out, " ┼ = h╬\\k╬r/d╬\\w╬r = %.1lf  %s  12, ", r.slenderness, Relation_Sign_Ge(r.slenderness, 12));
  std::fprintf(out, " l╬\\w╬r = %.3lf m  %s  2 m\n", r.length_used, Relation_Sign_Le(r.length_used, 2));
  if (r.status_flags & STATUS_ACCIDENTAL_MADE) {
    std::fprintf(out, " Voraussetzungen erfüllt  ê  Überprüfung:\n");
    std::fprintf(out, " ┼ = %.1lf  %s  erf ┼ = %.1lf", r.slenderness,
                 Relation_Sign_Le(r.slenderness, r.accidental_required_slenderness), r.accidental_required_slenderness);
    std::fprintf(out, "%s", (r.status_flags & STATUS_ACCIDENTAL_LOAD) ? "  ê  ╬HNachweis erforderlich !!\n"
                                                                      : "  ê  ╬HNachweis darf entfallen\n");
  } else {
    std::fprintf(out, " Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  End_Check_Block(out);
}

// ---------------------------------------------------------------- basement wall

void Print_Basement_Wall_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  const double fill_height = m->options ? m->options->fill_height : 0.0;
  const double backfill_weight = m->options ? m->options->backfill_weight : 0.0;
  const bool en = Is_Eurocode(m);
  const bool german_annex = German_Annex(m);

  Begin_Check_Block(out);
  Open_Triple_Title(out, m);
  std::fprintf(out, "Kellerwände ohne Nachweis auf Erddruck\n im Grenzzustand der Tragfähigkeit\n senkrecht zur Wandebene\n0 0 -1 -1\n");
  if (r.status_flags & STATUS_BASEMENT_NOT_PERMITTED) {
    if (r.support_used < 1) std::fprintf(out, " freistehende Wand  ê  Nachweis nicht zulässig \n");
    if (m->height > 2.601) std::fprintf(out, " lichte Höhe der Kellerwand h╬\\w╬r > 2.60 m  ê  Nachweis nicht zulässig \n");
    if (m->thickness > 24.001) std::fprintf(out, " Wanddicke d╬\\w╬r > 240 mm  ê  Nachweis nicht zulässig \n");
    if (german_annex) {
      if (fill_height > 1.15 * r.effective_height + 0.001)
        std::fprintf(out, " Anschütthöhe h╬\\A╬r > 1.15%sh╬\\w╬r  ê  Nachweis nicht zulässig \n", "╬/.╬r");
    } else if (fill_height > m->height + 0.001) {
      std::fprintf(out, " Anschütthöhe h╬\\A╬r > h╬\\w╬r  ê  Nachweis nicht zulässig \n");
    }
    std::fprintf(out, "#END_OF_TEXT\n");
    End_Check_Block(out);
    return;
  }
  std::fprintf(out, " N╬\\1,Ed,inf╬r = %.2lf kN,  e╬\\inf╬r = %.2lf cm %s\n", r.basement_n_ed_inf, r.basement_e_inf * 100,
               r.basement_remark_inf);
  std::fprintf(out, " N╬\\1,Ed,sup╬r = %.2lf kN,  e╬\\sup╬r = %.2lf cm %s\n", r.basement_n_ed_sup, r.basement_e_sup * 100,
               r.basement_remark_sup);
  std::fprintf(out, "#END_OF_TEXT\n");
  if (std::fabs(r.basement_n_ed_inf) < 0.001 && std::fabs(r.basement_n_ed_sup) < 0.001) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }
  if (!(r.basement_n_rd > 0.001)) {
    End_Check_Block(out);
    return;
  }

  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  const char* utilisation_label;
  if (en) {
    const char* ratio_label;
    if (german_annex) {
      if (backfill_weight > 0.001) {
        std::fprintf(out, " Nachweis in halber Anschütthöhe:\n");
        std::fprintf(out, " Grenzwert der Normalkraft N╬\\1,lim,d╬r = %.2lf kN \n",
                     r.basement_n_lim * r.basement_two_way_factor);
      }
      std::fprintf(out, " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = %.2lf kN \n", r.basement_n_rd);
      ratio_label = " N╬\\Ed,inf╬r/N╬\\1,lim,d╬r";
      utilisation_label = " U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r";
    } else {
      std::fprintf(out, " Nachweis in halber Anschütthöhe:\n");
      std::fprintf(out, " N╬\\Rd,min╬r = %.2lf kN,  N╬\\Rd,max╬r = %.2lf kN \n", r.basement_n_lim, r.basement_n_rd);
      ratio_label = " N╬\\Ed,inf╬r/N╬\\Rd,min╬r";
      utilisation_label = " U = N╬\\Ed,sup╬r/N╬\\Rd,max╬r";
    }
    std::fprintf(out, "%s = %.3lf", ratio_label, r.basement_t_inf);
    std::fprintf(out, "%s", Verdict_Ge_1(r.basement_t_inf, " < 1  ê  Nachweis nicht erfüllt"));
    std::fprintf(out, "\n");
  } else {
    const bool half_height = backfill_weight > 0.001;
    std::fprintf(out, "%s", half_height ? " Nachweis nach Gln. (39) und (40) in halber Anschütthöhe:\n"
                                        : " Nachweis nach Gln. (41) und (42) unterhalb der Kellerdecke:\n");
    // The limit with the factor of the two-way load transfer, as the
    // condition below compares it.
    const double limit = r.basement_n_lim * r.basement_two_way_factor;
    if (half_height)
      std::fprintf(out, " Grenzwert der Normalkraft N╬\\1,lim,d╬r = %.2lf kN \n", limit);
    else
      std::fprintf(out, " Grenzwert der Normalkraft N╬\\o,lim,d╬r = %.2lf kN \n", limit);
    std::fprintf(out, " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = %.2lf kN \n", r.basement_n_rd);
    std::fprintf(out, " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,Rd╬r = %.3lf",
                 r.basement_t_inf);
    std::fprintf(out, "%s", Verdict_Ge_1(r.basement_t_inf, " < 1  ê  nicht erfüllt"));
    std::fprintf(out, "\n");
    if (!(r.basement_t_inf > 0.999)) {
      std::fprintf(out, "#END_OF_TEXT\n");
      End_Check_Block(out);
      return;
    }
    utilisation_label = " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r";
  }
  std::fprintf(out, "%s = %.3lf", utilisation_label, r.basement_u);
  std::fprintf(out, "%s", r.basement_u > 1.001 ? " > 1  ê  Nachweis nicht erfüllt" : " ¾ 1  ê  ok");
  std::fprintf(out, "\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  End_Check_Block(out);
}

// ---------------------------------------------------------------- wind minimum load

void Print_Wind_Minimum_Load_Summary(std::FILE* out, Wall_Model* m) {
  const Wall_Results& r = m->results;
  Begin_Check_Block(out);
  Open_Triple_Title(out, m);
  std::fprintf(out,
               "Mindestauflast bei windbeanspruchten Außenwänden\n im Grenzzustand der Tragfähigkeit\n senkrecht zur "
               "Wandebene\n0 0 -1 -1\n");
  if (std::fabs(r.wind_n_hm_ed) < 0.001) {
    std::fprintf(out, " ╬HNachweis wurde nicht geführt\n");
    std::fprintf(out, "#END_OF_TEXT\n");
    End_Check_Block(out);
    return;
  }
  if (r.wind_n_hm_rd > 0.001) {
    std::fprintf(out, " Deckenauflagertiefe a = %.1lf cm\n", r.wind_bearing_depth * 100);
    std::fprintf(out, " Bemessungswert der minimalen Auflast N╬\\hm,Ed╬r = %.2lf kN\n", r.wind_n_hm_ed);
    std::fprintf(out, " Bemessungswert der erforderlichen Auflast N╬\\hm,Rd╬r = %.2lf kN \n", r.wind_n_hm_rd);
    std::fprintf(out, " N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = %.3lf", r.wind_ratio);
    std::fprintf(out, "%s", Verdict_Ge_1(r.wind_ratio, " < 1  ê  Nachweis nicht erfüllt"));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  End_Check_Block(out);
}

// ---------------------------------------------------------------- serviceability

namespace {

Scan Scan_List(const Design_Point* list, int count, bool perpendicular, bool in_plane) {
  Scan s;
  const int n = Bounded_Point_Count(count);
  for (int i = 0; i < n; ++i) {
    if (!Counts(list[i].normal_force)) continue;
    s.n = true;
    if (in_plane && Counts(list[i].moment_in_plane)) s.mp = true;
    if (perpendicular && Counts(list[i].moment_perpendicular)) s.ms = true;
  }
  return s;
}

bool Serviceability_Shown(const Wall_Model* m) { return !Single_Points_Mode(m) || Any_Point_Group(m); }

const char* const kEccentricityNames = "           N╬\\k╬r      M╬\\k╬r     e╬\\k╬r  Bemerkung\n";

void Eccentricity_Legend(std::FILE* out) {
  Legend(out, 2,
         "  Bemessungsgrößen N╬\\k╬r, M╬\\k╬r;  planmäßige Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r\n"
         "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten)\n");
}

}  // namespace

void Print_Eccentricity_Limit_Summary(std::FILE* out, Wall_Model* m) {
  if (!Serviceability_Shown(m)) return;
  const bool en = Is_Eurocode(m);
  const bool pillar = Is_Pillar(m);
  Begin_Check_Block(out);
  Open_Check_Title(out, m, "Begrenzung der planmäßigen Exzentrizitäten");
  std::fprintf(out, "%s", Position_Phrase(m));
  std::fprintf(out, "\n im Grenzzustand der Gebrauchstauglichkeit");
  if (!en) std::fprintf(out, " ╬r╬Sfür die seltene (charakteristische) Bemessungssituation");
  std::fprintf(out, "\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");

  const Design_Point* perp_list = m->sls_rare_points;
  const int perp_count = m->sls_rare_count;
  const Design_Point* inplane_list = en ? m->sls_frequent_points : m->sls_rare_points;
  const int inplane_count = en ? m->sls_frequent_count : m->sls_rare_count;
  const Scan perp_scan = Scan_List(perp_list, perp_count, true, false);
  const Scan inplane_scan = Scan_List(inplane_list, inplane_count, false, true);
  const bool n = perp_scan.n || inplane_scan.n;
  const bool ms = perp_scan.ms;
  const bool mp = inplane_scan.mp;
  const bool squat = m->thickness > 100 * m->length + 0.001;

  bool perp = false, inplane = false;
  if (n && !ms) {
    if (mp || squat)
      inplane = true;
    else
      perp = true;
  } else if (ms) {
    perp = true;
    inplane = mp;
  } else if (mp) {
    inplane = true;
  } else {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }

  const Ecc_Limit_Result* er = m->results.ecc_limit;
  Position_Call(out);
  OLI_storeYPosition(out, 6);
  if (perp) {
    std::fprintf(out, "#SHOWTABLE\n0 0 1\n%s", pillar ? " Biegung um die y-Achse" : " senkrecht zur Wandebene");
    if (en) std::fprintf(out, " (seltene Bemessungssituation)");
    std::fprintf(out, "\n");
    std::fprintf(out, "1 1 -1 -1 3\n3.5 22.5 28.5\n%s", kEccentricityNames);
    std::fprintf(out, "           kN      kNm    cm     \n");
    Write_Rows(out, m, perp_list, perp_count, false, [&](int i, int group) {
      const Ecc_Limit_Result& e = er[i];
      if (!Counts(e.ecc_n_k_perp) && !Counts(e.ecc_m_k_perp)) return false;
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.2lf %s\n", i + 1, Position_Tag(group), e.ecc_n_k_perp, e.ecc_m_k_perp,
                   e.ecc_e_perp * 100, e.ecc_perp_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (With_Information(m)) Eccentricity_Legend(out);
  }
  if (inplane) {
    if (perp) {
      OLI_restoreYPosition(out, 6);
      OLI_setMarginsCM(out, 65537, 8.0f, 0.0f);
    }
    std::fprintf(out, "#SHOWTABLE\n0 0 1\n%s", pillar ? " Biegung um die z-Achse" : " in Wandebene");
    if (en) std::fprintf(out, " (häufige Bemessungssituation)");
    std::fprintf(out, "\n");
    std::fprintf(out, "1 1 -1 -1 3\n3.5 22.5 28.5\n%s", kEccentricityNames);
    std::fprintf(out, "           kN      kNm    m      \n");
    Write_Rows(out, m, inplane_list, inplane_count, false, [&](int i, int group) {
      const Ecc_Limit_Result& e = er[i];
      if (!Counts(e.ecc_n_k_inplane) && !Counts(e.ecc_m_k_inplane)) return false;
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.3lf %s\n", i + 1, Position_Tag(group), e.ecc_n_k_inplane,
                   e.ecc_m_k_inplane, e.ecc_e_inplane, e.ecc_inplane_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
    if (perp) {
      OLI_setYPositionCM(out, 4, 0.0f);
      OLI_setMarginsCM(out, 65537, -8.0f, 0.0f);
    } else if (With_Information(m)) {
      Eccentricity_Legend(out);
    }
  }
  End_Check_Block(out);
}

void Print_Edge_Strain_Summary(std::FILE* out, Wall_Model* m) {
  if (!Serviceability_Shown(m)) return;
  const bool pillar = Is_Pillar(m);
  const bool frequent = m->options && m->options->edge_strain_combination == 1;
  const Design_Point* list = frequent ? m->sls_frequent_points : m->sls_rare_points;
  const int count = frequent ? m->sls_frequent_count : m->sls_rare_count;

  Begin_Check_Block(out);
  Open_Check_Title(out, m, "Nachweis der zulässigen Randdehnung");
  std::fprintf(out, "%s", Position_Phrase(m));
  std::fprintf(out, "\n im Grenzzustand der Gebrauchstauglichkeit");
  std::fprintf(out, "%s", frequent ? " ╬r╬Sfür die häufige Bemessungssituation"
                                   : " ╬r╬Sfür die seltene (charakteristische) Bemessungssituation");
  std::fprintf(out, "\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  if (Bounded_Point_Count(count) == 0) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }
  const Scan s = Scan_List(list, count, true, true);
  const bool square = std::fabs(m->thickness - 100 * m->length) < 0.001;
  bool perp = false, inplane = false;
  if (!pillar) {
    inplane = s.mp || (s.n && !s.ms && !square);
  } else if (s.n && !s.ms) {
    inplane = true;
    perp = !s.mp;
  } else {
    perp = s.ms;
  }
  if (!perp && !inplane) {
    No_Values_Table(out);
    End_Check_Block(out);
    return;
  }

  const char* const columns = "1 1 -1 -1 3\n3.5 22.5 54.5\n";
  const char* const names =
      "           N╬\\Ed╬r     M╬\\Ed╬r    e       ╠╬\\D╬r    ¥╬\\D╬r    ¥╬\\Z╬r    ¥╬\\R╬r  Bemerkung\n";
  const Edge_Strain_Result* er = m->results.edge_strain;
  if (perp) {
    Position_Call(out);
    std::fprintf(out, "#SHOWTABLE\n0 0 1\n%s\n", pillar ? " Biegung um die y-Achse" : " senkrecht zur Wandebene");
    std::fprintf(out, "%s%s", columns, names);
    std::fprintf(out, "           kN      kNm    cm    MN/m²   ë     ë     ë\n");
    Write_Rows(out, m, list, count, false, [&](int i, int group) {
      const Edge_Strain_Result& e = er[i];
      if (!Counts(e.edge_n_ed) && !Counts(e.edge_m_ed_perp)) return false;
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.2lf%8.2lf%s%s%s %s\n", i + 1, Position_Tag(group), e.edge_n_ed,
                   e.edge_m_ed_perp, e.edge_e_perp * 100, e.edge_sigma_perp, Utilisation_Cell(e.edge_eps_d_perp * 1000),
                   Utilisation_Cell(e.edge_eps_z_perp * 1000), Utilisation_Cell(e.edge_eps_r_perp * 1000),
                   e.edge_perp_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
  }
  if (inplane) {
    Position_Call(out);
    std::fprintf(out, "#SHOWTABLE\n0 0 1\n%s\n", pillar ? " Biegung um die z-Achse" : " in Wandebene");
    std::fprintf(out, "%s%s", columns, names);
    std::fprintf(out, "           kN      kNm    m     MN/m²   ë     ë     ë\n");
    Write_Rows(out, m, list, count, false, [&](int i, int group) {
      const Edge_Strain_Result& e = er[i];
      if (!Counts(e.edge_n_ed) && !Counts(e.edge_m_ed_inplane)) return false;
      std::fprintf(out, " %3d %s%9.2lf%8.2lf%6.3lf%8.2lf%s%s%s %s\n", i + 1, Position_Tag(group), e.edge_n_ed,
                   e.edge_m_ed_inplane, e.edge_e_inplane, e.edge_sigma_inplane,
                   Utilisation_Cell(e.edge_eps_d_inplane * 1000), Utilisation_Cell(e.edge_eps_z_inplane * 1000),
                   Utilisation_Cell(e.edge_eps_r_inplane * 1000), e.edge_inplane_remark);
      return true;
    });
    std::fprintf(out, "#END_OF_TEXT\n");
  }
  if (With_Information(m))
    Legend(out, 3,
           "  Bemessungsgrößen N╬\\Ed╬r, M╬\\Ed╬r;  Exzentrizität e = M╬\\Ed╬r/N╬\\Ed╬r;  Kantenpressung ╠╬\\D╬r;\n"
           "  rechnerische Randstauchung ¥╬\\D╬r;  rechnerische Randdehnung ¥╬\\Z╬r;  zulässige Randdehnung "
           "¥╬\\R╬r\n"
           "  Nachweis am K: Wandkopf (oben), F: Wandfuß (unten)\n");
  End_Check_Block(out);
}
