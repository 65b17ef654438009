// The check sheet "Überpüfung des aktuellen Zustandes" and the read-only
// window "Übersicht über alle definierten Lastfälle". Each keeps its own
// centre for the run (the screen centre at first, then where the user
// dragged it) and changes nothing in the structure.
#pragma once

void Show_Einw_Check_Sheet(void);
void Show_Load_Case_Overview(void);

// Fills a view area with the overview's content (header, one row per load
// case); returns the content height used (the next free row).
int Fill_Load_Case_Overview(int area);
