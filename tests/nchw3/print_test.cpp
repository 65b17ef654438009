// The printout of verifications and load collectives: the whole printout
// of a small structure, the layouts of the collective table, what is left
// out, and the listing checker's verdict.
#include <cstring>
#include <string>
#include <vector>

#include "common/user_comment.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_print.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_ec5.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_parser.h"
#include "tests/nchw3/nchw3_fixture.h"

namespace {

// Compares printed text with expected text, and also runs most listings through the parser and
// checker, which catches tables that match the expectation but would not be a sound listing.
class Printout : public Nchw3_Test {
 protected:
  // Load cases name their action by its place in the list, counted from 0: load case 3 belongs to
  // the third action, the special load that makes a collective accidental. The one imperfection is
  // number 1.
  void SetUp() override {
    Nchw3_Test::SetUp();
    // Actions: permanent (kled 0), imposed (kled 3), a special load (kled
    // 4); load cases 1, 2, 3 of them.
    Export_Test_Structure({{1, 1, 0, 0, 0}, {2, 2, 0, 0, 3}, {3, 99, 10, 0, 4}}, {},
                          {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}}, {1});
  }
  // The complete printout as one string, for exact comparison or for searching.
  static std::string Print() { return Written(Print_Nchw); }
  // The listing checker's warnings (0 for a sound listing).
  static int Warnings(const std::string& listing, std::string* report) {
    // A listing that cannot be parsed gives -1, so a comparison with 0 catches that as well as
    // warnings. The report text is filled in by the checker and shown when an expectation fails.
    OLI_Document document;
    if (Parse_OLI_Listing(reinterpret_cast<const unsigned char*>(listing.data()), listing.size(),
                          &document) != 0)
      return -1;
    return Check_OLI_Document(&document, 0, report);
  }
};

// The block that opens a printout with bookmarks off. It ends with the closing line of its table,
// so the first verification's block can be appended directly.
const char* const explanations =
    "#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n"
    " Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n 0 0 -1 -1 0\n"
    "  ©╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung    "
    "(Leiteinwirkung)\n"
    "  ©╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung    "
    "(Begleiteinwirkung)\n"
    "  └╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende Laststellungen\n"
    "  └╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende Laststellungen\n"
    "#END_OF_TEXT\n\n"
    "\n#SHOWTABLE\n 0 5 0\n"
    "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"
    "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n"
    "  \n"
    "  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"
    "  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n"
    " 0 0 0 0 0\n";

}  // namespace

// Compares the whole printout literally, so a change in spacing, order or wording anywhere in it
// shows up here. The later tests look for single passages instead.
TEST_F(Printout, ASmallStructure) {
  // A DIN 1052 timber verification with an option graphic, remarks, a rule
  // printed as kmod groups and two collectives in one matrix.
  Nchw_Type* timber = Type(121, "  Holz  ");
  // A button's place is its index in the options: 0 is "Schub", 1 the heading "Variante", 2 and 3
  // the group "A" and "B".
  Button(timber, 1, 1, "Schub");
  Button(timber, 2, 3, "Variante");
  // The indent moves the heading to the right of the other labels: 1.1 instead of 0.7 in the
  // expected graphic.
  timber->buttons[1].indent = 30;
  timber->buttons[1].space_before = 19;
  Button(timber, 2, 2, "A", 1, 1);
  Button(timber, 2, 2, "B", 1, 2);
  Nchw* n = Verification(timber, 4, "Holzbau");
  n->options[0] = 1;
  // Both buttons of the group hold the chosen value 2. It equals the value of "B", so "B" gets
  // Okay_Box and "A" Empty_Box.
  n->options[2] = 2;
  n->options[3] = 2;
  // Taken from the program's own allocator, like the other memory a verification holds. The 8
  // bytes have room for "Notiz" and its terminator.
  n->remarks = static_cast<char*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "remarks", 8, 1));
  std::strcpy(n->remarks, "Notiz");
  // The two actions differ in load duration, so the rule is printed as two groups: kmod 0.60 with
  // the permanent action alone, then 0.90 with both.
  Rule(n, 1, "Gruppen", 0, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0}}, NCHW_RULE_EUROCODE);
  Collective(n, 1, "ständig", {{1, 1.0, 1.35}});
  // Load case 3 is the special load, which makes this collective "A" with kmod 1.10 and a material
  // factor of 1.00; collective 1 stays "SV" with 0.60 and 1.30. Both share one matrix, and a load
  // case that a collective lacks is printed as a dash.
  Collective(n, 2, "Anprall", {{1, 1.0, 1.0}, {3, 1.0, 1.0}});
  // An inactive one, and one without tables.
  Verification(Type(500, "Stahl"), 5, "aus", 0);
  // Gets its heading and then a remark that it is not carried out, while the inactive verification
  // 5 leaves no trace.
  Verification(Type(501, "Beton"), 6, "ohne");

  // The block for the remarks is produced by the same function the printout uses, so this test
  // fixes its place but not its format.
  std::string comment = Written([&](std::FILE* f) { Print_User_Comment_Block(f, "Notiz"); });
  const std::string expected =
      std::string(explanations) +
      "#SHOWTABLE\n 1 2 0\n Nachweis 4: " + Padded("Holzbau", 50) + "\n \n ╬H╬_Holz:╬r Beschreibung 121\n"
      " 0 0 0 0 0\n"
      "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse 1 zugeordnet\n 0 0 0 0 0\n" +
      comment +
      "#SETFLAGS\n0\n#SHOWGRAFIC\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis 4:╬r\n 0 0 0\n -1\n"
      " 0 16.3 2.500000 0\n 7 4\n"
      "34 0.100000 0.500000 Okay_Box\n2 0.700000 0.400000 «Schub»\n"
      "2 1.100000 1.300000 «Variante»\n"
      "34 0.100000 1.850000 Empty_Box\n2 0.700000 1.750000 «A»\n"
      "34 0.100000 2.300000 Okay_Box\n2 0.700000 2.200000 «B»\n"
      "0\n"
      "#SHOWTABLE\n0 1 3\n ╬H1: " + Padded("Gruppen", 30) + "╬r\n \n"
      " Extremalbildungsvorschrift zum Nachweis 4╬r, Typ: benutzerdefiniert, Überlagerungsregel: "
      "Eurocode\n"
      " Materialsicherheitsbeiwert: └╬\\M╬r = 1.30 - Die aufgeführten Gruppen werden einzeln "
      "extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n"
      "1 0 -1 -1 2\n6.0 18.5\n Einw.  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"
      " ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.60╬r\n"
      "   1    1.00  1.00   1.35  1.00\n"
      " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.90╬r\n"
      "   1    1.00  1.00   1.35  1.00\n"
      "   2    1.00  0.70   1.50  0.00\n"
      "#END_OF_TEXT\n\n"
      "#SHOWTABLE\n0 1 2\n ╬HLastkollektive zum Nachweis 4╬r\n"
      " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf Imperfektionen\n"
      " BS=Bemessungssituation, SV=ständig und vorübergehend, A=außergewöhnlich, E=Erdbeben\n"
      "1 0 -1 -1 2\n6.0 21.7\n"
      "  LK     1    2    3    BS  k╬\\mod╬r  └╬\\M╬r\n"
      "    1   1.35  -    -    SV  0.60 1.30\n"
      "    2   1.00  -   1.00  A   1.10 1.00\n"
      "#END_OF_TEXT\n\n"
      "#SHOWTABLE\n 1 2 0\n Nachweis 6: " + Padded("ohne", 50) + "\n \n ╬H╬_Beton:╬r Beschreibung 501\n"
      " 0 0 0 0 0\n"
      "#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht geführt, da ihm weder "
      "Extremalbildungsvorschriften\n noch Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n";
  const std::string out = Print();
  EXPECT_EQ(out, expected);
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
}

// Covers the layout with one table per collective, and the bookmarks.
TEST_F(Printout, CollectivesOneByOneAndBookmarks) {
  // At 0 each collective gets a table of its own instead of a row in the matrix.
  Set_Nchw_Print_Lkom_Switch(0);
  // A line break the host put in the prefix would break the table's line.
  Set_Nchw_Bookmark_Prefix(1, "Pos.\n3 / ");
  Nchw_Type* concrete = Type(31, "Beton");
  // The kind has no object list, so the bookmark for the objects to be verified is followed by an
  // empty one.
  Object_Kind(concrete, 0, "Stäbe");
  Verification(Type(500), 1, "aus", 0);
  Nchw* n = Verification(concrete, 8, "Biegung");
  // The characteristic rule prints a single factor column and the material factors 1.50 and 1.15.
  Collective(n, 5, "charakteristisch", {{1, 1.0, 1.0}}, NCHW_RULE_CHARACTERISTIC);
  // Load case 3 again makes the collective accidental: the material factors fall to 1.30 and 1.00.
  // The table now shows both factors and their product, 1.00 * 1.35 = 1.35.
  Collective(n, 6, "Anprall", {{1, 1.0, 1.35}, {3, 1.0, 1.0}, {-1, 1.0, 1.0}});
  const std::string out = Print();
  const std::string tables =
      "#OLI setBookmark 0 «Lastkollektive»\n"
      "#SHOWTABLE\n0 1 2\n ╬H5: " + Padded("charakteristisch", 30) + "╬r \n"
      " Lastkollektiv zum Nachweis 8   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n"
      " Materialsicherheitsbeiwerte: └╬\\C╬r = 1.50, └╬\\S╬r = 1.15\n"
      "1 0 -1 -1 1\n6.0\n  LF      └\n   1    1.00\n#END_OF_TEXT\n\n"
      "#SHOWTABLE\n0 1 2\n ╬H6: " + Padded("Anprall", 30) + "╬r \n"
      " Lastkollektiv zum Nachweis 8   -  negative Lastfallnummern beziehen sich auf Imperfektionen\n"
      " Materialsicherheitsbeiwerte: └╬\\C╬r = 1.30, └╬\\S╬r = 1.00 (außergewöhnliche "
      "Bemessungssituation)\n"
      "1 0 -1 -1 1\n6.0\n  LF     ©  *  └ = Faktor\n"
      "   1    1.00  1.35  1.35\n   3    1.00  1.00  1.00\n  -1    1.00  1.00  1.00\n"
      "#END_OF_TEXT\n\n";
  EXPECT_NE(out.find(tables), std::string::npos) << out;
  // The inactive verification is not counted: the second in the list is
  // the first printed.
  const std::string heading =
      "#OLI reserveSpaceCM 5.0\n#OLI setBookmark 16 «Pos. 3 / 1 Nachweis 8: " + Padded("Biegung", 50) +
      "»\n#SHOWTABLE\n 1 2 0\n Pos. 3 / 1 Nachweis 8: " + Padded("Biegung", 50) + "\n";
  // The newline in the prefix has become a blank in both places, and the running number 1 follows
  // the prefix although verification 8 is second in the list.
  EXPECT_NE(out.find(heading), std::string::npos) << out;
  // Found at position 0: with bookmarks on, the first line is the bookmark of the explanations.
  EXPECT_EQ(out.find("#OLI setBookmark 0 «Erläuterungen»\n#SETFLAGS\n80\n"), 0u);
  EXPECT_NE(out.find("#OLI setBookmark 0 «nachzuweisende Objekte»\n#OLI setBookmark 17 «»\n"),
            std::string::npos);
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
}

// Without verifications, or with the three switches at 0, not even the explanations are printed.
// One switch is enough to bring output back.
TEST_F(Printout, NothingForNoVerificationsOrNoSwitches) {
  EXPECT_EQ(Print(), "");
  Verification(Type(500), 1, "n");
  Set_Nchw_Print_Switches(0, 0, 0);
  EXPECT_EQ(Print(), "");
  Set_Nchw_Print_Switches(0, 1, 0);
  EXPECT_NE(Print(), "");
}

// Calls Print_Lkoms directly, so that the output holds the collective table without the
// explanations and headings.
TEST_F(Printout, MatrixCellsAndLayouts) {
  Nchw_Type* t = Type(500);
  Nchw* n = Verification(t, 1, "n");
  // A cell is too narrow for 100.25, so one decimal is dropped. The value is exact in binary and
  // lies halfway, so it rounds to the even digit: 100.2, not 100.3.
  Collective(n, 1, "LK", {{2, 1.0, 100.25}});
  std::string out = Written([&](std::FILE* f) { Print_Lkoms(n, nullptr, f); });
  EXPECT_NE(out.find("\n    1    -  100.2  -  \n"), std::string::npos) << out;

  // Load-case counts where the list layout takes over.
  struct Case {
    // Each type has two cases, the last count that still fits the matrix and the first that does
    // not: 22 and 23 for type 121, 24 and 25 for 31, 25 and 26 for 500.
    int type_id, load_cases;
    bool list;
  } cases[] = {{121, 22, false}, {121, 23, true}, {31, 24, false}, {31, 25, true},
               {500, 25, false}, {500, 26, true}};
  for (const Case& c : cases) {
    std::vector<Test_Action> actions = {{1, 1, 0}};
    std::vector<Test_Load_Case> load_cases;
    for (int k = 1; k <= c.load_cases; ++k) load_cases.push_back({k, 0, 0});
    // Replaces the structure for each case. Load case 2, which the collective uses, is in all of
    // them, and without imperfections the columns depend on the load cases alone.
    Export_Test_Structure(actions, {}, load_cases);
    // The id is changed in place, so one collective is printed under three types.
    t->id = c.type_id;
    out = Written([&](std::FILE* f) { Print_Lkoms(n, nullptr, f); });
    // The list layout is known by its heading, and the test requires it to be there exactly when
    // the case says so.
    EXPECT_EQ(out.find("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n") != std::string::npos, c.list)
        << c.type_id << " " << c.load_cases;
    if (!c.list) {
      EXPECT_NE(out.find("\n2 0 -1 -1 2 0 0 0 0 0 0 0 2\n6.0 "), std::string::npos);
    }
    std::string report;
    // Both layouts must also pass the checker, including the widest matrix that is still allowed.
    EXPECT_EQ(Warnings(out, &report), 0) << report;
  }
}

// Prints the same collective twice and changes just calc_mode. With 2 the imperfection has a
// column of its own, headed -1, before the design situation; with 3 that column is gone and the
// row of the table loses the factor.
TEST_F(Printout, ImperfectionColumnsOnlyForNonlinearTypes) {
  Nchw_Type* t = Type(39);
  Nchw* n = Verification(t, 2, "n");
  Collective(n, 1, "LK", {{1, 1.0, 1.35}, {-1, 1.0, 1.0}});
  t->calc_mode = 2;
  std::string out = Written([&](std::FILE* f) { Print_Lkoms(n, nullptr, f); });
  EXPECT_NE(out.find("1 0 -1 -1 3\n6.0 21.7 28.0\n  LK     1    2    3    -1    BS\n"
                     "    1   1.35  -    -    1.00  SV\n"),
            std::string::npos)
      << out;
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
  t->calc_mode = 3;
  out = Written([&](std::FILE* f) { Print_Lkoms(n, nullptr, f); });
  EXPECT_NE(out.find("1 0 -1 -1 2\n6.0 21.7\n  LK     1    2    3    BS\n"), std::string::npos) << out;
}

// An unknown rule number prints question marks instead of stopping the printout. Basis 1 changes
// the column heading from "Einw." to "LF", and the characteristic rule leaves out both combination
// columns.
TEST_F(Printout, RuleTexts) {
  Nchw* n = Verification(Type(500), 1, "n");
  Rule(n, 1, "unbekannt", 1, {{1, 1, 1, 1, 1}}, 64);
  Rule(n, 2, "charakteristisch", 1, {{2, 1, 1, 1.2, 0.9}}, NCHW_RULE_CHARACTERISTIC);
  std::string out = Print();
  EXPECT_NE(out.find("Typ: benutzerdefiniert, Überlagerungsregel: ?????????\n1 0 -1 -1 2\n6.0 18.5\n"
                     "  LF    ©╬Tdom╬r"),
            std::string::npos);
  EXPECT_NE(out.find("Überlagerungsregel: charakteristisch\n1 0 -1 -1 2\n6.0 18.5\n"
                     "  LF     └╬Tsup╬r  └╬Tinf╬r\n   2    1.20  0.90\n#END_OF_TEXT\n"),
            std::string::npos)
      << out;
}

// The rowwise overview takes no verification as an argument but starts from the global
// current_lkom.
TEST_F(Printout, RowwiseOverview) {
  Nchw* n = Verification(Type(500), 1, "n");
  Collective(n, 1, "LK", {{1, 1.0, 1.35}, {-1, 1.0, 1.0}});
  Collective(n, 2, "LK", {{3, 1.0, 1.5}});
  EXPECT_EQ(Written(Print_Lkoms_Rowwise), "");  // no current collective
  // Pointing at the first collective is enough: the expected table also has a row for the second
  // one. Imperfection -1 appears without its sign, in the block on the right.
  current_lkom = n->lkom_head;
  const std::string out = Written(Print_Lkoms_Rowwise);
  // Reset before the expectations, since the global would otherwise still point into this test's
  // data after it has been freed.
  current_lkom = nullptr;
  EXPECT_EQ(out,
            "#SHOWTABLE\n0 1 0\n generierte Lastkollektive (zeilenweise)\n2 0 -1 -1 2\n6.0 30.000000\n"
            " Last-  Faktoren der Lastfälle  Imperfekt.\n"
            " koll.    1    2    3             1\n"
            "    1   1.35  -    -            1.00\n"
            "    2    -    -   1.50           -  \n"
            "#END_OF_TEXT\n\n");
}

// Three timber types share one printout, each with its own way of adding creep to the factors of
// the same kind of rule.
TEST_F(Printout, DeflectionAndCreepTablesOfTimber) {
  EC5_Parameters* annex = Get_NAD_EC5_Parameters();
  // This writes into the active annex and so must come before Print. Just type 222 uses the 0.8;
  // the tables of types 122 and 123 show 0.60.
  annex->k_def[0] = 0.8;
  annex->sls_combination = 1;
  Nchw* din = Verification(Type(122, "Durchbiegung"), 1, "DIN");
  // Printed as two tables. Part A sets the permanent action to 0. In part B, with 0.30 as the
  // quasi-permanent value, the variable action gets 1 + 0.30 * 0.60 = 1.18 when leading and 0.70 +
  // 0.18 = 0.88 otherwise; the permanent one gets 0.60.
  Rule(din, 1, "DIN", 0, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0}});
  Nchw* creep = Verification(Type(123, "Kriechen"), 2, "Kriechen");
  // Here creep goes into the partial factor instead: 1.5 * (1 + 0.60) = 2.40, while both
  // combination values stay as given.
  Rule(creep, 2, "Kriechen", 1, {{2, 1.0, 0.7, 1.5, 0}});
  Nchw_Type* ec5 = Type(222, "EC5");
  Nchw* en = Verification(ec5, 3, "EC5");
  // Two of the parts are switched on, so two tables are expected, numbered by what is printed and
  // not by the part.
  en->options[2] = 1;
  en->options[3] = 1;  // parts B and C
  // With 0.80 the permanent action gets 1 + 0.80 = 1.80, and the variable one 1 + 0.30 * 0.80 =
  // 1.24 and 0.70 + 0.24 = 0.94.
  Rule(en, 3, "EC5", 0, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0}});
  const std::string out = Print();
  const std::string din_tables =
      "#SHOWTABLE\n0 1 3\n ╬H1: " + Padded("DIN", 30) + "╬r\n \n"
      " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis 1, ╬HTeilnachweis A:╬r  w╬TQ,inst╬r ¾ "
      "w╬TA,zul╬r\n"
      " mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r Kriecheinfluss\n"
      "1 0 -1 -1 2\n6.0 18.5\n Einw.  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"
      "   1    0.00  0.00   0.00  0.00\n   2    1.00  0.70   1.00  0.00\n#END_OF_TEXT\n\n"
      "#SHOWTABLE\n0 0 4\n"
      " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis 1, ╬HTeilnachweis B:╬r  w╬Tfin╬r - w╬TG,inst╬r "
      "¾ w╬TB,zul╬r\n"
      " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden mit dem "
      "Verformungsbeiwert k╬Tdef╬r = 0.60 berücksichtigt.\n"
      " Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben sich "
      "hierdurch modifizierte Kombinationsbeiwerte:\n"
      " für ständige Einwirkungen: ©╬Tdom╬r = ©╬Tsub╬r = k╬Tdef╬r;   für veränderlich Einwirkungen: "
      "©╬Tdom╬r = 1 + ©╬T2╬r k╬Tdef╬r  und  ©╬Tsub╬r = ©╬T0╬r + ©╬T2╬r k╬Tdef╬r\n"
      "1 0 -1 -1 3\n6.0 18.5 31.5\n Einw.  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r   ©╬T2╬r\n"
      "   1    0.60  0.60   1.00  1.00    -\n   2    1.18  0.88   1.00  0.00   0.30\n"
      "#END_OF_TEXT\n\n";
  EXPECT_NE(out.find(din_tables), std::string::npos) << out;
  const std::string creep_table =
      "#SHOWTABLE\n0 1 4\n ╬H2: " + Padded("Kriechen", 30) + "╬r\n \n"
      " Extremalbildungsvorschrift zum Nachweis 2: w╬Tfin╬r ¾ w╬Tzul╬r mit w╬Tfin╬r = Durchbiegung "
      "unter Berücksichtigung des Kriecheinflusses.\n"
      " Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
      "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n"
      " berücksichtigt. (k╬Tdef╬r = 0.60)\n"
      "1 0 -1 -1 2\n6.0 18.5\n  LF    ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"
      "   2    1.00  0.70   2.40  0.00\n#END_OF_TEXT\n\n";
  EXPECT_NE(out.find(creep_table), std::string::npos) << out;
  // EN 1995: the parts switched on, counted from "erste"; part C in the
  // characteristic combination takes part B's layout.
  const std::string ec5_tables =
      "#SHOWTABLE\n0 1 2\n ╬H3: " + Padded("EC5", 30) + "╬r (erste Teilkombination)\n \n"
      " Extremalbildungsvorschrift zum Nachweis 3, ╬HTeilnachweis: w╬Tfin╬r (= w╬Tinst╬r + w╬Tcreep╬r "
      "= w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = 0.80\n"
      "1 0 -1 -1 3\n6.0 18.5 31.0\n Einw.  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r   ©╬T2╬r\n"
      "   1    1.80  1.80   1.00  1.00   1.00\n   2    1.24  0.94   1.00  0.00   0.30\n"
      "#END_OF_TEXT\n\n"
      "#SHOWTABLE\n0 1 2\n ╬H3: " + Padded("EC5", 30) + "╬r (zweite Teilkombination)\n \n"
      " Extremalbildungsvorschrift zum Nachweis 3, ╬HTeilnachweis: w╬Tnet,fin╬r (charakteristische "
      "Netto-Enddurchbiegung); k╬Tdef╬r = 0.80\n"
      "1 0 -1 -1 3\n6.0 18.5 31.0\n";
  // The second table is compared just up to its column positions, which are the same as those of
  // the first.
  EXPECT_NE(out.find(ec5_tables), std::string::npos) << out;
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
}

// More load cases widen the left block and shift the imperfections, so heading and columns must
// still line up.
TEST_F(Printout, TheRowwiseTablePassesTheChecker) {
  std::vector<Test_Load_Case> load_cases;
  for (int k = 1; k <= 6; ++k) load_cases.push_back({k, 0, 0});
  Export_Test_Structure({{1, 1, 0}}, {}, load_cases, {1, 2});
  Nchw* n = Verification(Type(500), 1, "n");
  // Imperfection -2 belongs in the second column on the right, so the first one there must show a
  // dash.
  Collective(n, 1, "LK", {{1, 1.0, 1.35}, {-2, 1.0, 1.0}});
  current_lkom = n->lkom_head;
  const std::string out = Written(Print_Lkoms_Rowwise);
  current_lkom = nullptr;
  // Six load cases: the label width is 31, one blank before the
  // imperfections, whose head stands after 7 blanks.
  EXPECT_NE(out.find("2 0 -1 -1 2\n6.0 37.000000\n Last-  Faktoren der Lastfälle         Imperfekt.\n"
                     " koll.    1    2    3    4    5    6     1    2\n"
                     "    1   1.35  -    -    -    -    -     -   1.00\n"),
            std::string::npos)
      << out;
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
}

// Looks at a verification that has a generation rule and no collectives of its own: they are made
// during printing, under the count limits.
TEST_F(Printout, AStoredRuleRunsOnceAndACappedSetSaysSo) {
  // G alone and with the leading Q, G either way: four collectives, two
  // above the limit of 2.
  Nchw* n = Verification(Type(500), 1, "Wand");
  Create_Standard_Lkom_Gen_Rule(n);
  // The counter is raised by hand, as the fixture does for rules and collectives.
  ++n->n_gen_rules;
  Set_Lkom_Count_Limits(2, 2, 2, 2);
  // The counter is global and may already be above 0, so the test compares the difference.
  const int runs = lkom_gen_work.runs;
  const std::string out = Print();
  // The one printout needs the generated set for the table and for the remark that it was cut off;
  // a second run would raise the counter by 2.
  EXPECT_EQ(lkom_gen_work.runs, runs + 1) << "the rule runs once";
  const std::string remark =
      "#SHOWTEXT\n Bemerkung:\n über 2 Lastkollektive: die Generierung endete an der Höchstzahl, die Menge "
      "ist unvollständig.\n#END_OF_TEXT\n\n";
  EXPECT_NE(out.find(" ╬HLastkollektive der Generierungsvorschrift 1 zum Nachweis 1╬r\n"), std::string::npos);
  EXPECT_NE(out.find(remark), std::string::npos) << out;
  std::string report;
  EXPECT_EQ(Warnings(out, &report), 0) << report;
  // With limits well above four the set is complete, so the same rule must now print without the
  // remark.
  Set_Lkom_Count_Limits(3000, 3000, 2000, 100);
  EXPECT_EQ(Print().find("Bemerkung:\n über"), std::string::npos);
}
