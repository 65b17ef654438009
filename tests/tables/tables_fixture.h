// A scripted screen for the table viewers, and table files to show.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/results_viewer.h"
#include "platform/kav_oli_table.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "test_support/streams.h"

class TableScreen : public ::testing::Test {
 public:
  void SetUp() override { begin_screen(1024, 768); }
  void TearDown() override { end_screen(); }
  // A fresh scripted screen, with nothing of the results viewer kept from before.
  static void begin_screen(int width, int height) {
    KAVTest_Begin(width, height);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Reset_Results_Viewer();
  }
  static void end_screen() {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  // Pixels of a colour in a rectangle of the screen.
  static int pixels_of(uint32_t rgb, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += KAVTest_Pixel(x, y) == rgb;
    return n;
  }
};

// A table of the summary form with n body rows "  k  ..." and the word
// "Treffer" in the row given (0: none).
inline std::string long_table(const char* title, int rows, int hit_row) {
  std::string t = "#SHOWTABLE\n1 0 1\n " + std::string(title) + "\n           N╬\\Ed╬r     U    Bemerkung\n";
  t += "1 1 -1 -1 2\n3.5 22.5\n";
  for (int k = 1; k <= rows; ++k) {
    char line[96];
    std::snprintf(line, sizeof line, " %3d K%9.2f  0.%03d %s\n", k, -10.0 * k, k, k == hit_row ? "Treffer" : "ok");
    t += line;
  }
  return t + "#END_OF_TEXT\n";
}
