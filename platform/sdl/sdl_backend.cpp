// The real window: SDL2 shows the framebuffer that our core drew and feeds
// the window's mouse, keyboard, clipboard and close events into the event
// queue. With a script, its input goes through SDL's own queue as well, so
// that the window's path is the one that runs.
//
// Built as a module of its own (KAV_WINDOW_MODULE) that the core opens when
// a window is to be shown: a run without a window loads neither SDL nor the
// display libraries. It reaches the core only through the host table.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/win_internal.h"

namespace kw {
namespace {

const Window_Host* host = nullptr;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
Uint32 window_id = 0;
int width = 0, height = 0;
SDL_Cursor* cursor_arrow = nullptr;
SDL_Cursor* cursor_wait = nullptr;
SDL_Cursor* cursor_hand = nullptr;

struct KeyMap {
  SDL_Keycode sym;
  int code;
  int ctrl_code;
};
const KeyMap key_map[] = {
    {SDLK_RETURN, 13, 13},      {SDLK_KP_ENTER, 13, 13},   {SDLK_ESCAPE, 27, 27},
    {SDLK_TAB, 9, 9},           {SDLK_BACKSPACE, 8, 8},    {SDLK_UP, 328, 328},
    {SDLK_DOWN, 336, 336},      {SDLK_LEFT, 331, 331},     {SDLK_RIGHT, 333, 333},
    {SDLK_HOME, 327, 375},      {SDLK_END, 335, 373},      {SDLK_PAGEUP, 329, 329},
    {SDLK_PAGEDOWN, 337, 337},  {SDLK_INSERT, 338, 338},   {SDLK_DELETE, 339, 339},
    {SDLK_F1, 315, 315},        {SDLK_F2, 316, 316},       {SDLK_F3, 317, 317},
    {SDLK_F4, 318, 318},        {SDLK_F5, 319, 319},       {SDLK_F6, 320, 320},
    {SDLK_F7, 321, 321},        {SDLK_F8, 322, 322},       {SDLK_F9, 323, 323},
    {SDLK_F10, 324, 324}};

void push_key(int code) {
  Event e;
  e.type = EV_KEY;
  e.key = code;
  host->push_event(e);
}

int pointer_x = 0, pointer_y = 0;  // where the last pointer event was

void push_pointer(int type, int x, int y, int wheel = 0) {
  pointer_x = x;
  pointer_y = y;
  Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.wheel = wheel;
  host->push_event(e);
}

// Mouse events the script puts into SDL's queue carry this device number; a
// script's run takes no pointer input from the display itself.
const Uint32 script_mouse = 0x4B4156;

bool from_display_under_script(const SDL_Event& ev) {
  if (!*host->scripted) return false;
  switch (ev.type) {
    case SDL_MOUSEMOTION: return ev.motion.which != script_mouse;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ev.button.which != script_mouse;
    case SDL_MOUSEWHEEL: return ev.wheel.which != script_mouse;
    default: return false;
  }
}

int translate(const SDL_Event& ev) {
  if (from_display_under_script(ev)) return 0;
  switch (ev.type) {
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
        *host->close_pending = true;
        return 1;
      }
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) host->show(true);
      return 0;
    case SDL_MOUSEMOTION: push_pointer(EV_MOVE, ev.motion.x, ev.motion.y); return 1;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      if (ev.button.button == SDL_BUTTON_LEFT)
        push_pointer(down ? EV_PRESS : EV_RELEASE, ev.button.x, ev.button.y);
      else if (ev.button.button == SDL_BUTTON_RIGHT)
        push_pointer(down ? EV_RPRESS : EV_RRELEASE, ev.button.x, ev.button.y);
      else
        return 0;
      return 1;
    }
    case SDL_MOUSEWHEEL:
      if (ev.wheel.y == 0) return 0;
      push_pointer(EV_WHEEL, pointer_x, pointer_y, ev.wheel.y);
      return 1;
    case SDL_KEYDOWN: {
      bool ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
      for (const KeyMap& k : key_map)
        if (k.sym == ev.key.keysym.sym) {
          push_key(ctrl ? k.ctrl_code : k.code);
          return 1;
        }
      if (ctrl && ev.key.keysym.sym >= SDLK_a && ev.key.keysym.sym <= SDLK_z) {
        push_key(ev.key.keysym.sym - SDLK_a + 1);
        return 1;
      }
      return 0;
    }
    case SDL_TEXTINPUT: {
      std::string t = utf8_to_cp850(ev.text.text);
      int n = 0;
      for (unsigned char c : t)
        if (c >= 32) {
          push_key(c);
          ++n;
        }
      return n;
    }
    default: return 0;
  }
}

int clipboard_get(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  char* text = SDL_GetClipboardText();
  if (!text) return 0;
  std::string t = utf8_to_cp850(text);
  SDL_free(text);
  std::size_t n = std::min(t.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, t.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int clipboard_set(const char* text) { return SDL_SetClipboardText(screen_to_utf8(text ? text : "").c_str()) == 0 ? 0 : 1; }

bool open(int w, int h, const char* title) {
  // The program catches its signals itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Without a display SDL falls back to drivers that draw into memory: a
  // window nobody sees would wait for input that never comes. A driver
  // named in SDL_VIDEODRIVER (a console's) is tried, but not one of those.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) return false;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
      std::strcmp(driver, "evdev") == 0) {
    SDL_Quit();
    return false;
  }
  std::string t = title && *title ? screen_to_utf8(title) : "KLW 100";
  window = SDL_CreateWindow(t.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_SHOWN);
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer)
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
    SDL_Quit();
    return false;
  }
  width = w;
  height = h;
  window_id = SDL_GetWindowID(window);
  cursor_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  cursor_wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  cursor_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_StartTextInput();
  host->set_clipboard_handlers(clipboard_get, clipboard_set);
  return true;
}

void close() {
  host->set_clipboard_handlers(nullptr, nullptr);
  for (SDL_Cursor* c : {cursor_arrow, cursor_wait, cursor_hand})
    if (c) SDL_FreeCursor(c);
  cursor_arrow = cursor_wait = cursor_hand = nullptr;
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}

void present(const uint32_t* px, int w, int h) {
  if (!texture || w != width || h != height) return;
  SDL_UpdateTexture(texture, nullptr, px, w * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
}

int pump(int timeout_ms) {
  if (!window) return 0;
  SDL_Event ev;
  int n = 0;
  bool got = timeout_ms > 0 ? SDL_WaitEventTimeout(&ev, timeout_ms) != 0 : SDL_PollEvent(&ev) != 0;
  while (got) {
    n += translate(ev);
    got = SDL_PollEvent(&ev) != 0;
  }
  return n;
}

void set_title(const char* title) {
  if (window) SDL_SetWindowTitle(window, screen_to_utf8(title ? title : "").c_str());
}

void warp(int x, int y) {
  // A script's pointer is the script's; only a person's pointer is moved.
  if (window && !*host->scripted) SDL_WarpMouseInWindow(window, x, y);
}

void cursor(int shape) {
  SDL_Cursor* c = shape == 6 ? cursor_wait : shape == 18 ? cursor_hand : cursor_arrow;
  if (c) SDL_SetCursor(c);
}

void pointer_visible(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

bool screenshot(uint32_t* px, int w, int h) {
  if (!renderer || !px || w != width || h != height) return false;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, px, width * 4) == 0;
  SDL_RenderPresent(renderer);
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) px[i] &= 0xFFFFFF;
  return ok;
}

SDL_Keycode sym_of(int code) {
  for (const KeyMap& k : key_map)
    if (k.code == code || k.ctrl_code == code) return k.sym;
  return SDLK_UNKNOWN;
}

bool inject(const Event& e) {
  if (!window) return false;
  SDL_Event ev;
  std::memset(&ev, 0, sizeof ev);
  switch (e.type) {
    case EV_MOVE:
      ev.type = SDL_MOUSEMOTION;
      ev.motion.windowID = window_id;
      ev.motion.which = script_mouse;
      ev.motion.x = e.x;
      ev.motion.y = e.y;
      break;
    case EV_PRESS:
    case EV_RELEASE:
    case EV_RPRESS:
    case EV_RRELEASE:
      ev.type = (e.type == EV_PRESS || e.type == EV_RPRESS) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      ev.button.windowID = window_id;
      ev.button.which = script_mouse;
      ev.button.button = (e.type == EV_PRESS || e.type == EV_RELEASE) ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
      ev.button.state = ev.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      ev.button.clicks = 1;
      ev.button.x = e.x;
      ev.button.y = e.y;
      break;
    case EV_WHEEL:
      ev.type = SDL_MOUSEWHEEL;
      ev.wheel.windowID = window_id;
      ev.wheel.which = script_mouse;
      ev.wheel.y = e.wheel;
      break;
    case EV_KEY:
      if (e.key >= 32 && e.key <= 255 && e.key != 127) {
        ev.type = SDL_TEXTINPUT;
        ev.text.windowID = window_id;
        std::string t = cp850_to_utf8(std::string(1, static_cast<char>(e.key)));
        std::strncpy(ev.text.text, t.c_str(), sizeof ev.text.text - 1);
      } else {
        ev.type = SDL_KEYDOWN;
        ev.key.windowID = window_id;
        ev.key.state = SDL_PRESSED;
        SDL_Keycode sym = sym_of(e.key);
        if (sym == SDLK_UNKNOWN && e.key >= 1 && e.key <= 26) {
          sym = SDLK_a + e.key - 1;
          ev.key.keysym.mod = KMOD_LCTRL;
        }
        if (e.key == 373 || e.key == 375) ev.key.keysym.mod = KMOD_LCTRL;
        if (sym == SDLK_UNKNOWN) return false;
        ev.key.keysym.sym = sym;
      }
      break;
    default: return false;
  }
  return SDL_PushEvent(&ev) == 1;
}

void inject_close() {
  SDL_Event ev;
  std::memset(&ev, 0, sizeof ev);
  ev.type = SDL_WINDOWEVENT;
  ev.window.windowID = window_id;
  ev.window.event = SDL_WINDOWEVENT_CLOSE;
  if (SDL_PushEvent(&ev) != 1) *host->close_pending = true;
}

const Backend sdl = {"sdl",          open,    close,      present,         pump,       set_title, warp,
                     cursor,         pointer_visible, screenshot, inject, inject_close,
                     clipboard_get,  clipboard_set};
}  // namespace
}  // namespace kw

extern "C" __attribute__((visibility("default"))) kw::Window_Module_Entry torva_window_backend;

const kw::Backend* torva_window_backend(const kw::Window_Host* core) {
  if (!core) return nullptr;
  kw::host = core;
  return &kw::sdl;
}
