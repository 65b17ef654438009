// The ten pictures of the action tree: 22 by 19 pixels in layers, one
// colour per layer from the picture's colour table. Each picture is a
// function that names the layer of every pixel (-1: none); the layer masks
// are made from it on first use.
#include <cstring>

#include "actions/einw_tree.h"
#include "platform/kav_win.h"

namespace {

constexpr int W = EINW_PICTURE_WIDTH, H = EINW_PICTURE_HEIGHT;
constexpr int BYTES_PER_ROW = (W + 7) / 8;
constexpr int MAX_LAYERS = 11;
constexpr int TRANSPARENT = -1;

struct Rgb {
  int r, g, b;
};
constexpr Rgb NONE = {-1, -1, -1};
constexpr Rgb BLACK = {0, 0, 0}, WHITE = {255, 255, 255}, BLUE = {0, 0, 255},
              DARK = {128, 128, 64}, MID = {192, 160, 64}, LIGHT = {224, 192, 64},
              GREY = {176, 176, 176};

struct Picture_Colours {
  int count;
  Rgb rgb[MAX_LAYERS];
};

const Picture_Colours picture_colours[EINW_PICTURE_COUNT] = {
    {8, {BLACK, WHITE, BLUE, DARK, MID, LIGHT, GREY, NONE}},
    {5, {BLACK, WHITE, BLUE, GREY, NONE}},
    {4, {BLACK, WHITE, GREY, NONE}},
    {6, {BLACK, WHITE, DARK, MID, LIGHT, NONE}},
    {6, {BLACK, WHITE, BLUE, NONE, GREY, {255, 0, 0}}},
    {7, {BLACK, WHITE, BLUE, DARK, MID, LIGHT, NONE}},
    {8, {BLACK, WHITE, DARK, MID, LIGHT, {255, 251, 240}, {128, 128, 128}, NONE}},
    {7, {BLACK, WHITE, DARK, MID, LIGHT, GREY, NONE}},
    {8, {BLACK, WHITE, {255, 255, 0}, DARK, MID, LIGHT, GREY, NONE}},
    {11,
     {BLACK, WHITE, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208}, {240, 240, 240},
      GREY, {224, 224, 224}, {235, 245, 225}, NONE}},
};

bool in_box(int x, int y, int x1, int y1, int x2, int y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}
bool on_box(int x, int y, int x1, int y1, int x2, int y2) {
  return in_box(x, y, x1, y1, x2, y2) && !in_box(x, y, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}
int abs_of(int v) { return v < 0 ? -v : v; }
// A stroke about two pixels wide from (x1, y1) to (x2, y2).
bool on_stroke(int x, int y, int x1, int y1, int x2, int y2) {
  long dx = x2 - x1, dy = y2 - y1;
  long along = (x - x1) * dx + (y - y1) * dy, length2 = dx * dx + dy * dy;
  if (length2 == 0 || along < 0 || along > length2) return false;
  long cross = (x - x1) * dy - (y - y1) * dx;
  return cross * cross <= length2;
}
// A down arrow: shaft from top, head of half width w ending at bottom.
bool down_arrow(int x, int y, int cx, int top, int bottom, int w) {
  return (x == cx && y >= top && y < bottom - w) ||
         (y >= bottom - w && y <= bottom && abs_of(x - cx) <= bottom - y);
}

// Layers of the shared shapes (indices into the picture's table).
struct Folder_Layers {
  int outline, face, dark, mid, light;
};

// A closed folder from (1, 3) to (20, 17): a tab on the upper left.
int folder_pixel(int x, int y, Folder_Layers l) {
  if (on_box(x, y, 1, 5, 20, 17) || on_box(x, y, 1, 3, 8, 5)) return l.outline;
  if (in_box(x, y, 2, 4, 7, 4)) return l.light;
  if (in_box(x, y, 2, 6, 19, 6)) return l.light;
  if (in_box(x, y, 2, 16, 19, 16)) return l.dark;
  if (in_box(x, y, 2, 7, 19, 15)) return l.mid;
  return -1;
}

// A sheet of paper from (3, 1) to (15, 16) with a shadow to the right and
// below.
int sheet_pixel(int x, int y, int outline, int face, int shadow) {
  if (on_box(x, y, 3, 1, 15, 16)) return outline;
  if (in_box(x, y, 4, 2, 14, 15)) return face;
  if (shadow >= 0 && (in_box(x, y, 16, 3, 17, 18) || in_box(x, y, 5, 17, 17, 18))) return shadow;
  return -1;
}

int picture_pixel(int p, int x, int y) {
  switch (p) {
    case EINW_PICTURE_ACTION: {  // a blue load arrow onto a beam
      if (down_arrow(x, y, 10, 1, 11, 4) || down_arrow(x, y, 11, 1, 11, 4)) return 2;
      if (on_box(x, y, 1, 12, 19, 16)) return 0;
      if (in_box(x, y, 2, 13, 18, 13)) return 5;
      if (in_box(x, y, 2, 15, 18, 15)) return 3;
      if (in_box(x, y, 2, 14, 18, 14)) return 4;
      if (in_box(x, y, 3, 17, 20, 18)) return 6;
      return -1;
    }
    case EINW_PICTURE_LOAD_CASE: {  // a sheet with three load arrows
      int s = sheet_pixel(x, y, 0, 1, 3);
      if (s == 1 && (down_arrow(x, y, 6, 4, 10, 2) || down_arrow(x, y, 9, 4, 10, 2) ||
                     down_arrow(x, y, 12, 4, 10, 2) || in_box(x, y, 5, 12, 13, 13)))
        return 2;
      return s;
    }
    case EINW_PICTURE_IMPERFECTION: {  // a leaning frame on the ground
      bool post = (x == 5 + (17 - y) / 4 || x == 15 + (17 - y) / 4) && y >= 3 && y <= 17;
      if (post || (y == 3 && x >= 8 && x <= 19) || (y == 4 && x >= 8 && x <= 19)) return 0;
      if (y == 18 && x >= 1 && x <= 20) return 2;
      if (y > 4 && y < 18 && x > 5 + (17 - y) / 4 && x < 15 + (17 - y) / 4) return 1;
      return -1;
    }
    case EINW_PICTURE_ROOT: {  // three stacked blocks: the whole load
      for (int k = 0; k < 3; ++k) {
        int x1 = 2 + 2 * k, x2 = 19 - 2 * k, y2 = 17 - 5 * k, y1 = y2 - 4;
        if (on_box(x, y, x1, y1, x2, y2)) return 0;
        if (in_box(x, y, x1 + 1, y1 + 1, x2 - 1, y1 + 1)) return 4;
        if (in_box(x, y, x1 + 1, y2 - 1, x2 - 1, y2 - 1)) return 2;
        if (in_box(x, y, x1 + 1, y1 + 2, x2 - 1, y2 - 2)) return 3;
      }
      return -1;
    }
    case EINW_PICTURE_UNASSIGNED_LOAD_CASE: {  // a sheet crossed out in red
      bool cross = in_box(x, y, 5, 4, 17, 16) &&
                   (abs_of((x - 5) - (y - 4)) <= 1 || abs_of((x - 5) - (16 - y)) <= 1);
      if (cross) return 5;
      int s = sheet_pixel(x, y, 0, 1, 4);
      if (s == 1 && (down_arrow(x, y, 9, 4, 10, 2) || in_box(x, y, 5, 12, 13, 13))) return 2;
      return s;
    }
    case EINW_PICTURE_FOLDER: {  // a folder with a blue sheet in it
      if (in_box(x, y, 11, 1, 17, 6) && !(y == 6)) return on_box(x, y, 11, 1, 17, 7) ? 0 : 1;
      if (in_box(x, y, 12, 3, 16, 3)) return 2;
      return folder_pixel(x, y, {0, 1, 3, 4, 5});
    }
    case EINW_PICTURE_UNUSED: {  // an open folder
      if (on_box(x, y, 1, 3, 8, 5) || on_box(x, y, 1, 5, 17, 17)) return 0;
      if (y >= 9 && y <= 17 && x >= 3 + (17 - y) / 3 && x <= 20 - (17 - y) / 3) return y == 9 ? 4 : 3;
      if (in_box(x, y, 2, 6, 16, 8)) return 5;
      if (in_box(x, y, 2, 18, 20, 18)) return 6;
      return -1;
    }
    case EINW_PICTURE_IMPERFECTION_NODE: {  // a folder with a leaning frame
      if (in_box(x, y, 6, 8, 16, 14) &&
          ((x == 7 + (14 - y) / 3 || x == 14 + (14 - y) / 3) || y == 8))
        return 5;
      return folder_pixel(x, y, {0, 1, 2, 3, 4});
    }
    case EINW_PICTURE_UNASSIGNED_NODE: {  // a folder with a yellow warning sign
      int dx = abs_of(x - 14);
      if (y >= 7 && y <= 16 && dx <= (y - 7) / 2 + 1) {
        if (y == 16 || dx == (y - 7) / 2 + 1) return 0;
        if (dx == 0 && (y <= 12 || y == 14)) return 0;
        return 2;
      }
      if (in_box(x, y, 2, 18, 20, 18)) return 6;
      return folder_pixel(x, y, {0, 1, 3, 4, 5});
    }
    case EINW_PICTURE_MARKED_LOAD_CASE: {  // a sheet with a green tick
      bool tick = on_stroke(x, y, 5, 9, 8, 12) || on_stroke(x, y, 8, 12, 13, 4);
      if (tick && in_box(x, y, 4, 2, 14, 15)) return 2;
      if (on_box(x, y, 3, 1, 15, 16)) return 0;
      if (in_box(x, y, 4, 2, 14, 2)) return 6;
      if (in_box(x, y, 4, 3, 14, 15)) return (y % 4 == 1 && x > 5 && x < 12) ? 3 : 9;
      if (in_box(x, y, 16, 3, 16, 17) || in_box(x, y, 5, 17, 16, 17)) return 7;
      if (in_box(x, y, 17, 4, 17, 18) || in_box(x, y, 6, 18, 17, 18)) return 8;
      return -1;
    }
    default: return -1;
  }
}

struct Picture {
  unsigned char bits[MAX_LAYERS][BYTES_PER_ROW * H];
  Mono_Picture masks[MAX_LAYERS];
  const Mono_Picture* layers[MAX_LAYERS];
  int colours[MAX_LAYERS];
  Tree_Image image;
  bool colours_filled;
};

Picture pictures[EINW_PICTURE_COUNT];
bool masks_made = false;

void make_masks() {
  if (masks_made) return;
  masks_made = true;
  for (int p = 0; p < EINW_PICTURE_COUNT; ++p) {
    Picture& pic = pictures[p];
    std::memset(pic.bits, 0, sizeof pic.bits);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        int layer = picture_pixel(p, x, y);
        if (layer >= 0 && layer < picture_colours[p].count)
          pic.bits[layer][y * BYTES_PER_ROW + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
      }
    for (int l = 0; l < picture_colours[p].count; ++l) {
      pic.masks[l] = {W, H, BYTES_PER_ROW, pic.bits[l]};
      pic.layers[l] = &pic.masks[l];
      pic.colours[l] = TRANSPARENT;
    }
    pic.image = {picture_colours[p].count, pic.colours, 0, pic.layers};
  }
}

}  // namespace

void Prepare_Tree_Image_Colours(int picture) {
  if (picture < 0 || picture >= EINW_PICTURE_COUNT) return;
  make_masks();
  Picture& pic = pictures[picture];
  for (int l = 0; l < picture_colours[picture].count; ++l) {
    const Rgb& c = picture_colours[picture].rgb[l];
    pic.colours[l] = c.r < 0 ? TRANSPARENT : Nearest_Color_Index(c.r, c.g, c.b);
  }
  pic.colours_filled = true;
}

int Get_Tree_Image_Colours(int picture) {
  if (picture < 0 || picture >= EINW_PICTURE_COUNT) return 0;
  if (!pictures[picture].colours_filled) Prepare_Tree_Image_Colours(picture);
  return 1;
}

const Tree_Image* Get_Einw_Tree_Image(int picture) {
  if (!Get_Tree_Image_Colours(picture)) return nullptr;
  return &pictures[picture].image;
}
