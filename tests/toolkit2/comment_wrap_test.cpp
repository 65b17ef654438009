// The wrapping writer of user comments: lines of the listing paragraph
// broken at blanks to the line width in the fixed font metrics.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/oli_para.h"
#include "common/user_comment.h"
#include "test_support/streams.h"

namespace {

// The body lines of the paragraph that Print_User_Comment wrote, without
// the marker blank.
std::vector<std::string> wrapped(const std::string& text, int width = 600) {
  Set_User_Comment_Line_Width(width);
  std::string listing = Capture([&](std::FILE* f) {
    Reset_OLI_Para_Format();
    Print_User_Comment(f, text.c_str());
    End_OLI_Paragraph(f);
  });
  std::vector<std::string> lines;
  std::size_t body = listing.find("\n-1\n");
  if (body == std::string::npos) return lines;
  std::size_t p = body + 4;
  for (;;) {
    std::size_t end = listing.find('\n', p);
    std::string line = listing.substr(p, end - p);
    if (line == "#END_OF_TEXT" || end == std::string::npos) break;
    lines.push_back(line.substr(1));
    p = end + 1;
  }
  return lines;
}

}  // namespace

TEST(UserComment, WrapsAtBlanksToTheLineWidth) {
  // 600 pixels of 8-pixel characters: a line is measured too wide once it
  // holds 76 characters (8 * 76 - 3 = 605).
  const std::string a70(70, 'a'), a76(76, 'a'), x200(200, 'x');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {x200, {std::string(76, 'x'), std::string(76, 'x'), std::string(48, 'x')}},  // cut hard
      {a70 + " " + std::string(10, 'b'), {a70 + " ", std::string(10, 'b')}},       // the blank stays
      {a76 + " bbb", {a76 + " ", "bbb"}},  // the word after the break has no blank before it
      {"a\n\n\nb", {"a", " ", " ", "b"}},   // three line breaks: two lines of one blank
      {"\nerste\n", {" ", "erste"}},
      {" ", {" "}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapped(c.text), c.lines) << c.text;
  // A narrower width: 5 characters fit in 40 pixels (37), the sixth is taken.
  EXPECT_EQ(wrapped("eins zwei drei", 40), (std::vector<std::string>{"eins ", "zwei ", "drei"}));
  Set_User_Comment_Line_Width(600);
}

