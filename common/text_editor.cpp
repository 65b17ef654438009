// The multi-line text item: layout, drawing and the editor's own loop.
//
// The text is edited in place in the caller's buffer of capacity + 1 bytes.
// Every byte after the text is 0, so the text can grow by shifting it right
// and shrink by zeroing what it frees. The caret stands before a character;
// texts normally end with a line break, which it never passes, so that the
// break stays the last character. A text that came without a final line
// break can be reached at its very end: typing there appends, and after a
// line break typed there the caret stands on the new line.
#include "common/text_editor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

namespace {

constexpr int INITIAL_LINES = 50;
constexpr int LINE_PITCH = 14;
constexpr int PASTE_CHARACTERS = 5000;
// Press, right press, wheel and keys; the sheet events (close request,
// signal) end the editor too, so that the sheet can answer them.
constexpr int EDITOR_CLASSES =
    KAV_MSG_LEFT_DOWN | KAV_MSG_RIGHT_DOWN | KAV_MSG_WHEEL | KAV_MSG_KEY | KAV_MSG_LEAVE;
constexpr int DRAG_CLASSES = KAV_MSG_LEFT_UP | KAV_MSG_MOVE | KAV_MSG_TICK;

Text_Editor_State* editing = nullptr;  // the editor inside its loop
int caret_ci = -1, selection_ci = -1, fill_ci = -1, position_ci = -1;

void take_colours() {
  Keep_View_Area_Colour(&caret_ci, 0, 0, 255, Nearest_RGB_Color);
  Keep_View_Area_Colour(&selection_ci, 153, 180, 209, Nearest_RGB_Color);
  Keep_View_Area_Colour(&fill_ci, 255, 140, 140, Nearest_RGB_Color);
  Keep_View_Area_Colour(&position_ci, 88, 199, 143, Nearest_RGB_Color);
}

Text_Editor_State* state_of(const View_Area_Item* item) {
  return item ? reinterpret_cast<Text_Editor_State*>(item->object2) : nullptr;
}

struct Rect {
  int x1, y1, x2, y2;
};

// Width of the first n characters at p in the selected font.
int width_of(const Text_Editor_State* s, const char* p, int n) {
  if (n <= 0) return 0;
  if (s == editing && s->font == 0) return 8 * n - 3;
  return Get_Text_Width_of_Chars(p, n);
}

// Pixel offset of a boundary n characters into a line.
int boundary_offset(const Text_Editor_State* s, const char* line, int n) {
  return n == 0 ? 0 : width_of(s, line, n) + 2;
}

char* text_end(const Text_Editor_State* s) { return s->text + s->length; }
bool ends_with_break(const Text_Editor_State* s) { return s->length > 0 && text_end(s)[-1] == '\n'; }
// A final line break that the caret never passes.
bool ends_with_terminator(const Text_Editor_State* s) { return !s->open_end && ends_with_break(s); }
// The furthest the caret may go: before the terminating line break, else the end.
char* caret_limit(const Text_Editor_State* s) { return ends_with_terminator(s) ? text_end(s) - 1 : text_end(s); }

void hold_caret(Text_Editor_State* s) {
  if (s->caret < s->text) s->caret = s->text;
  if (s->caret > caret_limit(s)) s->caret = caret_limit(s);
}

bool has_selection(const Text_Editor_State* s) {
  return s->selection_start && s->selection_end && s->selection_start != s->selection_end;
}
void clear_selection(Text_Editor_State* s) { s->selection_start = s->selection_end = nullptr; }

// ---- layout

bool add_line(Text_Editor_State* s, char* start) {
  if (s->line_count >= s->line_capacity) {
    int grown = s->line_capacity * 4;
    auto* table = static_cast<char**>(std::realloc(s->lines, sizeof(char*) * static_cast<std::size_t>(grown)));
    if (!table) return false;  // the rest of the text is not shown
    s->lines = table;
    s->line_capacity = grown;
  }
  s->lines[s->line_count++] = start;
  return true;
}

// Cuts the text into display lines for the available width.
void cut_lines(Text_Editor_State* s, int available) {
  s->line_count = 0;
  char* p = s->text;
  for (;;) {
    if (!add_line(s, p) || *p == 0) return;
    if (*p == '\n') {
      ++p;
      continue;
    }
    char* q = p;
    char* blank = nullptr;
    while (*q && *q != '\n') {
      if (width_of(s, p, static_cast<int>(q - p) + 1) > available) break;
      if (*q == ' ') blank = q;
      ++q;
    }
    if (*q == '\n') {
      p = q + 1;  // the empty line after a final line break is entered next
    } else if (*q == 0) {
      return;  // the text's last line holds its end: no empty line after it
    } else {
      // Too wide: after the last blank, else at the point of excess (one
      // character at least, so that a narrow editor still advances).
      p = blank ? blank + 1 : std::max(q, p + 1);
    }
  }
}

// Characters of line k, its line break included.
int line_length(const Text_Editor_State* s, int k) {
  if (k + 1 < s->line_count) return static_cast<int>(s->lines[k + 1] - s->lines[k]);
  return static_cast<int>(text_end(s) - s->lines[k]);
}

// The last line the caret can reach: the empty line after a terminating
// line break is never one.
int last_caret_line(const Text_Editor_State* s) {
  return ends_with_terminator(s) ? std::max(0, s->line_count - 2) : std::max(0, s->line_count - 1);
}

// Boundaries a line offers the caret: before each of its characters, and
// after the last one on the text's last line when no terminating line
// break ends it.
int line_boundaries(const Text_Editor_State* s, int k) {
  int n = line_length(s, k);
  return k == s->line_count - 1 && !ends_with_terminator(s) ? n + 1 : std::max(n, 1);
}

int caret_line(const Text_Editor_State* s) {
  int k = 0;
  for (int i = 0; i < s->line_count; ++i)
    if (s->lines[i] <= s->caret) k = i;
  return k;
}

int base_line(const Text_Editor_State* s, const Rect& r, int k) {
  return r.y1 + 16 + LINE_PITCH * (k - s->first_line);
}

// Lays the text out and draws it into r (screen); the viewport and the
// font are restored.
void layout_and_draw(Text_Editor_State* s, const Rect& r, int background, int text_colour) {
  take_colours();
  int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  int vx1 = std::max(ox1, r.x1 + 1), vy1 = std::max(oy1, r.y1 + 1);
  int vx2 = std::min(ox2, r.x2 - 1), vy2 = std::min(oy2, r.y2 - 1);
  int old_colour = pxQFgc();
  Pop_RFont(s->font);
  s->visible_lines = (r.y2 - r.y1 - 22) / LINE_PITCH;
  cut_lines(s, r.x2 - r.x1 - 20);
  if (vx1 <= vx2 && vy1 <= vy2) {
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(background);
    pxRect(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1);
    int last = std::min(s->line_count - 1, s->first_line + s->visible_lines);
    for (int k = std::max(0, s->first_line); k <= last; ++k) {
      char* start = s->lines[k];
      int n = line_length(s, k);
      if (n > 0 && start[n - 1] == '\n') --n;
      int base = base_line(s, r, k);
      if (has_selection(s)) {
        char* a = std::max(s->selection_start, start);
        char* b = std::min(s->selection_end, start + n);
        if (a < b) {
          pxFgc(selection_ci);
          pxRect(r.x1 + 7 + width_of(s, start, static_cast<int>(a - start)) + 1, base - 10,
                 r.x1 + 7 + width_of(s, start, static_cast<int>(b - start)) + 1, base + 2);
        }
      }
      pxFgc(text_colour);
      if (n > 0) pxText(r.x1 + 7, base, start, n);
    }
  }
  s->caret_shown_x = 0;
  Push_RFont();
  pxFgc(old_colour);
  pxView(ox1, oy1, ox2, oy2);
}

// ---- inside the loop: the editor's rectangle is s->x1..y2

Rect editor_rect(const Text_Editor_State* s) { return {s->x1, s->y1, s->x2, s->y2}; }

void redraw(Text_Editor_State* s) { layout_and_draw(s, editor_rect(s), s->background, s->text_colour); }

void draw_caret_line(const Text_Editor_State* s, int colour) {
  if (s->caret_shown_x == 0) return;
  pxFgc(colour);
  pxLine(s->caret_shown_x, s->caret_shown_y - 10, s->caret_shown_x, s->caret_shown_y + 4);
}

void erase_caret(Text_Editor_State* s) {
  draw_caret_line(s, s->background);
  s->caret_shown_x = 0;
}

void draw_caret(Text_Editor_State* s) {
  erase_caret(s);
  int k = caret_line(s);
  if (k < s->first_line || k > s->first_line + s->visible_lines || s->line_count == 0) return;
  char* start = s->lines[k];
  int n = static_cast<int>(s->caret - start);
  Pop_RFont(s->font);
  s->caret_shown_x = s->x1 + 7 + boundary_offset(s, start, n);
  Push_RFont();
  s->caret_shown_y = base_line(s, editor_rect(s), k);
  draw_caret_line(s, caret_ci);
}

void keep_caret_visible(Text_Editor_State* s) {
  int k = caret_line(s);
  int first = s->first_line;
  if (k < first) first = k;
  if (k > first + s->visible_lines) first = k - s->visible_lines;
  if (first != s->first_line) {
    s->first_line = first;
    redraw(s);
  }
}

void draw_bars(Text_Editor_State* s) {
  int width = s->x2 - s->x1 - 7;
  int filled = s->capacity > 0 ? static_cast<int>(static_cast<long long>(s->length) * width / s->capacity) : 0;
  pxFgc(fill_ci);
  pxRect(s->x1 + 2, s->y2 - 3, s->x1 + 2 + filled, s->y2 - 2);
  if (s->line_count > s->visible_lines && s->line_count > 1) {
    long long h = s->y2 - s->y1 - 4, d = s->line_count - 1;
    int top = s->y1 + 2 + static_cast<int>(s->first_line * h / d);
    int bottom = s->y1 + 2 + static_cast<int>((s->first_line + s->visible_lines + 1) * h / d);
    pxFgc(position_ci);
    pxRect(s->x2 - 3, top, s->x2 - 2, std::min(bottom, s->y2 - 2));
  }
}

// After every change: text, caret and bars.
void show_all(Text_Editor_State* s) {
  redraw(s);
  keep_caret_visible(s);
  draw_caret(s);
  draw_bars(s);
}

// The character boundary nearest the mouse.
char* caret_at_mouse(Text_Editor_State* s, int mx, int my) {
  if (s->line_count == 0) return s->text;
  int k = s->first_line + (my - s->y1 - 7) / LINE_PITCH;
  k = std::max(k, 0);
  if (k >= s->line_count) return caret_limit(s);
  char* start = s->lines[k];
  int n = line_boundaries(s, k);
  int offset = mx - (s->x1 + 7);
  Pop_RFont(s->font);
  int best = 0, best_distance = -1;
  for (int i = 0; i < n; ++i) {
    int d = std::abs(boundary_offset(s, start, i) - offset);
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  Push_RFont();
  return start + best;
}

void place_caret(Text_Editor_State* s, char* caret) {
  s->caret = caret;
  hold_caret(s);
}

void delete_range(Text_Editor_State* s, char* from, char* to) {
  std::size_t tail = static_cast<std::size_t>(text_end(s) - to);
  std::size_t removed = static_cast<std::size_t>(to - from);
  std::memmove(from, to, tail);
  std::memset(from + tail, 0, removed);
  s->length -= static_cast<int>(removed);
}

void delete_selection(Text_Editor_State* s) {
  if (!has_selection(s)) {
    clear_selection(s);
    return;
  }
  char* from = std::min(s->selection_start, s->selection_end);
  char* to = std::max(s->selection_start, s->selection_end);
  delete_range(s, from, to);
  clear_selection(s);
  s->caret = from;
  s->length = static_cast<int>(std::strlen(s->text));
  hold_caret(s);
  redraw(s);
  keep_caret_visible(s);
  draw_caret(s);
}

void insert_character(Text_Editor_State* s, int c) {
  delete_selection(s);
  if (s->length >= s->capacity) return;  // full: dropped
  if (c == 13) c = '\n';
  std::size_t tail = static_cast<std::size_t>(text_end(s) - s->caret);
  std::memmove(s->caret + 1, s->caret, tail + 1);
  *s->caret = static_cast<char>(c);
  ++s->caret;
  ++s->length;
}

// Moves the caret by dx characters and dy display lines.
void move_caret(Text_Editor_State* s, int dx, int dy) {
  clear_selection(s);
  erase_caret(s);
  redraw(s);
  long offset = std::clamp(static_cast<long>(s->caret - s->text) + dx, 0L, static_cast<long>(s->length));
  s->caret = s->text + offset;
  if (dy != 0 && s->line_count > 0) {
    int k = caret_line(s);
    bool stays = (dy < 0 && k == 0) || (dy > 0 && k >= last_caret_line(s));
    if (!stays) {
      Pop_RFont(s->font);
      char* start = s->lines[k];
      int offset = boundary_offset(s, start, static_cast<int>(s->caret - start));
      int target = std::clamp(k + dy, 0, last_caret_line(s));
      char* line = s->lines[target];
      int n = line_boundaries(s, target);
      int i = 0;
      while (i < n - 1 && boundary_offset(s, line, i) < offset) ++i;
      s->caret = line + i;
      Push_RFont();
    }
  }
  hold_caret(s);
  keep_caret_visible(s);
  draw_caret(s);
}

// Copies the selection to the clipboard; false when there is none or the
// clipboard did not take it.
bool copy_selection(const Text_Editor_State* s) {
  if (!has_selection(s)) return false;
  char* from = std::min(s->selection_start, s->selection_end);
  char* to = std::max(s->selection_start, s->selection_end);
  std::size_t n = static_cast<std::size_t>(to - from);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!copy) return false;
  std::memcpy(copy, from, n);
  copy[n] = 0;
  bool copied = KAVSetClipboardText(copy) == 0;
  std::free(copy);
  return copied;
}

// Only line breaks and code page 850 characters come in from the
// clipboard: a carriage return before a line break is dropped (text from
// other programs ends its lines with both), other control bytes would
// damage the text blocks the comment is stored in.
void paste(Text_Editor_State* s) {
  delete_selection(s);
  char* buffer = static_cast<char*>(std::calloc(PASTE_CHARACTERS + 1, 1));
  if (!buffer) return;
  int n = KAVGetClipboardText(buffer, PASTE_CHARACTERS + 1);
  n = std::clamp(n, 0, PASTE_CHARACTERS);
  for (int i = 0; i < n && s->length < s->capacity; ++i) {
    unsigned char c = static_cast<unsigned char>(buffer[i]);
    if (c == '\r' && i + 1 < n && buffer[i + 1] == '\n') continue;
    if (c == '\r' || c == '\n')
      insert_character(s, '\n');
    else if (c >= 32)
      insert_character(s, c);
  }
  std::free(buffer);
}

int special_character_action() {
  int c = Get_UserSelected_SpecialCharacter();
  if (c >= 0 && c <= 255 && editing) {
    insert_character(editing, c);
    return 1;
  }
  return 0;
}

void right_click_menu(Text_Editor_State* s) {
  Menue_Entry entry{"Sonderzeichen einfügen", 1, 1, special_character_action, nullptr};
  Menue menu{"Sonderzeichen", "_SPEC", 1, &entry};
  Menue_Manager(&menu);
  while (M_RIGHT) Get_Mouse_Event();
  show_all(s);
}

bool inside_editor(const Text_Editor_State* s, int x, int y) {
  return x >= s->x1 && x <= s->x2 && y >= s->y1 && y <= s->y2;
}

void set_selection(Text_Editor_State* s, char* anchor) {
  s->selection_start = std::min(anchor, s->caret);
  s->selection_end = std::max(anchor, s->caret);
}

// A press inside: the caret goes to the mouse; dragging selects, and
// scrolls while the mouse is at or beyond the top or bottom edge.
void press_inside(Text_Editor_State* s) {
  erase_caret(s);
  place_caret(s, caret_at_mouse(s, M_XPOS, M_YPOS));
  char* anchor = s->caret;
  int px = M_XPOS, py = M_YPOS;
  bool selecting = false;
  if (has_selection(s)) {
    clear_selection(s);
    redraw(s);
  }
  draw_caret(s);
  while (M_LEFT) {
    KAV_Message message{};
    GetKAVMessage(DRAG_CLASSES, &message);
    if (!M_LEFT || !Grafik_Mode_Active()) break;
    if (!selecting && (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5)) selecting = true;
    if (!selecting) continue;
    bool scrolled = false;
    if (M_YPOS >= s->y2 && s->first_line + s->visible_lines < s->line_count - 2) {
      ++s->first_line;
      scrolled = true;
    } else if (M_YPOS <= s->y1 && s->first_line > 0) {
      --s->first_line;
      scrolled = true;
    }
    place_caret(s, caret_at_mouse(s, M_XPOS, M_YPOS));
    set_selection(s, anchor);
    redraw(s);
    draw_caret(s);
    if (scrolled) KAVSleep(50);
  }
  if (!selecting || !has_selection(s)) {
    clear_selection(s);
    redraw(s);
  }
  keep_caret_visible(s);
  draw_caret(s);
}

void handle_key(Text_Editor_State* s, int key) {
  switch (key) {
    case KAV_KEY_CTRL_A:
      s->selection_start = s->text;
      s->selection_end = caret_limit(s);
      s->caret = s->selection_end;
      break;
    case KAV_KEY_CTRL_C: copy_selection(s); break;
    case KAV_KEY_CTRL_X:
      // Nothing is lost: the selection goes only once the clipboard has it.
      if (copy_selection(s)) delete_selection(s);
      break;
    case KAV_KEY_CTRL_V: paste(s); break;
    case KAV_KEY_BACKSPACE:
      if (has_selection(s)) {
        delete_selection(s);
      } else if (s->caret > s->text) {
        --s->caret;
        delete_range(s, s->caret, s->caret + 1);
      }
      break;
    case KAV_KEY_DELETE:
      if (has_selection(s))
        delete_selection(s);
      else if (s->caret < caret_limit(s))
        delete_range(s, s->caret, s->caret + 1);
      break;
    case KAV_KEY_HOME:
    case KAV_KEY_END:
    case KAV_KEY_CTRL_HOME:
    case KAV_KEY_CTRL_END: {
      clear_selection(s);
      erase_caret(s);
      int k = caret_line(s);
      if (key == KAV_KEY_HOME && s->line_count > 0) s->caret = s->lines[k];
      if (key == KAV_KEY_END && s->line_count > 0)
        s->caret = k + 1 < s->line_count ? s->lines[k + 1] - 1 : (ends_with_terminator(s) ? s->lines[k] : text_end(s));
      if (key == KAV_KEY_CTRL_HOME) s->caret = s->text;
      if (key == KAV_KEY_CTRL_END) s->caret = caret_limit(s);
      break;
    }
    case KAV_KEY_UP: move_caret(s, 0, -1); break;
    case KAV_KEY_DOWN: move_caret(s, 0, 1); break;
    case KAV_KEY_PGUP: move_caret(s, 0, -std::max(1, s->visible_lines)); break;
    case KAV_KEY_PGDN: move_caret(s, 0, std::max(1, s->visible_lines)); break;
    case KAV_KEY_LEFT: move_caret(s, -1, 0); break;
    case KAV_KEY_RIGHT: move_caret(s, 1, 0); break;
    default:
      if (key == KAV_KEY_ENTER || (key >= 32 && key <= 255)) insert_character(s, key);
      break;
  }
  hold_caret(s);
  show_all(s);
}

}  // namespace

// ---- the item

int Add_Text_Editor_to_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer,
                                 int capacity, int text_colour, int background, int frame,
                                 int* enabled) {
  if (!buffer || capacity < 0 || !Get_View_Area_Slot(area)) return 1;
  auto* state = static_cast<Text_Editor_State*>(std::calloc(1, sizeof(Text_Editor_State)));
  if (!state) return 1;
  state->lines = static_cast<char**>(std::calloc(INITIAL_LINES, sizeof(char*)));
  View_Area_Item* item = state->lines ? Append_View_Area_Item(area, VIEW_ITEM_TEXT_EDITOR) : nullptr;
  if (!item) {
    std::free(state->lines);
    std::free(state);
    return 1;
  }
  // The buffer holds capacity + 1 bytes: the text ends there at the latest.
  buffer[strnlen(buffer, static_cast<std::size_t>(capacity))] = 0;
  state->line_capacity = INITIAL_LINES;
  state->font = 4099;
  state->capacity = capacity;
  state->length = static_cast<int>(std::strlen(buffer));
  state->text = buffer;
  state->caret = buffer;
  state->owner = item;
  state->open_end = state->length == 0 || buffer[state->length - 1] != '\n' ? 1 : 0;
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->text = buffer;
  item->colour = text_colour;
  item->extra = background;
  item->aux = frame;
  item->enabled = enabled;
  item->object2 = reinterpret_cast<intptr_t>(state);
  Grow_View_Area_Extent(area, x2 + 4, y2 + 4);
  return 0;
}

void Set_Text_Editor_Font(int area, int font) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || !a->tail || a->tail->kind != VIEW_ITEM_TEXT_EDITOR) return;
  if (Text_Editor_State* s = state_of(a->tail)) s->font = font;
}

char* Copy_Text_for_Editor(const char* text, int capacity) {
  if (capacity < 1) capacity = 1;
  char* buffer = static_cast<char*>(std::calloc(static_cast<std::size_t>(capacity) + 1, 1));
  if (!buffer) return nullptr;
  if (!text) text = "\n";
  std::memcpy(buffer, text, strnlen(text, static_cast<std::size_t>(capacity)));
  return buffer;
}

void Draw_Text_Editor_Item(View_Area_Item* item, int x1, int y1, int x2, int y2) {
  Text_Editor_State* s = state_of(item);
  if (!s || !s->text) return;
  layout_and_draw(s, {x1, y1, x2, y2}, item->extra, item->colour);
}

void Run_Text_Editor_Loop(int area, View_Area_Item* item, int x1, int y1, int x2, int y2) {
  Text_Editor_State* s = state_of(item);
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!s || !s->text || !a) return;
  take_colours();
  // The viewport: the view area, then the editor inside it.
  int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  int vx = 0, vy = 0;
  Get_View_Area_Screen_Origin(area, &vx, &vy);
  int vx1 = std::max(ox1, vx), vy1 = std::max(oy1, vy);
  int vx2 = std::min(ox2, vx + a->x2 - a->x1), vy2 = std::min(oy2, vy + a->y2 - a->y1);
  pxView(vx1, vy1, vx2, vy2);
  int view_x1 = 0, view_y1 = 0, view_x2 = 0, view_y2 = 0;
  pxQVwp(&view_x1, &view_y1, &view_x2, &view_y2);
  pxView(std::max(view_x1, x1), std::max(view_y1, y1), std::min(view_x2, x2), std::min(view_y2, y2));
  s->x1 = x1;
  s->y1 = y1;
  s->x2 = x2;
  s->y2 = y2;
  s->background = item->extra;
  s->text_colour = item->colour;
  s->owner = item;
  s->length = static_cast<int>(strnlen(s->text, static_cast<std::size_t>(s->capacity)));
  Text_Editor_State* outer = editing;
  editing = s;
  Pop_RFont(s->font);
  redraw(s);
  place_caret(s, caret_at_mouse(s, M_XPOS, M_YPOS));
  keep_caret_visible(s);
  draw_caret(s);
  draw_bars(s);
  bool left_by_press = false;
  for (;;) {
    int kind = GetKAVMessage(EDITOR_CLASSES);
    // A tick comes only when no input is possible any more.
    if (kind == KAV_MSG_LEAVE || kind == KAV_MSG_TICK) break;
    if (kind == KAV_MSG_WHEEL) {
      if (M_SCROLL < 0 && s->first_line + s->visible_lines < s->line_count - 2) {
        ++s->first_line;
        move_caret(s, 0, 1);
      } else if (M_SCROLL > 0 && s->first_line > 0) {
        --s->first_line;
        move_caret(s, 0, -1);
      }
      M_SCROLL = 0;
      draw_bars(s);
      continue;
    }
    if (kind == KAV_MSG_LEFT_DOWN && M_LEFT) {
      if (!inside_editor(s, M_XPOS, M_YPOS)) {
        left_by_press = true;
        break;
      }
      press_inside(s);
      draw_bars(s);
      continue;
    }
    if (kind == KAV_MSG_RIGHT_DOWN && M_RIGHT) {
      right_click_menu(s);
      continue;
    }
    if (kind == KAV_MSG_KEY && hitkey() != -1) handle_key(s, getkey());
  }
  // Leaving: the text from its first line, no selection, no caret.
  erase_caret(s);
  s->first_line = 0;
  clear_selection(s);
  redraw(s);
  Push_RFont();
  editing = outer;
  // The press that left the editor is the sheet's.
  if (left_by_press) Repost_Mouse_Press();
  pxView(ox1, oy1, ox2, oy2);
}

void Free_Text_Editor_State(Text_Editor_State* state) {
  if (!state) return;
  if (editing == state) editing = nullptr;
  std::free(state->lines);
  std::free(state);
}
