#include "platform/dos/native_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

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
int CreateTemporary(SysCalls& sys, const std::string& path, mode_t mode, std::string& temporary,
                    Place place) {
  const std::string stem =
      HostJoin(HostParent(path), "." + BaseName(path) + ".plyedit-" + std::to_string(::getpid()));
  for (int n = 0; n < kTemporaryNames; ++n) {
    temporary = stem + "-" + std::to_string(n);
    const int fd = Retrying([&] {
      return sys.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
    });
    if (fd >= 0) return fd;
    if (errno == ENOENT) {
      const int code = MissingError(sys, temporary);
      Stop(code, place, "write", path, MissingReason(code));
    }
    if (errno != EEXIST) StopErrno(errno, Doing::Open, place, "write", path);
  }
  Stop(doserr::AccessDenied, place, "write", path, "no temporary file could be made beside it");
}

// The file a replace of path writes, and how it stands when it is there.
struct Replaced {
  std::string path;
  bool exists = false;
  struct stat st {};
};

// path itself, or the file its links lead to: the links stay, as a shell's >
// writes through them. Only a regular file that may be written is replaced;
// a rename over a device or a pipe would put a file in its place (over
// /dev/null, for root), and a read-only file is refused, as DOS refuses it.
Replaced ReplacedFile(SysCalls& sys, const std::string& path, Place place) {
  Replaced replaced{path};
  if (Retrying([&] { return sys.Lstat(path.c_str(), &replaced.st); }) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return replaced;  // CreateTemporary says which
    StopErrno(errno, Doing::Open, place, "write", path);
  }
  if (S_ISLNK(replaced.st.st_mode)) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) {
      if (errno == ENOENT) {
        Stop(doserr::FileNotFound, place, "write", path,
             "it is a symbolic link to a file that is not there");
      }
      StopErrno(errno, Doing::Open, place, "write", path);
    }
    replaced.path = resolved;
    if (Retrying([&] { return sys.Stat(replaced.path.c_str(), &replaced.st); }) != 0) {
      StopErrno(errno, Doing::Open, place, "write", path);
    }
  }
  if (S_ISDIR(replaced.st.st_mode)) {
    Stop(doserr::AccessDenied, place, "write", path, "it is a directory");
  }
  if (!S_ISREG(replaced.st.st_mode)) Stop(doserr::AccessDenied, place, "write", path, kNotRegular);
  if (IsReadOnly(replaced.st)) {
    Stop(doserr::AccessDenied, place, "write", path, "it is read-only");
  }
  replaced.exists = true;
  return replaced;
}

// The real, absolute spelling of path, links resolved; for a name not there
// yet, its directory's spelling and the name. Empty when neither is there.
std::string RealSpelling(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved)) return resolved;
  if (!::realpath(HostParent(path).c_str(), resolved)) return "";
  return HostJoin(resolved, BaseName(path));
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
  const auto tooLarge = [&] {
    Stop(doserr::AccessDenied, place, "read", path,
         "it is larger than " + std::to_string(maxBytes) + " bytes");
  };
  // Refused before a byte is read: a 1 GB file must not cost its first 256 MB.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    CloseQuietly(sys, fd);
    tooLarge();
  }
  std::string bytes;
  // One byte past the bound tells a file that grew meanwhile from one that fits.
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
  if (bytes.size() > maxBytes) tooLarge();
  return bytes;
}

void ReplaceNativeFile(Dos& dos, const std::string& path, std::string_view bytes, Place place) {
  SysCalls& sys = *dos.sys;
  const Replaced target = ReplacedFile(sys, path, place);
  std::string temporary;
  // Private until it has the old file's bits: a player list kept from others
  // must not be readable by them while it is written.
  const int fd = CreateTemporary(sys, target.path, target.exists ? 0600 : 0666, temporary, place);
  std::size_t done = 0;
  while (done < bytes.size()) {
    HonourEndSignals(dos);
    const std::size_t part = std::min(kChunk, bytes.size() - done);
    const ssize_t n = Retrying([&] { return sys.Write(fd, bytes.data() + done, part); });
    if (n <= 0) Abandon(sys, fd, temporary, n < 0 ? errno : ENOSPC, place, path);
    done += static_cast<std::size_t>(n);
  }
  if (target.exists) {
    // Only root may give a file away; anyone else's copy is theirs, with the old bits.
    (void)sys.Fchown(fd, target.st.st_uid, target.st.st_gid);
    if (Retrying([&] { return sys.Fchmod(fd, target.st.st_mode & 07777); }) != 0) {
      Abandon(sys, fd, temporary, errno, place, path);
    }
  }
  // On the disk before the rename: a crash must not leave an empty file in the target's place.
  if (Retrying([&] { return sys.Fsync(fd); }) != 0) Abandon(sys, fd, temporary, errno, place, path);
  if (sys.Close(fd) != 0 && errno != EINTR) Abandon(sys, -1, temporary, errno, place, path);
  if (Retrying([&] { return sys.Rename(temporary.c_str(), target.path.c_str()); }) != 0) {
    Abandon(sys, -1, temporary, errno, place, path);
  }
}

bool StandsForFile(Dos& dos, const std::string& path, const std::string& existing) {
  struct stat first {
  }, second{};
  if (Retrying([&] { return dos.sys->Stat(path.c_str(), &first); }) == 0 &&
      Retrying([&] { return dos.sys->Stat(existing.c_str(), &second); }) == 0 &&
      first.st_dev == second.st_dev && first.st_ino == second.st_ino) {
    return true;
  }
  const std::string a = RealSpelling(path);
  const std::string b = RealSpelling(existing);
  return !a.empty() && !b.empty() && HostParent(a) == HostParent(b) &&
         SameIgnoringCase(BaseName(a), BaseName(b));
}

}  // namespace platform
