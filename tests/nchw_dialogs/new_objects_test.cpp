// The sheets that create a verification (compact sheet and type chooser),
// a load collective and an extremization rule, from the editor's bar.
#include <cstdio>
#include <vector>

#include "nachweise/nchw_files.h"
#include "tests/nchw_dialogs/dialogs_fixture.h"
#include "test_support/layout_check.h"

namespace {
// Presses bar buttons 1, 2 and 3 through queued script commands and checks which verification,
// rule or collective the sheets leave behind. A test queues its clicks and step callbacks first
// and then starts the editor, which works through them; what a callback reads from an open sheet
// goes into locals that are checked after the editor has returned. Once Read_Structure has loaded
// a tree, bar button 1 leads to the type chooser with codes 1 and 2, otherwise to the compact
// sheet with codes 11 and 12.
enum { BAR_NEW_NCHW = 1, BAR_NEW_EXTR = 2, BAR_NEW_LKOM = 3 };
enum { COMPACT_OK = 11, COMPACT_CANCEL = 12, CHOOSER_OK = 1, CHOOSER_CANCEL = 2, OBJECT_OK = 1, OBJECT_LIST = 3 };
}  // namespace

class New_Objects : public Dialogs {
 protected:
  // Frees the tree from Read_Structure: one left behind would give the next test the type chooser
  // where it expects the compact sheet.
  void TearDown() override {
    Free_Nchw_Structure();
    Dialogs::TearDown();
  }
  // Without verifications the editor opens the global settings first:
  // Break there.
  static constexpr const char* SETTINGS_BREAK = "button 2\n";
  // With finish false a step callback has to queue the closing button 11 itself, because its
  // commands come into being while the sheet is open. The result 1 stands for leaving by OK.
  void run_editor(bool finish = true) {
    if (finish) script("button 11");
    EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  }
  static Nchw* last_nchw() {
    Nchw* n = nchw_list.head;
    while (n && n->next) n = n->next;
    return n;
  }
  // The chapters #COLORS and #STRUCTURE from text.
  static void Read_Structure(const std::string& text) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    // The stream stands behind the text just written; without the rewind the parser would start at
    // its end.
    std::rewind(f);
    EXPECT_EQ(Read_Nchw_Def_Colors_And_Structure(f), 1);
    std::fclose(f);
  }
  // A click on the chooser's tree line (0 the first node).
  static std::string tree_node(int line) { return at(8 + 100, 39 + 43 + 14 * line - 4); }
};

TEST_F(New_Objects, CompactSheetProposesNumberAndTakesTheTypesName) {
  // The type's description normalises a combination-type mask it cannot
  // show.
  type->limit_state_mask = 2;
  type->comb_type_mask = 0;
  bool free_choice = false;
  script(std::string(SETTINGS_BREAK) + "button 1");
  step([&] { free_choice = KAVTest_Text_Visible("frei wählbar") != 0; });
  queue_snapshot("nchw_dialogs_new_nchw");
  script("button 11");
  run_editor();
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_EQ(nchw_list.head->number, 1);
  EXPECT_EQ(trimmed(nchw_list.head->name), "Biegung") << "a blank name takes the type's";
  EXPECT_EQ(nchw_list.head->type, type);
  EXPECT_EQ(nchw_list.head->flags, 1);
  EXPECT_TRUE(free_choice);
  // The 0 set above has become 7 in the catalogue type itself, not in a copy held by the sheet.
  EXPECT_EQ(type->comb_type_mask, 7);

  // Numbers 2 and 9 (and the new 1): 10 is proposed; cancel creates nothing.
  Verification(type, 2, "Zwei");
  Verification(type, 9, "Neun");
  // No SETTINGS_BREAK from here on: verifications exist, so the settings sheet stays away and its
  // button 2 would hit the main sheet's bar instead.
  script("button 1\nbutton 12");
  run_editor();
  EXPECT_EQ(Count_Nchw(), 3);
  script("button 1\nbutton 11");
  run_editor();
  ASSERT_EQ(Count_Nchw(), 4);
  // One more than 9; the free numbers 3 to 8 are not filled.
  EXPECT_EQ(last_nchw()->number, 10);
}

TEST_F(New_Objects, ANumberBelowOneBecomesOne) {
  script(std::string(SETTINGS_BREAK) + "button 1");
  step([&] {
    KAVTest_Control field = find(KAVTEST_FLOAT, "");
    // The commands cover the field, the message and both sheets. The last button 11 leaves the
    // main sheet, which is why run_editor must not add another.
    script("click " + xy(field.x1 + 8, (field.y1 + field.y2) / 2) +
           "\ntype -3\nkey Enter\nbutton 11\nkey Enter\nbutton 11");
  });
  run_editor(false);
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_EQ(nchw_list.head->number, 1);
  EXPECT_EQ(last_message(), "Nachweisnummer muß\ngrößer als 0 sein!\n");
}

TEST_F(New_Objects, TypeChooserOpensGroupsAndTakesOnlyATypeNode) {
  // A chain of six groups with the type at the bottom, seven levels.
  std::string text = "#COLORS\n0 0 0 0\n1 255 255 255\n#STRUCTURE\n";
  for (int k = 1; k <= 6; ++k) text += "* «Gruppe " + std::to_string(k) + "» (1 0 0 1 0)\n{\n";
  text += "+ 7 (0 0 0 1 0)\n";
  for (int k = 1; k <= 6; ++k) text += "}\n";
  Read_Structure(text + "#\n");
  std::vector<int> ok_states;
  int type_x = 0;
  script(std::string(SETTINGS_BREAK) + "button 1");
  step([&] {
    ok_states.push_back(state_of(CHOOSER_OK));
    std::string clicks;
    for (int line = 0; line < 6; ++line) clicks += tree_node(line) + "\n";
    script(clicks);
    // Nested because the clicks just queued run after this callback returns; read here, the state
    // would still be the one before them.
    step([&] {
      ok_states.push_back(state_of(CHOOSER_OK));  // the sixth group is selected
      int y = 0;
      if (View_Area_Item* label = view_item(VIEW_ITEM_LABEL, "Biegung", &type_x, &y)) type_x = label->x1;
      script(tree_node(6));
      step([&] {
        ok_states.push_back(state_of(CHOOSER_OK));
        queue_snapshot("nchw_dialogs_type_chooser");
        script("button 1\nbutton 11");
      });
    });
  });
  run_editor(false);
  // OK is inactive with nothing selected and with a group selected, and becomes active on the type
  // node.
  EXPECT_EQ(ok_states, (std::vector<int>{-1, -1, 1}));
  // 34 + 84 = 118: 14 pixels for each of the six groups above the type.
  EXPECT_EQ(type_x, 34 + 14 * 6) << "the seventh level is indented like the others";
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_EQ(nchw_list.head->type, type);
  EXPECT_EQ(chosen_type_node->type_id, 7) << "the choice is kept for the next call";
}

TEST_F(New_Objects, LayoutOfTheTypeChooserWithItsGroupsOpen) {
  std::string text = "#COLORS\n0 0 0 0\n1 255 255 255\n#STRUCTURE\n";
  for (int k = 1; k <= 3; ++k) text += "* «Nachweise der Gruppe " + std::to_string(k) + "» (1 0 0 1 0)\n{\n";
  text += "+ 7 (0 0 0 1 0)\n";
  for (int k = 1; k <= 3; ++k) text += "}\n";
  Read_Structure(text + "#\n");
  script(std::string(SETTINGS_BREAK) + "button 1");
  step([&] {
    script(tree_node(0) + "\n" + tree_node(1) + "\n" + tree_node(2) + "\n" + tree_node(3) + "\n");
    step([&] {
      layout_check::Expect_Good_Layout_All_Pages("Auswahl der Nachweisart");
      script("button 2\nbutton 11");
    });
  });
  run_editor(false);
}

TEST_F(New_Objects, VerificationWithoutExtremizationGetsNoRulesOrTheStandardGenerationRule) {
  type->extr_mask = 0;
  struct Case {
    int auto_gen_rule, gen_rules;
  } cases[] = {{0, 0}, {1, 1}};
  for (const Case& c : cases) {
    nchw_host.auto_gen_rule = c.auto_gen_rule;
    // The first round alone finds an empty list and with it the settings sheet; in the second, the
    // verification from the first round is there.
    script(std::string(Count_Nchw() == 0 ? SETTINGS_BREAK : "") + "button 1\nbutton 11");
    run_editor();
    Nchw* v = last_nchw();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->n_extr, 0);
    EXPECT_EQ(v->extr_head, nullptr);
    EXPECT_EQ(v->n_gen_rules, c.gen_rules);
    EXPECT_EQ(v->n_lkom, 0);
    if (c.gen_rules) {
      EXPECT_EQ(trimmed(v->gen_head->name), "Standardgenerierungsvorschrift");
    }
  }
  nchw_host.auto_gen_rule = 0;
}

TEST_F(New_Objects, NewCollectiveOfADin18800Verification) {
  Nchw_Type* other = Type(8, "Andere Art");
  other->lkom_mask = 2;
  Verification(other, 1, "Nur im Modus 1");
  script("button 3\nkey Enter");
  run_editor();
  EXPECT_NE(last_message().find("Lastkollektiv zugeordnet werden kann."), std::string::npos);

  Nchw_Type* steel = Type(52, "Stahlbau");
  steel->rule_mask = steel->std_rule = NCHW_RULE_DIN18800;
  Nchw* good = Verification(steel, 2, "Träger");
  Collective(good, 4, "LK vier");
  // The editor starts on the first verification, which takes none: the
  // good one is preselected, the number counts on from the first one's
  // collectives (none). The red verification is refused; the collective goes
  // to the good one, sorted by number, and its dialog opens (Break).
  std::string refused;
  // One step up from the preselected good verification reaches the red one; Enter then closes the
  // message of refusal.
  script("button 3\n" + choose(OBJECT_LIST, -1) + "\nkey Enter");
  step([&] { refused = last_message(); });
  queue_snapshot("nchw_dialogs_new_lkom");
  script("button 1\nbutton 30");
  run_editor();
  EXPECT_EQ(refused, "Dem soeben ausgewählten Nachweis\nkann im aktuellen Rechenmodus\n"
                     "kein Lastkollektiv zugeordnet werden!\n");
  ASSERT_EQ(good->n_lkom, 2);
  const Lkom* k = good->lkom_head;
  // The good verification already holds number 4, so counting from its own collectives would give
  // 5. Sorting puts the 1 in front, at the head.
  EXPECT_EQ(k->number, 1);
  EXPECT_EQ(trimmed(k->name), "Lastkollektiv 1");
  EXPECT_EQ(k->owner, good);
  EXPECT_EQ(k->leading, 1) << "fewer than two non-permanent actions";
  EXPECT_EQ(k->std_leading, 1);
  EXPECT_EQ(k->rule, NCHW_RULE_DIN18800);
}

TEST_F(New_Objects, NewExtremizationRuleIsUserDefinedWithAutomaticRules) {
  Nchw* v = Verification(type, 1, "Biegung Decke");
  Rule(v, 4, "Vier");
  nchw_settings.auto_extr_bits = 1;
  nchw_settings.gamma_g_variant = 2;
  script("button 2");
  queue_snapshot("nchw_dialogs_new_extr");
  script("button 1");
  run_editor();
  ASSERT_EQ(v->n_extr, 2);
  const Extr* e = v->extr_tail;
  EXPECT_EQ(e->number, 5);
  EXPECT_EQ(trimmed(e->name), "Extremierung 5");
  // The automatic rules switched on above do not turn a rule made from the bar into an automatic
  // one.
  EXPECT_EQ(e->kind, EXTR_USER_DEFINED);
  EXPECT_EQ(e->situation, 1);
  EXPECT_EQ(e->owner, v);
}
