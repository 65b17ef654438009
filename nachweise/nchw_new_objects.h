// The sheets that create new objects for the verification editor: a new
// verification (with the type chooser), a new load collective and a new
// extremization rule. Each appends the object, rebuilds the tree and opens
// the new object's panel. Until they are built
// nchw_new_objects_placeholder.cpp stands in.
#pragma once

void Create_Nchw_Dialog(void);
void Create_Extr_Dialog(void);
void Create_Lkom_Dialog(void);
