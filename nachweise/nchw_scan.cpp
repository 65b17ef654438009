// Formatted input of the verification files.
#include "nachweise/nchw_scan.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/text_tools.h"

namespace {

bool Is_Space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

int Skip_Space(std::FILE* f) {
  int c = std::fgetc(f);
  while (c != EOF && Is_Space(c)) c = std::fgetc(f);
  return c;
}

void Put_Back(int c, std::FILE* f) {
  if (c != EOF) std::ungetc(c, f);
}

int Digit_Value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// Digits of the base into *n, clamped; false when none stood there.
bool Read_Digits(std::FILE* f, int c, int base, long long* n, bool* overflow, bool have_digit) {
  for (; Digit_Value(c) < base; c = std::fgetc(f)) {
    have_digit = true;
    *n = *n * base + Digit_Value(c);
    if (*n > static_cast<long long>(INT_MAX) + 1) {
      *overflow = true;
      *n = static_cast<long long>(INT_MAX) + 1;
    }
  }
  Put_Back(c, f);
  return have_digit;
}

int Scan_Integer(std::FILE* f, int* value, bool automatic) {
  if (!f || !value) return 0;
  int c = Skip_Space(f);
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = std::fgetc(f);
  }
  if (c < '0' || c > '9') {
    Put_Back(c, f);
    return 0;
  }
  long long n = 0;
  bool overflow = false;
  int base = 10;
  bool leading_zero = false;
  if (automatic && c == '0') {
    c = std::fgetc(f);
    if (c == 'x' || c == 'X') {
      base = 16;
      c = std::fgetc(f);
    } else {
      base = 8;
      leading_zero = true;
    }
  }
  // "0x" without hexadecimal digits reads as 0, like scanf's 0 before x.
  if (!Read_Digits(f, c, base, &n, &overflow, leading_zero || base == 16)) return 0;
  if (negative) n = -n;
  if (overflow || n > INT_MAX || n <= INT_MIN) return 0;
  *value = static_cast<int>(n);
  return 1;
}

}  // namespace

int Scan_Int(std::FILE* f, int* value) { return Scan_Integer(f, value, false); }
int Scan_Int_Auto(std::FILE* f, int* value) { return Scan_Integer(f, value, true); }

int Scan_Real(std::FILE* f, double* value) {
  if (!f || !value) return 0;
  // Room for the longest number "%f" writes: a sign, 309 digits, the point
  // and six decimals. A longer one is read past and not taken.
  char token[400];
  const int room = static_cast<int>(sizeof token) - 1;
  int n = 0;
  bool too_long = false;
  auto keep = [&](int byte) {
    if (n < room) token[n++] = static_cast<char>(byte);
    else too_long = true;
  };
  int c = Skip_Space(f);
  if (c == '+' || c == '-') {
    token[n++] = static_cast<char>(c);
    c = std::fgetc(f);
  }
  if ((c >= '0' && c <= '9') || c == '.') {
    int previous = 0;
    while ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' ||
           ((c == '+' || c == '-') && (previous == 'e' || previous == 'E'))) {
      keep(c);
      previous = c;
      c = std::fgetc(f);
    }
  } else if (c > 0 && std::strchr("nNiI", c)) {
    // "nan", "inf" and "infinity", as the writer's %f gives them.
    while (c > 0 && std::strchr("nNaAiIfFtTyY", c)) {
      keep(c);
      c = std::fgetc(f);
    }
  }
  Put_Back(c, f);
  token[n] = '\0';
  char* end = nullptr;
  double d = std::strtod(token, &end);
  if (n == 0 || end == token || too_long || !std::isfinite(d)) return 0;
  *value = d;
  return 1;
}

int Scan_Row(std::FILE* f, int n_ints, int* ints, int n_reals, double* reals) {
  if (!f || n_ints < 0 || n_reals < 0 || n_ints + n_reals > 16) return 0;
  // Room for six reals as "%f" writes the largest of them.
  char line[2400];
  const int room = static_cast<int>(sizeof line) - 1;
  for (;;) {
    int n = 0, c = 0;
    bool too_long = false;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
      if (n < room) line[n++] = static_cast<char>(c);
      else too_long = true;
    }
    line[n] = '\0';
    if (too_long) return 0;
    const char* p = line;
    while (*p && Is_Space(static_cast<unsigned char>(*p))) ++p;
    if (*p) break;
    if (c == EOF) return 0;
  }
  auto at_gap = [](const char* p) { return *p == '\0' || Is_Space(static_cast<unsigned char>(*p)); };
  int whole[16];
  double real[16];
  const char* p = line;
  for (int i = 0; i < n_ints; ++i) {
    p = Parse_Bounded_Int(p, &whole[i]);
    if (!p || !at_gap(p) || whole[i] == INT_MIN) return 0;
  }
  for (int i = 0; i < n_reals; ++i) {
    char* end = nullptr;
    real[i] = std::strtod(p, &end);
    if (end == p || !at_gap(end) || !std::isfinite(real[i])) return 0;
    p = end;
  }
  while (*p && Is_Space(static_cast<unsigned char>(*p))) ++p;
  if (*p) return 0;
  for (int i = 0; i < n_ints; ++i) ints[i] = whole[i];
  for (int i = 0; i < n_reals; ++i) reals[i] = real[i];
  return 1;
}

int Scan_Byte(std::FILE* f) { return f ? Skip_Space(f) : EOF; }

int Scan_Quoted(std::FILE* f, char* buffer, int size) {
  if (buffer && size > 0) buffer[0] = '\0';
  if (!f || !buffer || size <= 0) return 0;
  int c = Skip_Space(f);
  if (c != 0xAE) return 0;
  int n = 0;
  while ((c = std::fgetc(f)) != EOF && c != 0xAF)
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return 1;
}

int Scan_Literal(std::FILE* f, const char* text) {
  if (!f || !text) return 0;
  int c = Skip_Space(f);
  if (!*text) {
    Put_Back(c, f);
    return 1;
  }
  for (const char* p = text; *p; ++p) {
    if (p != text) c = std::fgetc(f);
    if (c != static_cast<unsigned char>(*p)) {
      Put_Back(c, f);
      return 0;
    }
  }
  return 1;
}
