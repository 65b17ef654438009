// The passes of a generation and the search over one pass's combinations.
//
// The odometer of Step_Load_Case_States counts, from the slowest digit to
// the fastest: whether each imperfection is applied (last imperfection
// slowest), the sign of each applied imperfection, the active member of
// each alternative group (highest group slowest), the state of each acting
// load case (last load case slowest). Walking these digits depth first,
// slowest first, each in ascending order, meets the combinations in the
// odometer's order; a branch is entered only when some combination below it
// passes the filters, and where a digit's second value gives the same rows
// as its first, it is entered only when it lets combinations pass that the
// first does not (all others would only repeat collectives already made).
// Of an alternative group's members, those whose load cases (with the
// higher groups as chosen) can change neither a row nor a filter's answer
// give what the first such member gave: only that one is entered.
//
// Filters and how the walk keeps them:
// - imperfections (calculation mode 2): how many are applied, their
//   generator states and their groupings are settled on the imperfection
//   digits, with a bound on how many can still be applied;
// - load cases: a generator state allows one or both states; the members of
//   a grouping take the value of the first one decided (or of the grouping's
//   imperfections); a secondary DIN 18800 pass lets no variable load of
//   another action act unfavourably;
// - a leading action that must act (DIN 1055-100, Eurocode): the walk
//   carries whether that is settled, still open with the combination
//   without any variable action still possible, or open with only the
//   leading action left to settle it, and enters no branch that cannot
//   settle it.
#include "nachweise/lkom_gen_passes.h"

#include <algorithm>

#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_work_lists.h"

namespace {

Lkom_Gen_Work& W = lkom_gen_work;

constexpr int STATE_BIT[3] = {0, 1, 2};  // allowed-state bit of state 1 and 2

bool Is_Variable(const Einw_Work_Entry* a) {
  return a && (a->type == EINW_VARIABLE || a->type == EINW_LIQUID_OR_MACHINE || a->type == EINW_RESTRAINT);
}

int Grouping_Of(int grouping) { return grouping >= 1 && grouping <= GEN_GROUPINGS ? grouping : 0; }

// Actions of the category code that have factors for some load case; each
// acts on its own when there are two or more.
std::vector<int> Acting_Alone(int type) {
  std::vector<int> actions;
  for (int a = 0; a < einw_work_list.count; ++a) {
    if (einw_work_list.entries[a].type != type) continue;
    for (int i = 0; i < load_case_work_list.count; ++i) {
      const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      const Gen_Factor_Entry* e = Load_Case_Factor_Entry(i);
      if (lc.action && lc.action->index == a && e && e->defined) {
        actions.push_back(a);
        break;
      }
    }
  }
  if (actions.size() < 2) return {-1};
  return actions;
}

// Depth-first walk over n digits: try_next(d) gives digit d its next value
// that can still be completed (false: none left), undo(d) takes back what
// that value set, reset(d) prepares digit d for its first value. The first
// walk starts at the top; later ones go on from the last combination.
template <typename Try, typename Undo, typename Reset>
bool Walk(int n, bool first, Try try_next, Undo undo, Reset reset) {
  int j = 0;
  if (first) {
    if (n > 0) reset(0);
  } else {
    if (n == 0) return false;
    j = n - 1;
    undo(j);
  }
  for (;;) {
    if (j == n) return true;
    if (try_next(j)) {
      if (++j < n) reset(j);
      continue;
    }
    if (j == 0) return false;
    undo(--j);
  }
}

// Whether the leading action acts: settled, or open with the combination
// without any variable action still possible, or open with only the
// leading action left. A combination whose answer stands at "open, only
// the leading action" is not accepted; each answer accepts every
// completion that the one below it accepts.
enum Leading { OPEN_ONLY_LEADING = 0, OPEN = 1, SETTLED = 2 };

}  // namespace

// ---------------------------------------------------------------- passes

std::vector<Gen_Pass> Gen_Passes(void) {
  std::vector<Gen_Pass> base;
  const int n = einw_work_list.count;
  switch (W.rule_code) {
    case 2:
      if (W.main_combinations) base.push_back({GEN_PASS_MAIN, 0, 0, -1, -1});
      for (int a = 0; a < n; ++a)
        if (einw_work_list.entries[a].selected) base.push_back({GEN_PASS_SECONDARY, a, 1, -1, -1});
      break;
    case 3:
      base.push_back({GEN_PASS_CHARACTERISTIC, 0, 0, -1, -1});
      break;
    default: {
      bool any_leading = false;
      for (int a = 0; a < n; ++a)
        if (einw_work_list.entries[a].selected && einw_work_list.entries[a].type != EINW_PERMANENT)
          any_leading = true;
      for (int a = 0; a < n; ++a) {
        const Einw_Work_Entry& e = einw_work_list.entries[a];
        if (!any_leading || (e.selected && e.type != EINW_PERMANENT))
          base.push_back({GEN_PASS_LEADING, a, a, -1, -1});
      }
      break;
    }
  }
  std::vector<Gen_Pass> passes;
  for (int accidental : Acting_Alone(EINW_SPECIAL))
    for (int seismic : Acting_Alone(EINW_EARTHQUAKE))
      for (Gen_Pass p : base) {
        p.accidental = accidental;
        p.seismic = seismic;
        passes.push_back(p);
      }
  return passes;
}

// ---------------------------------------------------------------- search

struct Gen_Pass_Search::Impl {
  Gen_Pass pass;
  const int n_lc = load_case_work_list.count;
  const int n_f = folder_work_list.count;
  const int n_i = imperfection_work_list.count;
  const bool imperfections = gen_calc_mode == 2;
  bool started = false, done = false;

  // The combination.
  std::vector<int> lc_state, folder_flag, imp_state, imp_sign;

  // Imperfections: allowed states, grouping, factors; the walk's groupings
  // and count of applied imperfections with factors.
  std::vector<int> imp_allowed, imp_grouping, imp_defined;
  int imp_fixed[GEN_GROUPINGS + 1] = {};
  int applied = 0;
  std::vector<int> imp_tried, imp_first_tried, imp_fixes, imp_applied_before;

  // Signs: the applied imperfections whose sign changes the row.
  std::vector<int> sign_free;

  // Alternative groups: members, active position, place of each member.
  int n_groups = 0;
  std::vector<int> group_members, group_position, lc_member, folder_member;
  // The groups' digits, highest group first (the slowest), and what the
  // walk needs to leave out members that give nothing new: per group and
  // member the load cases that act only with it (itself, or those below the
  // member folder); per load case the (group, member) pairs it needs; per
  // load case whether it can change neither a row nor a filter's answer in
  // this pass.
  std::vector<int> group_order, group_tried;
  std::vector<char> inert_member_tried;
  std::vector<std::vector<std::vector<int>>> member_load_cases;
  std::vector<std::vector<std::pair<int, int>>> lc_needs;
  std::vector<char> lc_inert;

  // Load cases of the current groups: the digits, last load case first.
  struct Digit {
    int lc;
    int allowed;  // state bits
    int grouping;  // 0: not tied
    bool first_of_grouping;
    bool leading;  // a load case of the leading action
    bool variable;
    bool same_rows;  // both states give the same row
  };
  std::vector<Digit> digits;
  // A leading action whose load case must act unfavourably.
  const bool must_lead;
  int lc_fixed[GEN_GROUPINGS + 1] = {};
  bool prefixed[GEN_GROUPINGS + 1] = {};
  int feasible[GEN_GROUPINGS + 1] = {};
  bool any_leading[GEN_GROUPINGS + 1] = {}, any_variable[GEN_GROUPINGS + 1] = {};
  bool same_rows[GEN_GROUPINGS + 1] = {};
  // From digit k on: free load cases of the leading action that may act
  // unfavourably, free variable ones that must; whether an undecided
  // grouping can let the leading action act, or must let a variable one.
  std::vector<int> leading_left, variable_forced;
  std::vector<char> grouping_leading_left, grouping_variable_forced;
  int leading = SETTLED;
  std::vector<int> lc_tried, lc_first_tried, leading_before;

  explicit Impl(const Gen_Pass& p)
      : pass(p), must_lead(p.kind == GEN_PASS_LEADING && W.leading_unfavourable && W.rule_code <= 1) {
    lc_state.assign(n_lc, 1);
    folder_flag.assign(n_f, 1);
    imp_state.assign(n_i, 1);
    imp_sign.assign(n_i, 1);
    imp_allowed.resize(n_i);
    imp_grouping.resize(n_i);
    imp_defined.resize(n_i);
    for (int k = 0; k < n_i; ++k) {
      const Imperfection_Work_Entry& imp = imperfection_work_list.entries[k];
      for (int v = 1; v <= 2; ++v)
        if (imp.gen_state == v || imp.gen_state > 2) imp_allowed[k] |= STATE_BIT[v];
      imp_grouping[k] = Grouping_Of(imp.grouping);
      imp_defined[k] = k < W.n_imperfection_factors && W.imperfection_factors[k].defined;
    }
    imp_tried.assign(n_i, 0);
    imp_first_tried.assign(n_i, 0);
    imp_fixes.assign(n_i, 0);
    imp_applied_before.assign(n_i, 0);

    n_groups = std::clamp(n_alt_groups, 0, GEN_MAX_ALT_GROUPS);
    group_members.assign(n_groups + 1, 0);
    group_position.assign(n_groups + 1, 1);
    lc_member.assign(n_lc, 0);
    folder_member.assign(n_f, 0);
    for (int i = 0; i < n_lc; ++i) {
      int g = load_case_work_list.entries[i].group;
      if (g >= 1 && g <= n_groups) lc_member[i] = ++group_members[g];
    }
    for (int f = 0; f < n_f; ++f) {
      int g = folder_work_list.entries[f].group;
      if (g >= 1 && g <= n_groups) folder_member[f] = ++group_members[g];
    }
    Set_Up_Alternatives();
  }

  // ---- what the alternatives change

  bool In_Group(int g) const { return g >= 1 && g <= n_groups; }

  // The allowed states of the load case in this pass (state bits).
  int Allowed_States(const Load_Case_Work_Entry& lc) const {
    int allowed = 0;
    for (int v = 1; v <= 2; ++v)
      if (lc.gen_state == v || lc.gen_state == 3) allowed |= STATE_BIT[v];
    if (pass.kind == GEN_PASS_SECONDARY && lc.action && lc.action->index != pass.action &&
        lc.action->type > EINW_PERMANENT)
      allowed &= ~STATE_BIT[2];
    return allowed;
  }

  // Whether the load case, acting, can change no collective of this pass:
  // absent here anyway, or without a row in each state it may take, tied
  // to no grouping, and never settling or tightening the leading action's
  // test. Such a load case acts exactly as if it were not there.
  bool Inert(int i) const {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (Acts_Alone_Elsewhere(lc.action)) return true;
    const int allowed = Allowed_States(lc);
    if (allowed == 0 || Tied(lc)) return false;
    for (int v = 1; v <= 2; ++v)
      if ((allowed & STATE_BIT[v]) && Gen_Row_Factor(i, v, pass.build_pass) != 0) return false;
    if (must_lead && lc.action) {
      if (lc.action->index == pass.action && (allowed & STATE_BIT[2])) return false;
      if (Is_Variable(lc.action) && !(allowed & STATE_BIT[1])) return false;
    }
    return true;
  }

  void Set_Up_Alternatives() {
    for (int g = n_groups; g >= 1; --g)
      if (group_members[g] > 0) group_order.push_back(g);
    group_tried.assign(group_order.size(), 0);
    inert_member_tried.assign(group_order.size(), 0);
    member_load_cases.assign(n_groups + 1, {});
    for (int g = 1; g <= n_groups; ++g) member_load_cases[g].resize(group_members[g] + 1);
    lc_needs.assign(n_lc, {});
    lc_inert.assign(n_lc, 0);
    for (int i = 0; i < n_lc; ++i) {
      const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      auto needs = [&](int g, int member) {
        member_load_cases[g][member].push_back(i);
        lc_needs[i].push_back({g, member});
      };
      if (In_Group(lc.group)) needs(lc.group, lc_member[i]);
      int guard = 0;
      for (const Folder_Work_Entry* f = lc.folder; f && guard <= n_f; f = f->parent, ++guard) {
        const int k = static_cast<int>(f - folder_work_list.entries);
        if (In_Group(f->group) && folder_member[k] > 0) needs(f->group, folder_member[k]);
      }
      lc_inert[i] = Inert(i);
    }
  }

  // Whether member p of group g, with the higher groups (already chosen)
  // as they stand, brings only load cases that change nothing: then every
  // such member gives what the first of them gave.
  bool Inert_Member(int g, int p) const {
    for (int i : member_load_cases[g][p]) {
      if (lc_inert[i]) continue;
      bool absent = false;
      for (const auto& [h, member] : lc_needs[i])
        if (h > g && group_position[h] != member) {
          absent = true;
          break;
        }
      if (!absent) return false;
    }
    return true;
  }

  // ---- imperfections

  int Imp_Digit(int d) const { return n_i - 1 - d; }

  // Whether the imperfections from digit d on can complete the choice with
  // a count of applied ones that the rule allows, given `count` so far.
  bool Imp_Completable(int d, int count) const {
    int low = count, high = count;
    int mask[GEN_GROUPINGS + 1], with_factors[GEN_GROUPINGS + 1] = {};
    bool open[GEN_GROUPINGS + 1] = {};
    for (int& m : mask) m = 3;
    for (int q = d; q < n_i; ++q) {
      const int k = Imp_Digit(q), g = imp_grouping[k], allowed = imp_allowed[k];
      if (allowed == 0) return false;
      if (g && imp_fixed[g]) {
        if (!(allowed & STATE_BIT[imp_fixed[g]])) return false;
        if (imp_fixed[g] == 2 && imp_defined[k]) ++low, ++high;
      } else if (g) {
        open[g] = true;
        mask[g] &= allowed;
        with_factors[g] += imp_defined[k];
      } else if (imp_defined[k]) {
        if (allowed == STATE_BIT[2]) ++low;
        if (allowed & STATE_BIT[2]) ++high;
      }
    }
    for (int g = 1; g <= GEN_GROUPINGS; ++g) {
      if (!open[g]) continue;
      if (mask[g] == 0) return false;
      if (!(mask[g] & STATE_BIT[1])) low += with_factors[g];
      if (mask[g] & STATE_BIT[2]) high += with_factors[g];
    }
    if (!W.also_without_imperfection && high < 1) return false;
    if (!W.several_imperfections && low > 1) return false;
    return true;
  }

  bool Imp_Try(int d) {
    const int k = Imp_Digit(d), g = imp_grouping[k];
    for (int v = imp_tried[d] + 1; v <= 2; ++v) {
      imp_tried[d] = v;
      if (!(imp_allowed[k] & STATE_BIT[v])) continue;
      if (g && imp_fixed[g] && imp_fixed[g] != v) continue;
      // An imperfection without factors, in no grouping: applying it
      // changes no row.
      if (v == 2 && imp_first_tried[d] && !g && !imp_defined[k]) continue;
      const bool fixes = g && !imp_fixed[g];
      if (fixes) imp_fixed[g] = v;
      const int count = applied + (v == 2 && imp_defined[k] ? 1 : 0);
      if (!Imp_Completable(d + 1, count)) {
        if (fixes) imp_fixed[g] = 0;
        continue;
      }
      imp_fixes[d] = fixes;
      imp_applied_before[d] = applied;
      applied = count;
      imp_state[k] = v;
      if (v == 1) imp_first_tried[d] = 1;
      return true;
    }
    return false;
  }

  void Imp_Undo(int d) {
    const int k = Imp_Digit(d);
    applied = imp_applied_before[d];
    if (imp_fixes[d]) imp_fixed[imp_grouping[k]] = 0;
  }

  void Imp_Reset(int d) { imp_tried[d] = imp_first_tried[d] = 0; }

  bool Imp_Step(bool first) {
    if (!imperfections) {
      // Never applied; a generator state that wants them applied rejects all.
      if (!first) return false;
      for (int k = 0; k < n_i; ++k)
        if (!(imp_allowed[k] & STATE_BIT[1])) return false;
      return true;
    }
    if (first) {
      applied = 0;
      std::fill(std::begin(imp_fixed), std::end(imp_fixed), 0);
      std::fill(imp_state.begin(), imp_state.end(), 1);
      if (!Imp_Completable(0, 0)) return false;
    }
    return Walk(
        n_i, first, [this](int d) { return Imp_Try(d); }, [this](int d) { Imp_Undo(d); },
        [this](int d) { Imp_Reset(d); });
  }

  // ---- signs of the applied imperfections

  bool Sign_Step(bool first) {
    if (first) {
      std::fill(imp_sign.begin(), imp_sign.end(), 1);
      sign_free.clear();
      if (!imperfections || !W.imperfections_plus_minus) return true;
      for (int k = 0; k < n_i; ++k)
        if (imp_state[k] == 2 && imp_defined[k] && W.imperfection_factors[k].gamma_sup != 0)
          sign_free.push_back(k);
      return true;
    }
    for (int k : sign_free) {
      if (imp_sign[k] == 1) {
        imp_sign[k] = -1;
        return true;
      }
      imp_sign[k] = 1;
    }
    return false;
  }

  // ---- alternative groups

  // The active members, group 1 fastest as in the odometer; of the members
  // that change nothing only the first is entered.
  bool Group_Try(int d) {
    const int g = group_order[d];
    for (int p = group_tried[d] + 1; p <= group_members[g]; ++p) {
      group_tried[d] = p;
      group_position[g] = p;
      if (!Inert_Member(g, p)) return true;
      if (inert_member_tried[d]) continue;
      inert_member_tried[d] = 1;
      return true;
    }
    return false;
  }

  void Group_Reset(int d) { group_tried[d] = inert_member_tried[d] = 0; }

  bool Group_Step(bool first) {
    if (first) std::fill(group_position.begin(), group_position.end(), 1);
    return Walk(
        static_cast<int>(group_order.size()), first, [this](int d) { return Group_Try(d); },
        [](int) {}, [this](int d) { Group_Reset(d); });
  }

  bool Below_Inactive(const Folder_Work_Entry* f) const {
    for (int guard = 0; f && guard <= n_f; f = f->parent, ++guard)
      if (f->group != 0 && folder_flag[f - folder_work_list.entries] == 0) return true;
    return false;
  }

  bool Acts_Alone_Elsewhere(const Einw_Work_Entry* a) const {
    if (!a) return false;
    if (a->type == EINW_SPECIAL && pass.accidental >= 0) return a->index != pass.accidental;
    if (a->type == EINW_EARTHQUAKE && pass.seismic >= 0) return a->index != pass.seismic;
    return false;
  }

  // ---- load cases

  bool Tied(const Load_Case_Work_Entry& lc) const {
    if (!Grouping_Of(lc.grouping)) return false;
    if (pass.kind != GEN_PASS_SECONDARY) return true;
    return lc.action && (lc.action->index == pass.action || lc.action->type == EINW_PERMANENT);
  }

  // The load cases' states for the current groups, and the digits with
  // what the walk needs of them; false when no combination can pass.
  bool Lc_Set_Up() {
    for (int i = 0; i < n_lc; ++i) {
      const int g = load_case_work_list.entries[i].group;
      lc_state[i] = g >= 1 && g <= n_groups ? (lc_member[i] == group_position[g] ? 1 : 0) : 1;
    }
    for (int f = 0; f < n_f; ++f) {
      const int g = folder_work_list.entries[f].group;
      folder_flag[f] = g >= 1 && g <= n_groups ? (folder_member[f] == group_position[g] ? 1 : 0) : 1;
    }
    for (int i = 0; i < n_lc; ++i) {
      const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      if (lc_state[i] > 0 && Below_Inactive(lc.folder)) lc_state[i] = -lc_state[i];
      if (Acts_Alone_Elsewhere(lc.action)) lc_state[i] = 0;
    }

    for (int g = 0; g <= GEN_GROUPINGS; ++g) {
      lc_fixed[g] = 0;
      prefixed[g] = false;
      feasible[g] = 3;
      any_leading[g] = any_variable[g] = false;
      same_rows[g] = true;
    }
    if (imperfections)
      for (int k = 0; k < n_i; ++k)
        if (const int g = imp_grouping[k]) {
          lc_fixed[g] = imp_state[k];
          prefixed[g] = true;
          feasible[g] = STATE_BIT[imp_state[k]];
        }

    bool seen[GEN_GROUPINGS + 1] = {};
    digits.clear();
    for (int i = n_lc - 1; i >= 0; --i) {
      if (lc_state[i] != 1) continue;
      const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      Digit d{};
      d.lc = i;
      d.allowed = Allowed_States(lc);
      if (d.allowed == 0) return false;
      d.grouping = Tied(lc) ? lc.grouping : 0;
      d.leading = must_lead && lc.action && lc.action->index == pass.action;
      d.variable = must_lead && Is_Variable(lc.action);
      d.same_rows = Gen_Row_Factor(i, 1, pass.build_pass) == Gen_Row_Factor(i, 2, pass.build_pass);
      if (const int g = d.grouping) {
        d.first_of_grouping = !prefixed[g] && !seen[g];
        seen[g] = true;
        feasible[g] &= d.allowed;
        any_leading[g] = any_leading[g] || d.leading;
        any_variable[g] = any_variable[g] || d.variable;
        same_rows[g] = same_rows[g] && d.same_rows;
      }
      digits.push_back(d);
    }
    for (Digit& d : digits)
      if (d.grouping) {
        d.allowed &= feasible[d.grouping];
        if (d.allowed == 0) return false;
      }

    const int n = static_cast<int>(digits.size());
    leading_left.assign(n + 1, 0);
    variable_forced.assign(n + 1, 0);
    grouping_leading_left.assign(n + 1, 0);
    grouping_variable_forced.assign(n + 1, 0);
    for (int k = n - 1; k >= 0; --k) {
      const Digit& d = digits[k];
      leading_left[k] = leading_left[k + 1];
      variable_forced[k] = variable_forced[k + 1];
      grouping_leading_left[k] = grouping_leading_left[k + 1];
      grouping_variable_forced[k] = grouping_variable_forced[k + 1];
      if (!d.grouping) {
        if (d.leading && (d.allowed & STATE_BIT[2])) ++leading_left[k];
        if (d.variable && d.allowed == STATE_BIT[2]) ++variable_forced[k];
      } else if (d.first_of_grouping) {
        const int g = d.grouping;
        if (any_leading[g] && (feasible[g] & STATE_BIT[2])) grouping_leading_left[k] = 1;
        if (any_variable[g] && !(feasible[g] & STATE_BIT[1])) grouping_variable_forced[k] = 1;
      }
    }

    leading = must_lead ? OPEN : SETTLED;
    for (int g = 1; g <= GEN_GROUPINGS; ++g)
      if (prefixed[g] && lc_fixed[g] == 2) leading = After_Unfavourable(leading, any_leading[g], any_variable[g]);
    lc_tried.assign(n, 0);
    lc_first_tried.assign(n, 0);
    leading_before.assign(n, 0);
    return Completable(leading, 0);
  }

  static int After_Unfavourable(int answer, bool of_leading, bool variable) {
    if (of_leading) return SETTLED;
    if (variable && answer == OPEN) return OPEN_ONLY_LEADING;
    return answer;
  }

  // Whether the digits from k on can bring the answer to an accepted end.
  bool Completable(int answer, int k) const {
    if (answer == SETTLED) return true;
    const bool can_lead = leading_left[k] > 0 || grouping_leading_left[k];
    if (answer == OPEN_ONLY_LEADING) return can_lead;
    return can_lead || (variable_forced[k] == 0 && !grouping_variable_forced[k]);
  }

  bool Lc_Try(int j) {
    const Digit& d = digits[j];
    const int g = d.grouping;
    for (int v = lc_tried[j] + 1; v <= 2; ++v) {
      lc_tried[j] = v;
      if (!(d.allowed & STATE_BIT[v])) continue;
      if (g && lc_fixed[g] && lc_fixed[g] != v) continue;
      int answer = leading;
      if (v == 2) {
        answer = d.first_of_grouping ? After_Unfavourable(answer, any_leading[g], any_variable[g])
                                     : After_Unfavourable(answer, d.leading, d.variable);
      }
      if (!Completable(answer, j + 1)) continue;
      // The same rows as with state 1, and no more combinations accepted
      // below: everything this value yields was yielded already.
      if (v == 2 && lc_first_tried[j] && (d.first_of_grouping ? same_rows[g] : d.same_rows) &&
          answer <= leading)
        continue;
      leading_before[j] = leading;
      leading = answer;
      if (d.first_of_grouping) lc_fixed[g] = v;
      lc_state[d.lc] = v;
      if (v == 1) lc_first_tried[j] = 1;
      return true;
    }
    return false;
  }

  void Lc_Undo(int j) {
    leading = leading_before[j];
    if (digits[j].first_of_grouping) lc_fixed[digits[j].grouping] = 0;
  }

  void Lc_Reset(int j) { lc_tried[j] = lc_first_tried[j] = 0; }

  bool Lc_Step(bool first) {
    if (first && !Lc_Set_Up()) return false;
    return Walk(
        static_cast<int>(digits.size()), first, [this](int j) { return Lc_Try(j); },
        [this](int j) { Lc_Undo(j); }, [this](int j) { Lc_Reset(j); });
  }

  // ---- the whole odometer

  bool Next() {
    if (done) return false;
    if (!started) {
      started = true;
      if (!Imp_Step(true)) return Finish();
      Sign_Step(true);
      Group_Step(true);
      if (Lc_Step(true)) return true;
    } else if (Lc_Step(false)) {
      return true;
    }
    for (;;) {
      if (Group_Step(false)) {
        if (Lc_Step(true)) return true;
      } else if (Sign_Step(false)) {
        Group_Step(true);
        if (Lc_Step(true)) return true;
      } else if (Imp_Step(false)) {
        Sign_Step(true);
        Group_Step(true);
        if (Lc_Step(true)) return true;
      } else {
        return Finish();
      }
    }
  }

  bool Finish() {
    done = true;
    return false;
  }

  void Write_States() const {
    for (int i = 0; i < n_lc; ++i) load_case_work_list.entries[i].cur_state = lc_state[i];
    for (int f = 0; f < n_f; ++f) folder_work_list.entries[f].parent_code = folder_flag[f];
    for (int k = 0; k < n_i; ++k) {
      imperfection_work_list.entries[k].cur_state = imp_state[k];
      imperfection_work_list.entries[k].sign = imp_sign[k];
    }
  }
};

Gen_Pass_Search::Gen_Pass_Search(const Gen_Pass& pass) : impl(new Impl(pass)) {}
Gen_Pass_Search::~Gen_Pass_Search() = default;
bool Gen_Pass_Search::Next() { return impl->Next(); }
void Gen_Pass_Search::Write_States() const { impl->Write_States(); }
const Gen_Pass& Gen_Pass_Search::pass() const { return impl->pass; }
