// The table of view areas: slots, sliders, layout, scrolling, bad numbers.
#include <chrono>
#include <string>

#include "tests/toolkit/toolkit_fixture.h"

using ViewAreaCore = Toolkit;

namespace {
// The state of the area's vertical (or horizontal) slider on the screen.
int slider_state(int area, bool vertical) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  int sheet = KAVTest_Sheet_Count() - 1;
  for (int i = 0; i < KAVTest_Control_Count(sheet); ++i) {
    KAVTest_Control c{};
    KAVTest_Get_Control(sheet, i, &c);
    if (c.kind != KAVTEST_SLIDER) continue;
    if (vertical && c.x1 == a->x2 + 1) return c.state;
    if (!vertical && c.y1 == a->y2 + 1) return c.state;
  }
  return -99;
}
}  // namespace

TEST_F(ViewAreaCore, TwentyAreasAtMostAndReservedSlotsCount) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, "Tafel", 40, 0);
  int areas[VIEW_AREA_COUNT];
  for (int i = 0; i < VIEW_AREA_COUNT; ++i) {
    areas[i] = Create_View_Area(10 + i, 10, 200 + i, 200, 0, 0);
    EXPECT_EQ(areas[i], i);
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 1, 1), -1);
  EXPECT_EQ(Reserve_View_Area(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "maximale Anzahl Scrollable_View_Areas erreicht\n"
            "maximale Anzahl Scrollable_View_Areas erreicht\n");
  // Calls with the -1 of a full table do nothing.
  Add_Label_to_View_Area(-1, 10, 10, "x", 4096, 0, 0);
  EXPECT_EQ(Finish_View_Area_Layout(-1), 0);

  // A freed slot is handed out again, the lowest first; a reserved one is not.
  Destroy_View_Area(7);
  Destroy_View_Area(3);
  EXPECT_EQ(Reserve_View_Area(), 3);
  EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), 7);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), -1);
  testing::internal::GetCapturedStdout();
  Destroy_All_View_Areas();
  EXPECT_EQ(Create_View_Area(10, 10, 100, 100, 0, 0), 0);
}

TEST_F(ViewAreaCore, SlidersTakeTheirStripsAndFollowTheContent) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, "Tafel", 40, 0);
  int area = Create_View_Area(10, 10, 510, 410, 1, 1);
  Activate_Prop_Sheet();
  int w = 0, h = 0, x = 0, y = 0;
  Get_View_Area_Size(area, &w, &h);
  Get_View_Area_Screen_Origin(area, &x, &y);
  EXPECT_EQ(w, 483);
  EXPECT_EQ(h, 383);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
  struct Case {
    int bottom, vertical;
  };
  for (Case c : {Case{300, -1}, Case{383, -1}, Case{384, 1}, Case{1000, 1}}) {
    Clear_View_Area(area);
    Add_Filled_Box_to_View_Area(area, 0, 0, 100, c.bottom, 3);
    EXPECT_EQ(Finish_View_Area_Layout(area), 1);
    EXPECT_EQ(slider_state(area, true), c.vertical) << c.bottom;
    EXPECT_EQ(slider_state(area, false), -1) << c.bottom;
  }
  Get_View_Area_Content_Size(area, &w, &h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 1000);
  Clear_View_Area(area);
  Get_View_Area_Content_Size(area, &w, &h);
  EXPECT_EQ(h, 0);
}

TEST_F(ViewAreaCore, RebuildKeepsTheScrollPositionANewAreaStartsAtTheTop) {
  int area = open_sheet(1, 1);
  auto build = [&] {
    Clear_View_Area(area);
    Add_Filled_Box_to_View_Area(area, 0, 0, 2000, 1500, 5);
    Add_Label_to_View_Area(area, 20, 700, "weit unten", 4096, 0, 0);
    Finish_View_Area_Layout(area);
  };
  build();
  int dx = 0, dy = 250;
  Scroll_View_Area_by(area, &dx, &dy);
  Finish_View_Area_Layout(area);
  int x = -1, y = -1;
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(y, 250);
  build();
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 250);

  // Fractions: a negative one leaves its axis; the stored position is
  // applied by the next layout.
  double fx = -1, fy = -1;
  Get_View_Area_Scroll_Fraction(area, &fx, &fy);
  EXPECT_DOUBLE_EQ(fy, 250.0 / (1500 - 283));
  Scroll_View_Area_to_Fraction(area, 0.5, -1);
  Finish_View_Area_Layout(area);
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(x, (2000 - 483) / 2);
  EXPECT_EQ(y, 250);
  Scroll_View_Area_to_Fraction(area, 2.0, 1.0);
  Finish_View_Area_Layout(area);
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(x, 2000 - 483);
  EXPECT_EQ(y, 1500 - 283);

  Destroy_View_Area(area);
  int again = Create_View_Area(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 1, 1);
  EXPECT_EQ(again, area);
  Add_Filled_Box_to_View_Area(again, 0, 0, 2000, 1500, 5);
  Finish_View_Area_Layout(again);
  Get_View_Area_Scroll_Position(again, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(ViewAreaCore, ScrollByGivesBackWhatCouldNotBeMovedAxesWithoutSliderStay) {
  int area = open_sheet(1, 0);  // horizontal slider only
  Add_Filled_Box_to_View_Area(area, 0, 0, 1000, 1000, 5);
  Finish_View_Area_Layout(area);
  int dx = 20, dy = 30;
  Scroll_View_Area_by(area, &dx, &dy);
  Finish_View_Area_Layout(area);
  EXPECT_EQ(dx, 20);
  EXPECT_EQ(dy, 30);  // no vertical slider: the amount stays, the position too
  int x = 0, y = 0;
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 0);
  dx = -50;
  Scroll_View_Area_by(area, &dx, nullptr);
  EXPECT_EQ(dx, -20);
  Finish_View_Area_Layout(area);
  dx = 5000;
  Scroll_View_Area_by(area, &dx, nullptr);
  EXPECT_EQ(dx, 1000 - 500);
  // A fraction on an axis without slider changes nothing.
  Scroll_View_Area_to_Fraction(area, -1, 0.5);
  Finish_View_Area_Layout(area);
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(y, 0);
}

TEST_F(ViewAreaCore, ScrollToShowMovesOnlyWhenNeededAndEndsAtTheEdge) {
  int area = open_sheet(0, 1);
  Add_Filled_Box_to_View_Area(area, 0, 0, 400, 1000, 5);
  Finish_View_Area_Layout(area);
  auto timed = [&](int x1, int y1, int x2, int y2) {
    auto t0 = std::chrono::steady_clock::now();
    Scroll_View_Area_to_Show(area, x1, y1, x2, y2);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  };
  EXPECT_LT(timed(10, 10, 100, 200), 25);
  int x = 0, y = 0;
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(y, 0);
  EXPECT_GE(timed(10, 500, 100, 520), 290);  // 10 steps of 30 ms
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(y, 520 - 300);
  // Above the view: the top comes to the view's top edge.
  Scroll_View_Area_to_Show(area, 0, 100, 50, 110);
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(y, 100);
}

TEST_F(ViewAreaCore, BadAndFreeNumbersDoNothing) {
  int area = open_sheet();
  int free_slot = area + 1;
  for (int bad : {-1, VIEW_AREA_COUNT, free_slot, 1000}) {
    int w = 77, h = 77;
    double f = 7;
    Clear_View_Area(bad);
    Destroy_View_Area(bad);
    Set_View_Area_Colour(bad, 3);
    EXPECT_EQ(Get_View_Area_Colour(bad), -1);
    Set_View_Area_Frame(bad, 0);
    EXPECT_EQ(Finish_View_Area_Layout(bad), 0);
    Set_View_Area_Activity(bad, 0);
    Reshape_View_Area(bad, 0, 0, 10, 10);
    Scroll_View_Area_to_Fraction(bad, 0.5, 0.5);
    Get_View_Area_Scroll_Fraction(bad, &f, &f);
    Scroll_View_Area_by(bad, &w, &h);
    Get_View_Area_Size(bad, &w, &h);
    Get_View_Area_Content_Size(bad, &w, &h);
    Get_View_Area_Screen_Origin(bad, &w, &h);
    Scroll_View_Area_to_Show(bad, 0, 0, 10, 10);
    Create_Reserved_View_Area(bad, 0, 0, 10, 10, 0, 0);
    Clear_View_Area_from_Mark(bad, 1);
    EXPECT_EQ(w, 77);
    EXPECT_EQ(h, 77);
    EXPECT_EQ(f, 7);
    EXPECT_EQ(Add_Line_to_View_Area(bad, 0, 0, 10, 10, 0), 1);
    EXPECT_EQ(Add_Label_to_View_Area(bad, 0, 30, "x", 4096, 0, 0), 39);
    EXPECT_EQ(Handle_View_Area_Event(bad), 0);
  }
  EXPECT_EQ(Get_View_Area_Colour(area), Nearest_Color_Index(255, 251, 240));
  // Creating an area over a slot that is in use is refused.
  Create_Reserved_View_Area(area, 0, 0, 10, 10, 0, 0);
  int w = 0, h = 0;
  Get_View_Area_Size(area, &w, &h);
  EXPECT_EQ(w, VIEW_X2 - 17 - VIEW_X1);
}

TEST_F(ViewAreaCore, ReservedAreaTakesItemsAndIsCreatedLater) {
  Define_Prop_Sheet(SHEET_X1, SHEET_Y1, SHEET_X2, SHEET_Y2, 1, 1, "Ansicht", 20, 1);
  int area = Reserve_View_Area();
  ASSERT_GE(area, 0);
  Set_View_Area_Frame(area, 1);
  Add_Label_to_View_Area(area, 30, 40, "reserviert", 4096, 0, 0);
  EXPECT_EQ(Finish_View_Area_Layout(area), 0);  // nothing on the screen yet
  Activate_Prop_Sheet();
  EXPECT_FALSE(KAVTest_Text_Visible("reserviert"));
  Create_Reserved_View_Area(area, VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, 0);
  EXPECT_EQ(Finish_View_Area_Layout(area), 1);
  EXPECT_TRUE(KAVTest_Text_Visible("reserviert"));
  // Hidden areas are not drawn.
  Set_View_Area_Activity(area, 0);
  Redraw_Prop_Sheet();
  EXPECT_FALSE(KAVTest_Text_Visible("reserviert"));
  Set_View_Area_Activity(area, 1);
  EXPECT_TRUE(KAVTest_Text_Visible("reserviert"));
  // A new shape in screen coordinates.
  Reshape_View_Area(area, 200, 200, 400, 300);
  int w = 0, h = 0;
  Get_View_Area_Size(area, &w, &h);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 100);
}

TEST_F(ViewAreaCore, ShortKeySettingsAreReadOnceFromTheUserSettings) {
  setenv("KAV_USER_UseSheetOkShortKey", "1", 1);
  setenv("KAV_USER_UseSheetHelpShortKey", "kaputt", 1);
  Define_Prop_Sheet(0, 0, 500, 500, 1, 1, "Tafel", 10, 0);
  Create_View_Area(10, 10, 100, 100, 0, 0);
  EXPECT_EQ(view_area_short_keys.ok_key, 1);
  EXPECT_EQ(view_area_short_keys.help_key, 0);
  EXPECT_EQ(view_area_short_keys.break_key, 0);
  setenv("KAV_USER_UseSheetBreakShortKey", "1", 1);
  Create_View_Area(10, 10, 100, 100, 0, 0);
  EXPECT_EQ(view_area_short_keys.break_key, 0);
  unsetenv("KAV_USER_UseSheetBreakShortKey");
}
