// PLACEHOLDER for the selection and warning sheets of the national-annex
// store, until they are built on the view-area toolkit. The warning prints
// its message as one line on standard error and never asks for the
// selection sheet; the selection sheet keeps the active set and applies it.
#include <cstdio>

#include "nad/nad_active.h"
#include "nad/nad_sheets.h"

int Show_NAD_Selection_Sheet(void) { return Apply_Active_NAD(); }

int Open_NAD_Selection_Sheet(void) { return Show_NAD_Selection_Sheet(); }

int Show_NAD_Warning_Sheet(const char* requested_name) {
  std::fprintf(stderr,
               "Warnung: Das mit dem Programm verknüpfte NAD \"%s\" kann nicht gefunden werden; "
               "es wird auf das NAD \"%s\" umgeschaltet.\n",
               requested_name ? requested_name : "", active_nad_name ? active_nad_name : "");
  return 0;
}
