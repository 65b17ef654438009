// The pictures are drawn at compile time from simple shapes.
#include "frame/startup_pictures.h"

#include "common/mono_bits.h"

namespace {

// Computes the one-bit pictures of the main buttons and the help viewer from yes-or-no tests on
// pixel coordinates. Draw_Mono_Bits turns each test into a constant bit array. The button pictures
// are reached through a table indexed by button id, while the help pictures are entered into
// HELP_MASK_PICTURE when Install_Help_Mask_Pictures runs. Both hold pointers into constants that
// live for the whole run, so nothing has to be freed.
constexpr int W = 40, H = 30;

// Short names at namespace scope, which the lambdas below can use without a capture.
constexpr auto in_box = Mono_In_Box;
constexpr auto on_box = Mono_On_Box;
constexpr auto on_ring = Mono_On_Ring;
// A thick stroke from (x1, y1) to (x2, y2): distance up to 1.5 px.
constexpr bool on_stroke(int x, int y, int x1, int y1, int x2, int y2) {
  return Mono_On_Stroke(x, y, x1, y1, x2, y2, 9);
}
// The shaft is three pixels wide; the head fills the last six rows and narrows to a point. With
// bottom 20 the head starts at y = 15, 11 pixels wide, and ends at y = 20 with one. The shaft runs
// on to y = 16, so the two overlap without a gap.
constexpr bool down_arrow(int x, int y, int cx, int top, int bottom) {
  return (Mono_Abs(x - cx) <= 1 && y >= top && y <= bottom - 4) ||
         (y > bottom - 6 && y <= bottom && Mono_Abs(x - cx) <= bottom - y);
}

// Material: a brick bond.
constexpr auto material = Draw_Mono_Bits<W, H>([](int x, int y) {
  if (!in_box(x, y, 2, 3, 37, 27)) return false;
  int row = (y - 3) / 6;
  // Courses are 6 pixels high and joints 10 apart, shifted by 5 in odd courses: x = 12, 22, 32 in
  // course 0 and 7, 17, 27 in course 1. The side edges are tested separately because each falls on
  // a joint only in every other course.
  return (y - 3) % 6 == 0 || y == 27 || x == 2 || x == 37 || (x - 2 + (row % 2) * 5) % 10 == 0;
});
// Geometry: a wall with a dimension line below.
constexpr auto geometry = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 8, 2, 31, 20) || (y == 25 && x >= 8 && x <= 31) ||
         ((x == 8 || x == 31) && y >= 22 && y <= 28);
});
// Loads: three arrows onto a beam.
constexpr auto loads = Draw_Mono_Bits<W, H>([](int x, int y) {
  return down_arrow(x, y, 10, 2, 20) || down_arrow(x, y, 20, 2, 20) ||
         down_arrow(x, y, 30, 2, 20) || in_box(x, y, 4, 23, 35, 26);
});
// Design options: three ticked boxes with lines.
constexpr auto options = Draw_Mono_Bits<W, H>([](int x, int y) {
  for (int row = 0; row < 3; ++row) {
    // The boxes start at y = 3, 12 and 21. The first and last get a filled centre, the middle one
    // stays empty.
    int top = 3 + row * 9;
    if (on_box(x, y, 5, top, 11, top + 6) || (in_box(x, y, 7, top + 2, 9, top + 4) && row != 1) ||
        in_box(x, y, 15, top + 3, 34, top + 3))
      return true;
  }
  return false;
});
// Design: a tick.
constexpr auto design = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 8, 15, 16, 24) || on_stroke(x, y, 16, 24, 32, 5);
});
// Print: a printer with its sheet.
constexpr auto print = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 12, 2, 27, 12) || on_box(x, y, 4, 12, 35, 22) ||
         in_box(x, y, 30, 15, 32, 16) || on_box(x, y, 12, 19, 27, 28);
});
// Help: an "i" in a ring.
constexpr auto help = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_ring(x, y, 20, 15, 13) || in_box(x, y, 19, 7, 21, 9) || in_box(x, y, 19, 12, 21, 22);
});
// End: a cross.
constexpr auto end = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 9, 4, 30, 25) || on_stroke(x, y, 30, 4, 9, 25);
});

// Mask pictures of the help viewer: a frame with one sign each.
enum Sign { FRAME, LEFT, RIGHT, UP, DOWN, CROSS, TICK, RING, LINES, PLUS };

// The sign is scaled to the picture: r is a third of the shorter side, so 40 by 20 gives centre
// (20, 10) and r = 6. The left arrow then has its tip at x = 14 and is widest at x = 20. FRAME has
// no case and leaves just the frame.
constexpr bool sign_pixel(int sign, int x, int y, int w, int h) {
  if (Mono_Frame(x, y, w, h)) return true;
  int cx = w / 2, cy = h / 2, r = (h < w ? h : w) / 3;
  switch (sign) {
    case LEFT: return Mono_Abs(y - cy) <= x - (cx - r) && x <= cx;
    case RIGHT: return Mono_Abs(y - cy) <= (cx + r) - x && x >= cx;
    case UP: return Mono_Abs(x - cx) <= y - (cy - r) && y >= cy - r && y <= cy;
    case DOWN: return Mono_Abs(x - cx) <= (cy + r) - y && y <= cy + r && y >= cy;
    case CROSS:
      // The second comparison adds a neighbouring pixel to each diagonal, which makes the strokes
      // thicker.
      return (Mono_Abs(x - cx) == Mono_Abs(y - cy) || Mono_Abs(x - cx) + 1 == Mono_Abs(y - cy)) &&
             Mono_Abs(x - cx) <= r;
    case TICK:
      // At 48 by 32 the tick runs from (14, 16) through (21, 22) to (34, 6).
      return on_stroke(x, y, cx - r, cy, cx - r / 3, cy + r / 2 + 1) ||
             on_stroke(x, y, cx - r / 3, cy + r / 2 + 1, cx + r, cy - r);
    case RING: return on_ring(x, y, cx, cy, r);
    case LINES: return x >= 3 && x <= w - 4 && y >= 3 && y <= h - 4 && y % 3 == 0;
    case PLUS: return (Mono_Abs(x - cx) <= 1 && Mono_Abs(y - cy) <= r) ||
                      (Mono_Abs(y - cy) <= 1 && Mono_Abs(x - cx) <= r);
    default: return false;
  }
}

// Size and sign are template arguments, so the lambda needs no capture and equal arguments share
// one picture: slots 11 and 24 point to the same bits.
template <int PW, int PH, int S>
constexpr auto mask = Draw_Mono_Bits<PW, PH>([](int x, int y) { return sign_pixel(S, x, y, PW, PH); });

template <int PW, int PH, int S>
void put(int slot) {
  // Stores a pointer to the bits, not a copy.
  HELP_MASK_PICTURE[slot] = {PW, PH, Mono_Bits<PW, PH>::bytes_per_row, mask<PW, PH, S>.bits.data()};
}

}  // namespace

// The order follows the button ids, not the places on the screen. Ids start at 1, so entry 0 is
// empty. A row of 40 pixels at one bit each takes the 5 bytes given here; a change of W has to
// change them too.
const Mono_Picture main_button_pictures[9] = {
    {0, 0, 0, nullptr},
    {W, H, 5, geometry.bits.data()},
    {W, H, 5, material.bits.data()},
    {W, H, 5, options.bits.data()},
    {W, H, 5, loads.bits.data()},
    {W, H, 5, design.bits.data()},
    {W, H, 5, print.bits.data()},
    {W, H, 5, help.bits.data()},
    {W, H, 5, end.bits.data()},
};

// Fills slots 1 to 4 and 8 to 37 and leaves 0 and 5 to 7 as they are. A second call writes the
// same values again.
void Install_Help_Mask_Pictures(void) {
  put<40, 20, LEFT>(1);
  put<40, 20, RIGHT>(2);
  put<64, 20, LINES>(3);
  put<40, 20, UP>(4);
  put<48, 32, LEFT>(8);
  put<48, 32, RIGHT>(9);
  put<48, 32, UP>(10);
  put<48, 32, DOWN>(11);
  put<48, 32, CROSS>(12);
  put<48, 32, TICK>(13);
  put<48, 32, RING>(14);
  put<48, 32, PLUS>(15);
  put<34, 26, LEFT>(16);
  put<34, 26, RIGHT>(17);
  put<22, 20, UP>(18);
  put<22, 20, DOWN>(19);
  put<22, 20, LEFT>(20);
  put<22, 20, RIGHT>(21);
  put<25, 20, CROSS>(22);
  put<48, 32, LINES>(23);
  put<48, 32, DOWN>(24);
  put<48, 32, TICK>(25);
  put<48, 32, CROSS>(26);
  put<48, 32, RING>(27);
  put<48, 32, PLUS>(28);
  put<64, 25, LINES>(29);
  put<64, 16, LEFT>(30);
  put<64, 16, RIGHT>(31);
  put<64, 22, LINES>(32);
  put<16, 12, UP>(33);
  put<16, 12, DOWN>(34);
  put<25, 18, PLUS>(35);
  put<25, 18, CROSS>(36);
  put<64, 25, RING>(37);
}
