#include "material/concrete_classes.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/concrete_formulas.h"
#include "nad/nad_ec2.h"
#include "platform/kav_oli.h"

namespace {

// One concrete class. Strains of DIN 1045-1 Tab. 9 and the Austrian rules
// (negative); e: DIN 1045-1 E_cm for the C classes, the old-code modulus for
// the B classes, the Austrian table for the Ö classes.
struct Concrete_Row {
  const char* name;
  double f_ck;  // newer codes
  double eps_c2, eps_c2u, eps_c3, eps_c1, eps_c1u, n;
  double e;
  double f_ctm_austrian;  // 0: from beta_WN
  const char* lightweight_name;
  double f_ck_cube;
};

const Concrete_Row kConcretes[30] = {
    {" B15", 12, -2.0, -3.5, -1.35, -2.0, -3.5, 2.0, 26000, 0, nullptr, 0},
    {" B25", 20, -2.0, -3.5, -1.35, -2.0, -3.5, 2.0, 30000, 0, nullptr, 0},
    {" B35", 28, -2.0, -3.5, -1.35, -2.0, -3.5, 2.0, 34000, 0, nullptr, 0},
    {" B45", 33, -2.0, -3.5, -1.35, -2.0, -3.5, 2.0, 37000, 0, nullptr, 0},
    {" B55", 36, -2.0, -3.5, -1.35, -2.0, -3.5, 2.0, 39000, 0, nullptr, 0},
    {" C12/15", 12, -2.0, -3.5, -1.35, -1.8, -3.5, 2.0, 21800, 1.6, " LC12/13", 15},
    {" C16/20", 16, -2.0, -3.5, -1.35, -1.9, -3.5, 2.0, 23400, 1.9, " LC16/18", 20},
    {" C20/25", 20, -2.0, -3.5, -1.35, -2.1, -3.5, 2.0, 24900, 2.2, " LC20/22", 25},
    {" C25/30", 25, -2.0, -3.5, -1.35, -2.2, -3.5, 2.0, 26700, 2.6, " LC25/28", 30},
    {" C30/37", 30, -2.0, -3.5, -1.35, -2.3, -3.5, 2.0, 28300, 2.9, " LC30/33", 37},
    {" C35/45", 35, -2.0, -3.5, -1.35, -2.4, -3.5, 2.0, 29900, 3.2, " LC35/38", 45},
    {" C40/50", 40, -2.0, -3.5, -1.35, -2.5, -3.5, 2.0, 31400, 3.5, " LC40/44", 50},
    {" C45/55", 45, -2.0, -3.5, -1.35, -2.55, -3.5, 2.0, 32800, 3.8, " LC45/50", 55},
    {" C50/60", 50, -2.0, -3.5, -1.35, -2.6, -3.5, 2.0, 34300, 4.1, " LC50/55", 60},
    {" C55/67", 55, -2.03, -3.1, -1.35, -2.65, -3.4, 2.0, 35700, 4.2, " LC55/60", 67},
    {" C60/75", 60, -2.06, -2.7, -1.4, -2.7, -3.3, 1.9, 37000, 4.4, " LC60/66", 75},
    {" C70/85", 70, -2.1, -2.5, -1.5, -2.8, -3.2, 1.8, 39700, 4.6, " LC70/77", 85},
    {" C80/95", 80, -2.14, -2.4, -1.6, -2.9, -3.1, 1.7, 42300, 4.8, " LC80/88", 95},
    {" C90/105", 90, -2.17, -2.3, -1.65, -2.95, -3.0, 1.6, 43800, 5.0, nullptr, 105},
    {" C100/115", 100, -2.2, -2.2, -1.7, -3.0, -3.0, 1.55, 45200, 5.2, nullptr, 115},
    {" Ö-B15", 11.3, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 26000, 1.6, nullptr, 0},
    {" Ö-B20", 15, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 27500, 1.9, nullptr, 0},
    {" Ö-B25", 18.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 29000, 2.2, nullptr, 0},
    {" Ö-B30", 22.5, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 30500, 2.6, nullptr, 0},
    {" Ö-C30/37", 27.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 32000, 2.9, nullptr, 0},
    {" Ö-B40", 30, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 32500, 3.0, nullptr, 0},
    {" Ö-C35/45", 33.8, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 34000, 3.3, nullptr, 0},
    {" Ö-B50", 37.5, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 35000, 3.5, nullptr, 0},
    {" Ö-C45/55", 41.3, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 36000, 3.8, nullptr, 0},
    {" Ö-B60", 45, -2.0, -3.5, -2.0, -2.0, -3.5, 2.0, 37000, 4.1, nullptr, 0},
};

// Old DIN 1045: cube strength beta_WN and design strength beta_R.
const double kOldBetaWN[5] = {15, 25, 35, 45, 55};
const double kOldBetaR[5] = {10.5, 17.5, 23.0, 27.0, 30.0};

// ÖNORM B 4700: design shear stress tau_d of the Ö classes.
const double kAustrianShearStress[10] = {0.18, 0.22, 0.24, 0.26, 0.27,
                                         0.28, 0.30, 0.31, 0.32, 0.33};

struct Steel_Row {
  const char* name;
  double f_yk, k, eps_uk, e_s;
  int high_ductility;
};

const Steel_Row kSteels[13] = {
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},  {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},      {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},  {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0}, {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},  {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},  {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0},
};

char concrete_name_buffer[32];
char steel_name_buffer[32];
char value_buffer[32];

bool is_ec2_type(int type) { return type == 4 || type < 0; }
bool is_lightweight(double density) { return density < 2001.0; }

// The table row that stands for a free concrete of strength f_ck, or null.
const Concrete_Row* row_for_strength(double f_ck) {
  int position = Find_Concrete_Strength_Index(f_ck);
  return position < 24 ? &kConcretes[position + 5] : nullptr;
}

// The table row of classes 5..29 for the newer codes' strain columns, or of
// a free class by its strength; null where the rule's defaults apply.
const Concrete_Row* strain_row(int concrete_class, double f_ck) {
  if (concrete_class < 5) return nullptr;
  if (concrete_class < CONCRETE_CLASS_FREE) return &kConcretes[concrete_class];
  return row_for_strength(f_ck);
}

double simple_mean_strength(double f_ck) { return f_ck < 12.0 ? f_ck : f_ck + 8.0; }

}  // namespace

const char* Get_Concrete_Class_Name(int concrete_class) {
  const char* name = "";
  if (concrete_class >= 0 && concrete_class < CONCRETE_CLASS_FREE)
    name = kConcretes[concrete_class].name;
  else if (concrete_class == CONCRETE_CLASS_FREE)
    name = "frei";
  std::snprintf(concrete_name_buffer, sizeof concrete_name_buffer, "%s", name);
  return concrete_name_buffer;
}

const char* Get_Lightweight_Concrete_Class_Name(int concrete_class) {
  if (concrete_class < 0 || concrete_class >= CONCRETE_CLASS_FREE) return nullptr;
  return kConcretes[concrete_class].lightweight_name;
}

double Get_Concrete_Class_Strength(int newer_code, int concrete_class) {
  if (newer_code) {
    if (concrete_class < 0 || concrete_class >= CONCRETE_CLASS_FREE) return 0.0;
    return kConcretes[concrete_class].f_ck;
  }
  if (concrete_class < 0 || concrete_class > 4) return 0.0;
  return kOldBetaWN[concrete_class];
}

double Get_Concrete_Cube_Strength(int concrete_class) {
  if (concrete_class < 5 || concrete_class > 19) return 0.0;
  return kConcretes[concrete_class].f_ck_cube;
}

double Get_Old_Concrete_Design_Strength(int concrete_class) {
  if (concrete_class < 0 || concrete_class > 4) return 0.0;
  return kOldBetaR[concrete_class];
}

double Get_Concrete_Table_Modulus(int concrete_class) {
  if (concrete_class < 0 || concrete_class >= CONCRETE_CLASS_FREE) return 0.0;
  return kConcretes[concrete_class].e;
}

int Find_Concrete_Strength_Index(double f_ck) {
  for (int i = 0; i < 24; ++i)
    if (std::fabs(f_ck - kConcretes[i + 5].f_ck) < 0.001) return i;
  for (int i = 0; i < 24; ++i)
    if (f_ck < kConcretes[i + 5].f_ck + 0.1) return i;
  return 24;
}

int Find_Old_Concrete_Class(double beta_wn) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(beta_wn - kOldBetaWN[i]) < 0.001) return i;
  if (beta_wn < 15.1) return 0;
  if (beta_wn < 25.1) return 1;
  if (beta_wn < 35.1) return 2;
  if (beta_wn < 45.1) return 3;
  return 4;
}

const char* Format_Concrete_Value(double value) {
  if (value < 0.0)
    std::snprintf(value_buffer, sizeof value_buffer, "  --- ");
  else if (value < 100.0)
    formatNumber(value, 0, 6, 2, 2, value_buffer, sizeof value_buffer);
  else
    std::snprintf(value_buffer, sizeof value_buffer, " Block");
  return value_buffer;
}

double Get_Concrete_Mean_Strength(int type, double f_ck, double density) {
  if (f_ck < 12.0) return f_ck;
  if (type == 0) return DIN1045_Mean_Strength(f_ck);
  if (is_ec2_type(type) && is_lightweight(density) && f_ck < 20.0)
    return EC2_Lightweight_Mean_Compressive_Strength(f_ck);
  return EC2_Mean_Compressive_Strength(f_ck);
}

double Get_Modulus_Factor(int type, double f_cm) {
  if (type == 1) return DIN1045_1_Modulus_Factor(f_cm);
  if (is_ec2_type(type)) return 1.0 / 1.05;
  return 1.0;
}

double Get_Curve_Exponent_K(int type, double f_cm, double e, double eps_c1) {
  if (is_ec2_type(type)) {
    double k = EC2_Curve_Factor_K(f_cm, e, -eps_c1);
    return k > 1.05 ? k : 1.05;
  }
  // DIN 1045-1 starts the curve with E_c0m = E_cm / alpha_i; other codes
  // with the modulus as given.
  double a = type == 1 ? DIN1045_1_Modulus_Factor(f_cm) : 1.0;
  double minimum = 1.0 / a;
  if (f_cm <= 0.0) return minimum;
  double k = -(e / a) * eps_c1 / f_cm * 0.001;
  return k > minimum ? k : minimum;
}

double Get_Parabola_Strains(int type, int concrete_class, double f_ck, double density,
                            double* ultimate) {
  double c = -2.0, u = -3.5;
  if (type == 0) {
    // old code: the standard parabola
  } else if (is_ec2_type(type)) {
    double cu = EC2_Strain_Eps_Cu2(f_ck);
    // EN 1992-1-1, Tab. 11.3.1: eps_lcu2 = eta_1 eps_cu2
    if (is_lightweight(density)) cu *= EC2_Lightweight_Eta_1(density);
    double c2 = EC2_Strain_Eps_C2(f_ck);
    c = -c2;
    u = -(cu > c2 ? cu : c2);
  } else {
    if (const Concrete_Row* row = strain_row(concrete_class, f_ck)) {
      c = row->eps_c2;
      u = row->eps_c2u;
    }
    if (is_lightweight(density)) {
      double limit = -3.5 * EC2_Lightweight_Eta_1(density);
      if (limit > u) u = limit;
    }
  }
  if (ultimate) *ultimate = u;
  return c;
}

double Get_Bilinear_Strains(int type, int concrete_class, double f_ck, double density,
                            double* ultimate) {
  double c = -1.35, u = -3.5;
  if (type == 0) {
  } else if (is_ec2_type(type)) {
    // eps_cu3 = eps_cu2 above C50/60 too (EN 1992-1-1, Tab. 3.1), not 2.6
    double cu = EC2_Strain_Eps_Cu3(f_ck);
    if (is_lightweight(density)) cu *= EC2_Lightweight_Eta_1(density);
    double c3 = EC2_Strain_Eps_C3(f_ck);
    c = -c3;
    u = -(cu > c3 ? cu : c3);
  } else {
    if (concrete_class >= 5 && concrete_class < CONCRETE_CLASS_FREE) {
      c = kConcretes[concrete_class].eps_c3;
      u = kConcretes[concrete_class].eps_c2u;
    } else if (concrete_class >= CONCRETE_CLASS_FREE) {
      const Concrete_Row* row = row_for_strength(f_ck);
      c = row ? row->eps_c3 : -2.0;
      u = row ? row->eps_c2u : -3.5;
    }
    if (is_lightweight(density)) {
      double limit = -3.5 * EC2_Lightweight_Eta_1(density);
      if (limit > u) u = limit;
    }
  }
  if (ultimate) *ultimate = u;
  return c;
}

double Get_Peak_Strains(int type, int concrete_class, double f_ck, double density,
                        double* ultimate) {
  double c = -2.0, u = -3.5;
  if (type == 0) {
  } else if (is_lightweight(density)) {
    // EN 1992-1-1, Tab. 11.3.1: the peak strain of lightweight concrete
    // follows from its strength and its reduced modulus.
    int modulus_type = type < 0 ? 4 : type;
    double f_cm = Get_Concrete_Mean_Strength(modulus_type, f_ck, density);
    double e = Get_Concrete_Modulus(modulus_type, concrete_class, f_ck, density, nullptr);
    c = u = e > 0.0 ? -f_cm / e * 1000.0 : -2.0;
  } else if (type == 4) {
    double f_cm = Get_Concrete_Mean_Strength(type, f_ck, density);
    c = -EC2_Strain_Eps_C1(f_cm);
    u = -EC2_Strain_Eps_Cu1(f_ck, f_cm);
  } else if (const Concrete_Row* row = strain_row(concrete_class, f_ck)) {
    c = row->eps_c1;
    u = row->eps_c1u;
  }
  if (ultimate) *ultimate = u;
  return c;
}

double Get_Parabola_Exponent(int type, int concrete_class, double f_ck) {
  if (type == 0) return 2.0;
  if (is_ec2_type(type)) return EC2_Exponent_N(f_ck);
  const Concrete_Row* row = strain_row(concrete_class, f_ck);
  return row ? row->n : 2.0;
}

double Get_Concrete_Modulus(int type, int concrete_class, double f_ck, double density,
                            double* second) {
  double f_cm = simple_mean_strength(f_ck);
  double d = EC2_Lightweight_Eta_E(density);
  double e = 0.0, e2 = 0.0;
  if (is_ec2_type(type)) {
    e = d * EC2_Secant_Modulus(f_cm);
    e2 = EC2_Tangent_Modulus(e);
  } else if (type == 0) {
    e = concrete_class >= 0 && concrete_class <= 4 ? kConcretes[concrete_class].e : 0.0;
    e2 = e;
  } else if (type == 3) {
    e = concrete_class >= CONCRETE_CLASS_FREE ? EC2_Secant_Modulus(f_cm)
                                              : Get_Concrete_Table_Modulus(concrete_class);
    e2 = e;
  } else {
    double e0 = d * DIN1045_1_Tangent_Modulus(f_cm);
    e = type == 1 ? DIN1045_1_Modulus_Factor(f_cm) * e0 : e0;
    e2 = e0;
  }
  if (second) *second = e2;
  return e;
}

double Get_Tangent_Modulus(int type, int concrete_class, double f_ck, double density) {
  if (type == 0 || type == 3)
    return Get_Concrete_Modulus(type, concrete_class, f_ck, density, nullptr);
  double f_cm = simple_mean_strength(f_ck);
  double d = EC2_Lightweight_Eta_E(density);
  if (is_ec2_type(type)) return d * EC2_Tangent_Modulus(EC2_Secant_Modulus(f_cm));
  return d * DIN1045_1_Tangent_Modulus(f_cm);
}

double Get_Concrete_Tensile_Strength(int type, int concrete_class, double f_ck, double density,
                                     double old_value) {
  double f_ctm;
  bool b_class = concrete_class >= 0 && concrete_class <= 4;
  if (type == 0) {
    f_ctm = b_class ? DIN1045_Tensile_Strength(kOldBetaWN[concrete_class]) : old_value;
  } else if (type == 3 && concrete_class < CONCRETE_CLASS_FREE && concrete_class >= 0) {
    f_ctm = b_class ? DIN1045_Tensile_Strength(kOldBetaWN[concrete_class])
                    : kConcretes[concrete_class].f_ctm_austrian;
  } else {
    f_ctm = EC2_Mean_Tensile_Strength(f_ck);
  }
  // EN 1992-1-1, Tab. 11.3.1: f_lctm = eta_1 f_ctm
  if (is_lightweight(density)) f_ctm *= EC2_Lightweight_Eta_1(density);
  return f_ctm;
}

double Get_Bond_Strength(int type, int concrete_class, double f_ck, double density,
                         double old_value) {
  return EC2_Bond_Strength(
      Get_Concrete_Tensile_Strength(type, concrete_class, f_ck, density, old_value));
}

double Get_Design_Shear_Stress(unsigned int concrete_class, double f_ck) {
  if (concrete_class >= 20 && concrete_class <= 29)
    return kAustrianShearStress[concrete_class - 20];
  return 0.09 * std::cbrt(f_ck);
}

void Get_Concrete_Safety_Factors(int standard_code, double f_ck, int situation, double* gamma_c,
                                 double* gamma_s, const EC2_Parameters* ec2) {
  if (!gamma_c || !gamma_s) return;
  if (standard_code == 4 || standard_code == 21) {
    // EN 1992-1-1, 2.4.2.4, Tab. 2.1N (values of the national annex)
    switch (situation) {
      case 0:
        *gamma_c = ec2 ? ec2->gamma_c[0] : 1.5;
        *gamma_s = ec2 ? ec2->gamma_s[0] : 1.15;
        break;
      case 1:
        *gamma_c = ec2 ? ec2->gamma_c[3] : 1.2;
        *gamma_s = ec2 ? ec2->gamma_s[3] : 1.0;
        break;
      case 2:
        break;
      default:
        *gamma_c = ec2 ? ec2->gamma_c_sls : 1.0;
        *gamma_s = ec2 ? ec2->gamma_s_sls : 1.0;
        break;
    }
    return;
  }
  if (standard_code == 0 || f_ck > 549.5) {
    *gamma_c = 1.0;
    *gamma_s = 1.0;
    return;
  }
  // DIN 1045-1, 5.3.3, Tab. 2, with gamma_c' of high-strength concrete
  double b = DIN1045_1_High_Strength_Divisor(f_ck);
  switch (situation) {
    case 0:
      *gamma_c = 1.5 / b;
      *gamma_s = 1.15;
      break;
    case 1:
      *gamma_c = 1.3 / b;
      *gamma_s = 1.0;
      break;
    case 2:
      *gamma_c = *gamma_c / b;
      break;
    default:
      *gamma_c = 1.0;
      *gamma_s = 1.0;
      break;
  }
}

double Get_Plain_Concrete_Safety_Factor(int situation, double f_ck, double factor) {
  if (f_ck > 549.5) return factor;
  double b = DIN1045_1_High_Strength_Divisor(f_ck);
  switch (situation) {
    case 0: return 1.8 / b;
    case 1: return 1.55 / b;
    case 2: return factor * 1.2;
    default: return 1.0;
  }
}

const char* Get_Steel_Class_Name(int steel_class, int bending_design) {
  const char* name = "";
  if (steel_class >= 0 && steel_class < STEEL_CLASS_FREE)
    name = kSteels[steel_class].name;
  else if (steel_class == STEEL_CLASS_FREE)
    name = bending_design ? "Biegebemessung" : "frei";
  std::snprintf(steel_name_buffer, sizeof steel_name_buffer, "%s", name);
  return steel_name_buffer;
}

double Get_Steel_Yield_Strength(int steel_class) {
  if (steel_class < 0 || steel_class >= STEEL_CLASS_FREE) return 0.0;
  return kSteels[steel_class].f_yk;
}

double Get_Steel_Tensile_Strength(int steel_class, double f_yk, double* eps_uk) {
  if (steel_class >= STEEL_CLASS_FREE) return f_yk;
  if (steel_class >= 3) {
    if (eps_uk) *eps_uk = kSteels[steel_class].eps_uk;
    return kSteels[steel_class].k * f_yk;
  }
  if (eps_uk) *eps_uk = 5.0;
  return f_yk;
}

double Get_Steel_Modulus(int steel_class) {
  if (steel_class >= STEEL_CLASS_FREE) return 0.0;
  if (steel_class >= 3) return kSteels[steel_class].e_s;
  return 210000.0;
}

int Is_High_Ductility_Steel(unsigned int steel_class) {
  return steel_class < STEEL_CLASS_FREE && kSteels[steel_class].high_ductility ? 1 : 0;
}

double Get_Exponential_Curve_Value(double x) { return 40000.0 * (1.0 - std::exp(-x / 2.7)); }

double Get_Default_Material_Constant(int a, int b) {
  if (a == 0) return 2.6749687014126984;  // 0.25 · 35^(2/3), f_ctm of a B35
  return b ? 2.5 : 3.0;
}

double Get_Percent_Or_24(int a, int b, double x) {
  double v = b ? x / 100.0 : 24.0;
  return a ? v : v + 1.0;
}
