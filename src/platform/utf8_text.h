// UTF-8 text as the program reads it: one code point at a time, and made safe
// to show in a message, whatever bytes it holds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code point at `at`, moving `at` past it; nullopt (with `at` unmoved) for
// bytes that are no valid UTF-8, overlong forms and surrogates included.
std::optional<char32_t> NextCodePoint(std::string_view utf8, std::size_t& at);

// The text with every control character (C1 included: some terminals obey
// them) and every byte that is no UTF-8 as \xNN, the rest as it is.
std::string Printable(std::string_view text);

}  // namespace platform
