#include "model/model_100.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "common/error_boxes.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "material/masonry_material.h"
#include "model/module_run.h"
#include "nad/nad_active.h"

Wall_Model wall_model;

namespace {

char read_failure[256];

int norm_id_of(const Wall_Model* model) { return model->standard == 1 ? 22 : 9; }

void clear_points(Design_Point* points) {
  for (int i = 0; i < kMaxDesignPoints; ++i) points[i] = Design_Point{};
}

// ---- writing

// The stream's error indicator is sticky, so checking it after every write
// also catches a failure inside the options or national-annex block writers.
bool put(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool put(std::FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfprintf(file, format, args);
  va_end(args);
  return n >= 0 && !std::ferror(file);
}

// A "\r" in front of a line break is no part of the text (files written on
// Windows), and neither is one at the end of the remarks, where the line
// end of the file follows: read back, it would become part of a line break.
// The remarks as the file holds them: without those, a run of "\r" included.
void drop_line_end_crs(char* text) {
  if (!text) return;
  std::size_t n = std::strlen(text);
  std::size_t kept = n;
  bool before_line_end = true;  // the end of the remarks counts as one
  for (std::size_t i = n; i-- > 0;) {
    if (text[i] == '\r' && before_line_end) continue;
    before_line_end = text[i] == '\n';
    text[--kept] = text[i];
  }
  std::memmove(text, text + kept, n - kept + 1);
}

bool put_remarks(std::FILE* file, const char* stored) {
  if (std::fputc(' ', file) == EOF) return false;
  for (const char* p = stored; *p; ++p)
    if (std::fputc(*p == ' ' ? '~' : *p, file) == EOF) return false;
  return !std::ferror(file);
}

bool put_point(std::FILE* file, const Design_Point& p, const char* end) {
  return put(file, " %lf %lf %lf %lf %lf%s", p.normal_force, p.moment_in_plane, p.shear_in_plane,
             p.moment_perpendicular, p.shear_perpendicular, end);
}

bool write_items(std::FILE* file, Wall_Model* model) {
  const Print_Control_Settings& pc = model->print_control;
  if (!put(file, " %d\n", kWallModelFormatVersion)) return false;
  if (!put(file, " %d %lf %lf %lf", model->support, model->height, model->length, model->thickness))
    return false;
  if (!put(file, " %d\n", model->element_type)) return false;
  if (!put(file, " %d %d %d %lf", model->uls_count, model->sls_rare_count, model->sls_frequent_count,
           model->bearing_plate_load))
    return false;
  if (!put(file, " %lf %lf", model->tension_force_z, model->moment_z)) return false;
  if (!put(file, " %lf", model->moment_x)) return false;
  if (!put(file, " %d\n", model->loads_as_resultants)) return false;
  for (int i = 0; i < model->uls_count; ++i) {
    if (!put_point(file, model->uls_points[i], "")) return false;
    if (!put(file, " %lf\n", 0.0)) return false;  // reserved
    if (!put(file, " %d\n", model->uls_points[i].position)) return false;
  }
  for (int i = 0; i < model->sls_rare_count; ++i) {
    if (!put_point(file, model->sls_rare_points[i], "\n")) return false;
    if (!put(file, " %d\n", model->sls_rare_points[i].position)) return false;
  }
  for (int i = 0; i < model->sls_frequent_count; ++i) {
    if (!put_point(file, model->sls_frequent_points[i], "\n")) return false;
    if (!put(file, " %d\n", model->sls_frequent_points[i].position)) return false;
  }
  if (!put(file, " %d\n", model->standard)) return false;
  // The options writer normalises the record; it must do so for the code of
  // this model, or it would drop what only EN 1996 allows (bonded masonry).
  Set_Options_Norm_Id(norm_id_of(model));
  Write_Masonry_Options(model->options, 0, file);
  if (std::ferror(file)) return false;
  if (!put(file, " %d %d %d %d %d %d\n", pc.wall_dimensions, pc.material_data, pc.design_values,
           pc.check_parameters, pc.results_mode, pc.with_information))
    return false;
  if (!put(file, " %d %d", pc.at_head, pc.at_foot)) return false;
  if (!put(file, " %d", pc.direction_selector)) return false;
  if (!put(file, " %d", pc.at_middle)) return false;
  if (!put(file, " %d %d\n", pc.regulations, pc.annex_parameters)) return false;
  Write_Active_NAD_Name(file);
  if (std::ferror(file)) return false;
  std::string stored = model->remarks ? model->remarks : "";
  drop_line_end_crs(stored.data());
  stored.resize(std::strlen(stored.c_str()));
  int n = static_cast<int>(stored.size());
  if (!put(file, " %d", n)) return false;
  if (n > 0 && !put_remarks(file, stored.c_str())) return false;
  if (!put(file, "\n")) return false;
  return std::fflush(file) == 0;
}

// ---- reading

bool fail(const char* what) {
  std::snprintf(read_failure, sizeof read_failure, "Lesefehler: %s", what);
  return false;
}

bool scan(std::FILE* file, int expected, const char* what, const char* format, ...)
    __attribute__((format(scanf, 4, 5)));
bool scan(std::FILE* file, int expected, const char* what, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = std::vfscanf(file, format, args);
  va_end(args);
  if (n == expected) return true;
  // The stream itself failed (a device error): no item is to blame. A folder
  // in the model's place never gets here, the open refuses it.
  if (std::ferror(file)) return fail("Datei nicht lesbar");
  char text[120];
  std::snprintf(text, sizeof text, "%s fehlt oder ist nicht lesbar", what);
  return fail(text);
}

bool count_ok(int count, const char* what) {
  if (count >= 0 && count <= kMaxDesignPoints) return true;
  char text[100];
  std::snprintf(text, sizeof text, "%d %s (erlaubt 0 bis %d)", count, what, kMaxDesignPoints);
  return fail(text);
}

bool scan_values(std::FILE* file, Design_Point& p, const char* what) {
  return scan(file, 5, what, " %lf %lf %lf %lf %lf", &p.normal_force, &p.moment_in_plane,
              &p.shear_in_plane, &p.moment_perpendicular, &p.shear_perpendicular);
}

// n characters after the separating blank, by count; a "\r" in front of a
// line break is not counted.
bool scan_remarks(std::FILE* file, Wall_Model* model, int n) {
  char* text = static_cast<char*>(
      Allocate_Cleared_Memory("model_100", __LINE__, "remarks", static_cast<std::size_t>(n) + 1, 1));
  if (!text) Exit_on_Memory_Shortage();
  int c = std::fgetc(file);  // the separating blank
  int got = 0;
  while (c != EOF && got < n) {
    c = std::fgetc(file);
    if (c == '\r') {
      int next = std::fgetc(file);
      if (next == '\n') {
        c = next;
      } else if (next != EOF) {
        std::ungetc(next, file);
      }
    }
    if (c != EOF) text[got++] = static_cast<char>(c);
  }
  if (got < n) {
    Free_Memory("model_100", __LINE__, "remarks", text);
    return fail("Vorbemerkungen unvollständig");
  }
  drop_line_end_crs(text);
  Restore_Tilde_Blanks(text);
  model->remarks = text;
  return true;
}

// What read_items found: the file read, a read error, or an options block
// that reads but is not one this program takes (invalid data: no options
// record).
enum Read_Result { READ_DONE, READ_FAILED, OPTIONS_UNREADABLE };

Read_Result read_items(std::FILE* file, Wall_Model* model) {
  int v = 0;
  if (!scan(file, 1, "Formatversion", " %d", &v)) return READ_FAILED;
  if (v > kWallModelFormatVersion) v = kWallModelFormatVersion;
  if (!scan(file, 4, "Abmessungen", " %d %lf %lf %lf", &model->support, &model->height,
            &model->length, &model->thickness))
    return READ_FAILED;
  if (v >= 1 && !scan(file, 1, "Bauteilart", " %d", &model->element_type)) return READ_FAILED;
  if (!scan(file, 4, "Anzahl der Bemessungspunkte", " %d %d %d %lf", &model->uls_count,
            &model->sls_rare_count, &model->sls_frequent_count, &model->bearing_plate_load))
    return READ_FAILED;
  // The lists hold 100 points; a larger count can only be a damaged file.
  if (!count_ok(model->uls_count, "Bemessungspunkte (GZT)") ||
      !count_ok(model->sls_rare_count, "Punkte seltene EWK (GZG)") ||
      !count_ok(model->sls_frequent_count, "Punkte häufige EWK (GZG)")) {
    model->uls_count = model->sls_rare_count = model->sls_frequent_count = 0;
    return READ_FAILED;
  }
  if (v >= 3 && !scan(file, 2, "Zugkraft und Moment", " %lf %lf", &model->tension_force_z,
                      &model->moment_z))
    return READ_FAILED;
  if (v >= 6 && !scan(file, 1, "Moment m_Ed,x", " %lf", &model->moment_x)) return READ_FAILED;
  if (v >= 4 && !scan(file, 1, "Eingabeart", " %d", &model->loads_as_resultants)) return READ_FAILED;
  for (int i = 0; i < model->uls_count; ++i) {
    Design_Point& p = model->uls_points[i];
    if (!scan_values(file, p, "Bemessungspunkt (GZT)")) return READ_FAILED;
    double reserved;
    if (v >= 2 && !scan(file, 1, "Bemessungspunkt (GZT)", " %lf", &reserved)) return READ_FAILED;
    if (v >= 3 && !scan(file, 1, "Bemessungspunkt (GZT)", " %d", &p.position)) return READ_FAILED;
  }
  for (int i = 0; i < model->sls_rare_count; ++i) {
    Design_Point& p = model->sls_rare_points[i];
    if (!scan_values(file, p, "Punkt seltene EWK (GZG)")) return READ_FAILED;
    if (v >= 3 && !scan(file, 1, "Punkt seltene EWK (GZG)", " %d", &p.position)) return READ_FAILED;
  }
  for (int i = 0; i < model->sls_frequent_count; ++i) {
    Design_Point& p = model->sls_frequent_points[i];
    if (!scan_values(file, p, "Punkt häufige EWK (GZG)")) return READ_FAILED;
    if (v >= 3 && !scan(file, 1, "Punkt häufige EWK (GZG)", " %d", &p.position)) return READ_FAILED;
  }
  if (!scan(file, 1, "Norm", " %d", &model->standard)) return READ_FAILED;
  // The options are normalised while they are read; that must happen for the
  // code of this file, or EN-only choices (bonded masonry) would be dropped.
  Set_Options_Norm_Id(norm_id_of(model));
  int lead = 0;
  Masonry_Design_Options* options = Read_Masonry_Options(&lead, file);
  Free_Masonry_Options(model->options);
  model->options = options;
  // What follows the block cannot be found once the block failed.
  if (!options) {
    if (Masonry_Options_Read_Failure_Kind() == 2) return OPTIONS_UNREADABLE;
    std::snprintf(read_failure, sizeof read_failure, "Lesefehler: Bemessungsoptionen: %s",
                  Masonry_Options_Read_Failure());
    return READ_FAILED;
  }
  Print_Control_Settings& pc = model->print_control;
  if (!scan(file, 6, "Ausdrucksteuerung", " %d %d %d %d %d %d", &pc.wall_dimensions,
            &pc.material_data, &pc.design_values, &pc.check_parameters, &pc.results_mode,
            &pc.with_information))
    return READ_FAILED;
  pc.at_head = pc.at_foot = 1;
  pc.direction_selector = 0;
  if (v >= 3 && !scan(file, 3, "Ausdrucksteuerung", " %d %d %d", &pc.at_head, &pc.at_foot,
                      &pc.direction_selector))
    return READ_FAILED;
  pc.at_middle = 1;
  if (v >= 7 && !scan(file, 1, "Ausdrucksteuerung", " %d", &pc.at_middle)) return READ_FAILED;
  pc.regulations = pc.annex_parameters = 1;
  if (v >= 5 && !scan(file, 2, "Ausdrucksteuerung", " %d %d", &pc.regulations,
                      &pc.annex_parameters))
    return READ_FAILED;
  if (v >= 5) Read_Active_NAD_Name(file);
  if (v >= 8) {
    int n = 0;
    if (!scan(file, 1, "Länge der Vorbemerkungen", "%d", &n)) return READ_FAILED;
    if (n < 0 || n > kMaxRemarksLength) return fail("Länge der Vorbemerkungen ungültig"), READ_FAILED;
    if (n > 0 && !scan_remarks(file, model, n)) return READ_FAILED;
  }
  return READ_DONE;
}

// ---- validation

// Sizes beyond these are no wall the calculation can design (a slip of the
// unit or a damaged file); each is far above what a wall can measure.
constexpr double kMinSize = 0.001;
struct Size_Rule {
  const char* name;
  const char* unit;
  double max;
};
constexpr Size_Rule size_rules[] = {
    {"Höhe", "m", 1000.0}, {"Länge", "m", 1000.0}, {"Dicke", "cm", 1000.0}};

bool index_ok(int value, int max) { return value >= 0 && value <= max; }

// The first size refused, in the order the calculation checks them.
const char* invalid_size(const Wall_Model* model) {
  const struct {
    Wall_Size size;
    double value;
  } sizes[] = {{WALL_SIZE_THICKNESS, model->thickness},
               {WALL_SIZE_LENGTH, model->length},
               {WALL_SIZE_HEIGHT, model->height}};
  for (const auto& s : sizes) {
    if (Wall_Size_Is_Valid(s.size, s.value)) continue;
    const Size_Rule& r = size_rules[s.size];
    return Format_Invalid_Data("%s = %g %s, erlaubt %g bis %g %s", r.name, s.value, r.unit, kMinSize, r.max, r.unit);
  }
  return nullptr;
}

const char* invalid_index(const char* name, int value, int max) {
  return Format_Invalid_Data("%s = %d, erlaubt 0 bis %d", name, value, max);
}

const char* invalid_value(const char* name, double value) {
  return Format_Invalid_Data("%s = %g ist keine Zahl", name, value);
}

// The first value of the points of a list that the calculation cannot use.
const char* invalid_point(const Design_Point* points, int count, const char* list) {
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = points[i];
    if (!index_ok(p.position, 3))
      return Format_Invalid_Data("%s %d: Lage = %d, erlaubt 0 bis 3", list, i + 1, p.position);
    const struct {
      const char* name;
      double value;
    } values[] = {{"Normalkraft", p.normal_force},
                  {"Moment in Wandebene", p.moment_in_plane},
                  {"Querkraft in Wandebene", p.shear_in_plane},
                  {"Moment senkrecht zur Wandebene", p.moment_perpendicular},
                  {"Querkraft senkrecht zur Wandebene", p.shear_perpendicular}};
    for (const auto& v : values)
      if (!std::isfinite(v.value))
        return Format_Invalid_Data("%s %d: %s = %g ist keine Zahl", list, i + 1, v.name, v.value);
  }
  return nullptr;
}

// What the model holds beyond its sizes and options that the calculation
// cannot use: its structure, indices and loads.
const char* invalid_structure(const Wall_Model* model) {
  const Masonry_Design_Options* o = model->options;
  if (!o) return "Bemessungsoptionen fehlen";
  if (!index_ok(model->support, 3)) return invalid_index("Lagerung", model->support, 3);
  if (!index_ok(model->element_type, 1)) return invalid_index("Bauteilart", model->element_type, 1);
  if (!index_ok(model->standard, 1)) return invalid_index("Norm", model->standard, 1);
  if (!index_ok(model->loads_as_resultants, 1))
    return invalid_index("Eingabeart", model->loads_as_resultants, 1);
  if (!index_ok(model->print_control.direction_selector, 2))
    return invalid_index("Ausgaberichtung", model->print_control.direction_selector, 2);
  const struct {
    const char* name;
    int count;
    const Design_Point* points;
  } lists[] = {{"Bemessungspunkt (GZT)", model->uls_count, model->uls_points},
               {"Punkt seltene EWK (GZG)", model->sls_rare_count, model->sls_rare_points},
               {"Punkt häufige EWK (GZG)", model->sls_frequent_count, model->sls_frequent_points}};
  for (const auto& list : lists) {
    if (!index_ok(list.count, kMaxDesignPoints))
      return Format_Invalid_Data("Anzahl %s = %d, erlaubt 0 bis %d", list.name, list.count, kMaxDesignPoints);
    if (const char* reason = invalid_point(list.points, list.count, list.name)) return reason;
  }
  // The further loads.
  const struct {
    const char* name;
    double value;
  } loads[] = {{"Lagerplattenlast F_1d", model->bearing_plate_load},
               {"Zugkraft n_Ed,z", model->tension_force_z},
               {"Moment m_Ed,z", model->moment_z},
               {"Moment m_Ed,x", model->moment_x}};
  for (const auto& load : loads)
    if (!std::isfinite(load.value)) return invalid_value(load.name, load.value);
  return nullptr;
}

// The design options the calculation cannot take.
const char* invalid_options(const Wall_Model* model) {
  return Masonry_Options_Invalid_Data(model->options, model->element_type, model->length,
                                      model->thickness);
}

// The invalid-data result of the reader: the reason is kept for
// Wall_Model_Read_Failure and, unless in refresh mode, shown.
int data_error(const char* reason) {
  std::snprintf(read_failure, sizeof read_failure, "Datenfehler: %s", reason);
  if (!refresh_mode) Show_Data_Error_Because(reason);
  return 2;
}

void set_design_situation_factors(Masonry_Design_Options* o) {
  o->gamma_m = Get_Masonry_Safety_Factor(o->safety_factor_choice, o->gamma_m);
  o->zeta = Get_Masonry_Reduction_Factor(o->safety_factor_choice, o->zeta);
}

}  // namespace

void Init_Wall_Model(Wall_Model* model) {
  model->thickness = model->length = model->height = 0.0;
  model->element_type = 0;
  model->support = 0;
  model->apply_support_limits = 1;
  model->uls_count = model->sls_rare_count = model->sls_frequent_count = 0;
  clear_points(model->uls_points);
  clear_points(model->sls_rare_points);
  clear_points(model->sls_frequent_points);
  model->bearing_plate_load = model->tension_force_z = model->moment_z = model->moment_x = 0.0;
  model->loads_as_resultants = 0;
  model->correct_excess_eccentricity = 0;
  model->initial_eccentricity = model->extra_eccentricity = 0.0;
  model->head_eccentricity = model->force_ratio = -1.0;
  Free_Masonry_Options(model->options);
  model->options = Create_Masonry_Options();
  if (!model->options) Exit_on_Memory_Shortage();
  model->print_control = Print_Control_Settings{};
  Free_Memory("calc_100", __LINE__, "remarks", model->remarks);
  model->remarks = nullptr;
  Reset_Wall_Results(&model->results);
}

int Wall_Size_Is_Valid(Wall_Size size, double value) {
  if (size < WALL_SIZE_HEIGHT || size > WALL_SIZE_THICKNESS) return 0;
  // Written so that a value that is not a number is outside too.
  return value >= kMinSize && value <= size_rules[size].max ? 1 : 0;
}

const char* Wall_Model_Invalid_Data(const Wall_Model* model) {
  if (!model) return "kein Wandmodell";
  if (const char* reason = invalid_size(model)) return reason;
  if (const char* reason = invalid_structure(model)) return reason;
  return invalid_options(model);
}

int Wall_Model_Only_Values_Invalid(const Wall_Model* model) {
  if (!model || !model->options || invalid_structure(model)) return 0;
  return invalid_size(model) || invalid_options(model) ? 1 : 0;
}

int Validate_Wall_Model(Wall_Model* model) {
  if (Wall_Model_Invalid_Data(model)) return 1;
  set_design_situation_factors(model->options);
  return 0;
}

int Write_Wall_Model_Items(std::FILE* file, Wall_Model* model) {
  return file && write_items(file, model) ? 0 : 1;
}

int Write_Wall_Model(std::FILE* file, Wall_Model* model) {
  if (Write_Wall_Model_Items(file, model) == 0) return 0;
  Show_Write_Error();
  return 1;
}

int Read_Wall_Model(std::FILE* file, Wall_Model* model) {
  read_failure[0] = '\0';
  Init_Wall_Model(model);
  Read_Result read = file ? read_items(file, model) : READ_FAILED;
  if (read == READ_FAILED) {
    if (!read_failure[0]) fail("Datei nicht lesbar");
    if (!refresh_mode) Show_Read_Error();
    return 1;
  }
  Set_Masonry_Norm(norm_id_of(model));
  std::string reason;
  if (read == OPTIONS_UNREADABLE || !model->options)
    reason = std::string("Bemessungsoptionen: ") + Masonry_Options_Read_Failure();
  else if (const char* invalid = Wall_Model_Invalid_Data(model))
    reason = invalid;
  // A model refused only for values the sheets can correct (a size or a
  // design option) is finished as a good one, so that the user can correct
  // it instead of being locked out of it.
  const bool correctable = read != OPTIONS_UNREADABLE && Wall_Model_Only_Values_Invalid(model);
  if (!reason.empty() && !correctable) return data_error(reason.c_str());
  Masonry_Design_Options* o = model->options;
  set_design_situation_factors(o);
  if (o->shear_wall_under_wind > 0.001) o->shear_wall_under_wind = -1.0;
  o->shear_distribution_factor = -1.0;
  model->initial_eccentricity = 0.0;
  if (model->standard == 1) o->k0 = 0.0;
  return correctable ? data_error(reason.c_str()) : 0;
}

const char* Wall_Model_Read_Failure(void) { return read_failure; }

void Restore_Tilde_Blanks(char* text) {
  if (!text) return;
  for (char* p = text; *p; ++p)
    if (*p == '~') *p = ' ';
}
