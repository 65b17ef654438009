// Checks 8 to 10 of the design calculation: accidental actions on slender
// narrow walls (DIN), the simplified basement-wall check and the minimum load
// of wind-loaded exterior walls; and the verification-title table.
#include "calc/special_checks.h"

#include <cmath>
#include <cstdio>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "material/ctools.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

// Shared table, indexed by verification number. Init_Verification_Titles has to run before a title
// is read; until then the static storage holds only zero bytes.
char verification_titles[VERIFICATION_TITLE_COUNT][VERIFICATION_TITLE_SIZE];

// The 5000 is 1000 H for H = 0.5 kN times 10, as the area is in cm² and f_k in N/mm². A wall of
// 1150 cm² with f_k = 4 N/mm² gives 20 - 5000/4600 = 18.9. Smaller or weaker cross-sections get a
// lower limit, and an area of zero gives minus infinity, which no slenderness meets.
double Compute_Accidental_Required_Slenderness(double area_cm2, double f_k) {
  return 20.0 - 5000.0 / (area_cm2 * f_k);
}

// Factor on the limit force for load carried in two directions. It needs a third held edge, hence
// 1.0 for support 0 and 1. In between it rises with the length: h_w = 2.5 m and l_w = 3.75 m lie
// halfway between 0.5 at l_w = h_w and 1.0 at l_w = 2 h_w, giving 0.75. The joins at both ends are
// continuous.
double Compute_Basement_Two_Way_Factor(int support, double h_w, double l_w) {
  if (support <= 1) return 1.0;
  if (h_w > l_w) return 0.5;
  if (l_w > 2.0 * h_w) return 1.0;
  // Start value, which stays in force should the interpolation leave k unwritten.
  double k = 1.0;
  Interpolate_Linear(h_w, 0.5, 2.0 * h_w, 1.0, l_w, &k);
  return k;
}

// Smallest normal force that the arch model needs. The fill height enters squared, so twice the
// fill asks for four times the force, while a thicker wall or a larger divisor lowers it. With
// weight 20, h_w = 2.5, l_w = 4, fill 2.0, divisor 20 and d = 0.365 the result is 800 / 7.3 =
// 109.6. The callers supply the divisor: 20 or 7.8, or beta under the basic rules.
double Compute_Basement_Limit_Force(double backfill_weight, double h_w, double l_w,
                                    double fill_height, double divisor, double d) {
  return backfill_weight * h_w * l_w * fill_height * fill_height / (divisor * d);
}

// N/mm² times m² is MN, so the factor 1000 brings the result to kN: f_d = 2.0, d = 0.365 and l_w =
// 4 give 963.6 kN.
double Compute_Basement_Resistance(double f_d, double d, double l_w) {
  return 0.33 * f_d * d * l_w * 1000.0;
}

// Divisor for the limit force under the basic rules, where it carries the two-way action that the
// other rules put into a factor. It falls linearly from 40 at l_w = h_w to 20 at l_w = 2 h_w, for
// instance 30 at l_w = 1.5 h_w, and meets the constant branches without a jump.
double Compute_Basement_Beta(int support, double h_w, double l_w) {
  if (support <= 1) return 20.0;
  if (l_w < h_w) return 40.0;
  if (l_w > 2.0 * h_w) return 20.0;
  return 60.0 - 20.0 * l_w / h_w;
}

// Divides by 3 where Compute_Basement_Resistance multiplies by 0.33, so for the same wall it gives
// slightly more: 973.3 kN instead of 963.6 kN for f_d = 2.0, d = 0.365 and l_w = 4.
double Compute_Basement_Max_Force(double f_d, double d, double l_w) {
  return f_d * d * l_w / 3.0 * 1000.0;
}

// Result in metres. A wall of 36.5 cm has its own rule, 0.45 d = 16.4 cm, and must be caught
// before the general one, which would ask for 18.25 cm. Otherwise it is half the thickness but at
// least 10 cm: 12 cm for d = 0.24.
double Compute_Wind_Minimum_Bearing_Depth(double d) {
  if (std::fabs(d - 0.365) <= 0.001) return 0.45 * d;
  return d < 0.20001 ? 0.10 : d / 2.0;
}

// The given depth is in cm, the minimum in m, hence the factor 100. A given depth near 0 counts as
// not entered and is not short; Check_Wind_Minimum_Load then calculates with the minimum. For d =
// 0.24 a depth of 11.9 cm is short, 12 cm is not.
int Is_Wind_Bearing_Depth_Short(double given_cm, double d) {
  return given_cm > 0.001 && given_cm < 100.0 * Compute_Wind_Minimum_Bearing_Depth(d) - 0.001;
}

// The load needed grows with the square of the height and falls as the bearing gets deeper. With q
// = 1.0, h_w = 2.7, l_w = 1 and a = 0.12 it is 21.87 / (16 x 0.111) = 12.3 kN. The bracket must
// stay positive; the height limits and minimum depth in Check_Wind_Minimum_Load keep h_w/300 well
// below a.
double Compute_Wind_Minimum_Load(double q_ewd, double h_w, double l_w, double a) {
  return 3.0 * q_ewd * h_w * h_w * l_w / (16.0 * (a - h_w / 300.0));
}

void Init_Verification_Titles(int edition) {
  // Marks every slot first, so a number without a title shows up as question marks. After the loop
  // at the end this still holds for slots such as 33 and 43.
  for (auto& title : verification_titles) std::snprintf(title, VERIFICATION_TITLE_SIZE, "???");
  const char* din = "";
  const char* en = "";
  if (edition == 1) {
    din = " n. DIN 1053-100";
    en = " n. DIN EN 1996-1-1";
  } else if (edition >= 2) {
    din = " n. DIN 1053-100 (9.07)";
    en = " n. DIN EN 1996-1-1 (2.13)";
  }
  static const char* const titles[3] = {"Standsicherheitsnachweise", "Grenzlastnachweis",
                                        "Nachweis der planmäßigen Exzentrizität"};
  // Offsets within a group of ten: the DIN titles land in 31, 32 and 34, the Eurocode titles in
  // 41, 42 and 44. The order must match that of the titles array.
  static const int slots[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(verification_titles[30 + slots[i]], VERIFICATION_TITLE_SIZE, "%s%s", titles[i], din);
    std::snprintf(verification_titles[40 + slots[i]], VERIFICATION_TITLE_SIZE, "%s%s", titles[i], en);
  }
}

namespace {

// Gives the meaning of the support number: 0 free-standing, then 1 to 3 for two, three and four
// held edges. The range test keeps other values from reading outside the array.
const char* support_name(int support) {
  static const char* const names[] = {"freistehende", "zweiseitig gehaltene", "dreiseitig gehaltene",
                                      "vierseitig gehaltene"};
  return support >= 0 && support <= 3 ? names[support] : "";
}

// Closes a line on which the caller has already printed the ratio. The limit 0.999 lets a value
// that prints as 1.00 pass, and a NaN falls to the failure text because the comparison is false.
void log_ratio_verdict(std::FILE* log, double ratio) {
  Log_Printf(log, ratio >= 0.999 ? " ‗ 1  ê  ╬Hok" : " < 1  ê  ╬HFehler !!");
}

// Counterpart for a utilisation, where smaller is better; the tolerance lies on the other side of
// 1.
void log_u_verdict(std::FILE* log, double u) {
  Log_Printf(log, u <= 1.001 ? " ¾ 1  ê  ╬Hok" : " > 1  ê  ╬HFehler !!");
}

// Not permitted: status, the reason, the closing line.
int not_permitted(Calc_Run* run, int status, const char* line) {
  // The caller's flag names the reason, and STATUS_FAILED is always set with it. The text must be
  // complete, since it is printed through %s; branches that have to insert a number write their
  // own lines. The return value 0 lets a check end with this call.
  run->results->status_flags |= STATUS_FAILED | status;
  Log_Printf(run->log, "%s", line);
  Log_Printf(run->log, "\n");
  return 0;
}

// U of the upper force: above 1.001 a failure, else at most 1.0.
double grade_basement_u(Calc_Run* run, double u) {
  // A NaN would pass both comparisons below unnoticed, so a value that is not finite is turned
  // into a clear failure first.
  if (!std::isfinite(u)) u = 10.0;
  if (u > 1.001)
    run->results->status_flags |= STATUS_FAILED | STATUS_U_ABOVE_1;
  else if (u > 1.0)
    u = 1.0;
  return u;
}

// The lower and upper force of the basement wall from the points taken.
struct Basement_Forces {
  // Each eccentricity belongs to the point that supplied the force with the same suffix; it need
  // not be the largest or smallest of the wall.
  double n_inf, n_sup, e_inf, e_sup;
  int found;
};

Basement_Forces basement_forces(const Calc_Run* run) {
  const Wall_Model* m = run->model;
  const Masonry_Design_Options* o = run->options;
  Basement_Forces f{};
  int count = Bounded_Point_Count(m->uls_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point* dp = &m->uls_points[i];
    int pos = dp->position;
    bool taken;
    // Picks the points at the height the rule looks at. Position 0 has no place assigned and
    // passes in each case. With a backfill weight the mid-height points count, without one DIN
    // takes the head and the Eurocode takes all points.
    if (o->backfill_weight > 0.001)
      taken = pos == 0 || pos == 3;  // in half fill height
    else if (!run->eurocode)
      taken = pos == 0 || pos == 1;  // below the basement slab
    else
      taken = true;
    if (!taken) continue;
    double n = Design_Normal_Force(run, dp->normal_force);
    // Taken from the raw input, as a common length factor would cancel in M/N. A point without
    // normal force gets 0 instead of a division by zero.
    double e = dp->normal_force == 0.0 ? 0.0 : std::fabs(dp->moment_perpendicular / dp->normal_force);
    // The first point taken seeds both extremes. Compared with the initial zeros instead, the
    // lower force of a wall under compression would remain 0.
    if (!f.found || n > f.n_sup) {
      f.n_sup = n;
      f.e_sup = e;
    }
    if (!f.found || n < f.n_inf) {
      f.n_inf = n;
      f.e_inf = e;
    }
    f.found = 1;
  }
  // If no point qualified, the forces are still zero, and Check_Basement_Wall ends on its zero
  // test.
  return f;
}

// DIN 1053-100 and the German annex: arch model in half fill height, or
// (DIN, no backfill weight) the minimum load of Tabelle 10.
void basement_din_rules(Calc_Run* run) {
  Wall_Results* r = run->results;
  const Masonry_Design_Options* o = run->options;
  std::FILE* log = run->log;
  // Here the choice is only between DIN and the German annex; Check_Basement_Wall sends the basic
  // rules to basement_basic_rules.
  const int din = !run->eurocode;
  const double h_w = r->effective_height, l_w = r->length_used, d = run->d;
  double k = Compute_Basement_Two_Way_Factor(r->support_used, h_w, l_w);
  r->basement_two_way_factor = k;
  // Governs the wording of the listing only. The factor k itself is applied in each case, as 1.0
  // for one-way action.
  const int two_way = k < 0.999;
  double n_lim;
  if (o->backfill_weight > 0.001) {
    // DIN divides by 20, the annex by 7.8 with the input factor k_gh in front. The result does not
    // yet contain k.
    n_lim = din ? Compute_Basement_Limit_Force(o->backfill_weight, h_w, l_w, o->fill_height, 20.0, d)
                : o->k_gh * Compute_Basement_Limit_Force(o->backfill_weight, h_w, l_w,
                                                         o->fill_height, 7.8, d);
    Log_Printf(log, " Nachweis");
    if (din) Log_Printf(log, " nach Gln. (39) und (40)");
    if (two_way) Log_Printf(log, " für zweiachsigen Lastabtrag");
    Log_Printf(log, " (i.A. in halber Anschütthöhe):\n");
    Log_Printf(log, " Grenzwert der Normalkraft N╬\\1,lim,d╬r =");
    if (two_way) Log_Printf(log, " %.2lf %s", k, OLI_DOT);
    if (din)
      Log_Printf(log, " (└╬\\A╬r");
    else
      Log_Printf(log, " (K╬\\gh╬r%s└╬\\A╬r", OLI_DOT);
    Log_Printf(log, "%sh╬\\w╬r%sl╬\\w╬r%sh╬\\A╬r╬/2╬r) / (%.1lf%sd╬\\w╬r) =", OLI_DOT, OLI_DOT,
               OLI_DOT, din ? 20.0 : 7.8, OLI_DOT);
    if (two_way) Log_Printf(log, " %.2lf %s %.2lf =", k, OLI_DOT, n_lim);
    Log_Printf(log, " %.2lf kN \n", k * n_lim);
    Log_Printf(log, "   mit");
    if (!din) Log_Printf(log, " K╬\\gh╬r = %.3lf, ", o->k_gh);
    Log_Printf(log, " └╬\\A╬r = %.2lf kg/m·,  h╬\\A╬r = %.2lf m\n", o->backfill_weight,
               o->fill_height);
  } else if (din) {
    // Minimum load below the basement slab; the table value is per metre.
    n_lim = Get_Basement_Wall_Min_Load(run->d_w * 10.0, o->fill_height) * l_w;
    Log_Printf(log, " Nachweis nach Gln. (41) und (42)");
    if (two_way) Log_Printf(log, " für zweiachsigen Lastabtrag");
    Log_Printf(log, " (i.A. unterhalb der Kellerdecke):\n");
    Log_Printf(log, " Grenzwert der Normalkraft N╬\\o,lim,d╬r =");
    if (two_way) Log_Printf(log, " %.2lf %s", k, OLI_DOT);
    Log_Printf(log, " %.2lf kN (aus Tabelle 10)", n_lim);
    if (two_way) Log_Printf(log, " = %.2lf kN ", k * n_lim);
    Log_Printf(log, "\n");
  } else {
    // The German annex verifies nothing more without a backfill weight, so
    // not every check was made.
    r->status_flags |= STATUS_INCOMPLETE;
    Log_Printf(log, "\n");
    return;
  }
  // Stored without the two-way factor, which has its own field; the limit actually applied is the
  // product of both.
  r->basement_n_lim = n_lim;
  // Ratio of the smallest force to the required one, so at least 1 is wanted. With n_lim = 109.6
  // kN and k = 0.75 the limit is 82.2 kN, and a force of 90 kN gives 1.095. A limit of zero gives
  // 0 without dividing.
  double t_inf = n_lim == 0.0 ? 0.0 : r->basement_n_ed_inf / (k * n_lim);
  r->basement_t_inf = t_inf;
  // The negated comparison also sends a NaN into the failure branch. Resistance and U are worked
  // out only in the other branch, since the arch model does not hold without the minimum force.
  if (!(t_inf >= 0.999)) {
    r->status_flags |= STATUS_FAILED | STATUS_MINIMUM_LOAD;
  } else {
    r->basement_n_rd = Compute_Basement_Resistance(r->material.f_d, d, l_w);
    r->basement_u = grade_basement_u(run, Compute_Utilisation(r->basement_n_ed_sup, r->basement_n_rd));
  }
  Log_Printf(log,
             " Bemessungswert des Tragwiderstands N╬\\1,Rd╬r = 0.33%sf╬\\d╬r%sd╬\\w╬r%sl╬\\w╬r = "
             "%.2lf kN \n",
             OLI_DOT, OLI_DOT, OLI_DOT, r->basement_n_rd);
  Log_Printf(log, " Voraussetzung für die Gültigkeit des Bogenmodells: N╬\\Ed,inf╬r/N╬\\1,lim,d╬r = %.3lf",
             t_inf);
  log_ratio_verdict(log, t_inf);
  Log_Printf(log, "\n");
  if (t_inf > 0.999) {
    Log_Printf(log, " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\1,Rd╬r = %.3lf", r->basement_u);
    log_u_verdict(log, r->basement_u);
    Log_Printf(log, "\n");
  }
  Log_Printf(log, "\n");
}

// Basic Eurocode rules (EN 1996-3 4.5).
void basement_basic_rules(Calc_Run* run) {
  Wall_Results* r = run->results;
  const Masonry_Design_Options* o = run->options;
  std::FILE* log = run->log;
  const double h_w = r->effective_height, l_w = r->length_used, d = run->d;
  // The two-way action enters through this divisor, so no further factor is applied to the limit.
  double beta = Compute_Basement_Beta(r->support_used, h_w, l_w);
  r->basement_two_way_factor = beta;
  double n_lim = Compute_Basement_Limit_Force(o->backfill_weight, h_w, l_w, o->fill_height, beta, d);
  r->basement_n_lim = n_lim;
  Log_Printf(log, " Nachweis");
  Log_Printf(log, " ╬S(i.A. in halber Anschütthöhe)╬r:\n");
  Log_Printf(log, " Grenzwert der Normalkraft N╬\\Rd,min╬r =");
  Log_Printf(log, " (└╬\\A╬r%sh╬\\w╬r%sl╬\\w╬r%sh╬\\A╬r╬/2╬r)/(%.1lf%sd╬\\w╬r) =", OLI_DOT, OLI_DOT,
             OLI_DOT, beta, OLI_DOT);
  Log_Printf(log, " %.2lf kN \n", n_lim);
  double t_inf = n_lim == 0.0 ? 0.0 : r->basement_n_ed_inf / n_lim;
  r->basement_t_inf = t_inf;
  // As under the DIN rules, the upper force is graded only once the lower one has reached its
  // minimum.
  if (!(t_inf >= 0.999)) {
    r->status_flags |= STATUS_FAILED | STATUS_MINIMUM_LOAD;
  } else {
    r->basement_n_rd = Compute_Basement_Max_Force(r->material.f_d, d, l_w);
    r->basement_u = grade_basement_u(run, Compute_Utilisation(r->basement_n_ed_sup, r->basement_n_rd));
  }
  Log_Printf(log, " Grenzwert der Normalkraft N╬\\Rd,max╬r = f╬\\d╬r%sd╬\\w╬r%sl╬\\w╬r/3 = %.2lf kN \n",
             OLI_DOT, OLI_DOT, r->basement_n_rd);
  Log_Printf(log, " Querschnittsausnutzung t╬\\inf╬r = N╬\\Ed,inf╬r/N╬\\Rd,min╬r = %.3lf", t_inf);
  log_ratio_verdict(log, t_inf);
  Log_Printf(log, "\n");
  if (t_inf > 0.999) {
    Log_Printf(log, " Querschnittsausnutzung U = N╬\\Ed,sup╬r/N╬\\Rd,max╬r = %.3lf", r->basement_u);
    log_u_verdict(log, r->basement_u);
    Log_Printf(log, "\n");
  }
  Log_Printf(log, "\n");
  // The action in two directions is already contained in n_lim through beta, so the stored factor
  // ends as 1.0: multiplying the two fields still gives the limit applied.
  r->basement_two_way_factor = 1.0;
}

}  // namespace

// Decides whether a slender narrow wall may go without a check for an accidental horizontal load.
// It returns 0 on both paths; the outcome is found in the status flags and in
// accidental_required_slenderness.
int Check_Accidental_Actions(Calc_Run* run) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log;
  const double lambda = r->slenderness;
  // The limit is judged before the checks, with the prerequisites; here it
  // is only said.
  if (r->status_flags & STATUS_SLENDERNESS) {
    Log_Printf(log, " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r > %.0lf  ê  Nachweis nicht zulässig \n",
               run->slenderness_limit);
  }
  Log_Printf(log, " Voraussetzungen:\n");
  Log_Printf(log, " %s Wand", support_name(r->support_used));
  if (r->support_used != 1) Log_Printf(log, "  ê  nicht zweiseitig gehalten !");
  Log_Printf(log, "\n");
  // d_w of the run is in cm, hence the factor 10 for mm here and the limit 17.5 in the comparison.
  Log_Printf(log, " Wanddicke d╬\\w╬r = %.0lf mm  %s  175 mm\n", run->d_w * 10.0,
             Relation_Sign_Le(run->d_w, 17.5));
  Log_Printf(log, " Schlankheit ┼ = h╬\\k╬r/d╬\\w╬r = %.1lf  %s  12\n", lambda,
             Relation_Sign_Ge(lambda, 12.0));
  Log_Printf(log, " Wandbreite l╬\\w╬r = %.3lf m  %s  2 m\n", r->length_used,
             Relation_Sign_Le(r->length_used, 2.0));
  // All four conditions must hold, and a value exactly on a limit is outside: a wall of 17.5 cm, a
  // slenderness of 12 or a length of 2 m needs no check. The small margins keep rounding from
  // changing that.
  if (!(r->support_used == 1 && run->d_w < 17.499 && lambda > 12.001 && r->length_used < 1.999)) {
    Log_Printf(log, " Voraussetzungen nicht erfüllt  ê  Nachweis nicht erforderlich\n");
    Log_Printf(log, "\n");
    return 0;
  }
  // Set only past the prerequisites, so it tells a check that was made from one that was not
  // needed.
  r->status_flags |= STATUS_ACCIDENTAL_MADE;
  double required = Compute_Accidental_Required_Slenderness(r->area, r->material.f_k);
  r->accidental_required_slenderness = required;
  Log_Printf(log, " Voraussetzungen erfüllt  ê  Überprüfung:\n");
  // The same 0.5 kN is contained in the 5000 of Compute_Accidental_Required_Slenderness. Changing
  // one alone would make the listing disagree with the result.
  Log_Printf(log, " horizontale Einzellast H = %.1lf kN\n", 0.5);
  Log_Printf(log, " erforderliche Schlankheit erf ┼ = 20 - 1000 H / (A f╬\\k╬r) = %.1lf\n", required);
  Log_Printf(log, " ┼  %s  erf ┼", Relation_Sign_Le(lambda, required));
  if (lambda <= required + 0.001) {
    Log_Printf(log, "  ê  ╬HNachweis darf entfallen\n");
  } else {
    // Not counted as a failure of the wall: a separate check is called for, so the design is
    // marked as incomplete.
    r->status_flags |= STATUS_ACCIDENTAL_LOAD | STATUS_INCOMPLETE;
    Log_Printf(log,
               "\n  ê  ╬HNachweis einer ungewollten Horizontallast als außergewöhnliche "
               "Bemessungssituation erforderlich !!\n");
  }
  Log_Printf(log, "\n");
  return 0;
}

// Tests the conditions for the simplified check one after the other and stops at the first that is
// not met. Only then are the governing forces collected, stored and handed to the rules in force.
// It returns 0 in each case, so the result must be read from the status flags and the basement
// fields.
int Check_Basement_Wall(Calc_Run* run) {
  Wall_Results* r = run->results;
  const Masonry_Design_Options* o = run->options;
  const Wall_Model* m = run->model;
  std::FILE* log = run->log;
  // Without a fill height the wall is no basement wall for this check, and nothing is written to
  // the log. The negated form also catches a NaN.
  if (!(o->fill_height > 0.001)) return 0;
  const double h_w = r->effective_height, d = run->d;
  const int basic = run->general_rules;
  // Three cases follow from two switches: basic rules, German annex, and DIN when neither applies.
  const int german_annex = run->eurocode && !basic;

  Log_ULS_Limit_State(run);
  if (r->support_used == 0)
    return not_permitted(run, STATUS_BASEMENT_NOT_PERMITTED,
                         " freistehende Wand  ê  Nachweis nicht zulässig \n");
  if (h_w > 2.601)
    return not_permitted(run, STATUS_BASEMENT_NOT_PERMITTED,
                         " lichte Höhe der Kellerwand h╬\\w╬r > 2.60 m  ê  Nachweis nicht zulässig \n");
  if (!basic && run->d_w < 23.999)
    return not_permitted(run, STATUS_BASEMENT_NOT_PERMITTED,
                         " Wanddicke d╬\\w╬r < 240 mm  ê  Nachweis nicht zulässig \n");
  if (basic && run->d_w < 19.999)
    return not_permitted(run, STATUS_BASEMENT_NOT_PERMITTED,
                         " Wanddicke d╬\\w╬r < 200 mm  ê  Nachweis nicht zulässig \n");
  // DIN and the basic rules allow fill up to the wall height; the annex allows 15 percent more,
  // judged in the next test. For h_w = 2.5 m that is 2.875 m.
  if (!german_annex && o->fill_height > h_w + 0.001)
    return not_permitted(run, STATUS_BASEMENT_NOT_PERMITTED,
                         " Anschütthöhe h╬\\A╬r > h╬\\w╬r  ê  Nachweis nicht zulässig \n");
  if (german_annex && o->fill_height > 1.15 * h_w + 0.001) {
    r->status_flags |= STATUS_FAILED | STATUS_BASEMENT_NOT_PERMITTED;
    Log_Printf(log, " Anschütthöhe h╬\\A╬r > 1.15%sh╬\\w╬r = %.2lf m  ê  Nachweis nicht zulässig \n",
               OLI_DOT, 1.15 * h_w);
    Log_Printf(log, "\n");
    return 0;
  }
  if (m->uls_count <= 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(log, "\n");
    return 0;
  }

  Basement_Forces f = basement_forces(run);
  // Stored ahead of the zero test, so the results show the forces even when the check ends there.
  r->basement_n_ed_inf = f.n_inf;
  r->basement_n_ed_sup = f.n_sup;
  r->basement_e_inf = f.e_inf;
  r->basement_e_sup = f.e_sup;
  if (run->per_metre) {
    Log_Printf(log,
               " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = -n╬\\Ed,inf╬r%sl╬\\w╬r = "
               "%.2lf kN \n",
               OLI_DOT, f.n_inf);
    Log_Printf(log,
               " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = -n╬\\Ed,sup╬r%sl╬\\w╬r = "
               "%.2lf kN \n",
               OLI_DOT, f.n_sup);
  } else {
    Log_Printf(log, " unterer Bemessungswert der Wandnormalkraft N╬\\Ed,inf╬r = %.2lf kN \n", f.n_inf);
    Log_Printf(log, " oberer Bemessungswert der Wandnormalkraft N╬\\Ed,sup╬r = %.2lf kN \n", f.n_sup);
  }
  if (std::fabs(f.n_inf) < 0.001 && std::fabs(f.n_sup) < 0.001) {
    // No point gave a normal force: nothing was verified.
    r->status_flags |= STATUS_INCOMPLETE;
    Log_Printf(log, " N╬\\Ed,inf╬r = N╬\\Ed,sup╬r = 0  ê  Nachweis nicht erforderlich\n");
    Log_Printf(log, "\n");
    return 0;
  }
  Log_Printf(log, " Ausmitte e╬\\inf╬r = M╬\\Ed,inf╬r/N╬\\Ed,inf╬r = %.1lf mm", f.e_inf * 1000.0);
  // Leaves a remark and changes no status. For d = 0.30 m it appears above 100.5 mm.
  if (f.e_inf > d / 3.0 + 0.0005) {
    Log_Printf(log, " > d╬\\w╬r/3 = %.1lf mm", d / 3.0 * 1000.0);
    Append_Remark(r->basement_remark_inf, ">d╬\\w╬r/3");
  }
  Log_Printf(log, "\n");
  Log_Printf(log, " Ausmitte e╬\\sup╬r = M╬\\Ed,sup╬r/N╬\\Ed,sup╬r = %.1lf mm", f.e_sup * 1000.0);
  if (f.e_sup > d / 3.0 + 0.0005) {
    Log_Printf(log, " > d╬\\w╬r/3 = %.1lf mm", d / 3.0 * 1000.0);
    Append_Remark(r->basement_remark_sup, ">d╬\\w╬r/3");
  }
  Log_Printf(log, "\n");
  if (basic)
    basement_basic_rules(run);
  else
    basement_din_rules(run);
  return 0;
}

// Compares the smallest compression at the wall head with the load needed to resist wind. Like the
// basement check it first rules out walls outside its limits and returns 0 in each case; status
// flags and the wind fields carry the result.
int Check_Wind_Minimum_Load(Calc_Run* run) {
  Wall_Results* r = run->results;
  const Masonry_Design_Options* o = run->options;
  const Wall_Model* m = run->model;
  std::FILE* log = run->log;
  // The basic rules have no such check, and without an entered wind load there is nothing to
  // verify.
  if (run->general_rules || !(o->wind_load > 0.001)) return 0;
  const double h_w = r->effective_height, l_w = r->length_used, d = run->d;

  Log_ULS_Limit_State(run);
  if (r->support_used == 0)
    return not_permitted(run, STATUS_WIND_NOT_PERMITTED,
                         " freistehende Wand  ê  Nachweis nicht zulässig \n");
  if (run->d_w < 11.499)
    return not_permitted(run, STATUS_WIND_NOT_PERMITTED,
                         " Wanddicke d╬\\w╬r < 115 mm  ê  Nachweis nicht zulässig \n");
  // Thinner walls have a fixed height limit; from 24 cm on it grows with the thickness: 2.88 m for
  // d = 0.24 and 4.38 m for d = 0.365. d_w is in cm and d in m.
  double height_limit = run->d_w < 23.9 ? 2.75 : 12.0 * d;
  if (h_w > height_limit + 0.001) {
    r->status_flags |= STATUS_FAILED | STATUS_WIND_NOT_PERMITTED;
    Log_Printf(log, " lichte Höhe der Au▀enwand h╬\\w╬r > %.2lf m  ê  Nachweis nicht zulässig \n",
               height_limit);
    Log_Printf(log, "\n");
    return 0;
  }
  double a_min = Compute_Wind_Minimum_Bearing_Depth(d);
  if (Is_Wind_Bearing_Depth_Short(o->slab_bearing_depth, d)) {
    r->status_flags |= STATUS_FAILED | STATUS_WIND_NOT_PERMITTED;
    Log_Printf(log,
               " Deckenauflagertiefe a╬\\vorh╬r = %.1lf cm < a╬\\min╬r = %.1lf cm  ê  Nachweis nicht "
               "zulässig \n",
               o->slab_bearing_depth, a_min * 100.0);
    Log_Printf(log, "\n");
    return 0;
  }
  if (m->uls_count <= 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(log, "\n");
    return 0;
  }

  // The smallest compression at the head: the check asks for a minimum
  // load, and the largest would overstate the favourable load. A point under
  // tension gives a negative force and fails.
  double n_ed = 0.0;
  int found = 0;
  int count = Bounded_Point_Count(m->uls_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point* dp = &m->uls_points[i];
    // Only head points count, along with those that have no place assigned.
    if (dp->position != 0 && dp->position != 1) continue;
    double n = Design_Normal_Force(run, dp->normal_force);
    // The first point has to set the value, because a compression would never fall below the
    // initial 0. If no point matches, n_ed remains 0 and the minimum load is not reached.
    if (!found || n < n_ed) n_ed = n;
    found = 1;
  }
  r->wind_n_hm_ed = n_ed;
  if (run->per_metre)
    Log_Printf(log, " minimale Wandnormalkraft N╬\\hm,Ed╬r = -n╬\\hm,Ed╬r%sl╬\\w╬r = %.2lf kN \n",
               OLI_DOT, n_ed);
  else
    Log_Printf(log, " minimale Wandnormalkraft N╬\\hm,Ed╬r = %.2lf kN \n", n_ed);

  double a_vorh = o->slab_bearing_depth / 100.0;
  // A depth that was not entered is 0 here, so the minimum takes its place; an entered one was
  // already found sufficient above.
  double a = std::fmax(a_vorh, a_min);
  r->wind_bearing_depth = a;
  Log_Printf(log, " minimale Deckenauflagertiefe a╬\\min╬r =");
  // The text without a placeholder ignores the extra argument, so one call serves both formats.
  Log_Printf(log, std::fabs(d - 0.365) <= 0.001 ? " 0.45%sd╬\\w╬r =" : " max(d╬\\w╬r/2, 10 cm) =",
             OLI_DOT);
  Log_Printf(log, " %.1lf cm  %s  a╬\\vorh╬r  ê  a = %.1lf cm\n", a_min * 100.0,
             Relation_Sign_Le(a_min, a), a * 100.0);

  double n_rd = Compute_Wind_Minimum_Load(o->wind_load, h_w, l_w, a);
  r->wind_n_hm_rd = n_rd;
  double ratio = n_rd == 0.0 ? 0.0 : n_ed / n_rd;
  // Zero is the failing end of this ratio, so a value that is not finite cannot pass as sufficient
  // load.
  if (!std::isfinite(ratio)) ratio = 0.0;
  r->wind_ratio = ratio;
  if (n_rd == 0.0 || !(ratio >= 0.999))
    r->status_flags |= STATUS_FAILED | STATUS_MINIMUM_LOAD;
  else
    Append_Remark(r->wind_remark, "ok");
  Log_Printf(log, " Nachweis:");
  Log_Printf(log, " Grenzwert der Normalkraft N╬\\hm,Rd╬r =");
  Log_Printf(log, " (3%sq╬\\Ewd╬r%sh╬\\w╬r²%sl╬\\w╬r)/(16%s(a-h╬\\w╬r/300)) =", OLI_DOT, OLI_DOT,
             OLI_DOT, OLI_DOT);
  Log_Printf(log, " %.2lf kN\n", n_rd);
  Log_Printf(log, " Nachweis der Mindestauflast: N╬\\hm,Ed╬r/N╬\\hm,Rd╬r = %.3lf", ratio);
  log_ratio_verdict(log, n_rd == 0.0 ? 0.0 : ratio);
  Log_Printf(log, "\n");
  Log_Printf(log, "\n");
  return 0;
}
