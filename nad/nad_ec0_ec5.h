// EN 1990 (load factors) and EN 1995 (timber) parts of a national-annex set.
//
// PLACEHOLDER until the EC0/EC5 parts are built: the records carry the field
// layout the editors rely on, the defaults are zero apart from the version
// numbers, and the block reader and writer do nothing. The national-annex
// file keeps the text of the "#EC0" and "#EC5" sections verbatim meanwhile
// (see NAD_Kept_Sections in nad_record.h).
#pragma once
#include <cstdio>

struct EC0_Parameters {
  int version;                      // block version (5)
  double building_gamma[4][7][2];   // [situation][action][sup, inf]
  double building_psi[12][4];       // [category][psi0, psi1, psi2, psi2E]
  double bridge_gamma[4][15][2];
  double road_psi[14][3];
  double footbridge_psi[7][3];
  double rail_psi[31][3];
  double rail_factor_a[3];
};

struct EC5_Parameters {
  int variant;
  int version;  // 17
  int use_table_na1, use_na11;
  double gamma_m_lvl, gamma_m_particleboard, gamma_m_hard_fibreboard, gamma_m_medium_fibreboard,
      gamma_m_mdf, gamma_m_soft_fibreboard, gamma_m_connections, gamma_m_punched_plates,
      gamma_m_steel, gamma_m_plasterboard;
  int use_table_na4, use_table_na15, threaded_rods_na, ltb_na, simplified_fastener_method,
      na1_index_b, further_int;
  double gamma_m_solid, gamma_m_glulam, gamma_m_accidental, gamma_m_fire;
  double k_mod[5][3];
  double k_def[3];
  double deflection_limit[3][2];
  int kcr_choice, sls_combination;
  double k_cr_solid, k_cr_other;
  int na20_reduction, na21_increase, na816_tension, na86_bore;
  double k_shape_factor, k_shape_max, ltb_factor_glulam, gamma_m_clt;
};

void Set_EC0_Defaults(EC0_Parameters* p);
int Write_EC0_Parameters(std::FILE* f, const EC0_Parameters* p);
int Read_EC0_Parameters(std::FILE* f, EC0_Parameters* p, int new_format);

void Set_EC5_Defaults(EC5_Parameters* p);
void Set_EC5_Variant(EC5_Parameters* p, int variant);
int Write_EC5_Parameters(std::FILE* f, const EC5_Parameters* p);
int Read_EC5_Parameters(std::FILE* f, EC5_Parameters* p, int new_format);
