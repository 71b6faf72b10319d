// Files of fixed-size records: size in whole records, reads and writes in
// place, the exclusive open of mode 18 and its locks, and the faults of the
// system on the way: each gives its DOS error number, EINTR is retried, and a
// failed write changes no byte outside the record it was writing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

TEST_F(RecordFiles, ReadsAndWritesRecordsInPlace) {
  // Lower case here and upper case in the tests below: Open finds either.
  WriteBytes("keshplay.dat", Records(5));
  DosFile file = Open();
  EXPECT_EQ(RecordFileSize(file, here), 5u);
  for (std::uint32_t i = 0; i < 5; ++i) {
    Record r{};
    SeekRecord(file, i, here);
    ReadRecord(file, r, here);
    // Record i is filled with the letter 'A' + i. Checking its first and last byte shows both a
    // wrong offset and a read that stops short.
    EXPECT_EQ(r.front(), 'A' + i) << "record " << i;
    EXPECT_EQ(r.back(), 'A' + i) << "record " << i;
  }
  Record changed;
  changed.fill('z');
  SeekRecord(file, 2, here);
  WriteRecord(file, changed, here);
  CloseFile(file, here);

  std::string expected = Records(5);
  // Records count from 0, so record 2 starts at byte 2 * kSize. The whole file is compared, which
  // also shows a write that spills into a neighbour.
  std::fill_n(expected.begin() + 2 * kSize, kSize, 'z');
  EXPECT_EQ(ReadBytes("keshplay.dat"), expected);
}

TEST_F(RecordFiles, ReadAndWriteMoveOnToTheNextRecord) {
  WriteBytes("KESHPLAY.DAT", Records(5));
  DosFile file = Open();
  Record r{};
  // One seek serves all four transfers: the reads take records 1 and 2 and leave the position at
  // 3, where the first write lands.
  SeekRecord(file, 1, here);
  ReadRecord(file, r, here);
  EXPECT_EQ(r[0], 'B');
  ReadRecord(file, r, here);
  EXPECT_EQ(r[0], 'C');
  r.fill('z');
  WriteRecord(file, r, here);  // record 3
  WriteRecord(file, r, here);  // record 4
  CloseFile(file, here);
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(3) + std::string(2 * kSize, 'z'));
}

TEST_F(RecordFiles, SizeCountsWholeRecordsOnly) {
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"", 0}, {std::string(101, 'x'), 0}, {Records(5), 5}, {Records(5) + std::string(50, '!'), 5}};
  // Bytes after the last whole record are not counted: 101 bytes are less than one record, and 50
  // more after five records still give 5.
  for (const auto& [bytes, records] : cases) {
    WriteBytes("KESHPLAY.DAT", bytes);
    DosFile file = Open();
    EXPECT_EQ(RecordFileSize(file, here), records) << bytes.size() << " bytes";
    CloseFile(file, here);
  }
}

TEST_F(RecordFiles, ReadingPastTheEndIsError100AndLeavesTheRecordAlone) {
  WriteBytes("KESHPLAY.DAT", Records(5) + std::string(50, '!'));
  // Record 5 has only 50 of its bytes in the file; 6 and 255 lie wholly past the end. 4000000000
  // does not fit a signed 32-bit number, and its byte offset needs more than 32 bits.
  for (std::uint32_t index : {5u, 6u, 255u, 4000000000u}) {
    DosFile file = Open();
    SeekRecord(file, index, here);  // past the end is allowed
    Record r;
    // A filler that is not in the file. For record 5 a partial read would put '!' in the first
    // byte, so finding 0xEE there shows the caller's record was left alone.
    r.fill(0xEE);
    EXPECT_EQ(StopCode([&] { ReadRecord(file, r, here); }), 100) << "record " << index;
    EXPECT_EQ(r[0], 0xEE) << "record " << index;
    CloseFile(file, here);
  }
}

TEST_F(RecordFiles, EmptyFileHasNoRecordToRead) {
  WriteBytes("KESHPLAY.DAT", "");
  DosFile file = Open();
  Record r{};
  try {
    ReadRecord(file, r, here);
    FAIL() << "no stop";
  } catch (const IoStop& stop) {
    // The file as found on disk, from the root.
    EXPECT_EQ(PlainWordsLine(stop), "plyedit: cannot read record 0 at byte 0 of " +
                                        fs::current_path().string() +
                                        "/KESHPLAY.DAT: the file ends before this record (error "
                                        "100)");
  }
}

TEST_F(RecordFiles, LockHeldThroughAnotherOpenIsError5UntilReleased) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  // The lock lives as long as this descriptor; closing it is what releases the file for the second
  // OpenCode.
  const int other = HoldWriteLock("KESHPLAY.DAT");
  ASSERT_GE(other, 0);
  EXPECT_EQ(OpenCode(), 5);
  ::close(other);
  EXPECT_EQ(OpenCode(), 0);
}

TEST_F(RecordFiles, EachOpenExcludesTheNextUntilItsClose) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  DosFile first = Open();
  try {
    // Both opens are in one process, where classic process-owned locks do not conflict. The
    // refusal therefore needs a lock that belongs to the open itself.
    Open();
    FAIL() << "second open allowed";
  } catch (const IoStop& stop) {
    EXPECT_EQ(stop.code(), 5);
    EXPECT_EQ(stop.reason(), "it is in use by another program");
  }
  CloseFile(first, here);
  EXPECT_EQ(OpenCode(), 0);
}

// Another program (a DOS emulator running the module) with a classic
// process-owned record lock.
TEST_F(RecordFiles, LockHeldByAnotherProcessIsError5) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  // `locked` carries the child's report that it has the lock, and `done` tells it to let go.
  // Without them the parent could try its open too early or too late.
  int locked[2], done[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens the file for itself, and its lock belongs to the child process, so the
    // parent's open meets it as another program's.
    int fd = ::open("KESHPLAY.DAT", O_RDWR);
    // Zeroed, so l_start and l_len are 0: with SEEK_SET that locks from the first byte to the end
    // of the file, however far it grows.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    char ok = (fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0) ? 'y' : 'n';
    (void)!::write(locked[1], &ok, 1);
    char c;
    (void)!::read(done[0], &c, 1);
    ::_exit(0);
  }
  char ok = 0;
  // Blocks until the child has reported, so the open below surely happens while the lock is held.
  ASSERT_EQ(::read(locked[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(OpenCode(), 5);
  (void)!::write(done[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child has been waited for, so its lock went with it and the last open must succeed.
  for (int fd : {locked[0], locked[1], done[0], done[1]}) ::close(fd);
  EXPECT_EQ(OpenCode(), 0);
}

TEST_F(RecordFiles, CompatibilityModeTakesNoLock) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  SetFileMode(dos, 2);
  DosFile first = Open();
  // The first file is still open here; under mode 18 this second open would give 5.
  EXPECT_EQ(OpenCode(), 0);
  CloseFile(first, here);
}

TEST_F(RecordFiles, UnknownAccessCodeIsError12) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  // The low bits hold the access code: 0 is read, 1 write, 2 both. 0x13 has 3 there, whereas mode
  // 18 (0x12) has 2.
  SetFileMode(dos, 0x13);
  EXPECT_EQ(OpenCode(), 12);
}

TEST_F(RecordFiles, UseAfterCloseIsError103) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  DosFile file = Open();
  CloseFile(file, here);
  Record r{};
  EXPECT_EQ(StopCode([&] { ReadRecord(file, r, here); }), 103);
  EXPECT_EQ(StopCode([&] { WriteRecord(file, r, here); }), 103);
  // A second close is an error as well, not a silent no-op.
  EXPECT_EQ(StopCode([&] { CloseFile(file, here); }), 103);
}

TEST_F(Faults, WriteFaultsGiveTheirErrorAndTouchNothingOutsideTheRecord) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // A fault gives the call, which call of that kind it first strikes, and the errno; then, where
  // present, the bytes let through and how many calls in a row it strikes. {Pwrite, 1, EINTR, -1,
  // 3} interrupts the first three writes; {Pwrite, 1, 0, 40} writes 40 bytes and reports no error.
  const Case cases[] = {
      {"disk full", {Call::Pwrite, 1, ENOSPC}, 101},
      {"quota", {Call::Pwrite, 1, EDQUOT}, 101},
      {"file too large", {Call::Pwrite, 1, EFBIG}, 101},
      {"I/O error", {Call::Pwrite, 1, EIO}, 101},
      {"short write", {Call::Pwrite, 1, 0, 40}, 101},
      {"nothing written", {Call::Pwrite, 1, 0, 0}, 101},
      {"interrupted three times", {Call::Pwrite, 1, EINTR, -1, 3}, 0},
      {"close fails late", {Call::Close, 1, EIO}, 101},
      {"close interrupted", {Call::Close, 1, EINTR}, 0},
  };
  const std::string before = Records(5);
  for (const Case& c : cases) {
    WriteBytes("KESHPLAY.DAT", before);
    // A new system for each case, so its calls count from 1 and no earlier fault lingers.
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    EXPECT_EQ(WriteRecord2(), c.code) << c.what;
    std::string after = ReadBytes("KESHPLAY.DAT");
    ASSERT_EQ(after.size(), before.size()) << c.what;
    // Records 0 and 1 before the target, then 3 and 4 after it, must be unchanged whatever the
    // fault.
    EXPECT_EQ(after.substr(0, 2 * kSize), before.substr(0, 2 * kSize)) << c.what;
    EXPECT_EQ(after.substr(3 * kSize), before.substr(3 * kSize)) << c.what;
    std::string target = after.substr(2 * kSize, kSize);
    if (c.fault.call == Call::Pwrite && c.code != 0) {
      // A write cut short is undone: the record is entirely old.
      EXPECT_EQ(target, before.substr(2 * kSize, kSize)) << c.what;
    } else {
      // The rows with a failing close come here too: the record was written in full before the
      // close, so it is new even where the code is 101.
      EXPECT_EQ(target, std::string(kSize, 'z')) << c.what;
    }
  }
}

TEST_F(Faults, InterruptedWriteIsRetriedUntilItGoesThrough) {
  sys.Add({Call::Pwrite, 1, EINTR, -1, 3});
  EXPECT_EQ(WriteRecord2(), 0);
  // Three interrupted tries and the one that goes through.
  EXPECT_EQ(sys.Count(Call::Pwrite), 4);
}

TEST_F(Faults, ReadFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // In "a part at a time" the first two reads return 30 bytes each, and the record must be put
  // together from the pieces.
  const Case cases[] = {
      {"I/O error", {Call::Pread, 1, EIO}, 161},
      {"interrupted", {Call::Pread, 1, EINTR, -1, 2}, 0},
      {"a part at a time", {Call::Pread, 1, 0, 30, 2}, 0},
      {"the open's look at the file fails", {Call::Fstat, 1, EIO}, 161},
  };
  // Record 3 holds 'D', the letter 'A' + 3.
  Record recordD;
  recordD.fill('D');
  for (const Case& c : cases) {
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    Record r{};
    int code = StopCode([&] {
      DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
      // Only the Fstat row asks for the size. Whether the open or the count reports the failed
      // look, the code is 161.
      if (c.fault.call == Call::Fstat) RecordFileSize(file, here);
      SeekRecord(file, 3, here);
      ReadRecord(file, r, here);
      CloseFile(file, here);
    });
    EXPECT_EQ(code, c.code) << c.what;
    if (code == 0) {
      EXPECT_EQ(r, recordD) << c.what;
    }
  }
}

// The size seen when the open locked the file stands until a write through it:
// a count costs no second look, and a file grown by this very handle is
// looked at again (where that look fails, it is a read fault).
TEST_F(Faults, TheSizeIsLookedAtAgainOnlyAfterAWrite) {
  DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
  EXPECT_EQ(RecordFileSize(file, here), 5u);
  EXPECT_EQ(RecordFileSize(file, here), 5u);
  // One look serves the open and both counts.
  EXPECT_EQ(sys.Count(Call::Fstat), 1);
  Record r;
  r.fill('n');
  // Record 5 is one past the last of five, so the write adds a record and the count must rise to
  // 6.
  SeekRecord(file, 5, here);
  WriteRecord(file, r, here);
  EXPECT_EQ(RecordFileSize(file, here), 6u);
  // The open is exclusive, so the file must be closed before it can be opened again below.
  CloseFile(file, here);

  FaultySysCalls local;
  dos.sys = &local;
  DosFile again = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
  SeekRecord(again, 6, here);
  WriteRecord(again, r, here);
  // Faults are numbered from the system's first call, so the next look is one more than those made
  // so far. Adding it only now leaves the open untouched.
  local.Add({Call::Fstat, local.Count(Call::Fstat) + 1, EIO});
  EXPECT_EQ(StopCode([&] { RecordFileSize(again, here); }), 161);
}

TEST_F(Faults, OpenFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // A lock refused 3 times is tried again and won, while one refused 100 times ends in 5. EINVAL,
  // from a system without description locks, lets the open go on, but ENOLCK refuses it.
  // Interrupted calls are repeated.
  const Case cases[] = {
      {"too many open files", {Call::Open, 1, EMFILE}, 4},
      {"system file table full", {Call::Open, 1, ENFILE}, 4},
      {"permission", {Call::Open, 1, EACCES}, 5},
      {"operation not permitted", {Call::Open, 1, EPERM}, 5},
      {"read-only file system", {Call::Open, 1, EROFS}, 5},
      {"name too long", {Call::Open, 1, ENAMETOOLONG}, 3},
      {"interrupted", {Call::Open, 1, EINTR, -1, 2}, 0},
      {"lock held (EAGAIN)", {Call::Lock, 1, EAGAIN, -1, 100}, 5},
      {"lock held (EACCES)", {Call::Lock, 1, EACCES, -1, 100}, 5},
      {"lock of our own last open let go a moment later", {Call::Lock, 1, EAGAIN, -1, 3}, 0},
      {"lock interrupted", {Call::Lock, 1, EINTR}, 0},
      {"no description locks here", {Call::Lock, 1, EINVAL}, 0},
      {"no locks at all", {Call::Lock, 1, ENOLCK}, 5},
      {"a lease held elsewhere", {Call::Open, 1, EWOULDBLOCK}, 5},
  };
  for (const Case& c : cases) {
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    int code = StopCode([&] {
      DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
      CloseFile(file, here);
    });
    EXPECT_EQ(code, c.code) << c.what;
  }
  // No open, refused or granted, may have changed a byte of the file.
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(5));
}

}  // namespace
}  // namespace platform::testing
