// The national-annex selection sheet and the warning sheet, driven by a
// script; the warning only where somebody can answer it.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "common/text_tools.h"
#include "nad/applications.h"
#include "nad/nad_sheets.h"
#include "tests/sheets/sheets_fixture.h"
#include "test_support/layout_check.h"

using namespace sheets_test;

namespace {

// The tests share one pattern: steps are queued in a Step_Driver, the driver is started, and then
// the sheet function is called. That call returns when a step closes the sheet, so expectations on
// the open sheet belong inside the steps and those on the outcome after the call. A step looks at
// the screen and returns the script text for the next input.
class NADSheets : public Sheets {
 public:
  // The list entry of the catalogue name (a hot spot over its row).
  static Found_Item Entry(const std::string& name) {
    Found_Item label = Find_Item(name, VIEW_ITEM_LABEL);
    // A non-fatal check, since the fatal macros cannot be used in a function that returns a value.
    // The caller gets the item even when it is null and has to test it before reading through it.
    EXPECT_NE(nullptr, label.item) << name;
    return label;
  }
  static std::string Click_Entry(const std::string& name) {
    Found_Item f = Entry(name);
    // The row reaches from 14 above the label's y to 9 below it, so 4 above lands inside the row.
    // A missing entry gives an empty script instead of a click at a meaningless place.
    return f.item ? "click " + At(f.x + 10, f.y - 4) + "\n" : std::string();
  }
  static std::string Top_Title() {
    return KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr);
  }
  // The white frame of the active entry: its top edge.
  static int Framed_Row(int area) {
    // Returns at the first filled box, one pixel below its top edge, where the row itself begins.
    // An area without such a box gives -1.
    for (View_Area_Item* it : Items_Of(area, VIEW_ITEM_FILLED_BOX)) return it->y1 + 1;
    return -1;
  }
};

}  // namespace

// Two runs over the same catalogue. The click already makes the set active while the sheet is
// open, so leaving with button 3 has to bring the earlier set back, and leaving with button 2 has
// to keep the clicked one.
TEST_F(NADSheets, BreakAfterAClickKeepsThePreviousSetOkAppliesTheClickedOne) {
  Save_User_Set(1, "Holz 2010");
  Step_Driver d;
  d.add([] {
    EXPECT_EQ("Nationale Anwendungsdokumente", Top_Title());
    EXPECT_TRUE(KAVTest_Text_Visible("Auswahl:"));
    EXPECT_TRUE(KAVTest_Text_Visible("EC-Standardparameter"));
    return Click_Entry("Holz 2010");
  });
  d.add([] {
    // Framed at once, and made active for the sheet.
    EXPECT_STREQ("Holz 2010", active_nad_name);
    Found_Item e = Entry("Holz 2010");
    // The label's y lies 14 pixels below the top of its row, and Framed_Row gives the top of the
    // framed row, so the two agree only if the frame sits on the clicked entry.
    EXPECT_EQ(e.item->y1 - 14, Framed_Row(e.area));
    return std::string("button 3\n");
  });
  d.start();
  Show_NAD_Selection_Sheet();
  // The flag index is checked along with the name, because both have to return to the earlier set.
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  EXPECT_EQ(18, Get_Active_NAD_Flag_Index());

  Step_Driver ok;
  ok.add([] { return Click_Entry("Holz 2010"); });
  ok.add("button 2\n");
  ok.start();
  EXPECT_EQ(1, Show_NAD_Selection_Sheet());
  EXPECT_STREQ("Holz 2010", Get_Active_NAD_Name());
  EXPECT_EQ(5, Get_Active_NAD_Flag_Index());
  EXPECT_EQ(0, KAVTest_Sheet_Count());
}

TEST_F(NADSheets, ALongCatalogueScrollsToTheActiveEntryAndLongNamesAreShortened) {
  for (int n = 1; n <= 12; ++n) Save_User_Set(n, ("Satz " + std::to_string(n)).c_str());
  Save_User_Set(13, "Ein sehr langer Satzname xy");  // 27 characters, wider than 180 pixels
  Build_NAD_Catalogue();
  // Two built-in sets, twelve short names and the long one make 15, which puts the long name last
  // at index 14. The check is fatal so that the index below is not read from a shorter catalogue.
  ASSERT_EQ(15, nad_catalogue.count);
  EXPECT_STREQ("Ein sehr langer Satzname xy", nad_catalogue.names[14]);
  Set_Active_NAD_By_Name("Satz 12");
  Step_Driver d;
  // The return type is spelled out because one path returns a literal and the other a std::string,
  // which a lambda cannot deduce to one type.
  d.add([this]() -> std::string {
    Found_Item e = Entry("Satz 12");
    int sx = 0, sy = 0, w = 0, h = 0, cw = 0, ch = 0;
    Get_View_Area_Scroll_Position(e.area, &sx, &sy);
    Get_View_Area_Size(e.area, &w, &h);
    Get_View_Area_Content_Size(e.area, &cw, &ch);
    // The band from 35 above to 35 below the entry's bottom is in view.
    int bottom = e.item->y1 - 14 + 23;
    EXPECT_GT(sy, 0);
    EXPECT_LE(sy, bottom - 35);
    // The content may end less than 35 pixels below the entry, and the view cannot scroll past
    // that end, so the smaller of the two limits counts.
    EXPECT_GE(sy + h, std::min(bottom + 35, ch));
    // Searched by its beginning, since the label no longer holds the full name.
    Found_Item shortened = Find_Item("Ein sehr langer", VIEW_ITEM_LABEL);
    if (!shortened.item) {
      ADD_FAILURE() << "no shortened name";
      return "button 2\n";
    }
    std::string text = shortened.item->text;
    EXPECT_EQ("...", text.substr(text.size() - 3));
    EXPECT_LE(Get_Text_Width_of_Chars(text.c_str(), static_cast<int>(text.size())), 180);
    // Together with the line above this pins the width to 173 to 180 pixels: the text fits, and no
    // more was cut off than necessary. A name cut to 150 pixels would fit but fail here.
    EXPECT_GT(Get_Text_Width_of_Chars(text.c_str(), static_cast<int>(text.size())) + 8, 180);
    EXPECT_EQ(0, KAVTest_Write_PNG(png("nad_selection").c_str()));
    return std::string("button 2\n");
  });
  d.start();
  Show_NAD_Selection_Sheet();
  // No entry was clicked, so button 2 has to confirm the set that was active when the sheet
  // opened.
  EXPECT_STREQ("Satz 12", Get_Active_NAD_Name());
}

TEST_F(NADSheets, TheEditButtonStartsTheEditorWithTheActiveNameAndTheListIsRebuilt) {
  // The editor of this test adds a user set and notes its argument.
  std::string exec = folder + "/exec";
  std::filesystem::create_directories(exec);
  std::string editor = exec + "/" + NAD_EDITOR_PROGRAM;
  {
    // The enclosing block closes the stream before the program is started; until then part of the
    // text may still sit in the buffer.
    std::ofstream script(editor);
    script << "#!/bin/sh\necho \"$1\" > \"" << folder << "/argument\"\n"
           << "cp \"" << folder << "/vevu/NADS/1.NAD\" \"" << folder << "/vevu/NADS/2.NAD\"\n";
  }
  // A file stream creates the file without execute permission, so the sheet could not start the
  // script without this.
  chmod(editor.c_str(), 0755);
  Save_User_Set(1, "Holz 2010");
  Step_Driver d;
  d.add([] {
    Found_Item edit;
    // Goes from the highest area down and stops at the first one holding a picture button at x
    // 251, the position by which the edit button is told from the others.
    for (int a = VIEW_AREA_COUNT - 1; a >= 0 && !edit.item; --a)
      for (View_Area_Item* it : Items_Of(a, VIEW_ITEM_PICTURE_BUTTON))
        if (it->x1 == 251) edit = Place(a, it);
    EXPECT_NE(nullptr, edit.item);
    EXPECT_EQ(3, nad_catalogue.count);  // the two built-in sets and one user set
    return edit.item ? "click " + At(edit.x + 4, edit.y + 3) + "\n" : std::string();
  });
  d.add([] {
    // Checked while the sheet is still open: the catalogue has to be read again when the editor is
    // done, not at the next opening.
    EXPECT_EQ(4, nad_catalogue.count);  // the copy the editor made is listed
    return std::string("button 3\n");
  });
  d.start();
  Show_NAD_Selection_Sheet();
  // The script wrote its first argument here, which shows that the editor was handed the name of
  // the active set.
  std::ifstream argument(folder + "/argument");
  std::string name;
  std::getline(argument, name);
  EXPECT_EQ("Deutschland", name);
}

TEST_F(NADSheets, AMovedSelectionSheetOpensAtTheMovedPlace) {
  int x1 = 0, y1 = 0;
  Step_Driver d;
  d.add([&] {
    KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, &y1, nullptr, nullptr);
    // Pressed at (100, 8) and released at (60, 58) within the sheet, a shift of -40 and +50. A
    // sheet at (200, 100) therefore has to reopen at (160, 150).
    return "press " + At(x1 + 100, y1 + 8) + "\nmove " + At(x1 + 60, y1 + 58) + "\nrelease " +
           At(x1 + 60, y1 + 58) + "\n";
  });
  d.add("button 2\n");
  d.add([&] {
    int nx = 0, ny = 0;
    KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &nx, &ny, nullptr, nullptr);
    EXPECT_EQ(x1 - 40, nx);
    EXPECT_EQ(y1 + 50, ny);
    return std::string("button 3\n");
  });
  d.start();
  Show_NAD_Selection_Sheet();
  // Button 2 closed the first sheet with one step left over. The same driver goes on with that
  // step in the second sheet, and x1 and y1 still hold the place before the move.
  d.start();
  Show_NAD_Selection_Sheet();
  EXPECT_TRUE(d.done());
}

TEST_F(NADSheets, AMissingSetShowsTheWarningThatCanOpenTheSelection) {
  Step_Driver d;
  d.add([this] {
    EXPECT_EQ("Warnung", Top_Title());
    EXPECT_TRUE(KAVTest_Text_Visible("Das mit dem Programm verknüpfte NAD"));
    EXPECT_TRUE(KAVTest_Text_Visible("Gelöschter Satz"));
    EXPECT_TRUE(KAVTest_Text_Visible("kann nicht gefunden werden."));
    EXPECT_TRUE(KAVTest_Text_Visible("Deutschland"));
    EXPECT_EQ(0, KAVTest_Write_PNG(png("nad_warning").c_str()));
    return std::string("key Enter\n");
  });
  d.start();
  // The warning opens inside this call, so the driver has to be started beforehand. The result 0
  // goes with the fallback to the German set.
  EXPECT_EQ(0, Set_Active_NAD_By_Name("Gelöschter Satz"));
  EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  EXPECT_EQ(0, KAVTest_Sheet_Count());

  // Its picture button leads to the selection sheet.
  Save_User_Set(1, "Holz 2010");
  Step_Driver choose;
  choose.add([] {
    Found_Item button;
    for (int a = VIEW_AREA_COUNT - 1; a >= 0 && !button.item; --a)
      for (View_Area_Item* it : Items_Of(a, VIEW_ITEM_PICTURE_BUTTON)) button = Place(a, it);
    EXPECT_NE(nullptr, button.item);
    return button.item ? "click " + At(button.x + 20, button.y + 20) + "\n" : std::string();
  });
  choose.add([] {
    EXPECT_EQ("Nationale Anwendungsdokumente", Top_Title());
    return Click_Entry("Holz 2010");
  });
  choose.add("button 2\n");
  choose.start();
  // The result is 1 although the requested set does not exist, because the user picked another one
  // in the selection sheet that opened from the warning.
  EXPECT_EQ(1, Set_Active_NAD_By_Name("Gelöschter Satz"));
  EXPECT_STREQ("Holz 2010", Get_Active_NAD_Name());
}

TEST_F(NADSheets, WithoutAScreenOrInQuietModeTheWarningIsOneLine) {
  // Quiet mode comes first because it is tested with the screen still there; the second pass takes
  // the screen down for the rest of the test.
  for (bool quiet : {true, false}) {
    if (quiet) {
      Set_NAD_Quiet_Mode(1);
    } else {
      // Quiet mode is switched off again so that only the missing screen can turn the warning into
      // a line of text.
      Set_NAD_Quiet_Mode(0);
      Exit_Prop_Sheets();
      Exit_Grafik_Mode();
      KAVTest_End();
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Set_Active_NAD_By_Name("Gelöschter Satz"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n')) << err;
    EXPECT_NE(std::string::npos, err.find("\"Gelöschter Satz\" kann nicht gefunden werden")) << err;
    EXPECT_STREQ("Deutschland", Get_Active_NAD_Name());
  }
}

namespace {

// Two applications of the environment; the masonry module is the current one.
class DisplayOptions : public NADSheets {
 public:
  void SetUp() override {
    // The base set-up has to run first, as the definitions are written below its folder.
    NADSheets::SetUp();
    Definition("Wand", "APP0100.DEF", "#SERVICE\n«Mauerwerk»\n#NADS -1\n 0 1 0 110 0 0 1 0 0 0\n");
    Definition("Stahl", "APP0200.DEF",
               "#NADS 8\n#NAME\n«Stahl- und Verbundbau»\n#SERVICE\n«Träger und Stützen»\n");
    Set_Application(100);
  }
  void Definition(const std::string& sub_folder, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(folder + "/exec/" + sub_folder);
    // The stream is a temporary that closes at the end of the statement, so the definition is
    // complete on disk before anything reads it.
    std::ofstream(folder + "/exec/" + sub_folder + "/" + file, std::ios::binary) << text;
  }
  static Found_Item Radio(const std::string& text) {
    Found_Item f = Find_Item(text, VIEW_ITEM_RADIO_TEXT);
    EXPECT_NE(nullptr, f.item) << text;
    return f;
  }
  // 1 when the radio choice with that text is the one selected.
  static int Selected(const std::string& text) {
    Found_Item f = Radio(text);
    // A radio item is on when the variable it points to holds the item's own number. A missing
    // item counts as not selected.
    return f.item && *f.item->value == f.item->aux ? 1 : 0;
  }
  static std::string Click_Radio(const std::string& text) {
    Found_Item f = Radio(text);
    return f.item ? Click_Check(f) : std::string();
  }
  // A picture button of the sheet by its tooltip ("ok", "abbrechen").
  static std::string Click_Button(const std::string& tooltip) {
    // Takes the first match from the highest area down. Items without a tooltip are skipped before
    // the comparison, as a string must not be compared with a null pointer.
    for (int a = VIEW_AREA_COUNT - 1; a >= 0; --a)
      for (View_Area_Item* it : Items_Of(a, VIEW_ITEM_PICTURE_BUTTON))
        if (it->second_text && tooltip == it->second_text) {
          Found_Item f = Place(a, it);
          return "click " + At(f.x + 10, f.y + 10) + "\n";
        }
    ADD_FAILURE() << "no button " << tooltip;
    return "";
  }
  // The filter state the pages and print-outs read.
  static void Expect_Filter(int on, int entry, int application) {
    EXPECT_EQ(on, filter_on);
    // With the filter off the entry has no meaning and is not compared, so callers may pass 0.
    if (on) {
      EXPECT_EQ(entry, chosen_entry);
    }
    EXPECT_EQ(application, Get_Current_Application());
    EXPECT_EQ(on ? 0 : 1, nad_no_filter);
  }
};

}  // namespace

// The runs build on each other: all rules, then the other application, then two cancelled changes.
// Each starts from the state the one before left, so their order matters.
TEST_F(DisplayOptions, EachChoiceIsKeptOnOkAndNothingOnBreak) {
  Get_NAD_EC6_Parameters();  // the store reads the catalogue at its first use
  ASSERT_EQ(2, Get_Application_Catalogue()->count);
  // The test does not rely on the order of the catalogue. With two entries the other application's
  // index is 1 - wand.
  const int wand = Get_Application_Catalogue()->entries[0].app_number == 100 ? 0 : 1;
  // The wall definition has no #NAME section and appears under its folder's name, the other under
  // its #NAME text, both in capitals.
  const std::string wall = "WAND", steel = "STAHL- UND VERBUNDBAU";
  Expect_Filter(1, wand, 100);
  // In the wall definition the string at index 3 is 110, and its character at index 2 is 0, so the
  // rule is hidden.
  EXPECT_EQ(0, Is_NAD_Rule_Shown(3, 2));

  // All rules: the applications cannot be chosen then.
  Step_Driver all;
  all.add([&] {
    EXPECT_EQ("Darstellungsoptionen", Top_Title());
    EXPECT_EQ(1, Selected("Darstellung optimieren für"));
    EXPECT_EQ(1, Selected(wall));
    EXPECT_TRUE(KAVTest_Text_Visible("(Mauerwerk)"));
    EXPECT_TRUE(KAVTest_Text_Visible("(Träger und Stützen)"));
    layout_check::Expect_Good_Layout_All_Pages("Darstellungsoptionen");
    EXPECT_EQ(0, KAVTest_Write_PNG(png("display_options").c_str()));
    return Click_Radio("alle Regeln darstellen");
  });
  all.add([&] {
    EXPECT_EQ(1, Selected("alle Regeln darstellen"));
    EXPECT_EQ(0, Is_View_Area_Item_Enabled(Radio(steel).item));
    return Click_Button("ok");
  });
  all.start();
  EXPECT_EQ(1, Show_Display_Options_Sheet());
  EXPECT_EQ(0, KAVTest_Sheet_Count());
  Expect_Filter(0, 0, 0);
  EXPECT_EQ(1, Is_NAD_Rule_Shown(3, 2));
  EXPECT_EQ(1, Get_NAD_Filter_State());

  // Tuned for the other application: its mask, no rule strings.
  Step_Driver other;
  other.add([&] {
    EXPECT_EQ(1, Selected("alle Regeln darstellen"));
    // The applications are disabled while all rules are shown, so the filter has to be chosen
    // first and the application in the next step.
    return Click_Radio("Darstellung optimieren für");
  });
  other.add([&] {
    EXPECT_EQ(1, Is_View_Area_Item_Enabled(Radio(steel).item));
    return Click_Radio(steel);
  });
  other.add([&] { return Click_Button("ok"); });
  other.start();
  EXPECT_EQ(1, Show_Display_Options_Sheet());
  Expect_Filter(1, 1 - wand, 200);
  int on = 0;
  EXPECT_EQ(0, Get_NAD_Filter_State(&on));
  EXPECT_EQ(1, on);

  // Break by its button and by ESC: every change is dropped.
  for (const char* leave : {"abbrechen", "ESC"}) {
    SCOPED_TRACE(leave);
    Step_Driver cancel;
    cancel.add([&] {
      // In the second pass this also shows that the first cancelled run left nothing behind.
      EXPECT_EQ(1, Selected(steel));
      return Click_Radio(wall);
    });
    cancel.add([&] { return Click_Radio("alle Regeln darstellen"); });
    cancel.add([&] { return leave[0] == 'E' ? std::string("key Esc\n") : Click_Button(leave); });
    cancel.start();
    EXPECT_EQ(0, Show_Display_Options_Sheet());
    EXPECT_EQ(0, KAVTest_Sheet_Count());
    Expect_Filter(1, 1 - wand, 200);
  }
}

TEST_F(DisplayOptions, TextsAreLaidOutFromTheFontAndDoNotOverlap) {
  Definition("Sonderbauteile", "APP0300.DEF",
             "#NADS 2\n#NAME\n«Aussteifende Bauteile aus Stahlbeton und Mauerwerk»\n"
             "#SERVICE\n«Wände, Stützen, Pfeiler und Deckenscheiben im Hochbau»\n");
  Step_Driver d;
  d.add([this] {
    int x1 = 0, x2 = 0;
    KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, &x1, nullptr, &x2, nullptr);
    Found_Item first = Find_Item("alle Regeln", VIEW_ITEM_RADIO_TEXT);
    EXPECT_NE(nullptr, first.item);
    // Leaves early with ESC, because the measurements below need the area of the item found.
    if (!first.item) return std::string("key Esc\n");
    int w = 0, h = 0, cw = 0, ch = 0;
    Get_View_Area_Size(first.area, &w, &h);
    Get_View_Area_Content_Size(first.area, &cw, &ch);
    EXPECT_LE(cw, w);  // nothing to scroll sideways
    auto width = [](const View_Area_Item* it) { return Get_Text_Width_in_Font(it->text, it->font); };
    std::vector<View_Area_Item*> names = Items_Of(first.area, VIEW_ITEM_RADIO_TEXT);
    std::vector<View_Area_Item*> services = Items_Of(first.area, VIEW_ITEM_LABEL);
    // Two choices for the filter and three applications, and one service text for each
    // application.
    EXPECT_EQ(5u, names.size());
    EXPECT_EQ(3u, services.size());
    int service_x = -1;
    for (View_Area_Item* service : services) {
      if (service_x < 0) service_x = service->x1;
      EXPECT_EQ(service_x, service->x1);  // one column
      EXPECT_LE(service->x1 + width(service), w);
      for (View_Area_Item* name : names)
        if (name->y1 == service->y1) {
          // Equal y means the same row. A name at 30 with a width of 100 needs its service text at
          // 132 or further right.
          EXPECT_LT(name->x1 + width(name) + 1, service->x1) << name->text;
        }
    }
    // Rows 18 pixels apart, each text inside the sheet.
    for (std::size_t i = 3; i < names.size(); ++i) EXPECT_EQ(18, names[i]->y1 - names[i - 1]->y1);
    EXPECT_GE(x2 - x1 + 1, 320);
    layout_check::Expect_Good_Layout_All_Pages("Darstellungsoptionen");
    EXPECT_EQ(0, KAVTest_Write_PNG(png("display_options_wide").c_str()));
    return std::string("key Esc\n");
  });
  d.start();
  EXPECT_EQ(0, Show_Display_Options_Sheet());
  EXPECT_TRUE(d.done());
}
