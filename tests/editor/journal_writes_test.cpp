// The screen's record writes and the journal: each command's write first
// leaves one entry with the record as it was and as it is; a journal that
// cannot be written changes nothing the operator sees and is said at the end;
// and the write path never regrows a file the module shrank nor overwrites a
// record the module changed.
#include <unistd.h>

#include "editor/fault_support.h"
#include "editor/journal_file.h"

namespace editor::testing {
namespace {

std::vector<std::uint8_t> Bytes(const RecordBytes& r) { return {r.begin(), r.end()}; }

std::string Repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += key;
  return keys;
}

// The plain words name the database between these two parts.
void ExpectPlainWords(const Outcome& o, const std::string& start, const std::string& end) {
  EXPECT_EQ(o.plainWords.substr(0, start.size()), start) << o;
  ASSERT_GE(o.plainWords.size(), end.size()) << o;
  EXPECT_EQ(o.plainWords.substr(o.plainWords.size() - end.size()), end) << o;
  EXPECT_NE(o.plainWords.find("KESHPLAY.DAT"), std::string::npos) << o;
}

// The code names of the fields an entry says changed.
std::vector<std::string> ChangedNames(const JournalEntry& e) {
  std::vector<std::string> names;
  for (const FieldChange& change : ChangedFields(e.before, e.after)) {
    names.emplace_back(change.field->codeName);
  }
  return names;
}

class ScreenJournal : public FaultMatrix {
 protected:
  ScreenJournal() {
    editor.journal.clock = [] { return std::time_t{1714558500}; };
    editor.journal.runTag = "77";
  }

  JournalContents Journal() { return ReadJournal(machine.dos, editor.journal); }
  std::vector<std::uint8_t> RecordInFile(std::size_t index) const {
    const auto all = DatabaseBytes();
    return {all.begin() + static_cast<long>(index * kRecordSize),
            all.begin() + static_cast<long>((index + 1) * kRecordSize)};
  }
};

const std::string kClearNumber = "<End>" + Repeated("<Backspace>", 10);
const std::vector<std::string> kEveryNumberField = {
    "PlayerNumber", "VisitsToday", "MaxHitPoints", "Strength",     "Defense",     "Charm",
    "ForestFights", "Gems",        "GoldCoins",    "WisdomPoints", "Adoptions",   "SkillUsePoints",
    "SearchesLeft", "LayPoints",   "FairyRescue",  "KidsLost",     "FairyCounter"};

TEST_F(ScreenJournal, EachCommandsWriteLeavesOneEntryWithTheRecordBeforeAndAfter) {
  std::vector<std::string> deleted = {"RealName", "GameName"};
  deleted.insert(deleted.end(), kEveryNumberField.begin(), kEveryNumberField.end());
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> args;
    std::size_t index;
    const char* command;
    std::vector<std::string> changed;
    // Typed when the deletion question opens: it drops what was typed before.
    std::string atQuestion = "";
  };
  const Case cases[] = {
      {"a field edit",
       "]A" + kClearNumber + "5<Enter>Q<Enter>",
       {},
       1,
       "screen-edit",
       {"GoldCoins"}},
      {"a name edit", "1<End> Jr<Enter>Q<Enter>", {}, 0, "screen-edit", {"RealName"}},
      {"the Fairy Rescue toggle", "]]GQ<Enter>", {}, 2, "screen-edit", {"FairyRescue"}},
      // Each of the sixteen advisories is acknowledged with Enter.
      {"the reset",
       "]]*" + Repeated("<Enter>", 16) + "Q<Enter>",
       {},
       2,
       "screen-reset",
       kEveryNumberField},
      {"the delete mark", "]X", {"/DEBUG"}, 1, "screen-delete", deleted, "<Alt+Y><Enter>Q<Enter>"},
  };
  for (const Case& c : cases) {
    WriteDatabase(players);
    fs::remove(dir / "PLYEDIT.JNL");
    host.onWait = [&](const platform::Console& screen) {
      if (!c.atQuestion.empty() && RowWith(screen, "Player Deletion!") != 0 && host.keys.empty()) {
        host.Type(c.atQuestion);
      }
    };
    const Outcome o = Run(c.script, c.args);
    ASSERT_FALSE(o.stopped) << c.what << ": " << o;
    ASSERT_TRUE(host.keys.empty()) << c.what;
    const JournalContents journal = Journal();
    ASSERT_EQ(journal.entries.size(), 1u) << c.what;
    const JournalEntry& e = journal.entries[0];
    EXPECT_EQ(e.record, c.index + 1) << c.what;
    EXPECT_EQ(e.command, c.command) << c.what;
    EXPECT_EQ(e.time, "2024-05-01T10:15:00Z") << c.what;
    EXPECT_EQ(e.database, fs::canonical(DatabaseFile()).string()) << c.what;
    EXPECT_EQ(Bytes(e.before), Bytes(EncodeRecord(players[c.index]))) << c.what;
    EXPECT_EQ(Bytes(e.after), RecordInFile(c.index)) << c.what;
    EXPECT_EQ(ChangedNames(e), c.changed) << c.what;
    EXPECT_EQ(journal.skipped, 0u) << c.what;
  }
}

// Entries come in the order of the writes, each from what the one before left.
TEST_F(ScreenJournal, SuccessiveEditsChainTheirBytes) {
  const Outcome o = Run("GG]GQ<Enter>");
  ASSERT_FALSE(o.stopped) << o;
  const JournalContents journal = Journal();
  ASSERT_EQ(journal.entries.size(), 3u);
  EXPECT_EQ(journal.entries[0].after, journal.entries[1].before);
  EXPECT_EQ(journal.entries[1].after, EncodeRecord(players[0]));
  EXPECT_EQ(journal.entries[2].record, 2u);
  EXPECT_EQ(journal.entries[0].id, "20240501T101500Z-77-1");
  EXPECT_EQ(journal.entries[2].id, "20240501T101500Z-77-3");
}

// A cancelled dialog writes the record unchanged: nothing to get back.
TEST_F(ScreenJournal, ACancelledEditLeavesNoEntry) {
  const auto before = DatabaseBytes();
  const Outcome o = Run("A<Esc>4<Esc>Q<Enter>");
  ASSERT_FALSE(o.stopped) << o;
  EXPECT_EQ(DatabaseBytes(), before);
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL"));
}

// The journal made read-only (the DOS attribute: refused even for root): the
// edits land as always, every screen the operator waits at is the same as
// with a journal that works, and the end of the run says it once.
TEST_F(ScreenJournal, AJournalThatCannotBeWrittenChangesNothingTheOperatorSees) {
  const std::string script = "G]A" + kClearNumber + "77<Enter>Q<Enter>";
  host.recordScreens = true;
  ASSERT_FALSE(Run(script).stopped);
  const std::vector<platform::Console> journaled = host.waitScreens;
  const auto edited = DatabaseBytes();
  ASSERT_EQ(Journal().entries.size(), 2u);

  WriteDatabase(players);
  WriteFileBytes(dir / "PLYEDIT.JNL", {});
  fs::permissions(dir / "PLYEDIT.JNL", fs::perms::owner_read);
  host.waitScreens.clear();
  const Outcome o = Run(script);
  ASSERT_FALSE(o.stopped) << o;
  EXPECT_EQ(DatabaseBytes(), edited);
  ASSERT_EQ(host.waitScreens.size(), journaled.size());
  for (std::size_t i = 0; i < journaled.size(); ++i) {
    for (int row = 1; row <= platform::kRows; ++row) {
      EXPECT_EQ(MarkedRow(host.waitScreens[i], row), MarkedRow(journaled[i], row))
          << "wait " << i << " row " << row;
    }
  }
  ASSERT_EQ(machine.endOfRun.lines.size(), 1u);
  EXPECT_EQ(machine.endOfRun.lines[0].second,
            "plyedit: 2 changes could not be journaled in PLYEDIT.JNL: it is read-only (error 5); "
            "undo cannot put them back");
}

// Through the seam: a directory on a read-only file system.
TEST_F(ScreenJournal, AJournalOnAReadOnlyFileSystemStillLetsTheEditLand) {
  const auto before = DatabaseBytes();
  // Every open of the journal fails; the database's opens go through.
  struct JournalOnly : platform::SysCalls {
    int Open(const char* path, int flags, mode_t mode) override {
      if (std::string_view(path).find("PLYEDIT.JNL") != std::string_view::npos) {
        errno = EROFS;
        return -1;
      }
      return SysCalls::Open(path, flags, mode);
    }
  } readOnly;
  machine.dos.sys = &readOnly;
  machine.dos.memory = &platform::NoLookUpMemory();
  const Outcome o = Run("GQ<Enter>");
  machine.dos.sys = &platform::RealSysCalls();
  ASSERT_FALSE(o.stopped) << o;
  EXPECT_EQ(DatabaseBytes(), Toggled(before, 0));
  ASSERT_EQ(machine.endOfRun.lines.size(), 1u);
  EXPECT_EQ(machine.endOfRun.lines[0].second,
            "plyedit: 1 change could not be journaled in PLYEDIT.JNL: the file system is "
            "read-only (error 5); undo cannot put it back");
}

// The module cut the file to one record while record 3 was on the screen: the
// edit writes nothing, the file stays one record long, the stop says why.
TEST_F(FaultMatrix, ShrunkFileIsNotRegrownByAWriteBeyondItsEnd) {
  AtWait(3, [&] { fs::resize_file(DatabaseFile(), kRecordSize); });
  const Outcome o = Run("]]G");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 100) << o;
  EXPECT_EQ(o.runtimeLine, "Runtime error 100 at 0001:01A4.");
  ExpectPlainWords(o, "plyedit: cannot write record 3 of ",
                   ": the record is no longer in the file, which holds 1 record now; nothing was "
                   "written (error 100)");
  EXPECT_EQ(DatabaseBytes(), Bytes(EncodeRecord(players[0])));
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL")) << "nothing written, nothing journaled";
}

// Cut inside the record on the screen: not a whole record any more.
TEST_F(FaultMatrix, FileCutInsideTheShownRecordIsNotRegrown) {
  AtWait(2, [&] { fs::resize_file(DatabaseFile(), kRecordSize + 40); });
  const Outcome o = Run("]G");
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 100) << o;
  EXPECT_EQ(fs::file_size(DatabaseFile()), kRecordSize + 40);
}

// The module added gold to the player on the screen after the editor read the
// record: the next edit of another field would write the old gold back.
TEST_F(FaultMatrix, RecordChangedByTheModuleIsNotOverwritten) {
  PlayerRecord richer = players[1];
  richer.GoldCoins += 5000;
  std::vector<PlayerRecord> changed = players;
  changed[1] = richer;
  AtWait(2, [&] { WriteDatabase(changed); });
  const Outcome o = Run("]4" + std::string("<End><Backspace>7<Enter>"));
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.code, 32) << o;
  EXPECT_EQ(o.runtimeLine, "Runtime error 032 at 0001:01B8.");
  ExpectPlainWords(o, "plyedit: cannot write record 2 of ",
                   ": another program changed the record since it was read; nothing was written "
                   "(error 32)");
  std::vector<std::uint8_t> expected;
  for (const PlayerRecord& r : changed) {
    const RecordBytes image = EncodeRecord(r);
    expected.insert(expected.end(), image.begin(), image.end());
  }
  EXPECT_EQ(DatabaseBytes(), expected);
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL")) << "nothing written, nothing journaled";
}

// Not a fault: what the editor wrote itself is what it compares with next, so
// edits in a row of the same record never stop one another.
class RecordWrites : public FaultMatrix {};

TEST_F(RecordWrites, TheEditorsOwnWritesAreNotAChangeByAnotherProgram) {
  const Outcome o = Run("GGGGQ<Enter>");
  EXPECT_FALSE(o.stopped) << o;
}

}  // namespace
}  // namespace editor::testing
