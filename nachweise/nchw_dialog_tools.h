// What the verification editor's dialogs share: a sheet placed around its
// remembered centre, texts drawn straight onto the sheet, message boxes of
// several lines, and small look-ups in the verification list and the tree.
#pragma once
#include <cstdint>
#include <initializer_list>

struct Nchw;
struct Lkom;
struct Lkom_Row;

// The centre a sheet keeps for the whole run: the screen's centre on first
// use, then where the sheet stood when it was left.
struct Dialog_Centre {
  int x, y;
  int set;
};
// The rectangle of width x height pixels whose top-left corner lies left
// and top pixels before the centre, kept on the screen; the centre follows
// the rectangle.
void Place_Dialog(Dialog_Centre* centre, int left, int top, int width, int height, int* x1, int* y1,
                  int* x2, int* y2);
// The sheet left after the user moved it by (dx, dy).
void Move_Dialog_Centre(Dialog_Centre* centre, int dx, int dy);

// A text in the sheet's text colour and the font (with 0x10000: drawn a
// second time one pixel to the right, bold); colour and font stay.
void Draw_Dialog_Text(int x, int y, const char* text, int font = 4096);

// A message box of the lines (a null line ends them early).
void Show_Message_Lines(const char* const* lines, int count);
void Show_Message_Lines(std::initializer_list<const char*> lines);

// The verification at the 0-based place in the list, or null.
Nchw* Nth_Nchw(int index);
// The verification's type takes load collectives (lkom) or extremization
// rules in the editor's calculation mode.
bool Nchw_Takes_Objects(const Nchw* nchw, bool lkom);
// The collective's row of the number (negative: an imperfection), or null.
const Lkom_Row* Find_Lkom_Row(const Lkom* lkom, int number);
// The element of the editor's tree shown (nothing for 0 or without tree).
void Show_Nchw_Tree_Element(intptr_t element);
