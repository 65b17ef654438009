// PLACEHOLDER of the load-structuring wizard until it is built: only the
// enabled flags of its ten slots and the chosen position, so that the
// editor's configuration goes round. Replace this file with the wizard,
// whose scheme table then holds these values.
#include "actions/load_wizard.h"

namespace {
int enabled[LOAD_SCHEME_SLOTS];  // all schemes start disabled
int scheme_position = -1;
}  // namespace

void Set_Load_Scheme_Flags(const int flags[], int slot, int count) {
  if (!flags || count <= 0) return;
  if (count > LOAD_SCHEME_SLOTS) count = LOAD_SCHEME_SLOTS;
  for (int k = 0; k < count; ++k) enabled[k] = flags[k];
  if (slot >= 0 && slot < count) {
    int position = -1;
    for (int k = 0; k <= slot; ++k)
      if (flags[k]) ++position;
    scheme_position = position;
  }
}

void Get_Load_Scheme_Flags(int flags_out[], int* slot_out, int* count_out, int max) {
  if (slot_out) *slot_out = 0;
  if (max > LOAD_SCHEME_SLOTS) max = LOAD_SCHEME_SLOTS;
  int position = -1;
  for (int k = 0; k < max; ++k) {
    if (flags_out) flags_out[k] = enabled[k];
    if (enabled[k]) ++position;
    if (position == scheme_position && slot_out) *slot_out = k;
  }
  if (count_out) *count_out = LOAD_SCHEME_SLOTS;
}

void Run_Load_Structuring_Wizard(void) {}

void Set_Load_Wizard_Editor_Flags(int) {}
