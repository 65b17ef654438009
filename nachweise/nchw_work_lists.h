// The verification side's work lists of actions, load-case folders, load
// cases and imperfections, filled by the actions editor's export, and the
// few values of the verification side that the actions editor asks for.
#pragma once

struct Einw_Work_Entry {
  int index;  // place in the list
  int number;
  int selected;
  char label[31];  // "%d: %s" of number and trimmed name
  int type;        // category 1..5, 99 special load, 100 earthquake
  int psi_category;
  int fatigue;
  int kled;
  int kled_auto;
};

struct Folder_Work_Entry {
  int kind;  // 0 additive, 1 alternative, 101 + subtype for bridge kinds
  int group;
  int own_code;
  int parent_code;  // -1 none
  char label[32];
  Folder_Work_Entry* parent;
  Einw_Work_Entry* action;
};

struct Load_Case_Work_Entry {
  int number;
  int selected;
  int in_use;
  int gen_unused, gen_state, cur_state, grouping;
  char label[31];
  Folder_Work_Entry* folder;
  Einw_Work_Entry* action;
  int group;
};

struct Imperfection_Work_Entry {
  int number;
  int selected;
  int gen_state, cur_state, grouping, sign;
  char label[31];
};

void Create_Einw_Work_List(int capacity);
void Append_Einw_Work_Entry(int number, const char* name, int type, int psi_category,
                            int fatigue, int kled, int kled_auto);
Einw_Work_Entry* Find_Einw_Work_Entry(int number);
void Create_Folder_Work_List(int capacity);
void Append_Folder_Work_Entry(const char* name, int action_index, int parent_code, int kind,
                              int own_code);
void Create_Load_Case_Work_List(int capacity);
// group_code >= 0: the user's alternative group; ~k: the folder with own_code k.
void Append_Load_Case_Work_Entry(int number, const char* name, int action_index,
                                 int group_code);
Load_Case_Work_Entry* Find_Load_Case_Work_Entry(int number);
void Create_Imperfection_Work_List(int capacity);
void Append_Imperfection_Work_Entry(int number, const char* name);
Imperfection_Work_Entry* Find_Imperfection_Work_Entry(int number);
int Link_Work_List_Folders(void);

// snow_above_1000 of the global verification settings (1: the site lies
// above sea level + 1000 m).
int Get_Nchw_Snow_Setting(void);
void Set_Nchw_Snow_Setting(int above_1000);
// Verifications in the list.
int Count_Nchw(void);
