// The dialogs of user-defined extremization rules and load collectives:
// what the factor selection reads of them. Until they are built
// nchw_udef_dialogs_placeholder.cpp stands in.
#pragma once

struct Nchw;

// The verification whose rule or collective dialog is open; null when none.
extern Nchw* udef_dialog_nchw;
