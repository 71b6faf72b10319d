// Whether the terminal TERM names can show the screen at all: one terminfo
// knows, able to place the cursor. A dumb terminal would get a run-together
// stream and its keys acted on blind.
#pragma once

namespace platform {

// Looks TERM up, before curses takes anything over; throws std::runtime_error
// with the words the operator needs when the terminal cannot be used.
void RequireUsableTerminal();

}  // namespace platform
