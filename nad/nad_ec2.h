// EN 1992 (concrete) part of a national-annex set: record, defaults, the
// value set of DIN 1045-1, the "#EC2" block with its version ladder (block
// versions 0 to 20), the repair of invalid choices, comparison and copy.
//
// Lengths in cm. A "method" int chooses between the value itself (1) and
// the formula the value is a coefficient of (2):
//   k2, k4          value (0.6 + 0.0014/eps_cu2)
//   v_min           value/gamma_c k^3/2 f_ck^1/2 (bridges likewise)
//   v_l_min         value k^3/2 f_lck^1/2
//   nu_v, nu_t,     value (1 - f_ck/250) (nu_1 of bridges likewise)
//   nu_1
//   nu_l, nu_1l     value eta_1 (1 - f_lck/250); method 1: value eta_1
//   rho_w_min       value f_ck^1/2 / f_yk
//   as_min_beam     value f_ctm/f_yk b_t d, at least as_min_beam_lower b_t d
//                   (method 1: a fixed area in cm2)
//   as_min_column   value N_Ed/f_yd, at least as_min_column_ac A_c
//   as_vmin_wall    value A_c
//   lambda_lim      value / n^1/2
// The field names and their order are those the EC2 edit page and the EC2
// print-outs bind.
#pragma once
#include <cstdio>

constexpr int EC2_BLOCK_VERSION = 20;

struct EC2_Parameters {
  int variant;  // 0 recommended values, non-zero German national annex
  int version;  // block version last read (20 after defaults)
  char exposure_class[12][5];    // "---", "X0 ", "XC1" .. "XS3": index of the per-class arrays
  char roughness_class[4][11];   // interface classes: index of the joint_* arrays
  char situation_name[4][21];    // design situations: index of gamma_c, gamma_s
  double c_min_dur[12];          // 4.4.1.2(5) minimum cover for durability
  double delta_c_dur_gamma[12];  // 4.4.1.2(6) additive safety element
  // 2.4.2.4(1): persistent/transient, fatigue, seismic, accidental
  double gamma_c[4], gamma_s[4];
  double gamma_c_sls, gamma_s_sls;  // 2.4.2.4(2)
  double delta_c_dev;               // 4.4.1.3(1)P allowance for deviation
  double delta_c_dur_st, delta_c_dur_add;  // 4.4.1.2(7) stainless steel, (8) extra protection
  double alpha_cc, alpha_ct;        // 3.1.6(1)P, (2)P
  double alpha_cc_pl, alpha_ct_pl;  // 12.3.1(1) plain concrete
  double alpha_lcc, alpha_lct;      // 11.3.5(1), (2) lightweight concrete
  double gamma_ce;                  // 5.8.6(3)
  double as_min_beam;               // 9.2.1.1(1) (as_min_beam_method)
  double as_min_column;             // 9.5.2(2) (as_min_column_method)
  double as_vmin_wall;              // 9.6.2(1) (as_vmin_wall_method)
  double as_min_beam_lower;         // lower bound factor of b_t d in 9.2.1.1(1)
  double as_min_column_ac;          // 9.5.2(2) lower bound factor of A_c
  double k_redistribution[6];       // 5.5(4) k1 .. k6
  double factor_v12;                // added with block version 12; kept, not interpreted
  double c_rd_c, v_min, k1_shear;   // 6.2.2(1)
  double nu_v, nu_t;                // 6.2.2(6), 6.3.2(4)
  double c_lrd_c, v_l_min, k_l1;    // 11.6.1(1) lightweight concrete
  double nu_l, nu_l_torsion;        // 11.6.1(2)
  double cot_theta_min, cot_theta_max;  // 6.2.3(2)
  double nu_1;                      // 6.2.3(3)
  double nu_1l;                     // 11.6.2(1)
  double alpha_cw;                  // 6.2.3(3)
  double k_flange;                  // 6.2.4(6)
  double joint_c[4], joint_mu[4], joint_nu[4];  // 6.2.5(1) per interface class
  double rho_w_min;                 // 9.2.2(5) (rho_w_min_method)
  double cot_theta_f_tension, cot_theta_f_compression;  // 6.2.4(4)
  double k_p;                       // 12.6.3(2)
  double k3_crack, k4_crack;        // 7.3.4(3)
  double k1_fatigue;                // 6.8.7(1)
  double gamma_f_fat;               // 6.8.4(1)
  // 7.4.2(2) K: end-free span, end span, interior span, flat slab, cantilever
  double k_slenderness[5];
  double k1_bar_spacing;            // 8.2(2)
  double beta_1, beta_2;            // 9.2.1.2(1), 9.2.1.4(1)
  double theta_0;                   // 5.2(6): basic inclination 1/theta_0
  double gamma_m_fi;                // EN 1992-1-2 2.3(2)
  double lambda_c_factor;           // EN 1992-1-2 3.3.3 interpolation of the conductivity
  double k_fire, k_m_fire;          // EN 1992-1-2 6.4.2.1(3), 6.4.2.2(2) high-strength concrete
  double lambda_lim;                // 5.8.3.1(1) (lambda_lim_method)
  double bridge_gamma_c[4], bridge_gamma_s[4];  // EN 1992-2 2.4.2.4(1)
  double bridge_alpha_cc, bridge_alpha_ct;      // EN 1992-2 3.1.6(101)P, (102)P
  double bridge_c_rd_c, bridge_v_min, bridge_k1_shear;  // EN 1992-2 6.2.2(101)
  double bridge_cot_theta_min, bridge_cot_theta_max;    // EN 1992-2 6.2.3(2)
  double bridge_alpha_cw, bridge_nu_1;                  // EN 1992-2 6.2.3(103)
  double bridge_k1_fatigue;                             // EN 1992-2 6.8.7(101)
  double bridge_k_stress[5];                            // EN 1992-2 7.2: k1 .. k5
  double bridge_as_min_column, bridge_as_min_column_ac;  // EN 1992-2 9.5.2(2)
  // 5.10.9(1)P prestress scatter: [0] pre-tensioned or unbonded, [1] bonded post-tensioned
  double prestress_r_sup[2], prestress_r_inf[2];
  int as_min_beam_method, as_min_column_method, as_vmin_wall_method, k2_method, k4_method,
      v_min_method, nu_v_method /* nu_v and nu_t */, v_l_min_method, nu_l_method, nu_1_method,
      nu_1l_method, rho_w_min_method;
  // 1: limit of the thermal conductivity chosen in the design options; other: interpolation
  int lambda_c_choice;
  int steel_class_x;  // EN 1992-1-2 3.2.3(5): 0 class N, 1 class X
  int hsc_class;      // EN 1992-1-2 6.1(5): class 1 to 3
  int lambda_lim_method, bridge_as_min_column_method, bridge_v_min_method, bridge_nu_1_method;
  double value_v1;    // added with block version 1; not interpreted, compared or copied
  double value_word;  // read as a word; not interpreted, compared or copied
  int choice_v7;      // written beside the variant from version 7; compared and copied
};

void Set_EC2_Defaults(EC2_Parameters* p);
// Codes 4 (EN 1992-1-1) and 21 (EN 1992-2): the defaults; any other code the
// value set of DIN 1045-1 (its joint values follow the standard-name edition
// switch).
void Set_EC2_Defaults_For_Standard(int standard_code, EC2_Parameters* p);
// The EC2 values of the built-in set "Deutschland", read once per run from
// its file (defaults when the file or its "#EC2" section is missing).
void Load_EC2_Germany_Defaults(EC2_Parameters* p);
// Stores the variant and normalises the choices for it (no repair).
void Set_EC2_Variant(EC2_Parameters* p, int variant);
// Result of the last write; 0 when a pointer is null, negative after an error.
int Write_EC2_Parameters(std::FILE* f, const EC2_Parameters* p);
// Reads over the defaults; 1 when the block was read whole, 0 when it stopped
// early (the values read so far stay, version keeps 20).
int Read_EC2_Parameters(std::FILE* f, EC2_Parameters* p);
// Counts the invalid method and class choices and with repair set replaces
// them; also sets gamma_m_fi 1.0 and, for a non-zero variant, k_fire and
// k_m_fire 1.0.
int Normalize_EC2_Choices(EC2_Parameters* p, int repair);
// 1 when DIFFERENT (or a pointer is null); 0 when equal or when either
// version is 0 or below. Doubles within 0.0001 count as equal.
int Compare_EC2_Parameters(const EC2_Parameters* a, const EC2_Parameters* b);
// Every field but version, value_v1 and value_word.
void Copy_EC2_Parameter_Fields(EC2_Parameters* dst, const EC2_Parameters* src);
void Copy_EC2_Parameters(EC2_Parameters* dst, const EC2_Parameters* src);
