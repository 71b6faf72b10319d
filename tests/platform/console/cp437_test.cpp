// The PC character set as data: known glyphs, the way back, the ASCII
// stand-ins and UTF-8.
#include "platform/console/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform {
namespace {

TEST(Cp437, KnownGlyphs) {
  struct Case {
    std::uint8_t byte;
    char32_t unicode;
  };
  const Case cases[] =
      {
          {0xC9, U'\u2554'},  // double-line top-left corner
          {0xCD, U'\u2550'}, {0xBB, U'\u2557'}, {0xBA, U'\u2551'}, {0xC4, U'\u2500'},
          {0xB3, U'\u2502'}, {0xDA, U'\u250C'}, {0xB0, U'\u2591'}, {0xDB, U'\u2588'},
          {0x01, U'\u263A'},  // the smiley, not Ctrl+A
          {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x1B, U'\u2190'}, {0x1F, U'\u25BC'},
          {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x82, U'\u00E9'}, {0x9E, U'\u20A7'},
          {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'},
          {0xFF, U'\u00A0'}, {'A', U'A'},       {' ', U' '},       {'~', U'~'},
      };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.unicode) << "byte 0x" << std::hex << int(c.byte);
  }
  // Byte 0 shows as a blank, the same glyph as byte 0x20.
  EXPECT_EQ(Cp437ToUnicode(0x00), U' ');
}

TEST(Cp437, EveryByteRoundTripsThroughItsOwnGlyph) {
  std::set<char32_t> glyphs;
  // Starts at 1 because byte 0 shares the blank with 0x20, and one glyph cannot lead back to two
  // bytes.
  for (int byte = 1; byte < 256; ++byte) {
    char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(glyphs.insert(glyph).second) << "byte 0x" << std::hex << byte << " repeats a glyph";
    EXPECT_GE(glyph, U' ') << "byte 0x" << std::hex << byte << " shows as a control character";
    // Keeps out DEL and the control range 0x80 to 0x9F, which a terminal may act on. U+00A0, the
    // glyph of byte 0xFF, is just outside the range and allowed.
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << "byte 0x" << std::hex << byte;
    EXPECT_EQ(UnicodeToCp437(glyph), byte) << "byte 0x" << std::hex << byte;
  }
}

TEST(Cp437, CharactersThePcLacksHaveNoByte) {
  // The last two are control characters whose numbers do exist as bytes. Byte 0x1B stands for the
  // left arrow U+2190 and byte 0 for a blank, so neither character may be mapped by its number.
  for (char32_t ch :
       {U'\u20AC', U'\u4E2D', U'\u00E3', U'\u2603', U'\U0001F600', U'\u001B', U'\u0000'}) {
    EXPECT_FALSE(UnicodeToCp437(ch)) << "U+" << std::hex << std::uint32_t(ch);
  }
}

TEST(Cp437, AsciiFallbackIsPrintableAscii) {
  for (int byte = 0; byte < 256; ++byte) {
    char shown = AsciiFallback(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(shown >= 0x20 && shown <= 0x7E) << "byte 0x" << std::hex << byte;
    // Printable ASCII must stand for itself; the other bytes only have to become something
    // printable.
    if (byte >= 0x20 && byte <= 0x7E) {
      EXPECT_EQ(shown, byte);
    }
  }
}

TEST(Cp437, AsciiFallbackDrawsBoxesAndLetters) {
  struct Case {
    std::uint8_t byte;
    char shown;
  };
  // Single and double corners both become a plus and both verticals a bar, but the horizontals
  // stay apart: a minus for single, an equals sign for double. Accented letters lose their accent,
  // so 0x82 gives e.
  const Case cases[] = {
      {0xC9, '+'}, {0xBB, '+'}, {0xC8, '+'}, {0xBC, '+'}, {0xCE, '+'}, {0xDA, '+'},
      {0xB3, '|'}, {0xBA, '|'}, {0xC4, '-'}, {0xCD, '='}, {0xDB, '#'}, {0xB1, '#'},
      {0x80, 'C'}, {0x82, 'e'}, {0x9A, 'U'}, {0xA4, 'n'}, {0xE1, 'B'}, {0xFF, ' '},
      {0x00, ' '}, {0x10, '>'}, {0x11, '<'}, {0x18, '^'}, {0x19, 'v'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiFallback(c.byte), c.shown) << "byte 0x" << std::hex << int(c.byte);
  }
  // Every line-drawing byte stands in as a line or a crossing.
  for (int byte = 0xB3; byte <= 0xDA; ++byte) {
    char shown = AsciiFallback(static_cast<std::uint8_t>(byte));
    EXPECT_NE(std::string("+-=|").find(shown), std::string::npos) << "byte 0x" << std::hex << byte;
  }
}

// One example for each encoded length, from one to four bytes. U+00E9 splits into the bits 00011
// and 101001, which gives C3 A9.
TEST(Cp437, Utf8) {
  EXPECT_EQ(Utf8Of(U'A'), "A");
  EXPECT_EQ(Utf8Of(U'\u00E9'), "\xC3\xA9");
  EXPECT_EQ(Utf8Of(U'\u2554'), "\xE2\x95\x94");
  EXPECT_EQ(Utf8Of(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace platform
