// Check 4 (combined bending and buckling, walls under DIN and the German
// annex) and check 6 (partial-area pressure under the bearing plate).
#pragma once

struct Calc_Run;

// Called only when the switch remains on (the combined check only for a
// wall), after the frame wrote the heading line. 0: the run goes on.
int Check_Combined_Bending_Buckling(Calc_Run* run);
int Check_Partial_Area_Pressure(Calc_Run* run);
