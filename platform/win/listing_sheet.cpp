// The sheet in which the listing viewer shows its pages: one page at a time
// as the viewer renders it, scrolled with the slider and the wheel, paged
// with the buttons or PgUp/PgDn.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/oli_viewer/oli_quick_view.h"
#include "platform/win/win_internal.h"

namespace kw {
namespace {

struct Shown {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
} page;

void draw_page(int, int sx, int sy, int x1, int y1, int x2, int y2, intptr_t) {
  fill({x1, y1, x2, y2}, rgb(style.shadow));
  int left = x1 + std::max(0, (x2 - x1 + 1 - page.width) / 2);
  for (int y = y1; y <= y2; ++y) {
    int row = y - y1 + sy;
    if (row < 0 || row >= page.height) continue;
    for (int x = std::max(x1, left); x <= x2; ++x) {
      int col = x - left + sx;
      if (col < 0 || col >= page.width) break;
      const unsigned char* p = &page.rgb[(static_cast<std::size_t>(row) * page.width + col) * 3];
      set_pixel(x, y, static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
    }
  }
  changed();
}

int view_listing(const OLI_View_Pages* pages, const char* title) {
  int count = Count_OLI_View_Pages(pages);
  if (count <= 0 || !input_possible()) return 1;
  int x1 = 10, y1 = 10, x2 = scr.width - 11, y2 = scr.height - 11;
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title && *title ? title : "Ergebnisse", 8, 1);
  Rect view{x1 + 10, y1 + 32, x2 - 10 - 17, y2 - 44};
  intptr_t area = Add_Scrollable_Area_to_PS(view.x1, view.y1, view.x2, view.y2, 1, 0, 20, 20, draw_page, 0, 1);
  intptr_t slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  intptr_t back = Add_Single_Button_to_PS(x1 + 14, y2 - 34, 1, 3, " < ", nullptr, 0);
  intptr_t next = Add_Single_Button_to_PS(x1 + 64, y2 - 34, 1, 4, " > ", nullptr, 0);
  Add_Single_Button_to_PS(x2 - 50, y2 - 32, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(1);
  Set_ShortKeyOK_Returnvalue(1);
  Set_KeyboardBreakEvent_to_PS(99);
  Activate_Prop_Sheet();
  int current = 0;
  auto show_page = [&](int k) {
    current = std::clamp(k, 0, count - 1);
    int width = std::min(view.x2 - view.x1 - 4, 800);
    page = Shown();
    if (Render_OLI_View_Page(pages, current, width, &page.rgb, &page.height) == 0) page.width = width;
    if (page.rgb.size() < static_cast<std::size_t>(page.width) * page.height * 3) page = Shown();
    Resize_Origin_of_Scrollable_Area_PS(area, view.x2 - view.x1, page.height);
    Set_Scrollable_Area_PS(area, 0, 0);
    Change_Activity_PS(slider, page.height > view.y2 - view.y1 ? 1 : -1);
    Change_Activity_PS(back, current > 0 ? 1 : -1);
    Change_Activity_PS(next, current + 1 < count ? 1 : -1);
    Change_Activity_PS(area, 1);
    char label[48];
    std::snprintf(label, sizeof label, "Seite %d von %d", current + 1, count);
    fill({x1 + 120, y2 - 32, x1 + 300, y2 - 14}, rgb(style.sheet_bg));
    text(x1 + 124, y2 - 18, label, -1, rgb(style.text), 0x1000);
  };
  show_page(0);
  pxBuff(mode);
  for (;;) {
    int r = Edit_Prop_Sheet();
    if (r == 1 || r < 0) break;
    if (r == 3) show_page(current - 1);
    if (r == 4) show_page(current + 1);
    if (r == 99) {
      int k = hitkey() >= 0 ? getkey() : 0;
      if (k == KAV_KEY_PGDN) show_page(current + 1);
      if (k == KAV_KEY_PGUP) show_page(current - 1);
      if (k == KAV_KEY_HOME) show_page(0);
      if (k == KAV_KEY_END) show_page(count - 1);
    }
  }
  Undefine_Prop_Sheet();
  page = Shown();
  return 0;
}
}  // namespace

void register_listing_sheet() { Set_OLI_View_Sheet_Function(view_listing); }

}  // namespace kw
