// Layout of a parsed listing onto pages, shared by the text and the PDF
// renderers. Positions are cm from the top-left corner of a page's text
// area, y downwards. The layout honours the directives: margins (absolute,
// relative, from the right-most edge reached), vertical moves, stored and
// restored positions (blocks side by side), reserved space and the table
// flag 0x100 (without it a table is kept on one page).
#pragma once
#include <string>
#include <vector>

#include "platform/oli_viewer/oli_document.h"

struct OLI_Metrics {
  double cell_cm;             // width of a body character cell
  double line_cm;             // body line pitch
  double title_cell_cm[3];    // cell width of title levels 1..3
  double title_line_cm[3];    // line pitch of title levels 1..3
  double page_width_cm;       // width of the text area
  double page_height_cm;      // height of the text area; 0: pages only at #NEWPAGE
  int snap;                   // character grid: lengths in whole cells and lines
};

// A4 portrait with the 7.5 pt listing font: titles of level 1 larger.
void Init_OLI_Print_Metrics(OLI_Metrics* metrics);
// The character grid of the text rendering: one row per line of any level.
void Init_OLI_Text_Metrics(OLI_Metrics* metrics);

enum OLI_Item_Kind {
  OLI_ITEM_TEXT,    // line: a text line; level 0 body, 1..3 title levels
  OLI_ITEM_RULE,    // from (x, y) to (x + w, y + h); level 0 column rule, 1 table frame, 2 row mark
  OLI_ITEM_GRAFIC,  // grafic: a graphic block in the box (x, y, w, h)
  OLI_ITEM_STRIPE,  // grafic and stripe: one stripe; scale = cm per unit across
};

struct OLI_Item {
  int kind = OLI_ITEM_TEXT;
  double x = 0, y = 0, w = 0, h = 0;
  int line = -1;
  int level = 0;
  int grafic = -1;
  int stripe = -1;
  double scale = 0;
};

struct OLI_Page {
  std::vector<OLI_Item> items;
  double lowest = 0;       // bottom of the lowest output
  int contents_line = -1;  // contents entry in force on this page (running head)
};

struct OLI_Outline_Entry {
  int depth = 0;
  std::string text;  // cp850
  int page = 0;
  double y = 0;
};

struct OLI_Layout {
  OLI_Metrics metrics{};
  std::vector<OLI_Page> pages;
  std::vector<OLI_Outline_Entry> outline;
  std::vector<OLI_Diagnostic> diagnostics;
  std::string title;  // first contents entry, cp850
};

// Lays the document out. Returns 0; 1 when an argument is missing or the
// page bound (OLI_MAX_PAGES) was reached (what fits is kept).
int Layout_OLI_Document(const OLI_Document* document, const OLI_Metrics* metrics,
                        OLI_Layout* layout);

enum { OLI_MAX_PAGES = 5000 };
