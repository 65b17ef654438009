// The load-structuring wizard "Assistent zur Laststrukturierung": builds a
// first structure of actions, folders, load cases and imperfections from a
// few counts of a chosen load scheme. The editor's main sheet opens it when
// the structure holds no action. Which of the ten scheme slots are offered
// is set by the host through the editor configuration (Set_Load_Scheme_Flags,
// Get_Load_Scheme_Flags); all start disabled.
//
// Slots 0 to 7 get their name, count panel and generator the first time the
// wizard runs (or through their register operation); slots 8 and 9 stay
// empty and are never offered. Every scheme keeps its inputs in its own
// record for the whole run, so a second run offers the last entries again.
#pragma once

constexpr int LOAD_SCHEME_SLOTS = 10;
constexpr int LOAD_SCHEME_FILLED_SLOTS = 8;  // slots 0..7 have a scheme
constexpr int LOAD_SCHEME_NAME_SIZE = 52;
constexpr int WIZARD_MAX_LANES = 9;  // lanes, tracks and crane runways
constexpr int BUILDING_COUNT_SLOTS = 20;

// Slots of the scheme table.
enum {
  SCHEME_BUILDING = 0,        // "DIN 1055-100 / Eurocode"
  SCHEME_ROAD_BRIDGE_EC = 1,  // "Straßenbrücken (EC1/FB101)"
  SCHEME_STEEL = 2,           // "Stahlbau nach DIN 18800"
  SCHEME_RAIL_BRIDGE_EC = 3,  // "Eisenbahnbrücken (EC1/FB101)"
  SCHEME_ROAD_BRIDGE_DIN = 4, // "Straßenbrücken (DIN 1072)"
  SCHEME_FOOTBRIDGE_DIN = 5,  // "Gehwegbrücken (DIN 1072)"
  SCHEME_FOOTBRIDGE_EC = 6,   // "Gehwegbrücken (EC1/FB101)"
  SCHEME_RAIL_BRIDGE_DIN = 7  // "Eisenbahnbrücken (DIN 1072)"
};

// One slot of the scheme table. It is available (listed on the first page)
// when enabled is non-zero and panel is set.
struct Load_Scheme {
  int enabled;
  char name[LOAD_SCHEME_NAME_SIZE];  // " " until filled
  void (*panel)(int area, int first_build);
  void (*generator)(void);
};
extern Load_Scheme load_schemes[LOAD_SCHEME_SLOTS];

// What the wizard keeps from run to run.
struct Load_Wizard_State {
  // The selected entry of the scheme list, counted among the available
  // slots in slot order (0 the first listed scheme, -1 none); the list
  // writes the user's choice straight into it.
  int scheme_position;
  Load_Scheme* chosen;  // the slot taken with "weiter", none at first
  int filled[LOAD_SCHEME_FILLED_SLOTS];
  int centre_set;  // the sheet centre follows the user's moves
  int centre_x, centre_y;
  int editor_flags;  // Einw_Editor_Args flags of the editor run (0x8: no new imperfections)
};
extern Load_Wizard_State load_wizard_state;

// ---- input records. Counts are doubles edited in number fields (a count c
// makes ceil(c) objects, none for c <= 0); switches are ints 0/1. Arrays per
// lane, track or runway hold lane 1 first.

// Slot 0. counts: 0 ständige Lasten; 1 Wohn-, Büroräume; 2 Versammlungs-,
// Verkaufsräume; 3 Lagerräume; 4, 5 unused; 6 Dachlasten; 7 Schneelasten;
// 8 Windlasten; 9 Temperaturlasten; 10 Baugrundsetzungen; 11 sonstige
// veränderliche Lasten; 12 Flüssigkeitsdruck / Maschinenlasten;
// 13 Temperaturlasten (Zwang); 14 Baugrundsetzungen (Zwang); 15 sonstige
// Zwangslasten; 16 Vorspannungslastfälle; 17 Sonderlasten; 18 Erdbeben;
// 19 Imperfektionen.
struct Building_Scheme_Input {
  double counts[BUILDING_COUNT_SLOTS];
  double lanes_30kN;  // lanes for vehicles up to 30 kN (0 to 9)
  double lane_counts_30kN[WIZARD_MAX_LANES];
  int lane_alternative_30kN[WIZARD_MAX_LANES];  // 1: the lane's load cases are alternative
  double lanes_160kN;
  double lane_counts_160kN[WIZARD_MAX_LANES];
  int lane_alternative_160kN[WIZARD_MAX_LANES];
  int roof_alternative, snow_alternative, wind_alternative;
  int drawn_lanes_30kN, drawn_lanes_160kN;  // lane rows at the panel's last rebuild
};

// Slot 2.
struct Steel_Scheme_Input {
  double permanent, general_traffic, roof, snow, wind, temperature, settlement, special,
      imperfections;
  double crane_runways;  // independent crane runways (0 to 9)
  double runway_positions[WIZARD_MAX_LANES];  // alternative positions per runway
  int roof_alternative, snow_alternative, wind_alternative;
  int drawn_runways;  // runway rows at the panel's last rebuild
};

// Slots 1 and 3 to 7, one instance each; a scheme uses what its panel shows.
struct Bridge_Scheme_Input {
  double main_girders;  // "Anzahl Hauptträger"
  double bearing_axes;  // "Anzahl Lagerachsen"
  double spans;         // "Anzahl Felder"
  double lanes;         // "Anzahl Spuren" / "Anzahl Gleise", at most 9
  double positions_a[WIZARD_MAX_LANES];  // Tandem (road EC), SLW (road DIN), UIC71 (rail)
  double positions_b[WIZARD_MAX_LANES];  // LM3 (road EC), SW/0 (rail)
  double positions_c[WIZARD_MAX_LANES];  // SW/2 (rail)
  int with_g1, with_g2, with_g3;
  int with_earth_pressure;
  int with_prestress_immediate, with_prestress_subsequent, with_prestress_unbonded,
      with_prestress_external;
  int with_probable_settlement, with_possible_settlement, with_bearing_change;
  int with_temperature, with_wind, with_footway;
  double prestress_count;
  double earthquake_count;  // EC schemes
  double special_count;
  int prestress_shown;  // the prestress count row is shown (as of the last rebuild)
  int drawn_lanes;      // lane rows at the last rebuild (road and rail schemes)
};

extern Building_Scheme_Input building_scheme_input;
extern Steel_Scheme_Input steel_scheme_input;
// Indexed by slot; entries 0 and 2 are not used.
extern Bridge_Scheme_Input bridge_scheme_inputs[LOAD_SCHEME_FILLED_SLOTS];

// The start values of the records.
Building_Scheme_Input Initial_Building_Scheme_Input(void);
Steel_Scheme_Input Initial_Steel_Scheme_Input(void);
Bridge_Scheme_Input Initial_Bridge_Scheme_Input(void);

// ---- the host's flags
// Takes the first count entries (at most 10) of flags as the enabled values
// of slots 0, 1, ...; when slot lies among them the chosen position becomes
// the number of enabled entries among flags[0..slot] minus one. Nothing for
// count <= 0.
void Set_Load_Scheme_Flags(const int flags[], int slot, int count);
// Writes 0 to *slot_out, copies the enabled values of the first max slots
// (at most 10), writes to *slot_out the last copied slot k whose position
// (enabled slots among 0..k, minus one) is the chosen one, and 10 to
// *count_out.
void Get_Load_Scheme_Flags(int flags_out[], int* slot_out, int* count_out, int max);

// ---- the dialog
// Runs the modal wizard (first page: the scheme; second page: its counts).
// On "fertig" the chosen scheme's generator has appended its structure and
// the action tree is rebuilt; "abbrechen" leaves the structure as it was.
// Returns at once, drawing nothing, when no scheme is available.
void Run_Load_Structuring_Wizard(void);
// The flags of the editor run that opens the wizard (Einw_Editor_Args): with
// 0x8 (no new imperfections) the count panels offer no imperfections. The
// main sheet sets them before Run_Load_Structuring_Wizard; 0 at start.
void Set_Load_Wizard_Editor_Flags(int flags);
// 1 when the panels offer imperfections: the editor's flags allow new ones
// and the structure's imperfection-type mask is not 0.
int Load_Wizard_Offers_Imperfections(void);

// Each fills its slot's name, panel and generator once (enabled stays).
void Register_Building_Scheme(void);
void Register_Road_Bridge_Ec_Scheme(void);
void Register_Steel_Scheme(void);
void Register_Rail_Bridge_Ec_Scheme(void);
void Register_Road_Bridge_Din_Scheme(void);
void Register_Footbridge_Din_Scheme(void);
void Register_Footbridge_Ec_Scheme(void);
void Register_Rail_Bridge_Din_Scheme(void);

// Back to the state at program start: all slots disabled and empty, the
// inputs at their start values, no centre, position 0. For a host that
// begins anew, and for tests.
void Reset_Load_Wizard(void);
