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

namespace {

// Both locks on fd, without waiting: 0 when they are held, else the errno of
// the refusal, with neither held then.
int TryLockWholeFile(Dos& dos, int fd, int type) {
  SysCalls& sys = *dos.sys;
  const int flock = (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int command = kDescriptionLock;
  if (const int err = SetRecordLock(sys, fd, type, command)) return err;
  if (dos.locksAreOneKind) return 0;
  const int err = SetFlock(sys, fd, flock);
  if (err == 0 || NoFlockHere(err)) return 0;
  SetRecordLock(sys, fd, F_UNLCK, command);
  if (!HeldElsewhere(err)) return err;

  // Refused: by another program's flock, or by our own fcntl lock where the
  // system makes the two one kind of lock (the BSDs; NFS and some FUSE file
  // systems, which emulate flock with fcntl locks, when the fcntl lock is a
  // classic process-owned one). Without our fcntl lock only another program
  // can refuse the flock.
  if (const int again = SetFlock(sys, fd, flock)) return again;
  const int beside = SetRecordLock(sys, fd, type, command);
  if (beside == 0) return 0;  // the other program let go meanwhile: both are held
  SetFlock(sys, fd, LOCK_UN);
  if (!HeldElsewhere(beside)) return beside;
  // Our flock refuses our fcntl lock too: one kind of lock here, so the fcntl
  // lock alone keeps every other program out, at this open and the next ones.
  if (const int alone = SetRecordLock(sys, fd, type, command)) return alone;
  dos.locksAreOneKind = true;
  return 0;
}

// The pauses before a refused lock is asked again, in microseconds: a few
// milliseconds in all, no wait for another program. Our own open closed just
// before can still hold its locks for a moment: while another process looks
// at our open files (ps, lsof, a monitor reading /proc/PID/fd) the release
// of a closed file waits for that look to end. A search opens the file once
// per record, and without a second try met its own last open as "another
// program" on a busy machine.
constexpr long kPausesBeforeAskingAgain[] = {200, 1000, 5000};

void PauseFor(SysCalls& sys, long microseconds) {
  struct timespec pause {};
  pause.tv_nsec = microseconds * 1000;
  sys.Nanosleep(&pause);  // a signal cutting it short only asks sooner
}

}  // namespace

void LockWholeFile(Dos& dos, int fd, int type, const Text& name, Place place) {
  SysCalls& sys = *dos.sys;
  int err = TryLockWholeFile(dos, fd, type);
  for (long pause : kPausesBeforeAskingAgain) {
    if (err == 0 || !HeldElsewhere(err)) break;
    PauseFor(sys, pause);
    err = TryLockWholeFile(dos, fd, type);
  }
  if (err == 0) return;
  CloseQuietly(sys, fd);
  if (HeldElsewhere(err)) Stop(doserr::AccessDenied, place, "open", name, kInUseReason);
  Stop(doserr::AccessDenied, place, "lock", name, Reason(err));
}

}  // namespace platform::dosimpl
