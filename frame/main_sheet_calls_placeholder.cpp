// PLACEHOLDER for the design-loads and print-control sheets, until they
// land: each only reports that it is not there yet and changes nothing.
// Delete this file when the real sheets land (the linker then names both).
#include <cstdio>

#include "frame/main_sheet_calls.h"

int Edit_Design_Loads_Sheet(Wall_Model*, int) {
  std::fprintf(stderr, "BEMESSUNGSGRÖßEN: noch nicht verfügbar\n");
  return 0;
}

int Edit_Print_Control(Print_Control_Settings*) {
  std::fprintf(stderr, "AUSDRUCKSTEUERUNG: noch nicht verfügbar\n");
  return 0;
}
