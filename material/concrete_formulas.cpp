#include "material/concrete_formulas.h"

#include <algorithm>
#include <cmath>

double EC2_Mean_Compressive_Strength(double f_ck) { return f_ck + 8.0; }

double EC2_Lightweight_Mean_Compressive_Strength(double f_lck) {
  if (f_lck >= 20.0) return f_lck + 8.0;
  double d = f_lck - 12.0;
  return f_lck + d * (d / 32.0 + 0.125) + 5.0;
}

double EC2_Mean_Tensile_Strength(double f_ck) {
  if (f_ck < 54.9) return 0.30 * std::pow(f_ck, 2.0 / 3.0);
  return 2.12 * std::log(1.0 + EC2_Mean_Compressive_Strength(f_ck) / 10.0);
}

double EC2_Tensile_Strength_5_Percent(double f_ctm) { return 0.7 * f_ctm; }

double EC2_Tensile_Strength_95_Percent(double f_ctm) { return 1.3 * f_ctm; }

double EC2_Secant_Modulus(double f_cm) { return 22000.0 * std::pow(f_cm / 10.0, 0.3); }

double EC2_Tangent_Modulus(double e_cm) { return 1.05 * e_cm; }

double EC2_Strain_Eps_C1(double f_cm) {
  double p = std::pow(f_cm, 0.31);
  return p > 4.0 ? 2.8 : 0.7 * p;
}

double EC2_Strain_Eps_Cu1(double f_ck, double f_cm) {
  if (f_ck <= 50.0) return 3.5;
  return 2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4.0);
}

double EC2_Strain_Eps_C2(double f_ck) {
  if (f_ck <= 50.0) return 2.0;
  double rise = 0.085 * std::pow(f_ck - 50.0, 0.53);
  return rise > 0.6 ? 2.6 : 2.0 + rise;
}

double EC2_Strain_Eps_Cu2(double f_ck) {
  if (f_ck <= 50.0) return 3.5;
  return 2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4.0);
}

double EC2_Exponent_N(double f_ck) {
  if (f_ck <= 50.0) return 2.0;
  return 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4.0);
}

double EC2_Strain_Eps_C3(double f_ck) {
  if (f_ck <= 50.0) return 1.75;
  if (f_ck > 97.2727) return 2.4;
  return 1.75 + 0.55 * (f_ck - 50.0) / 40.0;
}

double EC2_Strain_Eps_Cu3(double f_ck) { return EC2_Strain_Eps_Cu2(f_ck); }

double EC2_Curve_Factor_K(double f_cm, double e_cm, double eps_c1) {
  if (f_cm <= 0.0) return 0.0;
  return 1.05 * e_cm * eps_c1 / f_cm * 0.001;
}

double EC2_Lightweight_Eta_1(double density) { return 0.4 + 0.6 * density / 2200.0; }

double EC2_Lightweight_Eta_E(double density) {
  double r = density / 2200.0;
  return r * r;
}

double EC2_Bond_Strength(double f_ctm) { return 2.25 * EC2_Tensile_Strength_5_Percent(f_ctm); }

double DIN1045_1_Tangent_Modulus(double f_cm) { return 9500.0 * std::cbrt(f_cm); }

double DIN1045_1_Modulus_Factor(double f_cm) {
  if (f_cm < 0.0) return 0.8;
  if (f_cm > 88.0) return 1.0;
  return 0.8 + f_cm / 440.0;
}

double DIN1045_1_High_Strength_Divisor(double f_ck) {
  return f_ck <= 50.0 ? 1.0 : 1.1 - 0.002 * f_ck;
}

double DIN1045_Tensile_Strength(double beta_wn) {
  return 0.25 * std::pow(beta_wn, 2.0 / 3.0);
}

double DIN1045_Mean_Strength(double beta_wn) { return beta_wn + 5.0; }
