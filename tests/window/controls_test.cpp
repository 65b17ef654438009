// Check and radio buttons, string lists, tables, registers and tree views.
#include <cstdlib>
#include <cstring>
#include <string>

#include "test_support/small_stack.h"
#include "tests/window/window_fixture.h"

using Controls = Screen;

TEST_F(Controls, CheckAndRadioButtonsWriteTheCallersValues) {
  int check = 0, choice = 1;
  sheet();
  intptr_t box = Add_Logical_Button_to_PS(150, 150, 1, 21, &check, nullptr, 0, CHBOX_BUTTON_LAYOUT,
                                          CHBOX_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS(box, 170, 160, "Schwingungserzeugend", 4096, 0, BLACK_CI,
                                             BLACK_CI, 0);
  Add_Alternativ_Button_to_PS(150, 200, 1, 22, 1, 1, "eins", RADIO_BUTTON_LAYOUT, &choice);
  Add_Alternativ_Button_to_PS(250, 200, 1, 22, 1, 2, "zwei", RADIO_BUTTON_LAYOUT, &choice);
  Add_Alternativ_Button_to_PS(350, 200, -1, 22, 1, 3, "drei", RADIO_BUTTON_LAYOUT, &choice);
  Activate_Prop_Sheet();
  // The label acts as the box; the inactive radio button gives nothing.
  script("click 200 156\nclick 255 205\nclick 355 205\nclick 155 155");
  EXPECT_EQ(Edit_Prop_Sheet(), 21);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 22);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 21);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(choice, 2);
  EXPECT_TRUE(KAVTest_Text_Visible("Schwingungserzeugend"));
}

TEST_F(Controls, StringListsBoxAndDropDown) {
  int shown = 0, chosen = 0;
  sheet(50, 50, 750, 550);
  intptr_t box = Add_Stringlist_to_PS(100, 100, 1, 3, 20, 5, 10, &shown);
  intptr_t drop = Add_Stringlist_to_PS(400, 100, 0, 4, 12, 4, 10, &chosen);
  Add_SingleStep_to_Stringlist(drop);
  Truncate_Stringlist_of_PS(box, 0, 15);
  Resize_Stringlist_of_PS(box, 8);
  const char* names[] = {"Mauerziegel", "Kalksandstein", "Leichtbeton", "Betonstein",
                         "Porenbeton",  "Naturstein",    "Glasstein",   "Lehmstein"};
  for (const char* n : names) {
    Fill_Stringlist_of_PS(box, BLACK_CI, n);
    Fill_Stringlist_of_PS(drop, RED_CI, n);
  }
  Activate_Prop_Sheet();
  KAVTest_Control b = control(3);
  EXPECT_EQ(b.y2 - b.y1, 5 * 13 + 5);
  // Row 3 of the box; the scroll bar's lower end shows one more row; the
  // drop-down opens, Down Down Enter chooses; a step arrow goes one back.
  script("click 120 " + std::to_string(b.y1 + 3 + 13 * 2 + 5) + "\n" + "click " + std::to_string(b.x2 - 5) +
         " " + std::to_string(b.y2 - 5) + "\nclick 120 " + std::to_string(b.y1 + 8) +
         "\nclick 420 110\nkey Down\nkey Down\nkey Enter");
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 3);
  EXPECT_EQ(shown, 1);  // the list had scrolled by one row
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  EXPECT_EQ(chosen, 2);
  EXPECT_TRUE(KAVTest_Text_Visible("Leichtbeton"));
  KAVTest_Control d = control(4);
  script("click " + std::to_string(d.x2 - 8) + " " + std::to_string(d.y1 + 4));
  EXPECT_EQ(Edit_Prop_Sheet(), 4);
  EXPECT_EQ(chosen, 1);
  // Escape closes the pop-up without a change; inactive lists take nothing.
  script("click 420 110\nkey Down\nkey Esc\nclick 120 120\nbutton 9");
  Change_Activity_PS(box, -3);
  Add_Single_Button_to_PS(600, 500, 1, 9, "OK", nullptr, 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(Controls, TableCellsEditAndTheRowBelowTheLastAddsARow) {
  sheet(50, 50, 750, 550);
  intptr_t table = Add_Tabel_to_PS(nullptr, 8, -1);
  intptr_t number = Add_Doub_Column_to_Tabel(table, 100, 100, 4, "%4.0f", 0.0);
  intptr_t factor = Add_Doub_Column_to_Tabel(table, 160, 100, 5, "%5.3f", 1.0);
  Set_Tabel_Column_ReturnCode(number, 47);
  Set_Tabel_Column_ReturnCode(factor, 47);
  Fill_Doub_Column_of_Tabel(number, 0, 3);
  Fill_Doub_Column_of_Tabel(factor, 0, 1.35);
  Re_Check_Tabel(table);
  Activate_Prop_Sheet();
  EXPECT_EQ(Inquire_Tabel_Length(table), 1);
  EXPECT_TRUE(KAVTest_Text_Visible("1.350"));
  // Row 0 of the factor column, then the empty row below the last one.
  script("click 170 106\ntype 1,5\nkey Enter\nclick 110 122\ntype 7\nkey Enter");
  EXPECT_EQ(Edit_Prop_Sheet(), 47);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(factor, 0), 1.5);
  EXPECT_EQ(Edit_Prop_Sheet(), 47);
  ASSERT_EQ(Inquire_Tabel_Length(table), 2);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(number, 1), 7);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(factor, 1), 1.0);  // the column's default
  // An inactive column takes no edit; emptied, the table has no rows.
  Change_Activity_PS(number, -1);
  script("click 110 106\nclick 110 106");
  Add_Single_Button_to_PS(600, 500, 1, 9, "OK", nullptr, 0);
  script("button 9");
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_DOUBLE_EQ(Get_Doub_Column_of_Tabel(number, 0), 3);
  Destroy_Tabel_Contents(table);
  EXPECT_EQ(Inquire_Tabel_Length(table), 0);
  // Text columns.
  intptr_t names = Add_Text_Column_to_Tabel(Add_Tabel_to_PS(nullptr, 10, 0), 300, 300, 40);
  Fill_Text_Column_of_Tabel(names, 0, "Gruppe A");
  char got[8];
  EXPECT_EQ(Get_Text_Column_of_Tabel(names, 0, got, sizeof got), 7);
  EXPECT_STREQ(got, "Gruppe ");
}

// A hidden control, or a table whose columns are all hidden, takes no
// press: the button below gets it.
TEST_F(Controls, WhatIsHiddenTakesNoPress) {
  sheet(50, 50, 750, 550);
  Add_Single_Button_to_PS(170, 100, 1, 33, "?", nullptr, 0);
  intptr_t table = Add_Tabel_to_PS(nullptr, 8, -1);
  intptr_t number = Add_Doub_Column_to_Tabel(table, 100, 100, 4, "%4.0f", 0.0);
  intptr_t factor = Add_Doub_Column_to_Tabel(table, 160, 100, 5, "%5.3f", 1.0);
  Set_Tabel_Column_ReturnCode(number, 47);
  Set_Tabel_Column_ReturnCode(factor, 47);
  intptr_t over = Add_Single_Button_to_PS(170, 100, 1, 34, "!", nullptr, 0);
  Change_Activity_PS(over, 0);
  Change_Activity_PS(number, 0);
  Change_Activity_PS(factor, 0);
  Activate_Prop_Sheet();
  script("click 175 106");
  EXPECT_EQ(Edit_Prop_Sheet(), 33);
  // Shown again, the table's column takes the press.
  Change_Activity_PS(factor, 1);
  script("click 175 106\ntype 5\nkey Enter");
  EXPECT_EQ(Edit_Prop_Sheet(), 47);
  EXPECT_EQ(Inquire_Tabel_Length(table), 1);
}

TEST_F(Controls, RegisterMembersSelectAndGiveTheirCodes) {
  sheet(50, 50, 750, 550);
  intptr_t reg = Add_Register_to_PS(60, 90, 560, 400, 114);
  for (int i = 0; i < 4; ++i) Add_Member_to_Register(reg, 60 + 120 * i, 179 + 120 * i, 10001 + i, nullptr);
  Set_Selected_Register_Member(reg, 3);
  Activate_Prop_Sheet();
  EXPECT_EQ(Inquire_Selected_Register_Member(reg), 3);
  script("click 200 100\nclick 200 200\nbutton 10004");
  EXPECT_EQ(Edit_Prop_Sheet(), 10002);
  EXPECT_EQ(Inquire_Selected_Register_Member(reg), 2);
  EXPECT_EQ(Edit_Prop_Sheet(), 10004);  // a press on the page is not a tab
}

namespace {
int tree_events = 0, tree_bits = 0;
intptr_t tree_element = 0;
int tree_event(intptr_t tree, intptr_t element, int bits, intptr_t extra) {
  ++tree_events;
  tree_bits = bits;
  tree_element = element;
  return Default_TreeView_Check_Event_Fct(tree, element, bits, extra);
}

// The tree's place in the sheets of these tests, its events from 48 on.
TreeView_Descriptor tree_place(TreeView_Event_Fct events) {
  TreeView_Descriptor d{};
  d.flags = 0x4AC60;
  d.x1 = 61;
  d.y1 = 121;
  d.x2 = 374;
  d.y2 = 500;
  d.event_base = 48;
  d.event_fct = events;
  return d;
}

TreeView_Item* item(const char* text, int flags) {
  TreeView_Item* i = static_cast<TreeView_Item*>(std::calloc(1, sizeof(TreeView_Item)));
  i->text = strdup(text);
  i->flags = flags;
  return i;
}
}  // namespace

TEST_F(Controls, TreeViewOpensSelectsAndReportsThroughTheSheet) {
  sheet(50, 50, 750, 550);
  intptr_t tree = newTreeView();
  intptr_t root = addTreeViewItem(tree, 0, item("Gesamte Belastung", 0x8002));
  intptr_t action = addTreeViewItem(tree, root, item("1: Eigengewicht", 0x8000));
  intptr_t load = addTreeViewItem(tree, action, item("1: Lastfall", 0x8010));
  addTreeViewItem(tree, root, item("2: Wind", 0x8000));
  TreeView_Item* stray = item("x", 0);
  EXPECT_EQ(addTreeViewItem(tree, 12345, stray), 0);  // no such parent: the record stays the caller's
  std::free(stray->text);
  std::free(stray);
  TreeView_Descriptor d = tree_place(tree_event);
  Activate_Prop_Sheet();
  activateTreeView(tree, &d);
  EXPECT_EQ(d.cx, (61 + 374) / 2);
  EXPECT_TRUE(KAVTest_Text_Visible("1: Eigengewicht"));
  EXPECT_FALSE(KAVTest_Text_Visible("1: Lastfall"));  // the action is closed
  EXPECT_EQ(getTreeViewElementAtPosition(tree, 1), action);
  // The open mark of line 1, then the text of line 2.
  int line1 = 121 + 3 + 20 + 9, line2 = 121 + 3 + 40 + 9;
  script("click " + std::to_string(61 + 6 + 18 + 4) + " " + std::to_string(line1) + "\nclick 160 " +
         std::to_string(line2));
  int code = Edit_Prop_Sheet();
  EXPECT_EQ(code, 48 + 2);
  updateTreeView(tree, 0, 0, code);
  EXPECT_EQ(tree_element, action);
  EXPECT_TRUE(KAVTest_Text_Visible("1: Lastfall"));
  code = Edit_Prop_Sheet();
  EXPECT_EQ(code, 48 + 1);
  updateTreeView(tree, 0, 0, code);
  TreeView_Selection sel{};
  ASSERT_NE(getTreeViewSelection(tree, &sel), 0);
  EXPECT_EQ(sel.element, load);
  EXPECT_EQ(sel.position, 2);
  EXPECT_STREQ(sel.item->text, "1: Lastfall");
  EXPECT_EQ(updateTreeView(tree, 0, 0, 12), 0);  // not a code of the tree
  removeTreeViewElement(tree, action);
  EXPECT_EQ(getTreeViewSelection(tree, &sel), 0);
  EXPECT_EQ(getTreeViewElementAtPosition(tree, 2), 0);  // root and "2: Wind" are left
  deleteTreeView(tree);
  redrawTreeView(tree);  // a tree that is gone is ignored
}

// A chain of 200,000 elements each below the one before, on a stack of
// 1 MB: it is added, opened, drawn, walked and removed without recursion.
TEST_F(Controls, TreeViewDeeperThanAStack) {
  constexpr int depth = 200000;
  bool walked = false;
  auto run = [&] {
    sheet(50, 50, 750, 550);
    intptr_t tree = newTreeView();
    intptr_t top = addTreeViewItem(tree, 0, item("0", 0x8002));
    intptr_t last = top;
    for (int k = 1; k < depth; ++k) last = addTreeViewItem(tree, last, item(std::to_string(k).c_str(), 0x8002));
    TreeView_Descriptor d = tree_place(nullptr);
    Activate_Prop_Sheet();
    activateTreeView(tree, &d);
    showTreeViewElement(tree, last, 1);
    TreeView_Selection sel{};
    walked = getTreeViewSelection(tree, &sel) != 0 && sel.position == depth - 1 &&
             getTreeViewElementAtPosition(tree, depth - 1) == last;
    removeTreeViewElement(tree, addTreeViewItem(tree, last, item("x", 0x8010)));
    removeTreeViewElement(tree, top);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 0), 0);
    addTreeViewItem(tree, 0, item("wieder", 0x8002));
    deleteTreeView(tree);
  };
  ASSERT_TRUE(Run_On_Small_Stack(1 << 20, run));
  EXPECT_TRUE(walked);
}
