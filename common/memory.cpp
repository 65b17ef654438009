#include "common/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The linker's marks of the program's data: its file image ends at edata,
// the zero-initialised data after it at end.
extern "C" char edata[], end[];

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

void Clear_Memory(void* memory, std::size_t size) {
  if (!memory || size == 0) return;
  static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  std::uintptr_t from = reinterpret_cast<std::uintptr_t>(memory), to = from + size;
  // Pages past the file image up to the end of the data are private
  // anonymous memory: given back, they read as zero again.
  std::uintptr_t zero_from = (reinterpret_cast<std::uintptr_t>(edata) + page - 1) / page * page;
  std::uintptr_t zero_to = reinterpret_cast<std::uintptr_t>(end) / page * page;
  std::uintptr_t first = std::max((from + page - 1) / page * page, zero_from);
  std::uintptr_t last = std::min(to / page * page, zero_to);
  if (page == 0 || first >= last ||
      madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
    std::memset(memory, 0, size);
    return;
  }
  std::memset(memory, 0, first - from);
  std::memset(reinterpret_cast<void*>(last), 0, to - last);
}
