// Work-directory files and temporary files.
#include "common/work_files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/file_calls.h"
#include "common/process_services.h"
#include "platform/kav_env.h"

namespace {

char work_file_prefix[WORK_PATH_MAX + 1];
int work_file_prefix_length = 0;
char work_directory[WORK_PATH_MAX + 1];

struct Temp_File_Slot {
  std::FILE* file;
  char name[4096];  // the whole path, however long TEMP is
};
Temp_File_Slot temp_files[TEMP_FILE_SLOTS];
int open_temp_files = 0;  // so that a run without any never walks the table

bool is_separator(char c) { return c == '\\' || c == '/'; }

void copy_bounded(char* out, std::size_t size, const char* text) {
  std::size_t n = 0;
  while (text && text[n] && n < size - 1) {
    out[n] = text[n];
    ++n;
  }
  out[n] = '\0';
}

// prefix + name, or false when longer than WORK_PATH_MAX.
bool prefixed(const char* name, std::string& path) {
  path.assign(work_file_prefix);
  if (name) path.append(name);
  return path.size() <= static_cast<std::size_t>(WORK_PATH_MAX);
}

// Path as the file system sees it (folder separators, case of data files).
std::string mapped(const std::string& path) {
  char out[4096];
  Map_Platform_Path(path.c_str(), out, sizeof out);
  return out;
}

// Exclusive creation of a new file in TEMP; returns its descriptor (-1 on
// failure) and its name.
int create_temp_file(std::string& name) {
  const char* temp = KAVGetEnv("TEMP");
  std::string folder = (temp && *temp) ? mapped(temp) : std::string("/tmp");
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::string pattern = folder + "/KAVXXXXXX";
  std::string writable(pattern);
  int fd = mkstemp(writable.data());
  if (fd < 0) return -1;
  name = writable;
  return fd;
}

bool skip_c_space(const char*& p) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r') ++p;
  return *p != '\0';
}

}  // namespace

// ---- prefix and paths

const char* Set_Work_File_Prefix(const char* text) {
  copy_bounded(work_file_prefix, sizeof work_file_prefix, text);
  work_file_prefix_length = static_cast<int>(std::strlen(work_file_prefix));
  const char* last_separator = nullptr;
  for (const char* p = work_file_prefix; *p; ++p)
    if (is_separator(*p)) last_separator = p;
  const char* last_colon = std::strrchr(work_file_prefix, ':');
  if (last_separator) {
    // A prefix in the root folder keeps the root as its directory.
    std::size_t n = last_separator == work_file_prefix ? 1 : last_separator - work_file_prefix;
    std::memcpy(work_directory, work_file_prefix, n);
    work_directory[n] = '\0';
  } else if (last_colon) {
    std::size_t n = last_colon - work_file_prefix + 1;
    std::memcpy(work_directory, work_file_prefix, n);
    work_directory[n] = '\0';
  } else {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) && std::strlen(cwd) <= static_cast<std::size_t>(WORK_PATH_MAX))
      std::strcpy(work_directory, cwd);
    else
      work_directory[0] = '\0';
  }
  return work_file_prefix;
}

const char* Get_Work_File_Prefix(void) { return work_file_prefix; }
const char* Get_Work_Directory(void) { return work_directory; }

char* Build_Work_File_Path(char* buffer, const char* name, int size) {
  if (!buffer || size <= 0) return nullptr;
  std::string path;
  bool fits = prefixed(name, path);
  copy_bounded(buffer, static_cast<std::size_t>(size), path.c_str());
  if (!fits || path.size() > static_cast<std::size_t>(size - 1)) return nullptr;
  return buffer;
}

char* Get_Work_File_Path(const char* name) {
  static char path[WORK_PATH_MAX + 1];
  return Build_Work_File_Path(path, name, sizeof path);
}

namespace {

// A file this program names itself: only the folder separators mapped, no
// search for another case (that is for shipped data files and for reading).
std::string own(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

// The open flags of a stdio mode other than plain reading.
int write_flags(const char* mode) {
  bool update = std::strchr(mode, '+') != nullptr;
  int access = update ? O_RDWR : O_WRONLY;
  switch (mode[0]) {
    case 'w': return access | O_CREAT | O_TRUNC;
    case 'a': return access | O_CREAT | O_APPEND;
    case 'r': return update ? O_RDWR : -1;
    default: return -1;
  }
}

// The stdio mode of a checked stream: the letter and '+', no 'b'.
std::string stream_mode(const char* mode) {
  std::string m(1, mode[0]);
  if (std::strchr(mode, '+')) m += '+';
  return m;
}

// The exact file, never through a link, only a regular one (a pipe with no
// reader would hold the run), as a checked stream.
std::FILE* open_exact(const std::string& file, int flags, const char* mode) {
  int fd = KAV_Regular_File_Only(File_Open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  return fd < 0 ? nullptr : Open_Checked_Stream(fd, stream_mode(mode).c_str());
}

}  // namespace

std::FILE* Open_Work_File(const char* name, const char* mode) {
  std::string path;
  if (!mode || !prefixed(name, path)) {
    errno = mode ? ENAMETOOLONG : EINVAL;
    return nullptr;
  }
  if (mode[0] == 'r' && !std::strchr(mode, '+')) {
    if (File_Call_Fault(FILE_CALL_OPEN)) return nullptr;
    return KAV_fopen(path.c_str(), mode);
  }
  int flags = write_flags(mode);
  if (flags < 0) {
    errno = EINVAL;
    return nullptr;
  }
  return open_exact(own(path), flags, mode);
}

std::FILE* Create_Work_File(const char* name, const char* mode) {
  std::string path;
  bool update = mode && std::strcmp(mode, "w+") == 0;
  if (!mode || (!update && std::strcmp(mode, "w") != 0)) {
    errno = EINVAL;
    return nullptr;
  }
  if (!name || !prefixed(name, path)) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  std::string file = own(path);
  unlink(file.c_str());
  // Exclusive: a name that came back meanwhile (or a link put there) is
  // never written through.
  return open_exact(file, (update ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL, mode);
}


int Work_File_Exists(const char* name) {
  std::string path;
  if (!prefixed(name, path)) return 0;
  return access(mapped(path).c_str(), F_OK) == 0 ? 1 : 0;
}

int Remove_Work_File(const char* name) {
  std::string path;
  if (!name || !prefixed(name, path)) return 1;
  // unlink removes a link itself, never the file it points to.
  return unlink(own(path).c_str()) == 0 ? 0 : 1;
}

int Rename_Work_File(const char* old_name, const char* new_name) {
  std::string from, to;
  if (!old_name || !new_name || !prefixed(old_name, from) || !prefixed(new_name, to)) return 0;
  return File_Rename(own(from).c_str(), own(to).c_str()) == 0 ? 1 : 0;
}

int Copy_Work_File(const char* from, const char* to, int flag) {
  std::string source, target;
  if (!prefixed(from, source) || !prefixed(to, target)) return 0;
  return KAVCopyFile(source.c_str(), target.c_str(), flag) != 0 ? 1 : 0;
}

int Remove_Work_Files_Matching(const char* pattern) {
  std::string path;
  if (!prefixed(pattern, path)) return -1;
  std::size_t name_start = 0;
  std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string::npos)
    name_start = separator + 1;
  else if (std::size_t colon = path.find(':'); colon != std::string::npos)
    name_start = colon + 1;
  // The prefix is a component id from outside: its own characters are never
  // wildcards, so a found name must begin with them literally; the rest must
  // match the pattern in its case too (the search itself ignores case).
  std::string own_name;
  if (static_cast<std::size_t>(work_file_prefix_length) > name_start)
    own_name.assign(work_file_prefix + name_start);
  const char* name_pattern = pattern;
  for (const char* p = pattern; *p; ++p)
    if (*p == '/' || *p == '\\') name_pattern = p + 1;
  int count = 0;
  DOS_Find_Record record;
  int found = DOSFindFirstFile(path.c_str(), &record);
  while (found == 0) {
    if (std::strncmp(record.name, own_name.c_str(), own_name.size()) == 0 &&
        fnmatch(name_pattern, record.name + own_name.size(), 0) == 0) {
      std::string file = path.substr(0, name_start) + record.name;
      std::string full = mapped(file);
      if (!full.empty() && full[0] != '/') {
        char cwd[4096];
        full = getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + full : std::string();
      }
      if (!full.empty() && full.size() <= static_cast<std::size_t>(WORK_PATH_MAX)) {
        unlink(full.c_str());
        ++count;
      }
    }
    found = DOSFindNext(&record);
  }
  DOSFindClose(&record);
  return count;
}

// ---- temporary files

char* Make_Temp_File_Name(char* buffer, int size) {
  if (!buffer || size <= 0) return nullptr;
  std::string name;
  int fd = create_temp_file(name);
  if (fd < 0) return nullptr;
  close(fd);
  if (name.size() > static_cast<std::size_t>(size - 1)) {
    unlink(name.c_str());
    buffer[0] = '\0';
    return nullptr;
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return buffer;
}

std::FILE* Open_Temp_File(const char* mode) {
  if (!mode) return nullptr;
  Temp_File_Slot* slot = nullptr;
  for (Temp_File_Slot& s : temp_files)
    if (!s.file) {
      slot = &s;
      break;
    }
  if (!slot) return nullptr;
  std::string name;
  int fd = create_temp_file(name);
  if (fd < 0) return nullptr;
  if (name.size() >= sizeof slot->name) {
    close(fd);
    unlink(name.c_str());
    return nullptr;
  }
  std::FILE* file = fdopen(fd, mode);
  if (!file) {
    close(fd);
    unlink(name.c_str());
    return nullptr;
  }
  slot->file = file;
  std::strcpy(slot->name, name.c_str());
  ++open_temp_files;
  return file;
}

int Close_Temp_File(std::FILE* file) {
  if (!file) return 0;
  for (Temp_File_Slot& slot : temp_files)
    if (slot.file == file) {
      int closed = std::fclose(file);
      slot.file = nullptr;
      --open_temp_files;
      std::remove(slot.name);
      slot.name[0] = '\0';
      return closed == 0 ? 1 : 0;
    }
  return 0;
}

void Close_Temp_Files(void) {
  if (open_temp_files == 0) return;
  for (Temp_File_Slot& slot : temp_files)
    if (slot.file) Close_Temp_File(slot.file);
}

const char* File_Error_Text(int error) {
  switch (error) {
    case ENOSPC: return "kein Platz auf dem Datenträger";
    case EDQUOT: return "Speicherkontingent erschöpft";
    case EFBIG: return "Datei über der erlaubten Größe";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EROFS: return "Datenträger nur lesbar";
    case EIO: return "Ein-/Ausgabefehler";
    case ENOENT: return "Datei oder Ordner nicht vorhanden";
    case ENOTDIR: return "Ordner nicht vorhanden";
    case ENAMETOOLONG: return "Name zu lang";
    case ENXIO: return "keine gewöhnliche Datei";
    case EISDIR: return "ein Ordner, keine Datei";
    case ELOOP: return "symbolische Verknüpfung an dieser Stelle oder im Kreis";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case EINTR: return "unterbrochen";
    case 0: return "Fehler beim Schreiben";
    default: return std::strerror(error);
  }
}

// ---- number lists

namespace {

// One line of numbers into values[0, count), the ones missing 0. parse reads
// one number at p, moves p past it and gives false where none is readable.
template <class T, class Parse>
int read_number_line(std::FILE* file, T* values, int count, Parse parse) {
  char line[200];
  if (!file || !std::fgets(line, sizeof line, file)) {
    for (int i = 0; values && i < count; ++i) values[i] = T{};
    return 0;
  }
  if (count <= 0 || !values) return 1;
  int n = 0;
  const char* p = line;
  while (n < count && skip_c_space(p) && parse(p, &values[n])) ++n;
  for (; n < count; ++n) values[n] = T{};
  return 1;
}

}  // namespace

int Read_Real_Line(std::FILE* file, double* values, int count) {
  return read_number_line(file, values, count, [](const char*& p, double* value) {
    char* end = nullptr;
    *value = std::strtod(p, &end);
    if (end == p) return false;
    p = end;
    return true;
  });
}

int Read_Int_Line(std::FILE* file, int* values, int count) {
  return read_number_line(file, values, count, [](const char*& p, int* value) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(p, &end, 0);
    // A number beyond an int is not a readable value.
    if (end == p || errno == ERANGE || v > INT_MAX || v < INT_MIN) return false;
    *value = static_cast<int>(v);
    p = end;
    return true;
  });
}

int Read_Reals(std::FILE* file, double* values, int count) {
  if (!file || !values || count <= 0) return 0;
  int n = 0;
  while (n < count && std::fscanf(file, " %lf", &values[n]) == 1) ++n;
  for (int i = n; i < count; ++i) values[i] = 0.0;
  return n;
}

int Read_Ints(std::FILE* file, int* values, int count) {
  if (!file || !values || count <= 0) return 0;
  int n = 0;
  long value = 0;
  while (n < count && std::fscanf(file, " %li", &value) == 1) {
    if (value > INT_MAX || value < INT_MIN) break;
    values[n++] = static_cast<int>(value);
  }
  for (int i = n; i < count; ++i) values[i] = 0;
  return n;
}

// ---- replacing a file whole

int Final_File_Target(const char* path, char* target, int size) {
  if (!path || !target || size <= 0) return 0;
  std::string p = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info;
    if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      if (p.size() >= static_cast<std::size_t>(size)) return 0;
      std::memcpy(target, p.c_str(), p.size() + 1);
      return 1;
    }
    char link[PATH_MAX];
    ssize_t n = readlink(p.c_str(), link, sizeof link - 1);
    if (n <= 0) return 0;
    link[n] = '\0';
    std::size_t slash = p.rfind('/');
    if (link[0] == '/' || slash == std::string::npos)
      p = link;
    else
      p = p.substr(0, slash + 1) + link;
  }
  errno = ELOOP;
  return 0;
}

namespace {

// The temporary file's path in the target's folder.
bool temp_path_beside(const char* target, const char* name, char* temp, std::size_t size) {
  const char* slash = std::strrchr(target, '/');
  int folder = slash ? static_cast<int>(slash - target + 1) : 0;
  int n = std::snprintf(temp, size, "%.*s%s", folder, target, name);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

// The temporary files of replacements not ended yet, with the file each
// name was made for: at the end of a run only those go, and only while the
// name still names that file.
struct Unfinished_File {
  char path[4096];
  dev_t device;
  ino_t inode;
};
constexpr int UNFINISHED_SLOTS = 8;
Unfinished_File unfinished[UNFINISHED_SLOTS];

void note_unfinished(const char* path, int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return;
  for (Unfinished_File& u : unfinished)
    if (!u.path[0]) {
      std::snprintf(u.path, sizeof u.path, "%s", path);
      u.device = info.st_dev;
      u.inode = info.st_ino;
      return;
    }
}

void forget_unfinished(const char* path) {
  for (Unfinished_File& u : unfinished)
    if (u.path[0] && std::strcmp(u.path, path) == 0) u.path[0] = '\0';
}

// Removes path only while it names the file (device, inode); a link is
// removed itself, never the file it points to.
void remove_if_same(const char* path, dev_t device, ino_t inode) {
  struct stat info;
  if (lstat(path, &info) == 0 && info.st_dev == device && info.st_ino == inode) unlink(path);
}

// The existing file (info its status) may not be written: errno EACCES.
// No write bit at all is read-only for everyone, the administrator too, who
// may write any file.
bool refuses_writes(const char* file, const struct stat& info) {
  if ((info.st_mode & 0222) != 0 && access(file, W_OK) == 0) return false;
  errno = EACCES;
  return true;
}

}  // namespace

int File_Is_Read_Only(const char* path) {
  char target[4096];
  struct stat info;
  if (!Final_File_Target(path, target, sizeof target) || stat(target, &info) != 0) return 0;
  return refuses_writes(target, info) ? 1 : 0;
}

std::FILE* Begin_File_Replacement(File_Replacement* r, const char* path, const char* temp_name) {
  if (!r || !path) return nullptr;
  r->file = nullptr;
  r->temp[0] = '\0';
  if (!Final_File_Target(path, r->target, sizeof r->target)) return nullptr;
  struct stat info;
  bool exists = stat(r->target, &info) == 0;
  if (exists && refuses_writes(r->target, info)) return nullptr;
  // Beside a link's target lie files of another folder: the temporary file
  // there takes a name no other file has, and nothing is removed.
  bool linked = std::strcmp(r->target, path) != 0;
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = -1;
  if (temp_name && !linked) {
    if (!temp_path_beside(r->target, temp_name, r->temp, sizeof r->temp)) {
      errno = ENAMETOOLONG;
      return nullptr;
    }
    unlink(r->temp);
    fd = File_Open(r->temp, flags, 0666);
  } else {
    // A name of its own: the process and a counter, tried until one is free.
    static unsigned counter = 0;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      char name[64];
      std::snprintf(name, sizeof name, ".~%ld-%u.tmp", static_cast<long>(getpid()), counter++);
      if (!temp_path_beside(r->target, name, r->temp, sizeof r->temp)) {
        errno = ENAMETOOLONG;
        return nullptr;
      }
      fd = File_Open(r->temp, flags, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
  }
  if (fd < 0) {
    r->temp[0] = '\0';
    return nullptr;
  }
  // The new file keeps the rights of the old one, or it is not written.
  if (exists && fchmod(fd, info.st_mode & 07777) != 0) {
    int error = errno;
    close(fd);
    unlink(r->temp);
    r->temp[0] = '\0';
    errno = error;
    return nullptr;
  }
  note_unfinished(r->temp, fd);
  r->file = Open_Checked_Stream(fd, "w");
  if (!r->file) {
    int error = errno;
    forget_unfinished(r->temp);
    unlink(r->temp);
    r->temp[0] = '\0';
    errno = error;
  }
  return r->file;
}

std::FILE* Begin_Work_File_Replacement(File_Replacement* r, const char* name, const char* temp_name) {
  std::string path;
  if (!r || !name || !temp_name || !prefixed(name, path)) {
    errno = ENAMETOOLONG;
    return nullptr;
  }
  const char* own_name = work_file_prefix;
  for (const char* p = work_file_prefix; *p; ++p)
    if (is_separator(*p)) own_name = p + 1;
  std::string temp = std::string(own_name) + temp_name;
  return Begin_File_Replacement(r, own(path).c_str(), temp.c_str());
}

int End_File_Replacement(File_Replacement* r, int written) {
  if (!r || !r->file) return 1;
  // On disk before it replaces the old file, so that a crash leaves one of them whole.
  int error = written ? Sync_Checked_Stream(r->file) : 0;
  int closed = Close_Checked_Stream(r->file);
  if (!error) error = closed;
  r->file = nullptr;
  // A run that a break reached puts nothing in place, up to the last moment.
  if (!error && Break_Signal_Caught()) error = EINTR;
  bool ok = written && !error;
  if (ok && File_Rename(r->temp, r->target) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) unlink(r->temp);
  forget_unfinished(r->temp);
  r->temp[0] = '\0';
  errno = ok ? 0 : error;
  return ok ? 0 : 1;
}

void Remove_Unfinished_Replacements(void) {
  for (Unfinished_File& u : unfinished)
    if (u.path[0]) {
      remove_if_same(u.path, u.device, u.inode);
      u.path[0] = '\0';
    }
}

// ---- the lock of a component's work files

namespace {

int lock_fd = -1;
int lock_depth = 0;
std::string lock_path;

}  // namespace

int Lock_Work_Files(const char* name) {
  if (lock_depth > 0) {
    ++lock_depth;
    return 0;
  }
  std::string path;
  if (!name || !prefixed(name, path)) {
    errno = ENAMETOOLONG;
    return 1;
  }
  path = own(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = KAV_Regular_File_Only(
        File_Open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd < 0) return 1;
    struct stat held, named;
    int locked;
    // Another signal than a break goes on waiting.
    while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR && !Break_Signal_Caught()) {
    }
    if (locked != 0) {
      int error = errno;
      close(fd);
      errno = error;
      return 1;
    }
    // The run before may have removed the file while this one waited: its
    // lock then guards a file that no other run finds.
    if (fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      lock_fd = fd;
      lock_path = path;
      lock_depth = 1;
      return 0;
    }
    close(fd);
  }
  errno = EAGAIN;
  return 1;
}

void Unlock_Work_Files(void) {
  if (lock_depth == 0) return;
  if (--lock_depth > 0) return;
  // Removed while held: a run waiting for it finds it gone and makes a new one.
  struct stat held;
  if (fstat(lock_fd, &held) == 0) remove_if_same(lock_path.c_str(), held.st_dev, held.st_ino);
  close(lock_fd);
  lock_fd = -1;
}

void Release_Work_File_Lock(void) {
  if (lock_depth > 0) lock_depth = 1;
  Unlock_Work_Files();
}
