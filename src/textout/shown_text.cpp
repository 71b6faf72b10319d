/*
 * Turns code page 437 bytes into text for output elsewhere, byte by byte through the platform's
 * tables. ReadableName first removes the colour codes, then converts what is left with ShownText.
 */
#include "textout/shown_text.h"

#include <cstdint>

#include "platform/console/cp437.h"
#include "textout/backtick_codes.h"
#include "textout/strip_codes.h"

namespace textout {

std::string ShownText(std::string_view cp437, bool utf8) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;  // the same in both
    } else if (utf8) {
      out += platform::Utf8Of(platform::Cp437ToUnicode(byte));
    } else {
      out += platform::AsciiFallback(byte);
    }
  }
  return out;
}

// The backtick rewrite also cuts the name to 255 characters, before the codes are taken out.
std::string ReadableName(std::string_view stored, bool utf8) {
  // The record screen translates backticks for the whole run.
  return ShownText(VisibleText(BacktickToTilde(stored)), utf8);
}

// Unlike ShownText, this has no ASCII fallback, and byte 0 skips the table to stay a NUL inside
// the string.
std::string ReversibleUnicode(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == 0) {
      out += '\0';
    } else {
      out += platform::Utf8Of(platform::Cp437ToUnicode(byte));
    }
  }
  return out;
}

}  // namespace textout
