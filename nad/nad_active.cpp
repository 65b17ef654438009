// The active national-annex set, its catalogue, accessors and the
// wall-model block "ACTIV_NADNAME".
#include "nad/nad_active.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/memory.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "nad/applications.h"
#include "nad/nad_faults.h"
#include "nad/nad_legacy.h"
#include "nad/nad_sheets.h"
#include "platform/kav_env.h"

namespace {
// Header ints -1: no set applied yet; everything else zero.
constexpr NAD_Record initial_active_record() {
  NAD_Record record{};
  record.flag_index = record.user_defined = record.variant = -1;
  return record;
}
}  // namespace

// Made when the program is built: the large record is not built at every
// start.
constinit NAD_Record active_nad = initial_active_record();
char* active_nad_name = nullptr;
NAD_Catalogue nad_catalogue = {};
int ec1_definitions_pending = 1;
int nad_verbose = 0;

namespace {

const char* const germany = "Deutschland";
const char* const standard_set = "EC-Standardparameter";

int active_flag_index = 0;
int quiet_mode = 0;
char print_name[96];

char* copy_string(const char* text) {
  char* copy = Duplicate_String(__FILE__, __LINE__, "nad name", text);
  if (!copy) Exit_on_Memory_Shortage();
  return copy;
}

int checked_flag_index(int flag) { return (flag >= 0 && flag <= NAD_MAX_FLAG_INDEX) ? flag : 19; }

void reset_active_record(void) {
  Reset_NAD_Record(&active_nad);
  ec1_definitions_pending = 0;
}

// Steps 1 and 2 of every accessor; parts also repair a record never filled.
void accessor_preamble(bool part) {
  Read_Application_Catalogue();
  if (!active_nad_name) {
    Build_NAD_Catalogue();
    Set_Active_NAD_Name(germany);
    Apply_Active_NAD();
  }
  if (part && active_nad.flag_index < 0) reset_active_record();
}

// A name as the catalogue spells it: cleaned and cut to the 27 characters
// a set's record keeps, so that a model naming a longer set still finds it.
std::string catalogue_spelling(const char* name) {
  std::string spelled = name ? name : "";
  Blank_Unquotable_Bytes(spelled.data(), 0);
  if (spelled.size() > NAD_NAME_SIZE - 1) spelled.resize(NAD_NAME_SIZE - 1);
  return spelled;
}

// The fault of the active set's file after a load, or none.
void note_set_load(int loaded, const NAD_Load_Status& status, int file_number) {
  const char* name = active_nad_name ? active_nad_name : germany;
  const char* path = status.path;
  if (loaded && !status.ec6_damaged) {
    Set_NAD_Fault(NAD_FAULT_ACTIVE_SET, nullptr);
  } else if (loaded) {
    Set_NAD_Fault_Text(NAD_FAULT_ACTIVE_SET,
                       "Der Abschnitt #EC6 des NAD \"%s\" (%s) kann nicht gelesen werden", name, path);
  } else if (status.failure == NAD_LOAD_NO_PATH) {
    Set_NAD_Fault_Text(NAD_FAULT_ACTIVE_SET, "Das NAD \"%s\" kann nicht gelesen werden (%s nicht gesetzt)",
                       name, file_number > 0 ? "VEVU" : "DATA");
  } else if (status.failure == NAD_LOAD_NOT_A_SET) {
    Set_NAD_Fault_Text(NAD_FAULT_ACTIVE_SET,
                       "Das NAD \"%s\" kann nicht gelesen werden (%s ist keine NAD-Datei)", name, path);
  } else {
    Set_NAD_Fault_Text(NAD_FAULT_ACTIVE_SET, "Das NAD \"%s\" kann nicht gelesen werden (%s: %s)", name,
                       path, File_Error_Text(status.error));
  }
}

// Notes (or clears) the fault of the active set's gamma_M of masonry: at
// every load of a set, and on the record as it is when a design asks.
void check_active_factors(void) {
  int place = Find_Implausible_EC6_Factor(&active_nad.ec6);
  if (place < 0 || active_nad.flag_index < 0) {
    Set_NAD_Fault(NAD_FAULT_EC6_FACTORS, nullptr);
    return;
  }
  Set_NAD_Fault_Text(NAD_FAULT_EC6_FACTORS,
                     "Das NAD \"%s\" ist nicht verwendbar: Teilsicherheitsbeiwert für Mauerwerk %g "
                     "(%s) unter %.1f",
                     active_nad_name ? active_nad_name : "", Get_EC6_Factor(&active_nad.ec6, place),
                     Get_EC6_Factor_Situation(place), EC6_MIN_PARTIAL_FACTOR);
}

void activate_germany_if_unset(void) {
  if (active_nad_name) return;
  Build_NAD_Catalogue();
  Set_Active_NAD_Name(germany);
  Apply_Active_NAD();
}

}  // namespace

const char* Build_NAD_Catalogue(void) {
  Safeguard_Proper_Version();
  if (nad_catalogue.count == 0) {
    nad_catalogue.names[0] = copy_string(standard_set);
    nad_catalogue.flag_indices[0] = 19;
    nad_catalogue.file_numbers[0] = 0;
    nad_catalogue.names[1] = copy_string(germany);
    nad_catalogue.flag_indices[1] = 18;
    nad_catalogue.file_numbers[1] = 0;
    nad_catalogue.count = 2;
  }
  for (int i = 2; i < nad_catalogue.count; ++i) {
    Free_Memory(__FILE__, __LINE__, "catalogue name", nad_catalogue.names[i]);
    nad_catalogue.names[i] = nullptr;
  }
  nad_catalogue.count = 2;

  const char* vevu = KAVGetEnv("VEVU");
  char hidden[1400] = "";
  if (!vevu) {
    Set_NAD_Fault(NAD_FAULT_CATALOGUE, nullptr);
    return nullptr;
  }
  for (int n = 1; nad_catalogue.count < NAD_CATALOGUE_SIZE; ++n) {
    char path[1024];
    int length = std::snprintf(path, sizeof path, "%s/NADS/%d.NAD", vevu, n);
    if (length <= 0 || length >= static_cast<int>(sizeof path)) break;
    errno = 0;
    std::FILE* f = KAV_fopen(path, "r");
    if (!f) {
      // The sets end at the first number without a file; one that is there
      // but does not open hides it and every set after it.
      if (errno != ENOENT)
        std::snprintf(hidden, sizeof hidden,
                      "Das Benutzer-NAD %s kann nicht gelesen werden (%s); es und die folgenden "
                      "fehlen in der Auswahl",
                      path, File_Error_Text(errno));
      break;
    }
    NAD_File_Header header;
    Read_NAD_File_Header(f, &header);
    std::fclose(f);
    int i = nad_catalogue.count++;
    nad_catalogue.names[i] = copy_string(header.name);
    nad_catalogue.flag_indices[i] = checked_flag_index(header.has_flag ? header.flag_index : 19);
    nad_catalogue.file_numbers[i] = n;
  }
  Set_NAD_Fault(NAD_FAULT_CATALOGUE, hidden);
  if (!active_nad_name) active_nad_name = copy_string(germany);
  return active_nad_name;
}

int Apply_Active_NAD(void) {
  int found = -1;
  if (active_nad_name)
    for (int i = 0; i < nad_catalogue.count; ++i)
      if (nad_catalogue.names[i] && std::strcmp(nad_catalogue.names[i], active_nad_name) == 0) {
        found = i;
        break;
      }
  int file_number = 0;
  const char* stem = "Deutschland";
  if (found >= 0) {
    active_flag_index = nad_catalogue.flag_indices[found];
    file_number = nad_catalogue.file_numbers[found];
    if (found == 0) stem = "Standard";
  } else {
    if (nad_verbose)
      std::printf("Can't find %s, taking Deutschland instead\n",
                  active_nad_name ? active_nad_name : "(null)");
    Set_Active_NAD_Name(germany);
    active_flag_index = nad_catalogue.count > 1 ? nad_catalogue.flag_indices[1] : 18;
    file_number = nad_catalogue.count > 1 ? nad_catalogue.file_numbers[1] : 0;
  }
  if (ec1_definitions_pending) Read_EC1_Table_Definitions(&active_nad.ec1);
  reset_active_record();
  NAD_Load_Status status;
  int loaded = Load_NAD_With_Status(file_number, stem, &active_nad, &status);
  note_set_load(loaded, status, file_number);
  check_active_factors();
  return loaded;
}

int Get_NAD_Design_Faults(const char** texts, int capacity) {
  accessor_preamble(true);
  check_active_factors();
  int count = 0;
  for (int kind = 0; kind < NAD_FAULT_KINDS; ++kind)
    if (const char* text = Get_NAD_Fault(kind)) {
      if (texts && count < capacity) texts[count] = text;
      ++count;
    }
  return count;
}

int Is_Active_NAD_Unread(void) { return Get_NAD_Fault(NAD_FAULT_ACTIVE_SET) ? 1 : 0; }

int Set_Active_NAD_By_Name(const char* name) {
  // The caller may pass active_nad_name itself, which is freed below.
  const std::string requested = catalogue_spelling(name);
  bool has_name = name != nullptr;
  Build_NAD_Catalogue();
  Free_Memory(__FILE__, __LINE__, "active_nad_name", active_nad_name);
  active_nad_name = nullptr;

  if (!has_name) {
    if (nad_verbose) std::printf("\nSET: Preparing %s ...\n", germany);
    Set_Active_NAD_Name(germany);
    return Apply_Active_NAD();
  }
  if (requested == "lokale Definitionen") {
    // Older wall models carried their own set; they now use the German one.
    if (nad_verbose) std::printf("\nSET: Preparing %s ...\n", germany);
    Set_Active_NAD_Name(germany);
    Apply_Active_NAD();
    return 0;
  }
  if (nad_verbose) std::printf("\nSET: Preparing %s ...\n", requested.c_str());
  Set_Active_NAD_Name(requested.c_str());
  Apply_Active_NAD();
  if (requested == active_nad_name) return 0;

  // The name was not in the catalogue; "Deutschland" is active now.
  if (quiet_mode) {
    std::fprintf(stderr,
                 "Das mit dem Programm verknüpfte NAD \"%s\" kann nicht gefunden werden; "
                 "es wird auf das NAD \"%s\" umgeschaltet.\n",
                 requested.c_str(), active_nad_name);
    return 0;
  }
  if (Show_NAD_Warning_Sheet(requested.c_str())) return Show_NAD_Selection_Sheet();
  return 0;
}

const char* Get_Active_NAD_Name(void) {
  accessor_preamble(false);
  return active_nad_name;
}

const char* Get_Active_NAD_Print_Name(void) {
  accessor_preamble(false);
  if (!active_nad_name) return "";
  // A set that was not read is not printed as if its values were in the
  // listing.
  const char* unread = Is_Active_NAD_Unread() ? NAD_UNREAD_MARK : "";
  if (std::strcmp(active_nad_name, germany) == 0 || std::strcmp(active_nad_name, standard_set) == 0) {
    if (!*unread) return active_nad_name;
    std::snprintf(print_name, sizeof print_name, "%s%s", active_nad_name, unread);
    return print_name;
  }
  // 43 characters of the name leave room for the suffixes.
  std::snprintf(print_name, sizeof print_name, "%.43s (benutzerdefiniert)%s", active_nad_name, unread);
  return print_name;
}

int Get_Active_NAD_Flag_Index(void) {
  accessor_preamble(false);
  return active_flag_index;
}

EC0_Parameters* Get_NAD_EC0_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec0;
}
EC1_Table_Set* Get_NAD_EC1_Tables(void) {
  accessor_preamble(true);
  return &active_nad.ec1;
}
EC2_Parameters* Get_NAD_EC2_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec2;
}
EC3_Parameters* Get_NAD_EC3_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec3;
}
EC5_Parameters* Get_NAD_EC5_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec5;
}
EC6_Parameters* Get_NAD_EC6_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec6;
}
EC9_Parameters* Get_NAD_EC9_Parameters(void) {
  accessor_preamble(true);
  return &active_nad.ec9;
}
int Get_NAD_Variant(void) {
  accessor_preamble(true);
  return active_nad.variant;
}

int Read_Active_NAD_Name(std::FILE* f) {
  if (f && Find_Keyword_Line("ACTIV_NADNAME", f, nullptr)) {
    char name[100] = "";
    if (Read_Quoted_String(f, name) > 0) return Set_Active_NAD_By_Name(name);
  }
  // Models written before the block existed use the German set.
  Build_NAD_Catalogue();
  Set_Active_NAD_Name(germany);
  return Apply_Active_NAD();
}

int Write_Active_NAD_Name(std::FILE* f) {
  activate_germany_if_unset();
  if (!f) return -1;
  if (std::fputs("\n\nACTIV_NADNAME\n", f) < 0) return -1;
  return std::fprintf(f, "\xAE%s\xAF\n", active_nad_name);
}

int Write_NAD_EC2_File(const char* path_stem) {
  activate_germany_if_unset();
  if (!path_stem) return 1;
  std::string path = std::string(path_stem) + "_EC2.NAD";
  char mapped[4096];
  if (!Map_Platform_Path(path.c_str(), mapped, sizeof mapped)) return 1;
  return Write_NAD_File_To_Path(mapped, &active_nad);
}

int Load_EC1_DIN_1055_Values(void) {
  return Load_EC1_Values(0, "DIN 1055-(4+5)", &active_nad.ec1);
}

void Set_Active_NAD_Name(const char* name) {
  char* copy = copy_string(catalogue_spelling(name).c_str());  // copy first: name may be the old one
  Free_Memory(__FILE__, __LINE__, "active_nad_name", active_nad_name);
  active_nad_name = copy;
}

void Set_NAD_Quiet_Mode(int quiet) {
  quiet_mode = quiet ? 1 : 0;
  Set_NAD_Fault_Reporting(quiet_mode);
}

void Reset_NAD_Store(void) {
  for (int i = 0; i < nad_catalogue.count; ++i)
    Free_Memory(__FILE__, __LINE__, "catalogue name", nad_catalogue.names[i]);
  nad_catalogue = NAD_Catalogue{};
  Free_Memory(__FILE__, __LINE__, "active_nad_name", active_nad_name);
  active_nad_name = nullptr;
  Free_EC1_Tables(&active_nad.ec1);
  active_nad = initial_active_record();
  Reset_Legacy_NAD_List();
  active_flag_index = 0;
  ec1_definitions_pending = 1;
  quiet_mode = 0;
  Set_NAD_Fault_Reporting(0);
  Clear_NAD_Faults();
  Reset_Application_Catalogue();
}
