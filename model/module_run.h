// The run's identity as the start-up sets it: the component id, the work-file
// names built from the process and plot numbers, the refresh switch, the exit
// code and the position of the component. Read by the wall-model file, the
// calculation and the listing.
#pragma once

// The component id prefixes every work file. Cutting a longer id would read
// and write another component's files, so a longer one is refused; with the
// longest work-file name (11 characters) every path stays within 260. The
// 255 bytes of a file name end an id sooner: 244 characters leave room for
// every name with a two-digit process number ("_07.OLI.pdf").
constexpr int COMPONENT_ID_MAX = 249;
constexpr int WORK_NAME_SIZE = 20;     // "_%02d.INP" of a six-digit number
constexpr int LONG_NAME_SIZE = 288;    // names with the component id, folders

extern char component_id[COMPONENT_ID_MAX + 1];
extern int refresh_mode;  // 1 when the fifth argument is "-refresh"
extern int exit_code;     // handed to the runtime by Exit_Program
extern int check_type, process_number, plot_number;

extern char inp_file_name[WORK_NAME_SIZE], oli_file_name[WORK_NAME_SIZE],
    err_file_name[WORK_NAME_SIZE], erg_file_name[WORK_NAME_SIZE], txt_file_name[WORK_NAME_SIZE],
    lst_file_name[WORK_NAME_SIZE], tmp_file_name[WORK_NAME_SIZE],
    lock_file_name[WORK_NAME_SIZE];  // "~%02d.LCK": one run of the component at a time
extern char ein_file_name[LONG_NAME_SIZE], aus_file_name[LONG_NAME_SIZE],
    spf_file_name[LONG_NAME_SIZE];
extern char private_data_path[LONG_NAME_SIZE];  // folder of the help files
extern char position_number[7], position_title[61];
