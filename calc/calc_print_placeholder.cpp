// Placeholder until the calculate-and-print driver is built: calculates
// nothing, writes no listing and reports success.
#include "calc/calc_print.h"

int Calculate_And_Print(Wall_Model*, int) { return 0; }
