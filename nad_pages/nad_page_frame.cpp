// The frame shared by the national-annex edit pages.
#include "nad_pages/nad_page_frame.h"

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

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
}

void Add_NAD_Row_Boxes(int area, const NAD_Page_State* state, int top, int bottom) {
  Add_Filled_Box_to_View_Area(area, 4, top, 56, bottom, state->row_colour);
  Add_Filled_Box_to_View_Area(area, 200, top, 382, bottom, state->row_colour);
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
  if (chapter && *chapter) Add_Label_to_View_Area(area, 10, y, chapter, font, BLACK_CI, 0);
  if (parameter && *parameter) Add_Label_to_View_Area(area, 67, y, parameter, font, BLACK_CI, 0);
  if (explanation && *explanation)
    Add_Label_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
  return y + height;
}

void Add_NAD_Section_Heading(int area, NAD_Page_State* state, int y, const char* title,
                             int* section_switch) {
  Add_Filled_Box_to_View_Area(area, 4, y - 13, 382, y + 6, state->header_colour);
  Add_Check_Text_to_View_Area(area, 26, y, title, state->heading_font, BLACK_CI, section_switch,
                              &state->heading_enabled);
}

void Add_NAD_Table_Head(int area, const NAD_Page_State* state, const NAD_Row_Style* style,
                        int head_y, int spacer_height) {
  Add_NAD_Page_Row(area, state, style, head_y - spacer_height, spacer_height, "", "", "",
                   state->row_font);
  Add_NAD_Page_Row(area, state, style, head_y, 30, "Kapitel", "Parameter", "Erläuterung",
                   state->heading_font);
  Add_Line_to_View_Area(area, 4, head_y + 6, 382, head_y + 6, BLACK_CI);
}

void Add_NAD_Small_Label(int area, const NAD_Page_State* state, int x, int y, const char* text) {
  Add_Label_to_View_Area(area, x, y, text, state->small_font, BLACK_CI, 0);
}

void Add_NAD_Row_Label(int area, const NAD_Page_State* state, int x, int y, const char* text) {
  Add_Label_to_View_Area(area, x, y, text, state->row_font, BLACK_CI, 0);
}

void Add_NAD_Explanation(int area, const NAD_Page_State* state, int y, const char* first,
                         const char* second, const char* third) {
  if (first) Add_NAD_Small_Label(area, state, 206, y, first);
  if (second) Add_NAD_Small_Label(area, state, 206, y + 11, second);
  if (third) Add_NAD_Small_Label(area, state, 206, y + 21, third);
}

void Add_NAD_Symbol(int area, const NAD_Page_State* state, int x, int y, const char* symbol,
                    int index_x, const char* index) {
  Add_NAD_Row_Label(area, state, x, y, symbol);
  if (index && *index) Add_NAD_Small_Label(area, state, index_x, y + 2, index);
}

void Add_NAD_Value_Field(int area, NAD_Page_State* state, int x, int y, double* value,
                         const char* format, int font, int* enabled) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, font, BLACK_CI,
                               enabled ? enabled : &state->editable);
}
