// Buckling length h_k = coefficient x h of a wall or pillar: the restraint of
// the wall head by the slab, then the support case (free-standing, held on
// two, three or four sides). The log lines show the coefficient.
#include "calc/buckling_length.h"

#include <cmath>

#include "calc/calc_run.h"
#include "material/ctools.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

// DIN 1053-100, 9.7.2; DIN EN 1996-1-1/NA, NCI zu 5.5.1.2: free-standing wall.
double Free_Standing_Buckling_Coefficient(double force_ratio) {
  return 2.0 * std::sqrt((1.0 + 2.0 * force_ratio) / 3.0);
}

// DIN 1053-100, 9.7.2; DIN EN 1996-1-1/NA, NCI zu 5.5.1.2: slab bearing over
// the full thickness.
double Slab_Restraint_Coefficient(double e_d, double d) {
  if (e_d < 0.0) return 1.0;  // no design point at the head: e_d unknown
  if (e_d < d / 6.0 + 0.0005) return 0.75;
  if (e_d > d / 3.0 - 0.0005) return 1.0;
  double c = 0.75;
  Interpolate_Linear(d / 6.0, 0.75, d / 3.0, 1.0, e_d, &c);
  return c;
}

// DIN EN 1996-1-1, 5.5.1.2(11): reinforced-concrete slab.
double Slab_Restraint_Coefficient_EN(double e_d, double d) {
  if (e_d < 0.0) return 1.0;  // no design point at the head: e_d unknown
  return e_d < d / 4.0 + 0.0005 ? 0.75 : 1.0;
}

// Bond of the units: a short overlap relative to a tall unit weakens the
// restraint by the side supports.
void Unit_Bond_Factors(double overlap, double unit_height, double unit_length, double* alpha_3,
                       double* alpha_4) {
  double ratio = unit_height / unit_length;
  if (overlap / unit_height >= 0.4 || ratio <= 0.5) {
    *alpha_3 = 1.0, *alpha_4 = 1.0;
  } else if (ratio <= 0.625) {
    *alpha_3 = 0.9, *alpha_4 = 0.75;
  } else if (ratio <= 1.0) {
    *alpha_3 = 0.83, *alpha_4 = 0.67;
  } else {
    *alpha_3 = 0.75, *alpha_4 = 0.6;
  }
}

// DIN 1053-100, 9.7.2; DIN EN 1996-1-1, 5.5.1.2 (5.6): held on three sides
// (under the Eurocode for h up to 3.5 l).
double Three_Sided_Buckling_Coefficient(double c, double h, double l, double alpha_3) {
  double rho = c / (1.0 + Get_Square(alpha_3 * c * h / (3.0 * l)));
  return rho < 0.3 ? 0.3 : rho;
}

// DIN EN 1996-1-1, 5.5.1.2 (5.7): held on three sides with h > 3.5 l.
double Three_Sided_Long_Buckling_Coefficient(double h, double l) {
  double rho = 1.5 * l / h;
  return rho < 0.3 ? 0.3 : rho;
}

// DIN 1053-100, 9.7.2: past the peak of the three-sided formula (beta_k1 h >
// 3 l) h_k would shorten as the wall grows; there it keeps the peak 1.5 l.
int Three_Sided_Past_Peak(double c, double h, double l) { return c * h > 3.0 * l; }

double Three_Sided_Buckling_Coefficient_DIN(double c, double h, double l) {
  if (Three_Sided_Past_Peak(c, h, l)) return Three_Sided_Long_Buckling_Coefficient(h, l);
  return Three_Sided_Buckling_Coefficient(c, h, l, 1.0);
}

// DIN EN 1996-1-1, 5.5.1.2 (5.6), (5.7): alpha_3 shortens the wall as a
// longer one, l' = l / alpha_3, and both formulas and their switch take l'.
// Past its peak (rho_2 h > 3 l') (5.6) would shorten h_k as h grows; there
// h_k keeps the peak 1.5 l', which is what (5.7) gives.
int Three_Sided_Takes_Long_Form(double c, double h, double l, double alpha_3) {
  double l_eff = l / alpha_3;
  return h > 3.5 * l_eff || Three_Sided_Past_Peak(c, h, l_eff);
}

double Three_Sided_Buckling_Coefficient_EN(double c, double h, double l, double alpha_3) {
  if (Three_Sided_Takes_Long_Form(c, h, l, alpha_3))
    return Three_Sided_Long_Buckling_Coefficient(h, l / alpha_3);
  return Three_Sided_Buckling_Coefficient(c, h, l, alpha_3);
}

// DIN 1053-100, 9.7.2; DIN EN 1996-1-1, 5.5.1.2 (5.8), (5.9): held on four sides.
double Four_Sided_Buckling_Coefficient(double c, double h, double l, double alpha_4) {
  if (alpha_4 * h / l > 1.0) return 0.5 * l / (alpha_4 * h);
  return c / (1.0 + Get_Square(alpha_4 * c * h / l));
}

double Wall_Head_Eccentricity(const Wall_Model* m) {
  if (m->head_eccentricity != -1.0) return m->head_eccentricity;
  double e = -1.0;
  int count = Bounded_Point_Count(m->uls_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = m->uls_points[i];
    if (p.position != 0 && p.position != 1) continue;
    double value = p.normal_force == 0.0 ? 0.0 : std::fabs(p.moment_perpendicular / p.normal_force);
    if (value > e) e = value;
  }
  return e;
}

namespace {

// Restraint coefficient of the wall head (beta_k1 under DIN, rho_2 under the
// Eurocode) with its log lines; the heading line is written before.
double head_restraint(double d, double e_d, const Masonry_Design_Options* o, std::FILE* log,
                      int eurocode, int general_rules) {
  int by_factor = o->buckling_as_factor == 1;
  // Without a design point at the wall head its eccentricity is unknown and
  // the slab is not taken as restraining; the log says why.
  const int unknown = e_d < 0.0;
  if (!eurocode) {
    if (by_factor || !o->slab_full_bearing) return 1.0;
    Log_Printf(log, " einer flächig aufgelagerten Massivdecke\n");
    double c = Slab_Restraint_Coefficient(e_d, d);
    if (unknown) {
      Log_Printf(log, " ╗╬\\k1╬r = %.3lf, da kein Bemessungspunkt am Wandkopf (e╬\\d╬r unbekannt)\n", c);
      return c;
    }
    if (e_d < d / 6.0 + 0.0005)
      Log_Printf(log, " ╗╬\\k1╬r = %.3lf für e╬\\d╬r = %.3lf m ¾ d╬\\w╬r/6 = %.3lf m\n", c, e_d,
                 d / 6.0);
    else if (e_d > d / 3.0 - 0.0005)
      Log_Printf(log, " ╗╬\\k1╬r = %.3lf für e╬\\d╬r = %.3lf m ‗ d╬\\w╬r/3 = %.3lf m\n", c, e_d,
                 d / 3.0);
    else
      Log_Printf(log,
                 " ╗╬\\k1╬r = %.3lf für d╬\\w╬r/6 = %.3lf m ¾ e╬\\d╬r = %.3lf m ¾ %.3lf m = "
                 "d╬\\w╬r/3\n",
                 c, d / 6.0, e_d, d / 3.0);
    Log_Printf(log, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
    return c;
  }
  if (by_factor || !o->slab_full_bearing) {
    if (general_rules) Log_Printf(log, " einer Holzbalkendecke");
    Log_Printf(log, "╬r ╦╬\\2╬r = %.1lf\n", 1.0);
    return 1.0;
  }
  Log_Printf(log, general_rules ? " einer Stahlbetondecke\n" : " einer flächig aufgelagerten Massivdecke\n");
  double c = general_rules ? Slab_Restraint_Coefficient_EN(e_d, d) : Slab_Restraint_Coefficient(e_d, d);
  if (unknown) {
    Log_Printf(log, " ╦╬\\2╬r = %.2lf, da kein Bemessungspunkt am Wandkopf (e╬\\d╬r unbekannt)\n", c);
    return c;
  }
  if (general_rules) {
    Log_Printf(log,
               e_d < d / 4.0 + 0.0005 ? " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ¾ d╬\\w╬r/4 = %.3lf m"
                                      : " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm > d╬\\w╬r/4 = %.3lf m",
               c, e_d * 100.0, d / 4.0);
  } else {
    if (e_d < d / 6.0 + 0.0005)
      Log_Printf(log, " ╦╬\\2╬r = %.2lf für e╬\\d╬r = %.2lf cm ¾ d╬\\w╬r/6 = %.2lf cm", c,
                 e_d * 100.0, d / 6.0 * 100.0);
    else if (e_d > d / 3.0 - 0.0005)
      Log_Printf(log, " ╦╬\\2╬r = %.1lf für e╬\\d╬r = %.2lf cm ‗ d╬\\w╬r/3 = %.2lf cm", c,
                 e_d * 100.0, d / 3.0 * 100.0);
    else
      Log_Printf(log,
                 " ╦╬\\2╬r = %.3lf für d╬\\w╬r/6 = %.2lf cm ¾ e╬\\d╬r = %.2lf cm ¾ %.3lf m = "
                 "d╬\\w╬r/3\n",
                 c, d / 6.0 * 100.0, e_d * 100.0, d / 3.0);
  }
  Log_Printf(log, " mit e╬\\d╬r: maximale Ausmitte im GZT am Wandkopf\n");
  return c;
}

double din_coefficient(int support, double c, double h, double l, std::FILE* log) {
  switch (support) {
    case 1:
      Log_Printf(log, " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╗╬\\k1╬r = %.3lf\n", c);
      return c;
    case 2: {
      double beta = Three_Sided_Buckling_Coefficient_DIN(c, h, l);
      Log_Printf(log, " dreiseitig gehaltene Wand:");
      if (Three_Sided_Past_Peak(c, h, l))
        Log_Printf(log,
                   " ╗╬\\k1╬r h╬\\w╬r > 3 l╬\\w╬r (Größtwert h╬\\k╬r = 1.5 l╬\\w╬r):"
                   " ╗╬\\k╬r = 1.5 l╬\\w╬r / h╬\\w╬r ‗ 0.3 = %.3lf\n",
                   beta);
      else
        Log_Printf(log,
                   " ╗╬\\k╬r = ╗╬\\k1╬r / (1 + sq(╗╬\\k1╬r h╬\\w╬r / (3 l╬\\w╬r))) ‗ 0.3 = %.3lf\n",
                   beta);
      return beta;
    }
    default: {
      double beta = Four_Sided_Buckling_Coefficient(c, h, l, 1.0);
      Log_Printf(log, " vierseitig gehaltene Wand");
      if (h > l) {
        Log_Printf(log, " mit h╬\\w╬r > l╬\\w╬r: ╗╬\\k╬r = 0.5 l╬\\w╬r / h╬\\w╬r = %.3lf\n", beta);
      } else {
        Log_Printf(log, " mit h╬\\w╬r ¾ l╬\\w╬r:");
        Log_Printf(log, " ╗╬\\k╬r = ╗╬\\k1╬r / (1 + sq(╗╬\\k1╬r h╬\\w╬r / l╬\\w╬r)) = %.3lf\n", beta);
      }
      return beta;
    }
  }
}

double en_coefficient(int support, double c, double h, double l, const Masonry_Design_Options* o,
                      std::FILE* log) {
  if (support == 1) {
    Log_Printf(log, " zweiseitig gehaltene Wand: ╗╬\\k╬r = ╦╬\\2╬r = %.3lf\n", c);
    return c;
  }
  double alpha_3, alpha_4;
  Unit_Bond_Factors(o->overlap, o->masonry_unit_height, o->masonry_unit_length, &alpha_3, &alpha_4);
  if (support == 2 && Three_Sided_Takes_Long_Form(c, h, l, alpha_3)) {
    double raw = 1.5 * l / (alpha_3 * h);
    double rho = Three_Sided_Buckling_Coefficient_EN(c, h, l, alpha_3);
    if (h > 3.5 * l / alpha_3)
      Log_Printf(log, " dreiseitig gehaltene Wand mit h╬\\w╬r > 3.5%sl╬\\w╬r/║╬\\3╬r:", OLI_DOT);
    else
      Log_Printf(log,
                 " dreiseitig gehaltene Wand mit ║╬\\3╬r%s╦╬\\2╬r%sh╬\\w╬r > 3%sl╬\\w╬r "
                 "(Größtwert h╬\\k╬r = 1.5%sl╬\\w╬r/║╬\\3╬r):",
                 OLI_DOT, OLI_DOT, OLI_DOT, OLI_DOT);
    Log_Printf(log, " ╗╬\\k╬r = 1.5%sl╬\\w╬r/(║╬\\3╬r%sh╬\\w╬r) = %.3lf  mit  ║╬\\3╬r = %.2lf\n",
               OLI_DOT, OLI_DOT, raw, alpha_3);
    if (raw < 0.3) Log_Printf(log, " ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n");
    return rho;
  }
  if (support == 2) {
    double raw = c / (1.0 + Get_Square(alpha_3 * c * h / (3.0 * l)));
    double rho = Three_Sided_Buckling_Coefficient(c, h, l, alpha_3);
    Log_Printf(log, " dreiseitig gehaltene Wand:");
    Log_Printf(log,
               " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\3╬r%s╦╬\\2╬r%sh╬\\w╬r/(3%sl╬\\w╬r))²) = %.3lf  mit  "
               "║╬\\3╬r = %.2lf\n",
               OLI_DOT, OLI_DOT, OLI_DOT, raw, alpha_3);
    if (raw < 0.3) Log_Printf(log, " ╗╬\\k╬r < 0.3  ê  ╗╬\\k╬r = 0.3\n");
    return rho;
  }
  double rho = Four_Sided_Buckling_Coefficient(c, h, l, alpha_4);
  // The case names itself in both branches, as for the other supports.
  Log_Printf(log, " vierseitig gehaltene Wand:");
  if (alpha_4 * h / l > 1.0)
    Log_Printf(log, " ╗╬\\k╬r = l╬\\w╬r / (2%s║╬\\4╬r%sh╬\\w╬r) = %.3lf  mit  ║╬\\4╬r = %.2lf\n",
               OLI_DOT, OLI_DOT, rho, alpha_4);
  else
    Log_Printf(log,
               " ╗╬\\k╬r = ╦╬\\2╬r / (1 + (║╬\\4╬r%s╦╬\\2╬r%sh╬\\w╬r/l╬\\w╬r)²) = %.3lf  mit  "
               "║╬\\4╬r = %.2lf\n",
               OLI_DOT, OLI_DOT, rho, alpha_4);
  return rho;
}

}  // namespace

double Compute_Buckling_Length_Factor(int support, double d, double h, double l,
                                      double force_ratio, double head_eccentricity,
                                      const Masonry_Design_Options* options, std::FILE* log,
                                      int code) {
  if (!options) return 0.0;
  if (options->buckling_value > 0.001) return options->buckling_value * h;
  if (support > 3) return 0.0;
  int eurocode = code == 1;
  int general_rules = 0;
  if (eurocode) {
    const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
    general_rules = !ec6 || ec6->variant == 0;
  }
  Log_Printf(log, " ╬H╬NErmittlung des Knicklängenbeiwerts");
  if (support <= 0) {
    double beta = Free_Standing_Buckling_Coefficient(force_ratio);
    Log_Printf(log, " für freistehende Wände:\n");
    if (eurocode)
      Log_Printf(log,
                 " ╗╬\\k╬r = 2%ssqrt(1 + 2%sN╬\\od╬r/N╬\\ud╬r) / 3 = %.3lf  mit  "
                 "N╬\\od╬r/N╬\\ud╬r ¸ %.1lf\n",
                 OLI_DOT, OLI_DOT, beta, force_ratio);
    else
      Log_Printf(log,
                 " ╗╬\\k╬r = 2 sqrt(1 + 2 N╬\\od╬r/N╬\\ud╬r) / 3 = %.3lf  mit  "
                 "N╬\\od╬r/N╬\\ud╬r ¸ %.1lf\n",
                 beta, force_ratio);
    return beta * h;
  }
  double c = head_restraint(d, head_eccentricity, options, log, eurocode, general_rules);
  if (!eurocode && (options->buckling_as_factor == 1 || !options->slab_full_bearing)) {
    Log_Printf(log, "\n");
    if (support != 1) Log_Printf(log, " ╗╬\\k1╬r = %.3lf\n", c);
  }
  double coefficient =
      eurocode ? en_coefficient(support, c, h, l, options, log) : din_coefficient(support, c, h, l, log);
  return coefficient * h;
}
