// Faults the system cannot make on demand, through the seam: each gives its
// DOS error number, EINTR is retried, and a failed write changes no byte
// outside the record it was writing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

// Drives the record, text, erase and look-up calls into chosen system errors, then checks both the
// DOS error number that comes out and the bytes left on disk. The fixture routes dos through a
// FaultySysCalls, and StopCode turns a stop into its number, or 0 for none. Table tests give each
// case its own seam, because faults are picked by call number and counts must begin afresh. The
// file size limit is instead tested on the real system, in a child process.
constexpr std::uint32_t kSize = 102;
using Record = std::array<std::uint8_t, kSize>;

class Faults : public DosFilesTest {
 protected:
  // An injected system keeps nothing between look-ups, so every look-up
  // meets the faults.
  Faults() {
    dos.sys = &sys;
    dos.memory = &NoLookUpMemory();
    SetFileMode(dos, 18);
    // Records fills them with 'A' to 'E', so a stray byte shows where it came from: record 2 is
    // 'C' at bytes 204 to 305.
    WriteBytes("KESHPLAY.DAT", Records(5));
  }

  // Writes record 2 with the fault in place; the stop's code, 0 for none.
  int WriteRecord2() {
    return StopCode([&] {
      DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
      SeekRecord(file, 2, here);
      Record r;
      r.fill('z');
      WriteRecord(file, r, here);
      CloseFile(file, here);
    });
  }

  FaultySysCalls sys;
};

TEST_F(Faults, WriteFaultsGiveTheirErrorAndTouchNothingOutsideTheRecord) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // A fault lists call, nth, err, shortCount, times. So {Pwrite, 1, 0, 40} passes 40 of the 102
  // bytes, and {Pwrite, 1, EINTR, -1, 3} fails calls 1 to 3, -1 meaning no short count. An
  // interrupted close expects 0: the seam has released the descriptor by then, and the record is
  // written.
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
    FaultySysCalls local;
    local.Add(c.fault);
    // dos keeps only the address of local, so calls through dos must end within this pass of the
    // loop.
    dos.sys = &local;
    EXPECT_EQ(WriteRecord2(), c.code) << c.what;
    std::string after = ReadBytes("KESHPLAY.DAT");
    // Must be an ASSERT: on a file shorter than 306 bytes the substr at 3 * kSize below would
    // throw.
    ASSERT_EQ(after.size(), before.size()) << c.what;
    EXPECT_EQ(after.substr(0, 2 * kSize), before.substr(0, 2 * kSize)) << c.what;
    EXPECT_EQ(after.substr(3 * kSize), before.substr(3 * kSize)) << c.what;
    std::string target = after.substr(2 * kSize, kSize);
    if (c.fault.call == Call::Pwrite && c.code != 0) {
      // A write cut short is undone: the record is entirely old.
      EXPECT_EQ(target, before.substr(2 * kSize, kSize)) << c.what;
    } else {
      // A failing close comes after the write, so the new record stands even where the code is
      // 101.
      EXPECT_EQ(target, std::string(kSize, 'z')) << c.what;
    }
  }
}

TEST_F(Faults, InterruptedWriteIsRetriedUntilItGoesThrough) {
  sys.Add({Call::Pwrite, 1, EINTR, -1, 3});
  EXPECT_EQ(WriteRecord2(), 0);
  // Three interrupted calls and the one that succeeds; the seam counts a call before deciding
  // whether it fails.
  EXPECT_EQ(sys.Count(Call::Pwrite), 4);
}

TEST_F(Faults, ReadFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // Unlike a short write, a short read is carried on: 30 + 30 + 42 bytes make up the 102 of the
  // record.
  const Case cases[] = {
      {"I/O error", {Call::Pread, 1, EIO}, 161},
      {"interrupted", {Call::Pread, 1, EINTR, -1, 2}, 0},
      {"a part at a time", {Call::Pread, 1, 0, 30, 2}, 0},
      {"the open's look at the file fails", {Call::Fstat, 1, EIO}, 161},
  };
  Record recordD;
  recordD.fill('D');
  for (const Case& c : cases) {
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    // Zeroed, so bytes the read failed to fill would differ from 'D', the letter of record 3.
    Record r{};
    int code = StopCode([&] {
      DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
      // The stop may come from the open or from this count; the table asks only for 161.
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
  EXPECT_EQ(sys.Count(Call::Fstat), 1);
  Record r;
  r.fill('n');
  // Records count from 0, so 5 is just past the last one: the write grows the file from 510 to 612
  // bytes, six records.
  SeekRecord(file, 5, here);
  WriteRecord(file, r, here);
  EXPECT_EQ(RecordFileSize(file, here), 6u);
  CloseFile(file, here);

  FaultySysCalls local;
  dos.sys = &local;
  // Declared after local, so it is destroyed first, while the seam that dos points to still
  // exists.
  DosFile again = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
  SeekRecord(again, 6, here);
  WriteRecord(again, r, here);
  // nth counts from the seam's first call, so the count so far plus one hits the next Fstat,
  // however many the open and write made.
  local.Add({Call::Fstat, local.Count(Call::Fstat) + 1, EIO});
  EXPECT_EQ(StopCode([&] { RecordFileSize(again, here); }), 161);
}

TEST_F(Faults, OpenFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
  };
  // EINVAL from the first lock call does not refuse the open, while ENOLCK does, with 5. The
  // interrupted cases expect 0, since the call is tried again.
  const Case cases[] = {
      {"too many open files", {Call::Open, 1, EMFILE}, 4},
      {"system file table full", {Call::Open, 1, ENFILE}, 4},
      {"permission", {Call::Open, 1, EACCES}, 5},
      {"operation not permitted", {Call::Open, 1, EPERM}, 5},
      {"read-only file system", {Call::Open, 1, EROFS}, 5},
      {"name too long", {Call::Open, 1, ENAMETOOLONG}, 3},
      {"interrupted", {Call::Open, 1, EINTR, -1, 2}, 0},
      {"lock held (EAGAIN)", {Call::Lock, 1, EAGAIN}, 5},
      {"lock held (EACCES)", {Call::Lock, 1, EACCES}, 5},
      {"lock interrupted", {Call::Lock, 1, EINTR}, 0},
      {"no description locks here", {Call::Lock, 1, EINVAL}, 0},
      {"no locks at all", {Call::Lock, 1, ENOLCK}, 5},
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
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(5));
}

TEST_F(Faults, TextFaults) {
  struct Case {
    const char* what;
    FaultySysCalls::Fault fault;
    int code;
    const char* left;  // what the configuration file holds afterwards
  };
  // CreateText empties the file before the line is written, so a failed write leaves nothing of
  // the old text; only a failed Ftruncate keeps it. Short writes are continued here, unlike those
  // of a record.
  const Case cases[] = {
      {"disk full", {Call::Write, 1, ENOSPC}, 101, ""},
      {"I/O error", {Call::Write, 1, EIO}, 101, ""},
      {"interrupted", {Call::Write, 1, EINTR, -1, 2}, 0, "C:\\DOORS\\\r\n"},
      {"written in parts", {Call::Write, 1, 0, 3, 2}, 0, "C:\\DOORS\\\r\n"},
      {"cannot empty", {Call::Ftruncate, 1, EIO}, 101, "old\r\n"},
      {"close fails late", {Call::Close, 1, EIO}, 101, "C:\\DOORS\\\r\n"},
  };
  for (const Case& c : cases) {
    WriteBytes("PLYEDIT.CFG", "old\r\n");
    FaultySysCalls local;
    local.Add(c.fault);
    dos.sys = &local;
    // Covers create, write and close together, so the expected code holds whichever of them
    // reaches the failing call.
    int code = StopCode([&] {
      DosFile file = CreateText(dos, "PLYEDIT.CFG", here);
      WriteTextLine(file, "C:\\DOORS\\", here);
      CloseFile(file, here);
    });
    EXPECT_EQ(code, c.code) << c.what;
    EXPECT_EQ(ReadBytes("PLYEDIT.CFG"), c.left) << c.what;
  }
}

TEST_F(Faults, TextReadFaults) {
  WriteBytes("PLYEDIT.CFG", "C:\\DOORS\\\r\n");
  sys.Add({Call::Read, 1, EIO});
  EXPECT_EQ(StopCode([&] {
              DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
              ReadTextLine(file, 255, here);
            }),
            161);
  FaultySysCalls slow;
  slow.Add({Call::Read, 1, EINTR, -1, 2});
  // Follows on from the fault above: calls 1 and 2 are interrupted, 3 to 6 give one byte each, and
  // later ones read normally.
  slow.Add({Call::Read, 3, 0, 1, 4});  // one byte at a time for a while
  dos.sys = &slow;
  DosFile file = OpenTextRead(dos, "PLYEDIT.CFG", here);
  EXPECT_EQ(ReadTextLine(file, 255, here), "C:\\DOORS\\");
  // Holds only if reading the line also consumed its CR LF.
  EXPECT_TRUE(TextAtEnd(file, here));
  CloseFile(file, here);
}

TEST_F(Faults, EraseFaultsAreReturned) {
  sys.Add({Call::Unlink, 1, EBUSY});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 5);
  // The seam is shared by all three erases, so nth moves on with each; the retry after EINTR is
  // the fourth Unlink and succeeds.
  sys.Add({Call::Unlink, 2, EROFS});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 5);
  sys.Add({Call::Unlink, 3, EINTR});
  EXPECT_EQ(EraseFile(dos, "KESHPLAY.DAT"), 0);
  EXPECT_FALSE(fs::exists("KESHPLAY.DAT"));
}

TEST_F(Faults, DirectoryLookupsRetryInterruptionsAndFindFirstFailsQuietly) {
  fs::create_directory("Sub");
  WriteBytes("Sub/Inner.txt", "x");
  sys.Add({Call::ReadDirectory, 1, EINTR, -1, 2});
  EXPECT_TRUE(FindFirstEntry(dos, "SUB\\INNER.TXT", 63));  // found through the case lookup
  sys.Add({Call::Stat, 1, EINTR});
  EXPECT_TRUE(FindFirstEntry(dos, "SUB\\INNER.TXT", 63));
  // Aimed at the next directory read, whatever the look-ups above used. The fault hits once, so
  // the same search succeeds straight after.
  sys.Add({Call::ReadDirectory, sys.Count(Call::ReadDirectory) + 1, EIO});
  EXPECT_FALSE(FindFirstEntry(dos, "Sub\\*.TXT", 63));
  EXPECT_TRUE(FindFirstEntry(dos, "Sub\\*.TXT", 63));
  sys.Add({Call::Lstat, sys.Count(Call::Lstat) + 1, EINTR});
  EXPECT_EQ(EraseFile(dos, "Sub\\Inner.txt"), 0);
  EXPECT_FALSE(fs::exists("Sub/Inner.txt"));
}

// A real file size limit: with SIGXFSZ ignored the write fails with EFBIG
// (or stops short at the limit) and the program reports 101 instead of dying.
TEST_F(Faults, FileSizeLimitIsError101NotADeath) {
  dos.sys = &RealSysCalls();
  dos.memory = &RealLookUpMemory();
  for (std::uint32_t record : {5u, 4u}) {
    WriteBytes("KESHPLAY.DAT", Records(5));
    // The limit and the ignored signal belong to a process, and a lowered hard limit cannot be
    // raised again without privilege, so a child takes them.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      IgnoreFileSizeSignal();
      struct rlimit limit {};
      // 510 - 10 = 500, while record 4 spans bytes 408 to 509: 92 bytes fit before the limit cuts
      // the write.
      limit.rlim_cur = limit.rlim_max = 5 * kSize - 10;  // below the file's own end
      // Record 5 would start at byte 510, exactly the limit, so not one byte fits.
      if (record == 5) limit.rlim_cur = limit.rlim_max = 5 * kSize;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // The code travels to the parent as the exit status. Leaving by _exit skips the fixture's
      // destructor, which would remove the directory the parent still reads.
      int code = StopCode([&] {
        DosFile file = OpenRecordFile(dos, "KESHPLAY.DAT", kSize, here);
        SeekRecord(file, record, here);
        Record r;
        r.fill('z');
        WriteRecord(file, r, here);
        CloseFile(file, here);
      });
      ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit; a SIGXFSZ not ignored would end the
    // child here.
    ASSERT_TRUE(WIFEXITED(status))
        << "record " << record << ": killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 101) << "record " << record;
    // Cut short at the limit inside record 4, the write is undone.
    EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(5)) << "record " << record;
  }
}

}  // namespace
}  // namespace platform::testing
