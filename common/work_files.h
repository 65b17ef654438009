// Work-directory files: every work file of a component is named by its
// prefix (the component id, possibly with a folder in front) followed
// directly by a short name such as "_07.INP". Also temporary files in the
// environment's TEMP folder and readers of number lists.
#pragma once
#include <cstdio>

constexpr int WORK_PATH_MAX = 260;   // longest prefix and longest prefixed path
constexpr int TEMP_FILE_SLOTS = 5;   // temporary files open at once

// Stores the first 260 characters of text (null: empty) and derives the work
// directory: the prefix before its last folder separator, else up to and
// including its last colon, else the current directory. Returns the prefix.
const char* Set_Work_File_Prefix(const char* text);
const char* Get_Work_File_Prefix(void);
const char* Get_Work_Directory(void);

// prefix + name into buffer; null when it does not fit in size-1 characters
// or exceeds 260 (the buffer then holds what fitted).
char* Build_Work_File_Path(char* buffer, const char* name, int size);
// prefix + name in a static buffer (next call overwrites), or null.
char* Get_Work_File_Path(const char* name);
// Work files are made, replaced and removed by their exact name; only
// reading falls back to a file whose name differs in case, and only where
// none of the exact name exists (a folder from a case-blind system).
//
// Mode "r" (or "rb"): the file read, with that fallback; only a regular file
// opens. Any other mode: the file of the exact name, never through a link at
// it, writes through the file layer (common/file_calls.h). Null when it
// cannot be opened; errno says why.
std::FILE* Open_Work_File(const char* name, const char* mode);
// A new work file, created exclusively (an old file of that name, left by
// an earlier run, is removed first) and opened with mode "w" or "w+". Null
// when it cannot be made; errno says why. Made anew rather than emptied, the
// file system has nothing of the old content to write out first.
std::FILE* Create_Work_File(const char* name, const char* mode);
int Work_File_Exists(const char* name);    // 1 exists (to be read), 0 not
int Remove_Work_File(const char* name);    // 0 removed, 1 not
int Rename_Work_File(const char* old_name, const char* new_name);  // 1 done, 0 not
int Copy_Work_File(const char* from, const char* to, int flag);     // 1 done, 0 not
// Removes every file matching prefix + pattern ("*", "?"), in its case; only
// files whose name begins with the prefix's own name are touched. Returns
// the count, or -1 when the path is too long.
int Remove_Work_Files_Matching(const char* pattern);

// One run of the component at a time: an advisory lock (flock) on the work
// file prefix + name, made by its exact name and never through a link. A
// second process waits here until the first gives it back; a break signal
// (Break_Signal_Caught) ends the wait. Locks of one process nest. 0 held; 1
// not (errno says why: EINTR for a break).
int Lock_Work_Files(const char* name);
// Gives back one level of the lock; the last removes the lock file.
void Unlock_Work_Files(void);
// Gives the lock back whatever its depth (the end of the process).
void Release_Work_File_Lock(void);

// The file a path names in the end, symbolic links followed (also a link to
// no file yet): 1, or 0 when the chain does not end or the buffer is short.
int Final_File_Target(const char* path, char* target, int size);
// 1 when the file a path names (links followed) exists and may not be
// written: it has no write bit, or the user has no right to write it
// (errno then EACCES); 0 otherwise, also for a missing file.
int File_Is_Read_Only(const char* path);
// Replacing a file whole or not at all. The new content goes to a temporary
// file in the target's folder (the target being the file a symbolic link
// names, so that the link stays), created exclusively with the target's
// permission bits, and replaces the target only when every write, the flush
// to disk and the close succeeded. A target the user made read-only is not
// written over.
struct File_Replacement {
  std::FILE* file;  // the new content goes here
  char target[4096];
  char temp[4096];
};
// temp_name: the temporary file's name beside a target that the path names
// itself (a leftover of that name is removed first), or null for a name of
// its own. Beside the target of a link the temporary file always has a name
// of its own: nothing of that folder is removed. The stream, or null when
// the replacement cannot begin (errno says why).
std::FILE* Begin_File_Replacement(File_Replacement* replacement, const char* path,
                                  const char* temp_name);
// The replacement of the work file prefix + name by its exact name, the
// temporary file named by the prefix's own name + temp_name.
std::FILE* Begin_Work_File_Replacement(File_Replacement* replacement, const char* name,
                                       const char* temp_name);
// written: every write of the new content succeeded. 0 when the target holds
// the new content; 1 when it is as it was and the temporary file is gone,
// errno then the reason of the first failure (0 when only written was 0).
// After a break signal (Break_Signal_Caught) nothing is put in place.
int End_File_Replacement(File_Replacement* replacement, int written);
// Removes the temporary files of replacements begun and not ended by this
// process, each only while its name still names the file made for it (the
// end of a run).
void Remove_Unfinished_Replacements(void);

// Creates a new empty file with a unique name in TEMP (exclusively, so no
// other process can take the name) and writes its name into buffer. The
// caller owns the file and removes it. Null when no file could be made or
// the name does not fit.
char* Make_Temp_File_Name(char* buffer, int size);
// A new temporary file, opened with mode, in the first free of 5 slots;
// null when all are in use or no file could be made.
std::FILE* Open_Temp_File(const char* mode);
// Closes a file of the table, frees its slot and removes the file; 1 when
// the close succeeded, 0 otherwise or when the file is not in the table.
int Close_Temp_File(std::FILE* file);
// Closes and removes every temporary file still open (the end of a run).
void Close_Temp_Files(void);

// Why a file operation failed, for a message: a short German text for the
// common reasons (disk full, size limit, no right, not found, read-only,
// name too long, not a regular file, a folder or a circle of links where a
// file was meant, too many open files), else the runtime's.
const char* File_Error_Text(int error);

// One line (at most 199 characters) of up to count numbers; values not read
// become 0. 0 when there is no line, else 1.
int Read_Real_Line(std::FILE* file, double* values, int count);
int Read_Int_Line(std::FILE* file, int* values, int count);  // decimal, 0x hex, 0 octal
// Up to count numbers across lines; values not read become 0. Returns the
// number read.
int Read_Reals(std::FILE* file, double* values, int count);
int Read_Ints(std::FILE* file, int* values, int count);
