// What each CP437 byte is drawn as on this terminal, decided once at start.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct TerminalGlyphs {
  bool utf8 = false;
  std::array<wchar_t, 256> glyph{};
};

// In a UTF-8 locale the PC glyphs, each one column wide by this system's
// reckoning (a glyph it calls wider or unprintable gets its ASCII stand-in, so
// columns never shift); otherwise ASCII throughout.
TerminalGlyphs GlyphsForLocale(bool utf8);

}  // namespace platform
