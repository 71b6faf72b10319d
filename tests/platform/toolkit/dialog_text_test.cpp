/*
 * Checks the text helpers beneath the dialogs: splitting a message into lines at its bars, reading
 * the hot letter out of a button caption, and writing a string to the console. The first two
 * interpret bars and tildes, while PutText writes the same characters as they are.
 */
#include "platform/toolkit/dialog_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(DialogText, BarsSplitLinesAndDoubleBarsLeaveAnEmptyOne) {
  struct Case {
    std::string text;
    std::vector<Text> lines;
  };
  // Each bar ends a line, so n bars give n + 1 lines, and a bar at the end leaves an empty last
  // one. Blanks around a bar are kept.
  const Case cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"a|b", {"a", "b"}},
      {"a||b", {"a", "", "b"}},
      {"Are you looking for:|Bob known as Rob?", {"Are you looking for:", "Bob known as Rob?"}},
      {"ends with bar|", {"ends with bar", ""}},
      {"|", {"", ""}},
      {"  January 2011 Beta. ||Database Path: C:\\K\\",
       {"  January 2011 Beta. ", "", "Database Path: C:\\K\\"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitDialogLines(c.text), c.lines) << "text: " << c.text;
}

TEST(DialogText, CaptionsDropTheTildesAndNameTheHotLetter) {
  struct Case {
    std::string caption;
    Text shown;
    int hotIndex;
    char letter;
  };
  // hotIndex counts from 0 in the text without tildes: "e~x~it" shows "exit" with its hot letter
  // at 1. The letter is reported in upper case.
  const Case cases[] = {
      {"   ~O~K   ", "   OK   ", 3, 'O'},   {" ~C~ancel ", " Cancel ", 1, 'C'},
      {"   ~Y~es   ", "   Yes   ", 3, 'Y'}, {"   ~N~o   ", "   No   ", 3, 'N'},
      {"  ~H~elp  ", "  Help  ", 2, 'H'},   {"e~x~it", "exit", 1, 'X'},
  };
  for (const auto& c : cases) {
    Caption parsed = ParseCaption(c.caption);
    EXPECT_EQ(parsed.shown, c.shown) << c.caption;
    EXPECT_EQ(parsed.hotIndex, c.hotIndex) << c.caption;
    EXPECT_EQ(parsed.hotLetter, c.letter) << c.caption;
  }
  Caption plain = ParseCaption("plain");
  // No tildes means no hot letter: the index is -1 and the letter is empty.
  EXPECT_EQ(plain.hotIndex, -1);
  EXPECT_FALSE(plain.hotLetter);
}

TEST(DialogText, PutTextIsLiteralAndStopsAtWidthAndScreenEdge) {
  Console c;
  c.attribute = 0x9C;
  PutText(c, 1, 1, "`4~X|", 0x1F, 10);
  EXPECT_EQ(TextAt(c, 1, 1, 6), "`4~X| ");
  EXPECT_EQ(CellAt(c, 1, 1).attribute, 0x1F);

  PutText(c, 1, 2, "abcdef", 0x1F, 3);
  EXPECT_EQ(TextAt(c, 1, 2, 4), "abc ");

  // Columns 78 to 80 hold three characters, so the z is dropped although the width allows 10.
  PutText(c, 78, 3, "wxyz", 0x1F, 10);
  EXPECT_EQ(TextAt(c, 78, 3, 3), "wxy");
  EXPECT_EQ(CellAt(c, 1, 4).ch, ' ') << "nothing wraps onto the next row";

  PutText(c, 1, 26, "off", 0x1F, 3);  // off the screen: nothing, no crash
  // The colour is passed in, so the console's current attribute and cursor position stay as they
  // were after all four calls.
  EXPECT_EQ(c.attribute, 0x9C);
  EXPECT_EQ(c.column, 1);
  EXPECT_EQ(c.row, 1);
}

}  // namespace
}  // namespace platform
