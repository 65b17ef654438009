// Building blocks shared by the option pages "Baustoff" and "Nachweis":
// headings, boxed notes, the small marks at the right edge and symbols with
// subscripts, all placed relative to the page's origin.
#pragma once
#include "common/view_area_items.h"

constexpr int OPTIONS_HEADING_STYLE = 0x11000;
constexpr int OPTIONS_TEXT_STYLE = 4096;
constexpr int OPTIONS_NOTE_STYLE = 4098;

struct Options_Page {
  int area;
  int x0;         // the page's left edge in the area
  int right;      // right edge r = w - x0 - 5, relative to x0
  int note_x;     // note column a, relative to x0
  int box_x;      // note box start b, relative to x0
  int highlight;  // colour of headings and labels
};

Options_Page Begin_Options_Page(int area, int x0, int page_width);
// A heading at (x0, y) in the heading style; when the highlight colour is
// black a filled box of the colour (OPTIONS_HEADING_BOX, ...) lies behind.
void Add_Options_Heading(const Options_Page& p, int y, const char* text, int box_colour);
// Where a note of the note column starts: the note column a, moved left so
// that the note ends at the right edge when it would reach beyond (the
// fixed-width font is wider than the pages were laid out for), but never
// left of min_x (relative to x0; what stands before it on the line).
// The note ends left of end (relative to x0; -1: the right edge r), so that
// a mark can follow it on the line.
int Options_Note_X(const Options_Page& p, const char* text, int min_x, int end = -1);
// A note of line y at Options_Note_X, in its box reaching to r (from b when
// the note stands in the column). min_x -1: the note column as it is.
void Add_Options_Note(const Options_Page& p, int y, const char* text, int colour, int min_x = -1, int end = -1);
// A note starting at x (relative to x0) in a box reaching to r.
void Add_Options_Note_At(const Options_Page& p, int x, int y, const char* text, int colour);
// A longer explanation from x on line y, broken at blanks into as many
// boxed lines 16 pixels apart as the room up to r (less reserve, for a mark
// on its last line) needs. Gives the base line of its last line.
int Add_Options_Explanation(const Options_Page& p, int x, int y, const char* text, int colour, int reserve = 0);
// The subscript of the nth (1, 2, ...) occurrence of symbol (followed by a
// blank) in a note placed as Add_Options_Note places it: right behind the
// symbol, 2 pixels lower, in the note style.
void Add_Options_Note_Subscript(const Options_Page& p, int y, const char* note, const char* symbol,
                                int nth, const char* subscript, int colour, int min_x = -1);
// The same for a text placed at x (relative to x0).
void Add_Options_Text_Subscript(const Options_Page& p, int x, int y, const char* text, const char* symbol,
                                int nth, const char* subscript, int colour);
// A small black mark ("nur NA-DE", "nicht EC 6", ...) in a box at the right
// edge, or right after min_x when what stands on the line reaches further.
void Add_Options_Mark(const Options_Page& p, int y, const char* text, int min_x = 0);
// Where the box of that mark starts when nothing pushes it right (relative
// to x0): what stands before it on its line ends left of it.
int Options_Mark_X(const Options_Page& p, const char* text);
// A symbol at x (relative to x0) with its subscript 6 pixels right and 2
// lower in the note style (subscript may be null).
void Add_Options_Symbol(const Options_Page& p, int x, int y, const char* symbol, const char* subscript,
                        int colour);
// The change callback of a number field that runs one of the clamps.
View_Area_Change_Callback Options_Field_Callback(void (*clamp)(double*));
