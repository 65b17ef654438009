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
constexpr bool Mono_In_Box(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
// The one-pixel outline of the box.
constexpr bool Mono_On_Box(int x, int y, int x1, int y1, int x2, int y2) {
  return Mono_In_Box(x, y, x1, y1, x2, y2) && !Mono_In_Box(x, y, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}
// A ring two pixels wide, outer radius r.
constexpr bool Mono_On_Ring(int x, int y, int cx, int cy, int r) {
  int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
  return d2 <= r * r && d2 >= (r - 2) * (r - 2);
}
// A stroke from (x1, y1) to (x2, y2): the pixels whose distance from it is
// at most sqrt(reach4) / 2 (reach4 5: about two pixels wide, 9: three).
constexpr bool Mono_On_Stroke(int x, int y, int x1, int y1, int x2, int y2, long reach4) {
  long dx = x2 - x1, dy = y2 - y1;
  long along = (x - x1) * dx + (y - y1) * dy, length2 = dx * dx + dy * dy;
  if (length2 == 0 || along < 0 || along > length2) return false;
  long cross = (x - x1) * dy - (y - y1) * dx;
  return cross * cross * 4 <= reach4 * length2;
}
