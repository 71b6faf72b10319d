// Faults the program meets at start: the database missing, empty, short,
// read-only, locked by another process, or a directory in its place. Each
// ends as documented and leaves the database byte for byte as it was.
#include <sys/stat.h>

#include "editor/fault_support.h"

namespace editor::testing {
namespace {

TEST_F(FaultMatrix, DatabaseMissingAtStartGivesTheReportAndCreatesNothing) {
  fs::remove(DatabaseFile());
  const auto before = Entries();
  const Outcome o = Run("");
  EXPECT_FALSE(o.stopped) << o;
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(host.keptScreens, 1);
  EXPECT_NE(RowWith(machine.console, "looked for this file, which was not found"), 0);
  EXPECT_EQ(Entries(), before);
}

TEST_F(FaultMatrix, EmptyDatabaseStops100) {
  WriteFileBytes(DatabaseFile(), {});
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 100) << o;
  EXPECT_EQ(o.runtimeLine, "Runtime error 100 at 0001:0138.");
  EXPECT_TRUE(DatabaseBytes().empty());
}

TEST_F(FaultMatrix, DatabaseShorterThanOneRecordStops100) {
  const std::vector<std::uint8_t> part(50, 'p');
  WriteFileBytes(DatabaseFile(), part);
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 100) << o;
  EXPECT_EQ(DatabaseBytes(), part);
}

// No write bit is the DOS read-only attribute: refused even for root.
TEST_F(FaultMatrix, ReadOnlyDatabaseStops5) {
  const auto before = DatabaseBytes();
  for (fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                         fs::perms::owner_read | fs::perms::owner_exec, fs::perms::none}) {
    fs::permissions(DatabaseFile(), mode);
    const Outcome o = Run("");
    EXPECT_TRUE(o.stopped) << static_cast<int>(mode);
    EXPECT_EQ(o.code, 5) << o;
    EXPECT_EQ(o.runtimeLine, "Runtime error 005 at 0001:0110.");
    fs::permissions(DatabaseFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DatabaseBytes(), before) << static_cast<int>(mode);
  }
}

struct LockCase {
  const char* name;
  int command;
  short type;
  off_t start, length;
};
// Shown by name in the test list.
inline void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class FaultMatrixLocked : public FaultMatrix, public ::testing::WithParamInterface<LockCase> {};

// The module, a DOS emulator running it or a native tool has the file: the
// exclusive open is refused whatever kind of lock the other process holds,
// on all of the file or on one record of it, fcntl or flock.
TEST_P(FaultMatrixLocked, DatabaseLockedByAnotherProcessStops5) {
  const LockCase& c = GetParam();
  const auto before = DatabaseBytes();
  LockHolder other(DatabaseFile(), c.command, c.type, c.start, c.length);
  ASSERT_TRUE(other.held()) << c.name;
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  EXPECT_NE(o.plainWords.find("in use by another program"), std::string::npos) << o;
  other.Release();
  EXPECT_EQ(DatabaseBytes(), before);
  // Once the other program lets go, the editor works again.
  editor.CurrentIndex = 0;
  const Outcome again = Run("Q<Enter>");
  EXPECT_EQ(again.code, 0) << again;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultMatrixLocked,
    ::testing::Values(LockCase{"WholeFileWriteLock", F_SETLK, F_WRLCK, 0, 0},
                      LockCase{"WholeFileReadLock", F_SETLK, F_RDLCK, 0, 0},
                      LockCase{"OneRecordWriteLock", F_SETLK, F_WRLCK, 102, 102},
                      LockCase{"OpenFileDescriptionLock", F_OFD_SETLK, F_WRLCK, 0, 0},
                      LockCase{"BsdFlockExclusive", kBsdFlock, F_WRLCK, 0, 0},
                      LockCase{"BsdFlockShared", kBsdFlock, F_RDLCK, 0, 0}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return std::string(p.param.name); });

TEST_F(FaultMatrix, DirectoryInPlaceOfTheDatabaseStops5) {
  fs::remove(DatabaseFile());
  fs::create_directory(DatabaseFile());
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  EXPECT_NE(o.plainWords.find("it is a directory"), std::string::npos) << o;
  EXPECT_TRUE(fs::is_directory(DatabaseFile()));
  EXPECT_TRUE(fs::is_empty(DatabaseFile()));
}

// A KESHPLAY.DAT that is a FIFO, a device or a socket is no database: 5 at
// the first read, and it is left as it was (/dev/null would have taken every
// edit and kept none).
TEST_F(FaultMatrix, DatabaseThatIsAPipeOrADeviceStops5AndIsLeftAlone) {
  using platform::testing::NotRegular;
  for (NotRegular kind : platform::testing::kNotRegularKinds) {
    fs::remove(DatabaseFile());
    ASSERT_TRUE(platform::testing::MakeNotRegular(kind, DatabaseFile().filename()));
    const Outcome o = Run("G");
    EXPECT_TRUE(o.stopped) << KindName(kind);
    EXPECT_EQ(o.runtimeLine, "Runtime error 005 at 0001:0110.") << KindName(kind);
    EXPECT_NE(o.plainWords.find("it is not a regular file (a pipe or a device)"), std::string::npos)
        << KindName(kind) << ": " << o;
    EXPECT_TRUE(platform::testing::IsStill(kind, DatabaseFile().filename())) << KindName(kind);
    host.keys.clear();
  }
}

// Data directories long enough for the old cuts of a name (79 characters,
// 255 for a text) to fall inside KESHPLAY.DAT or a directory: a decoy file
// stands at each cut. The database itself is found, read and edited; the
// decoys stay as they were. The path is upper-cased as the installation
// writes it, so every directory is found by its listing.
TEST_F(FaultMatrix, LongDataDirectoryOpensTheDatabaseNotTheDecoyAtTheCut) {
  const std::vector<std::uint8_t> decoyBytes(3 * kRecordSize, 'd');
  for (std::size_t length : {68u, 74u, 243u, 250u, 1000u}) {
    // Relative to the current directory: "long/" then directories of up to 60 letters.
    std::string data = "long/";
    while (data.size() < length) {
      data += std::string(std::min<std::size_t>(60, length - data.size() - 1), 'k') + "/";
    }
    ASSERT_EQ(data.size(), length);
    fs::create_directories(data);
    const fs::path database = data + "KESHPLAY.DAT";
    WriteDatabase(players);
    fs::rename(DatabaseFile(), database);
    const std::vector<std::uint8_t> before = ReadFileBytes(database);
    std::vector<fs::path> decoys;
    for (std::size_t cut : {79u, 255u}) {
      const std::string name = database.string().substr(0, cut);
      if (cut >= database.string().size() || name.back() == '/' || fs::exists(name)) continue;
      WriteFileBytes(name, decoyBytes);
      decoys.push_back(name);
    }
    ASSERT_FALSE(decoys.empty()) << length;
    std::string upper = data;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    WriteConfiguration(upper + "\r\n");
    const Outcome o = Run("GQ<Enter>");
    EXPECT_FALSE(o.stopped) << length << ": " << o;
    EXPECT_EQ(o.code, 0) << length;
    EXPECT_EQ(ReadFileBytes(database), Toggled(before, 0)) << length;
    for (const fs::path& decoy : decoys) {
      EXPECT_EQ(ReadFileBytes(decoy), decoyBytes) << length << ": " << decoy;
    }
    fs::remove_all("long");
    host.keys.clear();
  }
}

// The plain words name the file as it was found on disk, from the root, not
// as the upper-cased path spells it.
TEST_F(FaultMatrix, PlainWordsNameTheDatabaseAsFoundOnDisk) {
  std::string upper = dir.string() + "/\r\n";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  WriteConfiguration(upper);
  fs::permissions(DatabaseFile(), fs::perms::owner_read);
  const Outcome o = Run("");
  fs::permissions(DatabaseFile(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(o.plainWords, "plyedit: cannot open " + fs::current_path().string() +
                              "/KESHPLAY.DAT: it is read-only (error 5)");
}

// A data directory from PLYEDIT.CFG whose name holds control bytes and
// escapes: the stop's plain words spell them out, in the file's name as
// found on disk.
TEST_F(FaultMatrix, StopOnAFileWhoseNameHoldsEscapesSpellsThemOut) {
  const fs::path sub = dir / "sub\x1b[31m\x07";
  fs::create_directory(sub);
  std::vector<std::uint8_t> one;
  const auto image = EncodeRecord(players[0]);
  one.assign(image.begin(), image.end());
  WriteFileBytes(sub / "KESHPLAY.DAT", one);
  fs::permissions(sub / "KESHPLAY.DAT", fs::perms::owner_read);
  WriteConfiguration("SUB\x1b[31M\x07/\r\n");
  const Outcome o = Run("");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 5) << o;
  for (unsigned char c : o.plainWords + o.runtimeLine) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << static_cast<int>(c) << " in " << o;
  }
  EXPECT_NE(
      o.plainWords.find(" " + fs::current_path().string() + "/sub\\x1B[31m\\x07/KESHPLAY.DAT: "),
      std::string::npos)
      << o;
  fs::permissions(sub / "KESHPLAY.DAT", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFileBytes(sub / "KESHPLAY.DAT"), one);
}

}  // namespace
}  // namespace editor::testing
