// Scrollable view areas: the content of every property sheet.
//
// A view area is a rectangle inside the current property sheet that shows a
// list of items (view_area_items.h), larger than the rectangle if need be,
// with optional sliders. The window library supplies the scrollable area,
// the sliders and the drawing; this unit keeps a table of 20 areas, known to
// callers only by their number 0..19, tells the library the content size and
// the scroll position and hands its draw requests to the renderer.
//
// Every sheet uses an area in one pattern:
//   Define_Prop_Sheet; area = Create_View_Area(...);   (sheet coordinates)
//   Activate_Prop_Sheet;
//   Clear_View_Area(area); Add_..._to_View_Area(area, ...); Finish_View_Area_Layout(area);
//   loop: Edit_Prop_Sheet() (2: closed), else Handle_View_Area_Event(area);
//         1 = read the values the items wrote through the sheet's pointers,
//         rebuild with Clear/Add/Finish when the content must change (the
//         scroll position stays);
//   Destroy_View_Area(area); Undefine_Prop_Sheet.
//
// Every operation that takes an area number does nothing (and gives what it
// says for that case) when the number is outside 0..19 or the slot is free.
#pragma once
#include <cstdint>

struct View_Area_Item;

constexpr int VIEW_AREA_COUNT = 20;
constexpr intptr_t VIEW_AREA_FREE = -1;       // handle of a free slot
constexpr intptr_t VIEW_AREA_RESERVED = 9999;  // handle of a reserved slot
constexpr int VIEW_AREA_SLIDER_STRIP = 17;     // pixels a slider takes off the view

// One slot of the table. Coordinates are pixels; x1..y2 is the visible view
// relative to the sheet as defined (the slider strips already taken off).
struct Scrollable_View_Area {
  int x1, y1, x2, y2;
  int background;  // colour index the view is cleared with
  int frame;       // non-zero: the renderer draws a frame around the view
  int content_width, content_height;
  int scroll_x, scroll_y;  // the saved scroll position
  intptr_t handle;         // VIEW_AREA_FREE, VIEW_AREA_RESERVED or the library's area
  intptr_t vertical_slider, horizontal_slider;  // 0: none
  int activity;                                 // 1 drawn, 0 not
  int hover_stop_on_key;
  int hover_stop_on_right_button;
  int* hover_stop_flag;  // the caller's; the hover pass ends once it is non-zero
  int hover_rectangle_flag;
  int hover_x1, hover_y1, hover_x2, hover_y2;  // content coordinates
  int break_result;
  int* break_target;  // ESC short key (null: none)
  int ok_result;
  int* ok_target;  // Enter short key
  int help_result;
  int* help_target;  // F1 short key
  View_Area_Item* head;  // items in the order added; the area owns them
  View_Area_Item* tail;
};

// The short-key user settings of the environment (0 off), read once on the
// first Create_View_Area.
struct View_Area_Short_Keys {
  int break_key;  // UseSheetBreakShortKey: ESC
  int ok_key;     // UseSheetOkShortKey: Enter
  int help_key;   // UseSheetHelpShortKey: F1
  int jump_key;   // UseSheetJumpShortKey: only widens what the hover pass waits for
};
extern View_Area_Short_Keys view_area_short_keys;

// ---- creation and destruction
// The lowest free slot, or -1 with "maximale Anzahl Scrollable_View_Areas
// erreicht" on standard output when all 20 are in use. A slider takes 17
// pixels off the right (vertical) or bottom (horizontal) edge.
int Create_View_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider);
// Takes the lowest free slot without creating anything on the screen (it
// already accepts items); Create_Reserved_View_Area creates it later.
int Reserve_View_Area(void);
void Create_Reserved_View_Area(int area, int x1, int y1, int x2, int y2, int with_hslider,
                               int with_vslider);
// Frees the items (saving the scroll position while the area is active); the
// slot, rectangle, sliders and scroll position stay.
void Clear_View_Area(int area);
// As Clear_View_Area, then the slot is free. The library's area itself ends
// with the sheet (Undefine_Prop_Sheet).
void Destroy_View_Area(int area);
void Destroy_All_View_Areas(void);

// ---- look and options
void Set_View_Area_Colour(int area, int colour);
int Get_View_Area_Colour(int area);  // -1 for a bad or free area
void Set_View_Area_Frame(int area, int flag);
void Set_View_Area_Hover_Stop_on_Key(int area, int flag);
void Set_View_Area_Hover_Stop_on_Right_Button(int area, int flag);
void Set_View_Area_Hover_Stop_Flag(int area, int* flag);
void Set_View_Area_Hover_Rectangle(int area, int x1, int y1, int x2, int y2);
// Short keys (when their user setting is on): the value goes into *target
// and Handle_View_Area_Event gives 1.
void Set_View_Area_Break_Key_Result(int area, int value, int* target);
void Set_View_Area_Ok_Key_Result(int area, int value, int* target);
void Set_View_Area_Help_Key_Result(int area, int value, int* target);

// ---- layout, activity, shape
// Hands the content size and the saved scroll position to the library,
// switches each slider on only when the content exceeds the view and shows
// the area. 1 when done, 0 for a bad or free area (or a reserved one).
int Finish_View_Area_Layout(int area);
// 1 shown and drawn, 0 hidden; nothing when the state is already stored.
void Set_View_Area_Activity(int area, int state);
// New rectangle in screen coordinates (kept relative to the sheet).
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2);

// ---- scrolling (the stored position is applied by Finish_View_Area_Layout)
void Scroll_View_Area_to_Fraction(int area, double fx, double fy);  // negative: axis left alone
void Get_View_Area_Scroll_Fraction(int area, double* fx, double* fy);
// Moves by *dx, *dy, kept in range; the amounts actually moved come back.
void Scroll_View_Area_by(int area, int* dx, int* dy);
void Get_View_Area_Scroll_Position(int area, int* x, int* y);  // the library's current one
void Save_View_Area_Scroll_Position(int area);
// Brings the content rectangle into view in 10 steps of 30 ms.
void Scroll_View_Area_to_Show(int area, int x1, int y1, int x2, int y2);

// ---- geometry
void Get_View_Area_Screen_Origin(int area, int* x, int* y);
void Get_View_Area_Size(int area, int* width, int* height);  // without slider strips
void Get_View_Area_Content_Size(int area, int* width, int* height);
// Width in pixels of the first count characters in the current font.
int Get_Text_Width_of_Chars(const char* text, int count);

// ---- hover (view_area_events.cpp)
void Track_View_Area_Hover(int area);

// ---- for the toolkit's own units (items, events, pop-ups, row list)
// The slot in use (reserved counts), or null for a bad or free number.
Scrollable_View_Area* Get_View_Area_Slot(int area);
// The library's draw request; the user data is the area number.
void View_Area_Draw_Callback(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2,
                             int y2, intptr_t data);
// A colour taken from the library once and kept in *cached (-1 at first):
// asked again only when the entry no longer holds that colour (the palette
// was set up anew). nearest is Nearest_Color_Index or Nearest_RGB_Color.
int Keep_View_Area_Colour(int* cached, int red, int green, int blue,
                          int (*nearest)(int red, int green, int blue));
// The default background, taken from the library on first use.
int Get_View_Area_Default_Colour(void);
// Forgets the process-wide values (default colour, short-key settings), so
// that the next Create_View_Area reads the user settings again: for a host
// that changed them, and for tests.
void Reset_View_Area_Settings(void);
// Steps 1 to 5 of Finish_View_Area_Layout for a slot whose handle is live.
void Apply_View_Area_Layout(int area);
