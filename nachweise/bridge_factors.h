// Factors of bridge load cases by verification type and load kind (codes
// DIN 1072 and "Brückenbau"): the load kind of a load case is the kind code
// of its bridge-specific folder, 101 + the folder type ('e' = 101 to
// '~' = 126, 127 external prestress). Values come from the host's settings
// record, from constants and, for the Eurocode types, from the EN 1990 and
// EN 1992 parts of the active national annex.
#pragma once

struct EC0_Parameters;

// Load kinds as their letters.
enum {
  KIND_G1 = 'e', KIND_G2 = 'f', KIND_G3 = 'g', KIND_EARTH_PRESSURE = 'h',
  KIND_PRESTRESS_PRE = 'i', KIND_PRESTRESS_POST = 'j', KIND_SETTLEMENT_PROBABLE = 'k',
  KIND_SETTLEMENT_POSSIBLE = 'l', KIND_BEARING = 'm', KIND_TEMPERATURE_UNIFORM = 'n',
  KIND_TEMPERATURE_GRADIENT = 'o', KIND_WIND = 'p', KIND_REMAINING_AREA = 'q',
  KIND_FOOTWAY = 'r', KIND_LANE = 's', KIND_MAIN_LANE = 't', KIND_MAIN_LANE_AREA = 'u',
  KIND_TANDEM = 'v', KIND_EARTHQUAKE = 'w', KIND_ACCIDENTAL = 'x', KIND_LM3 = 'y',
  KIND_RAIL_TYPES = 'z', KIND_UIC71 = '{', KIND_SW0 = '|', KIND_SW2 = '}',
  KIND_PRESTRESS_UNBONDED = '~', KIND_PRESTRESS_EXTERNAL = 127
};
enum { BRIDGE_ROAD = 0, BRIDGE_PEDESTRIAN = 1, BRIDGE_RAILWAY = 2 };

// The host's settings record, replaced only as a whole. Host and library
// share this layout, packed on 4-byte boundaries.
#pragma pack(push, 4)
struct Bridge_Factor_Settings {
  int bridge_class;  // BRIDGE_*
  int reserved_ints[22];
  double reserved_doubles[8];
  // Per class: 0-11 persistent and transient, 12-23 accidental and seismic;
  // in each half 0/1 permanent, 2/3 earth pressure, 4 prestress, 5
  // settlement, 6/7 traffic, 8/9 temperature, 10/11 wind (upper / lower).
  double gamma[3][24];
  double psi[3][4][13];  // per class: psi0, psi1, psi2, psi' (13 rows each)
  double psi0_temperature[3];
  double psi0_temperature_rare[3];
  int reserved_int_a;
  double psi1_by_track_count[3];  // 1, 2, 3 and more railway load-type load cases
  double gamma_prestress[4];      // upper kind 1, 2, lower kind 1, 2
  int reserved_int_b;
  double settlement_factor;
  double temperature_factor;
  double reserved_double_a;
  int reserved_int_c[2];
  double reserved_double_b;
};
#pragma pack(pop)

// The four factors of a bridge load case for a verification type. options
// points to the verification's 20 option values (null: all 0).
void Get_Combination_Factors(int type_id, int kind, const int* options, double* psi_dom,
                             double* psi_sub, double* gamma_sup, double* gamma_inf);
// Rebuilds the working values from the settings record.
void Update_Factor_Variant_Tables(void);
// Fetches the annex parts; the annex prestress factors become the working ones.
void Get_Nad_Factor_Record(void);
int Is_Alternative_Kind(int kind);    // 1 for 'n', 'o', 's', 'v', 'w', 'x', 'y'
int Classify_Bridge_Kind(int kind);   // 2 earthquake 'w', 1 accidental 'x', else 0
// 0 persistent, 1 accidental, 2 seismic; stored only under application 114 or 115.
void Set_Factor_Variant(int variant);
int Get_Factor_Variant(void);  // -1 before any was stored
void Set_Bridge_Factor_Settings(Bridge_Factor_Settings settings);
Bridge_Factor_Settings Get_Bridge_Factor_Settings(void);
// The record at its start values and no factor variant (tools and tests
// that run several sessions).
void Reset_Bridge_Factor_State(void);
// The note on main lanes into a view area from y on; returns the new y and
// stores it in *y.
int Print_Main_Lane_Note(int view_area, int* y);

// ---- internals shared by the rule files
struct Bridge_Factors {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};
struct Bridge_Working_Values {
  int bridge_class;
  double gamma[24];
  double psi[4][13];
  double psi0_temperature, psi0_temperature_rare;
  double settlement_factor, temperature_factor;
  double pu1, pu2, pl1, pl2;  // prestress factors in force for this lookup
  int n_z, n_l;               // load cases in folders of kind 'z' and 'l'
  const EC0_Parameters* ec0;       // the annex's EN 1990 part, null: none
  int ec2_variant;                   // the annex's EN 1992 variant (0 without the part)
};
extern Bridge_Working_Values bridge_work;
Bridge_Factors Get_Factors_Constant(int rule, int kind);  // rule 0..8: A..I
Bridge_Factors Get_Factors_Type_331(int kind);
Bridge_Factors Get_Factors_Type_332(int kind);
Bridge_Factors Get_Factors_Type_333(int kind);
Bridge_Factors Get_Factors_Type_531(int kind);
Bridge_Factors Get_Factors_Type_532(int kind);
Bridge_Factors Get_Factors_Type_533(int kind);
Bridge_Factors Get_Factors_Type_353(int kind, int prestress_1, int option_flag);
Bridge_Factors Get_Factors_Type_355(int kind, int prestress_1, int option_flag);
Bridge_Factors Get_Factors_Type_341(int kind, int prestress_1, int option_flag);
Bridge_Factors Get_Factors_Type_350(int kind);
Bridge_Factors Get_Factors_Type_360(int kind);
Bridge_Factors Get_Factors_Type_364(int kind);
Bridge_Factors Get_Factors_Type_343(int kind, int type_id, const int* options);
Bridge_Factors Get_Factors_Type_342(int kind);
Bridge_Factors Get_Factors_Type_551(int kind, int flag);
Bridge_Factors Get_Factors_Type_550(int kind, int prestress_1);
Bridge_Factors Get_Factors_Type_562(int kind, int prestress_1, int variant);
Bridge_Factors Get_Factors_Type_564(int kind);
Bridge_Factors Get_Factors_Type_542(int kind);
Bridge_Factors Get_Factors_Type_93(int kind);
