// Taking the terminal over and giving it back: the bytes that set the
// terminal up for the program and those that undo it, chosen from the
// terminal's description and from what the program did, and nothing more.
// Pure: the capabilities come in, the bytes go out as one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/cell_diff.h"
#include "platform/terminal/colours.h"

namespace platform {

// The cursor's looks: the one the terminal had when taken over, hidden
// (civis), normal (cnorm) and block (cvvis).
enum class CursorLook : std::uint8_t { TerminalOwn, Hidden, Normal, Block };

// What the program has done to the terminal since it took it over.
struct TerminalTaken {
  bool penKnown = false;  // false: curses or a lost write may have left any look
  WireLook pen;           // the look the terminal writes in, when known
  CursorLook cursorShown = CursorLook::TerminalOwn;
  // cvvis went out at some time, so blinking or size may differ from cnorm's.
  bool blockShown = false;
  bool keypadOn = false;    // keypad transmit (smkx) went out
  bool titleSaved = false;  // the alternate screen was entered with the description's title save
  bool mouseAndPasteOn = false;  // the mouse and paste modes were asked for
};

// Mouse reports of clicks (1000) in the SGR form (1006, which any column can
// be told in), and bracketed paste (2004): one sequence each way.
inline constexpr std::string_view kMouseAndPasteOn = "\x1b[?1000;1006;2004h";
inline constexpr std::string_view kMouseAndPasteOff = "\x1b[?1000;1006;2004l";

// Whether to ask for them: only of a terminal of xterm's kind, one whose
// description reports the mouse (kmous), or one of the families whose keys
// the host knows (xterm, tmux, screen, rxvt, linux) by the name in TERM.
bool TakesMouseAndPaste(std::string_view term, bool reportsMouse);

// The part of cnorm that undoes civis alone: when civis is the DEC private
// mode "\e[?Nl" and cnorm holds "\e[?Nh", that mode; otherwise all of cnorm.
std::string CursorShowOf(const std::string& hidden, const std::string& normal);

// smcup and rmcup as the program uses them. xterm's carry a save and a
// restore of the window title ("\e[22;0;0t", "\e[23;0;0t") for programs
// that set one; this one never does, so the pair is taken out, and kept
// apart for when curses itself enters the alternate screen. Both stay whole
// unless both halves are there.
struct AlternateScreen {
  std::string enter, leave;         // without the title's save and restore
  std::string titleSave;            // what was taken out of smcup; empty: nothing
  std::string leaveRestoringTitle;  // rmcup as described
};
AlternateScreen SplitTitleStack(const std::string& smcup, const std::string& rmcup);

// Keypad transmit can stay off when smkx only sets the DEC cursor key and
// keypad application modes ("\e[?1h", "\e="): the terminal then sends the
// ANSI sequences the host knows as well, the number pad sends digits as a
// PC's does, and nothing is left to undo.
bool KeypadTransmitNeeded(const std::string& smkx);

// What curses wrote to take the terminal over (smcup, its resets, smkx), less
// the title save and, where it is not needed, keypad transmit; then the mouse
// and paste modes where the terminal takes them.
std::string TakeOverBytes(const std::string& cursesBytes, const TerminalCapabilities& caps);

// In this order: the default look (only when the pen may be another), the
// cursor shown (only when hidden or a block), keypad transmit off (only when
// it went out), the mouse and paste modes off (only when asked for), then the
// alternate screen left, or, where there is none, the program's screen
// cleared so that what comes next starts at the top.
std::string LeaveSequence(const TerminalCapabilities& caps, ColourDepth depth,
                          const TerminalTaken& taken);

// The leave sequence for a crash, prepared while the program runs: the look,
// the cursor and the modes put back whatever they are at the time.
std::string CrashLeaveSequence(const TerminalCapabilities& caps, ColourDepth depth,
                               const TerminalTaken& taken);

}  // namespace platform
