// Combined bending and buckling (check 4): the buckling factor of one
// direction times the compression factor of the other, for every ULS point
// of a wall in the middle or without position. Partial-area pressure
// (check 6): the bearing-plate load of the wall against alpha f_d.
#include "calc/combined_partial_area.h"

#include <cmath>

#include "calc/calc_run.h"
#include "calc/compression_buckling.h"
#include "calc/listing_text.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"

// kN / cm² -> N/mm².
double Bearing_Pressure(double f_1d, double a_1_cm2) { return f_1d * 0.001 / (a_1_cm2 * 0.0001); }

// DIN 1053-100, 9.9.2; DIN EN 1996-1-1/NA, NCI zu 6.1.3: load near the wall end.
double Edge_Load_Pressure_Factor(double a_1, double l_1) {
  double alpha = 1.0 + 0.1 * a_1 / l_1;
  return alpha > 1.5 ? 1.5 : alpha;
}

// DIN EN 1996-1-1, 6.1.3(3), Bild 6.2: spread of 60° down to mid-height.
double Effective_Spread_Length(double l_1, double a_1, double h_c, double l_w_m, int gable_wall) {
  double s = h_c * 0.28867513459481287;
  double l_efm;
  if (gable_wall) {
    l_efm = l_1 + 2.0 * s;
  } else {
    double beyond = l_w_m * 100.0 - (l_1 + a_1);
    l_efm = l_1 + (a_1 < s ? a_1 : s) + (beyond < s ? beyond : s);
  }
  l_efm *= 0.01;
  return l_efm > l_w_m ? l_w_m : l_efm;
}

// DIN EN 1996-1-1, 6.1.3(3) (6.10).
double Spread_Pressure_Factor(double a_1, double h_c, double area_ratio) {
  double r = area_ratio > 0.45 ? 0.45 : area_ratio;
  return (1.0 + 0.3 * a_1 / h_c) * (1.5 - 1.1 * r);
}

// DIN EN 1996-1-1, 6.1.3(3): beta <= 1.25 + a_1 / (2 h_c) and <= 1.5.
double Spread_Pressure_Factor_Limit(double a_1, double h_c) {
  double share = a_1 / (2.0 * h_c);
  return share > 0.25 ? 1.5 : 1.25 + share;
}

namespace {

const char* kNoCombination = " keine kombinierte Beanspruchung  ê  Nachweis nicht erforderlich\n";

// The combined factor of one point, 0 when no combination applies (then
// the "no combined stress" line is written already).
double combined_factor(Calc_Run* run, Point_Result& pr) {
  std::FILE* log = run->log;
  double l_w = run->results->length_used, d = run->d;
  int square = std::fabs(l_w - d) < 0.001;
  int try_a = square || l_w > d;
  int try_b = square || l_w < d;
  double phi_a = 0.0, phi_b = 0.0;
  int a = 0, b = 0;
  // A: buckling perpendicular with compression in the wall plane.
  if (try_a && pr.buckl_u_perp > 0.001 && std::fabs(pr.compr_m_ed_inplane) > 0.001 &&
      pr.buckl_u_perp < pr.compr_u_inplane) {
    a = 1;
    phi_a = pr.buckl_phi_m_perp * pr.compr_phi_inplane;
    pr.comb_m_ed_1 = pr.compr_m_ed_inplane;
    pr.comb_m_ed_2 = pr.buckl_m_ed_perp;
    Log_Printf(log, " Abminderungsfaktoren aus Druck, Knicken Ñ╬\\b%s╬r = %.2lf,  Ñ╬\\k%s╬r = %.2lf\n",
               "p", pr.compr_phi_inplane, "s", pr.buckl_phi_m_perp);
  }
  // B: buckling in the wall plane with compression perpendicular.
  if (try_b && pr.buckl_u_inplane > 0.001 && std::fabs(pr.compr_m_ed_perp) > 0.001 &&
      pr.buckl_u_inplane < pr.compr_u_perp) {
    b = 1;
    phi_b = pr.buckl_phi_m_inplane * pr.compr_phi_perp;
    pr.comb_m_ed_1 = pr.buckl_m_ed_inplane;
    pr.comb_m_ed_2 = pr.compr_m_ed_perp;
    Log_Printf(log, " Abminderungsfaktoren aus Druck, Knicken Ñ╬\\b%s╬r = %.2lf,  Ñ╬\\k%s╬r = %.2lf\n",
               "s", pr.compr_phi_perp, "p", pr.buckl_phi_m_inplane);
  }
  if (square) {
    double phi = 0.0;
    if (a && b)
      phi = (phi_a < 0.001 || phi_b < phi_a) ? phi_b : phi_a;
    else if (a)
      phi = phi_a;
    else if (b)
      phi = phi_b;
    if ((a || b) && phi >= 0.001) {
      Log_Printf(log,
                 " Abminderungsfaktor kombiniert  Ñ╬\\m╬r = min(Ñ╬\\k%s╬r%sÑ╬\\b%s╬r, "
                 "Ñ╬\\b%s╬r%sÑ╬\\k%s╬r) = %.2lf\n",
                 "s", OLI_DOT, "p", "s", OLI_DOT, "p", phi);
      return phi;
    }
    Log_Printf(log, "keine kombinierte Beanspruchung  ê  Nachweis nicht erforderlich\n");
    return 0.0;
  }
  if (b) {
    Log_Printf(log, " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\b%s╬r%sÑ╬\\k%s╬r = %.2lf\n", "s",
               OLI_DOT, "p", phi_b);
    return phi_b;
  }
  if (a) {
    Log_Printf(log, " Abminderungsfaktor kombiniert Ñ╬\\m╬r = Ñ╬\\k%s╬r%sÑ╬\\b%s╬r = %.2lf\n", "s",
               OLI_DOT, "p", phi_a);
    return phi_a;
  }
  Log_Printf(log, "%s", kNoCombination);
  return -1.0;
}

}  // namespace

int Check_Combined_Bending_Buckling(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  std::FILE* log = run->log;
  Log_ULS_Limit_State(run);
  int count = Bounded_Point_Count(m->uls_count);
  if (count == 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(log, "\n");
    return 0;
  }
  int verified = 0;
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = m->uls_points[i];
    if (p.position != 0 && p.position != 3) continue;
    Point_Result& pr = r->points[i];
    int number = i + 1;
    double n_ed = Design_Normal_Force(run, p.normal_force);
    pr.comb_n_ed = n_ed;
    if (p.normal_force > -0.001) {
      if (count > 1) Log_Point_Header(log, count, number, p.position);
      int tension = 0;
      Skip_Point_Without_Compression(run, p.normal_force, &tension);
      if (tension) {
        pr.comb_u = -1.0;
        Append_Remark(pr.comb_remark, "Zugkraft");
      }
      continue;
    }
    ++verified;
    Log_Point_Header(log, count, number, p.position);
    if (run->per_metre)
      Log_Printf(log, " N╬\\Ed╬r = -n╬\\Ed╬r%sl╬\\w╬r = %.2lf kN \n", OLI_DOT, n_ed);
    else
      Log_Printf(log, " N╬\\Ed╬r = %.2lf kN \n", n_ed);
    double phi = combined_factor(run, pr);
    // The square case with a factor below 0.001 and no combination at all
    // end the point without values.
    if (phi <= 0.0) {
      pr.comb_m_ed_1 = pr.comb_m_ed_2 = 0.0;
      continue;
    }
    pr.comb_phi = phi;
    pr.comb_n_rd = Axial_Resistance(phi, r->area, r->material.f_d);
    Log_Printf(log,
               " aufnehmbare Normalkraft N╬\\Rd╬r = Ñ╬\\m╬r%sA%sf╬\\d╬r = %.2lf kN  %s  "
               "N╬\\Ed╬r = %.2lf kN\n",
               OLI_DOT, OLI_DOT, pr.comb_n_rd, Relation_Sign_Le(pr.comb_n_rd, n_ed), n_ed);
    double u = Compute_Utilisation(n_ed, pr.comb_n_rd);
    Log_Printf(log, " Querschnittsausnutzung U = N╬\\Ed╬r/N╬\\Rd╬r = %.3lf", u);
    Set_Remark(pr.comb_remark, "");
    Grade_Utilisation(run, &u, pr.comb_remark, log);
    pr.comb_u = u;
    Log_Printf(log, "\n");
  }
  Mark_Unverified_Check(run, verified);
  Log_Printf(log, "\n");
  return 0;
}

int Check_Partial_Area_Pressure(Calc_Run* run) {
  const Wall_Model* m = run->model;
  const Masonry_Design_Options* o = run->options;
  Wall_Results* r = run->results;
  std::FILE* log = run->log;
  Log_ULS_Limit_State(run);
  double f_1d = m->bearing_plate_load;
  if (f_1d < 0.001) {
    r->status_flags |= STATUS_INCOMPLETE;
    Log_Printf(log, " F╬\\d╬r = %.2lf kN  ¾  0 ?? \n", f_1d);
    Log_Printf(log, "\n");
    return 0;
  }
  int plate = !(r->status_flags & STATUS_NO_PLATE);
  if (plate && (r->status_flags & STATUS_PLATE_ECCENTRICITY)) {
    r->status_flags |= STATUS_FAILED;
    Log_Printf(log, " |e╬\\1╬r| = %.3lf m  >  d╬\\w╬r/4 !!\n", std::fabs(o->plate_eccentricity) * 0.01);
    Log_Printf(log, "\n");
    return 0;
  }
  double d_w = run->d_w, d = run->d, l_w = r->length_used;
  double l_1 = o->plate_length, e_1 = o->plate_eccentricity, a_1 = o->plate_edge_distance;
  if (!plate) {
    // The load sits on a square of the wall thickness in the middle of the wall.
    l_1 = d_w;
    e_1 = 0.0;
    a_1 = (100.0 * l_w - d_w) / 2.0;
  }
  double a_1_area = r->bearing_area;
  double sigma_1d = Bearing_Pressure(f_1d, a_1_area);
  r->part_sigma_1d = sigma_1d;
  // A pressure too small to show is none: the listing says the check was
  // not made.
  if (sigma_1d < 0.001) r->status_flags |= STATUS_INCOMPLETE;
  Log_Printf(log, " Bemessungslast auf der Lagerplatte F╬\\1d╬r = %.2lf kN\n", f_1d);
  Log_Printf(log, " Querschnittsfläche der Lagerplatte A╬\\1╬r");
  if (!plate) Log_Printf(log, " ¾ 0  ê  A╬\\1╬r = d╬\\w╬r²");
  Log_Printf(log, " = %.1lf cm²\n", a_1_area);
  Log_Printf(log, " Teilflächenpressung ╠╬\\1d╬r = F╬\\1d╬r/A╬\\1╬r = %.2lf N/mm²\n", sigma_1d);

  double alpha;
  if (o->pressure_factor > 0.001) {
    alpha = o->pressure_factor;
    Log_Printf(log, " Pressungsfaktor ║ = %.1lf (Eingabewert)\n", alpha);
  } else {
    Log_Printf(log, " Abstand des Lagerplattenrands vom Wandende a╬\\1╬r");
    if (!plate) Log_Printf(log, " = (l╬\\w╬r-l╬\\1╬r)/2");
    Log_Printf(log, " = %.1lf cm\n", a_1);
    Log_Printf(log, " Exzentrizität der Lagerplatte e╬\\1╬r");
    if (plate)
      Log_Printf(log, " = %.2lf cm\n", e_1);
    else
      Log_Printf(log, " = 0\n");
    if (run->german_rules && a_1 < 3.0 * l_1 + 0.001) {
      // Load near the wall end.
      Log_Printf(log, " Für Wände mit einer randnahen Einzellast (a╬\\1╬r ¾ 3%sl╬\\1╬r)", OLI_DOT);
      if (a_1_area * 0.0001 < 2.0 * d * d + 0.0005 && std::fabs(e_1) * 0.01 < d / 6.0 + 0.0005) {
        alpha = Edge_Load_Pressure_Factor(a_1, l_1);
        Log_Printf(log,
                   " sowie\n  A╬\\1╬r ¾ 2%sd╬\\w╬r² = %.3lf m² und e╬\\1╬r ¾ d╬\\w╬r/6 = %.1lf cm "
                   "gilt:\n",
                   OLI_DOT, 2.0 * d * d, d_w / 6.0);
        Log_Printf(log, "  Pressungsfaktor ║ = 1+0.1%sa╬\\1╬r/l╬\\1╬r ¾ 1.5  ê  ║ = %.3lf\n", OLI_DOT,
                   alpha);
      } else {
        alpha = 1.0;
        Log_Printf(log,
                   ", jedoch\n  A╬\\1╬r ‗ 2%sd╬\\w╬r² = %.3lf m² oder e╬\\1╬r ‗ d╬\\w╬r/6 = %.1lf cm "
                   "gilt:",
                   OLI_DOT, 2.0 * d * d, d_w / 6.0);
        Log_Printf(log, " Pressungsfaktor ║ = %.0lf\n", alpha);
      }
    } else {
      // Load spread of 60° down to mid-height.
      double h_c = r->effective_height * 100.0;
      double l_efm = Effective_Spread_Length(l_1, a_1, h_c, l_w, o->gable_wall);
      double a_ef = d * l_efm;
      double ratio = a_1_area * 0.0001 / a_ef;
      if (ratio > 0.45) ratio = 0.45;
      double beta = Spread_Pressure_Factor(a_1, h_c, ratio);
      Log_Printf(log, " Höhe der Wand bis zur Ebene der Lasteintragung h╬\\c╬r = %.3lf m\n",
                 h_c * 0.01);
      Log_Printf(log,
                 " wirksame Lastausbreitungslänge in halber Wandhöhe bei 60° Lastausbreitung "
                 "l╬\\efm╬r = %.3lf m\n",
                 l_efm);
      Log_Printf(log, " wirksame Wandfläche A╬\\ef╬r = l╬\\efm╬r%sd╬\\w╬r = %.3lf m²\n", OLI_DOT, a_ef);
      Log_Printf(log, " Bedingung: A╬\\1╬r/A╬\\ef╬r = %.3lf ¾ 0.45\n", ratio);
      Log_Printf(log,
                 " Pressungsfaktor ║ = (1+0.3%sa╬\\1╬r/h╬\\c╬r)%s(1.5-1.1%sA╬\\1╬r/A╬\\ef╬r) = "
                 "%.3lf",
                 OLI_DOT, OLI_DOT, OLI_DOT, beta);
      double limit = Spread_Pressure_Factor_Limit(a_1, h_c);
      if (beta < 1.0) {
        alpha = 1.0;
        Log_Printf(log, " < 1  ê  ║ = %.0lf\n", alpha);
      } else if (beta > limit + 0.0005) {
        alpha = limit;
        Log_Printf(log, " > ║╬\\zul╬r  ê  ║ = %.3lf\n", alpha);
        Log_Printf(log, "   mit ║╬\\zul╬r = %.3lf = 1.25+a╬\\1╬r/(2%sh╬\\c╬r) ¾ 1.5\n", limit,
                   OLI_DOT);
      } else {
        alpha = beta;
        Log_Printf(log, "\n");
      }
    }
  }
  double sigma_rd = alpha * r->material.f_d;
  double u = Compute_Utilisation(sigma_1d, sigma_rd);
  r->part_alpha = alpha;
  r->part_sigma_rd = sigma_rd;
  Log_Printf(log, " aufnehmbare Teilflächenpressung ╠╬\\Rd╬r = ║%sf╬\\d╬r = %.2lf N/mm²\n", OLI_DOT,
             sigma_rd);
  Log_Printf(log, " Querschnittsausnutzung U╬\\1%s╬r = ╠╬\\1d╬r/╠╬\\Rd╬r = %.3lf", "p", u);
  Grade_Utilisation(run, &u, r->part_remark, log);
  r->part_u = u;
  Log_Printf(log, "\n");
  Log_Printf(log, "\n");
  return 0;
}
