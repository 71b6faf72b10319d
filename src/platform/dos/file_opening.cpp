/*
 * Opens host files under the DOS rules and looks after the descriptor until it is closed. An open
 * goes through in steps: a non-waiting open, a check of the file's type and write permission, then
 * a return to waiting mode. Locking callers can take the steps separately. A step that refuses
 * closes the descriptor before it throws, so the caller has nothing to release. Once a DosFile
 * holds the descriptor, CloseFile reports a failing close, while destruction and move assignment
 * close without a report.
 */
#include "platform/dos/file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "platform/dos/errors.h"
#include "platform/dos/listing_cache.h"
#include "platform/dos/names.h"
#include "platform/dos/sys_calls.h"

namespace platform {

using namespace dosimpl;

// A local static is built at first use, so a Dos created during static initialisation in another
// source still gets a live object.
SysCalls& RealSysCalls() {
  static SysCalls sys;
  return sys;
}

LookUpMemory& RealLookUpMemory() {
  static ListingCache cache;
  return cache;
}

namespace {

// The result of the close is dropped because the destructor and the noexcept move assignment call
// this, and an exception from either would end the program.
void CloseSilently(DosFile& file) {
  if (file.fd >= 0) SysOf(file).Close(file.fd);
  file.fd = -1;
  file.use = FileUse::Closed;
}

}  // namespace

namespace dosimpl {

SysCalls& SysOf(const DosFile& file) { return file.dos ? *file.dos->sys : RealSysCalls(); }

void CloseQuietly(SysCalls& sys, int fd) {
  if (fd >= 0) sys.Close(fd);
}

bool IsReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

// The mode 0666 matters only when flags hold O_CREAT, and the umask then narrows it. O_CLOEXEC
// keeps the descriptor out of programs started by exec.
int OpenHost(SysCalls& sys, const std::string& hostPath, int flags) {
  return Retrying(
      [&] { return sys.Open(hostPath.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666); });
}

int CheckOpened(SysCalls& sys, int fd, int flags, const std::string& hostPath, Place place,
                const char* operation, struct stat* seen) {
  // Stop throws, so the descriptor has to be closed first, and no check after a refusal is
  // reached.
  const auto refuse = [&](const char* reason) {
    CloseQuietly(sys, fd);
    Stop(doserr::AccessDenied, place, operation, HostPathFromRoot(hostPath), reason);
  };
  struct stat st {};
  if (Retrying([&] { return sys.Fstat(fd, &st); }) != 0) {
    // The close may change errno, so the reason is saved before it.
    int err = errno;
    CloseQuietly(sys, fd);
    StopErrno(err, Doing::Read, place, operation, HostPathFromRoot(hostPath));
  }
  if (S_ISDIR(st.st_mode)) refuse("it is a directory");
  // A pipe or a device never ends or never answers; DOS refuses a device too.
  if (!S_ISREG(st.st_mode)) refuse(kNotRegular);
  // O_ACCMODE isolates the access bits: O_RDWR on a file of mode 0444 is refused, while O_RDONLY
  // on it passes.
  if ((flags & O_ACCMODE) != O_RDONLY && IsReadOnly(st)) refuse("it is read-only");
  if (seen) *seen = st;
  return fd;
}

// Setting the status flags to O_APPEND or 0 leaves out O_NONBLOCK, which is how the waiting mode
// comes back.
int WaitingAgain(SysCalls& sys, int fd, int flags, const std::string& hostPath, Place place,
                 const char* operation) {
  // F_SETFL sets O_APPEND too, so it is given again.
  if (Retrying([&] { return sys.SetStatusFlags(fd, flags & O_APPEND); }) != 0) {
    int err = errno;
    CloseQuietly(sys, fd);
    StopErrno(err, Doing::Open, place, operation, HostPathFromRoot(hostPath));
  }
  return fd;
}

int OpenChecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                Place place, const char* operation) {
  // The inner call throws on failure, so CheckOpened gets only a valid descriptor.
  const int fd = CheckOpened(sys, OpenUnchecked(sys, hostPath, flags, name, place, operation),
                             flags, hostPath, place, operation);
  return WaitingAgain(sys, fd, flags, hostPath, place, operation);
}

int OpenUnchecked(SysCalls& sys, const std::string& hostPath, int flags, const Text& name,
                  Place place, const char* operation) {
  int fd = OpenHost(sys, hostPath, flags);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT) {
      int code = MissingError(sys, hostPath);
      Stop(code, place, operation, name, MissingReason(code));
    }
    // A lease another program holds (a file server's) refuses an open that does not wait.
    if (err == EAGAIN || err == EWOULDBLOCK) {
      // Using kInUseReason itself lets IsInUseStop recognise this refusal.
      Stop(doserr::AccessDenied, place, operation, NameForReport(sys, hostPath, name),
           kInUseReason);
    }
    StopErrno(err, Doing::Open, place, operation, NameForReport(sys, hostPath, name));
  }
  return fd;
}

// Lstat does not follow links, so a dangling link still counts as an entry and is reported by its
// host path.
Text NameForReport(SysCalls& sys, const std::string& hostPath, const Text& dosName) {
  struct stat st {};
  if (hostPath.empty() || Retrying([&] { return sys.Lstat(hostPath.c_str(), &st); }) != 0) {
    return dosName;
  }
  return HostPathFromRoot(hostPath);
}

int OpenAtKeptPath(SysCalls& sys, LookUpMemory& memory, const Text& dosName, int flags, Place place,
                   std::string& hostPath) {
  // The kept path is only a first try. When it fails it is forgotten before the look-up, and the
  // new path is kept only after OpenUnchecked has returned, so a failed open leaves no entry from
  // this call.
  if (const std::string* kept = UsableKeptPath(sys, memory, dosName)) {
    int fd = OpenHost(sys, *kept, flags);
    if (fd >= 0) {
      hostPath = *kept;
      return fd;
    }
    memory.ForgetHostPath(dosName);
  }
  hostPath = HostPath(sys, memory, dosName);
  int fd = OpenUnchecked(sys, hostPath, flags, dosName, place, "open");
  memory.KeepHostPath(dosName, hostPath);
  return fd;
}

}  // namespace dosimpl

// The default member initialisers run first, so fd is -1 and the assignment finds nothing to
// close.
DosFile::DosFile(DosFile&& other) noexcept { *this = std::move(other); }

// The file held so far is closed before its fields are overwritten. The source is left with fd -1
// and Closed, so just one of the two objects closes the descriptor.
DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this == &other) return *this;
  CloseSilently(*this);
  dos = other.dos;
  fd = std::exchange(other.fd, -1);
  name = std::move(other.name);
  hostPath = std::move(other.hostPath);
  recordSize = other.recordSize;
  use = std::exchange(other.use, FileUse::Closed);
  position = other.position;
  sizeSinceOpen = other.sizeSinceOpen;
  buffer = std::move(other.buffer);
  bufferPos = std::exchange(other.bufferPos, 0);
  eof = other.eof;
  return *this;
}

DosFile::~DosFile() { CloseSilently(*this); }

Text ReportName(const DosFile& file) {
  return file.hostPath.empty() ? file.name : HostPathFromRoot(file.hostPath);
}

// Lines and records are written through at once, so the close has nothing of
// ours left to flush; what the system kept back and fails to write now (a
// network file system does this) is reported like a failed write.
void CloseFile(DosFile& file, Place place) {
  if (file.fd < 0 || file.use == FileUse::Closed) {
    Stop(doserr::FileNotOpen, place, "close", ReportName(file), "the file is not open");
  }
  SysCalls& sys = SysOf(file);
  // The object gives up the descriptor before the close, so if StopErrno throws, the destructor
  // does not close the same number again.
  int fd = std::exchange(file.fd, -1);
  file.use = FileUse::Closed;
  file.buffer.clear();
  file.bufferPos = 0;
  // After EINTR the descriptor is gone on Linux; closing again could hit another file.
  if (sys.Close(fd) != 0 && errno != EINTR) {
    StopErrno(errno, Doing::Close, place, "close", ReportName(file));
  }
}

}  // namespace platform
