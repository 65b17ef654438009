// User comments: a free text that the user types in a small sheet and that
// the listing prints as a paragraph, wrapped at blanks to a line width.
//
// A comment is a heap text (NUL-terminated, code page 850, lines separated
// by "\n") owned by the caller.
#pragma once
#include <cstdio>

// Runs the editor sheet with the title. "bestätigen" gives a new heap copy
// of the edited text and frees the old text; "abbrechen" and the window's
// close box give the old pointer unchanged.
char* Edit_User_Comment(char* text, const char* title);
// Writes the text wrapped to the current line width (600 pixels at first;
// the framed and plain print-outs change it) into the open listing
// paragraph; it neither opens nor closes the paragraph. Nothing for an
// empty text.
void Print_User_Comment(std::FILE* listing, const char* text);
// The comment as a framed block with the comment logo at the left (line
// width 600); nothing for no text, an empty one, or one blank or line break.
void Print_User_Comment_Block(std::FILE* listing, const char* text);
// The comment as a paragraph without the logo (line width 675), same guard.
void Print_User_Comment_Plain(std::FILE* listing, const char* text);
// Adds the text as labels, one per wrapped line (width pixels in font),
// from *y on; *y advances by line_step for every line, empty ones too.
void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text, int font,
                                   int colour, int line_step);
// The number of lines Add_Wrapped_Text_to_View_Area makes of the text (0 for
// none), so that what lies behind them can be drawn first.
int Count_Wrapped_Text_Lines(const char* text, int width, int font);

// The line width of the wrapping writer in pixels.
int Get_User_Comment_Line_Width(void);
void Set_User_Comment_Line_Width(int pixels);
