// The design-loads sheet "BEMESSUNGSGRÖßEN AN MAßGEBENDEN PUNKTEN": the
// three lists of design points (ultimate limit state, rare and frequent
// serviceability) in row lists and the other loads of single checks.
#pragma once

struct Wall_Model;

// The record of one table row.
struct Design_Point_Row {
  int list_kind;  // 0 ULS, 1 SLS rare, 2 SLS frequent
  int position;   // 0 none, 1 "oben", 2 "unten", 3 "mittig"
  double normal_force;
  double moment_in_plane;
  double moment_perpendicular;
  double shear_in_plane;
  double shear_perpendicular;
};

// Edits copies of the design loads of the model: 1 after OK (the model's
// three point lists with their counts, the other loads and
// loads_as_resultants were written back), 0 after BREAK (the model is
// untouched). element_type 0 wall, 1 pillar.
int Edit_Design_Loads_Sheet(Wall_Model* model, int element_type);
// The sheet opens again at the screen centre on its first register, as at
// the first opening of a run (for the tests, each of which stands for a run).
void Reset_Design_Loads_Sheet(void);
// The row list of one point list (kind 0..2) in the view area, filled from
// the model; the list number, or -1 when none could be made.
int Build_Design_Point_Table(int area, int right_x, const Wall_Model* model, int list_kind);
// Row-draw function of the tables: adds the fields of one row at y + 10.
int Edit_Design_Point_Row(int mode, int area, int x, int y, void* record);
// Change callbacks of the number fields: a positive value becomes its
// negative (normal forces are compression, entered negative) / a negative
// value becomes its absolute value.
void Force_Nonpositive(double* value);
void Force_Nonnegative(double* value);
