// The sharing modes as locks: the BSD flock that native tools take is met like
// the fcntl lock of a DOS emulator, both ways round, and where the system
// makes the two one kind of lock an open never locks itself out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <set>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

// Another open of the file holds a flock, as a native tool does: each open
// mode meets it as its sharing asks.
TEST_F(RecordFiles, BsdLockHeldThroughAnotherOpenIsMetAsTheModeAsks) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  struct Case {
    std::uint8_t mode;
    int held;
    int code;
  };
  const Case cases[] = {
      {18, LOCK_EX, 5},    // read/write, deny both: the editor's mode
      {18, LOCK_SH, 5},    //
      {0x20, LOCK_SH, 0},  // read, deny write: readers share
      {0x20, LOCK_EX, 5},  //
      {0x40, LOCK_EX, 0},  // read, deny none: no lock taken
  };
  for (const Case& c : cases) {
    SetFileMode(dos, c.mode);
    const int tool = ::open("KESHPLAY.DAT", O_RDONLY);
    ASSERT_EQ(::flock(tool, c.held | LOCK_NB), 0);
    try {
      DosFile file = Open();
      CloseFile(file, here);
      EXPECT_EQ(c.code, 0) << "mode " << int{c.mode} << " beside flock " << c.held;
    } catch (const IoStop& stop) {
      EXPECT_EQ(stop.code(), c.code) << "mode " << int{c.mode} << " beside flock " << c.held;
      EXPECT_EQ(stop.reason(), "it is in use by another program");
    }
    ::close(tool);
    EXPECT_EQ(OpenCode(), 0) << "mode " << int{c.mode} << " after the tool let go";
  }
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(1));
}

// While the editor has the file, a native tool's flock is refused too.
TEST_F(RecordFiles, OpenFileRefusesANativeToolsFlock) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  const int tool = ::open("KESHPLAY.DAT", O_RDONLY);
  DosFile file = Open();
  EXPECT_EQ(::flock(tool, LOCK_SH | LOCK_NB), -1);
  EXPECT_EQ(errno, EWOULDBLOCK);
  CloseFile(file, here);
  EXPECT_EQ(::flock(tool, LOCK_EX | LOCK_NB), 0);
  ::close(tool);
}

// A system where a flock and an fcntl lock are one kind of lock, as on the
// BSDs, and on NFS or a FUSE file system that emulates flock with fcntl locks
// when the fcntl lock is a process-owned one: one descriptor's flock refuses
// its own fcntl lock and the other way round. Underneath, the real locks.
class OneKindOfLock : public SysCalls {
 public:
  int Lock(int fd, int command, struct flock* lock) override {
    if (lock->l_type != F_UNLCK && flocked_.count(fd) != 0) return Refuse(EAGAIN);
    const int result = SysCalls::Lock(fd, command, lock);
    if (result == 0 && lock->l_type == F_UNLCK) locked_.erase(fd);
    if (result == 0 && lock->l_type != F_UNLCK) locked_.insert(fd);
    return result;
  }
  int Flock(int fd, int operation) override {
    if ((operation & LOCK_UN) == 0 && locked_.count(fd) != 0) return Refuse(EWOULDBLOCK);
    const int result = SysCalls::Flock(fd, operation);
    if (result == 0 && (operation & LOCK_UN) != 0) flocked_.erase(fd);
    if (result == 0 && (operation & LOCK_UN) == 0) flocked_.insert(fd);
    return result;
  }
  int Close(int fd) override {
    locked_.erase(fd);
    flocked_.erase(fd);
    return SysCalls::Close(fd);
  }

 private:
  static int Refuse(int err) {
    errno = err;
    return -1;
  }
  std::set<int> locked_, flocked_;
};

TEST_F(RecordFiles, WhereBothLocksAreOneKindTheOpenDoesNotLockItselfOut) {
  WriteBytes("KESHPLAY.DAT", Records(3));
  OneKindOfLock sys;
  dos.sys = &sys;
  dos.memory = &NoLookUpMemory();
  Record r;
  for (std::uint32_t index : {0u, 2u, 1u}) {
    r.fill(static_cast<std::uint8_t>('p' + index));
    DosFile file = Open();
    SeekRecord(file, index, here);
    WriteRecord(file, r, here);
    CloseFile(file, here);
  }
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"),
            std::string(kSize, 'p') + std::string(kSize, 'q') + std::string(kSize, 'r'));
  // Another program's lock still keeps the editor out.
  const int other = HoldWriteLock("KESHPLAY.DAT");
  ASSERT_GE(other, 0);
  EXPECT_EQ(OpenCode(), 5);
  ::close(other);
  EXPECT_EQ(OpenCode(), 0);
}

// On such a system, before the open has learnt it: another program's flock
// refuses the flock that our own fcntl lock already refused, and is error 5.
TEST_F(RecordFiles, WhereBothLocksAreOneKindAnotherProgramsFlockIsStillError5) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  OneKindOfLock sys;
  dos.sys = &sys;
  dos.memory = &NoLookUpMemory();
  const int tool = ::open("KESHPLAY.DAT", O_RDONLY);
  ASSERT_EQ(::flock(tool, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(OpenCode(), 5);
  ::close(tool);
  EXPECT_EQ(OpenCode(), 0);
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(1));
}

// The flock's faults through the seam: held elsewhere for good, let go
// between two tries, still held a moment after our own last close (a process
// looking at our open files delays the release), interrupted, no BSD locks
// on the file system, out of locks.
TEST_F(Faults, FlockFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  const Case cases[] = {
      {"held elsewhere", {Call::Flock, 1, EWOULDBLOCK, -1, 100}, 5},
      {"let go between two tries", {Call::Flock, 1, EWOULDBLOCK}, 0},
      {"flock of our last open let go a moment later", {Call::Flock, 1, EWOULDBLOCK, -1, 3}, 0},
      {"interrupted", {Call::Flock, 1, EINTR, -1, 3}, 0},
      {"no BSD locks on this file system", {Call::Flock, 1, EOPNOTSUPP}, 0},
      {"no lock memory left", {Call::Flock, 1, ENOLCK}, 5},
  };
  for (const Case& c : cases) {
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    EXPECT_EQ(WriteRecord2(), c.code) << c.what;
    const std::string bytes = ReadBytes("KESHPLAY.DAT");
    EXPECT_EQ(bytes.substr(2 * kSize, kSize),
              c.code == 0 ? std::string(kSize, 'z') : Records(5).substr(2 * kSize, kSize))
        << c.what;
    WriteBytes("KESHPLAY.DAT", Records(5));
  }
}

}  // namespace
}  // namespace platform::testing
