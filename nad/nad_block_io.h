// Small helpers of the national-annex parts: a block writer that stops at
// the first failed write and keeps the last result, the closing of a file
// written anew, a word reader and a block scanner that stops at the first
// value that does not scan, bounded line reading, the filling of a value
// array and the copy of a part.
#pragma once
#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

struct NAD_Block_Writer {
  std::FILE* f;
  int last = 0;
  bool failed = false;
  __attribute__((format(printf, 2, 3))) void put(const char* format, ...) {
    if (failed) return;
    std::va_list arguments;
    va_start(arguments, format);
    last = std::vfprintf(f, format, arguments);
    va_end(arguments);
    if (last < 0) failed = true;
  }
  // The result the block writers hand on: negative after any failure.
  int result() const { return failed ? -1 : last; }
};

// Closes a file written anew, flushed and on disk first, so that renaming
// it over an old file leaves one of the two whole whatever happens. True
// when it was written (written) and every step succeeded; closed in any case.
inline bool NAD_Close_Synced(std::FILE* f, bool written) {
  bool ok = written && std::fflush(f) == 0 && !std::ferror(f) && fsync(fileno(f)) == 0;
  return std::fclose(f) == 0 && ok;
}

// One word delimited by blanks, tabs and line ends, cut to size-1
// characters (the rest of a longer word is dropped). False when there is
// none before the end of the file.
inline bool NAD_Read_Word(std::FILE* f, char* buffer, int size) {
  int c;
  do c = std::fgetc(f);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c == EOF) return false;
  int length = 0;
  while (c != EOF && !(c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
    if (length < size - 1) buffer[length++] = static_cast<char>(c);
    c = std::fgetc(f);
  }
  if (c != EOF) std::ungetc(c, f);
  buffer[length] = 0;
  return true;
}

// Values are whitespace-separated tokens, so line breaks carry no meaning.
// A number that is not finite counts as not scanned: it cannot be a
// parameter and would poison every calculation that reads it.
struct NAD_Block_Scanner {
  std::FILE* f;
  bool ok = true;
  bool real(double* value) {
    if (!ok) return false;
    double read = 0.0;
    if (std::fscanf(f, "%lf", &read) != 1 || !std::isfinite(read)) return ok = false;
    *value = read;
    return true;
  }
  bool integer(int* value) {
    if (!ok) return false;
    int read = 0;
    if (std::fscanf(f, "%d", &read) != 1) return ok = false;
    *value = read;
    return true;
  }
  // One word into a buffer of 512 bytes.
  bool word(char* buffer) {
    if (!ok) return false;
    return ok = NAD_Read_Word(f, buffer, 512);
  }
  template <int N>
  bool reals(double (&values)[N]) {
    for (double& value : values)
      if (!real(&value)) return false;
    return true;
  }
};

// Reads one line of at most size-1 characters into buffer and drops the
// rest of a longer line, so that a long line never reads as two. False at
// the end of the file.
inline bool NAD_Read_Bounded_Line(std::FILE* f, char* buffer, int size) {
  if (!std::fgets(buffer, size, f)) return false;
  std::size_t length = std::strlen(buffer);
  if (length > 0 && buffer[length - 1] != '\n') {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  return true;
}

// The line without its line end ("\n" or "\r\n").
inline void NAD_Strip_Line_End(char* line) {
  std::size_t length = std::strlen(line);
  while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = 0;
}

// The leading values of an array from a list; a longer list is cut.
template <int N>
void NAD_Set_Values(double (&values)[N], std::initializer_list<double> list) {
  int i = 0;
  for (double value : list)
    if (i < N) values[i++] = value;
}

// Copies every field of a part but its block version, which stays the one
// the destination was read with.
template <class Part>
void NAD_Copy_Keeping_Version(Part* dst, const Part* src) {
  if (!dst || !src || dst == src) return;
  int version = dst->version;
  *dst = *src;
  dst->version = version;
}
