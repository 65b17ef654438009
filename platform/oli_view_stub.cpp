// Placeholders of the listing viewer and printer until their own renderer
// takes their place: they accept any listing and show nothing.
#include "platform/kav_win.h"

int Quick_OLI_View(const char*, const char*) { return 0; }
int Quick_OLI_Print(const char*, const char*) { return 0; }
