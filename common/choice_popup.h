// Pop-up lists of choice lists and picture choices.
//
// When the user clicks an enabled choice list or picture choice of a view
// area, or the field chain reaches one, a modal list of the choices opens
// next to the field, straight on the screen: the current choice
// highlighted, a scroll bar when not all fit, Up/Down and Enter, the wheel,
// the mouse. Screen, mouse position, mouse restriction and viewport are
// restored before it returns.
#pragma once

struct View_Area_Item;

// One open list (local to a call).
struct Choice_Popup_State {
  const View_Area_Item* item;
  int x, y;                        // the field's text base point (pictures: top-left corner)
  int left, top, right, bottom;    // the list on the screen
  int pitch;                       // row height
  int count;                       // choices n
  int rows;                        // visible rows v
  int current;                     // c, 0..n-1
  int first;                       // f, 0..n-v
  int scroll_bar;                  // non-zero when v < n
  int thumb, thumb_position;       // pixels
  double ratio;                    // track pixels per row
  int highlighted;                 // non-zero: row c is highlighted
};

// x, y: the screen position of the item's text base point. 1 when the user
// confirmed with Enter (the field chain goes on), else 0. *selected takes
// the current row on Enter and on a click inside the list.
int Run_Choice_Popup(int x, int y, const View_Area_Item* item);
// x, y: the item's top-left corner on the screen; area_top and area_bottom
// the view area's screen edges.
int Run_Picture_Choice_Popup(int area_top, int area_bottom, int x, int y,
                             const View_Area_Item* item);
// Where the list opens, its rows and scroll bar, without drawing: 0 done,
// 1 for an item without choices.
int Place_Choice_Popup(int x, int y, const View_Area_Item* item, Choice_Popup_State* state);
int Place_Picture_Choice_Popup(int area_top, int area_bottom, int x, int y,
                               const View_Area_Item* item, Choice_Popup_State* state);
void Draw_Choice_Popup(const Choice_Popup_State* state);
void Draw_Picture_Choice_Popup(const Choice_Popup_State* state);
