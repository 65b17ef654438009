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
