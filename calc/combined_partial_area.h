// Check 4 (combined bending and buckling, walls under DIN and the German
// annex) and check 6 (partial-area pressure under the bearing plate).
#pragma once

struct Calc_Run;

// Called only when the switch remains on (the combined check only for a
// wall), after the frame wrote the heading line. 0: the run goes on.
int Check_Combined_Bending_Buckling(Calc_Run* run);
int Check_Partial_Area_Pressure(Calc_Run* run);

// The formulas. Lengths in cm unless stated, areas of the plate in cm².

// Pressure under the plate sigma_1d = F_1d / A_1 [N/mm²], F_1d in kN.
double Bearing_Pressure(double f_1d, double a_1_cm2);
// Load near the wall end: alpha = 1 + 0.1 a_1 / l_1, at most 1.5.
double Edge_Load_Pressure_Factor(double a_1, double l_1);
// Effective length at mid-height for a 60° spread [m], at most l_w [m]:
// l_1 + 2 s on a gable wall, else l_1 + min(a_1, s) + min(l_w - l_1 - a_1, s)
// with s = h_c tan(30°) / 2; h_c the height to the load [cm].
double Effective_Spread_Length(double l_1, double a_1, double h_c, double l_w_m, int gable_wall);
// beta = (1 + 0.3 a_1 / h_c) (1.5 - 1.1 r) with r = A_1 / A_ef at most 0.45.
double Spread_Pressure_Factor(double a_1, double h_c, double area_ratio);
// Upper limit of beta: 1.25 + a_1 / (2 h_c), 1.5 when a_1 / (2 h_c) > 0.25.
double Spread_Pressure_Factor_Limit(double a_1, double h_c);
