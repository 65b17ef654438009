// Start-up, command line and exit of the masonry module.
//
// The environment starts the module as
//   klw_100 <component id> <check type> <process number> <plot number> [-refresh]
// main names the work files, installs the process services, checks that the
// environment is installed, and then either recalculates without a screen
// ("-refresh") or sets up graphics, palette, display settings, help, close
// request, frame title and the full-screen sheet with the eight main buttons
// and runs the module driver. Every ordinary end goes through Exit_Program;
// the exit code says whether the wall model was saved (1) or not (0).
#pragma once
#include <cstdint>

#include "common/screen_tools.h"
#include "model/module_run.h"

// Window-library handles of the eight main buttons by button id 1..8
// (entry 0 unused).
extern std::intptr_t main_button[9];

// The whole start-up; never returns.
[[noreturn]] void Run_Startup(int argc, char** argv);

// Steps of the start-up, also used on their own by the tests.
// Reads the arguments and names the work files; 0 when the run can go on,
// 1 when the usage line or an "... nicht lesbar" line was printed.
int Read_Command_Line(int argc, char** argv);
// The ten work-file names from process number and plot number.
void Name_Work_Files(int process, int plot);
// Private data path, DATA, EXEC and TEMP; 0 when all are there, else the
// box "ABBRUCH" was shown and 1 is returned.
int Check_Environment(void);
// An environment setting of count integers ("r g b" or one value): the
// values when the text holds at least count integers, else the defaults.
// Returns 1 when the setting was taken.
int Read_Display_Setting(const char* name, int count, const int* defaults, int* values);

[[noreturn]] void Exit_Program(void);
int Confirm_Close_Request(void);
void Wipe_Screen_Grid(int colour);
void Wipe_Screen_Diagonal(void);
void Show_Global_Help(void);
