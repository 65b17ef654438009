// File-layer system calls with their fault seam, and checked streams.
#include "common/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace {

long call_counts[FILE_CALL_KINDS] = {};
File_Call_Kind fault_kind = FILE_CALL_OPEN;
long fault_call = 0;  // 0: no fault injected
int fault_error = 0;   // 0: the call is made after fault_action
void (*fault_action)(void) = nullptr;

// What a checked stream knows of itself; the open ones form a list, so that
// the stream can be asked for its reason.
struct Checked_Stream {
  int fd;
  int error;  // errno of the first failure, 0 none
  std::FILE* stream;
  Checked_Stream* next;
};
Checked_Stream* open_streams = nullptr;
int last_close_error = 0;

Checked_Stream* find(std::FILE* stream) {
  for (Checked_Stream* s = open_streams; s; s = s->next)
    if (s->stream == stream) return s;
  return nullptr;
}

void note(Checked_Stream* s, int error) {
  if (!s->error) s->error = error ? error : EIO;
}

ssize_t stream_read(void* cookie, char* buffer, std::size_t size) {
  auto* s = static_cast<Checked_Stream*>(cookie);
  ssize_t n = read(s->fd, buffer, size);
  if (n < 0) note(s, errno);
  return n;
}

// Once a write failed the content has a hole: every later write fails too.
ssize_t stream_write(void* cookie, const char* data, std::size_t size) {
  auto* s = static_cast<Checked_Stream*>(cookie);
  if (s->error) return -1;
  if (File_Write_All(s->fd, data, size) != 0) {
    note(s, errno);
    return -1;
  }
  return static_cast<ssize_t>(size);
}

int stream_seek(void* cookie, off64_t* position, int whence) {
  auto* s = static_cast<Checked_Stream*>(cookie);
  off64_t at = lseek64(s->fd, *position, whence);
  if (at < 0) {
    note(s, errno);
    return -1;
  }
  *position = at;
  return 0;
}

int stream_close(void* cookie) {
  auto* s = static_cast<Checked_Stream*>(cookie);
  for (Checked_Stream** p = &open_streams; *p; p = &(*p)->next)
    if (*p == s) {
      *p = s->next;
      break;
    }
  int result = close(s->fd);
  last_close_error = result != 0 ? errno : 0;
  delete s;
  return result;
}

}  // namespace

void Inject_File_Fault(File_Call_Kind kind, long nth, int error) {
  for (long& count : call_counts) count = 0;
  fault_kind = kind;
  fault_call = nth > 0 ? nth : 0;
  fault_error = error ? error : EIO;
  fault_action = nullptr;
}

void Inject_File_Call_Action(File_Call_Kind kind, long nth, void (*action)(void)) {
  Inject_File_Fault(kind, nth, 0);
  fault_error = 0;
  fault_action = action;
}

long Count_File_Calls(File_Call_Kind kind) {
  return kind >= 0 && kind < FILE_CALL_KINDS ? call_counts[kind] : 0;
}

int File_Call_Fault(File_Call_Kind kind) {
  if (kind < 0 || kind >= FILE_CALL_KINDS) return 0;
  long n = ++call_counts[kind];
  if (!fault_call || kind != fault_kind || n != fault_call) return 0;
  if (fault_action) fault_action();
  if (fault_error) errno = fault_error;
  return fault_error;
}

int File_Open(const char* path, int flags, mode_t mode) {
  if (File_Call_Fault(FILE_CALL_OPEN)) return -1;
  return open(path, flags, mode);
}

int File_Rename(const char* from, const char* to) {
  if (File_Call_Fault(FILE_CALL_RENAME)) return -1;
  return rename(from, to);
}

int File_Sync(int fd) {
  if (File_Call_Fault(FILE_CALL_FSYNC)) return -1;
  return fsync(fd);
}

int File_Write_All(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    if (File_Call_Fault(FILE_CALL_WRITE)) return -1;
    ssize_t n = write(fd, p, size);
    if (n < 0) return -1;
    if (n == 0) {
      errno = EIO;
      return -1;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

std::FILE* Open_Checked_Stream(int fd, const char* mode) {
  if (fd < 0) {
    errno = EBADF;
    return nullptr;
  }
  auto* s = new (std::nothrow) Checked_Stream{fd, 0, nullptr, nullptr};
  std::FILE* stream = s ? fopencookie(s, mode, {stream_read, stream_write, stream_seek, stream_close})
                        : nullptr;
  if (!stream) {
    int error = s ? errno : ENOMEM;
    delete s;
    close(fd);
    errno = error;
    return nullptr;
  }
  s->stream = stream;
  s->next = open_streams;
  open_streams = s;
  return stream;
}

int Checked_Stream_Error(std::FILE* stream) {
  if (!stream) return EBADF;
  if (Checked_Stream* s = find(stream)) {
    if (!s->error && std::ferror(stream)) s->error = EIO;
    return s->error;
  }
  return std::ferror(stream) ? EIO : 0;
}

int Sync_Checked_Stream(std::FILE* stream) {
  if (!stream) return EBADF;
  std::fflush(stream);
  if (int error = Checked_Stream_Error(stream)) return error;
  Checked_Stream* s = find(stream);
  if (File_Sync(s ? s->fd : fileno(stream)) != 0) {
    int error = errno ? errno : EIO;
    if (s) note(s, error);
    return error;
  }
  return 0;
}

int Close_Checked_Stream(std::FILE* stream) {
  if (!stream) return EBADF;
  errno = 0;
  int flushed = std::fflush(stream);
  int error = Checked_Stream_Error(stream);
  if (flushed != 0 && !error) error = errno ? errno : EIO;
  last_close_error = 0;
  errno = 0;
  if (std::fclose(stream) != 0 && !error) error = last_close_error ? last_close_error : (errno ? errno : EIO);
  return error;
}
