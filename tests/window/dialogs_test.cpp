// Message boxes, menus, the special characters and the help viewer.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/window/window_fixture.h"

using Dialogs = Screen;

TEST_F(Dialogs, AnswerIsYesByKeyButtonOrDefault) {
  struct Case {
    const char* input;
    int default_answer, answer;
  };
  const Case cases[] = {{"key Enter", 1, 1}, {"key Enter", 0, 0}, {"key Esc", 1, 0},
                        {"key j", 0, 1},     {"key n", 1, 0},     {"key x\nkey J", 0, 1},
                        {"close", 1, 0}};
  for (const Case& c : cases) {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    script(c.input);
    EXPECT_EQ(Answer_is_Yes(c.default_answer), c.answer) << c.input;
    EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  }
  EXPECT_STREQ(KAVTest_Last_Message(), "Aktuelle Bearbeitung abbrechen?\n");
  // The buttons, and a box with a title and the warning sign.
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 5, 5);
  Fill_Message("aktuellen Lastfall löschen?");
  Fill_Message(" ");
  Fill_Message("Wenn diesem Lastfall bereits");
  bool seen = false;
  KAVTest_Call([](void* p) {
    *static_cast<bool*>(p) = KAVTest_Text_Visible("Warnung") && KAVTest_Text_Visible("Wenn diesem Lastfall bereits");
  }, &seen);
  script("button 1");
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_TRUE(seen);
  Init_Message();
  Fill_Message("Lesefehler !!!");
  script("key Enter");
  Draw_Message();
  EXPECT_EQ(KAVTest_Pending(), 0);
}

TEST_F(Dialogs, PrintMessageIsABoxItsLinesWrappedToTheScreen) {
  // A message being put together is not disturbed by one printed between.
  Init_Message();
  Fill_Message("vorher");
  std::string path(150, 'p');
  std::string text = "Kurz\nDie Liste steht in " + path;
  std::vector<std::string> seen;
  KAVTest_Call([](void* p) {
    auto* texts = static_cast<std::vector<std::string>*>(p);
    for (int i = 0; i < KAVTest_Text_Count(); ++i) {
      KAVTest_Text t;
      KAVTest_Get_Text(i, &t);
      texts->push_back(t.text);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, &y1, &x2, &y2);
      EXPECT_TRUE(t.x1 >= x1 && t.x2 <= x2) << t.text;
    }
  }, &seen);
  script("key Enter");
  PrintMessage(text.c_str());
  EXPECT_EQ(KAVTest_Pending(), 0);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  EXPECT_EQ(KAVTest_Last_Message(), text + "\n");
  std::string joined;
  for (const std::string& s : seen)
    if (s != "Meldung") joined += s + "|";
  EXPECT_NE(joined.find("Kurz|Die Liste steht in|ppp"), std::string::npos) << joined;
  script("key Enter");
  Draw_Message();
  EXPECT_STREQ(KAVTest_Last_Message(), "vorher\n");
}

TEST(MessagesWithoutInput, GoToStandardErrorAndAnswerNo) {
  Init_Helpview(nullptr, nullptr);
  testing::internal::CaptureStderr();
  Init_Message();
  Fill_Message("ABBRUCH");
  Fill_Message("KAV ist nicht korrekt installiert");
  Draw_Message();
  Init_Message();
  Fill_Message("Wirklich?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  Helpview("GLOBAL_HELP");
  PrintMessage("Zeile 1\nZeile 2");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ABBRUCH\nKAV ist nicht korrekt installiert\nWirklich?\nHilfe «GLOBAL_HELP»\nZeile 1\nZeile 2\n");
}

namespace {
int actions = 0;
int action(void) { return 40 + ++actions; }
}  // namespace

TEST_F(Dialogs, MenusAtThePointerWithSubmenusAndActions) {
  Menue_Entry sort_entries[] = {{"aufsteigend", 1, 11, nullptr, nullptr}, {"absteigend", 1, 12, nullptr, nullptr}};
  Menue sort = {nullptr, nullptr, 2, sort_entries};
  Menue_Entry entries[] = {{"Spalte sortieren", 1, 0, nullptr, &sort},
                           {"Spalte belegen", -1, 2, nullptr, nullptr},
                           {"verborgen", 0, 3, nullptr, nullptr},
                           {"Sonderzeichen", 1, 0, action, nullptr}};
  Menue menu = {"Spalte", "_SPEC", 4, entries};
  msStCu(100, 100);
  // Rows of 16 pixels below a title row: the submenu opens beside its entry.
  script("click 110 125\nclick 300 145");
  EXPECT_EQ(Menue_Manager(&menu), 12);
  msStCu(100, 100);  // the menu opens at the pointer
  script("click 110 141\nclick 110 157");  // the greyed entry does nothing
  EXPECT_EQ(Menue_Manager(&menu), 41);
  script("key Esc");
  EXPECT_EQ(Menue_Manager(&menu), -1);
  msStCu(100, 100);
  script("click 700 500");
  EXPECT_EQ(Menue_Manager(&menu), -1);
  // The special characters: a table of 16 by 8 from byte 128 on.
  msStCu(10, 10);
  script("click " + std::to_string(10 + 10 + 4 * 22 + 5) + " " + std::to_string(10 + 36 + 1 * 20 + 5));
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), 128 + 16 + 4);
  script("key Esc");
  EXPECT_EQ(Get_UserSelected_SpecialCharacter(), -1);
}

namespace {
std::string shipped(const char* name) { return std::string(TORVA_SOURCE_DIR) + "/data/private/" + name; }
}  // namespace

TEST_F(Dialogs, HelpFindsTopicsInEveryFileAndFollowsLinks) {
  Init_Helpview(TORVA_SOURCE_DIR "/data/private", "KLW_000.HLP");
  Append_Helpfile((shipped("TORVA.hlp")).c_str());
  Append_Helpfile((shipped("KLW_100.HLP")).c_str());  // found without regard to case
  bool topic = false, linked = false, missing = false;
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Mauerwerksbemessung"); }, &topic);
  // The first line of the topic that leads on: "-> klw100_last ...".
  script("click 300 " + std::to_string((600 - 440) / 2 + 34 + 14 + 15 * 18 - 4));
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("Bemessungsgrößen an maßgebenden Punkten"); }, &linked);
  script("button 4\nbutton 1");
  Helpview("GLOBAL_KLW_100");
  EXPECT_TRUE(topic);
  EXPECT_TRUE(linked);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  KAVTest_Call([](void* p) { *static_cast<bool*>(p) = KAVTest_Text_Visible("ist keine Hilfe vorhanden"); }, &missing);
  script("key Esc");
  Helpview("GIBT_ES_NICHT");
  EXPECT_TRUE(missing);
}

TEST(HelpFiles, HoldTheKeysTheProgramAsksFor) {
  std::string all;
  for (const char* f : {"KLW_000.HLP", "TORVA.hlp", "KLW_100.hlp"}) {
    std::ifstream in(shipped(f), std::ios::binary);
    ASSERT_TRUE(in) << f;
    all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  for (const char* key : {"GLOBAL_HELP", "global_klw_100", "klw100_last", "klw100_din", "klw100_druck",
                          "FINISH_QRN_000", "USER_COMMENT", "NAD_SELECTION_SHEET", "_SPEC", "XEINW_GLOBAL",
                          "XNCHW_GLOBAL", "XNCHW_UDEFEXTR", "XNCHW_UDEFLKOM"})
    EXPECT_NE(all.find(std::string("[") + key + "]"), std::string::npos) << key;
}
