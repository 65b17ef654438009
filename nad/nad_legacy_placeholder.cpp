// PLACEHOLDER for the legacy store and its migration: nothing to migrate yet.
#include "nad/nad_legacy.h"

int Safeguard_Proper_Version(void) { return 0; }
