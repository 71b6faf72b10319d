/*
 * Turns a record's bytes into text and back without loss, the high half of each byte first, so
 * decoding an encoded record gives the same bytes.
 */
#include "editor/record_hex.h"

#include <cstdint>

#include "textout/text_to_int.h"

namespace editor {

std::string RecordHex(const RecordBytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::optional<RecordBytes> RecordFromHex(std::string_view hex) {
  RecordBytes bytes{};
  if (hex.size() != bytes.size() * 2) return std::nullopt;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = textout::HexDigit(hex[2 * i]);
    const int low = textout::HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167; two digits reach at most 255.
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace editor
