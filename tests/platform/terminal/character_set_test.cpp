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
  GlyphWriter toUtf8(utf8);
  toUtf8.Put(out, L'\u2554');
  toUtf8.Put(out, L'A');
  toUtf8.Close(out);
  EXPECT_EQ(out,
            "\xE2\x95\x94"
            "A");
  out.clear();
  GlyphWriter toAscii(ascii);
  toAscii.Put(out, L'+');
  toAscii.Put(out, L' ');
  toAscii.Close(out);
  EXPECT_EQ(out, "+ ");
}

// xterm's acsc, as its description gives it: the VT100 letters, each drawn as itself.
const std::string kXtermAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

// Outside UTF-8 the frame glyphs come from the terminal's alternate set,
// double lines drawn single; what the set lacks keeps its ASCII stand-in.
TEST(TerminalGlyphs, OutsideUtf8TheFrameIsDrawnInTheAlternateSet) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  UseAlternateCharacters(glyphs, kXtermAcsc, "\x1b(0", "\x1b(B");
  struct Case {
    std::uint8_t byte;
    wchar_t drawn;  // the alternate set's letter, or the ASCII stand-in
    bool alternate;
  };
  // The table in rows of four.
  // clang-format off
  const Case cases[] = {
      {0xC9, L'l', true},  {0xBB, L'k', true},  {0xC8, L'm', true},  {0xBC, L'j', true},
      {0xCD, L'q', true},  {0xBA, L'x', true},  {0xC4, L'q', true},  {0xB3, L'x', true},
      {0xDA, L'l', true},  {0xCE, L'n', true},  {0xC3, L't', true},  {0xB4, L'u', true},
      {0xC2, L'w', true},  {0xC1, L'v', true},  {0xB1, L'a', true},  {0xF8, L'f', true},
      {0xF1, L'g', true},  {0xE3, L'{', true},
      // xterm's set has no block (its stand-in), nor arrows, nor the square of the close icon.
      {0xDB, L'#', false}, {0x10, L'>', false}, {0xFE, L'#', false},
      {'A', L'A', false},  {0x82, L'e', false},
  };
  // clang-format on
  for (const Case& c : cases) {
    const wchar_t glyph = glyphs.glyph[c.byte];
    EXPECT_EQ(IsAlternateGlyph(glyph), c.alternate) << "byte 0x" << std::hex << int(c.byte);
    EXPECT_EQ(c.alternate ? glyph - kAlternateGlyph : glyph, c.drawn)
        << "byte 0x" << std::hex << int(c.byte);
  }

  // The Linux console's set has the block and the arrows, at letters of its own.
  TerminalGlyphs linux = GlyphsForLocale(false);
  UseAlternateCharacters(linux, "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
                         "\x0e", "\x0f");
  EXPECT_EQ(linux.glyph[0xDB], kAlternateGlyph + L'0');
  EXPECT_EQ(linux.glyph[0x10], kAlternateGlyph + L'+');
  EXPECT_EQ(linux.glyph[0x19], kAlternateGlyph + L'.');
}

TEST(TerminalGlyphs, WithoutTheWholeSetOrInUtf8TheGlyphsStay) {
  const TerminalGlyphs ascii = GlyphsForLocale(false);
  const TerminalGlyphs pc = GlyphsForLocale(true);
  struct Case {
    const char* what;
    bool utf8;
    std::string acsc, smacs, rmacs;
  };
  const Case cases[] = {
      {"no acsc", false, "", "\x1b(0", "\x1b(B"},
      {"no smacs", false, kXtermAcsc, "", "\x1b(B"},
      {"no rmacs", false, kXtermAcsc, "\x1b(0", ""},
      {"UTF-8", true, kXtermAcsc, "\x1b(0", "\x1b(B"},
  };
  for (const Case& c : cases) {
    TerminalGlyphs glyphs = GlyphsForLocale(c.utf8);
    UseAlternateCharacters(glyphs, c.acsc, c.smacs, c.rmacs);
    EXPECT_EQ(glyphs.glyph, c.utf8 ? pc.glyph : ascii.glyph) << c.what;
    EXPECT_TRUE(glyphs.enterAlternate.empty()) << c.what;
  }
}

// A run of the set's glyphs goes out between one smacs and one rmacs.
TEST(TerminalGlyphs, TheAlternateSetIsSwitchedInForItsGlyphsOnly) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  UseAlternateCharacters(glyphs, kXtermAcsc, "<in>", "<out>");
  std::string out;
  GlyphWriter writer(glyphs);
  for (int byte : {0xC9, 0xCD, 0xBB, 0x20, 0x4F, 0x4B, 0xBA}) {  // ╔═╗ OK║
    writer.Put(out, glyphs.glyph[static_cast<std::size_t>(byte)]);
  }
  writer.Close(out);
  writer.Close(out);
  EXPECT_EQ(out, "<in>lqk<out> OK<in>x<out>");
}

}  // namespace
}  // namespace platform
