// Code page 850 and Unicode: for script files and test texts written in
// UTF-8, for the window's text input and for its clipboard. The symbol
// font's bytes show as Greek letters and signs, so the clipboard and the
// window title carry those, and typed or pasted Greek letters come in as
// those bytes.
#include <string>

#include "platform/oli_viewer/oli_document.h"
#include "platform/win/win_internal.h"

namespace kw {
namespace {
const uint16_t upper_half[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2,
    0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4,
    0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD,
    0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0,
    0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};
}  // namespace

uint32_t cp850_to_unicode(unsigned char c) { return c < 128 ? c : upper_half[c - 128]; }

int unicode_to_cp850(uint32_t u) {
  if (u < 128) return static_cast<int>(u);
  for (int i = 0; i < 128; ++i)
    if (upper_half[i] == u) return 128 + i;
  for (int b = 128; b < 256; ++b)
    if (Decode_OLI_Byte(static_cast<unsigned char>(b)) == u) return b;
  return -1;
}

// Valid UTF-8 with at least one sequence of several bytes.
bool looks_like_utf8(const std::string& s) {
  bool multi = false;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (n < 0 || i + n >= s.size() + (n ? 0 : 1)) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n) multi = true;
    i += static_cast<std::size_t>(n) + 1;
  }
  return multi;
}

std::string utf8_to_cp850(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t u = c;
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    if (n) u = c & (0x3F >> n);
    for (int k = 1; k <= n && i + k < s.size(); ++k) u = u << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    int b = unicode_to_cp850(u);
    out += static_cast<char>(b < 0 ? '?' : b);
  }
  return out;
}

namespace {
std::string to_utf8(const std::string& s, uint32_t (*decode)(unsigned char)) {
  std::string out;
  for (unsigned char c : s) {
    uint32_t u = decode(c);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}
uint32_t as_shown(unsigned char c) { return Decode_OLI_Byte(c); }
}  // namespace

std::string cp850_to_utf8(const std::string& s) { return to_utf8(s, cp850_to_unicode); }
std::string screen_to_utf8(const std::string& s) { return to_utf8(s, as_shown); }

}  // namespace kw
