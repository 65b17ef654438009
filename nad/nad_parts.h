// The EN 1996 (masonry), EN 1999 (aluminium) and EN 1993 (steel) parts of a
// national-annex parameter set: records, defaults, blocks of the national-
// annex file, comparisons and copies.
//
// Comparisons: Compare_EC6_Parameters and Compare_EC9_Parameters answer 1
// for EQUAL parts; the EC3 comparisons answer 1 for DIFFERENT parts.
#pragma once
#include <cstdio>

struct EC6_Parameters {
  int variant;                // rule variant, copied from the set header
  double gamma_m_persistent;  // gamma_M, persistent and transient (EN 1996-1-1 2.4.3)
  double gamma_m_accidental;  // gamma_M, accidental
  double gamma_m_seismic;     // gamma_M, seismic
  double gamma_m_sls;         // gamma_M, serviceability (2.4.4)
};

// Field names as the EC9 page and print-out use them.
struct EC9_Parameters {
  int variant;
  int version;          // block version last read (5 after defaults)
  double gamma_m0;      // EN 1999-1-1 6.1.3(1), "Querschnittsversagen"
  double gamma_m1;      // "Stabilitätsversagen"
  double gamma_m2;      // "Bruchversagen infolge Zug"
  double gamma_mp;      // 8.1.1(2), "Bolzenverbindungen"
  double gamma_mw;      // "Schweißverbindungen"
  double gamma_ms_ser;  // sliding resistance, serviceability
  double gamma_ms_ult;  // sliding resistance, ultimate
  double gamma_ma;      // adhesive bonded joints
  double gamma_mp_ser;  // pins, serviceability
  double constant_c;    // constant C of 6.2.1(5)
};

struct EC3_1_Parameters {
  int version;  // block version last read; 0 = not read
  double gamma_m0, gamma_m1, gamma_m2;              // EN 1993-1-1 6.1(1)
  double gamma_m0_acc, gamma_m1_acc, gamma_m2_acc;  // accidental situation
  int ltb_modify_chi;      // 6.3.2.2(2): factor f modifies chi_LT
  double gamma_m_fi;       // EN 1993-1-2 2.3(1)
  double lambda_lt0;       // 6.3.2.3(1)
  double beta_lt;          // 6.3.2.3(1)
  int factor_f_given;      // 6.3.2.3(2): 1 = factor_f is used
  double factor_f;
  int kc_from_table;       // 1 = k_c from table 6.6
  double k_c;
  // 5.3.2(3)b) 1/(e0/L) for curves a0, a, b, c, d: elastic [0..4], plastic [5..9]
  double bow_imperfection[10];
};

struct EC3_8_Parameters {
  int version;  // block version after a complete read; 0 = not read
  double gamma_m3;      // EN 1993-1-8 2.2(2) slip resistance, cat. C
  double gamma_m4;      // injection bolts
  double gamma_m5;      // joints in hollow-section lattice girders
  double gamma_m6_ser;  // pins, serviceability
  double gamma_m7;      // preload of high-strength bolts
  double gamma_m3_ser;  // slip resistance, cat. B, serviceability
  int shear_lag_note;   // EN 1993-1-5 3.1(1): note 2 or 3
  double eta;           // EN 1993-1-5 5.1(2)
  double gamma_mf[4];   // EN 1993-1-9 3(7)
  double gamma_m_ser;   // EN 1993-6 7.5(1)
  double gamma_mu;      // anchorage
};

struct EC3_Parameters {
  int variant;
  EC3_1_Parameters ec3_1;
  EC3_8_Parameters ec3_8;
};

// ---- EC6
void Set_EC6_Defaults(EC6_Parameters* p);
EC6_Parameters* Set_EC6_Variant1_Defaults(EC6_Parameters* p);
void Set_EC6_Variant(EC6_Parameters* p, int variant);
int Write_EC6_Parameters(std::FILE* f, const EC6_Parameters* p);
// 1 when the block was read whole; 0 when it is cut short, of block version
// 0 or below, or holds a factor that cannot be one (not a finite positive
// number): the factors not read, and those, keep their defaults.
int Read_EC6_Parameters(std::FILE* f, EC6_Parameters* p);
int Compare_EC6_Parameters(const EC6_Parameters* a, const EC6_Parameters* b);
void Copy_EC6_Parameters(EC6_Parameters* dst, const EC6_Parameters* src);
// The four partial factors gamma_M of masonry by their place 0..3
// (persistent and transient, accidental, seismic, serviceability).
constexpr int EC6_FACTOR_COUNT = 4;
double Get_EC6_Factor(const EC6_Parameters* p, int place);
// The design situation of a factor's place, as the print-out names it.
const char* Get_EC6_Factor_Situation(int place);
// The least gamma_M a design may use: a smaller one would make the design
// strength of masonry exceed its characteristic strength (EN 1996-1-1 2.4.3,
// 2.4.4).
constexpr double EC6_MIN_PARTIAL_FACTOR = 1.0;
// 1 when the value can be a gamma_M of masonry (at least 1.0; not NaN).
int Is_Plausible_EC6_Factor(double value);
// The place of the first factor no design may use, or -1 when all can be
// (also for a null part).
int Find_Implausible_EC6_Factor(const EC6_Parameters* p);

// ---- EC9
void Set_EC9_Defaults(EC9_Parameters* p);
EC9_Parameters* Set_EC9_Variant1_Defaults(EC9_Parameters* p);
void Set_EC9_Variant(EC9_Parameters* p, int variant);
int Write_EC9_Parameters(std::FILE* f, const EC9_Parameters* p);
int Read_EC9_Parameters(std::FILE* f, EC9_Parameters* p);
int Compare_EC9_Parameters(const EC9_Parameters* a, const EC9_Parameters* b);
void Copy_EC9_Parameters(EC9_Parameters* dst, const EC9_Parameters* src);

// ---- EC3
void Set_EC3_Defaults(EC3_Parameters* p);
void Set_EC3_Variant1_Defaults(EC3_Parameters* p);
void Set_EC3_Variant(EC3_Parameters* p, int variant);
int Write_EC3_Parameters(std::FILE* f, const EC3_Parameters* p);
// new_format 1: national-annex file; 0: a record of the legacy store.
int Read_EC3_Parameters(std::FILE* f, EC3_Parameters* p, int new_format);
int Compare_EC3_Parameters(const EC3_Parameters* a, const EC3_Parameters* b);
void Copy_EC3_Parameters(EC3_Parameters* dst, const EC3_Parameters* src);

void Set_EC3_1_Defaults(EC3_1_Parameters* p);
EC3_1_Parameters* Set_EC3_1_Variant1_Defaults(EC3_1_Parameters* p);
int Write_EC3_1_Parameters(std::FILE* f, const EC3_1_Parameters* p);
int Read_EC3_1_Parameters(std::FILE* f, EC3_1_Parameters* p);  // 0 success, 1 failure
int Compare_EC3_1_Parameters(const EC3_1_Parameters* a, const EC3_1_Parameters* b);
void Copy_EC3_1_Parameters(EC3_1_Parameters* dst, const EC3_1_Parameters* src);

void Set_EC3_8_Defaults(EC3_8_Parameters* p);
EC3_8_Parameters* Set_EC3_8_Variant1_Defaults(EC3_8_Parameters* p);
int Write_EC3_8_Parameters(std::FILE* f, const EC3_8_Parameters* p);
int Read_EC3_8_Parameters(std::FILE* f, EC3_8_Parameters* p);  // 0 success, 1 failure
int Compare_EC3_8_Parameters(const EC3_8_Parameters* a, const EC3_8_Parameters* b);
void Copy_EC3_8_Parameters(EC3_8_Parameters* dst, const EC3_8_Parameters* src);
