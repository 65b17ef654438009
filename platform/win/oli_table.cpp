// Result tables of the graphics library: reading a table block with the
// listing parser, drawing it into a scrollable area of a sheet, the search
// inside a table and the table's own sheet.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/kav_oli_table.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/win/win_internal.h"

struct OLITable {
  struct Row {
    std::vector<OLI_Cell> cells;
    int level = 0;  // 1..3 title, 0 body
    bool rule = false;
  };
  std::vector<Row> rows;
  int head_rows = 0;
  std::vector<double> marks;
  int columns = 0;
  // selection (row, first cell, cells); -1 none
  int sel_row = -1, sel_col = 0, sel_len = 0;
  int scroll_x = 0, scroll_y = 0;
  // while laid into a sheet
  intptr_t area = 0, escape = 0;
  int code = 0;
  int flags = 0;
};

namespace kw {
namespace {

const int cell_w = 8;
const int margin = 4;  // pixels left of the first cell
const int frame = 2;   // the sunken frame around the view
const int slider = 17;
int serial = 0;

int row_height(int flags) { return (flags & 0x100) ? 13 : 17; }

// ---- colours: defaults by colour value (the palette may be rebuilt), or
// what a caller set
struct Colours {
  bool set = false;
  int index[OLI_TABLE_COLOURS] = {};
} colours;

const int default_rgb[OLI_TABLE_COLOURS][3] = {
    {255, 255, 255}, {226, 232, 242}, {0, 0, 0},     {120, 120, 120},
    {255, 214, 110}, {0, 0, 0},       {0, 0, 128},   {0, 0, 0}};

int colour(int k) {
  if (colours.set) return colours.index[k];
  return Nearest_RGB_Color(default_rgb[k][0], default_rgb[k][1], default_rgb[k][2]);
}

// ---- reading

bool read_line(std::FILE* f, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line->size() < static_cast<std::size_t>(OLI_MAX_LINE_BYTES)) line->push_back(static_cast<char>(c));
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return any;
}

bool is_keyword(const std::string& line, const char* word) {
  std::size_t n = std::strlen(word);
  return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ' || line[n] == '\t');
}

bool starts_table(const std::string& l) { return is_keyword(l, "#SHOWTABLE") || is_keyword(l, "#SHOWTEXT"); }

// Keywords that begin another block: a table not closed ends before them.
bool starts_block(const std::string& l) {
  return starts_table(l) || is_keyword(l, "#SHOWGRAFIC") || is_keyword(l, "#STRIPEGRAFIC") ||
         is_keyword(l, "#SHOWPARA") || is_keyword(l, "#CONTENTS") || is_keyword(l, "#NEWPAGE");
}

OLITable* table_from(const OLI_Document& doc) {
  std::size_t e = 0;
  while (e < doc.elements.size() && doc.elements[e].kind != OLI_EL_TABLE_BEGIN) ++e;
  if (e == doc.elements.size()) return nullptr;
  const OLI_Table& src = doc.tables[static_cast<std::size_t>(doc.elements[e].index)];
  OLITable* t = new (std::nothrow) OLITable;
  if (!t) return nullptr;
  for (const OLI_Title& title : src.titles) {
    OLITable::Row r;
    const OLI_Text_Line& l = doc.lines[static_cast<std::size_t>(title.line)];
    r.cells = l.cells;
    r.level = title.level;
    r.rule = l.rule_only;
    t->rows.push_back(std::move(r));
  }
  t->head_rows = static_cast<int>(t->rows.size());
  for (++e; e < doc.elements.size() && doc.elements[e].kind != OLI_EL_TABLE_END; ++e) {
    if (doc.elements[e].kind != OLI_EL_LINE) continue;
    const OLI_Text_Line& l = doc.lines[static_cast<std::size_t>(doc.elements[e].index)];
    OLITable::Row r;
    r.cells = l.cells;
    r.rule = l.rule_only;
    t->rows.push_back(std::move(r));
  }
  t->marks = src.marks;
  for (const OLITable::Row& r : t->rows) t->columns = std::max(t->columns, static_cast<int>(r.cells.size()));
  if (!t->marks.empty()) t->columns = std::max(t->columns, static_cast<int>(t->marks.back()) + 1);
  return t;
}

// ---- geometry

struct Geometry {
  int row_h, head_h, body_h, content_w, content_h;
};

Geometry geometry(const OLITable* t, int flags) {
  Geometry g;
  g.row_h = row_height(flags);
  g.head_h = t->head_rows * g.row_h + (t->head_rows > 0 ? 2 : 0);
  g.body_h = std::max(1, static_cast<int>(t->rows.size()) - t->head_rows) * g.row_h + 2;
  g.content_w = t->columns * cell_w + 2 * margin;
  g.content_h = g.head_h + g.body_h;
  return g;
}

Control* area_of(const OLITable* t) {
  Control* a = t->area ? control_of(t->area) : nullptr;
  return a && a->kind == C_AREA ? a : nullptr;
}

// Content position of a row's top (titles stand fixed above the body).
int row_top(const OLITable* t, const Geometry& g, int row) {
  if (row < t->head_rows) return row * g.row_h;
  return g.head_h + (row - t->head_rows) * g.row_h;
}

// ---- drawing

void draw_row(const OLITable* t, int index, int x, int top, int row_h, int right) {
  const OLITable::Row& row = t->rows[static_cast<std::size_t>(index)];
  int base = top + (row_h + 10) / 2;  // ten pixels above the base line, three below
  if (row.rule) {
    hline(x, right, top + row_h / 2, rgb(colour(3)));
    return;
  }
  bool selected = index == t->sel_row;
  if (selected && t->sel_len > 0)
    fill({x + t->sel_col * cell_w - 1, top, x + (t->sel_col + t->sel_len) * cell_w - 2, top + row_h - 1},
         rgb(colour(4)));
  uint32_t ink = rgb(colour(row.level == 1 ? 6 : 2));
  uint32_t mark_ink = rgb(colour(5));
  const std::vector<OLI_Cell>& cells = row.cells;
  std::size_t i = 0;
  while (i < cells.size()) {
    bool in_sel = selected && static_cast<int>(i) >= t->sel_col && static_cast<int>(i) < t->sel_col + t->sel_len;
    int cx = x + static_cast<int>(i) * cell_w;
    // A run of bytes of one style inside or outside the selection; the font
    // draws the symbol bytes as their Greek letters and signs.
    std::size_t j = i;
    std::string run;
    while (j < cells.size() && cells[j].style == cells[i].style &&
           (selected && static_cast<int>(j) >= t->sel_col && static_cast<int>(j) < t->sel_col + t->sel_len) == in_sel) {
      run.push_back(static_cast<char>(cells[j].byte));
      ++j;
    }
    unsigned char style = cells[i].style;
    int y = base + ((style & OLI_STYLE_SUB) ? 3 : (style & OLI_STYLE_SUP) ? -4 : 0);
    bool bold = (style & OLI_STYLE_BOLD) || row.level == 1;
    text(cx, y, run.c_str(), static_cast<int>(run.size()), in_sel ? mark_ink : ink, bold ? 0x11000 : 0x1000);
    if (style & OLI_STYLE_UNDERLINE) hline(cx, cx + static_cast<int>(run.size()) * cell_w - 2, y + 2, ink);
    i = j;
  }
}

void draw_view(int, int sx, int sy, int x1, int y1, int x2, int y2, intptr_t data) {
  OLITable* t = reinterpret_cast<OLITable*>(data);
  Geometry g = geometry(t, t->flags);
  Rect saved = scr.view;
  Rect all = clip({x1, y1, x2, y2}, saved);
  fill(all, rgb(colour(0)));
  int left = x1 + margin - sx;
  int rows = static_cast<int>(t->rows.size());
  // The body below the titles, scrolled.
  int body_top = y1 + g.head_h;
  scr.view = clip({x1, body_top, x2, y2}, all);
  if (!is_empty(scr.view)) {
    for (int r = t->head_rows; r < rows; ++r) {
      int top = y1 + row_top(t, g, r) - sy;
      if (top + g.row_h <= scr.view.y1) continue;
      if (top > scr.view.y2) break;
      draw_row(t, r, left, top, g.row_h, x2);
    }
    if ((t->flags & 0x200) && rows > t->head_rows) {
      int top = body_top - sy + 0, bottom = y1 + g.content_h - 2 - sy;
      for (double m : t->marks) {
        int mx = left + static_cast<int>(m * cell_w);
        vline(mx, std::max(top, body_top), bottom, rgb(colour(3)));
      }
    }
  }
  // The titles stand fixed above it.
  if (t->head_rows > 0) {
    scr.view = clip({x1, y1, x2, body_top - 1}, all);
    fill(scr.view, rgb(colour(1)));
    for (int r = 0; r < t->head_rows; ++r) draw_row(t, r, left, y1 + r * g.row_h, g.row_h, x2);
    hline(x1, x2, body_top - 1, rgb(colour(3)));
  }
  scr.view = saved;
  changed();
}

void redraw(OLITable* t) {
  if (Control* a = area_of(t)) draw_area(a);
  show(false);
}

void scroll_to_selection(OLITable* t) {
  Control* a = area_of(t);
  if (!a || t->sel_row < 0) return;
  Geometry g = geometry(t, t->flags);
  int view_w = a->r.x2 - a->r.x1, view_h = a->r.y2 - a->r.y1;
  int sx = a->sx, sy = a->sy;
  int left = margin + t->sel_col * cell_w, right = margin + (t->sel_col + t->sel_len) * cell_w;
  if (left < sx) sx = std::max(0, left - 4 * cell_w);
  if (right > sx + view_w) sx = right - view_w + 4 * cell_w;
  if (t->sel_row >= t->head_rows) {
    int top = row_top(t, g, t->sel_row);
    if (top < sy + g.head_h) sy = top - g.head_h;
    if (top + g.row_h > sy + view_h) sy = top + g.row_h - view_h;
  }
  set_area_scroll(a, sx, sy, false);
}

// The scroll position in cells and rows (rounded to the nearest).
void keep_scroll(OLITable* t, const Control* a) {
  int row_h = row_height(t->flags);
  t->scroll_x = (a->sx + cell_w / 2) / cell_w;
  t->scroll_y = (a->sy + row_h / 2) / row_h;
}

unsigned char fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c - 'A' + 'a');
  switch (c) {
    case 0x8E: return 0x84;  // Ä
    case 0x99: return 0x94;  // Ö
    case 0x9A: return 0x81;  // Ü
    case 0x90: return 0x82;  // É
    default: return c;
  }
}

bool match_at(const OLITable::Row& row, int col, const unsigned char* s, int n) {
  if (col < 0 || col + n > static_cast<int>(row.cells.size())) return false;
  for (int k = 0; k < n; ++k)
    if (fold(row.cells[static_cast<std::size_t>(col + k)].byte) != fold(s[k])) return false;
  return true;
}

}  // namespace
}  // namespace kw

using namespace kw;

int getOLITableColours(int out[OLI_TABLE_COLOURS]) {
  if (!out) return 0;
  for (int k = 0; k < OLI_TABLE_COLOURS; ++k) out[k] = colour(k);
  return 1;
}

int setOLITableColours(const int in[OLI_TABLE_COLOURS]) {
  if (!in) {
    colours.set = false;
    return 1;
  }
  for (int k = 0; k < OLI_TABLE_COLOURS; ++k) colours.index[k] = in[k];
  colours.set = true;
  return 1;
}

OLITable* readOLITableFromFILE(std::FILE* file) {
  if (!file) return nullptr;
  std::string line, block;
  for (;;) {
    if (!read_line(file, &line)) return nullptr;
    if (starts_table(line)) break;
  }
  block = line + "\n";
  for (;;) {
    long start = std::ftell(file);
    if (!read_line(file, &line)) break;
    if (starts_block(line)) {
      // The next block is the next call's: leave the file before it.
      if (start >= 0) std::fseek(file, start, SEEK_SET);
      break;
    }
    block += line;
    block += "\n";
    if (is_keyword(line, "#END_OF_TEXT")) break;
    if (block.size() > static_cast<std::size_t>(OLI_MAX_FILE_BYTES)) break;
  }
  OLI_Document doc;
  if (Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(block.data()), block.size(), &doc) != 0)
    return nullptr;
  return table_from(doc);
}

void deleteOLITable(OLITable* table) {
  if (!table) return;
  deactivateOLITable(table);
  delete table;
}

int getOLITableInfo(OLITable* t, const OLITableDescription* d, OLITableInfo* info) {
  if (!t || !d || !info) return 1;
  Geometry g = geometry(t, d->flags);
  *info = OLITableInfo{};
  // A rectangle of this size shows the whole table (a view's extent is its
  // last pixel less its first).
  info->width = g.content_w + 2 * frame + slider + 1;
  info->height = g.content_h + 2 * frame + 1;
  info->row_height = g.row_h;
  info->head_height = g.head_h;
  info->rows = static_cast<int>(t->rows.size());
  info->head_rows = t->head_rows;
  info->columns = t->columns;
  if (Control* a = area_of(t)) keep_scroll(t, a);
  info->scroll_x = t->scroll_x;
  info->scroll_y = t->scroll_y;
  info->selected_row = t->sel_row;
  info->selected_column = t->sel_row >= 0 ? t->sel_col : 0;
  info->selected_length = t->sel_row >= 0 ? t->sel_len : 0;
  return 0;
}

int activateOLITable(OLITable* t, const OLITableDescription* d, int x1, int y1, int x2, int y2) {
  if (!t || !d || !top_sheet()) return 1;
  deactivateOLITable(t);
  Rect r = make_rect(x1, y1, x2, y2);
  t->flags = d->flags;
  Geometry g = geometry(t, t->flags);
  Rect view{r.x1 + frame, r.y1 + frame, r.x2 - frame, r.y2 - frame};
  bool need_v = g.content_h > view.y2 - view.y1;
  if (need_v) view.x2 -= slider;
  bool need_h = g.content_w > view.x2 - view.x1;
  if (need_h) view.y2 -= slider;
  if (need_h && !need_v && g.content_h > view.y2 - view.y1) {
    need_v = true;
    view.x2 -= slider;
  }
  if (view.x2 - view.x1 < 8 || view.y2 - view.y1 < 8) return 1;
  Draw_Funny_Area_to_PS(4, r.x1, r.y1, r.x2, r.y2, 0);
  t->area = Add_Scrollable_Area_to_PS(view.x1, view.y1, view.x2, view.y2, 1, 0, cell_w, g.row_h, draw_view,
                                      reinterpret_cast<intptr_t>(t), 0);
  if (!t->area) return 1;
  Resize_Origin_of_Scrollable_Area_PS(t->area, g.content_w, g.content_h);
  if (need_v) Add_VSlider_to_Scrollable_Area(t->area, 0, 0, 0, 0);
  if (need_h) Add_HSlider_to_Scrollable_Area(t->area, 0, 0, 0, 0);
  serial = (serial + 1) % 10000;
  t->code = OLI_TABLE_FIRST_CODE + serial;
  t->escape = Add_Escape_Area_to_PS(view.x1, view.y1, view.x2, view.y2, 1, t->code);
  Control* a = area_of(t);
  set_area_scroll(a, std::max(0, d->scroll_x) * cell_w, std::max(0, d->scroll_y) * g.row_h, false);
  keep_scroll(t, a);
  draw_control(a);
  return 0;
}

void deactivateOLITable(OLITable* t) {
  if (!t) return;
  if (Control* a = area_of(t)) {
    keep_scroll(t, a);
    Change_Activity_PS(t->area, 0);
  }
  if (t->escape && control_of(t->escape)) Change_Activity_PS(t->escape, 0);
  t->area = 0;
  t->escape = 0;
  t->code = 0;
}

int getOLITableButton(OLITable* t, int code) { return t && t->area && code == t->code && code != 0 ? 1 : 0; }

int updateOLITable(OLITable* t, int code) {
  if (!getOLITableButton(t, code)) return 0;
  Control* a = area_of(t);
  if (!a) return 0;
  // The press is still pending (an escape area reports without taking it):
  // take it and its release here, so that a menu opened next starts clean.
  int kind = EV_PRESS;
  if (!events.empty() && events.front().escaped) {
    kind = events.front().type;
    events.pop_front();
  }
  bool right = kind == EV_RPRESS || (M_RIGHT != 0 && !M_LEFT);
  while ((M_LEFT || M_RIGHT) && wait_input(WANT_EVENT) == WANT_EVENT && !events.empty()) {
    Event e = events.front();
    events.pop_front();
    if (e.type == EV_KEY)
      keys.push_back({e.key, false});
    else
      apply_pointer(e);
  }
  if (right) return 0;
  if (kind != EV_PRESS) return 1;  // the wheel over a table that cannot scroll
  Geometry g = geometry(t, t->flags);
  int y = M_YPOS - a->r.y1;
  int row = y < g.head_h ? y / g.row_h : t->head_rows + (y - g.head_h + a->sy) / g.row_h;
  if (row >= 0 && row < static_cast<int>(t->rows.size())) {
    t->sel_row = row;
    t->sel_col = 0;
    t->sel_len = static_cast<int>(t->rows[static_cast<std::size_t>(row)].cells.size());
    redraw(t);
  }
  return 1;
}

int selectOLITableString(OLIEditList* list, OLITable* t, int flags) {
  const char* text = getEditListText(list);
  if (!t || !text || !*text) return 0;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  int n = static_cast<int>(std::strlen(text));
  int rows = static_cast<int>(t->rows.size());
  if (rows == 0) return 0;
  bool from_sel = (flags & 0x4) && t->sel_row >= 0 && t->sel_row < rows;
  auto hit = [&](int r, int c) {
    t->sel_row = r;
    t->sel_col = c;
    t->sel_len = n;
    scroll_to_selection(t);
    redraw(t);
    return 1;
  };
  if (!(flags & 0x2)) {
    int r = from_sel ? t->sel_row : 0;
    int c = from_sel ? t->sel_col + 1 : 0;
    for (; r < rows; ++r, c = 0) {
      int last = static_cast<int>(t->rows[static_cast<std::size_t>(r)].cells.size()) - n;
      for (; c <= last; ++c)
        if (match_at(t->rows[static_cast<std::size_t>(r)], c, s, n)) return hit(r, c);
    }
  } else {
    int r = from_sel ? t->sel_row : rows - 1;
    int c = from_sel ? t->sel_col - 1 : 1 << 30;
    for (; r >= 0; --r, c = 1 << 30) {
      int last = static_cast<int>(t->rows[static_cast<std::size_t>(r)].cells.size()) - n;
      for (c = std::min(c, last); c >= 0; --c)
        if (match_at(t->rows[static_cast<std::size_t>(r)], c, s, n)) return hit(r, c);
    }
  }
  return 0;
}

void clearOLITableSelection(OLITable* t) {
  if (!t || t->sel_row < 0) return;
  t->sel_row = -1;
  t->sel_len = 0;
  redraw(t);
}

int OLITablePropSheet(const char* title, int, OLITable* t, OLITableDescription* d) {
  if (!d) return 0;
  if (!t || !input_possible()) return d->flags;
  int flags = d->flags;
  int scroll_x = d->scroll_x, scroll_y = d->scroll_y;
  Rect bound = clip(make_rect(d->x1, d->y1, d->x2, d->y2), screen_rect());
  if (is_empty(bound)) bound = screen_rect();
  for (;;) {
    OLITableDescription desc = *d;
    desc.flags = flags;
    desc.scroll_x = scroll_x;
    desc.scroll_y = scroll_y;
    OLITableInfo info;
    getOLITableInfo(t, &desc, &info);
    int bw = bound.x2 - bound.x1 + 1, bh = bound.y2 - bound.y1 + 1;
    int w = std::min(std::max(info.width + 16, 320), bw);
    int h = std::min(std::max(info.height + 30 + 44, 140), bh);
    int x1 = std::clamp(d->centre_x - w / 2, bound.x1, bound.x2 - w + 1);
    int y1 = std::clamp(d->centre_y - h / 2, bound.y1, bound.y2 - h + 1);
    int x2 = x1 + w - 1, y2 = y1 + h - 1;
    int mode = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title && *title ? title : "Tabelle", 8, 1);
    activateOLITable(t, &desc, x1 + 8, y1 + 30, x2 - 8, y2 - 44);
    intptr_t small = Add_Single_Button_to_PS(x1 + 12, y2 - 34, (flags & 0x100) ? -1 : 1, 2, "A-", nullptr, 0);
    intptr_t normal = Add_Single_Button_to_PS(x1 + 52, y2 - 34, (flags & 0x100) ? 1 : -1, 3, "A+", nullptr, 0);
    Set_Comment_to_Button_PS(small, "kleine Schrift");
    Set_Comment_to_Button_PS(normal, "normale Schrift");
    Add_Single_Button_to_PS(x2 - 50, y2 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(1);
    Set_ShortKeyOK_Returnvalue(1);
    Set_KeyboardBreakEvent_to_PS(99);
    Activate_Prop_Sheet();
    pxBuff(mode);
    int relayout = 0;
    for (;;) {
      int r = Edit_Prop_Sheet();
      if (r == 1 || r < 0) break;
      if (r == 2 || r == 3) {
        int wanted = r == 2 ? (flags | 0x100) : (flags & ~0x100);
        if (wanted != flags) {
          flags = wanted;
          relayout = 1;
          break;
        }
      }
      if (getOLITableButton(t, r)) updateOLITable(t, r);
      if (r == 99) {
        int k = hitkey() >= 0 ? getkey() : 0;
        Control* a = area_of(t);
        if (!a) continue;
        int page = std::max(1, a->r.y2 - a->r.y1 - info.head_height - info.row_height);
        if (k == KAV_KEY_PGDN) set_area_scroll(a, a->sx, a->sy + page, true);
        if (k == KAV_KEY_PGUP) set_area_scroll(a, a->sx, a->sy - page, true);
        if (k == KAV_KEY_DOWN) set_area_scroll(a, a->sx, a->sy + info.row_height, true);
        if (k == KAV_KEY_UP) set_area_scroll(a, a->sx, a->sy - info.row_height, true);
        if (k == KAV_KEY_HOME) set_area_scroll(a, 0, 0, true);
        if (k == KAV_KEY_END) set_area_scroll(a, a->sx, 1 << 30, true);
        show(false);
      }
    }
    OLITableInfo last;
    getOLITableInfo(t, &desc, &last);
    scroll_x = last.scroll_x;
    scroll_y = last.scroll_y;
    deactivateOLITable(t);
    Undefine_Prop_Sheet();
    if (!relayout) break;
  }
  d->flags = flags;
  return flags;
}
