// Checks 11 (limit of the planned eccentricities) and 12 (permissible edge
// strain), serviceability limit state, over a serviceability list.
#pragma once

struct Calc_Run;

// Called only when the switch remains on, after the frame wrote the heading
// line. 0: the run goes on. Check_Edge_Strain completes the material with the
// serviceability factors and returns 1 when that fails (the run then ends
// with 1); the frame restores the material afterwards.
int Check_Eccentricity_Limit(Calc_Run* run);
int Check_Edge_Strain(Calc_Run* run);
