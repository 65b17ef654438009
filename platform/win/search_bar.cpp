// The search bar of the graphics library: an edit field that remembers the
// entries searched for, and its buttons (close, earlier entries, forward,
// backward, the two fonts).
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/kav_oli_table.h"
#include "platform/win/win_internal.h"

struct OLIEditList {
  int width = 15;
  int entries = 10;
  char text[OLI_EDIT_LIST_TEXT + 1] = {};
  std::vector<std::string> history;  // latest first
};

struct OLISearchButtons {
  OLIEditList* list = nullptr;
  int field_width = 15;
  int spacing = 10;
  int font = 2;
  OLISearchButtonsInfo info{36, 3, 3, 1, 0, OLI_SEARCH_BUTTONS};
  intptr_t handle[OLI_SEARCH_BUTTONS] = {};
  bool active = false;
};

namespace {

const char* const button_text[OLI_SEARCH_BUTTONS] = {"Ende", nullptr, nullptr, " >> ", " << ", "A-", "A+"};
const char* const button_comment[OLI_SEARCH_BUTTONS] = {
    "Tabellen schließen", "Suchtext", "frühere Suchtexte", "vorwärts suchen", "rückwärts suchen",
    "kleine Schrift", "normale Schrift"};

int text_button_width(const char* t) { return std::max(24, kw::text_width(t, static_cast<int>(std::strlen(t))) + 15) + 1; }

int bar_height(const OLISearchButtons* b, int least) { return std::max(b->font == 1 ? 30 : 32, b->font == 1 ? least - 6 : least); }

// Pixels of the bar from its left end: the close button, the label, the
// field and its list button, then backward, forward and the font buttons.
int bar_width(const OLISearchButtons* b) {
  int w = 0;
  w += text_button_width(button_text[0]) + b->spacing;
  w += 7 * 8 + 4;  // "Suchen:"
  w += b->field_width * 8 + 13;
  w += SYMBOLIC_MORE_RASTER->width + 4 + b->spacing;
  for (int k : {4, 3, 5, 6}) w += text_button_width(button_text[k]) + b->spacing;
  return w - b->spacing;
}

void remember(OLIEditList* list) {
  if (!list->text[0]) return;
  std::string t = list->text;
  list->history.erase(std::remove(list->history.begin(), list->history.end(), t), list->history.end());
  list->history.insert(list->history.begin(), t);
  if (static_cast<int>(list->history.size()) > list->entries) list->history.resize(static_cast<std::size_t>(list->entries));
}

}  // namespace

OLIEditList* newEditList(int width, int entries) {
  OLIEditList* l = new (std::nothrow) OLIEditList;
  if (!l) return nullptr;
  l->width = std::clamp(width, 1, static_cast<int>(OLI_EDIT_LIST_TEXT));
  l->entries = std::clamp(entries, 0, 100);
  return l;
}

void deleteEditList(OLIEditList* list) { delete list; }

const char* getEditListText(const OLIEditList* list) { return list ? list->text : nullptr; }

void setEditListText(OLIEditList* list, const char* text) {
  if (!list) return;
  std::strncpy(list->text, text ? text : "", OLI_EDIT_LIST_TEXT);
  list->text[OLI_EDIT_LIST_TEXT] = 0;
}

OLISearchButtons* newSearchButtons(OLIEditList* list, int field_width, int spacing) {
  if (!list) return nullptr;
  OLISearchButtons* b = new (std::nothrow) OLISearchButtons;
  if (!b) return nullptr;
  b->list = list;
  b->field_width = std::clamp(field_width, 4, 60);
  b->spacing = std::clamp(spacing, 0, 40);
  return b;
}

void deleteSearchButtons(OLISearchButtons* b) {
  if (!b) return;
  deactivateSearchButtons(b);
  delete b;
}

void setSearchButtonsFont(OLISearchButtons* b, int font) {
  if (!b) return;
  b->font = font == 1 ? 1 : 2;
  if (b->active) {
    Change_Activity_PS(b->handle[5], b->font == 1 ? -1 : 1);
    Change_Activity_PS(b->handle[6], b->font == 1 ? 1 : -1);
  }
}

int getSearchButtonsInfo(OLISearchButtons* b, OLISearchButtonsInfo* info) {
  if (!b || !info || info->first_code < 1) return 1;
  b->info = *info;
  b->info.height = bar_height(b, info->height);
  b->info.width = bar_width(b) + 2 * std::max(0, info->x);
  b->info.count = OLI_SEARCH_BUTTONS;
  *info = b->info;
  return 0;
}

int activateSearchButtons(OLISearchButtons* b, int left, int top) {
  if (!b || !kw::top_sheet()) return 1;
  deactivateSearchButtons(b);
  const OLISearchButtonsInfo& in = b->info;
  int x = left + in.x + 2;
  int y = top + in.y + std::max(0, (bar_height(b, in.height) - in.y - 22) / 2);
  int code = in.first_code;
  b->handle[0] = Add_Single_Button_to_PS(x, y, 1, code + 0, button_text[0], nullptr, 0);
  x += text_button_width(button_text[0]) + b->spacing;
  Draw_Funny_Text_to_PS(x, y + 15, "Suchen:", 0x1000, 2);
  x += 7 * 8 + 4;
  b->handle[1] = Add_Text_to_PS(x, y + 1, 1, code + 1, b->list->text, b->field_width);
  Set_Text_Button_to_ScrollMode(b->handle[1], static_cast<int>(OLI_EDIT_LIST_TEXT));
  x += b->field_width * 8 + 13;
  b->handle[2] = Add_Single_Button_to_PS(x, y + 1, b->list->history.empty() ? -1 : 1, code + 2, nullptr,
                                         SYMBOLIC_MORE_RASTER, 0);
  x += SYMBOLIC_MORE_RASTER->width + 4 + b->spacing;
  for (int k : {4, 3, 5, 6}) {
    int state = k == 5 ? (b->font == 1 ? -1 : 1) : k == 6 ? (b->font == 1 ? 1 : -1) : 1;
    b->handle[k] = Add_Single_Button_to_PS(x, y, state, code + k, button_text[k], nullptr, 0);
    x += text_button_width(button_text[k]) + b->spacing;
  }
  for (int k = 0; k < OLI_SEARCH_BUTTONS; ++k)
    if (k != 1) Set_Comment_to_Button_PS(b->handle[k], button_comment[k]);
  Set_Windows_Break_Button(code + 0);
  b->active = true;
  return 0;
}

void deactivateSearchButtons(OLISearchButtons* b) {
  if (!b || !b->active) return;
  for (intptr_t& h : b->handle) {
    if (h && kw::control_of(h)) Change_Activity_PS(h, 0);
    h = 0;
  }
  b->active = false;
}

void setSearchButtonsMouse(OLISearchButtons* b, int which) {
  if (!b || !b->active) return;
  int k = which <= 0 ? 1 : std::min(which, OLI_SEARCH_BUTTONS - 1);
  if (kw::Control* c = kw::control_of(b->handle[k])) msStCu((c->r.x1 + c->r.x2) / 2, (c->r.y1 + c->r.y2) / 2);
}

int updateSearchButtons(OLISearchButtons* b, int code) {
  if (!b) return code;
  int rel = code - b->info.first_code;
  if (rel < 0 || rel >= OLI_SEARCH_BUTTONS) return code;
  if (rel == 1) {
    remember(b->list);
    if (b->active) Change_Activity_PS(b->handle[2], b->list->history.empty() ? -1 : 1);
    if (LAST_SHEET_EDIT_KEY == KAV_KEY_ENTER && b->list->text[0]) return b->info.first_code + 3;
    return code;
  }
  if (rel == 2) {
    std::vector<Menue_Entry> entries;
    for (std::size_t k = 0; k < b->list->history.size(); ++k)
      entries.push_back({b->list->history[k].c_str(), 1, static_cast<int>(k) + 1, nullptr, nullptr});
    if (entries.empty()) return code;
    Menue menu{"frühere Suchtexte", nullptr, static_cast<int>(entries.size()), entries.data()};
    int chosen = Menue_Manager(&menu);
    if (chosen >= 1 && chosen <= static_cast<int>(b->list->history.size())) {
      setEditListText(b->list, b->list->history[static_cast<std::size_t>(chosen - 1)].c_str());
      if (kw::Control* c = kw::control_of(b->handle[1])) kw::draw_control(c);
      kw::show(false);
    }
    return code;
  }
  if (rel == 3 || rel == 4) remember(b->list);
  return code;
}

void SearchButtonsNotFoundMessage(OLISearchButtons* b) {
  std::string line = "«";
  if (b && b->list) line += b->list->text;
  line += "» wurde nicht gefunden.";
  Init_Message();
  Set_Message_Title("Suchen");
  Fill_Message("Der Suchtext");
  Fill_Message(line.c_str());
  Draw_Message();
}
