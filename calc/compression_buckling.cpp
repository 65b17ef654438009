// Compression (check 2) and buckling (check 3) of every ULS design point,
// perpendicular to the wall plane and in it, and for bending in two
// directions. DIN 1053-100 and the German annex use the DIN reduction
// factors; the general Eurocode rules add e_init to the eccentricity and use
// Annex G of EN 1996-1-1 for buckling.
#include "calc/compression_buckling.h"

#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

// DIN 1053-100, 9.9.1; DIN EN 1996-1-1, 6.1.2.2 (6.4).
double Eccentricity_Reduction_Factor(double e, double b) { return 1.0 - 2.0 * e / b; }

// DIN 1053-100, 9.9.1; DIN EN 1996-1-1, 6.1.2.1 (6.2): N_Rd = Phi A f_d,
// cm² x MN/m² = 0.1 kN.
double Axial_Resistance(double phi, double area_cm2, double f_d) {
  return phi * area_cm2 * f_d * 0.1;
}

// DIN EN 1996-1-1, 6.1.2.2 (6.5): e_i >= 0.05 t.
double Minimum_Eccentricity(double e, double b) {
  double e_min = 0.05 * b;
  return e < e_min ? e_min : e;
}

// DIN 1053-100, 9.9.1.3; DIN EN 1996-1-1, 6.1.2.2 (6.8):
// e_k = 0.002 phi_inf (h_ef / t) sqrt(t e_0) = 0.002 phi_inf h_ef sqrt(e_0 / t).
double Creep_Eccentricity(double creep_coefficient, double h_k, double e_0, double b) {
  return 0.002 * creep_coefficient * h_k * std::sqrt(e_0 / b);
}

// DIN 1053-100, 9.9.1.3; DIN EN 1996-1-1/NA, NCI zu 6.1.2.2.
double Slenderness_Reduction_Factor(double phi_0, double slenderness) {
  return 1.14 * phi_0 - 0.024 * slenderness;
}

// DIN EN 1996-1-1, Annex G (G.1) to (G.3).
double Annex_G_Reduction_Factor(double e_m, double b, double slenderness, double f_k,
                                double e_modulus, double* a_1, double* u, double* lambda_g) {
  double a = 1.0 - 2.0 * e_m / b;
  double denominator = 0.73 - 1.17 * e_m / b;
  double lg = e_modulus >= 0.001 ? slenderness * std::sqrt(f_k / e_modulus) : 0.0;
  double uu = 0.0, phi = 0.0;
  // Beyond these limits the formula has no meaning: the factor is not
  // positive and the point fails instead of dividing by zero.
  if (e_modulus >= 0.001 && a > 0.0 && denominator > 0.0) {
    uu = (lg - 0.063) / denominator;
    phi = a * std::exp(-uu * uu / 2.0);
  }
  if (a_1) *a_1 = a;
  if (u) *u = uu;
  if (lambda_g) *lambda_g = lg;
  return phi;
}

namespace {

// "  < d/6", "  <= d/3" or "  > d/3 !" of an eccentricity and "\n"; the
// lengths in cm (two decimals) or in m (three decimals).
void log_eccentricity_class(std::FILE* log, double e, double b, const char* name, int in_cm) {
  double scale = in_cm ? 100.0 : 1.0;
  const char* unit = in_cm ? "cm" : "m";
  int decimals = in_cm ? 2 : 3;
  if (e < b / 6.0 - 0.0005)
    Log_Printf(log, "  < %s/6 = %.*lf %s", name, decimals, b / 6.0 * scale, unit);
  else if (e >= b / 3.0 + 0.0005)
    Log_Printf(log, "  > %s/3 = %.*lf %s !", name, decimals, b / 3.0 * scale, unit);
  else
    Log_Printf(log, "  ¾ %s/3 = %.*lf %s", name, decimals, b / 3.0 * scale, unit);
  Log_Printf(log, "\n");
}

// Check 2's comparison of e with 0.05 b and the raised value where e falls
// short, in the units of log_eccentricity_class. Returns e raised to 0.05 b.
double log_minimum_eccentricity(std::FILE* log, double e, double b, const char* name, int in_cm) {
  double scale = in_cm ? 100.0 : 1.0;
  const char* unit = in_cm ? "cm" : "m";
  int decimals = in_cm ? 2 : 3;
  double e_min = 0.05 * b;
  Log_Printf(log, "  %s  0.05%s%s = %.*lf %s", Relation_Sign_Ge(e * scale, e_min * scale), OLI_DOT,
             name, decimals, e_min * scale, unit);
  if (e_min - e > 0.001) Log_Printf(log, "  ê  e = %.*lf %s", decimals, e_min * scale, unit);
  return Minimum_Eccentricity(e, b);
}

// Resistance, utilisation and verdict of one direction whose factor is
// positive; the utilisation line names tag ("s", "p") or none. Returns U.
double grade_resistance(Calc_Run* run, std::FILE* log, const char* phi_symbol, double phi,
                        double n_ed, const char* tag, char* remark, double* n_rd) {
  double f_d = run->results->material.f_d;
  *n_rd = Axial_Resistance(phi, run->results->area, f_d);
  Log_Printf(log,
             " aufnehmbare Normalkraft N╬\\Rd╬r = %s%sA%sf╬\\d╬r = %.2lf kN  %s  N╬\\Ed╬r = %.2lf "
             "kN\n",
             phi_symbol, OLI_DOT, OLI_DOT, *n_rd, Relation_Sign_Le(*n_rd, n_ed), n_ed);
  double u = Compute_Utilisation(n_ed, *n_rd);
  if (tag)
    Log_Printf(log, " Querschnittsausnutzung U╬\\%s╬r = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", tag, u);
  else
    Log_Printf(log, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", u);
  Grade_Utilisation(run, &u, remark, log);
  Log_Printf(log, "\n");
  return u;
}

// Bending in two directions (checks 2 and 3): the point's header in the
// in-plane log and whether it is needed at all, which it is not where either
// eccentricity vanishes. The remark is replaced either way.
bool biaxial_needed(Calc_Run* run, const Design_Point& p, int count, int number, double n_ed,
                    double e_perp, double e_inplane, char* remark) {
  std::FILE* log = run->log_inplane;
  Log_Printf(log, " ╬Hin zwei Richtungen:\n");
  Log_Point_Header(log, count, number, p.position);
  Log_Printf(log, " N╬\\Ed╬r = %.2lf kN \n", n_ed);
  if (e_perp < 0.001 || e_inplane < 0.001) {
    Log_Printf(log, " keine schiefe Biegung  ê  Nachweis nicht erforderlich\n");
    Set_Remark(remark, "nicht erf.");
    return false;
  }
  Set_Remark(remark, "");
  return true;
}

// Eccentricity beyond b/3 goes back to b/3 where the model asks for it: the
// remark names the new value, the log shows it with the moment that
// follows, the results are marked. Returns the corrected moment.
double correct_to_third(Calc_Run* run, std::FILE* log, double n_ed, double m_ed, double b,
                        const char* name, char* remark, double* e) {
  double e_c = b / 3.0;
  double m_c = Corrected_Moment(n_ed, e_c, m_ed);
  Append_Remark(remark, Format_Short_Text("e' = %.3lf m", e_c));
  Log_Printf(log,
             " Ausmitte korrigiert zu e' = %s/3 = %.3lf m ê M╬\\Ed╬r' = N╬\\Ed╬r%se = %.2lf "
             "kNm\n",
             name, e_c, OLI_DOT, m_c);
  run->results->status_flags |= STATUS_ECCENTRICITY_CORRECTED;
  *e = e_c;
  return m_c;
}

// The factor Ñ = 1-2e/b of a direction, logged; false (the direction has
// failed) where it is not positive.
bool eccentricity_factor(Calc_Run* run, std::FILE* log, double e, double b, const char* name,
                         char* remark, double* phi) {
  *phi = Eccentricity_Reduction_Factor(e, b);
  Log_Printf(log, " Ñ = 1-2%se/%s = %.2lf", OLI_DOT, name, *phi);
  const bool positive = Is_Reduction_Factor_Positive(*phi);
  if (!positive) Fail_Reduction_Factor(run, remark, "Ñ¾0", log);
  Log_Printf(log, "\n");
  return positive;
}

// ---- check 2 -----------------------------------------------------------

void compression_perpendicular(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                               int number, double n_ed) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log_perp;
  double d = run->d;
  double m_ed = Design_Moment(run, p.moment_perpendicular);
  pr.compr_n_ed = n_ed;
  pr.compr_m_ed_perp = m_ed;
  pr.compr_m_perp_raw = p.moment_perpendicular;
  Log_Printf(log, run->pillar ? " ╬HBiegung um die y-Achse:\n" : " ╬Hsenkrecht zur Wandebene:\n");
  Log_Point_Header(log, count, number, p.position);
  Log_Design_Forces(run, log, n_ed, m_ed);

  double e = std::fabs(m_ed / n_ed) + (run->general_rules ? r->e_init : 0.0) + run->e_t;
  Log_Printf(log, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
  if (run->general_rules) Log_Printf(log, " + e╬\\init╬r");
  if (run->e_t > 0.001) Log_Printf(log, " + e╬\\t╬r");
  Log_Printf(log, " = %.2lf cm", e * 100.0);
  // EN 1996-1-1 6.1.2.2 (6.5): at least 0.05 t, free-standing walls too.
  if (r->support_used > 0 || run->eurocode) e = log_minimum_eccentricity(log, e, d, "d╬\\w╬r", 1);
  log_eccentricity_class(log, e, d, "d╬\\w╬r", 1);
  pr.compr_e_perp = e;

  if (run->model->correct_excess_eccentricity && e > d / 3.0 + 0.0005) {
    double m_c = correct_to_third(run, log, n_ed, m_ed, d, "d╬\\w╬r", pr.compr_perp_remark, &e);
    pr.compr_m_perp_raw = run->per_metre ? m_c / r->length_used : m_c;
    pr.compr_perp_corrected = 1;
  }

  if (!eccentricity_factor(run, log, e, d, "d╬\\w╬r", pr.compr_perp_remark, &pr.compr_phi_perp))
    return;
  pr.compr_u_perp = grade_resistance(run, log, "Ñ", pr.compr_phi_perp, n_ed, "s",
                                     pr.compr_perp_remark, &pr.compr_n_rd_perp);
}

void compression_inplane(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                         int number, double n_ed) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log_inplane;
  double l_w = r->length_used;
  double m_ed = Design_Moment(run, p.moment_in_plane);
  pr.compr_n_ed = n_ed;
  pr.compr_m_ed_inplane = m_ed;
  pr.compr_m_inplane_raw = p.moment_in_plane;
  Log_Printf(log, run->pillar ? " ╬HBiegung um die z-Achse:\n" : " ╬Hin Wandebene:\n");
  Log_Point_Header(log, count, number, p.position);
  Log_Design_Forces(run, log, n_ed, m_ed);

  double e = std::fabs(m_ed / n_ed);
  Log_Printf(log, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
  if (run->pillar && (r->support_used > 0 || run->eurocode))
    e = log_minimum_eccentricity(log, e, l_w, "l╬\\w╬r", 0);
  log_eccentricity_class(log, e, l_w, "l╬\\w╬r", 0);
  pr.compr_e_inplane = e;

  if (run->pillar && run->model->correct_excess_eccentricity && e > l_w / 3.0 + 0.0005) {
    pr.compr_m_inplane_raw =
        correct_to_third(run, log, n_ed, m_ed, l_w, "l╬\\w╬r", pr.compr_inplane_remark, &e);
    pr.compr_inplane_corrected = 1;
  }

  if (!eccentricity_factor(run, log, e, l_w, "l╬\\w╬r", pr.compr_inplane_remark,
                           &pr.compr_phi_inplane))
    return;
  pr.compr_u_inplane = grade_resistance(run, log, "Ñ", pr.compr_phi_inplane, n_ed, "p",
                                        pr.compr_inplane_remark, &pr.compr_n_rd_inplane);
}

// Oblique bending: Phi = Phi_s Phi_p; the remark is replaced.
void compression_oblique(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                         int number, double n_ed) {
  if (!biaxial_needed(run, p, count, number, n_ed, pr.compr_e_perp, pr.compr_e_inplane,
                      pr.compr_oblique_remark))
    return;
  std::FILE* log = run->log_inplane;
  double phi = pr.compr_phi_perp * pr.compr_phi_inplane;
  pr.compr_phi_oblique = phi;
  Log_Printf(log, " Abminderungsfaktor Ñ = Ñ╬\\o,u%s╬r%sÑ╬\\o,u%s╬r = %.2lf\n", "s", OLI_DOT, "p",
             phi);
  pr.compr_u_oblique = grade_resistance(run, log, "Ñ", phi, n_ed, nullptr, pr.compr_oblique_remark,
                                        &pr.compr_n_rd_oblique);
}

// ---- check 3 -----------------------------------------------------------

struct Buckling_Direction {
  std::FILE* log;
  double b;           // section depth of the direction [m]
  const char* name;   // "d╬\\w╬r" or "l╬\\w╬r"
  const char* tag;    // "s" or "p"
  char* remark;
};

// The DIN factor (also the German annex) with its lines, after the Phi_0
// line. *failed is set when Phi_m is not positive. Returns the factor used.
double din_buckling_factor(Calc_Run* run, const Buckling_Direction& dir, double phi_0,
                           double slenderness, int* failed) {
  std::FILE* log = dir.log;
  int din = !run->eurocode;
  double phi_m = Slenderness_Reduction_Factor(phi_0, slenderness);
  Log_Printf(log, " Ñ╬\\m╬r = 1.14%sÑ╬\\0╬r-0.024%s┼ = %.2lf", OLI_DOT, OLI_DOT, phi_m);
  if (phi_m >= 0.001) {
    Log_Printf(log, "  %s  Ñ╬\\0╬r = %.2lf", Relation_Sign_Le(phi_m, phi_0), phi_0);
    if (din && phi_0 < phi_m) Log_Printf(log, "  ê  Ñ╬\\m╬r = %.2lf", phi_0);
  } else {
    Fail_Reduction_Factor(run, dir.remark, "Ñ╬\\m╬r¾0", log);
    *failed = 1;
    if (!din || phi_m <= phi_0) {
      Log_Printf(log, "\n  ê  Fehler");
      Log_Printf(log, ", da e╬\\m╬r > 0.5%s(1-┼%s0.024/1.14)%s%s = %.2lf cm", OLI_DOT, OLI_DOT,
                 OLI_DOT, dir.name, 0.5 * (1.0 - slenderness * 0.024 / 1.14) * dir.b * 100.0);
    } else {
      Log_Printf(log, "  ê  Ñ╬\\m╬r = %.2lf", phi_0);
    }
  }
  Log_Printf(log, "\n");
  return phi_m < phi_0 ? phi_m : phi_0;
}

// Annex G with its lines. The in-plane direction of a pillar also compares
// with Phi_0 (adopted when smaller). Returns Phi_m; *failed when not positive;
// A_1 goes to a_1_out unless it is null.
double annex_g_buckling_factor(Calc_Run* run, const Buckling_Direction& dir, double e_m,
                               double slenderness, double e_modulus, int inplane, double phi_0,
                               int* failed, double* a_1_out) {
  std::FILE* log = dir.log;
  const Masonry_Material& mat = run->results->material;
  double a_1, u, lambda_g;
  double phi_m = Annex_G_Reduction_Factor(e_m, dir.b, slenderness, mat.f_k, e_modulus, &a_1, &u,
                                          &lambda_g);
  if (a_1_out) *a_1_out = a_1;
  Log_Printf(log, inplane ? " Abminderungsfaktor Ñ╬\\m╬r = A╬\\1╬r%se╬/(-u%s╬/u/2)╬r = %.2lf"
                          : " Abminderungsfaktor Ñ╬\\m╬r = A╬\\1╬r%se╬/(-u%s╬/u/2)╬r = %.3lf",
             OLI_DOT, OLI_DOT, phi_m);
  if (phi_m < 0.001) {
    Fail_Reduction_Factor(run, dir.remark, "Ñ╬\\m╬r¾0", log);
    *failed = 1;
  } else if (inplane) {
    Log_Printf(log, "  %s  Ñ╬\\0╬r = %.2lf", Relation_Sign_Le(phi_m, phi_0), phi_0);
  }
  if (inplane && phi_0 < phi_m) Log_Printf(log, "  ê  Ñ╬\\m╬r = %.2lf", phi_0);
  Log_Printf(log, "\n");
  Log_Printf(log, "  mit A╬\\1╬r = 1-2%se╬\\mk╬r/%s = %.2lf,", OLI_DOT, dir.name, a_1);
  Log_Printf(log, "  u = (┼-0.063)/(0.73-1.17%se╬\\mk╬r/%s) = %.2lf\n", OLI_DOT, dir.name, u);
  Log_Printf(log, "  ┼ = h╬\\k╬r/d╬\\w╬r%s(f╬\\k╬r/E)╬/0.5╬r = %.2lf", OLI_DOT, lambda_g);
  if (inplane && !run->general_rules)
    Log_Printf(log, ",  E = %.0lf%sf╬\\k╬r = %.2lf MN/m² (s. Tabelle NA.12, Anmerkung)\n", 700.0,
               OLI_DOT, e_modulus);
  else
    Log_Printf(log, ",  E = %.2lf MN/m²\n", e_modulus);
  if (inplane && phi_0 < phi_m) return phi_0;
  return phi_m;
}

// German annex, pillar about the strong axis: the factor of Annex G is never
// taken above the annex's Phi_m = 1.14 Phi_0 - 0.024 lambda, the form of the
// weak axis (DIN EN 1996-1-1/NA, NCI zu 6.1.2.2). Logs the comparison and
// returns the smaller; *failed when that is not positive.
double annex_slenderness_cap(Calc_Run* run, const Buckling_Direction& dir, double factor,
                             double phi_0, double slenderness, int* failed) {
  std::FILE* log = dir.log;
  double phi_m = Slenderness_Reduction_Factor(phi_0, slenderness);
  Log_Printf(log, " Ñ╬\\m,NA╬r = 1.14%sÑ╬\\0╬r-0.024%s┼ = %.2lf", OLI_DOT, OLI_DOT, phi_m);
  if (phi_m < 0.001) {
    Fail_Reduction_Factor(run, dir.remark, "Ñ╬\\m╬r¾0", log);
    *failed = 1;
  } else {
    Log_Printf(log, "  %s  Ñ╬\\m╬r = %.2lf", Relation_Sign_Le(phi_m, factor), factor);
    if (phi_m < factor) Log_Printf(log, "  ê  Ñ╬\\m╬r = %.2lf", phi_m);
  }
  Log_Printf(log, "\n");
  return phi_m < factor ? phi_m : factor;
}

// Grades a direction whose factor came out; nothing when it failed already,
// the failure remark when it is not positive. *u is set only when graded.
void grade_buckling(Calc_Run* run, const Buckling_Direction& dir, double factor, int failed,
                    double n_ed, double* u, double* n_rd) {
  if (failed) return;
  if (!Is_Reduction_Factor_Positive(factor)) {
    Fail_Reduction_Factor(run, dir.remark, "Ñ╬\\m╬r¾0", nullptr);
    return;
  }
  *u = grade_resistance(run, dir.log, "Ñ╬\\m╬r", factor, n_ed, dir.tag, dir.remark, n_rd);
}

// Total eccentricity e_m with the minimum of the Eurocode and its lines.
double total_eccentricity(Calc_Run* run, const Buckling_Direction& dir, double e_m) {
  std::FILE* log = dir.log;
  if (run->eurocode) {
    double e_min = 0.05 * dir.b;
    Log_Printf(log, "  %s  0.05%s%s = %.2lf cm", Relation_Sign_Ge(e_m * 100.0, e_min * 100.0),
               OLI_DOT, dir.name, e_min * 100.0);
    if (e_m < e_min) Log_Printf(log, "  ê  e╬\\m╬r = %.2lf cm", e_min * 100.0);
    e_m = Minimum_Eccentricity(e_m, dir.b);
  }
  log_eccentricity_class(log, e_m, dir.b, dir.name, 1);
  return e_m;
}

// Phi_0 = 1 - 2 e_m / b with its line, 0 beyond.
double log_phi_0(std::FILE* log, double e_m, double b, const char* formula) {
  double phi_0 = Eccentricity_Reduction_Factor(e_m, b);
  Log_Printf(log, formula, OLI_DOT, phi_0);
  if (2.0 * e_m / b > 1.0) {
    Log_Printf(log, " < 0  ê  Ñ╬\\0╬r = 0");
    phi_0 = 0.0;
  }
  Log_Printf(log, "\n");
  return phi_0;
}

void buckling_perpendicular(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                            int number, double n_ed) {
  Wall_Results* r = run->results;
  Buckling_Direction dir{run->log_perp, run->d, "d╬\\w╬r", "s", pr.buckl_perp_remark};
  std::FILE* log = dir.log;
  double lambda = r->slenderness;
  double m_ed = Design_Moment(run, p.moment_perpendicular);
  pr.buckl_n_ed = n_ed;
  pr.buckl_m_ed_perp = m_ed;
  Log_Printf(log, run->pillar ? " ╬HKnicken um die y-Achse:\n" : " ╬Hsenkrecht zur Wandebene:\n");
  Log_Point_Header(log, count, number, p.position);
  Log_Design_Forces(run, log, n_ed, m_ed);
  double e = std::fabs(m_ed / n_ed);
  Log_Printf(log, " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.2lf cm\n", e * 100.0);

  double e_0 = e + r->e_init + run->e_t;
  double phi_c = r->creep_coefficient, lambda_c = r->creep_slenderness_limit;
  double e_mk = 0.0;
  if (lambda > lambda_c + 0.0005 && phi_c > 0.0005)
    e_mk = Creep_Eccentricity(phi_c, r->buckling_length, e_0, run->d);
  if (e_mk > 0.0005)
    Log_Printf(log,
               " Kriechausmitte e╬\\mk╬r = 0.002%s┌╬\\ý╬r%sh╬\\k╬r%ssqrt((e+e╬\\init╬r)/d╬\\w╬r) = "
               "%.2lf cm  (für ┼ > ┼╬\\c╬r = %.0lf)\n",
               OLI_DOT, OLI_DOT, OLI_DOT, e_mk * 100.0, lambda_c);
  else if (lambda < lambda_c + 0.0005)
    Log_Printf(log, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = %.2lf ¾ ┼╬\\c╬r = %.0lf\n", lambda,
               lambda_c);
  double e_m = e_0 + e_mk;
  Log_Printf(log, " Gesamtausmitte e╬\\m╬r = e+e╬\\mk╬r+e╬\\init╬r");
  if (run->e_t > 0.0005) Log_Printf(log, "+e╬\\t╬r");
  Log_Printf(log, " = %.2lf cm", e_m * 100.0);
  e_m = total_eccentricity(run, dir, e_m);
  pr.buckl_e_m_perp = e_m;

  int failed = 0;
  double factor;
  if (run->general_rules) {
    factor = annex_g_buckling_factor(run, dir, e_m, lambda, r->material.e_m, 0, 0.0, &failed,
                                     &pr.buckl_phi0_perp);
  } else {
    double phi_0 = log_phi_0(log, e_m, run->d,
                             run->eurocode ? " Ñ╬\\0╬r = 1-2%se╬\\mk╬r/d╬\\w╬r = %.2lf"
                                           : " Ñ╬\\0╬r = 1-2%se╬\\m╬r/d╬\\w╬r = %.2lf");
    factor = din_buckling_factor(run, dir, phi_0, lambda, &failed);
    pr.buckl_phi0_perp = phi_0;
  }
  pr.buckl_phi_m_perp = factor;
  grade_buckling(run, dir, factor, failed, n_ed, &pr.buckl_u_perp, &pr.buckl_n_rd_perp);
}

// Pillars only: buckling about the z-axis, slenderness h_k / l_w.
void buckling_inplane(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                      int number, double n_ed) {
  Wall_Results* r = run->results;
  double l_w = r->length_used;
  Buckling_Direction dir{run->log_inplane, l_w, "l╬\\w╬r", "p", pr.buckl_inplane_remark};
  std::FILE* log = dir.log;
  double lambda_z = r->buckling_length_ratio;
  double m_ed = Design_Moment(run, p.moment_in_plane);
  pr.buckl_n_ed = n_ed;
  pr.buckl_m_ed_inplane = m_ed;
  Log_Printf(log, " ╬HKnicken um die z-Achse:\n");
  Log_Point_Header(log, count, number, p.position);
  Log_Printf(log, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm \n", n_ed, m_ed);
  if (lambda_z <= 0.001) return;

  double e_load = std::fabs(m_ed / n_ed);
  double e = r->e_init + e_load;
  double phi_c = r->creep_coefficient, lambda_c = r->creep_slenderness_limit;
  double e_mk = 0.0;
  if (lambda_z > lambda_c + 0.001 && phi_c > 0.001)
    e_mk = Creep_Eccentricity(phi_c, r->buckling_length, e, l_w);
  double e_m = e + e_mk;
  Log_Printf(log, " Lastausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m\n", e_load);
  if (e_mk > 0.0005)
    Log_Printf(log,
               " Kriechausmitte e╬\\mk╬r = 0.002%s┌╬\\ý╬r%sh╬\\w╬r%ssqrt((e+e╬\\a╬r)/l╬\\w╬r) = "
               "%.2lf cm  (für ┼ > ┼╬\\c╬r = %.0lf)\n",
               OLI_DOT, OLI_DOT, OLI_DOT, e_mk * 100.0, lambda_c);
  else if (lambda_z < lambda_c + 0.001)
    Log_Printf(log, " Kriechausmitte e╬\\mk╬r = 0, da ┼ = %.2lf ¾ ┼╬\\c╬r = %.0lf\n", lambda_z,
               lambda_c);
  Log_Printf(log, " Gesamtausmitte e╬\\m╬r = %.2lf cm", e_m * 100.0);
  e_m = total_eccentricity(run, dir, e_m);
  pr.buckl_e_m_inplane = e_m;
  double phi_0 = log_phi_0(log, e_m, l_w, " Ñ╬\\0╬r = 1-2%se╬\\m╬r/l╬\\w╬r = %.2lf");
  pr.buckl_phi0_inplane = phi_0;

  int failed = 0;
  double factor;
  if (!run->eurocode) {
    factor = din_buckling_factor(run, dir, phi_0, lambda_z, &failed);
  } else {
    const Masonry_Material& mat = r->material;
    double e_modulus = run->general_rules ? mat.e_m : 700.0 * mat.f_k;
    factor = annex_g_buckling_factor(run, dir, e_m, lambda_z, e_modulus, 1, phi_0, &failed,
                                     nullptr);
    if (!run->general_rules && !failed)
      factor = annex_slenderness_cap(run, dir, factor, phi_0, lambda_z, &failed);
  }
  pr.buckl_phi_m_inplane = factor;
  grade_buckling(run, dir, factor, failed, n_ed, &pr.buckl_u_inplane, &pr.buckl_n_rd_inplane);
}

void buckling_biaxial(Calc_Run* run, const Design_Point& p, Point_Result& pr, int count,
                      int number, double n_ed) {
  if (!biaxial_needed(run, p, count, number, n_ed, pr.buckl_e_m_perp, pr.buckl_e_m_inplane,
                      pr.buckl_biaxial_remark))
    return;
  std::FILE* log = run->log_inplane;
  double phi = pr.buckl_phi_m_perp * pr.buckl_phi_m_inplane;
  pr.buckl_phi_biaxial = phi;
  Log_Printf(log, " Abminderungsfaktor Ñ╬\\m╬r = Ñ╬\\m%s╬r%sÑ╬\\m%s╬r = %.2lf\n", "s", OLI_DOT, "p",
             phi);
  pr.buckl_u_biaxial = grade_resistance(run, log, "Ñ╬\\m╬r", phi, n_ed, nullptr,
                                        pr.buckl_biaxial_remark, &pr.buckl_n_rd_biaxial);
}

}  // namespace

int Check_Compression(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  int direction = run->options->calculation_direction;
  Log_ULS_Limit_State(run);
  int count = Bounded_Point_Count(m->uls_count);
  if (count == 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(run->log, "\n");
    return 0;
  }
  int verified = 0;
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = m->uls_points[i];
    Point_Result& pr = r->points[i];
    int number = i + 1;
    double n_ed = Design_Normal_Force(run, p.normal_force);
    if (p.normal_force > -0.001) {
      if (count > 1) {
        Log_Point_Mark(run->log, count);
        Log_Printf(run->log, " LF %d:", number);
      }
      int tension = 0;
      Skip_Point_Without_Compression(run, p.normal_force, &tension);
      pr.compr_n_ed = n_ed;
      pr.compr_m_ed_perp = Design_Moment(run, p.moment_perpendicular);
      pr.compr_m_ed_inplane = Design_Moment(run, p.moment_in_plane);
      pr.compr_m_perp_raw = p.moment_perpendicular;
      pr.compr_m_inplane_raw = p.moment_in_plane;
      if (tension) {
        pr.compr_u_perp = pr.compr_u_inplane = pr.compr_u_oblique = -1.0;
        Append_Remark(pr.compr_perp_remark, "Zugkraft");
        Append_Remark(pr.compr_inplane_remark, "Zugkraft");
      }
      continue;
    }
    ++verified;
    if (direction != 2) compression_perpendicular(run, p, pr, count, number, n_ed);
    if (direction != 1) compression_inplane(run, p, pr, count, number, n_ed);
    if (direction == 0 && run->options->oblique_bending && pr.compr_u_inplane > 0.001 &&
        pr.compr_u_perp > 0.001)
      compression_oblique(run, p, pr, count, number, n_ed);
  }
  Mark_Unverified_Check(run, verified);
  Log_Printf(run->log, "\n");
  return 0;
}

int Check_Buckling(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  Log_ULS_Limit_State(run);
  double limit = run->slenderness_limit;
  // The limits are judged before the checks, with the prerequisites; here
  // they are only said.
  if (r->status_flags & STATUS_SLENDERNESS)
    Log_Printf(run->log_perp,
               " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n", limit);
  if (run->pillar && (r->status_flags & STATUS_PILLAR_SLENDERNESS))
    Log_Printf(run->log_inplane,
               "             ┼ = h╬\\k╬r/l╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n", limit);
  int count = Bounded_Point_Count(m->uls_count);
  int checked = 0;
  for (int i = 0; i < count; ++i)
    if (m->uls_points[i].position == 0 || m->uls_points[i].position == 3) ++checked;
  if (checked == 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(run->log, "\n");
    return 0;
  }
  int verified = 0;
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = m->uls_points[i];
    if (p.position != 0 && p.position != 3) continue;
    Point_Result& pr = r->points[i];
    int number = i + 1;
    double n_ed = Design_Normal_Force(run, p.normal_force);
    if (p.normal_force > -0.001) {
      if (count > 1) {
        Log_Point_Mark(run->log, count);
        Log_Printf(run->log, " LF %df%s:", number, Position_Suffix(p.position));
      }
      int tension = 0;
      Skip_Point_Without_Compression(run, p.normal_force, &tension);
      pr.buckl_n_ed = n_ed;
      pr.buckl_m_ed_perp = Design_Moment(run, p.moment_perpendicular);
      pr.buckl_m_ed_inplane = Design_Moment(run, p.moment_in_plane);
      if (tension) {
        pr.buckl_u_perp = pr.buckl_u_inplane = pr.buckl_u_biaxial = -1.0;
        Append_Remark(pr.buckl_inplane_remark, "Zugkraft");
        Append_Remark(pr.buckl_perp_remark, "Zugkraft");
      }
      continue;
    }
    ++verified;
    if (r->slenderness > 0.001) buckling_perpendicular(run, p, pr, count, number, n_ed);
    if (run->pillar) buckling_inplane(run, p, pr, count, number, n_ed);
    if (run->options->oblique_bending && pr.buckl_u_perp > 0.001 && pr.buckl_u_inplane > 0.001)
      buckling_biaxial(run, p, pr, count, number, n_ed);
  }
  Mark_Unverified_Check(run, verified);
  Log_Printf(run->log, "\n");
  return 0;
}
