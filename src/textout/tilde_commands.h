// The tilde commands: their one table of lengths, and the steps the renderer
// and the stripper share, so that both always consume the same characters.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/console/console.h"
#include "platform/text.h"
#include "textout/coded_text.h"

namespace textout {

// Characters a command consumes, its "~" included, for the character after
// the "~"; 1 (the "~" alone) for a character that is no command letter.
std::size_t TildeCommandLength(char letter);

// Room for a translated text, so that writing one allocates nothing: 255
// characters, and a colour command that overshoots them until the cut.
using TranslationBuffer = std::array<char, platform::kTextMax + 4>;
// BacktickToTilde's result, built in the buffer and viewed there.
std::string_view BacktickToTildeIn(std::string_view text, TranslationBuffer& buffer);
// The text as the commands are read from it: backtick codes rewritten (in the
// buffer) while TranslateBackticks is on, and cut to 255 characters.
std::string_view TranslatedText(const CodedOutput& out, std::string_view text,
                                TranslationBuffer& buffer);
// Writes a translated text, carrying out its commands as they come.
void WriteTranslated(platform::Console& console, std::string_view translated);
// A translated text without its commands: the characters WriteTranslated writes.
Text VisibleText(std::string_view translated);

}  // namespace textout
