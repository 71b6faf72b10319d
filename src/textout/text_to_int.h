// Reading a number from the start of a text.
#pragma once

#include <cstdint>
#include <string_view>

namespace textout {

// The value of the longest leading part that forms a number (blanks, sign,
// decimal or "$" hexadecimal); never fails.
std::int32_t TextToInt(std::string_view text);

}  // namespace textout
