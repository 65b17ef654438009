// Row lists in a sheet: geometry of the rows and decorations, delete,
// duplicate and append buttons, the column menu (sort, fill dialog), the
// neighbouring row on Up and Down, and the table of 55 lists.
#include <cstddef>
#include <string>
#include <vector>

#include "common/row_list.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "test_support/layout_check.h"

namespace {

struct Row {
  int kind;
  int tag;
  double a, b;
};

std::vector<int> drawn_y;
int enabled_on = 1;

int draw_row(int, int area, int x, int y, void* record) {
  drawn_y.push_back(y);
  Row* r = static_cast<Row*>(record);
  Add_Float_Field_to_View_Area(area, x + 55, y + 10, &r->a, "%7.2f", 4096, BLACK_CI, &enabled_on);
  Add_Float_Field_to_View_Area(area, x + 129, y + 10, &r->b, "%7.2f", 4096, BLACK_CI, &enabled_on);
  return 1;
}

class RowLists : public Toolkit {
 public:
  void TearDown() override {
    for (int a = 0; a < VIEW_AREA_COUNT; ++a) Destroy_Row_Lists_of_Area(a);
    Toolkit::TearDown();
  }
  int area = -1, list = -1;
  void make(int rows, int max_rows = 0, bool columns = false) {
    area = open_sheet();
    list = Create_Row_List(area, 135, 20, 400, 22, sizeof(Row), draw_row);
    ASSERT_GE(list, 0);
    Row t{7, 0, 0, 0};
    Set_Row_List_Template(list, &t);
    Set_Row_List_Decoration(list, ROW_LIST_DELETE, 0, -2);
    Set_Row_List_Decoration(list, ROW_LIST_DUPLICATE, 19, -2);
    Set_Row_List_Decoration(list, ROW_LIST_APPEND, 3, -2);
    Set_Row_List_Max_Rows(list, max_rows);
    if (columns) {
      Add_Row_List_Column(list, 90, 115, 60, ROW_LIST_SORTABLE | ROW_LIST_FILLABLE, "%7.2f", offsetof(Row, a));
      Add_Row_List_Column(list, 164, 115, 60, 0, nullptr, offsetof(Row, b));
    }
    for (int i = 0; i < rows; ++i) {
      Row r{0, i + 1, static_cast<double>(i + 1), 0};
      Append_Row_List_Row(list, &r);
    }
    build();
  }
  void build() {
    drawn_y.clear();
    Clear_View_Area(area);
    Draw_Row_List(list);
    Finish_View_Area_Layout(area);
  }
  // The sheet's loop: the list first, then the area; rebuilt after each.
  std::vector<int> run() {
    std::vector<int> results;
    for (;;) {
      int code = Edit_Prop_Sheet();
      if (code == 2) return results;
      if (code != 20) continue;
      int r = Handle_Row_List_Event(list);
      if (r == 0) Handle_View_Area_Event(area);
      results.push_back(r);
      build();
    }
  }
  std::vector<int> tags() const {
    std::vector<int> v;
    for (void* p = Get_First_Row_List_Record(list); p; p = Get_Next_Row_List_Record(list))
      v.push_back(static_cast<Row*>(p)->tag);
    return v;
  }
  std::vector<double> column_a() const {
    std::vector<double> v;
    for (void* p = Get_First_Row_List_Record(list); p; p = Get_Next_Row_List_Record(list))
      v.push_back(static_cast<Row*>(p)->a);
    return v;
  }
  // Screen points: the row's delete and duplicate buttons, its first field.
  std::string delete_button(int row) { return at(sx(area, 27), sy(area, 135 + 22 * row + 6)); }
  std::string duplicate_button(int row) { return at(sx(area, 48), sy(area, 135 + 22 * row + 6)); }
  std::string append_button() { return at(sx(area, 40), sy(area, 135 + 22 * Get_Row_List_Row_Count(list) + 6)); }
  std::string field_a(int row) { return at(sx(area, 85), sy(area, 135 + 22 * row + 6)); }
  int hot_spots() const {
    int n = 0;
    for (View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next) n += it->kind == VIEW_ITEM_HOT_SPOT;
    return n;
  }
};

}  // namespace

TEST_F(RowLists, RowsDecorationsAndTheAppendRowLieOnTheirPitch) {
  make(3);
  EXPECT_EQ(drawn_y, (std::vector<int>{135, 157, 179}));
  std::vector<int> boxes;
  for (View_Area_Item* it = Get_View_Area_Slot(area)->head; it; it = it->next)
    if (it->kind == VIEW_ITEM_FILLED_BOX) boxes.push_back(it->y1);
  EXPECT_EQ(boxes, (std::vector<int>{129, 157, 179, 201}));  // the first reaches 6 higher; append row
  EXPECT_EQ(hot_spots(), 3 * 2 + 1);
  const Row_List* l = Get_Row_List(list);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->first_row->previous, nullptr);
  EXPECT_EQ(l->last_row->next, nullptr);
  // At the maximum: duplicates shown disabled, no append row.
  Set_Row_List_Max_Rows(list, 3);
  build();
  EXPECT_EQ(hot_spots(), 3);
  Row stranger{};
  EXPECT_EQ(Get_Row_List_Row_Number(list, &stranger), 0);
  EXPECT_EQ(Get_Row_List_Row_Number(list, l->last_row->record), 3);
  EXPECT_EQ(Get_Row_List_Row_Count(55), 0);
  EXPECT_EQ(Get_Row_List_Row_Count(-1), 0);
}

TEST_F(RowLists, DeleteDuplicateAndAppendButtons) {
  make(3);
  script("click " + duplicate_button(2) + "\n");  // the copy becomes the last row
  script("click " + delete_button(0) + "\n");
  script("click " + append_button() + "\n");       // a copy of the template
  script("click " + at(sx(area, 450), sy(area, 150)) + "\nkey Esc\n");  // beside the list: the area's
  EXPECT_EQ(run(), (std::vector<int>{2, 2, 2, 0}));
  EXPECT_EQ(tags(), (std::vector<int>{2, 3, 3, 0}));
  const Row_List* l = Get_Row_List(list);
  EXPECT_EQ(static_cast<Row*>(l->last_row->record)->kind, 7);
  EXPECT_EQ(l->row_count, 4);
}

TEST_F(RowLists, DeletingTheOnlyRowLeavesAnEmptyList) {
  make(1, 1);
  script("click " + duplicate_button(0) + "\n");  // disabled at the maximum: nothing
  script("click " + delete_button(0) + "\nkey Esc\n");
  EXPECT_EQ(run(), (std::vector<int>{1, 2}));
  const Row_List* l = Get_Row_List(list);
  EXPECT_EQ(l->row_count, 0);
  EXPECT_EQ(l->first_row, nullptr);
  EXPECT_EQ(l->last_row, nullptr);
  EXPECT_EQ(Get_First_Row_List_Record(list), nullptr);
}

TEST_F(RowLists, ColumnMenuSortsAscendingAndDescending) {
  make(0, 0, true);
  for (double v : {3.0, 1.0, 2.0}) {
    Row r{0, static_cast<int>(v), v, 0};
    Append_Row_List_Row(list, &r);
  }
  build();
  std::string header = at(sx(area, 90), sy(area, 115));
  script("click " + header + "\nkey Down\nkey Enter\nkey Down\nkey Enter\n");           // aufsteigend
  struct Peek {
    RowLists* t;
    std::vector<int> tags;
  } peek{this, {}};
  KAVTest_Call([](void* p) { static_cast<Peek*>(p)->tags = static_cast<Peek*>(p)->t->tags(); }, &peek);
  script("click " + header + "\nkey Down\nkey Enter\nkey Down\nkey Down\nkey Enter\n");  // absteigend
  script("click " + header + "\n");
  // The second column is neither sortable nor fillable: its entries are greyed.
  script("key Down\nkey Enter\nkey Esc\nclick " + at(sx(area, 164), sy(area, 115)) +
         "\nkey Down\nkey Enter\nkey Esc\nkey Esc\n");
  run();
  EXPECT_EQ(peek.tags, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tags(), (std::vector<int>{3, 2, 1}));
}

TEST_F(RowLists, FillingAWholeColumnOrARangeOfRows) {
  make(5, 0, true);
  const Row_List_Column* column = Get_Row_List(list)->column_head;
  Fill_Row_List_Column(list, column, 2, 3, 10, 5);
  EXPECT_EQ(column_a(), (std::vector<double>{1, 10, 15, 4, 5}));
  Fill_Row_List_Column(list, column, 0, 0, 1, 0.5);
  EXPECT_EQ(column_a(), (std::vector<double>{1, 1.5, 2, 2.5, 3}));
  Fill_Row_List_Column(list, column, 4, 1000, -1, -1);
  EXPECT_EQ(column_a(), (std::vector<double>{1, 1.5, 2, -1, -2}));
  // Through the menu and the dialog, 373 pixels wide for its texts, which
  // opens on the screen centre at (326, 265): a range, first row 4, last row
  // 2 (the first follows it), start 10, increment 5; Enter goes on to the
  // next field. The radio buttons stand at x 124, the first row's field at 116.
  const int x1 = 326, y1 = 265;
  std::string s = "click " + at(sx(area, 90), sy(area, 115)) + "\nkey Down\nkey Down\nkey Enter\n";
  s += "expect_sheet Tabellenspalte belegen\n";
  s += "click " + at(x1 + 130, y1 + 73) + "\n";  // "Zeilenausschnitt"
  s += "click " + at(x1 + 126, y1 + 100) + "\ntype 4\nkey Enter\ntype 2\nkey Enter\n";
  s += "type 10\nkey Enter\ntype 5\nkey Enter\nbutton 1\nkey Esc\n";
  script(s);
  run();
  EXPECT_EQ(column_a(), (std::vector<double>{1, 10, 2, -1, -2}));
  // Cancelled: nothing changes.
  script("click " + at(sx(area, 90), sy(area, 115)) + "\nkey Down\nkey Down\nkey Enter\nbutton 2\nkey Esc\n");
  run();
  EXPECT_EQ(column_a(), (std::vector<double>{1, 10, 2, -1, -2}));
}

TEST_F(RowLists, LayoutOfTheFillDialogAndTheScreenItLeaves) {
  make(5, 0, true);
  struct Seen {
    std::vector<uint32_t> before;
    std::string difference = "nicht verglichen";
  } seen;
  KAVTest_Call([](void* p) { static_cast<Seen*>(p)->before = layout_check::Screen(); }, &seen);
  script("click " + at(sx(area, 90), sy(area, 115)) + "\nkey Down\nkey Down\nkey Enter\n");
  KAVTest_Call([](void*) {
    EXPECT_EQ(KAVTest_Sheet_Count(), 2);
    layout_check::Expect_Good_Layout("Tabellenspalte belegen");
  }, nullptr);
  // Both radio choices: the second makes the row fields active.
  script("click " + at(326 + 130, 265 + 73) + "\n");
  KAVTest_Call([](void*) { layout_check::Expect_Good_Layout("Tabellenspalte belegen, Zeilenausschnitt"); }, nullptr);
  script("button 2\n");
  KAVTest_Call([](void* p) {
    auto* s = static_cast<Seen*>(p);
    s->difference = layout_check::Difference(s->before, layout_check::Screen());
  }, &seen);
  script("key Esc\n");
  run();
  EXPECT_EQ(seen.difference, "");
}

TEST_F(RowLists, UpAndDownContinueInTheSameColumnOfTheNeighbouringRow) {
  make(3);
  std::string s = "click " + field_a(0) + "\ntype 11\nkey Down\n";  // row 2 next
  s += "type 22\nkey Down\n";                                       // row 3
  s += "type 33\nkey Up\n";                                         // back to row 2
  s += "type 44\nkey Down\ntype 55\nkey Down\n";                    // past the last row: the edit ends
  s += "key Esc\n";
  script(s);
  run();
  EXPECT_EQ(column_a(), (std::vector<double>{11, 44, 55}));
}

TEST_F(RowLists, DownAtTheBottomScrollsTheViewOneRow) {
  make(30);
  // The view shows content 0..300; row 6's field base lies at 277.
  std::string s = "click " + field_a(6) + "\ntype 6\nkey Down\ntype 7\nkey Enter\nkey Esc\nkey Esc\n";
  script(s);
  run();
  int scroll_x = 0, scroll_y = 0;
  Get_View_Area_Scroll_Position(area, &scroll_x, &scroll_y);
  EXPECT_EQ(scroll_y, 22);
  std::vector<double> a = column_a();
  EXPECT_EQ(a[6], 6);
  EXPECT_EQ(a[7], 7);
  EXPECT_EQ(a[8], 9);
}

TEST_F(RowLists, FiftySixthListIsRefused) {
  int area = open_sheet();
  std::vector<int> lists;
  for (int i = 0; i < ROW_LIST_COUNT; ++i) lists.push_back(Create_Row_List(area, 0, 0, 100, 20, 8, nullptr));
  EXPECT_EQ(lists.front(), 0);
  EXPECT_EQ(lists.back(), 54);
  EXPECT_EQ(Create_Row_List(area, 0, 0, 100, 20, 8, nullptr), -1);
  Destroy_Row_List(17);
  EXPECT_EQ(Create_Row_List(area, 0, 0, 100, 20, 8, nullptr), 17);
  // A column must lie inside the record.
  EXPECT_EQ(Add_Row_List_Column(17, 0, 0, 10, 1, nullptr, 4), nullptr);
  EXPECT_NE(Add_Row_List_Column(17, 0, 0, 10, 1, nullptr, 0), nullptr);
  EXPECT_STREQ(Get_Row_List(17)->column_head->format, "%14.2f");
  Destroy_Row_Lists_of_Area(area);
  EXPECT_EQ(Get_Row_List(17), nullptr);
  EXPECT_EQ(Create_Row_List(area, 0, 0, 100, 20, 8, nullptr), 0);
  Destroy_Row_Lists_of_Area(area);
}
