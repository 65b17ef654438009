// What the verification editor's panels share: the panel area, its
// drawing, and the rules by which numbers and names reach the objects.
// Only the panel files include it.
#pragma once
#include <cstdint>

#include "nachweise/nchw_editor.h"

namespace nchw_panel {

// The platform's font draws 8 pixels a character, wider than the layout
// was drawn for: what follows a text on the same line moves right by so
// much that the text ends before it (the panel is NCHW_PANEL_EXTRA wider).
constexpr int WIDE_ACTIVE = NCHW_PANEL_EXTRA - 18;  // check box "aktiviert" after the heading
constexpr int WIDE_OPTIONS = 48;      // "..." after "optionale Einstellungen"
constexpr int WIDE_TYPE = 8;          // type name after "Typ:"
constexpr int WIDE_OWNER = 24;        // verification name after "zum Nachweis:"
constexpr int WIDE_RULE_OWNER = 30;   // after "für den Nachweis:"
constexpr int WIDE_BASIS = 51;        // after "formuliert auf der Basis von"
constexpr int WIDE_USER = 10;         // "benutzerdefiniert" after "standard"
constexpr int WIDE_DIALOG = 43;       // "..." after "benutzerdefiniert"
constexpr int WIDE_COUNT = 25;        // the count after "ergeben sich"
constexpr int WIDE_COUNT_BOX = 78;    // the red box holds "zu viele Lastkollektive"

// Which panel: the others are cleared when one is shown.
enum { VERIFICATION = 0, RULE = 1, COLLECTIVE = 2, GENERATION = 3 };

int px(void);   // panel origin x: the sheet's left + 80
int top(void);  // the sheet's top
bool drawing(void);  // the sheet is open

// Blanks the panel area in the sheet colour and frames it.
void blank(void);
void frame(void);
// Drawing clipped to the panel area; restore puts the caller's viewport back.
struct Viewport {
  int x1, y1, x2, y2;
};
Viewport clip(void);
void restore(const Viewport& v);

// Panel text (normal font, text colour); bold draws it again one pixel on.
void text(int x, int y, const char* s);
void bold(int x, int y, const char* s);
// A small index text (font 4098).
void index(int x, int y, const char* s);

// The current objects of the other three kinds are cleared (their panels
// hidden).
void clear_others(int keep);
// The remembered selection: the panel's own number, -1 for the others.
void remember(int kind, int number);

// The field's value truncated toward zero and kept to what its width
// characters show (the field then shows it); true when it differs from
// the number, which then takes it. A field left at the number, or holding
// no number, changes nothing.
bool take_number(double* field, int* number, intptr_t control, int width);
// The typed name (padded to length) when it differs from the name:
// apostrophes become grave accents, the name takes it; true when changed.
bool take_name(char* buffer, char* name, int length);

// The tree after a change of a number, name or list: rebuilt, the
// object's element shown, everything drawn once.
void refresh_tree(const intptr_t* item);

// The collective and generation-rule panels' codes (31 to 46) and the end
// of their controls when the sheet closes.
void lkom_event(int code);
void gen_rule_event(int code);
void forget_lkom_controls(void);

}  // namespace nchw_panel
