// The main sheet driven by a script: write-back of the geometry and code
// after every wait, the dispatch of the main buttons, the national-annex
// button and the finish sheet.
#include <algorithm>
#include <filesystem>

#include "frame/main_sheet.h"
#include "tests/sheets/sheets_fixture.h"

using namespace sheets_test;

namespace {

class MainSheet : public Sheets {
 public:
  void SetUp() override {
    Sheets::SetUp();
    Open_Full_Screen_Sheet();
  }
  // Leaves the main sheet through the finish sheet with the choice.
  static void Add_Finish(Step_Driver& d, int choice) {
    d.add("button 8\nexpect_sheet BEARBEITUNG BEENDEN\n");
    if (choice == 0) d.add([] { return Click_Check(Find_Item("beenden ohne zu speichern")); });
    d.add("button 2\n");
  }
  // The first item of the kind at (x, y) of the main sheet's area.
  static Found_Item At_Position(int kind, int x, int y) {
    for (int a = VIEW_AREA_COUNT - 1; a >= 0; --a)
      for (View_Area_Item* it : Items_Of(a, kind))
        if (it->x1 == x && it->y1 == y) return Place(a, it);
    ADD_FAILURE() << "no item at " << x << " " << y;
    return Found_Item{};
  }
  // A mouse move over the drawing: the sheet's wait returns, and with it
  // the edit copies go into the model.
  // The hover pass over the area ends when the pointer leaves it.
  static std::string Wake(int n = 0) { return "move 500 20\nmove " + At(700 + n, 600) + "\n"; }
};

}  // namespace

TEST_F(MainSheet, GeometryTypedIntoTheFieldsReachesTheModelAtTheNextWait) {
  wall_model.height = 2.5;
  wall_model.support = 1;
  Step_Driver d;
  d.add([] {
    EXPECT_TRUE(KAVTest_Text_Visible("DETAILNACHWEISE"));
    EXPECT_TRUE(KAVTest_Text_Visible("oben und unten gehalten"));
    Found_Item h = At_Position(VIEW_ITEM_FLOAT_FIELD, 40, 210);
    return Click_Field(h) + "type 3,125\nkey Tab\nkey Esc\n";
  });
  // The value is in the edit copy; the model takes it at the next wait.
  d.add(Wake());
  d.add([this] {
    EXPECT_DOUBLE_EQ(3.125, wall_model.height);
    EXPECT_EQ(0, KAVTest_Write_PNG(png("main").c_str()));
    return std::string();
  });
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
  EXPECT_DOUBLE_EQ(3.125, wall_model.height);
  EXPECT_EQ(0, KAVTest_Sheet_Count());
}

// The height field refuses what the model reader refuses, with the note it
// gives a text that is no number; a size it takes replaces the old one.
TEST_F(MainSheet, TheHeightFieldRefusesWhatTheModelReaderRefuses) {
  wall_model.height = 2.5;
  Step_Driver d;
  for (const char* typed : {"nan", "0", "-3", "2750", "1e308", "0,0009"}) {
    d.add([typed] {
      Found_Item h = At_Position(VIEW_ITEM_FLOAT_FIELD, 40, 210);
      return Click_Field(h) + "type " + typed + "\nkey Enter\n";
    });
    d.add([typed] {
      EXPECT_TRUE(KAVTest_Text_Visible(Text("keine gültige Zahl").c_str())) << typed;
      return std::string("key Esc\n") + Wake();
    });
    d.add([typed] {
      EXPECT_DOUBLE_EQ(2.5, wall_model.height) << typed;
      return std::string();
    });
  }
  // Refused, then corrected in the same edit: the editor stayed open.
  d.add([] {
    Found_Item h = At_Position(VIEW_ITEM_FLOAT_FIELD, 40, 210);
    return Click_Field(h) + "type 2750\nkey Enter\ntype 2,75\nkey Enter\nkey Esc\n" + Wake();
  });
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
  EXPECT_TRUE(d.done());
  EXPECT_DOUBLE_EQ(2.75, wall_model.height);
}

TEST_F(MainSheet, APillarHasTwoSupportsAndItsWidthInCentimetres) {
  wall_model.support = 3;
  wall_model.length = 1.24;
  Step_Driver d;
  d.add([] {
    Found_Item type = At_Position(VIEW_ITEM_CHOICE_LIST, 250, 40);
    return Click_Field(type) + "key Down\nkey Enter\nkey Esc\n";
  });
  d.add(Wake());
  d.add([] {
    EXPECT_EQ(1, wall_model.element_type);
    EXPECT_EQ(1, wall_model.support);
    EXPECT_TRUE(KAVTest_Text_Visible("zweiseitig gelagerter"));
    EXPECT_TRUE(KAVTest_Text_Visible(" 124.0"));
    EXPECT_TRUE(KAVTest_Text_Visible("cm"));
    EXPECT_FALSE(KAVTest_Text_Visible("oben und unten gehalten"));
    // The width in centimetres under the rule of the length in metres:
    // 0.05 cm is refused, 150 cm taken.
    Found_Item width = At_Position(VIEW_ITEM_FLOAT_FIELD, 200, 400);
    return Click_Field(width) + "type 0,05\nkey Enter\n";
  });
  d.add([] {
    EXPECT_TRUE(KAVTest_Text_Visible(Text("keine gültige Zahl").c_str()));
    return std::string("type 150\nkey Enter\nkey Esc\n") + Wake();
  });
  Add_Finish(d, 1);
  d.start();
  EXPECT_EQ(1, Edit_Wall_Main_Sheet());
  EXPECT_DOUBLE_EQ(1.5, wall_model.length);
}

TEST_F(MainSheet, TheEnCodeShowsTheAnnexFromTheNextPassAndItsButtonOpensTheSelection) {
  Step_Driver d;
  d.add([] {
    EXPECT_FALSE(KAVTest_Text_Visible("nationaler Anhang:"));
    Found_Item code = At_Position(VIEW_ITEM_CHOICE_LIST, 130, 450);
    return Click_Field(code) + "key Down\nkey Enter\nkey Esc\n";
  });
  d.add(Wake());
  d.add([] {
    EXPECT_EQ(1, wall_model.standard);
    EXPECT_EQ(22, Get_Options_Norm_Id());
    EXPECT_TRUE(KAVTest_Text_Visible("nationaler Anhang:"));
    EXPECT_TRUE(KAVTest_Text_Visible("Deutschland"));
    // The flag button stands right of the label, at the label's width.
    Found_Item button = At_Position(VIEW_ITEM_PICTURE_BUTTON, 40 + 8 * 18 + 8, 460);
    return "click " + At(button.x + 10, button.y + 8) + "\n";
  });
  d.add([] {
    EXPECT_STREQ("Nationale Anwendungsdokumente", KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr,
                                                                        nullptr, nullptr));
    return std::string("button 2\n");
  });
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
}

TEST_F(MainSheet, AnAnnexWithoutGermanTablesForcesFreeParametersAtEveryPass) {
  wall_model.standard = 1;
  Set_Norm(22);
  Get_NAD_EC6_Parameters()->variant = 0;
  wall_model.options->free_parameters = 0;
  Step_Driver d;
  d.add(Wake());
  d.add([] {
    EXPECT_EQ(1, wall_model.options->free_parameters);
    wall_model.options->free_parameters = 0;
    return Wake(10);
  });
  d.add([] {
    EXPECT_EQ(1, wall_model.options->free_parameters);
    return std::string();
  });
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
}

TEST_F(MainSheet, TheMainButtonsOpenTheirSheets) {
  unsetenv("KAV_PRINT_COMMAND");
  wall_model.options->strength_class = 5;
  Step_Driver d;
  d.add("button 2\nexpect_sheet MATERIAL\nbutton 1\n");
  d.add("button 4\nexpect_sheet NACHWEISPARAMETER\nbutton 2\n");
  d.add("button 7\n");
  d.add("button 1\n");  // the help sheet
  d.add([this] {
    EXPECT_FALSE(std::filesystem::exists(folder + "/B12_07.OLI"));
    return std::string("button 5\n");
  });
  d.add([this] {
    // The listing was written and is shown in the viewer's sheet.
    EXPECT_TRUE(std::filesystem::exists(folder + "/B12_07.OLI"));
    EXPECT_EQ(2, KAVTest_Sheet_Count());
    return std::string("button 1\n");
  });
  d.add([this] {
    std::filesystem::remove(folder + "/B12_07.OLI");
    return std::string("button 6\n");
  });
  d.add([this] {
    EXPECT_TRUE(std::filesystem::exists(folder + "/B12_07.OLI"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/B12_07.OLI.pdf"));
    // Without a print command the user is told where the PDF went.
    EXPECT_EQ(2, KAVTest_Sheet_Count());
    EXPECT_NE(std::string::npos, std::string(KAVTest_Last_Message()).find("B12_07.OLI.pdf"));
    return std::string("key Enter\n");
  });
  Add_Finish(d, 1);
  d.start();
  EXPECT_EQ(1, Edit_Wall_Main_Sheet());
  EXPECT_TRUE(d.done());
  EXPECT_EQ(5, wall_model.options->strength_class);
}

// A listing that cannot be put in place (a folder holds its name): both
// buttons say so in a box, with the reason.
TEST_F(MainSheet, AListingThatCannotBeWrittenIsToldWithTheReason) {
  std::filesystem::create_directories(folder + "/B12_07.OLI/inside");
  Step_Driver d;
  for (const char* button : {"button 5\n", "button 6\n"}) {
    d.add(button);
    d.add([button] {
      EXPECT_EQ(2, KAVTest_Sheet_Count()) << button;
      std::string message = KAVTest_Last_Message();
      EXPECT_NE(std::string::npos, message.find("Schreibfehler !!!")) << message;
      EXPECT_NE(std::string::npos, message.find("Liste nicht schreibbar (")) << message;
      return std::string("key Enter\n");
    });
  }
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
  EXPECT_TRUE(d.done());
}

TEST_F(MainSheet, CancellingTheFinishSheetStaysAndItPreselectsSavingAgain) {
  Step_Driver d;
  d.add("button 8\n");
  d.add([] { return Click_Check(Find_Item("beenden ohne zu speichern")); });
  d.add("button 1\n");
  d.add([] {
    EXPECT_EQ(1, KAVTest_Sheet_Count());  // back on the main sheet
    return std::string("button 8\n");
  });
  d.add("button 2\n");  // OK at once: the preselected choice
  d.start();
  EXPECT_EQ(1, Edit_Wall_Main_Sheet());
}

TEST_F(MainSheet, ACompactScreenGivesTheFinishSheetASlider) {
  // The stand-in's screen is at least 200 pixels high; the sheet reads the
  // height the program was told.
  KAVTest_End();
  begin_screen(640, 200);
  NPIXEL_Y = 170;
  script("state " + folder + "/finish.txt\nbutton 2\n");
  EXPECT_EQ(1, Edit_Finish_Sheet());
  std::FILE* f = std::fopen((folder + "/finish.txt").c_str(), "r");
  ASSERT_NE(nullptr, f);
  std::string state;
  char line[512];
  while (std::fgets(line, sizeof line, f)) state += line;
  std::fclose(f);
  EXPECT_NE(std::string::npos, state.find("\"BEARBEITUNG BEENDEN\"")) << state;
  EXPECT_NE(std::string::npos, state.find("control slider")) << state;
}

TEST_F(MainSheet, LoadsAndPrintControlAndAClickIntoTheDrawing) {
  auto top_title = [] { return std::string(KAVTest_Sheet_Title(KAVTest_Sheet_Count() - 1, nullptr, nullptr, nullptr, nullptr)); };
  Step_Driver d;
  d.add("button 1\n");
  d.add([&] {
    EXPECT_EQ("BEMESSUNGSGRÖßEN AN MAßGEBENDEN PUNKTEN", top_title());
    return std::string("button 1\n");
  });
  d.add("button 3\n");
  d.add([&] {
    EXPECT_EQ("AUSDRUCKSTEUERUNG", top_title());
    return std::string("button 1\n");
  });
  d.add([] {
    Found_Item spot = At_Position(VIEW_ITEM_HOT_SPOT, 530, 115);
    return "click " + At(spot.x + 20, spot.y + 20) + "\n";
  });
  d.add([&] {
    EXPECT_EQ("BEMESSUNGSGRÖßEN AN MAßGEBENDEN PUNKTEN", top_title());
    return std::string("button 1\n");
  });
  Add_Finish(d, 0);
  d.start();
  EXPECT_EQ(0, Edit_Wall_Main_Sheet());
  EXPECT_TRUE(d.done());
}
