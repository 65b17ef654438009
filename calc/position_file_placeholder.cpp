// Stand-in until the position-file reader is written: delete this file when
// the real Read_Position_File lands.
#include "calc/position_file.h"

int Read_Position_File(const char*) { return 1; }
