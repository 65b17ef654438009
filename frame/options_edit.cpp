// Edit state of the design options, its recomputation and the two option
// sheets "MATERIAL" and "NACHWEISPARAMETER".
#include "frame/options_edit.h"

#include <cmath>
#include <cstring>

#include "common/view_area.h"
#include "common/view_area_events.h"
#include "frame/check_page.h"
#include "frame/material_page.h"
#include "material/masonry_material.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "platform/kav_win.h"

Options_Edit_State options_edit = [] {
  Options_Edit_State s{};
  s.norm_id = 9;
  s.last_catalogue_index = -1;
  s.last_safety_choice = -1;
  s.last_norm_id = -1;
  s.wall_axis_checks = 1;
  s.member_page_width = 450;
  return s;
}();

namespace {

Options_Edit_State& e = options_edit;

int integer_part(double value) { return static_cast<int>(value + 0.1); }

}  // namespace

int Options_Edit_Has_German_Annex(void) {
  if (e.norm_id != 22) return 1;
  EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
  return ec6 && ec6->variant != 0 ? 1 : 0;
}

void Get_Options_Page_Columns(int page_width, int* note_x, int* box_x) {
  int a = page_width <= 450 ? 225 : page_width / 2;
  int b = page_width <= 450 ? 220 : a - 5;
  if (note_x) *note_x = a;
  if (box_x) *box_x = b;
}

int Options_Page_Colour(int which) {
  static int cached[OPTIONS_COLOUR_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1};
  static const int rgb[OPTIONS_COLOUR_COUNT][3] = {
      {0, 0, 0},       {0, 0, 255},     {96, 96, 96},    {255, 255, 255},
      {255, 255, 0},   {234, 244, 215}, {26, 187, 196},  {203, 248, 235}};
  if (which < 0 || which >= OPTIONS_COLOUR_COUNT) return 0;
  return Keep_View_Area_Colour(&cached[which], rgb[which][0], rgb[which][1], rgb[which][2],
                               Nearest_RGB_Color);
}

void Set_Options_Highlight_Colour(int colour) { e.highlight_colour = colour; }
void Set_Options_Element_Type(int element_type) { e.element_type = element_type; }
void Set_Options_Wall_Size(double length, double thickness) {
  e.wall_length = length;
  e.wall_thickness = thickness;
}

const char* Masonry_Options_Edits_Refused(const Masonry_Design_Options* record) {
  if (!record) return nullptr;
  Masonry_Design_Options stored = *record;
  Store_Masonry_Options_Edits(&stored);
  return Masonry_Options_Invalid_Data(&stored, e.element_type, e.wall_length, e.wall_thickness);
}
int Set_Wall_Axis_Checks(int flag) { return e.wall_axis_checks = flag; }
int Set_Member_Page_Width(int width) {
  if (width > 450) e.member_page_width = width;
  return width;
}

void Clamp_Min_One(double* v) {
  if (v && *v < 1.0) *v = 1.0;
}
void Clamp_Min_Zeta(double* v) {
  if (v && *v < 0.85) *v = 0.85;
}
void Clamp_Min_Zero(double* v) {
  if (v && *v < 0.0) *v = 0.0;
}
void Clamp_K0(double* v) {
  if (!v) return;
  if (*v < 0.01)
    *v = 0.0;  // the norm gives the value
  else if (*v < 1.0)
    *v = 1.0;
  else if (*v > 1.25)
    *v = 1.25;
}
void Clamp_Min_Ten(double* v) {
  if (v && *v < 10.0) *v = 10.0;
}

void Load_Masonry_Options_Edits(const Masonry_Design_Options* record) {
  e.norm_id = Get_Options_Norm_Id();
  if (e.norm_id != 9 && e.norm_id != 22) e.norm_id = 9;
  if (!record) return;
  // Normalised on a copy, so that a cancelled sheet leaves the record as it was.
  Masonry_Design_Options o;
  Copy_Masonry_Options(record, &o);
  Normalize_Masonry_Options(&o);

  e.checks_enabled = o.checks_enabled;
  e.strength_class = o.strength_class;
  e.mortar_group = o.mortar_group;
  e.masonry_unit_kind = o.masonry_unit_kind;
  e.masonry_unit_form = o.masonry_unit_form;
  e.density_class = o.density_class;
  e.head_joints_unmortared = o.head_joints_unmortared;
  e.bonded_masonry = o.bonded_masonry;

  if (o.free_parameters) {
    e.material_source = 2;
    e.catalogue_index = 0;
  } else if (o.catalogue_unit >= 0) {
    e.material_source = 1;
    e.catalogue_index = o.catalogue_unit;
  } else {
    e.material_source = 0;
    e.catalogue_index = 0;
  }
  e.mortar_type = 0;
  e.mortar_index = 0;
  if (e.material_source == 1) {
    if (o.mortar_group < 5) {
      e.mortar_index = o.mortar_group;
    } else if (o.mortar_group == 5) {
      e.mortar_type = 2;
    } else {
      e.mortar_type = 1;
      e.mortar_index = o.mortar_group - 6;
    }
  }
  e.masonry_unit_group_index = o.masonry_unit_group - 1;
  e.safety_factor_choice = o.safety_factor_choice;
  e.gamma_m = o.gamma_m;
  e.zeta = o.zeta;
  e.k0 = o.k0;
  e.buckling_value = o.buckling_value;
  e.buckling_as_factor = o.buckling_as_factor;
  e.slab_full_bearing = o.slab_full_bearing;

  e.creep_considered = std::fabs(o.creep_coefficient) > 0.001;
  e.creep_value = o.creep_coefficient >= 0.001 ? o.creep_coefficient : 0.0;
  if (o.creep_coefficient >= 0.001 && o.limit_slenderness >= 0.001) {
    e.limit_slenderness = o.limit_slenderness;
  } else {
    double limit = 0.0;
    Get_Masonry_Creep_Coefficient(o.masonry_unit_kind, o.mortar_group, &limit);
    e.limit_slenderness = limit;
  }
  e.shear_wall_under_wind = o.shear_wall_under_wind < -0.001;

  e.ignore_fvk0_in_shear = o.ignore_fvk0_in_shear;
  e.element_masonry = o.element_masonry;
  e.gable_wall = o.gable_wall;
  e.without_partial_factors = o.without_partial_factors;
  e.oblique_bending = o.oblique_bending;
  e.check_combined = o.check_combined;
  e.node_moments = o.node_moments;
  e.half_live_load_as_permanent = o.half_live_load_as_permanent;
  e.permanent_always_unfavourable = o.permanent_always_unfavourable;
  e.variable_always_unfavourable = o.variable_always_unfavourable;
  e.centre_slab_bearing = o.centre_slab_bearing;
  e.no_vertical_slab_transfer = o.no_vertical_slab_transfer;
  e.ignore_tensile_forces = o.ignore_tensile_forces;
  e.hinged_slab_outside = o.hinged_slab_outside;
  e.keep_node_moments = o.keep_node_moments;
  e.foot_clamped = o.foot_clamped;

  e.wind_redistribution = o.wind_restraint_top > 0 || o.wind_restraint_bottom > 0;
  e.wind_top_percent = o.wind_restraint_top;
  e.wind_bottom_percent = o.wind_restraint_bottom;
  e.foot_eccentricity_given = std::fabs(o.foot_eccentricity) > 0.01;
  e.foot_eccentricity = o.foot_eccentricity;
  e.head_load_share_given = std::fabs(o.head_load_share_at_foot) > 0.01;
  e.head_load_percent = o.head_load_share_at_foot * 100.0;
  e.pressure_factor_given = o.pressure_factor > 0.999;
  e.pressure_factor = e.pressure_factor_given ? o.pressure_factor : 1.0;
  e.partial_slab_bearing_given = o.partial_slab_bearing > 0.01;
  e.partial_slab_bearing = o.partial_slab_bearing;
  e.insulation_strip_given = o.insulation_strip_eccentricity > 0.01;
  e.insulation_strip_eccentricity = o.insulation_strip_eccentricity;
  e.direction_perpendicular = o.calculation_direction == 0 || o.calculation_direction == 1;
  e.direction_parallel = o.calculation_direction == 0 || o.calculation_direction == 2;

  e.check_compression = o.check_compression;
  e.check_flexural_tension = o.check_flexural_tension;
  e.check_shear = o.check_shear;
  e.check_buckling = o.check_buckling;
  e.check_basement_wall = o.check_basement_wall;
  e.check_partial_area = o.check_partial_area;
  e.check_wind_minimum_load = o.check_wind_minimum_load;
  e.check_eccentricity_limit = o.check_eccentricity_limit;
  e.check_edge_strain = o.check_edge_strain;
  e.check_accidental = o.check_accidental;
  e.edge_strain_combination = o.edge_strain_combination;

  e.plate_edge_distance = o.plate_edge_distance * 0.01;
  e.plate_length = o.plate_length * 10.0;
  e.plate_width = o.plate_width * 10.0;
  e.plate_eccentricity = o.plate_eccentricity;
  e.overlap = o.overlap;
  e.masonry_unit_length = o.masonry_unit_length;
  e.masonry_unit_width = o.masonry_unit_width;
  e.masonry_unit_height = o.masonry_unit_height;
  e.backfill_weight = o.backfill_weight;
  e.fill_height = o.fill_height;
  e.k_gh = o.k_gh;
  e.wind_load = o.wind_load;
  e.slab_bearing_depth = o.slab_bearing_depth;
  e.f_k = o.f_k;
  e.e_modulus = o.e_modulus;
  e.f_bk = o.f_bk;
  e.f_bz = o.f_bz;
  e.f_vk0 = o.f_vk0;
  e.f_xk1 = o.f_xk1;
  e.f_xk2 = o.f_xk2;

  Update_Masonry_Material_Edits();
}

void Store_Masonry_Options_Edits(Masonry_Design_Options* o) {
  if (!o) return;
  o->checks_enabled = e.checks_enabled;
  o->strength_class = e.strength_class;
  o->mortar_group = e.mortar_group;
  o->masonry_unit_kind = e.masonry_unit_kind;
  o->masonry_unit_form = e.masonry_unit_form;
  o->density_class = e.density_class;
  o->head_joints_unmortared = e.head_joints_unmortared;
  o->bonded_masonry = e.bonded_masonry;
  o->free_parameters = e.material_source == 2;
  o->catalogue_unit = e.material_source == 1 ? e.catalogue_index : -1;
  o->masonry_unit_group = e.masonry_unit_group_index + 1;
  o->safety_factor_choice = e.safety_factor_choice;
  o->gamma_m = Get_Masonry_Safety_Factor(e.safety_factor_choice, e.gamma_m);
  o->zeta = Get_Masonry_Reduction_Factor(e.safety_factor_choice, e.zeta);
  o->k0 = e.k0;
  o->buckling_value = e.buckling_value;
  o->buckling_as_factor = e.buckling_as_factor;
  o->slab_full_bearing = e.slab_full_bearing;
  if (!e.creep_considered)
    o->creep_coefficient = 0.0;
  else
    o->creep_coefficient = e.creep_value >= 0.001 ? e.creep_value : -1.0;
  o->limit_slenderness = e.limit_slenderness;
  o->shear_wall_under_wind = e.shear_wall_under_wind ? -1.0 : 0.0;
  o->shear_distribution_factor = -1.0;

  o->ignore_fvk0_in_shear = e.ignore_fvk0_in_shear;
  o->element_masonry = e.element_masonry;
  o->gable_wall = e.gable_wall;
  o->without_partial_factors = e.without_partial_factors;
  o->oblique_bending = e.oblique_bending;
  o->check_combined = e.check_combined;
  o->node_moments = e.node_moments;
  o->half_live_load_as_permanent = e.half_live_load_as_permanent;
  o->permanent_always_unfavourable = e.permanent_always_unfavourable;
  o->variable_always_unfavourable = e.variable_always_unfavourable;
  o->centre_slab_bearing = e.centre_slab_bearing;
  o->no_vertical_slab_transfer = e.no_vertical_slab_transfer;
  o->ignore_tensile_forces = e.ignore_tensile_forces;
  o->hinged_slab_outside = e.hinged_slab_outside;
  o->keep_node_moments = e.keep_node_moments;
  o->foot_clamped = e.foot_clamped;

  o->wind_restraint_top = e.wind_redistribution ? integer_part(e.wind_top_percent) : 0;
  o->wind_restraint_bottom = e.wind_redistribution ? integer_part(e.wind_bottom_percent) : 0;
  o->foot_eccentricity = e.foot_eccentricity_given ? e.foot_eccentricity : 0.0;
  o->head_load_share_at_foot = e.head_load_share_given ? e.head_load_percent * 0.01 : 0.0;
  o->pressure_factor = e.pressure_factor_given ? e.pressure_factor : 0.0;
  o->partial_slab_bearing =
      e.partial_slab_bearing_given && e.partial_slab_bearing > 0.01 ? e.partial_slab_bearing : 0.0;
  o->insulation_strip_eccentricity =
      e.insulation_strip_given && e.insulation_strip_eccentricity > 0.01 ? e.insulation_strip_eccentricity
                                                                          : 0.0;
  if (e.direction_perpendicular == e.direction_parallel)
    o->calculation_direction = 0;
  else
    o->calculation_direction = e.direction_perpendicular ? 1 : 2;

  o->check_compression = e.check_compression;
  o->check_flexural_tension = e.check_flexural_tension;
  o->check_shear = e.check_shear;
  o->check_buckling = e.check_buckling;
  o->check_basement_wall = e.check_basement_wall;
  o->check_partial_area = e.check_partial_area;
  o->check_wind_minimum_load = e.check_wind_minimum_load;
  o->check_eccentricity_limit = e.check_eccentricity_limit;
  o->check_edge_strain = e.check_edge_strain;
  o->check_accidental = e.check_compression ? e.check_accidental : 0;
  o->edge_strain_combination = e.norm_id == 22 ? 0 : e.edge_strain_combination;

  o->plate_edge_distance = e.plate_edge_distance * 100.0;
  o->plate_length = e.plate_length * 0.1;
  o->plate_width = e.plate_width * 0.1;
  o->plate_eccentricity = e.plate_eccentricity;
  o->overlap = e.overlap;
  o->masonry_unit_length = e.masonry_unit_length;
  o->masonry_unit_width = e.masonry_unit_width;
  o->masonry_unit_height = e.masonry_unit_height;
  o->backfill_weight = e.backfill_weight;
  o->fill_height = e.fill_height;
  o->k_gh = e.k_gh;
  o->wind_load = e.wind_load;
  o->slab_bearing_depth = e.slab_bearing_depth;
  o->f_k = e.f_k;
  o->e_modulus = e.e_modulus;
  o->f_bk = e.f_bk;
  o->f_bz = e.f_bz;
  o->f_vk0 = e.f_vk0;
  o->f_xk1 = e.f_xk1;
  o->f_xk2 = e.f_xk2;

  Normalize_Masonry_Options(o);
}

int Update_Masonry_Material_Edits(void) {
  // 1. The keys start again when the norm changed.
  int german_annex = Options_Edit_Has_German_Annex();
  if (e.norm_id != e.last_norm_id) {
    e.last_catalogue_index = -1;
    e.last_safety_choice = -1;
    e.last_norm_id = e.norm_id;
  }
  if (e.norm_id == 22 && !german_annex) e.material_source = 2;

  if (e.material_source != 2) {
    int index = e.material_source == 1 ? e.catalogue_index : -1;
    bool approved = false;
    if (e.material_source == 1) {
      // 3. The catalogue unit and the mortar offered with it.
      if (e.catalogue_index < 0 || e.catalogue_index >= Get_Masonry_Unit_Count(e.masonry_unit_kind))
        e.catalogue_index = 0;
      index = e.catalogue_index;
      const Masonry_Unit_Row* row = Get_Masonry_Unit(e.masonry_unit_kind, index);
      e.masonry_unit_form = row->form;
      approved = row->approved != 0;
      switch (e.mortar_type) {
        case 0: e.mortar_group = e.mortar_index >= 0 && e.mortar_index <= 4 ? e.mortar_index : 1; break;
        case 1: e.mortar_group = e.mortar_index == 0 || e.mortar_index == 1 ? 6 + e.mortar_index : 6; break;
        default: e.mortar_group = 5; break;
      }
    }
    if (approved) {
      // 4. An approved clay unit: its own strengths in thin-bed mortar.
      e.masonry_unit_kind = 0;
      e.masonry_unit_form = 1;
      e.mortar_group = 5;
      if (e.last_catalogue_index != -1 && e.last_catalogue_index != index) {
        e.strength_class = Get_Approved_Unit_Default_Class(index);
        e.f_vk0 = Get_Initial_Shear_Strength(5);
      }
      e.f_k = Get_Approved_Unit_Strength(index, e.strength_class);
      e.e_modulus = Get_Masonry_Elastic_Modulus(e.f_k, e.masonry_unit_kind);
    } else {
      // 5. Typed masonry and other catalogue units: by the tables.
      e.f_k = Compute_Masonry_Compressive_Strength(e.strength_class, e.mortar_group,
                                                   e.masonry_unit_kind, e.masonry_unit_form, index, 0,
                                                   e.bonded_masonry, static_cast<std::string*>(nullptr),
                                                   nullptr);
      e.e_modulus = Get_Masonry_Elastic_Modulus(e.f_k, e.masonry_unit_kind);
      e.f_vk0 = Get_Initial_Shear_Strength(e.mortar_group);
    }
    // 6. The unit strengths and the flexural strengths.
    e.f_bk = Get_Unit_Compressive_Strength(e.strength_class);
    e.f_bz = Get_Unit_Tensile_Strength(e.masonry_unit_form, e.f_bk, e.masonry_unit_kind);
    e.f_xk1 = Get_Flexural_Strength_Parallel(e.masonry_unit_kind, e.mortar_group);
    e.f_xk2 = Get_Flexural_Strength_Perpendicular(e.masonry_unit_kind, e.mortar_group);
    e.last_catalogue_index = e.catalogue_index;
    if (e.mortar_group <= 4) {
      e.mortar_type = 0;
      e.mortar_index = e.mortar_group;
    } else if (e.mortar_group == 5) {
      e.mortar_type = 2;
      e.mortar_index = 0;
    } else {
      e.mortar_type = 1;
      e.mortar_index = e.mortar_group - 6;
    }
  }

  // 7. The safety factors of the design situation.
  int choice = e.safety_factor_choice;
  if (choice >= 0 && choice <= 2 && choice != e.last_safety_choice) {
    e.gamma_m = Get_Masonry_Safety_Factor(choice, e.gamma_m);
    e.zeta = Get_Masonry_Reduction_Factor(choice, e.zeta);
    e.last_safety_choice = choice;
  }
  return choice;
}

// ---- the two sheets

namespace {

struct Sheet_Centre {
  int x = -1, y = -1;
};
Sheet_Centre material_centre, check_centre;

void material_checks(int norm_id, const Masonry_Design_Options* o) {
  if (norm_id == 22 && o->free_parameters == 0 &&
      Is_Approved_Masonry_Unit(o->masonry_unit_kind, o->catalogue_unit) == 0) {
    Set_Masonry_Plain_Notes(1);
    // The longest notes text is 557 bytes.
    char notes[1024] = "";
    int fallback = 0;
    Compute_Masonry_Compressive_Strength(o->strength_class, o->mortar_group, o->masonry_unit_kind,
                                         o->masonry_unit_form, o->catalogue_unit, 0, o->bonded_masonry,
                                         notes, sizeof notes, &fallback);
    if ((o->f_k < 0.001 || fallback) && notes[0]) PrintMessage(notes);
    Set_Masonry_Plain_Notes(0);
    return;
  }
  if (o->f_k < 0.001) PrintMessage("Die Druckfestigkeit von Mauerwerk mit Mörtel kann nicht bestimmt werden!");
}

int run_option_sheet(bool material, int norm_id, Masonry_Design_Options** slot) {
  Sheet_Centre& centre = material ? material_centre : check_centre;
  if (centre.x < 0) {
    centre.x = NPIXEL_X / 2;
    centre.y = NPIXEL_Y / 2;
  }
  int saved_buffer = pxBuff(-1);

  bool tall = NPIXEL_Y >= 605;
  // Both pages as wide as their longest lines need in the font (the note of
  // the backfill's weight beside its unit, the material page's choices as
  // wide as their entries and the check texts behind them).
  int w = (NPIXEL_X < 700 ? NPIXEL_X : 700) - (tall ? 40 : 57);
  int content_height = tall ? 500 : NPIXEL_Y - 105;
  int above_centre = tall ? 292 : NPIXEL_Y / 2 - 10;
  // The pages can be longer than the 500 pixels of a tall screen (the check
  // page with several sections always is): the slider is there on every
  // screen and shows only when the content needs it.
  int slider = VIEW_AREA_SLIDER_STRIP;
  int width = w + 20 + slider, height = content_height + 85;
  int left = centre.x - width / 2, top = centre.y - above_centre;
  int right = left + width - 1, bottom = top + height - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  centre.x = left + width / 2;
  centre.y = top + above_centre;

  Define_Prop_Sheet(left, top, right, bottom, 1, 1, material ? "MATERIAL" : "NACHWEISPARAMETER", 10, 1);
  intptr_t break_button = Add_Single_Button_to_PS(left + 30, bottom - 28, 1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(right - 50, bottom - 28, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 28, 1, 0, 0, material ? "material_100" : "klw100_din");
  Move_Mouse_Cursor_to_Button_of_PS(break_button, 0, 0);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  int x1 = left + 10, y1 = top + 40;
  int x2 = x1 + w + slider - 1, y2 = y1 + content_height - 1;
  intptr_t escape = Add_Escape_Area_to_PS(x1, y1, x2 - slider, y2, 1, 20);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(x1, y1, x2, y2, 0, 1);

  Set_Options_Highlight_Colour(Nearest_RGB_Color(160, 60, 50));
  Load_Masonry_Options_Edits(*slot);
  Activate_Prop_Sheet();
  pxBuff(saved_buffer);

  int result = 0;
  for (;;) {
    Clear_View_Area(area);
    int x = 10, y = 20;
    if (material)
      Draw_Material_Page(area, &x, &y, w);
    else
      Draw_Check_Page(area, &x, &y, w);
    Finish_View_Area_Layout(area);
    int code = Edit_Prop_Sheet();
    if (code == 20) {
      Handle_View_Area_Event(area);
      continue;
    }
    if (code == 2) {
      // Only options that the calculation and the model file take.
      if (const char* reason = Masonry_Options_Edits_Refused(*slot)) {
        PrintMessage(reason);
        continue;
      }
      result = 1;
      break;
    }
    if (code == 1) break;
  }
  centre.x += dx;
  centre.y += dy;
  if (result == 1) {
    Store_Masonry_Options_Edits(*slot);
    if (material && *slot) material_checks(norm_id, *slot);
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

}  // namespace

int Edit_Material_Sheet(int norm_id, Masonry_Design_Options** slot) {
  if (!slot || !*slot) return 0;
  return run_option_sheet(true, norm_id, slot);
}

int Edit_Check_Parameters_Sheet(int norm_id, Masonry_Design_Options** slot) {
  if (!slot || !*slot) return 0;
  return run_option_sheet(false, norm_id, slot);
}
