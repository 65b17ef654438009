// The edit state of the design options: loading and storing by the field
// rules, the recomputation of the material values and the field clamps.
#include <cstring>

#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"
#include "tests/sheets/sheets_fixture.h"

using namespace sheets_test;
using OptionsEdit = Sheets;

namespace {

// Normalising goes by the norm in force, so a test that needs a certain norm calls Set_Norm before
// this.
Masonry_Design_Options Defaults() {
  Masonry_Design_Options o;
  Set_Masonry_Options_Defaults(&o);
  Normalize_Masonry_Options(&o);
  return o;
}

// The copy starts out equal to the input, so a field that storing leaves alone compares as
// unchanged. The values pass through the shared options_edit, which callers can still read
// afterwards for the derived values.
Masonry_Design_Options Round_Trip(const Masonry_Design_Options& in) {
  Masonry_Design_Options out = in;
  Load_Masonry_Options_Edits(&in);
  Store_Masonry_Options_Edits(&out);
  return out;
}

// The fields in which two records differ, by position (integers i0..i43,
// reals r0..r32).
std::string Differences(const Masonry_Design_Options& a, const Masonry_Design_Options& b) {
  // Walks the record as two runs, the integers from checks_enabled on and the reals from k0 on, so
  // both runs must lie without gaps and in step with the two counts. A switch at position 3 that
  // is 0 in a and 1 in b gives " i3:0/1". The comparison is exact but std::to_string prints six
  // decimals, so two reals may be listed although their printed values look alike.
  std::string list;
  const int* ia = &a.checks_enabled;
  const int* ib = &b.checks_enabled;
  for (int i = 0; i < MASONRY_OPTIONS_INT_COUNT; ++i)
    if (ia[i] != ib[i]) list += " i" + std::to_string(i) + ":" + std::to_string(ia[i]) + "/" + std::to_string(ib[i]);
  const double* ra = &a.k0;
  const double* rb = &b.k0;
  for (int i = 0; i < MASONRY_OPTIONS_REAL_COUNT; ++i)
    if (ra[i] != rb[i]) list += " r" + std::to_string(i) + ":" + std::to_string(ra[i]) + "/" + std::to_string(rb[i]);
  // An empty string means that no field differs, which is why the tests compare with "": a failure
  // then prints the differing positions.
  return list;
}

}  // namespace

TEST_F(OptionsEdit, UnchangedEditsStoreTheNormalisedRecordWithTheirFixedFields) {
  for (int norm : {9, 22}) {
    Set_Norm(norm);
    Masonry_Design_Options in = Defaults();
    in.safety_factor_choice = 1;
    in.gamma_m = 9.0;  // replaced by the accidental situation's value
    // An arbitrary value, to show that storing puts -1 in this field whatever was loaded.
    in.shear_distribution_factor = 1.5;
    in.edge_strain_combination = 1;
    in.catalogue_unit = 3;  // a catalogue unit of the kind: its values are derived
    Normalize_Masonry_Options(&in);
    Masonry_Design_Options out = Round_Trip(in);
    Masonry_Design_Options expected = in;
    expected.shear_distribution_factor = -1.0;
    expected.gamma_m = Get_Masonry_Safety_Factor(1, 9.0);
    expected.zeta = Get_Masonry_Reduction_Factor(1, in.zeta);
    // The combination 1 survives only under norm 9; under 22 it is stored as 0.
    expected.edge_strain_combination = norm == 22 ? 0 : 1;
    // The derived material values are what the edit state computed.
    const Options_Edit_State& e = options_edit;
    // Taken from the edit state, so the comparison covers the way these values are stored and not
    // how they are computed. The check that f_k is above 0.001 rules out a match of two empty
    // results.
    expected.f_k = e.f_k;
    expected.e_modulus = e.e_modulus;
    expected.f_bk = e.f_bk;
    expected.f_bz = e.f_bz;
    expected.f_vk0 = e.f_vk0;
    expected.f_xk1 = e.f_xk1;
    expected.f_xk2 = e.f_xk2;
    // Creep by the norm: the limit the material gives (the calculation takes
    // its own then).
    expected.limit_slenderness = e.limit_slenderness;
    // With a catalogue unit the form follows the row, here row 3, and not the form in the input.
    expected.masonry_unit_form = Get_Masonry_Unit(in.masonry_unit_kind, 3)->form;
    EXPECT_GT(out.f_k, 0.001) << norm;
    EXPECT_EQ("", Differences(expected, out)) << "norm " << norm;
  }
}

// The record packs into one number what the page edits as a switch and a value, and it uses other
// units. The test checks both directions, first for creep alone and then for the other converted
// fields.
TEST_F(OptionsEdit, FieldsThatChangeTheirFormOnTheWayInAndOut) {
  Masonry_Design_Options in = Defaults();
  struct Case {
    double creep, expect_creep;
    int considered;
    double creep_value;
  } creep_cases[] = {{-1.0, -1.0, 1, 0.0}, {0.0, 0.0, 0, 0.0}, {2.5, 2.5, 1, 2.5}};
  // Creep has three cases: -1 is considered without a value of its own (switch 1, value 0), 0 is
  // not considered (switch 0), and 2.5 is considered with that value. A value of 0 is therefore
  // stored as -1 while the switch is on, and as 0 only when it is off.
  for (const Case& c : creep_cases) {
    in.creep_coefficient = c.creep;
    Load_Masonry_Options_Edits(&in);
    EXPECT_EQ(c.considered, options_edit.creep_considered) << c.creep;
    EXPECT_DOUBLE_EQ(c.creep_value, options_edit.creep_value) << c.creep;
    Masonry_Design_Options out = in;
    Store_Masonry_Options_Edits(&out);
    EXPECT_DOUBLE_EQ(c.expect_creep, out.creep_coefficient) << c.creep;
  }

  // Each input shows its factor: the plate length goes from 20 to 200, the load share from 0.5 to
  // 50 percent, and the edge distance from 150 down to 1.5. Direction 2 means parallel only.
  in.plate_length = 20.0;
  in.head_load_share_at_foot = 0.5;
  in.wind_restraint_top = 30;
  in.calculation_direction = 2;
  in.plate_edge_distance = 150.0;
  Load_Masonry_Options_Edits(&in);
  EXPECT_DOUBLE_EQ(200.0, options_edit.plate_length);
  EXPECT_DOUBLE_EQ(50.0, options_edit.head_load_percent);
  EXPECT_EQ(1, options_edit.head_load_share_given);
  EXPECT_EQ(1, options_edit.wind_redistribution);
  EXPECT_DOUBLE_EQ(30.0, options_edit.wind_top_percent);
  EXPECT_DOUBLE_EQ(1.5, options_edit.plate_edge_distance);
  EXPECT_EQ(0, options_edit.direction_perpendicular);
  EXPECT_EQ(1, options_edit.direction_parallel);

  // The record holds this percentage as an integer, and 29.95 must come out as 30; cutting off the
  // decimals would give 29.
  options_edit.wind_top_percent = 29.95;
  options_edit.direction_parallel = 0;  // both cleared: both directions
  // With the switch off the stored share is 0, although 50 percent was loaded into the edit state.
  options_edit.head_load_share_given = 0;
  Masonry_Design_Options out = in;
  Store_Masonry_Options_Edits(&out);
  EXPECT_EQ(30, out.wind_restraint_top);
  EXPECT_EQ(0, out.calculation_direction);
  EXPECT_DOUBLE_EQ(20.0, out.plate_length);
  EXPECT_DOUBLE_EQ(150.0, out.plate_edge_distance);
  EXPECT_DOUBLE_EQ(0.0, out.head_load_share_at_foot);

  // The accidental check goes only with the compression check.
  options_edit.check_accidental = 1;
  options_edit.check_compression = 0;
  Store_Masonry_Options_Edits(&out);
  EXPECT_EQ(0, out.check_accidental);
}

TEST_F(OptionsEdit, LoadingDoesNotTouchTheRecord) {
  // Normalising for DIN would clear the bonded flag the EN record holds.
  Set_Norm(22);
  Masonry_Design_Options in = Defaults();
  in.bonded_masonry = 1;
  in.mortar_group = 2;
  Normalize_Masonry_Options(&in);
  ASSERT_EQ(1, in.bonded_masonry);
  // The norm changes only after the record was normalised under 22, so the record now holds a flag
  // that the current norm would not keep.
  Set_Norm(9);
  Masonry_Design_Options copy = in;
  Load_Masonry_Options_Edits(&in);
  // Compared byte by byte, so that a change to any field shows, not only one to the bonded flag.
  EXPECT_EQ(0, std::memcmp(&copy, &in, sizeof in));
}

TEST_F(OptionsEdit, TheCatalogueSourceAndItsMortar) {
  Masonry_Design_Options in = Defaults();
  in.catalogue_unit = 99;  // out of range for the kind: the first row
  // One stored group is split into the two choices of the page: group 7 becomes type 1 with index
  // 1.
  in.mortar_group = 7;     // LM36
  Load_Masonry_Options_Edits(&in);
  EXPECT_EQ(1, options_edit.material_source);
  EXPECT_EQ(0, options_edit.catalogue_index);
  EXPECT_EQ(1, options_edit.mortar_type);
  EXPECT_EQ(1, options_edit.mortar_index);
  EXPECT_EQ(7, options_edit.mortar_group);

  // Thin-bed mortar chosen on the page.
  options_edit.mortar_type = 2;
  options_edit.mortar_index = 0;
  // The update goes the other way and forms the group from type and index: type 2 with index 0
  // gives 5.
  Update_Masonry_Material_Edits();
  EXPECT_EQ(5, options_edit.mortar_group);
  Masonry_Design_Options out = in;
  Store_Masonry_Options_Edits(&out);
  // The row that replaced 99 is also the one stored.
  EXPECT_EQ(0, out.catalogue_unit);
  EXPECT_EQ(5, out.mortar_group);
  EXPECT_EQ(0, out.free_parameters);

  // The input still names a catalogue unit, but the free parameters take precedence: the source
  // becomes 2 and the row is stored as -1.
  in.free_parameters = 1;
  Load_Masonry_Options_Edits(&in);
  EXPECT_EQ(2, options_edit.material_source);
  Store_Masonry_Options_Edits(&out);
  EXPECT_EQ(1, out.free_parameters);
  EXPECT_EQ(-1, out.catalogue_unit);
}

TEST_F(OptionsEdit, AnotherApprovedUnitSetsItsClassTheSameUnitKeepsAChangedOne) {
  Masonry_Design_Options in = Defaults();
  in.masonry_unit_kind = 0;
  in.catalogue_unit = 19;  // Plan-T
  in.strength_class = 3;
  Load_Masonry_Options_Edits(&in);
  Options_Edit_State& e = options_edit;
  EXPECT_EQ(3, e.strength_class);  // first loading: the stored class stays
  EXPECT_EQ(5, e.mortar_group);
  EXPECT_EQ(1, e.masonry_unit_form);
  EXPECT_DOUBLE_EQ(Get_Approved_Unit_Strength(19, 3), e.f_k);
  // Starts at 20 because the default class is set only when the row changes, and 19 is already
  // loaded. The list ends with 19 so that the steps below work on the first unit again.
  for (int row : {20, 21, 22, 23, 24, 25, 26, 27, 19}) {
    e.catalogue_index = row;
    Update_Masonry_Material_Edits();
    EXPECT_EQ(Get_Approved_Unit_Default_Class(row), e.strength_class) << row;
    EXPECT_GT(e.f_k, 0.001) << row;
  }
  // The default of 19 is 2, so neither the loaded class 3 nor the class 4 set below can be
  // mistaken for a reset.
  EXPECT_EQ(2, Get_Approved_Unit_Default_Class(19));
  EXPECT_EQ(3, Get_Approved_Unit_Default_Class(27));
  e.strength_class = 4;  // the user changes the class of the same unit
  Update_Masonry_Material_Edits();
  EXPECT_EQ(4, e.strength_class);
  // Reopening the sheet keeps the keys: the changed class survives.
  in.catalogue_unit = 19;
  in.strength_class = 4;
  Load_Masonry_Options_Edits(&in);
  EXPECT_EQ(4, e.strength_class);
}

TEST_F(OptionsEdit, AnAnnexWithoutGermanTablesAllowsOnlyFreeParameters) {
  Set_Norm(22);
  // Variant 0 makes the annex one without German tables; it is set before loading because loading
  // already picks the source by it.
  Get_NAD_EC6_Parameters()->variant = 0;
  Masonry_Design_Options in = Defaults();
  in.f_k = 4.4;
  Load_Masonry_Options_Edits(&in);
  EXPECT_EQ(2, options_edit.material_source);
  EXPECT_DOUBLE_EQ(4.4, options_edit.f_k);  // as entered
  // Tries to go back to typed masonry; the update puts the source back to 2.
  options_edit.material_source = 0;
  Update_Masonry_Material_Edits();
  EXPECT_EQ(2, options_edit.material_source);
}

TEST_F(OptionsEdit, TheSafetyFactorsFollowTheDesignSituationUntilUserDefined) {
  Masonry_Design_Options in = Defaults();
  in.safety_factor_choice = 0;
  Load_Masonry_Options_Edits(&in);
  Options_Edit_State& e = options_edit;
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(0, 0.0), e.gamma_m);
  e.safety_factor_choice = 1;
  Update_Masonry_Material_Edits();
  EXPECT_DOUBLE_EQ(Get_Masonry_Safety_Factor(1, 0.0), e.gamma_m);
  // With choice 3 the update leaves gamma_m as entered; with 0 or 1 it would replace 2.2 by the
  // value of the design situation.
  e.safety_factor_choice = 3;
  e.gamma_m = 2.2;
  Update_Masonry_Material_Edits();
  EXPECT_DOUBLE_EQ(2.2, e.gamma_m);
  Masonry_Design_Options out = in;
  Store_Masonry_Options_Edits(&out);
  EXPECT_DOUBLE_EQ(2.2, out.gamma_m);
}

TEST_F(OptionsEdit, FieldClamps) {
  // Clamp_K0 is more than a range: 0.005 becomes 0 but 0.5 becomes 1.0, so 0 stays possible while
  // larger values end up between 1.0 and 1.25. The cases 0.9, 1.1 and 25 show that a permitted
  // value is not moved.
  struct Case {
    void (*clamp)(double*);
    double in, out;
  } cases[] = {{Clamp_Min_Zeta, 0.8, 0.85}, {Clamp_Min_Zeta, 0.9, 0.9}, {Clamp_K0, 0.005, 0.0},
               {Clamp_K0, 0.5, 1.0},        {Clamp_K0, 1.3, 1.25},      {Clamp_K0, 1.1, 1.1},
               {Clamp_Min_One, 0.7, 1.0},   {Clamp_Min_Zero, -2.0, 0.0}, {Clamp_Min_Ten, 9.0, 10.0},
               {Clamp_Min_Ten, 25.0, 25.0}};
  for (const Case& c : cases) {
    double v = c.in;
    c.clamp(&v);
    EXPECT_DOUBLE_EQ(c.out, v) << c.in;
  }
  EXPECT_EQ(450, options_edit.member_page_width);
  // A width of 300 leaves the page at 450, while 600 is taken over.
  Set_Member_Page_Width(300);
  EXPECT_EQ(450, options_edit.member_page_width);
  Set_Member_Page_Width(600);
  EXPECT_EQ(600, options_edit.member_page_width);
  // The state is shared, and the first width check above counts on finding 450, so the width is
  // put back.
  options_edit.member_page_width = 450;
}
