// The design-loads sheet (first cut: not shown yet, the user's choice counts
// as BREAK).
#include "frame/loads_sheet.h"

#include "frame/model_100.h"

int Edit_Design_Loads_Sheet(Wall_Model*, int) { return 0; }
int Build_Design_Point_Table(int, int, const Wall_Model*, int) { return -1; }
int Edit_Design_Point_Row(int, int, int, int, void*) { return 1; }
void Force_Nonpositive(double* value) {
  if (value && *value > 0) *value = -*value;
}
void Force_Nonnegative(double* value) {
  if (value && *value < 0) *value = -*value;
}
