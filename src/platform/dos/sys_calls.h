// The seam between the DOS file services and the operating system: the real
// one calls POSIX, a test derives from it to make the faults the system cannot
// make on demand (disk full, I/O error, a short write, an interrupted call).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Every call reports like POSIX: -1 with errno set.
class SysCalls {
 public:
  virtual ~SysCalls() = default;

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual int Close(int fd);
  virtual ssize_t Read(int fd, void* buf, std::size_t count);
  virtual ssize_t Pread(int fd, void* buf, std::size_t count, off_t offset);
  virtual ssize_t Write(int fd, const void* buf, std::size_t count);
  virtual ssize_t Pwrite(int fd, const void* buf, std::size_t count, off_t offset);
  virtual int Ftruncate(int fd, off_t length);
  virtual int Fstat(int fd, struct stat* st);
  virtual int Stat(const char* path, struct stat* st);
  virtual int Lstat(const char* path, struct stat* st);
  // fcntl with a struct flock (F_SETLK, F_OFD_SETLK and the like).
  virtual int Lock(int fd, int command, struct flock* lock);
  // The BSD lock on the whole file (LOCK_EX, LOCK_SH, LOCK_UN, with LOCK_NB),
  // which native tools take where others take fcntl locks.
  virtual int Flock(int fd, int operation);
  // fcntl F_SETFL: the status flags of an open file (O_NONBLOCK, O_APPEND).
  virtual int SetStatusFlags(int fd, int flags);
  virtual int Unlink(const char* path);
  virtual int Rename(const char* from, const char* to);
  virtual int Fsync(int fd);
  // A file's permission bits and owner, as a replaced file keeps them.
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fchown(int fd, uid_t owner, gid_t group);
  // nanosleep: the short pause before a refused lock is asked again.
  virtual int Nanosleep(const struct timespec* duration);
  // The names in a directory, "." and ".." left out.
  virtual int ReadDirectory(const char* path, std::vector<std::string>& names);
};

namespace dosimpl {

// A system call made again while a signal interrupts it: EINTR is never an
// error the operator sees.
template <typename SystemCall>
auto Retrying(SystemCall call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

}  // namespace dosimpl
}  // namespace platform
