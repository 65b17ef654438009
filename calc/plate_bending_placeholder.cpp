// Stand-in until the real code lands: delete this file then.
#include "calc/plate_bending.h"

int Check_Plate_Bending_Tension(Calc_Run*) { return 0; }
