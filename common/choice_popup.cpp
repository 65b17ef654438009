// Pop-up lists of choice lists (text rows of 13 pixels) and picture
// choices (one picture of the strip per row).
#include "common/choice_popup.h"

#include <algorithm>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

namespace {

const unsigned char up_bits[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82,
                                 0x08, 0x87, 0x08, 0x8F, 0x88, 0x9F, 0xC8, 0xBF, 0xE8,
                                 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char dot_bits[] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0,
                                  0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0,
                                  0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00};

constexpr int POPUP_CLASSES = KAV_MSG_LEFT_DOWN | KAV_MSG_MOVE | KAV_MSG_WHEEL | KAV_MSG_KEY;

struct Popup_Colours {
  int black = -1, background = -1, highlight = -1, track = -1, white = -1, red = -1;
};
Popup_Colours colours;

void take_colours() {
  Keep_View_Area_Colour(&colours.black, 0, 0, 0, Nearest_Color_Index);
  Keep_View_Area_Colour(&colours.background, 235, 255, 255, Nearest_RGB_Color);
  Keep_View_Area_Colour(&colours.highlight, 0, 80, 150, Nearest_Color_Index);
  Keep_View_Area_Colour(&colours.track, 201, 237, 237, Nearest_RGB_Color);
  Keep_View_Area_Colour(&colours.white, 255, 255, 255, Nearest_Color_Index);
  Keep_View_Area_Colour(&colours.red, 255, 0, 0, Nearest_Color_Index);
}

int round_up_even(int v) { return v + (v & 1); }

void dashed_rectangle(int x1, int y1, int x2, int y2) {
  pxSULn(0xAAAAAAAAu);
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  pxSLn(0);
}

void outline(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

void wait_for_release() {
  while (M_LEFT) Get_Mouse_Event();
}

// ---- scroll bar state

void update_thumb(Choice_Popup_State& s) {
  if (!s.scroll_bar) return;
  s.thumb_position = static_cast<int>(s.ratio * s.first + 0.5);
}

void setup_scroll_bar(Choice_Popup_State& s, int selected) {
  s.first = 0;
  if (!s.scroll_bar) return;
  int track = (s.bottom - s.top) - 32;
  s.thumb = std::max(6, s.rows * track / s.count);
  s.ratio = s.count > s.rows ? static_cast<double>(track - s.thumb) / (s.count - s.rows) : 0.0;
  s.first = std::min(std::max(selected - s.rows / 2, 0), s.count - s.rows);
  update_thumb(s);
}

// f moves by delta rows (kept in range), c with it.
void shift_rows(Choice_Popup_State& s, int delta) {
  int f = std::clamp(s.first + delta, 0, std::max(0, s.count - s.rows));
  s.current = std::clamp(s.current + (f - s.first), 0, s.count - 1);
  s.first = f;
  update_thumb(s);
}

void step_current(Choice_Popup_State& s, int delta) {
  s.current = std::clamp(s.current + delta, 0, s.count - 1);
  if (s.current < s.first) s.first = s.current;
  if (s.current >= s.first + s.rows) s.first = s.current - s.rows + 1;
  s.highlighted = 1;
  update_thumb(s);
}

void draw_scroll_bar(const Choice_Popup_State& s) {
  int R = s.right;
  pxFgc(colours.background);
  pxRect(R - 15, s.top + 1, R - 1, s.bottom - 1);
  pxFgc(colours.black);
  pxMask(R - 15, s.top + 3, R - 3, s.top + 15, up_bits, 2);
  pxMask(R - 15, s.bottom - 15, R - 3, s.bottom - 3, VIEW_ARROW_MASK.bits, VIEW_ARROW_MASK.bytes_per_row);
  pxFgc(colours.track);
  pxRect(R - 13, s.top + 16, R - 5, s.bottom - 16);
  int y1 = s.top + 16 + s.thumb_position, y2 = y1 + s.thumb;
  pxFgc(colours.background);
  pxRect(R - 15, y1, R - 3, y2);
  pxFgc(colours.black);
  outline(R - 15, y1, R - 3, y2);
}

void draw(const Choice_Popup_State& s) {
  if (s.item->kind == VIEW_ITEM_PICTURE_CHOICE)
    Draw_Picture_Choice_Popup(&s);
  else
    Draw_Choice_Popup(&s);
}

// A press on the scroll bar; true when it ends the list (the far right edge).
bool press_scroll_bar(Choice_Popup_State& s, int mx, int my) {
  if (mx >= s.right - 3) return true;
  auto repeat = [&](int delta) {
    do {
      shift_rows(s, delta);
      draw(s);
      KAVSleep(100);
      Get_Mouse_Event();
    } while (M_LEFT);
  };
  int thumb_top = s.top + 16 + s.thumb_position, thumb_bottom = thumb_top + s.thumb;
  if (my <= s.top + 14) {
    repeat(-1);
  } else if (my >= s.bottom - 14 && my < s.bottom - 3) {
    repeat(1);
  } else if (my >= s.bottom - 3) {
    wait_for_release();
  } else if (my < thumb_top) {
    shift_rows(s, -s.first);
    draw(s);
    wait_for_release();
  } else if (my > thumb_bottom) {
    shift_rows(s, s.count - s.rows - s.first);
    draw(s);
    wait_for_release();
  } else {
    int grab = my, position = s.thumb_position, last = my;
    while (M_LEFT) {
      Get_Mouse_Event();
      if (M_YPOS == last || s.ratio <= 0) continue;
      last = M_YPOS;
      int f = static_cast<int>((M_YPOS + position - grab - 0.5) / s.ratio);
      shift_rows(s, std::clamp(f, 0, s.count - s.rows) - s.first);
      draw(s);
    }
  }
  return false;
}

// The list's loop; gives 1 for Enter.
int run(Choice_Popup_State& s) {
  int* selected = s.item->value;
  for (;;) {
    KAV_Message m{};
    int kind = GetKAVMessage(POPUP_CLASSES, &m);
    if (kind == KAV_MSG_KEY) {
      int key = getkey();
      if (key == KAV_KEY_UP) {
        step_current(s, -1);
      } else if (key == KAV_KEY_DOWN) {
        step_current(s, 1);
      } else if (key == KAV_KEY_ENTER) {
        if (selected) *selected = s.current;
        return 1;
      } else {
        return 0;
      }
      draw(s);
      continue;
    }
    int mx = M_XPOS, my = M_YPOS;
    bool in = mx >= s.left && mx <= s.right && my >= s.top && my <= s.bottom;
    if (kind == KAV_MSG_WHEEL || M_SCROLL != 0) {
      if (in && s.scroll_bar && M_SCROLL != 0) shift_rows(s, M_SCROLL < 0 ? 1 : -1);
      M_SCROLL = 0;
    } else if (M_LEFT) {
      if (in && s.scroll_bar && mx >= s.right - 14) {
        if (!press_scroll_bar(s, mx, my)) {
          draw(s);
          continue;
        }
      }
      wait_for_release();
      if (in && selected) *selected = s.current;
      return 0;
    } else if (in) {
      if (!(s.scroll_bar && mx >= s.right - 14)) {
        s.current = std::clamp(s.first + (my - s.top - 2) / s.pitch, 0, s.count - 1);
        s.highlighted = 1;
      }
    } else {
      s.highlighted = 0;
    }
    draw(s);
  }
}

// Saves what the list covers, confines the mouse, runs the loop, restores.
int open_and_run(Choice_Popup_State& s, int mouse_x) {
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  int colour = pxQFgc();
  pxView(s.left, s.top, s.right, s.bottom);
  Save_Screen_Rectangle(s.left, s.top, s.right, s.bottom);
  Save_Mouse_Position();
  Pop_Mouse_Move_Restriction(s.left, s.top, s.right, s.bottom);
  msStCu(mouse_x, s.top + s.pitch * (s.current - s.first) + s.pitch / 2);
  draw(s);
  int result = run(s);
  Push_Mouse_Move_Restriction();
  Restore_Mouse_Position();
  Restore_Screen_Rectangle(s.left, s.top, s.right, s.bottom);
  pxFgc(colour);
  pxView(vx1, vy1, vx2, vy2);
  return result;
}

// The red dot over the field's arrow: the list belongs to this field.
void open_mark(int x1, int y1, int x2, int y2) {
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(colours.red);
  // The dot is 11 rows high; a taller rectangle would read past its rows.
  pxMask(x1, y1, x2, std::min(y2, y1 + 10), dot_bits, 2);
  pxView(vx1, vy1, vx2, vy2);
}

int selected_of(const View_Area_Item* item, int count) {
  int selected = item->value ? *item->value : 0;
  return std::clamp(selected, 0, count - 1);
}

}  // namespace

void Draw_Choice_Popup(const Choice_Popup_State* state) {
  const Choice_Popup_State& s = *state;
  const auto* entries = static_cast<const Choice_List_Entry*>(s.item->target);
  int previous = pxBuff(-1);
  pxFgc(colours.background);
  pxRect(s.left, s.top, s.right, s.bottom);
  pxFgc(colours.black);
  dashed_rectangle(s.left, s.top, s.right, s.bottom);
  Pop_RFont(s.item->font);
  for (int i = 0; i < s.rows && entries; ++i) {
    int entry = s.first + i;
    if (entry >= s.count) break;
    int base = s.top + 13 + 13 * i;
    const char* text = entries[entry].text ? entries[entry].text : "";
    if (s.highlighted && entry == s.current) {
      pxFgc(colours.highlight);
      pxRect(s.left + 2, base - 11, s.right - 2, base + 3);
      pxFgc(colours.background);
    } else {
      pxFgc(entries[entry].colour);
    }
    pxText(s.x, base, text);
    if (s.item->x2 == 1) pxText(s.x + 1, base, text);
  }
  Push_RFont();
  if (s.scroll_bar) draw_scroll_bar(s);
  pxBuff(previous);
}

void Draw_Picture_Choice_Popup(const Choice_Popup_State* state) {
  const Choice_Popup_State& s = *state;
  const View_Area_Item* it = s.item;
  int w = it->x2, h = it->y2;
  int previous = pxBuff(-1);
  pxFgc(colours.background);
  pxRect(s.left, s.top, s.right, s.bottom);
  pxFgc(colours.black);
  dashed_rectangle(s.left, s.top, s.right, s.bottom);
  for (int i = 0; i < s.rows; ++i) {
    int row = s.first + i;
    if (row >= s.count) break;
    int y0 = s.top + s.pitch * i;
    if (s.highlighted && row == s.current) {
      pxFgc(colours.white);
      pxRect(s.x + 3, y0 + 3, s.x + 2 + w, y0 + h + 2);
      pxFgc(colours.highlight);
      outline(s.x + 2, y0 + 2, s.x + 3 + w, y0 + h + 3);
      outline(s.x + 1, y0 + 1, s.x + 4 + w, y0 + h + 4);
    }
    pxDrawPartialTransparentDIB(it->text, 0, row * h, w, row * h + h, s.x + 3, y0 + 3, s.x + 2 + w,
                                y0 + h + 2, 201, -1, 255, 255, 255);
  }
  if (s.scroll_bar) draw_scroll_bar(s);
  pxBuff(previous);
}

int Place_Choice_Popup(int x, int y, const View_Area_Item* item, Choice_Popup_State* state) {
  if (!item || !state || item->extra <= 0) return 1;
  Choice_Popup_State& s = *state;
  s = Choice_Popup_State{};
  s.item = item;
  s.x = x;
  s.y = y;
  s.pitch = 13;
  s.count = item->extra;
  s.current = selected_of(item, s.count);
  s.highlighted = 1;
  int width = round_up_even(item->aux) + 32;
  s.left = x - 7;
  s.right = s.left + width;
  int height = 13 * s.count + 6;
  int below = NPIXEL_Y - y;
  s.rows = s.count;
  if (height < below - 30) {
    s.top = y + 5;
  } else if (height < y - 30) {
    s.top = y - height - 13;
  } else {
    s.scroll_bar = 1;
    s.rows = std::clamp(((y > below ? y : below) - 48) / 13, 1, s.count);
    height = 13 * s.rows + 6;
    s.top = y > below ? y - height - 13 : y + 5;
  }
  s.bottom = s.top + height;
  if (s.rows >= s.count) s.scroll_bar = 0;
  setup_scroll_bar(s, s.current);
  return 0;
}

int Run_Choice_Popup(int x, int y, const View_Area_Item* item) {
  Choice_Popup_State s{};
  if (Place_Choice_Popup(x, y, item, &s) != 0) return 0;
  take_colours();
  open_mark(s.right - 14, y - 9, s.right - 4, y + 1);
  return open_and_run(s, (s.left + s.right) / 2);
}

int Place_Picture_Choice_Popup(int area_top, int area_bottom, int x, int y,
                               const View_Area_Item* item, Choice_Popup_State* state) {
  if (!item || !state || item->extra <= 0 || item->y2 <= 0) return 1;
  Choice_Popup_State& s = *state;
  s = Choice_Popup_State{};
  s.item = item;
  s.x = x;
  s.y = y;
  int h = item->y2;
  s.pitch = h + 4;
  s.count = item->extra;
  s.current = selected_of(item, s.count);
  s.highlighted = 1;
  int width = round_up_even(item->x2) + 20;
  int field = h + 5;
  if (field % 2 == 0) ++field;
  int p = s.pitch, n = s.count;
  int height = p * n + 6;
  int below = area_bottom - y - field;
  s.rows = n;
  if (height < below - 7) {
    s.top = y + field;
  } else if (height < y - area_top - 15) {
    s.top = y - height;
  } else if (below < y - area_top - 8) {
    s.rows = (y - area_top - 33) / p;
    s.top = y - p * s.rows - 6;
  } else {
    s.rows = (below - 25) / p;
    s.top = y + field;
  }
  if (3 * s.rows < n) {
    // Too few fit in the area: the list may reach beyond it, down the screen.
    int screen_rows = (NPIXEL_Y - y - p - 10) / p;
    if (screen_rows > s.rows) {
      s.rows = std::min(screen_rows, n / 2);
      s.top = y + field;
    }
  }
  s.rows = std::clamp(s.rows, 1, n);
  if (s.rows < n) {
    s.scroll_bar = 1;
    height = p * s.rows + 6;
    if (s.top < y) s.top = y - height;
  }
  s.left = x;
  s.right = x + width;
  s.bottom = s.top + height;
  setup_scroll_bar(s, s.current);
  return 0;
}

int Run_Picture_Choice_Popup(int area_top, int area_bottom, int x, int y,
                             const View_Area_Item* item) {
  Choice_Popup_State s{};
  if (Place_Picture_Choice_Popup(area_top, area_bottom, x, y, item, &s) != 0) return 0;
  take_colours();
  open_mark(s.right - 14, y + 4, s.right - 4, y + 15);
  return open_and_run(s, (s.left + s.right) / 2);
}
