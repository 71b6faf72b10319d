// The backtick codes: each colour code is rewritten as the tilde colour
// command it stands for, and the rewritten text is what the commands are read from.
#pragma once

#include <array>
#include <string_view>

#include "platform/text.h"
#include "textout/coded_output.h"

namespace textout {

Text BacktickToTilde(std::string_view text);

// Room for a translated text, so that writing one allocates nothing: 255
// characters, and a colour command that overshoots them until the cut.
using TranslationBuffer = std::array<char, platform::kTextMax + 4>;
// BacktickToTilde's result, built in the buffer and viewed there.
std::string_view BacktickToTildeIn(std::string_view text, TranslationBuffer& buffer);
// The text as the commands are read from it: backtick codes rewritten (in the
// buffer) while TranslateBackticks is on, and cut to 255 characters.
std::string_view TranslatedText(const CodedOutput& out, std::string_view text,
                                TranslationBuffer& buffer);

}  // namespace textout
