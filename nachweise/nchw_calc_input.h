// The calculation input of verifications: what the factor selection calls
// of it. Until it is built nchw_calc_input_placeholder.cpp stands in.
#pragma once

// kmod of a load-duration class 0..4 from the global settings, else 0.
double Get_Einw_Kmod(int kled);
