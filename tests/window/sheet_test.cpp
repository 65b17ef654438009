// Property sheets: the stack, buttons, escape areas, dragging, close
// request, short keys, tooltips and what happens when input runs out.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kav_env.h"
#include "tests/window/window_fixture.h"

namespace {
std::vector<uint32_t> pixels(int x1, int y1, int x2, int y2) {
  std::vector<uint32_t> v;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) v.push_back(KAVTest_Pixel(x, y));
  return v;
}

int close_asked = 0;
int keep_running(void) {
  ++close_asked;
  return 0;
}

int draws = 0, last_scroll_y = -1;
void count_draw(int, int, int sy, int, int, int, int, intptr_t) {
  ++draws;
  last_scroll_y = sy;
}
}  // namespace

using Sheets = Screen;

TEST_F(Sheets, UndefineBringsBackTheScreenBelow) {
  pxFgc(RED_CI);
  pxRect(0, 0, 799, 599);
  pxFgc(WHITE_CI);
  pxText(120, 150, "unter dem Blatt");
  std::vector<uint32_t> before = pixels(90, 90, 520, 420);
  sheet();
  Add_Single_Button_to_PS(150, 300, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_FALSE(KAVTest_Text_Visible("unter dem Blatt"));
  EXPECT_EQ(KAVTest_Sheet_Count(), 1);
  Undefine_Prop_Sheet();
  EXPECT_EQ(pixels(90, 90, 520, 420), before);
  EXPECT_TRUE(KAVTest_Text_Visible("unter dem Blatt"));
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(Sheets, ButtonGivesItsCodeWhenReleasedOverIt) {
  sheet();
  Add_Single_Button_to_PS(150, 150, 1, 5, "eins", nullptr, 0);
  Add_Single_Button_to_PS(250, 150, -1, 6, "zwei", nullptr, 0);  // inactive
  intptr_t hidden = Add_Single_Button_to_PS(350, 150, 1, 7, "drei", nullptr, 0);
  Change_Activity_PS(hidden, 0);
  Add_Single_Button_to_PS(150, 250, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  KAVTest_Control one = control(5);
  EXPECT_EQ(one.x2 - one.x1, 8 * 4 - 3 + 15);
  // Pressed over "eins" but released beside it: nothing; then "zwei" and the
  // hidden "drei" give nothing; the OK button ends the wait.
  script("press 160 160\nmove 160 230\nrelease 160 230\nclick 260 160\nclick 360 160\nbutton 8");
  EXPECT_EQ(Edit_Prop_Sheet(), 8);
  EXPECT_FALSE(KAVTest_Text_Visible("drei"));
  script("button 5");
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
}

TEST_F(Sheets, EscapeAreaLeavesTheEventForTheToolkit) {
  sheet();
  intptr_t moves = Add_Escape_Area_to_PS(110, 110, 300, 300, 1, 20);
  Add_Escape_Area_to_PS(310, 110, 490, 300, 1, 21);
  Activate_Prop_Sheet();
  // A press: the code, the button stays down and the press stays pending.
  script("press 150 150");
  EXPECT_EQ(Edit_Prop_Sheet(), 20);
  EXPECT_EQ(M_LEFT, 1);
  KAV_Message m{};
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEFT_DOWN | KAV_MSG_LEFT_UP, &m), KAV_MSG_LEFT_DOWN);
  script("release 150 150");
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEFT_UP), KAV_MSG_LEFT_UP);
  // A key while the pointer is inside: the code, the key stays queued, and
  // the same key is not reported twice.
  script("key x");
  EXPECT_EQ(Edit_Prop_Sheet(), 20);
  EXPECT_EQ(hitkey(), 'x');
  // Pointer motion counts only with mouse-move events on.
  script("move 400 200\nmove 200 200");
  Set_Escape_Area_to_MouseMoveEvent(moves, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 20);
  EXPECT_EQ(M_XPOS, 200);
  EXPECT_EQ(hitkey(), -1);  // the key was taken by the sheet on the second pass
}

TEST_F(Sheets, WheelScrollsAnAreaThatCanScrollElseGoesToTheEscapeArea) {
  sheet();
  intptr_t area = Add_Scrollable_Area_to_PS(120, 120, 300, 300, 1, 0, 10, 10, count_draw, 0, 1);
  intptr_t slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  intptr_t fixed = Add_Scrollable_Area_to_PS(320, 120, 480, 300, 1, 0, 10, 10, count_draw, 1, 1);
  Add_Escape_Area_to_PS(320, 120, 480, 300, 1, 20);
  Activate_Prop_Sheet();
  Resize_Origin_of_Scrollable_Area_PS(area, 180, 1000);
  Resize_Origin_of_Scrollable_Area_PS(fixed, 160, 100);
  Change_Activity_PS(slider, 1);
  int drawn = draws;
  script("wheel -2 200 200\nwheel -1 400 200");
  EXPECT_EQ(Edit_Prop_Sheet(), 20);
  int sx = 0, sy = 0;
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 60);
  EXPECT_GT(draws, drawn);
  EXPECT_EQ(last_scroll_y, 60);
  EXPECT_EQ(M_SCROLL, -1);  // left for the toolkit
  M_SCROLL = 0;
  // Never past the content.
  Set_Scrollable_Area_PS(area, 0, 5000);
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 1000 - 180);
}

TEST_F(Sheets, DraggingTheTitleBarMovesTheSheetWithItsControls) {
  int dx = -1, dy = -1;
  sheet(100, 100, 400, 300, "Verschieben");
  Add_Single_Button_to_PS(150, 200, 1, 3, "OK", nullptr, 0);
  Set_MoveButton_ReturnCode(15);
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&dx, &dy);
  EXPECT_EQ(dx, 0);
  script("press 200 110\nmove 230 130\nmove 250 150\nrelease 250 150");
  EXPECT_EQ(Edit_Prop_Sheet(), 15);
  EXPECT_EQ(dx, 50);
  EXPECT_EQ(dy, 40);
  int ix = 0, iy = 0;
  Inquire_Prop_Sheet_Displacement(&ix, &iy);
  EXPECT_EQ(ix, 50);
  EXPECT_EQ(control(3).x1, 200);
  EXPECT_TRUE(KAVTest_Text_Visible("Verschieben"));
  script("click 205 245");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  // A rectangle beyond the screen base comes back onto it.
  Set_Prop_Sheet_Screen_Base(3, 3, 790, 590);
  int x1 = 700, y1 = -20, x2 = 900, y2 = 100;
  EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), 1);
  EXPECT_EQ(x1, 590);
  EXPECT_EQ(x2, 790);
  EXPECT_EQ(y1, 3);
  EXPECT_EQ(y2, 123);
}

TEST_F(Sheets, CloseRequestAsksTheFrameElseTheBreakCode) {
  sheet();
  Set_Windows_Break_Button(9);
  Add_Single_Button_to_PS(150, 250, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  close_asked = 0;
  KAVSetCloseFct(keep_running);
  script("close\nbutton 2");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(close_asked, 1);
  KAVSetCloseFct(nullptr);
  script("close");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  // The title bar's close box gives the break code as well.
  script("click 482 115");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

TEST_F(Sheets, ShortKeysAndTheKeyboardBreak) {
  sheet();
  Set_ShortKeyOK_Returnvalue(12);
  Set_Windows_Break_Button(10);
  Set_KeyboardBreakEvent_to_PS(16);
  Activate_Prop_Sheet();
  script("key Enter\nkey Esc\nkey F5");
  EXPECT_EQ(Edit_Prop_Sheet(), 12);
  EXPECT_EQ(Edit_Prop_Sheet(), 10);
  EXPECT_EQ(Edit_Prop_Sheet(), 16);
  EXPECT_EQ(getkey(), 319);  // the key stays for the sheet to read
}

TEST_F(Sheets, TooltipFollowsThePointerAndLeavesNoTrace) {
  Define_Prop_Sheet(0, 0, 799, 599, 0, 0, nullptr, 20, -2);
  intptr_t b = Add_Single_Button_to_PS(8, 4, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(b, "Bemessung durchführen\nErgebnisse einsehen");
  std::vector<uint32_t> before = pixels(0, 0, 400, 120);
  bool seen = false;
  KAVTest_Script("move 20 20");
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Ergebnisse einsehen"); }, &seen);
  script("move 300 300\nbutton 2");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(KAVTest_Text_Visible("Ergebnisse einsehen"));
  EXPECT_EQ(pixels(0, 0, 400, 120), before);
}

TEST_F(Sheets, ARunWithoutInputEndsWithTheOpenSheetNamed) {
  sheet(100, 100, 300, 300, "Nachweisparameter");
  Activate_Prop_Sheet();
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(3), "Nachweisparameter");
  KAVTest_End();  // no script and no window: a programming error, not a hang
  sheet(100, 100, 300, 300, "Nachweisparameter");
  EXPECT_EXIT(Edit_Prop_Sheet(), ::testing::ExitedWithCode(3), "keine Eingabe");
}

TEST_F(Sheets, SnappedButtonKeepsWhatWasPaintedOverItAndCoveredSheetsStayCovered) {
  Define_Prop_Sheet(0, 0, 799, 599, 0, 0, nullptr, 20, -2);
  intptr_t b = Add_Single_Button_to_PS(8, 4, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  pxFgc(RED_CI);  // the module's own face over the button
  pxRect(12, 8, 30, 16);
  Snap_Colored_Layout_of_Single_Button(b);
  Change_Action_State_PS(b, 0);
  EXPECT_EQ(KAVTest_Pixel(20, 12), 0xFF0000u);
  uint32_t pressed = 0;
  script("press 20 12");
  KAVTest_Call([](void* p) { *static_cast<uint32_t*>(p) = KAVTest_Pixel(31, 17); }, &pressed);
  script("release 20 12");
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_EQ(pressed, 0xFF0000u);  // shown one pixel down and right while pressed
  EXPECT_NE(KAVTest_Pixel(31, 17), 0xFF0000u);  // and back in place after the release
  Change_Position_PS(b, 700, 4);
  EXPECT_EQ(KAVTest_Pixel(712, 12), 0xFF0000u);
  // A sheet on top: changes below wait until the sheet is uncovered.
  sheet(600, 0, 799, 200, "oben");
  uint32_t covering = KAVTest_Pixel(712, 12);
  Change_Activity_PS(b, 0);
  Change_Activity_PS(b, -1);
  EXPECT_EQ(KAVTest_Pixel(712, 12), covering);
  Undefine_Prop_Sheet();
  EXPECT_EQ(KAVTest_Pixel(712, 12), 0xFF0000u);
}

TEST_F(Sheets, RedrawGivesTheSameSheetAgain) {
  static double value = 2.5;
  static int check = 1;
  sheet(50, 50, 600, 500, "Neu zeichnen");
  Draw_Funny_Area_to_PS(4, 60, 90, 590, 300, 1);
  Draw_Funny_Text_to_PS(70, 110, "Bemessungsgrößen", 0x11000, 2);
  Draw_Funny_Line_to_PS(1, 70, 120, 580, 120);
  Add_Float_to_PS(70, 140, 1, 3, &value, 6, "%6.2f");
  Add_Logical_Button_to_PS(70, 180, 1, 4, &check, "Option", 0, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
  Add_Single_Button_to_PS(70, 450, -1, 1, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Activate_Prop_Sheet();
  std::vector<uint32_t> first = pixels(40, 40, 620, 520);
  pxFgc(RED_CI);
  pxRect(60, 60, 500, 400);  // something paints over the sheet
  Redraw_Prop_Sheet();
  EXPECT_EQ(pixels(40, 40, 620, 520), first);
  EXPECT_TRUE(KAVTest_Text_Visible("Bemessungsgrößen"));
}
