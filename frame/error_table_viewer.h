// The error-table sheet "Fehlermeldungen" and the colours of the table viewer.
#pragma once
#include <cstdio>

// Sets the colours of the platform's table viewer once per run: the two
// backgrounds light grey, the selection in the button colour. 1 when the
// platform gave its colours (the first time), else 0.
int Init_OLI_Table_Colours(void);
// Shows an error-table file in the table sheet "Fehlermeldungen": closes
// its table at the end of the file, reads it from the start and shows it.
// Nothing for null.
void Show_Error_Table(std::FILE* table);
