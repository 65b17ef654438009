// A sheet's loop over its view area: clicks, the field chain, hover,
// tooltips, short keys, wheel and sliders, driven by a script.
#include <cstring>
#include <string>

#include "common/text_editor.h"
#include "platform/kav_tree.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "test_support/sheet_keys.h"

using ViewAreaEvents = Toolkit;

namespace {

const unsigned char dot_rows[] = {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
const Mono_Picture dot_picture = {8, 8, 1, dot_rows};
const Mono_Picture* const dot_layers[] = {&dot_picture};
const int blue_layer[] = {7};
const Tree_Image dot_image = {1, blue_layer, 0, dot_layers};
const unsigned char bar_rows[] = {0xFF, 0xF0, 0xFF, 0xF0, 0xFF, 0xF0, 0xFF, 0xF0};
const Mask_Bitmap bar_mask = {12, 4, 2, bar_rows};

// Both counters live for the whole program and are shared by the tests, so a test that checks an
// exact number of changes sets `changes` back to 0 first.
int changes = 0;
intptr_t last_change = -1;
// The pointer argument is read as a plain number and never dereferenced. Ticking the check text,
// for example, arrives here as 1.
void note_change(void* value) {
  ++changes;
  last_change = reinterpret_cast<intptr_t>(value);
}

// Counts repaints of the drawn box. How often the sheet repaints is not fixed, so the test only
// asks that the count is above zero.
int boxes_drawn = 0;
void draw_box(int x1, int y1, int x2, int y2, void*) {
  ++boxes_drawn;
  pxFgc(Nearest_Color_Index(200, 120, 40));
  pxRect(x1, y1, x2, y2);
}

// The sheet with one item of every kind.
struct All_Kinds {
  // The items get the addresses of these fields and write their results there, so the object must
  // stay in place for as long as the area is in use. `on` and `off` serve as the enabled flags of
  // several items at once.
  int checked = 0, group = 1, on = 1, off = 0;
  intptr_t link_word = 0, spot_target = 0;
  double number = 1.5, locked = 9.0;
  // The trailing blanks matter: a text field takes its capacity from the length of the text at the
  // time it is added, here 10 characters. "Keller" with its 6 fits.
  char name[16] = "Wand EG   ";
  int choice = 0, picture = 0, result = 0;
  char editor[128] = "Erste Zeile\nZweite Zeile\n";
  Choice_List_Entry entries[3] = {{0, "Vollstein"}, {0, "Lochstein"}, {0, "Planstein"}};
  std::string picture_file, choice_strip, button_strip;
  int area = -1;

  // Starts from an empty area, so it can be called again to show the current values of the fields.
  // It needs `area` to be set and the three picture paths to be filled by make_pictures()
  // beforehand. The setters in between work on the item added last, so their place in the sequence
  // must not change.
  void build() {
    int black = Nearest_Color_Index(0, 0, 0), blue = Nearest_Color_Index(0, 0, 160);
    int red = Nearest_Color_Index(200, 0, 0);
    Clear_View_Area(area);
    Add_Label_to_View_Area(area, 20, 20, "Alle Elemente", 4096 | VIEW_FONT_BOLD, black, 0);
    Add_Label_to_View_Area(area, 480, 20, "rechts", 0x21000, blue, 1);
    Add_Line_to_View_Area(area, 20, 26, 480, 26, black);
    Add_Picture_File_to_View_Area(area, picture_file.c_str(), 220, 140, 260, 170, Nearest_Color_Index(255, 255, 255));
    Add_Drawn_Box_to_View_Area(area, 400, 40, 440, 60, nullptr, draw_box);
    Add_Mask_to_View_Area(area, 450, 44, &bar_mask, red);
    Add_Rotated_Label_to_View_Area(area, 470, 140, "gedreht", 4096, black, 90);
    Add_Check_Text_to_View_Area(area, 40, 50, "Nachweis führen", 4096, black, &checked, &on);
    // Attaches to the check text just added. It is the only item here with a callback, which is
    // why a whole run through the kinds counts one change.
    Set_View_Area_Item_Callback(area, note_change);
    // Both radio texts share `group` and differ by their own numbers, 1 and 2. Clicking the second
    // one therefore moves `group` from 1 to 2.
    Add_Radio_Text_to_View_Area(area, 40, 72, "Wand", 4096, black, 1, &group, &on);
    Add_Radio_Text_to_View_Area(area, 140, 72, "Pfeiler", 4096, black, 2, &group, &on);
    // A click on the link stores its value 7 in `link_word`, and the link is shown as selected
    // while the word holds that value.
    Add_Link_Text_to_View_Area(area, 40, 94, "Einzelheiten", 4096, blue, 0, Nearest_Color_Index(255, 255, 160), 7, &link_word);
    Add_Float_Field_to_View_Area(area, 40, 124, &number, "%8.3f", 4096, black, &on);
    // Disabled through `off`, so the field shows "fest" instead of 9.0, and the field chain passes
    // over it.
    Add_Float_Field_to_View_Area(area, 160, 124, &locked, "%5.1f", 4096, black, &off);
    Set_Field_Disabled_Text(area, "fest");
    Add_Filled_Box_to_View_Area(area, 300, 100, 340, 130, Nearest_Color_Index(160, 220, 160));
    // Covers exactly the rectangle of the filled box below it, so a click on the box is answered
    // by the hot spot, which stores 42 in its target.
    Add_Hot_Spot_to_View_Area(area, 300, 100, 340, 130, 42, &spot_target);
    Set_Hot_Spot_Cursor(area, 18);
    Set_Hot_Spot_Tooltip(area, "grüner Kasten\nzweite Zeile", 4096, black, 0);
    Add_Mark_to_View_Area(area, 1);
    Add_Image_to_View_Area(area, &dot_image, 350, 100, 370, 120, 0);
    Add_Text_Field_to_View_Area(area, 40, 154, name, 4096, black, &on);
    Add_Choice_List_to_View_Area(area, 40, 184, entries, 4096, 12, 3, &choice, &on);
    Add_Picture_Choice_to_View_Area(area, 40, 204, choice_strip.c_str(), 24, 16, 3, 0, &picture, &on);
    Add_Picture_Button_to_View_Area(area, 300, 150, 32, 24, button_strip.c_str(), 0,
                                    Nearest_Color_Index(255, 255, 255), 18, "Knopf", 5, &result, &on);
    // The limit of 127 is one less than the 128 bytes of `editor`, which leaves room for the
    // terminating zero.
    Add_Text_Editor_to_View_Area(area, 300, 190, 480, 270, editor, 127, black,
                                 Nearest_Color_Index(255, 255, 255), 1, &on);
    // Lies far below the 300 pixel high view, so the content is taller than the view.
    Add_Label_to_View_Area(area, 20, 600, "Ende des Inhalts", 4096, black, 0);
    Finish_View_Area_Layout(area);
  }
};

std::string make_pictures(All_Kinds& k) {
  // A chequerboard of 2 by 2 cells. With cells of 20 by 15 the picture measures 40 by 30, the size
  // of the rectangle build() gives it (220 to 260, 140 to 170).
  k.picture_file = Toolkit::write_strip("picture", 20, 15, 2, 2, [](int c, int r) {
    return (c + r) % 2 ? 0x3060C0u : 0xFFFFFFu;
  });
  // Three choices, two columns (enabled, disabled).
  const unsigned rows[] = {0xC03030, 0x30A030, 0x3030C0};
  k.choice_strip = Toolkit::write_strip("choices", 24, 16, 2, 3, [&](int c, int r) {
    return c ? 0x909090u : rows[r];
  });
  // The button takes column 0 when disabled, column 1 normally and column 2 while the mouse is
  // over it. The cells have the same 32 by 24 size as the button.
  const unsigned columns[] = {0xA0A0A0, 0x40A040, 0x4040E0, 0xE0E040};
  k.button_strip = Toolkit::write_strip("buttons", 32, 24, 4, 1, [&](int c, int) { return columns[c]; });
  return k.picture_file;
}

}  // namespace

// The input is queued first and played back inside run_sheet(), so the variables are checked only
// afterwards. A value that exists only for a moment, such as the link's selection, has to be
// copied by a call queued between the events.
TEST_F(ViewAreaEvents, EveryKindTakesItsInputThroughTheSheetsPointers) {
  All_Kinds k;
  make_pictures(k);
  k.area = open_sheet();
  k.build();
  int a = k.area;
  changes = 0;
  std::string s;
  // The clicks on text items aim 4 pixels above the y given to the adder, because that y is the
  // base line: the check text at 50 is clicked at 46.
  s += "click " + at(sx(a, 60), sy(a, 46)) + "\n";    // check text
  s += "click " + at(sx(a, 150), sy(a, 68)) + "\n";   // radio "Pfeiler"
  s += "click " + at(sx(a, 50), sy(a, 90)) + "\n";    // link
  script(s);
  // The selection word holds the link's value until the next click clears it.
  struct Peek {
    intptr_t* word;
    intptr_t seen;
  } peek{&k.link_word, 0};
  // Queued behind the link click and ahead of the next one, so it runs while the selection still
  // stands. A lambda without captures is needed for a plain function pointer, hence the struct
  // passed as `void*`. The struct must live until run_sheet() is done.
  KAVTest_Call([](void* p) { static_cast<Peek*>(p)->seen = *static_cast<Peek*>(p)->word; }, &peek);
  s = "click " + at(sx(a, 60), sy(a, 120)) + "\n";    // number field, then the chain
  // Typing replaces the old content of the field, and the comma is taken as the decimal point:
  // "2,75" becomes 2.75. Enter then moves on to the next enabled field.
  s += "type 2,75\nkey Enter\n";                      // the disabled field is skipped
  s += "type Keller\nkey Tab\n";                      // text field
  // The chain reaches the choice list and opens it. Two steps down from entry 0 select entry 2,
  // "Planstein".
  s += "key Down\nkey Down\nkey Enter\n";             // choice list pop-up: changed, the chain ends
  s += "click " + at(sx(a, 50), sy(a, 210)) + "\n";   // picture choice pop-up
  s += "key Down\nkey Enter\n";
  s += "click " + at(sx(a, 320), sy(a, 115)) + "\n";  // hot spot over the filled box
  s += "click " + at(sx(a, 310), sy(a, 160)) + "\n";  // picture button
  s += "click " + at(sx(a, 350), sy(a, 220)) + "\n";  // text editor
  s += "click " + at(sx(a, 250), sy(a, 40)) + "\n";   // empty space
  s += "key Esc\n";
  script(s);
  std::vector<int> results = run_sheet(a);
  // Nine clicks give nine results, and the keys of the chain add none of their own. Seven are 1:
  // check, radio, link, the whole field chain, picture choice, hot spot and button. The text
  // editor, left without an edit, and the click on empty space give 0.
  EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(k.checked, 1);
  EXPECT_EQ(changes, 1);
  // The callback received the new value of `checked`.
  EXPECT_EQ(last_change, 1);
  EXPECT_EQ(k.group, 2);
  EXPECT_EQ(peek.seen, 7);
  // The click on the number field cleared the selection that `peek` saw as 7.
  EXPECT_EQ(k.link_word, 0);
  EXPECT_DOUBLE_EQ(k.number, 2.75);
  EXPECT_DOUBLE_EQ(k.locked, 9.0);
  EXPECT_STREQ(k.name, "Keller");
  EXPECT_EQ(k.choice, 2);
  EXPECT_EQ(k.picture, 1);
  EXPECT_EQ(k.spot_target, 42);
  EXPECT_EQ(k.result, 5);
  EXPECT_STREQ(k.editor, "Erste Zeile\nZweite Zeile\n");
  EXPECT_GT(boxes_drawn, 0);
  // The state as the sheet shows it (the link selected again).
  k.link_word = 7;
  // Adds the items again from the variables the input has just changed, so the checks below look
  // at what is drawn and not only at what is stored.
  k.build();
  EXPECT_TRUE(KAVTest_Text_Visible("Planstein"));
  // "%8.3f" pads 2.750 to eight characters, hence the three leading blanks.
  EXPECT_TRUE(KAVTest_Text_Visible("   2.750"));
  EXPECT_TRUE(KAVTest_Text_Visible("fest"));
  std::string png = std::string(TORVA_BINARY_DIR) + "/toolkit_all_kinds.png";
  EXPECT_EQ(KAVTest_Write_PNG(png.c_str()), 0);
}

// Covers clicks whose result depends on the state before them or on the order in which the items
// were added.
TEST_F(ViewAreaEvents, ClicksOnEmptySpaceOverlapsAndButtonsReleasedOutside) {
  int area = open_sheet();
  int on = 1, result = 0;
  intptr_t word = 0, spot = 0;
  std::string strip = write_strip("plain", 20, 20, 4, 1, [](int c, int) { return 0x202020u * (c + 1); });
  Add_Link_Text_to_View_Area(area, 40, 40, "Verweis", 4096, 0, 0, 3, 9, &word);
  Add_Hot_Spot_to_View_Area(area, 100, 100, 200, 200, 1, &spot);
  // Overlaps the first hot spot from 150 to 200 in both directions. The click at (160, 160) lies
  // in both, and the one added first answers, so `spot` becomes 1.
  Add_Hot_Spot_to_View_Area(area, 150, 150, 250, 250, 2, &spot);
  Add_Picture_Button_to_View_Area(area, 300, 40, 20, 20, strip.c_str(), 0, 0, 0, nullptr, 8, &result, &on);
  Finish_View_Area_Layout(area);
  std::string s;
  s += "click " + at(sx(area, 400), sy(area, 200)) + "\n";  // nothing: 0
  s += "click " + at(sx(area, 45), sy(area, 36)) + "\n";    // link: 1
  // The same empty place that gave 0 before now gives 1, because deselecting the link changes
  // `word` from 9 to 0.
  s += "click " + at(sx(area, 400), sy(area, 200)) + "\n";  // clears the selection: 1
  s += "click " + at(sx(area, 160), sy(area, 160)) + "\n";  // the first hot spot wins
  s += "press " + at(sx(area, 305), sy(area, 45)) + "\n";   // picture button ...
  s += "release 5 5\n";                                     // ... released far outside
  s += "key Esc\n";
  script(s);
  std::vector<int> results = run_sheet(area);
  // One result for each of the four clicks and one for the press on the button. The closing Esc
  // adds none.
  EXPECT_EQ(results, (std::vector<int>{0, 1, 1, 1, 1}));
  EXPECT_EQ(word, 0);
  EXPECT_EQ(spot, 1);
  // The button delivers its value although the mouse was released away from it.
  EXPECT_EQ(result, 8);
}

// Four fields, of which the second is disabled and the last two lie below the view. One click and
// some keys must edit a, c and d in turn and leave b alone.
TEST_F(ViewAreaEvents, FieldChainSkipsDisabledFieldsScrollsAndEnds) {
  int area = open_sheet();
  int on = 1, off = 0;
  double a = 1, b = 2, c = 3, d = 4;
  changes = 0;
  Add_Float_Field_to_View_Area(area, 40, 40, &a, "%6.2f", 4096, 0, &on);
  Set_View_Area_Item_Callback(area, note_change);
  Add_Label_to_View_Area(area, 20, 60, "dazwischen", 4096, 0, 0);
  // Disabled, so Enter in the first field goes straight to the third and b keeps its 2.
  Add_Float_Field_to_View_Area(area, 40, 80, &b, "%6.2f", 4096, 0, &off);
  Add_Float_Field_to_View_Area(area, 40, 500, &c, "%6.2f", 4096, 0, &on);  // below the view
  Add_Float_Field_to_View_Area(area, 40, 540, &d, "%6.2f", 4096, 0, &on);
  Finish_View_Area_Layout(area);
  int scroll_seen = -1;
  KAVTest_Call(
      [](void* seen) {
        int x = 0;
        // The lambda cannot capture `area`, so it names area 0 directly. This holds only while the
        // sheet's area has that number.
        Get_View_Area_Scroll_Position(0, &x, static_cast<int*>(seen));
      },
      &scroll_seen);
  std::string s;
  s += "click " + at(sx(area, 50), sy(area, 36)) + "\n";
  s += "type 10\nkey Enter\n";
  script(s);
  // Runs after Enter has moved the chain to the third field and before 30 is typed there. It
  // writes to the same variable as the call queued earlier, so the value checked at the end is
  // this later one.
  KAVTest_Call(
      [](void* seen) {
        int x = 0;
        Get_View_Area_Scroll_Position(0, &x, static_cast<int*>(seen));
      },
      &scroll_seen);
  // d is left with Up instead of Enter or Tab, and the 40 typed before it must still be stored.
  script("type 30\nkey Tab\ntype 40\nkey Up\nkey Esc\n");
  std::vector<int> results = run_sheet(area);
  // The edits of three fields count as one event, since the chain ran within the handling of a
  // single click.
  EXPECT_EQ(results, (std::vector<int>{1}));
  EXPECT_DOUBLE_EQ(a, 10);
  EXPECT_DOUBLE_EQ(b, 2);
  EXPECT_DOUBLE_EQ(c, 30);
  EXPECT_DOUBLE_EQ(d, 40);
  EXPECT_EQ(changes, 1);  // the callback of the first field, after its edit
  // The third field was brought into view before it was edited: its base
  // line 5 pixels above the view's bottom (view 300 high).
  EXPECT_EQ(scroll_seen, 500 - 300 + 5);
}

// What hovering shows is gone as soon as the mouse moves on, so calls queued between the moves
// record it and the checks follow after the loop.
TEST_F(ViewAreaEvents, HoverShowsTooltipsAndTheMouseOverPicture) {
  int area = open_sheet();
  int on = 1, result = 0;
  intptr_t spot = 0;
  // Four different colours, so that one pixel of the button tells which column is drawn.
  const unsigned columns[] = {0xA0A0A0, 0x40A040, 0x4040E0, 0xE0E040};
  std::string strip = write_strip("hover", 20, 20, 4, 1, [&](int c, int) { return columns[c]; });
  Add_Hot_Spot_to_View_Area(area, 40, 40, 100, 80, 1, &spot);
  Set_Hot_Spot_Tooltip(area, "Bereich wählen\nmit der Maus", 4096, 0, 0);
  // Moving here from the first hot spot shows that the tooltip goes away even when the mouse lands
  // on another item.
  Add_Hot_Spot_to_View_Area(area, 40, 100, 100, 140, 2, &spot);  // no cursor, no tooltip
  Add_Picture_Button_to_View_Area(area, 200, 40, 20, 20, strip.c_str(), 0, 0, 18, "Knopfhilfe", 3, &result, &on);
  Finish_View_Area_Layout(area);
  struct Seen {
    // The start value -1 is neither "visible" nor "not visible", so a queued call that never ran
    // would fail the checks instead of passing by chance.
    int tip = -1, tip_after = -1, second_line = -1, button_tip = -1;
    uint32_t over = 0, after = 0;
    int bx = 0, by = 0;
  } seen;
  // The middle of the button in screen coordinates. It is worked out here and kept in the struct
  // because the queued lambdas cannot capture it.
  seen.bx = sx(area, 210);
  seen.by = sy(area, 50);
  std::string s = "move " + at(sx(area, 50), sy(area, 50)) + "\n";
  script(s);
  KAVTest_Call(
      [](void* p) {
        auto* w = static_cast<Seen*>(p);
        w->tip = KAVTest_Text_Visible("Bereich wählen");
        w->second_line = KAVTest_Text_Visible("mit der Maus");
      },
      &seen);
  script("move " + at(sx(area, 50), sy(area, 120)) + "\n");
  KAVTest_Call([](void* p) { static_cast<Seen*>(p)->tip_after = KAVTest_Text_Visible("Bereich wählen"); }, &seen);
  script("move " + at(sx(area, 210), sy(area, 50)) + "\n");
  KAVTest_Call(
      [](void* p) {
        auto* w = static_cast<Seen*>(p);
        w->button_tip = KAVTest_Text_Visible("Knopfhilfe");
        w->over = KAVTest_Pixel(w->bx, w->by);
      },
      &seen);
  // An empty place, which has to bring back the button's normal picture.
  script("move " + at(sx(area, 400), sy(area, 200)) + "\n");
  KAVTest_Call([](void* p) {
    auto* w = static_cast<Seen*>(p);
    w->after = KAVTest_Pixel(w->bx, w->by);
  }, &seen);
  script("move 10 10\nkey Esc\n");
  std::vector<int> results = run_sheet(area);
  EXPECT_EQ(seen.tip, 1);
  EXPECT_EQ(seen.second_line, 1);
  EXPECT_EQ(seen.tip_after, 0);
  EXPECT_EQ(seen.button_tip, 1);
  EXPECT_EQ(seen.over, 0x4040E0u);   // column 2 while the mouse is over it
  EXPECT_EQ(seen.after, 0x40A040u);  // back to column 1
  // Moving over hot spots and the button must not count as pressing them.
  EXPECT_EQ(count_of(results, 1), 0);
  EXPECT_FALSE(KAVTest_Text_Visible("Knopfhilfe"));
}

TEST_F(ViewAreaEvents, TooltipsStayNinePixelsInsideTheScreen) {
  // The sheet fills the whole screen of 1024 by 768, so the tooltip is drawn over it right up to
  // the corner.
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  Activate_Prop_Sheet();
  // A pixel inside the area the tooltip will cover, kept to check that hiding it restores the
  // background.
  uint32_t before = KAVTest_Pixel(1010, 750);
  msStCu(1020, 760);
  Show_Tooltip("am Rand", 1);
  // Box width 7 * 8 - 3 + 10 = 63, height 18: it ends 9 pixels inside.
  EXPECT_EQ(KAVTest_Pixel(1014, 750), 0xFFFFFFu);
  EXPECT_EQ(KAVTest_Pixel(1015, 750), 0x000000u);
  EXPECT_EQ(KAVTest_Pixel(1015 - 63, 750), 0x000000u);
  EXPECT_EQ(KAVTest_Pixel(1000, 759), 0x000000u);
  EXPECT_EQ(KAVTest_Pixel(1000, 759 - 18), 0x000000u);
  EXPECT_TRUE(KAVTest_Text_Visible("am Rand"));
  // A null text takes the tooltip away.
  Show_Tooltip(nullptr, 0);
  EXPECT_EQ(KAVTest_Pixel(1010, 750), before);
  EXPECT_FALSE(KAVTest_Text_Visible("am Rand"));
}

// A key gives a result only if its setting is on and a result is registered for it. In the other
// cases it must stay in the keyboard queue for someone else.
TEST_F(ViewAreaEvents, ShortKeysGiveTheirResultOnlyWhenSwitchedOnAndRegistered) {
  struct Case {
    const char* settings;  // B break, O ok, H help, J jump
    const char* key;
    int code;
    bool registered;
    int result;
    bool key_left;
  };
  // In the second case Enter is switched on but not registered, so it gives 0 and stays in the
  // queue. In the fourth only J is on, which does not make F1 act as the help key.
  const Case cases[] = {
      {"B", "Esc", 27, true, 1, false},   {"O", "Enter", 13, false, 0, true},
      {"O", "Enter", 13, true, 1, false}, {"J", "F1", 315, true, 0, true},
      {"H", "F1", 315, true, 1, false},   {"", "Enter", 13, true, 0, true},
  };
  for (const Case& c : cases) {
    // Called by hand together with TearDown() at the end of the loop, so that each case works on a
    // sheet of its own.
    SetUp();
    // The four variables are written in each round, with "0" for a letter that is missing, so
    // nothing carries over from the case before.
    setenv("KAV_USER_UseSheetBreakShortKey", std::strchr(c.settings, 'B') ? "1" : "0", 1);
    setenv("KAV_USER_UseSheetOkShortKey", std::strchr(c.settings, 'O') ? "1" : "0", 1);
    setenv("KAV_USER_UseSheetHelpShortKey", std::strchr(c.settings, 'H') ? "1" : "0", 1);
    setenv("KAV_USER_UseSheetJumpShortKey", std::strchr(c.settings, 'J') ? "1" : "0", 1);
    Define_Prop_Sheet(SHEET_X1, SHEET_Y1, SHEET_X2, SHEET_Y2, 1, 1, "Tasten", 20, 1);
    int area = Create_View_Area(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 0, 0);
    intptr_t escape = Add_Escape_Area_to_PS(VIEW_X1, VIEW_Y1, VIEW_X2, VIEW_Y2, 1, 20);
    // Lets a mouse move over the view end Edit_Prop_Sheet() with the area's code 20. The key is
    // then still waiting when Handle_View_Area_Event() is called.
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Activate_Prop_Sheet();
    int target = 0;
    if (c.registered) {
      Set_View_Area_Break_Key_Result(area, 11, &target);
      Set_View_Area_Ok_Key_Result(area, 12, &target);
      Set_View_Area_Help_Key_Result(area, 13, &target);
    }
    Add_Label_to_View_Area(area, 20, 20, "Tasten", 4096, 0, 0);
    Finish_View_Area_Layout(area);
    script("move 300 300\nkey " + std::string(c.key) + "\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    EXPECT_EQ(Handle_View_Area_Event(area), c.result) << c.settings << " " << c.key;
    // The targets are 11 for break, 12 for ok and 13 for help, so Enter (code 13) gives 10 + 2 =
    // 12. Without a result the target stays 0.
    EXPECT_EQ(target, c.result ? 10 + (c.code == 27 ? 1 : c.code == 13 ? 2 : 3) : 0) << c.key;
    // A key that was used is gone, and hitkey() gives -1. One that was not used is still returned
    // with its code.
    EXPECT_EQ(hitkey(), c.key_left ? c.code : -1) << c.settings << " " << c.key;
    TearDown();
  }
  Clear_Sheet_Short_Key_Settings();
}

TEST_F(ViewAreaEvents, WheelAndSliderScrollAndARebuildKeepsThePosition) {
  int area = open_sheet();
  auto build = [&] {
    Clear_View_Area(area);
    // The last line stands at 20 + 25 * 39 = 995, which leaves plenty to scroll.
    for (int i = 0; i < 40; ++i)
      Add_Label_to_View_Area(area, 20, 20 + 25 * i, ("Zeile " + std::to_string(i)).c_str(), 4096, 0, 0);
    Finish_View_Area_Layout(area);
  };
  build();
  int x = 0, y = 0;
  // The wheel ends the hover pass; the sheet's wait then scrolls the area.
  std::string s = "move " + at(300, 300) + "\nwheel -2 300 300\n";
  // The slider's lower arrow: one step of 10 pixels.
  s += "click " + at(VIEW_X2 - 8, VIEW_Y2 - 8) + "\n";
  s += "move 10 10\nkey Esc\n";
  script(s);
  run_sheet(area);
  Get_View_Area_Scroll_Position(area, &x, &y);
  // Two wheel steps of 30 pixels and one arrow step of 10 make 70.
  EXPECT_EQ(y, 2 * 30 + 10);
  EXPECT_FALSE(KAVTest_Text_Visible("Zeile 0"));
  // Clearing empties the list but must not move the view, or a sheet that rebuilds itself after a
  // click would jump to the top.
  build();
  Get_View_Area_Scroll_Position(area, &x, &y);
  EXPECT_EQ(y, 70);
  EXPECT_TRUE(KAVTest_Text_Visible("Zeile 3"));
  EXPECT_FALSE(KAVTest_Text_Visible("Zeile 2 "));
}

TEST_F(ViewAreaEvents, AFieldPartlyOutOfTheViewTakesNoClick) {
  int area = open_sheet();
  int on = 1;
  double top_field = 1, low_field = 2;
  Add_Float_Field_to_View_Area(area, 40, 8, &top_field, "%6.2f", 4096, 0, &on);  // y - sy <= 11
  Add_Float_Field_to_View_Area(area, 40, 299, &low_field, "%6.2f", 4096, 0, &on);  // touches the bottom
  // Makes the content taller than the view, so the lower field could be scrolled in.
  Add_Label_to_View_Area(area, 20, 900, "unten", 4096, 0, 0);
  Finish_View_Area_Layout(area);
  std::string s = "click " + at(sx(area, 50), sy(area, 6)) + "\n";
  s += "click " + at(sx(area, 50), sy(area, 297)) + "\n";
  s += "key Esc\n";
  script(s);
  std::vector<int> results = run_sheet(area);
  // Both clicks fall on the fields, 2 pixels above their base lines, and still count as clicks on
  // nothing.
  EXPECT_EQ(results, (std::vector<int>{0, 0}));
  EXPECT_DOUBLE_EQ(top_field, 1);
  EXPECT_DOUBLE_EQ(low_field, 2);
}

// KAVTest_Pending() counts the input a pass has left unread. Each script puts one event behind the
// one that should end the pass, so exactly 1 must remain.
TEST_F(ViewAreaEvents, HoverPassEndsAtItsRectangleAndAtTheStopFlag) {
  int area = open_sheet();
  Add_Label_to_View_Area(area, 20, 20, "Bereich", 4096, 0, 0);
  Finish_View_Area_Layout(area);
  // Confined to content (0, 0)-(100, 100): a move beyond it ends the pass.
  Set_View_Area_Hover_Rectangle(area, 0, 0, 100, 100);
  script("move " + at(sx(area, 50), sy(area, 50)) + "\nmove " + at(sx(area, 150), sy(area, 50)) +
         "\nmove " + at(sx(area, 60), sy(area, 60)));
  Track_View_Area_Hover(area);
  EXPECT_EQ(KAVTest_Pending(), 1);
  // The stop flag ends it at the next tick.
  int stop = 0;
  Set_View_Area_Hover_Stop_Flag(area, &stop);
  // Sets the flag from within the running pass, since setting it here directly would end the pass
  // before it began.
  KAVTest_Call([](void* p) { *static_cast<int*>(p) = 1; }, &stop);
  // The move left over from the first pass is still ahead in the queue. It goes to (60, 60),
  // inside the rectangle, so it does not end this pass early.
  script("tick\nmove " + at(sx(area, 70), sy(area, 70)));
  Track_View_Area_Hover(area);
  EXPECT_EQ(KAVTest_Pending(), 1);
  // The right button, when asked for.
  stop = 0;
  Set_View_Area_Hover_Stop_on_Right_Button(area, 1);
  // Detaches the flag, so that only the right button can end the next pass.
  Set_View_Area_Hover_Stop_Flag(area, nullptr);
  script("rclick " + at(sx(area, 50), sy(area, 50)) + "\nmove 5 5");
  Track_View_Area_Hover(area);
  EXPECT_EQ(KAVTest_Pending(), 1);
  script("key Esc");
  run_sheet(area);
}

TEST_F(ViewAreaEvents, ItemsFollowADraggedSheet) {
  int area = open_sheet();
  int on = 1, checked = 0;
  Add_Check_Text_to_View_Area(area, 40, 40, "verschoben", 4096, 0, &checked, &on);
  Finish_View_Area_Layout(area);
  // Taken before the drag. The script is written before the sheet moves, so the new place has to
  // be worked out by adding the distance of the drag, (350 - 300, 150 - 110) = (50, 40).
  int x = sx(area, 50), y = sy(area, 36);
  std::string s = "press 300 110\nmove 350 150\nrelease 350 150\n";  // the title bar
  s += "click " + at(x, y) + "\n";            // where the box was: outside the area now
  s += "click " + at(x + 50, y + 40) + "\n";  // where it is now
  s += "move 5 5\nkey Esc\n";
  script(s);
  std::vector<int> results = run_sheet(area);
  // Only the second click reaches the area. The first one, at the old place, gives no result at
  // all.
  EXPECT_EQ(results, (std::vector<int>{1}));
  EXPECT_EQ(checked, 1);
  int ox = 0, oy = 0;
  Get_View_Area_Screen_Origin(area, &ox, &oy);
  EXPECT_EQ(ox, VIEW_X1 + 50);
  EXPECT_EQ(oy, VIEW_Y1 + 40);
}
