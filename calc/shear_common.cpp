// Shear check: entry, the loop over the ULS points, the quantities every
// direction shares, and the formulas.
#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "calc/shear_check.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

double Compute_Compressed_Extent(double h, double e) {
  double extent = 1.5 * (h - 2.0 * e);
  return extent < h ? extent : h;
}

double Compute_Shear_Design_Stress(double n_ed, double a_c) {
  return n_ed > 0.001 ? n_ed * 0.001 / a_c : 0.0;
}

double Compute_Shear_Strength_Friction(double f_vk0, double mu, double sigma_dd) {
  return f_vk0 + mu * sigma_dd;
}

double Compute_Shear_Strength_Cap(double f_b, int head_joints_unmortared) {
  return (head_joints_unmortared ? 0.045 : 0.065) * f_b;
}

double Compute_Shear_Strength_Unit_Tension(double f_bt, double sigma_dd) {
  double product = f_bt * (f_bt + sigma_dd);
  return product > 0.0 ? 0.45 * std::sqrt(product) : 0.0;
}

double Compute_Shear_Distribution_Factor(double h_w, double l_w) {
  double q = h_w / l_w;
  if (q > 2.0) return 1.5;
  if (q < 1.0) return 1.0;
  return 0.5 + 0.5 * q;  // through (1.0, 1.0) and (2.0, 1.5)
}

double Compute_Shear_Resistance(double a_s, double f_vd, double b, double c) {
  return a_s * f_vd * b / c * 1000.0;
}

double Compute_Shear_Compression_Resistance(double f_k, double d_w, double l_c, double gamma_m,
                                            double n_ed, double overlap_ratio, double c) {
  return (f_k * d_w * l_c * 1000.0 - gamma_m * n_ed) * overlap_ratio / (gamma_m * c);
}

double Compute_Joint_Opening_Resistance(double l_st, double h_st, double h_w, double n_ed,
                                        double gamma_m) {
  return 2.0 / 3.0 * (l_st / h_st + l_st * 0.001 / h_w) * n_ed / gamma_m;
}

double Compute_Shear_Utilisation(double v_ed, double v_rd) {
  // A negative resistance would give a negative U that passes.
  if (!(v_rd > 0.0)) return 10.0;
  return Compute_Utilisation(v_ed, v_rd);
}

double Plate_Shear_Distribution_Factor(const Shear_Rules* rules) {
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) return 1.0;
  return rules->c_option >= 0.001 ? rules->c_option : 1.5;
}

void Log_Shear_Verdict(std::FILE* log, int failed) {
  Log_Printf(log, failed ? " > 1  ê  ╬HFehler !!" : " ¾ 1  ê  ╬Hok");
}

void Log_Shear_Resistance(std::FILE* log, const char* terms, double v_rd, double v_ed) {
  Log_Printf(log, " aufnehmbare Querkraft V╬\\Rd╬r = %s = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n", terms,
             v_rd, Relation_Sign_Le(v_rd, v_ed), v_ed);
}

void Take_In_Plane_Forces(Point_Result* pr, const Shear_Point* p) {
  pr->shear_n_ed = p->n_ed;
  pr->shear_m_ed_inplane = p->m_ed_inplane;
  pr->shear_v_ed_inplane = p->v_ed_inplane;
  pr->shear_e_inplane = p->e_inplane;
}

void Log_In_Plane_Eccentricity(std::FILE* log, double e, double l_w) {
  Log_Printf(log, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
  if (e > l_w / 3.0 + 0.0005) Log_Printf(log, " > l╬\\w╬r/3 = %.3lf m !", l_w / 3.0);
  Log_Printf(log, "\n");
}

void Store_In_Plane_Shear(Point_Result* pr, double a_c, double l_s, double sigma_dd, double f_vd,
                          double v_rd, double u) {
  pr->shear_area_inplane = a_c;
  pr->shear_length_inplane = l_s;
  pr->shear_sigma_inplane = sigma_dd;
  pr->shear_fvd_inplane = f_vd;
  pr->shear_vrd_inplane = v_rd;
  pr->shear_u_inplane = u;
}

int Grade_Shear_Utilisation(Calc_Run* run, double* u, char* remark, const char* index,
                            std::FILE* log) {
  int failed = Grade_Utilisation(run, u, remark, nullptr);
  // The line shows U after the cut to 1.0.
  Log_Printf(log, " Querschnittsausnutzung U╬\\%s╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf", index, *u);
  Log_Shear_Verdict(log, failed);
  Log_Printf(log, "\n");
  return failed;
}

// " Länge des überdrückten Querschnitts ..." with its result; 1 when the
// compressed length is not above 0.001. trailing_break: the failure text ends
// in a line break of its own before the closing one.
int Log_Compressed_Length(std::FILE* log, double l_c, int trailing_break) {
  Log_Printf(log, " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se)", OLI_DOT,
             OLI_DOT);
  if (l_c > 0.001) {
    Log_Printf(log, " ¾ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m\n", l_c);
    return 0;
  }
  Log_Printf(log, " = %.3lf m ¾ 0  ê  ╬HFehler !!", l_c);
  Log_Printf(log, trailing_break ? "\n\n" : "\n");
  return 1;
}

void Fail_Compressed_Extent(Calc_Run* run, char* remark, const char* code, double* u) {
  Append_Remark(remark, code);
  *u = 10.0;
  run->results->status_flags |= STATUS_FAILED | STATUS_PHI_NOT_POSITIVE;
}

namespace {

int rule_set_of(const Calc_Run* run) {
  if (!run->eurocode) return SHEAR_RULES_DIN;
  return run->general_rules ? SHEAR_RULES_EC_BASIC : SHEAR_RULES_EC_GERMAN;
}

// A point without compression: its number line, the force line, tension
// marks; the forces are stored, no direction is verified.
void skip_point(Calc_Run* run, const Design_Point* dp, Point_Result* pr, int number) {
  // The number only names the point among others, as the mark does.
  if (run->model->uls_count > 1) {
    Log_Point_Mark(run->log, run->model->uls_count);
    Log_Printf(run->log, " LF %d:", number);
  }
  int tension = 0;
  Skip_Point_Without_Compression(run, dp->normal_force, &tension);
  if (tension) {
    Append_Remark(pr->shear_perp_remark, "Zugkraft");
    Append_Remark(pr->shear_inplane_remark, "Zugkraft");
    pr->shear_u_perp = pr->shear_u_inplane = -1.0;
  }
  pr->shear_n_ed = Design_Normal_Force(run, dp->normal_force);
  pr->shear_m_ed_inplane = Design_Moment(run, dp->moment_in_plane);
  pr->shear_m_ed_perp = Design_Moment(run, dp->moment_perpendicular);
  pr->shear_v_ed_inplane = Design_Moment(run, std::fabs(dp->shear_in_plane));
  pr->shear_v_ed_perp = Design_Moment(run, std::fabs(dp->shear_perpendicular));
}

void verify_point(Calc_Run* run, const Shear_Rules* rules, const Design_Point* dp,
                  Point_Result* pr, int number) {
  const Masonry_Design_Options* o = run->options;
  Shear_Point p{};
  p.point = dp;
  p.result = pr;
  p.number = number;
  p.n_ed = Design_Normal_Force(run, dp->normal_force);
  p.m_ed_perp = Design_Moment(run, dp->moment_perpendicular);
  p.m_ed_inplane = Design_Moment(run, dp->moment_in_plane);
  // Shear forces scale with the wall length as the moments do.
  p.v_ed_perp = Design_Moment(run, std::fabs(dp->shear_perpendicular));
  p.v_ed_inplane = Design_Moment(run, std::fabs(dp->shear_in_plane));
  // Arch model of a basement wall under the German annex.
  if (rules->rule_set == SHEAR_RULES_EC_GERMAN && o->check_basement_wall &&
      run->results->support_used > 0)
    p.e_arch = 0.45 * run->d;
  p.e_perp = std::fabs(dp->moment_perpendicular / dp->normal_force + p.e_arch);
  p.e_inplane = std::fabs(dp->moment_in_plane / dp->normal_force);
  p.d_c = Compute_Compressed_Extent(run->d, p.e_perp);
  p.l_c = Compute_Compressed_Extent(run->results->length_used, p.e_inplane);

  // Under the German annex a wall relying on the initial shear strength
  // needs the edge-strain check (the conclusion asks for it).
  if (rules->rule_set == SHEAR_RULES_EC_GERMAN && !run->pillar && rules->f_vk0 > 0.001 &&
      !o->check_edge_strain)
    run->results->status_flags |= STATUS_INITIAL_SHEAR;

  if (std::fabs(dp->shear_perpendicular) > 0.001)
    Check_Plate_Shear(run, rules, &p);
  if (std::fabs(dp->shear_in_plane) > 0.001) {
    if (run->pillar)
      Check_Pillar_Second_Direction(run, rules, &p);
    else
      Check_Wall_In_Plane_Shear(run, rules, &p);
  }
}

}  // namespace

int Check_Shear(Calc_Run* run) {
  Wall_Model* m = run->model;
  const Masonry_Design_Options* o = run->options;
  Shear_Rules rules{};
  rules.rule_set = rule_set_of(run);
  rules.f_vk0 = o->ignore_fvk0_in_shear ? 0.0 : run->results->material.f_vk0;
  rules.unmortared = o->head_joints_unmortared != 0;
  rules.r = o->shear_wall_under_wind;
  rules.c_option = o->shear_distribution_factor;
  rules.log_perp = run->log_perp;
  rules.log_inplane = run->log_inplane;

  Log_ULS_Limit_State(run);
  int count = Bounded_Point_Count(m->uls_count);
  int counted = 0, verified = 0;
  for (int i = 0; i < count; ++i) {
    const Design_Point* dp = &m->uls_points[i];
    if (std::fabs(dp->shear_in_plane) < 0.001 && std::fabs(dp->shear_perpendicular) < 0.001)
      continue;
    ++counted;
    Point_Result* pr = &run->results->points[i];
    if (dp->normal_force > -0.001) {
      skip_point(run, dp, pr, i + 1);
    } else {
      verify_point(run, &rules, dp, pr, i + 1);
      ++verified;
    }
  }
  if (counted == 0)
    Mark_No_Design_Loads(run);
  else
    Mark_Unverified_Check(run, verified);
  Log_Printf(run->log, "\n");
  return 0;
}
