/*
 * Drives the message box and the yes/no question on a headless machine and judges them by return
 * value, number of waits and screens. The keys, pastes and clicks are queued before the call,
 * because the call returns once an input closes the box. The host counts a wait per input read and
 * keeps the screen of each wait, so Shown(0) is the box before the first input and Shown(1) the
 * screen after it. Texts are found by searching the screen, which spares the tests fixed
 * positions.
 */
#include "platform/toolkit/message_box.h"

#include <gtest/gtest.h>

#include "dialog_testing.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FindFrame;
using testing::FindText;
using testing::Shows;

TEST(ShowMessage, EnterEscAndAltOCloseIt) {
  for (const char* key : {"<Enter>", "<Esc>", "<Alt+O>"}) {
    DialogMachine m;
    m.host.Type(key);
    ShowMessage(m.machine, " Search Error! ", "No match found for Zed!");
    // One wait means the first key closed the box; an ignored key would have led to a second wait.
    EXPECT_EQ(m.host.waits, 1) << key;
  }
}

TEST(ShowMessage, OtherKeysLeaveItOpen) {
  DialogMachine m;
  m.host.Type("x<Tab><Alt+C><Alt+Y><Left> <Enter>");
  ShowMessage(m.machine, "Advisory:", "Strength reset to 10.");
  // The script holds seven keys, the blank before Enter included. Six are ignored and the seventh
  // closes the box, so a smaller count would mean that one of the six had closed it early.
  EXPECT_EQ(m.host.waits, 7);
}

TEST(ShowMessage, ShowsTitleTextAndOneOkButton) {
  DialogMachine m;
  m.host.Type("<Enter>");
  ShowMessage(m.machine, " Record Deletion: ",
              "Actual record deletion will be handled by the IGM the |next day, when it runs the "
              "New Day maintenance process. ");
  const Console& s = m.Shown();
  auto frame = FindFrame(s);
  ASSERT_TRUE(frame);
  auto title = FindText(s, " Record Deletion: ");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->second, frame->top);
  auto one = FindText(s, "Actual record deletion will be handled by the IGM the ");
  auto two = FindText(s, "next day, when it runs the New Day maintenance process. ");
  ASSERT_TRUE(one);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->second, one->second + 1);
  // Both lines start in the same column: the text is left-aligned inside the box, and only the box
  // itself is centred.
  EXPECT_EQ(two->first, one->first);
  EXPECT_FALSE(Shows(s, "|"));
  auto ok = FindText(s, "   OK   ");
  ASSERT_TRUE(ok);
  EXPECT_GT(ok->second, two->second);
  EXPECT_LT(ok->second, frame->bottom);
  EXPECT_FALSE(Shows(s, "Cancel"));
  EXPECT_FALSE(Shows(s, "~"));
  // Sized to the widest line, centred.
  int width = frame->right - frame->left + 1;
  EXPECT_LT(width, 80);
  // The second line is the wider one, 56 characters with its trailing blank against 54 for the
  // first, and the frame adds a column on each side.
  EXPECT_GE(width, 2 + 56);
  // Columns count from 1. A box 60 wide starts at (80 - 60) / 2 + 1 = 11; with an odd width such
  // as 61 the division rounds down, so it starts at 10 and the spare column falls on the right.
  EXPECT_EQ(frame->left, (80 - width) / 2 + 1);
}

TEST(ShowMessage, DoubleBarsLeaveAnEmptyLineAndTextsAreLiteral) {
  DialogMachine m;
  m.host.Type("<Enter>");
  ShowMessage(m.machine, " Credits ", "first ||`4Colour ~Codes~ `0shown");
  const Console& s = m.Shown();
  auto first = FindText(s, "first ");
  auto third = FindText(s, "`4Colour ~Codes~ `0shown");
  ASSERT_TRUE(first);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->second, first->second + 2);
  // 24 is the length of the longest line here, backticks and tildes counted, since they are shown
  // as plain text. The row between the two texts has to be blank over that whole width.
  EXPECT_EQ(TextAt(s, first->first, first->second + 1, 24), std::string(24, ' '));
}

TEST(ShowMessage, ALineTooLongIsCutAtTheBoxAndNeverLeavesTheScreen) {
  DialogMachine m;
  m.host.Type("<Enter>");
  std::string name(50, 'R');
  // The second line comes to 19 + 10 + 50 + 1 = 80 characters, while a full-width box has 78
  // columns between its sides. The end of the line, with its question mark, therefore has to be
  // cut.
  std::string question = "Are you looking for:|GameNameOfTwentyChr known as " + name + "?";
  AskYesNo(m.machine, "", question);
  const Console& s = m.Shown();
  auto frame = FindFrame(s);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->left, 1);
  EXPECT_EQ(frame->right, 80);
  auto line = FindText(s, "GameNameOfTwentyChr known as RRR");
  ASSERT_TRUE(line);
  EXPECT_EQ(CellAt(s, 80, line->second).ch, 0xBA) << "the frame is intact";
  EXPECT_FALSE(Shows(s, "R?"));
  EXPECT_TRUE(Shows(s, "   Yes   "));
  EXPECT_TRUE(Shows(s, "   No   "));
  EXPECT_EQ(m.machine.console, Console{}) << "and put back";
}

TEST(ShowMessage, ManyLinesStayInsideTheScreen) {
  DialogMachine m;
  m.host.Type("<Enter>");
  std::string text = "line";
  // This makes 41 lines for a screen of 25 rows. The text has to give way, since the button must
  // still be visible.
  for (int i = 0; i < 40; ++i) text += "|line";
  ShowMessage(m.machine, " Long ", text);
  auto frame = FindFrame(m.Shown());
  ASSERT_TRUE(frame);
  EXPECT_GE(frame->top, 1);
  EXPECT_LE(frame->bottom, 25);
  EXPECT_TRUE(Shows(m.Shown(), "   OK   "));
}

TEST(AskYesNo, Answers) {
  struct Case {
    const char* keys;
    int answer;
  };
  // Yes returns 1 and No returns 2, and Esc counts as No. Focus starts on Yes and goes round, so
  // one Tab or one ShiftTab both reach No and two Tabs come back to Yes.
  const Case cases[] = {
      {"<Enter>", 1},
      {"<Esc>", 2},
      {"<Alt+Y>", 1},
      {"<Alt+N>", 2},
      {"<Tab><Enter>", 2},
      {"<Tab><Tab><Enter>", 1},
      {"<ShiftTab><Enter>", 2},
      {"<Right><Enter>", 2},
      {"<Down><Enter>", 2},
      {"<Right><Left><Enter>", 1},
      {"<Right><Up><Enter>", 1},
      {"<Tab><Alt+Y>", 1},
      {"<Tab><Esc>", 2},
      {"yn<Alt+O><Enter>", 1},  // plain letters and other hot keys do nothing
  };
  for (const auto& c : cases) {
    DialogMachine m;
    m.host.Type(c.keys);
    EXPECT_EQ(AskYesNo(m.machine, " Warning Zandrel! Player Deletion! ",
                       "Are you sure you want to delete the player :|Zed known as Bob?"),
              c.answer)
        << "keys: " << c.keys;
    // The answer alone would not prove the last case: had the plain y been taken as Yes, the
    // result would also be 1, but with three keys still queued.
    EXPECT_TRUE(m.host.keys.empty()) << "keys left over after: " << c.keys;
  }
}

TEST(AskYesNo, TheFocusStartsOnYesAndIsMarked) {
  DialogMachine m;
  m.host.Type("<Tab><Enter>");
  AskYesNo(m.machine, "", "Are you looking for:|Zed known as Bob?");
  auto yes = FindText(m.Shown(0), "   Yes   ");
  auto no = FindText(m.Shown(0), "   No   ");
  ASSERT_TRUE(yes);
  ASSERT_TRUE(no);
  EXPECT_EQ(yes->second, no->second);
  EXPECT_LT(yes->first, no->first);
  // The focus mark stands in the cell just left of the caption. Screen 0 precedes the Tab and
  // screen 1 follows it, so the mark has to move from Yes to No between them.
  EXPECT_EQ(CellAt(m.Shown(0), yes->first - 1, yes->second).ch, 0x10);
  EXPECT_EQ(CellAt(m.Shown(0), no->first - 1, no->second).ch, ' ');
  EXPECT_EQ(CellAt(m.Shown(1), yes->first - 1, yes->second).ch, ' ');
  EXPECT_EQ(CellAt(m.Shown(1), no->first - 1, no->second).ch, 0x10);
  EXPECT_NE(CellAt(m.Shown(0), yes->first, yes->second).attribute,
            CellAt(m.Shown(0), no->first, no->second).attribute);
  EXPECT_FALSE(m.Shown(0).cursorVisible);
}

// A paste answers no question: not its letters, not its line end, not its Esc.
TEST(AskYesNo, APasteAnswersNothing) {
  DialogMachine m;
  m.host.Paste("y\r\x1b\t");
  m.host.Type("<Alt+N>");
  EXPECT_EQ(AskYesNo(m.machine, "", "Are you looking for:|Zed known as Bob?"), 2);
  // Four pasted characters and Alt+N make five waits. Had the pasted y counted, the answer would
  // be 1 after a single wait.
  EXPECT_EQ(m.host.waits, 5);
}

// A click on a button's caption chooses it; a click anywhere else does nothing.
TEST(AskYesNo, AClickOnAButtonChoosesIt) {
  // A first run finds out where the captions, text and frame stand. The runs below must ask the
  // same question with the same title, or the box could be laid out differently and the clicks
  // would miss.
  DialogMachine probe;
  probe.host.Type("<Esc>");
  AskYesNo(probe.machine, "", "Are you looking for:|Zed known as Bob?");
  auto yes = FindText(probe.Shown(), "   Yes   ");
  auto no = FindText(probe.Shown(), "   No   ");
  auto text = FindText(probe.Shown(), "Zed known as Bob?");
  auto frame = FindFrame(probe.Shown());
  ASSERT_TRUE(yes && no && text && frame);
  struct Case {
    const char* what;
    int column, row;
    int answer;  // 0: the box stays open
  };
  // The Yes caption is 9 cells wide with its blanks and the No caption 8, so their last cells are
  // at +8 and +7, and +9 is the first cell past Yes.
  const Case cases[] = {
      {"Yes, first cell", yes->first, yes->second, 1},
      {"Yes, last cell", yes->first + 8, yes->second, 1},
      {"No, first cell", no->first, no->second, 2},
      {"No, last cell", no->first + 7, no->second, 2},
      {"the mark cell before Yes", yes->first - 1, yes->second, 0},
      {"the gap after Yes", yes->first + 9, yes->second, 0},
      {"the text", text->first, text->second, 0},
      {"the frame", frame->left, frame->top, 0},
      {"above Yes", yes->first + 3, yes->second - 1, 0},
  };
  for (const Case& c : cases) {
    DialogMachine m;
    m.host.Click(c.column, c.row);
    // This key ends the call when the click did nothing. If the click does choose a button, the
    // key stays unread.
    m.host.Type("<Alt+N>");
    const int answer = AskYesNo(m.machine, "", "Are you looking for:|Zed known as Bob?");
    EXPECT_EQ(answer, c.answer == 0 ? 2 : c.answer) << c.what;
    // The wait count separates a click on No from an ignored click followed by Alt+N, as both
    // return 2.
    EXPECT_EQ(m.host.waits, c.answer == 0 ? 2 : 1) << c.what;
  }
}

TEST(AskYesNo, AnEmptyTitleLeavesTheTopFramePlain) {
  DialogMachine m;
  m.host.Type("<Esc>");
  AskYesNo(m.machine, "", "Q?");
  auto frame = FindFrame(m.Shown());
  ASSERT_TRUE(frame);
  // The corners are left out; every cell between them has to be the plain frame character, with no
  // gap where a title would go.
  for (int c = frame->left + 1; c < frame->right; ++c) {
    EXPECT_EQ(CellAt(m.Shown(), c, frame->top).ch, 0xCD) << "column " << c;
  }
}

TEST(DialogSettings, TheHelpButtonIsOnlyOnPrompts) {
  DialogMachine m;
  m.machine.dialogs.helpButton = true;
  // One Enter for each box. Both run on the same host, so screen 0 belongs to the message and
  // screen 1 to the question.
  m.host.Type("<Enter><Enter>");
  ShowMessage(m.machine, " M ", "text");
  AskYesNo(m.machine, " Q ", "text");
  EXPECT_FALSE(Shows(m.Shown(0), "Help"));
  EXPECT_FALSE(Shows(m.Shown(1), "Help"));
}

}  // namespace
}  // namespace platform
