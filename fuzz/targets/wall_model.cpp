// The wall-model file "<component>_<nn>.INP" as the module driver reads it
// (Read_Wall_Model, which also reads the design options and the active
// national-annex name); a model that reads is saved as the module saves it
// and read again, and must come back the same.
#include <cstring>

#include "common/work_files.h"
#include "frame/module_driver.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/wall_snapshot.h"
#include "model/model_100.h"
#include "model/module_run.h"

namespace {

std::string model_path;
fuzz::Wall_Snapshot first, second;

int read_model() {
  std::FILE* file = Open_Work_File(inp_file_name, "r");
  fuzz::Check(file != nullptr, "the wall-model file does not open");
  int result = Read_Wall_Model(file, &wall_model);
  std::fclose(file);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Set_Up_Environment();
  const std::string prefix = fuzz::Environment().work + "/B12";
  Set_Work_File_Prefix(prefix.c_str());
  std::snprintf(inp_file_name, sizeof inp_file_name, "_07.INP");
  std::snprintf(oli_file_name, sizeof oli_file_name, "_07.OLI");
  model_path = prefix + inp_file_name;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put_File(model_path, data, size);
  if (read_model() != 0) return 0;
  fuzz::Check(Save_Wall_Model_File(&wall_model) == 0, "a model that was read cannot be saved");
  // The writer normalises the options: the record as saved is the one to compare.
  fuzz::Take_Wall_Snapshot(wall_model, &first);
  const std::string saved = fuzz::Slurp(model_path);
  if (read_model() != 0) fuzz::Report("the saved model does not read", saved, Wall_Model_Read_Failure());
  fuzz::Check(Save_Wall_Model_File(&wall_model) == 0, "a model read back cannot be saved");
  fuzz::Take_Wall_Snapshot(wall_model, &second);
  std::string difference = fuzz::Wall_Difference(first, second);
  if (!difference.empty()) fuzz::Report(difference.c_str(), saved, fuzz::Slurp(model_path));
  const std::string saved_again = fuzz::Slurp(model_path);
  if (saved_again != saved) fuzz::Report("the model is saved differently", saved, saved_again);
  return 0;
}
