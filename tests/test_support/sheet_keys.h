// The user's short-key settings of the sheets (Esc, Enter, F1, jump keys):
// the tests start from the defaults, whatever the environment holds.
#pragma once
#include <stdlib.h>

#include <string>

inline void Clear_Sheet_Short_Key_Settings() {
  for (const char* name : {"UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
                           "UseSheetJumpShortKey"})
    unsetenv((std::string("KAV_USER_") + name).c_str());
}
