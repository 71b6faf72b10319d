#include "textout/backtick_codes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "textout/text_helpers.h"

namespace textout {

namespace {

struct BacktickCode {
  char code;
  std::string_view command;
};

// Every colour code gives background 0 with blink off.
constexpr std::array<BacktickCode, 15> kColourCodes{{
    {'1', "~C01"},
    {'2', "~C02"},
    {'3', "~C03"},
    {'4', "~C04"},
    {'5', "~C05"},
    {'6', "~C06"},
    {'7', "~C07"},
    {'8', "~C08"},
    {'9', "~C09"},
    {'0', "~C0A"},
    {'!', "~C0B"},
    {'@', "~C0C"},
    {'#', "~C0D"},
    {'$', "~C0E"},
    {'%', "~C0F"},
}};

// The table above indexed by code character, so a code is found in one step;
// an empty command: no colour code.
constexpr std::array<std::string_view, 256> kCommandOfCode = [] {
  std::array<std::string_view, 256> commands{};
  for (const BacktickCode& entry : kColourCodes) {
    commands[static_cast<unsigned char>(entry.code)] = entry.command;
  }
  return commands;
}();

std::string_view ColourCommand(char c) { return kCommandOfCode[static_cast<unsigned char>(c)]; }

}  // namespace

// One pass over the text, with the result the rewrite has when the text is
// cut to 255 characters after every colour code: a code grows the text by two,
// and what then stands past the 255th character is lost, later codes with it.
std::string_view BacktickToTildeIn(std::string_view text, TranslationBuffer& buffer) {
  const std::string_view s = text.substr(0, std::min(text.size(), platform::kTextMax));
  char* const out = buffer.data();
  std::size_t length = 0;
  std::size_t end = s.size();  // where the text is cut so far
  std::size_t i = 0;
  while (i < end) {
    if (s[i] != '`') {
      out[length++] = s[i++];
      continue;
    }
    // "``" is no escape: a "`" that loses its code leaves the next one to pair with what follows.
    if (i + 1 == end) break;  // a closing "`" is dropped
    const char c = UpperChar(s[i + 1]);
    if (const std::string_view colour = ColourCommand(c); !colour.empty()) {
      for (char command : colour) out[length++] = command;
      i += 2;
      if (length >= platform::kTextMax) {
        length = platform::kTextMax;
        break;
      }
      end = std::min(end, i + (platform::kTextMax - length));
    } else if (c == 'B') {
      i += 2;
    } else {
      i += 1;
    }
  }
  return std::string_view(out, length);
}

Text BacktickToTilde(std::string_view text) {
  TranslationBuffer buffer;
  return Text(BacktickToTildeIn(text, buffer));
}

std::string_view TranslatedText(const CodedOutput& out, std::string_view text,
                                TranslationBuffer& buffer) {
  if (out.TranslateBackticks) return BacktickToTildeIn(text, buffer);
  return text.substr(0, std::min(text.size(), platform::kTextMax));
}

}  // namespace textout
