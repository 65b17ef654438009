// The factor tables: key values against EN 1990 Annex A1, the override file
// nachweis.val, the copy from the national annex, row comparison and the
// single combination factors.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "nchw_test_util.h"

namespace {

class Factor_Tables : public Nchw_Test {
 protected:
  std::string folder;
  void SetUp() override {
    Nchw_Test::SetUp();
    char pattern[] = "/tmp/nchw_val_XXXXXX";
    folder = mkdtemp(pattern);
    setenv("KAV_PRIVATE_DATAPATH", folder.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Nchw_Test::TearDown();
  }
  void Write_Val(const std::string& text) {
    std::ofstream(folder + "/nachweis.val", std::ios::binary) << text;
  }
};

}  // namespace

// EN 1990 Table A1.1 (psi by category) and Table A1.2(B) (STR/GEO set B):
// the Eurocode tables start with these values (German annex where the
// recommendation is left open: roofs 0, other actions 0.8 / 0.7 / 0.5).
TEST_F(Factor_Tables, EurocodeStartValuesFollowEn1990AnnexA1) {
  struct Row {
    const char* category;
    int k;
    double psi0, psi1, psi2;
  } rows[] = {
      {"A domestic, residential", 0, 0.7, 0.5, 0.3},
      {"C congregation", 1, 0.7, 0.7, 0.6},
      {"E storage", 2, 1.0, 0.9, 0.8},
      {"F traffic up to 30 kN", 3, 0.7, 0.7, 0.6},
      {"G traffic 30 to 160 kN", 4, 0.7, 0.5, 0.3},
      {"H roofs", 5, 0, 0, 0},
      {"snow up to 1000 m", 6, 0.5, 0.2, 0},
      {"wind", 7, 0.6, 0.2, 0},
      {"temperature", 8, 0.6, 0.5, 0},
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(r.psi0, Eurocode_psi_0[r.k]) << r.category;
    EXPECT_DOUBLE_EQ(r.psi1, Eurocode_psi_1[r.k]) << r.category;
    EXPECT_DOUBLE_EQ(r.psi2, Eurocode_psi_2[r.k]) << r.category;
  }
  EXPECT_DOUBLE_EQ(1.35, Eurocode_gamma_sup1_norm[0]);  // gamma_G,sup
  EXPECT_DOUBLE_EQ(1.00, Eurocode_gamma_inf1_norm[0]);  // gamma_G,inf
  EXPECT_DOUBLE_EQ(1.50, Eurocode_gamma_sup1_norm[1]);  // gamma_Q
  EXPECT_DOUBLE_EQ(0.00, Eurocode_gamma_inf1_norm[1]);
  EXPECT_DOUBLE_EQ(1.00, Eurocode_gamma_sup1_spec[1]);  // accidental: gamma = 1
  // DIN 1055-100 differs in psi1 of wind (0.5) and takes 1.10 / 0.90 or
  // 1.05 / 0.95 for permanent actions in the other gamma(G) variants.
  EXPECT_DOUBLE_EQ(0.5, DIN1045_psi_1[7]);
  EXPECT_DOUBLE_EQ(1.10, DIN1045_gamma_sup1_linear_nor1[0]);
  EXPECT_DOUBLE_EQ(0.90, DIN1045_gamma_inf1_linear_nor1[0]);
  EXPECT_DOUBLE_EQ(0.95, DIN1045_gamma_inf1_linear_nor2[0]);
  EXPECT_DOUBLE_EQ(0.5714, gamma_altenorm_NCHW001_sup[3]);
  EXPECT_DOUBLE_EQ(0.5, Eurocode_psi_2_seismic[6]);
}

TEST_F(Factor_Tables, TheAnnexReplacesTheEurocodeTables) {
  EC0_Parameters* ec0 = Get_NAD_EC0_Parameters();
  ASSERT_NE(nullptr, ec0);
  ec0->building_gamma[0][1][0] = 1.6;   // variable actions, persistent
  ec0->building_gamma[1][5][0] = 1.11;  // accidental action, accidental situation
  ec0->building_gamma[2][6][0] = 1.22;  // earthquake, seismic situation
  ec0->building_gamma[3][0][1] = 0.99;  // permanent, serviceability, lower
  ec0->building_psi[11][0] = 0.81;      // other actions
  DIN1045_psi_0[0] = 0.11;
  Eurocode_psi_0[3] = 0.12;
  Copy_Nad_Psi_Factors();
  EXPECT_DOUBLE_EQ(1.6, Eurocode_gamma_sup1_norm[1]);
  EXPECT_DOUBLE_EQ(0, Eurocode_gamma_sup1_norm[5]);
  EXPECT_DOUBLE_EQ(1.11, Eurocode_gamma_sup1_spec[5]);
  EXPECT_DOUBLE_EQ(1.11, Eurocode_gamma_inf1_spec[5]);
  EXPECT_DOUBLE_EQ(1.22, Eurocode_gamma_inf1_seismic[5]);
  EXPECT_DOUBLE_EQ(0.99, Eurocode_gamma_inf1_service[0]);
  EXPECT_DOUBLE_EQ(0.81, Eurocode_psi_0[10]);
  EXPECT_DOUBLE_EQ(0.7, Eurocode_psi_0[3]) << "the annex wins over earlier values";
  EXPECT_DOUBLE_EQ(0.11, DIN1045_psi_0[0]) << "DIN tables are not touched";
  // Snow: the first row below NN + 1000 m, the second above, in all four.
  EXPECT_DOUBLE_EQ(0.5, Eurocode_psi_0[6]);
  EXPECT_DOUBLE_EQ(0.0, Eurocode_psi_2[6]);
  nchw_settings.snow_above_1000 = 1;
  Copy_Nad_Psi_Factors();
  EXPECT_DOUBLE_EQ(ec0->building_psi[7][0], Eurocode_psi_0[6]);
  EXPECT_DOUBLE_EQ(ec0->building_psi[7][1], Eurocode_psi_1[6]);
  EXPECT_DOUBLE_EQ(ec0->building_psi[7][2], Eurocode_psi_2[6]);
  EXPECT_DOUBLE_EQ(ec0->building_psi[7][3], Eurocode_psi_2_seismic[6]);
  EXPECT_DOUBLE_EQ(0.7, Eurocode_psi_0[6]);
  EXPECT_DOUBLE_EQ(0.2, Eurocode_psi_2[6]);
}

TEST_F(Factor_Tables, OverrideFileTakesWholeLinesOnly) {
  const std::string psi11 = " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n";
  Write_Val("DIN1045_psi_2: 0.1 0.2\n"
            "DIN1045_psi_0snow:" + psi11 +
            "Eurocode_gamma_sup1_norm: 1.4 1.6 1.3 1.0 1.0 0.0 9 9\n"
            "DIN1045_psi_1: nan" + psi11 +
            "  DIN18800_psi_N:" + psi11 +
            "irgendetwas\n" + std::string(298, 'x') + "DIN18800_psi_H:" + psi11);
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, Read_Nchw_Val_File("P1"));
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ("Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_2:\n"
            "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_1:\n",
            out);
  EXPECT_DOUBLE_EQ(0.3, DIN1045_psi_2[0]) << "too few values leave the table";
  EXPECT_DOUBLE_EQ(0.5, DIN1045_psi_1[0]) << "a damaged value leaves the table";
  EXPECT_DOUBLE_EQ(0.7, DIN1045_psi_0snow[6]);
  EXPECT_DOUBLE_EQ(0.5, DIN1045_psi_0[6]) << "the colon belongs to the keyword";
  EXPECT_DOUBLE_EQ(1.1, DIN1045_psi_0snow[10]);
  EXPECT_DOUBLE_EQ(1.6, Eurocode_gamma_sup1_norm[1]) << "six values are taken";
  EXPECT_DOUBLE_EQ(1.0, DIN18800_psi_N[0]) << "the keyword must open the line";
  EXPECT_DOUBLE_EQ(0.1, DIN18800_psi_H[0]) << "the rest of a long line is a line of its own";

  Copy_Nad_Psi_Factors();
  EXPECT_DOUBLE_EQ(1.5, Eurocode_gamma_sup1_norm[1]) << "the annex copy overrides the file";

  std::filesystem::remove(folder + "/nachweis.val");
  Reset_Nchw_Factor_Tables();
  EXPECT_EQ(0, Read_Nchw_Val_File("P1"));
  EXPECT_DOUBLE_EQ(1.5, Eurocode_gamma_sup1_norm[1]);
  Set_Nchw_Val_File_Name("eigene.val");
  std::ofstream(folder + "/eigene.val") << "Eurocode_psi_X: 2 2 2 2 2 2 2 2 2 2 2\n";
  EXPECT_EQ(1, Read_Nchw_Val_File("P1"));
  EXPECT_DOUBLE_EQ(2, Eurocode_psi_X[4]);
}

TEST_F(Factor_Tables, ParsersAnswerWhetherTheKeywordMatched) {
  double table[11] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(0, Parse_Gamma_Line("X: 1 2 3 4 5 6", "Y:", table));
  EXPECT_EQ(1, Parse_Gamma_Line("Y: 1 2 3 4 5 6", "Y:", table));
  EXPECT_DOUBLE_EQ(6, table[5]);
  EXPECT_DOUBLE_EQ(5, table[6]);
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, Parse_Psi_Line("Z: 1 2", "Z:", table, 11));
  EXPECT_EQ("Formatfehler in NACHWEIS.VAL bei Steuerwort Z:\n", testing::internal::GetCapturedStdout());
  EXPECT_DOUBLE_EQ(1, table[0]);
}

TEST_F(Factor_Tables, RowComparisonIsExact) {
  EXPECT_EQ(0, Compare_Factor_Rows(nullptr, 0, nullptr, 0));
  Factor_Row a[2] = {{1, 0, 1, 0.7, 1.35, 1}, {2, 0, 1, 0.6, 1.5, 0}};
  Factor_Row b[2] = {a[0], a[1]};
  EXPECT_EQ(0, Compare_Factor_Rows(a, 2, b, 2));
  b[1].defined = 1;
  EXPECT_EQ(0, Compare_Factor_Rows(a, 2, b, 2)) << "defined is not compared";
  b[1].psi_sub = std::nextafter(0.6, 1.0);
  EXPECT_EQ(1, Compare_Factor_Rows(a, 2, b, 2));
  EXPECT_EQ(1, Compare_Factor_Rows(a, 2, a, 1));
}

TEST_F(Factor_Tables, SingleCombinationFactorsOfAnAction) {
  Einw_Work_Entry wind = {};
  wind.type = EINW_VARIABLE;
  wind.psi_category = PSI_CATEGORY_WIND;
  Einw_Work_Entry restraint = wind;
  restraint.type = EINW_RESTRAINT;
  restraint.psi_category = 8;
  Einw_Work_Entry other_restraint = restraint;
  other_restraint.psi_category = 5;
  Einw_Work_Entry snow = wind;
  snow.psi_category = PSI_CATEGORY_SNOW;
  Einw_Work_Entry beyond = wind;
  beyond.psi_category = 11;
  Einw_Work_Entry permanent = {};
  permanent.type = EINW_PERMANENT;
  EXPECT_DOUBLE_EQ(1, Get_Einw_Psi2_Din(nullptr));
  EXPECT_DOUBLE_EQ(0, Get_Einw_Psi2_Din(&wind));
  EXPECT_DOUBLE_EQ(0.2, Get_Einw_Psi1_Ec(&wind));
  EXPECT_DOUBLE_EQ(0, Get_Einw_Psi2_Ec(&restraint));
  EXPECT_DOUBLE_EQ(1, Get_Einw_Psi2_Ec(&other_restraint));
  EXPECT_DOUBLE_EQ(1, Get_Einw_Psi2_Din(&permanent));
  EXPECT_DOUBLE_EQ(1, Get_Einw_Psi2_Din(&beyond));
  EXPECT_DOUBLE_EQ(0, Get_Einw_Psi2_Din(&snow));
  nchw_settings.snow_above_1000 = 1;
  EXPECT_DOUBLE_EQ(0.2, Get_Einw_Psi2_Din(&snow));
}
