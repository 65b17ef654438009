// The generator's search against the plain odometer: on random structures
// with alternative groups and folders, groupings, generator states,
// imperfections with signs and factors that often repeat a row, every
// combination of Step_Load_Case_States is filtered here as the rules say,
// built and kept or dropped like the generator does it; the generator must
// keep the same collectives in the same order, with the same leading pass.
#include <random>
#include <string>
#include <vector>

#include "gen_fixture.h"

namespace {

struct Kept {
  std::vector<std::string> rows;
  std::vector<int> leading;
};

Kept Owner_Collectives() {
  Kept k;
  for (const Lkom* l = Generated_Lkom_Owner.lkom_head; l; l = l->next) {
    k.rows.push_back(Rows_Text(l));
    k.leading.push_back(l->leading);
  }
  return k;
}

bool Variable(const Einw_Work_Entry* a) {
  return a && (a->type == EINW_VARIABLE || a->type == EINW_LIQUID_OR_MACHINE || a->type == EINW_RESTRAINT);
}

bool Has_Factors(int lc) {
  const Lkom_Gen_Work& w = lkom_gen_work;
  const Load_Case_Work_Entry& c = load_case_work_list.entries[lc];
  if (w.basis == 1) return c.action && w.action_factors[c.action->index].defined;
  return w.load_case_factors[lc].defined;
}

// The actions of the type that have factors; one acts at a time when there
// are two or more ({-1}: all at once).
std::vector<int> One_At_A_Time(int type) {
  std::vector<int> found;
  for (int a = 0; a < einw_work_list.count; ++a) {
    if (einw_work_list.entries[a].type != type) continue;
    for (int i = 0; i < load_case_work_list.count; ++i)
      if (load_case_work_list.entries[i].action->index == a && Has_Factors(i)) {
        found.push_back(a);
        break;
      }
  }
  return found.size() >= 2 ? found : std::vector<int>{-1};
}

struct Pass {
  int kind;  // 0 leading, 1 main, 2 secondary, 3 characteristic
  int action, build;
  int accidental, seismic;
};

std::vector<Pass> Passes() {
  const Lkom_Gen_Work& w = lkom_gen_work;
  std::vector<Pass> base;
  const int n = einw_work_list.count;
  if (w.rule_code == 2) {
    if (w.main_combinations) base.push_back({1, 0, 0, -1, -1});
    for (int a = 0; a < n; ++a)
      if (einw_work_list.entries[a].selected) base.push_back({2, a, 1, -1, -1});
  } else if (w.rule_code == 3) {
    base.push_back({3, 0, 0, -1, -1});
  } else {
    bool any = false;
    for (int a = 0; a < n; ++a) any = any || (einw_work_list.entries[a].selected && einw_work_list.entries[a].type != 1);
    for (int a = 0; a < n; ++a)
      if (!any || (einw_work_list.entries[a].selected && einw_work_list.entries[a].type != 1))
        base.push_back({0, a, a, -1, -1});
  }
  std::vector<Pass> all;
  for (int acc : One_At_A_Time(EINW_SPECIAL))
    for (int seis : One_At_A_Time(EINW_EARTHQUAKE))
      for (Pass p : base) {
        p.accidental = acc;
        p.seismic = seis;
        all.push_back(p);
      }
  return all;
}

bool Absent_In(const Pass& p, const Load_Case_Work_Entry& c) {
  const Einw_Work_Entry* a = c.action;
  if (a->type == EINW_SPECIAL && p.accidental >= 0) return a->index != p.accidental;
  if (a->type == EINW_EARTHQUAKE && p.seismic >= 0) return a->index != p.seismic;
  return false;
}

// The filters of a pass on the odometer's current states.
bool Accepted(const Pass& p) {
  const Lkom_Gen_Work& w = lkom_gen_work;
  const int nl = load_case_work_list.count, ni = imperfection_work_list.count;
  const Load_Case_Work_Entry* lcs = load_case_work_list.entries;
  const Imperfection_Work_Entry* imps = imperfection_work_list.entries;
  if (gen_calc_mode == 2) {
    int n = 0;
    for (int k = 0; k < ni; ++k) n += imps[k].cur_state == 2 && w.imperfection_factors[k].defined;
    if (n < 1 && !w.also_without_imperfection) return false;
    if (n > 1 && !w.several_imperfections) return false;
  }
  for (int i = 0; i < nl; ++i)
    if (lcs[i].cur_state > 0 && lcs[i].cur_state != lcs[i].gen_state && lcs[i].gen_state != 3) return false;
  for (int k = 0; k < ni; ++k)
    if (imps[k].cur_state != imps[k].gen_state && imps[k].gen_state <= 2) return false;
  if (p.kind == 2) {
    for (int i = 0; i < nl; ++i)
      if (lcs[i].cur_state == 2 && lcs[i].action->index != p.action && lcs[i].action->type > 1) return false;
    for (int g = 1; g <= 9; ++g) {
      int value = 0;
      auto same = [&value](int v) {
        if (value == 0) value = v;
        return v == value;
      };
      for (int i = 0; i < nl; ++i)
        if (lcs[i].grouping == g && lcs[i].cur_state > 0 &&
            (lcs[i].action->index == p.action || lcs[i].action->type == 1) && !same(lcs[i].cur_state))
          return false;
      for (int k = 0; gen_calc_mode == 2 && k < ni; ++k)
        if (imps[k].grouping == g && !same(imps[k].cur_state)) return false;
    }
  } else if (!Check_Grouping_Consistency()) {
    return false;
  }
  if (p.kind == 0 && w.leading_unfavourable && w.rule_code <= 1) {
    bool leads = false, variable = false;
    for (int i = 0; i < nl; ++i) {
      if (lcs[i].cur_state != 2) continue;
      leads = leads || lcs[i].action->index == p.action;
      variable = variable || Variable(lcs[i].action);
    }
    if (!leads && variable) return false;
  }
  return true;
}

// What the generator keeps, worked out combination by combination.
Kept Odometer_Collectives() {
  Lkom_Gen_Work& w = lkom_gen_work;
  const int saved_also_without = w.also_without_imperfection;
  if (imperfection_work_list.count == 0) w.also_without_imperfection = 1;
  Reset_Generation_State();
  w.tree = nullptr;  // the linear scan finds the same duplicates
  w.tree_mode = 0;
  int kept = 0;
  for (const Pass& p : Passes()) {
    for (int more = Step_Load_Case_States(1); more; more = Step_Load_Case_States(0)) {
      // The other accidental or seismic actions are absent: their load
      // cases neither act nor take part in the filters.
      std::vector<int> states;
      for (int i = 0; i < load_case_work_list.count; ++i) {
        Load_Case_Work_Entry& c = load_case_work_list.entries[i];
        states.push_back(c.cur_state);
        if (Absent_In(p, c)) c.cur_state = 0;
      }
      if (Accepted(p)) {
        Build_Generated_Lkom(kept + 1, p.build);
        kept += RBTreeInsert();
      }
      for (int i = 0; i < load_case_work_list.count; ++i) load_case_work_list.entries[i].cur_state = states[i];
    }
  }
  w.also_without_imperfection = saved_also_without;
  Kept k = Owner_Collectives();
  Reset_Generation_State();
  return k;
}

// A random structure and rule; factors by action or by load case, often
// repeating one another, with zeros.
void Random_Structure(std::mt19937& random, int* calc_mode) {
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int types[] = {1, 1, 2, 2, 2, 3, 4, 5, 99, 99, 100, 100};
  std::vector<Test_Action> actions;
  const int n_actions = 2 + pick(4);
  for (int a = 0; a < n_actions; ++a) actions.push_back({a + 1, a == 0 ? 1 : types[pick(12)], pick(11)});
  // Folder 0 an alternative holding two additive folders; folder 3 another
  // alternative at the top; folder 4 an alternative inside folder 1 whose
  // members are a load case or folder 5.
  std::vector<Test_Folder> folders = {{"A", 0, -1, 1}, {"A1", 0, 0, 0}, {"A2", 0, 0, 0},
                                      {"B", 0, -1, 1}, {"C", 0, 1, 1},  {"C1", 0, 4, 0}};
  std::vector<Test_Load_Case> lcs;
  const int n_lcs = 3 + pick(7);
  for (int i = 0; i < n_lcs; ++i) {
    int group = 0;
    switch (pick(6)) {
      case 0: group = 1 + pick(2); break;  // a user group
      case 1: case 2: group = ~(1 + pick(5)); break;  // one of the folders 1 to 5
      default: break;
    }
    lcs.push_back({10 + i, pick(n_actions), group});
  }
  std::vector<int> imperfections;
  for (int k = pick(3); k > 0; --k) imperfections.push_back(static_cast<int>(imperfections.size()) + 1);
  Export_Test_Structure(actions, folders, lcs, imperfections);

  Nchw_Type* t = Add_Test_Type(500, 2);
  *calc_mode = pick(2) ? 2 : 1;
  t->calc_mode = *calc_mode;
  Add_Test_Nchw(t);
  Load_Lkom_Gen_Rule(nullptr);
  Init_Gen_Factor_Entries();
  Lkom_Gen_Work& w = lkom_gen_work;
  w.nchw_position = 0;
  w.rule_code = pick(4);
  w.limit_state = 0;
  w.combination_type = 0;
  w.also_without_imperfection = pick(2);
  w.several_imperfections = pick(2);
  w.imperfections_plus_minus = pick(2);
  w.leading_unfavourable = pick(3) != 0;
  w.main_combinations = pick(2);
  w.factor_mode = 2;
  w.basis = pick(2) ? 1 : 2;
  const double values[] = {0, 0.5, 1.0, 1.0, 1.5};
  auto factors = [&](Gen_Factor_Entry& e) {
    e.defined = pick(6) != 0;
    e.psi_dom = values[pick(5)];
    e.psi_sub = pick(2) ? e.psi_dom : values[pick(5)];
    e.gamma_sup = values[pick(5)];
    e.gamma_inf = pick(3) ? 0 : pick(2) ? e.gamma_sup : values[pick(5)];
  };
  for (int a = 0; a < w.n_action_factors; ++a) factors(w.action_factors[a]);
  for (int i = 0; i < w.n_load_case_factors; ++i) factors(w.load_case_factors[i]);
  for (int k = 0; k < w.n_imperfection_factors; ++k) {
    factors(w.imperfection_factors[k]);
    imperfection_work_list.entries[k].gen_state = pick(6) ? 3 : 1 + pick(2);
    imperfection_work_list.entries[k].grouping = pick(5) ? 0 : 1 + pick(2);
  }
  for (int i = 0; i < load_case_work_list.count; ++i) {
    load_case_work_list.entries[i].gen_state = pick(6) ? 3 : 1 + pick(2);
    load_case_work_list.entries[i].grouping = pick(5) ? 0 : 1 + pick(2);
  }
  for (int a = 0; a < einw_work_list.count; ++a) einw_work_list.entries[a].selected = pick(3) != 0;
}

}  // namespace

TEST_F(Gen_Test, TheSearchKeepsWhatTheOdometerAndTheFiltersKeep) {
  std::mt19937 random(20240522);
  Set_Lkom_Count_Limits(100000, 100000, 100000, 100000);
  int compared = 0, collectives = 0;
  for (int round = 0; round < 600; ++round) {
    Reset_Lkom_Generator();
    Free_Nchw_Types();
    Set_Lkom_Count_Limits(100000, 100000, 100000, 100000);
    int calc_mode = 1;
    Random_Structure(random, &calc_mode);
    std::vector<int> selected;
    for (int a = 0; a < einw_work_list.count; ++a) selected.push_back(einw_work_list.entries[a].selected);
    const Kept expected = Odometer_Collectives();
    for (int a = 0; a < einw_work_list.count; ++a) einw_work_list.entries[a].selected = selected[a];
    Do_Generate_Lkoms();
    const Kept got = Owner_Collectives();
    ASSERT_EQ(got.rows, expected.rows) << "round " << round << ", rule " << lkom_gen_work.rule_code
                                       << ", calculation mode " << calc_mode;
    ASSERT_EQ(got.leading, expected.leading) << "round " << round;
    EXPECT_EQ(lkom_gen_work.incomplete, 0);
    ++compared;
    collectives += static_cast<int>(got.rows.size());
  }
  EXPECT_EQ(compared, 600);
  EXPECT_GT(collectives, 5000);  // the structures are not trivial
}
