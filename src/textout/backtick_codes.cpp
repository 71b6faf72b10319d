#include <algorithm>
#include <array>
#include <string_view>

#include "textout/coded_text.h"
#include "textout/text_helpers.h"

namespace textout {

namespace {

struct BacktickCode {
  char code;
  std::string_view command;
};

// Every colour code gives background 0 with blink off.
constexpr std::array<BacktickCode, 15> kColourCodes{{
    {'1', "~C01"}, {'2', "~C02"}, {'3', "~C03"}, {'4', "~C04"}, {'5', "~C05"},
    {'6', "~C06"}, {'7', "~C07"}, {'8', "~C08"}, {'9', "~C09"}, {'0', "~C0A"},
    {'!', "~C0B"}, {'@', "~C0C"}, {'#', "~C0D"}, {'$', "~C0E"}, {'%', "~C0F"},
}};

const BacktickCode* FindColourCode(char c) {
  for (const BacktickCode& entry : kColourCodes) {
    if (entry.code == c) return &entry;
  }
  return nullptr;
}

}  // namespace

// One pass over the text, with the result the rewrite has when the text is
// cut to 255 characters after every colour code: a code grows the text by two,
// and what then stands past the 255th character is lost, later codes with it.
Text BacktickToTilde(std::string_view text) {
  const std::string_view s = text.substr(0, std::min(text.size(), platform::kTextMax));
  Text out;
  out.reserve(std::min(2 * s.size(), platform::kTextMax));  // a code at most doubles its two characters
  std::size_t end = s.size();  // where the text is cut so far
  std::size_t i = 0;
  while (i < end) {
    if (s[i] != '`') {
      out += s[i++];
      continue;
    }
    // "``" is no escape: a "`" that loses its code leaves the next one to pair with what follows.
    if (i + 1 == end) break;  // a closing "`" is dropped
    const char c = UpperChar(s[i + 1]);
    if (const BacktickCode* colour = FindColourCode(c)) {
      out += colour->command;
      i += 2;
      if (out.size() >= platform::kTextMax) {
        out.resize(platform::kTextMax);
        break;
      }
      end = std::min(end, i + (platform::kTextMax - out.size()));
    } else if (c == 'B') {
      i += 2;
    } else {
      i += 1;
    }
  }
  return out;
}

}  // namespace textout
