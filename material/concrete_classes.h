// Class tables of the concrete and reinforcing-steel library and the
// property rules per design code, built on the formulas of
// concrete_formulas.h.
//
// Units: MN/m², kg/m³, strains in per mille with compression negative.
// Computation type: 0 old DIN 1045 (B classes), 1 DIN 1045-1, 3 Austrian
// rules (ÖNORM B 4700), 4 EN 1992-1-1 / EN 1992-2; a negative type counts as
// 4 (the normal-weight peak strains excepted); any other value follows type 1
// where a rule does not name type 1 alone.
//
// Concrete classes 0..4 B15..B55, 5..19 C12/15..C100/115, 20..29 the
// Austrian classes Ö-B15..Ö-B60, 30 "frei" (values given). Steel classes
// 0..2 BSt 220/340, 420, 500; 3 B500A, 4 B500B, 5 ComBAR GFK (glass fibre),
// 6 Gitterträger (lattice girder), 7..10 B550A/B, B600A/B, 11..12 Ö-BSt 550,
// 600, 13 "frei".
//
// The name operations and Format_Concrete_Value return static buffers that
// the next call of the same operation overwrites.
#pragma once

struct EC2_Parameters;

constexpr int CONCRETE_CLASS_FREE = 30;
constexpr int STEEL_CLASS_FREE = 13;
constexpr int STEEL_CLASS_GLASS_FIBRE = 5;
constexpr int STEEL_CLASS_LATTICE_GIRDER = 6;

// ---- Concrete table --------------------------------------------------------

// Name of classes 0..29 with its leading blank (" C25/30"), "frei" for 30,
// empty otherwise.
const char* Get_Concrete_Class_Name(int concrete_class);
// Name of a lightweight concrete of classes 5..17 (" LC25/28"); null for
// other classes (no lightweight counterpart).
const char* Get_Lightweight_Concrete_Class_Name(int concrete_class);
// Newer codes: f_ck (classes 0..4 12, 20, 28, 33, 36; 5..29 the table);
// old code: beta_WN 15..55 of classes 0..4. 0 for other classes.
double Get_Concrete_Class_Strength(int newer_code, int concrete_class);
// EN 1992-1-1, Tab. 3.1: f_ck,cube of classes 5..19 (15 .. 115); 0 otherwise.
double Get_Concrete_Cube_Strength(int concrete_class);
// Old DIN 1045: beta_R of classes 0..4 (10.5 .. 30.0); 0 otherwise.
double Get_Old_Concrete_Design_Strength(int concrete_class);
// Tabulated modulus (E column) of classes 0..29; 0 otherwise.
double Get_Concrete_Table_Modulus(int concrete_class);
// Position 0..23 in the f_ck list of classes 5..28 (class = position + 5):
// the first equal within 0.001, else the first v with f_ck < v + 0.1, else 24.
int Find_Concrete_Strength_Index(double f_ck);
// Class 0..4 of beta_WN.
int Find_Old_Concrete_Class(double beta_wn);

// "  --- " below 0, formatNumber (value, 0, 6, 2, 2) below 100, " Block".
const char* Format_Concrete_Value(double value);

// ---- Concrete properties per computation type ------------------------------

double Get_Concrete_Mean_Strength(int type, double f_ck, double density);
double Get_Modulus_Factor(int type, double f_cm);
// k of the mean-value curve for strength f, modulus e and peak strain eps_c1
// (negative).
double Get_Curve_Exponent_K(int type, double f_cm, double e, double eps_c1);
// Parabola-rectangle strains: returns eps_c2, *ultimate eps_c2u.
double Get_Parabola_Strains(int type, int concrete_class, double f_ck, double density,
                            double* ultimate);
// Bilinear strains: returns eps_c3, *ultimate eps_cu3.
double Get_Bilinear_Strains(int type, int concrete_class, double f_ck, double density,
                            double* ultimate);
// Strains of the mean-value curve: returns eps_c1, *ultimate eps_c1u.
double Get_Peak_Strains(int type, int concrete_class, double f_ck, double density,
                        double* ultimate);
double Get_Parabola_Exponent(int type, int concrete_class, double f_ck);
// Secant modulus E; *second (may be null) the tangent modulus of the code.
double Get_Concrete_Modulus(int type, int concrete_class, double f_ck, double density,
                            double* second);
double Get_Tangent_Modulus(int type, int concrete_class, double f_ck, double density);
// f_ctm; old_value is the result of the old code for classes above 4.
double Get_Concrete_Tensile_Strength(int type, int concrete_class, double f_ck, double density,
                                     double old_value);
double Get_Bond_Strength(int type, int concrete_class, double f_ck, double density,
                         double old_value);
// Austrian design shear stress tau_d of classes 20..29; 0.09 f_ck^(1/3)
// otherwise.
double Get_Design_Shear_Stress(unsigned int concrete_class, double f_ck);

// Partial factors by standard code (4 EN 1992-1-1, 21 EN 1992-2, 0 old
// DIN 1045, others DIN 1045-1) and design situation (0 persistent and
// transient, 1 accidental, 2 keep the given values (DIN 1045-1: gamma_c
// divided for high strength), other serviceability). ec2 may be null.
void Get_Concrete_Safety_Factors(int standard_code, double f_ck, int situation, double* gamma_c,
                                 double* gamma_s, const EC2_Parameters* ec2);
// Plain concrete (DIN 1045-1, 5.3.3): situation 0 1.8, 1 1.55, 2 factor · 1.2,
// divided by the high-strength divisor; other situations 1.0.
double Get_Plain_Concrete_Safety_Factor(int situation, double f_ck, double factor);

// ---- Steel table -----------------------------------------------------------

// Classes 0..12 from the table (blanks as stored, " B500A    "); 13
// "Biegebemessung" when bending_design is set, else "frei"; empty otherwise.
const char* Get_Steel_Class_Name(int steel_class, int bending_design);
double Get_Steel_Yield_Strength(int steel_class);
// Above 12: f_yk, *eps_uk untouched; 3..12: k f_yk and *eps_uk; below 3:
// f_yk and *eps_uk 5. eps_uk may be null.
double Get_Steel_Tensile_Strength(int steel_class, double f_yk, double* eps_uk);
double Get_Steel_Modulus(int steel_class);
int Is_High_Ductility_Steel(unsigned int steel_class);

// ---- Further values the library offers -------------------------------------

double Get_Exponential_Curve_Value(double x);
double Get_Default_Material_Constant(int a, int b);
double Get_Percent_Or_24(int a, int b, double x);
