// Row lists: a table of caller-defined rows inside a view area, with row
// buttons, row numbers and a column menu that sorts or fills a column.
#include "common/row_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "platform/kav_tree.h"
#include "platform/kav_win.h"

namespace {

const char* const SOURCE = "row_list";
const char* const DEFAULT_FORMAT = "%14.2f";
constexpr int CURSOR_HAND = 18;
constexpr int TOOLTIP_FONT = 266246;
constexpr int HEADER_ROOM = 25;  // pixels above the first row taken by column headers

Row_List row_lists[ROW_LIST_COUNT];

Row_List* list_of(int list) {
  if (list < 0 || list >= ROW_LIST_COUNT || !row_lists[list].in_use) return nullptr;
  return &row_lists[list];
}

// ---- the built-in icons: one digit per pixel names the layer ('.' none)

const char* const delete_art[] = {
    "....00000....",
    "....0...0....",
    "0000000000000",
    "0222222222220",
    "0000000000000",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".01323232340.",
    ".00000000000.",
    "..000000000..",
};
const char* const duplicate_art[] = {
    "0000000000.......",
    "0444444440.......",
    "0444444440.......",
    "04442222222222...",
    "04442111111112...",
    "04442111111112...",
    "04442144444412...",
    "04442111111112...",
    "04442144444452...",
    "00002111111153...",
    "....2144444453...",
    "....211115555555.",
    "....2111113353333",
    "....2111111153...",
    "....2222222253...",
    ".............3...",
};
const char* const duplicate_off_art[] = {
    "0000000000.......",
    "0444444440.......",
    "0444444440.......",
    "04442222222222...",
    "04442111111112...",
    "04442111111112...",
    "04442144444412...",
    "04442111111112...",
    "04442144444432...",
    "00002111111132...",
    "....2144444432...",
    "....211113333333.",
    "....2111111132...",
    "....2111111132...",
    "....2222222232...",
    ".................",
};
const char* const append_art[] = {
    "...................................",
    "...................................",
    "...................................",
    "....22......00000000000000000000000",
    "....22......01111111011111101111110",
    "....22......01111111011111101111110",
    ".222222222..01111111011111101111110",
    ".222222222..01111111011111101111110",
    "....22......01111111011111101111110",
    "....22......01111111011111101111110",
    "....22......01111111011111101111110",
    "....22......01111111011111101111110",
    "............00000000000000000000000",
    "...................................",
    "...................................",
    "...................................",
};
const char* const column_art[] = {
    "000000000000000000000000000",
    "011111111111111111111111140",
    "015555555555555555555555540",
    "015555555555555555555555540",
    "015533355555555555556665540",
    "015533355222222222556665540",
    "015533355522222225556665540",
    "015533355552222255556665540",
    "015533355555222555556665540",
    "015533355555525555556665540",
    "015533355555555555556665540",
    "015533355555555555556665540",
    "015555555555555555555555540",
    "015555555555555555555555540",
    "044444444444444444444444440",
    "000000000000000000000000000",
};

struct Icon {
  const char* const* art;
  int width, height, layers;
  const int rgb[7][3];
  int (*nearest)(int, int, int);
  int colour[7];
  unsigned char bits[7][16][5];
  Mono_Picture layer[7];
  const Mono_Picture* layer_pointer[7];
  Tree_Image image;
  bool built;
};

Icon delete_icon{delete_art, 13, 16, 5, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}},
                 Nearest_Color_Index, {-1, -1, -1, -1, -1, -1, -1}, {}, {}, {}, {}, false};
Icon duplicate_icon{duplicate_art, 17, 16, 6,
                    {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
                    Nearest_RGB_Color, {-1, -1, -1, -1, -1, -1, -1}, {}, {}, {}, {}, false};
Icon duplicate_off_icon{duplicate_off_art, 17, 16, 5,
                        {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}},
                        Nearest_Color_Index, {-1, -1, -1, -1, -1, -1, -1}, {}, {}, {}, {}, false};
Icon append_icon{append_art, 35, 16, 3, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, Nearest_Color_Index,
                 {-1, -1, -1, -1, -1, -1, -1}, {}, {}, {}, {}, false};
Icon column_icon{column_art, 27, 16, 7,
                 {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170}, {0, 160, 192}},
                 Nearest_Color_Index, {-1, -1, -1, -1, -1, -1, -1}, {}, {}, {}, {}, false};

void build_icon(Icon& icon) {
  for (int i = 0; i < icon.layers; ++i)
    Keep_View_Area_Colour(&icon.colour[i], icon.rgb[i][0], icon.rgb[i][1], icon.rgb[i][2], icon.nearest);
  if (icon.built) return;
  // Rows of the bit layers lie 5 bytes apart (40 pixels at the most).
  const int bytes = static_cast<int>(sizeof icon.bits[0][0]);
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x) {
      char c = icon.art[y][x];
      if (c < '0' || c >= '0' + icon.layers) continue;
      icon.bits[c - '0'][y][x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  for (int i = 0; i < icon.layers; ++i) {
    icon.layer[i] = {icon.width, icon.height, bytes, &icon.bits[i][0][0]};
    icon.layer_pointer[i] = &icon.layer[i];
  }
  icon.image = {icon.layers, icon.colour, 0, icon.layer_pointer};
  icon.built = true;
}

void build_icons() {
  for (Icon* icon : {&delete_icon, &duplicate_icon, &duplicate_off_icon, &append_icon, &column_icon})
    build_icon(*icon);
}

// ---- rows

Row_List_Row* new_row(const Row_List* l, const void* record) {
  auto* row = static_cast<Row_List_Row*>(Allocate_Cleared_Memory(SOURCE, __LINE__, "row", 1, sizeof(Row_List_Row)));
  if (!row) return nullptr;
  row->record = Allocate_Cleared_Memory(SOURCE, __LINE__, "record", 1, static_cast<std::size_t>(l->record_size));
  if (!row->record) {
    Free_Memory(SOURCE, __LINE__, "row", row);
    return nullptr;
  }
  if (record) std::memcpy(row->record, record, static_cast<std::size_t>(l->record_size));
  return row;
}

void free_row(Row_List_Row* row) {
  if (!row) return;
  Free_Memory(SOURCE, __LINE__, "record", row->record);
  Free_Memory(SOURCE, __LINE__, "row", row);
}

// Links row in after `after` (null: at the front).
void link_after(Row_List* l, Row_List_Row* after, Row_List_Row* row) {
  row->previous = after;
  row->next = after ? after->next : l->first_row;
  if (row->next)
    row->next->previous = row;
  else
    l->last_row = row;
  if (after)
    after->next = row;
  else
    l->first_row = row;
  ++l->row_count;
}

void unlink_row(Row_List* l, Row_List_Row* row) {
  if (row->previous)
    row->previous->next = row->next;
  else
    l->first_row = row->next;
  if (row->next)
    row->next->previous = row->previous;
  else
    l->last_row = row->previous;
  if (l->cursor == row) l->cursor = nullptr;
  --l->row_count;
}

// A request names a row by its node: only a node of this list counts.
Row_List_Row* row_of_request(const Row_List* l, intptr_t request) {
  for (Row_List_Row* r = l->first_row; r; r = r->next)
    if (reinterpret_cast<intptr_t>(r) == request) return r;
  return nullptr;
}

Row_List_Column* column_of_request(const Row_List* l, intptr_t request) {
  for (Row_List_Column* c = l->column_head; c; c = c->next)
    if (reinterpret_cast<intptr_t>(c) == request) return c;
  return nullptr;
}

double value_of(const Row_List_Row* row, const Row_List_Column* column) {
  double v = 0;
  std::memcpy(&v, static_cast<const char*>(row->record) + column->offset, sizeof v);
  return v;
}

void set_value(Row_List_Row* row, const Row_List_Column* column, double v) {
  std::memcpy(static_cast<char*>(row->record) + column->offset, &v, sizeof v);
}

bool has_column(const Row_List* l, const Row_List_Column* column) {
  for (Row_List_Column* c = l->column_head; c; c = c->next)
    if (c == column) return true;
  return false;
}

bool at_maximum(const Row_List* l) { return l->max_rows > 0 && l->row_count >= l->max_rows; }

void add_hot_spot(int area, int x1, int y1, int x2, int y2, intptr_t data, intptr_t* target,
                  const char* tooltip) {
  Add_Hot_Spot_to_View_Area(area, x1, y1, x2, y2, data, target);
  Set_Hot_Spot_Cursor(area, CURSOR_HAND);
  if (tooltip) Set_Hot_Spot_Tooltip(area, tooltip, TOOLTIP_FONT, BLACK_CI, 0);
}

// ---- the fill dialog

int fill_centre_x = -1, fill_centre_y = -1;

struct Fill_Choice {
  int whole_column;  // 1 the whole column, 2 a range of rows
  double first, last, start, increment;
};

// The sheet "Tabellenspalte belegen"; true on OK. Its columns follow the
// widths of the texts in their fonts: each control stands right of what
// labels it, and the sheet grows wider when they need more room.
bool ask_fill(const Row_List_Column* column, Fill_Choice* choice) {
  char probe[64];
  int field_width = std::snprintf(probe, sizeof probe, column->format, 1.0);
  field_width = std::clamp(field_width, 1, 30);
  const int gap = 10;
  auto w = [](const char* text, int font) { return Get_Text_Width_in_Font(text, font); };
  auto field_pixels = [](int characters) { return 8 * characters + 12; };  // Add_Float_to_PS
  int radio_x = std::max(110, 21 + w("anwenden auf", 4096) + gap);
  int first_x = std::max(90, 21 + w("erste Zeile", 4096) + gap);
  int last_label_x = std::max(168, first_x + field_pixels(5) + 2 * gap);
  int last_x = std::max(237, last_label_x + w("letzte Zeile", 4096) + gap);
  int value_x = 197;
  for (const char* label : {"Startwert", "Inkrement"}) value_x = std::max(value_x, 21 + w(label, 4096) + gap);
  for (const char* note : {"(für erste Zeile)", "(Zuwachs für jede weitere Zeile)"})
    value_x = std::max(value_x, 22 + w(note, 4098) + gap);
  int radio_right = radio_x + 18 + std::max(w("gesamte Spalte", 4096), w("Zeilenausschnitt", 4096));
  int right_end = std::max({radio_right, last_x + field_pixels(5), value_x + field_pixels(field_width)});
  const int width = std::max(326, right_end + 20), height = 238;
  if (fill_centre_x < 0) {
    fill_centre_x = NPIXEL_X / 2;
    fill_centre_y = NPIXEL_Y / 2;
  }
  int x1 = fill_centre_x - width / 2, y1 = fill_centre_y - height / 2;
  int x2 = x1 + width, y2 = y1 + height;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  fill_centre_x = (x1 + x2) / 2;
  fill_centre_y = (y1 + y2) / 2;
  if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 30, 1) != 0) return false;
  choice->whole_column = 1;
  choice->first = 1;
  choice->last = 1000;
  choice->start = 1;
  choice->increment = 0;
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 60, "anwenden auf", 4096, 2);
  intptr_t whole = Add_Alternativ_Button_to_PS(x1 + radio_x, y1 + 50, 1, 3, 1, 1, nullptr, RADIO_BUTTON_LAYOUT,
                                               &choice->whole_column);
  Add_Aligned_Connected_Text_to_Button_of_PS(whole, x1 + radio_x + 18, y1 + 61, "gesamte Spalte", 4096, 0, BLACK_CI,
                                             DGREY_CI, 0);
  intptr_t range = Add_Alternativ_Button_to_PS(x1 + radio_x, y1 + 67, 1, 3, 1, 2, nullptr, RADIO_BUTTON_LAYOUT,
                                               &choice->whole_column);
  Add_Aligned_Connected_Text_to_Button_of_PS(range, x1 + radio_x + 18, y1 + 78, "Zeilenausschnitt", 4096, 0,
                                             BLACK_CI, DGREY_CI, 0);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 104, "erste Zeile", 4096, 2);
  intptr_t first = Add_Float_to_PS(x1 + first_x, y1 + 91, -1, 4, &choice->first, 5, "%5.0f");
  Draw_Funny_Text_to_PS(x1 + last_label_x, y1 + 104, "letzte Zeile", 4096, 2);
  intptr_t last = Add_Float_to_PS(x1 + last_x, y1 + 91, -1, 5, &choice->last, 5, "%5.0f");
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 141, "Startwert", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 153, "(für erste Zeile)", 4098, 2);
  Add_Float_to_PS(x1 + value_x, y1 + 133, 1, 0, &choice->start, field_width, column->format);
  Draw_Funny_Text_to_PS(x1 + 21, y1 + 173, "Inkrement", 4096, 2);
  Draw_Funny_Text_to_PS(x1 + 22, y1 + 185, "(Zuwachs für jede weitere Zeile)", 4098, 2);
  Add_Float_to_PS(x1 + value_x, y1 + 165, 1, 0, &choice->increment, field_width, column->format);
  Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + width / 2 - 11, y1 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x2 - 41, y1 + 210, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(2);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  msStCu(x1 + 27, y1 + 218);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int result = 0;
  while (result != 1 && result != 2) {
    result = Edit_Prop_Sheet();
    if (result == 3) {
      int state = choice->whole_column == 2 ? 1 : -1;
      Change_Activity_PS(first, state);
      Change_Activity_PS(last, state);
      result = 4;
    }
    if (result == 4 && choice->first > choice->last) {
      choice->last = choice->first;
      Change_Activity_PS(last, Inquire_Activity_PS(last));
    }
    if (result == 5 && choice->first > choice->last) {
      choice->first = choice->last;
      Change_Activity_PS(first, Inquire_Activity_PS(first));
    }
  }
  Undefine_Prop_Sheet();
  fill_centre_x += dx;
  fill_centre_y += dy;
  return result == 1;
}

// A row number from a field, kept to what a list can hold.
int row_number(double value) {
  if (!(value == value)) return 1;
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0e6)));
}

void column_menu(Row_List* l, Row_List_Column* column) {
  Menue_Entry order[2] = {{"aufsteigend", 1, 1, nullptr, nullptr}, {"absteigend", 1, 2, nullptr, nullptr}};
  Menue sort_menu{nullptr, nullptr, 2, order};
  Menue_Entry entries[2] = {{"Spalte sortieren", column->sortable ? 1 : -1, 0, nullptr, &sort_menu},
                            {"Spalte belegen", column->fillable ? 1 : -1, 3, nullptr, nullptr}};
  Menue menu{nullptr, nullptr, 2, entries};
  int chosen = Menue_Manager(&menu);
  int list = static_cast<int>(l - row_lists);
  if ((chosen == 1 || chosen == 2) && column->sortable) Sort_Row_List_Column(list, column, chosen == 2);
  if (chosen == 3 && column->fillable) {
    Fill_Choice choice{};
    if (ask_fill(column, &choice)) {
      if (choice.whole_column == 2)
        Fill_Row_List_Column(list, column, std::max(1, row_number(choice.first)), row_number(choice.last),
                             choice.start, choice.increment);
      else
        Fill_Row_List_Column(list, column, 0, 0, choice.start, choice.increment);
    }
  }
}

// The list's rectangle on the screen (with the header room and, when on,
// the append row).
bool on_list(const Row_List* l, int mx, int my) {
  int ox = 0, oy = 0, sx = 0, sy = 0;
  Get_View_Area_Screen_Origin(l->area, &ox, &oy);
  Get_View_Area_Scroll_Position(l->area, &sx, &sy);
  int top = l->top_y - (l->column_head ? HEADER_ROOM : 0);
  int rows = l->row_count + (l->append_decoration.enabled ? 1 : 0);
  int bottom = l->top_y + rows * l->row_height;
  return mx >= ox + l->left_x - sx && mx <= ox + l->right_x - sx && my >= oy + top - sy &&
         my <= oy + bottom - sy;
}

// The neighbouring row of the one at screen y exists.
bool on_row(const Row_List* l, int my) {
  int ox = 0, oy = 0, sx = 0, sy = 0;
  Get_View_Area_Screen_Origin(l->area, &ox, &oy);
  Get_View_Area_Scroll_Position(l->area, &sx, &sy);
  int top = oy + l->top_y - sy;
  return my >= top && my < top + l->row_count * l->row_height;
}

void wait_for_release() {
  while (M_LEFT) Get_Mouse_Event();
}

}  // namespace

// ---- lifecycle

int Create_Row_List(int area, int top_y, int left_x, int right_x, int row_height, int record_size,
                    Row_List_Draw_Fct draw) {
  if (record_size <= 0) return -1;
  for (int i = 0; i < ROW_LIST_COUNT; ++i) {
    if (row_lists[i].in_use) continue;
    build_icons();
    Row_List& l = row_lists[i];
    l = Row_List{};
    l.in_use = 1;
    l.area = area;
    l.record_size = record_size;
    l.top_y = top_y;
    l.left_x = left_x;
    l.right_x = right_x;
    l.row_height = row_height;
    l.draw = draw;
    return i;
  }
  return -1;
}

void Remove_All_Row_List_Rows(int list) {
  Row_List* l = list_of(list);
  if (!l) return;
  for (Row_List_Row* r = l->first_row; r;) {
    Row_List_Row* next = r->next;
    free_row(r);
    r = next;
  }
  l->first_row = l->last_row = l->cursor = nullptr;
  l->row_count = 0;
}

void Destroy_Row_List(int list) {
  Row_List* l = list_of(list);
  if (!l) return;
  Remove_All_Row_List_Rows(list);
  free_row(l->template_row);
  for (Row_List_Column* c = l->column_head; c;) {
    Row_List_Column* next = c->next;
    Free_Memory(SOURCE, __LINE__, "column", c);
    c = next;
  }
  *l = Row_List{};
}

void Destroy_Row_Lists_of_Area(int area) {
  for (int i = 0; i < ROW_LIST_COUNT; ++i)
    if (row_lists[i].in_use && row_lists[i].area == area) Destroy_Row_List(i);
}

// ---- set-up

void Set_Row_List_Decoration(int list, int kind, int dx, int dy) {
  Row_List* l = list_of(list);
  if (!l) return;
  Row_List_Decoration* d = nullptr;
  switch (kind) {
    case ROW_LIST_DELETE: d = &l->delete_decoration; break;
    case ROW_LIST_DUPLICATE: d = &l->duplicate_decoration; break;
    case ROW_LIST_APPEND: d = &l->append_decoration; break;
    case ROW_LIST_NUMBERS: d = &l->row_numbers; break;
    default: return;
  }
  *d = {1, dx, dy};
}

void Set_Row_List_Max_Rows(int list, int maximum) {
  if (Row_List* l = list_of(list)) l->max_rows = std::max(0, maximum);
}

void Set_Row_List_Template(int list, const void* record) {
  Row_List* l = list_of(list);
  if (!l || !record) return;
  if (!l->template_row) l->template_row = new_row(l, nullptr);
  if (l->template_row) std::memcpy(l->template_row->record, record, static_cast<std::size_t>(l->record_size));
}

Row_List_Column* Add_Row_List_Column(int list, int x, int y, int width, int flags, const char* format,
                                     std::size_t offset) {
  Row_List* l = list_of(list);
  // The column's value must lie inside the record.
  if (!l || offset + sizeof(double) > static_cast<std::size_t>(l->record_size)) return nullptr;
  auto* c = static_cast<Row_List_Column*>(
      Allocate_Cleared_Memory(SOURCE, __LINE__, "column", 1, sizeof(Row_List_Column)));
  if (!c) return nullptr;
  std::snprintf(c->format, sizeof c->format, "%s", format ? format : DEFAULT_FORMAT);
  c->x = x;
  c->y = y;
  c->width = width;
  c->offset = offset;
  c->sortable = (flags & ROW_LIST_SORTABLE) ? 1 : 0;
  c->fillable = (flags & ROW_LIST_FILLABLE) ? 2 : 0;
  if (l->column_tail)
    l->column_tail->next = c;
  else
    l->column_head = c;
  l->column_tail = c;
  return c;
}

void Move_Row_List(int list, int top_y, int left_x) {
  Row_List* l = list_of(list);
  if (!l) return;
  int dx = left_x - l->left_x, dy = top_y - l->top_y;
  l->top_y = top_y;
  l->left_x = left_x;
  l->right_x += dx;
  for (Row_List_Column* c = l->column_head; c; c = c->next) {
    c->x += dx;
    c->y += dy;
  }
}

// ---- rows

void Append_Row_List_Row(int list, const void* record) {
  Row_List* l = list_of(list);
  if (!l) return;
  if (Row_List_Row* row = new_row(l, record)) link_after(l, l->last_row, row);
}

void* Get_First_Row_List_Record(int list) {
  Row_List* l = list_of(list);
  if (!l) return nullptr;
  l->cursor = l->first_row;
  return l->cursor ? l->cursor->record : nullptr;
}

void* Get_Next_Row_List_Record(int list) {
  Row_List* l = list_of(list);
  if (!l || !l->cursor) return nullptr;
  l->cursor = l->cursor->next;
  return l->cursor ? l->cursor->record : nullptr;
}

int Get_Row_List_Row_Count(int list) {
  Row_List* l = list_of(list);
  return l ? l->row_count : 0;
}

int Get_Row_List_Row_Number(int list, const void* record) {
  Row_List* l = list_of(list);
  if (!l || !record) return 0;
  int n = 1;
  for (Row_List_Row* r = l->first_row; r; r = r->next, ++n)
    if (r->record == record) return n;
  return 0;
}

const Row_List* Get_Row_List(int list) { return list_of(list); }

// ---- columns

void Sort_Row_List_Column(int list, const Row_List_Column* column, int descending) {
  Row_List* l = list_of(list);
  if (!l || !column || !has_column(l, column)) return;
  void* swap = Allocate_Memory(SOURCE, __LINE__, "swap", static_cast<std::size_t>(l->record_size));
  if (!swap) return;
  std::size_t size = static_cast<std::size_t>(l->record_size);
  for (Row_List_Row* i = l->first_row; i; i = i->next)
    for (Row_List_Row* j = i->next; j; j = j->next) {
      double a = value_of(i, column), b = value_of(j, column);
      if (descending ? b > a : b < a) {
        std::memcpy(swap, i->record, size);
        std::memcpy(i->record, j->record, size);
        std::memcpy(j->record, swap, size);
      }
    }
  Free_Memory(SOURCE, __LINE__, "swap", swap);
}

void Fill_Row_List_Column(int list, const Row_List_Column* column, int first_row, int last_row,
                          double start, double increment) {
  Row_List* l = list_of(list);
  if (!l || !column || !has_column(l, column)) return;
  int number = 1, j = 0;
  bool whole = first_row <= 0 && last_row <= 0;
  for (Row_List_Row* r = l->first_row; r; r = r->next, ++number) {
    if (!whole && number < first_row) continue;
    if (!whole && number > last_row) break;
    set_value(r, column, start + j * increment);
    ++j;
  }
}

// ---- sheet side

void Draw_Row_List(int list) {
  Row_List* l = list_of(list);
  if (!l) return;
  build_icons();
  int area = l->area;
  int grey = Nearest_Color_Index(130, 130, 130);
  int background = Nearest_Color_Index(232, 232, 232);
  int left = l->left_x, y = l->top_y;
  char number[24];
  int n = 1;
  for (Row_List_Row* r = l->first_row; r; r = r->next, y += l->row_height, ++n) {
    Add_Filled_Box_to_View_Area(area, left, r == l->first_row ? y - 6 : y, l->right_x, y + l->row_height,
                                background);
    if (l->draw) l->draw(1, area, left, y, r->record);
    const Row_List_Decoration& del = l->delete_decoration;
    if (del.enabled) {
      int x1 = left + del.dx, y1 = y + del.dy;
      Add_Image_to_View_Area(area, &delete_icon.image, x1, y1, x1 + 14, y1 + 16, background);
      add_hot_spot(area, x1, y1, x1 + 14, y1 + 16, reinterpret_cast<intptr_t>(r), &l->delete_request,
                   "Zeile löschen");
    }
    const Row_List_Decoration& dup = l->duplicate_decoration;
    if (dup.enabled) {
      int x1 = left + dup.dx, y1 = y + dup.dy;
      if (at_maximum(l)) {
        Add_Image_to_View_Area(area, &duplicate_off_icon.image, x1, y1, x1 + 18, y1 + 16, background);
      } else {
        Add_Image_to_View_Area(area, &duplicate_icon.image, x1, y1, x1 + 18, y1 + 16, background);
        add_hot_spot(area, x1, y1, x1 + 18, y1 + 16, reinterpret_cast<intptr_t>(r), &l->duplicate_request,
                     "Zeile duplizieren");
      }
    }
    if (l->row_numbers.enabled) {
      std::snprintf(number, sizeof number, "%d:", n);
      Add_Label_to_View_Area(area, left + l->row_numbers.dx, y + l->row_numbers.dy, number, 4096, grey, 1);
    }
  }
  const Row_List_Decoration& app = l->append_decoration;
  if (app.enabled && !at_maximum(l)) {
    Add_Filled_Box_to_View_Area(area, left, y, l->right_x, y + l->row_height - 5, background);
    int x1 = left + app.dx, y1 = y + app.dy;
    Add_Image_to_View_Area(area, &append_icon.image, x1, y1, x1 + 35, y1 + 16, background);
    add_hot_spot(area, x1, y1, x1 + 35, y1 + 16, 1, &l->append_request, "neue Zeile anfügen");
  }
  for (Row_List_Column* c = l->column_head; c; c = c->next) {
    Add_Image_to_View_Area(area, &column_icon.image, c->x - 14, c->y - 8, c->x + 14, c->y + 8, background);
    add_hot_spot(area, c->x - 14, c->y - 8, c->x + 14, c->y + 8, reinterpret_cast<intptr_t>(c),
                 &l->column_request, nullptr);
  }
}

int Handle_Row_List_Event(int list) {
  Row_List* l = list_of(list);
  if (!l) return 0;
  int area = l->area;
  if (!M_LEFT) {
    Track_View_Area_Hover(area);
    if (!M_LEFT) return 0;
  }
  while (M_LEFT) {
    if (!on_list(l, M_XPOS, M_YPOS)) return 0;  // the sheet's click
    LAST_SHEET_EDIT_KEY = 0;
    l->delete_request = l->duplicate_request = l->append_request = l->column_request = 0;
    int r = Handle_View_Area_Event(area);
    if (r == 0) {
      wait_for_release();
      return 1;
    }
    if (l->delete_request) {
      Row_List_Row* row = row_of_request(l, l->delete_request);
      l->delete_request = 0;
      if (row) {
        unlink_row(l, row);
        free_row(row);
      }
      return 2;
    }
    if (l->duplicate_request) {
      Row_List_Row* row = row_of_request(l, l->duplicate_request);
      l->duplicate_request = 0;
      if (row && !at_maximum(l))
        if (Row_List_Row* copy = new_row(l, row->record)) link_after(l, row, copy);
      return 2;
    }
    if (l->append_request && l->append_decoration.enabled) {
      l->append_request = 0;
      if (!at_maximum(l))
        if (Row_List_Row* row = new_row(l, l->template_row ? l->template_row->record : nullptr))
          link_after(l, l->last_row, row);
      return 2;
    }
    if (l->column_request && l->column_head) {
      Row_List_Column* column = column_of_request(l, l->column_request);
      l->column_request = 0;
      if (column) column_menu(l, column);
      Finish_View_Area_Layout(area);
      return 1;
    }
    // A field left with Up or Down: the same column of the neighbouring row.
    int key = LAST_SHEET_EDIT_KEY;
    LAST_SHEET_EDIT_KEY = 0;
    if (key != KAV_KEY_UP && key != KAV_KEY_DOWN) return 1;
    Scrollable_View_Area* a = Get_View_Area_Slot(area);
    if (!a) return 1;
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    int view_top = oy, view_bottom = oy + a->y2 - a->y1;
    int my = M_YPOS + (key == KAV_KEY_UP ? -l->row_height : l->row_height);
    if (!on_row(l, my)) return 1;  // no row there: the edit ends
    int sx = 0, sy = 0;
    Get_View_Area_Scroll_Position(area, &sx, &sy);
    int dx = 0, dy = 0;
    if (key == KAV_KEY_UP && my <= view_top + 9 && sy > 0) dy = -l->row_height;
    if (key == KAV_KEY_DOWN && my > view_bottom - l->row_height + 10) dy = l->row_height;
    if (dy != 0) {
      Scroll_View_Area_by(area, &dx, &dy);
      Finish_View_Area_Layout(area);
      my -= dy;
    }
    // The click is repeated there.
    msStCu(M_XPOS, my);
    Repost_Mouse_Click(M_XPOS, M_YPOS);
    M_LEFT = 1;
  }
  return 1;
}
