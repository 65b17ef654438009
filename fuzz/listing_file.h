// A listing file as the viewer opens it, for the fuzz targets of the
// listing parser and of the rendered pages: the bytes as the work folder's
// listing, read and laid out for print.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/oli_viewer/oli_document.h"
#include "platform/oli_viewer/oli_page_layout.h"

namespace fuzz {

// Writes the bytes as the listing "B12_07.OLI" of the work folder and reads
// it; false when the parser does not take it. Then lays it out on A4 pages
// into print_layout.
bool Read_Listing(const std::uint8_t* data, std::size_t size, OLI_Document* document,
                  OLI_Layout* print_layout);

}  // namespace fuzz
