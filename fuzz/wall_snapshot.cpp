#include "fuzz/wall_snapshot.h"

#include <cstdio>
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace {

std::string field(const char* name, int index = -1) {
  char text[80];
  if (index >= 0) std::snprintf(text, sizeof text, "%s[%d]", name, index);
  else std::snprintf(text, sizeof text, "%s", name);
  return text;
}

bool same_point(const Design_Point& a, const Design_Point& b) {
  return a.position == b.position && Same_Printed_Real(a.normal_force, b.normal_force) &&
         Same_Printed_Real(a.moment_in_plane, b.moment_in_plane) &&
         Same_Printed_Real(a.shear_in_plane, b.shear_in_plane) &&
         Same_Printed_Real(a.moment_perpendicular, b.moment_perpendicular) &&
         Same_Printed_Real(a.shear_perpendicular, b.shear_perpendicular);
}

std::string points_difference(const char* name, const Design_Point* a, const Design_Point* b, int count) {
  for (int i = 0; i < Bounded_Point_Count(count); ++i)
    if (!same_point(a[i], b[i])) return field(name, i);
  return "";
}

}  // namespace

void Take_Wall_Snapshot(const Wall_Model& model, Wall_Snapshot* s) {
  std::memcpy(static_cast<void*>(&s->model), &model, sizeof model);
  s->model.options = nullptr;
  s->model.remarks = nullptr;
  s->has_options = model.options != nullptr;
  if (model.options) s->options = *model.options;
  s->has_remarks = model.remarks != nullptr;
  s->remarks = model.remarks ? model.remarks : "";
}

std::string Options_Difference(const Masonry_Design_Options& a, const Masonry_Design_Options& b) {
  // The record is 44 ints followed by 33 reals (mwbemop.h).
  const int* ia = &a.checks_enabled;
  const int* ib = &b.checks_enabled;
  for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
    if (ia[i] != ib[i]) return field("options int", i);
  const double* ra = &a.k0;
  const double* rb = &b.k0;
  for (int i = 0; i < MASONRY_OPTIONS_REAL_COUNT; ++i)
    if (!Same_Printed_Real(ra[i], rb[i])) return field("options real", i);
  return "";
}

std::string Wall_Difference(const Wall_Snapshot& x, const Wall_Snapshot& y) {
  const Wall_Model& a = x.model;
  const Wall_Model& b = y.model;
  if (a.standard != b.standard) return "standard";
  if (a.support != b.support) return "support";
  if (a.element_type != b.element_type) return "element_type";
  if (!Same_Printed_Real(a.height, b.height)) return "height";
  if (!Same_Printed_Real(a.length, b.length)) return "length";
  if (!Same_Printed_Real(a.thickness, b.thickness)) return "thickness";
  if (a.uls_count != b.uls_count) return "uls_count";
  if (a.sls_rare_count != b.sls_rare_count) return "sls_rare_count";
  if (a.sls_frequent_count != b.sls_frequent_count) return "sls_frequent_count";
  std::string points = points_difference("uls", a.uls_points, b.uls_points, a.uls_count);
  if (points.empty()) points = points_difference("sls rare", a.sls_rare_points, b.sls_rare_points, a.sls_rare_count);
  if (points.empty())
    points = points_difference("sls frequent", a.sls_frequent_points, b.sls_frequent_points, a.sls_frequent_count);
  if (!points.empty()) return points;
  if (!Same_Printed_Real(a.bearing_plate_load, b.bearing_plate_load)) return "bearing_plate_load";
  if (!Same_Printed_Real(a.tension_force_z, b.tension_force_z)) return "tension_force_z";
  if (!Same_Printed_Real(a.moment_z, b.moment_z)) return "moment_z";
  if (!Same_Printed_Real(a.moment_x, b.moment_x)) return "moment_x";
  if (a.loads_as_resultants != b.loads_as_resultants) return "loads_as_resultants";
  if (x.has_options != y.has_options) return "options present";
  if (x.has_options) {
    std::string options = Options_Difference(x.options, y.options);
    if (!options.empty()) return options;
  }
  const Print_Control_Settings& p = a.print_control;
  const Print_Control_Settings& q = b.print_control;
  if (std::memcmp(&p, &q, sizeof p) != 0) return "print_control";
  // No remarks and empty remarks are one thing in the file.
  if (x.remarks != y.remarks) return "remarks";
  return "";
}

}  // namespace fuzz
