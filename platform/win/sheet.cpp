// Property sheets: the stack, their frame and title bar, dragging, the
// drawing kept with a sheet, tooltips and the event loop Edit_Prop_Sheet.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "platform/win/win_internal.h"

namespace kw {

Style style;
std::vector<Sheet*> sheets;
bool auto_mark_text = true;

namespace {
std::unordered_set<Control*> live_controls;
const std::size_t max_sheets = 64;

bool shadowed(const Sheet* s) { return s->flag2 > 0 && !s->full_screen; }

Rect under_rect(const Sheet* s) {
  Rect r = s->r;
  if (shadowed(s)) {
    r.x2 += style.shadow_dx;
    r.y2 += style.shadow_dy;
  }
  return r;
}

void draw_shadow(const Sheet* s) {
  if (!shadowed(s)) return;
  uint32_t c = rgb(style.shadow_colour);
  Rect saved = scr.view;
  scr.view = screen_rect();
  for (int y = s->r.y1 + style.shadow_dy; y <= s->r.y2 + style.shadow_dy; ++y)
    for (int x = s->r.x1 + style.shadow_dx; x <= s->r.x2 + style.shadow_dx; ++x)
      if ((x > s->r.x2 || y > s->r.y2) && (x + y) % 2 == 0) set_pixel(x, y, c);
  scr.view = saved;
  changed();
}

void draw_decoration(const Decoration& d) {
  switch (d.type) {
    case 1: {
      Rect r = d.r;
      if (d.flag == 1) fill({r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2}, rgb(style.sheet_bg));
      if (d.kind == 2) {
        fill({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.shadow));
        bevel(r, rgb(style.dark), rgb(style.light), 1);
      } else if (d.kind == 4) {
        bevel(r, rgb(style.shadow), rgb(style.light), 1);
        bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.dark), rgb(style.sheet_bg), 1);
      } else if (d.kind == 6) {
        bevel(r, rgb(style.light), rgb(style.dark), 1);
        bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.sheet_bg), rgb(style.shadow), 1);
      } else {
        frame_rect(r, rgb(style.dark));
      }
      break;
    }
    case 2: {
      int colour = d.s2 == 2 ? style.text : d.s2 == 1 ? style.shadow : style.light;
      int font = d.s1 >= 0x1000 ? d.s1 : (d.s1 == 1 ? 0x11000 : 0x1000);
      text(d.r.x1, d.r.y1, d.text.c_str(), -1, rgb(colour), font);
      break;
    }
    case 3: {
      if (d.kind == 1) {
        bool horizontal = std::abs(d.r.y2 - d.r.y1) <= std::abs(d.r.x2 - d.r.x1);
        line(d.r.x1, d.r.y1, d.r.x2, d.r.y2, rgb(style.shadow), false);
        line(d.r.x1 + (horizontal ? 0 : 1), d.r.y1 + (horizontal ? 1 : 0),
             d.r.x2 + (horizontal ? 0 : 1), d.r.y2 + (horizontal ? 1 : 0), rgb(style.light), false);
      } else {
        line(d.r.x1, d.r.y1, d.r.x2, d.r.y2, rgb(d.kind == 2 ? style.dark : style.light), false);
      }
      break;
    }
  }
}

Control* control_at(Sheet* s, int x, int y) {
  for (std::size_t i = s->controls.size(); i-- > 0;) {
    Control* c = s->controls[i];
    if (!control_shown(c) || !control_takes_press(c)) continue;
    // A register takes presses on its tabs; its page belongs to what lies on it.
    if (c->kind == C_REGISTER && y > c->tab_bottom) continue;
    if (contains(c->r, x, y)) return c;
    for (const Label& l : c->labels) {
      const char* t = l.buffer ? l.buffer : l.copy.c_str();
      int w = text_width(t, static_cast<int>(std::strlen(t)));
      int lx = l.align == 1 ? l.x - w : l.x;
      if (x >= lx - 2 && x <= lx + w + 2 && y >= l.y - 11 && y <= l.y + 3) return c;
    }
  }
  return nullptr;
}

Control* escape_at(Sheet* s, int x, int y, bool moves_only) {
  for (Control* c : s->controls)
    if (c->kind == C_ESCAPE && c->state == 1 && contains(c->r, x, y) && (!moves_only || c->mouse_moves))
      return c;
  return nullptr;
}

Control* scroller_at(Sheet* s, int x, int y) {
  for (std::size_t i = s->controls.size(); i-- > 0;) {
    Control* c = s->controls[i];
    if (!control_shown(c)) continue;
    if (c->kind == C_AREA && contains(c->r, x, y)) return c;
    if (c->kind == C_SLIDER && c->area && contains(c->r, x, y)) return c->area;
    if ((c->kind == C_TABLE || (c->kind == C_LIST && c->open_list)) && contains(c->r, x, y)) return c;
  }
  return nullptr;
}

bool drag_sheet(Sheet* s, int x, int y) {
  int lastx = x, lasty = y;
  bool moved = false;
  while (M_LEFT) {
    Event e = next_pointer();
    if (e.type == EV_MOVE || e.type == EV_RELEASE) {
      int dx = e.x - lastx, dy = e.y - lasty;
      // The sheet stays on the screen (one larger than it stays put).
      auto keep_on = [](int d, int lo, int hi) { return hi < lo ? 0 : std::clamp(d, lo, hi); };
      dx = keep_on(dx, -s->r.x1, scr.width - 1 - s->r.x2);
      dy = keep_on(dy, -s->r.y1, scr.height - 1 - s->r.y2);
      if (dx || dy) {
        move_sheet(s, dx, dy);
        moved = true;
        lastx += dx;
        lasty += dy;
      }
    }
  }
  return moved;
}

bool track_close_box(Sheet* s) {
  Rect box = close_box_rect(s);
  bool inside = true;
  while (M_LEFT) {
    Event e = next_pointer();
    inside = contains(box, e.x, e.y);
  }
  return inside;
}

void update_hover(Sheet* s, int x, int y) {
  Control* over = nullptr;
  for (std::size_t i = s->controls.size(); i-- > 0;) {
    Control* c = s->controls[i];
    if ((c->kind == C_BUTTON || c->kind == C_HELP) && c->state != 0 && contains(c->r, x, y)) {
      over = c;
      break;
    }
  }
  if (over == s->hover) return;
  hide_tooltip();
  s->hover = over;
  if (over && !over->comment.empty()) show_tooltip(over->comment, x, y + 20);
}

bool handle_key(Sheet* s, KeyEntry& k, int* code) {
  int key = k.code;
  if (key == 13 && (s->has_short_ok || s->has_ok)) {
    keys.pop_front();
    *code = s->has_short_ok ? s->short_ok_code : s->ok_code;
    return true;
  }
  if (key == 27 && s->has_break) {
    keys.pop_front();
    *code = s->break_code;
    return true;
  }
  if (!k.escaped) {
    if (Control* esc = escape_at(s, M_XPOS, M_YPOS, false)) {
      k.escaped = true;
      *code = esc->code;
      return true;
    }
    if (s->has_key_break) {
      k.escaped = true;
      *code = s->key_break_code;
      return true;
    }
  }
  keys.pop_front();
  if (key == KAV_KEY_F1)
    for (Control* c : s->controls)
      if (c->kind == C_HELP && c->state == 1) {
        Helpview(c->help_key.c_str());
        break;
      }
  return false;
}
}  // namespace

Sheet* top_sheet() { return sheets.empty() ? nullptr : sheets.back(); }

int next_serial() {
  static int serial = 0;
  return ++serial;
}

void hover_at(int x, int y) {
  if (Sheet* s = top_sheet()) update_hover(s, x, y);
}

Control* control_of(intptr_t handle) {
  Control* c = reinterpret_cast<Control*>(handle);
  return live_controls.count(c) ? c : nullptr;
}

Control* new_control(int kind, Rect r, int state, int code) {
  Sheet* s = top_sheet();
  if (!s) return nullptr;
  Control* c = new Control;
  c->serial = next_serial();
  c->kind = kind;
  c->r = r;
  c->state = state;
  c->code = code;
  c->sheet = s;
  s->controls.push_back(c);
  live_controls.insert(c);
  return c;
}

void forget_control(Control* c) {
  live_controls.erase(c);
  delete c;
}

Rect title_rect(const Sheet* s) { return {s->r.x1 + 4, s->r.y1 + 4, s->r.x2 - 4, s->r.y1 + 25}; }

Rect close_box_rect(const Sheet* s) {
  Rect t = title_rect(s);
  return {t.x2 - 20, t.y1 + 2, t.x2 - 3, t.y2 - 2};
}

void draw_sheet_frame(Sheet* s) {
  Rect saved = scr.view;
  scr.view = screen_rect();
  Rect r = s->r;
  fill(r, rgb(style.sheet_bg));
  if (s->framed) {
    frame_rect(r, rgb(style.dark));
    bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.light), rgb(style.shadow), 2);
  } else {
    bevel(r, rgb(style.light), rgb(style.dark), 1);
    bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.sheet_bg), rgb(style.shadow), 1);
  }
  draw_title_bar(s);
  scr.view = saved;
  draw_shadow(s);
}

void draw_title_bar(Sheet* s) {
  Rect saved = scr.view;
  scr.view = screen_rect();
  if (s->title_bar) {
    Rect t = title_rect(s);
    fill(t, rgb(style.title_bar));
    bevel(t, rgb(style.shadow), rgb(style.light), 1);
    text(t.x1 + 8, t.y2 - 6, s->title.c_str(), -1, rgb(style.title_text2), 0x11000);
    if (s->has_break) {
      Rect b = close_box_rect(s);
      fill(b, rgb(style.button));
      bevel(b, rgb(style.light), rgb(style.dark), 1);
      int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
      for (int i = -4; i <= 4; ++i) {
        set_pixel(cx + i, cy + i, rgb(style.text));
        set_pixel(cx + i + 1, cy + i, rgb(style.text));
        set_pixel(cx + i, cy - i, rgb(style.text));
        set_pixel(cx + i + 1, cy - i, rgb(style.text));
      }
    }
  }
  scr.view = saved;
}

void show_tooltip(const std::string& tip, int x, int y) {
  Sheet* s = top_sheet();
  if (!s || tip.empty()) return;
  hide_tooltip();
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start <= tip.size()) {
    std::size_t nl = tip.find('\n', start);
    rows.push_back(tip.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  int widest = 0;
  for (const std::string& r : rows) widest = std::max(widest, text_width(r.c_str(), static_cast<int>(r.size())));
  int w = widest + 10, h = RFONT_HEIGHT * static_cast<int>(rows.size()) + 5;
  if (x + w >= scr.width - 8) x = scr.width - 9 - w;
  if (y + h >= scr.height - 8) y = scr.height - 9 - h;
  x = std::max(0, x);
  y = std::max(0, y);
  Rect box{x, y, x + w, y + h};
  Rect saved = scr.view;
  scr.view = screen_rect();
  s->tooltip_under = take(box);
  fill(box, 0xFFFFFF);
  frame_rect(box, 0x000000);
  for (std::size_t i = 0; i < rows.size(); ++i)
    text(x + 5, y + RFONT_HEIGHT * (static_cast<int>(i) + 1), rows[i].c_str(), -1, 0x000000, 0x1000);
  scr.view = saved;
  s->tooltip_shown = true;
}

void hide_tooltip() {
  for (Sheet* s : sheets)
    if (s->tooltip_shown) {
      put_back(s->tooltip_under);
      s->tooltip_shown = false;
      s->tooltip_under = Snapshot();
    }
}

void move_sheet(Sheet* s, int dx, int dy) {
  hide_tooltip();
  Snapshot self = take(s->r);
  put_back(s->under);
  Rect moved = shifted(s->r, dx, dy);
  s->r = moved;
  s->under = take(under_rect(s));
  for (TextRecord& t : self.texts) {
    t.box = shifted(t.box, dx, dy);
    t.x += dx;
    t.y += dy;
  }
  self.r = moved;
  put_back(self);
  draw_shadow(s);
  for (Control* c : s->controls) {
    c->r = shifted(c->r, dx, dy);
    c->has_under = false;
    for (Label& l : c->labels) {
      l.x += dx;
      l.y += dy;
    }
  }
  for (Decoration& d : s->decorations) d.r = shifted(d.r, dx, dy);
  shift_trees_of(s, dx, dy);
  if (s->disp_x) *s->disp_x = s->r.x1 - s->defined.x1;
  if (s->disp_y) *s->disp_y = s->r.y1 - s->defined.y1;
  show(false);
}

void close_all_sheets() {
  hide_tooltip();
  while (!sheets.empty()) Undefine_Prop_Sheet();
}

}  // namespace kw

using namespace kw;

// ---- styles

void Set_Menue_Colours(int menu, int shadow, int sun, int line_colour, int text_colour, int button) {
  style.menu_bg = menu;
  style.menu_shadow = shadow;
  style.menu_sun = sun;
  style.menu_line = line_colour;
  style.menu_text = text_colour;
  style.menu_button = button;
}
void Set_Menue_Shadow(int, int, int, int) {}
void Set_Menue_Spaces(int, int, int, int, int) {}
void Set_Menue_Font(int) {}
void Set_Menue_Click_Time(double) {}
void Set_Calc_Sheet_Screen_Base(int, int, int, int) {}
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) { style.base = make_rect(x1, y1, x2, y2); }
void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14) {
  style.sheet_bg = c1;
  style.light = c2;
  style.dark = c3;
  style.button = c4;
  style.text = c5;
  style.shadow = c6;
  style.title_text = c7;
  style.field_bg = c8;
  style.field_text = c9;
  style.title_light = c10;
  style.title_bar = c11;
  style.title_text2 = c12;
  style.frame = c13;
  style.highlight = c14;
}
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern) {
  style.shadow_dx = std::clamp(dx, 0, 32);
  style.shadow_dy = std::clamp(dy, 0, 32);
  style.shadow_colour = colour;
  style.shadow_pattern = pattern;
}
void Set_Calculator_Colours(int, int, int, int, int, int, int, int) {}
void Set_Calculator_Shadow(int, int, int, int) {}
void Set_Calculator_Position(int, int) {}
void Set_Busy_Button_Colours(int, int, int, int, int, int, int) {}
void Activate_Call_Allways_Function(int) {}

// ---- sheets

void Init_Prop_Sheets(void) { close_all_sheets(); }

void Exit_Prop_Sheets(void) {
  script_finish();
  close_all_sheets();
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title,
                      int capacity, int flag2) {
  ensure_screen();
  if (sheets.size() >= max_sheets) return 1;
  hide_tooltip();
  Sheet* s = new Sheet;
  s->serial = next_serial();
  s->r = make_rect(x1, y1, x2, y2);
  s->defined = s->r;
  s->title = title ? title : "";
  s->framed = framed;
  s->flag = flag;
  s->capacity = capacity;
  s->flag2 = flag2;
  s->full_screen = s->r.x1 <= 0 && s->r.y1 <= 0 && s->r.x2 >= scr.width - 1 && s->r.y2 >= scr.height - 1;
  s->title_bar = !s->title.empty() && !s->full_screen;
  s->under = take(under_rect(s));
  sheets.push_back(s);
  draw_sheet_frame(s);
  return 0;
}

void Activate_Prop_Sheet(void) {
  Sheet* s = top_sheet();
  if (!s) return;
  s->activated = true;
  for (Control* c : s->controls) draw_control(c);
  for (intptr_t t : s->trees) draw_tree(t);
  show(false);
}

void Redraw_Prop_Sheet(void) {
  Sheet* s = top_sheet();
  if (!s) return;
  int mode = pxBuff(-1);
  draw_sheet_frame(s);
  for (const Decoration& d : s->decorations) draw_decoration(d);
  for (Control* c : s->controls) {
    c->has_under = false;
    draw_control(c);
  }
  for (intptr_t t : s->trees) draw_tree(t);
  pxBuff(mode);
}

void Undefine_Prop_Sheet(void) {
  Sheet* s = top_sheet();
  if (!s) return;
  hide_tooltip();
  forget_trees_of(s);
  put_back(s->under);
  for (Control* c : s->controls) forget_control(c);
  sheets.pop_back();
  delete s;
  show(false);
}

int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
  if (!x1 || !y1 || !x2 || !y2) return 0;
  ensure_screen();
  Rect base = is_empty(style.base) ? screen_rect() : clip(style.base, screen_rect());
  if (is_empty(base)) base = screen_rect();
  int ox = *x1, oy = *y1;
  auto fit = [](int* a, int* b, int lo, int hi) {
    if (*b > hi) {
      *a -= *b - hi;
      *b = hi;
    }
    if (*a < lo) {
      *b += lo - *a;
      *a = lo;
    }
  };
  fit(x1, x2, base.x1, base.x2);
  fit(y1, y2, base.y1, base.y2);
  return (*x1 != ox || *y1 != oy) ? 1 : 0;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = top_sheet();
  if (!s) {
    if (dx) *dx = 0;
    if (dy) *dy = 0;
    return;
  }
  s->disp_x = dx;
  s->disp_y = dy;
  if (dx) *dx = s->r.x1 - s->defined.x1;
  if (dy) *dy = s->r.y1 - s->defined.y1;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = top_sheet();
  if (dx) *dx = s ? s->r.x1 - s->defined.x1 : 0;
  if (dy) *dy = s ? s->r.y1 - s->defined.y1 : 0;
}

void Set_Windows_Break_Button(int code) {
  if (Sheet* s = top_sheet()) {
    s->has_break = true;
    s->break_code = code;
    draw_title_bar(s);
  }
}
void Set_Windows_OK_Button(int code) {
  if (Sheet* s = top_sheet()) {
    s->has_ok = true;
    s->ok_code = code;
  }
}
void Set_MoveButton_ReturnCode(int code) {
  if (Sheet* s = top_sheet()) {
    s->has_move = true;
    s->move_code = code;
  }
}
void Set_KeyboardBreakEvent_to_PS(int code) {
  if (Sheet* s = top_sheet()) {
    s->has_key_break = true;
    s->key_break_code = code;
  }
}
void Set_ShortKeyOK_Returnvalue(int code) {
  if (Sheet* s = top_sheet()) {
    s->has_short_ok = true;
    s->short_ok_code = code;
  }
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
  if (Sheet* s = top_sheet()) s->auto_mode = true;
}
void Set_Forced_Next_Event_to_Prop_Sheet(intptr_t control) {
  Control* c = control_of(control);
  if (c && c->sheet) c->sheet->forced = c;
}
void Quick_Mark_Next_WinTextBuffer(void) { auto_mark_text = true; }
void Connect_Menue_to_Property_Sheet(Menue* menu) {
  if (Sheet* s = top_sheet()) s->menu = menu;
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
  Screen_Guard guard;
  Rect r = make_rect(x1, y1, x2, y2);
  fill(r, rgb(style.sheet_bg));
  frame_rect(r, rgb(style.dark));
  bevel({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.light), rgb(style.shadow), 1);
}

namespace {
// Decorations belong to the sheet, not to whatever viewport a caller has
// set (a view area's renderer draws its frame around its own clipped view);
// one that is already kept is not kept twice (renderers draw it at every
// repaint).
void keep_decoration(const Decoration& d) {
  Rect saved = scr.view;
  scr.view = screen_rect();
  draw_decoration(d);
  scr.view = saved;
  Sheet* s = top_sheet();
  if (!s) return;
  for (const Decoration& k : s->decorations)
    if (k.type == d.type && k.kind == d.kind && k.r.x1 == d.r.x1 && k.r.y1 == d.r.y1 &&
        k.r.x2 == d.r.x2 && k.r.y2 == d.r.y2 && k.flag == d.flag && k.text == d.text &&
        k.s1 == d.s1 && k.s2 == d.s2)
      return;
  s->decorations.push_back(d);
}
}  // namespace

void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag) {
  keep_decoration(Decoration{1, kind, make_rect(x1, y1, x2, y2), flag, "", 0, 0});
}

void Draw_Funny_Text_to_PS(int x, int y, const char* t, int style1, int style2) {
  if (!t) return;
  keep_decoration(Decoration{2, 0, {x, y, x, y}, 0, t, style1, style2});
}

void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2) {
  keep_decoration(Decoration{3, kind, {x1, y1, x2, y2}, 0, "", 0, 0});
}

// ---- the event loop

namespace {
// The wheel over a scrollable area, a table, an open list or a tree of the
// sheet; false when nothing there takes it.
bool wheel_at(Sheet* s, int x, int y, int notches) {
  Control* a = scroller_at(s, x, y);
  if (a && a->kind == C_AREA && area_can_scroll(a)) {
    wheel_area(a, notches);
    return true;
  }
  if (a && a->kind != C_AREA) {
    if (a->kind == C_TABLE) {
      wheel_table(a, notches);
    } else {
      a->first = std::max(0, a->first - notches);
      draw_list(a);
    }
    return true;
  }
  intptr_t tree = 0;
  return tree_at(s, x, y, &tree) && wheel_tree(tree, notches);
}
}  // namespace

int Edit_Prop_Sheet(void) {
  Sheet* s = top_sheet();
  if (!s) return -1;
  if (!input_possible()) no_input("Edit_Prop_Sheet");
  if (!s->activated) Activate_Prop_Sheet();
  for (;;) {
    s = top_sheet();
    // Notches a wait of the program took from the queue without using them
    // (the view areas' hover pass ends on the wheel) scroll what lies under
    // the pointer now.
    if (M_SCROLL != 0) {
      int notches = M_SCROLL;
      M_SCROLL = 0;
      wheel_at(s, M_XPOS, M_YPOS, notches);
    }
    if (s->forced) {
      Control* f = s->forced;
      s->forced = nullptr;
      int code = 0;
      if (f->state == 1 && edit_field(f, &code)) return code;
      continue;
    }
    int got = wait_input(WANT_EVENT | WANT_KEY | WANT_CLOSE);
    s = top_sheet();
    if (got == WANT_CLOSE) {
      close_pending = false;
      if (run_close_function()) continue;
      if (s->has_break) return s->break_code;
      continue;
    }
    if (got == WANT_KEY) {
      int code = 0;
      if (handle_key(s, keys.front(), &code)) return code;
      continue;
    }
    if (got != WANT_EVENT || events.empty()) return -1;
    if (events.front().type == EV_KEY) {
      take_leading_keys();
      continue;
    }
    Event e = events.front();
    if (e.escaped) {
      events.pop_front();
      apply_pointer(e);
      continue;
    }
    apply_pointer(events.front());
    int code = 0;
    switch (e.type) {
      case EV_MOVE: {
        update_hover(s, e.x, e.y);
        if (Control* esc = escape_at(s, e.x, e.y, true)) {
          events.front().escaped = true;
          return esc->code;
        }
        events.pop_front();
        break;
      }
      case EV_PRESS: {
        hide_tooltip();
        s->hover = nullptr;
        if (s->title_bar && s->has_break && contains(close_box_rect(s), e.x, e.y)) {
          events.pop_front();
          if (track_close_box(s)) return s->break_code;
          break;
        }
        if (s->title_bar && contains(title_rect(s), e.x, e.y)) {
          events.pop_front();
          if (drag_sheet(s, e.x, e.y) && s->has_move) return s->move_code;
          break;
        }
        if (Control* c = control_at(s, e.x, e.y)) {
          events.pop_front();
          if (press_control(c, e.x, e.y, &code)) return code;
          break;
        }
        intptr_t tree = 0;
        if (tree_at(s, e.x, e.y, &tree)) {
          events.pop_front();
          if (press_tree(tree, e.x, e.y, &code)) return code;
          break;
        }
        if (Control* esc = escape_at(s, e.x, e.y, false)) {
          events.front().escaped = true;
          return esc->code;
        }
        events.pop_front();
        break;
      }
      case EV_RPRESS: {
        if (Control* esc = escape_at(s, e.x, e.y, false)) {
          events.front().escaped = true;
          return esc->code;
        }
        events.pop_front();
        if (Menue* menu = s->menu ? s->menu : PROP_SHEET_MENUE) {
          int r = Menue_Manager(menu);
          if (r > 0) return r;
        }
        break;
      }
      case EV_WHEEL: {
        if (wheel_at(s, e.x, e.y, e.wheel)) {
          events.pop_front();
          M_SCROLL = 0;
          break;
        }
        if (Control* esc = escape_at(s, e.x, e.y, false)) {
          events.front().escaped = true;
          return esc->code;
        }
        events.pop_front();
        M_SCROLL = 0;
        break;
      }
      default:
        events.pop_front();
        break;
    }
  }
}

int Quick_Check_Prop_Sheet(void) {
  Sheet* s = top_sheet();
  if (!s || !input_possible()) return -1;
  poll_input();
  take_leading_keys();
  if (!keys.empty()) return -1;
  if (events.empty()) {
    if (backend && !scripted) {
      if (backend->pump(10) == 0) {
        service();
        return -1;
      }
    } else {
      int got = wait_input(WANT_EVENT | WANT_KEY | WANT_CLOSE);
      if (got != WANT_EVENT) {
        if (got == WANT_CLOSE) {
          close_pending = false;
          run_close_function();
        }
        return -1;
      }
    }
  }
  take_leading_keys();
  if (events.empty()) return -1;
  Event e = events.front();
  events.pop_front();
  apply_pointer(e);
  if (e.type != EV_PRESS) return -1;
  Control* c = control_at(s, e.x, e.y);
  if (!c || (c->kind != C_BUTTON && c->kind != C_HELP)) return -1;
  int code = -1;
  if (press_control(c, e.x, e.y, &code)) return code;
  return -1;
}
