// Built-in monochrome pictures of the start-up: the eight main buttons and
// the help viewer's mask pictures.
#pragma once
#include "platform/kav_win.h"

// By button id 1..8 (entry 0 unused), 40 x 30 pixels, 5 bytes a row.
extern const Mono_Picture main_button_pictures[9];
// Fills the help viewer's slots 1-4, 8-37 (5 to 7 stay as they are).
void Install_Help_Mask_Pictures(void);
