// Stand-in until the real code lands: delete this file then.
#include "calc/special_checks.h"

int Check_Accidental_Actions(Calc_Run*) { return 0; }
int Check_Basement_Wall(Calc_Run*) { return 0; }
int Check_Wind_Minimum_Load(Calc_Run*) { return 0; }
