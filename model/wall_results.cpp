#include "model/wall_results.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<Wall_Results>,
              "the results are reset as plain memory");

void Reset_Wall_Results(Wall_Results* results) {
  if (!results) return;
  std::memset(results, 0, sizeof *results);
  Clear_Masonry_Material(&results->material);
}
