// Edit page of the EN 1992 (concrete) part of a national-annex set: up to
// three collapsible sections, EN 1992-1-1 (buildings), EN 1992-1-2 (fire)
// and EN 1992-2 (bridges), with number fields, method choices and the
// pictures of the formulas, bound straight into the record.
#pragma once

struct EC2_Parameters;

// Rebuilds view area `area` for the part (editable 0: read-only; the
// headings still open and close). A method choice shows other rows for
// each of its values, so the host rebuilds after it changed. With a
// non-zero variant, k_fire and k_m_fire become 1.0 at every build (the
// German annex fixes them). The result of Finish_View_Area_Layout.
int Build_EC2_Edit_Page(int area, EC2_Parameters* part, int editable);

// Row of the EC2 tables (light boxes from y - 5 to y + height when height
// is not 0, then the non-empty texts); returns y + height.
int Add_EC2_Page_Row(int area, int y, int height, const char* chapter, const char* parameter,
                     const char* explanation, int font);

// Section switches, kept for the run: buildings and bridges start open,
// fire closed.
extern int ec2_buildings_open, ec2_fire_open, ec2_bridges_open;
