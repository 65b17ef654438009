// PLACEHOLDER until the new-object sheets are built: nothing is created.
// Replace this file with the sheets.
#include "nachweise/nchw_new_objects.h"

void Create_Nchw_Dialog(void) {}
void Create_Extr_Dialog(void) {}
void Create_Lkom_Dialog(void) {}
