// Symbols of the editor's command buttons (32 by 25) and of the small
// information buttons (16 by 15), drawn at compile time from simple shapes.
#include "actions/einw_editor_pictures.h"

#include "actions/einw_editor.h"
#include "common/mono_bits.h"

namespace {

constexpr int W = 32, H = 25;

constexpr auto in_box = Mono_In_Box;
constexpr auto on_box = Mono_On_Box;
constexpr auto on_ring = Mono_On_Ring;
// A stroke about two pixels wide.
constexpr bool on_stroke(int x, int y, int x1, int y1, int x2, int y2) {
  return Mono_On_Stroke(x, y, x1, y1, x2, y2, 5);
}
// The plus sign of the "new" buttons, upper left.
constexpr bool plus(int x, int y) {
  return (in_box(x, y, 3, 6, 11, 7)) || (in_box(x, y, 6, 3, 8, 10) && (x == 6 || x == 7));
}
constexpr bool down_arrow(int x, int y, int cx, int top, int bottom) {
  return (x == cx && y >= top && y <= bottom - 3) || (y > bottom - 4 && y <= bottom && Mono_Abs(x - cx) <= bottom - y);
}
// The action: a load arrow onto a beam.
constexpr bool action(int x, int y, int ox) {
  return down_arrow(x, y, ox + 9, 4, 15) || down_arrow(x, y, ox + 10, 4, 15) || on_box(x, y, ox, 16, ox + 19, 20);
}
// A folder at (ox, oy), 14 by 10.
constexpr bool folder(int x, int y, int ox, int oy) {
  return on_box(x, y, ox, oy + 2, ox + 13, oy + 10) || on_box(x, y, ox, oy, ox + 5, oy + 2);
}
// The digits 1, 2 and 3 in a 3 by 5 font over an arrow to the right.
constexpr bool digits(int x, int y) {
  const char* const rows[5] = {"010 111 111", "110 001 001", "010 111 011", "010 100 001", "111 111 111"};
  int gx = (x - 6) / 2, gy = (y - 3) / 2;
  if (x >= 6 && y >= 3 && gx < 11 && gy < 5 && rows[gy][gx] == '1') return true;
  return (y == 18 && x >= 5 && x <= 25) || (Mono_Abs(y - 18) <= 26 - x && x >= 22 && x <= 26);
}

constexpr auto schemes = Draw_Mono_Bits<W, H>([](int x, int y) {  // a disk
  return on_box(x, y, 7, 2, 25, 22) || on_box(x, y, 11, 2, 21, 9) || in_box(x, y, 17, 4, 19, 7) ||
         on_box(x, y, 10, 13, 22, 22);
});
constexpr auto new_einw = Draw_Mono_Bits<W, H>([](int x, int y) { return plus(x, y) || action(x, y, 11); });
constexpr auto new_folder = Draw_Mono_Bits<W, H>([](int x, int y) {
  return plus(x, y) || folder(x, y, 12, 4) || folder(x, y, 16, 12);
});
constexpr auto new_load_case = Draw_Mono_Bits<W, H>([](int x, int y) {
  return plus(x, y) || on_box(x, y, 13, 2, 28, 22) || down_arrow(x, y, 17, 5, 13) ||
         down_arrow(x, y, 21, 5, 13) || down_arrow(x, y, 25, 5, 13) || in_box(x, y, 15, 16, 26, 17);
});
constexpr auto new_imperfection = Draw_Mono_Bits<W, H>([](int x, int y) {
  return plus(x, y) || on_stroke(x, y, 13, 21, 17, 4) || on_stroke(x, y, 25, 21, 29, 4) ||
         in_box(x, y, 17, 3, 29, 4) || in_box(x, y, 11, 22, 30, 22);
});
constexpr auto pen = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 9, 20, 23, 4) || on_stroke(x, y, 12, 22, 26, 6) || on_stroke(x, y, 9, 20, 12, 22) ||
         on_stroke(x, y, 23, 4, 26, 6) || in_box(x, y, 7, 22, 9, 23);
});
constexpr auto waste_bin = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 10, 6, 22, 23) || in_box(x, y, 8, 4, 24, 4) || on_box(x, y, 13, 2, 19, 4) ||
         (in_box(x, y, 13, 8, 19, 21) && (x == 13 || x == 16 || x == 19));
});
constexpr auto eye = Draw_Mono_Bits<W, H>([](int x, int y) {
  int dx = x - 16, dy = y - 12;
  bool outline = dx * dx * 9 + dy * dy * 100 <= 13 * 13 * 100 && dx * dx * 9 + dy * dy * 100 >= 11 * 11 * 100;
  return outline || on_ring(x, y, 16, 12, 5) || (dx * dx + dy * dy <= 4);
});
constexpr auto table = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 4, 3, 27, 21) || (in_box(x, y, 4, 3, 27, 21) && (y == 8 || y == 13 || y == 17 || x == 11));
});
constexpr auto renumber = Draw_Mono_Bits<W, H>([](int x, int y) { return digits(x, y); });
constexpr auto magnifier = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_ring(x, y, 13, 10, 7) || on_stroke(x, y, 18, 15, 25, 22) || on_stroke(x, y, 19, 14, 26, 21);
});
constexpr auto cross = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 8, 4, 24, 20) || on_stroke(x, y, 24, 4, 8, 20);
});
constexpr auto question = Draw_Mono_Bits<W, H>([](int x, int y) {
  return (on_ring(x, y, 16, 8, 6) && !(x < 16 && y > 8)) || in_box(x, y, 15, 13, 17, 16) || in_box(x, y, 15, 19, 17, 21);
});
constexpr auto check = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 7, 12, 13, 19) || on_stroke(x, y, 13, 19, 25, 5);
});
constexpr auto empty = Draw_Mono_Bits<W, H>([](int, int) { return false; });

constexpr auto info = Draw_Mono_Bits<16, 15>([](int x, int y) {
  return (on_ring(x, y, 8, 5, 4) && !(x < 8 && y > 5)) || in_box(x, y, 7, 8, 9, 10) || in_box(x, y, 7, 12, 9, 13);
});

template <class Bits>
constexpr Mono_Picture picture_of(const Bits& b) {
  return {W, H, Mono_Bits<W, H>::bytes_per_row, b.bits.data()};
}

const Mono_Picture symbols[] = {
    picture_of(schemes),   picture_of(new_einw), picture_of(new_folder), picture_of(new_load_case),
    picture_of(new_imperfection), picture_of(pen), picture_of(waste_bin), picture_of(eye),
    picture_of(table),     picture_of(renumber), picture_of(magnifier), picture_of(cross),
    picture_of(question),  picture_of(check),    picture_of(empty)};
const Mono_Picture info_symbol = {16, 15, Mono_Bits<16, 15>::bytes_per_row, info.bits.data()};

}  // namespace

const Mono_Picture* Get_Einw_Button_Symbol(int code) {
  switch (code) {
    case EINW_CODE_SCHEMES: return &symbols[0];
    case EINW_CODE_NEW_EINW: return &symbols[1];
    case EINW_CODE_NEW_FOLDER: return &symbols[2];
    case EINW_CODE_NEW_LOAD_CASE: return &symbols[3];
    case EINW_CODE_NEW_IMPERFECTION: return &symbols[4];
    case EINW_CODE_REMARKS: return &symbols[5];
    case EINW_CODE_DELETE: return &symbols[6];
    case EINW_CODE_VIEW_OPTIONS: return &symbols[7];
    case EINW_CODE_OVERVIEW: return &symbols[8];
    case EINW_CODE_RENUMBER:
    case EINW_CODE_GROUP_NAMES: return &symbols[9];
    case EINW_CODE_CHECK: return &symbols[10];
    case EINW_CODE_CANCEL: return &symbols[11];
    case EINW_CODE_HELP: return &symbols[12];
    case EINW_CODE_OK: return &symbols[13];
    default: return &symbols[14];
  }
}

const Mono_Picture* Get_Einw_Info_Symbol(void) { return &info_symbol; }
