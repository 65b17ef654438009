// What the view areas of the dialog toolkit rely on: sheet decorations
// drawn whatever viewport is set, and wheel notches that a wait of the
// program took without using them.
#include "tests/window/window_fixture.h"

using ToolkitSupport = Screen;

TEST_F(ToolkitSupport, DecorationsAreDrawnOutsideTheCurrentViewport) {
  sheet();
  Activate_Prop_Sheet();
  uint32_t before = KAVTest_Pixel(150, 200);
  pxView(300, 300, 310, 310);
  Draw_Funny_Area_to_PS(0, 150, 150, 250, 250, 0);  // a line frame
  EXPECT_NE(KAVTest_Pixel(150, 200), before);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 300);  // the caller's viewport stays
  EXPECT_EQ(x2, 310);
  // Kept with the sheet: drawn again with it.
  uint32_t frame = KAVTest_Pixel(150, 200);
  pxView(0, 0, 799, 599);
  Redraw_Prop_Sheet();
  EXPECT_EQ(KAVTest_Pixel(150, 200), frame);
  Undefine_Prop_Sheet();
}

namespace {
int scroll_y_seen = -1;
void draw_nothing(int, int, int sy, int, int, int, int, intptr_t) { scroll_y_seen = sy; }
}  // namespace

TEST_F(ToolkitSupport, LeftoverWheelNotchesScrollWhatLiesUnderThePointer) {
  sheet();
  intptr_t area = Add_Scrollable_Area_to_PS(150, 150, 400, 300, 1, 0, 10, 10, draw_nothing, 0, 1);
  Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Resize_Origin_of_Scrollable_Area_PS(area, 200, 1000);
  Activate_Prop_Sheet();
  // A wait of the program takes the wheel from the queue and leaves it.
  script("wheel -1 200 200\n");
  EXPECT_EQ(GetKAVMessage(KAV_MSG_WHEEL), KAV_MSG_WHEEL);
  EXPECT_EQ(M_SCROLL, -1);
  Add_Single_Button_to_PS(450, 350, 1, 9, "Ende", nullptr, 0);
  script("button 9\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  int x = 0, y = 0;
  Inquire_Scrollable_Area_PS(area, &x, &y);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(M_SCROLL, 0);
  EXPECT_EQ(scroll_y_seen, 30);
  Undefine_Prop_Sheet();
}

TEST_F(ToolkitSupport, RegisterPagePressesGoToWhatLiesOnThePage) {
  sheet();
  intptr_t reg = Add_Register_to_PS(120, 120, 500, 400, 144);
  Add_Member_to_Register(reg, 120, 240, 10001, nullptr);
  Add_Member_to_Register(reg, 240, 360, 10002, nullptr);
  Add_Escape_Area_to_PS(130, 150, 490, 390, 1, 20);
  Activate_Prop_Sheet();
  script("click 300 130\nclick 300 250\n");
  EXPECT_EQ(Edit_Prop_Sheet(), 10002);  // a tab
  EXPECT_EQ(Edit_Prop_Sheet(), 20);     // the page: the escape area, the press still pending
  EXPECT_EQ(getkeymask(), 0);
  EXPECT_EQ(M_LEFT, 1);
  Undefine_Prop_Sheet();
}

TEST_F(ToolkitSupport, RepostedPressAndClickReachTheNextWait) {
  sheet();
  Add_Single_Button_to_PS(200, 200, 1, 7, "Taste", nullptr, 0);
  Activate_Prop_Sheet();
  // A loop of the program took the press; it hands it back.
  script("click 210 210\n");
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEFT_DOWN), KAV_MSG_LEFT_DOWN);
  Repost_Mouse_Press();
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  // A whole click put at the head of the queue.
  Repost_Mouse_Click(210, 210);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(M_LEFT, 0);
  Undefine_Prop_Sheet();
}
