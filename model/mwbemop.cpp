/*
 * Keeps the masonry design options as one flat record and moves it between its defaults, the text
 * block of the model file and the checks of its value ranges. Reading starts from a record of
 * defaults, overwrites it value by value along one ordered table until the block's version carries
 * no more, then converts older meanings and normalizes. Writing normalizes first and prints the
 * newest layout by hand, so the table and the print calls must keep the same order. Normalizing
 * depends on the norm id set beforehand and on the running application. Failure texts sit in
 * static buffers that later calls overwrite.
 */
#include "model/mwbemop.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "platform/kav_env.h"

// With 4-byte integers the first part takes 176 bytes, a multiple of 8, so the reals follow
// without a gap; 33 reals add 264, which makes 440. A field added without raising its count stops
// the build here.
static_assert(sizeof(Masonry_Design_Options) ==
                  MASONRY_OPTIONS_INT_COUNT * sizeof(int) + MASONRY_OPTIONS_REAL_COUNT * sizeof(double),
              "the options are 44 integers followed by 33 reals, without padding");

// Shared by all options records. Normalize_Masonry_Options treats 22 apart from every other value.
int options_norm_id = 0;

namespace {

const char* const source_name = "mwbemop";

// Built and normalized once, at the first request, with the norm id and the application of that
// moment; afterwards it is only copied.
Masonry_Design_Options defaults_record;
bool defaults_built = false;

// Fields not named here are 0 through the value initialization. The record is raw:
// Set_Masonry_Options_Defaults normalizes it before anyone gets a copy.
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

// The kind decides which member pointer may be followed: int_field for INT_VALUE, real_field for
// REAL_VALUE, neither for RESERVED_INT. The unused ones are null, so int_field can be compared
// with a member in every entry, whatever its kind.
struct Block_Value {
  int since_version;  // first block version that carries the value
  Value_Kind kind;
  int Masonry_Design_Options::*int_field;
  double Masonry_Design_Options::*real_field;
  const char* name;   // how a failure names the value
};

// The parameter type ties kind and field together: a real field passed here does not compile.
constexpr Block_Value I(int since, int Masonry_Design_Options::*field, const char* name) {
  return {since, INT_VALUE, field, nullptr, name};
}
constexpr Block_Value R(int since, double Masonry_Design_Options::*field, const char* name) {
  return {since, REAL_VALUE, nullptr, field, name};
}
// A place in the file that is read and dropped, and written as 0. Removing such an entry would
// shift every value behind it.
constexpr Block_Value RESERVED(int since) { return {since, RESERVED_INT, nullptr, nullptr, "reservierter Wert"}; }

using O = Masonry_Design_Options;

// Names of the table indices and of the reals, shared by the block reader
// and the range checks.
constexpr const char* kStrengthClass = "Steinfestigkeitsklasse";
constexpr const char* kMortarGroup = "Mörtelgruppe";
constexpr const char* kUnitKind = "Steinsorte";
constexpr const char* kUnitForm = "Steinart";
constexpr const char* kDensityClass = "Rohdichteklasse";
constexpr const char* kDesignSituation = "Bemessungssituation";
constexpr const char* kK0 = "Beiwert k0";
constexpr const char* kGammaM = "Sicherheitsbeiwert gamma_M";
constexpr const char* kZeta = "Abminderungsbeiwert zeta";
constexpr const char* kCreep = "Endkriechzahl";
constexpr const char* kBuckling = "Knicklänge bzw. Knickbeiwert";
constexpr const char* kPressure = "Pressungsfaktor";
constexpr const char* kShearWall = "Wandscheibe unter Windbelastung";
constexpr const char* kShearFactor = "Beiwert des Schubnachweises";
constexpr const char* kPlateEdge = "Randabstand der Lagerplatte";
constexpr const char* kPlateLength = "Länge der Lagerplatte";
constexpr const char* kPlateWidth = "Breite der Lagerplatte";
constexpr const char* kPlateEccentricity = "Ausmitte der Lagerplatte";
constexpr const char* kOverlap = "Überbindemaß";
constexpr const char* kUnitLength = "Steinlänge";
constexpr const char* kUnitWidth = "Steinbreite";
constexpr const char* kUnitHeight = "Steinhöhe";
constexpr const char* kFk = "Mauerwerksdruckfestigkeit f_k";
constexpr const char* kEModulus = "Elastizitätsmodul E_M";
constexpr const char* kFbk = "Steindruckfestigkeit f_bk";
constexpr const char* kFbz = "Steinzugfestigkeit f_bz";
constexpr const char* kFvk0 = "Haftscherfestigkeit f_vk0";
constexpr const char* kFxk1 = "Biegefestigkeit f_xk1";
constexpr const char* kFxk2 = "Biegefestigkeit f_xk2";
constexpr const char* kBackfill = "Wichte der Anschüttung";
constexpr const char* kFillHeight = "Anschütthöhe";
constexpr const char* kFootEccentricity = "Ausmitte am Wandfuß";
constexpr const char* kHeadLoadShare = "Anteil der Wandkopflasten am Wandfuß";
constexpr const char* kLimitSlenderness = "Grenzschlankheit";
constexpr const char* kKgh = "Beiwert K_gh";
constexpr const char* kBearingDepth = "Deckenauflagertiefe";
constexpr const char* kWindLoad = "Windlast q_Ewd";
constexpr const char* kPartialBearing = "Teilauflagertiefe der Decken";
constexpr const char* kInsulation = "Breite des Dämmstreifens";

// The values after the first line in file order. The versions never decrease,
// so reading stops at the first value the block's version does not carry.
// node_moments and half_live_load_as_permanent are also carried by version 9,
// in a form of their own (see read_version_9_tail).
const Block_Value block_values[] = {
    // line 2
    I(0, &O::checks_enabled, "Nachweisschalter"), I(0, &O::strength_class, kStrengthClass),
    I(0, &O::mortar_group, kMortarGroup), I(0, &O::masonry_unit_kind, kUnitKind),
    // line 3
    R(0, &O::k0, kK0), R(0, &O::f_k, kFk), R(0, &O::zeta, kZeta), R(0, &O::e_modulus, kEModulus),
    R(0, &O::creep_coefficient, kCreep),
    // line 4
    I(0, &O::without_partial_factors, "ohne Teilsicherheitsbeiwerte"), RESERVED(0),
    I(0, &O::check_compression, "Druckbeanspruchung"), I(0, &O::check_flexural_tension, "Biegezugbeanspruchung"),
    I(0, &O::check_shear, "Schubbeanspruchung"), I(0, &O::check_buckling, "Knicksicherheit"),
    // line 5
    I(1, &O::masonry_unit_form, kUnitForm), R(2, &O::shear_wall_under_wind, kShearWall),
    R(2, &O::shear_distribution_factor, kShearFactor), I(2, &O::head_joints_unmortared, "Stoßfuge unvermörtelt"),
    I(3, &O::check_basement_wall, "Grenzlast für Kellerwände"), I(4, &O::check_partial_area, "Teilflächenpressung"),
    I(4, &O::check_eccentricity_limit, "planmäßige Exzentrizitäten"), I(4, &O::check_edge_strain, "Randdehnungen"),
    I(4, &O::check_accidental, "ungewollte Horizontallast"),
    // line 6
    R(4, &O::plate_edge_distance, kPlateEdge), R(4, &O::plate_length, kPlateLength),
    R(4, &O::plate_width, kPlateWidth), R(4, &O::plate_eccentricity, kPlateEccentricity),
    R(4, &O::buckling_value, kBuckling), I(4, &O::ignore_fvk0_in_shear, "Haftscherfestigkeit nicht ansetzen"),
    R(4, &O::overlap, kOverlap), I(4, &O::edge_strain_combination, "Kombination des Dehnungsnachweises"),
    R(4, &O::gamma_m, kGammaM), I(4, &O::safety_factor_choice, kDesignSituation),
    // line 7
    I(5, &O::catalogue_unit, "Mauerstein des Katalogs"), I(5, &O::free_parameters, "freie Parameter"),
    R(5, &O::f_bk, kFbk), R(5, &O::f_bz, kFbz), R(5, &O::f_vk0, kFvk0), R(5, &O::backfill_weight, kBackfill),
    R(5, &O::fill_height, kFillHeight),
    // line 8
    R(5, &O::masonry_unit_length, kUnitLength), R(5, &O::masonry_unit_width, kUnitWidth),
    R(5, &O::masonry_unit_height, kUnitHeight), I(6, &O::slab_full_bearing, "flächig aufgelagerte Decke"),
    I(7, &O::density_class, kDensityClass),
    // line 9
    I(8, &O::oblique_bending, "schiefe Biegung"), I(8, &O::check_combined, "Biegung und Knicken"),
    I(10, &O::node_moments, "Knotenmomente"), I(10, &O::half_live_load_as_permanent, "halbe Nutzlast ständig"),
    I(10, &O::buckling_as_factor, "Knicklänge oder Knickbeiwert"),
    I(10, &O::permanent_always_unfavourable, "ständige Last stets belastend"),
    I(10, &O::variable_always_unfavourable, "veränderliche Last stets belastend"),
    I(11, &O::centre_slab_bearing, "Deckenauflagerung zentrieren"),
    I(12, &O::wind_restraint_top, "Einspannung oben"), I(12, &O::wind_restraint_bottom, "Einspannung unten"),
    I(13, &O::no_vertical_slab_transfer, "kein vertikaler Abtrag der Deckenlasten"),
    I(14, &O::ignore_tensile_forces, "Zugnormalkräfte ignorieren"), R(15, &O::foot_eccentricity, kFootEccentricity),
    R(16, &O::head_load_share_at_foot, kHeadLoadShare), R(17, &O::pressure_factor, kPressure),
    // line 10
    I(18, &O::hinged_slab_outside, "gelenkige Deckenlagerung außen"),
    // line 11
    I(19, &O::masonry_unit_group, "Steingruppe"), R(19, &O::limit_slenderness, kLimitSlenderness),
    R(19, &O::f_xk1, kFxk1), R(19, &O::f_xk2, kFxk2), R(19, &O::k_gh, kKgh),
    I(19, &O::element_masonry, "Elementmauerwerk"), I(19, &O::gable_wall, "Giebelwand"), RESERVED(19),
    I(20, &O::keep_node_moments, "Knotenmomente nicht reduzieren"), I(21, &O::bonded_masonry, "Verbandsmauerwerk"),
    I(22, &O::check_wind_minimum_load, "Mindestauflast"), R(22, &O::wind_load, kWindLoad),
    R(22, &O::slab_bearing_depth, kBearingDepth), R(23, &O::partial_slab_bearing, kPartialBearing),
    // line 12
    I(24, &O::calculation_direction, "Berechnungsrichtung"),
    R(25, &O::insulation_strip_eccentricity, kInsulation), I(27, &O::foot_clamped, "Wandfuß eingespannt"),
};

// The integer at text; on success text moves behind it.
bool parse_int(const char*& text, int* value) {
  // A null result means that no integer could be taken; text then keeps its place.
  const char* behind = Parse_Bounded_Int(text, value);
  if (!behind) return false;
  text = behind;
  return true;
}

// Blanks and line ends before the number are skipped. The "%lf" conversion also takes "inf" and
// "nan", so a successful read does not mean a finite value; Masonry_Options_Invalid_Data tests for
// that.
bool scan_real(std::FILE* file, double* value) { return std::fscanf(file, "%lf", value) == 1; }

// Version 9 wrote the node-moment switches as free text after check_combined:
// the rest of that line, of which only the first two integers count.
void read_version_9_tail(Masonry_Design_Options* o, std::FILE* file) {
  // A rest of " 1 0" sets node_moments to 1 and half_live_load_as_permanent to 0; " 1" alone sets
  // the first and leaves the second at its default. At most 99 characters are looked at.
  char line[100];
  if (!std::fgets(line, sizeof line, file)) return;
  const char* p = line;
  int value;
  // A line without an integer is no read error: both switches keep their defaults.
  if (!parse_int(p, &value)) return;
  o->node_moments = value;
  if (parse_int(p, &value)) o->half_live_load_as_permanent = value;
}

// Holds the last failure, cut to 159 characters if longer; Masonry_Options_Read_Failure hands out
// this buffer itself, not a copy.
char read_failure[160];
int read_failure_kind = 0;

// The failure of the block; a damaged block is a read error (1), one that
// reads but is not one this program takes invalid data (2).
bool read_failed(int kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The result is always false, so that a caller can record the failure and pass it on in one return
// statement.
bool read_failed(int kind, const char* format, ...) {
  read_failure_kind = kind;
  va_list args;
  va_start(args, format);
  std::vsnprintf(read_failure, sizeof read_failure, format, args);
  va_end(args);
  return false;
}

// Fields that index the fixed text tables of the print-outs and the material
// library; a value outside is not something any version wrote.
bool table_indices_valid(const Masonry_Design_Options* o) {
  const struct {
    const char* name;
    int value, high;
  } indices[] = {{kStrengthClass, o->strength_class, 11}, {kMortarGroup, o->mortar_group, 7},
                 {kUnitKind, o->masonry_unit_kind, 4},       {kUnitForm, o->masonry_unit_form, 2},
                 {kDensityClass, o->density_class, 13},      {kDesignSituation, o->safety_factor_choice, 3}};
  // The first index outside its range ends the test and is the one named: a mortar_group of 8
  // gives "Mörtelgruppe = 8, erlaubt 0 bis 7".
  for (const auto& index : indices)
    if (index.value < 0 || index.value > index.high)
      return read_failed(2, "%s = %d, erlaubt 0 bis %d", index.name, index.value, index.high);
  return true;
}

// Overwrites the defaults already in the record, and returns true also when the block ends early
// because of its version. On false the record is partly filled and must be discarded.
bool read_block_values(Masonry_Design_Options* o, int version, std::FILE* file) {
  for (const Block_Value& v : block_values) {
    // Has to stand before the version test: node_moments is listed from version 10 on, so a
    // version 9 block would stop there and lose its two switches. Nothing of the block follows
    // that line, hence the return.
    if (version == 9 && v.int_field == &O::node_moments) {
      read_version_9_tail(o, file);
      return true;
    }
    // A version 5 block, for example, stops at slab_full_bearing, which came with version 6; that
    // field and all behind it keep their defaults.
    if (version < v.since_version) return true;
    int reserved = 0;
    bool read = false;
    switch (v.kind) {
      case INT_VALUE:
        read = Read_Bounded_Int(file, &(o->*v.int_field));
        break;
      case RESERVED_INT:
        read = Read_Bounded_Int(file, &reserved);
        break;
      case REAL_VALUE:
        read = scan_real(file, &(o->*v.real_field));
        break;
    }
    // A missing or unreadable value makes the block damaged, kind 1, and the text names the table
    // entry at which reading broke off.
    if (!read) return read_failed(1, "%s fehlt oder ist nicht lesbar", v.name);
  }
  return true;
}

}  // namespace

// Changes no existing record; the new id acts at the next Normalize_Masonry_Options.
void Set_Options_Norm_Id(int norm_id) { options_norm_id = norm_id; }

int Get_Options_Norm_Id(void) { return options_norm_id; }

// Corrects silently instead of reporting. It runs on the defaults, after a read and before a
// write, and overwrites switches the application or the norm does not use. The order matters: the
// norm's step comes last and overrides what the application's case has set.
void Normalize_Masonry_Options(Masonry_Design_Options* o) {
  if (!o) return;

  // Zero and negative sizes are replaced as well as missing ones. A value that is not a number
  // fails the comparison and stays, for the range check to refuse.
  if (o->masonry_unit_length < 0.001) o->masonry_unit_length = 240.0;
  if (o->masonry_unit_width < 0.001) o->masonry_unit_width = 115.0;
  if (o->masonry_unit_height < 0.001) o->masonry_unit_height = 113.0;
  // Needs the height already corrected: with height and overlap both 0 this gives 0.4 * 113 = 45.2
  // mm.
  if (o->overlap < 0.001) o->overlap = 0.4 * o->masonry_unit_height;

  // Bonded masonry is a rule of EN 1996 for units laid in normal mortar.
  if (!(o->free_parameters == 0 && options_norm_id == 22 && o->mortar_group <= 4)) o->bonded_masonry = 0;

  const int application = CurOb_Application_Number();
  // Each case forces the switches its application does not leave to the user; 100 keeps all of
  // them as they are. A switch not named in a case passes through unchanged.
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
      // Not final: the direction test after the switch clears it again when calculation_direction
      // is above 0.
      o->oblique_bending = 1;
      o->check_combined = 1;
      break;
    case 56:
      // Holds only for norms other than 22, since the last step sets k0 to 0 for that one. This
      // case also resets reals, so a buckling value or pressure factor read from a file is dropped
      // here.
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
    // Any other application number is held to calculation direction 1, without oblique bending and
    // without the combined check.
    default:
      o->check_accidental = 0;
      o->check_basement_wall = 0;
      o->check_wind_minimum_load = 0;
      o->check_combined = 0;
      o->calculation_direction = 1;
      o->oblique_bending = 0;
      break;
  }
  // These two are cleared for every application, whatever the file held. They keep their places in
  // the block so that the values around them stay in position.
  o->without_partial_factors = 0;
  o->foot_clamped = 0;
  // Oblique bending needs both directions.
  if ((application == 94 || application == 101 || application == 100) && o->calculation_direction > 0)
    o->oblique_bending = 0;

  // Runs last so that it wins over the cases above: application 56 sets k0 to 1.0, and under norm
  // 22 it still ends as 0.
  if (options_norm_id == 22) {
    o->node_moments = 0;
    o->check_accidental = 0;
    o->k0 = 0.0;  // taken by the norm
  }
}

// All zero is not the same as the defaults: catalogue_unit, for one, becomes 0 instead of -1. The
// argument is returned, null included, so the call can be nested.
Masonry_Design_Options* Clear_Masonry_Options(Masonry_Design_Options* options) {
  if (options) *options = Masonry_Design_Options{};
  return options;
}

// With a null argument it only builds the shared record.
void Set_Masonry_Options_Defaults(Masonry_Design_Options* options) {
  if (!defaults_built) {
    defaults_record = table_defaults();
    Normalize_Masonry_Options(&defaults_record);
    defaults_built = true;
  }
  if (options) *options = defaults_record;
}

// The caller owns the record and releases it with Free_Masonry_Options. Without memory the result
// is null.
Masonry_Design_Options* Create_Masonry_Options(void) {
  auto* options = static_cast<Masonry_Design_Options*>(
      Allocate_Memory(source_name, __LINE__, "options", sizeof(Masonry_Design_Options)));
  if (options) Set_Masonry_Options_Defaults(options);
  return options;
}

// Null is accepted, which lets Duplicate_Masonry_Options pass on a target that does not exist.
void Free_Masonry_Options(Masonry_Design_Options* options) {
  if (options) Free_Memory(source_name, __LINE__, "options", options);
}

// The record holds only integers and reals, no pointers, so the assignment is a complete copy.
// Nothing happens when either side is null or both are the same record.
void Copy_Masonry_Options(const Masonry_Design_Options* from, Masonry_Design_Options* to) {
  if (from && to && from != to) *to = *from;
}

// Takes over the target: it is reused if there is one, created if there is none, and freed when
// the source is null. The caller must therefore replace its target pointer with the result, as the
// old one may be gone.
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

// Saving can change the record, because it is normalized first. The values must follow the order
// of block_values; a new one goes to the end of both, under a raised block version.
void Write_Masonry_Options(Masonry_Design_Options* o, int lead_value, std::FILE* file) {
  if (!o || !file) return;
  Normalize_Masonry_Options(o);
  // The lead value is only carried along and comes back from Read_Masonry_Options. The version
  // behind it tells the reader how far down the table to go.
  std::fprintf(file, " %d %d\n", lead_value, static_cast<int>(MASONRY_OPTIONS_BLOCK_VERSION));
  std::fprintf(file, " %d %d %d %d\n", o->checks_enabled, o->strength_class, o->mortar_group,
               o->masonry_unit_kind);
  // Reals are kept with six decimals, so 0.85 stands as 0.850000 and anything below half a
  // millionth returns as 0.
  std::fprintf(file, " %lf %lf %lf %lf %lf\n", o->k0, o->f_k, o->zeta, o->e_modulus, o->creep_coefficient);
  // The literal 0 fills the first reserved place of the table.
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
  // The 0 behind gable_wall is the second reserved place.
  std::fprintf(file, " %d %lf %lf %lf %lf %d %d %d %d %d %d %lf %lf %lf\n", o->masonry_unit_group,
               o->limit_slenderness, o->f_xk1, o->f_xk2, o->k_gh, o->element_masonry, o->gable_wall, 0,
               o->keep_node_moments, o->bonded_masonry, o->check_wind_minimum_load, o->wind_load,
               o->slab_bearing_depth, o->partial_slab_bearing);
  // foot_clamped is written as 0 in every block, since the normalizing above has just cleared it.
  std::fprintf(file, " %d %lf %d\n", o->calculation_direction, o->insulation_strip_eccentricity, o->foot_clamped);
}

// Returns a new record that the caller owns, or null with the reason in read_failure and its kind.
// lead_value is set only on success.
Masonry_Design_Options* Read_Masonry_Options(int* lead_value, std::FILE* file) {
  if (!file) return read_failed(1, "Datei fehlt"), nullptr;
  // Starting from the defaults is what gives an older block its values for fields it does not
  // carry.
  Masonry_Design_Options* o = Create_Masonry_Options();
  if (!o) return read_failed(1, "kein Speicher"), nullptr;

  int lead = 0;
  int version = 0;
  // Cleared before the first value is read, so that after a success the text is empty and the kind
  // 0.
  read_failure[0] = '\0';
  read_failure_kind = 0;
  bool ok = Read_Bounded_Int(file, &lead) && Read_Bounded_Int(file, &version);
  if (!ok)
    read_failed(1, "Version fehlt oder ist nicht lesbar");
  else if (version > MASONRY_OPTIONS_BLOCK_VERSION)
    ok = read_failed(2, "Version %d unbekannt (höchstens %d)", version, static_cast<int>(MASONRY_OPTIONS_BLOCK_VERSION));
  // With a negative version no further value is read and the record keeps its defaults.
  if (ok && version >= 0) ok = read_block_values(o, version, file);
  if (ok) ok = table_indices_valid(o);
  // The half-read record is released here; the reason stays, as it lives outside the record.
  if (!ok) {
    Free_Masonry_Options(o);
    return nullptr;
  }

  // Versions 4 to 25 stored the overlap as a ratio of the unit height. Older
  // blocks carry no overlap at all, so their default (in mm) stays.
  if (version >= 4 && version < 26) o->overlap *= o->masonry_unit_height;
  // Blocks before version 21 do not carry this switch. It is set first, and normalizing clears it
  // again unless the norm is 22, the mortar group at most 4 and free_parameters 0.
  if (version < 21) o->bonded_masonry = 1;

  // Must follow the overlap conversion: a stored ratio of 0.4 with a height of 248 has to be 99.2
  // mm by now. A stored height of 0 turns the overlap into 0 as well, and both are then replaced,
  // by 113 and 45.2 mm.
  Normalize_Masonry_Options(o);
  if (lead_value) *lead_value = lead;
  return o;
}

// Points into the static buffer, so the next read changes the text; copy it to keep it.
const char* Masonry_Options_Read_Failure(void) { return read_failure; }

// 0 after a success, 1 for a damaged block, 2 for one that reads but is refused.
int Masonry_Options_Read_Failure_Kind(void) { return read_failure_kind; }

// ---- ranges ---------------------------------------------------------------

namespace {
// One buffer for all range failures, so a second failure text replaces the first.
char invalid_data[200];
}  // namespace

// Never returns null, so the result can be returned directly as the reason of a refusal. No
// argument may point into an earlier result, since that text is being overwritten.
const char* Format_Invalid_Data(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(invalid_data, sizeof invalid_data, format, args);
  va_end(args);
  return invalid_data;
}

namespace {

// A k0 of 1.3 gives "Beiwert k0 = 1.3 außerhalb des zulässigen Bereichs (0 oder 1 bis 1.25)".
const char* outside(const char* name, double value, const char* allowed) {
  return Format_Invalid_Data("%s = %g außerhalb des zulässigen Bereichs (%s)", name, value, allowed);
}

// The tests are written so that a value that is not a number fails them.
// Bounds carry the tolerance of 0.001 in their literals, so that a value
// that passes passes again as the file's six decimals hold it.
bool at_least(double value, double low) { return value >= low; }
// Both bounds belong to the range; INFINITY as the high one leaves it open upwards.
bool within(double value, double low, double high) { return value >= low && value <= high; }
// 0 (the norm gives the value) or within low .. high. The band of 0 stays
// clear of 0.001, where the calculation would take the value itself.
bool by_norm_or_within(double value, double low, double high) {
  // For k0 with the bounds 0.999 and 1.251, 0.0004 passes as 0 and 0.9995 passes as 1, while 0.3
  // lies between the bands and is refused.
  return within(value, 0.0, 0.0005) || within(value, low, high);
}

// A value as the model file holds it (written with "%lf"): a test of two
// values against each other then gives the same verdict before and after a
// save.
double as_written(double value) {
  char text[400];  // "%lf" of the largest double has 316 characters
  // 11.4999996 becomes "11.500000" and so 11.5, the value a later read would deliver.
  std::snprintf(text, sizeof text, "%lf", value);
  return std::strtod(text, nullptr);
}

// Values that are lengths, forces or strengths and so not negative (the
// sheets clamp them at 0, or a negative one would turn a resistance round).
const struct {
  // plate_eccentricity is not listed because it may point to either side, nor creep_coefficient,
  // for which -1 is admitted.
  double Masonry_Design_Options::*field;
  const char* name;
} not_negative[] = {
    {&O::buckling_value, kBuckling}, {&O::plate_edge_distance, kPlateEdge}, {&O::plate_length, kPlateLength},
    {&O::plate_width, kPlateWidth},
    {&O::overlap, kOverlap},         {&O::masonry_unit_length, kUnitLength},
    {&O::masonry_unit_width, kUnitWidth}, {&O::masonry_unit_height, kUnitHeight},
    {&O::f_k, kFk},                  {&O::e_modulus, kEModulus}, {&O::f_bk, kFbk}, {&O::f_bz, kFbz},
    {&O::f_vk0, kFvk0},              {&O::f_xk1, kFxk1}, {&O::f_xk2, kFxk2},
    {&O::backfill_weight, kBackfill}, {&O::fill_height, kFillHeight}, {&O::k_gh, kKgh},
    {&O::slab_bearing_depth, kBearingDepth}, {&O::wind_load, kWindLoad},
    {&O::partial_slab_bearing, kPartialBearing}, {&O::insulation_strip_eccentricity, kInsulation},
};

// The bearing plate of the partial-area check lies on the wall: along its
// length from the edge distance on, and not wider than the wall is thick
// [cm throughout]. Its eccentricity, to either side, is the check's to judge
// (beyond d_w/4 the check fails).
const char* plate_outside_wall(const Masonry_Design_Options* o, double wall_length, double wall_thickness) {
  // A wall size that is zero, negative or not a number gives nothing to compare with, so the plate
  // passes; the size itself is not judged here.
  if (!o->check_partial_area || !(wall_length > 0.0 && wall_thickness > 0.0)) return nullptr;
  // The product is tested, so one dimension of 0 is enough to count as no plate.
  if (o->plate_length * o->plate_width < 0.0005) return nullptr;  // no plate: the load sits on d_w²
  char allowed[60];
  // Wall length comes in m, the plate in cm. A wall of 2.5 m gives 250; a plate of 60 starting at
  // 200 ends at 260 and is refused with "bis l_w = 250 cm".
  const double length_cm = 100.0 * as_written(wall_length);
  const double end = as_written(o->plate_edge_distance) + as_written(o->plate_length);
  if (!(end <= length_cm + 0.001)) {
    std::snprintf(allowed, sizeof allowed, "bis l_w = %g cm", length_cm);
    return outside("Lagerplatte a1 + l1", end, allowed);
  }
  // The tolerance of 0.001 cm lets a plate exactly as wide as the wall is thick pass despite
  // rounding.
  if (!(as_written(o->plate_width) <= as_written(wall_thickness) + 0.001)) {
    std::snprintf(allowed, sizeof allowed, "bis d_w = %g cm", wall_thickness);
    return outside(kPlateWidth, o->plate_width, allowed);
  }
  return nullptr;
}

}  // namespace

// Null means that the options can be taken; otherwise the text names the first value refused, and
// later ones are not looked at. The finite test comes first, so the comparisons behind it work on
// real numbers.
const char* Masonry_Options_Invalid_Data(const Masonry_Design_Options* o, int element_type,
                                         double wall_length, double wall_thickness) {
  if (!o) return "Bemessungsoptionen fehlen";
  // The table lists all 33 reals, so none escapes this test, and a new one is covered once it has
  // its entry. The kind must be tested first, as real_field is null in integer entries.
  for (const Block_Value& v : block_values)
    if (v.kind == REAL_VALUE && !std::isfinite(o->*v.real_field))
      return Format_Invalid_Data("%s = %g ist keine Zahl", v.name, o->*v.real_field);
  for (const auto& value : not_negative)
    if (!at_least(o->*value.field, 0.0)) return outside(value.name, o->*value.field, "ab 0");
  // 0 has to pass because normalizing sets it under norm 22.
  if (!by_norm_or_within(o->k0, 0.999, 1.251)) return outside(kK0, o->k0, "0 oder 1 bis 1.25");
  // The values of the design situations come from the norm; the user's own
  // stay within what the material sheet offers.
  if (o->safety_factor_choice == 3) {
    if (!at_least(o->gamma_m, 0.999)) return outside(kGammaM, o->gamma_m, "ab 1");
    // The lower bound keeps out a zeta of 0, and the upper one admits 1 with its tolerance.
    if (!within(o->zeta, 0.001, 1.001)) return outside(kZeta, o->zeta, "über 0 bis 1");
  }
  // The gap between the two bands is refused: -1 and 0 pass, -0.5 does not.
  if (!(within(o->creep_coefficient, -1.001, -0.999) || at_least(o->creep_coefficient, 0.0)))
    return outside(kCreep, o->creep_coefficient, "-1 oder ab 0");
  // Without an upper limit; an infinite value has already been turned away by the finite test.
  if (!by_norm_or_within(o->limit_slenderness, 9.999, INFINITY))
    return outside(kLimitSlenderness, o->limit_slenderness, "0 oder ab 10");
  // 1.2 passes and 0.8 is refused; 0 is also what normalizing sets for application 56.
  if (!by_norm_or_within(o->pressure_factor, 0.999, 1.501))
    return outside(kPressure, o->pressure_factor, "0 oder 1 bis 1.5");
  // Both sides are in mm and rounded as the file holds them: with a unit 240 long, an overlap of
  // 240 passes and one of 300 is refused.
  if (!(as_written(o->overlap) <= as_written(o->masonry_unit_length) + 0.001)) {
    char allowed[60];
    std::snprintf(allowed, sizeof allowed, "0 bis zur Steinlänge %g mm", o->masonry_unit_length);
    return outside(kOverlap, o->overlap, allowed);
  }
  // A pillar has no partial-area check, so no plate to place.
  return element_type == 0 ? plate_outside_wall(o, wall_length, wall_thickness) : nullptr;
}
