// Verification records: creation, freeing, order, counts and the mapping of
// option values.
#include "nachweise/nchw_model.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/memory.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_files.h"
#include "platform/kav_win.h"

// Keeps the process-wide verification records in doubly linked lists and provides their creation,
// release, sorting and counting, plus the exchange of option values with a host array. New records
// come zeroed and are linked at once, but the append functions leave the owner's counters to the
// caller, while the free functions lower them again. Freeing a verification takes its rules and
// collectives with it and clears current pointers that refer to them. Types belong to the separate
// catalogue, to which verifications only point, so both must be emptied together. The option
// mappings look up the type there after making sure that the catalogue has been read.
Nchw_List nchw_list = {nullptr, nullptr, 0};
Nchw_Type_List nchw_types = {nullptr, nullptr, 0, 0};
namespace {

// The start values of the global settings.
constexpr Nchw_Global_Settings settings_start = {
    .snow_above_1000 = 0,
    .din18800_principle = 4,
    .gamma_g_variant = 1,
    .gamma_c_persistent = 1.5,
    .gamma_s_persistent = 1.15,
    .gamma_c_accidental = 1.3,
    .gamma_s_accidental = 1.0,
    .gamma_c_fatigue = 1.5,
    .gamma_s_fatigue = 1.15,
    .gamma_c_seismic = 1.5,
    .gamma_s_seismic = 1.15,
    .service_class = 0,
    .timber_factors_standard = 1,
    .kmod_standard = 1,
    .timber_reserved = 1,
    .gamma_m_persistent = 1.3,
    .gamma_m_seismic = 1.3,
    .gamma_m_accidental = 1.0,
    .kdef = 0.6,
    .kmod = {0.6, 0.7, 0.8, 0.9, 1.1},
    .deflection_standard = 1,
    .limit_rare_q = 300,
    .limit_rare_q_cantilever = 150,
    .limit_rare_fin = 200,
    .limit_rare_fin_cantilever = 100,
    .limit_qp = 200,
    .limit_qp_cantilever = 100,
    .auto_extr_bits = 0,
    .settings_flags = 0x1f,
};

}  // namespace

Nchw_Global_Settings nchw_settings = settings_start;
int nchw_editor_mode = 0;
int factor_messages_off = 0;
int force_accidental_situation = 0;

void Set_Nchw_Global_Defaults(Nchw_Global_Settings* s) {
  // The whole block is overwritten, so values set earlier in s are lost.
  if (s) *s = settings_start;
}

namespace {

void Show_Alloc_Failure(const char* line) {
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message(line);
  Draw_Message();
}

template <typename T>
T* Allocate_Record(const char* variable) {
  // Cleared memory is part of the contract: the links, row pointers and counters of a new record
  // start at null or 0, and the callers set only what differs. File and line are those of this
  // helper, so variable is what tells the calls apart.
  return static_cast<T*>(Allocate_Cleared_Memory(__FILE__, __LINE__, variable, 1, sizeof(T)));
}

void Release(void* block) {
  // The null test sits here so that optional blocks such as rows, remarks or selection lists can
  // be passed without a check.
  if (block) Free_Memory(__FILE__, __LINE__, "block", block);
}

// Unlinks a node of a doubly linked list with head and tail.
template <typename T>
void Unlink(T* node, T*& head, T*& tail) {
  // A missing neighbour means that node is an end of the list, so head or tail moves instead. A
  // node with neither neighbour counts as the only one and empties the list, which is why it must
  // really belong to the list that is passed.
  if (node->prev) node->prev->next = node->next;
  else head = node->next;
  if (node->next) node->next->prev = node->prev;
  else tail = node->prev;
  node->prev = node->next = nullptr;
}

// Frees every node of a list from its head, each with free_record; the
// next link is read before the node goes.
template <typename T>
void Free_Chain(T* head, void (*free_record)(T*)) {
  // Head and tail of the owner are not updated, so this suits only a list whose owner is released
  // or reset right afterwards.
  for (T* node = head; node;) {
    T* next = node->next;
    free_record(node);
    node = next;
  }
}

template <typename T>
void Link_Tail(T* node, T*& head, T*& tail) {
  // Both links are overwritten, so node must not be in another list at this time. Counters are not
  // touched.
  node->prev = tail;
  node->next = nullptr;
  if (tail) tail->next = node;
  else head = node;
  tail = node;
}

// The exchange sort of the lists: from the head, each node is compared with
// the later ones; at the first later node with a smaller number the two
// exchange places and the pass restarts at the head.
template <typename T>
void Sort_By_Number(T*& head, T*& tail) {
  // Example with the numbers 3, 1, 2: 3 and 1 change places, giving 1, 3, 2; after the restart 3
  // and 2 change, giving 1, 2, 3. Equal numbers may lose their order: 2a, 2b, 1 becomes 1, 2b, 2a.
  std::vector<T*> nodes;
  for (T* n = head; n; n = n->next) nodes.push_back(n);
  std::size_t i = 0;
  while (i < nodes.size()) {
    std::size_t j = i + 1;
    while (j < nodes.size() && nodes[j]->number >= nodes[i]->number) ++j;
    if (j < nodes.size()) {
      std::swap(nodes[i], nodes[j]);
      i = 0;
    } else {
      ++i;
    }
  }
  // Relinking rewrites prev and next of each node, so the old links need no care. The records stay
  // at their addresses, and pointers such as current_extr remain valid after a sort.
  head = tail = nullptr;
  for (T* n : nodes) Link_Tail(n, head, tail);
}

void Free_Extr_Record(Extr* extr) {
  // The current pointer is cleared before the block goes, otherwise it would refer to freed
  // memory. Unlinking is left to the caller.
  if (current_extr == extr) current_extr = nullptr;
  Release(extr->rows);
  Release(extr);
}

void Free_Lkom_Record(Lkom* lkom) {
  if (current_lkom == lkom) current_lkom = nullptr;
  Release(lkom->rows);
  Release(lkom);
}

void Free_Gen_Rule_Record(Lkom_Gen_Rule* rule) {
  if (current_gen_rule == rule) current_gen_rule = nullptr;
  // The four tables are separate blocks owned by the rule and have to go before the record that
  // holds their pointers.
  Release(rule->entries);
  Release(rule->load_case_rows);
  Release(rule->action_rows);
  Release(rule->imperfection_rows);
  Release(rule);
}

}  // namespace

Nchw_Id_List* Create_Nchw_Id_List(int count) {
  if (count < 0) count = 0;
  // One int more than count is needed because the count field itself takes the first. A list of 3
  // ids therefore takes 4 ints, and an empty one still has its count.
  auto* list = static_cast<Nchw_Id_List*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "id_list", static_cast<std::size_t>(count) + 1, sizeof(int)));
  if (!list) {
    Show_Alloc_Failure("Objektauswahl kann nicht erzeugt werden!");
    return nullptr;
  }
  list->count = count;
  return list;
}

// ---------------------------------------------------------------- records

Nchw* Create_Nchw(void) {
  Nchw* nchw = Allocate_Record<Nchw>("nchw");
  if (!nchw) {
    Show_Alloc_Failure("Nachweis kann nicht erzeugt werden!");
    return nullptr;
  }
  // The new verification goes to the tail whatever its number will be; the caller sets the number
  // and then sorts.
  Link_Tail(nchw, nchw_list.head, nchw_list.tail);
  ++nchw_list.count;
  return nchw;
}

void Report_Extr_Alloc_Failure(void) { Show_Alloc_Failure("Extremierung kann nicht erzeugt werden!"); }
void Report_Lkom_Alloc_Failure(void) { Show_Alloc_Failure("Lastkollektiv kann nicht erzeugt werden!"); }

Extr* Append_Extr(Nchw* nchw) {
  if (!nchw) return nullptr;
  Extr* extr = Allocate_Record<Extr>("extr");
  if (!extr) {
    Report_Extr_Alloc_Failure();
    return nullptr;
  }
  // The owner is set here, but n_extr is not raised. The caller does that once the rule is filled,
  // and Free_Extr lowers it again.
  extr->owner = nchw;
  Link_Tail(extr, nchw->extr_head, nchw->extr_tail);
  return extr;
}

Extr* Prepend_Extr(Nchw* nchw) {
  if (!nchw) return nullptr;
  Extr* extr = Allocate_Record<Extr>("extr");
  if (!extr) {
    Report_Extr_Alloc_Failure();
    return nullptr;
  }
  extr->owner = nchw;
  extr->next = nchw->extr_head;
  // In an empty list the new rule is also the tail; otherwise the old head gets its link back to
  // it.
  if (nchw->extr_head) nchw->extr_head->prev = extr;
  else nchw->extr_tail = extr;
  nchw->extr_head = extr;
  return extr;
}

Lkom* Append_Lkom(Nchw* nchw) {
  if (!nchw) return nullptr;
  Lkom* lkom = Allocate_Record<Lkom>("lkom");
  if (!lkom) {
    Report_Lkom_Alloc_Failure();
    return nullptr;
  }
  // Unlike Append_Extr this leaves owner null. The caller must set it, since Free_Lkom finds the
  // list and the counter only through the owner.
  Link_Tail(lkom, nchw->lkom_head, nchw->lkom_tail);
  return lkom;
}

Lkom_Gen_Rule* Append_Lkom_Gen_Rule(Nchw* nchw) {
  if (!nchw) return nullptr;
  Lkom_Gen_Rule* rule = Allocate_Record<Lkom_Gen_Rule>("gen_rule");
  if (!rule) {
    Show_Alloc_Failure("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
    return nullptr;
  }
  // Zeroed memory would leave 0 here, but factor_mode and basis are numbered from 1, so both start
  // with their first value.
  rule->factor_mode = 1;
  rule->basis = 1;
  rule->owner = nchw;
  Link_Tail(rule, nchw->gen_head, nchw->gen_tail);
  return rule;
}

void Free_Extr(Extr* extr) {
  if (!extr) return;
  if (Nchw* owner = extr->owner) {
    // Unlinking needs the owner's head and tail, so it comes before the record and its owner
    // pointer are released.
    Unlink(extr, owner->extr_head, owner->extr_tail);
    --owner->n_extr;
  } else {
    std::printf("Free_Extr: keine Nachweiszuordnung\n");
  }
  Free_Extr_Record(extr);
}

void Free_Lkom(Lkom* lkom) {
  if (!lkom) return;
  if (Nchw* owner = lkom->owner) {
    Unlink(lkom, owner->lkom_head, owner->lkom_tail);
    --owner->n_lkom;
  }
  Free_Lkom_Record(lkom);
}

void Free_Lkom_Gen_Rule(Lkom_Gen_Rule* rule) {
  if (!rule) return;
  if (Nchw* owner = rule->owner) {
    Unlink(rule, owner->gen_head, owner->gen_tail);
    --owner->n_gen_rules;
  }
  Free_Gen_Rule_Record(rule);
}

void Free_Nchw(Nchw* nchw) {
  if (!nchw) return;
  // The verification leaves the global list first, so the list holds no record that is half freed.
  Unlink(nchw, nchw_list.head, nchw_list.tail);
  --nchw_list.count;
  // The lists are walked directly: a collective whose owner was never set
  // still belongs to this verification's list.
  Free_Chain(nchw->extr_head, Free_Extr_Record);
  Free_Chain(nchw->lkom_head, Free_Lkom_Record);
  Free_Chain(nchw->gen_head, Free_Gen_Rule_Record);
  for (Nchw_Id_List*& list : nchw->selection) Release(list);
  Release(nchw->remarks);
  if (current_nchw == nchw) current_nchw = nullptr;
  Release(nchw);
}

void Free_All_Nchw(void) {
  while (nchw_list.head) Free_Nchw(nchw_list.head);
  // Free_Nchw moves the head on at each pass, which ends the loop above. The resets then leave the
  // same state as at program start.
  nchw_list = {nullptr, nullptr, 0};
  current_nchw = nullptr;
  current_extr = nullptr;
  current_lkom = nullptr;
  current_gen_rule = nullptr;
}

void Free_Nchw_Types(void) {
  // The verifications go first because their type pointers lead into the catalogue and would
  // dangle if the types went alone.
  Free_All_Nchw();
  Free_Chain<Nchw_Type>(nchw_types.head, [](Nchw_Type* t) { Release(t); });
  nchw_types = {nullptr, nullptr, 0, 0};
}

// ---------------------------------------------------------------- order

void Sort_Nchw_By_Number(void) { Sort_By_Number(nchw_list.head, nchw_list.tail); }
void Sort_Extr_By_Number(Nchw* nchw) {
  if (nchw) Sort_By_Number(nchw->extr_head, nchw->extr_tail);
}
void Sort_Lkoms_By_Number(Nchw* nchw) {
  if (nchw) Sort_By_Number(nchw->lkom_head, nchw->lkom_tail);
}
void Sort_Gen_Rules_By_Number(Nchw* nchw) {
  if (nchw) Sort_By_Number(nchw->gen_head, nchw->gen_tail);
}

int Max_Lkom_Gen_Rule_Number(const Nchw* nchw) {
  // Starting at 0 makes an empty list or a null verification give 0, so highest plus one yields 1
  // as the first number.
  int highest = 0;
  if (nchw)
    for (const Lkom_Gen_Rule* g = nchw->gen_head; g; g = g->next)
      if (g->number > highest) highest = g->number;
  return highest;
}

int Nchw_List_Position(const Nchw* nchw) {
  int position = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next, ++position)
    if (n == nchw) return position;
  return 0;
}

int Count_Nchw_Object_Kinds(const Nchw* nchw) {
  int kinds = nchw && nchw->type ? nchw->type->n_object_kinds : 0;
  // The result bounds loops over the selection arrays, which have NCHW_MAX_OBJECT_KINDS elements,
  // so a larger or negative number from the catalogue is cut to that range.
  if (kinds > NCHW_MAX_OBJECT_KINDS) kinds = NCHW_MAX_OBJECT_KINDS;
  return kinds < 0 ? 0 : kinds;
}

Nchw_Type* Find_Nchw_Type(int type_id) {
  for (Nchw_Type* t = nchw_types.head; t; t = t->next)
    if (t->id == type_id) return t;
  return nullptr;
}

// ---------------------------------------------------------------- counts

int Count_Nchw(void) {
  int count = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next) ++count;
  return count;
}

int Count_Active_Nchw(void) {
  int count = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next)
    if (n->flags & 1) ++count;
  return count;
}

int Count_Active_Nchw_Of_Type(int type_id) {
  int count = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next)
    if (n->type && n->type->id == type_id && n->flags != 0) ++count;
  return count;
}

void Count_Nchw_By_Calc_Mode(int* linear, int* nonlinear) {
  int lin = 0, nonlin = 0;
  for (const Nchw* n = nchw_list.head; n; n = n->next) {
    if (!n->type) continue;
    int mode = n->type->calc_mode;
    // A type with mode 3 counts on both sides, so the sums may exceed the number of verifications:
    // modes 1, 3 and 2 give 2 linear and 2 nonlinear.
    if (mode == 1 || mode == 3) ++lin;
    if (mode == 2 || mode == 3) ++nonlin;
  }
  if (linear) *linear = lin;
  if (nonlinear) *nonlinear = nonlin;
}

// ---------------------------------------------------------------- options

namespace {

// Text lines (kind 3) hold no option value and are left out of both mappings.
bool Is_Value_Button(const Nchw_Option_Button& b) { return b.kind == 1 || b.kind == 2; }

const Nchw_Type* Catalogue_Type(int type_id) {
  // The catalogue has to be read before the search, otherwise an id could not be found in the
  // empty list.
  if (!Read_Nchw_Def_File()) return nullptr;
  return Find_Nchw_Type(type_id);
}

}  // namespace

int Map_Nchw_Options_To_Array(int type_id, const int* options, int n_options, int* array,
                              int n_array) {
  if (array)
    for (int i = 0; i < n_array; ++i) array[i] = 0;
  const Nchw_Type* type = Catalogue_Type(type_id);
  if (!type || !options || !array) return 0;
  // Options are stored by button position, the host's array by button id. Buttons with ids 1, 2, 4
  // and kinds 1, 3, 2 and the options 7, 8, 9 give the array 7, 0, 0, 9, 0 for n_array 5. The
  // result is the last index filled, here 3, but also 0 when nothing was.
  int limit = type->n_buttons < n_options ? type->n_buttons : n_options;
  if (limit > NCHW_MAX_BUTTONS) limit = NCHW_MAX_BUTTONS;
  int last = 0;
  for (int i = 1; i <= n_array; ++i)
    for (int j = 0; j < limit; ++j)
      if (Is_Value_Button(type->buttons[j]) && type->buttons[j].id == i) {
        array[i - 1] = options[j];
        last = i - 1;
        break;
      }
  return last;
}

int Map_Array_To_Nchw_Options(int type_id, const int* array, int n_array, int* options,
                              int n_options) {
  if (options)
    for (int j = 0; j < n_options; ++j) options[j] = 0;
  const Nchw_Type* type = Catalogue_Type(type_id);
  if (!type || !options) return 0;
  // The way back from the example above: the array 7, 0, 0, 9, 0 gives the options 7, 0, 9, and
  // the result 3 is the number of buttons covered. Without an array the options stay 0 and the
  // count is still returned.
  int limit = type->n_buttons < n_options ? type->n_buttons : n_options;
  if (limit > NCHW_MAX_BUTTONS) limit = NCHW_MAX_BUTTONS;
  if (limit < 0) limit = 0;
  for (int j = 0; j < limit; ++j) {
    const Nchw_Option_Button& b = type->buttons[j];
    if (Is_Value_Button(b) && array && b.id >= 1 && b.id <= n_array) options[j] = array[b.id - 1];
  }
  return limit;
}

void Renumber_Selected_Objects(int old_id, int new_id, int restore, int kind) {
  // The mark is the negated id: an id without a negation is refused.
  if (!restore && new_id == INT_MIN) return;
  for (Nchw* n = nchw_list.head; n; n = n->next) {
    const int kinds = Count_Nchw_Object_Kinds(n);
    for (int i = 0; i < kinds; ++i) {
      Nchw_Id_List* list = n->selection[i];
      if (n->selection_mode[i] != 2 || !list) continue;
      // The type can be read without a test because a verification without one has 0 kinds and
      // never gets here. A negative kind selects all kinds.
      if (kind >= 0 && n->type->object_kind[i] != kind) continue;
      for (int k = 0; k < list->count; ++k) {
        // The negative mark keeps a renumbered id from being caught by the next call. To exchange
        // 1 and 2 in the list 1, 2, the call 1 to 2 gives -2, 2 and the call 2 to 1 gives -2, -1;
        // a last call with restore set turns this into 2, 1. Restoring ignores old_id and new_id,
        // and INT_MIN stays because it has no positive counterpart.
        if (restore) {
          if (list->ids[k] != INT_MIN) list->ids[k] = std::abs(list->ids[k]);
        }
        else if (list->ids[k] == old_id) list->ids[k] = -new_id;
      }
    }
  }
}
