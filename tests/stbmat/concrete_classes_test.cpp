// The property rules per computation type (0 old DIN 1045, 1 DIN 1045-1,
// 3 Austrian rules, 4 Eurocode), with values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/concrete_classes.h"
#include "nad/nad_ec2.h"

namespace {

struct Strain_Case {
  const char* what;
  int kind;  // 0 parabola, 1 bilinear, 2 peak
  int type, concrete_class;
  double f_ck, density, first, ultimate;
};

double Strains(int kind, int type, int k, double f_ck, double density, double* u) {
  if (kind == 0) return Get_Parabola_Strains(type, k, f_ck, density, u);
  if (kind == 1) return Get_Bilinear_Strains(type, k, f_ck, density, u);
  return Get_Peak_Strains(type, k, f_ck, density, u);
}

TEST(ConcreteClasses, StrainsPerCode) {
  const Strain_Case cases[] = {
      {"parabola EC2 C55", 0, 4, 30, 55, 2200, -2.19947, -3.12522},
      {"parabola EC2 C70", 0, 4, 30, 70, 2200, -2.41588, -2.656},
      {"parabola EC2 f_ck 100", 0, 4, 30, 100, 2200, -2.6, -2.6035},
      {"parabola DIN class 14", 0, 1, 14, 55, 2200, -2.03, -3.1},
      {"parabola EC2 lightweight", 0, 4, 8, 25, 1600, -2.0, -2.92727},
      {"parabola DIN lightweight", 0, 1, 8, 25, 1600, -2.0, -2.92727},
      {"parabola DIN free by strength", 0, 1, 30, 59, 2200, -2.06, -2.7},
      {"parabola DIN free too strong", 0, 1, 30, 120, 2200, -2.0, -3.5},
      {"parabola old code", 0, 0, 2, 35, 2200, -2.0, -3.5},
      // EN 1992-1-1 Tab. 3.1: eps_cu3 = eps_cu2 above C50/60
      {"bilinear EC2 C55", 1, 4, 30, 55, 2200, -1.81875, -3.12522},
      {"bilinear EC2 f_ck 100", 1, 4, 30, 100, 2200, -2.4, -2.6035},
      {"bilinear DIN class 19", 1, 1, 19, 100, 2200, -1.7, -2.2},
      {"bilinear DIN B class", 1, 1, 2, 28, 2200, -1.35, -3.5},
      {"bilinear old code", 1, 0, 2, 35, 2200, -1.35, -3.5},
      {"peak EC2 C25", 2, 4, 8, 25, 2200, -2.06937, -3.5},
      {"peak EC2 C70", 2, 4, 16, 70, 2200, -2.70176, -2.8432},
      {"peak EC2 f_ck 100", 2, 4, 30, 100, 2200, -2.8, -2.80270},
      {"peak DIN class 8", 2, 1, 8, 25, 2200, -2.2, -3.5},
      // lightweight: eps_lc1 = f_lcm / E_lcm = 17 / ((16/22)² · 27085.2)
      {"peak EC2 lightweight LC12", 2, 4, 5, 12, 1600, -1.18665, -1.18665},
      {"peak old code", 2, 0, 2, 35, 2200, -2.0, -3.5},
  };
  for (const Strain_Case& c : cases) {
    SCOPED_TRACE(c.what);
    double u = 0;
    EXPECT_NEAR(Strains(c.kind, c.type, c.concrete_class, c.f_ck, c.density, &u), c.first, 5e-5);
    EXPECT_NEAR(u, c.ultimate, 5e-5);
    // the ultimate strain pointer may be null
    EXPECT_NEAR(Strains(c.kind, c.type, c.concrete_class, c.f_ck, c.density, nullptr), c.first,
                5e-5);
  }
}

TEST(ConcreteClasses, ModuliPerCode) {
  double second = 0;
  EXPECT_NEAR(Get_Concrete_Modulus(4, 8, 25, 2200, &second), 31475.81, 0.01);
  EXPECT_NEAR(second, 33049.60, 0.01);
  EXPECT_NEAR(Get_Concrete_Modulus(1, 8, 25, 2200, &second), 26662.63, 0.01);
  EXPECT_NEAR(second, 30471.58, 0.01);
  EXPECT_NEAR(Get_Concrete_Modulus(4, 8, 25, 1600, nullptr), 16648.36, 0.01);
  EXPECT_DOUBLE_EQ(Get_Concrete_Modulus(3, 8, 25, 2200, &second), 26700);
  EXPECT_DOUBLE_EQ(second, 26700);
  EXPECT_DOUBLE_EQ(Get_Concrete_Modulus(0, 8, 25, 2200, nullptr), 0);
  EXPECT_DOUBLE_EQ(Get_Concrete_Modulus(0, 2, 35, 2200, nullptr), 34000);
  EXPECT_NEAR(Get_Tangent_Modulus(3, 30, 25, 1600), 31475.81, 0.01);
  EXPECT_NEAR(Get_Tangent_Modulus(1, 30, 10, 2200), 20467.13, 0.01);
  EXPECT_NEAR(Get_Tangent_Modulus(4, 8, 25, 2200), 33049.60, 0.01);

  EXPECT_DOUBLE_EQ(Get_Modulus_Factor(1, -5), 0.8);
  EXPECT_DOUBLE_EQ(Get_Modulus_Factor(1, 33), 0.875);
  EXPECT_DOUBLE_EQ(Get_Modulus_Factor(1, 100), 1.0);
  EXPECT_NEAR(Get_Modulus_Factor(4, 33), 0.952381, 1e-6);
  EXPECT_DOUBLE_EQ(Get_Modulus_Factor(3, 33), 1.0);
}

TEST(ConcreteClasses, StrengthsPerCode) {
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 8, 25, 2200, 0), 2.56496, 5e-6);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 14, 55, 2200, 0), 4.21429, 5e-6);
  EXPECT_DOUBLE_EQ(Get_Concrete_Tensile_Strength(3, 8, 25, 2200, 0), 2.6);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(3, 30, 25, 2200, 0), 2.56496, 5e-6);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(0, 2, 35, 2200, 0), 2.67497, 5e-6);
  EXPECT_DOUBLE_EQ(Get_Concrete_Tensile_Strength(0, 8, 25, 2200, 1.25), 1.25);
  EXPECT_NEAR(Get_Concrete_Tensile_Strength(4, 8, 25, 1600, 0), 2.14524, 5e-6);
  EXPECT_NEAR(Get_Bond_Strength(4, 8, 25, 2200, 0), 4.03982, 5e-6);

  EXPECT_NEAR(Get_Parabola_Exponent(4, 30, 70), 1.43744, 5e-6);
  EXPECT_NEAR(Get_Parabola_Exponent(4, 30, 100), 1.40234, 5e-6);
  EXPECT_DOUBLE_EQ(Get_Parabola_Exponent(1, 19, 100), 1.55);
  EXPECT_DOUBLE_EQ(Get_Parabola_Exponent(0, 19, 100), 2.0);

  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(4, 16, 1600), 22);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(4, 12, 1600), 17);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(4, 20, 1600), 28);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(4, 10, 1600), 10);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(4, 16, 2200), 24);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(1, 16, 1600), 24);
  EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(0, 25, 2200), 30);

  EXPECT_NEAR(Get_Curve_Exponent_K(1, 33, 26662.63, -2.2), 2.03144, 5e-6);
  EXPECT_NEAR(Get_Curve_Exponent_K(4, 33, 31475.81, -2.06937), 2.07248, 5e-6);
  EXPECT_NEAR(Get_Curve_Exponent_K(3, 26.8, 29000, -2.0), 2.16418, 5e-6);
  EXPECT_DOUBLE_EQ(Get_Curve_Exponent_K(4, 33, 100, -2.0), 1.05);
  EXPECT_NEAR(Get_Curve_Exponent_K(1, 33, 100, -2.0), 1.0 / 0.875, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Curve_Exponent_K(3, 0, 29000, -2.0), 1.0);  // no strength: the minimum

  EXPECT_NEAR(Get_Design_Shear_Stress(8, 25), 0.26316, 5e-6);
  EXPECT_DOUBLE_EQ(Get_Design_Shear_Stress(22, 18.8), 0.24);
}

TEST(ConcreteClasses, PartialFactors) {
  double g_c = 0, g_s = 0;
  Get_Concrete_Safety_Factors(1, 60, 0, &g_c, &g_s, nullptr);
  EXPECT_NEAR(g_c, 1.53061, 5e-6);
  EXPECT_DOUBLE_EQ(g_s, 1.15);
  Get_Concrete_Safety_Factors(1, 30, 1, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.3);
  EXPECT_DOUBLE_EQ(g_s, 1.0);
  g_c = 1.4, g_s = 1.1;
  Get_Concrete_Safety_Factors(1, 60, 2, &g_c, &g_s, nullptr);
  EXPECT_NEAR(g_c, 1.4 / 0.98, 1e-12);
  EXPECT_DOUBLE_EQ(g_s, 1.1);
  Get_Concrete_Safety_Factors(1, 600, 0, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.0);
  Get_Concrete_Safety_Factors(0, 30, 0, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.0);
  EXPECT_DOUBLE_EQ(g_s, 1.0);

  Get_Concrete_Safety_Factors(4, 30, 0, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.5);
  EXPECT_DOUBLE_EQ(g_s, 1.15);
  Get_Concrete_Safety_Factors(21, 30, 1, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.2);
  EXPECT_DOUBLE_EQ(g_s, 1.0);
  g_c = 1.7, g_s = 1.3;
  Get_Concrete_Safety_Factors(4, 30, 2, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.7);
  EXPECT_DOUBLE_EQ(g_s, 1.3);
  Get_Concrete_Safety_Factors(4, 30, 3, &g_c, &g_s, nullptr);
  EXPECT_DOUBLE_EQ(g_c, 1.0);

  // the factors of a given EC2 part: persistent [0], accidental [3], sls
  EC2_Parameters ec2{};
  ec2.gamma_c[0] = 1.6, ec2.gamma_s[0] = 1.2, ec2.gamma_c[3] = 1.25, ec2.gamma_s[3] = 1.05;
  ec2.gamma_c_sls = 1.1, ec2.gamma_s_sls = 1.02;
  Get_Concrete_Safety_Factors(4, 30, 0, &g_c, &g_s, &ec2);
  EXPECT_DOUBLE_EQ(g_c, 1.6);
  EXPECT_DOUBLE_EQ(g_s, 1.2);
  Get_Concrete_Safety_Factors(4, 30, 1, &g_c, &g_s, &ec2);
  EXPECT_DOUBLE_EQ(g_c, 1.25);
  EXPECT_DOUBLE_EQ(g_s, 1.05);
  Get_Concrete_Safety_Factors(21, 30, 5, &g_c, &g_s, &ec2);
  EXPECT_DOUBLE_EQ(g_c, 1.1);
  EXPECT_DOUBLE_EQ(g_s, 1.02);

  EXPECT_NEAR(Get_Plain_Concrete_Safety_Factor(0, 60, 1.5), 1.83673, 5e-6);
  EXPECT_NEAR(Get_Plain_Concrete_Safety_Factor(1, 30, 1.5), 1.55, 1e-12);
  EXPECT_NEAR(Get_Plain_Concrete_Safety_Factor(2, 30, 1.5), 1.8, 1e-12);
  EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Safety_Factor(3, 30, 1.5), 1.0);
  EXPECT_DOUBLE_EQ(Get_Plain_Concrete_Safety_Factor(0, 600, 1.7), 1.7);
}

TEST(ConcreteClasses, NamesAndLookups) {
  EXPECT_STREQ(Get_Concrete_Class_Name(8), " C25/30");
  EXPECT_STREQ(Get_Concrete_Class_Name(22), " Ö-B25");
  EXPECT_STREQ(Get_Concrete_Class_Name(30), "frei");
  EXPECT_STREQ(Get_Concrete_Class_Name(31), "");
  EXPECT_STREQ(Get_Concrete_Class_Name(-1), "");
  EXPECT_STREQ(Get_Lightweight_Concrete_Class_Name(8), " LC25/28");
  EXPECT_EQ(Get_Lightweight_Concrete_Class_Name(18), nullptr);
  EXPECT_STREQ(Get_Steel_Class_Name(3, 0), " B500A    ");
  EXPECT_STREQ(Get_Steel_Class_Name(6, 0), " Gitterträger");
  EXPECT_STREQ(Get_Steel_Class_Name(13, 1), "Biegebemessung");
  EXPECT_STREQ(Get_Steel_Class_Name(13, 0), "frei");
  EXPECT_STREQ(Get_Steel_Class_Name(14, 0), "");
  EXPECT_STREQ(Get_Steel_Class_Name(-2, 0), "");

  EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(1, 2), 28);
  EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(0, 2), 35);
  EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(0, 8), 0);
  EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(1, 22), 18.8);
  EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(1, 30), 0);

  EXPECT_EQ(Find_Concrete_Strength_Index(25), 3);
  EXPECT_EQ(Find_Concrete_Strength_Index(11.3), 15);  // Ö-B15, not below C12/15
  EXPECT_EQ(Find_Concrete_Strength_Index(26), 4);     // next stronger: C30/37
  EXPECT_EQ(Find_Concrete_Strength_Index(10), 0);
  EXPECT_EQ(Find_Concrete_Strength_Index(150), 24);
  EXPECT_EQ(Find_Old_Concrete_Class(35), 2);
  EXPECT_EQ(Find_Old_Concrete_Class(15.05), 0);
  EXPECT_EQ(Find_Old_Concrete_Class(30), 2);
  EXPECT_EQ(Find_Old_Concrete_Class(45.1), 4);
  EXPECT_EQ(Find_Old_Concrete_Class(60), 4);

  EXPECT_STREQ(Format_Concrete_Value(-1), "  --- ");
  EXPECT_STREQ(Format_Concrete_Value(150), " Block");
  EXPECT_STREQ(Format_Concrete_Value(2.0), "  2.00");
  EXPECT_STREQ(Format_Concrete_Value(99.994), " 99.99");
}

TEST(ConcreteClasses, SteelTable) {
  double eps = -1;
  EXPECT_DOUBLE_EQ(Get_Steel_Tensile_Strength(4, 500, &eps), 540);
  EXPECT_DOUBLE_EQ(eps, 50);
  EXPECT_DOUBLE_EQ(Get_Steel_Tensile_Strength(1, 420, &eps), 420);
  EXPECT_DOUBLE_EQ(eps, 5);
  eps = -1;
  EXPECT_DOUBLE_EQ(Get_Steel_Tensile_Strength(13, 500, &eps), 500);
  EXPECT_DOUBLE_EQ(eps, -1);
  EXPECT_DOUBLE_EQ(Get_Steel_Tensile_Strength(11, 550, &eps), 550);
  EXPECT_DOUBLE_EQ(eps, 20);
  EXPECT_DOUBLE_EQ(Get_Steel_Tensile_Strength(-1, 300, nullptr), 300);

  EXPECT_DOUBLE_EQ(Get_Steel_Yield_Strength(5), 580);
  EXPECT_DOUBLE_EQ(Get_Steel_Yield_Strength(13), 0);
  EXPECT_DOUBLE_EQ(Get_Steel_Yield_Strength(-1), 0);
  EXPECT_DOUBLE_EQ(Get_Steel_Modulus(5), 60000);
  EXPECT_DOUBLE_EQ(Get_Steel_Modulus(1), 210000);
  EXPECT_DOUBLE_EQ(Get_Steel_Modulus(13), 0);
  for (unsigned k = 0; k < 16; ++k)
    EXPECT_EQ(Is_High_Ductility_Steel(k), (k == 4 || k == 8 || k == 10) ? 1 : 0) << k;
}

TEST(ConcreteClasses, FurtherValues) {
  EXPECT_NEAR(Get_Exponential_Curve_Value(2.7), 40000 * (1 - std::exp(-1.0)), 1e-9);
  EXPECT_DOUBLE_EQ(Get_Default_Material_Constant(0, 1), 2.6749687014126984);
  EXPECT_DOUBLE_EQ(Get_Default_Material_Constant(1, 1), 2.5);
  EXPECT_DOUBLE_EQ(Get_Default_Material_Constant(1, 0), 3.0);
  EXPECT_DOUBLE_EQ(Get_Percent_Or_24(1, 1, 50), 0.5);
  EXPECT_DOUBLE_EQ(Get_Percent_Or_24(0, 1, 50), 1.5);
  EXPECT_DOUBLE_EQ(Get_Percent_Or_24(1, 0, 50), 24);
  EXPECT_DOUBLE_EQ(Get_Percent_Or_24(0, 0, 50), 25);
}

}  // namespace
