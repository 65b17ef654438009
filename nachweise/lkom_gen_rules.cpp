// Load-collective generation rules and their factor entries.
#include "nachweise/lkom_gen_rules.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "actions/einw_model.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_factor_selection.h"
#include "nachweise/nchw_model.h"
#include "nachweise/nchw_scan.h"
#include "nachweise/nchw_work_lists.h"

namespace {

// Moves a generation rule between its stored form and the shared working state behind W. Loading
// resets the work lists to defaults, lays the stored states and groupings over them and rebuilds
// the window lists. The factor entries are then made and filled, either from stored rows or by a
// fresh standard selection. Storing goes the other way and writes one entry per action, load case
// and imperfection. The order load, make entries, apply rows matters, because each step reads what
// the one before left in W.
Lkom_Gen_Work& W = lkom_gen_work;

// A damaged count of a factor table: more rows than any structure has.
constexpr int MAX_FACTOR_ROWS = 100000;

// Null is accepted, so the callers can release optional tables without testing them first.
void Release(void* block) {
  if (block) Free_Memory(__FILE__, __LINE__, "block", block);
}

// ---------------------------------------------------------------- item lists

void Empty(Gen_Item_List& list) {
  // The first slot gets the end mark too, so a reader that walks to GEN_ITEM_END finds nothing,
  // just as one that goes by count does. A list without capacity has no slot to mark.
  list.count = 0;
  if (list.capacity > 0) list.items[0].kind = GEN_ITEM_END;
}

// A full list drops the item without a message. The capacity is the number of load cases plus
// imperfections, which is enough as long as an item enters a list once. The end mark moves along
// behind the last item but is left out when the last slot is taken, so count is the limit to rely
// on.
void Append(Gen_Item_List& list, int kind, void* item) {
  if (list.count >= list.capacity) return;
  list.items[list.count].kind = kind;
  list.items[list.count].item = item;
  ++list.count;
  if (list.count < list.capacity) list.items[list.count].kind = GEN_ITEM_END;
}

// A capacity of 0 is a success with an empty list and a null pointer; only a failed allocation
// gives false. In both cases count and capacity are 0, so Empty and Append remain harmless on the
// list.
bool Make_List(Gen_Item_List& list, int capacity) {
  list.items = nullptr;
  list.count = list.capacity = 0;
  if (capacity <= 0) return true;
  list.items = static_cast<Gen_Item_Ref*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "items", static_cast<std::size_t>(capacity), sizeof(Gen_Item_Ref)));
  if (!list.items) return false;
  list.capacity = capacity;
  return true;
}

void Free_List(Gen_Item_List& list) {
  Release(list.items);
  list.items = nullptr;
  list.count = list.capacity = 0;
}

// Visits the member lists, the ungrouped list and the three windows, so that allocating, emptying
// and freeing cannot miss one of them.
template <typename F>
void For_Each_List(F f) {
  for (Gen_Item_List& l : W.member_lists) f(l);
  f(W.ungrouped);
  for (Gen_Item_List& l : W.windows) f(l);
}

int Members(int g) { return W.member_lists[g].count; }

// The state of a window entry, or of the item it refers to.
void Set_Item_State(const Gen_Item_Ref& ref, int state) {
  switch (ref.kind) {
    // Only the grouping itself gets the state here; its members follow at the end of
    // Rebuild_State_Lists.
    case GEN_ITEM_GROUPING: ref.grouping->state = state; break;
    case GEN_ITEM_LOAD_CASE: ref.load_case->gen_state = state; break;
    case GEN_ITEM_IMPERFECTION: ref.imperfection->gen_state = state; break;
    default: break;
  }
}

int Item_State(const Gen_Item_Ref& ref) {
  switch (ref.kind) {
    case GEN_ITEM_GROUPING: return ref.grouping->state;
    case GEN_ITEM_LOAD_CASE: return ref.load_case->gen_state;
    case GEN_ITEM_IMPERFECTION: return ref.imperfection->gen_state;
    default: return 0;
  }
}

// States 1, 2 and 3 go to windows[0], windows[1] and windows[2]. An item in any other state, such
// as 0, appears in no window, and Rebuild_State_Lists then leaves its state as it is.
void Into_Window(int kind, void* item, int state) {
  if (state >= 1 && state <= 3) Append(W.windows[state - 1], kind, item);
}

// The groupings with members, then the ungrouped items, into the windows
// of their states.
void Fill_Windows() {
  for (int g = 0; g < GEN_GROUPINGS; ++g)
    if (Members(g) > 0) Into_Window(GEN_ITEM_GROUPING, &W.groupings[g], W.groupings[g].state);
  // Members of a grouping are not listed singly: the grouping stands in the window for them.
  for (int i = 0; i < W.ungrouped.count; ++i) {
    const Gen_Item_Ref& ref = W.ungrouped.items[i];
    Into_Window(ref.kind, ref.item, Item_State(ref));
  }
}

// ---------------------------------------------------------------- factors

Gen_Factor_Entry* Make_Entries(int count) {
  if (count <= 0) return nullptr;
  return static_cast<Gen_Factor_Entry*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "factors", static_cast<std::size_t>(count), sizeof(Gen_Factor_Entry)));
}

void Fill_Entry(Gen_Factor_Entry& e, int number, const char* label) {
  // Clearing the whole entry also sets defined to 0, so an entry counts as having no factors until
  // a row or the standard selection fills it.
  std::memset(&e, 0, sizeof e);
  e.number = number;
  std::snprintf(e.label, sizeof e.label, "%s", Trim_Blanks(label));
}

// Number and label stay, because the number is the key by which Take_Row finds the row again.
void Clear_Factors(Gen_Factor_Entry& e) {
  e.defined = 0;
  e.psi_dom = e.psi_sub = e.gamma_sup = e.gamma_inf = 0;
}

// The old factors are cleared first, so an object without a row in the table ends up undefined and
// does not keep values from an earlier rule. If a number occurs twice in the table, the first row
// counts.
void Take_Row(Gen_Factor_Entry& e, const Factor_Row* rows, int count) {
  Clear_Factors(e);
  for (int i = 0; rows && i < count; ++i)
    if (rows[i].number == e.number) {
      e.defined = rows[i].defined;
      e.psi_dom = rows[i].psi_dom;
      e.psi_sub = rows[i].psi_sub;
      e.gamma_sup = rows[i].gamma_sup;
      e.gamma_inf = rows[i].gamma_inf;
      return;
    }
}

// Pointers and counts are reset together, so the function can be called again on the same rule, as
// Read_Lkom_Gen_Rule_Factors does when it fails.
void Free_Rule_Tables(Lkom_Gen_Rule* rule) {
  Release(rule->load_case_rows);
  Release(rule->action_rows);
  Release(rule->imperfection_rows);
  rule->load_case_rows = rule->action_rows = rule->imperfection_rows = nullptr;
  rule->n_load_case_rows = rule->n_action_rows = rule->n_imperfection_rows = 0;
}

// A table of factor rows from entries; false when no memory was left.
bool Copy_Table(const Gen_Factor_Entry* entries, int count, Factor_Row** rows, int* n) {
  *rows = nullptr;
  *n = 0;
  // Having nothing to copy is no failure: the rule then holds a null table with count 0.
  if (count <= 0 || !entries) return true;
  auto* table = static_cast<Factor_Row*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "factor_rows", static_cast<std::size_t>(count), sizeof(Factor_Row)));
  if (!table) return false;
  for (int i = 0; i < count; ++i) {
    table[i].number = entries[i].number;
    table[i].defined = entries[i].defined;
    table[i].psi_dom = entries[i].psi_dom;
    table[i].psi_sub = entries[i].psi_sub;
    table[i].gamma_sup = entries[i].gamma_sup;
    table[i].gamma_inf = entries[i].gamma_inf;
  }
  *rows = table;
  *n = count;
  return true;
}

// Finds the verification by its place in the list, counted from 0. A position that no longer
// exists falls back to the first one; the result is null only when the list is empty.
Nchw* Current_Nchw() {
  int position = 0;
  for (Nchw* n = nchw_list.head; n; n = n->next, ++position)
    if (position == W.nchw_position) return n;
  return nchw_list.head;
}

// The first grouping (1..9) whose member list holds the load case; else 0.
int Grouping_Of(const Load_Case_Work_Entry* lc) {
  for (int g = 0; g < GEN_GROUPINGS; ++g)
    for (int i = 0; i < W.member_lists[g].count; ++i)
      if (W.member_lists[g].items[i].kind == GEN_ITEM_LOAD_CASE && W.member_lists[g].items[i].load_case == lc)
        return g + 1;
  return 0;
}

void Free_Unlinked_Rule(Nchw* nchw, Lkom_Gen_Rule* rule, bool counted) {
  // Free_Lkom_Gen_Rule counts the rule out of its verification.
  if (!counted && rule->owner) ++rule->owner->n_gen_rules;
  (void)nchw;
  Free_Lkom_Gen_Rule(rule);
}

}  // namespace

int May_Lead_By_Default(const Einw_Work_Entry* action) {
  return action && (action->type == EINW_VARIABLE || action->type == EINW_LIQUID_OR_MACHINE ||
                    action->type == EINW_RESTRAINT)
             ? 1
             : 0;
}

// Rebuild_Standard_Gen_Factors uses this to keep special and earthquake actions out of the
// selection for these types. Without a type nothing is excluded.
bool Situation_Excluded_Type(const Nchw_Type* t) {
  if (!t) return false;
  int id = t->id;
  return id == 71 || id == 72 || id == 81 || id == 82 || id == 124;
}

// ---------------------------------------------------------------- defaults

void Set_Gen_Defaults(int a, int b, int c, int d, int e) {
  // The order of the five is fixed by Create_Standard_Lkom_Gen_Rule: also_without_imperfection,
  // several_imperfections, imperfections_plus_minus, leading_unfavourable, main_combinations.
  W.gen_defaults[0] = a;
  W.gen_defaults[1] = b;
  W.gen_defaults[2] = c;
  W.gen_defaults[3] = d;
  W.gen_defaults[4] = e;
}

void Get_Gen_Defaults(int* a, int* b, int* c, int* d, int* e) {
  // A caller may pass null for a value it does not want.
  int* out[5] = {a, b, c, d, e};
  for (int i = 0; i < 5; ++i)
    if (out[i]) *out[i] = W.gen_defaults[i];
}

// ---------------------------------------------------------------- lists

void Free_Grouping_Lists(void) {
  For_Each_List([](Gen_Item_List& l) { Free_List(l); });
}

// The lists hold pointers into the entries of the work lists, so they must be made anew whenever
// those arrays are replaced. Afterwards each item is ungrouped, in state 3 and in the window for
// both.
void Alloc_Grouping_Lists(void) {
  Free_Grouping_Lists();
  // One capacity serves each list, since in the extreme a single grouping or window may hold every
  // load case and imperfection.
  const int capacity = load_case_work_list.count + imperfection_work_list.count;
  bool made = true;
  // Make_List stands before the && so that it runs for each list even after an earlier one failed;
  // the other way round the remaining lists would be skipped.
  For_Each_List([&](Gen_Item_List& l) { made = Make_List(l, capacity) && made; });
  if (!made) {
    // Without its lists the dialog shows nothing; the generator does not
    // need them.
    Free_Grouping_Lists();
    Report_Lkom_Alloc_Failure();
  }
  // After a failure the lists have capacity 0, so this and the appends below do nothing, while the
  // states and groupings are still set.
  For_Each_List([](Gen_Item_List& l) { Empty(l); });
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry* lc = &load_case_work_list.entries[i];
    lc->gen_state = 3;
    Append(W.ungrouped, GEN_ITEM_LOAD_CASE, lc);
    Append(W.windows[GEN_WINDOW_BOTH], GEN_ITEM_LOAD_CASE, lc);
  }
  for (int k = 0; k < imperfection_work_list.count; ++k) {
    Imperfection_Work_Entry* imp = &imperfection_work_list.entries[k];
    imp->gen_state = 3;
    Append(W.ungrouped, GEN_ITEM_IMPERFECTION, imp);
    Append(W.windows[GEN_WINDOW_BOTH], GEN_ITEM_IMPERFECTION, imp);
  }
  for (int g = 0; g < GEN_GROUPINGS; ++g) {
    W.groupings[g].index = g;
    W.groupings[g].state = 3;
    std::snprintf(W.groupings[g].label, sizeof W.groupings[g].label, "Gruppierung %d", g + 1);
  }
}

// The windows are the source here: an entry that now stands in window w gets state w + 1, so one
// moved into windows[0] gets state 1. The states must be read off before a window is emptied, and
// the windows are refilled only after the last of them has been read.
void Rebuild_State_Lists(void) {
  for (int w = 0; w < 3; ++w) {
    for (int i = 0; i < W.windows[w].count; ++i) Set_Item_State(W.windows[w].items[i], w + 1);
    Empty(W.windows[w]);
  }
  Fill_Windows();
  // Members stand in no window themselves, so they take the state their grouping has just
  // received.
  for (int g = 0; g < GEN_GROUPINGS; ++g)
    for (int i = 0; i < W.member_lists[g].count; ++i)
      Set_Item_State(W.member_lists[g].items[i], W.groupings[g].state);
}

// ---------------------------------------------------------------- loading

namespace {

// The objects of a work list by their number, in list order. A rule stores
// one entry per object in that order, so the k-th entry of a number belongs
// to the k-th object of that number: where a damaged structure holds a
// number twice, each object keeps its own state through a save. Entries
// beyond the objects of their number go to the last of them.
template <typename Entry>
class Objects_By_Number {
 public:
  // The pointers refer to the caller's array, which must not be replaced while this object is in
  // use.
  Objects_By_Number(Entry* entries, int count) {
    for (int i = 0; i < count; ++i) places_[entries[i].number].objects.push_back(&entries[i]);
  }
  Entry* Next(int number) {
    auto found = places_.find(number);
    if (found == places_.end()) return nullptr;
    Places& p = found->second;
    // With two objects numbered 7 and three entries for 7, the entries go to the first, the second
    // and again the second object. A number gets its place only together with an object, so size()
    // - 1 cannot run below 0.
    Entry* object = p.objects[p.used < p.objects.size() ? p.used : p.objects.size() - 1];
    ++p.used;
    return object;
  }

 private:
  struct Places {
    std::vector<Entry*> objects;
    std::size_t used = 0;
  };
  std::unordered_map<int, Places> places_;
};

}  // namespace

void Load_Lkom_Gen_Rule(Lkom_Gen_Rule* rule) {
  Alloc_Grouping_Lists();
  // Defaults come first, so an object the rule has no entry for, such as a load case added since
  // it was stored, takes part with state 3 and no grouping, and an action leads by its type.
  for (int a = 0; a < einw_work_list.count; ++a)
    einw_work_list.entries[a].selected = May_Lead_By_Default(&einw_work_list.entries[a]);
  for (int i = 0; i < load_case_work_list.count; ++i) {
    load_case_work_list.entries[i].gen_state = 3;
    load_case_work_list.entries[i].grouping = 0;
  }
  for (int k = 0; k < imperfection_work_list.count; ++k) {
    imperfection_work_list.entries[k].gen_state = 3;
    imperfection_work_list.entries[k].grouping = 0;
  }
  // Without a rule the defaults stand, and the settings in W such as the rule code keep their
  // values.
  if (!rule) return;
  Objects_By_Number<Einw_Work_Entry> actions(einw_work_list.entries, einw_work_list.count);
  Objects_By_Number<Load_Case_Work_Entry> load_cases(load_case_work_list.entries, load_case_work_list.count);
  Objects_By_Number<Imperfection_Work_Entry> imperfections(imperfection_work_list.entries,
                                                           imperfection_work_list.count);
  // The kinds 1, 2 and 3 are those Make_Rule_Entries writes for actions, load cases and
  // imperfections; other kinds and numbers without an object are passed over.
  for (int i = 0; rule->entries && i < rule->n_entries; ++i) {
    const Lkom_Gen_Entry& e = rule->entries[i];
    switch (e.kind) {
      case 1:
        if (Einw_Work_Entry* a = actions.Next(e.number)) a->selected = e.state;
        break;
      case 2:
        if (Load_Case_Work_Entry* lc = load_cases.Next(e.number)) {
          lc->gen_state = e.state;
          lc->grouping = e.grouping;
        }
        break;
      case 3:
        if (Imperfection_Work_Entry* imp = imperfections.Next(e.number)) {
          imp->gen_state = e.state;
          imp->grouping = e.grouping;
        }
        break;
      default:
        break;
    }
  }
  // Alloc_Grouping_Lists put each item into these two lists. They are emptied so that the items
  // can be sorted by their stored grouping and state without appearing twice.
  Empty(W.ungrouped);
  Empty(W.windows[GEN_WINDOW_BOTH]);
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry* lc = &load_case_work_list.entries[i];
    // A grouping number outside 1..9 (a damaged file) counts as none.
    if (lc->grouping < 1 || lc->grouping > GEN_GROUPINGS) {
      lc->grouping = 0;
      Append(W.ungrouped, GEN_ITEM_LOAD_CASE, lc);
    } else {
      // A rule stores no state for the grouping itself, so it is taken from the members; the one
      // appended last decides, and imperfections come after load cases.
      W.groupings[lc->grouping - 1].state = lc->gen_state;
      Append(W.member_lists[lc->grouping - 1], GEN_ITEM_LOAD_CASE, lc);
    }
  }
  for (int k = 0; k < imperfection_work_list.count; ++k) {
    Imperfection_Work_Entry* imp = &imperfection_work_list.entries[k];
    if (imp->grouping < 1 || imp->grouping > GEN_GROUPINGS) {
      imp->grouping = 0;
      Append(W.ungrouped, GEN_ITEM_IMPERFECTION, imp);
    } else {
      W.groupings[imp->grouping - 1].state = imp->gen_state;
      Append(W.member_lists[imp->grouping - 1], GEN_ITEM_IMPERFECTION, imp);
    }
  }
  // This has to wait until the member lists and grouping states are complete, because only
  // groupings with members are shown.
  Fill_Windows();
  W.nchw_position = Nchw_List_Position(rule->owner);
  W.rule_code = rule->rule_code;
  W.limit_state = rule->limit_state;
  W.combination_type = rule->combination_type;
  W.also_without_imperfection = rule->also_without_imperfection;
  W.several_imperfections = rule->several_imperfections;
  W.imperfections_plus_minus = rule->imperfections_plus_minus;
  W.leading_unfavourable = rule->leading_unfavourable;
  W.main_combinations = rule->main_combinations;
}

// Loading sets the rule code, limit state and verification position that the standard factors
// depend on. The entries must exist, with the flags for special and earthquake actions, before the
// rule's rows are applied to them.
void Run_Stored_Lkom_Gen_Rule(Lkom_Gen_Rule* rule) {
  Load_Lkom_Gen_Rule(rule);
  Init_Gen_Factor_Entries();
  Apply_Rule_Factor_Rows(rule);
  Regenerate_Lkoms_Keep_Selection();
}

// ---------------------------------------------------------------- factor entries

void Init_Gen_Factor_Entries(void) {
  Release(W.load_case_factors);
  Release(W.action_factors);
  Release(W.imperfection_factors);
  // Each table runs parallel to its work list: entry i belongs to object i. After a change to a
  // work list the tables must be made again, or the indices no longer match.
  W.load_case_factors = Make_Entries(load_case_work_list.count);
  W.action_factors = Make_Entries(einw_work_list.count);
  W.imperfection_factors = Make_Entries(imperfection_work_list.count);
  // A table that could not be made gets count 0, so the loops over it do nothing.
  W.n_load_case_factors = W.load_case_factors ? load_case_work_list.count : 0;
  W.n_action_factors = W.action_factors ? einw_work_list.count : 0;
  W.n_imperfection_factors = W.imperfection_factors ? imperfection_work_list.count : 0;
  // A null table is a failure only if its work list has objects.
  if ((load_case_work_list.count > 0 && !W.load_case_factors) ||
      (einw_work_list.count > 0 && !W.action_factors) ||
      (imperfection_work_list.count > 0 && !W.imperfection_factors))
    Report_Lkom_Alloc_Failure();
  for (int i = 0; i < W.n_load_case_factors; ++i)
    Fill_Entry(W.load_case_factors[i], load_case_work_list.entries[i].number,
               load_case_work_list.entries[i].label);
  for (int i = 0; i < W.n_action_factors; ++i)
    Fill_Entry(W.action_factors[i], einw_work_list.entries[i].number, einw_work_list.entries[i].label);
  for (int i = 0; i < W.n_imperfection_factors; ++i)
    Fill_Entry(W.imperfection_factors[i], imperfection_work_list.entries[i].number,
               imperfection_work_list.entries[i].label);
  W.has_special_action = W.has_earthquake_action = 0;
  for (int a = 0; a < einw_work_list.count; ++a) {
    if (einw_work_list.entries[a].type == EINW_SPECIAL) W.has_special_action = 1;
    if (einw_work_list.entries[a].type == EINW_EARTHQUAKE) W.has_earthquake_action = 1;
  }
}

// The stored basis has two meanings. In factor mode 1 it is the design situation and the factors
// are selected afresh; otherwise it tells whether the factors of the action or of the load case
// apply, and the stored rows are taken over by number.
void Apply_Rule_Factor_Rows(Lkom_Gen_Rule* rule) {
  if (!rule) return;
  W.factor_mode = rule->factor_mode;
  if (W.factor_mode == 1) {
    W.design_situation = rule->basis;
    W.basis = 1;
    // The action may have been deleted since the rule was stored. Situation 1 without a special
    // action, or 2 without an earthquake action, falls back to 0.
    if ((W.design_situation == 1 && !W.has_special_action) ||
        (W.design_situation == 2 && !W.has_earthquake_action))
      W.design_situation = 0;
    Rebuild_Standard_Gen_Factors();
    return;
  }
  W.basis = rule->basis;
  W.design_situation = 0;
  for (int i = 0; i < W.n_load_case_factors; ++i)
    Take_Row(W.load_case_factors[i], rule->load_case_rows, rule->n_load_case_rows);
  for (int i = 0; i < W.n_action_factors; ++i)
    Take_Row(W.action_factors[i], rule->action_rows, rule->n_action_rows);
  for (int i = 0; i < W.n_imperfection_factors; ++i)
    Take_Row(W.imperfection_factors[i], rule->imperfection_rows, rule->n_imperfection_rows);
}

void Rebuild_Standard_Gen_Factors(void) {
  Nchw* nchw = Current_Nchw();
  // Without a verification the factor entries stay as they are.
  if (!nchw) return;
  const Nchw_Type* type = nchw->type;
  // The selection takes bits where W holds indices: rule code 3 becomes 8 and combination type 2
  // becomes 4. An index out of range gives 0, no bit at all.
  const int rule_bit = W.rule_code >= 0 && W.rule_code <= 5 ? 1 << W.rule_code : 0;
  const int limit_bit = W.limit_state == 0 ? NCHW_ULTIMATE : NCHW_SERVICEABILITY;
  const int comb_bit = W.combination_type >= 0 && W.combination_type <= 2 ? 1 << W.combination_type : 0;
  // The scale acts on the gamma factors only, not on psi. A gamma of 1.35 with a scale of 1.1 is
  // entered as 1.485.
  const double multiplier = W.rule_code == 3 && type ? type->scale : 1.0;
  const bool excluded = Situation_Excluded_Type(type);

  // The selected flags normally say which actions may lead. They are borrowed here to mark the
  // actions of the design situation and are put back further down, so nothing may return in
  // between.
  std::vector<int> saved(static_cast<std::size_t>(einw_work_list.count));
  for (int a = 0; a < einw_work_list.count; ++a) {
    Einw_Work_Entry& e = einw_work_list.entries[a];
    saved[static_cast<std::size_t>(a)] = e.selected;
    switch (W.design_situation) {
      case 1:
        e.selected = e.type <= 98 || (e.type == EINW_SPECIAL && !excluded) ? 1 : 0;
        break;
      case 2:
        e.selected = e.type <= 98 || (e.type == EINW_EARTHQUAKE && !excluded) ? 1 : 0;
        break;
      default:
        e.selected = e.type < EINW_SPECIAL ? 1 : 0;
        break;
    }
  }
  int count = 0;
  // The switch is global and has to be set back right after the call, or later selections would
  // stay silent too.
  factor_messages_off = 1;
  Factor_Row* rows =
      Select_Factor_Rows(nchw, &count, rule_bit, 0, limit_bit, comb_bit, W.combination_type);
  factor_messages_off = 0;
  // With no rows the loops below are skipped, and the action entries are left cleared and
  // undefined.
  if (!rows) count = 0;
  // This has to happen before the flags are restored, since it tests whether the action was part
  // of the selection. As the rule code is 0 here, the multiplier is 1 and the 1.5 arrives
  // unchanged.
  if (W.rule_code == 0 && W.limit_state == 0 && W.design_situation == 0 && type &&
      type->calc_mode == 2) {
    // Restraint under nonlinear analysis by DIN 1055-100.
    for (int i = 0; i < count; ++i) {
      const Einw_Work_Entry* a = Find_Einw_Work_Entry(rows[i].number);
      if (a && a->selected && a->type == EINW_RESTRAINT) rows[i].gamma_sup = 1.5;
    }
  }
  for (int a = 0; a < einw_work_list.count; ++a) {
    Einw_Work_Entry& e = einw_work_list.entries[a];
    // Restored before the bounds test below, so that an action without a factor entry gets its
    // flag back as well.
    e.selected = saved[static_cast<std::size_t>(a)];
    if (a >= W.n_action_factors) continue;
    Gen_Factor_Entry& f = W.action_factors[a];
    Clear_Factors(f);
    for (int i = 0; i < count; ++i)
      if (rows[i].number == e.number) {
        f.defined = 1;
        f.psi_dom = rows[i].psi_dom;
        f.psi_sub = rows[i].psi_sub;
        f.gamma_sup = rows[i].gamma_sup * multiplier;
        f.gamma_inf = rows[i].gamma_inf * multiplier;
        break;
      }
  }
  Release(rows);
  // Load cases inherit from their action. The gammas copied here already contain the multiplier,
  // which therefore must not be applied again. A load case without an action, or whose action has
  // no entry, stays undefined.
  for (int i = 0; i < W.n_load_case_factors && i < load_case_work_list.count; ++i) {
    Gen_Factor_Entry& f = W.load_case_factors[i];
    Clear_Factors(f);
    const Einw_Work_Entry* a = load_case_work_list.entries[i].action;
    if (!a || a->index < 0 || a->index >= W.n_action_factors) continue;
    const Gen_Factor_Entry& from = W.action_factors[a->index];
    f.defined = from.defined;
    f.psi_dom = from.psi_dom;
    f.psi_sub = from.psi_sub;
    f.gamma_sup = from.gamma_sup;
    f.gamma_inf = from.gamma_inf;
  }
  W.basis = 1;
  // Imperfections take no part in the selection; with factors of 1.0 they enter unchanged.
  for (int k = 0; k < W.n_imperfection_factors; ++k) {
    Gen_Factor_Entry& f = W.imperfection_factors[k];
    f.defined = 1;
    f.psi_dom = f.psi_sub = f.gamma_sup = f.gamma_inf = 1.0;
  }
}

// ---------------------------------------------------------------- storing

void Store_Gen_Factor_Entries(Lkom_Gen_Rule* rule) {
  // The old tables go first, so a rule switched to factor mode 1 keeps no stale rows. In that mode
  // only the design situation is stored, since the factors can be selected again from it.
  if (!rule) return;
  Free_Rule_Tables(rule);
  rule->factor_mode = W.factor_mode;
  if (W.factor_mode == 1) {
    rule->basis = W.design_situation;
    return;
  }
  rule->basis = W.basis;
  bool made = Copy_Table(W.action_factors, W.n_action_factors, &rule->action_rows, &rule->n_action_rows);
  // The copy stands before the && so that the remaining tables are still tried after one has
  // failed. A failed table is left null with count 0, and the others remain usable.
  made = Copy_Table(W.load_case_factors, W.n_load_case_factors, &rule->load_case_rows,
                    &rule->n_load_case_rows) && made;
  made = Copy_Table(W.imperfection_factors, W.n_imperfection_factors, &rule->imperfection_rows,
                    &rule->n_imperfection_rows) && made;
  if (!made) Report_Lkom_Alloc_Failure();
}

namespace {

// The entries of a rule: every action, load case and imperfection; false
// when no memory was left.
bool Make_Rule_Entries(Lkom_Gen_Rule* rule, bool standard) {
  const int count = einw_work_list.count + load_case_work_list.count + imperfection_work_list.count;
  // The old pointer is overwritten, not released, so a caller with an existing rule must free its
  // entries beforehand, as Store_Lkom_Gen_Rule does.
  rule->entries = nullptr;
  rule->n_entries = 0;
  if (count == 0) return true;
  auto* entries = static_cast<Lkom_Gen_Entry*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "entries", static_cast<std::size_t>(count), sizeof(Lkom_Gen_Entry)));
  if (!entries) return false;
  // Actions, load cases and imperfections follow in the order of their work lists.
  // Objects_By_Number relies on that order when a number occurs twice.
  int n = 0;
  // A standard rule lets the default actions lead, whatever the flags of
  // the work list hold at the moment, so that its first run and every
  // later one agree.
  for (int a = 0; a < einw_work_list.count; ++a) {
    const Einw_Work_Entry& e = einw_work_list.entries[a];
    entries[n++] = {1, e.number, standard ? May_Lead_By_Default(&e) : e.selected, 0};
  }
  for (int i = 0; i < load_case_work_list.count; ++i) {
    const Load_Case_Work_Entry* lc = &load_case_work_list.entries[i];
    entries[n++] = standard ? Lkom_Gen_Entry{2, lc->number, 3, 0}
                            : Lkom_Gen_Entry{2, lc->number, lc->gen_state, Grouping_Of(lc)};
  }
  for (int k = 0; k < imperfection_work_list.count; ++k) {
    const Imperfection_Work_Entry& imp = imperfection_work_list.entries[k];
    entries[n++] = standard ? Lkom_Gen_Entry{3, imp.number, 3, 0}
                            : Lkom_Gen_Entry{3, imp.number, imp.gen_state, imp.grouping};
  }
  rule->entries = entries;
  rule->n_entries = n;
  return true;
}

}  // namespace

// With a rule it is overwritten in place; with null a new one is appended to the verification.
// When the entries cannot be made, the rule is freed even if it existed before, so the caller must
// not use its pointer after a null result.
Lkom_Gen_Rule* Store_Lkom_Gen_Rule(Nchw* nchw, Lkom_Gen_Rule* rule) {
  if (rule) {
    Release(rule->entries);
    rule->entries = nullptr;
    rule->n_entries = 0;
  } else {
    if (!nchw) return nullptr;
    // Taken before the new rule is appended, so that its own number cannot enter the maximum. With
    // rules 1 and 4 the new one gets 5.
    int number = Max_Lkom_Gen_Rule_Number(nchw) + 1;
    rule = Append_Lkom_Gen_Rule(nchw);
    if (!rule) return nullptr;
    ++nchw->n_gen_rules;
    rule->number = number;
    char name[40];
    std::snprintf(name, sizeof name, "Generierungsvorschrift %d", number);
    Set_Padded_Name(rule->name, name, NCHW_RULE_NAME_LENGTH);
  }
  // Negated when the run ended before all its collectives.
  rule->n_generated = W.incomplete ? -N_GENERATED_LKOMS_EXIST : N_GENERATED_LKOMS_EXIST;
  rule->rule_code = W.rule_code;
  rule->limit_state = W.limit_state;
  rule->combination_type = W.combination_type;
  rule->also_without_imperfection = W.also_without_imperfection;
  rule->several_imperfections = W.several_imperfections;
  rule->imperfections_plus_minus = W.imperfections_plus_minus;
  rule->leading_unfavourable = W.leading_unfavourable;
  rule->main_combinations = W.main_combinations;
  if (nchw) rule->owner = nchw;
  if (!Make_Rule_Entries(rule, false)) {
    Report_Lkom_Alloc_Failure();
    // Passed as counted: a new rule was added to n_gen_rules above, and an existing one is treated
    // as already counted.
    Free_Unlinked_Rule(nchw, rule, true);
    return nullptr;
  }
  Store_Gen_Factor_Entries(rule);
  return rule;
}

// The verification must not be null. Its type supplies the rule, limit state and combination; a
// value the switches do not know leaves the field as the appended rule had it.
Lkom_Gen_Rule* Create_Standard_Lkom_Gen_Rule(Nchw* nchw) {
  Lkom_Gen_Rule* rule = Append_Lkom_Gen_Rule(nchw);
  if (!rule) return nullptr;
  rule->number = 1;
  Set_Padded_Name(rule->name, "Standardgenerierungsvorschrift", NCHW_RULE_NAME_LENGTH);
  rule->n_generated = 0;
  if (const Nchw_Type* t = nchw->type) {
    // The type stores bits and the rule stores indices, the reverse of the shift in
    // Rebuild_Standard_Gen_Factors: 1, 2, 4, 8 become 0, 1, 2, 3.
    switch (t->std_rule) {
      case 1: rule->rule_code = 0; break;
      case 2: rule->rule_code = 1; break;
      case 4: rule->rule_code = 2; break;
      case 8: rule->rule_code = 3; break;
      default: break;
    }
    switch (t->std_limit_state) {
      case 1: rule->limit_state = 0; break;
      case 2: rule->limit_state = 1; break;
      default: break;
    }
    // In this one case the combination comes from the settings and not from the type. Variants 1
    // to 3 become 0 to 2, and anything else becomes 0.
    if (t->std_rule == 1 && t->std_limit_state == 1) {
      int v = nchw_settings.gamma_g_variant;
      rule->combination_type = v >= 1 && v <= 3 ? v - 1 : 0;
    } else {
      switch (t->std_comb_type) {
        case 1: rule->combination_type = 0; break;
        case 2: rule->combination_type = 1; break;
        case 4: rule->combination_type = 2; break;
        default: break;
      }
    }
  }
  rule->also_without_imperfection = W.gen_defaults[0];
  rule->several_imperfections = W.gen_defaults[1];
  rule->imperfections_plus_minus = W.gen_defaults[2];
  rule->leading_unfavourable = W.gen_defaults[3];
  rule->main_combinations = W.gen_defaults[4];
  // The owner must be set before the entries are made, because Free_Unlinked_Rule reaches the rule
  // count through it.
  rule->owner = nchw;
  rule->factor_mode = 1;
  rule->basis = 0;
  if (!Make_Rule_Entries(rule, true)) {
    Report_Lkom_Alloc_Failure();
    // This function does not raise n_gen_rules, hence false: the count is balanced before the rule
    // is freed.
    Free_Unlinked_Rule(nchw, rule, false);
    return nullptr;
  }
  return rule;
}

// ---------------------------------------------------------------- file lines

void Write_Lkom_Gen_Rule_Factors(std::FILE* f, Lkom_Gen_Rule* rule) {
  if (!f || !rule) return;
  // The counts stand in the order load cases, actions, imperfections, with mode and basis between
  // them, but the rows below follow as actions, load cases, imperfections. The reader depends on
  // both orders. Factors are written with six decimals, so finer digits are lost in the file.
  std::fprintf(f, "%d %d %d %d %d\n", rule->n_load_case_rows, rule->n_action_rows, rule->factor_mode,
               rule->basis, rule->n_imperfection_rows);
  struct Table {
    const Factor_Row* rows;
    int count;
  } tables[3] = {{rule->action_rows, rule->n_action_rows},
                 {rule->load_case_rows, rule->n_load_case_rows},
                 {rule->imperfection_rows, rule->n_imperfection_rows}};
  for (const Table& t : tables)
    for (int i = 0; t.rows && i < t.count; ++i)
      std::fprintf(f, " %d %d %f %f %f %f\n", t.rows[i].number, t.rows[i].defined, t.rows[i].psi_dom,
                   t.rows[i].psi_sub, t.rows[i].gamma_sup, t.rows[i].gamma_inf);
}

namespace {

// A rule whose factor lines cannot be read: standard factors in the
// persistent and transient situation, the rule's entries untouched.
int Damaged_Factor_Lines(Lkom_Gen_Rule* rule) {
  // Tables already attached to the rule are released as well, so a file that breaks off halfway
  // leaves no mixture of stored and standard factors.
  Free_Rule_Tables(rule);
  rule->factor_mode = 1;
  rule->basis = 0;
  return 1;
}

}  // namespace

// Gives 0 when the lines were read and 1 when the rule fell back to standard factors.
int Read_Lkom_Gen_Rule_Factors(std::FILE* f, Lkom_Gen_Rule* rule) {
  if (!rule) return 1;
  // Called here for its reset, not as an error: the rule drops its old tables and is valid at each
  // point where reading may stop.
  Damaged_Factor_Lines(rule);
  int v[5];
  if (!Scan_Row(f, 5, v, 0, nullptr)) return Damaged_Factor_Lines(rule);
  const int n_load_cases = v[0], n_actions = v[1], n_imperfections = v[4];
  // Tested before anything is allocated, so a damaged count cannot ask for a huge block. A count
  // of 0 is valid and means no rows of that sort.
  for (int n : {n_load_cases, n_actions, n_imperfections})
    if (n < 0 || n > MAX_FACTOR_ROWS) return Damaged_Factor_Lines(rule);
  rule->factor_mode = v[2];
  rule->basis = v[3];
  struct Table {
    Factor_Row** rows;
    int* count;
    int n;
  } tables[3] = {{&rule->action_rows, &rule->n_action_rows, n_actions},
                 {&rule->load_case_rows, &rule->n_load_case_rows, n_load_cases},
                 {&rule->imperfection_rows, &rule->n_imperfection_rows, n_imperfections}};
  for (Table& t : tables) {
    if (t.n == 0) continue;
    auto* rows = static_cast<Factor_Row*>(Allocate_Cleared_Memory(
        __FILE__, __LINE__, "factor_rows", static_cast<std::size_t>(t.n), sizeof(Factor_Row)));
    if (!rows) {
      Report_Lkom_Alloc_Failure();
      return Damaged_Factor_Lines(rule);
    }
    for (int i = 0; i < t.n; ++i) {
      Factor_Row& r = rows[i];
      int whole[2];
      double factors[4];
      if (!Scan_Row(f, 2, whole, 4, factors)) {
        // These rows are not yet attached to the rule, so Damaged_Factor_Lines would not find
        // them; the tables read before are released there.
        Release(rows);
        return Damaged_Factor_Lines(rule);
      }
      r = {whole[0], whole[1], factors[0], factors[1], factors[2], factors[3]};
    }
    *t.rows = rows;
    *t.count = t.n;
  }
  return 0;
}
