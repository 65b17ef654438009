// The EN 1992 edit page: three sections, method choices that move their
// fields, the German annex's replacements and the row groups.
#include "nad/nad_ec2.h"
#include "nad_pages/ec2_page.h"
#include "nad_pages/nad_page_frame.h"
#include "pages_fixture.h"

namespace {

class EC2_Page : public Page_Test {
 protected:
  EC2_Parameters* part = nullptr;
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
    ec2_buildings_open = ec2_bridges_open = 1;
    ec2_fire_open = 0;
  }
  void Use_Store_Part() {
    part = Get_NAD_EC2_Parameters();
    ASSERT_NE(part, nullptr);
    build = [this] { Build_EC2_Edit_Page(area, part, editable); };
  }
  // Rule string of Eurocode 2 with the given flags set.
  static std::string Flags(std::initializer_list<int> set) {
    std::string rule(33, '0');
    for (int k : set) rule[static_cast<std::size_t>(k)] = '1';
    return Rules_For(2, rule);
  }
  int Heading_Y(const char* title) const { return Text_Y(title, VIEW_ITEM_CHECK_TEXT); }
  // The text of the label at (x, y) of the pages' layout, "" when there is none.
  std::string Label_At(int x, int y) const {
    for (const View_Area_Item* it : Items(VIEW_ITEM_LABEL))
      if (it->x1 == NAD_Page_X(x) && it->y1 == y) return it->text;
    return "";
  }
  // Where the label with the text stands on line y, -1 when it is not there.
  int Label_X(const char* text, int y) const {
    for (const View_Area_Item* it : Items(VIEW_ITEM_LABEL))
      if (it->y1 == y && std::strcmp(it->text, text) == 0) return it->x1;
    return -1;
  }
  int Labels_At(const char* text) const {
    int n = 0;
    for (const View_Area_Item* it : Items(VIEW_ITEM_LABEL)) n += std::strcmp(it->text, text) == 0;
    return n;
  }
};

const char* const buildings = "EN 1992-1-1 (Eurocode 2, Hochbau)";
const char* const fire = "EN 1992-1-2 (Eurocode 2, Brandfall)";
const char* const bridges = "EN 1992-2 (Eurocode 2, Betonbrücken)";

}  // namespace

TEST_F(EC2_Page, FirstBuildWithoutFilterAndAPicture) {
  build();
  EXPECT_EQ(Heading_Y(buildings), 20);
  EXPECT_EQ(Field_Of(&part->gamma_c[0])->y1, 127);
  EXPECT_EQ(Field_Of(&part->gamma_s[3])->y1, 181);
  EXPECT_EQ(Field_Of(&part->gamma_c_sls)->y1, 206);
  EXPECT_EQ(Text_Y("3.1.6"), 231);
  EXPECT_EQ(Text_Y("4.4.1.2"), 528);
  EXPECT_EQ(Field_Of(&part->c_min_dur[11])->y1, 528 + 48 + 198);
  EXPECT_EQ(Text_Y("6.2.2"), 1307);
  for (double* value : {&part->alpha_lct, &part->alpha_ct_pl, &part->theta_0,
                        &part->nu_t, &part->nu_l_torsion, &part->k_flange, &part->joint_nu[3],
                        &part->k_slenderness[4], &part->beta_2, &part->as_min_column_ac,
                        &part->bridge_k_stress[4], &part->prestress_r_inf[1],
                        &part->bridge_nu_1, &part->bridge_as_min_column_ac})
    EXPECT_EQ(Fields_Bound_To(value), 1) << value - &part->c_min_dur[0];
  // The fire section starts closed, the bridges below it open.
  EXPECT_EQ(Heading_Y(fire), 3219);
  EXPECT_EQ(Field_Of(&part->gamma_m_fi), nullptr);
  EXPECT_EQ(Heading_Y(bridges), 3249);
  EXPECT_EQ(Field_Of(&part->bridge_gamma_c[0])->y1, 3249 + 60 + 47);
  // The editable page has no read-only notes.
  EXPECT_EQ(Labels_At("(vgl. Tabelle 4.4N)") + Labels_At("(vgl. Tabelle 7.4N)"), 0);

  EXPECT_EQ(KAVTest_Write_PNG(Png_Path("ec2").c_str()), 0);
  // Scrolled to the shear block, with the fire section open.
  ec2_fire_open = 1;
  build();
  Scroll_View_Area_to_Fraction(area, -1, 0.33);
  Finish_View_Area_Layout(area);
  EXPECT_EQ(KAVTest_Write_PNG(Png_Path("ec2_shear").c_str()), 0);
}

TEST_F(EC2_Page, EditsLandInTheRecordAndFireFactorIsNeverEditable) {
  ec2_fire_open = 1;
  With_Application(7, Flags({0, 27}));
  Use_Store_Part();
  build();
  // Buildings: 2.4.2.4 without the other situations (flag 1), then the fire
  // heading 30 pixels lower.
  EXPECT_EQ(Heading_Y(fire), 80 + 65 + 32 + 30);
  const View_Area_Item* fi = Field_Of(&part->gamma_m_fi);
  ASSERT_NE(fi, nullptr);
  EXPECT_FALSE(Enabled(fi));
  const double gamma_m_fi = part->gamma_m_fi;
  Script_Edit(Field_Of(&part->gamma_c[0]), "1,6");
  Script_Edit(fi, "3");
  Script_Click(Choices_Of(&part->hsc_class).at(2));
  Script("key Esc\n");
  Run_Host();
  EXPECT_DOUBLE_EQ(part->gamma_c[0], 1.6);
  EXPECT_DOUBLE_EQ(Get_NAD_EC2_Parameters()->gamma_c[0], 1.6);
  EXPECT_DOUBLE_EQ(part->gamma_m_fi, gamma_m_fi);
  EXPECT_EQ(part->hsc_class, 3);
}

TEST_F(EC2_Page, MethodChoiceMovesItsFieldAndLockedRowsFollow) {
  With_Application(7, Flags({10, 11, 30}));
  Use_Store_Part();
  part->v_min_method = 2;
  part->nu_v_method = 2;
  const double v_min = part->v_min;
  build();
  // Formula mode: the coefficient on the second line of the row at 126.
  const View_Area_Item* field = Field_Of(&part->v_min);
  ASSERT_NE(field, nullptr);
  // Behind "   mit x =", and "/γc" behind the field.
  EXPECT_GT(field->x1, Label_X("   mit x =", 144) + 8 * 10 - 3);
  EXPECT_EQ(field->y1, 144);
  EXPECT_STREQ(field->text, "%6.4f");
  EXPECT_GT(Label_X("/└", 144), field->x1 + 8 * 6);
  EXPECT_EQ(Label_X("(Funktion wird ignoriert)", 144), -1);
  std::vector<const View_Area_Item*> v_min_choices = Choices_Of(&part->v_min_method);
  ASSERT_EQ(v_min_choices.size(), 2u);
  EXPECT_EQ(v_min_choices[0]->y1, 126);

  Script_Click(v_min_choices[0]);
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 1);
  EXPECT_EQ(part->v_min_method, 1);
  field = Field_Of(&part->v_min);
  EXPECT_EQ(field->x1, NAD_Page_X(136));
  EXPECT_EQ(field->y1, 126);
  EXPECT_STREQ(field->text, "%5.3f");
  EXPECT_GE(Label_X("(Funktion wird ignoriert)", 144), NAD_Page_X(82));
  EXPECT_EQ(Label_X("/└", 144), -1);
  EXPECT_DOUBLE_EQ(part->v_min, v_min);  // the switch leaves the value alone

  // νT follows νV: its own choices cannot be clicked.
  std::vector<const View_Area_Item*> nu = Choices_Of(&part->nu_v_method);
  ASSERT_EQ(nu.size(), 4u);
  EXPECT_TRUE(Enabled(nu[0]));
  EXPECT_FALSE(Enabled(nu[2]));
  EXPECT_FALSE(Enabled(nu[3]));
  EXPECT_EQ(Field_Of(&part->nu_t)->y1, 264 + 23 + 18);
  Script_Click(nu[2]);  // locked: nothing
  Script("key Esc\n");
  EXPECT_EQ(Run_Host(), 0);
  Script_Click(Choices_Of(&part->nu_v_method).at(0));
  Script("key Esc\n");
  Run_Host();
  EXPECT_EQ(part->nu_v_method, 1);
  EXPECT_EQ(Field_Of(&part->nu_t)->y1, 264 + 23);
  EXPECT_TRUE(Enabled(Field_Of(&part->nu_t)));
}

TEST_F(EC2_Page, GermanAnnexReplacesFormulasAndFixesTheFireFactors) {
  With_Application(7, Flags({8, 10, 13, 21, 26, 27, 28, 29, 30}));
  Use_Store_Part();
  ec2_fire_open = 1;
  part->variant = 1;
  part->as_min_beam_method = 2;
  part->as_vmin_wall_method = 1;
  part->k_fire = part->k_m_fire = 0.5;
  build();
  EXPECT_TRUE(Choices_Of(&part->lambda_lim_method).empty());
  EXPECT_EQ(Field_Of(&part->lambda_lim), nullptr);
  EXPECT_EQ(Field_Of(&part->k_p), nullptr);
  EXPECT_EQ(Field_Of(&part->as_min_beam), nullptr);
  EXPECT_EQ(Labels_At("s. NA-DE"), 3);  // λlim, kp, As,min of beams
  EXPECT_EQ(Labels_At("(Fkt. wird ignoriert)"), 1);
  // As,vmin in value mode keeps its "x" whatever the variant.
  const View_Area_Item* wall = Field_Of(&part->as_vmin_wall);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(Label_At(55, wall->y1 + 18), "   x    ");
  EXPECT_DOUBLE_EQ(part->k_fire, 1.0);
  EXPECT_DOUBLE_EQ(part->k_m_fire, 1.0);
  EXPECT_FALSE(Enabled(Field_Of(&part->k_fire)));
  EXPECT_FALSE(Enabled(Field_Of(&part->k_m_fire)));

  part->variant = 0;
  part->k_fire = 0.5;
  build();
  EXPECT_EQ(Choices_Of(&part->lambda_lim_method).size(), 2u);
  EXPECT_NE(Field_Of(&part->k_p), nullptr);
  EXPECT_NE(Field_Of(&part->as_min_beam), nullptr);
  EXPECT_EQ(Labels_At("s. NA-DE"), 0);
  EXPECT_DOUBLE_EQ(part->k_fire, 0.5);
  EXPECT_TRUE(Enabled(Field_Of(&part->k_fire)));
}

TEST_F(EC2_Page, ReadOnlyPageShowsItsNotes) {
  editable = 0;
  build();
  EXPECT_EQ(Labels_At("für die Anforderungsklasse S4"), 1);
  EXPECT_EQ(Labels_At("(vgl. Tabelle 4.4N)"), 1);
  EXPECT_EQ(Labels_At("(vgl. Tabelle 7.4N)"), 1);
  for (const View_Area_Item* f : Items(VIEW_ITEM_FLOAT_FIELD)) EXPECT_FALSE(Enabled(f));
  for (const View_Area_Item* r : Items(VIEW_ITEM_RADIO_TEXT)) EXPECT_FALSE(Enabled(r));
  EXPECT_TRUE(Enabled(Text_Item(fire, VIEW_ITEM_CHECK_TEXT)));
}

TEST_F(EC2_Page, ApplicationsWithoutRuleStrings) {
  // 114: no building rows that the bridge table replaces (flag 30 off)
  // but 2.4.2.4, which the page shows by flag 0 alone; the bridge section;
  // no fire section.
  With_Application(114, "512");
  Use_Store_Part();
  build();
  EXPECT_NE(Field_Of(&part->gamma_c[3]), nullptr);
  EXPECT_EQ(Field_Of(&part->alpha_cc), nullptr);
  EXPECT_EQ(Field_Of(&part->c_rd_c), nullptr);
  EXPECT_NE(Field_Of(&part->nu_v), nullptr);
  EXPECT_NE(Field_Of(&part->nu_t), nullptr);
  EXPECT_EQ(Field_Of(&part->cot_theta_min), nullptr);
  EXPECT_EQ(Text_Y("6.2.2"), 80 + 119 + 32);
  EXPECT_EQ(Heading_Y(fire), -1);
  EXPECT_NE(Heading_Y(bridges), -1);
  EXPECT_NE(Field_Of(&part->bridge_gamma_s[3]), nullptr);
  EXPECT_NE(Field_Of(&part->bridge_c_rd_c), nullptr);

  // A number that the table does not name: 2.4.2.4 (persistent and
  // serviceability) and 3.1.6(1)P only.
  With_Application(7, "512");
  Use_Store_Part();
  build();
  EXPECT_EQ(Items(VIEW_ITEM_FLOAT_FIELD).size(), 5u);
  EXPECT_NE(Field_Of(&part->alpha_cc), nullptr);
  EXPECT_EQ(Field_Of(&part->gamma_c[1]), nullptr);
  EXPECT_EQ(Heading_Y(bridges), -1);
}
