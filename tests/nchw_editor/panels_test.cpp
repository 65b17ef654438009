// The four panels of the main sheet (verification with its type view,
// extremization rule, load collective, generation rule) and the option
// sheet "Nachweisoptionen".
#include <climits>
#include <functional>
#include <iterator>

#include "test_support/layout_check.h"
#include "common/memory.h"
#include "nachweise/nchw_factor_selection.h"
#include "tests/nchw_editor/editor_fixture.h"

namespace {

// The view area that holds the point (the verification panel's type view).
KAVTest_Control area_at(int x, int y) {
  // The sheet opened last has the highest index, so the search is limited to the sheet in front.
  const int sheet = KAVTest_Sheet_Count() - 1;
  for (int k = 0; k < KAVTest_Control_Count(sheet); ++k) {
    KAVTest_Control c{};
    KAVTest_Get_Control(sheet, k, &c);
    // All four edges count as inside, and where areas overlap the one with the lowest control
    // index is taken.
    if (c.kind == KAVTEST_AREA && c.x1 <= x && x <= c.x2 && c.y1 <= y && y <= c.y2) return c;
  }
  // A point outside all areas gives a zeroed control. Its y2 of 0 then fails the caller's
  // comparison of the lower edge instead of stopping the test here.
  return {};
}

// Gives a rule its factor table. The old pointer is simply overwritten, so call it on a rule that
// has no rows yet.
void set_rows(Extr* e, std::initializer_list<Factor_Row> rows) {
  e->n_rows = static_cast<int>(rows.size());
  // The rule keeps this pointer beyond the call, while the initializer list ends with it, so the
  // rows need a block of their own.
  e->rows = static_cast<Factor_Row*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", rows.size(), sizeof(Factor_Row)));
  int i = 0;
  for (const Factor_Row& r : rows) e->rows[i++] = r;
}

}  // namespace

// ---- verification panel

TEST_F(NchwEditor, VerificationNumberAndNameAreEditedInPlace) {
  Nchw* a = Verification(type, 2, "Biegung");
  Verification(type, 5, "Schub");
  intptr_t before = 0, after = 0;
  std::vector<std::string> lines;
  auto keep = [&] { before = a->tree_item; };
  auto look = [&] {
    after = a->tree_item;
    lines = tree_texts();
  };
  // 0 becomes 1; 7 sorts it behind "Schub"; 7 again rebuilds nothing.
  script(tree_line(1));
  script(enter_number(13, "0"));
  int stored_zero = 0;
  // Read in the middle of the run, since the numbers typed later overwrite the 1.
  auto look_zero = [&] { stored_zero = a->number; };
  during(&look_zero);
  script(enter_number(13, "7"));
  // Taken after the first 7 has already moved the entry, so that only the repeated 7 lies between
  // the two handles compared below.
  during(&keep);
  script(enter_number(13, "7"));
  during(&look);
  script(enter(at(15), "Biegung's Decke"));
  std::vector<std::string> named;
  auto look_name = [&] { named = tree_texts(); };
  during(&look_name);
  // A number beyond the field's four characters is kept to them.
  script(enter_number(13, "1e99"));
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(stored_zero, 1);
  // "1e99" is itself just four characters long and so fits the field; it is its value that ends at
  // 9999, the largest number four digits can show.
  EXPECT_EQ(a->number, 9999);
  EXPECT_EQ(before, after) << "the same number again does not rebuild the tree";
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "5: Schub", "7: Biegung"}));
  EXPECT_EQ(named, (std::vector<std::string>{"Nachweise", "5: Schub", "7: Biegung`s Decke"}));
  // The stored name is filled with blanks to its full length. "Biegung`s Decke" takes 15
  // characters, hence the 15 subtracted.
  EXPECT_EQ(std::string(a->name), "Biegung`s Decke" + std::string(NCHW_NAME_LENGTH - 15, ' '));
}

TEST_F(NchwEditor, TheTypeViewDescribesTheTypeAndTheActiveSwitch) {
  // A serviceability type with an unknown combination mask, a type of an
  // unknown limit state without extremization rules, and one whose
  // collectives are not possible.
  Nchw_Type* service = Type(20, "Rissbreite");
  // The limit state 2 is what the view calls "Gebrauchstauglichkeitsnachweis"; the 9 set next is
  // the combination mask the editor does not know.
  service->limit_state_mask = 2;
  service->comb_type_mask = 9;
  service->material_mask = 1;
  service->calc_mode = 2;
  Nchw_Type* odd = Type(21, "Sonder");
  odd->limit_state_mask = 5;
  odd->extr_mask = 0;
  odd->rule_mask = 8;
  Nchw_Type* no_lkom = Type(22, "Extrem");
  no_lkom->lkom_mask = 0;
  no_lkom->calc_mode = 0;
  Nchw* first = Verification(service, 1, "Riss");
  Verification(odd, 2, "Sonder");
  Verification(no_lkom, 3, "Extrem");
  nchw_host.remarks_enabled = 1;
  std::vector<std::string> texts[4];
  // Gives one digit for each text, in the order listed, so a failure shows which text was absent:
  // "1101" would mean the third.
  auto seen = [](std::initializer_list<const char*> all) {
    std::string s;
    for (const char* t : all) s += KAVTest_Text_Visible(t) ? "1" : "0";
    return s;
  };
  auto look1 = [&] {
    texts[0] = {seen({"Stahlbeton", "Gebrauchstauglichkeitsnachweis", "für frei wählbare Kombinationen",
                      "nichtlineare Schnittgrößenberechnung", "Beschreibung 20", "nicht vorhanden"})};
    snapshot("nchw_panel.png");
  };
  auto look2 = [&] {
    texts[1] = {seen({"alle Materialien", "Nachweistyp irelevant", "Extremierungen nicht möglich",
                      "Lastkollektive erforderlich", "Kombinationsregel: charakteristisch"})};
  };
  auto look3 = [&] {
    texts[2] = {seen({"Extremierungen erforderlich", "Lastkollektive nicht möglich", "keine Angaben"})};
  };
  // Both texts are expected at once: the notice about the switched-off verification appears
  // without displacing the description of the type.
  auto look_off = [&] { texts[3] = {seen({"Der Nachweis ist deaktiviert!", "NACHWEISTYP:"})}; };
  script(tree_line(1));
  during(&look1);
  script(tree_line(2));
  during(&look2);
  script(tree_line(3));
  during(&look3);
  // The active switch of the first verification off; the remarks sheet
  // names it.
  script(tree_line(1) + "\n" + at(16));
  during(&look_off);
  script("button 14\nexpect_sheet Anmerkungen zum Nachweis 1: Riss\nkey Esc\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(texts[0], std::vector<std::string>{"111111"});
  EXPECT_EQ(texts[1], std::vector<std::string>{"11111"});
  EXPECT_EQ(texts[2], std::vector<std::string>{"111"});
  EXPECT_EQ(texts[3], std::vector<std::string>{"11"});
  // The active switch is bit 0 of flags, and the single click on control 16 has cleared it.
  EXPECT_EQ(first->flags & 1, 0);
  // The corrections go into the type itself and not just into the text shown: the unknown mask 9
  // becomes 7 and the unknown limit state 5 becomes 0. Other verifications of the same type see
  // the changed values too.
  EXPECT_EQ(service->comb_type_mask, 7);
  EXPECT_EQ(odd->limit_state_mask, 0);
}

// The rows fill from the bottom, so kind k stands in row 3 - kinds + k. With two kinds, kind 0 has
// the middle row (list 20, button 23) and kind 1 the last (list 21, button 24), while the top row
// is absent. A button is active only where the mode of its kind is 2.
TEST_F(NchwEditor, SelectionRowsFollowTheNumberOfObjectKinds) {
  struct Case {
    int kinds;
    int type_id;
    // Expected states from the top row to the bottom one: 1 is active, -1 shown but inactive, 0
    // not there.
    std::vector<int> lists, buttons;
  };
  // Modes stored: kind 0 "für ausgewählte" (2), the others 1.
  const Case cases[] = {
      {0, 30, {0, 0, 0}, {0, 0, 0}},
      {1, 31, {0, 0, 1}, {0, 0, 1}},
      {2, 32, {0, 1, 1}, {0, 1, -1}},
      {3, 33, {1, 1, 1}, {1, -1, -1}},
      {1, 48, {0, 0, -1}, {0, 0, 1}},  // type 48: the list shows "für alle" and is inactive
  };
  for (const Case& c : cases) {
    Nchw_Type* t = Type(c.type_id, "Typ");
    t->n_object_kinds = c.kinds;
    const char* names[3] = {"Stäbe", "Knoten", "Flächen"};
    for (int i = 0; i < c.kinds; ++i) {
      t->object_kind[i] = i + 1;
      std::snprintf(t->object_kind_name[i], sizeof t->object_kind_name[i], "%s", names[i]);
    }
    Nchw* n = Verification(t, 1, "Nachweis");
    // Set for all three kinds even if the type has fewer; the surplus modes must not bring up a
    // row.
    n->selection_mode[0] = 2;
    n->selection_mode[1] = n->selection_mode[2] = 1;
    std::vector<int> lists, buttons;
    int bottom = 0;
    bool first_entry = false;
    auto look = [&] {
      for (int code : {19, 20, 21}) lists.push_back(state_of(code));
      for (int code : {22, 23, 24}) buttons.push_back(state_of(code));
      // The probe point lies inside the type view in every case, so the lower edge found there
      // tells how much height the rows leave to the view.
      bottom = area_at(PX + 300, TOP + 200).y2;
      first_entry = KAVTest_Text_Visible("für alle Stäbe") != 0;
    };
    script(tree_line(1));
    during(&look);
    script("button 11");
    EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
    EXPECT_EQ(lists, c.lists) << c.type_id;
    EXPECT_EQ(buttons, c.buttons) << c.type_id;
    // Each row takes 26 pixels from the view: one kind gives 310 + 52 = 362, two give 336 and
    // three give 310. Without rows the view reaches down to 410, which does not follow from the
    // formula and so is a case of its own.
    EXPECT_EQ(bottom, TOP + (c.kinds ? 310 + 26 * (3 - c.kinds) : 410)) << c.type_id;
    if (c.type_id == 48) {
      EXPECT_TRUE(first_entry);
      EXPECT_EQ(n->selection_mode[0], 2) << "the stored mode stays";
    }
    Free_Nchw(n);
  }
}

TEST_F(NchwEditor, ChoosingASelectionModeStoresItAndTheLockKeepsTheRowsAway) {
  type->n_object_kinds = 2;
  for (int i = 0; i < 2; ++i) {
    type->object_kind[i] = i + 1;
    std::snprintf(type->object_kind_name[i], sizeof type->object_kind_name[i], "%s", i ? "Knoten" : "Stäbe");
  }
  Nchw* n = Verification(type, 1, "Nachweis");
  int button = 0;
  auto look = [&] { button = state_of(23); };
  // The middle row is kind 0: "für ausgewählte Stäbe" (two steps down).
  script(tree_line(1) + "\n" + choose(20, 2));
  during(&look);
  // The steps down the list equal the mode stored: two steps in list 20 give selection_mode[0] =
  // 2, one step in list 21 gives selection_mode[1] = 1.
  script(choose(21, 1));
  // "..." of kind 0 while the structure holds no objects of it: the message,
  // and the chosen list stays.
  Nchw_Id_List* kept = Create_Nchw_Id_List(2);
  kept->ids[0] = 4;
  kept->ids[1] = 9;
  n->selection[0] = kept;
  // Enter closes the message; only then can button 11 reach the main sheet.
  script("button 23\nkey Enter\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(n->selection_mode[0], 2);
  EXPECT_EQ(n->selection_mode[1], 1);
  EXPECT_EQ(button, 1);
  EXPECT_NE(last_message().find("Es existieren aktuell keine"), std::string::npos);
  // The pointers are compared, so even an equal list put in place of the old one would fail.
  EXPECT_EQ(n->selection[0], kept);

  std::vector<int> locked;
  auto look_locked = [&] {
    for (int code = 19; code <= 24; ++code) locked.push_back(state_of(code));
  };
  Nchw_Editor_Args args{};
  args.flags = NCHW_ARG_SELECTION_LOCKED;
  args.nchw_number = args.extr_number = args.lkom_number = args.gen_rule_number = -1;
  script(tree_line(1));
  during(&look_locked);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(&args), 1);
  // Zero means that the lists and buttons are absent, not merely inactive, although the type still
  // has its two kinds.
  EXPECT_EQ(locked, std::vector<int>(6, 0));
}

TEST_F(NchwEditor, OptionSheetChangesTheValuesOnlyOnOk) {
  // 1 check; 2 check under 1; 3 check under 2; 4, 5 a radio pair; 6 text.
  type->n_buttons = 6;
  // The sixth value names the master: button 2 depends on 1 and button 3 on 2. The radio buttons
  // carry 1 and 2 in the fourth value, and the choice of the pair is kept in the slot of its first
  // button, options[3]; options[4] stays 0.
  type->buttons[0] = {1, 1, 0, 1, 0, 0, 0, 0, 0, "Schub mitnachweisen"};
  type->buttons[1] = {2, 1, 0, 1, 0, 1, 0, 20, 0, "mit Querkraft"};
  type->buttons[2] = {3, 1, 0, 1, 0, 2, 0, 40, 0, "mit Torsion"};
  type->buttons[3] = {4, 2, 1, 1, 0, 0, 0, 0, 6, "linear"};
  type->buttons[4] = {5, 2, 1, 2, 0, 0, 0, 0, 0, "nichtlinear"};
  type->buttons[5] = {6, 3, 0, 0, 0, 0, 0, 0, 6, "Hinweiszeile"};
  type->sheet_width = 420;
  type->sheet_height = 260;
  Nchw* n = Verification(type, 1, "Biegung");
  // Buttons 2 and 3 are set while their common master 1 is off. This shows whether the opening
  // looks at the direct master only or at the whole chain.
  n->options[1] = n->options[2] = 1;
  n->options[3] = 2;
  std::vector<int> opening, master_on, master_off;
  auto states = [&](std::vector<int>& into) {
    for (int code = 1; code <= 5; ++code) into.push_back(state_of(code));
  };
  auto look_opening = [&] {
    states(opening);
    snapshot("nchw_options.png");
    layout_check::Expect_Good_Layout_All_Pages("Optionen des Nachweises");
  };
  auto look_on = [&] { states(master_on); };
  auto look_off = [&] { states(master_off); };
  // Cancel after changes: nothing stored.
  script(tree_line(1) + "\nbutton 18");
  during(&look_opening);
  script("button 1");
  during(&look_on);
  script("button 1");
  during(&look_off);
  // The two clicks on button 1 cancel each other out, so the radio choice is the change that would
  // betray a cancel (1000) that stores values.
  script("button 4\nbutton 1000");
  std::vector<int> cancelled;
  auto look_cancelled = [&] { cancelled.assign(n->options, n->options + 6); };
  during(&look_cancelled);
  // OK: master on, the first radio.
  script("button 18\nbutton 1\nbutton 4\nbutton 999\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // Button 3 follows the value of its master 2 at opening.
  EXPECT_EQ(opening, (std::vector<int>{1, -1, 1, 1, 1}));
  EXPECT_EQ(master_on, (std::vector<int>{1, 1, 1, 1, 1})) << "the master and its dependants at once";
  // Button 1 is off again as at the opening, but now button 3 is inactive too: a click passes the
  // state down the whole chain, whereas the opening took each button's direct master alone.
  EXPECT_EQ(master_off, (std::vector<int>{1, -1, -1, 1, 1}));
  EXPECT_EQ(cancelled, (std::vector<int>{0, 1, 1, 2, 0, 0}));
  EXPECT_EQ(std::vector<int>(n->options, n->options + 6), (std::vector<int>{1, 1, 1, 1, 0, 0}));

  // A type without option buttons only says so.
  Nchw_Type* plain = Type(9, "Ohne");
  int values[NCHW_MAX_BUTTONS] = {};
  // Queued ahead of the call, because the message waits for a key before Edit_Nchw_Options
  // returns.
  script("key Enter");
  Edit_Nchw_Options(plain, values);
  EXPECT_EQ(last_message().rfind("Für den aktuell ausgewählten\nNachweis sind keine optionalen\nEinstellungen verfügbar\n", 0),
            0u);
}

// ---- extremization-rule panel

TEST_F(NchwEditor, RuleNumberNameAndTableAreEditedInPlace) {
  Nchw* n = Verification(type, 1, "Biegung");
  Extr* e = Rule(n, 1, "Erste");
  // The third to fifth values are psi_dom, psi_sub and gamma_sup; table column 2 edits psi_sub and
  // column 0 the number.
  set_rows(e, {{1, 0, 1.0, 0.7, 1.35, 1.0}});
  Rule(n, 4, "Zweite");
  std::vector<std::string> lines;
  auto look = [&] {
    lines = tree_texts();
    snapshot("extr_panel.png");
  };
  script(tree_line(2));
  script(enter_number(25, "-3"));
  script(enter_number(25, "9"));
  script(enter(at(26), "Erste's"));
  during(&look);
  // ψsub of row 0, then a new row below it.
  script(enter(cell(30, 2, 0), "0,5"));
  // Row 1 is the empty line just below the last row; an entry there appends a row.
  script(enter(cell(30, 0, 1), "2"));
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(e->number, 9);
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung", "4: Zweite", "9: Erste`s"}));
  ASSERT_EQ(e->n_rows, 2);
  EXPECT_DOUBLE_EQ(e->rows[0].psi_sub, 0.5);
  EXPECT_DOUBLE_EQ(e->rows[0].gamma_sup, 1.35);
  EXPECT_EQ(e->rows[1].number, 2);
  // Only the number was typed, so the 1.0 is what a new row starts with.
  EXPECT_DOUBLE_EQ(e->rows[1].psi_dom, 1.0);
}

TEST_F(NchwEditor, StandardKindOffersToResetTheTable) {
  Nchw* n = Verification(type, 1, "Biegung");
  int count = 0, rule = 0, basis = 0, limit_state = 0, comb_type = 0;
  // The standard rows are fetched for this very verification, so the test holds whatever factors
  // they contain.
  Factor_Row* standard = Select_Nchw_Factor_Rows(n, &count, &rule, &basis, &limit_state, &comb_type);
  ASSERT_NE(standard, nullptr);
  ASSERT_GT(count, 0);
  Extr* same = Rule(n, 1, "Gleich");
  same->n_rows = count;
  // The block is handed over, not copied. The comparison after the run therefore goes through
  // same->rows and not through this pointer.
  same->rows = standard;
  Extr* other = Rule(n, 2, "Anders");
  set_rows(other, {{1, 0, 0.5, 0.5, 2.0, 2.0}});
  std::vector<int> columns;
  auto look = [&] { columns = states_of(30); };

  // Rows equal to the standard ones: only the kind changes, no question.
  const std::string before = last_message();
  script(tree_line(2) + "\n" + at(27));
  during(&look);
  // Different rows: "no" keeps kind 2 and the rows; "yes" takes the
  // standard rows.
  script(tree_line(3) + "\n" + at(27) + "\nkey Esc");
  int kind_after_no = 0, rows_after_no = 0;
  // Read between the two answers, as the "yes" that follows replaces both the kind and the rows.
  auto look_no = [&] {
    kind_after_no = other->kind;
    rows_after_no = other->n_rows;
  };
  during(&look_no);
  script(at(27) + "\nkey Enter\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(same->kind, EXTR_STANDARD);
  EXPECT_EQ(same->n_rows, count);
  EXPECT_EQ(columns, std::vector<int>(5, -1)) << "a standard table is read-only";
  EXPECT_NE(last_message(), before);
  EXPECT_NE(last_message().find("\"Standard\""), std::string::npos);
  EXPECT_EQ(kind_after_no, EXTR_USER_DEFINED);
  EXPECT_EQ(rows_after_no, 1);
  EXPECT_EQ(other->kind, EXTR_STANDARD);
  EXPECT_EQ(other->n_rows, count);
  EXPECT_EQ(Compare_Factor_Rows(other->rows, other->n_rows, same->rows, same->n_rows), 0);
  // Taking the standard table also brings its combination rule, which goes into both rule and
  // std_rule.
  EXPECT_EQ(other->rule, rule);
  EXPECT_EQ(other->std_rule, rule);
  EXPECT_EQ(other->situation, 0);
}

TEST_F(NchwEditor, CharacteristicRulesHideThePsiColumnsAndAutomaticRulesSayWhich) {
  Nchw* n = Verification(type, 1, "Biegung");
  Extr* c = Rule(n, 1, "Charakteristisch");
  c->rule = NCHW_RULE_CHARACTERISTIC;
  Extr* a = Rule(n, 2, "Automatisch");
  a->auto_bit = 2;
  // The mask 3 contains the rule's bit 2, so the rule remains an automatic one in the first run.
  nchw_settings.auto_extr_bits = 3;
  std::vector<int> columns;
  bool automatic = false;
  auto look_c = [&] { columns = states_of(30); };
  auto look_a = [&] { automatic = KAVTest_Text_Visible("automatisch, außergewöhnlich") != 0; };
  script(tree_line(2));
  during(&look_c);
  script(tree_line(3));
  during(&look_a);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // The two ψ columns are absent (0) and not just locked (-1); the number and the γ columns stay
  // editable because the rule is still user defined.
  EXPECT_EQ(columns, (std::vector<int>{1, 0, 0, 1, 1}));
  EXPECT_TRUE(automatic);
  // Nothing was clicked to bring this about: an automatic rule becomes a standard one by itself.
  EXPECT_EQ(a->kind, EXTR_STANDARD);

  // Without automatic rules in the settings the rule stops being one.
  nchw_settings.auto_extr_bits = 0;
  script(tree_line(3) + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  // The mask 0 no longer contains bit 2, so the link is cleared while the rule itself stays in the
  // list.
  EXPECT_EQ(a->auto_bit, 0);
}

// ---- load-collective panel

TEST_F(NchwEditor, CollectiveTableModesComputeTheThirdColumn) {
  Nchw* n = Verification(type, 1, "Biegung");
  // The values are number, ψ and γ, and the factor is ψ · γ. Rows 1 and 2 each have a zero in one
  // of them, where the missing value cannot be found by division.
  Lkom* l = Collective(n, 1, "Kollektiv", {{1, 0.8, 1.5}, {2, 1.0, 0.0}, {3, 0.0, 2.0}});
  std::vector<int> columns[4], buttons[4];
  auto states = [&](int mode) {
    columns[mode] = states_of(42);
    // Buttons 37, 39, 40 and 41 stand for the modes 0 to 3, and the one of the current mode is
    // inactive.
    for (int code : {37, 39, 40, 41}) buttons[mode].push_back(state_of(code));
  };
  auto look0 = [&] {
    states(0);
    snapshot("lkom_panel.png");
  };
  auto look1 = [&] { states(1); };
  auto look2 = [&] { states(2); };
  auto look3 = [&] { states(3); };
  double factor_mode1 = 0;
  // Taken during the run, since the 0.9 typed in mode 2 replaces this factor.
  auto take1 = [&] { factor_mode1 = l->rows[0].factor; };
  script(tree_line(2));
  during(&look0);
  // Mode 1: ψ 0.8 typed again, the factor becomes 0.8 · 1.5.
  script("button 39");
  during(&look1);
  script(enter(cell(42, 1, 0), "0,8"));
  during(&take1);
  // Mode 2: factor 0.9 gives ψ 0.6; with γ 0 γ becomes 1.0 and ψ the factor.
  script("button 40");
  during(&look2);
  // ψ follows as 0.9 / 1.5 = 0.6, with γ left as it is.
  script(enter(cell(42, 3, 0), "0,9"));
  script(enter(cell(42, 3, 1), "0,5"));
  // Mode 3: with ψ 0 ψ becomes 1.0 and γ the factor.
  script("button 41");
  during(&look3);
  script(enter(cell(42, 3, 2), "0,7"));
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(columns[0], std::vector<int>(4, -1));
  EXPECT_EQ(columns[1], (std::vector<int>{1, 1, 1, -1}));
  EXPECT_EQ(columns[2], (std::vector<int>{1, -1, -1, 1}));
  // Modes 2 and 3 show the same column states; they differ in which value is computed, so only the
  // buttons tell them apart.
  EXPECT_EQ(columns[3], (std::vector<int>{1, -1, -1, 1}));
  EXPECT_EQ(buttons[0], (std::vector<int>{-1, 1, 1, 1}));
  EXPECT_EQ(buttons[1], (std::vector<int>{1, -1, 1, 1}));
  EXPECT_EQ(buttons[2], (std::vector<int>{1, 1, -1, 1}));
  EXPECT_EQ(buttons[3], (std::vector<int>{1, 1, 1, -1}));
  // 0.8 · 1.5 is rounded in binary, hence the tolerance here and for the quotient 0.6; the values
  // set directly are compared as they are.
  EXPECT_NEAR(factor_mode1, 1.2, 1e-12);
  ASSERT_EQ(l->n_rows, 3);
  EXPECT_NEAR(l->rows[0].psi, 0.6, 1e-12);
  EXPECT_DOUBLE_EQ(l->rows[1].gamma, 1.0);
  EXPECT_DOUBLE_EQ(l->rows[1].psi, 0.5);
  EXPECT_DOUBLE_EQ(l->rows[2].psi, 1.0);
  EXPECT_DOUBLE_EQ(l->rows[2].gamma, 0.7);
  EXPECT_EQ(l->rows[2].unfavourable, 1) << "a row keeps its word the table has no column for";
  // The mode is held outside the sheet, so the next collective panel opens in mode 3 unless it is
  // reset.
  EXPECT_EQ(lkom_table_mode, 3) << "kept for the run";
}

TEST_F(NchwEditor, CollectiveNumberNameSteppingAndDuplicate) {
  Nchw* n = Verification(type, 1, "Biegung");
  Lkom* first = Collective(n, 1, "Eins");
  Lkom* third = Collective(n, 3, "Drei", {{1, 1.0, 1.35}, {2, 0.7, 1.5}});
  Collective(n, 7, "Sieben");
  std::vector<int> at_first;
  Lkom* stepped = nullptr;
  auto look_first = [&] {
    // Button 34 steps back and is the only inactive one at the first collective, which has none
    // before it.
    for (int code : {33, 34, 35, 36, 38}) at_first.push_back(state_of(code));
  };
  auto look_step = [&] { stepped = current_lkom; };
  Lkom* copy = nullptr;
  std::vector<std::string> lines;
  auto look_copy = [&] {
    copy = current_lkom;
    lines = tree_texts();
  };
  script(tree_line(2));
  during(&look_first);
  // The step follows the order of the list and not the numbers, so it goes from 1 straight to 3.
  script("button 33");
  during(&look_step);
  script("button 35");
  during(&look_copy);
  // The first collective: any number is taken as typed; an apostrophe
  // becomes a grave accent.
  script(tree_line(2) + "\n" + enter_number(31, "-2") + "\n" + enter(at(32), "Eins's") + "\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(at_first, (std::vector<int>{1, -1, 1, 1, 1}));
  EXPECT_EQ(stepped, third);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, third);
  // One above the largest number in use, 7, and not above the 3 that was duplicated.
  EXPECT_EQ(copy->number, 8);
  EXPECT_EQ(std::string(copy->name), "Lastkollektiv 8" + std::string(NCHW_RULE_NAME_LENGTH - 15, ' '));
  EXPECT_EQ(copy->owner, n);
  ASSERT_EQ(copy->n_rows, 2);
  // The copy has rows of its own; with a shared table, editing one collective would change the
  // other.
  EXPECT_NE(copy->rows, third->rows);
  EXPECT_DOUBLE_EQ(copy->rows[1].psi, 0.7);
  EXPECT_EQ(n->n_lkom, 4);
  // Recorded before the first collective was renamed and renumbered, so it still reads "1: Eins".
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung", "1: Eins", "3: Drei", "7: Sieben",
                                             "8: Lastkollektiv 8"}));
  EXPECT_EQ(first->number, -2);
  // -2 is the smallest number, so the collective keeps its place at the head.
  EXPECT_EQ(n->lkom_head, first);
  EXPECT_EQ(trimmed(first->name), "Eins`s");
}

// Numbers at the top of the int range, as a file may hold them: a
// duplicate takes the largest, and the sheets for a new verification and a
// new collective propose the next number without an overflow.
TEST_F(NchwEditor, NumbersAtTheTopOfTheRangeDoNotOverflow) {
  Nchw* n = Verification(type, INT_MAX, "Biegung");
  Collective(n, INT_MAX, "Letztes", {{1, 1.0, 1.35}});
  Lkom* copy = nullptr;
  std::vector<std::string> sheets;
  auto look_copy = [&] { copy = current_lkom; };
  auto look_sheet = [&] {
    const char* title = KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr);
    // A std::string must not be built from a null pointer, so a missing title is recorded as empty
    // text.
    sheets.push_back(title ? title : "");
  };
  script(tree_line(2) + "\nbutton 35");
  during(&look_copy);
  script("button 1");
  during(&look_sheet);
  script("key Esc\nbutton 3");
  during(&look_sheet);
  script("key Esc\nbutton 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  ASSERT_NE(copy, nullptr);
  // Original and copy now share one number, so a number alone does not identify a collective.
  EXPECT_EQ(copy->number, INT_MAX);
  EXPECT_EQ(n->n_lkom, 2);
  EXPECT_EQ(sheets, (std::vector<std::string>{"einen neuen Nachweis hinzufügen", "ein neues Lastkollektiv hinzufügen"}));
}

// ---- generation-rule panel

TEST_F(NchwEditor, GenerationRulePanelCountsItsCollectives) {
  Nchw* n = Verification(type, 1, "Biegung");
  Lkom_Gen_Rule* g = Generation(n, 1, "Generierung");
  Generation(n, 4, "Zweite");
  struct Case {
    int generated;
    const char* text;
  };
  // A negative count means "more than" its amount, so -250 reads "über 250"; 0 is worded the same
  // way, 5 is given as an exact count, and 5000 is reported as too many.
  const Case cases[] = {{-250, "über 250 Lastkollektive"},
                        {0, "über 0 Lastkollektive"},
                        {5, "5 Lastkollektive"},
                        {5000, "zu viele Lastkollektive"}};
  std::vector<std::string> shown;
  // The calls run while the sheet waits: they live until it is left.
  std::vector<std::function<void()>> calls;
  // during is given the address of each stored call. Two calls per case make eight, and reserving
  // them up front keeps the vector from moving the ones already queued.
  calls.reserve(2 * std::size(cases));
  for (const Case& c : cases) {
    // The opening brings the counts up to date: set after it.
    calls.push_back([&, c] { g->n_generated = c.generated; });
    during(&calls.back());
    // Selecting the line again makes the panel show the count just set, so this click has to stand
    // between the two calls.
    script(tree_line(2));
    calls.push_back([&, c] {
      shown.push_back(KAVTest_Text_Visible(c.text) ? c.text : "?");
      if (c.generated == 5000) snapshot("gen_rule_panel.png");
    });
    during(&calls.back());
  }
  // 9 sorts it behind rule 4; the name takes a grave accent.
  script(enter_number(43, "9") + "\n" + enter(at(44), "Gen's"));
  std::vector<std::string> lines;
  auto look_tree = [&] { lines = tree_texts(); };
  during(&look_tree);
  script("button 11");
  EXPECT_EQ(Run_Nchw_Editor(nullptr), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"über 250 Lastkollektive", "über 0 Lastkollektive", "5 Lastkollektive",
                                             "zu viele Lastkollektive"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"Nachweise", "1: Biegung", "4: Zweite", "9: Gen`s"}));
  // It was created first and thus stood at the head; the number 9 must move it in the linked list
  // as well as in the tree.
  EXPECT_EQ(n->gen_tail, g);
}
