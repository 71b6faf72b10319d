/*
 * Runs the line, centred, positioned and blank-line writers on a headless console and judges them
 * by the cells and the cursor they leave. A case builds its own CodedScreen, puts the cursor at a
 * known place, makes the call and reads the screen back. Where a test keeps one screen for several
 * calls, the cursor and attribute left by one call are the starting point of the next.
 */
#include "textout/coded_text.h"

#include <gtest/gtest.h>

#include <string>

#include "coded_fixture.h"

namespace textout {
namespace {

using testing::CodedScreen;
using testing::ShowsAt;

TEST(WriteCodedLine, EndsTheLineWhetherOrNotTheTextHasCodes) {
  for (const std::string text : {"`%Hi", "Hi"}) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 5, 2);
    WriteCodedLine(s.out, text);
    EXPECT_EQ(platform::TextAt(s.console(), 5, 2, 2), "Hi") << text;
    EXPECT_EQ(s.console().column, 1) << text;
    EXPECT_EQ(s.console().row, 3) << text;
  }
}

// Halving rounds down and counts visible characters only: "`%Title" shows 5, and 40 - 5 / 2 = 38;
// 79 characters give 40 - 39 = 1, the leftmost start.
TEST(WriteCodedCentred, StartsAtColumn40LessHalfTheVisibleLength) {
  struct Case {
    std::string text;
    std::string visible;
    int column;
  };
  for (const auto& [text, visible, column] : {
           Case{"`%Title", "Title", 38},
           Case{"~C1EA", "A", 40},
           Case{"", "", 40},
           Case{"`$" + std::string(20, 'c'), std::string(20, 'c'), 30},
           Case{"`2" + std::string(79, 'w'), std::string(79, 'w'), 1},
       }) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 7, 5);
    WriteCodedCentred(s.out, text);
    EXPECT_EQ(platform::TextAt(s.console(), column, 5, static_cast<int>(visible.size())), visible)
        << text;
    // A blank cell on the left proves that the text did not start earlier; column 1 has no such
    // neighbour.
    if (column > 1) {
      EXPECT_EQ(platform::CellAt(s.console(), column - 1, 5).ch, ' ') << text;
    }
    EXPECT_EQ(s.console().column, 1) << text;
    EXPECT_EQ(s.console().row, 6) << text;
  }
  CodedScreen s;
  platform::MoveCursor(s.console(), 1, 5);
  WriteCodedCentred(s.out, "`%Title");
  EXPECT_TRUE(ShowsAt(s.console(), 38, 5, "Title", 0x0F));
}

// 80 or more visible characters give column 0 or one past 255: the cursor stays.
TEST(WriteCodedCentred, EightyOrMoreVisibleCharactersStartAtTheCursor) {
  for (std::size_t length : {80u, 81u, 82u, 200u, 253u}) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 7, 5);
    WriteCodedCentred(s.out, "`$" + std::string(length, 'w'));
    EXPECT_EQ(platform::CellAt(s.console(), 6, 5).ch, ' ') << length;
    // From column 7 to column 80 there are 74 cells, which even the shortest of these texts fills.
    EXPECT_TRUE(ShowsAt(s.console(), 7, 5, std::string(74, 'w'), 0x0E)) << length;
  }
}

TEST(WriteCodedAt, MovesThenWrites) {
  CodedScreen s;
  WriteCodedAt(s.out, 10, 4, "`$Gold");
  EXPECT_TRUE(ShowsAt(s.console(), 10, 4, "Gold", 0x0E));
  EXPECT_EQ(s.console().column, 14);
  // This text has no code, so it must appear in the 0x0E that "`$Gold" left in force.
  WriteCodedAt(s.out, 58, 6, "plain");
  EXPECT_TRUE(ShowsAt(s.console(), 58, 6, "plain", 0x0E));
}

TEST(WriteCodedAt, APositionOffTheScreenWritesAtTheCursor) {
  struct Case {
    std::uint8_t column, row;
  };
  // The screen is 80 by 25, so the first four cases each break one bound and the last breaks both.
  for (auto [column, row] : {Case{0, 4}, Case{81, 4}, Case{10, 0}, Case{10, 26}, Case{255, 255}}) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 3, 2);
    WriteCodedAt(s.out, column, row, "x");
    EXPECT_EQ(platform::CellAt(s.console(), 3, 2).ch, 'x') << int{column} << "," << int{row};
  }
}

TEST(BlankLines, WritesLineEndsOnly) {
  CodedScreen s;
  platform::ConsoleWrite(s.console(), "keep");
  platform::MoveCursor(s.console(), 5, 2);
  BlankLines(s.out, 0);
  EXPECT_EQ(s.console().column, 5);
  EXPECT_EQ(s.console().row, 2);
  BlankLines(s.out, 3);
  EXPECT_EQ(s.console().column, 1);
  EXPECT_EQ(s.console().row, 5);
  EXPECT_EQ(platform::RowText(s.console(), 1), "keep" + std::string(76, ' '));
}

TEST(BlankLines, ScrollsAtTheBottomInTheCurrentAttribute) {
  CodedScreen s;
  platform::MoveCursor(s.console(), 1, 10);
  platform::ConsoleWrite(s.console(), "mark");
  // From row 24 the first line end reaches row 25 and the other two scroll, so "mark" climbs from
  // row 10 to row 8 and the two rows that come in take 0x2F.
  platform::MoveCursor(s.console(), 1, 24);
  WriteCoded(s.out, "~C2F");
  BlankLines(s.out, 3);
  EXPECT_EQ(s.console().row, 25);
  EXPECT_EQ(platform::TextAt(s.console(), 1, 8, 4), "mark");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 25, std::string(80, ' '), 0x2F));
  EXPECT_TRUE(ShowsAt(s.console(), 1, 24, std::string(80, ' '), 0x2F));
}

}  // namespace
}  // namespace textout
