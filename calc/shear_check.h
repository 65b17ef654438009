// Check 5, shear ("Nachweis bei Schubbeanspruchung"), ultimate limit state:
// plate shear perpendicular to the wall plane, in-plane shear of walls and
// the element-masonry shear checks, per ULS design point.
//
// The unit lives in three files: shear_common.cpp (entry, point loop, the
// formulas below), shear_plate.cpp (plate shear and the second direction of
// a pillar) and shear_inplane.cpp (in-plane shear of walls and the element
// checks). Forces in kN, lengths in m, stresses in N/mm² (= MN/m²).
#pragma once
#include <cstdio>

struct Calc_Run;
struct Design_Point;
struct Point_Result;

// Called only when check_shear remains on, after the frame wrote the heading
// line. 0: the run goes on.
int Check_Shear(Calc_Run* run);

// ---- Formulas (pure functions)

// Compressed thickness or length of a section cracked under the eccentricity
// e, with a linear stress distribution: min(3 (h / 2 - e), h) =
// min(1.5 (h - 2 e), h) (DIN 1053-100; DIN EN 1996-1-1/NA NCI to 6.2).
double Compute_Compressed_Extent(double h, double e);
// Design compressive stress over the compressed area: N_Ed [kN] / A_c [m²]
// in N/mm²; 0 without compression (N_Ed not above 0.001).
double Compute_Shear_Design_Stress(double n_ed, double a_c);
// Characteristic shear strength from friction: f_vk = f_vk0 + mu sigma_Dd
// (mu 0.6 plate shear, DIN 1053-100 and DIN EN 1996-1-1/NA NDP to 3.6.2;
// mu 0.4 in-plane and EN 1996-1-1 3.6.2 (3.5)).
double Compute_Shear_Strength_Friction(double f_vk0, double mu, double sigma_dd);
// Cap of f_vk under the basic rules: 0.065 f_b, 0.045 f_b with unfilled
// perpendicular joints, f_b the normalised compressive strength of the units
// (EN 1996-1-1 3.6.2 (3.5)).
double Compute_Shear_Strength_Cap(double f_b, int head_joints_unmortared);
// Shear strength from unit tension (failure of the units):
// f_vk2 = 0.45 f_bt sqrt(1 + sigma_Dd / f_bt), written as
// 0.45 sqrt(f_bt (f_bt + sigma_Dd)) so that a unit without tensile strength
// gives 0 instead of a value that is not a number (DIN 1053-100; DIN EN
// 1996-1-1/NA NDP to 3.6.2, f_bt,cal).
double Compute_Shear_Strength_Unit_Tension(double f_bt, double sigma_dd);
// Factor of the shear stress distribution by h_w / l_w: 1.0 up to 1.0,
// 1.5 from 2.0 on, linear between (DIN 1053-100; DIN EN 1996-1-1/NA NCI to
// 6.2).
double Compute_Shear_Distribution_Factor(double h_w, double l_w);
// V_Rd = a_s f_vd b / c [kN] with the shear-effective extent a_s, the other
// extent b of the shear area (m) and f_vd in N/mm² (EN 1996-1-1 6.2 (6.13),
// with the factor c of the German rules).
double Compute_Shear_Resistance(double a_s, double f_vd, double b, double c);
// Shear-compression failure at the foot of element masonry:
// V_Rd = (f_k d_w l_c' - gamma_M N_Ed) (ü / h_St) / (gamma_M c) [kN]
// (DIN EN 1996-1-1/NA NCI to 6.2, overlap below 0.4 h_St).
double Compute_Shear_Compression_Resistance(double f_k, double d_w, double l_c, double gamma_m,
                                            double n_ed, double overlap_ratio, double c);
// Joint opening at mid-height of element masonry with unmortared head joints:
// V_Rd = 2/3 (l_St / h_St + l_St / h_w) N_Ed / gamma_M [kN], l_St and h_St in
// mm, h_w in m (DIN EN 1996-1-1/NA NCI to 6.2).
double Compute_Joint_Opening_Resistance(double l_st, double h_st, double h_w, double n_ed,
                                        double gamma_m);
// U = V_Ed / V_Rd; a resistance not above 0 is no resistance: 10.
double Compute_Shear_Utilisation(double v_ed, double v_rd);

// ---- Shared by the files of the unit

enum { SHEAR_RULES_DIN = 0, SHEAR_RULES_EC_BASIC = 1, SHEAR_RULES_EC_GERMAN = 2 };

// What the check takes once per run.
struct Shear_Rules {
  int rule_set;          // SHEAR_RULES_*
  double f_vk0;          // 0 when the options ignore the initial shear strength
  int unmortared;        // head joints unmortared
  double r;              // shear_wall_under_wind: factor, -1 shear wall under wind
  double c_option;       // shear_distribution_factor
  std::FILE* log_perp;   // lines of the perpendicular direction (or none)
  std::FILE* log_inplane;
};

// One point in compression with the common quantities.
struct Shear_Point {
  const Design_Point* point;
  Point_Result* result;
  int number;        // running number from 1
  double n_ed;       // compression positive, total
  double m_ed_perp, m_ed_inplane;
  double v_ed_perp, v_ed_inplane;  // absolute values
  double e_arch;     // arch eccentricity e_B
  double e_perp, e_inplane;
  double d_c, l_c;   // compressed thickness and length
};

// Factor c of the plate shear and of a pillar's second direction: the input
// from 0.001 on, else 1.5; 1.0 under the basic rules.
double Plate_Shear_Distribution_Factor(const Shear_Rules* rules);
// Grades U (already computed) the way every shear direction does: appends
// "ok" or "╬HU>1╬r" to the remark, sets the status; the utilisation line with
// the index and the verdict go to the log. 1 on failure.
int Grade_Shear_Utilisation(Calc_Run* run, double* u, char* remark, const char* index,
                            std::FILE* log);
// " ¾ 1  ê  ╬Hok" or " > 1  ê  ╬HFehler !!".
void Log_Shear_Verdict(std::FILE* log, int failed);

// " Länge des überdrückten Querschnitts l_c = 1.5(l_w-2e)" with its result;
// 1 when l_c is not above 0.001. trailing_break: the failure text ends in a
// line break of its own before the closing one.
int Log_Compressed_Length(std::FILE* log, double l_c, int trailing_break);
// A compressed thickness or length not above 0.001: the code into the
// remark, STATUS_PHI_NOT_POSITIVE | STATUS_FAILED, and the direction's U is
// that of no resistance, 10, in either direction.
void Fail_Compressed_Extent(Calc_Run* run, char* remark, const char* code, double* u);

// " aufnehmbare Querkraft V_Rd = <terms> = ... kN  <=  V_Ed = ... kN": terms
// are the resistance's formula as the listing writes it.
void Log_Shear_Resistance(std::FILE* log, const char* terms, double v_rd, double v_ed);
// The in-plane shear of a wall and the second direction of a pillar: the
// forces into the results, the eccentricity line (with "> l_w/3 !" beyond the
// third) and the results of a graded point.
void Take_In_Plane_Forces(Point_Result* pr, const Shear_Point* p);
void Log_In_Plane_Eccentricity(std::FILE* log, double e, double l_w);
void Store_In_Plane_Shear(Point_Result* pr, double a_c, double l_s, double sigma_dd, double f_vd,
                          double v_rd, double u);

void Check_Plate_Shear(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p);
void Check_Pillar_Second_Direction(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p);
void Check_Wall_In_Plane_Shear(Calc_Run* run, const Shear_Rules* rules, Shear_Point* p);
