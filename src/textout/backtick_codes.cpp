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

Text BacktickToTilde(const Text& text) {
  Text s = platform::Cut(text);
  // Each pass removes the first "`" and inserts none, so the loop ends; "``"
  // is therefore no escape: the second "`" pairs with what follows it.
  for (std::size_t p = s.find('`'); p != Text::npos; p = s.find('`', p)) {
    if (p + 1 == s.size()) {
      s.erase(p, 1);
      break;
    }
    const char c = UpperChar(s[p + 1]);
    if (const BacktickCode* colour = FindColourCode(c)) {
      s.replace(p, 2, colour->command);
      s = platform::Cut(s);
      p += colour->command.size();
    } else if (c == 'B') {
      s.erase(p, 2);
    } else {
      s.erase(p, 1);
    }
  }
  return s;
}

}  // namespace textout
