// The framebuffer: palette, drawing state, the px calls, the record of the
// texts on the screen, saved rectangles and the PNG writer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/win/win_internal.h"

// Keeps the screen as an array of 0xRRGGBB pixels, draws into it and hands it to the backend. The
// outer calls take a Screen_Guard, turn a palette index into a colour with rgb, and pass it to the
// helpers in kw, which draw inside scr.view. The helpers mark the screen dirty, and show later
// presents the buffer and clears that mark. Beside the pixels runs a list of the texts drawn;
// opaque fills remove records from it, and snapshots carry pixels and records together.
// ensure_screen must have run before pixels are touched, since it sizes the buffer.
int NPIXEL_X = 1024, NPIXEL_Y = 768;
// These are palette indices, not colours. Several repeat what GetKAVColor returns, such as
// MENUE_CI with -1 (13) and MENUE_SUN_CI with -2 (15), so a change in one place needs the same
// change in the other.
int BLACK_CI = 0, WHITE_CI = 1, DGREY_CI = 2, MGREY_CI = 2, LGREY_CI = 9, EDIT_BG_CI = 9,
    GREEN_CI = 4, BLUE_CI = 7, RED_CI = 10, YELLOW_CI = 12, BUTTON_CI = 14, MENUE_CI = 13,
    MENUE_SHAD_CI = 11, MENUE_SUN_CI = 15, MENUE_LIN_CI = 6;

namespace kw {

Screen scr;
// Records are appended at the back, so the newest is last; record_text searches from that end and
// drops from the front when the list is full.
std::vector<TextRecord> texts;
// Copied into a text record when it is created or taken over by another sheet or control.
int text_owner = 0;

namespace {
// The first 16 entries as the display settings of the environment leave
// them, so that a program that never sets its palette looks the same.
const uint32_t base_palette[16] = {
    0x000000, 0xFFFFFF, 0x818181, 0x810000, 0x008B00, 0x818100, 0x2E2418, 0x000081,
    0xF0AF00, 0xC2C2C2, 0xFF0000, 0x614C34, 0xFFFF00, 0x94744F, 0xB18B5F, 0xE5AF71};
const std::size_t max_palette = 4096;
const std::size_t max_texts = 20000;

struct SavedRect {
  Snapshot shot;
};
// Works as a stack that is searched from the top, so saves of different rectangles may be restored
// in another order than they were made.
std::vector<SavedRect> saved_rects;

// Components outside 0 to 255 are clamped first, since a larger value would spill into the
// neighbouring component: 300, 0, 0 gives 0xFF0000.
uint32_t pack(int r, int g, int b) {
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  return static_cast<uint32_t>(r << 16 | g << 8 | b);
}
}  // namespace

// Accepts any two opposite corners: 30, 5, 10, 20 becomes {10, 5, 30, 20}. Both corners belong to
// the rectangle, so its width is x2 - x1 + 1.
Rect make_rect(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Rectangles that do not overlap give a result with x1 > x2 or y1 > y2, so callers test is_empty
// before they index pixels with it.
Rect clip(const Rect& a, const Rect& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

Rect screen_rect() { return {0, 0, scr.width - 1, scr.height - 1}; }

// Does nothing once palette and buffer exist. If width times height no longer fits the buffer, the
// picture starts again in black and the view goes back to the full screen.
void ensure_screen() {
  if (scr.palette.empty()) scr.palette.assign(base_palette, base_palette + 16);
  if (scr.px.size() != static_cast<std::size_t>(scr.width) * scr.height) {
    scr.px.assign(static_cast<std::size_t>(scr.width) * scr.height, 0);
    scr.view = screen_rect();
  }
}

// Text records and saved rectangles hold coordinates and pixels of the old screen, so they are
// dropped with it. NPIXEL_X and NPIXEL_Y are kept equal to the new size.
void reset_screen(int width, int height) {
  scr = Screen();
  scr.width = width;
  scr.height = height;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  scr.palette.assign(base_palette, base_palette + 16);
  scr.px.assign(static_cast<std::size_t>(width) * height, 0);
  scr.view = screen_rect();
  texts.clear();
  saved_rects.clear();
}

// A negative colour is first mapped to a palette index by GetKAVColor, so -1 reads entry 13. An
// index beyond the palette gives black.
uint32_t rgb(int colour) {
  ensure_screen();
  if (colour < 0) colour = GetKAVColor(colour);
  if (colour < 0 || static_cast<std::size_t>(colour) >= scr.palette.size()) return 0;
  return scr.palette[static_cast<std::size_t>(colour)];
}

void changed() { scr.dirty = true; }

namespace {
// Static initialisation runs on the program's main thread: the one that
// opens graphics and owns the window.
const std::thread::id main_thread = std::this_thread::get_id();
}  // namespace

// The mutex is recursive because guarded functions call one another: pxQCR holds a guard while rgb
// may enter GetKAVColor, which takes its own. Being a local static, it is built at first use,
// whatever the order of static initialisation.
std::recursive_mutex& screen_mutex() {
  static std::recursive_mutex m;
  return m;
}

// Without force, a frame is presented only if something changed and buffering is not on hold (mode
// -1). With force both tests are skipped.
void show(bool force) {
  if (!backend || scr.px.empty()) return;
  // A window is shown only by its own thread; a second thread's frame is
  // shown with the next showing there.
  if (std::this_thread::get_id() != main_thread) {
    // Marking the screen dirty keeps the request alive until the main thread calls show.
    scr.dirty = true;
    return;
  }
  if (!force && (!scr.dirty || scr.buffer_mode == -1)) return;
  backend->present(scr.px.data(), scr.width, scr.height);
  scr.dirty = false;
}

// Tests the view and not the buffer bounds. That is enough because pxView cuts the view to the
// screen; code that sets scr.view otherwise must keep it inside.
void set_pixel(int x, int y, uint32_t c) {
  if (!contains(scr.view, x, y)) return;
  uint32_t& p = scr.px[static_cast<std::size_t>(y) * scr.width + x];
  // In mode 3 drawing the same thing twice restores the picture. Colour 0 would change nothing
  // under XOR, so it inverts instead: 0x818181 becomes 0x7E7E7E, and the second pass brings
  // 0x818181 back.
  if (scr.op == 3)
    p ^= (c == 0 ? 0xFFFFFFu : c);
  else
    p = c;
}

// Forgets texts whose box lies wholly inside r. A text that is only partly covered keeps its
// record.
void cover_texts(const Rect& r) {
  if (texts.empty()) return;
  texts.erase(std::remove_if(texts.begin(), texts.end(),
                             [&](const TextRecord& t) {
                               return t.box.x1 >= r.x1 && t.box.x2 <= r.x2 && t.box.y1 >= r.y1 &&
                                      t.box.y2 <= r.y2;
                             }),
              texts.end());
}

void fill(Rect r, uint32_t c) {
  ensure_screen();
  // Must come before the row pointers are formed, as std::fill writes from r.x1 to r.x2 with no
  // further check.
  r = clip(r, scr.view);
  if (is_empty(r)) return;
  // XOR leaves the letters readable in inverted form, so this branch keeps the text records, while
  // the opaque branch removes them.
  if (scr.op == 3) {
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) set_pixel(x, y, c);
  } else {
    for (int y = r.y1; y <= r.y2; ++y) {
      uint32_t* row = &scr.px[static_cast<std::size_t>(y) * scr.width];
      std::fill(row + r.x1, row + r.x2 + 1, c);
    }
    cover_texts(r);
  }
  changed();
}

void hline(int x1, int x2, int y, uint32_t c) {
  if (x1 > x2) std::swap(x1, x2);
  if (y < scr.view.y1 || y > scr.view.y2) return;
  x1 = std::max(x1, scr.view.x1);
  x2 = std::min(x2, scr.view.x2);
  if (scr.op == 3) {
    for (int x = x1; x <= x2; ++x) set_pixel(x, y, c);
  } else if (x1 <= x2) {
    // Reached only with x1 <= x2 after clamping; a line wholly left or right of the view ends with
    // x1 > x2 and draws nothing.
    uint32_t* row = &scr.px[static_cast<std::size_t>(y) * scr.width];
    std::fill(row + x1, row + x2 + 1, c);
  }
  changed();
}

void vline(int x, int y1, int y2, uint32_t c) {
  if (y1 > y2) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) set_pixel(x, y, c);
  changed();
}

void frame_rect(Rect r, uint32_t c) {
  hline(r.x1, r.x2, r.y1, c);
  hline(r.x1, r.x2, r.y2, c);
  vline(r.x1, r.y1, r.y2, c);
  vline(r.x2, r.y1, r.y2, c);
}

// Draws width nested rings, each one pixel further in. The dark sides come after the light ones,
// so in opaque mode the top right and bottom left corners end up dark.
void bevel(Rect r, uint32_t light, uint32_t dark, int width) {
  for (int i = 0; i < width; ++i) {
    hline(r.x1 + i, r.x2 - i, r.y1 + i, light);
    vline(r.x1 + i, r.y1 + i, r.y2 - i, light);
    hline(r.x1 + i, r.x2 - i, r.y2 - i, dark);
    vline(r.x2 - i, r.y1 + i, r.y2 - i, dark);
  }
}

void line(int x1, int y1, int x2, int y2, uint32_t c, bool patterned) {
  ensure_screen();
  if (!patterned && scr.op != 3) {
    if (y1 == y2) return hline(x1, x2, y1, c);
    if (x1 == x2) return vline(x1, y1, y2, c);
  }
  // Bresenham's method for all directions: dy is held negative and err sums both axes, so one pass
  // may step in x, in y or in both. From (0,0) to (3,1), err starts at 2 and the pixels are (0,0),
  // (1,0), (2,1), (3,1).
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int stepx = x1 < x2 ? 1 : -1, stepy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  unsigned bit = 0;
  for (;;) {
    // The pattern is read from its highest bit down and repeats after 32 pixels. The bit counter
    // also advances over gaps, so dashes follow the steps along the line, starting at the first
    // end point.
    if (!patterned || (scr.pattern >> (31 - (bit & 31))) & 1u) set_pixel(x1, y1, c);
    ++bit;
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += stepx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += stepy;
    }
  }
  changed();
}

void dashed_frame(Rect r, uint32_t c) {
  for (int x = r.x1; x <= r.x2; x += 2) {
    set_pixel(x, r.y1, c);
    set_pixel(x, r.y2, c);
  }
  for (int y = r.y1; y <= r.y2; y += 2) {
    set_pixel(r.x1, y, c);
    set_pixel(r.x2, y, c);
  }
  changed();
}

// Draws without making a text record; text adds the record afterwards.
void text_plain(int x, int y, const char* s, int n, uint32_t c, int font) {
  if (!s || n <= 0) return;
  ensure_screen();
  draw_glyphs(x, y, reinterpret_cast<const unsigned char*>(s), n, c, font);
  changed();
}

// Box is the part of the text inside the view and full is its whole extent. Nothing is recorded
// when no part is visible or in XOR mode.
void record_text(const Rect& full, int x, int y, const char* s, int n, uint32_t c) {
  Rect box = clip(full, scr.view);
  if (is_empty(box) || scr.op == 3) return;
  // A text drawn again at the same place or a pixel beside it (bold,
  // shadows, a control drawn anew over itself) is one text covering both.
  auto unite = [](Rect a, const Rect& b) {
    return Rect{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
  };
  // Searches from the newest record back and stops after 2000, which bounds the cost per text. A
  // match needs equal characters and at most one pixel of difference in x and in y: a copy at (11,
  // 51) joins the text at (10, 50), and the record keeps its first position.
  for (auto it = texts.rbegin(); it != texts.rend() && it - texts.rbegin() < 2000; ++it)
    if (std::abs(it->y - y) <= 1 && std::abs(it->x - x) <= 1 && it->text.size() == static_cast<std::size_t>(n) &&
        it->text.compare(0, std::string::npos, s, static_cast<std::size_t>(n)) == 0) {
      Sheet* on = top_sheet();
      it->rgb = c;
      // The record is replaced rather than widened only for exactly the same position and a
      // different sheet, or no sheet at all. The ink rows are carried over, since the letters are
      // the same.
      if (std::abs(it->x - x) + std::abs(it->y - y) == 0 && (!on || on->serial != it->sheet)) {
        // The same text drawn anew by another sheet or control is theirs now.
        *it = {box, x, y, it->text, c, full, on ? on->serial : 0, text_owner, it->ink_y1, it->ink_y2};
        return;
      }
      it->full = unite(it->full, full);
      it->box = unite(it->box, box);
      if (on) it->sheet = on->serial;
      return;
    }
  // A full list loses its oldest quarter, 5000 records, in one go, so the costly shift of the
  // vector does not happen for each new text.
  if (texts.size() >= max_texts) texts.erase(texts.begin(), texts.begin() + max_texts / 4);
  Sheet* on = top_sheet();
  texts.push_back({box, x, y, std::string(s, static_cast<std::size_t>(n)), c, full, on ? on->serial : 0, text_owner});
}

void text(int x, int y, const char* s, int n, uint32_t c, int font) {
  if (!s) return;
  if (n < 0) n = static_cast<int>(std::strlen(s));
  // Cuts the length at a terminating zero, so a caller may pass the size of a field that is longer
  // than its string.
  n = static_cast<int>(strnlen(s, static_cast<std::size_t>(n)));
  if (n <= 0) return;
  text_plain(x, y, s, n, c, font);
  // A glyph has 13 rows and row 10 lies on y, hence the box from y - 10 to y + 2. The font bit
  // 0x10000 makes the box one pixel wider.
  record_text({x, y - 10, x + text_width(s, n) - 1 + ((font & 0x10000) ? 1 : 0), y + 2}, x, y, s, n, c);
  // The rows the letters really cover: accents reach up, descenders down.
  int top = 13, bottom = -1;
  // Finds the first and last row with a set bit over the whole string. With y = 100 and ink in
  // rows 2 to 10, the record gets 92 and 100.
  for (int i = 0; i < n; ++i) {
    const unsigned char* g = glyph(static_cast<unsigned char>(s[i]));
    for (int row = 0; row < 13; ++row)
      if (g[row]) {
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
  }
  // record_text may have added nothing or updated an older record, so the last record is compared
  // before its ink rows are set.
  if (!texts.empty() && texts.back().y == y && texts.back().text == std::string(s, static_cast<std::size_t>(n))) {
    texts.back().ink_y1 = y - 10 + top;
    texts.back().ink_y2 = y - 10 + bottom;
  }
}

// Clips to the screen and not to the view, so parts outside the current view are saved too. Texts
// are copied only if their box lies wholly inside; a rectangle off the screen gives a snapshot
// without pixels.
Snapshot take(Rect r) {
  ensure_screen();
  Snapshot s;
  s.r = clip(r, screen_rect());
  if (is_empty(s.r)) return s;
  int w = s.r.x2 - s.r.x1 + 1;
  s.px.resize(static_cast<std::size_t>(w) * (s.r.y2 - s.r.y1 + 1));
  for (int y = s.r.y1; y <= s.r.y2; ++y)
    std::memcpy(&s.px[static_cast<std::size_t>(y - s.r.y1) * w],
                &scr.px[static_cast<std::size_t>(y) * scr.width + s.r.x1], sizeof(uint32_t) * w);
  for (const TextRecord& t : texts)
    if (t.box.x1 >= s.r.x1 && t.box.x2 <= s.r.x2 && t.box.y1 >= s.r.y1 && t.box.y2 <= s.r.y2)
      s.texts.push_back(t);
  return s;
}

// Writes the rows directly, so neither the view nor XOR mode affects the result.
void put_back(const Snapshot& s) {
  if (is_empty(s.r) || s.px.empty()) return;
  ensure_screen();
  Rect r = clip(s.r, screen_rect());
  // The snapshot is used whole or not at all: if the screen has become too small for it, nothing
  // is restored.
  if (r.x1 != s.r.x1 || r.y1 != s.r.y1 || r.x2 != s.r.x2 || r.y2 != s.r.y2) return;
  int w = s.r.x2 - s.r.x1 + 1;
  for (int y = s.r.y1; y <= s.r.y2; ++y)
    std::memcpy(&scr.px[static_cast<std::size_t>(y) * scr.width + s.r.x1],
                &s.px[static_cast<std::size_t>(y - s.r.y1) * w], sizeof(uint32_t) * w);
  // Records of what was drawn over the area go first; the saved ones are then appended and count
  // as the newest.
  cover_texts(s.r);
  texts.insert(texts.end(), s.texts.begin(), s.texts.end());
  changed();
}

// Changes records only; the pixels have to be moved by the caller.
void move_texts(const Rect& r, int dx, int dy) {
  for (TextRecord& t : texts)
    if (t.box.x1 >= r.x1 && t.box.x2 <= r.x2 && t.box.y1 >= r.y1 && t.box.y2 <= r.y2) {
      t.box = shifted(t.box, dx, dy);
      t.x += dx;
      t.y += dy;
    }
}

// ---- PNG: 8-bit RGB, zlib stream of stored blocks (no compression needed
// for test pictures and screenshots).
namespace {
uint32_t crc_table[256];
// Has to run before chunk, because crc reads the table without checking that it is filled.
void init_crc() {
  static bool done = false;
  if (done) return;
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    crc_table[n] = c;
  }
  done = true;
}
// Returns the running value without the final inversion; chunk applies that itself.
uint32_t crc(const unsigned char* p, std::size_t n, uint32_t c = 0xFFFFFFFFu) {
  for (std::size_t i = 0; i < n; ++i) c = crc_table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c;
}
// PNG stores its numbers with the highest byte first.
void put32(std::vector<unsigned char>& v, uint32_t x) {
  v.push_back(static_cast<unsigned char>(x >> 24));
  v.push_back(static_cast<unsigned char>(x >> 16));
  v.push_back(static_cast<unsigned char>(x >> 8));
  v.push_back(static_cast<unsigned char>(x));
}
bool chunk(std::FILE* f, const char* type, const std::vector<unsigned char>& data) {
  std::vector<unsigned char> v;
  put32(v, static_cast<uint32_t>(data.size()));
  v.insert(v.end(), type, type + 4);
  v.insert(v.end(), data.begin(), data.end());
  // The checksum covers type and data but not the length, so it starts four bytes in.
  put32(v, crc(v.data() + 4, v.size() - 4) ^ 0xFFFFFFFFu);
  return std::fwrite(v.data(), 1, v.size(), f) == v.size();
}
}  // namespace

// Returns 0 on success and 1 for bad arguments or any failure to open, write or close the file. A
// file that was opened but could not be completed stays on disk.
int write_png(const char* path, const uint32_t* px, int width, int height) {
  if (!path || !px || width <= 0 || height <= 0) return 1;
  init_crc();
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    // Each row starts with its filter type; 0 means the bytes follow unchanged.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      uint32_t c = px[static_cast<std::size_t>(y) * width + x];
      raw.push_back(static_cast<unsigned char>(c >> 16));
      raw.push_back(static_cast<unsigned char>(c >> 8));
      raw.push_back(static_cast<unsigned char>(c));
    }
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    // A stored block holds at most 65535 bytes. A 100 by 300 picture has 300 * 301 = 90300 raw
    // bytes, giving blocks of 65535 and 24765, and the second carries the last-block flag.
    std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    // Length and its complement go low byte first, unlike the PNG numbers: 24765 is 0x60BD and is
    // written BD 60 42 9F.
    z.push_back(static_cast<unsigned char>(n));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n));
    z.push_back(static_cast<unsigned char>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 over the raw bytes, without the block headers, as zlib requires at the end of the
  // stream.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, b << 16 | a);
  std::vector<unsigned char> ihdr;
  put32(ihdr, static_cast<uint32_t>(width));
  put32(ihdr, static_cast<uint32_t>(height));
  // Eight bits per component, colour type 2 (RGB), then the standard compression and filter
  // methods and no interlacing.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return 1;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  bool ok = std::fwrite(signature, 1, 8, f) == 8 && chunk(f, "IHDR", ihdr) &&
            chunk(f, "IDAT", z) && chunk(f, "IEND", {});
  // Buffered data may reach the disk only here, so a failed close counts as a failed write.
  if (std::fclose(f) != 0) ok = false;
  return ok ? 0 : 1;
}

}  // namespace kw

using namespace kw;

// ---- palette

void pxSCR(int index, int red, int green, int blue) {
  Screen_Guard guard;
  ensure_screen();
  if (index < 0 || static_cast<std::size_t>(index) >= max_palette) return;
  // Entries skipped by a high index become black: setting 20 in a palette of 16 also creates 16 to
  // 19. Pixels already drawn keep their colour, as the buffer holds colours and not indices.
  if (static_cast<std::size_t>(index) >= scr.palette.size())
    scr.palette.resize(static_cast<std::size_t>(index) + 1, 0);
  scr.palette[static_cast<std::size_t>(index)] = pack(red, green, blue);
}

// Looks for an exact match, then appends the colour, and only with 4096 entries in use settles for
// the smallest squared distance. On a tie the lower index wins. A call may therefore enlarge the
// palette.
int Nearest_RGB_Color(int red, int green, int blue) {
  Screen_Guard guard;
  ensure_screen();
  uint32_t want = pack(red, green, blue);
  for (std::size_t i = 0; i < scr.palette.size(); ++i)
    if (scr.palette[i] == want) return static_cast<int>(i);
  if (scr.palette.size() < max_palette) {
    scr.palette.push_back(want);
    return static_cast<int>(scr.palette.size() - 1);
  }
  long best = -1, best_distance = 0;
  for (std::size_t i = 0; i < scr.palette.size(); ++i) {
    long dr = static_cast<long>(scr.palette[i] >> 16 & 0xFF) - (want >> 16 & 0xFF);
    long dg = static_cast<long>(scr.palette[i] >> 8 & 0xFF) - (want >> 8 & 0xFF);
    long db = static_cast<long>(scr.palette[i] & 0xFF) - (want & 0xFF);
    long d = dr * dr + dg * dg + db * db;
    if (best < 0 || d < best_distance) {
      best = static_cast<long>(i);
      best_distance = d;
    }
  }
  return static_cast<int>(best);
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

void pxQCR(int colour, int* red, int* green, int* blue) {
  Screen_Guard guard;
  uint32_t c = rgb(colour);
  if (red) *red = static_cast<int>(c >> 16 & 0xFF);
  if (green) *green = static_cast<int>(c >> 8 & 0xFF);
  if (blue) *blue = static_cast<int>(c & 0xFF);
}

// Negative numbers name colours of the environment; unlisted ones such as -8 give 0. Numbers from
// 0 up are returned unchanged, so the result can be used as an index in either case.
int GetKAVColor(int which) {
  Screen_Guard guard;
  switch (which) {
    case -1: return 13;
    case -2: return 15;
    case -3: return 6;
    case -4: return 14;
    case -5: return 14;
    case -6: return 0;
    case -7: return 7;
    case -9: return 9;
    case -15: return 11;
    default: return which >= 0 ? which : 0;
  }
}

uint32_t kw::env_rgb(int which) { return rgb(GetKAVColor(which)); }

// ---- drawing state

void pxFgc(int colour) {
  Screen_Guard guard;
  scr.fg = colour;
}
void pxBgc(int colour) {
  Screen_Guard guard;
  scr.bg = colour;
}
int pxQFgc(void) {
  Screen_Guard guard;
  return scr.fg;
}
int pxQBgc(void) {
  Screen_Guard guard;
  return scr.bg;
}
void pxSBop(int mode) {
  Screen_Guard guard;
  // Any mode other than 3 means plain overwriting.
  scr.op = mode == 3 ? 3 : 0;
}
void pxSULn(unsigned pattern) {
  Screen_Guard guard;
  // Pattern 0 would draw nothing and is taken as a solid line.
  scr.pattern = pattern ? pattern : 0xFFFFFFFFu;
}
void pxSLn(int) {
  Screen_Guard guard;
  scr.pattern = 0xFFFFFFFFu;
}

void pxView(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  ensure_screen();
  // A view wholly off the screen becomes empty, and drawing then has no effect until a new view is
  // set.
  scr.view = clip(make_rect(x1, y1, x2, y2), screen_rect());
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
  Screen_Guard guard;
  ensure_screen();
  if (x1) *x1 = scr.view.x1;
  if (y1) *y1 = scr.view.y1;
  if (x2) *x2 = scr.view.x2;
  if (y2) *y2 = scr.view.y2;
}

// Mode -1 holds back unforced showings; any other value is stored as 0. Leaving the hold presents
// the picture at once, and the old mode is returned so that a caller can put it back.
int pxBuff(int mode) {
  Screen_Guard guard;
  int old = scr.buffer_mode;
  scr.buffer_mode = mode == -1 ? -1 : 0;
  if (old == -1 && scr.buffer_mode != -1) show(true);
  return old;
}

void pxFlsh(void) {
  Screen_Guard guard;
  show(true);
}

// ---- drawing

void pxCls(void) {
  Screen_Guard guard;
  fill(scr.view, rgb(scr.bg));
}
void pxDot(int x, int y) {
  Screen_Guard guard;
  ensure_screen();
  set_pixel(x, y, rgb(scr.fg));
  changed();
}
void pxLine(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  // A pattern of all ones counts as unpatterned, which lets line use its faster horizontal and
  // vertical paths.
  line(x1, y1, x2, y2, rgb(scr.fg), scr.pattern != 0xFFFFFFFFu);
}
void pxRect(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  fill(make_rect(x1, y1, x2, y2), rgb(scr.fg));
}

void pxText(int x, int y, const char* text, int length) {
  Screen_Guard guard;
  kw::text(x, y, text, length, rgb(scr.fg), current_font());
}

void pxBTxt(int x1, int y1, int, int, const char* s, int length, int rotation) {
  Screen_Guard guard;
  if (!s) return;
  ensure_screen();
  int n = length < 0 ? static_cast<int>(std::strlen(s)) : static_cast<int>(strnlen(s, length));
  // Other rotation values, 0 included, draw ordinary upright text.
  if (rotation != 256 && rotation != 512 && rotation != 1024) {
    kw::text(x1, y1, s, n, rgb(scr.fg), current_font());
    return;
  }
  uint32_t c = rgb(scr.fg);
  // Each glyph pixel (gx, gy) relative to the base point, turned about it.
  for (int i = 0; i < n; ++i) {
    const unsigned char* g = glyph(static_cast<unsigned char>(s[i]));
    for (int row = 0; row < 13; ++row)
      for (int col = 0; col < 8; ++col) {
        if (!(g[row] & (0x80 >> col))) continue;
        int gx = 8 * i + col, gy = row - 10;
        int x = x1, y = y1;
        // With 256 the text runs upwards, with 512 it is upside down and runs left, with 1024 it
        // runs downwards. The glyph pixel gx = 3, gy = -2 lands at (x1 - 2, y1 - 3), (x1 - 3, y1 +
        // 2) or (x1 + 2, y1 + 3).
        if (rotation == 256) {
          x += gy;
          y -= gx;
        } else if (rotation == 512) {
          x -= gx;
          y -= gy;
        } else {
          x -= gy;
          y += gx;
        }
        set_pixel(x, y, c);
      }
  }
  // Recorded with the box it covers when turned.
  int extent = n > 0 ? text_width(s, n) - 1 : 0;
  // The upright box reaches 10 above and 2 below the base point; turned, these become left and
  // right for 256, below and above for 512, right and left for 1024.
  Rect turned = rotation == 256   ? Rect{x1 - 10, y1 - extent, x1 + 2, y1}
                : rotation == 512 ? Rect{x1 - extent, y1 - 2, x1, y1 + 10}
                                  : Rect{x1 - 2, y1, x1 + 10, y1 + extent};
  if (n > 0) record_text(turned, x1, y1, s, n, c);
  if (n > 0 && !texts.empty() && texts.back().x == x1 && texts.back().y == y1) {
    texts.back().ink_y1 = turned.y1;
    texts.back().ink_y2 = turned.y2;
  }
  changed();
}

// Set bits are drawn in the foreground colour and clear bits leave the picture as it is. The
// corners are not sorted, so x1 > x2 or y1 > y2 draws nothing.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row) {
  Screen_Guard guard;
  if (!bits || bytes_per_row <= 0) return;
  ensure_screen();
  uint32_t c = rgb(scr.fg);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      int bx = x - x1;
      // Stops at the end of the row's data when the rectangle is wider than the mask, instead of
      // reading into the next row.
      if (bx / 8 >= bytes_per_row) break;
      // The highest bit is the leftmost pixel: bx = 9 tests 0x40 in the second byte.
      if (bits[static_cast<std::size_t>(y - y1) * bytes_per_row + bx / 8] & (0x80 >> (bx % 8)))
        set_pixel(x, y, c);
    }
  changed();
}

// ---- saved rectangles

void Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  saved_rects.push_back({take(make_rect(x1, y1, x2, y2))});
}

void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  // take stored the clipped rectangle, so the request is clipped the same way before comparing.
  Rect want = clip(make_rect(x1, y1, x2, y2), screen_rect());
  // The newest save of the same rectangle is used and then removed, so repeated saves unwind in
  // reverse order. Without an exact match nothing happens.
  for (std::size_t i = saved_rects.size(); i-- > 0;) {
    const Rect& r = saved_rects[i].shot.r;
    if (r.x1 == want.x1 && r.y1 == want.y1 && r.x2 == want.x2 && r.y2 == want.y2) {
      put_back(saved_rects[i].shot);
      saved_rects.erase(saved_rects.begin() + static_cast<long>(i));
      return;
    }
  }
}

// Each lock needs its own unlock on the same thread; until then other threads that want this mutex
// wait.
void KAVLockScreen(void) { kw::screen_mutex().lock(); }
void KAVUnlockScreen(void) { kw::screen_mutex().unlock(); }
