// The pieces of PromptNumber that are plain rules: the field's width and what
// counts as a whole number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The longer of min and max written in decimal.
int NumberFieldWidth(std::int32_t min, std::int32_t max);

// The value of a field's text: blanks around it are ignored, a sign may lead,
// then decimal digits only; an empty or blank field is 0. Nullopt for any
// other text. Values far beyond 32 bits are held at +-10^18 (still out of range).
std::optional<std::int64_t> WholeNumberValue(std::string_view text);

}  // namespace platform
