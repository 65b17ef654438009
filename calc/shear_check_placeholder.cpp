// Stand-in until the real code lands: delete this file then.
#include "calc/shear_check.h"

int Check_Shear(Calc_Run*) { return 0; }
