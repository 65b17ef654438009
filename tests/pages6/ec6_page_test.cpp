// The EN 1996-1-1 edit page in its host: edits land in the store's record,
// the section opens and closes, the application filter hides rows.
#include "nad/nad_parts.h"
#include "nad_pages/ec6_page.h"
#include "nad_pages/ec6_print.h"
#include "nad_pages/nad_page_frame.h"
#include "pages_fixture.h"

namespace {

class EC6_Page : public Page_Test {
 protected:
  EC6_Parameters* part = nullptr;
  int editable = 1;
  void SetUp() override {
    Page_Test::SetUp();
    ec6_section_open = 1;
    Use_Store_Part();
  }
  void TearDown() override {
    ec6_section_open = 1;
    Page_Test::TearDown();
  }
  void Use_Store_Part() {
    part = Get_NAD_EC6_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC6_Edit_Page(area, part, editable); };
  }
};

std::string Print_Out() {
  std::FILE* f = std::tmpfile();
  Print_EC6_Parameters(f);
  std::string text;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

}  // namespace

TEST_F(EC6_Page, EditingAFactorWritesTheRecordAndTheNextPrintOut) {
  build();
  const double accidental = part->gamma_m_accidental;
  const View_Area_Item* persistent = Field_Of(&part->gamma_m_persistent);
  const View_Area_Item* sls = Field_Of(&part->gamma_m_sls);
  ASSERT_NE(persistent, nullptr);
  ASSERT_NE(sls, nullptr);
  EXPECT_EQ(persistent->x1, NAD_Page_X(106));
  EXPECT_EQ(persistent->y1, 127);
  EXPECT_EQ(Field_Of(&part->gamma_m_accidental)->y1, 145);
  EXPECT_EQ(Field_Of(&part->gamma_m_seismic)->y1, 163);
  EXPECT_EQ(sls->y1, 188);
  EXPECT_STREQ(persistent->text, "%5.2f");
  EXPECT_TRUE(Enabled(persistent));
  EXPECT_EQ(Text_Y("2.4.3"), 80);
  EXPECT_EQ(Text_Y("2.4.4"), 188);

  Script_Edit(persistent, "1,35");
  Script_Edit(sls, "1.1");
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 2);
  EXPECT_DOUBLE_EQ(part->gamma_m_persistent, 1.35);
  EXPECT_DOUBLE_EQ(part->gamma_m_sls, 1.1);
  EXPECT_DOUBLE_EQ(part->gamma_m_accidental, accidental);
  EXPECT_EQ(Get_NAD_EC6_Parameters(), part);  // edited in place
  const std::string printed = Print_Out();
  EXPECT_NE(printed.find("└╬\\M╬r = 1.35 "), std::string::npos);
  EXPECT_NE(printed.find(" 2.4.4        └╬\\M╬r = 1.10 "), std::string::npos);
  // The field shows the new value.
  EXPECT_TRUE(KAVTest_Text_Visible(" 1.35"));
  EXPECT_EQ(KAVTest_Write_PNG(Png_Path("ec6").c_str()), 0);
}

// A gamma_M below 1.0 is no design's: the field takes 1.00 instead, as the
// page's note under the factors says.
TEST_F(EC6_Page, FactorsBelowOneAreRefusedAsTheNoteSays) {
  build();
  EXPECT_EQ(Text_Y("Werte unter 1,00 werden nicht angenommen"), 213);  // below the 2.4.4 row
  Script_Edit(Field_Of(&part->gamma_m_persistent), "0,4");
  Script_Edit(Field_Of(&part->gamma_m_accidental), "0.99");
  Script_Edit(Field_Of(&part->gamma_m_seismic), "1");
  Script_Edit(Field_Of(&part->gamma_m_sls), "-2");
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->gamma_m_persistent, 1.0);
  EXPECT_DOUBLE_EQ(part->gamma_m_accidental, 1.0);
  EXPECT_DOUBLE_EQ(part->gamma_m_seismic, 1.0);
  EXPECT_DOUBLE_EQ(part->gamma_m_sls, 1.0);
  EXPECT_EQ(-1, Find_Implausible_EC6_Factor(part));
}

TEST_F(EC6_Page, RebuildingGivesTheSameContent) {
  build();
  const std::string first = Item_Dump();
  build();
  EXPECT_EQ(Item_Dump(), first);
  EXPECT_EQ(Fields_Bound_To(&part->gamma_m_persistent), 1);
}

TEST_F(EC6_Page, ReadOnlyPageStillOpensAndClosesItsSection) {
  editable = 0;
  build();
  const View_Area_Item* persistent = Field_Of(&part->gamma_m_persistent);
  ASSERT_NE(persistent, nullptr);
  EXPECT_FALSE(Enabled(persistent));
  const View_Area_Item* heading = Text_Item("EN 1996-1-1 (Eurocode 6)", VIEW_ITEM_CHECK_TEXT);
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(Enabled(heading));
  EXPECT_EQ(heading->value, &ec6_section_open);

  Script_Click(persistent->x1 + 4, persistent->y1 - 4);  // opens no editor
  Script_Click(heading);                                  // closes the section
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->gamma_m_persistent, 1.5);
  EXPECT_EQ(ec6_section_open, 0);
  // Only the heading box and the heading are left.
  std::vector<const View_Area_Item*> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->kind, VIEW_ITEM_FILLED_BOX);
  EXPECT_EQ(items[0]->x1, 4);
  EXPECT_EQ(items[0]->y1, 7);
  EXPECT_EQ(items[0]->x2, NAD_Page_X(382));
  EXPECT_EQ(items[0]->y2, 26);
  EXPECT_EQ(items[1]->kind, VIEW_ITEM_CHECK_TEXT);

  // Reopened: the rows are back with the values unchanged.
  Script_Click(Text_Item("EN 1996-1-1 (Eurocode 6)", VIEW_ITEM_CHECK_TEXT));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(ec6_section_open, 1);
  ASSERT_NE(Field_Of(&part->gamma_m_sls), nullptr);
  EXPECT_DOUBLE_EQ(part->gamma_m_sls, 1.0);
}

TEST_F(EC6_Page, ApplicationFilterHidesRows) {
  struct Case {
    int application;
    std::string nads;
    bool partial, accidental;
  };
  const Case cases[] = {
      {7, "512", true, false},  // no rule strings: by the application number
      {94, "512", true, true},
      {100, "512", true, true},
      {7, Rules_For(6, "10"), true, false},
      {7, Rules_For(6, "01"), false, false},
      {7, Rules_For(6, "11"), true, true},
  };
  for (const Case& c : cases) {
    With_Application(c.application, c.nads);
    Use_Store_Part();
    build();
    SCOPED_TRACE(std::to_string(c.application) + " " + c.nads);
    EXPECT_EQ(Field_Of(&part->gamma_m_persistent) != nullptr, c.partial);
    EXPECT_EQ(Field_Of(&part->gamma_m_accidental) != nullptr, c.accidental);
    EXPECT_EQ(Field_Of(&part->gamma_m_seismic) != nullptr, c.accidental);
    if (c.partial) {
      // Without the accidental rows the 2.4.4 row moves up by 36 pixels.
      EXPECT_EQ(Field_Of(&part->gamma_m_sls)->y1, c.accidental ? 188 : 152);
      EXPECT_EQ(Text_Y("2.4.4"), c.accidental ? 188 : 152);
    } else {
      // The header row and its line stay.
      EXPECT_EQ(Text_Y("Kapitel"), 50);
      EXPECT_EQ(Text_Y("2.4.3"), -1);
      EXPECT_EQ(Items(VIEW_ITEM_LINE).size(), 1u);
    }
  }
}
