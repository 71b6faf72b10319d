/*
 * Converts UTF-8 text to the PC's character set, stopping at the first character that has no place
 * there, and counts characters for aligning columns.
 */
#include "cli/name_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/console/cp437.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

// At least four digits, more where needed: U+20AC, U+1F600.
std::string CodePointName(char32_t ch) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(ch));
  return name;
}

}  // namespace

Cp437Encoding EncodeCp437(std::string_view utf8) {
  Cp437Encoding result;
  Text bytes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    // NextCodePoint moves at past the character, so its first byte is remembered for quoting it in
    // the problem.
    const std::size_t start = at;
    const std::optional<char32_t> ch = platform::NextCodePoint(utf8, at);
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
      // Control characters are named by number only, since printing them could disturb the
      // terminal.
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
    // Continuation bytes (binary 10xxxxxx) are not counted, so a two-byte "é" has width 1.
    if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

}  // namespace cli
