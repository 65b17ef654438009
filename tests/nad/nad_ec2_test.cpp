// The EC2 part: defaults, the block and its version ladder, repair of
// choices, the DIN 1045-1 value set.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "nad/nad_ec2.h"
#include "nad/standard_names.h"
#include "nad_test_util.h"

namespace {

std::string Written(const EC2_Parameters& p) {
  return Capture([&](std::FILE* f) { Write_EC2_Parameters(f, &p); });
}

int Read_From(const std::string& text, EC2_Parameters* p) {
  std::FILE* f = Stream_Of(text);
  int result = Read_EC2_Parameters(f, p);
  std::fclose(f);
  return result;
}

// Items 1 to 6 of a block with values of their own; the fourth value of
// item 4 is the word read into value_word.
std::string Leading_Items(int items = 6) {
  const char* lines[] = {
      " 1 1 1 1 1 1 1 1 1 1.7 0.1 0.2 1.01 0.97\n",
      " 0.3 0.09 1.1 1.3 0.45 1.2 0.55 1.2\n",
      " 0.71 0.79 0.59 0.19 0.051 0.14 0.58 0.16 0.041 0.14\n",
      " 0.49 1.1 2.4 0.333 0.58 1.02 0.39 0.84 3.3 0.42\n",
      " 0.51 0.91 0.41 0.71 0.21 0.61 0.06 0.51\n",
  };
  std::string text;
  for (int i = 0; i < items && i < 5; ++i) text += lines[i];
  if (items >= 6) {
    for (int i = 0; i < 24; ++i) text += " " + std::to_string(0.5 + 0.25 * i);
    text += "\n";
  }
  return text;
}

// A block as the writer of block version v wrote it: the items it had, in
// its order (version 12 wrote words where later versions write numbers,
// version 19 wrote gamma_M,fi behind item 10).
std::string Block_Of_Version(int v) {
  std::string t = Leading_Items() + " " + std::to_string(v) + "\n";
  if (v <= 0) return t;
  t += v == 12 ? " 1 0.71 w\n" : " 1 0.71 0.72\n";
  if (v >= 2) t += " 1 0.73 1 0.74\n";
  if (v >= 3) t += " 3 0.75 1\n";
  if (v == 19) t += " 0.99\n";
  if (v >= 4) t += " 1.11 1.12 1.13 1.14 1.15\n";
  if (v >= 5) t += " 0.86 0.87 0.88\n";
  if (v >= 6) t += " 1.16\n";
  if (v >= 7) {
    t += v == 12 ? " 0.21 0.22 0.23 0.24 w5 w6 0.003 0.004\n"
                 : " 0.21 0.22 0.23 0.24 1.01 1.02 0.003 0.004\n";
    t += " 1.61 1.17 1.62 1.18 1.63 1.19 1.31 1.01\n 7 0\n 0.61 0.62 0.63 0.64\n 0.76 0.77\n";
  }
  if (v >= 8) t += " 2 1.05\n";
  if (v >= 9) t += " 1.45\n";
  if (v >= 10) t += " 0.97\n";
  if (v >= 11) t += " 1 17.5\n";
  if (v >= 12) t += " 0.81\n";
  if (v >= 15) t += " 0.83 0.84 0.16 0.05 0.13 1.1 2.1 1.01 0.62 0.86 0.11 0.003\n 1 1 1\n";
  if (v >= 16) t += " 0.51  0.52  0.53  0.54 0.55\n";
  if (v >= 17) t += " 1.51 1.16 1.52 1.17 1.53 1.18 1.32 1.02\n 1.06 0.94 1.12 0.88\n";
  if (v >= 18) t += " 222";
  if (v >= 20) t += " 1.0\n";
  return t;
}

struct Versioned_Field {
  const char* name;
  int since;  // first block version that holds it
  std::function<double(const EC2_Parameters&)> get;
  double written;
};

}  // namespace

TEST(EC2_Block, DefaultsWriteAndReadBackByteIdentically) {
  EC2_Parameters defaults;
  Set_EC2_Defaults(&defaults);
  std::string bytes = Written(defaults);
  EC2_Parameters read;
  Set_EC2_Defaults_For_Standard(1, &read);  // every value differs from the defaults
  ASSERT_EQ(1, Read_From(bytes, &read));
  EXPECT_EQ(20, read.version);
  EXPECT_EQ(0, Compare_EC2_Parameters(&defaults, &read));
  EXPECT_EQ(bytes, Written(read));
  EXPECT_STREQ("XS3", read.exposure_class[11]);
  EXPECT_STREQ("sehr glatt", read.roughness_class[3]);
  EXPECT_STREQ("außergewöhnlich", read.situation_name[3]);

  // The DIN 1045-1 value set survives the block as well (k4 = 1/3.6 keeps
  // the six decimals of the block).
  EC2_Parameters din;
  Set_EC2_Defaults_For_Standard(1, &din);
  ASSERT_EQ(1, Read_From(Written(din), &read));
  EXPECT_EQ(0, Compare_EC2_Parameters(&din, &read));
  EXPECT_EQ(Written(din), Written(read));
}

TEST(EC2_Block, EveryVersionOfTheLadderReadsItsOwnFieldsAndKeepsTheRestAtDefaults) {
  const Versioned_Field fields[] = {
      {"nu_1l", 1, [](const EC2_Parameters& p) { return p.nu_1l; }, 0.71},
      {"as_vmin_wall", 2, [](const EC2_Parameters& p) { return p.as_vmin_wall; }, 0.74},
      {"steel_class_x", 3, [](const EC2_Parameters& p) { return p.steel_class_x; }, 1},
      {"lambda_c_factor", 3, [](const EC2_Parameters& p) { return p.lambda_c_factor; }, 0.75},
      {"k_slenderness[4]", 4, [](const EC2_Parameters& p) { return p.k_slenderness[4]; }, 1.15},
      {"alpha_ct_pl", 5, [](const EC2_Parameters& p) { return p.alpha_ct_pl; }, 0.88},
      {"k_p", 6, [](const EC2_Parameters& p) { return p.k_p; }, 1.16},
      {"as_min_beam_lower", 7, [](const EC2_Parameters& p) { return p.as_min_beam_lower; }, 0.004},
      {"gamma_c[3]", 7, [](const EC2_Parameters& p) { return p.gamma_c[3]; }, 1.31},
      {"choice_v7", 7, [](const EC2_Parameters& p) { return p.choice_v7; }, 7},
      {"joint_nu[3]", 7, [](const EC2_Parameters& p) { return p.joint_nu[3]; }, 0.64},
      {"alpha_lct", 7, [](const EC2_Parameters& p) { return p.alpha_lct; }, 0.77},
      {"hsc_class", 8, [](const EC2_Parameters& p) { return p.hsc_class; }, 2},
      {"k_fire", 8, [](const EC2_Parameters& p) { return p.k_fire; }, 1.05},
      {"gamma_ce", 9, [](const EC2_Parameters& p) { return p.gamma_ce; }, 1.45},
      {"k_m_fire", 10, [](const EC2_Parameters& p) { return p.k_m_fire; }, 0.97},
      {"lambda_lim", 11, [](const EC2_Parameters& p) { return p.lambda_lim; }, 17.5},
      {"lambda_lim_method", 11, [](const EC2_Parameters& p) { return p.lambda_lim_method; }, 1},
      {"factor_v12", 12, [](const EC2_Parameters& p) { return p.factor_v12; }, 0.81},
      {"bridge_as_min_column_ac", 15,
       [](const EC2_Parameters& p) { return p.bridge_as_min_column_ac; }, 0.003},
      {"bridge_nu_1_method", 15, [](const EC2_Parameters& p) { return p.bridge_nu_1_method; }, 1},
      {"bridge_k_stress[4]", 16, [](const EC2_Parameters& p) { return p.bridge_k_stress[4]; },
       0.55},
      {"bridge_gamma_s[3]", 17, [](const EC2_Parameters& p) { return p.bridge_gamma_s[3]; }, 1.02},
      {"prestress_r_inf[1]", 17, [](const EC2_Parameters& p) { return p.prestress_r_inf[1]; },
       0.88},
      {"theta_0", 18, [](const EC2_Parameters& p) { return p.theta_0; }, 222},
  };
  EC2_Parameters defaults;
  Set_EC2_Defaults(&defaults);
  for (int v = 0; v <= 20; ++v) {
    SCOPED_TRACE("block version " + std::to_string(v));
    EC2_Parameters p;
    ASSERT_EQ(1, Read_From(Block_Of_Version(v), &p));
    EXPECT_EQ(v, p.version);
    // The leading items are read in every version.
    EXPECT_DOUBLE_EQ(0.97, p.alpha_ct);
    EXPECT_DOUBLE_EQ(0.79, p.k_redistribution[5]);
    EXPECT_DOUBLE_EQ(0.51, p.joint_mu[3]);
    EXPECT_DOUBLE_EQ(6.25, p.delta_c_dur_gamma[11]);
    for (const Versioned_Field& field : fields) {
      SCOPED_TRACE(field.name);
      EXPECT_DOUBLE_EQ(v >= field.since ? field.written : field.get(defaults), field.get(p));
    }
    // Version 12 wrote words where these numbers stand in other versions.
    EXPECT_DOUBLE_EQ(v == 12 ? 0.0 : 0.333, p.value_word);
    EXPECT_DOUBLE_EQ(v >= 1 && v != 12 ? 0.72 : 0.0, p.value_v1);
    EXPECT_DOUBLE_EQ(v >= 7 && v != 12 ? 1.02 : defaults.gamma_s_sls, p.gamma_s_sls);
    // gamma_M,fi is always reset by the normalisation; what matters is that
    // version 19 reads it at its own place (the items behind it line up).
    EXPECT_DOUBLE_EQ(1.0, p.gamma_m_fi);
  }
}

TEST(EC2_Block, DamagedBlocksKeepWhatWasRead) {
  EC2_Parameters defaults;
  Set_EC2_Defaults(&defaults);
  // Cut off after item 3: version keeps 20, later values their defaults,
  // and the comparison works normally.
  EC2_Parameters cut;
  EXPECT_EQ(0, Read_From(Leading_Items(3), &cut));
  EXPECT_EQ(20, cut.version);
  EXPECT_DOUBLE_EQ(0.14, cut.k_l1);
  EXPECT_DOUBLE_EQ(defaults.nu_l, cut.nu_l);
  EXPECT_EQ(1, Compare_EC2_Parameters(&defaults, &cut));

  // A word that is not a number outside version 12 stops the reader; so
  // does a value that is not finite.
  std::string text = Block_Of_Version(20);
  std::string word_text = text;
  word_text.replace(word_text.find(" 0.333 "), 7, " abc ");
  EC2_Parameters p;
  EXPECT_EQ(0, Read_From(word_text, &p));
  EXPECT_EQ(20, p.version);
  EXPECT_DOUBLE_EQ(defaults.nu_1l, p.nu_1l);
  std::string nan_text = text;
  nan_text.replace(nan_text.find(" 1.45\n"), 6, " nan\n");
  EXPECT_EQ(0, Read_From(nan_text, &p));
  EXPECT_DOUBLE_EQ(defaults.gamma_ce, p.gamma_ce);
  EXPECT_DOUBLE_EQ(2, p.hsc_class);  // read before it

  // A version line of 0 reads nothing behind it.
  EC2_Parameters zero;
  ASSERT_EQ(1, Read_From(Block_Of_Version(0), &zero));
  EXPECT_EQ(0, zero.version);
  EXPECT_EQ(0, Compare_EC2_Parameters(&defaults, &zero));  // version 0 compares as equal
  EXPECT_EQ(1, Compare_EC2_Parameters(&defaults, nullptr));
}

TEST(EC2_Choices, NormalisationCountsAndRepairs) {
  EC2_Parameters p;
  Set_EC2_Defaults(&p);
  EXPECT_EQ(0, Normalize_EC2_Choices(&p, 0));
  p.k2_method = 5;
  EXPECT_EQ(1, Normalize_EC2_Choices(&p, 0));
  EXPECT_EQ(5, p.k2_method);
  p.hsc_class = 4;
  p.steel_class_x = -1;
  p.bridge_nu_1_method = 0;
  EXPECT_EQ(4, Normalize_EC2_Choices(&p, 1));
  EXPECT_EQ(2, p.k2_method);
  EXPECT_EQ(1, p.hsc_class);
  EXPECT_EQ(0, p.steel_class_x);
  EXPECT_EQ(2, p.bridge_nu_1_method);
  EXPECT_EQ(0, Normalize_EC2_Choices(&p, 0));
  // The German annex uses no reduction for high-strength concrete in fire.
  p.variant = 1;
  Normalize_EC2_Choices(&p, 0);
  EXPECT_DOUBLE_EQ(1.0, p.k_fire);
  EXPECT_DOUBLE_EQ(1.0, p.k_m_fire);
}

TEST(EC2_Choices, TheSetsVariantHoldsForABlockReadWithAnother) {
  // A set of variant 1 whose block was written with variant 0 (or cut short)
  // gets what variant 1 fixes when it is loaded, so that saving and loading
  // it again changes nothing.
  EC2_Parameters p;
  Set_EC2_Defaults(&p);
  p.k_fire = 1.1;
  p.k_m_fire = 0.95;
  p.gamma_m_fi = 1.3;
  p.k2_method = 5;
  Set_EC2_Variant(&p, 1);
  EXPECT_EQ(1, p.variant);
  EXPECT_DOUBLE_EQ(1.0, p.k_fire);
  EXPECT_DOUBLE_EQ(1.0, p.k_m_fire);
  EXPECT_DOUBLE_EQ(1.0, p.gamma_m_fi);
  EXPECT_EQ(5, p.k2_method);  // counted, not repaired
  const std::string saved = Written(p);
  EC2_Parameters back;
  ASSERT_EQ(1, Read_From(saved, &back));
  Set_EC2_Variant(&back, 1);
  EXPECT_EQ(Written(back), saved);
}

TEST(EC2_Standards, DefaultsPerStandardCompareAndCopy) {
  EC2_Parameters defaults, en, din;
  Set_EC2_Defaults(&defaults);
  Set_EC2_Defaults_For_Standard(4, &en);
  EXPECT_EQ(0, std::memcmp(&defaults, &en, sizeof en));
  Set_EC2_Defaults_For_Standard(21, &en);
  EXPECT_EQ(0, std::memcmp(&defaults, &en, sizeof en));
  Set_EC2_Defaults_For_Standard(1, &din);
  EXPECT_DOUBLE_EQ(0.5773503, din.cot_theta_min);
  EXPECT_DOUBLE_EQ(16.0, din.lambda_lim);
  EXPECT_EQ(1, din.k2_method);
  EXPECT_DOUBLE_EQ(2.4, din.joint_c[0]);  // the edition switch is set at start
  {
    Standard_Switches_Kept kept;
    Set_Standard_Edition_Switch(0);
    Set_EC2_Defaults_For_Standard(1, &din);
  }
  EXPECT_EQ(1, Get_Standard_Edition_Switch());
  EXPECT_DOUBLE_EQ(0.5, din.joint_c[0]);
  EXPECT_DOUBLE_EQ(0.2, din.joint_nu[2]);
  EXPECT_EQ(1, Compare_EC2_Parameters(&defaults, &din));

  // Differences within 0.0001 count as equal; the copy leaves the version
  // and the values no operation interprets.
  EC2_Parameters near = defaults;
  near.gamma_c[0] += 0.00005;
  EXPECT_EQ(0, Compare_EC2_Parameters(&defaults, &near));
  near.choice_v7 = 3;
  EXPECT_EQ(1, Compare_EC2_Parameters(&defaults, &near));
  din.version = 7;
  din.value_v1 = 5;
  din.value_word = 6;
  Copy_EC2_Parameters(&din, &defaults);
  EXPECT_EQ(7, din.version);
  EXPECT_DOUBLE_EQ(5, din.value_v1);
  EXPECT_DOUBLE_EQ(6, din.value_word);
  EXPECT_EQ(0, Compare_EC2_Parameters(&defaults, &din));
}

class EC2_Germany : public NAD_Store_Test {};

TEST_F(EC2_Germany, ValuesOfTheShippedSet) {
  EC2_Parameters p;
  Set_EC2_Defaults(&p);
  p.value_word = 3;
  Load_EC2_Germany_Defaults(&p);
  EXPECT_EQ(1, p.variant);
  EXPECT_EQ(20, p.version);
  EXPECT_DOUBLE_EQ(0.0, p.value_word);
  EXPECT_DOUBLE_EQ(0.85, p.alpha_cc);
  EXPECT_DOUBLE_EQ(1.3, p.gamma_c[3]);
  EXPECT_DOUBLE_EQ(1.5, p.delta_c_dev);
  EXPECT_EQ(1, p.k2_method);
  // The same values come from the active set "Deutschland".
  EXPECT_EQ(0, Compare_EC2_Parameters(&p, Get_NAD_EC2_Parameters()));
}
