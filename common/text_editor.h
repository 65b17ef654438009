// The multi-line text item of view areas (item kind 19): a caller-owned
// buffer wrapped into lines inside a rectangle; a click into it runs the
// editor's own loop until the user clicks elsewhere.
//
// The view-area units call the three hooks at the end of this header:
// the renderer Draw_Text_Editor_Item, the event function Run_Text_Editor_Loop
// and Free_View_Area_Item through Free_Text_Editor_State.
#pragma once

struct View_Area_Item;

// The editor's state, owned by its item (freed with it, line table too).
struct Text_Editor_State {
  int line_capacity;  // entries the line table holds; 50 at creation
  int line_count;     // display lines of the last layout
  int caret_shown_x, caret_shown_y;  // screen position of the drawn caret; x 0: none
  int x1, y1, x2, y2;  // the editor's screen rectangle, set at the click
  int font;            // font word; 4099 at creation; 0 fixed cells of 8 pixels
  int background, text_colour;
  int capacity;       // most characters the text may hold
  int length;         // current text length
  int visible_lines;  // (y2 - y1 - 22) / 14
  int first_line;     // top display line
  char** lines;       // start of each display line in the buffer
  char* caret;        // the character before which the caret stands
  char* text;         // the caller's buffer (capacity + 1 bytes, zero after the text)
  char* selection_start, *selection_end;  // [start, end); equal or null: none
  View_Area_Item* owner;
  // 1 when the text came without a final line break: then its end is a
  // caret position too, also after a line break typed there.
  int open_end;
};

// Appends kind 19 on buffer (capacity + 1 bytes, zero after the text):
// frame flag non-zero draws a dashed frame; the content extent grows to
// x2 + 4, y2 + 4. 0 when added, 1 when not.
int Add_Text_Editor_to_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer,
                                 int capacity, int text_colour, int background, int frame,
                                 int* enabled);
// Font of the last item when it is a text editor.
void Set_Text_Editor_Font(int area, int font);
// A zero-filled buffer of capacity + 1 bytes with at most capacity
// characters of text ("\n" for no text); null when memory runs out.
char* Copy_Text_for_Editor(const char* text, int capacity);

// ---- hooks of the view-area units
// Lays out and draws the text inside the item's screen rectangle x1..y2.
void Draw_Text_Editor_Item(View_Area_Item* item, int x1, int y1, int x2, int y2);
// The editor's loop, entered by a left click inside the item; it returns
// when the user clicks outside (the button still down). area is the view
// area, (x1, y1)-(x2, y2) the item on the screen.
void Run_Text_Editor_Loop(int area, View_Area_Item* item, int x1, int y1, int x2, int y2);
void Free_Text_Editor_State(Text_Editor_State* state);
