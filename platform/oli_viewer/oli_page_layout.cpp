// Page layout of a listing. One pass over the elements with the state of the
// graphics library's layout calls: current page and y, margins, the
// right-most edge reached, the lowest output, 16 stored positions and a
// margin stack.
#include "platform/oli_viewer/oli_page_layout.h"

#include <algorithm>
#include <cmath>

namespace {

const double eps = 1e-6;
const double stripe_units_across = 2200.0;  // stripes without a width span the text area

struct Position {
  int page = 0;
  double y = 0;
};

struct Segment {  // body lines of one table on one page, for the column rules
  bool open = false;
  int page = 0;
  double top = 0, bottom = 0, left = 0, width = 0;
};

struct Layouter {
  const OLI_Document* doc;
  const OLI_Metrics* m;
  OLI_Layout* out;

  int page = 0;
  double y = 0;
  double left = 0, right = 0, max_right = 0;
  Position frontier;
  Position slots[OLI_SLOTS];
  bool slot_set[OLI_SLOTS] = {};
  std::vector<std::pair<double, double>> margin_stack;
  int flags = 896;
  int contents_line = -1;
  int nesting = 0;
  std::vector<std::size_t> pending_outline;
  bool full = false;

  // Container of body lines: 0 none, 1 table, 2 paragraph.
  int container = 0;
  const OLI_Table* table = nullptr;
  double table_left = 0;
  Segment segment;
  const OLI_Para_Format* format = nullptr;
  bool first_para_line = true;

  void diagnose(int severity, int line, const std::string& message) {
    out->diagnostics.push_back({severity, line, message});
  }

  double snap_x(double v) const { return m->snap ? std::round(v / m->cell_cm) * m->cell_cm : v; }
  double snap_y(double v) const { return m->snap ? std::round(v / m->line_cm) * m->line_cm : v; }
  double page_width() const { return m->page_width_cm; }

  void ensure_page(int p) {
    while (static_cast<int>(out->pages.size()) <= p) {
      OLI_Page fresh;
      fresh.contents_line = contents_line;
      out->pages.push_back(fresh);
    }
  }

  void next_page() {
    if (page + 1 >= OLI_MAX_PAGES) {
      if (!full) diagnose(OLI_WARNING, 0, "listing longer than " + std::to_string(OLI_MAX_PAGES) + " pages");
      full = true;
      return;
    }
    close_segment();
    ++page;
    ensure_page(page);
    // A page reached again (blocks side by side) continues below what it holds.
    y = out->pages[static_cast<std::size_t>(page)].lowest;
  }

  bool fits(double h) const {
    return m->page_height_cm <= 0.0 || y <= eps || y + h <= m->page_height_cm + eps;
  }

  // Makes room for h at the current position, breaking the page if needed.
  void make_room(double h) {
    if (!fits(h)) next_page();
  }

  void advance(double h) {
    y += h;
    OLI_Page& p = out->pages[static_cast<std::size_t>(page)];
    p.lowest = std::max(p.lowest, y);
    if (page > frontier.page || (page == frontier.page && y > frontier.y)) frontier = {page, y};
  }

  void add_item(const OLI_Item& item) {
    if (full) return;
    OLI_Page& p = out->pages[static_cast<std::size_t>(page)];
    if (p.items.empty() && p.contents_line < 0) p.contents_line = contents_line;
    p.items.push_back(item);
    for (std::size_t i : pending_outline) {
      out->outline[i].page = page;
      out->outline[i].y = item.y;
    }
    pending_outline.clear();
  }

  static int visible_cells(const OLI_Text_Line& line) {
    int n = static_cast<int>(line.cells.size());
    while (n > 0 && line.cells[static_cast<std::size_t>(n - 1)].byte == ' ') --n;
    return n;
  }

  // One text line at x; level 0 body, 1..3 titles.
  void place_text(int line_index, int level, double x, double pitch) {
    const OLI_Text_Line& line = doc->lines[static_cast<std::size_t>(line_index)];
    make_room(pitch);
    if (full) return;
    double cell = level ? m->title_cell_cm[level - 1] : m->cell_cm;
    OLI_Item item;
    item.kind = OLI_ITEM_TEXT;
    item.x = x;
    item.y = y;
    item.w = visible_cells(line) * cell;
    item.h = pitch;
    item.line = line_index;
    item.level = level;
    if (!line.cells.empty()) {
      add_item(item);
      max_right = std::max(max_right, x + item.w);
    }
    advance(pitch);
  }

  double title_pitch(int level) const { return m->title_line_cm[level - 1]; }

  double titles_height(const std::vector<OLI_Title>& titles) const {
    double h = 0;
    for (const OLI_Title& t : titles) h += title_pitch(t.level);
    return h;
  }

  void place_titles(const std::vector<OLI_Title>& titles) {
    for (const OLI_Title& t : titles) place_text(t.line, t.level, left, title_pitch(t.level));
  }

  // ---- tables

  void begin_table(std::size_t element) {
    const OLI_Table& t = doc->tables[static_cast<std::size_t>(doc->elements[element].index)];
    // Height of the whole table and of its head with the first body lines.
    double body = 0, head_part = titles_height(t.titles);
    int counted = 0;
    for (std::size_t e = element + 1; e < doc->elements.size(); ++e) {
      const OLI_Element& el = doc->elements[e];
      if (el.kind == OLI_EL_TABLE_END) break;
      if (el.kind != OLI_EL_LINE) continue;
      if (doc->lines[static_cast<std::size_t>(el.index)].rule_only) continue;
      body += m->line_cm;
      if (counted++ < 2) head_part += m->line_cm;
    }
    if (m->page_height_cm > 0.0 && y > eps) {
      double total = titles_height(t.titles) + body;
      bool keep = !(flags & 0x100);
      if (keep && total <= m->page_height_cm && !fits(total))
        next_page();
      else if (!fits(head_part))
        next_page();
    }
    container = 1;
    table = &t;
    table_left = left;
    segment.open = false;
    place_titles(t.titles);
  }

  void close_segment() {
    if (!segment.open) return;
    segment.open = false;
    if (!table || table->marks.empty() || segment.bottom - segment.top <= eps) return;
    OLI_Page& p = out->pages[static_cast<std::size_t>(segment.page)];
    for (double mark : table->marks) {
      OLI_Item rule;
      rule.kind = OLI_ITEM_RULE;
      rule.x = segment.left + mark * m->cell_cm;
      rule.y = segment.top;
      rule.h = segment.bottom - segment.top;
      rule.level = 0;
      p.items.push_back(rule);
    }
    for (double at : {segment.top, segment.bottom}) {
      OLI_Item frame;
      frame.kind = OLI_ITEM_RULE;
      frame.x = segment.left;
      frame.y = at;
      frame.w = std::max(segment.width, table->marks.back() * m->cell_cm);
      frame.level = 1;
      p.items.push_back(frame);
    }
  }

  void table_line(int line_index) {
    const OLI_Text_Line& line = doc->lines[static_cast<std::size_t>(line_index)];
    if (line.rule_only) {
      OLI_Item rule;
      rule.kind = OLI_ITEM_RULE;
      rule.x = left;
      rule.y = y;
      rule.w = std::max(0.0, page_width() - right - left);
      rule.level = 2;
      add_item(rule);
      return;
    }
    if (line.cells.empty() && !fits(m->line_cm)) {
      next_page();  // an empty line at a page end is absorbed by the break
      return;
    }
    make_room(m->line_cm);
    if (full) return;
    double top = y;
    place_text(line_index, 0, left, m->line_cm);
    if (segment.open && (segment.page != page || std::fabs(segment.bottom - top) > eps)) close_segment();
    if (!segment.open) {
      segment.open = true;
      segment.page = page;
      segment.top = top;
      segment.left = table_left;
      segment.width = 0;
    }
    segment.bottom = y;
    segment.width = std::max(segment.width, left - table_left + visible_cells(line) * m->cell_cm);
  }

  void end_table() {
    close_segment();
    container = 0;
    table = nullptr;
  }

  // ---- paragraphs

  void begin_para(const OLI_Para_Format* f) {
    format = f;
    container = 2;
    first_para_line = true;
    if (f->spacing_cm > 0.0 && y > eps) {
      double dy = snap_y(f->spacing_cm);
      if (fits(dy)) advance(dy); else next_page();
    }
  }

  void para_line(int line_index) {
    double indent = format ? (first_para_line ? format->indent_1_cm : format->indent_2_cm) : 0.0;
    double pitch = m->line_cm * (format && !m->snap ? format->line_factor : 1.0);
    first_para_line = false;
    double x = std::max(0.0, left + snap_x(indent));
    place_text(line_index, 0, x, pitch);
  }

  void end_para(double after) {
    container = 0;
    format = nullptr;
    if (after > 0.0) {
      double dy = snap_y(after);
      if (fits(dy)) advance(dy); else next_page();
    }
  }

  // ---- graphics

  void place_grafic(int index) {
    const OLI_Grafic& g = doc->grafics[static_cast<std::size_t>(index)];
    if (g.is_stripes) return place_stripes(index, g);
    double w = std::fabs(g.x1 - g.x0), h = std::fabs(g.y1 - g.y0);
    if (m->snap) {
      w = std::max(m->cell_cm, snap_x(w));
      h = std::max(m->line_cm, snap_y(h));
    }
    w = std::min(w, page_width());
    if (m->page_height_cm > 0.0) h = std::min(h, m->page_height_cm);
    make_room(titles_height(g.titles) + h);
    place_titles(g.titles);
    make_room(h);
    if (full) return;
    OLI_Item item;
    item.kind = OLI_ITEM_GRAFIC;
    item.x = left;
    item.y = y;
    item.w = w;
    item.h = h;
    item.grafic = index;
    add_item(item);
    max_right = std::max(max_right, left + w);
    advance(h);
  }

  void place_stripes(int index, const OLI_Grafic& g) {
    double across = std::max(1.0, page_width() - right - left);
    double units = stripe_units_across;
    for (const OLI_Stripe& s : g.stripes)
      if (s.x1 > s.x0) {
        units = s.x1 - s.x0;
        break;
      }
    double scale = across / units;
    place_titles(g.titles);
    for (std::size_t i = 0; i < g.stripes.size() && !full; ++i) {
      const OLI_Stripe& s = g.stripes[i];
      double h = (s.y1 - s.y0) * scale;
      if (m->snap) h = std::max(m->line_cm, snap_y(h));
      if (m->page_height_cm > 0.0) h = std::min(h, m->page_height_cm);
      make_room(h);
      if (full) return;
      OLI_Item item;
      item.kind = OLI_ITEM_STRIPE;
      item.x = left;
      item.y = y;
      item.w = across;
      item.h = h;
      item.grafic = index;
      item.stripe = static_cast<int>(i);
      item.scale = scale;
      add_item(item);
      max_right = std::max(max_right, left + across);
      advance(h);
    }
  }

  // ---- directives

  void clamp_margins(int line) {
    double limit = std::max(0.0, page_width() - 1.0);
    if (left < 0.0) left = 0.0;
    if (left > limit) {
      diagnose(OLI_NOTE, line, "left margin beyond the page");
      left = limit;
    }
    if (right < 0.0) right = 0.0;
    if (right > limit) right = limit;
  }

  void directive(const OLI_Directive& d, int line) {
    switch (d.call) {
      case OLI_DIR_SET_LAYOUT: break;
      case OLI_DIR_SET_MARGINS_CM:
        if (d.mode & 0x10000) {
          left += snap_x(d.reals[0]);
          right += snap_x(d.reals[1]);
          clamp_margins(line);
        } else if (d.mode & 0x1) {
          left = snap_x(d.reals[0]);
          right = snap_x(d.reals[1]);
          clamp_margins(line);
          max_right = left;
        }
        break;
      case OLI_DIR_SET_MARGINS_CHAR:
        left = (d.mode & 0x80000 ? max_right : 0.0) + snap_x(d.reals[0] * m->cell_cm);
        clamp_margins(line);
        break;
      case OLI_DIR_SET_Y_POSITION_CM:
        if (d.mode == 4) {
          if (frontier.page != page) close_segment();
          page = frontier.page;
          y = frontier.y;
        } else if (d.mode != 1) {
          diagnose(OLI_NOTE, line, "vertical position mode " + std::to_string(d.mode) + " read as relative");
        }
        if (d.mode != 4 || d.reals[0] != 0.0) {
          double dy = snap_y(-d.reals[0]);
          y = std::max(0.0, y + dy);
          if (m->page_height_cm > 0.0 && y > m->page_height_cm) next_page();
        }
        break;
      case OLI_DIR_RESERVE_SPACE_CM:
        if (m->page_height_cm > 0.0 && d.reals[0] > 0.0 && !fits(d.reals[0])) next_page();
        break;
      case OLI_DIR_STORE_Y_POSITION:
        slots[d.mode] = {page, y};
        slot_set[d.mode] = true;
        break;
      case OLI_DIR_RESTORE_Y_POSITION:
        if (!slot_set[d.mode]) {
          diagnose(OLI_WARNING, line, "position slot " + std::to_string(d.mode) + " restored before it was stored");
          break;
        }
        if (slots[d.mode].page != page) close_segment();
        page = slots[d.mode].page;
        y = slots[d.mode].y;
        break;
      case OLI_DIR_RESET_MAX_MARGIN: max_right = left; break;
      case OLI_DIR_PUSH_MARGINS:
        if (margin_stack.size() >= OLI_MAX_MARGIN_STACK) {
          diagnose(OLI_WARNING, line, "margin stack full");
          break;
        }
        margin_stack.push_back({left, right});
        break;
      case OLI_DIR_POP_MARGINS:
        if (margin_stack.empty()) {
          diagnose(OLI_WARNING, line, "margins popped without a push");
          break;
        }
        left = margin_stack.back().first;
        right = margin_stack.back().second;
        margin_stack.pop_back();
        break;
      case OLI_DIR_SET_BOOKMARK: bookmark(d); break;
    }
  }

  void bookmark(const OLI_Directive& d) {
    int base = out->title.empty() && contents_line < 0 ? 0 : 1;
    if (d.mode == 17) {
      if (nesting > 0) --nesting;
      return;
    }
    if (!d.has_text) return;
    OLI_Outline_Entry e;
    e.depth = base + nesting;
    e.text = d.text;
    e.page = page;
    e.y = y;
    out->outline.push_back(e);
    pending_outline.push_back(out->outline.size() - 1);
    if (d.mode == 16 && nesting < 8) ++nesting;
  }

  void contents(int line_index) {
    const OLI_Text_Line& line = doc->lines[static_cast<std::size_t>(line_index)];
    std::string text;
    for (const OLI_Cell& c : line.cells) text.push_back(static_cast<char>(c.byte));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (text.empty()) return;
    contents_line = line_index;
    if (out->title.empty()) out->title = text;
    OLI_Page& p = out->pages[static_cast<std::size_t>(page)];
    if (p.items.empty()) p.contents_line = line_index;
    nesting = 0;
    OLI_Outline_Entry e;
    e.depth = 0;
    e.text = text;
    e.page = page;
    e.y = y;
    out->outline.push_back(e);
    pending_outline.push_back(out->outline.size() - 1);
  }

  void new_page() {
    // A break before anything was drawn opens no empty page.
    const OLI_Page& last = out->pages[static_cast<std::size_t>(frontier.page)];
    if (last.items.empty() && frontier.y <= eps) {
      page = frontier.page;
      y = 0;
      return;
    }
    page = frontier.page;
    next_page();
    y = 0;
    frontier = {page, 0.0};
  }

  void run() {
    ensure_page(0);
    for (std::size_t i = 0; i < doc->elements.size() && !full; ++i) {
      const OLI_Element& e = doc->elements[i];
      switch (e.kind) {
        case OLI_EL_CONTENTS: contents(e.index); break;
        case OLI_EL_NEWPAGE: new_page(); break;
        case OLI_EL_FLAGS: flags = static_cast<int>(e.value); break;
        case OLI_EL_DIRECTIVE:
          directive(doc->directives[static_cast<std::size_t>(e.index)], e.source_line);
          break;
        case OLI_EL_TABLE_BEGIN: begin_table(i); break;
        case OLI_EL_LINE:
          if (container == 2) para_line(e.index);
          else table_line(e.index);
          break;
        case OLI_EL_TABLE_END: end_table(); break;
        case OLI_EL_PARA_FORMAT: begin_para(&doc->formats[static_cast<std::size_t>(e.index)]); break;
        case OLI_EL_PARA_END: end_para(e.value); break;
        case OLI_EL_GRAFIC: place_grafic(e.index); break;
      }
    }
    close_segment();
    // Bookmarks after the last output point at the end.
    for (std::size_t i : pending_outline) {
      out->outline[i].page = page;
      out->outline[i].y = y;
    }
    // Trailing pages that nothing reached (a break at the very end) are dropped.
    while (out->pages.size() > 1 && out->pages.back().items.empty()) out->pages.pop_back();
    for (OLI_Outline_Entry& o : out->outline)
      if (o.page >= static_cast<int>(out->pages.size())) {
        o.page = static_cast<int>(out->pages.size()) - 1;
        o.y = 0;
      }
  }
};

}  // namespace

void Init_OLI_Print_Metrics(OLI_Metrics* m) {
  if (!m) return;
  m->cell_cm = OLI_CELL_CM;
  m->line_cm = OLI_LINE_CM;
  const double sizes[3] = {9.5, 8.5, 7.5};
  const double pitches[3] = {12.5, 10.5, 9.0};
  for (int i = 0; i < 3; ++i) {
    m->title_cell_cm[i] = sizes[i] * 1233.0 / 2048.0 * OLI_POINT_CM;
    m->title_line_cm[i] = pitches[i] * OLI_POINT_CM;
  }
  m->page_width_cm = 17.5;
  m->page_height_cm = 26.2;
  m->snap = 0;
}

void Init_OLI_Text_Metrics(OLI_Metrics* m) {
  if (!m) return;
  m->cell_cm = OLI_CELL_CM;
  m->line_cm = OLI_LINE_CM;
  for (int i = 0; i < 3; ++i) {
    m->title_cell_cm[i] = OLI_CELL_CM;
    m->title_line_cm[i] = OLI_LINE_CM;
  }
  m->page_width_cm = 17.5;
  m->page_height_cm = 0.0;
  m->snap = 1;
}

int Layout_OLI_Document(const OLI_Document* document, const OLI_Metrics* metrics, OLI_Layout* layout) {
  if (!document || !metrics || !layout) return 1;
  *layout = OLI_Layout();
  layout->metrics = *metrics;
  Layouter l;
  l.doc = document;
  l.m = &layout->metrics;
  l.out = layout;
  l.run();
  return l.full ? 1 : 0;
}
