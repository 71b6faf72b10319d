// The PC character set (code page 437) as data: each byte's Unicode glyph, a
// plain ASCII stand-in, and the way back for typed characters. The console
// holds CP437 bytes; whoever shows them or reads them as text uses this.
#pragma once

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

}  // namespace platform
