// KESHPLAY.DAT on disk: reading and writing single records in place, the
// count, and the stops of a missing, empty or read-only file.
#include "editor/player_database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "editor/editor_fixture.h"
#include "editor/record_screen.h"
#include "platform/io_stop.h"

namespace editor::testing {
namespace {

using platform::IoStop;

// Writes a small database file, runs the single-record calls on it through the fixture's editor,
// and compares the decoded records or the raw file bytes. ReadCurrentRecord fills EditRecord from
// the slot CurrentIndex names, WriteCurrentRecord stores EditRecord back to that slot, and
// ReadSearchRecord fills SearchRecord from an index passed to it. CurrentIndex must therefore be
// set before a read or write that is meant for another record. A failed call throws an IoStop,
// which StopOf turns into a value so that a test can check its code, place and reason.
class PlayerDatabase : public EditorFixture {
 protected:
  // Sample numbers run one ahead of the file index: Players(3) holds samples 1, 2 and 3 at indexes
  // 0, 1 and 2.
  std::vector<PlayerRecord> Players(int n) {
    std::vector<PlayerRecord> players;
    for (int i = 0; i < n; ++i) players.push_back(SamplePlayer(i + 1));
    return players;
  }

  // Runs an operation that must stop the program; returns the stop.
  template <typename F>
  IoStop StopOf(F operation) {
    try {
      operation();
    } catch (const IoStop& stop) {
      return stop;
    }
    // Reached only when the operation returned normally. ADD_FAILURE marks the test failed and
    // goes on, where a fatal ASSERT would not compile in a function that returns a value; the
    // blank stop below only satisfies the return type.
    ADD_FAILURE() << "the operation did not stop the program";
    return IoStop(0, {}, "", "", "");
  }

  // How many files this process holds open.
  static int OpenDescriptors() {
    // The directory iterator holds a descriptor of its own, which is counted too. It is there on
    // each call, so comparing two results stays valid while a single result is one too high.
    int n = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
  }
};

TEST_F(PlayerDatabase, PathIsTheUpperCasedDataPathAndTheFileName) {
  editor.DataPath = "c:\\doors\\keshal\\";
  EXPECT_EQ(DatabasePath(editor), "C:\\DOORS\\KESHAL\\KESHPLAY.DAT");
  editor.DataPath = "/srv/bbs/doors/keshal/";
  EXPECT_EQ(DatabasePath(editor), "/SRV/BBS/DOORS/KESHAL/KESHPLAY.DAT");
  // No separator is put in.
  editor.DataPath = "C:\\DOORS\\MODULE";
  EXPECT_EQ(DatabasePath(editor), "C:\\DOORS\\MODULEKESHPLAY.DAT");
  editor.DataPath = "";
  EXPECT_EQ(DatabasePath(editor), "KESHPLAY.DAT");
}

TEST_F(PlayerDatabase, FiveRecordsReadAndWriteInPlace) {
  auto players = Players(5);
  WriteDatabase(players);
  ASSERT_EQ(RecordCount(editor), 5u);
  for (std::uint32_t i = 0; i < 5; ++i) {
    editor.CurrentIndex = i;
    ReadCurrentRecord(editor);
    EXPECT_EQ(editor.EditRecord, players[i]) << "record " << i;
  }
  for (std::uint32_t i = 0; i < 5; ++i) {
    editor.CurrentIndex = i;
    ReadCurrentRecord(editor);
    editor.EditRecord.Gems = static_cast<std::int16_t>(100 + i);
    // The expected copy gets the same change as the buffer, so the whole-file comparison at the
    // end shows a write that hit the wrong slot or spilled into a neighbour.
    players[i].Gems = static_cast<std::int16_t>(100 + i);
    WriteCurrentRecord(editor, "screen-edit");
    // A rewrite must neither append nor truncate: five records of 102 bytes stay 510 bytes after
    // each write.
    ASSERT_EQ(fs::file_size(DatabaseFile()), 5 * kRecordSize) << "after writing record " << i;
  }
  std::vector<std::uint8_t> expected;
  for (const auto& p : players) {
    auto image = EncodeRecord(p);
    expected.insert(expected.end(), image.begin(), image.end());
  }
  EXPECT_EQ(DatabaseBytes(), expected);
}

TEST_F(PlayerDatabase, SearchRecordReadsIntoItsOwnBuffer) {
  auto players = Players(3);
  WriteDatabase(players);
  editor.CurrentIndex = 0;
  ReadCurrentRecord(editor);
  // Index 2 is read while record 0 is being edited. Neither EditRecord nor CurrentIndex may move,
  // because a search without a match has to leave the operator where he was.
  ReadSearchRecord(editor, 2);
  EXPECT_EQ(editor.SearchRecord, players[2]);
  EXPECT_EQ(editor.EditRecord, players[0]);
  EXPECT_EQ(editor.CurrentIndex, 0u);
}

TEST_F(PlayerDatabase, StrayBytesAfterTheLastRecordAreNotCounted) {
  struct Case {
    std::size_t bytes;
    std::uint32_t count;
  };
  // The count is the file size divided by 102, rounded down: 101 bytes give 0, 611 bytes (5 * 102
  // + 101) still give 5, and one byte more gives 6.
  for (Case c : {Case{0, 0}, Case{50, 0}, Case{101, 0}, Case{102, 1}, Case{510, 5}, Case{560, 5},
                 Case{611, 5}, Case{612, 6}}) {
    WriteFileBytes(DatabaseFile(), std::vector<std::uint8_t>(c.bytes, 0x41));
    EXPECT_EQ(RecordCount(editor), c.count) << c.bytes << " bytes";
  }
}

TEST_F(PlayerDatabase, CountIsAskedAnewEveryTime) {
  WriteDatabase(Players(2));
  EXPECT_EQ(RecordCount(editor), 2u);
  // The file is replaced between two counts, so a count remembered from the first call would still
  // say 2.
  WriteDatabase(Players(7));
  EXPECT_EQ(RecordCount(editor), 7u);
  fs::remove(DatabaseFile());
  EXPECT_EQ(RecordCount(editor), 1u);
}

TEST_F(PlayerDatabase, MissingFileCountsOneAndStopsEveryRecordOperation) {
  // A count of 1 does not promise a readable record: with the file missing, even a read of index 0
  // stops.
  EXPECT_EQ(RecordCount(editor), 1u);
  IoStop read = StopOf([&] { ReadCurrentRecord(editor); });
  EXPECT_EQ(read.code(), platform::doserr::FileNotFound);
  IoStop search = StopOf([&] { ReadSearchRecord(editor, 0); });
  EXPECT_EQ(search.code(), platform::doserr::FileNotFound);
  IoStop write = StopOf([&] { WriteCurrentRecord(editor, "screen-edit"); });
  EXPECT_EQ(write.code(), platform::doserr::FileNotFound);
  EXPECT_FALSE(fs::exists(DatabaseFile())) << "a write must never create the database";
}

// Only a database that is not there counts 1: one that is there but cannot be
// opened (a directory of that name, read-only, held by the module) stops the
// count at the count's own place.
TEST_F(PlayerDatabase, ACountThatCannotOpenADatabaseThatIsThereStops) {
  WriteDatabase(Players(2));
  RecordCount(editor);  // the name found once, as in a search

  // The owner may still read the file, yet the count has to stop, so read access alone is not
  // enough for it.
  fs::permissions(DatabaseFile(), fs::perms::owner_read | fs::perms::group_read);
  IoStop readOnly = StopOf([&] { RecordCount(editor); });
  EXPECT_EQ(readOnly.code(), platform::doserr::AccessDenied);
  EXPECT_EQ(readOnly.place().offset, 0x0290);
  // Write access must be back before the O_RDWR open below, which would otherwise fail for the
  // test itself.
  fs::permissions(DatabaseFile(), fs::perms::owner_read | fs::perms::owner_write);

  const int module = ::open(DatabaseFile().c_str(), O_RDWR);
  ASSERT_GE(module, 0);
  // Zeroed start and length, taken from SEEK_SET, make the lock cover the whole file however long
  // it is. F_OFD_SETLK also requires l_pid to be zero.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // An open file description lock conflicts with other opens even inside one process. A classic
  // F_SETLK lock belongs to the process and would not hold off the editor, which runs in this same
  // one.
  ASSERT_EQ(::fcntl(module, F_OFD_SETLK, &lock), 0);
  IoStop held = StopOf([&] { RecordCount(editor); });
  EXPECT_EQ(held.code(), platform::doserr::AccessDenied);
  ::close(module);
  // Closing the only descriptor released the lock, so the same file counts normally again.
  EXPECT_EQ(RecordCount(editor), 2u);

  fs::remove(DatabaseFile());
  // A directory under the database's name makes the name exist although it cannot be opened as a
  // data file.
  fs::create_directory(DatabaseFile());
  IoStop directory = StopOf([&] { RecordCount(editor); });
  EXPECT_EQ(directory.code(), platform::doserr::AccessDenied);
  fs::remove(DatabaseFile());
  EXPECT_EQ(RecordCount(editor), 1u);
}

TEST_F(PlayerDatabase, EmptyFileStopsWithAShortReadThatSaysItHoldsNoRecords) {
  WriteFileBytes(DatabaseFile(), {});
  // An empty file counts 0, unlike a missing one, which counts 1.
  EXPECT_EQ(RecordCount(editor), 0u);
  IoStop stop = StopOf([&] { ReadCurrentRecord(editor); });
  EXPECT_EQ(stop.code(), platform::doserr::ReadPastEnd);
  EXPECT_NE(stop.reason().find("no records"), std::string::npos) << stop.reason();
  EXPECT_NE(platform::PlainWordsLine(stop).find("no records"), std::string::npos)
      << platform::PlainWordsLine(stop);
}

TEST_F(PlayerDatabase, ReadingPastTheLastRecordIsAShortRead) {
  WriteDatabase(Players(2));
  // Indexes start at 0, so 2 is the first one past a file of two records.
  editor.CurrentIndex = 2;
  IoStop stop = StopOf([&] { ReadCurrentRecord(editor); });
  EXPECT_EQ(stop.code(), platform::doserr::ReadPastEnd);
  EXPECT_EQ(stop.reason().find("no records"), std::string::npos)
      << "a file with records does not hold no records: " << stop.reason();
}

TEST_F(PlayerDatabase, ReadOnlyFileStopsTheWriteAndStaysUnchanged) {
  WriteDatabase(Players(2));
  auto before = DatabaseBytes();
  ::chmod(DatabaseFile().c_str(), 0444);
  // The buffer differs from what is on disk, so a write that got through would show in the byte
  // comparison.
  editor.EditRecord = SamplePlayer(9);
  IoStop stop = StopOf([&] { WriteCurrentRecord(editor, "screen-edit"); });
  EXPECT_EQ(stop.code(), platform::doserr::AccessDenied);
  EXPECT_EQ(DatabaseBytes(), before);
}

TEST_F(PlayerDatabase, ShortGameNameShowsItsLengthAndWritesAllItsBytesBack) {
  PlayerRecord r = SamplePlayer(1);
  r.GameName.Set("Stonemantle the Grey");
  r.GameName.Set("Stone");
  WriteDatabase({r});
  auto before = DatabaseBytes();
  // Bytes 52 to 71 hold the characters of the first record's game name. The second Set shortened
  // the length to 5 but left the twenty older characters in place.
  ASSERT_EQ(std::string(before.begin() + 52, before.begin() + 72), "Stonemantle the Grey");
  ReadCurrentRecord(editor);
  EXPECT_EQ(FieldText(editor, '2'), "`$Stone");
  WriteCurrentRecord(editor, "screen-edit");
  EXPECT_EQ(DatabaseBytes(), before);
}

TEST_F(PlayerDatabase, SignedFieldsReadBackSigned) {
  PlayerRecord r;
  r.Adoptions = -7;
  r.MaxHitPoints = -300;
  WriteDatabase({r});
  auto bytes = DatabaseBytes();
  // -7 is 0xFFF9 in 16 bits and the low byte comes first, so byte 91 holds F9 and byte 92 holds
  // FF. Read back without its sign it would be 65529.
  EXPECT_EQ(bytes[91], 0xF9);
  EXPECT_EQ(bytes[92], 0xFF);
  ReadCurrentRecord(editor);
  EXPECT_EQ(editor.EditRecord.Adoptions, -7);
  EXPECT_EQ(editor.EditRecord.MaxHitPoints, -300);
}

TEST_F(PlayerDatabase, RecordsBeyondIndex255AreReached) {
  std::vector<PlayerRecord> players;
  for (int i = 0; i < 300; ++i) {
    PlayerRecord r;
    r.RealName.Set("Player " + std::to_string(i));
    r.GoldCoins = i;
    players.push_back(r);
  }
  WriteDatabase(players);
  ASSERT_EQ(RecordCount(editor), 300u);
  // These are both ends of the file and both sides of the one-byte limit. An index cut to eight
  // bits would turn 256 into 0 and 299 into 43.
  for (std::uint32_t i : {0u, 255u, 256u, 299u}) {
    editor.CurrentIndex = i;
    ReadCurrentRecord(editor);
    EXPECT_EQ(editor.EditRecord.RealName.Get(), "Player " + std::to_string(i));
  }
  editor.CurrentIndex = 299;
  ReadCurrentRecord(editor);
  editor.EditRecord.GoldCoins = 42;
  WriteCurrentRecord(editor, "screen-edit");
  players[299].GoldCoins = 42;
  auto bytes = DatabaseBytes();
  ASSERT_EQ(bytes.size(), 300 * kRecordSize);
  for (std::size_t i = 0; i < 300; ++i) {
    auto image = EncodeRecord(players[i]);
    ASSERT_TRUE(
        std::equal(image.begin(), image.end(), bytes.begin() + static_cast<long>(i * kRecordSize)))
        << "record " << i;
  }
  ReadSearchRecord(editor, 298);
  EXPECT_EQ(editor.SearchRecord.RealName.Get(), "Player 298");
  // The position shown is CurrentIndex + 1, here 299 + 1. It also shows that the search read of
  // record 298 did not move the current record.
  EXPECT_EQ(RecordPositionText(editor), "`$300 `%of `@300");
}

TEST_F(PlayerDatabase, NoOperationLeavesTheFileOpen) {
  if (!fs::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc/self/fd here";
  WriteDatabase(Players(3));
  const int before = OpenDescriptors();
  ReadCurrentRecord(editor);
  WriteCurrentRecord(editor, "screen-edit");
  ReadSearchRecord(editor, 1);
  RecordCount(editor);
  EXPECT_EQ(OpenDescriptors(), before);
  // Index 7 lies past the three records, so the read fails by exception and the file has to be
  // closed on that path as well.
  editor.CurrentIndex = 7;
  StopOf([&] { ReadCurrentRecord(editor); });
  EXPECT_EQ(OpenDescriptors(), before) << "a stopped read must not leave the file open";
}

TEST_F(PlayerDatabase, FindsTheDataDirectoryWhateverItsCase) {
  // The fixture's directory is lower case; the data path is used upper-cased.
  auto players = Players(1);
  WriteDatabase(players);
  std::string upper = dir.string() + "/KESHPLAY.DAT";
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Without a lower-case letter in the path, the upper-cased name would equal the real one and the
  // test would prove nothing.
  ASSERT_NE(upper, (dir / "KESHPLAY.DAT").string())
      << "the test directory needs lower-case letters";
  EXPECT_EQ(DatabasePath(editor), upper);
  ReadCurrentRecord(editor);
  EXPECT_EQ(editor.EditRecord, players[0]);
}

}  // namespace
}  // namespace editor::testing
