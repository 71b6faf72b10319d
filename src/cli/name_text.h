// Names between the PC character set of the file and the UTF-8 text of the
// command line: readable for people, reversible for exports, and the way back
// for values typed or imported.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "textout/shown_text.h"

namespace cli {

using platform::Text;

// Every byte as Unicode, 0x00 as U+0000 and the others as the PC shows them,
// so that EncodeCp437 gives the same bytes back.
std::string ReversibleUnicode(std::string_view cp437);

// Names for people, as the journal's history shows them too.
using textout::ReadableName;
using textout::ShownText;

// UTF-8 text as PC characters: U+0000 and every character the PC has. The
// problem says why not: invalid UTF-8, or the first character the PC lacks.
struct Cp437Encoding {
  std::optional<Text> bytes;
  std::string problem;
};
Cp437Encoding EncodeCp437(std::string_view utf8);

// The columns UTF-8 text takes on a terminal: every PC glyph takes one.
std::size_t DisplayWidth(std::string_view utf8);

// Text safe to show in a message: control characters as \xNN, the rest as it is.
std::string Printable(std::string_view text);

}  // namespace cli
