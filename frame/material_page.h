// The option page "Baustoff": how the masonry is described (catalogue unit,
// typed masonry or free strength values), the strengths that follow and the
// partial safety factor of the material. It draws from and into the edit
// state of options_edit.h; the calling sheet redraws it after every change.
#pragma once

// Derives the material values, then adds the page's items from (*x, *y)
// with the page width; *y becomes the next free line (*x unchanged). The
// caller clears and finishes the view area.
void Draw_Material_Page(int area, int* x, int* y, int page_width);
