#include "textout/text_to_int.h"

#include "textout/text_helpers.h"

namespace textout {

namespace {

// The digit's value in base 10 or 16, or -1 when it is no digit there.
int DigitValue(char c, int base) {
  const int value = HexDigit(c);
  return value < base ? value : -1;
}

}  // namespace

int HexDigit(char c) {
  const char u = UpperChar(c);
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

std::int32_t TextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // A number beyond the 32-bit range counts only as far as its leading part still fits.
  const std::int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) break;
    const std::int64_t next = magnitude * base + digit;
    if (next > limit) break;
    magnitude = next;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace textout
