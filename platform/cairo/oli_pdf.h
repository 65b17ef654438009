// Print rendering of a listing through cairo: paginated A4 PDF with the
// monospace listing font (DejaVu Sans Mono: Greek letters and signs), title
// levels, sub- and superscripts, column rules, graphics with the program's
// own pictograms, and the bookmarks as the PDF outline. The same page
// drawing gives pixels for the window's listing sheet.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/oli_viewer/oli_document.h"
#include "platform/oli_viewer/oli_page_layout.h"

// A4 in points and the text area's place on it.
constexpr double OLI_PAGE_WIDTH_PT = 595.276;
constexpr double OLI_PAGE_HEIGHT_PT = 841.890;
constexpr double OLI_AREA_LEFT_CM = 2.0;
constexpr double OLI_AREA_TOP_CM = 1.9;

// Draws page `page` of a layout made with Init_OLI_Print_Metrics into cr,
// whose user space is the page in points (origin top-left). symbol_folder
// (may be empty) holds PNG substitutes for symbols and pictures.
void Draw_OLI_Page(cairo_t* cr, const OLI_Document* document, const OLI_Layout* layout, int page,
                   const std::string& symbol_folder);

// Writes every page as PDF to path. Returns 0, 1 when the file cannot be
// written.
int Render_OLI_PDF(const OLI_Document* document, const OLI_Layout* layout, const char* path,
                   const std::string& symbol_folder);
// The same onto an open file descriptor (left open).
int Render_OLI_PDF_To_Descriptor(const OLI_Document* document, const OLI_Layout* layout, int fd,
                                 const std::string& symbol_folder);

// Height in pixels of a page width_px wide (A4 aspect), 0 for a width out
// of 16 .. 10000.
int OLI_Page_Height_Px(int width_px);

// Renders one page to RGB pixels, 3 bytes a pixel, rows from the top, the
// page width_px wide (height by the A4 aspect, in *height_px). Returns 0, 1
// for a bad page number or size.
int Render_OLI_Page_RGB(const OLI_Document* document, const OLI_Layout* layout, int page,
                        int width_px, const std::string& symbol_folder,
                        std::vector<unsigned char>* rgb, int* height_px);

// Writes one page as PNG (for a look at a page without a PDF viewer).
int Render_OLI_Page_PNG(const OLI_Document* document, const OLI_Layout* layout, int page,
                        int width_px, const std::string& symbol_folder, const char* path);

// The program's own pictograms in place of the environment's symbol files
// (OLI_PICTOGRAM_*), drawn into the rectangle (points).
void Draw_OLI_Pictogram(cairo_t* cr, int pictogram, double x, double y, double w, double h);
