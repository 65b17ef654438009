// Calculate-and-print driver and the three error boxes of the module.
#pragma once

struct Wall_Model;

// Calculates the wall and writes the listing "_%02d.OLI": 0 when the listing
// was written; 1 when it cannot be opened or (error_only set) the
// calculation failed.
int Calculate_And_Print(Wall_Model* model, int error_only);

// One message box each: "Lesefehler !!!" (101), "Schreibfehler !!!" (102),
// "Datenfehler !!!" (103); the result is the code.
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);
