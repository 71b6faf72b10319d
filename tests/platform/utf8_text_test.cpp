// UTF-8 read one code point at a time, and text made safe for a message: only
// controls and broken bytes are escaped, every other character stays readable.
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Utf8Text, NextCodePointTakesOneCharacterOrLeavesTheBytes) {
  struct Case {
    std::string text;
    std::optional<char32_t> ch;
    std::size_t after;  // where `at` stands afterwards
  };
  for (const Case& c : std::vector<Case>{
           {"A", U'A', 1},
           {"\u00e9x", U'\u00e9', 2},
           {"\u2591", U'\u2591', 3},
           {"\U0001F600", U'\U0001F600', 4},
           {"\xff", std::nullopt, 0},
           {"\xc3", std::nullopt, 0},              // cut short
           {"\xc3(", std::nullopt, 0},             // no continuation byte
           {"\xc0\xaf", std::nullopt, 0},          // an overlong "/"
           {"\xed\xa0\x80", std::nullopt, 0},      // a surrogate
           {"\xf4\x90\x80\x80", std::nullopt, 0},  // beyond U+10FFFF
       }) {
    std::size_t at = 0;
    EXPECT_EQ(NextCodePoint(c.text, at), c.ch) << c.text;
    EXPECT_EQ(at, c.after) << c.text;
  }
}

TEST(Utf8Text, PrintableEscapesControlsAndBrokenBytesOnly) {
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c : std::vector<Case>{
           {"plain", "plain"},
           {"Ren\u00e9e \u2603", "Ren\u00e9e \u2603"},
           {"esc\x1b[31m", "esc\\x1B[31m"},
           {"del\x7f", "del\\x7F"},
           {"csi\u009b", "csi\\xC2\\x9B"},
           {"bad\xff", "bad\\xFF"},
           {"cut\xe2\x96", "cut\\xE2\\x96"},
       }) {
    EXPECT_EQ(Printable(c.text), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace platform
