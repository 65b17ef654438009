// Progress bars, clock, sand clock, waiting animation and the small screen
// operations shared by the programs of the environment.
#include "common/screen_tools.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "common/process_services.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

// Places dialogs and draws the shared screen effects, putting back the pen colour it changes. The
// effects keep their state in file-level variables: one screen box, one sand clock, one alarm and
// one waiting animation for the process, and a table of progress bars addressed by slot number.
// Temporary graphics are removed either by drawing them again with exclusive or, or by restoring a
// rectangle saved before drawing, so each open needs its close. The waiting animation alone runs
// in its own thread, steered by an atomic flag and drawing under the screen lock.
void Place_Dialog(Dialog_Centre* c, int left, int top, int width, int height, int* x1, int* y1, int* x2,
                  int* y2) {
  if (!c->set) {
    c->x = NPIXEL_X / 2;
    c->y = NPIXEL_Y / 2;
    c->set = 1;
  }
  *x1 = c->x - left;
  *y1 = c->y - top;
  *x2 = *x1 + width - 1;
  *y2 = *y1 + height - 1;
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
  // The centre is worked out again from the corner because the check may have moved it. With a
  // centre of 640 and left of 200 the corner starts at 440; if the check makes it 450, the centre
  // becomes 650 and the next placement starts there.
  c->x = *x1 + left;
  c->y = *y1 + top;
}

void Move_Dialog_Centre(Dialog_Centre* c, int dx, int dy) {
  c->x += dx;
  c->y += dy;
}

Progress_Bar progress_bars[PROGRESS_BAR_SLOTS];

namespace {

// ---- screen box and zoom
struct Box {
  int open = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} screen_box;
int zoom_steps = 10, zoom_delay_ms = 15;
int pick_tolerance = 3;

// Under exclusive or, a second call with the same corners removes the frame again. Callers must
// therefore keep the exact coordinates they drew with.
void frame_lines(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

// ---- progress bars
// Each framed bar keeps the rectangle it saved: closing one bar must put
// back its own screen, not the screen under a bar opened later.
struct Bar_Frame {
  int x1, y1, x2, y2;
};
Bar_Frame bar_frames[PROGRESS_BAR_SLOTS];

struct Bar_Colours {
  int tone[5];
  int black, light, empty;
} bar_colours;

void take_bar_colours() {
  const int rgb[5][3] = {{32, 96, 192}, {0, 127, 207}, {113, 175, 229}, {166, 202, 240}, {32, 64, 128}};
  for (int k = 0; k < 5; ++k) bar_colours.tone[k] = Nearest_RGB_Color(rgb[k][0], rgb[k][1], rgb[k][2]);
  bar_colours.black = Nearest_RGB_Color(0, 0, 0);
  bar_colours.light = Nearest_RGB_Color(255, 251, 240);
  bar_colours.empty = Nearest_RGB_Color(235, 245, 225);
}

// Gives null for a number outside the table or a slot not in use, so the -1 of a failed open can
// be passed to the other bar functions without effect.
Progress_Bar* bar_of(int bar) {
  if (bar < 0 || bar >= PROGRESS_BAR_SLOTS || !progress_bars[bar].in_use) return nullptr;
  return &progress_bars[bar];
}

void wait_seconds(double seconds) {
  double end = Wall_Clock_Seconds() + seconds;
  // Sleeps in slices of at most 11 ms and reads the clock after each. With 25 ms left the slice is
  // 10 + 1 ms; the added 1 keeps the sleep above zero when less than a millisecond remains.
  for (double now = Wall_Clock_Seconds(); now < end; now = Wall_Clock_Seconds())
    KAVSleep(static_cast<int>(std::fmin(10.0, (end - now) * 1000.0)) + 1);
}

// ---- clock and sand clock
double alarm_due = 0.0;
struct Sandclock {
  int x = 0, y = 0, background = 0, frame = 0;
  double due = 0.0;
} sandclock;

// ---- waiting animation
std::atomic<int> animation_running{0};
int animation_x = 0, animation_y = 0;
std::thread animation_thread;

// One frame under the screen lock, leaving the drawing state as it was.
void draw_animation_frame(int frame) {
  KAVLockScreen();
  int colour = pxQFgc();
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int x = animation_x, y = animation_y;
  int buffer = pxBuff(-1);
  // The background goes back first, because the frame is drawn with transparency and the previous
  // one would show through. Saving again before the new frame is drawn keeps the stored copy free
  // of animation pixels.
  Restore_Screen_Rectangle(x, y, x + 83, y + 83);
  Save_Screen_Rectangle(x, y, x + 83, y + 83);
  // Frames are 84 pixels wide with one pixel between them, starting at column 1. Frame 2 thus
  // covers columns 171 to 254, and frame 3 starts at 256.
  int strip = 1 + 85 * frame;
  pxDrawPartialTransparentDIB("Anima2.bmp", strip, 1, strip + 83, 84, x, y, x + 83, y + 83, 0, 0, 255, 255, 0);
  pxBuff(buffer);
  pxView(vx1, vy1, vx2, vy2);
  pxFgc(colour);
  pxFlsh();
  KAVUnlockScreen();
}

void restore_animation_background() {
  KAVLockScreen();
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Restore_Screen_Rectangle(animation_x, animation_y, animation_x + 83, animation_y + 83);
  pxView(vx1, vy1, vx2, vy2);
  pxFlsh();
  KAVUnlockScreen();
}

void Run_Waiting_Animation() {
  KAVLockScreen();
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Save_Screen_Rectangle(animation_x, animation_y, animation_x + 83, animation_y + 83);
  pxView(vx1, vy1, vx2, vy2);
  KAVUnlockScreen();
  for (int frame = 0; animation_running.load();) {
    draw_animation_frame(frame);
    // A stop requested during drawing ends the loop here, without another 100 ms of sleep for the
    // caller waiting in the join.
    if (!animation_running.load()) break;
    KAVSleep(100);
    frame = (frame + 1) % 12;
  }
  restore_animation_background();
}

}  // namespace

// ---- screen operations

int Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2) {
  if (!x2 || !y2) return 0;
  Get_Mouse_Event();
  int cx = M_XPOS, cy = M_YPOS;
  int colour = pxQFgc();
  pxFgc(2);
  msVisi(-1);
  pxSBop(3);
  frame_lines(x, y, cx, cy);
  int followed = 0;
  while (M_LEFT) {
    pxSBop(0);
    Get_Mouse_Event();
    pxSBop(3);
    *x2 = M_XPOS;
    *y2 = M_YPOS;
    followed = 1;
    if (M_XPOS != cx || M_YPOS != cy) {
      frame_lines(x, y, cx, cy);
      cx = M_XPOS;
      cy = M_YPOS;
      frame_lines(x, y, cx, cy);
    }
  }
  // Removes the last frame, so it must run while exclusive or is still set and with the corners
  // drawn last.
  frame_lines(x, y, cx, cy);
  pxSBop(0);
  pxFgc(colour);
  msVisi(0);
  return followed;
}

void Open_Screen_Box(int x1, int y1, int x2, int y2) {
  screen_box = Box{1, x1, y1, x2, y2};
  Save_Screen_Rectangle(x1, y1, x2, y2);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-1));
  pxRect(x1, y1, x2, y2);
  pxFgc(colour);
}

void Close_Screen_Box(void) {
  if (!screen_box.open) return;
  Restore_Screen_Rectangle(screen_box.x1, screen_box.y1, screen_box.x2, screen_box.y2);
  screen_box.open = 0;
  pxFlsh();
}

void Set_Zoom_Animation(int steps, int delay_ms) {
  if (steps < 0) {
    zoom_steps = 10;
    zoom_delay_ms = 15;
    return;
  }
  zoom_steps = steps;
  zoom_delay_ms = delay_ms;
}

void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int to_x1, int to_y1, int to_x2, int to_y2) {
  if (zoom_steps < 0) return;
  int colour = pxQFgc();
  pxFgc(100);
  pxSBop(3);
  int n = zoom_steps;
  for (int i = 0; i <= n; ++i) {
    // Dividing by n + 1 avoids a zero divisor for 0 steps and ends the motion just short of the
    // target. From 0 to 110 in 10 steps, i = 0 gives 0 and i = 10 gives 100.
    auto at = [&](int from, int to) { return from + i * (to - from) / (n + 1); };
    int a = at(x1, to_x1), b = at(y1, to_y1), c = at(x2, to_x2), d = at(y2, to_y2);
    frame_lines(a, b, c, d);
    pxFlsh();
    KAVSleep(zoom_delay_ms);
    frame_lines(a, b, c, d);
  }
  pxFgc(colour);
  pxSBop(0);
}

int Set_Pick_Tolerance(int pixels) { return pick_tolerance = pixels; }
int Get_Pick_Tolerance(void) { return pick_tolerance; }

int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py) {
  int t = pick_tolerance;
  // The box around the segment, widened by the tolerance, rules out points that lie close to the
  // endless line but beyond the segment's ends.
  if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t || py < std::min(y1, y2) - t ||
      py > std::max(y1, y2) + t)
    return 0;
  double dx = x2 - x1, dy = y2 - y1;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return 0;
  // The cross product divided by the length is the distance from the line. For (0,0) to (10,0) and
  // the point (5,3) it is 10 * 3 / 10 = 3, a hit at the default tolerance.
  return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= t ? 1 : 0;
}

int Sign_Plus_Minus(double value) { return value >= 0.0 ? 1 : -1; }

// ---- progress bars

int Open_Progress_Bar(int x, int y, int width, int framed) {
  int bar = 0;
  while (bar < PROGRESS_BAR_SLOTS && progress_bars[bar].in_use) ++bar;
  if (bar == PROGRESS_BAR_SLOTS) return -1;
  if (width < 0) width = 0;
  // Sets every field, so a reused slot does not inherit the filled width or delay of the bar
  // closed before.
  progress_bars[bar] = Progress_Bar{1, x, y, width, framed ? 1 : 0, 0, 0.0};
  take_bar_colours();
  int colour = pxQFgc();
  if (framed) {
    bar_frames[bar] = Bar_Frame{x - 10, y - 10, x + width + 20, y + 28};
    Save_Screen_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
    pxFgc(GetKAVColor(-1));
    pxRect(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  pxFgc(bar_colours.empty);
  pxRect(x, y, x + width, y + 7);
  pxFgc(bar_colours.black);
  pxLine(x - 1, y - 1, x + width + 1, y - 1);
  pxLine(x - 1, y - 1, x - 1, y + 8);
  pxFgc(bar_colours.light);
  pxLine(x - 1, y + 8, x + width + 1, y + 8);
  pxLine(x + width + 1, y, x + width + 1, y + 8);
  pxFgc(colour);
  pxFlsh();
  return bar;
}

void Update_Progress_Bar(int bar, double fraction) {
  Progress_Bar* b = bar_of(bar);
  if (!b) return;
  if (!(fraction >= 0.0)) fraction = 0.0;  // below 0, or not a number
  if (fraction > 1.0) fraction = 1.0;
  int filled = static_cast<int>(fraction * b->width);
  // An unchanged pixel width skips both drawing and delay. At width 200, 0.501 and 0.504 both give
  // 100, so frequent small updates cost little.
  if (filled == b->filled) return;
  int colour = pxQFgc();
  int x = b->x, y = b->y;
  // Only the difference is painted. It starts at the old filled width, which also covers the black
  // marker line left there by the previous update.
  if (filled > b->filled) {
    const int rows[8] = {0, 1, 2, 3, 2, 1, 0, 4};  // colour of each line y .. y+7
    for (int line = 0; line < 8; ++line) {
      pxFgc(bar_colours.tone[rows[line]]);
      pxLine(x + b->filled, y + line, x + filled, y + line);
    }
  } else {
    pxFgc(bar_colours.empty);
    pxRect(x + filled, y, x + b->filled, y + 7);
  }
  pxFgc(bar_colours.black);
  pxLine(x + filled, y, x + filled, y + 7);
  pxFgc(colour);
  b->filled = filled;
  pxFlsh();
  if (b->delay > 0.0) wait_seconds(b->delay);
}

void Set_Progress_Bar_Delay(int bar, double seconds) {
  if (Progress_Bar* b = bar_of(bar)) b->delay = seconds > 0.0 ? seconds : 0.0;
}

void Close_Progress_Bar(int bar) {
  Progress_Bar* b = bar_of(bar);
  if (!b) return;
  if (b->framed) {
    const Bar_Frame& f = bar_frames[bar];
    Restore_Screen_Rectangle(f.x1, f.y1, f.x2, f.y2);
  } else {
    // An unframed bar saved no screen, so its area and border are filled with the sheet colour;
    // whatever was there before does not come back.
    int colour = pxQFgc();
    pxFgc(GetKAVColor(-1));
    pxRect(b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
    pxFgc(colour);
  }
  b->in_use = 0;
  pxFlsh();
}

// ---- clock and sand clock

void Set_Alarm(double seconds) { alarm_due = Wall_Clock_Seconds() + seconds; }
int Is_Alarm_Due(void) { return Wall_Clock_Seconds() >= alarm_due ? 1 : 0; }

void Init_Sandclock_Animation(int x, int y, int background) {
  // Due at once, so the first step draws without waiting.
  sandclock = Sandclock{x, y, background, 0, Wall_Clock_Seconds()};
}

void Step_Sandclock_Animation(void) {
  double now = Wall_Clock_Seconds();
  if (now < sandclock.due) return;
  int colour = pxQFgc();
  int x = sandclock.x, y = sandclock.y, k = sandclock.frame;
  pxFgc(sandclock.background);
  pxRect(x, y, x + 31, y + 61);
  pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * k, 0, 31 * k + 30, -1, x, y, x + 31, y + 61, 201, 0, 192,
                              192, 192);
  pxFgc(colour);
  pxFlsh();
  sandclock.frame = (k + 1) % 12;
  // Counted from the present time, not from the old due time, so a late caller gets one frame and
  // not a burst to catch up.
  sandclock.due = now + 0.05;
}

// ---- waiting animation

namespace {
// A thread still running when the process ends would end it abnormally.
void stop_animation_at_exit() { Stop_Waiting_Animation(); }
}  // namespace

void Start_Waiting_Animation(int x, int y) {
  // The joinable test matters as well as the flag: assigning to a std::thread that has not been
  // joined terminates the program.
  if (animation_running.load() || animation_thread.joinable()) return;
  // The static initialiser runs once, so later starts do not register the exit handler again.
  static bool exit_hook = std::atexit(stop_animation_at_exit) == 0;
  (void)exit_hook;
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  animation_x = x;
  animation_y = y;
  // Position and flag are set before the thread starts, because the thread reads both; with the
  // flag still 0 its loop would end at once.
  animation_running.store(1);
  try {
    animation_thread = std::thread(Run_Waiting_Animation);
  } catch (...) {
    animation_running.store(0);  // no thread: no animation, nothing to stop
  }
}

void Stop_Waiting_Animation(void) {
  // The exchange lets just one caller go on to the join. That caller must not hold the screen
  // lock, since the thread needs it to restore the background before it can end.
  if (!animation_running.exchange(0)) return;
  if (animation_thread.joinable()) animation_thread.join();
}

int Waiting_Animation_Running(void) { return animation_running.load(); }

void Waiting_Animation_Position(int* x, int* y) {
  if (x) *x = animation_x;
  if (y) *y = animation_y;
}

int dialog_heading_style = 0x11000, dialog_text_style = 0x1000, dialog_note_style = 0x1002,
    dialog_white = 1;

void Init_Dialog_Styles(void) {
  dialog_heading_style = 0x11000;
  dialog_text_style = 4096;
  dialog_note_style = 4098;
  // Only the white depends on the palette; the three styles above get their initial values again,
  // as 4096 is 0x1000 and 4098 is 0x1002.
  dialog_white = Nearest_RGB_Color(255, 255, 255);
}

void Reset_Button_State(std::intptr_t button, int snap_colours, const char* text) {
  Reset_Button_Frame(button);
  Change_Action_State_PS(button, 0);
  if (snap_colours) Snap_Colored_Layout_of_Single_Button(button);
  // Null leaves the tooltip alone, while an empty string is still passed on.
  if (text) Set_Comment_to_Button_PS(button, text);
}
