#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "masonry_fixture.h"
#include "material/material_print.h"

namespace {
std::string Printed(const Masonry_Material* m) {
  std::FILE* f = std::tmpfile();
  Print_Masonry_Material_Table(f, m);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

Masonry_Material Completed(int sfk, int mortar, int kind, int form, int row = -1) {
  Masonry_Material m;
  Clear_Masonry_Material(&m);
  m.sfk_index = sfk;
  m.mortar_group_index = mortar;
  m.masonry_unit_kind = kind;
  m.masonry_unit_form = form;
  m.catalogue_unit = row;
  m.creep_coefficient = -1;
  Complete_Masonry_Material(&m);
  return m;
}

const std::string kTableHead = "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n";
const std::string kAnnexHeading =
    "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   f╬\\vk0╬r  f╬\\bt╬r  ";
const std::string kUnits = "               MN/m²             MN/m²     MN/m²  MN/m² MN/m² MN/m² ";
const std::string kLegendStart =
    "  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n"
    "  charakteristische Druckfestigkeit von Mauerwerk mit Mörtel f╬\\k╬r,  Abminderungsbeiwert ┴\n"
    "  Materialsicherheit └╬\\M╬r = k╬\\0╬r╬/.╬r└╬\\M0╬r,  Bemessungsdruckfestigkeit f╬\\d╬r = "
    "┴╬/.╬rf╬\\k╬r/└╬\\M╬r,  Elastizitätsmodul E╬\\M╬r\n";
const std::string kAnnexLegend =
    "  normierte Mauersteindruckfestigkeit f╬\\bk╬r,  charakteristische Haftscherfestigkeit "
    "f╬\\vk0╬r,  rechnerische Steinzugfestigkeit f╬\\bt╬r\n";
}  // namespace

using MaterialTable = Masonry_Rules;

TEST_F(MaterialTable, DinMaterial) {
  Masonry_Material m = Completed(7, MORTAR_DM, UNIT_CALCIUM_SILICATE, FORM_PERFORATED);
  ASSERT_NEAR(m.f_d, 3.4, 1e-12);
  EXPECT_EQ(Printed(&m),
            kTableHead +
                "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   "
                "f╬\\vk0╬r  f╬\\bz╬r  \n" +
                kUnits + "\n" +
                "   20       DM  7.50  0.85 1.875  3.40    7125.0  20.00  0.22  0.66\n"
                "#END_OF_TEXT\n"
                "#OLI setYPositionCM 1 -0.5\n"
                "#SHOWTABLE\n0 0 4\n" +
                kLegendStart +
                "  charakteristische Steindruckfestigkeit f╬\\bk╬r,  abgeminderte "
                "Haftscherfestigkeit f╬\\vk0╬r,  Steinzugfestigkeit f╬\\bz╬r\n"
                "0 0 -1 -1\n"
                "#END_OF_TEXT\n");
}

TEST_F(MaterialTable, GermanAnnexMaterialWithNotes) {
  Use_Annex(1);
  Masonry_Material m = Completed(3, MORTAR_IIA, UNIT_CLAY, FORM_PERFORATED, ROW_HLZA);
  EXPECT_EQ(Printed(&m),
            kTableHead + kAnnexHeading + "\n" + kUnits + "\n" +
                "    8      IIa  3.94  0.85 1.500  2.23    4337.6  10.00  0.18  0.26\n"
                "#END_OF_TEXT\n"
                "#OLI setYPositionCM 1 -0.5\n"
                "#SHOWTABLE\n0 0 4\n" +
                kLegendStart + kAnnexLegend + "0 0 -1 -1\n" +
                " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
                " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 3.94 MN/m², K = 0.79, "
                "║ = 0.585, f╬\\bk╬r = 10.00 MN/m², ╗ = 0.162, f╬\\m╬r = 5.00 MN/m²\n"
                "#END_OF_TEXT\n");
}

TEST_F(MaterialTable, AnnexMaterialWithFlexuralStrengths) {
  Use_Annex(0, 1.7);
  Masonry_Material m;
  Clear_Masonry_Material(&m);
  m.free_parameters = 1;
  m.f_k = 5;
  m.e_m = 5000;
  m.f_bk = 12;
  m.f_vk0 = 0.3;
  m.f_xk1 = 0.1;
  m.f_xk2 = 0.2;
  ASSERT_EQ(Complete_Masonry_Material(&m), 0);
  EXPECT_EQ(Printed(&m),  // free parameters: no notes
            kTableHead + kAnnexHeading + " f╬\\xk1╬r  f╬\\xk2╬r \n" + kUnits + "MN/m² MN/m² \n" +
                "  ---      ---  5.00  1.00 1.700  2.94    5000.0  12.00  0.30  ---   0.10  0.20\n"
                "#END_OF_TEXT\n"
                "#OLI setYPositionCM 1 -0.5\n"
                "#SHOWTABLE\n0 0 5\n" +
                kLegendStart + kAnnexLegend +
                "  charakteristische Biegezugfestigkeiten f╬\\xk1╬r parallel zur Lagerfuge, "
                "f╬\\xk2╬r senkrecht zur Lagerfuge\n"
                "0 0 -1 -1\n"
                "#END_OF_TEXT\n");
}

TEST_F(MaterialTable, MissingValuesAndNotesOfAnUndeterminedStrength) {
  Use_Annex(0);
  Masonry_Material m = Completed(9, MORTAR_DM, UNIT_CLAY, FORM_PERFORATED);
  ASSERT_EQ(m.f_k, 0.0);
  m.e_m = 0.05;
  const std::string text = Printed(&m);
  EXPECT_NE(text.find("   36       DM  ---   1.00 1.500  ---       ---    ---   ---   ---   0.15  0.15\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("0 0 -1 -1\n"
                      " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                      " kein entsprechender nationaler Anhang vorgegeben ist.\n#END_OF_TEXT\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Printed(nullptr), "");
  Print_Masonry_Material_Table(nullptr, &m);
}
