// The edit state behind the option pages "Baustoff" and "Nachweis" and the
// two option sheets "MATERIAL" and "NACHWEISPARAMETER".
//
// The design options of the wall are never edited in place: a sheet loads
// the record into the one set of edit copies, the pages edit the copies
// (the material values are derived again after every change), and only OK
// stores them back. BREAK leaves the record as it was.
#pragma once

struct Masonry_Design_Options;

struct Options_Edit_State {
  // own fields
  int norm_id;           // 9 DIN 1053-100, 22 EN 1996 with national annex
  int element_type;      // 0 wall, 1 pillar
  int highlight_colour;  // headings and labels; black: boxes behind the headings
  int material_source;   // 0 typed masonry, 1 catalogue unit, 2 free parameters
  int mortar_type;       // 0 normal, 1 lightweight, 2 thin-bed
  int mortar_index;      // within the type's list
  int last_catalogue_index, last_safety_choice, last_norm_id;  // keys of the recomputation
  int wall_axis_checks;   // 1
  int member_page_width;  // 450
  double wall_length;     // m, 0 unknown: where a bearing plate may lie
  double wall_thickness;  // cm, 0 unknown

  // edit copies (integers)
  int checks_enabled, strength_class, mortar_group, masonry_unit_kind, masonry_unit_form,
      density_class, head_joints_unmortared, bonded_masonry;
  int catalogue_index;
  int masonry_unit_group_index;  // group - 1
  int safety_factor_choice;
  int buckling_as_factor, slab_full_bearing;
  int creep_considered;
  int shear_wall_under_wind;
  int ignore_fvk0_in_shear, element_masonry, gable_wall, without_partial_factors,
      oblique_bending, check_combined, node_moments, half_live_load_as_permanent,
      permanent_always_unfavourable, variable_always_unfavourable, centre_slab_bearing,
      no_vertical_slab_transfer, ignore_tensile_forces, hinged_slab_outside, keep_node_moments,
      foot_clamped;
  int wind_redistribution;
  int foot_eccentricity_given, head_load_share_given, pressure_factor_given,
      partial_slab_bearing_given, insulation_strip_given;
  int direction_perpendicular, direction_parallel;
  int check_compression, check_flexural_tension, check_shear, check_buckling,
      check_basement_wall, check_partial_area, check_wind_minimum_load,
      check_eccentricity_limit, check_edge_strain, check_accidental;
  int edge_strain_combination;

  // edit copies (reals)
  double gamma_m, zeta, k0, buckling_value, creep_value, limit_slenderness;
  double wind_top_percent, wind_bottom_percent;
  double foot_eccentricity, head_load_percent, pressure_factor, partial_slab_bearing,
      insulation_strip_eccentricity;
  double plate_edge_distance;          // m (the record holds cm)
  double plate_length, plate_width;    // mm (the record holds cm)
  double plate_eccentricity, overlap, masonry_unit_length, masonry_unit_width,
      masonry_unit_height, backfill_weight, fill_height, k_gh, wind_load, slab_bearing_depth;
  double f_k, e_modulus, f_bk, f_bz, f_vk0, f_xk1, f_xk2;
};

extern Options_Edit_State options_edit;

// Loads every edit copy from the record (a normalised copy of it: the record
// itself is not touched), then derives the material values.
void Load_Masonry_Options_Edits(const Masonry_Design_Options* record);
// Stores every edit copy into the record, then normalises the record.
void Store_Masonry_Options_Edits(Masonry_Design_Options* record);
// Derives the material values and safety factors from the edit copies;
// returns the safety-factor choice.
int Update_Masonry_Material_Edits(void);

// Why the edit copies cannot be stored into the record (an option the
// calculation and the model file would refuse, Masonry_Options_Invalid_Data
// with the wall's size), or null when they can; the record is not changed.
// The sheets keep OK from storing such options and show the reason.
const char* Masonry_Options_Edits_Refused(const Masonry_Design_Options* record);

void Set_Options_Highlight_Colour(int colour);
void Set_Options_Element_Type(int element_type);
// The wall's length [m] and thickness [cm], which a bearing plate must lie within.
void Set_Options_Wall_Size(double length, double thickness);
int Set_Wall_Axis_Checks(int flag);
int Set_Member_Page_Width(int width);  // kept only when above 450

// The two sheets over the slot that holds the wall's options: 1 after OK
// (the record holds the edits), 0 after BREAK (the record untouched).
int Edit_Material_Sheet(int norm_id, Masonry_Design_Options** slot);
int Edit_Check_Parameters_Sheet(int norm_id, Masonry_Design_Options** slot);

// Change callbacks of number fields (the double* is the field's value).
void Clamp_Min_One(double* value);
void Clamp_Min_Zeta(double* value);
void Clamp_Min_Zero(double* value);
void Clamp_K0(double* value);
void Clamp_Min_Ten(double* value);

// ---- shared by the pages
// The EN 1996 part of the active annex has German tables (variant not 0).
// Only asked under EN 1996; DIN answers 1.
int Options_Edit_Has_German_Annex(void);
// Page geometry: note column and its box start for a page width.
void Get_Options_Page_Columns(int page_width, int* note_x, int* box_x);
// The module's dialog colours, taken once.
int Options_Page_Colour(int which);
enum {
  OPTIONS_BLACK = 0, OPTIONS_BLUE, OPTIONS_DARK_GREY, OPTIONS_WHITE, OPTIONS_YELLOW,
  OPTIONS_NOTE_BOX, OPTIONS_HEADING_BOX, OPTIONS_SAFETY_BOX, OPTIONS_COLOUR_COUNT
};
