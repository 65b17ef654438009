// Check 5, shear ("Nachweis bei Schubbeanspruchung"), ultimate limit state:
// plate shear perpendicular to the wall plane, in-plane shear of walls and
// the element-masonry shear checks, per ULS design point.
#pragma once

struct Calc_Run;

// Called only when check_shear remains on, after the frame wrote the heading
// line. 0: the run goes on.
int Check_Shear(Calc_Run* run);
