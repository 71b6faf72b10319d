// Giving the terminal back: the bytes that undo what the program did to it,
// chosen from what the host and the encoder know of the state they left it
// in, and nothing more. Pure: the words come in, the bytes go out as one.
#pragma once

#include <string>

#include "platform/terminal_colours.h"
#include "platform/terminal_output.h"

namespace platform {

// What the program has done to the terminal since it took it over.
struct TerminalTaken {
  bool penKnown = false;  // false: curses or a lost write may have left any look
  WireLook pen;           // the look the terminal writes in, when known
  int cursorShown = -1;   // -1 the terminal's own look, 0 hidden (civis), 1 normal (cnorm), 2 block (cvvis)
  bool blockShown = false;  // cvvis went out at some time, so blinking or size may differ from cnorm's
  bool keypadOn = false;    // smkx went out
};

// The part of cnorm that undoes civis alone: when civis is the DEC private
// mode "\e[?Nl" and cnorm holds "\e[?Nh", that mode; otherwise all of cnorm.
std::string CursorShowOf(const std::string& hidden, const std::string& normal);

// In this order: the default look (only when the pen may be another), the
// cursor shown (only when hidden or a block), keypad transmit off, then the
// alternate screen left, or, where there is none, the program's screen
// cleared so that what comes next starts at the top.
std::string LeaveSequence(const TerminalWords& words, ColourDepth depth, const TerminalTaken& taken);

}  // namespace platform
