// Edit page of the EN 1996-1-1 (masonry) part of a national-annex set: the
// partial factors of masonry in one collapsible section.
#pragma once

struct EC6_Parameters;

// Rebuilds view area `area` for the part (editable 0: read-only; the section
// heading still opens and closes). The result of Finish_View_Area_Layout.
int Build_EC6_Edit_Page(int area, EC6_Parameters* part, int editable);

// Row of the EC6 table (light boxes from y - 5 to y + height when height is
// not 0, then the non-empty texts); returns y + height.
int Add_EC6_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                     const char* explanation, int font);

// The section switch of the page (1 open at start, kept for the run).
extern int ec6_section_open;
