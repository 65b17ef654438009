// EN 1991 (wind and snow) tables of a national-annex set.
#include "nad/nad_ec1.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "nad/nad_block_io.h"
#include "nad/nad_record.h"
#include "platform/kav_env.h"

namespace {

constexpr int definition_line_size = 199;  // lines of at most 198 characters
constexpr int value_line_size = 299;       // lines of at most 298 characters
constexpr int word_size = 199;
// No wind or snow table comes near this; anything larger is a damaged file.
constexpr int max_table_cells = 100000;
// Layout numbers are positions and sizes of a table's display; bounded so
// that their differences are taken without overflow.
constexpr int max_layout_magnitude = 1000000;
constexpr double table_tolerance = 0.0001;
const char* const user_title = "benutzerdefiniert, editierbar";

char* copy_text(const char* text) {
  return Duplicate_String(__FILE__, __LINE__, "EC1 table text", text ? text : "");
}

void free_text(char** text) {
  Free_Memory(__FILE__, __LINE__, "EC1 table text", *text);
  *text = nullptr;
}

void free_table(EC1_Table* table) {
  if (!table) return;
  free_text(&table->title_1);
  free_text(&table->title_2);
  free_text(&table->value_title);
  free_text(&table->word);
  Free_Memory(__FILE__, __LINE__, "EC1 table values", table->values);
  Free_Memory(__FILE__, __LINE__, "EC1 table", table);
}

// The table number behind "#TAB" or "~TAB"; -1 when none.
int table_number(const char* line) {
  char* end = nullptr;
  long n = std::strtol(line + 4, &end, 10);
  if (end == line + 4 || n < 0 || n > 1000) return -1;
  return static_cast<int>(n);
}

// n integers of a definition, each within the bound; false when one does not
// read or lies outside.
bool read_bounded_ints(std::FILE* f, int* values, int n, int low, int high) {
  for (int i = 0; i < n; ++i)
    if (Read_Bounded_Int(f, &values[i]) != 1 || values[i] < low || values[i] > high) return false;
  return true;
}

// Reads the definition behind a "#TAB" line; null when an item is missing,
// out of bounds, or memory runs out.
EC1_Table* read_definition(std::FILE* f) {
  auto* table = static_cast<EC1_Table*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "EC1 table", 1, sizeof(EC1_Table)));
  if (!table) return nullptr;
  char line[definition_line_size];
  bool ok = NAD_Read_Bounded_Line(f, line, sizeof line);
  if (ok) {
    NAD_Strip_Line_End(line);
    ok = (table->title_1 = copy_text(line)) != nullptr;
  }
  if (ok) ok = NAD_Read_Bounded_Line(f, line, sizeof line);
  if (ok) {
    NAD_Strip_Line_End(line);
    ok = (table->title_2 = copy_text(line)) != nullptr;
  }
  int* l = table->layout;
  if (ok) ok = read_bounded_ints(f, l, 8, -max_layout_magnitude, max_layout_magnitude);
  char word[word_size];
  int size[2] = {0, 0};
  if (ok) ok = read_bounded_ints(f, size, 2, 1, max_table_cells);
  if (ok) ok = NAD_Read_Word(f, word, sizeof word);
  if (ok) {
    table->columns = size[0];
    table->rows = size[1];
    ok = table->rows <= max_table_cells / table->columns;
  }
  if (ok) {
    l[4] -= l[0];
    l[5] -= l[1];
    ok = (table->word = copy_text(word)) != nullptr;
  }
  if (ok)
    ok = (table->values = static_cast<double*>(Allocate_Cleared_Memory(
              __FILE__, __LINE__, "EC1 table values", static_cast<std::size_t>(table->columns) *
                                                          static_cast<std::size_t>(table->rows),
              sizeof(double)))) != nullptr;
  if (ok) return table;
  free_table(table);
  return nullptr;
}

void empty_table(EC1_Table* table) {
  if (!table) return;
  free_text(&table->value_title);
  table->filled = 0;
}

int cell_count(const EC1_Table* table) { return table->columns * table->rows; }

bool build_path(char* out, std::size_t size, const char* variable, const char* format) {
  const char* folder = KAVGetEnv(variable);
  if (!folder) return false;
  int n = std::snprintf(out, size, format, folder);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace

int Read_EC1_Table_Definitions(EC1_Table_Set* set) {
  if (!set) return 0;
  char path[1024];
  if (!build_path(path, sizeof path, "DATA", "%s/NAD/WUSL-Tabs.def")) return 0;
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) return 0;
  Free_EC1_Tables(set);
  for (int& choice : set->choices) choice = 0;
  int count = 0;
  char line[definition_line_size];
  while (NAD_Read_Bounded_Line(f, line, sizeof line)) {
    if (std::strncmp(line, "#TAB", 4) != 0) continue;
    int n = table_number(line);
    if (n < 1 || n > EC1_TABLE_COUNT) continue;
    EC1_Table* table = read_definition(f);
    if (!table) break;
    if (set->tables[n - 1]) {
      // A table defined twice: the later definition holds.
      free_table(set->tables[n - 1]);
      --count;
    }
    set->tables[n - 1] = table;
    ++count;
  }
  std::fclose(f);
  return count;
}

int Set_EC1_Defaults(EC1_Table_Set* set) {
  if (!set) return 0;
  set->data_a = set->data_b = 2;
  char path[1024];
  if (!build_path(path, sizeof path, "DATA", "%s/NAD/WUSL-Tabs.val")) return 0;
  return Load_EC1_Section(path, "EC-Standardparameter", set);
}

int Load_EC1_Values(int user_flag, const char* name, EC1_Table_Set* set) {
  if (!set || !name) return 0;
  char path[1024];
  bool built = user_flag ? build_path(path, sizeof path, "VEVU", "%s/WUSL-NADs.def")
                         : build_path(path, sizeof path, "DATA", "%s/NAD/WUSL-Tabs.val");
  return built ? Load_EC1_Section(path, name, set) : 0;
}

int Load_EC1_Section(const char* path, const char* name, EC1_Table_Set* set) {
  if (!path || !name || !set) return 0;
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) return 0;
  if (nad_verbose) std::printf(" EC1: searching %s\n", name);
  // Names are compared as the store keeps them: a control byte in the file
  // or in the name asked for counts as the blank it is saved as.
  char wanted[value_line_size];
  std::snprintf(wanted, sizeof wanted, "%s", name);
  Blank_Unquotable_Bytes(wanted, 0);
  std::size_t name_length = std::strlen(wanted);
  char line[value_line_size];
  bool section_start = false;
  while (section_start || NAD_Read_Bounded_Line(f, line, sizeof line)) {
    section_start = false;
    if (std::strncmp(line, "#NAD", 4) != 0) continue;
    if (!NAD_Read_Bounded_Line(f, line, sizeof line)) break;
    char name_line[value_line_size];
    std::snprintf(name_line, sizeof name_line, "%s", line);
    NAD_Strip_Line_End(name_line);
    Blank_Unquotable_Bytes(name_line, 0);
    if (std::strncmp(name_line, wanted, name_length) != 0) {
      // The name line may itself open the next section.
      section_start = std::strncmp(line, "#NAD", 4) == 0;
      continue;
    }
    int mode = 0;
    if (std::fscanf(f, "%d", &mode) == 1) set->mode = mode;
    Read_EC1_Values(f, set);
  }
  std::fclose(f);
  return 1;
}

int Read_EC1_Values(std::FILE* f, EC1_Table_Set* set) {
  if (!f || !set) return 0;
  if (nad_verbose) std::printf(" EC1: reading ... ");
  bool complete = true;
  char line[value_line_size];
  while (NAD_Read_Bounded_Line(f, line, sizeof line)) {
    if (std::strncmp(line, "#NAD", 4) == 0) break;
    if (std::strncmp(line, "~DATA", 5) == 0) {
      int first = 0, a = 0, b = 0;
      if (std::fscanf(f, "%d %d %d", &first, &a, &b) == 3) {
        set->data_a = a;
        set->data_b = b;
      } else {
        complete = false;
      }
      continue;
    }
    if (std::strncmp(line, "~TAB", 4) != 0) continue;
    int n = table_number(line);
    if (n == 99) {
      int count = 0, ignored = 0;
      if (std::fscanf(f, "%d %d", &count, &ignored) != 2) {
        complete = false;
        continue;
      }
      if (count > EC1_TABLE_COUNT) count = EC1_TABLE_COUNT;
      for (int i = 0; i < count; ++i) {
        int choice = 0;
        if (std::fscanf(f, "%d", &choice) != 1) {
          complete = false;
          break;
        }
        set->choices[i] = choice;
      }
      if (nad_verbose) std::printf("99");
      continue;
    }
    if (n < 1 || n > EC1_TABLE_COUNT || !set->tables[n - 1]) continue;
    EC1_Table* table = set->tables[n - 1];
    if (!NAD_Read_Bounded_Line(f, line, sizeof line)) break;
    NAD_Strip_Line_End(line);
    free_text(&table->value_title);
    table->value_title = copy_text(line);
    NAD_Block_Scanner s{f};
    for (int i = 0; i < cell_count(table); ++i) s.real(&table->values[i]);
    // A table cut short is not offered as filled.
    table->filled = s.ok ? 1 : 0;
    if (!s.ok) {
      complete = false;
      std::clearerr(f);
    }
    if (nad_verbose) std::printf("%d.", n);
  }
  if (nad_verbose) std::printf("\n");
  return complete ? 1 : 0;
}

EC1_Table* Set_EC1_Variant(EC1_Table_Set* set, int variant) {
  if (!set) return nullptr;
  set->mode = variant ? 2 : 1;
  EC1_Table* table = set->tables[variant ? 8 : 7];
  empty_table(table);
  return table;
}

int Write_EC1_Values(std::FILE* f, const EC1_Table_Set* set) {
  if (!f || !set) return -1;
  NAD_Block_Writer w{f};
  w.put("~DATA\n");
  w.put("%d %d %d\n\n", 1, set->data_a, set->data_b);
  for (int n = 1; n <= EC1_TABLE_COUNT; ++n) {
    const EC1_Table* table = set->tables[n - 1];
    if (!table || !table->filled) continue;
    w.put("~TAB%d\n", n);
    w.put("%s\n", table->value_title ? table->value_title : "");
    for (int row = 0; row < table->rows; ++row) {
      for (int column = 0; column < table->columns; ++column)
        w.put(" %6.3f", table->values[column + row * table->columns]);
      w.put("\n");
    }
    w.put("\n");
  }
  w.put("~TAB99\n %d 0", EC1_TABLE_COUNT);
  for (int choice : set->choices) w.put(" %d", choice);
  w.put("\n\n");
  return w.result();
}

int Save_EC1_Values(int append, const char* name, const EC1_Table_Set* set) {
  if (!name || !set) return 1;
  char path[1024], mapped[1024];
  if (!build_path(path, sizeof path, "VEVU", "%s/WUSL-NADs.def")) return 1;
  Map_Platform_Path(path, mapped, sizeof mapped);
  File_Replacement replacement;
  std::FILE* out = Begin_File_Replacement(&replacement, mapped, nullptr);
  if (!out) return 1;
  bool ok = true;
  if (append) {
    // The sections already there come first, unchanged.
    if (std::FILE* in = std::fopen(mapped, "rb")) {
      char chunk[4096];
      std::size_t got;
      while (ok && (got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        ok = std::fwrite(chunk, 1, got, out) == got;
      ok = ok && !std::ferror(in);
      std::fclose(in);
    }
  }
  // The name stands on a line of its own: it must not open a section.
  char clean_name[QUOTED_STRING_SIZE];
  std::snprintf(clean_name, sizeof clean_name, "%s", name);
  Blank_Unquotable_Bytes(clean_name, 0);
  NAD_Block_Writer w{out};
  w.put("#NAD\n");
  w.put("%s\n", clean_name);
  w.put("%d\n\n", set->mode);
  ok = ok && !w.failed && Write_EC1_Values(out, set) >= 0;
  return End_File_Replacement(&replacement, ok);
}

int Compare_EC1_Tables(const EC1_Table_Set* a, const EC1_Table_Set* b) {
  if (!a || !b) return 1;
  for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
    const EC1_Table* x = a->tables[i];
    const EC1_Table* y = b->tables[i];
    if (!x || !y) continue;
    if (x->filled != y->filled) return 1;
    if (!x->filled) continue;
    if (x->columns != y->columns || x->rows != y->rows) return 1;
    for (int k = 0; k < cell_count(x); ++k)
      if (std::fabs(x->values[k] - y->values[k]) > table_tolerance) return 1;
  }
  for (int i = 0; i < EC1_TABLE_COUNT; ++i)
    if (a->choices[i] != b->choices[i]) return 1;
  return a->data_a != b->data_a || a->data_b != b->data_b ? 1 : 0;
}

int Copy_EC1_Tables(EC1_Table_Set* dst, const EC1_Table_Set* src) {
  if (!dst || !src) return 0;
  for (int i = 0; i < EC1_TABLE_COUNT; ++i) {
    EC1_Table* to = dst->tables[i];
    const EC1_Table* from = src->tables[i];
    if (!to) continue;
    // Tables of one definition file have one size; another size is not ours.
    if (from && from->filled && from->columns == to->columns && from->rows == to->rows) {
      if (to != from) {
        std::memcpy(to->values, from->values, sizeof(double) * cell_count(to));
        free_text(&to->value_title);
        to->value_title = copy_text(user_title);
      }
      to->filled = 1;
    } else {
      to->filled = 0;
    }
  }
  std::memcpy(dst->choices, src->choices, sizeof dst->choices);
  dst->data_a = src->data_a;
  dst->data_b = src->data_b;
  return 1;
}

void Free_EC1_Tables(EC1_Table_Set* set) {
  if (!set) return;
  for (EC1_Table*& table : set->tables) {
    free_table(table);
    table = nullptr;
  }
}
