// Items of the view areas and their renderer.
//
// A sheet describes its content as a list of items appended to an area:
// each adder creates one View_Area_Item, copies what the item must own,
// keeps the caller's pointers through which the item reads and writes its
// value (they must outlive the area) and grows the area's content extent.
// Values are read through the pointers at every repaint and event, so a
// sheet changes what is shown by changing its own variables and repainting.
//
// Positions are content coordinates (0, 0 at the content's top-left corner);
// for texts the position is the text's base point. Later items are drawn
// over earlier ones. Adders on an area not in use do nothing.
//
// Font word: a font number (4096, 4099, 4102, ...) plus style bits 0x10000
// bold (drawn a second time one pixel to the right), 0x20000 shadow 35 %,
// 0x40000 shadow 10 % (shadows on labels only; 0x20000 wins).
#pragma once
#include <cstdint>

struct Tree_Image;

enum View_Area_Item_Kind {
  VIEW_ITEM_LABEL = 1,
  VIEW_ITEM_LINE = 2,
  VIEW_ITEM_PICTURE_FILE = 3,
  VIEW_ITEM_DRAWN_BOX = 4,
  VIEW_ITEM_MASK = 5,
  VIEW_ITEM_ROTATED_LABEL = 6,
  VIEW_ITEM_CHECK_TEXT = 7,
  VIEW_ITEM_RADIO_TEXT = 8,
  VIEW_ITEM_LINK_TEXT = 9,
  VIEW_ITEM_FLOAT_FIELD = 10,
  VIEW_ITEM_FILLED_BOX = 11,
  VIEW_ITEM_HOT_SPOT = 12,
  VIEW_ITEM_MARK = 13,
  VIEW_ITEM_IMAGE = 14,
  VIEW_ITEM_TEXT_FIELD = 15,
  VIEW_ITEM_CHOICE_LIST = 16,
  VIEW_ITEM_PICTURE_CHOICE = 17,
  VIEW_ITEM_PICTURE_BUTTON = 18,
  VIEW_ITEM_TEXT_EDITOR = 19
};

constexpr int VIEW_FONT_BOLD = 0x10000;
constexpr int VIEW_FONT_SHADOW_35 = 0x20000;
constexpr int VIEW_FONT_SHADOW_10 = 0x40000;
// Edit buffer of text fields: a text field holds at most 511 characters.
constexpr int VIEW_TEXT_FIELD_BUFFER = 512;

// One entry of a choice list: the caller's array of these is kept.
struct Choice_List_Entry {
  int colour;
  const char* text;
};

// A one-colour bit picture (static data of the caller): the most
// significant bit of a byte is the leftmost pixel.
struct Mask_Bitmap {
  int width, height, bytes_per_row;
  const unsigned char* bits;
};

typedef void (*View_Area_Draw_Fct)(int x1, int y1, int x2, int y2, void* data);
// Change callback: a number field passes its double*, check and radio texts,
// choice lists and picture choices the new int value (cast to a pointer).
// It may change the sheet's variables, not the area's items (the event
// function is still walking them); rebuild after Handle_View_Area_Event.
typedef void (*View_Area_Change_Callback)(void* value);
// Value check of a number field: non-zero for a value the field may take.
typedef int (*View_Area_Value_Check)(double value);

// One node of an area's item list. Which field means what depends on kind.
struct View_Area_Item {
  int kind;
  int colour;  // kind 16: width in characters; kind 18: hover cursor shape
  int font;    // font word without style bits; kind 12: tooltip font; kind 18: result code
  // kind 3 pinned flag, 8 own value, 10 display length, 12 cursor shape,
  // 13 mark number, 15 capacity, 16 box width, 17 extra value, 18 strip row
  // offset, 19 frame flag
  int aux;
  int x1, y1;
  int x2;  // texts: style 0 plain, 1 bold, 2 shadow 35 %, 3 shadow 10 %; kind 17 picture width
  int y2;  // kind 6 rotation code; kind 15 visible width; kind 17 picture height
  int extra;  // 9 highlight colour, 12 tooltip style, 16/17 choice count, 18/19 background
  int* value;    // 7 check state, 8 group value, 16/17 selected index, 18 result target
  int* enabled;  // the caller's switch (null counts as enabled); 0 disabled
  double* number;  // kind 10
  // owned copy (1, 3, 6, 7, 8, 9, 10 format, 12 tooltip, 17, 18 file names)
  // or the caller's buffer edited in place (15, 19)
  char* text;
  char* second_text;  // owned: 10/15 text shown while disabled, 18 tooltip
  View_Area_Draw_Fct draw;
  View_Area_Change_Callback change;
  View_Area_Value_Check check;  // kind 10: values it refuses are not taken (null: any number)
  void* object1;     // 4 draw data, 5 Mask_Bitmap, 7/8 image when set
  intptr_t object2;  // 7/8 image when not set, 9 value, 12 data word, 14 image, 19 editor state
  void* target;      // 9 the caller's selection word, 12 the caller's target, 16 entries
  View_Area_Item* next;
};

// ---- adders. Text-like adders give y + 10 when the item made the content
// higher, else y + 9; the others 0 when added, 1 when not.
int Add_Label_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                           int right_align);
int Add_Line_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
// Pieces of text set one after another as labels from (x, *y), each in its
// font word and colour, and broken at a blank before a word that would
// reach past x + width (a word longer than the width stands alone). Text
// after a "\n" starts a new line. The lines are line_step apart; *y ends on
// the last line's base line. Gives the number of lines.
struct View_Area_Text_Run {
  const char* text;
  int font, colour;
};
int Add_Text_Runs_to_View_Area(int area, int x, int width, int* y, int line_step, const View_Area_Text_Run* runs,
                               int count);
// The pixels from one text's start to the next text's when both follow on
// one line as if they were one (the width and the font's gap after it).
int Get_Text_Advance_in_Font(const char* text, int font);
// The RGB of colour is the picture's transparent colour.
int Add_Picture_File_to_View_Area(int area, const char* file, int x1, int y1, int x2, int y2,
                                  int colour);
int Add_Drawn_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, void* data,
                               View_Area_Draw_Fct draw);
int Add_Mask_to_View_Area(int area, int x, int y, const Mask_Bitmap* mask, int colour);
// angle 0, 90, 180 or 270 degrees (anything else: 0).
int Add_Rotated_Label_to_View_Area(int area, int x, int y, const char* text, int font,
                                   int colour, int angle);
int Add_Check_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                int* value, int* enabled);
int Add_Radio_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                                int own_value, int* value, int* enabled);
// Highlighted while *target == value; a click stores value in *target.
int Add_Link_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour,
                               int right_align, int highlight_colour, intptr_t value,
                               intptr_t* target);
int Add_Float_Field_to_View_Area(int area, int x, int y, double* number, const char* format,
                                 int font, int colour, int* enabled);
int Add_Filled_Box_to_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
// An invisible click area: a click stores data in *target.
int Add_Hot_Spot_to_View_Area(int area, int x1, int y1, int x2, int y2, intptr_t data,
                              intptr_t* target);
int Add_Mark_to_View_Area(int area, int mark);
int Add_Image_to_View_Area(int area, const Tree_Image* image, int x1, int y1, int x2, int y2,
                           int colour);
// The buffer's current length is the field's capacity and visible width
// (pad it with blanks first); at most 511 characters are edited.
int Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour,
                                int* enabled);
int Add_Choice_List_to_View_Area(int area, int x, int y, const Choice_List_Entry* entries,
                                 int font, int width_in_chars, int count, int* selected,
                                 int* enabled);
// The strip holds one row per choice and two columns (enabled, disabled).
int Add_Picture_Choice_to_View_Area(int area, int x, int y, const char* strip_file,
                                    int picture_width, int picture_height, int count,
                                    int extra_value, int* selected, int* enabled);
// The strip's columns: 0 disabled, 1 normal, 2 mouse over, 3 pressed.
int Add_Picture_Button_to_View_Area(int area, int x, int y, int width, int height,
                                    const char* strip_file, int row_offset, int background,
                                    int cursor, const char* tooltip, int result_code,
                                    int* result, int* enabled);
// Kind 19, the multi-line text editor: see text_editor.h.

// ---- setters of the last item added (nothing when it is of another kind)
void Set_Check_Item_Images(int area, const Tree_Image* image_set, const Tree_Image* image_not_set);
void Set_View_Area_Item_Callback(int area, View_Area_Change_Callback callback);
// Kind 10: the field's editor refuses a number the check does not pass, as
// it refuses a text that is no number (the note says so, the old value
// stays until the user types one it takes or leaves with ESC).
void Set_Float_Field_Check(int area, View_Area_Value_Check check);
void Set_Field_Disabled_Text(int area, const char* text);
void Set_Text_Field_Width(int area, int characters);
void Set_Hot_Spot_Cursor(int area, int cursor);
void Set_Hot_Spot_Tooltip(int area, const char* text, int font, int colour, int flag);
void Pin_View_Area_Picture(int area);

// Frees the first mark with that number and every item after it; the extent
// stays. Nothing when there is no such mark.
void Clear_View_Area_from_Mark(int area, int mark);

// ---- for the toolkit's own units
// A new zeroed item of the kind appended to the area, or null (area not in
// use, no memory).
View_Area_Item* Append_View_Area_Item(int area, int kind);
// The area's content extent grows to at least width x height.
void Grow_View_Area_Extent(int area, int width, int height);
// Frees what the item owns, then the item.
void Free_View_Area_Item(View_Area_Item* item);
// 1 when the item's enabled switch is missing or non-zero.
int Is_View_Area_Item_Enabled(const View_Area_Item* item);
// The text shown by a number field (the format applied; a row of stars as
// long as its display length when the number needs more) into buffer
// (VIEW_TEXT_FIELD_BUFFER bytes).
void Format_View_Area_Number(const View_Area_Item* item, char* buffer);
// Draws the area's items into the view (screen rectangle x1..y2 at scroll
// sx, sy); called by the draw callback and after clicks.
void Render_View_Area(int scroll_x, int scroll_y, int x1, int y1, int x2, int y2, int area);
// Repaints an active area in place from its current scroll position.
void Repaint_View_Area(int area);
// Draws strip column (0..3) of a picture button at screen position x, y.
void Draw_Picture_Button_Column(const View_Area_Item* item, int x, int y, int column);

// Built-in masks (13 pixels wide at most, 2 bytes a row).
extern const Mask_Bitmap VIEW_ARROW_MASK, VIEW_CHECK_SET_MASK, VIEW_CHECK_UNSET_MASK,
    VIEW_RADIO_SET_MASK, VIEW_RADIO_UNSET_MASK;
