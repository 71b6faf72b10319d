// Files of fixed-size records: size in whole records, reads and writes in
// place, the exclusive open of mode 18, read-only files and directories.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

constexpr std::uint32_t kSize = 102;
using Record = std::array<std::uint8_t, kSize>;

class RecordFiles : public DosFilesTest {
 protected:
  RecordFiles() { SetFileMode(dos, 18); }

  DosFile Open(const Text& name = "KESHPLAY.DAT") { return OpenRecordFile(dos, name, kSize, here); }

  int OpenCode(const Text& name = "KESHPLAY.DAT") {
    return StopCode([&] {
      DosFile file = Open(name);
      CloseFile(file, here);
    });
  }
};

TEST_F(RecordFiles, ReadsAndWritesRecordsInPlace) {
  WriteBytes("keshplay.dat", Records(5));
  DosFile file = Open();
  EXPECT_EQ(RecordFileSize(file, here), 5u);
  for (std::uint32_t i = 0; i < 5; ++i) {
    Record r{};
    SeekRecord(file, i, here);
    ReadRecord(file, r, here);
    EXPECT_EQ(r.front(), 'A' + i) << "record " << i;
    EXPECT_EQ(r.back(), 'A' + i) << "record " << i;
  }
  Record changed;
  changed.fill('z');
  SeekRecord(file, 2, here);
  WriteRecord(file, changed, here);
  CloseFile(file, here);

  std::string expected = Records(5);
  std::fill_n(expected.begin() + 2 * kSize, kSize, 'z');
  EXPECT_EQ(ReadBytes("keshplay.dat"), expected);
}

TEST_F(RecordFiles, ReadAndWriteMoveOnToTheNextRecord) {
  WriteBytes("KESHPLAY.DAT", Records(5));
  DosFile file = Open();
  Record r{};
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
  for (const auto& [bytes, records] : cases) {
    WriteBytes("KESHPLAY.DAT", bytes);
    DosFile file = Open();
    EXPECT_EQ(RecordFileSize(file, here), records) << bytes.size() << " bytes";
    CloseFile(file, here);
  }
}

TEST_F(RecordFiles, ReadingPastTheEndIsError100AndLeavesTheRecordAlone) {
  WriteBytes("KESHPLAY.DAT", Records(5) + std::string(50, '!'));
  for (std::uint32_t index : {5u, 6u, 255u, 4000000000u}) {
    DosFile file = Open();
    SeekRecord(file, index, here);  // past the end is allowed
    Record r;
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
    EXPECT_EQ(PlainWordsLine(stop),
              "plyedit: cannot read record 0 at byte 0 of KESHPLAY.DAT: the file ends before "
              "this record (error 100)");
  }
}

TEST_F(RecordFiles, ReadOnlyFileIsRefusedForWritingEvenForRoot) {
  WriteBytes("KESHPLAY.DAT", Records(2));
  fs::permissions("KESHPLAY.DAT",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(OpenCode(), 5);
  SetFileMode(dos, 2);
  EXPECT_EQ(OpenCode(), 5);
  SetFileMode(dos, 0x40);  // read only, deny none
  EXPECT_EQ(OpenCode(), 0);
  EXPECT_EQ(ReadBytes("KESHPLAY.DAT"), Records(2));
}

TEST_F(RecordFiles, MissingFileDirectoryAndDirectoryInItsPlace) {
  EXPECT_EQ(OpenCode("KESHPLAY.DAT"), 2);
  EXPECT_EQ(OpenCode("NODIR\\KESHPLAY.DAT"), 3);
  fs::create_directory("KeshPlay.Dat");
  EXPECT_EQ(OpenCode("KESHPLAY.DAT"), 5);
  SetFileMode(dos, 0x40);
  EXPECT_EQ(OpenCode("KESHPLAY.DAT"), 5);
}

TEST_F(RecordFiles, LockHeldThroughAnotherOpenIsError5UntilReleased) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  int other = ::open("KESHPLAY.DAT", O_RDWR);
  ASSERT_GE(other, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);
  EXPECT_EQ(OpenCode(), 5);
  ::close(other);
  EXPECT_EQ(OpenCode(), 0);
}

TEST_F(RecordFiles, EachOpenExcludesTheNextUntilItsClose) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  DosFile first = Open();
  try {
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
  int locked[2], done[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(done), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = ::open("KESHPLAY.DAT", O_RDWR);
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
  ASSERT_EQ(::read(locked[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(OpenCode(), 5);
  (void)!::write(done[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (int fd : {locked[0], locked[1], done[0], done[1]}) ::close(fd);
  EXPECT_EQ(OpenCode(), 0);
}

TEST_F(RecordFiles, CompatibilityModeTakesNoLock) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  SetFileMode(dos, 2);
  DosFile first = Open();
  EXPECT_EQ(OpenCode(), 0);
  CloseFile(first, here);
}

TEST_F(RecordFiles, UnknownAccessCodeIsError12) {
  WriteBytes("KESHPLAY.DAT", Records(1));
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
  EXPECT_EQ(StopCode([&] { CloseFile(file, here); }), 103);
}

TEST_F(RecordFiles, FileLeftOpenByAStopIsClosedAndUnlocked) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  EXPECT_EQ(StopCode([&] {
              DosFile file = Open();
              SeekRecord(file, 9, here);
              Record r{};
              ReadRecord(file, r, here);
            }),
            100);
  EXPECT_EQ(OpenCode(), 0);
}

TEST_F(RecordFiles, MovedFileKeepsItsLockAndClosesOnce) {
  WriteBytes("KESHPLAY.DAT", Records(1));
  DosFile moved;
  {
    DosFile file = Open();
    moved = std::move(file);
    EXPECT_EQ(file.fd, -1);
  }
  EXPECT_EQ(OpenCode(), 5);  // the lock went with the move
  Record r{};
  ReadRecord(moved, r, here);
  CloseFile(moved, here);
  EXPECT_EQ(OpenCode(), 0);
}

}  // namespace
}  // namespace platform::testing
