// Waiting for one key out of a set of command keys.
#pragma once

#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace textout {

// The command key a click on a console cell stands for, if any.
using ClickedKey = std::optional<char> (*)(int column, int row);

// Waits for a key whose upper-case form occurs in set (searched as passed) and
// returns that form. The scan code of a key without a character is tested like
// a typed character. A paste is never a command; a click counts as the key
// clickedKey gives for its cell (none without one). Nothing is echoed.
char GetKeyFromSet(platform::Machine& machine, std::string_view set,
                   ClickedKey clickedKey = nullptr);

}  // namespace textout
