// The verification files: the shipped type catalogue and the catalogue's
// grammar, the section NACHWEISE-2003 written and read back byte for byte
// and in every older version, the sections NACHWEISE-ARGS and
// NACHWEISE-STATE, and _BOP.EIN.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text_tools.h"
#include "gen_fixture.h"
#include "test_support/streams.h"
#include "nachweise/nchw_derived.h"
#include "nachweise/nchw_factor_tables.h"
#include "nachweise/nchw_files.h"
#include "nachweise/nchw_scan.h"
#include "platform/kav_win.h"

namespace {

std::string Read_All(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::FILE* Text_File(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

std::string Pad(const std::string& text, std::size_t length) {
  return text + std::string(length - text.size(), ' ');
}

class Files : public Gen_Test {
 protected:
  std::string folder;
  void SetUp() override {
    Gen_Test::SetUp();
    char pattern[] = "/tmp/nchw2_files_XXXXXX";
    folder = mkdtemp(pattern);
    setenv("KAV_PRIVATE_DATAPATH", folder.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    Free_Nchw_Structure();
    Gen_Test::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
  }
  // A type of the section tests: three option buttons with defaults.
  Nchw_Type* Section_Type() {
    Nchw_Type* t = Add_Test_Type(500, NCHW_RULE_EUROCODE, NCHW_ULTIMATE, NCHW_RARE);
    t->n_buttons = 3;
    for (int j = 0; j < 3; ++j) {
      t->buttons[j].id = j + 1;
      t->buttons[j].kind = 1;
      t->buttons[j].default_value = j == 1 ? 1 : 0;
    }
    return t;
  }
  std::string Section_Text() {
    return Capture([](std::FILE* f) { EXPECT_EQ(Write_Nchw_Section(f), 0); });
  }
  int Read_Section(const std::string& text) {
    std::FILE* f = Text_File(text);
    int result = Read_Nchw_Section(f);
    std::fclose(f);
    return result;
  }
};

}  // namespace

// ---------------------------------------------------------------- catalogue

TEST_F(Files, TheShippedCatalogue) {
  setenv("KAV_PRIVATE_DATAPATH", (std::string(TORVA_SOURCE_DIR) + "/data/private").c_str(), 1);
  Free_Nchw_Types();
  ASSERT_EQ(Read_Nchw_Def_File(), 1);
  EXPECT_EQ(nchw_types.loaded, 1);
  EXPECT_GE(nchw_types.count, 25);
  // The ids the library knows.
  for (int id : {1, 31, 33, 39, 43, 71, 72, 81, 82, 121, 122, 123, 124, 125, 221, 222, 224, 225, 331, 999})
    EXPECT_NE(Find_Nchw_Type(id), nullptr) << id;
  const Nchw_Type* t = Find_Nchw_Type(31);
  EXPECT_EQ(std::string(t->name), Pad("Biegung mit Längskraft (DIN 1045-1)", 50));
  EXPECT_EQ(std::string(t->help_key), "XNCHW_31");
  EXPECT_EQ(t->rule_mask, NCHW_RULE_DIN1055);
  EXPECT_EQ(t->n_buttons, 5);
  EXPECT_EQ(t->buttons[1].depends_on, 1);
  EXPECT_EQ(t->buttons[2].kind, 3);
  EXPECT_EQ(t->buttons[2].value, 0x11000);
  EXPECT_EQ(t->buttons[3].id, 4);
  EXPECT_EQ(t->buttons[3].kind, 2);
  EXPECT_EQ(t->buttons[3].space_before, 4);
  EXPECT_EQ(t->n_object_kinds, 2);
  EXPECT_EQ(std::string(t->object_kind_name[1]), "Querschnitte");
  EXPECT_GT(t->sheet_height, 90);
  EXPECT_EQ(Find_Nchw_Type(34)->comb_type_mask, 7);   // written 07
  EXPECT_EQ(Find_Nchw_Type(91)->material_mask, 32);   // written 040
  EXPECT_EQ(Find_Nchw_Type(331)->material_mask, 16);  // written 0x10
  EXPECT_EQ(Find_Nchw_Type(1)->material_mask, 63);
  // The type tree names every type; each type stands once.
  ASSERT_EQ(nchw_structure_read, 1);
  ASSERT_NE(nchw_structure_root, nullptr);
  EXPECT_EQ(std::string(nchw_structure_root->first_child->title), "Stahlbetonbau");
  EXPECT_EQ(nchw_structure_root->first_child->font, 0x11000);
  int types = 0;
  std::function<void(const Nchw_Structure_Node*)> walk = [&](const Nchw_Structure_Node* n) {
    for (; n; n = n->next) {
      if (n->type_id) {
        ++types;
        EXPECT_NE(std::string(n->title), "????????") << n->type_id;
        EXPECT_EQ(n->first_child, nullptr);
      }
      walk(n->first_child);
    }
  };
  walk(nchw_structure_root->first_child);
  EXPECT_EQ(types, nchw_types.count);
  // A second call reads nothing.
  setenv("KAV_PRIVATE_DATAPATH", folder.c_str(), 1);
  EXPECT_EQ(Read_Nchw_Def_File(), 1);
}

TEST_F(Files, TheCatalogueGrammar) {
  Write("nachweis.def",
        "«»\n"
        "7 0x3 011 1 1 1 0 0 2 2 1 «Typ sieben» «Beschreibung» «HILFE_7» 1 2 3\n"
        "3 Y 10 4 L 1 # 5 «Prüfen»\n"
        "1 L 0 15 «ohne Marke»\n"
        "2 A 1 3 2 (4 9) 12 «Wahl»\n"
        "5 T 6 69632 0 «Text»\n"
        "6 Q 7 «ohne Art»\n"
        "-1\n"
        "4 0 0 «Stäbe» 1 2 «Querschnitte» 2 0 «Knoten» 3 1 «Flächen»\n"
        "2.5\n"
        "8 1 1 1 1 1 1 1 1 1 1 «Typ acht» «» «» 0 0 0 -1 0 0.5\n"
        "9 1 1 1 1 1 1 1 1 1 1 «Typ neun» «» «» 0 0 0 -1 0 kein Maßstab\n"
        "10 1 1 1 1 1 1 1 1 1 1 «nie gelesen» «» «» 0 0 0 -1 0 1.0\n"
        "#COLORS\n0 0 0 0\n3 10 20 30\n40 1 2 3\n5 -1 0 0\n6 9 9 9\n"
        "#STRUCTURE\n* «Gruppe» (1 3 3 1 99) { + 7 (0 3 3 3 3) + 42 (0 0 0 0 0) } + 8 (0 0 0 0 0) #\n");
  Write("nachweis.val", "Eurocode_psi_X: 2 2 2 2 2 2 2 2 2 2 2\n");
  ASSERT_EQ(Read_Nchw_Def_File(), 1);
  EXPECT_DOUBLE_EQ(Eurocode_psi_X[0], 2);  // the overrides follow the catalogue
  EXPECT_EQ(nchw_types.count, 3);
  const Nchw_Type* t = Find_Nchw_Type(7);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->material_mask, 3);  // 0x3
  EXPECT_EQ(t->extr_mask, 9);      // 011
  EXPECT_EQ(t->lkom_mask, 1);
  EXPECT_EQ(t->extra[2], 3);
  EXPECT_EQ(std::string(t->description), "Beschreibung");
  ASSERT_EQ(t->n_buttons, 5);
  const Nchw_Option_Button* b = t->buttons;
  // "3 Y 10 4 L 1 # 5": one check box with id 4, default 1, 10 pixels
  // above and indent 5.
  EXPECT_EQ(b[0].id, 4);
  EXPECT_EQ(b[0].kind, 1);
  EXPECT_EQ(b[0].default_value, 1);
  EXPECT_EQ(b[0].space_before, 10);
  EXPECT_EQ(b[0].indent, 5);
  EXPECT_EQ(std::string(b[0].label), "Prüfen");
  // Without a marker the first digit of the indent takes its place.
  EXPECT_EQ(b[1].indent, 5);
  EXPECT_EQ(b[2].kind, 2);
  EXPECT_EQ(b[2].group, 3);
  EXPECT_EQ(b[2].value, 2);
  EXPECT_EQ(b[2].depends_on, 4);
  EXPECT_EQ(b[2].depends_extra, 9);
  EXPECT_EQ(b[2].indent, 12);
  EXPECT_EQ(b[3].kind, 3);
  EXPECT_EQ(b[3].space_before, 6);
  EXPECT_EQ(b[3].value, 69632);
  EXPECT_EQ(b[4].kind, 0);
  EXPECT_EQ(b[4].indent, 7);
  // Sheet: 90 + 19 a button + the space of kinds 1 to 3; the widest row.
  EXPECT_EQ(t->sheet_height, 90 + 5 * 19 + 10 + 6);
  Pop_RFont(4096);
  int width = 170;
  for (int j = 0; j < 4; ++j) {
    int w = b[j].indent + (b[j].kind == 3 ? 30 : 50) + Get_Text_Width(b[j].label) + 20;
    if (w > width) width = w;
  }
  Push_RFont();
  EXPECT_EQ(t->sheet_width, width);
  // Four object kinds: three kept, the fourth read past.
  EXPECT_EQ(t->n_object_kinds, 3);
  EXPECT_EQ(t->object_kind[2], 2);
  EXPECT_EQ(std::string(t->object_kind_name[2]), "Knoten");
  EXPECT_DOUBLE_EQ(t->scale, 2.5);
  EXPECT_DOUBLE_EQ(Find_Nchw_Type(8)->scale, 0.5);
  EXPECT_EQ(Find_Nchw_Type(8)->sheet_height, 0);  // no buttons, no sheet
  // Without its scale type 9 stays and the catalogue ends.
  EXPECT_NE(Find_Nchw_Type(9), nullptr);
  EXPECT_EQ(Find_Nchw_Type(10), nullptr);
  // Colours 0 and 3; 40 is skipped; a negative number ends the chapter.
  EXPECT_EQ(nchw_color_table.colour[3], Nearest_RGB_Color(10, 20, 30));
  EXPECT_EQ(nchw_color_table.colour[6], BLACK_CI);
  // The tree.
  ASSERT_EQ(nchw_structure_read, 1);
  const Nchw_Structure_Node* group = nchw_structure_root->first_child;
  EXPECT_EQ(std::string(nchw_structure_root->title), "ROOT");
  EXPECT_EQ(nchw_structure_root->expanded, 1);
  EXPECT_EQ(std::string(group->title), "Gruppe");
  EXPECT_EQ(group->font, 0x11000);
  EXPECT_EQ(group->colours[0], nchw_color_table.colour[3]);
  EXPECT_EQ(group->colours[3], BLACK_CI);  // 99: the default
  EXPECT_EQ(group->parent, nchw_structure_root);
  const Nchw_Structure_Node* seven = group->first_child;
  EXPECT_EQ(seven->type_id, 7);
  EXPECT_EQ(std::string(seven->title), Pad("Typ sieben", 50));
  EXPECT_EQ(seven->font, 4096);
  EXPECT_EQ(seven->colours[2], nchw_color_table.colour[3]);
  EXPECT_EQ(std::string(seven->next->title), "????????");
  EXPECT_EQ(seven->next->parent, group);
  EXPECT_EQ(group->next->type_id, 8);
  EXPECT_EQ(group->next->parent, nchw_structure_root);
}

TEST_F(Files, StructureErrorsAndAMissingCatalogue) {
  struct Case {
    const char* text;
    int result;
    const char* printed;
  } cases[] = {
      {"#COLORS\n#STRUCTURE\n+ 0 (0 0 0 0 0) #\n", 0,
       "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
      {"#COLORS\n#STRUCTURE\n* «A» (0 0 0 0 0) ? #\n", 0,
       "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
      {"#STRUCTURE\n#\n", 0, ""},  // no colours: neither chapter
      {"#COLORS\n1 2 3 4\n#STRUCTURE\n}} #\n", 1, ""},
  };
  for (const Case& c : cases) {
    std::FILE* f = Text_File(c.text);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Nchw_Def_Colors_And_Structure(f), c.result) << c.text;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    std::fclose(f);
  }
  Free_Nchw_Types();
  std::string box = Messages_Of([] { EXPECT_EQ(Read_Nchw_Def_File(), 0); });
  EXPECT_NE(box.find("Dateier\xF6"
                     "ffungsfehler:"),
            std::string::npos);
  EXPECT_NE(box.find(folder + "\\nachweis.def"), std::string::npos);
  EXPECT_EQ(nchw_types.loaded, 0);
  EXPECT_EQ(Read_Nchw_Section(nullptr), NCHW_READ_NO_CATALOGUE);
}

TEST_F(Files, TwentyButtonsAtMost) {
  std::string text = "«»\n7 1 1 1 1 1 1 1 1 1 1 «Viele» «» «» 0 0 0\n";
  for (int i = 1; i <= 22; ++i) text += std::to_string(i) + " L 0 # 5 «Knopf " + std::to_string(i) + "»\n";
  text += "-1 0 1.0\n";
  Write("nachweis.def", text);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Read_Nchw_Def_File(), 1);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n"), std::string::npos);
  const Nchw_Type* t = Find_Nchw_Type(7);
  EXPECT_EQ(t->n_buttons, 20);
  EXPECT_EQ(t->buttons[19].id, 22);
  EXPECT_EQ(t->buttons[18].id, 19);
}

// ---------------------------------------------------------------- NACHWEISE-2003

TEST_F(Files, TheSectionIsWrittenAsGivenAndReadBackByteForByte) {
  Nchw_Type* t = Section_Type();
  Nchw* n = Add_Test_Nchw(t, 7, 1);
  Set_Padded_Name(n->name, "Wand EG", NCHW_NAME_LENGTH);
  n->selection_mode[0] = 2;
  n->selection_mode[2] = 1;
  n->selection[0] = Create_Nchw_Id_List(35);
  for (int i = 0; i < 35; ++i) n->selection[0]->ids[i] = i + 1;
  n->options[0] = 1;
  n->options[2] = 2;
  n->remarks = Duplicate_String(__FILE__, __LINE__, "r", "Erste Zeile\nZweite Zeile");
  Extr* e = Append_Extr(n);
  ++n->n_extr;
  Set_Padded_Name(e->name, "Regel A", NCHW_RULE_NAME_LENGTH);
  *e = {};
  Set_Padded_Name(e->name, "Regel A", NCHW_RULE_NAME_LENGTH);
  e->owner = n;
  n->extr_head = n->extr_tail = e;
  e->number = 1;
  e->kind = 2;
  e->rule = e->std_rule = 2;
  e->limit_state = e->std_limit_state = 1;
  e->comb_type = e->std_comb_type = 1;
  e->n_rows = 1;
  e->rows = static_cast<Factor_Row*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "r", 1, sizeof(Factor_Row)));
  e->rows[0] = {3, 0, 1.0, 0.7, 1.5, 0.0};
  Lkom* l = Append_Lkom(n);
  l->owner = n;
  ++n->n_lkom;
  Set_Padded_Name(l->name, "LK 2", NCHW_RULE_NAME_LENGTH);
  l->number = 2;
  l->rule = l->std_rule = 2;
  l->leading = 1;
  l->limit_state = l->std_limit_state = 1;
  l->comb_type = l->std_comb_type = 1;
  l->n_rows = 2;
  l->rows = static_cast<Lkom_Row*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "r", 2, sizeof(Lkom_Row)));
  l->rows[0] = {3, 1, 0.7, 1.5, 1.05};
  l->rows[1] = {-2, 1, 1.0, -1.0, -1.0};
  Lkom_Gen_Rule* g = Append_Lkom_Gen_Rule(n);
  ++n->n_gen_rules;
  Set_Padded_Name(g->name, "Vorschrift", NCHW_RULE_NAME_LENGTH);
  g->number = 1;
  g->n_generated = -3001;
  g->rule_code = 1;
  g->also_without_imperfection = g->several_imperfections = 1;
  g->leading_unfavourable = g->main_combinations = 1;
  g->n_entries = 2;
  g->entries = static_cast<Lkom_Gen_Entry*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "e", 2, sizeof(Lkom_Gen_Entry)));
  g->entries[0] = {1, 1, 1, 0};
  g->entries[1] = {2, 3, 2, 4};
  g->factor_mode = 2;
  g->basis = 2;
  g->n_action_rows = g->n_load_case_rows = 1;
  g->action_rows = static_cast<Factor_Row*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "r", 1, sizeof(Factor_Row)));
  g->load_case_rows = static_cast<Factor_Row*>(Allocate_Cleared_Memory(__FILE__, __LINE__, "r", 1, sizeof(Factor_Row)));
  g->action_rows[0] = {1, 1, 1.0, 0.7, 1.5, 0.0};
  g->load_case_rows[0] = {3, 1, 0.5, 0.5, 2.0, 0.0};
  Lkom_Gen_Rule* s = Append_Lkom_Gen_Rule(n);
  ++n->n_gen_rules;
  Set_Padded_Name(s->name, "Standard", NCHW_RULE_NAME_LENGTH);
  s->number = 2;
  s->n_generated = 5;
  s->combination_type = 1;
  s->leading_unfavourable = s->main_combinations = 1;
  Nchw* second = Add_Test_Nchw(t, 8, 0);
  Set_Padded_Name(second->name, "Zweiter", NCHW_NAME_LENGTH);
  Add_Test_Nchw(nullptr, 9);  // without a type it is not written
  Nchw_Global_Settings& set = nchw_settings;
  set.snow_above_1000 = 1;
  set.gamma_g_variant = 2;
  set.gamma_c_seismic = 1.4;
  set.gamma_s_seismic = 1.1;
  set.service_class = 2;
  set.auto_extr_bits = 11;

  const std::string expected =
      "\nNACHWEISE-2003 2\n5\n"
      " 7 500 1 1 1 2 2 0 1 «" + Pad("Wand EG", 50) + "»\n"
      "    35 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30\n"
      "       31 32 33 34 35\n"
      "     0\n"
      "     0\n"
      "     3 1 0 2\n"
      "     1 1 2 2 2 0 0 1 1 1 1 0 0 «" + Pad("Regel A", 30) + "»\n"
      "          3 1.000000 0.700000 1.500000 0.000000\n"
      "     2 2 2 2 1 0 1 1 1 1 0 0 «" + Pad("LK 2", 30) + "»\n"
      "          3 1 0.700000 1.500000\n"
      "          -2 1 1.000000 -1.000000\n"
      "     1 -3001 2 1 0 0 1 1 1 1 0 «" + Pad("Vorschrift", 30) + "»\n"
      "          1 1 1 0\n"
      "          2 3 2 4\n"
      "1 1 2 2 0\n"
      " 1 1 1.000000 0.700000 1.500000 0.000000\n"
      " 3 1 0.500000 0.500000 2.000000 0.000000\n"
      "     2 5 0 0 0 1 0 0 1 1 0 «" + Pad("Standard", 30) + "»\n"
      "0 0 1 1 0\n"
      "TXB24\n«Erste Zeile\x01Zweite Zeile»\n"
      " 8 500 0 0 0 0 0 0 0 «" + Pad("Zweiter", 50) + "»\n"
      "     0\n     0\n     0\n"
      "     3 0 0 0\n"
      "TXB0\n"
      "Snow: 1\n"
      "Para: 4 2 1.50 1.15 1.30 1.00 1.50 1.15 1.40 1.10\n"
      "Holz: 2 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
      "more: 1 300 150 200 100 200 100\n"
      "rest: 11 0\n";
  const std::string text = Section_Text();
  EXPECT_EQ(text, expected);
  Set_Nchw_Global_Defaults(&nchw_settings);
  ASSERT_EQ(Read_Section(text), NCHW_READ_COMPLETE);
  EXPECT_EQ(Count_Nchw(), 2);
  EXPECT_EQ(Section_Text(), expected);
  const Nchw* back = nchw_list.head;
  EXPECT_EQ(back->tree_state, 2);
  EXPECT_EQ(back->type, t);
  EXPECT_DOUBLE_EQ(back->lkom_head->rows[1].factor, -1.0);
  EXPECT_EQ(back->lkom_head->owner, back);
  EXPECT_STREQ(back->remarks, "Erste Zeile\nZweite Zeile");
  EXPECT_EQ(back->gen_head->next->factor_mode, 1);
  EXPECT_EQ(back->next->options[1], 0);  // read, not the default
}

TEST_F(Files, OlderVersionsAreRead) {
  Nchw_Type* t = Section_Type();
  t->std_comb_type = 2;
  struct Case {
    const char* what;
    std::string text;
    int verifications, gen_rules, factor_mode, plus_minus, action_rows;
  } cases[] = {
      {"version 1",
       "NACHWEISE-2001 2\n"
       " 7 500 1 0 0 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       " 8 500 1 0 0 0 0 0 «Zwei»\n     0\n     0\n     0\n     0\n",
       2, 0, 0, 0, 0},
      {"version 2",
       "NACHWEISE-2003 1\n2\n"
       " 7 500 1 0 0 1 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       "     1 12 1 1 0 0 0 0 1 1 «Vorschrift»\n          2 3 3 0\n",
       1, 1, 1, 0, 0},
      {"version 3",
       "NACHWEISE-2003 1\n3\n"
       " 7 500 1 0 0 1 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       "     1 12 1 1 0 0 0 0 1 1 «Vorschrift»\n          2 3 3 0\n"
       "0 1 2 1 0\n 1 1 1.0 0.7 1.5 0.0\n",
       1, 1, 2, 0, 1},
      {"version 4",
       "NACHWEISE-2003 1\n4\n"
       " 7 500 1 0 0 1 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       "     1 12 1 1 0 0 0 0 1 1 1 «Vorschrift»\n          2 3 3 0\n"
       "0 1 2 1 0\n 1 1 1.0 0.7 1.5 0.0\n",
       1, 1, 2, 1, 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Read_Section(c.text), NCHW_READ_COMPLETE) << c.what;
    ASSERT_EQ(Count_Nchw(), c.verifications) << c.what;
    const Nchw* n = nchw_list.head;
    EXPECT_EQ(n->n_gen_rules, c.gen_rules) << c.what;
    EXPECT_EQ(n->options[1], 1) << c.what;  // no option values: the defaults
    EXPECT_EQ(n->remarks, nullptr) << c.what;
    if (c.gen_rules) {
      const Lkom_Gen_Rule* g = n->gen_head;
      EXPECT_EQ(g->n_generated, 12);
      EXPECT_EQ(g->rule_code, 1);
      EXPECT_EQ(g->main_combinations, 1);
      EXPECT_EQ(g->n_entries, 1);
      EXPECT_EQ(g->factor_mode, c.factor_mode) << c.what;
      EXPECT_EQ(g->imperfections_plus_minus, c.plus_minus) << c.what;
      EXPECT_EQ(g->n_action_rows, c.action_rows) << c.what;
    }
    // Written again as version 5 and read back: the same.
    const std::string v5 = Section_Text();
    ASSERT_EQ(Read_Section(v5), NCHW_READ_COMPLETE);
    EXPECT_EQ(Section_Text(), v5) << c.what;
  }
}

TEST_F(Files, AStandardRuleWithoutFactorLinesKeepsThePersistentSituation) {
  // G, Q and an accidental action, one load case each; a standard rule
  // from version 2 (no factor lines) and one whose factor line is damaged.
  Export_Test_Structure({{1, EINW_PERMANENT, 0}, {2, EINW_VARIABLE, 0}, {3, EINW_SPECIAL, 10}}, {},
                        {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}});
  Section_Type();
  const std::string rule_line =
      " 7 500 1 0 0 1 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
      "     1 4 6 1 0 0 0 0 1 1 %s«Vorschrift»\n"
      "          1 1 0 0\n          1 2 1 0\n          1 3 0 0\n"
      "          2 1 3 0\n          2 2 3 0\n          2 3 3 0\n";
  auto section = [&](int version, const char* factor_line) {
    char text[1024];
    std::snprintf(text, sizeof text, rule_line.c_str(), version >= 4 ? "0 " : "");
    return "NACHWEISE-2003 1\n" + std::to_string(version) + "\n" + text + factor_line;
  };
  for (const std::string& text : {section(2, ""), section(5, "0 0 1\n")}) {
    Read_Section(text);
    ASSERT_EQ(Count_Nchw(), 1) << text;
    Lkom_Gen_Rule* g = nchw_list.head->gen_head;
    ASSERT_NE(g, nullptr) << text;
    EXPECT_EQ(g->factor_mode, 1) << text;
    EXPECT_EQ(g->basis, 0) << text;
    // G alone and with the leading Q, G either way; no accidental load.
    Update_Nchw_Derived_Data();
    EXPECT_EQ(g->n_generated, 4) << text;
    Run_Stored_Lkom_Gen_Rule(g);
    EXPECT_EQ(Generated(), (std::vector<std::string>{"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50"}))
        << text;
    Reset_Generation_State();
    // The action flags stay as the rule holds them.
    EXPECT_EQ(g->entries[1].state, 1);
    EXPECT_EQ(g->entries[0].state + g->entries[2].state, 0);
  }
}

TEST_F(Files, NamesWithQuotesAndApostrophesAreWrittenSoThatTheyReadBack) {
  Nchw_Type* t = Section_Type();
  Nchw* first = Add_Test_Nchw(t, 1, 1);
  Set_Padded_Name(first->name, "Wand «EG» 'Nord'", NCHW_NAME_LENGTH);
  Extr* e = Append_Extr(first);
  ++first->n_extr;
  e->number = 1;
  e->kind = 2;
  Set_Padded_Name(e->name, "Regel » mit Ende", NCHW_RULE_NAME_LENGTH);
  Nchw* second = Add_Test_Nchw(t, 2, 1);
  Set_Padded_Name(second->name, "Decke", NCHW_NAME_LENGTH);
  const std::string text = Section_Text();
  ASSERT_EQ(Read_Section(text), NCHW_READ_COMPLETE);
  // Every verification after the names is there; the quotes in the names
  // are the nearest signs that cannot end a quoted text.
  ASSERT_EQ(Count_Nchw(), 2);
  EXPECT_EQ(Trimmed(nchw_list.head->name), "Wand <EG> 'Nord'");
  EXPECT_EQ(Trimmed(nchw_list.head->extr_head->name), "Regel > mit Ende");
  EXPECT_EQ(Trimmed(nchw_list.tail->name), "Decke");
  EXPECT_EQ(Section_Text(), text);

  // The state section's texts likewise.
  Nchw_Editor_Config written{}, read{};
  std::snprintf(written.program_name, sizeof written.program_name, "Programm »X«");
  std::snprintf(written.global_help_key, sizeof written.global_help_key, "HILFE");
  const std::string state = Capture([&](std::FILE* f) { Write_Nchw_State_Section(f, &written); });
  std::FILE* f = Text_File(state);
  EXPECT_EQ(Read_Nchw_State_Section(f, &read), 1);
  std::fclose(f);
  EXPECT_STREQ(read.program_name, "Programm >X<");
  EXPECT_STREQ(read.global_help_key, "HILFE");
}

// A remark keeps its quote bytes; a closing byte followed by a carriage
// return, which would end the chunk, is written as the actions' remarks are:
// the carriage return as a blank. The verification behind it reads whole.
TEST_F(Files, RemarksWithQuoteBytesAndCarriageReturnsReadBackWhole) {
  Nchw_Type* t = Section_Type();
  Nchw* first = Add_Test_Nchw(t, 1, 1);
  first->remarks = Duplicate_String(__FILE__, __LINE__, "r", "Wand \xAE" "EG\xAF\r\nNord \xAF\r");
  Nchw* second = Add_Test_Nchw(t, 2, 1);
  Set_Padded_Name(second->name, "Decke", NCHW_NAME_LENGTH);
  const std::string text = Section_Text();
  ASSERT_EQ(Read_Section(text), NCHW_READ_COMPLETE);
  ASSERT_EQ(Count_Nchw(), 2);
  EXPECT_STREQ(nchw_list.head->remarks, "Wand \xAE" "EG\xAF \nNord \xAF ");
  EXPECT_EQ(Trimmed(nchw_list.tail->name), "Decke");
  EXPECT_EQ(Section_Text(), text);
}

TEST_F(Files, WhatTheReaderMendsAndDrops) {
  Nchw_Type* t = Section_Type();
  t->std_comb_type = 2;
  t->comb_type_mask = 6;
  nchw_settings.gamma_c_seismic = 1.4;
  nchw_settings.gamma_m_persistent = 1.25;
  nchw_settings.auto_extr_bits = 5;
  nchw_settings.limit_qp = 250;
  const std::string text =
      "NACHWEISE-2003 2\n5\n"
      " 7 500 1 1 0 0 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
      "     1 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 «Regel»\n          3 1.0 0.7 1.5 0.0\n"
      "TXB0\n"
      " 8 501 1 1 0 0 0 0 0 «Fremd»\n     0\n     0\n     0\n     0\n"
      "     1 0 2 2 2 0 0 1 1 1 1 0 0 «Regel»\n"
      "TXB0\n"
      "Snow: -3\n"
      "Para: 4 3 1.60 1.20 1.30 1.00 1.50 1.15\n"
      "Holz: 1 0 0\n";
  ASSERT_EQ(Read_Section(text), NCHW_READ_COMPLETE);
  // The verification of an unknown type is dropped with its rules.
  ASSERT_EQ(Count_Nchw(), 1);
  const Extr* e = nchw_list.head->extr_head;
  EXPECT_EQ(e->rule, t->rule_mask);
  EXPECT_EQ(e->std_rule, t->std_rule);
  EXPECT_EQ(e->limit_state, t->limit_state_mask);
  EXPECT_EQ(e->std_limit_state, t->limit_state_mask);
  EXPECT_EQ(e->comb_type, 6);
  EXPECT_EQ(e->std_comb_type, 2);
  const Nchw_Global_Settings& s = nchw_settings;
  EXPECT_EQ(s.snow_above_1000, 0);
  EXPECT_EQ(s.gamma_g_variant, 3);
  EXPECT_DOUBLE_EQ(s.gamma_c_persistent, 1.6);
  EXPECT_DOUBLE_EQ(s.gamma_c_seismic, 1.5);  // not both there: the start values
  EXPECT_DOUBLE_EQ(s.gamma_s_seismic, 1.15);
  EXPECT_EQ(s.service_class, 1);
  EXPECT_DOUBLE_EQ(s.gamma_m_persistent, 1.25);  // three integers: the factors stay
  EXPECT_DOUBLE_EQ(s.limit_qp, 250);
  EXPECT_EQ(s.auto_extr_bits, 0);
}

TEST_F(Files, RealsReadBackHoweverLongTheirPrintedForm) {
  // "%f" writes a large factor with all its digits (up to 317 characters).
  char printed[800];
  std::snprintf(printed, sizeof printed, "%f %f ", 1e300, -1.7e308);
  std::FILE* f = Text_File(printed + std::string(500, '9') + " 2.5");
  double value = 0;
  ASSERT_EQ(Scan_Real(f, &value), 1);
  EXPECT_EQ(value, 1e300);
  ASSERT_EQ(Scan_Real(f, &value), 1);
  EXPECT_EQ(value, -1.7e308);
  EXPECT_EQ(Scan_Real(f, &value), 0);  // longer than any the writer makes: read past
  ASSERT_EQ(Scan_Real(f, &value), 1);
  EXPECT_EQ(value, 2.5);
  std::fclose(f);
}

TEST_F(Files, NamesOverSeveralLinesAreReadAsOneLine) {
  // Written back with its line break, such a name would stand as a line of
  // its own, which the next read could take for a section.
  Section_Type();
  const std::string text =
      "NACHWEISE-2003 1\n5\n"
      " 7 500 1 1 0 0 0 0 0 «Wand\nNACHWEISE-STATE 0»\n     0\n     0\n     0\n     0\n"
      "     1 0 2 2 2 0 0 1 1 1 1 0 0 «Re\r\ngel»\n"
      "TXB0\nSnow: 0\n";
  ASSERT_EQ(Read_Section(text), NCHW_READ_COMPLETE);
  EXPECT_EQ(std::string(nchw_list.head->name), Pad("Wand NACHWEISE-STATE 0", NCHW_NAME_LENGTH));
  EXPECT_EQ(std::string(nchw_list.head->extr_head->name), Pad("Re  gel", NCHW_RULE_NAME_LENGTH));
  const std::string written = Section_Text();
  EXPECT_EQ(written.find("\nNACHWEISE-STATE"), std::string::npos);
  ASSERT_EQ(Read_Section(written), NCHW_READ_COMPLETE);
  EXPECT_EQ(Section_Text(), written);
}

TEST_F(Files, DamagedSectionsEndTheReading) {
  Section_Type();
  struct Case {
    const char* what;
    std::string text;
    int result, verifications, snow;
  } cases[] = {
      {"a header", "NACHWEISE-2003 1\n5\n 7 500 x\nSnow: 0\n", NCHW_READ_DAMAGED, 0, 1},
      {"a row",
       "NACHWEISE-2003 1\n5\n 7 500 1 1 0 0 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       "     1 1 2 2 2 0 0 1 1 1 1 0 0 «Regel»\n          3 1.0 x\nSnow: 0\n",
       NCHW_READ_DAMAGED, 1, 1},
      {"a rule line ends only the rules",
       "NACHWEISE-2003 1\n5\n 7 500 1 2 0 0 0 0 0 «Eins»\n     0\n     0\n     0\n     0\n"
       "     1 0 2 2 2 0 0 1 1 1 1 0 0 «Regel»\n     2 0 2 x TXB0\nSnow: 0\n",
       NCHW_READ_COMPLETE, 1, 0},
      {"a name ends the verifications",
       "NACHWEISE-2003 2\n5\n 7 500 1 0 0 0 0 0 0 x\nSnow: 0\n", NCHW_READ_COMPLETE, 0, 0},
      {"no section", "EINWIRK-2003 7\n", NCHW_READ_NO_SECTION, 0, 1},
      {"version 0", "NACHWEISE-2003 1\n0\nSnow: 0\n", NCHW_READ_NO_SECTION, 0, 1},
  };
  for (const Case& c : cases) {
    Add_Test_Nchw(nchw_types.head, 1);  // replaced in every case
    nchw_settings.snow_above_1000 = 1;
    ASSERT_EQ(Read_Section(c.text), c.result) << c.what;
    EXPECT_EQ(Count_Nchw(), c.verifications) << c.what;
    EXPECT_EQ(nchw_settings.snow_above_1000, c.snow) << c.what;
  }
  // The row array of a damaged rule is freed.
  Read_Section(cases[1].text);
  EXPECT_EQ(nchw_list.head->extr_head->n_rows, 0);
  EXPECT_EQ(nchw_list.head->extr_head->rows, nullptr);
  // A younger version: the warning, then read as version 5.
  std::string box = Messages_Of([&] {
    EXPECT_EQ(Read_Section("NACHWEISE-2003 0\n6\nSnow: 1\n"), NCHW_READ_COMPLETE);
  });
  EXPECT_NE(box.find("einer jüngeren Version des Eingabemoduls erzeugt."), std::string::npos);
  EXPECT_EQ(nchw_settings.snow_above_1000, 1);
  // The hook of a structure file without the section.
  static int called = 0;
  Notify_No_Nchw_Section = [](std::FILE*) { ++called; };
  Read_Section("\n");
  Notify_No_Nchw_Section = [](std::FILE*) {};
  EXPECT_EQ(called, 1);
}

TEST_F(Files, HostileNumbersAreRefused) {
  // Numbers of a damaged section that no field can take end the reading
  // as any damage does: an id or row number without a negation in int, a
  // factor that is no finite number, and a row cut short that would take
  // the next row's values.
  Section_Type();
  const std::string head = "NACHWEISE-2003 1\n5\n 7 500 1 1 1 0 2 0 0 «Eins»\n";
  const std::string rule = "     1 2 2 2 2 0 0 1 1 1 1 0 0 «Regel»\n";
  const std::string collective = "     1 1 2 2 0 0 1 1 1 1 0 0 «LK»\n";
  const std::string good_rows = "          3 1.0 1.0 1.35 1.0\n          4 1.0 0.7 1.5 0.0\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"selection id", head + "     1 -2147483648\n     0\n     0\n     0\n" + rule + good_rows + collective +
                           "          3 1 1.0 1.35\n"},
      {"row number", head + "     0\n     0\n     0\n     0\n" + rule + good_rows + collective +
                         "          -2147483648 1 1.0 1.0\n"},
      {"nan factor", head + "     0\n     0\n     0\n     0\n" + rule +
                         "          3 1.0 nan 1.35 1.0\n          4 1.0 0.7 1.5 0.0\n" + collective +
                         "          3 1 1.0 1.35\n"},
      {"inf factor", head + "     0\n     0\n     0\n     0\n" + rule + good_rows + collective +
                         "          3 1 1.0 inf\n"},
      {"short row", head + "     0\n     0\n     0\n     0\n" + rule +
                        "          3 1.0 1.0 1.35\n          4 1.0 0.7 1.5 0.0\n" + collective +
                        "          3 1 1.0 1.35\n"},
  };
  const std::string tail = "TXB0\nSnow: 0\n";
  for (const Case& c : cases) EXPECT_EQ(Read_Section(c.text + tail), NCHW_READ_DAMAGED) << c.what;
  // The same section with its numbers whole reads completely.
  ASSERT_EQ(Read_Section(head + "     1 5\n     0\n     0\n     0\n" + rule + good_rows + collective +
                         "          3 1 1.0 1.35\n" + tail),
            NCHW_READ_COMPLETE);
  EXPECT_EQ(nchw_list.head->extr_head->n_rows, 2);
  EXPECT_EQ(nchw_list.head->lkom_head->n_rows, 1);

  // The editor's configuration from a state section: a generation limit
  // below one collective, and names of the catalogue and value files that
  // name a folder or are no file's name, are refused; what was set stays.
  Nchw_Editor_Config c{};
  ASSERT_EQ(Get_Nchw_Editor_Config(&c), 1);
  for (int generation : {0, -5, INT_MIN}) {
    c.lkom_limits[1] = generation;
    Set_Nchw_Editor_Config(&c);
    int limit = 0;
    Get_Lkom_Count_Limits(nullptr, &limit, nullptr, nullptr);
    EXPECT_EQ(limit, 3000) << generation;
  }
  for (const char* name :
       {"../nachweis.def", "sub/nachweis.def", "..\\nachweis.def", "C:nachweis.def", "..", "", "nach\nweis.def",
        "nach*weis.def"}) {
    std::snprintf(c.def_file_name, sizeof c.def_file_name, "%s", name);
    std::snprintf(c.val_file_name, sizeof c.val_file_name, "%s", name);
    Set_Nchw_Editor_Config(&c);
    EXPECT_STREQ(Get_Nchw_Def_File_Name(), "nachweis.def") << name;
    EXPECT_STREQ(Get_Nchw_Val_File_Name(), "nachweis.val") << name;
  }
  EXPECT_EQ(Set_Nchw_Def_File_Name("eigen.def"), 1);
  EXPECT_STREQ(Get_Nchw_Def_File_Name(), "eigen.def");
  Set_Nchw_Def_File_Name(nullptr);
  // Texts of the host with line breaks (or quote bytes) are written quoted:
  // those bytes become blanks.
  std::snprintf(c.program_name, sizeof c.program_name, "%s", "Pfahl\nrost\xAF");
  std::snprintf(c.global_help_key, sizeof c.global_help_key, "%s", "HILFE\r\nNACHWEISE-2003");
  Set_Nchw_Editor_Config(&c);
  Nchw_Editor_Config back{};
  Get_Nchw_Editor_Config(&back);
  EXPECT_STREQ(back.program_name, "Pfahl rost ");
  EXPECT_STREQ(back.global_help_key, "HILFE  NACHWEISE-2003");
  Set_Lkom_Limit_And_Program_Name(-1, "STA\nTIK");
  Get_Nchw_Editor_Config(&back);
  EXPECT_STREQ(back.program_name, "STA TIK");
}

// ---------------------------------------------------------------- ARGS, STATE

TEST_F(Files, TheArgumentsSection) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&text, &size);
  EXPECT_EQ(Write_Nchw_Args_Section(f, nullptr), 1);
  Nchw_Editor_Args a = {3, 4, 5, 6, 7, {8, 9, 10, 11}, nullptr};
  EXPECT_EQ(Write_Nchw_Args_Section(f, &a), 1);
  std::fclose(f);
  std::string s(text, size);
  std::free(text);
  EXPECT_EQ(s, "\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n"
               "\nNACHWEISE-ARGS 0\n3\n4 5 6 7\n8 9 10 11\n");
  std::FILE* in = Text_File(s.substr(s.find("\nNACHWEISE-ARGS", 1)));
  Nchw_Editor_Args* back = Read_Nchw_Args_Section(in);
  std::fclose(in);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->flags, 3);
  EXPECT_EQ(back->gen_rule_number, 7);
  EXPECT_EQ(back->reserved[3], 11);
  EXPECT_EQ(back->type_filter, nullptr);
  Free_Nchw_Args(back);
  Free_Nchw_Args(nullptr);
  for (const char* bad : {"NACHWEISE-ARGS 0\n1\n2 3\n", "EINWIRK-ARGS 7\n"}) {
    in = Text_File(bad);
    EXPECT_EQ(Read_Nchw_Args_Section(in), nullptr) << bad;
    std::fclose(in);
  }
  EXPECT_EQ(Write_Nchw_Args_Section(nullptr, nullptr), 0);
  EXPECT_EQ(Read_Nchw_Args_Section(nullptr), nullptr);
}

TEST_F(Files, TheStateSection) {
  Nchw_Editor_Config c{};
  ASSERT_EQ(Get_Nchw_Editor_Config(&c), 1);
  c.max_lkoms = 500;
  std::snprintf(c.program_name, sizeof c.program_name, "%s", "Pfahlrost");
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&text, &size);
  EXPECT_EQ(Write_Nchw_State_Section(f, &c), 1);
  std::fclose(f);
  std::string s(text, size);
  std::free(text);
  EXPECT_EQ(s, "\nNACHWEISE-STATE 0\n31\n3000 3000 2000 100\n0\n0 0 0 1 1\n0\n«nachweis.def»\n"
               "«nachweis.val»\n1\n«XNCHW_GLOBAL»\n500\n«Pfahlrost»\n");
  Nchw_Editor_Config back{};
  std::FILE* in = Text_File(s);
  EXPECT_EQ(Read_Nchw_State_Section(in, &back), 1);
  std::fclose(in);
  EXPECT_EQ(std::memcmp(&back, &c, sizeof c), 0);
  // A text longer than its field is cut; a missing number stops.
  std::string long_name(300, 'x');
  in = Text_File("NACHWEISE-STATE 0\n7\n1 2 3 4\n1\n0 0 0 0 0\n1\n«" + long_name + "»\n«v»\n");
  EXPECT_EQ(Read_Nchw_State_Section(in, &back), 0);
  std::fclose(in);
  EXPECT_EQ(back.settings_flags, 7);
  EXPECT_EQ(std::strlen(back.def_file_name), 259u);
  EXPECT_STREQ(back.val_file_name, "v");
  // A text over two lines is read as one.
  in = Text_File("NACHWEISE-STATE 0\n7\n1 2 3 4\n1\n0 0 0 0 0\n1\n«d\nNACHWEISE-ARGS»\n«v»\n");
  EXPECT_EQ(Read_Nchw_State_Section(in, &back), 0);
  std::fclose(in);
  EXPECT_STREQ(back.def_file_name, "d NACHWEISE-ARGS");
  EXPECT_EQ(Read_Nchw_State_Section(nullptr, &back), 0);
  EXPECT_EQ(Write_Nchw_State_Section(stderr, nullptr), 0);
}

// ---------------------------------------------------------------- _BOP.EIN

TEST_F(Files, TheFactorFile) {
  char old_dir[4096];
  ASSERT_NE(getcwd(old_dir, sizeof old_dir), nullptr);
  ASSERT_EQ(chdir(folder.c_str()), 0);
  const std::string defaults = "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n";
  EXPECT_EQ(Write_Nchw_Bop_File("P123"), 0);
  EXPECT_EQ(Read_All("P123_BOP.EIN"), defaults);
  EXPECT_EQ(Write_Nchw_Bop_File("AB"), 0);
  EXPECT_EQ(Read_All("AB_BOP.EIN"), defaults);
  nchw_settings.gamma_c_seismic = 1.35;
  EXPECT_EQ(Write_Nchw_Bop_File("P1234567"), 0);
  EXPECT_EQ(Read_All("P123_BOP.EIN"), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.35  1.15\n");
  EXPECT_EQ(Write_Nchw_Bop_File("../x"), 1);  // no way into another folder
  EXPECT_EQ(Write_Nchw_Bop_File(nullptr), 1);
  nchw_settings.settings_flags = 0x1b;
  EXPECT_EQ(Write_Nchw_Bop_File("CD"), 0);
  EXPECT_FALSE(std::filesystem::exists("CD_BOP.EIN"));
  // No temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);
  ASSERT_EQ(chdir(old_dir), 0);
}
