// What stays readable after the program leaves full-screen mode: the console's
// text printed to the normal screen, in colour where the terminal has it.
#pragma once

#include <string>

#include "platform/console/console.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/colours.h"

namespace platform {

// For after the program has left full-screen mode (and cleared its screen
// where there is no alternate one): rows 1 to the last one that is not blank,
// each without its blank end, then every attribute reset.
std::string KeptScreenBytes(const Console& console, const TerminalCapabilities& caps,
                            ColourDepth depth, const TerminalGlyphs& glyphs);

}  // namespace platform
