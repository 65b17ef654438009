// Masonry material of one calculation and its derived properties, by the
// tables of DIN 1053-100 or of DIN EN 1996-1-1 with the national annex.
//
// Rule sets, fixed by Set_Masonry_Norm:
//   DIN            masonry_annex_record is null
//   German annex   the record is set and its variant is nonzero
//   other annex    the record is set and its variant is 0
// German mode: the record is set and (variant nonzero or masonry_annex_forced).
//
// Stresses in MN/m², unit weights in kN/m³, loads in kN/m.
#pragma once
struct EC6_Parameters;

struct Masonry_Material {
  int free_parameters;        // 1: f_k, e_m, f_bk (and f_bt .. f_xk2) given by the caller
  int catalogue_unit;         // row of the masonry-unit catalogue within the kind; -1 none
  int sfk_index;              // strength class 0..11
  int mortar_group_index;     // mortar group 0..7
  int masonry_unit_kind;      // unit kind 0..4
  int masonry_unit_form;      // unit form 0..2
  int density_class_index;    // density class 0..13
  int bonded;                 // bonded masonry ("Verbandsmauerwerk")
  double gamma_m0;            // basic partial factor; below 0.001: by norm
  double zeta;                // reduction factor of the design strength; below 0.001: by norm
  double k0;                  // short-wall factor; below 0.001: by norm
  double creep_coefficient;   // final creep coefficient; below -0.001: by norm
  double creep_slenderness_limit;
  double f_k;
  double e_m;
  double f_bk;                // DIN: nominal unit strength; annex: normalised unit strength f_b
  double f_bt;                // unit tensile strength (DIN f_bz)
  double f_vk0;               // initial shear strength (DIN reduced, annex characteristic)
  double f_xk1;               // flexural strength, failure plane parallel to the bed joints
  double f_xk2;               // flexural strength, failure plane perpendicular to the bed joints
  char sfk_name[20];
  char mortar_group_name[20];
  char masonry_unit_kind_name[20];
  char masonry_unit_form_name[20];
  double gamma_m;             // k0 x gamma_m0
  double f_d;                 // zeta x f_k / gamma_m
};

// State of the masonry part of the library.
extern EC6_Parameters* masonry_annex_record;
extern int masonry_annex_forced;
extern int masonry_plain_notes;

enum {
  MASONRY_STRENGTH_CLASSES = 12,
  MASONRY_MORTAR_GROUPS = 8,
  MASONRY_UNIT_KINDS = 5,
  MASONRY_UNIT_FORMS = 3,
  MASONRY_DENSITY_CLASSES = 14,
};
enum { MORTAR_I = 0, MORTAR_II, MORTAR_IIA, MORTAR_III, MORTAR_IIIA, MORTAR_DM, MORTAR_LM21, MORTAR_LM36 };
enum { UNIT_CLAY = 0, UNIT_CALCIUM_SILICATE, UNIT_LIGHTWEIGHT_CONCRETE, UNIT_CONCRETE, UNIT_AERATED_CONCRETE };
enum { FORM_HOLLOW_BLOCK = 0, FORM_PERFORATED, FORM_SOLID };

// Norm ids announced by the module: 22 EN 1996 with national annex, 9 DIN 1053-100.
void Set_Masonry_Norm(int norm_id);
void Set_Masonry_Annex_Mode(int on);
void Set_Masonry_Plain_Notes(int on);
// 1 in German mode, 0 otherwise; 1 under the German annex (variant alone).
int Is_Masonry_German_Mode();
int Is_Masonry_German_Annex();

// Names of the enumerations ("???" outside the range); the unit-kind names
// come from the masonry-unit catalogue (Get_Masonry_Unit_Kind_Name).
const char* Get_Strength_Class_Name(int sfk_index);
const char* Get_Mortar_Group_Name(int mortar_index);
const char* Get_Masonry_Unit_Form_Name(int unit_form);
const char* Get_Density_Class_Name(int density_index);
// Annex f_b of a strength class, f_m of a mortar group (0 outside the range).
double Get_Annex_Unit_Strength(int sfk_index);
double Get_Mortar_Strength(int mortar_index);

// Record.
Masonry_Material* Clear_Masonry_Material(Masonry_Material* material);
int Reset_Masonry_Material(Masonry_Material* material);
// 1 when the record cannot be completed: an index out of range, a given value
// that is not a finite number, or free parameters without f_k, E or f_bk.
int Check_Masonry_Material_Indices(const Masonry_Material* material);
// Derives every value; 0 ok, 1 invalid, no strength or a value that is not
// finite.
int Complete_Masonry_Material(Masonry_Material* material);

// Single values.
double Get_Unit_Compressive_Strength(int sfk_index);
double Get_Initial_Shear_Strength(int mortar_index);
double Get_Unit_Tensile_Strength(int unit_form, double f_bk, int unit_kind);
double Get_Masonry_Elastic_Modulus(double f_k, int unit_kind);
double Get_Flexural_Strength_Parallel(int unit_kind, int mortar_index);
double Get_Flexural_Strength_Perpendicular(int unit_kind, int mortar_index);
// Final creep coefficient; *limit (may be null) gets the creep slenderness limit.
double Get_Masonry_Creep_Coefficient(int unit_kind, int mortar_index, double* limit);
double Get_Short_Wall_Factor(double area_m2);
// Design situation 0 persistent and transient, 1 accidental, 2 seismic,
// 3 and above user-defined (current), negative serviceability.
double Get_Masonry_Safety_Factor(int situation, double current);
double Get_Masonry_Reduction_Factor(int situation, double current);
double Get_Masonry_Unit_Weight(int density_index, int mortar_index);
double Get_Masonry_Kind_Factor(int unit_kind);
double Get_Basement_Wall_Min_Load(double thickness_mm, double fill_height_m);
// gamma_M = k0 x gamma_M0 and f_d = zeta x f_k / gamma_M (0 for gamma_M not
// above 0).
double Get_Masonry_Partial_Factor(double k0, double gamma_m0);
double Get_Masonry_Design_Strength(double zeta, double f_k, double gamma_m);

// Approved clay units (catalogue rows with the approval flag, kind 0): f_k of
// the unit for the strength classes "4" to "12"; 0 for other classes, rows
// that are not approved and classes the approval does not give.
double Get_Approved_Unit_Strength(int catalogue_row, int sfk_index);
// Strength class the material page sets when an approved clay unit is
// picked: "6" for Plan-T to T16, "8" for the others.
int Get_Approved_Unit_Default_Class(int catalogue_row);
