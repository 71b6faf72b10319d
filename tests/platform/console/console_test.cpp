/*
 * Checks the text screen of 80 columns and 25 rows: writing, cursor moves, scrolling, clearing and
 * colour attributes. Each test starts from its own Console value and reads cells back with CellAt,
 * TextAt or RowText, so no state passes between tests. Columns and rows count from 1, and a cell
 * is a character with its attribute byte. The last test compares whole consoles, holding the fast
 * string write to the result of the single-character write.
 */
#include "platform/console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace platform {
namespace {

TEST(Console, WritesWrapAfterColumn80AndScrollOffRow25) {
  Console c;
  c.attribute = 0x1E;
  ClearScreen(c);
  MoveCursor(c, 80, 25);
  ConsoleWrite(c, "AB");
  // "A" filled the last cell, then the screen scrolled and "B" began the new row.
  EXPECT_EQ(CellAt(c, 80, 24).ch, 'A');
  EXPECT_EQ(CellAt(c, 1, 25).ch, 'B');
  EXPECT_EQ(CellAt(c, 2, 25), (Cell{' ', 0x1E}));
  EXPECT_EQ(CursorColumn(c), 2);
  EXPECT_EQ(CursorRow(c), 25);
}

TEST(Console, ScrolledInRowIsBlankInTheCurrentAttribute) {
  Console c;
  ClearScreen(c);
  ConsoleWrite(c, "top");
  MoveCursor(c, 1, 25);
  c.attribute = 0x4F;
  // The x lands in row 25 and the line end scrolls it to row 24. The new bottom row takes 0x4F,
  // the attribute at the time of the scroll, not the one the screen was cleared with.
  ConsoleWriteLine(c, "x");
  EXPECT_EQ(RowText(c, 1), Text(80, ' '));  // "top" scrolled away
  EXPECT_EQ(CellAt(c, 1, 24).ch, 'x');
  for (int col = 1; col <= kColumns; ++col) EXPECT_EQ(CellAt(c, col, 25), (Cell{' ', 0x4F}));
}

TEST(Console, CarriageReturnAndLineFeedMoveOnly) {
  Console c;
  ClearScreen(c);
  // CR returns to column 1, so X replaces the a and leaves the cursor in column 2. LF goes down
  // without changing the column, which puts Y at column 2 of row 2.
  ConsoleWrite(c, "abc\rX\nY");
  EXPECT_EQ(TextAt(c, 1, 1, 3), "Xbc");
  EXPECT_EQ(CellAt(c, 2, 2).ch, 'Y');
}

TEST(Console, ControlBytesOtherThanCrLfAreGlyphs) {
  Console c;
  ClearScreen(c);
  // Six bytes fill six cells and leave the cursor in column 7: the escape sequence clears nothing,
  // and the bell and backspace bytes take a cell like letters.
  ConsoleWrite(c, std::string("\x1b[2J\x07\x08", 6));
  EXPECT_EQ(CellAt(c, 1, 1).ch, 0x1B);
  EXPECT_EQ(CellAt(c, 5, 1).ch, 0x07);
  EXPECT_EQ(CellAt(c, 6, 1).ch, 0x08);
  EXPECT_EQ(CursorColumn(c), 7);
}

TEST(Console, MovesOffTheScreenAreIgnored) {
  Console c;
  MoveCursor(c, 10, 5);
  for (auto [col, row] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-1, -1}, {256, 1}}) {
    MoveCursor(c, col, row);
    EXPECT_EQ(CursorColumn(c), 10) << col << "," << row;
    EXPECT_EQ(CursorRow(c), 5) << col << "," << row;
  }
}

TEST(Console, ForegroundAboveFifteenSetsBlinkAndBackgroundKeepsTheRest) {
  struct Case {
    std::uint8_t before;
    int fg;
    std::uint8_t after;
  };
  // The low four bits of the number become the foreground, a number above 15 sets bit 7, and a
  // smaller one clears it. So 0x97 with 14 gives 0x1E, and 0x10 with 142 gives 0x9E. Bits 4 to 6,
  // the background, stay.
  for (auto [before, fg, after] :
       {Case{0x17, 4, 0x14}, Case{0x97, 14, 0x1E}, Case{0x10, 14 + 128, 0x9E}, Case{0x00, 16, 0x80},
        Case{0x70, 31, 0xFF}}) {
    Console c;
    c.attribute = before;
    SetForeground(c, fg);
    EXPECT_EQ(c.attribute, after) << "before " << int(before) << " fg " << fg;
  }
  Console c;
  c.attribute = 0x9E;
  // The 4 goes into bits 4 to 6 while blink and foreground stay: 0x9E becomes 0xCE.
  SetBackground(c, 12);  // 12 & 7 = 4
  EXPECT_EQ(c.attribute, 0xCE);
}

TEST(Console, ClearToLineEndKeepsTheCursor) {
  Console c;
  ClearScreen(c);
  ConsoleWrite(c, "abcdef");
  MoveCursor(c, 3, 1);
  c.attribute = 0x20;
  ClearToLineEnd(c);
  EXPECT_EQ(TextAt(c, 1, 1, 6), "ab    ");
  EXPECT_EQ(CellAt(c, 80, 1), (Cell{' ', 0x20}));
  // Row 2 still has the attribute of the first clear, so clearing stops at column 80.
  EXPECT_EQ(CellAt(c, 1, 2).attribute, 0x07);
  EXPECT_EQ(CursorColumn(c), 3);
}

TEST(Console, ClearScreenUsesTheAttributeAndHomesTheCursor) {
  Console c;
  c.attribute = 0x1F;
  MoveCursor(c, 40, 12);
  ClearScreen(c);
  EXPECT_EQ(CellAt(c, 80, 25), (Cell{' ', 0x1F}));
  EXPECT_EQ(CursorColumn(c), 1);
  EXPECT_EQ(CursorRow(c), 1);
}

// ConsoleWrite puts a row's glyphs in one go; the result must be the one of
// writing the bytes one at a time, wherever a wrap, CR, LF or scroll falls.
TEST(Console, WriteIsByteForByteWriteChar) {
  std::string numbered;
  // The pattern repeats after 75 characters, not 80, so each full row starts five characters
  // further on and a row put in the wrong place shows up.
  for (int i = 0; i < 200; ++i) numbered += static_cast<char>('0' + i % 75);
  const std::string texts[] = {
      "",
      "x",
      numbered,
      numbered.substr(0, 79),
      numbered.substr(0, 80),
      numbered.substr(0, 81),
      "ab\r\ncd",
      "\n\n\nxyz",
      "line\rover",
      std::string(3, '\r') + "q",
      numbered + "\r\n" + numbered,
      std::string("\x1b\0\xdb", 3) + numbered.substr(0, 90),
  };
  // Column 1 lets a text of 80 fill a row exactly; columns 78 to 80 bring the wrap within the
  // first few bytes, and row 25 turns it into a scroll.
  const std::pair<int, int> starts[] = {{1, 1},  {40, 12}, {79, 1}, {80, 1},
                                        {1, 25}, {78, 25}, {80, 25}};
  for (const std::string& text : texts) {
    for (auto [column, row] : starts) {
      Console bytewise;
      ConsoleWrite(bytewise, "background");
      bytewise.attribute = 0x3E;
      MoveCursor(bytewise, column, row);
      // Copied after the setup, so both consoles start with the same cells, attribute and cursor.
      Console whole = bytewise;
      for (char ch : text) ConsoleWriteChar(bytewise, static_cast<std::uint8_t>(ch));
      ConsoleWrite(whole, text);
      EXPECT_TRUE(whole == bytewise) << text.size() << " bytes from " << column << "," << row;
    }
  }
}

}  // namespace
}  // namespace platform
