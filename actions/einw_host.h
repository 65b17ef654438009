// The actions editor as a library of a host program: the settings through
// which the host configures it, its callbacks and replaceable hooks, the
// records of an editor run's arguments and of the editor's configuration,
// and the hand-over of the load structure to the verification side.
#pragma once
#include <cstdio>

struct Tree_Image;

constexpr int EINW_HELP_ID_SIZE = 50;
constexpr int EINW_PROGRAM_NAME_SIZE = 44;  // at most 43 characters kept
constexpr int EINW_CONFIG_TEXT_SIZE = 50;
constexpr int EINW_SCHEME_FLAG_COUNT = 20;

// Module-wide settings, set by the host through the setters below.
struct Einw_Editor_Settings {
  int selected_einw_id;  // the objects the tree selects when it is rebuilt (-1 none)
  int selected_load_case_id;
  int selected_imperfection_id;
  int protected_einw_id;  // objects the user may not delete (-1 none)
  int protected_load_case_id;
  int protected_imperfection_id;
  char help_id[EINW_HELP_ID_SIZE];  // "XEINW_GLOBAL"
  int einw_remarks;  // remark switches per object kind
  int folder_remarks;
  int load_case_remarks;
  int imperfection_remarks;
  int fatigue_switch;  // the action panel offers "Schwingungserzeugend nach EC2"
  int kled_switch;     // the action panel offers "auto" and the class
  int load_case_limit;  // -1 no limit
  char program_name[EINW_PROGRAM_NAME_SIZE];
  void (*import_callback)(void);          // "Lastfälle importieren"
  int (*load_image_callback)(int load_case_id);  // load images the host holds
};
extern Einw_Editor_Settings einw_editor_settings;

// Arguments of one editor run (section EINWIRK-ARGS). Each list points to as
// many ints as its count says.
struct Einw_Editor_Args {
  int flags;
  int einw_id, load_case_id, imperfection_id;  // objects to select, -1 none
  int protected_einw_id, protected_load_case_id, protected_imperfection_id;  // flag 0x200
  int norm_count;
  int* norms;  // allowed norm types (flag 0x20)
  int superposition_count;
  int* superpositions;  // allowed superpositions (flag 0x40)
  int folder_kind_count;
  int* folder_kinds;  // allowed folder kinds (flag 0x800)
};
extern const Einw_Editor_Args default_einw_editor_args;  // {0, -1 x 6, 0, none ...}

// Snapshot of the settings (section EINWIRK-STATE).
struct Einw_Editor_Config {
  int norm_type;
  int imperfection_types;
  int scheme_count;  // 10 when the editor fills it
  int selected_scheme;
  int scheme_flags[EINW_SCHEME_FLAG_COUNT];
  int einw_remarks, folder_remarks, load_case_remarks, imperfection_remarks;
  int fatigue_switch;
  int kled_switch;
  char help_id[EINW_CONFIG_TEXT_SIZE];
  int load_case_limit;
  char program_name[EINW_CONFIG_TEXT_SIZE];
};

// ---- hooks the host may replace (assign its own function)
// The structure reader found neither EINWIRK-2003 nor EINWIRK-2001.
extern void (*Notify_No_Einw_Section)(std::FILE* file);
extern void* (*Create_Load_Case_User_Data)(void);
extern void* (*Create_Imperfection_User_Data)(void);
extern void (*Free_Load_Case_User_Data)(void* data);     // default: free
extern void (*Free_Imperfection_User_Data)(void* data);  // default: free
// Puts the five hooks back to their defaults.
void Reset_Einw_Hooks(void);

// ---- settings
void Set_Einw_Norm_And_Imperfection_Types(int norm_type, int types);
void Set_Einw_Help_Id(const char* text);  // at most 49 characters; null: nothing
void Set_Remark_Switches(int einw, int folder, int load_case, int imperfection);
void Set_Fatigue_Switch(int on);
void Set_Kled_Switch(int on);
void Set_Load_Case_Limit_And_Program_Name(int limit, const char* name);
int Set_Selected_Einw_Id(int id);  // each setter returns the previous value
int Set_Selected_Load_Case_Id(int id);
int Set_Selected_Imperfection_Id(int id);
int Get_Selected_Einw_Id(void);
int Get_Selected_Load_Case_Id(void);
int Get_Selected_Imperfection_Id(void);
void Set_Load_Case_Import_Callback(void (*callback)(void));
void Set_Load_Image_Count_Callback(int (*callback)(int load_case_id));
// With a callback, every load case's load_images becomes its answer.
void Refresh_Load_Image_Counts(void);
// 1, or 0 for a null record.
int Get_Einw_Editor_Config(Einw_Editor_Config* config);
int Set_Einw_Editor_Config(const Einw_Editor_Config* config);
// Pictures 0 (action) and 9 (marked load case) of the action tree.
const Tree_Image* Get_Einw_Tree_Icon(void);
const Tree_Image* Get_Marked_Load_Case_Tree_Icon(void);
// Frees a block returned by Read_Einw_Args_Section; null: nothing.
void Free_Einw_Args(Einw_Editor_Args* args);
// Back to the start values (for a host that begins anew, and for tests).
void Reset_Einw_Editor_Settings(void);

// ---- hand-over to the verification side: fills its four work lists from
// the structure (folder seq set on the way); with only_with_load_images only
// load cases with load images. Returns the result of Link_Work_List_Folders.
int Export_Einw_Structure(int only_with_load_images);
