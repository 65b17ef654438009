// Programs the tests start: with exactly the given environment, in a
// folder, standard output and error into files, waited for.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

// How a started program ended.
struct Program_End {
  bool started = false;  // false: it could not be started
  int status = 0;        // the wait status
};

// Starts file (looked up on PATH with search) with the words as its
// arguments, words[0] its own name, and exactly the environment pairs
// ("NAME=value"), in folder. out and err name the files that take standard
// output and error (made or emptied; "/dev/null" drops them); nullptr
// leaves the stream the test's own. Waits for the end.
inline Program_End Spawn_And_Wait(const char* file, std::vector<std::string> words,
                                  std::vector<std::string> environment,
                                  const std::filesystem::path& folder, const char* out,
                                  const char* err, bool search = false) {
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (std::string& p : environment) envp.push_back(p.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (out) posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (err) posix_spawn_file_actions_addopen(&actions, 2, err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Program_End end;
  pid_t pid = 0;
  int spawned = search ? posix_spawnp(&pid, file, &actions, nullptr, argv.data(), envp.data())
                       : posix_spawn(&pid, file, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) {
    end.started = true;
    waitpid(pid, &end.status, 0);
  }
  return end;
}

// The exit code of a program that ended by itself; -1 otherwise.
inline int Exit_Code(const Program_End& end) {
  return end.started && WIFEXITED(end.status) ? WEXITSTATUS(end.status) : -1;
}

// The environment of a refresh run as the system starts it: the shipped
// data and programs, the folder as TEMP.
inline std::vector<std::string> Refresh_Environment(const std::filesystem::path& folder) {
  const std::filesystem::path data = std::filesystem::path(TORVA_SOURCE_DIR) / "data";
  return {"DATA=" + data.string(), "EXEC=" + (data / "exec").string(), "TEMP=" + folder.string(),
          "KAV_PRIVATE_DATAPATH=" + (data / "private").string()};
}
