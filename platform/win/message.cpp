// Message boxes: lines, an optional title and warning sign, an OK button or
// the buttons "Ja" and "Nein". Without input (refresh runs, before graphics)
// the lines go to standard error and the answer is no.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win/win_internal.h"

namespace kw {

std::string last_message;

namespace {

void draw_warning_sign(int x, int y) {
  // A triangle of 36 pixels with an exclamation mark.
  for (int row = 0; row < 32; ++row) {
    int half = row * 18 / 32;
    hline(x + 18 - half, x + 18 + half, y + row, 0xFFD000);
  }
  line(x, y + 31, x + 18, y, 0x000000, false);
  line(x + 18, y, x + 36, y + 31, 0x000000, false);
  hline(x, x + 36, y + 31, 0x000000);
  fill({x + 17, y + 9, x + 19, y + 22}, 0x000000);
  fill({x + 17, y + 25, x + 19, y + 27}, 0x000000);
}

// A line wider than the box can take is broken at its last blank that
// fits, else where it runs out of room (a long path has no blank).
void wrap_into(const std::string& line, int room, std::vector<std::string>& rows) {
  std::string rest = line;
  for (;;) {
    int fit = 0;
    while (fit < static_cast<int>(rest.size()) && text_width(rest.c_str(), fit + 1) <= room) ++fit;
    if (fit >= static_cast<int>(rest.size())) break;
    fit = std::max(fit, 1);
    std::size_t cut = rest.rfind(' ', static_cast<std::size_t>(fit));
    if (cut == std::string::npos || cut == 0) cut = static_cast<std::size_t>(fit);
    rows.push_back(rest.substr(0, cut));
    rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
  }
  rows.push_back(rest);
}

struct Box {
  std::vector<std::string> lines;
  std::string title;
  int symbol = 0;
};

int run_box(const Box& box, bool question, int default_answer) {
  last_message.clear();
  for (const std::string& l : box.lines) last_message += l + "\n";
  if (!input_possible()) {
    for (const std::string& l : box.lines) std::fprintf(stderr, "%s\n", l.c_str());
    std::fflush(stderr);
    return 0;
  }
  std::string head = box.title.empty() ? (question ? "Frage" : "Meldung") : box.title;
  int sign = box.symbol == 2 ? 50 : 0;
  // Text from 25 + sign pixels to 25 before the right edge.
  int room = scr.width - 20 - 50 - sign;
  std::vector<std::string> rows;
  for (const std::string& l : box.lines) wrap_into(l, room, rows);
  int widest = text_width(head.c_str(), static_cast<int>(head.size())) + 30;
  for (const std::string& r : rows) widest = std::max(widest, text_width(r.c_str(), static_cast<int>(r.size())));
  int w = std::clamp(widest + 50 + sign, 260, scr.width - 20);
  int shown = std::max(1, std::min(static_cast<int>(rows.size()), (scr.height - 20 - 95) / 15));
  rows.resize(static_cast<std::size_t>(std::min<int>(shown, static_cast<int>(rows.size()))));
  int h = 40 + 15 * shown + 55;
  int x1 = (scr.width - w) / 2, y1 = (scr.height - h) / 2;
  int mode = pxBuff(-1);
  Define_Prop_Sheet(x1, y1, x1 + w - 1, y1 + h - 1, 1, 1, head.c_str(), 4, 1);
  if (sign) draw_warning_sign(x1 + 18, y1 + 40);
  for (std::size_t i = 0; i < rows.size(); ++i)
    Draw_Funny_Text_to_PS(x1 + 25 + sign, y1 + 52 + 15 * static_cast<int>(i), rows[i].c_str(), 0x1000, 2);
  int bottom = y1 + h - 32;
  if (question) {
    intptr_t yes = Add_Single_Button_to_PS(x1 + w / 2 - 90, bottom, 1, 1, "   Ja   ", nullptr, 0);
    intptr_t no = Add_Single_Button_to_PS(x1 + w / 2 + 20, bottom, 1, 2, "  Nein  ", nullptr, 0);
    Set_TextStyle_of_Button_PS(default_answer ? yes : no, 1, 1, -1, -1);
    Set_Windows_Break_Button(2);
    Set_ShortKeyOK_Returnvalue(default_answer ? 1 : 2);
    Set_KeyboardBreakEvent_to_PS(99);
  } else {
    Add_Single_Button_to_PS(x1 + w / 2 - 18, bottom - 2, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(1);
    Set_ShortKeyOK_Returnvalue(1);
  }
  Activate_Prop_Sheet();
  pxBuff(mode);
  int answer = 0;
  for (;;) {
    int r = Edit_Prop_Sheet();
    if (r == 99) {
      int k = hitkey() >= 0 ? getkey() : 0;
      if (k == 'j' || k == 'J') r = 1;
      if (k == 'n' || k == 'N') r = 2;
    }
    if (r == 1 || r == 2 || r < 0) {
      answer = r == 1 ? 1 : 0;
      break;
    }
  }
  Undefine_Prop_Sheet();
  return question ? answer : 0;
}

// The message being put together by Init_Message and Fill_Message.
Box pending;

int run_pending(bool question, int default_answer) {
  Box box = pending;
  pending = Box();
  return run_box(box, question, default_answer);
}
}  // namespace

}  // namespace kw

using namespace kw;

void Init_Message(void) { pending = Box(); }

void Fill_Message(const char* line_text) {
  if (pending.lines.size() < 60) pending.lines.emplace_back(line_text ? line_text : "");
}

void Set_Message_Title(const char* t) { pending.title = t ? t : ""; }

void Set_Message_Symbol(int kind, int, int, int) { pending.symbol = kind; }

void Draw_Message(void) { run_pending(false, 0); }

int Answer_is_Yes(int default_answer) { return run_pending(true, default_answer); }

// A message the user must see: a box once graphics run, standard error
// before (and in a refresh run, which never starts them). Its line breaks
// make the box's lines; a message being put together stays as it is.
void PrintMessage(const char* t) {
  Box box;
  std::string text = t ? t : "";
  std::size_t from = 0;
  for (;;) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      if (from < text.size() || box.lines.empty()) box.lines.push_back(text.substr(from));
      break;
    }
    box.lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  run_box(box, false, 0);
}
