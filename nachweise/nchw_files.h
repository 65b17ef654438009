// The verification files: what the data model calls of them. Until they
// are built nchw_files_placeholder.cpp stands in.
#pragma once

// Reads the type catalogue once (and with it the factor overrides);
// non-zero when the catalogue is loaded.
int Read_Nchw_Def_File(void);
