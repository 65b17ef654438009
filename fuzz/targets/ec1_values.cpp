// The EC1 value file of the user sets "%VEVU%/WUSL-NADs.def": a set's
// section is loaded over the shipped table definitions, saved as the store
// saves it and loaded again; tables, choices and numbers must come back (the
// values to the three decimals the file holds) and be saved the same.
#include <cmath>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "nad/nad_ec1.h"
#include "nad/nad_record.h"

namespace {

std::string values_path;
EC1_Table_Set first{}, second{};

// The name of the file's first section, as a set's name (27 characters).
std::string first_section_name(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = text.rfind("#NAD", 0) == 0 ? 0 : text.find("\n#NAD");
  if (at == std::string::npos) return "Benutzer";
  std::size_t line = text.find('\n', at + 1);
  if (line == std::string::npos) return "Benutzer";
  std::string name = text.substr(line + 1, text.find_first_of("\r\n", line + 1) - line - 1);
  name = name.substr(0, std::strlen(name.c_str()));
  return name.substr(0, NAD_NAME_SIZE - 1);
}

void load(const std::string& name, EC1_Table_Set* set) {
  Free_EC1_Tables(set);
  *set = EC1_Table_Set{};
  fuzz::Check(Read_EC1_Table_Definitions(set) > 0, "the shipped definitions do not read");
  Load_EC1_Values(1, name.c_str(), set);
}

std::string difference(const EC1_Table_Set& a, const EC1_Table_Set& b) {
  if (a.mode != b.mode) return "mode";
  if (a.data_a != b.data_a || a.data_b != b.data_b) return "data numbers";
  if (std::memcmp(a.choices, b.choices, sizeof a.choices) != 0) return "choices";
  for (int n = 0; n < EC1_TABLE_COUNT; ++n) {
    const EC1_Table* x = a.tables[n];
    const EC1_Table* y = b.tables[n];
    if (!x || !y) continue;
    if (x->filled != y->filled) return "a table's filled flag";
    if (!x->filled) continue;
    if (std::strcmp(x->value_title ? x->value_title : "", y->value_title ? y->value_title : "") != 0)
      return "a table's title";
    for (int k = 0; k < x->columns * x->rows; ++k)
      if (!fuzz::Same_Printed_Real(x->values[k], y->values[k], 0.0005 + 1e-9 * std::fabs(x->values[k])))
        return "a table value";
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  values_path = fuzz::Environment().vevu + "/WUSL-NADs.def";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(values_path, data, size);
  const std::string name = first_section_name(data, size);
  load(name, &first);
  fuzz::Check(Save_EC1_Values(0, name.c_str(), &first) == 0, "the values cannot be saved");
  const std::string saved = fuzz::Slurp(values_path);
  load(name, &second);
  std::string what = difference(first, second);
  if (!what.empty()) fuzz::Report(what.c_str(), saved, "");
  fuzz::Check(Save_EC1_Values(0, name.c_str(), &second) == 0, "the values read back cannot be saved");
  const std::string saved_again = fuzz::Slurp(values_path);
  if (saved_again != saved) fuzz::Report("the values are saved differently", saved, saved_again);
  return 0;
}
