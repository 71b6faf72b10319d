/*
 * Turns a failed system call's errno into a DOS error number and a plain reason, and throws both
 * as an IoStop. The number depends on what was being done as well as on errno, so callers pass a
 * Doing along. A missing name takes a second look at its parent directory to choose between file
 * and path not found. Callers must save errno before any further system call, since these
 * functions take it as a value.
 */
#include "platform/dos/errors.h"

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/dos/sys_calls.h"

namespace platform {

// With the signal ignored, a write beyond the limit returns -1 with EFBIG, which DosError turns
// into DiskWrite.
void IgnoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

// AccessDenied covers many refusals, so the reason text decides; a stop worded in any other way
// than kInUseReason is not recognised.
bool IsInUseStop(const IoStop& stop) {
  return stop.code() == doserr::AccessDenied && stop.reason() == kInUseReason;
}

namespace dosimpl {

// The first switch holds errors that mean the same during any operation; the rest depend on doing.
// EIO, for example, gives ReadFault on Open or Read but DiskWrite on Write or Close.
int DosError(int err, Doing doing) {
  switch (err) {
    case ENOENT: return doserr::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return doserr::PathNotFound;
    case EMFILE:
    case ENFILE: return doserr::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EBADF:  // a handle without the access asked for, as DOS says it
      return doserr::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return doserr::DiskWrite;
    default: break;
  }
  switch (doing) {
    case Doing::Open: return err == EIO ? doserr::ReadFault : doserr::AccessDenied;
    case Doing::Read: return doserr::ReadFault;
    case Doing::Write:
    case Doing::Close:  // a failing close is a write the system had kept back
      return doserr::DiskWrite;
  }
  return doserr::AccessDenied;
}

std::string Reason(int err) {
  switch (err) {
    case ENOENT: return "no such file";
    case ENOTDIR: return "a part of the path is not a directory";
    case ENAMETOOLONG: return "the name is too long";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the file system is read-only";
    case EISDIR: return "it is a directory";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file has reached the largest size allowed";
    case EIO: return "input/output error on the disk";
    // What a FIFO without a reader, a socket or a device that is not there gives.
    case ENXIO: return kNotRegular;
    default: return std::strerror(err);
  }
}

std::string HostParent(const std::string& hostPath) {
  // Trailing slashes go first, so "a/b/" gives "a" and not "a/b"; the size test keeps a lone "/"
  // from becoming empty.
  std::string path = hostPath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int MissingError(SysCalls& sys, const std::string& hostPath) {
  struct stat st {};
  std::string parent = HostParent(hostPath);
  // Stat follows links, so a link to a directory counts as a directory that is there.
  if (Retrying([&] { return sys.Stat(parent.c_str(), &st); }) == 0 && S_ISDIR(st.st_mode)) {
    return doserr::FileNotFound;
  }
  return doserr::PathNotFound;
}

const char* MissingReason(int code) {
  return code == doserr::FileNotFound ? "no such file" : "no such directory";
}

void Stop(int code, Place place, std::string operation, const Text& name, std::string reason) {
  throw IoStop(code, place, std::move(operation), name, std::move(reason));
}

void StopErrno(int err, Doing doing, Place place, std::string operation, const Text& name) {
  Stop(DosError(err, doing), place, std::move(operation), name, Reason(err));
}

}  // namespace dosimpl
}  // namespace platform
