// The count the store's verification counts per Eurocode are built on. The
// store declares it; the verifications, which own the list, define it.
#pragma once

// Verifications in the global list whose type has this id and whose flags
// word is not 0 (active); 0 for an empty list.
int Count_Active_Nchw_Of_Type(int type_id);
