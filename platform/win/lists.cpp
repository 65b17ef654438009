// String lists (list boxes and drop-down lists), tables of numbers and
// texts, and registers (tabs) of property sheets.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win/win_internal.h"

namespace kw {
namespace {

const int row_h = 13;
const int cell_h = 16;
const std::size_t max_entries = 10000;
const int max_rows = 100000;

void wait_release() {
  while (M_LEFT) next_pointer();
}

int list_selected(const Control* c) {
  int n = static_cast<int>(c->entries.size());
  int s = c->selection ? *c->selection : 0;
  return n ? std::clamp(s, 0, n - 1) : 0;
}

void arrow(int x1, int y1, int x2, int y2, bool up, uint32_t c) {
  int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  for (int i = 0; i < 4; ++i) hline(cx - i, cx + i, up ? cy - 2 + i : cy + 2 - i, c);
}

// The visible rows of an open list, its scroll bar right of them.
Rect list_rows(const Control* c) { return {c->r.x1, c->r.y1, c->r.x2 - 17, c->r.y2}; }

void draw_scrollbar(Rect bar, int first, int visible, int total, bool active) {
  fill(bar, rgb(style.field_bg));
  frame_rect(bar, rgb(style.dark));
  Rect up{bar.x1, bar.y1, bar.x2, bar.y1 + 15}, down{bar.x1, bar.y2 - 15, bar.x2, bar.y2};
  for (Rect r : {up, down}) {
    fill({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.button));
    bevel(r, rgb(style.light), rgb(style.dark), 1);
  }
  uint32_t ink = active ? rgb(style.text) : rgb(style.shadow);
  arrow(up.x1, up.y1, up.x2, up.y2, true, ink);
  arrow(down.x1, down.y1, down.x2, down.y2, false, ink);
  int track = bar.y2 - bar.y1 - 33;
  if (!active || total <= visible || track < 6) return;
  int thumb = std::max(6, track * visible / total);
  int pos = (track - thumb) * first / std::max(1, total - visible);
  Rect t{bar.x1 + 1, bar.y1 + 16 + pos, bar.x2 - 1, bar.y1 + 16 + pos + thumb};
  fill(t, rgb(style.button));
  bevel(t, rgb(style.light), rgb(style.dark), 1);
}

// A pop-up below (or above) a drop-down list; the chosen entry or -1.
int run_popup(Control* c) {
  int n = static_cast<int>(c->entries.size());
  if (n == 0) return -1;
  int visible = std::min(n, std::max(1, c->rows));
  int width = c->r.x2 - c->r.x1;
  int h = visible * row_h + 6;
  int top = c->r.y2 + 1;
  if (top + h >= scr.height) top = c->r.y1 - h - 1;
  Rect box{c->r.x1, std::max(0, top), c->r.x1 + width, std::max(0, top) + h};
  Rect bar{box.x2 - 16, box.y1 + 1, box.x2 - 1, box.y2 - 1};
  bool scrolling = n > visible;
  int first = std::clamp(list_selected(c) - visible / 2, 0, n - visible);
  int current = list_selected(c);
  Rect saved_view = scr.view;
  scr.view = screen_rect();
  Snapshot under = take(box);
  auto draw = [&]() {
    fill(box, 0xFFFFFF);
    frame_rect(box, 0x000000);
    for (int i = 0; i < visible; ++i) {
      int e = first + i;
      int base = box.y1 + 3 + row_h * (i + 1) - 3;
      if (e == current) fill({box.x1 + 2, base - 10, (scrolling ? bar.x1 : box.x2) - 2, base + 2}, 0x000080);
      text(box.x1 + 5, base, c->entries[static_cast<std::size_t>(e)].text.c_str(), c->width,
           e == current ? 0xFFFFFF : rgb(c->entries[static_cast<std::size_t>(e)].colour), 0x1000);
    }
    if (scrolling) draw_scrollbar(bar, first, visible, n, true);
    show(false);
  };
  draw();
  int chosen = -1;
  for (;;) {
    int k = 0;
    Event e;
    int got = popup_input(&k, &e);
    if (got == 0) break;
    if (got == WANT_KEY) {
      if (k == KAV_KEY_UP) current = std::max(0, current - 1);
      else if (k == KAV_KEY_DOWN) current = std::min(n - 1, current + 1);
      else if (k == 13) {
        chosen = current;
        break;
      } else
        break;
      if (current < first) first = current;
      if (current >= first + visible) first = current - visible + 1;
      draw();
      continue;
    }
    if (e.type == EV_WHEEL && scrolling) {
      first = std::clamp(first - e.wheel, 0, n - visible);
      M_SCROLL = 0;
      draw();
    } else if (e.type == EV_MOVE && contains(box, e.x, e.y) && !(scrolling && e.x >= bar.x1)) {
      current = std::clamp(first + (e.y - box.y1 - 3) / row_h, 0, n - 1);
      draw();
    } else if (e.type == EV_PRESS) {
      if (scrolling && contains(bar, e.x, e.y)) {
        first = std::clamp(first + (e.y < (bar.y1 + bar.y2) / 2 ? -1 : 1), 0, n - visible);
        wait_release();
        draw();
        continue;
      }
      wait_release();
      if (contains(box, e.x, e.y)) chosen = std::clamp(first + (e.y - box.y1 - 3) / row_h, 0, n - 1);
      break;
    } else if (e.type == EV_RPRESS) {
      break;
    }
  }
  put_back(under);
  scr.view = saved_view;
  return chosen;
}

int cell_height_of(const Control* column) { return column->table ? column->table->cell_height : cell_h; }

Rect cell_rect(const Control* column, int visible_row) {
  const int h = cell_height_of(column);
  int x1 = column->r.x1, y1 = column->r.y1 + visible_row * h;
  return {x1, y1, x1 + column->width * 8 + 8, y1 + h - 1};
}

Rect table_bar(const Control* t) { return {t->r.x2 - 16, t->r.y1, t->r.x2, t->r.y2}; }

void table_layout(Control* t) {
  if (t->columns.empty()) return;
  Rect r = t->columns.front()->r;
  for (Control* col : t->columns) {
    col->r = {col->r.x1, col->r.y1, col->r.x1 + col->width * 8 + 8, col->r.y1 + t->rows * t->cell_height - 1};
    r = {std::min(r.x1, col->r.x1), std::min(r.y1, col->r.y1), std::max(r.x2, col->r.x2),
         std::max(r.y2, col->r.y2)};
  }
  r.x2 += 19;  // the scroll bar
  t->r = r;
}

void grow_table(Control* t, int rows) {
  rows = std::min(rows, max_rows);
  if (rows <= t->row_count) return;
  for (Control* col : t->columns) {
    if (col->numeric)
      col->numbers.resize(static_cast<std::size_t>(rows), col->def);
    else
      col->strings.resize(static_cast<std::size_t>(rows));
  }
  t->row_count = rows;
}

std::string cell_text(const Control* col, int row) {
  if (row < 0 || row >= static_cast<int>(col->numeric ? col->numbers.size() : col->strings.size()))
    return "";
  if (!col->numeric) return col->strings[static_cast<std::size_t>(row)];
  char b[128];
  std::snprintf(b, sizeof b, col->format.empty() ? "%g" : col->format.c_str(),
                col->numbers[static_cast<std::size_t>(row)]);
  return shown_number(b, col->width);
}

void draw_member_tabs(Control* reg) {
  int y_line = reg->tab_bottom;
  Control* chosen = nullptr;
  for (std::size_t i = 0; i < reg->members.size(); ++i)
    if (static_cast<int>(i) + 1 == reg->selected) chosen = reg->members[i];
  for (Control* m : reg->members) {
    if (m->state == 0) continue;
    bool on = m == chosen;
    int top = on ? reg->r.y1 : reg->r.y1 + 3;
    hline(m->r.x1 + 2, m->r.x2 - 2, top, rgb(style.light));
    vline(m->r.x1, top + 2, y_line, rgb(style.light));
    set_pixel(m->r.x1 + 1, top + 1, rgb(style.light));
    vline(m->r.x2, top + 2, y_line, rgb(style.dark));
    set_pixel(m->r.x2 - 1, top + 1, rgb(style.dark));
    if (on) hline(m->r.x1 + 1, m->r.x2 - 1, y_line, rgb(style.sheet_bg));
  }
}
}  // namespace

// ---- string lists

void draw_list(Control* c) {
  if (c->state == 0) return;
  bool active = c->state == 1 || c->state == -2;
  uint32_t ink_off = rgb(style.shadow);
  if (c->open_list) {
    Rect rows = list_rows(c);
    fill({rows.x1 + 1, rows.y1 + 1, rows.x2 - 1, rows.y2 - 1}, active ? 0xFFFFFF : rgb(style.field_bg));
    bevel(rows, rgb(style.shadow), rgb(style.light), 1);
    int n = static_cast<int>(c->entries.size());
    c->first = std::clamp(c->first, 0, std::max(0, n - c->rows));
    int sel = list_selected(c);
    Rect saved = scr.view;
    scr.view = clip(saved, {rows.x1 + 1, rows.y1 + 1, rows.x2 - 1, rows.y2 - 1});
    for (int i = 0; i < c->rows && c->first + i < n; ++i) {
      int e = c->first + i;
      int base = rows.y1 + 3 + row_h * (i + 1) - 3;
      bool on = e == sel && c->selection;
      if (on) fill({rows.x1 + 2, base - 10, rows.x2 - 2, base + 2}, active ? 0x000080 : rgb(style.shadow));
      uint32_t ink = on ? 0xFFFFFF : (active ? rgb(c->entries[static_cast<std::size_t>(e)].colour) : ink_off);
      text(rows.x1 + 5, base, c->entries[static_cast<std::size_t>(e)].text.c_str(), c->width, ink, 0x1000);
    }
    scr.view = saved;
    draw_scrollbar({rows.x2 + 1, rows.y1, c->r.x2, rows.y2}, c->first, c->rows, n, active && n > c->rows);
    return;
  }
  int right = c->r.x2 - (c->single_step ? 19 : 0);
  Rect box{c->r.x1, c->r.y1, right - 18, c->r.y2};
  fill({box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1}, active ? 0xFFFFFF : rgb(style.field_bg));
  bevel(box, rgb(style.shadow), rgb(style.light), 1);
  if (!c->entries.empty()) {
    const ListEntry& e = c->entries[static_cast<std::size_t>(list_selected(c))];
    Rect saved = scr.view;
    scr.view = clip(saved, {box.x1 + 1, box.y1 + 1, box.x2 - 1, box.y2 - 1});
    text(box.x1 + 5, box.y1 + 14, e.text.c_str(), c->width, active ? rgb(e.colour) : ink_off, 0x1000);
    scr.view = saved;
  }
  Rect button{right - 17, c->r.y1, right, c->r.y2};
  fill({button.x1 + 1, button.y1 + 1, button.x2 - 1, button.y2 - 1}, rgb(style.button));
  bevel(button, rgb(style.light), rgb(style.dark), 1);
  arrow(button.x1, button.y1, button.x2, button.y2, false, active ? rgb(style.text) : ink_off);
  if (c->single_step) {
    Rect up{right + 2, c->r.y1, right + 17, c->r.y1 + 9};
    Rect down{right + 2, c->r.y1 + 10, right + 17, c->r.y2};
    for (Rect r : {up, down}) {
      fill({r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, rgb(style.button));
      bevel(r, rgb(style.light), rgb(style.dark), 1);
    }
    arrow(up.x1, up.y1, up.x2, up.y2 + 2, true, active ? rgb(style.text) : ink_off);
    arrow(down.x1, down.y1 - 2, down.x2, down.y2, false, active ? rgb(style.text) : ink_off);
  }
}

bool press_list(Control* c, int x, int y, int* code) {
  int n = static_cast<int>(c->entries.size());
  int before = c->selection ? *c->selection : 0;
  if (c->open_list) {
    Rect rows = list_rows(c);
    if (x > rows.x2) {
      int page = std::max(1, c->rows - 1);
      if (y <= rows.y1 + 15) c->first -= 1;
      else if (y >= rows.y2 - 15) c->first += 1;
      else c->first += y < (rows.y1 + rows.y2) / 2 ? -page : page;
      c->first = std::clamp(c->first, 0, std::max(0, n - c->rows));
      wait_release();
      draw_list(c);
      return false;
    }
    wait_release();
    int e = c->first + (y - rows.y1 - 3) / row_h;
    if (e < 0 || e >= n) return false;
    if (c->selection) *c->selection = e;
  } else {
    if (c->single_step && x > c->r.x2 - 19) {
      wait_release();
      int s = list_selected(c) + (y <= c->r.y1 + 9 ? -1 : 1);
      if (n == 0 || s < 0 || s >= n) return false;
      if (c->selection) *c->selection = s;
    } else {
      wait_release();
      int chosen = run_popup(c);
      if (chosen < 0) {
        draw_list(c);
        return false;
      }
      if (c->selection) *c->selection = chosen;
    }
  }
  draw_list(c);
  *code = c->code;
  (void)before;
  return c->code != 0;
}

// ---- tables

void draw_table(Control* t) {
  if (t->state == 0 || t->columns.empty() || t->sheet != top_sheet()) return;
  int rows = t->rows;
  int total = t->row_count + (t->table_flag == -1 ? 1 : 0);
  t->scroll_row = std::clamp(t->scroll_row, 0, std::max(0, total - rows));
  for (Control* col : t->columns) {
    if (col->state == 0) continue;
    bool active = col->state == 1 && t->state == 1;
    for (int i = 0; i < rows; ++i) {
      int row = t->scroll_row + i;
      Rect cell = cell_rect(col, i);
      fill({cell.x1 + 1, cell.y1 + 1, cell.x2 - 1, cell.y2}, active ? 0xFFFFFF : rgb(style.field_bg));
      frame_rect({cell.x1, cell.y1, cell.x2, cell.y2 + 1}, rgb(style.shadow));
      if (row < t->row_count) {
        std::string s = cell_text(col, row);
        uint32_t ink = active ? rgb(style.field_text)
                              : (col->inactive_colour >= 0 ? rgb(col->inactive_colour) : rgb(style.shadow));
        Rect saved = scr.view;
        scr.view = clip(saved, {cell.x1 + 1, cell.y1, cell.x2 - 1, cell.y2});
        int table_owner = text_owner;
        text_owner = col->serial;  // a cell's text is its column's
        text(cell.x1 + 4, cell.y1 + 12 - (cell_h - t->cell_height) / 2, s.c_str(), -1, ink, 0x1000);
        text_owner = table_owner;
        scr.view = saved;
      }
    }
  }
  draw_scrollbar(table_bar(t), t->scroll_row, rows, total, t->state == 1 && total > rows);
}

bool wheel_table(Control* t, int notches) {
  t->scroll_row -= notches;
  draw_table(t);
  return true;
}

bool press_table(Control* t, int x, int y, int* code) {
  if (contains(table_bar(t), x, y)) {
    Rect bar = table_bar(t);
    int step = y <= bar.y1 + 15 ? -1 : y >= bar.y2 - 15 ? 1 : (y < (bar.y1 + bar.y2) / 2 ? -t->rows : t->rows);
    wait_release();
    t->scroll_row += step;
    draw_table(t);
    return false;
  }
  wait_release();
  for (Control* col : t->columns) {
    if (col->state != 1 || !contains(col->r, x, y)) continue;
    int visible_row = (y - col->r.y1) / t->cell_height;
    int row = t->scroll_row + visible_row;
    bool new_row = t->table_flag == -1 && row == t->row_count;
    if (row >= t->row_count && !new_row) return false;
    Rect cell = cell_rect(col, visible_row);
    int key = 0;
    if (col->numeric) {
      double v = row < t->row_count ? col->numbers[static_cast<std::size_t>(row)] : col->def;
      double before = v;
      key = Short_Edit_Float(cell.x1 - 1, cell.y1 - 2, col->format.empty() ? "%g" : col->format.c_str(), &v);
      if (LAST_SHEET_EDIT_KEY == 27 || (new_row && v == before && key == 0 && LAST_SHEET_EDIT_KEY == 0)) {
        draw_table(t);
        return false;
      }
      grow_table(t, row + 1);
      col->numbers[static_cast<std::size_t>(row)] = v;
    } else {
      std::vector<char> b(static_cast<std::size_t>(col->width) + 1, 0);
      if (row < t->row_count) std::strncpy(b.data(), col->strings[static_cast<std::size_t>(row)].c_str(), b.size() - 1);
      key = Short_Edit_Text(cell.x1 - 1, cell.y1 - 2, b.data(), col->width, 0);
      if (LAST_SHEET_EDIT_KEY == 27) {
        draw_table(t);
        return false;
      }
      grow_table(t, row + 1);
      col->strings[static_cast<std::size_t>(row)] = b.data();
    }
    (void)key;
    draw_table(t);
    *code = col->code;
    return col->code != 0;
  }
  return false;
}

// ---- registers

void draw_register(Control* reg) {
  if (reg->state == 0) return;
  Rect page{reg->r.x1, reg->tab_bottom, reg->r.x2, reg->r.y2};
  hline(page.x1, page.x2, page.y1, rgb(style.light));
  vline(page.x1, page.y1, page.y2, rgb(style.light));
  hline(page.x1, page.x2, page.y2, rgb(style.dark));
  vline(page.x2, page.y1, page.y2, rgb(style.dark));
  draw_member_tabs(reg);
}

bool press_register(Control* reg, int x, int y, int* code) {
  wait_release();
  if (y > reg->tab_bottom) return false;
  for (std::size_t i = 0; i < reg->members.size(); ++i) {
    Control* m = reg->members[i];
    if (m->state == 1 && x >= m->r.x1 && x <= m->r.x2) {
      reg->selected = static_cast<int>(i) + 1;
      draw_register(reg);
      *code = m->code;
      return m->code != 0;
    }
  }
  (void)y;
  return false;
}

}  // namespace kw

using namespace kw;

// ---- string lists

intptr_t Add_Stringlist_to_PS(int x, int y, int open, int code, int width, int rows, int capacity,
                              int* selection) {
  width = std::clamp(width, 1, 120);
  rows = std::clamp(rows, 1, 60);
  Rect r = open ? Rect{x, y, x + width * 8 + 10 + 17, y + rows * row_h + 5}
                : Rect{x, y, x + width * 8 + 10 + 18, y + 19};
  Control* c = new_control(C_LIST, r, 1, code);
  if (!c) return 0;
  c->open_list = open != 0;
  c->width = width;
  c->rows = rows;
  c->capacity = std::max(0, capacity);
  c->selection = selection;
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

void Truncate_Stringlist_of_PS(intptr_t list, int first, int capacity) {
  Control* c = control_of(list);
  if (!c || c->kind != C_LIST) return;
  if (first >= 0 && static_cast<std::size_t>(first) < c->entries.size())
    c->entries.resize(static_cast<std::size_t>(first));
  c->capacity = std::max(0, capacity);
  draw_control(c);
}

void Resize_Stringlist_of_PS(intptr_t list, int capacity) {
  Control* c = control_of(list);
  if (c && c->kind == C_LIST) c->capacity = std::max(0, capacity);
}

void Fill_Stringlist_of_PS(intptr_t list, int colour, const char* t) {
  Control* c = control_of(list);
  if (!c || c->kind != C_LIST || c->entries.size() >= max_entries) return;
  c->entries.push_back({t ? t : "", colour});
  draw_control(c);
}

void Add_SingleStep_to_Stringlist(intptr_t list) {
  Control* c = control_of(list);
  if (!c || c->kind != C_LIST || c->open_list) return;
  c->single_step = true;
  c->r.x2 += 19;  // the two steps lie right of the arrow
  draw_control(c);
}

// ---- tables

intptr_t Add_Tabel_to_PS(const void*, int rows, int flag) {
  Control* c = new_control(C_TABLE, {0, 0, -1, -1}, 1, 0);
  if (!c) return 0;
  c->rows = std::clamp(rows, 1, 100);
  c->table_flag = flag;
  return reinterpret_cast<intptr_t>(c);
}

namespace {
intptr_t add_column(intptr_t table, int x, int y, int width, const char* format, double def,
                    bool numeric) {
  Control* t = control_of(table);
  if (!t || t->kind != C_TABLE) return 0;
  Control* c = new_control(C_COLUMN, {x, y, x, y}, 1, 0);
  if (!c) return 0;
  c->table = t;
  c->numeric = numeric;
  c->width = std::clamp(width, 1, 120);
  c->format = format ? format : "%g";
  c->def = def;
  t->columns.push_back(c);
  if (numeric)
    c->numbers.assign(static_cast<std::size_t>(t->row_count), def);
  else
    c->strings.assign(static_cast<std::size_t>(t->row_count), "");
  table_layout(t);
  draw_table(t);
  return reinterpret_cast<intptr_t>(c);
}
}  // namespace

intptr_t Add_Doub_Column_to_Tabel(intptr_t table, int x, int y, int width, const char* format,
                                  double default_value) {
  return add_column(table, x, y, width, format, default_value, true);
}

intptr_t Add_Text_Column_to_Tabel(intptr_t table, int x, int y, int width) {
  return add_column(table, x, y, width, nullptr, 0.0, false);
}

void Set_Column_Deactiv_Color(intptr_t column, int colour) {
  if (Control* c = control_of(column)) c->inactive_colour = colour;
}

void Set_Tabel_Column_ReturnCode(intptr_t column, int code) {
  if (Control* c = control_of(column)) c->code = code;
}

void Destroy_Tabel_Contents(intptr_t table) {
  Control* t = control_of(table);
  if (!t || t->kind != C_TABLE) return;
  t->row_count = 0;
  for (Control* c : t->columns) {
    c->numbers.clear();
    c->strings.clear();
  }
}

void Fill_Doub_Column_of_Tabel(intptr_t column, int row, double value) {
  Control* c = control_of(column);
  if (!c || c->kind != C_COLUMN || !c->numeric || row < 0 || row >= max_rows) return;
  grow_table(c->table, row + 1);
  c->numbers[static_cast<std::size_t>(row)] = value;
}

double Get_Doub_Column_of_Tabel(intptr_t column, int row) {
  Control* c = control_of(column);
  if (!c || c->kind != C_COLUMN || !c->numeric || row < 0 ||
      row >= static_cast<int>(c->numbers.size()))
    return 0.0;
  return c->numbers[static_cast<std::size_t>(row)];
}

void Fill_Text_Column_of_Tabel(intptr_t column, int row, const char* t) {
  Control* c = control_of(column);
  if (!c || c->kind != C_COLUMN || c->numeric || row < 0 || row >= max_rows) return;
  grow_table(c->table, row + 1);
  c->strings[static_cast<std::size_t>(row)] = t ? t : "";
}

int Get_Text_Column_of_Tabel(intptr_t column, int row, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  Control* c = control_of(column);
  if (!c || c->kind != C_COLUMN || c->numeric || row < 0 ||
      row >= static_cast<int>(c->strings.size()))
    return 0;
  const std::string& s = c->strings[static_cast<std::size_t>(row)];
  std::size_t n = std::min(s.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, s.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int Inquire_Tabel_Length(intptr_t table) {
  Control* t = control_of(table);
  return t && t->kind == C_TABLE ? t->row_count : 0;
}

int Inquire_Tabel_Scroll(intptr_t table) {
  Control* t = control_of(table);
  return t && t->kind == C_TABLE ? t->scroll_row : 0;
}

void Set_Tabel_Scroll(intptr_t table, int first_row) {
  Control* t = control_of(table);
  if (!t || t->kind != C_TABLE) return;
  t->scroll_row = std::max(0, first_row);
  draw_table(t);
}

void Set_Tabel_Row_Height(intptr_t table, int pixels) {
  Control* t = control_of(table);
  if (!t || t->kind != C_TABLE) return;
  t->cell_height = std::clamp(pixels, 13, 40);
  table_layout(t);
  draw_table(t);
}

void Re_Check_Tabel(intptr_t table) {
  Control* t = control_of(table);
  if (!t || t->kind != C_TABLE) return;
  int rows = t->row_count;
  t->row_count = 0;
  grow_table(t, rows);
  draw_table(t);
}

// ---- registers

intptr_t Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom) {
  Rect r = make_rect(x1, y1, x2, y2);
  Control* c = new_control(C_REGISTER, r, 1, 0);
  if (!c) return 0;
  c->tab_bottom = std::clamp(tab_bottom, r.y1, r.y2);
  c->selected = 1;
  draw_control(c);
  return reinterpret_cast<intptr_t>(c);
}

intptr_t Add_Member_to_Register(intptr_t reg, int x1, int x2, int code, const char* comment) {
  Control* r = control_of(reg);
  if (!r || r->kind != C_REGISTER) return 0;
  Control* m = new_control(C_MEMBER, {std::min(x1, x2), r->r.y1, std::max(x1, x2), r->tab_bottom}, 1, code);
  if (!m) return 0;
  m->reg = r;
  m->comment = comment ? comment : "";
  r->members.push_back(m);
  draw_control(r);
  return reinterpret_cast<intptr_t>(m);
}

void Set_Selected_Register_Member(intptr_t reg, int number) {
  Control* r = control_of(reg);
  if (!r || r->kind != C_REGISTER) return;
  if (number >= 1 && number <= static_cast<int>(r->members.size())) r->selected = number;
  draw_control(r);
}

int Inquire_Selected_Register_Member(intptr_t reg) {
  Control* r = control_of(reg);
  return r && r->kind == C_REGISTER ? r->selected : 0;
}
