// Load-collective generation rules: moving a rule into the generator's
// working state (lkom_gen_work) and back, the factor entries (standard
// factors from the code's tables, or the user's factors stored in the
// rule), the standard rule of a new verification, the factor lines of a
// rule in the verification section, and the grouping lists and state
// windows of the generation dialog.
//
// A stored rule is run in this order: Load_Lkom_Gen_Rule,
// Init_Gen_Factor_Entries, Apply_Rule_Factor_Rows, Do_Generate_Lkoms (or
// Regenerate_Lkoms_Keep_Selection), use of Generated_Lkom_Owner's
// collectives, Store_Lkom_Gen_Rule when the rule is brought up to date,
// Reset_Generation_State.
//
// In a rule, factor_mode 1 (standard) keeps only the design situation in
// basis (0 persistent and transient, 1 accidental, 2 earthquake); factor
// mode 2 (user-defined) keeps the basis (1 by action, otherwise by load
// case) and the three factor tables.
#pragma once
#include <cstdio>

struct Nchw;
struct Nchw_Type;
struct Lkom_Gen_Rule;
struct Einw_Work_Entry;

// 1 for the actions that may lead when a rule says nothing else: variable
// actions, liquid pressure and machine loads, and restraint.
int May_Lead_By_Default(const Einw_Work_Entry* action);

// Types whose standard factors know only the accidental design situation
// (ids 71, 72, 81, 82 and 124).
bool Situation_Excluded_Type(const Nchw_Type* type);
// Sets up the working state for a rule; null: the defaults of a new rule.
void Load_Lkom_Gen_Rule(Lkom_Gen_Rule* rule);
// Runs a stored rule: loaded, its factor entries made and filled, the
// collectives generated with the actions' flags kept, so that
// Store_Lkom_Gen_Rule can bring the rule up to date afterwards.
void Run_Stored_Lkom_Gen_Rule(Lkom_Gen_Rule* rule);
// One factor entry per load case, action and imperfection, not defined.
void Init_Gen_Factor_Entries(void);
// Fills the factor entries from the rule (standard or user-defined).
void Apply_Rule_Factor_Rows(Lkom_Gen_Rule* rule);
// The standard factors of the current settings.
void Rebuild_Standard_Gen_Factors(void);
// Stores the factor state into the rule.
void Store_Gen_Factor_Entries(Lkom_Gen_Rule* rule);
// Stores the working state into the rule, or into a new rule of the
// verification (null rule); the rule, or null (messages shown).
Lkom_Gen_Rule* Store_Lkom_Gen_Rule(Nchw* nchw, Lkom_Gen_Rule* rule);
// The standard rule of a verification; the caller counts it.
Lkom_Gen_Rule* Create_Standard_Lkom_Gen_Rule(Nchw* nchw);
// The factor lines of a rule in NACHWEISE-2003.
void Write_Lkom_Gen_Rule_Factors(std::FILE* file, Lkom_Gen_Rule* rule);
// 0 when read; 1 when the first line was incomplete, a count damaged, a
// row could not be read or no memory was left: the rule then has standard
// factors in the persistent and transient situation (value 0) and no
// tables.
int Read_Lkom_Gen_Rule_Factors(std::FILE* file, Lkom_Gen_Rule* rule);
// Defaults of the five options of new rules: also without imperfection (0),
// several imperfections (0), imperfections +/- (0), leading action
// unfavourable (1), DIN 18800 main combinations (1).
void Set_Gen_Defaults(int a, int b, int c, int d, int e);
void Get_Gen_Defaults(int* a, int* b, int* c, int* d, int* e);
// The nine member lists, the ungrouped list and the three state windows.
void Alloc_Grouping_Lists(void);
void Free_Grouping_Lists(void);
void Rebuild_State_Lists(void);
