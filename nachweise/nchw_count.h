// Counts of the verifications of a structure by verification type, asked by
// the national-annex store to decide which parameter tables a listing needs.
#pragma once

// Verifications in the global list whose type has this id and whose flags
// word is not 0 (active); 0 for an empty list.
int Count_Active_Nchw_Of_Type(int type_id);
