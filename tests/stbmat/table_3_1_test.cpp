// EN 1992-1-1 Table 3.1 as published, against the formulas and against the
// class operations of the library (computation type 4). The table prints
// rounded values; each column is compared within half a unit of its last
// printed digit (plus 0.005 for the values the table derives from rounded
// ones, e.g. f_ctk,0.05 of C60/75 = 0.7 · 4.4).
#include <gtest/gtest.h>

#include <cmath>

#include "material/concrete_classes.h"
#include "material/concrete_formulas.h"

namespace {

struct Published_Class {
  int class_index;
  double f_ck, f_ck_cube, f_cm, f_ctm, f_ctk_005, f_ctk_095, e_cm_gpa;
  double eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
};

// EN 1992-1-1:2004, Table 3.1 (strains in per mille).
const Published_Class kTable31[] = {
    {5, 12, 15, 20, 1.6, 1.1, 2.0, 27, 1.8, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {6, 16, 20, 24, 1.9, 1.3, 2.5, 29, 1.9, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {7, 20, 25, 28, 2.2, 1.5, 2.9, 30, 2.0, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {8, 25, 30, 33, 2.6, 1.8, 3.3, 31, 2.1, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {9, 30, 37, 38, 2.9, 2.0, 3.8, 33, 2.2, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {10, 35, 45, 43, 3.2, 2.2, 4.2, 34, 2.25, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {11, 40, 50, 48, 3.5, 2.5, 4.6, 35, 2.3, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {12, 45, 55, 53, 3.8, 2.7, 4.9, 36, 2.4, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {13, 50, 60, 58, 4.1, 2.9, 5.3, 37, 2.45, 3.5, 2.0, 3.5, 2.0, 1.75, 3.5},
    {14, 55, 67, 63, 4.2, 3.0, 5.5, 38, 2.5, 3.2, 2.2, 3.1, 1.75, 1.8, 3.1},
    {15, 60, 75, 68, 4.4, 3.1, 5.7, 39, 2.6, 3.0, 2.3, 2.9, 1.6, 1.9, 2.9},
    {16, 70, 85, 78, 4.6, 3.2, 6.0, 41, 2.7, 2.8, 2.4, 2.7, 1.45, 2.0, 2.7},
    {17, 80, 95, 88, 4.8, 3.4, 6.3, 42, 2.8, 2.8, 2.5, 2.6, 1.4, 2.2, 2.6},
    {18, 90, 105, 98, 5.0, 3.5, 6.6, 44, 2.8, 2.8, 2.6, 2.6, 1.4, 2.3, 2.6},
};

// Half a unit of the printed step plus 0.005: values printed with one
// decimal 0.055, those printed to 0.05 (2.25, 2.45, 1.75, 1.45) 0.03.
double Tol(double published) {
  double tenths = published * 10.0;
  return std::fabs(tenths - std::round(tenths)) < 1e-9 ? 0.055 : 0.03;
}
constexpr double kGpa = 0.5;

TEST(Table31, FormulasGiveThePublishedValues) {
  for (const Published_Class& p : kTable31) {
    SCOPED_TRACE(Get_Concrete_Class_Name(p.class_index));
    EXPECT_DOUBLE_EQ(Get_Concrete_Class_Strength(1, p.class_index), p.f_ck);
    EXPECT_DOUBLE_EQ(Get_Concrete_Cube_Strength(p.class_index), p.f_ck_cube);
    double f_cm = EC2_Mean_Compressive_Strength(p.f_ck);
    EXPECT_DOUBLE_EQ(f_cm, p.f_cm);
    double f_ctm = EC2_Mean_Tensile_Strength(p.f_ck);
    EXPECT_NEAR(f_ctm, p.f_ctm, Tol(p.f_ctm));
    EXPECT_NEAR(EC2_Tensile_Strength_5_Percent(f_ctm), p.f_ctk_005, Tol(p.f_ctk_005));
    EXPECT_NEAR(EC2_Tensile_Strength_95_Percent(f_ctm), p.f_ctk_095, Tol(p.f_ctk_095));
    EXPECT_NEAR(EC2_Secant_Modulus(f_cm) / 1000.0, p.e_cm_gpa, kGpa);
    EXPECT_NEAR(EC2_Strain_Eps_C1(f_cm), p.eps_c1, Tol(p.eps_c1));
    EXPECT_NEAR(EC2_Strain_Eps_Cu1(p.f_ck, f_cm), p.eps_cu1, Tol(p.eps_cu1));
    EXPECT_NEAR(EC2_Strain_Eps_C2(p.f_ck), p.eps_c2, Tol(p.eps_c2));
    EXPECT_NEAR(EC2_Strain_Eps_Cu2(p.f_ck), p.eps_cu2, Tol(p.eps_cu2));
    EXPECT_NEAR(EC2_Exponent_N(p.f_ck), p.n, Tol(p.n));
    EXPECT_NEAR(EC2_Strain_Eps_C3(p.f_ck), p.eps_c3, Tol(p.eps_c3));
    EXPECT_NEAR(EC2_Strain_Eps_Cu3(p.f_ck), p.eps_cu3, Tol(p.eps_cu3));
  }
}

TEST(Table31, ClassOperationsOfTheEurocodeGiveThePublishedValues) {
  const int type = 4;
  for (const Published_Class& p : kTable31) {
    SCOPED_TRACE(Get_Concrete_Class_Name(p.class_index));
    int k = p.class_index;
    EXPECT_DOUBLE_EQ(Get_Concrete_Mean_Strength(type, p.f_ck, 2200), p.f_cm);
    double f_ctm = Get_Concrete_Tensile_Strength(type, k, p.f_ck, 2200, 0);
    EXPECT_NEAR(f_ctm, p.f_ctm, Tol(p.f_ctm));
    double e_tangent = 0;
    double e_cm = Get_Concrete_Modulus(type, k, p.f_ck, 2200, &e_tangent);
    EXPECT_NEAR(e_cm / 1000.0, p.e_cm_gpa, kGpa);
    EXPECT_NEAR(e_tangent, 1.05 * e_cm, 1e-6);  // EN 1992-1-1, 3.1.4(2)
    double u = 0;
    EXPECT_NEAR(-Get_Peak_Strains(type, k, p.f_ck, 2200, &u), p.eps_c1, Tol(p.eps_c1));
    EXPECT_NEAR(-u, p.eps_cu1, Tol(p.eps_cu1));
    EXPECT_NEAR(-Get_Parabola_Strains(type, k, p.f_ck, 2200, &u), p.eps_c2, Tol(p.eps_c2));
    EXPECT_NEAR(-u, p.eps_cu2, Tol(p.eps_cu2));
    EXPECT_NEAR(Get_Parabola_Exponent(type, k, p.f_ck), p.n, Tol(p.n));
    EXPECT_NEAR(-Get_Bilinear_Strains(type, k, p.f_ck, 2200, &u), p.eps_c3, Tol(p.eps_c3));
    EXPECT_NEAR(-u, p.eps_cu3, Tol(p.eps_cu3));
  }
}

// DIN 1045-1 Tab. 9 tabulates E_cm = alpha_i · 9500 f_cm^(1/3); the table
// column of the library must agree with the formula to its rounding.
TEST(Table31, DinModulusFormulaMatchesTheTabulatedModulus) {
  for (int k = 5; k <= 19; ++k) {
    SCOPED_TRACE(Get_Concrete_Class_Name(k));
    double f_ck = Get_Concrete_Class_Strength(1, k);
    EXPECT_NEAR(Get_Concrete_Modulus(1, k, f_ck, 2200, nullptr), Get_Concrete_Table_Modulus(k),
                60.0);
  }
}

}  // namespace
