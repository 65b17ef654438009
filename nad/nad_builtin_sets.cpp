// The built-in national-annex sets.
#include "nad/nad_builtin_sets.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "nad/nad_block_io.h"

namespace {

// DIN EN 1990/NA with /NA/A1 (bridges). The building factors of the store's
// defaults are those of tables NA.A.1.1 and NA.A.1.2(B) already; for road
// bridges table NA.A.2.4(B) takes gamma_Q 1.35 for road and pedestrian
// traffic.
void set_ec0_germany(EC0_Parameters* p) {
  p->bridge_gamma[0][6][0] = 1.35;  // road traffic
  p->bridge_gamma[0][7][0] = 1.35;  // pedestrian traffic
}

// DIN EN 1992-1-1/NA:2013-04, DIN EN 1992-1-2/NA and DIN EN 1992-2/NA; the
// values not named here are the recommended ones of the EN, which the annex
// adopts.
void set_ec2_germany(EC2_Parameters* p) {
  Set_EC2_Variant(p, 1);
  NAD_Set_Values(p->gamma_c, {1.5, 1.5, 1.5, 1.3});  // 2.4.2.4(1), table 2.1DE
  NAD_Set_Values(p->gamma_s, {1.15, 1.15, 1.15, 1.0});
  p->alpha_cc = p->alpha_ct = 0.85;        // 3.1.6(1)P, (2)P
  p->alpha_cc_pl = p->alpha_ct_pl = 0.7;   // 12.3.1(1)
  p->alpha_lcc = p->alpha_lct = 0.75;      // 11.3.5(1), (2)
  p->gamma_ce = 1.5;                       // 5.8.6(3)
  // 4.4.1.2(5) table 4.4DE, 4.4.1.2(6), 4.4.1.3(1)P
  NAD_Set_Values(p->c_min_dur, {0, 1.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
  NAD_Set_Values(p->delta_c_dur_gamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
  p->delta_c_dev = 1.5;
  NAD_Set_Values(p->k_redistribution, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});  // 5.5(4)
  p->c_rd_c = 0.15;  // 6.2.2(1): C_Rd,c = 0.15/gamma_c, v_min 0.0525/gamma_c ..., k1 0.12
  p->k1_shear = 0.12;
  p->nu_v = 0.675;  // 6.2.2(6), a fixed value
  p->nu_t = 0.525;  // 6.3.2(4)
  p->nu_v_method = 1;
  p->cot_theta_min = 1.0;  // 6.2.3(2)
  p->cot_theta_max = 3.0;
  p->nu_1 = 0.75;  // 6.2.3(3): nu_1 = 0.75 nu_2, nu_2 = 1 up to C50/60
  p->nu_1_method = 1;
  NAD_Set_Values(p->joint_nu, {0.7, 0.5, 0.2, 0});  // 6.2.5(1)
  p->rho_w_min = 0.16;                        // 9.2.2(5)
  p->k3_crack = 0;                            // 7.3.4(3): s_r,max = d_s / (3.6 rho)
  p->k4_crack = 1.0 / 3.6;
  p->k1_fatigue = 1.0;  // 6.8.7(1)
  p->beta_1 = 0.25;     // 9.2.1.2(1)
  p->as_min_column = 0.15;  // 9.5.2(2)
  p->as_min_column_ac = 0;
  p->as_vmin_wall = 0.0015;  // 9.6.2(1)
  p->lambda_lim = 16.0;      // 5.8.3.1(1): 16 / n^1/2
  p->k_fire = p->k_m_fire = 1.0;
  p->k2_method = p->k4_method = 1;
  // DIN EN 1992-2/NA
  NAD_Set_Values(p->bridge_gamma_c, {1.5, 1.5, 1.5, 1.3});
  NAD_Set_Values(p->bridge_gamma_s, {1.15, 1.15, 1.15, 1.0});
  p->bridge_alpha_ct = 0.85;
  p->bridge_c_rd_c = 0.15;
  p->bridge_k1_shear = 0.12;
  p->bridge_cot_theta_min = 1.0;
  p->bridge_cot_theta_max = 1.75;
  p->bridge_nu_1 = 0.75;
  p->bridge_nu_1_method = 1;
  p->bridge_k1_fatigue = 1.0;
  p->bridge_as_min_column = 0.15;
  p->bridge_as_min_column_ac = 0;
}

// DIN EN 1995-1-1/NA:2013-08: gamma_M 1.3 for timber and wood-based
// materials (table NA.2), and the rules of the German annex switched on.
void set_ec5_germany(EC5_Parameters* p) {
  Set_EC5_Variant(p, 1);
  p->gamma_m_lvl = 1.3;
  p->use_table_na1 = p->use_na11 = 1;
  p->use_table_na4 = p->use_table_na15 = 1;
  p->threaded_rods_na = p->ltb_na = p->simplified_fastener_method = 1;
  p->na1_index_b = 1;
  p->kcr_choice = 2;       // k_cr = 2.0/f_v,k for softwood, 2.5/f_v,k for glulam
  p->sls_combination = 2;  // NA.A1: quasi-permanent combination
  p->na20_reduction = p->na21_increase = p->na816_tension = p->na86_bore = 1;
  p->ltb_factor_glulam = 1.4;  // NCI to 6.3.3(2), glulam
}

}  // namespace

void Set_NAD_Standard_Set(NAD_Record* record) { Reset_NAD_Record(record); }

void Set_NAD_Germany_Set(NAD_Record* record) {
  if (!record) return;
  Reset_NAD_Record(record);
  record->flag_index = 18;
  record->variant = 1;
  std::snprintf(record->name, sizeof record->name, "%s", "Deutschland");
  set_ec0_germany(&record->ec0);
  set_ec2_germany(&record->ec2);
  Set_EC3_Variant1_Defaults(&record->ec3);
  set_ec5_germany(&record->ec5);
  // DIN EN 1996-1-1/NA NDP 2.4.3: gamma_M 1.5 persistent and transient,
  // 1.3 accidental, for masonry of category I units.
  Set_EC6_Variant1_Defaults(&record->ec6);
  Set_EC9_Variant1_Defaults(&record->ec9);
}

int Write_Builtin_NAD_Files(const char* data_folder) {
  if (!data_folder) return 1;
  static NAD_Record record;  // large; kept off the stack
  std::string folder = std::string(data_folder) + "/NAD/";
  Set_NAD_Standard_Set(&record);
  if (Write_NAD_File_To_Path((folder + "Standard.NAD").c_str(), &record)) return 1;
  Set_NAD_Germany_Set(&record);
  return Write_NAD_File_To_Path((folder + "Deutschland.NAD").c_str(), &record);
}
