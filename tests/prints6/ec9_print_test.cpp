// The EN 1999-1-1 print-out: its rows, the three rule groups and the
// missing title table.
#include "nad_pages/ec9_print.h"
#include "prints_test_util.h"

namespace {

// The lambda drops the return value of Print_EC9_Parameters; the null stream test checks it
// directly.
std::string Printed() { return Capture([](std::FILE* f) { Print_EC9_Parameters(f); }); }

const char* const partial_heading = " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile ";
const char* const constant_heading = " 6.2.1(5)     Beanspruchbark. d. Querschn.";
const char* const connection_heading = " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse";
// The factor rows of the store's defaults (padded meanings of 40 places).
const char* const m2_row = "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               ";
// The row of the constant does not depend on the rules, so EC9RuleGroups expects it in each case.
const char* const c_row = "              C       = 1.20                Konstante, ANMERKUNG 2                  ";
const char* const ms_ser_row =
    "              └╬\\Ms,ser╬r = 1.10                Gleitwiderstand im GZ d. Gebrauchst.    ";

}  // namespace

TEST_F(Print_Test, EC9WithoutFilterPrintsEveryRowWithoutTitleTable) {
  const std::string printed = Printed();
  // The search is tied to position 0, so it fixes the start of the print-out. Unlike EC3 and EC5,
  // there is no setMarginsCM command between the flags and reserveSpaceCM.
  EXPECT_EQ(printed.rfind("#SETFLAGS\n896\n#OLI reserveSpaceCM 6.0\n#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n", 0), 0u);
  EXPECT_EQ(printed.find("Ausgewählte"), std::string::npos);
  for (const char* line : {partial_heading, constant_heading, connection_heading, m2_row, c_row, ms_ser_row})
    EXPECT_TRUE(Has_Line(printed, line)) << line;
  EXPECT_TRUE(Has_Line(printed, "              └╬\\M0╬r     = 1.10                Querschnittsversagen                    "));
  EXPECT_TRUE(Has_Line(printed, "              └╬\\Mp,ser╬r = 1.00                Bolzen im GZ d. Gebrauchst.             "));
  // An empty line without marker blank closes the table.
  EXPECT_EQ(printed.substr(printed.size() - 15), "\n\n#END_OF_TEXT\n");
  // Escapes take no width: 14 blanks, the symbol, 6 characters of index, 7 for " = 1.10" and 16
  // blanks make 44, so the meaning starts at 45.
  EXPECT_EQ(Drawn_Position(ms_ser_row, "Gleit"), 45);
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC9RuleGroups) {
  struct Case {
    const char* rule;
    bool partial, m2, connections;
  };
  // The first character governs the partial factors, the second the M2 row, the third the
  // connections. A 0 in the first place overrides the other two, as "011" shows.
  const Case cases[] = {
      {"011", false, false, false},  // rule 0 hides section 8 as well
      {"101", true, false, true},
      {"110", true, true, false},
      {"111", true, true, true},
  };
  for (const Case& c : cases) {
    With_Application(7, Rules_For(9, c.rule));
    const std::string printed = Printed();
    EXPECT_EQ(Has_Line(printed, partial_heading), c.partial) << c.rule;
    EXPECT_EQ(Has_Line(printed, m2_row), c.m2) << c.rule;
    EXPECT_EQ(Has_Line(printed, connection_heading), c.connections) << c.rule;
    // The heading and a row of its section have to come and go together.
    EXPECT_EQ(Has_Line(printed, ms_ser_row), c.connections) << c.rule;
    EXPECT_TRUE(Has_Line(printed, constant_heading) && Has_Line(printed, c_row)) << c.rule;
    EXPECT_EQ(Viewer_Warnings(printed), "") << c.rule;
  }
  // Without rule strings EC9 shows everything, whatever the number.
  With_Application(7, "512");
  const std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, m2_row) && Has_Line(printed, ms_ser_row));
}

TEST_F(Print_Test, EC9NullStreamWritesNothingButActivatesTheSet) {
  // This has to be the first print call of the test: the store is fresh, so the active name
  // checked next can only stem from the call without a stream.
  EXPECT_EQ(Print_EC9_Parameters(nullptr), 0);
  EXPECT_STREQ(active_nad_name, "Deutschland");
  EXPECT_GE(Capture([](std::FILE* f) { EXPECT_GE(Print_EC9_Parameters(f), 0); }).size(), 1u);
}
