// PLACEHOLDER of the verification side's work lists until the verification
// data model is built: the four lists as plain arrays with their appends,
// finds and folder linking, no verification and the snow setting alone. Replace
// this file (and let the model's header take over these declarations) when
// the verification data model lands.
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "nachweise/nchw_work_lists.h"

namespace {

template <class Entry>
struct Work_List {
  Entry* entries = nullptr;
  int capacity = 0;
  int count = 0;
};

Work_List<Einw_Work_Entry> einw_list;
Work_List<Folder_Work_Entry> folder_list;
Work_List<Load_Case_Work_Entry> load_case_list;
Work_List<Imperfection_Work_Entry> imperfection_list;

template <class Entry>
void create(Work_List<Entry>* list, int capacity) {
  Free_Memory(__FILE__, __LINE__, "work list", list->entries);
  list->entries = nullptr;
  list->count = 0;
  list->capacity = 0;
  if (capacity <= 0) return;
  list->entries = static_cast<Entry*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "work list", static_cast<std::size_t>(capacity), sizeof(Entry)));
  if (list->entries) list->capacity = capacity;
}

template <class Entry>
Entry* append(Work_List<Entry>* list) {
  if (!list->entries || list->count >= list->capacity) return nullptr;
  Entry* e = &list->entries[list->count++];
  std::memset(e, 0, sizeof *e);
  return e;
}

void numbered_label(char* label, int number, const char* name) {
  std::snprintf(label, 31, "%d: %s", number, Trim_Blanks(name ? name : ""));
}

}  // namespace

void Create_Einw_Work_List(int capacity) { create(&einw_list, capacity); }

void Append_Einw_Work_Entry(int number, const char* name, int type, int psi_category,
                            int fatigue, int kled, int kled_auto) {
  int index = einw_list.count;
  Einw_Work_Entry* e = append(&einw_list);
  if (!e) return;
  e->index = index;
  e->number = number;
  numbered_label(e->label, number, name);
  e->type = type;
  e->psi_category = psi_category;
  e->fatigue = fatigue;
  e->kled = kled;
  e->kled_auto = kled_auto;
}

Einw_Work_Entry* Find_Einw_Work_Entry(int number) {
  for (int i = 0; i < einw_list.count; ++i)
    if (einw_list.entries[i].number == number) return &einw_list.entries[i];
  return nullptr;
}

void Create_Folder_Work_List(int capacity) { create(&folder_list, capacity); }

void Append_Folder_Work_Entry(const char* name, int action_index, int parent_code, int kind,
                              int own_code) {
  if (action_index < 0 || action_index >= einw_list.count) return;
  Folder_Work_Entry* e = append(&folder_list);
  if (!e) return;
  e->kind = kind;
  e->own_code = own_code;
  e->parent_code = parent_code;
  std::snprintf(e->label, sizeof e->label, "%s", Trim_Blanks(name ? name : ""));
  e->action = &einw_list.entries[action_index];
}

void Create_Load_Case_Work_List(int capacity) { create(&load_case_list, capacity); }

void Append_Load_Case_Work_Entry(int number, const char* name, int action_index,
                                 int group_code) {
  if (action_index < 0 || action_index >= einw_list.count) return;
  Load_Case_Work_Entry* e = append(&load_case_list);
  if (!e) return;
  e->number = number;
  e->in_use = 1;
  numbered_label(e->label, number, name);
  e->action = &einw_list.entries[action_index];
  if (group_code >= 0) {
    e->group = group_code;
    return;
  }
  for (int i = 0; i < folder_list.count; ++i)
    if (folder_list.entries[i].own_code == ~group_code) {
      e->folder = &folder_list.entries[i];
      break;
    }
}

Load_Case_Work_Entry* Find_Load_Case_Work_Entry(int number) {
  for (int i = 0; i < load_case_list.count; ++i)
    if (load_case_list.entries[i].number == number) return &load_case_list.entries[i];
  return nullptr;
}

void Create_Imperfection_Work_List(int capacity) { create(&imperfection_list, capacity); }

void Append_Imperfection_Work_Entry(int number, const char* name) {
  Imperfection_Work_Entry* e = append(&imperfection_list);
  if (!e) return;
  e->number = number;
  numbered_label(e->label, -number, name);
}

Imperfection_Work_Entry* Find_Imperfection_Work_Entry(int number) {
  for (int i = 0; i < imperfection_list.count; ++i)
    if (imperfection_list.entries[i].number == number) return &imperfection_list.entries[i];
  return nullptr;
}

int Link_Work_List_Folders(void) {
  for (int i = 0; i < folder_list.count; ++i) {
    Folder_Work_Entry* f = &folder_list.entries[i];
    if (f->parent_code < 0) continue;
    for (int j = 0; j < folder_list.count; ++j)
      if (j != i && folder_list.entries[j].own_code == f->parent_code) {
        f->parent = &folder_list.entries[j];
        break;
      }
  }
  int group = 10;
  for (int i = 0; i < folder_list.count; ++i) {
    Folder_Work_Entry* f = &folder_list.entries[i];
    bool alternative = f->kind == 1 || f->kind == 110 || f->kind == 111 || f->kind == 115 ||
                       (f->kind >= 118 && f->kind <= 121);
    f->group = alternative ? ++group : 0;
  }
  for (int i = 0; i < load_case_list.count; ++i) {
    Load_Case_Work_Entry* l = &load_case_list.entries[i];
    if (l->folder) l->group = l->folder->group;
  }
  // A folder carries the group it is a member of: its parent's, read before
  // any parent was changed.
  int* own = static_cast<int*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "groups", static_cast<std::size_t>(folder_list.count) + 1, sizeof(int)));
  if (!own) return 1;
  for (int i = 0; i < folder_list.count; ++i) own[i] = folder_list.entries[i].group;
  for (int i = 0; i < folder_list.count; ++i) {
    Folder_Work_Entry* f = &folder_list.entries[i];
    f->group = f->parent ? own[f->parent - folder_list.entries] : 0;
  }
  Free_Memory(__FILE__, __LINE__, "groups", own);
  return 0;
}

static int snow_above_1000 = 0;

int Get_Nchw_Snow_Setting(void) { return snow_above_1000; }

void Set_Nchw_Snow_Setting(int above_1000) { snow_above_1000 = above_1000; }

int Count_Nchw(void) { return 0; }
