// What stays readable after the program leaves full-screen mode: the console's
// text printed to the normal screen, in colour where the terminal has it.
#pragma once

#include "platform/console.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_glyphs.h"

namespace platform {

// After endwin on a terminal without an alternate screen, the program's screen
// is still on the normal one: clears it, so that only what must stay is left.
void ClearLeftScreen();

// After endwin (and ClearLeftScreen): rows 1 to the last one that is not
// blank, each without its blank end, then every attribute reset. Writes to
// standard output.
void PrintKeptScreen(const Console& console, ColourDepth depth, const TerminalGlyphs& glyphs);

}  // namespace platform
