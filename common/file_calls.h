// The system calls through which the file layer opens, writes, syncs and
// renames the files it makes. Each kind passes one seam, where a test can
// make the n-th call fail as a full disk or a broken device would; streams
// whose writes go through the seam keep the reason of their first failure,
// so that a message names the real cause and not what a later call left in
// errno.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdio>

enum File_Call_Kind { FILE_CALL_OPEN, FILE_CALL_WRITE, FILE_CALL_RENAME, FILE_CALL_FSYNC, FILE_CALL_KINDS };

// From now on the nth call of kind (1: the next one) fails with error; nth 0
// makes none fail. The counts of every kind start again at 0.
void Inject_File_Fault(File_Call_Kind kind, long nth, int error);
// The same, but the nth call runs action first and is then made (a signal
// that comes at that moment, say).
void Inject_File_Call_Action(File_Call_Kind kind, long nth, void (*action)(void));
// Calls of kind since the last Inject_File_Fault.
long Count_File_Calls(File_Call_Kind kind);
// Counts a call of kind that is about to be made: 0 to go on, else the
// injected error, which is also left in errno.
int File_Call_Fault(File_Call_Kind kind);

// open(2), rename(2) and fsync(2) through the seam: -1 and errno on failure.
int File_Open(const char* path, int flags, mode_t mode);
int File_Rename(const char* from, const char* to);
int File_Sync(int fd);
// write(2) until all size bytes are written: 0, or -1 and errno.
int File_Write_All(int fd, const void* data, std::size_t size);

// A stream over the open descriptor fd, which it owns and closes; mode "r",
// "w", "r+" or "w+". Its writes go through the seam. Null (fd closed, errno
// set) when no stream can be made.
std::FILE* Open_Checked_Stream(int fd, const char* mode);
// Why the stream failed: the errno of its first failed write, seek or read
// (a checked stream), EIO for another stream whose error flag is set, 0
// when nothing failed yet.
int Checked_Stream_Error(std::FILE* stream);
// Everything written so far onto the disk: 0, else the reason.
int Sync_Checked_Stream(std::FILE* stream);
// Closes the stream: 0 when every write, the flush and the close succeeded,
// else the reason of the first failure.
int Close_Checked_Stream(std::FILE* stream);
