// The module's whole run for check type 1: load the wall model, then
// recalculate at once (refresh mode) or let the user work and save.
#pragma once

struct Wall_Model;

// 1 when the model was written (interactive) or in refresh mode after
// calculating; 0 otherwise, also when the model file cannot be read.
int Run_KLW_Module(void);

// Saves the model as "_%02d.INP": written to a new file in the same folder,
// which replaces the old model only when every write succeeded; the old
// listing is removed after that. 0 success; 1 failure ("Schreibfehler !!!"
// shown, the old model file untouched).
int Save_Wall_Model_File(Wall_Model* model);
