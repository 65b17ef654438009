// Scrollable areas of property sheets and their sliders: the library keeps
// the content size and the scroll position, the caller's draw function
// paints the view.
#include <algorithm>

#include "platform/win/win_internal.h"

namespace kw {
namespace {

int view_w(const Control* a) { return a->r.x2 - a->r.x1; }
int view_h(const Control* a) { return a->r.y2 - a->r.y1; }
int range_x(const Control* a) { return std::max(0, a->content_w - view_w(a)); }
int range_y(const Control* a) { return std::max(0, a->content_h - view_h(a)); }

void place_sliders(Control* a) {
  if (a->vslider) a->vslider->r = {a->r.x2 + 1, a->r.y1, a->r.x2 + 17, a->r.y2};
  if (a->hslider) a->hslider->r = {a->r.x1, a->r.y2 + 1, a->r.x2, a->r.y2 + 17};
}

struct Parts {
  Rect back, forward, track, thumb;
};

Parts slider_parts(const Control* s) {
  const Control* a = s->area;
  Rect r = s->r;
  Parts p;
  if (s->vertical) {
    p.back = {r.x1, r.y1, r.x2, r.y1 + 16};
    p.forward = {r.x1, r.y2 - 16, r.x2, r.y2};
    p.track = {r.x1, r.y1 + 17, r.x2, r.y2 - 17};
    int len = p.track.y2 - p.track.y1 + 1;
    int total = std::max(1, a->content_h);
    int thumb = std::clamp(len * std::max(1, view_h(a)) / total, 8, std::max(8, len));
    int pos = range_y(a) ? (len - thumb) * a->sy / range_y(a) : 0;
    p.thumb = {r.x1 + 1, p.track.y1 + pos, r.x2 - 1, p.track.y1 + pos + thumb - 1};
  } else {
    p.back = {r.x1, r.y1, r.x1 + 16, r.y2};
    p.forward = {r.x2 - 16, r.y1, r.x2, r.y2};
    p.track = {r.x1 + 17, r.y1, r.x2 - 17, r.y2};
    int len = p.track.x2 - p.track.x1 + 1;
    int total = std::max(1, a->content_w);
    int thumb = std::clamp(len * std::max(1, view_w(a)) / total, 8, std::max(8, len));
    int pos = range_x(a) ? (len - thumb) * a->sx / range_x(a) : 0;
    p.thumb = {p.track.x1 + pos, r.y1 + 1, p.track.x1 + pos + thumb - 1, r.y2 - 1};
  }
  return p;
}

void arrow(Rect r, int direction, uint32_t c) {
  int cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
  for (int i = 0; i < 4; ++i) {
    switch (direction) {
      case 0: hline(cx - i, cx + i, cy - 2 + i, c); break;  // up
      case 1: hline(cx - i, cx + i, cy + 2 - i, c); break;  // down
      case 2: vline(cx - 2 + i, cy - i, cy + i, c); break;  // left
      case 3: vline(cx + 2 - i, cy - i, cy + i, c); break;  // right
    }
  }
}

Event next_event_or_tick() {
  for (;;) {
    int got = wait_input(WANT_EVENT | WANT_TICK);
    Event e;
    if (got == WANT_TICK || got == 0 || events.empty()) {
      e.type = EV_TICK;
      e.x = M_XPOS;
      e.y = M_YPOS;
      if (got == 0) {
        M_LEFT = 0;
        e.type = EV_RELEASE;
      }
      return e;
    }
    e = events.front();
    events.pop_front();
    if (e.type == EV_KEY) {
      keys.push_back({e.key, false});
      continue;
    }
    apply_pointer(e);
    return e;
  }
}
}  // namespace

void draw_area(Control* a) {
  if (a->state != 1 || !a->sheet || !a->sheet->activated || a->sheet != top_sheet()) return;
  if (a->draw) {
    int fg = scr.fg, bg = scr.bg;
    Rect saved = scr.view;
    pxView(a->r.x1, a->r.y1, a->r.x2, a->r.y2);
    a->draw(0, a->sx, a->sy, a->r.x1, a->r.y1, a->r.x2, a->r.y2, a->data);
    scr.view = saved;
    scr.fg = fg;
    scr.bg = bg;
  }
  if (a->vslider) draw_slider(a->vslider);
  if (a->hslider) draw_slider(a->hslider);
}

void draw_slider(Control* s) {
  if (s->state == 0 || !s->area) return;
  Rect saved = scr.view;
  scr.view = screen_rect();
  Parts p = slider_parts(s);
  bool active = s->state == 1;
  fill(s->r, rgb(style.field_bg));
  for (int y = p.track.y1; y <= p.track.y2; ++y)
    for (int x = p.track.x1; x <= p.track.x2; ++x)
      if ((x + y) % 2 == 0) set_pixel(x, y, rgb(style.sheet_bg));
  frame_rect(s->r, rgb(style.dark));
  uint32_t ink = active ? rgb(style.text) : rgb(style.shadow);
  for (int i = 0; i < 2; ++i) {
    Rect b = i ? p.forward : p.back;
    fill({b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1}, rgb(style.button));
    bevel(b, rgb(style.light), rgb(style.dark), 1);
    arrow(b, s->vertical ? i : 2 + i, ink);
  }
  if (active) {
    fill(p.thumb, rgb(style.button));
    bevel(p.thumb, rgb(style.light), rgb(style.dark), 1);
  }
  scr.view = saved;
  changed();
}

bool area_can_scroll(const Control* a) {
  bool v = a->vslider && a->vslider->state == 1 && range_y(a) > 0;
  bool h = a->hslider && a->hslider->state == 1 && range_x(a) > 0;
  return v || h;
}

void set_area_scroll(Control* a, int x, int y, bool redraw) {
  x = std::clamp(x, 0, range_x(a));
  y = std::clamp(y, 0, range_y(a));
  if (x == a->sx && y == a->sy) return;
  a->sx = x;
  a->sy = y;
  if (redraw) draw_area(a);
}

bool wheel_area(Control* a, int notches) {
  int step = 3 * std::max(1, a->step_y);
  if (a->vslider && range_y(a) > 0)
    set_area_scroll(a, a->sx, a->sy - notches * step, true);
  else
    set_area_scroll(a, a->sx - notches * 3 * std::max(1, a->step_x), a->sy, true);
  show(false);
  return true;
}

bool press_slider(Control* s, int x, int y) {
  Control* a = s->area;
  if (!a || s->state != 1) {
    while (M_LEFT) next_event_or_tick();
    return false;
  }
  Parts p = slider_parts(s);
  int step = s->vertical ? std::max(1, a->step_y) : std::max(1, a->step_x);
  int page = s->vertical ? std::max(1, view_h(a) - step) : std::max(1, view_w(a) - step);
  auto scroll_by = [&](int d) {
    if (s->vertical)
      set_area_scroll(a, a->sx, a->sy + d, true);
    else
      set_area_scroll(a, a->sx + d, a->sy, true);
    show(false);
  };
  if (contains(p.thumb, x, y)) {
    int grab = s->vertical ? y - p.thumb.y1 : x - p.thumb.x1;
    int len = s->vertical ? p.track.y2 - p.track.y1 + 1 - (p.thumb.y2 - p.thumb.y1 + 1)
                          : p.track.x2 - p.track.x1 + 1 - (p.thumb.x2 - p.thumb.x1 + 1);
    while (M_LEFT) {
      Event e = next_event_or_tick();
      if (e.type != EV_MOVE || len <= 0) continue;
      int at = s->vertical ? e.y - p.track.y1 - grab : e.x - p.track.x1 - grab;
      int range = s->vertical ? range_y(a) : range_x(a);
      int target = range * std::clamp(at, 0, len) / len;
      if (s->vertical)
        set_area_scroll(a, a->sx, target, true);
      else
        set_area_scroll(a, target, a->sy, true);
      show(false);
    }
    return false;
  }
  int direction;
  if (contains(p.back, x, y))
    direction = -step;
  else if (contains(p.forward, x, y))
    direction = step;
  else
    direction = (s->vertical ? y < p.thumb.y1 : x < p.thumb.x1) ? -page : page;
  scroll_by(direction);
  // Held down, the slider repeats with the timer.
  while (M_LEFT) {
    Event e = next_event_or_tick();
    if (e.type == EV_TICK && M_LEFT) scroll_by(direction);
  }
  return false;
}

}  // namespace kw

using namespace kw;

intptr_t Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int state, int frame,
                                   int step_x, int step_y, Scroll_Area_Draw_Fct draw,
                                   intptr_t data, int) {
  Control* a = new_control(C_AREA, make_rect(x1, y1, x2, y2), state ? 1 : 0, 0);
  if (!a) return 0;
  a->frame = frame;
  a->step_x = std::max(1, step_x);
  a->step_y = std::max(1, step_y);
  a->draw = draw;
  a->data = data;
  return reinterpret_cast<intptr_t>(a);
}

namespace {
intptr_t add_slider(intptr_t area, bool vertical) {
  Control* a = control_of(area);
  if (!a || a->kind != C_AREA) return 0;
  Control*& slot = vertical ? a->vslider : a->hslider;
  if (slot) return reinterpret_cast<intptr_t>(slot);
  Control* s = new_control(C_SLIDER, a->r, 1, 0);
  if (!s) return 0;
  s->area = a;
  s->vertical = vertical;
  slot = s;
  place_sliders(a);
  return reinterpret_cast<intptr_t>(s);
}
}  // namespace

intptr_t Add_VSlider_to_Scrollable_Area(intptr_t area, int, int, int, int) { return add_slider(area, true); }
intptr_t Add_HSlider_to_Scrollable_Area(intptr_t area, int, int, int, int) { return add_slider(area, false); }
void Set_VSlider_Speed(intptr_t, double, double) {}
void Set_HSlider_Speed(intptr_t, double, double) {}

void Resize_Origin_of_Scrollable_Area_PS(intptr_t area, int width, int height) {
  Control* a = control_of(area);
  if (!a || a->kind != C_AREA) return;
  a->content_w = std::max(0, width);
  a->content_h = std::max(0, height);
  a->sx = std::clamp(a->sx, 0, range_x(a));
  a->sy = std::clamp(a->sy, 0, range_y(a));
}

void Set_Scrollable_Area_PS(intptr_t area, int scroll_x, int scroll_y) {
  Control* a = control_of(area);
  if (a && a->kind == C_AREA) set_area_scroll(a, scroll_x, scroll_y, true);
}

void Inquire_Scrollable_Area_PS(intptr_t area, int* scroll_x, int* scroll_y) {
  Control* a = control_of(area);
  if (scroll_x) *scroll_x = a && a->kind == C_AREA ? a->sx : 0;
  if (scroll_y) *scroll_y = a && a->kind == C_AREA ? a->sy : 0;
}

void Set_Scrollable_Area_PS_Frameflag(intptr_t area, int flag) {
  if (Control* a = control_of(area)) a->frame = flag;
}

void Reshape_Scrollable_Area_PS(intptr_t area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Control* a = control_of(area);
  if (!a || a->kind != C_AREA) return;
  a->r = make_rect(x1, y1, x2, y2);
  place_sliders(a);
  a->sx = std::clamp(a->sx, 0, range_x(a));
  a->sy = std::clamp(a->sy, 0, range_y(a));
}
