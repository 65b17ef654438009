// The EN 1995 print-out: its tables by the EC5 flags, the two-column layout
// of the first tables, the national switches and the crack-factor tables.
#include "nad_pages/ec5_print.h"
#include "prints_test_util.h"

namespace {

std::string Printed() { return Capture([](std::FILE* f) { Print_EC5_Parameters(f); }); }

const char* const title = " Ausgewählte Nachweisparameter des nationalen Anhangs";
const char* const material = " Materialsicherheitsbeiwerte";
const char* const modification = " Modifikationsbeiwerte";
const char* const deformation = " Verformungsbeiwerte";
const char* const limits = " Verformungsgrenzwerte";
const char* const crack = " Rissfaktor";
const char* const torsion = " Abminderungsfaktor zum Nachweis der Torsionsspannungen:";
const char* const deflection = " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): ";
const char* const buckling =
    " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):";
// The tests take this head as the sign that the chapter table is printed.
const char* const chapters = " Kapitel      Wert                          Bedeutung";
// These lines can come from two places, the crack table and the block after the chapter table, so
// the tests count them instead of just looking for them. The padding after "sonst" belongs to the
// line.
const char* const standard_crack_lines[2] = {" k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz",
                                             " k╬\\cr╬r = 1.00   sonst                         "};
const char* const german_crack_line = " k╬\\cr╬r = 2.0/fv,k   für Nadelholz";

int Count_Lines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const std::string& l : Lines_Of(text))
    if (l == line) ++n;
  return n;
}

}  // namespace

TEST_F(Print_Test, EC5GermanSetWithoutFilter) {
  const std::string printed = Printed();
  for (const char* line :
       {title, " Deutschland", " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)", material, modification, deformation,
        limits, crack, torsion, deflection, buckling, chapters,
        " ständig und vorübergehend   Vollholz           1.30",
        " Brandschutz                 alle Arten         1.00",
        " ständig    0.60  0.60  0.50", " sehr kurz  1.10  1.10  0.90", " k╬\\def╬r =     0.60  0.80  2.00",
        " w╬\\net,fin╬r      l/300    l/150", " k╬\\shape╬r = 1 + 0.15 h/b, jedoch maximal 2.00",
        " quasiständiger Kombination", " gemäß NAD Deutschland Änderung A1, (NA.A1)",
        " Faktor gemäß NCI Zu 6.3.3(2) = 1.40",
        " 2.3.1.2(2)P  Tabelle NA.1 anwenden         Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer",
        " Tab. 2.3     └╬\\M╬r = 1.30                     Vollholz",
        "              └╬\\M╬r = 1.30                     Gipskarton, etc.",
        " 8.3.2        Tabelle NA.15 anwenden        f╬\\ax╬r, f╬\\head╬r für profilierte Nägel",
        " 9.2.4.2      Erhöhung der char. Tragf.     bei Schwellenpressung um 20%", " (NA.8.1.6)  ",
        german_crack_line})
    EXPECT_TRUE(Has_Line(printed, line)) << line;
  // kcr by the German rule (kcr_choice 2) in the crack table; the chapter
  // table does not repeat it.
  EXPECT_EQ(Count_Lines(printed, german_crack_line), 1);
  // A hit here would mean that the crack table ignored kcr_choice, or that the standard's values
  // were added after the chapter table.
  EXPECT_EQ(Count_Lines(printed, standard_crack_lines[0]), 0);

  // Two columns: the material factors on the left, the next tables 11 cm to
  // the right, back to the left after the deflection limits.
  const std::size_t store = printed.find("#OLI storeYPosition 4\n");
  // The search text starts with the end of a table, so the move to the right column has to follow
  // a closed table. The same holds for the way back to the left.
  const std::size_t restore = printed.find("#END_OF_TEXT\n#OLI restoreYPosition 4\n#OLI setMarginsCM 1 11.0 0.0\n");
  const std::size_t back = printed.find("#END_OF_TEXT\n#OLI setMarginsCM 1 0.0 0.0\n#OLI setYPositionCM 1 -6.2\n");
  ASSERT_NE(store, std::string::npos);
  // A missing layout command cannot slip through this chain: npos is the largest size_t, so if
  // restore or back were npos, the comparison that has it on the left would fail. The table
  // headings were already found above, so their positions are real ones.
  EXPECT_LT(store, printed.find(material));
  EXPECT_LT(printed.find(material), restore);
  EXPECT_LT(restore, printed.find(modification));
  EXPECT_LT(printed.find(limits), back);
  EXPECT_LT(back, printed.find(crack));
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC5StandardSetPrintsTheCrackTableTwice) {
  // variant 0 with the crack-factor table shown: once by kcr_choice, once
  // with the standard's values after the chapter table.
  Use_Set("EC-Standardparameter");
  // Fetched after Use_Set, so that the changes below go to the parameters of the set that is
  // printed.
  EC5_Parameters* p = Get_NAD_EC5_Parameters();
  ASSERT_EQ(p->variant, 0);
  p->kcr_choice = 1;
  std::string printed = Printed();
  // One copy comes from the crack table, as kcr_choice is 1, and one from the block after the
  // chapter table.
  EXPECT_EQ(Count_Lines(printed, standard_crack_lines[0]), 2);
  EXPECT_EQ(Count_Lines(printed, standard_crack_lines[1]), 2);
  EXPECT_FALSE(Has_Line(printed, "              └╬\\M╬r = 1.30                     Stahl in Verbindungen"));
  EXPECT_FALSE(Has_Line(printed, " (NA.20)  "));
  // The same row reads "anwenden" under the German set, so this checks the national switch and not
  // just that the row exists.
  EXPECT_TRUE(Has_Line(printed, " 2.3.1.2(2)P  Tabelle NA.1 nicht anwenden   Zuordnung von Einwirkungen zu Klassen der "
                                "Lasteinwirkungsdauer"));
  EXPECT_TRUE(Has_Line(printed, " charakteristischer Kombination"));
  EXPECT_EQ(Viewer_Warnings(printed), "");

  // With choice 2 the crack table changes to the German line, while the block after the chapter
  // table keeps the standard's values. Each line therefore appears once.
  p->kcr_choice = 2;
  printed = Printed();
  EXPECT_EQ(Count_Lines(printed, german_crack_line), 1);
  EXPECT_EQ(Count_Lines(printed, standard_crack_lines[0]), 1);
}

TEST_F(Print_Test, EC5GermanCrackLinesFollowTheChapterTableWhenTheCrackTableIsHidden) {
  // Flags 1 and 7 only.
  With_Application(7, Rules_For(5, "010000010"));
  // Choice 1 would put the standard's values into the crack table. That table is hidden here, and
  // the German line is still expected: the block after the chapter table does not follow
  // kcr_choice.
  Get_NAD_EC5_Parameters()->kcr_choice = 1;
  const std::string printed = Printed();
  EXPECT_TRUE(Has_Line(printed, title));
  EXPECT_TRUE(Has_Line(printed, material));
  EXPECT_EQ(printed.find("restoreYPosition"), std::string::npos);  // flag 0 is off
  // The shorter word is also contained in "restoreYPosition", so this search would find either
  // command.
  EXPECT_EQ(printed.find("storeYPosition"), std::string::npos);
  // If the chapter line were missing, its position would be npos and the comparison would fail. A
  // missing crack line would pass here, but the count below catches it.
  EXPECT_GT(printed.find(german_crack_line), printed.find(" (NA.7)  "));
  EXPECT_EQ(Count_Lines(printed, german_crack_line), 1);
  EXPECT_EQ(Viewer_Warnings(printed), "");
}

TEST_F(Print_Test, EC5ByApplicationNumber) {
  struct Case {
    int number;
    // The field limits stands for the material table too; in these cases the two are shown or
    // hidden together.
    bool chapters, torsion, limits;
  };
  // 220 keeps the material factors and limits, 242 adds the torsion table, and 73 and 76 keep the
  // chapter table without those. For 7 the listed tables are all expected, whereas the EC3
  // print-out leaves just its heads for that number.
  for (const Case& c : {Case{220, false, false, true}, Case{242, false, true, true}, Case{73, true, false, false},
                        Case{76, true, false, false}, Case{7, true, true, true}}) {
    With_Application(c.number, "32");
    const std::string printed = Printed();
    EXPECT_TRUE(Has_Line(printed, title)) << c.number;
    // Comparing with the expected bool checks absence as strictly as presence.
    EXPECT_EQ(Has_Line(printed, chapters), c.chapters) << c.number;
    EXPECT_EQ(Has_Line(printed, torsion), c.torsion) << c.number;
    EXPECT_EQ(Has_Line(printed, limits), c.limits) << c.number;
    EXPECT_EQ(Has_Line(printed, material), c.limits) << c.number;
    // Without the chapter table the print-out ends with a head-only table,
    // which it closes.
    if (!c.chapters) {
      // The ending has 23 bytes: 10 for "0 0 0 0 0" with its line end and 13 for "#END_OF_TEXT"
      // with its own.
      EXPECT_EQ(printed.substr(printed.size() - 23), "0 0 0 0 0\n#END_OF_TEXT\n") << c.number;
    }
    EXPECT_EQ(Viewer_Warnings(printed), "") << c.number;
  }
}

TEST_F(Print_Test, EC5TorsionTableAlone) {
  With_Application(7, Rules_For(5, "000000001"));
  const std::string printed = Printed();
  // With flag 8 alone not even the title is printed, but the opening commands still are. The full
  // comparison also shows that no layout command of the two columns is left behind.
  EXPECT_EQ(printed,
            "#SETFLAGS\n896\n#OLI setMarginsCM 1 0.0 0.0\n#OLI reserveSpaceCM 6.0\n"
            "#SHOWTABLE\n0 2 0\n"
            " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
            " k╬\\shape╬r = 1 + 0.15 h/b, jedoch maximal 2.00\n"
            "0 0 0 0 0\n"
            "#END_OF_TEXT\n");
  EXPECT_EQ(Viewer_Warnings(printed), "");
}
