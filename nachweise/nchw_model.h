// The verification side of the load editor: the list of verifications
// (Nchw) with their extremization rules (Extr), load collectives (Lkom) and
// load-collective generation rules (Lkom_Gen_Rule), the catalogue of
// verification types (Nchw_Type), the global settings and the editor's
// configuration records.
//
// Everything is state of one process: one verification list, one type
// catalogue, one settings block. Records are separate heap blocks in doubly
// linked lists whose head, tail and count live in the owner. Names are
// fixed-width arrays, blank-padded to their full length and terminated.
#pragma once
#include <cstdint>
#include <cstdio>

#include "nad/nad_nchw_counts.h"

constexpr int NCHW_NAME_LENGTH = 50;       // verifications and types
constexpr int NCHW_RULE_NAME_LENGTH = 30;  // rules, collectives, generation rules
constexpr int NCHW_MAX_BUTTONS = 20;       // option buttons of a type
constexpr int NCHW_MAX_OBJECT_KINDS = 3;

// Combination rules ("Überlagerungsregel") as bits.
enum {
  NCHW_RULE_DIN1055 = 1,
  NCHW_RULE_EUROCODE = 2,
  NCHW_RULE_DIN18800 = 4,
  NCHW_RULE_CHARACTERISTIC = 8,  // "alte Norm"
  NCHW_RULE_DIN1072 = 16,
  NCHW_RULE_BRIDGE = 32  // "Brückenbau"
};
// Limit states and combination types as bits.
enum { NCHW_ULTIMATE = 1, NCHW_SERVICEABILITY = 2 };
enum { NCHW_RARE = 1, NCHW_FREQUENT = 2, NCHW_QUASI_PERMANENT = 4 };
// Kinds of extremization rules.
enum { EXTR_STANDARD = 1, EXTR_USER_DEFINED = 2 };
// Automatic extremization rules (auto_bit, auto_extr_bits).
enum { AUTO_EXTR_PERSISTENT = 1, AUTO_EXTR_ACCIDENTAL = 2, AUTO_EXTR_NDT = 4, AUTO_EXTR_EARTHQUAKE = 8 };

// One row of an extremization rule or a generation rule's factor table: an
// action or load case with its combination factors as leading and as
// accompanying action and its upper and lower partial safety factor.
struct Factor_Row {
  int number;
  int defined;  // only the stored rows of generation rules use it
  double psi_dom;
  double psi_sub;
  double gamma_sup;
  double gamma_inf;
};

// One row of a load collective; factor is always psi * gamma.
struct Lkom_Row {
  int number;        // load-case number; negative: an imperfection
  int unfavourable;  // 1 gamma is the upper factor, 0 the lower of a favourable load case
  double psi;
  double gamma;
  double factor;
};

// An explicit object selection: count, then that many ids (allocated as
// count + 1 ints). A negative id is a renumbering mark.
struct Nchw_Id_List {
  int count;
  int ids[];
};

struct Nchw;
struct Nchw_Type;

struct Extr {
  char name[NCHW_RULE_NAME_LENGTH + 1];
  int number;
  int n_rows;
  int kind;      // EXTR_STANDARD, EXTR_USER_DEFINED
  int auto_bit;  // AUTO_EXTR_* of an automatic rule, else 0 (not written to the file)
  int rule, std_rule;
  int basis, std_basis;  // 0 actions, 1 load cases
  int limit_state, std_limit_state;
  int comb_type, std_comb_type;
  int situation, std_situation;  // design situation or gamma(G) variant
  Nchw* owner;
  Factor_Row* rows;  // owned
  intptr_t tree_item;  // element of the editor's tree, 0 none
  Extr* prev;
  Extr* next;
};

struct Lkom {
  char name[NCHW_RULE_NAME_LENGTH + 1];
  int number;
  int n_rows;
  int rule, std_rule;
  int leading, std_leading;  // leading-action index or DIN 18800 pass
  int limit_state, std_limit_state;
  int comb_type, std_comb_type;
  int variant, std_variant;  // combination-type index or gamma(G) variant
  Nchw* owner;
  Lkom_Row* rows;  // owned
  intptr_t tree_item;  // element of the editor's tree, 0 none
  Lkom* prev;
  Lkom* next;
};

// One entry of a generation rule: the state of an action, load case or
// imperfection when the rule was stored.
struct Lkom_Gen_Entry {
  int kind;  // 1 action, 2 load case, 3 imperfection
  int number;
  int state;
  int grouping;  // 0 none, 1 to 9
};

struct Lkom_Gen_Rule {
  char name[NCHW_RULE_NAME_LENGTH + 1];
  int number;
  int n_generated;
  int n_entries;
  int n_load_case_rows, n_action_rows, n_imperfection_rows;
  int factor_mode;  // 1 standard factors, 2 user-defined
  int basis;        // 1 actions, 2 load cases
  int rule_code;    // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
  int limit_state;  // 0 ultimate, 1 serviceability
  int combination_type;
  int also_without_imperfection;
  int several_imperfections;
  int imperfections_plus_minus;
  int leading_unfavourable;
  int main_combinations;
  Lkom_Gen_Entry* entries;  // owned
  Factor_Row* load_case_rows;  // owned
  Factor_Row* action_rows;
  Factor_Row* imperfection_rows;
  Nchw* owner;
  intptr_t tree_item;  // element of the editor's tree, 0 none
  Lkom_Gen_Rule* prev;
  Lkom_Gen_Rule* next;
};

struct Nchw {
  char name[NCHW_NAME_LENGTH + 1];
  char* remarks;  // owned; null when none
  int number;
  int flags;  // bit 0: active
  int selection_mode[NCHW_MAX_OBJECT_KINDS];  // 0 all, 1 none, 2 the list in selection
  Nchw_Id_List* selection[NCHW_MAX_OBJECT_KINDS];  // owned
  int options[NCHW_MAX_BUTTONS];
  int n_extr, n_lkom, n_gen_rules;
  int tree_state;
  Nchw_Type* type;  // not owned
  Extr* extr_head;
  Extr* extr_tail;
  Lkom* lkom_head;
  Lkom* lkom_tail;
  Lkom_Gen_Rule* gen_head;
  Lkom_Gen_Rule* gen_tail;
  intptr_t tree_item;  // element of the editor's tree, 0 none
  Nchw* prev;
  Nchw* next;
};

struct Nchw_Option_Button {
  int id;    // 1-based number of the option
  int kind;  // 1 check box, 2 radio button, 3 text line
  int group;
  int value;
  int default_value;
  int depends_on;
  int depends_extra;
  int indent;
  int space_before;
  char label[64];
};

struct Nchw_Type {
  char name[NCHW_NAME_LENGTH + 1];
  char description[71];
  char help_key[30];
  int id;
  int material_mask;
  int extr_mask;
  int lkom_mask;
  int n_buttons;
  int limit_state_mask, std_limit_state;
  int comb_type_mask, std_comb_type;
  int rule_mask, std_rule;
  int calc_mode;  // 1 linear, 2 nonlinear, 3 both
  int extra[3];
  int n_object_kinds;
  int object_kind[NCHW_MAX_OBJECT_KINDS];
  int default_selection_mode[NCHW_MAX_OBJECT_KINDS];
  char object_kind_name[NCHW_MAX_OBJECT_KINDS][40];
  int sheet_height, sheet_width;
  double scale;
  Nchw_Option_Button buttons[NCHW_MAX_BUTTONS];
  Nchw_Type* prev;
  Nchw_Type* next;
};

struct Nchw_Global_Settings {
  int snow_above_1000;
  int din18800_principle;  // 4 main and secondary combinations, 1 by DIN 1055-100
  int gamma_g_variant;     // 1 "1.35 / 1.00", 2 "1.10 / 0.90", 3 "1.05 / 0.95"
  double gamma_c_persistent, gamma_s_persistent;
  double gamma_c_accidental, gamma_s_accidental;
  double gamma_c_fatigue, gamma_s_fatigue;
  double gamma_c_seismic, gamma_s_seismic;
  int service_class;  // 0-based index of classes 1 to 3
  int timber_factors_standard;
  int kmod_standard;
  int timber_reserved;
  double gamma_m_persistent, gamma_m_seismic, gamma_m_accidental;
  double kdef;
  double kmod[5];
  int deflection_standard;
  double limit_rare_q, limit_rare_q_cantilever;
  double limit_rare_fin, limit_rare_fin_cantilever;
  double limit_qp, limit_qp_cantilever;
  int auto_extr_bits;
  int settings_flags;  // 0x01 snow, 0x02 DIN 18800, 0x04 DIN 1045-1, 0x08 gamma(G), 0x10 timber, 0x20 auto rules
};

// Exchange record of Get_Nchw_Editor_Config / Set_Nchw_Editor_Config and the
// section NACHWEISE-STATE.
struct Nchw_Editor_Config {
  int settings_flags;
  int lkom_limits[4];
  int remarks_enabled;
  int gen_defaults[5];
  int auto_gen_rule;
  char def_file_name[260];
  char val_file_name[260];
  int export_extr;
  char global_help_key[52];
  int max_lkoms;
  char program_name[52];
};

// Call arguments of the verification editor (section NACHWEISE-ARGS).
struct Nchw_Editor_Args {
  int flags;
  int nchw_number;      // verification to select, -1 none
  int extr_number;      // extremization rule to select, -1 none
  int lkom_number;      // load collective to select, -1 none
  int gen_rule_number;  // generation rule to select, -1 none
  int reserved[4];      // carried along
  int (*type_filter)(int type_id);  // null: every verification is shown
};

// ---- process state
struct Nchw_List {
  Nchw* head;
  Nchw* tail;
  int count;
};
struct Nchw_Type_List {
  Nchw_Type* head;
  Nchw_Type* tail;
  int count;
  int loaded;  // the catalogue was read; cleared by Free_Nchw_Types
};
extern Nchw_List nchw_list;
extern Nchw_Type_List nchw_types;
extern Nchw_Global_Settings nchw_settings;
// The editor mode m: bit m of a type's extr_mask and lkom_mask decides.
// Nothing in the library sets it.
extern int nchw_editor_mode;
// Suppresses the design-situation messages of the factor selection.
extern int factor_messages_off;
// Forces the accidental situation for the North German Plain rule.
extern int force_accidental_situation;

// The start values of the global settings.
void Set_Nchw_Global_Defaults(Nchw_Global_Settings* settings);

// ---- records
// Appended to the global list, everything zero; null after the message box.
Nchw* Create_Nchw(void);
Extr* Append_Extr(Nchw* nchw);
Extr* Prepend_Extr(Nchw* nchw);
Lkom* Append_Lkom(Nchw* nchw);
Lkom_Gen_Rule* Append_Lkom_Gen_Rule(Nchw* nchw);
void Free_Extr(Extr* extr);
void Free_Lkom(Lkom* lkom);
void Free_Lkom_Gen_Rule(Lkom_Gen_Rule* rule);
// Unlinks one verification from the global list and frees it with all it owns.
void Free_Nchw(Nchw* nchw);
void Free_All_Nchw(void);
void Report_Extr_Alloc_Failure(void);
void Report_Lkom_Alloc_Failure(void);

// An id list of count ids, all 0; null (after the message box) when no
// memory is left.
Nchw_Id_List* Create_Nchw_Id_List(int count);

// ---- order and lookups
void Sort_Nchw_By_Number(void);
void Sort_Extr_By_Number(Nchw* nchw);
void Sort_Lkoms_By_Number(Nchw* nchw);
void Sort_Gen_Rules_By_Number(Nchw* nchw);
int Max_Lkom_Gen_Rule_Number(const Nchw* nchw);
int Nchw_List_Position(const Nchw* nchw);  // 0-based; 0 also when not found
// The object kinds of the verification's type, within 0..NCHW_MAX_OBJECT_KINDS
// (0 without a type).
int Count_Nchw_Object_Kinds(const Nchw* nchw);
Nchw_Type* Find_Nchw_Type(int type_id);    // null when none has the id

// ---- counts
int Count_Nchw(void);
int Count_Active_Nchw(void);
void Count_Nchw_By_Calc_Mode(int* linear, int* nonlinear);

// ---- option values of a verification and the host's option array
int Map_Nchw_Options_To_Array(int type_id, const int* options, int n_options, int* array,
                              int n_array);
int Map_Array_To_Nchw_Options(int type_id, const int* array, int n_array, int* options,
                              int n_options);
void Renumber_Selected_Objects(int old_id, int new_id, int restore, int kind);

// Frees the verifications and the type catalogue and marks it unread.
void Free_Nchw_Types(void);
