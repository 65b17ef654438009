// The scripted mode: script commands (from KAV_SCRIPT or a test) become
// input events when a wait of the library asks for input; checks run at
// that point. Also the test interface of kav_test.h.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "platform/kav_env.h"
#include "platform/win/win_internal.h"

namespace kw {

bool scripted = false;
bool test_mode = false;

namespace {

struct Command {
  int line = 0;
  std::string op;
  std::vector<std::string> args;
  std::string rest;  // everything after the command word
  void (*fn)(void*) = nullptr;
  void* data = nullptr;
};
std::deque<Command> commands;
std::string source_name = "Test";

const char* const known[] = {"click", "press", "release", "move", "rclick", "wheel", "key",
                             "type", "button", "close", "tick", "expect", "expect_not",
                             "expect_sheet", "dump", "shot", "state", "echo", "end"};

struct KeyName {
  const char* name;
  int code;
};
const KeyName key_names[] = {
    {"enter", 13},  {"return", 13}, {"esc", 27},     {"escape", 27},  {"tab", 9},
    {"backspace", 8}, {"delete", 339}, {"del", 339},  {"insert", 338}, {"home", 327},
    {"end", 335},   {"up", 328},    {"down", 336},   {"left", 331},   {"right", 333},
    {"pgup", 329},  {"pgdn", 337},  {"ctrl+a", 1},   {"ctrl+c", 3},   {"ctrl+v", 22},
    {"ctrl+x", 24}, {"ctrl+end", 373}, {"ctrl+home", 375}, {"space", 32}};

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int key_code(const std::string& word) {
  std::string w = lower(word);
  for (const KeyName& k : key_names)
    if (w == k.name) return k.code;
  if (w.size() >= 2 && w[0] == 'f' && std::isdigit(static_cast<unsigned char>(w[1]))) {
    int n = std::atoi(w.c_str() + 1);
    if (n >= 1 && n <= 10) return 314 + n;
  }
  char* end = nullptr;
  long v = std::strtol(word.c_str(), &end, 10);
  if (end && *end == '\0' && !word.empty() && v > 0 && v < 512) return static_cast<int>(v);
  if (word.size() == 1) return static_cast<unsigned char>(word[0]);
  return -1;
}

bool number(const std::string& s, int* out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end) return false;
  *out = static_cast<int>(v);
  return true;
}

[[noreturn]] void fail(const Command& c, const std::string& why, int code) {
  std::fprintf(stderr, "KAV_SCRIPT %s, Zeile %d (%s): %s\n", source_name.c_str(), c.line,
               c.op.c_str(), why.c_str());
  std::fflush(stderr);
  std::exit(code);
}

void deliver(const Event& e) {
  if (backend && backend->inject && backend->inject(e)) return;
  push_event(e);
}

void pointer(int type, int x, int y) {
  Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  deliver(e);
}

void click_at(int x, int y, bool right) {
  pointer(EV_MOVE, x, y);
  pointer(right ? EV_RPRESS : EV_PRESS, x, y);
  pointer(right ? EV_RRELEASE : EV_RELEASE, x, y);
}

std::string sheet_title() {
  Sheet* s = top_sheet();
  if (!s) return "kein Blatt offen";
  std::string title = s->title.empty() ? "ohne Titel" : "«" + s->title + "»";
  return "offenes Blatt " + title + ", " + std::to_string(sheets.size()) + " Blätter";
}

bool text_visible(const std::string& want) {
  for (const TextRecord& t : texts)
    if (t.text.find(want) != std::string::npos) return true;
  return false;
}

void execute(const Command& c) {
  int x = 0, y = 0;
  const std::string& op = c.op;
  if (c.fn) {
    Event e;
    e.type = EV_CALL;
    e.fn = c.fn;
    e.data = c.data;
    events.push_back(e);
  } else if (op == "click" || op == "press" || op == "release" || op == "move" || op == "rclick") {
    number(c.args[0], &x);
    number(c.args[1], &y);
    if (op == "click") click_at(x, y, false);
    if (op == "rclick") click_at(x, y, true);
    if (op == "press") {
      pointer(EV_MOVE, x, y);
      pointer(EV_PRESS, x, y);
    }
    if (op == "release") pointer(EV_RELEASE, x, y);
    if (op == "move") pointer(EV_MOVE, x, y);
  } else if (op == "wheel") {
    int n = 0;
    number(c.args[0], &n);
    x = M_XPOS;
    y = M_YPOS;
    if (c.args.size() >= 3 && number(c.args[1], &x) && number(c.args[2], &y)) pointer(EV_MOVE, x, y);
    Event e;
    e.type = EV_WHEEL;
    e.x = x;
    e.y = y;
    e.wheel = n;
    deliver(e);
  } else if (op == "key") {
    Event e;
    e.type = EV_KEY;
    e.key = key_code(c.args[0]);
    deliver(e);
  } else if (op == "type") {
    for (unsigned char ch : c.rest) {
      Event e;
      e.type = EV_KEY;
      e.key = ch;
      deliver(e);
    }
  } else if (op == "button") {
    int code = 0;
    number(c.args[0], &code);
    KAVTest_Control info;
    if (KAVTest_Find_Control(code, &info) != 0)
      fail(c, "kein Bedienelement mit dem Code " + c.args[0] + " (" + sheet_title() + ")", 4);
    click_at((info.x1 + info.x2) / 2, (info.y1 + info.y2) / 2, false);
  } else if (op == "close") {
    if (backend && backend->inject_close)
      backend->inject_close();
    else
      close_pending = true;
  } else if (op == "tick") {
    Event e;
    e.type = EV_TICK;
    events.push_back(e);
  } else if (op == "expect" || op == "expect_not") {
    show(true);
    bool seen = text_visible(c.rest);
    if (op == "expect" && !seen) fail(c, "Text «" + c.rest + "» ist nicht zu sehen (" + sheet_title() + ")", 4);
    if (op == "expect_not" && seen) fail(c, "Text «" + c.rest + "» ist zu sehen", 4);
  } else if (op == "expect_sheet") {
    Sheet* s = top_sheet();
    if (!s || s->title != c.rest) fail(c, "erwartet wurde das Blatt «" + c.rest + "» (" + sheet_title() + ")", 4);
  } else if (op == "dump") {
    ensure_screen();
    if (write_png(c.rest.c_str(), scr.px.data(), scr.width, scr.height) != 0)
      std::fprintf(stderr, "KAV_SCRIPT: %s kann nicht geschrieben werden\n", c.rest.c_str());
  } else if (op == "shot") {
    if (!screenshot_png(c.rest.c_str()))
      std::fprintf(stderr, "KAV_SCRIPT: %s kann nicht geschrieben werden\n", c.rest.c_str());
  } else if (op == "state") {
    if (write_state(c.rest.c_str()) != 0)
      std::fprintf(stderr, "KAV_SCRIPT: %s kann nicht geschrieben werden\n", c.rest.c_str());
  } else if (op == "echo") {
    std::fprintf(stderr, "%s\n", c.rest.c_str());
  } else if (op == "end") {
    commands.clear();
  }
}

int parse_line(const std::string& raw, int line, Command& c, std::string& error) {
  std::string s = raw;
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
    s.pop_back();
  std::size_t start = s.find_first_not_of(" \t");
  if (start == std::string::npos || s[start] == '#') return 0;
  s = s.substr(start);
  std::size_t space = s.find_first_of(" \t");
  c.line = line;
  c.op = lower(s.substr(0, space));
  c.rest = space == std::string::npos ? "" : s.substr(space + 1);
  std::size_t r = 0;
  while (r < c.rest.size() && (c.rest[r] == ' ' || c.rest[r] == '\t')) ++r;
  c.rest = c.rest.substr(r);
  if (looks_like_utf8(c.rest)) c.rest = utf8_to_cp850(c.rest);
  std::size_t pos = 0;
  while (pos < c.rest.size()) {
    std::size_t a = c.rest.find_first_not_of(" \t", pos);
    if (a == std::string::npos) break;
    std::size_t b = c.rest.find_first_of(" \t", a);
    c.args.push_back(c.rest.substr(a, b == std::string::npos ? std::string::npos : b - a));
    pos = b == std::string::npos ? c.rest.size() : b;
  }
  if (std::find(std::begin(known), std::end(known), c.op) == std::end(known)) {
    error = "unbekannter Befehl «" + c.op + "»";
    return -1;
  }
  int v = 0;
  auto need_numbers = [&](std::size_t n) {
    if (c.args.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!number(c.args[i], &v)) return false;
    return true;
  };
  const std::string& op = c.op;
  bool ok = true;
  if (op == "click" || op == "press" || op == "release" || op == "move" || op == "rclick")
    ok = need_numbers(2);
  else if (op == "wheel" || op == "button")
    ok = need_numbers(1);
  else if (op == "key")
    ok = !c.args.empty() && key_code(c.args[0]) > 0;
  else if (op == "expect" || op == "expect_not" || op == "expect_sheet" || op == "dump" ||
           op == "shot" || op == "state" || op == "type")
    ok = !c.rest.empty();
  if (!ok) {
    error = "fehlende oder falsche Angaben zu «" + c.op + "»";
    return -1;
  }
  return 1;
}

}  // namespace

bool script_has_commands() { return !commands.empty(); }

bool script_fetch() {
  if (commands.empty()) return false;
  Command c = commands.front();
  commands.pop_front();
  execute(c);
  return true;
}

void script_dry(const char* where) {
  std::fprintf(stderr,
               "KAV_SCRIPT %s: das Skript ist zu Ende, das Programm wartet aber auf Eingabe "
               "(%s; %s)\n",
               source_name.c_str(), where, sheet_title().c_str());
  std::fflush(stderr);
  std::exit(3);
}

void script_finish() {
  static bool finishing = false;
  if (!scripted || finishing) return;
  finishing = true;
  for (;;) {
    service();
    if (close_pending) {
      close_pending = false;
      run_close_function();
      continue;
    }
    if (!events.empty()) {
      Event e = events.front();
      events.pop_front();
      if (e.type == EV_CALL && e.fn)
        e.fn(e.data);
      else if (e.type == EV_KEY)
        keys.push_back({e.key, false});
      else
        apply_pointer(e);
      if (e.type == EV_MOVE) hover_at(e.x, e.y);
      continue;
    }
    if (backend && backend->pump(0) > 0) continue;
    if (script_fetch()) continue;
    if (backend && backend->pump(20) > 0) continue;
    break;
  }
  finishing = false;
}

void script_reset() {
  commands.clear();
  source_name = "Test";
}

int script_add(const char* text, const char* source) {
  if (!text) return 1;
  if (source) source_name = source;
  std::string all = text;
  int line = 0, result = 0;
  std::size_t pos = 0;
  while (pos <= all.size()) {
    std::size_t nl = all.find('\n', pos);
    std::string raw = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    ++line;
    Command c;
    std::string error;
    int r = parse_line(raw, line, c, error);
    if (r < 0) {
      std::fprintf(stderr, "KAV_SCRIPT %s, Zeile %d: %s\n", source_name.c_str(), line, error.c_str());
      result = 1;
    } else if (r > 0) {
      commands.push_back(c);
    }
    if (nl == std::string::npos) break;
    pos = nl + 1;
  }
  return result;
}

int script_load(const char* path) {
  std::FILE* f = KAV_fopen(path, "rb");
  if (!f) {
    std::fprintf(stderr, "KAV_SCRIPT: %s kann nicht gelesen werden\n", path);
    return 1;
  }
  std::string text;
  char block[4096];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0 && text.size() < (1u << 24))
    text.append(block, n);
  std::fclose(f);
  return script_add(text.c_str(), path);
}

bool screenshot_png(const char* path) {
  if (backend && backend->screenshot) {
    show(true);
    std::vector<uint32_t> px(static_cast<std::size_t>(scr.width) * scr.height);
    if (backend->screenshot(px.data(), scr.width, scr.height))
      return write_png(path, px.data(), scr.width, scr.height) == 0;
  }
  ensure_screen();
  return write_png(path, scr.px.data(), scr.width, scr.height) == 0;
}

namespace {
std::string quoted(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out;
}

const char* kind_name(int kind) {
  static const char* names[] = {"?",      "button", "help",     "check",  "radio",
                                "float",  "text",   "list",     "table",  "column",
                                "register", "member", "escape", "area",   "slider",
                                "tree",   "label"};
  return kind >= 0 && kind <= 16 ? names[kind] : "?";
}
}  // namespace

int write_state(const char* path) {
  std::FILE* f = std::fopen(path, "w");
  if (!f) return 1;
  std::fprintf(f, "screen %d %d\n", scr.width, scr.height);
  std::fprintf(f, "title \"%s\"\n", quoted(KAVGetFrameTitle()).c_str());
  std::fprintf(f, "window %s\n", backend ? backend->name : "none");
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const Sheet* s = sheets[i];
    std::fprintf(f, "sheet %zu \"%s\" %d %d %d %d\n", i, quoted(s->title).c_str(), s->r.x1, s->r.y1, s->r.x2,
                 s->r.y2);
    for (const Control* c : s->controls) {
      std::string shown = c->text;
      if (c->kind == C_FLOAT && c->number) {
        char b[64];
        std::snprintf(b, sizeof b, c->format.empty() ? "%g" : c->format.c_str(), *c->number);
        shown = b;
      }
      if (c->kind == C_TEXT && c->buffer) shown = c->buffer;
      std::fprintf(f, "  control %s code %d rect %d %d %d %d state %d text \"%s\" comment \"%s\"\n",
                   kind_name(c->kind), c->code, c->r.x1, c->r.y1, c->r.x2, c->r.y2, c->state,
                   quoted(shown).c_str(), quoted(c->comment).c_str());
    }
  }
  for (const TextRecord& t : texts) std::fprintf(f, "text %d %d \"%s\"\n", t.x, t.y, quoted(t.text).c_str());
  return std::fclose(f) == 0 ? 0 : 1;
}

}  // namespace kw

using namespace kw;

// ---- the test interface

void KAVTest_Begin(int width, int height) {
  close_all_sheets();
  if (backend) backend->close();
  backend = nullptr;
  graphics_active = false;
  reset_screen(std::clamp(width, 320, 4096), std::clamp(height, 200, 4096));
  reset_input();
  script_reset();
  reset_help();
  Init_RFont();
  last_message.clear();
  scripted = true;
  test_mode = true;
}

void KAVTest_End(void) {
  close_all_sheets();
  graphics_active = false;
  scripted = false;
  test_mode = false;
  script_reset();
  reset_input();
}

int KAVTest_Script(const char* text) { return script_add(text, nullptr); }

void KAVTest_Click(int x, int y) {
  Command c;
  c.op = "click";
  c.args = {std::to_string(x), std::to_string(y)};
  commands.push_back(c);
}

void KAVTest_Key(int code) {
  Command c;
  c.op = "key";
  c.args = {std::to_string(code)};
  commands.push_back(c);
}

void KAVTest_Type(const char* text) {
  Command c;
  c.op = "type";
  c.rest = text ? text : "";
  commands.push_back(c);
}

void KAVTest_Call(void (*function)(void* data), void* data) {
  Command c;
  c.op = "call";
  c.fn = function;
  c.data = data;
  commands.push_back(c);
}

int KAVTest_Pending(void) { return static_cast<int>(commands.size()); }

int KAVTest_Sheet_Count(void) { return static_cast<int>(sheets.size()); }

const char* KAVTest_Sheet_Title(int sheet, int* x1, int* y1, int* x2, int* y2) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size())) return nullptr;
  const Sheet* s = sheets[static_cast<std::size_t>(sheet)];
  if (x1) *x1 = s->r.x1;
  if (y1) *y1 = s->r.y1;
  if (x2) *x2 = s->r.x2;
  if (y2) *y2 = s->r.y2;
  return s->title.c_str();
}

int KAVTest_Control_Count(int sheet) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size())) return 0;
  return static_cast<int>(sheets[static_cast<std::size_t>(sheet)]->controls.size());
}

int KAVTest_Get_Control(int sheet, int index, KAVTest_Control* out) {
  if (!out || sheet < 0 || sheet >= static_cast<int>(sheets.size())) return 1;
  const Sheet* s = sheets[static_cast<std::size_t>(sheet)];
  if (index < 0 || index >= static_cast<int>(s->controls.size())) return 1;
  const Control* c = s->controls[static_cast<std::size_t>(index)];
  *out = {c->kind, c->code, c->r.x1, c->r.y1, c->r.x2, c->r.y2, c->state,
          c->kind == C_TEXT && c->buffer ? c->buffer : c->text.c_str(), c->comment.c_str(),
          reinterpret_cast<intptr_t>(c), c->kind == C_AREA ? c->content_w : 0, c->kind == C_AREA ? c->content_h : 0,
          c->width};
  return 0;
}

const char* KAVTest_List_Entry(int sheet, int index, int entry) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size())) return nullptr;
  const Sheet* s = sheets[static_cast<std::size_t>(sheet)];
  if (index < 0 || index >= static_cast<int>(s->controls.size())) return nullptr;
  const Control* c = s->controls[static_cast<std::size_t>(index)];
  if (c->kind != C_LIST || entry < 0 || entry >= static_cast<int>(c->entries.size())) return nullptr;
  return c->entries[static_cast<std::size_t>(entry)].text.c_str();
}

int KAVTest_Find_Control(int code, KAVTest_Control* out) {
  Sheet* s = top_sheet();
  if (!s) return 1;
  int sheet = static_cast<int>(sheets.size()) - 1;
  for (std::size_t i = 0; i < s->controls.size(); ++i) {
    const Control* c = s->controls[i];
    if (c->code == code && c->kind != C_ESCAPE && c->kind != C_AREA && c->state != 0)
      return KAVTest_Get_Control(sheet, static_cast<int>(i), out);
  }
  return 1;
}

int KAVTest_Text_Visible(const char* text) { return text && text_visible(text) ? 1 : 0; }

int KAVTest_Text_Count(void) { return static_cast<int>(texts.size()); }

int KAVTest_Get_Text(int index, KAVTest_Text* out) {
  if (!out || index < 0 || index >= static_cast<int>(texts.size())) return 1;
  const TextRecord& t = texts[static_cast<std::size_t>(index)];
  int sheet = -1, control = -1;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (sheets[i]->serial != t.sheet) continue;
    sheet = static_cast<int>(i);
    const std::vector<Control*>& controls = sheets[i]->controls;
    for (std::size_t k = 0; k < controls.size() && t.owner; ++k)
      if (controls[k]->serial == t.owner) control = static_cast<int>(k);
  }
  *out = {t.x, t.y, t.full.x1, t.full.y1, t.full.x2, t.full.y2, t.box.x1, t.box.y1, t.box.x2, t.box.y2,
          t.ink_y1, t.ink_y2, sheet, control, t.text.c_str()};
  return 0;
}

uint32_t KAVTest_Pixel(int x, int y) {
  ensure_screen();
  if (!contains(screen_rect(), x, y)) return 0;
  return scr.px[static_cast<std::size_t>(y) * scr.width + x];
}

int KAVTest_Write_PNG(const char* path) {
  ensure_screen();
  return write_png(path, scr.px.data(), scr.width, scr.height);
}

int KAVTest_Write_State(const char* path) { return write_state(path); }

const char* KAVTest_Last_Message(void) { return last_message.c_str(); }
