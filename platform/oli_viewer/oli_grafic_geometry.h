// Where the drawing commands of a graphic block or stripe land on the page,
// shared by the text and the PDF renderers.
//
// A graphic maps its extent (x0..x1 left to right, y0 at the bottom, y1 at
// the top; y1 < y0 makes y grow downwards) onto its box. A stripe maps its
// units with one scale across and its height y0..y1 onto its box. Symbol
// files (27) hang from their anchor (their top-left corner); texts (2) and
// named symbols (34) stand on theirs (bottom-left).
#pragma once
#include "platform/oli_viewer/oli_document.h"
#include "platform/oli_viewer/oli_page_layout.h"

struct OLI_Grafic_Frame {
  double x, y, w, h;      // box on the page, cm
  double gx0, gx1;        // graphic x at the box's left and right edge
  double gy_top, gy_bottom;  // graphic y at the box's top and bottom edge
  double cm_per_unit;     // across
};

void Init_OLI_Grafic_Frame(OLI_Grafic_Frame* frame, const OLI_Grafic* grafic, const OLI_Item* item);
void Map_OLI_Grafic_Point(const OLI_Grafic_Frame* frame, double gx, double gy, double* px, double* py);
// Page rectangle of a symbol file (27) or picture (75): known pictograms fill
// the box from their anchor to its right and bottom edge; any other symbol
// gets a square of at most that height.
void OLI_Symbol_Rect(const OLI_Grafic_Frame* frame, const OLI_Grafic_Command* command, double* x,
                     double* y, double* w, double* h);
// Side of a named symbol (34), cm.
double OLI_Named_Symbol_Size(const OLI_Grafic_Frame* frame);
