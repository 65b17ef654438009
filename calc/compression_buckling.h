// Checks 2 (centric and eccentric compression) and 3 (buckling) of the
// calculation, ultimate limit state, over the ULS design points.
#pragma once

struct Calc_Run;

// Each is called only when its switch remains on, after the frame wrote the
// check's heading line to the log. 0: the run goes on; a check's failure is a
// result (status bits, remarks, log lines), never a non-zero return.
int Check_Compression(Calc_Run* run);
int Check_Buckling(Calc_Run* run);
