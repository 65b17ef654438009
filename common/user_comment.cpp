// User comments: the editor sheet, the wrapping writer of the listing and
// its framed and plain print-outs.
#include "common/user_comment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/oli_para.h"
#include "common/text_editor.h"
#include "common/view_area.h"
#include "common/view_area_events.h"
#include "common/view_area_items.h"
#include "platform/kav_oli.h"
#include "platform/kav_win.h"

namespace {

// One output line is assembled here; a line that would be longer (a very
// narrow font or a wide line) is broken as if it had reached the width.
constexpr int LINE_BUFFER = 311;
constexpr int MIN_CAPACITY = 5000;
constexpr int MAX_COMMENT = 1 << 26;

int line_width = 600;
int centre_x = -1, centre_y = -1;
int sheet_background = -1, sheet_white = -1;

bool is_blank_text(const char* text) {
  return !text || !*text || std::strcmp(text, " ") == 0 || std::strcmp(text, "\n") == 0;
}

// Cuts the text into output lines of at most `width` pixels in the current
// font and hands each (without its line break) to emit.
template <typename Emit>
void wrap_lines(const char* text, int width, Emit emit) {
  if (!text || !*text) return;
  const char* p = text;
  for (;;) {
    int taken = 0;
    int length = -1;  // of the line when broken
    const char* next = nullptr;
    while (p[taken] && p[taken] != '\n') {
      // Measured before each further character: the one that made the line
      // too wide stays on it.
      bool too_wide = taken > 0 && (Get_Text_Width_of_Chars(p, taken) > width || taken >= LINE_BUFFER - 2);
      if (too_wide) {
        int blank = -1;
        for (int i = 1; i <= taken; ++i)
          if (p[i] == ' ') blank = i;
        length = blank > 0 ? blank + 1 : taken;
        next = p + length;
        break;
      }
      ++taken;
    }
    if (length < 0) {
      emit(p, taken);
      if (!p[taken]) return;
      p += taken + 1;
      if (!*p) return;
      continue;
    }
    emit(p, length);
    p = next;
    if (!*p) return;
  }
}

void take_colours() {
  Keep_View_Area_Colour(&sheet_background, 255, 251, 240, Nearest_Color_Index);
  Keep_View_Area_Colour(&sheet_white, 255, 255, 255, Nearest_Color_Index);
}

}  // namespace

int Get_User_Comment_Line_Width(void) { return line_width; }
void Set_User_Comment_Line_Width(int pixels) { line_width = std::max(1, pixels); }

void Print_User_Comment(std::FILE* listing, const char* text) {
  if (!listing) return;
  wrap_lines(text, line_width, [&](const char* line, int n) {
    if (n == 0) {
      Print_OLI_Text(listing, " \n");
      return;
    }
    char buffer[LINE_BUFFER];
    n = std::min(n, LINE_BUFFER - 2);
    std::memcpy(buffer, line, static_cast<std::size_t>(n));
    buffer[n] = '\n';
    buffer[n + 1] = 0;
    Print_OLI_Text(listing, "%s", buffer);
  });
}

void Print_User_Comment_Block(std::FILE* listing, const char* text) {
  if (!listing || is_blank_text(text)) return;
  OLI_setFlags(listing, 0x1000000);
  OLI_setFlags(listing, 0x8000000);
  OLI_setFlags(listing, 0x200);
  OLI_storeYPosition(listing, 1);
  std::fprintf(listing, "#SHOWGRAFIC\n");
  std::fprintf(listing, "0 0 0\n");
  std::fprintf(listing, "0 0 0\n");
  std::fprintf(listing, "-1\n");
  std::fprintf(listing, "0.0 1.2 1.2 0.0\n");
  std::fprintf(listing, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fprintf(listing, "-1\n");
  OLI_pushMargins(listing);
  OLI_setMarginsCM(listing, 1, 1.4f, 0.0f);
  OLI_restoreYPosition(listing, 1);
  line_width = 600;
  Pop_RFont(0x1000);
  Reset_OLI_Para_Format();
  Print_User_Comment(listing, text);
  Set_OLI_Para_End_Flag();
  End_OLI_Paragraph(listing);
  Push_RFont();
  OLI_popMargins(listing, 0x100000);
  OLI_setYPositionCM(listing, 4, 0.0f);
  OLI_setFlags(listing, 0x2000000);
}

void Print_User_Comment_Plain(std::FILE* listing, const char* text) {
  if (!listing || is_blank_text(text)) return;
  OLI_setFlags(listing, 0x1000000);
  OLI_setFlags(listing, 0x8000000);
  OLI_setFlags(listing, 0x200);
  line_width = 675;
  Pop_RFont(0x1000);
  Reset_OLI_Para_Format();
  Print_User_Comment(listing, text);
  Set_OLI_Para_End_Flag();
  End_OLI_Paragraph(listing);
  Push_RFont();
  OLI_setFlags(listing, 0x2000000);
}

void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text, int font,
                                   int colour, int line_step) {
  if (!y || !Get_View_Area_Slot(area)) return;
  Pop_RFont(font);
  wrap_lines(text, width, [&](const char* line, int n) {
    if (n > 0) {
      char buffer[LINE_BUFFER];
      n = std::min(n, LINE_BUFFER - 1);
      std::memcpy(buffer, line, static_cast<std::size_t>(n));
      buffer[n] = 0;
      Add_Label_to_View_Area(area, x, *y, buffer, font, colour, 0);
    }
    *y += line_step;
  });
  Push_RFont();
}

int Count_Wrapped_Text_Lines(const char* text, int width, int font) {
  int lines = 0;
  Pop_RFont(font);
  wrap_lines(text, width, [&](const char*, int) { ++lines; });
  Push_RFont();
  return lines;
}

char* Edit_User_Comment(char* text, const char* title) {
  take_colours();
  // At most 600 by 400, on the remembered centre.
  int width = NPIXEL_X > 649 ? 600 : NPIXEL_X - 50;
  if (NPIXEL_Y - 49 <= width) width = NPIXEL_Y - 50;
  const int height = 400;
  if (centre_x < 0) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
  }
  int x1 = centre_x - width / 2, y1 = centre_y - height / 2;
  int x2 = x1 + width, y2 = y1 + height;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  centre_x = (x1 + x2) / 2;
  centre_y = (y1 + y2) / 2;

  // Room for four times the text (5000 at least); a text beyond any
  // comment a user types is cut at MAX_COMMENT characters.
  int length = text ? static_cast<int>(strnlen(text, MAX_COMMENT)) : 0;
  int capacity = std::max(MIN_CAPACITY, std::min(4 * length, MAX_COMMENT));
  char* buffer = Copy_Text_for_Editor(text, capacity);
  if (!buffer) return text;

  int buffered = pxBuff(-1);
  if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1) != 0) {
    pxBuff(buffered);
    std::free(buffer);
    return text;
  }
  intptr_t escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  int area = Create_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  pxBuff(buffered);

  int button = 0;
  int aw = 0, ah = 0;
  Get_View_Area_Size(area, &aw, &ah);
  int black = BLACK_CI;
  Clear_View_Area(area);
  Add_Picture_File_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, sheet_background);
  Add_Label_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 0x1003 | VIEW_FONT_SHADOW_10,
                         black, 0);
  Add_Label_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", 0x1003 | VIEW_FONT_SHADOW_10, black, 0);
  Add_Label_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", 0x1003 | VIEW_FONT_SHADOW_10, black, 0);
  Add_Picture_Button_to_View_Area(area, aw - 120, 15, 36, 36, "Glory3.bmp", 0, sheet_background, 18, "abbrechen",
                                  1, &button, nullptr);
  Add_Picture_Button_to_View_Area(area, aw - 80, 15, 36, 36, "Glory3.bmp", 36, sheet_background, 18, "Hilfe", 2,
                                  &button, nullptr);
  Add_Picture_Button_to_View_Area(area, aw - 40, 15, 36, 36, "Glory3.bmp", 72, sheet_background, 18,
                                  "bestätigen", 3, &button, nullptr);
  Add_Text_Editor_to_View_Area(area, 5, 60, aw - 5, ah - 5, buffer, capacity, black, sheet_white, 1, nullptr);
  Finish_View_Area_Layout(area);

  char* result = text;
  bool done = false;
  while (!done) {
    int code = Edit_Prop_Sheet();
    if (code == 2) break;
    if (Handle_View_Area_Event(area)) {
      switch (button) {
        case 2: Helpview("USER_COMMENT"); break;
        case 1: done = true; break;
        case 3: {
          char* copy = strdup(buffer);
          if (copy) {  // no memory: the old text stays
            std::free(text);
            result = copy;
          }
          done = true;
          break;
        }
        default: break;
      }
    }
    button = 0;
  }
  Destroy_View_Area(area);
  Undefine_Prop_Sheet();
  std::free(buffer);
  return result;
}
