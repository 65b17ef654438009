// Small services for long operations and for the screen that several
// programs of the environment share: progress bars, a clock, a sand clock
// and a waiting animation, a zoom effect, a rubber-band rectangle, a shared
// screen box and a line hit test. Everything draws through the window
// library; times are wall-clock seconds (Wall_Clock_Seconds).
#pragma once
#include <cstdint>

// ---- dialog look
// Font styles of the dialogs' headings, texts and notes and the white of
// their text backgrounds, shared by every sheet of the module.
extern int dialog_heading_style, dialog_text_style, dialog_note_style, dialog_white;
void Init_Dialog_Styles(void);
// Resets a sheet's button: frame, action state, optionally the coloured
// single-button look, and its tooltip when text is given.
void Reset_Button_State(std::intptr_t button, int snap_colours, const char* text);

// ---- sheet placement
// The centre a sheet keeps for the whole run: the screen's centre on first
// use, then where the sheet stood when it was left.
struct Dialog_Centre {
  int x, y;
  int set;
};
// The rectangle of width x height pixels whose top-left corner lies left
// and top pixels before the centre, kept on the screen; the centre follows
// the rectangle.
void Place_Dialog(Dialog_Centre* centre, int left, int top, int width, int height, int* x1, int* y1,
                  int* x2, int* y2);
// The sheet left after the user moved it by (dx, dy).
void Move_Dialog_Centre(Dialog_Centre* centre, int dx, int dy);


// ---- screen operations
// Rubber band from the anchor while the left button is held (drawn by
// exclusive or, the pointer hidden); the last pointer position goes to
// *x2, *y2. When the button is already up they keep what they held.
// Gives 1 when the rectangle followed the pointer, else 0.
int Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);
// Saves the screen under the rectangle and fills it with the sheet colour;
// Close_Screen_Box puts the screen back. One box for the process: a second
// Open replaces the first.
void Open_Screen_Box(int x1, int y1, int x2, int y2);
void Close_Screen_Box(void);
// Steps and delay (ms) of the zoom effect; a negative step count sets the
// defaults, 10 steps of 15 ms.
void Set_Zoom_Animation(int steps, int delay_ms);
// A rectangle drawn in the steps from the first to the second and removed.
void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2,
                            int to_y2);
int Set_Pick_Tolerance(int pixels);  // gives the value
int Get_Pick_Tolerance(void);        // 3 pixels unless set
// 1 when the point lies within the pick tolerance of the segment.
int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
int Sign_Plus_Minus(double value);  // 1 at or above 0, else -1

// ---- progress bars: six slots, 8 pixels high with a 1-pixel border
enum { PROGRESS_BAR_SLOTS = 6 };
struct Progress_Bar {
  int in_use;
  int x, y, width;  // pixels
  int framed;
  int filled;       // filled width, pixels
  double delay;     // seconds after each visible update
};
extern Progress_Bar progress_bars[PROGRESS_BAR_SLOTS];
// The first free bar (0..5), drawn empty; framed bars stand in a sheet box
// and keep the screen below it. -1 when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int framed);
// Shows the fraction (held within 0..1; not a number counts as 0).
void Update_Progress_Bar(int bar, double fraction);
void Set_Progress_Bar_Delay(int bar, double seconds);
void Close_Progress_Bar(int bar);

// ---- clock and sand clock
void Set_Alarm(double seconds);  // due in that many seconds
int Is_Alarm_Due(void);          // 1 when the due time has come
// The sand clock of "animsandclock.bmp" (12 frames of 31 by 62 pixels).
void Init_Sandclock_Animation(int x, int y, int background);
// Draws the next frame when one is due (every 0.05 s); call it in a loop.
void Step_Sandclock_Animation(void);

// ---- waiting animation: the 12 frames of "Anima2.bmp" (84 by 84 pixels)
// in a thread of its own, every 100 ms, until stopped. A negative x or y
// centres it on the screen. Starting while it runs does nothing.
void Start_Waiting_Animation(int x, int y);
// Ends the animation and waits for its thread, which puts the screen
// below back first; at once when none runs.
void Stop_Waiting_Animation(void);
int Waiting_Animation_Running(void);
// Where the animation stands (after a start).
void Waiting_Animation_Position(int* x, int* y);
