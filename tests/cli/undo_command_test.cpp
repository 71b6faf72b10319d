// `plyedit undo`: the newest change journaled and not undone is put back under
// one exclusive open, only while its record still holds what that change left;
// otherwise nothing is written and the refusal says what changed since.
#include "cli/undo_command.h"

#include "cli/cli_fixture.h"
#include "editor/journal_file.h"
#include "platform/dos/dos_test_support.h"

namespace cli::testing {
namespace {

using platform::testing::Call;
using platform::testing::FaultySysCalls;

class UndoCommand : public CliFixture {
 protected:
  editor::JournalContents Journal() {
    editor::Journal journal;
    return editor::ReadJournal(dos, journal);
  }
};

// The stray "*": the whole record back, byte for byte, with one command.
TEST_F(UndoCommand, TheResetOfAFullRecordUndoneGivesTheFileBackByteForByte) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  ASSERT_EQ(Run({"reset", "1"}).status, 0);
  ASSERT_NE(DatabaseBytes(), before);
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 1 (Thornweaver): the reset of 2024-05-01T10:15:00Z put back: PlayerNumber: "
            "160 -> 1, VisitsToday: 0 -> 2, MaxHitPoints: 0 -> 2400, Strength: 0 -> 1850, "
            "Defense: 0 -> 1620, GoldCoins: 0 -> 1250000, WisdomPoints: 0 -> 48200, Adoptions: "
            "0 -> -7, FairyRescue: 0 -> 1\n");
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(DatabaseBytes(), before);
  // The undo is journaled too, naming what it undid.
  const editor::JournalContents journal = Journal();
  ASSERT_EQ(journal.entries.size(), 2u);
  EXPECT_EQ(journal.entries[1].command, "undo");
  EXPECT_EQ(journal.entries[1].undoes, journal.entries[0].id);
  EXPECT_EQ(journal.entries[1].before, journal.entries[0].after);
  EXPECT_EQ(journal.entries[1].after, journal.entries[0].before);
}

TEST_F(UndoCommand, UndoAgainTakesTheNextOlderChange) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  ASSERT_EQ(Run({"set", "1", "Gems=5"}).status, 0);
  Ran ran = Run({"undo"});
  EXPECT_EQ(ran.out,
            "record 1 (Thornweaver): the set of 2024-05-01T10:15:00Z put back: Gems: 5 -> 0\n");
  ran = Run({"undo"});
  EXPECT_EQ(ran.out,
            "record 2 (Lady Falconer): the set of 2024-05-01T10:15:00Z put back: Gems: 12 -> 0\n");
  EXPECT_EQ(DatabaseBytes(), before);
  ran = Run({"undo"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err, "plyedit: nothing to undo: PLYEDIT.JNL holds no change to " +
                         DatabaseFile().string() + " that is not undone\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

// The module changed the record since: nothing is written, and the refusal
// says what changed.
TEST_F(UndoCommand, RefusedWhenTheRecordChangedBehindIt) {
  ASSERT_EQ(Run({"set", "2", "GoldCoins=5"}).status, 0);
  std::vector<std::uint8_t> changed = DatabaseBytes();
  changed[102 + 93] = 77;  // the module's gold
  WriteFileBytes(DatabaseFile(), changed);
  FaultySysCalls counting;
  dos.sys = &counting;
  for (const char* dryRun : {"", "--dry-run"}) {
    std::vector<std::string> args{"undo"};
    if (*dryRun) args.push_back(dryRun);
    const Ran ran = Run(args);
    EXPECT_EQ(ran.status, 1) << dryRun;
    EXPECT_EQ(ran.out, "") << dryRun;
    EXPECT_EQ(ran.err,
              "plyedit: cannot undo: record 2 (Lady Falconer) was changed since the set of "
              "2024-05-01T10:15:00Z: GoldCoins: 5 -> 77; by another program (the game module, "
              "most likely) or a change not journaled\nplyedit: nothing was written\n")
        << dryRun;
  }
  EXPECT_EQ(counting.Count(Call::Pwrite), 0);
  EXPECT_EQ(DatabaseBytes(), changed);
  EXPECT_EQ(Journal().entries.size(), 1u);
}

TEST_F(UndoCommand, RefusedWhenTheRecordIsNoLongerInTheFile) {
  ASSERT_EQ(Run({"set", "3", "Gems=1"}).status, 0);
  fs::resize_file(DatabaseFile(), 2 * editor::kRecordSize);
  const std::vector<std::uint8_t> shrunk = DatabaseBytes();
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err,
            "plyedit: cannot undo: record 3 (* DELETED *) is no longer in the file\n"
            "plyedit: nothing was written\n");
  EXPECT_EQ(DatabaseBytes(), shrunk);
}

TEST_F(UndoCommand, DryRunTellsWhatWouldBePutBackAndWritesNothing) {
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  const std::vector<std::uint8_t> after = DatabaseBytes();
  const Ran ran = Run({"undo", "--dry-run"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 2 (Lady Falconer): the set of 2024-05-01T10:15:00Z would be put back: Gems: "
            "12 -> 0\n");
  EXPECT_EQ(DatabaseBytes(), after);
  EXPECT_EQ(Journal().entries.size(), 1u);
}

// A journal whose last line was cut (a crash while appending): that line is
// skipped and said; the undo acts only on what it could read whole.
TEST_F(UndoCommand, ACutLastLineIsSkippedAndSaid) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  ASSERT_EQ(Run({"set", "1", "Gems=5"}).status, 0);
  const fs::path journal = dir / "PLYEDIT.JNL";
  fs::resize_file(journal, fs::file_size(journal) - 30);
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.err,
            "plyedit: PLYEDIT.JNL: 1 line skipped that could not be read whole (line 2: cut "
            "short)\n");
  EXPECT_EQ(ran.out,
            "record 2 (Lady Falconer): the set of 2024-05-01T10:15:00Z put back: Gems: 12 -> 0\n");
  std::vector<std::uint8_t> expected = before;
  expected[89] = 5;  // the change whose entry was cut stays
  EXPECT_EQ(DatabaseBytes(), expected);
}

// An import stopped by a full disk at its second record: the first is put
// back, journaled as the undo of its write; the second's entry stands for a
// write that never landed. Undo passes over both and takes the change before.
TEST_F(UndoCommand, AChangeThatNeverLandedIsPassedOver) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  ASSERT_EQ(Run({"set", "3", "Gems=9"}).status, 0);
  ASSERT_EQ(Run({"export", "backup.json"}).status, 0);
  std::vector<std::uint8_t> bytes = ReadFileBytes(dir / "backup.json");
  std::string text(bytes.begin(), bytes.end());
  for (int i = 0; i < 2; ++i) text.replace(text.find("\"Gems\": 0"), 9, "\"Gems\": 44");
  WriteFileBytes(dir / "edited.json", std::vector<std::uint8_t>(text.begin(), text.end()));
  FaultySysCalls faulty;
  faulty.Add({Call::Pwrite, 2, ENOSPC});
  dos.sys = &faulty;
  ASSERT_EQ(Run({"import", "edited.json"}).status, 1);
  dos.sys = &platform::RealSysCalls();
  ASSERT_EQ(Journal().entries.size(), 4u);
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.err,
            "plyedit: record 2 (Lady Falconer): the import of 2024-05-01T10:15:00Z is not in the "
            "file (its write never landed or was put back); passed over\n");
  EXPECT_EQ(ran.out,
            "record 3 (* DELETED *): the set of 2024-05-01T10:15:00Z put back: Gems: 9 -> 0\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

// A bad import is got back with one undo: every record it wrote, and only
// those; the import before it and the change before that stay for the next undos.
TEST_F(UndoCommand, AnImportIsUndoneWhole) {
  ASSERT_EQ(Run({"set", "3", "Gems=9"}).status, 0);
  const std::vector<std::uint8_t> afterSet = DatabaseBytes();
  ASSERT_EQ(Run({"export", "backup.json"}).status, 0);
  const auto importWithGems = [this](const std::string& from, const std::string& to) {
    std::vector<std::uint8_t> bytes = ReadFileBytes(dir / "backup.json");
    std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
    }
    WriteFileBytes(dir / "edited.json", std::vector<std::uint8_t>(text.begin(), text.end()));
    return Run({"import", "edited.json"});
  };
  ASSERT_EQ(importWithGems("\"Gems\": 9", "\"Gems\": 10").status, 0);
  const std::vector<std::uint8_t> afterFirstImport = DatabaseBytes();
  ASSERT_EQ(importWithGems("\"Gems\": 0", "\"Gems\": 44").out,
            "record 1 (Thornweaver): Gems 0 -> 44\n"
            "record 2 (Lady Falconer): Gems 0 -> 44\n"
            "record 3 (* DELETED *): Gems 10 -> 9\n"
            "imported: 3 records changed\n");

  const Ran dry = Run({"undo", "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry;
  EXPECT_EQ(dry.out,
            "record 3 (* DELETED *): the import of 2024-05-01T10:15:00Z would be put back: Gems: "
            "9 -> 10\n"
            "record 2 (Lady Falconer): the import of 2024-05-01T10:15:00Z would be put back: "
            "Gems: 44 -> 0\n"
            "record 1 (Thornweaver): the import of 2024-05-01T10:15:00Z would be put back: Gems: "
            "44 -> 0\n"
            "dry run: 3 records would be put back; nothing was written\n");
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 3 (* DELETED *): the import of 2024-05-01T10:15:00Z put back: Gems: 9 -> 10\n"
            "record 2 (Lady Falconer): the import of 2024-05-01T10:15:00Z put back: Gems: 44 -> "
            "0\n"
            "record 1 (Thornweaver): the import of 2024-05-01T10:15:00Z put back: Gems: 44 -> 0\n"
            "undone: 3 records put back\n");
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(DatabaseBytes(), afterFirstImport);

  const Ran older = Run({"undo"});
  EXPECT_EQ(older.out,
            "record 3 (* DELETED *): the import of 2024-05-01T10:15:00Z put back: Gems: 10 -> 9\n");
  EXPECT_EQ(DatabaseBytes(), afterSet);
}

// One record of the import changed since by the module: the import is not
// put back in part; every record that stands in the way is named.
TEST_F(UndoCommand, AnImportIsNotUndoneInPart) {
  ASSERT_EQ(Run({"export", "backup.json"}).status, 0);
  std::vector<std::uint8_t> bytes = ReadFileBytes(dir / "backup.json");
  std::string text(bytes.begin(), bytes.end());
  for (int i = 0; i < 3; ++i) text.replace(text.find("\"Gems\": 0"), 9, "\"Gems\": 44");
  WriteFileBytes(dir / "edited.json", std::vector<std::uint8_t>(text.begin(), text.end()));
  ASSERT_EQ(Run({"import", "edited.json"}).status, 0);
  std::vector<std::uint8_t> changed = DatabaseBytes();
  changed[102 + 93] = 77;  // the module's gold in record 2
  WriteFileBytes(DatabaseFile(), changed);
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "plyedit: cannot undo: record 2 (Lady Falconer) was changed since the import of "
            "2024-05-01T10:15:00Z: GoldCoins: 2000000000 -> 2000000077; by another program (the "
            "game module, most likely) or a change not journaled\n"
            "plyedit: nothing was written\n");
  EXPECT_EQ(DatabaseBytes(), changed);
}

// A copy of the database elsewhere holds the same bytes: an entry made for
// one file is never written into another.
TEST_F(UndoCommand, AChangeIsOnlyEverPutBackIntoItsOwnDatabase) {
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  const fs::path copy = dir / "copy";
  fs::create_directory(copy);
  fs::copy_file(DatabaseFile(), copy / "KESHPLAY.DAT");
  const std::vector<std::uint8_t> copied = ReadFileBytes(copy / "KESHPLAY.DAT");
  const Ran other = Run({"undo", "--data", copy.string()});
  EXPECT_EQ(other.status, 1);
  EXPECT_EQ(other.err, "plyedit: nothing to undo: PLYEDIT.JNL holds no change to " +
                           (copy / "KESHPLAY.DAT").string() + " that is not undone\n");
  EXPECT_EQ(ReadFileBytes(copy / "KESHPLAY.DAT"), copied);
  EXPECT_EQ(Run({"undo"}).status, 0);
}

// The data directory is the operator's own text: a control byte in it is
// shown, never sent to the terminal.
TEST_F(UndoCommand, TheDatabaseNamedInTheRefusalSendsNoControlSequence) {
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  const fs::path odd = dir / "odd\x1b[2J";
  fs::create_directory(odd);
  fs::copy_file(DatabaseFile(), odd / "KESHPLAY.DAT");
  const Ran ran = Run({"undo", "--data", odd.string()});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "plyedit: nothing to undo: PLYEDIT.JNL holds no change to " + dir.string() +
                         "/odd\\x1B[2J/KESHPLAY.DAT that is not undone\n");
}

TEST_F(UndoCommand, WithoutAJournalThereIsNothingToUndo) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  const Ran ran = Run({"undo"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "plyedit: nothing to undo: PLYEDIT.JNL is not in the current directory\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

}  // namespace
}  // namespace cli::testing
