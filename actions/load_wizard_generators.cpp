// The wizard's generators: the first load structure of a scheme from its
// counts. The names are the vocabulary the user then edits, checks, prints
// and hands to the verification side, so they are fixed texts.
#include "actions/load_wizard_generators.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "actions/einw_model.h"
#include "actions/load_wizard.h"

namespace {

// Loops over ordinary counts stop here: far above what the fields take
// (three digits), and it keeps the conversion to int defined.
constexpr int COUNT_LIMIT = 9999;

struct Run {
  int action_number = 0;
  int load_case_number = 0;
  int imperfection_number = 0;
  int group = 0;  // the last alternative group opened in this run
  bool failed = false;
};

// Step 1 of every generator: numbers from 1, ids from 1 where the list is
// empty (elsewhere they continue, so that no id is given twice).
Run begin_run() {
  if (load_structure.einw_count == 0) load_structure.einw_last_id = 0;
  if (load_structure.load_case_count == 0) load_structure.load_case_last_id = 0;
  return Run{};
}

Einw* action(Run& run, const char* name, int category, int type) {
  if (run.failed) return nullptr;
  const int id = Take_Next_Einw_Id();
  Einw* e = id ? Create_Einw() : nullptr;
  if (!e) {
    run.failed = true;
    return nullptr;
  }
  e->id = id;
  e->number = ++run.action_number;
  e->category = category;
  e->type = type;
  e->tree_state = 2;
  e->tree_item = 0;
  Set_Padded_Name(e->name, name, EINW_NAME_LENGTH);
  return e;
}

Load_Case_Folder* folder(Run& run, const char* name, Einw* einw, Load_Case_Folder* parent,
                         int kind, int bridge_type = 0) {
  if (run.failed) return nullptr;
  Load_Case_Folder* f = Create_Load_Case_Folder();
  if (!f) {
    run.failed = true;
    return nullptr;
  }
  f->kind = kind;
  f->bridge_type = bridge_type;
  f->parent = parent;
  f->einw = einw;
  f->tree_state = 2;
  f->tree_item = 0;
  Set_Padded_Name(f->name, name, FOLDER_NAME_LENGTH);
  return f;
}

void load_case(Run& run, const char* name, Einw* einw, Load_Case_Folder* in, int superposition,
               int group) {
  if (run.failed) return;
  const int id = Take_Next_Load_Case_Id();
  Load_Case* l = id ? Create_Load_Case() : nullptr;
  if (!l) {
    run.failed = true;
    return;
  }
  l->id = id;
  l->number = ++run.load_case_number;
  l->superposition = superposition;
  l->alt_group = group;
  l->folder = in;
  l->einw = einw;
  l->tree_item = 0;
  Set_Padded_Name(l->name, name, EINW_NAME_LENGTH);
}

int count_of(double count) { return Wizard_Object_Count(count, COUNT_LIMIT); }
int lanes_of(double count) { return Wizard_Object_Count(count, WIZARD_MAX_LANES); }

// Load cases from a format with one %d (k = 1 ...).
void series(Run& run, const char* format, double count, Einw* einw, Load_Case_Folder* in,
            int superposition, int group) {
  char name[64];
  for (int k = 1, n = count_of(count); k <= n && !run.failed; ++k) {
    std::snprintf(name, sizeof name, format, k);
    load_case(run, name, einw, in, superposition, group);
  }
}

// Load cases from a format with two %d: (first, k) for k = 1 ...
void pair_series(Run& run, const char* format, int first, double count, Einw* einw,
                 Load_Case_Folder* in, int superposition = SUPERPOSITION_ADDITIVE,
                 int group = 1) {
  char name[64];
  for (int k = 1, n = count_of(count); k <= n && !run.failed; ++k) {
    std::snprintf(name, sizeof name, format, first, k);
    load_case(run, name, einw, in, superposition, group);
  }
}

// Group g (1..10) gets the text, blank-padded, behind its letter.
void name_group(int group, const char* text) {
  char padded[ALT_GROUP_NAME_LENGTH + 1];
  Set_Padded_Name(padded, text, ALT_GROUP_NAME_LENGTH);
  Set_Alt_Group_Name(group - 1, padded);
}

// The next group of this run (at most the tenth), named.
int open_group(Run& run, const char* text) {
  if (run.group < ALT_GROUP_COUNT) ++run.group;
  name_group(run.group, text);
  return run.group;
}

// An action with its load cases outside folders: additive in group 1, or
// alternative in a group opened for them with the text.
void action_with_series(Run& run, double count, const char* name, int category, int type,
                        const char* format, const char* group_text = nullptr) {
  if (!(count > 0)) return;
  Einw* e = action(run, name, category, type);
  if (!e) return;
  if (group_text) {
    int g = open_group(run, group_text);
    series(run, format, count, e, nullptr, SUPERPOSITION_ALTERNATIVE, g);
  } else {
    series(run, format, count, e, nullptr, SUPERPOSITION_ADDITIVE, 1);
  }
}

// The roof loads open the first group of a run when they are alternative.
void roof_loads(Run& run, double count, int alternative, const char* group_text) {
  if (!(count > 0)) return;
  Einw* e = action(run, "Dachlasten", 2, 6);
  if (!e) return;
  if (alternative) {
    run.group = 1;
    name_group(1, group_text);
    series(run, "Dachlast (%d)", count, e, nullptr, SUPERPOSITION_ALTERNATIVE, 1);
  } else {
    series(run, "Dachlast (%d)", count, e, nullptr, SUPERPOSITION_ADDITIVE, 1);
  }
}

void imperfections(Run& run, double count) {
  char name[64];
  for (int k = 1, n = count_of(count); k <= n && !run.failed; ++k) {
    const int id = Take_Next_Imperfection_Id();
    Imperfection* i = id ? Create_Imperfection() : nullptr;
    if (!i) {
      run.failed = true;
      return;
    }
    i->id = id;
    i->number = ++run.imperfection_number;
    std::snprintf(name, sizeof name, "Imperfektion (%d)", i->number);
    Set_Padded_Name(i->name, name, EINW_NAME_LENGTH);
    Set_New_Imperfection_Defaults(i);
    i->tree_item = 0;
  }
}

// Vehicle lanes of the building scheme: one folder per lane.
void vehicle_lanes(Run& run, const char* name, int type, double lanes, const double* counts,
                   const int* alternative, const char* format) {
  if (!(lanes > 0)) return;
  Einw* e = action(run, name, 2, type);
  char folder_name[64];
  for (int l = 1, n = lanes_of(lanes); l <= n && !run.failed; ++l) {
    std::snprintf(folder_name, sizeof folder_name, "Spur %d", l);
    Load_Case_Folder* f = folder(run, folder_name, e, nullptr,
                                 alternative[l - 1] ? FOLDER_ALTERNATIVE : FOLDER_ADDITIVE);
    pair_series(run, format, l, counts[l - 1], e, f);
  }
}

// ---- bridges

bool eurocode_slot(int slot) {
  return slot == SCHEME_ROAD_BRIDGE_EC || slot == SCHEME_RAIL_BRIDGE_EC ||
         slot == SCHEME_FOOTBRIDGE_EC;
}
bool road_slot(int slot) { return slot == SCHEME_ROAD_BRIDGE_EC || slot == SCHEME_ROAD_BRIDGE_DIN; }
bool rail_slot(int slot) { return slot == SCHEME_RAIL_BRIDGE_EC || slot == SCHEME_RAIL_BRIDGE_DIN; }
bool footbridge_slot(int slot) {
  return slot == SCHEME_FOOTBRIDGE_DIN || slot == SCHEME_FOOTBRIDGE_EC;
}

Load_Case_Folder* bridge_folder(Run& run, const char* name, Einw* einw, int bridge_type,
                                Load_Case_Folder* parent = nullptr) {
  return folder(run, name, einw, parent, FOLDER_BRIDGE, bridge_type);
}
void additive(Run& run, const char* name, Einw* einw, Load_Case_Folder* in) {
  load_case(run, name, einw, in, SUPERPOSITION_ADDITIVE, 1);
}
void alternative(Run& run, const char* name, Einw* einw, Load_Case_Folder* in) {
  load_case(run, name, einw, in, SUPERPOSITION_ALTERNATIVE, 1);
}

// "links" and "rechts" of a format whose last %s is the side, per span (and
// per main girder outside when per_girder).
void sides(Run& run, const char* format, bool per_girder, const Bridge_Scheme_Input& in,
           Einw* einw, Load_Case_Folder* f) {
  char name[64];
  int girders = per_girder ? count_of(in.main_girders) : 1;
  int spans = count_of(in.spans);
  for (int h = 1; h <= girders && !run.failed; ++h)
    for (int s = 1; s <= spans && !run.failed; ++s)
      for (const char* side : {"links", "rechts"}) {
        if (per_girder)
          std::snprintf(name, sizeof name, format, h, s, side);
        else
          std::snprintf(name, sizeof name, format, s, side);
        additive(run, name, einw, f);
      }
}

void permanent_loads(Run& run, int slot, const Bridge_Scheme_Input& in) {
  if (!(in.with_g1 || in.with_g2 || in.with_g3 || in.with_earth_pressure)) return;
  Einw* e = action(run, "ständige Lasten", 1, 1);
  if (in.with_g1) {
    Load_Case_Folder* f = bridge_folder(run, "G1", e, 0);
    if (slot == SCHEME_ROAD_BRIDGE_DIN || slot == SCHEME_FOOTBRIDGE_DIN) {
      series(run, "Eg (HT %d)", in.main_girders, e, f, SUPERPOSITION_ADDITIVE, 1);
    } else if (slot == SCHEME_RAIL_BRIDGE_DIN) {
      additive(run, "Eg (HT)", e, f);
    } else {
      additive(run, "Eg Hauptträger", e, f);
    }
  }
  if (in.with_g2) {
    Load_Case_Folder* f = bridge_folder(run, "G2", e, 1);
    additive(run, "Eg Kappen", e, f);
    additive(run, "Eg Belag", e, f);
  }
  if (in.with_g3) additive(run, "Eg Lärmschutzwand", e, bridge_folder(run, "G3", e, 2));
  if (in.with_earth_pressure && eurocode_slot(slot))
    additive(run, "aus EG Boden + Auflast", e, bridge_folder(run, "horizontaler Erddruck", e, 3));
}

void prestress_loads(Run& run, int slot, const Bridge_Scheme_Input& in) {
  if (!(in.with_prestress_immediate || in.with_prestress_subsequent ||
        in.with_prestress_unbonded || in.with_prestress_external))
    return;
  Einw* e = action(run, "Vorspannung", 5, 10);
  struct Kind {
    int on;
    bool offered;
    const char* folder;
    int bridge_type;
    const char* format;
  };
  const bool ec = eurocode_slot(slot);
  const Kind kinds[] = {
      {in.with_prestress_immediate, true, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
      {in.with_prestress_subsequent, true, "mit nachträglichem Verbund", 5, "Vorsp.m.ntr.Verbund %d"},
      {in.with_prestress_unbonded, ec, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
      {in.with_prestress_external, ec, "Extern", 26, "Vorspannung extern %d"},
  };
  for (const Kind& k : kinds)
    if (k.on && k.offered)
      series(run, k.format, in.prestress_count, e, bridge_folder(run, k.folder, e, k.bridge_type),
             SUPERPOSITION_ADDITIVE, 1);
}

void settlement_loads(Run& run, const Bridge_Scheme_Input& in) {
  if (!(in.with_probable_settlement || in.with_possible_settlement || in.with_bearing_change))
    return;
  Einw* e = action(run, "Stützensenkung", 2, 10);
  if (in.with_probable_settlement)
    series(run, "wahrsch. ús (Achse %d)", in.bearing_axes, e,
           bridge_folder(run, "wahrsch. Stützensenkung", e, 6), SUPERPOSITION_ADDITIVE, 1);
  if (in.with_possible_settlement)
    series(run, "mögliche ús (Achse %d)", in.bearing_axes, e,
           bridge_folder(run, "mögliche Stützensenkung", e, 7), SUPERPOSITION_ADDITIVE, 1);
  if (in.with_bearing_change)
    series(run, "Lagerwechsel (Achse %d)", in.bearing_axes, e,
           bridge_folder(run, "Lagerwechsel", e, 8), SUPERPOSITION_ADDITIVE, 1);
}

void climate_loads(Run& run, const Bridge_Scheme_Input& in) {
  if (in.with_temperature) {
    Einw* e = action(run, "Temperaturlasten", 2, 9);
    Load_Case_Folder* f = bridge_folder(run, "gleichmäßige Temperatur", e, 9);
    alternative(run, "Temperatur T+", e, f);
    alternative(run, "Temperatur T-", e, f);
    f = bridge_folder(run, "ungleichmäßige Temperatur", e, 10);
    alternative(run, "Temperatur úT+", e, f);
    alternative(run, "Temperatur úT-", e, f);
  }
  if (in.with_wind) {
    Einw* e = action(run, "Windlasten", 2, 8);
    Load_Case_Folder* f = bridge_folder(run, "alternative Windlasten", e, 11);
    alternative(run, "Wind von links", e, f);
    alternative(run, "Wind von rechts", e, f);
  }
}

void road_lanes(Run& run, int slot, const Bridge_Scheme_Input& in, Einw* e) {
  Load_Case_Folder* lanes = bridge_folder(run, "alternative Spuren", e, 14);
  char name[64];
  for (int s = 1, n = lanes_of(in.lanes); s <= n && !run.failed; ++s) {
    std::snprintf(name, sizeof name, "Hauptspur %d", s);
    Load_Case_Folder* lane = bridge_folder(run, name, e, 15, lanes);
    std::snprintf(name, sizeof name, "Flächenüberlasten HS%d", s);
    Load_Case_Folder* f = bridge_folder(run, name, e, 16, lane);
    pair_series(run, "Überlast HS%d (Feld %d)", s, in.spans, e, f);
    if (slot == SCHEME_ROAD_BRIDGE_EC) {
      std::snprintf(name, sizeof name, "Tandem-Laststellungen HS%d", s);
      f = bridge_folder(run, name, e, 17, lane);
      pair_series(run, "HS%d (Tandem %d)", s, in.positions_a[s - 1], e, f);
      std::snprintf(name, sizeof name, "LM3-Laststellungen HS%d", s);
      f = bridge_folder(run, name, e, 20, lane);
      pair_series(run, "HS%d (LM3 %d)", s, in.positions_b[s - 1], e, f);
    } else {
      std::snprintf(name, sizeof name, "SLW-Laststellungen HS%d", s);
      f = bridge_folder(run, name, e, 17, lane);
      pair_series(run, "HS%d (SLW %d)", s, in.positions_a[s - 1], e, f);
    }
  }
}

void rail_tracks(Run& run, const Bridge_Scheme_Input& in, Einw* e) {
  struct Kind {
    const double* positions;
    const char* folder;
    int bridge_type;
    const char* format;
  };
  const Kind kinds[] = {
      {in.positions_a, "UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"},
      {in.positions_b, "SW/0-Laststellungen Gleis %d", 23, "Gleis %d: SW/0 (%d)"},
      {in.positions_c, "SW/2-Laststellungen Gleis %d", 24, "Gleis %d: SW/2 (%d)"},
  };
  char name[64];
  for (int s = 1, n = lanes_of(in.lanes); s <= n && !run.failed; ++s) {
    std::snprintf(name, sizeof name, "Gleis %d", s);
    Load_Case_Folder* track = bridge_folder(run, name, e, 21);
    for (const Kind& k : kinds) {
      if (!(k.positions[s - 1] > 0)) continue;
      std::snprintf(name, sizeof name, k.folder, s);
      pair_series(run, k.format, s, k.positions[s - 1], e, bridge_folder(run, name, e, k.bridge_type, track));
    }
  }
}

void traffic_loads(Run& run, int slot, const Bridge_Scheme_Input& in) {
  Einw* e = action(run, "Verkehrslasten", 2, 5);
  switch (slot) {
    case SCHEME_ROAD_BRIDGE_EC:
      sides(run, "p=2.5 HT%d, Feld%d, %s", true, in, e,
            bridge_folder(run, "Restflächenlasten (2.5 kN/m2)", e, 12));
      break;
    case SCHEME_RAIL_BRIDGE_EC:
      // The folder says 3.0 while its load cases say 2.5: both as the
      // scheme has always named them.
      sides(run, "p=2.5 HT%d, Feld%d, %s", true, in, e,
            bridge_folder(run, "Restflächenlasten (3.0 kN/m2)", e, 12));
      break;
    case SCHEME_ROAD_BRIDGE_DIN:
      sides(run, "p=3.0 HT%d, Feld%d, %s", true, in, e,
            bridge_folder(run, "Restflächenlasten (3.0 kN/m2)", e, 12));
      break;
    case SCHEME_RAIL_BRIDGE_DIN:
      sides(run, "p=3.0 (Feld %d, %s)", false, in, e,
            bridge_folder(run, "Restflächenlasten (3.0 kN/m2)", e, 12));
      break;
    default: break;
  }
  const bool footway_slot = slot == SCHEME_ROAD_BRIDGE_EC || slot == SCHEME_RAIL_BRIDGE_EC ||
                            footbridge_slot(slot);
  if (in.with_footway && footway_slot) {
    Load_Case_Folder* f = bridge_folder(run, "Gehwegflächenlasten (5.0 kN/m2)", e, 13);
    if (footbridge_slot(slot))
      sides(run, "Gehweg HT%d Feld%d %s", true, in, e, f);
    else
      sides(run, "Gehweg (Feld %d, %s)", false, in, e, f);
  }
  if (road_slot(slot)) road_lanes(run, slot, in, e);
  if (rail_slot(slot)) rail_tracks(run, in, e);
}

void accidental_loads(Run& run, int slot, const Bridge_Scheme_Input& in) {
  const bool earthquake = eurocode_slot(slot) && in.earthquake_count > 0;
  const bool special = in.special_count > 0;
  if (!earthquake && !special) return;
  Einw* e = action(run, "außergewöhnliche Lasten", 6, 11);
  if (earthquake)
    series(run, "Erdbeben (%d)", in.earthquake_count, e, bridge_folder(run, "Lasten aus Erdbeben", e, 18),
           SUPERPOSITION_ADDITIVE, 1);
  if (special)
    series(run, "Sonderlast (%d)", in.special_count, e, bridge_folder(run, "Sonderlasten", e, 19),
           SUPERPOSITION_ADDITIVE, 1);
}

}  // namespace

int Wizard_Object_Count(double count, int limit) {
  if (!(count > 0)) return 0;  // also NaN
  if (count >= limit) return limit;
  return static_cast<int>(std::ceil(count));
}

void Generate_Building_Loads_From(const Building_Scheme_Input& in) {
  Run run = begin_run();
  action_with_series(run, in.counts[0], "ständige Lasten", 1, 1, "Eigengewicht (%d)");
  char name[64];
  for (int i = 1; i <= 3; ++i) {
    if (!(in.counts[i] > 0)) continue;
    std::snprintf(name, sizeof name, "Nutzlasten (%d) ", i);
    Einw* e = action(run, name, 2, i);
    pair_series(run, "Nutzlasten (%d/%d)", i, in.counts[i], e, nullptr);
  }
  vehicle_lanes(run, "Verkehr 30 kN Fahrzeuge", 4, in.lanes_30kN, in.lane_counts_30kN,
                in.lane_alternative_30kN, "30 kN Fahrzeug (%d/%d)");
  vehicle_lanes(run, "Verkehr 160 kN Fahrzeuge", 5, in.lanes_160kN, in.lane_counts_160kN,
                in.lane_alternative_160kN, "160 kN Fahrzeug (%d/%d)");
  roof_loads(run, in.counts[6], in.roof_alternative, "Dachlast-Stellungen");

  struct Row {
    int index;
    const char* action;
    int category, type;
    const char* format;
    const int* optional_group;  // alternative with a new group while set
    const char* group_text;     // with no switch: always a new group
  };
  const Row rows[] = {
      {7, "Schneelasten", 2, 7, "Schneelast (%d)", &in.snow_alternative, "unterschiedliche Schneefelder"},
      {8, "Windlasten", 2, 8, "Windlast (%d)", &in.wind_alternative, "unterschiedliche Windrichtungen"},
      {9, "Temperaturlasten", 2, 9, "Temperatur (%d)", nullptr, nullptr},
      {10, "Baugrundsetzungen", 2, 10, "Setzung (%d)", nullptr, nullptr},
      {11, "Sonst. veränderl. Lasten", 2, 11, "Sonstige (%d)", nullptr, nullptr},
      {12, "Flüssigkeit, Maschinen", 3, 1, "Flüssigkeit (%d)", nullptr, nullptr},
      {13, "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)", nullptr, nullptr},
      {14, "Setzungen (Zwang)", 4, 10, "Setzung* (%d)", nullptr, nullptr},
      {15, "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)", nullptr, nullptr},
      {16, "Vorspannung", 5, 1, "Vorspannung (%d)", nullptr, nullptr},
      {17, "Sonderlasten", 6, 1, "Sonderlast (%d)", nullptr, "unterschiedliche Sonderlasten"},
      {18, "Erdbeben", 7, 1, "Erdbebenlast (%d)", nullptr, "unterschiedliche Erdbebenlasten"},
  };
  for (const Row& r : rows) {
    const bool grouped = r.group_text && (!r.optional_group || *r.optional_group);
    action_with_series(run, in.counts[r.index], r.action, r.category, r.type, r.format,
                       grouped ? r.group_text : nullptr);
  }
  imperfections(run, in.counts[19]);
  load_structure.norm_type = NORM_DIN_1055_100;
}

void Generate_Steel_Loads_From(const Steel_Scheme_Input& in) {
  Run run = begin_run();
  action_with_series(run, in.permanent, "ständige Lasten", 1, 1, "Eigengewicht (%d)");
  action_with_series(run, in.general_traffic, "allg. Verkehrslasten", 2, 3, "Verkehr (%d)");
  char name[64];
  // The runway numbers follow the runway's place, also when an earlier
  // runway has no positions and so no action.
  for (int r = 1, n = lanes_of(in.crane_runways); r <= n && !run.failed; ++r) {
    if (!(in.runway_positions[r - 1] > 0)) continue;
    std::snprintf(name, sizeof name, "Kranbahn %d", r);
    Einw* e = action(run, name, 2, 11);
    std::snprintf(name, sizeof name, "alt. Stellungen Kranbahn %d", r);
    Load_Case_Folder* f = folder(run, name, e, nullptr, FOLDER_ALTERNATIVE);
    pair_series(run, "Kranbahn (%d/%d)", r, in.runway_positions[r - 1], e, f);
  }
  roof_loads(run, in.roof, in.roof_alternative, "unterschiedliche Dachlast-Stellungen");
  action_with_series(run, in.snow, "Schneelasten", 2, 7, "Schneelast (%d)",
                     in.snow_alternative ? "unterschiedliche Schneefelder" : nullptr);
  action_with_series(run, in.wind, "Windlasten", 2, 8, "Windlast (%d)",
                     in.wind_alternative ? "unterschiedliche Windrichtungen" : nullptr);
  action_with_series(run, in.temperature, "Temperatur", 2, 9, "Temperatur (%d)");
  action_with_series(run, in.settlement, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)");
  action_with_series(run, in.special, "Sonderlasten", 6, 11, "Sonderlast (%d)",
                     "unterschiedliche Sonderlasten");
  imperfections(run, in.imperfections);
  load_structure.norm_type = NORM_DIN_18800;
}

void Generate_Bridge_Loads_From(int slot, const Bridge_Scheme_Input& in) {
  if (slot != SCHEME_ROAD_BRIDGE_EC && slot != SCHEME_RAIL_BRIDGE_EC &&
      slot != SCHEME_ROAD_BRIDGE_DIN && slot != SCHEME_FOOTBRIDGE_DIN &&
      slot != SCHEME_FOOTBRIDGE_EC && slot != SCHEME_RAIL_BRIDGE_DIN)
    return;
  Run run = begin_run();
  permanent_loads(run, slot, in);
  prestress_loads(run, slot, in);
  settlement_loads(run, in);
  climate_loads(run, in);
  traffic_loads(run, slot, in);
  accidental_loads(run, slot, in);
  load_structure.norm_type = NORM_DIN_1072_BRIDGES;
}

void Generate_Building_Loads(void) { Generate_Building_Loads_From(building_scheme_input); }
void Generate_Steel_Loads(void) { Generate_Steel_Loads_From(steel_scheme_input); }
void Generate_Road_Bridge_Loads_Ec(void) {
  Generate_Bridge_Loads_From(SCHEME_ROAD_BRIDGE_EC, bridge_scheme_inputs[SCHEME_ROAD_BRIDGE_EC]);
}
void Generate_Rail_Bridge_Loads_Ec(void) {
  Generate_Bridge_Loads_From(SCHEME_RAIL_BRIDGE_EC, bridge_scheme_inputs[SCHEME_RAIL_BRIDGE_EC]);
}
void Generate_Road_Bridge_Loads_Din(void) {
  Generate_Bridge_Loads_From(SCHEME_ROAD_BRIDGE_DIN, bridge_scheme_inputs[SCHEME_ROAD_BRIDGE_DIN]);
}
void Generate_Footbridge_Loads_Din(void) {
  Generate_Bridge_Loads_From(SCHEME_FOOTBRIDGE_DIN, bridge_scheme_inputs[SCHEME_FOOTBRIDGE_DIN]);
}
void Generate_Footbridge_Loads_Ec(void) {
  Generate_Bridge_Loads_From(SCHEME_FOOTBRIDGE_EC, bridge_scheme_inputs[SCHEME_FOOTBRIDGE_EC]);
}
void Generate_Rail_Bridge_Loads_Din(void) {
  Generate_Bridge_Loads_From(SCHEME_RAIL_BRIDGE_DIN, bridge_scheme_inputs[SCHEME_RAIL_BRIDGE_DIN]);
}
