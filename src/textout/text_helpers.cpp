// Placeholder until the text helpers land.
#include "textout/text_helpers.h"

#include <stdexcept>

namespace textout {

[[noreturn]] static void NotYet() { throw std::logic_error("text helpers not built yet"); }
Text RepeatChar(std::uint8_t, char) { NotYet(); }
Text IntText(std::int32_t) { NotYet(); }
Text CommaNumber(std::int32_t) { NotYet(); }
std::int32_t TextToInt(std::string_view) { NotYet(); }
Text UpperText(std::string_view) { NotYet(); }
Text AddBackslash(const Text&) { NotYet(); }

}  // namespace textout
