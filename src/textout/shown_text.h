// A stored name as plain text for people: the PC's glyphs in UTF-8, or their
// ASCII stand-ins where the output is not UTF-8. No byte reaches the output
// raw, so a name can never send control sequences to whoever reads it.
#pragma once

#include <string>
#include <string_view>

namespace textout {

// Each byte as its PC glyph in UTF-8, or as its ASCII stand-in; colour codes stay.
std::string ShownText(std::string_view cp437, bool utf8);
// A name as the record screen shows it: colour codes taken out, then ShownText.
std::string ReadableName(std::string_view stored, bool utf8);

}  // namespace textout
