// The position file "<4 characters of the component>_<nn>.TXT": number and
// title of the component, as the start-up reads them for the listing.
#include <cstring>

#include "calc/position_file.h"
#include "fuzz/fuzz_support.h"
#include "model/module_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Environment().work + "/B12_07.TXT";
  fuzz::Put_File(path, data, size);
  Parse_Position_File(path.c_str());
  fuzz::Check(std::strlen(position_number) <= POSITION_NUMBER_MAX, "position number too long");
  fuzz::Check(std::strlen(position_title) <= POSITION_TITLE_MAX, "position title too long");
  return 0;
}
