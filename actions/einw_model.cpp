// The load structure: creation, freeing, sorting, folder walks and the
// automatic load-duration classes.
#include "actions/einw_model.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "actions/einw_host.h"
#include "actions/einw_links.h"
#include "actions/einw_tree.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_win.h"

// Keeps one load structure in four intrusive doubly linked lists and holds the operations that
// create, delete, sort, number and look up its records. Creation takes a zeroed record and appends
// it at the tail. Deletion unlinks the record, drops it as the current one and then frees it with
// what it owns. Folder operations work in two passes: one marks the folders in their seq field,
// the next acts on the marks. Since seq also carries the 1-based folder place,
// Number_Folders_In_List_Order has to run after any marking before seq is read as a place again.
Load_Structure load_structure = {
    .einw_head = nullptr,
    .einw_tail = nullptr,
    .einw_current = nullptr,
    .einw_last_id = 0,
    .einw_count = 0,
    .folder_head = nullptr,
    .folder_tail = nullptr,
    .folder_current = nullptr,
    .folder_count = 0,
    .load_case_head = nullptr,
    .load_case_tail = nullptr,
    .load_case_current = nullptr,
    .load_case_last_id = 0,
    .load_case_count = 0,
    .imperfection_head = nullptr,
    .imperfection_tail = nullptr,
    .imperfection_current = nullptr,
    .imperfection_last_id = 0,
    .imperfection_count = 0,
    .alt_group_names = {{"A: "}, {"B: "}, {"C: "}, {"D: "}, {"E: "},
                        {"F: "}, {"G: "}, {"H: "}, {"I: "}, {"J: "}},
    .norm_type = 0,
    .imperfection_types = 3,
};

namespace {

// Except for the folder line, these texts serve two failures: no memory for the record, and no id
// left in take_next_id. Folders have no id, so theirs appears for memory alone.
const char* const EINW_LINE = "Einwirkung kann nicht erzeugt werden";
const char* const FOLDER_LINE = "Ordner kann nicht erzeugt werden";
const char* const LOAD_CASE_LINE = "Lastfall kann nicht erzeugt werden";
const char* const IMPERFECTION_LINE = "Imperfektion kann nicht erzeugt werden";

void report_alloc_failure(const char* line) {
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message("Sorry");
  Fill_Message(line);
  Draw_Message();
}

// The counter + 1, stored back; at the top of the int range the message
// and 0, the counter as it was.
int take_next_id(int* last_id, const char* line) {
  // The test comes before the increment because stepping past INT_MAX would be signed overflow.
  // Counting starts from 0, so the first id given is 1 and 0 is free to mean failure.
  if (*last_id == INT_MAX) {
    Init_Message();
    Fill_Message(line);
    Fill_Message("(alle Kennungen sind vergeben)");
    Draw_Message();
    return 0;
  }
  return ++*last_id;
}

// The memory arrives cleared and no constructor runs, so a field the creators leave alone starts
// as 0 or null. A member that needs a constructor would not work here.
template <class Node>
Node* allocate_node(const char* what) {
  return static_cast<Node*>(Allocate_Cleared_Memory(__FILE__, __LINE__, what, 1, sizeof(Node)));
}

// Both links of the node are overwritten, so it must not be in a list when it comes in. An empty
// list is recognised by its null tail, and then the head is set too.
template <class Node>
void append_node(Node* node, Node** head, Node** tail, int* count) {
  node->prev = *tail;
  node->next = nullptr;
  if (*tail)
    (*tail)->next = node;
  else
    *head = node;
  *tail = node;
  ++*count;
}

// The node must be a member of exactly this list. A missing neighbour is taken to mean that the
// node is the head or the tail, so a node with two null links that is not listed would empty the
// list by clearing both ends.
template <class Node>
void unlink_node(Node* node, Node** head, Node** tail, int* count) {
  if (node->prev)
    node->prev->next = node->next;
  else
    *head = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    *tail = node->prev;
  node->prev = node->next = nullptr;
  --*count;
}

// Ascending by number, stable (equal numbers keep their order): a merge
// sort on the list itself, bottom-up, so it needs no memory and no
// recursion and takes n log n steps however long the list is. The next
// links are sorted first; the prev links, head and tail follow at the end.
template <class Node>
void sort_by_number(Node** head, Node** tail) {
  Node* list = *head;
  if (!list || !list->next) return;
  // Each pass merges neighbouring runs of length run into runs twice as long. With the numbers 3,
  // 1, 2 the pass with run 1 gives 1, 3, 2 in two merges, and the pass with run 2 gives 1, 2, 3 in
  // one merge, which ends the loop.
  for (std::size_t run = 1;; run *= 2) {
    Node* rest = list;
    Node* merged = nullptr;
    Node** end = &merged;
    std::size_t merges = 0;
    while (rest) {
      ++merges;
      Node* left = rest;
      Node* right = rest;
      std::size_t left_size = 0;
      // Moves right to the start of the second run and counts the first run on the way, since the
      // last run of the list may be shorter than run.
      while (right && left_size < run) {
        right = right->next;
        ++left_size;
      }
      std::size_t right_size = run;
      // The right run has no count of its own beforehand: it ends after run nodes or at the end of
      // the list, whichever comes first. Hence right is tested along with right_size, and before
      // its number is read.
      while (left_size > 0 || (right_size > 0 && right)) {
        Node* take;
        // The left run wins a tie: that keeps equal numbers in their order.
        if (left_size == 0) {
          take = right;
          right = right->next;
          --right_size;
        } else if (right_size == 0 || !right || left->number <= right->number) {
          take = left;
          left = left->next;
          --left_size;
        } else {
          take = right;
          right = right->next;
          --right_size;
        }
        *end = take;
        // end points at the link to be filled next, first at merged itself and then at the next
        // field of the node last taken. The first node therefore needs no special case, and the
        // output of one merge continues that of the merge before.
        end = &take->next;
      }
      // Both runs are used up here, so right stands on the first node behind them, or is null at
      // the end of the list.
      rest = right;
    }
    *end = nullptr;
    list = merged;
    // A single merge covered the whole list, so it is in order. Stopping at this point also keeps
    // run from growing beyond what the list needs.
    if (merges <= 1) break;
  }
  // The prev links are out of date after the merging and are rebuilt in one pass. When it ends,
  // previous is the last node and becomes the tail.
  Node* previous = nullptr;
  for (Node* n = list; n; previous = n, n = n->next) n->prev = previous;
  *head = list;
  *tail = previous;
}

// Takes the address of the field so that the pointer is null once the text is gone.
void free_text(char** text) {
  Free_Memory(__FILE__, __LINE__, "remark", *text);
  *text = nullptr;
}

void free_einw(Einw* e) {
  free_text(&e->remark);
  Free_Memory(__FILE__, __LINE__, "Einw", e);
}

void free_folder(Load_Case_Folder* f) {
  free_text(&f->remark);
  Free_Memory(__FILE__, __LINE__, "Load_Case_Folder", f);
}

// Frees the record but does not unlink it: Delete_Load_Case does that first, while
// Free_Einw_Structure drops the whole list. The user data goes before the record because the
// pointer to it is stored there. The hook may be unset, so it is tested as well as the data.
void free_load_case(Load_Case* l) {
  free_text(&l->remark);
  if (l->user_data && Free_Load_Case_User_Data) Free_Load_Case_User_Data(l->user_data);
  Free_Memory(__FILE__, __LINE__, "Load_Case", l);
}

// Works like free_load_case, with the lkom array as one more block that belongs to the record and
// has to go before it.
void free_imperfection(Imperfection* i) {
  free_text(&i->remark);
  if (i->user_data && Free_Imperfection_User_Data) Free_Imperfection_User_Data(i->user_data);
  Free_Memory(__FILE__, __LINE__, "lkom", i->lkom);
  Free_Memory(__FILE__, __LINE__, "Imperfection", i);
}

// The folder walks below mark in seq (scratch between writes and exports)
// which folders lie below the given ones, following each parent chain only
// up to the first folder already decided: the marking is linear in the
// number of folders however deep they nest. A chain that loops without
// reaching a given folder (no writer of ours produces one) counts as outside.
enum { UNDECIDED = 0, BELOW = 1, OUTSIDE = 2, ON_THE_WAY = 3, GIVEN = 4 };

// The first loop must finish before the second starts, because a parent may stand later in the
// list than its child. Take the list C, B, A with A given, B below A and C below B: the walk from
// C puts C and B on the way, stops at A and marks both BELOW. When the loop reaches B, it is
// already decided and is skipped.
template <class Is_Given>
void mark_folders_below(Is_Given is_given) {
  Load_Structure& s = load_structure;
  for (Load_Case_Folder* f = s.folder_head; f; f = f->next) f->seq = is_given(f) ? GIVEN : UNDECIDED;
  for (Load_Case_Folder* f = s.folder_head; f; f = f->next) {
    if (f->seq != UNDECIDED) continue;
    Load_Case_Folder* p = f;
    // Stops at the top of the chain, at a folder already decided, or at one put on the way by this
    // same walk. The last case is a loop in the parents, and ON_THE_WAY is what keeps the walk
    // from circling.
    while (p && p->seq == UNDECIDED) {
      p->seq = ON_THE_WAY;
      p = p->parent;
    }
    const int verdict = p && (p->seq == GIVEN || p->seq == BELOW) ? BELOW : OUTSIDE;
    // Goes over the same chain again and replaces ON_THE_WAY with the verdict. No such mark may be
    // left over, as a later walk would take it for a loop.
    for (Load_Case_Folder* q = f; q && q->seq == ON_THE_WAY; q = q->parent) q->seq = verdict;
  }
}

// A given folder or one below a given folder, after the marking.
bool marked(const Load_Case_Folder* f) { return f && (f->seq == GIVEN || f->seq == BELOW); }

// Deletes the folders below the given ones (the given ones with them when
// with_given is set) and every load case in them.
template <class Is_Given>
void delete_folders_below(Is_Given is_given, bool with_given) {
  Load_Structure& s = load_structure;
  mark_folders_below(is_given);
  // Load cases go before the folders, because marked reads the seq of the folder a load case lies
  // in, and that folder must still exist. The next pointer is fetched first since the deletion
  // frees the node.
  for (Load_Case* l = s.load_case_head; l;) {
    Load_Case* next = l->next;
    if (marked(l->folder)) Delete_Load_Case(l);
    l = next;
  }
  // The marks are complete by now, so the order in which folders go does not matter and no parent
  // pointer is followed. The subfolders of a deleted folder are marked BELOW and go too, so none
  // stays behind with a freed parent.
  for (Load_Case_Folder* f = s.folder_head; f;) {
    Load_Case_Folder* next = f->next;
    if (f->seq == BELOW || (with_given && f->seq == GIVEN)) Delete_Load_Case_Folder(f);
    f = next;
  }
}

// Maps category and type to the classes 0 to 4. Type matters in categories 2 and 4 alone: category
// 2 with type 6 gives 3, with type 3 it gives 1, and category 4 with type 10 gives 0. Unlisted
// categories, and unlisted types of category 2, fall to the middle class 2.
int kled_of(const Einw* e) {
  switch (e->category) {
    case 0: return 2;
    case 1: return 0;
    case 2:
      switch (e->type) {
        case 3: return 1;
        case 6:
        case 8: return 3;
        // The one class that depends on something outside the action. After a change of the snow
        // setting the stored kled stays as it was until Set_Auto_Kled runs again.
        case 7: return Get_Nchw_Snow_Setting() == 0 ? 3 : 2;
        case 10: return 0;
        default: return 2;
      }
    case 3: return 0;
    case 4: return e->type == 10 ? 0 : 2;
    case 5: return 0;
    case 6:
    case 7: return 4;
    default: return 2;
  }
}

}  // namespace

// ---- creation

void Report_Einw_Alloc_Failure(void) { report_alloc_failure(EINW_LINE); }
void Report_Folder_Alloc_Failure(void) { report_alloc_failure(FOLDER_LINE); }
void Report_Load_Case_Alloc_Failure(void) { report_alloc_failure(LOAD_CASE_LINE); }
void Report_Imperfection_Alloc_Failure(void) { report_alloc_failure(IMPERFECTION_LINE); }

int Take_Next_Einw_Id(void) { return take_next_id(&load_structure.einw_last_id, EINW_LINE); }
int Take_Next_Load_Case_Id(void) { return take_next_id(&load_structure.load_case_last_id, LOAD_CASE_LINE); }
int Take_Next_Imperfection_Id(void) {
  return take_next_id(&load_structure.imperfection_last_id, IMPERFECTION_LINE);
}

// Returns null after the message when there is no memory, with the list untouched. The new action
// still has id 0, which the caller replaces with an id taken beforehand.
Einw* Create_Einw(void) {
  Load_Structure& s = load_structure;
  Einw* e = allocate_node<Einw>("Einw");
  if (!e) {
    Report_Einw_Alloc_Failure();
    return nullptr;
  }
  e->fatigue = 1;
  e->kled_auto = 1;
  // Has to be read before append_node, which makes the head non-null. The first action of an empty
  // list gets class 0, a later one class 2.
  e->kled = s.einw_head ? 2 : 0;
  append_node(e, &s.einw_head, &s.einw_tail, &s.einw_count);
  return e;
}

Load_Case_Folder* Create_Load_Case_Folder(void) {
  Load_Structure& s = load_structure;
  Load_Case_Folder* f = allocate_node<Load_Case_Folder>("Load_Case_Folder");
  if (!f) {
    Report_Folder_Alloc_Failure();
    return nullptr;
  }
  append_node(f, &s.folder_head, &s.folder_tail, &s.folder_count);
  return f;
}

Load_Case* Create_Load_Case(void) {
  Load_Structure& s = load_structure;
  Load_Case* l = allocate_node<Load_Case>("Load_Case");
  if (!l) {
    Report_Load_Case_Alloc_Failure();
    return nullptr;
  }
  // Without a hook from the host the load case simply carries no user data. The hook runs before
  // the record is linked, so the list does not yet contain the new load case at that moment.
  l->user_data = Create_Load_Case_User_Data ? Create_Load_Case_User_Data() : nullptr;
  append_node(l, &s.load_case_head, &s.load_case_tail, &s.load_case_count);
  return l;
}

Imperfection* Create_Imperfection(void) {
  Load_Structure& s = load_structure;
  Imperfection* i = allocate_node<Imperfection>("Imperfection");
  if (!i) {
    Report_Imperfection_Alloc_Failure();
    return nullptr;
  }
  i->user_data = Create_Imperfection_User_Data ? Create_Imperfection_User_Data() : nullptr;
  append_node(i, &s.imperfection_head, &s.imperfection_tail, &s.imperfection_count);
  return i;
}

// Overwrites lkom without freeing it, so it is meant for a record that has no array yet, such as
// one fresh from Create_Imperfection.
void Set_New_Imperfection_Defaults(Imperfection* i) {
  i->type = IMPERFECTION_MANUAL;
  i->lkom_count = 0;
  i->lkom = nullptr;
  i->aux_value = 1;
  i->eigenform = 1;
  i->eccentricity = 0.0;
  i->creep = 2.5;
}

// ---- the whole structure

void Free_Einw_Structure(void) {
  // The records are freed without being unlinked, as the lists go as a whole. Until the heads are
  // cleared at the end they still point at freed records, so nothing called in between, the
  // user-data hooks included, may walk the lists.
  Load_Structure& s = load_structure;
  // Comes first, while the records that hold the tree_item handles still exist.
  Remove_Einw_Tree_Items(0);
  for (Einw* e = s.einw_head; e;) {
    Einw* next = e->next;
    free_einw(e);
    e = next;
  }
  for (Load_Case_Folder* f = s.folder_head; f;) {
    Load_Case_Folder* next = f->next;
    free_folder(f);
    f = next;
  }
  for (Load_Case* l = s.load_case_head; l;) {
    Load_Case* next = l->next;
    free_load_case(l);
    l = next;
  }
  for (Imperfection* i = s.imperfection_head; i;) {
    Imperfection* next = i->next;
    free_imperfection(i);
    i = next;
  }
  s.einw_head = s.einw_tail = s.einw_current = nullptr;
  s.folder_head = s.folder_tail = s.folder_current = nullptr;
  s.load_case_head = s.load_case_tail = s.load_case_current = nullptr;
  s.imperfection_head = s.imperfection_tail = s.imperfection_current = nullptr;
  // With the last-id counters back at 0, ids start again from 1. An id kept from before could then
  // name a different object.
  s.einw_last_id = s.einw_count = 0;
  s.folder_count = 0;
  s.load_case_last_id = s.load_case_count = 0;
  s.imperfection_last_id = s.imperfection_count = 0;
}

void Sort_Einw_By_Number(void) {
  sort_by_number(&load_structure.einw_head, &load_structure.einw_tail);
}

void Sort_Load_Cases_By_Number(void) {
  sort_by_number(&load_structure.load_case_head, &load_structure.load_case_tail);
}

void Sort_Imperfections_By_Number(void) {
  sort_by_number(&load_structure.imperfection_head, &load_structure.imperfection_tail);
}

// No action counts as the middle class 2, the same value kled_of falls back on.
int Get_Auto_Kled(const Einw* einw) { return einw ? kled_of(einw) : 2; }

void Set_Auto_Kled(void) {
  for (Einw* e = load_structure.einw_head; e; e = e->next)
    if (e->kled_auto) e->kled = kled_of(e);
}

// Unlinks first, because the links are read from the record that is then freed. A caller walking
// the list has to fetch the next node before the call, as delete_folders_below does.
void Delete_Load_Case(Load_Case* l) {
  Load_Structure& s = load_structure;
  if (!l) return;
  unlink_node(l, &s.load_case_head, &s.load_case_tail, &s.load_case_count);
  if (s.load_case_current == l) s.load_case_current = nullptr;
  free_load_case(l);
}

void Delete_Imperfection(Imperfection* i) {
  Load_Structure& s = load_structure;
  if (!i) return;
  unlink_node(i, &s.imperfection_head, &s.imperfection_tail, &s.imperfection_count);
  if (s.imperfection_current == i) s.imperfection_current = nullptr;
  free_imperfection(i);
}

void Delete_Einw(Einw* e) {
  Load_Structure& s = load_structure;
  if (!e) return;
  unlink_node(e, &s.einw_head, &s.einw_tail, &s.einw_count);
  if (s.einw_current == e) s.einw_current = nullptr;
  free_einw(e);
}

void Delete_Load_Case_Folder(Load_Case_Folder* f) {
  Load_Structure& s = load_structure;
  if (!f) return;
  unlink_node(f, &s.folder_head, &s.folder_tail, &s.folder_count);
  if (s.folder_current == f) s.folder_current = nullptr;
  free_folder(f);
}

// ---- folders

void Delete_Folder_Contents(Load_Case_Folder* folder) {
  if (folder) delete_folders_below([folder](const Load_Case_Folder* f) { return f == folder; }, false);
}

// Each folder that names the action is a given one, so several separate subtrees go in a single
// marking. A folder below one of them goes even if its own einw differs. Load cases of the action
// that lie in no folder stay.
void Delete_Einw_Folders(const Einw* einw) {
  if (einw) delete_folders_below([einw](const Load_Case_Folder* f) { return f->einw == einw; }, true);
}

// With a null folder nothing matches, so the whole list ends up marked as outside.
void Mark_Folder_Subtree(const Load_Case_Folder* folder) {
  mark_folders_below([folder](const Load_Case_Folder* f) { return f == folder; });
}

int In_Marked_Folder_Subtree(const Load_Case_Folder* folder) { return marked(folder) ? 1 : 0; }

// The folder's own einw is the source and must be set before the call. The folder itself is left
// as it is, while load cases directly in it are updated along with the deeper ones.
void Propagate_Folder_Einw(Load_Case_Folder* folder) {
  if (!folder) return;
  Load_Structure& s = load_structure;
  Mark_Folder_Subtree(folder);
  for (Load_Case_Folder* f = s.folder_head; f; f = f->next)
    if (f->seq == BELOW) f->einw = folder->einw;
  for (Load_Case* l = s.load_case_head; l; l = l->next)
    if (marked(l->folder)) l->einw = folder->einw;
}

// Without memory for the links nothing is numbered and *next_number stays as it was.
void Number_Folder_Load_Cases(Load_Case_Folder* folder, int* next_number) {
  if (!folder || !next_number) return;
  Einw_Links links;
  if (Build_Einw_Links(&links)) Number_Linked_Folder_Load_Cases(links, Folder_Link_Place(links, folder), next_number);
}

void Renumber_Einw_Structure(int actions, int load_cases, int imperfections) {
  Load_Structure& s = load_structure;
  Einw_Links links;
  // The old number of every load case with its place, in the order of the
  // numbers and, for one number, of the places: the first load case that
  // held a number is found by halving.
  std::vector<std::pair<int, int>> old_numbers;
  // The links and the old numbers are gathered before anything is changed, so that both early
  // returns leave the structure as it was.
  if (load_cases) {
    if (!Build_Einw_Links(&links)) return;
    try {
      old_numbers.reserve(links.load_case.size());
    } catch (const std::bad_alloc&) {
      return;
    }
    for (std::size_t k = 0; k < links.load_case.size(); ++k)
      old_numbers.emplace_back(links.load_case[k]->number, static_cast<int>(k));
    std::sort(old_numbers.begin(), old_numbers.end());
  }
  // load_case_number runs on from one action to the next and is not reset. place advances together
  // with e, which makes it the index of e in the chains by action.
  int einw_number = 1, load_case_number = 1, place = 0;
  for (Einw* e = s.einw_head; e; e = e->next, ++place) {
    if (actions) e->number = Take_Next_Number(&einw_number);
    if (!load_cases) continue;
    const std::size_t a = static_cast<std::size_t>(place);
    for (int f = links.top_folder[a]; f >= 0; f = links.next_folder[static_cast<std::size_t>(f)])
      Number_Linked_Folder_Load_Cases(links, f, &load_case_number);
    // Loose load cases of the action follow those in its folders. Assigning numbers does not move
    // anything in the lists, so the links stay valid throughout the loop.
    for (int c = links.loose_case[a]; c >= 0; c = links.next_case[static_cast<std::size_t>(c)])
      links.load_case[static_cast<std::size_t>(c)]->number = Take_Next_Number(&load_case_number);
  }
  if (load_cases) {
    // Load cases without action hang in no action's chain, so they are picked from the list itself
    // and continue the same counter.
    for (Load_Case* l = s.load_case_head; l; l = l->next)
      if (!l->einw) l->number = Take_Next_Number(&load_case_number);
    for (Imperfection* i = s.imperfection_head; i; i = i->next)
      for (int k = 0; k < i->lkom_count && i->lkom; ++k) {
        const int old = i->lkom[k].load_case_number;
        // Place 0 is the smallest there is, so the search lands on the first load case that held
        // the number. With the old numbers 3, 1, 3 the sorted pairs are (1,1), (3,0), (3,2): an
        // entry with 3 finds place 0, while an entry with 2 also lands on (3,0), does not match
        // and becomes 0.
        auto first = std::lower_bound(old_numbers.begin(), old_numbers.end(), std::make_pair(old, 0));
        const bool named = first != old_numbers.end() && first->first == old;
        i->lkom[k].load_case_number =
            named ? links.load_case[static_cast<std::size_t>(first->second)]->number : 0;
      }
  }
  if (imperfections) {
    int n = 1;
    for (Imperfection* i = s.imperfection_head; i; i = i->next) i->number = Take_Next_Number(&n);
  }
  // Left to the end because the load cases without action are numbered in the old list order,
  // which an earlier sort would change.
  Sort_Load_Cases_By_Number();
}

// The value is a place only after Number_Folders_In_List_Order. After a marking the same field
// holds one of the mark values.
int Get_Folder_Seq(const Load_Case_Folder* folder) { return folder ? folder->seq : 0; }

Load_Case_Folder* Find_Folder_By_Seq(int seq) {
  // 0 stands for no folder, and a folder not yet numbered may hold 0 too, so it must not be
  // searched for.
  if (seq == 0) return nullptr;
  for (Load_Case_Folder* f = load_structure.folder_head; f; f = f->next)
    if (f->seq == seq) return f;
  return nullptr;
}

// Overwrites the marks of a folder walk, so In_Marked_Folder_Subtree has no meaning afterwards
// until the next marking.
void Number_Folders_In_List_Order(void) {
  int seq = 0;
  for (Load_Case_Folder* f = load_structure.folder_head; f; f = f->next) f->seq = ++seq;
}

// Kind 2 with bridge type 5 gives 106, and kind 999 with bridge type 0 gives 101. The result 0 is
// shared by no folder and by the additive kind, so callers who need the difference test the
// pointer themselves.
int Get_Folder_Kind_Code(const Load_Case_Folder* folder) {
  if (!folder) return 0;
  return folder->kind <= 1 ? folder->kind : Add_Held_To_Int(101, folder->bridge_type);
}

int Count_Folders_Of_Kind(int kind_code) {
  int n = 0;
  for (const Load_Case_Folder* f = load_structure.folder_head; f; f = f->next)
    if (Get_Folder_Kind_Code(f) == kind_code) ++n;
  return n;
}

int Count_Load_Cases_Of_Folder_Kind(int kind_code) {
  int n = 0;
  // The test for a folder is needed because Get_Folder_Kind_Code gives 0 for none, which would
  // count load cases outside folders as lying in additive ones.
  for (const Load_Case* l = load_structure.load_case_head; l; l = l->next)
    if (l->folder && Get_Folder_Kind_Code(l->folder) == kind_code) ++n;
  return n;
}

// ---- places and actions

namespace {
// Counts position down while walking: from 2 it compares 2, 1 and 0 and returns the third node.
// The negative test in front spares a walk that could not match.
template <class Node>
Node* node_at(Node* head, int position) {
  if (position < 0) return nullptr;
  for (Node* n = head; n; n = n->next)
    if (position-- == 0) return n;
  return nullptr;
}
}  // namespace

Einw* Get_Einw_At(int position) { return node_at(load_structure.einw_head, position); }
Load_Case_Folder* Get_Folder_At(int position) { return node_at(load_structure.folder_head, position); }
Load_Case* Get_Load_Case_At(int position) { return node_at(load_structure.load_case_head, position); }
Imperfection* Get_Imperfection_At(int position) {
  return node_at(load_structure.imperfection_head, position);
}

int Get_Einw_Position(const Einw* einw) {
  if (!einw) return -1;
  int position = 0;
  for (const Einw* e = load_structure.einw_head; e; e = e->next, ++position)
    if (e == einw) return position;
  return -1;
}

Einw* Find_Einw_By_Id(int id) {
  for (Einw* e = load_structure.einw_head; e; e = e->next)
    if (e->id == id) return e;
  return nullptr;
}

// The output pointers are optional; a null one is skipped.
int Get_Einw_Info(int id, int* number, int* category, int* type) {
  const Einw* e = Find_Einw_By_Id(id);
  if (!e) return 0;
  if (number) *number = e->number;
  if (category) *category = e->category;
  if (type) *type = e->type;
  return 1;
}

// Null means either that no action has the id or that the action has no remark. The text belongs
// to the action and is gone when the action is deleted.
const char* Get_Einw_Remark(int id) {
  const Einw* e = Find_Einw_By_Id(id);
  return e ? e->remark : nullptr;
}

// ---- alternative groups and names

const char* Get_Alt_Group_Name(int index) {
  if (index < 0 || index >= ALT_GROUP_COUNT) return "";
  return load_structure.alt_group_names[index].text + ALT_GROUP_PREFIX_LENGTH;
}

int Set_Alt_Group_Name(int index, const char* text) {
  if (index < 0 || index >= ALT_GROUP_COUNT) return 0;
  char* name = load_structure.alt_group_names[index].text + ALT_GROUP_PREFIX_LENGTH;
  // Writes behind the prefix, which therefore stays. The size counts the terminating zero, so at
  // most 41 characters are kept and longer text is cut. A null text gives an empty name.
  std::snprintf(name, ALT_GROUP_NAME_LENGTH + 1, "%s", text ? text : "");
  Blank_Unquotable_Bytes(name, 0);
  return 1;
}

void Replace_Apostrophes(char* text) {
  if (!text) return;
  for (; *text; ++text)
    if (*text == '\'') *text = '`';
}

// Reading stops at the end of the text, so a short one is not overrun. A text of 4 characters with
// length 24 gets 20 blanks and the zero at index 24; null gives blanks throughout.
void Set_Padded_Name(char* name, const char* text, int length) {
  int n = 0;
  if (text)
    for (; n < length && text[n]; ++n) name[n] = text[n];
  for (; n < length; ++n) name[n] = ' ';
  name[length] = '\0';
}

void Set_Clean_Name(char* name, const char* text, int length) {
  Set_Padded_Name(name, text, length);
  Blank_Unquotable_Bytes(name, 0);
}

// At INT_MAX the counter stays put and the same number is handed out again. That is acceptable for
// visible numbers, which may repeat, whereas ids go through take_next_id, which refuses instead.
int Take_Next_Number(int* counter) {
  const int number = *counter;
  *counter = Add_Held_To_Int(number, 1);
  return number;
}

int Add_Held_To_Int(int a, int b) {
  // The sum is formed in long long, where two ints cannot overflow, and is cut back afterwards:
  // INT_MAX plus 1 gives INT_MAX.
  long long sum = static_cast<long long>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
