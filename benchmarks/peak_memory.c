/* Runs a program and writes its peak resident memory in kB into a file.
     peak_memory OUT PROGRAM [ARGS...]
   The kernel counts a started program's peak from the process it was
   started from: started from the benchmark (some MB), a smaller program
   could not be seen below that. Started from this small program, it can.
   Ends with the program's exit code (127 when it could not be started). */
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) return 127;
  pid_t pid;
  if (posix_spawn(&pid, argv[2], NULL, NULL, argv + 2, environ) != 0) return 127;
  int status = 0;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return 127;
  FILE* out = fopen(argv[1], "w");
  if (!out || fprintf(out, "%ld\n", usage.ru_maxrss) < 0 || fclose(out) != 0) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
