/*
 * Checks how leading text is read as a signed 32-bit number, decimal or, after a dollar sign,
 * hexadecimal, and how single hex digits are valued. Text with no usable number gives 0, so a
 * caller cannot tell it from a written zero.
 */
#include "textout/text_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace textout {
namespace {

TEST(TextToInt, TheLongestLeadingPartThatFormsANumber) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // The order is blanks, one sign, dollar sign, digits. "-$10" therefore gives -16, while "$-1",
  // "+-5" and "- 5" stop before any digit and give 0.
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

TEST(HexDigit, DigitsOfEitherCaseAndMinusOneForTheRest) {
  struct Case {
    char c;
    int value;
  };
  // The slash, colon, at sign and backquote sit directly beside the digit and letter ranges, so
  // they catch a bound that is off by one.
  for (const Case& c : {Case{'0', 0}, Case{'9', 9}, Case{'a', 10}, Case{'A', 10}, Case{'f', 15},
                        Case{'F', 15}, Case{'g', -1}, Case{'G', -1}, Case{'/', -1}, Case{':', -1},
                        Case{'@', -1}, Case{'`', -1}, Case{' ', -1}, Case{'\0', -1}}) {
    EXPECT_EQ(HexDigit(c.c), c.value) << "'" << c.c << "'";
  }
}

// Beyond the 32-bit range the longest leading part that still fits counts.
TEST(TextToInt, BeyondThe32BitRange) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // "2147483648" is one too large, so its last digit is dropped, leaving 214748364. "$80000000"
  // shrinks likewise to 0x8000000, but with a minus it fits whole as the minimum.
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

}  // namespace
}  // namespace textout
