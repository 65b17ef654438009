// PLACEHOLDER until the verification files are built: no catalogue file is
// read; whatever types were put into the catalogue count as loaded.
// Replace this file with the file readers and writers.
#include "nachweise/nchw_files.h"

#include "nachweise/nchw_model.h"

int Read_Nchw_Def_File(void) { return nchw_types.loaded ? 1 : 0; }
