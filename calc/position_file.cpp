#include "calc/position_file.h"

#include <cstdio>
#include <cstring>

#include "model/module_run.h"
#include "platform/kav_env.h"

namespace {

// One whole line, however long: its first limit characters (without the
// line end) go into text, the rest is dropped, so the next read starts at
// the next line. false when the file has no further line.
bool read_line_cut(std::FILE* file, char* text, int limit) {
  int length = 0;
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file))
    if (length < limit) text[length++] = static_cast<char>(c);
  // A "\r" before the line end is not data; a cut line may not have one.
  if (length > 0 && text[length - 1] == '\r' && c == '\n') --length;
  text[length] = '\0';
  return true;
}

void copy_cut(char* to, const char* from, std::size_t count, std::size_t limit) {
  if (count > limit) count = limit;
  std::memcpy(to, from, count);
  to[count] = '\0';
}

}  // namespace

int Parse_Position_File(const char* path) {
  position_number[0] = position_title[0] = '\0';
  if (!path) return 1;
  std::FILE* file = KAV_fopen(path, "r");
  if (!file) return 1;
  // A line of the file is kept up to 100 characters, as the title and
  // number are taken from its start.
  char line[101];
  int result = 1;
  if (read_line_cut(file, line, 100)) {
    char second[101];
    if (read_line_cut(file, second, 100)) {
      copy_cut(position_number, second, std::strlen(second), POSITION_NUMBER_MAX);
      char third[101];
      if (read_line_cut(file, third, 100)) {
        copy_cut(position_title, third, std::strlen(third), POSITION_TITLE_MAX);
        result = 0;
      }
    } else {
      const char* colon = std::strchr(line, ':');
      if (colon) {
        copy_cut(position_number, line, colon - line, POSITION_NUMBER_MAX);
        copy_cut(position_title, colon + 1, std::strlen(colon + 1), POSITION_TITLE_MAX);
      } else {
        copy_cut(position_number, line, std::strlen(line), POSITION_NUMBER_MAX);
      }
      result = 0;
    }
  }
  std::fclose(file);
  return result;
}

int Read_Position_File(const char* component_id) {
  char path[32];
  std::snprintf(path, sizeof path, "%.4s%s", component_id ? component_id : "", txt_file_name);
  return Parse_Position_File(path);
}
