// Frame of the design calculation: switches, per-wall values, material, the
// fixed order of the checks, the maximum utilisation and the frame of the
// detailed log. The checks themselves live in their own units.
#include "calc/calc_100.h"

#include <cmath>
#include <string>

#include "calc/buckling_length.h"
#include "calc/calc_run.h"
#include "calc/combined_partial_area.h"
#include "calc/compression_buckling.h"
#include "calc/plate_bending.h"
#include "calc/prerequisites.h"
#include "calc/serviceability_checks.h"
#include "calc/shear_check.h"
#include "calc/special_checks.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"

namespace {

constexpr const char* kMaterialLine =
    " !!! Fehler bei der Materialbeschreibung !!! Programmabbruch !!!\n";
constexpr const char* kServiceabilityMaterialLine =
    " !!! Fehler bei der Materialbeschreibung für die Gebrauchstauglichkeit !!!\n";

// Switches of the options, then the rules of element type, code and
// calculation direction.
void set_switches(Calc_Run* run) {
  const Masonry_Design_Options* o = run->options;
  run->compression = o->check_compression != 0;
  run->buckling = o->check_buckling != 0;
  run->combined = o->check_combined != 0;
  run->shear = o->check_shear != 0;
  run->partial_area = o->check_partial_area != 0;
  run->plate_bending = o->check_flexural_tension != 0;
  run->accidental = o->check_accidental != 0;
  run->basement_wall = o->check_basement_wall != 0;
  run->wind_minimum_load = o->check_wind_minimum_load != 0;
  run->eccentricity_limit = o->check_eccentricity_limit != 0;
  run->edge_strain = o->check_edge_strain != 0;
  if (run->pillar) {
    run->plate_bending = run->basement_wall = run->partial_area = 0;
    run->wind_minimum_load = run->edge_strain = run->accidental = 0;
  }
  if (run->eurocode) run->accidental = 0;
  if (run->general_rules) run->edge_strain = run->eccentricity_limit = run->combined = 0;
  if (o->calculation_direction == 2) run->buckling = run->combined = 0;
  run->combined = run->german_rules && run->combined && run->compression && run->buckling;
}

int check_flags_of(const Calc_Run* run) {
  int flags = 0;
  if (run->eccentricity_limit) flags |= CHECK_ECCENTRICITY_LIMIT;
  if (run->compression) flags |= CHECK_COMPRESSION;
  if (run->buckling) flags |= CHECK_BUCKLING;
  if (run->shear) flags |= CHECK_SHEAR;
  if (run->partial_area) flags |= CHECK_PARTIAL_AREA;
  if (run->plate_bending) flags |= CHECK_PLATE_BENDING;
  if (run->basement_wall) flags |= CHECK_BASEMENT_WALL;
  if (run->edge_strain) flags |= CHECK_EDGE_STRAIN;
  if (run->combined) flags |= CHECK_COMBINED;
  if (run->accidental) flags |= CHECK_ACCIDENTAL;
  if (run->wind_minimum_load) flags |= CHECK_WIND_MINIMUM_LOAD;
  return flags;
}

// Support case used, wall length used and cross-section area.
void set_support_and_area(Calc_Run* run) {
  Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  r->effective_height = m->height;
  r->support_used = m->support;
  r->length_used = m->length;
  if (!run->pillar) {
    if (m->apply_support_limits && m->support == 2 && m->length > 15.0 * run->d) {
      r->support_used = 1;
      r->length_used = 15.0 * run->d;
      r->status_flags |= STATUS_TWO_SIDED;
    } else if (m->apply_support_limits && m->support == 3 && m->length > 30.0 * run->d) {
      r->support_used = 1;
      r->length_used = 30.0 * run->d;
      r->status_flags |= STATUS_TWO_SIDED;
    }
  } else if (m->support == 2 || m->support == 3) {
    r->status_flags |= STATUS_TWO_SIDED;
    if (m->apply_support_limits) r->support_used = 1;
  }
  double a = run->d_w * r->length_used;  // cm x m
  r->area = a * 100.0;
  if (a > 0.000005) {
    if (a < 3.99999)
      r->status_flags |= STATUS_AREA_BELOW_400;
    else if (a < 9.99999)
      r->status_flags |= STATUS_SHORT_WALL;
  }
}

void set_buckling_length(Calc_Run* run) {
  Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  const Masonry_Design_Options* o = run->options;
  // The routine reads the slab bearing from the options: it gets a copy with
  // the run's effective flag, so the user's setting is never changed.
  Masonry_Design_Options options = *o;
  options.slab_full_bearing = run->slab_full_bearing;
  double force_ratio = m->force_ratio == -1.0 ? 1.0 : m->force_ratio;
  std::FILE* log = (run->buckling || run->accidental) ? run->log : nullptr;
  bool by_function = o->buckling_value < 0.001 || (r->support_used > 0 && o->buckling_as_factor == 1);
  if (by_function) {
    r->buckling_length = Compute_Buckling_Length_Factor(
        r->support_used, run->d, r->effective_height, r->length_used, force_ratio,
        Wall_Head_Eccentricity(m), &options, log, m->standard);
    r->status_flags |= STATUS_BUCKLING_BY_FUNCTION;
  } else {
    r->buckling_length = o->buckling_value * r->effective_height;
  }
  r->buckling_length_ratio = r->length_used > 0.0 ? r->buckling_length / r->length_used : 0.0;
  r->slenderness = r->buckling_length / run->d;
  // DIN 1053-100, 9.9.1.3; EN 1996-1-1 6.1.2.2 (6.6): e_init = h_k / 450 for
  // every wall, free-standing ones too.
  r->e_init = m->initial_eccentricity > 0.0005 ? m->initial_eccentricity : r->buckling_length / 450.0;
}

// DIN 1053-100 and the German annex allow no load-bearing section below
// 400 cm²: one that carries a design normal force fails.
void mark_small_loaded_section(Calc_Run* run) {
  const Wall_Model* m = run->model;
  Wall_Results* r = run->results;
  if (!run->german_rules || !(r->status_flags & STATUS_AREA_BELOW_400) || r->check_flags == 0) return;
  int count = Bounded_Point_Count(m->uls_count);
  for (int i = 0; i < count; ++i)
    if (m->uls_points[i].normal_force <= -0.001) {
      r->status_flags |= STATUS_AREA_BELOW_400_LOADED | STATUS_FAILED;
      return;
    }
}

// The slenderness limits are prerequisites of the buckling check and of the
// accidental actions. Marked before the prerequisites are written, so that
// the detailed log states them as the summary does; a slenderness that is
// not a number exceeds every limit.
void mark_slenderness(Calc_Run* run) {
  Wall_Results* r = run->results;
  const double limit = run->slenderness_limit + 0.001;
  if ((run->buckling || run->accidental) && !(r->slenderness <= limit))
    r->status_flags |= STATUS_SLENDERNESS | STATUS_FAILED;
  if (run->buckling && run->pillar && !(r->buckling_length_ratio <= limit))
    r->status_flags |= STATUS_PILLAR_SLENDERNESS | STATUS_FAILED;
}

void set_bearing_area(Calc_Run* run) {
  const Masonry_Design_Options* o = run->options;
  Wall_Results* r = run->results;
  r->bearing_area = o->plate_length * o->plate_width;
  if (r->bearing_area < 0.0005) {
    r->status_flags |= STATUS_NO_PLATE;
    r->bearing_area = run->d_w * run->d_w;
  } else if (std::fabs(o->plate_eccentricity) > run->d_w / 4.0 + 0.001) {
    r->status_flags |= STATUS_PLATE_ECCENTRICITY;
  }
}

// 0 when the material was completed. Failure: the notes of the strength rule
// and the material line go to the error table.
int build_material(Calc_Run* run) {
  const Masonry_Design_Options* o = run->options;
  Wall_Results* r = run->results;
  Masonry_Material* mat = &r->material;
  // An annex set that was not read whole, or whose gamma_M no design may
  // use, gives no material: its values are not the annex's.
  if (run->eurocode) {
    const char* faults[8];
    int count = Get_NAD_Design_Faults(faults, 8);
    if (count > 0) {
      for (int i = 0; i < count && i < 8; ++i)
        if (run->errors) std::fprintf(run->errors, " !!! %s !!!\n", faults[i]);
      if (run->errors) std::fputs(kMaterialLine, run->errors);
      return 1;
    }
  }
  Clear_Masonry_Material(mat);
  mat->sfk_index = o->strength_class;
  mat->catalogue_unit = o->catalogue_unit;
  mat->mortar_group_index = o->mortar_group;
  mat->masonry_unit_kind = o->masonry_unit_kind;
  mat->masonry_unit_form = o->masonry_unit_form;
  mat->free_parameters =
      o->free_parameters ? 1 : Is_Approved_Masonry_Unit(o->masonry_unit_kind, o->catalogue_unit);
  mat->creep_coefficient = o->creep_coefficient;
  mat->bonded = o->bonded_masonry;
  mat->creep_slenderness_limit = o->limit_slenderness;
  if (mat->free_parameters) {
    mat->f_k = o->f_k;
    mat->e_m = o->e_modulus;
    mat->f_bk = o->f_bk;
    mat->f_bt = o->f_bz;
    mat->f_vk0 = o->f_vk0;
    mat->f_xk1 = o->f_xk1;
    mat->f_xk2 = o->f_xk2;
  }
  mat->k0 = 1.0;
  // A section below 400 cm² is a short wall too: its factor does not fall
  // back to 1.
  if (r->status_flags & (STATUS_SHORT_WALL | STATUS_AREA_BELOW_400)) {
    mat->k0 = o->k0;
    if (mat->k0 < 0.001) mat->k0 = Get_Short_Wall_Factor(r->area * 0.0001);
  }
  mat->zeta = o->zeta;
  mat->gamma_m0 = o->gamma_m;
  if (Complete_Masonry_Material(mat) != 0) {
    if (!run->errors) return 1;
    if (run->eurocode && !mat->free_parameters) {
      std::string notes;
      int fallback = 0;
      double f_k = Compute_Masonry_Compressive_Strength(
          mat->sfk_index, mat->mortar_group_index, mat->masonry_unit_kind, mat->masonry_unit_form,
          mat->catalogue_unit, 0, mat->bonded, &notes, &fallback);
      if ((f_k < 0.001 || fallback) && !notes.empty())
        std::fprintf(run->errors, "%s\n", notes.c_str());
    }
    std::fputs(kMaterialLine, run->errors);
    return 1;
  }
  r->creep_coefficient = mat->creep_coefficient;
  r->creep_slenderness_limit = mat->creep_slenderness_limit;
  return 0;
}

void write_heading(const Calc_Run* run, const char* heading) { Log_Printf(run->log, "%s", heading); }

// The checks 2 to 12 in their fixed order; 1 when a check ended the run.
int run_checks(Calc_Run* run) {
  const Wall_Model* m = run->model;
  if (run->compression) {
    write_heading(run, " ╬H╬NNachweis der zentrischen und exzentrischen Druckbeanspruchung╬r\n");
    if (Check_Compression(run)) return 1;
  }
  if (run->buckling) {
    write_heading(run, " ╬H╬NNachweis der Knicksicherheit╬r\n");
    if (Check_Buckling(run)) return 1;
  }
  if (run->combined && !run->pillar) {
    write_heading(run, " ╬H╬NNachweis bei kombinierter Beanspruchung von Biegung und Knicken╬r\n");
    if (Check_Combined_Bending_Buckling(run)) return 1;
  }
  if (run->shear) {
    write_heading(run, " ╬H╬NNachweis bei Schubbeanspruchung╬r\n");
    if (Check_Shear(run)) return 1;
  }
  if (run->partial_area) {
    write_heading(run, " ╬H╬NNachweis der Teilflächenpressung╬r\n");
    if (Check_Partial_Area_Pressure(run)) return 1;
  }
  if (run->plate_bending) {
    write_heading(run, run->eurocode
                           ? " ╬H╬NNachweis der durch Horizontallasten auf Plattenbiegung "
                             "beanspruchten Wände╬r\n"
                           : " ╬H╬NNachweis der Zug- und Biegezugbeanspruchung╬r\n");
    if (Check_Plate_Bending_Tension(run)) return 1;
  }
  if (run->accidental) {
    write_heading(run, " ╬H╬NAußergewöhnliche Einwirkungen auf Wände╬r\n");
    if (Check_Accidental_Actions(run)) return 1;
  }
  // A check that is switched on but cannot be made (no fill height; no wind
  // load, or the basic rules, which have no wind check) writes no heading;
  // it was not made, and both listings end with that.
  if (run->basement_wall && m->options->fill_height > 0.001) {
    write_heading(run,
                  " ╬H╬NVereinfachter Nachweis für Kellerwände mit horizontalem Erddruck\n");
    if (Check_Basement_Wall(run)) return 1;
  } else if (run->basement_wall) {
    run->results->status_flags |= STATUS_INCOMPLETE;
  }
  if (run->wind_minimum_load && run->german_rules && m->options->wind_load > 0.001) {
    write_heading(
        run, " ╬H╬NVereinfachter Nachweis der Mindestauflast für windbeanspruchte Außenwände\n");
    if (Check_Wind_Minimum_Load(run)) return 1;
  } else if (run->wind_minimum_load) {
    run->results->status_flags |= STATUS_INCOMPLETE;
  }
  if (run->eccentricity_limit) {
    write_heading(run, " ╬H╬NBegrenzung der planmäßigen Exzentrizitäten╬r\n");
    if (Check_Eccentricity_Limit(run)) return 1;
  }
  if (run->edge_strain) {
    write_heading(run, " ╬H╬NNachweis der zulässigen Randdehnung╬r\n");
    if (Check_Edge_Strain(run)) return 1;
  }
  return 0;
}

// A utilisation that is not a number counts as a failure (10); -1 of a
// skipped point never wins against the start value 0.
void take_max(double* u_max, double u) {
  if (!std::isfinite(u)) u = 10.0;
  if (u > *u_max) *u_max = u;
}

double max_utilisation(const Calc_Run* run) {
  const Wall_Model* m = run->model;
  const Wall_Results* r = run->results;
  double u = 0.0;
  // Under DIN the eccentricity limit indexes the rare list; under the German
  // annex it writes the perpendicular values of the rare list and the in-plane
  // values of the frequent list into the same entries, so both counts count.
  int ecc_count = m->sls_rare_count;
  if (run->eurocode && m->sls_frequent_count > ecc_count) ecc_count = m->sls_frequent_count;
  ecc_count = Bounded_Point_Count(ecc_count);
  for (int i = 0; i < ecc_count; ++i) {
    take_max(&u, r->ecc_limit[i].ecc_u_inplane);
    take_max(&u, r->ecc_limit[i].ecc_u_perp);
  }
  int uls_count = Bounded_Point_Count(m->uls_count);
  for (int i = 0; i < uls_count; ++i) {
    const Point_Result& p = r->points[i];
    for (double v : {p.compr_u_perp, p.compr_u_inplane, p.compr_u_oblique, p.buckl_u_perp,
                     p.buckl_u_inplane, p.buckl_u_biaxial, p.comb_u, p.shear_u_perp,
                     p.shear_u_inplane})
      take_max(&u, v);
  }
  for (double v : {r->part_u, r->basement_u, Plate_Bending_Utilisation(r, run->eurocode)}) take_max(&u, v);
  return u;
}

void close_log(std::FILE* log, Wall_Model* model) {
  if (!log) return;
  std::fputs("#END_OF_TEXT\n", log);
  Print_Conclusion(log, model);
  std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", log);
}

}  // namespace

int Calculate_Masonry_Wall(Wall_Model* model, std::FILE* errors, std::FILE* log) {
  Calc_Run run{};
  run.model = model;
  run.results = &model->results;
  run.errors = errors;
  run.log = log;
  run.eurocode = model->standard == 1;
  run.ec6 = run.eurocode ? Get_NAD_EC6_Parameters() : nullptr;
  run.general_rules = run.eurocode && (!run.ec6 || run.ec6->variant == 0);
  run.german_rules = !run.general_rules;
  run.pillar = model->element_type == 1;

  Reset_Wall_Results(run.results);
  if (Validate_Wall_Model(model) != 0) {
    // Without this line the listing would show neither results nor a reason.
    if (errors) std::fprintf(errors, " !!! Ungültige Eingabedaten: %s !!!\n", Wall_Model_Invalid_Data(model));
    return 1;
  }
  run.options = model->options;
  run.d_w = model->thickness;
  run.d = run.d_w * 0.01;
  run.per_metre = !run.pillar && !model->loads_as_resultants;
  run.slenderness_limit = run.eurocode ? 27.0 : 25.0;
  run.e_t = (!run.pillar && model->extra_eccentricity > 0.001) ? model->extra_eccentricity * 0.01 : 0.0;
  int selector = model->print_control.direction_selector;
  run.log_perp = (selector == 0 || selector == 1) ? log : nullptr;
  run.log_inplane = (selector == 0 || selector == 2) ? log : nullptr;
  run.slab_full_bearing = Effective_Slab_Full_Bearing(run.options);

  set_switches(&run);
  run.results->check_flags = check_flags_of(&run);
  set_support_and_area(&run);
  mark_small_loaded_section(&run);
  set_buckling_length(&run);
  mark_slenderness(&run);
  set_bearing_area(&run);
  if (build_material(&run) != 0) return 1;

  if (run.results->check_flags == 0) {
    run.results->status_flags |= STATUS_INCOMPLETE;
    close_log(log, model);
    return 0;
  }
  if (log) {
    std::fputs(" ╬H╬NVoraussetzungen\n", log);
    Print_Prerequisites(log, model);
    std::fputs("\n", log);
  }
  if (run_checks(&run) != 0) {
    if (errors) std::fputs(kServiceabilityMaterialLine, errors);
    return 1;
  }
  Masonry_Material* mat = &run.results->material;
  mat->gamma_m0 = run.options->gamma_m;
  mat->zeta = run.options->zeta;
  if (Complete_Masonry_Material(mat) != 0) {
    if (errors) std::fputs(kMaterialLine, errors);
    return 1;
  }
  run.results->u_max = max_utilisation(&run);
  close_log(log, model);
  return 0;
}

void Free_Wall_Model_Options(Wall_Model* model) {
  if (!model) return;
  Free_Masonry_Options(model->options);
  model->options = nullptr;
}
