// Queries of the load structure by kind, id, number and place; labels of
// list boxes; descriptions for printouts; load cases made by the host.
#include "actions/einw_queries.h"

#include <cstdio>
#include <cstring>

#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "actions/einw_type_names.h"
#include "common/memory.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

// The labels of load cases and imperfections, built in the object's own
// buffers (a number of more than four digits is cut).
template <class Node>
char* build_label(Node* n) {
  std::snprintf(n->label, sizeof n->label, "%d: %s", n->number, Trim_Blanks(n->name));
  return n->label;
}

template <class Node>
char* build_number_label(Node* n) {
  std::snprintf(n->number_label, sizeof n->number_label, "%3d", n->number);
  return n->number_label;
}

template <class Node>
Node* find_by_id(Node* head, int id) {
  for (Node* n = head; n; n = n->next)
    if (n->id == id) return n;
  return nullptr;
}

template <class Node>
int index_of_id(Node* head, int id) {
  int position = 0;
  for (Node* n = head; n; n = n->next, ++position)
    if (n->id == id) return position;
  return -1;
}

template <class Node>
int id_at(Node* head, int position) {
  if (position < 0) return -1;
  for (Node* n = head; n; n = n->next)
    if (position-- == 0) return n->id;
  return -1;
}

template <class Node>
int id_of_number(Node* head, int number) {
  for (Node* n = head; n; n = n->next)
    if (n->number == number) return n->id;
  return 0;
}

template <class Node>
int fill_list(Node* head, int count, intptr_t list, int activity, int numbers, int with_new) {
  Truncate_Stringlist_of_PS(list, 0, 15);
  Resize_Stringlist_of_PS(list, numbers ? count + 1 : count);
  for (Node* n = head; n; n = n->next)
    Fill_Stringlist_of_PS(list, BLACK_CI, numbers ? build_number_label(n) : build_label(n));
  if (numbers && with_new) Fill_Stringlist_of_PS(list, RED_CI, "neu");
  Change_Activity_PS(list, activity);
  return count;
}

// The actions' choice list: entries and their own copies of the names.
Choice_List_Entry* choice_entries = nullptr;
char (*choice_names)[EINW_NAME_LENGTH + 1] = nullptr;
int none_colour = -1;

}  // namespace

int Count_Objects(int kind) {
  if (kind == EINW_KIND_LOAD_CASE) return load_structure.load_case_count;
  if (kind == EINW_KIND_IMPERFECTION) return load_structure.imperfection_count;
  return 0;
}

int Find_Object_Index(int kind, int id) {
  if (kind == EINW_KIND_LOAD_CASE) return index_of_id(load_structure.load_case_head, id);
  if (kind == EINW_KIND_IMPERFECTION) return index_of_id(load_structure.imperfection_head, id);
  return -1;
}

int Get_Object_Id_At(int kind, int position) {
  if (kind == EINW_KIND_LOAD_CASE) return id_at(load_structure.load_case_head, position);
  if (kind == EINW_KIND_IMPERFECTION) return id_at(load_structure.imperfection_head, position);
  return -1;
}

int Find_Object_Id_By_Number(int kind, int number) {
  if (kind == EINW_KIND_LOAD_CASE) return id_of_number(load_structure.load_case_head, number);
  if (kind == EINW_KIND_IMPERFECTION)
    return id_of_number(load_structure.imperfection_head, number);
  return 0;
}

int Get_Object_Number(int kind, int id) {
  if (kind == EINW_KIND_LOAD_CASE) {
    const Load_Case* l = find_by_id(load_structure.load_case_head, id);
    return l ? l->number : 0;
  }
  if (kind == EINW_KIND_IMPERFECTION) {
    const Imperfection* i = find_by_id(load_structure.imperfection_head, id);
    return i ? i->number : 0;
  }
  return 0;
}

void* Find_Object_By_Id(int kind, int id) {
  if (kind == EINW_KIND_LOAD_CASE) return find_by_id(load_structure.load_case_head, id);
  if (kind == EINW_KIND_IMPERFECTION) return find_by_id(load_structure.imperfection_head, id);
  return nullptr;
}

int Fill_Number_List(int kind, intptr_t list, int activity, int with_new) {
  const Load_Structure& s = load_structure;
  if (kind == EINW_KIND_LOAD_CASE)
    return fill_list(s.load_case_head, s.load_case_count, list, activity, 1, with_new);
  if (kind == EINW_KIND_IMPERFECTION)
    return fill_list(s.imperfection_head, s.imperfection_count, list, activity, 1, with_new);
  return 0;
}

int Fill_Label_List(int kind, intptr_t list, int activity) {
  const Load_Structure& s = load_structure;
  if (kind == EINW_KIND_LOAD_CASE)
    return fill_list(s.load_case_head, s.load_case_count, list, activity, 0, 0);
  if (kind == EINW_KIND_IMPERFECTION)
    return fill_list(s.imperfection_head, s.imperfection_count, list, activity, 0, 0);
  return 0;
}

// ---- load cases

void Get_Load_Case_Info(int id, char** label, int* number, int* kind, int* group) {
  Load_Case* l = find_by_id(load_structure.load_case_head, id);
  if (!l) return;
  if (number) *number = l->number;
  char* text = build_label(l);
  if (label) *label = text;
  if (l->folder) {
    if (kind) *kind = l->folder->kind;
    if (group) *group = l->folder->kind == FOLDER_BRIDGE ? l->folder->bridge_type : 0;
  } else {
    if (kind) *kind = l->superposition;
    if (group) *group = l->alt_group;
  }
}

void Describe_Load_Case(int id, int* number, char* name, int* superposition, int* group,
                        int* einw_number, char* einw_name, char* einw_type_text) {
  const Load_Case* l = find_by_id(load_structure.load_case_head, id);
  if (number) *number = l ? l->number : 0;
  if (name) std::snprintf(name, EINW_NAME_LENGTH + 1, "%s", l ? l->name : "");
  if (superposition)
    *superposition = !l ? 0 : l->folder ? Add_Held_To_Int(l->folder->kind, 1) : l->superposition;
  if (group) *group = !l ? 0 : l->folder ? 99 : l->alt_group;
  const Einw* e = l ? l->einw : nullptr;
  if (einw_number) *einw_number = e ? e->number : 0;
  const char* action_name = e ? e->name : l ? "keine Zuordnung" : "";
  if (einw_name) std::snprintf(einw_name, EINW_NAME_LENGTH + 1, "%s", action_name);
  const char* type_text = e   ? Get_Einw_Type_Name(e->category, e->type)
                          : l ? "wird bei den Nachweisen nicht berücksichtigt"
                              : "";
  if (einw_type_text) std::snprintf(einw_type_text, EINW_TYPE_TEXT_SIZE, "%s", type_text);
}

void* Get_Load_Case_User_Data(int id) {
  const Load_Case* l = find_by_id(load_structure.load_case_head, id);
  return l ? l->user_data : nullptr;
}

const char* Get_Load_Case_Remark(int id) {
  const Load_Case* l = find_by_id(load_structure.load_case_head, id);
  return l ? l->remark : nullptr;
}

int Get_Load_Case_Einw_Id(int id) {
  const Load_Case* l = find_by_id(load_structure.load_case_head, id);
  return l && l->einw ? l->einw->id : 0;
}

int Add_Host_Load_Case(int einw_position, const char* name, int load_images) {
  Load_Structure& s = load_structure;
  int number = 1;
  if (s.load_case_head) {
    number = s.load_case_head->number;
    for (const Load_Case* l = s.load_case_head; l; l = l->next)
      if (l->number > number) number = l->number;
    number = Add_Held_To_Int(number, 1);
  }
  const int id = Take_Next_Load_Case_Id();
  if (!id) return 0;
  Load_Case* l = Create_Load_Case();
  if (!l) return 0;
  l->id = id;
  l->number = number;
  l->marked = 1;
  l->load_images = load_images;
  Set_Clean_Name(l->name, name, EINW_NAME_LENGTH);
  l->einw = Get_Einw_At(einw_position <= 0 ? 0 : einw_position);
  l->superposition = SUPERPOSITION_ADDITIVE;
  l->alt_group = 1;
  return l->id;
}

void Remove_Host_Load_Case(int id, int mode) {
  Load_Case* l = find_by_id(load_structure.load_case_head, id);
  if (!l) return;
  if (mode == 1)
    l->marked = 0;
  else
    Delete_Load_Case(l);
}

void Mark_Load_Case(int id) {
  Load_Case* l = find_by_id(load_structure.load_case_head, id);
  if (l) l->marked = 1;
}

// ---- imperfections

void Get_Imperfection_Info(int id, char** label, int* number, int* type) {
  static char unknown[] = " ??? ";
  if (number) *number = 0;
  if (type) *type = 0;
  if (label) *label = unknown;
  Imperfection* i = find_by_id(load_structure.imperfection_head, id);
  if (!i) return;
  if (number) *number = i->number;
  char* text = build_label(i);
  if (label) *label = text;
  if (type) *type = i->type;
}

void* Get_Imperfection_User_Data(int id) {
  const Imperfection* i = find_by_id(load_structure.imperfection_head, id);
  return i ? i->user_data : nullptr;
}

const char* Get_Imperfection_Remark(int id) {
  const Imperfection* i = find_by_id(load_structure.imperfection_head, id);
  return i ? i->remark : nullptr;
}

void Get_Einw_Counts(int* actions, int* load_cases, int* imperfections) {
  if (actions) *actions = load_structure.einw_count;
  if (load_cases) *load_cases = load_structure.load_case_count;
  if (imperfections) *imperfections = load_structure.imperfection_count;
}

const Choice_List_Entry* Build_Einw_Choice_List(int* count, int with_none) {
  const Load_Structure& s = load_structure;
  Free_Memory(__FILE__, __LINE__, "choice list", choice_entries);
  Free_Memory(__FILE__, __LINE__, "choice names", choice_names);
  choice_entries = nullptr;
  choice_names = nullptr;
  int n = s.einw_count + (with_none ? 1 : 0);
  if (count) *count = 0;
  if (n <= 0) return nullptr;
  choice_entries = static_cast<Choice_List_Entry*>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "choice list", static_cast<std::size_t>(n), sizeof(Choice_List_Entry)));
  choice_names = static_cast<char (*)[EINW_NAME_LENGTH + 1]>(Allocate_Cleared_Memory(
      __FILE__, __LINE__, "choice names", static_cast<std::size_t>(n), EINW_NAME_LENGTH + 1));
  if (!choice_entries || !choice_names) {
    Free_Memory(__FILE__, __LINE__, "choice list", choice_entries);
    Free_Memory(__FILE__, __LINE__, "choice names", choice_names);
    choice_entries = nullptr;
    choice_names = nullptr;
    return nullptr;
  }
  int k = 0;
  for (const Einw* e = s.einw_head; e && k < s.einw_count; e = e->next, ++k) {
    std::memcpy(choice_names[k], e->name, EINW_NAME_LENGTH + 1);
    choice_names[k][EINW_NAME_LENGTH] = '\0';
    choice_entries[k] = {BLACK_CI, choice_names[k]};
  }
  if (with_none) {
    int colour = Keep_View_Area_Colour(&none_colour, 200, 0, 0, Nearest_Color_Index);
    choice_entries[k++] = {colour, "(keine Zuordnung)"};
  }
  if (count) *count = k;
  return choice_entries;
}
