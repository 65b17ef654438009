// Stand-in until the real code lands: delete this file then.
#include "calc/compression_buckling.h"

int Check_Compression(Calc_Run*) { return 0; }
int Check_Buckling(Calc_Run*) { return 0; }
