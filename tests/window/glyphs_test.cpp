// The screen font's symbol bytes: the bytes the listing font shows as Greek
// letters and signs look the same on the screen; every other glyph and the
// metrics stay as they were.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/win_internal.h"
#include "tests/window/window_fixture.h"

namespace {

// The 13 rows of a character's cell as drawn at (x, base), bit 7 leftmost.
std::vector<unsigned> cell_rows(int x, int base, uint32_t background) {
  std::vector<unsigned> rows;
  for (int r = 0; r < 13; ++r) {
    unsigned bits = 0;
    for (int c = 0; c < 8; ++c)
      if (KAVTest_Pixel(x + c, base - 10 + r) != background) bits |= 0x80u >> c;
    rows.push_back(bits);
  }
  return rows;
}

std::vector<unsigned> drawn(unsigned char byte) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, 40, 30);
  pxFgc(BLACK_CI);
  char s[2] = {static_cast<char>(byte), 0};
  pxText(10, 15, s);
  return cell_rows(10, 15, 0xFFFFFF);
}

// A reference bitmap: rows of 5 characters from the cap line (cell row 3)
// down, '#' set, separated by '|'.
std::vector<unsigned> reference(const char* art) {
  std::vector<unsigned> rows(13, 0);
  int row = 3, col = 0;
  for (const char* p = art; *p; ++p) {
    if (*p == '|') {
      ++row;
      col = 0;
    } else {
      if (*p == '#') rows[static_cast<std::size_t>(row)] |= 0x80u >> col;
      ++col;
    }
  }
  return rows;
}

std::string picture(const std::vector<unsigned>& rows) {
  std::string s;
  for (unsigned r : rows) {
    for (int c = 0; c < 8; ++c) s += (r & (0x80u >> c)) ? '#' : '.';
    s += '\n';
  }
  return s;
}

const unsigned char symbol_bytes[] = {0x88, 0x89, 0xA3, 0xA5, 0xB0, 0xB8, 0xBA, 0xBB, 0xBC, 0xBE, 0xC0, 0xC1,
                                      0xC5, 0xC6, 0xC7, 0xCB, 0xCC, 0xDA, 0xE0, 0xEC, 0xF2, 0xF3, 0xF7};

bool is_symbol(int c) {
  for (unsigned char s : symbol_bytes)
    if (s == c) return true;
  return false;
}

}  // namespace

using Glyphs = Screen;

TEST_F(Glyphs, SymbolBytesInASheetDrawTheGreekLettersAndSigns) {
  sheet(100, 100, 500, 400);
  const uint32_t paper = KAVTest_Pixel(200, 200);
  Draw_Funny_Text_to_PS(200, 200, "└╗ê", 0, 2);  // γ β →
  EXPECT_EQ(picture(cell_rows(200, 200, paper)),
            picture(reference(".....|.....|#...#|.#.#.|.#.#.|..#..|..#..|.#.#.|..#..")));
  EXPECT_EQ(picture(cell_rows(208, 200, paper)),
            picture(reference(".##..|#..#.|#..#.|###..|#...#|#...#|####.|#....|#....")));
  EXPECT_EQ(picture(cell_rows(216, 200, paper)), picture(reference(".....|..#..|...#.|#####|...#.|..#..|.....")));
}

TEST_F(Glyphs, EverySymbolByteIsALetterInItsColumnsNotABoxOrShade) {
  for (unsigned char b : symbol_bytes) {
    std::vector<unsigned> g = drawn(b);
    int ink = 0;
    for (unsigned r : g) {
      EXPECT_EQ(r & 0x07u, 0u) << "byte " << int(b) << " reaches into the gap between characters\n" << picture(g);
      ink += __builtin_popcount(r);
    }
    EXPECT_GT(ink, 4) << "byte " << int(b);
    EXPECT_EQ(g[0] | g[1] | g[12], 0u) << "byte " << int(b) << " touches the cell's edge like a box line\n"
                                      << picture(g);
  }
  // Both alpha bytes look alike; ρ is no p and χ no x.
  EXPECT_EQ(drawn(0xBA), drawn(0xE0));
  EXPECT_NE(drawn(0xCB), drawn('p'));
  EXPECT_NE(drawn(0xBC), drawn('x'));
}

TEST_F(Glyphs, OtherGlyphsAndUmlautsStayAsTheyWere) {
  // The German letters, row by row (cell rows 0..12).
  struct Letter {
    unsigned char byte;
    unsigned rows[13];
  };
  const Letter letters[] = {
      {0x84, {0, 0, 0, 0x88, 0, 0x70, 0x08, 0x78, 0x88, 0x78, 0, 0, 0}},        // ä
      {0x94, {0, 0, 0, 0x88, 0, 0x70, 0x88, 0x88, 0x88, 0x70, 0, 0, 0}},        // ö
      {0x81, {0, 0, 0, 0x88, 0, 0x88, 0x88, 0x88, 0x98, 0x68, 0, 0, 0}},        // ü
      {0x8E, {0, 0x88, 0, 0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88, 0, 0, 0}},  // Ä
      {0x99, {0, 0x88, 0, 0x70, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70, 0, 0, 0}},  // Ö
      {0x9A, {0, 0x88, 0, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x70, 0, 0, 0}},  // Ü
      {0xE1, {0, 0, 0, 0x60, 0x90, 0x90, 0xE0, 0x90, 0x90, 0xB0, 0x80, 0, 0}},  // ß
  };
  for (const Letter& l : letters)
    EXPECT_EQ(drawn(l.byte), std::vector<unsigned>(l.rows, l.rows + 13)) << "byte " << int(l.byte) << "\n"
                                                                         << picture(drawn(l.byte));
  // Every byte that is no symbol byte draws exactly as before (a checksum of
  // all their cells).
  uint64_t sum = 1469598103934665603ull;
  for (int c = 32; c < 256; ++c) {
    if (is_symbol(c)) continue;
    for (unsigned r : drawn(static_cast<unsigned char>(c))) sum = (sum ^ r) * 1099511628211ull;
  }
  EXPECT_EQ(sum, 2889536107396101641ull);
}

TEST_F(Glyphs, ByteSixIsTheTickOfTheCheckSheetsStatusLines) {
  EXPECT_EQ(picture(drawn(0x06)), picture(reference(".....|....#|...#.|#.#..|.#...")));
}

TEST(GlyphMetrics, EveryByteAdvancesEightPixels) {
  int e[4];
  for (int c = 32; c < 256; ++c)
    for (int n = 1; n <= 3; ++n) {
      char s[4] = {static_cast<char>(c), static_cast<char>(c), static_cast<char>(c), 0};
      pxQTxX(s, n, e);
      EXPECT_EQ(e[1] - e[0], 8 * n - 3) << "byte " << c;
      EXPECT_EQ(e[2], -10);
      EXPECT_EQ(e[3], 3);
    }
}

TEST(GlyphText, ClipboardCarriesWhatTheScreenShowsAndGreekComesInAsSymbolBytes) {
  // UTF-8 written as bytes: the compiler makes every literal code page 850.
  const std::string gamma = "\xCE\xB3", beta = "\xCE\xB2", alpha = "\xCE\xB1", epsilon = "\xCE\xB5",
                    infinity = "\xE2\x88\x9E", at_most = "\xE2\x89\xA4", at_least = "\xE2\x89\xA5",
                    arrow = "\xE2\x86\x92", a_umlaut = "\xC3\xA4", u_umlaut = "\xC3\xBC", sharp_s = "\xC3\x9F",
                    corner = "\xE2\x94\x94", o_acute = "\xC3\x93", omega = "\xCF\x89";
  EXPECT_EQ(kw::screen_to_utf8("└M ‗ 1,5 ê ok, ä"), gamma + "M " + at_least + " 1,5 " + arrow + " ok, " + a_umlaut);
  EXPECT_EQ(kw::utf8_to_cp850(gamma + beta + alpha + epsilon + infinity + at_most + u_umlaut + sharp_s), "└╗║¥ý¾üß");
  // Script texts that name the cp850 glyph keep meaning the byte.
  EXPECT_EQ(kw::utf8_to_cp850(corner + o_acute), "└Ó");
  EXPECT_EQ(kw::cp850_to_utf8("└"), corner);
  EXPECT_EQ(kw::utf8_to_cp850(omega), "?");  // no byte for omega
}
