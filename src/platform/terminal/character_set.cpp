/*
 * Builds a table of what each CP437 byte is drawn as and writes glyphs from it into an output
 * string. GlyphsForLocale fills the table first. UseAlternateCharacters may then replace frame
 * entries with values from kAlternateGlyph upwards, which Put recognises and turns back into bytes
 * of the terminal's alternate set. The writer remembers whether that set is switched in, so a run
 * of frame glyphs shares one switch.
 */
#include "platform/terminal/character_set.h"

#include <wchar.h>

#include "platform/console/cp437.h"

namespace platform {

namespace {

// The VT100 line-drawing letter each frame glyph of the PC has its shape in.
struct AlternateOf {
  std::uint8_t byte;
  char vt100;
};
constexpr AlternateOf kAlternates[] = {
    // Lines and corners, double ones as single.
    {0xB3, 'x'},
    {0xBA, 'x'},
    {0xC4, 'q'},
    {0xCD, 'q'},
    {0xDA, 'l'},
    {0xC9, 'l'},
    {0xD5, 'l'},
    {0xD6, 'l'},
    {0xBF, 'k'},
    {0xBB, 'k'},
    {0xB7, 'k'},
    {0xB8, 'k'},
    {0xC0, 'm'},
    {0xC8, 'm'},
    {0xD3, 'm'},
    {0xD4, 'm'},
    {0xD9, 'j'},
    {0xBC, 'j'},
    {0xBD, 'j'},
    {0xBE, 'j'},
    {0xC3, 't'},
    {0xCC, 't'},
    {0xC6, 't'},
    {0xC7, 't'},
    {0xB4, 'u'},
    {0xB9, 'u'},
    {0xB5, 'u'},
    {0xB6, 'u'},
    {0xC2, 'w'},
    {0xCB, 'w'},
    {0xD1, 'w'},
    {0xD2, 'w'},
    {0xC1, 'v'},
    {0xCA, 'v'},
    {0xCF, 'v'},
    {0xD0, 'v'},
    {0xC5, 'n'},
    {0xCE, 'n'},
    {0xD7, 'n'},
    {0xD8, 'n'},
    // Shades and the block.
    {0xB0, 'a'},
    {0xB1, 'a'},
    {0xB2, 'a'},
    {0xDB, '0'},
    // Arrows: the focus and scroll marks, the spin arrows.
    {0x10, '+'},
    {0x1A, '+'},
    {0x11, ','},
    {0x1B, ','},
    {0x1E, '-'},
    {0x18, '-'},
    {0x1F, '.'},
    {0x19, '.'},
    // Signs.
    {0xF8, 'f'},
    {0xF1, 'g'},
    {0xF3, 'y'},
    {0xF2, 'z'},
    {0xE3, '{'},
    {0x9C, '}'},
    {0xFA, '~'},
    {0xF9, '~'},
    {0x07, '~'},
    {0x04, '`'},
};

}  // namespace

TerminalGlyphs GlyphsForLocale(bool utf8) {
  TerminalGlyphs glyphs;
  glyphs.utf8 = utf8;
  for (int byte = 0; byte < 256; ++byte) {
    auto b = static_cast<std::uint8_t>(byte);
    auto shown = static_cast<wchar_t>(AsciiFallback(b));
    if (utf8) {
      auto unicode = static_cast<wchar_t>(Cp437ToUnicode(b));
      // wcwidth goes by the current LC_CTYPE locale, so setlocale has to come before this call.
      if (wcwidth(unicode) == 1) shown = unicode;
    }
    glyphs.glyph[b] = shown;
  }
  return glyphs;
}

void UseAlternateCharacters(TerminalGlyphs& glyphs, const std::string& acsc,
                            const std::string& smacs, const std::string& rmacs) {
  if (glyphs.utf8 || acsc.empty() || smacs.empty() || rmacs.empty()) return;
  // acsc: pairs of a VT100 letter and the byte this terminal draws it with.
  std::array<char, 128> drawnAs{};
  // An unpaired last byte is ignored, and a later pair for the same letter replaces an earlier
  // one.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(acsc[i]);
    const auto drawn = static_cast<unsigned char>(acsc[i + 1]);
    // The letter check keeps the index inside the array. The printable range leaves 0 free to mean
    // "not mapped" and keeps kAlternateGlyph plus the byte within what IsAlternateGlyph accepts.
    // With "qq" in acsc, byte 0xC4 becomes 0xE071, and Put writes 0x71 again.
    if (letter < 0x80 && drawn > 0x20 && drawn < 0x7F) drawnAs[letter] = static_cast<char>(drawn);
  }
  bool any = false;
  for (const AlternateOf& a : kAlternates) {
    const char drawn = drawnAs[static_cast<unsigned char>(a.vt100)];
    if (drawn == 0) continue;
    glyphs.glyph[a.byte] = kAlternateGlyph + static_cast<wchar_t>(drawn);
    any = true;
  }
  if (!any) return;
  glyphs.enterAlternate = smacs;
  glyphs.leaveAlternate = rmacs;
}

void GlyphWriter::Put(std::string& out, wchar_t glyph) {
  if (IsAlternateGlyph(glyph)) {
    if (!inAlternate_) out += glyphs_->enterAlternate;
    inAlternate_ = true;
    out += static_cast<char>(glyph - kAlternateGlyph);
    return;
  }
  // An ordinary byte sent while the alternate set is in would be drawn as a line piece.
  Close(out);
  if (glyphs_->utf8) {
    out += Utf8Of(static_cast<char32_t>(glyph));
  } else {
    out += static_cast<char>(glyph);
  }
}

void GlyphWriter::Close(std::string& out) {
  if (inAlternate_) out += glyphs_->leaveAlternate;
  inAlternate_ = false;
}

}  // namespace platform
