// Result tables of the graphics library: a table block of a listing read
// into a table, shown in its own sheet or laid into the caller's sheet, and
// the search bar (an edit list with its buttons) that finds a text in shown
// tables.
//
// Tables are read with the listing parser: what the parser accepts of a
// "#SHOWTABLE" block (titles of three levels, column marks, escapes and the
// symbol-font bytes) is what the table shows. Texts stay cp850 bytes.
//
// Flags word of a table sheet (OLITableDescription.flags):
//   0x100  small font (13-pixel rows instead of 17)
//   0x200  the column marks are drawn as rules
//   0x800  the table lies in the caller's sheet (set by callers that lay
//          several tables into one sheet; kept, not needed here)
// The other bits are kept and handed back unchanged.
#pragma once
#include <cstdint>
#include <cstdio>

struct OLITable;
struct OLIEditList;
struct OLISearchButtons;

// Where a table sheet may lie: its rectangle (x1, y1)-(x2, y2), the centre
// the sheet is placed on, the scroll position the table starts with (the
// first character cell and the first body row shown, so that it holds under
// either font) and four reserved words. Thirteen integers in all.
struct OLITableDescription {
  int flags;
  int x1, y1, x2, y2;
  int centre_x, centre_y;
  int scroll_x, scroll_y;
  int reserved[4];
};

// What a table needs and where it stands.
struct OLITableInfo {
  int width, height;         // pixels of the whole table: frame and a slider strip included
  int row_height;            // pixels of one row under the description's font
  int head_height;           // pixels of the title rows
  int rows, head_rows;       // all rows, of them title rows
  int columns;               // character cells of the widest row or last column mark
  int scroll_x, scroll_y;    // scroll position (cells, body rows), kept while the table lives
  int selected_row;          // the selection: row (titles first) or -1
  int selected_column, selected_length;  // cells
};

// Colours of every table, palette indices: 0 body background, 1 title
// background, 2 text, 3 rules and frame, 4 selection background, 5 selection
// text, 6 first-level title text, 7 unused.
enum { OLI_TABLE_COLOURS = 8 };
// 1 when the colours were written (0 for a null pointer). Setting null goes
// back to the defaults.
int getOLITableColours(int colours[OLI_TABLE_COLOURS]);
int setOLITableColours(const int colours[OLI_TABLE_COLOURS]);

// The next table block of the file from its current position: anything
// before the next "#SHOWTABLE" (or "#SHOWTEXT") is passed over; the block
// ends with its "#END_OF_TEXT" or before the next block keyword, where the
// file is left. Null when no table follows (or no memory).
OLITable* readOLITableFromFILE(std::FILE* file);
void deleteOLITable(OLITable* table);

// A sheet with the title and the table, scrolled with sliders, wheel and
// PgUp/PgDn/Home/End, closed with its OK button, Enter, Esc or the close
// box; two buttons switch the font. Gives the flags word with the font the
// user chose (also stored into the description). flag is kept. Without
// possible input the sheet is not shown and the flags come back unchanged.
int OLITablePropSheet(const char* title, int flag, OLITable* table, OLITableDescription* description);

// 0 when the info was filled, 1 for a missing argument.
int getOLITableInfo(OLITable* table, const OLITableDescription* description, OLITableInfo* info);
// Lays the table into the topmost sheet at (x1, y1)-(x2, y2) with sliders
// where it needs them; a press in it gives the table's own code from
// Edit_Prop_Sheet (see getOLITableButton). 0 when it was laid in.
int activateOLITable(OLITable* table, const OLITableDescription* description, int x1, int y1,
                     int x2, int y2);
// Takes the table out of its sheet, keeping its scroll position.
void deactivateOLITable(OLITable* table);
// 1 when the code is the table's own (a press in the shown table).
int getOLITableButton(OLITable* table, int code);
// Handles the table's code: the press is taken and the row under the
// pointer becomes the selection (a search goes on from there); 1 when
// handled. A right press is taken too but gives 0: it is the caller's (its
// menu).
int updateOLITable(OLITable* table, int code);
// Codes of shown tables start here; other controls of a sheet with tables
// keep below it.
enum { OLI_TABLE_FIRST_CODE = 30000 };

// Finds the edit list's text in the table, without regard to case (letters
// of cp850 with their umlauts). flags: 0x2 backward; 0x4 go on from the
// selection (without one: from the first row forward, from the last row
// backward); without 0x4 from the table's first (forward) or last cell
// (backward). A hit becomes the selection, is scrolled into view and drawn;
// 1 for a hit, 0 otherwise (the selection stays as it was).
int selectOLITableString(OLIEditList* list, OLITable* table, int flags);
void clearOLITableSelection(OLITable* table);

// ---- the search bar
// An edit field width characters wide that remembers the last entries
// searched for (at most entries); its text holds up to 100 bytes.
enum { OLI_EDIT_LIST_TEXT = 100 };
OLIEditList* newEditList(int width, int entries);
void deleteEditList(OLIEditList* list);
const char* getEditListText(const OLIEditList* list);
void setEditListText(OLIEditList* list, const char* text);

// The buttons of the search bar, relative to the first code: 0 close,
// 1 the search field, 2 the list of earlier entries, 3 search forward,
// 4 search backward, 5 small font, 6 normal font. field_width: the
// characters of the field shown; spacing: pixels between the buttons.
enum { OLI_SEARCH_BUTTONS = 7 };
OLISearchButtons* newSearchButtons(OLIEditList* list, int field_width, int spacing);
void deleteSearchButtons(OLISearchButtons* buttons);
// 1 small (the bar is lower), 2 normal; the button of the font in use is greyed.
void setSearchButtonsFont(OLISearchButtons* buttons, int font);
// In: height (the least height of the bar), x and y (the bar's offset in
// the sheet), first_code. Out: height, width (pixels) and count. 0 when
// filled, 1 for a missing argument or a first code below 1.
struct OLISearchButtonsInfo {
  int height, x, y, first_code;
  int width, count;
};
int getSearchButtonsInfo(OLISearchButtons* buttons, OLISearchButtonsInfo* info);
// Lays the bar into the topmost sheet whose top-left corner is (left, top),
// at the offset and with the codes of the last getSearchButtonsInfo.
int activateSearchButtons(OLISearchButtons* buttons, int left, int top);
void deactivateSearchButtons(OLISearchButtons* buttons);
// The pointer onto a part of the bar: 0 the search field, else the button
// of that relative index.
void setSearchButtonsMouse(OLISearchButtons* buttons, int which);
// Handles a code of the bar and gives the code to act on: the field's text
// goes into the list of entries (after an edit that ended with Enter the
// code of "search forward" comes back); the list button lets the user pick
// an earlier entry. Other codes come back as they are.
int updateSearchButtons(OLISearchButtons* buttons, int code);
// The message box that the text was not found.
void SearchButtonsNotFoundMessage(OLISearchButtons* buttons);
