// Small text and number routines the editor and the colour output share.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace textout {

using platform::Text;
using platform::UpperChar;

Text RepeatChar(std::uint8_t count, char ch);
Text IntText(std::int32_t value);
// Decimal with "," between groups of three digits; the sign is never followed by ",".
Text CommaNumber(std::int32_t value);
// "a"-"z" to "A"-"Z"; every other byte unchanged.
Text UpperText(std::string_view text);
// UpperText of a path, whole: a path cut short names another file.
Text UpperPath(std::string_view path);
// The path with "\" added unless empty or ending with "\", "/" or ":".
Text AddBackslash(const Text& path);

}  // namespace textout
