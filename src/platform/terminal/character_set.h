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
};

// In a UTF-8 locale the PC glyphs, each one column wide by this system's
// reckoning (a glyph it calls wider or unprintable gets its ASCII stand-in, so
// columns never shift); otherwise ASCII throughout.
TerminalGlyphs GlyphsForLocale(bool utf8);

// Appends one of the table's glyphs as the terminal takes it: UTF-8 in a UTF-8
// locale, otherwise the ASCII byte itself.
void AppendGlyph(std::string& out, const TerminalGlyphs& glyphs, wchar_t glyph);

}  // namespace platform
