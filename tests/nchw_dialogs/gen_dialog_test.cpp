// The dialog "Generierung von Lastkollektiven" and its take-over sheet,
// opened from the editor's command bar (button 5) or from a rule's panel.
#include <vector>

#include "tests/nchw_dialogs/dialogs_fixture.h"

namespace {

enum {
  GEN_OK = 2, GEN_BREAK = 3, GEN_NCHW = 11, GEN_RULE = 12, GEN_LIMIT = 13, GEN_COMB = 14,
  PAGE_GENERAL = 101, PAGE_FACTORS = 102, PAGE_GROUPINGS = 103, PAGE_STATES = 104,
  TAKE_CHOICE = 1, TAKE_OK = 10, TAKE_BREAK = 11
};

std::vector<int> numbers_of(const Nchw* v) {
  std::vector<int> numbers;
  for (const Lkom* k = v->lkom_head; k; k = k->next) numbers.push_back(k->number);
  return numbers;
}

}  // namespace

class GenDialog : public Dialogs {
 protected:
  // The editor runs the script from its command bar and ends with OK
  // (queued here, or by the last step when steps add the commands).
  void run_editor(bool finish = true) {
    if (finish) script("button 11");
    EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
    EXPECT_EQ(KAVTest_Sheet_Count(), 0);
  }
  // The screen point of the i-th entry of an item window.
  static std::string entry(int window, int i) {
    const int* v = gen_dialog.view[window];
    return xy(v[0] + 30, v[1] - gen_dialog.scroll[window] + 16 * (i + 1) - 8);
  }
  static std::string middle_of(int window) {
    const int* v = gen_dialog.view[window];
    return xy((v[0] + v[2]) / 2, (v[1] + v[3]) / 2);
  }
  static std::string move_entry(int from, int i, int to) {
    return "press " + entry(from, i) + "\nmove " + middle_of(from) + "\nmove " + middle_of(to) + "\nrelease " +
           middle_of(to);
  }
};

TEST_F(GenDialog, NeedsAVerificationThatTakesCollectivesInTheCurrentMode) {
  Nchw_Type* other = Type(8, "Andere Art");
  other->lkom_mask = 2;  // collectives only in the other calculation mode
  Nchw* red = Verification(other, 1, "Nur im Modus 1");
  script("button 5\nkey Enter");
  run_editor();
  EXPECT_EQ(last_message(),
            "Es existiert zur Zeit kein Nachweis,\ndem im aktuellen Rechenmodus ein\n"
            "Lastkollektiv zugeordnet werden kann.\n");

  // With a second verification the dialog opens on it; the red one is
  // refused and the list goes back.
  Nchw* good = Verification(type, 2, "Biegung Decke");
  Nchw* chosen = nullptr;
  script("button 5\n" + choose(GEN_NCHW, -1) + "\nkey Enter");
  step([&] { chosen = gen_dialog.nchw; });
  queue_snapshot("nchw_dialogs_generation");
  script("button 3");
  run_editor();
  EXPECT_EQ(last_message(),
            "Dem soeben ausgewählten Nachweis\nkann im aktuellen Rechenmodus\n"
            "kein Lastkollektiv zugeordnet werden!\n");
  EXPECT_EQ(chosen, good);
  EXPECT_EQ(red->n_lkom + good->n_lkom + good->n_gen_rules, 0) << "Break changes nothing";
  EXPECT_EQ(Generated_Lkom_Owner.lkom_head, nullptr);
}

TEST_F(GenDialog, GeneralRegisterFollowsTheCombinationRule) {
  type->rule_mask = 15;
  type->limit_state_mask = 3;
  type->comb_type_mask = 7;
  Verification(type, 1, "Biegung Decke");
  struct Seen {
    int limit, comb, leading, main;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    seen.push_back({state_of(GEN_LIMIT), state_of(GEN_COMB), check_state("mindestens ein Lastfall"),
                    check_state("Hauptkombinationen")});
  };
  // DIN 1055-100 (as the type), Eurocode, DIN 18800, characteristic; then
  // Eurocode in the serviceability limit state.
  script("button 5");
  step(look);
  for (int k = 1; k <= 3; ++k) {
    script(choose(GEN_RULE, 1));
    step(look);
  }
  // Characteristic combinations: the factor panel has no psi columns.
  bool psi_shown = true, gamma_shown = false;
  script("button 102");
  step([&] {
    psi_shown = view_item(VIEW_ITEM_LABEL, "dom") || view_item(VIEW_ITEM_LABEL, "sub");
    gamma_shown = view_item(VIEW_ITEM_LABEL, "sup") != nullptr;
  });
  script("button 101\n" + choose(GEN_RULE, -2) + "\n" + choose(GEN_LIMIT, 1));
  step(look);
  script("button 3");
  run_editor();
  EXPECT_FALSE(psi_shown);
  EXPECT_TRUE(gamma_shown);
  ASSERT_EQ(seen.size(), 5u);
  const int hidden = 0;
  // limit state, combination type, leading action, main combinations
  const int want[5][4] = {{1, 1, 1, hidden},
                          {1, -3, 1, hidden},
                          {-3, -3, hidden, 1},
                          {-3, -3, hidden, hidden},
                          {1, 1, 1, hidden}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(seen[k].limit, want[k][0]) << k;
    EXPECT_EQ(seen[k].comb, want[k][1]) << k;
    EXPECT_EQ(seen[k].leading, want[k][2]) << k;
    EXPECT_EQ(seen[k].main, want[k][3]) << k;
  }
}

TEST_F(GenDialog, OptionsAndListEntriesOfTheType) {
  // No imperfection: the three imperfection boxes are grey and collectives
  // without imperfections are on. The type allows only DIN 1055-100 and its
  // current combination type 1 leaves one gamma(G) entry.
  Verification(type, 1, "Biegung Decke");
  int without = -1, several = 0, plus_minus = 0, also_without = 0, rule_index = -1;
  std::string comb_shown;
  script("button 5\n" + choose(GEN_RULE, 1) + "\nkey Enter");
  step([&] {
    without = check_state("Lastkollektive auch ohne");
    several = check_state("unterschiedliche Imperfektionen");
    plus_minus = check_state("Imperfektionen (+/-)");
    also_without = gen_dialog.options[0];
    rule_index = gen_dialog.rule_index;
    comb_shown = KAVTest_Text_Visible("(G) = 1.00 / 1.00") && !KAVTest_Text_Visible("(G) = 1.00 / 1.35") ? "one" : "";
  });
  script("button 3");
  run_editor();
  EXPECT_EQ(without, -1);
  EXPECT_EQ(several, -1);
  EXPECT_EQ(plus_minus, -1);
  EXPECT_EQ(also_without, 1);
  EXPECT_NE(last_message().find("Rot dargestellte Listenelemente\nsind im aktuellen Nachweis\nBiegung\n"
                                "nicht erlaubt!\n"),
            std::string::npos);
  EXPECT_EQ(rule_index, 0) << "the red entry falls back to the type's rule";
  EXPECT_EQ(comb_shown, "one");
}

TEST_F(GenDialog, FactorPanelOfAnAccidentalTypeAndTheUsersFactors) {
  Nchw_Type* accidental = Type(81, "Anprall");
  Verification(accidental, 1, "Anprall Stütze");
  int situation = -1, first_enabled = -1, second_enabled = -1, fields_before = -1, fields_after = -1;
  bool psi_shown = false;
  script("button 5\nbutton 102");
  step([&] {
    situation = lkom_gen_work.design_situation;
    first_enabled = Is_View_Area_Item_Enabled(view_item(VIEW_ITEM_RADIO_TEXT, "ständige"));
    second_enabled = Is_View_Area_Item_Enabled(view_item(VIEW_ITEM_RADIO_TEXT, "außergewöhnliche"));
    fields_before = Is_View_Area_Item_Enabled(view_item(VIEW_ITEM_FLOAT_FIELD, ""));
    psi_shown = KAVTest_Text_Visible("dom") != 0;
    script(click_item(VIEW_ITEM_RADIO_TEXT, "benutzerdefiniert"));
    step([&] {
      fields_after = Is_View_Area_Item_Enabled(view_item(VIEW_ITEM_FLOAT_FIELD, ""));
      queue_snapshot("nchw_dialogs_generation_factors");
      // Back to standard: the question, answered no, keeps the user's mode.
      script(click_item(VIEW_ITEM_RADIO_TEXT, "standard") + "\nbutton 2");
      step([&] {
        EXPECT_EQ(lkom_gen_work.factor_mode, 2);
        script(click_item(VIEW_ITEM_RADIO_TEXT, "standard") + "\nbutton 1");
        step([&] {
          EXPECT_EQ(lkom_gen_work.factor_mode, 1);
          script("button 3\nbutton 11");
        });
      });
    });
  });
  run_editor(false);
  EXPECT_EQ(situation, 1);
  EXPECT_EQ(first_enabled, 0);
  EXPECT_EQ(second_enabled, 1);
  EXPECT_EQ(fields_before, 0) << "standard factors are not edited";
  EXPECT_EQ(fields_after, 1);
  EXPECT_TRUE(psi_shown);
  EXPECT_EQ(last_message(), "Faktoren auf \"standard\" zurücksetzen?\n");
}

TEST_F(GenDialog, StoredRuleOfAnAccidentalTypeKeepsTheAccidentalSituation) {
  // OK without a look at the factor register: the stored rule holds the
  // one situation the type knows.
  Nchw_Type* accidental = Type(81, "Anprall");
  Nchw* v = Verification(accidental, 1, "Anprall Stütze");
  script("button 5\nbutton 2\nbutton 10");
  run_editor();
  ASSERT_EQ(v->n_gen_rules, 1);
  ASSERT_NE(v->gen_head, nullptr);
  EXPECT_EQ(v->gen_head->factor_mode, 1);
  EXPECT_EQ(v->gen_head->basis, 1);
  EXPECT_EQ(v->n_lkom, 0);
}

TEST_F(GenDialog, TakeOverWaysFollowTheCountLimits) {
  Verification(type, 1, "Biegung Decke");
  struct Seen {
    std::string box;
    int choice_state, ok_state;
    bool store_chosen, too_many_text;
  };
  auto look = [](Seen& s) {
    s.box = KAVTest_Text_Visible("über 2 Lastkollektive.") ? "über 2" : KAVTest_Text_Visible("4 Lastkollektive.") ? "4" : "?";
    s.choice_state = state_of(TAKE_CHOICE);
    s.ok_state = state_of(TAKE_OK);
    s.store_chosen = KAVTest_Text_Visible("erfolgt im Rechenprogramm.") != 0;
    s.too_many_text = KAVTest_Text_Visible("Verringern Sie die Anzahl der Lastkollektive!") != 0;
  };
  // Four collectives (G alone, and G with one or both load cases of the
  // leading Q) with the third limit 2: creating them now is refused,
  // storing the rule is chosen.
  Set_Lkom_Count_Limits(5, 5, 2, 2);
  Seen a{}, after{};
  script("button 5\nbutton 2");
  step([&] { look(a); });
  queue_snapshot("nchw_dialogs_takeover");
  script(choose(TAKE_CHOICE, -1) + "\nkey Enter");
  step([&] { look(after); });
  script("button 11\nbutton 3");
  run_editor();
  EXPECT_EQ(a.box, "4");
  EXPECT_TRUE(a.store_chosen);
  EXPECT_EQ(a.ok_state, 1);
  EXPECT_EQ(last_message(), "Es ergeben sich zu viele\nLastkollektive für die\nausgewählte Methode!\n");
  EXPECT_TRUE(after.store_chosen) << "the choice stays with storing";

  // The run stops at the generation limit 2, above the first limit too: no
  // way is left.
  Set_Lkom_Count_Limits(2, 2, 2, 1);
  Seen b{};
  script("button 5\nbutton 2");
  step([&] { look(b); });
  script("button 11\nbutton 3");
  run_editor();
  EXPECT_EQ(b.box, "über 2");
  EXPECT_TRUE(b.too_many_text);
  EXPECT_EQ(b.choice_state, -1);
  EXPECT_EQ(b.ok_state, -1);
}

TEST_F(GenDialog, CreatingNowAppendsTheCollectivesNumberedFromOne) {
  Nchw* v = Verification(type, 1, "Biegung Decke");
  Collective(v, 7, "LK alt");
  int delete_state = 0;
  script("button 5\nbutton 2");
  step([&] {
    delete_state = check_state("bestehende Lastkollektive");
    script(choose(TAKE_CHOICE, -1) + "\nbutton 10\nbutton 11");
  });
  run_editor(false);
  EXPECT_EQ(delete_state, 1);
  EXPECT_EQ(numbers_of(v), (std::vector<int>{7, 1, 2, 3, 4}));
  EXPECT_EQ(v->n_lkom, 5);
  for (const Lkom* k = v->lkom_head; k; k = k->next) EXPECT_EQ(k->owner, v);
  EXPECT_EQ(Generated_Lkom_Owner.lkom_head, nullptr);
  EXPECT_EQ(Generated_Lkom_Owner.n_lkom, 0);

  // Again with "delete the existing collectives first".
  script("button 5\nbutton 2");
  step([&] {
    script(click_check("bestehende Lastkollektive") + "\n" + choose(TAKE_CHOICE, -1) + "\nbutton 10\nbutton 11");
  });
  run_editor(false);
  EXPECT_EQ(numbers_of(v), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(v->n_lkom, 4);
}

TEST_F(GenDialog, CreatingNowForAnEditedRuleRemovesTheRule) {
  Nchw* v = Verification(type, 1, "Biegung Decke");
  Lkom_Gen_Rule* g = Generation(v, 1, "Generierung");
  g->factor_mode = 1;
  // The rule's line in the tree, its panel's edit button; the rule is
  // stored as the first way; "create now" warns that the rule goes.
  script(tree_line(2) + "\nbutton 46\nbutton 2\n" + choose(TAKE_CHOICE, -1) + "\nkey Enter\nbutton 10");
  run_editor();
  EXPECT_NE(last_message().find("Generierungsvorschrift aufgegeben."), std::string::npos);
  EXPECT_EQ(v->n_gen_rules, 0);
  EXPECT_EQ(v->gen_head, nullptr);
  std::vector<int> from_one(static_cast<std::size_t>(v->n_lkom));
  for (std::size_t i = 0; i < from_one.size(); ++i) from_one[i] = static_cast<int>(i) + 1;
  EXPECT_GE(v->n_lkom, 3);
  EXPECT_EQ(numbers_of(v), from_one);
}

TEST_F(GenDialog, AGroupingMovedToFavourableMakesItsMembersFavourable) {
  Nchw* v = Verification(type, 1, "Biegung Decke");
  // Load case 2 into grouping 1; on the state register the grouping goes
  // from "both" to "always favourable"; the rule is stored.
  std::vector<int> grouping_window;
  script("button 5\nbutton 103");
  step([&] {
    script(move_entry(3, 1, 4));
    step([&] {
      grouping_window.push_back(lkom_gen_work.member_lists[0].count);
      grouping_window.push_back(lkom_gen_work.ungrouped.count);
      queue_snapshot("nchw_dialogs_generation_groupings");
      script("button 104");
      step([&] {
        // The state window lists the grouping first.
        EXPECT_EQ(Gen_Window_List(0)->items[0].kind, GEN_ITEM_GROUPING);
        script(move_entry(0, 0, 2) + "\nbutton 2\nbutton 10\nbutton 11");
      });
    });
  });
  run_editor(false);
  EXPECT_EQ(grouping_window, (std::vector<int>{1, 2}));
  ASSERT_NE(v->gen_head, nullptr);
  const Lkom_Gen_Rule* g = v->gen_head;
  int state_of_2 = 0, grouping_of_2 = 0, state_of_1 = 0;
  for (int i = 0; i < g->n_entries; ++i) {
    if (g->entries[i].kind != 2) continue;
    if (g->entries[i].number == 2) {
      state_of_2 = g->entries[i].state;
      grouping_of_2 = g->entries[i].grouping;
    }
    if (g->entries[i].number == 1) state_of_1 = g->entries[i].state;
  }
  EXPECT_EQ(state_of_2, 1);
  EXPECT_EQ(grouping_of_2, 1);
  EXPECT_EQ(state_of_1, 3);
}

TEST_F(GenDialog, GroupingSliderAndTheInvertCommand) {
  // The slider's positions choose the pair; "invertieren" also flips the
  // actions that the list hides (the permanent one).
  Verification(type, 1, "Biegung Decke");
  std::vector<int> pairs;
  int permanent_selected = -1;
  script("button 5");
  step([&] {
    Invert_Check_List();
    permanent_selected = einw_work_list.entries[0].selected;
    script("button 103");
    step([&] {
      for (int position : {0, 349, 350, 3349, 3849, 3850, 3999}) {
        Scroll_Grouping_Pair(position);
        pairs.push_back(gen_dialog.pair);
      }
      script("button 3\nbutton 11");
    });
  });
  run_editor(false);
  EXPECT_EQ(permanent_selected, 1);
  EXPECT_EQ(pairs, (std::vector<int>{0, 0, 1, 6, 7, 7, 7}));
}
