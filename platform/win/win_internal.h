// Shared state of the window library's core: the framebuffer, the event
// queue, the sheet stack. Not for callers outside platform/.
#pragma once
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/kav_test.h"
#include "platform/kav_win.h"

namespace kw {

// ---- rectangles (inclusive)
struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};
Rect make_rect(int x1, int y1, int x2, int y2);  // corners in any order
inline bool contains(const Rect& r, int x, int y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}
inline bool is_empty(const Rect& r) { return r.x2 < r.x1 || r.y2 < r.y1; }
Rect clip(const Rect& a, const Rect& b);
inline Rect shifted(Rect r, int dx, int dy) { return {r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy}; }

// ---- framebuffer (framebuffer.cpp)
struct TextRecord {
  Rect box;  // what the text covers, clipped
  int x, y;
  std::string text;
  uint32_t rgb;
  Rect full;         // the whole text, as if nothing clipped it
  int sheet = 0;     // serial of the sheet on top when it was drawn (0: none)
  int owner = 0;     // serial of the control whose own text it is (0: none)
  int ink_y1 = 0, ink_y2 = -1;  // the rows its letters cover (none for blanks)
};
// The control whose own texts are being drawn (its caption, value, labels).
extern int text_owner;
struct Screen {
  int width = 1024, height = 768;
  std::vector<uint32_t> px;  // 0xRRGGBB
  std::vector<uint32_t> palette;
  int fg = 0, bg = 0;
  int op = 0;  // 0 copy, 3 xor
  uint32_t pattern = 0xFFFFFFFFu;
  Rect view;
  int buffer_mode = 0;
  bool dirty = false;
};
extern Screen scr;
extern std::vector<TextRecord> texts;
void ensure_screen();
void reset_screen(int width, int height);
uint32_t rgb(int colour);
Rect screen_rect();
void set_pixel(int x, int y, uint32_t c);  // view clip and drawing mode
void fill(Rect r, uint32_t c);             // view clip, copy; covers texts
void hline(int x1, int x2, int y, uint32_t c);
void vline(int x, int y1, int y2, uint32_t c);
void frame_rect(Rect r, uint32_t c);
// Light edge top and left, dark edge bottom and right, width pixels.
void bevel(Rect r, uint32_t light, uint32_t dark, int width);
void line(int x1, int y1, int x2, int y2, uint32_t c, bool patterned);
void dashed_frame(Rect r, uint32_t c);
void cover_texts(const Rect& r);
// Text with its base line at y, clipped to the view, recorded as visible.
void text(int x, int y, const char* s, int n, uint32_t c, int font);
void text_plain(int x, int y, const char* s, int n, uint32_t c, int font);  // not recorded
void record_text(const Rect& full, int x, int y, const char* s, int n, uint32_t c);
struct Snapshot {
  Rect r;
  std::vector<uint32_t> px;
  std::vector<TextRecord> texts;
};
Snapshot take(Rect r);  // pixels and the texts inside (clipped to the screen)
void put_back(const Snapshot& s);
void move_texts(const Rect& r, int dx, int dy);
void changed();
void show(bool force);  // hands the framebuffer to the window
// The screen belongs to one thread at a time: every public drawing call
// holds this lock (see KAVLockScreen).
std::recursive_mutex& screen_mutex();
struct Screen_Guard {
  Screen_Guard() { screen_mutex().lock(); }
  ~Screen_Guard() { screen_mutex().unlock(); }
  Screen_Guard(const Screen_Guard&) = delete;
  Screen_Guard& operator=(const Screen_Guard&) = delete;
};
int write_png(const char* path, const uint32_t* px, int width, int height);

// ---- fonts (font.cpp)
const unsigned char* glyph(unsigned char c);  // 13 rows, bit 7 leftmost
int current_font();
int text_width(const char* s, int n);  // 8n - 3
void draw_glyphs(int x, int y, const unsigned char* s, int n, uint32_t c, int font);

// ---- pictures (picture.cpp)
struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};
const Picture* load_picture(const char* name);
void draw_mono(const Mono_Picture* p, int x, int y, uint32_t c);
void draw_mono_grey(const Mono_Picture* p, int x, int y, uint32_t c);  // dotted, inactive look
// The library's own symbols (SYMBOLIC_*_RASTER, the check and radio layouts)
// are drawn into their bits here, once, before anything reads them.
void draw_library_symbols();
void forget_pictures();

// ---- style (sheet.cpp)
struct Style {
  int sheet_bg = 13, light = 15, dark = 6, button = 14, text = 0, shadow = 11;
  int title_text = 1, field_bg = 9, field_text = 0, title_light = 15, title_bar = 11;
  int title_text2 = 1, frame = 0, highlight = 1;
  int shadow_dx = 7, shadow_dy = 7, shadow_colour = 6, shadow_pattern = 28;
  Rect base;  // where sheets must lie; empty: the screen
  int menu_bg = 13, menu_shadow = 11, menu_sun = 15, menu_line = 6, menu_text = 1,
      menu_button = 14;
};
extern Style style;

// ---- events (events.cpp)
enum EventType {
  EV_MOVE = 1, EV_PRESS, EV_RELEASE, EV_RPRESS, EV_RRELEASE, EV_WHEEL, EV_KEY, EV_TICK, EV_CALL
};
struct Event {
  int type = 0;
  int x = 0, y = 0;
  int key = 0;
  int wheel = 0;
  bool applied = false;  // M_* already follow it
  bool escaped = false;  // an escape area reported it once
  void (*fn)(void*) = nullptr;
  void* data = nullptr;
};
struct KeyEntry {
  int code;
  bool escaped;
};
extern std::deque<Event> events;
extern std::deque<KeyEntry> keys;
extern bool close_pending;
extern bool graphics_active;
void push_event(const Event& e);  // clamps to the screen and the pointer restriction
void apply_pointer(Event& e);
void take_leading_keys();  // key events at the head go into the key buffer
enum { WANT_EVENT = 1, WANT_KEY = 2, WANT_CLOSE = 4, WANT_TICK = 8 };
// Waits until one of the wanted things is there and gives which one.
int wait_input(int want);
// Waits for the next pointer event (keys are kept) and applies it; a release
// at the pointer when no input is left.
Event next_pointer();
// One step of a popup's own loop (menus, drop-down lists): 0 when it is to
// close, WANT_KEY with the key taken into *key, or WANT_EVENT with the pointer
// event taken and applied into *e.
int popup_input(int* key, Event* e);
void poll_input();  // takes what the window has, never waits, never reads the script
void service();     // signal response, screen, title
bool input_possible();
[[noreturn]] void no_input(const char* where);
// The frame's close request: asks the close function; 1 when it was handled.
bool run_close_function();
void reset_input();

struct Backend {
  const char* name;
  bool (*open)(int width, int height, const char* title);
  void (*close)();
  void (*present)(const uint32_t* px, int width, int height);
  int (*pump)(int timeout_ms);  // pushes events; gives their number
  void (*set_title)(const char* title);
  void (*warp)(int x, int y);
  void (*cursor)(int shape);
  void (*pointer_visible)(bool on);
  // What the window shows, into px (width * height pixels, 0xRRGGBB); false
  // when the window has another size.
  bool (*screenshot)(uint32_t* px, int width, int height);
  bool (*inject)(const Event& e);  // script input through the window's own queue
  void (*inject_close)();
  int (*clipboard_get)(char* buffer, int size);
  int (*clipboard_set)(const char* text);  // 0 when the clipboard took it
};
extern const Backend* backend;  // null: no window
// What the window module gets from the core. The module has a C++ runtime
// of its own, so only plain data and functions pass between them.
struct Window_Host {
  void (*push_event)(const Event& e);
  void (*show)(bool force);
  const bool* scripted;
  bool* close_pending;
  void (*set_clipboard_handlers)(int (*get)(char* buffer, int size), int (*set)(const char* text));
};
// The entry of the window module (KAV_WINDOW_MODULE).
#define KAV_WINDOW_MODULE_ENTRY "torva_window_backend"
typedef const Backend* Window_Module_Entry(const Window_Host* host);
// The window backend, the module loaded at the first call; null when there
// is none.
const Backend* window_backend();

// ---- script (script.cpp)
extern bool scripted;  // input comes from a script (file or test)
extern bool test_mode;  // a test started the scripted mode in its process
bool script_has_commands();
bool script_fetch();  // runs one command; false when none is left
void script_finish();  // the end of the run
void script_dry(const char* where);
void script_reset();
int script_add(const char* text, const char* source);
int script_load(const char* path);
int write_state(const char* path);
bool screenshot_png(const char* path);

// ---- sheets (sheet.cpp, controls.cpp, ...)
enum ControlKind {
  C_BUTTON = KAVTEST_BUTTON, C_HELP = KAVTEST_HELP, C_CHECK = KAVTEST_CHECK,
  C_RADIO = KAVTEST_RADIO, C_FLOAT = KAVTEST_FLOAT, C_TEXT = KAVTEST_TEXT,
  C_LIST = KAVTEST_LIST, C_TABLE = KAVTEST_TABLE, C_COLUMN = KAVTEST_COLUMN,
  C_REGISTER = KAVTEST_REGISTER, C_MEMBER = KAVTEST_MEMBER, C_ESCAPE = KAVTEST_ESCAPE,
  C_AREA = KAVTEST_AREA, C_SLIDER = KAVTEST_SLIDER, C_TREE = KAVTEST_TREE
};
struct Sheet;
struct Label {
  int x, y;
  std::string copy;
  const char* buffer;  // the caller's, read at every drawing (null: copy)
  int font, bold, colour, inactive, align;
};
struct ListEntry {
  std::string text;
  int colour;
};
struct Control {
  int serial = 0;  // never reused: recorded texts name their control by it
  int kind = 0;
  int code = 0;
  Rect r;
  int state = 1;
  Sheet* sheet = nullptr;
  Snapshot under;
  bool has_under = false;
  // buttons
  std::string text;
  const Mono_Picture* picture = nullptr;
  std::string comment;
  int action_state = 0;
  bool snapped = false;
  Snapshot face;  // the button's look as it was on the screen when snapped
  int text_colour = -1, face_colour = -1, font_style = 0;
  std::string help_key;
  // check and radio buttons
  int* value = nullptr;
  int group = 0, own = 0, font = 0;
  const Mono_Picture* layout_on = nullptr;
  const Mono_Picture* layout_off = nullptr;
  std::vector<Label> labels;
  // fields
  double* number = nullptr;
  std::string format;
  char* buffer = nullptr;
  int width = 0, capacity = 0;
  // lists
  std::vector<ListEntry> entries;
  int* selection = nullptr;
  bool open_list = false;
  int rows = 0, first = 0;
  bool single_step = false;
  // tables and columns
  std::vector<Control*> columns;
  int table_flag = 0, row_count = 0, scroll_row = 0;
  int cell_height = 16;  // pixels a table row
  Control* table = nullptr;
  bool numeric = true;
  std::vector<double> numbers;
  std::vector<std::string> strings;
  double def = 0.0;
  int inactive_colour = -1;
  // registers
  std::vector<Control*> members;
  int tab_bottom = 0, selected = 1;
  Control* reg = nullptr;
  // escape areas
  bool mouse_moves = false;
  // scrollable areas and sliders
  Scroll_Area_Draw_Fct draw = nullptr;
  intptr_t data = 0;
  int frame = 0, step_x = 10, step_y = 10, content_w = 0, content_h = 0, sx = 0, sy = 0;
  Control* vslider = nullptr;
  Control* hslider = nullptr;
  Control* area = nullptr;
  bool vertical = true;
  // trees
  intptr_t tree = 0;
};
struct Decoration {
  int type;  // 1 area, 2 text, 3 line
  int kind;
  Rect r;
  int flag;
  std::string text;
  int s1, s2;
};
struct Sheet {
  int serial = 0;  // never reused
  Rect r, defined;
  std::string title;
  bool title_bar = false, full_screen = false;
  int framed = 0, flag = 0, capacity = 0, flag2 = 0;
  Snapshot under;
  std::vector<Control*> controls;
  std::vector<Decoration> decorations;
  bool activated = false;
  bool has_break = false, has_ok = false, has_move = false, has_key_break = false,
       has_short_ok = false;
  int break_code = 0, ok_code = 0, move_code = 0, key_break_code = 0, short_ok_code = 0;
  int* disp_x = nullptr;
  int* disp_y = nullptr;
  bool auto_mode = false;
  Control* forced = nullptr;
  Menue* menu = nullptr;
  Control* hover = nullptr;
  bool tooltip_shown = false;
  Snapshot tooltip_under;
  std::vector<intptr_t> trees;
};
extern std::vector<Sheet*> sheets;
extern bool auto_mark_text;
Sheet* top_sheet();
int next_serial();
void hover_at(int x, int y);  // tooltips of the topmost sheet's buttons
Control* control_of(intptr_t handle);  // null for a handle that is gone
Control* new_control(int kind, Rect r, int state, int code);
void forget_control(Control* c);
Rect title_rect(const Sheet* s);
Rect close_box_rect(const Sheet* s);
void draw_control(Control* c);
void hide_control(Control* c);
bool control_takes_press(const Control* c);
// Shown on its sheet: not hidden, and for a table at least one column not
// hidden. What is not shown takes no press, no wheel and no key.
bool control_shown(const Control* c);
// Handles a press on a control of the topmost sheet; gives true and the
// code when Edit_Prop_Sheet must return it.
bool press_control(Control* c, int x, int y, int* code);
bool edit_field(Control* c, int* code);  // float and text fields
// A number as a field or table cell width characters wide shows it: one
// that does not fit shows as a row of '*', never cut to digits that read as
// another number.
std::string shown_number(const std::string& text, int width);
void draw_button_face(Control* c, bool pressed);
void show_tooltip(const std::string& text, int x, int y);
void hide_tooltip();
void draw_sheet_frame(Sheet* s);
void draw_title_bar(Sheet* s);
void shift_trees_of(Sheet* s, int dx, int dy);
void move_sheet(Sheet* s, int dx, int dy);
void close_all_sheets();
// Lists and tables (lists.cpp)
void draw_list(Control* c);
bool press_list(Control* c, int x, int y, int* code);
void draw_table(Control* c);
bool press_table(Control* c, int x, int y, int* code);
bool wheel_table(Control* c, int notches);
void draw_register(Control* c);
bool press_register(Control* c, int x, int y, int* code);
// Scrollable areas (scroll.cpp)
void draw_area(Control* c);
void draw_slider(Control* c);
bool area_can_scroll(const Control* c);
bool wheel_area(Control* c, int notches);
bool press_slider(Control* c, int x, int y);
void set_area_scroll(Control* c, int x, int y, bool redraw);
// Trees (tree.cpp)
bool tree_at(Sheet* s, int x, int y, intptr_t* tree);
bool press_tree(intptr_t tree, int x, int y, int* code);
bool wheel_tree(intptr_t tree, int notches);
void draw_tree(intptr_t tree);
void forget_trees_of(Sheet* s);
void delete_all_trees();
// Help (help.cpp)
void reset_help();
// The listing viewer's sheet (listing_sheet.cpp)
void register_listing_sheet();
// Messages (message.cpp)
extern std::string last_message;

// Code page 850 (codepage.cpp)
int unicode_to_cp850(uint32_t u);  // -1 when the page has no such character
bool looks_like_utf8(const std::string& s);
std::string utf8_to_cp850(const std::string& s);
std::string cp850_to_utf8(const std::string& s);   // plain code page 850
std::string screen_to_utf8(const std::string& s);  // symbol bytes as the font shows them

// Colours the library uses for its own drawing.
uint32_t env_rgb(int which);

}  // namespace kw
