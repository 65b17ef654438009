// The EN 1990 edit page: fields over the pictures, the two sections and the
// rule groups of Eurocode 0.
#include "nad/nad_ec0_ec5.h"
#include "nad_pages/ec0_page.h"
#include "pages_fixture.h"

namespace {

class EC0_Page : public Page_Test {
 protected:
  EC0_Parameters* part = nullptr;
  void SetUp() override {
    Page_Test::SetUp();
    ec0_building_open = ec0_bridge_open = 1;
    Use_Store_Part();
  }
  void TearDown() override {
    ec0_building_open = ec0_bridge_open = 1;
    Page_Test::TearDown();
  }
  void Use_Store_Part() {
    part = Get_NAD_EC0_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC0_Edit_Page(area, part, 1); };
  }
  // y of the bridge heading box and of the first bridge γ row (-1: none).
  std::pair<int, int> Bridge_Place() const {
    const View_Area_Item* heading = Text_Item("Faktoren für den Brückenbau");
    const View_Area_Item* first = Field_Of(&part->bridge_gamma[0][0][0]);
    return {heading ? heading->y1 - 15 : -1, first ? first->y1 : -1};
  }
};

}  // namespace

TEST_F(EC0_Page, EveryFactorHasItsFieldAndEditsLandInTheRecord) {
  build();
  // Buildings: 5 + 6 + 6 + 5 γ pairs and 12 x 4 ψ; bridges: 12 + 13 + 13 + 12
  // γ pairs, 14 + 7 road and pedestrian rows of three, 31 rail rows (three
  // of them without ψ1) and the three track factors.
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD).size(),
            2u * 22 + 48 + 2 * 50 + 3 * 21 + 3 * 31 - 3 + 3);
  EXPECT_EQ(Items(VIEW_ITEM_PICTURE_FILE).size(), 8u);
  const View_Area_Item* wind_psi0 = Field_Of(&part->building_psi[8][0]);
  ASSERT_NE(wind_psi0, nullptr);
  EXPECT_EQ(wind_psi0->x1, 231);
  EXPECT_EQ(wind_psi0->y1, 1333);
  EXPECT_EQ(Field_Of(&part->building_gamma[2][6][1])->y1, 745);
  EXPECT_EQ(Fields_Bound_To(&part->bridge_gamma[0][11][0]), 0);  // "Bauausführung"
  EXPECT_EQ(Fields_Bound_To(&part->rail_psi[8][1]), 0);
  EXPECT_EQ(Field_Of(&part->rail_factor_a[2])->y1, 3088 + 1541);

  const View_Area_Item* sup = Field_Of(&part->building_gamma[0][0][0]);
  ASSERT_NE(sup, nullptr);
  EXPECT_EQ(sup->x1, 262);
  EXPECT_EQ(sup->y1, 124);
  Script_Edit(sup, "1,4");
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->building_gamma[0][0][0], 1.4);
  EXPECT_EQ(Get_NAD_EC0_Parameters()->building_gamma[0][0][0], 1.4);
}

TEST_F(EC0_Page, BridgeSectionFollowsTheBuildingSection) {
  build();
  EXPECT_EQ(Bridge_Place(), std::make_pair(1555, 1664));
  // Closing the building section by its heading moves the bridges up.
  const View_Area_Item* heading = Choices_Of(&ec0_building_open).at(0);
  Script_Click(heading->x1 + 20, heading->y1 - 4);
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 1);
  EXPECT_EQ(ec0_building_open, 0);
  EXPECT_EQ(Bridge_Place(), std::make_pair(44, 153));
  EXPECT_EQ(Field_Of(&part->building_gamma[0][0][0]), nullptr);

  // Rule 0 of Eurocode 0 hides the building section: the bridges at the top.
  With_Application(7, Rules_For(0, "01"));
  Use_Store_Part();
  build();
  EXPECT_EQ(Bridge_Place(), std::make_pair(14, 123));
  EXPECT_EQ(Text_Item("Faktoren für den Hochbau"), nullptr);
  // Rule 1 hides the bridges.
  With_Application(7, Rules_For(0, "10"));
  Use_Store_Part();
  ec0_building_open = 1;
  build();
  EXPECT_EQ(Bridge_Place(), std::make_pair(-1, -1));
  EXPECT_NE(Field_Of(&part->building_psi[11][3]), nullptr);
}
