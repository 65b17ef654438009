// Checks 8 (accidental actions on walls, DIN only), 9 (simplified check of a
// basement wall under earth pressure) and 10 (minimum load of a wall under
// wind); walls only, each once per wall.
#pragma once

struct Calc_Run;

// Called only when the switch remains on (check 9 only with a fill height
// above 0.001 m), after the frame wrote the heading line. 0: the run goes on.
int Check_Accidental_Actions(Calc_Run* run);
int Check_Basement_Wall(Calc_Run* run);
int Check_Wind_Minimum_Load(Calc_Run* run);
