// Edit page of the EN 1999-1-1 (aluminium) part of a national-annex set:
// the partial factors of 6.1.3, the constant C of 6.2.1(5) and the factors
// of connections of 8.1.1(2), in one table without a collapsible section.
#pragma once

struct EC9_Parameters;

// Rebuilds view area `area` for the part (editable 0: read-only). The
// result of Finish_View_Area_Layout.
int Build_EC9_Edit_Page(int area, EC9_Parameters* part, int editable);

// Row of the EC9 table (light boxes from y - 5 to y + height when height is
// not 0, then the non-empty texts).
void Add_EC9_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                      const char* explanation, int font);
