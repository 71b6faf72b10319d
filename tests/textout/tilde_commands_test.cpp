/*
 * Runs tilde commands for cursor, clearing and colour through WriteCoded and examines the console
 * they leave. A test first places the cursor or fills cells with direct platform calls, then
 * writes coded text to the screen's output, then checks cells by column, row, text and attribute.
 * Cursor and attribute persist between writes on one screen, so table rows each build a new one.
 * The two colour helpers at the end are called directly, without coded text.
 */
#include "textout/tilde_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "coded_fixture.h"
#include "textout/coded_text.h"

namespace textout {
namespace {

using testing::CodedScreen;
using testing::ShowsAt;

TEST(WriteCoded, CursorCommands) {
  struct Case {
    std::string text;
    int column, row;  // where "Hi" lands; the cursor starts at 20, 3
  };
  // Positions outside columns 1 to 80 or rows 1 to 25 leave the cursor where it was, so the text
  // lands at 20, 3.
  for (const auto& [text, column, row] : {
           Case{"~X05Hi", 5, 3}, Case{"~x05Hi", 5, 3},
           Case{"~X5 Hi", 5, 3},   // the blank ends the number
           Case{"~X 9Hi", 9, 3},   // a leading blank is skipped
           Case{"~X00Hi", 20, 3},  // column 0 is off the screen
           Case{"~X-1Hi", 20, 3},  // -1 is 255 as a position
           Case{"~X81Hi", 20, 3}, Case{"~X80H", 80, 3}, Case{"~X$AHi", 10, 3},  // "$" hexadecimal
           Case{"~XFFHi", 20, 3},                                               // no number: 0
           Case{"~X7aHi", 7, 3},  // the longest leading number
           Case{"~Y07Hi", 20, 7}, Case{"~y25Hi", 20, 25}, Case{"~Y26Hi", 20, 3},
           Case{"~Y00Hi", 20, 3}, Case{"~X01~Y02Hi", 1, 2},
           Case{"ab~X01Hi", 1, 3},  // moves after what was written before it
       }) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 20, 3);
    WriteCoded(s.out, text);
    // The column 80 row writes a single letter because a second one would not fit on that line.
    const std::string hi = text.back() == 'H' ? "H" : "Hi";
    EXPECT_TRUE(ShowsAt(s.console(), column, row, hi, 0x07)) << text;
  }
}

TEST(WriteCoded, CursorCommandCutShortLeavesTheCursor) {
  for (const std::string text : {"~X5", "~X", "~Y1", "~y"}) {
    CodedScreen s;
    platform::MoveCursor(s.console(), 20, 3);
    // Comparing the whole console also proves that the incomplete command prints nothing and
    // leaves the attribute alone.
    const platform::Console before = s.console();
    WriteCoded(s.out, text);
    EXPECT_EQ(s.console(), before) << text;
  }
}

TEST(WriteCoded, ClearScreenUsesTheCurrentAttribute) {
  CodedScreen s;
  // Filling the rows with a visible character makes any cell the clear misses fail the blank
  // checks below.
  for (int row = 1; row <= platform::kRows; ++row)
    platform::ConsoleWrite(s.console(), std::string(80, '#'));
  WriteCoded(s.out, "~C1E~Wab");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, "ab", 0x1E));
  // "ab" takes columns 1 and 2, leaving 80 - 2 = 78 blanks and the cursor at column 3.
  EXPECT_TRUE(ShowsAt(s.console(), 3, 1, std::string(78, ' '), 0x1E));
  for (int row = 2; row <= platform::kRows; ++row) {
    EXPECT_TRUE(ShowsAt(s.console(), 1, row, std::string(80, ' '), 0x1E));
  }
  EXPECT_EQ(s.console().column, 3);
  EXPECT_EQ(s.console().row, 1);
}

TEST(WriteCoded, ClearToLineEndFromTheCursorInTheCurrentAttribute) {
  CodedScreen s;
  platform::MoveCursor(s.console(), 1, 2);
  // The 80 letters fill row 2 exactly, so "below" runs on to row 3 and shows whether clearing
  // spills past the line.
  platform::ConsoleWrite(s.console(), std::string(80, 'x') + "below");
  platform::MoveCursor(s.console(), 4, 2);
  WriteCoded(s.out, "~C4F~Z");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 2, "xxx", 0x07));
  // Columns 4 to 80 inclusive are 77 cells.
  EXPECT_TRUE(ShowsAt(s.console(), 4, 2, std::string(77, ' '), 0x4F));
  EXPECT_TRUE(ShowsAt(s.console(), 1, 3, "below", 0x07));
  EXPECT_EQ(s.console().column, 4);
  EXPECT_EQ(s.console().row, 2);
  // This write sets no colour, so 0x4F here shows that the attribute outlives the call that set
  // it.
  WriteCoded(s.out, "~zok");
  EXPECT_TRUE(ShowsAt(s.console(), 4, 2, "ok", 0x4F));
}

TEST(HexDigitValue, DigitsLettersAndEverythingElse) {
  struct HexCase {
    char c;
    int value;
  };
  // Characters that are not hex digits count as 0, not -1 as with HexDigit, so a bad colour digit
  // acts like '0'.
  for (auto [c, value] :
       {HexCase{'0', 0}, HexCase{'7', 7}, HexCase{'9', 9}, HexCase{'A', 10}, HexCase{'a', 10},
        HexCase{'F', 15}, HexCase{'f', 15}, HexCase{'G', 0}, HexCase{'g', 0}, HexCase{' ', 0},
        HexCase{'-', 0}, HexCase{'@', 0}, HexCase{'/', 0}, HexCase{':', 0}, HexCase{'\x84', 0}}) {
    EXPECT_EQ(HexDigitValue(c), value) << "'" << c << "'";
  }
}

TEST(SetColourPair, NothingOfTheOldAttributeSurvives) {
  struct PairCase {
    char b, f;
    std::uint8_t attribute;
  };
  for (auto [b, f, attribute] :
       {PairCase{'1', 'E', 0x1E}, PairCase{'9', 'E', 0x9E}, PairCase{'9', 'e', 0x9E},
        PairCase{'0', '0', 0x00}, PairCase{'7', 'F', 0x7F}, PairCase{'8', '7', 0x87},
        PairCase{'F', 'F', 0xFF}, PairCase{'x', 'y', 0x00}, PairCase{'4', 'z', 0x40}}) {
    // Starting from all bits clear, all set and a mixture exposes any old bit that is kept. The
    // pair '4', 'z' must give 4 * 16 + 0 = 0x40 each time.
    for (std::uint8_t before : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x5A}}) {
      platform::Console console;
      console.attribute = before;
      SetColourPair(console, b, f);
      EXPECT_EQ(console.attribute, attribute) << b << f << " over 0x" << std::hex << int{before};
    }
  }
}

}  // namespace
}  // namespace textout
