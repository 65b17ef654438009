// Text rendering of a laid-out listing.
#include "platform/oli_viewer/oli_text_render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/oli_viewer/oli_grafic_geometry.h"
#include "platform/oli_viewer/oli_symbols.h"

namespace {

const unsigned blank = ' ';
// A blank that belongs to a text: shown as a blank, but a frame drawn later
// does not take it (rules may: column marks stand in the blanks of the rows).
const unsigned text_blank = 0x110000;
const unsigned box_h = 0x2500, box_v = 0x2502, box_tl = 0x250C, box_tr = 0x2510, box_bl = 0x2514,
               box_br = 0x2518;
const int max_grid_rows = 200000, max_grid_cols = 1000;

struct Grid {
  std::vector<std::vector<unsigned>> rows;

  void put(long row, long col, unsigned c) {
    if (row < 0 || col < 0 || row >= max_grid_rows || col >= max_grid_cols) return;
    if (rows.size() <= static_cast<std::size_t>(row)) rows.resize(static_cast<std::size_t>(row) + 1);
    std::vector<unsigned>& r = rows[static_cast<std::size_t>(row)];
    if (r.size() <= static_cast<std::size_t>(col)) r.resize(static_cast<std::size_t>(col) + 1, blank);
    r[static_cast<std::size_t>(col)] = c;
  }
  unsigned at(long row, long col) const {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= rows.size()) return blank;
    const std::vector<unsigned>& r = rows[static_cast<std::size_t>(row)];
    return static_cast<std::size_t>(col) >= r.size() ? blank : r[static_cast<std::size_t>(col)];
  }
  bool is_blank(long row, long col) const {
    unsigned c = at(row, col);
    return c == blank || c == text_blank;
  }
  void put_if_blank(long row, long col, unsigned c) {
    if (is_blank(row, col)) put(row, col, c);
  }
  void put_if_empty(long row, long col, unsigned c) {
    if (at(row, col) == blank) put(row, col, c);
  }
  void put_text(long row, long col, unsigned c) { put(row, col, c == blank ? text_blank : c); }
  void text(long row, long col, const std::string& ascii, long max_cols) {
    for (std::size_t i = 0; i < ascii.size() && static_cast<long>(i) < max_cols; ++i)
      put(row, col + static_cast<long>(i), static_cast<unsigned char>(ascii[i]));
  }
  void text_if_empty(long row, long col, const std::string& ascii, long max_cols) {
    for (std::size_t i = 0; i < ascii.size() && static_cast<long>(i) < max_cols; ++i)
      put_if_empty(row, col + static_cast<long>(i), static_cast<unsigned char>(ascii[i]));
  }
  // The last column in [from, to) that holds text (frames and rules do not
  // count), -1 when none does.
  long last_text_column(long row, long from, long to) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return -1;
    const std::vector<unsigned>& r = rows[static_cast<std::size_t>(row)];
    for (long col = std::min<long>(to, static_cast<long>(r.size())) - 1; col >= std::max(0L, from); --col) {
      unsigned c = r[static_cast<std::size_t>(col)];
      if (c != blank && c != text_blank && !(c >= 0x2500 && c <= 0x25FF)) return col;
    }
    return -1;
  }
};

struct Text_Renderer {
  const OLI_Document* doc;
  const OLI_Layout* layout;
  double cell, line;
  Grid grid;
  const OLI_Text_Line* last_text = nullptr;
  long last_row = 0, last_col = 0;

  long col_of(double x) const { return std::lround(x / cell); }
  long row_of(double y) const { return std::lround(y / line); }
  // Row whose text sits on a baseline at y.
  long baseline_row(double y) const { return static_cast<long>(std::ceil(y / line - 1e-6)) - 1; }

  void text_line(const OLI_Item& item) {
    const OLI_Text_Line& l = doc->lines[static_cast<std::size_t>(item.line)];
    long row = row_of(item.y), col = col_of(item.x);
    // Titles side by side (blocks placed next to each other) can be longer
    // than the room the listing gives them: a later title begins one blank
    // after the text already in its row instead of writing over it.
    if (item.level > 0) {
      long end = grid.last_text_column(row, col - 1, col + static_cast<long>(l.cells.size()));
      if (end >= 0) col = end + 2;
    }
    decoded(row, col, l);
  }

  void decoded(long row, long col, const OLI_Text_Line& l) {
    for (std::size_t i = 0; i < l.cells.size(); ++i)
      grid.put_text(row, col + static_cast<long>(i), Decode_OLI_Byte(l.cells[i].byte));
  }

  void rule(const OLI_Item& item) {
    if (item.level != 0) return;  // frames and row marks are for print
    long col = static_cast<long>(std::ceil(item.x / cell - 1e-6)) - 1;
    if (col < 0) return;
    for (long r = row_of(item.y); r < row_of(item.y + item.h); ++r) grid.put_if_blank(r, col, box_v);
  }

  void frame(long r0, long c0, long rows, long cols, const std::string& label, long small_row) {
    if (rows < 3 || cols < 4) {
      grid.put_if_empty(small_row, c0, 0x25A0);  // too small for a frame: a square
      return;
    }
    // The frame stands for a picture: it never covers text around it.
    long r1 = r0 + rows - 1, c1 = c0 + cols - 1;
    for (long c = c0 + 1; c < c1; ++c) {
      grid.put_if_empty(r0, c, box_h);
      grid.put_if_empty(r1, c, box_h);
    }
    for (long r = r0 + 1; r < r1; ++r) {
      grid.put_if_empty(r, c0, box_v);
      grid.put_if_empty(r, c1, box_v);
    }
    grid.put_if_empty(r0, c0, box_tl);
    grid.put_if_empty(r0, c1, box_tr);
    grid.put_if_empty(r1, c0, box_bl);
    grid.put_if_empty(r1, c1, box_br);
    std::string shown = label.substr(0, static_cast<std::size_t>(std::max(0L, cols - 2)));
    long start = c0 + 1 + (cols - 2 - static_cast<long>(shown.size())) / 2;
    grid.text_if_empty(r0 + (rows - 1) / 2, start, shown, cols - 2);
  }

  void grafic(const OLI_Item& item) {
    const OLI_Grafic& g = doc->grafics[static_cast<std::size_t>(item.grafic)];
    OLI_Grafic_Frame f;
    Init_OLI_Grafic_Frame(&f, &g, &item);
    int first = 0, count = static_cast<int>(g.commands.size());
    if (item.kind == OLI_ITEM_STRIPE) {
      first = g.stripes[static_cast<std::size_t>(item.stripe)].first;
      count = g.stripes[static_cast<std::size_t>(item.stripe)].count;
    }
    long box_r0 = row_of(item.y), box_r1 = row_of(item.y + item.h) - 1;
    for (int i = first; i < first + count; ++i) {
      const OLI_Grafic_Command& c = g.commands[static_cast<std::size_t>(i)];
      double px, py;
      Map_OLI_Grafic_Point(&f, c.v[0], c.v[1], &px, &py);
      switch (c.code) {
        case 1: {
          double qx, qy;
          Map_OLI_Grafic_Point(&f, c.v[2], c.v[3], &qx, &qy);
          if (std::fabs(py - qy) < 1e-9) {
            long r = std::clamp(baseline_row(py), box_r0, std::max(box_r0, box_r1));
            for (long col = col_of(std::min(px, qx)); col < col_of(std::max(px, qx)); ++col)
              grid.put_if_blank(r, col, box_h);
          } else if (std::fabs(px - qx) < 1e-9) {
            for (long r = row_of(std::min(py, qy)); r < row_of(std::max(py, qy)); ++r)
              grid.put_if_blank(r, col_of(px), box_v);
          }
          break;
        }
        case 2: {
          long r = std::clamp(baseline_row(py), box_r0, std::max(box_r0, box_r1));
          const OLI_Text_Line& l = doc->lines[static_cast<std::size_t>(c.text_line)];
          // A text printed twice a little apart is bold on paper; once is enough here.
          if (last_text && last_row == r && std::labs(last_col - col_of(px)) <= 1 &&
              OLI_Line_UTF8(*last_text) == OLI_Line_UTF8(l))
            break;
          decoded(r, col_of(px), l);
          last_text = &l;
          last_row = r;
          last_col = col_of(px);
          break;
        }
        case 27:
        case 75: {
          double rx, ry, rw, rh;
          OLI_Symbol_Rect(&f, &c, &rx, &ry, &rw, &rh);
          int pictogram = c.code == 27 ? Find_OLI_Pictogram(c.name) : OLI_PICTOGRAM_NONE;
          std::string label = pictogram == OLI_PICTOGRAM_WALL ? "Wand"
                              : pictogram == OLI_PICTOGRAM_PILLAR ? "Pfeiler"
                              : pictogram == OLI_PICTOGRAM_LOAD_POSITIONS ? "Lastpositionen"
                              : c.code == 75 ? "[Bild " + OLI_Symbol_Base_Name(c.name) + "]"
                                             : OLI_Symbol_Label(c.name);
          long r0 = row_of(ry), rows = std::max(1L, row_of(ry + rh) - r0);
          frame(r0, col_of(rx), rows, col_of(rx + rw) - col_of(rx), label,
                baseline_row(ry + std::min(rh, line)));
          break;
        }
        case 34: {
          int pictogram = Find_OLI_Pictogram(c.name);
          std::string shown = pictogram == OLI_PICTOGRAM_OKAY_BOX    ? "[x]"
                              : pictogram == OLI_PICTOGRAM_EMPTY_BOX ? "[ ]"
                                                                     : "[" + OLI_Symbol_Base_Name(c.name) + "]";
          long r = std::clamp(baseline_row(py), box_r0, std::max(box_r0, box_r1));
          grid.text(r, col_of(px), shown, 40);
          break;
        }
        default: break;
      }
    }
  }

  void page(const OLI_Page& p, std::string* out) {
    grid.rows.clear();
    for (const OLI_Item& item : p.items) {
      switch (item.kind) {
        case OLI_ITEM_TEXT: text_line(item); break;
        case OLI_ITEM_RULE: rule(item); break;
        default: grafic(item); break;
      }
    }
    for (std::vector<unsigned>& r : grid.rows)
      for (unsigned& c : r)
        if (c == text_blank) c = blank;
    while (!grid.rows.empty()) {
      std::vector<unsigned>& r = grid.rows.back();
      while (!r.empty() && r.back() == blank) r.pop_back();
      if (!r.empty()) break;
      grid.rows.pop_back();
    }
    for (std::vector<unsigned>& r : grid.rows) {
      while (!r.empty() && r.back() == blank) r.pop_back();
      for (unsigned c : r) Append_UTF8(out, c);
      out->push_back('\n');
    }
  }
};

}  // namespace

int Render_OLI_Text(const OLI_Document* document, const OLI_Layout* layout, std::string* utf8) {
  if (!document || !layout || !utf8) return 1;
  utf8->clear();
  Text_Renderer r{document, layout, layout->metrics.cell_cm, layout->metrics.line_cm, {}};
  for (std::size_t i = 0; i < layout->pages.size(); ++i) {
    if (i) utf8->append("\f\n");
    r.page(layout->pages[i], utf8);
  }
  return 0;
}

int Render_OLI_Document_Text(const OLI_Document* document, std::string* utf8) {
  if (!document || !utf8) return 1;
  OLI_Metrics metrics;
  Init_OLI_Text_Metrics(&metrics);
  OLI_Layout layout;
  Layout_OLI_Document(document, &metrics, &layout);
  return Render_OLI_Text(document, &layout, utf8);
}
