/*
 * Decodes UTF-8 strictly and, on top of that, escapes what a message should not show raw.
 * Printable relies on the decoder leaving its position unmoved on failure, which lets it escape
 * one byte and try again at the next.
 */
#include "platform/utf8_text.h"

#include <cstdint>
#include <cstdio>

namespace platform {

// The caller must keep `at` below the size, since the lead byte is read unchecked.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(s[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > s.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(s[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  at += length;
  return value;
}

std::string Printable(std::string_view text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const std::optional<char32_t> ch = NextCodePoint(text, at);
    if (ch && *ch >= 0x20 && *ch != 0x7F && (*ch < 0x80 || *ch >= 0xA0)) {
      shown.append(text.substr(start, at - start));
      continue;
    }
    if (!ch) at = start + 1;
    // A refused character is escaped byte by byte, so U+0085 comes out as \xC2\x85.
    for (std::size_t i = start; i < at; ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<std::uint8_t>(text[i]));
      shown += hex;
    }
  }
  return shown;
}

}  // namespace platform
