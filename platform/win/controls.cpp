// Controls of property sheets: buttons, help buttons, check and radio
// buttons with their labels, number and text fields with the in-place
// editors, escape areas; the drawing and press dispatch of every kind.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kav_env.h"
#include "platform/win/win_internal.h"

namespace kw {
namespace {

int pending_scroll_capacity = 0;

void remember_under(Control* c) {
  if (c->has_under) return;
  Rect r = c->r;
  c->under = take(r);
  c->has_under = true;
}

void draw_labels(Control* c) {
  for (const Label& l : c->labels) {
    const char* t = l.buffer ? l.buffer : l.copy.c_str();
    int n = static_cast<int>(std::strlen(t));
    int x = l.align == 1 ? l.x - text_width(t, n) : l.x;
    int colour = c->state == 1 ? l.colour : l.inactive;
    int font = (l.font ? l.font : 0x1000) | (l.bold ? 0x10000 : 0);
    text(x, l.y, t, n, rgb(colour), font);
  }
}

void draw_check(Control* c) {
  remember_under(c);
  Rect r = c->r;
  bool set = c->kind == C_CHECK ? (c->value && *c->value) : (c->value && *c->value == c->own);
  const Mono_Picture* layout = set ? c->layout_on : c->layout_off;
  if (!layout) layout = c->kind == C_CHECK ? CHBOX_BUTTON_LAYOUT : RADIO_BUTTON_LAYOUT;
  draw_library_symbols();
  uint32_t ink = c->state == 1 ? rgb(style.text) : rgb(style.shadow);
  if (c->kind == C_CHECK)
    fill({r.x1 + 1, r.y1 + 1, r.x1 + 11, r.y1 + 11}, c->state == 1 ? 0xFFFFFF : rgb(style.field_bg));
  else
    fill({r.x1 + 3, r.y1 + 2, r.x1 + 9, r.y1 + 10}, c->state == 1 ? 0xFFFFFF : rgb(style.field_bg));
  // The layout pictures hold "not set" on the left and "set" on the right.
  int half = layout->width >= 26 ? 13 : 0;
  Mono_Picture part = *layout;
  if (half) {
    std::vector<unsigned char> bits(static_cast<std::size_t>(2) * 13);
    for (int row = 0; row < 13 && row < layout->height; ++row)
      for (int col = 0; col < 13; ++col) {
        int sc = col + (set ? half : 0);
        if (layout->bits[static_cast<std::size_t>(row) * layout->bytes_per_row + sc / 8] & (0x80 >> (sc % 8)))
          bits[static_cast<std::size_t>(row) * 2 + col / 8] |= static_cast<unsigned char>(0x80 >> (col % 8));
      }
    part = {13, 13, 2, bits.data()};
    draw_mono(&part, r.x1, r.y1, ink);
  } else {
    draw_mono(&part, r.x1, r.y1, ink);
  }
  if (!c->text.empty())
    text(r.x1 + 20, r.y1 + 10, c->text.c_str(), -1, ink, c->font ? c->font : 0x1000);
}

std::string field_text(const Control* c) {
  if (c->kind == C_FLOAT) {
    if (!c->number) return "";
    char b[128];
    std::snprintf(b, sizeof b, c->format.empty() ? "%g" : c->format.c_str(), *c->number);
    return b;
  }
  return c->buffer ? std::string(c->buffer) : std::string();
}

}  // namespace

std::string shown_number(const std::string& text, int width) {
  const int visible = std::max(1, width);
  return static_cast<int>(text.size()) > visible ? std::string(static_cast<std::size_t>(visible), '*') : text;
}

namespace {

void draw_field(Control* c) {
  Rect r = c->r;
  bool active = c->state == 1;
  fill({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, active ? 0xFFFFFF : rgb(style.field_bg));
  bevel(r, rgb(style.shadow), rgb(style.light), 1);
  std::string t = field_text(c);
  int visible = std::max(1, c->width);
  if (c->kind == C_FLOAT)
    t = shown_number(t, visible);
  else if (static_cast<int>(t.size()) > visible)
    t.resize(static_cast<std::size_t>(visible));
  Rect saved = scr.view;
  scr.view = clip(saved, {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1});
  text(r.x1 + 8, r.y1 + 14, t.c_str(), -1, active ? rgb(style.field_text) : rgb(style.shadow), 0x1000);
  scr.view = saved;
}

struct EditResult {
  int key;
  bool take;
};

// What a number field takes: an optional sign, digits with at most one
// decimal sign ("," or "."), an optional exponent, blanks around. Not "nan",
// "inf", hexadecimal forms or values beyond the range of a double: a field
// holding one of those would be saved into the user's files.
bool readable_number(const std::string& t, double* out) {
  std::size_t i = 0, n = t.size();
  while (i < n && t[i] == ' ') ++i;
  std::string plain;
  if (i < n && (t[i] == '+' || t[i] == '-')) plain += t[i++];
  int digits = 0;
  bool decimal = false;
  for (; i < n; ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      ++digits;
    } else if ((c == ',' || c == '.') && !decimal) {
      plain += '.';
      decimal = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) plain += t[i++];
    int exponent_digits = 0;
    for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i, ++exponent_digits) plain += t[i];
    if (exponent_digits == 0) return false;
  }
  while (i < n && t[i] == ' ') ++i;
  if (i != n) return false;
  double v = std::strtod(plain.c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  *out = v;
  return true;
}

// The value check of the Short_Edit_Float that runs (null: any number).
int (*pending_float_check)(double) = nullptr;
int (*float_check)(double) = nullptr;

// A number the running float editor takes.
bool takes_number(const std::string& t, double* v) { return readable_number(t, v) && (!float_check || float_check(*v)); }

// An empty number field keeps its value; anything else must be a number
// the field takes.
bool number_field_text_ok(const std::string& t) {
  double v = 0;
  return t.find_first_not_of(' ') == std::string::npos || takes_number(t, &v);
}

const char* const not_a_number_note = "keine gültige Zahl - Esc behält den alten Wert";

// The line editor behind Short_Edit_Float and Short_Edit_Text. With a check,
// Enter, Tab, Up and Down end the edit only when the text passes it;
// otherwise the editor stays open, the text marked, and a note below the
// box says why. A press outside ends it as always.
EditResult edit_line(int x, int y, std::string& t, int capacity, int visible,
                     bool (*check)(const std::string&) = nullptr) {
  capacity = std::max(1, capacity);
  visible = std::max(1, visible);
  if (static_cast<int>(t.size()) > capacity) t.resize(static_cast<std::size_t>(capacity));
  Rect box{x, y, x + visible * 8 + 12, y + 19};
  Rect saved_view = scr.view;
  scr.view = screen_rect();
  Snapshot under = take(box);
  int caret = static_cast<int>(t.size());
  int sel_from = auto_mark_text ? 0 : caret, sel_to = caret;
  int offset = 0;
  auto draw = [&]() {
    if (caret < offset) offset = caret;
    if (caret > offset + visible) offset = caret - visible;
    fill(box, 0xFFFFFF);
    frame_rect(box, 0x000000);
    int a = std::min(sel_from, sel_to), b = std::max(sel_from, sel_to);
    for (int i = offset; i < static_cast<int>(t.size()) && i < offset + visible; ++i) {
      int cx = x + 8 + 8 * (i - offset);
      bool marked = i >= a && i < b;
      if (marked) fill({cx - 1, y + 3, cx + 7, y + 16}, 0x000080);
      text_plain(cx, y + 14, &t[static_cast<std::size_t>(i)], 1, marked ? 0xFFFFFF : 0x000000, 0x1000);
    }
    int px = x + 8 + 8 * (caret - offset) - 2;
    vline(px, y + 3, y + 16, 0x0000FF);
    show(false);
  };
  Snapshot under_note;
  bool note_shown = false;
  auto hide_note = [&]() {
    if (!note_shown) return;
    put_back(under_note);
    note_shown = false;
  };
  auto show_note = [&]() {
    hide_note();
    int n = static_cast<int>(std::strlen(not_a_number_note));
    int w = text_width(not_a_number_note, n) + 12, h = 19;
    int left = std::clamp(x, 0, std::max(0, scr.width - w - 1));
    int top = box.y2 + 2;
    if (top + h >= scr.height) top = box.y1 - 2 - h;
    Rect r{left, top, left + w, top + h};
    under_note = take(r);
    fill(r, 0xFFFFE0);
    frame_rect(r, 0xC00000);
    text(left + 6, top + 14, not_a_number_note, n, 0xC00000, 0x1000);
    note_shown = true;
    show(false);
  };
  auto erase_marked = [&]() {
    int a = std::min(sel_from, sel_to), b = std::max(sel_from, sel_to);
    if (a == b) return false;
    t.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    caret = a;
    sel_from = sel_to = caret;
    return true;
  };
  auto insert = [&](unsigned char ch) {
    erase_marked();
    if (static_cast<int>(t.size()) >= capacity) return;
    t.insert(t.begin() + caret, static_cast<char>(ch));
    ++caret;
    sel_from = sel_to = caret;
  };
  draw();
  EditResult result{0, true};
  for (;;) {
    int got = wait_input(WANT_EVENT | WANT_KEY | WANT_CLOSE);
    if (got == WANT_CLOSE || got == 0) {
      result = {0, true};
      LAST_SHEET_EDIT_KEY = 0;
      break;
    }
    if (got == WANT_EVENT && !events.empty() && events.front().type == EV_KEY) {
      take_leading_keys();
      continue;
    }
    if (got == WANT_EVENT) {
      Event& e = events.front();
      if ((e.type == EV_PRESS || e.type == EV_RPRESS) && !contains(box, e.x, e.y)) {
        // The press stays pending for whatever lies there.
        result = {0, true};
        LAST_SHEET_EDIT_KEY = 0;
        break;
      }
      Event copy = e;
      events.pop_front();
      apply_pointer(copy);
      if (copy.type == EV_PRESS) {
        caret = std::clamp(offset + (copy.x - (x + 8) + 4) / 8, 0, static_cast<int>(t.size()));
        sel_from = sel_to = caret;
        draw();
      }
      continue;
    }
    int k = keys.front().code;
    keys.pop_front();
    hide_note();
    bool leaving = k == 13 || k == 9 || k == KAV_KEY_UP || k == KAV_KEY_DOWN;
    if (leaving && check && !check(t)) {
      sel_from = 0;
      sel_to = caret = static_cast<int>(t.size());
      draw();
      show_note();
      continue;
    }
    if (k == 13 || k == 9) {
      result = {k, true};
      LAST_SHEET_EDIT_KEY = k;
      break;
    }
    if (k == KAV_KEY_UP || k == KAV_KEY_DOWN) {
      result = {0, true};
      LAST_SHEET_EDIT_KEY = k;
      break;
    }
    if (k == 27) {
      result = {0, false};
      LAST_SHEET_EDIT_KEY = 27;
      break;
    }
    switch (k) {
      case 8:
        if (!erase_marked() && caret > 0) {
          t.erase(static_cast<std::size_t>(caret - 1), 1);
          --caret;
        }
        break;
      case KAV_KEY_DELETE:
        if (!erase_marked() && caret < static_cast<int>(t.size())) t.erase(static_cast<std::size_t>(caret), 1);
        break;
      case KAV_KEY_LEFT: caret = std::max(0, caret - 1); break;
      case KAV_KEY_RIGHT: caret = std::min(static_cast<int>(t.size()), caret + 1); break;
      case KAV_KEY_HOME: caret = 0; break;
      case KAV_KEY_END: caret = static_cast<int>(t.size()); break;
      case 1:
        sel_from = 0;
        sel_to = caret = static_cast<int>(t.size());
        draw();
        continue;
      case 3:
      case 24: {
        // Cut takes the text away only once the clipboard holds it.
        int a = std::min(sel_from, sel_to), b = std::max(sel_from, sel_to);
        bool copied = a < b && KAVSetClipboardText(t.substr(static_cast<std::size_t>(a),
                                                            static_cast<std::size_t>(b - a)).c_str()) == 0;
        if (k == 24 && copied) erase_marked();
        break;
      }
      case 22: {
        char clip_text[5000];
        int n = KAVGetClipboardText(clip_text, sizeof clip_text);
        erase_marked();
        for (int i = 0; i < n; ++i)
          if (static_cast<unsigned char>(clip_text[i]) >= 32) insert(static_cast<unsigned char>(clip_text[i]));
        break;
      }
      default:
        if (k >= 32 && k <= 255) insert(static_cast<unsigned char>(k));
        draw();
        continue;
    }
    sel_from = sel_to = caret;
    draw();
  }
  hide_note();
  put_back(under);
  scr.view = saved_view;
  auto_mark_text = true;
  return result;
}

void track_button(Control* c, bool* inside) {
  draw_button_face(c, true);
  *inside = true;
  while (M_LEFT) {
    Event e = next_pointer();
    bool now = contains(c->r, e.x, e.y);
    if (now != *inside) {
      *inside = now;
      draw_button_face(c, now);
    }
  }
  draw_button_face(c, false);
}

Control* next_field(Control* c) {
  Sheet* s = c->sheet;
  auto it = std::find(s->controls.begin(), s->controls.end(), c);
  for (++it; it != s->controls.end(); ++it)
    if (((*it)->kind == C_FLOAT || (*it)->kind == C_TEXT) && (*it)->state == 1) return *it;
  return nullptr;
}

Control* add_button(int x, int y, int state, int code, const char* label,
                    const Mono_Picture* picture) {
  Rect r;
  if (picture) {
    r = {x, y, x + picture->width + 3, y + picture->height + 5};
  } else {
    int n = label ? static_cast<int>(std::strlen(label)) : 0;
    r = {x, y, x + std::max(24, text_width(label, n) + 15), y + 21};
  }
  Control* c = new_control(C_BUTTON, r, state, code);
  if (!c) return nullptr;
  c->picture = picture;
  c->text = label ? label : "";
  return c;
}
}  // namespace

// A snapped button shows the look it had on the screen when it was snapped
// (its picture and whatever the program painted over it), pressed one pixel
// down and to the right.
void draw_snapped_face(Control* c, bool down) {
  Rect r = c->r;
  int w = c->face.r.x2 - c->face.r.x1 + 1;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) {
      int sx = x - r.x1, sy = y - r.y1;
      if (down && x > r.x1 + 1 && y > r.y1 + 1 && x < r.x2 - 1 && y < r.y2 - 1) {
        sx -= 1;
        sy -= 1;
      }
      if (sx < 0 || sy < 0 || sx >= w || sy > c->face.r.y2 - c->face.r.y1) continue;
      uint32_t p = c->face.px[static_cast<std::size_t>(sy) * w + sx];
      if (c->state != 1 && (x + y) % 2 == 0) p = rgb(style.button);
      set_pixel(x, y, p);
    }
  if (down) {
    frame_rect(r, rgb(style.dark));
    bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.shadow), rgb(style.button), 1);
  }
  changed();
}

void draw_button_face(Control* c, bool pressed) {
  if (c->state == 0 || c->sheet != top_sheet()) return;
  remember_under(c);
  Rect r = c->r;
  bool down = pressed || c->action_state == 1;
  if (c->snapped && !c->face.px.empty() && c->face.r.x2 - c->face.r.x1 == r.x2 - r.x1 &&
      c->face.r.y2 - c->face.r.y1 == r.y2 - r.y1) {
    draw_snapped_face(c, down);
    return;
  }
  uint32_t face = c->face_colour >= 0 ? rgb(c->face_colour) : rgb(style.button);
  fill({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, face);
  frame_rect(r, rgb(style.dark));
  Rect inner{r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1};
  if (down)
    bevel(inner, rgb(style.shadow), face, 1);
  else
    bevel(inner, rgb(style.light), rgb(style.shadow), 1);
  int shift = down ? 1 : 0;
  uint32_t ink = c->state == 1 ? rgb(style.text) : rgb(style.shadow);
  if (c->picture) {
    if (c->state == 1)
      draw_mono(c->picture, r.x1 + 2 + shift, r.y1 + 3 + shift, ink);
    else
      draw_mono_grey(c->picture, r.x1 + 2 + shift, r.y1 + 3 + shift, ink);
  }
  if (!c->text.empty()) {
    int n = static_cast<int>(c->text.size());
    int w = text_width(c->text.c_str(), n);
    int colour_rgb = c->state == 1 ? (c->text_colour >= 0 ? static_cast<int>(rgb(c->text_colour)) : static_cast<int>(ink))
                                   : static_cast<int>(rgb(style.shadow));
    int font = c->font_style == 1 ? 0x11000 : 0x1000;
    text((r.x1 + r.x2 + 1 - w) / 2 + shift, (r.y1 + r.y2) / 2 + 5 + shift, c->text.c_str(), n,
         static_cast<uint32_t>(colour_rgb), font);
  }
  changed();
}

void draw_control(Control* c) {
  // Only the topmost sheet draws; a sheet below is covered.
  if (c->state == 0 || c->sheet != top_sheet()) return;
  // What a scrollable area shows is the program's, not the area's own.
  int outer_owner = text_owner;
  if (c->kind != C_AREA) text_owner = c->serial;
  switch (c->kind) {
    case C_BUTTON:
    case C_HELP: draw_button_face(c, false); break;
    case C_CHECK:
    case C_RADIO: draw_check(c); break;
    case C_FLOAT:
    case C_TEXT: draw_field(c); break;
    case C_LIST: draw_list(c); break;
    case C_TABLE: draw_table(c); break;
    case C_REGISTER: draw_register(c); break;
    case C_AREA: draw_area(c); break;
    case C_SLIDER: draw_slider(c); break;
    default: break;
  }
  draw_labels(c);
  text_owner = outer_owner;
}

void hide_control(Control* c) {
  if (c->kind == C_ESCAPE || c->kind == C_AREA || c->kind == C_MEMBER || c->kind == C_COLUMN) return;
  if (c->has_under) {
    put_back(c->under);
    c->has_under = false;
  } else if (c->kind != C_REGISTER) {
    fill(c->r, rgb(style.sheet_bg));
  }
}

bool control_takes_press(const Control* c) {
  switch (c->kind) {
    case C_BUTTON:
    case C_HELP:
    case C_CHECK:
    case C_RADIO:
    case C_FLOAT:
    case C_TEXT:
    case C_LIST:
    case C_TABLE:
    case C_REGISTER:
    case C_SLIDER: return true;
    default: return false;
  }
}

bool control_shown(const Control* c) {
  if (c->state == 0) return false;
  if (c->kind != C_TABLE) return true;
  return std::any_of(c->columns.begin(), c->columns.end(), [](const Control* col) { return col->state != 0; });
}

bool edit_field(Control* c, int* code) {
  int e = 0;
  if (c->kind == C_FLOAT) {
    e = Short_Edit_Float(c->r.x1, c->r.y1, c->format.empty() ? "%g" : c->format.c_str(), c->number);
  } else if (c->buffer) {
    int capacity = c->capacity > c->width ? c->capacity : c->width;
    std::vector<char> copy(static_cast<std::size_t>(capacity) + 1, 0);
    std::strncpy(copy.data(), c->buffer, static_cast<std::size_t>(capacity));
    if (capacity > c->width) Set_Short_Edit_Text_Scrollmode(capacity);
    e = Short_Edit_Text(c->r.x1, c->r.y1, copy.data(), c->width, 0);
    std::memcpy(c->buffer, copy.data(), std::strlen(copy.data()) + 1);
  }
  draw_control(c);
  if (c->sheet->auto_mode && e != 0)
    if (Control* n = next_field(c)) c->sheet->forced = n;
  *code = c->code;
  return c->code != 0;
}

bool press_control(Control* c, int x, int y, int* code) {
  if (c->state != 1) {
    // Inactive controls ignore the press; wait for the release.
    while (M_LEFT) next_pointer();
    return false;
  }
  switch (c->kind) {
    case C_BUTTON:
    case C_HELP: {
      bool inside = false;
      track_button(c, &inside);
      if (!inside) return false;
      if (c->kind == C_HELP) {
        Helpview(c->help_key.c_str());
        if (c->code == 0) return false;
      }
      *code = c->code;
      return true;
    }
    case C_CHECK:
    case C_RADIO: {
      while (M_LEFT) next_pointer();
      if (c->kind == C_CHECK && c->value) *c->value = *c->value ? 0 : 1;
      if (c->kind == C_RADIO && c->value) *c->value = c->own;
      for (Control* o : c->sheet->controls)
        if (o->kind == C_RADIO && o->value == c->value) draw_control(o);
      draw_control(c);
      *code = c->code;
      return c->code != 0;
    }
    case C_FLOAT:
    case C_TEXT:
      while (M_LEFT) next_pointer();
      return edit_field(c, code);
    case C_LIST: return press_list(c, x, y, code);
    case C_TABLE: return press_table(c, x, y, code);
    case C_REGISTER: return press_register(c, x, y, code);
    case C_SLIDER: return press_slider(c, x, y);
    default: return false;
  }
}

}  // namespace kw

using namespace kw;

// ---- any control

void Change_Activity_PS(intptr_t handle, int state) {
  Control* c = control_of(handle);
  if (!c) return;
  int old = c->state;
  c->state = state;
  if (c->sheet != top_sheet()) return;  // covered: shown when drawn again
  if (c->kind == C_COLUMN) {
    if (c->table) draw_table(c->table);
    return;
  }
  if (c->kind == C_AREA) {
    if (c->vslider && state == 0) Change_Activity_PS(reinterpret_cast<intptr_t>(c->vslider), 0);
    if (c->hslider && state == 0) Change_Activity_PS(reinterpret_cast<intptr_t>(c->hslider), 0);
    if (state == 1) draw_area(c);
    return;
  }
  if (state == 0) {
    if (old != 0) hide_control(c);
    return;
  }
  draw_control(c);
}

int Inquire_Activity_PS(intptr_t handle) {
  Control* c = control_of(handle);
  return c ? c->state : 0;
}

void Change_Position_PS(intptr_t handle, int x, int y) {
  Control* c = control_of(handle);
  if (!c) return;
  int dx = x - c->r.x1, dy = y - c->r.y1;
  c->r = shifted(c->r, dx, dy);
  for (Label& l : c->labels) {
    l.x += dx;
    l.y += dy;
  }
  // The old place is the caller's to paint.
  c->has_under = false;
  draw_control(c);
}

// ---- buttons

intptr_t Add_Single_Button_to_PS(int x, int y, int state, int code, const char* label,
                                 const Mono_Picture* picture, int) {
  Control* c = add_button(x, y, state, code, label, picture);
  if (!c) return 0;
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

void Reset_Button_Frame(intptr_t button) {
  if (Control* c = control_of(button)) draw_control(c);
}

void Change_Action_State_PS(intptr_t button, int state) {
  if (Control* c = control_of(button)) {
    c->action_state = state;
    draw_control(c);
  }
}

void Snap_Colored_Layout_of_Single_Button(intptr_t button) {
  if (Control* c = control_of(button)) {
    // The look as it is on the screen now becomes the button's face.
    if (c->state == 0 || c->sheet != top_sheet()) return;
    c->face = take(c->r);
    c->face.texts.clear();
    c->snapped = !c->face.px.empty();
  }
}

void Set_Comment_to_Button_PS(intptr_t button, const char* t) {
  if (Control* c = control_of(button)) c->comment = t ? t : "";
}

void Set_TextStyle_of_Button_PS(intptr_t button, int font_style, int, int text_colour,
                                int face_colour) {
  if (Control* c = control_of(button)) {
    c->font_style = font_style;
    c->text_colour = text_colour;
    c->face_colour = face_colour;
    draw_control(c);
  }
}

void Move_Mouse_Cursor_to_Button_of_PS(intptr_t button, int dx, int dy) {
  if (Control* c = control_of(button)) msStCu(c->r.x1 + dx, c->r.y1 + dy);
}

intptr_t Add_Help_to_PS(int x, int y, int state, int code, int, const char* key) {
  Control* c = add_button(x, y, state, code, nullptr, SYMBOLIC_HELP_RASTER);
  if (!c) return 0;
  c->kind = C_HELP;
  c->help_key = key ? key : "";
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

intptr_t Add_Logical_Button_to_PS(int x, int y, int state, int code, int* value, const char* label,
                                  int font, const Mono_Picture* layout_on,
                                  const Mono_Picture* layout_off) {
  Control* c = new_control(C_CHECK, {x, y, x + 12, y + 12}, state, code);
  if (!c) return 0;
  c->value = value;
  c->text = label ? label : "";
  c->font = font;
  c->layout_on = layout_on;
  c->layout_off = layout_off;
  if (!c->text.empty()) c->r.x2 = x + 20 + text_width(label, static_cast<int>(c->text.size()));
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

intptr_t Add_Alternativ_Button_to_PS(int x, int y, int state, int code, int group, int own_value,
                                     const char* label, const Mono_Picture* layout, int* target) {
  Control* c = new_control(C_RADIO, {x, y, x + 12, y + 12}, state, code);
  if (!c) return 0;
  c->group = group;
  c->own = own_value;
  c->value = target;
  c->text = label ? label : "";
  c->layout_on = c->layout_off = layout;
  if (!c->text.empty()) c->r.x2 = x + 20 + text_width(label, static_cast<int>(c->text.size()));
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

void Add_Connected_Text_to_Button_of_PS(intptr_t button, int x, int y, const char* buffer, int font,
                                        int bold, int colour, int inactive_colour) {
  Control* c = control_of(button);
  if (!c || !buffer) return;
  c->labels.push_back({x, y, "", buffer, font, bold, colour, inactive_colour, 0});
  draw_control(c);
}

void Add_Aligned_Connected_Text_to_Button_of_PS(intptr_t button, int x, int y, const char* t,
                                                int font, int align, int colour,
                                                int inactive_colour, int) {
  Control* c = control_of(button);
  if (!c || !t) return;
  c->labels.push_back({x, y, t, nullptr, font, (font & 0x10000) ? 1 : 0, colour, inactive_colour, align});
  draw_control(c);
}

// ---- fields

intptr_t Add_Float_to_PS(int x, int y, int state, int code, double* value, int width,
                         const char* format) {
  width = std::clamp(width, 1, 60);
  Control* c = new_control(C_FLOAT, {x, y, x + width * 8 + 12, y + 19}, state, code);
  if (!c) return 0;
  c->number = value;
  c->width = width;
  c->format = format ? format : "%g";
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

intptr_t Add_Text_to_PS(int x, int y, int state, int code, char* buffer, int width) {
  width = std::clamp(width, 1, 200);
  Control* c = new_control(C_TEXT, {x, y, x + width * 8 + 12, y + 19}, state, code);
  if (!c) return 0;
  c->buffer = buffer;
  c->width = width;
  c->capacity = width;
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

void Set_Text_Button_to_ScrollMode(intptr_t field, int capacity) {
  if (Control* c = control_of(field)) c->capacity = std::clamp(capacity, c->width, 4096);
}

void Set_Short_Edit_Text_Scrollmode(int capacity) { pending_scroll_capacity = std::clamp(capacity, 0, 4096); }

void Set_Short_Edit_Float_Check(int (*check)(double value)) { pending_float_check = check; }

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  float_check = pending_float_check;
  pending_float_check = nullptr;
  if (!value) return 0;
  if (!input_possible()) {
    LAST_SHEET_EDIT_KEY = 27;
    return 0;
  }
  const char* f = format ? format : "%g";
  char b[128];
  std::snprintf(b, sizeof b, f, *value);
  std::snprintf(b + 64, 64, f, 0.0);
  int visible = std::max<int>(static_cast<int>(std::strlen(b + 64)), static_cast<int>(std::strlen(b)));
  visible = std::clamp(visible, 3, 40);
  std::string t = b;
  std::size_t first = t.find_first_not_of(' ');
  t = first == std::string::npos ? "" : t.substr(first);
  EditResult r = edit_line(x, y, t, 40, visible, number_field_text_ok);
  double v = 0;
  if (r.take && takes_number(t, &v)) *value = v;
  float_check = nullptr;
  return r.key;
}

int Short_Edit_Text(int x, int y, char* buffer, int visible_width, int) {
  if (!buffer) return 0;
  int capacity = pending_scroll_capacity > 0 ? pending_scroll_capacity : visible_width;
  pending_scroll_capacity = 0;
  if (!input_possible()) {
    LAST_SHEET_EDIT_KEY = 27;
    return 0;
  }
  std::string t(buffer, strnlen(buffer, static_cast<std::size_t>(std::max(capacity, 1))));
  EditResult r = edit_line(x, y, t, capacity, std::max(1, visible_width));
  if (r.take) {
    std::memcpy(buffer, t.data(), t.size());
    buffer[t.size()] = '\0';
  }
  return r.key;
}

// ---- escape areas

intptr_t Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code) {
  Control* c = new_control(C_ESCAPE, make_rect(x1, y1, x2, y2), state, code);
  return reinterpret_cast<intptr_t>(c);
}

void Set_Escape_Area_to_MouseMoveEvent(intptr_t area, int on) {
  if (Control* c = control_of(area)) c->mouse_moves = on != 0;
}
