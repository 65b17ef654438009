// The file of saved load schemes: scanning, saving, loading, renaming and
// deleting entries.
#include "actions/einw_schemes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "actions/einw_file.h"
#include "actions/einw_host.h"
#include "actions/einw_model.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "platform/kav_env.h"

Saved_Load_Scheme saved_load_schemes[SAVED_SCHEME_ROWS];
int saved_load_scheme_count = 0;

namespace {

constexpr unsigned char OPEN_QUOTE = 0xAE;
constexpr unsigned char CLOSE_QUOTE = 0xAF;

char scheme_path[1024];

const char* build_path(char* out, std::size_t size, const char* file) {
  const char* folder = KAVGetEnv("VEVU");
  if (!folder || !*folder) return nullptr;
  char raw[1024];
  int n = std::snprintf(raw, sizeof raw, "%s/%s", folder, file);
  if (n < 0 || n >= static_cast<int>(sizeof raw)) return nullptr;
  return Map_Platform_Path(raw, out, size);
}

// Skips the rest of the line (its line break included); false at the end.
bool skip_line(std::FILE* f) {
  int c;
  while ((c = std::fgetc(f)) != EOF)
    if (c == '\n') return true;
  return false;
}

// Copies the bytes of from up to (not including) position end, or to the
// end of the file for end < 0. False on a read or write error.
bool copy_bytes(std::FILE* from, std::FILE* to, long end) {
  char buffer[4096];
  for (;;) {
    std::size_t want = sizeof buffer;
    if (end >= 0) {
      long at = std::ftell(from);
      if (at < 0) return false;
      if (at >= end) return true;
      if (end - at < static_cast<long>(want)) want = static_cast<std::size_t>(end - at);
    }
    std::size_t got = std::fread(buffer, 1, want, from);
    if (got > 0 && std::fwrite(buffer, 1, got, to) != got) return false;
    if (got < want) return !std::ferror(from) && end < 0;
  }
}

// The temporary file of a rewrite, in the folder of Einwirk.def.
const char* const SCHEMES_TEMP_NAME = "Einwirk.de#";

// The file and its replacement, both open, for rewriting an existing file;
// SCHEME_NO_FILE (nothing left open) without either, SCHEME_WRITE_FAILED
// for a file the user made read-only.
int open_rewrite(std::FILE** old, File_Replacement* replacement) {
  const char* path = Get_Saved_Schemes_Path();
  if (!path) return SCHEME_NO_FILE;
  if (File_Is_Read_Only(path)) return SCHEME_WRITE_FAILED;
  *old = std::fopen(path, "rb");
  if (!*old) return SCHEME_NO_FILE;
  if (!Begin_File_Replacement(replacement, path, SCHEMES_TEMP_NAME)) {
    std::fclose(*old);
    return SCHEME_NO_FILE;
  }
  return SCHEME_DONE;
}

// The new file replaces the old one only when everything was written.
int finish_rewrite(File_Replacement* replacement, bool ok) {
  return End_File_Replacement(replacement, ok) == 0 ? SCHEME_DONE : SCHEME_WRITE_FAILED;
}

// The entry line without its "#": number, version and the 28-character name
// (a quote byte or a line break in it would break the scan of the file).
void write_entry_line(std::FILE* f, int number, int version, const char* name) {
  char padded[SAVED_SCHEME_NAME_LENGTH + 1];
  Set_Clean_Name(padded, name, SAVED_SCHEME_NAME_LENGTH);
  std::fprintf(f, "%d %d «%s»", number, version, padded);
}

// Parses the rest of an entry line. False: the scan ends here.
bool parse_entry(const char* line, Saved_Load_Scheme* row) {
  char* end = nullptr;
  long number = std::strtol(line, &end, 10);
  if (end == line) return false;
  row->number = static_cast<int>(number);
  const char* p = end;
  long version = std::strtol(p, &end, 10);
  if (end == p) {
    row->version = 1;  // no version: the oldest rules
  } else {
    row->version = static_cast<int>(version);
    p = end;
  }
  while (*p == ' ' || *p == '\t') ++p;
  row->name[0] = '\0';
  // A line without quote bytes is listed without a readable name, so that
  // it can still be deleted; an empty quoted name ends the scan.
  if (static_cast<unsigned char>(*p) != OPEN_QUOTE) return true;
  ++p;
  int n = 0;
  while (*p && static_cast<unsigned char>(*p) != CLOSE_QUOTE) {
    if (n < static_cast<int>(sizeof row->name) - 1) row->name[n++] = *p;
    ++p;
  }
  row->name[n] = '\0';
  return n > 0;
}

}  // namespace

const char* Get_Saved_Schemes_Path(void) {
  return build_path(scheme_path, sizeof scheme_path, "Einwirk.def");
}

int Scan_Saved_Load_Schemes(void) {
  saved_load_scheme_count = 0;
  const char* path = Get_Saved_Schemes_Path();
  if (!path) return 0;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  int c;
  while (saved_load_scheme_count < SAVED_SCHEME_ROWS && (c = std::fgetc(f)) != EOF) {
    if (c != '#') {
      if (c != '\n' && !skip_line(f)) break;
      continue;
    }
    long offset = std::ftell(f);
    char line[512];
    int n = 0;
    while ((c = std::fgetc(f)) != EOF && c != '\n')
      if (n < static_cast<int>(sizeof line) - 1) line[n++] = static_cast<char>(c);
    line[n] = '\0';
    Saved_Load_Scheme row{};
    row.offset = offset;
    if (offset < 0 || !parse_entry(line, &row)) break;
    saved_load_schemes[saved_load_scheme_count++] = row;
    if (c == EOF) break;
  }
  std::fclose(f);
  return saved_load_scheme_count;
}

int Save_Load_Scheme(const char* name) {
  if (Get_Trimmed_Length(Trim_Blanks(name ? name : "")) == 0) return SCHEME_EMPTY_NAME;
  const char* path = Get_Saved_Schemes_Path();
  if (!path) return SCHEME_NO_FILE;
  // A file the user made read-only is not replaced by a new one.
  if (File_Is_Read_Only(path)) return SCHEME_WRITE_FAILED;
  int number = Scan_Saved_Load_Schemes();
  std::FILE* old = std::fopen(path, "rb");  // may be missing
  File_Replacement replacement;
  std::FILE* temp = Begin_File_Replacement(&replacement, path, SCHEMES_TEMP_NAME);
  if (!temp) {
    if (old) std::fclose(old);
    return SCHEME_NO_FILE;
  }
  bool ok = true;
  if (old) {
    ok = copy_bytes(old, temp, -1);
    std::fclose(old);
  }
  std::fputs("\n#", temp);
  write_entry_line(temp, number, EINW_SECTION_VERSION, name);
  std::fputs("\n", temp);
  Set_Einw_Headerless_Mode(1, EINW_SECTION_VERSION);
  ok = Write_Einw_Section(temp) == 1 && ok;
  Set_Einw_Headerless_Mode(0, 0);
  return finish_rewrite(&replacement, ok);
}

int Load_Load_Scheme(int row) {
  if (row < 0 || row >= saved_load_scheme_count) return SCHEME_BAD_ROW;
  const char* path = Get_Saved_Schemes_Path();
  if (!path) return SCHEME_NO_FILE;
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return SCHEME_NO_FILE;
  const Saved_Load_Scheme& s = saved_load_schemes[row];
  if (std::fseek(f, s.offset, SEEK_SET) != 0) {
    std::fclose(f);
    return SCHEME_NO_FILE;
  }
  skip_line(f);
  Free_Einw_Structure();
  Set_Einw_Headerless_Mode(1, s.version);
  Read_Einw_Section(f);
  Set_Einw_Headerless_Mode(0, 0);
  std::fclose(f);

  // Imperfections of a type the host does not allow go.
  int allowed = load_structure.imperfection_types;
  for (Imperfection* i = load_structure.imperfection_head; i;) {
    Imperfection* next = i->next;
    if ((i->type == IMPERFECTION_MANUAL && !(allowed & 1)) ||
        (i->type == IMPERFECTION_EIGENVALUE && !(allowed & 2)))
      Delete_Imperfection(i);
    i = next;
  }
  return SCHEME_DONE;
}

int Rename_Load_Scheme(int row, const char* name) {
  if (row < 0 || row >= saved_load_scheme_count) return SCHEME_BAD_ROW;
  if (Get_Trimmed_Length(Trim_Blanks(name ? name : "")) == 0) return SCHEME_EMPTY_NAME;
  std::FILE* old = nullptr;
  File_Replacement replacement;
  if (int opened = open_rewrite(&old, &replacement); opened != SCHEME_DONE) return opened;
  std::FILE* temp = replacement.file;
  const Saved_Load_Scheme& s = saved_load_schemes[row];
  // The entry line is written anew whole, so that a line of another length
  // (a shorter name, more blanks) cannot leave bytes of the old one behind.
  bool ok = copy_bytes(old, temp, s.offset);
  write_entry_line(temp, s.number, s.version, name);
  if (skip_line(old)) {
    std::fputc('\n', temp);
    ok = copy_bytes(old, temp, -1) && ok;
  }
  ok = ok && !std::ferror(old);
  std::fclose(old);
  int result = finish_rewrite(&replacement, ok);
  // The new line may be longer or shorter than the old one (a name written
  // by another program): the entries behind it moved, so the table is
  // scanned again before the next operation uses their places.
  Scan_Saved_Load_Schemes();
  return result;
}

int Delete_Load_Scheme(int row) {
  if (row < 0 || row >= saved_load_scheme_count) return SCHEME_BAD_ROW;
  std::FILE* old = nullptr;
  File_Replacement replacement;
  if (int opened = open_rewrite(&old, &replacement); opened != SCHEME_DONE) return opened;
  std::FILE* temp = replacement.file;
  long offset = saved_load_schemes[row].offset;
  bool ok = offset >= 1 && copy_bytes(old, temp, offset - 1);
  // From the next entry line on, the rest of the file stays.
  if (ok && std::fseek(old, offset, SEEK_SET) == 0 && skip_line(old)) {
    int c;
    while ((c = std::fgetc(old)) != EOF) {
      if (c == '#') {
        std::fputc('#', temp);
        ok = copy_bytes(old, temp, -1);
        break;
      }
      if (c != '\n' && !skip_line(old)) break;
    }
  }
  ok = ok && !std::ferror(old);
  std::fclose(old);
  int result = finish_rewrite(&replacement, ok);
  Scan_Saved_Load_Schemes();
  return result;
}
