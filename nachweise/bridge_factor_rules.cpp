// The rule families of the bridge factors: record-based and annex-based
// rules of the ultimate and the serviceability limit states.
//
// Record-based rules read the working values (the settings record of the
// current bridge class); annex-based rules read the EN 1990 part of the
// active national annex (bridge_gamma, road_psi, footbridge_psi, rail_psi,
// rail_factor_a) and its EN 1992 prestress factors.
#include "nachweise/bridge_factors.h"

#include "nad/nad_active.h"

namespace {

using F = Bridge_Factors;
// Takes a kind out of the combination: both combination factors and both gammas are 0. Also the
// answer where no annex is available.
constexpr F ZERO = {0, 0, 0, 0};
constexpr F ONE = {1, 1, 1, 1};

// One shared state for all rules. They read the bridge class, the psi and gamma tables and the
// prestress factors at call time, so these must be set before an entry is called. The annex rules
// also renew w.ec0 through it.
Bridge_Working_Values& w = bridge_work;

bool Road() { return w.bridge_class == BRIDGE_ROAD; }
bool Foot() { return w.bridge_class == BRIDGE_PEDESTRIAN; }
bool Rail() { return w.bridge_class == BRIDGE_RAILWAY; }

// Only 101 to 127 are known kinds; 100 and 128 are already outside. Each rule tests this before
// its switch, and the answer differs: ZERO, ONE or gammas of 1.5 and 1.
bool Outside(int kind) { return kind <= 100 || kind >= 128; }
// Relies on the numeric order of the kind constants. A kind numbered between KIND_REMAINING_AREA
// and KIND_LANE is not counted here, whereas the plain range tests in the serviceability rules do
// include it.
bool Road_Traffic(int kind) {
  return kind == KIND_REMAINING_AREA || (kind >= KIND_LANE && kind <= KIND_TANDEM);
}
bool Rail_Traffic(int kind) { return kind >= KIND_UIC71 && kind <= KIND_SW2; }
// External prestress is left out on purpose of the test: the rules give it its own case, without
// the factors pu and pl.
bool Prestress(int kind) {
  return kind == KIND_PRESTRESS_PRE || kind == KIND_PRESTRESS_POST ||
         kind == KIND_PRESTRESS_UNBONDED;
}

// Row of the record's psi tables for a variable kind; -1 where the kind
// gives nothing in this bridge class.
int Record_Row(int kind) {
  // The record belongs to the current class, so a row number has a different meaning in each: row
  // 0 serves the tandem on road bridges, the footway on pedestrian bridges and UIC71 on railway
  // bridges. Test for -1 before indexing w.psi.
  switch (kind) {
    case KIND_TANDEM: return Road() ? 0 : -1;
    case KIND_REMAINING_AREA: case KIND_LANE: case KIND_MAIN_LANE: case KIND_MAIN_LANE_AREA:
      return Road() ? 1 : -1;
    case KIND_FOOTWAY: return Road() ? 1 : Foot() ? 0 : 5;
    case KIND_UIC71: return Rail() ? 0 : -1;
    case KIND_SW0: return Rail() ? 1 : -1;
    case KIND_SW2: return Rail() ? 2 : -1;
    // Wind and temperature have the same rows in every class, which is why some rules below index
    // rows 11 and 12 directly.
    case KIND_WIND: return 11;
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT: return 12;
    default: return -1;
  }
}

// The annex's psi row (psi0, psi1, psi2) of a variable kind in this class.
const double* Annex_Row(int kind) {
  // The pointer returned leads into the annex parameters and is not owned by the caller. It is
  // null without an annex and for a kind that has no row in this class, so it must be tested
  // before use.
  const EC0_Parameters* e = w.ec0;
  if (!e) return nullptr;
  int cls = w.bridge_class;
  switch (kind) {
    case KIND_TANDEM: return cls == BRIDGE_ROAD ? e->road_psi[0] : nullptr;
    case KIND_REMAINING_AREA: case KIND_LANE: case KIND_MAIN_LANE: case KIND_MAIN_LANE_AREA:
      return cls == BRIDGE_ROAD ? e->road_psi[1] : nullptr;
    case KIND_FOOTWAY:
      return cls == BRIDGE_ROAD ? e->road_psi[2]
             : cls == BRIDGE_PEDESTRIAN ? e->footbridge_psi[0]
                                        : e->rail_psi[6];
    case KIND_UIC71: return cls == BRIDGE_RAILWAY ? e->rail_psi[0] : nullptr;
    case KIND_SW0: return cls == BRIDGE_RAILWAY ? e->rail_psi[1] : nullptr;
    case KIND_SW2: return cls == BRIDGE_RAILWAY ? e->rail_psi[2] : nullptr;
    case KIND_WIND:
      return cls == BRIDGE_ROAD ? e->road_psi[8]
             : cls == BRIDGE_PEDESTRIAN ? e->footbridge_psi[3]
                                        : e->rail_psi[26];
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT:
      return cls == BRIDGE_ROAD ? e->road_psi[11]
             : cls == BRIDGE_PEDESTRIAN ? e->footbridge_psi[4]
                                        : e->rail_psi[28];
    default: return nullptr;
  }
}

// The annex's bridge action of a kind.
int Annex_Action(int kind) {
  // Gives the second index of bridge_gamma. Wind shares action 10 with earth pressure, and so does
  // the footway on railway bridges.
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: return 0;
    case KIND_EARTH_PRESSURE: case KIND_WIND: return 10;
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_POST: case KIND_PRESTRESS_UNBONDED:
    case KIND_PRESTRESS_EXTERNAL: return 1;
    case KIND_SETTLEMENT_PROBABLE: case KIND_SETTLEMENT_POSSIBLE: return 4;
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT: return 12;
    case KIND_FOOTWAY: return Rail() ? 10 : 7;
    case KIND_UIC71: case KIND_SW0: case KIND_SW2: return 8;
    case KIND_ACCIDENTAL: return 13;
    case KIND_EARTHQUAKE: return 14;
    default: return Road_Traffic(kind) ? 6 : 0;
  }
}

// The annex pair (upper, lower) of a situation and bridge action.
struct Pair {
  double sup, inf;
};
// Does not test w.ec0, so callers must have returned already when it is null. Situations 0 to 2
// are the ultimate ones, 3 is serviceability.
Pair X(int situation, int action) {
  const double* p = w.ec0->bridge_gamma[situation][action];
  return {p[0], p[1]};
}
// The factor scales both gammas but not the combination factors d and s: a pair 1.5 and 1 with
// factor 0.5 gives 0.75 and 0.5.
F With(double d, double s, Pair p, double factor = 1) { return {d, s, factor * p.sup, factor * p.inf}; }

// Railway factor a by the number of load cases of railway load types: one
// track (also when none is given), two, three and more.
double Rail_Factor_A() {
  // Counts below 1 use the first entry and counts above 3 the third, so n_z = 5 reads
  // rail_factor_a[2] and the index stays in range.
  int i = w.n_z <= 1 ? 0 : w.n_z == 2 ? 1 : 2;
  return w.ec0->rail_factor_a[i];
}

// ---- record-based ultimate limit state; situation 0 P, 1 A, 2 S
F Record_Uls(int kind, int situation) {
  const double* g = w.gamma;
  // The gamma record holds two blocks of 12: persistent first, then one shared by the accidental
  // and the seismic situation. Earth pressure reads g[2] and g[3] in P, but g[14] and g[15] in A
  // and S.
  const int h = situation == 0 ? 0 : 12;
  if (Outside(kind)) return situation == 2 ? F{1, 1, 1.5, 1} : F{0, 0, 1.5, 1};
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: return {1, 1, g[h + 0], g[h + 1]};
    case KIND_EARTH_PRESSURE: return {1, 1, g[h + 2], g[h + 3]};
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_POST: case KIND_PRESTRESS_UNBONDED:
    case KIND_PRESTRESS_EXTERNAL: return {1, 1, g[h + 4], g[h + 4]};
    case KIND_SETTLEMENT_PROBABLE:
      // With n_l above zero the probable settlement gives nothing; otherwise it falls through and
      // is treated like the possible one.
      if (w.n_l > 0) return ZERO;
      [[fallthrough]];
    // The lower gamma is 0, so a settlement with a relieving effect is dropped rather than counted
    // in favour.
    case KIND_SETTLEMENT_POSSIBLE: return {1, 1, w.settlement_factor * g[h + 5], 0};
    case KIND_BEARING: case KIND_LM3: case KIND_RAIL_TYPES: return ZERO;
    case KIND_EARTHQUAKE:
      if (situation == 0) return {0, 0, g[6], g[7]};
      return situation == 1 ? F{0, 0, g[22], g[22]} : F{1, 1, g[22], g[22]};
    case KIND_ACCIDENTAL:
      if (situation == 0) return {0, 0, g[10], g[10]};
      // The accidental action takes part only in its own situation; in P and S its combination
      // factors are 0.
      return situation == 1 ? F{1, 1, g[22], g[22]} : F{0, 0, g[22], g[22]};
    default: break;
  }
  // Only variable kinds get this far. The row must be tested before the psi tables are read, since
  // -1 would index in front of them.
  int r = Record_Row(kind);
  if (r < 0) return ZERO;
  const double psi0 = w.psi[0][r], psi1 = w.psi[1][r], psi2 = w.psi[2][r];
  if (kind == KIND_TEMPERATURE_UNIFORM || kind == KIND_TEMPERATURE_GRADIENT) {
    // In P the accompanying value is the separate psi0_temperature, not psi0 of the row. The
    // temperature factor scales the gammas in all three situations.
    const double fT = w.temperature_factor;
    if (situation == 0) return {1, w.psi0_temperature, fT * g[8], fT * g[9]};
    // The leading action takes psi1 in A and psi2 in S, accompanying ones take psi2 in both.
    // Indices 20 and 21 are entries 8 and 9 of the second gamma block.
    return {situation == 1 ? psi1 : psi2, psi2, fT * g[20], fT * g[21]};
  }
  if (kind == KIND_WIND) {
    if (situation == 0) return {1, psi0, g[10], g[11]};
    return {situation == 1 ? psi1 : psi2, psi2, g[22], g[23]};
  }
  // Traffic.
  F f = situation == 0 ? F{1, psi0, g[6], g[7]}
                       : F{situation == 1 ? psi1 : psi2, psi2, g[18], g[19]};
  // On road bridges the footway load counts with half the traffic gamma: 1.5 would become 0.75.
  // The combination factors stay as they are.
  if (kind == KIND_FOOTWAY && Road()) {
    f.gamma_sup *= 0.5;
    f.gamma_inf *= 0.5;
  }
  return f;
}

// ---- annex-based ultimate limit state; situation 0 P, 1 A, 2 S
F Annex_Uls(int kind, int situation) {
  // Fetched anew on each call, so a change of the active annex takes effect at once. Annex_Row and
  // X both read this pointer, so it must be set before either is used.
  w.ec0 = Get_NAD_EC0_Parameters();
  if (!w.ec0) return ZERO;
  if (Outside(kind)) return {0, 0, 1.5, 1};
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_POST: case KIND_PRESTRESS_UNBONDED:
    case KIND_PRESTRESS_EXTERNAL:
      return With(1, 1, X(situation, Annex_Action(kind)));
    case KIND_SETTLEMENT_PROBABLE:
      if (w.n_l > 0) return ZERO;
      [[fallthrough]];
    // Here the lower gamma also comes from the annex, and the settlement factor scales both
    // values.
    case KIND_SETTLEMENT_POSSIBLE: return With(1, 1, X(situation, 4), w.settlement_factor);
    case KIND_BEARING: case KIND_LM3: case KIND_RAIL_TYPES: return ZERO;
    case KIND_EARTHQUAKE:
      return With(situation == 0 ? 0 : 1, situation == 0 ? 0 : 1, X(situation, 14));
    case KIND_ACCIDENTAL:
      return With(situation == 1 ? 1 : 0, situation == 1 ? 1 : 0, X(situation, 13));
    default: break;
  }
  const double* a = Annex_Row(kind);
  if (!a) return ZERO;
  // The annex row holds psi0, psi1, psi2. Leading and accompanying factors are therefore 1 and
  // psi0 in P, psi1 and psi2 in A, psi2 and psi2 in S.
  double d = situation == 0 ? 1 : situation == 1 ? a[1] : a[2];
  double s = situation == 0 ? a[0] : a[2];
  if (kind == KIND_TEMPERATURE_UNIFORM || kind == KIND_TEMPERATURE_GRADIENT)
    return With(d, s, X(situation, 12), w.temperature_factor);
  return With(d, s, X(situation, Annex_Action(kind)));
}

// ---- record-based serviceability: 353, 355, 341, 350
enum { R353, R355, R341, R350 };

// The order of the tests matters: option_flag comes before prestress_1, so with both set
// post-tensioning still gets 1.1 and 0.95 and not ONE.
F Record_Sls_A(int rule, int kind, int prestress_1, int option_flag) {
  if (Outside(kind)) return ONE;
  if (option_flag) {
    // The flag removes the additional permanent loads and the traffic, but G1, wind and
    // temperature stay in.
    if (kind == KIND_G2 || kind == KIND_G3 || (kind >= KIND_REMAINING_AREA && kind <= KIND_TANDEM) ||
        Rail_Traffic(kind))
      return ZERO;
    if (kind == KIND_PRESTRESS_POST) return {1, 1, 1.1, 0.95};
  }
  // Switches off the scatter of the prestressing force, so upper and lower values are both 1.
  if (prestress_1 && Prestress(kind)) return ONE;
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_EXTERNAL: return ONE;
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_UNBONDED: return {1, 1, w.pu1, w.pl1};
    case KIND_PRESTRESS_POST: return {1, 1, w.pu2, w.pl2};
    case KIND_SETTLEMENT_PROBABLE: return {1, 1, 1, 0};
    case KIND_SETTLEMENT_POSSIBLE: case KIND_ACCIDENTAL: case KIND_LM3: case KIND_RAIL_TYPES:
      return ZERO;
    // Under R350 the combination factors are 1 while both gammas are 0, so the result is not equal
    // to ZERO.
    case KIND_BEARING: return rule == R350 ? F{1, 1, 0, 0} : ZERO;
    case KIND_EARTHQUAKE: return rule == R355 ? ZERO : F{1, 1, 0, 0};
    default: break;
  }
  int r = Record_Row(kind);
  if (r < 0) return ZERO;
  const double psi0 = w.psi[0][r], psi1 = w.psi[1][r], psi2 = w.psi[2][r], psi_ = w.psi[3][r];
  bool temperature = kind == KIND_TEMPERATURE_UNIFORM || kind == KIND_TEMPERATURE_GRADIENT;
  F f;
  // With psi0 0.7, psi1 0.5 and psi2 0.2, R353 gives 0.5 and 0.2, R355 gives 0.2 twice and R350
  // gives 1 and 0.7. R341 leads with the fourth psi table and accompanies with psi1. The lower
  // gamma is 0 throughout, so relieving variable loads drop out.
  switch (rule) {
    case R353: f = {psi1, psi2, 1, 0}; break;
    case R355: f = {psi2, psi2, 1, 0}; break;
    case R341: f = {psi_, psi1, 1, 0}; break;
    // The rare combination has its own psi0 for temperature, separate from the one used in the
    // ultimate limit state.
    default: f = {1, temperature ? w.psi0_temperature_rare : psi0, 1, 0}; break;
  }
  if (kind == KIND_FOOTWAY && Road()) f.gamma_sup = 0.5;
  return f;
}

}  // namespace

// ---------------------------------------------------------------- entries

F Get_Factors_Type_331(int kind) { return Record_Uls(kind, 0); }
// In 331 to 333 and 531 to 533 the last digit less one is the situation: 332 passes 1, the
// accidental one.
F Get_Factors_Type_332(int kind) { return Record_Uls(kind, 1); }
F Get_Factors_Type_333(int kind) { return Record_Uls(kind, 2); }
F Get_Factors_Type_531(int kind) { return Annex_Uls(kind, 0); }
F Get_Factors_Type_532(int kind) { return Annex_Uls(kind, 1); }
F Get_Factors_Type_533(int kind) { return Annex_Uls(kind, 2); }

F Get_Factors_Type_353(int kind, int prestress_1, int option_flag) {
  return Record_Sls_A(R353, kind, prestress_1, option_flag);
}
F Get_Factors_Type_355(int kind, int prestress_1, int option_flag) {
  return Record_Sls_A(R355, kind, prestress_1, option_flag);
}
F Get_Factors_Type_341(int kind, int prestress_1, int option_flag) {
  // Prestress from the annex's EN 1992 part.
  Get_Nad_Factor_Record();
  // Must follow the call above, because the rule reads the prestress factors from the working
  // values.
  return Record_Sls_A(R341, kind, prestress_1, option_flag);
}
// Passes 0 for both switches, so prestress keeps its upper and lower factors and no kind is
// removed by the flag.
F Get_Factors_Type_350(int kind) { return Record_Sls_A(R350, kind, 0, 0); }

F Get_Factors_Type_360(int kind) {
  if (Outside(kind)) return ZERO;
  switch (kind) {
    case KIND_G1: case KIND_EARTH_PRESSURE: case KIND_PRESTRESS_EXTERNAL:
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_POST: case KIND_PRESTRESS_UNBONDED:
      return ONE;
    case KIND_G2: case KIND_G3: return ZERO;
    case KIND_SETTLEMENT_PROBABLE: return {1, 1, 1, 0};
    case KIND_EARTHQUAKE: return {1, 1, 0, 0};
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT:
      return {w.psi[3][12], w.psi[1][12], 0, 0};
    // Of the kinds that read psi here, wind alone keeps an upper gamma of 1; for temperature,
    // footway and road traffic both gammas are 0.
    case KIND_WIND: return {w.psi[3][11], w.psi[1][11], 1, 0};
    case KIND_FOOTWAY: return {w.psi[3][1], w.psi[1][1], 0, 0};
    default:
      if (Road_Traffic(kind)) {
        int r = kind == KIND_TANDEM ? 0 : 1;
        return {w.psi[3][r], w.psi[1][r], 0, 0};
      }
      return ZERO;
  }
}

F Get_Factors_Type_364(int kind) {
  if (Outside(kind)) return ONE;
  switch (kind) {
    // G1 is left out while the other permanent loads stay. Rule 564 does the same with the annex
    // values.
    case KIND_G1: return ZERO;
    case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE: case KIND_PRESTRESS_EXTERNAL:
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_UNBONDED:
      return ONE;
    case KIND_PRESTRESS_POST: return {1, 1, 0, 0};
    case KIND_SETTLEMENT_PROBABLE: return {1, 1, 1, 0};
    case KIND_SETTLEMENT_POSSIBLE: case KIND_BEARING: case KIND_ACCIDENTAL: case KIND_RAIL_TYPES:
    case KIND_EARTHQUAKE: case KIND_LM3:
      return ZERO;
    default: break;
  }
  int r = Record_Row(kind);
  if (r < 0) return ZERO;
  // Leading and accompanying factors are both psi2, so it makes no difference which variable
  // action leads.
  F f = {w.psi[2][r], w.psi[2][r], 1, 0};
  if (kind == KIND_FOOTWAY && Road()) f.gamma_sup = 0.5;
  return f;
}

F Get_Factors_Type_343(int kind, int type_id, const int* options) {
  if (Foot() || Outside(kind)) return ZERO;
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_EXTERNAL: case KIND_SETTLEMENT_PROBABLE:
      return ONE;
    // Pre- and post-tensioning use the upper factor for both limits; only unbonded prestress keeps
    // a separate lower one.
    case KIND_PRESTRESS_PRE: return {1, 1, w.pu1, w.pu1};
    case KIND_PRESTRESS_POST: return {1, 1, w.pu2, w.pu2};
    case KIND_PRESTRESS_UNBONDED: return {1, 1, w.pu1, w.pl1};
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT:
      // Both gammas are 1, so temperature counts at its psi1 value even where it relieves.
      return {w.psi[1][12], w.psi[1][12], 1, 1};
    case KIND_UIC71: return {1, 1, 1, 0};
    case KIND_LM3: {
      double gamma_y = 1;
      // A null options pointer counts as option 0; otherwise the array must hold at least four
      // values.
      int option3 = options ? options[3] : 0;
      // Type 63 keeps 1 whatever the option. For other types option 1 gives 1.4, option 2 gives
      // 1.75 and any other value 1.
      if (type_id != 63) gamma_y = option3 == 1 ? 1.4 : option3 == 2 ? 1.75 : 1;
      return {1, 1, gamma_y, 0};
    }
    default: return ZERO;
  }
}

F Get_Factors_Type_342(int kind) {
  // Tested before Outside, so a pedestrian bridge gets ZERO even for kinds that give ONE in the
  // other classes.
  if (Foot()) return ZERO;
  if (Outside(kind)) return ONE;
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_EXTERNAL: case KIND_SETTLEMENT_PROBABLE:
      return ONE;
    case KIND_PRESTRESS_PRE: return {1, 1, w.pu1, w.pu1};
    case KIND_PRESTRESS_POST: return {1, 1, w.pu2, w.pu2};
    case KIND_PRESTRESS_UNBONDED: return {1, 1, w.pu1, w.pl1};
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT:
      return {w.psi[1][12], w.psi[1][12], 1, 1};
    case KIND_WIND: return {w.psi[1][11], w.psi[2][11], 1, 0};
    case KIND_FOOTWAY:
      return Road() ? F{w.psi[1][1], w.psi[2][1], 0.5, 0} : ZERO;
    default:
      if (Road_Traffic(kind) || Rail_Traffic(kind)) {
        int r = Record_Row(kind);
        // Reached when the load does not belong to the bridge class, such as a tandem on a railway
        // bridge.
        if (r < 0) return ZERO;
        return {w.psi[1][r], w.psi[2][r], 1, 0};
      }
      return ZERO;
  }
}

// ---- annex-based serviceability: 551, 550, 562, 564 share one template
namespace {

enum { A551, A550, A562, A564 };

// First the working values are refreshed, then the flag and the variants remove kinds, then the
// fixed kinds are answered, and only variable kinds reach the annex row. Only rule 551 looks at
// flag and only rule 562 at variant.
F Annex_Sls(int rule, int kind, int prestress_1, int flag, int variant) {
  // Has to come first: the annex pointer and the prestress factors are read from the working
  // values right below.
  Get_Nad_Factor_Record();
  if (!w.ec0) return ZERO;
  if (Outside(kind)) return ONE;
  // Fourth situation of the annex's bridge_gamma table, used for every serviceability pair here.
  const int D = 3;
  // With prestress_1 set the scatter factors become 1 and only the annex gamma is left. For an
  // annex gamma of 1 and pu1 of 1.05, the upper value is 1.05 without the switch and 1 with it.
  const double eu1 = prestress_1 ? 1 : w.pu1, eu2 = prestress_1 ? 1 : w.pu2;
  const double el1 = prestress_1 ? 1 : w.pl1, el2 = prestress_1 ? 1 : w.pl2;
  const bool traffic = kind >= KIND_REMAINING_AREA && kind <= KIND_TANDEM;
  // Kinds that the flag of rule 551 and the variants of rule 562 take out.
  if (rule == A551 && flag) {
    if (kind == KIND_G1 || kind == KIND_G2 || kind == KIND_G3 || kind == KIND_FOOTWAY ||
        Rail_Traffic(kind))
      return ZERO;
    // A fixed pair that bypasses both the annex gamma and the factors pu2 and pl2.
    if (kind == KIND_PRESTRESS_POST) return {1, 1, 1.05, 0.95};
  }
  // Variant 1 keeps earth pressure, prestress, probable settlement, wind and temperature, and
  // removes the permanent loads and all traffic.
  if (rule == A562 && variant == 1 &&
      (kind == KIND_G1 || kind == KIND_G2 || kind == KIND_G3 || traffic || Rail_Traffic(kind)))
    return ZERO;
  if (rule == A562 && variant == 2 && !Rail() &&
      (kind == KIND_SETTLEMENT_PROBABLE || kind == KIND_TEMPERATURE_UNIFORM ||
       kind == KIND_TEMPERATURE_GRADIENT))
    return ZERO;
  switch (kind) {
    case KIND_G1:
      if (rule == A564) return ZERO;
      return With(1, 1, X(D, 0));
    case KIND_G2: case KIND_G3: return With(1, 1, X(D, 0));
    case KIND_EARTH_PRESSURE: return With(1, 1, X(D, 10));
    case KIND_PRESTRESS_PRE: case KIND_PRESTRESS_UNBONDED: {
      Pair p = X(D, 1);
      // Rule 564 applies the annex pair without pu1 and pl1, and pre-tensioning takes the upper
      // value for both limits.
      if (rule == A564)
        return kind == KIND_PRESTRESS_PRE ? F{1, 1, p.sup, p.sup} : F{1, 1, p.sup, p.inf};
      return {1, 1, p.sup * eu1, p.inf * el1};
    }
    case KIND_PRESTRESS_POST: {
      if (rule == A564) return {1, 1, 0, 0};
      Pair p = X(D, 1);
      return {1, 1, p.sup * eu2, p.inf * el2};
    }
    case KIND_PRESTRESS_EXTERNAL: return rule == A564 ? ONE : With(1, 1, X(D, 1));
    case KIND_SETTLEMENT_PROBABLE: return With(1, 1, X(D, 4));
    case KIND_SETTLEMENT_POSSIBLE: case KIND_BEARING: case KIND_EARTHQUAKE: case KIND_ACCIDENTAL:
    case KIND_RAIL_TYPES: case KIND_LM3:
      return ZERO;
    default: break;
  }
  // Variable kinds: traffic under the variants 2 and 3 of 562, railway
  // traffic under variant 2; otherwise by the annex row.
  if (rule == A562 && variant == 2 && Rail_Traffic(kind))
    return Rail() ? With(0.2, 0.2, X(D, 8)) : F{0.2, 0.2, 0, 0};
  // Variants 2 and 3 replace the annex psi by a fixed 0.3 or 0.5 for leading and accompanying
  // alike, so this must come before the row lookup.
  if (rule == A562 && (variant == 2 || variant == 3) && traffic) {
    const double psi = variant == 2 ? 0.3 : 0.5;
    // Lanes and the tandem need a road bridge; the remaining area and the footway count in every
    // class. A lane on a railway bridge under variant 2 gives 0.3, 0.3 and gammas of 0.
    bool applies = kind == KIND_REMAINING_AREA || kind == KIND_FOOTWAY || Road();
    return applies ? With(psi, psi, X(D, Annex_Action(kind))) : F{psi, psi, 0, 0};
  }
  const double* a;
  // Annex_Row would return null for this kind outside road bridges and so drop the load.
  if (rule == A562 && kind == KIND_REMAINING_AREA) a = w.ec0->road_psi[1];  // every class
  else a = Annex_Row(kind);
  if (!a) return ZERO;
  int b = Annex_Action(kind);
  double d, s;
  switch (rule) {
    case A551:
      // For railway traffic the leading factor depends on the number of load cases instead of
      // psi1: n_z = 2 takes the second rail_factor_a. The accompanying factor remains psi2.
      d = Rail_Traffic(kind) ? Rail_Factor_A() : a[1];
      s = a[2];
      break;
    case A550:
      d = 1;
      s = a[0];
      break;
    default:
      // Rules 562 and 564 use the quasi-permanent value for leading and accompanying actions.
      d = s = a[2];
      break;
  }
  return With(d, s, X(D, b));
}

}  // namespace

// Passes 0 for prestress_1, so the scatter of prestress is kept unless the flag sets its own pair
// for post-tensioning.
F Get_Factors_Type_551(int kind, int flag) { return Annex_Sls(A551, kind, 0, flag, 0); }
F Get_Factors_Type_550(int kind, int prestress_1) { return Annex_Sls(A550, kind, prestress_1, 0, 0); }
F Get_Factors_Type_562(int kind, int prestress_1, int variant) {
  return Annex_Sls(A562, kind, prestress_1, 0, variant);
}
F Get_Factors_Type_564(int kind) { return Annex_Sls(A564, kind, 0, 0, 0); }

F Get_Factors_Type_542(int kind) {
  Get_Nad_Factor_Record();
  if (!w.ec0) return ZERO;
  if (Outside(kind)) return ONE;
  // Reductions of the upper traffic gamma, active only for ec2_variant 0: cv for the tandem, cq
  // for the other road traffic and the footway.
  const double cq = w.ec2_variant == 0 ? 0.3 : 1, cv = w.ec2_variant == 0 ? 0.7 : 1;
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_EXTERNAL: case KIND_SETTLEMENT_PROBABLE:
      return ONE;
    case KIND_PRESTRESS_PRE: return {1, 1, w.pu1, w.pu1};
    case KIND_PRESTRESS_UNBONDED: return {1, 1, w.pu1, w.pl1};
    case KIND_PRESTRESS_POST: return {1, 1, w.pu2, w.pu2};
    case KIND_SETTLEMENT_POSSIBLE: case KIND_BEARING: case KIND_EARTHQUAKE: case KIND_ACCIDENTAL:
    case KIND_RAIL_TYPES: case KIND_LM3:
      return ZERO;
    default: break;
  }
  const double* a = Annex_Row(kind);
  if (!a) return ZERO;
  if (kind == KIND_TEMPERATURE_UNIFORM || kind == KIND_TEMPERATURE_GRADIENT)
    return {a[1], a[1], 1, 1};
  // Wind and railway traffic are not reduced by cq or cv.
  if (kind == KIND_WIND || Rail_Traffic(kind)) return {a[1], a[2], 1, 0};
  // On a road bridge with ec2_variant 0 the upper gamma is 0.5 * 0.3 = 0.15; in the other classes
  // it is 0.3.
  if (kind == KIND_FOOTWAY) return {a[1], a[2], Road() ? 0.5 * cq : cq, 0};
  return {a[1], a[2], kind == KIND_TANDEM ? cv : cq, 0};
}

F Get_Factors_Type_93(int kind) {
  // Loads only the annex pointer. The prestress factors are used as they stand in the working
  // values, since Get_Nad_Factor_Record is not called here.
  w.ec0 = Get_NAD_EC0_Parameters();
  // Without an annex every kind gives ZERO, although only temperature reads a value from it.
  if (!w.ec0 || Foot() || Outside(kind)) return ZERO;
  switch (kind) {
    case KIND_G1: case KIND_G2: case KIND_G3: case KIND_EARTH_PRESSURE:
    case KIND_PRESTRESS_EXTERNAL: case KIND_SETTLEMENT_PROBABLE:
      return ONE;
    case KIND_PRESTRESS_PRE: return {1, 1, w.pu1, w.pu1};
    case KIND_PRESTRESS_UNBONDED: return {1, 1, w.pu1, w.pl1};
    case KIND_PRESTRESS_POST: return {1, 1, w.pu2, w.pu2};
    // Unlike rule 343, the load model gets no extra factor by type or option.
    case KIND_LM3: return {1, 1, 1, 0};
    case KIND_UIC71: return {1, 1, 1, 0};
    case KIND_TEMPERATURE_UNIFORM: case KIND_TEMPERATURE_GRADIENT: {
      const double* a = Annex_Row(kind);
      return a ? F{a[1], a[1], 1, 1} : ZERO;
    }
    default: return ZERO;
  }
}
