// Key 3: the player number is display-only unless the editor runs with /DEBUG.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/field_edits.h"
#include "editor/record_screen.h"
#include "platform/console/console.h"

namespace editor::testing {
namespace {

using platform::Console;

// Keeps the screen as it stood at every pause, when the notice is still up.
class PauseRecordingHost : public platform::HeadlessHost {
 public:
  void Pause(const Console& console, int ms) override {
    pauseScreens.push_back(console);
    HeadlessHost::Pause(console, ms);
  }
  std::vector<Console> pauseScreens;
};

const char* const kNotice1 = "  The MORV Player Number field is display-only.  I don't see ";
const char* const kNotice2 = "  a valid reason to allow it to be edited.  3-second delay. ";
const char* const kDebug1 = "  Usage of /DEBUG parameter was detected, so user is ";
const char* const kDebug2 = "  allowed to modify the Player Number field.  Do so with ";
const char* const kDebug3 = "  CAUTION because it is a VERY important database field.";

std::string Row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

class PlayerNumberNoticeTest : public EditorFixture {
 protected:
  PlayerNumberNoticeTest() : noticeMachine(noticeHost), ed(noticeMachine) {
    ed.out.TranslateBackticks = true;
    ed.DataPath = editor.DataPath;
    records = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    WriteDatabase(records);
    original = DatabaseBytes();
    ed.CurrentIndex = 1;
    ed.EditRecord = records[1];
    // Another player in the file's record 1 shows whether the command writes.
    std::vector<PlayerRecord> other = records;
    other[1] = SamplePlayer(9);
    WriteDatabase(other);
    disturbed = DatabaseBytes();
    DrawRecordScreen(ed);
  }
  const Console& Screen() const { return noticeMachine.console; }
  // The rows a fresh draw of the record gives, to compare the redraw with (the
  // blanks take whatever colour was current, so only the characters compare).
  std::vector<std::string> FreshRecordRows() {
    platform::HeadlessHost otherHost;
    platform::Machine otherMachine(otherHost);
    Editor other(otherMachine);
    other.out.TranslateBackticks = true;
    other.DataPath = ed.DataPath;
    other.CurrentIndex = ed.CurrentIndex;
    other.EditRecord = ed.EditRecord;
    other.DebugMode = ed.DebugMode;
    DrawRecordScreen(other);
    return Rows(otherMachine.console);
  }
  static std::vector<std::string> Rows(const Console& console) {
    std::vector<std::string> rows;
    for (int row = 1; row <= platform::kRows; ++row)
      rows.push_back(platform::RowText(console, row));
    return rows;
  }

  PauseRecordingHost noticeHost;
  platform::Machine noticeMachine;
  Editor ed;
  std::vector<PlayerRecord> records;
  std::vector<std::uint8_t> original;
  std::vector<std::uint8_t> disturbed;
};

TEST_F(PlayerNumberNoticeTest, OutsideDebugModeOnlyExplainsAndRedraws) {
  EditField(ed, '3');  // no keys scripted: a dialog would fail the test

  EXPECT_EQ(noticeHost.waits, 0);
  EXPECT_EQ(noticeHost.pauses, std::vector<int>{3000});
  EXPECT_EQ(noticeHost.clockMs, 3000);
  ASSERT_EQ(noticeHost.pauseScreens.size(), 1u);
  const Console& atPause = noticeHost.pauseScreens[0];
  EXPECT_EQ(platform::RowText(atPause, 21), Row(kNotice1));
  EXPECT_EQ(platform::RowText(atPause, 22), Row(kNotice2));
  EXPECT_EQ(platform::RowText(atPause, 23), Row(""));
  EXPECT_EQ(platform::CellAt(atPause, 3, 21).attribute, 10);  // light green
  EXPECT_EQ(platform::CellAt(atPause, 7, 21).attribute, 14);  // "MORV Player Number" in yellow

  EXPECT_EQ(Rows(Screen()), FreshRecordRows()) << "the notice is not cleared by a redraw";
  EXPECT_EQ(DatabaseBytes(), disturbed) << "nothing may be written";
  EXPECT_EQ(ed.EditRecord, records[1]);
}

TEST_F(PlayerNumberNoticeTest, InDebugModeWarnsAgainThenEditsTheNumber) {
  ed.DebugMode = true;
  DrawRecordScreen(ed);
  std::int64_t clockAtDialog = -1;
  bool titleShown = false;
  bool promptShown = false;
  noticeHost.onWait = [&](const Console& c) {
    if (clockAtDialog >= 0) return;
    clockAtDialog = noticeHost.clockMs;
    for (int row = 1; row <= platform::kRows; ++row) {
      std::string text = platform::RowText(c, row);
      // The title keeps its own blanks: the frame touches both ends.
      auto at = text.find(" MORV Player Number Change ");
      titleShown |= at != std::string::npos && at > 0 && text[at - 1] != ' ' &&
                    at + 27 < text.size() && text[at + 27] != ' ';
      promptShown |= text.find("Enter player's MORV Player # (0-160)?") != std::string::npos;
    }
  };
  std::string keys = "<End>";
  for (int i = 0; i < 6; ++i) keys += "<Backspace>";
  noticeHost.Type(keys + "160<Enter>");
  EditField(ed, '3');

  EXPECT_EQ(noticeHost.pauses, (std::vector<int>{3000, 3000}));
  EXPECT_EQ(clockAtDialog, 6000) << "the dialog opens after both pauses";
  EXPECT_TRUE(titleShown);
  EXPECT_TRUE(promptShown);
  EXPECT_TRUE(noticeHost.keys.empty());

  // The five lines and the empty one run past row 25, so the screen has
  // scrolled up two rows by the second pause.
  ASSERT_EQ(noticeHost.pauseScreens.size(), 2u);
  EXPECT_EQ(platform::RowText(noticeHost.pauseScreens[0], 21), Row(kNotice1));
  const Console& second = noticeHost.pauseScreens[1];
  const std::string expected[] = {kNotice1, kNotice2, "", kDebug1, kDebug2, kDebug3, ""};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(platform::RowText(second, 19 + i), Row(expected[i])) << "row " << 19 + i;
  }
  EXPECT_EQ(platform::CellAt(second, 3, 24).attribute, 12);  // "CAUTION" in light red

  std::vector<std::uint8_t> expectedFile = original;
  expectedFile[102 + 72] = 160;
  EXPECT_EQ(DatabaseBytes(), expectedFile);
  EXPECT_EQ(ed.EditRecord.PlayerNumber, 160);
  EXPECT_EQ(Rows(Screen()), FreshRecordRows());
  EXPECT_EQ(platform::TextAt(Screen(), 59, 5, 4), "160 ");
}

TEST_F(PlayerNumberNoticeTest, InDebugModeEscStillWritesTheRecord) {
  ed.DebugMode = true;
  noticeHost.Type("<Esc>");
  EditField(ed, '3');
  EXPECT_EQ(DatabaseBytes(), original);
  EXPECT_EQ(Rows(Screen()), FreshRecordRows());
}

}  // namespace
}  // namespace editor::testing
