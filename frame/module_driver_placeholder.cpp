// Stand-in until the module driver is written: delete this file when the
// real Run_KLW_Module lands.
#include "frame/module_driver.h"

int Run_KLW_Module(void) { return 0; }
