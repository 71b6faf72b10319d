// The encoder's words, read once from the terminal's description.
#pragma once

#include "platform/terminal_colours.h"
#include "platform/terminal_output.h"

namespace platform {

// Needs the terminal set up by curses (newterm); depth as the host chose it.
TerminalWords ReadTerminalWords(ColourDepth depth);

}  // namespace platform
