// Buckling length of a wall or pillar by DIN 1053-100 or EN 1996-1-1 with the
// national annex.
#pragma once
#include <cstdio>

struct Masonry_Design_Options;
struct Wall_Model;

// support: 0 or less free-standing, 1 two-sided, 2 three-sided, 3 four-sided
// (above 3: result 0); thickness d, height h and wall length l in m;
// force_ratio N_od/N_ud of a free-standing wall; head_eccentricity e_d at the
// wall head [m]; the options (the calculation hands a copy whose
// slab_full_bearing is the run's effective flag); log may be null; code 1 is
// the Eurocode. Result h_k [m] = coefficient x h.
double Compute_Buckling_Length_Factor(int support, double d, double h, double l,
                                      double force_ratio, double head_eccentricity,
                                      const Masonry_Design_Options* options, std::FILE* log,
                                      int code);

// Design eccentricity at the wall head [m] the rule takes: the model's, or
// else the largest |M_perp / N| of the ULS points at the head or without a
// position (a point with N = 0 counts 0); -1, unknown, when none qualifies.
double Wall_Head_Eccentricity(const Wall_Model* model);

// The formulas behind it, each a coefficient (h_k / h).

// Free-standing wall: beta_k = 2 sqrt((1 + 2 N_od/N_ud) / 3).
double Free_Standing_Buckling_Coefficient(double force_ratio);
// Restraint of the wall head by a slab bearing over the full thickness, by
// the design eccentricity e_d at the head: 0.75 up to d/6, 1.0 from d/3,
// linear between (DIN 1053-100 and the German annex); 1.0 for an unknown
// (negative) e_d.
double Slab_Restraint_Coefficient(double e_d, double d);
// The same under the general Eurocode rules: 0.75 up to d/4, else 1.0.
double Slab_Restraint_Coefficient_EN(double e_d, double d);
// Bond factors alpha_3 (three-sided) and alpha_4 (four-sided) of the unit
// dimensions: overlap, unit height and unit length in the same unit.
void Unit_Bond_Factors(double overlap, double unit_height, double unit_length, double* alpha_3,
                       double* alpha_4);
// Held on three sides: c / (1 + (alpha_3 c h / (3 l))²), at least 0.3;
// alpha_3 = 1 under DIN.
double Three_Sided_Buckling_Coefficient(double c, double h, double l, double alpha_3);
// Held on three sides and higher than 3.5 l (Eurocode), or past the peak of
// the short form: 1.5 l / h, at least 0.3.
double Three_Sided_Long_Buckling_Coefficient(double h, double l);
// Eurocode, held on three sides: 1 when the long form applies to the wall of
// the effective length l' = l / alpha_3, that is h > 3.5 l' or, past the
// peak of the short form, c h > 3 l'.
int Three_Sided_Takes_Long_Form(double c, double h, double l, double alpha_3);
// Eurocode, held on three sides: the long form with l' where it applies,
// else the short form; h_k never shortens as h grows.
double Three_Sided_Buckling_Coefficient_EN(double c, double h, double l, double alpha_3);
// DIN, held on three sides: 1 past the peak of the formula, beta_k1 h > 3 l;
// there the coefficient is 1.5 l / h, at least 0.3, so that h_k never
// shortens as h grows.
int Three_Sided_Past_Peak(double c, double h, double l);
double Three_Sided_Buckling_Coefficient_DIN(double c, double h, double l);
// Held on four sides: 0.5 l / (alpha_4 h) when alpha_4 h / l > 1, else
// c / (1 + (alpha_4 c h / l)²); alpha_4 = 1 under DIN.
double Four_Sided_Buckling_Coefficient(double c, double h, double l, double alpha_4);
