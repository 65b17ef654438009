// The count panels of the wizard's second page, one per scheme, drawn into
// a view area over the scheme's input record.
//
// With first_build 1 a panel only adds its items (the wizard finishes the
// layout). With first_build 0 (after an event in the area) it compares the
// inputs that shape its layout (lane, track and runway counts; on bridges
// also the two prestress boxes) with those of its last build and, only when
// they changed, clears the area, adds everything again and finishes it.
//
// Numbers outside what a field takes are set back to its bound as the field
// closes: lanes, tracks and runways 0 to 9, two-digit fields 0 to 99,
// three-digit fields 0 to 999.
#pragma once

void Draw_Building_Scheme_Panel(int area, int first_build);
void Draw_Road_Bridge_Ec_Panel(int area, int first_build);
void Draw_Steel_Scheme_Panel(int area, int first_build);
void Draw_Rail_Bridge_Ec_Panel(int area, int first_build);
void Draw_Road_Bridge_Din_Panel(int area, int first_build);
void Draw_Footbridge_Din_Panel(int area, int first_build);
void Draw_Footbridge_Ec_Panel(int area, int first_build);
void Draw_Rail_Bridge_Din_Panel(int area, int first_build);

// Horizontal positions of the wizard's layout were set for a narrower font
// than the platform's (every character 8 pixels wide): they are widened by
// two fifths, rounded, so that the longest texts keep to the sheet and the
// view area. Vertical positions stay.
constexpr int Wizard_X(int x) { return (x * 7 + 2) / 5; }

// A number bounded to 0..limit (NaN becomes 0).
double Bound_Wizard_Count(double value, double limit);
