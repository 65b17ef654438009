// Document model of a listing in the output mark-up, as the parser builds it
// and the layout reads it. Texts stay cp850 bytes; only the renderers decode
// them (Decode_OLI_Byte).
//
// A document is a flat stream of elements. A table is TABLE_BEGIN (with its
// titles and column marks in the table record), its body lines and
// TABLE_END; layout directives may stand between the body lines, because a
// directive never closes a table.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Character styles of the inline escapes (byte 0xCE + letter). Every style
// ends at the line end.
enum : unsigned char {
  OLI_STYLE_BOLD = 0x01,       // ╬H, ╬b, ╬N
  OLI_STYLE_ITALIC = 0x02,     // ╬S
  OLI_STYLE_UNDERLINE = 0x04,  // ╬_
  OLI_STYLE_SUB = 0x08,        // ╬\ and ╬T
  OLI_STYLE_SUP = 0x10,        // ╬/
};

// One character cell: a cp850 byte (symbol-font bytes included) and its style.
struct OLI_Cell {
  unsigned char byte;
  unsigned char style;
};

struct OLI_Text_Line {
  std::vector<OLI_Cell> cells;  // escapes removed, marker blank stripped
  int source_line = 0;          // 1-based line of the listing
  bool rule_only = false;       // held only ╬{…} groups: drawn as a thin rule, no height
};

enum OLI_Element_Kind {
  OLI_EL_CONTENTS,     // index: line of the contents entry
  OLI_EL_NEWPAGE,
  OLI_EL_FLAGS,        // value: the #SETFLAGS word
  OLI_EL_DIRECTIVE,    // index: directives
  OLI_EL_TABLE_BEGIN,  // index: tables (#SHOWTABLE and #SHOWTEXT)
  OLI_EL_LINE,         // index: lines (body of a table, text or paragraph)
  OLI_EL_TABLE_END,    // index: tables
  OLI_EL_PARA_FORMAT,  // index: formats (start of a paragraph section)
  OLI_EL_PARA_END,     // value: spacing after the section, cm
  OLI_EL_GRAFIC,       // index: grafics (#SHOWGRAFIC and #STRIPEGRAFIC)
};

struct OLI_Element {
  int kind = 0;
  int index = -1;
  double value = 0.0;
  int source_line = 0;
};

struct OLI_Title {
  int line;   // index into lines
  int level;  // 1, 2 or 3
};

struct OLI_Table {
  int is_text = 0;                // #SHOWTEXT: plain lines, no head
  int counts[3] = {0, 0, 0};      // title lines per level
  std::vector<OLI_Title> titles;
  int column[4] = {0, 0, -1, -1};  // first ints of the column line, recorded only
  int extra[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // the 8 ints of the "2 0 -1 -1 n" form
  std::vector<double> marks;      // column marks in character cells
  int closed = 0;                 // ended by #END_OF_TEXT
};

// Layout calls of the graphics library as the listing carries them.
enum OLI_Directive_Call {
  OLI_DIR_SET_LAYOUT,
  OLI_DIR_SET_MARGINS_CM,
  OLI_DIR_SET_MARGINS_CHAR,
  OLI_DIR_SET_Y_POSITION_CM,
  OLI_DIR_RESERVE_SPACE_CM,
  OLI_DIR_STORE_Y_POSITION,
  OLI_DIR_RESTORE_Y_POSITION,
  OLI_DIR_RESET_MAX_MARGIN,
  OLI_DIR_PUSH_MARGINS,
  OLI_DIR_POP_MARGINS,
  OLI_DIR_SET_BOOKMARK,
};

struct OLI_Directive {
  int call = 0;
  int mode = 0;                   // first integer argument (mode, slot, code, flags)
  double reals[4] = {0, 0, 0, 0};
  std::string text;               // bookmark text, cp850, quotes removed
  int has_text = 0;
};

// Paragraph format record of #SHOWPARA, lengths converted to cm.
struct OLI_Para_Format {
  unsigned flags = 0;
  int format_code = 4;
  double spacing_cm = 0.0;       // before the section
  double indent_1_cm = 0.0;      // first line
  double indent_2_cm = 0.0;      // following lines
  double line_factor = 1.0;
  double extra_cm = 0.0;
  int pair[2] = {0, 0};
  std::vector<double> tabs_cm;   // tab stops
  double tab_interval_cm = 0.0;  // one interval instead of stops
};

// Drawing command of a graphic block or stripe.
struct OLI_Grafic_Command {
  int code = 0;          // 1 line, 2 text, 7 text style, 27 symbol file, 34 named symbol, 75 picture
  double v[4] = {0, 0, 0, 0};  // 1: x1 y1 x2 y2; 2/27/34: x y; 75: w h; 7: style
  int flags = 0;         // 75: picture flags
  std::string name;      // 27/34/75: name as written (cp850)
  int refused = 0;       // 27/75: name points outside the symbol folder
  int text_line = -1;    // 2: index into lines
  std::vector<unsigned char> data;  // 75 with flag 0x1000: the embedded file
  int source_line = 0;
};

struct OLI_Stripe {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // y0..y1 bottom to top; x1 <= x0 when only a height was given
  int first = 0, count = 0;               // commands of the stripe
};

struct OLI_Grafic {
  int is_stripes = 0;    // #STRIPEGRAFIC
  std::vector<OLI_Title> titles;
  int flags = 0;         // the "-999 flags" prefix
  int kind = 1;
  double x0 = 0, x1 = 10, y0 = 0, y1 = 5;  // extent: x0..x1 left to right, y0 bottom, y1 top (cm)
  std::vector<OLI_Grafic_Command> commands;
  std::vector<OLI_Stripe> stripes;
  int terminated = 0;
};

enum { OLI_NOTE = 0, OLI_WARNING = 1 };

struct OLI_Diagnostic {
  int severity = OLI_WARNING;
  int line = 0;  // 1-based listing line, 0 for the whole file
  std::string message;
};

struct OLI_Document {
  std::vector<OLI_Element> elements;
  std::vector<OLI_Text_Line> lines;
  std::vector<OLI_Table> tables;
  std::vector<OLI_Para_Format> formats;
  std::vector<OLI_Directive> directives;
  std::vector<OLI_Grafic> grafics;
  std::vector<OLI_Diagnostic> diagnostics;
};

// Bounds on what a listing may ask for; more is a diagnostic, never a crash.
enum {
  OLI_MAX_FILE_BYTES = 64 * 1024 * 1024,
  OLI_MAX_LINE_BYTES = 4096,
  OLI_MAX_TITLES = 200,         // title lines of one head
  OLI_MAX_MARKS = 64,           // column marks of one table
  OLI_MAX_TABS = 100,           // tab stops of one format
  OLI_MAX_COMMANDS = 100000,    // drawing commands of one graphic
  OLI_MAX_STRIPES = 20000,      // stripes of one graphic
  OLI_MAX_PICTURE_BYTES = 16 * 1024 * 1024,
  OLI_SLOTS = 16,               // stored vertical positions
  OLI_MAX_MARGIN_STACK = 64,
};

// The listing font: a monospace face of 7.5 pt whose advance is 1233/2048 em
// (DejaVu Sans Mono), lines 9 pt apart. Lengths that the mark-up gives in
// characters (column marks, tab units) become cm with these.
constexpr double OLI_POINT_CM = 2.54 / 72.0;
constexpr double OLI_FONT_PT = 7.5;
constexpr double OLI_CELL_CM = OLI_FONT_PT * 1233.0 / 2048.0 * OLI_POINT_CM;
constexpr double OLI_LINE_CM = 9.0 * OLI_POINT_CM;

// Unicode code point of a cp850 byte.
unsigned Decode_CP850_Byte(unsigned char byte);
// Unicode code point that the listing font draws for a byte: the symbol-font
// bytes as their Greek letters and signs, every other byte as cp850.
unsigned Decode_OLI_Byte(unsigned char byte);
// Appends the UTF-8 form of a code point.
void Append_UTF8(std::string* out, unsigned code_point);
// UTF-8 of cp850 text without symbol-font mapping (bookmark and title texts).
std::string CP850_To_UTF8(const std::string& text);
// The characters of a line decoded to UTF-8 (styles dropped).
std::string OLI_Line_UTF8(const OLI_Text_Line& line);

// Splits a text line's bytes into cells: escapes become styles (every style
// ends at the line end), ╬{…} groups vanish, unknown escapes are dropped.
// Reports dropped escapes through *unknown_escapes when given.
void Decode_OLI_Text(const unsigned char* bytes, std::size_t size, OLI_Text_Line* line,
                     int* unknown_escapes);

int Count_OLI_Warnings(const OLI_Document* document);
