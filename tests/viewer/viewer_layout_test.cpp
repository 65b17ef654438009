// Print layout: the directives and the page breaks they ask for.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/oli_viewer/oli_page_layout.h"
#include "viewer_test_util.h"

using viewer_test::parse;

namespace {

OLI_Layout print_layout(const std::string& listing) {
  OLI_Document d = parse(listing);
  EXPECT_EQ(Count_OLI_Warnings(&d), 0);
  OLI_Metrics m;
  Init_OLI_Print_Metrics(&m);
  OLI_Layout layout;
  Layout_OLI_Document(&d, &m, &layout);
  return layout;
}

std::string table(int lines, const char* word = "zeile") {
  std::string t = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
  for (int i = 0; i < lines; ++i) t += std::string(" ") + word + "\n";
  return t + "#END_OF_TEXT\n";
}

// Text items of a page whose first cell is the given byte.
std::vector<const OLI_Item*> texts(const OLI_Layout& l, int page) {
  std::vector<const OLI_Item*> out;
  for (const OLI_Item& i : l.pages[static_cast<std::size_t>(page)].items)
    if (i.kind == OLI_ITEM_TEXT) out.push_back(&i);
  return out;
}

const int lines_per_page = static_cast<int>(26.2 / OLI_LINE_CM);

}  // namespace

// Without flag 0x100 (640) a table moves whole to the next page; with it
// (896) the table breaks; reserved space breaks before the block.
TEST(ListingLayout, KeptTogetherAndBreakingTables) {
  std::string filler = "#SETFLAGS\n896\n" + table(lines_per_page - 5);
  OLI_Layout kept = print_layout(filler + "#SETFLAGS\n640\n" + table(10));
  ASSERT_EQ(kept.pages.size(), 2u);
  EXPECT_EQ(texts(kept, 1).size(), 10u);
  OLI_Layout broken = print_layout(filler + table(10));
  ASSERT_EQ(broken.pages.size(), 2u);
  EXPECT_EQ(texts(broken, 1).size(), 5u);
  OLI_Layout reserved = print_layout(filler + "#OLI reserveSpaceCM 3.5\n" + table(2));
  ASSERT_EQ(reserved.pages.size(), 2u);
  EXPECT_EQ(texts(reserved, 1).size(), 2u);
}

// Two blocks side by side from a stored position; mode 4 continues below the
// lower one; margins from the right-most edge reached.
TEST(ListingLayout, BlocksSideBySide) {
  OLI_Layout l = print_layout(
      "#OLI storeYPosition 6\n" + table(4, "links") +
      "#OLI restoreYPosition 6\n#OLI setMarginsCM 65537 8.0 0.0\n" + table(2, "rechts") +
      "#OLI setYPositionCM 4 0.0\n#OLI setMarginsCM 65537 -8.0 0.0\n" + table(1, "unten") +
      "#OLI storeYPosition 0\n#OLI resetMaxMargin\n" + table(1, "breiter_block") +
      "#OLI restoreYPosition 0\n#OLI setMarginsChar 524289 1.0 0 0 0\n" + table(1, "daneben"));
  std::vector<const OLI_Item*> t = texts(l, 0);
  ASSERT_EQ(t.size(), 9u);
  EXPECT_DOUBLE_EQ(t[4]->y, t[0]->y);       // "rechts" beside "links"
  EXPECT_DOUBLE_EQ(t[4]->x, 8.0);
  EXPECT_NEAR(t[6]->y, 4 * OLI_LINE_CM, 1e-9);  // "unten" below the longer block
  EXPECT_DOUBLE_EQ(t[6]->x, 0.0);
  EXPECT_DOUBLE_EQ(t[8]->y, t[7]->y);
  EXPECT_NEAR(t[8]->x, 14 * OLI_CELL_CM, 1e-9);  // 13 cells of "breiter_block" and one more
}

// A page reached again by a restored position continues below its output;
// a #NEWPAGE before anything was drawn opens no empty page; bookmarks point
// at the output that follows them.
TEST(ListingLayout, PagesAndBookmarks) {
  OLI_Layout l = print_layout("#NEWPAGE\n#CONTENTS\n POS. 1 \n#OLI setBookmark 0 «Vorschriften»\n" +
                              table(3) + "#NEWPAGE\n" + table(1));
  ASSERT_EQ(l.pages.size(), 2u);
  ASSERT_EQ(l.outline.size(), 2u);
  EXPECT_EQ(l.outline[1].page, 0);
  EXPECT_EQ(l.title, "POS. 1");
  EXPECT_EQ(l.pages[1].contents_line, l.pages[0].contents_line);

  // The left block runs 3 lines onto page 2; the right one, started beside it
  // on page 1, continues on page 2 below those 3 lines.
  std::string filler = table(lines_per_page + 3, "links");
  OLI_Layout again = print_layout("#OLI storeYPosition 1\n" + filler + "#OLI restoreYPosition 1\n" +
                                  "#OLI setMarginsCM 1 9.0 0.0\n" + table(lines_per_page + 4, "rechts"));
  ASSERT_EQ(again.pages.size(), 2u);
  std::vector<const OLI_Item*> second = texts(again, 1);
  ASSERT_EQ(second.size(), 7u);
  for (std::size_t i = 3; i < second.size(); ++i) {
    EXPECT_DOUBLE_EQ(second[i]->x, 9.0);
    EXPECT_GE(second[i]->y, 3 * OLI_LINE_CM - 1e-9);
  }
}
