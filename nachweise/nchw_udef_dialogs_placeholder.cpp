// PLACEHOLDER until the user-defined rule and collective dialogs are built:
// no dialog is ever open, the dialogs and the overview change nothing.
// Replace this file with the dialogs.
#include "nachweise/nchw_udef_dialogs.h"

Nchw* udef_dialog_nchw = nullptr;

int Generate_Udef_Extr_Dialog(Nchw*, Extr*) { return 0; }
void Generate_Udef_Lkom_Dialog(Nchw_Type*, Lkom*) {}
void Show_Lkom_Overview(void) {}
