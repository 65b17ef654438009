// A listing file as the viewer reads it (Read_OLI_Listing), then what the
// viewer and the checker do with it: the structural check, the text
// rendering and the print layout of the PDF.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/oli_viewer/oli_check.h"
#include "platform/oli_viewer/oli_page_layout.h"
#include "platform/oli_viewer/oli_parser.h"
#include "platform/oli_viewer/oli_text_render.h"

namespace {

std::string listing_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  listing_path = fuzz::Environment().work + "/B12_07.OLI";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(listing_path, data, size);
  OLI_Document document;
  if (Read_OLI_Listing(listing_path.c_str(), &document) != 0) return 0;
  std::string report;
  Check_OLI_Document(&document, 1, &report);
  std::string text;
  Render_OLI_Document_Text(&document, &text);
  OLI_Metrics metrics;
  Init_OLI_Print_Metrics(&metrics);
  OLI_Layout layout;
  Layout_OLI_Document(&document, &metrics, &layout);
  return 0;
}
