// Allocation wrappers. Every caller passes its source name, line and the
// variable's name; they are kept for diagnostics only and do not change what
// the runtime function does.
#pragma once
#include <cstddef>

void* Allocate_Memory(const char* source, int line, const char* variable, std::size_t size);
void* Allocate_Cleared_Memory(const char* source, int line, const char* variable,
                              std::size_t count, std::size_t size);
void* Reallocate_Memory(const char* source, int line, const char* variable, void* block,
                        std::size_t size);
void Free_Memory(const char* source, int line, const char* variable, void* block);
char* Duplicate_String(const char* source, int line, const char* variable, const char* text);

// Sets size bytes to zero. Whole pages of the program's zero-initialised
// data (past the part the program file holds) are handed back to the system
// instead, which gives them out zero-filled when they are next touched: a
// large record of which a run uses a little costs only what it uses.
void Clear_Memory(void* memory, std::size_t size);
