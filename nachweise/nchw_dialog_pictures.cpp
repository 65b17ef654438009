// One-colour pictures of the verification editor's dialogs, drawn once into
// bit rows (the most significant bit of a byte is the leftmost pixel).
#include "nachweise/nchw_dialog_pictures.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

struct Canvas {
  int w, h, bpr;
  std::vector<unsigned char> bits;
  Mono_Picture picture{};
  Mask_Bitmap mask{};
  Canvas(int width, int height)
      : w(width), h(height), bpr((width + 7) / 8), bits(static_cast<std::size_t>(bpr) * height) {}
  void set(int x, int y) {
    if (x >= 0 && x < w && y >= 0 && y < h)
      bits[static_cast<std::size_t>(y) * bpr + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
  void line(int x1, int y1, int x2, int y2, int t = 1) {
    int n = std::abs(x2 - x1) > std::abs(y2 - y1) ? std::abs(x2 - x1) : std::abs(y2 - y1);
    for (int i = 0; i <= n; ++i) {
      int x = x1 + (n ? (x2 - x1) * i / n : 0), y = y1 + (n ? (y2 - y1) * i / n : 0);
      for (int a = 0; a < t; ++a)
        for (int b = 0; b < t; ++b) set(x + a, y + b);
    }
  }
  void box(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x1, y2, x2, y2);
    line(x1, y1, x1, y2);
    line(x2, y1, x2, y2);
  }
  void fill(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) line(x1, y, x2, y);
  }
  // Rows of '#' (set) and anything else (not set) from (x, y).
  void art(int x, int y, std::initializer_list<const char*> rows) {
    int r = 0;
    for (const char* row : rows) {
      for (int c = 0; row[c]; ++c)
        if (row[c] == '#') set(x + c, y + r);
      ++r;
    }
  }
  const Mono_Picture* as_picture() {
    picture = {w, h, bpr, bits.data()};
    return &picture;
  }
  const Mask_Bitmap* as_mask() {
    mask = {w, h, bpr, bits.data()};
    return &mask;
  }
};

// A circular arrow: reset to standard.
Canvas& Reset_Canvas() {
  static Canvas c(32, 25);
  static bool done = false;
  if (!done) {
    done = true;
    c.art(9, 4, {"....######....", "..##......##..", ".#..........#.", "#............#",
                 "#.............", "#.............", "#.............", "#............#",
                 "#............#", ".#..........#.", "..##......##..", "....######...."});
    c.art(19, 4, {"...##", "..###", ".####", "#####", "#####"});
    c.fill(13, 19, 18, 20);
  }
  return c;
}

Canvas& Break_Canvas() {
  static Canvas c(40, 25);
  static bool done = false;
  if (!done) {
    done = true;
    c.line(13, 5, 25, 17, 2);
    c.line(25, 5, 13, 17, 2);
  }
  return c;
}

Canvas& Help_Canvas() {
  static Canvas c(40, 25);
  static bool done = false;
  if (!done) {
    done = true;
    c.art(14, 3, {"..######..", ".##....##.", "##......##", "........##", ".......##.", "......##..",
                  ".....##...", "....##....", "....##....", "....##....", "..........",
                  "....##....", "....##...."});
  }
  return c;
}

// A small table and an arrow pointing into it: make the table.
Canvas& Generate_Canvas() {
  static Canvas c(64, 25);
  static bool done = false;
  if (!done) {
    done = true;
    c.line(6, 12, 24, 12, 2);
    c.art(22, 7, {"#....", "##...", "###..", "####.", "#####", "#####", "####.", "###..", "##...",
                  "#...."});
    c.box(32, 3, 57, 21);
    c.line(32, 8, 57, 8);
    c.line(32, 13, 57, 13);
    c.line(32, 17, 57, 17);
    c.line(41, 3, 41, 21);
    c.line(49, 3, 49, 21);
    c.fill(33, 4, 56, 7);
  }
  return c;
}

Canvas& Circle_Canvas() {
  static Canvas c(9, 9);
  static bool done = false;
  if (!done) {
    done = true;
    c.art(0, 0, {"..#####..", ".#######.", "#########", "#########", "#########", "#########",
                 "#########", ".#######.", "..#####.."});
  }
  return c;
}

Canvas& Group_Box_Canvas(bool plus) {
  static Canvas minus_box(10, 10), plus_box(10, 10);
  static bool done = false;
  if (!done) {
    done = true;
    for (Canvas* c : {&minus_box, &plus_box}) {
      c->box(0, 0, 8, 8);
      c->line(2, 4, 6, 4);
    }
    plus_box.line(4, 2, 4, 6);
  }
  return plus ? plus_box : minus_box;
}

Canvas& Triangle_Canvas() {
  static Canvas c(29, 11);
  static bool done = false;
  if (!done) {
    done = true;
    for (int row = 0; row < 8; ++row) c.line(7 + row, 2 + row, 21 - row, 2 + row);
  }
  return c;
}

// A magnifying glass over table lines.
Canvas& Overview_Canvas() {
  static Canvas c(40, 32);
  static bool done = false;
  if (!done) {
    done = true;
    c.box(3, 3, 27, 27);
    for (int y = 9; y <= 24; y += 5) c.line(3, y, 27, y);
    c.line(12, 3, 12, 27);
    c.art(18, 12, {"....####....", "..##....##..", ".#........#.", "#..........#", "#..........#",
                   "#..........#", "#..........#", ".#........#.", "..##....##..", "....######..",
                   "..........###", "...........###", "............###"});
  }
  return c;
}

// ---- the generation dialog's entries: a fill layer and an outline layer
struct Item_Image {
  Canvas outline{16, 14};
  Canvas fill{16, 14};
  const Mono_Picture* layers[2] = {nullptr, nullptr};
  int colours[2] = {-1, -1};
  Tree_Image image{2, colours, 0, layers};
  bool built = false;
};

const Tree_Image* Resolve(Item_Image& i, int red, int green, int blue) {
  // The fill first, the outline over it.
  i.layers[0] = i.fill.as_picture();
  i.layers[1] = i.outline.as_picture();
  Keep_View_Area_Colour(&i.colours[0], red, green, blue, Nearest_Color_Index);
  Keep_View_Area_Colour(&i.colours[1], 0, 0, 0, Nearest_Color_Index);
  return &i.image;
}

}  // namespace

const Mono_Picture* Udef_Reset_Picture(void) { return Reset_Canvas().as_picture(); }
const Mono_Picture* Udef_Break_Picture(void) { return Break_Canvas().as_picture(); }
const Mono_Picture* Udef_Help_Picture(void) { return Help_Canvas().as_picture(); }
const Mono_Picture* Udef_Generate_Picture(void) { return Generate_Canvas().as_picture(); }
const Mask_Bitmap* Type_Tree_Circle(void) { return Circle_Canvas().as_mask(); }
const Mask_Bitmap* Type_Tree_Minus(void) { return Group_Box_Canvas(false).as_mask(); }
const Mask_Bitmap* Type_Tree_Plus(void) { return Group_Box_Canvas(true).as_mask(); }
const Mono_Picture* Copy_Name_Triangle(void) { return Triangle_Canvas().as_picture(); }
const Mono_Picture* Overview_Button_Picture(void) { return Overview_Canvas().as_picture(); }

// A load case: a sheet with lines, drawn in blue.
const Tree_Image* Gen_Load_Case_Image(void) {
  static Item_Image i;
  if (!i.built) {
    i.built = true;
    i.outline.box(2, 0, 12, 13);
    i.fill.fill(3, 1, 11, 12);
    for (int y = 3; y <= 10; y += 3) i.outline.line(4, y, 10, y);
  }
  return Resolve(i, 200, 220, 255);
}

// An imperfection: a bowed bar, drawn in red.
const Tree_Image* Gen_Imperfection_Image(void) {
  static Item_Image i;
  if (!i.built) {
    i.built = true;
    i.outline.art(3, 0, {"##.......", ".##......", "..##.....", "...##....", "...##....", "....##...",
                         "....##...", "....##...", "....##...", "...##....", "...##....", "..##.....",
                         ".##......", "##......."});
    i.fill.art(11, 4, {"###", "###", "###", "###", "###", "###"});
  }
  return Resolve(i, 230, 60, 60);
}

// A grouping: three stacked sheets, drawn in olive.
const Tree_Image* Gen_Grouping_Image(void) {
  static Item_Image i;
  if (!i.built) {
    i.built = true;
    for (int k = 0; k < 3; ++k) {
      i.outline.box(1 + 3 * k, 1 + 3 * k, 8 + 3 * k, 7 + 3 * k);
      i.fill.fill(2 + 3 * k, 2 + 3 * k, 7 + 3 * k, 6 + 3 * k);
    }
  }
  return Resolve(i, 190, 190, 80);
}
