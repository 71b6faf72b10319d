#include "platform/terminal/character_set.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <set>
#include <string>

namespace platform {
namespace {

// What each byte is drawn as, sixteen bytes a row from 0x00: outside UTF-8
// its ASCII stand-in,
constexpr const char* kAsciiRows[16] = {
    " oov*****oomfdd*",   // 0x00
    "><|!PS_|^v><L-^v",   // 0x10
    " !\"#$%&'()*+,-./",  // 0x20
    "0123456789:;<=>?",   // 0x30
    "@ABCDEFGHIJKLMNO",   // 0x40
    "PQRSTUVWXYZ[\\]^_",  // 0x50
    "`abcdefghijklmno",   // 0x60
    "pqrstuvwxyz{|}~^",   // 0x70
    "CueaaaaceeeiiiAA",   // 0x80
    "EaAooouuyOUcLYPf",   // 0x90
    "aiounNao?--//!<>",   // 0xA0
    "###|++++++|+++++",   // 0xB0
    "++++-++++++++=++",   // 0xC0
    "+++++++++++#####",   // 0xD0
    "aBGpSsutFOOd8oen",   // 0xE0
    "=+><()/~o..vn2# ",   // 0xF0
};
// in UTF-8 its PC glyph.
constexpr const wchar_t* kPcGlyphRows[16] = {
    L" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼",       // 0x00
    L"►◄↕‼¶§▬↨↑↓→←∟↔▲▼",       // 0x10
    L" !\"#$%&'()*+,-./",      // 0x20
    L"0123456789:;<=>?",       // 0x30
    L"@ABCDEFGHIJKLMNO",       // 0x40
    L"PQRSTUVWXYZ[\\]^_",      // 0x50
    L"`abcdefghijklmno",       // 0x60
    L"pqrstuvwxyz{|}~⌂",       // 0x70
    L"ÇüéâäàåçêëèïîìÄÅ",       // 0x80
    L"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",       // 0x90
    L"áíóúñÑªº¿⌐¬½¼¡«»",       // 0xA0
    L"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",       // 0xB0
    L"└┴┬├─┼╞╟╚╔╩╦╠═╬╧",       // 0xC0
    L"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",       // 0xD0
    L"αßΓπΣσµτΦΘΩδ∞φε∩",       // 0xE0
    L"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",  // 0xF0 (the last a no-break space)
};

TEST(TerminalGlyphs, OutsideUtf8EveryByteIsItsAsciiStandIn) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  EXPECT_FALSE(glyphs.utf8);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(glyphs.glyph[byte], static_cast<wchar_t>(kAsciiRows[byte / 16][byte % 16]))
        << "byte 0x" << std::hex << byte;
  }
}

// The glyph widths come from the locale, so this test sets a UTF-8 one.
TEST(TerminalGlyphs, InUtf8EveryByteIsItsPcGlyph) {
  std::string saved = setlocale(LC_CTYPE, nullptr);
  if (setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  TerminalGlyphs glyphs = GlyphsForLocale(true);
  setlocale(LC_CTYPE, saved.c_str());
  EXPECT_TRUE(glyphs.utf8);
  for (int byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(glyphs.glyph[byte], kPcGlyphRows[byte / 16][byte % 16])
        << "byte 0x" << std::hex << byte;
  }
}

// The cell diff and the kept screen both write glyphs through this.
TEST(TerminalGlyphs, AGlyphIsWrittenAsTheLocaleTakesIt) {
  TerminalGlyphs utf8;
  utf8.utf8 = true;
  TerminalGlyphs ascii;
  std::string out;
  AppendGlyph(out, utf8, L'\u2554');
  AppendGlyph(out, utf8, L'A');
  EXPECT_EQ(out,
            "\xE2\x95\x94"
            "A");
  out.clear();
  AppendGlyph(out, ascii, L'+');
  AppendGlyph(out, ascii, L' ');
  EXPECT_EQ(out, "+ ");
}

}  // namespace
}  // namespace platform
