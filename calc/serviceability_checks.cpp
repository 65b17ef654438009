// Serviceability checks of DIN 1053-100 and the German annex: the planned
// eccentricity of the characteristic normal force within a third of the
// section (check 11) and the tensile edge strain of an open joint (check 12).
#include "calc/serviceability_checks.h"

#include <cmath>

#include "calc/calc_run.h"
#include "calc/listing_text.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"
#include "nad/nad_parts.h"

// DIN 1053-100, 9.9.4 (edge strain of a section with an open joint): E = 1000 f_k.
double Edge_Strain_Modulus(double f_k) { return 1000.0 * f_k; }

// DIN 1053-100, 9.9.1 and DIN EN 1996-1-1/NA (NCI, serviceability): the
// planned eccentricity e <= d/3 under the serviceability combination.
double Eccentricity_Limit_Utilisation(double e, double b) { return 3.0 * e / b; }

// Rectangular section with an open joint: the stress block is triangular
// over 3 (b/2 - e).
double Compressed_Length(double e, double b) {
  double b_c = 1.5 * (b - 2.0 * e);
  return b_c > b ? b : b_c;
}

// kN/m² -> N/mm².
double Cracked_Edge_Stress(double n, double b_c, double t) { return 2.0 * n / (b_c * t) * 0.001; }

double Uncracked_Edge_Stress(double n, double b, double t, double e) {
  return n / (b * t) * (1.0 + 6.0 * e / b) * 0.001;
}

// DIN 1053-100, 9.9.4: linear strain over the section, eps_Z at the open
// edge, at most eps_R = 1e-4.
double Tensile_Edge_Strain(double eps_d, double b, double b_c) { return (b / b_c - 1.0) * eps_d; }

namespace {

// ---- check 11 ----------------------------------------------------------

void log_characteristic_forces(const Calc_Run* run, std::FILE* log, double n_k, double m_k) {
  if (run->per_metre)
    Log_Printf(log,
               " N╬\\k╬r = -n╬\\k╬r%sl╬\\w╬r = %.2lf kN  M╬\\k╬r = m╬\\k╬r%sl╬\\w╬r = %.2lf kNm \n",
               OLI_DOT, n_k, OLI_DOT, m_k);
  else
    Log_Printf(log, " N╬\\k╬r = %.2lf kN  M╬\\k╬r = %.2lf kNm \n", n_k, m_k);
}

// A point without compression of a pass; 1 when skipped.
int skip_serviceability_point(Calc_Run* run, const Design_Point& p, int count, int number,
                              int* tension) {
  if (p.normal_force <= -0.001) return 0;
  if (count > 1) Log_Point_Header(run->log, count, number, p.position);
  Skip_Point_Without_Compression(run, p.normal_force, tension);
  return 1;
}

// The opening of a direction of check 11: N_k, M_k (of moment) and the
// title lines, under the annex with the combination the check is for.
// Returns e_k.
double open_eccentricity_direction(Calc_Run* run, std::FILE* log, const Design_Point& p,
                                   double moment, const char* title, const char* combination,
                                   int count, int number, double* n_k, double* m_k) {
  *n_k = Design_Normal_Force(run, p.normal_force);
  *m_k = Design_Moment(run, moment);
  Log_Printf(log, "%s", title);
  if (run->eurocode) Log_Printf(log, "%s", combination);
  Log_Printf(log, "\n");
  Log_Point_Header(log, count, number, p.position);
  log_characteristic_forces(run, log, *n_k, *m_k);
  return std::fabs(*m_k / *n_k);
}

// The verdict of e_k against b / 3 where it is not corrected: the remark
// (failure or "ok"), the status and the end of the line. Returns U.
double grade_eccentricity_limit(Calc_Run* run, std::FILE* log, double e, double b, char* remark,
                                const char* failure) {
  if (e > b / 3.0 + 0.0005) {
    Append_Remark(remark, failure);
    run->results->status_flags |= STATUS_FAILED | STATUS_ECCENTRICITY_ABOVE_LIMIT;
    Log_Printf(log, "  ê  ╬HFehler !!\n");
  } else {
    if (e > b / 3.0) e = b / 3.0;
    Append_Remark(remark, "ok");
    Log_Printf(log, "  ê  ╬Hok\n");
  }
  return Eccentricity_Limit_Utilisation(e, b);
}

void eccentricity_perpendicular(Calc_Run* run, const Design_Point& p, Ecc_Limit_Result& er,
                                int count, int number) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log_perp;
  int annex = run->eurocode;
  double d = run->d;
  double n_k, m_k;
  double e = open_eccentricity_direction(
      run, log, p, p.moment_perpendicular,
      run->pillar ? " ╬HBiegung um die y-Achse" : " ╬Hsenkrecht zur Wandebene",
      " ╬r╬Sfür die seltene (charakteristische) Einwirkungskombination", count, number, &n_k, &m_k);
  er.ecc_n_k_perp = n_k;
  er.ecc_m_k_perp = m_k;
  er.ecc_e_perp = e;
  er.ecc_m_perp_raw = p.moment_perpendicular;
  Log_Printf(log, " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = %.2lf cm  %s  d╬\\w╬r/3 = %.2lf cm",
             e * 100.0, Relation_Sign_Le(e, d / 3.0 + 0.0005), d / 3.0 * 100.0);
  Log_Printf(log, "\n");
  if (e > d / 3.0 + 0.0005 && annex && run->model->correct_excess_eccentricity) {
    double e_c = d / 3.0;
    double m_c = Corrected_Moment(n_k, e_c, m_k);
    Append_Remark(er.ecc_perp_remark, Format_Short_Text("e╬\\k╬r' = %.2lf cm", e_c * 100.0));
    Log_Printf(log,
               " Ausmitte korrigiert zu e╬\\k╬r' = d╬\\w╬r/3 = %.2lf cm ê M╬\\k╬r' = "
               "N╬\\k╬r%se╬\\k╬r = %.2lf kNm\n",
               e_c * 100.0, OLI_DOT, m_c);
    r->status_flags |= STATUS_ECCENTRICITY_CORRECTED;
    er.ecc_perp_corrected = 1;
    er.ecc_m_perp_raw = run->per_metre ? m_c / r->length_used : m_c;
    er.ecc_u_perp = 1.0;
    return;
  }
  er.ecc_u_perp = grade_eccentricity_limit(run, log, e, d, er.ecc_perp_remark, "e>d╬\\w╬r/3");
}

void eccentricity_inplane(Calc_Run* run, const Design_Point& p, Ecc_Limit_Result& er, int count,
                          int number) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log_inplane;
  int annex = run->eurocode;
  double l_w = r->length_used;
  double n_k, m_k;
  double e = open_eccentricity_direction(
      run, log, p, p.moment_in_plane, run->pillar ? " ╬HBiegung um die z-Achse" : " ╬Hin Wandebene",
      " ╬r╬Sfür die häufige Einwirkungskombination", count, number, &n_k, &m_k);
  er.ecc_n_k_inplane = n_k;
  er.ecc_m_k_inplane = m_k;
  er.ecc_e_inplane = e;
  er.ecc_m_inplane_raw = p.moment_in_plane;
  Log_Printf(log, " Exzentrizität e╬\\k╬r = M╬\\k╬r/N╬\\k╬r = %.3lf m  %s  l╬\\w╬r/3 = %.3lf m", e,
             Relation_Sign_Le(e, l_w / 3.0 + 0.0005), l_w / 3.0);
  Log_Printf(log, "\n");
  if (e > l_w / 3.0 + 0.0005 && annex && run->pillar && run->model->correct_excess_eccentricity) {
    double e_c = l_w / 3.0;
    double m_c = Corrected_Moment(n_k, e_c, m_k);
    Append_Remark(er.ecc_inplane_remark, Format_Short_Text("e╬\\k╬r' = %.3lf m", e_c));
    Log_Printf(log,
               " Ausmitte korrigiert zu e╬\\k╬r' = l╬\\w╬r/3 = %.3lf m ê M╬\\k╬r' = "
               "N╬\\k╬r%se╬\\k╬r = %.2lf kNm\n",
               e_c, OLI_DOT, m_c);
    r->status_flags |= STATUS_ECCENTRICITY_CORRECTED;
    er.ecc_inplane_corrected = 1;
    er.ecc_m_inplane_raw = m_c;
    er.ecc_u_inplane = 1.0;
    return;
  }
  er.ecc_u_inplane =
      grade_eccentricity_limit(run, log, e, l_w, er.ecc_inplane_remark, "e>l╬\\w╬r/3");
}

// ---- check 12 ----------------------------------------------------------

enum Edge_Direction { EDGE_WALL_INPLANE, EDGE_PILLAR_INPLANE, EDGE_PILLAR_PERPENDICULAR };

struct Edge_Values {
  double* e;
  double* sigma;
  double* eps_d;
  double* eps_z;
  double* eps_r;
  char* remark;
};

void edge_strain_direction(Calc_Run* run, const Design_Point& p, Edge_Direction kind,
                           const Edge_Values& out, int count, int number, int frequent) {
  Wall_Results* r = run->results;
  std::FILE* log = run->log;
  int perpendicular = kind == EDGE_PILLAR_PERPENDICULAR;
  double l_w = r->length_used, d = run->d;
  double b = perpendicular ? d : l_w;
  double t = perpendicular ? l_w : d;
  const char* b_name = perpendicular ? "d╬\\w╬r" : "l╬\\w╬r";
  double n = Design_Normal_Force(run, p.normal_force);
  double m = Design_Moment(run, perpendicular ? p.moment_perpendicular : p.moment_in_plane);
  static const char* const headings[] = {" ╬Hin Wandebene:\n", " ╬HBiegung um die z-Achse:\n",
                                         " ╬HBiegung um die y-Achse:\n"};
  Log_Printf(log, "%s", headings[kind]);
  Log_Point_Mark(log, count);
  if (!perpendicular) Log_Printf(log, " LF %d%s:", number, Position_Suffix(p.position));
  Log_Design_Forces(run, log, n, m);
  double e = std::fabs(m / n);
  *out.e = e;
  Log_Printf(log, " Ausmitte e = M╬\\Ed╬r/N╬\\Ed╬r = %.3lf m", e);
  if (e > b / 3.0 + 0.0005) {
    Log_Printf(log, " > %s/3  ê  ╬HFehler !!", b_name);
    Log_Printf(log, "\n");
    Append_Remark(out.remark, perpendicular ? "e>d╬\\w╬r/3" : "e>l╬\\w╬r/3");
    r->status_flags |= STATUS_EDGE_ECCENTRICITY | STATUS_FAILED;
    return;
  }
  if (e < b / 6.0 + 0.0005) {
    Log_Printf(log, " ¾ %s/6 = %.3lf m  ê  Nachweis nicht erforderlich", b_name, b / 6.0);
    Log_Printf(log, "\n");
    Append_Remark(out.remark, perpendicular ? "e¾d╬\\w╬r/6" : "e¾l╬\\w╬r/6");
    *out.sigma = Uncracked_Edge_Stress(n, b, t, e);
    return;
  }
  Log_Printf(log, " > %s/6 = %.3lf m", b_name, b / 6.0);
  Log_Printf(log, "\n");

  double b_c = Compressed_Length(e, b);
  double e_m = Edge_Strain_Modulus(r->material.f_k);
  double sigma = 0.0, eps_d = 0.0, eps_z = 0.0;
  if (b_c > 0.0) {
    sigma = Cracked_Edge_Stress(n, b_c, t);
    eps_d = sigma / e_m;
    eps_z = Tensile_Edge_Strain(eps_d, b, b_c);
  }
  // Written so that a strain that is not a number fails too.
  int ok = b_c > 0.0 && eps_z <= kPermissibleEdgeStrain;
  if (kind == EDGE_WALL_INPLANE)
    Log_Printf(log,
               " Länge des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se) ¾ l╬\\w╬r  ê  "
               "l╬\\c╬r = %.3lf m\n",
               OLI_DOT, OLI_DOT, b_c);
  else if (kind == EDGE_PILLAR_INPLANE)
    Log_Printf(log,
               " Breite des überdrückten Querschnitts l╬\\c╬r = 1.5%s(l╬\\w╬r-2%se) ¾ l╬\\w╬r  ê  "
               "l╬\\c╬r = %.3lf m\n",
               OLI_DOT, OLI_DOT, b_c);
  else
    Log_Printf(log,
               " Dicke des überdrückten Querschnitts d╬\\c╬r = 1.5%s(d╬\\w╬r-2%se) ¾ d╬\\w╬r  ê  "
               "d╬\\c╬r = %.3lf m\n",
               OLI_DOT, OLI_DOT, b_c);
  if (perpendicular)
    Log_Printf(log, " Fläche des überdrückten Querschnitts A╬\\c╬r = d╬\\c╬r%sl╬\\w╬r = %.3lf m²\n",
               OLI_DOT, b_c * t);
  else
    Log_Printf(log, " Fläche des überdrückten Querschnitts A╬\\c╬r = l╬\\c╬r%sd╬\\w╬r = %.3lf m²\n",
               OLI_DOT, b_c * t);
  Log_Printf(log, " Randdruckspannung ╠╬\\D╬r = 2%sN╬\\Ed╬r/A╬\\c╬r = %.2lf N/mm²\n", OLI_DOT, sigma);
  Log_Printf(log,
             " Randstauchung ¥╬\\D╬r = ╠╬\\D╬r/E╬\\M╬r = %.3lfë  mit  E╬\\M╬r = %.0lf%sf╬\\k╬r = "
             "%.1lf N/mm²\n",
             eps_d * 1000.0, 1000.0, OLI_DOT, e_m);
  Log_Printf(log,
             perpendicular
                 ? " Randdehnung ¥╬\\Z╬r = ¥╬\\D╬r%s(l╬\\c╬r-d╬\\w╬r)/l╬\\c╬r = %.3lfë  %s  "
                   "¥╬\\Z╬r = %.3lfë"
                 : " Randdehnung ¥╬\\Z╬r = ¥╬\\D╬r%s(l╬\\c╬r-l╬\\w╬r)/l╬\\c╬r = %.3lfë  %s  "
                   "¥╬\\Z╬r = %.3lfë",
             OLI_DOT, eps_z * 1000.0, Relation_Sign_Le(eps_z, kPermissibleEdgeStrain),
             kPermissibleEdgeStrain * 1000.0);
  if (ok) {
    Log_Printf(log, "  ê  ╬Hok");
    Append_Remark(out.remark, "ok");
    if (eps_z > kPermissibleEdgeStrain) eps_z = kPermissibleEdgeStrain;
  } else {
    Log_Printf(log, "  ê  ╬HFehler");
    if (frequent) {
      Log_Printf(log, " !!");
    } else {
      Log_Printf(log, "\n");
      Log_Printf(log, " ╬HAbhilfe:\n");
      if (!run->eurocode)
        Log_Printf(log,
                   "  ê  Nachweis der zulässigen Randdehnung für die häufige "
                   "Einwirkungskombination führen und\n");
      Log_Printf(log, "  ê  auf den Ansatz der Haftscherfestigkeit f╬\\vk0╬r verzichten");
    }
    Append_Remark(out.remark, "¥╬\\Z╬r>¥╬\\R╬r");
    r->status_flags |= STATUS_EDGE_STRAIN | STATUS_FAILED;
  }
  Log_Printf(log, "\n");
  *out.sigma = sigma;
  *out.eps_d = eps_d;
  *out.eps_z = eps_z;
  *out.eps_r = kPermissibleEdgeStrain;
}

}  // namespace

int Check_Eccentricity_Limit(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  int direction = run->options->calculation_direction;
  int annex = run->eurocode;
  Log_Printf(run->log, " ╬Sim Grenzzustand der Gebrauchstauglichkeit");
  if (!annex) Log_Printf(run->log, " für die seltene (charakteristische) Einwirkungskombination");
  Log_Printf(run->log, "\n");
  int rare = Bounded_Point_Count(m->sls_rare_count);
  int frequent = Bounded_Point_Count(m->sls_frequent_count);
  if (annex && rare == 0 && frequent == 0) {
    r->status_flags |= STATUS_INCOMPLETE;
    Log_Printf(run->log, " keine Lasten vorhanden ?? \n");
  }
  int verified = 0;
  // Rare list: under DIN both directions of each point, under the annex the
  // perpendicular one. A restricted calculation direction verifies the
  // direction it names.
  if (!annex || direction != 2) {
    for (int i = 0; i < rare; ++i) {
      const Design_Point& p = m->sls_rare_points[i];
      if (p.position == 3) continue;
      Ecc_Limit_Result& er = r->ecc_limit[i];
      int tension = 0;
      if (skip_serviceability_point(run, p, rare, i + 1, &tension)) {
        er.ecc_n_k_perp = Design_Normal_Force(run, p.normal_force);
        er.ecc_m_k_perp = Design_Moment(run, p.moment_perpendicular);
        if (!annex) {
          er.ecc_n_k_inplane = er.ecc_n_k_perp;
          er.ecc_m_k_inplane = Design_Moment(run, p.moment_in_plane);
        }
        if (tension) {
          Append_Remark(er.ecc_perp_remark, "Zugkraft");
          Append_Remark(er.ecc_inplane_remark, "Zugkraft");
          er.ecc_u_perp = er.ecc_u_inplane = -1.0;
        }
        continue;
      }
      ++verified;
      if (direction != 2) eccentricity_perpendicular(run, p, er, rare, i + 1);
      if (!annex && direction != 1) eccentricity_inplane(run, p, er, rare, i + 1);
    }
  }
  if (annex && direction != 1) {
    for (int i = 0; i < frequent; ++i) {
      const Design_Point& p = m->sls_frequent_points[i];
      if (p.position != 0 && p.position != 2) continue;
      Ecc_Limit_Result& er = r->ecc_limit[i];
      int tension = 0;
      if (skip_serviceability_point(run, p, frequent, i + 1, &tension)) {
        er.ecc_n_k_inplane = Design_Normal_Force(run, p.normal_force);
        er.ecc_m_k_inplane = Design_Moment(run, p.moment_in_plane);
        if (tension) {
          Append_Remark(er.ecc_inplane_remark, "Zugkraft");
          er.ecc_u_inplane = -1.0;
        }
        continue;
      }
      ++verified;
      eccentricity_inplane(run, p, er, frequent, i + 1);
    }
  }
  Mark_Unverified_Check(run, verified);
  Log_Printf(run->log, "\n");
  return 0;
}

int Check_Edge_Strain(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  std::FILE* log = run->log;
  int frequent = run->options->edge_strain_combination == 1;
  const Design_Point* points = frequent ? m->sls_frequent_points : m->sls_rare_points;
  int count = Bounded_Point_Count(frequent ? m->sls_frequent_count : m->sls_rare_count);

  // The serviceability limit state works without the partial factor of the
  // ultimate limit state.
  Masonry_Material* mat = &r->material;
  mat->gamma_m0 = (run->eurocode && run->ec6) ? run->ec6->gamma_m_sls : 1.0;
  mat->zeta = 1.0;
  if (Complete_Masonry_Material(mat) != 0) return 1;

  Log_Printf(log, " ╬Sim Grenzzustand der Gebrauchstauglichkeit");
  Log_Printf(log, frequent ? " für die häufige Einwirkungskombination"
                           : " für die seltene (charakteristische) Einwirkungskombination");
  Log_Printf(log, "\n");
  if (count == 0) {
    Mark_No_Design_Loads(run);
    Log_Printf(log, "\n");
    return 0;
  }
  int verified = 0;
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = points[i];
    if (p.position == 3) continue;
    Edge_Strain_Result& er = r->edge_strain[i];
    er.edge_n_ed = Design_Normal_Force(run, p.normal_force);
    er.edge_m_ed_inplane = Design_Moment(run, p.moment_in_plane);
    er.edge_m_ed_perp = Design_Moment(run, p.moment_perpendicular);
    int tension = 0;
    if (skip_serviceability_point(run, p, count, i + 1, &tension)) {
      if (tension) {
        Append_Remark(er.edge_perp_remark, "Zugkraft");
        er.edge_eps_z_perp = 1.0;
      }
      continue;
    }
    ++verified;
    Edge_Values perp{&er.edge_e_perp,     &er.edge_sigma_perp, &er.edge_eps_d_perp,
                     &er.edge_eps_z_perp, &er.edge_eps_r_perp, er.edge_perp_remark};
    Edge_Values inplane{&er.edge_e_inplane,     &er.edge_sigma_inplane, &er.edge_eps_d_inplane,
                        &er.edge_eps_z_inplane, &er.edge_eps_r_inplane, er.edge_inplane_remark};
    if (run->pillar) {
      edge_strain_direction(run, p, EDGE_PILLAR_PERPENDICULAR, perp, count, i + 1, frequent);
      edge_strain_direction(run, p, EDGE_PILLAR_INPLANE, inplane, count, i + 1, frequent);
    } else {
      edge_strain_direction(run, p, EDGE_WALL_INPLANE, inplane, count, i + 1, frequent);
    }
  }
  Mark_Unverified_Check(run, verified);
  Log_Printf(log, "\n");
  return 0;
}
