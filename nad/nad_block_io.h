// Small helpers of the national-annex parts: a block writer that stops at
// the first failed write and keeps the last result, a word reader and a
// block scanner that stops at the first value that does not scan, bounded
// line reading, the filling of a value array and the copy of a part.
#pragma once
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/text_tools.h"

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

// fscanf's "%lf", quicker for what the files hold: a plain decimal number
// that ends at white space or the end of the file is taken here (strtod:
// the conversion fscanf itself makes), anything else is left to fscanf from
// the place the number began. fscanf costs more than a whole refresh run's
// calculation when a set of some 700 numbers is read.
namespace nad_scan {
inline bool space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The token after white space (at most 39 characters of digits, signs,
// points and exponent marks) into token; the character after it stays read
// in *next. The number of characters read.
inline int token(std::FILE* f, char (&token)[40], int* next) {
  auto number_char = [](int c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
  };
  flockfile(f);  // once for the token, not for every character
  int c;
  do c = getc_unlocked(f);
  while (space(c));
  int n = 0;
  while (c != EOF && number_char(c) && n < 39) {
    token[n++] = static_cast<char>(c);
    c = getc_unlocked(f);
  }
  funlockfile(f);
  token[n] = 0;
  *next = c;
  return n;
}

// A whole token as a plain decimal number without strtod's general
// machinery where the result is exactly the same: at most 15 significant
// digits and a power of ten up to 22 are exact doubles, so one product or
// quotient of them is the correctly rounded value (Clinger's fast path).
// False for anything else.
inline bool plain_decimal(const char* token, double* value) {
  const char* p = token;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  long long mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  for (; *p >= '0' && *p <= '9'; ++p, any = true)
    if (mantissa || *p != '0') {
      if (++digits > 15) return false;
      mantissa = mantissa * 10 + (*p - '0');
    }
  if (*p == '.')
    for (++p; *p >= '0' && *p <= '9'; ++p, any = true) {
      --scale;
      if (mantissa || *p != '0') {
        if (++digits > 15) return false;
        mantissa = mantissa * 10 + (*p - '0');
      }
    }
  if (!any || *p) return false;  // an exponent and all else: strtod
  static const double powers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (scale < -22) return false;
  double v = static_cast<double>(mantissa) / powers[-scale];
  *value = negative ? -v : v;
  return true;
}

// Puts the token and the character behind it back and lets fscanf read.
inline bool give_back(std::FILE* f, int n, int next) {
  long back = n + (next != EOF ? 1 : 0);
  return back == 0 || std::fseek(f, -back, SEEK_CUR) == 0;
}
}  // namespace nad_scan

inline bool NAD_Scan_Real(std::FILE* f, double* value) {
  char token[40];
  int next = EOF;
  int n = nad_scan::token(f, token, &next);
  if (n > 0 && (next == EOF || nad_scan::space(next))) {
    char* end = token + n;
    double read = 0.0;
    if (!nad_scan::plain_decimal(token, &read)) read = std::strtod(token, &end);
    if (end == token + n) {
      if (next != EOF) std::ungetc(next, f);
      *value = read;
      return true;
    }
  }
  return nad_scan::give_back(f, n, next) && std::fscanf(f, "%lf", value) == 1;
}

// fscanf's "%d", except that a number beyond int is no value of these
// files (fscanf's answer would be undefined).
inline bool NAD_Scan_Int(std::FILE* f, int* value) { return Read_Bounded_Int(f, value) == 1; }

// Values are whitespace-separated tokens, so line breaks carry no meaning.
// A number that is not finite counts as not scanned: it cannot be a
// parameter and would poison every calculation that reads it.
struct NAD_Block_Scanner {
  std::FILE* f;
  bool ok = true;
  bool real(double* value) {
    if (!ok) return false;
    double read = 0.0;
    if (!NAD_Scan_Real(f, &read) || !std::isfinite(read)) return ok = false;
    *value = read;
    return true;
  }
  bool integer(int* value) {
    if (!ok) return false;
    int read = 0;
    if (!NAD_Scan_Int(f, &read)) return ok = false;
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
