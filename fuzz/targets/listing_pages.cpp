// The pages of a listing as the viewer prints and shows them (beside the
// parser's target, listing): read, laid out for A4, written as a PDF and
// its first pages drawn as pixels for the listing sheet.
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/listing_file.h"
#include "platform/cairo/oli_pdf.h"

namespace {

// A PDF of more pages takes long to write without reaching more code.
constexpr std::size_t max_pages = 40;

}  // namespace

// The font library keeps what it found of the fonts until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OLI_Document document;
  OLI_Layout layout;
  if (!fuzz::Read_Listing(data, size, &document, &layout)) return 0;
  if (layout.pages.size() > max_pages) layout.pages.resize(max_pages);
  fuzz::Check(Render_OLI_PDF(&document, &layout, "/dev/null", "") == 0, "the PDF was not written");
  for (int page = 0; page < static_cast<int>(layout.pages.size()) && page < 2; ++page) {
    std::vector<unsigned char> rgb;
    int height = 0;
    fuzz::Check(Render_OLI_Page_RGB(&document, &layout, page, 160, "", &rgb, &height) == 0,
                "a page was not drawn");
    fuzz::Check(rgb.size() == static_cast<std::size_t>(160) * height * 3, "a page of the wrong size");
  }
  return 0;
}
