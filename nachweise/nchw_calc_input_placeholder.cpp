// PLACEHOLDER until the calculation input is built: only the kmod lookup.
// Replace this file with the calculation input.
#include "nachweise/nchw_calc_input.h"

#include "nachweise/nchw_model.h"

double Get_Einw_Kmod(int kled) { return kled >= 0 && kled < 5 ? nchw_settings.kmod[kled] : 0; }
