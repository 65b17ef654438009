// Panels of the actions editor's main sheet.
#pragma once

// The information panel shown when no object is chosen.
void Show_Einw_Intro_Panel(void);
