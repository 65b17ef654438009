// The dialogs of user-defined extremization rules and load collectives and
// the overview of the collectives of a verification. Until they are built
// nchw_udef_dialogs_placeholder.cpp stands in.
#pragma once

struct Nchw;
struct Nchw_Type;
struct Extr;
struct Lkom;

// The verification whose rule or collective dialog is open; null when none.
extern Nchw* udef_dialog_nchw;

// The rule dialog: on its generate button the rule takes the settings and
// new rows; on Break nothing changes. 0.
int Generate_Udef_Extr_Dialog(Nchw* nchw, Extr* extr);
// The collective dialog, the same for a collective.
void Generate_Udef_Lkom_Dialog(Nchw_Type* type, Lkom* lkom);
// The overview window of the editor's current load collective and its
// verification.
void Show_Lkom_Overview(void);
