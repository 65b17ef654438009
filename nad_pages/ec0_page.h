// Edit page of the EN 1990 part of a national-annex set: number fields laid
// over the pictures of the load-factor tables, in a building section (rule
// 0 of Eurocode 0) and a bridge section (rule 1).
#pragma once

struct EC0_Parameters;

// Rebuilds view area `area` for the part (editable 0: read-only; the section
// headings still open and close). The result of Finish_View_Area_Layout.
int Build_EC0_Edit_Page(int area, EC0_Parameters* part, int editable);

// Section switches (1 open at start, kept for the run).
extern int ec0_building_open;
extern int ec0_bridge_open;
