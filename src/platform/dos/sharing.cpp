#include "platform/dos/sharing.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/dos/errors.h"
#include "platform/dos/sys_calls.h"

namespace platform::dosimpl {

namespace {

// Open file description locks belong to this open alone; classic POSIX locks
// are the fallback where the system lacks them.
#ifdef F_OFD_SETLK
constexpr int kDescriptionLock = F_OFD_SETLK;
#else
constexpr int kDescriptionLock = F_SETLK;
#endif

// Takes (or, with F_UNLCK, gives up) the fcntl lock on the whole file: 0, or
// the errno of the refusal. command falls back to F_SETLK once for good.
int SetRecordLock(SysCalls& sys, int fd, int type, int& command) {
  struct flock lock {};
  lock.l_type = static_cast<short>(type);
  lock.l_whence = SEEK_SET;
  for (;;) {
    if (Retrying([&] { return sys.Lock(fd, command, &lock); }) == 0) return 0;
    const int err = errno;
    if (err == EINVAL && command != F_SETLK) {
      command = F_SETLK;
      continue;
    }
    return err;
  }
}

int SetFlock(SysCalls& sys, int fd, int operation) {
  return Retrying([&] { return sys.Flock(fd, operation); }) == 0 ? 0 : errno;
}

// A lock someone else holds, as fcntl (EACCES, EAGAIN) and flock (EWOULDBLOCK) say it.
bool HeldElsewhere(int err) { return err == EACCES || err == EAGAIN || err == EWOULDBLOCK; }

// A file system that has no BSD locks at all: the fcntl lock alone stands.
bool NoFlockHere(int err) { return err == EOPNOTSUPP || err == ENOTSUP || err == ENOSYS; }

}  // namespace

// The lock that keeps others out as the sharing mode asks: deny both (1) and
// deny read (3) take the strongest lock the access allows, deny write (2) a
// shared one; compatibility (0) and deny none (4) take none.
int LockTypeFor(std::uint8_t mode) {
  int access = mode & 7;
  bool canWrite = access != 0;
  bool canRead = access != 1;
  switch ((mode >> 4) & 7) {
    case 1:
    case 3: return canWrite ? F_WRLCK : F_RDLCK;
    case 2: return canRead ? F_RDLCK : F_WRLCK;
    default: return F_UNLCK;
  }
}

void LockWholeFile(Dos& dos, int fd, int type, const Text& name, Place place) {
  SysCalls& sys = *dos.sys;
  const auto refuse = [&](int err) {
    CloseQuietly(sys, fd);
    if (HeldElsewhere(err)) Stop(doserr::AccessDenied, place, "open", name, kInUseReason);
    Stop(doserr::AccessDenied, place, "lock", name, Reason(err));
  };
  const int flock = (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int command = kDescriptionLock;
  if (const int err = SetRecordLock(sys, fd, type, command)) refuse(err);
  if (dos.locksAreOneKind) return;
  const int err = SetFlock(sys, fd, flock);
  if (err == 0 || NoFlockHere(err)) return;
  if (!HeldElsewhere(err)) refuse(err);

  // Refused: by another program's flock, or by our own fcntl lock where the
  // system makes the two one kind of lock (the BSDs; NFS and some FUSE file
  // systems, which emulate flock with fcntl locks, when the fcntl lock is a
  // classic process-owned one). Without our fcntl lock only another program
  // can refuse the flock.
  SetRecordLock(sys, fd, F_UNLCK, command);
  if (const int again = SetFlock(sys, fd, flock)) refuse(again);
  const int beside = SetRecordLock(sys, fd, type, command);
  if (beside == 0) return;  // the other program let go meanwhile: both are held
  if (!HeldElsewhere(beside)) refuse(beside);
  // Our flock refuses our fcntl lock too: one kind of lock here, so the fcntl
  // lock alone keeps every other program out, at this open and the next ones.
  SetFlock(sys, fd, LOCK_UN);
  if (const int alone = SetRecordLock(sys, fd, type, command)) refuse(alone);
  dos.locksAreOneKind = true;
}

}  // namespace platform::dosimpl
