// Calculate-and-print driver of the module.
#pragma once

#include "common/error_boxes.h"

struct Wall_Model;

// Calculates the wall and writes the listing "_%02d.OLI": contents entry,
// preliminary remarks, page header with the input blocks, then the error
// table (the calculation failed), the log (detailed mode) or the summary
// tables, and at the end the national-annex parameters and the regulations
// as the print control says.
// 0 when the listing was written; 1 when it cannot be created or written (in
// refresh mode with one line on standard error), or when error_only is set
// and the calculation failed (no listing then). The error table "_%02d.ERR"
// is rewritten on every call, the log "_%02d.ERG" only in the detailed mode;
// a write to either that fails is a listing not written (a table file not
// written whole is removed). Runs under the component's lock
// (lock_file_name).
int Calculate_And_Print(Wall_Model* model, int error_only);
// Why the last listing could not be written (cp850 text, empty when it was).
const char* Listing_Write_Failure(void);
