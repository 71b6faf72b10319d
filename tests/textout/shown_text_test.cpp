// Stored names as plain text: what the record screen shows, in UTF-8 or in
// ASCII stand-ins, never a raw control byte.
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

}  // namespace
}  // namespace textout
