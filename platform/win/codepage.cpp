// Code page 850 and Unicode: for script files and test texts written in
// UTF-8, for the window's text input and for its clipboard. The symbol
// font's bytes show as Greek letters and signs, so the clipboard and the
// window title carry those, and typed or pasted Greek letters come in as
// those bytes.
#include <string>

#include "platform/oli_viewer/oli_document.h"
#include "platform/win/win_internal.h"

namespace kw {

int unicode_to_cp850(uint32_t u) {
  if (u < 128) return static_cast<int>(u);
  for (int b = 128; b < 256; ++b)
    if (Decode_CP850_Byte(static_cast<unsigned char>(b)) == u) return b;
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
  for (unsigned char c : s) Append_UTF8(&out, decode(c));
  return out;
}
uint32_t plain(unsigned char c) { return Decode_CP850_Byte(c); }
uint32_t as_shown(unsigned char c) { return Decode_OLI_Byte(c); }
}  // namespace

std::string cp850_to_utf8(const std::string& s) { return to_utf8(s, plain); }
std::string screen_to_utf8(const std::string& s) { return to_utf8(s, as_shown); }

}  // namespace kw
