// The bridge factor catalogue: lookups by verification type, bridge class
// and load kind, the working values, the annex-based rules and the note on
// main lanes.
#include <string>

#include "nchw_test_util.h"

namespace {

struct Four {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

Four Lookup(int type_id, int kind, const int* options = nullptr) {
  Four f = {-9, -9, -9, -9};
  Get_Combination_Factors(type_id, kind, options, &f.psi_dom, &f.psi_sub, &f.gamma_sup,
                          &f.gamma_inf);
  return f;
}

void Use_Class(int bridge_class) {
  Bridge_Factor_Settings s = Get_Bridge_Factor_Settings();
  s.bridge_class = bridge_class;
  Set_Bridge_Factor_Settings(s);
}

#define EXPECT_FOUR(expected, actual, what)                         \
  do {                                                              \
    Four e_ = expected, a_ = actual;                                \
    EXPECT_DOUBLE_EQ(e_.psi_dom, a_.psi_dom) << what << " psi_dom";  \
    EXPECT_DOUBLE_EQ(e_.psi_sub, a_.psi_sub) << what << " psi_sub";  \
    EXPECT_DOUBLE_EQ(e_.gamma_sup, a_.gamma_sup) << what << " sup";  \
    EXPECT_DOUBLE_EQ(e_.gamma_inf, a_.gamma_inf) << what << " inf";  \
  } while (0)

}  // namespace

using Bridge_Factor_Lookup = Nchw_Test;

TEST_F(Bridge_Factor_Lookup, RulesByTypeClassAndKind) {
  const int flag[4] = {2, 0, 0, 0};
  const int lm3_heavy[4] = {0, 0, 0, 2};
  struct Case {
    int type, bridge_class, kind;
    const int* options;
    Four expected;
    const char* what;
  } cases[] = {
      {1, BRIDGE_ROAD, 'l', nullptr, {1, 1, 0.4, 0}, "rule A, possible settlement"},
      {311, BRIDGE_ROAD, 'i', nullptr, {1, 1, 0.9, 0.9}, "rule A, prestress"},
      {311, BRIDGE_PEDESTRIAN, 'q', nullptr, {0, 0, 0, 0}, "rule A, no area load on footbridges"},
      {311, BRIDGE_RAILWAY, 'z', nullptr, {1, 1, 1, 0}, "rule A, railway load types"},
      {311, BRIDGE_ROAD, 50, nullptr, {0, 0, 0, 0}, "rule A, no bridge kind"},
      {311, BRIDGE_ROAD, 127, nullptr, {1, 1, 1, 1}, "rule A, external prestress"},
      {323, BRIDGE_ROAD, 'k', nullptr, {1, 0, 1, 0}, "rule G, probable settlement"},
      {322, BRIDGE_ROAD, 'w', nullptr, {0, 1, 0, 0}, "rule F, earthquake"},
      {301, BRIDGE_ROAD, 'n', nullptr, {1, 1, 0.6, 0}, "rule B, temperature factor"},
      {321, BRIDGE_RAILWAY, 'u', nullptr, {1, 1, 0, 0}, "rule E, 'u' also on railway bridges"},
      {321, BRIDGE_RAILWAY, 's', nullptr, {0, 0, 0, 0}, "rule E, 's' not"},
      {331, BRIDGE_ROAD, 'r', nullptr, {1, 0.4, 0.75, 0}, "331, footway halved on road bridges"},
      {331, BRIDGE_ROAD, 'e', nullptr, {1, 1, 1.35, 1}, "331, self-weight"},
      {331, BRIDGE_ROAD, 'n', nullptr, {1, 0.8, 0.81, 0}, "331, temperature"},
      {331, BRIDGE_ROAD, 'l', nullptr, {1, 1, 0.4, 0}, "331, settlement"},
      {336, BRIDGE_PEDESTRIAN, 't', nullptr, {0, 0, 0, 0}, "331, main lane only on roads"},
      {332, BRIDGE_ROAD, 'p', nullptr, {0.5, 0, 1, 0}, "332, wind"},
      {333, BRIDGE_ROAD, 0, nullptr, {1, 1, 1.5, 1}, "333, no bridge kind"},
      {333, BRIDGE_ROAD, 'w', nullptr, {1, 1, 1, 1}, "333, earthquake"},
      {353, BRIDGE_ROAD, 'i', nullptr, {1, 1, 1.05, 0.95}, "353, record prestress"},
      {380, BRIDGE_ROAD, 'i', nullptr, {1, 1, 1, 1}, "380, prestress 1"},
      {372, BRIDGE_ROAD, 'j', flag, {1, 1, 1.1, 0.95}, "372, option flag"},
      {372, BRIDGE_ROAD, 'f', flag, {0, 0, 0, 0}, "372, option flag takes out G2"},
      {355, BRIDGE_ROAD, 'r', nullptr, {0.2, 0.2, 0.5, 0}, "355, footway"},
      {350, BRIDGE_ROAD, 'm', nullptr, {1, 1, 0, 0}, "350, bearing replacement"},
      {350, BRIDGE_ROAD, 'o', nullptr, {1, 0, 1, 0}, "350, temperature (rare)"},
      {360, BRIDGE_RAILWAY, 'v', nullptr, {1, 0.8, 0, 0}, "360, tandem row 0 in every class"},
      {364, BRIDGE_ROAD, 'e', nullptr, {0, 0, 0, 0}, "364, self-weight G1"},
      {343, BRIDGE_ROAD, 'y', lm3_heavy, {1, 1, 1.75, 0}, "343, LM3 with option 3 = 2"},
      {63, BRIDGE_ROAD, 'y', lm3_heavy, {1, 1, 1, 0}, "63, LM3"},
      {343, BRIDGE_PEDESTRIAN, 'e', nullptr, {0, 0, 0, 0}, "343, nothing on footbridges"},
      {342, BRIDGE_ROAD, 'r', nullptr, {0.4, 0.2, 0.5, 0}, "342, footway"},
      {571, BRIDGE_ROAD, 'e', nullptr, {0, 0, 0, 0}, "571, option 0 not in the table"},
      {4711, BRIDGE_ROAD, 'e', nullptr, {1, 1, 1, 0}, "unknown type"},
  };
  for (const Case& c : cases) {
    Use_Class(c.bridge_class);
    EXPECT_FOUR(c.expected, Lookup(c.type, c.kind, c.options), c.what);
  }
}

TEST_F(Bridge_Factor_Lookup, SettlementsAndTrackCountFromTheLoadStructure) {
  EXPECT_FOUR((Four{1, 1, 0.4, 0}), Lookup(301, 'k'), "rule B without possible settlements");
  Add_Load_Cases_Of_Kind('l', 1);
  EXPECT_FOUR((Four{0, 0, 0, 0}), Lookup(301, 'k'), "rule B with possible settlements");
  EXPECT_FOUR((Four{0, 0, 0, 0}), Lookup(331, 'k'), "331 with possible settlements");

  Use_Class(BRIDGE_RAILWAY);
  Add_Load_Cases_Of_Kind('z', 2);
  EXPECT_FOUR((Four{0.7, 0, 1, 0}), Lookup(332, '{'), "332, UIC 71 with two tracks");
  EXPECT_DOUBLE_EQ(0.7, Get_Bridge_Factor_Settings().psi[2][1][0]) << "the record keeps it";
  Free_Einw_Structure();
  EXPECT_FOUR((Four{0.7, 0, 1, 0}), Lookup(332, '{'), "until the host replaces it");
}

TEST_F(Bridge_Factor_Lookup, FactorVariantOnlyUnderBridgeApplications) {
  EXPECT_EQ(-1, Get_Factor_Variant());
  EXPECT_FOUR((Four{0, 0, 1.5, 1}), Lookup(61, 0), "61 before any variant: persistent");
  Set_Factor_Variant(2);
  EXPECT_EQ(-1, Get_Factor_Variant());
  EXPECT_FOUR((Four{0, 0, 1.5, 1}), Lookup(61, 0), "61 under another application");
  setenv("KAV_APPLICATION", "114", 1);
  Set_Factor_Variant(2);
  EXPECT_EQ(2, Get_Factor_Variant());
  EXPECT_FOUR((Four{1, 1, 1.5, 1}), Lookup(61, 0), "61 seismic");
}

TEST_F(Bridge_Factor_Lookup, AnnexRulesReadTheStore) {
  EC0_Parameters* ec0 = Get_NAD_EC0_Parameters();
  EC2_Parameters* ec2 = Get_NAD_EC2_Parameters();
  ASSERT_NE(nullptr, ec0);
  ASSERT_NE(nullptr, ec2);
  ec0->bridge_gamma[0][0][0] = 1.36;
  ec0->bridge_gamma[0][0][1] = 0.97;
  ec0->bridge_gamma[3][1][0] = 1.1;
  ec0->bridge_gamma[3][1][1] = 0.9;
  ec0->road_psi[2][0] = 0.41;
  ec2->prestress_r_sup[0] = 1.2;
  ec2->prestress_r_inf[0] = 0.8;
  EXPECT_FOUR((Four{1, 1, 1.36, 0.97}), Lookup(531, 'e'), "531, self-weight");
  EXPECT_FOUR((Four{1, 0.41, ec0->bridge_gamma[0][7][0], ec0->bridge_gamma[0][7][1]}),
              Lookup(531, 'r'), "531, footway on a road bridge");
  EXPECT_FOUR((Four{0, 0, 1.5, 1}), Lookup(533, 90), "533, no bridge kind");
  EXPECT_FOUR((Four{1, 1, 1.2, 0.8}), Lookup(352, 'i'), "352, EN 1992 prestress");
  EXPECT_FOUR((Four{1, 1, 1.05, 0.95}), Lookup(353, 'i'), "the next lookup: the record again");
  EXPECT_FOUR((Four{1, 1, 1.1 * 1.2, 0.9 * 0.8}), Lookup(551, 'i'), "551, D(1) times E");
  EXPECT_FOUR((Four{1, 1, 1.1, 0.9}), Lookup(561, 'i'), "561, prestress 1");
  EXPECT_FOUR((Four{1, 1, 1.1, 1.1}), Lookup(564, 'i'), "564, upper D(1) twice");

  Use_Class(BRIDGE_RAILWAY);
  Four uic = Lookup(551, '{');
  EXPECT_DOUBLE_EQ(ec0->rail_factor_a[0], uic.psi_dom) << "no railway load types: a for one track";
  EXPECT_DOUBLE_EQ(0.8, uic.psi_dom);
  Add_Load_Cases_Of_Kind('z', 1);
  EXPECT_DOUBLE_EQ(ec0->rail_factor_a[0], Lookup(551, '{').psi_dom);
  Add_Load_Cases_Of_Kind('z', 2);
  EXPECT_DOUBLE_EQ(ec0->rail_factor_a[2], Lookup(551, '{').psi_dom) << "three tracks";
  const int option3[4] = {3, 0, 0, 0};
  EXPECT_FOUR((Four{1, 1, 1.05, 0.95}), Lookup(572, 'j', option3), "572 rail, 551 with flag");
  EXPECT_FOUR((Four{0, 0, 0, 0}), Lookup(572, 'e', option3), "572 rail, flag takes out G1");

  Use_Class(BRIDGE_ROAD);
  ec2->variant = 1;
  EXPECT_DOUBLE_EQ(1, Lookup(542, 'q').gamma_sup);
  EXPECT_DOUBLE_EQ(0.5, Lookup(542, 'r').gamma_sup);
  ec2->variant = 0;
  EXPECT_DOUBLE_EQ(0.3, Lookup(542, 'q').gamma_sup);
  EXPECT_DOUBLE_EQ(0.15, Lookup(542, 'r').gamma_sup);
  EXPECT_DOUBLE_EQ(0.7, Lookup(542, 'v').gamma_sup);
  // Rule 562 in its variants (through type 571).
  const int v2[4] = {1, 0, 0, 0}, v1[4] = {2, 0, 0, 0};
  EXPECT_FOUR((Four{0.3, 0.3, ec0->bridge_gamma[3][6][0], ec0->bridge_gamma[3][6][1]}),
              Lookup(571, 's', v2), "562 v2, lane");
  EXPECT_FOUR((Four{0, 0, 0, 0}), Lookup(571, 'n', v2), "562 v2, temperature off road bridges");
  EXPECT_FOUR((Four{0.2, 0.2, 0, 0}), Lookup(571, '{', v2), "562 v2, railway kind on a road");
  EXPECT_FOUR((Four{0, 0, 0, 0}), Lookup(571, 'f', v1), "562 v1, G2");
}

TEST_F(Bridge_Factor_Lookup, KindsAndMainLaneNote) {
  EXPECT_EQ(0, Is_Alternative_Kind(112));
  EXPECT_EQ(1, Is_Alternative_Kind(118));
  EXPECT_EQ(2, Classify_Bridge_Kind('w'));
  EXPECT_EQ(1, Classify_Bridge_Kind('x'));
  EXPECT_EQ(0, Classify_Bridge_Kind('e'));

  auto note_height = [] {
    int y = 100;
    int result = Print_Main_Lane_Note(19, &y);
    EXPECT_EQ(y, result);
    return y - 100;
  };
  EXPECT_EQ(22, note_height()) << "nothing present: the closing lines";
  Nchw* a = Add_Test_Nchw(Add_Test_Type(331, NCHW_RULE_BRIDGE));
  Add_Test_Nchw(Add_Test_Type(551, NCHW_RULE_BRIDGE));
  EXPECT_EQ(55, note_height());
  a->flags = 0;
  EXPECT_EQ(22, note_height()) << "551 alone";
  Nchw* b = Add_Test_Nchw(Add_Test_Type(353, NCHW_RULE_BRIDGE));
  EXPECT_EQ(22, note_height()) << "353 with 551";
  nchw_list.tail->prev->flags = 0;
  EXPECT_EQ(55, note_height()) << "353 alone";
  b->flags = 0;
  Add_Test_Nchw(Add_Test_Type(531, NCHW_RULE_BRIDGE));
  a->flags = 1;
  EXPECT_EQ(22, note_height()) << "531 wins over 331";
}
