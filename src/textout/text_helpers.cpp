/*
 * Turns numbers and paths into Text; UpperText cuts its input first and then shares the letter
 * loop of UpperPath, which keeps the full length.
 */
#include "textout/text_helpers.h"

#include <string>

namespace textout {

using platform::Cut;

Text RepeatChar(std::uint8_t count, char ch) { return Text(count, ch); }

Text IntText(std::int32_t value) { return std::to_string(value); }

Text CommaNumber(std::int32_t value) {
  const Text plain = IntText(value);
  // The sign is split off the text, since negating -2147483648 would overflow.
  const std::size_t first = (plain[0] == '-') ? 1 : 0;
  const std::size_t digits = plain.size() - first;
  Text out = plain.substr(0, first);
  for (std::size_t k = 0; k < digits; ++k) {
    out += plain[first + k];
    const std::size_t after = digits - 1 - k;
    // No "," follows the last digit. For -1250000 one comes after the 1 (6 digits left) and one
    // after the next 0 (3 left): -1,250,000.
    if (after > 0 && after % 3 == 0) out += ',';
  }
  return out;
}

Text UpperText(std::string_view text) { return UpperPath(Cut(text)); }

Text UpperPath(std::string_view path) {
  Text out(path);
  for (char& c : out) c = UpperChar(c);
  return out;
}

Text AddBackslash(const Text& path) {
  if (path.empty()) return path;
  const char last = path.back();
  if (last == '\\' || last == '/' || last == ':') return Cut(path);
  return Cut(path + '\\');
}

}  // namespace textout
