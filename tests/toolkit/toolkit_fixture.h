// A scripted screen for the view-area tests: a sheet with an escape area
// (result 20, mouse moves on) over a view area, the sheet's loop, and
// pictures written on the fly.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "test_support/bmp.h"
#include "test_support/sheet_keys.h"

class Toolkit : public ::testing::Test {
 public:
  void SetUp() override {
    Clear_Sheet_Short_Key_Settings();
    Reset_View_Area_Settings();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }

  // The sheet of the tests: (100, 100)-(700, 500) with the view area at
  // (120, 140)-(620, 440) (less the slider strips); Esc closes with 2.
  static constexpr int SHEET_X1 = 100, SHEET_Y1 = 100, SHEET_X2 = 700, SHEET_Y2 = 500;
  static constexpr int VIEW_X1 = 120, VIEW_Y1 = 140, VIEW_X2 = 620, VIEW_Y2 = 440;
  static int open_sheet(int hslider = 0, int vslider = 1) {
    Define_Prop_Sheet(SHEET_X1, SHEET_Y1, SHEET_X2, SHEET_Y2, 1, 1, "Ansicht", 20, 1);
    Set_Windows_Break_Button(2);
    int area = Create_View_Area(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, hslider, vslider);
    intptr_t escape = Add_Escape_Area_to_PS(VIEW_X1, VIEW_Y1, VIEW_X2 - (vslider ? 17 : 0),
                                            VIEW_Y2 - (hslider ? 17 : 0), 1, 20);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Activate_Prop_Sheet();
    return area;
  }
  // The loop of every sheet until Esc; the results of the event function.
  static std::vector<int> run_sheet(int area) {
    std::vector<int> results;
    for (;;) {
      int code = Edit_Prop_Sheet();
      if (code == 2) return results;
      if (code == 20) results.push_back(Handle_View_Area_Event(area));
    }
  }
  static int count_of(const std::vector<int>& v, int value) {
    int n = 0;
    for (int r : v) n += r == value;
    return n;
  }
  // Screen position of a content point of the area (no displacement).
  static int sx(int area, int x) {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &scroll_x, &scroll_y);
    return ox + x - scroll_x;
  }
  static int sy(int area, int y) {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &scroll_x, &scroll_y);
    return oy + y - scroll_y;
  }
  static std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

  // A 24-bit BMP of columns x rows cells, cell (c, r) filled with
  // colour(c, r) (0xRRGGBB).
  template <typename Colour>
  static std::string write_strip(const char* name, int cell_w, int cell_h, int columns, int rows,
                                 Colour colour) {
    std::string path = std::string(TORVA_BINARY_DIR) + "/toolkit_" + name + ".bmp";
    int w = cell_w * columns, h = cell_h * rows;
    const std::vector<unsigned char> data =
        BMP_24_Bytes(w, h, [&](int x, int y) { return colour(x / cell_w, y / cell_h); });
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f) {
      std::fwrite(data.data(), 1, data.size(), f);
      std::fclose(f);
    }
    return path;
  }
};
