// Pop-up lists of choice lists and picture choices: placement, keys,
// mouse, scroll bar, and the screen they leave behind.
#include <string>
#include <vector>

#include "common/choice_popup.h"
#include "tests/toolkit/toolkit_fixture.h"

using ChoicePopup = Toolkit;

namespace {

std::vector<std::string> texts;
std::vector<Choice_List_Entry> make_entries(int n) {
  texts.clear();
  for (int i = 0; i < n; ++i) texts.push_back("Eintrag " + std::to_string(i));
  std::vector<Choice_List_Entry> e;
  for (const std::string& t : texts) e.push_back({0, t.c_str()});
  return e;
}

// A bare area on a full-screen sheet holding one choice list; its item.
const View_Area_Item* choice_item(int* selected, std::vector<Choice_List_Entry>& entries, int* on) {
  int area = Create_View_Area(0, 0, 1023, 767, 0, 0);
  Add_Choice_List_to_View_Area(area, 50, 50, entries.data(), 4096, 12, static_cast<int>(entries.size()),
                               selected, on);
  return Get_View_Area_Slot(area)->tail;
}

}  // namespace

TEST_F(ChoicePopup, PlacementBelowAboveAndWithScrollBar) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  int selected = 1, on = 1;
  auto three = make_entries(3);
  const View_Area_Item* item = choice_item(&selected, three, &on);
  Choice_Popup_State s{};
  ASSERT_EQ(Place_Choice_Popup(100, 60, item, &s), 0);
  EXPECT_EQ(s.top, 65);
  EXPECT_EQ(s.bottom, 65 + 13 * 3 + 6);
  EXPECT_EQ(s.left, 93);
  EXPECT_EQ(s.right, 93 + 96 + 32);
  EXPECT_EQ(s.rows, 3);
  EXPECT_EQ(s.scroll_bar, 0);
  // Near the bottom of the screen it opens above the field.
  ASSERT_EQ(Place_Choice_Popup(100, 740, item, &s), 0);
  EXPECT_EQ(s.top, 740 - 45 - 13);
  // 100 choices at y = 300 on a 768-pixel screen: below, 32 rows, thumb 124.
  selected = 0;
  auto hundred = make_entries(100);
  item = choice_item(&selected, hundred, &on);
  ASSERT_EQ(Place_Choice_Popup(100, 300, item, &s), 0);
  EXPECT_EQ(s.scroll_bar, 1);
  EXPECT_EQ(s.rows, 32);
  EXPECT_EQ(s.top, 305);
  EXPECT_EQ(s.bottom - s.top, 422);
  EXPECT_EQ(s.thumb, 124);
  // The selected row sits in the middle of the visible rows.
  selected = 60;
  ASSERT_EQ(Place_Choice_Popup(100, 500, item, &s), 0);
  EXPECT_EQ(s.top, 500 - (13 * s.rows + 6) - 13);  // more room above
  EXPECT_EQ(s.first, 60 - s.rows / 2);
  EXPECT_EQ(s.thumb_position, static_cast<int>(s.ratio * s.first + 0.5));
}

TEST_F(ChoicePopup, KeysMoveConfirmOrCancel) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  Activate_Prop_Sheet();
  int on = 1;
  auto three = make_entries(3);
  struct Case {
    const char* keys;
    int start, result, selected;
  };
  const Case cases[] = {
      {"key Down\nkey Down\nkey Down\nkey Enter", 1, 1, 2},  // stays on the last row
      {"key Up\nkey Up\nkey Enter", 1, 1, 0},
      {"key Down\nkey Esc", 0, 0, 0},  // nothing written
      {"key Down\ntype x", 0, 0, 0},
  };
  for (const Case& c : cases) {
    int selected = c.start;
    const View_Area_Item* item = choice_item(&selected, three, &on);
    uint32_t under = KAVTest_Pixel(110, 80);
    script(c.keys);
    EXPECT_EQ(Run_Choice_Popup(100, 60, item), c.result) << c.keys;
    EXPECT_EQ(selected, c.selected) << c.keys;
    EXPECT_EQ(KAVTest_Pixel(110, 80), under) << "the screen below comes back";
    EXPECT_FALSE(KAVTest_Text_Visible("Eintrag 1"));
    Destroy_All_View_Areas();
  }
}

TEST_F(ChoicePopup, MouseLandsOnTheSelectedRowAndClicksChoose) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  Activate_Prop_Sheet();
  int on = 1, selected = 2;
  auto three = make_entries(3);
  const View_Area_Item* item = choice_item(&selected, three, &on);
  struct Seen {
    int x, y, visible;
    uint32_t background, highlight;
  } seen{0, 0, 0, 0, 0};
  KAVTest_Call(
      [](void* p) {
        auto* s = static_cast<Seen*>(p);
        s->x = M_XPOS;
        s->y = M_YPOS;
        s->visible = KAVTest_Text_Visible("Eintrag 1");
        s->background = KAVTest_Pixel(96, 66);
        s->highlight = KAVTest_Pixel(215, 100);  // row 2 (base line 65 + 13 + 26), right of its text
      },
      &seen);
  // Rows have their base lines at top + 13 + 13 i; the list starts at y + 5.
  script("click 120 " + std::to_string(65 + 13 + 13 * 0 - 4));
  msStCu(500, 500);
  EXPECT_EQ(Run_Choice_Popup(100, 60, item), 0);
  EXPECT_EQ(seen.x, 93 + 128 / 2);
  EXPECT_EQ(seen.y, 65 + 13 * 2 + 6);
  EXPECT_EQ(seen.visible, 1);
  EXPECT_EQ(seen.background, 0xEBFFFFu);
  EXPECT_EQ(seen.highlight, 0x005096u);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(M_XPOS, 500);  // the mouse goes back where it was
  EXPECT_EQ(M_YPOS, 500);
}

TEST_F(ChoicePopup, ScrollBarScrollsWithoutClosingTheFarRightEdgeCloses) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  Activate_Prop_Sheet();
  int on = 1, selected = 50;
  auto hundred = make_entries(100);
  const View_Area_Item* item = choice_item(&selected, hundred, &on);
  Choice_Popup_State s{};
  Place_Choice_Popup(100, 300, item, &s);
  ASSERT_EQ(s.scroll_bar, 1);
  std::string png = std::string(TORVA_BINARY_DIR) + "/toolkit_choice_popup.png";
  std::string cmd;
  cmd += "click " + at(s.right - 8, s.bottom - 8) + "\n";  // down arrow: one row, c with it
  cmd += "wheel -1 " + at(s.left + 20, s.top + 40) + "\n";  // wheel: one more
  cmd += "dump " + png + "\n";
  cmd += "click " + at(s.right, s.top + 100) + "\n";  // the far right edge: closes, takes c
  script(cmd);
  EXPECT_EQ(Run_Choice_Popup(100, 300, item), 0);
  // The wheel's move put the mouse over a row: that row became current.
  int first = s.first + 2;
  EXPECT_EQ(selected, first + (s.top + 40 - s.top - 2) / 13);
  EXPECT_EQ(M_SCROLL, 0);
}

TEST_F(ChoicePopup, TrackJumpsToTheEndsAndThumbDrags) {
  Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, nullptr, 10, 0);
  Activate_Prop_Sheet();
  int on = 1, selected = 50;
  auto hundred = make_entries(100);
  const View_Area_Item* item = choice_item(&selected, hundred, &on);
  Choice_Popup_State s{};
  Place_Choice_Popup(100, 300, item, &s);
  int thumb_top = s.top + 16 + s.thumb_position;
  // Below the thumb: the last page (c moves as far); above: the first.
  script("click " + at(s.right - 8, s.bottom - 20) + "\nkey Enter");
  EXPECT_EQ(Run_Choice_Popup(100, 300, item), 1);
  EXPECT_EQ(selected, 50 + (100 - 32) - s.first);
  selected = 50;
  script("click " + at(s.right - 8, s.top + 17) + "\nkey Enter");
  EXPECT_EQ(Run_Choice_Popup(100, 300, item), 1);
  EXPECT_EQ(selected, 50 - s.first);
  // Dragging the thumb by 10 rows' worth of track.
  selected = 50;
  int drag = static_cast<int>(10 * s.ratio + 0.5);
  script("press " + at(s.right - 8, thumb_top + 5) + "\nmove " + at(s.right - 8, thumb_top + 5 + drag) +
         "\nrelease " + at(s.right - 8, thumb_top + 5 + drag) + "\nkey Enter");
  EXPECT_EQ(Run_Choice_Popup(100, 300, item), 1);
  EXPECT_EQ(selected, 50 + static_cast<int>((s.thumb_position + drag - 0.5) / s.ratio) - s.first);
}

TEST_F(ChoicePopup, InTheFieldChainEnterGoesOnUnlessTheChoiceChangedAndTheMouseEnds) {
  int area = open_sheet();
  int on = 1, first = 0, second = 0;
  double after = 1;
  auto three = make_entries(3);
  Add_Choice_List_to_View_Area(area, 40, 40, three.data(), 4096, 12, 3, &first, &on);
  Add_Choice_List_to_View_Area(area, 40, 80, three.data(), 4096, 12, 3, &second, &on);
  Add_Float_Field_to_View_Area(area, 40, 120, &after, "%5.1f", 4096, 0, &on);
  Finish_View_Area_Layout(area);
  int tx = sx(area, 40), ty = sy(area, 80);
  std::string s;
  // Enter on the unchanged first list goes on to the second; the second,
  // changed, ends the chain: the page may be built anew for it, so what is
  // typed next reaches no field.
  s += "click " + at(sx(area, 50), sy(area, 36)) + "\n";
  s += "key Enter\nkey Down\nkey Enter\n";
  s += "type 5\nkey Enter\n";
  // A click on a row ends the chain, also on the row already chosen.
  s += "click " + at(sx(area, 50), sy(area, 36)) + "\nkey Enter\n";
  s += "click " + at(tx + 20, ty + 5 + 13 + 13 * 1 - 4) + "\n";
  s += "type 5\nkey Enter\nmove 10 10\nkey Esc\n";
  script(s);
  std::vector<int> results = run_sheet(area);
  EXPECT_EQ(count_of(results, 1), 2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_DOUBLE_EQ(after, 1);
}

TEST_F(ChoicePopup, PictureChoiceOpensBelowOrAboveAndChooses) {
  int area = open_sheet();
  int on = 1, selected = 0;
  const unsigned rows[] = {0xC03030, 0x30A030, 0x3030C0, 0xC0C030};
  std::string strip = write_strip("popup_pictures", 24, 16, 2, 4, [&](int c, int r) { return c ? 0x909090u : rows[r]; });
  Add_Picture_Choice_to_View_Area(area, 40, 40, strip.c_str(), 24, 16, 4, 0, &selected, &on);
  Finish_View_Area_Layout(area);
  const View_Area_Item* item = Get_View_Area_Slot(area)->tail;
  Choice_Popup_State s{};
  // Room below in the area: all rows, under the field box (16 + 5, odd).
  ASSERT_EQ(Place_Picture_Choice_Popup(140, 440, 160, 180, item, &s), 0);
  EXPECT_EQ(s.rows, 4);
  EXPECT_EQ(s.top, 180 + 21);
  EXPECT_EQ(s.bottom - s.top, 20 * 4 + 6);
  EXPECT_EQ(s.right - s.left, 44);
  // Near the area's bottom: above the field.
  ASSERT_EQ(Place_Picture_Choice_Popup(140, 440, 160, 400, item, &s), 0);
  EXPECT_EQ(s.top, 400 - 86);
  // Neither fits: the side with more room, with a scroll bar.
  ASSERT_EQ(Place_Picture_Choice_Popup(140, 260, 160, 200, item, &s), 0);
  EXPECT_EQ(s.scroll_bar, 1);
  EXPECT_LT(s.rows, 4);

  // Chosen with the mouse: the third picture.
  int tx = sx(area, 40), ty = sy(area, 40);
  std::string cmd = "click " + at(tx + 10, ty + 8) + "\n";
  cmd += "click " + at(tx + 12, ty + 21 + 20 * 2 + 10) + "\n";
  cmd += "move 10 10\nkey Esc\n";
  script(cmd);
  std::vector<int> results = run_sheet(area);
  EXPECT_EQ(results, (std::vector<int>{1}));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(KAVTest_Pixel(tx + 10, ty + 10), 0x3030C0u);  // the field shows it
}
