// The load-collective generation dialog of the verification editor. Until
// it is built lkom_gen_dialog_placeholder.cpp stands in.
#pragma once

struct Lkom_Gen_Rule;

// The whole dialog for the rule (null: a new generation rule of the
// current verification).
void Lkom_Generation_Dialog(Lkom_Gen_Rule* rule);
