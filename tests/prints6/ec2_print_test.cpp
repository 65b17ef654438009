// The EN 1992 print-outs: the three tables, the 33 flags by rule strings and
// by application number, and the lines with a choice.
#include "nad_pages/ec2_print.h"
#include "nad_pages/nad_print_common.h"
#include "prints_test_util.h"

namespace {

std::string Printed() { return Capture([](std::FILE* f) { Print_EC2_Parameters(f); }); }

const char* const building_standard = " EN 1992-1-1 (EC 2, Hochbau), NA Deutschland";
const char* const fire_standard = " EN 1992-1-2 (EC 2, Brandfall)";
const char* const bridge_standard = " EN 1992-2 (EC 2, Betonbrücken)";

// The chapters of a table's rows in order (the first word of lines whose
// chapter column is filled), from the table whose standard line is given.
std::vector<std::string> Chapters_After(const std::string& text, const char* standard) {
  std::vector<std::string> chapters;
  bool inside = false, body = false;
  for (const std::string& line : Lines_Of(text)) {
    if (line == standard) inside = true;
    if (!inside) continue;
    if (line.rfind(" Kapitel", 0) == 0) {
      body = true;
      continue;
    }
    if (body && line == "#END_OF_TEXT") break;
    if (body && line.size() > 1 && line[0] == ' ' && line[1] != ' ') chapters.push_back(line.substr(1, line.find(' ', 1) - 1));
  }
  return chapters;
}

using Chapters = std::vector<std::string>;

}  // namespace

TEST_F(Print_Test, EC2WithoutFilterPrintsTheThreeTables) {
  const std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, building_standard));
  EXPECT_TRUE(Has_Line(printed, fire_standard));
  EXPECT_TRUE(Has_Line(printed, bridge_standard));
  for (const char* line :
       {" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl",
        "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation",
        "              └╬\\c╬r = 1.30   └╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation",
        " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit",
        " 3.1.6(1)P    Ó╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit",
        " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der",
        "                ---      0.00      0.00     Expositionsklasse C╬\\min,dur╬r [cm]",
        "                XS3      4.00      0.00     ",
        " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert der Schlankheit für Einzeldruckglieder",
        " 6.2.5(1)     c = 0.50, ã = 0.90, Ã = 0.70  Fugen: Rauhigkeitsbeiwerte für verzahnte Fugen",
        "              c = 0.05, ã = 0.50, Ã = 0.00         sehr glatte Fugen",
        " 7.4.2(2)     K╬\\Einfeld    ╬r = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):",
        "              K╬\\Kragträger ╬r = 0.40 ",
        " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung für Balken und Platten [cm²]",
        " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung",
        " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-",
        "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)",
        " 5.10.9(1)P                                 Streuung der Vorspannkraft",
        " 7.2(3)       k╬\\5╬r = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung"})
    EXPECT_TRUE(Has_Line(printed, line)) << line;
  // All twelve exposure classes of the cover table.
  const EC2_Parameters* p = Get_NAD_EC2_Parameters();
  for (int i = 0; i < 12; ++i) {
    char row[64];
    std::snprintf(row, sizeof row, "%s   %5s      %-5.2f     %-5.2f    ", i == 1 ? " 4.4.1.2(6)" : "           ",
                  p->exposure_class[i], p->c_min_dur[i], p->delta_c_dur_gamma[i]);
    EXPECT_NE(printed.find(std::string("\n") + row), std::string::npos) << i;
  }
  EXPECT_EQ(Drawn_Position(" 3.1.6(1)P    Ó╬\\cc╬r = 0.85                    Abminderungsbeiwert", "Abminderung"), 45);
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC2BridgeApplicationMovesThePartialFactorsToTheBridgeTable) {
  With_Application(114, "4");
  const std::string printed = Printed();
  EXPECT_EQ(Chapters_After(printed, building_standard),
            (Chapters{"6.2.2(6)", "6.3.2(4)", "6.8.4(1)", "7.3.4(3)", "9.2.1.1(1)", "9.2.2(5)"}));
  EXPECT_FALSE(Has_Line(printed, fire_standard));
  EXPECT_EQ(Chapters_After(printed, bridge_standard),
            (Chapters{"2.4.2.4(1)", "5.10.9(1)P", "3.1.6(101)P", "3.1.6(102)P", "6.2.2(101)", "6.2.3(2)", "6.2.3(103)",
                      "6.8.7(101)", "7.2(102)", "7.2(3)", "7.2(3)", "7.2(3)", "7.2(3)"}));
  EXPECT_TRUE(Has_Line(printed, "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         Bemessungssituation für Erdbeben"));
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC2ApplicationTableAndRuleStrings) {
  // A number the table does not name: the persistent and serviceability
  // lines of 2.4.2.4 and 3.1.6(1)P, no fire or bridge table.
  With_Application(7, "4");
  std::string printed = Printed();
  EXPECT_EQ(Chapters_After(printed, building_standard), (Chapters{"2.4.2.4(1)", "2.4.2.4(2)", "3.1.6(1)P"}));
  EXPECT_FALSE(Has_Line(printed, "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         Bemessungssituation für Ermüdung"));
  EXPECT_FALSE(Has_Line(printed, fire_standard));
  EXPECT_FALSE(Has_Line(printed, bridge_standard));

  // Application 32 names the fire table (flags 27 and 29, not 28).
  With_Application(32, "4");
  printed = Printed();
  EXPECT_EQ(Chapters_After(printed, fire_standard),
            (Chapters{"2.3(2)", "3.2.3(5)", "3.3.3(1)", "6.1(5)", "6.4.2.2(2)"}));

  // Rule strings that leave flags 30 and 31 at 0: flag 30 is set, or 31 for
  // the bridge applications 114 and 115.
  const std::string rules = Rules_For(2, "100000000000000000000000000000000");
  With_Application(7, rules);
  printed = Printed();
  EXPECT_EQ(Chapters_After(printed, building_standard), (Chapters{"2.4.2.4(1)", "2.4.2.4(2)"}));
  EXPECT_FALSE(Has_Line(printed, bridge_standard));
  With_Application(115, rules);
  printed = Printed();
  EXPECT_EQ(Chapters_After(printed, building_standard), Chapters{});
  EXPECT_EQ(Chapters_After(printed, bridge_standard), (Chapters{"2.4.2.4(1)", "5.10.9(1)P"}));
  EXPECT_EQ(Viewer_Warnings(printed), "");

  // The store's display options switch the filter off: every flag.
  With_Application(7, "4");
  Get_NAD_EC2_Parameters();
  nad_no_filter = 1;
  Set_EC2_Visible_Rows();
  for (int k = 0; k < EC2_FLAG_COUNT; ++k) EXPECT_EQ(ec2_visible_rows[k], 1) << k;
}

TEST_F(Print_Test, EC2LinesWithAChoice) {
  Use_Set("EC-Standardparameter");
  EC2_Parameters* p = Get_NAD_EC2_Parameters();
  p->variant = 0;
  p->lambda_lim_method = p->as_min_beam_method = p->rho_w_min_method = p->as_vmin_wall_method = 2;
  p->as_min_column_method = 2;
  p->as_min_column_ac = 0.002;
  p->steel_class_x = 1;
  p->lambda_c_choice = 0;
  p->lambda_lim = 20;
  p->k_p = 1.1;
  std::string printed = Printed();
  // The formula literals with their coefficients.
  EXPECT_NE(printed.find(" 5.8.3.1(1)   ┼╬\\lim╬r = 20.00 / n╬/1/2╬r           Grenzwert der Schlankheit"),
            std::string::npos);
  EXPECT_NE(printed.find(" 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
                         "                     ‗ 0.0013 b╬\\t╬r d          Mindestbewehrung für Balken und Platten [cm²]\n"),
            std::string::npos);
  EXPECT_NE(printed.find(" 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n"
                         "                     ‗ 0.002 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"),
            std::string::npos);
  EXPECT_TRUE(Has_Line(printed, " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse zur Beschreibung der "
                                "Spannungs-Dehnungs-"));
  EXPECT_NE(printed.find(" 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + 0.500 (┼╬\\co╬r-┼╬\\cu╬r)    thermische Leitfähigkeit"),
            std::string::npos);
  EXPECT_TRUE(Has_Line(printed, " 12.6.3(2)    k╬\\p╬r = 1.10                     unbew.Beton: Beiwert zur Ermittlung "
                                "der Bemessungsspannung"));

  // Method 1: the value itself, in the value literal's format.
  p->lambda_lim_method = p->as_min_beam_method = p->as_min_column_method = 1;
  p->lambda_lim = 25;
  p->as_min_beam = 2.5;
  p->as_min_column_ac = 0.0001;
  printed = Printed();
  EXPECT_TRUE(Has_Line(printed, " 5.8.3.1(1)   ┼╬\\lim╬r = 25.00                  Grenzwert der Schlankheit für "
                                "Einzeldruckglieder"));
  EXPECT_TRUE(Has_Line(printed, " 9.2.1.1(1)   A╬\\s,min╬r = 2.50  cm²            Mindestbewehrung für Balken und "
                                "Platten [cm²]"));
  // The value literal's 8 blanks, then the meaning's own 8.
  EXPECT_TRUE(Has_Line(printed, std::string(" 9.5.2(2)     A╬\\s,min╬r = ") + "0.10 " + "        " +
                                    "        Mindestbewehrung für Stützen [cm²]"));
  EXPECT_EQ(Viewer_Warnings(printed), "");

  // Method 2 under the German annex: its own rule.
  p->variant = 1;
  p->lambda_lim_method = 2;
  printed = Printed();
  EXPECT_TRUE(Has_Line(printed, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert der Schlankheit für "
                                "Einzeldruckglieder"));
  EXPECT_TRUE(Has_Line(printed, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung "
                                "der Bemessungsspannung"));
}

TEST_F(Print_Test, EC2TableRoutinesWithoutFlagsOrStream) {
  Print_EC2_Parameters(nullptr);
  Set_All_NAD_Flags(ec2_visible_rows, EC2_FLAG_COUNT, 0);
  EXPECT_EQ(Capture([](std::FILE* f) { Print_EC2_Fire_Parameters(f); }), "");
  EXPECT_EQ(Capture([](std::FILE* f) { Print_EC2_Bridge_Parameters(f); }), "");
  Set_All_NAD_Flags(ec2_visible_rows, EC2_FLAG_COUNT, 1);
  Print_EC2_Building_Parameters(nullptr);
  Print_EC2_Fire_Parameters(nullptr);
  Print_EC2_Bridge_Parameters(nullptr);
}
