// The encoder's words, read once from the terminal's description.
#pragma once

#include <string>

#include "platform/terminal/cell_diff.h"
#include "platform/terminal/colours.h"

namespace platform {

// A string capability of the terminal, or nullptr when it has none.
const char* Capability(const char* name);

// A capability as it goes on the wire: padding ("$<5>") is for terminals of
// another age, where tputs would only add delays. Empty for a missing one.
std::string WithoutPadding(const char* value);

// Needs the terminal set up by curses (newterm); depth as the host chose it.
TerminalWords ReadTerminalWords(ColourDepth depth);

}  // namespace platform
