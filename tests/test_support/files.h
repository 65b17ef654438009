// Files of the tests: whole files as bytes, temporary folders.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The bytes of a file; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes the bytes as the whole file.
inline void Put(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new folder /tmp/<prefix>_XXXXXX; empty when none could be made.
inline std::string Make_Temp_Folder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "_XXXXXX";
  const char* folder = mkdtemp(pattern.data());
  return folder ? folder : "";
}

// A temporary folder that goes with everything in it at the end of the scope.
struct Temp_Folder {
  std::filesystem::path path;
  explicit Temp_Folder(const std::string& prefix = "torva_test") : path(Make_Temp_Folder(prefix)) {}
  ~Temp_Folder() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
  Temp_Folder(const Temp_Folder&) = delete;
  Temp_Folder& operator=(const Temp_Folder&) = delete;
};

// Within its scope no file of this process grows beyond bytes: a write past
// that fails as on a full disk (the signal of the limit is ignored).
struct File_Size_Limit {
  rlimit old_limit;
  void (*old_handler)(int);
  explicit File_Size_Limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_limit);
    old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit{bytes, old_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~File_Size_Limit() {
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
  }
  File_Size_Limit(const File_Size_Limit&) = delete;
  File_Size_Limit& operator=(const File_Size_Limit&) = delete;
};

// Within its scope the process can open one file more than it has open:
// the open after that fails as with too many open files (EMFILE).
struct One_More_Open_File {
  rlimit old_limit;
  One_More_Open_File() {
    getrlimit(RLIMIT_NOFILE, &old_limit);
    // Files take the lowest free number: the one free now is the last.
    int lowest = open("/dev/null", O_RDONLY);
    if (lowest >= 0) close(lowest);
    rlimit limit{static_cast<rlim_t>(lowest + 1), old_limit.rlim_max};
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~One_More_Open_File() { setrlimit(RLIMIT_NOFILE, &old_limit); }
  One_More_Open_File(const One_More_Open_File&) = delete;
  One_More_Open_File& operator=(const One_More_Open_File&) = delete;
};

// The names of a folder's entries, sorted.
inline std::string Folder_Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}
