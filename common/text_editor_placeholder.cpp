// PLACEHOLDER of the multi-line text item (text_editor.h) until its own
// unit replaces this file: the item is added, owned and freed as it will
// be, its text is drawn line by line without wrapping, and a click into it
// does not edit (it returns at once). Replace the whole file with
// common/text_editor.cpp.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/text_editor.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {
constexpr int INITIAL_LINES = 50;
}

int Add_Text_Editor_to_View_Area(int area, int x1, int y1, int x2, int y2, char* buffer,
                                 int capacity, int text_colour, int background, int frame,
                                 int* enabled) {
  if (!buffer || !Get_View_Area_Slot(area)) return 1;
  auto* state = static_cast<Text_Editor_State*>(std::calloc(1, sizeof(Text_Editor_State)));
  if (!state) return 1;
  state->lines = static_cast<char**>(std::calloc(INITIAL_LINES, sizeof(char*)));
  View_Area_Item* item = state->lines ? Append_View_Area_Item(area, VIEW_ITEM_TEXT_EDITOR) : nullptr;
  if (!item) {
    std::free(state->lines);
    std::free(state);
    return 1;
  }
  state->line_capacity = INITIAL_LINES;
  state->font = 4099;
  state->capacity = capacity;
  state->length = static_cast<int>(std::strlen(buffer));
  state->text = buffer;
  state->caret = buffer;
  state->owner = item;
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->text = buffer;
  item->colour = text_colour;
  item->extra = background;
  item->aux = frame;
  item->enabled = enabled;
  item->object2 = reinterpret_cast<intptr_t>(state);
  Grow_View_Area_Extent(area, x2 + 4, y2 + 4);
  return 0;
}

void Set_Text_Editor_Font(int area, int font) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  if (!a || !a->tail || a->tail->kind != VIEW_ITEM_TEXT_EDITOR) return;
  reinterpret_cast<Text_Editor_State*>(a->tail->object2)->font = font;
}

char* Copy_Text_for_Editor(const char* text, int capacity) {
  if (capacity < 1) capacity = 1;
  char* buffer = static_cast<char*>(std::calloc(static_cast<std::size_t>(capacity) + 1, 1));
  if (!buffer) return nullptr;
  if (!text) text = "\n";
  std::strncpy(buffer, text, static_cast<std::size_t>(capacity));
  return buffer;
}

void Draw_Text_Editor_Item(View_Area_Item* item, int x1, int y1, int x2, int y2) {
  auto* state = reinterpret_cast<Text_Editor_State*>(item->object2);
  if (!state || !item->text) return;
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(std::max(vx1, x1 + 1), std::max(vy1, y1 + 1), std::min(vx2, x2 - 1), std::min(vy2, y2 - 1));
  pxFgc(item->extra);
  pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  Pop_RFont(state->font);
  pxFgc(item->colour);
  int base = y1 + 16;
  for (const char* line = item->text; *line && base < y2; base += 14) {
    const char* end = std::strchr(line, '\n');
    int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    pxText(x1 + 7, base, line, n);
    if (!end) break;
    line = end + 1;
  }
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
}

void Run_Text_Editor_Loop(int, View_Area_Item*, int, int, int, int) {}

void Free_Text_Editor_State(Text_Editor_State* state) {
  if (!state) return;
  std::free(state->lines);
  std::free(state);
}
