// PLACEHOLDER until the load structure is built: without its model there
// are no load cases, so every count is 0. The definition is weak so that
// the load structure's own one takes its place; delete this file (and
// einw_count.h) when it lands.
#include "nachweise/einw_count.h"

__attribute__((weak)) int Count_Load_Cases_Of_Folder_Kind(int) { return 0; }
