#include "frame/module_driver.h"

#include <fcntl.h>
#include <sys/stat.h>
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
  if (refresh_mode) {
    report_refresh_failure(Get_Work_File_Path(inp_file_name), Wall_Model_Read_Failure());
  } else {
    Show_Read_Error();
  }
  return 1;
}

// The file a path names in the end: symbolic links followed (also one that
// points to no file yet). False when the chain does not end.
bool final_target(const std::string& path, std::string* target) {
  std::string p = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info;
    if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      *target = p;
      return true;
    }
    char link[PATH_MAX];
    ssize_t n = readlink(p.c_str(), link, sizeof link - 1);
    if (n <= 0) return false;
    link[n] = '\0';
    std::size_t slash = p.rfind('/');
    if (link[0] == '/' || slash == std::string::npos)
      p = link;
    else
      p = p.substr(0, slash + 1) + link;
  }
  return false;
}

// The wall-model file as the file system holds it, and the new model file
// beside it (tmp_file_name after the component's own name), in the same
// folder so that the rename replaces it in one step.
bool model_paths(std::string* target, std::string* temp) {
  const char* work_path = Get_Work_File_Path(inp_file_name);
  char mapped[4096];
  if (!work_path || !Map_Platform_Path(work_path, mapped, sizeof mapped)) return false;
  if (!final_target(mapped, target)) return false;
  const char* prefix = Get_Work_File_Prefix();
  const char* own_name = prefix;
  for (const char* p = prefix; *p; ++p)
    if (*p == '/' || *p == '\\') own_name = p + 1;
  std::size_t slash = target->rfind('/');
  *temp = (slash == std::string::npos ? std::string() : target->substr(0, slash + 1)) + own_name +
          tmp_file_name;
  return true;
}

// A new model file with the rights of the model it replaces (an ordinary
// new file's when there is none yet).
std::FILE* create_model_file(const std::string& target, const std::string& temp) {
  struct stat info;
  bool exists = stat(target.c_str(), &info) == 0;
  // A model the user made read-only is not written over.
  if (exists && access(target.c_str(), W_OK) != 0) return nullptr;
  unlink(temp.c_str());
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  if (exists) fchmod(fd, info.st_mode & 07777);
  std::FILE* file = fdopen(fd, "w");
  if (!file) {
    close(fd);
    unlink(temp.c_str());
  }
  return file;
}

}  // namespace

int Save_Wall_Model_File(Wall_Model* model) {
  std::string target, temp;
  if (!model_paths(&target, &temp)) return Show_Write_Error(), 1;
  std::FILE* file = create_model_file(target, temp);
  if (!file) return Show_Write_Error(), 1;
  bool written = Write_Wall_Model(file, model) == 0;
  // On disk before it replaces the old model, so that a crash leaves one of them whole.
  bool synced = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  bool closed = std::fclose(file) == 0;
  if (!synced || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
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
  std::string target, temp;
  if (model_paths(&target, &temp)) unlink(temp.c_str());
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
  if (Calculate_And_Print(&wall_model, 0) != 0) Show_Write_Error();
  return 1;
}
