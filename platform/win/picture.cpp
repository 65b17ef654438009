// Pictures: BMP files with one transparent colour, monochrome pictures and
// the library's own symbols (OK, break, help, more, remove, box layouts).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "platform/kav_env.h"
#include "platform/win/win_internal.h"

namespace kw {
namespace {

std::map<std::string, Picture> picture_cache;
std::map<std::string, bool> missing_cache;
const long max_file_size = 64L * 1024 * 1024;

uint32_t read_le(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

bool decode_bmp(const std::vector<unsigned char>& f, Picture& out) {
  if (f.size() < 26 || f[0] != 'B' || f[1] != 'M') return false;
  uint32_t offset = read_le(&f[10], 4);
  uint32_t header = read_le(&f[14], 4);
  long width, height;
  int bpp, compression = 0;
  std::size_t palette_at = 14 + header;
  int palette_entry = 4;
  if (header == 12) {
    width = static_cast<int16_t>(read_le(&f[18], 2));
    height = static_cast<int16_t>(read_le(&f[20], 2));
    bpp = static_cast<int>(read_le(&f[24], 2));
    palette_entry = 3;
  } else if (header >= 40 && f.size() >= 54) {
    width = static_cast<int32_t>(read_le(&f[18], 4));
    height = static_cast<int32_t>(read_le(&f[22], 4));
    bpp = static_cast<int>(read_le(&f[28], 2));
    compression = static_cast<int>(read_le(&f[30], 4));
  } else {
    return false;
  }
  bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  if (compression != 0 && !(compression == 3 && bpp == 32)) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  std::vector<uint32_t> palette;
  if (bpp <= 8) {
    uint32_t used = header >= 40 ? read_le(&f[46], 4) : 0;
    std::size_t count = used ? used : (1u << bpp);
    count = std::min<std::size_t>(count, 256);
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t at = palette_at + i * palette_entry;
      if (at + 3 > f.size()) return false;
      palette.push_back(static_cast<uint32_t>(f[at + 2]) << 16 | f[at + 1] << 8 | f[at]);
    }
  }
  std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
  if (offset + stride * height > f.size()) return false;
  out.w = static_cast<int>(width);
  out.h = static_cast<int>(height);
  out.px.assign(static_cast<std::size_t>(width) * height, 0);
  for (long y = 0; y < height; ++y) {
    const unsigned char* row = &f[offset + stride * (top_down ? y : height - 1 - y)];
    for (long x = 0; x < width; ++x) {
      uint32_t c = 0;
      if (bpp == 24 || bpp == 32) {
        const unsigned char* p = row + x * (bpp / 8);
        c = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
      } else {
        int bit = static_cast<int>(x * bpp);
        int index = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
        c = static_cast<std::size_t>(index) < palette.size() ? palette[index] : 0;
      }
      out.px[static_cast<std::size_t>(y) * width + x] = c;
    }
  }
  return true;
}

bool read_file(const std::string& path, std::vector<unsigned char>& data) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  data.clear();
  unsigned char block[65536];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) {
    data.insert(data.end(), block, block + n);
    if (static_cast<long>(data.size()) > max_file_size) break;
  }
  std::fclose(f);
  return static_cast<long>(data.size()) <= max_file_size;
}

bool exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The folders in which pictures are looked for after the name itself.
std::string find_picture(const char* name) {
  char mapped[4096];
  if (!Map_Platform_Path(name, mapped, sizeof mapped)) return "";
  if (exists(mapped)) return mapped;
  if (mapped[0] == '/') return "";
  std::vector<std::string> folders;
  if (const char* list = std::getenv("KAV_BITMAP_PATH")) {
    std::string s = list;
    std::size_t start = 0;
    while (start <= s.size()) {
      std::size_t colon = s.find(':', start);
      std::string part = s.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
      if (!part.empty()) folders.push_back(part);
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  if (const char* p = CurOb_Privat_Datapath()) folders.push_back(p);
  if (const char* p = std::getenv("DATA")) folders.push_back(p);
  for (const std::string& folder : folders) {
    std::string candidate = folder + "/" + name;
    if (Map_Platform_Path(candidate.c_str(), mapped, sizeof mapped) && exists(mapped)) return mapped;
  }
  return "";
}

// Destination placement: an axis whose second coordinate lies before the
// first is not cut.
Rect dest_clip(int x1, int y1, int x2, int y2) {
  Rect r = screen_rect();
  if (x2 >= x1) {
    r.x1 = std::max(r.x1, x1);
    r.x2 = std::min(r.x2, x2);
  }
  if (y2 >= y1) {
    r.y1 = std::max(r.y1, y1);
    r.y2 = std::min(r.y2, y2);
  }
  return clip(r, scr.view);
}

void blit(const Picture* p, int sx1, int sy1, int sx2, int sy2, int x, int y, Rect cut,
          bool transparent, uint32_t key) {
  if (sx2 < 0 || sx2 >= p->w) sx2 = p->w - 1;
  if (sy2 < 0 || sy2 >= p->h) sy2 = p->h - 1;
  sx1 = std::max(0, sx1);
  sy1 = std::max(0, sy1);
  Rect drawn{x, y, x + sx2 - sx1, y + sy2 - sy1};
  drawn = clip(drawn, cut);
  if (is_empty(drawn)) return;
  for (int dy = drawn.y1; dy <= drawn.y2; ++dy) {
    std::size_t src = static_cast<std::size_t>(sy1 + dy - y) * p->w;
    uint32_t* dst = &scr.px[static_cast<std::size_t>(dy) * scr.width];
    for (int dx = drawn.x1; dx <= drawn.x2; ++dx) {
      uint32_t c = p->px[src + static_cast<std::size_t>(sx1 + dx - x)];
      if (transparent && c == key) continue;
      if (scr.op == 3)
        dst[dx] ^= c;
      else
        dst[dx] = c;
    }
  }
  if (!transparent) cover_texts(drawn);
  changed();
}

}  // namespace

const Picture* load_picture(const char* name) {
  if (!name || !*name) return nullptr;
  std::string key = name;
  auto it = picture_cache.find(key);
  if (it != picture_cache.end()) return &it->second;
  if (missing_cache.count(key)) return nullptr;
  std::string path = find_picture(name);
  std::vector<unsigned char> data;
  Picture p;
  if (path.empty() || !read_file(path, data) || !decode_bmp(data, p)) {
    missing_cache[key] = true;
    return nullptr;
  }
  return &(picture_cache[key] = std::move(p));
}

void forget_pictures() {
  picture_cache.clear();
  missing_cache.clear();
}

void draw_mono(const Mono_Picture* p, int x, int y, uint32_t c) {
  draw_library_symbols();
  if (!p || !p->bits || p->bytes_per_row <= 0) return;
  for (int row = 0; row < p->height; ++row)
    for (int col = 0; col < p->width && col / 8 < p->bytes_per_row; ++col)
      if (p->bits[static_cast<std::size_t>(row) * p->bytes_per_row + col / 8] & (0x80 >> (col % 8)))
        set_pixel(x + col, y + row, c);
  changed();
}

void draw_mono_grey(const Mono_Picture* p, int x, int y, uint32_t c) {
  draw_library_symbols();
  if (!p || !p->bits || p->bytes_per_row <= 0) return;
  for (int row = 0; row < p->height; ++row)
    for (int col = 0; col < p->width && col / 8 < p->bytes_per_row; ++col)
      if ((row + col) % 2 == 0 &&
          p->bits[static_cast<std::size_t>(row) * p->bytes_per_row + col / 8] & (0x80 >> (col % 8)))
        set_pixel(x + col, y + row, c);
  changed();
}

// ---- the library's own symbols: fixed places whose bits are drawn at the
// first use, so that a run that shows nothing (the refresh) never draws them
namespace {
unsigned char ok_bits[4 * 16], break_bits[4 * 16], help_bits[4 * 16], more_bits[4 * 16],
    remove_bits[4 * 16], check_bits[4 * 13], radio_bits[4 * 13];
const Mono_Picture ok_picture = {32, 16, 4, ok_bits}, break_picture = {32, 16, 4, break_bits},
                   help_picture = {32, 16, 4, help_bits}, more_picture = {32, 16, 4, more_bits},
                   remove_picture = {32, 16, 4, remove_bits},
                   check_picture = {26, 13, 4, check_bits},
                   radio_picture = {26, 13, 4, radio_bits};

struct Canvas {
  const Mono_Picture& picture;
  unsigned char* bits;
  void set(int x, int y) {
    if (x >= 0 && x < picture.width && y >= 0 && y < picture.height)
      bits[static_cast<std::size_t>(y) * picture.bytes_per_row + x / 8] |=
          static_cast<unsigned char>(0x80 >> (x % 8));
  }
  void thick_line(int x1, int y1, int x2, int y2, int t) {
    int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; ++i) {
      int x = x1 + (n ? (x2 - x1) * i / n : 0), y = y1 + (n ? (y2 - y1) * i / n : 0);
      for (int a = 0; a < t; ++a)
        for (int b = 0; b < t; ++b) set(x + a, y + b);
    }
  }
  void box(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; ++x) {
      set(x, y1);
      set(x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
      set(x1, y);
      set(x2, y);
    }
  }
  void print(int x, int base, const char* s, int scale) {
    for (int i = 0; s[i]; ++i) {
      const unsigned char* g = glyph(static_cast<unsigned char>(s[i]));
      for (int row = 0; row < 13; ++row)
        for (int col = 0; col < 8; ++col)
          if (g[row] & (0x80 >> col))
            for (int a = 0; a < scale; ++a)
              for (int b = 0; b < scale; ++b)
                set(x + (8 * i + col) * scale + a, base + (row - 10) * scale + b);
    }
  }
};

void make_ok() {
  Canvas c{ok_picture, ok_bits};
  c.thick_line(3, 8, 7, 12, 2);
  c.thick_line(7, 12, 14, 3, 2);
  c.print(17, 12, "OK", 1);
}
void make_break() {
  Canvas c{break_picture, break_bits};
  c.thick_line(10, 2, 21, 13, 2);
  c.thick_line(21, 2, 10, 13, 2);
}
void make_help() {
  Canvas c{help_picture, help_bits};
  c.print(11, 14, "?", 2);
}
void make_more() {
  Canvas c{more_picture, more_bits};
  for (int i = 0; i < 3; ++i) c.thick_line(7 + 7 * i, 10, 7 + 7 * i, 10, 3);
}
void make_remove() {
  Canvas c{remove_picture, remove_bits};
  c.box(11, 4, 20, 14);
  c.thick_line(9, 2, 22, 2, 1);
  c.thick_line(14, 0, 17, 0, 1);
  for (int x = 13; x <= 18; x += 2) c.thick_line(x, 6, x, 12, 1);
}
// Left half not set, right half set.
void make_check() {
  Canvas c{check_picture, check_bits};
  for (int h = 0; h < 2; ++h) {
    int o = 13 * h;
    c.box(o, 0, o + 12, 12);
    c.box(o + 1, 1, o + 11, 11);
    if (h) {
      c.thick_line(o + 3, 6, o + 5, 9, 1);
      c.thick_line(o + 4, 6, o + 6, 9, 1);
      c.thick_line(o + 5, 9, o + 9, 3, 1);
      c.thick_line(o + 6, 9, o + 10, 3, 1);
    }
  }
}
void make_radio() {
  Canvas c{radio_picture, radio_bits};
  static const char* ring[13] = {"....###....", "..##...##..", ".#.......#.", ".#.......#.",
                                 "#.........#", "#.........#", "#.........#", "#.........#",
                                 "#.........#", ".#.......#.", ".#.......#.", "..##...##..",
                                 "....###...."};
  for (int h = 0; h < 2; ++h)
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 11; ++x) {
        if (ring[y][x] == '#') c.set(13 * h + x + 1, y);
        if (h && (x - 5) * (x - 5) + (y - 6) * (y - 6) <= 6) c.set(13 * h + x + 1, y);
      }
}
}  // namespace

void draw_library_symbols() {
  static bool drawn = false;
  if (drawn) return;
  drawn = true;
  make_ok();
  make_break();
  make_help();
  make_more();
  make_remove();
  make_check();
  make_radio();
}

}  // namespace kw

using namespace kw;

const Mono_Picture* SYMBOLIC_OK_RASTER = &ok_picture;
const Mono_Picture* SYMBOLIC_BREAK_RASTER = &break_picture;
const Mono_Picture* SYMBOLIC_HELP_RASTER = &help_picture;
const Mono_Picture* SYMBOLIC_MORE_RASTER = &more_picture;
const Mono_Picture* SYMBOLIC_REMOVE_RASTER = &remove_picture;
const Mono_Picture* CHBOX_BUTTON_LAYOUT = &check_picture;
const Mono_Picture* RADIO_BUTTON_LAYOUT = &radio_picture;

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int, int, int red, int green,
                                int blue) {
  Screen_Guard guard;
  ensure_screen();
  const Picture* p = load_picture(file);
  if (!p) return 1;
  bool transparent = red >= 0 && green >= 0 && blue >= 0;
  uint32_t key = static_cast<uint32_t>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
  blit(p, sx1, sy1, sx2, sy2, x1, y1, dest_clip(x1, y1, x2, y2), transparent, key);
  return 0;
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag,
                         int red, int green, int blue) {
  Screen_Guard guard;
  ensure_screen();
  const Picture* p = load_picture(file);
  if (!p) return 1;
  if (mode == 210 && x2 > x1 && y2 > y1) {
    // Scaled into the rectangle, keeping its proportions, centred.
    double k = std::min(static_cast<double>(x2 - x1 + 1) / p->w,
                        static_cast<double>(y2 - y1 + 1) / p->h);
    int w = std::max(1, static_cast<int>(p->w * k)), h = std::max(1, static_cast<int>(p->h * k));
    int ox = x1 + (x2 - x1 + 1 - w) / 2, oy = y1 + (y2 - y1 + 1 - h) / 2;
    bool transparent = red >= 0 && green >= 0 && blue >= 0;
    uint32_t key = static_cast<uint32_t>((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t c = p->px[static_cast<std::size_t>(y * p->h / h) * p->w + x * p->w / w];
        if (!transparent || c != key) set_pixel(ox + x, oy + y, c);
      }
    if (!transparent) cover_texts({ox, oy, ox + w - 1, oy + h - 1});
    changed();
    return 0;
  }
  return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, mode, flag, red, green,
                                     blue);
}

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  return pxDrawPartialTransparentDIB(file, 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, -1, -1, -1);
}

int Get_Picture_Size(const char* file, int* width, int* height) {
  Screen_Guard guard;
  const Picture* p = load_picture(file);
  if (!p) return 1;
  if (width) *width = p->w;
  if (height) *height = p->h;
  return 0;
}

int Draw_RPC_File(const char* file, int x, int y) {
  Screen_Guard guard;
  ensure_screen();
  Rect r{x, y, x + 159, y + 99};
  fill(r, rgb(1));
  frame_rect(r, rgb(0));
  std::string label = std::string("[") + (file ? file : "") + "]";
  text(x + 6, y + 52, label.c_str(), std::min<int>(static_cast<int>(label.size()), 19), rgb(0), 0);
  return 0;
}
