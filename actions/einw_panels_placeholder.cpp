// PLACEHOLDER of the main sheet's panels until the editor sheet is built:
// there is no panel to show. Replace this file with the panels.
#include "actions/einw_panels.h"

void Show_Einw_Intro_Panel(void) {}
