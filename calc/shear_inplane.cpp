// Shear check: in-plane shear of walls ("Scheibenschub") and, under the
// German annex, the two checks of element masonry that follow it.
#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "calc/shear_check.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

namespace {

// Factor c of the in-plane shear: 1.0 under the basic rules; else the input,
// 1.5 for an input near 0, or by h_w / l_w.
double in_plane_distribution_factor(const Calc_Run* run, const Shear_Rules* rules) {
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) return 1.0;
  if (rules->c_option >= 0.001) return rules->c_option;
  if (rules->c_option >= -0.001) return 1.5;
  return Compute_Shear_Distribution_Factor(run->results->effective_height,
                                           run->results->length_used);
}

// Shear-effective length l_s (the shear-capacity coefficient alpha_s):
// shear wall under wind min(1.125 l_w, 1.333 l_c), an input factor r l_c,
// else l_c (DIN 1053-100; DIN EN 1996-1-1/NA NCI to 6.2, l_cal).
double shear_effective_length(const Shear_Rules* rules, double l_w, double l_c) {
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) return l_c;
  if (rules->r < -0.001) return std::fmin(1.125 * l_w, 1.333 * l_c);
  if (rules->r >= 0.001) return rules->r * l_c;
  return l_c;
}

void log_effective_length(std::FILE* log, const Shear_Rules* rules, double l_s) {
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) return;
  const char* name = rules->rule_set == SHEAR_RULES_DIN ? " Schubtragfähigkeitsbeitwert"
                                                        : " rechnerische Wandlänge";
  if (rules->r < -0.001)
    Log_Printf(log, "%s (Windscheibe) ║╬\\s╬r = min(1.125%sl╬\\w╬r,1.333%sl╬\\c╬r) = %.3lf m\n",
               name, OLI_DOT, OLI_DOT, l_s);
  else if (rules->r >= 0.001)
    Log_Printf(log, "%s (Eingabewert) ║╬\\s╬r = %.3lf m\n", name, l_s);
  else
    Log_Printf(log, "%s ║╬\\s╬r = l╬\\c╬r = %.3lf m\n", name, l_s);
}

// An element check whose U exceeds the in-plane U stored so far governs: its
// name (and verdict while the in-plane direction had not failed) goes into
// the remark, its resistance and U replace the in-plane ones.
void take_governing_element_check(Calc_Run* run, Point_Result* pr, double u, double v_rd,
                                  const char* name, const char* failure_text) {
  double stored = pr->shear_u_inplane;
  if (!(u > stored)) return;
  if (pr->shear_inplane_remark[0]) Append_Remark(pr->shear_inplane_remark, ", ");
  Append_Remark(pr->shear_inplane_remark, name);
  if (stored < 1.001) {
    if (u > 1.001) {
      Append_Remark(pr->shear_inplane_remark, failure_text);
      run->results->status_flags |= STATUS_FAILED | STATUS_U_ABOVE_1;
    } else {
      Append_Remark(pr->shear_inplane_remark, ": ok");
      if (u > 1.0) u = 1.0;
    }
  }
  pr->shear_sigma_inplane = 0.0;
  pr->shear_fvd_inplane = 0.0;
  pr->shear_vrd_inplane = v_rd;
  pr->shear_u_inplane = u;
}

// The utilisation line of an element check with its own verdict.
void log_element_utilisation(std::FILE* log, double u) {
  int failed = !(u <= 1.001);
  Log_Printf(log, " Querschnittsausnutzung U╬\\p╬r = V╬\\Ed╬r/V╬\\Rd╬r = %.3lf",
             failed ? u : std::fmin(u, 1.0));
  Log_Shear_Verdict(log, failed);
  Log_Printf(log, "\n");
}

// Shear-compression failure at the wall foot of element masonry with a small
// overlap.
void check_shear_compression(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p, double c) {
  const Masonry_Design_Options* o = run->options;
  const Masonry_Material* mat = &run->results->material;
  Point_Result* pr = p->result;
  std::FILE* log = rules->log_inplane;
  double overlap_ratio = o->overlap / o->masonry_unit_height;
  Log_Printf(log, " ╬_Schubdruckversagen am Wandfuß╬r (ü/h╬\\St╬r = %.3lf < 0.4):\n", overlap_ratio);
  // Length without the factor 1.5: the largest compression governs here.
  double l_c = run->results->length_used - 2.0 * p->e_inplane;
  Log_Printf(log, " Länge des überdrückten Querschnitts l╬\\c╬r = l╬\\w╬r-2%se", OLI_DOT);
  if (l_c <= 0.001) {
    Log_Printf(log, " = %.3lf m ¾ 0  ê  ╬HFehler !!\n", l_c);
    if (pr->shear_inplane_remark[0]) Append_Remark(pr->shear_inplane_remark, ", ");
    Append_Remark(pr->shear_inplane_remark, "Schubdruck: l╬\\c╬r¾0");
    run->results->status_flags |= STATUS_FAILED | STATUS_PHI_NOT_POSITIVE;
    return;
  }
  Log_Printf(log, " ¾ l╬\\w╬r  ê  l╬\\c╬r = %.3lf m\n", l_c);
  double v_rd = Compute_Shear_Compression_Resistance(mat->f_k, run->d, l_c, mat->gamma_m, p->n_ed,
                                                     overlap_ratio, c);
  // gamma_M N_Ed above the compressive capacity leaves no resistance: it
  // counts as 0 and governs as a failure.
  if (!(v_rd > 0.0)) v_rd = 0.0;
  double u = Compute_Shear_Utilisation(p->v_ed_inplane, v_rd);
  Log_Printf(log,
             " aufnehmbare Querkraft V╬\\Rd╬r = (f╬\\k╬r%sd╬\\w╬r%sl╬\\c╬r-└╬\\M╬r%sN╬\\Ed╬r)%s(ü/"
             "h╬\\St╬r)/(└╬\\M╬r%sc) = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
             OLI_DOT, OLI_DOT, OLI_DOT, OLI_DOT, OLI_DOT, v_rd,
             Relation_Sign_Le(v_rd, p->v_ed_inplane), p->v_ed_inplane);
  log_element_utilisation(log, u);
  take_governing_element_check(run, pr, u, v_rd, "Schubdruck", ": ╬HU>1╬r");
}

// Joint failure by opening of the bed joints at mid-height of element
// masonry with unmortared head joints and units longer than high.
void check_joint_opening(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p) {
  const Masonry_Design_Options* o = run->options;
  const Masonry_Material* mat = &run->results->material;
  std::FILE* log = rules->log_inplane;
  Log_Printf(log,
             " ╬_Fugenversagen durch Klaffen der Lagerfugen in Wandmitte╬r (h╬\\St╬r > "
             "l╬\\St╬r):\n");
  double v_rd = Compute_Joint_Opening_Resistance(o->masonry_unit_length, o->masonry_unit_height,
                                                 run->results->effective_height, p->n_ed,
                                                 mat->gamma_m);
  if (!(v_rd > 0.0)) v_rd = 0.0;
  double u = Compute_Shear_Utilisation(p->v_ed_inplane, v_rd);
  Log_Printf(log,
             " aufnehmbare Querkraft V╬\\Rd╬r = 2/3%s(l╬\\St╬r/h╬\\St╬r+l╬\\St╬r/h╬\\w╬r)%sN╬\\Ed╬r/"
             "└╬\\M╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN\n",
             OLI_DOT, OLI_DOT, v_rd, Relation_Sign_Le(v_rd, p->v_ed_inplane), p->v_ed_inplane);
  log_element_utilisation(log, u);
  take_governing_element_check(run, p->result, u, v_rd, "Klaffen", ": U > 1");
}

void check_element_masonry(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p, double c) {
  const Masonry_Design_Options* o = run->options;
  int position = p->point->position;
  if (!o->element_masonry) return;
  if ((position == 0 || position == 2) && !o->free_parameters && o->mortar_group == MORTAR_DM &&
      o->overlap / o->masonry_unit_height < 0.4)
    check_shear_compression(run, rules, p, c);
  if ((position == 0 || position == 3) && o->head_joints_unmortared &&
      o->masonry_unit_length < o->masonry_unit_height)
    check_joint_opening(run, rules, p);
}

}  // namespace

void Check_Wall_In_Plane_Shear(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p) {
  const Masonry_Design_Options* o = run->options;
  const Masonry_Material* mat = &run->results->material;
  Point_Result* pr = p->result;
  const Design_Point* dp = p->point;
  std::FILE* log = rules->log_inplane;
  const double d_w = run->d;
  const double l_w = run->results->length_used;
  const int set = rules->rule_set;
  Take_In_Plane_Forces(pr, p);
  double c = in_plane_distribution_factor(run, rules);

  Log_Printf(log, " ╬Hin Wandebene (Scheibenschub):\n");
  Log_Point_Header(log, run->model->uls_count, p->number, dp->position);
  if (run->per_metre)
    Log_Printf(log,
               " N╬\\Ed╬r = -n╬\\Ed╬r l╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r l╬\\w╬r = %.2lf kNm  "
               "V╬\\Ed╬r = |v╬\\Ed╬r| l╬\\w╬r = %.2lf kN \n",
               p->n_ed, p->m_ed_inplane, p->v_ed_inplane);
  else
    Log_Printf(log, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  V╬\\Ed╬r = %.2lf kN \n", p->n_ed,
               p->m_ed_inplane, p->v_ed_inplane);
  Log_In_Plane_Eccentricity(log, p->e_inplane, l_w);

  if (Log_Compressed_Length(log, p->l_c, 1)) {
    // No resistance (U 10); the element checks are still logged.
    Fail_Compressed_Extent(run, pr->shear_inplane_remark, "l╬\\c╬r¾0", &pr->shear_u_inplane);
  } else {
    double l_s = shear_effective_length(rules, l_w, p->l_c);
    log_effective_length(log, rules, l_s);
    double a_c = p->l_c * d_w;
    double sigma_dd = Compute_Shear_Design_Stress(p->n_ed, a_c);
    // In-plane f_vk0 is halved with unmortared head joints under every rule
    // set (DIN 1053-100; EN 1996-1-1 3.6.2; DIN EN 1996-1-1/NA NDP to 3.6.2).
    double f_vk0 = rules->unmortared ? 0.5 * rules->f_vk0 : rules->f_vk0;
    double f_vk1 = Compute_Shear_Strength_Friction(f_vk0, 0.4, sigma_dd);
    // Basic rules: the cap 0.065 f_b of f_vk as f_vk2.
    double f_vk2 = set == SHEAR_RULES_EC_BASIC
                       ? Compute_Shear_Strength_Cap(mat->f_bk, rules->unmortared)
                       : Compute_Shear_Strength_Unit_Tension(mat->f_bt, sigma_dd);
    // Aerated-concrete units with mortared head joints.
    if (o->masonry_unit_kind == UNIT_AERATED_CONCRETE && !rules->unmortared) f_vk2 *= 1.2;
    double f_vd = std::fmin(f_vk1, f_vk2) / mat->gamma_m;
    double v_rd = Compute_Shear_Resistance(l_s, f_vd, d_w, c);
    double u = Compute_Shear_Utilisation(p->v_ed_inplane, v_rd);

    Log_Printf(log, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n",
               OLI_DOT, a_c);
    Log_Printf(log,
               " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n",
               sigma_dd);
    Log_Printf(log, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n", f_vk0,
               rules->unmortared ? "un" : "");
    Log_Printf(log,
               " charakteristische Schubfestigkeit f╬\\vk1╬r = f╬\\vk0╬r+ã%s╠╬\\Dd╬r = %.2lf N/mm²  "
               "mit  ã = %.1lf\n",
               OLI_DOT, f_vk1, 0.4);
    if (set == SHEAR_RULES_DIN)
      Log_Printf(log,
                 "                                   f╬\\vk2╬r = 0.45%sf╬\\bz╬r%ssqrt(1+╠╬\\Dd╬r/f╬\\bz╬r) = %.2lf N/mm²\n",
                 OLI_DOT, OLI_DOT, f_vk2);
    else if (set == SHEAR_RULES_EC_GERMAN)
      Log_Printf(log,
                 "                                   f╬\\vk2╬r = 0.45%sf╬\\bt╬r%ssqrt(1+╠╬\\Dd╬r/f╬\\bt╬r) = %.2lf N/mm²\n",
                 OLI_DOT, OLI_DOT, f_vk2);
    else
      Log_Printf(log,
                 "                                   f╬\\vk2╬r = %.3lf%sf╬\\b╬r = %.2lf N/mm²  mit  f╬\\b╬r = %.2lf N/mm²\n",
                 rules->unmortared ? 0.045 : 0.065, OLI_DOT, f_vk2, mat->f_bk);
    Log_Printf(log,
               " Bemessungswert der Schubfestigkeit f╬\\vd╬r = min(f╬\\vk1╬r,f╬\\vk2╬r)/└╬\\M╬r = "
               "%.2lf N/mm²\n",
               f_vd);
    if (set != SHEAR_RULES_EC_BASIC) {
      if (rules->c_option < -0.001) {
        Log_Printf(log,
                   " Faktor für die Schubspannungsverteilung (für h╬\\w╬r/l╬\\w╬r¾1.0) 1.0 ¾ c ¾ "
                   "1.5 (für h╬\\w╬r/l╬\\w╬r‗2.0)\n");
        Log_Printf(log, "                                          ê  c = %.2lf  für  h╬\\w╬r/l╬\\w╬r = %.2lf\n", c,
                   run->results->effective_height / l_w);
      } else {
        Log_Printf(log, " Faktor für die Schubspannungsverteilung (Eingabewert) c = %.2lf\n", c);
      }
    }
      if (set == SHEAR_RULES_EC_BASIC)
      Log_Shear_Resistance(log, "l╬\\c╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "d╬\\w╬r",
                           v_rd, p->v_ed_inplane);
    else
      Log_Shear_Resistance(log, "║╬\\s╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "d╬\\w╬r/c",
                           v_rd, p->v_ed_inplane);
    Grade_Shear_Utilisation(run, &u, pr->shear_inplane_remark, "p", log);

    Store_In_Plane_Shear(pr, a_c, l_s, sigma_dd, f_vd, v_rd, u);
  }
  if (set == SHEAR_RULES_EC_GERMAN) check_element_masonry(run, rules, p, c);
}
