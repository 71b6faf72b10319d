// The PC character set on a terminal: what each CP437 byte is drawn as in
// this locale, and how a glyph is written to the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// What each CP437 byte is drawn as on this terminal, decided once at start.
struct TerminalGlyphs {
  bool utf8 = false;
  std::array<wchar_t, 256> glyph{};
  // The terminal's own line-drawing set (smacs ... rmacs), where it stands in
  // for the ASCII ones outside UTF-8; its glyphs are kAlternateGlyph plus the
  // byte the terminal draws in that set.
  std::string enterAlternate, leaveAlternate;
};

// The glyphs in the terminal's alternate character set.
inline constexpr wchar_t kAlternateGlyph = 0xE000;
inline bool IsAlternateGlyph(wchar_t glyph) {
  return glyph >= kAlternateGlyph && glyph < kAlternateGlyph + 0x80;
}

// In a UTF-8 locale the PC glyphs, each one column wide by this system's
// reckoning (a glyph it calls wider or unprintable gets its ASCII stand-in, so
// columns never shift); otherwise ASCII throughout.
TerminalGlyphs GlyphsForLocale(bool utf8);

// Outside UTF-8, the frame glyphs (lines and corners, shades and blocks,
// arrows, and the few signs the set has) from the terminal's alternate
// character set, as its acsc maps the VT100 set's letters; every other glyph,
// and every one where the terminal lacks acsc, smacs or rmacs, keeps its
// ASCII stand-in. Double lines are drawn single, the set having no others.
void UseAlternateCharacters(TerminalGlyphs& glyphs, const std::string& acsc,
                            const std::string& smacs, const std::string& rmacs);

// Writes glyphs one after another as the terminal takes them: UTF-8 in a
// UTF-8 locale, otherwise the ASCII byte itself, or the alternate set's byte
// with the set switched in as needed. Close switches it out again, and must
// come before anything else goes out (a move, a colour, the end).
class GlyphWriter {
 public:
  explicit GlyphWriter(const TerminalGlyphs& glyphs) : glyphs_(&glyphs) {}
  void Put(std::string& out, wchar_t glyph);
  void Close(std::string& out);

 private:
  const TerminalGlyphs* glyphs_;
  bool inAlternate_ = false;
};

}  // namespace platform
