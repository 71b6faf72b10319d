#include "textout/backtick_codes.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace textout
