// Names between the PC character set of the file and the UTF-8 text of the
// command line: readable for people, reversible for exports, and the way back
// for values typed or imported.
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

// Each byte as its PC glyph in UTF-8, or as its ASCII stand-in for a terminal
// that is not UTF-8; colour codes stay. No byte reaches the output raw.
std::string ShownText(std::string_view cp437, bool utf8);
// A name as the record screen shows it: colour codes taken out, then ShownText.
std::string ReadableName(std::string_view stored, bool utf8);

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
