// Bridge factors: the settings record, the working values, the lookup by
// verification type, the constant rules and the main-lane note.
#include "nachweise/bridge_factors.h"

#include <cstring>
#include <initializer_list>

#include "actions/einw_model.h"
#include "common/view_area_items.h"
#include "nachweise/nchw_model.h"
#include "nad/nad_active.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

Bridge_Working_Values bridge_work = {};

namespace {

Bridge_Factor_Settings Make_Default_Settings() {
  Bridge_Factor_Settings s;
  std::memset(&s, 0, sizeof s);
  s.bridge_class = BRIDGE_ROAD;
  const int ints[22] = {0, 1, 2, 5, 5, 5, 1, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int i = 0; i < 22; ++i) s.reserved_ints[i] = ints[i];
  const double doubles[8] = {1.5, 1.3, 1.5, 1.5, 1.15, 1.0, 1.15, 1.15};
  for (int i = 0; i < 8; ++i) s.reserved_doubles[i] = doubles[i];
  const double gamma_road[24] = {1.35, 1, 1.5, 1, 1, 1, 1.5, 0, 1.35, 0, 1.5, 0,
                                 1,    1, 0,   0, 1, 0, 1,   0, 1,    0, 1,   0};
  const double gamma_rail[24] = {1.35, 1, 1.5, 1, 1, 1.5, 1.45, 0, 1.5, 0, 0, 0,
                                 1,    1, 0,   0, 1, 0,   1,    0, 1,   0, 1, 0};
  for (int i = 0; i < 24; ++i) {
    s.gamma[0][i] = gamma_road[i];
    s.gamma[1][i] = gamma_road[i];
    s.gamma[2][i] = gamma_rail[i];
  }
  const double psi[3][4][13] = {
      {{0.75, 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.8},
       {0.75, 0.4, 0.75, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
       {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
       {0.8, 0.8, 0.8, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
      {{0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0.6},
       {0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
       {0.8, 0, 1, 0, 0.8, 0, 0, 0, 0, 0, 0, 0.6, 0.8}},
      {{0.8, 0.8, 0, 1, 1, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.6, 0.8},
       {0.8, 0.8, 0.8, 0, 0.8, 0.5, 0.8, 0.5, 0.8, 0.7, 0.6, 0.5, 0.6},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5},
       {1, 1, 1, 0, 1, 0.8, 1, 1, 1, 1, 1, 0.6, 0.8}}};
  for (int c = 0; c < 3; ++c)
    for (int t = 0; t < 4; ++t)
      for (int r = 0; r < 13; ++r) s.psi[c][t][r] = psi[c][t][r];
  for (int c = 0; c < 3; ++c) {
    s.psi0_temperature[c] = 0.8;
    s.psi0_temperature_rare[c] = 0;
  }
  s.reserved_int_a = 1;
  s.psi1_by_track_count[0] = 0.8;
  s.psi1_by_track_count[1] = 0.7;
  s.psi1_by_track_count[2] = 0.6;
  s.gamma_prestress[0] = 1.05;
  s.gamma_prestress[1] = 1.1;
  s.gamma_prestress[2] = 0.95;
  s.gamma_prestress[3] = 0.9;
  s.reserved_int_b = 4;
  s.settlement_factor = 0.4;
  s.temperature_factor = 0.6;
  s.reserved_double_a = 1.0;
  s.reserved_int_c[0] = 2;
  s.reserved_int_c[1] = 1;
  s.reserved_double_b = 10.0;
  return s;
}

Bridge_Factor_Settings settings = Make_Default_Settings();
int factor_variant = -1;

int Class_Of_Settings() {
  int c = settings.bridge_class;
  return c >= 0 && c <= 2 ? c : BRIDGE_ROAD;
}

// ---- constant rules A to I
enum : char { ALL = 0, ROAD = 'R', RAIL = 'L', NOT_FOOT = 'N' };
enum : char { PLAIN = 0, F_S = 'S', F_T = 'T' };  // gamma_sup is fS or fT
struct Cell {
  double d, s, u, l;
  char mark;
  char symbol;
};
constexpr Cell O = {0, 0, 0, 0, ALL, PLAIN};
constexpr Cell I = {1, 1, 1, 1, ALL, PLAIN};
constexpr Cell c(double d, double s, double u, double l, char mark = ALL) {
  return {d, s, u, l, mark, PLAIN};
}
constexpr Cell FS = {1, 1, 0, 0, ALL, F_S};
constexpr Cell FT = {1, 1, 0, 0, ALL, F_T};

// Rows: kinds up to 100, 'e' .. '~', 127, 128 and above; columns A .. I.
constexpr Cell constant_rules[29][9] = {
    {O, O, O, O, O, O, O, O, O},  // up to 100
    {I, c(1, 1, 1.75, 1), c(1, 1, 0, 0), I, I, I, I, I, I},  // e
    {I, c(1, 1, 1.75, 1), c(1, 1, 0, 0), I, c(1, 1, 0, 0), I, I, I, I},  // f
    {I, c(1, 1, 1.75, 1), c(1, 1, 0, 0), I, c(1, 1, 0, 0), I, I, I, I},  // g
    {I, c(1, 1, 1.75, 1), c(1, 1, 0, 0), I, c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 0, 0), I,
     I},                                                     // h
    {c(1, 1, 0.9, 0.9), I, I, I, I, I, I, I, I},             // i
    {c(1, 1, 0.9, 0.9), I, I, I, I, I, I, I, I},             // j
    {I, FS, c(1, 1, 1, 0), c(1, 1, 1, 0), O, O, c(1, 0, 1, 0), c(1, 1, 1, 0),
     c(1, 1, 1, 0)},  // k
    {c(1, 1, 0.4, 0), FS, c(1, 1, 0, 0), c(1, 1, 0, 0), O, O, c(1, 0, 0.4, 0),
     c(1, 1, 0.4, 0), c(1, 1, 0, 0)},  // l
    {c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 0, 0), O, O, O, O,
     c(1, 1, 0, 0)},  // m
    {O, FT, O, O, c(1, 1, 0, 0), c(1, 1, 0, 0), O, c(1, 1, 0, 0), c(1, 1, 1, 0)},  // n
    {O, FT, O, O, c(1, 1, 0, 0), c(1, 1, 0, 0), O, c(1, 1, 1, 0), c(1, 1, 1, 0)},  // o
    {c(1, 1, 1, 0), c(1, 1, 1.75, 0), c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 0, 0),
     c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 1, 0), c(1, 1, 1, 0)},  // p
    {c(1, 1, 1, 0, NOT_FOOT), c(1, 1, 1.75, 0, NOT_FOOT), c(1, 1, 0, 0, NOT_FOOT),
     c(1, 1, 1, 0, NOT_FOOT), c(1, 1, 0, 0, NOT_FOOT), c(1, 1, 0, 0, NOT_FOOT),
     c(1, 1, 0.5, 0, NOT_FOOT), c(1, 1, 1, 0, NOT_FOOT), c(1, 1, 1, 0, NOT_FOOT)},  // q
    {c(1, 1, 1, 0), c(1, 1, 1.75, 0), c(1, 1, 0, 0), c(1, 1, 1, 0), c(1, 1, 0, 0),
     c(1, 1, 0, 0), c(1, 1, 0.5, 0), c(1, 1, 1, 0), c(1, 1, 1, 0)},  // r
    {c(1, 1, 1, 0, ROAD), c(1, 1, 1.75, 0, ROAD), O, c(1, 1, 1, 0, ROAD), O, O,
     c(1, 0, 0.5, 0, ROAD), c(1, 1, 1, 0, ROAD), c(1, 1, 1, 0, ROAD)},  // s
    {c(1, 1, 1, 0, ROAD), c(1, 1, 1.75, 0, ROAD), O, c(1, 1, 1, 0, ROAD), O, O,
     c(1, 0, 0.5, 0, ROAD), c(1, 1, 1, 0, ROAD), c(1, 1, 1, 0, ROAD)},  // t
    {c(1, 1, 1, 0, ROAD), c(1, 1, 1.75, 0, ROAD), O, c(1, 1, 1, 0, ROAD),
     c(1, 1, 0, 0, NOT_FOOT), O, c(1, 0, 0.5, 0, ROAD), c(1, 1, 1, 0, ROAD),
     c(1, 1, 1, 0, ROAD)},  // u
    {c(1, 1, 1, 0, ROAD), c(1, 1, 1.75, 0, ROAD), O, c(1, 1, 1, 0, ROAD),
     c(1, 1, 0, 0, NOT_FOOT), O, c(1, 0, 0.5, 0, ROAD), c(1, 1, 1, 0, ROAD),
     c(1, 1, 1, 0, ROAD)},  // v
    {c(1, 1, 0, 0), c(1, 1, 1, 0), O, O, c(1, 1, 0, 0), c(0, 1, 0, 0), O, O, O},  // w
    {c(1, 1, 1, 0), c(1, 1, 1.75, 0), O, c(1, 1, 0, 0), c(1, 1, 0, 0), c(1, 1, 0, 0),
     c(1, 1, 1, 0), c(1, 1, 1, 0), c(1, 1, 0, 0)},  // x
    {O, O, O, O, O, O, O, O, O},                   // y
    {c(1, 1, 1, 0, RAIL), c(1, 1, 1.75, 0, RAIL), O, c(1, 1, 1, 0, RAIL), O, O,
     c(1, 0, 0.5, 0, RAIL), c(1, 1, 1, 0, RAIL), c(1, 1, 1, 0, RAIL)},  // z
    {c(1, 1, 1, 0, RAIL), c(1, 1, 1.75, 0, RAIL), O, c(1, 1, 1, 0, RAIL), O, O,
     c(1, 0, 0.5, 0, RAIL), c(1, 1, 1, 0, RAIL), c(1, 1, 1, 0, RAIL)},  // {
    {c(1, 1, 1, 0, RAIL), c(1, 1, 1.75, 0, RAIL), O, c(1, 1, 1, 0, RAIL), O, O,
     c(1, 0, 0.5, 0, RAIL), c(1, 1, 1, 0, RAIL), c(1, 1, 1, 0, RAIL)},  // |
    {c(1, 1, 1, 0, RAIL), c(1, 1, 1.75, 0, RAIL), O, c(1, 1, 1, 0, RAIL), O, O,
     c(1, 0, 0.5, 0, RAIL), c(1, 1, 1, 0, RAIL), c(1, 1, 1, 0, RAIL)},  // }
    {c(1, 1, 0.9, 0.9), I, I, I, I, I, I, I, I},  // ~
    {I, I, I, I, I, I, I, I, I},                  // 127
    {O, O, O, O, O, O, O, O, O},                  // 128 and above
};

bool Mark_Applies(char mark, int bridge_class) {
  switch (mark) {
    case ROAD: return bridge_class == BRIDGE_ROAD;
    case RAIL: return bridge_class == BRIDGE_RAILWAY;
    case NOT_FOOT: return bridge_class != BRIDGE_PEDESTRIAN;
    default: return true;
  }
}

enum { RULE_A, RULE_B, RULE_C, RULE_D, RULE_E, RULE_F, RULE_G, RULE_H, RULE_I };

}  // namespace

Bridge_Factors Get_Factors_Constant(int rule, int kind) {
  if (rule < 0 || rule > 8) return {0, 0, 0, 0};
  int row = kind <= 100 ? 0 : kind >= 128 ? 28 : kind - 100;
  const Cell& cell = constant_rules[row][rule];
  if (!Mark_Applies(cell.mark, bridge_work.bridge_class)) return {0, 0, 0, 0};
  // Probable settlements count only where no possible settlements exist.
  if (rule == RULE_B && kind == KIND_SETTLEMENT_PROBABLE && bridge_work.n_l > 0)
    return {0, 0, 0, 0};
  Bridge_Factors f = {cell.d, cell.s, cell.u, cell.l};
  if (cell.symbol == F_S) f.gamma_sup = bridge_work.settlement_factor;
  if (cell.symbol == F_T) f.gamma_sup = bridge_work.temperature_factor;
  return f;
}

// ---------------------------------------------------------------- settings

void Set_Bridge_Factor_Settings(Bridge_Factor_Settings s) { settings = s; }
void Reset_Bridge_Factor_State(void) {
  settings = Make_Default_Settings();
  factor_variant = -1;
}
Bridge_Factor_Settings Get_Bridge_Factor_Settings(void) { return settings; }

void Set_Factor_Variant(int variant) {
  int application = CurOb_Application_Number();
  if (application == 114 || application == 115) factor_variant = variant;
}
int Get_Factor_Variant(void) { return factor_variant; }

int Is_Alternative_Kind(int kind) {
  switch (kind) {
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT: case KIND_LANE:
    case KIND_TANDEM: case KIND_EARTHQUAKE: case KIND_ACCIDENTAL: case KIND_LM3:
      return 1;
    default:
      return 0;
  }
}

int Classify_Bridge_Kind(int kind) {
  if (kind == KIND_EARTHQUAKE) return 2;
  if (kind == KIND_ACCIDENTAL) return 1;
  return 0;
}

void Update_Factor_Variant_Tables(void) {
  Bridge_Working_Values& w = bridge_work;
  w.n_z = Count_Load_Cases_Of_Folder_Kind(KIND_RAIL_TYPES);
  int cls = Class_Of_Settings();
  // The track-count rule writes into the record itself: the values stay
  // until the host replaces it.
  if (cls == BRIDGE_RAILWAY && w.n_z > 0) {
    double value = settings.psi1_by_track_count[(w.n_z < 3 ? w.n_z : 3) - 1];
    settings.psi[2][1][0] = value;
    settings.psi[2][1][6] = value;
  }
  w.bridge_class = cls;
  for (int i = 0; i < 24; ++i) w.gamma[i] = settings.gamma[cls][i];
  for (int t = 0; t < 4; ++t)
    for (int r = 0; r < 13; ++r) w.psi[t][r] = settings.psi[cls][t][r];
  w.psi0_temperature = settings.psi0_temperature[cls];
  w.psi0_temperature_rare = settings.psi0_temperature_rare[cls];
  w.settlement_factor = settings.settlement_factor;
  w.temperature_factor = settings.temperature_factor;
  w.pu1 = settings.gamma_prestress[0];
  w.pu2 = settings.gamma_prestress[1];
  w.pl1 = settings.gamma_prestress[2];
  w.pl2 = settings.gamma_prestress[3];
  w.ec0 = nullptr;
  w.ec2_variant = 0;
}

void Get_Nad_Factor_Record(void) {
  Bridge_Working_Values& w = bridge_work;
  w.n_z = Count_Load_Cases_Of_Folder_Kind(KIND_RAIL_TYPES);
  w.ec0 = Get_NAD_EC0_Parameters();
  // Without an EN 1992 part the record's prestress factors stay and the
  // recommended values (variant 0) apply.
  w.ec2_variant = 0;
  if (const EC2_Parameters* ec2 = Get_NAD_EC2_Parameters()) {
    w.ec2_variant = ec2->variant;
    w.pu1 = ec2->prestress_r_sup[0];
    w.pu2 = ec2->prestress_r_sup[1];
    w.pl1 = ec2->prestress_r_inf[0];
    w.pl2 = ec2->prestress_r_inf[1];
  }
}

// ---------------------------------------------------------------- lookup

namespace {

Bridge_Factors By_Variant(int kind, Bridge_Factors (*persistent)(int),
                          Bridge_Factors (*accidental)(int), Bridge_Factors (*seismic)(int)) {
  if (factor_variant == 1) return accidental(kind);
  if (factor_variant == 2) return seismic(kind);
  return persistent(kind);
}

Bridge_Factors Types_571_572(int type_id, int kind, int option0) {
  bool rail = bridge_work.bridge_class == BRIDGE_RAILWAY;
  if (type_id == 571) {
    switch (option0) {
      case 1: return Get_Factors_Type_562(kind, 0, 2);
      case 2: return Get_Factors_Type_562(kind, 0, 1);
      case 3: return Get_Factors_Type_550(kind, 0);
      case 4: return rail ? Get_Factors_Type_562(kind, 0, 2) : Get_Factors_Type_550(kind, 0);
      default: return {0, 0, 0, 0};
    }
  }
  if (rail) {
    switch (option0) {
      case 1: case 2: return Get_Factors_Type_551(kind, 0);
      case 3: return Get_Factors_Type_551(kind, 1);
      case 4: return Get_Factors_Type_550(kind, 0);
      case 5: return Get_Factors_Type_562(kind, 0, 2);
      default: return {0, 0, 0, 0};
    }
  }
  switch (option0) {
    case 1: return Get_Factors_Type_562(kind, 0, 0);
    case 2: return Get_Factors_Type_562(kind, 0, 3);
    case 3: return Get_Factors_Type_562(kind, 0, 1);
    case 4: return Get_Factors_Type_550(kind, 0);
    case 5: return Get_Factors_Type_562(kind, 0, 3);
    default: return {0, 0, 0, 0};
  }
}

Bridge_Factors Lookup(int type_id, int kind, const int* options) {
  int option0 = options ? options[0] : 0;
  int flag = option0 == 2 ? 1 : 0;
  switch (type_id) {
    case 1: case 2: case 3: case 311: return Get_Factors_Constant(RULE_A, kind);
    case 301: case 317: return Get_Factors_Constant(RULE_B, kind);
    case 312: return Get_Factors_Constant(RULE_C, kind);
    case 316: return Get_Factors_Constant(RULE_D, kind);
    case 321: return Get_Factors_Constant(RULE_E, kind);
    case 322: return Get_Factors_Constant(RULE_F, kind);
    case 323: return Get_Factors_Constant(RULE_G, kind);
    case 324: return Get_Factors_Constant(RULE_H, kind);
    case 999: return Get_Factors_Constant(RULE_I, kind);
    case 331: case 336: return Get_Factors_Type_331(kind);
    case 332: case 337: return Get_Factors_Type_332(kind);
    case 333: case 338: return Get_Factors_Type_333(kind);
    case 61:
      return By_Variant(kind, Get_Factors_Type_331, Get_Factors_Type_332, Get_Factors_Type_333);
    case 531: case 536: return Get_Factors_Type_531(kind);
    case 532: case 537: return Get_Factors_Type_532(kind);
    case 533: case 538: return Get_Factors_Type_533(kind);
    case 91:
      return By_Variant(kind, Get_Factors_Type_531, Get_Factors_Type_532, Get_Factors_Type_533);
    case 62: case 353: return Get_Factors_Type_353(kind, 0, 0);
    case 380: return Get_Factors_Type_353(kind, 1, 0);
    case 372: return Get_Factors_Type_353(kind, 0, flag);
    case 355: return Get_Factors_Type_355(kind, 0, 0);
    case 362: return Get_Factors_Type_355(kind, 1, 0);
    case 373: return Get_Factors_Type_355(kind, 0, flag);
    case 352: return Get_Factors_Type_341(kind, 0, 0);
    case 64: case 341: case 361: case 363: case 541: return Get_Factors_Type_341(kind, 1, 0);
    case 371: return Get_Factors_Type_341(kind, 0, flag);
    case 350: case 351: return Get_Factors_Type_350(kind);
    case 360: return Get_Factors_Type_360(kind);
    case 364: return Get_Factors_Type_364(kind);
    case 63: case 343: case 543: return Get_Factors_Type_343(kind, type_id, options);
    case 342: return Get_Factors_Type_342(kind);
    case 92: case 551: return Get_Factors_Type_551(kind, 0);
    case 94: case 550: return Get_Factors_Type_550(kind, 0);
    case 561: return Get_Factors_Type_550(kind, 1);
    case 562: return Get_Factors_Type_562(kind, 1, 0);
    case 564: return Get_Factors_Type_564(kind);
    case 542: return Get_Factors_Type_542(kind);
    case 93: return Get_Factors_Type_93(kind);
    case 571: case 572: return Types_571_572(type_id, kind, option0);
    default: return {1, 1, 1, 0};
  }
}

}  // namespace

void Get_Combination_Factors(int type_id, int kind, const int* options, double* psi_dom,
                             double* psi_sub, double* gamma_sup, double* gamma_inf) {
  int n_l = Count_Load_Cases_Of_Folder_Kind(KIND_SETTLEMENT_POSSIBLE);
  Update_Factor_Variant_Tables();
  bridge_work.n_l = n_l;
  Bridge_Factors f = Lookup(type_id, kind, options);
  if (psi_dom) *psi_dom = f.psi_dom;
  if (psi_sub) *psi_sub = f.psi_sub;
  if (gamma_sup) *gamma_sup = f.gamma_sup;
  if (gamma_inf) *gamma_inf = f.gamma_inf;
}

// ---------------------------------------------------------------- note

int Print_Main_Lane_Note(int view_area, int* y) {
  static int colour = -1;
  if (colour < 0) colour = Nearest_Color_Index(100, 160, 180);
  auto present = [](std::initializer_list<int> ids) {
    for (int id : ids)
      if (Count_Active_Nchw_Of_Type(id) > 0) return true;
    return false;
  };
  bool opening;
  if (present({531, 532, 533, 536, 537, 538, 541})) opening = false;
  else if (present({331, 332, 333, 336, 337, 338, 341})) opening = true;
  else
    opening = present({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380}) &&
              !present({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
  static const char* const opening_lines[] = {
      "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten",
      "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten",
      "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen."};
  static const char* const closing_lines[] = {
      "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte",
      "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert."};
  int line_y = y ? *y : 0;
  if (opening)
    for (const char* line : opening_lines) {
      Add_Label_to_View_Area(view_area, 15, line_y, line, 4098, colour, 0);
      line_y += 11;
    }
  for (const char* line : closing_lines) {
    Add_Label_to_View_Area(view_area, 15, line_y, line, 4098, colour, 0);
    line_y += 11;
  }
  if (y) *y = line_y;
  return line_y;
}
