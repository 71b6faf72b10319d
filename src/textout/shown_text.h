// A stored name as UTF-8 text: for people, the PC's glyphs or their ASCII
// stand-ins, no byte raw, so a name can never send control sequences; for
// files (exports, the journal), every byte its own character.
#pragma once

#include <string>
#include <string_view>

namespace textout {

// Each byte as its PC glyph in UTF-8, or as its ASCII stand-in; colour codes stay.
std::string ShownText(std::string_view cp437, bool utf8);
// A name as the record screen shows it: colour codes taken out, then ShownText.
std::string ReadableName(std::string_view stored, bool utf8);
// Every byte as Unicode, 0x00 as U+0000 and the others as their PC glyphs, so
// the text can be read back byte for byte.
std::string ReversibleUnicode(std::string_view cp437);

}  // namespace textout
