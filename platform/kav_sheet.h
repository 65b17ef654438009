// Property sheets of the window library and their controls.
//
// A sheet is modal: Define_Prop_Sheet opens it on top of the others (the
// screen below is kept and comes back with Undefine_Prop_Sheet), controls
// are added to it, each with its result code, Activate_Prop_Sheet shows them
// and Edit_Prop_Sheet waits and gives the code of the control the user
// operated. Sheets nest; only the topmost takes input.
//
// Coordinates of the sheet and of every control are screen coordinates at
// the time of definition. When the user drags a sheet by its title bar the
// library moves its controls and areas with it and reports the shift through
// Prop_Sheet_Displacement and Inquire_Prop_Sheet_Displacement.
//
// Control handles are opaque; a handle of a sheet that is gone is ignored.
// Control states: 1 active, -1 shown but inactive, 0 hidden; lists also take
// -2 and -3 (shown, not usable).
#pragma once
#include <cstdint>

struct Mono_Picture;
struct Menue;

// ---- sheets
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);  // safe before start; ends a script that is still running
// framed: 1 a double frame, 0 a single one; a title (may be null) gives a
// title bar by which the sheet can be dragged (not on full-screen sheets);
// flag2 > 0 draws the sheet's shadow. capacity and flag are kept.
// 0 when the sheet was opened.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title,
                      int capacity, int flag2);
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
// Waits for input and handles what belongs to the sheet's own controls;
// gives the result code of the control operated, of an escape area (the
// event stays pending), or of the sheet's close box and short keys.
int Edit_Prop_Sheet(void);
// Takes at most one event: the code of the button pressed, else -1.
int Quick_Check_Prop_Sheet(void);
// Draws the whole topmost sheet again: frame, decoration, controls, areas.
void Redraw_Prop_Sheet(void);
// Moves the rectangle onto the screen base; 1 when it was moved.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// From now on the library keeps the sheet's displacement in *dx, *dy.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
void Set_Windows_Break_Button(int code);     // the close box and ESC give the code
void Set_Windows_OK_Button(int code);        // Enter gives the code
void Set_MoveButton_ReturnCode(int code);    // given after the user moved the sheet
void Set_KeyboardBreakEvent_to_PS(int code); // a key gives the code (the key stays)
void Set_ShortKeyOK_Returnvalue(int code);   // the OK short key (Enter) gives the code
// Enter or Tab in a field of the sheet goes on to the next field.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// The next Edit_Prop_Sheet begins by editing this field.
void Set_Forced_Next_Event_to_Prop_Sheet(intptr_t control);
// The next text edit starts with the whole text marked (ready to be overtyped).
void Quick_Mark_Next_WinTextBuffer(void);
void Connect_Menue_to_Property_Sheet(Menue* menu);  // opened by a right click
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// ---- drawing kept with the sheet (drawn again when the sheet is redrawn)
// kind 2 a sunken box, 4 a sunken frame, 6 a raised frame, else a line
// frame; flag 1 fills the inside with the sheet background.
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int flag);
// style1: a font word (0x1000 ...) or 1 bold, 0 plain; style2: 2 plain
// text colour, 1 dark shadow colour, 0 light edge colour.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int style1, int style2);
// kind 1 an engraved line, 2 a dark line, else a light one.
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);

// ---- any control
void Change_Activity_PS(intptr_t control, int state);
int Inquire_Activity_PS(intptr_t control);
void Change_Position_PS(intptr_t control, int x, int y);

// ---- single buttons: a picture or a text, 4 + width by 6 + height pixels
intptr_t Add_Single_Button_to_PS(int x, int y, int state, int code, const char* text,
                                 const Mono_Picture* picture, int flag);
void Reset_Button_Frame(intptr_t button);
void Change_Action_State_PS(intptr_t button, int state);  // 1 latched down, 0 up
void Snap_Colored_Layout_of_Single_Button(intptr_t button);
void Set_Comment_to_Button_PS(intptr_t button, const char* text);  // tooltip, "\n" breaks
// font_style 1 bold; frame_style kept; text and face colours.
void Set_TextStyle_of_Button_PS(intptr_t button, int font_style, int frame_style,
                                int text_colour, int face_colour);
void Move_Mouse_Cursor_to_Button_of_PS(intptr_t button, int dx, int dy);
// A help button: shows Helpview(key) and goes on waiting (code 0); with a
// code, Edit_Prop_Sheet gives the code after the help.
intptr_t Add_Help_to_PS(int x, int y, int state, int code, int flag, const char* key);
// A check box writing 0 or 1 into *value; the two pictures are the layout.
intptr_t Add_Logical_Button_to_PS(int x, int y, int state, int code, int* value,
                                  const char* text, int font, const Mono_Picture* layout_on,
                                  const Mono_Picture* layout_off);
// A radio button of a group writing its own value into *target.
intptr_t Add_Alternativ_Button_to_PS(int x, int y, int state, int code, int group,
                                     int own_value, const char* text,
                                     const Mono_Picture* layout, int* target);
// A label of a button, read from the caller's buffer at every drawing; a
// click on it acts as a click on the button.
void Add_Connected_Text_to_Button_of_PS(intptr_t button, int x, int y, const char* buffer,
                                        int font, int bold, int colour, int inactive_colour);
// The same with a copy of the text; align 1 makes x the right end.
void Add_Aligned_Connected_Text_to_Button_of_PS(intptr_t button, int x, int y, const char* text,
                                                int font, int align, int colour,
                                                int inactive_colour, int flag);

// ---- number and text fields: a box at (x, y), width characters wide
intptr_t Add_Float_to_PS(int x, int y, int state, int code, double* value, int width,
                         const char* format);
intptr_t Add_Text_to_PS(int x, int y, int state, int code, char* buffer, int width);
// The text field scrolls and takes up to capacity characters (the buffer
// must hold capacity + 1 bytes).
void Set_Text_Button_to_ScrollMode(intptr_t field, int capacity);
// In-place editors; (x, y) is the top-left corner of the edit box, the text
// base line lies at y + 14, x + 8. They give the exit key: Enter or Tab
// (non-zero, the value is taken), 0 for Up or Down (taken), ESC (unchanged)
// or a press outside the box (taken; the press stays pending). Both "," and
// "." are decimal signs; the value is shown with the format in the C locale.
int Short_Edit_Float(int x, int y, const char* format, double* value);
int Short_Edit_Text(int x, int y, char* buffer, int visible_width, int flag);
// The next Short_Edit_Text scrolls and takes up to capacity characters.
void Set_Short_Edit_Text_Scrollmode(int capacity);
// The next Short_Edit_Float takes only a number for which check gives
// non-zero: any other is refused as a text that is no number is (the note
// below the box, Enter and Tab stay in the editor, a press outside keeps
// the old value). Null: every number.
void Set_Short_Edit_Float_Check(int (*check)(double value));

// ---- string lists: open 1 a list box of rows rows, 0 a drop-down list;
// width in characters; *selection the chosen entry (0 based).
intptr_t Add_Stringlist_to_PS(int x, int y, int open, int code, int width, int rows,
                              int capacity, int* selection);
void Truncate_Stringlist_of_PS(intptr_t list, int first, int capacity);  // keeps entries < first
void Resize_Stringlist_of_PS(intptr_t list, int capacity);
void Fill_Stringlist_of_PS(intptr_t list, int colour, const char* text);  // appends an entry
void Add_SingleStep_to_Stringlist(intptr_t list);  // arrows that step the selection

// ---- tables: columns of numbers or texts, rows visible rows; flag -1 lets
// the user add rows below the last one.
intptr_t Add_Tabel_to_PS(const void* reserved, int rows, int flag);
intptr_t Add_Doub_Column_to_Tabel(intptr_t table, int x, int y, int width, const char* format,
                                  double default_value);
intptr_t Add_Text_Column_to_Tabel(intptr_t table, int x, int y, int width);
void Set_Column_Deactiv_Color(intptr_t column, int colour);
void Set_Tabel_Column_ReturnCode(intptr_t column, int code);
void Destroy_Tabel_Contents(intptr_t table);
void Fill_Doub_Column_of_Tabel(intptr_t column, int row, double value);
double Get_Doub_Column_of_Tabel(intptr_t column, int row);
void Fill_Text_Column_of_Tabel(intptr_t column, int row, const char* text);
int Get_Text_Column_of_Tabel(intptr_t column, int row, char* buffer, int size);
int Inquire_Tabel_Length(intptr_t table);
int Inquire_Tabel_Scroll(intptr_t table);
void Set_Tabel_Scroll(intptr_t table, int first_row);
void Re_Check_Tabel(intptr_t table);  // fills missing cells with the defaults, draws
// Our own call: the height of the table's rows in pixels (16 unless set;
// 13 to 40). Sheets that draw marks beside the rows set their pitch.
void Set_Tabel_Row_Height(intptr_t table, int pixels);

// ---- registers (tabs): the tab row from y1 to tab_bottom, the page below
intptr_t Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
intptr_t Add_Member_to_Register(intptr_t reg, int x1, int x2, int code, const char* comment);
void Set_Selected_Register_Member(intptr_t reg, int number);  // 1 based
int Inquire_Selected_Register_Member(intptr_t reg);

// ---- escape areas: an event inside ends Edit_Prop_Sheet with the code
intptr_t Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code);
void Set_Escape_Area_to_MouseMoveEvent(intptr_t area, int on);

// ---- scrollable areas: the library scrolls (sliders, wheel) and asks the
// draw function to paint: (unused, scroll x, scroll y, x1, y1, x2, y2 of the
// view on the screen, data).
typedef void (*Scroll_Area_Draw_Fct)(int unused, int scroll_x, int scroll_y, int x1, int y1,
                                     int x2, int y2, intptr_t data);
intptr_t Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int state, int frame,
                                   int step_x, int step_y, Scroll_Area_Draw_Fct draw,
                                   intptr_t data, int flag);
// Sliders sit in the 17-pixel strip right of (below) the view.
intptr_t Add_VSlider_to_Scrollable_Area(intptr_t area, int a, int b, int c, int d);
intptr_t Add_HSlider_to_Scrollable_Area(intptr_t area, int a, int b, int c, int d);
void Set_VSlider_Speed(intptr_t slider, double speed, double acceleration);
void Set_HSlider_Speed(intptr_t slider, double speed, double acceleration);
void Resize_Origin_of_Scrollable_Area_PS(intptr_t area, int width, int height);
void Set_Scrollable_Area_PS(intptr_t area, int scroll_x, int scroll_y);  // kept in range
void Inquire_Scrollable_Area_PS(intptr_t area, int* scroll_x, int* scroll_y);
void Set_Scrollable_Area_PS_Frameflag(intptr_t area, int flag);
void Reshape_Scrollable_Area_PS(intptr_t area, int x1, int y1, int x2, int y2, int a, int b,
                                int c, int d);
