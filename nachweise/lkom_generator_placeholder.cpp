// PLACEHOLDER until the load-collective generator is built: a run produces
// nothing and the limits are only kept. Replace this file with it.
#include "nachweise/lkom_generator.h"

int gen_calc_mode = 0;

namespace {
int limits[4] = {3000, 3000, 2000, 100};
}

void Regenerate_Lkoms_Keep_Selection(void) {}
void Reset_Generation_State(void) {}
void Set_Lkom_Count_Limits(int first, int generation, int second, int third) {
  limits[0] = first;
  limits[1] = generation;
  limits[2] = second;
  limits[3] = third;
}
void Get_Lkom_Count_Limits(int* first, int* generation, int* second, int* third) {
  int* out[4] = {first, generation, second, third};
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = limits[i];
}
