/*
 * Holds the small text conversions to exact expected strings. Most tests walk a table of input and
 * result pairs and stream the input into the failure message, so a failing row identifies itself.
 * The rows share no state, so they can be added or reordered freely. Length matters as well as
 * content: 255 characters is the limit at which some of these helpers stop copying or appending.
 */
#include "textout/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace textout {
namespace {

TEST(RepeatChar, CountCopies) {
  EXPECT_EQ(RepeatChar(50, ' '), std::string(50, ' '));
  EXPECT_EQ(RepeatChar(0, '*'), "");
  EXPECT_EQ(RepeatChar(255, '\xC4'), std::string(255, '\xC4'));
}

TEST(IntText, PlainDecimal) {
  struct Case {
    std::int32_t value;
    std::string text;
  };
  // The minimum has no positive counterpart in 32 bits, so a conversion that simply negated the
  // value first would overflow on it.
  for (const auto& [value, text] :
       {Case{0, "0"}, Case{-7, "-7"}, Case{2147483647, "2147483647"},
        Case{std::numeric_limits<std::int32_t>::min(), "-2147483648"}}) {
    EXPECT_EQ(IntText(value), text) << value;
  }
}

TEST(CommaNumber, GroupsOfThreeAndTheSignNeverFollowedByAComma) {
  struct Case {
    std::int32_t value;
    std::string text;
  };
  // Places are counted over digits alone: -123456 has six and gives "-123,456", whereas counting
  // the sign would give "-,123,456".
  for (const auto& [value, text] : {
           Case{0, "0"},
           Case{7, "7"},
           Case{999, "999"},
           Case{1000, "1,000"},
           Case{16000, "16,000"},
           Case{100000, "100,000"},
           Case{1234567, "1,234,567"},
           Case{2147483647, "2,147,483,647"},
           Case{-1, "-1"},
           Case{-123, "-123"},
           Case{-1234, "-1,234"},
           Case{-100000, "-100,000"},
           Case{-123456, "-123,456"},
           Case{std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
       }) {
    EXPECT_EQ(CommaNumber(value), text) << value;
  }
}

TEST(UpperText, LettersAToZOnly) {
  struct Case {
    std::string text;
    std::string upper;
  };
  for (const auto& [text, upper] : {
           Case{"abcxyz", "ABCXYZ"},
           Case{"Keshal 1.17", "KESHAL 1.17"},
           Case{"`@[{~", "`@[{~"},                  // the neighbours of the letters
           Case{"\x84\x94\xE4z", "\x84\x94\xE4Z"},  // bytes above 127 untouched
           Case{"", ""},
       }) {
    EXPECT_EQ(UpperText(text), upper) << text;
    EXPECT_EQ(UpperPath(text), upper) << text;
  }
  EXPECT_EQ(UpperText(std::string(300, 'a')), std::string(255, 'A'));
  // A path is never cut: cut, it would name another file.
  EXPECT_EQ(UpperPath(std::string(300, 'a') + "/x"), std::string(300, 'A') + "/X");
}

TEST(AddBackslash, OnlyWhereThePathDoesNotEndOne) {
  struct Case {
    std::string path;
    std::string result;
  };
  // Nothing is appended after a colon, backslash or slash, to an empty path, or at 255 characters;
  // 254 still grows to 255.
  for (const auto& [path, result] : {
           Case{"", ""},
           Case{"C:", "C:"},
           Case{"C:\\DOORS", "C:\\DOORS\\"},
           Case{"C:\\DOORS\\", "C:\\DOORS\\"},
           Case{"C:/DOORS/", "C:/DOORS/"},
           Case{"DOORS", "DOORS\\"},
           Case{"/srv/bbs/doors", "/srv/bbs/doors\\"},
           Case{std::string(254, 'p'), std::string(254, 'p') + "\\"},
           Case{std::string(255, 'p'), std::string(255, 'p')},
       }) {
    EXPECT_EQ(AddBackslash(path), result) << "\"" << path << "\"";
  }
}

}  // namespace
}  // namespace textout
