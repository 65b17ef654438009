// Number and text fields and the in-place editors behind them.
#include <cstring>

#include "platform/kav_env.h"

#include "tests/window/window_fixture.h"

using Fields = Screen;

TEST_F(Fields, NumberFieldTakesCommaAndPointAndEscKeepsTheValue) {
  struct Case {
    const char* typed;
    const char* key;
    double expected;
  };
  const Case cases[] = {{"1,5", "Enter", 1.5},     {"2.25", "Tab", 2.25}, {"7,0", "Esc", 3.0},
                        {"", "Enter", 3.0},        {"-0,125", "Down", -0.125}, {" +1,5e3 ", "Enter", 1500.0},
                        {"1e-400", "Enter", 0.0}};
  for (const Case& c : cases) {
    double value = 3.0;
    sheet();
    Add_Float_to_PS(150, 150, 1, 7, &value, 6, "%6.2f");
    Activate_Prop_Sheet();
    std::string s = "click 160 160\n";
    if (*c.typed) s += std::string("type ") + c.typed + "\n";
    script(s + "key " + c.key + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7) << c.typed;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.typed << " " << c.key;
    Undefine_Prop_Sheet();
  }
}

TEST_F(Fields, NumberFieldRefusesWhatIsNoNumberAndSaysWhy) {
  // The editor stays open with a note below; Esc then keeps the old value,
  // a press outside too.
  const char* refused[] = {"abc", "nan", "NAN", "inf", "-Infinity", "1e400", "-1e999", "0x10", "0x1p3",
                           "1,5,5", "1e", "+", ",", "3 4"};
  for (const char* typed : refused) {
    double value = 3.0;
    sheet();
    Add_Float_to_PS(150, 150, 1, 7, &value, 6, "%6.2f");
    Activate_Prop_Sheet();
    bool noted = false;
    script(std::string("click 160 160\ntype ") + typed + "\nkey Enter\nkey Tab\nkey Down\n");
    KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("keine gültige Zahl") != 0; }, &noted);
    script("key Esc\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 7) << typed;
    EXPECT_TRUE(noted) << typed;
    EXPECT_FALSE(KAVTest_Text_Visible("keine gültige Zahl")) << typed;
    EXPECT_DOUBLE_EQ(value, 3.0) << typed;
    script(std::string("click 160 160\ntype ") + typed + "\nkey Enter\npress 400 400\nrelease 400 400\nkey Esc\n");
    Set_Windows_Break_Button(9);
    int codes[2] = {Edit_Prop_Sheet(), Edit_Prop_Sheet()};
    EXPECT_EQ(codes[0], 7) << typed;
    EXPECT_EQ(codes[1], 9) << typed;
    EXPECT_DOUBLE_EQ(value, 3.0) << typed;
    Undefine_Prop_Sheet();
  }
}

TEST_F(Fields, ExitKeysOfTheEditors) {
  // Enter and Tab go on (non-zero), Up and Down end the chain with their key
  // on record, ESC leaves the value, a press outside takes it and stays.
  struct Case {
    const char* input;
    int exit_key, last_key;
    double value;
  };
  const Case cases[] = {{"type 9\nkey Enter", 13, 13, 9}, {"type 9\nkey Tab", 9, 9, 9},
                        {"type 9\nkey Up", 0, 328, 9},    {"type 9\nkey Down", 0, 336, 9},
                        {"type 9\nkey Esc", 0, 27, 1},    {"type 9\npress 10 10", 0, 0, 9}};
  for (const Case& c : cases) {
    double value = 1;
    script(c.input);
    EXPECT_EQ(Short_Edit_Float(200, 200, "%5.1f", &value), c.exit_key) << c.input;
    EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key) << c.input;
    EXPECT_DOUBLE_EQ(value, c.value) << c.input;
  }
  // The press that ended the editor is still there for the next wait.
  EXPECT_EQ(GetKAVMessage(KAV_MSG_LEFT_DOWN), KAV_MSG_LEFT_DOWN);
  EXPECT_EQ(M_XPOS, 10);
}

TEST_F(Fields, TextEditorKeepsWithinWidthOrScrollCapacity) {
  char buffer[64] = "alt";
  script("type abcdefghij\nkey Enter");
  EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 6, 0), 13);
  EXPECT_STREQ(buffer, "abcdef");  // the marked old text was overtyped, then the width ended it
  Set_Short_Edit_Text_Scrollmode(12);
  script("key End\ntype 0123456789\nkey Enter");
  EXPECT_EQ(Short_Edit_Text(100, 100, buffer, 6, 0), 13);
  EXPECT_STREQ(buffer, "abcdef012345");
  // Editing keys and code page 850 bytes (ä is 0x84) reach the buffer.
  script("key Home\nkey Delete\nkey Right\ntype \x84\nkey Ctrl+A\nkey Ctrl+C\nkey End\nkey Backspace\nkey Enter");
  Set_Short_Edit_Text_Scrollmode(12);
  Short_Edit_Text(100, 100, buffer, 6, 0);
  EXPECT_STREQ(buffer, "b\x84""cdef01234");
  char clip[64];
  KAVGetClipboardText(clip, sizeof clip);
  EXPECT_STREQ(clip, "b\x84""cdef012345");
}

TEST_F(Fields, SheetFieldsChainInAutoModeAndTextFieldScrolls) {
  double a = 1, b = 2;
  char name[31] = "Wand";
  sheet();
  Add_Float_to_PS(150, 150, 1, 11, &a, 6, "%6.2f");
  Add_Float_to_PS(150, 180, -1, 12, &b, 6, "%6.2f");  // inactive: skipped
  intptr_t text = Add_Text_to_PS(150, 210, 1, 13, name, 10);
  Set_Text_Button_to_ScrollMode(text, 30);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  script("click 160 160\ntype 4\nkey Enter\ntype Außenwand EG links\nkey Enter");
  EXPECT_EQ(Edit_Prop_Sheet(), 11);
  EXPECT_EQ(Edit_Prop_Sheet(), 13);  // the next active field was edited at once
  EXPECT_DOUBLE_EQ(a, 4);
  EXPECT_DOUBLE_EQ(b, 2);
  EXPECT_STREQ(name, "Außenwand EG links");
  EXPECT_TRUE(KAVTest_Text_Visible("Außenwand"));
}
