// Symbols of the actions editor's buttons.
#pragma once

#include "platform/kav_win.h"

// The 32 by 25 symbol of the main sheet's button with that code (an empty
// raster for a code without a symbol of its own).
const Mono_Picture* Get_Einw_Button_Symbol(int code);
// The 16 by 15 question mark of the panels' information buttons.
const Mono_Picture* Get_Einw_Info_Symbol(void);
