// MINIMAL stand-in until the verifications editor is built: its global list
// of verifications exists but nothing fills it yet, so every count is 0.
// Replace this file with the count over the real list (records of type Nchw
// with their Nchw_Type) when the verification data model lands.
#include "nachweise/nchw_count.h"

namespace {

// The least of a verification that the count needs.
struct Minimal_Nchw {
  int type_id;  // id of its verification type
  int flags;    // 0: inactive
  Minimal_Nchw* next;
};

Minimal_Nchw* nchw_head = nullptr;  // the global list, empty for now

}  // namespace

int Count_Active_Nchw_Of_Type(int type_id) {
  int count = 0;
  for (const Minimal_Nchw* n = nchw_head; n; n = n->next)
    if (n->type_id == type_id && n->flags != 0) ++count;
  return count;
}
