// Listing layout directives. The listing renderer reads them back; the
// table of directives lives in platform/oli_directives.md.
#include "platform/kav_oli.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

// Reals in directives: the shortest text that reads back as the same float,
// always with a point, whatever locale the process uses.
std::string real_text(float value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0.0";
  std::string text(buffer, end);
  if (text.find_first_of(".en") == std::string::npos) text += ".0";
  return text;
}

int directive(std::FILE* out, const std::string& line) {
  if (!out) return 1;
  return std::fprintf(out, "#OLI %s\n", line.c_str()) < 0 ? 1 : 0;
}

}  // namespace

int OLI_setFlags(std::FILE* out, int flags) {
  if (!out) return 1;
  return std::fprintf(out, "#SETFLAGS\n%d\n", flags) < 0 ? 1 : 0;
}

int OLI_setLayout(std::FILE* out, int layout) {
  return directive(out, "setLayout " + std::to_string(layout));
}

int OLI_setMarginsCM(std::FILE* out, int mode, float left, float right) {
  return directive(out, "setMarginsCM " + std::to_string(mode) + " " + real_text(left) + " " +
                            real_text(right));
}

int OLI_setMarginsChar(std::FILE* out, int mode, float a, float b, float c, float d) {
  return directive(out, "setMarginsChar " + std::to_string(mode) + " " + real_text(a) + " " +
                            real_text(b) + " " + real_text(c) + " " + real_text(d));
}

int OLI_setYPositionCM(std::FILE* out, int mode, float cm) {
  return directive(out, "setYPositionCM " + std::to_string(mode) + " " + real_text(cm));
}

int OLI_reserveSpaceCM(std::FILE* out, float cm) {
  return directive(out, "reserveSpaceCM " + real_text(cm));
}

int OLI_storeYPosition(std::FILE* out, int slot) {
  return directive(out, "storeYPosition " + std::to_string(slot));
}

int OLI_restoreYPosition(std::FILE* out, int slot) {
  return directive(out, "restoreYPosition " + std::to_string(slot));
}

int OLI_resetMaxMargin(std::FILE* out) { return directive(out, "resetMaxMargin"); }

int OLI_pushMargins(std::FILE* out) { return directive(out, "pushMargins"); }

int OLI_popMargins(std::FILE* out, int flags) {
  return directive(out, "popMargins " + std::to_string(flags));
}

int OLI_setBookmark(std::FILE* out, int code, const char* text) {
  // The text is quoted with « »; a closing byte inside it would end the
  // quote early, so it becomes a blank.
  std::string quoted;
  if (text)
    for (const char* p = text; *p; ++p) quoted += (*p == '\xAF' || *p == '\n') ? ' ' : *p;
  return directive(out, "setBookmark " + std::to_string(code) + " \xAE" + quoted + "\xAF");
}

char* formatNumber(double value, int, int width, int, int decimals, char* buffer,
                   std::size_t size) {
  if (!buffer || size == 0) return buffer;
  if (width < 0) width = 0;
  if (decimals < 0) decimals = 0;
  // "%*.*f" honours the process locale's decimal sign; the listing always
  // uses the point.
  int written = std::snprintf(buffer, size, "%*.*f", width, decimals, value);
  if (written < 0) {
    buffer[0] = '\0';
    return buffer;
  }
  for (char* p = buffer; *p; ++p)
    if (*p == ',') *p = '.';
  return buffer;
}
