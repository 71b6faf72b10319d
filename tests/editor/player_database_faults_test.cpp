// Faults that meet the program while it runs: the database removed, taken by
// another process or made read-only between two commands, and writes the
// system refuses or cuts short. The stop comes at the next access with its
// documented number; the file holds exactly the writes that completed, and a
// failed write leaves its record entirely old.
#include <sys/resource.h>
#include <sys/stat.h>

#include "editor/fault_support.h"
#include "platform/dos/dos_files.h"

namespace editor::testing {
namespace {

TEST_F(FaultMatrix, DatabaseRemovedWhileRunningStops2AtTheNextAccessAndIsNotRecreated) {
  struct Case {
    const char* what;
    const char* script;
  };
  // S looks for the file first and does nothing without it; the access after it stops.
  for (const Case& c : {Case{"next record", "]"}, Case{"toggle", "G"}, Case{"edit", "4<Enter>"},
                        Case{"search, then next record", "S]"}}) {
    WriteDatabase(players);
    actions.clear();
    waits = 0;
    editor.CurrentIndex = 0;
    AtWait(1, [&] { fs::remove(DatabaseFile()); });
    const Outcome o = Run(c.script);
    EXPECT_TRUE(o.stopped) << c.what;
    EXPECT_EQ(o.code, 2) << c.what << ": " << o;
    EXPECT_FALSE(fs::exists(DatabaseFile())) << c.what;
    host.keys.clear();
  }
}

TEST_F(FaultMatrix, DataDirectoryRemovedWhileRunningStops3) {
  const auto before = DatabaseBytes();
  const fs::path moved = dir.string() + "-moved";
  AtWait(2, [&] { fs::rename(dir, moved); });
  const Outcome o = Run("G]");
  std::error_code ec;
  fs::current_path(oldCwd, ec);
  const auto after = ReadFileBytes(moved / "KESHPLAY.DAT");
  fs::rename(moved, dir, ec);
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 3) << o;
  EXPECT_EQ(after, Toggled(before, 0)) << "the toggle before the fault is in the file";
}

// Taken between two toggles, an fcntl lock or a native tool's flock: the
// second toggle stops with 5 and writes nothing.
TEST_F(FaultMatrix, DatabaseLockedWhileRunningStops5AndKeepsTheCompletedWrite) {
  const auto before = DatabaseBytes();
  for (int command : {F_SETLK, kBsdFlock}) {
    WriteFileBytes(DatabaseFile(), before);
    actions.clear();
    waits = 0;
    std::unique_ptr<LockHolder> other;
    AtWait(2, [&] { other = std::make_unique<LockHolder>(DatabaseFile(), command, F_WRLCK); });
    const Outcome o = Run("GG");
    ASSERT_TRUE(other && other->held()) << command;
    other->Release();
    EXPECT_TRUE(o.stopped) << command;
    EXPECT_EQ(o.code, 5) << command << ": " << o;
    EXPECT_EQ(o.runtimeLine, "Runtime error 005 at 0001:0190.") << command;
    EXPECT_EQ(DatabaseBytes(), Toggled(before, 0)) << command;
    host.keys.clear();
  }
}

TEST_F(FaultMatrix, DatabaseMadeReadOnlyWhileRunningStops5) {
  const auto before = DatabaseBytes();
  AtWait(2, [&] { fs::permissions(DatabaseFile(), fs::perms::owner_read); });
  const Outcome o = Run("]G");
  fs::permissions(DatabaseFile(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  EXPECT_EQ(DatabaseBytes(), before);
}

struct WriteFault {
  const char* name;
  std::vector<FaultySysCalls::Fault> faults;
};
// Shown by name in the test list.
inline void PrintTo(const WriteFault& c, std::ostream* os) { *os << c.name; }

class FaultMatrixWrite : public FaultMatrix, public ::testing::WithParamInterface<WriteFault> {};

// The write of record 2 (a new real name, after two ]) meets the fault: 101,
// no byte outside the record changes, and the record is left entirely old,
// its length byte and first characters included.
TEST_P(FaultMatrixWrite, FailedWriteStops101AndLeavesTheRecordOld) {
  const auto before = DatabaseBytes();
  FaultySysCalls sys;
  for (const auto& f : GetParam().faults) sys.Add(f);
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  const Outcome o = Run("]]1<Home>Renamed <Enter>");
  machine.dos.sys = &platform::RealSysCalls();
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 101) << o;
  EXPECT_EQ(o.runtimeLine, "Runtime error 101 at 0001:01B8.");
  EXPECT_EQ(DatabaseBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultMatrixWrite,
    ::testing::Values(WriteFault{"DiskFull", {{Call::Pwrite, 1, ENOSPC}}},
                      WriteFault{"QuotaExceeded", {{Call::Pwrite, 1, EDQUOT}}},
                      WriteFault{"IoError", {{Call::Pwrite, 1, EIO}}},
                      WriteFault{"FileTooLarge", {{Call::Pwrite, 1, EFBIG}}},
                      WriteFault{"ShortWrite", {{Call::Pwrite, 1, 0, 40}}},
                      WriteFault{"NothingWritten", {{Call::Pwrite, 1, 0, 0}}},
                      WriteFault{"ShortWriteAfterInterruptions",
                                 {{Call::Pwrite, 1, EINTR, -1, 2}, {Call::Pwrite, 3, 0, 101}}}),
    [](const ::testing::TestParamInfo<WriteFault>& p) { return std::string(p.param.name); });

// A real limit on the file size inside the record being written: the system
// cuts the write short (or refuses it) and sends SIGXFSZ, which must not kill
// the program. Run in a child, where the limit and the signal stay.
TEST_F(FaultMatrix, FileSizeLimitStops101NotADeathAndLeavesTheRecordOld) {
  const auto before = DatabaseBytes();
  for (rlim_t limit : {rlim_t{2 * kRecordSize + 40}, rlim_t{2 * kRecordSize}}) {
    const int code = InChild([&] {
      platform::IgnoreFileSizeSignal();
      struct rlimit r {};
      r.rlim_cur = r.rlim_max = limit;
      if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 250;
      return Run("]]1<Home>Renamed <Enter>").code;
    });
    EXPECT_EQ(code, 101) << "limit " << limit;
    EXPECT_EQ(DatabaseBytes(), before) << "limit " << limit;
  }
}

// Every system call interrupted once before it goes through: each is retried,
// the run ends normally and the file holds exactly what the commands wrote.
class InterruptingSysCalls : public platform::SysCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override {
    return Interrupted(0) ? Fail() : SysCalls::Open(path, flags, mode);
  }
  int Close(int fd) override {
    if (!Interrupted(1)) return SysCalls::Close(fd);
    SysCalls::Close(fd);  // on Linux the descriptor is gone all the same
    return Fail();
  }
  ssize_t Read(int fd, void* buf, std::size_t count) override {
    return Interrupted(2) ? Fail() : SysCalls::Read(fd, buf, count);
  }
  ssize_t Pread(int fd, void* buf, std::size_t count, off_t offset) override {
    return Interrupted(3) ? Fail() : SysCalls::Pread(fd, buf, count, offset);
  }
  ssize_t Write(int fd, const void* buf, std::size_t count) override {
    return Interrupted(4) ? Fail() : SysCalls::Write(fd, buf, count);
  }
  ssize_t Pwrite(int fd, const void* buf, std::size_t count, off_t offset) override {
    return Interrupted(5) ? Fail() : SysCalls::Pwrite(fd, buf, count, offset);
  }
  int Ftruncate(int fd, off_t length) override {
    return Interrupted(6) ? Fail() : SysCalls::Ftruncate(fd, length);
  }
  int Fstat(int fd, struct stat* st) override {
    return Interrupted(7) ? Fail() : SysCalls::Fstat(fd, st);
  }
  int Stat(const char* path, struct stat* st) override {
    return Interrupted(8) ? Fail() : SysCalls::Stat(path, st);
  }
  int Lstat(const char* path, struct stat* st) override {
    return Interrupted(9) ? Fail() : SysCalls::Lstat(path, st);
  }
  int Lock(int fd, int command, struct flock* lock) override {
    return Interrupted(10) ? Fail() : SysCalls::Lock(fd, command, lock);
  }
  int Unlink(const char* path) override {
    return Interrupted(11) ? Fail() : SysCalls::Unlink(path);
  }
  int ReadDirectory(const char* path, std::vector<std::string>& names) override {
    return Interrupted(12) ? Fail() : SysCalls::ReadDirectory(path, names);
  }
  int Flock(int fd, int operation) override {
    return Interrupted(13) ? Fail() : SysCalls::Flock(fd, operation);
  }
  int SetStatusFlags(int fd, int flags) override {
    return Interrupted(14) ? Fail() : SysCalls::SetStatusFlags(fd, flags);
  }

  int interruptions = 0;
  bool seen[15] = {};

 private:
  // Every other call of a kind, the first one included.
  bool Interrupted(int kind) {
    seen[kind] = true;
    pending_[kind] = !pending_[kind];
    if (pending_[kind]) ++interruptions;
    return pending_[kind];
  }
  static int Fail() {
    errno = EINTR;
    return -1;
  }
  bool pending_[15] = {};
};

TEST_F(FaultMatrix, InterruptedSystemCallsAreRetriedWithoutAStop) {
  WriteFileBytes(dir / "KESHPLAY.DAX", {'x'});
  // Upper-cased, as the installation writes it: each directory of the path is
  // then found by listing its parent.
  std::string upper = dir.string() + "/\r\n";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  WriteConfiguration(upper);
  const auto before = DatabaseBytes();
  InterruptingSysCalls sys;
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  // Delete the stale index, read the configuration, toggle records 1 and 2,
  // find record 0 by its name and toggle it, quit.
  const Outcome o = Run("]G[[GSgame1<Enter><Enter>GQ<Enter>");
  machine.dos.sys = &platform::RealSysCalls();
  EXPECT_FALSE(o.stopped) << o;
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(DatabaseBytes(), Toggled(Toggled(Toggled(before, 1), 2), 0));
  EXPECT_FALSE(fs::exists(dir / "KESHPLAY.DAX"));
  EXPECT_GT(sys.interruptions, 50);
  for (int kind : {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14}) EXPECT_TRUE(sys.seen[kind]) << kind;
}

}  // namespace
}  // namespace editor::testing
