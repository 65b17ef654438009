// Backend modules of the platform: the window (SDL2) and the print rendering
// of listings (cairo) are shared objects that are opened only when a window
// is opened or a page is rendered, so that a run without either (the
// refresh run) loads none of their libraries.
//
// A module is looked for by its file name beside the running program and
// in the folder above it (the test and benchmark programs live one folder
// below the build's programs); never on a search path, so no other file of
// that name is ever loaded.
#pragma once

// File names of the two modules, as the build writes them.
constexpr const char* KAV_WINDOW_MODULE = "libtorva_window.so";
constexpr const char* KAV_PRINT_MODULE = "libtorva_print.so";

// The address of entry in the module, or null when the module cannot be
// opened or has no such entry (one line on standard error says why, once per
// module). A module stays loaded for the rest of the run.
void* Load_Platform_Module_Entry(const char* module, const char* entry);
