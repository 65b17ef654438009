// The table of view areas: creation, layout, scrolling, activity.
#include "common/view_area.h"

#include <algorithm>
#include <cstdio>

#include "common/view_area_items.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

View_Area_Short_Keys view_area_short_keys = {0, 0, 0, 0};

namespace {

Scrollable_View_Area view_areas[VIEW_AREA_COUNT];
bool table_ready = false;
bool settings_read = false;
bool default_colour_known = false;
int default_colour = 0;

void prepare_table() {
  if (table_ready) return;
  for (Scrollable_View_Area& a : view_areas) {
    a = Scrollable_View_Area{};
    a.handle = VIEW_AREA_FREE;
  }
  table_ready = true;
}

int read_setting(const char* name) {
  char buffer[21] = {0};
  int value = 0;
  if (KAVGetUserString(name, buffer, 21) != 0 && std::sscanf(buffer, "%d", &value) == 1) return value;
  return 0;
}

void read_settings() {
  if (settings_read) return;
  settings_read = true;
  view_area_short_keys.break_key = read_setting("UseSheetBreakShortKey");
  view_area_short_keys.ok_key = read_setting("UseSheetOkShortKey");
  view_area_short_keys.help_key = read_setting("UseSheetHelpShortKey");
  view_area_short_keys.jump_key = read_setting("UseSheetJumpShortKey");
}

int lowest_free_slot() {
  prepare_table();
  for (int i = 0; i < VIEW_AREA_COUNT; ++i)
    if (view_areas[i].handle < 0) return i;
  std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
  std::fflush(stdout);
  return -1;
}

// A slot whose library area exists (not reserved).
Scrollable_View_Area* live_slot(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  return a && a->handle != VIEW_AREA_RESERVED ? a : nullptr;
}

void free_items(Scrollable_View_Area* a) {
  View_Area_Item* item = a->head;
  while (item) {
    View_Area_Item* next = item->next;
    Free_View_Area_Item(item);
    item = next;
  }
  a->head = a->tail = nullptr;
}

// Creates the library's area and sliders for a slot whose rectangle is set.
void create_platform_area(int area, int with_hslider, int with_vslider) {
  Scrollable_View_Area& a = view_areas[area];
  a.handle = Add_Scrollable_Area_to_PS(a.x1, a.y1, a.x2, a.y2, 1, 0, 10, 10,
                                       View_Area_Draw_Callback, area, 1);
  a.vertical_slider = 0;
  a.horizontal_slider = 0;
  if (with_vslider) {
    a.vertical_slider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_VSlider_Speed(a.vertical_slider, 0.1, 0.0);
  }
  if (with_hslider) {
    a.horizontal_slider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
    Set_HSlider_Speed(a.horizontal_slider, 0.1, 0.0);
  }
}

void store_rectangle(Scrollable_View_Area& a, int x1, int y1, int x2, int y2, int with_hslider,
                     int with_vslider) {
  if (with_vslider) x2 -= VIEW_AREA_SLIDER_STRIP;
  if (with_hslider) y2 -= VIEW_AREA_SLIDER_STRIP;
  a.x1 = x1;
  a.y1 = y1;
  a.x2 = x2;
  a.y2 = y2;
}

int view_width(const Scrollable_View_Area* a) { return a->x2 - a->x1; }
int view_height(const Scrollable_View_Area* a) { return a->y2 - a->y1; }

}  // namespace

Scrollable_View_Area* Get_View_Area_Slot(int area) {
  prepare_table();
  if (area < 0 || area >= VIEW_AREA_COUNT) return nullptr;
  Scrollable_View_Area* a = &view_areas[area];
  return a->handle < 0 ? nullptr : a;
}

int Keep_View_Area_Colour(int* cached, int red, int green, int blue,
                          int (*nearest)(int red, int green, int blue)) {
  if (*cached >= 0) {
    int r = -1, g = -1, b = -1;
    pxQCR(*cached, &r, &g, &b);
    if (r == red && g == green && b == blue) return *cached;
  }
  *cached = nearest(red, green, blue);
  return *cached;
}

int Get_View_Area_Default_Colour(void) {
  if (!default_colour_known) default_colour = -1;
  default_colour_known = true;
  return Keep_View_Area_Colour(&default_colour, 255, 251, 240, Nearest_Color_Index);
}

void Reset_View_Area_Settings(void) {
  settings_read = false;
  default_colour_known = false;
  view_area_short_keys = View_Area_Short_Keys{0, 0, 0, 0};
}

void View_Area_Draw_Callback(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             intptr_t data) {
  if (data < 0 || data >= VIEW_AREA_COUNT) return;
  int area = static_cast<int>(data);
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || a->activity != 1) return;
  Render_View_Area(scroll_x, scroll_y, x1, y1, x2, y2, area);
}

// ---- creation and destruction

int Create_View_Area(int x1, int y1, int x2, int y2, int with_hslider, int with_vslider) {
  int colour = Get_View_Area_Default_Colour();
  read_settings();
  int area = lowest_free_slot();
  if (area < 0) return -1;
  Scrollable_View_Area& a = view_areas[area];
  a = Scrollable_View_Area{};
  store_rectangle(a, x1, y1, x2, y2, with_hslider, with_vslider);
  a.background = colour;
  a.frame = 1;
  a.activity = 1;
  create_platform_area(area, with_hslider, with_vslider);
  return area;
}

int Reserve_View_Area(void) {
  int colour = Get_View_Area_Default_Colour();
  int area = lowest_free_slot();
  if (area < 0) return -1;
  Scrollable_View_Area& a = view_areas[area];
  a = Scrollable_View_Area{};
  a.background = colour;
  a.handle = VIEW_AREA_RESERVED;
  a.activity = 0;
  return area;
}

void Create_Reserved_View_Area(int area, int x1, int y1, int x2, int y2, int with_hslider,
                               int with_vslider) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || a->handle != VIEW_AREA_RESERVED) return;
  store_rectangle(*a, x1, y1, x2, y2, with_hslider, with_vslider);
  a->activity = 1;
  create_platform_area(area, with_hslider, with_vslider);
}

void Clear_View_Area(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  if (a->activity) Save_View_Area_Scroll_Position(area);
  free_items(a);
  a->content_width = 0;
  a->content_height = 0;
}

void Destroy_View_Area(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  Clear_View_Area(area);
  a->handle = VIEW_AREA_FREE;
}

void Destroy_All_View_Areas(void) {
  prepare_table();
  for (int i = 0; i < VIEW_AREA_COUNT; ++i) {
    Scrollable_View_Area* a = Get_View_Area_Slot(i);
    if (!a) continue;
    if (a->activity) Save_View_Area_Scroll_Position(i);
    free_items(a);
  }
  for (Scrollable_View_Area& a : view_areas) a.handle = VIEW_AREA_FREE;
}

// ---- look and options

void Set_View_Area_Colour(int area, int colour) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) a->background = colour;
}

int Get_View_Area_Colour(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  return a ? a->background : -1;
}

void Set_View_Area_Frame(int area, int flag) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  a->frame = flag;
  if (a->handle != VIEW_AREA_RESERVED) Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_View_Area_Hover_Stop_on_Key(int area, int flag) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) a->hover_stop_on_key = flag;
}

void Set_View_Area_Hover_Stop_on_Right_Button(int area, int flag) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) a->hover_stop_on_right_button = flag;
}

void Set_View_Area_Hover_Stop_Flag(int area, int* flag) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) a->hover_stop_flag = flag;
}

void Set_View_Area_Hover_Rectangle(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  a->hover_x1 = x1;
  a->hover_y1 = y1;
  a->hover_x2 = x2;
  a->hover_y2 = y2;
  a->hover_rectangle_flag = 1;
}

void Set_View_Area_Break_Key_Result(int area, int value, int* target) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) {
    a->break_result = value;
    a->break_target = target;
  }
}

void Set_View_Area_Ok_Key_Result(int area, int value, int* target) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) {
    a->ok_result = value;
    a->ok_target = target;
  }
}

void Set_View_Area_Help_Key_Result(int area, int value, int* target) {
  if (Scrollable_View_Area* a = Get_View_Area_Slot(area)) {
    a->help_result = value;
    a->help_target = target;
  }
}

// ---- layout, activity, shape

void Apply_View_Area_Layout(int area) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->content_width, a->content_height);
  Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  if (a->vertical_slider)
    Change_Activity_PS(a->vertical_slider, a->content_height > view_height(a) ? 1 : -1);
  if (a->horizontal_slider)
    Change_Activity_PS(a->horizontal_slider, a->content_width > view_width(a) ? 1 : -1);
  Change_Activity_PS(a->handle, 1);
}

int Finish_View_Area_Layout(int area) {
  if (!live_slot(area)) return 0;
  Apply_View_Area_Layout(area);
  return 1;
}

void Set_View_Area_Activity(int area, int state) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || a->activity == state) return;
  a->activity = state;
  if (a->handle == VIEW_AREA_RESERVED) return;
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, state);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, state);
  Change_Activity_PS(a->handle, state);
}

void Reshape_View_Area(int area, int x1, int y1, int x2, int y2) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
  a->x1 = x1 - dx;
  a->y1 = y1 - dy;
  a->x2 = x2 - dx;
  a->y2 = y2 - dy;
}

// ---- scrolling

void Scroll_View_Area_to_Fraction(int area, double fx, double fy) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  if (fx >= 0 && a->horizontal_slider)
    a->scroll_x = static_cast<int>(std::max(0, a->content_width - view_width(a)) * std::min(fx, 1.0));
  if (fy >= 0 && a->vertical_slider)
    a->scroll_y = static_cast<int>(std::max(0, a->content_height - view_height(a)) * std::min(fy, 1.0));
}

void Get_View_Area_Scroll_Fraction(int area, double* fx, double* fy) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  int rx = a->content_width - view_width(a), ry = a->content_height - view_height(a);
  if (fx) *fx = a->horizontal_slider && rx > 0 ? static_cast<double>(a->scroll_x) / rx : 0.0;
  if (fy) *fy = a->vertical_slider && ry > 0 ? static_cast<double>(a->scroll_y) / ry : 0.0;
}

void Scroll_View_Area_by(int area, int* dx, int* dy) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  // One axis: move, then give back what could not be moved.
  auto move = [](int& position, int* amount, int range) {
    if (!amount) return;
    position += *amount;
    if (position < 0) {
      *amount -= position;
      position = 0;
    }
    if (position > range) {
      *amount -= position - range;
      position = range;
    }
  };
  if (a->horizontal_slider)
    move(a->scroll_x, dx, std::max(0, a->content_width - view_width(a)));
  if (a->vertical_slider)
    move(a->scroll_y, dy, std::max(0, a->content_height - view_height(a)));
}

void Get_View_Area_Scroll_Position(int area, int* x, int* y) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void Save_View_Area_Scroll_Position(int area) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void Scroll_View_Area_to_Show(int area, int rx1, int ry1, int rx2, int ry2) {
  Scrollable_View_Area* a = live_slot(area);
  if (!a) return;
  int left = std::max(rx1, 0), top = std::max(ry1, 0);
  int right = std::min(rx2, a->content_width), bottom = std::min(ry2, a->content_height);
  int sx = a->scroll_x, sy = a->scroll_y;
  int vw = view_width(a), vh = view_height(a);
  if (left >= sx && right <= sx + vw && top >= sy && bottom <= sy + vh) return;
  int tx = left < sx ? left : (right - left < vw ? right - vw : left);
  int ty = top < sy ? top : (bottom - top < vh ? bottom - vh : top);
  tx = std::min(std::max(tx, 0), a->content_width - vw);
  ty = std::min(std::max(ty, 0), a->content_height - vh);
  for (int k = 1; k <= 10; ++k) {
    if (!live_slot(area)) return;
    a->scroll_x = sx + k * (tx - sx) / 10;
    a->scroll_y = sy + k * (ty - sy) / 10;
    Apply_View_Area_Layout(area);
    KAVSleep(30);
  }
}

// ---- geometry

void Get_View_Area_Screen_Origin(int area, int* x, int* y) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  if (x) *x = dx + a->x1;
  if (y) *y = dy + a->y1;
}

void Get_View_Area_Size(int area, int* width, int* height) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  if (width) *width = view_width(a);
  if (height) *height = view_height(a);
}

void Get_View_Area_Content_Size(int area, int* width, int* height) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a) return;
  if (width) *width = a->content_width;
  if (height) *height = a->content_height;
}

int Get_Text_Width_of_Chars(const char* text, int count) {
  if (!text || count <= 0) return 0;
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(text, count, extent);
  return extent[1] - extent[0];
}
