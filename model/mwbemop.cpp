#include "model/mwbemop.h"

#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "platform/kav_env.h"

static_assert(sizeof(Masonry_Design_Options) ==
                  MASONRY_OPTIONS_INT_COUNT * sizeof(int) + MASONRY_OPTIONS_REAL_COUNT * sizeof(double),
              "the options are 44 integers followed by 33 reals, without padding");

int options_norm_id = 0;

namespace {

const char* const source_name = "mwbemop";

Masonry_Design_Options defaults_record;
bool defaults_built = false;

Masonry_Design_Options table_defaults() {
  Masonry_Design_Options o{};
  o.checks_enabled = 1;
  o.strength_class = 7;
  o.mortar_group = 5;
  o.masonry_unit_kind = 1;
  o.masonry_unit_form = 1;
  o.density_class = 4;
  o.catalogue_unit = -1;
  o.slab_full_bearing = 1;
  o.oblique_bending = 1;
  o.check_compression = 1;
  o.check_shear = 1;
  o.check_buckling = 1;
  o.check_eccentricity_limit = 1;
  o.masonry_unit_group = 1;
  o.k0 = 1.25;
  o.gamma_m = 1.5;
  o.zeta = 0.85;
  o.creep_coefficient = -1.0;
  o.shear_distribution_factor = -1.0;
  o.overlap = 100.0;
  o.masonry_unit_length = 498.0;
  o.masonry_unit_width = 240.0;
  o.masonry_unit_height = 248.0;
  o.backfill_weight = 19.0;
  o.k_gh = 0.39;
  return o;
}

// ---- block reader ---------------------------------------------------------

enum Value_Kind { INT_VALUE, REAL_VALUE, RESERVED_INT };

struct Block_Value {
  int since_version;  // first block version that carries the value
  Value_Kind kind;
  int Masonry_Design_Options::*int_field;
  double Masonry_Design_Options::*real_field;
};

constexpr Block_Value I(int since, int Masonry_Design_Options::*field) {
  return {since, INT_VALUE, field, nullptr};
}
constexpr Block_Value R(int since, double Masonry_Design_Options::*field) {
  return {since, REAL_VALUE, nullptr, field};
}
constexpr Block_Value RESERVED(int since) { return {since, RESERVED_INT, nullptr, nullptr}; }

using O = Masonry_Design_Options;

// The values after the first line in file order. The versions never decrease,
// so reading stops at the first value the block's version does not carry.
// node_moments and half_live_load_as_permanent are also carried by version 9,
// in a form of their own (see read_version_9_tail).
const Block_Value block_values[] = {
    // line 2
    I(0, &O::checks_enabled), I(0, &O::strength_class), I(0, &O::mortar_group),
    I(0, &O::masonry_unit_kind),
    // line 3
    R(0, &O::k0), R(0, &O::f_k), R(0, &O::zeta), R(0, &O::e_modulus), R(0, &O::creep_coefficient),
    // line 4
    I(0, &O::without_partial_factors), RESERVED(0), I(0, &O::check_compression),
    I(0, &O::check_flexural_tension), I(0, &O::check_shear), I(0, &O::check_buckling),
    // line 5
    I(1, &O::masonry_unit_form), R(2, &O::shear_wall_under_wind), R(2, &O::shear_distribution_factor),
    I(2, &O::head_joints_unmortared), I(3, &O::check_basement_wall), I(4, &O::check_partial_area),
    I(4, &O::check_eccentricity_limit), I(4, &O::check_edge_strain), I(4, &O::check_accidental),
    // line 6
    R(4, &O::plate_edge_distance), R(4, &O::plate_length), R(4, &O::plate_width),
    R(4, &O::plate_eccentricity), R(4, &O::buckling_value), I(4, &O::ignore_fvk0_in_shear),
    R(4, &O::overlap), I(4, &O::edge_strain_combination), R(4, &O::gamma_m),
    I(4, &O::safety_factor_choice),
    // line 7
    I(5, &O::catalogue_unit), I(5, &O::free_parameters), R(5, &O::f_bk), R(5, &O::f_bz),
    R(5, &O::f_vk0), R(5, &O::backfill_weight), R(5, &O::fill_height),
    // line 8
    R(5, &O::masonry_unit_length), R(5, &O::masonry_unit_width), R(5, &O::masonry_unit_height),
    I(6, &O::slab_full_bearing), I(7, &O::density_class),
    // line 9
    I(8, &O::oblique_bending), I(8, &O::check_combined), I(10, &O::node_moments),
    I(10, &O::half_live_load_as_permanent), I(10, &O::buckling_as_factor),
    I(10, &O::permanent_always_unfavourable), I(10, &O::variable_always_unfavourable),
    I(11, &O::centre_slab_bearing), I(12, &O::wind_restraint_top), I(12, &O::wind_restraint_bottom),
    I(13, &O::no_vertical_slab_transfer), I(14, &O::ignore_tensile_forces),
    R(15, &O::foot_eccentricity), R(16, &O::head_load_share_at_foot), R(17, &O::pressure_factor),
    // line 10
    I(18, &O::hinged_slab_outside),
    // line 11
    I(19, &O::masonry_unit_group), R(19, &O::limit_slenderness), R(19, &O::f_xk1), R(19, &O::f_xk2),
    R(19, &O::k_gh), I(19, &O::element_masonry), I(19, &O::gable_wall), RESERVED(19),
    I(20, &O::keep_node_moments), I(21, &O::bonded_masonry), I(22, &O::check_wind_minimum_load),
    R(22, &O::wind_load), R(22, &O::slab_bearing_depth), R(23, &O::partial_slab_bearing),
    // line 12
    I(24, &O::calculation_direction), R(25, &O::insulation_strip_eccentricity),
    I(27, &O::foot_clamped),
};

// The integer at text; on success text moves behind it.
bool parse_int(const char*& text, int* value) {
  const char* behind = Parse_Bounded_Int(text, value);
  if (!behind) return false;
  text = behind;
  return true;
}

bool scan_real(std::FILE* file, double* value) { return std::fscanf(file, "%lf", value) == 1; }

// Version 9 wrote the node-moment switches as free text after check_combined:
// the rest of that line, of which only the first two integers count.
void read_version_9_tail(Masonry_Design_Options* o, std::FILE* file) {
  char line[100];
  if (!std::fgets(line, sizeof line, file)) return;
  const char* p = line;
  int value;
  if (!parse_int(p, &value)) return;
  o->node_moments = value;
  if (parse_int(p, &value)) o->half_live_load_as_permanent = value;
}

bool in_range(int value, int low, int high) { return value >= low && value <= high; }

// Fields that index the fixed text tables of the print-outs and the material
// library; a value outside is not something any version wrote.
bool table_indices_valid(const Masonry_Design_Options* o) {
  return in_range(o->strength_class, 0, 11) && in_range(o->mortar_group, 0, 7) &&
         in_range(o->masonry_unit_kind, 0, 4) && in_range(o->masonry_unit_form, 0, 2) &&
         in_range(o->density_class, 0, 13) && in_range(o->safety_factor_choice, 0, 3);
}

bool read_block_values(Masonry_Design_Options* o, int version, std::FILE* file) {
  for (const Block_Value& v : block_values) {
    if (version == 9 && v.int_field == &O::node_moments) {
      read_version_9_tail(o, file);
      return true;
    }
    if (version < v.since_version) return true;
    int reserved = 0;
    switch (v.kind) {
      case INT_VALUE:
        if (!Read_Bounded_Int(file, &(o->*v.int_field))) return false;
        break;
      case RESERVED_INT:
        if (!Read_Bounded_Int(file, &reserved)) return false;
        break;
      case REAL_VALUE:
        if (!scan_real(file, &(o->*v.real_field))) return false;
        break;
    }
  }
  return true;
}

}  // namespace

void Set_Options_Norm_Id(int norm_id) { options_norm_id = norm_id; }

int Get_Options_Norm_Id(void) { return options_norm_id; }

void Normalize_Masonry_Options(Masonry_Design_Options* o) {
  if (!o) return;

  if (o->masonry_unit_length < 0.001) o->masonry_unit_length = 240.0;
  if (o->masonry_unit_width < 0.001) o->masonry_unit_width = 115.0;
  if (o->masonry_unit_height < 0.001) o->masonry_unit_height = 113.0;
  if (o->overlap < 0.001) o->overlap = 0.4 * o->masonry_unit_height;

  // Bonded masonry is a rule of EN 1996 for units laid in normal mortar.
  if (!(o->free_parameters == 0 && options_norm_id == 22 && o->mortar_group <= 4)) o->bonded_masonry = 0;

  const int application = CurOb_Application_Number();
  switch (application) {
    case 94:
      o->check_edge_strain = 0;
      o->check_accidental = 0;
      o->check_partial_area = 0;
      o->check_flexural_tension = 0;
      o->check_basement_wall = 0;
      o->check_wind_minimum_load = 0;
      o->oblique_bending = 0;
      o->check_combined = 1;
      break;
    case 101:
      o->check_edge_strain = 0;
      o->check_flexural_tension = 0;
      o->check_basement_wall = 0;
      o->oblique_bending = 1;
      o->check_combined = 1;
      break;
    case 56:
      o->k0 = 1.0;
      o->check_accidental = 0;
      o->check_flexural_tension = 0;
      o->check_wind_minimum_load = 0;
      o->check_combined = 0;
      o->buckling_as_factor = 0;
      o->buckling_value = 0.0;
      o->pressure_factor = 0.0;
      o->shear_wall_under_wind = 0.0;
      o->calculation_direction = 1;
      o->oblique_bending = 0;
      o->shear_distribution_factor = -1.0;
      break;
    case 100:
      break;
    default:
      o->check_accidental = 0;
      o->check_basement_wall = 0;
      o->check_wind_minimum_load = 0;
      o->check_combined = 0;
      o->calculation_direction = 1;
      o->oblique_bending = 0;
      break;
  }
  o->without_partial_factors = 0;
  o->foot_clamped = 0;
  // Oblique bending needs both directions.
  if ((application == 94 || application == 101 || application == 100) && o->calculation_direction > 0)
    o->oblique_bending = 0;

  if (options_norm_id == 22) {
    o->node_moments = 0;
    o->check_accidental = 0;
    o->k0 = 0.0;  // taken by the norm
  }
}

Masonry_Design_Options* Clear_Masonry_Options(Masonry_Design_Options* options) {
  if (options) *options = Masonry_Design_Options{};
  return options;
}

void Set_Masonry_Options_Defaults(Masonry_Design_Options* options) {
  if (!defaults_built) {
    defaults_record = table_defaults();
    Normalize_Masonry_Options(&defaults_record);
    defaults_built = true;
  }
  if (options) *options = defaults_record;
}

Masonry_Design_Options* Create_Masonry_Options(void) {
  auto* options = static_cast<Masonry_Design_Options*>(
      Allocate_Memory(source_name, __LINE__, "options", sizeof(Masonry_Design_Options)));
  if (options) Set_Masonry_Options_Defaults(options);
  return options;
}

void Free_Masonry_Options(Masonry_Design_Options* options) {
  if (options) Free_Memory(source_name, __LINE__, "options", options);
}

void Copy_Masonry_Options(const Masonry_Design_Options* from, Masonry_Design_Options* to) {
  if (from && to && from != to) *to = *from;
}

Masonry_Design_Options* Duplicate_Masonry_Options(const Masonry_Design_Options* source,
                                                  Masonry_Design_Options* target) {
  if (!source) {
    Free_Masonry_Options(target);
    return nullptr;
  }
  if (!target) target = Create_Masonry_Options();
  if (!target) return nullptr;
  Copy_Masonry_Options(source, target);
  return target;
}

void Write_Masonry_Options(Masonry_Design_Options* o, int lead_value, std::FILE* file) {
  if (!o || !file) return;
  Normalize_Masonry_Options(o);
  std::fprintf(file, " %d %d\n", lead_value, static_cast<int>(MASONRY_OPTIONS_BLOCK_VERSION));
  std::fprintf(file, " %d %d %d %d\n", o->checks_enabled, o->strength_class, o->mortar_group,
               o->masonry_unit_kind);
  std::fprintf(file, " %lf %lf %lf %lf %lf\n", o->k0, o->f_k, o->zeta, o->e_modulus, o->creep_coefficient);
  std::fprintf(file, " %d %d %d %d %d %d\n", o->without_partial_factors, 0, o->check_compression,
               o->check_flexural_tension, o->check_shear, o->check_buckling);
  std::fprintf(file, " %d %lf %lf %d %d %d %d %d %d\n", o->masonry_unit_form, o->shear_wall_under_wind,
               o->shear_distribution_factor, o->head_joints_unmortared, o->check_basement_wall,
               o->check_partial_area, o->check_eccentricity_limit, o->check_edge_strain, o->check_accidental);
  std::fprintf(file, " %lf %lf %lf %lf %lf %d %lf %d %lf %d\n", o->plate_edge_distance, o->plate_length,
               o->plate_width, o->plate_eccentricity, o->buckling_value, o->ignore_fvk0_in_shear, o->overlap,
               o->edge_strain_combination, o->gamma_m, o->safety_factor_choice);
  std::fprintf(file, " %d %d %lf %lf %lf %lf %lf\n", o->catalogue_unit, o->free_parameters, o->f_bk, o->f_bz,
               o->f_vk0, o->backfill_weight, o->fill_height);
  std::fprintf(file, " %lf %lf %lf %d %d\n", o->masonry_unit_length, o->masonry_unit_width,
               o->masonry_unit_height, o->slab_full_bearing, o->density_class);
  std::fprintf(file, " %d %d %d %d %d %d %d %d %d %d %d %d %lf %lf %lf\n", o->oblique_bending,
               o->check_combined, o->node_moments, o->half_live_load_as_permanent, o->buckling_as_factor,
               o->permanent_always_unfavourable, o->variable_always_unfavourable, o->centre_slab_bearing,
               o->wind_restraint_top, o->wind_restraint_bottom, o->no_vertical_slab_transfer,
               o->ignore_tensile_forces, o->foot_eccentricity, o->head_load_share_at_foot, o->pressure_factor);
  std::fprintf(file, " %d", o->hinged_slab_outside);
  std::fprintf(file, " %d %lf %lf %lf %lf %d %d %d %d %d %d %lf %lf %lf\n", o->masonry_unit_group,
               o->limit_slenderness, o->f_xk1, o->f_xk2, o->k_gh, o->element_masonry, o->gable_wall, 0,
               o->keep_node_moments, o->bonded_masonry, o->check_wind_minimum_load, o->wind_load,
               o->slab_bearing_depth, o->partial_slab_bearing);
  std::fprintf(file, " %d %lf %d\n", o->calculation_direction, o->insulation_strip_eccentricity, o->foot_clamped);
}

Masonry_Design_Options* Read_Masonry_Options(int* lead_value, std::FILE* file) {
  if (!file) return nullptr;
  Masonry_Design_Options* o = Create_Masonry_Options();
  if (!o) return nullptr;

  int lead = 0;
  int version = 0;
  bool ok = Read_Bounded_Int(file, &lead) && Read_Bounded_Int(file, &version) && version <= MASONRY_OPTIONS_BLOCK_VERSION;
  if (ok && version >= 0) ok = read_block_values(o, version, file);
  if (ok) ok = table_indices_valid(o);
  if (!ok) {
    Free_Masonry_Options(o);
    return nullptr;
  }

  // Versions 4 to 25 stored the overlap as a ratio of the unit height. Older
  // blocks carry no overlap at all, so their default (in mm) stays.
  if (version >= 4 && version < 26) o->overlap *= o->masonry_unit_height;
  if (version < 21) o->bonded_masonry = 1;

  Normalize_Masonry_Options(o);
  if (lead_value) *lead_value = lead;
  return o;
}
