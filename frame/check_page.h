// The option page "Nachweis": which verifications run and the parameters
// each needs, offered by application number, element type, code and annex;
// and the member options sheet "Mauerwerk" that shows the material page and
// this page one below the other.
#pragma once

struct Masonry_Design_Options;

// Adds the page's items from (*x, *y) with the page width; *y becomes the
// next free line. The caller clears and finishes the view area.
void Draw_Check_Page(int area, int* x, int* y, int page_width);
// 1 after OK, 2 after the result 3 (both store the edits), 0 after BREAK.
int Edit_Member_Options_Sheet(Masonry_Design_Options* options);
// The page of the member options sheet; 1 when it was drawn (checks on).
int Draw_Member_Options_Page(int area);
