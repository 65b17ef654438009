// The EN 1999-1-1 edit page: rows by the rule groups of Eurocode 9, edits
// in place.
#include "nad/nad_parts.h"
#include "nad_pages/ec9_page.h"
#include "nad_pages/nad_page_frame.h"
#include "pages_fixture.h"

namespace {

class EC9_Page : public Page_Test {
 protected:
  EC9_Parameters* part = nullptr;
  void SetUp() override {
    Page_Test::SetUp();
    Use_Store_Part();
  }
  void Use_Store_Part() {
    part = Get_NAD_EC9_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC9_Edit_Page(area, part, 1); };
  }
};

}  // namespace

TEST_F(EC9_Page, WithoutFilterEveryRowAndEditsLandInTheRecord) {
  build();
  EXPECT_EQ(Text_Y("Kapitel"), 30);
  EXPECT_EQ(Field_Of(&part->gamma_m0)->y1, 105);
  EXPECT_EQ(Field_Of(&part->gamma_m2)->y1, 141);
  EXPECT_EQ(Text_Y("6.2"), 162);
  const View_Area_Item* c = Field_Of(&part->constant_c);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x1, NAD_Page_X(136));
  EXPECT_EQ(c->y1, 185);
  EXPECT_EQ(Field_Of(&part->gamma_mp_ser)->y1, 361);
  EXPECT_EQ(Text_Y("Ms,ser"), 2 + 162 + 145);
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD).size(), 10u);

  Script_Edit(c, "1,3");
  Script_Edit(Field_Of(&part->gamma_ma), "2.5");
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 2);
  EXPECT_DOUBLE_EQ(part->constant_c, 1.3);
  EXPECT_DOUBLE_EQ(Get_NAD_EC9_Parameters()->gamma_ma, 2.5);
}

TEST_F(EC9_Page, RuleGroupsHideRows) {
  struct Case {
    const char* rule;
    int constant_row;  // y of the 6.2 row
    bool m2, connections;
  };
  const Case cases[] = {
      {"011", 83, false, false},  // rule 0 hides section 8 as well
      {"101", 144, false, true},
      {"110", 162, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    With_Application(7, Rules_For(9, c.rule));
    Use_Store_Part();
    build();
    EXPECT_EQ(Text_Y("6.2"), c.constant_row);
    EXPECT_EQ(Field_Of(&part->constant_c)->y1, c.constant_row + 23);
    EXPECT_EQ(Field_Of(&part->gamma_m0) != nullptr, c.constant_row != 83);
    EXPECT_EQ(Field_Of(&part->gamma_m2) != nullptr, c.m2);
    EXPECT_EQ(Field_Of(&part->gamma_mw) != nullptr, c.connections);
    EXPECT_EQ(Text_Y("8.1.1") != -1, c.connections);
  }
  // Without rule strings every row, whatever the application.
  With_Application(7, "512");
  Use_Store_Part();
  build();
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD).size(), 10u);
}
