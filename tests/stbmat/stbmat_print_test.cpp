// The table print-out, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "material/stbmat_print.h"
#include "nad/nad_ec2.h"
#include "stbmat_fixture.h"

namespace {

using Print = Material_Set_Test;

std::string Printed(const Concrete_Material_Set* set, int extra, int two_layers, int mean_values,
                    int legends) {
  std::FILE* f = std::tmpfile();
  Print_Concrete_Material_Tables(f, set, extra, two_layers, mean_values, legends, 2.0, 60);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool Ends_With(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const char* const kOpening =
    "#OLI setMarginsChar 1 2.0 60.0 0.0 60.0\n"
    "#OLI resetMaxMargin\n"
    "#OLI reserveSpaceCM 3.5\n";
const char* const kClosing =
    "#OLI setMarginsChar 1 2.0 60.0 0.0 60.0\n"
    "#OLI setYPositionCM 4 0.0\n";
const char* const kLatticeNote =
    "#OLI setYPositionCM 1 -0.6\n#SHOWTABLE\n0 0 1\n"
    " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r (weitere Informationen s. "
    "Handbuch)\n0 0 -1 -1\n#END_OF_TEXT\n";
const char* const kGlassFibreNote =
    "#OLI setYPositionCM 1 -0.6\n#SHOWTABLE\n0 0 1\n"
    " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile GmbH "
    "(Zulassung Z-1.6-238 vom 8.7.2019)\n0 0 -1 -1\n#END_OF_TEXT\n";

TEST_F(Print, Din1045_1WithLegends) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Din, 8, 2200, {4, 3});
  Compute_Concrete_Material_Set(&h.set, 0);
  std::string expected = std::string(kOpening) + R"(#OLI storeYPosition 8
#SHOWTABLE
0 0 0
1 1 -1 -1 1
8.5
 Beton     f╬\ck╬r   ║    ¥╬\c2╬r   ¥╬\c2u╬r   n╬\c╬r     E╬\cm╬r   f╬\ctm╬r 
          MN/m╬/2╬r  -     ë     ë     -     MN/m╬/2╬r  MN/m╬/2╬r
 C25/30   25.0 0.850 -2.00 -3.50  2.00  26662.6 2.565
#END_OF_TEXT
#OLI setYPositionCM 1 -0.5
#SHOWTABLE
0 0 4
 Bemessungswert der Zylinderdruckfestigkeit f╬\cd╬r = ║╬\c╬r f╬\ck╬r / └╬\c╬r
 Dehnung beim Erreichen der Festigkeitsgrenze ¥╬\c2╬r,  Bruchdehnung ¥╬\c2u╬r
 Betonspannungen ╠╬\c╬r = f╬\cd╬r (1-(1-¥╬\c╬r/¥╬\c2╬r)╬/n╬r) für 0‗¥╬\c╬r>¥╬\c2╬r  und  ╠╬\c╬r = f╬\cd╬r für ¥╬\c2╬r‗¥╬\c╬r>¥╬\c2u╬r
 Elastizitätsmodul E╬\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\ctm╬r
0 0 -1 -1
#END_OF_TEXT
#OLI restoreYPosition 8
#OLI setMarginsChar 524289 1.5 7.0 0.0 7.0
#SHOWTABLE
0 0 0
1 1 -1 -1 1
12.5
 Bewehrung     f╬\yk╬r    f╬\tk╬r   ¥╬\su╬r     E╬\s╬r
              MN/m╬/2╬r  MN/m╬/2╬r   ë     MN/m╬/2╬r
 B500B        500.0  525.0 25.00 200000.0
 B500A        500.0  525.0 25.00 200000.0
#END_OF_TEXT
#OLI setYPositionCM 1 -0.5
#SHOWTABLE
0 0 3
 Bemessungswert der Streckgrenze f╬\yd╬r = f╬\yk╬r / └╬\s╬r
 Bemessungswert der Zugfestigkeit f╬\td╬r = f╬\tk╬r / └╬\s╬r
 Stahlbruchdehnung ¥╬\su╬r, Elastizitätsmodul E╬\s╬r
0 0 -1 -1
#END_OF_TEXT
)" + kClosing;
  EXPECT_EQ(Printed(&h.set, 3, 1, 0, 1), expected);
  // the symbol font's bytes: alpha 0xBA, epsilon 0xBE, per mille 0x89,
  // greater or equal 0xF2, gamma 0xC0, sigma 0xCC
  for (char byte : {'\xBA', '\xBE', '\x89', '\xF2', '\xC0', '\xCC'})
    EXPECT_TRUE(Contains(expected, std::string(1, byte))) << int(byte & 0xff);

  // without legends the tables close at once
  std::string bare = Printed(&h.set, 3, 1, 0, 0);
  EXPECT_TRUE(Contains(bare, " C25/30   25.0 0.850 -2.00 -3.50  2.00  26662.6 2.565\n"
                             "#END_OF_TEXT\n#OLI restoreYPosition 8\n"));
  EXPECT_TRUE(Contains(bare, " B500A        500.0  525.0 25.00 200000.0\n#END_OF_TEXT\n#OLI "
                             "setMarginsChar 1 2.0"));
}

TEST_F(Print, MeanValuesAndExtraSteel) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Din, 8, 2200, {4, 3});
  Compute_Concrete_Material_Set(&h.set, 0);
  std::string text = Printed(&h.set, 3, 1, 1, 1);
  EXPECT_TRUE(Contains(text,
                       " Beton     f╬\\ck╬r   f╬\\cm╬r  ¥╬\\c1╬r   ¥╬\\c1u╬r   n╬\\c╬r     "
                       "E╬\\cm╬r   f╬\\ctm╬r \n"
                       "          MN/m╬/2╬r MN/m╬/2╬r  ë     ë     -     MN/m╬/2╬r  MN/m╬/2╬r\n"
                       " C25/30   25.0  33.0 -2.00 -3.50  2.00  26662.6 2.565\n"));
  EXPECT_TRUE(Contains(text,
                       "#SHOWTABLE\n0 0 4\n Charakteristische Druckfestigkeit f╬\\ck╬r, "
                       "Mittelwert der Zylinderdruckfestigkeit f╬\\cm╬r\n Dehnung"));

  // one layer, extra B550A: the second steel is not shown
  text = Printed(&h.set, 7, 0, 0, 0);
  EXPECT_TRUE(Contains(text,
                       " B500B        500.0  525.0 25.00 200000.0\n"
                       " B550A        550.0  577.5 25.00 200000.0\n#END_OF_TEXT\n"));
  EXPECT_FALSE(Contains(text, " B500A "));
  // two layers of the same class: one row
  h.steel(1).class_index = 4;
  Compute_Concrete_Material_Set(&h.set, 0);
  text = Printed(&h.set, 4, 1, 0, 0);
  EXPECT_TRUE(Contains(text, "MN/m╬/2╬r\n B500B        500.0  525.0 25.00 200000.0\n#END_OF_TEXT\n"));
}

TEST_F(Print, LightweightConcreteAndFreeSteels) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Eurocode, 8, 1600, {13, 13}, 1.5, 1.15);
  h.set.ec2->alpha_lcc = 0.85;
  h.steel(0).f_y = 500;
  h.steel(0).eps_su = 25;
  h.steel(1).f_y = 420;
  h.steel(1).eps_su = 25;
  Compute_Concrete_Material_Set(&h.set, 0);
  std::string text = Printed(&h.set, 6, 1, 0, 1);
  EXPECT_TRUE(Contains(text,
                       " Beton     f╬\\ck╬r   ║    ¥╬\\c2╬r   ¥╬\\c2u╬r   n╬\\c╬r   ╦╬\\c╬r     "
                       "E╬\\cm╬r   f╬\\ctm╬r \n"
                       "          MN/m╬/2╬r  -     ë     ë     -   kg/m╬/3╬r  MN/m╬/2╬r  "
                       "MN/m╬/2╬r\n"
                       " LC25/28  25.0 0.850 -2.00 -2.93  2.00 1600  16648.4 2.145\n"));
  EXPECT_TRUE(Contains(text, "Zugfestigkeit f╬\\ctm╬r, Rohdichte ╦╬\\c╬r\n0 0 -1 -1\n"));
  EXPECT_TRUE(Contains(text,
                       " frei ╬T(unten)╬r 500.0  500.0 25.00 200000.0\n"
                       " frei ╬T(oben)╬r  420.0  420.0 25.00 200000.0\n"
                       " Gitterträger 420.0  420.0 25.00 200000.0\n"));
  EXPECT_TRUE(Ends_With(text, kLatticeNote));
  EXPECT_FALSE(Contains(text, "ComBAR"));
}

TEST_F(Print, AustrianShearStress) {
  Material_Set_Holder h(1, 1);
  Fill_Set(h, Code::Austrian, 22, 2200, {11});
  Compute_Concrete_Material_Set(&h.set, 0);
  std::string text = Printed(&h.set, -1, 0, 0, 1);
  EXPECT_TRUE(Contains(text,
                       " Beton     f╬\\ck╬r   Í╬\\d╬r   ¥╬\\c2╬r   ¥╬\\c2u╬r   n╬\\c╬r     "
                       "E╬\\cm╬r   f╬\\ctm╬r \n"
                       "          MN/m╬/2╬r MN/m╬/2╬r  ë     ë     -     MN/m╬/2╬r  MN/m╬/2╬r\n"
                       " Ö-B25    18.8 0.240 -2.00 -3.50  2.00  29000.0 2.200\n"));
  EXPECT_TRUE(Contains(text,
                       "#SHOWTABLE\n0 0 5\n"
                       " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = f╬\\ck╬r / └╬\\c╬r\n"
                       "  Rechenwert der Schubspannungen Í╬\\d╬r\n"
                       " Dehnung beim"));
  EXPECT_TRUE(Contains(text, " Ö-BSt 550    550.0  550.0 20.00 200000.0\n"));
}

TEST_F(Print, OldDin1045) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Old, 2, 2200, {1, 2});
  Compute_Concrete_Material_Set(&h.set, 0);
  std::string expected = std::string(kOpening) + R"(#OLI storeYPosition 8
#SHOWTABLE
0 0 0
1 1 -1 -1 1
5.5
 Beton   ╗╬\WN╬r    ╗╬\R╬r    ¥╬\b1╬r     n       E╬\b╬r
        MN/m╬/2╬r  MN/m╬/2╬r   ë      -      MN/m╬/2╬r
  B35   35.0   23.0 -2.00    2.00  34000.0
#END_OF_TEXT
#OLI setYPositionCM 1 -0.5
#SHOWTABLE
0 0 3
  Würfeldruckfestigkeit ╗╬\WN╬r,  Rechenwert der Betondruckfestigkeit ╗╬\R╬r
  Dehnung beim Erreichen der Festigkeitsgrenze ¥╬\b1╬r,  Elastizitätsmodul E╬\b╬r
  Betonspannungen ╠╬\b╬r = ╗╬\R╬r (1-(1-¥╬\b╬r/¥╬\b1╬r)╬/n╬r) für 0‗¥╬\b╬r>¥╬\b1╬r  und  ╠╬\b╬r = ╗╬\R╬r für ¥╬\b1╬r‗¥╬\b╬r>¥╬\b1u╬r
0 0 -1 -1
#END_OF_TEXT
#OLI restoreYPosition 8
#OLI setMarginsChar 524289 1.5 7.0 0.0 7.0
#SHOWTABLE
0 0 0
1 1 -1 -1 1
12.5
 Bewehrung      ╗╬\S╬r      E╬\s╬r
               MN/m╬/2╬r   MN/m╬/2╬r
 BSt 420       420.0 210000.0
 BSt 500       500.0 210000.0
 BSt 220/340   220.0 210000.0
#END_OF_TEXT
#OLI setYPositionCM 1 -0.5
#SHOWTABLE
0 0 2
 Streckgrenze der Bewehrung ╗╬\S╬r
 Elastizitätsmodul E╬\s╬r
0 0 -1 -1
#END_OF_TEXT
)" + kClosing;
  EXPECT_EQ(Printed(&h.set, 0, 1, 0, 1), expected);

  // one steel: neither a second nor an extra row
  Material_Set_Holder one(1, 1);
  Fill_Set(one, Code::Old, 2, 2200, {1});
  Compute_Concrete_Material_Set(&one.set, 0);
  EXPECT_TRUE(Contains(Printed(&one.set, 0, 1, 0, 0),
                       "MN/m╬/2╬r\n BSt 420       420.0 210000.0\n#END_OF_TEXT\n"));
}

TEST_F(Print, MissingConcreteOrSteel) {
  Material_Set_Holder h(1, 2);
  Fill_Set(h, Code::Din, 8, 2200, {5, 3}, 1.5, 1.15);
  Compute_Concrete_Material_Set(&h.set, 0);
  h.concrete().class_index = -1;
  std::string text = Printed(&h.set, -1, 1, 0, 0);
  std::string expected = std::string(kOpening) +
                         "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"
                         " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   ¥╬\\su╬r     E╬\\s╬r\n"
                         "              MN/m╬/2╬r  MN/m╬/2╬r   ë     MN/m╬/2╬r\n"
                         " ComBAR GFK   580.0  580.0  4.83  60000.0\n"
                         " B500A        500.0  525.0 25.00 200000.0\n"
                         "#END_OF_TEXT\n" +
                         kGlassFibreNote;
  EXPECT_EQ(text, expected);

  h.concrete().class_index = 8;
  h.steel(0).class_index = -1;
  text = Printed(&h.set, 6, 1, 0, 0);
  EXPECT_TRUE(Ends_With(text, " C25/30   25.0 0.850 -2.00 -3.50  2.00  26662.6 2.565\n#END_OF_TEXT\n"));
  EXPECT_FALSE(Contains(text, "Bewehrung"));
  EXPECT_FALSE(Contains(text, "Gitterträger"));

  h.concrete().class_index = -1;
  EXPECT_EQ(Printed(&h.set, 6, 1, 0, 0), kOpening);

  Material_Set_Holder empty(0, 0);
  EXPECT_EQ(Printed(&empty.set, 6, 1, 0, 1), kOpening);
  Print_Concrete_Material_Tables(nullptr, &empty.set, 0, 0, 0, 0, 2.0, 60);
}

}  // namespace
