// EC6, EC9 and EC3 parts of a national-annex set.
#include "nad/nad_parts.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "nad/nad_block_io.h"
#include "nad/nad_record.h"

namespace {

constexpr double factor_tolerance = 0.0001;

bool differs(double a, double b) { return std::fabs(a - b) > factor_tolerance; }

// One "%lf" conversion that must store its value.
bool scan_real(std::FILE* f, double* value) { return NAD_Scan_Real(f, value); }
bool scan_int(std::FILE* f, int* value) { return NAD_Scan_Int(f, value); }

// A partial factor read from a file is only taken when it can be one.
bool usable_factor(double value) { return std::isfinite(value) && value > 0.0; }

// One "%lf" conversion that must store a number; a number that cannot be a
// factor (not finite, not positive) leaves the factor as it was, so that a
// damaged or crafted file never gives a zero, negative or endless factor.
// Every double of the EC6, EC9 and EC3 parts is a positive factor or divisor.
// A number not taken clears *all_taken when given.
bool scan_factor(std::FILE* f, double* factor, int* all_taken = nullptr) {
  double value = 0.0;
  if (!scan_real(f, &value)) return false;
  if (usable_factor(value))
    *factor = value;
  else if (all_taken)
    *all_taken = 0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- EC6

void Set_EC6_Defaults(EC6_Parameters* p) {
  if (!p) return;
  p->variant = 0;
  p->gamma_m_persistent = 1.5;
  p->gamma_m_accidental = 1.5;
  p->gamma_m_seismic = 1.5;
  p->gamma_m_sls = 1.0;
}

EC6_Parameters* Set_EC6_Variant1_Defaults(EC6_Parameters* p) {
  if (!p) return nullptr;
  p->variant = 1;
  p->gamma_m_persistent = 1.5;
  p->gamma_m_accidental = 1.3;
  p->gamma_m_seismic = 1.2;
  p->gamma_m_sls = 1.0;
  return p;
}

void Set_EC6_Variant(EC6_Parameters* p, int variant) {
  if (p) p->variant = variant;
}

int Write_EC6_Parameters(std::FILE* f, const EC6_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  w.put(" %d\n", 1);
  w.put(" %d\n", p->variant);
  w.put(" %lf", p->gamma_m_persistent);
  w.put(" %lf", p->gamma_m_accidental);
  w.put(" %lf", p->gamma_m_seismic);
  w.put(" %lf\n", p->gamma_m_sls);
  return w.result();
}

// A missing or damaged value keeps the default factor: a factor of 0 would
// make the design strength of the masonry unbounded. Such a block is no
// block read whole, and says so.
int Read_EC6_Parameters(std::FILE* f, EC6_Parameters* p) {
  if (!f || !p) return 0;
  Set_EC6_Defaults(p);
  int block_version = 0, variant = 0;
  if (!scan_int(f, &block_version) || !scan_int(f, &variant)) return 0;
  p->variant = variant;
  if (block_version <= 0) return 0;
  double* factors[] = {&p->gamma_m_persistent, &p->gamma_m_accidental, &p->gamma_m_seismic,
                       &p->gamma_m_sls};
  int whole = 1;
  for (double* factor : factors)
    if (!scan_factor(f, factor, &whole)) return 0;
  return whole;
}

int Compare_EC6_Parameters(const EC6_Parameters* a, const EC6_Parameters* b) {
  if (!a || !b) return 0;
  if (a->variant != b->variant) return 0;
  if (differs(a->gamma_m_persistent, b->gamma_m_persistent) ||
      differs(a->gamma_m_accidental, b->gamma_m_accidental) ||
      differs(a->gamma_m_seismic, b->gamma_m_seismic) || differs(a->gamma_m_sls, b->gamma_m_sls))
    return 0;
  return 1;
}

void Copy_EC6_Parameters(EC6_Parameters* dst, const EC6_Parameters* src) {
  if (dst && src) *dst = *src;
}

double Get_EC6_Factor(const EC6_Parameters* p, int place) {
  if (!p) return 0.0;
  switch (place) {
    case 0: return p->gamma_m_persistent;
    case 1: return p->gamma_m_accidental;
    case 2: return p->gamma_m_seismic;
    case 3: return p->gamma_m_sls;
    default: return 0.0;
  }
}

const char* Get_EC6_Factor_Situation(int place) {
  static const char* const situations[EC6_FACTOR_COUNT] = {
      "ständige und vorübergehende Bemessungssituation", "außergewöhnliche Bemessungssituation",
      "Erdbeben-Bemessungssituation", "Grenzzustand der Gebrauchstauglichkeit"};
  return place >= 0 && place < EC6_FACTOR_COUNT ? situations[place] : "";
}

int Is_Plausible_EC6_Factor(double value) { return value >= EC6_MIN_PARTIAL_FACTOR ? 1 : 0; }

int Find_Implausible_EC6_Factor(const EC6_Parameters* p) {
  if (!p) return -1;
  for (int place = 0; place < EC6_FACTOR_COUNT; ++place)
    if (!Is_Plausible_EC6_Factor(Get_EC6_Factor(p, place))) return place;
  return -1;
}

// ---------------------------------------------------------------- EC9

void Set_EC9_Defaults(EC9_Parameters* p) {
  if (!p) return;
  p->variant = 0;
  p->version = 5;
  p->gamma_m0 = 1.1;
  p->gamma_m1 = 1.1;
  p->gamma_m2 = 1.25;
  p->gamma_mp = 1.25;
  p->gamma_mw = 1.25;
  p->gamma_ms_ser = 1.1;
  p->gamma_ms_ult = 1.25;
  p->gamma_ma = 3.0;
  p->gamma_mp_ser = 1.0;
  p->constant_c = 1.2;
}

EC9_Parameters* Set_EC9_Variant1_Defaults(EC9_Parameters* p) {
  if (!p) return nullptr;
  Set_EC9_Defaults(p);
  p->variant = 1;
  return p;
}

void Set_EC9_Variant(EC9_Parameters* p, int variant) {
  if (p) p->variant = variant;
}

// The stability factor came last when it was added in block version 5.
int Write_EC9_Parameters(std::FILE* f, const EC9_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  w.put(" %d\n", 5);
  w.put(" %d\n", p->variant);
  for (double value : {p->gamma_m0, p->gamma_m2, p->gamma_mp, p->gamma_mw, p->gamma_ms_ser,
                       p->gamma_ms_ult, p->gamma_ma, p->gamma_mp_ser, p->constant_c})
    w.put(" %lf", value);
  w.put(" %lf\n", p->gamma_m1);
  return w.result();
}

int Read_EC9_Parameters(std::FILE* f, EC9_Parameters* p) {
  if (!f || !p) return 1;
  Set_EC9_Defaults(p);
  int block_version = 0, variant = 0;
  if (!scan_int(f, &block_version) || !scan_int(f, &variant)) return 1;
  p->variant = variant;
  p->version = block_version;
  if (block_version <= 0) return 1;
  if (!scan_factor(f, &p->gamma_m0)) return 1;
  if (block_version == 4) {
    if (!scan_factor(f, &p->gamma_m1)) return 1;
  } else {
    p->gamma_m1 = p->gamma_m0;
  }
  if (!scan_factor(f, &p->gamma_m2) || !scan_factor(f, &p->gamma_mp)) return 1;
  if (block_version <= 1) return 0;
  for (double* value : {&p->gamma_mw, &p->gamma_ms_ser, &p->gamma_ms_ult, &p->gamma_ma,
                        &p->gamma_mp_ser})
    if (!scan_factor(f, value)) return 1;
  if (block_version <= 2) return 0;
  if (!scan_factor(f, &p->constant_c)) return 1;
  if (block_version < 5) return 0;
  // The stability factor stands last; a damaged one keeps what came before.
  if (!scan_factor(f, &p->gamma_m1)) return 1;
  return 0;
}

int Compare_EC9_Parameters(const EC9_Parameters* a, const EC9_Parameters* b) {
  if (!a || !b) return 0;
  if (a->variant != b->variant) return 0;
  const double av[] = {a->gamma_m0, a->gamma_m1,     a->gamma_m2,     a->gamma_mp,
                       a->gamma_mw, a->gamma_ms_ser, a->gamma_ms_ult, a->gamma_ma,
                       a->gamma_mp_ser, a->constant_c};
  const double bv[] = {b->gamma_m0, b->gamma_m1,     b->gamma_m2,     b->gamma_mp,
                       b->gamma_mw, b->gamma_ms_ser, b->gamma_ms_ult, b->gamma_ma,
                       b->gamma_mp_ser, b->constant_c};
  for (int i = 0; i < 10; ++i)
    if (differs(av[i], bv[i])) return 0;
  return 1;
}

void Copy_EC9_Parameters(EC9_Parameters* dst, const EC9_Parameters* src) {
  NAD_Copy_Keeping_Version(dst, src);
}

// ---------------------------------------------------------------- EC3-1

void Set_EC3_1_Defaults(EC3_1_Parameters* p) {
  if (!p) return;
  p->version = 5;
  p->gamma_m0 = 1.0;
  p->gamma_m1 = 1.0;
  p->gamma_m2 = 1.25;
  p->gamma_m0_acc = 1.0;
  p->gamma_m1_acc = 1.0;
  p->gamma_m2_acc = 1.25;
  p->ltb_modify_chi = 0;
  p->gamma_m_fi = 1.0;
  p->lambda_lt0 = 0.4;
  p->beta_lt = 0.75;
  p->factor_f_given = 0;
  p->factor_f = 1.0;
  p->kc_from_table = 1;
  p->k_c = 1.0;
  const double bow[10] = {350, 300, 250, 200, 150, 300, 250, 200, 150, 100};
  for (int i = 0; i < 10; ++i) p->bow_imperfection[i] = bow[i];
}

EC3_1_Parameters* Set_EC3_1_Variant1_Defaults(EC3_1_Parameters* p) {
  if (!p) return nullptr;
  Set_EC3_1_Defaults(p);
  p->gamma_m1 = 1.1;
  p->gamma_m2_acc = 1.15;
  p->ltb_modify_chi = 1;
  const double bow[10] = {600, 550, 350, 250, 150, 600, 550, 350, 250, 150};
  for (int i = 0; i < 10; ++i) p->bow_imperfection[i] = bow[i];
  return p;
}

int Write_EC3_1_Parameters(std::FILE* f, const EC3_1_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  w.put(" %d", 5);
  for (double value :
       {p->gamma_m0, p->gamma_m1, p->gamma_m2, p->gamma_m0_acc, p->gamma_m1_acc, p->gamma_m2_acc})
    w.put(" %lf", value);
  w.put(" %d", p->ltb_modify_chi);
  w.put(" %lf", p->gamma_m_fi);
  w.put("\n");
  w.put(" %lf %lf %d %lf %d %lf\n", p->lambda_lt0, p->beta_lt, p->factor_f_given, p->factor_f,
        p->kc_from_table, p->k_c);
  for (double value : p->bow_imperfection) w.put(" %lf", value);
  w.put("\n");
  return w.result();
}

namespace {
int read_ec3_1_block(std::FILE* f, EC3_1_Parameters* p) {
  Set_EC3_1_Defaults(p);
  p->version = 0;
  int block_version = 0;
  if (!scan_int(f, &block_version)) return 1;
  p->version = block_version;
  if (!scan_factor(f, &p->gamma_m0) || !scan_factor(f, &p->gamma_m1) ||
      !scan_factor(f, &p->gamma_m2))
    return 1;
  if (block_version > 0 && (!scan_factor(f, &p->gamma_m0_acc) ||
                            !scan_factor(f, &p->gamma_m1_acc) || !scan_factor(f, &p->gamma_m2_acc)))
    return 1;
  if (block_version > 1 && !scan_int(f, &p->ltb_modify_chi)) return 1;
  if (block_version > 2 && !scan_factor(f, &p->gamma_m_fi)) return 1;
  // One group of six that must scan whole, as it was written on one line.
  if (block_version > 3 &&
      !(scan_factor(f, &p->lambda_lt0) && scan_factor(f, &p->beta_lt) &&
        scan_int(f, &p->factor_f_given) && scan_factor(f, &p->factor_f) &&
        scan_int(f, &p->kc_from_table) && scan_factor(f, &p->k_c)))
    return 1;
  if (block_version > 4)
    for (double& value : p->bow_imperfection)
      if (!scan_factor(f, &value)) break;
  return 0;
}
}  // namespace

int Read_EC3_1_Parameters(std::FILE* f, EC3_1_Parameters* p) {
  if (!f || !p) return 1;
  int result = read_ec3_1_block(f, p);
  if (nad_verbose) {
    if (result)
      std::printf(" EC3_1:              (failed)\n");
    else
      std::printf(" EC3_1: version=%2d  (ok)\n", p->version);
  }
  return result;
}

int Compare_EC3_1_Parameters(const EC3_1_Parameters* a, const EC3_1_Parameters* b) {
  if (!a || !b) return (a || b) ? 1 : 0;
  if (a->version < 2 || b->version < 2) return 0;
  const double av[] = {a->gamma_m0,   a->gamma_m1,   a->gamma_m2, a->gamma_m0_acc,
                       a->gamma_m1_acc, a->gamma_m2_acc, a->gamma_m_fi, a->lambda_lt0,
                       a->beta_lt,    a->factor_f,   a->k_c};
  const double bv[] = {b->gamma_m0,   b->gamma_m1,   b->gamma_m2, b->gamma_m0_acc,
                       b->gamma_m1_acc, b->gamma_m2_acc, b->gamma_m_fi, b->lambda_lt0,
                       b->beta_lt,    b->factor_f,   b->k_c};
  for (int i = 0; i < 11; ++i)
    if (differs(av[i], bv[i])) return 1;
  for (int i = 0; i < 10; ++i)
    if (differs(a->bow_imperfection[i], b->bow_imperfection[i])) return 1;
  if (a->ltb_modify_chi != b->ltb_modify_chi || a->factor_f_given != b->factor_f_given ||
      a->kc_from_table != b->kc_from_table)
    return 1;
  return 0;
}

void Copy_EC3_1_Parameters(EC3_1_Parameters* dst, const EC3_1_Parameters* src) {
  NAD_Copy_Keeping_Version(dst, src);
}

// ---------------------------------------------------------------- EC3-8

void Set_EC3_8_Defaults(EC3_8_Parameters* p) {
  if (!p) return;
  p->version = 5;
  p->gamma_m3 = 1.25;
  p->gamma_m4 = 1.0;
  p->gamma_m5 = 1.0;
  p->gamma_m6_ser = 1.0;
  p->gamma_m7 = 1.1;
  p->gamma_m3_ser = 1.1;
  p->shear_lag_note = 3;
  p->eta = 1.2;
  p->gamma_mf[0] = 1.0;
  p->gamma_mf[1] = 1.15;
  p->gamma_mf[2] = 1.15;
  p->gamma_mf[3] = 1.35;
  p->gamma_m_ser = 1.0;
  p->gamma_mu = 1.1;
}

EC3_8_Parameters* Set_EC3_8_Variant1_Defaults(EC3_8_Parameters* p) {
  Set_EC3_8_Defaults(p);
  return p;
}

int Write_EC3_8_Parameters(std::FILE* f, const EC3_8_Parameters* p) {
  if (!f || !p) return 0;
  NAD_Block_Writer w{f};
  w.put(" %d", 5);
  for (double value :
       {p->gamma_m3, p->gamma_m4, p->gamma_m5, p->gamma_m6_ser, p->gamma_m7, p->gamma_m3_ser})
    w.put(" %lf", value);
  w.put("\n");
  w.put(" %d %lf\n", p->shear_lag_note, p->eta);
  for (double value : p->gamma_mf) w.put(" %lf", value);
  w.put("\n");
  w.put(" %lf %lf\n", p->gamma_m_ser, p->gamma_mu);
  return w.result();
}

int Read_EC3_8_Parameters(std::FILE* f, EC3_8_Parameters* p) {
  if (!f || !p) return 1;
  Set_EC3_8_Defaults(p);
  p->version = 0;
  int block_version = 0;
  bool ok = scan_int(f, &block_version);
  for (double* value : {&p->gamma_m3, &p->gamma_m4, &p->gamma_m5, &p->gamma_m6_ser, &p->gamma_m7,
                        &p->gamma_m3_ser})
    ok = ok && scan_factor(f, value);
  if (ok && block_version > 1) ok = scan_int(f, &p->shear_lag_note) && scan_factor(f, &p->eta);
  if (ok && block_version > 2)
    for (double& value : p->gamma_mf) ok = ok && scan_factor(f, &value);
  if (ok && block_version > 3) ok = scan_factor(f, &p->gamma_m_ser);
  if (ok && block_version > 4) ok = scan_factor(f, &p->gamma_mu);
  if (!ok) {
    if (nad_verbose) std::printf(" EC3_8:              (failed)\n");
    return 1;
  }
  p->version = block_version;
  if (nad_verbose) std::printf(" EC3_8: version=%2d  (ok)\n", block_version);
  return 0;
}

int Compare_EC3_8_Parameters(const EC3_8_Parameters* a, const EC3_8_Parameters* b) {
  if (!a || !b) return 1;
  if (a->version <= 0 || b->version <= 0) return 0;
  const double av[] = {a->gamma_m3, a->gamma_m4,    a->gamma_m5,    a->gamma_m6_ser,
                       a->gamma_m7, a->gamma_m3_ser, a->eta,        a->gamma_mf[0],
                       a->gamma_mf[1], a->gamma_mf[2], a->gamma_mf[3], a->gamma_m_ser,
                       a->gamma_mu};
  const double bv[] = {b->gamma_m3, b->gamma_m4,    b->gamma_m5,    b->gamma_m6_ser,
                       b->gamma_m7, b->gamma_m3_ser, b->eta,        b->gamma_mf[0],
                       b->gamma_mf[1], b->gamma_mf[2], b->gamma_mf[3], b->gamma_m_ser,
                       b->gamma_mu};
  for (int i = 0; i < 13; ++i)
    if (differs(av[i], bv[i])) return 1;
  return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

void Copy_EC3_8_Parameters(EC3_8_Parameters* dst, const EC3_8_Parameters* src) {
  NAD_Copy_Keeping_Version(dst, src);
}

// ---------------------------------------------------------------- EC3

void Set_EC3_Defaults(EC3_Parameters* p) {
  if (!p) return;
  p->variant = 0;
  Set_EC3_1_Defaults(&p->ec3_1);
  Set_EC3_8_Defaults(&p->ec3_8);
}

void Set_EC3_Variant1_Defaults(EC3_Parameters* p) {
  if (!p) return;
  p->variant = 1;
  Set_EC3_1_Variant1_Defaults(&p->ec3_1);
  Set_EC3_8_Variant1_Defaults(&p->ec3_8);
}

void Set_EC3_Variant(EC3_Parameters* p, int variant) {
  if (p) p->variant = variant;
}

int Write_EC3_Parameters(std::FILE* f, const EC3_Parameters* p) {
  if (!f || !p) return 0;
  if (std::fputs(" EC3-1 Parameter\n", f) < 0) return -1;
  if (Write_EC3_1_Parameters(f, &p->ec3_1) < 0) return -1;
  if (std::fputs(" EC3-8 Parameter\n", f) < 0) return -1;
  return Write_EC3_8_Parameters(f, &p->ec3_8);
}

int Read_EC3_Parameters(std::FILE* f, EC3_Parameters* p, int new_format) {
  if (!f || !p) return 1;
  p->variant = 0;
  Set_EC3_1_Defaults(&p->ec3_1);
  Set_EC3_8_Defaults(&p->ec3_8);
  // A sub-part whose block is not read counts as "not read", which its
  // comparison reports as equal to anything.
  p->ec3_1.version = 0;
  p->ec3_8.version = 0;
  if (!new_format) {
    if (Find_Block_Keyword(f, " EC3 Parameter", "#NAD", nullptr) != 1) {
      // The oldest records carry only the joint factors behind the EC3-1 block.
      if (Find_Block_Keyword(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
      if (!scan_int(f, &p->variant)) return 1;
      if (Read_EC3_1_Parameters(f, &p->ec3_1)) return 1;
      for (double* value : {&p->ec3_8.gamma_m3, &p->ec3_8.gamma_m4, &p->ec3_8.gamma_m5,
                            &p->ec3_8.gamma_m6_ser, &p->ec3_8.gamma_m7, &p->ec3_8.gamma_m3_ser})
        if (!scan_factor(f, value)) break;
      return 0;
    }
    if (!scan_int(f, &p->variant)) return 1;
  }
  if (Find_Block_Keyword(f, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
  if (Read_EC3_1_Parameters(f, &p->ec3_1)) return 1;
  if (Find_Block_Keyword(f, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
  return Read_EC3_8_Parameters(f, &p->ec3_8);
}

int Compare_EC3_Parameters(const EC3_Parameters* a, const EC3_Parameters* b) {
  if (!a || !b) return (a || b) ? 1 : 0;
  if (Compare_EC3_1_Parameters(&a->ec3_1, &b->ec3_1)) return 1;
  if (a->variant != b->variant) return 1;
  return Compare_EC3_8_Parameters(&a->ec3_8, &b->ec3_8);
}

void Copy_EC3_Parameters(EC3_Parameters* dst, const EC3_Parameters* src) {
  if (!dst || !src) return;
  Copy_EC3_1_Parameters(&dst->ec3_1, &src->ec3_1);
  Copy_EC3_8_Parameters(&dst->ec3_8, &src->ec3_8);
}
