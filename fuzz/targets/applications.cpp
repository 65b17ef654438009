// An application's definition file "%EXEC%/<folder>/APP<nnnn>.DEF" as the
// catalogue reads it, then the rule filter of the national-annex pages that
// it sets up for the running application.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nad/applications.h"

namespace {

std::string definition_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  definition_path = fuzz::Environment().exec + "/Prog/APP0100.DEF";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(definition_path, data, size);
  Reset_Application_Catalogue();
  Read_Application_Catalogue();
  const Application_Catalogue* catalogue = Get_Application_Catalogue();
  for (int i = 0; i < catalogue->count; ++i) {
    const Application_Entry& e = catalogue->entries[i];
    fuzz::Check(e.app_name && std::strlen(e.app_name) <= APPLICATION_TEXT_LENGTH, "name too long");
    fuzz::Check(e.service_text && std::strlen(e.service_text) <= APPLICATION_TEXT_LENGTH,
                "service text too long");
  }
  int filter_on_now = 0;
  Get_NAD_Filter_State(&filter_on_now);
  for (unsigned eurocode = 0; eurocode <= 10; ++eurocode)
    for (int position = -1; position <= 40; ++position) Is_NAD_Rule_Shown(eurocode, position);
  return 0;
}
