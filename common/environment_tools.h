// Launchers of the environment's tools in the EXEC folder: a photo viewer,
// the component-selection tool, the plan tool and the archiver 7za, and a
// sheet that shows a picture. Tools are started with an argument vector,
// never through a command interpreter; a tool that is not installed is
// reported in a message box.
#pragma once

// Executable names in the EXEC folder and the base name of the selection
// tool's result file (TEMP/<name>.tmp).
extern const char* const PHOTO_VIEWER_TOOL;
extern const char* const COMPONENT_SELECTION_TOOL;
extern const char* const PLAN_TOOL;
extern const char* const ARCHIVER_TOOL;

// What the component-selection tool chose.
struct Component_Selection {
  int first, second;
  int count;
  char text_1[40], text_2[40], text_3[40], text_4[260], text_5[40], text_6[40];
  char text_7[256];
};

// Shows the file in the photo viewer; a viewer started before that still
// runs is brought up instead.
void Show_Photo(const char* file);
// Runs the selection tool with the number and waits until it ends; the
// record (the one static record, valid until the next call) or null (tool
// already open, EXEC or TEMP not set, tool missing, no result).
Component_Selection* Select_Component(int number);
// Runs the plan tool with one or two arguments and waits until it ends:
// 1 then, 0 when it could not be started.
int Run_Plan_Tool(const char* argument, const char* second_argument);
int Run_Plan_Tool_Plain(const char* argument);
// A sheet with the title and the picture file, closed with its OK button.
// Nothing without graphics.
void Show_Picture_Sheet(const char* title, const char* picture, int width, int height);
// Extracts the names of the file list (separated by blanks) from the
// archive into the folder: 0 done, 1 archive not readable, 2 folder not
// writable, 3 EXEC not set, 4 TEMP not set, 5 the archiver failed or is not
// installed. Its report goes to TEMP/7zprot.txt.
int Extract_with_7za(const char* archive, const char* file_list, const char* target_folder);
