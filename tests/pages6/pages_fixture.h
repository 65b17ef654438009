// A host of the national-annex edit pages for the tests: a fresh store over
// the shipped sets (optionally with an application catalogue), a scripted
// screen with one sheet and its view area, the host's loop that rebuilds the
// page after every change, and look-ups in the area's items.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "nad/applications.h"
#include "nad/nad_active.h"
#include "platform/kav_test.h"
#include "platform/kav_win.h"
#include "test_support/applications.h"
#include "test_support/bmp.h"
#include "test_support/files.h"
#include "test_support/sheet_keys.h"

class Page_Test : public ::testing::Test {
 protected:
  std::string vevu, exec;
  int area = -1;
  std::function<void()> build;  // the page under test, built into `area`

  void SetUp() override {
    Reset_NAD_Store();
    vevu = Temp_Folder();
    std::filesystem::create_directories(vevu + "/NADS");
    setenv("VEVU", vevu.c_str(), 1);
    setenv("DATA", (std::string(TORVA_SOURCE_DIR) + "/data").c_str(), 1);
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
    Clear_Sheet_Short_Key_Settings();
    Reset_View_Area_Settings();
    // Set before the first picture is looked for: the window library keeps
    // missing pictures as missing for the whole process.
    setenv("KAV_BITMAP_PATH", Picture_Folder().c_str(), 1);
    KAVTest_Begin(1024, 900);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    area = Open_Sheet();
  }
  void TearDown() override {
    Destroy_All_View_Areas();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    KAVTest_End();
    Reset_NAD_Store();
    std::filesystem::remove_all(vevu);
    if (!exec.empty()) std::filesystem::remove_all(exec);
    unsetenv("EXEC");
    unsetenv("KAV_APPLICATION");
    unsetenv("KAV_BITMAP_PATH");
  }

  // Stand-ins for the installation's pictures, written once per run: the
  // EC5 tiles, tile t filled with the colour Tile_Colour(t), and framed
  // boxes for the EC2 formulas.
  static constexpr unsigned Tile_Colour(int t) { return 0x102030u * static_cast<unsigned>(t) + 0x400000u; }
  static const std::string& Picture_Folder() {
    static const std::string folder = [] {
      std::string f = std::string(TORVA_BINARY_DIR) + "/pages6_pictures";
      std::filesystem::create_directories(f + "/NAD");
      static const int top[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
      static const int height[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
      Write_BMP(f + "/NAD/EC5WendoNads.bmp", 376, 1049, [](int, int y) {
        for (int t = 0; t < 9; ++t)
          if (y >= top[t] && y < top[t] + height[t]) return Tile_Colour(t + 1);
        return 0xFFFFFFu;
      });
      for (const char* name : {"1", "2a", "2b", "2c", "2d", "3a", "3b", "4", "5", "6", "7a", "7b", "8"})
        Write_BMP(f + "/NAD/NAD_Func" + name + ".bmp", 176, 70, [](int x, int y) {
          bool frame = x < 2 || y < 2 || x > 173 || y > 67;
          return frame ? 0x6080C0u : ((x / 8 + y / 8) % 2 ? 0xE8ECF8u : 0xFFFFFFu);
        });
      return f;
    }();
    return folder;
  }
  template <typename Colour>
  static void Write_BMP(const std::string& path, int w, int h, Colour colour) {
    const std::vector<unsigned char> data = BMP_24_Bytes(w, h, colour);
    // Test programs run side by side: write aside and rename, so that no
    // reader ever sees half a picture.
    const std::string aside = path + "." + std::to_string(getpid());
    std::ofstream(aside, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                 static_cast<std::streamsize>(data.size()));
    std::filesystem::rename(aside, path);
  }

  static std::string Temp_Folder() { return Make_Temp_Folder("pages6_test"); }

  // A fresh store in which application `number` is current; its definition
  // file carries the "#NADS" entry nads (a positive mask: no rule strings;
  // "-1" and ten tokens: a rule string per Eurocode).
  void With_Application(int number, const std::string& nads) {
    Reset_NAD_Store();
    if (!exec.empty()) std::filesystem::remove_all(exec);
    exec = Temp_Folder();
    Define_Current_Application(exec, number, nads);
  }

  // The editor sheet of the host: (20, 20)-(1000, 880) with the page's area
  // at (40, 60)-(980, 860); Esc closes it with 2, the area reports 20.
  static constexpr int VIEW_X1 = 40, VIEW_Y1 = 60, VIEW_X2 = 980, VIEW_Y2 = 860;
  static int Open_Sheet() {
    Define_Prop_Sheet(20, 20, 1000, 880, 1, 1, "Nationaler Anhang", 20, 1);
    Set_Windows_Break_Button(2);
    int a = Create_View_Area(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, 1);
    Add_Escape_Area_to_PS(VIEW_X1, VIEW_Y1, VIEW_X2 - 17, VIEW_Y2, 1, 20);
    Activate_Prop_Sheet();
    return a;
  }
  static void Script(const std::string& text) { ASSERT_EQ(KAVTest_Script(text.c_str()), 0) << text; }

  // The host's loop until Esc: every change rebuilds the page. The number
  // of changes reported.
  int Run_Host() {
    int changes = 0;
    for (;;) {
      int code = Edit_Prop_Sheet();
      if (code == 2) return changes;
      if (code == 20 && Handle_View_Area_Event(area) == 1) {
        ++changes;
        build();
      }
    }
  }

  // Screen point of a content point (no scrolling assumed beyond the area's own).
  int Sx(int x) const {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &scroll_x, &scroll_y);
    return ox + x - scroll_x;
  }
  int Sy(int y) const {
    int ox = 0, oy = 0, scroll_x = 0, scroll_y = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    Get_View_Area_Scroll_Position(area, &scroll_x, &scroll_y);
    return oy + y - scroll_y;
  }
  std::string At(int x, int y) const { return std::to_string(Sx(x)) + " " + std::to_string(Sy(y)); }

  // ---- the area's items
  std::vector<const View_Area_Item*> Items(int kind = 0) const {
    std::vector<const View_Area_Item*> items;
    const Scrollable_View_Area* a = Get_View_Area_Slot(area);
    for (const View_Area_Item* it = a ? a->head : nullptr; it; it = it->next)
      if (kind == 0 || it->kind == kind) items.push_back(it);
    return items;
  }
  // The first label (or check or radio text) with exactly this text.
  const View_Area_Item* Text_Item(const char* text, int kind = VIEW_ITEM_LABEL) const {
    for (const View_Area_Item* it : Items(kind))
      if (it->text && std::strcmp(it->text, text) == 0) return it;
    return nullptr;
  }
  int Text_Y(const char* text, int kind = VIEW_ITEM_LABEL) const {
    const View_Area_Item* it = Text_Item(text, kind);
    return it ? it->y1 : -1;
  }
  // The number field bound to value (null when none is).
  const View_Area_Item* Field_Of(const double* value) const {
    for (const View_Area_Item* it : Items(VIEW_ITEM_FLOAT_FIELD))
      if (it->number == value) return it;
    return nullptr;
  }
  int Fields_Bound_To(const double* value) const {
    int n = 0;
    for (const View_Area_Item* it : Items(VIEW_ITEM_FLOAT_FIELD)) n += it->number == value;
    return n;
  }
  // Check boxes and radio choices bound to value.
  std::vector<const View_Area_Item*> Choices_Of(const int* value) const {
    std::vector<const View_Area_Item*> found;
    for (const View_Area_Item* it : Items())
      if ((it->kind == VIEW_ITEM_CHECK_TEXT || it->kind == VIEW_ITEM_RADIO_TEXT) && it->value == value)
        found.push_back(it);
    return found;
  }
  static bool Enabled(const View_Area_Item* it) { return it && (!it->enabled || *it->enabled != 0); }
  // A description of every item, to compare two builds.
  std::string Item_Dump() const {
    std::string dump;
    char line[200];
    for (const View_Area_Item* it : Items()) {
      std::snprintf(line, sizeof line, "%d %d %d %d %d %d %p %p %s\n", it->kind, it->x1, it->y1, it->x2, it->y2,
                    it->font, static_cast<void*>(it->value), static_cast<void*>(it->number),
                    it->text ? it->text : "");
      dump += line;
    }
    return dump;
  }

  // Types a value into the field at content (x, y); Up takes it and ends
  // the field chain.
  void Script_Edit(int x, int y, const char* typed) {
    Script("click " + At(x + 4, y - 4) + "\ntype " + typed + "\nkey Up\n");
  }
  void Script_Edit(const View_Area_Item* field, const char* typed) {
    ASSERT_NE(field, nullptr);
    Script_Edit(field->x1, field->y1, typed);
  }
  void Script_Click(int x, int y) { Script("click " + At(x, y) + "\n"); }
  // A click on a check box or radio choice (its box lies left of the text).
  void Script_Click(const View_Area_Item* choice) {
    ASSERT_NE(choice, nullptr);
    Script_Click(choice->x1 - 14, choice->y1 - 4);
  }
  std::string Png_Path(const char* name) const { return std::string(TORVA_BINARY_DIR) + "/pages6_" + name + ".png"; }
};
