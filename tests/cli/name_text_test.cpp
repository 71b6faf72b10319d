// Names between the file's PC characters and UTF-8: the export's mapping goes
// back to the same bytes for every byte; typed text the PC lacks is refused, not mangled.
#include "cli/name_text.h"

#include <gtest/gtest.h>

#include "textout/shown_text.h"

namespace cli::testing {
namespace {

// Checks the encoder from UTF-8 to PC bytes in both outcomes: bytes on success, or no bytes and a
// problem text on refusal. A full pass over the 256 byte values ties it to textout's
// ReversibleUnicode, so the two mappings have to change together. Display width is tested apart,
// on text that is already UTF-8.
TEST(NameText, ReversibleUnicodeComesBackAsItsBytes) {
  struct Case {
    std::string cp437;
    std::string utf8;
  };
  // The literal is split after \x82 because a hex escape would swallow the following "e". The case
  // with a NUL passes its length, 3, since a plain C string would end after "a".
  for (const Case& c : std::vector<Case>{
           {"Ren\x82"
            "e",
            "Ren\u00e9e"},
           {std::string("a\0b", 3), std::string("a\0b", 3)},
           {"\x01\x1f\x7f", "\u263a\u25bc\u2302"},
           {"\xb0\xdb\xff", "\u2591\u2588\u00a0"},
           {"`!Thorn~", "`!Thorn~"},
       }) {
    const Cp437Encoding back = EncodeCp437(c.utf8);
    ASSERT_TRUE(back.bytes) << c.utf8 << ": " << back.problem;
    EXPECT_EQ(*back.bytes, c.cp437);
  }
}

TEST(NameText, EveryByteComesBackFromItsUnicode) {
  std::string all;
  // The counter is an int because an eight-bit one could never reach 256 and end the loop.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const Cp437Encoding back = EncodeCp437(textout::ReversibleUnicode(all));
  ASSERT_TRUE(back.bytes) << back.problem;
  EXPECT_EQ(*back.bytes, all);
}

TEST(NameText, TextThePcLacksOrThatIsNoUtf8IsRefused) {
  struct Case {
    std::string utf8;
    std::string problem;
  };
  // Control characters are named by code point alone, while the snowman is also shown in quotes.
  for (const Case& c : std::vector<Case>{
           {"snow\u2603man", "the PC character set has no U+2603 \"\u2603\""},
           {"line\nbreak", "the PC character set has no U+000A"},
           {"tab\there", "the PC character set has no U+0009"},
           {"c1\u0085", "the PC character set has no U+0085"},
           {"\xff", "it is not valid UTF-8"},
           {"\xc3", "it is not valid UTF-8"},
           {"\xc0\xaf", "it is not valid UTF-8"},          // an overlong "/"
           {"\xed\xa0\x80", "it is not valid UTF-8"},      // a surrogate
           {"\xf4\x90\x80\x80", "it is not valid UTF-8"},  // beyond U+10FFFF
       }) {
    const Cp437Encoding e = EncodeCp437(c.utf8);
    EXPECT_FALSE(e.bytes) << c.utf8;
    EXPECT_EQ(e.problem, c.problem) << c.utf8;
  }
}

TEST(NameText, DisplayWidthCountsCharactersNotBytes) {
  EXPECT_EQ(DisplayWidth(""), 0u);
  // Six bytes, five columns: "é" takes two bytes in UTF-8.
  EXPECT_EQ(DisplayWidth("Ren\u00e9e"), 5u);
  EXPECT_EQ(DisplayWidth("\u2591\u2592\u2593"), 3u);
}

}  // namespace
}  // namespace cli::testing
