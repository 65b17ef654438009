#include "model/wall_results.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<Wall_Results>,
              "the results are reset as plain memory");

namespace {

// Clears size bytes, leaving alone every page-sized piece that is clear
// already: a fresh record's memory is untouched by the system until written,
// and a run that designs a few points then dirties only what it uses.
void clear_what_is_not_clear(void* memory, std::size_t size) {
  static const unsigned char zeros[4096] = {};
  unsigned char* p = static_cast<unsigned char*>(memory);
  while (size > 0) {
    std::size_t n = size < sizeof zeros ? size : sizeof zeros;
    if (std::memcmp(p, zeros, n) != 0) std::memset(p, 0, n);
    p += n;
    size -= n;
  }
}

}  // namespace

void Reset_Wall_Results(Wall_Results* results) {
  if (!results) return;
  clear_what_is_not_clear(results, sizeof *results);
  Clear_Masonry_Material(&results->material);
}
