// The single material formulas of the concrete codes, one pure function per
// formula. Strengths and moduli in MN/m², density in kg/m³; strains are the
// magnitudes in per mille, as the code tables print them (the material set
// stores them negative, compression being negative there).
#pragma once

// ---- EN 1992-1-1 -----------------------------------------------------------

// EN 1992-1-1, Tab. 3.1: f_cm = f_ck + 8.
double EC2_Mean_Compressive_Strength(double f_ck);
// EN 1992-1-1, Tab. 11.3.1: f_lcm = f_lck + 8 from LC20/22; below, the curve
// through f_lcm 17 (LC12/13), 22 (LC16/18) and 28 (LC20/22).
double EC2_Lightweight_Mean_Compressive_Strength(double f_lck);
// EN 1992-1-1, Tab. 3.1: f_ctm = 0.30 f_ck^(2/3) up to C50/60, else
// 2.12 ln(1 + f_cm/10). The switch lies at 54.9 so that strengths between
// C50/60 and C55/67 keep the lower formula.
double EC2_Mean_Tensile_Strength(double f_ck);
// EN 1992-1-1, Tab. 3.1: f_ctk,0.05 = 0.7 f_ctm (5 % fractile).
double EC2_Tensile_Strength_5_Percent(double f_ctm);
// EN 1992-1-1, Tab. 3.1: f_ctk,0.95 = 1.3 f_ctm (95 % fractile).
double EC2_Tensile_Strength_95_Percent(double f_ctm);
// EN 1992-1-1, Tab. 3.1: E_cm = 22000 (f_cm/10)^0.3.
double EC2_Secant_Modulus(double f_cm);
// EN 1992-1-1, 3.1.4(2): E_c = 1.05 E_cm (tangent modulus at the origin).
double EC2_Tangent_Modulus(double e_cm);
// EN 1992-1-1, Tab. 3.1: eps_c1 = 0.7 f_cm^0.31, at most 2.8.
double EC2_Strain_Eps_C1(double f_cm);
// EN 1992-1-1, Tab. 3.1: eps_cu1 = 2.8 + 27 ((98 - f_cm)/100)^4 above f_ck
// 50, else 3.5.
double EC2_Strain_Eps_Cu1(double f_ck, double f_cm);
// EN 1992-1-1, Tab. 3.1: eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53 above f_ck 50
// (at most 2.6), else 2.0.
double EC2_Strain_Eps_C2(double f_ck);
// EN 1992-1-1, Tab. 3.1: eps_cu2 = 2.6 + 35 ((90 - f_ck)/100)^4 above f_ck
// 50, else 3.5.
double EC2_Strain_Eps_Cu2(double f_ck);
// EN 1992-1-1, Tab. 3.1: n = 1.4 + 23.4 ((90 - f_ck)/100)^4 above f_ck 50,
// else 2.0.
double EC2_Exponent_N(double f_ck);
// EN 1992-1-1, Tab. 3.1: eps_c3 = 1.75 + 0.55 (f_ck - 50)/40 above f_ck 50
// (at most 2.4), else 1.75.
double EC2_Strain_Eps_C3(double f_ck);
// EN 1992-1-1, Tab. 3.1: eps_cu3 = eps_cu2.
double EC2_Strain_Eps_Cu3(double f_ck);
// EN 1992-1-1, 3.1.5, Eq. (3.14): k = 1.05 E_cm eps_c1 / f_cm (eps_c1 as a
// magnitude in per mille).
double EC2_Curve_Factor_K(double f_cm, double e_cm, double eps_c1);
// EN 1992-1-1, 11.3.1, Eq. (11.1): eta_1 = 0.40 + 0.60 rho/2200.
double EC2_Lightweight_Eta_1(double density);
// EN 1992-1-1, 11.3.2, Eq. (11.2): eta_E = (rho/2200)².
double EC2_Lightweight_Eta_E(double density);
// EN 1992-1-1, 8.4.2, Eq. (8.2) with eta_1 = eta_2 = 1 on the characteristic
// tensile strength: f_b = 2.25 f_ctk,0.05 = 2.25 · 0.7 f_ctm.
double EC2_Bond_Strength(double f_ctm);

// ---- DIN 1045-1 ------------------------------------------------------------

// DIN 1045-1, Tab. 9: E_c0m = 9500 f_cm^(1/3) (tangent modulus).
double DIN1045_1_Tangent_Modulus(double f_cm);
// DIN 1045-1, Tab. 9: alpha_i = 0.8 + 0.2 f_cm/88, at most 1.0 (E_cm =
// alpha_i E_c0m); 0.8 for a negative f_cm.
double DIN1045_1_Modulus_Factor(double f_cm);
// DIN 1045-1, 5.3.3: the factor 1/gamma_c' = 1.1 - f_ck/500 of high-strength
// concrete, 1 up to f_ck 50.
double DIN1045_1_High_Strength_Divisor(double f_ck);

// ---- DIN 1045 (1988) -------------------------------------------------------

// DIN 1045 (1988): tensile strength 0.25 beta_WN^(2/3).
double DIN1045_Tensile_Strength(double beta_wn);
// DIN 1045 (1988): mean strength beta_WN + 5.
double DIN1045_Mean_Strength(double beta_wn);
