#include "editor/delete_player.h"

#include <cstdint>
#include <string>
#include <vector>

#include "editor/player_database.h"
#include "editor/player_search.h"
#include "editor/record_screen.h"
#include "editor_fixture.h"
#include "platform/console/console.h"
#include "screen_watch.h"

namespace editor::testing {
namespace {

const std::string kNotice1 = "  The Delete Player Record option is only usable when PLYEDIT ";
const std::string kNotice2 = "  is executed in Debug Mode, using the /Debug parameter. ";
const std::string kNotice3 = "  This option should only be used to deal with cheating players. ";
const std::string kDebug1 = "  Usage of /DEBUG parameter was detected, so user is allowed ";
const std::string kDebug2 = "  to Delete this Record.  Do this only if absolutely necessary! ";
const std::string kQuestion = "Are you sure you want to delete the player :";
const std::string kDeletionLine1 = "Actual record deletion will be handled by the IGM the";
const std::string kDeletionLine2 = "next day, when it runs the New Day maintenance process.";

// A cheater whose names are longer than the mark's, so their tails stay behind.
PlayerRecord Cheater() {
  PlayerRecord r = SamplePlayer(9);
  r.RealName.Set("Bartholomew `@Cheatsworth");
  r.GameName.Set("`$Cheaty McCheatface");
  r.FairyRescue = 1;
  return r;
}

std::vector<std::string> ScreenRows(const platform::Console& console) {
  std::vector<std::string> rows;
  for (int row = 1; row <= platform::kRows; ++row) rows.push_back(platform::RowText(console, row));
  return rows;
}

std::string Text(const platform::Console& console, int column, int row, std::size_t length) {
  return platform::TextAt(console, column, row, static_cast<int>(length));
}

class DeletePlayerTest : public EditorFixture {
 protected:
  void Start(bool debugMode) {
    records = {SamplePlayer(0), Cheater(), SamplePlayer(2)};
    WriteDatabase(records);
    bytesBefore = DatabaseBytes();
    editor.DebugMode = debugMode;
    editor.CurrentIndex = 1;
    ReadCurrentRecord(editor);
    DrawRecordScreen(editor);
  }
  // The keys typed once the question shows; those typed before it opened are dropped.
  void AnswerAtTheQuestion(const std::string& keys) {
    host.onWait = [this, keys, answered = false](const platform::Console& screen) mutable {
      watch.screens.push_back(screen);
      if (!answered && ScreenHas(screen, kQuestion)) {
        host.Type(keys);
        answered = true;
      }
    };
  }
  // The characters of a fresh drawing of the record screen for the edit
  // record (the blanks' colour depends on what was written before).
  std::vector<std::string> FreshScreen() {
    platform::HeadlessHost otherHost;
    platform::Machine other(otherHost);
    Editor fresh(other);
    fresh.out.TranslateBackticks = true;
    fresh.DataPath = editor.DataPath;
    fresh.DebugMode = editor.DebugMode;
    fresh.CurrentIndex = editor.CurrentIndex;
    fresh.EditRecord = editor.EditRecord;
    DrawRecordScreen(fresh);
    return ScreenRows(other.console);
  }

  WaitScreens watch{host};
  std::vector<PlayerRecord> records;
  std::vector<std::uint8_t> bytesBefore;
};

// Outside debug mode X only explains itself: the notice stands from row 21
// for four seconds, then the screen is drawn again; no dialog, no write.
TEST_F(DeletePlayerTest, NormalModeShowsTheNoticeOnly) {
  Start(false);
  PauseWatchedEditor watched(editor);
  watched.editor.CurrentIndex = 1;
  ReadCurrentRecord(watched.editor);
  DrawRecordScreen(watched.editor);
  platform::MoveCursor(watched.machine.console, 1, 21);
  platform::ConsoleWrite(watched.machine.console, std::string(75, '#'));

  DeleteCommand(watched.editor);

  EXPECT_EQ(watched.host.pauses, std::vector<int>{4000});
  EXPECT_EQ(watched.host.waits, 0);
  ASSERT_EQ(watched.host.pauseScreens.size(), 1u);
  const platform::Console& notice = watched.host.pauseScreens[0];
  EXPECT_EQ(Text(notice, 1, 21, 75), std::string(70, ' ') + "#####");
  EXPECT_EQ(Text(notice, 1, 22, kNotice1.size()), kNotice1);
  EXPECT_EQ(Text(notice, 1, 23, kNotice2.size()), kNotice2);
  EXPECT_EQ(Text(notice, 1, 24, kNotice3.size()), kNotice3);
  EXPECT_EQ(platform::CellAt(notice, 7, 22).attribute, 0x0C);   // Delete Player Record
  EXPECT_EQ(platform::CellAt(notice, 55, 22).attribute, 0x0E);  // PLYEDIT
  EXPECT_EQ(platform::CellAt(notice, 18, 23).attribute, 0x0F);  // Debug Mode,
  EXPECT_EQ(platform::CellAt(notice, 48, 24).attribute, 0x0C);  // cheating
  EXPECT_EQ(notice.row, 25);

  EXPECT_EQ(DatabaseBytes(), bytesBefore);
  EXPECT_EQ(watched.editor.EditRecord, records[1]);
  EXPECT_EQ(ScreenRows(watched.machine.console), FreshScreen()) << "not drawn anew";
}

// In debug mode the notice, the empty line and the two further lines scroll
// the screen up three rows, and the question stands over that.
TEST_F(DeletePlayerTest, DebugModeAsksAfterTheSecondNotice) {
  Start(true);
  AnswerAtTheQuestion("<Alt+N>");
  DeleteCommand(editor);

  EXPECT_EQ(host.pauses, (std::vector<int>{4000, 3000}));
  ASSERT_EQ(watch.screens.size(), 1u);
  const platform::Console& asked = watch.screens[0];
  EXPECT_EQ(Text(asked, 1, 18, 70), std::string(70, ' '));
  EXPECT_EQ(Text(asked, 1, 19, kNotice1.size()), kNotice1);
  EXPECT_EQ(Text(asked, 1, 20, kNotice2.size()), kNotice2);
  EXPECT_EQ(Text(asked, 1, 21, kNotice3.size()), kNotice3);
  EXPECT_EQ(platform::RowText(asked, 22), std::string(80, ' '));
  EXPECT_EQ(Text(asked, 1, 23, kDebug1.size()), kDebug1);
  EXPECT_EQ(Text(asked, 1, 24, kDebug2.size()), kDebug2);
  EXPECT_EQ(platform::CellAt(asked, 6, 24).attribute, 0x0D);  // Delete this Record.
  EXPECT_TRUE(ScreenHas(asked, " Warning Zandrel! Player Deletion! "));
  EXPECT_EQ(LineBelow(asked, kQuestion), "`$Cheaty McCheatface known as Bartholomew Cheatsworth?");
}

// No or Esc leaves record and file alone; the screen is drawn anew all the same.
TEST_F(DeletePlayerTest, DebugModeDeclinedWritesNothing) {
  for (const char* answer : {"<Alt+N>", "<Esc>", "<Tab><Enter>"}) {
    Start(true);
    watch.screens.clear();
    AnswerAtTheQuestion(answer);
    DeleteCommand(editor);
    EXPECT_GT(watch.CountWith(kQuestion), 0) << answer;
    EXPECT_EQ(watch.CountWith(kDeletionLine1), 0) << answer;
    EXPECT_EQ(DatabaseBytes(), bytesBefore) << answer;
    EXPECT_EQ(editor.EditRecord, records[1]) << answer;
    EXPECT_TRUE(host.keys.empty()) << answer;
    EXPECT_EQ(ScreenRows(machine.console), FreshScreen())
        << answer << ": the screen was not drawn anew";
  }
}

// Keys typed during the seven seconds of notices never answer the question:
// they are dropped when it opens, and it waits for an answer given to it.
TEST_F(DeletePlayerTest, KeysTypedBeforeTheQuestionAreDropped) {
  for (const char* early : {"<Enter>", "<Alt+Y>", "y<Enter><Enter>"}) {
    Start(true);
    watch.screens.clear();
    host.Type(early);
    AnswerAtTheQuestion("<Esc>");
    DeleteCommand(editor);
    EXPECT_EQ(host.typeAheadDrops, 1) << early;
    EXPECT_EQ(watch.CountWith(kQuestion), 1) << early;
    EXPECT_EQ(watch.CountWith(kDeletionLine1), 0) << early;
    EXPECT_EQ(DatabaseBytes(), bytesBefore) << early;
    EXPECT_EQ(editor.EditRecord, records[1]) << early;
    EXPECT_TRUE(host.keys.empty()) << early;
    host.typeAheadDrops = 0;
  }
}

TEST_F(DeletePlayerTest, DebugModeYesMarksTheRecordAndKeepsTheOldNameTails) {
  Start(true);
  // The mark is in the file while the deletion message is open.
  std::vector<std::uint8_t> atMessage;
  host.onWait = [&](const platform::Console& screen) {
    watch.screens.push_back(screen);
    if (ScreenHas(screen, kQuestion)) host.Type("<Alt+Y><Enter>");
    if (ScreenHas(screen, kDeletionLine1)) atMessage = DatabaseBytes();
  };
  DeleteCommand(editor);

  std::vector<std::uint8_t> expected = bytesBefore;
  std::uint8_t* mark = expected.data() + kRecordSize;
  mark[0] = 1;
  mark[1] = 'X';
  const std::string deleted = "* DELETED *";
  mark[51] = static_cast<std::uint8_t>(deleted.size());
  for (std::size_t i = 0; i < deleted.size(); ++i)
    mark[52 + i] = static_cast<std::uint8_t>(deleted[i]);
  mark[72] = 160;
  for (std::size_t i = 73; i < kRecordSize; ++i) mark[i] = 0;
  EXPECT_EQ(DatabaseBytes(), expected);
  EXPECT_EQ(atMessage, expected);
  // The old names still stand behind the new lengths.
  EXPECT_EQ(std::string(expected.begin() + kRecordSize + 2, expected.begin() + kRecordSize + 12),
            "artholomew");
  EXPECT_EQ(std::string(expected.begin() + kRecordSize + 63, expected.begin() + kRecordSize + 72),
            "Cheatface");

  EXPECT_EQ(watch.CountWith(" Record Deletion: "), 1);
  auto at = FindOnScreen(watch.screens.back(), kDeletionLine1);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(DialogLine(watch.screens.back(), at->first, at->second + 1), kDeletionLine2);

  EXPECT_EQ(ScreenText(22, 4, 2), "X ");
  EXPECT_EQ(ScreenText(22, 5, 12), "* DELETED * ");
  EXPECT_EQ(ScreenText(59, 5, 4), "160 ");
  struct Cell {
    int column, row;
  };
  for (Cell c : {Cell{22, 6}, Cell{58, 6}, Cell{22, 7}, Cell{58, 7}, Cell{22, 8}, Cell{58, 8},
                 Cell{22, 9}, Cell{51, 9}, Cell{22, 10}, Cell{58, 10}, Cell{22, 11}, Cell{58, 11},
                 Cell{22, 12}, Cell{22, 13}, Cell{58, 13}}) {
    EXPECT_EQ(ScreenText(c.column, c.row, 5), "None ") << "at " << c.column << "," << c.row;
  }
  EXPECT_EQ(ScreenText(58, 12, 5), "Nope!");
  EXPECT_EQ(HeaderPosition(machine.console), "2 of 3");
  EXPECT_EQ(ScreenRows(machine.console), FreshScreen());

  // A marked record is found like any other.
  editor.CurrentIndex = 0;
  ReadCurrentRecord(editor);
  DrawRecordScreen(editor);
  host.onWait = nullptr;
  host.Type("deleted<Enter><Alt+Y>");
  SearchPlayer(editor);
  EXPECT_EQ(editor.CurrentIndex, 1u);
  EXPECT_EQ(editor.EditRecord.GameName.Get(), "* DELETED *");
}

}  // namespace
}  // namespace editor::testing
