/*
 * Builds the 256-entry glyph table for each kind of locale and compares it byte by byte with the
 * code page 437 conversions, the ASCII fallback outside UTF-8 and the Unicode character in it.
 */
#include "platform/terminal/glyphs.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <string>

#include "platform/terminal/cp437.h"

namespace platform {
namespace {

TEST(TerminalGlyphs, OutsideUtf8EveryByteIsItsAsciiStandIn) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  EXPECT_FALSE(glyphs.utf8);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(glyphs.glyph[byte],
              static_cast<wchar_t>(AsciiFallback(static_cast<std::uint8_t>(byte))))
        << "byte 0x" << std::hex << byte;
  }
}

// The glyph widths come from the locale, so this test sets a UTF-8 one.
TEST(TerminalGlyphs, InUtf8EveryByteIsItsPcGlyph) {
  // Copied, because the next setlocale call may overwrite the returned string.
  std::string saved = setlocale(LC_CTYPE, nullptr);
  if (setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  TerminalGlyphs glyphs = GlyphsForLocale(true);
  setlocale(LC_CTYPE, saved.c_str());
  EXPECT_TRUE(glyphs.utf8);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(glyphs.glyph[byte],
              static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(byte))))
        << "byte 0x" << std::hex << byte;
  }
  // Pins one literal value, which an error shared by table and conversion would miss.
  EXPECT_EQ(glyphs.glyph[0xC9], L'\u2554');
}

}  // namespace
}  // namespace platform
