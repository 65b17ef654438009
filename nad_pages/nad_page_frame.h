// The frame shared by the edit pages of the national-annex parameter set.
//
// Each Eurocode part has one edit page: a routine that fills a view area
// (common/view_area.h) that its host created with a table of chapters,
// symbols, number fields, check boxes and radio choices bound straight into
// the part's record. The host runs the area's events and calls the page
// again whenever rows must appear or vanish (a section opened or closed, a
// switch or method choice that shows other rows); each call clears the area
// and rebuilds it from the record and the page's switches. Values typed into
// a field are in the record when the toolkit returns: the pages keep no
// copy and offer no undo; the host compares, saves or discards the record.
// A page given no record leaves the area as it is and returns 0.
//
// Layout of a table (pixels of the view area's content, y downwards): the
// chapter column boxes from x 4 to 56 with the chapter at x 10, the
// parameter column (white) with its texts at x 67, the explanation column
// boxes from x 200 to 382 with the explanation at x 206. These are the x of
// the layout the pages were drawn for; every x a page gives goes through
// NAD_Page_X, which widens the columns for the texts in the font.
//
// The record, the page state and the section switches must outlive the
// area's items (they keep pointers into them). One page of a Eurocode can be
// shown at a time; its print-out must not run while the page is being built.
#pragma once

// Where an x of the pages' layout stands: the chapter column wide enough for
// its widest chapter, the parameter column stretched as much as the font is
// wider than the one the layout was drawn for, the explanation column wide
// enough for its widest line. Offsets within the explanation column and
// beyond its right edge (x 382) stay as they are.
int NAD_Page_X(int x);

// Font words of the pages.
constexpr int NAD_PAGE_HEADING_FONT = 0x11000;  // font 0x1000, bold
constexpr int NAD_PAGE_ROW_FONT = 4096;
constexpr int NAD_PAGE_SMALL_FONT = 4098;

// The state of one Eurocode's page module (one static instance per module).
// The Eurocode's visibility flags are those of its print-out, computed by
// the same routine, so that page and print-out cannot disagree.
struct NAD_Page_State {
  int editable;  // 0/1: the enabled pointer of every value item
  int grey_colour, header_colour, row_colour;  // colour indices
  int small_font, row_font, heading_font;      // font words
  int heading_enabled;  // always 1: section headings open and close on a read-only page
  int never_enabled;    // always 0: items shown but never edited
  char index_text[20];  // symbol index being formatted (labels copy it)
};

// How a module's row routine draws its light boxes.
struct NAD_Row_Style {
  int box_top;             // the boxes start this many pixels above y
  int small_box_top;       // the same for rows in the small font (0: box_top)
  int boxes_when_positive;  // 1: boxes only for a height above 0 (else any non-zero height)
  int one_counts_as_two;    // 1: a height of 1 counts as 2
};

// Colours (row (234,255,251), header (205,254,244), grey (130,130,130)) and
// fonts on the first build of the module, the switch constants, and
// editable := (editable != 0). A colour is asked again only when the
// palette was set up anew.
void Prepare_NAD_Page_State(NAD_Page_State* state, int editable);

// One table row: for a height that draws boxes, the two light boxes over the
// chapter and the explanation column from y - box top to y + height; then a
// label for each non-empty text (chapter at x 10, parameter at 67,
// explanation at 206, all at y) in the font, black. A null text counts as
// empty. Returns y + height (a height of 1 counted as the style says).
int Add_NAD_Page_Row(int area, const NAD_Page_State* state, const NAD_Row_Style* style, int y,
                     int height, const char* chapter, const char* parameter,
                     const char* explanation, int font);

// The two light boxes of a row drawn directly, from top to bottom.
void Add_NAD_Row_Boxes(int area, const NAD_Page_State* state, int top, int bottom);

// Section heading with its base line at y: a box in the header colour from
// (4, y - 13) to (382, y + 6) and a check box with the title at (26, y) in
// the heading font, bound to the section switch and always enabled.
void Add_NAD_Section_Heading(int area, NAD_Page_State* state, int y, const char* title,
                             int* section_switch);

// Head of a table: a row without texts of spacer_height that ends at
// head_y, the row "Kapitel", "Parameter", "Erläuterung" at head_y (height
// 30, heading font) and a black line from (4, head_y + 6) to (382, head_y + 6).
void Add_NAD_Table_Head(int area, const NAD_Page_State* state, const NAD_Row_Style* style,
                        int head_y, int spacer_height);

// A black label in the small font or the row font.
void Add_NAD_Small_Label(int area, const NAD_Page_State* state, int x, int y, const char* text);
void Add_NAD_Row_Label(int area, const NAD_Page_State* state, int x, int y, const char* text);
// Explanation lines at (206, y), (206, y + 11) and (206, y + 21) in the
// small font; null lines are left out.
void Add_NAD_Explanation(int area, const NAD_Page_State* state, int y, const char* first,
                         const char* second = nullptr, const char* third = nullptr);
// A symbol in the row font at (x, y) with its index in the small font at
// (index_x, y + 2); no index label for a null or empty index.
void Add_NAD_Symbol(int area, const NAD_Page_State* state, int x, int y, const char* symbol,
                    int index_x, const char* index);

// A number field bound to value, black, enabled by *enabled (null: the
// page's editable).
void Add_NAD_Value_Field(int area, NAD_Page_State* state, int x, int y, double* value,
                         const char* format, int font = 0, int* enabled = nullptr);
