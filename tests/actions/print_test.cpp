// The printout of the load structure: exact lines, connectors, deep
// nesting, and the renderer's check of the result.
#include <string>

#include "actions/einw_print.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "tests/actions/actions_fixture.h"

namespace {

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const char* const head =
    "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n \n"
    " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle "
    "zueinander in einer Baumstruktur dargestellt. Auf der\n"
    " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
    "zugeordnet angegeben. Ein Lastfallordner entspricht\n"
    " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann seinerseits "
    "wiederum additiv oder alternativ überlagert werden.\n"
    "0 0 0\n-2\n"
    "0 2200 0 85\n7 4\n 2 0 46 «verwendete Symbole:»\n27 500 89 %FONT%\\EINWIRKUNG.OCM\n"
    " 2 590 46 «Einwirkung»\n27 860 87 %FONT%\\LCSEFOLDER.OCM\n 2 950 46 «Lastfallordner»\n"
    "27 1285 87 %FONT%\\LOADCASE.OCM\n 2 1360 46 «Lastfall»\n27 1550 89 %FONT%\\IMPRFOLDER.OCM\n"
    " 2 1640 46 «Imperfektionsfälle»\n 1 0 15 2200 15\n0\n";

}  // namespace

class PrintoutOf : public Actions {
 protected:
  static std::string print() { return written(Print_Einw_Structure); }
  static int check(const std::string& listing) {
    OLI_Document document;
    EXPECT_EQ(Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(),
                                &document),
              0);
    std::string report;
    int warnings = Check_OLI_Document(&document, 0, &report);
    EXPECT_EQ(warnings, 0) << report;
    return warnings;
  }
};

TEST_F(PrintoutOf, AnActionAloneWritesOnlyItsStripe) {
  action(1, "ständige Lasten");
  const std::string expected = std::string(head) +
                               "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n"
                               " 2 90 16 «1: ständige Lasten         »\n"
                               " 2 92 16 «1: ständige Lasten         »\n"
                               " 2 900 16 «ständige Lasten»\n 2 902 16 «ständige Lasten»\n0\n";
  EXPECT_EQ(print(), expected);  // no group names: no table
}

TEST_F(PrintoutOf, OneNamedGroupWritesATableOfOneRow) {
  Set_Alt_Group_Name(1, "Wind");
  const std::string out = print();
  EXPECT_EQ(out.substr(0, out.find("#STRIPEGRAFIC")),
            "#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
            " Gruppe  Bezeichnung\n    B    Wind\n#END_OF_TEXT\n\n");
}

TEST_F(PrintoutOf, TheLastChildEndsTheActionsLine) {
  Einw* e = action(1, "G");
  Load_Case_Folder* first = folder("erster", e);
  Load_Case_Folder* last = folder("letzter", e);
  load_case(1, "im ersten", e, first);
  std::string out = print();
  // The last folder of the action: its connector at x 25 ends in the middle.
  const std::string last_stripe = out.substr(out.find("«letzter"));
  EXPECT_NE(last_stripe.find(" 1 25 30 25 58\n 1 25 30 45 30\n"), std::string::npos);
  const std::string first_stripe = out.substr(out.find("«erster"), out.find("«letzter") - out.find("«erster"));
  EXPECT_NE(first_stripe.find(" 1 25  0 25 58\n"), std::string::npos);
  // The load case in the first folder: the action's line continues past it.
  EXPECT_NE(out.find(" 2 180 16 «1: im ersten"), std::string::npos);
  EXPECT_NE(out.find("27 90 53 %FONT%\\LOADCASE.OCM"), std::string::npos);
  (void)last;

  // A load case after the folders takes the last role.
  Load_Case* after = load_case(2, "danach", e, nullptr, 2, 3);
  out = print();
  EXPECT_NE(out.find("2 900 16 «alternativ in Gruppe C»\n 1 25 30 25 58\n 1 25 30 45 30\n0\n"),
            std::string::npos);
  EXPECT_EQ(count_of(out, " 1 25 30 25 58\n"), 1);
  after->superposition = 999;
  EXPECT_NE(print().find("«additiv (abschnittsweise aufzuteilen)»"), std::string::npos);
  after->superposition = 5;
  EXPECT_NE(print().find("2 900 16 «?????»"), std::string::npos);
  check(print());
}

TEST_F(PrintoutOf, FoldersShowTheirParentsSuperposition) {
  Einw* e = action(1, "Verkehr", 2, 4);
  Load_Case_Folder* bridge = folder("Spuren", e, nullptr, FOLDER_BRIDGE, 15);
  Load_Case_Folder* inner = folder("innen", e, bridge, FOLDER_ALTERNATIVE);
  load_case(1, "Spur", e, inner);
  const std::string out = print();
  EXPECT_NE(out.find("58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 135 16 «Spuren"), std::string::npos);
  EXPECT_NE(out.find(" 2 900 16 «additiv»\n 2 901 16 «additiv»\n"), std::string::npos);
  EXPECT_NE(out.find(" 2 900 16 «Brückenbau: Hauptspur»\n 2 901 16 «Brückenbau: Hauptspur»\n"), std::string::npos);
  EXPECT_NE(out.find("27 135 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 225 16 «1: Spur                    »\n"
                     " 2 900 16 «allgemein alternativ»\n"),
            std::string::npos);
  struct Case {
    int kind, bridge_type;
    const char* text;
  };
  const Case cases[] = {{0, 0, "allgemein additiv"}, {1, 0, "allgemein alternativ"},
                        {999, 3, "additiv (abschnittsweise aufzuteilen)"},
                        {2, 26, "Brückenbau: externe Vorspannung"}, {2, 27, "Brückenbau:  ??? "},
                        {2, -1, "Brückenbau:  ??? "}, {3, 0, "?????"}};
  for (const Case& c : cases) {
    inner->kind = c.kind;
    inner->bridge_type = c.bridge_type;
    EXPECT_STREQ(Get_Folder_Superposition_Text(inner), c.text);
  }
  EXPECT_STREQ(Get_Folder_Superposition_Text(nullptr), "additiv");
  check(out);
}

TEST_F(PrintoutOf, AFolderThirtyLevelsDeepIsStillDrawn) {
  Einw* e = action(1, "tief");
  Load_Case_Folder* parent = nullptr;
  for (int level = 0; level < 30; ++level) {
    Load_Case_Folder* f = folder(("Ebene " + std::to_string(level)).c_str(), e, parent);
    folder("Geschwister", e, parent);  // so that the lines continue
    parent = f;
  }
  load_case(1, "ganz unten", e, parent);
  const std::string out = print();
  // The deepest folder stands at 45 + 29 * 45; its load case one step right.
  EXPECT_NE(out.find("27 1350 53 %FONT%\\LCSEFOLDER.OCM"), std::string::npos);
  EXPECT_NE(out.find("27 1395 53 %FONT%\\LOADCASE.OCM"), std::string::npos);
  // 29 continuing levels (x 25 to 1285); the 30th (1330) adds none.
  std::string deepest = out.substr(out.find("«1: ganz unten"));
  deepest = deepest.substr(0, deepest.find("\n0\n"));
  EXPECT_EQ(count_of(deepest, " 0 "), 29);
  EXPECT_NE(deepest.find(" 1 1285 0 1285 58\n"), std::string::npos);
  EXPECT_EQ(out.find(" 1 1330 0 1330 58"), std::string::npos);
  EXPECT_NE(deepest.find(" 1 1375 30 1375 58\n 1 1375 30 1395 30"), std::string::npos);
  check(out);
}

TEST_F(PrintoutOf, UnassignedLoadCasesAndImperfectionsComeLast) {
  load_case(7, "frei", nullptr);
  std::string out = print();
  EXPECT_NE(out.find("58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 90 16 «7: frei                    »\n"
                     "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n"),
            std::string::npos);
  EXPECT_EQ(out.find("27 0 53 %FONT%\\IMPRFOLDER.OCM"), std::string::npos);
  imperfection(1, "eins");
  imperfection(2, "zwei");
  out = print();
  EXPECT_NE(out.find("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 «Imperfektionsfälle»\n"
                     " 2 92 16 «Imperfektionsfälle»\n0\n"),
            std::string::npos);
  EXPECT_NE(out.find("«1: eins                    »\n 1 25  0 25 58\n"), std::string::npos);
  EXPECT_NE(out.find("«2: zwei                    »\n 1 25 30 25 58\n 1 25 30 45 30\n0\n"), std::string::npos);
  check(out);
}

TEST_F(PrintoutOf, ARichStructurePassesTheRenderersCheck) {
  Set_Alt_Group_Name(0, "Wind");
  Set_Alt_Group_Name(2, "Kran");
  Einw* g = action(1, "ständige Lasten");
  Einw* q = action(2, "Verkehr", 2, 5);
  Load_Case_Folder* top = folder("Brücke", q, nullptr, FOLDER_BRIDGE, 14);
  Load_Case_Folder* sub = folder("Spuren", q, top, FOLDER_ALTERNATIVE);
  folder("leer", q, top);
  load_case(1, "Eigengewicht", g);
  load_case(2, "Spur 1", q, sub);
  load_case(3, "Spur 2", q, sub);
  load_case(4, "Wind", q, nullptr, 2, 1);
  load_case(5, "frei", nullptr);
  imperfection(1, "Schiefstellung", 2);
  // The host continues the listing after the graphic.
  check(print() + "#SHOWTEXT\n Ende\n#END_OF_TEXT\n");
  check(print());
}
