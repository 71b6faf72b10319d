#include "platform/dos/native_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/errors.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

namespace {

constexpr std::size_t kChunk = 1 << 16;
// Names tried for the temporary file before giving up.
constexpr int kTemporaryNames = 100;

std::string BaseName(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  const std::size_t slash = trimmed.rfind('/');
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// A name of its own beside the target: the rename stays within one file system.
int CreateTemporary(SysCalls& sys, const std::string& path, std::string& temporary, Place place) {
  const std::string stem =
      HostJoin(HostParent(path), "." + BaseName(path) + ".plyedit-" + std::to_string(::getpid()));
  for (int n = 0; n < kTemporaryNames; ++n) {
    temporary = stem + "-" + std::to_string(n);
    const int fd = OpenHost(sys, temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (fd >= 0) return fd;
    if (errno == ENOENT) {
      const int code = MissingError(sys, temporary);
      Stop(code, place, "write", path, MissingReason(code));
    }
    if (errno != EEXIST) StopErrno(errno, Doing::Open, place, "write", path);
  }
  Stop(doserr::AccessDenied, place, "write", path, "no temporary file could be made beside it");
}

// The temporary file goes; the stop names the target, which is what the operator asked for.
[[noreturn]] void Abandon(SysCalls& sys, int fd, const std::string& temporary, int err, Place place,
                          const std::string& path) {
  CloseQuietly(sys, fd);
  sys.Unlink(temporary.c_str());
  StopErrno(err, Doing::Write, place, "write", path);
}

}  // namespace

std::string ReadNativeFile(Dos& dos, const std::string& path, std::size_t maxBytes, Place place) {
  SysCalls& sys = *dos.sys;
  const int fd = OpenUnchecked(sys, path, O_RDONLY | O_NONBLOCK, path, place, "read");
  struct stat st {};
  if (Retrying([&] { return sys.Fstat(fd, &st); }) != 0) {
    const int err = errno;
    CloseQuietly(sys, fd);
    StopErrno(err, Doing::Read, place, "read", path);
  }
  if (!S_ISREG(st.st_mode)) {
    CloseQuietly(sys, fd);
    Stop(doserr::AccessDenied, place, "read", path,
         S_ISDIR(st.st_mode) ? "it is a directory" : "it is not a regular file");
  }
  std::string bytes;
  // One byte past the bound tells a file that is too large from one that fits.
  while (bytes.size() <= maxBytes) {
    HonourEndSignals(dos);
    const std::size_t at = bytes.size();
    bytes.resize(at + kChunk);
    const ssize_t n = Retrying([&] { return sys.Read(fd, bytes.data() + at, kChunk); });
    if (n < 0) {
      const int err = errno;
      CloseQuietly(sys, fd);
      StopErrno(err, Doing::Read, place, "read", path);
    }
    bytes.resize(at + static_cast<std::size_t>(n));
    if (n == 0) break;
  }
  CloseQuietly(sys, fd);
  if (bytes.size() > maxBytes) {
    Stop(doserr::AccessDenied, place, "read", path,
         "it is larger than " + std::to_string(maxBytes) + " bytes");
  }
  return bytes;
}

void ReplaceNativeFile(Dos& dos, const std::string& path, std::string_view bytes, Place place) {
  SysCalls& sys = *dos.sys;
  std::string temporary;
  const int fd = CreateTemporary(sys, path, temporary, place);
  std::size_t done = 0;
  while (done < bytes.size()) {
    HonourEndSignals(dos);
    const std::size_t part = std::min(kChunk, bytes.size() - done);
    const ssize_t n = Retrying([&] { return sys.Write(fd, bytes.data() + done, part); });
    if (n <= 0) Abandon(sys, fd, temporary, n < 0 ? errno : ENOSPC, place, path);
    done += static_cast<std::size_t>(n);
  }
  // On the disk before the rename: a crash must not leave an empty file in the target's place.
  if (Retrying([&] { return sys.Fsync(fd); }) != 0) Abandon(sys, fd, temporary, errno, place, path);
  if (sys.Close(fd) != 0 && errno != EINTR) Abandon(sys, -1, temporary, errno, place, path);
  if (Retrying([&] { return sys.Rename(temporary.c_str(), path.c_str()); }) != 0) {
    Abandon(sys, -1, temporary, errno, place, path);
  }
}

bool IsSameFile(Dos& dos, const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return Retrying([&] { return dos.sys->Stat(a.c_str(), &first); }) == 0 &&
         Retrying([&] { return dos.sys->Stat(b.c_str(), &second); }) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace platform
