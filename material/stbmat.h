// The concrete and reinforcing-steel material set: concretes and steels
// chosen by class index, computed by the rules of the set's design code
// (old DIN 1045, DIN 1045-1, ÖNORM B 4700, EN 1992-1-1, EN 1992-2 with the
// set's own EC2 part), prepared for an analysis and restored afterwards.
//
// Units: MN/m², kg/m³, strains in per mille with compression negative. A
// value below 0.001 counts as not given wherever the computation fills one in.
//
// Use: Init_Concrete_Material_Set, Alloc_Concrete_Material_Set, fill the
// header and each entry's class_index, lightweight, density (and the given
// values of free entries), Compute_Concrete_Material_Set; at the end
// Free_Concrete_Material_Set. One thread at a time: the keeping store of
// save and restore is shared by all sets and holds the values of the one set
// that saved last.
#pragma once

struct EC2_Parameters;

struct Concrete_Class_Entry {
  int class_index;  // concrete_classes.h; 30 free
  int lightweight;
  double f_ck;  // beta_WN for the old code
  double spare_d1;
  double eps_c2, eps_c2u;  // parabola (or curve) strains, negative
  double n;                // parabola exponent, or k of the mean-value curve
  double e_cm;
  double density;
  double f_ctm;
  double f_cm;
  double imposed_shortening;
  double spare_d2, spare_d3;
  double creep_coefficient;
  double imposed_strain;  // negative = shortening
  int spare_i1, spare_i2, spare_i3;
  double spare_d4, spare_d5, spare_d6, spare_d7, spare_d8, spare_d9;
  char name[24];
  double f_cd;   // beta_R for the old code
  double eta_1;  // lightweight factor, 1 for normal weight
  double f_ctk_005;
  double spare_d10, spare_d11;
  double alpha;  // alpha_cc or alpha_lcc
  int mean_curve;
};

struct Steel_Class_Entry {
  int class_index;  // concrete_classes.h; 13 free
  double f_yk;
  double f_y;  // f_yk unless the uniform-factor step scales it
  double f_tk;
  double eps_s;
  double eps_su;
  double eps_s_design;  // strain at the set's neutral-axis ratio
  double e_s;
  double spare_d1;
  char name[24];
  double f_yd;
  double f_td;
};

struct Concrete_Material_Set {
  int standard_code;  // 0 old DIN 1045; other values the newer codes (made 1)
  int edition_2008;
  int oenorm;
  int eurocode;
  int eurocode_bridges;
  int reinforcement_kind;  // 2: glass-fibre bars in the set
  int spare_int_1, spare_int_2;
  double concrete_factor;  // gamma_c of the set
  double steel_factor;     // gamma_s of the set
  int analysis_kind;  // 1 mean curve, 2 linear, 3 linear from modular ratio, 4 factors only
  double modular_ratio;
  int concrete_count, steel_count;
  Concrete_Class_Entry* concretes;
  Steel_Class_Entry* steels;
  EC2_Parameters* ec2;
  int uniform_factor;
  double depth_ratio;  // x/d; 0 = the balanced value is computed
};

// Counts 0, no arrays and no EC2 part, then cleared; for a set holding
// nothing yet (values a set at the same place had kept are dropped).
// Returns the set.
Concrete_Material_Set* Init_Concrete_Material_Set(Concrete_Material_Set* set);
// Replaces the arrays and EC2 part by new zeroed ones (EC2 part: the
// DIN 1045-1 value set) and clears the set. 0 ok, 1 null set or no memory
// (what was allocated stays in the set for Free_Concrete_Material_Set).
int Alloc_Concrete_Material_Set(Concrete_Material_Set* set, int concrete_count, int steel_count);
// Zeroes the header (counts, arrays and EC2 part kept) and every entry.
void Clear_Concrete_Material_Set(Concrete_Material_Set* set);
// Frees the arrays and the EC2 part, and the values this set had kept.
void Free_Concrete_Material_Set(Concrete_Material_Set* set);
// Destination gets the source's counts, header, entries and EC2 part.
void Copy_Concrete_Material_Set(const Concrete_Material_Set* source,
                                Concrete_Material_Set* destination);
void Copy_Steel_Class_Entry(const Steel_Class_Entry* source, Steel_Class_Entry* destination);

// Brings codes, classes, densities and factors into range. Always 0.
int Normalize_Concrete_Material_Set(Concrete_Material_Set* set);
// Computes every entry. use_active_annex: a Eurocode set takes the EC2 part
// of the active national annex. 1 when a steel strain had to be cut to
// eps_su, else 0.
int Compute_Concrete_Material_Set(Concrete_Material_Set* set, int use_active_annex);
// what 0: first concrete f_ck x1, alpha x2/x1, eps_c2 x3, eps_c2u x4, n x5,
// e_cm x6, f_ctm x7; what 1: steel index f_y = f_yk x1, f_tk x2, eps_su x4,
// e_s x5. Other values of what, or an entry that does not exist: nothing.
void Set_Concrete_Material_Values(Concrete_Material_Set* set, int what, int index, double x1,
                                  double x2, double x3, double x4, double x5, double x6,
                                  double x7);
// Keeps the first concrete and all steels (in place of what any set kept
// before) and prepares the set for its analysis_kind with gamma_c, gamma_s
// (serviceability 1: the set's serviceability factors). 1 done, 0 no memory
// for the keeping store (nothing changed).
int Save_Concrete_Material_Set(Concrete_Material_Set* set, double gamma_c, double gamma_s,
                               int serviceability);
// Writes the kept values back (steels: the smaller of the kept and the
// present count) and recomputes. 0 when nothing is kept or another set kept
// it (nothing changed), else 1.
int Restore_Concrete_Material_Set(Concrete_Material_Set* set);
// 1 while values of a save are kept.
int Is_Concrete_Material_Set_Saved(void);
// ratio within the code's limit of x/d; below 0.001 or above it: the limit.
double Limit_Depth_Ratio(const Concrete_Material_Set* set, double ratio);
