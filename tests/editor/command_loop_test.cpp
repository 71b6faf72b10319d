// The command loop: which keys it takes, which it ignores, and that Q ends it
// without touching the file.
#include "editor/command_loop.h"

#include <chrono>
#include <string_view>

#include "editor/editor_fixture.h"
#include "editor/field_table.h"
#include "editor/player_database.h"

namespace editor::testing {
namespace {

class CommandLoopTest : public EditorFixture {
 protected:
  void SetUp() override {
    players = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    WriteDatabase(players);
    ReadCurrentRecord(editor);
    host.recordScreens = true;
  }
  // Runs the loop over the script; every command is built, so any failure fails the test.
  void Run(std::string_view script) {
    host.Type(script);
    CommandLoop(editor);
  }
  std::vector<PlayerRecord> players;
};

TEST_F(CommandLoopTest, KeysOutsideTheSetChangeNothing) {
  const auto before = DatabaseBytes();
  Run("zKjy~!<F1><Right><Left><End><Down><Ins><Esc><Enter><Tab><Backspace><Ctrl+A> Q");
  ASSERT_GE(host.waitScreens.size(), 2u);
  for (std::size_t i = 1; i < host.waitScreens.size(); ++i) {
    EXPECT_EQ(host.waitScreens[i], host.waitScreens[0])
        << "the screen changed before key wait " << i;
  }
  EXPECT_EQ(machine.console, host.waitScreens[0]);
  EXPECT_TRUE(host.pauses.empty());
  EXPECT_EQ(DatabaseBytes(), before);
  EXPECT_EQ(editor.EditRecord, players[0]);
  EXPECT_TRUE(host.keys.empty());
}

TEST_F(CommandLoopTest, TheLoopStartsWithTheRecordScreen) {
  Run("Q");
  ASSERT_EQ(host.waitScreens.size(), 1u);
  EXPECT_NE(RowWith(host.waitScreens[0], "Record Number:  1 of 3"), 0);
  EXPECT_NE(RowWith(host.waitScreens[0], "Real Name 1"), 0);
}

TEST_F(CommandLoopTest, QuitKeysEndTheLoopWithoutWriting) {
  for (const char* quit : {"Q", "q", "<PgDn>"}) {
    // Any write moves the modification time off this old one.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(DatabaseFile(), old);
    const auto before = DatabaseBytes();
    host.waitScreens.clear();
    Run(quit);
    EXPECT_EQ(host.waitScreens.size(), 1u) << quit;
    EXPECT_TRUE(host.keys.empty()) << quit;
    EXPECT_EQ(DatabaseBytes(), before) << quit;
    EXPECT_EQ(fs::last_write_time(DatabaseFile()), old) << quit << " wrote to the file";
  }
}

TEST_F(CommandLoopTest, HomeTogglesFairyRescueLikeG) {
  Run("<Home>Q");
  ReadCurrentRecord(editor);
  EXPECT_EQ(editor.EditRecord.FairyRescue, 0) << "SamplePlayer has Fairy Rescue on";
  Run("gQ");
  ReadCurrentRecord(editor);
  EXPECT_EQ(editor.EditRecord.FairyRescue, 1);
}

// Each command key reaches its command: what its first dialog or screen shows.
TEST_F(CommandLoopTest, CommandKeysReachTheirCommands) {
  struct Case {
    const char* script;
    const char* shown;  // on the screen at some key wait
  };
  const Case cases[] = {
      {"1<Esc>Q", "Player Real Name Change"},
      {"2<Esc>Q", "Player Morv Name Change"},
      {"4<Esc>Q", "Visits Today Change"},
      {"5<Esc>Q", "Max HitPoints Today Change"},
      {"0<Esc>Q", "Gems Change"},
      {"a<Esc>Q", "Gold Found/Lost Change"},
      {"c<Esc>Q", "Adoptions Change"},
      {"<Up><Esc>Q", "Kids Lost Change"},
      {"<PgUp><Esc>Q", "Fairy Counter Change"},
      {"]Q", "Record Number:  2 of 3"},
      {"[Q", "Record Number:  3 of 3"},
      {"<Del><Esc><Enter>Q", "Player Search"},
      {"s<Esc><Enter>Q", "No match found for !"},
  };
  for (const Case& c : cases) {
    editor.CurrentIndex = 0;
    ReadCurrentRecord(editor);
    host.waitScreens.clear();
    Run(c.script);
    EXPECT_TRUE(SomeWaitShowed(c.shown)) << c.script << " should show " << c.shown;
    EXPECT_TRUE(host.keys.empty()) << c.script;
  }
}

// A field whose key is not in the set could never be edited: the key wait drops it.
TEST(CommandSet, HoldsEveryFieldKey) {
  const std::string_view set = kCommandSet;
  for (const FieldRow& row : FieldTable()) {
    EXPECT_NE(set.find(row.key), std::string_view::npos) << row.codeName;
  }
}

TEST_F(CommandLoopTest, PlayerNumberKeyShowsItsNoticeOutsideDebugMode) {
  Run("3Q");
  EXPECT_EQ(host.pauses, std::vector<int>{3000});
  EXPECT_EQ(editor.EditRecord.PlayerNumber, players[0].PlayerNumber);
}

TEST_F(CommandLoopTest, DeleteKeyShowsItsNoticeOutsideDebugMode) {
  const auto before = DatabaseBytes();
  Run("xQ");
  EXPECT_EQ(host.pauses, std::vector<int>{4000});
  EXPECT_EQ(DatabaseBytes(), before);
}

// A paste on the record screen is no command: it changes nothing and does not quit.
TEST_F(CommandLoopTest, APasteChangesNothing) {
  const auto before = DatabaseBytes();
  host.Paste("g8\rq*X");
  Run("Q");
  EXPECT_EQ(host.waitScreens.size(), 7u) << "every pasted key read and passed over";
  EXPECT_EQ(host.waitScreens.back(), host.waitScreens[0]);
  EXPECT_EQ(DatabaseBytes(), before);
}

// A click on a field's line runs its command, found by the screen's layout and
// not by what the line shows: a name holding "(Q)" is no quit key.
TEST_F(CommandLoopTest, AClickOnAFieldLineActsAsItsKey) {
  players[0].RealName.Set("(Q) Quentin");
  WriteDatabase(players);
  ReadCurrentRecord(editor);
  host.Click(60, 12);  // Fairy Rescue's value: "G"
  host.Click(23, 4);   // the "Q" of the real name: "1"
  host.Type("<Esc>");
  host.Click(41, 15);  // "(]) Advance One Record"
  Run("Q");
  EXPECT_TRUE(SomeWaitShowed("Player Real Name Change"));
  EXPECT_TRUE(SomeWaitShowed("Record Number:  2 of 3"));
  EXPECT_EQ(editor.CurrentIndex, 1u);
  editor.CurrentIndex = 0;
  ReadCurrentRecord(editor);
  EXPECT_EQ(editor.EditRecord.FairyRescue, 0) << "SamplePlayer has Fairy Rescue on";
}

TEST_F(CommandLoopTest, StarResetsTheStatistics) {
  PlayerRecord zero;
  zero.PlayerNumber = 160;
  WriteDatabase({zero});
  ReadCurrentRecord(editor);
  Run("*<Enter>Q");
  EXPECT_TRUE(SomeWaitShowed("Resetting MORV Player # field to 160."));
  EXPECT_EQ(host.pauses, std::vector<int>{3000});
}

}  // namespace
}  // namespace editor::testing
