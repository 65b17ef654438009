// The product's version file "%EXEC%/<product folder>/VERSION" as the page
// header of every listing reads it (its first line, changed by the markers
// of the lines after it), and the page header written with it.
#include <cstring>

#include "calc/oli_listing.h"
#include "fuzz/fuzz_support.h"
#include "nad/standard_names.h"

namespace {

std::string version_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  version_path = fuzz::Environment().exec + "/Q7-TORVA/VERSION";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(version_path, data, size);
  const char* version = Read_Program_Version("Q7-TORVA");
  if (!version) return 0;
  // One line of the header's table: a line end in it would end the table,
  // another control byte break the line or the viewer's reading of it.
  for (const char* p = version; *p; ++p)
    fuzz::Check(static_cast<unsigned char>(*p) >= 0x20 && *p != 0x7F, "a control byte in the version text");
  fuzz::Check(std::strlen(version) < 256, "a version text beyond its buffer");
  OLI_Header_Layout layout;
  Init_OLI_Header_Layout(&layout);
  layout.title = "Mauerwerksbemessung";
  layout.subtitle = "nach DIN 1053-100";
  fuzz::Discard([&](std::FILE* f) { Write_OLI_Page_Header(f, &layout); });
  return 0;
}
