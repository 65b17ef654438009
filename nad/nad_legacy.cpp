// The legacy national-annex store "NADs-EC2.DEF": migration, legacy list,
// and the verification counts per Eurocode.
#include "nad/nad_legacy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/memory.h"
#include "common/text_tools.h"
#include "common/work_files.h"
#include "nad/nad_block_io.h"
#include "nad/nad_faults.h"
#include "nad/nad_nchw_counts.h"
#include "nad/nad_record.h"
#include "platform/kav_env.h"
#include "platform/kav_win.h"

Legacy_NAD_Entry* legacy_head = nullptr;
Legacy_NAD_Entry* legacy_tail = nullptr;
int legacy_count = 0;
Legacy_NAD_Entry* legacy_current = nullptr;
int legacy_loaded = 0;

namespace {

constexpr int legacy_name_length = 25;
constexpr double load_factor_tolerance = 0.0001;
const char* const standard_entry_name = "EC-Standardparameter";

int report_error(int code) { return std::printf("Safeguard_Proper_Version: ERROR %d\n", code); }

// The path of a file or folder below VEVU, mapped for this platform.
std::string below_vevu(const char* vevu, const char* name) {
  char mapped[1024];
  std::string joined = std::string(vevu) + "/" + name;
  Map_Platform_Path(joined.c_str(), mapped, sizeof mapped);
  return mapped;
}

void append_entry(Legacy_NAD_Entry* entry) {
  entry->prev = legacy_tail;
  entry->next = nullptr;
  if (legacy_tail)
    legacy_tail->next = entry;
  else
    legacy_head = entry;
  legacy_tail = entry;
  ++legacy_count;
}

void set_entry_defaults(Legacy_NAD_Entry* entry) {
  Set_EC2_Defaults(&entry->ec2);
  Set_EC3_Defaults(&entry->ec3);
  Set_EC5_Defaults(&entry->ec5);
  Set_Legacy_Load_Factor_Defaults(&entry->load_factors);
}

// The blocks of a legacy record behind its name.
void read_entry_blocks(std::FILE* f, Legacy_NAD_Entry* entry) {
  Read_EC2_Parameters(f, &entry->ec2);
  Read_EC3_Parameters(f, &entry->ec3, 0);
  Read_EC5_Parameters(f, &entry->ec5, 0);
}

bool same_load_factors(const Legacy_Load_Factors& a, const Legacy_Load_Factors& b) {
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 7; ++k)
      for (int i = 0; i < 2; ++i)
        if (std::fabs(a.building_gamma[s][k][i] - b.building_gamma[s][k][i]) >
            load_factor_tolerance)
          return false;
  for (int c = 0; c < 12; ++c)
    for (int i = 0; i < 3; ++i)
      if (std::fabs(a.building_psi[c][i] - b.building_psi[c][i]) > load_factor_tolerance)
        return false;
  return true;
}

bool same_set(const Legacy_NAD_Entry* existing, const Legacy_NAD_Entry* read) {
  if (Compare_EC2_Parameters(&existing->ec2, &read->ec2) == 0 &&
      Compare_EC3_Parameters(&existing->ec3, &read->ec3) == 0 &&
      Compare_EC5_Parameters(&existing->ec5, &read->ec5) == 0 &&
      same_load_factors(existing->load_factors, read->load_factors))
    return true;
  // Sets of a national annex count as the same set.
  return (existing->ec2.variant && read->ec2.variant) ||
         (existing->ec3.variant && read->ec3.variant) ||
         (existing->ec5.variant && read->ec5.variant);
}

int count_types(std::initializer_list<int> type_ids) {
  int sum = 0;
  for (int id : type_ids) sum += Count_Active_Nchw_Of_Type(id);
  return sum;
}

// Writes every record of the legacy text into folder as 1.NAD, 2.NAD, ...;
// *written counts the files made. False when a record could not be written
// (*failed_path names its file).
bool migrate_records(std::FILE* legacy, const std::string& folder, int* written,
                     std::string* failed_path) {
  static NAD_Record record;  // large; kept off the stack
  char line[300];
  for (int n = 1; NAD_Read_Bounded_Line(legacy, line, sizeof line);) {
    if (std::strncmp(line, "#NAD", 4) != 0) continue;
    Reset_NAD_Record(&record);
    int flag = 19;
    if (std::fscanf(legacy, " %d", &flag) != 1 || flag < 0 || flag > NAD_MAX_FLAG_INDEX)
      flag = 19;
    char name[QUOTED_STRING_SIZE] = "";
    Read_Quoted_String(legacy, name);
    Read_EC2_Parameters(legacy, &record.ec2);
    Read_EC3_Parameters(legacy, &record.ec3, 0);
    Read_EC5_Parameters(legacy, &record.ec5, 0);
    Read_EC0_Parameters(legacy, &record.ec0, 0);
    record.flag_index = flag;
    record.variant = 0;
    std::snprintf(record.name, sizeof record.name, "%s", name);  // cut to 27 characters
    Blank_Unquotable_Bytes(record.name, 0);
    std::string path = folder + "/" + std::to_string(n) + ".NAD";
    errno = 0;
    if (nad_migration_write(path.c_str(), &record) != 0) {
      *failed_path = path;
      return false;
    }
    *written = n++;
  }
  return true;
}

// The whole legacy file, or false with errno set: a file read in part is
// not migrated, as the sets missing from it would be lost for good.
bool read_whole(std::FILE* f, std::string* content) {
  char chunk[8192];
  std::size_t got;
  errno = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) content->append(chunk, got);
  if (!std::ferror(f)) return true;
  if (errno == 0) errno = EIO;
  return false;
}

enum class Store_State { present, absent, unusable };

// The user store %VEVU%/NADS: a folder (also through a link), truly absent
// (nothing of that name, not even a dangling link), or unusable (errno set).
Store_State store_state(const std::string& folder) {
  struct stat info;
  if (stat(folder.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return Store_State::present;
    errno = ENOTDIR;
    return Store_State::unusable;
  }
  if (errno != ENOENT) return Store_State::unusable;
  if (lstat(folder.c_str(), &info) == 0) {
    errno = ENOENT;  // a link to nothing
    return Store_State::unusable;
  }
  return errno == ENOENT ? Store_State::absent : Store_State::unusable;
}

// The store's faults, each with the error line of its code.
int store_not_made(const std::string& folder, int error, int code) {
  Set_NAD_Fault_Text(NAD_FAULT_USER_STORE, "Der Ordner der Benutzer-NADs %s kann nicht angelegt werden (%s)",
                     folder.c_str(), File_Error_Text(error));
  return report_error(code);
}

int store_not_usable(const std::string& folder, int error) {
  Set_NAD_Fault_Text(NAD_FAULT_USER_STORE, "Der Ordner der Benutzer-NADs %s ist nicht zugänglich (%s)",
                     folder.c_str(), File_Error_Text(error));
  return report_error(3);
}

int store_ready() {
  Set_NAD_Fault(NAD_FAULT_USER_STORE, nullptr);
  return 0;
}

// The result for a store that is there, usable or not, into *result; false
// while it is absent.
bool store_settled(const std::string& folder, int* result) {
  switch (store_state(folder)) {
    case Store_State::present: *result = store_ready(); return true;
    case Store_State::unusable: *result = store_not_usable(folder, errno); return true;
    case Store_State::absent: break;
  }
  return false;
}

// Removes what this run put into its staging folder (the files it wrote,
// by name, never through a link) and the folder itself, when empty.
void remove_staging(int vevu_dir, const char* staging_name, int written) {
  int dir = openat(vevu_dir, staging_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir >= 0) {
    for (int n = 1; n <= written; ++n) unlinkat(dir, (std::to_string(n) + ".NAD").c_str(), 0);
    close(dir);
  }
  unlinkat(vevu_dir, staging_name, AT_REMOVEDIR);
}

// The empty store that marks the migration as done when there is nothing
// to migrate.
int make_empty_store(int vevu_dir, const std::string& folder) {
  if (mkdirat(vevu_dir, "NADS", 0777) != 0 && errno != EEXIST) return store_not_made(folder, errno, 2);
  if (store_state(folder) != Store_State::present) return store_not_usable(folder, errno);
  return store_ready();
}

// The migration itself, with the user folder locked: the legacy file read
// whole, its sets written into a staging folder of this run's own
// (mkdtemp), which becomes NADS only when every set is in it.
int migrate_locked(int vevu_dir, const std::string& vevu_path, const std::string& folder) {
  const std::string legacy_path = vevu_path + "/NADs-EC2.DEF";
  // Only a regular file opens: a pipe at that name would hold this run,
  // and with it the lock, until something writes into it.
  errno = 0;
  std::FILE* legacy = KAV_fopen(legacy_path.c_str(), "r");
  // Only a legacy store that is not there means there is nothing to migrate.
  if (!legacy && errno == ENOENT) return make_empty_store(vevu_dir, folder);
  std::string content;
  bool read = legacy && read_whole(legacy, &content);
  int why = errno;
  if (legacy) std::fclose(legacy);
  if (!read) {
    Set_NAD_Fault_Text(NAD_FAULT_USER_STORE,
                       "Die alten Benutzer-NADs %s können nicht gelesen werden (%s); sie werden "
                       "nicht übernommen",
                       legacy_path.c_str(), File_Error_Text(why ? why : EIO));
    return report_error(4);
  }
  if (content.find("#NAD") == std::string::npos) return make_empty_store(vevu_dir, folder);

  std::string staging = vevu_path + "/NADS.neu.XXXXXX";
  if (!mkdtemp(staging.data())) return store_not_made(folder, errno, 2);
  const char* staging_name = staging.c_str() + vevu_path.size() + 1;
  std::FILE* records = fmemopen(content.data(), content.size(), "r");
  int written = 0;
  std::string failed_path;
  bool migrated = records && migrate_records(records, staging, &written, &failed_path);
  why = errno;
  if (records) std::fclose(records);
  if (!migrated) {
    remove_staging(vevu_dir, staging_name, written);
    Set_NAD_Fault_Text(NAD_FAULT_USER_STORE,
                       "Die alten Benutzer-NADs %s können nicht übernommen werden: %s kann "
                       "nicht geschrieben werden (%s)",
                       legacy_path.c_str(), failed_path.empty() ? staging.c_str() : failed_path.c_str(),
                       File_Error_Text(why));
    return report_error(4);
  }
  // mkdtemp makes the folder for its owner alone; the store is the user's
  // folder like any other.
  mode_t mask = umask(0);
  umask(mask);
  fchmodat(vevu_dir, staging_name, 0777 & ~mask, 0);
  // Never over a store that another program made meanwhile.
  if (renameat2(vevu_dir, staging_name, vevu_dir, "NADS", RENAME_NOREPLACE) != 0) {
    why = errno;
    remove_staging(vevu_dir, staging_name, written);
    return store_not_made(folder, why, 3);
  }
  return store_ready();
}

}  // namespace

int (*nad_migration_write)(const char* path, const NAD_Record* record) = Write_NAD_File_To_Path;

int Safeguard_Proper_Version(void) {
  const char* vevu = KAVGetEnv("VEVU");
  if (!vevu) {
    // No user's folder: there are no user sets to list.
    Set_NAD_Fault(NAD_FAULT_USER_STORE, nullptr);
    return report_error(1);
  }
  char mapped[4096];
  if (!Map_Platform_Path(vevu, mapped, sizeof mapped) || !mapped[0]) {
    Set_NAD_Fault_Text(NAD_FAULT_USER_STORE, "Der Ordner der Benutzer-NADs ist nicht zugänglich (%s)",
                       File_Error_Text(ENAMETOOLONG));
    return report_error(3);
  }
  const std::string vevu_path = mapped;
  const std::string folder = vevu_path + "/NADS";
  int result = 0;
  if (store_settled(folder, &result)) return result;  // migrated before, or not usable

  // One migration at a time: a run that comes second waits, then finds the
  // store the first one made.
  int vevu_dir = open(vevu_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (vevu_dir < 0 || flock(vevu_dir, LOCK_EX) != 0) {
    int why = errno;
    if (vevu_dir >= 0) close(vevu_dir);
    return store_not_made(folder, why, 2);
  }
  // The run this one waited for may have made it.
  if (!store_settled(folder, &result)) result = migrate_locked(vevu_dir, vevu_path, folder);
  close(vevu_dir);  // and with it the lock
  return result;
}

Legacy_NAD_Entry* Create_Legacy_NAD_Entry(void) {
  auto* entry = static_cast<Legacy_NAD_Entry*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "Legacy_NAD_Entry", 1, sizeof(Legacy_NAD_Entry)));
  if (!entry) return nullptr;
  entry->flag_index = 19;
  entry->origin = 1;
  std::snprintf(entry->name, sizeof entry->name, "%s", standard_entry_name);
  set_entry_defaults(entry);
  append_entry(entry);
  legacy_current = entry;
  return entry;
}

void Set_Legacy_Load_Factor_Defaults(Legacy_Load_Factors* factors) {
  if (!factors) return;
  EC0_Parameters ec0;
  Set_EC0_Defaults(&ec0);
  std::memcpy(factors->building_gamma, ec0.building_gamma, sizeof factors->building_gamma);
  for (int c = 0; c < 12; ++c)
    for (int i = 0; i < 3; ++i) factors->building_psi[c][i] = ec0.building_psi[c][i];
}

int Read_Legacy_Load_Factors(std::FILE* f, Legacy_Load_Factors* factors) {
  if (!f || !factors) return 0;
  char word[64] = "";
  if (std::fscanf(f, "%63s", word) != 1 || std::strcmp(word, "Lastfaktoren") != 0) return 0;
  NAD_Block_Scanner s{f};
  int level = 0;
  s.integer(&level);
  for (int situation = 0; situation < 4 && s.ok; ++situation) {
    if (situation > 0 && level <= 0) break;
    for (auto& pair : factors->building_gamma[situation]) s.real(&pair[0]) && s.real(&pair[1]);
  }
  for (auto& psi : factors->building_psi) s.real(&psi[0]) && s.real(&psi[1]) && s.real(&psi[2]);
  return s.ok ? 1 : 0;
}

Legacy_NAD_Entry* Read_Legacy_NAD_List(void) {
  Reset_Legacy_NAD_List();
  if (Legacy_NAD_Entry* standard = Create_Legacy_NAD_Entry()) standard->origin = 0;
  if (const char* vevu = KAVGetEnv("VEVU")) {
    if (std::FILE* f = KAV_fopen(below_vevu(vevu, "NADs-EC2.DEF").c_str(), "r")) {
      char line[200];
      while (NAD_Read_Bounded_Line(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        Legacy_NAD_Entry* entry = Create_Legacy_NAD_Entry();
        if (!entry) break;
        int flag = 0;
        if (std::fscanf(f, " %d", &flag) == 1) entry->flag_index = flag;
        char name[QUOTED_STRING_SIZE] = "";
        Read_Quoted_String(f, name);
        std::snprintf(entry->name, sizeof entry->name, "%.*s", legacy_name_length, name);
        Blank_Unquotable_Bytes(entry->name, 0);
        read_entry_blocks(f, entry);
        Read_Legacy_Load_Factors(f, &entry->load_factors);
      }
      std::fclose(f);
    }
  }
  Legacy_NAD_Entry* germany = nullptr;
  for (Legacy_NAD_Entry* e = legacy_head; e; e = e->next)
    if (e->flag_index == 18) {
      germany = e;
      break;
    }
  legacy_current = germany ? germany : legacy_head;
  legacy_loaded = 1;
  return germany;
}

int Read_Legacy_Active_NAD(std::FILE* f) {
  auto* entry = static_cast<Legacy_NAD_Entry*>(
      Allocate_Cleared_Memory(__FILE__, __LINE__, "Legacy_NAD_Entry", 1, sizeof(Legacy_NAD_Entry)));
  if (!entry) return 1;
  entry->flag_index = 17;
  entry->origin = 2;
  std::snprintf(entry->name, sizeof entry->name, "%s", "lokale Definitionen");
  set_entry_defaults(entry);
  if (f) {
    read_entry_blocks(f, entry);
    Read_Legacy_Load_Factors(f, &entry->load_factors);
  }
  append_entry(entry);
  legacy_current = entry;

  for (Legacy_NAD_Entry* e = legacy_head; e && e != entry; e = e->next) {
    if (!same_set(e, entry)) continue;
    legacy_current = e;
    legacy_tail = entry->prev;
    if (legacy_tail)
      legacy_tail->next = nullptr;
    else
      legacy_head = nullptr;
    Free_Memory(__FILE__, __LINE__, "Legacy_NAD_Entry", entry);
    --legacy_count;
    break;
  }
  return 1;
}

int Read_Legacy_NAD_Block(std::FILE* f) {
  if (!legacy_loaded) Read_Legacy_NAD_List();
  if (f && Find_Keyword_Line("ACTIV_NAD_EC2", f, nullptr)) return Read_Legacy_Active_NAD(f);
  return 0;
}

const char* Get_Legacy_NAD_Name(void) {
  if (!legacy_loaded) Read_Legacy_NAD_List();
  return legacy_current ? legacy_current->name : "*** unbekannt ***";
}

void Draw_Legacy_NAD_Flag(int x1, int y1, int x2, int y2, int mode, unsigned flag) {
  int cell = flag > 19 ? 17 : static_cast<int>(flag);
  pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, 19 * cell, 25, 19 * cell + 18, x1, y1, x2,
                              y2, mode, -1, 255, 251, 240);
}

void Reset_Legacy_NAD_List(void) {
  for (Legacy_NAD_Entry* e = legacy_head; e;) {
    Legacy_NAD_Entry* next = e->next;
    Free_Memory(__FILE__, __LINE__, "Legacy_NAD_Entry", e);
    e = next;
  }
  legacy_head = legacy_tail = legacy_current = nullptr;
  legacy_count = 0;
  legacy_loaded = 0;
}

int Count_EC2_Verifications(void) {
  return count_types({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}
int Count_EC3_Verifications(void) { return count_types({211, 212, 213, 214}); }
int Count_EC5_Verifications(void) { return count_types({221, 222, 224, 225}); }
int Count_EC6_Verifications(void) { return 0; }
int Count_EC9_Verifications(void) { return count_types({261, 262}); }
int Count_Verifications_988_999(void) { return count_types({988, 989, 998, 999}); }
