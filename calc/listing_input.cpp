#include "calc/listing_input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/calc_run.h"
#include "calc/listing_blocks.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/options_print.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"
#include "platform/kav_oli.h"

namespace {

// Position column of the design-value rows; an unknown position is not given.
const char* Position_Text(int position) {
  static const char* const texts[] = {"        ", "  oben  ", "  unten ", "  mittig"};
  return position >= 0 && position <= 3 ? texts[position] : texts[0];
}

void Position_Call(std::FILE* out) { OLI_setYPositionCM(out, 1, -0.5f); }

const EC6_Parameters* Annex_Of(const Wall_Model* model) {
  return model->standard == 1 ? Get_NAD_EC6_Parameters() : nullptr;
}

// The legend below a design-value table; with_empty_line leaves the empty
// line that the ultimate-limit-state legend of a pillar has before its column
// line.
void Direction_Legend(std::FILE* out, bool pillar, bool both_directions, bool with_empty_line) {
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 %d\n", 1);
  if (pillar) {
    if (both_directions)
      std::fprintf(out, "  %s: Biegung um die z-Achse,  %s: Biegung um die y-Achse", "p", "s");
    else
      std::fprintf(out, "  %s: Biegung um die z-Achse", "p");
    if (with_empty_line) std::fprintf(out, "\n");
  } else {
    if (both_directions)
      std::fprintf(out, "  %s: Biegung in Wandebene (Scheibenwirkung),  %s: Biegung senkrecht zur Wand (Plattenwirkung)",
                   "p", "s");
    else
      std::fprintf(out, "  %s: Biegung in Wandebene (Scheibenwirkung)", "p");
  }
  std::fprintf(out, "\n0 0 -1 -1\n");
  std::fprintf(out, "#END_OF_TEXT\n");
}

void Reopen_Plain_Table(std::FILE* out) {
  OLI_setFlags(out, 896);
  Position_Call(out);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
}

void Uls_Table(std::FILE* out, const Wall_Model* model, bool totals, bool pillar) {
  std::fprintf(out, " ╬HBemessungsgrößen im Grenzzustand der Tragfähigkeit\n");
  std::fprintf(out, "#END_OF_TEXT\n");
  Position_Call(out);
  OLI_setFlags(out, 640);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 %.1lf\n", 46.0);
  if (totals) {
    std::fprintf(out, "          N╬\\Ed╬r     M╬\\Ed%s╬r    V╬\\Ed%s╬r    M╬\\Ed%s╬r    V╬\\Ed%s╬r  Nachw-\n", "p", "p", "s",
                 "s");
    std::fprintf(out, "          kN      kNm     kN      kNm     kN    ╬bpunkt\n");
  } else {
    std::fprintf(out, "          n╬\\Ed╬r     m╬\\Ed%s╬r    v╬\\Ed%s╬r    m╬\\Ed%s╬r    v╬\\Ed%s╬r  Nachw-\n", "p", "p", "s",
                 "s");
    std::fprintf(out, "          kN/m   kNm/m    kN/m   kNm/m    kN/m  ╬bpunkt\n");
  }
  const int count = Bounded_Point_Count(model->uls_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = model->uls_points[i];
    std::fprintf(out, " %3d %9.2lf%16s%16s", i + 1, p.normal_force, Format_Value_Pair(p.moment_in_plane, p.shear_in_plane),
                 Format_Value_Pair(p.moment_perpendicular, p.shear_perpendicular));
    std::fprintf(out, "%s", Position_Text(p.position));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  if (model->print_control.with_information) Direction_Legend(out, pillar, true, pillar);
  Reopen_Plain_Table(out);
}

void Serviceability_Heading(std::FILE* out, bool framed, const char* combination) {
  std::fprintf(out, " ╬HBemessungsgrößen im Grenzzustand der Gebrauchstauglichkeit╬r");
  if (framed) std::fprintf(out, "\n");
  std::fprintf(out, " ╬S%s\n", combination);
  std::fprintf(out, "#END_OF_TEXT\n");
  Position_Call(out);
  OLI_setFlags(out, 640);
}

void Rare_Table(std::FILE* out, const Wall_Model* model, bool framed, bool totals, bool pillar) {
  Serviceability_Heading(out, framed, "für die seltene (charakteristische) Bemessungssituation");
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 30.\n");
  if (totals) {
    std::fprintf(out, "          N╬\\k╬r      M╬\\k%s╬r     M╬\\k%s╬r   Nachw-\n", "p", "s");
    std::fprintf(out, "          kN      kNm     kNm   ╬bpunkt\n");
  } else {
    std::fprintf(out, "          n╬\\k╬r      m╬\\k%s╬r     m╬\\k%s╬r   Nachw-\n", "p", "s");
    std::fprintf(out, "          kN/m   kNm/m   kNm/m  ╬bpunkt\n");
  }
  const int count = Bounded_Point_Count(model->sls_rare_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = model->sls_rare_points[i];
    std::fprintf(out, " %3d %9.2lf%8.2lf%8.2lf%s\n", i + 1, p.normal_force, p.moment_in_plane, p.moment_perpendicular,
                 Position_Text(p.position));
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  if (model->print_control.with_information) Direction_Legend(out, pillar, true, false);
  Reopen_Plain_Table(out);
}

void Frequent_Table(std::FILE* out, const Wall_Model* model, bool framed, bool totals, bool pillar) {
  Serviceability_Heading(out, framed, "für die häufige Bemessungssituation");
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n3.5 22.\n");
  if (totals) {
    std::fprintf(out, "          N╬\\Ed╬r     M╬\\Ed%s╬r  Nachw-\n", "p");
    std::fprintf(out, "          kN      kNm   ╬bpunkt\n");
  } else {
    std::fprintf(out, "          n╬\\Ed╬r     m╬\\Ed%s╬r  Nachw-\n", "p");
    std::fprintf(out, "          kN/m   kNm/m  ╬bpunkt\n");
  }
  const int count = Bounded_Point_Count(model->sls_frequent_count);
  for (int i = 0; i < count; ++i) {
    const Design_Point& p = model->sls_frequent_points[i];
    std::fprintf(out, " %3d %9.2lf%8.2lf", i + 1, p.normal_force, p.moment_in_plane);
    std::fprintf(out, "%s", Position_Text(p.position));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  if (model->print_control.with_information) Direction_Legend(out, pillar, false, false);
  Reopen_Plain_Table(out);
}

}  // namespace

const char* Support_Text(int element_type, int support) {
  static const char* const wall[] = {"freistehende", "zweiseitig gehaltene", "dreiseitig gehaltene",
                                     "vierseitig gehaltene"};
  // A pillar held on three or four sides is designed as held on two.
  if (element_type == 1) return support <= 0 ? "freistehender" : "zweiseitig gelagerter";
  return wall[std::clamp(support, 0, 3)];
}

const char* Format_Value_Pair(double a, double b) {
  // Room for two doubles written whole, so a wide value is never cut.
  enum { kCell = 2 * 330 };
  static char ring[10][kCell];
  static int next = 0;
  char* text = ring[next];
  next = (next + 1) % 10;
  if (std::fabs(a) < 0.001 && std::fabs(b) < 0.001) {
    std::snprintf(text, kCell, "    --- ");
    std::strncat(text, "    --- ", kCell - std::strlen(text) - 1);
    return text;
  }
  char first[330];
  char second[330];
  formatNumber(a, 0, 8, 0, 2, first, sizeof first);
  formatNumber(b, 0, 8, 0, 2, second, sizeof second);
  std::snprintf(text, kCell, "%s%s", first, second);
  return text;
}

void Effective_Check_Options(const Wall_Model* model, Masonry_Design_Options* copy) {
  if (!model || !copy) return;
  if (model->options)
    Copy_Masonry_Options(model->options, copy);
  else
    Clear_Masonry_Options(copy);
  // A slab bearing centred is not a full bearing, as the calculation takes it.
  copy->slab_full_bearing = Effective_Slab_Full_Bearing(model->options);
  // A creep coefficient given without its limit: the limit the calculation used.
  if (copy->creep_coefficient > 0.001 && copy->limit_slenderness < 0.001)
    copy->limit_slenderness = model->results.creep_slenderness_limit;
  if (model->element_type == 1) {
    copy->check_flexural_tension = 0;
    copy->check_basement_wall = 0;
    copy->check_partial_area = 0;
    copy->check_accidental = 0;
    copy->check_edge_strain = 0;
  }
  const EC6_Parameters* annex = Annex_Of(model);
  if (annex) {
    copy->check_accidental = 0;
    if (annex->variant == 0) {
      copy->check_combined = 0;
      copy->check_edge_strain = 0;
      copy->check_eccentricity_limit = 0;
    }
  }
}

int Print_Wall_Dimensions(std::FILE* out, Wall_Model* model) {
  if (!out || !model) return 0;
  const int norm_id = model->standard == 1 ? 22 : 9;
  const EC6_Parameters* annex = Annex_Of(model);
  const Print_Control_Settings& pc = model->print_control;
  const bool pillar = model->element_type == 1;

  if (pc.wall_dimensions) {
    std::fprintf(out, " ╬HAbmessungen:\n");
    if (pillar) {
      std::fprintf(out, " %s Pfeiler\n", Support_Text(1, model->support));
      std::fprintf(out, " Höhe   h╬\\w╬r = %.3lf m\n", model->height);
      std::fprintf(out, " Breite l╬\\w╬r = %.1lf cm\n", model->length * 100);
      std::fprintf(out, " Dicke  d╬\\w╬r = %.1lf cm\n", model->thickness);
    } else {
      std::fprintf(out, " %s Wand\n", Support_Text(0, model->support));
      std::fprintf(out, " Länge l╬\\w╬r = %.3lf m\n", model->length);
      std::fprintf(out, " Höhe  h╬\\w╬r = %.3lf m\n", model->height);
      std::fprintf(out, " Dicke d╬\\w╬r = %.1lf cm\n", model->thickness);
    }
  }
  if (!pc.check_parameters || !model->options) return 0;

  Masonry_Design_Options o;
  Effective_Check_Options(model, &o);
  const bool printed =
      (o.check_buckling && (o.buckling_value > 0.001 || o.creep_coefficient > 0.001 || o.limit_slenderness > 0.001)) ||
      o.check_flexural_tension || (o.check_partial_area && o.plate_length > 0.001 && o.plate_width > 0.001) ||
      (o.check_shear && (o.ignore_fvk0_in_shear || (annex && annex->variant != 0 && !pillar) ||
                         o.shear_wall_under_wind < -0.001)) ||
      (o.check_basement_wall && o.backfill_weight > 0.001);
  if (!printed) return 0;
  std::fprintf(out, "\n");
  std::fprintf(out, " ╬HNachweisbezogene Daten:\n");
  Print_Masonry_Check_Options(out, &o, norm_id, model->element_type);
  return 0;
}

int Print_Material_Data(std::FILE* out, Wall_Model* model) {
  if (!out || !model) return 0;
  const int norm_id = model->standard == 1 ? 22 : 9;
  std::fprintf(out, " ╬HMaterialdaten:\n");
  Print_Masonry_Material(out, model->options, norm_id);
  std::fprintf(out, "\n");
  Print_Masonry_Safety_Factors(out, model->options, norm_id);
  return 0;
}

void Print_Design_Values(std::FILE* out, Wall_Model* model) {
  if (!out || !model) return;
  const Print_Control_Settings& pc = model->print_control;
  const bool framed = pc.with_information || pc.results_mode == 1;
  const bool pillar = model->element_type == 1;
  const bool totals = pillar || model->loads_as_resultants;
  const EC6_Parameters* annex = Annex_Of(model);

  Masonry_Design_Options o;
  Effective_Check_Options(model, &o);

  if (framed) {
    std::fprintf(out, "#END_OF_TEXT\n");
    OLI_setYPositionCM(out, 1, -0.6f);
    OLI_storeYPosition(out, 6);
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  }

  if ((o.check_compression || o.check_shear || o.check_buckling || o.check_basement_wall) && model->uls_count > 0)
    Uls_Table(out, model, totals, pillar);

  bool rare = false;
  bool frequent = false;
  if (o.check_eccentricity_limit) {
    rare = true;
    frequent = annex || (o.check_edge_strain && o.edge_strain_combination == 1);
  } else if (o.check_edge_strain) {
    rare = o.edge_strain_combination == 0;
    frequent = o.edge_strain_combination == 1;
  }
  if (rare && model->sls_rare_count > 0) Rare_Table(out, model, framed, totals, pillar);
  if (frequent && model->sls_frequent_count > 0) Frequent_Table(out, model, framed, totals, pillar);

  const bool plate_load = o.check_partial_area && model->bearing_plate_load > 0.001;
  const bool bending_loads = o.check_flexural_tension &&
                             (model->tension_force_z > 0.001 || std::fabs(model->moment_z) > 0.001 ||
                              std::fabs(model->moment_x) > 0.001);
  if (plate_load || bending_loads) {
    std::fprintf(out, " ╬HBemessungslast im Grenzzustand der Tragfähigkeit\n");
    if (plate_load)
      std::fprintf(out, " Einzellast auf der Lagerplatte  F╬\\1d╬r = %.2lf kN\n", model->bearing_plate_load);
    if (o.check_flexural_tension) {
      if (!annex && model->tension_force_z > 0.001)
        std::fprintf(out, " Zugnormalkraft (Bruchebene senkrecht zur Lagerfuge)  n╬\\zEd╬r = %.2lf kN/m\n",
                     model->tension_force_z);
      if (std::fabs(model->moment_z) > 0.001)
        std::fprintf(out, " Biegemoment (Bruchebene senkrecht zur Lagerfuge)  m╬\\zEd╬r = %.2lf kNm/m\n",
                     model->moment_z);
      if (std::fabs(model->moment_x) > 0.001)
        std::fprintf(out, " Biegemoment (Bruchebene parallel zur Lagerfuge)  m╬\\xEd╬r = %.2lf kNm/m\n",
                     model->moment_x);
    }
    std::fprintf(out, "#END_OF_TEXT\n");
    Position_Call(out);
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  }

  if (framed) {
    std::fprintf(out, "#END_OF_TEXT\n");
    OLI_restoreYPosition(out, 6);
    OLI_pushMargins(out);
    OLI_setMarginsCM(out, 1, 11.5f, 0.0f);
    std::fprintf(out, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    std::fprintf(out, "-1\n");
    std::fprintf(out, "0.0 6.0 0.0 3.5\n");
    std::fprintf(out, "27 0.0 3.5 %%FONT%%\\klw_100_lst.ocm\n");
    std::fprintf(out, "-1\n");
    OLI_popMargins(out, 0);
    OLI_setYPositionCM(out, 4, 0.0f);
    OLI_setYPositionCM(out, 1, -0.6f);
    std::fprintf(out, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  }
}
