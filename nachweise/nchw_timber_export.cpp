// Timber verification types: kmod groups, material lines, deflection and
// creep parts and the fire check in the calculation input, and the listing
// tables of the kmod groups and the deflection checks.
#include "nachweise/nchw_timber_export.h"

#include "nachweise/nchw_calc_input.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_quoting.h"
#include "nachweise/nchw_work_lists.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_ec5.h"

namespace {

constexpr int MAX_KMOD_GROUPS = 6;
// Used both to find the groups and to assign rows to them; the two uses must share one value, or a
// row could miss the group it gave rise to.
constexpr double KMOD_TOLERANCE = 0.0001;

// A row whose action is not found gets 0.01: above 0, so it still lands in a group. Classes above
// 4 give 0, which keeps the row out of all groups.
double Row_Kmod(const Einw_Work_Entry* action, bool ec5) {
  if (!action) return 0.01;
  if (action->kled > 4) return 0;
  return ec5 ? Get_Kmod_Of_Kled(action) : Get_Einw_Kmod(action->kled);
}

// The rows of a rule sorted into at most six groups of equal kmod. The
// groups are worked out from the rows themselves, without memory of their
// own, so that a rule is never left out of the input or the listing for
// want of it.
struct Kmod_Groups {
  // Borrowed, not owned. Rows and their actions are looked up anew on each call, so the rule must
  // not change while the object is in use.
  const Extr* extr;
  bool ec5;
  int n_groups = 0;
  double kmod[MAX_KMOD_GROUPS] = {};

  // Each pass picks the lowest kmod above the previous group, so groups come out in ascending
  // order. Rows with 0.6, 0.9, 0.6 and 0.8 give 0.6, then 0.8, then 0.9; the fourth pass finds
  // nothing and ends with three groups.
  Kmod_Groups(const Extr* rule, bool ec5_rules) : extr(rule), ec5(ec5_rules) {
    double previous = 0;
    while (n_groups < MAX_KMOD_GROUPS) {
      double lowest = -1;
      for (int i = 0; i < Rows(); ++i) {
        const double k = Row(i);
        // The first pass takes anything above 0 without tolerance, which shuts out rows with kmod
        // 0. Later passes must clear the tolerance, so 0.60005 starts no group beside 0.6.
        const bool above = n_groups == 0 ? k > 0 : k > previous + KMOD_TOLERANCE;
        if (above && (lowest < 0 || k < lowest)) lowest = k;
      }
      if (lowest < 0) break;
      kmod[n_groups++] = lowest;
      previous = lowest;
    }
  }
  // A rule without a table counts as having no rows, whatever n_rows says, so the other methods
  // need no test of their own.
  int Rows() const { return extr->n_rows > 0 && extr->rows ? extr->n_rows : 0; }
  double Row(int i) const { return Row_Kmod(Find_Row_Action(extr->basis, extr->rows[i].number), ec5); }
  // The 0-based group of row i: the first whose kmod it lies within the
  // tolerance of; -1 none (kmod 0, or one that would start a seventh group).
  int Group(int i) const {
    const double k = Row(i);
    for (int g = 0; g < n_groups; ++g)
      if (k - kmod[g] <= KMOD_TOLERANCE && kmod[g] - k <= KMOD_TOLERANCE) return g;
    return -1;
  }
  // Whether row i belongs to case k + 1 (every row of the groups 0 to k).
  bool In_Case(int i, int k) const {
    // Cases are cumulative: with the groups 0.6, 0.8 and 0.9 a row of 0.6 belongs to all three
    // cases, a row of 0.9 to the third alone. kmod[k] is thus the highest group value in its case.
    const int g = Group(i);
    return g >= 0 && g <= k;
  }
  // Uses the same test as the loops that write the rows, so the number in a case heading equals
  // the rows below it.
  int Case_Rows(int k) const {
    int count = 0;
    for (int i = 0; i < Rows(); ++i)
      if (In_Case(i, k)) ++count;
    return count;
  }
};

// Serves both the calculation input and the listing, so a change of this format alters both.
void Table_Row(std::FILE* out, int number, double a, double b, double c, double d) {
  std::fprintf(out, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", number, a, b, c, d);
}

// Six decimals and a closing slash, unlike Table_Row, which rounds to two. Kmod and deflection
// rules use both forms: two decimals within the parts, this one for the unmodified rows at the
// end.
void Input_Row(std::FILE* out, const Factor_Row& r) {
  std::fprintf(out, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, r.gamma_sup,
               r.gamma_inf);
}

void All_Input_Rows(std::FILE* out, const Extr* extr) {
  for (int i = 0; i < extr->n_rows && extr->rows; ++i) Input_Row(out, extr->rows[i]);
}

// Writes psi and gamma separately, not their product in factor.
void Lkom_Input_Rows(std::FILE* out, const Lkom* lkom) {
  for (int i = 0; i < lkom->n_rows && lkom->rows; ++i)
    std::fprintf(out, "        %d %f %f /\n", lkom->rows[i].number, lkom->rows[i].psi,
                 lkom->rows[i].gamma);
}

// The kmod of the special (or earthquake) action of the rule and that
// action; 0 and none when the rule has none.
double Situation_Kmod(const Extr* extr, bool special, const Einw_Work_Entry** action) {
  *action = nullptr;
  // The results are taken from the shared variables kmod_action and special_kmod or
  // earthquake_kmod, so they must be read right after the call that succeeded, before another rule
  // is examined.
  if (special ? !Get_Extr_Special_Kmod(extr) : !Get_Extr_Earthquake_Kmod(extr)) return 0;
  *action = kmod_action;
  return special ? special_kmod : earthquake_kmod;
}

// With a special or earthquake flag the rule gets one part with a single kmod; otherwise one case
// per kmod group. Both ways end with the closing line and then the complete, unmodified rows. If
// both flags are set, the special situation wins.
void Write_Kmod_Rule(std::FILE* out, Extr* extr, int flags, bool ec5) {
  const EC5_Parameters* annex = Timber_Annex();
  const bool special = (flags & NCHW_EXPORT_SPECIAL) != 0;
  if (special || (flags & NCHW_EXPORT_EARTHQUAKE)) {
    std::fprintf(out, "    %d %d %d '%s' 1 /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
    const Einw_Work_Entry* action = nullptr;
    double kmod = Situation_Kmod(extr, special, &action);
    // The older rules write two values, gamma_m and kmod. The EN 1995 lines write three, with kmod
    // between the factors for solid timber and glulam; in the special situation both places hold
    // the accidental factor.
    if (!ec5)
      std::fprintf(out, "    0 2 0 %f %f \n",
                   special ? nchw_settings.gamma_m_accidental : nchw_settings.gamma_m_seismic, kmod);
    else if (special)
      std::fprintf(out, "    0 3 0 %f %f %f\n", annex->gamma_m_accidental, Get_Kmod_Of_Kled(action),
                   annex->gamma_m_accidental);
    else
      std::fprintf(out, "    0 3 0 %f %f %f\n", annex->gamma_m_solid, Get_Kmod_Of_Kled(action),
                   annex->gamma_m_glulam);
    std::fprintf(out, " / #EOF\n");
    All_Input_Rows(out, extr);
    return;
  }
  const Kmod_Groups g(extr, ec5);
  std::fprintf(out, "    %d %d %d '%s' 2 /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  std::fprintf(out, "    %d / \n", g.n_groups);
  // Under EN 1995 rules marked this way take the accidental factor in both material places. The
  // mark has no effect on the older rules, which use the persistent factor here.
  const bool ndt = extr->auto_bit == AUTO_EXTR_NDT;
  // For the groups 0.6 and 0.8 this writes 'Fall 1 (kmod=0.60)' with the rows of the first group,
  // then 'Fall 2 (kmod=0.80)' with the rows of both.
  for (int k = 0; k < g.n_groups; ++k) {
    std::fprintf(out, "    %d %d %d 'Fall %d (kmod=%.2f)' 1 /\n", k + 1, flags, g.Case_Rows(k), k + 1,
                 g.kmod[k]);
    if (!ec5)
      std::fprintf(out, "    0 2 0 %f %f \n", nchw_settings.gamma_m_persistent, g.kmod[k]);
    else
      std::fprintf(out, "    0 3 0 %f %f %f \n", ndt ? annex->gamma_m_accidental : annex->gamma_m_solid,
                   g.kmod[k], ndt ? annex->gamma_m_accidental : annex->gamma_m_glulam);
    for (int i = 0; i < g.Rows(); ++i)
      if (g.In_Case(i, k)) {
        const Factor_Row& r = extr->rows[i];
        Table_Row(out, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
      }
  }
  std::fprintf(out, " / #EOF\n");
  // Includes rows that belong to no group and so appear in none of the cases above.
  All_Input_Rows(out, extr);
}

// Builds the groups with the same Kmod_Groups as Write_Kmod_Rule, so the listing shows the cases
// that go into the input, again cumulative. Rows outside all groups are not listed.
void Print_Kmod_Groups(std::FILE* out, const Extr* extr, bool ec5) {
  const Kmod_Groups g(extr, ec5);
  for (int k = 0; k < g.n_groups; ++k) {
    std::fprintf(out, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n", k + 1, g.kmod[k]);
    for (int i = 0; i < g.Rows(); ++i)
      if (g.In_Case(i, k)) {
        const Factor_Row& r = extr->rows[i];
        Table_Row(out, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
      }
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}

void Write_Lkom_Kmod(std::FILE* out, Lkom* lkom, int flags, bool ec5) {
  const EC5_Parameters* annex = Timber_Annex();
  const bool special = (flags & NCHW_EXPORT_SPECIAL) != 0;
  const bool earthquake = !special && (flags & NCHW_EXPORT_EARTHQUAKE) != 0;
  // A collective is not split into cases: the highest kmod of its rows holds for all of it.
  double kmod = ec5 ? Max_Lkom_Kmod_Ec5(lkom->n_rows, lkom->rows) : Max_Lkom_Kmod(lkom->n_rows, lkom->rows);
  std::fprintf(out, "    %d %d %d '%s' 1 /\n", lkom->number, flags, lkom->n_rows,
               Calc_Input_Text(lkom->name, NCHW_RULE_NAME_LENGTH).text);
  if (!ec5) {
    // Special comes before earthquake, and persistent is the rest. The EN 1995 branch below makes
    // no such difference for earthquake and uses the solid and glulam factors.
    double gamma_m = special      ? nchw_settings.gamma_m_accidental
                     : earthquake ? nchw_settings.gamma_m_seismic
                                  : nchw_settings.gamma_m_persistent;
    std::fprintf(out, "    0 2 0 %f %f \n", gamma_m, kmod);
  } else if (special) {
    std::fprintf(out, "    0 3 0 %f %f %f \n", annex->gamma_m_accidental, kmod, annex->gamma_m_accidental);
  } else {
    std::fprintf(out, "    0 3 0 %f %f %f \n", annex->gamma_m_solid, kmod, annex->gamma_m_glulam);
  }
  std::fprintf(out, " / #EOF\n");
  Lkom_Input_Rows(out, lkom);
}

double Fire_Gamma(void) {
  const EC5_Parameters* annex = Get_NAD_EC5_Parameters();
  return annex ? annex->gamma_m_fire : 1.0;
}

// The head of a fire rule or collective: one part with the fire factor,
// closed before the rows follow.
void Write_Fire_Head(std::FILE* out, int number, int flags, int n_rows, const char* name) {
  double gamma = Fire_Gamma();
  std::fprintf(out, "    %d %d %d '%s' 1 /\n", number, flags, n_rows,
               Calc_Input_Text(name, NCHW_RULE_NAME_LENGTH).text);
  // kmod is fixed at 1.00 in the fire situation; the same factor stands in both material places.
  std::fprintf(out, "    0 3 0 %.2f 1.00 %.2f \n", gamma, gamma);
  std::fprintf(out, " / #EOF\n");
}

// An action that is not found counts as not permanent, so its row is treated like a variable one.
bool Is_Permanent(const Einw_Work_Entry* action) { return action && action->type == EINW_PERMANENT; }

// Part B rows of the deflection checks: (psi_dom, psi_sub) with creep.
void Din_Part_B(const Factor_Row& r, const Einw_Work_Entry* action, double* a, double* b) {
  // psi2 times kdef, with psi2 taken as 1 for an action that is not found. With kdef 0.6, psi2
  // 0.3, psi_dom 1 and psi_sub 0.7 the creep share is 0.18 and the row becomes 1.18 and 0.88. A
  // permanent action keeps the creep share alone, as part B leaves out its instantaneous
  // deflection.
  double creep = (action ? Get_Einw_Psi2_Din(action) : 1.0) * nchw_settings.kdef;
  *a = Is_Permanent(action) ? creep : r.psi_dom + creep;
  *b = Is_Permanent(action) ? creep : r.psi_sub + creep;
}

double Ec5_Kdef(void) {
  // The class serves as an index into three values, 0 to 2; anything outside falls back to 0
  // instead of reading past the array.
  int sc = nchw_settings.service_class;
  if (sc < 0 || sc > 2) sc = 0;
  return Timber_Annex()->k_def[sc];
}

void Ec5_Part_B(const Factor_Row& r, const Einw_Work_Entry* action, double kdef, double* a,
                double* b) {
  // Unlike in Din_Part_B the instantaneous share of a permanent action stays in: kdef 0.6 gives
  // 1.6 in both columns.
  if (Is_Permanent(action)) {
    *a = *b = 1 + kdef;
    return;
  }
  double psi2 = Get_Einw_Psi2_Ec(action);  // 1 for an action that is not found
  *a = psi2 * kdef + 1;
  *b = r.psi_sub + psi2 * kdef;
}

// The column heading follows what the row numbers refer to: basis 0 means actions, other values
// load cases.
const char* Column_Head(int basis) { return basis == 0 ? " Einw." : "  LF  "; }
const char* const factor_head = "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r";

// The parts of an EN 1995 deflection check switched on by the options 1
// to 3: A instantaneous, B final, C net final.
int Ec5_Parts(const int* options, bool on[3]) {
  // Reads options[1] to options[3], so the array needs at least four values. A null pointer
  // switches all parts off and gives 0.
  int count = 0;
  for (int p = 0; p < 3; ++p) {
    on[p] = options && options[p + 1] != 0;
    if (on[p]) ++count;
  }
  return count;
}

}  // namespace

// Never returns null, so callers use the result without a test. Without an active annex it hands
// out one shared record, filled on first use, that callers must not free.
const EC5_Parameters* Timber_Annex(void) {
  if (const EC5_Parameters* annex = Get_NAD_EC5_Parameters()) return annex;
  static EC5_Parameters defaults;
  static bool filled = false;
  if (!filled) {
    Set_EC5_Defaults(&defaults);
    filled = true;
  }
  return &defaults;
}

// Covers 121 to 125 without a gap, but 223 is not among the second group.
bool Is_Timber_Type(int id) {
  return (id >= 121 && id <= 125) || id == 221 || id == 222 || id == 224 || id == 225;
}

// ---------------------------------------------------------------- input

int Write_Extr_Kmod_Calc_Input(std::FILE* out, Nchw*, Extr* extr, int flags) {
  // The result is 1 even when nothing was written for a null argument, here and in the other
  // writers of this part, so it tells nothing about success.
  if (out && extr) Write_Kmod_Rule(out, extr, flags, false);
  return 1;
}

int Write_Extr_Kmod_Calc_Input_Ec5(std::FILE* out, Nchw*, Extr* extr, int flags) {
  if (out && extr) Write_Kmod_Rule(out, extr, flags, true);
  return 1;
}

int Write_Extr_Deflection_Calc_Input(std::FILE* out, Nchw*, Extr* extr, int flags) {
  if (!out || !extr) return 1;
  const int n = extr->rows ? extr->n_rows : 0;
  std::fprintf(out, "    %d %d %d '%s' 2 /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  std::fprintf(out, "    2 / \n");
  std::fprintf(out, "    1 %d %d 'Teil A: wQ,inst < wA,req' 1 /\n", flags, extr->n_rows);
  std::fprintf(out, "    1 0 0   1 \n");
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = extr->rows[i];
    // Part A covers variable actions. Permanent ones are written as rows of zeros instead of being
    // left out, so the part keeps one line per row of the rule.
    if (Is_Permanent(Find_Row_Action(extr->basis, r.number)))
      Table_Row(out, r.number, 0, 0, 0, 0);
    else
      Table_Row(out, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
  }
  std::fprintf(out, "    2 %d %d 'Teil B: wfin - wG,inst < wB,req' 1 /\n", flags, extr->n_rows);
  std::fprintf(out, "    1 0 0   2 \n");
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = extr->rows[i];
    double a = 0, b = 0;
    Din_Part_B(r, Find_Row_Action(extr->basis, r.number), &a, &b);
    Table_Row(out, r.number, a, b, r.gamma_sup, r.gamma_inf);
  }
  std::fprintf(out, " / #EOF\n");
  All_Input_Rows(out, extr);
  return 1;
}

// Has no parts: creep enters by multiplying both gamma values with 1 + kdef, while the psi values
// stay. With kdef 0.6 a gamma of 1.35 becomes 2.16.
int Write_Extr_Creep_Calc_Input(std::FILE* out, Nchw*, Extr* extr, int flags) {
  if (!out || !extr) return 1;
  std::fprintf(out, "    %d %d %d '%s' /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  const double creep = 1 + nchw_settings.kdef;
  for (int i = 0; i < extr->n_rows && extr->rows; ++i) {
    const Factor_Row& r = extr->rows[i];
    std::fprintf(out, "        %d %f %f %f %f /\n", r.number, r.psi_dom, r.psi_sub, creep * r.gamma_sup,
                 creep * r.gamma_inf);
  }
  return 1;
}

int Write_Extr_Deflection_Calc_Input_Ec5(std::FILE* out, Nchw* nchw, Extr* extr, int flags) {
  if (!out || !extr) return 1;
  bool on[3];
  int parts = Ec5_Parts(nchw ? nchw->options : nullptr, on);
  const double kdef = Ec5_Kdef();
  // Decides what part C means: with 1 its rows are worked out exactly as in part B, otherwise as
  // the quasi-permanent combination.
  const bool characteristic = Timber_Annex()->sls_combination == 1;
  const int n = extr->rows ? extr->n_rows : 0;
  std::fprintf(out, "    %d %d %d '%s' 2 /\n", extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  std::fprintf(out, "    %d / \n", parts);
  static const char* const titles[3] = {"Teil A: winst", "Teil B: wfin", "Teil C: wnet,fin"};
  int part = 0;
  for (int p = 0; p < 3; ++p) {
    if (!on[p]) continue;
    // Parts are numbered without gaps, while the title and the number on the next line keep to the
    // kind of check. With A and C switched on, C is written as part 2 but carries the number 3.
    std::fprintf(out, "    %d %d %d '%s' 1 /\n", ++part, flags, extr->n_rows, titles[p]);
    std::fprintf(out, "    1 0 0   %d \n", p + 1);
    for (int i = 0; i < n; ++i) {
      const Factor_Row& r = extr->rows[i];
      const Einw_Work_Entry* action = Find_Row_Action(extr->basis, r.number);
      // Part A passes through with these unmodified factors.
      double a = r.psi_dom, b = r.psi_sub, c = r.gamma_sup, d = r.gamma_inf;
      if (p == 1 || (p == 2 && characteristic)) {
        Ec5_Part_B(r, action, kdef, &a, &b);
      } else if (p == 2) {
        // Both psi columns take psi2, and creep goes into gamma instead. With psi2 0.3, kdef 0.6
        // and gamma 1 the row reads 0.3, 0.3 and 1.6, together 0.48.
        a = b = Get_Einw_Psi2_Ec(action);
        c = (1 + kdef) * r.gamma_sup;
        d = (1 + kdef) * r.gamma_inf;
      }
      Table_Row(out, r.number, a, b, c, d);
    }
  }
  std::fprintf(out, " / #EOF\n");
  All_Input_Rows(out, extr);
  return 1;
}

// One part and no kmod groups; the rows keep their factors as they are.
int Write_Extr_Fire_Calc_Input_Ec5(std::FILE* out, Nchw*, Extr* extr, int flags) {
  if (!out || !extr) return 1;
  Write_Fire_Head(out, extr->number, flags, extr->n_rows,
               Calc_Input_Text(extr->name, NCHW_RULE_NAME_LENGTH).text);
  All_Input_Rows(out, extr);
  return 1;
}

int Write_Lkom_Kmod_Calc_Input(std::FILE* out, Nchw*, Lkom* lkom, int flags) {
  if (out && lkom) Write_Lkom_Kmod(out, lkom, flags, false);
  return 1;
}

int Write_Lkom_Kmod_Calc_Input_Ec5(std::FILE* out, Nchw*, Lkom* lkom, int flags) {
  if (out && lkom) Write_Lkom_Kmod(out, lkom, flags, true);
  return 1;
}

// The counterpart for collectives: the same fire head, followed by rows of psi and gamma.
int Write_Lkom_Fire_Calc_Input_Ec5(std::FILE* out, Nchw*, Lkom* lkom, int flags) {
  if (!out || !lkom) return 1;
  Write_Fire_Head(out, lkom->number, flags, lkom->n_rows,
               Calc_Input_Text(lkom->name, NCHW_RULE_NAME_LENGTH).text);
  Lkom_Input_Rows(out, lkom);
  return 1;
}

// ---------------------------------------------------------------- listing

void Print_Extr_Kmod_Groups(std::FILE* out, const Extr* extr) {
  if (out && extr) Print_Kmod_Groups(out, extr, false);
}

void Print_Extr_Kmod_Groups_Ec5(std::FILE* out, const Extr* extr) {
  if (out && extr) Print_Kmod_Groups(out, extr, true);
}

// Prints two tables with the same calculation as Write_Extr_Deflection_Calc_Input, so both must be
// changed together. number is the verification's and appears in the text; the heading shows the
// number of the rule.
void Print_Extr_Deflection_Din(std::FILE* out, const Extr* extr, int number) {
  if (!out || !extr) return;
  const int n = extr->rows ? extr->n_rows : 0;
  std::fprintf(out, "#SHOWTABLE\n0 1 3\n");
  std::fprintf(out, " ╬H%d: %s╬r\n \n", extr->number, extr->name);
  std::fprintf(out,
               " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  "
               "w╬TQ,inst╬r ¾ w╬TA,zul╬r\n",
               number);
  std::fprintf(out,
               " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r "
               "Kriecheinfluss\n");
  std::fprintf(out, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Column_Head(extr->basis), factor_head);
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = extr->rows[i];
    if (Is_Permanent(Find_Row_Action(extr->basis, r.number)))
      Table_Row(out, r.number, 0, 0, 0, 0);
    else
      Table_Row(out, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
  std::fprintf(out, "#SHOWTABLE\n0 0 4\n");
  std::fprintf(out,
               " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  w╬Tfin╬r - "
               "w╬TG,inst╬r ¾ w╬TB,zul╬r\n",
               number);
  std::fprintf(out,
               " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit "
               "dem Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n",
               nchw_settings.kdef);
  std::fprintf(out,
               " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben "
               "sich hierdurch modifizierte Kombinationsbeiwerte:\n");
  std::fprintf(out,
               " für ständige Einwirkungen: ©╬Tdom╬r = ©╬Tsub╬r = k╬Tdef╬r;   für veränderlich "
               "Einwirkungen: ©╬Tdom╬r = 1 + ©╬T2╬r k╬Tdef╬r  und  ©╬Tsub╬r = ©╬T0╬r + ©╬T2╬r "
               "k╬Tdef╬r\n");
  std::fprintf(out, "1 0 -1 -1 3\n6.0 18.5 31.5\n%s%s   ©╬T2╬r\n", Column_Head(extr->basis),
               factor_head);
  for (int i = 0; i < n; ++i) {
    const Factor_Row& r = extr->rows[i];
    const Einw_Work_Entry* action = Find_Row_Action(extr->basis, r.number);
    double a = 0, b = 0;
    Din_Part_B(r, action, &a, &b);
    // A permanent action gets a dash for psi2. The other branch must show 1.0 for an action that
    // is not found, because Din_Part_B calculated with that value.
    if (Is_Permanent(action))
      std::fprintf(out, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", r.number, a, b, r.gamma_sup,
                   r.gamma_inf);
    else
      std::fprintf(out, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, a, b, r.gamma_sup,
                   r.gamma_inf, action ? Get_Einw_Psi2_Din(action) : 1.0);
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}

// The listing side of Write_Extr_Creep_Calc_Input: the same factor 1 + kdef on both gamma columns,
// rounded to two decimals here.
void Print_Extr_Creep_Din(std::FILE* out, const Extr* extr, int number) {
  if (!out || !extr) return;
  const double kdef = nchw_settings.kdef;
  std::fprintf(out, "#SHOWTABLE\n0 1 4\n");
  std::fprintf(out, " ╬H%d: %s╬r\n \n", extr->number, extr->name);
  std::fprintf(out,
               " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ¾ w╬Tzul╬r mit w╬Tfin╬r = "
               "Durchbiegung unter Berücksichtigung des Kriecheinflusses.\n",
               number);
  std::fprintf(out,
               " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
               "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n");
  std::fprintf(out, " berücksichtigt. (k╬Tdef╬r = %.2f)\n", kdef);
  std::fprintf(out, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Column_Head(extr->basis), factor_head);
  for (int i = 0; i < extr->n_rows && extr->rows; ++i) {
    const Factor_Row& r = extr->rows[i];
    Table_Row(out, r.number, r.psi_dom, r.psi_sub, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf);
  }
  std::fprintf(out, "#END_OF_TEXT\n\n");
}

// Prints one table per part switched on, and nothing when options is null. The choice of formulas
// has to stay the same as in Write_Extr_Deflection_Calc_Input_Ec5.
void Print_Extr_Deflection_Ec5(std::FILE* out, const Extr* extr, int number, const int* options) {
  if (!out || !extr) return;
  bool on[3];
  Ec5_Parts(options, on);
  const double kdef = Ec5_Kdef();
  const bool characteristic = Timber_Annex()->sls_combination == 1;
  const int n = extr->rows ? extr->n_rows : 0;
  static const char* const positions[3] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                           "(dritte Teilkombination)"};
  int table = 0;
  for (int p = 0; p < 3; ++p) {
    if (!on[p]) continue;
    std::fprintf(out, "#SHOWTABLE\n0 1 2\n");
    // The position counts printed tables, not kinds of check: if C alone is switched on, it is
    // called the first partial combination.
    std::fprintf(out, " ╬H%d: %s╬r %s\n \n", extr->number, extr->name, positions[table++]);
    // True for the tables whose factors come from Ec5_Part_B. They get a sixth column with psi2,
    // so the column head and the row format below must both follow this flag.
    bool with_psi2 = p == 1 || (p == 2 && characteristic);
    if (p == 0)
      std::fprintf(out,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tinst╬r (Durchbiegungen "
                   "auf charakteristischem Niveau ohne Kriecheinfluss)\n",
                   number);
    else if (p == 1)
      std::fprintf(out,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + "
                   "w╬Tcreep╬r = w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = %.2f\n",
                   number, kdef);
    else if (characteristic)
      std::fprintf(out,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                   "(charakteristische Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                   number, kdef);
    else
      std::fprintf(out,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                   "(quasiständige Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n",
                   number, kdef);
    if (with_psi2)
      std::fprintf(out, "1 0 -1 -1 3\n6.0 18.5 31.0\n%s%s   ©╬T2╬r\n", Column_Head(extr->basis),
                   factor_head);
    else
      std::fprintf(out, "1 0 -1 -1 2\n6.0 18.5\n%s%s\n", Column_Head(extr->basis), factor_head);
    for (int i = 0; i < n; ++i) {
      const Factor_Row& r = extr->rows[i];
      const Einw_Work_Entry* action = Find_Row_Action(extr->basis, r.number);
      if (p == 0) {
        Table_Row(out, r.number, r.psi_dom, r.psi_sub, r.gamma_sup, r.gamma_inf);
      } else if (with_psi2) {
        double a = 0, b = 0;
        Ec5_Part_B(r, action, kdef, &a, &b);
        std::fprintf(out, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.number, a, b, r.gamma_sup,
                     r.gamma_inf, Get_Einw_Psi2_Ec(action));
      } else {
        // In the quasi-permanent case psi2 already fills both psi columns, so no separate column
        // is printed.
        double psi2 = Get_Einw_Psi2_Ec(action);
        Table_Row(out, r.number, psi2, psi2, (1 + kdef) * r.gamma_sup, (1 + kdef) * r.gamma_inf);
      }
    }
    std::fprintf(out, "#END_OF_TEXT\n\n");
  }
}
