/*
 * Defines the storage behind the run's shared globals. As static data, the numbers begin at 0 and
 * the names as empty strings until other code fills them.
 */
#include "model/module_run.h"

char component_id[COMPONENT_ID_MAX + 1];
int refresh_mode = 0;
int exit_code = 0;
int check_type = 0, process_number = 0, plot_number = 0;

char inp_file_name[WORK_NAME_SIZE], oli_file_name[WORK_NAME_SIZE], err_file_name[WORK_NAME_SIZE],
    erg_file_name[WORK_NAME_SIZE], txt_file_name[WORK_NAME_SIZE], lst_file_name[WORK_NAME_SIZE],
    tmp_file_name[WORK_NAME_SIZE], lock_file_name[WORK_NAME_SIZE];
char ein_file_name[LONG_NAME_SIZE], aus_file_name[LONG_NAME_SIZE], spf_file_name[LONG_NAME_SIZE];
char private_data_path[LONG_NAME_SIZE];
char position_number[7], position_title[61];
