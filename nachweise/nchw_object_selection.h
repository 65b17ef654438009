// Selection of verification objects per object kind: what the data model
// calls of it. Until it is built nchw_object_selection_placeholder.cpp
// stands in.
#pragma once

struct Nchw_Id_List;

// Takes the old list (freed) and returns the list of those of its ids that
// still exist for the object kind.
Nchw_Id_List* Normalize_Nchw_Object_Selection(Nchw_Id_List* list, int kind);
