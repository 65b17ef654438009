// What the verification editor's dialogs share.
#include "nachweise/nchw_dialog_tools.h"

#include "nachweise/nchw_editor.h"
#include "nachweise/nchw_model.h"
#include "platform/kav_win.h"

void Place_Dialog(Dialog_Centre* c, int left, int top, int width, int height, int* x1, int* y1, int* x2,
                  int* y2) {
  if (!c->set) {
    c->x = NPIXEL_X / 2;
    c->y = NPIXEL_Y / 2;
    c->set = 1;
  }
  *x1 = c->x - left;
  *y1 = c->y - top;
  *x2 = *x1 + width - 1;
  *y2 = *y1 + height - 1;
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
  c->x = *x1 + left;
  c->y = *y1 + top;
}

void Move_Dialog_Centre(Dialog_Centre* c, int dx, int dy) {
  c->x += dx;
  c->y += dy;
}

void Draw_Dialog_Text(int x, int y, const char* text, int font) {
  Pop_RFont(font);
  int colour = pxQFgc();
  pxFgc(GetKAVColor(-6));
  pxText(x, y, text);
  if (font & 0x10000) pxText(x + 1, y, text);
  pxFgc(colour);
  Push_RFont();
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
