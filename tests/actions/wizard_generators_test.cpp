// The wizard's generators: the structure each scheme makes from its counts.
#include <climits>
#include <cmath>
#include <functional>

#include "wizard_fixture.h"

namespace {

struct Building_Case {
  const char* what;
  std::function<void(Building_Scheme_Input&)> set;
  const char* outline;
};

const Building_Case building_cases[] = {
    {"all counts 0: nothing", [](Building_Scheme_Input&) {}, "norm 0\n"},
    {"two permanent, one alternative snow, one additive 30 kN lane",
     [](Building_Scheme_Input& in) {
       in.counts[0] = 2;
       in.counts[7] = 1;
       in.lanes_30kN = 1;
       in.lane_counts_30kN[0] = 1;
       in.lane_alternative_30kN[0] = 0;
     },
     "1 ständige Lasten (1,1)\n"
     "  1 Eigengewicht (1) +\n"
     "  2 Eigengewicht (2) +\n"
     "2 Verkehr 30 kN Fahrzeuge (2,4)\n"
     "  [Spur 1] add\n"
     "    3 30 kN Fahrzeug (1/1) +\n"
     "3 Schneelasten (2,7)\n"
     "  4 Schneelast (1) alt A\n"
     "group A: unterschiedliche Schneefelder\n"
     "norm 0\n"},
    {"a count of 2.5 makes three", [](Building_Scheme_Input& in) { in.counts[0] = 2.5; },
     "1 ständige Lasten (1,1)\n"
     "  1 Eigengewicht (1) +\n"
     "  2 Eigengewicht (2) +\n"
     "  3 Eigengewicht (3) +\n"
     "norm 0\n"},
    {"a lane without load cases keeps its folder",
     [](Building_Scheme_Input& in) {
       in.lanes_30kN = 2;
       in.lane_counts_30kN[1] = 1;
     },
     "1 Verkehr 30 kN Fahrzeuge (2,4)\n"
     "  [Spur 1] alt\n"
     "  [Spur 2] alt\n"
     "    1 30 kN Fahrzeug (2/1) +\n"
     "norm 0\n"},
    {"roof additive: the groups start with the snow",
     [](Building_Scheme_Input& in) {
       for (int i : {6, 7, 8, 17, 18}) in.counts[i] = 1;
       in.roof_alternative = 0;
     },
     "1 Dachlasten (2,6)\n"
     "  1 Dachlast (1) +\n"
     "2 Schneelasten (2,7)\n"
     "  2 Schneelast (1) alt A\n"
     "3 Windlasten (2,8)\n"
     "  3 Windlast (1) alt B\n"
     "4 Sonderlasten (6,1)\n"
     "  4 Sonderlast (1) alt C\n"
     "5 Erdbeben (7,1)\n"
     "  5 Erdbebenlast (1) alt D\n"
     "group A: unterschiedliche Schneefelder\n"
     "group B: unterschiedliche Windrichtungen\n"
     "group C: unterschiedliche Sonderlasten\n"
     "group D: unterschiedliche Erdbebenlasten\n"
     "norm 0\n"},
    {"snow and wind not alternative: additive, no group",
     [](Building_Scheme_Input& in) {
       in.counts[7] = in.counts[8] = 1;
       in.snow_alternative = in.wind_alternative = 0;
     },
     "1 Schneelasten (2,7)\n"
     "  1 Schneelast (1) +\n"
     "2 Windlasten (2,8)\n"
     "  2 Windlast (1) +\n"
     "norm 0\n"},
    {"every row once, roof alternative",
     [](Building_Scheme_Input& in) {
       for (int i = 0; i < BUILDING_COUNT_SLOTS; ++i)
         if (i != 4 && i != 5) in.counts[i] = 1;
       in.counts[4] = in.counts[5] = 7;  // no row of their own: ignored
       in.lanes_30kN = 1;
       in.lane_counts_30kN[0] = 2;
       in.lanes_160kN = 2;
       in.lane_counts_160kN[0] = 1;
       in.lane_alternative_160kN[0] = 0;
     },
     "1 ständige Lasten (1,1)\n"
     "  1 Eigengewicht (1) +\n"
     "2 Nutzlasten (1) (2,1)\n"
     "  2 Nutzlasten (1/1) +\n"
     "3 Nutzlasten (2) (2,2)\n"
     "  3 Nutzlasten (2/1) +\n"
     "4 Nutzlasten (3) (2,3)\n"
     "  4 Nutzlasten (3/1) +\n"
     "5 Verkehr 30 kN Fahrzeuge (2,4)\n"
     "  [Spur 1] alt\n"
     "    5 30 kN Fahrzeug (1/1) +\n"
     "    6 30 kN Fahrzeug (1/2) +\n"
     "6 Verkehr 160 kN Fahrzeuge (2,5)\n"
     "  [Spur 1] add\n"
     "    7 160 kN Fahrzeug (1/1) +\n"
     "  [Spur 2] alt\n"
     "7 Dachlasten (2,6)\n"
     "  8 Dachlast (1) alt A\n"
     "8 Schneelasten (2,7)\n"
     "  9 Schneelast (1) alt B\n"
     "9 Windlasten (2,8)\n"
     "  10 Windlast (1) alt C\n"
     "10 Temperaturlasten (2,9)\n"
     "  11 Temperatur (1) +\n"
     "11 Baugrundsetzungen (2,10)\n"
     "  12 Setzung (1) +\n"
     "12 Sonst. veränderl. Lasten (2,11)\n"
     "  13 Sonstige (1) +\n"
     "13 Flüssigkeit, Maschinen (3,1)\n"
     "  14 Flüssigkeit (1) +\n"
     "14 Temperatur (Zwang) (4,9)\n"
     "  15 Temperatur* (1) +\n"
     "15 Setzungen (Zwang) (4,10)\n"
     "  16 Setzung* (1) +\n"
     "16 Sonstige Zwangslasten (4,11)\n"
     "  17 Sonstige* (1) +\n"
     "17 Vorspannung (5,1)\n"
     "  18 Vorspannung (1) +\n"
     "18 Sonderlasten (6,1)\n"
     "  19 Sonderlast (1) alt D\n"
     "19 Erdbeben (7,1)\n"
     "  20 Erdbebenlast (1) alt E\n"
     "imperfection 1 Imperfektion (1)\n"
     "group A: Dachlast-Stellungen\n"
     "group B: unterschiedliche Schneefelder\n"
     "group C: unterschiedliche Windrichtungen\n"
     "group D: unterschiedliche Sonderlasten\n"
     "group E: unterschiedliche Erdbebenlasten\n"
     "norm 0\n"},
};

struct Steel_Case {
  const char* what;
  std::function<void(Steel_Scheme_Input&)> set;
  const char* outline;
};

const Steel_Case steel_cases[] = {
    {"all counts 0: nothing", [](Steel_Scheme_Input&) {}, "norm 2\n"},
    {"a runway without positions is left out but keeps its number",
     [](Steel_Scheme_Input& in) {
       in.crane_runways = 2;
       in.runway_positions[0] = 0;
       in.runway_positions[1] = 3;
     },
     "1 Kranbahn 2 (2,11)\n"
     "  [alt. Stellungen Kranbahn 2] alt\n"
     "    1 Kranbahn (2/1) +\n"
     "    2 Kranbahn (2/2) +\n"
     "    3 Kranbahn (2/3) +\n"
     "norm 2\n"},
    {"every row once",
     [](Steel_Scheme_Input& in) {
       in.permanent = in.general_traffic = in.roof = in.snow = in.wind = in.temperature =
           in.settlement = in.special = in.imperfections = 1;
       in.crane_runways = 1;
       in.runway_positions[0] = 2;
     },
     "1 ständige Lasten (1,1)\n"
     "  1 Eigengewicht (1) +\n"
     "2 allg. Verkehrslasten (2,3)\n"
     "  2 Verkehr (1) +\n"
     "3 Kranbahn 1 (2,11)\n"
     "  [alt. Stellungen Kranbahn 1] alt\n"
     "    3 Kranbahn (1/1) +\n"
     "    4 Kranbahn (1/2) +\n"
     "4 Dachlasten (2,6)\n"
     "  5 Dachlast (1) alt A\n"
     "5 Schneelasten (2,7)\n"
     "  6 Schneelast (1) alt B\n"
     "6 Windlasten (2,8)\n"
     "  7 Windlast (1) alt C\n"
     "7 Temperatur (2,9)\n"
     "  8 Temperatur (1) +\n"
     "8 Baugrundsetzungen (2,10)\n"
     "  9 Baugrundsetzung (1) +\n"
     "9 Sonderlasten (6,11)\n"
     "  10 Sonderlast (1) alt D\n"
     "imperfection 1 Imperfektion (1)\n"
     "group A: unterschiedliche Dachlast-Stellungen\n"
     "group B: unterschiedliche Schneefelder\n"
     "group C: unterschiedliche Windrichtungen\n"
     "group D: unterschiedliche Sonderlasten\n"
     "norm 2\n"},
    {"roof and snow additive: the wind opens group A",
     [](Steel_Scheme_Input& in) {
       in.roof = in.snow = in.wind = 1;
       in.roof_alternative = in.snow_alternative = 0;
     },
     "1 Dachlasten (2,6)\n"
     "  1 Dachlast (1) +\n"
     "2 Schneelasten (2,7)\n"
     "  2 Schneelast (1) +\n"
     "3 Windlasten (2,8)\n"
     "  3 Windlast (1) alt A\n"
     "group A: unterschiedliche Windrichtungen\n"
     "norm 2\n"},
};

// A small bridge with every box on: two main girders, two bearing axes,
// one span, one lane or track with one position of each kind.
Bridge_Scheme_Input every_box_on() {
  Bridge_Scheme_Input in = Initial_Bridge_Scheme_Input();
  in.main_girders = 2;
  in.bearing_axes = 2;
  in.spans = 1;
  in.lanes = 1;
  in.positions_a[0] = in.positions_b[0] = in.positions_c[0] = 1;
  for (int Bridge_Scheme_Input::*box :
       {&Bridge_Scheme_Input::with_g1, &Bridge_Scheme_Input::with_g2, &Bridge_Scheme_Input::with_g3,
        &Bridge_Scheme_Input::with_earth_pressure, &Bridge_Scheme_Input::with_prestress_immediate,
        &Bridge_Scheme_Input::with_prestress_subsequent, &Bridge_Scheme_Input::with_prestress_unbonded,
        &Bridge_Scheme_Input::with_prestress_external, &Bridge_Scheme_Input::with_probable_settlement,
        &Bridge_Scheme_Input::with_possible_settlement, &Bridge_Scheme_Input::with_bearing_change,
        &Bridge_Scheme_Input::with_temperature, &Bridge_Scheme_Input::with_wind,
        &Bridge_Scheme_Input::with_footway})
    in.*box = 1;
  in.prestress_count = in.earthquake_count = in.special_count = 1;
  return in;
}

// Every box off and no count: what each scheme always makes.
Bridge_Scheme_Input every_box_off() {
  Bridge_Scheme_Input in{};
  in.lanes = 1;
  return in;
}

struct Bridge_Case {
  int slot;
  Bridge_Scheme_Input (*input)();
  const char* outline;
};

// The blocks that the EC schemes share (list A, every box on).
#define EC_PERMANENT_TO_WIND                    \
  "1 ständige Lasten (1,1)\n"                   \
  "  [G1] 0\n"                                  \
  "    1 Eg Hauptträger +\n"                    \
  "  [G2] 1\n"                                  \
  "    2 Eg Kappen +\n"                         \
  "    3 Eg Belag +\n"                          \
  "  [G3] 2\n"                                  \
  "    4 Eg Lärmschutzwand +\n"                 \
  "  [horizontaler Erddruck] 3\n"               \
  "    5 aus EG Boden + Auflast +\n"            \
  "2 Vorspannung (5,10)\n"                      \
  "  [mit sofortigem Verbund] 4\n"              \
  "    6 Vorsp.m.sof.Verbund 1 +\n"             \
  "  [mit nachträglichem Verbund] 5\n"          \
  "    7 Vorsp.m.ntr.Verbund 1 +\n"             \
  "  [ohne Verbund] 25\n"                       \
  "    8 Vorsp. ohne Verbund 1 +\n"             \
  "  [Extern] 26\n"                             \
  "    9 Vorspannung extern 1 +\n"              \
  "3 Stützensenkung (2,10)\n"                   \
  "  [wahrsch. Stützensenkung] 6\n"             \
  "    10 wahrsch. ús (Achse 1) +\n"            \
  "    11 wahrsch. ús (Achse 2) +\n"            \
  "  [mögliche Stützensenkung] 7\n"             \
  "    12 mögliche ús (Achse 1) +\n"            \
  "    13 mögliche ús (Achse 2) +\n"            \
  "  [Lagerwechsel] 8\n"                        \
  "    14 Lagerwechsel (Achse 1) +\n"           \
  "    15 Lagerwechsel (Achse 2) +\n"           \
  "4 Temperaturlasten (2,9)\n"                  \
  "  [gleichmäßige Temperatur] 9\n"             \
  "    16 Temperatur T+ alt A\n"                \
  "    17 Temperatur T- alt A\n"                \
  "  [ungleichmäßige Temperatur] 10\n"          \
  "    18 Temperatur úT+ alt A\n"               \
  "    19 Temperatur úT- alt A\n"               \
  "5 Windlasten (2,8)\n"                        \
  "  [alternative Windlasten] 11\n"             \
  "    20 Wind von links alt A\n"               \
  "    21 Wind von rechts alt A\n"

// The DIN schemes (list B): G1 by scheme, no earth pressure, two kinds of
// prestress.
#define DIN_PERMANENT_TO_WIND(G1)               \
  "1 ständige Lasten (1,1)\n"                   \
  "  [G1] 0\n" G1                               \
  "  [G2] 1\n"                                  \
  "    3 Eg Kappen +\n"                         \
  "    4 Eg Belag +\n"                          \
  "  [G3] 2\n"                                  \
  "    5 Eg Lärmschutzwand +\n"                 \
  "2 Vorspannung (5,10)\n"                      \
  "  [mit sofortigem Verbund] 4\n"              \
  "    6 Vorsp.m.sof.Verbund 1 +\n"             \
  "  [mit nachträglichem Verbund] 5\n"          \
  "    7 Vorsp.m.ntr.Verbund 1 +\n"             \
  "3 Stützensenkung (2,10)\n"                   \
  "  [wahrsch. Stützensenkung] 6\n"             \
  "    8 wahrsch. ús (Achse 1) +\n"             \
  "    9 wahrsch. ús (Achse 2) +\n"             \
  "  [mögliche Stützensenkung] 7\n"             \
  "    10 mögliche ús (Achse 1) +\n"            \
  "    11 mögliche ús (Achse 2) +\n"            \
  "  [Lagerwechsel] 8\n"                        \
  "    12 Lagerwechsel (Achse 1) +\n"           \
  "    13 Lagerwechsel (Achse 2) +\n"           \
  "4 Temperaturlasten (2,9)\n"                  \
  "  [gleichmäßige Temperatur] 9\n"             \
  "    14 Temperatur T+ alt A\n"                \
  "    15 Temperatur T- alt A\n"                \
  "  [ungleichmäßige Temperatur] 10\n"          \
  "    16 Temperatur úT+ alt A\n"               \
  "    17 Temperatur úT- alt A\n"               \
  "5 Windlasten (2,8)\n"                        \
  "  [alternative Windlasten] 11\n"             \
  "    18 Wind von links alt A\n"               \
  "    19 Wind von rechts alt A\n"

#define G1_PER_GIRDER "    1 Eg (HT 1) +\n    2 Eg (HT 2) +\n"

const Bridge_Case bridge_cases[] = {
    {SCHEME_ROAD_BRIDGE_EC, every_box_on,
     EC_PERMANENT_TO_WIND
     "6 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (2.5 kN/m2)] 12\n"
     "    22 p=2.5 HT1, Feld1, links +\n"
     "    23 p=2.5 HT1, Feld1, rechts +\n"
     "    24 p=2.5 HT2, Feld1, links +\n"
     "    25 p=2.5 HT2, Feld1, rechts +\n"
     "  [Gehwegflächenlasten (5.0 kN/m2)] 13\n"
     "    26 Gehweg (Feld 1, links) +\n"
     "    27 Gehweg (Feld 1, rechts) +\n"
     "  [alternative Spuren] 14\n"
     "    [Hauptspur 1] 15\n"
     "      [Flächenüberlasten HS1] 16\n"
     "        28 Überlast HS1 (Feld 1) +\n"
     "      [Tandem-Laststellungen HS1] 17\n"
     "        29 HS1 (Tandem 1) +\n"
     "      [LM3-Laststellungen HS1] 20\n"
     "        30 HS1 (LM3 1) +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Lasten aus Erdbeben] 18\n"
     "    31 Erdbeben (1) +\n"
     "  [Sonderlasten] 19\n"
     "    32 Sonderlast (1) +\n"
     "norm 5\n"},
    {SCHEME_RAIL_BRIDGE_EC, every_box_on,
     EC_PERMANENT_TO_WIND
     "6 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "    22 p=2.5 HT1, Feld1, links +\n"
     "    23 p=2.5 HT1, Feld1, rechts +\n"
     "    24 p=2.5 HT2, Feld1, links +\n"
     "    25 p=2.5 HT2, Feld1, rechts +\n"
     "  [Gehwegflächenlasten (5.0 kN/m2)] 13\n"
     "    26 Gehweg (Feld 1, links) +\n"
     "    27 Gehweg (Feld 1, rechts) +\n"
     "  [Gleis 1] 21\n"
     "    [UIC71-Laststellungen Gleis 1] 22\n"
     "      28 Gleis 1: UIC71 (1) +\n"
     "    [SW/0-Laststellungen Gleis 1] 23\n"
     "      29 Gleis 1: SW/0 (1) +\n"
     "    [SW/2-Laststellungen Gleis 1] 24\n"
     "      30 Gleis 1: SW/2 (1) +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Lasten aus Erdbeben] 18\n"
     "    31 Erdbeben (1) +\n"
     "  [Sonderlasten] 19\n"
     "    32 Sonderlast (1) +\n"
     "norm 5\n"},
    {SCHEME_FOOTBRIDGE_EC, every_box_on,
     EC_PERMANENT_TO_WIND
     "6 Verkehrslasten (2,5)\n"
     "  [Gehwegflächenlasten (5.0 kN/m2)] 13\n"
     "    22 Gehweg HT1 Feld1 links +\n"
     "    23 Gehweg HT1 Feld1 rechts +\n"
     "    24 Gehweg HT2 Feld1 links +\n"
     "    25 Gehweg HT2 Feld1 rechts +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Lasten aus Erdbeben] 18\n"
     "    26 Erdbeben (1) +\n"
     "  [Sonderlasten] 19\n"
     "    27 Sonderlast (1) +\n"
     "norm 5\n"},
    {SCHEME_ROAD_BRIDGE_DIN, every_box_on,
     DIN_PERMANENT_TO_WIND(G1_PER_GIRDER)
     "6 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "    20 p=3.0 HT1, Feld1, links +\n"
     "    21 p=3.0 HT1, Feld1, rechts +\n"
     "    22 p=3.0 HT2, Feld1, links +\n"
     "    23 p=3.0 HT2, Feld1, rechts +\n"
     "  [alternative Spuren] 14\n"
     "    [Hauptspur 1] 15\n"
     "      [Flächenüberlasten HS1] 16\n"
     "        24 Überlast HS1 (Feld 1) +\n"
     "      [SLW-Laststellungen HS1] 17\n"
     "        25 HS1 (SLW 1) +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Sonderlasten] 19\n"
     "    26 Sonderlast (1) +\n"
     "norm 5\n"},
    {SCHEME_FOOTBRIDGE_DIN, every_box_on,
     DIN_PERMANENT_TO_WIND(G1_PER_GIRDER)
     "6 Verkehrslasten (2,5)\n"
     "  [Gehwegflächenlasten (5.0 kN/m2)] 13\n"
     "    20 Gehweg HT1 Feld1 links +\n"
     "    21 Gehweg HT1 Feld1 rechts +\n"
     "    22 Gehweg HT2 Feld1 links +\n"
     "    23 Gehweg HT2 Feld1 rechts +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Sonderlasten] 19\n"
     "    24 Sonderlast (1) +\n"
     "norm 5\n"},
    // One load case fewer in G1, so the numbers below it run one lower:
    // spelt out instead of shared.
    {SCHEME_RAIL_BRIDGE_DIN, every_box_on,
     "1 ständige Lasten (1,1)\n"
     "  [G1] 0\n"
     "    1 Eg (HT) +\n"
     "  [G2] 1\n"
     "    2 Eg Kappen +\n"
     "    3 Eg Belag +\n"
     "  [G3] 2\n"
     "    4 Eg Lärmschutzwand +\n"
     "2 Vorspannung (5,10)\n"
     "  [mit sofortigem Verbund] 4\n"
     "    5 Vorsp.m.sof.Verbund 1 +\n"
     "  [mit nachträglichem Verbund] 5\n"
     "    6 Vorsp.m.ntr.Verbund 1 +\n"
     "3 Stützensenkung (2,10)\n"
     "  [wahrsch. Stützensenkung] 6\n"
     "    7 wahrsch. ús (Achse 1) +\n"
     "    8 wahrsch. ús (Achse 2) +\n"
     "  [mögliche Stützensenkung] 7\n"
     "    9 mögliche ús (Achse 1) +\n"
     "    10 mögliche ús (Achse 2) +\n"
     "  [Lagerwechsel] 8\n"
     "    11 Lagerwechsel (Achse 1) +\n"
     "    12 Lagerwechsel (Achse 2) +\n"
     "4 Temperaturlasten (2,9)\n"
     "  [gleichmäßige Temperatur] 9\n"
     "    13 Temperatur T+ alt A\n"
     "    14 Temperatur T- alt A\n"
     "  [ungleichmäßige Temperatur] 10\n"
     "    15 Temperatur úT+ alt A\n"
     "    16 Temperatur úT- alt A\n"
     "5 Windlasten (2,8)\n"
     "  [alternative Windlasten] 11\n"
     "    17 Wind von links alt A\n"
     "    18 Wind von rechts alt A\n"
     "6 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "    19 p=3.0 (Feld 1, links) +\n"
     "    20 p=3.0 (Feld 1, rechts) +\n"
     "  [Gleis 1] 21\n"
     "    [UIC71-Laststellungen Gleis 1] 22\n"
     "      21 Gleis 1: UIC71 (1) +\n"
     "    [SW/0-Laststellungen Gleis 1] 23\n"
     "      22 Gleis 1: SW/0 (1) +\n"
     "    [SW/2-Laststellungen Gleis 1] 24\n"
     "      23 Gleis 1: SW/2 (1) +\n"
     "7 außergewöhnliche Lasten (6,11)\n"
     "  [Sonderlasten] 19\n"
     "    24 Sonderlast (1) +\n"
     "norm 5\n"},
    // Every box off: the traffic action alone with the folders it always has.
    {SCHEME_ROAD_BRIDGE_EC, every_box_off,
     "1 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (2.5 kN/m2)] 12\n"
     "  [alternative Spuren] 14\n"
     "    [Hauptspur 1] 15\n"
     "      [Flächenüberlasten HS1] 16\n"
     "      [Tandem-Laststellungen HS1] 17\n"
     "      [LM3-Laststellungen HS1] 20\n"
     "norm 5\n"},
    {SCHEME_RAIL_BRIDGE_EC, every_box_off,
     "1 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "  [Gleis 1] 21\n"
     "norm 5\n"},
    {SCHEME_ROAD_BRIDGE_DIN, every_box_off,
     "1 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "  [alternative Spuren] 14\n"
     "    [Hauptspur 1] 15\n"
     "      [Flächenüberlasten HS1] 16\n"
     "      [SLW-Laststellungen HS1] 17\n"
     "norm 5\n"},
    {SCHEME_FOOTBRIDGE_DIN, every_box_off, "1 Verkehrslasten (2,5)\nnorm 5\n"},
    {SCHEME_FOOTBRIDGE_EC, every_box_off, "1 Verkehrslasten (2,5)\nnorm 5\n"},
    {SCHEME_RAIL_BRIDGE_DIN, every_box_off,
     "1 Verkehrslasten (2,5)\n"
     "  [Restflächenlasten (3.0 kN/m2)] 12\n"
     "  [Gleis 1] 21\n"
     "norm 5\n"},
};

}  // namespace

TEST_F(Wizard, BuildingSchemeTable) {
  for (const Building_Case& c : building_cases) {
    Reset_Load_Structure();
    building_scheme_input = Initial_Building_Scheme_Input();
    c.set(building_scheme_input);
    Generate_Building_Loads();
    EXPECT_EQ(outline(), c.outline) << c.what;
  }
  // All counts 0 left both id counters at 0.
  Reset_Load_Structure();
  load_structure.norm_type = 3;
  Generate_Building_Loads_From(Initial_Building_Scheme_Input());
  EXPECT_EQ(load_structure.einw_last_id, 0);
  EXPECT_EQ(load_structure.load_case_last_id, 0);
  EXPECT_EQ(load_structure.norm_type, 0);
}

TEST_F(Wizard, SteelSchemeTable) {
  for (const Steel_Case& c : steel_cases) {
    Reset_Load_Structure();
    steel_scheme_input = Initial_Steel_Scheme_Input();
    c.set(steel_scheme_input);
    Generate_Steel_Loads();
    EXPECT_EQ(outline(), c.outline) << c.what;
  }
}

TEST_F(Wizard, BridgeSchemeTable) {
  void (*generators[])(void) = {nullptr,
                                Generate_Road_Bridge_Loads_Ec,
                                nullptr,
                                Generate_Rail_Bridge_Loads_Ec,
                                Generate_Road_Bridge_Loads_Din,
                                Generate_Footbridge_Loads_Din,
                                Generate_Footbridge_Loads_Ec,
                                Generate_Rail_Bridge_Loads_Din};
  for (const Bridge_Case& c : bridge_cases) {
    Reset_Load_Structure();
    bridge_scheme_inputs[c.slot] = c.input();
    generators[c.slot]();
    EXPECT_EQ(outline(), c.outline) << "slot " << c.slot;
  }
}

TEST_F(Wizard, BridgeEdgeCases) {
  // No main girder: the residual-area folder stays empty, G1 still holds
  // its one load case.
  Bridge_Scheme_Input in = every_box_off();
  in.with_g1 = 1;
  in.lanes = 0;
  Generate_Bridge_Loads_From(SCHEME_ROAD_BRIDGE_EC, in);
  EXPECT_EQ(outline(),
            "1 ständige Lasten (1,1)\n"
            "  [G1] 0\n"
            "    1 Eg Hauptträger +\n"
            "2 Verkehrslasten (2,5)\n"
            "  [Restflächenlasten (2.5 kN/m2)] 12\n"
            "  [alternative Spuren] 14\n"
            "norm 5\n");

  // Only prestress without bond, its count row hidden but still 1.
  Reset_Load_Structure();
  in = every_box_off();
  in.lanes = 0;
  in.with_prestress_unbonded = 1;
  in.prestress_count = 1;
  Generate_Bridge_Loads_From(SCHEME_ROAD_BRIDGE_EC, in);
  EXPECT_EQ(outline(),
            "1 Vorspannung (5,10)\n"
            "  [ohne Verbund] 25\n"
            "    1 Vorsp. ohne Verbund 1 +\n"
            "2 Verkehrslasten (2,5)\n"
            "  [Restflächenlasten (2.5 kN/m2)] 12\n"
            "  [alternative Spuren] 14\n"
            "norm 5\n");

  // Only the SW/2 positions of the one track.
  Reset_Load_Structure();
  in = every_box_off();
  in.positions_c[0] = 2;
  Generate_Bridge_Loads_From(SCHEME_RAIL_BRIDGE_EC, in);
  EXPECT_EQ(outline(),
            "1 Verkehrslasten (2,5)\n"
            "  [Restflächenlasten (3.0 kN/m2)] 12\n"
            "  [Gleis 1] 21\n"
            "    [SW/2-Laststellungen Gleis 1] 24\n"
            "      1 Gleis 1: SW/2 (1) +\n"
            "      2 Gleis 1: SW/2 (2) +\n"
            "norm 5\n");

  // The earthquake count counts only on the EC schemes.
  Reset_Load_Structure();
  in = every_box_off();
  in.earthquake_count = 3;
  Generate_Bridge_Loads_From(SCHEME_FOOTBRIDGE_DIN, in);
  EXPECT_EQ(outline(), "1 Verkehrslasten (2,5)\nnorm 5\n");

  // A slot without a bridge scheme makes nothing.
  Generate_Bridge_Loads_From(SCHEME_STEEL, every_box_on());
  EXPECT_EQ(load_structure.einw_count, 1);
}

TEST_F(Wizard, GeneratedRecordsCarryTheirFields) {
  Building_Scheme_Input in = Initial_Building_Scheme_Input();
  in.counts[0] = 1;
  in.counts[19] = 2;
  in.lanes_30kN = 1;
  in.lane_counts_30kN[0] = 1;
  Generate_Building_Loads_From(in);
  const Einw* e = load_structure.einw_head;
  EXPECT_STREQ(e->name, "ständige Lasten         ");
  EXPECT_EQ(e->tree_item, 0);
  const Load_Case_Folder* f = load_structure.folder_head;
  EXPECT_STREQ(f->name, "Spur 1                         ");
  EXPECT_EQ(f->einw, e->next);
  EXPECT_EQ(f->parent, nullptr);
  const Load_Case* l = load_structure.load_case_tail;
  EXPECT_EQ(l->folder, f);
  EXPECT_EQ(l->einw, e->next);
  const Imperfection* i = load_structure.imperfection_tail;
  EXPECT_STREQ(i->name, "Imperfektion (2)        ");
  EXPECT_EQ(i->number, 2);
  EXPECT_EQ(i->type, 1);
  EXPECT_EQ(i->lkom_count, 0);
  EXPECT_EQ(i->lkom, nullptr);
  EXPECT_EQ(i->aux_value, 1);
  EXPECT_EQ(i->eigenform, 1);
  EXPECT_EQ(i->eccentricity, 0.0);
  EXPECT_EQ(i->creep, 2.5);
  // The group text stands blank-padded behind its letter.
  Reset_Load_Structure();
  in = Initial_Building_Scheme_Input();
  in.counts[17] = 1;
  Generate_Building_Loads_From(in);
  EXPECT_EQ(std::string(load_structure.alt_group_names[0].text),
            "A: unterschiedliche Sonderlasten            ");
}

TEST_F(Wizard, GeneratorsOnlyAppend) {
  // Groups the run does not open keep their names; those it opens are
  // overwritten from A on.
  Set_Alt_Group_Name(0, "alt");
  Set_Alt_Group_Name(5, "eigene Gruppe");
  // Two imperfections exist and a host load case without action.
  imperfection(1, "erste");
  imperfection(2, "zweite");
  load_case(7, "vom Host", nullptr);
  Set_Load_Wizard_Editor_Flags(0x8);  // the panel hides the row; the generator does not care
  Building_Scheme_Input in = Initial_Building_Scheme_Input();
  in.counts[0] = 1;
  in.counts[7] = 1;
  in.counts[19] = 1;
  Generate_Building_Loads_From(in);
  EXPECT_EQ(trimmed(Get_Alt_Group_Name(0)), "unterschiedliche Schneefelder");
  EXPECT_EQ(trimmed(Get_Alt_Group_Name(5)), "eigene Gruppe");
  ASSERT_EQ(load_structure.imperfection_count, 3);
  EXPECT_EQ(load_structure.imperfection_tail->number, 1);
  EXPECT_EQ(load_structure.imperfection_tail->id, 3);
  // The host's load case keeps its id 1; the new ones continue the ids
  // (no id twice) while their numbers start at 1.
  ASSERT_EQ(load_structure.load_case_count, 3);
  const Load_Case* host = load_structure.load_case_head;
  EXPECT_EQ(host->id, 1);
  EXPECT_EQ(host->next->id, 2);
  EXPECT_EQ(host->next->number, 1);
  EXPECT_EQ(host->next->next->id, 3);
  EXPECT_EQ(host->next->next->number, 2);
}

// Load cases and imperfections that exist keep their last ids; at the top
// of the id range a run makes no record of that list and stops there, the
// norm type still set, and no id is given twice.
TEST_F(Wizard, WithoutAnIdLeftTheRunStops) {
  load_case(7, "vom Host", nullptr);
  imperfection(1, "erste");
  load_structure.load_case_last_id = INT_MAX;
  Building_Scheme_Input in = Initial_Building_Scheme_Input();
  in.counts[0] = 2;
  in.counts[19] = 1;
  Generate_Building_Loads_From(in);
  EXPECT_EQ(load_structure.einw_count, 1);  // the action before its first load case
  EXPECT_EQ(load_structure.load_case_count, 1);
  EXPECT_EQ(load_structure.imperfection_count, 1);
  EXPECT_EQ(load_structure.load_case_last_id, INT_MAX);
  EXPECT_EQ(load_structure.norm_type, 0);
  // The imperfections' ids alike.
  Reset_Load_Structure();
  imperfection(1, "erste");
  load_structure.imperfection_last_id = INT_MAX;
  Generate_Building_Loads_From(in);
  EXPECT_EQ(load_structure.load_case_count, 2);
  EXPECT_EQ(load_structure.imperfection_count, 1);
  EXPECT_EQ(load_structure.imperfection_last_id, INT_MAX);
}

TEST_F(Wizard, LaneLoopsStopAtNine) {
  // Counts that no field lets through (a host may fill the record itself):
  // nine lanes, nine runways, nine tracks, no more.
  Building_Scheme_Input in = Initial_Building_Scheme_Input();
  in.lanes_30kN = 12;
  Generate_Building_Loads_From(in);
  EXPECT_EQ(load_structure.folder_count, 9);
  Reset_Load_Structure();
  Steel_Scheme_Input steel = Initial_Steel_Scheme_Input();
  steel.crane_runways = 1e9;
  Generate_Steel_Loads_From(steel);
  EXPECT_EQ(load_structure.einw_count, 9);
  EXPECT_EQ(load_structure.load_case_count, 90);
  Reset_Load_Structure();
  Bridge_Scheme_Input bridge = every_box_off();
  bridge.lanes = 40;
  Generate_Bridge_Loads_From(SCHEME_RAIL_BRIDGE_DIN, bridge);
  EXPECT_EQ(load_structure.folder_count, 10);  // residual area and 9 tracks

  EXPECT_EQ(Wizard_Object_Count(0.0, 9), 0);
  EXPECT_EQ(Wizard_Object_Count(-3, 9), 0);
  EXPECT_EQ(Wizard_Object_Count(0.1, 9), 1);
  EXPECT_EQ(Wizard_Object_Count(9.5, 9), 9);
  EXPECT_EQ(Wizard_Object_Count(std::nan(""), 9), 0);
}
