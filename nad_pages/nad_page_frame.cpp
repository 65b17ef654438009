// The frame shared by the national-annex edit pages.
#include "nad_pages/nad_page_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

// The columns in the font: the right edge of the chapter column, the left
// edge of the explanation column, its width, and how much the parameter
// column is stretched (in 1/1000).
struct Columns {
  int chapter_right, explanation_left, explanation_width, stretch;
};

const Columns& columns() {
  static const Columns c = [] {
    // The widest chapter ("2.4.2.4") and the head's "Kapitel" with room on
    // both sides; the explanation column for 40 letters of the small font.
    int chapter = std::max(Get_Text_Width_in_Font("2.4.2.4", NAD_PAGE_ROW_FONT),
                           Get_Text_Width_in_Font("Kapitel", NAD_PAGE_HEADING_FONT));
    int chapter_right = std::max(56, 10 + chapter + 8);
    // The layout was drawn for letters 5 pixels apart (the small font).
    int stretch = std::max(1000, Get_Text_Advance_in_Font("x", NAD_PAGE_SMALL_FONT) * 1000 / 5);
    int explanation_left = chapter_right + (200 - 56) * stretch / 1000;
    std::string widest(40, 'x');
    int explanation_width = std::max(182, 6 + Get_Text_Width_in_Font(widest.c_str(), NAD_PAGE_SMALL_FONT) + 6);
    return Columns{chapter_right, explanation_left, explanation_width, stretch};
  }();
  return c;
}

// What already stands on the lines of the page being built, in pixels of
// the content: a text or field of the parameter column, or an index in the
// explanation column, that would lie on one of them goes behind it
// (symbols, indices and fields follow each other by their widths in the
// font, not by the x the layout gave them). The explanation's own start
// stays where the column begins.
struct Span {
  int y, x1, x2;
};
std::vector<Span> spans;

int behind_what_stands(int x, int y, int ink1, int ink2) {
  const Columns& c = columns();
  if (x < c.chapter_right || x == NAD_Page_X(206)) return x;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Span& s : spans) {
      int dy = std::abs(s.y - y);
      if (dy > 4) continue;
      int gap = dy == 0 ? 4 : 1;  // an index may stand close to its symbol
      if (x + ink2 < s.x1 - gap || x + ink1 > s.x2 + gap) continue;
      x = s.x2 + gap + 1 - ink1;
      moved = true;
    }
  }
  return x;
}

// A label's letters from its x: blanks before and after take no room.
void ink_of(const char* text, int font, int* ink1, int* ink2) {
  std::string t = text ? text : "";
  std::size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
  if (first == std::string::npos) {
    *ink1 = 0;
    *ink2 = -1;
    return;
  }
  *ink1 = Get_Text_Advance_in_Font(t.substr(0, first).c_str(), font);
  *ink2 = Get_Text_Width_in_Font(t.substr(0, last + 1).c_str(), font);
}

void label_at(int area, int x, int y, const char* text, int font) {
  int ink1 = 0, ink2 = -1;
  ink_of(text, font, &ink1, &ink2);
  if (ink2 < ink1) return;
  x = behind_what_stands(NAD_Page_X(x), y, ink1, ink2);
  Add_Label_to_View_Area(area, x, y, text, font, BLACK_CI, 0);
  // Word by word: the blanks between words leave room for an index.
  std::string t = text;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t first = t.find_first_not_of(' ', i);
    if (first == std::string::npos) break;
    std::size_t end = t.find(' ', first);
    if (end == std::string::npos) end = t.size();
    int a = Get_Text_Advance_in_Font(t.substr(0, first).c_str(), font);
    int b = Get_Text_Width_in_Font(t.substr(0, end).c_str(), font);
    spans.push_back({y, x + a, x + b});
    i = end;
  }
}

}  // namespace

int NAD_Page_X(int x) {
  const Columns& c = columns();
  if (x <= 46) return x;  // the chapter column's texts and boxes
  if (x <= 56) return x + c.chapter_right - 56;  // what stands at its right edge moves with it
  if (x < 200) return c.chapter_right + (x - 56) * c.stretch / 1000;
  if (x < 382) return c.explanation_left + x - 200;
  return c.explanation_left + c.explanation_width + x - 382;
}

void Prepare_NAD_Page_State(NAD_Page_State* state, int editable) {
  // Kept once per run; asked again only if the palette was set up anew
  // (the cached index would then name another colour).
  Keep_View_Area_Colour(&state->row_colour, 234, 255, 251, Nearest_RGB_Color);
  Keep_View_Area_Colour(&state->header_colour, 205, 254, 244, Nearest_RGB_Color);
  Keep_View_Area_Colour(&state->grey_colour, 130, 130, 130, Nearest_RGB_Color);
  state->heading_font = NAD_PAGE_HEADING_FONT;
  state->row_font = NAD_PAGE_ROW_FONT;
  state->small_font = NAD_PAGE_SMALL_FONT;
  state->heading_enabled = 1;
  state->never_enabled = 0;
  state->editable = editable ? 1 : 0;
  spans.clear();
}

void Add_NAD_Row_Boxes(int area, const NAD_Page_State* state, int top, int bottom) {
  Add_Filled_Box_to_View_Area(area, 4, top, NAD_Page_X(56), bottom, state->row_colour);
  Add_Filled_Box_to_View_Area(area, NAD_Page_X(200), top, NAD_Page_X(382), bottom, state->row_colour);
}

int Add_NAD_Page_Row(int area, const NAD_Page_State* state, const NAD_Row_Style* style, int y,
                     int height, const char* chapter, const char* parameter,
                     const char* explanation, int font) {
  if (style->one_counts_as_two && height == 1) height = 2;
  bool boxes = style->boxes_when_positive ? height > 0 : height != 0;
  if (boxes) {
    int top = style->box_top;
    if (style->small_box_top && font == state->small_font) top = style->small_box_top;
    Add_NAD_Row_Boxes(area, state, y - top, y + height);
  }
  if (chapter && *chapter) label_at(area, 10, y, chapter, font);
  if (parameter && *parameter) label_at(area, 67, y, parameter, font);
  if (explanation && *explanation) label_at(area, 206, y, explanation, font);
  return y + height;
}

void Add_NAD_Section_Heading(int area, NAD_Page_State* state, int y, const char* title,
                             int* section_switch) {
  Add_Filled_Box_to_View_Area(area, 4, y - 13, NAD_Page_X(382), y + 6, state->header_colour);
  Add_Check_Text_to_View_Area(area, 26, y, title, state->heading_font, BLACK_CI, section_switch,
                              &state->heading_enabled);
}

void Add_NAD_Table_Head(int area, const NAD_Page_State* state, const NAD_Row_Style* style,
                        int head_y, int spacer_height) {
  Add_NAD_Page_Row(area, state, style, head_y - spacer_height, spacer_height, "", "", "",
                   state->row_font);
  Add_NAD_Page_Row(area, state, style, head_y, 30, "Kapitel", "Parameter", "Erläuterung",
                   state->heading_font);
  Add_Line_to_View_Area(area, 4, head_y + 6, NAD_Page_X(382), head_y + 6, BLACK_CI);
}

void Add_NAD_Small_Label(int area, const NAD_Page_State* state, int x, int y, const char* text) {
  label_at(area, x, y, text, state->small_font);
}

void Add_NAD_Row_Label(int area, const NAD_Page_State* state, int x, int y, const char* text) {
  label_at(area, x, y, text, state->row_font);
}

void Add_NAD_Explanation(int area, const NAD_Page_State* state, int y, const char* first,
                         const char* second, const char* third) {
  if (first) Add_NAD_Small_Label(area, state, 206, y, first);
  if (second) Add_NAD_Small_Label(area, state, 206, y + 11, second);
  if (third) Add_NAD_Small_Label(area, state, 206, y + 21, third);
}

void Add_NAD_Symbol(int area, const NAD_Page_State* state, int x, int y, const char* symbol,
                    int index_x, const char* index) {
  std::size_t before = spans.size();
  Add_NAD_Row_Label(area, state, x, y, symbol);
  if (!index || !*index) return;
  if (index_x > x && index_x - x <= 12 && spans.size() > before) {
    // An index right behind its symbol: behind the symbol's last letter.
    int at = spans.back().x2 + 2;
    Add_Label_to_View_Area(area, at, y + 2, index, state->small_font, BLACK_CI, 0);
    int ink1 = 0, ink2 = -1;
    ink_of(index, state->small_font, &ink1, &ink2);
    spans.push_back({y + 2, at + ink1, at + ink2});
    return;
  }
  Add_NAD_Small_Label(area, state, index_x, y + 2, index);
}

void Add_NAD_Value_Field(int area, NAD_Page_State* state, int x, int y, double* value,
                         const char* format, int font, int* enabled) {
  // The field's box: 7 pixels around its number.
  char shown[64];
  std::snprintf(shown, sizeof shown, format ? format : "%g", 0.0);
  int w = Get_Text_Width_in_Font(shown, font ? font : NAD_PAGE_ROW_FONT);
  w += w & 1;
  int at = behind_what_stands(NAD_Page_X(x), y, -7, w + 7);
  Add_Float_Field_to_View_Area(area, at, y, value, format, font, BLACK_CI, enabled ? enabled : &state->editable);
  spans.push_back({y, at - 7, at + w + 7});
}
