#include "calc/position_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc_test_util.h"
#include "frame/startup.h"

TEST(Position_File, FormsAndLimits) {
  Temp_Folder folder;
  std::string long_line(300, 'L');
  struct Case {
    std::string text;
    int result;
    const char* number;
    std::string title;
  } cases[] = {
      {"unbenutzt\n12\nWand EG\n", 0, "12", "Wand EG"},
      {"x\r\n12a\r\nWand\r\n", 0, "12a", "Wand"},
      {"x\n1234567890\n" + std::string(60, 'T') + "\n", 0, "123456", std::string(50, 'T')},
      // An over-long first line is one line, not the number and title.
      {long_line + "\n7\nDecke\n", 0, "7", "Decke"},
      {"x\n" + long_line + "\nTitel\n", 0, "LLLLLL", "Titel"},
      {"x\n12\n", 1, "12", ""},
      {"12:Wand im OG\n", 0, "12", "Wand im OG"},
      {"1234567890:T\n", 0, "123456", "T"},
      {"Nur eine Zeile", 0, "Nur ei", ""},
      {"", 1, "", ""},
  };
  std::string path = (folder.path / "POS_07.TXT").string();
  for (const Case& c : cases) {
    Put(path, c.text);
    std::snprintf(position_number, sizeof position_number, "alt");
    EXPECT_EQ(Parse_Position_File(path.c_str()), c.result) << c.text.substr(0, 20);
    EXPECT_STREQ(position_number, c.number) << c.text.substr(0, 20);
    EXPECT_EQ(std::string(position_title), c.title) << c.text.substr(0, 20);
  }
  EXPECT_EQ(Parse_Position_File((folder.path / "fehlt.TXT").string().c_str()), 1);
  EXPECT_STREQ(position_number, "");
}

TEST(Position_File, NameFromTheFirstFourCharactersOfTheId) {
  Temp_Folder folder;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(folder.path);
  Name_Work_Files(7, 5);
  Put("B12X_07.TXT", "x\n3\nStütze\n");
  EXPECT_EQ(Read_Position_File("B12X-Wand"), 0);
  EXPECT_STREQ(position_title, "Stütze");
  Put("B1_07.TXT", "9:kurz\n");
  EXPECT_EQ(Read_Position_File("B1"), 0);
  EXPECT_STREQ(position_number, "9");
  std::filesystem::current_path(old);
}
