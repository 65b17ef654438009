// User comments: the wrapping writer, the framed and plain print-outs in a
// listing that the renderer's check accepts, wrapped labels, and the editor
// sheet driven by a script.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/text_editor.h"
#include "common/user_comment.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "test_support/streams.h"

namespace {

// Returns -1 when the listing does not parse and otherwise the checker's own result, so 0 means
// that both stages passed. The report is handed only to the checker; after a parse failure it
// stays as the caller left it.
int check_listing(const std::string& listing, std::string* report) {
  OLI_Document document;
  if (Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(), &document) != 0)
    return -1;
  return Check_OLI_Document(&document, 0, report);
}

}  // namespace

TEST(UserComment, FramedAndPlainPrintOutsPassTheListingCheck) {
  std::string listing = Capture([](std::FILE* f) {
    std::fprintf(f, "#CONTENTS\n \n");
    Print_User_Comment_Block(f, "Erste Zeile des Kommentars\n\nzweiter Absatz mit ╬Hbetontem Wort\n");
    Print_User_Comment_Plain(f, "nur Text");
    Print_User_Comment_Block(f, " ");    // nothing
    Print_User_Comment_Plain(f, "\n");   // nothing
    Print_User_Comment_Block(f, nullptr);
  });
  std::string report;
  EXPECT_EQ(check_listing(listing, &report), 0) << report << listing;
  // The width is state that outlives a call. The blank and null block calls come after the plain
  // print-out, so 675 here also shows that they return without setting the block's width.
  EXPECT_EQ(Get_User_Comment_Line_Width(), 675);  // the plain print-out's width stays
  const char* logo =
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n";
  std::size_t at = listing.find(logo);
  ASSERT_NE(at, std::string::npos) << listing;
  // One logo for all five calls: the plain print-out has none, and the blank and null blocks stop
  // before writing theirs.
  EXPECT_EQ(listing.find(logo, at + 1), std::string::npos);
  EXPECT_EQ(listing.substr(0, listing.find("#SHOWGRAFIC")),
            "#CONTENTS\n \n#SETFLAGS\n16777216\n#SETFLAGS\n134217728\n#SETFLAGS\n512\n#OLI storeYPosition 1\n");
  // Text lines start with one blank, and the empty line between the paragraphs comes out as two
  // blanks.
  EXPECT_NE(listing.find(" Erste Zeile des Kommentars\n  \n zweiter Absatz"), std::string::npos);
  EXPECT_NE(listing.find("#OLI popMargins 1048576\n#OLI setYPositionCM 4 0.0\n#SETFLAGS\n33554432\n"),
            std::string::npos)
      << listing;
  EXPECT_NE(listing.find(" nur Text\n"), std::string::npos);
  // A block with text sets the width to 600, replacing the 675 checked above.
  Print_User_Comment_Block(std::tmpfile(), "x");
  EXPECT_EQ(Get_User_Comment_Line_Width(), 600);
}

// Adds screen points and a look at the open editor to the fixture. For example, button(2) is x =
// 217 + 470 + 80 + 18 = 785, the middle of its 36 pixel width, and y = 218 + 15 + 18 = 251.
class UserCommentSheet : public Toolkit {
 public:
  // The sheet: 600 x 400 on the screen centre, the view area from
  // (217, 218); buttons at content x 470, 510, 550 (36 wide) and y 15.
  static std::string button(int n) { return at(217 + 470 + 40 * n + 18, 218 + 15 + 18); }
  static std::string in_editor() { return at(217 + 40, 218 + 60 + 16); }
  // Takes the first text editor found in slot order, skipping empty slots; null when no view area
  // holds one.
  static const Text_Editor_State* editor() {
    for (int a = 0; a < VIEW_AREA_COUNT; ++a)
      if (Scrollable_View_Area* s = Get_View_Area_Slot(a))
        for (View_Area_Item* it = s->head; it; it = it->next)
          if (it->kind == VIEW_ITEM_TEXT_EDITOR) return reinterpret_cast<Text_Editor_State*>(it->object2);
    return nullptr;
  }
};

TEST_F(UserCommentSheet, ConfirmReturnsANewCopyAndFreesTheOld) {
  // A missing comment starts as one empty line.
  struct Peek {
    int capacity = 0;
    std::string text;
  } peek;
  // Runs as a step of the script while the sheet is open, because the editor can be looked up only
  // then. A capacity of -1 means no editor was found; 0 means this step never ran.
  auto look = [](void* p) {
    const Text_Editor_State* s = editor();
    static_cast<Peek*>(p)->capacity = s ? s->capacity : -1;
    static_cast<Peek*>(p)->text = s ? s->text : "";
  };
  script("expect_sheet Vorbemerkungen\nexpect Geben Sie hier ihre Anmerkungen ein.\n");
  KAVTest_Call(look, &peek);
  script("click " + in_editor() + "\ntype Hallo\nclick " + button(2) + "\n");
  char* result = Edit_User_Comment(nullptr, "Vorbemerkungen");
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "Hallo\n");
  EXPECT_EQ(peek.capacity, 5000);
  EXPECT_EQ(peek.text, "\n");
  // A long comment gets four times its length; the old text is freed (the
  // sanitizer build would see it otherwise).
  char* old = static_cast<char*>(std::malloc(2001));
  std::memset(old, 'k', 2000);
  old[2000] = 0;
  KAVTest_Call(look, &peek);
  script("click " + button(2) + "\n");
  // Confirming frees the old text, so it comes from malloc and must not be used or freed here
  // afterwards. The caller owns the returned copy.
  char* fresh = Edit_User_Comment(old, "Anmerkungen");
  EXPECT_NE(fresh, nullptr);
  // 4 * 2000 = 8000.
  EXPECT_EQ(peek.capacity, 8000);
  // The text had no final line break, and confirming adds none.
  EXPECT_EQ(std::strlen(fresh), 2000u);
  std::free(fresh);
  std::free(result);
}

TEST_F(UserCommentSheet, CancelAndTheCloseBoxReturnTheOldPointer) {
  char* text = strdup("alt\n");
  script("click " + in_editor() + "\ntype neu\nclick " + button(0) + "\n");
  // The same pointer with its old content shows that typing goes into a separate buffer. Ownership
  // stays with the caller, who can pass the text in again and frees it once.
  EXPECT_EQ(Edit_User_Comment(text, "Titel"), text);
  // The click at content (300, 40) lies above the editor and leaves it before the sheet is closed.
  script("click " + in_editor() + "\ntype neu\nclick " + at(217 + 300, 218 + 40) + "\nclose\n");
  EXPECT_EQ(Edit_User_Comment(text, "Titel"), text);
  EXPECT_STREQ(text, "alt\n");
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  std::free(text);
}

TEST_F(UserCommentSheet, WrappedLabelsAdvanceForEveryLine) {
  int area = open_sheet();
  int y = 30;
  // A width of 77 holds ten characters (8 * 10 - 3), so "eins zwei " just fits with its blank. y
  // is moved on to the position after the last line.
  Add_Wrapped_Text_to_View_Area(area, 10, 77, &y, "eins zwei drei vier\n\nende", 4096, 0, 12);
  EXPECT_EQ(y, 30 + 4 * 12);  // "eins zwei " "drei vier" "" "ende"
  int labels = 0;
  for (View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next) labels += it->kind == VIEW_ITEM_LABEL;
  // The empty line advances y by 12 but creates no label, hence three labels for four lines.
  EXPECT_EQ(labels, 3);
  Finish_View_Area_Layout(area);
  EXPECT_TRUE(KAVTest_Text_Visible("drei vier"));
}
