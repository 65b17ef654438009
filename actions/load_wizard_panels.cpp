// The count panels of the wizard: the fields and boxes of each scheme over
// its input record. Positions are content pixels of the view area.
#include "actions/load_wizard_panels.h"

#include <cstdio>

#include "actions/load_wizard.h"
#include "actions/load_wizard_generators.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

constexpr int NORMAL = 0x1000;
constexpr int EMPHASIZED = 0x11000;

// The switch that enables every field and box of a scheme; it stays 1.
int fields_on[LOAD_SCHEME_FILLED_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1};

struct Colours {
  int black, blue, green, red;
};
Colours colours() {
  return {BLACK_CI, Nearest_Color_Index(0, 0, 220), Nearest_Color_Index(0, 170, 0),
          Nearest_Color_Index(220, 0, 0)};
}

// Bounds applied as a field closes, so that a count the field cannot show
// never reaches a generator (or a row array).
void bound_9(void* value) {
  double* v = static_cast<double*>(value);
  *v = Bound_Wizard_Count(*v, WIZARD_MAX_LANES);
}
void bound_99(void* value) {
  double* v = static_cast<double*>(value);
  *v = Bound_Wizard_Count(*v, 99);
}
void bound_999(void* value) {
  double* v = static_cast<double*>(value);
  *v = Bound_Wizard_Count(*v, 999);
}

// Positions in the three helpers are the layout's, widened here.
void label(int area, int x, int y, const char* text, int font, int colour) {
  Add_Label_to_View_Area(area, Wizard_X(x), y, text, font, colour, 0);
}
void field(int area, int x, int y, double* value, const char* format, int* on) {
  Add_Float_Field_to_View_Area(area, Wizard_X(x), y, value, format, 0, BLACK_CI, on);
  // The field's width is its bound: "%1.0f" one digit, "%2.0f" two ...
  const char width = format[1];
  Set_View_Area_Item_Callback(area, width == '1' ? bound_9 : width == '2' ? bound_99 : bound_999);
}
void check(int area, int x, int y, const char* text, int colour, int* value, int* on) {
  Add_Check_Text_to_View_Area(area, Wizard_X(x), y, text, NORMAL, colour, value, on);
}

// The rows a lane, track or runway count gives (the generators' rule).
int rows_of(double count) { return Wizard_Object_Count(count, WIZARD_MAX_LANES); }

void count_header(int area) {
  const char* first = "Bitte geben Sie die Anzahl der Lastfälle für die";
  label(area, 7, 25, first, NORMAL, BLACK_CI);
  // The second label stands over the same words of the first, wherever
  // the font puts them.
  const int advance = Get_Text_Width_in_Font("Bitte geben Sie die x", NORMAL) -
                      Get_Text_Width_in_Font("x", NORMAL);
  Add_Label_to_View_Area(area, Wizard_X(7) + advance, 25, "Anzahl der Lastfälle", NORMAL, BLACK_CI, 0);
  label(area, 7, 41, "unterschiedlichen Einwirkungstypen ein.", NORMAL, BLACK_CI);
}

// After an event: nothing unless the layout changed; then all anew.
void rebuild(int area, void (*items)(int area)) {
  Clear_View_Area(area);
  items(area);
  Finish_View_Area_Layout(area);
}

// ---- buildings

void building_items(int area) {
  Building_Scheme_Input& in = building_scheme_input;
  int* on = &fields_on[SCHEME_BUILDING];
  const Colours c = colours();
  auto row = [&](int y, const char* text, int font, int colour, double* count) {
    label(area, 60, y, text, font, colour);
    if (count) field(area, 16, y, count, "%3.0f", on);
  };
  count_header(area);
  row(66, "ständige Lasten", EMPHASIZED, c.black, &in.counts[0]);
  row(89, "veränderliche Nutzlasten", EMPHASIZED, c.blue, nullptr);
  row(107, "Wohn-, Büroräume", NORMAL, c.blue, &in.counts[1]);
  row(125, "Versammlungs-, Verkaufsräume", NORMAL, c.blue, &in.counts[2]);
  row(143, "Lagerräume", NORMAL, c.blue, &in.counts[3]);
  row(166, "veränderliche Verkehrslasten", EMPHASIZED, c.blue, nullptr);

  char text[64];
  auto vehicles = [&](int y, const char* name, double* lanes, double* counts, int* alternative,
                      int* drawn) {
    row(y, name, NORMAL, c.blue, nullptr);
    label(area, 223, y, "Spuren", NORMAL, c.blue);
    field(area, 200, y, lanes, "%1.0f", on);
    *drawn = rows_of(*lanes);
    for (int l = 1; l <= *drawn; ++l) {
      std::snprintf(text, sizeof text, "- Spur %d", l);
      row(y + 18 * l, text, NORMAL, c.blue, &counts[l - 1]);
      check(area, 140, y + 18 * l, "alternativ", c.blue, &alternative[l - 1], on);
    }
    return y + 18 * *drawn;
  };
  int y160 = vehicles(184, "Fahrzeuge bis 30 kN", &in.lanes_30kN, in.lane_counts_30kN,
                      in.lane_alternative_30kN, &in.drawn_lanes_30kN) + 18;
  const int b = vehicles(y160, "Fahrzeuge bis 160 kN", &in.lanes_160kN, in.lane_counts_160kN,
                         in.lane_alternative_160kN, &in.drawn_lanes_160kN) + 18;

  row(b + 3, "Dachlasten", NORMAL, c.blue, &in.counts[6]);
  check(area, 155, b + 3, "alternativ", c.blue, &in.roof_alternative, on);
  row(b + 26, "Schneelasten", EMPHASIZED, c.blue, &in.counts[7]);
  check(area, 170, b + 26, "alternativ", c.blue, &in.snow_alternative, on);
  row(b + 44, "Windlasten", EMPHASIZED, c.blue, &in.counts[8]);
  check(area, 155, b + 44, "alternativ", c.blue, &in.wind_alternative, on);
  row(b + 62, "Temperaturlasten", EMPHASIZED, c.blue, &in.counts[9]);
  row(b + 80, "Baugrundsetzungen", EMPHASIZED, c.blue, &in.counts[10]);
  row(b + 98, "sonstige veränderliche Lasten", EMPHASIZED, c.blue, &in.counts[11]);
  row(b + 121, "Flüssigkeitsdruck / Maschinenlasten", EMPHASIZED, c.black, &in.counts[12]);
  row(b + 144, "Zwangslasten", EMPHASIZED, c.green, nullptr);
  row(b + 162, "Temperaturlasten", NORMAL, c.green, &in.counts[13]);
  row(b + 180, "Baugrundsetzungen", NORMAL, c.green, &in.counts[14]);
  row(b + 198, "sonstige Zwangslasten", NORMAL, c.green, &in.counts[15]);
  row(b + 221, "Vorspannungslastfälle", EMPHASIZED, c.black, &in.counts[16]);
  row(b + 244, "Sonderlasten", EMPHASIZED, c.red, &in.counts[17]);
  row(b + 267, "Erdbeben", EMPHASIZED, c.red, &in.counts[18]);
  if (Load_Wizard_Offers_Imperfections()) {
    Add_Line_to_View_Area(area, Wizard_X(10), b + 279, Wizard_X(270), b + 279, c.black);
    row(b + 297, "Imperfektionen", EMPHASIZED, c.black, &in.counts[19]);
  }
}

// ---- steel structures

void steel_items(int area) {
  Steel_Scheme_Input& in = steel_scheme_input;
  int* on = &fields_on[SCHEME_STEEL];
  const Colours c = colours();
  auto row = [&](int y, const char* text, int colour, double* count) {
    label(area, 60, y, text, EMPHASIZED, colour);
    field(area, 16, y, count, "%3.0f", on);
  };
  count_header(area);
  row(66, "ständige Lasten", c.black, &in.permanent);
  row(89, "allgemeine additive Verkehrslasten", c.blue, &in.general_traffic);
  label(area, 16, 112, "Anzahl unabhängiger Krahnbahnen", NORMAL, c.blue);
  field(area, 230, 112, &in.crane_runways, "%1.0f", on);
  in.drawn_runways = rows_of(in.crane_runways);
  char text[64];
  for (int r = 1; r <= in.drawn_runways; ++r) {
    std::snprintf(text, sizeof text, "alternative Stellungen Kranbahn %d", r);
    row(133 + 18 * (r - 1), text, c.blue, &in.runway_positions[r - 1]);
  }
  const int y = 136 + 18 * in.drawn_runways;
  row(y, "Dachlasten", c.blue, &in.roof);
  check(area, 155, y, "alternativ", c.blue, &in.roof_alternative, on);
  row(y + 18, "Schneelasten", c.blue, &in.snow);
  check(area, 170, y + 18, "alternativ", c.blue, &in.snow_alternative, on);
  row(y + 36, "Windlasten", c.blue, &in.wind);
  check(area, 155, y + 36, "alternativ", c.blue, &in.wind_alternative, on);
  row(y + 54, "Temperaturlasten", c.blue, &in.temperature);
  row(y + 72, "Baugrundsetzungen", c.blue, &in.settlement);
  row(y + 90, "Sonderlasten", c.red, &in.special);
  if (Load_Wizard_Offers_Imperfections()) {
    Add_Line_to_View_Area(area, Wizard_X(10), y + 102, Wizard_X(270), y + 102, c.black);
    row(y + 120, "Imperfektionen", c.black, &in.imperfections);
  }
}

// ---- bridges

struct Position_Group {
  const char* format;  // row label with the lane's number
  double* positions;   // per lane
};

struct Box {
  const char* text;
  int Bridge_Scheme_Input::*value;
};
// List A of the check boxes; list B leaves out the starred ones.
struct Listed_Box {
  Box box;
  bool list_a_only;
};
const Listed_Box bridge_boxes[] = {
    {{"Eigengewicht G1", &Bridge_Scheme_Input::with_g1}, false},
    {{"Eigengewicht G2", &Bridge_Scheme_Input::with_g2}, false},
    {{"Eigengewicht G3", &Bridge_Scheme_Input::with_g3}, false},
    {{"hor. Erddruck aus Bodeneigengewicht", &Bridge_Scheme_Input::with_earth_pressure}, true},
    {{"Vorspannung mit sofortigem Verbund", &Bridge_Scheme_Input::with_prestress_immediate}, false},
    {{"Vorspannung mit nachträgl. Verbund", &Bridge_Scheme_Input::with_prestress_subsequent}, false},
    {{"Vorspannung ohne Verbund", &Bridge_Scheme_Input::with_prestress_unbonded}, true},
    {{"externe Vorspannung", &Bridge_Scheme_Input::with_prestress_external}, true},
    {{"wahrscheinliche Stützensenkung", &Bridge_Scheme_Input::with_probable_settlement}, false},
    {{"mögliche Stützensenkung", &Bridge_Scheme_Input::with_possible_settlement}, false},
    {{"Lagerwechsel", &Bridge_Scheme_Input::with_bearing_change}, false},
    {{"Temperatur", &Bridge_Scheme_Input::with_temperature}, false},
    {{"Windlasten", &Bridge_Scheme_Input::with_wind}, false},
    {{"Gehwegflächenlasten", &Bridge_Scheme_Input::with_footway}, true},
};

bool eurocode_slot(int slot) {
  return slot == SCHEME_ROAD_BRIDGE_EC || slot == SCHEME_RAIL_BRIDGE_EC ||
         slot == SCHEME_FOOTBRIDGE_EC;
}
bool has_lanes(int slot) { return slot != SCHEME_FOOTBRIDGE_DIN && slot != SCHEME_FOOTBRIDGE_EC; }
bool rail(int slot) { return slot == SCHEME_RAIL_BRIDGE_EC || slot == SCHEME_RAIL_BRIDGE_DIN; }

int prestress_on(const Bridge_Scheme_Input& in) {
  return in.with_prestress_immediate || in.with_prestress_subsequent ? 1 : 0;
}

void bridge_items(int area, int slot) {
  Bridge_Scheme_Input& in = bridge_scheme_inputs[slot];
  int* on = &fields_on[slot];
  const int black = BLACK_CI;
  label(area, 10, 25, "Basiskennwerte der Brücke", EMPHASIZED, black);
  auto basic = [&](int y, const char* text, double* value) {
    label(area, 10, y, text, NORMAL, black);
    field(area, 140, y, value, "%2.0f", on);
  };
  basic(46, "Anzahl Hauptträger", &in.main_girders);
  basic(64, "Anzahl Lagerachsen", &in.bearing_axes);
  basic(82, "Anzahl Felder", &in.spans);

  int heading = 110;
  if (has_lanes(slot)) {
    if (in.lanes > WIZARD_MAX_LANES) in.lanes = WIZARD_MAX_LANES;
    basic(100, rail(slot) ? "Anzahl Gleise" : "Anzahl Spuren", &in.lanes);
    // The lanes field is one of the basic rows but bounded like a lane count.
    Set_View_Area_Item_Callback(area, bound_9);
    in.drawn_lanes = rows_of(in.lanes);
    const Position_Group road_ec[] = {{"Anzahl Tandem-Stellungen in Spur %d", in.positions_a},
                                      {"Anzahl LM3-Stellungen in Spur %d", in.positions_b}};
    const Position_Group rails[] = {{"Anzahl UIC71-Stellungen in Spur %d", in.positions_a},
                                    {"Anzahl SW/0-Stellungen in Spur %d", in.positions_b},
                                    {"Anzahl SW/2-Stellungen in Spur %d", in.positions_c}};
    const Position_Group road_din[] = {{"Anzahl SLW-Stellungen in Spur %d", in.positions_a}};
    const Position_Group* groups = rail(slot) ? rails
                                   : slot == SCHEME_ROAD_BRIDGE_EC ? road_ec
                                                                   : road_din;
    const int group_count = rail(slot) ? 3 : slot == SCHEME_ROAD_BRIDGE_EC ? 2 : 1;
    char text[64];
    for (int g = 0; g < group_count; ++g) {
      const int top = 122 + g * (18 * in.drawn_lanes + 10);
      double* array = groups[g].positions;
      for (int l = 1; l <= in.drawn_lanes; ++l) {
        std::snprintf(text, sizeof text, groups[g].format, l);
        label(area, 10, top + 18 * (l - 1), text, NORMAL, black);
        field(area, 235, top + 18 * (l - 1), &array[l - 1], "%3.0f", on);
      }
    }
    heading = 122 + group_count * (18 * in.drawn_lanes + 10);
  }
  label(area, 10, heading, "Folgende Lastarten werden berücksichtigt", EMPHASIZED, black);
  const bool list_a = eurocode_slot(slot);
  int y = heading + 21 - 18;
  for (const Listed_Box& b : bridge_boxes) {
    const bool shown = list_a || !b.list_a_only ||
                       (slot == SCHEME_FOOTBRIDGE_DIN && b.box.value == &Bridge_Scheme_Input::with_footway);
    if (!shown) continue;
    y += 18;
    check(area, 30, y, b.box.text, black, &(in.*b.box.value), on);
  }
  y += 28 - 18;
  auto count_row = [&](const char* text, double* value) {
    y += 18;
    label(area, 10, y, text, NORMAL, black);
    field(area, 199, y, value, "%2.0f", on);
  };
  in.prestress_shown = prestress_on(in);
  if (in.prestress_shown) count_row("Anzahl Vorspannungslastfälle", &in.prestress_count);
  if (list_a) count_row("Anzahl Erdbebenlastfälle", &in.earthquake_count);
  count_row("Anzahl Sonderlastfälle", &in.special_count);
}

bool bridge_layout_changed(int slot) {
  const Bridge_Scheme_Input& in = bridge_scheme_inputs[slot];
  if (has_lanes(slot) && rows_of(in.lanes) != in.drawn_lanes)
    return true;
  return prestress_on(in) != in.prestress_shown;
}

template <int Slot>
void bridge_items_of(int area) {
  bridge_items(area, Slot);
}

template <int Slot>
void bridge_panel(int area, int first_build) {
  if (first_build) {
    bridge_items(area, Slot);
    return;
  }
  if (bridge_layout_changed(Slot)) rebuild(area, bridge_items_of<Slot>);
}

}  // namespace

double Bound_Wizard_Count(double value, double limit) {
  if (!(value > 0)) return 0;  // also NaN
  return value > limit ? limit : value;
}

void Draw_Building_Scheme_Panel(int area, int first_build) {
  const Building_Scheme_Input& in = building_scheme_input;
  if (first_build) {
    building_items(area);
    return;
  }
  if (rows_of(in.lanes_30kN) != in.drawn_lanes_30kN || rows_of(in.lanes_160kN) != in.drawn_lanes_160kN)
    rebuild(area, building_items);
}

void Draw_Steel_Scheme_Panel(int area, int first_build) {
  if (first_build) {
    steel_items(area);
    return;
  }
  if (rows_of(steel_scheme_input.crane_runways) != steel_scheme_input.drawn_runways)
    rebuild(area, steel_items);
}

void Draw_Road_Bridge_Ec_Panel(int area, int first_build) {
  bridge_panel<SCHEME_ROAD_BRIDGE_EC>(area, first_build);
}
void Draw_Rail_Bridge_Ec_Panel(int area, int first_build) {
  bridge_panel<SCHEME_RAIL_BRIDGE_EC>(area, first_build);
}
void Draw_Road_Bridge_Din_Panel(int area, int first_build) {
  bridge_panel<SCHEME_ROAD_BRIDGE_DIN>(area, first_build);
}
void Draw_Footbridge_Din_Panel(int area, int first_build) {
  bridge_panel<SCHEME_FOOTBRIDGE_DIN>(area, first_build);
}
void Draw_Footbridge_Ec_Panel(int area, int first_build) {
  bridge_panel<SCHEME_FOOTBRIDGE_EC>(area, first_build);
}
void Draw_Rail_Bridge_Din_Panel(int area, int first_build) {
  bridge_panel<SCHEME_RAIL_BRIDGE_DIN>(area, first_build);
}
