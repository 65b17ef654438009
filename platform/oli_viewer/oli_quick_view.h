// The listing viewer and printer that the program calls after writing a
// listing (Quick_OLI_View, Quick_OLI_Print, declared in platform/kav_win.h).
//
// Quick_OLI_Print writes the PDF beside the listing ("_01.OLI" gives
// "_01.OLI.pdf") and, when KAV_PRINT_COMMAND names a program, runs it with the
// PDF as its one argument (an argument vector, never a shell).
// Quick_OLI_View shows the pages in a sheet of the window when one is open
// and a sheet function is registered; otherwise (headless) it writes the
// text and the PDF renderings beside the listing ("_01.OLI.txt", "_01.OLI.pdf").
// The PDF and the pages come from the print module (oli_print_module.h).
#pragma once
#include <string>
#include <vector>

// A listing laid out for print by the print module, as the window's sheet
// gets it.
struct OLI_View_Pages {
  void* rendering = nullptr;  // the module's pages; null: none
  int count = 0;
};

// Opens the pages of a listing file through the print module; 1 when the
// listing cannot be read or the module is not there. Close_OLI_View_Pages
// gives them back (also after a failed open).
int Open_OLI_View_Pages(const char* listing, OLI_View_Pages* pages);
void Close_OLI_View_Pages(OLI_View_Pages* pages);
int Count_OLI_View_Pages(const OLI_View_Pages* pages);
// Pixels of one page, 3 bytes (R, G, B) a pixel, rows from the top; the page
// width_px wide, its height in *height_px. Returns 0, 1 on a bad request.
int Render_OLI_View_Page(const OLI_View_Pages* pages, int page, int width_px,
                         std::vector<unsigned char>* rgb, int* height_px);

// The window stand-in registers the sheet that pages through a listing; it
// returns when the user closes it. Null removes it.
typedef int (*OLI_View_Sheet_Function)(const OLI_View_Pages* pages, const char* title);
void Set_OLI_View_Sheet_Function(OLI_View_Sheet_Function function);

// Path of a rendering beside the listing: its name with ".pdf" or ".txt"
// appended. A rendering is written whole into a new file beside it and then
// renamed to that name: a link found there is replaced, never followed.
std::string OLI_Rendering_Path(const char* listing, const char* extension);
