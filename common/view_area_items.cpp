// Items of the view areas: the adders, the setters of the last item, the
// cut-back at a mark and the renderer.
#include "common/view_area_items.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/text_editor.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "platform/kav_win.h"

namespace {

// ---- built-in masks, 2 bytes a row
const unsigned char arrow_bits[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                    0x08, 0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08,
                                    0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char check_set_bits[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0,
                                        0xD8, 0xD1, 0xD8, 0xDB, 0x98, 0xDF, 0x18, 0xCE, 0x18,
                                        0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char check_unset_bits[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                          0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
                                          0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char radio_set_bits[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60,
                                        0xC6, 0x30, 0xCF, 0x30, 0xCF, 0x30, 0xC6, 0x30,
                                        0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char radio_unset_bits[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60,
                                          0xC0, 0x30, 0xC0, 0x30, 0xC0, 0x30, 0xC0, 0x30,
                                          0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};

int text_width_in(const char* text, int font) {
  if (!text || !*text) return 0;
  return Get_Text_Width_in_Font(text, font);
}

// An odd width grows by one and an even one stays: 41 becomes 42, and 42 stays 42.
int round_up_even(int v) { return v + (v & 1); }

// A copy the item owns; false when memory ran out (null stays null).
bool own_copy(const char* text, char** out) {
  *out = nullptr;
  // A null text is a success with a null copy, so callers must go by the return value and not by
  // the pointer to see whether memory ran out.
  if (!text) return true;
  std::size_t n = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!copy) return false;
  std::memcpy(copy, text, n + 1);
  *out = copy;
  return true;
}

// The result of the text-like adders: y + 10 when the item made the
// content higher, else y + 9.
int text_result(int area, int y, int height_before) {
  // height_before must be read before the item grows the content. With a height of 50, a text at y
  // 45 raises it to 55 and gives 55, while one at y 30 leaves it alone and gives 39.
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  return a && a->content_height > height_before ? y + 10 : y + 9;
}

int content_height(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  return a ? a->content_height : 0;
}

// The setters reach the item added last and no other, so each must be called right after its
// adder. If another kind was added in between, the result is null and the setter does nothing.
View_Area_Item* last_of_kind(int area, int kind1, int kind2 = -1, int kind3 = -1, int kind4 = -1,
                             int kind5 = -1) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || !a->tail) return nullptr;
  int k = a->tail->kind;
  return k == kind1 || k == kind2 || k == kind3 || k == kind4 || k == kind5 ? a->tail : nullptr;
}

// Takes the three exact angles. Anything else, such as 45, 360 or -90, counts as not rotated.
int rotation_code(int angle) {
  switch (angle) {
    case 90: return 256;
    case 180: return 512;
    case 270: return 1024;
    default: return 0;
  }
}

// Adds an item whose text is an owned copy; null (nothing added) when the
// area is not in use or memory ran out.
View_Area_Item* add_with_text(int area, int kind, const char* text) {
  if (!Get_View_Area_Slot(area)) return nullptr;
  char* copy = nullptr;
  if (!own_copy(text, &copy)) return nullptr;
  View_Area_Item* item = Append_View_Area_Item(area, kind);
  if (!item) {
    // The copy belongs to nobody until it hangs on an item, so it must be freed here if the item
    // could not be made.
    std::free(copy);
    return nullptr;
  }
  item->text = copy;
  return item;
}

int bold_style(int font) { return (font & VIEW_FONT_BOLD) ? 1 : 0; }

// A text-like item at its base point: style is the item's x2 (bold,
// shadow).
void place_text(View_Area_Item* item, int x, int y, int font, int colour, int style) {
  // For these kinds x2 is the style and not a right edge, and y2 stays 0 unless the adder sets it.
  // Code that reads x2 or y2 must look at the kind first.
  item->colour = colour;
  item->font = font;
  item->x1 = x;
  item->y1 = y;
  item->x2 = style;
}

void place_box(View_Area_Item* item, int x1, int y1, int x2, int y2) {
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
}

// The content reaches 10 beyond the item's box on the right and below.
void grow_around(int area, int x1, int y1, int x2, int y2) {
  // The corners may come in either order: a line from x 200 back to x 50 still makes the content
  // reach 210.
  Grow_View_Area_Extent(area, std::max(x1, x2) + 10, std::max(y1, y2) + 10);
}

}  // namespace

// Width, height, bytes per row, bits. A row of 13 pixels needs 2 bytes, so 13 rows take 26 bytes
// and the radio masks' 12 rows take 24. A new mask must keep its table at height times bytes per
// row.
const Mask_Bitmap VIEW_ARROW_MASK = {13, 13, 2, arrow_bits};
const Mask_Bitmap VIEW_CHECK_SET_MASK = {13, 13, 2, check_set_bits};
const Mask_Bitmap VIEW_CHECK_UNSET_MASK = {13, 13, 2, check_unset_bits};
const Mask_Bitmap VIEW_RADIO_SET_MASK = {12, 12, 2, radio_set_bits};
const Mask_Bitmap VIEW_RADIO_UNSET_MASK = {12, 12, 2, radio_unset_bits};

// ---- list and extent

View_Area_Item* Append_View_Area_Item(int area, int kind) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return nullptr;
  // The zeroed memory matters: null texts can be freed, a null enabled pointer means enabled, and
  // a null next ends the list. The adders set just the fields their kind uses.
  auto* item = static_cast<View_Area_Item*>(std::calloc(1, sizeof(View_Area_Item)));
  if (!item) return nullptr;
  item->kind = kind;
  // List order is both the drawing order and the order in which a click tests the items, so where
  // an item is added decides what covers it and what it hides from the mouse.
  if (a->tail)
    a->tail->next = item;
  else
    a->head = item;
  a->tail = item;
  return item;
}

void Grow_View_Area_Extent(int area, int width, int height) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  // The extent grows and never shrinks here. Cutting items off at a mark leaves it as it was.
  a->content_width = std::max(a->content_width, width);
  a->content_height = std::max(a->content_height, height);
}

// Does not unlink the item: the caller must first read next and mend the list. Pointers to
// numbers, values, targets, images and choice entries belong to the caller and are left alone.
void Free_View_Area_Item(View_Area_Item* item) {
  if (!item) return;
  // Text fields and editors work on the caller's buffer.
  if (item->kind != VIEW_ITEM_TEXT_FIELD && item->kind != VIEW_ITEM_TEXT_EDITOR) std::free(item->text);
  std::free(item->second_text);
  // For this kind object2 owns an editor state. For links, hot spots and images the same field
  // holds a plain value or a borrowed pointer, which must not be freed.
  if (item->kind == VIEW_ITEM_TEXT_EDITOR)
    Free_Text_Editor_State(reinterpret_cast<Text_Editor_State*>(item->object2));
  std::free(item);
}

// The flag is read through the pointer at each call, so the caller can switch an item on or off
// without touching the list. The flag must live as long as the item.
int Is_View_Area_Item_Enabled(const View_Area_Item* item) {
  return !item->enabled || *item->enabled != 0;
}

// The buffer must hold VIEW_TEXT_FIELD_BUFFER bytes. It gets an empty string when the format or
// the number is missing.
void Format_View_Area_Number(const View_Area_Item* item, char* buffer) {
  buffer[0] = 0;
  if (!item->text || !item->number) return;
  // snprintf gives the length the whole text would need, even if it had to cut it, so a number
  // longer than the buffer is noticed below too.
  int length = std::snprintf(buffer, VIEW_TEXT_FIELD_BUFFER, item->text, *item->number);
  int limit = std::min(item->aux, VIEW_TEXT_FIELD_BUFFER - 1);
  // Cut digits would show another number: a number too long for its field
  // shows as a row of stars, as the sheets' own number fields do.
  if (limit >= 0 && length > limit) {
    // With the format "%8.2f" the limit is 8; 123456789 would need 12 characters and shows as 8
    // stars. A limit of 0 still gives one star, so the overflow stays visible.
    std::memset(buffer, '*', static_cast<std::size_t>(std::max(limit, 1)));
    buffer[std::max(limit, 1)] = 0;
  }
}

// ---- adders

int Add_Label_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                           int right_align) {
  int before = content_height(area);
  const char* t = text ? text : "";
  // One style per label: the 35 shadow wins over the 10 shadow, and either wins over bold. The
  // flag bits are then taken off the font, since they belong to the style and not to the font
  // number used for measuring.
  int style = (font & VIEW_FONT_SHADOW_35) ? 2 : (font & VIEW_FONT_SHADOW_10) ? 3 : bold_style(font);
  int f = font & ~(VIEW_FONT_BOLD | VIEW_FONT_SHADOW_35 | VIEW_FONT_SHADOW_10);
  int w = text_width_in(t, f);
  // With right alignment the given x is the right end: at x 200 a text 60 wide starts at 140. The
  // stored x1 is the left end in both cases, so drawing need not know about the alignment.
  if (right_align == 1) x -= w;
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_LABEL, t);
  // A failure gives the same step as a label that added no height, so a caller placing line after
  // line can go on with the result.
  if (!item) return y + 9;
  place_text(item, x, y, f, colour, style);
  Grow_View_Area_Extent(area, x + w + 10, y + 10);
  return text_result(area, y, before);
}

int Get_Text_Advance_in_Font(const char* text, int font) {
  if (!text || !*text) return 0;
  // The gap between two letters is what two of them are wider than twice one.
  int f = font & ~(VIEW_FONT_BOLD | VIEW_FONT_SHADOW_35 | VIEW_FONT_SHADOW_10);
  // If "x" is 6 wide and "xx" is 13, the gap is 1, and a text 20 wide moves the next one on by 21.
  int gap = text_width_in("xx", f) - 2 * text_width_in("x", f);
  return text_width_in(text, f) + gap;
}

namespace {
// A piece of a run between blanks, placed on a line.
struct Run_Token {
  // Index into the caller's runs, which supplies font and colour.
  int run;
  std::string text;
  bool blank_before;  // a blank separates it from the token before
  bool line_break_before;
};
}  // namespace

// Works in four steps: cut the runs into tokens, join tokens without a blank between them into
// words, give each word a line and position, then add one label per stretch of the same run on the
// same line. On return *y is the base of the last line, and the result is the number of lines.
int Add_Text_Runs_to_View_Area(int area, int x, int width, int* y, int line_step, const View_Area_Text_Run* runs,
                               int count) {
  if (!y || !runs || count <= 0) return 0;
  std::vector<Run_Token> tokens;
  // These live outside the loop over the runs, so a blank at the end of one run still parts it
  // from the first token of the next.
  bool blank = false, line_break = false;
  for (int r = 0; r < count; ++r) {
    const char* p = runs[r].text ? runs[r].text : "";
    while (*p) {
      if (*p == ' ' || *p == '\n') {
        // Several blanks count as one, and several line ends as one break: "a", two line ends and
        // "b" give two lines with no empty one between.
        blank = true;
        if (*p == '\n') line_break = true;
        ++p;
        continue;
      }
      const char* start = p;
      while (*p && *p != ' ' && *p != '\n') ++p;
      // Blanks and line ends before the very first token are dropped, so the text starts exactly
      // at x on the first line.
      tokens.push_back({r, std::string(start, static_cast<std::size_t>(p - start)), blank && !tokens.empty(),
                        line_break && !tokens.empty()});
      blank = line_break = false;
    }
  }
  auto advance = [&](const Run_Token& t) { return Get_Text_Advance_in_Font(t.text.c_str(), runs[t.run].font); };
  auto blank_width = [&](const Run_Token& t) { return Get_Text_Advance_in_Font(" ", runs[t.run].font); };
  // Words: tokens not parted by a blank stay together.
  std::vector<std::pair<std::size_t, std::size_t>> words;
  // A word may span runs: "foo" in one run followed by "," in the next is one word, so the comma
  // cannot wrap to a line of its own.
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (i == 0 || tokens[i].blank_before)
      words.push_back({i, i + 1});
    else
      words.back().second = i + 1;
  // Each token's line and position; then one label per run and line.
  std::vector<int> line_of(tokens.size()), x_of(tokens.size());
  int line = 0, cursor = x;
  for (const auto& [first, last] : words) {
    int w = 0;
    for (std::size_t i = first; i < last; ++i) w += advance(tokens[i]);
    const Run_Token& end = tokens[last - 1];
    // The last token counts with its bare width, as the gap after it needs no room. Otherwise a
    // word that just fits would be wrapped.
    w -= advance(end) - text_width_in(end.text.c_str(), runs[end.run].font & ~VIEW_FONT_BOLD);
    int space = cursor > x ? blank_width(tokens[first]) : 0;
    // With x 10 and width 100, a word 30 wide at cursor 80 after a blank of 4 would end at 114,
    // past 110, and moves down. The test for cursor > x keeps a word wider than the line from
    // being wrapped again and again; it stays at the line start and sticks out.
    if (cursor > x && (tokens[first].line_break_before || cursor + space + w > x + width)) {
      ++line;
      cursor = x;
      space = 0;
    }
    cursor += space;
    for (std::size_t i = first; i < last; ++i) {
      line_of[i] = line;
      x_of[i] = cursor;
      cursor += advance(tokens[i]);
    }
  }
  int base = *y;
  for (std::size_t i = 0; i < tokens.size();) {
    std::size_t j = i + 1;
    std::string text = tokens[i].text;
    // Words of one run on one line become a single label, with one blank put back between them
    // however many the source had.
    while (j < tokens.size() && tokens[j].run == tokens[i].run && line_of[j] == line_of[i]) {
      if (tokens[j].blank_before) text += ' ';
      text += tokens[j].text;
      ++j;
    }
    const View_Area_Text_Run& r = runs[tokens[i].run];
    Add_Label_to_View_Area(area, x_of[i], base + line_step * line_of[i], text.c_str(), r.font, r.colour, 0);
    i = j;
  }
  *y = base + line_step * line;
  // Blank text gives 0 and adds nothing; *y keeps its value then.
  return tokens.empty() ? 0 : line + 1;
}

int Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_LINE);
  if (!item) return 1;
  item->colour = colour;
  place_box(item, x1, y1, x2, y2);
  grow_around(area, x1, y1, x2, y2);
  return 0;
}

int Add_Picture_File_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2,
                                  int colour) {
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_PICTURE_FILE, file ? file : "");
  if (!item) return 1;
  // This colour is not drawn: the renderer turns it into the RGB value that pxDrawTransparentDIB
  // gets as the picture's background.
  item->colour = colour;
  place_box(item, x1, y1, x2, y2);
  grow_around(area, x1, y1, x2, y2);
  return 0;
}

int Add_Drawn_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, void* data,
                               View_Area_Draw_Fct draw) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_DRAWN_BOX);
  if (!item) return 1;
  place_box(item, x1, y1, x2, y2);
  // The data is not copied. The renderer hands this pointer to draw at each paint, so it must stay
  // valid until the item is removed.
  item->object1 = data;
  item->draw = draw;
  grow_around(area, x1, y1, x2, y2);
  return 0;
}

int Add_Mask_to_View_Area(int area, int x, int y, const Mask_Bitmap* mask, int colour) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_MASK);
  if (!item) return 1;
  item->colour = colour;
  item->x1 = x;
  item->y1 = y;
  item->object1 = const_cast<Mask_Bitmap*>(mask);
  int w = mask ? mask->width : 0, h = mask ? mask->height : 0;
  // Reserves at least 10 beyond the point even for a small or missing mask; a mask 13 wide reaches
  // to x + 22.
  Grow_View_Area_Extent(area, std::max(x + 10, x + w + 9), std::max(y + 10, y + h + 9));
  return 0;
}

int Add_Rotated_Label_to_View_Area(int area, int x, int y, const char* text, int font,
                                   int colour, int angle) {
  int before = content_height(area);
  const char* t = text ? text : "";
  int f = font & ~VIEW_FONT_BOLD;
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_ROTATED_LABEL, t);
  if (!item) return y + 9;
  int code = rotation_code(angle);
  place_text(item, x, y, f, colour, bold_style(font));
  item->y2 = code;
  int w = text_width_in(t, f);
  // The length of the text counts where it runs right (code 0) or down (code 1024). For the other
  // two codes the base point alone counts.
  if (code == 0)
    Grow_View_Area_Extent(area, x + w + 10, y + 10);
  else if (code == 1024)
    Grow_View_Area_Extent(area, x + 10, y + w + 10);
  else
    Grow_View_Area_Extent(area, x + 10, y + 10);
  return text_result(area, y, before);
}

namespace {
int add_check_or_radio(int area, int kind, int x, int y, const char* text, int font, int colour,
                       int own_value, int* value, int* enabled) {
  int before = content_height(area);
  int f = font & ~VIEW_FONT_BOLD;
  // The text may be null here, unlike for labels. The item is then a mark without text, which both
  // the renderer and the click test allow for.
  View_Area_Item* item = add_with_text(area, kind, text);
  if (!item) return y + 9;
  place_text(item, x, y, f, colour, bold_style(font));
  // For a radio text this is the value it stores when clicked and the one that shows it as set.
  // Radio texts sharing one value pointer thereby form a group. Check texts pass 0 and do not use
  // it.
  item->aux = own_value;
  item->value = value;
  item->enabled = enabled;
  Grow_View_Area_Extent(area, x + text_width_in(text, f) + 10, y + 10);
  return text_result(area, y, before);
}
}  // namespace

int Add_Check_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                int* value, int* enabled) {
  return add_check_or_radio(area, VIEW_ITEM_CHECK_TEXT, x, y, text, font, colour, 0, value, enabled);
}

int Add_Radio_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                int own_value, int* value, int* enabled) {
  return add_check_or_radio(area, VIEW_ITEM_RADIO_TEXT, x, y, text, font, colour, own_value, value,
                            enabled);
}

int Add_Link_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                               int right_align, int highlight_colour, intptr_t value,
                               intptr_t* target) {
  int before = content_height(area);
  const char* t = text ? text : "";
  int f = font & ~VIEW_FONT_BOLD;
  int w = text_width_in(t, f);
  if (right_align == 1) x -= w;
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_LINK_TEXT, t);
  if (!item) return y + 9;
  place_text(item, x, y, f, colour, bold_style(font));
  item->extra = highlight_colour;
  // The link is drawn highlighted while the target word equals this value. A click clears the word
  // to 0, so a link with the value 0 would look chosen whenever nothing is.
  item->object2 = value;
  item->target = target;
  Grow_View_Area_Extent(area, x + w + 10, y + 10);
  return text_result(area, y, before);
}

int Add_Float_Field_to_View_Area(int area, int x, int y, double* number, const char* format,
                                 int font, int colour, int* enabled) {
  const char* fmt = format ? format : "%g";
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_FLOAT_FIELD, fmt);
  if (!item) return 1;
  int f = font & ~VIEW_FONT_BOLD;
  if (f & 0x1000) f &= ~0x1000;
  char shown[VIEW_TEXT_FIELD_BUFFER];
  // Formatting 0.0 measures the field: "%8.2f" gives 8 characters, and that becomes the longest
  // number the field shows before it turns to stars. The format must take exactly one double.
  std::snprintf(shown, sizeof shown, fmt, 0.0);
  place_text(item, x, y, f, colour, bold_style(font));
  item->aux = static_cast<int>(std::strlen(shown));
  item->number = number;
  item->enabled = enabled;
  Format_View_Area_Number(item, shown);
  Grow_View_Area_Extent(area, x + text_width_in(shown, f) + 10, y + 10);
  return 0;
}

int Add_Filled_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_FILLED_BOX);
  if (!item) return 1;
  item->colour = colour;
  place_box(item, x1, y1, x2, y2);
  // Adds no margin of 10, unlike grow_around: a box that ends at 300 makes the content reach 300
  // and no further.
  Grow_View_Area_Extent(area, std::max(x1, x2), std::max(y1, y2));
  return 0;
}

int Add_Hot_Spot_to_View_Area(int area, int x1, int y1, int x2, int y2, intptr_t data,
                              intptr_t* target) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_HOT_SPOT);
  if (!item) return 1;
  place_box(item, x1, y1, x2, y2);
  item->object2 = data;
  item->target = target;
  Grow_View_Area_Extent(area, x2 + 10, y1 + 10);
  return 0;
}

int Add_Mark_to_View_Area(int area, int mark) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_MARK);
  if (!item) return 1;
  // A mark draws nothing and takes no click; its number is what Clear_View_Area_from_Mark looks
  // for.
  item->aux = mark;
  return 0;
}

int Add_Image_to_View_Area(int area, const Tree_Image* image, int x1, int y1, int x2, int y2,
                           int colour) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_IMAGE);
  if (!item) return 1;
  item->colour = colour;
  place_box(item, x1, y1, x2, y2);
  // The image is borrowed, not copied, and must outlive the item.
  item->object2 = reinterpret_cast<intptr_t>(image);
  grow_around(area, x1, y1, x2, y2);
  return 0;
}

int Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour,
                                int* enabled) {
  if (!buffer) return 1;
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_TEXT_FIELD);
  if (!item) return 1;
  int f = font & ~VIEW_FONT_BOLD;
  if (f & 0x1000) f &= ~0x1000;
  // The capacity is the length of the text the buffer holds at this moment, so the caller has to
  // pass it filled to full length, for example with blanks. A buffer with 20 blanks takes 20
  // characters; an empty one takes none.
  int capacity = static_cast<int>(strnlen(buffer, VIEW_TEXT_FIELD_BUFFER - 1));
  place_text(item, x, y, f, colour, bold_style(font));
  item->aux = capacity;
  // y2 is the number of characters shown, aux the number that can be entered. They start equal,
  // and Set_Text_Field_Width can make the shown part smaller.
  item->y2 = capacity;
  item->text = buffer;
  item->enabled = enabled;
  char shown[VIEW_TEXT_FIELD_BUFFER];
  std::snprintf(shown, sizeof shown, "%.*s", capacity, buffer);
  Grow_View_Area_Extent(area, x + text_width_in(shown, f) + 10, y + 10);
  return 0;
}

int Add_Choice_List_to_View_Area(int area, int x, int y, const Choice_List_Entry* entries,
                                 int font, int width_in_chars, int count, int* selected,
                                 int* enabled) {
  View_Area_Item* item = Append_View_Area_Item(area, VIEW_ITEM_CHOICE_LIST);
  if (!item) return 1;
  // The box is measured in font 0, whatever font the entries use: 10 characters with a space of 1
  // and a width of 7 give 80. Push_RFont must follow, so that the caller's font is in force again.
  Pop_RFont(0);
  int box = width_in_chars * (RFONT_SPACE + RFONT_WIDTH);
  Push_RFont();
  // For this kind the field holds the width in characters. The text colour comes from the chosen
  // entry when it is drawn.
  item->colour = width_in_chars;
  item->font = font & ~VIEW_FONT_BOLD;
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  item->aux = box;
  item->extra = count;
  item->value = selected;
  item->enabled = enabled;
  // The entries are not copied: the renderer and the popup read the caller's array, so it must
  // stay in place with at least count entries.
  item->target = const_cast<Choice_List_Entry*>(entries);
  // Corrects the caller's own variable: with 5 entries, an index of 7 or -1 becomes 0. The
  // renderer checks the range again, as the caller may change the index later.
  if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
  Grow_View_Area_Extent(area, x + box + 10, y + 10);
  return 0;
}

int Add_Picture_Choice_to_View_Area(int area, int x, int y, const char* strip_file,
                                    int picture_width, int picture_height, int count,
                                    int extra_value, int* selected, int* enabled) {
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_PICTURE_CHOICE, strip_file ? strip_file : "");
  if (!item) return 1;
  item->x1 = x;
  item->y1 = y;
  // x2 and y2 are the size of one picture in the strip here, not a corner. The click test and the
  // renderer add them to the item's position.
  item->x2 = picture_width;
  item->y2 = picture_height;
  item->extra = count;
  item->aux = extra_value;
  item->value = selected;
  item->enabled = enabled;
  if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
  Grow_View_Area_Extent(area, x + picture_width + 31, y + picture_height + 16);
  return 0;
}

int Add_Picture_Button_to_View_Area(int area, int x, int y, int width, int height,
                                    const char* strip_file, int row_offset, int background,
                                    int cursor, const char* tooltip, int result_code,
                                    int* result, int* enabled) {
  char* tip = nullptr;
  // The slot is tested before the tooltip is copied, so a bad area leaves nothing to free. Past
  // this line, each way out must either free the copy or hand it to the item.
  if (!Get_View_Area_Slot(area) || !own_copy(tooltip, &tip)) return 1;
  View_Area_Item* item = add_with_text(area, VIEW_ITEM_PICTURE_BUTTON, strip_file ? strip_file : "");
  if (!item) {
    std::free(tip);
    return 1;
  }
  item->second_text = tip;
  place_box(item, x, y, x + width, y + height);
  item->aux = row_offset;
  item->extra = background;
  // Several fields have another meaning for this kind: colour is the mouse cursor, font the result
  // code written to *result on a click, aux the row in the strip and extra the background colour.
  item->colour = cursor;
  item->font = result_code;
  item->value = result;
  item->enabled = enabled;
  Grow_View_Area_Extent(area, std::max(x, x + width), std::max(y, y + height));
  return 0;
}

// ---- setters of the last item

void Set_Check_Item_Images(int area, const Tree_Image* image_set, const Tree_Image* image_not_set) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_CHECK_TEXT, VIEW_ITEM_RADIO_TEXT);
  if (!item) return;
  // The images are borrowed. Once either is given, the item is drawn with images and no longer
  // with the built-in masks.
  item->object1 = const_cast<Tree_Image*>(image_set);
  item->object2 = reinterpret_cast<intptr_t>(image_not_set);
}

void Set_View_Area_Item_Callback(int area, View_Area_Change_Callback callback) {
  // Text fields are not in this list, which fits edit_one_field: it calls no callback for them.
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_CHECK_TEXT, VIEW_ITEM_RADIO_TEXT,
                                      VIEW_ITEM_FLOAT_FIELD, VIEW_ITEM_CHOICE_LIST,
                                      VIEW_ITEM_PICTURE_CHOICE);
  if (item) item->change = callback;
}

void Set_Float_Field_Check(int area, View_Area_Value_Check check) {
  if (View_Area_Item* item = last_of_kind(area, VIEW_ITEM_FLOAT_FIELD)) item->check = check;
}

void Set_Field_Disabled_Text(int area, const char* text) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_FLOAT_FIELD, VIEW_ITEM_TEXT_FIELD);
  if (!item) return;
  char* copy = nullptr;
  // The new copy is made before the old text is freed, so the item keeps its old text when memory
  // runs out. A null text takes the disabled text away.
  if (!own_copy(text, &copy)) return;
  std::free(item->second_text);
  item->second_text = copy;
}

void Set_Text_Field_Width(int area, int characters) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_TEXT_FIELD);
  // Keeps the width within the capacity: with a capacity of 40, a wish for 50 gives 40 and one for
  // -3 gives 0. The capacity itself does not change.
  if (item) item->y2 = std::max(0, std::min(characters, item->aux));
}

void Set_Hot_Spot_Cursor(int area, int cursor) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_HOT_SPOT);
  if (item) item->aux = cursor;
}

void Set_Hot_Spot_Tooltip(int area, const char* text, int font, int colour, int flag) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_HOT_SPOT);
  if (!item) return;
  char* copy = nullptr;
  if (!own_copy(text, &copy)) return;
  std::free(item->text);
  item->text = copy;
  // Packs two flags into one field: 1 for bold and 0x10 for a flag argument of exactly 1.
  item->extra = ((font & VIEW_FONT_BOLD) ? 1 : 0) | (flag == 1 ? 0x10 : 0);
  item->font = font & ~VIEW_FONT_BOLD;
  item->colour = colour;
}

void Pin_View_Area_Picture(int area) {
  View_Area_Item* item = last_of_kind(area, VIEW_ITEM_PICTURE_FILE);
  // The renderer leaves the scroll position out for a pinned picture, so it stays still while the
  // content moves over it.
  if (item) item->aux = 1;
}

// Removes the first mark with this number and everything after it, later marks included. As the
// mark goes too, a caller that rebuilds this part again and again must add the mark each time. If
// no mark fits, nothing changes.
void Clear_View_Area_from_Mark(int area, int mark) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  View_Area_Item* before = nullptr;
  View_Area_Item* item = a->head;
  while (item && !(item->kind == VIEW_ITEM_MARK && item->aux == mark)) {
    before = item;
    item = item->next;
  }
  if (!item) return;
  while (item) {
    // Must be read before the item is freed, as the link lies in the item's own memory.
    View_Area_Item* next = item->next;
    Free_View_Area_Item(item);
    item = next;
  }
  if (before)
    before->next = nullptr;
  else
    a->head = nullptr;
  // If the mark was the first item this is null, and the next append starts a new list at head. A
  // tail left pointing at freed memory would break the next append and the setters.
  a->tail = before;
}

// ---- the renderer

namespace {

struct Render_Context {
  int vx1, vy1, vx2, vy2;  // the view on the screen
  int sx, sy;
  int background;
};

int grey_ci = -1, black_ci = -1, white_ci = -1;

void take_colours() {
  Keep_View_Area_Colour(&grey_ci, 190, 190, 190, Nearest_Color_Index);
  Keep_View_Area_Colour(&black_ci, 0, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&white_ci, 255, 255, 255, Nearest_Color_Index);
}

void dashed_rectangle(int x1, int y1, int x2, int y2) {
  pxSULn(0xAAAAAAAAu);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  // Puts line style 0 back, or the lines drawn after this would be dashed as well.
  pxSLn(0);
}

// Text once, bold a second time one pixel to the right.
void styled_text(int x, int y, const char* text, int bold) {
  pxText(x, y, text);
  if (bold) pxText(x + 1, y, text);
}

// Items wholly outside the view are not drawn at all.
bool outside(const Render_Context& c, int x1, int y1, int x2, int y2) {
  // The corners are sorted first, since lines and boxes may be given from right to left or from
  // bottom to top. An item that just touches the edge of the view counts as visible.
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  return top > c.vy2 || right < c.vx1 || bottom < c.vy1 || left > c.vx2;
}

void draw_label(const View_Area_Item* it, const Render_Context& c, int tx, int ty) {
  // The text stands on its base line ty, so a label with its base up to 12 below the view can
  // still show its upper part: with the bottom at 300, a base at 310 is drawn and one at 313 is
  // not.
  if (ty < c.vy1 || ty > c.vy2 + 12 || tx > c.vx2) return;
  Pop_RFont(it->font);
  if (it->x2 == 2 || it->x2 == 3) {
    // The shadow mixes background and text colour. With a background part of 200 and a text part
    // of 0, style 2 gives 130 and style 3 the fainter 180. It is drawn first and one pixel to the
    // right, so the text lies on top.
    double wb = it->x2 == 2 ? 0.65 : 0.9, wt = it->x2 == 2 ? 0.35 : 0.1;
    int br = 0, bg = 0, bb = 0, r = 0, g = 0, b = 0;
    pxQCR(c.background, &br, &bg, &bb);
    pxQCR(it->colour, &r, &g, &b);
    int shadow = Nearest_RGB_Color(static_cast<int>(wb * br + wt * r), static_cast<int>(wb * bg + wt * g),
                                   static_cast<int>(wb * bb + wt * b));
    pxFgc(shadow);
    pxText(tx + 1, ty, it->text);
  }
  pxFgc(it->colour);
  // Bold is exactly 1 here. The shadow styles 2 and 3 must not count as bold, so the bare value
  // cannot be passed on.
  styled_text(tx, ty, it->text, it->x2 == 1);
  Push_RFont();
}

void draw_rotated(const View_Area_Item* it, int tx, int ty) {
  int n = static_cast<int>(std::strlen(it->text));
  Pop_RFont(it->font);
  pxFgc(it->colour);
  pxBTxt(tx, ty, tx, ty, it->text, n, it->y2);
  if (it->x2) {
    // The second print for bold is shifted by one pixel along the writing direction, which depends
    // on the rotation code.
    int bx = tx, by = ty;
    switch (it->y2) {
      case 256: by = ty - 1; break;
      case 512: bx = tx - 1; break;
      case 1024: by = ty + 1; break;
      default: bx = tx + 1; break;
    }
    pxBTxt(bx, by, bx, by, it->text, n, it->y2);
  }
  Push_RFont();
}

void draw_check_or_radio(const View_Area_Item* it, int tx, int ty) {
  bool enabled = Is_View_Area_Item_Enabled(it);
  int colour = enabled ? it->colour : grey_ci;
  Pop_RFont(it->font);
  pxFgc(colour);
  if (it->text && *it->text) styled_text(tx, ty, it->text, it->x2);
  // A check text is set for any value but 0, a radio text only when the shared value equals its
  // own. Without a value pointer both show as not set.
  bool set = it->kind == VIEW_ITEM_CHECK_TEXT ? (it->value && *it->value != 0)
                                              : (it->value && *it->value == it->aux);
  if (it->object1 || it->object2) {
    const Tree_Image* image = set ? static_cast<const Tree_Image*>(it->object1)
                                  : reinterpret_cast<const Tree_Image*>(it->object2);
    Draw_TreeViewImage(image, tx - 13, ty - 3, colour);
  } else if (it->kind == VIEW_ITEM_CHECK_TEXT) {
    const Mask_Bitmap& m = set ? VIEW_CHECK_SET_MASK : VIEW_CHECK_UNSET_MASK;
    pxFgc(colour);
    // The corners are inclusive, so tx - 20 to tx - 8 is 13 pixels, the width of the check masks.
    // The radio masks are 12 wide and end at tx - 9.
    pxMask(tx - 20, ty - 10, tx - 8, ty + 2, m.bits, m.bytes_per_row);
  } else {
    const Mask_Bitmap& m = set ? VIEW_RADIO_SET_MASK : VIEW_RADIO_UNSET_MASK;
    pxFgc(colour);
    pxMask(tx - 20, ty - 10, tx - 9, ty + 1, m.bits, m.bytes_per_row);
  }
  Push_RFont();
}

void draw_link(const View_Area_Item* it, int tx, int ty) {
  Pop_RFont(it->font);
  const intptr_t* target = static_cast<const intptr_t*>(it->target);
  // The highlight is filled before the text is drawn, or it would cover the text.
  if (target && *target == it->object2) {
    pxFgc(it->extra);
    pxRect(tx - 2, ty - 10, tx + Get_Text_Width(it->text) + 4, ty + 2);
  }
  pxFgc(it->colour);
  styled_text(tx, ty, it->text, it->x2);
  Push_RFont();
}

// Number and text fields: the text in a dashed box, white while enabled.
void draw_field(const View_Area_Item* it, const char* text, int tx, int ty) {
  bool enabled = Is_View_Area_Item_Enabled(it);
  Pop_RFont(it->font);
  // The box takes its width from the value even when the disabled text is shown instead, so it
  // does not change size when the field is switched off.
  int w = round_up_even(Get_Text_Width(text));
  if (enabled) {
    pxFgc(white_ci);
    pxRect(tx - 6, ty - 13, tx + w + 6, ty + 5);
  }
  const char* shown = text;
  if (!enabled && it->second_text) {
    // This font change lies between Pop_RFont and Push_RFont, so it ends with this field.
    Set_RFont(4096);
    shown = it->second_text;
  }
  pxFgc(it->colour);
  styled_text(tx, ty, shown, it->x2);
  pxFgc(enabled ? black_ci : grey_ci);
  dashed_rectangle(tx - 7, ty - 13, tx + w + 7, ty + 5);
  Push_RFont();
}

void draw_choice_list(const View_Area_Item* it, int tx, int ty) {
  bool enabled = Is_View_Area_Item_Enabled(it);
  const auto* entries = static_cast<const Choice_List_Entry*>(it->target);
  int selected = it->value ? *it->value : 0;
  const char* text = "";
  int colour = it->colour;
  // An index outside the list leaves the text empty and the box in place. This can happen when the
  // caller changes the variable after the item was added.
  if (entries && selected >= 0 && selected < it->extra) {
    text = entries[selected].text ? entries[selected].text : "";
    colour = entries[selected].colour;
  }
  int w = round_up_even(it->aux);
  if (enabled) {
    pxFgc(white_ci);
    pxRect(tx - 6, ty - 13, tx + w + 24, ty + 5);
  }
  Pop_RFont(it->font);
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  // A text too long for its box is cut at the box's right end, so it does not run into the arrow.
  // With tx 100 and w 80 the cut is at 186 and the arrow starts at 190. Taking the smaller edge
  // keeps the view's own limit in force.
  bool narrowed = tx + Get_Text_Width(text) > tx + w + 6;
  if (narrowed) pxView(vx1, vy1, std::min(vx2, tx + w + 6), vy2);
  pxFgc(colour);
  styled_text(tx, ty, text, it->x2);
  if (narrowed) pxView(vx1, vy1, vx2, vy2);
  int frame = enabled ? black_ci : grey_ci;
  pxFgc(frame);
  dashed_rectangle(tx - 7, ty - 13, tx + w + 25, ty + 5);
  pxMask(tx + w + 10, ty - 10, tx + w + 22, ty + 2, VIEW_ARROW_MASK.bits, VIEW_ARROW_MASK.bytes_per_row);
  Push_RFont();
}

int picture_choice_box_height(int picture_height) {
  // The result is odd in each case: a picture 20 high gives 25, and one 21 high gives 26 and then
  // 27.
  int h = picture_height + 5;
  return (h % 2 == 0) ? h + 1 : h;
}

void draw_picture_choice(const View_Area_Item* it, const Render_Context& c, int tx, int ty) {
  int pw = it->x2, ph = it->y2;
  int bw = round_up_even(pw) + 20, bh = picture_choice_box_height(ph);
  if (outside(c, tx, ty, tx + bw, ty + bh)) return;
  bool enabled = Is_View_Area_Item_Enabled(it);
  if (enabled) {
    pxFgc(white_ci);
    pxRect(tx, ty, tx + bw, ty + bh);
  }
  pxFgc(enabled ? black_ci : grey_ci);
  dashed_rectangle(tx, ty, tx + bw, ty + bh);
  pxMask(tx + bw - 15, ty + 3, tx + bw - 3, ty + 15, VIEW_ARROW_MASK.bits, VIEW_ARROW_MASK.bytes_per_row);
  int row = it->value ? *it->value : 0;
  // The strip has two columns, enabled on the left and disabled on the right, and one row per
  // choice. For pictures 40 by 20, choice 2 while disabled is cut from x 40 to 80 and y 40 to 60.
  int sx1 = enabled ? 0 : pw, sx2 = enabled ? pw : 2 * pw;
  pxDrawPartialTransparentDIB(it->text, sx1, row * ph, sx2, row * ph + ph, tx + 3, ty + 3,
                              tx + pw + 2, ty + ph + 2, 201, -1, 255, 255, 255);
}

}  // namespace

// The strip's columns are the states of the button: 0 disabled, 1 normal, 2 mouse over, 3 pressed.
// The caller sets the viewport, since this function does not limit drawing to the view.
void Draw_Picture_Button_Column(const View_Area_Item* it, int x, int y, int column) {
  int w = it->x2 - it->x1, h = it->y2 - it->y1;
  int r = 0, g = 0, b = 0;
  pxQCR(it->extra, &r, &g, &b);
  // The corners are inclusive, hence the - 1: for a button 30 wide, column 2 runs from 60 to 89.
  // aux moves down to the button's own row, so several buttons can share one strip.
  pxDrawPartialTransparentDIB(it->text, column * w, it->aux, column * w + w - 1, it->aux + h - 1,
                              x, y, x + w - 1, y + h - 1, 201, -1, r, g, b);
}

void Render_View_Area(int sx, int sy, int vx1, int vy1, int vx2, int vy2, int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  take_colours();
  int old_colour = pxQFgc();
  int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  // The frame lies 2 pixels outside the view, so it must be drawn before the viewport is narrowed.
  if (a->frame) Draw_Funny_Area_to_PS(4, vx1 - 2, vy1 - 2, vx2 + 2, vy2 + 2, 0);
  pxView(vx1, vy1, vx2, vy2);
  // The value is kept and handed back to pxBuff at the end. Together with the colour and the
  // viewport it is what this function must restore, so a new case must not return from inside the
  // loop.
  int buffered = pxBuff(-1);
  pxFgc(a->background);
  pxRect(vx1, vy1, vx2, vy2);
  Render_Context c{vx1, vy1, vx2, vy2, sx, sy, a->background};
  char shown[VIEW_TEXT_FIELD_BUFFER];
  // Later items paint over earlier ones. A click goes the other way: the first item hit in the
  // list takes it.
  for (View_Area_Item* it = a->head; it; it = it->next) {
    int tx = vx1 + it->x1 - sx, ty = vy1 + it->y1 - sy;
    // These are real corners for box-like kinds only. Text kinds keep a style in x2, so their
    // cases must not use tx2 and ty2.
    int tx2 = vx1 + it->x2 - sx, ty2 = vy1 + it->y2 - sy;
    switch (it->kind) {
      case VIEW_ITEM_LABEL: draw_label(it, c, tx, ty); break;
      case VIEW_ITEM_LINE:
        if (outside(c, tx, ty, tx2, ty2)) break;
        pxFgc(it->colour);
        pxLine(tx, ty, tx2, ty2);
        break;
      case VIEW_ITEM_PICTURE_FILE: {
        int r = 0, g = 0, b = 0;
        pxQCR(it->colour, &r, &g, &b);
        if (it->aux)
          pxDrawTransparentDIB(it->text, vx1 + it->x1, vy1 + it->y1, vx1 + it->x2, vy1 + it->y2, 201,
                               -1, r, g, b);
        else
          pxDrawTransparentDIB(it->text, tx, ty, tx2, ty2, 201, -1, r, g, b);
        break;
      }
      case VIEW_ITEM_DRAWN_BOX:
        // Called even when the box lies outside the view. The viewport still limits what shows,
        // but a costly draw function has to test for that itself.
        if (it->draw) it->draw(tx, ty, tx2, ty2, it->object1);
        break;
      case VIEW_ITEM_MASK: {
        const auto* m = static_cast<const Mask_Bitmap*>(it->object1);
        if (!m || outside(c, tx, ty, tx + m->width - 1, ty + m->height - 1)) break;
        pxFgc(it->colour);
        pxMask(tx, ty, tx + m->width - 1, ty + m->height - 1, m->bits, m->bytes_per_row);
        break;
      }
      case VIEW_ITEM_ROTATED_LABEL: draw_rotated(it, tx, ty); break;
      case VIEW_ITEM_CHECK_TEXT:
      case VIEW_ITEM_RADIO_TEXT: draw_check_or_radio(it, tx, ty); break;
      case VIEW_ITEM_LINK_TEXT: draw_link(it, tx, ty); break;
      case VIEW_ITEM_FLOAT_FIELD:
        Format_View_Area_Number(it, shown);
        draw_field(it, shown, tx, ty);
        break;
      case VIEW_ITEM_FILLED_BOX:
        if (outside(c, tx, ty, tx2, ty2)) break;
        pxFgc(it->colour);
        pxRect(tx, ty, tx2, ty2);
        break;
      case VIEW_ITEM_IMAGE:
        if (outside(c, tx, ty, tx2, ty2)) break;
        // The image is placed by the middle of its box: from 100 to 140 that is 120.
        Draw_TreeViewImage(reinterpret_cast<const Tree_Image*>(it->object2), (tx + tx2) / 2,
                           (ty + ty2) / 2, it->colour);
        break;
      case VIEW_ITEM_TEXT_FIELD:
        // Shows the first y2 characters. The lower bound of 0 matters, as printf takes a negative
        // precision as none at all and would print the whole text.
        std::snprintf(shown, sizeof shown, "%.*s", std::max(0, it->y2), it->text);
        draw_field(it, shown, tx, ty);
        break;
      case VIEW_ITEM_CHOICE_LIST: draw_choice_list(it, tx, ty); break;
      case VIEW_ITEM_PICTURE_CHOICE: draw_picture_choice(it, c, tx, ty); break;
      case VIEW_ITEM_PICTURE_BUTTON:
        Draw_Picture_Button_Column(it, tx, ty, Is_View_Area_Item_Enabled(it) ? 1 : 0);
        break;
      case VIEW_ITEM_TEXT_EDITOR:
        if (it->aux) {
          pxFgc(Is_View_Area_Item_Enabled(it) ? black_ci : grey_ci);
          dashed_rectangle(tx, ty, tx2, ty2);
        }
        Draw_Text_Editor_Item(it, tx, ty, tx2, ty2);
        break;
      default: break;  // hot spots and marks draw nothing
    }
  }
  pxBuff(buffered);
  pxFgc(old_colour);
  pxView(ox1, oy1, ox2, oy2);
}

void Repaint_View_Area(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  // Areas that are reserved or not active have nothing on the screen to refresh, so callers may
  // ask for a repaint without testing first.
  if (!a || a->handle == VIEW_AREA_RESERVED || a->activity != 1) return;
  int sx = 0, sy = 0, ox = 0, oy = 0;
  // Scroll position and origin are asked for at each repaint, so the content lands in the right
  // place after the sheet was moved or scrolled.
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  Get_View_Area_Screen_Origin(area, &ox, &oy);
  Render_View_Area(sx, sy, ox, oy, ox + a->x2 - a->x1, oy + a->y2 - a->y1, area);
}
