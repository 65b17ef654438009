// The module's main sheet with its event loop.
#pragma once

// 1 when the user leaves through the finish sheet with saving, else 0.
int Edit_Wall_Main_Sheet(void);
