// Stand-in until the real code lands: delete this file then.
#include "calc/druck_100.h"

void Print_Preliminary_Remarks(std::FILE*, const char*) {}
