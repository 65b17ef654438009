// Prerequisites of the checks ("Voraussetzungen") and the conclusion
// ("Fazit") of the results listing. Both only read the model and its results.
#include "calc/prerequisites.h"

#include <cmath>

#include "calc/calc_run.h"
#include "calc/special_checks.h"
#include "material/material_print.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "model/wall_results.h"
#include "nad/nad_active.h"
#include "nad/nad_parts.h"
#include "platform/kav_oli.h"

namespace {

const char* support_name(int support) {
  static const char* const names[] = {"freistehende", "zweiseitig gehaltene",
                                      "dreiseitig gehaltene", "vierseitig gehaltene"};
  return support >= 0 && support <= 3 ? names[support] : "";
}

struct Rules {
  int eurocode;
  int general_rules;  // Eurocode with annex variant 0
  int german_annex;   // Eurocode with the German annex
  int detailed;       // detailed results mode: verdicts end in the arrow and a bold "ok"
};

Rules rules_of(const Wall_Model* model) {
  Rules rules{};
  rules.eurocode = model->standard == 1;
  if (rules.eurocode) {
    const EC6_Parameters* ec6 = Get_NAD_EC6_Parameters();
    rules.general_rules = !ec6 || ec6->variant == 0;
    rules.german_annex = !rules.general_rules;
  }
  rules.detailed = model->print_control.results_mode == 1;
  return rules;
}

// " <relation>  ê  ╬Hok" in the detailed mode, else " <relation>, ok".
void log_ok(std::FILE* log, const Rules& rules, const char* relation) {
  std::fprintf(log, rules.detailed ? "%s  ê  ╬Hok" : "%s, ok", relation);
}

void print_support(std::FILE* log, const Wall_Model* model) {
  const Wall_Results* r = &model->results;
  int two_sided = (r->status_flags & STATUS_TWO_SIDED) != 0;
  if (model->element_type == 1) {
    if (two_sided)
      std::fprintf(log, " %s Pfeiler  ê  ╬H%s Pfeiler\n", support_name(model->support),
                   support_name(r->support_used));
    std::fprintf(log,
                 " Hinweis: %s = Biegung bzw. Knicken um die z-Achse, %s = Biegung bzw. Knicken "
                 "um die y-Achse\n",
                 "p", "s");
  } else if (two_sided) {
    std::fprintf(log, " %s Wand mit l╬\\w╬r > %.1lf%sd╬\\w╬r  ê  %s Wand mit l╬\\w╬r╬H = %.3lf m\n",
                 support_name(model->support), model->support == 2 ? 15.0 : 30.0, OLI_DOT,
                 support_name(r->support_used), r->length_used);
  }
}

// Decimals of an area [cm²] below a limit, so that the printed value is
// below the limit too (399.7 never shows as 400 < 400).
int area_decimals(double area, double limit) {
  int decimals = 0;
  for (double scale = 1.0; area < limit && decimals < 3 && std::round(area * scale) / scale >= limit;
       scale *= 10.0)
    ++decimals;
  return decimals;
}

void print_area_and_factor(std::FILE* log, const Wall_Model* model, const Rules& rules) {
  const Wall_Results* r = &model->results;
  const double limit = r->status_flags & STATUS_AREA_BELOW_400 ? 400.0 : 1000.0;
  std::fprintf(log, " Gesamtfläche des Querschnitts A = %.3lf m² = %.*lf cm²", r->area * 0.0001,
               area_decimals(r->area, limit), r->area);
  if (r->status_flags & STATUS_AREA_BELOW_400_LOADED) {
    std::fprintf(log, " < 400 cm²  ê  ╬Hals tragender Querschnitt nicht zulässig !!");
  } else if (r->status_flags & STATUS_AREA_BELOW_400) {
    std::fprintf(log, " < 400 cm²  ê  ╬Hnicht tragende Wand !!");
  } else if (r->status_flags & STATUS_SHORT_WALL) {
    std::fprintf(log, " < 1000 cm²  ê  kurze Wand (k╬\\0╬r");
    if (rules.eurocode) std::fprintf(log, " = 1/(0.7+3%sA)", OLI_DOT);
    std::fprintf(log, " = %.2lf)", r->material.k0);
  } else if (model->element_type != 1) {
    std::fprintf(log, "  ê  k╬\\0╬r = 1");
  }
  std::fprintf(log, "\n");
  // A loaded section was designed all the same: its factors are shown.
  if (!(r->status_flags & STATUS_AREA_BELOW_400) || (r->status_flags & STATUS_AREA_BELOW_400_LOADED))
    std::fprintf(log, " Sicherheitsbeiwert └╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r = %.3lf,  └╬\\M0╬r = %.2lf\n",
                 OLI_DOT, r->material.gamma_m, r->material.gamma_m0);
}

void print_buckling_block(std::FILE* log, const Wall_Model* model, const Rules& rules,
                          double limit) {
  const Wall_Results* r = &model->results;
  const Masonry_Design_Options* o = model->options;
  int buckling = (r->check_flags & CHECK_BUCKLING) != 0;
  int accidental = (r->check_flags & CHECK_ACCIDENTAL) != 0;
  int compression = (r->check_flags & CHECK_COMPRESSION) != 0;
  if (!buckling && !accidental && !(rules.general_rules && compression)) return;
  if (buckling) std::fprintf(log, " ╬HNachweis der Knicksicherheit");
  if (buckling && accidental) std::fprintf(log, " /");
  if (accidental) std::fprintf(log, " ╬HNachweis für außergewöhnliche Einwirkungen");
  std::fprintf(log, ":\n");
  std::fprintf(log, " Knicklänge h╬\\k╬r = ╗╬\\k╬r%sh╬\\w╬r = %.3lf m", OLI_DOT, r->buckling_length);
  if (o->check_buckling && (r->status_flags & STATUS_BUCKLING_BY_FUNCTION)) {
    std::fprintf(log, "  mit  ╗╬\\k╬r = %.3lf", r->buckling_length / model->height);
    if (r->support_used > 0 && Effective_Slab_Full_Bearing(o))
      std::fprintf(log, rules.eurocode ? " (Stahlbetondecke)" : " (flächig aufgelagerte Massivdecke)");
  }
  std::fprintf(log, "\n");
  if ((buckling || (rules.general_rules && compression)) && r->e_init > 0.1) {
    std::fprintf(log, "  ungewollte Ausmitte e╬\\init╬r");
    std::fprintf(log, " = %.2lf cm\n", r->e_init * 100.0);
  }

  std::fprintf(log, " Schlankheit ┼╬\\%s╬r = h╬\\k╬r/d╬\\w╬r = %.2lf", "s", r->slenderness);
  if (r->status_flags & STATUS_SLENDERNESS)
    std::fprintf(log, " > %.0lf  ê  ╬Hnicht zulässig !!", limit);
  else
    std::fprintf(log, rules.detailed ? " ¾ %.0lf  ê  ╬Hok" : " ¾ %.0lf, ok", limit);
  if (!buckling) {
    std::fprintf(log, "\n");
    return;
  }
  if (model->element_type == 1) {
    std::fprintf(log, "╬r   ┼╬\\%s╬r = h╬\\k╬r/l╬\\w╬r = %.2lf", "p", r->buckling_length_ratio);
    if (r->status_flags & STATUS_PILLAR_SLENDERNESS)
      std::fprintf(log, " > %.0lf  ê  ╬Hnicht zulässig !!", limit);
    else
      std::fprintf(log, rules.detailed ? " ¾ %.0lf  ê  ╬Hok" : " ¾ %.0lf, ok", limit);
  }
  std::fprintf(log, "\n");
  double phi = o->creep_coefficient;
  if (std::fabs(phi) < 0.001) {
    std::fprintf(log, " Knicken ohne Kriecheinfluss (┌╬\\ý╬r = 0)\n");
  } else if (phi < -0.001) {
    const char* creep_source = "s. Tabelle 3";
    const char* limit_source = "s. 9.9.1.3";
    if (o->free_parameters) {
      creep_source = limit_source = "Annahme";
    } else if (rules.german_annex) {
      creep_source = "s. Tabelle NA.13", limit_source = "s. Tabelle NA.17";
    } else if (rules.general_rules) {
      creep_source = "s. 3.7.4(2)", limit_source = "s. 6.1.2.2(2)";
    }
    std::fprintf(log, " Endkriechzahl (%s) ┌╬\\ý╬r = %.1lf\n", creep_source,
                 r->material.creep_coefficient);
    std::fprintf(log, " Grenzschlankheit (%s) ┼╬\\c╬r = %.0lf\n", limit_source,
                 r->material.creep_slenderness_limit);
  }
}

void print_basement_wall(std::FILE* log, const Wall_Model* model, const Rules& rules) {
  const Wall_Results* r = &model->results;
  const Masonry_Design_Options* o = model->options;
  std::fprintf(log, " ╬HGrenzlastnachweis für Kellerwände:\n");
  if (r->support_used == 0) std::fprintf(log, " freistehende Wand  ê  ╬Hnicht zulässig !!\n");
  std::fprintf(log, " Lichte Höhe der Kellerwand h╬\\w╬r");
  if (model->height > 2.601)
    std::fprintf(log, " > 2.60 m  ê  ╬Hnicht zulässig !!");
  else
    log_ok(log, rules, " ¾ 2.60 m");
  std::fprintf(log, "\n");
  std::fprintf(log, " Wanddicke d╬\\w╬r");
  if (model->thickness < 23.999)
    std::fprintf(log, " < 240 mm  ê  ╬Hnicht zulässig !!");
  else
    log_ok(log, rules, " ‗ 240 mm");
  std::fprintf(log, "\n");
  std::fprintf(log, " Anschütthöhe h╬\\A╬r");
  if (rules.german_annex) {
    if (o->fill_height > 1.15 * r->effective_height + 0.001) {
      std::fprintf(log, " > 1.15%sh╬\\w╬r  ê  ╬Hnicht zulässig !!", OLI_DOT);
    } else {
      std::fprintf(log, rules.detailed ? " ¾ %sh╬\\w╬r  ê  ╬Hok" : " ¾ %sh╬\\w╬r, ok",
                   "1.15" OLI_DOT);
    }
  } else if (o->fill_height > model->height + 0.001) {
    std::fprintf(log, " > h╬\\w╬r  ê  ╬Hnicht zulässig !!");
  } else {
    std::fprintf(log, rules.detailed ? " ¾ %sh╬\\w╬r  ê  ╬Hok" : " ¾ %sh╬\\w╬r, ok", "");
  }
  std::fprintf(log, "\n");
}

void print_wind_minimum_load(std::FILE* log, const Wall_Model* model, const Rules& rules) {
  const Wall_Results* r = &model->results;
  double limit = model->thickness > 23.9 - 0.001 ? 0.12 * model->thickness : 2.75;
  std::fprintf(log, " ╬HMindestauflast für windbeanspruchte Außenwände:\n");
  if (r->support_used == 0) std::fprintf(log, " freistehende Wand  ê  ╬Hnicht zulässig !!\n");
  std::fprintf(log, " Lichte Höhe der Außenwand h╬\\w╬r");
  if (r->effective_height > limit + 0.001)
    std::fprintf(log, " > %.2lf m  ê  ╬Hnicht zulässig !!", limit);
  else
    std::fprintf(log, rules.detailed ? " ¾ %.2lf m  ê  ╬Hok" : " ¾ %.2lf m, ok", limit);
  std::fprintf(log, "\n");
  std::fprintf(log, " Wanddicke d╬\\w╬r");
  if (model->thickness < 11.499)
    std::fprintf(log, " < 115 mm  ê  ╬Hnicht zulässig !!");
  else
    log_ok(log, rules, " ‗ 115 mm");
  std::fprintf(log, "\n");
  // A given bearing depth must reach the minimum; none given takes it.
  const double given = model->options->slab_bearing_depth;
  if (given > 0.001) {
    const double d = model->thickness * 0.01;
    const double a_min = Compute_Wind_Minimum_Bearing_Depth(d) * 100.0;
    std::fprintf(log, " Deckenauflagertiefe a╬\\vorh╬r = %.1lf cm", given);
    if (Is_Wind_Bearing_Depth_Short(given, d)) {
      std::fprintf(log, " < a╬\\min╬r = %.1lf cm  ê  ╬Hnicht zulässig !!", a_min);
    } else {
      char relation[60];
      std::snprintf(relation, sizeof relation, " ‗ a╬\\min╬r = %.1lf cm", a_min);
      log_ok(log, rules, relation);
    }
    std::fprintf(log, "\n");
  }
}

void print_partial_area(std::FILE* log, const Wall_Model* model, const Rules& rules) {
  const Wall_Results* r = &model->results;
  std::fprintf(log, " ╬HNachweis der Teilflächenpressung:\n");
  std::fprintf(log, " Querschnittsfläche der Lagerplatte A╬\\1╬r");
  if (r->status_flags & STATUS_NO_PLATE)
    std::fprintf(log, " ¾ 0  ê  A╬\\1╬r = d╬\\w╬r², e╬\\1╬r = 0, a╬\\1╬r = l╬\\w╬r/2");
  else
    std::fprintf(log, rules.detailed ? " = %.1lf cm² > 0  ê  ╬Hok" : " = %.1lf cm² > 0, ok",
                 r->bearing_area);
  std::fprintf(log, "\n");
}

// Minimum bearing depth of the slab [cm] that the buckling length relies on.
double slab_bearing_depth(const Wall_Model* model, const Rules& rules) {
  double depth = model->thickness;
  if (model->element_type == 1 && model->length * 100.0 < depth) depth = model->length * 100.0;
  if (rules.general_rules) return 2.0 / 3.0 * depth;
  if (rules.german_annex) return depth > 12.499 ? 2.0 / 3.0 * depth : 10.0;
  return depth > 12.499 ? 2.0 / 3.0 * depth : 8.5;
}

}  // namespace

void Print_Prerequisites(std::FILE* log, Wall_Model* model) {
  if (!model || !model->options) return;
  Rules rules = rules_of(model);
  if (!log) return;
  double limit = rules.eurocode ? 27.0 : 25.0;
  const Wall_Results* r = &model->results;
  if (model->print_control.with_information || rules.detailed) {
    std::fputs("#END_OF_TEXT\n", log);
    OLI_setYPositionCM(log, 1, -0.5f);
    Print_Masonry_Material_Table(log, &r->material);
    OLI_setYPositionCM(log, 1, -0.5f);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", log);
  }
  print_support(log, model);
  print_area_and_factor(log, model, rules);
  print_buckling_block(log, model, rules, limit);
  if (r->check_flags & CHECK_BASEMENT_WALL) print_basement_wall(log, model, rules);
  if (r->check_flags & CHECK_WIND_MINIMUM_LOAD) print_wind_minimum_load(log, model, rules);
  if (r->check_flags & CHECK_PARTIAL_AREA) print_partial_area(log, model, rules);
}

void Print_Conclusion(std::FILE* log, Wall_Model* model) {
  if (!log || !model) return;
  const Wall_Results* r = &model->results;
  const Masonry_Design_Options* o = model->options;
  int information = model->print_control.with_information;
  Rules rules = rules_of(model);
  std::fputs(information ? "#SHOWTABLE\n1 0 0\n Fazit\n0 0 -1 -1\n"
                         : "#SHOWTABLE\n0 1 0\n ╬HFazit\n0 0 -1 -1\n",
             log);
  std::fprintf(log, " ╬{╬R%d}\n", 3328);
  int failed = (r->status_flags & STATUS_FAILED) != 0;
  if (failed) {
    std::fprintf(log, " ╬HFehler bei der Bemessung \n");
  } else {
    if (r->status_flags & STATUS_INCOMPLETE) {
      std::fprintf(log, " ╬HNicht alle Nachweise konnten geführt werden. \n");
      if (r->u_max > 0.001) std::fprintf(log, " Aus allen geführten Nachweisen ergibt sich: \n");
    } else {
      std::fprintf(log, " ╬HAlle Nachweise konnten erfolgreich durchgeführt werden. \n");
    }
    if (r->u_max > 0.001) std::fprintf(log, " maximale Ausnutzung U╬\\max╬r = %.3lf \n", r->u_max);
  }

  if (!failed && information && o) {
    int area = (r->status_flags & STATUS_AREA_BELOW_400) != 0;
    int slab = (r->check_flags & CHECK_BUCKLING) && (r->status_flags & STATUS_BUCKLING_BY_FUNCTION) &&
               r->support_used > 0 && Effective_Slab_Full_Bearing(o);
    // The check ran when it came to the bearing depth (stored in m, the
    // option in cm).
    double wind_depth_cm = r->wind_bearing_depth * 100.0;
    int wind = (r->check_flags & CHECK_WIND_MINIMUM_LOAD) && r->support_used > 0 &&
               r->wind_bearing_depth > 0.0 && std::fabs(wind_depth_cm - o->slab_bearing_depth) > 0.001;
    int shear = (r->status_flags & STATUS_INITIAL_SHEAR) != 0;
    int basement = (r->check_flags & CHECK_BASEMENT_WALL) != 0;
    if (area || slab || wind || shear || basement) {
      std::fprintf(log, " ╬{╬R%d}\n", 1280);
      std::fprintf(log, " ╬HBeachte:\n");
      if (area)
        std::fprintf(log,
                     " Gesamtfläche des Querschnitts A = %.*lf cm² < 400 cm²  ê  ╬Hnicht tragende "
                     "Wand !! \n",
                     area_decimals(r->area, 400.0), r->area);
      if (slab) {
        std::fprintf(log, rules.eurocode ? " Stahlbetondecke:" : " flächig aufgelagerte Massivdecke:");
        std::fprintf(log,
                     model->element_type == 1 ? " Auflagertiefe der Decke auf den Pfeiler a ‗ %.1lf cm"
                                              : " Auflagertiefe der Decke auf die Wand a ‗ %.1lf cm",
                     slab_bearing_depth(model, rules));
        std::fprintf(log, " \n");
      }
      if (wind)
        std::fprintf(log,
                     " Nw. der Mindestauflast: die Mindestauflagertiefe von a = %.1lf cm muss "
                     "eingehalten werden \n",
                     wind_depth_cm);
      if (shear)
        std::fprintf(log,
                     " Schubnachweis: Bei Ansatz der Anfangsscherfestigkeit ist der "
                     "Randdehnungsnachweis zu führen \n");
      if (basement) {
        std::fprintf(log,
                     " keine Böschung, char. Verkehrslast auf Geländeoberfläche q╬\\A╬r ¾ 5 "
                     "kN/m╬/2╬r \n");
        if (rules.general_rules)
          std::fprintf(log, " keine Einzellast ‗ 15 kN im Abstand ¾ 1.5 m zur Wand \n");
      }
    }
  }
  std::fprintf(log, " ╬{╬R%d}\n", 1792);
  std::fputs("#END_OF_TEXT\n", log);
}
