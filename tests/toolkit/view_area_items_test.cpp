// Items of the view areas: what each adder keeps and how far it grows the
// content, the setters of the last item, the cut-back at a mark, drawing.
#include <cstring>
#include <functional>
#include <string>

#include "common/text_editor.h"
#include "platform/kav_tree.h"
#include "tests/toolkit/toolkit_fixture.h"

using ViewAreaItems = Toolkit;

namespace {
const unsigned char dot_rows[] = {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
const Mono_Picture dot_picture = {8, 8, 1, dot_rows};
const Mono_Picture* const dot_layers[] = {&dot_picture};
const int blue_layer[] = {7};
// The setter for check images keeps the address and not a copy, so the image must outlive the
// items that use it.
const Tree_Image dot_image = {1, blue_layer, 0, dot_layers};
// 16 pixels need 2 bytes a row, and 4 rows make the 8 bytes of the literal.
const Mask_Bitmap square_mask = {16, 4, 2, (const unsigned char*)"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"};

// The item added last. The pointer is good only until the area is cleared or cut back, and the
// callers use it without a null check, so an item must have been added first.
View_Area_Item* last_item(int area) { return Get_View_Area_Slot(area)->tail; }

// Looks for one pixel of exactly this colour, with the borders included. It suits text, where the
// exact place of a coloured pixel is not known.
bool region_has(int x1, int y1, int x2, int y2, uint32_t rgb) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (KAVTest_Pixel(x, y) == rgb) return true;
  return false;
}
}  // namespace

TEST_F(ViewAreaItems, EachKindGrowsTheContentAsItShould) {
  int area = open_sheet();
  int value = 0, selected = 9, enabled = 1;
  double number = 3.25;
  intptr_t word = 0;
  char field[] = "abcdefgh";  // 8 characters: capacity and visible width
  char editor[64] = "Text\n";
  Choice_List_Entry entries[] = {{0, "eins"}, {0, "zwei"}};
  // Each case on an empty area: the content size it leaves. Text widths are
  // 8 n - 3 pixels.
  struct Case {
    const char* what;
    // Stored as a function so that the adder runs only after the area has been cleared for its
    // case.
    std::function<void()> add;
    int w, h;
  };
  // Most kinds add a margin of 10: the label ends at 10 + (8 * 5 - 3) + 10 = 57 and 20 + 10 = 30.
  // Right-aligned text counts from x alone, 300 + 10. A line counts its larger ends, 50 and 60.
  // The filled box and the picture button add no margin, and the editor adds 4. A hot spot grows
  // the height from its upper edge, 6 + 10 = 16, and a mark takes no room. Text turned by 270
  // degrees runs downwards, 20 + 21 + 10 = 51.
  const Case cases[] = {
      {"label", [&] { Add_Label_to_View_Area(area, 10, 20, "abcde", 4096, 0, 0); }, 10 + 37 + 10, 30},
      {"right-aligned label",
       [&] { Add_Label_to_View_Area(area, 300, 20, "abcdefghij", 4096, 0, 1); }, 310, 30},
      {"line", [&] { Add_Line_to_View_Area(area, 50, 60, 20, 10, 0); }, 60, 70},
      {"picture", [&] { Add_Picture_File_to_View_Area(area, "x.bmp", 5, 5, 40, 30, 0); }, 50, 40},
      {"drawn box", [&] { Add_Drawn_Box_to_View_Area(area, 5, 5, 40, 30, nullptr, nullptr); }, 50, 40},
      {"mask", [&] { Add_Mask_to_View_Area(area, 10, 10, &square_mask, 0); }, 35, 23},
      {"rotated 0", [&] { Add_Rotated_Label_to_View_Area(area, 10, 20, "abc", 4096, 0, 0); }, 41, 30},
      {"rotated 90", [&] { Add_Rotated_Label_to_View_Area(area, 10, 20, "abc", 4096, 0, 90); }, 20, 30},
      {"rotated 270", [&] { Add_Rotated_Label_to_View_Area(area, 10, 20, "abc", 4096, 0, 270); }, 20, 51},
      {"rotated 45", [&] { Add_Rotated_Label_to_View_Area(area, 10, 20, "abc", 4096, 0, 45); }, 41, 30},
      {"check without text",
       [&] { Add_Check_Text_to_View_Area(area, 30, 20, nullptr, 4096, 0, &value, &enabled); }, 40, 30},
      {"radio", [&] { Add_Radio_Text_to_View_Area(area, 30, 20, "ab", 4096, 0, 1, &value, &enabled); }, 53, 30},
      {"link", [&] { Add_Link_Text_to_View_Area(area, 100, 20, "ab", 4096, 0, 1, 3, 7, &word); }, 110, 30},
      {"float", [&] { Add_Float_Field_to_View_Area(area, 10, 20, &number, "%6.2f", 4096, 0, &enabled); }, 10 + 45 + 10, 30},
      {"filled box", [&] { Add_Filled_Box_to_View_Area(area, 5, 6, 40, 30, 0); }, 40, 30},
      {"hot spot", [&] { Add_Hot_Spot_to_View_Area(area, 5, 6, 40, 30, 1, &word); }, 50, 16},
      {"mark", [&] { Add_Mark_to_View_Area(area, 1); }, 0, 0},
      {"image", [&] { Add_Image_to_View_Area(area, &dot_image, 5, 5, 40, 30, 0); }, 50, 40},
      {"text field", [&] { Add_Text_Field_to_View_Area(area, 10, 20, field, 4096, 0, &enabled); }, 10 + 61 + 10, 30},
      {"choice list",
       [&] { Add_Choice_List_to_View_Area(area, 10, 20, entries, 4096, 12, 2, &selected, &enabled); }, 10 + 96 + 10, 30},
      {"picture choice",
       [&] { Add_Picture_Choice_to_View_Area(area, 10, 20, "s.bmp", 24, 16, 3, 0, &selected, &enabled); }, 65, 52},
      {"picture button",
       [&] { Add_Picture_Button_to_View_Area(area, 10, 20, 32, 24, "b.bmp", 0, 0, 18, "Tipp", 5, &value, &enabled); }, 42, 44},
      {"text editor",
       [&] { Add_Text_Editor_to_View_Area(area, 10, 20, 200, 100, editor, 63, 0, 1, 1, &enabled); }, 204, 104},
  };
  for (const Case& c : cases) {
    // Also sets the content size back to zero, without which a large case would hide the size of a
    // smaller one after it.
    Clear_View_Area(area);
    c.add();
    // Start values no case expects, so a call that wrote nothing would be noticed.
    int w = -1, h = -1;
    Get_View_Area_Content_Size(area, &w, &h);
    EXPECT_EQ(w, c.w) << c.what;
    EXPECT_EQ(h, c.h) << c.what;
  }
  Clear_View_Area(area);
  // The right-aligned label starts left of x by its width.
  Add_Label_to_View_Area(area, 300, 20, "abcdefghij", 4096, 0, 1);
  EXPECT_EQ(last_item(area)->x1, 300 - 77);
  // Text-like adders tell whether they made the content higher.
  EXPECT_EQ(Add_Label_to_View_Area(area, 10, 40, "a", 4096, 0, 0), 50);
  // The content is already 50 high, and this label needs only 40. The adder then returns y + 9
  // instead of y + 10, which lets the caller tell the two cases apart.
  EXPECT_EQ(Add_Label_to_View_Area(area, 10, 30, "a", 4096, 0, 0), 39);
  EXPECT_EQ(Add_Check_Text_to_View_Area(area, 10, 60, "a", 4096, 0, &value, &enabled), 70);
}

// Reads the stored items directly, since much of what an adder keeps does not show on the screen.
TEST_F(ViewAreaItems, AddersKeepWhatTheyNeedAndForceSelectionsIntoRange) {
  int area = open_sheet();
  int enabled = 1, choice = 5, picture = -2, fine = 1;
  double number = 0;
  Choice_List_Entry entries[] = {{0, "a"}, {0, "b"}, {0, "c"}};
  // The selection 5 does not exist among 3 entries. The adder corrects the caller's own variable
  // to 0 at once, before anything is drawn or clicked.
  Add_Choice_List_to_View_Area(area, 10, 20, entries, 4096, 10, 3, &choice, &enabled);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(last_item(area)->aux, 80);  // box width: 10 characters of font 0
  Add_Picture_Choice_to_View_Area(area, 10, 20, "s.bmp", 24, 16, 3, 0, &picture, &enabled);
  // A negative selection is put right in the same way, while the valid 1 below is left as it is.
  EXPECT_EQ(picture, 0);
  Add_Choice_List_to_View_Area(area, 10, 20, entries, 4096, 10, 3, &fine, &enabled);
  EXPECT_EQ(fine, 1);
  // Font words: labels keep the style apart, fields lose 0x1000 as well.
  Add_Label_to_View_Area(area, 10, 20, "x", 0x41003, 0, 0);
  EXPECT_EQ(last_item(area)->font, 4099);
  EXPECT_EQ(last_item(area)->x2, 3);
  // Has the bits 0x10000, 0x20000 and 0x40000 set together. Only one style can be kept, and
  // 0x20000 takes precedence as style 2.
  Add_Label_to_View_Area(area, 10, 20, "x", 0x71000, 0, 0);
  EXPECT_EQ(last_item(area)->x2, 2);  // 35 % wins
  // The bit 0x10000 becomes style 1. A field also drops 0x1000, so font 0 remains.
  Add_Float_Field_to_View_Area(area, 10, 20, &number, "%7.2f", 0x11000, 0, &enabled);
  EXPECT_EQ(last_item(area)->font, 0);
  EXPECT_EQ(last_item(area)->x2, 1);
  EXPECT_EQ(last_item(area)->aux, 7);  // display length of "%7.2f" of 0.0
  // Texts are copies; the caller's may go.
  char text[] = "vergänglich";
  Add_Check_Text_to_View_Area(area, 10, 20, text, 4096, 0, &fine, &enabled);
  // Overwrites the caller's buffer, which would change the item's text if the item merely pointed
  // to it.
  std::strcpy(text, "x");
  EXPECT_STREQ(last_item(area)->text, "vergänglich");
  // Setters act on the last item only when it is of their kinds.
  Set_Text_Field_Width(area, 3);
  Set_Hot_Spot_Cursor(area, 18);
  EXPECT_EQ(last_item(area)->aux, 0);
  Set_Check_Item_Images(area, &dot_image, &dot_image);
  EXPECT_EQ(last_item(area)->object1, &dot_image);
  char field[] = "0123456789";
  Add_Text_Field_to_View_Area(area, 10, 20, field, 4096, 0, &enabled);
  // The ten characters of `field` are the capacity, so 30 is cut to 10, while 4 is taken as it is.
  Set_Text_Field_Width(area, 30);
  EXPECT_EQ(last_item(area)->y2, 10);  // not beyond the capacity
  Set_Text_Field_Width(area, 4);
  EXPECT_EQ(last_item(area)->y2, 4);
  Set_Field_Disabled_Text(area, "---");
  // A second call replaces the text of the first.
  Set_Field_Disabled_Text(area, "--");
  EXPECT_STREQ(last_item(area)->second_text, "--");
  intptr_t target = 0;
  Add_Hot_Spot_to_View_Area(area, 0, 0, 10, 10, 3, &target);
  Set_Hot_Spot_Tooltip(area, "Hilfe", 0x11000, 4, 1);
  EXPECT_STREQ(last_item(area)->text, "Hilfe");
  EXPECT_EQ(last_item(area)->extra, 0x11);
  // The bit 0x10000 is taken out of the font, but unlike a field the tooltip keeps 0x1000.
  EXPECT_EQ(last_item(area)->font, 0x1000);
  Set_Hot_Spot_Cursor(area, 18);
  EXPECT_EQ(last_item(area)->aux, 18);
}

TEST_F(ViewAreaItems, ClearFromMarkCutsBackAndKeepsTheExtent) {
  int area = open_sheet();
  Add_Label_to_View_Area(area, 10, 20, "vorher", 4096, 0, 0);
  Add_Mark_to_View_Area(area, 4);
  Add_Label_to_View_Area(area, 10, 400, "nachher", 4096, 0, 0);
  Add_Mark_to_View_Area(area, 5);
  Add_Label_to_View_Area(area, 10, 60, "zuletzt", 4096, 0, 0);
  // Walks the links from the head instead of trusting a counter, so a list badly joined after a
  // cut would show up here.
  auto count = [&] {
    int n = 0;
    for (View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next) ++n;
    return n;
  };
  // There is no mark 9, and an unknown mark removes nothing: three labels and two marks remain.
  Clear_View_Area_from_Mark(area, 9);
  EXPECT_EQ(count(), 5);
  // Removes the mark itself and what follows it, including the later mark 5.
  Clear_View_Area_from_Mark(area, 4);
  EXPECT_EQ(count(), 1);
  EXPECT_STREQ(last_item(area)->text, "vorher");
  int w = 0, h = 0;
  Get_View_Area_Content_Size(area, &w, &h);
  // The label at 400 is gone, but the height it caused, 400 + 10, stays.
  EXPECT_EQ(h, 410);
  // The list goes on from the cut.
  Add_Label_to_View_Area(area, 10, 30, "neu", 4096, 0, 0);
  EXPECT_EQ(count(), 2);
  // Mark 1 does not exist yet, so both labels stay. Once added, the mark is the last item, and
  // cutting there removes it alone.
  Clear_View_Area_from_Mark(area, 1);
  Add_Mark_to_View_Area(area, 1);
  Clear_View_Area_from_Mark(area, 1);
  EXPECT_EQ(count(), 2);
}

TEST_F(ViewAreaItems, LabelsOutsideTheViewAreSkippedUntilScrolledIn) {
  Define_Prop_Sheet(SHEET_X1, SHEET_Y1, SHEET_X2, SHEET_Y2, 1, 1, "Ansicht", 20, 1);
  // Labels at 500 and 700 both start out below this view.
  int area = Create_View_Area(120, 100, 500, 500, 0, 1);  // a view 400 pixels high
  Activate_Prop_Sheet();
  Add_Label_to_View_Area(area, 20, 500, "tief unten", 4096, 0, 0);
  Add_Label_to_View_Area(area, 20, 700, "ganz unten", 4096, 0, 0);
  Finish_View_Area_Layout(area);
  EXPECT_FALSE(KAVTest_Text_Visible("tief unten"));
  int dx = 0, dy = 100;
  Scroll_View_Area_by(area, &dx, &dy);
  // Scrolling by 100 brings the content up to 500 into the view, just enough for the first label.
  // The one at 700 stays out.
  Finish_View_Area_Layout(area);
  EXPECT_TRUE(KAVTest_Text_Visible("tief unten"));
  EXPECT_FALSE(KAVTest_Text_Visible("ganz unten"));
}

TEST_F(ViewAreaItems, FieldsShowTheirValueStarsOrTheirDisabledText) {
  int area = open_sheet();
  int on = 1, off = 0;
  double wide = 12345.678, fits = 1234.5678, huge = 12345678901234567890.0;
  char name[] = "Kellerwand links";
  // 12345.678 needs the eight characters of "12345.68", one more than the field has. 1234.5678
  // becomes "1234.57" and just fits.
  Add_Float_Field_to_View_Area(area, 20, 30, &wide, "%7.2f", 4096, 0, &on);
  Add_Float_Field_to_View_Area(area, 20, 60, &fits, "%7.2f", 4096, 0, &on);
  Add_Float_Field_to_View_Area(area, 20, 90, &fits, "%7.2f", 4096, 0, &off);
  Set_Field_Disabled_Text(area, "gesperrt");
  Add_Text_Field_to_View_Area(area, 20, 120, name, 4096, 0, &on);
  // Shows the first six of the sixteen characters. The variable itself keeps its full text.
  Set_Text_Field_Width(area, 6);
  Add_Float_Field_to_View_Area(area, 200, 30, &huge, "%6.1f", 4096, 0, &on);
  Finish_View_Area_Layout(area);
  // A number too long for its field shows stars as long as the field: cut
  // digits would show another number.
  char shown[VIEW_TEXT_FIELD_BUFFER];
  // The tail is the field with the huge number and a width of 6, the head the one with 12345.678
  // and a width of 7. Each gets as many stars as its own width.
  Format_View_Area_Number(Get_View_Area_Slot(area)->tail, shown);
  EXPECT_STREQ(shown, "******");
  Format_View_Area_Number(Get_View_Area_Slot(area)->head, shown);
  EXPECT_STREQ(shown, "*******");
  EXPECT_FALSE(KAVTest_Text_Visible("12345"));
  EXPECT_TRUE(KAVTest_Text_Visible("1234.57"));
  EXPECT_TRUE(KAVTest_Text_Visible("gesperrt"));
  EXPECT_TRUE(KAVTest_Text_Visible("Keller"));
  EXPECT_FALSE(KAVTest_Text_Visible("Kellerw"));
  // The sheet's variables are read at every repaint.
  wide = 2;
  off = 1;
  Finish_View_Area_Layout(area);
  EXPECT_TRUE(KAVTest_Text_Visible("   2.00"));
  EXPECT_FALSE(KAVTest_Text_Visible("gesperrt"));
}

TEST_F(ViewAreaItems, ShadowLabelMixesBackgroundAndTextColour) {
  int area = open_sheet();
  int black = Nearest_Color_Index(0, 0, 0);
  Add_Label_to_View_Area(area, 20, 30, "Schatten", 0x41003, black, 0);
  Finish_View_Area_Layout(area);
  // Background (255, 251, 240) at 0.9, black at 0.1, truncated.
  int x = sx(area, 20), y = sy(area, 30);
  // 255 * 0.9 = 229 (E5), 251 * 0.9 = 225 (E1) and 240 * 0.9 = 216 (D8). Rounding instead of
  // truncating would give E6 and E2 for the first two.
  EXPECT_TRUE(region_has(x, y - 12, x + 70, y + 3, 0xE5E1D8));
  // The text itself must still be drawn in full black over its shadow.
  EXPECT_TRUE(region_has(x, y - 12, x + 70, y + 3, 0x000000));
}

TEST_F(ViewAreaItems, PictureButtonShowsColumnOneOrColumnZeroWhenDisabled) {
  // Strip columns: 0 red (disabled), 1 green (normal), 2 blue, 3 yellow.
  const unsigned column_colour[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::string strip = write_strip("button", 20, 20, 4, 1, [&](int c, int) { return column_colour[c]; });
  int area = open_sheet();
  int on = 1, off = 0, result = 0;
  Add_Picture_Button_to_View_Area(area, 20, 20, 20, 20, strip.c_str(), 0, 0, 0, nullptr, 1, &result, &on);
  // Uses the same strip and differs only in pointing to `off`, so the colour depends on the
  // enabled flag alone.
  Add_Picture_Button_to_View_Area(area, 60, 20, 20, 20, strip.c_str(), 0, 0, 0, nullptr, 2, &result, &off);
  Finish_View_Area_Layout(area);
  EXPECT_EQ(KAVTest_Pixel(sx(area, 30), sy(area, 30)), 0x00FF00u);
  EXPECT_EQ(KAVTest_Pixel(sx(area, 70), sy(area, 30)), 0xFF0000u);
}

TEST_F(ViewAreaItems, CheckAndRadioMarkersFollowTheSheetsVariables) {
  int area = open_sheet();
  int black = Nearest_Color_Index(0, 0, 0);
  int on = 1, checked = 0, group = 2;
  Add_Check_Text_to_View_Area(area, 40, 30, "Kasten", 4096, black, &checked, &on);
  Add_Radio_Text_to_View_Area(area, 40, 60, "Kreis", 4096, black, 2, &group, &on);
  Finish_View_Area_Layout(area);
  // The middle of the box is empty until ticked; the radio's dot is filled.
  int bx = sx(area, 40) - 20 + 6, by = sy(area, 30) - 10 + 6;
  int rx = sx(area, 40) - 20 + 5, ry = sy(area, 60) - 10 + 5;
  EXPECT_NE(KAVTest_Pixel(bx, by), 0u);
  EXPECT_EQ(KAVTest_Pixel(rx, ry), 0u);
  checked = 1;
  // The radio's own number is 2, so any other value in `group` must empty its circle.
  group = 1;
  // Repaints without any input, so the markers must come from the variables and not from a state
  // kept since the last click.
  Finish_View_Area_Layout(area);
  EXPECT_EQ(KAVTest_Pixel(bx, by), 0u);
  EXPECT_NE(KAVTest_Pixel(rx, ry), 0u);
}
