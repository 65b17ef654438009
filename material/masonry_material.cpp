#include "material/masonry_material.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "material/ctools.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

EC6_Parameters* masonry_annex_record = nullptr;
int masonry_annex_forced = 0;
int masonry_plain_notes = 0;

namespace {

bool In_Range(int index, int count) { return static_cast<unsigned>(index) < static_cast<unsigned>(count); }

// Strength classes ("SFK"): DIN 1053-100 nominal unit strength and the
// normalised unit strength f_b of DIN EN 1996-1-1/NA.
struct Strength_Class {
  const char* name;
  double nominal, annex;
};
constexpr Strength_Class kStrengthClasses[MASONRY_STRENGTH_CLASSES] = {
    {"2", 2.0, 2.5},    {"4", 4.0, 5.0},    {"6", 6.0, 7.5},    {"8", 8.0, 10.0},
    {"10", 10.0, 12.5}, {"12", 12.0, 15.0}, {"16", 16.0, 20.0}, {"20", 20.0, 25.0},
    {"28", 28.0, 35.0}, {"36", 36.0, 45.0}, {"48", 48.0, 60.0}, {"60", 60.0, 75.0},
};

// Mortar groups: f_m and the initial shear strength f_vk0 (DIN 1053-100
// reduced value; EN 1996-1-1, 3.6.2, with the values of the German annex).
struct Mortar_Group {
  const char* name;
  double f_m, f_vk0_din, f_vk0_annex;
};
constexpr Mortar_Group kMortarGroups[MASONRY_MORTAR_GROUPS] = {
    {"I", 0.0, 0.02, 0.0},     {"II", 2.5, 0.08, 0.08},  {"IIa", 5.0, 0.18, 0.18},
    {"III", 10.0, 0.22, 0.22}, {"IIIa", 20.0, 0.26, 0.26}, {"DM", 10.0, 0.22, 0.22},
    {"LM21", 5.0, 0.18, 0.18}, {"LM36", 5.0, 0.18, 0.18},
};

// Unit kinds (clay, calcium silicate, lightweight concrete, concrete,
// aerated concrete): K_E of E_M = K_E f_k, final creep coefficient, creep
// slenderness limit of the German annex and the kind factor.
struct Unit_Kind {
  double k_e_din, k_e_annex, phi_din, phi_annex, creep_limit_german, kind_factor;
};
constexpr Unit_Kind kUnitKinds[MASONRY_UNIT_KINDS] = {
    {1100, 1100, 1.0, 1.0, 15, 0.1},
    {950, 950, 1.5, 1.5, 12, 0.1},
    {1600, 950, 2.0, 2.0, 10, 0.2},
    {2400, 2400, 1.0, 1.0, 15, 0.2},
    {800, 550, 1.5, 0.5, 20, 0.25},
};

// Unit forms: factor of the unit tensile strength f_bt = factor x f_bk.
struct Unit_Form {
  const char* name;
  double f_bt_din, f_bt_annex;
};
constexpr Unit_Form kUnitForms[MASONRY_UNIT_FORMS] = {
    {"Hohlblockstein", 0.025, 0.020},
    {"Hochlochstein", 0.033, 0.026},
    {"Vollstein", 0.04, 0.032},
};

struct Density_Class {
  const char* name;
  double unit_weight;
};
constexpr Density_Class kDensityClasses[MASONRY_DENSITY_CLASSES] = {
    {"0.4", 6},  {"0.5", 7},  {"0.6", 8},  {"0.7", 9},  {"0.8", 10}, {"0.9", 11}, {"1.0", 12},
    {"1.2", 14}, {"1.4", 16}, {"1.6", 16}, {"1.8", 18}, {"2.0", 20}, {"2.2", 22}, {"2.4", 24},
};

// EN 1996-1-1, 3.6.3, flexural strengths f_xk1 and f_xk2 of an annex without
// German tables, by unit kind and mortar group.
constexpr double kFlexuralParallel[MASONRY_UNIT_KINDS][MASONRY_MORTAR_GROUPS] = {
    {0.1, 0.1, 0.1, 0.1, 0.1, 0.15, 0.1, 0.1},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.1, 0.1},
};
constexpr double kFlexuralPerpendicular[MASONRY_UNIT_KINDS][MASONRY_MORTAR_GROUPS] = {
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.15, 0.1, 0.1},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0.15},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.1, 0.15},
};

// Design situations: persistent and transient, accidental, seismic.
constexpr double kDinGammaM[3] = {1.5, 1.3, 1.2};
constexpr double kZeta[3] = {0.85, 1.0, 1.0};

// Basement walls without calculation: minimum vertical load N0 [kN/m] by
// wall thickness and fill height.
constexpr double kBasementThickness[4] = {240, 300, 365, 490};
constexpr double kBasementHeight[4] = {1.0, 1.5, 2.0, 2.5};
constexpr double kBasementLoad[4][4] = {
    {6, 20, 45, 75}, {3, 15, 30, 50}, {0, 10, 25, 40}, {0, 5, 15, 30}};

// f_k of the approved clay units for the classes "4" to "12" (indices 1..5),
// by the unit's position among the catalogue's approved rows.
constexpr double kApprovedUnitStrength[9][5] = {
    {2.3, 3.1, 3.7, 4.2, 4.7}, {1.3, 1.8, 0, 0, 0},       {0, 1.4, 1.8, 2.2, 2.6},
    {1.0, 1.8, 2.1, 2.6, 3.1}, {1.8, 2.6, 3.1, 3.4, 3.9}, {1.8, 2.6, 3.1, 3.4, 3.9},
    {0, 2.6, 3.1, 3.6, 0},     {0, 2.6, 3.1, 3.6, 0},     {0, 0, 3.7, 4.2, 0},
};

// Approved units that start at class "6" when picked; the others at "8".
constexpr const char* kApprovedUnitsFromClass6[] = {"Plan-T", "T8/T9", "T10", "T12", "T14", "T16"};

bool Is_Other_Annex() { return masonry_annex_record && masonry_annex_record->variant == 0; }

// Calculated tensile strength of aerated-concrete units (DIN EN 1996-1-1/NA).
double Aerated_Concrete_Tensile_Strength(double f_bk) {
  return 0.0656 * f_bk / (std::sqrt(0.04 * f_bk) + 0.7);
}

void Copy_Name(char (&field)[20], const char* name) { std::snprintf(field, sizeof field, "%s", name); }

}  // namespace

void Set_Masonry_Norm(int norm_id) {
  masonry_annex_record = (norm_id == 22) ? Get_NAD_EC6_Parameters() : nullptr;
}

void Set_Masonry_Annex_Mode(int on) {
  masonry_annex_forced = (!masonry_annex_record || masonry_annex_record->variant != 0) ? 1 : on;
}

void Set_Masonry_Plain_Notes(int on) { masonry_plain_notes = on; }

int Is_Masonry_German_Mode() {
  return masonry_annex_record && (masonry_annex_record->variant != 0 || masonry_annex_forced) ? 1 : 0;
}

int Is_Masonry_German_Annex() { return masonry_annex_record && masonry_annex_record->variant != 0 ? 1 : 0; }

const char* Get_Strength_Class_Name(int s) {
  return In_Range(s, MASONRY_STRENGTH_CLASSES) ? kStrengthClasses[s].name : "???";
}
const char* Get_Mortar_Group_Name(int m) {
  return In_Range(m, MASONRY_MORTAR_GROUPS) ? kMortarGroups[m].name : "???";
}
const char* Get_Masonry_Unit_Form_Name(int f) {
  return In_Range(f, MASONRY_UNIT_FORMS) ? kUnitForms[f].name : "???";
}
const char* Get_Density_Class_Name(int d) {
  return In_Range(d, MASONRY_DENSITY_CLASSES) ? kDensityClasses[d].name : "???";
}
double Get_Annex_Unit_Strength(int s) {
  return In_Range(s, MASONRY_STRENGTH_CLASSES) ? kStrengthClasses[s].annex : 0.0;
}
double Get_Mortar_Strength(int m) { return In_Range(m, MASONRY_MORTAR_GROUPS) ? kMortarGroups[m].f_m : 0.0; }

Masonry_Material* Clear_Masonry_Material(Masonry_Material* material) {
  if (!material) return material;
  std::memset(material, 0, sizeof *material);
  material->catalogue_unit = -1;
  return material;
}

int Reset_Masonry_Material(Masonry_Material* material) {
  if (!material) return 1;
  Clear_Masonry_Material(material);
  return 0;
}

namespace {

bool All_Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The values a caller gives (from a model file among others): one that is not
// a finite number passes every range test and gives infinite resistances.
bool Given_Values_Finite(const Masonry_Material* m) {
  if (!All_Finite({m->gamma_m0, m->zeta, m->k0, m->creep_coefficient, m->creep_slenderness_limit}))
    return false;
  return !m->free_parameters ||
         All_Finite({m->f_k, m->e_m, m->f_bk, m->f_bt, m->f_vk0, m->f_xk1, m->f_xk2});
}

}  // namespace

int Check_Masonry_Material_Indices(const Masonry_Material* m) {
  if (!m || !Given_Values_Finite(m)) return 1;
  if (m->free_parameters) return (m->f_k < 0.001 || m->e_m < 0.001 || m->f_bk < 0.001) ? 1 : 0;
  return (!In_Range(m->sfk_index, MASONRY_STRENGTH_CLASSES) ||
          !In_Range(m->mortar_group_index, MASONRY_MORTAR_GROUPS) ||
          !In_Range(m->masonry_unit_kind, MASONRY_UNIT_KINDS) ||
          !In_Range(m->masonry_unit_form, MASONRY_UNIT_FORMS) ||
          !In_Range(m->density_class_index, MASONRY_DENSITY_CLASSES))
             ? 1
             : 0;
}

int Complete_Masonry_Material(Masonry_Material* m) {
  if (!m || Check_Masonry_Material_Indices(m)) return 1;
  if (m->free_parameters) {
    for (char* name : {m->sfk_name, m->mortar_group_name, m->masonry_unit_kind_name,
                       m->masonry_unit_form_name})
      std::snprintf(name, 20, "---");
    // A coefficient the user gave, or 0 (creep not considered), is kept.
    if (m->creep_coefficient < -0.001) {
      m->creep_coefficient = 1.5;
      m->creep_slenderness_limit = masonry_annex_record ? 15.0 : 10.0;
    }
  } else {
    Copy_Name(m->sfk_name, Get_Strength_Class_Name(m->sfk_index));
    Copy_Name(m->mortar_group_name, Get_Mortar_Group_Name(m->mortar_group_index));
    Copy_Name(m->masonry_unit_kind_name, Get_Masonry_Unit_Kind_Name(m->masonry_unit_kind));
    Copy_Name(m->masonry_unit_form_name, Get_Masonry_Unit_Form_Name(m->masonry_unit_form));
    m->f_k = Compute_Masonry_Compressive_Strength(m->sfk_index, m->mortar_group_index,
                                                  m->masonry_unit_kind, m->masonry_unit_form,
                                                  m->catalogue_unit, 0, m->bonded, nullptr, nullptr);
    m->e_m = Get_Masonry_Elastic_Modulus(m->f_k, m->masonry_unit_kind);
    m->f_bk = Get_Unit_Compressive_Strength(m->sfk_index);
    m->f_bt = Get_Unit_Tensile_Strength(m->masonry_unit_form, m->f_bk, m->masonry_unit_kind);
    m->f_vk0 = Get_Initial_Shear_Strength(m->mortar_group_index);
    m->f_xk1 = Get_Flexural_Strength_Parallel(m->masonry_unit_kind, m->mortar_group_index);
    m->f_xk2 = Get_Flexural_Strength_Perpendicular(m->masonry_unit_kind, m->mortar_group_index);
    if (m->creep_coefficient < -0.001)
      m->creep_coefficient =
          Get_Masonry_Creep_Coefficient(m->masonry_unit_kind, m->mortar_group_index,
                                        &m->creep_slenderness_limit);
  }
  // A creep coefficient given without a limit: the slenderness up to which
  // creep may be neglected by the norm (DIN 1053-100 9.9.1.3: 10; EN 1996-1-1
  // 6.1.2.2(2): 15, by unit kind under the German annex), never 0.
  if (m->creep_coefficient > 0.001 && m->creep_slenderness_limit < 0.001) {
    if (m->free_parameters)
      m->creep_slenderness_limit = masonry_annex_record ? 15.0 : 10.0;
    else
      Get_Masonry_Creep_Coefficient(m->masonry_unit_kind, m->mortar_group_index,
                                    &m->creep_slenderness_limit);
  }
  if (m->k0 < 0.001) m->k0 = masonry_annex_record ? 1.0 : 1.25;
  if (m->gamma_m0 < 0.001) m->gamma_m0 = masonry_annex_record ? masonry_annex_record->gamma_m_persistent : 1.5;
  if (m->zeta < 0.001) m->zeta = Is_Other_Annex() ? 1.0 : 0.85;
  m->gamma_m = Get_Masonry_Partial_Factor(m->k0, m->gamma_m0);
  m->f_d = Get_Masonry_Design_Strength(m->zeta, m->f_k, m->gamma_m);
  if (m->f_k == 0.0) return 1;
  // Finite inputs can still overflow (a huge f_k over a tiny gamma_M).
  if (!All_Finite({m->e_m, m->gamma_m, m->f_d})) return 1;
  // Without German tables the annex gives no modulus: such a material needs
  // free parameters, else the checks would divide by zero.
  if (!m->free_parameters && masonry_annex_record && !Is_Masonry_German_Mode() &&
      (m->e_m < 0.001 || m->f_k < 0.001))
    return 1;
  return 0;
}

// DIN 1053-100 nominal unit strength; DIN EN 1996-1-1/NA normalised f_b.
double Get_Unit_Compressive_Strength(int sfk_index) {
  if (!In_Range(sfk_index, MASONRY_STRENGTH_CLASSES)) return 0.0;
  if (!masonry_annex_record) return kStrengthClasses[sfk_index].nominal;
  return Is_Masonry_German_Mode() ? kStrengthClasses[sfk_index].annex : 0.0;
}

double Get_Initial_Shear_Strength(int mortar_index) {
  if (!In_Range(mortar_index, MASONRY_MORTAR_GROUPS)) return 0.0;
  if (!masonry_annex_record) return kMortarGroups[mortar_index].f_vk0_din;
  return Is_Masonry_German_Mode() ? kMortarGroups[mortar_index].f_vk0_annex : 0.0;
}

// DIN 1053-100 f_bz and DIN EN 1996-1-1/NA f_bt,cal as a share of the unit
// strength by unit form.
double Get_Unit_Tensile_Strength(int unit_form, double f_bk, int unit_kind) {
  if (!In_Range(unit_form, MASONRY_UNIT_FORMS)) return 0.0;
  if (!masonry_annex_record) return f_bk * kUnitForms[unit_form].f_bt_din;
  if (!Is_Masonry_German_Mode()) return 0.0;
  if (unit_kind == UNIT_AERATED_CONCRETE) return Aerated_Concrete_Tensile_Strength(f_bk);
  return f_bk * kUnitForms[unit_form].f_bt_annex;
}

// E_M = K_E f_k (EN 1996-1-1, 3.7.2; K_E of DIN 1053-100 or the German annex).
double Get_Masonry_Elastic_Modulus(double f_k, int unit_kind) {
  if (!In_Range(unit_kind, MASONRY_UNIT_KINDS)) return 0.0;
  if (!masonry_annex_record) return kUnitKinds[unit_kind].k_e_din * f_k;
  return Is_Masonry_German_Mode() ? kUnitKinds[unit_kind].k_e_annex * f_k : 0.0;
}

double Get_Flexural_Strength_Parallel(int unit_kind, int mortar_index) {
  if (!Is_Other_Annex() || !In_Range(unit_kind, MASONRY_UNIT_KINDS) ||
      !In_Range(mortar_index, MASONRY_MORTAR_GROUPS))
    return 0.0;
  return kFlexuralParallel[unit_kind][mortar_index];
}

double Get_Flexural_Strength_Perpendicular(int unit_kind, int mortar_index) {
  if (!Is_Other_Annex() || !In_Range(unit_kind, MASONRY_UNIT_KINDS) ||
      !In_Range(mortar_index, MASONRY_MORTAR_GROUPS))
    return 0.0;
  return kFlexuralPerpendicular[unit_kind][mortar_index];
}

// Final creep coefficient (EN 1996-1-1, 3.7.4) and the slenderness up to
// which creep may be neglected.
double Get_Masonry_Creep_Coefficient(int unit_kind, int mortar_index, double* limit) {
  double phi = 0.0, lim = 0.0;
  if (In_Range(unit_kind, MASONRY_UNIT_KINDS)) {
    const Unit_Kind& k = kUnitKinds[unit_kind];
    if (!masonry_annex_record) {
      phi = k.phi_din, lim = 10.0;
    } else if (masonry_annex_record->variant != 0) {
      phi = k.phi_annex, lim = k.creep_limit_german;
      if (unit_kind == UNIT_CLAY && (mortar_index == MORTAR_LM21 || mortar_index == MORTAR_LM36))
        phi = 2.0, lim = 10.0;  // clay units in lightweight mortar
    } else {
      phi = k.phi_annex, lim = 15.0;
    }
  }
  if (limit) *limit = lim;
  return phi;
}

// Short-wall factor: DIN 1053-100 1.25; annex 1 / (3 A + 0.7), at least 1.
double Get_Short_Wall_Factor(double area_m2) {
  if (!masonry_annex_record) return 1.25;
  if (area_m2 > 0.001) return std::fmax(1.0 / (3.0 * area_m2 + 0.7), 1.0);
  return 1.0;
}

// Partial factor gamma_M: DIN 1053-100 or the EC6 part of the active annex.
double Get_Masonry_Safety_Factor(int situation, double current) {
  if (situation < 0) return masonry_annex_record ? masonry_annex_record->gamma_m_sls : 1.0;
  if (situation > 2) return current;
  if (!masonry_annex_record) return kDinGammaM[situation];
  const double annex[3] = {masonry_annex_record->gamma_m_persistent,
                           masonry_annex_record->gamma_m_accidental,
                           masonry_annex_record->gamma_m_seismic};
  return annex[situation];
}

double Get_Masonry_Partial_Factor(double k0, double gamma_m0) { return k0 * gamma_m0; }

double Get_Masonry_Design_Strength(double zeta, double f_k, double gamma_m) {
  return gamma_m > 0.0 ? zeta * f_k / gamma_m : 0.0;
}

// Reduction factor zeta of the design strength for long-term loading (DIN
// 1053-100; DIN EN 1996-1-1/NA): 0.85 for persistent and transient situations.
double Get_Masonry_Reduction_Factor(int situation, double current) {
  if (!In_Range(situation, 3)) return current;
  return Is_Other_Annex() ? 1.0 : kZeta[situation];
}

// Unit weight of the masonry; thin-bed and lightweight mortar take 1 kN/m³
// off for densities up to 1.4.
double Get_Masonry_Unit_Weight(int density_index, int mortar_index) {
  if (!In_Range(density_index, MASONRY_DENSITY_CLASSES)) return 0.0;
  double w = kDensityClasses[density_index].unit_weight;
  if (mortar_index >= MORTAR_DM && density_index <= 8) w -= 1.0;
  return w;
}

double Get_Masonry_Kind_Factor(int unit_kind) {
  return In_Range(unit_kind, MASONRY_UNIT_KINDS) ? kUnitKinds[unit_kind].kind_factor : 0.0;
}

double Get_Approved_Unit_Strength(int catalogue_row, int sfk_index) {
  if (catalogue_row < 0 || sfk_index < 1 || sfk_index > 5) return 0.0;
  // Table row: the unit's position among the approved clay rows.
  int position = 0;
  for (int i = 0; i <= catalogue_row; ++i) {
    const Masonry_Unit_Row* unit = Find_Masonry_Unit(UNIT_CLAY, i);
    if (!unit) return 0.0;
    const bool approved = unit->approved != 0;
    if (i == catalogue_row && !approved) return 0.0;
    if (approved) ++position;
  }
  if (position < 1 || position > 9) return 0.0;
  return kApprovedUnitStrength[position - 1][sfk_index - 1];
}

int Get_Approved_Unit_Default_Class(int catalogue_row) {
  const Masonry_Unit_Row* unit = Find_Masonry_Unit(UNIT_CLAY, catalogue_row);
  if (unit)
    for (const char* abbreviation : kApprovedUnitsFromClass6)
      if (std::strcmp(unit->abbreviation, abbreviation) == 0) return 2;
  return 3;
}

// Minimum vertical load of a basement wall without calculation, bilinear in
// the table of wall thickness and fill height.
double Get_Basement_Wall_Min_Load(double t, double h) {
  int hb;  // lower column of the height band
  if (h < 1.001) {
    h = 1.0;
    hb = 0;
  } else if (h < 1.501) {
    hb = 0;
  } else if (h < 2.001) {
    hb = 1;
  } else {
    hb = 2;
    if (h >= 2.501) h = 2.5;
  }
  int tb;  // lower row of the thickness band
  if (t < 240.001) {
    t = 240.0;
    tb = 0;
  } else if (t < 300.001) {
    tb = 0;
  } else if (t < 365.001) {
    tb = 1;
  } else {
    tb = 2;
    if (t >= 490.001) t = 490.0;
  }
  double lower = 0.0, upper = 0.0, n0 = 0.0;
  Interpolate_Linear(kBasementHeight[hb], kBasementLoad[tb][hb], kBasementHeight[hb + 1],
                     kBasementLoad[tb][hb + 1], h, &lower);
  Interpolate_Linear(kBasementHeight[hb], kBasementLoad[tb + 1][hb], kBasementHeight[hb + 1],
                     kBasementLoad[tb + 1][hb + 1], h, &upper);
  Interpolate_Linear(kBasementThickness[tb], lower, kBasementThickness[tb + 1], upper, t, &n0);
  return n0;
}
