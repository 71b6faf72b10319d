// Values typed or imported for names, UTF-8 text, as the PC characters the
// file holds; and the columns such text takes on a terminal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace cli {

using platform::Text;

// UTF-8 text as PC characters: U+0000 and every character the PC has, so
// textout::ReversibleUnicode's text gives its bytes back. The
// problem says why not: invalid UTF-8, or the first character the PC lacks.
struct Cp437Encoding {
  std::optional<Text> bytes;
  std::string problem;
};
Cp437Encoding EncodeCp437(std::string_view utf8);

// The columns UTF-8 text takes on a terminal: every PC glyph takes one.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace cli
