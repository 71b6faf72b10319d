#include "cli/name_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/console/cp437.h"

namespace cli {

namespace {

// The next code point of UTF-8 text, moving `at` past it; nullopt for bytes
// that are no valid UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(s[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length = 0;
  char32_t value = 0;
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

std::string CodePointName(char32_t ch) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(ch));
  return name;
}

}  // namespace

std::string ReversibleUnicode(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    out += byte == 0 ? std::string(1, '\0') : platform::Utf8Of(platform::Cp437ToUnicode(byte));
  }
  return out;
}

Cp437Encoding EncodeCp437(std::string_view utf8) {
  Cp437Encoding result;
  Text bytes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::size_t start = at;
    const std::optional<char32_t> ch = NextCodePoint(utf8, at);
    if (!ch) {
      result.problem = "it is not valid UTF-8";
      return result;
    }
    if (*ch == 0) {
      bytes += '\0';
      continue;
    }
    const std::optional<std::uint8_t> byte = platform::UnicodeToCp437(*ch);
    if (!byte) {
      const std::string shown = *ch < 0x20 || *ch == 0x7F || (*ch >= 0x80 && *ch < 0xA0)
                                    ? ""
                                    : " \"" + std::string(utf8.substr(start, at - start)) + "\"";
      result.problem = "the PC character set has no " + CodePointName(*ch) + shown;
      return result;
    }
    bytes += static_cast<char>(*byte);
  }
  result.bytes = bytes;
  return result;
}

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (char c : utf8) {
    if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

std::string Printable(std::string_view text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const std::optional<char32_t> ch = NextCodePoint(text, at);
    // C1 controls count too: some terminals obey them.
    if (ch && *ch >= 0x20 && *ch != 0x7F && (*ch < 0x80 || *ch >= 0xA0)) {
      shown.append(text.substr(start, at - start));
      continue;
    }
    if (!ch) at = start + 1;
    for (std::size_t i = start; i < at; ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<std::uint8_t>(text[i]));
      shown += hex;
    }
  }
  return shown;
}

}  // namespace cli
