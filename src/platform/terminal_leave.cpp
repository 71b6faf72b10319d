#include "platform/terminal_leave.h"

namespace platform {

namespace {

std::string DefaultLook(const TerminalWords& words, ColourDepth depth, const TerminalTaken& taken) {
  // Only a monochrome pen can be the terminal's own look: colours are always
  // set explicitly, never left to the terminal's defaults.
  if (taken.penKnown && taken.pen == WireLook{}) return "";
  // SGR 0 ends every rendition and colour where the terminal speaks ANSI;
  // the encoder never changes the character set, so sgr0's other parts have
  // nothing to undo.
  if (words.ansiRendition) return "\x1b[m";
  std::string out = words.plain;
  if (depth != ColourDepth::Mono) out += words.defaultColours;
  return out;
}

std::string CursorBack(const TerminalWords& words, const TerminalTaken& taken) {
  if (taken.cursorShown == 0) return taken.blockShown ? words.cursorNormal : words.cursorShow;
  if (taken.cursorShown == 2) return words.cursorNormal;
  return "";
}

}  // namespace

std::string CursorShowOf(const std::string& hidden, const std::string& normal) {
  const bool privateMode = hidden.size() > 4 && hidden.compare(0, 3, "\x1b[?") == 0 && hidden.back() == 'l' &&
                           hidden.find_first_not_of("0123456789", 3) == hidden.size() - 1;
  if (!privateMode) return normal;
  const std::string shown = hidden.substr(0, hidden.size() - 1) + "h";
  return normal.find(shown) != std::string::npos ? shown : normal;
}

std::string LeaveSequence(const TerminalWords& words, ColourDepth depth, const TerminalTaken& taken) {
  std::string out = DefaultLook(words, depth, taken);
  out += CursorBack(words, taken);
  if (taken.keypadOn) out += words.keypadLocal;
  out += words.enterAlternate.empty() ? words.clearScreen : words.leaveAlternate;
  return out;
}

}  // namespace platform
