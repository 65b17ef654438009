// What the verification editor's dialogs share.
#include "nachweise/nchw_dialog_tools.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "platform/kav_win.h"

void Draw_Dialog_Text(int x, int y, const char* text, int font) {
  Pop_RFont(font);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-6));
  pxText(x, y, text);
  if (font & 0x10000) pxText(x + 1, y, text);
  pxFgc(colour);
  Push_RFont();
}

int Whole_Number(double value, int width) {
  if (std::isnan(value)) return 0;
  double high = INT_MAX, low = -static_cast<double>(INT_MAX);
  if (width > 0 && width < 10) {
    high = std::pow(10.0, width) - 1;
    low = -(std::pow(10.0, width - 1) - 1);
  }
  return static_cast<int>(std::clamp(std::trunc(value), low, high));
}

void Show_Message_Lines(const char* const* lines, int count) {
  Init_Message();
  for (int i = 0; i < count && lines[i]; ++i) Fill_Message(lines[i]);
  Draw_Message();
}

void Show_Message_Lines(std::initializer_list<const char*> lines) {
  Show_Message_Lines(lines.begin(), static_cast<int>(lines.size()));
}

Nchw* Nth_Nchw(int index) {
  Nchw* n = nchw_list.head;
  for (int i = 0; n && i < index; ++i) n = n->next;
  return n;
}

bool Nchw_Takes_Objects(const Nchw* n, bool lkom) {
  if (!n || !n->type) return false;
  const int mask = lkom ? n->type->lkom_mask : n->type->extr_mask;
  return (mask & (1 << nchw_editor_mode)) != 0;
}

const Lkom_Row* Find_Lkom_Row(const Lkom* lkom, int number) {
  for (int i = 0; lkom && i < lkom->n_rows; ++i)
    if (lkom->rows[i].number == number) return &lkom->rows[i];
  return nullptr;
}

void Show_Nchw_Tree_Element(intptr_t element) {
  if (nchw_tree && element) showTreeViewElement(nchw_tree, element, 1);
}
