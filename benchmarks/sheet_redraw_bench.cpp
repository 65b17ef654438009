// A full redraw of a full-screen sheet of 1024 x 768 pixels with 200 items:
// buttons, check boxes, number and text fields, lists and texts.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/kav_test.h"
#include "platform/kav_win.h"

namespace {
double numbers[40];
int checks[40];
char texts[20][32];
int selections[10];

void build_sheet() {
  KAVTest_Begin(1024, 768);
  Init_Grafik_Mode();
  Init_Prop_Sheets();
  Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, nullptr, 200, -2);
  int items = 0;
  for (int i = 0; i < 50; ++i, ++items)
    Add_Single_Button_to_PS(8 + 45 * (i % 20), 4 + 40 * (i / 20), 1, 100 + i, nullptr,
                            i % 2 ? SYMBOLIC_OK_RASTER : SYMBOLIC_BREAK_RASTER, 0);
  for (int i = 0; i < 40; ++i, ++items) {
    Add_Logical_Button_to_PS(20 + 250 * (i % 4), 140 + 20 * (i / 4), 1, 200 + i, &checks[i], "Option",
                             0x1000, CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    numbers[i] = i * 1.25;
    Add_Float_to_PS(120 + 250 * (i % 4), 136 + 20 * (i / 4), 1, 300 + i, &numbers[i], 8, "%8.3f");
    ++items;
  }
  for (int i = 0; i < 20; ++i, ++items) {
    std::snprintf(texts[i], sizeof texts[i], "Position %d", i);
    Add_Text_to_PS(20 + 250 * (i % 4), 360 + 24 * (i / 4), 1, 400 + i, texts[i], 20);
  }
  for (int i = 0; i < 10; ++i, ++items) {
    intptr_t list = Add_Stringlist_to_PS(20 + 200 * (i % 5), 500 + 110 * (i / 5), 1, 500 + i, 18, 6, 10,
                                         &selections[i]);
    for (const char* e : {"Mauerziegel", "Kalksandstein", "Leichtbeton", "Betonstein", "Porenbeton"})
      Fill_Stringlist_of_PS(list, BLACK_CI, e);
  }
  for (int i = 0; items < 200; ++i, ++items)
    Draw_Funny_Text_to_PS(20 + 200 * (i % 5), 480 + 14 * (i / 5), "Bemessungsgröße", 0x1000, 2);
  Activate_Prop_Sheet();
}

void BM_FullRedrawOfASheetWith200Items(benchmark::State& state) {
  build_sheet();
  for (auto _ : state) {
    Redraw_Prop_Sheet();
    benchmark::DoNotOptimize(KAVTest_Pixel(512, 384));
  }
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  KAVTest_End();
}
BENCHMARK(BM_FullRedrawOfASheetWith200Items)->Unit(benchmark::kMillisecond);
}  // namespace
