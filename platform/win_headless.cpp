// Headless core of the window library: what refresh runs and unit tests need.
// Drawing has no visible effect, message boxes print their lines to standard
// error and answer "no", graphics mode cannot start without a window.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kav_win.h"

int NPIXEL_X = 1024, NPIXEL_Y = 768;
int BLACK_CI = 0, WHITE_CI = 1, DGREY_CI = 2, MGREY_CI = 2, LGREY_CI = 9, EDIT_BG_CI = 9,
    GREEN_CI = 4, BLUE_CI = 7, RED_CI = 10, YELLOW_CI = 12, BUTTON_CI = 14, MENUE_CI = 13,
    MENUE_SHAD_CI = 11, MENUE_SUN_CI = 15, MENUE_LIN_CI = 6;

namespace {
bool graphics_active = false;
bool sheets_active = false;
std::vector<std::string> message_lines;
std::vector<int> font_stack;
int current_font = 0;
volatile int* signal_flag = nullptr;
void (*signal_response)(void) = nullptr;
}  // namespace

int Init_Grafik_Mode(void) { return 1; }
void Exit_Grafik_Mode(void) { graphics_active = false; }
int Grafik_Mode_Active(void) { return graphics_active ? 1 : 0; }
void Init_Mouse_Move_Restriction(int, int, int, int) {}
void Init_Mouse_Position(int, int) {}

void pxSCR(int, int, int, int) {}
int Nearest_RGB_Color(int, int, int) { return 0; }
int Nearest_Color_Index(int, int, int) { return 0; }
int GetKAVColor(int) { return 0; }
void pxFgc(int) {}
void pxBgc(int) {}
void pxCls(void) {}
void pxFlsh(void) {}
int pxBuff(int) { return 0; }
void pxRect(int, int, int, int) {}
void pxLine(int, int, int, int) {}
void pxText(int, int, const char*) {}
int pxDrawTransparentDIB(const char*, int, int, int, int, int, int, int, int, int) { return 0; }

// Every font advances 8 pixels a character; the extent of n characters is
// 8n - 3. The numbers are the same in every mode, so the listing's text
// wrapping never depends on the machine.
int RFONT_WIDTH = 5, RFONT_SPACE = 3, RFONT_HEIGHT = 13;
void Init_RFont(void) {}
void Pop_RFont(int font) {
  font_stack.push_back(current_font);
  current_font = font;
}
void Push_RFont(void) {
  if (!font_stack.empty()) {
    current_font = font_stack.back();
    font_stack.pop_back();
  }
}
void pxQTxX(const char* text, int count, int extent[4]) {
  if (!extent) return;
  int n = 0;
  if (text)
    while (n < count && text[n]) ++n;
  extent[0] = 0;
  extent[1] = n > 0 ? 8 * n - 3 : 0;
  extent[2] = -10;
  extent[3] = 3;
}

void Set_Menue_Colours(int, int, int, int, int, int) {}
void Set_Menue_Shadow(int, int, int, int) {}
void Set_Menue_Spaces(int, int, int, int, int) {}
void Set_Menue_Font(int) {}
void Set_Menue_Click_Time(double) {}
void Set_Calc_Sheet_Screen_Base(int, int, int, int) {}
void Set_Prop_Sheet_Screen_Base(int, int, int, int) {}
void Set_Prop_Sheet_Colours(int, int, int, int, int, int, int, int, int, int, int, int, int, int) {}
void Set_Prop_Sheet_Shadow(int, int, int, int) {}
void Set_Calculator_Colours(int, int, int, int, int, int, int, int) {}
void Set_Calculator_Shadow(int, int, int, int) {}
void Set_Calculator_Position(int, int) {}
void Set_Busy_Button_Colours(int, int, int, int, int, int, int) {}
void Activate_Call_Allways_Function(int) {}
void Define_Screen_Care_Function(void (*)(void), int) {}
void Activate_Screen_Care_Function(int) {}
void Play_Balls(void) {}
void Config_Mouse_Event(double, int) {}
void Set_MouseWheel_Activity(int) {}

void Init_Prop_Sheets(void) { sheets_active = true; }
void Exit_Prop_Sheets(void) { sheets_active = false; }
int Define_Prop_Sheet(int, int, int, int, int, int, const char*, int, int) { return 0; }
void Activate_Prop_Sheet(void) {}
void Undefine_Prop_Sheet(void) {}
int Edit_Prop_Sheet(void) {
  std::fprintf(stderr, "Edit_Prop_Sheet: keine Eingabe möglich (kein Fenster, kein Skript)\n");
  std::exit(0);
}
int Quick_Check_Prop_Sheet(void) { return -1; }
static const unsigned char ok_bits[1] = {0};
static const Mono_Picture ok_picture = {1, 1, 1, ok_bits};
const Mono_Picture* SYMBOLIC_OK_RASTER = &ok_picture;
intptr_t Add_Single_Button_to_PS(int, int, int, int id, int, const Mono_Picture*, int) { return id; }
void Reset_Button_Frame(intptr_t) {}
void Change_Action_State_PS(intptr_t, int) {}
void Snap_Colored_Layout_of_Single_Button(intptr_t) {}
void Set_Comment_to_Button_PS(intptr_t, const char*) {}
void Change_Position_PS(intptr_t, int, int) {}
void Draw_Funny_Area_to_PS(int, int, int, int, int, int) {}
void Draw_Funny_Text_to_PS(int, int, const char*, int, int) {}
void Draw_Funny_Line_to_PS(int, int, int, int, int) {}

void Init_Message(void) { message_lines.clear(); }
void Fill_Message(const char* line) { message_lines.emplace_back(line ? line : ""); }
void Set_Message_Title(const char*) {}
void Draw_Message(void) {
  for (const std::string& line : message_lines) std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  message_lines.clear();
}
int Answer_is_Yes(int) {
  Draw_Message();
  return 0;
}
void PrintMessage(const char* text) {
  std::fprintf(stderr, "%s\n", text ? text : "");
}

int hitkey(void) { return -1; }
int getkey(void) { return 27; }
void Put_Signal_Response_to_Event_Loop(volatile int* flag, void (*function)(void)) {
  signal_flag = flag;
  signal_response = function;
}
void Poll_Signal_Response(void) {
  if (signal_flag && *signal_flag && signal_response) signal_response();
}

Help_Mask_Slot HELP_MASK_PICTURE[40];
void Init_Helpview(const char*, const char*) {}
void Append_Helpfile(const char*) {}
void Helpview(const char*) {}

// Quick_OLI_View and Quick_OLI_Print: platform/oli_viewer/oli_quick_view.cpp.
