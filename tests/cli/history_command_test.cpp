// `plyedit history`: the last N changes journaled, newest last, as readable
// lines or as JSON; damaged lines skipped and said; no journal, no lines.
#include "cli/history_command.h"

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Makes changes through the real commands, then checks what `plyedit history` prints about them.
// The journal in the fixture's directory is the only link between the two: set, reset, delete and
// undo write to it and history reads it. The entries in these tests carry the same time, so the
// order in the output cannot come from the clock.
class HistoryCommand : public CliFixture {
 protected:
  // Three changes: a set, a reset and a delete mark, the last two of record 1.
  void ThreeChanges() {
    // A failed ASSERT returns from this helper only, not from the calling test, which then goes on
    // with fewer changes.
    ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
    ASSERT_EQ(Run({"reset", "1"}).status, 0);
    ASSERT_EQ(Run({"delete", "1", "--debug"}).status, 0);
  }
};

const std::string kSet = "2024-05-01T10:15:00Z  record 2  Lady Falconer  set  Gems: 0 -> 12\n";
// Only fields whose value differs are listed, so Charm, already 0, is absent. The player number
// goes to 160, not to 0.
const std::string kReset =
    "2024-05-01T10:15:00Z  record 1  Thornweaver  reset  PlayerNumber: 1 -> 160, VisitsToday: 2 "
    "-> 0, MaxHitPoints: 2400 -> 0, Strength: 1850 -> 0, Defense: 1620 -> 0, GoldCoins: 1250000 "
    "-> 0, WisdomPoints: 48200 -> 0, Adoptions: -7 -> 0, FairyRescue: 1 -> 0\n";
// The line is headed by the name the player had before the change, although the change itself
// replaces that name.
const std::string kDelete =
    "2024-05-01T10:15:00Z  record 1  Thornweaver  delete  RealName: \"Tamsin Blackwood\" -> "
    "\"X\", GameName: \"`!Thorn`%weaver\" -> \"* DELETED *\"\n";

TEST_F(HistoryCommand, TheLastChangesNewestLast) {
  ThreeChanges();
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const Case cases[] = {
      {{"history"}, kSet + kReset + kDelete},
      {{"history", "2"}, kReset + kDelete},
      {{"history", "1"}, kDelete},
      {{"history", "--record", "2"}, kSet},
      {{"history", "1", "--record", "1"}, kDelete},
      {{"history", "--record", "3"}, ""},
  };
  for (const Case& c : cases) {
    const Ran ran = Run(c.args);
    EXPECT_EQ(ran.status, 0) << ran;
    EXPECT_EQ(ran.out, c.out) << ran;
    EXPECT_EQ(ran.err, "") << ran;
  }
}

TEST_F(HistoryCommand, WithoutATerminalThatShowsUnicodeNamesUseTheAsciiStandIns) {
  ASSERT_EQ(Run({"set", "2", "RealName=Zo\u00eb"}).status, 0);
  utf8 = false;
  EXPECT_EQ(Run({"history"}).out,
            "2024-05-01T10:15:00Z  record 2  Lady Falconer  set  RealName: \"Renee Falconer\" -> "
            "\"Zoe\"\n");
  utf8 = true;
  EXPECT_EQ(Run({"history"}).out,
            "2024-05-01T10:15:00Z  record 2  Lady Falconer  set  RealName: \"Ren\u00e9e Falconer\" "
            "-> \"Zo\u00eb\"\n");
}

TEST_F(HistoryCommand, AnUndoneChangeIsMarked) {
  ASSERT_EQ(Run({"set", "2", "Gems=12"}).status, 0);
  ASSERT_EQ(Run({"undo"}).status, 0);
  // The undo is listed as a change of its own, and the change it reversed stays in the list with a
  // mark.
  EXPECT_EQ(Run({"history"}).out,
            "2024-05-01T10:15:00Z  record 2  Lady Falconer  set  Gems: 0 -> 12  (undone)\n"
            "2024-05-01T10:15:00Z  record 2  Lady Falconer  undo  Gems: 12 -> 0\n");
}

TEST_F(HistoryCommand, JsonIsTheEntriesAsTheJournalHoldsThem) {
  ThreeChanges();
  const Ran ran = Run({"history", "2", "--format", "json"});
  ASSERT_EQ(ran.status, 0) << ran;
  const nlohmann::json json = nlohmann::json::parse(ran.out);
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["command"], "reset");
  EXPECT_EQ(json[0]["record"], 1);
  EXPECT_EQ(json[0]["game"], "`!Thorn`%weaver");
  EXPECT_EQ(json[0]["undone"], false);
  // The last entry comes from the third run in this test, the delete.
  EXPECT_EQ(json[1]["id"], "20240501T101500Z-run3-1");
  // dump() gives the keys in alphabetical order, hence "new" before "old".
  EXPECT_EQ(json[1]["changes"][0].dump(),
            R"({"field":"RealName","new":"X","old":"Tamsin Blackwood"})");
  // The whole record as it was before the change, 102 bytes at two hex digits each.
  EXPECT_EQ(json[1]["before"].get<std::string>().size(), 204u);
}

TEST_F(HistoryCommand, DamagedLinesAreSkippedAndSaid) {
  ThreeChanges();
  std::vector<std::uint8_t> journal = ReadFileBytes(dir / "PLYEDIT.JNL");
  const std::string junk = "not a line of ours\n";
  journal.insert(journal.begin(), junk.begin(), junk.end());
  // The cut follows the insertion and takes the end of the delete's entry, so the two damaged
  // lines enclose two sound ones.
  journal.resize(journal.size() - 20);  // the last line cut
  WriteFileBytes(dir / "PLYEDIT.JNL", journal);
  const Ran ran = Run({"history"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out, kSet + kReset);
  EXPECT_EQ(ran.err,
            "plyedit: PLYEDIT.JNL: 2 lines skipped that could not be read whole (the first, line "
            "1: not JSON)\n");
}

// history needs neither PLYEDIT.CFG nor the database.
TEST_F(HistoryCommand, WithoutAJournalThereIsNoHistory) {
  fs::remove(dir / "PLYEDIT.CFG");
  Ran ran = Run({"history"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "plyedit: no PLYEDIT.JNL in the current directory: no change has been journaled "
            "here\n");
  ran = Run({"history", "--format", "json"});
  // An empty array rather than no output, so a program reading the JSON can still parse it.
  EXPECT_EQ(ran.out, "[]\n");
}

}  // namespace
}  // namespace cli::testing
