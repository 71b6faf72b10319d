#include "platform/terminal/character_set.h"

#include <wchar.h>

#include "platform/console/cp437.h"

namespace platform {

TerminalGlyphs GlyphsForLocale(bool utf8) {
  TerminalGlyphs glyphs;
  glyphs.utf8 = utf8;
  for (int byte = 0; byte < 256; ++byte) {
    auto b = static_cast<std::uint8_t>(byte);
    auto shown = static_cast<wchar_t>(AsciiFallback(b));
    if (utf8) {
      auto unicode = static_cast<wchar_t>(Cp437ToUnicode(b));
      if (wcwidth(unicode) == 1) shown = unicode;
    }
    glyphs.glyph[b] = shown;
  }
  return glyphs;
}

void AppendGlyph(std::string& out, const TerminalGlyphs& glyphs, wchar_t glyph) {
  if (glyphs.utf8) {
    out += Utf8Of(static_cast<char32_t>(glyph));
  } else {
    out += static_cast<char>(glyph);
  }
}

}  // namespace platform
