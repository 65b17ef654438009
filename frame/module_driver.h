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
// content replaces the file it points to. 0 success; 1 failure
// ("Schreibfehler !!!" shown, the old model file untouched).
int Save_Wall_Model_File(Wall_Model* model);

// Removes what a run leaves only when it ends while writing: the new listing
// and the new model file that were not put in place yet, and the temporary
// files still open. Run at the start of the component's run and by
// Exit_Program.
void Remove_Unfinished_Work_Files(void);

// A refresh run that a break signal reached ends here, between its steps:
// one line on standard error, the unfinished files removed (and the old
// listing, unless this run's listing was written), then Exit_Program with
// code 0. Nothing when no break signal came.
void End_Refresh_If_Interrupted(int listing_written);
