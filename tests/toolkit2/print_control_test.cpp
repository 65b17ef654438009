// The print-control sheet: switches stored into the model on OK and not on
// cancel, the dependent switches, the remarks editor, the in-place wrapping
// of the remarks and their paragraph in the listing.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/druck_100.h"
#include "common/memory.h"
#include "common/user_comment.h"
#include "model/model_100.h"
#include "nad/nad_active.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "test_support/layout_check.h"

namespace {

// On a 1024 x 768 screen the sheet lies at (252, 92)-(772, 676) and its view
// area starts at (262, 132). Rows of the content, by the base line of their
// text.
constexpr int VX = 262, VY = 132;
enum Row_Y {
  WALL = 97, MATERIAL = 118, PARAMETERS = 139, VALUES = 160, STANDARD = 217, DETAILED = 238, SINGLE = 259,
  HEAD = 280, FOOT = 301, MIDDLE = 322, INFORMATION = 348, ANNEX = 389, REGULATIONS = 410
};

// The click lands 12 pixels left of the text and 4 above its base line, on the box itself:
// box(WALL) is (262 + 180 - 12, 132 + 97 - 4) = (430, 225). HEAD, FOOT and MIDDLE are indented and
// need x = 200.
std::string box(int y, int x = 180) { return Toolkit::at(VX + x - 12, VY + y - 4); }
std::string remarks_button() { return Toolkit::at(VX + 200, VY + 47); }

// Fields not named here stay 0, among them results_mode (the summary) and with_information.
// direction_selector starts at 1 so that a test can see OK set it to 0.
Print_Control_Settings defaults() {
  Print_Control_Settings pc{};
  pc.wall_dimensions = pc.material_data = pc.design_values = pc.check_parameters = 1;
  pc.at_head = pc.at_foot = pc.at_middle = 1;
  pc.direction_selector = 1;
  pc.regulations = pc.annex_parameters = 1;
  return pc;
}

// Compares all bytes, so a field added later is covered without a change here.
bool same(const Print_Control_Settings& a, const Print_Control_Settings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The sheet may change or clear the pointer it is given, so the text must come from the heap that
// Free_Memory serves, not from a literal. The caller frees whatever pointer comes back.
char* heap_text(const char* text) {
  return text ? Duplicate_String("test", __LINE__, "remarks", text) : nullptr;
}

// The remarks of the shipped DIN wall, as the model reader gives them.
std::string shipped_remarks() {
  std::FILE* f = std::fopen(TORVA_SOURCE_DIR "/examples/din_wall/B12_07.INP", "r");
  // EXPECT and a plain return, because ASSERT_NE can only be used in functions that return void.
  EXPECT_NE(f, nullptr);
  if (!f) return "";
  Wall_Model model{};
  EXPECT_EQ(Read_Wall_Model(f, &model), 0);
  std::fclose(f);
  // Copied before the model's own buffer is freed below.
  std::string text = model.remarks ? model.remarks : "";
  Free_Masonry_Options(model.options);
  Free_Memory("test", __LINE__, "remarks", model.remarks);
  Reset_NAD_Store();  // the set the model named is no other test's
  return text;
}

// The remarks editor of the sheet: 600 x 400 on the screen centre.
std::string comment_editor() { return Toolkit::at(217 + 40, 218 + 76); }
// Centred, the 600 x 400 sheet starts at (212, 184); the offsets here count from (217, 218) and
// give (785, 251).
std::string comment_confirm() { return Toolkit::at(217 + 550 + 18, 218 + 33); }

}  // namespace

using PrintControl = Toolkit;

// The script is queued first and played while the edit call waits for input, so each script must
// end with the button that closes the sheet: 2 is OK (result 1), 1 is cancel (result 0).
TEST_F(PrintControl, OkStoresTheSwitchesAndAlwaysBothDirections) {
  Print_Control_Settings pc = defaults();
  char* remarks = nullptr;
  script("expect_sheet AUSDRUCKSTEUERUNG\nexpect (0 Zeilen)\n");
  script("click " + box(WALL) + "\nclick " + box(VALUES) + "\n");
  // SINGLE has to come before HEAD: in the summary mode of the defaults a click on a point group
  // is ignored.
  script("click " + box(SINGLE) + "\nclick " + box(HEAD, 200) + "\nclick " + box(REGULATIONS) + "\n");
  script("button 2\n");
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 1);
  EXPECT_EQ(pc.wall_dimensions, 0);
  EXPECT_EQ(pc.design_values, 0);
  EXPECT_EQ(pc.material_data, 1);
  EXPECT_EQ(pc.results_mode, 2);
  EXPECT_EQ(pc.at_head, 0);
  EXPECT_EQ(pc.regulations, 0);
  // No click touched this field; OK itself turned the 1 of the defaults into 0.
  EXPECT_EQ(pc.direction_selector, 0);
  EXPECT_EQ(remarks, nullptr);
  EXPECT_EQ(KAVTest_Sheet_Count(), 0);
}

TEST_F(PrintControl, CancelLeavesTheSettings) {
  Print_Control_Settings pc = defaults();
  const Print_Control_Settings before = pc;
  char* remarks = nullptr;
  script("click " + box(MATERIAL) + "\nclick " + box(DETAILED) + "\nclick " + box(ANNEX) + "\nbutton 1\n");
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 0);
  EXPECT_TRUE(same(pc, before));
  // The edit values come from the settings again at the next opening.
  script("button 2\n");
  // OK without any click stores the edit values as they were loaded, so a material switch left
  // over from the cancelled run would show as 0.
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 1);
  EXPECT_EQ(pc.material_data, 1);
  EXPECT_EQ(pc.results_mode, 0);
}

TEST_F(PrintControl, DependentSwitchesFollowTheResultsMode) {
  Print_Control_Settings pc = defaults();
  char* remarks = nullptr;
  // Summary mode: the point groups cannot be changed.
  script("click " + box(HEAD, 200) + "\n");
  // Detailed log: "mit Informationen" cannot be changed.
  script("click " + box(DETAILED) + "\nclick " + box(INFORMATION) + "\nclick " + box(FOOT, 200) + "\n");
  // Single points: the groups can.
  script("click " + box(SINGLE) + "\nclick " + box(MIDDLE, 200) + "\nclick " + box(INFORMATION) + "\nbutton 2\n");
  // Each refused click would leave a trace. HEAD and FOOT would drop to 0, and with_information,
  // clicked twice, would be switched on and off again and end at 0 instead of 1.
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 1);
  EXPECT_EQ(pc.at_head, 1);
  EXPECT_EQ(pc.at_foot, 1);
  EXPECT_EQ(pc.at_middle, 0);
  EXPECT_EQ(pc.with_information, 1);
  EXPECT_EQ(pc.results_mode, 2);
}

TEST_F(PrintControl, RemarksEditedStayEvenWhenTheSheetIsCancelled) {
  Print_Control_Settings pc = defaults();
  char* remarks = heap_text("alte Bemerkung\nzweite Zeile\n");
  // A switch changed before the editor is kept; one changed after is not.
  script("click " + box(WALL) + "\nclick " + remarks_button() + "\nexpect_sheet Vorbemerkungen\n");
  script("click " + comment_editor() + "\nkey Ctrl+End\nkey Enter\ntype dritte\nclick " + comment_confirm() + "\n");
  script("expect_sheet AUSDRUCKSTEUERUNG\nexpect (3 Zeilen)\nclick " + box(MATERIAL) + "\nbutton 1\n");
  // Result 0 does not mean that nothing changed. Opening the editor has already stored the
  // switches set so far, and the confirmed remarks stay, so the caller must go on with the pointer
  // as it is now.
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 0);
  ASSERT_NE(remarks, nullptr);
  EXPECT_STREQ(remarks, "alte Bemerkung\nzweite Zeile\ndritte\n");
  EXPECT_EQ(pc.wall_dimensions, 0);
  EXPECT_EQ(pc.material_data, 1);
  Free_Memory("test", __LINE__, "remarks", remarks);
}

TEST_F(PrintControl, LayoutOfTheSheetAndOfTheRemarksEditor) {
  Print_Control_Settings pc = defaults();
  char* remarks = heap_text("Vorbemerkung zur Wand im Erdgeschoss\nzweite Zeile\n");
  // Queued between the script steps, each check runs while the sheet of that moment is on the
  // screen: first the main sheet, then the editor above it, then the main sheet after the return.
  KAVTest_Call([](void*) { layout_check::Expect_Good_Layout_All_Pages("AUSDRUCKSTEUERUNG"); }, nullptr);
  script("click " + remarks_button() + "\n");
  KAVTest_Call([](void*) {
    EXPECT_EQ(KAVTest_Sheet_Count(), 2);
    layout_check::Expect_Good_Layout("Vorbemerkungen");
  }, nullptr);
  script("click " + comment_confirm() + "\n");
  KAVTest_Call([](void*) { layout_check::Expect_Good_Layout_All_Pages("AUSDRUCKSTEUERUNG mit Vorbemerkungen"); }, nullptr);
  script("button 1\n");
  EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 0);
  Free_Memory("test", __LINE__, "remarks", remarks);
}

// At the end of the shipped wall's remarks, which have no final line
// break: typing appends, and after Enter the caret stands on the new line.
TEST_F(PrintControl, TypingAtTheEndOfRemarksWithoutAFinalLineBreakAppends) {
  const std::string shipped = shipped_remarks();
  // Makes sure that the remarks really end without a line break. The literal has 15 bytes only if
  // "ü" takes one byte; as two UTF-8 bytes it would have 16 and could not match.
  ASSERT_EQ(shipped.substr(shipped.size() - 15), "(Decke über EG)");
  // In the third case two Enters make two new lines, XY goes on the second, and Up leads back to
  // the empty first one, where Z lands: "\nZ\nXY".
  const struct {
    const char* keys;
    const char* added;
  } cases[] = {{"key Ctrl+End\ntype XY\n", "XY"},
               {"key Ctrl+End\nkey Enter\ntype XY\n", "\nXY"},
               {"key Ctrl+End\nkey Enter\nkey Enter\ntype XY\nkey Up\ntype Z\n", "\nZ\nXY"}};
  for (const auto& c : cases) {
    Print_Control_Settings pc = defaults();
    char* remarks = heap_text(shipped.c_str());
    script("click " + remarks_button() + "\nclick " + comment_editor() + "\n" + c.keys);
    script("click " + comment_confirm() + "\nbutton 2\n");
    EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 1);
    ASSERT_NE(remarks, nullptr);
    // The text must match exactly: no final line break is added where the remarks had none.
    EXPECT_EQ(std::string(remarks), shipped + c.added) << c.keys;
    Free_Memory("test", __LINE__, "remarks", remarks);
  }
}

TEST_F(PrintControl, RemarksOfFourCharactersOrFewerAreDropped) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // The limit counts the line break kept from the old text: "abc\n" has 4 characters and is
  // dropped, "abcd\n" has 5 and stays.
  const Case cases[] = {{"abc", nullptr}, {"abcd", "abcd\n"}, {"", nullptr}};
  for (const Case& c : cases) {
    Print_Control_Settings pc = defaults();
    char* remarks = heap_text("vorher\n");
    script("click " + remarks_button() + "\nclick " + comment_editor() + "\nkey Ctrl+A\nkey Backspace\n");
    if (*c.typed) script(std::string("type ") + c.typed + "\n");
    script("click " + comment_confirm() + "\nbutton 2\n");
    EXPECT_EQ(Edit_Print_Control_with_Remarks(&pc, &remarks), 1);
    if (c.kept) {
      ASSERT_NE(remarks, nullptr) << c.typed;
      EXPECT_STREQ(remarks, c.kept);
    } else {
      EXPECT_EQ(remarks, nullptr) << c.typed;
    }
    Free_Memory("test", __LINE__, "remarks", remarks);
  }
}

TEST(PrintControlRemarks, LongLinesBreakAtTheirLastBlankWithin110Characters) {
  std::string line111 = std::string(50, 'a') + " " + std::string(60, 'b');
  std::string line200(200, 'c');
  std::string many;  // three breaks in one line of 250
  for (int i = 0; i < 25; ++i) many += "wort wort ";
  struct Case {
    std::string text, wrapped;
    // Breaks in the wrapped text, old and new together. The 250 characters of many become lines of
    // 109, 109 and 30: two new breaks and the one at the end.
    int breaks;
  };
  const Case cases[] = {
      {line111 + "\n", std::string(50, 'a') + "\n" + std::string(60, 'b') + "\n", 2},
      {line200 + "\nkurz\n", line200 + "\nkurz\n", 2},
      {line111, line111, 0},  // the last line, without a line break, stays
      {std::string(110, 'd') + "\n", std::string(110, 'd') + "\n", 1},
      {many + "\n", "", 3},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // Wrapping works in place and turns a blank into a line break, so the length of the string
    // stays valid.
    int breaks = Wrap_Remarks_Lines(text.data());
    EXPECT_EQ(breaks, c.breaks) << c.text;
    // An empty expectation means that only the count and the line lengths are checked.
    if (!c.wrapped.empty()) {
      EXPECT_EQ(text, c.wrapped);
    }
    std::size_t start = 0;
    // Visits only lines that end in a break, so the unbroken last line of 111 characters is not
    // measured. The line of 200 has no blank to break at and may stay longer.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LE(end - start, c.text == line200 + "\nkurz\n" ? 200u : 110u);
  }
  EXPECT_EQ(Wrap_Remarks_Lines(nullptr), 0);
}

TEST(PrintControlRemarks, PreliminaryRemarksParagraph) {
  auto capture = [](const char* remarks) {
    std::FILE* f = std::tmpfile();
    // A minimal start of a listing, which the parser below reads along with the paragraph. Empty
    // or null remarks must add nothing to it.
    std::fprintf(f, "#CONTENTS\n \n");
    // The width is a setting shared with other tests, so it is set before each paragraph.
    Set_User_Comment_Line_Width(600);
    Print_Preliminary_Remarks(f, remarks);
    // Besides going back to the start, this is the repositioning that C requires between writing
    // and reading the same stream.
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
  };
  EXPECT_EQ(capture(""), "#CONTENTS\n \n");
  EXPECT_EQ(capture(nullptr), "#CONTENTS\n \n");
  // Without a file the call just has to return; there is no result to compare.
  Print_Preliminary_Remarks(nullptr, "x");
  // 91 characters measure 8 * 91 - 3 = 725 pixels, more than 600, so the line breaks after its
  // blank, which stays at the end of the first part.
  std::string long_line = std::string(70, 'w') + " " + std::string(20, 'z');
  std::string listing = capture(("Wand im Erdgeschoss\n\n" + long_line + "\n").c_str());
  // Each body line starts with a marker blank, so the empty line between the remarks appears as
  // two blanks.
  EXPECT_NE(listing.find(" ╬HVorbemerkungen\n Wand im Erdgeschoss\n  \n " + std::string(70, 'w') + " \n " +
                         std::string(20, 'z') + "\n#END_OF_TEXT\n"),
            std::string::npos)
      << listing;
  OLI_Document document;
  ASSERT_EQ(Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(), &document), 0);
  std::string report;
  EXPECT_EQ(Check_OLI_Document(&document, 0, &report), 0) << report;
}
