// The PC character set as a terminal shows it: each CP437 byte's Unicode
// glyph, and what its UTF-8 form costs on the wire.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

char32_t Cp437Glyph(std::uint8_t ch);
// The glyph of ch as the terminal receives it.
std::string Cp437Utf8(std::uint8_t ch);
int Utf8Length(char32_t c);
void AppendUtf8(std::string& out, char32_t c);
// Blank cells show only their background: their foreground and blink are invisible.
bool IsBlankGlyph(char32_t c);

}  // namespace bench
