// Load-collective generation rules and their factor entries: what the data
// model calls of them. Until they are built lkom_gen_rules_placeholder.cpp
// stands in.
#pragma once

struct Nchw;
struct Lkom_Gen_Rule;

// Sets up the generator's working state for a rule (null: a new rule).
void Load_Lkom_Gen_Rule(Lkom_Gen_Rule* rule);
// Builds the generator's factor entries from the work lists.
void Init_Gen_Factor_Entries(void);
// Fills the factor entries from the rule.
void Apply_Rule_Factor_Rows(Lkom_Gen_Rule* rule);
// Stores the working state into the rule (null: a new rule of the
// verification); the rule, or null.
Lkom_Gen_Rule* Store_Lkom_Gen_Rule(Nchw* nchw, Lkom_Gen_Rule* rule);
// Defaults of the five options of new rules.
void Set_Gen_Defaults(int a, int b, int c, int d, int e);
void Get_Gen_Defaults(int* a, int* b, int* c, int* d, int* e);
