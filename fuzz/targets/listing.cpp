// A listing file as the viewer reads it (Read_OLI_Listing), then what the
// viewer and the checker do with it: the structural check, the text
// rendering and the print layout of the PDF.
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/listing_file.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_text_render.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OLI_Document document;
  OLI_Layout layout;
  if (!fuzz::Read_Listing(data, size, &document, &layout)) return 0;
  std::string report;
  Check_OLI_Document(&document, 1, &report);
  std::string text;
  Render_OLI_Document_Text(&document, &text);
  return 0;
}
