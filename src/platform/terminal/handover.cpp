/*
 * Composes the byte strings that take a terminal over and give it back, by cutting known sequences
 * out of the terminal's capability strings and joining the rest. SplitTitleStack, CursorShowOf and
 * KeypadTransmitNeeded work on single capabilities; TakeOverBytes and LeaveSequence use
 * capabilities already prepared. What the program did is passed in as TerminalTaken, so the leave
 * bytes match the modes really switched on. No state is kept here and nothing is written to the
 * terminal.
 */
#include "platform/terminal/handover.h"

#include <cstddef>

namespace platform {

namespace {

std::string DefaultLook(const TerminalCapabilities& caps, ColourDepth depth,
                        const TerminalTaken& taken) {
  // Only a monochrome pen can be the terminal's own look: colours are always
  // set explicitly, never left to the terminal's defaults.
  if (taken.penKnown && taken.pen == WireLook{}) return "";
  // SGR 0 ends every rendition and colour where the terminal speaks ANSI;
  // the encoder never changes the character set, so sgr0's other parts have
  // nothing to undo.
  if (caps.ansiRendition) return "\x1b[m";
  std::string out = caps.plain;
  if (depth != ColourDepth::Mono) out += caps.defaultColours;
  return out;
}

// cursorShow may only unhide the cursor, so once a block has been shown the whole of cnorm is
// needed to undo its shape or blinking too.
std::string CursorBack(const TerminalCapabilities& caps, const TerminalTaken& taken) {
  if (taken.cursorShown == CursorLook::Hidden) {
    return taken.blockShown ? caps.cursorNormal : caps.cursorShow;
  }
  if (taken.cursorShown == CursorLook::Block) return caps.cursorNormal;
  return "";
}

bool IsDigits(const std::string& s, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// Where "\e[<op>;...t" (a window operation, parameters digits and ';')
// starts in s, and its length; npos when there is none.
std::size_t FindWindowOp(const std::string& s, const std::string& op, std::size_t& length) {
  const std::string start = "\x1b[" + op;
  for (std::size_t at = s.find(start); at != std::string::npos; at = s.find(start, at + 1)) {
    std::size_t end = at + start.size();
    while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == ';')) ++end;
    const bool ends = end < s.size() && s[end] == 't';
    // The operation number must end where op does. In "\e[22;0;0t" a ';' follows "22", so it
    // matches with length 9; in "\e[220t" a '0' follows, so it is passed over.
    const bool whole = end == at + start.size() || s[at + start.size()] == ';';
    if (ends && whole) {
      length = end + 1 - at;
      return at;
    }
  }
  return std::string::npos;
}

void EraseFirst(std::string& s, const std::string& part) {
  if (part.empty()) return;
  const std::size_t at = s.find(part);
  if (at != std::string::npos) s.erase(at, part.size());
}

}  // namespace

std::string CursorShowOf(const std::string& hidden, const std::string& normal) {
  // For example "\e[?25l" gives "\e[?25h", which is returned alone when cnorm is "\e[?12l\e[?25h".
  // A civis that sets several modes has a ';' among its digits, fails IsDigits and gets all of
  // cnorm.
  const bool privateMode = hidden.size() > 4 && hidden.compare(0, 3, "\x1b[?") == 0 &&
                           hidden.back() == 'l' && IsDigits(hidden, 3, hidden.size() - 1);
  if (!privateMode) return normal;
  const std::string shown = hidden.substr(0, hidden.size() - 1) + "h";
  return normal.find(shown) != std::string::npos ? shown : normal;
}

AlternateScreen SplitTitleStack(const std::string& smcup, const std::string& rmcup) {
  AlternateScreen w{smcup, rmcup, "", rmcup};
  std::size_t saveLength = 0, restoreLength = 0;
  const std::size_t save = FindWindowOp(smcup, "22", saveLength);
  const std::size_t restore = FindWindowOp(rmcup, "23", restoreLength);
  if (save == std::string::npos || restore == std::string::npos) return w;
  w.titleSave = smcup.substr(save, saveLength);
  w.enter.erase(save, saveLength);
  w.leave.erase(restore, restoreLength);
  return w;
}

// Whatever is left after both modes are cut out needs smkx: "\e[?1h\e=" leaves nothing and gives
// false, as does an empty smkx.
bool KeypadTransmitNeeded(const std::string& smkx) {
  std::string rest = smkx;
  EraseFirst(rest, "\x1b[?1h");
  EraseFirst(rest, "\x1b=");
  return !rest.empty();
}

bool TakesMouseAndPaste(std::string_view term, bool reportsMouse) {
  if (reportsMouse) return true;
  for (std::string_view family : {"xterm", "tmux", "screen", "rxvt", "linux"}) {
    if (term.substr(0, family.size()) != family) continue;
    // The family name must be the whole of TERM or end at '-' or '.', so "xterm-256color" matches
    // and "xterms" does not.
    if (term.size() == family.size() || term[family.size()] == '-' || term[family.size()] == '.') {
      return true;
    }
  }
  return false;
}

std::string TakeOverBytes(const std::string& cursesBytes, const TerminalCapabilities& caps) {
  std::string out = cursesBytes;
  EraseFirst(out, caps.titleSave);
  if (!caps.keypadNeeded) EraseFirst(out, caps.keypadTransmit);
  out += caps.mouseAndPasteOn;
  return out;
}

std::string LeaveSequence(const TerminalCapabilities& caps, ColourDepth depth,
                          const TerminalTaken& taken) {
  std::string out = DefaultLook(caps, depth, taken);
  out += CursorBack(caps, taken);
  if (taken.keypadOn) out += caps.keypadLocal;
  if (taken.mouseAndPasteOn) out += caps.mouseAndPasteOff;
  if (caps.enterAlternate.empty()) {
    out += caps.clearScreen;
  } else {
    out += taken.titleSaved ? caps.leaveAlternateRestoringTitle : caps.leaveAlternate;
  }
  return out;
}

std::string CrashLeaveSequence(const TerminalCapabilities& caps, ColourDepth depth,
                               const TerminalTaken& taken) {
  // The unknown pen forces the look to be reset. The keypad, title and mouse flags are copied as
  // they stand, so a prepared sequence fits only while those flags stay the same.
  TerminalTaken any = taken;
  any.penKnown = false;
  any.cursorShown = CursorLook::Hidden;
  any.blockShown = true;  // cnorm then undoes a hidden cursor and a block alike
  return LeaveSequence(caps, depth, any);
}

}  // namespace platform
