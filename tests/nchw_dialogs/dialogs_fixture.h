// The dialogs of the verification editor, run from the editor's main sheet
// in the scripted mode: helpers for sheet-relative clicks, for steps that
// are scripted once the screen shows what they depend on, and for the
// controls and view-area items of the topmost sheet.
#pragma once
#include <cstdlib>
#include <cstring>
#include <functional>
#include <list>
#include <string>

#include "common/view_area.h"
#include "common/view_area_items.h"
#include "nachweise/lkom_gen_dialog.h"
#include "nachweise/lkom_gen_rules.h"
#include "nachweise/lkom_generator.h"
#include "nachweise/nchw_new_objects.h"
#include "nachweise/nchw_udef_dialogs.h"
#include "tests/nchw_editor/editor_fixture.h"

class Dialogs : public NchwEditor {
 protected:
  void SetUp() override {
    NchwEditor::SetUp();
    Reset_Lkom_Generator();
    // The dialogs' pictures.
    setenv("KAV_BITMAP_PATH", TORVA_SOURCE_DIR "/data/private", 1);
  }
  void TearDown() override {
    Reset_Lkom_Generator();
    unsetenv("KAV_BITMAP_PATH");
    NchwEditor::TearDown();
  }

  // The topmost sheet's corner and its title.
  static int sheet_x() { return corner(0); }
  static int sheet_y() { return corner(1); }
  static std::string sheet_title() {
    int x1, y1, x2, y2;
    return KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, &y1, &x2, &y2);
  }
  static int sheet_width() { return corner(2) - corner(0) + 1; }
  // A click at (x, y) from the topmost sheet's corner (taken when the
  // command is built, so inside a step).
  static std::string at(int x, int y) { return "click " + xy(sheet_x() + x, sheet_y() + y); }
  // The function runs when the script reaches this point; script lines it
  // adds follow at once (nothing else may be queued behind it).
  void step(std::function<void()> f) {
    steps.push_back(std::move(f));
    KAVTest_Call([](void* p) { (*static_cast<std::function<void()>*>(p))(); }, &steps.back());
  }
  // The screen as PNG in the build folder when the script reaches this
  // point.
  void queue_snapshot(const std::string& name) {
    step([name] { KAVTest_Write_PNG((std::string(TORVA_BINARY_DIR) + "/" + name + ".png").c_str()); });
  }
  // The first control of the topmost sheet of the kind whose text holds
  // the words; kind -1 when there is none.
  static KAVTest_Control find(int kind, const char* words) {
    int sheet = KAVTest_Sheet_Count() - 1;
    for (int k = 0; k < KAVTest_Control_Count(sheet); ++k) {
      KAVTest_Control c{};
      KAVTest_Get_Control(sheet, k, &c);
      if (c.kind == kind && c.text && std::strstr(c.text, words)) return c;
    }
    KAVTest_Control none{};
    none.kind = -1;
    none.state = -99;
    return none;
  }
  static int check_state(const char* words) { return find(KAVTEST_CHECK, words).state; }
  static std::string click_check(const char* words) {
    KAVTest_Control c = find(KAVTEST_CHECK, words);
    return "click " + xy(c.x1 + 4, (c.y1 + c.y2) / 2);
  }
  // A view-area item of the kind with the text, in any live area; null
  // when none. Its screen point (the text's base point) comes back.
  static View_Area_Item* view_item(int kind, const char* words, int* sx = nullptr, int* sy = nullptr) {
    for (int a = 0; a < VIEW_AREA_COUNT; ++a) {
      Scrollable_View_Area* slot = Get_View_Area_Slot(a);
      if (!slot) continue;
      for (View_Area_Item* it = slot->head; it; it = it->next)
        if (it->kind == kind && it->text && std::strstr(it->text, words)) {
          int ox = 0, oy = 0;
          Get_View_Area_Screen_Origin(a, &ox, &oy);
          if (sx) *sx = ox + it->x1 - slot->scroll_x;
          if (sy) *sy = oy + it->y1 - slot->scroll_y;
          return it;
        }
    }
    return nullptr;
  }
  static std::string click_item(int kind, const char* words) {
    int x = 0, y = 0;
    EXPECT_NE(view_item(kind, words, &x, &y), nullptr) << words;
    return "click " + xy(x + 4, y - 4);
  }

 private:
  static int corner(int k) {
    int r[4] = {0, 0, 0, 0};
    KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &r[0], &r[1], &r[2], &r[3]);
    return r[k];
  }
  std::list<std::function<void()>> steps;
};
