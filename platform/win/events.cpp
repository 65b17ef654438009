// Input: graphics mode, the event queue, mouse and keys, GetKAVMessage, the
// signal hook and the frame's close request. Events come from the window
// (SDL) or from the script; every wait of the library goes through
// wait_input, which also runs the signal response and shows the screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kav_env.h"
#include "platform/kav_modules.h"
#include "platform/win/win_internal.h"

// Turns raw input into two queues and a set of M_* globals that the rest of the program reads.
// Producers append through push_event; a pointer event changes the M_* values only when a reader
// takes it, so they describe the last event consumed, not the newest one queued. Key events move
// to a queue of their own, which lets key readers and pointer readers wait independently. Blocking
// readers meet in wait_input, which also runs queued calls and drops ticks nobody asked for.
// Init_Grafik_Mode must have found a window or a script first, otherwise the readers return
// fallback values.
int M_LEFT = 0, M_RIGHT = 0, M_XPOS = 0, M_YPOS = 0, M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

namespace kw {

std::deque<Event> events;
std::deque<KeyEntry> keys;
// Waits that ask for WANT_CLOSE report this flag without clearing it, so it is seen again by each
// enclosing loop.
bool close_pending = false;
bool graphics_active = false;
const Backend* backend = nullptr;

namespace {
volatile int* signal_flag = nullptr;
void (*signal_response)(void) = nullptr;
// Shared by service and Poll_Signal_Response: a response that itself waits for input comes back
// through service and must not start again.
bool in_signal_response = false;
bool wheel_active = true;
// 1 << 20 lies far beyond the largest screen accepted (4096), so after clipping to the screen this
// default restricts nothing.
Rect base_restriction{0, 0, 1 << 20, 1 << 20};
std::vector<Rect> restrictions;
std::vector<std::pair<int, int>> saved_positions;
void (*screen_care_function)(void) = nullptr;
int screen_care_delay = 0;
bool screen_care_active = false;
std::string shown_title;
bool exit_registered = false;

Rect restriction() { return restrictions.empty() ? base_restriction : restrictions.back(); }

bool is_pointer(int type) {
  return type == EV_MOVE || type == EV_PRESS || type == EV_RELEASE || type == EV_RPRESS ||
         type == EV_RRELEASE || type == EV_WHEEL;
}

// EV_RRELEASE falls to 0 and so matches no class: GetKAVMessage still updates M_RIGHT from it but
// never reports it.
int class_of(const Event& e) {
  switch (e.type) {
    case EV_MOVE: return KAV_MSG_MOVE;
    case EV_PRESS: return KAV_MSG_LEFT_DOWN;
    case EV_RELEASE: return KAV_MSG_LEFT_UP;
    case EV_RPRESS: return KAV_MSG_RIGHT_DOWN;
    case EV_WHEEL: return KAV_MSG_WHEEL;
    case EV_TICK: return KAV_MSG_TICK;
    default: return 0;
  }
}

// The flag is only read here. While it stays nonzero, each service call runs the response again,
// so clearing it is up to the response or its owner.
bool signal_waiting() { return signal_flag && *signal_flag && signal_response; }

// The process may end from inside any sheet (the close request, the signal
// sheet, a memory shortage): the sheets, trees and the window go here.
void at_exit() {
  if (scripted && script_has_commands())
    std::fprintf(stderr, "KAV_SCRIPT: das Programm endete vor dem Ende des Skripts\n");
  close_all_sheets();
  delete_all_trees();
  if (backend) backend->close();
  // Exit_Grafik_Mode also leaves backend null, so a close followed by exit does not close the
  // window twice.
  backend = nullptr;
}

void run_screen_care() {
  if (!screen_care_active || !screen_care_function) return;
  screen_care_function();
}
}  // namespace

void push_event(const Event& in) {
  Event e = in;
  if (is_pointer(e.type)) {
    Rect r = clip(restriction(), screen_rect());
    // When the restriction and the screen do not overlap, x2 may be less than x1; std::clamp needs
    // ordered bounds, so the upper one is raised to x1 and the result is x1.
    e.x = std::clamp(e.x, r.x1, std::max(r.x1, r.x2));
    e.y = std::clamp(e.y, r.y1, std::max(r.y1, r.y2));
  }
  // A switched-off wheel is filtered on arrival; wheel events already queued are still delivered.
  if (e.type == EV_WHEEL && !wheel_active) return;
  events.push_back(e);
}

void apply_pointer(Event& e) {
  // Makes a second call on the same event harmless, which matters for the wheel because M_SCROLL
  // adds up instead of being overwritten.
  if (e.applied) return;
  e.applied = true;
  switch (e.type) {
    case EV_MOVE: M_XPOS = e.x; M_YPOS = e.y; break;
    case EV_PRESS: M_XPOS = e.x; M_YPOS = e.y; M_LEFT = 1; break;
    case EV_RELEASE: M_XPOS = e.x; M_YPOS = e.y; M_LEFT = 0; break;
    case EV_RPRESS: M_XPOS = e.x; M_YPOS = e.y; M_RIGHT = 1; break;
    case EV_RRELEASE: M_XPOS = e.x; M_YPOS = e.y; M_RIGHT = 0; break;
    case EV_WHEEL: M_SCROLL += e.wheel; break;
    default: break;
  }
}

// Stops at the first event that is not a key, so a key typed after a click stays hidden until that
// click has been taken.
void take_leading_keys() {
  while (!events.empty() && events.front().type == EV_KEY) {
    keys.push_back({events.front().key, false});
    events.pop_front();
  }
}

// When input runs out it invents a release at the current position, so that a loop waiting for the
// button to come up can end. That event bypasses apply_pointer and leaves M_LEFT as it was.
Event next_pointer() {
  for (;;) {
    int got = wait_input(WANT_EVENT);
    if (got != WANT_EVENT || events.empty()) {
      Event none;
      none.type = EV_RELEASE;
      none.x = M_XPOS;
      none.y = M_YPOS;
      return none;
    }
    Event e = events.front();
    events.pop_front();
    if (e.type == EV_KEY) {
      keys.push_back({e.key, false});
      continue;
    }
    apply_pointer(e);
    return e;
  }
}

// Returns 0 for a close request or exhausted input, otherwise WANT_KEY or WANT_EVENT with only the
// matching output filled. A key at the head of the events is moved to keys first and comes back as
// WANT_KEY on the next turn.
int popup_input(int* key, Event* e) {
  for (;;) {
    int got = wait_input(WANT_EVENT | WANT_KEY | WANT_CLOSE);
    if (got == WANT_CLOSE || got == 0) return 0;
    if (got == WANT_KEY) {
      *key = keys.front().code;
      keys.pop_front();
      return WANT_KEY;
    }
    if (events.front().type == EV_KEY) {
      take_leading_keys();
      continue;
    }
    *e = events.front();
    events.pop_front();
    apply_pointer(*e);
    return WANT_EVENT;
  }
}

void service() {
  if (signal_waiting() && !in_signal_response) {
    in_signal_response = true;
    signal_response();
    in_signal_response = false;
  }
  if (backend) {
    const char* title = KAVGetFrameTitle();
    // The title is compared on every wait, so the window is only told when the text has changed.
    if (title && shown_title != title) {
      shown_title = title;
      backend->set_title(title);
    }
  }
  show(false);
}

void poll_input() {
  if (backend) backend->pump(0);
}

bool input_possible() { return graphics_active && (scripted || backend); }

void no_input(const char* where) {
  std::fprintf(stderr, "%s: keine Eingabe möglich (kein Fenster, kein Skript)\n", where);
  std::fflush(stderr);
  std::exit(3);
}

// Returns the one WANT_* bit that is satisfied, or 0 when the script has run dry. Close requests
// come before keys and keys before events. For WANT_EVENT and WANT_KEY the item stays queued and
// the caller removes it; a tick is removed here.
int wait_input(int want) {
  int idle_ms = 0;
  for (;;) {
    service();
    while (!events.empty() && events.front().type == EV_CALL) {
      Event e = events.front();
      // Removed before the call, because the function may wait for input itself and would
      // otherwise find the same entry at the front again.
      events.pop_front();
      if (e.fn) e.fn(e.data);
      service();
    }
    if ((want & WANT_CLOSE) && close_pending) return WANT_CLOSE;
    if ((want & WANT_KEY) && !keys.empty()) return WANT_KEY;
    if (!events.empty()) {
      Event& e = events.front();
      if (e.type == EV_CALL) continue;
      if (e.type == EV_TICK && !(want & WANT_TICK)) {
        events.pop_front();
        continue;
      }
      if (e.type == EV_TICK) {
        events.pop_front();
        return WANT_TICK;
      }
      if (want & WANT_EVENT) return WANT_EVENT;
      // Only keys are wanted: pointer events before them still move M_*.
      if (e.type == EV_KEY) {
        // The key is not returned directly: the next turn finds it in keys and reports WANT_KEY if
        // that was asked for.
        take_leading_keys();
      } else {
        apply_pointer(e);
        events.pop_front();
      }
      continue;
    }
    if (backend && backend->pump(0) > 0) continue;
    if (scripted) {
      // The script is read one step at a time, only once the queue is empty, so its commands take
      // effect after earlier events were handled.
      if (script_fetch()) continue;
      if (backend && backend->pump(20) > 0) continue;
      script_dry("wait");
      return 0;
    }
    if (backend) {
      int timeout = (want & WANT_TICK) ? 50 : 100;
      if (backend->pump(timeout) > 0) {
        idle_ms = 0;
        continue;
      }
      // A quiet 50 ms counts as a tick, so callers that want ticks get them without any queued
      // event and never reach the idle count below.
      if (want & WANT_TICK) return WANT_TICK;
      idle_ms += timeout;
      // Idle time counts within this one call only. With a delay of 2 seconds, twenty quiet waits
      // of 100 ms reach 2000 and start the function.
      if (screen_care_delay > 0 && idle_ms >= screen_care_delay * 1000) {
        run_screen_care();
        idle_ms = 0;
      }
      continue;
    }
    no_input("Eingabe");
  }
}

// Returns false only when no close function is set. A result of 0 from that function keeps the
// program running; any other value closes the sheets and graphics mode and ends the process.
bool run_close_function() {
  static bool running = false;
  if (running) return true;  // one question at a time
  int (*function)(void) = KAVGetCloseFct();
  if (!function) return false;
  running = true;
  int keep = function();
  running = false;
  if (keep != 0) {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    std::exit(0);
  }
  return true;
}

// Also drops the signal response and all restrictions, but keeps the wheel switch and the screen
// care settings.
void reset_input() {
  events.clear();
  keys.clear();
  close_pending = false;
  M_LEFT = M_RIGHT = M_XPOS = M_YPOS = M_SCROLL = 0;
  LAST_SHEET_EDIT_KEY = 0;
  restrictions.clear();
  base_restriction = {0, 0, 1 << 20, 1 << 20};
  saved_positions.clear();
  signal_flag = nullptr;
  signal_response = nullptr;
}

const Backend* window_backend() {
  // Static because the module receives its address; through it the module pushes events and
  // reaches scripted and close_pending directly.
  static const Window_Host host = {push_event, show, &scripted, &close_pending,
                                   KAVSetClipboardHandlers};
  static const Backend* loaded = nullptr;
  static bool tried = false;
  // A failed load is remembered too, so later calls return null without trying again.
  if (!tried) {
    tried = true;
    auto* entry = reinterpret_cast<Window_Module_Entry*>(
        Load_Platform_Module_Entry(KAV_WINDOW_MODULE, KAV_WINDOW_MODULE_ENTRY));
    if (entry) loaded = entry(&host);
  }
  return loaded;
}

}  // namespace kw

using namespace kw;

// ---- graphics mode

int Init_Grafik_Mode(void) {
  // Returns 0 on success or when already active, 1 when there is neither a window nor a script. An
  // unloadable script ends the process with code 2.
  if (graphics_active) return 0;
  int width = 1024, height = 768;
  if (const char* size = std::getenv("KAV_SCREEN")) {
    int w = 0, h = 0;
    // Both numbers must fit or both defaults stay: 800x600 is taken, while 800x100 gives 1024x768.
    if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w >= 320 && h >= 200 && w <= 4096 && h <= 4096) {
      width = w;
      height = h;
    }
  }
  const char* script = std::getenv("KAV_SCRIPT");
  const char* window = std::getenv("KAV_WINDOW");
  if (!test_mode) {
    reset_screen(width, height);
    if (script && *script) {
      script_reset();
      if (script_load(script) != 0) std::exit(2);
      scripted = true;
    }
  }
  bool want_window;
  // A non-empty KAV_WINDOW overrides the guess: "sdl" or "1" ask for a window, any other value
  // refuses one. Without it, a window is tried only when no script runs and a display is
  // announced.
  if (window && *window)
    want_window = std::strcmp(window, "sdl") == 0 || std::strcmp(window, "1") == 0;
  else
    want_window = !scripted && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
  if (want_window) {
    const Backend* b = window_backend();
    if (b && b->open(scr.width, scr.height, KAVGetFrameTitle())) backend = b;
  }
  if (!backend && !scripted) return 1;
  graphics_active = true;
  register_listing_sheet();
  // Graphics mode can be entered repeatedly, but the exit handler must be registered once.
  if (!exit_registered) {
    std::atexit(at_exit);
    exit_registered = true;
  }
  show(true);
  return 0;
}

void Exit_Grafik_Mode(void) {
  if (!graphics_active) return;
  script_finish();
  // Checked again because graphics mode may already have ended by the time script_finish returns.
  if (!graphics_active) return;
  graphics_active = false;
  if (backend) backend->close();
  backend = nullptr;
}

int Grafik_Mode_Active(void) { return graphics_active ? 1 : 0; }

// ---- mouse

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  // Takes effect only while the restriction stack is empty; otherwise the top entry rules.
  base_restriction = make_rect(x1, y1, x2, y2);
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void msStCu(int x, int y) {
  Rect r = clip(restriction(), screen_rect());
  M_XPOS = std::clamp(x, r.x1, std::max(r.x1, r.x2));
  M_YPOS = std::clamp(y, r.y1, std::max(r.y1, r.y2));
  if (backend) backend->warp(M_XPOS, M_YPOS);
}

void msStat(int* x, int* y, int* buttons) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
  if (buttons) *buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msVisi(int on) {
  // Zero shows the pointer as well; only negative values hide it.
  if (backend) backend->pointer_visible(on >= 0);
}

void setMouseCursor(int shape) {
  if (backend) backend->cursor(shape);
}

void Save_Mouse_Position(void) { saved_positions.emplace_back(M_XPOS, M_YPOS); }

void Restore_Mouse_Position(void) {
  if (saved_positions.empty()) return;
  auto [x, y] = saved_positions.back();
  saved_positions.pop_back();
  // The saved position is clamped to the restriction in force now, which may differ from the one
  // at the time of saving.
  msStCu(x, y);
}

// The names run opposite to the usual sense: Pop_ adds a restriction and Push_ removes the latest
// one, restoring the one beneath.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  restrictions.push_back(make_rect(x1, y1, x2, y2));
}

void Push_Mouse_Move_Restriction(void) {
  if (!restrictions.empty()) restrictions.pop_back();
}

void Repost_Mouse_Press(void) {
  Event e;
  e.type = EV_PRESS;
  e.x = M_XPOS;
  e.y = M_YPOS;
  // Put at the front, so it is read before anything already waiting.
  events.push_front(e);
}

void Repost_Mouse_Click(int x, int y) {
  Event release;
  release.type = EV_RELEASE;
  release.x = x;
  release.y = y;
  // The release goes in first because each push_front overtakes the last; readers then see the
  // press, then the release.
  events.push_front(release);
  Event press = release;
  press.type = EV_PRESS;
  events.push_front(press);
}

int Get_Mouse_Event(void) {
  for (;;) {
    take_leading_keys();
    if (!events.empty()) {
      Event e = events.front();
      if (is_pointer(e.type)) {
        events.pop_front();
        apply_pointer(e);
        break;
      }
      if (e.type == EV_TICK) {
        events.pop_front();
        continue;
      }
    }
    if (!input_possible()) break;
    // With a live window this waits at most 5 ms for input and then reports the current buttons,
    // so callers can poll it; a script is waited for instead.
    if (backend && !scripted) {
      if (backend->pump(5) > 0) continue;
      service();
      break;
    }
    if (!wait_input(WANT_EVENT)) break;
  }
  return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

// ---- keys

int hitkey(void) {
  poll_input();
  take_leading_keys();
  return keys.empty() ? -1 : keys.front().code;
}

int getkey(void) {
  take_leading_keys();
  if (keys.empty()) {
    // Without any input source, or when the wait ends without a key, 27 is returned instead of
    // blocking forever.
    if (!input_possible()) return 27;
    if (wait_input(WANT_KEY) != WANT_KEY || keys.empty()) return 27;
  }
  int code = keys.front().code;
  keys.pop_front();
  return code;
}

// Tells a busy caller whether the top sheet needs attention, without consuming anything. Only the
// first queued press is examined.
int getkeymask(void) {
  if (close_pending || signal_waiting()) return 1;
  Sheet* s = top_sheet();
  if (!s) return 0;
  for (const Event& e : events) {
    if (e.type != EV_PRESS) continue;
    if (s->title_bar && contains(title_rect(s), e.x, e.y)) return 1;
    for (Control* c : s->controls)
      if (control_shown(c) && control_takes_press(c) && contains(c->r, e.x, e.y) &&
          !(c->kind == C_REGISTER && e.y > c->tab_bottom))  // a register's page is not its own
        return 1;
    break;
  }
  return 0;
}

// ---- messages

void InitKAVMessage(void) {
  // Stale moves are discarded, but presses, keys and moves marked escaped survive.
  events.erase(std::remove_if(events.begin(), events.end(),
                              [](const Event& e) { return e.type == EV_MOVE && !e.escaped; }),
               events.end());
}

// Events of classes not asked for are applied to M_* and dropped. A tick is returned, even if not
// requested, when no input is possible or the script has ended.
int GetKAVMessage(int classes, KAV_Message* message) {
  auto fill_message = [&](int kind, int key, int wheel) {
    if (message) {
      message->kind = kind;
      message->x = M_XPOS;
      message->y = M_YPOS;
      message->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
      message->key = key;
      message->wheel = wheel;
    }
    return kind;
  };
  if (!input_possible()) return fill_message(KAV_MSG_TICK, 0, 0);
  for (;;) {
    take_leading_keys();
    // The key is reported but not removed; until the caller takes it with getkey, the next call
    // reports it again.
    if ((classes & KAV_MSG_KEY) && !keys.empty()) return fill_message(KAV_MSG_KEY, keys.front().code, 0);
    // Tested before wait_input, whose service call would run the signal response first.
    if ((classes & KAV_MSG_LEAVE) && (close_pending || signal_waiting()))
      return fill_message(KAV_MSG_LEAVE, 0, 0);
    int want = WANT_EVENT | ((classes & KAV_MSG_KEY) ? WANT_KEY : 0) |
               ((classes & KAV_MSG_LEAVE) ? WANT_CLOSE : 0) |
               ((classes & KAV_MSG_TICK) ? WANT_TICK : 0);
    int got = wait_input(want);
    if (got == WANT_TICK) return fill_message(KAV_MSG_TICK, 0, 0);
    if (got == 0) return fill_message(KAV_MSG_TICK, 0, 0);
    // A key or close request is picked up by the checks at the top of the loop.
    if (got != WANT_EVENT || events.empty()) continue;
    Event e = events.front();
    if (e.type == EV_KEY) {
      take_leading_keys();
      continue;
    }
    events.pop_front();
    // Must precede fill_message, which takes the coordinates and buttons from M_*.
    apply_pointer(e);
    int kind = class_of(e);
    if (kind & classes) return fill_message(kind, 0, e.wheel);
  }
}

// ---- signals

void Put_Signal_Response_to_Event_Loop(volatile int* flag, void (*function)(void)) {
  signal_flag = flag;
  signal_response = function;
}

void Poll_Signal_Response(void) {
  if (signal_waiting() && !in_signal_response) {
    in_signal_response = true;
    signal_response();
    in_signal_response = false;
  }
}

// ---- settings of the environment's input

void Config_Mouse_Event(double, int) {}
void Set_MouseWheel_Activity(int on) { wheel_active = on != 0; }
void Define_Screen_Care_Function(void (*function)(void), int delay_seconds) {
  screen_care_function = function;
  // A delay of 0 disables the function, since wait_input requires a positive one;
  // Activate_Screen_Care_Function must be on as well.
  screen_care_delay = function ? std::max(0, delay_seconds) : 0;
}
void Activate_Screen_Care_Function(int on) { screen_care_active = on != 0; }

// Balls bounce over the screen until the user does something; the screen
// comes back as it was.
void Play_Balls(void) {
  if (!backend || scripted) return;
  Snapshot all = take(screen_rect());
  Rect old_view = scr.view;
  // Drawing is limited to the view, so it is widened to the whole screen and put back at the end.
  scr.view = screen_rect();
  int x[3] = {100, 300, 500}, y[3] = {100, 200, 300}, vx[3] = {4, -3, 5}, vy[3] = {3, 5, -4};
  const uint32_t colours[3] = {0xFF4040, 0x40C040, 0x4060FF};
  while (backend->pump(30) == 0) {
    fill(screen_rect(), 0);
    for (int i = 0; i < 3; ++i) {
      x[i] += vx[i];
      y[i] += vy[i];
      // On a screen 1024 wide the limit is 1012: the first ball moves in steps of 4 from 100,
      // turns at 1016 and is back at 1012 one frame later.
      if (x[i] < 12 || x[i] > scr.width - 12) vx[i] = -vx[i];
      if (y[i] < 12 || y[i] > scr.height - 12) vy[i] = -vy[i];
      for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
          if (dx * dx + dy * dy <= 100) set_pixel(x[i] + dx, y[i] + dy, colours[i]);
    }
    show(true);
  }
  // The input that ended the show must not act on the program.
  events.clear();
  put_back(all);
  scr.view = old_view;
  show(true);
}
