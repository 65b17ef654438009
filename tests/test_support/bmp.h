// Pictures of the tests: the bytes of an uncompressed 24-bit BMP.
#pragma once
#include <cstddef>
#include <vector>

// A BMP of w x h pixels, bottom-up rows padded to four bytes, pixel (x, y)
// coloured colour(x, y) (0xRRGGBB).
template <typename Colour>
std::vector<unsigned char> BMP_24_Bytes(int w, int h, Colour colour) {
  const int stride = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> data(54 + static_cast<std::size_t>(stride) * h, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  data[0] = 'B';
  data[1] = 'M';
  put32(2, static_cast<unsigned>(data.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(w));
  put32(22, static_cast<unsigned>(h));
  data[26] = 1;
  data[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned c = colour(x, y);
      const std::size_t p = 54 + static_cast<std::size_t>(h - 1 - y) * stride + static_cast<std::size_t>(x) * 3;
      data[p] = static_cast<unsigned char>(c & 0xFF);
      data[p + 1] = static_cast<unsigned char>(c >> 8 & 0xFF);
      data[p + 2] = static_cast<unsigned char>(c >> 16 & 0xFF);
    }
  return data;
}
