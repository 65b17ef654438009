#include "frame/module_driver.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/calc_print.h"
#include "common/process_services.h"
#include "common/work_files.h"
#include "frame/main_sheet.h"
#include "frame/startup.h"
#include "model/model_100.h"
#include "platform/kav_env.h"

namespace {

// Set once the work-file prefix is the component's: only then are the
// unfinished files of this component the run's own.
bool work_files_named = false;

// In refresh mode nobody sees a box: the environment learns of the failure by
// the exit code, the user by standard error, and no stale listing is left
// that looks like a result of this model.
void report_refresh_failure(const char* path, const char* reason) {
  std::fprintf(stderr, "%s: %s\n", path ? path : inp_file_name, reason);
  Remove_Work_File(oli_file_name);
}

int load_model(void) {
  if (!Work_File_Exists(inp_file_name)) {
    Init_Wall_Model(&wall_model);
    return 0;
  }
  std::FILE* file = Open_Work_File(inp_file_name, "r");
  if (!file) {
    if (refresh_mode) {
      report_refresh_failure(Get_Work_File_Path(inp_file_name), "Lesefehler: Datei nicht lesbar");
    } else {
      Show_Read_Error();
    }
    return 1;
  }
  int result = Read_Wall_Model(file, &wall_model);
  std::fclose(file);
  if (result == 0) return 0;
  // Refused only for a size or an option (its box named it): the main sheet
  // opens with the model's values, so that the user can correct it and save.
  if (!refresh_mode && result == 2 && Wall_Model_Only_Values_Invalid(&wall_model)) return 0;
  if (refresh_mode) {
    report_refresh_failure(Get_Work_File_Path(inp_file_name), Wall_Model_Read_Failure());
  } else {
    Show_Read_Error();
  }
  return 1;
}

// The wall-model file's path as the file system takes it, and the name of
// its new file: tmp_file_name after the component's own name, beside the
// model (the file a link names) so that the rename replaces it in one step.
bool model_paths(char* path, std::size_t size, std::string* temp_name) {
  const char* work_path = Get_Work_File_Path(inp_file_name);
  if (!work_path || !Map_Platform_Path(work_path, path, size)) return false;
  const char* prefix = Get_Work_File_Prefix();
  const char* own_name = prefix;
  for (const char* p = prefix; *p; ++p)
    if (*p == '/' || *p == '\\') own_name = p + 1;
  *temp_name = std::string(own_name) + tmp_file_name;
  return true;
}

}  // namespace

int Save_Wall_Model_File(Wall_Model* model) {
  char path[4096];
  std::string temp_name;
  File_Replacement replacement;
  std::FILE* file = model_paths(path, sizeof path, &temp_name)
                        ? Begin_File_Replacement(&replacement, path, temp_name.c_str())
                        : nullptr;
  if (!file) return Show_Write_Error(), 1;
  bool written = Write_Wall_Model(file, model) == 0;
  if (End_File_Replacement(&replacement, written) != 0) {
    Show_Write_Error();
    return 1;
  }
  // Only now is the old listing out of date.
  Remove_Work_File(oli_file_name);
  return 0;
}

void Remove_Unfinished_Work_Files(void) {
  Close_Temp_Files();
  if (!work_files_named) return;
  Discard_Work_File(lst_file_name);
  Discard_Work_File(tmp_file_name);
  // Beside the target of a linked model too.
  char path[4096], target[4096];
  std::string temp_name;
  if (model_paths(path, sizeof path, &temp_name) && Final_File_Target(path, target, sizeof target)) {
    const char* slash = std::strrchr(target, '/');
    std::string folder = slash ? std::string(target, slash + 1 - target) : std::string();
    unlink((folder + temp_name).c_str());
  }
}

void End_Refresh_If_Interrupted(int listing_written) {
  int signal = Break_Signal_Caught();
  if (!signal) return;
  const char* path = Get_Work_File_Path(oli_file_name);
  std::fprintf(stderr, "%s: Abbruch durch %s%s\n", path ? path : oli_file_name,
               Signal_Name(signal), listing_written ? "" : ", keine Liste geschrieben");
  Remove_Unfinished_Work_Files();
  // A listing of an earlier model must not pass for this run's result.
  if (!listing_written) Remove_Work_File(oli_file_name);
  exit_code = 0;
  Exit_Program();
}

int Run_KLW_Module(void) {
  Set_Work_File_Prefix(component_id);
  work_files_named = true;
  // Left by a run that ended while writing (or while its write-error box
  // was open).
  Remove_Unfinished_Work_Files();
  if (refresh_mode) End_Refresh_If_Interrupted(0);
  if (load_model() != 0) return 0;
  if (refresh_mode) {
    End_Refresh_If_Interrupted(0);
    int written = Calculate_And_Print(&wall_model, 0) == 0;
    End_Refresh_If_Interrupted(written);
    // A listing that could not be written is no recalculated position.
    return written ? 1 : 0;
  }
  if (Edit_Wall_Main_Sheet() == 0) return 0;
  if (Save_Wall_Model_File(&wall_model) != 0) return 0;
  if (Calculate_And_Print(&wall_model, 0) != 0) Show_Write_Error_Because(Listing_Write_Failure());
  return 1;
}
