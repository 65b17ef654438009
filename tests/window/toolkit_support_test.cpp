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
