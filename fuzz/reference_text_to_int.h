// A plain model of TextToInt, written the long way round: convert the whole
// text by the standard rule; if that fails, cut the text before the character
// where it stopped and convert once more; a second failure gives 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzref {

struct Conversion {
  bool ok = false;
  std::int32_t value = 0;
  std::size_t stop = 0;  // 1-based position of the character that ended a failed conversion
};

// The standard rule: blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits, running to the end of the text. A number beyond the
// 32-bit range stops at the digit that would carry it past.
inline Conversion Convert(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  }
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t magnitude = 0;
  std::size_t digits = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    const std::int64_t next = magnitude * (hex ? 16 : 10) + d;
    if (next > limit) break;
    magnitude = next;
    ++digits;
  }
  Conversion result;
  if (i < s.size() || digits == 0) {
    result.stop = i + 1;
    return result;
  }
  result.ok = true;
  result.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return result;
}

inline std::int32_t TextToInt(std::string_view text) {
  Conversion first = Convert(text);
  if (first.ok) return first.value;
  const std::string_view cut = text.substr(0, first.stop - 1);
  if (cut.empty()) return 0;
  Conversion second = Convert(cut);
  return second.ok ? second.value : 0;
}

}  // namespace fuzzref
