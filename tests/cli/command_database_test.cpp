// Where a command finds KESHPLAY.DAT, and its one exclusive open: a database
// held by another program is told in plain words, with status 1, and nothing
// is written.
#include "cli/command_database.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "cli/cli_fixture.h"
#include "editor/fault_support.h"
#include "platform/dos/dos_test_support.h"

namespace cli::testing {
namespace {

using editor::testing::LockHolder;
using platform::testing::Call;
using platform::testing::FaultySysCalls;

class CommandDatabase : public CliFixture {};

TEST_F(CommandDatabase, ALockHeldByAnotherProgramIsToldAndNothingIsWritten) {
  // The export is made while no lock is held, so that the import below has a real file to read and
  // can fail only because of the lock.
  const Ran exported = Run({"export", "backup.json"});
  ASSERT_EQ(exported.status, 0);
  const std::vector<std::uint8_t> before = DatabaseBytes();
  struct Lock {
    const char* name;
    int command;
    short type;
  };
  // Even a read lock must turn away a plain list, because the command's own open is exclusive. The
  // third kind belongs to the open file description and not to the process, and has to be noticed
  // all the same.
  for (const Lock& lock :
       {Lock{"a write lock", F_SETLK, F_WRLCK}, Lock{"a read lock", F_SETLK, F_RDLCK},
        Lock{"an open file description lock", F_OFD_SETLK, F_WRLCK}}) {
    LockHolder holder(DatabaseFile(), lock.command, lock.type);
    ASSERT_TRUE(holder.held()) << lock.name;
    // Commands that only read stand beside those that write. Delete carries --debug, since without
    // it the run would end as a usage error with status 2 before the lock mattered.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"list"},
                                               {"show", "1"},
                                               {"export"},
                                               {"set", "1", "Gems=5"},
                                               {"reset", "1"},
                                               {"delete", "1", "--debug"},
                                               {"import", "backup.json"},
                                               {"undo"}}) {
      const Ran ran = Run(args);
      EXPECT_EQ(ran.status, 1) << lock.name << ", " << args.front();
      // Nothing on standard output: the lock is met before a command has printed even part of its
      // result.
      EXPECT_EQ(ran.out, "") << lock.name << ", " << args.front();
      EXPECT_EQ(ran.err, "plyedit: KESHPLAY.DAT is in use (locked by another program)\n")
          << lock.name << ", " << args.front();
    }
  }
  EXPECT_EQ(DatabaseBytes(), before);
}

// A command that reads or writes many records opens the database once.
TEST_F(CommandDatabase, OneExclusiveOpenForTheWholeCommand) {
  // Reset takes one record and set changes two fields, so one lock per field would show up as a
  // count of 2 for the last case.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"list"}, {"export"}, {"reset", "2"}, {"set", "1", "Gems=1", "Charm=2"}}) {
    FaultySysCalls counting;
    dos.sys = &counting;
    EXPECT_EQ(Run(args).status, 0) << args.front();
    EXPECT_EQ(counting.Count(Call::Lock), 1) << args.front();
    // The counter dies at the end of this pass, so the real calls go back in before dos.sys could
    // point to a dead object.
    dos.sys = &platform::RealSysCalls();
  }
  // This export runs before the counter is put in place, so its own lock does not add to the
  // import's count.
  ASSERT_EQ(Run({"export", "backup.json"}).status, 0);
  FaultySysCalls counting;
  dos.sys = &counting;
  EXPECT_EQ(Run({"import", "backup.json"}).status, 0);
  EXPECT_EQ(counting.Count(Call::Lock), 1);
}

TEST_F(CommandDatabase, WithoutPlyeditCfgTheCommandSaysHowToGoOn) {
  // The fixture's constructor wrote this file; taking it away leaves the command with no data
  // directory unless --data names one.
  fs::remove(dir / "PLYEDIT.CFG");
  const Ran ran = Run({"list"});
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err,
            "plyedit: PLYEDIT.CFG is missing in the current directory: run plyedit here once to "
            "make it, or name the data directory with --data DIR\n");
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.CFG")) << "a command never asks or writes it";
  // With --data the configuration is not needed. The option works before the command's name as
  // well as after it, and the directory may end with "/" or not.
  EXPECT_EQ(Run({"--data", dir.string(), "list", "--format", "csv"}).status, 0);
  EXPECT_EQ(Run({"list", "--data", dir.string() + "/"}).status, 0);
}

TEST_F(CommandDatabase, TheDataDirectoryAsTyped) {
  // The mixed case matters: where file names are case-sensitive, a path put into capitals on the
  // way would not find "Data".
  fs::create_directory(dir / "Data");
  fs::rename(DatabaseFile(), dir / "Data" / "KESHPLAY.DAT");
  const Ran ran = Run({"--data", (dir / "Data").string(), "show", "3"});
  EXPECT_EQ(ran.status, 0) << ran;
  // PLYEDIT.CFG still names the old place, where the file is gone.
  const Ran missing = Run({"show", "3"});
  EXPECT_EQ(missing.status, 1);
  // The first 22 characters end with the "/" that starts an absolute path. The temporary
  // directory's name differs between runs, so only the text before and after it is compared.
  EXPECT_EQ(missing.err.substr(0, 22), "plyedit: cannot open /");
  EXPECT_NE(missing.err.find("KESHPLAY.DAT: no such file (error 2)\n"), std::string::npos)
      << missing;
}

TEST_F(CommandDatabase, AReadOnlyDatabaseIsNotWritten) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  ::chmod(DatabaseFile().c_str(), 0444);
  const Ran ran = Run({"set", "1", "Gems=5"});
  EXPECT_EQ(ran.status, 1);
  // Only the end of the message is checked, as the path in front of it varies with the temporary
  // directory.
  EXPECT_NE(ran.err.find(": it is read-only (error 5)\n"), std::string::npos) << ran;
  EXPECT_EQ(DatabaseBytes(), before);
}

// Every command's one write leaves one entry in PLYEDIT.JNL first: the record
// as the command read it under its open, and as it wrote it.
TEST_F(CommandDatabase, EveryCommandsWriteLeavesOneEntryWithTheRecordBeforeAndAfter) {
  ASSERT_EQ(Run({"export", "backup.json"}).status, 0);
  std::vector<std::uint8_t> exported = ReadFileBytes(dir / "backup.json");
  std::string text(exported.begin(), exported.end());
  // The nine characters "Gems": 0 are replaced at their first place only, so one record differs
  // from the database and the import has one change to write and to journal.
  text.replace(text.find("\"Gems\": 0"), 9, "\"Gems\": 44");  // the first record's
  WriteFileBytes(dir / "edited.json", std::vector<std::uint8_t>(text.begin(), text.end()));
  struct Case {
    std::vector<std::string> args;
    std::size_t index;
    std::vector<std::string> changed;
  };
  // index counts from 0 while the commands count from 1, so "2" goes with index 1. changed follows
  // the record's field order, not the order typed: "5=7" comes second in the arguments, yet
  // MaxHitPoints is listed before Gems. Fields that already held the new value are left out, which
  // is why reset does not name Gems.
  const Case cases[] = {
      {{"set", "2", "Gems=12", "5=7"}, 1, {"MaxHitPoints", "Gems"}},
      {{"reset", "1"},
       0,
       {"PlayerNumber", "VisitsToday", "MaxHitPoints", "Strength", "Defense", "GoldCoins",
        "WisdomPoints", "Adoptions", "FairyRescue"}},
      {{"delete", "2", "--debug"},
       1,
       {"RealName", "GameName", "PlayerNumber", "MaxHitPoints", "GoldCoins", "FairyRescue",
        "KidsLost"}},
      {{"import", "edited.json"}, 0, {"Gems"}},
  };
  for (const Case& c : cases) {
    // Each case starts from the same three players and no journal. Otherwise entries would pile up
    // past one, and the import would also differ from the database in whatever the earlier cases
    // had changed.
    WriteDatabase(ThreePlayers());
    fs::remove(dir / "PLYEDIT.JNL");
    // Taken after the rewrite and before the run, so it is the state the command itself reads.
    const std::vector<std::uint8_t> before = RecordBytesAt(c.index);
    const Ran ran = Run(c.args);
    ASSERT_EQ(ran.status, 0) << ran;
    editor::Journal journal;
    const editor::JournalContents contents = editor::ReadJournal(dos, journal);
    ASSERT_EQ(contents.entries.size(), 1u) << c.args.front();
    const editor::JournalEntry& e = contents.entries[0];
    EXPECT_EQ(e.command, c.args.front());
    EXPECT_EQ(e.record, c.index + 1) << c.args.front();
    EXPECT_EQ(e.time, "2024-05-01T10:15:00Z") << c.args.front();
    // The journal holds the resolved path, so the expected one is made canonical too; a symbolic
    // link in the temporary directory's path would otherwise make them differ.
    EXPECT_EQ(e.database, fs::canonical(DatabaseFile()).string()) << c.args.front();
    EXPECT_EQ(std::vector<std::uint8_t>(e.before.begin(), e.before.end()), before)
        << c.args.front();
    // Compared with the file as it now stands, which ties the journaled bytes to those that really
    // reached the database.
    EXPECT_EQ(std::vector<std::uint8_t>(e.after.begin(), e.after.end()), RecordBytesAt(c.index))
        << c.args.front();
    std::vector<std::string> changed;
    for (const editor::FieldChange& change : editor::ChangedFields(e.before, e.after)) {
      changed.emplace_back(change.field->codeName);
    }
    EXPECT_EQ(changed, c.changed) << c.args.front();
  }
}

// A refused command writes nothing, so it journals nothing.
TEST_F(CommandDatabase, ARefusedCommandLeavesNoEntry) {
  // One change is refused for its value, the other because the database holds only three records.
  EXPECT_EQ(Run({"set", "2", "Gems=16001"}).status, 1);
  EXPECT_EQ(Run({"set", "9", "Gems=1"}).status, 1);
  EXPECT_FALSE(fs::exists(dir / "PLYEDIT.JNL"));
}

// A journal that cannot be written (the DOS read-only attribute, refused even
// for root) never stops the change; the last line says it.
TEST_F(CommandDatabase, AJournalThatCannotBeWrittenLetsTheChangeLandAndSaysSoLast) {
  // The file has to exist beforehand to carry the read-only mark.
  WriteFileBytes(dir / "PLYEDIT.JNL", {});
  fs::permissions(dir / "PLYEDIT.JNL", fs::perms::owner_read);
  const Ran ran = Run({"set", "2", "Gems=12"});
  // The change counts as a success: status 0 and the usual line on standard output, with the
  // journal's trouble on standard error alone.
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out, "record 2 (Lady Falconer): Gems 0 -> 12\n");
  EXPECT_EQ(ran.err,
            "plyedit: 1 change could not be journaled in PLYEDIT.JNL: it is read-only (error 5); "
            "undo cannot put it back\n");
  // Index 1 is record 2, and byte 89 of a record is where a small Gems value shows, here the new
  // 12.
  EXPECT_EQ(RecordBytesAt(1)[89], 12);
}

}  // namespace
}  // namespace cli::testing
