// EN 1992 (concrete) part of a national-annex set.
//
// PLACEHOLDER until the EC2 part is built: the record carries the leading
// fields the editors rely on, the defaults are zero apart from variant and
// version, and the block reader and writer do nothing. The national-annex
// file keeps the text of its "#EC2" section verbatim meanwhile (see
// NAD_Kept_Sections in nad_record.h).
#pragma once
#include <cstdio>

struct EC2_Parameters {
  int variant;  // 0 recommended values, non-zero German national annex
  int version;  // 20
  char exposure_class[12][5];
  char roughness_class[4][11];
  char situation_name[4][21];
  double c_min_dur[12], delta_c_dur_gamma[12];
  double gamma_c[4], gamma_s[4];  // persistent/transient, fatigue, seismic, accidental
  double gamma_c_sls, gamma_s_sls, delta_c_dev, delta_c_dur_st, delta_c_dur_add;
  double alpha_cc, alpha_ct, alpha_cc_pl, alpha_ct_pl, alpha_lcc, alpha_lct, gamma_ce;
  double as_min_beam, as_min_column, as_vmin_wall, unused_1, as_min_column_ac;
  double k_redistribution[6];
  double unused_2;
  double c_rd_c, v_min, k1_shear, nu_v, nu_t, c_lrd_c, v_l_min, k_l1, nu_l, nu_l_torsion;
  double cot_theta_min, cot_theta_max, nu_1, nu_1l, alpha_cw, k_flange;
  double joint_c[4], joint_mu[4], joint_nu[4];
  double rho_w_min, cot_theta_f_tension, cot_theta_f_compression, k_p, k3_crack, k4_crack;
  double k1_fatigue, gamma_f_fat;
  double k_slenderness[5];
  double k1_bar_spacing, beta_1, beta_2, theta_0, gamma_m_fi, lambda_c_factor, k_fire, k_m_fire,
      lambda_lim;
  double bridge_gamma_c[4], bridge_gamma_s[4];
  double bridge_alpha_cc, bridge_alpha_ct, bridge_c_rd_c, bridge_v_min, bridge_k1_shear,
      bridge_cot_theta_min, bridge_cot_theta_max, bridge_alpha_cw, bridge_nu_1, bridge_k1_fatigue;
  double bridge_k_stress[5];
  double bridge_as_min_column, bridge_as_min_column_ac;
  double prestress_r_sup[2], prestress_r_inf[2];
  int as_min_beam_method, as_min_column_method, as_vmin_wall_method, k2_method, k4_method,
      v_min_method, nu_v_method, v_l_min_method, nu_l_method, nu_1_method, nu_1l_method,
      rho_w_min_method;
  int lambda_c_choice, steel_class_x, hsc_class, lambda_lim_method, bridge_as_min_column_method,
      bridge_v_min_method, bridge_nu_1_method;
};

void Set_EC2_Defaults(EC2_Parameters* p);
void Set_EC2_Variant(EC2_Parameters* p, int variant);
int Write_EC2_Parameters(std::FILE* f, const EC2_Parameters* p);
int Read_EC2_Parameters(std::FILE* f, EC2_Parameters* p);
