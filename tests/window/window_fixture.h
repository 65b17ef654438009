// A scripted screen inside the test process: graphics start without a
// window, the script of the test supplies the input.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/kav_test.h"
#include "platform/kav_win.h"

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    KAVTest_Begin(800, 600);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  // A framed sheet with a title, activated.
  static void sheet(int x1 = 100, int y1 = 100, int x2 = 500, int y2 = 400, const char* title = "Blatt") {
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 10, 1);
  }
  static KAVTest_Control control(int code) {
    KAVTest_Control c{};
    EXPECT_EQ(KAVTest_Find_Control(code, &c), 0) << "no control " << code;
    return c;
  }
};
