// Stored names as UTF-8 text: what the record screen shows, in UTF-8 or in
// ASCII stand-ins, never a raw control byte; or every byte kept, for files.
#include "textout/shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace textout {
namespace {

TEST(ShownText, ReadableNamesAreWhatTheScreenShows) {
  struct Case {
    std::string stored;
    std::string utf8;
    std::string ascii;
  };
  for (const Case& c : std::vector<Case>{
           {"`!Thorn`%weaver", "Thornweaver", "Thornweaver"},
           {"Ren\x82"
            "e",
            "Ren\u00e9e", "Renee"},
           {"~C0BBlue", "Blue", "Blue"},
           {"bell\x07 esc\x1b", "bell\u2022 esc\u2190", "bell* esc<"},
           {std::string("nul\0!", 5), "nul !", "nul !"},
           {"\x7f", "\u2302", "^"},
       }) {
    EXPECT_EQ(ReadableName(c.stored, true), c.utf8) << c.stored;
    EXPECT_EQ(ReadableName(c.stored, false), c.ascii) << c.stored;
  }
}

TEST(ShownText, ShownTextKeepsTheColourCodes) {
  EXPECT_EQ(ShownText("`!Ren\x82", true), "`!Ren\u00e9");
  EXPECT_EQ(ShownText("`!Ren\x82", false), "`!Rene");
}

// Each byte one character, so exports and the journal keep every byte.
TEST(ShownText, ReversibleUnicodeGivesEachByteACharacterOfItsOwn) {
  struct Case {
    std::string cp437;
    std::string utf8;
  };
  for (const Case& c : std::vector<Case>{
           {"Ren\x82"
            "e",
            "Ren\u00e9e"},
           {std::string("a\0b", 3), std::string("a\0b", 3)},
           {"\x01\x1f\x7f", "\u263a\u25bc\u2302"},
           {"\xb0\xdb\xff", "\u2591\u2588\u00a0"},
           {"\xe1\x9c", "\u00df\u00a3"},
           {"`!Thorn~", "`!Thorn~"},
       }) {
    EXPECT_EQ(ReversibleUnicode(c.cp437), c.utf8) << c.cp437;
  }
}

}  // namespace
}  // namespace textout
