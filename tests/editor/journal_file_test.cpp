// PLYEDIT.JNL: entries stamped with the time and an id of their own, appended
// in the order made and read back; a journal that cannot be written counted
// and said once at the end of the run; damaged lines skipped and counted.
#include "editor/journal_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "editor/editor_fixture.h"
#include "platform/dos/dos_test_support.h"

namespace editor::testing {
namespace {

using platform::testing::Call;
using platform::testing::FaultySysCalls;

// The stamps in the expected ids and times below all follow from this value.
constexpr std::time_t kMay1At1015 = 1714558500;  // 2024-05-01 10:15:00 UTC
const std::string kDatabase = "/srv/keshal/KESHPLAY.DAT";

// Gives each test a journal with a clock it controls and a fixed run tag, which makes the ids
// predictable. The clock reads the member now at each call, so a test moves time by changing now,
// without setting the clock again.
class JournalFile : public EditorFixture {
 protected:
  JournalFile() {
    journal.clock = [this] { return now; };
    journal.runTag = "77";
  }

  RecordBytes Player(int n) const { return EncodeRecord(SamplePlayer(n)); }
  // The same player with nothing but the gold replaced, so a pair of Player(n) and WithGold(n,
  // ...) differs in at most that one field.
  RecordBytes WithGold(int n, std::int32_t gold) const {
    PlayerRecord r = SamplePlayer(n);
    r.GoldCoins = gold;
    return EncodeRecord(r);
  }
  // Reads the file directly instead of through ReadJournal, which would show only entries and a
  // count of skipped lines.
  std::string JournalBytes() const {
    auto bytes = ReadFileBytes(dir / "PLYEDIT.JNL");
    return std::string(bytes.begin(), bytes.end());
  }

  Journal journal;
  std::time_t now = kMay1At1015;
};

// An id is the time without its separators, the run tag and a number that counts the entries made
// from this Journal. 61 seconds later the stamp moves from 10:15:00 to 10:16:01, and the number
// goes on to 2 instead of starting again with the new time.
TEST_F(JournalFile, EntriesAreStampedWithTheTimeAndAnIdOfTheirOwn) {
  EXPECT_EQ(Iso8601Utc(kMay1At1015), "2024-05-01T10:15:00Z");
  JournalEntry first = MakeJournalEntry(journal, kDatabase, 3, "set", Player(3), WithGold(3, 0));
  now += 61;
  JournalEntry second = MakeJournalEntry(journal, kDatabase, 1, "undo", WithGold(3, 0), Player(3),
                                         "20240501T101500Z-77-1");
  EXPECT_EQ(first.id, "20240501T101500Z-77-1");
  EXPECT_EQ(first.time, "2024-05-01T10:15:00Z");
  EXPECT_EQ(first.record, 3u);
  EXPECT_EQ(first.command, "set");
  EXPECT_EQ(first.before, Player(3));
  EXPECT_EQ(first.after, WithGold(3, 0));
  EXPECT_EQ(first.undoes, "");
  EXPECT_EQ(first.database, "/srv/keshal/KESHPLAY.DAT");
  EXPECT_EQ(second.id, "20240501T101601Z-77-2");
  EXPECT_EQ(second.time, "2024-05-01T10:16:01Z");
  EXPECT_EQ(second.undoes, "20240501T101500Z-77-1");
}

// Both entries are made in the same second, so only the running number keeps their ids apart.
TEST_F(JournalFile, ChangesAreAppendedInOrderAndReadBack) {
  EXPECT_TRUE(JournalChange(
      machine.dos, journal,
      MakeJournalEntry(journal, kDatabase, 1, "screen-edit", Player(1), WithGold(1, 5))));
  EXPECT_TRUE(
      JournalChange(machine.dos, journal,
                    MakeJournalEntry(journal, kDatabase, 2, "reset", Player(2), Player(9))));
  JournalContents contents = ReadJournal(machine.dos, journal);
  EXPECT_TRUE(contents.found);
  ASSERT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(contents.entries[0].id, "20240501T101500Z-77-1");
  EXPECT_EQ(contents.entries[0].command, "screen-edit");
  EXPECT_EQ(contents.entries[0].after, WithGold(1, 5));
  EXPECT_EQ(contents.entries[1].id, "20240501T101500Z-77-2");
  EXPECT_EQ(contents.entries[1].record, 2u);
  EXPECT_EQ(contents.entries[1].before, Player(2));
  EXPECT_EQ(contents.skipped, 0u);
  // With no failure counted there is nothing to say, and the line is empty.
  EXPECT_EQ(NotJournaledLine(journal), "");
}

// A cancelled dialog writes the record unchanged: nothing to get back.
TEST_F(JournalFile, AWriteThatChangesNoByteLeavesNoEntry) {
  // True here means that nothing was lost, not that something was written: the journal file is not
  // even created.
  EXPECT_TRUE(
      JournalChange(machine.dos, journal,
                    MakeJournalEntry(journal, kDatabase, 1, "screen-edit", Player(1), Player(1))));
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL"));
  EXPECT_FALSE(ReadJournal(machine.dos, journal).found);
}

// The DOS read-only attribute: refused even for root, a real fault.
TEST_F(JournalFile, AJournalThatCannotBeWrittenIsCountedAndSaidOnceAtTheEnd) {
  // The file has to exist before its write permission can be taken away. Being empty, it also lets
  // the last check show that neither attempt left a byte behind.
  WriteFileBytes(dir / "PLYEDIT.JNL", {});
  fs::permissions(dir / "PLYEDIT.JNL", fs::perms::owner_read);
  EXPECT_FALSE(
      JournalChange(machine.dos, journal,
                    MakeJournalEntry(journal, kDatabase, 1, "screen-edit", Player(1), Player(2))));
  // The wording follows the count: "1 change" with "it" here, "2 changes" with "them" after the
  // second failure.
  EXPECT_EQ(NotJournaledLine(journal),
            "plyedit: 1 change could not be journaled in PLYEDIT.JNL: it is read-only (error 5); "
            "undo cannot put it back");
  EXPECT_FALSE(
      JournalChange(machine.dos, journal,
                    MakeJournalEntry(journal, kDatabase, 1, "screen-edit", Player(2), Player(3))));
  EXPECT_EQ(journal.notJournaled, 2u);
  EXPECT_EQ(NotJournaledLine(journal),
            "plyedit: 2 changes could not be journaled in PLYEDIT.JNL: it is read-only (error 5); "
            "undo cannot put them back");
  EXPECT_EQ(JournalBytes(), "");
}

// A journal's name that leads to the database (a link made by mistake, in
// any case of the name): an entry appended there would be read as players.
TEST_F(JournalFile, AJournalThatIsTheDatabaseIsNeverWritten) {
  // A symbolic link can be followed to its target by path, but a hard link is just a second name
  // of the same file and can only be recognized by the file's identity. Both have to be refused.
  for (const bool hardLink : {false, true}) {
    WriteDatabase({SamplePlayer(1), SamplePlayer(2)});
    const std::vector<std::uint8_t> before = DatabaseBytes();
    // Clears the link of the previous pass, or creating the next one would fail. Only the name
    // goes; the database stays.
    fs::remove(dir / "plyedit.jnl");
    if (hardLink) {
      fs::create_hard_link(DatabaseFile(), dir / "plyedit.jnl");
    } else {
      // The target is relative, so it is looked up in the directory that holds the link.
      fs::create_symlink("KESHPLAY.DAT", dir / "plyedit.jnl");
    }
    // A fresh journal for each pass keeps the count at 1, as the expected line says. Its clock is
    // left alone because no time is checked.
    Journal run;
    run.runTag = "78";
    // The entry carries the path of the database just written, not kDatabase, so it names the very
    // file that the link leads to.
    EXPECT_FALSE(JournalChange(
        machine.dos, run,
        MakeJournalEntry(run, DatabaseFile().string(), 1, "set", Player(1), WithGold(1, 5))))
        << (hardLink ? "hard link" : "symbolic link");
    EXPECT_EQ(NotJournaledLine(run),
              "plyedit: 1 change could not be journaled in PLYEDIT.JNL: it is the database "
              "itself (error 5); undo cannot put it back");
    EXPECT_EQ(DatabaseBytes(), before) << (hardLink ? "hard link" : "symbolic link");
  }
}

// Through the seam: a directory on a read-only file system, then a full disk;
// the line says the first reason, the count says all.
TEST_F(JournalFile, TheFirstReasonIsTheOneSaid) {
  FaultySysCalls sys;
  sys.Add({Call::Open, 1, EROFS, -1, 1});
  sys.Add({Call::Write, 1, ENOSPC});
  machine.dos.sys = &sys;
  machine.dos.memory = &platform::NoLookUpMemory();
  for (int n = 1; n <= 3; ++n) {
    JournalChange(machine.dos, journal,
                  MakeJournalEntry(journal, kDatabase, 1, "set", Player(n), Player(n + 1)));
  }
  // Of the three changes the first fails on opening, the second on writing, and the third gets
  // through. The full disk is counted but does not replace the reason already kept.
  EXPECT_EQ(journal.notJournaled, 2u);
  EXPECT_EQ(NotJournaledLine(journal),
            "plyedit: 2 changes could not be journaled in PLYEDIT.JNL: the file system is "
            "read-only (error 5); undo cannot put them back");
  ASSERT_EQ(ReadJournal(machine.dos, journal).entries.size(), 1u);
  // The number is taken when the entry is made, before the write is tried. Failed entries
  // therefore leave a gap, and the first one in the file ends in 3.
  EXPECT_EQ(ReadJournal(machine.dos, journal).entries[0].id, "20240501T101500Z-77-3");
}

TEST_F(JournalFile, DamagedLinesAreSkippedAndCounted) {
  const std::string good1 =
      JournalLine(MakeJournalEntry(journal, kDatabase, 1, "set", Player(1), Player(2)));
  const std::string good2 =
      JournalLine(MakeJournalEntry(journal, kDatabase, 2, "set", Player(2), Player(3)));
  const std::string junk = "\x01\x02 not a line of ours";
  // Five lines: an entry, junk, an empty line, an entry and a cut entry without LF. Only the junk
  // and the cut one count as skipped. The empty line is passed over, although DecodeJournalLine
  // alone calls it cut short, but it still counts in the line numbers.
  const std::string all = good1 + "\n" + junk + "\n\n" + good2 + "\n" + good1.substr(0, 150);
  WriteFileBytes(dir / "PLYEDIT.JNL", std::vector<std::uint8_t>(all.begin(), all.end()));
  JournalContents contents = ReadJournal(machine.dos, journal);
  ASSERT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(contents.entries[0].id, "20240501T101500Z-77-1");
  EXPECT_EQ(contents.entries[1].id, "20240501T101500Z-77-2");
  EXPECT_EQ(contents.skipped, 2u);
  // With several lines skipped, the number and problem given are those of the first; with a single
  // one, as below, the words "the first" are dropped.
  EXPECT_EQ(SkippedLinesLine(contents, journal),
            "plyedit: PLYEDIT.JNL: 2 lines skipped that could not be read whole (the first, line "
            "2: not JSON)");
  // Only a cut last line.
  const std::string cut = good1 + "\n" + good2.substr(0, good2.size() - 1);
  WriteFileBytes(dir / "PLYEDIT.JNL", std::vector<std::uint8_t>(cut.begin(), cut.end()));
  contents = ReadJournal(machine.dos, journal);
  EXPECT_EQ(contents.entries.size(), 1u);
  EXPECT_EQ(SkippedLinesLine(contents, journal),
            "plyedit: PLYEDIT.JNL: 1 line skipped that could not be read whole (line 2: cut "
            "short)");
  // A whole last line that lost only its LF is whole.
  const std::string whole = good1 + "\n" + good2;
  WriteFileBytes(dir / "PLYEDIT.JNL", std::vector<std::uint8_t>(whole.begin(), whole.end()));
  contents = ReadJournal(machine.dos, journal);
  EXPECT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(SkippedLinesLine(contents, journal), "");
}

// After a cut last line the next entry still stands on a line of its own.
TEST_F(JournalFile, AnEntryAfterACutLineIsReadWhole) {
  const std::string good =
      JournalLine(MakeJournalEntry(journal, kDatabase, 1, "set", Player(1), Player(2)));
  // The file ends in the middle of a line, without LF. An entry appended straight behind those 99
  // characters would merge with them into one unreadable line, and the new change would be lost
  // too.
  const std::string cut = good + "\n" + good.substr(0, 99);
  WriteFileBytes(dir / "PLYEDIT.JNL", std::vector<std::uint8_t>(cut.begin(), cut.end()));
  EXPECT_TRUE(JournalChange(machine.dos, journal,
                            MakeJournalEntry(journal, kDatabase, 4, "set", Player(4), Player(5))));
  JournalContents contents = ReadJournal(machine.dos, journal);
  ASSERT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(contents.entries[1].record, 4u);
  // Only the fragment is skipped; the entries on both sides of it are read.
  EXPECT_EQ(contents.skipped, 1u);
}

}  // namespace
}  // namespace editor::testing
