/*
 * Checks what coded text does to the console and what is handed back instead of being written.
 * With TranslateBackticks set, backtick codes first become "~" commands; the text is cut at 255
 * characters, and then the commands change the console's attribute while the other characters are
 * written in it. That attribute outlives the call, so a case that needs the light-grey start
 * builds a fresh CodedScreen. RenderCodes writes only when the text holds a "~" after translation,
 * and otherwise returns it.
 */
#include "textout/render_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "coded_fixture.h"
#include "textout/coded_text.h"
#include "textout/strip_codes.h"

namespace textout {
namespace {

using testing::CodedScreen;
using testing::ShowsAt;

// What a coded text leaves on a fresh light-grey screen when written at 1,1.
struct Case {
  std::string text;
  std::string visible;
  std::uint8_t cells;  // attribute of the visible characters
  std::uint8_t after;  // attribute in force afterwards
};

// Suits texts that stay within row 1. The cell after the visible text must still be blank in 0x07,
// which shows that no part of a code leaked onto the screen, even when a trailing code changed the
// attribute in force.
void ExpectWrites(const Case& c, bool translate) {
  CodedScreen s;
  s.out.TranslateBackticks = translate;
  WriteCoded(s.out, c.text);
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, c.visible, c.cells)) << c.text;
  const int end = 1 + static_cast<int>(c.visible.size());
  EXPECT_EQ(platform::CellAt(s.console(), end, 1), (platform::Cell{' ', 0x07})) << c.text;
  EXPECT_EQ(s.console().column, end) << c.text;
  EXPECT_EQ(s.console().row, 1) << c.text;
  EXPECT_EQ(s.console().attribute, c.after)
      << c.text << ": " << testing::Hex(s.console().attribute);
}

TEST(WriteCoded, BacktickCodes) {
  for (const Case& c : {
           Case{"`%Hello", "Hello", 0x0F, 0x0F},
           Case{"`$Gold`7", "Gold", 0x0E, 0x07},
           Case{"`1`@x", "x", 0x0C, 0x0C},
           Case{"a`bc", "ac", 0x07, 0x07},
           Case{"`z", "z", 0x07, 0x07},
           Case{"abc`", "abc", 0x07, 0x07},
           Case{"``1x", "x", 0x01, 0x01},
       }) {
    ExpectWrites(c, true);
  }
}

TEST(WriteCoded, ColourCommands) {
  // The low four bits of an attribute are the foreground, the next three the background, and the
  // top bit is blink. After "~C9E" (0x9E), "~F4" sets the foreground to 4 and clears blink, giving
  // 0x14; "~BC" then sets background 12 modulo 8 = 4, giving 0x44. Without the "~F4" blink
  // survives, and the result is 0xCE.
  for (const Case& c : {
           Case{"~C1EA", "A", 0x1E, 0x1E},
           Case{"~C9EA", "A", 0x9E, 0x9E},  // background digit 8 or more: blink
           Case{"~c9eA", "A", 0x9E, 0x9E},
           Case{"~C9E~F4A", "A", 0x14, 0x14},     // foreground set, blink off, background kept
           Case{"~C9E~F4~BCA", "A", 0x44, 0x44},  // background 12 modulo 8
           Case{"~C9E~BCA", "A", 0xCE, 0xCE},     // background leaves blink alone
           Case{"~FFA", "A", 0x0F, 0x0F},
           Case{"~f9A", "A", 0x09, 0x09},
           Case{"~b4A", "A", 0x47, 0x47},
           Case{"~FGA", "A", 0x00, 0x00},  // a character that is no hex digit counts as 0
           Case{"~CF0A", "A", 0xF0, 0xF0},
       }) {
    ExpectWrites(c, true);
  }
  CodedScreen s;
  WriteCoded(s.out, "a~C1Eb~C04c");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, "a", 0x07));
  EXPECT_TRUE(ShowsAt(s.console(), 2, 1, "b", 0x1E));
  EXPECT_TRUE(ShowsAt(s.console(), 3, 1, "c", 0x04));
}

TEST(WriteCoded, DroppedTildes) {
  // In "~ ~`" translation removes the final "`", leaving "~ ~"; both tildes are then dropped and
  // only the space shows.
  for (const Case& c : {
           Case{"~Q", "Q", 0x07, 0x07},
           Case{"~~C0FA", "A", 0x0F, 0x0F},  // the first "~" is dropped
           Case{"a~", "a", 0x07, 0x07},
           Case{"~1x", "1x", 0x07, 0x07},
           Case{"~", "", 0x07, 0x07},
           Case{"~ ~`", " ", 0x07, 0x07},
       }) {
    ExpectWrites(c, true);
  }
}

// Our choice: a command cut short by the end of the text changes nothing.
TEST(WriteCoded, CommandCutShortChangesNothing) {
  // The remains of a short command are swallowed, not shown: "ab~C1" leaves neither "C" nor "1" on
  // the screen. Commands completed earlier in the text keep their effect, as "`$" does here.
  for (const Case& c : {
           Case{"ab~C1", "ab", 0x07, 0x07},
           Case{"ab~C", "ab", 0x07, 0x07},
           Case{"ab~B", "ab", 0x07, 0x07},
           Case{"ab~F", "ab", 0x07, 0x07},
           Case{"`$ab~C1", "ab", 0x0E, 0x0E},
           Case{"ab~X5", "ab", 0x07, 0x07},
           Case{"ab~Y", "ab", 0x07, 0x07},
       }) {
    ExpectWrites(c, true);
  }
}

TEST(WriteCoded, WithoutTranslationBackticksShow) {
  // The switch governs backticks only; "~" commands still run, so the second case ends in 0x1E.
  for (const Case& c : {
           Case{"`%A", "`%A", 0x07, 0x07},
           Case{"`%A~C1E", "`%A", 0x07, 0x1E},
       }) {
    ExpectWrites(c, false);
  }
  CodedScreen s;
  s.out.TranslateBackticks = false;
  WriteCoded(s.out, "~C1E`%A");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, "`%A", 0x1E));
}

TEST(WriteCoded, AttributeCarriesOverBetweenCalls) {
  CodedScreen s;
  WriteCoded(s.out, "`%Hello");
  WriteCoded(s.out, " world");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, "Hello world", 0x0F));
  // A text made only of a command shows nothing, yet sets the colour for the next call, which goes
  // on at column 12, after the 11 characters of "Hello world".
  WriteCoded(s.out, "~C1E");
  WriteCodedLine(s.out, "plain");
  EXPECT_TRUE(ShowsAt(s.console(), 12, 1, "plain", 0x1E));
  EXPECT_EQ(s.console().attribute, 0x1E);
}

TEST(RenderCodes, ATextWithoutTildeIsReturnedWholeAndNotWritten) {
  for (auto [text, translate, returned] : {
           std::tuple<std::string, bool, std::string>{"plain text", true, "plain text"},
           {"a`bc", true, "ac"},
           {"`z`", true, "z"},
           {"", true, ""},
           {"`%A", false, "`%A"},
       }) {
    CodedScreen s;
    s.out.TranslateBackticks = translate;
    // A copy of the whole console is compared afterwards, so a moved cursor or a changed attribute
    // would be noticed as well as a changed cell.
    const platform::Console before = s.console();
    EXPECT_EQ(RenderCodes(s.out, text), returned) << text;
    EXPECT_EQ(s.console(), before) << text << ": the console changed";
  }
}

TEST(RenderCodes, ATextWithTildeIsWrittenAndTheEmptyTextReturned) {
  // A tilde that ends up dropped still counts, and "`%Hello" gains its tilde through translation.
  for (const std::string text : {"`%Hello", "a~", "~", "~Qx", "ab~C1"}) {
    CodedScreen s;
    EXPECT_EQ(RenderCodes(s.out, text), "") << text;
  }
  CodedScreen s;
  EXPECT_EQ(RenderCodes(s.out, "`%Hi"), "");
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, "Hi", 0x0F));
}

TEST(RenderCodes, TextsAreCutAt255) {
  for (bool translate : {true, false}) {
    CodedScreen s;
    s.out.TranslateBackticks = translate;
    EXPECT_EQ(RenderCodes(s.out, std::string(300, 'x')), std::string(255, 'x')) << translate;
    EXPECT_EQ(StripCodes(s.out, std::string(300, 'y')), std::string(255, 'y')) << translate;
    // The two calls above leave the cursor at 1,1. The command takes 4 of the 255 characters,
    // which leaves 251 = 3 * 80 + 11 to show.
    WriteCoded(s.out, "~C1E" + std::string(296, 'z'));
    EXPECT_EQ(s.console().column, 12) << translate;  // 251 characters shown: row 4, column 11
    EXPECT_EQ(s.console().row, 4) << translate;
  }
}

TEST(WriteCoded, A255CharacterCodedTextLosesItsTail) {
  // Running digits, unlike one repeated letter, reveal a character that is lost or shifted in the
  // middle.
  std::string digits;
  for (int i = 0; i < 253; ++i) digits += static_cast<char>('0' + i % 10);
  CodedScreen s;
  WriteCoded(s.out, "`%" + digits);
  // The rewrite grows the text by 2; the last two characters are cut.
  const std::string shown = digits.substr(0, 251);
  EXPECT_TRUE(ShowsAt(s.console(), 1, 1, shown.substr(0, 80), 0x0F));
  EXPECT_TRUE(ShowsAt(s.console(), 1, 2, shown.substr(80, 80), 0x0F));
  EXPECT_TRUE(ShowsAt(s.console(), 1, 3, shown.substr(160, 80), 0x0F));
  EXPECT_TRUE(ShowsAt(s.console(), 1, 4, shown.substr(240), 0x0F));
  EXPECT_EQ(platform::CellAt(s.console(), 12, 4), (platform::Cell{' ', 0x07}));
  EXPECT_EQ(s.console().column, 12);
  EXPECT_EQ(s.console().row, 4);
}

TEST(WriteCoded, ACommandSplitByTheCutChangesNothing) {
  CodedScreen s;
  // "`4" at the very end becomes "~C04", of which only "~C" survives the cut.
  WriteCoded(s.out, std::string(253, 'a') + "`4");
  // The 253 letters fill three rows and 13 cells of the fourth; column 14 stays blank because the
  // surviving "~C" is swallowed.
  EXPECT_TRUE(ShowsAt(s.console(), 1, 4, std::string(13, 'a'), 0x07));
  EXPECT_EQ(platform::CellAt(s.console(), 14, 4).ch, ' ');
  EXPECT_EQ(s.console().attribute, 0x07);
}

}  // namespace
}  // namespace textout
