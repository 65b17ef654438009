// Character decoding of the listing: cp850 with the listing font's symbol
// bytes, and the inline escapes.
#include "platform/oli_viewer/oli_document.h"

namespace {

// cp850 0x80..0xFF as Unicode.
const unsigned short cp850_high[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The listing font draws these bytes as Greek letters and signs.
struct Symbol_Byte {
  unsigned char byte;
  unsigned short code_point;
};
const Symbol_Byte symbol_bytes[] = {
    {0x88, 0x2192},  // arrow from a comparison to its consequence
    {0x89, 0x2030},  // per mille
    {0xA3, 0x0394},  // Delta
    {0xA5, 0x03A6},  // Phi
    {0xB0, 0x03B8},  // theta
    {0xB8, 0x03C8},  // psi
    {0xBA, 0x03B1},  // alpha
    {0xBB, 0x03B2},  // beta
    {0xBC, 0x03C7},  // chi
    {0xBE, 0x03B5},  // epsilon
    {0xC0, 0x03B3},  // gamma
    {0xC1, 0x03B6},  // zeta (the reduction factor; EC2 calls the same byte eta)
    {0xC5, 0x03BB},  // lambda
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xCB, 0x03C1},  // rho
    {0xCC, 0x03C3},  // sigma
    {0xDA, 0x03C6},  // phi
    {0xE0, 0x03B1},  // alpha (EC2)
    {0xEC, 0x221E},  // infinity
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xF7, 0x2248},  // approximately equal
};

unsigned short symbol_table[256];
bool symbol_table_ready = false;

void build_symbol_table() {
  for (int b = 0; b < 256; ++b)
    symbol_table[b] = static_cast<unsigned short>(Decode_CP850_Byte(static_cast<unsigned char>(b)));
  for (const Symbol_Byte& s : symbol_bytes) symbol_table[s.byte] = s.code_point;
  symbol_table_ready = true;
}

const unsigned char escape_byte = 0xCE;
const unsigned char middle_dot = 0xFA;  // cp850 "·"

}  // namespace

unsigned Decode_CP850_Byte(unsigned char byte) { return byte < 128 ? byte : cp850_high[byte - 128]; }

unsigned Decode_OLI_Byte(unsigned char byte) {
  if (!symbol_table_ready) build_symbol_table();
  return symbol_table[byte];
}

void Append_UTF8(std::string* out, unsigned c) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (c >> 18)));
    out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string CP850_To_UTF8(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x20) continue;
    Append_UTF8(&out, Decode_CP850_Byte(c));
  }
  return out;
}

std::string OLI_Line_UTF8(const OLI_Text_Line& line) {
  std::string out;
  for (const OLI_Cell& cell : line.cells) Append_UTF8(&out, Decode_OLI_Byte(cell.byte));
  return out;
}

void Decode_OLI_Text(const unsigned char* bytes, std::size_t size, OLI_Text_Line* line,
                     int* unknown_escapes) {
  line->cells.clear();
  line->rule_only = false;
  unsigned char style = 0;
  bool had_group = false;
  for (std::size_t i = 0; i < size; ++i) {
    unsigned char c = bytes[i];
    if (c != escape_byte) {
      line->cells.push_back({c, style});
      continue;
    }
    if (i + 1 >= size) break;  // an escape byte at the line end is dropped
    unsigned char letter = bytes[++i];
    switch (letter) {
      case 'H': case 'b': case 'N': style |= OLI_STYLE_BOLD; break;
      case 'S': style |= OLI_STYLE_ITALIC; break;
      case '_': style |= OLI_STYLE_UNDERLINE; break;
      case 'T': case '\\': style = static_cast<unsigned char>((style & ~OLI_STYLE_SUP) | OLI_STYLE_SUB); break;
      case '/': style = static_cast<unsigned char>((style & ~OLI_STYLE_SUB) | OLI_STYLE_SUP); break;
      case 'r': style = 0; break;
      case '{':
        // A group (row marks "╬R3840") takes no room; it ends at "}" or the line end.
        had_group = true;
        while (i + 1 < size && bytes[i + 1] != '}') ++i;
        if (i + 1 < size) ++i;
        break;
      default:
        if (unknown_escapes) ++*unknown_escapes;
        break;
    }
  }
  // "╬/.╬r": a raised point on its own is the multiplication dot.
  std::vector<OLI_Cell>& cells = line->cells;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!(cells[i].style & OLI_STYLE_SUP) || cells[i].byte != '.') continue;
    bool alone_before = i == 0 || !(cells[i - 1].style & OLI_STYLE_SUP);
    bool alone_after = i + 1 == cells.size() || !(cells[i + 1].style & OLI_STYLE_SUP);
    if (alone_before && alone_after) cells[i] = {middle_dot, static_cast<unsigned char>(cells[i].style & ~OLI_STYLE_SUP)};
  }
  if (had_group) {
    bool blank = true;
    for (const OLI_Cell& cell : cells)
      if (cell.byte != ' ') blank = false;
    line->rule_only = blank;
    if (blank) cells.clear();
  }
}

int Count_OLI_Warnings(const OLI_Document* document) {
  if (!document) return 0;
  int n = 0;
  for (const OLI_Diagnostic& d : document->diagnostics)
    if (d.severity == OLI_WARNING) ++n;
  return n;
}
