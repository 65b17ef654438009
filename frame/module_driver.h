// The module's whole run for check type 1: load the wall model, then
// recalculate at once (refresh mode) or let the user work and save.
#pragma once

struct Wall_Model;

// 1 when the model was written (interactive) or in refresh mode after
// calculating; 0 otherwise, also when the model file cannot be read. A
// model refused only for a size opens interactively for its correction.
int Run_KLW_Module(void);

// Saves the model as "_%02d.INP": written to a new file (tmp_file_name) in
// the same folder, which replaces the old model only when every write
// succeeded; the old listing is removed after that. The file keeps its
// rights, and a model that is a symbolic link keeps the link: the new
// content replaces the file it points to (through a temporary file of a name
// of its own beside it). 0 success; 1 failure ("Schreibfehler !!!" shown once
// the temporary file is gone, the old model file untouched).
int Save_Wall_Model_File(Wall_Model* model);

// The end of the process: removes what this run made and did not put in
// place (the new listing or model file of a write that did not end, the
// temporary files still open) and gives back the component's lock.
void Remove_Unfinished_Work_Files(void);

// A refresh run that a break signal reached ends here, between its steps:
// one line on standard error, the old listing removed (unless the break came
// while the run waited for another run's lock), then Exit_Program with code
// 0. Nothing when no break signal came.
void End_Refresh_If_Interrupted(void);
