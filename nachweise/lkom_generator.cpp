// The load-collective generator: enumeration of the states, the filters,
// the passes of the combination principles and the building of collectives.
// The duplicate tree is in lkom_tree_compare.cpp.
#include "nachweise/lkom_generator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/screen_tools.h"
#include "nachweise/lkom_gen_passes.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/nchw_editor.h"
#include "platform/kav_win.h"

namespace {

Lkom_Gen_Work Start_Work() {
  Lkom_Gen_Work w;
  std::memset(&w, 0, sizeof w);
  w.factor_mode = 1;
  w.basis = 1;
  w.limits[0] = 3000;
  w.limits[1] = 3000;
  w.limits[2] = 2000;
  w.limits[3] = 100;
  w.gen_defaults[3] = 1;  // a leading action needs an unfavourable load case
  w.gen_defaults[4] = 1;  // DIN 18800 main combinations
  w.progress_x = -1;
  w.progress_bar = -1;
  w.tree_mode = 1;
  for (int g = 0; g < GEN_GROUPINGS; ++g) {
    w.groupings[g].index = g;
    w.groupings[g].state = 3;
    std::snprintf(w.groupings[g].label, sizeof w.groupings[g].label, "Gruppierung %d", g + 1);
  }
  return w;
}

bool owner_first_reset = true;

// Progress of the DIN 1055-100 and Eurocode passes.
int case_counter = 0;
int million_counter = 0;
bool progress_text_drawn = false;
char progress_text[160];
int progress_text_x = 0, progress_text_y = 0;

Lkom_Gen_Work& W = lkom_gen_work;

bool Editor_Open() { return nchw_tree_enabled == 1; }

// ---------------------------------------------------------------- states

// The alternative-group member at 1-based position p of group g: load
// cases first, then folders; sets it active or inactive.
void Set_Member(int g, int p, bool active) {
  int seen = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (lc.group == g && ++seen == p) {
      lc.cur_state = active ? 1 : 0;
      return;
    }
  }
  for (int i = 0; i < folder_work_list.count; ++i) {
    Folder_Work_Entry& f = folder_work_list.entries[i];
    if (f.group == g && ++seen == p) {
      f.parent_code = active ? 1 : 0;
      return;
    }
  }
}

bool In_Use(int g) { return g >= 1 && g <= W.n_groups_in_use; }

// True when a folder on the chain from this one up is an inactive member
// of an alternative group.
bool Below_Inactive(const Folder_Work_Entry* f) {
  for (int guard = 0; f && guard <= folder_work_list.count; f = f->parent, ++guard)
    if (f->group != 0 && f->parent_code == 0) return true;
  return false;
}

void Negation_Pass() {
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (lc.cur_state > 0 && Below_Inactive(lc.folder)) lc.cur_state = -lc.cur_state;
  }
}

// Every group at its first member; load cases and folders outside the
// groups act; then the negation pass.
void Set_Up_Groups() {
  for (int g = 1; g <= W.n_groups_in_use; ++g) {
    W.group_position[g] = 0;
    W.group_members[g] = 0;
  }
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (!In_Use(lc.group)) {
      lc.cur_state = 1;
    } else {
      W.group_position[lc.group] = 1;
      lc.cur_state = ++W.group_members[lc.group] == 1 ? 1 : 0;
    }
  }
  for (int i = 0; i < folder_work_list.count; ++i) {
    Folder_Work_Entry& f = folder_work_list.entries[i];
    if (!In_Use(f.group)) {
      f.parent_code = 1;
    } else {
      W.group_position[f.group] = 1;
      f.parent_code = ++W.group_members[f.group] == 1 ? 1 : 0;
    }
  }
  Negation_Pass();
}

// ---------------------------------------------------------------- progress

void Erase_Progress_Text() {
  if (!progress_text_drawn) return;
  Pop_RFont(0x1002);
  pxFgc(GetKAVColor(-1));
  pxText(progress_text_x, progress_text_y, progress_text);
  Push_RFont();
  pxFlsh();
  progress_text_drawn = false;
}

void Draw_Progress_Text(int kept) {
  Erase_Progress_Text();
  Pop_RFont(0x1002);
  std::snprintf(progress_text, sizeof progress_text,
                "%d Millionen Fälle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]",
                million_counter, kept);
  progress_text_x = W.progress_x > 0 ? W.progress_x : NPIXEL_X / 2 - 100;
  progress_text_y = (W.progress_x > 0 ? W.progress_y : NPIXEL_Y / 2 - 4) - 4;
  pxFgc(BLACK_CI);
  pxText(progress_text_x, progress_text_y, progress_text);
  Push_RFont();
  pxFlsh();
  progress_text_drawn = true;
}

// ---------------------------------------------------------------- runs

int generation_limit() { return W.limits[1]; }

void Name_Generated_Lkom(Lkom* l, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "LK %d (auto)", number);
  Set_Padded_Name(l->name, name, NCHW_RULE_NAME_LENGTH);
  l->number = number;
}

enum Taken { TAKEN_KEPT, TAKEN_DUPLICATE, TAKEN_LIMIT, TAKEN_STOP };

// The run is marked with why it stopped (GEN_STOPPED_*).
Taken Stop(int reason) {
  W.incomplete = reason;
  return TAKEN_STOP;
}

// Builds and keeps or drops the collective of the search's combination.
Taken Take(const Gen_Pass_Search& search, int* kept, bool leading) {
  if (leading) {
    if (++case_counter >= 1000000) {
      case_counter = 0;
      ++million_counter;
      if (Editor_Open()) Draw_Progress_Text(*kept);
      if (million_counter > 2000000000) return Stop(GEN_STOPPED_BY_COUNTER);
    }
    // Esc belongs to the editor: outside it a waiting key is not ours.
    if (Editor_Open() && hitkey() >= 0 && getkey() == 27) return Stop(GEN_STOPPED_BY_KEY);
  }
  search.Write_States();
  if (!Build_Generated_Lkom(*kept + 1, search.pass().build_pass)) return Stop(GEN_STOPPED_FOR_MEMORY);
  if (!RBTreeInsert()) return TAKEN_DUPLICATE;
  ++*kept;
  return *kept > generation_limit() ? TAKEN_LIMIT : TAKEN_KEPT;
}

void Free_Owner_Collectives();
void Open_Tree();
void Close_Tree();
void Walk_Passes(bool leading, int* kept);

// The kept collectives in the order of their passes (a stable order: the
// collectives of one pass keep theirs), numbered anew.
void Order_By_Pass(const std::vector<int>& pass_of) {
  std::vector<std::pair<int, Lkom*>> kept;
  std::size_t n = 0;
  for (Lkom* l = Generated_Lkom_Owner.lkom_head; l && n < pass_of.size(); l = l->next)
    kept.push_back({pass_of[n++], l});
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Lkom* previous = nullptr;
  int number = 0;
  for (auto& [pass, l] : kept) {
    l->prev = previous;
    if (previous) previous->next = l;
    else Generated_Lkom_Owner.lkom_head = l;
    previous = l;
    Name_Generated_Lkom(l, ++number);
  }
  if (previous) {
    previous->next = nullptr;
    Generated_Lkom_Owner.lkom_tail = previous;
  }
}

// Runs the passes one after the other. When the collectives exceed the
// generation limit, the run starts again and the passes take turns, each
// adding its next new collective, so that a capped set holds every pass's
// first collectives and not only the first passes'; the set is then put in
// pass order. The limit counts the collectives of all passes. A run that
// stops (the limit, Esc, the million counter, no memory left for a
// collective or for the search) keeps what it kept and is marked
// incomplete.
void Run_Passes(bool leading) {
  int kept = 0;
  W.incomplete = GEN_COMPLETE;
  try {
    Walk_Passes(leading, &kept);
  } catch (const std::bad_alloc&) {
    W.incomplete = GEN_STOPPED_FOR_MEMORY;
    Report_Lkom_Alloc_Failure();
  }
  N_GENERATED_LKOMS_EXIST = kept;
}

void Walk_Passes(bool leading, int* kept_out) {
  const std::vector<Gen_Pass> passes = Gen_Passes();
  int& kept = *kept_out;
  Taken end = TAKEN_KEPT;
  for (const Gen_Pass& p : passes) {
    Gen_Pass_Search search(p);
    while (search.Next()) {
      end = Take(search, &kept, leading);
      if (end == TAKEN_LIMIT || end == TAKEN_STOP) break;
    }
    if (end == TAKEN_LIMIT || end == TAKEN_STOP) break;
  }
  if (end == TAKEN_LIMIT) {
    Free_Owner_Collectives();
    Close_Tree();
    Open_Tree();
    kept = 0;
    end = TAKEN_KEPT;
    std::vector<std::unique_ptr<Gen_Pass_Search>> searches;
    for (const Gen_Pass& p : passes) searches.push_back(std::make_unique<Gen_Pass_Search>(p));
    std::vector<int> pass_of;
    for (bool any = true; any && end == TAKEN_KEPT;) {
      any = false;
      for (std::size_t i = 0; i < searches.size() && end == TAKEN_KEPT; ++i) {
        while (searches[i]) {
          if (!searches[i]->Next()) {
            searches[i].reset();
            break;
          }
          const Taken taken = Take(*searches[i], &kept, leading);
          if (taken == TAKEN_DUPLICATE) continue;
          if (taken != TAKEN_STOP) {
            pass_of.push_back(static_cast<int>(i));
            any = true;
          }
          if (taken != TAKEN_KEPT) end = taken;
          break;
        }
      }
    }
    Order_By_Pass(pass_of);
  }
  if (end == TAKEN_LIMIT) W.incomplete = GEN_STOPPED_AT_LIMIT;
}

// The DIN 18800 and the characteristic passes: no keys, no progress text.
void Generate_Without_Leading() {
  setMouseCursor(6);
  Reset_Generation_State();
  Run_Passes(false);
  setMouseCursor(0);
}

// The duplicate tree of a run; without memory for it, the linear scan.
void Open_Tree() {
  W.tree_mode = 1;
  Close_Tree();
  W.tree = static_cast<Lkom_Tree*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "tree", 1, sizeof(Lkom_Tree)));
  if (!W.tree) {
    W.tree_mode = 0;
    return;
  }
  Lkom_Tree* t = W.tree;
  t->allow_equal = 0;
  t->n_nodes = 0;
  t->compare = Compare_Lkoms;
  t->nil.left = t->nil.right = t->nil.parent = &t->nil;
  t->nil.red = 0;
  t->root.left = t->root.right = t->root.parent = &t->nil;
  t->root.red = 0;
}

void Close_Tree() {
  if (!W.tree) return;
  Destroy_Lkom_Tree(W.tree, W.tree->root.left);
  Free_Memory(__FILE__, __LINE__, "tree", W.tree);
  W.tree = nullptr;
}

void Free_Owner_Collectives() {
  for (Lkom* l = Generated_Lkom_Owner.lkom_head; l;) {
    Lkom* next = l->next;
    l->owner = &Generated_Lkom_Owner;
    Free_Lkom(l);
    l = next;
  }
  Generated_Lkom_Owner.lkom_head = Generated_Lkom_Owner.lkom_tail = nullptr;
  Generated_Lkom_Owner.n_lkom = 0;
}

}  // namespace

Lkom_Gen_Work lkom_gen_work = Start_Work();
int gen_calc_mode = 0;
int N_GENERATED_LKOMS_EXIST = 0;
Nchw Generated_Lkom_Owner = {};

// ---------------------------------------------------------------- reset

void Reset_Generation_State(void) {
  Nchw* n = nchw_list.head;
  int position = 0;
  for (Nchw* v = nchw_list.head; v; v = v->next, ++position)
    if (position == W.nchw_position) {
      n = v;
      break;
    }
  W.type = n ? n->type : nullptr;
  gen_calc_mode = W.type ? W.type->calc_mode : 0;
  if (owner_first_reset) {
    owner_first_reset = false;
    std::memset(&Generated_Lkom_Owner, 0, sizeof Generated_Lkom_Owner);
    Set_Padded_Name(Generated_Lkom_Owner.name, "<automatisch generiert>", NCHW_NAME_LENGTH);
    Generated_Lkom_Owner.number = 0;
    Generated_Lkom_Owner.flags = 1;
  } else {
    Free_Owner_Collectives();
  }
  Generated_Lkom_Owner.type = W.type;
}

void Reset_Lkom_Generator(void) {
  Free_Owner_Collectives();
  Free_Grouping_Lists();
  for (Gen_Factor_Entry* a : {W.load_case_factors, W.action_factors, W.imperfection_factors})
    if (a) Free_Memory(__FILE__, __LINE__, "factors", a);
  if (W.tree) {
    Destroy_Lkom_Tree(W.tree, W.tree->root.left);
    Free_Memory(__FILE__, __LINE__, "tree", W.tree);
  }
  W = Start_Work();
  owner_first_reset = true;
  std::memset(&Generated_Lkom_Owner, 0, sizeof Generated_Lkom_Owner);
  N_GENERATED_LKOMS_EXIST = 0;
  gen_calc_mode = 0;
}

// ---------------------------------------------------------------- limits

void Set_Lkom_Count_Limits(int first, int generation, int second, int third) {
  // A limit below one collective would end every run at its first: such a
  // generation limit is refused, the current one stays.
  if (generation >= 1) W.limits[1] = generation;
  generation = W.limits[1];
  W.limits[2] = second < generation ? second : generation;
  W.limits[3] = third < W.limits[2] ? third : W.limits[2];
  W.limits[0] = first > 0 ? (first > W.limits[3] ? first : W.limits[3]) : first;
}

void Get_Lkom_Count_Limits(int* first, int* generation, int* second, int* third) {
  int* out[4] = {first, generation, second, third};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = W.limits[i];
}

void Set_Gen_Progress_Position(int x, int y) {
  W.progress_x = x;
  W.progress_y = y;
}

// ---------------------------------------------------------------- states

int Step_Load_Case_States(int first) {
  if (first) {
    W.n_groups_in_use = n_alt_groups < GEN_MAX_ALT_GROUPS ? n_alt_groups : GEN_MAX_ALT_GROUPS;
    if (W.n_groups_in_use < 0) W.n_groups_in_use = 0;
    for (int k = 0; k < imperfection_work_list.count; ++k) {
      imperfection_work_list.entries[k].cur_state = 1;
      imperfection_work_list.entries[k].sign = 1;
    }
    Set_Up_Groups();
    return 1;
  }
  // The favourable / unfavourable digits of the load cases.
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (lc.cur_state != 1) continue;
    lc.cur_state = 2;
    for (int j = 0; j < i; ++j)
      if (load_case_work_list.entries[j].cur_state == 2) load_case_work_list.entries[j].cur_state = 1;
    return 1;
  }
  // The active members of the alternative groups.
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].cur_state != 0) load_case_work_list.entries[i].cur_state = 1;
  for (int g = 1; g <= W.n_groups_in_use; ++g) {
    int members = W.group_members[g];
    if (members == 0) continue;
    if (W.group_position[g] < members) {
      Set_Member(g, W.group_position[g], false);
      Set_Member(g, W.group_position[g] + 1, true);
      ++W.group_position[g];
      Negation_Pass();
      return 1;
    }
    for (int p = 1; p <= members; ++p) Set_Member(g, p, p == 1);
    W.group_position[g] = 1;
  }
  Negation_Pass();
  if (gen_calc_mode != 2) return 0;
  // The signs of the applied imperfections, then whether each is applied.
  Imperfection_Work_Entry* imps = imperfection_work_list.entries;
  const int n_imps = imperfection_work_list.count;
  if (W.imperfections_plus_minus) {
    for (int k = 0; k < n_imps; ++k) {
      if (imps[k].cur_state != 2 || imps[k].sign != 1) continue;
      imps[k].sign = -1;
      for (int j = 0; j < k; ++j)
        if (imps[j].cur_state == 2) imps[j].sign = 1;
      Set_Up_Groups();
      return 1;
    }
    for (int k = 0; k < n_imps; ++k) imps[k].sign = 1;
  }
  for (int k = 0; k < n_imps; ++k) {
    if (imps[k].cur_state != 1) continue;
    imps[k].cur_state = 2;
    imps[k].sign = 1;
    for (int j = 0; j < k; ++j) imps[j].cur_state = 1;
    Set_Up_Groups();
    return 1;
  }
  return 0;
}

int Check_Grouping_Consistency(void) {
  for (int g = 1; g <= GEN_GROUPINGS; ++g) {
    int value = 0;
    for (int i = 0; i < load_case_work_list.count; ++i) {
      const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
      if (lc.grouping != g || lc.cur_state <= 0) continue;
      if (value == 0) value = lc.cur_state;
      else if (lc.cur_state != value) return 0;
    }
    if (gen_calc_mode != 2) continue;
    for (int k = 0; k < imperfection_work_list.count; ++k) {
      const Imperfection_Work_Entry& imp = imperfection_work_list.entries[k];
      if (imp.grouping != g) continue;
      if (value == 0) value = imp.cur_state;
      else if (imp.cur_state != value) return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------- building

const Gen_Factor_Entry* Load_Case_Factor_Entry(int index) {
  if (index < 0 || index >= W.n_load_case_factors || index >= load_case_work_list.count) return nullptr;
  if (W.basis != 1) return &W.load_case_factors[index];
  const Einw_Work_Entry* a = load_case_work_list.entries[index].action;
  if (a && a->index >= 0 && a->index < W.n_action_factors) return &W.action_factors[a->index];
  return nullptr;
}

void Get_Gen_Factor(int index, double* psi_dom, double* psi_sub, double* gamma_sup,
                    double* gamma_inf) {
  double value[4] = {0, 0, 0, 0};
  const Gen_Factor_Entry* e = Load_Case_Factor_Entry(index);
  if (e && e->defined) {
    value[0] = e->psi_dom;
    value[1] = e->psi_sub;
    value[2] = e->gamma_sup;
    value[3] = e->gamma_inf;
  }
  double* out[4] = {psi_dom, psi_sub, gamma_sup, gamma_inf};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = value[i];
}

Gen_Row Gen_Row_Of(int index, int state, int pass) {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
  Get_Gen_Factor(index, &psi_dom, &psi_sub, &gamma_sup, &gamma_inf);
  Gen_Row r;
  r.gamma = state == 2 ? gamma_sup : gamma_inf;
  switch (W.rule_code) {
    case 2:
      r.psi = pass == 1 ? psi_dom : psi_sub;
      break;
    case 3:
      r.psi = 1;
      break;
    default: {
      const Einw_Work_Entry* a = load_case_work_list.entries[index].action;
      r.psi = a && a->index == pass ? psi_dom : psi_sub;
      break;
    }
  }
  r.factor = W.rule_code == 3 ? r.gamma : r.psi * r.gamma;
  return r;
}

Lkom* Build_Generated_Lkom(int number, int pass) {
  Lkom* l = Append_Lkom(&Generated_Lkom_Owner);
  if (!l) return nullptr;
  l->owner = &Generated_Lkom_Owner;
  ++Generated_Lkom_Owner.n_lkom;
  Name_Generated_Lkom(l, number);
  const Nchw_Type* t = W.type;
  l->rule = W.rule_code >= 0 && W.rule_code <= 5 ? 1 << W.rule_code : 0;
  l->std_rule = t ? t->std_rule : 0;
  l->leading = pass;
  l->std_leading = 0;
  l->limit_state = W.limit_state == 0 ? NCHW_ULTIMATE : NCHW_SERVICEABILITY;
  l->std_limit_state = t ? t->std_limit_state : 0;
  l->comb_type = W.combination_type >= 0 && W.combination_type <= 2 ? 1 << W.combination_type : 0;
  l->std_comb_type = t ? t->std_comb_type : 0;
  l->variant = W.combination_type;
  l->std_variant = 0;

  // Only load cases that act give rows: one below an inactive alternative
  // (negative state) is no more there than an inactive member itself.
  int upper = 0;
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].cur_state > 0) ++upper;
  if (gen_calc_mode == 2)
    for (int k = 0; k < imperfection_work_list.count; ++k)
      if (imperfection_work_list.entries[k].cur_state == 2) ++upper;
  if (upper == 0) return l;
  auto* rows = static_cast<Lkom_Row*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", static_cast<std::size_t>(upper), sizeof(Lkom_Row)));
  if (!rows) {
    // A collective without its rows would be a wrong collective.
    Free_Lkom(l);
    Report_Lkom_Alloc_Failure();
    return nullptr;
  }
  int n = 0;
  for (int i = 0; i < load_case_work_list.count; ++i) {
    const Load_Case_Work_Entry& lc = load_case_work_list.entries[i];
    if (lc.cur_state <= 0) continue;
    const Gen_Row row = Gen_Row_Of(i, lc.cur_state, pass);
    Lkom_Row& r = rows[n];
    r.number = lc.number;
    r.unfavourable = lc.cur_state == 2 ? 1 : 0;
    r.psi = row.psi;
    r.gamma = row.gamma;
    r.factor = row.factor;
    if (r.factor != 0) ++n;
  }
  if (gen_calc_mode == 2) {
    for (int k = 0; k < imperfection_work_list.count; ++k) {
      const Imperfection_Work_Entry& imp = imperfection_work_list.entries[k];
      if (imp.cur_state != 2 || k >= W.n_imperfection_factors || !W.imperfection_factors[k].defined)
        continue;
      Lkom_Row& r = rows[n++];
      r.number = -imp.number;
      r.unfavourable = 1;
      r.psi = 1;
      r.gamma = r.factor = imp.sign * W.imperfection_factors[k].gamma_sup;
    }
  }
  if (n == 0) {
    Free_Memory(__FILE__, __LINE__, "rows", rows);
    return l;
  }
  if (n < upper) {
    void* shrunk = Reallocate_Memory(__FILE__, __LINE__, "rows", rows,
                                     static_cast<std::size_t>(n) * sizeof(Lkom_Row));
    if (shrunk) rows = static_cast<Lkom_Row*>(shrunk);
  }
  l->rows = rows;
  l->n_rows = n;
  return l;
}

// ---------------------------------------------------------------- runs

void Generate_Lkoms_Leading(void) {
  setMouseCursor(6);
  Reset_Generation_State();
  pxFlsh();
  case_counter = 0;
  million_counter = 0;
  W.incomplete = GEN_COMPLETE;
  N_GENERATED_LKOMS_EXIST = 0;
  if (einw_work_list.count > 0) Run_Passes(true);
  Erase_Progress_Text();
  setMouseCursor(0);
}

void Do_Generate_Lkoms(void) {
  ++W.runs;
  Open_Tree();
  const int saved_also_without = W.also_without_imperfection;
  if (imperfection_work_list.count == 0) W.also_without_imperfection = 1;
  W.progress_bar = -1;
  if (Editor_Open()) {
    if (W.progress_x > 0) W.progress_bar = Open_Progress_Bar(W.progress_x, W.progress_y, 477, 0);
    else W.progress_bar = Open_Progress_Bar(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1);
  }
  if (W.rule_code == 2 || W.rule_code == 3) Generate_Without_Leading();
  else Generate_Lkoms_Leading();
  for (int a = 0; a < einw_work_list.count; ++a) einw_work_list.entries[a].selected = 1;
  W.also_without_imperfection = saved_also_without;
  if (W.progress_bar >= 0) Close_Progress_Bar(W.progress_bar);
  W.progress_bar = -1;
  if (W.tree && W.tree->n_nodes != N_GENERATED_LKOMS_EXIST)
    std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]\n",
                W.tree->n_nodes, N_GENERATED_LKOMS_EXIST);
  Close_Tree();
}

void Regenerate_Lkoms_Keep_Selection(void) {
  // Every action's flag, also beyond the 128th: the rule stored afterwards
  // takes them over.
  std::vector<int> saved(static_cast<std::size_t>(std::max(einw_work_list.count, 0)));
  for (std::size_t a = 0; a < saved.size(); ++a) saved[a] = einw_work_list.entries[a].selected;
  Do_Generate_Lkoms();
  for (std::size_t a = 0; a < saved.size() && static_cast<int>(a) < einw_work_list.count; ++a)
    einw_work_list.entries[a].selected = saved[a];
}

const char* Incomplete_Generation_Text(void) {
  static char text[160];
  const char* why = "endete an der Höchstzahl";
  int count = W.limits[1];
  if (W.incomplete != GEN_STOPPED_AT_LIMIT) {
    count = N_GENERATED_LKOMS_EXIST;
    why = W.incomplete == GEN_STOPPED_BY_KEY       ? "wurde mit [Esc] abgebrochen"
          : W.incomplete == GEN_STOPPED_BY_COUNTER ? "endete nach 2000000000 Millionen untersuchten Fällen"
                                                   : "endete, da kein Speicher mehr frei war";
  }
  std::snprintf(text, sizeof text, "über %d Lastkollektive: die Generierung %s, die Menge ist unvollständig",
                count, why);
  return text;
}
