#include "material/masonry_strength.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "material/masonry_material.h"
#include "material/unit_catalogue.h"

namespace {

// DIN 1053-100 Tab. 4 (normal mortar) and Tab. 5 (thin-bed and lightweight
// mortar): f_k [MN/m²] by strength class and mortar group; 0 not permitted.
constexpr double kDinTable[MASONRY_STRENGTH_CLASSES][MASONRY_MORTAR_GROUPS] = {
    //  I    II   IIa   III  IIIa   DM  LM21 LM36
    {0.9, 1.5, 1.5, 0.0, 0.0, 1.8, 1.2, 1.5},      // 2
    {1.2, 2.2, 2.5, 2.8, 0.0, 3.4, 2.2, 2.5},      // 4
    {1.5, 2.8, 3.1, 3.7, 0.0, 4.7, 2.2, 2.8},      // 6
    {1.8, 3.1, 3.7, 4.4, 0.0, 6.2, 2.5, 3.1},      // 8
    {2.2, 3.4, 4.4, 5.0, 0.0, 6.6, 2.7, 3.3},      // 10
    {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},      // 12
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4},      // 16
    {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},     // 20
    {0.0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4},    // 28
    {0.0, 0.0, 0.0, 11.0, 12.5, 0.0, 0.0, 0.0},    // 36
    {0.0, 0.0, 0.0, 12.5, 14.0, 0.0, 0.0, 0.0},    // 48
    {0.0, 0.0, 0.0, 14.0, 15.5, 0.0, 0.0, 0.0},    // 60
};

bool In_Range(int index, int count) { return static_cast<unsigned>(index) < static_cast<unsigned>(count); }
bool Is_Normal_Mortar(int m) { return m >= MORTAR_II && m <= MORTAR_IIIA; }  // II to IIIa
bool Is_Lean_Normal_Mortar(int m) { return m == MORTAR_II || m == MORTAR_IIA; }
bool Is_Concrete_Kind(int k) { return k == UNIT_LIGHTWEIGHT_CONCRETE || k == UNIT_CONCRETE; }

// Units that the annex rules single out. The rules were written against the
// catalogue rows before HLzE and PHLzB were added; they are held by the units'
// abbreviations so that each unit keeps the rule of the German annex.
enum class Rule_Unit {
  None,
  Clay_P,          // HLzA, HLzB: set P, bounds BP
  Clay_PE,         // HLzW, HLzT: set PE, bounds BE
  Clay_P38,        // HLzE: set P38, bounds B38
  Clay_Thin_Bed,   // PHLzE, PHLzB: set T, bounds BT
  Ks_Plan,         // KS-R P: K5
  Ks_Plan_Perforated,  // KS L-R P: K6
  Ks_Plan_Element,     // KS XL: K7
  Hollow_Block,    // Hbl, Hbn: set H
  Lw_Solid,        // V, Vbl: set V
  Lw_Slotted,      // Vbl S, Vbl SW: set Q
  Concrete_Solid,  // Vn, Vm: set S
};

struct Rule_Unit_Entry {
  int kind;
  const char* abbreviation;
  Rule_Unit unit;
};
constexpr Rule_Unit_Entry kRuleUnits[] = {
    {UNIT_CLAY, "HLzA", Rule_Unit::Clay_P},
    {UNIT_CLAY, "HLzB", Rule_Unit::Clay_P},
    {UNIT_CLAY, "HLzW", Rule_Unit::Clay_PE},
    {UNIT_CLAY, "HLzT", Rule_Unit::Clay_PE},
    {UNIT_CLAY, "HLzE", Rule_Unit::Clay_P38},
    {UNIT_CLAY, "PHLzE", Rule_Unit::Clay_Thin_Bed},
    {UNIT_CLAY, "PHLzB", Rule_Unit::Clay_Thin_Bed},
    {UNIT_CALCIUM_SILICATE, "KS-R P", Rule_Unit::Ks_Plan},
    {UNIT_CALCIUM_SILICATE, "KS L-R P", Rule_Unit::Ks_Plan_Perforated},
    {UNIT_CALCIUM_SILICATE, "KS XL", Rule_Unit::Ks_Plan_Element},
    {UNIT_LIGHTWEIGHT_CONCRETE, "Hbl", Rule_Unit::Hollow_Block},
    {UNIT_LIGHTWEIGHT_CONCRETE, "V", Rule_Unit::Lw_Solid},
    {UNIT_LIGHTWEIGHT_CONCRETE, "Vbl", Rule_Unit::Lw_Solid},
    {UNIT_LIGHTWEIGHT_CONCRETE, "Vbl S", Rule_Unit::Lw_Slotted},
    {UNIT_LIGHTWEIGHT_CONCRETE, "Vbl SW", Rule_Unit::Lw_Slotted},
    {UNIT_CONCRETE, "Hbn", Rule_Unit::Hollow_Block},
    {UNIT_CONCRETE, "Vn", Rule_Unit::Concrete_Solid},
    {UNIT_CONCRETE, "Vm", Rule_Unit::Concrete_Solid},
};

Rule_Unit Find_Rule_Unit(int kind, int row) {
  if (row < 0 || !In_Range(kind, MASONRY_UNIT_KINDS)) return Rule_Unit::None;
  const Masonry_Unit_Row* unit = Find_Masonry_Unit(kind, row);
  if (!unit) return Rule_Unit::None;
  for (const Rule_Unit_Entry& e : kRuleUnits)
    if (e.kind == kind && std::strcmp(unit->abbreviation, e.abbreviation) == 0) return e.unit;
  return Rule_Unit::None;
}

// Coefficient sets and bounds of the annex rule.
enum class Coefficient_Set { S, P, PE, P38, H, V, Q, T, K5, K6, K7, A, L21, L36, LB };

struct Annex_Rule {
  Coefficient_Set set;
  double lower;  // bound on f_b; 0 none
  double upper;  // bound on f_b; 0 none
};

struct Bounds {
  double lower, upper;
};
constexpr double kNoBound = 0.0;

// DIN EN 1996-1-1/NA, bounds on the normalised unit strength of each rule.
Bounds Bounds_BS(int m) { return {kNoBound, Is_Lean_Normal_Mortar(m) ? 45.0 : 60.0}; }
Bounds Bounds_BP(int m) { return {5.0, Is_Lean_Normal_Mortar(m) ? 25.0 : kNoBound}; }
Bounds Bounds_BE() { return {5.0, 15.0}; }
Bounds Bounds_B38() { return {10.0, 25.0}; }
Bounds Bounds_BL(int m) {
  if (m == MORTAR_II) return {kNoBound, 7.5};
  if (m == MORTAR_IIA) return {kNoBound, 15.0};
  return {kNoBound, 30.0};
}
Bounds Bounds_BT() { return {7.5, 25.0}; }

// The larger lower and the smaller upper bound win.
Bounds Combine_Bounds(Bounds a, Bounds b) {
  Bounds r;
  r.lower = std::fmax(a.lower, b.lower);
  if (a.upper <= kNoBound)
    r.upper = b.upper;
  else if (b.upper <= kNoBound)
    r.upper = a.upper;
  else
    r.upper = std::fmin(a.upper, b.upper);
  return r;
}

Annex_Rule Make_Rule(Coefficient_Set set, Bounds b) { return {set, b.lower, b.upper}; }

// Normal-mortar rule of a clay unit of another form than "Vollstein".
bool Clay_Perforated_Rule(Rule_Unit unit, int m, Annex_Rule* rule) {
  switch (unit) {
    case Rule_Unit::Clay_P: *rule = Make_Rule(Coefficient_Set::P, Bounds_BP(m)); return true;
    case Rule_Unit::Clay_PE: *rule = Make_Rule(Coefficient_Set::PE, Bounds_BE()); return true;
    case Rule_Unit::Clay_P38: *rule = Make_Rule(Coefficient_Set::P38, Bounds_B38()); return true;
    default: return false;
  }
}

// Normal-mortar rule of a clay "Vollstein": set S, with the unit's bounds.
Annex_Rule Clay_Solid_Rule(Rule_Unit unit, int m) {
  Bounds b = Bounds_BS(m);
  if (unit == Rule_Unit::Clay_P) b = Combine_Bounds(b, Bounds_BP(m));
  if (unit == Rule_Unit::Clay_PE) b = Combine_Bounds(b, Bounds_BE());
  if (unit == Rule_Unit::Clay_P38) b = Combine_Bounds(b, Bounds_B38());
  return Make_Rule(Coefficient_Set::S, b);
}

// The combinations for which the German annex gives K, alpha and beta.
bool Find_Strict_Rule(int m, int k, int f, Rule_Unit unit, Annex_Rule* rule) {
  if (Is_Normal_Mortar(m)) {
    if (k == UNIT_CLAY || k == UNIT_CALCIUM_SILICATE) {
      if (f == FORM_SOLID) {
        *rule = (k == UNIT_CLAY) ? Clay_Solid_Rule(unit, m)
                                 : Make_Rule(Coefficient_Set::S, Bounds_BS(m));
        return true;
      }
      if (k == UNIT_CALCIUM_SILICATE) {
        *rule = Make_Rule(Coefficient_Set::P, Bounds_BP(m));
        return true;
      }
      return Clay_Perforated_Rule(unit, m, rule);
    }
    if (Is_Concrete_Kind(k)) {
      if ((f == FORM_HOLLOW_BLOCK || f == FORM_PERFORATED) && unit == Rule_Unit::Hollow_Block) {
        *rule = Make_Rule(Coefficient_Set::H, Bounds_BL(m));
        return true;
      }
      if (f == FORM_SOLID && k == UNIT_LIGHTWEIGHT_CONCRETE && unit == Rule_Unit::Lw_Solid) {
        *rule = Make_Rule(Coefficient_Set::V, Bounds_BL(m));
        return true;
      }
      if (f == FORM_SOLID && k == UNIT_LIGHTWEIGHT_CONCRETE && unit == Rule_Unit::Lw_Slotted) {
        *rule = Make_Rule(Coefficient_Set::Q, Bounds_BL(m));
        return true;
      }
      if (f == FORM_SOLID && k == UNIT_CONCRETE && unit == Rule_Unit::Concrete_Solid) {
        *rule = Make_Rule(Coefficient_Set::S, Bounds_BL(m));
        return true;
      }
    }
    return false;
  }
  if (m == MORTAR_DM) {
    if (k == UNIT_CLAY && unit == Rule_Unit::Clay_Thin_Bed) {
      *rule = Make_Rule(Coefficient_Set::T, Bounds_BT());
      return true;
    }
    if (k == UNIT_CALCIUM_SILICATE) {
      if (unit == Rule_Unit::Ks_Plan) *rule = {Coefficient_Set::K5, kNoBound, 45.0};
      else if (unit == Rule_Unit::Ks_Plan_Perforated) *rule = {Coefficient_Set::K6, kNoBound, 25.0};
      else if (unit == Rule_Unit::Ks_Plan_Element) *rule = {Coefficient_Set::K7, kNoBound, 35.0};
      else return false;
      return true;
    }
    if (k == UNIT_AERATED_CONCRETE && f == FORM_SOLID) {
      *rule = {Coefficient_Set::A, kNoBound, 10.0};
      return true;
    }
    return false;
  }
  if (m == MORTAR_LM21 || m == MORTAR_LM36) {
    if (k == UNIT_CLAY || k == UNIT_CALCIUM_SILICATE) {
      *rule = (m == MORTAR_LM21) ? Annex_Rule{Coefficient_Set::L21, kNoBound, 15.0}
                                 : Annex_Rule{Coefficient_Set::L36, kNoBound, 10.0};
      return true;
    }
    if (Is_Concrete_Kind(k)) {
      *rule = {Coefficient_Set::LB, kNoBound, m == MORTAR_LM21 ? 10.0 : 15.0};
      return true;
    }
  }
  return false;
}

// Combinations that may borrow the rule of a similar combination.
bool Similar_Rule_Allowed(int m, int k) {
  if (m == MORTAR_I || k == UNIT_AERATED_CONCRETE) return false;
  if (Is_Concrete_Kind(k) && m == MORTAR_DM) return false;
  return In_Range(m, MASONRY_MORTAR_GROUPS) && In_Range(k, MASONRY_UNIT_KINDS);
}

// The similar combination; *rule_mortar gets the mortar whose K the rule uses.
bool Find_Similar_Rule(int m, int k, int f, Rule_Unit unit, Annex_Rule* rule, int* rule_mortar) {
  *rule_mortar = m;
  if (k == UNIT_CLAY && m == MORTAR_DM) {
    // As mortar III with the same form and unit; f_m stays that of DM.
    *rule_mortar = MORTAR_III;
    if (f == FORM_SOLID) {
      *rule = Clay_Solid_Rule(unit, MORTAR_III);
      return true;
    }
    if (Clay_Perforated_Rule(unit, MORTAR_III, rule)) return true;
    *rule = Make_Rule(Coefficient_Set::P, Bounds_BP(MORTAR_III));
    return true;
  }
  if (k == UNIT_CLAY && Is_Normal_Mortar(m) && f != FORM_SOLID) {
    *rule = Make_Rule(Coefficient_Set::P, Bounds_BP(m));  // as HLzA
    return true;
  }
  if (k == UNIT_CALCIUM_SILICATE && m == MORTAR_DM) {
    *rule = (f == FORM_SOLID) ? Annex_Rule{Coefficient_Set::K5, kNoBound, 45.0}
                              : Annex_Rule{Coefficient_Set::K6, kNoBound, 25.0};
    return true;
  }
  if (Is_Concrete_Kind(k) && Is_Normal_Mortar(m)) {
    *rule = (f == FORM_SOLID) ? Make_Rule(Coefficient_Set::V, Bounds_BL(m))
                              : Make_Rule(Coefficient_Set::H, Bounds_BL(m));
    return true;
  }
  return false;
}

struct Coefficients {
  double k, alpha, beta;
};

// K of the thin-bed rule for clay units, by the bounded f_b.
double Thin_Bed_Clay_K(double f_b_bounded) {
  struct {
    double f_b, k;
  } const steps[] = {{7.5, 0.75}, {10.0, 0.73}, {12.5, 0.71}, {15.0, 0.70}, {20.0, 0.68}, {25.0, 0.66}};
  double k = steps[0].k;
  for (const auto& s : steps)
    if (f_b_bounded >= s.f_b - 0.001) k = s.k;
  return k;
}

// DIN EN 1996-1-1/NA, parameters K, alpha, beta of each coefficient set; f_b
// is the unit strength of the class before the bounds.
Coefficients Get_Annex_Coefficients(Coefficient_Set set, double f_b, double f_b_bounded, int m) {
  const bool low = f_b < 10.0;
  const double p_alpha = low ? 0.605 : 0.585, p_beta = low ? 0.189 : 0.162;
  switch (set) {
    case Coefficient_Set::S: return {0.95, 0.585, 0.162};
    case Coefficient_Set::P:
      if (low) return {Is_Lean_Normal_Mortar(m) ? 0.68 : 0.70, p_alpha, p_beta};
      return {m == MORTAR_II ? 0.69 : 0.79, p_alpha, p_beta};
    case Coefficient_Set::PE:
      if (low) return {Is_Lean_Normal_Mortar(m) ? 0.54 : 0.56, p_alpha, p_beta};
      return {m == MORTAR_II ? 0.55 : 0.63, p_alpha, p_beta};
    case Coefficient_Set::P38: return {0.79, 0.585, 0.162};
    case Coefficient_Set::H: return {0.74, 0.63, 0.10};
    case Coefficient_Set::V: return {0.67, 0.74, 0.13};
    case Coefficient_Set::Q:
      if (low) return {Is_Lean_Normal_Mortar(m) ? 0.68 : 0.70, p_alpha, p_beta};
      return {0.79, p_alpha, p_beta};
    case Coefficient_Set::T: return {Thin_Bed_Clay_K(f_b_bounded), 0.70, 0.0};
    case Coefficient_Set::K5: return {0.80, 0.80, 0.0};
    case Coefficient_Set::K6: return {1.15, 0.585, 0.0};
    case Coefficient_Set::K7: return {1.70, 0.63, 0.0};
    case Coefficient_Set::A: return {0.90, f_b < 5.0 - 0.001 ? 0.76 : 0.75, 0.0};
    case Coefficient_Set::L21: return {f_b < 7.5 - 0.001 ? 0.74 : 0.81, 0.459, 0.0};
    case Coefficient_Set::L36:
      if (f_b < 5.0 - 0.001) return {0.85, 0.459, 0.0};
      if (f_b < 7.5 - 0.001) return {1.00, 0.459, 0.0};
      return {1.05, 0.459, 0.0};
    case Coefficient_Set::LB: return {0.79, 0.66, 0.0};
  }
  return {0.0, 0.0, 0.0};
}

// Above its range the rule holds with f_b cut to the upper bound (the unit is
// taken no stronger than the rule knows); below its range it gives no value.
double Cut_To_Upper_Bound(double f_b, double upper) {
  return upper > kNoBound && f_b > upper ? upper : f_b;
}

bool Below_Rule_Range(const Annex_Rule& rule, double f_b) {
  return rule.lower > kNoBound && f_b < rule.lower - 0.001;
}

void Append(std::string* notes, const char* text) {
  if (notes) notes->append(text);
}

void Append_Format(std::string* notes, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append_Format(std::string* notes, const char* format, ...) {
  if (!notes) return;
  char line[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  notes->append(line);
}

// The line naming the class whose unit strength the bound is, when it is
// another class than the given one: "Hinweis" above the upper bound,
// "Achtung" below the lower one.
void Append_Class_Line(int sfk, double f_b, double bound, std::string* notes) {
  if (!notes || !In_Range(sfk, MASONRY_STRENGTH_CLASSES)) return;
  int found = -1;
  for (int s = 0; s < MASONRY_STRENGTH_CLASSES && found < 0; ++s)
    if (std::fabs(Get_Annex_Unit_Strength(s) - bound) < 0.001) found = s;
  if (found < 0 || found == sfk) return;
  const char* symbol = masonry_plain_notes ? "fbk" : "f╬\\bk╬r";
  if (sfk > found)
    Append_Format(notes, " Hinweis: %s(SFK %s) = %.2lf MN/m² > max %s(SFK %s) = %.2lf MN/m²\n", symbol,
                  Get_Strength_Class_Name(sfk), f_b, symbol, Get_Strength_Class_Name(found), bound);
  else
    Append_Format(notes, " Achtung: %s(SFK %s) = %.2lf MN/m² < min %s(SFK %s) = %.2lf MN/m² !!\n",
                  symbol, Get_Strength_Class_Name(sfk), f_b, symbol, Get_Strength_Class_Name(found),
                  bound);
}

// f_k by the annex rule, with the computation notes; f_b within or above
// the rule's range.
double Compute_By_Annex_Rule(const Annex_Rule& rule, int sfk, int given_mortar, int rule_mortar,
                             int parallel, int bonded, std::string* notes) {
  const double f_b = Get_Annex_Unit_Strength(sfk);
  const double f_b_bounded = Cut_To_Upper_Bound(f_b, rule.upper);
  const Coefficients c = Get_Annex_Coefficients(rule.set, f_b, f_b_bounded, rule_mortar);
  double k = c.k;
  if (parallel) k *= 0.5;
  k *= Bonded_Masonry_Factor(bonded, given_mortar);
  const double f_m = Get_Mortar_Strength(given_mortar);
  const double f_k = Annex_Masonry_Compressive_Strength(k, f_b_bounded, c.alpha, f_m, c.beta);
  if (!notes) return f_k;

  const bool plain = masonry_plain_notes != 0;
  Append(notes, " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n");
  Append(notes, plain ? " fk = K" : " f╬\\k╬r = K");
  if (c.alpha > 0.0) Append(notes, plain ? "*fbk^║" : "╬/.╬rf╬\\bk╬r╬/║╬r");
  if (c.beta > 0.0) Append(notes, plain ? "*fm^╗" : "╬/.╬rf╬\\m╬r╬/╗╬r");
  Append_Format(notes, " = %.2lf MN/m², K = %.2lf", f_k, k);
  if (c.alpha > 0.0)
    Append_Format(notes, plain ? ", ║ = %.3lf, fbk = %.2lf MN/m²" : ", ║ = %.3lf, f╬\\bk╬r = %.2lf MN/m²",
                  c.alpha, f_b_bounded);
  if (c.beta > 0.0)
    Append_Format(notes, plain ? ", ╗ = %.3lf, fm = %.2lf MN/m²" : ", ╗ = %.3lf, f╬\\m╬r = %.2lf MN/m²",
                  c.beta, f_m);
  Append(notes, "\n");
  Append_Class_Line(sfk, f_b, f_b_bounded, notes);
  return f_k;
}

// The DIN table with its exceptions in place of the annex rule. The
// exceptions apply only to a value the table gives, as on the DIN path; a
// bonded wall is reduced as the annex rule would reduce it.
double Din_Fallback(int sfk, int m, int k, int f, int bonded, std::string* notes, int* din_fallback) {
  double x = Get_DIN_Masonry_Table_Strength(sfk, m);
  if (x <= 0.001) return 0.0;
  x = Adjust_Masonry_Table_Strength(sfk, m, k, x, f) * Bonded_Masonry_Factor(bonded, m);
  if (x <= 0.001) return 0.0;
  Append(notes, " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n");
  if (din_fallback) *din_fallback = 1;
  return x;
}

const char* const kNotDeterminable =
    " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";

// Why the combination has no rule of the annex.
void Append_Reasons(int m, int k, int f, std::string* notes) {
  bool unit_line = false, any = false;
  if (m == MORTAR_I) {
    Append(notes, " ** Mörtelgruppe I ** \n");
    any = true;
  }
  if (k == UNIT_CLAY && f == FORM_HOLLOW_BLOCK) {
    Append(notes, " ** Mauerziegel als Hohlblockstein ** \n");
    unit_line = true;
  }
  if (k == UNIT_CLAY && m == MORTAR_DM) {
    Append(notes, " ** Mauerziegel mit Dünnbettmörtel ** \n");
    unit_line = true;
  }
  if (Is_Concrete_Kind(k) && f == FORM_PERFORATED) {
    Append(notes, " ** Leichtbeton- und Betonstein als Hochlochstein ** \n");
    unit_line = true;
  }
  if (Is_Concrete_Kind(k) && m == MORTAR_DM) {
    Append(notes, " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n");
    unit_line = true;
  }
  if (unit_line || k == UNIT_AERATED_CONCRETE ||
      (k == UNIT_CALCIUM_SILICATE && f != FORM_SOLID && m == MORTAR_DM)) {
    Append(notes, " ** diese Kombination aus Stein und Mörtel ** \n");
    any = true;
  }
  if (any) Append(notes, " nicht vorgesehen ist.\n");
}

}  // namespace

double Get_DIN_Masonry_Table_Strength(int sfk_index, int mortar_index) {
  if (!In_Range(sfk_index, MASONRY_STRENGTH_CLASSES) || !In_Range(mortar_index, MASONRY_MORTAR_GROUPS))
    return 0.0;
  return kDinTable[sfk_index][mortar_index];
}

// DIN 1053-100, Tab. 5: thin-bed mortar gives the mortar III value except in
// solid calcium-silicate and aerated-concrete units, up to class 20 (above
// it the class-20 value: the thin-bed values of these units stop growing
// there); lightweight mortar in the low classes of clay and calcium-silicate
// units.
double Adjust_Masonry_Table_Strength(int s, int m, int k, double x, int f) {
  if (!In_Range(s, MASONRY_STRENGTH_CLASSES) || !In_Range(m, MASONRY_MORTAR_GROUPS) ||
      !In_Range(k, MASONRY_UNIT_KINDS))
    return x;
  if (m == MORTAR_DM) {
    if ((k == UNIT_CALCIUM_SILICATE || k == UNIT_AERATED_CONCRETE) && f == FORM_SOLID) return x;
    constexpr int kClass20 = 7;
    return kDinTable[s < kClass20 ? s : kClass20][MORTAR_III];
  }
  const bool lightweight = (m == MORTAR_LM21 || m == MORTAR_LM36);
  if (lightweight && s == 0 && k == UNIT_CLAY) return 1.2;
  if (lightweight && s == 1 && (k == UNIT_CLAY || k == UNIT_CALCIUM_SILICATE))
    return m == MORTAR_LM21 ? 1.5 : 2.2;
  return x;
}

double Bonded_Masonry_Factor(int bonded, int mortar_index) {
  return bonded && mortar_index >= 0 && mortar_index <= MORTAR_IIIA ? 0.8 : 1.0;
}

double Annex_Masonry_Compressive_Strength(double k, double f_b, double alpha, double f_m,
                                          double beta) {
  double f_k = k * std::pow(f_b, alpha);
  if (beta > 0.0) f_k *= std::pow(f_m, beta);
  return f_k;
}

int Map_Legacy_Clay_Row(int legacy_row) {
  if (legacy_row >= 0 && legacy_row <= 3) return legacy_row;
  if (legacy_row >= 4 && legacy_row <= 13) return legacy_row + 1;
  if (legacy_row >= 14 && legacy_row <= 25) return legacy_row + 2;
  if (legacy_row == 38) return 4;   // HLzE
  if (legacy_row == 39) return 15;  // PHLzB
  return -1;
}

double Compute_Masonry_Compressive_Strength(int sfk, int m, int k, int f, int row, int parallel,
                                            int bonded, std::string* notes, int* din_fallback) {
  if (notes) notes->clear();
  if (din_fallback) *din_fallback = 0;

  if (!masonry_annex_record) {
    // DIN 1053-100, Tab. 4 / Tab. 5.
    if (!In_Range(sfk, MASONRY_STRENGTH_CLASSES) || !In_Range(m, MASONRY_MORTAR_GROUPS)) return 0.0;
    double x = kDinTable[sfk][m];
    return x > 0.001 ? Adjust_Masonry_Table_Strength(sfk, m, k, x, f) : x;
  }
  if (!Is_Masonry_German_Mode()) {
    Append(notes, kNotDeterminable);
    Append(notes, " kein entsprechender nationaler Anhang vorgegeben ist.\n");
    return Din_Fallback(sfk, m, k, f, bonded, notes, din_fallback);
  }

  const Rule_Unit unit = Find_Rule_Unit(k, row);
  const double f_b = Get_Annex_Unit_Strength(sfk);
  Annex_Rule rule;
  if (Find_Strict_Rule(m, k, f, unit, &rule)) {
    if (!Below_Rule_Range(rule, f_b))
      return Compute_By_Annex_Rule(rule, sfk, m, m, parallel, bonded, notes);
    // Below its range the formula gives no value; raising f_b to the bound
    // would make the unit stronger than it is.
    Append(notes, kNotDeterminable);
    Append_Class_Line(sfk, f_b, rule.lower, notes);
    return Din_Fallback(sfk, m, k, f, bonded, notes, din_fallback);
  }

  Append(notes, kNotDeterminable);
  Append_Reasons(m, k, f, notes);
  int rule_mortar = m;
  if (Similar_Rule_Allowed(m, k) && Find_Similar_Rule(m, k, f, unit, &rule, &rule_mortar)) {
    Append(notes, " Es werden ähnliche Festigkeiten verwendet.\n");
    if (!Below_Rule_Range(rule, f_b))
      return Compute_By_Annex_Rule(rule, sfk, m, rule_mortar, parallel, bonded, notes);
    Append_Class_Line(sfk, f_b, rule.lower, notes);
  }
  return Din_Fallback(sfk, m, k, f, bonded, notes, din_fallback);
}

double Compute_Masonry_Compressive_Strength(int sfk, int m, int k, int f, int row, int parallel,
                                            int bonded, char* notes, std::size_t notes_size,
                                            int* din_fallback) {
  std::string text;
  double f_k = Compute_Masonry_Compressive_Strength(sfk, m, k, f, row, parallel, bonded,
                                                    notes ? &text : nullptr, din_fallback);
  if (notes && notes_size > 0) {
    std::size_t n = text.size() < notes_size - 1 ? text.size() : notes_size - 1;
    std::memcpy(notes, text.data(), n);
    notes[n] = '\0';
  }
  return f_k;
}
