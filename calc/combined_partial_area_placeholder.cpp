// Stand-in until the real code lands: delete this file then.
#include "calc/combined_partial_area.h"

int Check_Combined_Bending_Buckling(Calc_Run*) { return 0; }
int Check_Partial_Area_Pressure(Calc_Run*) { return 0; }
