// Quoted names and texts of the verification outputs.
#include "nachweise/nchw_quoting.h"

#include <cstdio>

namespace {

Quoted_Field Replaced(const char* text, int length, char from_1, char to_1, char from_2, char to_2) {
  Quoted_Field f;
  std::snprintf(f.text, sizeof f.text, "%.*s", length < 0 ? 0 : length, text ? text : "");
  for (char* p = f.text; *p; ++p) {
    if (*p == from_1) *p = to_1;
    else if (*p == from_2) *p = to_2;
  }
  return f;
}

}  // namespace

Quoted_Field Section_Text(const char* text, int length) {
  return Replaced(text, length, '\xAE', '<', '\xAF', '>');
}

Quoted_Field Calc_Input_Text(const char* text, int length) {
  return Replaced(text, length, '\'', '`', '\'', '`');
}
