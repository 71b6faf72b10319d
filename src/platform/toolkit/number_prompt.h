// PromptNumber: a whole number in a range asked for in the prompt window, and
// its plain rules: the field's width and what counts as a whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {

// Asks for a number from min to max, starting from defaultValue; OK refuses
// any other text with a " Validation Error " box and keeps the window open.
// With `spin`, Alt+Up and Alt+Down step the value by one within the range.
// The accepted value, or defaultValue when the prompt is cancelled.
std::int32_t PromptNumber(Machine& machine, int x, int y, const Text& prompt, const Text& title,
                          std::int32_t defaultValue, std::int32_t min, std::int32_t max, bool spin);

// The longer of min and max written in decimal.
int NumberFieldWidth(std::int32_t min, std::int32_t max);

// The value of a field's text: blanks around it are ignored, a sign may lead,
// then decimal digits only; an empty or blank field is 0. Nullopt for any
// other text. Values far beyond 32 bits are held at +-10^18 (still out of range).
std::optional<std::int64_t> WholeNumberValue(std::string_view text);

}  // namespace platform
