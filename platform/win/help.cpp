// The help viewer over our own help files (code page 850 text):
//
//   ; a comment
//   [KEY] Title of the topic
//   text lines of the topic, shown as written
//   -> OTHER_KEY a line that leads to another topic
//
// Keys are compared without regard to case; the first topic of a key wins
// (the main file first, then the appended files in their order).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "platform/kav_env.h"
#include "platform/win/win_internal.h"

Help_Mask_Slot HELP_MASK_PICTURE[40];

namespace kw {
namespace {

struct Topic {
  std::string key, title;
  std::vector<std::string> lines;
  std::vector<std::string> links;  // per line: the key it leads to, or ""
};

struct HelpFile {
  std::string path;
  bool loaded = false;
};

std::vector<HelpFile> files;
std::vector<Topic> topics;
const int line_h = 15;

void load(HelpFile& f) {
  if (f.loaded) return;
  f.loaded = true;
  std::FILE* in = KAV_fopen(f.path.c_str(), "rb");
  if (!in) return;
  char buffer[1024];
  Topic* current = nullptr;
  std::size_t first_new = topics.size();
  while (std::fgets(buffer, sizeof buffer, in)) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty() && line[0] == ';') continue;
    if (!line.empty() && line[0] == '[') {
      std::size_t close = line.find(']');
      if (close != std::string::npos && close > 1) {
        topics.push_back(Topic());
        current = &topics.back();
        current->key = line.substr(1, close - 1);
        std::size_t t = line.find_first_not_of(' ', close + 1);
        current->title = t == std::string::npos ? current->key : line.substr(t);
        continue;
      }
    }
    if (!current) continue;
    std::string link;
    if (line.compare(0, 3, "-> ") == 0) {
      std::size_t space = line.find(' ', 3);
      link = line.substr(3, space == std::string::npos ? std::string::npos : space - 3);
      line = space == std::string::npos ? link : line.substr(space + 1);
    }
    if (current->lines.size() < 5000) {
      current->lines.push_back(line);
      current->links.push_back(link);
    }
  }
  std::fclose(in);
  for (std::size_t i = first_new; i < topics.size(); ++i)
    while (!topics[i].lines.empty() && topics[i].lines.back().empty()) {
      topics[i].lines.pop_back();
      topics[i].links.pop_back();
    }
}

const Topic* find(const std::string& key) {
  for (HelpFile& f : files) load(f);
  for (const Topic& t : topics)
    if (strcasecmp(t.key.c_str(), key.c_str()) == 0) return &t;
  return nullptr;
}

Topic index_topic() {
  if (const Topic* t = find("INHALT")) return *t;
  Topic index;
  index.key = "INHALT";
  index.title = "Inhalt der Hilfe";
  for (const Topic& t : topics) {
    index.lines.push_back(t.title);
    index.links.push_back(t.key);
  }
  if (topics.empty()) {
    index.lines.push_back("Es sind keine Hilfetexte vorhanden.");
    index.links.push_back("");
  }
  return index;
}

Topic topic_for(const std::string& key) {
  if (const Topic* t = find(key)) return *t;
  if (strcasecmp(key.c_str(), "INHALT") == 0) return index_topic();
  Topic missing;
  missing.key = key;
  missing.title = "Hilfe";
  missing.lines = {"Zu «" + key + "» ist keine Hilfe vorhanden.", "", "Inhalt der Hilfe"};
  missing.links = {"", "", "INHALT"};
  return missing;
}

Topic shown;

void draw_topic(int, int, int sy, int x1, int y1, int x2, int y2, intptr_t) {
  fill({x1, y1, x2, y2}, 0xFFFFFF);
  for (std::size_t i = 0; i < shown.lines.size(); ++i) {
    int base = y1 + 14 + line_h * static_cast<int>(i) - sy;
    if (base < y1 - 3 || base > y2 + 13) continue;
    const std::string& l = shown.lines[i];
    bool link = !shown.links[i].empty();
    uint32_t ink = link ? 0x0000C0 : 0x000000;
    text(x1 + 8, base, l.c_str(), -1, ink, link ? 0x11000 : 0x1000);
    if (link) hline(x1 + 8, x1 + 8 + text_width(l.c_str(), static_cast<int>(l.size())), base + 2, ink);
  }
}
}  // namespace

void reset_help() {
  files.clear();
  topics.clear();
}

}  // namespace kw

using namespace kw;

void Init_Helpview(const char* folder, const char* file) {
  reset_help();
  if (!file || !*file) return;
  std::string path = folder && *folder ? std::string(folder) + "/" + file : std::string(file);
  files.push_back({path, false});
}

void Append_Helpfile(const char* path) {
  if (!path || !*path) return;
  for (const HelpFile& f : files)
    if (f.path == path) return;
  files.push_back({path, false});
}

void Helpview(const char* key) {
  std::string want = key ? key : "";
  if (!input_possible()) {
    const Topic* t = find(want);
    std::fprintf(stderr, "Hilfe «%s»%s%s\n", want.c_str(), t ? ": " : "", t ? t->title.c_str() : "");
    return;
  }
  std::vector<std::string> history;
  shown = topic_for(want);
  int w = std::min(600, scr.width - 40), h = std::min(440, scr.height - 40);
  int x1 = (scr.width - w) / 2, y1 = (scr.height - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, shown.title.c_str(), 8, 1);
  Sheet* s = top_sheet();
  Rect view{x1 + 12, y1 + 34, x2 - 12 - 17, y2 - 44};
  intptr_t area = Add_Scrollable_Area_to_PS(view.x1, view.y1, view.x2, view.y2, 1, 0, 10, line_h,
                                            draw_topic, 0, 1);
  intptr_t slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  intptr_t escape = Add_Escape_Area_to_PS(view.x1, view.y1, view.x2, view.y2, 1, 5);
  (void)escape;
  Add_Single_Button_to_PS(x1 + 14, y2 - 34, 1, 3, "Inhalt", nullptr, 0);
  intptr_t back = Add_Single_Button_to_PS(x1 + 90, y2 - 34, -1, 4, "Zurück", nullptr, 0);
  Add_Single_Button_to_PS(x2 - 50, y2 - 32, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(1);
  Set_ShortKeyOK_Returnvalue(1);
  Set_KeyboardBreakEvent_to_PS(99);
  auto layout = [&]() {
    Resize_Origin_of_Scrollable_Area_PS(area, view.x2 - view.x1,
                                        line_h * static_cast<int>(shown.lines.size()) + 10);
    Control* a = control_of(area);
    bool scrolls = a && a->content_h > view.y2 - view.y1;
    Change_Activity_PS(slider, scrolls ? 1 : -1);
    Change_Activity_PS(back, history.empty() ? -1 : 1);
    Change_Activity_PS(area, 1);
  };
  auto go = [&](const std::string& k) {
    history.push_back(shown.key);
    shown = topic_for(k);
    s->title = shown.title;
    draw_title_bar(s);
    Set_Scrollable_Area_PS(area, 0, 0);
    layout();
  };
  Activate_Prop_Sheet();
  layout();
  pxBuff(mode);
  for (;;) {
    int r = Edit_Prop_Sheet();
    if (r == 1 || r < 0) break;
    if (r == 3) go("INHALT");
    if (r == 4 && !history.empty()) {
      std::string k = history.back();
      history.pop_back();
      shown = topic_for(k);
      s->title = shown.title;
      draw_title_bar(s);
      Set_Scrollable_Area_PS(area, 0, 0);
      layout();
    }
    if (r == 5 && M_LEFT) {
      // A press on the text: a line that leads on opens its topic.
      while (M_LEFT) Get_Mouse_Event();
      int sx = 0, sy = 0;
      Inquire_Scrollable_Area_PS(area, &sx, &sy);
      Control* a = control_of(area);
      int row = a ? (M_YPOS - a->r.y1 + sy) / line_h : -1;
      if (row >= 0 && row < static_cast<int>(shown.links.size()) && !shown.links[static_cast<std::size_t>(row)].empty())
        go(shown.links[static_cast<std::size_t>(row)]);
    }
    if (r == 99 || (r == 5 && hitkey() >= 0)) {
      int k = hitkey() >= 0 ? getkey() : 0;
      int sx = 0, sy = 0;
      Inquire_Scrollable_Area_PS(area, &sx, &sy);
      int page = view.y2 - view.y1 - line_h;
      if (k == KAV_KEY_DOWN) Set_Scrollable_Area_PS(area, sx, sy + line_h);
      if (k == KAV_KEY_UP) Set_Scrollable_Area_PS(area, sx, sy - line_h);
      if (k == KAV_KEY_PGDN) Set_Scrollable_Area_PS(area, sx, sy + page);
      if (k == KAV_KEY_PGUP) Set_Scrollable_Area_PS(area, sx, sy - page);
      if (k == KAV_KEY_HOME) Set_Scrollable_Area_PS(area, sx, 0);
      if (k == KAV_KEY_END) Set_Scrollable_Area_PS(area, sx, 1 << 20);
      Change_Activity_PS(slider, Inquire_Activity_PS(slider));
    }
  }
  Undefine_Prop_Sheet();
}
