// Environment services on Linux: the process environment stands in for the
// desktop's settings, programs start with posix_spawn, never through a shell.
#include "platform/kav_env.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace {
const void* registered_stdio_table = nullptr;
int (*close_function)(void) = nullptr;
std::string frame_title;
std::string clipboard_text;

void copy_bounded(char* out, std::size_t size, const std::string& text) {
  if (!out || size == 0) return;
  std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}
}  // namespace

const char* KAVGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

int KAVGetUserString(const char* key, char* buffer, int size) {
  if (!key || !buffer || size <= 0) return 0;
  std::string variable = std::string("KAV_USER_") + key;
  const char* value = std::getenv(variable.c_str());
  if (!value) return 0;
  copy_bounded(buffer, static_cast<std::size_t>(size), value);
  return 1;
}

const char* CurOb_Privat_Datapath(void) {
  const char* path = std::getenv("KAV_PRIVATE_DATAPATH");
  return (path && *path) ? path : nullptr;
}

int CurOb_Application_Number(void) {
  const char* value = std::getenv("KAV_APPLICATION");
  if (!value || !*value) return 100;
  char* end = nullptr;
  long number = std::strtol(value, &end, 10);
  if (end == value || number < 0 || number > 100000) return 100;
  return static_cast<int>(number);
}

namespace {
// Waits for the child; its exit code, or -1 when it did not end normally.
std::intptr_t exit_code_of(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

std::intptr_t KAVSpawnv(int mode, const char* program, char* const argv[]) {
  if (!program) return -1;
  char mapped[4096];
  if (!Map_Platform_Path(program, mapped, sizeof mapped)) return -1;
  char* fallback_argv[] = {mapped, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, mapped, nullptr, nullptr, argv ? argv : fallback_argv, environ) != 0)
    return -1;
  if (mode != 0) return pid;
  return exit_code_of(pid);
}

std::intptr_t KAVSpawnvToFile(const char* program, char* const argv[], const char* output) {
  if (!program || !output) return -1;
  char mapped[4096], out[4096];
  if (!Map_Platform_Path(program, mapped, sizeof mapped) || !Map_Platform_Path(output, out, sizeof out))
    return -1;
  char* fallback_argv[] = {mapped, nullptr};
  // The output file is created anew and exclusively: a link or a file that
  // someone put there first is never followed or written into (report files
  // have fixed names in TEMP, where others may write too).
  if (unlink(out) != 0 && errno != ENOENT) return -1;
  int fd = open(out, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) {
    close(fd);
    return -1;
  }
  pid_t pid = 0;
  int started = posix_spawn_file_actions_adddup2(&actions, fd, 1) == 0 &&
                posix_spawn(&pid, mapped, &actions, nullptr, argv ? argv : fallback_argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fd);
  if (!started) return -1;
  return exit_code_of(pid);
}

// 1 means "no such process runs (any more)": the caller starts a new one;
// 0 while it runs. An ended process is reaped here.
int CheckKAVProcess(std::intptr_t process) {
  if (process <= 0) return 1;
  int status = 0;
  pid_t done = waitpid(static_cast<pid_t>(process), &status, WNOHANG);
  return done == 0 ? 0 : 1;
}

void ShowKAVProcessWindow(std::intptr_t, int) {}

int FindKAVWindow(const char*, int) { return 0; }

int KAVRemoveFile(const char* path, int) {
  if (!path) return 0;
  char mapped[4096];
  if (!Map_Platform_Path(path, mapped, sizeof mapped)) return 0;
  return std::remove(mapped) == 0 ? 1 : 0;
}

void KAVSleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int KAVCopyFile(const char* from, const char* to, int flag) {
  if (!from || !to) return 0;
  char source[4096];
  if (!Map_Platform_Path(from, source, sizeof source)) return 0;
  // The copy is written under the name given, never over a file whose name
  // differs only in case.
  std::string target = to;
  for (char& c : target)
    if (c == '\\') c = '/';
  struct stat from_info, to_info;
  if (stat(source, &from_info) != 0) return 0;
  if (stat(target.c_str(), &to_info) == 0) {
    if (flag != 0) return 0;
    if (from_info.st_dev == to_info.st_dev && from_info.st_ino == to_info.st_ino) return 0;
  }
  std::FILE* in = std::fopen(source, "rb");
  if (!in) return 0;
  std::FILE* out = std::fopen(target.c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return 0;
  }
  char block[8192];
  bool ok = true;
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, in)) > 0)
    if (std::fwrite(block, 1, n, out) != n) {
      ok = false;
      break;
    }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  return ok ? 1 : 0;
}

void KAVSetStdioFctPtr(const void* table) { registered_stdio_table = table; }
const void* KAVGetStdioFctPtr(void) { return registered_stdio_table; }
void KAVSetCloseFct(int (*callback)(void)) { close_function = callback; }
int (*KAVGetCloseFct(void))(void) { return close_function; }
void KAVSetFrameTitle(const char* title) { frame_title = title ? title : ""; }
const char* KAVGetFrameTitle(void) { return frame_title.c_str(); }

namespace {
int (*clipboard_get)(char*, int) = nullptr;
int (*clipboard_set)(const char*) = nullptr;
}  // namespace

void KAVSetClipboardHandlers(int (*get)(char*, int), int (*set)(const char*)) {
  clipboard_get = get;
  clipboard_set = set;
}

int KAVGetClipboardText(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  if (clipboard_get) return clipboard_get(buffer, size);
  copy_bounded(buffer, static_cast<std::size_t>(size), clipboard_text);
  return static_cast<int>(std::strlen(buffer));
}
int KAVSetClipboardText(const char* text) {
  if (clipboard_set) return clipboard_set(text ? text : "") == 0 ? 0 : 1;
  clipboard_text = text ? text : "";
  return 0;
}

// ---- directory search

namespace {
void split_pattern(const char* path, std::string& folder, std::string& pattern) {
  std::string p = path ? path : "";
  for (char& c : p)
    if (c == '\\') c = '/';
  std::size_t slash = p.rfind('/');
  if (slash == std::string::npos) {
    folder.assign(".");
    pattern.assign(p);
  } else {
    folder.assign(p, 0, slash == 0 ? 1 : slash);
    pattern.assign(p, slash + 1, std::string::npos);
  }
}

// The last byte of the pattern field marks a search for folders only.
bool is_folder(const DOS_Find_Record* record, const char* name) {
  std::string path = std::string(record->folder) + "/" + name;
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int next_match(DOS_Find_Record* record) {
  DIR* dir = static_cast<DIR*>(record->handle);
  if (!dir) return 1;
  bool folders_only = record->pattern[sizeof record->pattern - 1] == 'D';
  while (dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    if (folders_only && !is_folder(record, entry->d_name)) continue;
    // Windows patterns match without regard to case.
    if (fnmatch(record->pattern, entry->d_name, FNM_CASEFOLD) == 0) {
      copy_bounded(record->name, sizeof record->name, entry->d_name);
      return 0;
    }
  }
  return 1;
}
}  // namespace

namespace {
int find_first(const char* path, DOS_Find_Record* record, bool folders_only) {
  if (!record) return 1;
  std::memset(record, 0, sizeof *record);
  std::string folder, pattern;
  split_pattern(path, folder, pattern);
  // A cut pattern or folder would search for other files.
  const std::size_t room = sizeof record->pattern - (folders_only ? 1 : 0);
  if (pattern.size() >= room) return 1;
  char mapped[sizeof record->folder];
  if (!Map_Platform_Path(folder.c_str(), mapped, sizeof mapped)) return 1;
  copy_bounded(record->folder, sizeof record->folder, mapped);
  copy_bounded(record->pattern, room, pattern);
  if (folders_only) record->pattern[sizeof record->pattern - 1] = 'D';
  record->handle = opendir(mapped);
  return next_match(record);
}
}  // namespace

int DOSFindFirstFile(const char* path, DOS_Find_Record* record) { return find_first(path, record, false); }
int DOSFindFirstDirectory(const char* path, DOS_Find_Record* record) { return find_first(path, record, true); }

int DOSFindNext(DOS_Find_Record* record) { return record ? next_match(record) : 1; }

void DOSFindClose(DOS_Find_Record* record) {
  if (record && record->handle) {
    closedir(static_cast<DIR*>(record->handle));
    record->handle = nullptr;
  }
}

// ---- path mapping

char* Map_Platform_Path(const char* path, char* out, std::size_t size) {
  if (!out || size == 0) return nullptr;
  std::string p = path ? path : "";
  for (char& c : p)
    if (c == '\\') c = '/';
  struct stat info;
  if (!p.empty() && stat(p.c_str(), &info) != 0) {
    // Shipped data files are named in various cases by their callers.
    std::size_t slash = p.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
          p = (slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) + entry->d_name;
          break;
        }
      closedir(dir);
    }
  }
  if (p.size() >= size) {
    out[0] = '\0';
    return nullptr;
  }
  copy_bounded(out, size, p);
  return out;
}

int KAV_Regular_File_Only(int fd) {
  if (fd < 0) return -1;
  struct stat info;
  int error = fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
  if (error) {
    close(fd);
    errno = error;
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::FILE* KAV_fopen(const char* path, const char* mode) {
  if (!path || !mode) {
    errno = EINVAL;
    return nullptr;
  }
  char mapped[4096];
  if (!Map_Platform_Path(path, mapped, sizeof mapped)) {
    // The callers tell the cause from errno: a path that does not fit.
    errno = ENAMETOOLONG;
    return nullptr;
  }
  if (mode[0] != 'r') return std::fopen(mapped, mode);
  // A pipe, a device or a folder is no data file: opened without waiting
  // for a writer and refused, it cannot hold up the run.
  bool update = std::strchr(mode, '+') != nullptr;
  int fd = KAV_Regular_File_Only(open(mapped, (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC));
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, mode);
  if (!file) {
    int error = errno;
    close(fd);
    errno = error;
  }
  return file;
}
