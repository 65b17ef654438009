// The common parts of the sheets that check the current state of a model
// (the load structure, the verification objects): the legend of the line
// classes above the findings and the line for a state without findings.
#pragma once

// Fonts of the line classes: bold warnings, normal messages and status
// lines, hints.
constexpr int CHECK_SHEET_BOLD_FONT = 0x11000;
constexpr int CHECK_SHEET_NORMAL_FONT = 0x1000;
constexpr int CHECK_SHEET_HINT_FONT = 0x1002;

// The picture, the four legend lines and the rule below them, at the top of
// the view area; the findings start at y 105.
void Add_Check_Sheet_Legend(int area, int status_colour, int hint_colour);
// "keine auf Fehler hinweisende Datenzustände entdeckt." 10 below y.
void Add_Check_Sheet_All_Clear(int area, int y, int status_colour);

// Where a check sheet stands: its centre, the screen's middle until the
// first opening; dragging the sheet moves it for the next opening.
struct Check_Sheet_Centre {
  int x, y;
  bool set;
};

// A sheet of width x height around the centre, kept on the screen; the
// view area 8 pixels inside, 40 below the top, with both sliders. Returns
// the view area.
int Open_Check_Sheet(Check_Sheet_Centre* centre, int width, int height, const char* title);
// Shows the sheet, lets the user scroll until it is closed (any button, the
// close box, Esc), remembers where it was dragged and removes it.
void Run_Check_Sheet(Check_Sheet_Centre* centre, int area);
