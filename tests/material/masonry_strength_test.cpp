#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "masonry_fixture.h"
#include "material/masonry_strength.h"
#include "material/unit_catalogue.h"

namespace {
double Strength(int sfk, int mortar, int kind, int form, int row = -1, int bonded = 0,
                std::string* notes = nullptr, int* fallback = nullptr) {
  return Compute_Masonry_Compressive_Strength(sfk, mortar, kind, form, row, 0, bonded, notes,
                                              fallback);
}

// Classes "2" .. "60" by index.
enum { C2, C4, C6, C8, C10, C12, C16, C20, C28, C36, C48, C60 };

const char* const kNotDeterminable =
    " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
const char* const kDinLine =
    " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n";
const char* const kHeading =
    " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n";
}  // namespace

using DinStrength = Masonry_Rules;
using AnnexStrength = Masonry_Rules;

// DIN 1053-100, Tab. 4 (normal mortar) for a clay "Vollstein", row by row.
TEST_F(DinStrength, NormalMortarGivesTableFour) {
  const double tab4[12][5] = {
      {0.9, 1.5, 1.5, 0, 0},       {1.2, 2.2, 2.5, 2.8, 0},     {1.5, 2.8, 3.1, 3.7, 0},
      {1.8, 3.1, 3.7, 4.4, 0},     {2.2, 3.4, 4.4, 5.0, 0},     {2.5, 3.7, 5.0, 5.6, 6.0},
      {2.8, 4.4, 5.5, 6.6, 7.7},   {3.1, 5.0, 6.0, 7.5, 9.4},   {0, 5.6, 7.2, 9.4, 11.0},
      {0, 0, 0, 11.0, 12.5},       {0, 0, 0, 12.5, 14.0},       {0, 0, 0, 14.0, 15.5}};
  for (int s = 0; s < 12; ++s)
    for (int m = 0; m < 5; ++m)
      for (int kind : {UNIT_CLAY, UNIT_CONCRETE})
        EXPECT_DOUBLE_EQ(Strength(s, m, kind, FORM_SOLID), tab4[s][m]) << s << "/" << m;
}

// DIN 1053-100, Tab. 5 with its exceptions for thin-bed and lightweight mortar.
TEST_F(DinStrength, ThinBedAndLightweightMortarExceptions) {
  struct {
    int sfk, mortar, kind, form;
    double f_k;
  } cases[] = {
      {C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, 3.7},
      {C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_SOLID, 10.0},     // keeps the DM value
      {C20, MORTAR_DM, UNIT_AERATED_CONCRETE, FORM_SOLID, 10.0},
      {C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, 7.5},  // mortar III value
      {C28, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, 7.5},              // III only up to "20"
      {C28, MORTAR_DM, UNIT_CONCRETE, FORM_SOLID, 7.5},
      {C28, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_SOLID, 11.6},
      {C2, MORTAR_DM, UNIT_CLAY, FORM_SOLID, 0.0},                    // III has no value
      {C36, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, 0.0},              // DM not permitted
      {C2, MORTAR_LM21, UNIT_CLAY, FORM_PERFORATED, 1.2},
      {C2, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, 1.2},
      {C2, MORTAR_LM36, UNIT_CALCIUM_SILICATE, FORM_SOLID, 1.5},
      {C4, MORTAR_LM21, UNIT_CALCIUM_SILICATE, FORM_SOLID, 1.5},
      {C4, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, 2.2},
      {C4, MORTAR_LM21, UNIT_CONCRETE, FORM_SOLID, 2.2},
      {C12, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, 3.4},
      {C36, MORTAR_LM21, UNIT_CLAY, FORM_PERFORATED, 0.0},
      {-1, MORTAR_II, UNIT_CLAY, FORM_SOLID, 0.0},
      {C8, 8, UNIT_CLAY, FORM_SOLID, 0.0},
  };
  for (const auto& c : cases) {
    std::string notes = "old";
    int fallback = -1;
    EXPECT_DOUBLE_EQ(Strength(c.sfk, c.mortar, c.kind, c.form, -1, 0, &notes, &fallback), c.f_k)
        << c.sfk << "/" << c.mortar << "/" << c.kind;
    EXPECT_EQ(notes, "");
    EXPECT_EQ(fallback, 0);
  }
}

// K x f_b^alpha x f_m^beta with the parameters and bounds of the German annex.
TEST_F(AnnexStrength, FormulaOverUnitsMortarsAndClasses) {
  Use_Annex(1);
  struct {
    int sfk, mortar, kind, form, row, bonded;
    double f_k;
  } cases[] = {
      // clay, normal mortar
      {C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 0, 3.943304},  // P
      {C12, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 0, 3.902373},
      {C28, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZB, 0, 5.261509},  // f_b cut to 25
      {C28, MORTAR_IIIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZB, 0, 10.272443},
      {C4, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 0, 2.140900},  // f_b 5: lowest of P
      {C8, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 0, 3.524466},  // P38
      {C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZW, 0, 3.144660},  // PE
      {C20, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZT, 0, 3.110587},
      {C6, MORTAR_III, UNIT_CLAY, FORM_PERFORATED, ROW_HLZW, 0, 2.928196},
      {C60, MORTAR_II, UNIT_CLAY, FORM_SOLID, -1, 0, 10.216902},  // S, cut to 45
      {C8, MORTAR_IIA, UNIT_CLAY, FORM_SOLID, -1, 1, 3.793558},   // bonded: 0.8 K
      // clay, thin-bed mortar
      {C6, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 0, 3.073294},  // T, f_b 7.5
      {C12, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 0, 4.659743},
      {C28, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZB, 1, 6.282058},  // bonded: no effect
      {C12, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZA, 0, 5.592944},  // as III, row HLzA
      {C4, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZA, 0, 2.864012},
      {C8, MORTAR_DM, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, 4.411915},
      // calcium silicate
      {C20, MORTAR_III, UNIT_CALCIUM_SILICATE, FORM_SOLID, -1, 0, 9.068146},
      {C12, MORTAR_IIA, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, -1, 0, 4.998890},
      {C28, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_SOLID, 7, 0, 15.966576},       // K7
      {C28, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, 6, 0, 7.559494},   // K6
      {C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_SOLID, -1, 0, 10.506111},      // as K5
      {C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, -1, 0, 7.559494},  // as K6
      // aerated concrete in thin-bed mortar
      {C2, MORTAR_DM, UNIT_AERATED_CONCRETE, FORM_SOLID, -1, 0, 1.805830},
      {C6, MORTAR_DM, UNIT_AERATED_CONCRETE, FORM_SOLID, -1, 0, 4.078857},
      {C8, MORTAR_DM, UNIT_AERATED_CONCRETE, FORM_SOLID, -1, 0, 5.061072},
      // lightweight mortar
      {C4, MORTAR_LM21, UNIT_CLAY, FORM_PERFORATED, -1, 0, 1.549027},
      {C16, MORTAR_LM21, UNIT_CALCIUM_SILICATE, FORM_SOLID, -1, 0, 2.807443},
      {C2, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, -1, 0, 1.294415},
      {C4, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, -1, 0, 2.093280},
      {C12, MORTAR_LM36, UNIT_CLAY, FORM_PERFORATED, -1, 0, 3.021268},
      {C12, MORTAR_LM21, UNIT_LIGHTWEIGHT_CONCRETE, FORM_SOLID, -1, 0, 3.610997},
      {C20, MORTAR_LM36, UNIT_CONCRETE, FORM_SOLID, -1, 0, 4.718971},
      // lightweight concrete and concrete, normal mortar
      {C4, MORTAR_II, UNIT_LIGHTWEIGHT_CONCRETE, FORM_HOLLOW_BLOCK, 0, 0, 2.235511},  // H
      {C12, MORTAR_II, UNIT_CONCRETE, FORM_HOLLOW_BLOCK, 0, 0, 2.886120},
      {C28, MORTAR_III, UNIT_LIGHTWEIGHT_CONCRETE, FORM_PERFORATED, 0, 0, 7.939956},
      {C8, MORTAR_IIA, UNIT_LIGHTWEIGHT_CONCRETE, FORM_SOLID, 2, 0, 4.538799},  // V
      {C6, MORTAR_III, UNIT_LIGHTWEIGHT_CONCRETE, FORM_SOLID, 3, 0, 3.660245},  // Q
      {C10, MORTAR_II, UNIT_LIGHTWEIGHT_CONCRETE, FORM_SOLID, 4, 0, 2.978545},
      {C16, MORTAR_IIIA, UNIT_CONCRETE, FORM_SOLID, 3, 0, 8.904161},  // S
      {C8, MORTAR_III, UNIT_CONCRETE, FORM_SOLID, -1, 0, 4.966779},   // as V
      {C12, MORTAR_II, UNIT_CONCRETE, FORM_HOLLOW_BLOCK, 1, 0, 2.886120},  // as Hbn
  };
  for (const auto& c : cases) {
    int fallback = -1;
    EXPECT_NEAR(Strength(c.sfk, c.mortar, c.kind, c.form, c.row, c.bonded, nullptr, &fallback),
                c.f_k, 5e-7)
        << "class " << c.sfk << " mortar " << c.mortar << " kind " << c.kind << " row " << c.row;
    EXPECT_EQ(fallback, 0);
  }
  // Parallel to the bed joints K is halved.
  EXPECT_NEAR(Compute_Masonry_Compressive_Strength(C8, MORTAR_III, UNIT_CLAY, FORM_SOLID, -1, 1, 0,
                                                   nullptr, nullptr),
              2.652733, 5e-7);
}

// The rules name the units by abbreviation: each unit gets the rule that the
// legacy row numbers meant, read through the map of the catalogue change.
TEST_F(AnnexStrength, RuleUnitsAreTheMappedLegacyRows) {
  const struct {
    int legacy_row;
    const char* abbreviation;
  } mapped[] = {{2, "HLzA"}, {3, "HLzB"}, {4, "HLzW"}, {5, "HLzT"}, {14, "PHLzE"},
                {38, "HLzE"}, {39, "PHLzB"}, {13, "PHLzA"}, {17, "Plan-T"}, {25, "S11"}};
  for (const auto& m : mapped)
    EXPECT_STREQ(Get_Masonry_Unit(UNIT_CLAY, Map_Legacy_Clay_Row(m.legacy_row))->abbreviation,
                 m.abbreviation);
  // The planar-element flag and the start class of an approved unit follow
  // the same map: legacy rows 12 to 24, 26 to 36 and 39, and 17 to 22.
  for (int row = 0; row < Get_Masonry_Unit_Count(UNIT_CLAY); ++row) {
    bool flagged = false, from_class_6 = false;
    for (int legacy = 0; legacy <= 39; ++legacy) {
      if (Map_Legacy_Clay_Row(legacy) != row) continue;
      flagged = (legacy >= 12 && legacy <= 24) || (legacy >= 26 && legacy <= 36) || legacy == 39;
      from_class_6 = legacy >= 17 && legacy <= 22;
    }
    EXPECT_EQ(Is_Flagged_Clay_Unit(UNIT_CLAY, row), flagged ? 1 : 0) << row;
    if (Is_Approved_Masonry_Unit(UNIT_CLAY, row)) {
      EXPECT_EQ(Get_Approved_Unit_Default_Class(row), from_class_6 ? 2 : 3) << row;
    }
  }
  EXPECT_EQ(Map_Legacy_Clay_Row(26), -1);
  EXPECT_EQ(Map_Legacy_Clay_Row(-1), -1);
  // Looking units up leaves a caller's current catalogue row alone.
  const Masonry_Unit_Row* held = Get_Masonry_Unit(UNIT_CALCIUM_SILICATE, 7);
  Use_Annex(1);
  Strength(C8, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE);
  Get_Approved_Unit_Strength(27, 3);
  EXPECT_STREQ(held->abbreviation, "KS XL");
  // Rows the catalogue does not hold have no rule of their own.
  Use_Annex(1);
  EXPECT_NEAR(Strength(C8, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, 38),
              Strength(C8, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA), 1e-12);
}

TEST_F(AnnexStrength, SimilarCombinationNotes) {
  Use_Annex(1);
  std::string notes;
  int fallback = -1;
  EXPECT_NEAR(Strength(C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, -1, 0, &notes, &fallback),
              3.943304, 5e-7);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " Es werden ähnliche Festigkeiten verwendet.\n" + kHeading +
                       " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 3.94 MN/m², K = 0.79, "
                       "║ = 0.585, f╬\\bk╬r = 10.00 MN/m², ╗ = 0.162, f╬\\m╬r = 5.00 MN/m²\n");
  EXPECT_EQ(fallback, 0);
  // The same unit by its row needs no explanation.
  Strength(C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 0, &notes);
  EXPECT_EQ(notes.rfind(kHeading, 0), 0u);

  Strength(C8, MORTAR_DM, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, &notes);
  EXPECT_EQ(notes, std::string(kNotDeterminable) + " ** Mauerziegel als Hohlblockstein ** \n" +
                       " ** Mauerziegel mit Dünnbettmörtel ** \n" +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n" +
                       " Es werden ähnliche Festigkeiten verwendet.\n" + kHeading +
                       " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 4.41 MN/m², K = 0.79, "
                       "║ = 0.585, f╬\\bk╬r = 10.00 MN/m², ╗ = 0.162, f╬\\m╬r = 10.00 MN/m²\n");

  Strength(C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_SOLID, -1, 0, &notes);
  EXPECT_EQ(notes, std::string(kNotDeterminable) + " Es werden ähnliche Festigkeiten verwendet.\n" +
                       kHeading +
                       " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r = 10.51 MN/m², K = 0.80, ║ = 0.800, "
                       "f╬\\bk╬r = 25.00 MN/m²\n");
}

TEST_F(AnnexStrength, ClassLinesWhenTheBoundsChangeTheUnitStrength) {
  Use_Annex(1);
  std::string notes;
  Strength(C60, MORTAR_II, UNIT_CLAY, FORM_SOLID, -1, 0, &notes);
  EXPECT_EQ(notes, std::string(kHeading) +
                       " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 10.22 MN/m², K = 0.95, "
                       "║ = 0.585, f╬\\bk╬r = 45.00 MN/m², ╗ = 0.162, f╬\\m╬r = 2.50 MN/m²\n"
                       " Hinweis: f╬\\bk╬r(SFK 60) = 75.00 MN/m² > max f╬\\bk╬r(SFK 36) = 45.00 MN/m²\n");

  Set_Masonry_Plain_Notes(1);
  Strength(C8, MORTAR_II, UNIT_CLAY, FORM_SOLID, -1, 0, &notes);
  EXPECT_EQ(notes, std::string(kHeading) +
                       " fk = K*fbk^║*fm^╗ = 4.24 MN/m², K = 0.95, ║ = 0.585, fbk = 10.00 MN/m², "
                       "╗ = 0.162, fm = 2.50 MN/m²\n");

  // f_b' 30 matches no class: no class line.
  Set_Masonry_Plain_Notes(0);
  Strength(C28, MORTAR_III, UNIT_LIGHTWEIGHT_CONCRETE, FORM_PERFORATED, 0, 0, &notes);
  EXPECT_EQ(notes.find("SFK"), std::string::npos);
  EXPECT_NE(notes.find(" = 7.94 MN/m²"), std::string::npos);
}

// The DIN value that stands in for the annex rule: the table with its
// exceptions, where the table has a value.
double Din_Value(int sfk, int mortar, int kind, int form) {
  double x = Get_DIN_Masonry_Table_Strength(sfk, mortar);
  return x > 0.001 ? Adjust_Masonry_Table_Strength(sfk, mortar, kind, x, form) : 0.0;
}

// The annex formula holds only within its rule's range of f_b. A unit below
// the lower bound is not raised to it (which made it up to 125 % stronger
// than DIN gives, or gave a strength where DIN has none): it takes the DIN
// value with the fallback flag, or none at all (material error).
TEST_F(AnnexStrength, BelowTheRuleRangeTheDinTableHolds) {
  Use_Annex(1);
  const std::vector<int> normal = {MORTAR_II, MORTAR_IIA, MORTAR_III, MORTAR_IIIA};
  const struct {
    const char* rule;
    std::vector<int> mortars;
    int kind, form, row;
    double lower;  // lower bound on f_b
  } rules[] = {
      {"P, HLzA", normal, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 5},
      {"P, HLzB", normal, UNIT_CLAY, FORM_HOLLOW_BLOCK, ROW_HLZB, 5},
      {"PE, HLzW", normal, UNIT_CLAY, FORM_PERFORATED, ROW_HLZW, 5},
      {"PE, HLzT", normal, UNIT_CLAY, FORM_PERFORATED, ROW_HLZT, 5},
      {"P38, HLzE", normal, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 10},
      {"S with BP", normal, UNIT_CLAY, FORM_SOLID, ROW_HLZA, 5},
      {"S with BE", normal, UNIT_CLAY, FORM_SOLID, ROW_HLZW, 5},
      {"S with B38", normal, UNIT_CLAY, FORM_SOLID, ROW_HLZE, 10},
      {"P, KS", normal, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, -1, 5},
      {"T, PHLzE", {MORTAR_DM}, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 7.5},
      {"T, PHLzB", {MORTAR_DM}, UNIT_CLAY, FORM_SOLID, ROW_PHLZB, 7.5},
      {"as III, P", {MORTAR_DM}, UNIT_CLAY, FORM_PERFORATED, -1, 5},
      {"as III, P38", {MORTAR_DM}, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 10},
      {"as HLzA", normal, UNIT_CLAY, FORM_PERFORATED, -1, 5},
  };
  int below = 0;
  for (const auto& r : rules) {
    for (int mortar : r.mortars) {
      for (int sfk = C2; sfk <= C60; ++sfk) {
        SCOPED_TRACE(::testing::Message() << r.rule << ", mortar " << mortar << ", class " << sfk);
        std::string notes;
        int fallback = -1;
        const double f_k = Strength(sfk, mortar, r.kind, r.form, r.row, 0, &notes, &fallback);
        if (Get_Annex_Unit_Strength(sfk) >= r.lower - 0.001) {
          EXPECT_GT(f_k, 0.1);  // the annex formula
          EXPECT_EQ(fallback, 0);
          continue;
        }
        ++below;
        const double din = Din_Value(sfk, mortar, r.kind, r.form);
        EXPECT_DOUBLE_EQ(f_k, din);
        EXPECT_EQ(fallback, din > 0.001 ? 1 : 0);
        EXPECT_NE(notes.find(" Achtung: f╬\\bk╬r(SFK "), std::string::npos) << notes;
        EXPECT_EQ(notes.ends_with(kDinLine), din > 0.001) << notes;
        EXPECT_EQ(notes.find(kHeading), std::string::npos) << notes;
        EXPECT_EQ(Strength(sfk, mortar, r.kind, r.form, r.row), f_k);  // the same without notes
      }
    }
  }
  EXPECT_EQ(below, 64);

  // The cells that were lifted to the bound.
  const struct {
    int sfk, mortar, kind, form, row;
    double lifted, f_k;
  } cells[] = {
      {C2, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 2.140900, 1.5},
      {C2, MORTAR_III, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 4.411915, 0.0},  // DIN: none
      {C4, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 3.943304, 2.5},
      {C6, MORTAR_III, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 4.411915, 3.7},
      {C2, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 3.073294, 0.0},
      {C4, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 3.073294, 2.8},
      {C2, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZA, 2.864012, 0.0},
      {C2, MORTAR_II, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, -1, 2.140900, 1.5},
  };
  for (const auto& c : cells) {
    int fallback = -1;
    EXPECT_DOUBLE_EQ(Strength(c.sfk, c.mortar, c.kind, c.form, c.row, 0, nullptr, &fallback), c.f_k)
        << "class " << c.sfk << " mortar " << c.mortar << " row " << c.row << ", was " << c.lifted;
    EXPECT_EQ(fallback, c.f_k > 0 ? 1 : 0);
  }
}

TEST_F(AnnexStrength, BelowTheRuleRangeNotes) {
  Use_Annex(1);
  std::string notes;
  Strength(C2, MORTAR_II, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA, 0, &notes);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " Achtung: f╬\\bk╬r(SFK 2) = 2.50 MN/m² < min f╬\\bk╬r(SFK 4) = 5.00 MN/m² !!\n" +
                       kDinLine);
  // No DIN value either: the notes explain the material error.
  Set_Masonry_Plain_Notes(1);
  Strength(C2, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_PHLZE, 0, &notes);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " Achtung: fbk(SFK 2) = 2.50 MN/m² < min fbk(SFK 6) = 7.50 MN/m² !!\n");
  // The similar rule has its range too.
  Set_Masonry_Plain_Notes(0);
  Strength(C4, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, ROW_HLZE, 0, &notes);
  EXPECT_EQ(notes, std::string(kNotDeterminable) + " ** Mauerziegel mit Dünnbettmörtel ** \n" +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n" +
                       " Es werden ähnliche Festigkeiten verwendet.\n" +
                       " Achtung: f╬\\bk╬r(SFK 4) = 5.00 MN/m² < min f╬\\bk╬r(SFK 8) = 10.00 MN/m² !!\n" +
                       kDinLine);
}

TEST_F(AnnexStrength, NoRuleFallsBackToTheDinTable) {
  Use_Annex(1);
  std::string notes;
  int fallback = -1;
  EXPECT_DOUBLE_EQ(Strength(C8, MORTAR_II, UNIT_AERATED_CONCRETE, FORM_SOLID, -1, 0, &notes, &fallback), 3.1);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n" +
                       kDinLine);
  EXPECT_EQ(fallback, 1);

  EXPECT_EQ(Strength(C8, MORTAR_IIIA, UNIT_AERATED_CONCRETE, FORM_SOLID, -1, 0, &notes, &fallback), 0.0);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n");
  EXPECT_EQ(fallback, 0);

  EXPECT_DOUBLE_EQ(Strength(C8, MORTAR_I, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, &notes, &fallback), 1.8);
  EXPECT_EQ(notes, std::string(kNotDeterminable) + " ** Mörtelgruppe I ** \n" +
                       " ** Mauerziegel als Hohlblockstein ** \n" +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n" +
                       kDinLine);

  // Mortar I alone gives the first line only.
  EXPECT_DOUBLE_EQ(Strength(C8, MORTAR_I, UNIT_CLAY, FORM_SOLID, -1, 0, &notes, &fallback), 1.8);
  EXPECT_EQ(notes, std::string(kNotDeterminable) + " ** Mörtelgruppe I ** \n nicht vorgesehen ist.\n" +
                       kDinLine);

  // Thin-bed mortar in class "36" has no DIN value: the mortar III
  // substitution applies only to a value the table gives.
  EXPECT_EQ(Strength(C36, MORTAR_DM, UNIT_LIGHTWEIGHT_CONCRETE, FORM_PERFORATED, -1, 0, &notes, &fallback), 0.0);
  EXPECT_EQ(notes, std::string(kNotDeterminable) +
                       " ** Leichtbeton- und Betonstein als Hochlochstein ** \n" +
                       " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n" +
                       " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n");
  EXPECT_EQ(fallback, 0);
  EXPECT_DOUBLE_EQ(Strength(C20, MORTAR_DM, UNIT_CONCRETE, FORM_HOLLOW_BLOCK, 0, 0, &notes, &fallback), 7.5);
  EXPECT_EQ(fallback, 1);
}

// Where the DIN table stands in for the annex rule, a bonded wall in normal
// mortar takes the annex rule's 0.8 as well; thin-bed mortar and an
// unbonded wall keep the table value.
TEST_F(AnnexStrength, BondedMasonryInTheDinFallback) {
  const struct {
    int variant, sfk, mortar, kind, form, bonded;
    double f_k;
  } cases[] = {
      {1, C12, MORTAR_I, UNIT_CALCIUM_SILICATE, FORM_SOLID, 0, 2.5},  // no rule for mortar I
      {1, C12, MORTAR_I, UNIT_CALCIUM_SILICATE, FORM_SOLID, 1, 2.0},  // 0.8 x 2.5
      {1, C8, MORTAR_II, UNIT_AERATED_CONCRETE, FORM_SOLID, 1, 0.8 * 3.1},
      {1, C20, MORTAR_DM, UNIT_CONCRETE, FORM_HOLLOW_BLOCK, 1, 7.5},  // thin-bed: as it is
      {0, C12, MORTAR_IIA, UNIT_CLAY, FORM_SOLID, 0, 5.0},  // the other annex
      {0, C12, MORTAR_IIA, UNIT_CLAY, FORM_SOLID, 1, 4.0},
  };
  for (const auto& c : cases) {
    Use_Annex(c.variant);
    int fallback = -1;
    EXPECT_NEAR(Strength(c.sfk, c.mortar, c.kind, c.form, -1, c.bonded, nullptr, &fallback), c.f_k, 1e-12)
        << "annex " << c.variant << " class " << c.sfk << " mortar " << c.mortar << " bonded " << c.bonded;
    EXPECT_EQ(fallback, 1);
  }
  // Never more than the unbonded wall, on every path.
  for (int variant : {0, 1})
    for (int sfk = C2; sfk <= C60; ++sfk)
      for (int mortar = MORTAR_I; mortar <= MORTAR_IIIA; ++mortar)
        for (int kind = UNIT_CLAY; kind <= UNIT_AERATED_CONCRETE; ++kind) {
          Use_Annex(variant);
          EXPECT_LE(Strength(sfk, mortar, kind, FORM_SOLID, -1, 1), Strength(sfk, mortar, kind, FORM_SOLID, -1, 0))
              << variant << " " << sfk << " " << mortar << " " << kind;
        }
}

TEST_F(AnnexStrength, OtherAnnexAlwaysUsesTheDinTable) {
  Use_Annex(0);
  std::string notes;
  int fallback = -1;
  const std::string lead = std::string(kNotDeterminable) +
                           " kein entsprechender nationaler Anhang vorgegeben ist.\n";
  EXPECT_DOUBLE_EQ(Strength(C20, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED, -1, 0, &notes, &fallback), 7.5);
  EXPECT_EQ(notes, lead + kDinLine);
  EXPECT_EQ(fallback, 1);
  EXPECT_EQ(Strength(C36, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED, -1, 0, &notes, &fallback), 0.0);
  EXPECT_EQ(notes, lead);
  EXPECT_EQ(fallback, 0);
  // The forced mode applies the German rules to this annex.
  masonry_annex_forced = 1;
  EXPECT_NEAR(Strength(C8, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA), 3.943304, 5e-7);
}

TEST_F(AnnexStrength, NotesWithoutBufferAndInABoundedBuffer) {
  Use_Annex(1);
  int with = -1, without = -1;
  std::string notes;
  double a = Strength(C8, MORTAR_I, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, &notes, &with);
  double b = Strength(C8, MORTAR_I, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, nullptr, &without);
  EXPECT_EQ(a, b);
  EXPECT_EQ(with, without);

  char buffer[557];
  std::memset(buffer, 'x', sizeof buffer);
  Compute_Masonry_Compressive_Strength(C8, MORTAR_I, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, 0,
                                       buffer, sizeof buffer, nullptr);
  EXPECT_EQ(std::string(buffer), notes);
  char small[20];
  Compute_Masonry_Compressive_Strength(C8, MORTAR_I, UNIT_CLAY, FORM_HOLLOW_BLOCK, -1, 0, 0, small,
                                       sizeof small, nullptr);
  EXPECT_EQ(std::string(small), notes.substr(0, 19));
}
