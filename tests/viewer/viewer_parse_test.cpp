// Parser: every form the program writes, read into the document model.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_text_render.h"
#include "viewer_test_util.h"

using viewer_test::data;
using viewer_test::parse;

namespace {

int count(const OLI_Document& d, int kind) {
  int n = 0;
  for (const OLI_Element& e : d.elements) n += e.kind == kind;
  return n;
}

std::string text_of(const OLI_Document& d) {
  std::string text;
  Render_OLI_Document_Text(&d, &text);
  return text;
}

}  // namespace

// Title levels, empty lines before the column line, marks on their own line
// with a leading blank, an empty body.
TEST(ListingParse, TableHeads) {
  OLI_Document d = parse(
      "#SHOWTABLE\n1 1 1\n Eins\n Zwei\n Drei\n\n\n1 0 -1 -1 2\n 12 42\n Kopf\n\n Zeile\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n\n0 0 -1 -1\n#END_OF_TEXT\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.tables.size(), 2u);
  const OLI_Table& t = d.tables[0];
  ASSERT_EQ(t.titles.size(), 3u);
  EXPECT_EQ(t.titles[2].level, 3);
  EXPECT_EQ(OLI_Line_UTF8(d.lines[static_cast<std::size_t>(t.titles[1].line)]), "Zwei");
  ASSERT_EQ(t.marks.size(), 2u);
  EXPECT_DOUBLE_EQ(t.marks[1], 42.0);
  EXPECT_EQ(t.column[0], 1);
  EXPECT_EQ(t.closed, 1);
  EXPECT_EQ(count(d, OLI_EL_LINE), 3);  // the empty body line is vertical space
  EXPECT_EQ(d.tables[1].titles.size(), 0u);
}

// The "2 0 -1 -1 n" column line carries eight integers before its marks,
// on the same line as written by the safety-factor table.
TEST(ListingParse, ColumnLineOfFormTwo) {
  OLI_Document d = parse(
      "#SHOWTABLE\n 1 0 2\n Materialsicherheitsbeiwerte für Mauerwerk\n \n ╬HErläuterungen╬r: └╬\\M╬r\n"
      " 2 0 -1 -1 2 0 0 0 0 0 0 0 1\n 20.5 36.5\n ständig+veränderlich außergewöhnlich    Erdbeben\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 0 0\n2 0 -1 -1 1\n0 0 0 0 0 0 0 7\n3.5\n x\n#END_OF_TEXT\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.tables.size(), 2u);
  EXPECT_EQ(d.tables[0].extra[7], 1);
  ASSERT_EQ(d.tables[0].marks.size(), 2u);
  EXPECT_DOUBLE_EQ(d.tables[0].marks[0], 20.5);
  EXPECT_EQ(d.tables[1].extra[7], 7);
  ASSERT_EQ(d.tables[1].marks.size(), 1u);
}

// Without the eight integers the marks follow the "2 0 -1 -1 n" line at once
// (the timber print-out's "2 0 -1 -1 1\n 10\n").
TEST(ListingParse, ColumnLineOfFormTwoWithMarksOnly) {
  OLI_Document d = parse(
      "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n            Nutzungsklasse\n"
      " KLED        1     2     3\n#END_OF_TEXT\n"
      "#SHOWTABLE\n0 1 0\n Lastkollektive\n2 0 -1 -1 2\n6.0 30.000000\n Last-\n#END_OF_TEXT\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.tables.size(), 2u);
  ASSERT_EQ(d.tables[0].marks.size(), 1u);
  EXPECT_DOUBLE_EQ(d.tables[0].marks[0], 10.0);
  EXPECT_EQ(d.tables[0].extra[7], 0);
  ASSERT_EQ(d.tables[1].marks.size(), 2u);
  EXPECT_DOUBLE_EQ(d.tables[1].marks[1], 30.0);
  EXPECT_EQ(count(d, OLI_EL_LINE), 3);
}

// Layout directives stand between blocks and inside a table body; they never
// close the table.
TEST(ListingParse, DirectivesInsideATable) {
  OLI_Document d = parse(
      "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n eins\n#OLI setYPositionCM 1 -0.5\n#SETFLAGS\n640\n zwei\n#END_OF_TEXT\n"
      "#OLI setBookmark 0 «Vorschriften»\n#OLI popMargins 1048576\n#OLI pushMargins\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  EXPECT_EQ(count(d, OLI_EL_TABLE_BEGIN), 1);
  EXPECT_EQ(count(d, OLI_EL_LINE), 2);
  ASSERT_EQ(d.directives.size(), 4u);
  EXPECT_EQ(d.directives[1].call, OLI_DIR_SET_BOOKMARK);
  EXPECT_EQ(d.directives[1].text, "Vorschriften");
  EXPECT_EQ(d.directives[2].mode, 0x100000);
  EXPECT_EQ(count(d, OLI_EL_FLAGS), 1);
}

// Graphic blocks: the masonry form ending in -1, the option graphic ending in
// 0 with titles and text commands, the flags prefix with a second rectangle.
TEST(ListingParse, GraphicBlocks) {
  OLI_Document d = parse(
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.0 0 3.0\n27 0.0 3.0 %FONT%\\QRN_100.OCM\n-1\n"
      "#SHOWGRAFIC\n 0 1 0\n ╬HOptionen╬r\n 0 0 0\n -1\n 0 16.3 1.15 0\n 7 4\n34 0.1 0.5 Okay_Box\n"
      "2 0.7 0.4 «Theorie II. Ordnung»\n 1 0 1 16.3 1\n0\n\n"
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 1 0 1\n0 10 0 5\n50\n0\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.grafics.size(), 3u);
  EXPECT_EQ(d.grafics[0].kind, -1);
  EXPECT_DOUBLE_EQ(d.grafics[0].x1, 3.0);
  ASSERT_EQ(d.grafics[0].commands.size(), 1u);
  EXPECT_EQ(d.grafics[0].commands[0].name, "%FONT%\\QRN_100.OCM");
  EXPECT_EQ(d.grafics[1].titles.size(), 1u);
  EXPECT_EQ(d.grafics[1].commands.size(), 4u);
  EXPECT_DOUBLE_EQ(d.grafics[1].y0, 1.15);
  EXPECT_EQ(d.grafics[2].flags, 65536);
  EXPECT_EQ(d.grafics[2].kind, 3);
  EXPECT_DOUBLE_EQ(d.grafics[2].x1, 10.0);
}

// A picture embedded as hexadecimal digits, 128 a line, closed by "}".
TEST(ListingParse, EmbeddedPicture) {
  std::string hex;
  for (int i = 0; i < 130; ++i) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", i);
    hex += two;
    if (hex.size() % 129 == 128) hex += "\n";
  }
  OLI_Document d = parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n75 4096 4.0 3.0 «.png»\n{" + hex + "}\n0\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.grafics.size(), 1u);
  ASSERT_EQ(d.grafics[0].commands.size(), 1u);
  ASSERT_EQ(d.grafics[0].commands[0].data.size(), 130u);
  EXPECT_EQ(d.grafics[0].commands[0].data[129], 129);
  EXPECT_EQ(d.grafics[0].commands[0].name, ".png");
}

// Paragraphs: the remarks block of the listing, and a block whose format
// changes (end record with 0x4) with indents, tabs and a line factor.
TEST(ListingParse, Paragraphs) {
  OLI_Document d = parse(
      "\n#SHOWPARA\n0x0\n4\n-1\n ╬HVorbemerkungen\n erste Zeile\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"
      "\n#SHOWPARA\n0x460\n4\n2 0.5 2 1.0\n0x0 2\n2 2\n2 4\n1.5\n-1\n a\tb\tc\n#END_OF_TEXT\n"
      "0x3004\n2 0.2\n0x0\n4\n-1\n weiter\n#END_OF_TEXT\n0x2000\n-1\n");
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  ASSERT_EQ(d.formats.size(), 3u);
  EXPECT_DOUBLE_EQ(d.formats[1].indent_1_cm, 0.5);
  EXPECT_DOUBLE_EQ(d.formats[1].indent_2_cm, 1.0);
  ASSERT_EQ(d.formats[1].tabs_cm.size(), 2u);
  EXPECT_DOUBLE_EQ(d.formats[1].line_factor, 1.5);
  std::vector<double> spacing;
  for (const OLI_Element& e : d.elements)
    if (e.kind == OLI_EL_PARA_END) spacing.push_back(e.value);
  ASSERT_EQ(spacing.size(), 3u);
  EXPECT_DOUBLE_EQ(spacing[0], 0.3);
  EXPECT_DOUBLE_EQ(spacing[1], 0.2);
  // Tab stops at 2 and 4 cm: "b" and "c" in the cells of those positions.
  const OLI_Text_Line* tabbed = nullptr;
  for (const OLI_Text_Line& l : d.lines)
    if (!l.cells.empty() && l.cells[0].byte == 'a') tabbed = &l;
  ASSERT_NE(tabbed, nullptr);
  std::size_t b = static_cast<std::size_t>(std::lround(2.0 / OLI_CELL_CM));
  ASSERT_GT(tabbed->cells.size(), b);
  EXPECT_EQ(tabbed->cells[b].byte, 'b');
}

// The verification and load-structure print-outs: stripes, plain text, head
// tables that end at the next block, named symbols.
TEST(ListingParse, VerificationPrintOut) {
  OLI_Document d = parse(Slurp(data("verification_printout.oli")));
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  const OLI_Grafic* stripes = nullptr;
  for (const OLI_Grafic& g : d.grafics)
    if (g.is_stripes) stripes = &g;
  ASSERT_NE(stripes, nullptr);
  EXPECT_EQ(stripes->titles.size(), 5u);
  ASSERT_EQ(stripes->stripes.size(), 3u);
  EXPECT_DOUBLE_EQ(stripes->stripes[0].x1, 2200.0);
  EXPECT_DOUBLE_EQ(stripes->stripes[1].y1, 65.0);
  EXPECT_EQ(stripes->stripes[2].count, 6);
  std::string text = text_of(d);
  EXPECT_NE(text.find("[x]"), std::string::npos);  // Okay_Box
  EXPECT_NE(text.find("[ ]"), std::string::npos);  // Empty_Box
  EXPECT_NE(text.find("Beschreibung der Belastungsstruktur"), std::string::npos);
  EXPECT_NE(text.find("1: Eigengewicht Decke"), std::string::npos);
  EXPECT_EQ(text.find("11: Eigengewicht"), std::string::npos);  // the doubled print shows once
  EXPECT_NE(text.find("\f\n"), std::string::npos);              // #NEWPAGE
}

// Bookmarks become outline entries below the contents entry; code 16 opens
// a level that 17 closes.
TEST(ListingParse, BookmarksNest) {
  OLI_Document d = parse(Slurp(data("verification_printout.oli")));
  OLI_Metrics m;
  Init_OLI_Print_Metrics(&m);
  OLI_Layout layout;
  ASSERT_EQ(Layout_OLI_Document(&d, &m, &layout), 0);
  ASSERT_EQ(layout.outline.size(), 4u);
  EXPECT_EQ(layout.outline[0].depth, 0);  // POS. 7
  EXPECT_EQ(layout.outline[1].depth, 1);  // Erläuterungen
  EXPECT_EQ(layout.outline[2].depth, 1);  // 1 Nachweis 1
  EXPECT_EQ(layout.outline[3].depth, 2);  // Nachweisoptionen
  EXPECT_EQ(layout.pages.size(), 2u);
}
