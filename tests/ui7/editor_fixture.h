// The actions editor's main sheet in the scripted mode: a fresh load
// structure and editor settings for every test, the sheet's geometry and
// builders of objects.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/einw_editor.h"
#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "actions/einw_panels.h"
#include "actions/einw_tree.h"
#include "actions/load_wizard.h"
#include "common/text_tools.h"
#include "nachweise/nchw_work_lists.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "test_support/load_structure.h"

inline void Reset_Einw_Editor_Test_State() {
  Reset_Load_Structure();
  Reset_Load_Wizard();  // no scheme enabled: the wizard does not open
  einw_sheet.remembered_new_einw_type = 11;
  einw_sheet.remembered_new_superposition = 1;
  einw_sheet.remembered_new_alt_group = 1;
  einw_sheet.remembered_new_folder_kind = 0;
  einw_sheet.centre_set = 0;
}

class Editor : public ::testing::Test, protected Load_Structure_Builders {
 protected:
  // The sheet stands around the centre of the 1024 x 768 screen.
  static constexpr int LEFT = 512 - 315, TOP = 384 - 265, BOTTOM = 384 + 264;
  static constexpr int A = LEFT + 72, B = TOP;  // panel origin
  static constexpr int TREE_X = LEFT + 11, TREE_Y = TOP + 71;

  void SetUp() override {
    Reset_Einw_Editor_Test_State();
    KAVTest_Begin(1024, 768);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
  }
  void TearDown() override {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Reset_Einw_Editor_Test_State();
  }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }
  static std::string xy(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  // A click on the text of the tree's visible line (0 the root).
  static std::string tree_line(int line) { return "click " + xy(TREE_X + 160, TREE_Y + 3 + 20 * line + 9); }
  // A click on the open/close mark of a line at the depth.
  static std::string tree_mark(int line, int depth) {
    return "click " + xy(TREE_X + 6 + 18 * depth + 4, TREE_Y + 3 + 20 * line + 9);
  }
  // A click into a panel control at (x, y) of the panels' layout from the
  // panel origin (its right part moved as wide as the texts need).
  static std::string panel(int x, int y) { return "click " + xy(A + Einw_Panel_X(x), B + y); }

  static Load_Case_Folder* folder(const char* name, Einw* einw, Load_Case_Folder* parent = nullptr, int kind = 0) {
    Load_Case_Folder* f = Create_Load_Case_Folder();
    f->einw = einw;
    f->parent = parent;
    f->kind = kind;
    f->tree_state = 2;
    Set_Padded_Name(f->name, name, FOLDER_NAME_LENGTH);
    return f;
  }
  static std::string trimmed(const char* name) { return Trim_Blanks(name); }
  // Runs the function while the sheet waits at this point of the script.
  template <class F>
  static void during(F* f) {
    KAVTest_Call([](void* p) { (*static_cast<F*>(p))(); }, f);
  }
};
