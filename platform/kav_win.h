// The window library of the KAV desktop, written here as our own stand-in:
// graphics mode, palette and drawing, fonts, property sheets and controls,
// message boxes, mouse and keys, help and the listing viewer.
//
// Modes: headless (refresh runs and unit tests: drawing goes to a framebuffer
// nobody shows, message boxes print to standard error and answer "no"),
// scripted (events come from a test or a script file) and interactive (SDL2).
#pragma once
#include <cstdint>
#include <cstdio>

// ---- screen and colour indices (written by the program, read by the library)
extern int NPIXEL_X, NPIXEL_Y;
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, LGREY_CI, EDIT_BG_CI, GREEN_CI,
    BLUE_CI, RED_CI, YELLOW_CI, BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI,
    MENUE_LIN_CI;

// ---- graphics mode
int Init_Grafik_Mode(void);  // 0 when graphics can run
void Exit_Grafik_Mode(void);  // safe before start
int Grafik_Mode_Active(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Init_Mouse_Position(int x, int y);

// ---- palette and drawing
void pxSCR(int index, int red, int green, int blue);
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);
int GetKAVColor(int which);  // environment colours: -1 menu, -2 sun, -3 line, -4 button, -15 shadow
void pxFgc(int colour);
void pxBgc(int colour);
void pxCls(void);
void pxFlsh(void);
int pxBuff(int mode);
void pxRect(int x1, int y1, int x2, int y2);
void pxLine(int x1, int y1, int x2, int y2);
void pxText(int x, int y, const char* text);
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int a, int b,
                         int red, int green, int blue);

// ---- fonts (fixed metrics, valid before graphics start)
extern int RFONT_WIDTH, RFONT_SPACE, RFONT_HEIGHT;
void Init_RFont(void);
void Pop_RFont(int font);  // selects a font, remembering the previous one
void Push_RFont(void);     // back to the previous font
// Extent of the first count characters: extent[0], extent[1] left and right,
// extent[2], extent[3] top and bottom.
void pxQTxX(const char* text, int count, int extent[4]);

// ---- menu, sheet, calculator and busy-button styles
void Set_Menue_Colours(int menu, int shadow, int sun, int line, int text, int button);
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern);
void Set_Menue_Spaces(int a, int b, int c, int d, int space);
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8);
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Position(int x, int y);
void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7);
void Activate_Call_Allways_Function(int on);
void Define_Screen_Care_Function(void (*function)(void), int delay_seconds);
void Activate_Screen_Care_Function(int on);
void Play_Balls(void);
void Config_Mouse_Event(double double_click_seconds, int click_key);
void Set_MouseWheel_Activity(int on);

// ---- property sheets and controls
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);  // safe before start
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title,
                      int capacity, int flag2);
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
int Quick_Check_Prop_Sheet(void);  // -1 when no button was pressed
// A monochrome picture: width, height, bytes per row, rows of bits.
struct Mono_Picture {
  int width, height, bytes_per_row;
  const unsigned char* bits;
};
extern const Mono_Picture* SYMBOLIC_OK_RASTER;
intptr_t Add_Single_Button_to_PS(int x, int y, int kind, int id, int flag,
                                 const Mono_Picture* picture, int flag2);
void Reset_Button_Frame(intptr_t button);
void Change_Action_State_PS(intptr_t button, int state);
void Snap_Colored_Layout_of_Single_Button(intptr_t button);
void Set_Comment_to_Button_PS(intptr_t button, const char* text);
void Change_Position_PS(intptr_t button, int x, int y);
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag);
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int style1, int style2);
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);

// ---- message boxes
void Init_Message(void);
void Fill_Message(const char* line);
void Set_Message_Title(const char* title);
void Draw_Message(void);
int Answer_is_Yes(int default_answer);
void PrintMessage(const char* text);

// ---- keys, signals
int hitkey(void);  // -1 when no key waits
int getkey(void);
void Put_Signal_Response_to_Event_Loop(volatile int* flag, void (*function)(void));
// Checks the registered signal flag and runs its response (the event loop
// calls this on every wait).
void Poll_Signal_Response(void);

// ---- help
struct Help_Mask_Slot {
  int width, height, bytes_per_row;
  const unsigned char* bits;
};
extern Help_Mask_Slot HELP_MASK_PICTURE[40];
void Init_Helpview(const char* folder, const char* file);
void Append_Helpfile(const char* path);
void Helpview(const char* key);

// ---- listing viewer and printer (platform/oli_viewer/oli_quick_view.h)
int Quick_OLI_View(const char* listing, const char* component_id);
int Quick_OLI_Print(const char* listing, const char* component_id);
