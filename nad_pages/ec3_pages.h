// Edit page of the EN 1993 (steel) part of a national-annex set: up to six
// collapsible sections stacked in one view area (EN 1993-1-1, -1-2, -1-8,
// -1-5, -1-9 and -6). A section whose row group is hidden takes no space.
#pragma once

struct EC3_Parameters;
struct EC3_1_Parameters;
struct EC3_8_Parameters;

// Clears the area, adds both section builders from y 20 and finishes the
// layout (its result). editable 0: read-only; the headings still open and
// close their sections.
int Build_EC3_Edit_Page(int area, EC3_Parameters* part, int editable);

// Add their sections from *y on and leave *y below the last one; neither
// clears nor finishes the area. EN 1993-1-1 and EN 1993-1-2:
void Build_EC3_1_Edit_Section(int area, int* y, EC3_1_Parameters* p, int editable);
// EN 1993-1-8, -1-5, -1-9 and -6:
void Build_EC3_8_Edit_Section(int area, int* y, EC3_8_Parameters* p, int editable);

// Rows of the two modules (light boxes from y - 10, for EC3-1 from y - 8 in
// the small font; a height of 1 counts as 2); they return y + height. A
// height of 0 adds only the labels.
int Add_EC3_1_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                       const char* explanation, int font);
int Add_EC3_8_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                       const char* explanation, int font);

// Section switches, kept for the run: EN 1993-1-1 and -1-8 start open, the
// others closed.
extern int ec3_1_1_open, ec3_1_2_open, ec3_1_8_open, ec3_1_5_open, ec3_1_9_open, ec3_6_open;
