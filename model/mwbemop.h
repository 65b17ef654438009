// Design options of a masonry wall: the record, its defaults, its
// normalisation for the norm and the running application, and its text block
// inside the wall-model file.
#pragma once
#include <cstdio>

// 44 integers followed by 33 reals, in this order (other units rely on it).
struct Masonry_Design_Options {
  // integers
  int checks_enabled;                  // 1
  int strength_class;                  // 7: index into "2" .. "60" (12 classes)
  int mortar_group;                    // 5: I, II, IIa, III, IIIa, DM, LM21, LM36
  int masonry_unit_kind;               // 1: 0..4, see unit_catalogue.h
  int masonry_unit_form;               // 1: 0 hollow block, 1 perforated, 2 solid
  int density_class;                   // 4: index into "0.4" .. "2.4" (14 classes)
  int head_joints_unmortared;          // 0
  int bonded_masonry;                  // 0
  int catalogue_unit;                  // -1: row of the catalogue for the kind; -1 none
  int free_parameters;                 // 0: 1 = strengths are the free values f_k .. f_xk2
  int without_partial_factors;         // 0 (always 0 after normalising)
  int ignore_fvk0_in_shear;            // 0
  int edge_strain_combination;         // 0 rare, 1 frequent
  int safety_factor_choice;            // 0 persistent, 1 accidental, 2 seismic, 3 user
  int slab_full_bearing;               // 1
  int oblique_bending;                 // 1
  int check_combined;                  // 0
  int node_moments;                    // 0 more exact, 1 simplified (5 % rule)
  int half_live_load_as_permanent;     // 0
  int check_compression;               // 1
  int check_flexural_tension;          // 0
  int check_shear;                     // 1
  int check_buckling;                  // 1
  int check_basement_wall;             // 0
  int check_partial_area;              // 0
  int check_wind_minimum_load;         // 0
  int check_eccentricity_limit;        // 1
  int check_edge_strain;               // 0
  int check_accidental;                // 0
  int buckling_as_factor;              // 0: buckling_value is 0 a multiple, 1 a factor
  int permanent_always_unfavourable;   // 0
  int variable_always_unfavourable;    // 0
  int centre_slab_bearing;             // 0 no, 1 top and bottom, 2 top, 3 bottom
  int wind_restraint_top;              // 0 [%]
  int wind_restraint_bottom;           // 0 [%]
  int no_vertical_slab_transfer;       // 0
  int ignore_tensile_forces;           // 0
  int hinged_slab_outside;             // 0 no, 1 left and right, 2 left, 3 right
  int masonry_unit_group;              // 1: 1..4 (EN 1996)
  int element_masonry;                 // 0
  int gable_wall;                      // 0
  int keep_node_moments;               // 0
  int calculation_direction;           // 0 both, 1 perpendicular only, 2 parallel only
  int foot_clamped;                    // 0 (always 0 after normalising)
  // reals
  double k0;                           // 1.25; below 0.001 by the norm
  double gamma_m;                      // 1.5
  double zeta;                         // 0.85
  double creep_coefficient;            // -1; below 0.001 no creep
  double buckling_value;               // 0; below 0.001 by the rules
  double pressure_factor;              // 0; below 0.001 by the norm
  double shear_wall_under_wind;        // 0; -1 shear wall under wind
  double shear_distribution_factor;    // -1: by the norm (1.5)
  double plate_edge_distance;          // 0 [cm]
  double plate_length;                 // 0 [cm]
  double plate_width;                  // 0 [cm]
  double plate_eccentricity;           // 0 [cm]
  double overlap;                      // 100 [mm]
  double masonry_unit_length;          // 498 [mm]
  double masonry_unit_width;           // 240 [mm]
  double masonry_unit_height;          // 248 [mm]
  double f_k;                          // 0 [MN/m²]
  double e_modulus;                    // 0 [MN/m²]
  double f_bk;                         // 0 [MN/m²]
  double f_bz;                         // 0 [MN/m²]
  double f_vk0;                        // 0 [MN/m²]
  double f_xk1;                        // 0 [MN/m²]
  double f_xk2;                        // 0 [MN/m²]
  double backfill_weight;              // 19
  double fill_height;                  // 0 [m]
  double foot_eccentricity;            // 0 [cm]
  double head_load_share_at_foot;      // 0 (0..1)
  double limit_slenderness;            // 0; below 0.001 from the material
  double k_gh;                         // 0.39
  double slab_bearing_depth;           // 0 [cm]
  double wind_load;                    // 0 [kN/m²]
  double partial_slab_bearing;         // 0 [cm]
  double insulation_strip_eccentricity;  // 0 [cm]
};

enum {
  MASONRY_OPTIONS_INT_COUNT = 44,
  MASONRY_OPTIONS_REAL_COUNT = 33,
  MASONRY_OPTIONS_BLOCK_VERSION = 27,  // version written; the reader takes 27 and older
};

// Norm id for which the options are normalised and edited: 9 DIN 1053-100,
// 22 EN 1996 with national annex; 0 until set.
extern int options_norm_id;
void Set_Options_Norm_Id(int norm_id);
int Get_Options_Norm_Id(void);

// Forces the fields that the norm id and the running application
// (CurOb_Application_Number) fix. Null does nothing.
void Normalize_Masonry_Options(Masonry_Design_Options* options);

// Every field 0; returns the record (null stays null).
Masonry_Design_Options* Clear_Masonry_Options(Masonry_Design_Options* options);

// Builds the defaults record on first use (normalised once with the norm id
// and application of that moment, never rebuilt) and copies it into the
// record; with null it only builds the defaults.
void Set_Masonry_Options_Defaults(Masonry_Design_Options* options);

// New heap record with the defaults; null without memory (no message).
Masonry_Design_Options* Create_Masonry_Options(void);
void Free_Masonry_Options(Masonry_Design_Options* options);

// Copies all 77 fields; nothing happens when either is null.
void Copy_Masonry_Options(const Masonry_Design_Options* from, Masonry_Design_Options* to);

// Null source: frees the target and returns null. Null target: creates one
// (null without memory). Then copies the source into the target and returns it.
Masonry_Design_Options* Duplicate_Masonry_Options(const Masonry_Design_Options* source,
                                                  Masonry_Design_Options* target);

// Normalises the record (so writing changes it), then writes the block of the
// current version with the lead value first. Null writes nothing.
void Write_Masonry_Options(Masonry_Design_Options* options, int lead_value, std::FILE* file);

// Reads a block of version 27 or older into a record made with the defaults,
// normalises it and hands back the lead value (lead_value may be null).
// Returns null, with nothing handed back, when a value is missing or
// malformed, the version is above 27, a table index is out of range, or there
// is no memory; Masonry_Options_Read_Failure then says which.
Masonry_Design_Options* Read_Masonry_Options(int* lead_value, std::FILE* file);

// Why the last Read_Masonry_Options gave null: the value that is missing or
// not readable, the unknown version or the index out of its table (cp850
// text); empty after a success.
const char* Masonry_Options_Read_Failure(void);
// Its kind, as the wall-model reader counts it: 1 a read error (a value
// missing or not readable: the block is damaged), 2 invalid data (the block
// reads but holds an unknown version or an index outside its table); 0 after
// a success.
int Masonry_Options_Read_Failure_Kind(void);

// Why the calculation cannot take the options (cp850 text naming the value),
// or null when it can: a real that is not a finite number, or one outside
// what the option sheets let through (lengths and strengths not negative,
// k0 0 or 1 to 1.25, a user's gamma_M from 1 and zeta above 0 up to 1, the
// creep coefficient -1 or from 0, the limit slenderness 0 or from 10, the
// pressure factor 0 or 1 to 1.5, the overlap not above the unit length).
// On a wall (element type 0; a pillar has no partial-area check) with its
// length [m] and thickness [cm] above 0, the bearing plate of a
// partial-area check that is switched on must lie within the wall. The
// text lives until the next call. The option sheets may call it as the
// wall-model reader and the calculation do.
const char* Masonry_Options_Invalid_Data(const Masonry_Design_Options* options, int element_type,
                                         double wall_length, double wall_thickness);

// Formats a reason of invalid data into the one text that
// Masonry_Options_Invalid_Data and the wall-model validation hand out; it
// lives until the next reason.
const char* Format_Invalid_Data(const char* format, ...) __attribute__((format(printf, 1, 2)));
