#include "textout/tilde_commands.h"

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
    case 'B':
      platform::SetBackground(console, HexDigitValue(command[2]));
      break;
    case 'C':
      SetColourPair(console, command[2], command[3]);
      break;
    case 'F':
      platform::SetForeground(console, HexDigitValue(command[2]));
      break;
    case 'W':
      platform::ClearScreen(console);
      break;
    case 'X':
      platform::MoveCursor(console, PositionOf(command.substr(2, 2)), platform::CursorRow(console));
      break;
    case 'Y':
      platform::MoveCursor(console, platform::CursorColumn(console), PositionOf(command.substr(2, 2)));
      break;
    case 'Z':
      platform::ClearToLineEnd(console);
      break;
    default:
      break;
  }
}

Text Translated(const CodedOutput& out, const Text& text) {
  return out.TranslateBackticks ? BacktickToTilde(text) : platform::Cut(text);
}

}  // namespace

std::size_t TildeCommandLength(char letter) {
  switch (UpperChar(letter)) {
    case 'B':
    case 'F':
      return 3;
    case 'C':
    case 'X':
    case 'Y':
      return 4;
    case 'W':
    case 'Z':
      return 2;
    default:
      return 1;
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

Text RenderCodes(CodedOutput& out, const Text& text) {
  const Text s = Translated(out, text);
  if (s.find('~') == Text::npos) return s;
  platform::Console& console = out.machine.console;
  const std::string_view rest = s;
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] != '~') {
      platform::ConsoleWriteChar(console, static_cast<std::uint8_t>(rest[i]));
      ++i;
      continue;
    }
    if (i + 1 == rest.size()) break;  // a closing "~" is dropped
    const std::size_t length = TildeCommandLength(rest[i + 1]);
    // A command cut short by the end of the text is dropped with what remains and changes nothing.
    if (i + length > rest.size()) break;
    if (length > 1) CarryOut(console, rest.substr(i, length));
    i += length;
  }
  return Text();
}

Text StripCodes(const CodedOutput& out, const Text& text) {
  Text s = Translated(out, text);
  for (std::size_t p = s.find('~'); p != Text::npos; p = s.find('~', p)) {
    const std::size_t length = (p + 1 < s.size()) ? TildeCommandLength(s[p + 1]) : 1;
    s.erase(p, length);  // erase stops at the end, like a command cut short
  }
  return s;
}

}  // namespace textout
