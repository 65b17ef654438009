// PLACEHOLDER until the generation dialog is built: it does nothing.
// Replace this file with the dialog.
#include "nachweise/lkom_gen_dialog.h"

void Lkom_Generation_Dialog(Lkom_Gen_Rule*) {}
