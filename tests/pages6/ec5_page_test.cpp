// The EN 1995 edit page: sections over picture tiles, the k_cr switches and
// the chapter table by the set's variant.
#include "nad/nad_ec0_ec5.h"
#include "nad_pages/ec5_page.h"
#include "pages_fixture.h"

namespace {

class EC5_Page : public Page_Test {
 protected:
  EC5_Parameters* part = nullptr;
  void SetUp() override {
    Page_Test::SetUp();
    Reset_Switches();
    Use_Store_Part();
  }
  void TearDown() override {
    Reset_Switches();
    Page_Test::TearDown();
  }
  static void Reset_Switches() {
    for (int& open : ec5_section_open) open = 1;
  }
  void Use_Store_Part() {
    part = Get_NAD_EC5_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC5_Edit_Page(area, part, 1); };
  }
  int Heading_Y(const char* title) const { return Text_Y(title, VIEW_ITEM_CHECK_TEXT); }
  const View_Area_Item* Kcr_Box() const {
    for (const View_Area_Item* it : Items(VIEW_ITEM_CHECK_TEXT))
      if (it->change) return it;
    return nullptr;
  }
};

const char* const chapter_title = "EN 1995-1-1 (Eurocode 5, Grundnorm)";

}  // namespace

TEST_F(EC5_Page, WithoutFilterEverySectionOverItsTile) {
  part->variant = 1;
  build();
  EXPECT_EQ(Text_Y("Parameter für alle velt-Stabwerksprogramme"), 20);
  EXPECT_EQ(Heading_Y("Materialsicherheitsbeiwerte"), 45);
  EXPECT_EQ(Heading_Y("Modifikationsbeiwerte"), 308);
  EXPECT_EQ(Heading_Y("Verformungsbeiwerte"), 618);
  EXPECT_EQ(Heading_Y("Verformungsgrenzwerte"), 738);
  EXPECT_EQ(Heading_Y("Tragfähigkeit: Rissfaktor"), 903);
  EXPECT_EQ(Heading_Y("Tragfähigkeit: Nachweis der Torsionsspannungen"), 1088);
  EXPECT_EQ(Heading_Y("Gebrauchstauglichkeit: 3. Teilnachweis"), 1228);
  EXPECT_EQ(Heading_Y("Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"), 1388);
  EXPECT_EQ(Heading_Y(chapter_title), 1468);
  // γM of solid timber twice: over its tile and in the chapter table.
  EXPECT_EQ(Fields_Bound_To(&part->gamma_m_solid), 2);
  const View_Area_Item* kmod = Field_Of(&part->k_mod[4][2]);
  ASSERT_NE(kmod, nullptr);
  EXPECT_EQ(kmod->x1, 94 + 108);
  EXPECT_EQ(kmod->y1, 308 + 86 + 72);
  EXPECT_STREQ(Field_Of(&part->deflection_limit[2][1])->text, "%3.0f");
  EXPECT_NE(Field_Of(&part->gamma_m_plasterboard), nullptr);
  EXPECT_EQ(Choices_Of(&part->na86_bore).at(0)->y1, 1453 + 780);
  EXPECT_EQ(Items(VIEW_ITEM_DRAWN_BOX).size(), 9u);

  // The tiles come from their places in the one bitmap.
  Script_Edit(Field_Of(&part->gamma_m_glulam), "1,25");
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->gamma_m_glulam, 1.25);
  EXPECT_EQ(KAVTest_Pixel(Sx(16 + 3), Sy(45 + 13 + 3)), Tile_Colour(5));
  EXPECT_EQ(KAVTest_Pixel(Sx(16 + 3), Sy(308 + 35 + 3)), Tile_Colour(1));
  EXPECT_EQ(KAVTest_Pixel(Sx(16 + 300), Sy(308 + 195 + 3)), Tile_Colour(2));
  EXPECT_EQ(KAVTest_Write_PNG(Png_Path("ec5").c_str()), 0);
  int tile = 0;
  Draw_EC5_Picture_Tile(0, 0, 10, 10, &tile);  // nothing, no crash
  Draw_EC5_Picture_Tile(0, 0, 10, 10, nullptr);
}

TEST_F(EC5_Page, KcrChoiceSwitchesTheCrackFields) {
  // Only the crack section (flag 5) and the chapter table (flag 7).
  With_Application(7, Rules_For(5, "000001010"));
  Use_Store_Part();
  part->variant = 1;
  part->kcr_choice = 1;
  build();
  EXPECT_EQ(Heading_Y("Tragfähigkeit: Rissfaktor"), 20);
  EXPECT_EQ(Heading_Y(chapter_title), 220);
  EXPECT_TRUE(Enabled(Field_Of(&part->k_cr_solid)));
  const View_Area_Item* kcr = Kcr_Box();
  ASSERT_NE(kcr, nullptr);
  EXPECT_EQ(*kcr->value, 0);
  EXPECT_EQ(kcr->y1, 205 + 547);
  Script_Click(kcr);
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 1);
  EXPECT_EQ(part->kcr_choice, 2);
  EXPECT_FALSE(Enabled(Field_Of(&part->k_cr_solid)));
  EXPECT_FALSE(Enabled(Field_Of(&part->k_cr_other)));
  EXPECT_EQ(*Kcr_Box()->value, 1);
  EXPECT_EQ(Choices_Of(&part->kcr_choice).size(), 2u);

  // The radio choice of the standard's values opens the fields again.
  Script_Click(Choices_Of(&part->kcr_choice).at(0));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(part->kcr_choice, 1);
  EXPECT_TRUE(Enabled(Field_Of(&part->k_cr_other)));
  EXPECT_EQ(*Kcr_Box()->value, 0);
}

TEST_F(EC5_Page, ChapterTableByVariantAndApplication) {
  // 73: only the chapter table, at the top.
  With_Application(73, "512");
  Use_Store_Part();
  part->variant = 0;
  build();
  EXPECT_EQ(Heading_Y(chapter_title), 35);
  EXPECT_EQ(Items(VIEW_ITEM_CHECK_TEXT).size(), 2u);  // heading and NA.1
  EXPECT_EQ(Field_Of(&part->gamma_m_steel), nullptr);
  EXPECT_EQ(Field_Of(&part->k_cr_solid)->y1, 20 + 383);
  EXPECT_EQ(Field_Of(&part->k_cr_other)->y1, 20 + 401);
  EXPECT_EQ(Field_Of(&part->gamma_m_accidental)->y1, 20 + 342);
  EXPECT_EQ(Kcr_Box(), nullptr);
  const int na1 = part->use_table_na1;
  Script_Click(Choices_Of(&part->use_table_na1).at(0));
  Script_Edit(Field_Of(&part->k_cr_other), "0,8");
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(part->use_table_na1, 1 - na1);
  EXPECT_DOUBLE_EQ(part->k_cr_other, 0.8);

  // Closing the chapter section leaves its heading alone.
  Script_Click(Text_Item(chapter_title, VIEW_ITEM_CHECK_TEXT));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(ec5_section_open[8], 0);
  EXPECT_EQ(Items().size(), 2u);
}
