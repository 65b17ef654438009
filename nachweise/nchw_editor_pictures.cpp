// The pictures of the verification editor: the layered tree pictures and
// small boxes (colour tables filled from RGB values at run time) and the
// one-colour button symbols, all drawn at compile time from simple shapes.
#include "nachweise/nchw_editor_pictures.h"

#include <array>
#include <cstddef>
#include <utility>

#include "common/mono_bits.h"
#include "nachweise/nchw_editor.h"
#include "platform/kav_win.h"

namespace {

constexpr bool in_box(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
constexpr bool on_box(int x, int y, int x1, int y1, int x2, int y2) {
  return in_box(x, y, x1, y1, x2, y2) && !in_box(x, y, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}
// A stroke about two pixels wide from (x1, y1) to (x2, y2).
constexpr bool on_stroke(int x, int y, int x1, int y1, int x2, int y2) {
  long dx = x2 - x1, dy = y2 - y1;
  long along = (x - x1) * dx + (y - y1) * dy, length2 = dx * dx + dy * dy;
  if (length2 == 0 || along < 0 || along > length2) return false;
  long cross = (x - x1) * dy - (y - y1) * dx;
  return cross * cross * 4 <= 5 * length2;
}
constexpr bool on_ring(int x, int y, int cx, int cy, int r) {
  int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
  return d2 <= r * r && d2 >= (r - 2) * (r - 2);
}
constexpr bool in_disc(int x, int y, int cx, int cy, int r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// ---- layered pictures: a function names the layer of every pixel (-1 none)

template <int W, int H, std::size_t N, class F>
constexpr std::array<Mono_Bits<W, H>, N> Draw_Layers(F layer_of) {
  std::array<Mono_Bits<W, H>, N> layers{};
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int l = layer_of(x, y);
      if (l >= 0 && l < static_cast<int>(N))
        layers[static_cast<std::size_t>(l)].bits[y * Mono_Bits<W, H>::bytes_per_row + x / 8] |=
            static_cast<unsigned char>(0x80 >> (x % 8));
    }
  return layers;
}
template <int W, int H, std::size_t N, std::size_t... I>
constexpr std::array<Mono_Picture, N> Masks_Of(const std::array<Mono_Bits<W, H>, N>& layers,
                                               std::index_sequence<I...>) {
  return {{Mono_Picture{W, H, Mono_Bits<W, H>::bytes_per_row, layers[I].bits.data()}...}};
}
template <std::size_t N, std::size_t... I>
constexpr std::array<const Mono_Picture*, N> Pointers_Of(const std::array<Mono_Picture, N>& masks,
                                                         std::index_sequence<I...>) {
  return {{&masks[I]...}};
}

// The striped wedge at the lower right of the table pictures: stripe is
// the coloured layer, white the white one, black its outline.
constexpr int wedge(int x, int y, int stripe, int white, int black) {
  // triangle (11, 18) - (21, 18) - (21, 8)
  if (x > 21 || y > 18 || x + y < 29) return -1;
  if (x + y == 29 || x == 21 || y == 18) return black;
  return ((x + y) / 2) % 2 ? stripe : white;
}
// A small table from (2, y1) to (16, y2): grey frame, silver grid, white cells.
constexpr int table_cell(int x, int y, int y1, int y2, int silver, int grey, int white) {
  if (!in_box(x, y, 2, y1, 16, y2)) return -1;
  if (on_box(x, y, 2, y1, 16, y2)) return grey;
  if (x == 7 || x == 11 || (y - y1) % 3 == 0) return silver;
  return white;
}

// Verification: 0 black, 1 grey, 2 light green, 3 none, 4 white.
constexpr int nchw_pixel(int x, int y) {
  if (on_stroke(x, y, 6, 9, 9, 13) || on_stroke(x, y, 9, 13, 16, 4)) return 2;
  if (on_box(x, y, 3, 1, 15, 16)) return 0;
  if (in_box(x, y, 4, 2, 14, 15)) return 4;
  if (in_box(x, y, 16, 3, 17, 18) || in_box(x, y, 5, 17, 17, 18)) return 1;
  return -1;
}
// Extremization rule: 0 black, 1 silver, 2 grey, 3 blue, 4 none, 5 white.
constexpr int extr_pixel(int x, int y) {
  int w = wedge(x, y, 3, 5, 0);
  if (w >= 0) return w;
  return table_cell(x, y, 1, 16, 1, 2, 5);
}
// Load collective: the same, lower, with a red wedge.
constexpr int lkom_pixel(int x, int y) {
  int w = wedge(x, y, 3, 5, 0);
  if (w >= 0) return w;
  return table_cell(x, y, 5, 16, 1, 2, 5);
}
// Generation rule: 0 black, 1 olive, 2 grey, 3 red, 4 none, 5 yellow, 6 white.
constexpr int gen_rule_pixel(int x, int y) {
  int w = wedge(x, y, 3, 6, 0);
  if (w >= 0) return w;
  const int cx = 8, cy = 8;
  int dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
  bool tooth = (in_box(x, y, cx - 1, cy - 8, cx + 1, cy + 8) || in_box(x, y, cx - 8, cy - 1, cx + 8, cy + 1) ||
                on_stroke(x, y, cx - 5, cy - 5, cx + 5, cy + 5) || on_stroke(x, y, cx - 5, cy + 5, cx + 5, cy - 5)) &&
               d2 <= 64;
  if (d2 <= 4) return 6;
  if (d2 <= 9) return 2;
  if (d2 <= 25) return 5;
  if (d2 <= 36 || tooth) return 1;
  return -1;
}
// Ticked box: 0 black, 1 yellow.
constexpr int tick_pixel(int x, int y) {
  if (on_box(x, y, 0, 0, 10, 10)) return 0;
  if ((x >= 2 && x <= 4 && y == x + 3) || (x >= 2 && x <= 4 && y == x + 4) || (x >= 4 && x <= 8 && y == 11 - x) ||
      (x >= 4 && x <= 8 && y == 12 - x))
    return 0;
  return 1;
}
// Empty box: 0 grey frame.
constexpr int empty_pixel(int x, int y) { return on_box(x, y, 0, 0, 10, 10) ? 0 : -1; }
// Down arrow: 0 black frame, 1 blue arrow, 2 white.
constexpr int down_pixel(int x, int y) {
  if (on_box(x, y, 0, 0, 10, 10)) return 0;
  if ((in_box(x, y, 4, 2, 6, 5)) || (y >= 5 && y <= 8 && x >= y - 3 && x <= 13 - y)) return 1;
  return 2;
}
// Up arrow: 0 red box, 1 white arrow.
constexpr int up_pixel(int x, int y) {
  if ((in_box(x, y, 4, 5, 6, 8)) || (y >= 2 && y <= 5 && x >= 7 - y && x <= y + 3)) return 1;
  return 0;
}

constexpr auto nchw_layers = Draw_Layers<22, 19, 5>(nchw_pixel);
constexpr auto extr_layers = Draw_Layers<22, 19, 6>(extr_pixel);
constexpr auto lkom_layers = Draw_Layers<22, 19, 6>(lkom_pixel);
constexpr auto gen_rule_layers = Draw_Layers<22, 19, 7>(gen_rule_pixel);
constexpr auto tick_layers = Draw_Layers<11, 11, 2>(tick_pixel);
constexpr auto empty_layers = Draw_Layers<11, 11, 1>(empty_pixel);
constexpr auto down_layers = Draw_Layers<11, 11, 3>(down_pixel);
constexpr auto up_layers = Draw_Layers<11, 11, 2>(up_pixel);

constexpr auto nchw_masks = Masks_Of(nchw_layers, std::make_index_sequence<5>());
constexpr auto extr_masks = Masks_Of(extr_layers, std::make_index_sequence<6>());
constexpr auto lkom_masks = Masks_Of(lkom_layers, std::make_index_sequence<6>());
constexpr auto gen_rule_masks = Masks_Of(gen_rule_layers, std::make_index_sequence<7>());
constexpr auto tick_masks = Masks_Of(tick_layers, std::make_index_sequence<2>());
constexpr auto empty_masks = Masks_Of(empty_layers, std::make_index_sequence<1>());
constexpr auto down_masks = Masks_Of(down_layers, std::make_index_sequence<3>());
constexpr auto up_masks = Masks_Of(up_layers, std::make_index_sequence<2>());

constexpr auto nchw_pointers = Pointers_Of(nchw_masks, std::make_index_sequence<5>());
constexpr auto extr_pointers = Pointers_Of(extr_masks, std::make_index_sequence<6>());
constexpr auto lkom_pointers = Pointers_Of(lkom_masks, std::make_index_sequence<6>());
constexpr auto gen_rule_pointers = Pointers_Of(gen_rule_masks, std::make_index_sequence<7>());
constexpr auto tick_pointers = Pointers_Of(tick_masks, std::make_index_sequence<2>());
constexpr auto empty_pointers = Pointers_Of(empty_masks, std::make_index_sequence<1>());
constexpr auto down_pointers = Pointers_Of(down_masks, std::make_index_sequence<3>());
constexpr auto up_pointers = Pointers_Of(up_masks, std::make_index_sequence<2>());

// Colour tables (-1 leaves a layer undrawn) and their RGB values; a layer
// without colour has -1 there too.
struct Rgb {
  int r, g, b;
};
constexpr Rgb NONE = {-1, -1, -1}, BLACK = {0, 0, 0}, WHITE = {255, 255, 255};

int nchw_colours[5] = {-1, -1, -1, -1, -1};
int extr_colours[6] = {-1, -1, -1, -1, -1, -1};
int lkom_colours[6] = {-1, -1, -1, -1, -1, -1};
int gen_rule_colours[7] = {-1, -1, -1, -1, -1, -1, -1};
int tick_colours[2] = {-1, -1};
int empty_colours[1] = {-1};
int down_colours[3] = {-1, -1, -1};
int up_colours[2] = {-1, -1};

const Rgb nchw_rgb[5] = {BLACK, {128, 128, 128}, {128, 224, 128}, NONE, WHITE};
const Rgb extr_rgb[6] = {BLACK, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, NONE, WHITE};
const Rgb lkom_rgb[6] = {BLACK, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, NONE, WHITE};
const Rgb gen_rule_rgb[7] = {BLACK, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, NONE, {255, 255, 0}, WHITE};
const Rgb tick_rgb[2] = {BLACK, {255, 255, 0}};
const Rgb empty_rgb[1] = {{192, 192, 192}};
const Rgb down_rgb[3] = {BLACK, {0, 0, 255}, WHITE};
const Rgb up_rgb[2] = {{255, 0, 0}, WHITE};

struct Colour_Table {
  int* colours;
  const Rgb* rgb;
  int count;
  bool filled;
};
Colour_Table nchw_table = {nchw_colours, nchw_rgb, 5, false};
Colour_Table extr_table = {extr_colours, extr_rgb, 6, false};
Colour_Table lkom_table = {lkom_colours, lkom_rgb, 6, false};
Colour_Table gen_rule_table = {gen_rule_colours, gen_rule_rgb, 7, false};
Colour_Table tick_table = {tick_colours, tick_rgb, 2, false};
Colour_Table empty_table = {empty_colours, empty_rgb, 1, false};
Colour_Table down_table = {down_colours, down_rgb, 3, false};
Colour_Table up_table = {up_colours, up_rgb, 2, false};

int fill(Colour_Table& t) {
  for (int i = 0; i < t.count; ++i)
    t.colours[i] = t.rgb[i].r < 0 ? -1 : Nearest_Color_Index(t.rgb[i].r, t.rgb[i].g, t.rgb[i].b);
  t.filled = true;
  return 1;
}
int fill_once(Colour_Table& t) { return t.filled ? 1 : fill(t); }

}  // namespace

Tree_Image nchw_tree_image = {5, nchw_colours, 0, nchw_pointers.data()};
Tree_Image extr_tree_image = {6, extr_colours, 0, extr_pointers.data()};
Tree_Image lkom_tree_image = {6, lkom_colours, 0, lkom_pointers.data()};
Tree_Image gen_rule_tree_image = {7, gen_rule_colours, 0, gen_rule_pointers.data()};
Tree_Image tick_box_image = {2, tick_colours, 0, tick_pointers.data()};
Tree_Image empty_box_image = {1, empty_colours, 0, empty_pointers.data()};
Tree_Image down_arrow_image = {3, down_colours, 0, down_pointers.data()};
Tree_Image up_arrow_image = {2, up_colours, 0, up_pointers.data()};

int Init_Nchw_Image_Colours(void) { return fill_once(nchw_table); }
int Init_Extr_Image_Colours(void) { return fill(extr_table); }
int Init_Lkom_Image_Colours(void) { return fill(lkom_table); }
int Init_Gen_Rule_Image_Colours(void) { return fill(gen_rule_table); }
int Init_Tick_Box_Colours(void) { return fill_once(tick_table); }
int Init_Empty_Box_Colours(void) { return fill_once(empty_table); }
int Init_Down_Arrow_Colours(void) { return fill_once(down_table); }
int Init_Up_Arrow_Colours(void) { return fill_once(up_table); }
int Ensure_Extr_Image_Colours(void) { return extr_table.filled ? 1 : Init_Extr_Image_Colours(); }
int Ensure_Lkom_Image_Colours(void) { return lkom_table.filled ? 1 : Init_Lkom_Image_Colours(); }
int Ensure_Gen_Rule_Image_Colours(void) { return gen_rule_table.filled ? 1 : Init_Gen_Rule_Image_Colours(); }

// ---- button symbols

namespace {

constexpr int W = 32, H = 25;

constexpr bool plus(int x, int y) { return in_box(x, y, 2, 6, 10, 7) || in_box(x, y, 5, 3, 6, 10); }
// A sheet with a tick at (ox, oy), 14 by 18.
constexpr bool ticked_sheet(int x, int y, int ox, int oy) {
  return on_box(x, y, ox, oy, ox + 13, oy + 17) || on_stroke(x, y, ox + 3, oy + 9, ox + 6, oy + 13) ||
         on_stroke(x, y, ox + 6, oy + 13, ox + 11, oy + 4);
}
// A table with three columns at (ox, oy), w by h.
constexpr bool grid(int x, int y, int ox, int oy, int w, int h) {
  return on_box(x, y, ox, oy, ox + w - 1, oy + h - 1) ||
         (in_box(x, y, ox, oy, ox + w - 1, oy + h - 1) && (x == ox + w / 3 || x == ox + 2 * w / 3 || (y - oy) % 4 == 0));
}
constexpr bool stack(int x, int y, int ox, int oy) {
  return grid(x, y, ox + 4, oy, 13, 10) || on_box(x, y, ox + 2, oy + 3, ox + 14, oy + 13) ||
         on_box(x, y, ox, oy + 6, ox + 12, oy + 16);
}
constexpr bool gear(int x, int y, int cx, int cy, int r) {
  int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
  bool tooth = (in_box(x, y, cx - 1, cy - r - 2, cx + 1, cy + r + 2) || in_box(x, y, cx - r - 2, cy - 1, cx + r + 2, cy + 1)) &&
               d2 <= (r + 2) * (r + 2);
  return (d2 <= r * r && d2 >= (r - 2) * (r - 2)) || tooth || d2 <= 2;
}
constexpr bool question(int x, int y, int ox) {
  return (on_ring(x, y, ox + 6, 8, 6) && !(x < ox + 6 && y > 8)) || in_box(x, y, ox + 5, 13, ox + 7, 16) ||
         in_box(x, y, ox + 5, 19, ox + 7, 21);
}

constexpr auto new_nchw = Draw_Mono_Bits<W, H>([](int x, int y) { return plus(x, y) || ticked_sheet(x, y, 13, 3); });
constexpr auto new_extr = Draw_Mono_Bits<W, H>([](int x, int y) { return plus(x, y) || grid(x, y, 12, 5, 17, 15); });
constexpr auto new_lkom = Draw_Mono_Bits<W, H>([](int x, int y) { return plus(x, y) || stack(x, y, 12, 4); });
constexpr auto generate = Draw_Mono_Bits<W, H>([](int x, int y) {
  return plus(x, y) || gear(x, y, 16, 15, 5) || on_box(x, y, 23, 8, 30, 20) || on_box(x, y, 25, 5, 30, 17);
});
constexpr auto remarks = Draw_Mono_Bits<W, H>([](int x, int y) {
  return question(x, y, 3) || on_stroke(x, y, 15, 21, 26, 6) || on_stroke(x, y, 18, 23, 29, 8) ||
         on_stroke(x, y, 15, 21, 18, 23) || on_stroke(x, y, 26, 6, 29, 8);
});
constexpr auto waste_bin = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 10, 6, 22, 23) || in_box(x, y, 8, 4, 24, 4) || on_box(x, y, 13, 2, 19, 4) ||
         (in_box(x, y, 13, 8, 19, 21) && (x == 13 || x == 16 || x == 19));
});
constexpr auto settings = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_box(x, y, 3, 3, 10, 9) || on_box(x, y, 21, 3, 28, 9) || on_box(x, y, 12, 15, 19, 21) ||
         in_box(x, y, 11, 6, 20, 6) || on_stroke(x, y, 7, 10, 13, 15) || on_stroke(x, y, 24, 10, 18, 15);
});
constexpr auto check = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_ring(x, y, 13, 10, 8) || on_stroke(x, y, 19, 16, 26, 23) || on_stroke(x, y, 9, 10, 12, 13) ||
         on_stroke(x, y, 12, 13, 17, 7);
});
constexpr auto cross = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 8, 4, 24, 20) || on_stroke(x, y, 24, 4, 8, 20);
});
constexpr auto help = Draw_Mono_Bits<W, H>([](int x, int y) { return question(x, y, 10); });
constexpr auto ok = Draw_Mono_Bits<W, H>([](int x, int y) {
  return on_stroke(x, y, 7, 12, 13, 19) || on_stroke(x, y, 13, 19, 25, 5);
});
constexpr auto empty = Draw_Mono_Bits<W, H>([](int, int) { return false; });

// The load-collective panel.
constexpr auto arrow_down = Draw_Mono_Bits<14, 19>([](int x, int y) {
  return in_box(x, y, 5, 3, 8, 9) || (y >= 9 && y <= 15 && x >= y - 9 && x <= 22 - y);
});
constexpr auto arrow_up = Draw_Mono_Bits<14, 19>([](int x, int y) {
  return in_box(x, y, 5, 9, 8, 15) || (y >= 3 && y <= 9 && x >= 9 - y && x <= y + 4);
});
constexpr auto duplicate = Draw_Mono_Bits<W, H>([](int x, int y) {
  return grid(x, y, 3, 3, 15, 12) || grid(x, y, 14, 10, 15, 12);
});
constexpr auto overview = Draw_Mono_Bits<W, H>([](int x, int y) {
  return stack(x, y, 2, 3) || on_ring(x, y, 23, 11, 6) || on_stroke(x, y, 26, 16, 30, 22);
});
constexpr auto make_table = Draw_Mono_Bits<W, H>([](int x, int y) {
  return grid(x, y, 3, 6, 17, 15) || on_stroke(x, y, 26, 3, 26, 13) || on_stroke(x, y, 21, 8, 31, 8) ||
         on_stroke(x, y, 23, 5, 29, 11) || on_stroke(x, y, 29, 5, 23, 11);
});
// Four column outlines; the filled ones are those the mode edits
// (bit 0 load case, 1 psi, 2 gamma, 3 factor).
template <int Filled>
constexpr Mono_Bits<32, 21> columns() {
  return Draw_Mono_Bits<32, 21>([](int x, int y) {
    for (int c = 0; c < 4; ++c) {
      int x1 = 2 + 7 * c, x2 = x1 + 5;
      if (on_box(x, y, x1, 3, x2, 17)) return true;
      if ((Filled >> c) & 1) {
        if (in_box(x, y, x1 + 2, 5, x2 - 2, 15)) return true;
      }
    }
    return false;
  });
}
constexpr auto mode_none = columns<0>();
constexpr auto mode_psi_gamma = columns<0x7>();
constexpr auto mode_factor_psi = columns<0xB>();
constexpr auto mode_factor_gamma = columns<0x9 | 0x4>();
// The generation-rule panel.
constexpr auto list_lkoms = Draw_Mono_Bits<40, 34>([](int x, int y) {
  return on_box(x, y, 10, 4, 30, 29) || on_box(x, y, 7, 7, 27, 32) ||
         (in_box(x, y, 13, 8, 27, 26) && (y % 4 == 0) && x != 19);
});
constexpr auto edit_rule = Draw_Mono_Bits<40, 34>([](int x, int y) {
  return gear(x, y, 15, 16, 8) || on_stroke(x, y, 22, 28, 33, 9) || on_stroke(x, y, 25, 30, 36, 11) ||
         on_stroke(x, y, 22, 28, 25, 30) || on_stroke(x, y, 33, 9, 36, 11);
});

template <int PW, int PH>
constexpr Mono_Picture picture_of(const Mono_Bits<PW, PH>& b) {
  return {PW, PH, Mono_Bits<PW, PH>::bytes_per_row, b.bits.data()};
}

const Mono_Picture symbols[] = {
    picture_of(new_nchw), picture_of(new_extr), picture_of(new_lkom),   picture_of(generate),
    picture_of(remarks),  picture_of(waste_bin), picture_of(settings),  picture_of(check),
    picture_of(cross),    picture_of(help),      picture_of(ok),        picture_of(empty),
    picture_of(arrow_down), picture_of(arrow_up), picture_of(duplicate), picture_of(overview),
    picture_of(make_table), picture_of(mode_none), picture_of(mode_psi_gamma), picture_of(mode_factor_psi),
    picture_of(mode_factor_gamma), picture_of(list_lkoms), picture_of(edit_rule)};

}  // namespace

const Mono_Picture* Get_Nchw_Button_Symbol(int code) {
  switch (code) {
    case NCHW_CODE_NEW_NCHW: return &symbols[0];
    case NCHW_CODE_NEW_EXTR: return &symbols[1];
    case NCHW_CODE_NEW_LKOM: return &symbols[2];
    case NCHW_CODE_GENERATE: return &symbols[3];
    case NCHW_CODE_REMARKS: return &symbols[4];
    case NCHW_CODE_DELETE: return &symbols[5];
    case NCHW_CODE_SETTINGS: return &symbols[6];
    case NCHW_CODE_CHECK: return &symbols[7];
    case NCHW_CODE_CANCEL: return &symbols[8];
    case NCHW_CODE_HELP: return &symbols[9];
    case NCHW_CODE_OK: return &symbols[10];
    case 33: return &symbols[12];
    case 34: return &symbols[13];
    case 35: return &symbols[14];
    case 36: return &symbols[15];
    case 38: return &symbols[16];
    case 37: return &symbols[17];
    case 39: return &symbols[18];
    case 40: return &symbols[19];
    case 41: return &symbols[20];
    case 45: return &symbols[21];
    case 46: return &symbols[22];
    default: return &symbols[11];
  }
}
