// The verification editor in the scripted mode: a clean verification side
// with work lists of two actions and three load cases, a catalogue type,
// the sheet's geometry on the 1024 x 768 screen and builders of objects.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/text_tools.h"
#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_global_sheet.h"
#include "nachweise/nchw_panels.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "tests/nchw/nchw_test_util.h"

struct Row3 {
  int number;
  double psi, gamma;
};

class NchwEditor : public Nchw_Test {
 protected:
  // The framed sheet around the screen's centre.
  static constexpr int LEFT = 512 - 346 - NCHW_PANEL_EXTRA / 2, TOP = 384 - 220;
  static constexpr int PX = LEFT + 80;  // panel origin
  static constexpr int TREE_X = LEFT + 11, TREE_Y = TOP + 71;

  void SetUp() override {
    Nchw_Test::SetUp();
    Reset_Editor_State();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    // Two actions (permanent, imposed) with three load cases.
    Export_Test_Structure({{1, 1, 0}, {2, 2, 1}}, {}, {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}});
    type = Type(7, "Biegung");
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Reset_Editor_State();
    Nchw_Test::TearDown();
  }
  static void Reset_Editor_State() {
    nchw_sheet.centre = {};
    nchw_sheet.no_new_gen_rule = 0;
    lkom_table_mode = 0;
    Reset_Nchw_Settings_Folds();
  }

  Nchw_Type* type = nullptr;

  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  static std::string xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  // A click on the text of the tree's visible line (0 the root).
  static std::string tree_line(int line) { return "click " + xy(TREE_X + 160, TREE_Y + 3 + 20 * line + 9); }
  // A click on the open/close mark of a line at the depth.
  static std::string tree_mark(int line, int depth) {
    return "click " + xy(TREE_X + 6 + 18 * depth + 4, TREE_Y + 3 + 20 * line + 9);
  }
  // A click at (x, y) from the panel origin.
  static std::string panel(int x, int y) { return "click " + xy(PX + x, TOP + y); }
  // Runs the function while the sheet waits at this point of the script.
  template <class F>
  static void during(F* f) {
    KAVTest_Call([](void* p) { (*static_cast<F*>(p))(); }, f);
  }

  // Holds the following commands back until the next wait (a pop-up list
  // drops the keys that came before it opened).
  static void settle() { KAVTest_Call([](void*) {}, nullptr); }

  static Nchw_Type* Type(int id, const char* name) {
    Nchw_Type* t = Add_Test_Type(id, NCHW_RULE_DIN1055);
    Set_Padded_Name(t->name, name, NCHW_NAME_LENGTH);
    std::snprintf(t->description, sizeof t->description, "Beschreibung %d", id);
    std::snprintf(t->help_key, sizeof t->help_key, "XTYP_%d", id);
    return t;
  }
  static Nchw* Verification(Nchw_Type* t, int number, const char* name) {
    Nchw* n = Add_Test_Nchw(t, number, 1);
    Set_Padded_Name(n->name, name, NCHW_NAME_LENGTH);
    n->tree_state = 2;
    return n;
  }
  static Extr* Rule(Nchw* n, int number, const char* name, int kind = EXTR_USER_DEFINED) {
    Extr* e = Append_Extr(n);
    ++n->n_extr;
    e->number = number;
    e->kind = kind;
    e->rule = e->std_rule = NCHW_RULE_DIN1055;
    Set_Padded_Name(e->name, name, NCHW_RULE_NAME_LENGTH);
    return e;
  }
  static Lkom* Collective(Nchw* n, int number, const char* name, std::initializer_list<Row3> rows = {}) {
    Lkom* k = Append_Lkom(n);
    ++n->n_lkom;
    k->owner = n;
    k->number = number;
    Set_Padded_Name(k->name, name, NCHW_RULE_NAME_LENGTH);
    k->n_rows = static_cast<int>(rows.size());
    if (k->n_rows) {
      k->rows = static_cast<Lkom_Row*>(
          Allocate_Cleared_Memory(__FILE__, __LINE__, "rows", rows.size(), sizeof(Lkom_Row)));
      int i = 0;
      for (const Row3& r : rows) k->rows[i++] = {r.number, 1, r.psi, r.gamma, r.psi * r.gamma};
    }
    return k;
  }
  static Lkom_Gen_Rule* Generation(Nchw* n, int number, const char* name) {
    Lkom_Gen_Rule* g = Append_Lkom_Gen_Rule(n);
    ++n->n_gen_rules;
    g->owner = n;
    g->number = number;
    Set_Padded_Name(g->name, name, NCHW_RULE_NAME_LENGTH);
    return g;
  }

  // The texts of the tree's items, line by line as the tree shows them.
  static std::vector<std::string> tree_texts() {
    std::vector<std::string> lines;
    for (int k = 0; intptr_t element = getTreeViewElementAtPosition(nchw_tree, k); ++k) {
      TreeView_Selection keep{};
      const int had = getTreeViewSelection(nchw_tree, &keep);
      TreeView_Selection s{nullptr, element, 0};
      setTreeViewSelection(nchw_tree, &s);
      getTreeViewSelection(nchw_tree, &s);
      lines.push_back(s.item->text);
      if (had)
        setTreeViewSelection(nchw_tree, &keep);
      else
        clearTreeViewSelection(nchw_tree);
    }
    return lines;
  }
  static std::string selected_text() {
    TreeView_Selection s{};
    if (!nchw_tree || !getTreeViewSelection(nchw_tree, &s) || !s.item) return "";
    return s.item->text;
  }

  static std::string trimmed(const char* name) { return Trim_Blanks(name); }
  static std::string last_message() { return KAVTest_Last_Message(); }
  // The introductory panel: its first paragraph, and the second one that
  // points to the tree while verifications exist.
  static bool intro_shown() { return KAVTest_Text_Visible("neuen Nachweis zu erzeugen.") != 0; }
  static bool intro_points_to_tree() { return KAVTest_Text_Visible("Klicken Sie im Baumfenster auf einen") != 0; }

  // The states of the topmost sheet's controls with the code, in creation
  // order (a table's columns share one code).
  static std::vector<int> states_of(int code) {
    std::vector<int> states;
    const int sheet = KAVTest_Sheet_Count() - 1;
    for (int k = 0; k < KAVTest_Control_Count(sheet); ++k) {
      KAVTest_Control c{};
      KAVTest_Get_Control(sheet, k, &c);
      if (c.code == code && c.kind != KAVTEST_LABEL) states.push_back(c.state);
    }
    return states;
  }
  // The control with the code (the column-th of several) on the topmost sheet.
  static KAVTest_Control control(int code, int column = 0) {
    const int sheet = KAVTest_Sheet_Count() - 1;
    for (int k = 0; k < KAVTest_Control_Count(sheet); ++k) {
      KAVTest_Control c{};
      KAVTest_Get_Control(sheet, k, &c);
      if (c.code == code && c.kind != KAVTEST_LABEL && column-- == 0) return c;
    }
    ADD_FAILURE() << "no control " << code;
    return {};
  }
  // The state of the first control with the code (-99 none).
  static int state_of(int code) {
    const std::vector<int> states = states_of(code);
    return states.empty() ? -99 : states[0];
  }
  // A click on the control with the code (a field then takes what is typed,
  // a list opens).
  static std::string at(int code) { return "button " + std::to_string(code); }
  // A click into a cell of a table column: the rule table (30) or the
  // collective table (42), rows of 14 pixels.
  static std::string cell(int code, int column, int row) {
    static const int rule_x[5] = {291, 341, 395, 449, 503}, collective_x[4] = {280, 334, 401, 480};
    const int x = code == 30 ? rule_x[column] : collective_x[column];
    const int y = code == 30 ? 271 : 182;
    return panel(x + 6, y + 14 * row + 7);
  }
  // Types a value into the field or cell that the click opens.
  static std::string enter(const std::string& click, const std::string& text) {
    return click + "\ntype " + text + "\nkey Enter";
  }
  // The same for a number field of the main sheet: Enter moves the sheet on
  // into the next field (its float auto mode), Esc leaves that one as it is.
  static std::string enter_number(int code, const std::string& text) {
    return enter(at(code), text) + "\nkey Esc";
  }
  // Opens the drop-down list with the code and moves down (negative: up).
  static std::string choose(int code, int steps) {
    std::string s = at(code);
    for (int k = 0; k < (steps < 0 ? -steps : steps); ++k) s += steps < 0 ? "\nkey Up" : "\nkey Down";
    return s + "\nkey Enter";
  }
  // The screen as PNG in the build folder.
  static void snapshot(const char* name) {
    EXPECT_EQ(KAVTest_Write_PNG((std::string(TORVA_BINARY_DIR) + "/" + name).c_str()), 0);
  }
};
