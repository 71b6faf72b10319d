// PromptText: a line of text asked for in the prompt window.
#pragma once

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {

// Asks for at most maxLen characters (1..255), starting from defaultText; with
// `upper` typed letters are stored as capitals. The accepted text, or
// defaultText when the prompt is cancelled.
Text PromptText(Machine& machine, int x, int y, int maxLen, const Text& prompt, const Text& title,
                const Text& defaultText, bool upper);

}  // namespace platform
