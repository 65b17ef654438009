// Check 7: plate bending of walls under horizontal load (Eurocode, with
// vertical and horizontal arching) or tension and flexural tension (DIN).
// One governing ULS point gives the vertical load; the horizontal actions are
// the other loads of the model.
#include "calc/plate_bending.h"

#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "material/unit_catalogue.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

double Compute_Mean_Compressive_Stress(double n_ed, double d, double l_w) {
  return n_ed * 0.001 / (d * l_w);
}

double Compute_Flexural_Compression_Limit(double f_d) { return 0.2 * f_d; }

double Compute_Flexural_Strength_Parallel(double f_xk1, double sigma_dd, double gamma_m) {
  return (f_xk1 + sigma_dd) / gamma_m;
}

double Compute_Overlap_Flexural_Strength(double alpha, double f_vk0, double sigma_dd,
                                         double overlap_ratio) {
  return (alpha * f_vk0 + 0.6 * sigma_dd) * overlap_ratio;
}

double Compute_Overlap_Flexural_Strength_Limit(double f_bt) { return std::fmin(0.5 * f_bt, 0.7); }

double Compute_Flexural_Resistance(double f_xd, double d) { return f_xd * d * d / 6.0 * 1000.0; }

double Compute_Tension_Resistance(double d, double f_x2d) { return d * f_x2d * 1000.0; }

double Compute_Edge_Tensile_Stress(double n_z, double m_z, double d) {
  return (n_z / d + 6.0 * std::fabs(m_z) / (d * d)) * 0.001;
}

double Compute_Arching_Strength(double f_d, double d, double span) {
  return f_d * (d / span) * (d / span);
}

double Compute_Arching_Resistance(double q_lat_d, double d) { return q_lat_d * d * d / 6.0 * 1000.0; }

double Compute_Plate_Utilisation(double e_d, double r_d) {
  if (!(r_d > 0.0)) return 10.0;
  return Compute_Utilisation(e_d, r_d);
}

namespace {

enum { RULES_DIN = 0, RULES_EC_BASIC = 1, RULES_EC_GERMAN = 2 };

struct Plate_Run {
  Calc_Run* run;
  Wall_Results* r;
  std::FILE* log;
  int rules;
  double d, l_w, h_w, gamma_m;
  double n_z, m_z, m_x;  // horizontal actions, per metre
  double sigma_dd;       // mean of the governing point (may be raised to 0.1 by arching)
  int failed;            // a sub-check or a direction failed
};

void log_verdict(std::FILE* log, int failed) {
  Log_Printf(log, failed ? " > 1  ê  ╬HFehler !!\n" : " ¾ 1  ê  ╬Hok\n");
}

// Grading of every sub-check: above 1.001 a failure with the code appended;
// from 0.999 to 1.001 stored as 1.0. The utilisation line and the verdict
// follow in the log. 1 above 1.001. A utilisation that only enters a
// combined verdict (verdict 0) is logged with its verdict and kept as
// computed, but neither fails nor marks.
int grade(Plate_Run* pr, double* u, const char* code, const char* line, int verdict = 1) {
  if (!std::isfinite(*u)) *u = 10.0;
  int failed = *u > 1.001;
  if (failed && verdict) {
    pr->failed = 1;
    pr->r->status_flags |= STATUS_FAILED | STATUS_U_ABOVE_1;
    if (pr->r->plate_bending_remark[0]) Append_Remark(pr->r->plate_bending_remark, ", ");
    Append_Remark(pr->r->plate_bending_remark, code);
  } else if (!failed && *u > 0.999) {
    *u = 1.0;
  }
  Log_Printf(pr->log, line, *u);
  log_verdict(pr->log, failed);
  return failed;
}

// Eurocode: flexure and arching are two ways of carrying the lateral load of
// a direction (EN 1996-1-1 6.3.1, 6.3.2); the direction holds when either
// does, so the smaller utilisation is its result and the code of that one
// marks a failure.
void decide_direction(Plate_Run* pr, double u_flexure, double u_arching, const char* flexure_code,
                      const char* line) {
  double u = std::fmin(u_flexure, u_arching);
  grade(pr, &u, u_flexure <= u_arching ? flexure_code : "U╬\\b╬r>1", line);
}

// The governing point: the smallest mean sigma_Dd among the points in
// compression that are neither at the head nor at the foot; the earlier one
// on ties.
void find_governing_point(Plate_Run* pr) {
  Calc_Run* run = pr->run;
  const Wall_Model* m = run->model;
  Wall_Results* r = pr->r;
  int count = Bounded_Point_Count(m->uls_count);
  r->plate_point_index = -1;
  pr->sigma_dd = 0.0;
  for (int i = 0; i < count; ++i) {
    const Design_Point* dp = &m->uls_points[i];
    if (dp->position == 1 || dp->position == 2 || !(dp->normal_force <= -0.001)) continue;
    double n_ed = Design_Normal_Force(run, dp->normal_force);
    double m_ed = Design_Moment(run, dp->moment_perpendicular);
    double sigma = Compute_Mean_Compressive_Stress(n_ed, pr->d, pr->l_w);
    if (r->plate_point_index < 0 || sigma < pr->sigma_dd) {
      r->plate_point_index = i;
      r->plate_n_ed = n_ed;
      r->plate_m_ed = m_ed;
      r->plate_e = std::fabs(m_ed / n_ed);
      pr->sigma_dd = sigma;
    }
  }
  std::FILE* log = pr->log;
  int index = r->plate_point_index;
  int position = index >= 0 ? m->uls_points[index].position : 0;
  Log_Point_Mark(log, m->uls_count);
  // Without a governing point the number is 0 and no position is named.
  Log_Printf(log, " aus LF %d%s:", index + 1, index >= 0 ? Position_Suffix(position) : "");
  if (run->per_metre)
    Log_Printf(log,
               " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf "
               "kNm  ê ",
               OLI_DOT, r->plate_n_ed, OLI_DOT, r->plate_m_ed);
  else
    Log_Printf(log, " N╬\\Ed╬r = -N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  ê ", r->plate_n_ed,
               r->plate_m_ed);
  Log_Printf(log, " e = M╬\\Ed╬r/N╬\\Ed╬r = %.1lf mm", r->plate_e * 1000.0);
  if (r->plate_e > pr->d / 3.0 + 0.0005) Log_Printf(log, " > d╬\\w╬r/3 = %.1lf mm !", pr->d / 3.0 * 1000.0);
  Log_Printf(log, "\n");
  // The mean over the whole section: a more eccentric load gives no higher
  // strength.
  Log_Printf(log, " Querschnittsfläche A = d╬\\w╬r%sl╬\\w╬r = %.2lf cm²\n", OLI_DOT,
             pr->l_w * pr->d * 10000.0);
}

// Arching between supports at the span (h_w vertical, l_w horizontal).
// Prerequisites: slenderness span / d at most 20, sigma_Dd at least 0.1 N/mm²
// (EN 1996-1-1 6.3.2).
void check_arching(Plate_Run* pr, int horizontal, double m_ed) {
  Wall_Results* r = pr->r;
  std::FILE* log = pr->log;
  double span = horizontal ? pr->l_w : pr->h_w;
  double lambda = span / pr->d;
  if (lambda > 20.0 && lambda <= 20.1) lambda = 20.0;
  if (pr->sigma_dd > 0.09 && pr->sigma_dd < 0.1) pr->sigma_dd = 0.1;
  int possible = lambda < 20.01 && pr->sigma_dd > 0.09;
  if (horizontal) {
    Log_Printf(log, " ╬_Nachweis der horizontalen Bogentragwirkung╬r\n");
    Log_Printf(log, " Schlankheit in Längsrichtung ┼ = l╬\\w╬r/d╬\\w╬r = %.1lf  %s  20", lambda,
               Relation_Sign_Le(lambda, 20.0));
  } else {
    Log_Printf(log, " ╬_Nachweis der vertikalen Bogentragwirkung╬r\n");
    Log_Printf(log, " Schlankheit ┼ = h╬\\w╬r/d╬\\w╬r = %.1lf  %s  20", lambda,
               Relation_Sign_Le(lambda, 20.0));
  }
  if (lambda < 20.1) Log_Printf(log, "  ê  ╬Hok");
  Log_Printf(log, "\n");
  Log_Printf(log,
             horizontal ? " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = %.2lf "
                          "N/mm²  %s  0.1 N/mm²"
                        : " Bemessungswert der Druckspannung aus Vertikallast ╠╬\\Dd╬r = "
                          "N╬\\Ed╬r/A = %.2lf N/mm²  %s  0.1 N/mm²",
             pr->sigma_dd, Relation_Sign_Le(pr->sigma_dd, 0.1));
  if (pr->sigma_dd > 0.09) Log_Printf(log, "  ê  ╬Hok");
  Log_Printf(log, "\n");
  double* u = horizontal ? &r->plate_u_b_horizontal : &r->plate_u_b_vertical;
  if (!possible) {
    Log_Printf(log,
               " Voraussetzungen nicht erfüllt  ê  Bogentragwirkung kann sich nicht einstellen !!\n");
    *u = 10.0;  // no arch: the direction rests on its flexural check
    return;
  }
  Log_Printf(log, " Voraussetzungen erfüllt  ê  Bogentragwirkung kann sich einstellen\n");
  double f_d = r->material.f_d;
  double q_lat_d = Compute_Arching_Strength(f_d, pr->d, span);
  // Kept as a moment q_lat,d d² / 6, the alternative to the flexural check:
  // on the safe side of the standard's comparison of q_lat,d with the
  // lateral load.
  double m_brd = Compute_Arching_Resistance(q_lat_d, pr->d);
  *u = Compute_Plate_Utilisation(std::fabs(m_ed), m_brd);
  if (horizontal) {
    r->plate_m_bRd_horizontal = m_brd;
    Log_Printf(log,
               " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r%s(d╬\\w╬r/l╬\\w╬r)² "
               "= %.3lf N/mm²\n",
               OLI_DOT, q_lat_d);
    Log_Printf(log,
               " Bemessungswert des aufnehmbaren Biegemoments m╬\\bRd╬r = q╬\\lat,d╬r%sd╬\\w╬r╬/2╬r/6 "
               "= %.2lf kNm/m  %s  m╬\\zEd╬r\n",
               OLI_DOT, m_brd, Relation_Sign_Ge(m_brd, std::fabs(m_ed)));
    grade(pr, u, "U╬\\b╬r>1", " Querschnittsausnutzung U╬\\b╬r = m╬\\zEd╬r/m╬\\bRd╬r = %.3lf", 0);
  } else {
    r->plate_m_bRd_vertical = m_brd;
    Log_Printf(log,
               " Bemessungswert der horizontalen Festigkeit q╬\\lat,d╬r = f╬\\d╬r%s(d╬\\w╬r/h╬\\w╬r)² "
               "= %.3lf N/mm²\n",
               OLI_DOT, q_lat_d);
    grade(pr, u, "U╬\\b╬r>1", " Querschnittsausnutzung U╬\\b╬r = m╬\\xEd╬r/m╬\\bRd╬r = %.3lf", 0);
  }
}

// Failure plane parallel to the bed joints under m_xEd.
void check_parallel_plane(Plate_Run* pr) {
  Calc_Run* run = pr->run;
  const Masonry_Design_Options* o = run->options;
  Wall_Results* r = pr->r;
  const Masonry_Material* mat = &r->material;
  std::FILE* log = pr->log;
  Log_Printf(log, " ╬SBruchebene parallel zur Lagerfuge╬r\n");
  Log_Printf(log, " Biegemoment aus Horizontallast m╬\\xEd╬r = %.2lf kNm/m\n", pr->m_x);
  double f_x1d = 0.0;
  if (mat->f_xk1 > 0.001) {
    double sigma_cap = Compute_Flexural_Compression_Limit(mat->f_d);
    double sigma = std::fmin(pr->sigma_dd, sigma_cap);
    f_x1d = Compute_Flexural_Strength_Parallel(mat->f_xk1, sigma, pr->gamma_m);
    Log_Printf(log, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = %.2lf N/mm²",
               pr->sigma_dd);
    if (pr->sigma_dd > sigma_cap)
      Log_Printf(log, "  >  0.2%sf╬\\d╬r  ê  ╠╬\\Dd╬r = %.2lf N/mm²", OLI_DOT, sigma);
    Log_Printf(log, "\n");
    Log_Printf(log,
               " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = (f╬\\xk1╬r+╠╬\\Dd╬r)/└╬\\M╬r = "
               "%.3lf N/mm²\n",
               f_x1d);
  } else if (pr->rules == RULES_EC_GERMAN &&
             Is_Flagged_Clay_Unit(o->masonry_unit_kind, o->catalogue_unit)) {
    // Walls of planar clay elements under a load only acting at times
    // (DIN EN 1996-1-1/NA NDP to 3.6.3): f_xk1 = 0.2 N/mm².
    f_x1d = 0.2 / pr->gamma_m;
    Log_Printf(log, " Wand aus Planelementen, Last rechtwinklig zur Oberfläche nur zeitweise wirkend:\n");
    Log_Printf(log,
               " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = f╬\\xk1╬r/└╬\\M╬r = %.3lf N/mm²\n",
               f_x1d);
  } else {
    Log_Printf(log, " Bemessungswert der Biegezugfestigkeit f╬\\x1d╬r = 0\n");
  }
  r->plate_f_x1d = f_x1d;
  double m_xrd = Compute_Flexural_Resistance(f_x1d, pr->d);
  double u = Compute_Plate_Utilisation(std::fabs(pr->m_x), m_xrd);
  r->plate_m_xRd = m_xrd;
  Log_Printf(log,
             " Bemessungswert des aufnehmbaren Biegemoments m╬\\xRd╬r = f╬\\x1d╬r%sd╬\\w╬r╬/2╬r/6 = "
             "%.2lf kNm/m  %s  m╬\\xEd╬r\n",
             OLI_DOT, m_xrd, Relation_Sign_Ge(m_xrd, std::fabs(pr->m_x)));
  const int arching = pr->rules != RULES_DIN;
  grade(pr, &u, "U╬\\mx╬r>1", " Querschnittsausnutzung U╬\\mx╬r = m╬\\xEd╬r/m╬\\xRd╬r = %.3lf", !arching);
  r->plate_u_mx = u;
  if (!arching) return;
  check_arching(pr, 0, pr->m_x);
  decide_direction(pr, r->plate_u_mx, r->plate_u_b_vertical, "U╬\\mx╬r>1",
                   " Biegung oder Bogentragwirkung: U = min(U╬\\mx╬r,U╬\\b╬r) = %.3lf");
}

// Failure plane perpendicular to the bed joints under m_zEd and, under DIN,
// the tension n_zEd.
void check_perpendicular_plane(Plate_Run* pr, int tension) {
  Calc_Run* run = pr->run;
  const Masonry_Design_Options* o = run->options;
  Wall_Results* r = pr->r;
  const Masonry_Material* mat = &r->material;
  std::FILE* log = pr->log;
  Log_Printf(log, " ╬S(Bruchebene senkrecht zur Lagerfuge)\n");
  if (tension) Log_Printf(log, " Zugkraft aus Horizontallast n╬\\zEd╬r = %.2lf kN/m  ", pr->n_z);
  Log_Printf(log, " Biegemoment aus Horizontallast m╬\\zEd╬r = %.2lf kNm/m\n", pr->m_z);
  double f_x2d;
  if (mat->f_xk2 > 0.001) {
    f_x2d = mat->f_xk2 / pr->gamma_m;
    Log_Printf(log,
               " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = f╬\\xk2╬r/└╬\\M╬r = %.3lf N/mm²\n",
               f_x2d);
  } else {
    double alpha = o->head_joints_unmortared ? 0.5 : 1.0;
    double overlap_ratio = o->overlap / o->masonry_unit_height;
    // The material's f_vk0, whatever the shear option says.
    double f_xk2_1 = Compute_Overlap_Flexural_Strength(alpha, mat->f_vk0, pr->sigma_dd, overlap_ratio);
    double f_xk2_2 = Compute_Overlap_Flexural_Strength_Limit(mat->f_bt);
    f_x2d = std::fmin(f_xk2_1, f_xk2_2) / pr->gamma_m;
    Log_Printf(log, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A = %.2lf N/mm²\n",
               pr->sigma_dd);
    Log_Printf(log, " charakteristische Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm²\n", mat->f_vk0);
    Log_Printf(log, " Überbindemaß/Steinhöhe ü╬\\St╬r/h╬\\St╬r = %.2lf\n", overlap_ratio);
    Log_Printf(log,
               " charakteristische Biegezugfestigkeit f╬\\xk2,1╬r = (║%sf╬\\vk0╬r+0.6%s╠╬\\Dd╬r)%s"
               "ü╬\\St╬r/h╬\\St╬r = %.3lf N/mm²,  ║ = %.1lf\n",
               OLI_DOT, OLI_DOT, OLI_DOT, f_xk2_1, alpha);
    Log_Printf(log,
               pr->rules == RULES_DIN
                   ? "                                      f╬\\xk2,2╬r = 0.5%sf╬\\bz╬r ¾ 0.70 N/mm  ê  f╬\\xk2,2╬r = %.3lf N/mm²\n"
                   : "                                      f╬\\xk2,2╬r = 0.5%sf╬\\bt╬r ¾ 0.70 N/mm  ê  f╬\\xk2,2╬r = %.3lf N/mm²\n",
               OLI_DOT, f_xk2_2);
    Log_Printf(log,
               " Bemessungswert der Biegezugfestigkeit f╬\\x2d╬r = min(f╬\\xk2,1╬r,f╬\\xk2,2╬r)/"
               "└╬\\M╬r = %.3lf N/mm²\n",
               f_x2d);
  }
  r->plate_sigma_dd = pr->sigma_dd;
  r->plate_f_x2d = f_x2d;
  // Tension and moment together (DIN): the edge stress of both governs; the
  // single utilisations are only shown.
  const int interaction = tension && std::fabs(pr->m_z) > 0.001;
  if (tension) {
    double n_zrd = Compute_Tension_Resistance(pr->d, f_x2d);
    double u = Compute_Plate_Utilisation(pr->n_z, n_zrd);
    r->plate_n_zRd = n_zrd;
    Log_Printf(log,
               " Bemessungswert der aufnehmbaren Zugkraft n╬\\zRd╬r = d╬\\w╬r%sf╬\\x2d╬r = %.2lf "
               "kN/m  %s  n╬\\zEd╬r\n",
               OLI_DOT, n_zrd, Relation_Sign_Ge(n_zrd, pr->n_z));
    grade(pr, &u, "U╬\\n╬r>1", " Querschnittsausnutzung U╬\\n╬r = n╬\\zEd╬r/n╬\\zRd╬r = %.3lf",
          !interaction);
    r->plate_u_n = u;
  }
  if (std::fabs(pr->m_z) > 0.001) {
    double m_zrd = Compute_Flexural_Resistance(f_x2d, pr->d);
    double u = Compute_Plate_Utilisation(std::fabs(pr->m_z), m_zrd);
    r->plate_m_zRd = m_zrd;
    Log_Printf(log,
               " Bemessungswert des aufnehmbaren Biegemoments m╬\\zRd╬r = f╬\\x2d╬r%sd╬\\w╬r╬/2╬r/6 = "
               "%.2lf kNm/m  %s  m╬\\zEd╬r\n",
               OLI_DOT, m_zrd, Relation_Sign_Ge(m_zrd, std::fabs(pr->m_z)));
    const int arching = pr->rules != RULES_DIN;
    grade(pr, &u, "U╬\\mz╬r>1", " Querschnittsausnutzung U╬\\mz╬r = m╬\\zEd╬r/m╬\\zRd╬r = %.3lf",
          !interaction && !arching);
    r->plate_u_mz = u;
    if (arching) {
      check_arching(pr, 1, pr->m_z);
      decide_direction(pr, r->plate_u_mz, r->plate_u_b_horizontal, "U╬\\mz╬r>1",
                       " Biegung oder Bogentragwirkung: U = min(U╬\\mz╬r,U╬\\b╬r) = %.3lf");
    }
  }
  if (interaction) {
    double u = Compute_Plate_Utilisation(Compute_Edge_Tensile_Stress(pr->n_z, pr->m_z, pr->d), f_x2d);
    grade(pr, &u, "U╬\\n+mz╬r>1",
          " Zug und Biegezug: U = (n╬\\zEd╬r/d╬\\w╬r+6" OLI_DOT
          "m╬\\zEd╬r/d╬\\w╬r╬/2╬r)/f╬\\x2d╬r = U╬\\n╬r+U╬\\mz╬r = %.3lf");
    r->plate_u_n_mz = u;
  }
}

}  // namespace

int Check_Plate_Bending_Tension(Calc_Run* run) {
  Wall_Model* m = run->model;
  Plate_Run pr{};
  pr.run = run;
  pr.r = run->results;
  pr.log = run->log;
  pr.rules = !run->eurocode ? RULES_DIN : run->general_rules ? RULES_EC_BASIC : RULES_EC_GERMAN;
  pr.d = run->d;
  pr.l_w = pr.r->length_used;
  pr.h_w = pr.r->effective_height;
  pr.gamma_m = pr.r->material.gamma_m;
  pr.n_z = m->tension_force_z;
  pr.m_z = m->moment_z;
  pr.m_x = m->moment_x;
  pr.r->plate_point_index = -1;
  std::FILE* log = pr.log;

  Log_ULS_Limit_State(run);
  int tension = 0;
  if (pr.rules == RULES_DIN) {
    if (pr.n_z < 0.001 && std::fabs(pr.m_z) < 0.001 && std::fabs(pr.m_x) < 0.001) {
      pr.r->status_flags |= STATUS_INCOMPLETE;
      if (run->per_metre) {
        Log_Printf(log, " n╬\\zEd╬r = %.2lf kN/m  ¾  0 ?? \n", pr.n_z);
        Log_Printf(log, " m╬\\zEd╬r = %.2lf kNm/m  =  0 ?? \n", pr.m_z);
        Log_Printf(log, " m╬\\xEd╬r = %.2lf kNm/m  =  0 ?? \n", pr.m_x);
      } else {
        Log_Printf(log, " N╬\\zEd╬r = %.2lf kN  ¾  0 ?? \n", pr.n_z);
        Log_Printf(log, " M╬\\zEd╬r = %.2lf kNm  ¾  0 ?? \n", pr.m_z);
        Log_Printf(log, " M╬\\xEd╬r = %.2lf kNm  ¾  0 ?? \n", pr.m_x);
      }
      return 0;
    }
    if (m->uls_count <= 0) {
      Mark_No_Design_Loads(run);
      return 0;
    }
    Log_Printf(log, " ╬_Nachweis der Zug- und Biegezugbeanspruchung╬r\n");
    tension = pr.n_z > 0.001;
  } else {
    if (m->uls_count <= 0) {
      Mark_No_Design_Loads(run);
      return 0;
    }
    Log_Printf(log, " ╬_Nachweis der Biegezugbeanspruchung╬r\n");
    // Without a bending moment there is nothing to verify.
    if (std::fabs(pr.m_z) < 0.001 && std::fabs(pr.m_x) < 0.001) pr.r->status_flags |= STATUS_INCOMPLETE;
  }

  find_governing_point(&pr);
  if (std::fabs(pr.m_x) > 0.001) check_parallel_plane(&pr);
  if (std::fabs(pr.m_z) > 0.001 || tension) check_perpendicular_plane(&pr, tension);

  if (!pr.failed) Append_Remark(pr.r->plate_bending_remark, "ok");
  return 0;
}

double Plate_Bending_Utilisation(const Wall_Results* r, int eurocode) {
  if (eurocode)
    return std::fmax(std::fmin(r->plate_u_mx, r->plate_u_b_vertical),
                     std::fmin(r->plate_u_mz, r->plate_u_b_horizontal));
  return std::fmax(std::fmax(r->plate_u_n, r->plate_u_mz), std::fmax(r->plate_u_n_mz, r->plate_u_mx));
}
