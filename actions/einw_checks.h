// Consistency checks of the load structure. Each check writes its findings
// as coloured text lines into a view area, from the running position *y on
// (advanced by every line), and returns how many it found; a check without
// a finding writes its status line instead.
//
// Classes of lines (fonts of common/check_sheet.h): bold warnings (black),
// normal messages (black), status lines (status green), hints (hint blue).
#pragma once

// The two colours of the checks, from the palette (status green RGB
// (0, 120, 0), hint blue RGB (30, 160, 180)); the runners take them anew.
void Prepare_Einw_Check_Colours(void);
int Get_Einw_Status_Colour(void);
int Get_Einw_Hint_Colour(void);

int Check_Object_Numbering(int area, int* y);
int Check_Einw_Without_Load_Cases(int area, int* y);
int Check_Load_Cases_Without_Einw(int area, int* y);
int Check_Alt_Groups(int area, int* y);
int Check_Imperfection_Lkoms(int area, int* y);

// Asks the load-image callback for every load case's count, takes the
// colours, runs the five checks in the order above, then the load-case
// limit warning; returns the number of findings.
int Check_All_Einw(int area, int* y);
// The box "Warnung" when the host limits the load cases and there are more.
void Check_Load_Case_Limit(void);
