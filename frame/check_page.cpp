// The option page "Nachweis" and the member options sheet "Mauerwerk".
#include "frame/check_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "frame/material_page.h"
#include "frame/options_edit.h"
#include "frame/options_page_items.h"
#include "material/masonry_material.h"
#include "model/mwbemop.h"
#include "nad/standard_names.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

namespace {

// Switches of items that are editable only in some states (the items keep
// pointers to them).
int accidental_enabled, buckling_length_enabled, buckling_factor_enabled, limit_enabled,
    wind_fields_enabled;

// The rules of the running application.
struct Offer {
  int app;
  bool wall, pillar, din, en, de, en0, others;
};

struct Check_Page_Builder {
  Options_Page p;
  Options_Edit_State& e;
  Offer o;
  int black, grey;
  int y;

  // A line of its own, 23 pixels below the last.
  int next() { return y += 23; }

  void check(int x, const char* text, int* value, int* enabled = nullptr) {
    Add_Check_Text_to_View_Area(p.area, p.x0 + x, y, text, OPTIONS_TEXT_STYLE, p.highlight, value, enabled);
  }
  void radio(int x, const char* text, int own, int* value, int colour = -1) {
    Add_Radio_Text_to_View_Area(p.area, p.x0 + x, y, text, OPTIONS_TEXT_STYLE, colour < 0 ? p.highlight : colour,
                                own, value, nullptr);
  }
  void label(int x, const char* text, int font = OPTIONS_TEXT_STYLE, int colour = -1) {
    Add_Label_to_View_Area(p.area, p.x0 + x, y, text, font, colour < 0 ? p.highlight : colour, 0);
  }
  void field(int x, double* value, const char* format, void (*clamp)(double*), int* enabled = nullptr,
             int colour = -1) {
    Add_Float_Field_to_View_Area(p.area, p.x0 + x, y, value, format, OPTIONS_TEXT_STYLE,
                                 colour < 0 ? black : colour, enabled);
    if (clamp) Set_View_Area_Item_Callback(p.area, Options_Field_Callback(clamp));
  }
  // Right edge of a text placed at x, for notes that follow it on the line.
  int end_of(int x, const char* text) {
    return x + Get_Text_Width_of_Chars(text, static_cast<int>(std::strlen(text)));
  }
  // A note in the note column (moved left to end at the right edge when it
  // is long), never left of what stands on the line before it.
  void note(const char* text, int after = 0) { Add_Options_Note(p, y, text, black, after + 10); }
  void note_subscript(const char* text, int after, const char* symbol, int nth, const char* subscript) {
    Add_Options_Note_Subscript(p, y, text, symbol, nth, subscript, black, after + 10);
  }
  void heading(const char* text) {
    y += 30;
    Add_Options_Heading(p, y, text, OPTIONS_HEADING_BOX);
  }
  // A boxed explanation below a switch, its two parts one text broken to
  // the page's width; a mark stands on its last line.
  void explain(const char* first, const char* second = nullptr, const char* mark = nullptr) {
    char text[256];
    std::snprintf(text, sizeof text, "%s%s%s", first, second ? " " : "", second ? second : "");
    y += 19;
    int reserve = mark ? p.right - Options_Mark_X(p, mark) + 5 : 0;
    y = Add_Options_Explanation(p, 45, y, text, black, reserve);
    if (mark) Add_Options_Mark(p, y, mark);
  }
  // A symbol with subscript, its number field and unit; the note in the
  // note column.
  void value_line(const char* symbol, const char* subscript, double* value, const char* format,
                  void (*clamp)(double*), const char* unit, const char* note_text, int* enabled = nullptr) {
    next();
    Add_Options_Symbol(p, 40, y, symbol, subscript, p.highlight);
    field(90, value, format, clamp, enabled);
    if (unit) label(170, unit);
    if (note_text) note(note_text, unit ? end_of(170, unit) : 160);
  }

  void switches();
  void dimension_section();
  void buckling_section();
  void partial_area_section();
  void shear_section();
  void basement_section();
  void wind_section();
  void edge_strain_section();
  void analysis_section();
};

void Check_Page_Builder::switches() {
  const int app = o.app;
  const bool a100 = app == 100, a101 = app == 101, a94 = app == 94, a56 = app == 56;
  const int axis = e.wall_axis_checks;

  next();
  check(40, "bei zentrischer und exzentrischer Druckbeanspruchung", &e.check_compression);
  if (a94 && o.wall) {
    if (axis)
      explain("Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in der vertikalen",
              "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt.");
    else
      explain("Der Nachweis der Tragfähigkeit bei zentrischer und exzentrischer Druckbeanspruchung wird in allen",
              "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.).");
  }

  // 2. The unintended horizontal load.
  if ((a100 || a101 || o.others) && o.din && o.wall) {
    next();
    accidental_enabled = e.check_compression != 0;
    check(60, "einer ungewollten Horizontallast", &e.check_accidental, &accidental_enabled);
    Add_Options_Mark(p, y, "nicht EC 6");
  } else {
    e.check_accidental = 0;
  }

  next();
  check(40, "der Knicksicherheit", &e.check_buckling);
  if (a94 && o.wall) {
    if (axis)
      explain("Der Knicksicherheitsnachweis wird in der vertikalen Wandmittelachse in Wandmitte geführt.");
    else
      explain("Der Knicksicherheitsnachweis in den mittleren Bemessungspunkten der Wand geführt.",
              "Zugnormalkräfte können ignoriert werden (s.u.).");
  }

  // 4. Oblique bending.
  bool oblique_condition = e.check_compression || (o.pillar && e.check_buckling);
  if (a100 && oblique_condition) {
    next();
    check(40, "der schiefen Biegung bei zweiachsiger Beanspruchung", &e.oblique_bending);
  } else {
    e.oblique_bending = a101 && oblique_condition ? 1 : 0;
  }

  // 5. Combined bending and buckling.
  bool combined_condition = o.wall && e.check_compression && e.check_buckling;
  if (a100 && combined_condition) {
    next();
    check(40, "bei kombinierter Beanspruchung von Biegung und Knicken", &e.check_combined);
    Add_Options_Mark(p, y, o.en ? "nur NA-DE" : "nur EC 6");
  } else {
    e.check_combined = (a94 || a101) && combined_condition ? 1 : 0;
  }

  // 6. Partial-area pressure.
  if (a101 || ((a100 || o.others) && o.wall)) {
    next();
    check(40, "der Teilflächenpressung", &e.check_partial_area);
    if (a100 && o.wall && e.check_partial_area) {
      int x = end_of(40, "der Teilflächenpressung") + 10;
      label(x > 190 ? x : 190, "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')", black);
    }
  } else if (a94 || a56) {
    e.check_partial_area = 0;
  }

  // 7. Flexural tension.
  if (a100 && o.wall) {
    next();
    const char* text = o.din ? "bei Zug- und Biegezugbeanspruchung" : "bei Biegezugbeanspruchung";
    check(40, text, &e.check_flexural_tension);
    if (o.en && e.check_flexural_tension) {
      int x = end_of(40, text) + 10;
      label(x > 210 ? x : 210, "(Belastung s. 'Bemessungsgrößen' - 'Sonstiges')", black);
    }
  } else {
    e.check_flexural_tension = 0;
  }

  // 8. Shear.
  if (!(a94 && o.pillar)) {
    next();
    check(40, "bei Schubbeanspruchung", &e.check_shear);
    if (a94 && o.wall) {
      if (axis)
        explain("Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in der vertikalen",
                "Wandmittelachse am Wandkopf, in Wandmitte und in der Bodenfuge geführt.");
      else
        explain("Der Nachweis der Tragfähigkeit bei Schubbeanspruchung (Scheibenschub) wird in allen",
                "Bemessungspunkten der Wand geführt. Zugnormalkräfte können ignoriert werden (s.u.).");
    }
  } else {
    e.check_shear = 0;
  }

  // 9. Basement wall.
  if (a56 || (a100 && o.wall)) {
    next();
    check(40, "der Grenzlast für Kellerwände", &e.check_basement_wall);
  } else if (!(a100 && o.pillar)) {
    e.check_basement_wall = 0;
  }

  // 10. Minimum load of walls under wind.
  if (a101 || (a100 && o.wall)) {
    next();
    check(40, "der Mindestauflast für windbeanspruchte Außenwände", &e.check_wind_minimum_load);
  } else if (!(a100 && o.pillar)) {
    e.check_wind_minimum_load = 0;
  }

  // 11. Eccentricity limit.
  if (!(a94 && o.pillar)) {
    next();
    check(40, "der planmäßigen Exzentrizitäten (GZG)", &e.check_eccentricity_limit);
    if (o.en) Add_Options_Mark(p, y, "nur NA-DE");
    if (a94 && o.wall) {
      explain("Der Nachweis der planmäßigen Exzentrizitäten wird in der vertikalen Wandmittelachse in der Bodenfuge",
              o.en ? "für die häufige Bemessungssituation geführt."
                   : "für die seltene (charakteristische) Einwirkungskombination geführt.",
              o.en ? "nur NA-DE" : nullptr);
    }
  } else {
    e.check_eccentricity_limit = 0;
  }

  // 12. Edge strain.
  if (o.wall && (a100 || o.others)) {
    next();
    check(40, "der zulässigen Randdehnungen (GZG)", &e.check_edge_strain);
    if (o.en) Add_Options_Mark(p, y, "nur NA-DE");
  } else {
    e.check_edge_strain = 0;
  }

  // 13. Tensile normal forces.
  if (a94 && axis == 0) {
    next();
    check(40, "Zugnormalkräfte ignorieren", &e.ignore_tensile_forces);
  } else if (!a94) {
    e.ignore_tensile_forces = 0;
  }
}

void Check_Page_Builder::dimension_section() {
  bool shown = (e.check_flexural_tension && o.app == 100 && o.wall) ||
               (o.de && (e.check_buckling || (e.check_shear && o.wall && o.app != 94 && o.app != 56)));
  if (!shown) return;
  heading("Abmessungen der Mauersteine");
  value_line("l", "St", &e.masonry_unit_length, "%8.0f", Clamp_Min_Zero, "mm", "Steinlänge (lst = 0  ê  lst für 2DF)");
  value_line("h", "St", &e.masonry_unit_height, "%8.0f", Clamp_Min_Zero, "mm", "Steinhöhe (hst = 0  ê  hst für 2DF)");
  value_line("ü", "St", &e.overlap, "%8.0f", Clamp_Min_Zero, "mm", "Überbindemaß (üst = 0  ê  üst = 0.4 hst)");
}

void Check_Page_Builder::buckling_section() {
  if (!e.check_buckling || o.app == 94) return;
  heading("Knicksicherheitsnachweis");
  const bool a56 = o.app == 56;
  if (!a56 && e.buckling_value < 0.001 && e.centre_slab_bearing == 0) {
    next();
    check(40, o.en ? "flächig aufgelagerte Massivdecke/Stahlbetondecke" : "flächig aufgelagerte Massivdecke",
          &e.slab_full_bearing);
  }
  if (!a56) {
    buckling_length_enabled = e.buckling_as_factor == 0;
    buckling_factor_enabled = e.buckling_as_factor == 1;
    static const char length_note[] = "Knicklänge (h  = 0  ê  h   nach Norm)";
    // Symbols and fields right of the longer radio text in the fixed-width font.
    const int symbol_x = end_of(40, "Knickbeiwert") + 6, field_x = symbol_x + 22;
    next();
    radio(40, "Knicklänge", 0, &e.buckling_as_factor);
    Add_Options_Symbol(p, symbol_x, y, "h", "k", p.highlight);
    field(field_x, &e.buckling_value, "%8.3f", Clamp_Min_Zero, &buckling_length_enabled);
    label(field_x + 75, "·", OPTIONS_TEXT_STYLE);
    Add_Options_Symbol(p, field_x + 85, y, "h", "w", p.highlight);
    note(length_note, field_x + 105);
    note_subscript(length_note, field_x + 105, "h", 1, "k");
    note_subscript(length_note, field_x + 105, "h", 2, "k");
    next();
    radio(40, "Knickbeiwert", 1, &e.buckling_as_factor);
    Add_Options_Symbol(p, symbol_x, y, "╗", nullptr, p.highlight);
    field(field_x, &e.buckling_value, "%8.3f", Clamp_Min_Zero, &buckling_factor_enabled);
    note("Knickbeiwert (╗  = 0  ê  ╗  nach Norm)", field_x + 75);
  }
  next();
  check(40, "Kriechen", &e.creep_considered);
  if (e.creep_considered) {
    static const char creep_note[] = "Endkriechzahl (┌  = 0  ê  ┌   nach Norm)";
    value_line("┌", "ý", &e.creep_value, "%8.3f", Clamp_Min_Zero, nullptr, nullptr);
    note(creep_note, 160);
    note_subscript(creep_note, 160, "┌", 1, "ý");
    note_subscript(creep_note, 160, "┌", 2, "ý");
    bool by_norm = e.creep_value < 0.001;
    if (by_norm) {
      double limit = 0.0;
      Get_Masonry_Creep_Coefficient(e.masonry_unit_kind, e.mortar_group, &limit);
      e.limit_slenderness = limit;
    }
    limit_enabled = by_norm ? 0 : 1;
    static const char by_norm_note[] = "Grenzschlankheit (┼   nach Norm)";
    static const char given_note[] = "Grenzschlankheit (┼   ‗ 10)";
    const char* text = by_norm ? by_norm_note : given_note;
    value_line("┼", "c", &e.limit_slenderness, "%8.0f", Clamp_Min_Ten, nullptr, nullptr, &limit_enabled);
    note(text, 160);
    note_subscript(text, 160, "┼", 1, "c");
  }
}

void Check_Page_Builder::partial_area_section() {
  if (!e.check_partial_area) return;
  heading("Teilflächenpressung");
  if (o.app != 101) {
    value_line("a", "1", &e.plate_edge_distance, "%8.3f", Clamp_Min_Zero, "m", "Abstand Lagerplattenrand vom Wandende");
    value_line("l", "1", &e.plate_length, "%8.1f", Clamp_Min_Zero, "mm", "Länge der Lagerplatte");
    value_line("d", "1", &e.plate_width, "%8.1f", Clamp_Min_Zero, "mm", "Breite der Lagerplatte");
    value_line("e", "1", &e.plate_eccentricity, "%8.2f", Clamp_Min_Zero, "cm",
               "Ausmitte der Platte (senkr. z. Wandlängsachse)");
    if (o.en) {
      next();
      check(40, "Giebelwand", &e.gable_wall);
      note("Giebelwand mit einer Dachneigung < 60°", end_of(40, "Giebelwand"));
    }
  }
  next();
  check(40, "Pressungsfaktor", &e.pressure_factor_given);
  if (e.pressure_factor_given) {
    // The symbol and its field behind the check text in the font.
    const int symbol_x = std::max(160, end_of(40, "Pressungsfaktor") + 10), field_x = std::max(170, symbol_x + 22);
    Add_Options_Symbol(p, symbol_x, y, "║", nullptr, p.highlight);
    field(field_x, &e.pressure_factor, "%8.3f", Clamp_Min_One);
    note("Pressungsfaktor ‗ 1", field_x + 75);
  } else {
    note("nach Norm", end_of(40, "Pressungsfaktor"));
  }
}

void Check_Page_Builder::shear_section() {
  const int app = o.app;
  if (!((e.check_shear && app != 101) || (app == 101 && o.de && o.wall))) return;
  heading("Schubnachweis");
  if (app != 94 && app != 101) {
    static const char text[] = "Haftscherfestigkeit f      nicht ansetzen";
    next();
    check(40, text, &e.ignore_fvk0_in_shear);
    Add_Options_Text_Subscript(p, 40, y, text, "f", 1, "vk0", p.highlight);
  }
  if (app != 56 && app != 101) {
    next();
    check(40, "Wandscheibe unter Windbelastung", &e.shear_wall_under_wind);
    if (app == 94 && o.wall) {
      explain("Bei Aussteifungsscheiben mit vorwiegender Windbeanspruchung darf die rechnerische Wandlänge vergrößert werden.",
              nullptr, o.en ? "nur NA-DE" : nullptr);
    }
  }
  if (o.de && o.wall && app != 94 && app != 56) {
    next();
    check(40, "Elementmauerwerk", &e.element_masonry);
  }
}

void Check_Page_Builder::basement_section() {
  if (!e.check_basement_wall || o.app == 56) return;
  heading("Grenzlastnachweis");
  static const char fill_note[] = "Höhe der Anschüttung (h  = 0  ê  h  = h       )";
  value_line("h", "A", &e.fill_height, "%8.3f", Clamp_Min_Zero, "m", nullptr);
  int after_unit = end_of(170, "m");
  note(fill_note, after_unit);
  note_subscript(fill_note, after_unit, "h", 1, "A");
  note_subscript(fill_note, after_unit, "h", 2, "A");
  note_subscript(fill_note, after_unit, "h", 3, "A,max");
  value_line("└", "A", &e.backfill_weight, "%8.1f", Clamp_Min_Zero, "kg/m·", nullptr);
  if (o.en) {
    note("Bodenwichte", end_of(170, "kg/m·"));
    value_line("k", "gh", &e.k_gh, "%8.2f", Clamp_Min_Zero, nullptr, nullptr);
    note("Erddruckbeiwert", 160);
    Add_Options_Mark(p, y, "nur NA-DE");
  } else {
    static const char weight_note[] = "Bodenwichte (└  = 0  ê                          )";
    int after = end_of(170, "kg/m·");
    note(weight_note, after);
    note_subscript(weight_note, after, "└", 1, "A");
    // The two small notes stand inside the parenthesis.
    int gap = Get_Text_Width_of_Chars(weight_note, static_cast<int>(std::strstr(weight_note, "ê") - weight_note) + 3);
    int note_x = Options_Note_X(p, weight_note, after + 10);
    Add_Label_to_View_Area(p.area, p.x0 + note_x + gap, y - 3, "Nachweis unterhalb", OPTIONS_NOTE_STYLE, black, 0);
    Add_Label_to_View_Area(p.area, p.x0 + note_x + gap, y + 8, "der Kellerdecke", OPTIONS_NOTE_STYLE, black, 0);
  }
}

void Check_Page_Builder::wind_section() {
  if (!e.check_wind_minimum_load || o.app == 101) return;
  heading("Nachweis der Mindestauflast");
  value_line("q", "w,Ed", &e.wind_load, "%8.2f", nullptr, "kN/m²", "Windeinwirkung");
  value_line("a", nullptr, &e.slab_bearing_depth, "%8.1f", nullptr, "cm", "Deckenauflagertiefe (a = 0: Mindestwert)");
}

void Check_Page_Builder::edge_strain_section() {
  if (o.en) {
    e.edge_strain_combination = 0;
    return;
  }
  if (!e.check_edge_strain) return;
  heading("Dehnungsnachweis");
  next();
  radio(40, "für die seltene (charakteristische) Einwirkungskombination", 0, &e.edge_strain_combination);
  Add_Options_Mark(p, y, "nicht EC 6");
  next();
  radio(40, "für die häufige Einwirkungskombination", 1, &e.edge_strain_combination);
}

void Check_Page_Builder::analysis_section() {
  const int app = o.app;
  if (app != 56 && app != 101) return;
  y += 30;
  Add_Options_Heading(p, y, "Schnittgrößenermittlung", OPTIONS_HEADING_BOX);
  label(std::max(145, end_of(0, "Schnittgrößenermittlung") + 9), Get_Standard_Name(static_cast<unsigned>(e.norm_id), 0, 1));
  static const char variable_text[] = "Veränderliche Last stets belastend wirkend";
  auto variable_line = [&] {
    next();
    check(40, variable_text, &e.variable_always_unfavourable);
    static const char factor[] = "(└   > 0)";
    int x = end_of(40, variable_text) + 10;
    label(x, factor);
    Add_Options_Text_Subscript(p, x, y, factor, "└", 1, "Q", p.highlight);
    if (o.en) Add_Options_Mark(p, y, "nur NA-DE");
  };
  if (app == 56) {
    variable_line();
    return;
  }

  next();
  label(40, "Berechnung");
  check(150, "senkrecht", &e.direction_perpendicular);
  check(250, "parallel", &e.direction_parallel);
  label(330, "zur Wandebene");
  if (o.din) {
    next();
    radio(40, "Vereinfachte Berechnung der Knotenmomente (5%-Regel)", 1, &e.node_moments);
    Add_Options_Mark(p, y, "nicht EC 6");
    next();
    radio(40, "Genauere Berechnung der Knotenmomente aus Deckenbelastung", 0, &e.node_moments);
  } else {
    e.node_moments = 0;
  }
  static const char permanent_text[] = "Ständige Last stets belastend wirkend";
  static const char permanent_factor[] = "(└     = └      )";
  next();
  check(40, permanent_text, &e.permanent_always_unfavourable);
  int x = end_of(40, permanent_text) + 10;
  label(x, permanent_factor);
  Add_Options_Text_Subscript(p, x, y, permanent_factor, "└", 1, "G,inf", p.highlight);
  Add_Options_Text_Subscript(p, x, y, permanent_factor, "└", 2, "G,sup", p.highlight);
  if (o.en) Add_Options_Mark(p, y, "nur NA-DE");
  next();
  check(40, "Halbe Nutzlast wie ständige Last ansetzen", &e.half_live_load_as_permanent);
  if (o.en) Add_Options_Mark(p, y, "nur NA-DE");

  next();
  check(40, "Deckenauflagerung zentrieren (keine Knotenmomente)", &e.centre_slab_bearing);
  if (e.centre_slab_bearing > 0) {
    e.slab_full_bearing = 0;
    next();
    radio(60, "oben und unten", 1, &e.centre_slab_bearing);
    radio(200, "oben", 2, &e.centre_slab_bearing);
    radio(280, "unten", 3, &e.centre_slab_bearing);
  }
  next();
  check(40, "Kein vertikaler Abtrag der Deckenlasten (keine Lagerkräfte)", &e.no_vertical_slab_transfer);
  if (e.node_moments == 0) {
    next();
    check(40, "Gelenkige Deckenlagerung außen", &e.hinged_slab_outside);
    if (e.hinged_slab_outside > 0) {
      next();
      radio(60, "links und rechts", 1, &e.hinged_slab_outside);
      radio(220, "links", 2, &e.hinged_slab_outside);
      radio(300, "rechts", 3, &e.hinged_slab_outside);
    }
  }
  variable_line();

  next();
  label(40, "Umlagerung der Windlasten senkrecht auf die oben und unten gelagerte Wand");
  next();
  radio(60, "standard (oben und unten gelenkig gelagert)", 0, &e.wind_redistribution);
  next();
  wind_fields_enabled = e.wind_redistribution == 1;
  int wind_colour = wind_fields_enabled ? p.highlight : grey;
  static const char restraint[] = "oben            %      unten            %  eingespannt";
  radio(60, "", 1, &e.wind_redistribution);
  label(64, restraint, OPTIONS_TEXT_STYLE, wind_colour);
  field(64 + Get_Text_Width_of_Chars(restraint, 5) + 16, &e.wind_top_percent, "%3.0lf", Clamp_Min_Zero,
        &wind_fields_enabled, wind_colour);
  field(64 + Get_Text_Width_of_Chars(restraint, 29) + 16, &e.wind_bottom_percent, "%3.0lf", Clamp_Min_Zero,
        &wind_fields_enabled, wind_colour);

  auto with_field = [&](const char* check_text, int* given, const char* tail, double* value, const char* format,
                        void (*clamp)(double*)) {
    next();
    check(40, check_text, given);
    if (!*given) return;
    int tx = end_of(40, check_text) + 8;
    label(tx, tail);
    // The field stands in the run of blanks behind the tail's first words.
    const char* gap = std::strstr(tail, "  ");
    int before = gap ? static_cast<int>(gap - tail) + 1 : static_cast<int>(std::strlen(tail));
    field(tx + Get_Text_Width_of_Chars(tail, before) + 24, value, format, clamp);
  };
  if (o.en) {
    e.partial_slab_bearing_given = 0;
    with_field("Außenwand: Dämmstreifen wandinnenseitig", &e.insulation_strip_given, ", Breite                cm",
               &e.insulation_strip_eccentricity, "%5.1lf", Clamp_Min_Zero);
  }
  with_field("Wandfuß exzentrisch lagern", &e.foot_eccentricity_given, "um                cm", &e.foot_eccentricity,
             "%5.1lf", nullptr);
  with_field("Wandkopflasten: Exzentrische Lasten wirken auch am Wandfuß", &e.head_load_share_given,
             "zu                %", &e.head_load_percent, "%5.0lf", nullptr);
  next();
  check(40, "Knotenmomente nicht reduzieren", &e.keep_node_moments);
}

}  // namespace

void Draw_Check_Page(int area, int* px, int* py, int w) {
  Options_Edit_State& e = options_edit;
  Check_Page_Builder b{Begin_Options_Page(area, *px, w), e, {}, Options_Page_Colour(OPTIONS_BLACK),
                       Options_Page_Colour(OPTIONS_DARK_GREY), *py};
  Offer& o = b.o;
  o.app = CurOb_Application_Number();
  o.wall = e.element_type == 0;
  o.pillar = !o.wall;
  o.en = e.norm_id == 22;
  o.din = !o.en;
  bool german = Options_Edit_Has_German_Annex() != 0;
  o.de = o.en && german;
  o.en0 = o.en && !german;
  o.others = o.app != 56 && o.app != 94 && o.app != 100 && o.app != 101;

  Add_Options_Heading(b.p, b.y, "Nachweis", OPTIONS_HEADING_BOX);
  char standard[80];
  std::snprintf(standard, sizeof standard, "(%s)", Get_Standard_Name(static_cast<unsigned>(e.norm_id), 0, 1));
  int standard_x = b.end_of(0, "Nachweis") + 9 > 65 ? b.end_of(0, "Nachweis") + 9 : 65;
  Add_Label_to_View_Area(area, b.p.x0 + standard_x, b.y, standard, OPTIONS_TEXT_STYLE, b.p.highlight, 0);

  b.switches();
  b.dimension_section();
  b.buckling_section();
  b.partial_area_section();
  b.shear_section();
  b.basement_section();
  b.wind_section();
  b.edge_strain_section();
  b.analysis_section();
  *py = b.y + 23;
}

// ---- the member options sheet

namespace {

int member_centre_x = -1, member_centre_y = -1;
int member_register = 1;

// The pages as wide as on the check-parameter sheet at the least: their
// notes and marks need that room in the font.
constexpr int MEMBER_PAGE_MIN_WIDTH = 660;
int member_page_width(const Options_Edit_State& e) { return std::max(e.member_page_width + 15, MEMBER_PAGE_MIN_WIDTH); }
int member_scroll_x = 0, member_scroll_y = 0;

}  // namespace

int Draw_Member_Options_Page(int area) {
  Options_Edit_State& e = options_edit;
  Clear_View_Area(area);
  if (!e.checks_enabled) return 0;
  Add_Filled_Box_to_View_Area(area, 7, 8, member_page_width(e) - 3, 24, Options_Page_Colour(OPTIONS_HEADING_BOX));
  char heading[96];
  std::snprintf(heading, sizeof heading, "Nachweise nach %s", Get_Standard_Name(static_cast<unsigned>(e.norm_id), 0, 1));
  Add_Label_to_View_Area(area, 12, 20, heading, OPTIONS_HEADING_STYLE, Options_Page_Colour(OPTIONS_WHITE), 0);
  int x = 12, y = 45;
  Draw_Material_Page(area, &x, &y, member_page_width(e));
  Draw_Check_Page(area, &x, &y, member_page_width(e));
  Finish_View_Area_Layout(area);
  return 1;
}

int Edit_Member_Options_Sheet(Masonry_Design_Options* options) {
  if (!options) return 0;
  if (member_centre_x < 0) {
    member_centre_x = NPIXEL_X / 2;
    member_centre_y = NPIXEL_Y / 2;
  }
  int width = std::min(member_page_width(options_edit) + 55, NPIXEL_X - 20);
  int height = NPIXEL_Y - 30 < 600 ? NPIXEL_Y - 30 : 600;
  int left = member_centre_x - width / 2, top = member_centre_y - height / 2;
  int right = left + width - 1, bottom = top + height - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  member_centre_x = left + width / 2;
  member_centre_y = top + height / 2;
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Mauerwerk", 150, 1);
  Load_Masonry_Options_Edits(options);
  Add_Single_Button_to_PS(left + 15, bottom - 27, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(right - 40, bottom - 27, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 27, bottom - 27, 1, 0, 0, "_BEAM_1_KLWOPS");
  intptr_t reg = Add_Register_to_PS(left + 10, top + 42, right - 10, bottom - 42, top + 70);
  Add_Member_to_Register(reg, left + 12, left + 17 + 9 * 8 + 4, 10001, "Allgemein");
  Draw_Funny_Text_to_PS(left + 17, top + 59, "Allgemein", 0x1000, 2);
  if (member_register > 1) member_register = 1;
  Set_Selected_Register_Member(reg, member_register);
  intptr_t escape = Add_Escape_Area_to_PS(left + 16, top + 76, right - 27, bottom - 48, 1, 100);
  (void)escape;
  int area = Create_View_Area(left + 16, top + 76, right - 16, bottom - 48, 0, 1);
  msStCu(left + 23, bottom - 19);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();

  int shown = 0;  // the register whose page is drawn
  int result = 0;
  for (;;) {
    if (shown != member_register) {
      shown = member_register;
      Draw_Member_Options_Page(area);
      if (member_scroll_x || member_scroll_y) {
        Scroll_View_Area_to_Fraction(area, 0, 0);
        Scroll_View_Area_by(area, &member_scroll_x, &member_scroll_y);
        member_scroll_x = member_scroll_y = 0;
        Finish_View_Area_Layout(area);
      }
    }
    int code = Edit_Prop_Sheet();
    if (code > 10000) {
      member_register = code - 10000;
    } else if (code == 100) {
      if (Handle_View_Area_Event(area)) Draw_Member_Options_Page(area);
    } else if (code == 1 || code == 3) {
      // Only options that the calculation and the model file take.
      if (const char* reason = Masonry_Options_Edits_Refused(options)) {
        PrintMessage(reason);
        continue;
      }
      Store_Masonry_Options_Edits(options);
      result = code == 1 ? 1 : 2;
      break;
    } else if (code == 2) {
      break;
    }
  }
  Get_View_Area_Scroll_Position(area, &member_scroll_x, &member_scroll_y);
  member_centre_x += dx;
  member_centre_y += dy;
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}
