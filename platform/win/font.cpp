// The compiled-in fonts: one set of 5 x 7 glyphs in a cell of 8 x 13 pixels
// (10 above the base line, 3 below) that covers code page 850. Accented
// letters are composed from a base letter and an accent, box and block
// characters are drawn from their line description; the bytes of the
// symbol font are Greek letters and signs. Every font advances
// 8 pixels a character, so text widths never depend on the machine.
#include <cstring>
#include <vector>

#include "platform/win/win_internal.h"

int RFONT_WIDTH = 5, RFONT_SPACE = 3, RFONT_HEIGHT = 13;

namespace kw {
namespace {

// Rows of the art start at cell row 3 (the cap line); row 7 is the base
// line's first row below (cell row 10).
struct Art {
  unsigned char code;
  const char* rows;  // rows of 5 characters, '#' set, separated by '|'
};

const Art ascii_art[] = {
    {'!', "..#..|..#..|..#..|..#..|..#..|.....|..#.."},
    {'"', ".#.#.|.#.#."},
    {'#', ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#."},
    {'$', "..#..|.####|#.#..|.###.|..#.#|####.|..#.."},
    {'%', "##...|##..#|...#.|..#..|.#...|#..##|...##"},
    {'&', ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#"},
    {'\'', "..#..|..#..|.#..."},
    {'(', "...#.|..#..|.#...|.#...|.#...|..#..|...#."},
    {')', ".#...|..#..|...#.|...#.|...#.|..#..|.#..."},
    {'*', ".....|..#..|#.#.#|.###.|#.#.#|..#..|....."},
    {'+', ".....|..#..|..#..|#####|..#..|..#..|....."},
    {',', ".....|.....|.....|.....|.....|.##..|..#..|.#..."},
    {'-', ".....|.....|.....|#####"},
    {'.', ".....|.....|.....|.....|.....|.##..|.##.."},
    {'/', "....#|...#.|...#.|..#..|.#...|.#...|#...."},
    {'0', ".###.|#...#|#..##|#.#.#|##..#|#...#|.###."},
    {'1', "..#..|.##..|..#..|..#..|..#..|..#..|.###."},
    {'2', ".###.|#...#|....#|...#.|..#..|.#...|#####"},
    {'3', "#####|...#.|..#..|...#.|....#|#...#|.###."},
    {'4', "...#.|..##.|.#.#.|#..#.|#####|...#.|...#."},
    {'5', "#####|#....|####.|....#|....#|#...#|.###."},
    {'6', "..##.|.#...|#....|####.|#...#|#...#|.###."},
    {'7', "#####|....#|...#.|..#..|.#...|.#...|.#..."},
    {'8', ".###.|#...#|#...#|.###.|#...#|#...#|.###."},
    {'9', ".###.|#...#|#...#|.####|....#|...#.|.##.."},
    {':', ".....|.##..|.##..|.....|.##..|.##..|....."},
    {';', ".....|.##..|.##..|.....|.##..|..#..|.#..."},
    {'<', "...#.|..#..|.#...|#....|.#...|..#..|...#."},
    {'=', ".....|.....|#####|.....|#####"},
    {'>', ".#...|..#..|...#.|....#|...#.|..#..|.#..."},
    {'?', ".###.|#...#|....#|...#.|..#..|.....|..#.."},
    {'@', ".###.|#...#|....#|.##.#|#.#.#|#.#.#|.###."},
    {'A', ".###.|#...#|#...#|#####|#...#|#...#|#...#"},
    {'B', "####.|#...#|#...#|####.|#...#|#...#|####."},
    {'C', ".###.|#...#|#....|#....|#....|#...#|.###."},
    {'D', "###..|#..#.|#...#|#...#|#...#|#..#.|###.."},
    {'E', "#####|#....|#....|####.|#....|#....|#####"},
    {'F', "#####|#....|#....|####.|#....|#....|#...."},
    {'G', ".###.|#...#|#....|#.###|#...#|#...#|.####"},
    {'H', "#...#|#...#|#...#|#####|#...#|#...#|#...#"},
    {'I', ".###.|..#..|..#..|..#..|..#..|..#..|.###."},
    {'J', "..###|...#.|...#.|...#.|...#.|#..#.|.##.."},
    {'K', "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#"},
    {'L', "#....|#....|#....|#....|#....|#....|#####"},
    {'M', "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#"},
    {'N', "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#"},
    {'O', ".###.|#...#|#...#|#...#|#...#|#...#|.###."},
    {'P', "####.|#...#|#...#|####.|#....|#....|#...."},
    {'Q', ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#"},
    {'R', "####.|#...#|#...#|####.|#.#..|#..#.|#...#"},
    {'S', ".####|#....|#....|.###.|....#|....#|####."},
    {'T', "#####|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'U', "#...#|#...#|#...#|#...#|#...#|#...#|.###."},
    {'V', "#...#|#...#|#...#|#...#|#...#|.#.#.|..#.."},
    {'W', "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#."},
    {'X', "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#"},
    {'Y', "#...#|#...#|#...#|.#.#.|..#..|..#..|..#.."},
    {'Z', "#####|....#|...#.|..#..|.#...|#....|#####"},
    {'[', ".###.|.#...|.#...|.#...|.#...|.#...|.###."},
    {'\\', "#....|.#...|.#...|..#..|...#.|...#.|....#"},
    {']', ".###.|...#.|...#.|...#.|...#.|...#.|.###."},
    {'^', "..#..|.#.#.|#...#"},
    {'_', ".....|.....|.....|.....|.....|.....|.....|#####"},
    {'`', ".#...|..#.."},
    {'a', ".....|.....|.###.|....#|.####|#...#|.####"},
    {'b', "#....|#....|#.##.|##..#|#...#|#...#|####."},
    {'c', ".....|.....|.###.|#....|#....|#...#|.###."},
    {'d', "....#|....#|.##.#|#..##|#...#|#...#|.####"},
    {'e', ".....|.....|.###.|#...#|#####|#....|.###."},
    {'f', "..##.|.#..#|.#...|###..|.#...|.#...|.#..."},
    {'g', ".....|.....|.####|#...#|#...#|#...#|.####|....#|.###."},
    {'h', "#....|#....|#.##.|##..#|#...#|#...#|#...#"},
    {'i', "..#..|.....|.##..|..#..|..#..|..#..|.###."},
    {'j', "...#.|.....|..##.|...#.|...#.|...#.|...#.|#..#.|.##.."},
    {'k', "#....|#....|#..#.|#.#..|##...|#.#..|#..#."},
    {'l', ".##..|..#..|..#..|..#..|..#..|..#..|.###."},
    {'m', ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#"},
    {'n', ".....|.....|#.##.|##..#|#...#|#...#|#...#"},
    {'o', ".....|.....|.###.|#...#|#...#|#...#|.###."},
    {'p', ".....|.....|####.|#...#|#...#|#...#|####.|#....|#...."},
    {'q', ".....|.....|.####|#...#|#...#|#...#|.####|....#|....#"},
    {'r', ".....|.....|#.##.|##..#|#....|#....|#...."},
    {'s', ".....|.....|.####|#....|.###.|....#|####."},
    {'t', ".#...|.#...|###..|.#...|.#...|.#..#|..##."},
    {'u', ".....|.....|#...#|#...#|#...#|#..##|.##.#"},
    {'v', ".....|.....|#...#|#...#|#...#|.#.#.|..#.."},
    {'w', ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#."},
    {'x', ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#"},
    {'y', ".....|.....|#...#|#...#|#...#|#...#|.####|....#|.###."},
    {'z', ".....|.....|#####|...#.|..#..|.#...|#####"},
    {'{', "...##|..#..|..#..|.#...|..#..|..#..|...##"},
    {'|', "..#..|..#..|..#..|..#..|..#..|..#..|..#..|..#.."},
    {'}', "##...|..#..|..#..|...#.|..#..|..#..|##..."},
    {'~', ".....|.....|.#...|#.#.#|...#."},
    // Letters and signs of the upper half without a simple base letter.
    {0x91, ".....|.....|##.#.|..#.#|.####|#.#..|.##.#"},    // ae
    {0x92, ".####|#.#..|#.#..|#.##.|###..|#.#..|#.###"},    // AE
    {0x9B, ".....|....#|.###.|#..##|#.#.#|##..#|.###."},    // o slash
    {0x9C, "..##.|.#..#|.#...|###..|.#...|.#..#|#.##."},    // pound
    {0x9D, ".####|#..##|#.#.#|#.#.#|#.#.#|##..#|####."},    // O slash
    {0x9E, ".....|#...#|.#.#.|..#..|.#.#.|#...#|....."},    // multiplication
    {0x9F, "...##|..#..|..#..|.###.|..#..|..#..|##..."},    // f hook
    {0xA6, ".###.|....#|.####|#...#|.####|.....|#####"},    // ordinal a
    {0xA7, ".###.|#...#|#...#|#...#|.###.|.....|#####"},    // ordinal o
    {0xA8, "..#..|.....|..#..|.#...|#....|#...#|.###."},    // inverted ?
    {0xA9, ".###.|#...#|###.#|##.##|###.#|##.##|.###."},    // registered
    {0xAA, ".....|.....|.....|#####|....#|....#"},          // not sign
    {0xAB, "#....|#...#|#..#.|..#..|.#.##|#...#|...##"},    // one half
    {0xAC, "#....|#...#|#..#.|..#..|.#.#.|#.###|...#."},    // one quarter
    {0xAD, "..#..|.....|..#..|..#..|..#..|..#..|..#.."},    // inverted !
    {0xAE, ".....|..#.#|.#.#.|#.#..|.#.#.|..#.#|....."},    // guillemet left
    {0xAF, ".....|#.#..|.#.#.|..#.#|.#.#.|#.#..|....."},    // guillemet right
    {0xB8, ".###.|#...#|#.###|#.#..|#.###|#...#|.###."},    // copyright
    {0xBD, "..#..|.####|#.#..|#.#..|#.#..|.####|..#.."},    // cent
    {0xBE, "#...#|.#.#.|#####|..#..|#####|..#..|..#.."},    // yen
    {0xCF, ".....|#...#|.###.|.#.#.|.###.|#...#|....."},    // currency
    {0xD0, ".##..|...#.|.####|#...#|#...#|#...#|.###."},    // eth
    {0xD1, "###..|#..#.|#...#|###.#|#...#|#..#.|###.."},    // ETH
    {0xD5, ".....|.....|.##..|..#..|..#..|..#..|.###."},    // dotless i
    {0xDD, "..#..|..#..|..#..|.....|..#..|..#..|..#.."},    // broken bar
    {0xE1, ".##..|#..#.|#..#.|###..|#..#.|#..#.|#.##.|#...."},  // sharp s
    {0xE6, ".....|.....|#...#|#...#|#...#|##..#|#.##.|#....|#...."},  // micro
    {0xE7, ".....|#....|####.|#...#|#...#|#...#|####.|#....|#...."},  // thorn
    {0xE8, "#....|####.|#...#|#...#|####.|#....|#...."},    // THORN
    {0xEE, "#####"},                                        // macron
    {0xEF, "...#.|..#.."},                                  // acute accent
    {0xF0, ".....|.....|.....|.###."},                      // soft hyphen
    {0xF1, "..#..|..#..|#####|..#..|..#..|.....|#####"},    // plus-minus
    {0xF2, ".....|.....|.....|.....|.....|.....|.....|#####|.....|#####"},  // double low line
    {0xF3, "##...|..#.#|.#.#.|#.#..|.#.#.|#.###|...#."},    // three quarters
    {0xF4, ".####|##.#.|##.#.|.##.#|..#.#|..#.#|..#.#"},   // pilcrow
    {0xF5, ".###.|#....|.##..|#..#.|.##..|...#.|.###."},    // section
    {0xF6, ".....|..#..|.....|#####|.....|..#..|....."},    // division
    {0xF7, ".....|.....|.....|.....|.....|.....|.....|..#..|.##.."},  // cedilla
    {0xF8, ".##..|#..#.|#..#.|.##.."},                      // degree
    {0xF9, "#...#"},                                        // diaeresis
    {0xFA, ".....|.....|.....|..#..|....."},                // middle dot
    {0xFB, "..#..|.##..|..#..|.###."},                      // superscript 1
    {0xFC, "###..|..#..|.##..|..#..|###.."},                // superscript 3
    {0xFD, ".##..|...#.|..#..|.#...|.###."},                // superscript 2
    {0xFE, ".....|.....|####.|####.|####.|####."},          // square
};

// The environment's symbol font: these bytes are Greek letters and signs
// in every text of the program, on the screen as in the listing (the
// listing viewer decodes the same bytes). Our texts never mean the cp850
// box, shade or accented glyphs that sit there.
const Art symbol_art[] = {
    {0x88, ".....|..#..|...#.|#####|...#.|..#..|....."},                // arrow
    {0x89, "#...#|...#.|..#..|.#...|#....|.....|#.#.#"},                // per mille
    {0xA3, "..#..|..#..|.#.#.|.#.#.|#...#|#...#|#####"},                // Delta
    {0xA5, "..#..|.###.|#.#.#|#.#.#|#.#.#|.###.|..#.."},                // Phi
    {0xB0, ".###.|#...#|#...#|#####|#...#|#...#|.###."},                // theta
    {0xB8, "..#..|..#..|#.#.#|#.#.#|#.#.#|#.#.#|.###.|..#..|..#.."},    // psi
    {0xBA, ".....|.....|.##.#|#..#.|#..#.|#..#.|.##.#"},                // alpha
    {0xBB, ".##..|#..#.|#..#.|###..|#...#|#...#|####.|#....|#...."},    // beta
    {0xBC, ".....|.....|#...#|.#.#.|.#.#.|..#..|.#.#.|.#.#.|#...#"},    // chi
    {0xBE, ".....|.....|.###.|#....|.##..|#....|.###."},                // epsilon
    {0xC0, ".....|.....|#...#|.#.#.|.#.#.|..#..|..#..|.#.#.|..#.."},    // gamma
    {0xC1, "#####|...#.|..#..|.#...|#....|#....|.###.|....#|...#."},    // zeta
    {0xC5, "#....|.#...|.#...|..#..|.#.#.|#...#|#...#"},                // lambda
    {0xC6, ".....|.....|#...#|#...#|#...#|##..#|#.##.|#....|#...."},    // mu
    {0xC7, ".....|.....|##..#|.#..#|.#..#|.#.#.|..#.."},                // nu
    {0xCB, ".....|.....|.###.|#...#|#...#|#...#|####.|#....|#...."},    // rho
    {0xCC, ".....|.....|.####|#..#.|#...#|#...#|.###."},                // sigma
    {0xDA, "..#..|..#..|.###.|#.#.#|#.#.#|#.#.#|.###.|..#..|..#.."},    // phi
    {0xE0, ".....|.....|.##.#|#..#.|#..#.|#..#.|.##.#"},                // alpha
    {0xEC, ".....|.....|.#.#.|#.#.#|#.#.#|.#.#.|....."},                // infinity
    {0xF2, "#....|.##..|...##|.##..|#....|.....|#####"},                // greater or equal
    {0xF3, "....#|..##.|##...|..##.|....#|.....|#####"},                // less or equal
    {0xF7, ".....|.##.#|#.##.|.....|.##.#|#.##.|....."},                // approximately
};

// Accented letters: code, base letter, accent (u umlaut, a acute, g grave,
// c circumflex, t tilde, r ring, d cedilla).
struct Compose {
  unsigned char code, base;
  char accent;
};
const Compose composed[] = {
    {0x80, 'C', 'd'}, {0x81, 'u', 'u'}, {0x82, 'e', 'a'}, {0x83, 'a', 'c'}, {0x84, 'a', 'u'},
    {0x85, 'a', 'g'}, {0x86, 'a', 'r'}, {0x87, 'c', 'd'}, {0x88, 'e', 'c'}, {0x89, 'e', 'u'},
    {0x8A, 'e', 'g'}, {0x8B, 0xD5, 'u'}, {0x8C, 0xD5, 'c'}, {0x8D, 0xD5, 'g'}, {0x8E, 'A', 'u'},
    {0x8F, 'A', 'r'}, {0x90, 'E', 'a'}, {0x93, 'o', 'c'}, {0x94, 'o', 'u'}, {0x95, 'o', 'g'},
    {0x96, 'u', 'c'}, {0x97, 'u', 'g'}, {0x98, 'y', 'u'}, {0x99, 'O', 'u'}, {0x9A, 'U', 'u'},
    {0xA0, 'a', 'a'}, {0xA1, 0xD5, 'a'}, {0xA2, 'o', 'a'}, {0xA3, 'u', 'a'}, {0xA4, 'n', 't'},
    {0xA5, 'N', 't'}, {0xB5, 'A', 'a'}, {0xB6, 'A', 'c'}, {0xB7, 'A', 'g'}, {0xC6, 'a', 't'},
    {0xC7, 'A', 't'}, {0xD2, 'E', 'c'}, {0xD3, 'E', 'u'}, {0xD4, 'E', 'g'}, {0xD6, 'I', 'a'},
    {0xD7, 'I', 'c'}, {0xD8, 'I', 'u'}, {0xDE, 'I', 'g'}, {0xE0, 'O', 'a'}, {0xE2, 'O', 'c'},
    {0xE3, 'O', 'g'}, {0xE4, 'o', 't'}, {0xE5, 'O', 't'}, {0xE9, 'U', 'a'}, {0xEA, 'U', 'c'},
    {0xEB, 'U', 'g'}, {0xEC, 'y', 'a'}, {0xED, 'Y', 'a'},
};

// Box characters: up, down, left, right (0 none, 1 single, 2 double).
struct Box {
  unsigned char code;
  char up, down, left, right;
};
const Box boxes[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1},
    {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1},
    {0xC5, 1, 1, 1, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

unsigned char table[256][13];
bool built = false;

void set_bit(unsigned char* g, int row, int col) {
  if (row >= 0 && row < 13 && col >= 0 && col < 8) g[row] |= static_cast<unsigned char>(0x80 >> col);
}

void put_art(unsigned char* g, const char* rows, int first_row) {
  int row = first_row, col = 0;
  for (const char* p = rows; *p; ++p) {
    if (*p == '|') {
      ++row;
      col = 0;
      continue;
    }
    if (*p == '#') set_bit(g, row, col);
    ++col;
  }
}

// The top row of a glyph's ink (cell row), 13 when empty.
int top_row(const unsigned char* g) {
  for (int r = 0; r < 13; ++r)
    if (g[r]) return r;
  return 13;
}

void put_accent(unsigned char* g, char accent, bool capital) {
  // Two rows above the letter: cell rows 1 and 2 over capitals, 3 and 4 over
  // small letters (whose body begins at row 5).
  int r = capital ? 1 : 3;
  switch (accent) {
    case 'u': put_art(g, "#...#", r); break;
    case 'a': put_art(g, "...#.|..#..", r); break;
    case 'g': put_art(g, ".#...|..#..", r); break;
    case 'c': put_art(g, "..#..|.#.#.", r); break;
    case 't': put_art(g, ".#..#|#.##.", r); break;
    case 'r': put_art(g, "..#..|.#.#.|..#..", r - 1); break;
    case 'd': put_art(g, "..#..|.##..", 10); break;
  }
}

void put_box(unsigned char* g, const Box& b) {
  const int cx = 2, cy = 6;
  auto vert = [&](int kind, int from, int to) {
    if (kind == 1)
      for (int r = from; r <= to; ++r) set_bit(g, r, cx);
    if (kind == 2)
      for (int r = from; r <= to; ++r) {
        set_bit(g, r, cx - 1);
        set_bit(g, r, cx + 1);
      }
  };
  auto horiz = [&](int kind, int from, int to) {
    if (kind == 1)
      for (int c = from; c <= to; ++c) set_bit(g, cy, c);
    if (kind == 2)
      for (int c = from; c <= to; ++c) {
        set_bit(g, cy - 1, c);
        set_bit(g, cy + 1, c);
      }
  };
  vert(b.up, 0, cy);
  vert(b.down, cy, 12);
  horiz(b.left, 0, cx);
  horiz(b.right, cx, 7);
}

void build() {
  if (built) return;
  std::memset(table, 0, sizeof table);
  for (const Art& a : ascii_art) put_art(table[a.code], a.rows, 3);
  for (const Compose& c : composed) {
    unsigned char* g = table[c.code];
    std::memcpy(g, table[c.base], 13);
    bool capital = top_row(table[c.base]) <= 3 && c.base != 0xD5;
    if (c.base >= 'a' && c.base <= 'z') capital = false;
    put_accent(g, c.accent, capital);
  }
  for (const Box& b : boxes) put_box(table[b.code], b);
  // Shades and blocks fill the whole cell so that they join.
  for (int r = 0; r < 13; ++r) {
    table[0xB0][r] = (r % 2) ? 0x22 : 0x88;
    table[0xB1][r] = (r % 2) ? 0x55 : 0xAA;
    table[0xB2][r] = (r % 2) ? 0xDD : 0x77;
    table[0xDB][r] = 0xFF;
    table[0xDC][r] = r >= 6 ? 0xFF : 0;
    table[0xDF][r] = r < 6 ? 0xFF : 0;
  }
  for (const Art& a : symbol_art) {
    std::memset(table[a.code], 0, 13);
    put_art(table[a.code], a.rows, 3);
  }
  // Byte 6 is a tick, as in the environment's font: the check sheets put it
  // behind a check that found nothing. The house of code 127 and the other
  // control pictures stay blank; code 255 is a non-breaking space.
  put_art(table[0x06], ".....|....#|...#.|#.#..|.#...", 3);
  built = true;
}

std::vector<int> font_stack;
int font = 0;
}  // namespace

const unsigned char* glyph(unsigned char c) {
  build();
  return table[c];
}

int current_font() { return font; }

int text_width(const char* s, int n) {
  if (!s || n <= 0) return 0;
  n = static_cast<int>(strnlen(s, static_cast<std::size_t>(n)));
  return n > 0 ? 8 * n - 3 : 0;
}

void draw_glyphs(int x, int y, const unsigned char* s, int n, uint32_t c, int font_word) {
  build();
  Rect v = scr.view;
  // Whole glyphs outside the view are skipped before any pixel test.
  for (int pass = 0; pass < ((font_word & 0x10000) ? 2 : 1); ++pass) {
    for (int i = 0; i < n; ++i) {
      int gx = x + 8 * i + pass;
      if (gx > v.x2 || gx + 7 < v.x1 || y + 2 < v.y1 || y - 10 > v.y2) continue;
      const unsigned char* g = table[s[i]];
      for (int row = 0; row < 13; ++row) {
        unsigned char bits = g[row];
        if (!bits) continue;
        int py = y - 10 + row;
        for (int col = 0; col < 8; ++col)
          if (bits & (0x80 >> col)) set_pixel(gx + col, py, c);
      }
    }
  }
}

}  // namespace kw

using namespace kw;

void Init_RFont(void) {
  font_stack.clear();
  font = 0;
}

void Pop_RFont(int f) {
  if (font_stack.size() < 256) font_stack.push_back(font);
  font = f;
}

void Push_RFont(void) {
  if (!font_stack.empty()) {
    font = font_stack.back();
    font_stack.pop_back();
  }
}

void Set_RFont(int f) { font = f; }
int Get_RFont(void) { return font; }

void pxQTxX(const char* text, int count, int extent[4]) {
  if (!extent) return;
  extent[0] = 0;
  extent[1] = text_width(text, count);
  extent[2] = -10;
  extent[3] = 3;
}
