// Panels of the actions editor's main sheet: the right half shows one at a
// time, for the object selected in the tree. All draw relative to the panel
// origin (a, b) of the sheet (its left + 72 and top, following it when it is
// moved) into the area (a + 263, b + 73)-(a + 545, b + 478).
//
// Showing a panel hides the panels of the other current objects, copies the
// object's values into the panel's edit variables, clears the area, draws
// the frame, the controls and the texts, makes the object current and sets
// the remembered selection and the delete lock. Hiding hides the controls,
// clears the area and clears the current object. The controls are created
// once per sheet run, hidden, bound to the edit variables; they give the
// codes 19 to 47 that the sheet hands to Handle_Einw_Panel_Event.
#pragma once
#include <cstdint>

struct Einw;
struct Load_Case_Folder;
struct Load_Case;
struct Imperfection;

// ---- shared by the panels
// The panels were laid out for a narrower font than the window library's:
// the panel is wider by what its texts need in the font, measured once, and
// what stands in its right part (from x 341 of the layout on) moves right
// by as much, so that no text runs into the control beside it.
int Einw_Panel_Extra_Width(void);
int Einw_Panel_X(int x);
// What the object panels' texts need beyond the layout's right edge.
int Object_Panels_Extra_Width(void);
void Clear_Einw_Panel_Area(int bottom);  // down to b + bottom
void Draw_Einw_Panel_Frame(void);
// Texts relative to the panel origin in the sheet font (0x1000); bold is
// drawn twice, one pixel apart.
void Einw_Panel_Text(int x, int y, const char* text);
void Einw_Panel_Bold_Text(int x, int y, const char* text);
void Einw_Panel_Small_Text(int x, int y, const char* text);
void Einw_Panel_Coloured_Text(int x, int y, const char* text, int colour);
void Einw_Panel_Separator(int y);
// The grey of inactive labels (nearest to RGB 140, 140, 140).
int Einw_Inactive_Grey(void);
// The objects the tree selects when it is rebuilt (-1 none).
void Remember_Einw_Selection(int einw_id, int load_case_id, int imperfection_id);
// A number typed into a panel as an int: held to lowest..2147483647 before
// it is rounded (never wrapped); a value that is no number gives lowest.
int Clamp_Panel_Number(double value, int lowest);
// The number field's rule: 0 or less is refused (the old number shown
// again), else the value, held to 1..2147483647 and rounded, becomes the
// number (and the field shows it). True when it changed.
bool Take_Einw_Panel_Number(double* field_value, int* number, intptr_t field);
// The name field's rule: a changed text is taken blank-padded, apostrophes
// turned into grave accents and the bytes a quoted name cannot carry into
// blanks; the field then shows the name as stored. True when it changed.
bool Take_Einw_Panel_Name(char* field_text, char* name, int length, intptr_t field);
// The name field of a panel (the sheet makes it ready to be overtyped after
// a new object).
enum { EINW_PANEL_EINW, EINW_PANEL_FOLDER, EINW_PANEL_LOAD_CASE, EINW_PANEL_IMPERFECTION };
intptr_t Get_Einw_Panel_Name_Field(int panel);
intptr_t Get_Object_Panel_Name_Field(int panel);  // folder, load case, imperfection
// Hides the panels of the current objects other than the one of that
// panel kind (-1: all).
void Hide_Other_Einw_Panels(int keep);
// Hides every object panel, not only those of the current objects: after
// the structure changed underneath (a saved scheme loaded, an import) an
// object may be gone while its panel's controls are still shown.
void Hide_All_Einw_Panels(void);
// Dispatches a code 19..47 of the sheet to the panel it belongs to.
void Handle_Einw_Panel_Event(int code);

// ---- information panels and the action panel
void Show_Einw_Intro_Panel(void);
void Show_Unassigned_Info_Panel(void);
void Add_Einw_Panel_Controls(int a, int b);
// Writes the category and type labels for the norm type; with connect they
// are attached to their buttons (the buttons then show the buffers).
void Set_Einw_Class_Labels(int connect);
void Show_Einw_Panel(Einw* einw);
void Hide_Einw_Panel(void);
void Apply_Einw_Category_Choice(void);
void Apply_Einw_Type_Choice(void);
void Apply_Kled_Auto_Choice(void);
void Show_Fatigue_Info(void);
void Show_Kled_Info(void);
// The sheet "Darstellungsoptionen": the norm type of categories and types.
void Edit_Einw_View_Options(void);
// The label buffer of category button 1..7 or type button 1..11.
const char* Get_Einw_Category_Label(int category);
const char* Get_Einw_Type_Label(int type);

// ---- folder, load-case and imperfection panels
void Add_Folder_Panel_Controls(int a, int b);
void Add_Load_Case_Panel_Controls(int a, int b);
void Add_Imperfection_Panel_Controls(int a, int b);
void Show_Folder_Panel(Load_Case_Folder* folder);
void Hide_Folder_Panel(void);
void Show_Load_Case_Panel(Load_Case* load_case);
void Hide_Load_Case_Panel(void);
void Show_Imperfection_Panel(Imperfection* imperfection);
void Hide_Imperfection_Panel(void);
// Fills a folder list: "kein Lastfallordner", then the folders of the
// action (without the excluded folder and what lies below it); each listed
// folder's seq becomes its entry's place (1, 2, ...), the others' 0.
// Returns the next place.
int Fill_Folder_Choice_List(intptr_t list, const Load_Case_Folder* excluded, const Einw* einw);
// Events of these panels (codes 24..32, 34..36, 39..41, 44..47).
void Handle_Object_Panel_Event(int code);

// ---- small sheets of the main sheet
void Edit_Alt_Group_Names(void);   // "Bezeichnungen der alternativen Gruppen"
void Renumber_Einw_Objects(void);  // "Objekte neu durchnumerieren"
