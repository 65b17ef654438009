// Check 7: walls under horizontal load perpendicular to their plane, once per
// wall. Eurocode: plate bending with arching; DIN: tension and flexural
// tension. Moments in kNm/m, forces in kN/m, stresses in N/mm², lengths in m.
#pragma once

struct Calc_Run;
struct Wall_Results;

// Called only when check_flexural_tension remains on (never for a pillar),
// after the frame wrote the heading line of the code. 0: the run goes on.
int Check_Plate_Bending_Tension(Calc_Run* run);

// The utilisation of check 7 for the maximum: under the Eurocode each
// direction by the smaller of flexure and arching (either carries the load),
// under DIN the largest of tension, flexure and their interaction. Values not
// computed are 0.
double Plate_Bending_Utilisation(const Wall_Results* results, int eurocode);

// ---- Formulas (pure functions)

// Design compressive stress of the vertical load over the whole section:
// sigma_d = N_Ed / (d l_w) [N/mm²] with N_Ed in kN, d and l_w in m.
double Compute_Mean_Compressive_Stress(double n_ed, double d, double l_w);
// The most of it that may enhance the flexural strength parallel to the bed
// joints: 0.2 f_d (EN 1996-1-1 6.3.1(4)).
double Compute_Flexural_Compression_Limit(double f_d);

// Apparent design flexural strength with the failure plane parallel to the
// bed joints: f_xd1,app = (f_xk1 + sigma_d) / gamma_M (EN 1996-1-1 6.3.1(4)).
double Compute_Flexural_Strength_Parallel(double f_xk1, double sigma_dd, double gamma_m);
// Characteristic flexural strength with the failure plane perpendicular to
// the bed joints from the overlap: f_xk2,1 = (alpha f_vk0 + 0.6 sigma_Dd)
// ü / h_St, alpha 1.0 or 0.5 with unmortared head joints (DIN 1053-100;
// DIN EN 1996-1-1/NA NDP to 3.6.3).
double Compute_Overlap_Flexural_Strength(double alpha, double f_vk0, double sigma_dd,
                                         double overlap_ratio);
// Its limit by the unit tension: f_xk2,2 = 0.5 f_bt, at most 0.7 N/mm².
double Compute_Overlap_Flexural_Strength_Limit(double f_bt);
// Resisting moment of the section per metre: f_xd d² / 6 [kNm/m]
// (EN 1996-1-1 6.3.1 (6.15), Z = t² / 6).
double Compute_Flexural_Resistance(double f_xd, double d);
// Resisting tensile force per metre: d f_x2d [kN/m] (DIN 1053-100).
double Compute_Tension_Resistance(double d, double f_x2d);
// Tensile stress at the edge of the section from the tension and the moment
// together, both per metre: n / d + 6 |m| / d² [N/mm²] with n in kN/m, m in
// kNm/m and d in m (DIN 1053-100: the limit holds for both actions at once).
double Compute_Edge_Tensile_Stress(double n_z, double m_z, double d);
// Design lateral strength of a wall arching between supports at the span
// l_a: q_lat,d = f_d (d / l_a)² (EN 1996-1-1 6.3.2).
double Compute_Arching_Strength(double f_d, double d, double span);
// Arching capacity as a moment per metre, q_lat,d d² / 6 [kNm/m]. The
// standard compares q_lat,d with the lateral load; the moment form errs on
// the safe side and is kept. Arching is the alternative to the flexural
// check of the same direction, not a second requirement.
double Compute_Arching_Resistance(double q_lat_d, double d);
// U = E / R; a resistance not above 0 is no resistance: 10.
double Compute_Plate_Utilisation(double e_d, double r_d);
