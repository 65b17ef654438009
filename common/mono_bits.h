// Built-in monochrome pictures drawn at compile time: a predicate says which
// pixels are set; rows are whole bytes, the leftmost pixel in the high bit.
#pragma once
#include <array>

template <int W, int H>
struct Mono_Bits {
  static constexpr int bytes_per_row = (W + 7) / 8;
  std::array<unsigned char, bytes_per_row * H> bits{};
};

template <int W, int H, class Pixel>
constexpr Mono_Bits<W, H> Draw_Mono_Bits(Pixel pixel) {
  Mono_Bits<W, H> picture;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (pixel(x, y))
        picture.bits[y * Mono_Bits<W, H>::bytes_per_row + x / 8] |=
            static_cast<unsigned char>(0x80 >> (x % 8));
  return picture;
}

// Frequent shapes, in pixel coordinates of a W x H picture.
constexpr bool Mono_Frame(int x, int y, int w, int h) {
  return x == 0 || y == 0 || x == w - 1 || y == h - 1;
}
constexpr int Mono_Abs(int v) { return v < 0 ? -v : v; }
