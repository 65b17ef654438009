// Mouse and keys on a view area: the hover pass, the click, the field
// chain and the short keys.
#include "common/view_area_events.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/choice_popup.h"
#include "common/text_editor.h"
#include "common/text_tools.h"
#include "common/view_area.h"
#include "common/view_area_items.h"
#include "platform/kav_win.h"

namespace {

// The hover pass waits for pointer moves, presses, the wheel, sheet events
// and keys (a key must reach the sheet even while the pointer rests on the
// area); the right button and ticks are added as the area needs.
constexpr int HOVER_CLASSES =
    KAV_MSG_LEFT_DOWN | KAV_MSG_MOVE | KAV_MSG_WHEEL | KAV_MSG_LEAVE | KAV_MSG_KEY;

// Corner points in screen pixels. Both corners belong to the rectangle, so one from x 10 to x 20
// covers 11 pixels, and inside() is true at 10 and at 20.
struct Screen_Rect {
  int x1, y1, x2, y2;
};

bool inside(const Screen_Rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// Gives null for a free slot and for one whose handle is still VIEW_AREA_RESERVED, because such an
// area has no sheet handle to ask for its scroll position.
Scrollable_View_Area* live_area(int area) {
  Scrollable_View_Area* a = Get_View_Area_Slot(area);
  return a && a->handle != VIEW_AREA_RESERVED ? a : nullptr;
}

// Where the area lies on the screen now and how far it is scrolled.
struct Placement {
  Screen_Rect view;
  int sx, sy;
};

// Adds the sheet's displacement to the stored corners and asks the sheet for the scroll position.
// The result is a snapshot: take it anew after a wait or a scroll, or items are hit and drawn at
// their old places. The area must not be null.
Placement placement_of(const Scrollable_View_Area* a) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Placement p{{a->x1 + dx, a->y1 + dy, a->x2 + dx, a->y2 + dy}, 0, 0};
  Inquire_Scrollable_Area_PS(a->handle, &p.sx, &p.sy);
  return p;
}

// Turns a content coordinate into a screen one: with the view's left edge at 100, an item at 50
// and the area scrolled by 30, the item lies at 120.
int screen_x(const Placement& p, int x) { return p.view.x1 + x - p.sx; }
int screen_y(const Placement& p, int y) { return p.view.y1 + y - p.sy; }

bool any_short_key() {
  const View_Area_Short_Keys& k = view_area_short_keys;
  return k.break_key || k.ok_key || k.help_key || k.jump_key;
}

bool is_short_key(int key) {
  const View_Area_Short_Keys& k = view_area_short_keys;
  return (k.break_key && key == KAV_KEY_ESC) || (k.ok_key && key == KAV_KEY_ENTER) ||
         (k.help_key && key == KAV_KEY_F1);
}

// A button still down on return would make the next Handle_View_Area_Event skip its hover pass and
// run the same press as a second click.
void wait_for_release() {
  while (M_LEFT) Get_Mouse_Event();
}

void take_pending_keys() {
  while (hitkey() != -1) getkey();
}

// Looks the slot up again instead of taking a pointer, since change callbacks run before some of
// these calls.
void repaint_if_active(int area) {
  Scrollable_View_Area* a = live_area(area);
  if (a && a->activity == 1) Repaint_View_Area(area);
}

int width_in_font(const char* text, int font) {
  if (!text || !*text) return 0;
  return Get_Text_Width_in_Font(text, font);
}

bool stop_flag_set(const Scrollable_View_Area* a) { return a->hover_stop_flag && *a->hover_stop_flag; }

// ---- the tooltip

bool tooltip_shown = false;
// The rectangle saved under the tooltip, valid while tooltip_shown is true. Restoring must use
// exactly the corners that were saved.
int tip_x1 = 0, tip_y1 = 0, tip_x2 = 0, tip_y2 = 0;
int tip_white = -1, tip_black = -1;

// ---- the hover pass

int hover_classes(const Scrollable_View_Area* a) {
  int classes = HOVER_CLASSES;
  if (a->hover_stop_on_right_button) classes |= KAV_MSG_RIGHT_DOWN;
  // Without ticks the wait would sleep until the user did something, and a stop flag set in the
  // meantime would go unnoticed.
  if (a->hover_stop_flag) classes |= KAV_MSG_TICK;
  return classes;
}

// A hover rectangle is given in content coordinates, so it moves with the scroll position. Without
// one the whole view counts.
Screen_Rect hover_rect(const Scrollable_View_Area* a, const Placement& p) {
  if (!a->hover_rectangle_flag) return p.view;
  return {screen_x(p, a->hover_x1), screen_y(p, a->hover_y1), screen_x(p, a->hover_x2),
          screen_y(p, a->hover_y2)};
}

// The user did something the pass must give back to the sheet. A key that
// no setting claims ends the pass too: it stays queued for the sheet, and
// waiting on would only see it again.
bool pass_must_end(const Scrollable_View_Area* a, int kind, const Screen_Rect& r) {
  // M_LEFT is tested and not the message kind, so a button that is merely held down ends the pass
  // as well.
  if (!inside(r, M_XPOS, M_YPOS) || M_LEFT || kind == KAV_MSG_WHEEL || kind == KAV_MSG_LEAVE) return true;
  if (getkeymask() == 1) return true;
  // hitkey only looks at the queue and getkey takes the key out, so whatever ends the pass here is
  // still there for the caller.
  int key = hitkey();
  if (a->hover_stop_on_key && key != -1) return true;
  if (a->hover_stop_on_right_button && M_RIGHT) return true;
  if (key != -1 && is_short_key(key)) return true;
  return kind == KAV_MSG_KEY && key != -1;
}

// A hot spot without cursor and tooltip has nothing to show, so the pass skips it; its click still
// works. A disabled picture button does not react to the mouse.
bool takes_hover(const View_Area_Item* it) {
  if (it->kind == VIEW_ITEM_PICTURE_BUTTON) return Is_View_Area_Item_Enabled(it);
  return it->kind == VIEW_ITEM_HOT_SPOT && (it->aux != 0 || it->text != nullptr);
}

// A press that ended the pass outside the area is the sheet's: it goes back
// to the head of the queue, so that the sheet's next wait sees it (a
// button, a tab, another field) instead of the area's click taking it.
int take_message(int classes, const Placement& p) {
  int kind = GetKAVMessage(classes);
  if (kind == KAV_MSG_LEFT_DOWN && M_LEFT && !inside(p.view, M_XPOS, M_YPOS)) {
    Repost_Mouse_Press();
    // With M_LEFT cleared, Handle_View_Area_Event does not go on to click() for a press that has
    // just been put back in the queue.
    M_LEFT = 0;
  }
  return kind;
}

// Follows the mouse over one item until it leaves; true when the pass must
// end.
bool hover_over(Scrollable_View_Area* a, View_Area_Item* it, const Placement& p,
                const Screen_Rect& item, const Screen_Rect& r, int classes) {
  bool button = it->kind == VIEW_ITEM_PICTURE_BUTTON;
  // The two kinds keep these in different fields: a picture button has its cursor in colour and
  // its tooltip in second_text, a hot spot has them in aux and text.
  int cursor = button ? it->colour : it->aux;
  const char* tip = button ? it->second_text : it->text;
  int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  if (button) {
    pxQVwp(&ox1, &oy1, &ox2, &oy2);
    // Drawing is limited to the view, so a button scrolled halfway out does not paint over the
    // sheet. The former viewport is put back right after.
    pxView(p.view.x1, p.view.y1, p.view.x2, p.view.y2);
    Draw_Picture_Button_Column(it, item.x1, item.y1, 2);
    pxView(ox1, oy1, ox2, oy2);
  }
  if (cursor) setMouseCursor(cursor);
  if (tip) Show_Tooltip(tip, 1);
  int kind = 0;
  while (!stop_flag_set(a)) {
    kind = take_message(classes, p);
    if (M_LEFT || !inside(item, M_XPOS, M_YPOS) || !inside(p.view, M_XPOS, M_YPOS) ||
        pass_must_end(a, kind, r))
      break;
  }
  // The tooltip must go before the button is redrawn. The screen saved under it was taken with the
  // mouse-over picture showing, and restoring it later could bring parts of that picture back.
  Show_Tooltip(nullptr, 0);
  if (button) {
    pxQVwp(&ox1, &oy1, &ox2, &oy2);
    pxView(p.view.x1, p.view.y1, p.view.x2, p.view.y2);
    Draw_Picture_Button_Column(it, item.x1, item.y1, 1);
    pxView(ox1, oy1, ox2, oy2);
  }
  if (cursor) setMouseCursor(0);
  // A press, wheel or key seen while over the item belongs to the sheet now.
  return stop_flag_set(a) || pass_must_end(a, kind, r);
}

// ---- the click

int field_width_for_hit(const View_Area_Item* it) {
  char shown[VIEW_TEXT_FIELD_BUFFER];
  switch (it->kind) {
    case VIEW_ITEM_FLOAT_FIELD:
      Format_View_Area_Number(it, shown);
      return width_in_font(shown, it->font);
    // Counts each character as a capital X plus one pixel: 10 characters with an X 7 wide give 80.
    case VIEW_ITEM_TEXT_FIELD: return it->y2 * (width_in_font("X", it->font) + 1);
    default: return it->aux + 18;  // choice list
  }
}

int field_width_for_scroll(const View_Area_Item* it) {
  char shown[VIEW_TEXT_FIELD_BUFFER];
  switch (it->kind) {
    case VIEW_ITEM_TEXT_FIELD: return it->y2 * (width_in_font("X", it->font) + 1);
    case VIEW_ITEM_FLOAT_FIELD: {
      Format_View_Area_Number(it, shown);
      int w = width_in_font(shown, it->font);
      // Rounded up to an even width, plus 2: a number 41 wide counts as 44.
      return w + (w & 1) + 2;
    }
    case VIEW_ITEM_CHOICE_LIST: return it->aux + 18;
    default: return it->x2 + 20;  // picture choice
  }
}

bool is_chain_field(const View_Area_Item* it) {
  return (it->kind == VIEW_ITEM_FLOAT_FIELD || it->kind == VIEW_ITEM_TEXT_FIELD ||
          it->kind == VIEW_ITEM_CHOICE_LIST || it->kind == VIEW_ITEM_PICTURE_CHOICE) &&
         Is_View_Area_Item_Enabled(it);
}

// Edits one field at screen position tx, ty; gives its exit key.
int edit_one_field(int area, View_Area_Item* it, int tx, int ty, bool after_click) {
  char buffer[VIEW_TEXT_FIELD_BUFFER];
  if (it->kind == VIEW_ITEM_TEXT_FIELD) {
    // One byte stays free for the end mark. As the buffer is zeroed first, strncpy leaves a
    // terminated string even when the text fills the whole capacity.
    int capacity = std::min(it->aux, VIEW_TEXT_FIELD_BUFFER - 1);
    std::memset(buffer, 0, sizeof buffer);
    std::strncpy(buffer, it->text, static_cast<std::size_t>(capacity));
  }
  if (after_click) wait_for_release();
  take_pending_keys();
  int e = 0;
  switch (it->kind) {
    case VIEW_ITEM_FLOAT_FIELD:
      // Without a number there is nothing to edit; e stays 0, which ends the chain.
      if (!it->number) break;
      Set_Short_Edit_Float_Check(it->check);
      e = Short_Edit_Float(tx - 8, ty - 14, it->text, it->number);
      break;
    case VIEW_ITEM_TEXT_FIELD: {
      int capacity = std::min(it->aux, VIEW_TEXT_FIELD_BUFFER - 1);
      // A field that shows fewer characters than it can hold needs scroll mode, set before the
      // edit starts. With y2 10 and a capacity of 40 it is switched on; with both 40 it is not.
      if (it->y2 < capacity) Set_Short_Edit_Text_Scrollmode(capacity);
      e = Short_Edit_Text(tx - 8, ty - 14, buffer, it->y2, 0);
      // The field's buffer holds its capacity: never more goes back.
      std::size_t n = strnlen(buffer, static_cast<std::size_t>(capacity));
      std::memcpy(it->text, buffer, n);
      it->text[n] = 0;
      break;
    }
    case VIEW_ITEM_CHOICE_LIST: e = Run_Choice_Popup(tx, ty, it); break;
    case VIEW_ITEM_PICTURE_CHOICE: {
      Scrollable_View_Area* a = live_area(area);
      Placement p = placement_of(a);
      e = Run_Picture_Choice_Popup(p.view.y1, p.view.y2, tx, ty, it);
      break;
    }
    default: break;
  }
  // Runs after the new value is stored, and also when the user changed nothing. A number field
  // passes the pointer to its number, while a choice passes its index itself, cast to a pointer,
  // so a callback must know which kind it serves.
  if (it->change) {
    if (it->kind == VIEW_ITEM_FLOAT_FIELD)
      it->change(it->number);
    else if (it->kind != VIEW_ITEM_TEXT_FIELD)
      it->change(reinterpret_cast<void*>(static_cast<intptr_t>(it->value ? *it->value : 0)));
  }
  msStCu(tx, ty - 8);
  return e;
}

// Scrolls the next field of the chain into view.
void scroll_to_field(int area, const View_Area_Item* it) {
  Scrollable_View_Area* a = live_area(area);
  if (!a) return;
  Placement p = placement_of(a);
  int fw = field_width_for_scroll(it);
  // Keeps 9 pixels free to the left of the field: an item at 100 with the area scrolled to 95
  // leaves 5, so the scroll becomes 91. The next line does the same with 13 above the base line,
  // where the field's box begins.
  int nsx = it->x1 - p.sx < 9 ? it->x1 - 9 : p.sx;
  int nsy = it->y1 - p.sy < 13 ? it->y1 - 13 : p.sy;
  int right = p.view.x1 + it->x1 - nsx + fw + 5;
  // Measured with the new scroll position. If the field would end at 310 in a view ending at 300,
  // the scroll grows by 16 and the field ends at 294.
  if (right >= p.view.x2) nsx += right - (p.view.x2 - 6);
  int base = p.view.y1 + it->y1 - nsy;
  if (base + 4 >= p.view.y2) nsy += base - (p.view.y2 - 5);
  nsx = std::max(0, nsx);
  nsy = std::max(0, nsy);
  if (nsx == p.sx && nsy == p.sy) return;
  Set_Scrollable_Area_PS(a->handle, nsx, nsy);
  // The area's own copy is read back from the sheet, so it holds the position the sheet really has
  // and not the one asked for.
  Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  int vw = a->x2 - a->x1, vh = a->y2 - a->y1;
  if (a->vertical_slider) Change_Activity_PS(a->vertical_slider, a->content_height > vh ? 1 : -1);
  if (a->horizontal_slider) Change_Activity_PS(a->horizontal_slider, a->content_width > vw ? 1 : -1);
  repaint_if_active(area);
}

bool is_choice(const View_Area_Item* it) {
  return it->kind == VIEW_ITEM_CHOICE_LIST || it->kind == VIEW_ITEM_PICTURE_CHOICE;
}

// The field chain: the clicked field, then, while the user leaves each with
// an exit key, the next enabled field in list order. A choice that changed
// ends it: the sheet may build its page anew for it (another kind's list
// after a kind, other fields), and the items after it would still offer
// the old page's lists and store an index of one of them.
int edit_field_chain(int area, View_Area_Item* it) {
  // Only the first field was opened by a press; the later ones are reached by a key, with no
  // button to wait for.
  bool after_click = true;
  for (;;) {
    Scrollable_View_Area* a = live_area(area);
    if (!a) return 1;
    // Taken anew in each round, since scroll_to_field may have moved the content for this field.
    Placement p = placement_of(a);
    const int chosen_before = it->value ? *it->value : 0;
    int e = edit_one_field(area, it, screen_x(p, it->x1), screen_y(p, it->y1), after_click);
    after_click = false;
    repaint_if_active(area);
    // The chain gives 1 even if nothing was edited, because the click itself was used up.
    if (e == 0) return 1;
    if (is_choice(it) && it->value && *it->value != chosen_before) return 1;
    // The search runs forward only, so the chain ends after the last field and does not wrap to
    // the first.
    View_Area_Item* next = it->next;
    while (next && !is_chain_field(next)) next = next->next;
    if (!next) return 1;
    scroll_to_field(area, next);
    it = next;
  }
}

int click(int area) {
  Scrollable_View_Area* a = live_area(area);
  Placement p = placement_of(a);
  bool cleared = false;
  // All link words are cleared before any item is tested, so a click beside the links takes the
  // selection away. A link that is hit further down sets its word again.
  for (View_Area_Item* it = a->head; it; it = it->next) {
    if (it->kind != VIEW_ITEM_LINK_TEXT || !it->target) continue;
    intptr_t* word = static_cast<intptr_t*>(it->target);
    if (*word != 0) {
      *word = 0;
      cleared = true;
    }
  }
  // The position is copied because waiting for the release reads new mouse events, which may move
  // M_XPOS and M_YPOS.
  int mx = M_XPOS, my = M_YPOS;
  for (View_Area_Item* it = a->head; it; it = it->next) {
    int tx = screen_x(p, it->x1), ty = screen_y(p, it->y1);
    bool enabled = Is_View_Area_Item_Enabled(it);
    bool hit = false;
    switch (it->kind) {
      case VIEW_ITEM_CHECK_TEXT:
      case VIEW_ITEM_RADIO_TEXT: {
        if (!enabled) break;
        // With a text, the mark and the text both take the click; without one, just the mark, from
        // tx - 20 to tx - 9.
        int right = it->text && *it->text ? tx + width_in_font(it->text, it->font) : tx - 9;
        if (mx < tx - 20 || mx > right || my < ty - 10 || my > ty + 2) break;
        if (it->value) {
          if (it->kind == VIEW_ITEM_CHECK_TEXT)
            *it->value = *it->value == 0 ? 1 : 0;
          else
            *it->value = it->aux;
          if (it->change) it->change(reinterpret_cast<void*>(static_cast<intptr_t>(*it->value)));
        }
        hit = true;
        break;
      }
      case VIEW_ITEM_LINK_TEXT: {
        int w = width_in_font(it->text, it->font);
        if (mx < tx - 2 || mx > tx + w + 2 || my < ty - 9 || my > ty + 2) break;
        if (it->target) *static_cast<intptr_t*>(it->target) = it->object2;
        hit = true;
        break;
      }
      case VIEW_ITEM_FLOAT_FIELD:
      case VIEW_ITEM_TEXT_FIELD:
      case VIEW_ITEM_CHOICE_LIST: {
        if (!enabled) break;
        int fw = field_width_for_hit(it);
        // The break leaves the switch with hit still false, so the loop goes on and a later item
        // at the same place can take the click.
        if (mx < tx - 6 || mx > tx + fw + 6 || my < ty - 13 || my > ty + 5) break;
        // A field partly scrolled out of the view waits until the user scrolls.
        if (!(it->y1 - p.sy > 11 && ty + 2 < p.view.y2)) break;
        return edit_field_chain(area, it);
      }
      case VIEW_ITEM_PICTURE_CHOICE:
        if (!enabled) break;
        if (mx < tx || mx > tx + it->x2 + 20 || my < ty || my > ty + it->y2 + 5) break;
        return edit_field_chain(area, it);
      case VIEW_ITEM_HOT_SPOT:
        if (!inside({tx, ty, screen_x(p, it->x2), screen_y(p, it->y2)}, mx, my)) break;
        if (it->target) *static_cast<intptr_t*>(it->target) = it->object2;
        hit = true;
        break;
      case VIEW_ITEM_PICTURE_BUTTON: {
        if (!enabled || !inside({tx, ty, screen_x(p, it->x2), screen_y(p, it->y2)}, mx, my)) break;
        int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
        pxQVwp(&ox1, &oy1, &ox2, &oy2);
        pxView(p.view.x1, p.view.y1, p.view.x2, p.view.y2);
        // The pressed picture stays as long as the button is held. The result is stored wherever
        // the pointer is when it is released.
        Draw_Picture_Button_Column(it, tx, ty, 3);
        wait_for_release();
        Draw_Picture_Button_Column(it, tx, ty, 1);
        pxView(ox1, oy1, ox2, oy2);
        if (it->value) *it->value = it->font;
        hit = true;
        break;
      }
      case VIEW_ITEM_TEXT_EDITOR:
        if (!inside({tx, ty, screen_x(p, it->x2), screen_y(p, it->y2)}, mx, my)) break;
        Run_Text_Editor_Loop(area, it, tx, ty, screen_x(p, it->x2), screen_y(p, it->y2));
        return 0;
      default: break;
    }
    if (hit) {
      // Repainted before the wait, so the user sees the change while the button is still down.
      repaint_if_active(area);
      wait_for_release();
      return 1;
    }
  }
  wait_for_release();
  if (!cleared) return 0;
  repaint_if_active(area);
  return 1;
}

}  // namespace

void Show_Tooltip(const char* text, int first_line) {
  // The old tooltip goes first, whatever is asked for. There is one saved rectangle, so two
  // tooltips cannot stand at once.
  if (tooltip_shown) {
    Restore_Screen_Rectangle(tip_x1, tip_y1, tip_x2, tip_y2);
    tooltip_shown = false;
  }
  if (!text || first_line == 0) return;
  Keep_View_Area_Colour(&tip_white, 255, 255, 255, Nearest_RGB_Color);
  Keep_View_Area_Colour(&tip_black, 0, 0, 0, Nearest_RGB_Color);
  Pop_RFont(4096);
  int lines = 1, widest = 0;
  for (const char* line = text;;) {
    const char* end = std::strchr(line, '\n');
    int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    widest = std::max(widest, Get_Text_Width_of_Chars(line, n));
    if (!end) break;
    ++lines;
    line = end + 1;
  }
  // Five pixels are added on each side of the widest line. Two lines at a font height of 12 make a
  // box 29 high.
  int width = widest + 10, height = RFONT_HEIGHT * lines + 5;
  int left = M_XPOS, top = M_YPOS + 20;
  // Pushes the box back from the right edge: on a screen 800 wide, a box 100 wide at 750 would end
  // at 850, so it starts at 691 and ends at 791.
  if (left + width >= NPIXEL_X - 8) left = NPIXEL_X - 9 - width;
  if (top + height >= NPIXEL_Y - 8) top = NPIXEL_Y - 9 - height;
  tip_x1 = left;
  tip_y1 = top;
  tip_x2 = left + width;
  tip_y2 = top + height;
  int ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
  pxQVwp(&ox1, &oy1, &ox2, &oy2);
  // The tooltip may reach past the view area, so the whole screen is opened for drawing until the
  // old viewport returns at the end.
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  int colour = pxQFgc();
  Save_Screen_Rectangle(tip_x1, tip_y1, tip_x2, tip_y2);
  pxFgc(tip_white);
  pxRect(tip_x1, tip_y1, tip_x2, tip_y2);
  pxFgc(tip_black);
  pxLine(tip_x1, tip_y1, tip_x2, tip_y1);
  pxLine(tip_x2, tip_y1, tip_x2, tip_y2);
  pxLine(tip_x2, tip_y2, tip_x1, tip_y2);
  pxLine(tip_x1, tip_y2, tip_x1, tip_y1);
  int i = 0;
  for (const char* line = text;; ++i) {
    const char* end = std::strchr(line, '\n');
    int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    pxText(left + 5, top + (first_line + i) * RFONT_HEIGHT, line, n);
    if (!end) break;
    line = end + 1;
  }
  pxFgc(colour);
  pxView(ox1, oy1, ox2, oy2);
  Push_RFont();
  tooltip_shown = true;
}

void Run_Hover_Pass(int area) {
  Scrollable_View_Area* a = live_area(area);
  if (!a) return;
  InitKAVMessage();
  int classes = hover_classes(a);
  while (!stop_flag_set(a)) {
    Placement p = placement_of(a);
    int kind = take_message(classes, p);
    // The sheet may have been moved during the wait, so the hit tests need a fresh placement.
    p = placement_of(a);
    Screen_Rect r = hover_rect(a, p);
    if (pass_must_end(a, kind, r)) return;
    for (View_Area_Item* it = a->head; it; it = it->next) {
      if (!takes_hover(it)) continue;
      Screen_Rect item{screen_x(p, it->x1), screen_y(p, it->y1), screen_x(p, it->x2), screen_y(p, it->y2)};
      if (!inside(item, M_XPOS, M_YPOS)) continue;
      // When the pointer merely left the item, the loop goes on with the items after it, tested
      // against the new mouse position.
      if (hover_over(a, it, p, item, r, classes)) return;
    }
  }
}

void Track_View_Area_Hover(int area) { Run_Hover_Pass(area); }

int Handle_View_Area_Event(int area) {
  Scrollable_View_Area* a = live_area(area);
  if (!a) return 0;
  // With the button already down there is a click to handle at once, and a hover pass would end at
  // its first test anyway.
  if (!M_LEFT) Run_Hover_Pass(area);
  if (getkeymask() == 1) return 0;
  if (M_LEFT) return click(area);
  if (!any_short_key()) return 0;
  int key = hitkey();
  if (key == -1 || !is_short_key(key)) return 0;
  int value = 0;
  int* target = nullptr;
  if (key == KAV_KEY_ESC) {
    value = a->break_result;
    target = a->break_target;
  } else if (key == KAV_KEY_ENTER) {
    value = a->ok_result;
    target = a->ok_target;
  } else {
    value = a->help_result;
    target = a->help_target;
  }
  // Without a target the key stays queued for the sheet; getkey takes it out only after its result
  // was delivered.
  if (!target) return 0;
  *target = value;
  getkey();
  return 1;
}
