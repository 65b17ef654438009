// The load-collective generator: turns the generation rule loaded into the
// working state (lkom_gen_rules.h) into the load collectives that the
// rule's combination principle yields for the current work lists.
//
// The combinations of load-case states (favourable, unfavourable, absent),
// of the members of alternative groups and of imperfections with their
// signs that the rule allows are walked in the order of the state odometer
// (lkom_gen_passes.h, which leaves out those that can give nothing new);
// one collective is built per combination and kept only when no equal
// collective was kept before (a red-black tree ordered by Compare_Lkoms).
// Every pass also gives the combinations without any variable action, and
// several accidental or seismic actions act one at a time. The kept
// collectives belong to Generated_Lkom_Owner until the next
// Reset_Generation_State or until a dialog moves them into a verification.
//
// Fields of the work lists the generator uses: an action's selected flag
// (the action may lead; for DIN 18800 it gets secondary combinations); a
// load case's gen_state (1 always favourable, 2 always unfavourable, 3 both),
// cur_state (0 absent, 1 favourable, 2 unfavourable, negative: below an
// inactive alternative folder, so absent as well) and grouping (0 none,
// 1..9); an imperfection's gen_state (1 only without, 2 only with, 3 both),
// cur_state (1 not applied, 2 applied), grouping and sign (+1, -1); a folder's
// parent_code, which holds its active flag once the folders are linked
// (1 active or no group member, 0 inactive alternative).
#pragma once

#include "nachweise/nchw_model.h"
#include "nachweise/nchw_work_lists.h"

constexpr int GEN_MAX_ALT_GROUPS = 250;  // groups enumerated
constexpr int GEN_GROUP_TABLE_SIZE = 256;
constexpr int GEN_GROUPINGS = 9;

// How a run ended: with every collective, or stopped at the generation
// limit, by Esc, by the million counter or for want of memory.
enum Gen_Ending {
  GEN_COMPLETE = 0,
  GEN_STOPPED_AT_LIMIT = 1,
  GEN_STOPPED_BY_KEY = 2,
  GEN_STOPPED_BY_COUNTER = 3,
  GEN_STOPPED_FOR_MEMORY = 4
};

// The factors of one load case, action or imperfection while a rule is
// worked on. An entry that is not defined gives no factors (all 0).
struct Gen_Factor_Entry {
  int number;
  int defined;
  char label[32];  // the work entry's label without surrounding blanks
  double psi_dom;    // combination factor as leading action
  double psi_sub;    // as accompanying action
  double gamma_sup;  // upper partial safety factor
  double gamma_inf;  // lower
};

// One of the nine load-case groupings: its members act only together and
// in the same way.
struct Lc_Grouping {
  int index;  // 0..8
  int state;  // 1 always favourable, 2 always unfavourable, 3 both
  char label[16];  // "Gruppierung 1" .. "Gruppierung 9"
};

enum { GEN_ITEM_END = 0, GEN_ITEM_GROUPING = 1, GEN_ITEM_LOAD_CASE = 2, GEN_ITEM_IMPERFECTION = 3 };
struct Gen_Item_Ref {
  int kind;  // GEN_ITEM_*
  union {
    void* item;
    Lc_Grouping* grouping;
    Load_Case_Work_Entry* load_case;
    Imperfection_Work_Entry* imperfection;
  };
};
// A list of items with room for (load cases + imperfections) entries,
// ended by an entry of kind GEN_ITEM_END when not full.
struct Gen_Item_List {
  Gen_Item_Ref* items;
  int count;
  int capacity;
};
// The three state windows of the generation dialog, by state - 1.
enum { GEN_WINDOW_FAVOURABLE = 0, GEN_WINDOW_UNFAVOURABLE = 1, GEN_WINDOW_BOTH = 2 };

// Red-black tree of kept collectives (duplicate test). The real root is
// the root sentinel's left child; the nil sentinel is black.
struct Lkom_Tree_Node {
  Lkom* key;
  void* info;  // not used by the generator
  int red;
  Lkom_Tree_Node* left;
  Lkom_Tree_Node* right;
  Lkom_Tree_Node* parent;
};
struct Lkom_Tree {
  int allow_equal;  // always 0: equal keys are never both stored
  int n_nodes;
  int (*compare)(const Lkom* a, const Lkom* b);
  void (*destroy_key)(Lkom* key);    // none: the tree never frees collectives
  void (*destroy_info)(void* info);  // none
  Lkom_Tree_Node root;
  Lkom_Tree_Node nil;
};

// The generator's working state: one record for the whole run.
struct Lkom_Gen_Work {
  // The current verification: its position in the verification list and
  // its type (the copy of the type's calculation mode is gen_calc_mode).
  int nchw_position;
  Nchw_Type* type;
  // The settings of the loaded rule.
  int rule_code;         // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
  int limit_state;       // 0 ultimate, 1 serviceability
  int combination_type;  // combination type index or gamma(G) variant
  int also_without_imperfection;
  int several_imperfections;
  int imperfections_plus_minus;
  int leading_unfavourable;
  int main_combinations;
  // Factor state.
  int factor_mode;       // 1 standard, 2 user-defined
  int basis;             // 1 by action, otherwise by load case
  int design_situation;  // 0 persistent and transient, 1 accidental, 2 earthquake
  int has_special_action;
  int has_earthquake_action;
  Gen_Factor_Entry* load_case_factors;
  int n_load_case_factors;
  Gen_Factor_Entry* action_factors;
  int n_action_factors;
  Gen_Factor_Entry* imperfection_factors;
  int n_imperfection_factors;
  // Alternative groups: the number in use, and per group 1..250 the
  // position of its active member (1-based) and its number of members.
  int n_groups_in_use;
  int group_position[GEN_GROUP_TABLE_SIZE];
  int group_members[GEN_GROUP_TABLE_SIZE];
  // The groupings and the item lists of the generation dialog.
  Lc_Grouping groupings[GEN_GROUPINGS];
  Gen_Item_List member_lists[GEN_GROUPINGS];
  Gen_Item_List ungrouped;
  Gen_Item_List windows[3];  // GEN_WINDOW_*
  // Count limits: first, generation, second, third.
  int limits[4];
  int gen_defaults[5];  // options of new rules (lkom_gen_rules.h)
  // Progress display: position (x <= 0: centred, framed) and open bar.
  int progress_x, progress_y;
  int progress_bar;
  Lkom_Tree* tree;
  int tree_mode;
  // Why the last run ended before all the collectives the rule gives
  // (GEN_*; GEN_COMPLETE: it did not), so that its set is marked
  // incomplete wherever it is used.
  int incomplete;
  int runs;  // Do_Generate_Lkoms calls since the start
};
extern Lkom_Gen_Work lkom_gen_work;

// The copy of the current verification type's calculation mode; 2
// (nonlinear) lets imperfections take part.
extern int gen_calc_mode;
// The number of collectives kept by the last run.
extern int N_GENERATED_LKOMS_EXIST;
// The owner of the generated collectives ("<automatisch generiert>"); not in
// the verification list.
extern Nchw Generated_Lkom_Owner;

// Generates the collectives of the loaded rule into Generated_Lkom_Owner
// (reset first) and leaves their number in N_GENERATED_LKOMS_EXIST.
void Do_Generate_Lkoms(void);
// Selects the current verification and its type and empties the owner.
void Reset_Generation_State(void);
// Do_Generate_Lkoms keeping the selected flags of the actions.
void Regenerate_Lkoms_Keep_Selection(void);
// The DIN 1055-100 and Eurocode passes.
void Generate_Lkoms_Leading(void);
// What the calculation input and the printout say of a run that ended
// before all its collectives (incomplete), and why.
const char* Incomplete_Generation_Text(void);
// The next combination of states (the first with first non-zero); 1 when
// one was set, 0 when all are done. The plain odometer over all
// combinations; the runs walk its order with Gen_Pass_Search.
int Step_Load_Case_States(int first);
// 1 when the members of every grouping share one state.
int Check_Grouping_Consistency(void);
// Appends a collective for the current states to the owner; null when it
// could not be made (the message was shown).
Lkom* Build_Generated_Lkom(int number, int pass);
// The factors that apply to the load case at that index of the work list.
void Get_Gen_Factor(int load_case_index, double* psi_dom, double* psi_sub, double* gamma_sup,
                    double* gamma_inf);
// Keeps (1) or discards and frees (0) the owner's last collective.
int RBTreeInsert(void);
// The order of the duplicate tree; 0 means equal.
int Compare_Lkoms(const Lkom* a, const Lkom* b);
void Destroy_Lkom_Tree(Lkom_Tree* tree, Lkom_Tree_Node* node);
void Assert_Tree(int condition, const char* text);

// The generation limit becomes generation (one below 1 is refused: the
// current one stays), the second the smaller of second and the generation
// limit, the third the smaller of third and the second, the first the
// larger of first and the third when first is positive, else first. Each
// output may be null.
void Set_Lkom_Count_Limits(int first, int generation, int second, int third);
void Get_Lkom_Count_Limits(int* first, int* generation, int* second, int* third);
// Where the progress bar and text stand (x <= 0: a framed bar in the middle
// of the screen).
void Set_Gen_Progress_Position(int x, int y);
// Back to program start: owner emptied, limits and defaults initial, all
// working arrays freed (hosts and tests that begin anew).
void Reset_Lkom_Generator(void);
