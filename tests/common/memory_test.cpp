#include "common/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Zero-initialised data past the program's file image, as the one wall
// model of a run is.
unsigned char static_record[5 * 4096 + 123];

bool all_zero(const unsigned char* p, std::size_t n) {
  return std::all_of(p, p + n, [](unsigned char c) { return c == 0; });
}

}  // namespace

// Whatever the memory (static data whose whole pages go back to the system,
// the heap, a part of a page), every byte is zero afterwards and nothing
// around it changes.
TEST(ClearMemory, EveryByteZeroAndNothingAround) {
  std::fill(std::begin(static_record), std::end(static_record), 0x5A);
  Clear_Memory(static_record + 7, sizeof static_record - 14);
  EXPECT_TRUE(all_zero(static_record + 7, sizeof static_record - 14));
  for (std::size_t i : {std::size_t{0}, std::size_t{6}, sizeof static_record - 7, sizeof static_record - 1})
    EXPECT_EQ(static_record[i], 0x5A) << i;
  std::vector<unsigned char> heap(3 * 4096 + 50, 0xA5);
  Clear_Memory(heap.data() + 1, heap.size() - 2);
  EXPECT_TRUE(all_zero(heap.data() + 1, heap.size() - 2));
  EXPECT_EQ(heap.front(), 0xA5);
  EXPECT_EQ(heap.back(), 0xA5);
  unsigned char small[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Clear_Memory(small + 2, 5);
  EXPECT_EQ(small[1], 2);
  EXPECT_TRUE(all_zero(small + 2, 5));
  EXPECT_EQ(small[7], 8);
  Clear_Memory(nullptr, 10);
}
