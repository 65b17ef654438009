// PLACEHOLDER until the user-defined rule and collective dialogs are built:
// no dialog is ever open. Replace this file with the dialogs.
#include "nachweise/nchw_udef_dialogs.h"

Nchw* udef_dialog_nchw = nullptr;
