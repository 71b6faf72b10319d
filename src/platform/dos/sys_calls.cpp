/*
 * Hands file operations straight to the matching POSIX calls, so result and errno reach the caller
 * as the system left them; an interrupted call comes back as -1 with EINTR, which Retrying
 * repeats. The directory listing alone does more: it gathers names in a loop and tells a finished
 * listing from a failed one.
 */
#include "platform/dos/sys_calls.h"

#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

int SysCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int SysCalls::Close(int fd) { return ::close(fd); }
ssize_t SysCalls::Read(int fd, void* buf, std::size_t count) { return ::read(fd, buf, count); }
ssize_t SysCalls::Pread(int fd, void* buf, std::size_t count, off_t offset) {
  return ::pread(fd, buf, count, offset);
}
ssize_t SysCalls::Write(int fd, const void* buf, std::size_t count) {
  return ::write(fd, buf, count);
}
ssize_t SysCalls::Pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
  return ::pwrite(fd, buf, count, offset);
}
int SysCalls::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int SysCalls::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int SysCalls::Stat(const char* path, struct stat* st) { return ::stat(path, st); }
int SysCalls::Lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
int SysCalls::Lock(int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); }
int SysCalls::Flock(int fd, int operation) { return ::flock(fd, operation); }
int SysCalls::SetStatusFlags(int fd, int flags) { return ::fcntl(fd, F_SETFL, flags); }
int SysCalls::Unlink(const char* path) { return ::unlink(path); }
int SysCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int SysCalls::Fsync(int fd) { return ::fsync(fd); }
int SysCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int SysCalls::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }
// With a null second argument the time left after a signal is not reported, so a caller cannot
// resume the pause.
int SysCalls::Nanosleep(const struct timespec* duration) { return ::nanosleep(duration, nullptr); }
int SysCalls::ReadDirectory(const char* path, std::vector<std::string>& names) {
  DIR* dir = ::opendir(path);
  if (!dir) return -1;
  // Cleared only once the directory is open: a failed open leaves the caller's list as it was,
  // while a failure midway leaves the names read so far.
  names.clear();
  for (;;) {
    // readdir returns null both at the end and on an error, and only errno tells them apart; a
    // value left by earlier work would make a normal end look like a failure.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  // Saved before closedir, which may change errno, and put back below for the caller.
  int err = errno;
  ::closedir(dir);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return 0;
}

}  // namespace platform
