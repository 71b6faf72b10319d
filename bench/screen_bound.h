// The lower bound of bytes on the wire: what a tight encoder needs to turn the
// screen the terminal shows into the next one. It writes only the cells that
// look different (a blank shows only its background), each glyph in UTF-8,
// with the shortest colour change (foreground, background and blink combined
// in one sequence), the cheapest cursor move (relative, absolute, CR, LF,
// tab, or writing through a few unchanged cells when that is cheaper), and
// shows, hides and places the cursor as the next screen has it.
// Erase and repeat operations are left out on purpose: the bound counts
// characters, colour changes and cursor moves only.
#pragma once

#include <cstdint>

#include "platform/console/console.h"

namespace bench {

// What the terminal holds between screens, as the tight encoder left it.
struct WireState {
  int next = 0;          // 0-based cell index the next glyph would go to
  bool pending = false;  // the last glyph went into column 80: the cursor waits there
  std::uint8_t attribute = 0x07;
  bool cursorVisible = true;
};

// The state of a terminal that has just entered the alternate screen and
// cleared it in light grey on black, and what that costs ("\e[?1049h",
// "\e[37;40m", "\e[2J", and on an xterm the mouse and paste modes asked for,
// "\e[?1000;1006;2004h").
WireState FreshTerminal();
inline constexpr int kMouseAndPasteModeBytes = 18;
inline constexpr int kFreshTerminalBytes = 8 + 8 + 4 + kMouseAndPasteModeBytes;
// Leaving: "\e[?1049l", "\e[?25h" when hidden, "\e[m", and the mouse and
// paste modes undone, "\e[?1000;1006;2004l".
int LeaveBytes(const WireState& state);

// Bytes to turn `shown` into `next`; updates state to the encoder's end.
int BoundBytes(const platform::Console& shown, const platform::Console& next, WireState& state);

// Used by the calculator and its checks.
int MoveBytes(int fromRow, int fromColumn, bool pending, int toRow, int toColumn);
int ColourBytes(std::uint8_t from, std::uint8_t to);
bool LooksAlike(const platform::Cell& a, const platform::Cell& b);

}  // namespace bench
