// Editable row lists drawn into a view area.
//
// A row list is a table of rows, each row an owned copy of a record whose
// layout only the calling sheet knows. The sheet's row-draw function adds a
// row's fields to the view area; the list adds a light background per row,
// optional decorations (delete and duplicate buttons and row numbers per
// row, an append button below the last row) and optional column headers
// whose menu sorts a column or fills it with a series of values.
//
// Lists are kept in a fixed table of 55, known to callers by their number
// 0..54. Every operation that takes a list number does nothing (or gives 0
// or null) for a number outside 0..54 or a free list.
//
// A sheet with a list loops:
//   Clear_View_Area; ...; Draw_Row_List(list); Finish_View_Area_Layout;
//   code = Edit_Prop_Sheet(); on the escape area's code:
//     r = Handle_Row_List_Event(list); if r == 0: Handle_View_Area_Event(area);
//     rebuild the content (rows, values and decorations may have changed).
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int ROW_LIST_COUNT = 55;
constexpr int ROW_LIST_FORMAT_SIZE = 36;  // a column's printf format, 35 characters at most

enum Row_List_Decoration_Kind {
  ROW_LIST_DELETE = 1,
  ROW_LIST_DUPLICATE = 2,
  ROW_LIST_APPEND = 3,
  ROW_LIST_NUMBERS = 4
};
enum Row_List_Column_Flags { ROW_LIST_SORTABLE = 1, ROW_LIST_FILLABLE = 2 };

// Adds the items of one row (content coordinates x, y: the list's left
// edge and the row's top). mode is 1; the result is not used.
typedef int (*Row_List_Draw_Fct)(int mode, int area, int x, int y, void* record);

struct Row_List_Row {
  void* record;  // owned copy, record size bytes
  Row_List_Row* previous;
  Row_List_Row* next;
};

struct Row_List_Column {
  char format[ROW_LIST_FORMAT_SIZE];  // "%14.2f" when none is given
  int x, y;                           // header position, content coordinates
  int width;
  std::size_t offset;  // of the column's double in the row record
  int sortable;        // 0 or 1
  int fillable;        // 0 or 2
  Row_List_Column* next;
};

struct Row_List_Decoration {
  int enabled, dx, dy;
};

struct Row_List {
  int in_use;
  int area;
  int row_count;
  int record_size;
  int top_y, left_x, right_x;
  int row_height;
  intptr_t append_request;  // hot-spot targets: non-zero when requested
  int max_rows;             // 0: no limit
  Row_List_Decoration delete_decoration, duplicate_decoration, append_decoration, row_numbers;
  intptr_t delete_request;     // the row (Row_List_Row*) whose button was hit
  intptr_t duplicate_request;  // likewise
  Row_List_Draw_Fct draw;
  Row_List_Column* column_head;
  Row_List_Column* column_tail;
  intptr_t column_request;  // the column (Row_List_Column*) whose header was hit
  Row_List_Row* template_row;
  Row_List_Row* first_row;
  Row_List_Row* last_row;
  Row_List_Row* cursor;
};

// ---- lifecycle
// The lowest free list (0..54), or -1 when all are in use. top_y, left_x,
// right_x are content coordinates of the first row's top and the rows'
// horizontal extent.
int Create_Row_List(int area, int top_y, int left_x, int right_x, int row_height, int record_size,
                    Row_List_Draw_Fct draw);
void Destroy_Row_List(int list);
void Destroy_Row_Lists_of_Area(int area);

// ---- set-up
// kind: ROW_LIST_DELETE, _DUPLICATE, _APPEND or _NUMBERS (others ignored).
void Set_Row_List_Decoration(int list, int kind, int dx, int dy);
void Set_Row_List_Max_Rows(int list, int maximum);  // 0: no limit
// The record new rows (append button) copy.
void Set_Row_List_Template(int list, const void* record);
// flags: ROW_LIST_SORTABLE | ROW_LIST_FILLABLE; format null: "%14.2f" (a
// longer one is cut at 35 characters); offset of a double in the record.
Row_List_Column* Add_Row_List_Column(int list, int x, int y, int width, int flags,
                                     const char* format, std::size_t offset);
// Moves the list: right x and the column headers follow.
void Move_Row_List(int list, int top_y, int left_x);

// ---- rows
// Appends a copy of the record; nothing when memory runs out.
void Append_Row_List_Row(int list, const void* record);
void Remove_All_Row_List_Rows(int list);
void* Get_First_Row_List_Record(int list);
void* Get_Next_Row_List_Record(int list);
int Get_Row_List_Row_Count(int list);
// 1-based position of the row that owns the record, 0 for none.
int Get_Row_List_Row_Number(int list, const void* record);

// ---- sheet side
// Adds the list's items to its view area (between Clear_View_Area and
// Finish_View_Area_Layout).
void Draw_Row_List(int list);
// After Edit_Prop_Sheet reported an event in the area: 0 not the list's
// (the button may still be down: hand it to Handle_View_Area_Event), 1 a
// value may have changed or a column was sorted or filled, 2 rows were
// deleted, duplicated or appended.
int Handle_Row_List_Event(int list);

// ---- for tests
const Row_List* Get_Row_List(int list);  // null for a bad or free number
// The column operations of the header menu.
void Sort_Row_List_Column(int list, const Row_List_Column* column, int descending);
// first_row, last_row: 1-based range, or 0, 0 for the whole column.
void Fill_Row_List_Column(int list, const Row_List_Column* column, int first_row, int last_row,
                          double start, double increment);
