// Names between the PC characters of the file and the UTF-8 text of the
// command line: reversible for exports, the way back for values typed or
// imported, and the columns such text takes on a terminal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace cli {

using platform::Text;

// Every byte as Unicode, 0x00 as U+0000 and the others as the PC shows them,
// so that EncodeCp437 gives the same bytes back.
std::string ReversibleUnicode(std::string_view cp437);

// UTF-8 text as PC characters: U+0000 and every character the PC has. The
// problem says why not: invalid UTF-8, or the first character the PC lacks.
struct Cp437Encoding {
  std::optional<Text> bytes;
  std::string problem;
};
Cp437Encoding EncodeCp437(std::string_view utf8);

// The columns UTF-8 text takes on a terminal: every PC glyph takes one.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace cli
