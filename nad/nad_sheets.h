// The sheets of the national-annex store: the selection sheet
// "Nationale Anwendungsdokumente", which lists the catalogue with a flag per
// set, marks the active one, lets the user pick another and starts the
// environment's national-annex editor; the warning sheet "Warnung", shown
// when a wall model names a set that is no longer in the catalogue; and the
// sheet "Darstellungsoptionen", which switches the application filter of the
// national-annex pages and print-outs by hand.
//
// Pictures: the flag strip %DATA%/NAD/EuroFlags.bmp (one flag per 19 pixel
// rows) and the button strip NAD/Buttons.bmp.
#pragma once

// Program of the national-annex editor in the EXEC folder; it takes the name
// of the active set as its one argument.
constexpr const char* NAD_EDITOR_PROGRAM = "nad_editor";

// Runs the selection sheet until OK or break, then applies the chosen set
// (after break the one active before); the result of Apply_Active_NAD
// (1 loaded, 0 defaults only). Without graphics it only applies the set.
int Show_NAD_Selection_Sheet(void);
int Open_NAD_Selection_Sheet(void);
// Fills the list area from the catalogue.
void Draw_NAD_Selection_List(int area);
// Draw function of a list entry's box: the flag *flag_index at (x1, y1).
void Draw_NAD_List_Flag(int x1, int y1, int x2, int y2, void* flag_index);

// The warning that requested_name is missing and "Deutschland" is active; 1
// when the user asked for the selection sheet, else 0. Without graphics it
// writes one line to standard error instead and gives 0.
int Show_NAD_Warning_Sheet(const char* requested_name);

// The active set's flag with its top-left corner at (x, y), 25 x 19 pixels;
// nothing when DATA is not set.
void Draw_Active_NAD_Flag(int x, int y);
// Draw function of the flag box that the masonry main sheet shows.
void Draw_Active_NAD_Flag_Callback(int x1, int y1, int x2, int y2, void* data);

// The sheet "Darstellungsoptionen": all rules shown, or the display tuned
// for one application of the catalogue. The choices are edited on copies;
// OK stores them in the filter state (filter_on, chosen_entry, the kept
// application number and nad_no_filter), break and the close box keep
// nothing. 1 when closed with OK, else 0 (also without graphics).
int Show_Display_Options_Sheet(void);
