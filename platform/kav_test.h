// Scripted mode of the window library: the test interface.
//
// Input is a list of script commands, taken one at a time by the waits of
// the library (Edit_Prop_Sheet, message boxes, editors, GetKAVMessage, ...).
// A program run reads them from the file named by KAV_SCRIPT; a test adds
// them with the calls below. The same language serves both:
//
//   click X Y | press X Y | release X Y | move X Y | rclick X Y
//   wheel N [X Y]          N notches, positive away from the user
//   key NAME|CODE          Enter Esc Tab Backspace Delete Insert Home End Up
//                          Down Left Right PgUp PgDn F1..F10 Ctrl+A|C|V|X
//   type TEXT              the rest of the line as keys (UTF-8 in the file)
//   button CODE            a click on the control of the topmost sheet with
//                          that result code
//   close                  the window's close request
//   tick                   one timer tick
//   expect TEXT            the text must be on the screen, else the run ends
//   expect_not TEXT        the text must not be on the screen
//   expect_sheet TITLE     the topmost sheet must have that title
//   dump FILE.png          the framebuffer as PNG
//   shot FILE.png          what the window shows (the framebuffer without one)
//   state FILE             sheets, controls and visible texts as text
//   echo TEXT              a line on standard error
//   # ...                  a comment
//
// When the program waits and the script has no command left, the run ends
// with a message naming the open sheet (exit code 3). A failed expectation
// ends it with exit code 4, a bad script with exit code 2. Commands still
// left when the program ends (Exit_Prop_Sheets, Exit_Grafik_Mode) are run
// then: the screen stays as the program left it and a close request asks
// the frame's close function.
#pragma once
#include <cstdint>

// Scripted mode inside the process: graphics start without a window, the
// screen is width x height and everything is reset.
void KAVTest_Begin(int width, int height);
void KAVTest_End(void);

// Adds script lines (separated by "\n"); 0 when all were understood.
int KAVTest_Script(const char* text);
void KAVTest_Click(int x, int y);
void KAVTest_Key(int code);
void KAVTest_Type(const char* text);  // code page 850 bytes
// At the point a wait takes it, the function runs (to look at the screen
// while a sheet waits).
void KAVTest_Call(void (*function)(void* data), void* data);
int KAVTest_Pending(void);  // commands not yet taken

// ---- what the screen shows
struct KAVTest_Control {
  int kind;  // KAVTEST_* below
  int code;
  int x1, y1, x2, y2;
  int state;
  const char* text;     // button text, field text, ...
  const char* comment;  // tooltip of a button
  intptr_t handle;      // what the Add_..._to_PS call gave
  int content_w, content_h;  // a scrollable area: the extent of what it shows (0 for others)
  int characters;            // a string list or field: how many characters it shows
};
// The entry of a string list control (null past the last).
const char* KAVTest_List_Entry(int sheet, int index, int entry);
enum {
  KAVTEST_BUTTON = 1, KAVTEST_HELP, KAVTEST_CHECK, KAVTEST_RADIO, KAVTEST_FLOAT, KAVTEST_TEXT,
  KAVTEST_LIST, KAVTEST_TABLE, KAVTEST_COLUMN, KAVTEST_REGISTER, KAVTEST_MEMBER, KAVTEST_ESCAPE,
  KAVTEST_AREA, KAVTEST_SLIDER, KAVTEST_TREE, KAVTEST_LABEL
};
int KAVTest_Sheet_Count(void);
// Sheet 0 is the lowest; the title ("" without one) and the rectangle.
const char* KAVTest_Sheet_Title(int sheet, int* x1, int* y1, int* x2, int* y2);
int KAVTest_Control_Count(int sheet);
int KAVTest_Get_Control(int sheet, int index, KAVTest_Control* control);
// The first control of the topmost sheet with the code; 0 when found.
int KAVTest_Find_Control(int code, KAVTest_Control* control);
int KAVTest_Text_Visible(const char* text);  // 1 when a drawn text contains it
// The texts on the screen, in the order drawn: for layout checks.
struct KAVTest_Text {
  int x, y;                // base point
  int x1, y1, x2, y2;      // the whole text: its cells from the ascent to the descent
  int vx1, vy1, vx2, vy2;  // the part that shows (less where a viewport clipped it)
  int ink_y1, ink_y2;      // the rows its letters cover (ink_y2 < ink_y1: blanks only)
  int sheet;    // the sheet on top when it was drawn (-1: none, or it is closed)
  int control;  // the control of that sheet whose own text it is (caption, value, label), -1
  const char* text;
};
int KAVTest_Text_Count(void);
int KAVTest_Get_Text(int index, KAVTest_Text* text);  // 0 when there is one
uint32_t KAVTest_Pixel(int x, int y);        // 0xRRGGBB
int KAVTest_Write_PNG(const char* path);     // 0 when written
int KAVTest_Write_State(const char* path);
// The lines of the last message box, "\n" after each, and its answer.
const char* KAVTest_Last_Message(void);
