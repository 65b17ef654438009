#include "frame/module_driver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/calc_print.h"
#include "common/work_files.h"
#include "frame/main_sheet.h"
#include "frame/startup.h"
#include "model/model_100.h"
#include "platform/kav_env.h"

namespace {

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
  if (refresh_mode) {
    report_refresh_failure(Get_Work_File_Path(inp_file_name), Wall_Model_Read_Failure());
  } else {
    Show_Read_Error();
  }
  return 1;
}

// A new file beside the model file, with the rights an ordinary new file gets.
std::FILE* open_new_file_beside(const char* path, char* name, std::size_t size) {
  if (std::snprintf(name, size, "%s.XXXXXX", path) >= static_cast<int>(size)) return nullptr;
  int fd = mkstemp(name);
  if (fd < 0) return nullptr;
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  std::FILE* file = fdopen(fd, "w");
  if (!file) {
    close(fd);
    unlink(name);
  }
  return file;
}

}  // namespace

int Save_Wall_Model_File(Wall_Model* model) {
  const char* work_path = Get_Work_File_Path(inp_file_name);
  char path[4096];
  if (!work_path || !Map_Platform_Path(work_path, path, sizeof path)) return Show_Write_Error(), 1;
  char temp_name[4096 + 8];
  std::FILE* file = open_new_file_beside(path, temp_name, sizeof temp_name);
  if (!file) return Show_Write_Error(), 1;
  bool written = Write_Wall_Model(file, model) == 0;
  // On disk before it replaces the old model, so that a crash leaves one of them whole.
  bool synced = written && fsync(fileno(file)) == 0;
  bool closed = std::fclose(file) == 0;
  if (!synced || !closed || std::rename(temp_name, path) != 0) {
    unlink(temp_name);
    Show_Write_Error();
    return 1;
  }
  // Only now is the old listing out of date.
  Remove_Work_File(oli_file_name);
  return 0;
}

int Run_KLW_Module(void) {
  Set_Work_File_Prefix(component_id);
  if (load_model() != 0) return 0;
  if (refresh_mode) {
    Calculate_And_Print(&wall_model, 0);
    return 1;
  }
  if (Edit_Wall_Main_Sheet() == 0) return 0;
  if (Save_Wall_Model_File(&wall_model) != 0) return 0;
  if (Calculate_And_Print(&wall_model, 0) != 0) Show_Write_Error();
  return 1;
}
