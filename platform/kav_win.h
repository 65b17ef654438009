// The window library of the KAV desktop, written here as our own stand-in:
// graphics mode, palette and drawing, fonts, pictures, mouse and keys,
// message boxes, menus and help. Property sheets and their controls are in
// kav_sheet.h, tree views in kav_tree.h, the test interface in kav_test.h.
//
// Modes: headless (refresh runs and unit tests: drawing goes to a framebuffer
// nobody shows, message boxes print to standard error and answer "no"),
// scripted (events come from a test or from the script file named by
// KAV_SCRIPT) and interactive (an SDL2 window, KAV_WINDOW=sdl or a display).
// Every mode draws the same pixels: the look is drawn by our own core.
//
// Coordinates are screen pixels, rectangles are inclusive (x1, y1)-(x2, y2).
// Colours are palette indices.
#pragma once
#include <cstdint>
#include <cstdio>

// ---- screen and colour indices (written by the program, read by the library)
extern int NPIXEL_X, NPIXEL_Y;
extern int BLACK_CI, WHITE_CI, DGREY_CI, MGREY_CI, LGREY_CI, EDIT_BG_CI, GREEN_CI,
    BLUE_CI, RED_CI, YELLOW_CI, BUTTON_CI, MENUE_CI, MENUE_SHAD_CI, MENUE_SUN_CI,
    MENUE_LIN_CI;

// ---- graphics mode
// 0 when graphics can run: a window opened, a script is given or a test
// started the scripted mode; non-zero otherwise.
int Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);  // safe before start
int Grafik_Mode_Active(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Init_Mouse_Position(int x, int y);

// ---- palette
// A true-colour screen with a growing index table: the nearest-colour calls
// give an exact entry, adding one when needed (up to 4096 entries).
void pxSCR(int index, int red, int green, int blue);
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);
void pxQCR(int colour, int* red, int* green, int* blue);
// Environment colours: -1 sheet background, -2 light edge, -3 dark line,
// -4 button face, -5 button background, -6 text, -7 accent text, -9 field
// background, -15 shadow. They are the palette entries that the display
// settings (BUTTON.CI, MENUE.CI, ...) fill.
int GetKAVColor(int which);

// ---- drawing state
void pxFgc(int colour);
void pxBgc(int colour);
int pxQFgc(void);
int pxQBgc(void);
void pxSBop(int mode);            // 0 copy, 3 exclusive or (drawn twice it is gone)
void pxSULn(unsigned pattern);    // dashed lines: bit 31 first
void pxSLn(int style);            // 0 solid lines
void pxView(int x1, int y1, int x2, int y2);  // clipping viewport
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
// -1 buffers drawing (nothing is shown until the old mode comes back) and
// gives the old mode; any other value restores that mode and shows the
// screen when it ends buffering.
int pxBuff(int mode);
void pxFlsh(void);  // shows the screen now

// ---- drawing
void pxCls(void);  // the viewport in the background colour
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxRect(int x1, int y1, int x2, int y2);  // filled
// Text in the foreground colour with its base line at y; length -1: the
// whole text.
void pxText(int x, int y, const char* text, int length = -1);
// Rotated text: 0, 256 (90 degrees, upwards), 512 (180), 1024 (270).
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int rotation);
// A one-colour mask in the foreground colour; the most significant bit of a
// byte is the leftmost pixel.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytes_per_row);

// ---- pictures (BMP files: 1, 4, 8, 24 and 32 bits, uncompressed)
// Files are found as named (through the path mapping), else in the folders
// of KAV_BITMAP_PATH (separated by ':'), the private data folder and DATA.
// The picture goes at (x1, y1) and is cut at (x2, y2); red, green, blue name
// the transparent colour (-1: none). Mode 210 scales the picture into the
// rectangle; any other mode (201) draws it unscaled. Result 0 when drawn.
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag,
                         int red, int green, int blue);
// The part (sx1, sy1)-(sx2, sy2) of the picture (-1: up to its edge).
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int mode, int flag, int red, int green,
                                int blue);
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
// Our substitute for the environment's vector files: a labelled frame.
int Draw_RPC_File(const char* file, int x, int y);
int Get_Picture_Size(const char* file, int* width, int* height);  // 0 when found

// ---- drawing from a second thread
// The screen belongs to one thread at a time. The calls of this header take
// the lock themselves; a second thread (a waiting animation) holds it
// around a whole frame and leaves the drawing state (colours, mode,
// viewport, buffering) as it found it. Sheets are not drawn from a second
// thread. The window shows the screen only from the thread that opened it:
// a frame drawn elsewhere is shown with the next showing there.
void KAVLockScreen(void);
void KAVUnlockScreen(void);

// ---- saved screen rectangles
// Save pushes a copy of the rectangle; Restore puts back and drops the latest
// copy of the same rectangle (nothing when there is none).
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// ---- fonts (fixed metrics, valid before graphics start)
// Every font advances 8 pixels a character; the extent of n characters is
// 8n - 3. A line is 13 pixels: 10 above the base line, 3 below. Font words:
// 0 default, 4096 (0x1000) normal, 4098 small, 4099, 4102; 0x10000 bold
// (drawn twice, one pixel apart).
extern int RFONT_WIDTH, RFONT_SPACE, RFONT_HEIGHT;
void Init_RFont(void);
void Pop_RFont(int font);  // selects a font, remembering the previous one
void Push_RFont(void);     // back to the previous font
void Set_RFont(int font);  // selects a font without remembering
int Get_RFont(void);
// Extent of the first count characters: extent[0], extent[1] left and right,
// extent[2], extent[3] top and bottom relative to the base line.
void pxQTxX(const char* text, int count, int extent[4]);

// ---- monochrome pictures: width, height, bytes per row, rows of bits
struct Mono_Picture {
  int width, height, bytes_per_row;
  const unsigned char* bits;
};
extern const Mono_Picture* SYMBOLIC_OK_RASTER;
extern const Mono_Picture* SYMBOLIC_BREAK_RASTER;
extern const Mono_Picture* SYMBOLIC_HELP_RASTER;
extern const Mono_Picture* SYMBOLIC_MORE_RASTER;
extern const Mono_Picture* SYMBOLIC_REMOVE_RASTER;
// Box pictures of check boxes and radio buttons (set / not set side by side).
extern const Mono_Picture* CHBOX_BUTTON_LAYOUT;
extern const Mono_Picture* RADIO_BUTTON_LAYOUT;

// ---- menu, sheet, calculator and busy-button styles
void Set_Menue_Colours(int menu, int shadow, int sun, int line, int text, int button);
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern);
void Set_Menue_Spaces(int a, int b, int c, int d, int space);
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Sheet background, light edge, dark line, button face, text, shadow, title
// text, field background, field text, title light, title bar, title text,
// frame, highlight.
void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8);
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Position(int x, int y);
void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7);
void Activate_Call_Allways_Function(int on);
// The screen saver runs after delay seconds without input (window mode only).
void Define_Screen_Care_Function(void (*function)(void), int delay_seconds);
void Activate_Screen_Care_Function(int on);
void Play_Balls(void);
void Config_Mouse_Event(double double_click_seconds, int click_key);
void Set_MouseWheel_Activity(int on);

// ---- mouse
// The pointer as the last event taken from the queue left it. M_SCROLL
// counts wheel notches (positive: away from the user) until reset to 0.
extern int M_LEFT, M_RIGHT, M_XPOS, M_YPOS, M_SCROLL;
int Get_Mouse_Event(void);  // takes the next pointer event; gives the buttons (1 left, 2 right)
// Puts a left-button press at the pointer position back at the head of the
// queue: a loop of the program that took a press meant for the sheet (the
// text editor left by a click elsewhere) hands it on to the next wait.
void Repost_Mouse_Press(void);
// Puts a left click (press and release) at (x, y) at the head of the queue:
// the row list repeats a click in the neighbouring row this way.
void Repost_Mouse_Click(int x, int y);
void msStCu(int x, int y);  // places the pointer
void msStat(int* x, int* y, int* buttons);
void msVisi(int on);        // -1 hides the pointer, 0 shows it
void setMouseCursor(int shape);  // 0 normal, 6 busy, 18 hand
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Confines the pointer to a rectangle (Pop) and ends that (Push).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);

// ---- keys: ASCII and control codes, extended keys 256 + PC scan code
enum {
  KAV_KEY_BACKSPACE = 8, KAV_KEY_TAB = 9, KAV_KEY_ENTER = 13, KAV_KEY_ESC = 27,
  KAV_KEY_CTRL_A = 1, KAV_KEY_CTRL_C = 3, KAV_KEY_CTRL_V = 22, KAV_KEY_CTRL_X = 24,
  KAV_KEY_F1 = 315, KAV_KEY_F10 = 324, KAV_KEY_HOME = 327, KAV_KEY_UP = 328,
  KAV_KEY_PGUP = 329, KAV_KEY_LEFT = 331, KAV_KEY_RIGHT = 333, KAV_KEY_END = 335,
  KAV_KEY_DOWN = 336, KAV_KEY_PGDN = 337, KAV_KEY_INSERT = 338, KAV_KEY_DELETE = 339,
  KAV_KEY_CTRL_END = 373, KAV_KEY_CTRL_HOME = 375
};
int hitkey(void);  // the next key without taking it; -1 when no key waits
int getkey(void);  // takes the next key, waiting for one
// 1 while an event waits that the sheet must handle itself (close request,
// signal, a press on the title bar or on another control); else 0.
int getkeymask(void);

// ---- messages: waiting for input of some classes
enum {
  KAV_MSG_LEFT_UP = 0x1,
  KAV_MSG_LEFT_DOWN = 0x2,
  KAV_MSG_RIGHT_DOWN = 0x8,
  KAV_MSG_MOVE = 0x20,
  KAV_MSG_WHEEL = 0x4000,
  KAV_MSG_KEY = 0x10000,
  KAV_MSG_LEAVE = 0x80000,
  KAV_MSG_TICK = 0x40000000
};
struct KAV_Message {
  int kind;  // one class bit
  int x, y;
  int buttons;  // 1 left, 2 right
  int key;      // for KAV_MSG_KEY: the key waiting (not taken)
  int wheel;
};
// Drops queued pointer motion (keys and presses stay).
void InitKAVMessage(void);
// Waits until an event of one of the classes arrives and gives its class.
// Pointer events of other classes still move M_*; keys are kept in the key
// buffer. A tick comes about every 50 ms without other input.
int GetKAVMessage(int classes, KAV_Message* message = nullptr);
// The key that ended the last field edit (13, 9, 328, 336, 27 or 0).
extern int LAST_SHEET_EDIT_KEY;

// ---- signals: every wait calls the function while the flag is non-zero
void Put_Signal_Response_to_Event_Loop(volatile int* flag, void (*function)(void));
void Poll_Signal_Response(void);

// ---- message boxes
void Init_Message(void);
void Fill_Message(const char* line);
void Set_Message_Title(const char* title);
// kind 2: a warning sign; the other values are kept.
void Set_Message_Symbol(int kind, int a, int b, int c);
void Draw_Message(void);
int Answer_is_Yes(int default_answer);  // 1 yes, 0 no
void PrintMessage(const char* text);

// ---- menus: a pop-up at the pointer
struct Menue;
struct Menue_Entry {
  const char* text;
  int state;            // 1 usable, -1 greyed, 0 hidden
  int result;           // given back when chosen (without action)
  int (*action)(void);  // called when chosen; its result is given back
  Menue* submenu;       // opens to the right instead
};
struct Menue {
  const char* title;  // may be null
  const char* help_key;
  int count;
  Menue_Entry* entries;
};
// The chosen entry's result (or its action's), -1 when nothing was chosen.
int Menue_Manager(Menue* menu);
// The menu a right click on a sheet opens (null: none).
extern Menue* PROP_SHEET_MENUE;
// A table of the special characters (code page 850, 128-255): the byte
// chosen, or -1.
int Get_UserSelected_SpecialCharacter(void);

// ---- help: our own help files (see data/private/README_help.txt)
typedef Mono_Picture Help_Mask_Slot;
extern Help_Mask_Slot HELP_MASK_PICTURE[40];
void Init_Helpview(const char* folder, const char* file);
void Append_Helpfile(const char* path);
void Helpview(const char* key);

// ---- listing viewer and printer (platform/oli_viewer/oli_quick_view.h)
int Quick_OLI_View(const char* listing, const char* component_id);
int Quick_OLI_Print(const char* listing, const char* component_id);

#include "platform/kav_sheet.h"
#include "platform/kav_tree.h"
