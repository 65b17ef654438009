// Edit page of the EN 1995 (timber) part of a national-annex set: eight
// collapsible sections of fields laid over picture tiles of one bitmap and
// a chapter table of partial factors and national-annex switches.
#pragma once

struct EC5_Parameters;

// Rebuilds view area `area` for the part (editable 0: read-only; the
// headings still open and close). The result of Finish_View_Area_Layout.
int Build_EC5_Edit_Page(int area, EC5_Parameters* part, int editable);

// Row of the chapter table: light boxes from y - 10 to y + height only for
// a height above 0 (1 counts as 2), then the non-empty texts.
void Add_EC5_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                      const char* explanation, int font);

// Draws tile *tile (1 to 9) of "NAD\EC5WendoNads.bmp" at (x, y); nothing for
// a null pointer or another number. The draw function of the picture boxes.
void Draw_EC5_Picture_Tile(int x, int y, int x2, int y2, int* tile);

// Change callback of the check box "k_cr nach NA-DE anwenden": kcr_choice of
// the record being edited becomes 2 for a non-zero value, else 1.
void Set_EC5_Kcr_Choice(int value);

// Section switches in page order (all 1 at start, kept for the run):
// material factors, modification factors, deformation factors, deflection
// limits, crack factor, torsion, net final deflection, lateral-torsional
// buckling, the EN 1995-1-1 chapter table.
constexpr int EC5_SECTION_COUNT = 9;
extern int ec5_section_open[EC5_SECTION_COUNT];
