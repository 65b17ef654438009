// The print rendering of listings (PDF and page pixels through cairo) lives
// in a module of its own (KAV_PRINT_MODULE), opened when a PDF is written or
// a page is shown, so that a run that does neither loads no cairo. The module
// has a C++ runtime of its own: only paths, numbers (file descriptors too)
// and byte buffers pass.
#pragma once
#include <cstddef>

struct OLI_Print_Module {
  // Writes the listing file as an A4 PDF onto the open descriptor pdf (left
  // open); 0 done, 1 the listing cannot be read or the PDF not written.
  int (*write_pdf)(const char* listing, int pdf, const char* symbol_folder);
  // The listing laid out for print, or null when it cannot be read.
  void* (*open_pages)(const char* listing, const char* symbol_folder);
  int (*page_count)(void* pages);
  // Page `page` width_px wide as RGB (3 bytes a pixel, rows from the top)
  // into rgb; its height in *height_px. 0 done; 2 rgb is null or smaller than
  // width_px * height * 3 bytes (only *height_px is set); 1 bad page or width.
  int (*render_page)(void* pages, int page, int width_px, unsigned char* rgb, std::size_t size,
                     int* height_px);
  void (*close_pages)(void* pages);
};

// The module's one entry gives the table.
#define OLI_PRINT_MODULE_ENTRY "torva_print_module"
typedef const OLI_Print_Module* OLI_Print_Module_Entry(void);

// The table of the print module, loaded at the first call; null when the
// module is not there.
const OLI_Print_Module* OLI_Print_Functions(void);
