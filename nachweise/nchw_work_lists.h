// The work lists of the verification side: the actions, load-case folders,
// load cases and imperfections of the load structure as the actions editor
// last exported them (Export_Einw_Structure calls, in this order: create
// and fill the action list, the folder list, the load-case list, the
// imperfection list, then Link_Work_List_Folders).
//
// Each list is an array with capacity, count and the widest label in
// pixels. The lists are replaced whole by every export; pointers into them
// (folder, action, parent) stay valid until the next export.
#pragma once

constexpr int WORK_LABEL_LENGTH = 30;         // actions, load cases, imperfections
constexpr int WORK_FOLDER_LABEL_LENGTH = 31;  // folders

// Category codes of actions in the work list.
enum {
  EINW_PERMANENT = 1,
  EINW_VARIABLE = 2,
  EINW_LIQUID_OR_MACHINE = 3,
  EINW_RESTRAINT = 4,
  EINW_PRESTRESS = 5,
  EINW_SPECIAL = 99,     // accidental design situation
  EINW_EARTHQUAKE = 100
};
// Psi categories of actions (0..10).
enum { PSI_CATEGORY_SNOW = 6, PSI_CATEGORY_WIND = 7 };

struct Einw_Work_Entry {
  int index;  // position in the list
  int number;
  int selected;
  char label[WORK_LABEL_LENGTH + 1];  // "%d: %s"
  int type;          // category code 1..5, 99 special load, 100 earthquake
  int psi_category;  // 0..10
  int fatigue;
  int kled;  // load-duration class 0..4
  int kled_auto;
};

struct Folder_Work_Entry {
  int kind;  // 0 additive, 1 alternative, 101 + bridge type
  int group;
  int own_code;
  int parent_code;  // -1 none
  char label[WORK_FOLDER_LABEL_LENGTH + 1];
  Folder_Work_Entry* parent;
  Einw_Work_Entry* action;
};

struct Load_Case_Work_Entry {
  int number;
  int selected;
  int in_use;  // 1; for a permanent action's load case 1 unfavourable, 0 favourable
  int gen_unused;  // the generator's fields
  int gen_state;
  int cur_state;
  int grouping;
  char label[WORK_LABEL_LENGTH + 1];
  Folder_Work_Entry* folder;
  Einw_Work_Entry* action;
  int group;
};

struct Imperfection_Work_Entry {
  int number;  // positive
  int selected;
  int gen_state;  // the generator's fields
  int cur_state;
  int grouping;
  int sign;
  char label[WORK_LABEL_LENGTH + 1];  // "%d: %s" of the negated number
};

struct Einw_Work_List {
  Einw_Work_Entry* entries;
  int capacity, count, widest_label;
  int n_non_permanent;  // actions whose type is above 1
};
struct Folder_Work_List {
  Folder_Work_Entry* entries;
  int capacity, count, widest_label;
};
struct Load_Case_Work_List {
  Load_Case_Work_Entry* entries;
  int capacity, count, widest_label;  // also the imperfections' widest label
};
struct Imperfection_Work_List {
  Imperfection_Work_Entry* entries;
  int capacity, count;
};

extern Einw_Work_List einw_work_list;
extern Folder_Work_List folder_work_list;
extern Load_Case_Work_List load_case_work_list;
extern Imperfection_Work_List imperfection_work_list;
// Alternative groups: 1..10 are the user groups of load cases, the
// alternative folders are numbered from 11; at least 10.
extern int n_alt_groups;

// Free the previous array and allocate capacity entries (none for 0 or less).
void Create_Einw_Work_List(int capacity);
void Create_Folder_Work_List(int capacity);
void Create_Load_Case_Work_List(int capacity);
void Create_Imperfection_Work_List(int capacity);
// Appends are ignored when the list is missing or full; the folder and
// load-case appends also when the action index is not in the action list.
void Append_Einw_Work_Entry(int number, const char* name, int type, int psi_category, int fatigue,
                            int kled, int kled_auto);
void Append_Folder_Work_Entry(const char* name, int action_index, int parent_code, int kind,
                              int own_code);
// group_code >= 0: the user alternative group; ~k: the folder whose own_code is k.
void Append_Load_Case_Work_Entry(int number, const char* name, int action_index, int group_code);
void Append_Imperfection_Work_Entry(int number, const char* name);
Einw_Work_Entry* Find_Einw_Work_Entry(int number);
Load_Case_Work_Entry* Find_Load_Case_Work_Entry(int number);
Imperfection_Work_Entry* Find_Imperfection_Work_Entry(int number);
// The action of a factor row's number: the action itself, or with
// by_load_cases the action of that load case; null when not found.
const Einw_Work_Entry* Find_Row_Action(int by_load_cases, int number);
// Parents, alternative groups and the groups of load cases; 0, or 1 when
// no memory was left for the folders' groups.
int Link_Work_List_Folders(void);
// Frees all four lists (hosts and tests that end a session).
void Free_Nchw_Work_Lists(void);

// What the actions editor asks of the verification side: snow_above_1000 of
// the global settings (1: the site lies above NN + 1000 m) and the number
// of verifications.
int Get_Nchw_Snow_Setting(void);
void Set_Nchw_Snow_Setting(int above_1000);
int Count_Nchw(void);
