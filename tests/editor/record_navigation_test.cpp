/*
 * Steps the editor through a database file with AdvanceOneRecord and BackUpOneRecord, then checks
 * where it landed by the index, the record held for editing or the header on the screen.
 * ShowRecord puts the editor on a starting record. Some tests then rewrite the file or leave stray
 * text on the screen before the step, so that the expected result needs a new read and a new
 * drawing. Indexes count from 0 while the header counts from 1.
 */
#include "editor/record_navigation.h"

#include <string>
#include <vector>

#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "editor_fixture.h"
#include "platform/console/console.h"
#include "screen_watch.h"

namespace editor::testing {
namespace {

std::vector<PlayerRecord> Players(int count) {
  std::vector<PlayerRecord> records;
  for (int i = 0; i < count; ++i) records.push_back(SamplePlayer(i));
  return records;
}

class RecordNavigationTest : public EditorFixture {
 protected:
  void ShowRecord(std::uint32_t index) {
    // The index is set first because the read goes by it, and the drawing comes last because it
    // shows what was read.
    editor.CurrentIndex = index;
    ReadCurrentRecord(editor);
    DrawRecordScreen(editor);
  }
  // Something on the screen that only a fresh drawing removes.
  void ScribbleOnScreen() {
    platform::MoveCursor(machine.console, 1, 22);
    platform::ConsoleWrite(machine.console, "left over from before");
  }
  void ExpectFreshScreen() {
    // The 21 cells are exactly the length of the scribbled text, at the same place on row 22,
    // where a record screen leaves blanks.
    EXPECT_EQ(ScreenText(1, 22, 21), std::string(21, ' ')) << "the screen was not drawn anew";
  }
};

TEST_F(RecordNavigationTest, ThreeRecordsWrapAtBothEnds) {
  auto records = Players(3);
  WriteDatabase(records);
  ShowRecord(2);
  ScribbleOnScreen();

  AdvanceOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 0u);
  EXPECT_EQ(editor.EditRecord, records[0]);
  EXPECT_EQ(HeaderPosition(machine.console), "1 of 3");
  EXPECT_EQ(ScreenText(22, 4, 11), "Real Name 0");
  ExpectFreshScreen();

  AdvanceOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 1u);
  EXPECT_EQ(HeaderPosition(machine.console), "2 of 3");

  BackUpOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 0u);
  // The earlier steps have already wiped the first scribble, so the wrap backwards needs one of
  // its own.
  ScribbleOnScreen();
  BackUpOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 2u);
  EXPECT_EQ(editor.EditRecord, records[2]);
  EXPECT_EQ(HeaderPosition(machine.console), "3 of 3");
  EXPECT_EQ(ScreenText(22, 5, 5), "Game2");
  ExpectFreshScreen();
}

// Both keys read the record from the file again even though the index stays:
// a change made meanwhile (by the module, say) shows at once.
TEST_F(RecordNavigationTest, OneRecordFileIsReadAgainOnBothKeys) {
  WriteDatabase({SamplePlayer(1)});
  ShowRecord(0);

  // With a single record both keys wrap from index 0 to index 0, so only the changed contents can
  // show that a read took place.
  PlayerRecord changed = SamplePlayer(2);
  WriteDatabase({changed});
  ScribbleOnScreen();
  AdvanceOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 0u);
  EXPECT_EQ(editor.EditRecord, changed);
  EXPECT_EQ(ScreenText(22, 5, 5), "Game2");
  EXPECT_EQ(HeaderPosition(machine.console), "1 of 1");
  ExpectFreshScreen();

  PlayerRecord changedAgain = SamplePlayer(3);
  WriteDatabase({changedAgain});
  ScribbleOnScreen();
  BackUpOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 0u);
  EXPECT_EQ(editor.EditRecord, changedAgain);
  EXPECT_EQ(ScreenText(22, 5, 5), "Game3");
  ExpectFreshScreen();
}

// The count is asked at every step, never kept: a file that grew since the
// last command is stepped through to its new end.
TEST_F(RecordNavigationTest, CountIsAskedAtEveryStep) {
  auto records = Players(2);
  WriteDatabase(records);
  ShowRecord(1);
  // Index 1 was the last of two records. A remembered count of 2 would wrap this step to 0 instead
  // of going on to 2.
  records.push_back(SamplePlayer(2));
  WriteDatabase(records);

  AdvanceOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 2u);
  EXPECT_EQ(HeaderPosition(machine.console), "3 of 3");

  records.push_back(SamplePlayer(3));
  WriteDatabase(records);
  // Backing up from 0 lands on count minus 1: 3 with the four records now in the file, but 2 if
  // the count of three were still in use.
  ShowRecord(0);
  BackUpOneRecord(editor);
  EXPECT_EQ(editor.CurrentIndex, 3u);
}

struct StepCase {
  int records;
  std::uint32_t from;
  char key;
  std::uint32_t to;
};

// Every record of a larger file is reachable, and both ends wrap.
TEST_F(RecordNavigationTest, LargeFilesStepThroughEveryRecord) {
  // The cases lie around 255 and 256, where an index held in one byte would fall back to 0.
  const StepCase cases[] = {
      {256, 255, ']', 0},   {256, 0, '[', 255},   {256, 254, ']', 255}, {300, 255, ']', 256},
      {300, 256, '[', 255}, {300, 298, ']', 299}, {300, 299, ']', 0},   {300, 0, '[', 299},
  };
  int written = 0;
  std::vector<PlayerRecord> records;
  for (const auto& c : cases) {
    // The file is written again only when the count changes, so cases with the same count stand
    // together.
    if (written != c.records) {
      records = Players(c.records);
      WriteDatabase(records);
      written = c.records;
    }
    ShowRecord(c.from);
    if (c.key == ']') {
      AdvanceOneRecord(editor);
    } else {
      BackUpOneRecord(editor);
    }
    std::string label = std::to_string(c.records) + " records, \"" + c.key + "\" on index " +
                        std::to_string(c.from);
    EXPECT_EQ(editor.CurrentIndex, c.to) << label;
    EXPECT_EQ(editor.EditRecord, records[c.to]) << label;
    EXPECT_EQ(HeaderPosition(machine.console),
              std::to_string(c.to + 1) + " of " + std::to_string(c.records))
        << label;
  }
}

}  // namespace
}  // namespace editor::testing
