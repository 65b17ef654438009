#include "frame/module_driver.h"

#include <cerrno>
#include <cstdio>

#include "calc/calc_print.h"
#include "common/process_services.h"
#include "common/work_files.h"
#include "frame/main_sheet.h"
#include "frame/startup.h"
#include "model/model_100.h"

namespace {

// Set once the run has the component's lock (or found none to take): from
// then on the work files are its own. A run that ends while it waits for
// the lock touches none of them; the listing there is another run's.
bool owns_work_files = false;

// In refresh mode nobody sees a box: the environment learns of the failure by
// the exit code, the user by standard error, and no stale listing is left
// that looks like a result of this model. A read that a break signal broke
// ends the run as the break does.
void report_refresh_failure(const char* path, const char* reason) {
  End_Refresh_If_Interrupted();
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
      char reason[128];
      std::snprintf(reason, sizeof reason, "Lesefehler: Datei nicht lesbar (%s)", File_Error_Text(errno));
      report_refresh_failure(Get_Work_File_Path(inp_file_name), reason);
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

// What a run that ended while writing left behind, removed under the lock
// before this run makes its own: the new listing and the new model file in
// the work folder. Beside the file a linked model names lie another
// folder's files: nothing is removed there.
void remove_leftover_work_files(void) {
  Remove_Work_File(lst_file_name);
  Remove_Work_File(tmp_file_name);
}

// The refresh: the model read, the listing written, nothing shown. A break
// signal ends it between its steps; one that comes after the new listing was
// put in place finds a completed run.
int refresh_component(void) {
  End_Refresh_If_Interrupted();
  if (load_model() != 0) return 0;
  End_Refresh_If_Interrupted();
  if (Calculate_And_Print(&wall_model, 0) == 0) return 1;
  End_Refresh_If_Interrupted();
  // A listing that could not be written is no recalculated position.
  return 0;
}

}  // namespace

int Save_Wall_Model_File(Wall_Model* model) {
  File_Replacement replacement;
  std::FILE* file = Begin_Work_File_Replacement(&replacement, inp_file_name, tmp_file_name);
  if (!file) return Show_Write_Error(), 1;
  bool written = Write_Wall_Model_Items(file, model) == 0;
  int replaced = End_File_Replacement(&replacement, written);
  // The boxes wait for the user: the temporary file is gone by then.
  if (!written) Show_Write_Error();
  if (replaced != 0) {
    Show_Write_Error();
    return 1;
  }
  // Only now is the old listing out of date.
  Remove_Work_File(oli_file_name);
  return 0;
}

void Remove_Unfinished_Work_Files(void) {
  Close_Temp_Files();
  Remove_Unfinished_Replacements();
  Release_Work_File_Lock();
}

void End_Refresh_If_Interrupted(void) {
  int signal = Break_Signal_Caught();
  if (!signal) return;
  const char* path = Get_Work_File_Path(oli_file_name);
  std::fprintf(stderr, "%s: Abbruch durch %s, keine Liste geschrieben\n", path ? path : oli_file_name,
               Signal_Name(signal));
  // A listing of an earlier model must not pass for this run's result.
  if (owns_work_files) Remove_Work_File(oli_file_name);
  exit_code = 0;
  Exit_Program();
}

int Run_KLW_Module(void) {
  Set_Work_File_Prefix(component_id);
  // One run of the component at a time: a second one waits here, before it
  // touches any work file. Where no lock can be had (a folder that takes no
  // file) the run goes on without one; a break ends the wait.
  if (Lock_Work_Files(lock_file_name) != 0 && refresh_mode) End_Refresh_If_Interrupted();
  owns_work_files = true;
  remove_leftover_work_files();
  if (refresh_mode) {
    int result = refresh_component();
    Unlock_Work_Files();
    return result;
  }
  // The interactive run holds the lock only while it writes.
  Unlock_Work_Files();
  if (load_model() != 0) return 0;
  if (Edit_Wall_Main_Sheet() == 0) return 0;
  Lock_Work_Files(lock_file_name);
  int saved = Save_Wall_Model_File(&wall_model) == 0;
  if (saved && Calculate_And_Print(&wall_model, 0) != 0) Show_Write_Error_Because(Listing_Write_Failure());
  Unlock_Work_Files();
  return saved ? 1 : 0;
}
