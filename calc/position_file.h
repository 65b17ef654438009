// The position file (first four characters of the component id followed by
// "_%02d.TXT"): position number and title for the frame title.
#pragma once

// 0 when number and title were taken, 1 otherwise.
int Read_Position_File(const char* component_id);
