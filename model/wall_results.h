// Results of the last design calculation of the wall, held inside the wall
// model. Filled by the calculation, read by the listing; never written to a
// file. Lengths m, forces kN, moments kNm, stresses N/mm², unless stated.
// Remark texts are cp850 with the listing's escape bytes; utilisations hold
// -1 for a point skipped for tension.
#pragma once

#include "material/masonry_material.h"

constexpr int kWallResultsMaxPoints = 100;
constexpr int kResultRemarkSize = 100;

// One ULS design point: compression, buckling, combined and shear checks.
struct Point_Result {
  char compr_perp_remark[kResultRemarkSize];
  char compr_inplane_remark[kResultRemarkSize];
  char compr_oblique_remark[kResultRemarkSize];
  double compr_n_ed;
  double compr_m_ed_inplane;
  double compr_m_ed_perp;
  double compr_e_perp;
  double compr_e_inplane;
  double compr_phi_perp;
  double compr_phi_inplane;
  double compr_phi_oblique;
  double compr_n_rd_perp;
  double compr_n_rd_inplane;
  double compr_n_rd_oblique;
  double compr_u_perp;
  double compr_u_inplane;
  double compr_u_oblique;
  double compr_m_inplane_raw;
  double compr_m_perp_raw;
  int compr_inplane_corrected;
  int compr_perp_corrected;

  char buckl_inplane_remark[kResultRemarkSize];
  char buckl_perp_remark[kResultRemarkSize];
  char buckl_biaxial_remark[kResultRemarkSize];
  double buckl_n_ed;
  double buckl_m_ed_inplane;
  double buckl_m_ed_perp;
  double buckl_e_m_inplane;
  double buckl_e_m_perp;
  double buckl_phi_m_inplane;
  double buckl_phi_m_perp;
  double buckl_phi_biaxial;
  double buckl_phi0_inplane;
  double buckl_phi0_perp;  // Phi_0 (DIN, German annex) or A_1 (Annex G)
  double buckl_n_rd_inplane;
  double buckl_n_rd_perp;
  double buckl_n_rd_biaxial;
  double buckl_u_inplane;
  double buckl_u_perp;
  double buckl_u_biaxial;

  char comb_remark[kResultRemarkSize];
  double comb_n_ed;
  double comb_m_ed_1;
  double comb_m_ed_2;
  double comb_phi;
  double comb_n_rd;
  double comb_u;

  char shear_perp_remark[kResultRemarkSize];
  char shear_inplane_remark[kResultRemarkSize];
  double shear_n_ed;
  double shear_m_ed_inplane;
  double shear_m_ed_perp;
  double shear_v_ed_inplane;
  double shear_v_ed_perp;
  double shear_e_perp;
  double shear_e_inplane;
  double shear_area_perp;
  double shear_area_inplane;
  double shear_thickness_perp;
  double shear_length_inplane;
  double shear_sigma_perp;
  double shear_sigma_inplane;
  double shear_fvd_perp;
  double shear_fvd_inplane;
  double shear_vrd_perp;
  double shear_vrd_inplane;
  double shear_u_perp;
  double shear_u_inplane;
};

// Eccentricity limit of one serviceability point.
struct Ecc_Limit_Result {
  char ecc_perp_remark[kResultRemarkSize];
  char ecc_inplane_remark[kResultRemarkSize];
  double ecc_n_k_inplane;
  double ecc_m_k_inplane;
  double ecc_n_k_perp;
  double ecc_m_k_perp;
  double ecc_e_inplane;
  double ecc_e_perp;
  double ecc_m_inplane_raw;
  double ecc_m_perp_raw;
  int ecc_inplane_corrected;
  int ecc_perp_corrected;
  double ecc_u_inplane;  // 3 e / l_w
  double ecc_u_perp;     // 3 e / d
};

// Edge strain of one serviceability point.
struct Edge_Strain_Result {
  char edge_inplane_remark[kResultRemarkSize];
  char edge_perp_remark[kResultRemarkSize];
  double edge_n_ed;
  double edge_m_ed_inplane;
  double edge_m_ed_perp;
  double edge_e_inplane;
  double edge_sigma_inplane;
  double edge_eps_d_inplane;
  double edge_eps_z_inplane;
  double edge_eps_r_inplane;
  double edge_e_perp;
  double edge_sigma_perp;
  double edge_eps_d_perp;
  double edge_eps_z_perp;
  double edge_eps_r_perp;
};

struct Wall_Results {
  int status_flags;
  int check_flags;
  Masonry_Material material;
  int support_used;
  double effective_height;
  double length_used;
  double area;  // cm²
  double buckling_length_ratio;
  double slenderness;
  double buckling_length;
  double bearing_area;  // cm²
  double creep_coefficient;
  double creep_slenderness_limit;
  double e_init;
  double u_max;
  double accidental_required_slenderness;

  Point_Result points[kWallResultsMaxPoints];
  Ecc_Limit_Result ecc_limit[kWallResultsMaxPoints];
  Edge_Strain_Result edge_strain[kWallResultsMaxPoints];

  // Partial-area pressure.
  char part_remark[kResultRemarkSize];
  double part_sigma_1d;
  double part_alpha;
  double part_sigma_rd;
  double part_u;

  // Basement wall.
  char basement_remark_inf[kResultRemarkSize];
  char basement_remark_sup[kResultRemarkSize];
  double basement_n_ed_inf;
  double basement_n_ed_sup;
  double basement_n_lim;
  double basement_n_rd;
  double basement_t_inf;
  double basement_u;
  double basement_e_inf;
  double basement_e_sup;
  double basement_two_way_factor;

  // Plate bending, tension and flexural tension.
  char plate_bending_remark[kResultRemarkSize];
  double plate_u_mz;
  double plate_m_bRd_horizontal;
  double plate_u_b_horizontal;
  double plate_u_mx;
  double plate_m_bRd_vertical;
  double plate_u_b_vertical;
  double plate_n_ed;
  double plate_m_ed;
  double plate_e;
  double plate_sigma_dd;
  double plate_f_x1d;
  double plate_f_x2d;
  double plate_n_zRd;
  double plate_m_zRd;
  double plate_m_xRd;
  double plate_u_n;
  double plate_u_n_mz;    // tension and moment m_z together (DIN), else 0
  int plate_point_index;  // governing ULS point, -1 when none

  // Wind minimum load.
  char wind_remark[kResultRemarkSize];
  double wind_bearing_depth;
  double wind_n_hm_ed;
  double wind_n_hm_rd;
  double wind_ratio;
};

// Zeroes every number, empties every remark and clears the material.
void Reset_Wall_Results(Wall_Results* results);
