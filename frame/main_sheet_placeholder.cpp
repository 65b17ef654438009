// Placeholder until the main sheet is built: the user leaves at once,
// without saving.
#include "frame/main_sheet.h"

int Edit_Wall_Main_Sheet(void) { return 0; }
