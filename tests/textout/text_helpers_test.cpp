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

TEST(TextToInt, TheLongestLeadingPartThatFormsANumber) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  for (const auto& [text, value] : {
           Case{"42", 42},  Case{"12ab", 12}, Case{" 7", 7},    Case{"7 ", 7},
           Case{"-5", -5},  Case{"+8", 8},    Case{"05", 5},    Case{"5A", 5},
           Case{"-1", -1},  Case{"$1F", 31},  Case{"$1f", 31},  Case{"-$10", -16},
           Case{"+$A", 10}, Case{"$FG", 15},  Case{"12$4", 12}, Case{" -12x", -12},
           Case{"1 2", 1},  Case{"ab", 0},    Case{"-", 0},     Case{"", 0},
           Case{"   ", 0},  Case{"$", 0},     Case{"$G", 0},    Case{"- 5", 0},
           Case{"+-5", 0},  Case{"$-1", 0},   Case{"FF", 0},    Case{"0000000000042", 42},
       }) {
    EXPECT_EQ(TextToInt(text), value) << "\"" << text << "\"";
  }
}

// Beyond the 32-bit range the longest leading part that still fits counts.
TEST(TextToInt, BeyondThe32BitRange) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  for (const auto& [text, value] : {
           Case{"2147483647", 2147483647},
           Case{"2147483648", 214748364},
           Case{"99999999999", 999999999},
           Case{"-2147483648", std::numeric_limits<std::int32_t>::min()},
           Case{"-2147483649", -214748364},
           Case{"$7FFFFFFF", 2147483647},
           Case{"$80000000", 0x8000000},
           Case{"-$80000000", std::numeric_limits<std::int32_t>::min()},
           Case{"$FFFFFFFFFF", 0xFFFFFFF},
       }) {
    EXPECT_EQ(TextToInt(text), value) << "\"" << text << "\"";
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
  }
  EXPECT_EQ(UpperText(std::string(300, 'a')), std::string(255, 'A'));
}

TEST(AddBackslash, OnlyWhereThePathDoesNotEndOne) {
  struct Case {
    std::string path;
    std::string result;
  };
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
