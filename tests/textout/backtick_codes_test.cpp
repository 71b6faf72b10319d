#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "textout/coded_text.h"

namespace textout {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

TEST(BacktickToTilde, ColourCodesBecomeColourCommands) {
  for (const auto& [input, expected] : {
           Case{"`1", "~C01"},
           Case{"`2", "~C02"},
           Case{"`3", "~C03"},
           Case{"`4", "~C04"},
           Case{"`5", "~C05"},
           Case{"`6", "~C06"},
           Case{"`7", "~C07"},
           Case{"`8", "~C08"},
           Case{"`9", "~C09"},
           Case{"`0", "~C0A"},
           Case{"`!", "~C0B"},
           Case{"`@", "~C0C"},
           Case{"`#", "~C0D"},
           Case{"`$", "~C0E"},
           Case{"`%", "~C0F"},
       }) {
    EXPECT_EQ(BacktickToTilde(input), expected) << input;
    EXPECT_EQ(BacktickToTilde("a" + input + "b"), "a" + expected + "b") << input;
  }
}

TEST(BacktickToTilde, OtherCodesAndOrder) {
  for (const auto& [input, expected] : {
           Case{"a`bc", "ac"},  // "`b" and "`B" vanish whole
           Case{"a`Bc", "ac"},
           Case{"`z", "z"},  // any other character loses only the "`"
           Case{"`~", "~"},
           Case{"`C0F", "C0F"},
           Case{"abc`", "abc"},    // a trailing "`" has no code character
           Case{"``1x", "~C01x"},  // "``" is no escape
           Case{"```", ""},
           Case{"``b", ""},
           Case{"`b`%", "~C0F"},
           Case{"`%`$x", "~C0F~C0Ex"},
           Case{"no codes", "no codes"},
           Case{"", ""},
       }) {
    EXPECT_EQ(BacktickToTilde(input), expected) << input;
  }
}

TEST(BacktickToTilde, GrowthIsCutAt255) {
  const std::string tail(253, 'x');
  EXPECT_EQ(BacktickToTilde("`%" + tail), "~C0F" + std::string(251, 'x'));
  // Codes that come after the cut are simply lost with it.
  std::string many;
  for (int i = 0; i < 127; ++i) many += "`1";
  const std::string rewritten = BacktickToTilde(many);
  ASSERT_EQ(rewritten.size(), 255u);
  EXPECT_EQ(rewritten.substr(248), "~C01~C0");
}

// The cut follows each colour code, so what it took stays lost when later
// codes shrink the text again, and a "`" it leaves at the end is dropped.
TEST(BacktickToTilde, TheCutFollowsEachColourCode) {
  const std::string a247(247, 'a');
  const std::string a249(249, 'a');
  const std::string a250(250, 'a');
  for (const auto& [input, expected] : {
           Case{"`%`z" + a249 + "bc", "~C0Fz" + a249},
           Case{"`%`b" + a249 + "bc", "~C0F" + a249},
           Case{"`%" + a250 + "`1", "~C0F" + a250},
           Case{"`%" + a247 + "`1", "~C0F" + a247 + "~C01"},
           Case{"`%" + a247 + "`1x", "~C0F" + a247 + "~C01"},
           Case{"`%" + a249 + "`1", "~C0F" + a249 + "~C"},
       }) {
    EXPECT_EQ(BacktickToTilde(input), expected)
        << input.size() << " characters: " << input.substr(0, 4);
  }
}

TEST(HexDigitValue, DigitsLettersAndEverythingElse) {
  struct HexCase {
    char c;
    int value;
  };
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
