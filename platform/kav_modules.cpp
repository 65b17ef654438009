// Opening the platform's backend modules.
#include "platform/kav_modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Opened {
  std::string module;
  void* handle;  // null: could not be opened (said once)
};
std::vector<Opened> opened;

// The folder of the running program, without its last separator.
std::string program_folder() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return std::string();
  path[n] = '\0';
  char* slash = std::strrchr(path, '/');
  if (!slash) return std::string();
  *slash = '\0';
  return path;
}

void* open_module(const char* module) {
  std::string folder = program_folder();
  std::string error;
  for (int up = 0; up < 2 && !folder.empty(); ++up) {
    std::string path = folder + "/" + module;
    if (access(path.c_str(), R_OK) == 0) {
      // An absolute path: dlopen searches nowhere else.
      if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
      const char* why = dlerror();
      error = why ? why : path;
      break;
    }
    std::size_t slash = folder.rfind('/');
    folder = slash == std::string::npos || slash == 0 ? std::string() : folder.substr(0, slash);
  }
  if (error.empty()) error = std::string(module) + " nicht gefunden (neben dem Programm)";
  std::fprintf(stderr, "Modul %s: %s\n", module, error.c_str());
  return nullptr;
}

}  // namespace

void* Load_Platform_Module_Entry(const char* module, const char* entry) {
  if (!module || !entry) return nullptr;
  void* handle = nullptr;
  bool known = false;
  for (const Opened& o : opened)
    if (o.module == module) {
      handle = o.handle;
      known = true;
    }
  if (!known) {
    handle = open_module(module);
    opened.push_back({module, handle});
  }
  if (!handle) return nullptr;
  void* address = dlsym(handle, entry);
  if (!address) std::fprintf(stderr, "Modul %s: kein Eintrag %s\n", module, entry);
  return address;
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig (below the print module and the window) keeps what it resolved
// for the life of the process and frees it only in FcFini, which cairo never
// calls: not a leak of ours. The hook must be the program's own.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
