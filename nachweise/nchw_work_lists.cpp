// The work lists of actions, folders, load cases and imperfections.
#include "nachweise/nchw_work_lists.h"

#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/bridge_factors.h"
#include "platform/kav_win.h"

// Builds four global tables that the dialogs and the factor selection share: actions, folders,
// load cases and imperfections. A Create function gives a table a fixed capacity, and the Append
// functions then fill it, leaving out an entry that finds no room. Actions must be appended first,
// then folders, then load cases, because the later entries are resolved to pointers into the
// earlier tables. Linking comes last and turns folder codes into parent pointers and alternative
// group numbers. Recreating a table leaves pointers into its old array dangling, so the tables
// that depend on it must be rebuilt too.
Einw_Work_List einw_work_list = {nullptr, 0, 0, 0, 0};
Folder_Work_List folder_work_list = {nullptr, 0, 0, 0};
Load_Case_Work_List load_case_work_list = {nullptr, 0, 0, 0};
Imperfection_Work_List imperfection_work_list = {nullptr, 0, 0};
int n_alt_groups = 10;

namespace {

constexpr int LABEL_FONT = 4096;

// Frees the old array before allocating, so its contents are never carried over. A capacity of 0
// or less only frees, which is how Free_Nchw_Work_Lists releases the tables.
template <typename T>
T* New_Array(int capacity, T* old) {
  if (old) Free_Memory(__FILE__, __LINE__, "work_list", old);
  if (capacity <= 0) return nullptr;
  return static_cast<T*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "work_list",
                                                 static_cast<std::size_t>(capacity), sizeof(T)));
}

// The trimmed name (blanks on both sides removed) into a buffer.
void Trimmed_Name(const char* name, char* buffer, int size) {
  if (!name) name = "";
  while (*name == ' ') ++name;
  int n = static_cast<int>(std::strlen(name));
  while (n > 0 && name[n - 1] == ' ') --n;
  // size counts the terminator. The cut comes after trimming, so a shortened name can still end in
  // a blank.
  if (n > size - 1) n = size - 1;
  std::memcpy(buffer, name, static_cast<std::size_t>(n));
  buffer[n] = '\0';
}

// "%d: %s" of a number and a trimmed name, cut to the label length.
void Number_Label(char* label, int number, const char* name) {
  char trimmed[64];
  Trimmed_Name(name, trimmed, sizeof trimmed);
  // At most 63 characters of name plus 13 for the longest number, colon and blank make 76, so the
  // text fits before the cut below.
  char text[96];
  std::snprintf(text, sizeof text, "%d: %s", number, trimmed);
  // Cut to the label length.
  std::size_t n = std::strlen(text);
  if (n > WORK_LABEL_LENGTH) n = WORK_LABEL_LENGTH;
  std::memcpy(label, text, n);
  // The label buffer needs WORK_LABEL_LENGTH + 1 characters, since n can equal that length.
  label[n] = '\0';
}

void Raise(int& widest, int width) {
  if (width > widest) widest = width;
}

Einw_Work_Entry* Action_At(int index) {
  if (!einw_work_list.entries || index < 0 || index >= einw_work_list.count) return nullptr;
  return &einw_work_list.entries[index];
}

// How far the folders' own codes are known to ascend strictly, as the
// export appends them (its folders' places): while they do, a code is found
// by halving instead of a scan of the whole list, so that linking many
// folders is not quadratic.
struct Folder_Code_Order {
  const Folder_Work_Entry* entries;
  // Number of leading entries already compared, so each call looks only at folders appended since
  // the last one.
  int checked;
  bool ascending;
} code_order = {nullptr, 0, true};

bool folder_codes_ascend(void) {
  const Folder_Work_List& list = folder_work_list;
  Folder_Code_Order& o = code_order;
  // Another array or a shrunken count makes the earlier result worthless, so checking restarts at
  // the first entry.
  if (o.entries != list.entries || o.checked > list.count) o = {list.entries, 0, true};
  // Codes 0, 1, 3 keep the order; a following 3 or 2 ends it, and the result then stays false
  // until the state is reset.
  for (; o.ascending && o.checked < list.count; ++o.checked)
    if (o.checked > 0 && list.entries[o.checked].own_code <= list.entries[o.checked - 1].own_code)
      o.ascending = false;
  return o.ascending;
}

// The first folder entry with the own code other than the one at skip;
// null when there is none.
Folder_Work_Entry* Folder_Of_Code(int code, int skip) {
  Folder_Work_Entry* folders = folder_work_list.entries;
  const int n = folder_work_list.count;
  if (!folders) return nullptr;
  if (folder_codes_ascend()) {
    // Finds the first code not below the wanted one. With codes 0, 2, 5 and code 2, the range 0..3
    // shrinks to 0..1 and then to 1..1, giving entry 1.
    int low = 0, high = n;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (folders[middle].own_code < code)
        low = middle + 1;
      else
        high = middle;
    }
    // Ascending codes are unique: no other entry has it.
    return low < n && low != skip && folders[low].own_code == code ? &folders[low] : nullptr;
  }
  // Without ascending order codes may repeat, and the lowest index wins.
  for (int i = 0; i < n; ++i)
    if (i != skip && folders[i].own_code == code) return &folders[i];
  return nullptr;
}

}  // namespace

void Create_Einw_Work_List(int capacity) {
  einw_work_list.entries = New_Array(capacity, einw_work_list.entries);
  einw_work_list.capacity = einw_work_list.entries ? capacity : 0;
  einw_work_list.count = 0;
  einw_work_list.widest_label = 0;
  einw_work_list.n_non_permanent = 0;
}

void Create_Folder_Work_List(int capacity) {
  // The new array may get the old one's address, which the pointer comparison in
  // folder_codes_ascend could not tell apart, so the state is reset here.
  code_order = {nullptr, 0, true};
  folder_work_list.entries = New_Array(capacity, folder_work_list.entries);
  folder_work_list.capacity = folder_work_list.entries ? capacity : 0;
  folder_work_list.count = 0;
  folder_work_list.widest_label = 0;
}

void Create_Load_Case_Work_List(int capacity) {
  load_case_work_list.entries = New_Array(capacity, load_case_work_list.entries);
  load_case_work_list.capacity = load_case_work_list.entries ? capacity : 0;
  load_case_work_list.count = 0;
  load_case_work_list.widest_label = 0;
}

// Must run after Create_Load_Case_Work_List, which sets the shared label width back to 0 and would
// lose the heading's width.
void Create_Imperfection_Work_List(int capacity) {
  imperfection_work_list.entries = New_Array(capacity, imperfection_work_list.entries);
  imperfection_work_list.capacity = imperfection_work_list.entries ? capacity : 0;
  imperfection_work_list.count = 0;
  // The imperfections share the widest label with the load cases; their
  // column also carries the heading.
  Raise(load_case_work_list.widest_label, Get_Text_Width_in_Font("Imperfektionen", LABEL_FONT));
}

void Append_Einw_Work_Entry(int number, const char* name, int type, int psi_category, int fatigue,
                            int kled, int kled_auto) {
  Einw_Work_List& list = einw_work_list;
  if (!list.entries || list.count >= list.capacity) return;
  Einw_Work_Entry& e = list.entries[list.count];
  e = Einw_Work_Entry{};
  // The entry's own position, the index by which folders and load cases name their action when
  // appended.
  e.index = list.count;
  e.number = number;
  e.selected = 0;
  Number_Label(e.label, number, name);
  e.type = type;
  e.psi_category = psi_category;
  e.fatigue = fatigue;
  e.kled = kled;
  e.kled_auto = kled_auto;
  if (type > 1) ++list.n_non_permanent;
  Raise(list.widest_label, Get_Text_Width_in_Font(e.label, LABEL_FONT));
  ++list.count;
}

void Append_Folder_Work_Entry(const char* name, int action_index, int parent_code, int kind,
                              int own_code) {
  Folder_Work_List& list = folder_work_list;
  if (!list.entries || list.count >= list.capacity) return;
  Einw_Work_Entry* action = Action_At(action_index);
  // A folder without a valid action is left out, so folder positions can fall behind the caller's
  // numbering.
  if (!action) return;
  Folder_Work_Entry& f = list.entries[list.count];
  f = Folder_Work_Entry{};
  f.kind = kind;
  f.group = 0;
  f.own_code = own_code;
  f.parent_code = parent_code;
  Trimmed_Name(name, f.label, sizeof f.label);
  // Stays null until Link_Work_List_Folders, because a parent may be appended after its child.
  f.parent = nullptr;
  f.action = action;
  Raise(list.widest_label, Get_Text_Width_in_Font(f.label, LABEL_FONT));
  ++list.count;
}

void Append_Load_Case_Work_Entry(int number, const char* name, int action_index, int group_code) {
  Load_Case_Work_List& list = load_case_work_list;
  if (!list.entries || list.count >= list.capacity) return;
  Einw_Work_Entry* action = Action_At(action_index);
  if (!action) return;
  Load_Case_Work_Entry& c = list.entries[list.count];
  c = Load_Case_Work_Entry{};
  c.number = number;
  c.selected = 0;
  // Load cases start as unfavourable.
  c.in_use = 1;
  Number_Label(c.label, number, name);
  c.action = action;
  if (group_code >= 0) {
    c.group = group_code;
  } else {
    // A negative group code is the bitwise complement of a folder's own code: -1 means code 0, -4
    // means code 3. The folder must already be in its table, otherwise the pointer stays null and
    // the group 0. The skip index -1 excludes no entry.
    c.folder = Folder_Of_Code(~group_code, -1);
    c.group = 0;
  }
  Raise(list.widest_label, Get_Text_Width_in_Font(c.label, LABEL_FONT));
  ++list.count;
}

void Append_Imperfection_Work_Entry(int number, const char* name) {
  Imperfection_Work_List& list = imperfection_work_list;
  if (!list.entries || list.count >= list.capacity) return;
  Imperfection_Work_Entry& i = list.entries[list.count];
  i = Imperfection_Work_Entry{};
  i.number = number;
  i.selected = 0;
  // Number 3 is labelled "-3: ...", the same negated number by which the collective dialog looks
  // up an imperfection's row.
  Number_Label(i.label, -number, name);
  Raise(load_case_work_list.widest_label, Get_Text_Width_in_Font(i.label, LABEL_FONT));
  ++list.count;
}

Einw_Work_Entry* Find_Einw_Work_Entry(int number) {
  for (int i = 0; i < einw_work_list.count; ++i)
    if (einw_work_list.entries[i].number == number) return &einw_work_list.entries[i];
  return nullptr;
}

Load_Case_Work_Entry* Find_Load_Case_Work_Entry(int number) {
  for (int i = 0; i < load_case_work_list.count; ++i)
    if (load_case_work_list.entries[i].number == number) return &load_case_work_list.entries[i];
  return nullptr;
}

// With by_load_cases set, number is a load case number and the result is the action it belongs to;
// otherwise it is the action's own number. Null when nothing matches.
const Einw_Work_Entry* Find_Row_Action(int by_load_cases, int number) {
  if (!by_load_cases) return Find_Einw_Work_Entry(number);
  const Load_Case_Work_Entry* lc = Find_Load_Case_Work_Entry(number);
  return lc ? lc->action : nullptr;
}

Imperfection_Work_Entry* Find_Imperfection_Work_Entry(int number) {
  for (int i = 0; i < imperfection_work_list.count; ++i)
    if (imperfection_work_list.entries[i].number == number)
      return &imperfection_work_list.entries[i];
  return nullptr;
}

// Returns 0, or 1 when the temporary array cannot be allocated; the folders then still carry the
// groups they define. A repeated call is harmless, as parents and groups are worked out anew from
// codes and kinds.
int Link_Work_List_Folders(void) {
  Folder_Work_Entry* folders = folder_work_list.entries;
  int n = folder_work_list.count;
  for (int i = 0; i < n; ++i) {
    folders[i].parent = nullptr;
    // A negative parent code marks a folder without a parent.
    if (folders[i].parent_code < 0) continue;
    folders[i].parent = Folder_Of_Code(folders[i].parent_code, i);
  }
  // Alternative folders define the groups 11, 12, ...; 1 to 10 belong to
  // the user's alternative groups of load cases.
  int last = 10;
  for (int i = 0; i < n; ++i) {
    int kind = folders[i].kind;
    // Folders of kinds 1, 0, 1 define the groups 11, 0 and 12.
    bool alternative = kind == 1 || (kind > 100 && Is_Alternative_Kind(kind));
    folders[i].group = alternative ? ++last : 0;
  }
  // The highest group number in use, 10 when no folder is alternative.
  n_alt_groups = last;
  // Must come before the folders' groups are rewritten below, since a load case takes the group
  // its folder defines. Load cases without a folder keep the group they were appended with.
  for (int i = 0; i < load_case_work_list.count; ++i) {
    Load_Case_Work_Entry& c = load_case_work_list.entries[i];
    if (c.folder) c.group = c.folder->group;
  }
  // After linking a folder carries the group it is a member of, not the
  // one it defines. Every new value comes from the groups defined above,
  // so the order of the folders does not matter.
  int* defined = n > 0 ? static_cast<int*>(Allocate_Cleared_Memory(
                             __FILE__, __LINE__, "groups", static_cast<std::size_t>(n),
                             sizeof(int)))
                       : nullptr;
  if (n > 0 && !defined) return 1;
  for (int i = 0; i < n; ++i) defined[i] = folders[i].group;
  // The pointer difference is the parent's index. If A defines 11 and its child B defines 12, B
  // ends with 11 and the parentless A with 0.
  for (int i = 0; i < n; ++i)
    folders[i].group = folders[i].parent ? defined[folders[i].parent - folders] : 0;
  if (defined) Free_Memory(__FILE__, __LINE__, "groups", defined);
  return 0;
}

void Free_Nchw_Work_Lists(void) {
  Create_Einw_Work_List(0);
  Create_Folder_Work_List(0);
  Create_Load_Case_Work_List(0);
  Create_Imperfection_Work_List(0);
  // Creating the empty imperfection list has just raised this width to that of its heading, so it
  // is cleared again.
  load_case_work_list.widest_label = 0;
  n_alt_groups = 10;
}
