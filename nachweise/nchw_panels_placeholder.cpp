// PLACEHOLDER until the editor's panels are built: showing a panel only
// makes its object current. Replace this file with the panels.
#include "nachweise/nchw_panels.h"

#include "nachweise/nchw_editor.h"

void Show_Extr_Panel(Extr* extr) { current_extr = extr; }
