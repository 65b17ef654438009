// The three error boxes of the module's file and data errors.
#pragma once

// One message box each: "Lesefehler !!!" (101), "Schreibfehler !!!" (102),
// "Datenfehler !!!" (103); the result is the code.
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);
// The same boxes with a second line that says why (cp850; null or empty:
// none).
int Show_Write_Error_Because(const char* reason);
int Show_Data_Error_Because(const char* reason);
