// Check 7: walls under horizontal load perpendicular to their plane, once per
// wall. Eurocode: plate bending with arching; DIN: tension and flexural
// tension.
#pragma once

struct Calc_Run;

// Called only when check_flexural_tension remains on (never for a pillar),
// after the frame wrote the heading line of the code. 0: the run goes on.
int Check_Plate_Bending_Tension(Calc_Run* run);
