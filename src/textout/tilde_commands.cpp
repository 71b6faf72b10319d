/*
 * Finds the tilde commands in a translated text and carries them out on the console. A caller
 * takes the plain characters up to PlainRunEnd, asks TildeCommandLength how far the command at
 * that "~" reaches, and hands exactly that slice to CarryOutTildeCommand, which indexes it without
 * checking its size. A bad colour digit counts as 0 instead of failing.
 */
#include "textout/tilde_commands.h"

#include "textout/text_helpers.h"
#include "textout/text_to_int.h"

namespace textout {

namespace {

// A cursor command's argument as a position: the low 8 bits of its number.
int PositionOf(std::string_view argument) { return TextToInt(argument) & 0xFF; }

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
    // At least 1, so a loop advancing by this length cannot stall on an unknown letter.
    default: return 1;
  }
}

void CarryOutTildeCommand(platform::Console& console, std::string_view command) {
  switch (UpperChar(command[1])) {
    case 'B': platform::SetBackground(console, HexDigitValue(command[2])); break;
    case 'C': SetColourPair(console, command[2], command[3]); break;
    case 'F': platform::SetForeground(console, HexDigitValue(command[2])); break;
    case 'W': platform::ClearScreen(console); break;
    case 'X':
      // The column changes and the row is read back to stay. "12" gives 12, "$F" gives 15, and
      // "-1" becomes 255 through the low 8 bits.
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

// A loop, not a library search: the stretches between colour commands are a
// few characters long.
std::size_t PlainRunEnd(std::string_view s, std::size_t from) {
  std::size_t end = from;
  while (end < s.size() && s[end] != '~') ++end;
  return end;
}

int HexDigitValue(char c) {
  const int value = HexDigit(c);
  return value < 0 ? 0 : value;
}

void SetColourPair(platform::Console& console, char b, char f) {
  const int vb = HexDigitValue(b);
  const int vf = HexDigitValue(f);
  if (vb <= 7) {
    platform::SetForeground(console, vf);
    platform::SetBackground(console, vb);
  } else {
    // With b "C" and f "E", vb is 12 and vf 14: foreground 142, background 4.
    platform::SetForeground(console, vf + 128);  // above 15: blink on
    platform::SetBackground(console, vb - 8);
  }
}

}  // namespace textout
