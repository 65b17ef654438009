// Every edit page given no record: the area stays as it was, the result 0.
#include "nad/nad_parts.h"
#include "nad_pages/ec0_page.h"
#include "nad_pages/ec2_page.h"
#include "nad_pages/ec3_pages.h"
#include "nad_pages/ec5_page.h"
#include "nad_pages/ec6_page.h"
#include "nad_pages/ec9_page.h"
#include "pages_fixture.h"

using Null_Record = Page_Test;

TEST_F(Null_Record, APageWithoutARecordLeavesTheAreaAlone) {
  // Something in the area that a rebuild would clear.
  Build_EC6_Edit_Page(area, Get_NAD_EC6_Parameters(), 1);
  const std::string before = Item_Dump();
  ASSERT_FALSE(before.empty());
  struct Page {
    const char* name;
    int (*build)(int area);
  };
  const Page pages[] = {
      {"EC0", [](int a) { return Build_EC0_Edit_Page(a, nullptr, 1); }},
      {"EC2", [](int a) { return Build_EC2_Edit_Page(a, nullptr, 1); }},
      {"EC3", [](int a) { return Build_EC3_Edit_Page(a, nullptr, 1); }},
      {"EC5", [](int a) { return Build_EC5_Edit_Page(a, nullptr, 1); }},
      {"EC6", [](int a) { return Build_EC6_Edit_Page(a, nullptr, 0); }},
      {"EC9", [](int a) { return Build_EC9_Edit_Page(a, nullptr, 1); }},
  };
  for (const Page& page : pages) {
    EXPECT_EQ(page.build(area), 0) << page.name;
    EXPECT_EQ(Item_Dump(), before) << page.name;
  }
  // The two sections of the steel page alone: neither a record nor a place
  // for the next row is needed to do nothing.
  int y = 20;
  EC3_Parameters* steel = Get_NAD_EC3_Parameters();
  ASSERT_NE(steel, nullptr);
  Build_EC3_1_Edit_Section(area, &y, nullptr, 1);
  Build_EC3_8_Edit_Section(area, &y, nullptr, 1);
  Build_EC3_1_Edit_Section(area, nullptr, &steel->ec3_1, 1);
  Build_EC3_8_Edit_Section(area, nullptr, &steel->ec3_8, 1);
  EXPECT_EQ(y, 20);
  EXPECT_EQ(Item_Dump(), before);
}
