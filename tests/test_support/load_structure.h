// The load structure of the tests: emptied with every setting the editor
// keeps, and builders of its objects (numbered, named, padded as stored).
#pragma once
#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "nachweise/nchw_work_lists.h"

inline void Reset_Load_Structure() {
  Free_Einw_Structure();
  for (int g = 0; g < ALT_GROUP_COUNT; ++g) Set_Alt_Group_Name(g, "");
  load_structure.norm_type = 0;
  load_structure.imperfection_types = 3;
  Reset_Einw_Editor_Settings();
  Reset_Einw_Hooks();
  Set_Nchw_Snow_Setting(0);
}

struct Load_Structure_Builders {
  static Einw* action(int number, const char* name, int category = 1, int type = 1) {
    Einw* e = Create_Einw();
    e->id = ++load_structure.einw_last_id;
    e->number = number;
    e->category = category;
    e->type = type;
    e->tree_state = 2;
    Set_Padded_Name(e->name, name, EINW_NAME_LENGTH);
    return e;
  }
  static Load_Case* load_case(int number, const char* name, Einw* einw,
                              Load_Case_Folder* in = nullptr, int superposition = 1,
                              int group = 1) {
    Load_Case* l = Create_Load_Case();
    l->id = ++load_structure.load_case_last_id;
    l->number = number;
    l->einw = einw;
    l->folder = in;
    l->superposition = superposition;
    l->alt_group = group;
    Set_Padded_Name(l->name, name, EINW_NAME_LENGTH);
    return l;
  }
  static Imperfection* imperfection(int number, const char* name, int type = 1) {
    Imperfection* i = Create_Imperfection();
    i->id = ++load_structure.imperfection_last_id;
    i->number = number;
    i->type = type;
    Set_Padded_Name(i->name, name, EINW_NAME_LENGTH);
    return i;
  }
};
