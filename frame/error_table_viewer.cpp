// The error-table viewer "Fehlermeldungen" and the colours of the
// platform's table viewer, set once per run.
#include "frame/error_table_viewer.h"

#include "calc/oli_listing.h"
#include "platform/kav_oli_table.h"
#include "platform/kav_win.h"

namespace {
bool colours_set = false;
bool error_sheet_ready = false;
OLITableDescription error_sheet;
}  // namespace

int Init_OLI_Table_Colours(void) {
  if (colours_set) return 0;
  colours_set = true;
  int colours[OLI_TABLE_COLOURS];
  if (!getOLITableColours(colours)) return 0;
  colours[0] = Nearest_Color_Index(240, 240, 240);
  colours[1] = Nearest_Color_Index(240, 240, 240);
  colours[4] = BUTTON_CI;
  setOLITableColours(colours);
  return 1;
}

void Show_Error_Table(std::FILE* table) {
  if (!table) return;
  Close_Table_File_Block(table);
  std::rewind(table);
  if (!error_sheet_ready) {
    error_sheet = OLITableDescription{512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2,
                                      (NPIXEL_Y - 7) / 2, 0, 0, {0, 0, 0, 0}};
    error_sheet_ready = true;
  }
  Init_OLI_Table_Colours();
  OLITable* errors = readOLITableFromFILE(table);
  OLITablePropSheet("Fehlermeldungen", 0, errors, &error_sheet);
  deleteOLITable(errors);
}
