// PLACEHOLDER until the object selection is built: every id is taken to
// exist, so the list comes back unchanged. Replace this file with it.
#include "nachweise/nchw_object_selection.h"

Nchw_Id_List* Normalize_Nchw_Object_Selection(Nchw_Id_List* list, int) { return list; }
