// What the verification editor's dialogs share (besides the sheet placement
// of common/screen_tools.h): texts drawn straight onto the sheet, message
// boxes of several lines, and small look-ups in the verification list and
// the tree.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "common/screen_tools.h"

struct Nchw;
struct Lkom;
struct Lkom_Row;

// A text in the sheet's text colour and the font (with 0x10000: drawn a
// second time one pixel to the right, bold); colour and font stay.
void Draw_Dialog_Text(int x, int y, const char* text, int font = 4096);

// A number field's value as a whole number, truncated toward zero and kept
// to what width characters show (3: -99 to 999), whatever was typed (the
// fields take exponents); width 0: the int range without INT_MIN, which
// has no negation. Not a number: 0.
int Whole_Number(double value, int width);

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
