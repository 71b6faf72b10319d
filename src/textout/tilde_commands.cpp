#include "textout/tilde_commands.h"

#include <algorithm>
#include <string_view>

#include "textout/coded_text.h"
#include "textout/text_helpers.h"

namespace textout {

namespace {

// A cursor command's argument as a position: the low 8 bits of its number.
int PositionOf(std::string_view argument) { return TextToInt(argument) & 0xFF; }

// Carries out the complete command at the start of command (its "~" first).
void CarryOut(platform::Console& console, std::string_view command) {
  switch (UpperChar(command[1])) {
    case 'B': platform::SetBackground(console, HexDigitValue(command[2])); break;
    case 'C': SetColourPair(console, command[2], command[3]); break;
    case 'F': platform::SetForeground(console, HexDigitValue(command[2])); break;
    case 'W': platform::ClearScreen(console); break;
    case 'X':
      platform::MoveCursor(console, PositionOf(command.substr(2, 2)), platform::CursorRow(console));
      break;
    case 'Y':
      platform::MoveCursor(console, platform::CursorColumn(console),
                           PositionOf(command.substr(2, 2)));
      break;
    case 'Z': platform::ClearToLineEnd(console); break;
    default: break;
  }
}

// Where the characters from `from` on that are no command end: at the next
// "~" or the text's end. A loop, not a library search: the stretches between
// colour commands are a few characters long.
std::size_t PlainRunEnd(std::string_view s, std::size_t from) {
  std::size_t end = from;
  while (end < s.size() && s[end] != '~') ++end;
  return end;
}

}  // namespace

std::size_t TildeCommandLength(char letter) {
  switch (UpperChar(letter)) {
    case 'B':
    case 'F': return 3;
    case 'C':
    case 'X':
    case 'Y': return 4;
    case 'W':
    case 'Z': return 2;
    default: return 1;
  }
}

int HexDigitValue(char c) {
  const char u = UpperChar(c);
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return 0;
}

void SetColourPair(platform::Console& console, char b, char f) {
  const int vb = HexDigitValue(b);
  const int vf = HexDigitValue(f);
  if (vb <= 7) {
    platform::SetForeground(console, vf);
    platform::SetBackground(console, vb);
  } else {
    platform::SetForeground(console, vf + 128);  // above 15: blink on
    platform::SetBackground(console, vb - 8);
  }
}

std::string_view TranslatedText(const CodedOutput& out, std::string_view text,
                                TranslationBuffer& buffer) {
  if (out.TranslateBackticks) return BacktickToTildeIn(text, buffer);
  return text.substr(0, std::min(text.size(), platform::kTextMax));
}

void WriteTranslated(platform::Console& console, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t tilde = PlainRunEnd(s, i);
    platform::ConsoleWrite(console, s.substr(i, tilde - i));
    i = tilde;
    if (i + 1 >= s.size()) break;  // the end, or a closing "~", which is dropped
    const std::size_t length = TildeCommandLength(s[i + 1]);
    // A command cut short by the end of the text is dropped with what remains and changes nothing.
    if (i + length > s.size()) break;
    if (length > 1) CarryOut(console, s.substr(i, length));
    i += length;
  }
}

// A command cut short by the end of the text takes the rest of it, as in the render.
Text VisibleText(std::string_view s) {
  Text visible;
  visible.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t tilde = PlainRunEnd(s, i);
    visible.append(s.substr(i, tilde - i));
    i = tilde;
    if (i == s.size()) break;
    i += (i + 1 < s.size()) ? TildeCommandLength(s[i + 1]) : 1;
  }
  return visible;
}

Text RenderCodes(CodedOutput& out, std::string_view text) {
  TranslationBuffer buffer;
  const std::string_view s = TranslatedText(out, text, buffer);
  if (s.find('~') == std::string_view::npos) return Text(s);
  WriteTranslated(out.machine.console, s);
  return Text();
}

Text StripCodes(const CodedOutput& out, std::string_view text) {
  TranslationBuffer buffer;
  return VisibleText(TranslatedText(out, text, buffer));
}

}  // namespace textout
