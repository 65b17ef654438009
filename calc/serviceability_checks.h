// Checks 11 (limit of the planned eccentricities) and 12 (permissible edge
// strain), serviceability limit state, over a serviceability list.
#pragma once

struct Calc_Run;

// Called only when the switch remains on, after the frame wrote the heading
// line. 0: the run goes on. Check_Edge_Strain completes the material with the
// serviceability factors and returns 1 when that fails (the run then ends
// with 1); the frame restores the material afterwards.
int Check_Eccentricity_Limit(Calc_Run* run);
int Check_Edge_Strain(Calc_Run* run);

// The formulas. Lengths in m, forces in kN, stresses in N/mm².

// Permissible tensile edge strain eps_R.
constexpr double kPermissibleEdgeStrain = 0.0001;
// Modulus of the edge-strain check E_M = 1000 f_k.
double Edge_Strain_Modulus(double f_k);
// U = 3 e / b: the planned eccentricity against a third of the section.
double Eccentricity_Limit_Utilisation(double e, double b);
// Compressed length of an open joint b_c = 1.5 (b - 2 e), at most b.
double Compressed_Length(double e, double b);
// Edge stress of the open joint sigma_D = 2 N / (b_c t).
double Cracked_Edge_Stress(double n, double b_c, double t);
// Edge stress of the closed section sigma_D = N / (b t) (1 + 6 e / b).
double Uncracked_Edge_Stress(double n, double b, double t, double e);
// Tensile edge strain eps_Z = (b / b_c - 1) eps_D.
double Tensile_Edge_Strain(double eps_d, double b, double b_c);
