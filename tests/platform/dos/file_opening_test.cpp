// The opening every DOS file shares: read-only files, directories, pipes and
// devices are refused, a missing file is told from a missing directory, and
// an open file is closed once, whether it was moved or left open by a stop.
#include <gtest/gtest.h>

#include <utility>

#include "platform/dos/dos_test_support.h"

namespace platform::testing {
namespace {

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

// A pipe or a device is no record file: refused at the open (5) in every
// mode, before anything is read or written (a read-only open of a FIFO would
// wait for a writer for ever; /dev/null would take every write and keep none).
TEST_F(RecordFiles, PipeOrDeviceIsNoRecordFile) {
  for (NotRegular kind : kNotRegularKinds) {
    ASSERT_TRUE(MakeNotRegular(kind, "KESHPLAY.DAT")) << KindName(kind);
    for (std::uint8_t mode :
         {std::uint8_t{18}, std::uint8_t{0x40}, std::uint8_t{0x42}, std::uint8_t{0x20}}) {
      SetFileMode(dos, mode);
      try {
        DosFile file = Open();
        ADD_FAILURE() << KindName(kind) << ", mode " << int{mode} << ": opened";
      } catch (const IoStop& stop) {
        EXPECT_EQ(stop.code(), 5) << KindName(kind) << ", mode " << int{mode};
        EXPECT_EQ(stop.reason(), "it is not a regular file (a pipe or a device)")
            << KindName(kind) << ", mode " << int{mode};
      }
    }
    EXPECT_TRUE(IsStill(kind, "KESHPLAY.DAT")) << KindName(kind);
    fs::remove("KESHPLAY.DAT");
  }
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
