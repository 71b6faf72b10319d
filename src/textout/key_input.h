// Waiting for one key out of a set of command keys.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace textout {

// Waits for a key whose upper-case form occurs in set (searched as passed) and
// returns that form. The scan code of a key without a character is tested like
// a typed character. Nothing is echoed.
char GetKeyFromSet(platform::Machine& machine, std::string_view set);

}  // namespace textout
