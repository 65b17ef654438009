// PLACEHOLDER until the generation rules are built: loading and applying
// do nothing, storing gives the rule back, the defaults are only kept.
// Replace this file with the generation rules.
#include "nachweise/lkom_gen_rules.h"

namespace {
int gen_defaults[5] = {0, 0, 0, 0, 0};
}

void Load_Lkom_Gen_Rule(Lkom_Gen_Rule*) {}
void Init_Gen_Factor_Entries(void) {}
void Apply_Rule_Factor_Rows(Lkom_Gen_Rule*) {}
Lkom_Gen_Rule* Store_Lkom_Gen_Rule(Nchw*, Lkom_Gen_Rule* rule) { return rule; }
void Set_Gen_Defaults(int a, int b, int c, int d, int e) {
  gen_defaults[0] = a;
  gen_defaults[1] = b;
  gen_defaults[2] = c;
  gen_defaults[3] = d;
  gen_defaults[4] = e;
}
void Get_Gen_Defaults(int* a, int* b, int* c, int* d, int* e) {
  int* out[5] = {a, b, c, d, e};
  for (int i = 0; i < 5; ++i)
    if (out[i]) *out[i] = gen_defaults[i];
}
