// Shear check: plate shear perpendicular to the wall plane (for a pillar
// bending about the y-axis) and the second direction of a pillar (bending
// about the z-axis), which follows the rules of the plate shear.
#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "calc/shear_check.h"
#include "model/model_100.h"
#include "model/wall_results.h"

namespace {

// Strength of the plate-shear rules for a design stress sigma_Dd.
struct Plate_Strength {
  double f_vk0;  // used: reduced with unmortared head joints
  // Friction coefficient on the design stress: 0.4 under the basic rules, 0.6 under the other rule
  // sets.
  double mu;
  double f_vk;   // before the cap
  double cap;    // basic rules only: 0.065 f_b (0.045 f_b)
  // Set only when the basic-rules cap took effect; it decides whether the listing shows the line
  // with the reduced strength.
  int capped;
  // Formed from the capped strength, so it can be smaller than f_vk / gamma_M.
  double f_vd;
  double c;
};

// DIN 1053-100 and DIN EN 1996-1-1/NA NDP to 3.6.2: f_vk = f_vk0 + 0.6
// sigma_Dd, f_vk0 halved (DIN) or taken at 2/3 (German annex) with unmortared
// head joints. EN 1996-1-1 3.6.2: f_vk0 + 0.4 sigma_d with the cap.
Plate_Strength plate_strength(const Calc_Run* run, const Shear_Rules* rules, double sigma_dd) {
  const Masonry_Material* mat = &run->results->material;
  // Value initialisation leaves cap and capped at zero, which is what the logging relies on for
  // rule sets without a cap.
  Plate_Strength s{};
  s.f_vk0 = rules->f_vk0;
  // The reduction differs by rule set: an input of 0.18 N/mm² becomes 0.12 under the German annex,
  // but 0.09 under DIN and under the basic rules, which share the factor 0.5.
  if (rules->unmortared)
    s.f_vk0 *= rules->rule_set == SHEAR_RULES_EC_GERMAN ? 2.0 / 3.0 : 0.5;
  s.mu = rules->rule_set == SHEAR_RULES_EC_BASIC ? 0.4 : 0.6;
  s.f_vk = Compute_Shear_Strength_Friction(s.f_vk0, s.mu, sigma_dd);
  // Capping works on a local copy, so that s.f_vk keeps the value before the cap. The listing
  // prints that value first and the capped one in a line of its own.
  double f_vk = s.f_vk;
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) {
    s.cap = Compute_Shear_Strength_Cap(mat->f_bk, rules->unmortared);
    if (f_vk > s.cap) {
      f_vk = s.cap;
      s.capped = 1;
    }
  }
  s.f_vd = f_vk / mat->gamma_m;
  s.c = Plate_Shear_Distribution_Factor(rules);
  return s;
}

// The lines from the design stress to the factor c; c with two decimals for
// the second direction of a pillar.
void log_plate_strength(std::FILE* log, const Calc_Run* run, const Shear_Rules* rules,
                        const Plate_Strength* s, double sigma_dd, int c_two_decimals) {
  const Masonry_Material* mat = &run->results->material;
  Log_Printf(log, " Bemessungswert der Druckspannung ╠╬\\Dd╬r = N╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n",
             sigma_dd);
  Log_Printf(log, " Haftscherfestigkeit f╬\\vk0╬r = %.2lf N/mm² (Stoßfugen %svermörtelt)\n",
             s->f_vk0, rules->unmortared ? "un" : "");
  Log_Printf(log,
             " charakteristische Schubfestigkeit f╬\\vk╬r = f╬\\vk0╬r+ã%s╠╬\\Dd╬r = %.2lf N/mm²  "
             "mit  ã = %.1lf\n",
             OLI_DOT, s->f_vk, s->mu);
  // Follows the uncapped strength printed above it, so both values stand in the listing and the
  // smaller one explains the f_vd of the next line.
  if (s->capped)
    Log_Printf(log,
               "   f╬\\vk╬r > %.3lf%sf╬\\b╬r  ê  f╬\\vk╬r = %.2lf N/mm²  mit  f╬\\b╬r = %.2lf "
               "N/mm²\n",
               rules->unmortared ? 0.045 : 0.065, OLI_DOT, s->cap, mat->f_bk);
  Log_Printf(log, " Bemessungswert der Schubfestigkeit f╬\\vd╬r = f╬\\vk╬r/└╬\\M╬r = %.2lf N/mm²\n",
             s->f_vd);
  // The basic rules have no distribution factor in their resistance formula, so the listing stops
  // at f_vd.
  if (rules->rule_set == SHEAR_RULES_EC_BASIC) return;
  // Only a c_option below -0.001 counts as a calculated factor; a value near 0 is labelled as
  // input like a positive one. Either way the printed number is s->c, the factor that enters the
  // resistance.
  if (rules->c_option < -0.001)
    Log_Printf(log,
               c_two_decimals ? " Faktor für die Schubspannungsverteilung c = %.2lf\n"
                              : " Faktor für die Schubspannungsverteilung c = %.1lf\n",
               s->c);
  else
    Log_Printf(log,
               c_two_decimals ? " Faktor für die Schubspannungsverteilung (Eingabewert) c = %.2lf\n"
                              : " Faktor für die Schubspannungsverteilung (Eingabewert) c = %.1lf\n",
               s->c);
}

// Position 2 is the wall foot. Position 0 carries no place along the height, so it is treated as
// if it could be the foot and gets the foot rule as well.
int is_foot_or_unplaced(const Design_Point* dp) { return dp->position == 0 || dp->position == 2; }

}  // namespace

// Works from the compressed cross-section to a graded utilisation: thickness d_c, effective
// thickness d_s, strength from plate_strength, resistance, U. If no compressed thickness or length
// is left, it stores a failure through Fail_Compressed_Extent and returns early, so area, stress
// and resistance of the point are then not written here.
void Check_Plate_Shear(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p) {
  Point_Result* pr = p->result;
  const Design_Point* dp = p->point;
  std::FILE* log = rules->log_perp;
  const double d_w = run->d;
  const double l_w = run->results->length_used;
  const int set = rules->rule_set;
  // The forces are stored before the first early return, so a point that fails for lack of
  // compression still reports what acted on it.
  pr->shear_n_ed = p->n_ed;
  pr->shear_m_ed_perp = p->m_ed_perp;
  pr->shear_v_ed_perp = p->v_ed_perp;
  pr->shear_e_perp = p->e_perp;

  Log_Printf(log, run->pillar ? " ╬HBiegung um die y-Achse:\n"
                              : " ╬Hsenkrecht zur Wandebene (Plattenschub):\n");
  Log_Point_Header(log, run->model->uls_count, p->number, dp->position);
  if (run->per_metre)
    Log_Printf(log,
               " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN  M╬\\Ed╬r = m╬\\Ed╬r%sl╬\\w╬r = %.2lf kNm  "
               "V╬\\Ed╬r = |v╬\\Ed╬r|%sl╬\\w╬r = %.2lf kN \n",
               OLI_DOT, p->n_ed, OLI_DOT, p->m_ed_perp, OLI_DOT, p->v_ed_perp);
  else
    Log_Printf(log, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  V╬\\Ed╬r = %.2lf kN \n", p->n_ed,
               p->m_ed_perp, p->v_ed_perp);
  // Lengths are held in metres, so the threshold is 1 mm. The share of the arch model is only
  // reported: e_perp is printed below as it was handed in, and nothing is added to it here.
  if (p->e_arch > 0.001)
    Log_Printf(log, " Auswirkungen des Bogenmodells: e╬\\Bogen╬r = 0.45%sd╬\\w╬r = %.1lf mm\n",
               OLI_DOT, p->e_arch * 1000.0);
  Log_Printf(log, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r");
  if (p->e_arch > 0.001) Log_Printf(log, "+e╬\\Bogen╬r");
  Log_Printf(log, " = %.1lf mm", p->e_perp * 1000.0);
  // Half a millimetre of tolerance keeps rounding from raising the mark: for d_w = 0.24 m it
  // appears above 80.5 mm. It is a remark in the listing and changes no status. At e = d_w/3 the
  // formula below gives d_c = 1.5 (0.24 - 0.16) = 0.12 m, half the thickness.
  if (p->e_perp > d_w / 3.0 + 0.0005) Log_Printf(log, " > d╬\\w╬r/3 = %.1lf mm !", d_w / 3.0 * 1000.0);
  Log_Printf(log, "\n");
  Log_Printf(log, " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se)", OLI_DOT,
             OLI_DOT);
  // An eccentricity of about d_w/2 or more leaves no compressed thickness. Going on would divide
  // the normal force by an area near zero or below it.
  if (p->d_c <= 0.001) {
    Log_Printf(log, " ¾ 0  ê  ╬HFehler !!\n");
    Fail_Compressed_Extent(run, pr->shear_perp_remark, "d╬\\c╬r¾0", &pr->shear_u_perp);
    return;
  }
  Log_Printf(log, " ¾ d╬\\w╬r  ê  d╬\\c╬r = %.2lf cm\n", p->d_c * 100.0);

  // Shear-effective thickness and the length of the shear area.
  double d_s = p->d_c;
  // The full wall length applies unless the German annex shortens it below because of in-plane
  // shear.
  double length = l_w;
  int input = 0, wall_foot = 0;
  // An input factor takes precedence over the foot rule and is not limited to d_w. Values of r
  // below 0.001, negative ones included, fall through to the rules that follow.
  if (set != SHEAR_RULES_EC_BASIC && rules->r >= 0.001) {
    d_s = rules->r * p->d_c;
    input = 1;
  } else if (set == SHEAR_RULES_EC_GERMAN && is_foot_or_unplaced(dp)) {
    // At the foot the effective thickness may exceed the compressed one, but not the wall: with
    // d_w = 0.24 m, d_c = 0.16 m gives 0.20 m, while d_c = 0.20 m gives 0.25 m and is held at 0.24
    // m.
    d_s = std::fmin(d_w, 1.25 * p->d_c);
    wall_foot = 1;
  }
  if (set == SHEAR_RULES_DIN) {
    if (input)
      Log_Printf(log, " Schubtragfähigkeitsbeitwert (Eingabewert) ║╬\\s╬r = %.1lf cm\n", d_s * 100.0);
    else
      Log_Printf(log, " Schubtragfähigkeitsbeitwert ║╬\\s╬r = d╬\\c╬r = %.1lf cm\n", d_s * 100.0);
  } else if (set == SHEAR_RULES_EC_GERMAN) {
    // The raw in-plane shear of the design point decides, with its sign removed. Below the
    // threshold the plate direction keeps the full length l_w.
    if (std::fabs(dp->shear_in_plane) > 0.001) {
      length = p->l_c;
      // With in-plane shear the plate shear acts on the compressed length
      // only; when there is none the plate direction has no resistance
      // either (a negative length would give a negative V_Rd graded "ok").
      if (Log_Compressed_Length(log, p->l_c, 1)) {
        Fail_Compressed_Extent(run, pr->shear_perp_remark, "l╬\\c╬r¾0", &pr->shear_u_perp);
        return;
      }
    }
    if (input)
      Log_Printf(log, " rechnerische Wanddicke (Eingabewert) ║╬\\s╬r = %.1lf cm\n", d_s * 100.0);
    else if (wall_foot)
      Log_Printf(log,
                 " rechnerische Wanddicke (Wandfuß) ║╬\\s╬r = min(d╬\\w╬r,1.25%sd╬\\c╬r) = %.2lf "
                 "cm\n",
                 OLI_DOT, d_s * 100.0);
    else
      Log_Printf(log, " rechnerische Wanddicke ║╬\\s╬r = d╬\\c╬r = %.1lf cm\n", d_s * 100.0);
  }

  // The stress is taken over the area really compressed, hence d_c and not d_s. The effective
  // thickness enters only the resistance, so an input factor r or the foot rule does not alter
  // sigma_Dd.
  double a_c = p->d_c * length;
  double sigma_dd = Compute_Shear_Design_Stress(p->n_ed, a_c);
  Plate_Strength s = plate_strength(run, rules, sigma_dd);
  double v_rd = Compute_Shear_Resistance(d_s, s.f_vd, length, s.c);
  double u = Compute_Shear_Utilisation(p->v_ed_perp, v_rd);

  Log_Printf(log, " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r%sl╬\\w╬r = %.3lf m²\n",
             OLI_DOT, a_c);
  log_plate_strength(log, run, rules, &s, sigma_dd, 0);
  if (set == SHEAR_RULES_DIN)
    Log_Shear_Resistance(log, "║╬\\s╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "l╬\\w╬r/c", v_rd, p->v_ed_perp);
  else if (set == SHEAR_RULES_EC_BASIC)
    Log_Shear_Resistance(log, "d╬\\c╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "l╬\\w╬r", v_rd, p->v_ed_perp);
  else
    Log_Shear_Resistance(log, "║╬\\s╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "l╬\\c╬r/c", v_rd, p->v_ed_perp);
  // Grading gets the address of u and may adjust it, so it has to run before u is stored.
  Grade_Shear_Utilisation(run, &u, pr->shear_perp_remark, "s", log);

  pr->shear_area_perp = a_c;
  pr->shear_thickness_perp = d_s;
  pr->shear_sigma_perp = sigma_dd;
  pr->shear_fvd_perp = s.f_vd;
  pr->shear_vrd_perp = v_rd;
  pr->shear_u_perp = u;
}

// Applies the plate-shear rules with the roles of the two dimensions exchanged: the length l_w is
// the one reduced by the eccentricity, and d_w stays whole. Forces, remark and results go into the
// in-plane fields of the point, and the text goes to the in-plane log.
void Check_Pillar_Second_Direction(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p) {
  Point_Result* pr = p->result;
  const Design_Point* dp = p->point;
  std::FILE* log = rules->log_inplane;
  const double d_w = run->d;
  const double l_w = run->results->length_used;
  const int set = rules->rule_set;
  Take_In_Plane_Forces(pr, p);

  Log_Printf(log, " ╬HBiegung um die z-Achse:\n");
  Log_Point_Header(log, run->model->uls_count, p->number, dp->position);
  Log_Printf(log, " N╬\\Ed╬r = %.2lf kN  M╬\\Ed╬r = %.2lf kNm  V╬\\Ed╬r = %.2lf kN \n", p->n_ed,
             p->m_ed_inplane, p->v_ed_inplane);
  Log_In_Plane_Eccentricity(log, p->e_inplane, l_w);
  // Without a compressed length there is no area for the stress, so the failure is stored and the
  // point ends here.
  if (Log_Compressed_Length(log, p->l_c, 0)) {
    Fail_Compressed_Extent(run, pr->shear_inplane_remark, "l╬\\c╬r¾0", &pr->shear_u_inplane);
    return;
  }

  double l_s = p->l_c;
  int input = 0, foot = 0;
  // Same order of precedence as for d_s in Check_Plate_Shear: input factor, then foot rule, then
  // the compressed length itself.
  if (set != SHEAR_RULES_EC_BASIC && rules->r >= 0.001) {
    l_s = rules->r * p->l_c;
    input = 1;
  } else if (set == SHEAR_RULES_EC_GERMAN && is_foot_or_unplaced(dp)) {
    // With l_w = 0.49 m, l_c = 0.36 m gives 0.45 m; l_c = 0.42 m would give 0.525 m and is held at
    // 0.49 m.
    l_s = std::fmin(l_w, 1.25 * p->l_c);
    foot = 1;
  }
  if (set == SHEAR_RULES_DIN) {
    if (input)
      Log_Printf(log, " Schubtragfähigkeitsbeitwert (Eingabewert) ║╬\\s╬r = %.1lf cm\n", l_s * 100.0);
    else
      Log_Printf(log, " Schubtragfähigkeitsbeitwert ║╬\\s╬r = l╬\\c╬r = %.1lf cm\n", l_s * 100.0);
  } else if (set == SHEAR_RULES_EC_GERMAN) {
    if (input)
      Log_Printf(log, " rechnerische Wandlänge (Eingabewert) ║╬\\s╬r = %.1lf cm\n", l_s * 100.0);
    else if (foot)
      Log_Printf(log, " rechnerische Wandlänge ║╬\\s╬r = min(l╬\\w╬r,1.25%sl╬\\c╬r) = %.1lf cm\n",
                 OLI_DOT, l_s * 100.0);
    else
      Log_Printf(log, " rechnerische Wandlänge ║╬\\s╬r = l╬\\c╬r = %.1lf cm\n", l_s * 100.0);
  }

  double a_c = d_w * p->l_c;
  double sigma_dd = Compute_Shear_Design_Stress(p->n_ed, a_c);
  // This shared strength is what sets the check apart from the in-plane shear of a wall, which
  // uses the coefficient 0.4 and a second strength f_vk2 instead.
  Plate_Strength s = plate_strength(run, rules, sigma_dd);
  double v_rd = Compute_Shear_Resistance(l_s, s.f_vd, d_w, s.c);
  double u = Compute_Shear_Utilisation(p->v_ed_inplane, v_rd);

  Log_Printf(log, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n",
             OLI_DOT, a_c);
  // The last argument selects two decimals for c.
  log_plate_strength(log, run, rules, &s, sigma_dd, 1);
  if (set == SHEAR_RULES_EC_BASIC)
    Log_Shear_Resistance(log, "l╬\\c╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "d╬\\w╬r",
                         v_rd, p->v_ed_inplane);
  else
    Log_Shear_Resistance(log, "║╬\\s╬r" OLI_DOT "f╬\\vd╬r" OLI_DOT "d╬\\w╬r / c",
                         v_rd, p->v_ed_inplane);
  Grade_Shear_Utilisation(run, &u, pr->shear_inplane_remark, "p", log);

  // Comes after the grading, so that the graded u is the one stored.
  Store_In_Plane_Shear(pr, a_c, l_s, sigma_dd, s.f_vd, v_rd, u);
}
