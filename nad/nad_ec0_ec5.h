// EN 1990 (load factors) and EN 1995 (timber) parts of a national-annex set:
// records, defaults, the "#EC0" and "#EC5" blocks with their version
// ladders, comparisons and copies. Field names and order are those the
// edit pages and print-outs bind.
#pragma once
#include <cstdio>

constexpr int EC0_RECORD_VERSION = 5;
constexpr int EC5_BLOCK_VERSION = 17;

// Design situations of the gamma arrays: 0 persistent and transient,
// 1 accidental, 2 seismic, 3 serviceability and fatigue.
struct EC0_Parameters {
  int version;  // record version last read (0 after defaults; written as 5)
  // [situation][action][sup, inf]; actions: permanent, variable, fluid
  // pressure/machinery, restraint, prestress, accidental, earthquake
  double building_gamma[4][7][2];
  // [category][psi0, psi1, psi2, psi2E]; categories A/B, C/D, E, F, G, H,
  // snow up to 1000 m, snow above 1000 m, wind, temperature, settlement, other
  double building_psi[12][4];
  // [situation][action][sup, inf]; actions: permanent, prestress linear,
  // non-linear, local, settlement linear, non-linear, road traffic,
  // pedestrian traffic, rail groups 11 to 31, rail groups 16, 17, SW/2,
  // variable, (12), temperature, (14), (15)
  double bridge_gamma[4][15][2];
  double road_psi[14][3];       // [row][psi0, psi1, psi2]
  double footbridge_psi[7][3];  // gr1, Q_fwk, gr2, F_wk, T_k, Q_Sn,k, Q_c
  // A negative psi1 marks the rows whose psi1 is the track factor a.
  double rail_psi[31][3];
  double rail_factor_a[3];  // 1, 2, 3 or more loaded tracks
};

struct EC5_Parameters {
  int variant;
  int version;        // block version last read (17 after defaults)
  int use_table_na1;  // 2.3.1.2(2)P: load-duration classes by table NA.1
  int use_na11;       // NA.11: nailed timber joints with penetration over 4 d
  double gamma_m_lvl;  // "LVL, Sperrholz, OSB"
  double gamma_m_particleboard, gamma_m_hard_fibreboard, gamma_m_medium_fibreboard,
      gamma_m_mdf, gamma_m_soft_fibreboard, gamma_m_connections;
  double gamma_m_punched_plates;
  double gamma_m_steel;  // steel in connections
  double gamma_m_plasterboard;
  int use_table_na4, use_table_na15, threaded_rods_na, ltb_na, simplified_fastener_method;
  int na1_index_b;  // modification factors by table NA.1 index (b)
  int fire_switch;  // written and read with gamma_m_fire; not interpreted
  double gamma_m_solid, gamma_m_glulam;  // persistent and transient
  double gamma_m_accidental, gamma_m_fire;
  // [load-duration class: permanent .. very short][service class 1..3]
  double k_mod[5][3];
  double k_def[3];  // by service class
  // l/value: [w_inst, w_fin, w_net,fin][normal, cantilever]
  double deflection_limit[3][2];
  // 1: k_cr 0.67 for solid timber and glulam, 1.0 otherwise; other: German rule
  int kcr_choice;
  // 1: w_inst from the characteristic combination; other: quasi-permanent
  int sls_combination;
  double k_cr_solid, k_cr_other;
  int na20_reduction, na21_increase, na816_tension, na86_bore;
  double k_shape_factor, k_shape_max;  // torsion: 1 + factor h/b, at most max
  double ltb_factor_glulam;            // lateral-torsional buckling, glulam only
  double gamma_m_clt;
};

// Zeroes the record (version 0), then the defaults.
void Set_EC0_Defaults(EC0_Parameters* p);
// Result of the last write; negative after an error.
int Write_EC0_Parameters(std::FILE* f, const EC0_Parameters* p);
// Reads over the caller's values (no defaults are set). new_format 0: a
// record of the legacy store, found behind its line " Lastfaktoren" (a
// number behind it is the legacy level: 0 reads only the persistent
// building factors). 1 when read whole, 0 otherwise.
int Read_EC0_Parameters(std::FILE* f, EC0_Parameters* p, int new_format);
// 1 when any factor differs by more than 0.0001 (the version is not compared).
int Compare_EC0_Parameters(const EC0_Parameters* a, const EC0_Parameters* b);
// Every factor, not the version.
void Copy_EC0_Parameters(EC0_Parameters* dst, const EC0_Parameters* src);

void Set_EC5_Defaults(EC5_Parameters* p);
void Set_EC5_Variant(EC5_Parameters* p, int variant);
// Result of the last write (0 for a null stream); stops at the first failure.
int Write_EC5_Parameters(std::FILE* f, const EC5_Parameters* p);
// Reads over the defaults (fields younger than the block keep the values of
// the sets written before them). new_format 0: a legacy record, found
// behind its line " EC5 Parameter". 1 when read whole, 0 otherwise.
int Read_EC5_Parameters(std::FILE* f, EC5_Parameters* p, int new_format);
// 0 when either version is 9 or below; else 1 when any field differs
// (exactly), version, fire_switch and gamma_m_fire aside.
int Compare_EC5_Parameters(const EC5_Parameters* a, const EC5_Parameters* b);
// Every field but the version.
void Copy_EC5_Parameters(EC5_Parameters* dst, const EC5_Parameters* src);
