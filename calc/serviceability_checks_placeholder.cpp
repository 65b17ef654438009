// Stand-in until the real code lands: delete this file then.
#include "calc/serviceability_checks.h"

int Check_Eccentricity_Limit(Calc_Run*) { return 0; }
int Check_Edge_Strain(Calc_Run*) { return 0; }
