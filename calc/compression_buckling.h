// Checks 2 (centric and eccentric compression) and 3 (buckling) of the
// calculation, ultimate limit state, over the ULS design points.
#pragma once

struct Calc_Run;

// Each is called only when its switch remains on, after the frame wrote the
// check's heading line to the log. 0: the run goes on; a check's failure is a
// result (status bits, remarks, log lines), never a non-zero return.
int Check_Compression(Calc_Run* run);
int Check_Buckling(Calc_Run* run);

// The formulas of both checks. Lengths in m, area in cm², strengths in MN/m².

// Phi = 1 - 2 e / b of an eccentric normal force over the section depth b.
double Eccentricity_Reduction_Factor(double e, double b);
// N_Rd = Phi A f_d [kN] with A in cm² and f_d in MN/m².
double Axial_Resistance(double phi, double area_cm2, double f_d);
// Eccentricity raised to the minimum 0.05 b.
double Minimum_Eccentricity(double e, double b);
// Creep eccentricity e_mk = 0.002 phi_inf h_k sqrt(e_0 / b).
double Creep_Eccentricity(double creep_coefficient, double h_k, double e_0, double b);
// Phi_m = 1.14 Phi_0 - 0.024 lambda (DIN 1053-100 and the German annex); the
// factor used is the smaller of Phi_m and Phi_0.
double Slenderness_Reduction_Factor(double phi_0, double slenderness);
// Annex G of EN 1996-1-1: Phi_m = A_1 exp(-u²/2) with A_1 = 1 - 2 e_m / b,
// u = (lambda_G - 0.063) / (0.73 - 1.17 e_m / b), lambda_G = lambda
// sqrt(f_k / E). Without a modulus (E below 0.001), with A_1 <= 0 or with a
// denominator <= 0 the factor is 0 and u is 0. a_1, u and lambda_g (each may
// be null) get the intermediate values.
double Annex_G_Reduction_Factor(double e_m, double b, double slenderness, double f_k,
                                double e_modulus, double* a_1, double* u, double* lambda_g);
