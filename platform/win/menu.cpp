// Pop-up menus at the pointer and the table of special characters.
#include <algorithm>
#include <cstring>

#include "platform/win/win_internal.h"

Menue* PROP_SHEET_MENUE = nullptr;

namespace kw {
namespace {

const int row = 16;

struct Placed {
  Rect box;
  std::vector<int> index;  // shown entries
  int title_h;
};

Placed place(const Menue* m, int x, int y) {
  Placed p;
  int widest = m->title ? text_width(m->title, static_cast<int>(std::strlen(m->title))) : 0;
  for (int i = 0; i < m->count; ++i) {
    const Menue_Entry& e = m->entries[i];
    if (e.state == 0) continue;
    p.index.push_back(i);
    const char* t = e.text ? e.text : "";
    widest = std::max(widest, text_width(t, static_cast<int>(std::strlen(t))) + (e.submenu ? 16 : 0));
  }
  p.title_h = m->title ? row + 2 : 0;
  int w = widest + 24, h = p.title_h + row * static_cast<int>(p.index.size()) + 4;
  x = std::clamp(x, 0, std::max(0, scr.width - w - 1));
  y = std::clamp(y, 0, std::max(0, scr.height - h - 1));
  p.box = {x, y, x + w, y + h};
  return p;
}

void draw_menu(const Menue* m, const Placed& p, int hot) {
  Rect b = p.box;
  fill(b, rgb(style.menu_bg));
  frame_rect(b, rgb(style.menu_line));
  bevel({b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1}, rgb(style.menu_sun), rgb(style.menu_shadow), 1);
  if (m->title) {
    fill({b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y1 + p.title_h}, rgb(style.menu_shadow));
    text(b.x1 + 8, b.y1 + 14, m->title, -1, rgb(style.menu_text), 0x11000);
  }
  for (std::size_t i = 0; i < p.index.size(); ++i) {
    const Menue_Entry& e = m->entries[p.index[i]];
    int top = b.y1 + 2 + p.title_h + row * static_cast<int>(i);
    bool on = static_cast<int>(i) == hot && e.state == 1;
    if (on) fill({b.x1 + 3, top, b.x2 - 3, top + row - 1}, rgb(style.menu_line));
    uint32_t ink = e.state == 1 ? (on ? rgb(style.menu_sun) : rgb(style.text)) : rgb(style.menu_shadow);
    text(b.x1 + 10, top + 12, e.text ? e.text : "", -1, ink, 0x1000);
    if (e.submenu)
      for (int k = 0; k < 4; ++k) vline(b.x2 - 10 + k, top + 4 + k, top + 11 - k, ink);
  }
  show(false);
}

int hot_row(const Placed& p, int x, int y) {
  if (!contains(p.box, x, y)) return -1;
  int r = (y - p.box.y1 - 2 - p.title_h) / row;
  if (y < p.box.y1 + 2 + p.title_h || r < 0 || r >= static_cast<int>(p.index.size())) return -1;
  return r;
}

int run_menu(Menue* m, int x, int y) {
  if (!m || m->count <= 0 || !m->entries) return -1;
  Placed p = place(m, x, y);
  if (p.index.empty()) return -1;
  Rect saved_view = scr.view;
  scr.view = screen_rect();
  Snapshot under = take(p.box);
  int hot = hot_row(p, M_XPOS, M_YPOS);
  draw_menu(m, p, hot);
  int result = -1;
  for (;;) {
    int k = 0;
    Event e;
    int got = popup_input(&k, &e);
    if (got == 0) break;
    if (got == WANT_KEY) {
      int n = static_cast<int>(p.index.size());
      if (k == KAV_KEY_DOWN) hot = (hot + 1) % n;
      else if (k == KAV_KEY_UP) hot = hot <= 0 ? n - 1 : hot - 1;
      else if (k == KAV_KEY_F1 && m->help_key) Helpview(m->help_key);
      else if (k == 13 && hot >= 0) {
        const Menue_Entry& e = m->entries[p.index[static_cast<std::size_t>(hot)]];
        if (e.state == 1) {
          int top = p.box.y1 + 2 + p.title_h + row * hot;
          result = e.submenu ? run_menu(e.submenu, p.box.x2 - 4, top)
                             : (e.action ? e.action() : e.result);
          break;
        }
      } else if (k == 27 || k == 13) {
        break;
      }
      draw_menu(m, p, hot);
      continue;
    }
    if (e.type == EV_MOVE) {
      int h = hot_row(p, e.x, e.y);
      if (h != hot && h >= 0) {
        hot = h;
        draw_menu(m, p, hot);
      }
    } else if (e.type == EV_PRESS || e.type == EV_RPRESS) {
      while (M_LEFT || M_RIGHT) {
        Event n = e;
        if (!wait_input(WANT_EVENT) || events.empty()) break;
        n = events.front();
        events.pop_front();
        if (n.type == EV_KEY) keys.push_back({n.key, false});
        else apply_pointer(n);
      }
      int h = hot_row(p, e.x, e.y);
      if (h < 0) break;
      const Menue_Entry& entry = m->entries[p.index[static_cast<std::size_t>(h)]];
      if (entry.state != 1) continue;
      if (entry.submenu) {
        int top = p.box.y1 + 2 + p.title_h + row * h;
        result = run_menu(entry.submenu, p.box.x2 - 4, top);
      } else {
        put_back(under);
        scr.view = saved_view;
        return entry.action ? entry.action() : entry.result;
      }
      break;
    }
  }
  put_back(under);
  scr.view = saved_view;
  return result;
}
}  // namespace
}  // namespace kw

using namespace kw;

int Menue_Manager(Menue* menu) {
  if (!input_possible()) return -1;
  return run_menu(menu, M_XPOS, M_YPOS);
}

int Get_UserSelected_SpecialCharacter(void) {
  if (!input_possible()) return -1;
  const int cw = 22, ch = 20, cols = 16, rows = 8;
  int w = cols * cw + 20, h = rows * ch + 50;
  int x1 = std::clamp(M_XPOS, 0, std::max(0, scr.width - w - 1));
  int y1 = std::clamp(M_YPOS, 0, std::max(0, scr.height - h - 1));
  Rect box{x1, y1, x1 + w, y1 + h};
  Rect saved_view = scr.view;
  scr.view = screen_rect();
  Snapshot under = take(box);
  auto cell = [&](int i) {
    int cx = x1 + 10 + (i % cols) * cw, cy = y1 + 36 + (i / cols) * ch;
    return Rect{cx, cy, cx + cw - 2, cy + ch - 2};
  };
  auto draw = [&](int hot) {
    Draw_Prop_Sheet_Box(box.x1, box.y1, box.x2, box.y2);
    text(x1 + 10, y1 + 22, "Sonderzeichen", -1, rgb(style.text), 0x11000);
    for (int i = 0; i < cols * rows; ++i) {
      Rect r = cell(i);
      fill(r, i == hot ? 0x000080 : 0xFFFFFF);
      frame_rect(r, rgb(style.shadow));
      char c = static_cast<char>(128 + i);
      text(r.x1 + 7, r.y1 + 14, &c, 1, i == hot ? 0xFFFFFF : 0x000000, 0x1000);
    }
    show(false);
  };
  auto hit = [&](int x, int y) {
    for (int i = 0; i < cols * rows; ++i)
      if (contains(cell(i), x, y)) return i;
    return -1;
  };
  int hot = hit(M_XPOS, M_YPOS);
  draw(hot);
  int result = -1;
  for (;;) {
    int k = 0;
    Event e;
    int got = popup_input(&k, &e);
    if (got == 0) break;
    if (got == WANT_KEY) {
      if (k == 13 && hot >= 0) result = 128 + hot;
      if (k == 13 || k == 27) break;
      if (k == KAV_KEY_RIGHT) hot = std::min(cols * rows - 1, hot + 1);
      if (k == KAV_KEY_LEFT) hot = std::max(0, hot - 1);
      if (k == KAV_KEY_DOWN) hot = std::min(cols * rows - 1, hot + cols);
      if (k == KAV_KEY_UP) hot = std::max(0, hot - cols);
      draw(hot);
      continue;
    }
    if (e.type == EV_MOVE) {
      int h2 = hit(e.x, e.y);
      if (h2 != hot && h2 >= 0) draw(hot = h2);
    } else if (e.type == EV_PRESS) {
      while (M_LEFT) Get_Mouse_Event();
      int h2 = hit(e.x, e.y);
      if (h2 >= 0) result = 128 + h2;
      break;
    } else if (e.type == EV_RPRESS) {
      break;
    }
  }
  put_back(under);
  scr.view = saved_view;
  return result;
}
