// The EN 1993 edit page: six stacked sections, the lateral-torsional
// buckling switches and the row groups by application.
#include "nad/nad_parts.h"
#include "nad_pages/ec3_pages.h"
#include "nad_pages/nad_page_frame.h"
#include "pages_fixture.h"

namespace {

class EC3_Page : public Page_Test {
 protected:
  EC3_Parameters* part = nullptr;
  int editable = 1;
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
    ec3_1_1_open = ec3_1_8_open = 1;
    ec3_1_2_open = ec3_1_5_open = ec3_1_9_open = ec3_6_open = 0;
  }
  void Use_Store_Part() {
    part = Get_NAD_EC3_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC3_Edit_Page(area, part, editable); };
  }
  int Heading_Y(const char* title) const { return Text_Y(title, VIEW_ITEM_CHECK_TEXT); }
  const View_Area_Item* Grey_C() const {
    for (const View_Area_Item* it : Items(VIEW_ITEM_LABEL))
      if (std::strcmp(it->text, "c") == 0 && it->x1 == NAD_Page_X(67) + 6) return it;
    return nullptr;
  }
};

const char* const t11 = "EN 1993-1-1 (Eurocode 3, Grundnorm)";
const char* const t12 = "EN 1993-1-2 (Eurocode 3, Brandfall)";
const char* const t18 = "EN 1993-1-8 (Eurocode 3, Anschlüsse)";
const char* const t15 = "EN 1993-1-5 (Eurocode 3, Plattenbeulen)";
const char* const t19 = "EN 1993-1-9 (Eurocode 3, Ermüdung)";
const char* const t6 = "EN 1993-6 (Eurocode 3, Kranbahnen)";

}  // namespace

TEST_F(EC3_Page, DefaultsWithoutFilterStackTheSections) {
  build();
  EC3_1_Parameters& p = part->ec3_1;
  EXPECT_EQ(Heading_Y(t11), 20);
  EXPECT_EQ(Field_Of(&p.bow_imperfection[0])->y1, 139);
  EXPECT_EQ(Field_Of(&p.bow_imperfection[9])->x1, NAD_Page_X(136));
  EXPECT_STREQ(Field_Of(&p.bow_imperfection[9])->text, "1/%-3.0f");
  EXPECT_EQ(Text_Y("6.1"), 234);
  EXPECT_EQ(Field_Of(&p.gamma_m0)->y1, 286);
  EXPECT_EQ(Field_Of(&p.gamma_m2)->y1, 322);
  EXPECT_EQ(Text_Y("Schweißnaht, Blech auf Lochleibung"), 344);
  EXPECT_EQ(Text_Y("ständige und vorüber-"), -1);  // flag 2: no situation text
  EXPECT_EQ(Field_Of(&p.gamma_m0_acc)->y1, 402);
  EXPECT_EQ(Field_Of(&p.gamma_m2_acc)->y1, 438);
  EXPECT_EQ(Text_Y("6.3.2.2"), 471);
  EXPECT_EQ(Field_Of(&p.k_c)->y1, 461 + 187);
  EXPECT_EQ(Heading_Y(t12), 701);
  EXPECT_EQ(Field_Of(&p.gamma_m_fi), nullptr);  // closed
  EXPECT_EQ(Heading_Y(t18), 731);
  EXPECT_EQ(Field_Of(&part->ec3_8.gamma_m3)->y1, 837);
  EXPECT_EQ(Field_Of(&part->ec3_8.gamma_mu)->y1, 945);
  EXPECT_EQ(Heading_Y(t15), 1000);
  EXPECT_EQ(Heading_Y(t19), 1030);
  EXPECT_EQ(Heading_Y(t6), 1060);

  int y = 20;
  Clear_View_Area(area);
  Build_EC3_1_Edit_Section(area, &y, &part->ec3_1, 1);
  EXPECT_EQ(y, 731);
  Build_EC3_8_Edit_Section(area, &y, &part->ec3_8, 1);
  EXPECT_EQ(y, 1090);
}

TEST_F(EC3_Page, OpeningASectionMovesTheOnesBelowAndEditsLand) {
  build();
  Script_Click(Text_Item(t12, VIEW_ITEM_CHECK_TEXT));
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 1);
  EXPECT_EQ(ec3_1_2_open, 1);
  EXPECT_EQ(Heading_Y(t18), 731 + 96);
  const View_Area_Item* fire = Field_Of(&part->ec3_1.gamma_m_fi);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->y1, 701 + 78);
  Script_Edit(fire, "1,1");
  Script_Edit(Field_Of(&part->ec3_1.gamma_m1), "1.05");
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->ec3_1.gamma_m_fi, 1.1);
  EXPECT_DOUBLE_EQ(Get_NAD_EC3_Parameters()->ec3_1.gamma_m1, 1.05);
}

TEST_F(EC3_Page, FactorFAndKcSwitchTheirFields) {
  EC3_1_Parameters& p = part->ec3_1;
  p.factor_f_given = 0;
  p.kc_from_table = 1;
  build();
  EXPECT_FALSE(Enabled(Field_Of(&p.factor_f)));
  EXPECT_FALSE(Enabled(Field_Of(&p.k_c)));
  EXPECT_TRUE(Enabled(Choices_Of(&p.kc_from_table).at(1)));
  EXPECT_EQ(Grey_C()->colour, BLACK_CI);

  // "k_c vorgeben": the k_c field opens.
  Script_Click(Choices_Of(&p.kc_from_table).at(1));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(p.kc_from_table, 0);
  EXPECT_TRUE(Enabled(Field_Of(&p.k_c)));

  // "Faktor f vorgeben": f opens, both k_c choices and the field close.
  Script_Click(Choices_Of(&p.factor_f_given).at(0));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(p.factor_f_given, 1);
  EXPECT_TRUE(Enabled(Field_Of(&p.factor_f)));
  EXPECT_FALSE(Enabled(Field_Of(&p.k_c)));
  for (const View_Area_Item* choice : Choices_Of(&p.kc_from_table)) EXPECT_FALSE(Enabled(choice));
  EXPECT_NE(Grey_C()->colour, BLACK_CI);
  Script_Edit(Field_Of(&p.factor_f), "0,9");
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(p.factor_f, 0.9);
}

TEST_F(EC3_Page, ReadOnlyPageDisablesEverythingButTheHeadings) {
  editable = 0;
  part->ec3_1.factor_f_given = 0;
  build();
  for (const View_Area_Item* field : Items(VIEW_ITEM_FLOAT_FIELD)) EXPECT_FALSE(Enabled(field));
  for (const View_Area_Item* choice : Items(VIEW_ITEM_RADIO_TEXT)) EXPECT_FALSE(Enabled(choice));
  for (const View_Area_Item* box : Items(VIEW_ITEM_CHECK_TEXT))
    EXPECT_EQ(Enabled(box), box->text[0] != '\0') << box->text;  // the headings have titles
  EXPECT_NE(Grey_C()->colour, BLACK_CI);
}

TEST_F(EC3_Page, ApplicationsWithoutRuleStrings) {
  // 150: partial factors with M2 and the bolt lines, no accidental or
  // buckling rows, the joint section; 34: persistent and accidental M0, M1,
  // no joint section (it needs flag 2 as well as 0 and 3).
  With_Application(150, "512");
  Use_Store_Part();
  build();
  EXPECT_NE(Field_Of(&part->ec3_1.gamma_m2), nullptr);
  EXPECT_NE(Text_Item("Beanspruchbarkeit von Schraube,"), nullptr);
  EXPECT_EQ(Field_Of(&part->ec3_1.gamma_m0_acc), nullptr);
  EXPECT_EQ(Field_Of(&part->ec3_1.lambda_lt0), nullptr);
  EXPECT_EQ(Field_Of(&part->ec3_1.bow_imperfection[0]), nullptr);
  EXPECT_EQ(Heading_Y(t12), -1);
  EXPECT_EQ(Text_Y("6.1"), 80);
  EXPECT_EQ(Heading_Y(t18), 80 + 23 + 29 + 18 * 2 + 40 + 30);
  EXPECT_EQ(Heading_Y(t15), -1);

  With_Application(34, "512");
  Use_Store_Part();
  build();
  EXPECT_NE(Text_Item("ständige und vorüber-"), nullptr);
  EXPECT_EQ(Field_Of(&part->ec3_1.gamma_m2), nullptr);
  EXPECT_NE(Field_Of(&part->ec3_1.gamma_m1_acc), nullptr);
  EXPECT_EQ(Field_Of(&part->ec3_1.gamma_m2_acc), nullptr);
  EXPECT_EQ(Heading_Y(t18), -1);

  // A number that the table does not name: the EN 1993-1-1 heading and its
  // empty table only.
  With_Application(7, "512");
  Use_Store_Part();
  build();
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD).size(), 0u);
  EXPECT_EQ(Items(VIEW_ITEM_CHECK_TEXT).size(), 1u);
  EXPECT_EQ(Text_Y("Kapitel"), 50);
}
