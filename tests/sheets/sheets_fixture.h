// The scripted screen of the sheet tests: a fresh national-annex store over
// the shipped sets (VEVU in a temporary folder), a wall model with the
// defaults, the full-screen sheet of the start-up with its eight main
// buttons, and a step driver that works out where to click while a sheet
// waits.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "common/work_files.h"
#include "frame/options_edit.h"
#include "frame/startup.h"
#include "frame/startup_pictures.h"
#include "material/masonry_material.h"
#include "model/model_100.h"
#include "model/mwbemop.h"
#include "nad/nad_active.h"
#include "nad/nad_builtin_sets.h"
#include "nad/nad_record.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "test_support/sheet_keys.h"

namespace sheets_test {

// Bytes of a string as cp850 (the sources are UTF-8, the literals cp850).
inline std::string Text(const char* literal) { return literal; }

// ---- the step driver: each step runs while the program waits and gives
// the script lines to feed next.
struct Step_Driver {
  std::vector<std::function<std::string()>> steps;
  std::size_t next = 0;
  static void run(void* data) {
    auto* d = static_cast<Step_Driver*>(data);
    if (d->next >= d->steps.size()) return;
    std::string lines = d->steps[d->next++]();
    if (!lines.empty()) {
      EXPECT_EQ(KAVTest_Script(lines.c_str()), 0) << lines;
    }
    // No call is left behind the last step: the driver may be gone when the
    // script's leftovers run at the end.
    if (d->next < d->steps.size()) KAVTest_Call(run, d);
  }
  void start() { KAVTest_Call(run, this); }
  void add(std::function<std::string()> step) { steps.push_back(std::move(step)); }
  void add(const std::string& lines) {
    steps.push_back([lines] { return lines; });
  }
  bool done() const { return next >= steps.size(); }
};

// ---- finding items on the screen
struct Found_Item {
  int area = -1;
  View_Area_Item* item = nullptr;
  int x = 0, y = 0;  // screen position of the item's (x1, y1)
};

inline Found_Item Place(int area, View_Area_Item* it) {
  Found_Item f;
  f.area = area;
  f.item = it;
  int ox = 0, oy = 0, sx = 0, sy = 0;
  Get_View_Area_Screen_Origin(area, &ox, &oy);
  Get_View_Area_Scroll_Position(area, &sx, &sy);
  f.x = ox + it->x1 - sx;
  f.y = oy + it->y1 - sy;
  return f;
}

// The nth item (0 based) of the kind (0: any) whose text contains text,
// searched from the highest area down (the topmost sheet's areas come last).
inline Found_Item Find_Item(const std::string& text, int kind = 0, int nth = 0) {
  for (int area = VIEW_AREA_COUNT - 1; area >= 0; --area) {
    Scrollable_View_Area* a = Get_View_Area_Slot(area);
    if (!a) continue;
    int seen = 0;
    for (View_Area_Item* it = a->head; it; it = it->next) {
      if (kind && it->kind != kind) continue;
      if (!it->text || !std::strstr(it->text, text.c_str())) continue;
      if (seen++ == nth) return Place(area, it);
    }
    if (seen) return Found_Item{};
  }
  return Found_Item{};
}

// The first item of the kind after the label with that text on its line.
inline Found_Item Find_After_Label(const std::string& label, int kind) {
  Found_Item l = Find_Item(label, VIEW_ITEM_LABEL);
  if (!l.item) return l;
  for (View_Area_Item* it = l.item->next; it; it = it->next)
    if (it->kind == kind && it->y1 == l.item->y1) return Place(l.area, it);
  return Found_Item{};
}

// The items of an area with a kind, in order.
inline std::vector<View_Area_Item*> Items_Of(int area, int kind) {
  std::vector<View_Area_Item*> list;
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  for (View_Area_Item* it = a ? a->head : nullptr; it; it = it->next)
    if (it->kind == kind) list.push_back(it);
  return list;
}

// Texts of the items of a kind in the area ("" for items without text).
inline std::vector<std::string> Texts_Of(int area, int kind) {
  std::vector<std::string> list;
  for (View_Area_Item* it : Items_Of(area, kind)) list.push_back(it->text ? it->text : "");
  return list;
}

inline bool Has_Text(int area, const std::string& text, int kind = 0) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  for (View_Area_Item* it = a ? a->head : nullptr; it; it = it->next)
    if ((!kind || it->kind == kind) && it->text && std::strstr(it->text, text.c_str())) return true;
  return false;
}

// The item of the kind that edits the variable (value or number pointer).
inline View_Area_Item* Item_On(int area, const void* variable, int nth = 0) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  int seen = 0;
  for (View_Area_Item* it = a ? a->head : nullptr; it; it = it->next)
    if ((it->value == variable || it->number == variable) && seen++ == nth) return it;
  return nullptr;
}

// The item that edits the variable, in any area (the topmost sheet's first).
inline Found_Item Find_Variable(const void* variable, int nth = 0) {
  for (int area = VIEW_AREA_COUNT - 1; area >= 0; --area)
    if (View_Area_Item* it = Item_On(area, variable, nth)) return Place(area, it);
  return Found_Item{};
}

inline std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// A click on a check or radio text's box, on a field or list.
inline std::string Click_Check(const Found_Item& f) { return "click " + At(f.x - 12, f.y - 4) + "\n"; }
inline std::string Click_Field(const Found_Item& f) { return "click " + At(f.x + 4, f.y - 4) + "\n"; }

// ---- the fixture
class Sheets : public ::testing::Test {
 public:
  std::string folder;
  void SetUp() override {
    char pattern[] = "/tmp/torva_sheets_XXXXXX";
    folder = mkdtemp(pattern);
    std::filesystem::create_directories(folder + "/vevu/NADS");
    setenv("VEVU", (folder + "/vevu").c_str(), 1);
    setenv("DATA", TORVA_SOURCE_DIR "/data", 1);
    setenv("EXEC", (folder + "/exec").c_str(), 1);
    setenv("KAV_PRIVATE_DATAPATH", TORVA_SOURCE_DIR "/data/private", 1);
    unsetenv("KAV_APPLICATION");
    Clear_Sheet_Short_Key_Settings();
    Reset_NAD_Store();
    Set_NAD_Quiet_Mode(0);
    Reset_View_Area_Settings();
    begin_screen(1024, 768);
    std::snprintf(component_id, sizeof component_id, "%s", (folder + "/B12").c_str());
    Name_Work_Files(7, 5);
    Set_Work_File_Prefix(component_id);
    wall_model.options = nullptr;
    wall_model.remarks = nullptr;
    wall_model.standard = 0;
    Init_Wall_Model(&wall_model);
    Set_Norm(9);
    options_edit.last_catalogue_index = options_edit.last_safety_choice = options_edit.last_norm_id = -1;
    options_edit.element_type = 0;
    options_edit.wall_axis_checks = 1;
    options_edit.member_page_width = 450;
    options_edit.highlight_colour = Nearest_RGB_Color(160, 60, 50);
  }
  void TearDown() override {
    Destroy_All_View_Areas();
    KAVTest_Script("");
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Free_Masonry_Options(wall_model.options);
    wall_model.options = nullptr;
    std::free(wall_model.remarks);
    wall_model.remarks = nullptr;
    unsetenv("KAV_APPLICATION");
    Reset_NAD_Store();
    Set_NAD_Quiet_Mode(0);
    std::filesystem::remove_all(folder);
  }
  static void begin_screen(int width, int height) {
    KAVTest_Begin(width, height);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Init_Dialog_Styles();
  }
  static void Set_Norm(int norm) {
    Set_Masonry_Norm(norm);
    Set_Options_Norm_Id(norm);
  }
  static void Set_Application(int number) { setenv("KAV_APPLICATION", std::to_string(number).c_str(), 1); }
  static void script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }

  // The start-up's full-screen sheet with the eight main buttons.
  static void Open_Full_Screen_Sheet() {
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    const int x[9] = {0, 53, 8, 143, 98, 220, NPIXEL_X - 138, NPIXEL_X - 93, NPIXEL_X - 48};
    for (int id = 1; id <= 8; ++id)
      main_button[id] = Add_Single_Button_to_PS(x[id], 4, 1, id, 0, &main_button_pictures[id], 0);
    Draw_Funny_Area_to_PS(4, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 1);
  }
  // A user set of the store, numbered n.
  static void Save_User_Set(int n, const char* name, int flag = 5) {
    auto record = std::make_unique<NAD_Record>();
    Set_NAD_Germany_Set(record.get());
    record->flag_index = flag;
    std::snprintf(record->name, sizeof record->name, "%s", name);
    ASSERT_EQ(0, Save_User_NAD(n, record.get()));
  }
  std::string png(const std::string& name) const { return std::string(TORVA_BINARY_DIR) + "/sheets_" + name + ".png"; }
};

}  // namespace sheets_test
