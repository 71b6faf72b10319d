#include "platform/terminal/glyphs.h"

#include <wchar.h>

#include "platform/terminal/cp437.h"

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

}  // namespace platform
