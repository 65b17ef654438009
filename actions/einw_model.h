// The load structure of one structure: actions (Einw), load-case folders,
// load cases and imperfections in four doubly linked lists, the names of the
// ten alternative load-case groups and the norm under which the actions are
// classified. There is exactly one structure per process (load_structure);
// every operation works on it without a handle.
//
// Names are stored blank-padded to their full width (24 characters for
// actions, load cases and imperfections, 31 for folders) and shown trimmed.
// Ids of actions, load cases and imperfections come from per-list last-id
// counters: whoever creates an object sets the counter to counter + 1 and
// gives that value to the new object; ids are never reused while the
// structure lives. Folders have no id: files and work lists refer to them by
// their 1-based place (seq, set before every write or export), and to
// actions by their 0-based place (-1 for none).
//
// The structure owns every record, remark and collective array; the host
// owns the user data of load cases and imperfections, created and released
// only through the hooks (einw_host.h).
#pragma once
#include <cstdint>

constexpr int EINW_NAME_LENGTH = 24;        // actions, load cases, imperfections
constexpr int FOLDER_NAME_LENGTH = 31;      // load-case folders
constexpr int ALT_GROUP_COUNT = 10;         // alternative groups A to J
constexpr int ALT_GROUP_NAME_LENGTH = 41;   // behind the prefix "A: "
constexpr int ALT_GROUP_PREFIX_LENGTH = 3;  // letter, colon, blank

// Folder kinds.
enum {
  FOLDER_ADDITIVE = 0,      // "allgemein additiv"
  FOLDER_ALTERNATIVE = 1,   // "allgemein alternativ"
  FOLDER_BRIDGE = 2,        // "brückenbauspezifisch" (bridge_type 0..26)
  FOLDER_DIVIDED = 999      // "aufteilen": additive, divided section by section
};
// Load-case superpositions.
enum { SUPERPOSITION_ADDITIVE = 1, SUPERPOSITION_ALTERNATIVE = 2, SUPERPOSITION_DIVIDED = 999 };
// Imperfection types and the host's bit set of allowed ones.
enum { IMPERFECTION_MANUAL = 1, IMPERFECTION_EIGENVALUE = 2 };

struct Einw {
  char name[EINW_NAME_LENGTH + 1];
  char* remark;  // owned, or null
  int id;
  int number;    // the number the user sees; expected 1, 2, 3 ... in list order
  int category;  // 1 permanent, 2 variable, 3 liquid pressure or machine loads,
                 // 4 restraint, 5 prestress, 6 special load (accidental), 7 earthquake
  int type;      // 1..11, subdivision of the category
  int fatigue;   // "Schwingungserzeugend nach EC2"
  int kled_auto;  // the load-duration class follows Set_Auto_Kled
  int kled;       // 0 ständig, 1 lang, 2 mittel, 3 kurz, 4 sehr kurz
  int tree_state;  // 2 open, 0 closed (kept in the file)
  intptr_t tree_item;  // 0: none
  Einw* prev;
  Einw* next;
};

struct Load_Case_Folder {
  char name[FOLDER_NAME_LENGTH + 1];
  char* remark;
  int kind;         // FOLDER_*
  int bridge_type;  // for kind 2: 0..26
  int seq;          // 1-based place; valid after a write or an export
  int tree_state;
  Load_Case_Folder* parent;  // null at top level
  Einw* einw;                // the action it belongs to, or null
  intptr_t tree_item;
  Load_Case_Folder* prev;
  Load_Case_Folder* next;
};

struct Load_Case {
  char name[EINW_NAME_LENGTH + 1];
  char* remark;
  char number_label[5];  // "%3d" of the number (list boxes)
  char label[31];        // "%d: %s" of number and trimmed name
  int id;
  int number;
  int superposition;  // SUPERPOSITION_*
  int alt_group;      // 1..10 (A..J) for alternative load cases
  int load_images;    // as the host's callback last reported
  int marked;         // set by the host; the tree shows its own picture
  void* user_data;    // the host's, through the hooks
  Load_Case_Folder* folder;  // null: none
  Einw* einw;                // null: not considered by the verifications
  intptr_t tree_item;
  Load_Case* prev;
  Load_Case* next;
};

struct Imperfection_Lkom_Entry {
  int load_case_number;  // the number of a load case
  double factor;
};

struct Imperfection {
  char name[EINW_NAME_LENGTH + 1];
  char* remark;
  char number_label[5];
  char label[31];
  int id;
  int number;
  int type;        // IMPERFECTION_*
  int lkom_count;  // entries in lkom
  int aux_value;   // carried in the file, kept unchanged
  int eigenform;
  double eccentricity;  // additional eccentricity of the buckling figure, m
  double creep;         // creep coefficient for the permanent load
  void* user_data;
  Imperfection_Lkom_Entry* lkom;  // owned array of lkom_count entries, or null
  intptr_t tree_item;
  Imperfection* prev;
  Imperfection* next;
};

struct Alt_Group_Name {
  char text[ALT_GROUP_PREFIX_LENGTH + ALT_GROUP_NAME_LENGTH + 1];  // "A: " + name
};

// Norm types (Einw_Norm_Type).
enum {
  NORM_DIN_1055_100 = 0,  // "DIN 1055-100 bzw. Eurocode"
  NORM_EUROCODE = 1,
  NORM_DIN_18800 = 2,
  NORM_DIN_1045_1988 = 3,
  NORM_DIN_1052_1988 = 4,
  NORM_DIN_1072_BRIDGES = 5  // superposition controlled by the folders alone
};

struct Load_Structure {
  Einw* einw_head;
  Einw* einw_tail;
  Einw* einw_current;
  int einw_last_id;
  int einw_count;
  Load_Case_Folder* folder_head;
  Load_Case_Folder* folder_tail;
  Load_Case_Folder* folder_current;
  int folder_count;
  Load_Case* load_case_head;
  Load_Case* load_case_tail;
  Load_Case* load_case_current;
  int load_case_last_id;
  int load_case_count;
  Imperfection* imperfection_head;
  Imperfection* imperfection_tail;
  Imperfection* imperfection_current;
  int imperfection_last_id;
  int imperfection_count;
  Alt_Group_Name alt_group_names[ALT_GROUP_COUNT];
  int norm_type;
  int imperfection_types;  // bit 0 "manuell", bit 1 "Eigenwert"; 0 none allowed
};

extern Load_Structure load_structure;

// ---- creation: one record appended at the tail of its list (count + 1).
// The creator sets only: Einw fatigue 1, kled_auto 1, kled 0 when the list
// was empty before (else 2), number 0; folder kind 0, bridge type 0; load
// case user data from its hook, number 0; imperfection user data from its
// hook, number 0. The caller sets id, number, name and the rest. On
// allocation failure the box "Speicherallokierungsfehler" and null.
Einw* Create_Einw(void);
Load_Case_Folder* Create_Load_Case_Folder(void);
Load_Case* Create_Load_Case(void);
Imperfection* Create_Imperfection(void);
// The settings of a new imperfection, made in the editor or by a scheme:
// manual, no collectives, factor 1, first eigenform, no eccentricity,
// creep 2.5.
void Set_New_Imperfection_Defaults(Imperfection* i);
// The id of a new object: the list's last-id counter + 1, stored back. At
// the top of the int range no id is left: a message says that the object
// cannot be made, the result is 0 and the counter stays, so that no id is
// given twice. Callers take the id before they create the record.
int Take_Next_Einw_Id(void);
int Take_Next_Load_Case_Id(void);
int Take_Next_Imperfection_Id(void);
void Report_Einw_Alloc_Failure(void);
void Report_Folder_Alloc_Failure(void);
void Report_Load_Case_Alloc_Failure(void);
void Report_Imperfection_Alloc_Failure(void);

// ---- the whole structure
// Removes the tree items, frees every record (user data through the hooks)
// and empties the four lists and their counters. Norm type, imperfection
// types, group names and the settings stay.
void Free_Einw_Structure(void);
// Ascending by number, stable: equal numbers keep their order in the list
// (a merge sort on the list, n log n steps, no memory of its own).
void Sort_Einw_By_Number(void);
void Sort_Load_Cases_By_Number(void);
void Sort_Imperfections_By_Number(void);
// The load-duration class of every action with kled_auto, by category and
// type (snow by the verification side's snow setting).
void Set_Auto_Kled(void);
// The automatic load-duration class of the action's category and type.
int Get_Auto_Kled(const Einw* einw);

// ---- unlinking and freeing a load case or an imperfection (count
// decremented, remark and user data freed; a current object that goes
// becomes none). Nothing points at them but their tree item, which the
// caller removes first.
void Delete_Load_Case(Load_Case* load_case);
void Delete_Imperfection(Imperfection* imperfection);
// Unlinking and freeing an action or a folder with its remark (count
// decremented, a current one becomes none). Its load cases and folders are
// the caller's to move or delete first.
void Delete_Einw(Einw* einw);
void Delete_Load_Case_Folder(Load_Case_Folder* folder);

// ---- folders
// Deletes every folder below the folder and every load case in them and in
// the folder; the folder itself stays.
void Delete_Folder_Contents(Load_Case_Folder* folder);
// Deletes every folder of the action with everything below it and every
// load case in them.
void Delete_Einw_Folders(const Einw* einw);
// Marks the folder and every folder below it, in one walk over the folder
// list that is linear however deep the folders nest; the marks are kept in
// seq, which is scratch until the next write, export or folder list fill.
// In_Marked_Folder_Subtree then tells whether a folder is the marked one or
// lies below it (1) or not (0, also for none).
void Mark_Folder_Subtree(const Load_Case_Folder* folder);
int In_Marked_Folder_Subtree(const Load_Case_Folder* folder);
// Every folder and load case below the folder, at any depth, gets its action.
void Propagate_Folder_Einw(Load_Case_Folder* folder);
// Numbers the load cases below the folder from *next_number on: each
// subfolder (in folder-list order, recursively) before the folder's own
// load cases.
void Number_Folder_Load_Cases(Load_Case_Folder* folder, int* next_number);
// "Objekte neu durchnumerieren": the chosen kinds numbered anew from 1 in
// the order of the tree: actions in list order; load cases by action, within
// an action folder by folder (Number_Folder_Load_Cases) and then the loose
// ones, last those without action; imperfections in list order. The
// imperfections' collectives keep their load cases: an entry takes the new
// number of the load case whose number it held (the first of the list with
// it), and an entry that named no load case gets 0, which still names none.
// The load-case list ends sorted by number. Nothing changes when memory for
// the old numbers runs out.
void Renumber_Einw_Structure(int actions, int load_cases, int imperfections);
int Get_Folder_Seq(const Load_Case_Folder* folder);  // 0 for none
Load_Case_Folder* Find_Folder_By_Seq(int seq);       // null for 0 or no match
// Sets seq = 1, 2, 3 ... in list order.
void Number_Folders_In_List_Order(void);
// kind for kinds up to 1, else 101 + bridge_type (kind 2 and 999 alike).
int Get_Folder_Kind_Code(const Load_Case_Folder* folder);
int Count_Folders_Of_Kind(int kind_code);
// Load cases that lie in a folder of that kind code.
int Count_Load_Cases_Of_Folder_Kind(int kind_code);

// ---- actions
Einw* Get_Einw_At(int position);            // null when negative or beyond
int Get_Einw_Position(const Einw* einw);    // 0-based, -1 for none or not listed
Load_Case_Folder* Get_Folder_At(int position);
Load_Case* Get_Load_Case_At(int position);
Imperfection* Get_Imperfection_At(int position);
// 1 and the values when found, else 0 and the outputs untouched.
int Get_Einw_Info(int id, int* number, int* category, int* type);
const char* Get_Einw_Remark(int id);  // null: none
Einw* Find_Einw_By_Id(int id);

// ---- alternative groups (index 0..9 = group A..J)
const char* Get_Alt_Group_Name(int index);  // the name behind the prefix; "" outside 0..9
int Set_Alt_Group_Name(int index, const char* text);  // 1, or 0 outside 0..9

// Every apostrophe (0x27) becomes a grave accent (0x60), in place.
void Replace_Apostrophes(char* text);
// Copies text into a name buffer of length + 1 bytes: cut to length
// characters and blank-padded to exactly length.
void Set_Padded_Name(char* name, const char* text, int length);
// Set_Padded_Name for a name that enters the structure (typed, handed over
// by the host or read from a file): the unquotable bytes become blanks
// (Blank_Unquotable_Bytes).
void Set_Clean_Name(char* name, const char* text, int length);
// a + b without signed overflow: the sum, held to the int range.
int Add_Held_To_Int(int a, int b);
// The counter's number, the counter then one on (held at the top of the
// int range): numbering from a counter a host hands in cannot overflow.
int Take_Next_Number(int* counter);
