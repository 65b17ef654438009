// Building blocks of the option pages.
#include "frame/options_page_items.h"

#include <cstddef>
#include <cstring>

#include "common/user_comment.h"
#include "common/view_area.h"
#include "frame/options_edit.h"
#include "platform/kav_win.h"

namespace {

bool is_black(int colour) {
  int r = 0, g = 0, b = 0;
  // The colour is split into its channels and counts as black only when all three are zero, so a
  // very dark grey gets no heading box.
  pxQCR(colour, &r, &g, &b);
  return r == 0 && g == 0 && b == 0;
}

// Pixels from the text's start to the end of the nth occurrence of symbol
// that a blank follows (where its subscript goes); -1 when there is none.
int width_through(const char* text, const char* symbol, int nth) {
  // An empty symbol is refused because the pattern would then be a lone blank and match every gap
  // between words.
  if (!text || !symbol || !*symbol || nth < 1) return -1;
  char pattern[16];
  std::size_t n = std::strlen(symbol);
  // The buffer holds the symbol, a blank and the terminator, so symbols of up to 14 characters
  // fit; a longer one counts as not found.
  if (n + 2 > sizeof pattern) return -1;
  std::memcpy(pattern, symbol, n);
  pattern[n] = ' ';
  pattern[n + 1] = 0;
  const char* at = text;
  const char* found = nullptr;
  for (int k = 0; k < nth; ++k) {
    found = std::strstr(at, pattern);
    if (!found) return -1;
    // The search resumes one character further on. Matches are not tied to a word start: "f" is
    // also found at the end of "of ", and nth has to count such hits.
    at = found + 1;
  }
  // The blank is left out of the measured part: for "Wert f in" and symbol "f" the match is at 5,
  // so 6 characters are measured.
  return Get_Text_Width_of_Chars(text, static_cast<int>(found - text + static_cast<std::ptrdiff_t>(n)));
}

// These adapters give the clamps the void* signature of the change callbacks; the pointer passed
// must be that of a double.
void clamp_min_one(void* v) { Clamp_Min_One(static_cast<double*>(v)); }
void clamp_min_zeta(void* v) { Clamp_Min_Zeta(static_cast<double*>(v)); }
void clamp_min_zero(void* v) { Clamp_Min_Zero(static_cast<double*>(v)); }
void clamp_k0(void* v) { Clamp_K0(static_cast<double*>(v)); }
void clamp_min_ten(void* v) { Clamp_Min_Ten(static_cast<double*>(v)); }

}  // namespace

Options_Page Begin_Options_Page(int area, int x0, int page_width) {
  Options_Page p{};
  p.area = area;
  p.x0 = x0;
  // For a page width of 450 and x0 of 10 this gives 435, which is 445 in the area, 5 pixels short
  // of the page width.
  p.right = page_width - x0 - 5;
  Get_Options_Page_Columns(page_width, &p.note_x, &p.box_x);
  p.highlight = options_edit.highlight_colour;
  return p;
}

void Add_Options_Heading(const Options_Page& p, int y, const char* text, int box_colour) {
  if (is_black(p.highlight))
    Add_Filled_Box_to_View_Area(p.area, p.x0 - 4, y - 12, p.x0 + p.right, y + 4, Options_Page_Colour(box_colour));
  Add_Label_to_View_Area(p.area, p.x0, y, text, OPTIONS_HEADING_STYLE, p.highlight, 0);
}

int Options_Note_X(const Options_Page& p, const char* text, int min_x, int end) {
  // A negative min_x skips the fitting altogether, so end has no effect either.
  if (min_x < 0) return p.note_x;
  int width = Get_Text_Width_of_Chars(text, static_cast<int>(std::strlen(text)));
  int right = end < 0 ? p.right : end;
  // With right 435, note_x 300 and a width of 200 the note moves to 235. A min_x of 250 then wins,
  // even though the text ends at 450.
  int x = right - width < p.note_x ? right - width : p.note_x;
  return x < min_x ? min_x : x;
}

void Add_Options_Note_At(const Options_Page& p, int x, int y, const char* text, int colour) {
  Add_Filled_Box_to_View_Area(p.area, p.x0 + x - 5, y - 11, p.x0 + p.right, y + 4,
                              Options_Page_Colour(OPTIONS_NOTE_BOX));
  Add_Label_to_View_Area(p.area, p.x0 + x, y, text, OPTIONS_NOTE_STYLE, colour, 0);
}

int Add_Options_Explanation(const Options_Page& p, int x, int y, const char* text, int colour, int reserve) {
  // A broken line may keep one letter beyond the width it was broken at.
  int width = p.right - reserve - x - Get_Text_Advance_in_Font("x", OPTIONS_NOTE_STYLE);
  // Counting and drawing must use the same width and style, or the box would not match the lines.
  int lines = Count_Wrapped_Text_Lines(text, width, OPTIONS_NOTE_STYLE);
  if (lines <= 0) return y;
  // Taken before y is handed over by address below. Three lines from y 100 end at 132, and the box
  // spans 89 to 136.
  int last = y + 16 * (lines - 1);
  Add_Filled_Box_to_View_Area(p.area, p.x0 + x - 5, y - 11, p.x0 + p.right, last + 4,
                              Options_Page_Colour(OPTIONS_NOTE_BOX));
  Add_Wrapped_Text_to_View_Area(p.area, p.x0 + x, width, &y, text, OPTIONS_NOTE_STYLE, colour, 16);
  return last;
}

void Add_Options_Note(const Options_Page& p, int y, const char* text, int colour, int min_x, int end) {
  int x = Options_Note_X(p, text, min_x, end);
  // A note moved out of the column takes its box along, 5 pixels to its left.
  int box = x == p.note_x ? p.box_x : x - 5;
  Add_Filled_Box_to_View_Area(p.area, p.x0 + box, y - 11, p.x0 + p.right, y + 4,
                              Options_Page_Colour(OPTIONS_NOTE_BOX));
  Add_Label_to_View_Area(p.area, p.x0 + x, y, text, OPTIONS_NOTE_STYLE, colour, 0);
}

void Add_Options_Text_Subscript(const Options_Page& p, int x, int y, const char* text, const char* symbol,
                                int nth, const char* subscript, int colour) {
  int width = width_through(text, symbol, nth);
  // A symbol that is not found leaves the text without a subscript, with no error.
  if (width < 0) return;
  Add_Label_to_View_Area(p.area, p.x0 + x + width + 1, y + 2, subscript, OPTIONS_NOTE_STYLE, colour, 0);
}

void Add_Options_Note_Subscript(const Options_Page& p, int y, const char* note, const char* symbol, int nth,
                                const char* subscript, int colour, int min_x) {
  // This meets the note only if text and min_x are those given to Add_Options_Note; its end cannot
  // be passed here, so a note shifted by end would not match.
  Add_Options_Text_Subscript(p, Options_Note_X(p, note, min_x), y, note, symbol, nth, subscript, colour);
}

int Options_Mark_X(const Options_Page& p, const char* text) {
  int width = Get_Text_Width_of_Chars(text, static_cast<int>(std::strlen(text)));
  // The box is at least 75 pixels wide: with right 435, a text of 60 starts it at 360, one of 80
  // at 345.
  return p.right - 75 < p.right - width - 10 ? p.right - 75 : p.right - width - 10;
}

void Add_Options_Mark(const Options_Page& p, int y, const char* text, int min_x) {
  int black = Options_Page_Colour(OPTIONS_BLACK);
  int width = Get_Text_Width_of_Chars(text, static_cast<int>(std::strlen(text)));
  int x1 = Options_Mark_X(p, text);
  if (x1 < min_x) x1 = min_x;
  // A mark pushed right keeps its full width and may pass the right edge: min_x 400 and a text of
  // 80 give a box from 400 to 490.
  int x2 = x1 + width + 10 > p.right ? x1 + width + 10 : p.right;
  Add_Filled_Box_to_View_Area(p.area, p.x0 + x1, y - 11, p.x0 + x2, y + 4, Options_Page_Colour(OPTIONS_NOTE_BOX));
  Add_Label_to_View_Area(p.area, p.x0 + x2 - 5, y, text, OPTIONS_NOTE_STYLE, black, 1);
}

void Add_Options_Symbol(const Options_Page& p, int x, int y, const char* symbol, const char* subscript,
                        int colour) {
  Add_Label_to_View_Area(p.area, p.x0 + x, y, symbol, OPTIONS_TEXT_STYLE, colour, 0);
  if (subscript && *subscript)
    Add_Label_to_View_Area(p.area, p.x0 + x + 6, y + 2, subscript, OPTIONS_NOTE_STYLE, colour, 0);
}

// A clamp not listed here, null included, gives no callback, so a new clamp needs both an adapter
// above and a line here.
View_Area_Change_Callback Options_Field_Callback(void (*clamp)(double*)) {
  if (clamp == Clamp_Min_One) return clamp_min_one;
  if (clamp == Clamp_Min_Zeta) return clamp_min_zeta;
  if (clamp == Clamp_Min_Zero) return clamp_min_zero;
  if (clamp == Clamp_K0) return clamp_k0;
  if (clamp == Clamp_Min_Ten) return clamp_min_ten;
  return nullptr;
}
