// Number and text fields edited through the scripted mode.
#include <gtest/gtest.h>

#include "platform/kav_test.h"
#include "platform/kav_win.h"

namespace {
struct Sheet : ::testing::Test {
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
};
}  // namespace

TEST_F(Sheet, NumberFieldTakesCommaAndPointAndEscKeepsTheValue) {
  struct Case {
    const char* typed;
    const char* key;
    double expected;
  };
  const Case cases[] = {{"1,5", "Enter", 1.5}, {"2.25", "Tab", 2.25}, {"7,0", "Esc", 3.0},
                        {"abc", "Enter", 3.0}, {"", "Enter", 3.0}};
  for (const Case& c : cases) {
    double value = 3.0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Zahl", 4, 1);
    Add_Float_to_PS(150, 150, 1, 7, &value, 6, "%6.2f");
    Add_Single_Button_to_PS(150, 250, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    std::string script = "click 160 160\n";
    if (*c.typed) script += std::string("type ") + c.typed + "\n";
    script += std::string("key ") + c.key + "\n";
    ASSERT_EQ(KAVTest_Script(script.c_str()), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 7) << c.typed;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.typed << " " << c.key;
    Undefine_Prop_Sheet();
  }
}
