// Application catalogue from the APP*.DEF files and the rule filter.
#include "nad/applications.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/memory.h"
#include "common/text_tools.h"
#include "platform/kav_env.h"

int chosen_entry = 0;
int filter_on = 0;
int cached_app_number = -1;
int nad_no_filter = 0;

namespace {

Application_Catalogue catalogue;
// 1 once the folder search in EXEC found nothing: every accessor asks for
// the catalogue, and the environment's folders do not appear during a run.
int folder_search_failed = 0;

char* copy_text(const char* text, int max_length) {
  char bounded[APPLICATION_TOKEN_LENGTH + 1];
  std::snprintf(bounded, sizeof bounded, "%.*s", max_length, text ? text : "");
  char* copy = Duplicate_String(__FILE__, __LINE__, "application text", bounded);
  if (!copy) Exit_on_Memory_Shortage();
  return copy;
}

void free_entry(Application_Entry* entry) {
  Free_Memory(__FILE__, __LINE__, "app_name", entry->app_name);
  Free_Memory(__FILE__, __LINE__, "service_text", entry->service_text);
  for (char*& rule : entry->rule_strings) {
    Free_Memory(__FILE__, __LINE__, "rule_string", rule);
    rule = nullptr;
  }
  *entry = Application_Entry{};
}

// Reads one definition file into a new entry; false when it makes none.
bool read_definition(const char* path, const char* folder_name, int number,
                     Application_Entry* entry) {
  std::FILE* f = KAV_fopen(path, "r");
  if (!f) return false;
  int nads = 0;
  if (!Find_Keyword_Line("#NADS", f, &nads) || nads == 0) {
    std::fclose(f);
    return false;
  }
  *entry = Application_Entry{};
  entry->app_number = number;
  if (nads > 0) {
    entry->eurocode_mask = nads;
  } else {
    entry->has_rules = 1;
    // A list that ends early leaves the remaining Eurocodes without rules.
    for (int k = 0; k < 10; ++k) {
      char token[APPLICATION_TOKEN_LENGTH + 1];
      if (std::fscanf(f, "%99s", token) != 1) break;
      if (std::strlen(token) >= 2 || std::strcmp(token, "1") == 0) {
        entry->rule_strings[k] = copy_text(token, APPLICATION_TOKEN_LENGTH);
        entry->eurocode_mask |= 1 << k;
      }
    }
  }
  char text[100];
  if (Find_Keyword_Line("#NAME", f, nullptr)) {
    Read_Quoted_String(f, text);
    entry->app_name = copy_text(text, APPLICATION_TEXT_LENGTH);
  } else {
    entry->app_name = copy_text(folder_name, APPLICATION_TEXT_LENGTH);
  }
  for (char* p = entry->app_name; *p; ++p)
    *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));

  if (Find_Keyword_Line("#SERVICE", f, nullptr)) {
    Read_Quoted_String(f, text);
    entry->service_text = copy_text(text, APPLICATION_TEXT_LENGTH);
  } else {
    entry->service_text = copy_text("Bauteil", APPLICATION_TEXT_LENGTH);
  }
  if (Find_Keyword_Line("#GROUP", f, nullptr)) {
    char skipped[512];
    Read_Line(skipped, sizeof skipped, f);
    Read_Quoted_String(f, text);
    Free_Memory(__FILE__, __LINE__, "service_text", entry->service_text);
    entry->service_text = copy_text(text, APPLICATION_TEXT_LENGTH);
  }
  std::fclose(f);
  return true;
}

void read_folder(const char* exec, const char* folder_name) {
  char pattern[260];
  int n = std::snprintf(pattern, sizeof pattern, "%s/%s/APP*.DEF", exec, folder_name);
  if (n <= 0 || n >= static_cast<int>(sizeof pattern)) return;
  DOS_Find_Record file;
  for (int found = DOSFindFirstFile(pattern, &file); found == 0; found = DOSFindNext(&file)) {
    if (catalogue.count >= APPLICATION_CATALOGUE_SIZE) break;
    int number = 0;
    if (std::strlen(file.name) < 4 || std::sscanf(file.name + 3, "%4d", &number) != 1 ||
        number <= 0)
      continue;
    char path[1024];
    n = std::snprintf(path, sizeof path, "%s/%s/%s", exec, folder_name, file.name);
    if (n <= 0 || n >= static_cast<int>(sizeof path)) continue;
    if (read_definition(path, folder_name, number, &catalogue.entries[catalogue.count]))
      ++catalogue.count;
  }
  DOSFindClose(&file);
}

}  // namespace

int Read_Application_Catalogue(void) {
  if (catalogue.loaded || folder_search_failed) return 0;
  const char* exec = KAVGetEnv("EXEC");
  if (!exec) return 0;
  char pattern[1024];
  int n = std::snprintf(pattern, sizeof pattern, "%s/*", exec);
  if (n <= 0 || n >= static_cast<int>(sizeof pattern)) return 0;
  // Windows matches "*.*" against every name; here "*" does. A plain file
  // among the folders gives no definition files and is passed over.
  DOS_Find_Record folder;
  int found = DOSFindFirstFile(pattern, &folder);
  if (found != 0) {
    DOSFindClose(&folder);
    folder_search_failed = 1;
    return found;
  }
  for (; found == 0; found = DOSFindNext(&folder)) read_folder(exec, folder.name);
  DOSFindClose(&folder);
  cached_app_number = -1;
  int number = Get_Current_Application();
  catalogue.loaded = 1;
  return number;
}

int Get_Current_Application(void) {
  if (cached_app_number >= 0) return cached_app_number;
  int number = CurOb_Application_Number();
  if (number != 0)
    for (int i = 0; i < catalogue.count; ++i)
      if (catalogue.entries[i].app_number == number) {
        chosen_entry = i;
        filter_on = 1;
        nad_no_filter = 0;
        cached_app_number = number;
        return number;
      }
  filter_on = 0;
  chosen_entry = 0;
  cached_app_number = 0;
  nad_no_filter = 1;
  return 0;
}

int Is_NAD_Rule_Shown(unsigned int eurocode, int position) {
  if (!filter_on || eurocode > 9) return 1;
  if (chosen_entry < 0 || chosen_entry >= catalogue.count) return 1;
  const char* rule = catalogue.entries[chosen_entry].rule_strings[eurocode];
  if (!rule) return 1;
  if (position < 0 || position >= static_cast<int>(std::strlen(rule))) return 0;
  return rule[position] != '0' ? 1 : 0;
}

int Get_NAD_Filter_State(int* filter_on_out) {
  if (filter_on_out) *filter_on_out = filter_on;
  if (!filter_on || chosen_entry < 0 || chosen_entry >= catalogue.count) return 1;
  return catalogue.entries[chosen_entry].has_rules;
}

const Application_Catalogue* Get_Application_Catalogue(void) { return &catalogue; }

void Reset_Application_Catalogue(void) {
  for (int i = 0; i < catalogue.count; ++i) free_entry(&catalogue.entries[i]);
  catalogue.count = 0;
  catalogue.loaded = 0;
  folder_search_failed = 0;
  chosen_entry = 0;
  filter_on = 0;
  cached_app_number = -1;
  nad_no_filter = 0;
}
