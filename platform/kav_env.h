// Environment services of the KAV desktop, written here for Linux.
// They read the process environment; see the notes in kav_env.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// Value of an environment variable, or null.
const char* KAVGetEnv(const char* name);
// A user setting of the environment (KAV_USER_<key> in the process
// environment); copies at most size-1 bytes; returns 1 when found, else 0.
int KAVGetUserString(const char* key, char* buffer, int size);
// Private data folder of the current object (KAV_PRIVATE_DATAPATH), or null.
const char* CurOb_Privat_Datapath(void);
// Application number of the running module (KAV_APPLICATION, default 100).
int CurOb_Application_Number(void);

// Starts a program with an argument vector (never through a shell; argv null:
// the program alone). Mode 0 waits and returns the program's exit status;
// any other mode returns the process at once (its id). -1 when it could not
// be started.
std::intptr_t KAVSpawnv(int mode, const char* program, char* const argv[]);
// The same, waiting, with the program's standard output written into the
// file output, made anew and exclusively (a link or file found there is
// removed first, never written through); the exit status, -1 when it could
// not be started.
std::intptr_t KAVSpawnvToFile(const char* program, char* const argv[], const char* output);
// 0 while a process started without waiting still runs; 1 when it has
// ended (it is reaped then) or is no process of ours: a caller that keeps a
// tool running starts it anew on 1.
int CheckKAVProcess(std::intptr_t process);
// Brings the window of a started process to the front (no windows here).
void ShowKAVProcessWindow(std::intptr_t process, int how);
// 1 when a window of the environment with that title (the first count
// characters compared) exists; the stand-in knows none (0).
int FindKAVWindow(const char* title, int count);
// Removes a file (through the path mapping); 1 when it was removed.
int KAVRemoveFile(const char* path, int flag);
void KAVSleep(int milliseconds);
// Copies a file; returns non-zero on success. flag 0 overwrites the target,
// any other flag leaves an existing target alone and fails. A file is never
// copied onto itself (that would empty it). The target is the name as given
// (folder separators mapped), never another file whose name differs in case.
int KAVCopyFile(const char* from, const char* to, int flag);

// The program hands its stdio functions to the libraries.
void KAVSetStdioFctPtr(const void* table);
const void* KAVGetStdioFctPtr(void);
// Close request of the frame: the callback answers 0 to keep running.
void KAVSetCloseFct(int (*callback)(void));
int (*KAVGetCloseFct(void))(void);
void KAVSetFrameTitle(const char* title);
const char* KAVGetFrameTitle(void);

// Clipboard (code page 850 text).
int KAVGetClipboardText(char* buffer, int size);
int KAVSetClipboardText(const char* text);  // 0 when the clipboard holds the text
// The window library hands over the window's clipboard (null: our own).
void KAVSetClipboardHandlers(int (*get)(char* buffer, int size), int (*set)(const char* text));

// Directory search with a wildcard pattern ("*" and "?") in the last
// component of the path. First field: the found name.
struct DOS_Find_Record {
  char name[261];
  void* handle;
  char pattern[261];
  char folder[1024];
};
int DOSFindFirstFile(const char* path, DOS_Find_Record* record);  // 0 = found
int DOSFindFirstDirectory(const char* path, DOS_Find_Record* record);  // folders only
int DOSFindNext(DOS_Find_Record* record);                          // 0 = found
void DOSFindClose(DOS_Find_Record* record);

// Path mapping for every file the program opens: "\\" becomes "/", and when
// the file does not exist its last component is matched without regard to
// case. Writes into out (size bytes); returns out, or null (out empty) when
// the mapped path does not fit: a cut path would name another file.
char* Map_Platform_Path(const char* path, char* out, std::size_t size);
// A descriptor of a data file, opened with O_NONBLOCK so that a pipe cannot
// hold the caller: kept (back in blocking mode) when it names a regular
// file, else closed and -1 (errno EISDIR for a folder, ENXIO otherwise; -1
// in gives -1 out).
int KAV_Regular_File_Only(int fd);
// fopen through the path mapping; the entry of the stdio table. For reading
// ("r", "r+") only a regular file opens: a pipe, device or folder gives null
// at once (errno ENXIO or EISDIR) instead of waiting for a writer.
std::FILE* KAV_fopen(const char* path, const char* mode);
