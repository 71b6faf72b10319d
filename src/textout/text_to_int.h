// Reading a number from the start of a text, and the value of one digit.
#pragma once

#include <cstdint>
#include <string_view>

namespace textout {

// The value of the longest leading part that forms a number (blanks, sign,
// decimal or "$" hexadecimal); never fails.
std::int32_t TextToInt(std::string_view text);
// "0"-"9" give 0-9, "A"-"F" (either case) 10-15, every other character -1.
int HexDigit(char c);

}  // namespace textout
