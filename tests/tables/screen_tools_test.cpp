// Progress bars, clock, sand clock, waiting animation, rubber band, zoom,
// screen box and the line hit test.
#include <cmath>
#include <cstdlib>
#include <thread>

#include "common/process_services.h"
#include "common/screen_tools.h"
#include "tests/tables/tables_fixture.h"

namespace {

uint32_t rgb_of(int index) {
  int r, g, b;
  pxQCR(index, &r, &g, &b);
  return static_cast<uint32_t>(r << 16 | g << 8 | b);
}
const uint32_t empty = 0xEBF5E1, tone1 = 0x2060C0, tone4 = 0xA6CAF0, tone5 = 0x204080, black = 0;

class ScreenTools : public TableScreen {
 public:
  void SetUp() override {
    TableScreen::SetUp();
    setenv("KAV_PRIVATE_DATAPATH", TORVA_SOURCE_DIR "/data/private", 1);
    for (int k = 0; k < PROGRESS_BAR_SLOTS; ++k) Close_Progress_Bar(k);
  }
  void TearDown() override {
    Stop_Waiting_Animation();
    for (int k = 0; k < PROGRESS_BAR_SLOTS; ++k) Close_Progress_Bar(k);
    TableScreen::TearDown();
  }
};

}  // namespace

TEST_F(ScreenTools, SixBarsAtMostAndAFreedSlotIsTakenAgain) {
  for (int k = 0; k < PROGRESS_BAR_SLOTS; ++k) EXPECT_EQ(Open_Progress_Bar(20, 20 + 20 * k, 100, 0), k);
  EXPECT_EQ(Open_Progress_Bar(20, 200, 100, 0), -1);
  Close_Progress_Bar(2);
  EXPECT_EQ(progress_bars[2].in_use, 0);
  EXPECT_EQ(Open_Progress_Bar(20, 60, 50, 0), 2);
  EXPECT_EQ(progress_bars[2].width, 50);
  // Bars outside the table are ignored.
  Update_Progress_Bar(-1, 0.5);
  Update_Progress_Bar(PROGRESS_BAR_SLOTS, 0.5);
  Set_Progress_Bar_Delay(7, 1.0);
  Close_Progress_Bar(-3);
  EXPECT_EQ(Open_Progress_Bar(20, 200, 100, 0), -1);
}

TEST_F(ScreenTools, BarFillsInItsTonesClampsAndDrawsOnlyChanges) {
  int bar = Open_Progress_Bar(100, 100, 100, 0);
  ASSERT_EQ(bar, 0);
  EXPECT_EQ(KAVTest_Pixel(150, 103), empty);
  EXPECT_EQ(KAVTest_Pixel(99, 103), black);  // left border
  Update_Progress_Bar(bar, 0.5);
  EXPECT_EQ(progress_bars[bar].filled, 50);
  EXPECT_EQ(KAVTest_Pixel(120, 100), tone1);
  EXPECT_EQ(KAVTest_Pixel(120, 106), tone1);
  EXPECT_EQ(KAVTest_Pixel(120, 103), tone4);
  EXPECT_EQ(KAVTest_Pixel(120, 107), tone5);
  EXPECT_EQ(KAVTest_Pixel(150, 103), black);  // the end mark
  EXPECT_EQ(KAVTest_Pixel(160, 103), empty);
  // The same fraction again draws nothing.
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxDot(120, 103);
  Update_Progress_Bar(bar, 0.5);
  EXPECT_EQ(KAVTest_Pixel(120, 103), 0xFF0000u);
  Update_Progress_Bar(bar, 1.5);
  EXPECT_EQ(progress_bars[bar].filled, 100);
  EXPECT_EQ(KAVTest_Pixel(199, 103), tone4);
  EXPECT_EQ(KAVTest_Pixel(200, 103), black);
  Update_Progress_Bar(bar, -0.2);
  EXPECT_EQ(progress_bars[bar].filled, 0);
  EXPECT_EQ(KAVTest_Pixel(150, 103), empty);
  EXPECT_EQ(KAVTest_Pixel(100, 103), black);
  Update_Progress_Bar(bar, NAN);
  EXPECT_EQ(progress_bars[bar].filled, 0);
  // An unframed bar is cleared with the sheet colour.
  Close_Progress_Bar(bar);
  EXPECT_EQ(KAVTest_Pixel(150, 103), rgb_of(GetKAVColor(-1)));
  EXPECT_EQ(KAVTest_Pixel(99, 99), rgb_of(GetKAVColor(-1)));
}

TEST_F(ScreenTools, DelayIsWallClockTime) {
  int bar = Open_Progress_Bar(100, 100, 100, 0);
  Set_Progress_Bar_Delay(bar, 0.05);
  double start = Wall_Clock_Seconds();
  Update_Progress_Bar(bar, 0.3);
  EXPECT_GE(Wall_Clock_Seconds() - start, 0.05);
  start = Wall_Clock_Seconds();
  Update_Progress_Bar(bar, 0.3);  // nothing drawn: no pause
  EXPECT_LT(Wall_Clock_Seconds() - start, 0.04);
}

// Each framed bar puts back the screen it covered, whatever was opened after.
TEST_F(ScreenTools, FramedBarsPutBackTheirOwnScreen) {
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(0, 0, 1023, 767);
  int a = Open_Progress_Bar(100, 100, 200, 1);
  int b = Open_Progress_Bar(100, 300, 200, 1);
  uint32_t sheet = rgb_of(GetKAVColor(-1));
  EXPECT_EQ(KAVTest_Pixel(315, 125), sheet);  // a's saved margin, filled
  Close_Progress_Bar(a);
  EXPECT_EQ(KAVTest_Pixel(315, 125), 0x0A141Eu);
  EXPECT_EQ(KAVTest_Pixel(150, 103), 0x0A141Eu);
  EXPECT_EQ(KAVTest_Pixel(150, 303), empty);  // b is still there
  Close_Progress_Bar(b);
  EXPECT_EQ(KAVTest_Pixel(150, 303), 0x0A141Eu);
  // The screen box keeps its own rectangle too.
  Open_Screen_Box(50, 50, 90, 90);
  EXPECT_EQ(KAVTest_Pixel(70, 70), sheet);
  Close_Screen_Box();
  EXPECT_EQ(KAVTest_Pixel(70, 70), 0x0A141Eu);
  Close_Screen_Box();  // nothing open: nothing happens
}

TEST(LineHit, ToleranceAndSegmentEnds) {
  EXPECT_EQ(Get_Pick_Tolerance(), 3);
  struct Case {
    int x1, y1, x2, y2, px, py, hit;
  } cases[] = {
      {0, 0, 10, 0, 5, 3, 1}, {0, 0, 10, 0, 5, 4, 0},  {0, 0, 10, 0, 14, 0, 0}, {0, 0, 10, 0, 13, 0, 1},
      {0, 0, 0, 0, 0, 0, 0},  {0, 0, 10, 10, 5, 7, 1}, {0, 0, 10, 10, 2, 8, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Is_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " at " << c.px << "," << c.py;
  EXPECT_EQ(Set_Pick_Tolerance(5), 5);
  EXPECT_EQ(Is_Point_Near_Segment(0, 0, 10, 0, 5, 4), 1);
  Set_Pick_Tolerance(3);
  EXPECT_EQ(Sign_Plus_Minus(0.0), 1);
  EXPECT_EQ(Sign_Plus_Minus(-0.0), 1);
  EXPECT_EQ(Sign_Plus_Minus(-1e-9), -1);
  EXPECT_EQ(Sign_Plus_Minus(NAN), -1);
}

TEST(Clock, AlarmIsWallClockTime) {
  Set_Alarm(0.05);
  EXPECT_EQ(Is_Alarm_Due(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(Is_Alarm_Due(), 1);
  Set_Alarm(0.0);
  EXPECT_EQ(Is_Alarm_Due(), 1);
}

TEST_F(ScreenTools, SandClockStepsOnlyWhenDue) {
  int back = Nearest_RGB_Color(0, 0, 90);
  Init_Sandclock_Animation(300, 300, back);
  Step_Sandclock_Animation();
  EXPECT_EQ(KAVTest_Pixel(301, 301), 0x00005Au);  // background beside the glass
  EXPECT_GT(pixels_of(0xDEB860, 300, 300, 331, 361), 50);  // sand of frame 0
  pxFgc(Nearest_RGB_Color(255, 0, 0));
  pxDot(301, 301);
  Step_Sandclock_Animation();  // not due yet
  EXPECT_EQ(KAVTest_Pixel(301, 301), 0xFF0000u);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  Step_Sandclock_Animation();
  EXPECT_EQ(KAVTest_Pixel(301, 301), 0x00005Au);
}

TEST_F(ScreenTools, WaitingAnimationRunsInItsThreadAndPutsTheScreenBack) {
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(0, 0, 1023, 767);
  Stop_Waiting_Animation();  // none runs: at once
  Start_Waiting_Animation(-1, 5);
  int x = 0, y = 0;
  Waiting_Animation_Position(&x, &y);
  EXPECT_EQ(x, 471);
  EXPECT_EQ(y, 343);
  EXPECT_EQ(Waiting_Animation_Running(), 1);
  Start_Waiting_Animation(10, 10);  // already running: nothing
  Waiting_Animation_Position(&x, &y);
  EXPECT_EQ(x, 471);
  // The main thread goes on drawing meanwhile.
  int bar = Open_Progress_Bar(100, 700, 300, 0);
  for (int k = 0; k <= 20; ++k) {
    Update_Progress_Bar(bar, k / 20.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  int frame_pixels = 0;
  for (int k = 0; k < 200 && frame_pixels <= 100; ++k) {  // a busy machine may start the thread late
    KAVLockScreen();
    frame_pixels = pixels_of(0x96AAC8, 471, 343, 554, 426) + pixels_of(0x2060C0, 471, 343, 554, 426);
    KAVUnlockScreen();
    if (frame_pixels <= 100) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(frame_pixels, 100);
  Stop_Waiting_Animation();
  EXPECT_EQ(Waiting_Animation_Running(), 0);
  EXPECT_EQ(pixels_of(0x0A141E, 471, 343, 554, 426), 84 * 84);
  Stop_Waiting_Animation();
  // Started and stopped at once, again and again.
  for (int k = 0; k < 5; ++k) {
    Start_Waiting_Animation(10, 10);
    Stop_Waiting_Animation();
  }
  EXPECT_EQ(pixels_of(0x0A141E, 10, 10, 93, 93), 84 * 84);
  Close_Progress_Bar(bar);
}

TEST_F(ScreenTools, RubberBandFollowsThePointerAndLeavesNoTrace) {
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(0, 0, 1023, 767);
  // The caller has taken the press; the band follows while it is held.
  script("press 60 60");
  while (!M_LEFT) Get_Mouse_Event();
  script("move 120 130\nmove 140 150\nrelease 140 150");
  int x2 = -1, y2 = -1;
  EXPECT_EQ(Drag_Rubber_Rectangle(50, 50, &x2, &y2), 1);
  EXPECT_EQ(x2, 140);
  EXPECT_EQ(y2, 150);
  EXPECT_EQ(pixels_of(0x0A141E, 40, 40, 160, 160), 121 * 121);
  // The button already up: the corner stays as given.
  script("move 70 70");
  x2 = 7;
  y2 = 8;
  EXPECT_EQ(Drag_Rubber_Rectangle(50, 50, &x2, &y2), 0);
  EXPECT_EQ(x2, 7);
  EXPECT_EQ(y2, 8);
  EXPECT_EQ(pixels_of(0x0A141E, 40, 40, 160, 160), 121 * 121);
}

TEST_F(ScreenTools, ZoomLeavesTheScreenAsItWas) {
  pxFgc(Nearest_RGB_Color(10, 20, 30));
  pxRect(0, 0, 1023, 767);
  Set_Zoom_Animation(3, 0);
  Animate_Zoom_Rectangle(10, 10, 20, 20, 100, 100, 300, 300);
  EXPECT_EQ(pixels_of(0x0A141E, 0, 0, 320, 320), 321 * 321);
  EXPECT_EQ(pxQFgc(), Nearest_RGB_Color(10, 20, 30));
  Set_Zoom_Animation(-1, 99);  // the defaults again
  double start = Wall_Clock_Seconds();
  Animate_Zoom_Rectangle(10, 10, 20, 20, 100, 100, 300, 300);
  EXPECT_GE(Wall_Clock_Seconds() - start, 0.15);  // 11 frames of 15 ms
}
