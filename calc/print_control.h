// Print control of the listing and its preliminary remarks.
#pragma once
#include <cstdio>

// "Vorbemerkungen" paragraph with the user's remarks; nothing when the
// listing or the text is missing or the text is empty.
void Print_Preliminary_Remarks(std::FILE* listing, const char* remarks);
