// The calculation input block "#NACHWEISE": the whole block for a small
// timber structure, the option line, which verifications are written, the
// EN 1995 kmod and the host entry points.
#include <string>

#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_calc_input.h"
#include "nachweise/nchw_timber_export.h"
#include "nad/nad_active.h"
#include "nad/nad_ec0_ec5.h"
#include "tests/nchw3/nchw3_fixture.h"

namespace {

// Supplies five actions with one load case each and the annex values that the expected texts are
// calculated from. A test that needs other values overwrites them through the same annex pointer.
class Calc_Input : public Nchw3_Test {
 protected:
  void SetUp() override {
    Nchw3_Test::SetUp();
    // Actions: permanent (kled 0), imposed (3), snow (3), wind (4), a
    // special load (4); one load case each with the action's number.
    Export_Test_Structure({{1, 1, 0, 0, 0}, {2, 2, 0, 0, 3}, {3, 2, 6, 0, 3}, {4, 2, 7, 0, 4},
                           {5, 99, 10, 0, 4}},
                          {}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}});
    EC5_Parameters* annex = Get_NAD_EC5_Parameters();
    ASSERT_NE(annex, nullptr);
    // Enters the EN 1995 deflection rows as 1 + 0.6, the 1.60 in the lines of part C.
    annex->k_def[0] = 0.6;
    annex->sls_combination = 2;
    annex->gamma_m_fire = 1.0;
  }
  // Runs the writer without host callbacks. The defaults stand for a linear run; Block(0, 1) is a
  // nonlinear one.
  static std::string Block(int linear = 1, int nonlinear = 0) {
    return Written([&](std::FILE* f) { Write_Nchw_Calc_Input_Default(f, linear, nonlinear); });
  }
};

}  // namespace

TEST_F(Calc_Input, ASmallTimberStructure) {
  // A DIN 1052 kmod type with two options and one object kind.
  Nchw_Type* kmod_type = Type(121, "Holz");
  // The first number is the position in the option line, while options[] follows the order of the
  // buttons. So options[0] = 1 goes to position 2 and the value 3 of the chosen variant to
  // position 5, with zeros between: 0 1 0 0 3.
  Button(kmod_type, 2, 1, "Schub");
  Button(kmod_type, 5, 2, "Variante A", 1, 3);
  Button(kmod_type, 5, 2, "Variante B", 1, 4);
  Object_Kind(kmod_type, 0, "Stäbe", 2);
  Nchw* timber = Verification(kmod_type, 1, "Tragfähigkeit Holz");
  timber->options[0] = 1;
  timber->options[1] = 3;
  timber->options[2] = 3;
  timber->selection_mode[0] = 2;
  // Unsorted, and 9 is no object of this kind. Against the objects 2, 5 and 7 the selection
  // shrinks to 2 and 5, in ascending order.
  timber->selection[0] = Ids({5, 9, 2});
  Create_Nchw_Object_List(0, 3);
  Add_Nchw_Object(0, 2, "Stab");
  Add_Nchw_Object(0, 5, "Stab");
  Add_Nchw_Object(0, 7, "Stab");
  // The rule is split into one case per load duration. Case 1 has the permanent row with 0.60,
  // case 2 adds the two rows of kled 3 with 0.90, case 3 adds the wind with 1.10. A case keeps the
  // rows of longer duration, so the row counts are 1, 3 and 4.
  Rule(timber, 1, "Holzregel", 0,
       {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0}, {3, 1.0, 0.5, 1.5, 0}, {4, 1.0, 0.6, 1.5, 0}});
  Collective(timber, 1, "Anprall", {{1, 1.0, 1.0}, {5, 1.0, 1.0}});

  // An EN 1995 deflection check with parts A and C.
  Nchw_Type* ec5 = Type(222, "Durchbiegung EC5");
  for (int id = 1; id <= 4; ++id) Button(ec5, id, 1, "Teil");
  Nchw* deflection = Verification(ec5, 2, "Durchbiegung");
  deflection->options[0] = 1;
  deflection->options[1] = 1;
  deflection->options[3] = 1;
  Rule(deflection, 1, "Verformung", 0, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0}});

  // The DIN 1052 deflection check by load cases.
  Nchw* din = Verification(Type(122, "Durchbiegung DIN"), 3, "Durchbiegung DIN");
  // The 1 behind the name makes the rule go by load cases, so bit 1 is missing from its flags: "1
  // 0 2" here against "1 1 2" above. In part B the variable row becomes 1.00 + 0.30 * 0.60 = 1.18
  // and 0.70 + 0.18 = 0.88. Part A sets the permanent row to zero but keeps it, so the row count
  // stays 2.
  Rule(din, 1, "Verformung DIN", 1, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0}});

  // Left out: inactive, and nonlinear only in a linear run.
  Rule(Verification(Type(500), 4, "aus", 0), 1, "x", 0, {{1, 1, 1, 1, 1}});
  Nchw_Type* nonlinear = Type(501);
  nonlinear->calc_mode = 2;
  Rule(Verification(nonlinear, 5, "nichtlinear"), 1, "x", 0, {{1, 1, 1, 1, 1}});

  const std::string p50 = Padded("Tragfähigkeit Holz", 50);
  // A verification starts with its number, type, the counts of rules, collectives and selected
  // objects, its name and the count of generation rules. The option line follows, then the rules,
  // the collectives and the objects. A 2 behind a rule's name announces a count of cases, a 1 a
  // single material line. The block ends with a verification number of 0.
  const std::string expected =
      "\n#NACHWEISE\n"
      " 1 121 1 1 2 '" + Padded("Tragfähigkeit Holz", 50) + "' 0 /\n /\n"
      " 0 1 0 0 3 /\n"
      "    1 1 4 '" + Padded("Holzregel", 30) + "' 2 /\n"
      "    3 / \n"
      "    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n"
      "    0 2 0 1.300000 0.600000 \n"
      "   1    1.00  1.00   1.35  1.00\n"
      "    2 1 3 'Fall 2 (kmod=0.90)' 1 /\n"
      "    0 2 0 1.300000 0.900000 \n"
      "   1    1.00  1.00   1.35  1.00\n"
      "   2    1.00  0.70   1.50  0.00\n"
      "   3    1.00  0.50   1.50  0.00\n"
      "    3 1 4 'Fall 3 (kmod=1.10)' 1 /\n"
      "    0 2 0 1.300000 1.100000 \n"
      "   1    1.00  1.00   1.35  1.00\n"
      "   2    1.00  0.70   1.50  0.00\n"
      "   3    1.00  0.50   1.50  0.00\n"
      "   4    1.00  0.60   1.50  0.00\n"
      " / #EOF\n"
      "        1 1.000000 1.000000 1.350000 1.000000 /\n"
      "        2 1.000000 0.700000 1.500000 0.000000 /\n"
      "        3 1.000000 0.500000 1.500000 0.000000 /\n"
      "        4 1.000000 0.600000 1.500000 0.000000 /\n"
      // The collective holds the special load: accidental factor, the
      // largest kmod of its rows.
      "    1 256 2 '" + Padded("Anprall", 30) + "' 1 /\n"
      "    0 2 0 1.000000 1.100000 \n"
      " / #EOF\n"
      "        1 1.000000 1.000000 /\n"
      "        5 1.000000 1.000000 /\n"
      // The stored selection, normalised against the objects.
      "    2 0 /\n"
      "    5 0 /\n"
      " 2 222 1 0 0 '" + Padded("Durchbiegung", 50) + "' 0 /\n /\n"
      " 1 1 0 1 /\n"
      "    1 1 2 '" + Padded("Verformung", 30) + "' 2 /\n"
      "    2 / \n"
      "    1 1 2 'Teil A: winst' 1 /\n"
      "    1 0 0   1 \n"
      "   1    1.00  1.00   1.00  1.00\n"
      "   2    1.00  0.70   1.00  0.00\n"
      "    2 1 2 'Teil C: wnet,fin' 1 /\n"
      "    1 0 0   3 \n"
      "   1    1.00  1.00   1.60  1.60\n"
      "   2    0.30  0.30   1.60  0.00\n"
      " / #EOF\n"
      "        1 1.000000 1.000000 1.000000 1.000000 /\n"
      "        2 1.000000 0.700000 1.000000 0.000000 /\n"
      " 3 122 1 0 0 '" + Padded("Durchbiegung DIN", 50) + "' 0 /\n /\n"
      " /\n"
      "    1 0 2 '" + Padded("Verformung DIN", 30) + "' 2 /\n"
      "    2 / \n"
      "    1 0 2 'Teil A: wQ,inst < wA,req' 1 /\n"
      "    1 0 0   1 \n"
      "   1    0.00  0.00   0.00  0.00\n"
      "   2    1.00  0.70   1.00  0.00\n"
      "    2 0 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
      "    1 0 0   2 \n"
      "   1    0.60  0.60   1.00  1.00\n"
      "   2    1.18  0.88   1.00  0.00\n"
      " / #EOF\n"
      "        1 1.000000 1.000000 1.000000 1.000000 /\n"
      "        2 1.000000 0.700000 1.000000 0.000000 /\n"
      " 0 /\n";
  EXPECT_EQ(Block(), expected);
  // The refresh before writing normalised the stored selection.
  ASSERT_NE(timber->selection[0], nullptr);
  EXPECT_EQ(timber->selection[0]->count, 2);
}

// A calc_mode of 2 is written in a nonlinear run only, 3 in both kinds of run.
TEST_F(Calc_Input, WhichVerificationsAreWritten) {
  Nchw_Type* both = Type(500);
  both->calc_mode = 3;
  Nchw_Type* nonlinear = Type(501);
  nonlinear->calc_mode = 2;
  Rule(Verification(both, 1, "beide"), 1, "x", 0, {{1, 1, 1, 1, 1}});
  Rule(Verification(nonlinear, 2, "nichtlinear"), 1, "x", 0, {{1, 1, 1, 1, 1}});
  EXPECT_NE(Block(1, 0).find(" 1 500 1 0 0 "), std::string::npos);
  EXPECT_EQ(Block(1, 0).find(" 2 501 "), std::string::npos);
  EXPECT_NE(Block(0, 1).find(" 2 501 "), std::string::npos);
  EXPECT_NE(Block(0, 1).find(" 1 500 "), std::string::npos);  // mode 3: always

  // With the export switch off, rules alone do not make a verification.
  Set_Nchw_Export_Extr_Switch(0);
  EXPECT_EQ(Block(1, 1), "\n#NACHWEISE\n 0 /\n");
  // The collective brings the first verification back, with a rule count of 0 although its rule
  // still exists. The second has nothing but a rule and stays out.
  Collective(nchw_list.head, 1, "LK", {{1, 1.0, 1.35}});
  EXPECT_EQ(Block(1, 1),
            "\n#NACHWEISE\n 1 500 0 1 0 '" + Padded("beide", 50) + "' 0 /\n /\n /\n"
            "    1 0 1 '" + Padded("LK", 30) + "' /\n        1 1.000000 1.350000 /\n 0 /\n");
}

namespace {
// Starts at -1, a value no flag sum has, so a writer that was not called cannot pass for one
// called with flags 0.
int seen_flags = -1;
// Returning 1 takes the place of the built-in text for this rule: the line "host 3" is followed
// directly by the collective.
int Host_Extr_Writer(std::FILE* out, Nchw*, Extr* e, int flags) {
  seen_flags = flags;
  std::fprintf(out, "host %d\n", e->number);
  return 1;
}
}  // namespace

TEST_F(Calc_Input, AHostReplacesAWriter) {
  Nchw* n = Verification(Type(500), 1, "n");
  Rule(n, 3, "x", 1, {{5, 1, 1, 1, 1}}, NCHW_RULE_DIN18800);
  Collective(n, 1, "LK", {{5, 1.0, 1.0}});
  // The two null entries leave their parts to the built-in writers, which is why the collective
  // still appears in the usual form.
  const Nchw_Export_Callbacks host = {Host_Extr_Writer, nullptr, nullptr};
  std::string out = Written([&](std::FILE* f) { Write_Nchw_Calc_Input(f, 1, 0, &host); });
  EXPECT_NE(out.find(" /\nhost 3\n    1 256 1 '"), std::string::npos) << out;
  // Bit 1 is missing because the rule goes by load cases; 256 comes from load case 5, whose action
  // is the special load.
  EXPECT_EQ(seen_flags, 16 + 256);  // DIN 18800 rule by load cases with a special load
}

// Position 2 takes the 1 and position 5 the 7. Positions 3 and 4 have no value to write but are
// filled with zeros, since the reader finds an option by its place in the line.
TEST_F(Calc_Input, OptionLine) {
  Nchw_Type* t = Type(500);
  Button(t, 2, 1, "zwei");
  Button(t, 3, 3, "Text");  // text lines take no position
  Button(t, 5, 2, "fünf a", 1, 7);
  Button(t, 5, 2, "fünf b", 1, 8);
  Nchw* n = Verification(t, 1, "n");
  n->options[0] = 1;
  n->options[2] = 7;
  n->options[3] = 8;  // the first radio button of the option wins
  EXPECT_EQ(Written([&](std::FILE* f) { Write_Nchw_Option_Values(n, f); }), " 0 1 0 0 7 /\n");
  // Without buttons the stored option values are ignored and just the closing slash remains.
  t->n_buttons = 0;
  EXPECT_EQ(Written([&](std::FILE* f) { Write_Nchw_Option_Values(n, f); }), " /\n");
}

TEST_F(Calc_Input, ObjectsOfAllAndOfNoneAndSpecialForms) {
  Nchw_Type* t = Type(224, "Brand");
  Object_Kind(t, 1, "Knoten", 0);
  Object_Kind(t, 2, "Querschnitte", 1);
  Create_Nchw_Object_List(1, 2);
  Add_Nchw_Object(1, 11, "K");
  Add_Nchw_Object(1, 12, "K");
  Create_Nchw_Object_List(2, 1);
  Add_Nchw_Object(2, 21, "Q");
  Nchw* n = Verification(t, 7, "Brand");
  // Mode 1 selects all objects of kind 1, so 11 and 12 are written, each followed by its kind.
  // Kind 2 stays unselected and object 21 does not appear; the header therefore counts 2 objects.
  n->selection_mode[1] = 1;
  Rule(n, 1, "Brandregel", 0, {{2, 1.0, 0.7, 1.0, 0}});
  Collective(n, 1, "LK", {{2, 1.0, 1.0}});
  // Differs from the 1.0 of the setup so that the material lines show the annex value. The rule
  // and the collective get the same line.
  Get_NAD_EC5_Parameters()->gamma_m_fire = 1.25;
  EXPECT_EQ(Block(),
            "\n#NACHWEISE\n 7 224 1 1 2 '" + Padded("Brand", 50) + "' 0 /\n /\n /\n"
            "    1 1 1 '" + Padded("Brandregel", 30) + "' 1 /\n    0 3 0 1.25 1.00 1.25 \n / #EOF\n"
            "        2 1.000000 0.700000 1.000000 0.000000 /\n"
            "    1 0 1 '" + Padded("LK", 30) + "' 1 /\n    0 3 0 1.25 1.00 1.25 \n / #EOF\n"
            "        2 1.000000 1.000000 /\n"
            "    11 1 /\n    12 1 /\n 0 /\n");
}

TEST_F(Calc_Input, KmodOfEn1995) {
  EC5_Parameters* annex = Get_NAD_EC5_Parameters();
  // Gives each cell its own value, so that a wrong row or column shows up. Row 3 in service class
  // 1 is 0.5 + 0.3 + 0.01 = 0.81, row 4 is 0.91 and their mean 0.86.
  for (int k = 0; k < 5; ++k)
    for (int s = 0; s < 3; ++s) annex->k_mod[k][s] = 0.5 + 0.1 * k + 0.01 * s;
  nchw_settings.service_class = 1;
  Einw_Work_Entry wind = {0, 4, 0, "", EINW_VARIABLE, PSI_CATEGORY_WIND, 0, 3, 1};
  annex->na1_index_b = 0;
  EXPECT_DOUBLE_EQ(Get_Kmod_Of_Kled(&wind), 0.81);
  // The annex's switch: an automatically classed wind action takes the
  // mean of short and very short.
  annex->na1_index_b = 1;
  EXPECT_DOUBLE_EQ(Get_Kmod_Of_Kled(&wind), (0.81 + 0.91) / 2);
  // The mean needs both the annex switch and the automatic class; with a class set by hand the
  // plain table value returns.
  wind.kled_auto = 0;
  EXPECT_DOUBLE_EQ(Get_Kmod_Of_Kled(&wind), 0.81);
  // The table has rows 0 to 4. A class beyond them gives 0, as does a null entry, so callers have
  // to expect a kmod of 0.
  wind.kled = 5;
  EXPECT_EQ(Get_Kmod_Of_Kled(&wind), 0);
  EXPECT_EQ(Get_Kmod_Of_Kled(nullptr), 0);
  EXPECT_EQ(Get_Einw_Kmod(4), 1.1);
  EXPECT_EQ(Get_Einw_Kmod(5), 0);
  EXPECT_EQ(Get_Einw_Kmod(-1), 0);

  // The largest kmod of the rows whose load case and action exist.
  Lkom_Row rows[3] = {{2, 1, 1, 1, 1}, {-1, 1, 1, 1, 1}, {4, 1, 1, 1, 1}};
  EXPECT_DOUBLE_EQ(Max_Lkom_Kmod(3, rows), 1.1);
  EXPECT_DOUBLE_EQ(Max_Lkom_Kmod(1, rows), 0.9);
  EXPECT_EQ(Max_Lkom_Kmod(0, rows), 0);
  EXPECT_DOUBLE_EQ(Max_Lkom_Kmod_Ec5(1, rows), annex->k_mod[3][1]);
}

TEST_F(Calc_Input, EarthquakeRuleOfEn1995AndKmodCasesWithoutRows) {
  // Replaces the structure of the setup; load case 2 now belongs to an earthquake action with kled
  // 4.
  Export_Test_Structure({{1, 1, 0, 0, 0}, {2, 100, 10, 0, 4}}, {}, {{1, 0, 0}, {2, 1, 0}});
  EC5_Parameters* annex = Get_NAD_EC5_Parameters();
  annex->gamma_m_solid = 1.3;
  annex->gamma_m_glulam = 1.25;
  Nchw* n = Verification(Type(221), 1, "EC5");
  // The earthquake row adds 512 to bit 1, hence the flags 513. It also turns the split into kmod
  // cases into one material line that applies to the whole rule.
  Extr* quake = Rule(n, 1, "Erdbeben", 0, {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 0}});
  Extr* empty = Rule(n, 2, "leer", 0, {});
  std::string quake_text = Written([&](std::FILE* f) {
    Write_Extr_Calc_Input(f, n, quake, Extr_Export_Flags(quake));
  });
  char material[80];
  // This test does not fill the kmod table, so the expected value is read from it: row 4 for the
  // action's kled, column by service class.
  std::snprintf(material, sizeof material, "    0 3 0 1.300000 %f 1.250000\n",
                annex->k_mod[4][nchw_settings.service_class]);
  EXPECT_EQ(quake_text, "    1 513 2 '" + Padded("Erdbeben", 30) + "' 1 /\n" + material +
                            " / #EOF\n        1 1.000000 1.000000 1.000000 1.000000 /\n"
                            "        2 1.000000 1.000000 1.000000 0.000000 /\n");
  // A rule without rows is still written as a complete entry: zero rows, zero cases and the
  // closing mark, so that the text after it stays readable.
  EXPECT_EQ(Written([&](std::FILE* f) { Write_Extr_Calc_Input(f, n, empty, 1); }),
            "    2 1 0 '" + Padded("leer", 30) + "' 2 /\n    0 / \n / #EOF\n");
}

TEST_F(Calc_Input, AStoredRuleRunsOnceAndACappedSetSaysSo) {
  // A Eurocode rule over G and the three variable actions: G alone and with
  // each leading action, far more collectives than the limit of 5.
  Nchw* n = Verification(Type(500), 1, "Wand 'Nord'");
  Lkom_Gen_Rule* g = Create_Standard_Lkom_Gen_Rule(n);
  // Creating the rule is followed by raising the count by hand; the count is what the header line
  // shows behind the name.
  ++n->n_gen_rules;
  Set_Padded_Name(g->name, "Vorschrift 'A'", NCHW_RULE_NAME_LENGTH);
  Set_Lkom_Count_Limits(5, 5, 5, 5);
  // Taken before the block is written. Refreshing and writing together may add a single run, so
  // the writer has to use what that run produced.
  const int runs = lkom_gen_work.runs;
  const std::string block = Block();
  EXPECT_EQ(lkom_gen_work.runs, runs + 1) << "the rule runs once";
  // Apostrophes in names would end the quoted text: grave accents instead.
  EXPECT_NE(block.find(" 1 500 0 0 0 '" + Padded("Wand `Nord`", 50) + "' 1 /\n"), std::string::npos) << block;
  EXPECT_NE(block.find("    1 0 0 '" + Padded("Vorschrift `A`", 30) + "' /\n"), std::string::npos);
  // One collective over the limit, and behind the count's slash, which
  // ends what the kernel reads of the line, that the set is not complete.
  EXPECT_NE(block.find(" 6 / über 5 Lastkollektive: die Generierung endete an der Höchstzahl, die Menge ist "
                       "unvollständig\n"),
            std::string::npos)
      << block;
  // The minus sign marks a set that was cut off, and 6 is the limit of 5 plus the one collective
  // beyond it. With ample limits the count is positive again, 26.
  EXPECT_EQ(g->n_generated, -6);  // stored as the refresh would store it
  Set_Lkom_Count_Limits(3000, 3000, 2000, 100);
  EXPECT_EQ(Block().find("unvollständig"), std::string::npos);
  EXPECT_EQ(g->n_generated, 26);
}

TEST_F(Calc_Input, HostEntryPoints) {
  Nchw* n = Verification(Type(500), 1, "n");
  Append_Lkom_Gen_Rule(n);
  ++n->n_gen_rules;
  std::string out = Written([&](std::FILE* f) {
    // There is one verification with one rule, so only the pair 0, 0 exists. An index of 1 in
    // either place or a negative one gives 0 and leaves the file empty.
    EXPECT_EQ(Write_Generated_Lkoms_By_Index(0, 1, f), 0);
    EXPECT_EQ(Write_Generated_Lkoms_By_Index(1, 0, f), 0);
    EXPECT_EQ(Write_Generated_Lkoms_By_Index(-1, 0, f), 0);
  });
  EXPECT_EQ(out, "");
  EXPECT_EQ(Write_Generated_Lkoms_By_Index(0, 0, nullptr), 0);

  int* service_class = nullptr;
  double* kmod = nullptr;
  double* limit_qp_cantilever = nullptr;
  // A caller passes null for the settings it does not want. The others come back as pointers into
  // nchw_settings itself, not to copies, so writing through them changes the settings in use.
  Get_Deflection_Settings(&service_class, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &kmod, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &limit_qp_cantilever);
  EXPECT_EQ(service_class, &nchw_settings.service_class);
  EXPECT_EQ(kmod, nchw_settings.kmod);
  EXPECT_EQ(*limit_qp_cantilever, 100);
}
