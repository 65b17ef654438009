// Parser of the output mark-up. Blocks are read by position, as their
// writers lay them out; a line with "#" in column 0 is never text, so a
// keyword always ends whatever was being read and the parser picks up again
// there. Directive lines may stand inside a table or paragraph body.
#include "platform/oli_viewer/oli_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/kav_env.h"
#include "platform/oli_viewer/oli_symbols.h"

namespace {

const unsigned char quote_open = 0xAE;   // «
const unsigned char quote_close = 0xAF;  // »
const double max_length_cm = 1000.0;     // bound of any length in cm
const double max_grafic_unit = 1.0e6;    // bound of stripe coordinates

bool is_blank(const std::string& s) {
  for (char c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::vector<std::string_view> words_of(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

bool parse_int(std::string_view w, int* value) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  long long v = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return false;
  if (v < -2147483647LL || v > 2147483647LL) return false;
  *value = static_cast<int>(v);
  return true;
}

bool parse_real(std::string_view w, double* value) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), v);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return false;
  if (!std::isfinite(v)) return false;
  *value = v;
  return true;
}

bool parse_hex(std::string_view w, unsigned* value) {
  if (w.size() < 3 || w[0] != '0' || (w[1] != 'x' && w[1] != 'X')) return false;
  w.remove_prefix(2);
  unsigned long long v = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), v, 16);
  if (r.ec != std::errc() || r.ptr != w.data() + w.size() || v > 0xFFFFFFFFULL) return false;
  *value = static_cast<unsigned>(v);
  return true;
}

// Every word of the line is a number.
bool numbers_of(const std::string& s, std::vector<double>* out) {
  out->clear();
  for (std::string_view w : words_of(s)) {
    double v;
    if (!parse_real(w, &v)) return false;
    out->push_back(v);
  }
  return !out->empty();
}

bool is_integral(double v) { return std::fabs(v) < 2.0e9 && v == std::floor(v); }

bool ints_of(const std::string& s, std::vector<int>* out) {
  out->clear();
  for (std::string_view w : words_of(s)) {
    int v;
    if (!parse_int(w, &v)) return false;
    out->push_back(v);
  }
  return !out->empty();
}

// Unit codes of paragraph records: 1 mm, 2 cm, 4 points (the viewer's choice).
double unit_to_cm(int unit, double value) {
  switch (unit) {
    case 1: return value * 0.1;
    case 4: return value * OLI_POINT_CM;
    default: return value;
  }
}

struct Parser {
  OLI_Document* doc;
  std::vector<std::string> lines;
  std::size_t pos = 0;
  const OLI_Para_Format* tab_format = nullptr;  // tab stops for paragraph lines

  void diagnose(int severity, std::size_t index, const std::string& message) {
    if (doc->diagnostics.size() >= 10000) return;  // a ruined file says enough by then
    doc->diagnostics.push_back({severity, static_cast<int>(index + 1), message});
  }
  void warn(std::size_t index, const std::string& message) { diagnose(OLI_WARNING, index, message); }
  void note(std::size_t index, const std::string& message) { diagnose(OLI_NOTE, index, message); }

  bool at_end() const { return pos >= lines.size(); }
  bool is_keyword_line(std::size_t i) const { return i < lines.size() && !lines[i].empty() && lines[i][0] == '#'; }
  std::string keyword(std::size_t i) const {
    const std::string& s = lines[i];
    std::size_t end = s.find_first_of(" \t");
    return s.substr(0, end);
  }
  void skip_blank_lines() {
    while (!at_end() && is_blank(lines[pos])) ++pos;
  }

  void emit(int kind, int index, double value, std::size_t line) {
    OLI_Element e;
    e.kind = kind;
    e.index = index;
    e.value = value;
    e.source_line = static_cast<int>(line + 1);
    doc->elements.push_back(e);
  }

  // A text line of the listing as cells; marker blank already removed.
  int add_text(std::string_view bytes, std::size_t index) {
    OLI_Text_Line line;
    line.source_line = static_cast<int>(index + 1);
    int unknown = 0;
    Decode_OLI_Text(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &line,
                    &unknown);
    if (unknown) note(index, "unknown escape dropped");
    bool control = false;
    std::vector<OLI_Cell> cells;
    cells.reserve(line.cells.size());
    for (const OLI_Cell& c : line.cells) {
      if (c.byte == '\t') {
        std::size_t next = next_tab(cells.size());
        while (cells.size() < next) cells.push_back({' ', c.style});
        continue;
      }
      if (c.byte < 0x20) {
        control = true;
        cells.push_back({' ', c.style});
        continue;
      }
      cells.push_back(c);
    }
    line.cells.swap(cells);
    if (control) warn(index, "control byte in text");
    doc->lines.push_back(std::move(line));
    return static_cast<int>(doc->lines.size() - 1);
  }

  std::size_t next_tab(std::size_t cell) const {
    if (tab_format) {
      for (double cm : tab_format->tabs_cm) {
        std::size_t stop = static_cast<std::size_t>(std::lround(cm / OLI_CELL_CM));
        if (stop > cell && stop < 1000) return stop;
      }
      if (tab_format->tab_interval_cm > 0.0) {
        std::size_t step = static_cast<std::size_t>(std::lround(tab_format->tab_interval_cm / OLI_CELL_CM));
        if (step > 0 && step < 1000) return (cell / step + 1) * step;
      }
    }
    return (cell / 8 + 1) * 8;
  }

  // Title, body and contents lines begin with a marker blank.
  int marked_text(std::size_t index, const char* what) {
    std::string_view s = lines[index];
    if (!s.empty() && s[0] == ' ') {
      s.remove_prefix(1);
    } else if (!s.empty()) {
      warn(index, std::string(what) + " does not begin with a blank");
    }
    return add_text(s, index);
  }

  // ---- directives

  bool directive_line_here() const {
    if (!is_keyword_line(pos)) return false;
    std::string k = keyword(pos);
    return k == "#OLI" || k == "#SETFLAGS";
  }

  void take_directive_line() {
    if (keyword(pos) == "#SETFLAGS")
      parse_setflags();
    else
      parse_directive();
  }

  void parse_setflags() {
    std::size_t at = pos++;
    std::vector<int> v;
    if (!at_end() && !is_keyword_line(pos) && ints_of(lines[pos], &v) && v.size() == 1) {
      emit(OLI_EL_FLAGS, -1, v[0], at);
      ++pos;
      return;
    }
    warn(at, "#SETFLAGS without its value line");
  }

  void parse_directive() {
    std::size_t at = pos++;
    const std::string& s = lines[at];
    std::vector<std::string_view> w = words_of(std::string_view(s).substr(4));
    if (w.empty()) {
      warn(at, "#OLI without a call name");
      return;
    }
    struct Call {
      const char* name;
      int call;
      int ints;    // leading integer arguments (0 or 1)
      int reals;   // real arguments after them
      int optional_int;
    };
    static const Call calls[] = {
        {"setLayout", OLI_DIR_SET_LAYOUT, 1, 0, 0},
        {"setMarginsCM", OLI_DIR_SET_MARGINS_CM, 1, 2, 0},
        {"setMarginsChar", OLI_DIR_SET_MARGINS_CHAR, 1, 4, 0},
        {"setYPositionCM", OLI_DIR_SET_Y_POSITION_CM, 1, 1, 0},
        {"reserveSpaceCM", OLI_DIR_RESERVE_SPACE_CM, 0, 1, 0},
        {"storeYPosition", OLI_DIR_STORE_Y_POSITION, 1, 0, 0},
        {"restoreYPosition", OLI_DIR_RESTORE_Y_POSITION, 1, 0, 0},
        {"resetMaxMargin", OLI_DIR_RESET_MAX_MARGIN, 0, 0, 0},
        {"pushMargins", OLI_DIR_PUSH_MARGINS, 0, 0, 1},
        {"popMargins", OLI_DIR_POP_MARGINS, 0, 0, 1},
        {"setBookmark", OLI_DIR_SET_BOOKMARK, 1, 0, 0},
    };
    const Call* call = nullptr;
    for (const Call& c : calls)
      if (w[0] == c.name) call = &c;
    if (!call) {
      warn(at, "unknown layout call \"" + std::string(w[0]) + "\"");
      return;
    }
    OLI_Directive d;
    d.call = call->call;
    std::size_t arg = 1;
    bool ok = true;
    if (call->ints) ok = arg < w.size() && parse_int(w[arg++], &d.mode);
    for (int r = 0; ok && r < call->reals; ++r) {
      ok = arg < w.size() && parse_real(w[arg++], &d.reals[r]) &&
           std::fabs(d.reals[r]) <= max_length_cm;
    }
    if (ok && call->optional_int && arg < w.size()) ok = parse_int(w[arg++], &d.mode);
    if (ok && call->call == OLI_DIR_SET_BOOKMARK) {
      std::size_t open = s.find(static_cast<char>(quote_open));
      if (open != std::string::npos) {
        std::size_t close = s.find(static_cast<char>(quote_close), open + 1);
        if (close == std::string::npos) {
          warn(at, "bookmark text not closed by \xAF");
          close = s.size();
        }
        d.text = s.substr(open + 1, close - open - 1);
        d.has_text = 1;
      } else if (d.mode != 17) {
        warn(at, "bookmark without a text");
      }
      arg = w.size();
    }
    if (!ok) {
      warn(at, "bad arguments of layout call " + std::string(call->name));
      return;
    }
    if (arg < w.size()) note(at, "extra arguments of layout call " + std::string(call->name));
    if ((d.call == OLI_DIR_STORE_Y_POSITION || d.call == OLI_DIR_RESTORE_Y_POSITION) &&
        (d.mode < 0 || d.mode >= OLI_SLOTS)) {
      warn(at, "position slot " + std::to_string(d.mode) + " out of range 0.." +
                   std::to_string(OLI_SLOTS - 1));
      return;
    }
    doc->directives.push_back(d);
    emit(OLI_EL_DIRECTIVE, static_cast<int>(doc->directives.size() - 1), 0, at);
  }

  // ---- heads: a count triple and that many title lines

  // Reads the count line at pos. Returns false (nothing consumed) when the
  // line is not three integers.
  bool read_counts(int counts[3], const char* what) {
    skip_blank_lines();
    if (at_end() || is_keyword_line(pos)) {
      warn(pos < lines.size() ? pos : lines.size() - 1, std::string(what) + ": count line missing");
      return false;
    }
    std::vector<int> v;
    if (!ints_of(lines[pos], &v) || v.size() != 3) {
      warn(pos, std::string(what) + ": count line is not three integers");
      return false;
    }
    int total = 0;
    for (int i = 0; i < 3; ++i) {
      if (v[i] < 0 || v[i] > OLI_MAX_TITLES) {
        warn(pos, std::string(what) + ": title count out of range");
        counts[0] = counts[1] = counts[2] = 0;
        ++pos;
        return true;
      }
      total += v[i];
    }
    if (total > OLI_MAX_TITLES) {
      warn(pos, std::string(what) + ": too many title lines");
      counts[0] = counts[1] = counts[2] = 0;
      ++pos;
      return true;
    }
    for (int i = 0; i < 3; ++i) counts[i] = v[i];
    ++pos;
    return true;
  }

  void read_titles(const int counts[3], std::vector<OLI_Title>* titles, const char* what) {
    for (int level = 1; level <= 3; ++level) {
      for (int k = 0; k < counts[level - 1]; ++k) {
        if (at_end() || is_keyword_line(pos)) {
          warn(at_end() ? lines.size() - 1 : pos, std::string(what) + ": fewer title lines than counted");
          return;
        }
        titles->push_back({marked_text(pos, "title line"), level});
        ++pos;
      }
    }
  }

  // ---- tables and plain text

  void parse_table(bool is_text) {
    std::size_t at = pos++;
    OLI_Table table;
    table.is_text = is_text ? 1 : 0;
    if (!is_text) read_table_head(&table);
    doc->tables.push_back(table);
    int index = static_cast<int>(doc->tables.size() - 1);
    emit(OLI_EL_TABLE_BEGIN, index, 0, at);
    bool body = false;
    int closed = 0;
    while (true) {
      if (at_end()) {
        warn(lines.size() - 1, std::string(is_text ? "text" : "table") + " from line " +
                                   std::to_string(at + 1) + " not closed by #END_OF_TEXT");
        break;
      }
      if (is_keyword_line(pos)) {
        std::string k = keyword(pos);
        if (k == "#END_OF_TEXT") {
          closed = 1;
          ++pos;
          break;
        }
        if (directive_line_here()) {
          take_directive_line();
          continue;
        }
        // The verification print-out lets a head-only table end at the next block.
        if (body)
          warn(pos, std::string(is_text ? "text" : "table") + " from line " + std::to_string(at + 1) +
                        " ended by " + k + " without #END_OF_TEXT");
        else
          note(pos, "table without body ended by " + k);
        break;
      }
      emit(OLI_EL_LINE, marked_text(pos, "body line"), 0, pos);
      body = true;
      ++pos;
    }
    doc->tables[index].closed = closed;
    emit(OLI_EL_TABLE_END, index, 0, pos < lines.size() ? pos : lines.size() - 1);
  }

  void read_table_head(OLI_Table* table) {
    if (!read_counts(table->counts, "table")) {
      // Without a count line the column line may still follow.
    } else {
      read_titles(table->counts, &table->titles, "table");
    }
    skip_blank_lines();
    if (at_end() || is_keyword_line(pos)) {
      warn(at_end() ? lines.size() - 1 : pos, "table: column line missing");
      return;
    }
    std::vector<double> v;
    if (!numbers_of(lines[pos], &v) || v.size() < 4 || !is_integral(v[0]) || !is_integral(v[1]) ||
        !is_integral(v[2]) || !is_integral(v[3])) {
      warn(pos, "table: bad column line");
      return;  // the line is read as body
    }
    std::size_t column_at = pos++;
    for (int i = 0; i < 4; ++i) table->column[i] = static_cast<int>(v[i]);
    int n = 0;
    if (v.size() >= 5) {
      if (!is_integral(v[4])) {
        warn(column_at, "table: column mark count is not an integer");
        return;
      }
      n = static_cast<int>(v[4]);
    }
    std::vector<double> rest(v.begin() + (v.size() >= 5 ? 5 : v.size()), v.end());
    std::size_t used = 0;
    // The "2 0 -1 -1 n" form carries eight more integers before its marks,
    // except where the next line holds just the n marks (the timber and
    // load-collective print-outs write "2 0 -1 -1 1\n 10\n").
    bool eight_numbers = table->column[0] == 2 && v.size() >= 5;
    if (eight_numbers && rest.empty() && n != 8) {
      std::size_t next = pos;
      while (next < lines.size() && is_blank(lines[next])) ++next;
      std::vector<double> marks_only;
      if (next < lines.size() && !is_keyword_line(next) && numbers_of(lines[next], &marks_only) &&
          static_cast<int>(marks_only.size()) == n)
        eight_numbers = false;
    }
    if (eight_numbers) {
      int have = 0;
      while (have < 8) {
        if (used < rest.size()) {
          table->extra[have++] = is_integral(rest[used]) ? static_cast<int>(rest[used]) : 0;
          ++used;
          continue;
        }
        skip_blank_lines();
        std::vector<double> more;
        if (at_end() || is_keyword_line(pos) || !numbers_of(lines[pos], &more)) {
          warn(column_at, "table: column line of form 2 lacks its eight numbers");
          break;
        }
        rest.insert(rest.end(), more.begin(), more.end());
        ++pos;
      }
    }
    if (n < 0 || n > OLI_MAX_MARKS) {
      warn(column_at, "table: column mark count " + std::to_string(n) + " out of range");
      return;
    }
    std::vector<double> marks(rest.begin() + static_cast<long>(used), rest.end());
    while (static_cast<int>(marks.size()) < n) {
      skip_blank_lines();
      std::vector<double> more;
      if (at_end() || is_keyword_line(pos) || !numbers_of(lines[pos], &more)) {
        warn(column_at, "table: fewer column marks than counted");
        break;
      }
      marks.insert(marks.end(), more.begin(), more.end());
      ++pos;
    }
    if (static_cast<int>(marks.size()) > n) {
      note(column_at, "table: more column marks than counted");
      marks.resize(static_cast<std::size_t>(n));
    }
    for (double m : marks) {
      if (m < 0.0 || m > 400.0) {
        warn(column_at, "table: column mark out of range");
        continue;
      }
      table->marks.push_back(m);
    }
  }

  // ---- graphics

  std::size_t last_index() const { return lines.empty() ? 0 : lines.size() - 1; }

  bool read_rect(double r[4], const char* what) {
    skip_blank_lines();
    std::vector<double> v;
    if (at_end() || is_keyword_line(pos) || !numbers_of(lines[pos], &v) || v.size() != 4) {
      warn(at_end() ? last_index() : pos, std::string("graphic: ") + what + " missing or not four numbers");
      return false;
    }
    for (int i = 0; i < 4; ++i) r[i] = v[static_cast<std::size_t>(i)];
    ++pos;
    return true;
  }

  void parse_grafic(bool stripes) {
    std::size_t at = pos++;
    OLI_Grafic g;
    g.is_stripes = stripes ? 1 : 0;
    g.kind = stripes ? -2 : 1;
    const char* what = stripes ? "stripe graphic" : "graphic";
    for (int head = 0; head < 2; ++head) {
      int counts[3] = {0, 0, 0};
      if (!read_counts(counts, what)) break;
      read_titles(counts, &g.titles, what);
    }
    read_kind(&g, what);
    if (stripes) {
      if (g.kind != -2) note(at, "stripe graphic of kind " + std::to_string(g.kind));
      read_stripes(&g);
      g.terminated = 1;
    } else {
      double r[4];
      if (g.flags & 0x10000) read_rect(r, "second rectangle");
      if (read_rect(r, "extent")) {
        double w = std::fabs(r[1] - r[0]), h = std::fabs(r[3] - r[2]);
        if (w > 0.0 && h > 0.0 && w <= 100.0 && h <= 100.0) {
          g.x0 = r[0];
          g.x1 = r[1];
          g.y0 = r[2];
          g.y1 = r[3];
        } else {
          warn(pos - 1, "graphic: extent out of range");
        }
      }
      if (g.kind == 3) {
        skip_blank_lines();
        std::vector<double> v;
        if (!at_end() && !is_keyword_line(pos) && numbers_of(lines[pos], &v) && v.size() == 1)
          ++pos;
        else
          warn(at_end() ? last_index() : pos, "graphic: value of kind 3 missing");
      }
      read_commands(&g, nullptr);
      if (!g.terminated)
        warn(at_end() ? last_index() : pos, "graphic from line " + std::to_string(at + 1) +
                                                " not ended by -1 or 0");
    }
    doc->grafics.push_back(std::move(g));
    emit(OLI_EL_GRAFIC, static_cast<int>(doc->grafics.size() - 1), 0, at);
  }

  void read_kind(OLI_Grafic* g, const char* what) {
    skip_blank_lines();
    std::vector<int> v;
    if (at_end() || is_keyword_line(pos) || !ints_of(lines[pos], &v)) {
      warn(at_end() ? last_index() : pos, std::string(what) + ": kind line missing");
      return;
    }
    std::size_t at = pos++;
    if (v[0] == -999) {
      if (v.size() < 2) {
        warn(at, std::string(what) + ": flags missing after -999");
        return;
      }
      g->flags = v[1];
      if (v.size() >= 3) {
        g->kind = v[2];
      } else {
        std::vector<int> k;
        if (!at_end() && ints_of(lines[pos], &k) && k.size() == 1) {
          g->kind = k[0];
          ++pos;
        } else {
          warn(at, std::string(what) + ": kind missing after the flags");
        }
      }
    } else {
      g->kind = v[0];
      if (v.size() > 1) note(at, std::string(what) + ": extra numbers on the kind line");
    }
  }

  void read_stripes(OLI_Grafic* g) {
    while (true) {
      skip_blank_lines();
      if (at_end() || is_keyword_line(pos)) return;  // the next keyword ends the graphic
      std::vector<double> v;
      if (!numbers_of(lines[pos], &v) || (v.size() != 2 && v.size() != 4)) {
        warn(pos, "stripe: bad size line");
        ++pos;
        continue;
      }
      if (g->stripes.size() >= OLI_MAX_STRIPES) {
        warn(pos, "stripe graphic: too many stripes");
        while (!at_end() && !is_keyword_line(pos)) ++pos;
        return;
      }
      OLI_Stripe s;
      bool ok = true;
      for (double x : v) ok = ok && std::fabs(x) <= max_grafic_unit;
      if (v.size() == 4) {
        s.x0 = v[0];
        s.x1 = v[1];
        s.y0 = v[2];
        s.y1 = v[3];
      } else {
        s.y1 = v[0];
      }
      if (!ok || s.y1 - s.y0 <= 0.0) {
        warn(pos, "stripe: size out of range");
        s.x0 = s.x1 = s.y0 = 0.0;
        s.y1 = 1.0;
      }
      ++pos;
      s.first = static_cast<int>(g->commands.size());
      int terminated = 0;
      g->terminated = 0;
      read_commands(g, &terminated);
      if (!terminated) warn(at_end() ? last_index() : pos, "stripe not ended by 0");
      s.count = static_cast<int>(g->commands.size()) - s.first;
      g->stripes.push_back(s);
    }
  }

  // Commands up to the terminator: "-1" or "0" in a graphic, "0" in a stripe.
  void read_commands(OLI_Grafic* g, int* stripe_end) {
    while (true) {
      if (at_end() || is_keyword_line(pos)) return;
      const std::string& s = lines[pos];
      if (is_blank(s)) {
        ++pos;
        continue;
      }
      std::vector<int> single;
      if (ints_of(s, &single) && single.size() == 1 &&
          (single[0] == 0 || (!stripe_end && single[0] == -1))) {
        ++pos;
        if (stripe_end) *stripe_end = 1;
        else g->terminated = 1;
        return;
      }
      if (g->commands.size() >= OLI_MAX_COMMANDS) {
        if (g->commands.size() == OLI_MAX_COMMANDS) warn(pos, "graphic: too many drawing commands");
        ++pos;
        continue;
      }
      read_command(g);
    }
  }

  // Text between « and » from offset on; returns false when not closed.
  bool quoted(const std::string& s, std::size_t from, std::string* text, bool* found) {
    std::size_t open = s.find(static_cast<char>(quote_open), from);
    *found = open != std::string::npos;
    if (!*found) {
      *text = s.substr(std::min(from, s.size()));
      return true;
    }
    std::size_t close = s.find(static_cast<char>(quote_close), open + 1);
    if (close == std::string::npos) {
      *text = s.substr(open + 1);
      return false;
    }
    *text = s.substr(open + 1, close - open - 1);
    return true;
  }

  void read_command(OLI_Grafic* g) {
    std::size_t at = pos++;
    const std::string& s = lines[at];
    // Words with their end offsets, so that a name can take the rest of the line.
    std::vector<std::string_view> w = words_of(s);
    auto end_of = [&](std::size_t k) {
      return static_cast<std::size_t>(w[k].data() + w[k].size() - s.data());
    };
    OLI_Grafic_Command c;
    c.source_line = static_cast<int>(at + 1);
    if (!parse_int(w[0], &c.code)) {
      warn(at, "graphic: line is not a drawing command");
      return;
    }
    auto reals = [&](std::size_t first, int count) {
      if (w.size() < first + static_cast<std::size_t>(count)) return false;
      for (int k = 0; k < count; ++k) {
        if (!parse_real(w[first + static_cast<std::size_t>(k)], &c.v[k]) || std::fabs(c.v[k]) > max_grafic_unit)
          return false;
      }
      return true;
    };
    switch (c.code) {
      case 1:
        if (!reals(1, 4)) return warn(at, "graphic: line command needs four numbers");
        break;
      case 7:
        if (!reals(1, 1)) return warn(at, "graphic: text style command needs a number");
        break;
      case 2: {
        if (!reals(1, 2)) return warn(at, "graphic: text command needs a position");
        std::string text;
        bool found;
        if (!quoted(s, end_of(2), &text, &found)) warn(at, "graphic: text not closed by \xAF");
        if (!found) warn(at, "graphic: text not quoted with \xAE");
        c.text_line = add_text(text, at);
        break;
      }
      case 27:
      case 34: {
        if (!reals(1, 2) || w.size() < 4) return warn(at, "graphic: symbol command needs a position and a name");
        std::size_t from = static_cast<std::size_t>(w[3].data() - s.data());
        c.name = s.substr(from);
        while (!c.name.empty() && (c.name.back() == ' ' || c.name.back() == '\t')) c.name.pop_back();
        std::string relative;
        if (c.code == 27 && Normalize_OLI_Symbol_Name(c.name, &relative) != 0) {
          c.refused = 1;
          warn(at, "graphic: symbol name refused (outside the symbol folder)");
        }
        break;
      }
      case 75:
        if (!read_picture(&c, s, w, at)) return;
        break;
      default:
        warn(at, "graphic: unknown drawing command " + std::to_string(c.code));
        return;
    }
    g->commands.push_back(std::move(c));
  }

  bool read_picture(OLI_Grafic_Command* c, const std::string& s,
                    const std::vector<std::string_view>& w, std::size_t at) {
    std::size_t k = 1;
    double v;
    if (w.size() < 4 || !parse_int(w[k++], &c->flags) || !parse_real(w[k++], &c->v[0]) ||
        !parse_real(w[k++], &c->v[1]) || std::fabs(c->v[0]) > max_length_cm ||
        std::fabs(c->v[1]) > max_length_cm) {
      warn(at, "graphic: picture command needs flags, width and height");
      return false;
    }
    int numbers = ((c->flags & 0x30) ? 1 : 0) + ((c->flags & 0x1) ? 2 : 0) + ((c->flags & 0xE) ? 2 : 0);
    for (int i = 0; i < numbers; ++i) {
      if (k >= w.size() || !parse_real(w[k++], &v)) {
        warn(at, "graphic: picture command lacks its numbers");
        return false;
      }
    }
    std::size_t from = k < w.size() ? static_cast<std::size_t>(w[k].data() - s.data()) : s.size();
    bool found;
    if (!quoted(s, from, &c->name, &found) || !found) warn(at, "graphic: picture name not quoted");
    if (c->flags & 0x1000) {
      read_picture_data(c, at);
    } else {
      std::string relative;
      if (Normalize_OLI_Symbol_Name(c->name, &relative) != 0) {
        c->refused = 1;
        warn(at, "graphic: picture name refused (outside the symbol folder)");
      }
    }
    return true;
  }

  void read_picture_data(OLI_Grafic_Command* c, std::size_t at) {
    skip_blank_lines();
    std::size_t i = 0;
    if (at_end() || (i = lines[pos].find_first_not_of(" \t")) == std::string::npos || lines[pos][i] != '{') {
      warn(at, "graphic: embedded picture data missing");
      return;
    }
    bool high = true, too_big = false;
    unsigned char byte = 0;
    ++i;
    while (true) {
      if (at_end() || is_keyword_line(pos)) {
        warn(at, "graphic: embedded picture data not closed by }");
        return;
      }
      const std::string& s = lines[pos];
      for (; i < s.size(); ++i) {
        char ch = s[i];
        int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                    : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                    : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (ch == '}') {
          ++pos;
          if (!high) warn(at, "graphic: odd number of digits in picture data");
          if (too_big) c->data.clear();
          return;
        }
        if (ch == ' ' || ch == '\t') continue;
        if (digit < 0) {
          warn(pos, "graphic: bad character in picture data");
          c->data.clear();
          while (!at_end() && !is_keyword_line(pos) && lines[pos].find('}') == std::string::npos) ++pos;
          if (!at_end() && !is_keyword_line(pos)) ++pos;
          return;
        }
        if (high) {
          byte = static_cast<unsigned char>(digit << 4);
        } else {
          byte = static_cast<unsigned char>(byte | digit);
          if (c->data.size() < OLI_MAX_PICTURE_BYTES) {
            c->data.push_back(byte);
          } else if (!too_big) {
            too_big = true;
            warn(pos, "graphic: embedded picture too large");
          }
        }
        high = !high;
      }
      ++pos;
      i = 0;
    }
  }

  // ---- paragraphs

  bool read_value(int* unit, double* value, std::size_t* at) {
    skip_blank_lines();
    std::vector<std::string_view> w;
    if (at_end() || is_keyword_line(pos)) return false;
    w = words_of(lines[pos]);
    if (w.size() != 2 || !parse_int(w[0], unit) || !parse_real(w[1], value) ||
        std::fabs(*value) > max_length_cm)
      return false;
    *at = pos++;
    return true;
  }

  bool read_format(OLI_Para_Format* f) {
    skip_blank_lines();
    unsigned flags = 0;
    std::vector<std::string_view> w;
    if (at_end() || is_keyword_line(pos) || (w = words_of(lines[pos])).size() != 1 || !parse_hex(w[0], &flags)) {
      warn(at_end() ? last_index() : pos, "paragraph: format flags missing");
      return false;
    }
    std::size_t at = pos++;
    f->flags = flags;
    for (unsigned head = 0x1; head <= 0x2; head <<= 1) {
      if (!(flags & head)) continue;
      int counts[3] = {0, 0, 0};
      std::vector<OLI_Title> ignored;
      if (read_counts(counts, "paragraph head")) read_titles(counts, &ignored, "paragraph head");
    }
    skip_blank_lines();
    std::vector<int> code;
    if (at_end() || is_keyword_line(pos) || !ints_of(lines[pos], &code) || code.size() != 1) {
      warn(at, "paragraph: format code missing");
      return false;
    }
    f->format_code = code[0];
    ++pos;
    int unit;
    double value;
    std::size_t vat;
    if (flags & 0x10) {
      if (!read_value(&unit, &value, &vat)) return warn(at, "paragraph: spacing missing"), false;
      f->spacing_cm = unit_to_cm(unit, value);
    }
    if (flags & 0x20) {
      skip_blank_lines();
      w = at_end() ? std::vector<std::string_view>() : words_of(lines[pos]);
      int u1, u2;
      double v1, v2;
      if (w.size() != 4 || !parse_int(w[0], &u1) || !parse_real(w[1], &v1) || !parse_int(w[2], &u2) ||
          !parse_real(w[3], &v2) || std::fabs(v1) > max_length_cm || std::fabs(v2) > max_length_cm)
        return warn(at, "paragraph: indents missing"), false;
      f->indent_1_cm = unit_to_cm(u1, v1);
      f->indent_2_cm = unit_to_cm(u2, v2);
      ++pos;
    }
    if (flags & 0x40 && !read_tabs(f, at)) return false;
    if (flags & 0x400) {
      skip_blank_lines();
      std::vector<double> v;
      if (at_end() || !numbers_of(lines[pos], &v) || v.size() != 1)
        return warn(at, "paragraph: line factor missing"), false;
      f->line_factor = v[0];
      if (!(f->line_factor >= 0.5 && f->line_factor <= 5.0)) {
        warn(pos, "paragraph: line factor out of range");
        f->line_factor = 1.0;
      }
      ++pos;
    }
    if (flags & 0x800) {
      if (!read_value(&unit, &value, &vat)) return warn(at, "paragraph: extra value missing"), false;
      f->extra_cm = unit_to_cm(unit, value);
    }
    if (flags & 0x200) {
      skip_blank_lines();
      std::vector<int> v;
      if (at_end() || !ints_of(lines[pos], &v) || v.size() != 2)
        return warn(at, "paragraph: integer pair missing"), false;
      f->pair[0] = v[0];
      f->pair[1] = v[1];
      ++pos;
    }
    return true;
  }

  bool read_tabs(OLI_Para_Format* f, std::size_t at) {
    skip_blank_lines();
    std::vector<std::string_view> w = at_end() ? std::vector<std::string_view>() : words_of(lines[pos]);
    unsigned kind = 0;
    if (w.empty() || !parse_hex(w[0], &kind)) return warn(at, "paragraph: tab record missing"), false;
    int unit;
    double value;
    std::size_t vat;
    if (kind == 0x2 && w.size() == 1) {
      ++pos;
      if (!read_value(&unit, &value, &vat)) return warn(at, "paragraph: tab interval missing"), false;
      f->tab_interval_cm = unit_to_cm(unit, value);
      return true;
    }
    int n = 0;
    if (w.size() != 2 || !parse_int(w[1], &n) || n < 0) return warn(pos, "paragraph: bad tab record"), false;
    std::size_t tabs_at = pos++;
    if (n > OLI_MAX_TABS) {
      warn(tabs_at, "paragraph: too many tab stops");
      return false;
    }
    for (int i = 0; i < n; ++i) {
      if (!read_value(&unit, &value, &vat)) return warn(tabs_at, "paragraph: fewer tab stops than counted"), false;
      f->tabs_cm.push_back(unit_to_cm(unit, value));
    }
    return true;
  }

  bool expect_list_end(const char* what) {
    skip_blank_lines();
    std::vector<int> v;
    if (!at_end() && !is_keyword_line(pos) && ints_of(lines[pos], &v) && v.size() == 1 && v[0] == -1) {
      ++pos;
      return true;
    }
    warn(at_end() ? last_index() : pos, std::string("paragraph: ") + what + " not ended by -1");
    return false;
  }

  void parse_para() {
    std::size_t at = pos++;
    while (true) {
      OLI_Para_Format f;
      if (!read_format(&f)) {
        skip_to_end_of_text();
        return;
      }
      doc->formats.push_back(f);
      int index = static_cast<int>(doc->formats.size() - 1);
      emit(OLI_EL_PARA_FORMAT, index, 0, at);
      expect_list_end("format record");
      tab_format = &doc->formats[static_cast<std::size_t>(index)];
      bool closed = false;
      while (!at_end()) {
        if (is_keyword_line(pos)) {
          if (keyword(pos) == "#END_OF_TEXT") {
            closed = true;
            ++pos;
            break;
          }
          if (directive_line_here()) {
            take_directive_line();
            tab_format = &doc->formats[static_cast<std::size_t>(index)];
            continue;
          }
          break;
        }
        emit(OLI_EL_LINE, marked_text(pos, "paragraph line"), 0, pos);
        ++pos;
      }
      tab_format = nullptr;
      if (!closed) {
        warn(at_end() ? last_index() : pos, "paragraph from line " + std::to_string(at + 1) +
                                                " not closed by #END_OF_TEXT");
        emit(OLI_EL_PARA_END, -1, 0, at_end() ? last_index() : pos);
        return;
      }
      // End record.
      skip_blank_lines();
      unsigned flags = 0;
      std::vector<std::string_view> w;
      if (at_end() || is_keyword_line(pos) || (w = words_of(lines[pos])).size() != 1 || !parse_hex(w[0], &flags)) {
        warn(at_end() ? last_index() : pos, "paragraph: end record missing");
        emit(OLI_EL_PARA_END, -1, 0, at_end() ? last_index() : pos);
        return;
      }
      std::size_t end_at = pos++;
      double after = 0.0;
      if (flags & 0x1000) {
        int unit;
        double value;
        std::size_t vat;
        if (read_value(&unit, &value, &vat))
          after = unit_to_cm(unit, value);
        else
          warn(end_at, "paragraph: spacing of the end record missing");
      }
      emit(OLI_EL_PARA_END, -1, after, end_at);
      if (!(flags & 0x4)) {
        expect_list_end("end record");
        return;
      }
    }
  }

  void skip_to_end_of_text() {
    while (!at_end()) {
      if (is_keyword_line(pos)) {
        if (keyword(pos) == "#END_OF_TEXT") ++pos;
        return;
      }
      ++pos;
    }
  }

  // ---- file level

  void parse_contents() {
    std::size_t at = pos++;
    if (at_end() || is_keyword_line(pos)) {
      warn(at, "#CONTENTS without its entry line");
      return;
    }
    emit(OLI_EL_CONTENTS, marked_text(pos, "contents entry"), 0, at);
    ++pos;
  }

  void run() {
    while (!at_end()) {
      const std::string& s = lines[pos];
      if (is_blank(s)) {
        ++pos;
        continue;
      }
      if (s[0] != '#') {
        warn(pos, "text outside a block");
        ++pos;
        continue;
      }
      std::string k = keyword(pos);
      if (k == "#CONTENTS") parse_contents();
      else if (k == "#NEWPAGE") emit(OLI_EL_NEWPAGE, -1, 0, pos++);
      else if (k == "#SETFLAGS") parse_setflags();
      else if (k == "#OLI") parse_directive();
      else if (k == "#SHOWTABLE") parse_table(false);
      else if (k == "#SHOWTEXT") parse_table(true);
      else if (k == "#SHOWGRAFIC") parse_grafic(false);
      else if (k == "#STRIPEGRAFIC") parse_grafic(true);
      else if (k == "#SHOWPARA") parse_para();
      else if (k == "#END_OF_TEXT") warn(pos++, "#END_OF_TEXT outside a block");
      else warn(pos++, "unknown keyword " + k);
    }
  }
};

}  // namespace

int Parse_OLI_Listing(const unsigned char* bytes, std::size_t size, OLI_Document* document) {
  if (!document) return 1;
  *document = OLI_Document();
  if (!bytes && size) return 1;
  if (size > OLI_MAX_FILE_BYTES) {
    document->diagnostics.push_back({OLI_WARNING, 0, "listing larger than the viewer accepts"});
    return 1;
  }
  Parser p;
  p.doc = document;
  std::size_t start = 0;
  while (start < size) {
    std::size_t end = start;
    while (end < size && bytes[end] != '\n') ++end;
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;  // "\r\n" is one line end
    std::string line(reinterpret_cast<const char*>(bytes) + start, stop - start);
    if (line.size() > OLI_MAX_LINE_BYTES) {
      line.resize(OLI_MAX_LINE_BYTES);
      p.lines.push_back(line);
      p.warn(p.lines.size() - 1, "line longer than " + std::to_string(OLI_MAX_LINE_BYTES) + " bytes cut");
    } else {
      p.lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  p.run();
  return 0;
}

int Read_OLI_Listing(const char* path, OLI_Document* document) {
  if (!document) return 1;
  *document = OLI_Document();
  std::FILE* f = path ? KAV_fopen(path, "rb") : nullptr;
  if (!f) {
    document->diagnostics.push_back({OLI_WARNING, 0, "listing cannot be read"});
    return 1;
  }
  std::vector<unsigned char> bytes;
  unsigned char block[65536];
  std::size_t n;
  bool too_big = false;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) {
    if (bytes.size() + n > OLI_MAX_FILE_BYTES) {
      too_big = true;
      break;
    }
    bytes.insert(bytes.end(), block, block + n);
  }
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (too_big) {
    document->diagnostics.push_back({OLI_WARNING, 0, "listing larger than the viewer accepts"});
    return 1;
  }
  if (failed) {
    document->diagnostics.push_back({OLI_WARNING, 0, "listing cannot be read"});
    return 1;
  }
  return Parse_OLI_Listing(bytes.data(), bytes.size(), document);
}
