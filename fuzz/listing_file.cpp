#include "fuzz/listing_file.h"

#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/oli_viewer/oli_parser.h"

namespace fuzz {

bool Read_Listing(const std::uint8_t* data, std::size_t size, OLI_Document* document,
                  OLI_Layout* print_layout) {
  const std::string path = Environment().work + "/B12_07.OLI";
  Put_File(path, data, size);
  if (Read_OLI_Listing(path.c_str(), document) != 0) return false;
  OLI_Metrics metrics;
  Init_OLI_Print_Metrics(&metrics);
  Layout_OLI_Document(document, &metrics, print_layout);
  return true;
}

}  // namespace fuzz
