#include "common/memory.h"

#include <cstdlib>
#include <cstring>

void* Allocate_Memory(const char*, int, const char*, std::size_t size) { return std::malloc(size); }

void* Allocate_Cleared_Memory(const char*, int, const char*, std::size_t count, std::size_t size) {
  return std::calloc(count, size);
}

void* Reallocate_Memory(const char*, int, const char*, void* block, std::size_t size) {
  return std::realloc(block, size);
}

void Free_Memory(const char*, int, const char*, void* block) { std::free(block); }

char* Duplicate_String(const char*, int, const char*, const char* text) {
  if (!text) return nullptr;
  std::size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (copy) std::memcpy(copy, text, n);
  return copy;
}
