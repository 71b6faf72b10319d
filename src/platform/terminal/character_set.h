// The PC character set (code page 437) on a terminal: each byte's Unicode
// glyph for UTF-8 terminals, a plain ASCII stand-in for the others, the way
// back for typed characters, and how a glyph is written to the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The glyph of a CP437 byte. 0x01-0x1F and 0x7F are the PC's symbols (smileys,
// arrows, the house), never control characters; 0x00 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte of a Unicode character, if the PC has it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// A printable ASCII character (0x20-0x7E) that looks most like the byte:
// box lines become + - | =, accented letters their plain letter.
char AsciiFallback(std::uint8_t byte);

std::string Utf8Of(char32_t ch);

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
