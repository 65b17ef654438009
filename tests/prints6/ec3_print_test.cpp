// The EN 1993 print-outs: the six tables, their rows by the EC3 flags and
// the table by application number.
#include "nad_pages/ec3_print.h"
#include "nad_pages/nad_print_common.h"
#include "prints_test_util.h"

namespace {

// Nothing is cached between calls, so a test can change the store or a parameter and call this
// again to see the effect in the captured bytes.
std::string Printed() { return Capture([](std::FILE* f) { Print_EC3_Parameters(f); }); }

// The tests pick tables by index: 0 is EN 1993-1-1, 2 the joint table, 4 the fatigue table.
// Reordering the array would break those checks. The texts carry the name of the German set, so
// they do not match the print-out of another set.
const char* const standards[6] = {
    " EN 1993-1-1 (EC 3, Hochbau), NA Deutschland",  " EN 1993-1-2 (EC 3, Brandfall), NA Deutschland",
    " EN 1993-1-8 (EC 3, Anschlüsse), NA Deutschland", " EN 1993-1-5 (EC 3, Plattenbeulen), NA Deutschland",
    " EN 1993-1-9 (EC 3, Ermüdung), NA Deutschland",  " EN 1993-6 (EC 3, Kranbahnen), NA Deutschland"};
const char* const imperfection_heading =
    " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen";
const char* const heading_without_situation =
    " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl";
const char* const persistent_heading =
    " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl";
const char* const accidental_heading =
    "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl";
// The lines go with the M2 row but are switched apart from it: the rule string in
// EC3RuleStringsAndBucklingChoices gives an M2 row without them.
const char* const bolt_lines[2] = {"                                            bzw. Beanspruchbarkeit von Schrauben,",
                                   "                                            Schweißnähten, Blechen auf Lochleibung"};
const char* const ltb_heading = " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken";
const char* const kc_table_line =
    " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r";

int Count_Rows(const std::string& text, const char* index) {
  int n = 0;
  // The closing escape is part of the prefix, so an index has to match in full: "M3" does not
  // count the row of "M3,ser". The 14 leading blanks leave out rows that begin with a chapter
  // number, such as 7.5(1).
  const std::string start = std::string("              └╬\\") + index + "╬r";
  for (const std::string& line : Lines_Of(text))
    if (line.rfind(start, 0) == 0) ++n;
  return n;
}

}  // namespace

TEST_F(Print_Test, EC3WithoutFilterPrintsAllSixTables) {
  const std::string printed = Printed();
  for (const char* standard : standards) EXPECT_TRUE(Has_Line(printed, standard)) << standard;
  for (const char* line :
       {imperfection_heading, heading_without_situation, accidental_heading, bolt_lines[0], bolt_lines[1], ltb_heading,
        " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse",
        " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für",
        " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung",
        "              niedrig        hoch           ",
        " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)",
        " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen",
        " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens",
        "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz",
        "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung",
        "              └╬\\M,fi╬r   = 1.00                mechanisches Versagen                   ",
        "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)            "})
    EXPECT_TRUE(Has_Line(printed, line)) << line;
  // Persistent and accidental M0, M1, M2.
  EXPECT_EQ(Count_Rows(printed, "M0") + Count_Rows(printed, "M1") + Count_Rows(printed, "M2"), 6);
  // The result is empty only if the listing parses and passes without a warning. Otherwise the
  // report itself is compared here and so appears in the failure message.
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC3StandardSetDefaults) {
  Use_Set("EC-Standardparameter");
  const std::string printed = Printed();
  // The line names the active set, hence a literal of its own instead of standards[0].
  EXPECT_TRUE(Has_Line(printed, " EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter"));
  // Imperfections of the store's defaults: 1/350 and 1/300 for curve a0 down
  // to 1/150 and 1/100 for curve d.
  EXPECT_TRUE(Has_Line(printed,
                       "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/300    Knicklinie a0                           "));
  // The left value is the elastic one, the right the plastic one, in the order of
  // imperfection_heading. The blanks after the meaning count as well, since Has_Line compares
  // whole lines.
  EXPECT_TRUE(Has_Line(printed,
                       "              e╬\\0╬r/L = 1/150  e╬\\0╬r/L = 1/100    Knicklinie d                            "));
  EXPECT_TRUE(Has_Line(printed, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall"));
  EXPECT_TRUE(Has_Line(printed, " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)"));
  EXPECT_TRUE(Has_Line(printed, "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)"));
  EXPECT_TRUE(Has_Line(printed, kc_table_line));
}

// The mask "8" brings no rule strings, so the application number decides what is printed.
// With_Application starts from a fresh store for each number, so the stages do not build on one
// another.
TEST_F(Print_Test, EC3ByApplicationNumber) {
  // Application 150: heading without the situation, M0 M1 M2 with the bolt
  // lines, no accidental or buckling rows; the joint table and no other.
  With_Application(150, "8");
  std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, heading_without_situation));
  EXPECT_TRUE(Has_Line(printed, bolt_lines[0]) && Has_Line(printed, bolt_lines[1]));
  // One row is the persistent situation; an accidental block with M2 would make it two.
  EXPECT_EQ(Count_Rows(printed, "M2"), 1);
  EXPECT_FALSE(Has_Line(printed, accidental_heading));
  EXPECT_FALSE(Has_Line(printed, ltb_heading));
  EXPECT_FALSE(Has_Line(printed, imperfection_heading));
  EXPECT_TRUE(Has_Line(printed, standards[2]));
  for (int t : {1, 3, 4, 5}) EXPECT_FALSE(Has_Line(printed, standards[t])) << t;
  EXPECT_EQ(Viewer_Warnings(printed), "");

  // 34 and 242: persistent heading, M0 and M1 only, the accidental M0 and M1.
  for (int number : {34, 242}) {
    With_Application(number, "8");
    printed = Printed();
    EXPECT_TRUE(Has_Line(printed, persistent_heading)) << number;
    EXPECT_TRUE(Has_Line(printed, accidental_heading)) << number;
    // Two rows are one from the persistent and one from the accidental block. M2 has to be missing
    // from both.
    EXPECT_EQ(Count_Rows(printed, "M0"), 2) << number;
    EXPECT_EQ(Count_Rows(printed, "M1"), 2) << number;
    EXPECT_EQ(Count_Rows(printed, "M2"), 0) << number;
    // The loop starts at 1 because EN 1993-1-1, at index 0, is the table whose headings were just
    // found.
    for (int t = 1; t < 6; ++t) EXPECT_FALSE(Has_Line(printed, standards[t])) << number << " " << t;
  }

  // A number the table does not name: title, EN 1993-1-1 and its head only.
  With_Application(7, "8");
  printed = Printed();
  // The title table comes from the shared writer, so a change there moves both sides together. The
  // remaining text is fixed byte by byte, including the head without rows and its closing line.
  const std::string expected = Capture([](std::FILE* f) {
    std::fputs("#SETFLAGS\n896\n#OLI setMarginsCM 1 0.0 0.0\n#OLI reserveSpaceCM 6.0\n", f);
    Write_NAD_Title_Table(f, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    std::fputs("#OLI setYPositionCM 1 -0.5\n", f);
    std::fputs("#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n", f);
    std::fputs("#OLI setYPositionCM 1 -0.5\n", f);
    std::fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n", f);
    std::fputs("#END_OF_TEXT\n", f);
  });
  // Equality of the whole text also catches surplus output, which a search for single lines would
  // miss.
  EXPECT_EQ(printed, expected);

  // The store's display options may switch the filter off: then all of it.
  nad_no_filter = 1;
  // Application 7 is still current: the state that just gave a bare head now prints the six
  // tables.
  printed = Printed();
  for (const char* standard : standards) EXPECT_TRUE(Has_Line(printed, standard)) << standard;
  EXPECT_TRUE(Has_Line(printed, imperfection_heading));
}

TEST_F(Print_Test, EC3RuleStringsAndBucklingChoices) {
  // Rules: flags 0, 1, 5 and 7 only.
  With_Application(7, Rules_For(3, "11000101000"));
  // This has to come after With_Application, whose reset of the store would discard earlier
  // changes. The reference is used again after the first print-out, so printing must leave the
  // parameters in place.
  EC3_1_Parameters& p = Get_NAD_EC3_Parameters()->ec3_1;
  p.factor_f_given = 1;
  p.factor_f = 0.9;
  std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, persistent_heading));
  EXPECT_EQ(Count_Rows(printed, "M2"), 1);
  EXPECT_FALSE(Has_Line(printed, bolt_lines[0]));
  EXPECT_TRUE(Has_Line(printed, standards[4]));
  EXPECT_FALSE(Has_Line(printed, standards[2]));
  EXPECT_TRUE(Has_Line(
      printed, " 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors ╝╬\\LT╬r"));
  // Searching for the fragment instead of a whole line rules out both wordings of k_c, the one
  // with table 6.6 and the one with a number. A given factor f takes their place.
  EXPECT_EQ(printed.find("Beiwert k╬\\c╬r"), std::string::npos);

  // A given factor f wins over k_c, so its flag is cleared first; factor_f keeps 0.9 without
  // effect. With kc_from_table at 0 the value itself is printed, 0.94 as 0.940.
  p.factor_f_given = 0;
  p.kc_from_table = 0;
  p.k_c = 0.94;
  printed = Printed();
  EXPECT_TRUE(Has_Line(
      printed, " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktor ╝╬\\LT╬r"));
  EXPECT_FALSE(Has_Line(printed, kc_table_line));
}

// The table routines are called on their own as well, so a null check in Print_EC3_Parameters
// alone would not be enough.
TEST_F(Print_Test, EC3RoutinesLeaveANullStreamAlone) {
  Print_EC3_Parameters(nullptr);
  Print_EC3_1_Parameters(nullptr);
  Print_EC3_Joint_Parameters(nullptr);
  Print_EC3_Plate_Buckling_Parameters(nullptr);
  Print_EC3_Fatigue_Parameters(nullptr);
  Print_EC3_Crane_Runway_Parameters(nullptr);
  // The set becomes active even without output. The check follows six calls, so it does not tell
  // which of them activated it.
  EXPECT_STREQ(active_nad_name, "Deutschland");
}
