// Viewer of result tables in the output mark-up, offered to the other
// programs of the environment (the masonry module shows its listing with the
// listing viewer). A caller opens a table file, writes table blocks into it
// and hands it to one of two viewers: one table in the sheet "Ergebnisse",
// or up to ten tables stacked in one sheet with a search bar, a font switch
// and a pop-up menu.
#pragma once
#include <cstdio>

// Viewer flags for the run: 0x1 a pointer position is kept for the next
// layout, 0x100 small font, 0x200 and the rest belong to the table sheet.
extern int results_viewer_flags;

// Work file name opened "w+" with the head "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
// null when it cannot be created.
std::FILE* Open_Results_Table(const char* name);
// One table in the table sheet "Ergebnisse". Nothing for null.
void Show_Results_Table(std::FILE* table);
// Up to ten tables of the file in one sheet with the search bar. Tables
// taller than fixed_rows rows share the height the screen leaves; each
// keeps at least its titles and fixed_rows rows. The sheet is at least
// minimum_width pixels wide. help_enabled offers "Hilfe" in the menu.
void Run_Results_Viewer(std::FILE* tables, int minimum_width, int fixed_rows, int help_enabled);
// Back to the state before the first viewer of the run: the search bar
// with its earlier texts and the flags go (for the tests, each of which
// stands for a run of its own).
void Reset_Results_Viewer(void);
// One search step over the shown tables, from the table searched last, in
// the direction of the last search button.
void Search_Results_Table(void);

// Handlers of the viewer's menu ("suchen", "Hilfe", "Ende"). Each gives
// RESULTS_VIEWER_MENU_CODE, so that the sheet's wait ends and the viewer
// looks at its close flags.
enum { RESULTS_VIEWER_MENU_CODE = 29999 };
int Handle_Viewer_Search(void);
int Handle_Viewer_Help(void);
int Handle_Viewer_Close(void);
