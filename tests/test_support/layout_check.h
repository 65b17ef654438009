// Layout check of the sheet on top, from what the window library recorded
// of the drawn texts and the controls, and from the view areas' items:
// no two texts overlap or touch, no text lies on a control it is not the
// text of, none leaves its sheet, none is cut by a viewport it cannot be
// scrolled into. Also a copy of the whole screen, to see that a closed sheet
// left the screen below it as it was.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"

namespace layout_check {

// The screen sizes a sheet must fit: the usual one and the smallest.
struct Screen_Size {
  int width, height;
  const char* name;
};
inline constexpr Screen_Size screen_sizes[] = {{1024, 768, "1024x768"}, {800, 600, "800x600"}};

struct Box {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};
inline bool meet(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }
inline bool within(const Box& inner, const Box& outer) {
  return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}
inline Box grown(Box b, int dx, int dy) { return {b.x1 - dx, b.y1 - dy, b.x2 + dx, b.y2 + dy}; }
inline bool empty(const Box& b) { return b.x2 < b.x1 || b.y2 < b.y1; }
inline Box cut(const Box& a, const Box& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}
inline std::string show(const Box& b) {
  return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) + "," +
         std::to_string(b.y2) + ")";
}

struct Text {
  std::string text;
  int x, y;
  Box whole, shown;  // the letters' cells from the ascent to the descent; what shows of them
  int ink_y1, ink_y2;  // the rows the letters really cover
  int control;  // the sheet's control whose own text it is, -1
};

// Something a text may lie on only when it is that thing's own text.
struct Target {
  std::string what;
  Box box;
  int control = -1;          // the sheet's control (index), -1 for a view-area item
  int text_x = 0, text_y = 0;  // a view-area item's own text is drawn there
  bool has_text = false;
  bool holds = false;  // a text lying wholly inside belongs to it (a button's caption, a tab's)
};

// Horizontal room between two texts on the same line: at least the font's
// own gap between letters, so that they never read as one word.
constexpr int MIN_GAP = 3;

inline std::vector<Text> texts_of_sheet(int sheet) {
  std::vector<Text> list;
  for (int i = 0; i < KAVTest_Text_Count(); ++i) {
    KAVTest_Text t{};
    if (KAVTest_Get_Text(i, &t) != 0 || t.sheet != sheet) continue;
    // Blanks draw nothing.
    if (std::strspn(t.text, " ") == std::strlen(t.text)) continue;
    list.push_back({t.text, t.x, t.y, {t.x1, t.y1, t.x2, t.y2}, {t.vx1, t.vy1, t.vx2, t.vy2}, t.ink_y1, t.ink_y2,
                    t.control});
  }
  return list;
}

// The whole box of a text without its leading and trailing blanks: a label
// "  Nein  " takes no room left and right.
inline bool turned(const Text& t) { return t.whole.y2 - t.whole.y1 != 12; }

inline Box ink(const Text& t) {
  std::size_t first = t.text.find_first_not_of(' ');
  std::size_t last = t.text.find_last_not_of(' ');
  Box b = t.whole;
  if (first != std::string::npos && !turned(t)) {
    b.x1 = t.whole.x1 + 8 * static_cast<int>(first);
    b.x2 = std::min(t.whole.x2, t.whole.x1 + 8 * static_cast<int>(last) + 4);
    b.y1 = t.ink_y1;
    b.y2 = t.ink_y2;
  }
  return b;
}

// The words of a text, each the box of its letters: a text with blanks
// in it leaves room there for an index or a symbol drawn on its own.
inline std::vector<Box> words(const Text& t) {
  if (turned(t)) return {t.whole};
  std::vector<Box> list;
  std::size_t i = 0, n = t.text.size();
  while (i < n) {
    while (i < n && t.text[i] == ' ') ++i;
    if (i >= n) break;
    std::size_t j = i;
    while (j < n && t.text[j] != ' ') ++j;
    int x1 = t.whole.x1 + 8 * static_cast<int>(i), x2 = t.whole.x1 + 8 * static_cast<int>(j - 1) + 4;
    list.push_back({x1, t.ink_y1, std::min(x2, t.whole.x2), t.ink_y2});
    i = j;
  }
  return list;
}

// Two texts collide when letters of one lie on letters of the other, or
// when on the same base line less than a letter gap lies between them. An
// index or exponent (a base line up to four pixels off) may stand close to
// what it belongs to; a text drawn a pixel beside one that begins the same
// is its raised or sunken look. Only what shows of them counts.
inline bool collide(const Text& a, const Text& b) {
  int dy = std::abs(a.y - b.y);
  if (std::abs(a.x - b.x) <= 1 && dy <= 1 && (a.text.rfind(b.text, 0) == 0 || b.text.rfind(a.text, 0) == 0))
    return false;
  // A word set bold over the same letters of its line is its emphasis.
  auto over = [](const Text& line, const Text& word) {
    int dx = word.x - line.x;
    if (line.y != word.y || dx < 0 || dx % 8 > 1) return false;
    std::size_t at = static_cast<std::size_t>(dx / 8);
    return at + word.text.size() <= line.text.size() && line.text.compare(at, word.text.size(), word.text) == 0;
  };
  if (over(a, b) || over(b, a)) return false;
  bool attached = dy >= 1 && dy <= 4;
  for (Box p : words(a))
    for (Box q : words(b)) {
      p = cut(p, a.shown);
      q = cut(q, b.shown);
      if (empty(p) || empty(q)) continue;
      if (meet(p, q)) return true;
      if (!attached && meet(grown(p, MIN_GAP - 1, 0), q)) return true;
    }
  return false;
}

struct Area_View {
  Box view;
  bool scrolls_x, scrolls_y;
};

// A view area of the sheet as it lies on the screen now.
struct Placed_Area {
  Scrollable_View_Area* area;
  Box view;
  int ox, oy, sx, sy;  // screen origin and scroll position
};

// The live view areas whose library area is one of the sheet's.
inline std::vector<Placed_Area> areas_of(const std::vector<intptr_t>& handles) {
  std::vector<Placed_Area> list;
  for (int area = 0; area < VIEW_AREA_COUNT; ++area) {
    Scrollable_View_Area* a = Get_View_Area_Slot(area);
    if (!a || a->activity != 1) continue;
    if (std::find(handles.begin(), handles.end(), a->handle) == handles.end()) continue;
    Placed_Area p{a, {}, 0, 0, 0, 0};
    Get_View_Area_Screen_Origin(area, &p.ox, &p.oy);
    Get_View_Area_Scroll_Position(area, &p.sx, &p.sy);
    p.view = {p.ox, p.oy, p.ox + a->x2 - a->x1, p.oy + a->y2 - a->y1};
    list.push_back(p);
  }
  return list;
}

inline std::vector<Area_View> area_views(const std::vector<intptr_t>& handles) {
  std::vector<Area_View> list;
  for (const Placed_Area& p : areas_of(handles)) {
    const Scrollable_View_Area* a = p.area;
    list.push_back({p.view, a->horizontal_slider != 0 && a->content_width > a->x2 - a->x1,
                    a->vertical_slider != 0 && a->content_height > a->y2 - a->y1});
  }
  return list;
}

inline int round_even(int w) { return w + (w & 1); }

inline int width_in(const char* text, int font) {
  if (!text || !*text) return 0;
  return Get_Text_Width_in_Font(text, font);
}

// The filled boxes of the sheet's areas, on the screen: a text that starts
// on one (a column, a heading bar, a note's background) ends on it too.
inline std::vector<Box> filled_boxes(const std::vector<intptr_t>& handles) {
  std::vector<Box> list;
  for (const Placed_Area& p : areas_of(handles))
    for (View_Area_Item* it = p.area->head; it; it = it->next)
      if (it->kind == VIEW_ITEM_FILLED_BOX)
        list.push_back({p.ox + std::min(it->x1, it->x2) - p.sx, p.oy + std::min(it->y1, it->y2) - p.sy,
                        p.ox + std::max(it->x1, it->x2) - p.sx, p.oy + std::max(it->y1, it->y2) - p.sy});
  return list;
}

// Entries of choice lists wider than their box, found by add_item_targets.
inline std::vector<std::string> wide_entries;

// The view-area items of the sheet's areas that take input, on the screen.
inline void add_item_targets(const std::vector<intptr_t>& handles, std::vector<Target>& out) {
  for (const Placed_Area& p : areas_of(handles)) {
    const int ox = p.ox, oy = p.oy, sx = p.sx, sy = p.sy;
    const Box view = p.view;
    for (View_Area_Item* it = p.area->head; it; it = it->next) {
      int tx = ox + it->x1 - sx, ty = oy + it->y1 - sy;
      Target t;
      t.text_x = tx;
      t.text_y = ty;
      switch (it->kind) {
        case VIEW_ITEM_FLOAT_FIELD: {
          char shown[VIEW_TEXT_FIELD_BUFFER];
          Format_View_Area_Number(it, shown);
          int w = round_even(width_in(shown, it->font));
          t.box = {tx - 7, ty - 13, tx + w + 7, ty + 5};
          t.what = "Zahlenfeld";
          t.has_text = true;
          break;
        }
        case VIEW_ITEM_TEXT_FIELD: {
          std::string shown(it->text ? it->text : "", 0, static_cast<std::size_t>(std::max(0, it->y2)));
          int w = round_even(width_in(shown.c_str(), it->font));
          t.box = {tx - 7, ty - 13, tx + w + 7, ty + 5};
          t.what = "Textfeld";
          t.has_text = true;
          break;
        }
        case VIEW_ITEM_CHOICE_LIST: {
          t.box = {tx - 7, ty - 13, tx + round_even(it->aux) + 25, ty + 5};
          t.what = "Auswahlliste";
          t.has_text = true;
          // Each entry fits the box (the list shows them at its width).
          const auto* entries = static_cast<const Choice_List_Entry*>(it->target);
          for (int e = 0; entries && e < it->extra; ++e)
            if (entries[e].text && width_in(entries[e].text, it->font) > round_even(it->aux) + 6)
              wide_entries.push_back(std::string("«") + entries[e].text + "»");
          break;
        }
        case VIEW_ITEM_PICTURE_CHOICE: {
          int h = it->y2 + 5;
          t.box = {tx, ty, tx + round_even(it->x2) + 20, ty + (h % 2 == 0 ? h + 1 : h)};
          t.what = "Bildauswahl";
          break;
        }
        case VIEW_ITEM_CHECK_TEXT:
        case VIEW_ITEM_RADIO_TEXT:
          t.box = {tx - 20, ty - 10, tx - 8, ty + 2};
          t.what = it->kind == VIEW_ITEM_CHECK_TEXT ? "Kontrollkästchen" : "Optionsfeld";
          t.has_text = true;
          break;
        case VIEW_ITEM_PICTURE_BUTTON:
          t.box = {tx, ty, ox + it->x2 - sx, oy + it->y2 - sy};
          t.what = "Bildknopf";
          t.holds = true;
          break;
        case VIEW_ITEM_TEXT_EDITOR:
          t.box = {tx, ty, ox + it->x2 - sx, oy + it->y2 - sy};
          t.what = "Texteditor";
          t.holds = true;
          break;
        default: continue;
      }
      // Only what shows counts; an item scrolled out is no target.
      t.box = cut(t.box, view);
      if (empty(t.box)) continue;
      t.what += it->text && it->kind != VIEW_ITEM_TEXT_EDITOR ? std::string(" «") + it->text + "»" : "";
      out.push_back(t);
    }
  }
}

inline const char* kind_name(int kind) {
  switch (kind) {
    case KAVTEST_BUTTON: return "Knopf";
    case KAVTEST_HELP: return "Hilfeknopf";
    case KAVTEST_CHECK: return "Kontrollkästchen";
    case KAVTEST_RADIO: return "Optionsfeld";
    case KAVTEST_FLOAT: return "Zahlenfeld";
    case KAVTEST_TEXT: return "Textfeld";
    case KAVTEST_LIST: return "Liste";
    case KAVTEST_TABLE: return "Tabelle";
    case KAVTEST_COLUMN: return "Spalte";
    case KAVTEST_REGISTER: return "Register";
    case KAVTEST_MEMBER: return "Reiter";
    case KAVTEST_SLIDER: return "Schieber";
    case KAVTEST_TREE: return "Baum";
    default: return "Element";
  }
}

// Code page 850 as UTF-8, for readable failure messages.
inline std::string Readable(const std::string& cp850) {
  static const char* const upper[128] = {
      "\xc3\x87", "\xc3\xbc", "\xc3\xa9", "\xc3\xa2", "\xc3\xa4", "\xc3\xa0", "\xc3\xa5", "\xc3\xa7",
      "\xc3\xaa", "\xc3\xab", "\xc3\xa8", "\xc3\xaf", "\xc3\xae", "\xc3\xac", "\xc3\x84", "\xc3\x85",
      "\xc3\x89", "\xc3\xa6", "\xc3\x86", "\xc3\xb4", "\xc3\xb6", "\xc3\xb2", "\xc3\xbb", "\xc3\xb9",
      "\xc3\xbf", "\xc3\x96", "\xc3\x9c", "\xc3\xb8", "\xc2\xa3", "\xc3\x98", "\xc3\x97", "\xc6\x92",
      "\xc3\xa1", "\xc3\xad", "\xc3\xb3", "\xc3\xba", "\xc3\xb1", "\xc3\x91", "\xc2\xaa", "\xc2\xba",
      "\xc2\xbf", "\xc2\xae", "\xc2\xac", "\xc2\xbd", "\xc2\xbc", "\xc2\xa1", "\xc2\xab", "\xc2\xbb",
      "\xe2\x96\x91", "\xe2\x96\x92", "\xe2\x96\x93", "\xe2\x94\x82", "\xe2\x94\xa4", "\xc3\x81", "\xc3\x82", "\xc3\x80",
      "\xc2\xa9", "\xe2\x95\xa3", "\xe2\x95\x91", "\xe2\x95\x97", "\xe2\x95\x9d", "\xc2\xa2", "\xc2\xa5", "\xe2\x94\x90",
      "\xe2\x94\x94", "\xe2\x94\xb4", "\xe2\x94\xac", "\xe2\x94\x9c", "\xe2\x94\x80", "\xe2\x94\xbc", "\xc3\xa3", "\xc3\x83",
      "\xe2\x95\x9a", "\xe2\x95\x94", "\xe2\x95\xa9", "\xe2\x95\xa6", "\xe2\x95\xa0", "\xe2\x95\x90", "\xe2\x95\xac", "\xc2\xa4",
      "\xc3\xb0", "\xc3\x90", "\xc3\x8a", "\xc3\x8b", "\xc3\x88", "\xc4\xb1", "\xc3\x8d", "\xc3\x8e",
      "\xc3\x8f", "\xe2\x94\x98", "\xe2\x94\x8c", "\xe2\x96\x88", "\xe2\x96\x84", "\xc2\xa6", "\xc3\x8c", "\xe2\x96\x80",
      "\xc3\x93", "\xc3\x9f", "\xc3\x94", "\xc3\x92", "\xc3\xb5", "\xc3\x95", "\xc2\xb5", "\xc3\xbe",
      "\xc3\x9e", "\xc3\x9a", "\xc3\x9b", "\xc3\x99", "\xc3\xbd", "\xc3\x9d", "\xc2\xaf", "\xc2\xb4",
      "\xc2\xad", "\xc2\xb1", "\xe2\x80\x97", "\xc2\xbe", "\xc2\xb6", "\xc2\xa7", "\xc3\xb7", "\xc2\xb8",
      "\xc2\xb0", "\xc2\xa8", "\xc2\xb7", "\xc2\xb9", "\xc2\xb3", "\xc2\xb2", "\xe2\x96\xa0", "\xc2\xa0",
  };
  std::string out;
  for (unsigned char c : cp850) out += c < 128 ? std::string(1, static_cast<char>(c)) : std::string(upper[c - 128]);
  return out;
}

// The faults of the topmost sheet, one line each; empty when it is laid
// out well.
inline std::vector<std::string> Faults() {
  std::vector<std::string> faults;
  int sheet = KAVTest_Sheet_Count() - 1;
  if (sheet < 0) return {"kein Blatt offen"};
  Box frame;
  std::string title = KAVTest_Sheet_Title(sheet, &frame.x1, &frame.y1, &frame.x2, &frame.y2);
  std::vector<Text> texts = texts_of_sheet(sheet);
  std::vector<Target> targets;
  std::vector<intptr_t> areas;
  std::vector<Area_View> library_areas;  // the window library's own scrollable areas
  std::vector<Box> pages;  // registers: their page holds the page's content
  for (int i = 0; i < KAVTest_Control_Count(sheet); ++i) {
    KAVTest_Control c{};
    if (KAVTest_Get_Control(sheet, i, &c) != 0 || c.state == 0) continue;
    Box b{c.x1, c.y1, c.x2, c.y2};
    if (c.kind == KAVTEST_AREA) {
      areas.push_back(c.handle);
      library_areas.push_back({b, c.content_w > c.x2 - c.x1 + 1, c.content_h > c.y2 - c.y1 + 1});
      continue;
    }
    // A table's columns are what a text may lie on, not the table as such.
    if (c.kind == KAVTEST_ESCAPE || c.kind == KAVTEST_LABEL || c.kind == KAVTEST_TABLE) continue;
    Target t;
    t.what = std::string(kind_name(c.kind)) + " " + std::to_string(c.code);
    t.box = b;
    t.control = i;
    t.holds = c.kind == KAVTEST_BUTTON || c.kind == KAVTEST_HELP || c.kind == KAVTEST_MEMBER;
    if (c.kind == KAVTEST_REGISTER) {
      pages.push_back(b);
      continue;
    }
    // A string list shows so many characters of an entry: none is longer.
    if (c.kind == KAVTEST_LIST)
      for (int e = 0; const char* entry = KAVTest_List_Entry(sheet, i, e); ++e) {
        std::string shown = entry;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        if (static_cast<int>(shown.size()) > c.characters)
          faults.push_back("Eintrag «" + shown + "» der Liste " + std::to_string(c.code) + " ist breiter als sie (" +
                           std::to_string(c.characters) + " Zeichen)");
      }
    targets.push_back(t);
  }
  wide_entries.clear();
  add_item_targets(areas, targets);
  for (const std::string& e : wide_entries) faults.push_back("Eintrag " + e + " ist breiter als seine Auswahlliste");
  std::vector<Area_View> views = area_views(areas);
  views.insert(views.end(), library_areas.begin(), library_areas.end());
  std::vector<Box> boxes = filled_boxes(areas);

  auto name = [](const Text& t) { return "«" + t.text + "» bei " + std::to_string(t.x) + "," + std::to_string(t.y); };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Text& t = texts[i];
    // What shows of its letters: a text in a view that scrolls may reach
    // beyond it (the cut is judged below).
    Box whole = cut(ink(t), t.shown);
    // Inside the sheet and the screen.
    if (!within(whole, frame)) faults.push_back(name(t) + " ragt aus dem Blatt " + show(frame));
    if (!within(whole, {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1})) faults.push_back(name(t) + " ragt aus dem Bildschirm");
    // Cut by a viewport (only the letters count): only where an area can
    // be scrolled that way.
    Box letters = ink(t);
    bool cut_x = t.shown.x1 > letters.x1 || t.shown.x2 < letters.x2;
    bool cut_y = t.shown.y1 > letters.y1 || t.shown.y2 < letters.y2;
    if (cut_x || cut_y) {
      bool scrolled = false;
      for (const Area_View& v : views)
        if (within(t.shown, v.view)) scrolled = (!cut_x || v.scrolls_x) && (!cut_y || v.scrolls_y);
      if (!scrolled) faults.push_back(name(t) + " ist abgeschnitten, sichtbar nur " + show(t.shown));
    }
    // Two texts.
    for (std::size_t k = i + 1; k < texts.size(); ++k) {
      const Text& o = texts[k];
      if (collide(t, o)) faults.push_back(name(t) + " und " + name(o) + " überlappen sich oder stoßen aneinander");
    }
    // A text and the controls: only its letters count (a text may leave
    // room between its words for a field).
    for (const Target& c : targets) {
      bool on = false;
      for (const Box& w : words(t)) on = on || meet(cut(w, t.shown), c.box);
      if (!on) continue;
      if (c.control >= 0 && t.control == c.control && within(whole, c.box)) continue;
      if (c.control >= 0 && t.control == c.control && (c.what.rfind("Kontroll", 0) == 0 || c.what.rfind("Options", 0) == 0))
        continue;
      if (c.control < 0 && c.has_text && std::abs(t.x - c.text_x) <= 1 && std::abs(t.y - c.text_y) <= 1) continue;
      if (c.holds && within(whole, c.box)) continue;
      faults.push_back(name(t) + " liegt auf " + c.what + " " + show(c.box));
    }
    // A text that starts on a filled box stays on it, or on the boxes of
    // the same column that continue it above or below.
    for (const Box& b : boxes) {
      Box start{whole.x1, t.y - 4, whole.x1, t.y - 4};
      if (!within(start, b)) continue;
      Box column = b;
      for (bool grew = true; grew;) {
        grew = false;
        for (const Box& o : boxes)
          if (o.x1 == column.x1 && o.x2 == column.x2 && o.y1 <= column.y2 + 1 && o.y2 >= column.y1 - 1 &&
              (o.y1 < column.y1 || o.y2 > column.y2)) {
            column = {column.x1, std::min(column.y1, o.y1), column.x2, std::max(column.y2, o.y2)};
            grew = true;
          }
      }
      if (!within(whole, grown(column, 1, 3))) faults.push_back(name(t) + " ragt aus seinem Feld " + show(b));
    }
    // A register: a text on it lies on its page or on a tab, not across the edge.
    for (const Box& p : pages)
      if (meet(whole, p) && !within(whole, p)) faults.push_back(name(t) + " ragt über den Rand des Registers " + show(p));
  }
  // The own text of a control stays inside it (check and radio labels stand
  // beside their box).
  (void)title;
  return faults;
}

// A failure for each fault of the topmost sheet, named by what is shown.
inline int Expect_Good_Layout(const std::string& shown) {
  std::vector<std::string> faults = Faults();
  for (const std::string& f : faults) ADD_FAILURE() << shown << ": " << Readable(f);
  return static_cast<int>(faults.size());
}

// As Expect_Good_Layout, and again for every page of each of the sheet's
// view areas that scroll up and down: what lies below shows only there.
inline int Expect_Good_Layout_All_Pages(const std::string& shown) {
  int faults = Expect_Good_Layout(shown);
  int sheet = KAVTest_Sheet_Count() - 1;
  std::vector<intptr_t> handles;
  for (int i = 0; i < KAVTest_Control_Count(sheet); ++i) {
    KAVTest_Control c{};
    if (KAVTest_Get_Control(sheet, i, &c) == 0 && c.kind == KAVTEST_AREA) handles.push_back(c.handle);
  }
  for (int area = 0; area < VIEW_AREA_COUNT; ++area) {
    Scrollable_View_Area* a = Get_View_Area_Slot(area);
    if (!a || a->activity != 1 || !a->vertical_slider) continue;
    if (std::find(handles.begin(), handles.end(), a->handle) == handles.end()) continue;
    int view = a->y2 - a->y1, range = a->content_height - view;
    if (range <= 0) continue;
    int start_x = 0, start_y = 0;
    Get_View_Area_Scroll_Position(area, &start_x, &start_y);
    // Pages overlapping by a fifth of the view, the last one at the bottom.
    int step = std::max(20, view * 4 / 5);
    for (int y = step; y < range + step; y += step) {
      Scroll_View_Area_to_Fraction(area, -1, static_cast<double>(std::min(y, range)) / range);
      Finish_View_Area_Layout(area);
      faults += Expect_Good_Layout(shown + ", Bereich " + std::to_string(area) + " bei " +
                                   std::to_string(std::min(y, range)));
    }
    Scroll_View_Area_to_Fraction(area, -1, range > 0 ? static_cast<double>(start_y) / range : 0);
    Finish_View_Area_Layout(area);
  }
  return faults;
}

// The whole screen, to compare before a sheet opened and after it closed.
inline std::vector<uint32_t> Screen() {
  std::vector<uint32_t> px(static_cast<std::size_t>(NPIXEL_X) * NPIXEL_Y);
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x) px[static_cast<std::size_t>(y) * NPIXEL_X + x] = KAVTest_Pixel(x, y);
  return px;
}

// Where two screens differ: the box around every changed pixel, or empty.
inline std::string Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return "andere Bildschirmgröße";
  Box d{NPIXEL_X, NPIXEL_Y, -1, -1};
  int count = 0;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x)
      if (a[static_cast<std::size_t>(y) * NPIXEL_X + x] != b[static_cast<std::size_t>(y) * NPIXEL_X + x]) {
        d = {std::min(d.x1, x), std::min(d.y1, y), std::max(d.x2, x), std::max(d.y2, y)};
        ++count;
      }
  if (count == 0) return "";
  return std::to_string(count) + " Pixel anders in " + show(d);
}

// Steps that run while the sheets wait: each gives the script lines to
// feed next. A check looks at the sheet on top; a nested sheet is opened
// from the one waiting, checked on its pages and closed, and the screen
// below must then be as it was.
struct Steps {
  std::vector<std::function<std::string()>> steps;
  std::size_t next = 0;
  std::vector<uint32_t> before;
  static void run(void* p) {
    auto* s = static_cast<Steps*>(p);
    if (s->next >= s->steps.size()) return;
    std::string lines = s->steps[s->next++]();
    if (!lines.empty()) {
      EXPECT_EQ(KAVTest_Script(lines.c_str()), 0) << lines;
    }
    // No call is left behind the last step: the steps may be gone when the
    // script's leftovers run at the end.
    if (s->next < s->steps.size()) KAVTest_Call(run, s);
  }
  void add(std::function<std::string()> step) { steps.push_back(std::move(step)); }
  void add(const std::string& lines) {
    steps.push_back([lines] { return lines; });
  }
  void check(const std::string& shown, const std::string& then) {
    steps.push_back([shown, then] {
      Expect_Good_Layout_All_Pages(shown);
      return then;
    });
  }
  void nested(const std::string& shown, const std::string& open, const std::vector<std::string>& pages,
              const std::string& close) {
    steps.push_back([this, open] {
      before = Screen();
      return open;
    });
    steps.push_back([shown] {
      EXPECT_GE(KAVTest_Sheet_Count(), 2) << Readable(shown) << ": the sheet is not open";
      return std::string();
    });
    for (const std::string& page : pages) check(shown, page);
    check(shown, close);
    steps.push_back([this, shown] {
      EXPECT_EQ("", Difference(before, Screen())) << Readable(shown);
      return std::string();
    });
  }
  void start() { KAVTest_Call(run, this); }
  bool done() const { return next >= steps.size(); }
};

}  // namespace layout_check
