#include "model/wall_results.h"

#include <type_traits>

#include "common/memory.h"

static_assert(std::is_trivially_copyable_v<Wall_Results>,
              "the results are reset as plain memory");

void Reset_Wall_Results(Wall_Results* results) {
  if (!results) return;
  // Large (100 points of three kinds): a fresh model's pages stay untouched.
  Clear_Memory(results, sizeof *results);
  Clear_Masonry_Material(&results->material);
}
