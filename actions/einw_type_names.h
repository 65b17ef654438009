// Printed names of the action classes (category and type) under the norm
// type of the load structure.
#pragma once

// The name of the class for the current norm type; "????????" where the
// table has no entry. Under norm type 5 (or any value outside 0..4) the
// classes have no names: an empty text, whatever an earlier call gave. One
// static buffer, overwritten by the next call.
const char* Get_Einw_Type_Name(int category, int type);
